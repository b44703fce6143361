#include "document/AutoRecovery.h"

#include "document/SkinDocument.h"
#include "skin/AtomicWrite.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString Extension = u".recovery"_s;

QString lockPathOf(const QString &recoveryPath)
{
    return recoveryPath.chopped(Extension.size()) + u".lock"_s;
}

// The copies hold the whole skin, which may be private: only their owner may read them or
// list the folder, whatever the umask, also where an older version made the folder open.
constexpr QFile::Permissions PrivateFile = QFile::ReadOwner | QFile::WriteOwner;

// Why `folder` is no folder of the user's own, that no one else may change; empty when it
// is one, or isn't there.
QString foreignFolder(const QByteArray &folder)
{
    struct stat status = {};
    if (::lstat(folder.constData(), &status) != 0)
        return {};
    const QString name = NativePath::shown(NativePath::decode(folder));
    if (!S_ISDIR(status.st_mode))
        return QCoreApplication::translate("AutoRecovery", "%1 is not a folder").arg(name);
    if (status.st_uid != ::geteuid())
        return QCoreApplication::translate("AutoRecovery", "the folder %1 belongs to another user")
            .arg(name);
    return {};
}

// Makes `folder` the user's private folder: its owner's alone, and each step of the path
// that is missing too, whatever the umask. Why it can't be; empty when it is.
QString makePrivateFolder(const QString &path)
{
    const QByteArray folder = NativePath::encode(QDir::cleanPath(path));
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray step = slash < 0 ? folder : folder.left(slash);
        if (::mkdir(step.constData(), 0700) != 0 && errno != EEXIST)
            return QCoreApplication::translate("AutoRecovery", "the folder %1 can't be made: %2")
                .arg(NativePath::shown(NativePath::decode(step)),
                     QString::fromLocal8Bit(std::strerror(errno)));
        if (slash < 0)
            break;
    }
    if (const QString why = foreignFolder(folder); !why.isEmpty())
        return why;
    ::chmod(folder.constData(), 0700);
    return {};
}

// The lock at `path`, or null while another running editor holds it. A lock is stale only
// when the editor that took it no longer runs, however old it is.
std::unique_ptr<QLockFile> tryLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    QFile::setPermissions(path, PrivateFile);
    return lock;
}

} // namespace

AutoRecovery::AutoRecovery(SkinDocument &document, const QString &folder, Intervals intervals)
    : m_document(document), m_folder(folder),
      m_name(u"skin-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_intervals(intervals)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AutoRecovery::writeNow);
    // Every change of what the copy holds, and of whether there is any to keep.
    connect(&m_document, &SkinDocument::textChanged, this, &AutoRecovery::documentChanged);
    connect(&m_document, &SkinDocument::slotChanged, this, &AutoRecovery::documentChanged);
    connect(&m_document, &SkinDocument::fileNameChanged, this, &AutoRecovery::documentChanged);
    connect(&m_document, &SkinDocument::modifiedChanged, this, &AutoRecovery::documentChanged);
}

// Only the locks go: the work stays for the next start unless a clean close discarded it,
// also when the program ends another way than by closing its window.
AutoRecovery::~AutoRecovery() = default;

QString AutoRecovery::filePath() const
{
    return QDir(m_folder).filePath(m_name + Extension);
}

qint64 AutoRecovery::nextWriteIn(qint64 sinceFirstChange, qint64 sinceLastChange,
                                 Intervals intervals)
{
    const qint64 wait =
        std::min(intervals.pauseMs - sinceLastChange, intervals.longestMs - sinceFirstChange);
    return std::max<qint64>(wait, 0);
}

void AutoRecovery::documentChanged()
{
    if (!m_document.isChanged()) {
        m_timer.stop();
        m_firstChange = -1;
        removeFile();
        return;
    }
    const qint64 now = m_clock.elapsed();
    if (m_firstChange < 0)
        m_firstChange = now;
    m_lastChange = now;
    schedule();
}

void AutoRecovery::schedule()
{
    const qint64 now = m_clock.elapsed();
    m_timer.start(
        static_cast<int>(nextWriteIn(now - m_firstChange, now - m_lastChange, m_intervals)));
}

QString AutoRecovery::lock()
{
    if (m_lock)
        return {};
    if (const QString why = makePrivateFolder(m_folder); !why.isEmpty())
        return why;
    m_lock = tryLock(QDir(m_folder).filePath(m_name + u".lock"_s));
    if (!m_lock)
        return tr("the folder %1 can't be written").arg(QDir::toNativeSeparators(m_folder));
    return {};
}

