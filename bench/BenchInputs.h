#pragma once

#include <QByteArray>
#include <QString>

class QApplication;

// Inputs shared by the benchmarks, made once with a fixed seed.
namespace BenchInputs {

constexpr qsizetype DataSize = qsizetype{4} << 20;

// DataSize random bytes.
const QByteArray &randomBytes();

// Their block text: 64-character lines with CR LF, NUL-terminated, as in a skin file.
const QByteArray &blockText();

// A 24-bit strip of 60 tiles of 128 pixels as a BMP file (about 3 MB).
const QByteArray &largeStripBmp();

// A valid skin with that strip embedded, in memory and written to a file.
const QByteArray &largeSkinFile();
QString largeSkinPath();

// The same skin with tiles of 256 pixels (about 16 MB), and with tiles of one pixel.
QString hugeSkinPath();
QString tinySkinPath();

// Two million sections of one key each, "[Sn]" and "k=v" lines, written to a file: the
// shape that costs most index per byte.
QString manySectionsPath();

// A [SKIN] section of a million keys that the skin has no use for, "UnknownN=N" lines.
const QByteArray &manyUnknownKeys();

// One line of 50 MB without a line end.
const QByteArray &oneLongLine();

// The application that the benchmarks of widgets need; offscreen unless told otherwise.
QApplication &application();

} // namespace BenchInputs
