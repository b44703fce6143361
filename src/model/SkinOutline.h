#pragma once

#include "skin/IniSyntax.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <vector>

// The text part of a skin as the game's INI reader sees it: its lines, what each one is, the
// sections and the section and key lines that count (the first of a name, as the reader takes
// them). Line numbers are 1-based, as in the skin file.
//
// A skin may hold millions of short lines, so the outline keeps the text in one buffer with
// a 32-bit offset per line and the numbers of the header lines, and reads a line when it is
// asked for; what it answers by name it finds by scanning.
class SkinOutline
{
public:
    // The lines of a text part, split as every reader of skin files splits them.
    explicit SkinOutline(QByteArrayView text);
    explicit SkinOutline(const QList<QByteArray> &lines);

    int lineCount() const { return static_cast<int>(m_starts.size()) - 1; }
    // The line as written, without its line end; empty past the last line.
    QByteArrayView lineText(int number) const;
    // The line as the reader takes it; its name and value point into the outline.
    IniSyntax::Line line(int number) const { return IniSyntax::read(lineText(number)); }

    // The header of the section of that name that counts; 0 when there is none.
    int sectionLine(QByteArrayView name) const;
    // The key's line that counts: the first in the first section of the name; 0 when absent.
    int keyLine(QByteArrayView section, QByteArrayView key) const;

private:
    void append(QByteArrayView line);

    QByteArray m_text;                   // every line followed by "\n"
    std::vector<std::uint32_t> m_starts; // of each line in m_text, and m_text's size
    std::vector<int> m_headers;
};
