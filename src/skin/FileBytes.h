#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// Reading the files that skins are made of: skins, their image files, the template. Only a
// regular file of at most MaxFileSize bytes is read; a FIFO, a device or a folder is never
// opened for its content, so that nothing blocks and nothing grows without bound.
//
// A path comes as the system's bytes (`nativePath`), which also names files that are not
// UTF-8, with `name` for the messages; or as a QString, which names itself.

// The largest skin or image file that is read.
inline constexpr qint64 MaxFileSize = qint64{512} << 20;

// Opens `file` for reading. False when nothing is at the path. Throws FileReadError, its
// text naming the file: "NAME is not a regular file", "NAME is too large: N bytes (at most
// 512 MiB)", or "Cannot open file "NAME": REASON".
bool OpenFileForReading(QFile &file, const QByteArray &nativePath, const QString &name);
bool OpenFileForReading(QFile &file, const QString &path);

// The same; a missing file throws "Cannot open file "NAME": No such file or directory".
void OpenExistingFile(QFile &file, const QByteArray &nativePath, const QString &name);
void OpenExistingFile(QFile &file, const QString &path);

// Why the file at `path` can't be read: "NAME doesn't exist" or one of the texts above;
// empty when it can.
QString FileProblem(const QByteArray &nativePath, const QString &name);
QString FileProblem(const QString &path);

// Looking files up by the system's bytes, which QFileInfo and QDir can't spell for a name
// that is no UTF-8. Links are followed, as QFileInfo does.

// Whether `path` names a regular file (readable or not).
bool IsRegularFile(const QString &path);

// Whether anything is at `path`; a link to nothing is nothing.
bool PathExists(const QString &path);

// Whether `path` names a folder.
bool IsFolder(const QString &path);

// The names in `folder`, "." and ".." left out, sorted regardless of case as QDir sorts
// them; none when it can't be listed.
QStringList FolderEntries(const QString &folder);

// The absolute path of what is at `path`, every link resolved; empty when nothing is there.
QString CanonicalPath(const QString &path);

// At most `maxBytes` bytes from the current position of an open file. Throws
// FileReadError "Cannot read file "NAME": REASON".
QByteArray ReadOpenFile(QFile &file, qint64 maxBytes, const QString &name);

// The whole content of a file; a missing file throws "Cannot open file ...".
QByteArray ReadFileBytes(const QByteArray &nativePath, const QString &name);
QByteArray ReadFileBytes(const QString &path);
