#include "document/TextEdit.h"

#include <QTextDocument>

TextEdit::TextEdit(QTextDocument &text, QUndoCommand *parent) : QUndoCommand(parent), m_text(text)
{}

void TextEdit::redo()
{
    if (!m_done)
        m_done = true;
    else
        m_text.redo();
}

void TextEdit::undo()
{
    m_text.undo();
}
