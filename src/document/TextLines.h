#pragma once

#include <QStringList>

class QTextDocument;

// The skin text as the lines of a text document, the form the editor shows it in.
namespace TextLines {

// The document's lines; none for an empty document.
QStringList lines(const QTextDocument &document);

// Makes the document's lines `lines` in one undo step that replaces only the characters
// that differ, so the lines that stay the same, and the caret in them, are left alone.
// Nothing happens, and no undo step is made, when the lines are the same already.
// Returns whether the document changed.
bool replace(QTextDocument &document, const QStringList &lines);

} // namespace TextLines
