#pragma once

#include <QByteArrayView>

// Walks 8-bit text line by line, as every reader of skin files does: LF ends a line and a
// CR directly before it is dropped (a CR anywhere else belongs to the line); a last line
// without line end counts too, and lines may be of any length.
class LineSplitter
{
public:
    explicit LineSplitter(QByteArrayView text) : m_text(text) {}

    bool atEnd() const { return m_position >= m_text.size(); }

    // Offset of the line that next() returns next.
    qsizetype position() const { return m_position; }

    // The next line without its line end. Only valid while !atEnd().
    QByteArrayView next();

private:
    QByteArrayView m_text;
    qsizetype m_position = 0;
};
