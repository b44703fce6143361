#include "skin/AtomicWrite.h"

#include <QSaveFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Writes every byte and makes sure it reached the disk: a file system that fills up may
// say so only at the flush or the sync, and QSaveFile::commit() ignores both. Returns the
// reason of a failure, or empty.
QString writeThrough(QSaveFile &file, QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return file.errorString();
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return QString::fromStdString(std::generic_category().message(errno));
#endif
    return {};
}

} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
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
