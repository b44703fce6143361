#include "support/WriteTarget.h"

#include "support/TestData.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *KindNames[] = {"NewName",    "RegularFile", "LinkToFile", "FifoWithReader",
                                     "NullDevice", "FullDevice",  "Folder"};

mode_t typeAt(const QString &path, bool followLink = true)
{
    struct stat status = {};
    const QByteArray name = QFile::encodeName(path);
    const int result =
        followLink ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
    return result == 0 ? status.st_mode & S_IFMT : 0;
}

QString makeDevice(const QString &path, unsigned minor)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return {};
    return u"no character device can be made here (mknod: %1)"_s.arg(
        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

WriteTarget::WriteTarget(Kind kind, const QString &folder)
    : m_kind(kind), m_folder(folder), m_path(folder + u"/target"_s)
{
    const QByteArray name = QFile::encodeName(m_path);
    switch (kind) {
    case NewName:
        break;
    case RegularFile:
        writeFile(m_path, oldContent());
        break;
    case LinkToFile:
        writeFile(folder + u"/file"_s, oldContent());
        QFile::link(u"file"_s, m_path);
        break;
    case FifoWithReader:
        ::mkfifo(name.constData(), 0644);
        // A reader without a writer yet: the write finds it, and the pipe holds what it
        // writes until check() reads it.
        m_fifoReader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        break;
    case NullDevice:
        m_skipReason = makeDevice(m_path, 3);
        break;
    case FullDevice:
        m_skipReason = makeDevice(m_path, 7);
        break;
    case Folder:
        QDir().mkpath(m_path);
        break;
    }
}

WriteTarget::~WriteTarget()
{
    if (m_fifoReader >= 0)
        ::close(m_fifoReader);
}

QString WriteTarget::typeProblem() const
{
    const mode_t expected[] = {S_IFREG, S_IFREG, S_IFLNK, S_IFIFO, S_IFCHR, S_IFCHR, S_IFDIR};
    if (typeAt(m_path, false) != expected[m_kind])
        return u"the target is no longer of its kind"_s;
    if (m_kind == LinkToFile && typeAt(m_path) != S_IFREG)
        return u"the link no longer names a file"_s;
    const QStringList entries = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
    const QStringList names =
        m_kind == LinkToFile ? QStringList{u"file"_s, u"target"_s} : QStringList{u"target"_s};
    if (entries != names)
        return u"the folder holds %1"_s.arg(entries.join(u", "_s));
    if (m_kind == Folder && !QDir(m_path).isEmpty())
        return u"something was written into the folder"_s;
    return {};
}

QString WriteTarget::check(const QByteArray &bytes) const
{
    if (const QString problem = typeProblem(); !problem.isEmpty())
        return problem;
    QByteArray found;
    switch (m_kind) {
    case NewName:
    case RegularFile:
    case LinkToFile:
        found = readFile(m_path);
        break;
    case FifoWithReader: {
        char buffer[65536];
        for (ssize_t n; (n = ::read(m_fifoReader, buffer, sizeof buffer)) > 0;)
            found.append(buffer, n);
        break;
    }
    case NullDevice:
    case FullDevice:
    case Folder:
        return {};
    }
    return found == bytes
               ? QString()
               : u"it holds %1 bytes, not the %2 expected"_s.arg(found.size()).arg(bytes.size());
}

std::vector<WriteTarget::Kind> WriteTarget::kinds()
{
    return {NewName, RegularFile, LinkToFile, FifoWithReader, NullDevice, FullDevice, Folder};
}

std::string WriteTarget::name(Kind kind)
{
    return KindNames[kind];
}
