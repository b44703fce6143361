#include "editor/DropHandler.h"

#include "skin/NativePath.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A file manager sends a name's bytes percent-encoded; toLocalFile() would turn those that
// are no UTF-8 into U+FFFD, and the file would not be found. A file on another host keeps
// Qt's spelling.
QString localPath(const QUrl &url)
{
    if (!url.host().isEmpty())
        return url.toLocalFile();
    return NativePath::decode(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace

DropHandler::Drop DropHandler::decide(const QList<QUrl> &urls, int slotKind)
{
    if (urls.isEmpty())
        return {};
    const QUrl &url = urls.first();
    if (!url.isLocalFile())
        return {Drop::Refuse,
                tr("Only files on this computer can be dropped here, not %1")
                    .arg(url.toDisplayString()),
                0};
    const QString path = localPath(url);
    if (QFileInfo(path).suffix().compare("skn"_L1, Qt::CaseInsensitive) == 0)
        return {Drop::OpenSkin, path, 0};
    return {Drop::AssignImage, path, slotKind < 0 ? 0 : slotKind};
}

DropHandler::DropHandler(QWidget &window, const QList<QList<QWidget *>> &slotWidgets,
                         Actions actions)
    : QObject(&window), m_window(window), m_actions(std::move(actions))
{
    for (int kind = 0; kind < slotWidgets.size(); ++kind) {
        for (QWidget *widget : slotWidgets[kind])
            m_slotWidgets.insert(widget, kind);
    }
    window.setAcceptDrops(true);
    watch(&window);
}

void DropHandler::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool DropHandler::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        const Drop what = decide(drop->mimeData()->urls(), slotAt(static_cast<QWidget *>(watched),
                                                                  drop->position().toPoint()));
        // After the drop has ended: the source program waits for it, and the actions may
        // ask questions.
        QTimer::singleShot(0, this, [this, what] { run(what); });
    }
    return true;
}

int DropHandler::slotAt(QWidget *receiver, QPoint at) const
{
    const QPoint inWindow = receiver->mapTo(&m_window, at);
    for (QWidget *widget = m_window.childAt(inWindow); widget; widget = widget->parentWidget()) {
        if (const auto found = m_slotWidgets.constFind(widget); found != m_slotWidgets.cend())
            return *found;
    }
    return -1;
}

void DropHandler::run(const Drop &drop)
{
    switch (drop.what) {
    case Drop::OpenSkin:
        m_actions.openSkin(drop.path);
        break;
    case Drop::AssignImage:
        m_actions.assignImage(drop.kind, drop.path);
        break;
    case Drop::Refuse:
        m_actions.refuse(drop.path);
        break;
    case Drop::Nothing:
        break;
    }
}
