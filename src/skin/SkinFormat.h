#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The layout of a skin file: an INI text part, then optionally the tile strip and the
// background as base64 blocks, each opened by its marker line, and "[END]" after the last.
namespace SkinFormat {

inline constexpr char ImageMarker[] = "[IMAGE]";
inline constexpr char BackgroundMarker[] = "[BACKGROUND]";
inline constexpr char EndMarker[] = "[END]";

// The longest line that the game's own readers hold.
inline constexpr qsizetype GameLineLimit = 99;

// What the messages call the block of `marker`: "embedded image", "embedded background".
QString blockName(QByteArrayView marker);

// Whether `line` opens an image block, which also ends the text part: it begins with one
// of the two markers, compared case-sensitively over the marker's length.
bool isBlockMarker(QByteArrayView line);

// The lines of the text part of `file` (see SkinLayout): every line before the first line
// that opens an image block, a last line without line end included.
QList<QByteArray> ReadTextPart(QByteArrayView file);

// The same for a file, read only as far as its text part goes: a skin's blocks can be
// megabytes behind a text of a few lines.
QList<QByteArray> ReadTextPart(QIODevice &file);

} // namespace SkinFormat
