#pragma once

#include <QDateTime>
#include <QString>

// A file as the editor last read or wrote it, to tell whether another program has
// changed it since.
struct FileStamp
{
    QString path;
    QDateTime modified;
    qint64 size = -1;

    static FileStamp of(const QString &path);

    // Whether the file at `path` is there and differs from what it was when stamped.
    bool changedOnDisk() const;

    bool operator==(const FileStamp &) const = default;
};
