#include "skin/FileBytes.h"

#include "skin/FileReadError.h"
#include "skin/LargeBuffers.h"
#include "skin/NativePath.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw FileReadError(text.toStdString());
}

std::optional<mode_t> fileType(const QString &path)
{
    struct stat status = {};
    if (::stat(NativePath::encode(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode & S_IFMT;
}

} // namespace

bool OpenFileForReading(QFile &file, const QByteArray &nativePath, const QString &name)
{
    // Opened without blocking, so that a FIFO without writer can't hang the program before
    // fstat tells what it is; the type is taken from the open file, not from its name.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        fail(u"Cannot open file \"%1\": %2"_s.arg(name,
                                                  QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(u"%1 is not a regular file"_s.arg(name));
    }
    if (status.st_size > MaxFileSize) {
        ::close(fd);
        fail(u"%1 is too large: %2 bytes (at most 512 MiB)"_s.arg(name).arg(status.st_size));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(u"Cannot open file \"%1\": %2"_s.arg(name, file.errorString()));
    }
    return true;
}

bool OpenFileForReading(QFile &file, const QString &path)
{
    return OpenFileForReading(file, NativePath::encode(path), NativePath::shown(path));
}

void OpenExistingFile(QFile &file, const QByteArray &nativePath, const QString &name)
{
    if (!OpenFileForReading(file, nativePath, name))
        fail(u"Cannot open file \"%1\": %2"_s.arg(name,
                                                  QString::fromLocal8Bit(std::strerror(ENOENT))));
}

void OpenExistingFile(QFile &file, const QString &path)
{
    OpenExistingFile(file, NativePath::encode(path), NativePath::shown(path));
}

QString FileProblem(const QByteArray &nativePath, const QString &name)
{
    try {
        QFile file;
        if (!OpenFileForReading(file, nativePath, name))
            return u"%1 doesn't exist"_s.arg(name);
    } catch (const FileReadError &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

QString FileProblem(const QString &path)
{
    return FileProblem(NativePath::encode(path), NativePath::shown(path));
}

bool IsRegularFile(const QString &path)
{
    return fileType(path) == S_IFREG;
}

bool PathExists(const QString &path)
{
    return fileType(path).has_value();
}

bool IsFolder(const QString &path)
{
    return fileType(path) == S_IFDIR;
}

QStringList FolderEntries(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(NativePath::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names.append(NativePath::decode(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString CanonicalPath(const QString &path)
{
    char *resolved = ::realpath(NativePath::encode(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = NativePath::decode(resolved);
    std::free(resolved);
    return canonical;
}

QByteArray ReadOpenFile(QFile &file, qint64 maxBytes, const QString &name)
{
    KeepLargeBuffers();
    // Sized by what the file holds, not by what may be asked for.
    const qint64 left = std::max<qint64>(file.size() - file.pos(), 0);
    QByteArray bytes(std::min(maxBytes, left), Qt::Uninitialized);
    AdviseHugePages(bytes.data(), bytes.size());
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0 || file.error() != QFileDevice::NoError)
        fail(u"Cannot read file \"%1\": %2"_s.arg(name, file.errorString()));
    bytes.truncate(read);
    return bytes;
}

QByteArray ReadFileBytes(const QByteArray &nativePath, const QString &name)
{
    QFile file;
    OpenExistingFile(file, nativePath, name);
    return ReadOpenFile(file, MaxFileSize, name);
}

QByteArray ReadFileBytes(const QString &path)
{
    return ReadFileBytes(NativePath::encode(path), NativePath::shown(path));
}
