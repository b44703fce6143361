#pragma once

#include "model/Level.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Files of box-pushing levels in the common text notation. A level is a run of rows; any
// other line ends it: an empty line, a comment (starting with ';'), "Title: ..." (which
// names the level before it) or any text whose first character is no square's. Lines may
// end in LF or CR LF.
namespace LevelFile {

inline constexpr int MaxSide = 100;
// The sample levels that ship with the program, in its folder.
inline constexpr char SamplesFile[] = "levels/Samples.txt";
inline constexpr qint64 MaxFileSize = qint64{1} << 20;

struct Result
{
    QList<Level> levels; // empty when error is set
    QString error;
};

// The levels of a file's bytes. An error names the line or level at fault: a row with a
// character that is no square's, a row longer than MaxSide squares, a level of more than
// MaxSide rows, a level without a man or with more than one, or no level at all.
Result parse(const QByteArray &text);

// The same for the file at `path`; also an error, naming the file, when it is missing, no
// regular file, larger than MaxFileSize or unreadable.
Result read(const QString &path);

} // namespace LevelFile
