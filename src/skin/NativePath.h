#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names as the system spells them. On Linux a name is any string of bytes, and Qt's
// own decoding turns the bytes that are not UTF-8 into U+FFFD, so that the name no longer
// finds its file. Here each such byte is kept in the QString as the lone surrogate
// U+DC80 + (byte - 0x80), which no valid UTF-8 produces, and turned back into the byte for
// the system; every other name is what Qt makes of it.
namespace NativePath {

// A name from the system (a command-line argument, say).
QString decode(QByteArrayView bytes);

// The system's bytes for a name: `decode`'s inverse.
QByteArray encode(const QString &path);

// The name as the user reads it: each kept byte shown as U+FFFD, the platform's separators.
QString shown(const QString &path);

// `path` with each kept byte replaced by the character that `character` gives for it.
QString withKeptBytesAs(const QString &path, QChar (*character)(uchar byte));

// Whether Qt's own file classes find the file at `path`: it keeps no byte.
bool spelledByQt(const QString &path);

// The current folder, its bytes kept: QDir::currentPath() spells only UTF-8.
QString currentFolder();

// `path` from the current folder, cleaned of "." and ".." steps, its bytes kept: what
// QFileInfo::absoluteFilePath() gives for a name that Qt can spell.
QString absolute(const QString &path);

} // namespace NativePath
