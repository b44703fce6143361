#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// How the Windows profile functions, and so the game, read one line of an INI text:
// - a line whose first non-blank character is "[" is a section header, named by what stands
//   up to the next "]";
// - one whose first non-blank character is ";" is a comment;
// - any other line with an "=" is a key line, the key before the first "=", the value after
//   it, blanks around both not counted;
// - every other line, blank or not, is skipped.
namespace IniSyntax {

enum class LineKind
{
    Blank,
    Comment,
    Header,
    Key,
    Other
};

struct Line
{
    LineKind kind;
    QByteArrayView name;  // a header's section name or a key line's key, without blanks
    QByteArrayView value; // a key line's value, without blanks around it
    qsizetype nameStart;  // offsets in the line; 0 for blank, comment and other lines
    qsizetype valueStart;
};

Line read(QByteArrayView line);

qsizetype leadingBlanks(QByteArrayView line);

// The name in a header line: what stands after the "[" up to the next "]".
QByteArrayView headerName(QByteArrayView line);

char asciiLower(char c);

// The name as names are compared: without blanks around it, in lower case.
QByteArray folded(QByteArrayView name);

// Names match as the profile functions match them: blanks around them and ASCII letter
// case don't count.
bool sameName(QByteArrayView a, QByteArrayView b);

// A value as the integer read takes it: plain signed decimal ("-12", "+3"); nothing for
// anything else: empty, other characters, too large.
std::optional<int> toInteger(QByteArrayView value);

} // namespace IniSyntax
