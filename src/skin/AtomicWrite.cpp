#include "skin/AtomicWrite.h"

#include "skin/NativePath.h"

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

using namespace Qt::StringLiterals;

namespace {

QString systemError(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

#ifdef Q_OS_UNIX

// A FIFO whose reader goes away mid-write raises SIGPIPE, which would end the whole
// program, the editor with the user's work in it: for this thread it is held back while
// writing, and one that came is taken so that it never arrives.
class HeldBackBrokenPipe
{
public:
    HeldBackBrokenPipe()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &m_before);
        m_wasPending = isPending();
    }
    ~HeldBackBrokenPipe()
    {
        if (!m_wasPending && isPending()) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now = {0, 0};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    HeldBackBrokenPipe(const HeldBackBrokenPipe &) = delete;
    HeldBackBrokenPipe &operator=(const HeldBackBrokenPipe &) = delete;

private:
    static bool isPending()
    {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    }

    sigset_t m_before;
    bool m_wasPending = false;
};

// Writes every byte, makes sure they reached the disk, and closes `fd`: a file system that
// fills up may say so only at the sync or the close. Returns errno of a failure, or 0.
int writeAndClose(int fd, QByteArrayView bytes)
{
    int error = 0;
    {
        const HeldBackBrokenPipe held;
        for (qsizetype done = 0; done < bytes.size() && !error;) {
            const ssize_t written =
                ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (written >= 0)
                done += written;
            else if (errno != EINTR)
                error = errno;
        }
    }
    // Devices and pipes can't be synced, which is no failure.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return error;
}

// The file that `path` names once every link is followed; a link to nothing names the file
// that a write makes there. Empty after too many links (a loop).
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0 || size_t(length) >= sizeof target)
            return path; // no link: what is there, or why not, shows when it is opened
        QByteArray next(target, length);
        if (!next.startsWith('/'))
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    return {};
}

// Whether `path` names the file of `status`.
bool isFile(const QByteArray &path, const struct stat &status)
{
    struct stat found = {};
    return !path.isEmpty() && ::stat(path.constData(), &found) == 0 &&
           found.st_dev == status.st_dev && found.st_ino == status.st_ino;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file beside `target`, ".NAME.XXXXXX", made with `mode` less the umask as any new
// file; its path goes to `made`. Returns the descriptor, or -1 with errno set.
int createSibling(const QByteArray &target, mode_t mode, QByteArray &made)
{
    const qsizetype slash = target.lastIndexOf('/');
    // Short enough for any file system's longest name.
    const QByteArray name = target.mid(slash + 1).left(200);
    constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, '0');
        for (char &c : suffix)
            c = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        made = target.left(slash + 1) + '.' + name + '.' + suffix;
        const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The owner and group of `old`, set first: a change of owner clears set-id bits, which the
// mode then sets again. Where the system allows no other owner, the group may still be
// taken; else the file is the writer's, with the old mode.
void takeOwner(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return;
    [[maybe_unused]] const int groupTaken = ::fchown(fd, uid_t(-1), old.st_gid);
}

// A sibling that takes the place of `old` (null when there is no file yet) with `access`.
int createReplacement(const QByteArray &target, const struct stat *old, FileAccess access,
                      QByteArray &made)
{
    const int fd = createSibling(target, access == FileAccess::OwnerOnly ? 0600 : 0666, made);
    if (fd < 0)
        return fd;
    if (access == FileAccess::OwnerOnly) {
        ::fchmod(fd, 0600);
    } else if (old) {
        takeOwner(fd, *old);
        ::fchmod(fd, old->st_mode & 07777);
    }
    return fd;
}

void syncFolder(const QByteArray &path)
{
    const int fd = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString replaceByRename(const QByteArray &target, QByteArrayView bytes, const struct stat *old,
                        FileAccess access)
{
    QByteArray temporary;
    const int fd = createReplacement(target, old, access, temporary);
    if (fd < 0)
        return systemError(errno);
    int error = writeAndClose(fd, bytes);
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return systemError(error);
    }
    syncFolder(target);
    return {};
}

// A rename would part the other links from the file, so the file itself takes the bytes,
// once a sibling holds them whole: a write that fails half-way leaves them there.
QString writeThroughLinks(const QByteArray &target, QByteArrayView bytes, const struct stat &old)
{
    QByteArray temporary;
    const int copy = createReplacement(target, &old, FileAccess::Kept, temporary);
    if (copy < 0)
        return systemError(errno);
    if (const int error = writeAndClose(copy, bytes)) {
        ::unlink(temporary.constData());
        return systemError(error);
    }
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemError(error);
    }
    if (const int error = writeAndClose(fd, bytes))
        return u"%1; the new content is kept in %2"_s.arg(
            systemError(error), NativePath::shown(NativePath::decode(temporary)));
    ::unlink(temporary.constData());
    return {};
}

// A device or a FIFO takes the bytes as they come; opened without blocking, so that a FIFO
// that no one reads is an error instead of a wait without end.
QString writeInPlace(const QByteArray &name, QByteArrayView bytes, bool fifo)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fifo && errno == ENXIO ? u"no program reads from it"_s : systemError(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeAndClose(fd, bytes))
        return systemError(error);
    return {};
}

#endif

} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes, FileAccess access)
{
#ifdef Q_OS_UNIX
    const QByteArray name = NativePath::encode(path);
    struct stat old = {};
    if (::stat(name.constData(), &old) != 0) {
        if (errno != ENOENT)
            return systemError(errno);
        const QByteArray target = followLinks(name);
        return target.isEmpty() ? systemError(ELOOP)
                                : replaceByRename(target, bytes, nullptr, access);
    }
    if (S_ISDIR(old.st_mode))
        return systemError(EISDIR);
    // The system follows a link of /proc (/dev/stdout) to what it stands for, which no name
    // may lead to: that, like a device or a FIFO, is written through the name given.
    const QByteArray target = followLinks(name);
    if (!S_ISREG(old.st_mode) || !isFile(target, old))
        return writeInPlace(name, bytes, S_ISFIFO(old.st_mode));
    if (old.st_nlink > 1 && access == FileAccess::Kept)
        return writeThroughLinks(target, bytes, old);
    return replaceByRename(target, bytes, &old, access);
#else
    Q_UNUSED(access);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && file.commit())
        return {};
    const QString why = file.errorString();
    file.cancelWriting();
    return why;
#endif
}
