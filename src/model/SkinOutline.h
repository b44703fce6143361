#pragma once

#include "skin/IniSyntax.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// The text part of a skin as the game's INI reader sees it: what each line is, the section
// it stands in, and which section and key lines count (the first of a name, as the reader
// takes them). Line numbers are 1-based, as in the skin file.
class SkinOutline
{
public:
    struct Line
    {
        IniSyntax::LineKind kind;
        int section;      // index in sections() of the header above; -1 before the first
        QByteArray name;  // of the section or the key, as written, without blanks
        QByteArray value; // of a key line, without blanks around it
        qsizetype length;
    };
    struct Section
    {
        QByteArray name;
        int line;
        int first; // index of the first section of the same name: the one that counts
    };

    explicit SkinOutline(const QList<QByteArray> &lines);

    const QList<Line> &lines() const { return m_lines; }
    const QList<Section> &sections() const { return m_sections; }
    const Line &line(int number) const { return m_lines[number - 1]; }

    // The header of the section of that name that counts; 0 when there is none.
    int sectionLine(QByteArrayView name) const;
    // The key's line that counts: the first in the first section of the name; 0 when absent.
    int keyLine(QByteArrayView section, QByteArrayView key) const;
    // The first line of the key in the section of index `section`; 0 when absent.
    int firstKeyLine(int section, QByteArrayView key) const;

private:
    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QByteArray, int> m_firstSection; // folded name: index
    QHash<QByteArray, int> m_firstKey;     // section index, "\n", folded key: line
};
