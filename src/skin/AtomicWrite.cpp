#include "skin/AtomicWrite.h"

#include "skin/NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <cstdlib>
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
// A name that Qt can't spell (bytes that are no UTF-8, in the file's name or its folder's):
// a temporary file beside it, made by the system's bytes, takes the old file's permissions
// (a new one's as the umask gives them) and is renamed over it.
QString writeByRename(const QString &path, QByteArrayView bytes)
{
    const QByteArray target = NativePath::encode(path);
    QByteArray temporary = NativePath::encode(QFileInfo(path).path()) + "/.tarnby-save-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError();
    struct stat old = {};
    if (::stat(target.constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return file.errorString();
    }
    QString why = writeThrough(file, bytes);
    file.close();
    if (why.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0)
        why = systemError();
    if (!why.isEmpty())
        ::unlink(temporary.constData());
    return why;
}
#endif

} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
#ifdef Q_OS_UNIX
    if (!NativePath::spelledByQt(path))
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
