#include "editor/SkinFileReloader.h"

#include "document/SkinDocument.h"
#include "editor/UserDialogs.h"
#include "skin/NativePath.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

SkinFileReloader::SkinFileReloader(QWidget &window, SkinDocument &document, UserDialogs &dialogs,
                                   QPlainTextEdit &edit)
    : QObject(&window), m_window(window), m_document(document), m_dialogs(dialogs), m_edit(edit)
{
    connect(&document, &SkinDocument::fileChangedOnDisk, this, &SkinFileReloader::fileChanged);
}

void SkinFileReloader::fileChanged()
{
    if (m_asking || !m_document.diskFileChanged())
        return;
    // Not under a dialog that is open: the document must not change beneath it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, &SkinFileReloader::fileChanged);
        return;
    }
    if (m_document.isChanged()) {
        m_asking = true;
        const auto answer = m_dialogs.question(
            &m_window,
            tr("The skin file %1 was changed by another program. Reload it and lose your changes?")
                .arg(NativePath::shown(m_document.fileName())),
            tr("Confirm"), false, UserDialogs::Answer::No);
        m_asking = false;
        if (answer != UserDialogs::Answer::Yes)
            return;
    }
    reload();
}

void SkinFileReloader::reload()
{
    const int line = m_edit.textCursor().blockNumber();
    if (const QString why = m_document.Reload(); !why.isEmpty()) {
        m_dialogs.message(&m_window, why, tr("Error"));
        return;
    }
    const QTextDocument &text = *m_edit.document();
    m_edit.setTextCursor(
        QTextCursor(text.findBlockByNumber(std::min(line, text.blockCount() - 1))));
}
