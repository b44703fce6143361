#include "editor/WallsRebuildOffer.h"

#include "document/SkinDocument.h"
#include "editor/UserDialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

WallsRebuildOffer::WallsRebuildOffer(QWidget &window, SkinDocument &document, UserDialogs &dialogs,
                                     std::function<void()> rebuild)
    : QObject(&window), m_window(window), m_document(document), m_dialogs(dialogs),
      m_rebuild(std::move(rebuild))
{
    connect(&document, &SkinDocument::wallSourcesChanged, this, [this] {
        if (!m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, &WallsRebuildOffer::offer);
        }
    });
}

void WallsRebuildOffer::offer()
{
    // Not under a dialog that is open: the document must not change beneath it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, &WallsRebuildOffer::offer);
        return;
    }
    m_pending = false;
    const auto recipe = m_document.wallRecipe();
    if (!recipe || !m_document.planWalls(SkinDocument::wallTiles(*recipe)).changes)
        return;
    const QString tiles = tr("%1, %2, %3 and %4")
                              .arg((*recipe)[0])
                              .arg((*recipe)[1])
                              .arg((*recipe)[2])
                              .arg((*recipe)[3]);
    if (m_dialogs.question(&m_window,
                           tr("The strip has changed in its file, and the walls were built from "
                              "its tiles %1. Rebuild the walls?")
                               .arg(tiles),
                           tr("Confirm"), false,
                           UserDialogs::Answer::Yes) == UserDialogs::Answer::Yes)
        m_rebuild();
}