void AutoRecovery::writeNow()
{
    m_timer.stop();
    if (!m_document.isChanged())
        return;
    QString why = lock();
    if (why.isEmpty())
        why = WriteFileAtomically(
            filePath(), RecoveryFile::encode(m_document.state(), QDateTime::currentDateTimeUtc()),
            FileAccess::OwnerOnly);
    if (why.isEmpty()) {
        m_firstChange = -1;
        return;
    }
    // Tried again at the next pause or after the longest interval: at once, it would fail
    // the same way.
    m_firstChange = m_clock.elapsed();
    m_timer.start(m_intervals.longestMs);
    emit writeFailed(why);
}

void AutoRecovery::removeFile()
{
    if (m_lock)
        QFile::remove(filePath());
}

void AutoRecovery::discard()
{
    m_timer.stop();
    removeFile();
    m_lock.reset();
    m_orphanLocks.clear();
}

AutoRecovery::Orphans AutoRecovery::orphans()
{
    Orphans found;
    // What another user could have put there is never offered.
    if (!foreignFolder(NativePath::encode(m_folder)).isEmpty())
        return found;
    ::chmod(NativePath::encode(m_folder).constData(), 0700);
    const QDir folder(m_folder);
    for (const QFileInfo &file : folder.entryInfoList({u"*"_s + Extension}, QDir::Files)) {
        const QString path = file.absoluteFilePath();
        if (path == QFileInfo(filePath()).absoluteFilePath() || m_orphanLocks.count(path))
            continue;
        auto lock = tryLock(lockPathOf(path));
        if (!lock)
            continue; // its editor runs
        m_orphanLocks[path] = std::move(lock);
        std::optional<RecoveryFile::Contents> contents;
        try {
            contents = RecoveryFile::decode(ReadFileBytes(path));
        } catch (const std::exception &) {
        }
        if (contents)
            found.readable.append({path, *contents});
        else
            found.unreadable.append(path);
    }
    std::sort(found.readable.begin(), found.readable.end(), [](const Orphan &a, const Orphan &b) {
        return a.contents.written > b.contents.written;
    });
    return found;
}

void AutoRecovery::restore(const Orphan &orphan)
{
    m_document.Restore(orphan.contents.state);
    writeNow();
    if (QFileInfo(filePath()).isFile())
        drop(orphan);
}

void AutoRecovery::drop(const Orphan &orphan)
{
    QFile::remove(orphan.path);
    m_orphanLocks.erase(orphan.path);
}

void AutoRecovery::setAside(const QString &path)
{
    if (!QFile::rename(path, unreadableName(path)))
        QFile::remove(path);
    m_orphanLocks.erase(path);
}

QString AutoRecovery::unreadableName(const QString &path)
{
    return path + u".unreadable"_s;
}

QString AutoRecovery::unreadableMessage(const QString &path)
{
    return tr("The recovery file %1 can't be read: it is damaged, cut short or from another "
              "version of the editor. It is renamed to %2 in the same folder and not offered "
              "again.")
        .arg(NativePath::shown(path),
             NativePath::shown(QFileInfo(unreadableName(path)).fileName()));
}

QString AutoRecovery::restoreQuestion(const Orphan &orphan)
{
    const auto shown = [](const QDateTime &time) {
        return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
    };
    const SkinDocument::State &state = orphan.contents.state;
    const QDateTime &written = orphan.contents.written;
    QString question = QCoreApplication::translate(
                           "AutoRecovery", "The editor ended without closing. Restore the unsaved "
                                           "changes of %1, as they were at %2?")
                           .arg(state.fileName.isEmpty()
                                    ? QCoreApplication::translate("AutoRecovery", "Untitled.skn")
                                    : NativePath::shown(state.fileName),
                                shown(written));
    // Restored, the changes would stand in for what another program wrote meanwhile.
    if (state.fileName == state.stamp.path && state.stamp.changedOnDisk()) {
        const QDateTime changed = FileStamp::of(state.stamp.path).modified;
        question +=
            u"\n\n"_s + (changed > written
                             ? QCoreApplication::translate("AutoRecovery",
                                                           "The skin file was changed on disk at "
                                                           "%1, after this copy was written.")
                             : QCoreApplication::translate("AutoRecovery",
                                                           "The skin file was changed on disk at "
                                                           "%1, after the editor opened it."))
                            .arg(shown(changed));
    }
    return question;
}
