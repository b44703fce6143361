#include "editor/QtDialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Qt's own dialog opens too small for its columns, and cuts the size, type and date.
void makeColumnsReadable(QFileDialog &dialog)
{
    if (const QScreen *screen = dialog.screen())
        dialog.resize(QSize(860, 540).boundedTo(screen->availableGeometry().size() * 9 / 10));
    auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
    if (!view)
        return; // the desktop's own dialog
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QString runFileDialog(QWidget *parent, const UserDialogs::FileDialog &request,
                      QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    // A start that names a file preselects it.
    QFileDialog dialog(parent, request.title, request.start);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    makeColumnsReadable(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

// Every message of the window tells of something that failed.
void QtDialogs::message(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

UserDialogs::Answer QtDialogs::question(QWidget *parent, const QString &text, const QString &title,
                                        bool withCancel, Answer preferred)
{
    const QMessageBox::StandardButtons buttons =
        QMessageBox::Yes | QMessageBox::No |
        (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton);
    const auto enter = preferred == Answer::No ? QMessageBox::No : QMessageBox::Yes;
    switch (QMessageBox::question(parent, title, text, buttons, enter)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

QString QtDialogs::openFile(QWidget *parent, const FileDialog &dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString QtDialogs::saveFile(QWidget *parent, const FileDialog &dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString QtDialogs::folder(QWidget *parent, const FileDialog &dialog)
{
    return runFileDialog(parent, {dialog.title, {}, {}, dialog.start}, QFileDialog::AcceptOpen,
                         QFileDialog::Directory);
}

std::optional<int> QtDialogs::number(QWidget *parent, const QString &text, const QString &title,
                                     int value, int minimum, int maximum)
{
    bool ok = false;
    const int chosen = QInputDialog::getInt(parent, title, text, value, minimum, maximum, 1, &ok);
    return ok ? std::optional(chosen) : std::nullopt;
}
