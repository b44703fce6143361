#include "document/FileStamp.h"

#include "skin/NativePath.h"

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &path)
{
    // By the system's bytes, so that a name that is no UTF-8 is stamped as well.
    struct stat status = {};
    if (::stat(NativePath::encode(path).constData(), &status) != 0)
        return {path, {}, -1};
    const qint64 msecs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    // In UTC: a stamp is compared as an instant, and a local time would look the zone up
    // at every stamp.
    return {path, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC), qint64(status.st_size)};
}

bool FileStamp::changedOnDisk() const
{
    const FileStamp now = of(path);
    return now.size >= 0 && now != *this;
}
