#pragma once

#include <QObject>

#include <functional>

class QWidget;
class SkinDocument;
class UserDialogs;

// When the strip read again from its file has other wall tiles than the walls were built
// from, asks whether to rebuild them: once the change is done and no dialog is open, and
// only while a rebuild would still change the skin.
class WallsRebuildOffer : public QObject
{
    Q_OBJECT
public:
    WallsRebuildOffer(QWidget &window, SkinDocument &document, UserDialogs &dialogs,
                      std::function<void()> rebuild);

private:
    void offer();

    QWidget &m_window;
    SkinDocument &m_document;
    UserDialogs &m_dialogs;
    std::function<void()> m_rebuild;
    bool m_pending = false;
};
