#pragma once

#include <QByteArrayView>

// Finds the lines of an 8-bit text that a skin's readers look at, in their order: those
// whose first non-blank character is "[" (section headers, and among them the lines that
// open and end image blocks) and, when asked, those that hold an "=" (key lines, comments,
// headers). It jumps from one of these characters to the next with memchr, so that the
// megabytes of base64 behind a skin's text, which hold neither but in a padding line, pass
// at the speed of memory. Lines end as LineSplitter ends them.
class LineScanner
{
public:
    enum class Wanted
    {
        Brackets,
        BracketsAndEquals
    };

    struct Line
    {
        qsizetype start;
        qsizetype end;  // before the line end
        qsizetype next; // the next line's start, or the text's size
    };

    // The lines that hold a wanted character at or after `from`. A line is judged whole
    // also when it began before `from`, so that a text that grows can be scanned on from
    // where the last scan ended.
    LineScanner(QByteArrayView text, Wanted wanted, qsizetype from = 0);

    bool atEnd() const { return m_bracket == m_text.size() && m_equals == m_text.size(); }

    // The next such line. Only valid while !atEnd().
    Line next();

private:
    qsizetype find(char c, qsizetype from) const;
    qsizetype nextOpeningBracket(qsizetype from) const;

    QByteArrayView m_text;
    qsizetype m_bracket; // the next "[" that is a line's first non-blank character
    qsizetype m_equals;  // the next "=", or the text's size when not wanted
};
