#include "document/FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {path, {}, -1};
    return {path, info.lastModified(), info.size()};
}

bool FileStamp::changedOnDisk() const
{
    const FileStamp now = of(path);
    return now.size >= 0 && now != *this;
}
