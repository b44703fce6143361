#pragma once

#include <QUndoCommand>

class QTextDocument;

// A step of the document's history that is one undo level of the text: the text document
// keeps the edit itself, and this step undoes and redoes it there. Made once the edit is
// done, so its first redo has nothing to do.
class TextEdit : public QUndoCommand
{
public:
    explicit TextEdit(QTextDocument &text, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    QTextDocument &m_text;
    bool m_done = false;
};
