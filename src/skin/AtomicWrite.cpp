#include "skin/AtomicWrite.h"

#include "skin/NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString systemError()
{
    return QString::fromStdString(std::generic_category().message(errno));
}

// Writes every byte and makes sure it reached the disk: a file system that fills up may
// say so only at the flush or the sync, and QSaveFile::commit() ignores both. Returns the
// reason of a failure, or empty.
QString writeThrough(QFileDevice &file, QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return file.errorString();
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return systemError();
#endif
    return {};
}

#ifdef Q_OS_UNIX
// A name that Qt can't spell (bytes that are no UTF-8): a temporary file beside it, which
// takes the old file's permissions, is renamed over it by the system's bytes.
QString writeByRename(const QString &path, QByteArrayView bytes)
{
    QTemporaryFile file(QFileInfo(path).path() + QStringLiteral("/.tarnby-save-XXXXXX"));
    if (!file.open())
        return file.errorString();
    const QByteArray target = NativePath::encode(path);
    struct stat old = {};
    if (::stat(target.constData(), &old) == 0)
        ::fchmod(file.handle(), old.st_mode & 07777);
    QString why = writeThrough(file, bytes);
    if (why.isEmpty() &&
        ::rename(QFile::encodeName(file.fileName()).constData(), target.constData()) != 0)
        why = systemError();
    if (why.isEmpty())
        file.setAutoRemove(false);
    return why;
}
#endif

} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
#ifdef Q_OS_UNIX
    if (NativePath::encode(path) != QFile::encodeName(path))
        return writeByRename(path, bytes);
#endif
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString why = writeThrough(file, bytes);
    if (why.isEmpty() && file.commit())
        return {};
    if (why.isEmpty())
        why = file.errorString();
    file.cancelWriting();
    return why;
}
