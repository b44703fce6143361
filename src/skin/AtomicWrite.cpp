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

// Where a write to a name goes once every link is followed.
struct Target
{
    QByteArray path; // the file; a link to nothing names the file that the write makes
    // An open descriptor of this program that the name stands for ("/dev/stdout" is a link
    // to "/proc/self/fd/1"): the write goes there, as a shell's redirection opened it.
    int descriptor = -1;
    bool loop = false; // too many links
};

// The descriptor of this program that `path` names, or -1.
int descriptorNamed(const QByteArray &path)
{
    for (const QByteArrayView prefix : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
        if (!path.startsWith(prefix))
            continue;
        bool number = false;
        const int fd = path.mid(prefix.size()).toInt(&number);
        return number && fd >= 0 && ::fcntl(fd, F_GETFD) != -1 ? fd : -1;
    }
    return -1;
}

Target followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        if (const int fd = descriptorNamed(path); fd >= 0)
            return {path, fd};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0 || size_t(length) >= sizeof target)
            return {path}; // no link: what is there, or why not, shows when it is opened
        QByteArray next(target, length);
        if (!next.startsWith('/'))
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    return {{}, -1, true};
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

// Gives the file the owner and group of `old`, owner first: a change of owner clears
// set-id bits, which the mode then sets again. False where the system allows it neither,
// as for a file of another user; the group alone is then taken where it may be.
bool takeOwner(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return true;
    [[maybe_unused]] const int groupTaken = ::fchown(fd, uid_t(-1), old.st_gid);
    return false;
}

void syncFolder(const QByteArray &path)
{
    const int fd = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes, which the sibling `copy` holds whole already, into the file itself, so
// that it keeps its owner and every link sees them; a write that fails half-way leaves the
// bytes in the copy.
QString writeThrough(const QByteArray &target, QByteArrayView bytes, const QByteArray &copy)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::unlink(copy.constData());
        return systemError(error);
    }
    if (const int error = writeAndClose(fd, bytes))
        return u"%1; the new content is kept in %2"_s.arg(
            systemError(error), NativePath::shown(NativePath::decode(copy)));
    ::unlink(copy.constData());
    return {};
}

// Replaces the regular file `target` (null `old` when there is none yet): a sibling takes
// the bytes and then its place. A file that the sibling can't stand in for, one with other
// links or of an owner the system won't give the sibling, is written through instead.
QString replaceFile(const QByteArray &target, QByteArrayView bytes, const struct stat *old,
                    FileAccess access)
{
    QByteArray temporary;
    const int fd = createSibling(target, access == FileAccess::OwnerOnly ? 0600 : 0666, temporary);
    if (fd < 0) {
        // Where the file may be written but its folder not, the folder is what to mend.
        const int error = errno;
        const QString why = systemError(error);
        if (error != EACCES && error != EPERM && error != EROFS)
            return why;
        return u"%1, to make a new file in %2"_s.arg(
            why, NativePath::shown(NativePath::decode(folderOf(target))));
    }
    bool standsIn = true;
    if (access == FileAccess::OwnerOnly) {
        ::fchmod(fd, 0600);
    } else if (old) {
        standsIn = takeOwner(fd, *old) && old->st_nlink == 1;
        ::fchmod(fd, old->st_mode & 07777);
    }
    int error = writeAndClose(fd, bytes);
    if (!error && !standsIn)
        return writeThrough(target, bytes, temporary);
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return systemError(error);
    }
    syncFolder(target);
    return {};
}

// What a shell's redirection opened takes the bytes where it stands, appending or not.
QString writeToDescriptor(int descriptor, QByteArrayView bytes)
{
    const int fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return systemError(errno);
    if (const int error = writeAndClose(fd, bytes))
        return systemError(error);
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
    if (name.isEmpty())
        return systemError(ENOENT);
    const Target target = followLinks(name);
    if (target.loop)
        return systemError(ELOOP);
    if (target.descriptor >= 0)
        return writeToDescriptor(target.descriptor, bytes);
    struct stat old = {};
    if (::stat(target.path.constData(), &old) != 0) {
        if (errno != ENOENT)
            return systemError(errno);
        return replaceFile(target.path, bytes, nullptr, access);
    }
    if (S_ISDIR(old.st_mode))
        return systemError(EISDIR);
    if (!S_ISREG(old.st_mode))
        return writeInPlace(target.path, bytes, S_ISFIFO(old.st_mode));
    // A file that its owner made read-only, or that the user may not write, stays.
    if (::access(target.path.constData(), W_OK) != 0)
        return systemError(errno);
    return replaceFile(target.path, bytes, &old, access);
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
