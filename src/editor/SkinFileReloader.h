#pragma once

#include <QObject>

class QPlainTextEdit;
class QWidget;
class SkinDocument;
class UserDialogs;

// Follows another program's change of the open skin file: an unchanged document is read
// again at once, the caret staying on its line; a changed one only when the user agrees
// to lose the changes. Declined, the document stays, and its next save still asks before
// it overwrites the other program's file.
class SkinFileReloader : public QObject
{
    Q_OBJECT
public:
    SkinFileReloader(QWidget &window, SkinDocument &document, UserDialogs &dialogs,
                     QPlainTextEdit &edit);

private:
    void fileChanged();
    void reload();

    QWidget &m_window;
    SkinDocument &m_document;
    UserDialogs &m_dialogs;
    QPlainTextEdit &m_edit;
    bool m_asking = false;
};
