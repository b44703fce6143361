#include "skin/AtomicWrite.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "support/FullDisk.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"
#include "support/WriteTarget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>

#include <fcntl.h>
#include <poll.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(AtomicWrite, WritesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    EXPECT_EQ(WriteFileAtomically(path, "new"), QString());
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(WriteFileAtomically(path, "replaced"), QString());
    EXPECT_EQ(readFile(path), "replaced");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Wood.skn"_s});
}

TEST(AtomicWrite, ANameThatIsNoUtf8IsReplacedByItsBytes)
{
    QTemporaryDir dir;
    const QByteArray native = QFile::encodeName(dir.path()) + "/bad\xff\xfename.skn";
    const RemovedAtEnd removed(native);
    const QString path = NativePath::decode(native);
    EXPECT_EQ(WriteFileAtomically(path, "new"), QString());
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(path, "replaced"), QString());
    EXPECT_EQ(ReadFileBytes(path), "replaced");
    struct stat status = {};
    ASSERT_EQ(::stat(native.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the old file's permissions stay";
    EXPECT_EQ(folderEntries(QFile::encodeName(dir.path())),
              QList<QByteArray>{"bad\xff\xfename.skn"})
        << "no temporary file is left";
}

TEST(AtomicWrite, AFolderThatIsNoUtf8TakesANewFileByItsBytes)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray native = folder + "/Wood.skn";
    const RemovedAtEnd removed(native);
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteFileAtomically(NativePath::decode(native), "new"), QString());
    ::umask(mask);
    EXPECT_EQ(ReadFileBytes(NativePath::decode(native)), "new");
    struct stat status = {};
    ASSERT_EQ(::stat(native.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u) << "a new file's permissions, as the umask gives";
    EXPECT_EQ(folderEntries(folder), QList<QByteArray>{"Wood.skn"});
}

TEST(AtomicWrite, AFolderThatIsNotThereIsAnError)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.filePath(u"None/Wood.skn"_s), "x").isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Small files are the ones a buffered write keeps until the very end.
TEST(AtomicWrite, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const FullDisk disk(dir.path());
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    const QString path = dir.filePath(u"Wood.skn"_s);
    const QByteArray old(200, 'o');
    writeFile(path, old);
    disk.fill();
    for (const qsizetype size : {300, 5000, 20000, 100000}) {
        EXPECT_EQ(WriteFileAtomically(path, QByteArray(size, 'n')), u"No space left on device"_s)
            << size;
        EXPECT_EQ(readFile(path), old) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  (QStringList{u"filler"_s, u"Wood.skn"_s}))
            << "nothing half-written is left behind";
    }
}

class AtomicWriteTarget : public ::testing::TestWithParam<WriteTarget::Kind>
{};

TEST_P(AtomicWriteTarget, ReplacesOnlyAFileAndWritesThroughEverythingElse)
{
    QTemporaryDir dir;
    const WriteTarget target(GetParam(), dir.path());
    if (!target.skipReason().isEmpty())
        GTEST_SKIP() << qPrintable(target.skipReason());
    const QString why = WriteFileAtomically(target.path(), "new content\n");
    const QString expectedWhy = GetParam() == WriteTarget::FullDevice ? u"No space left on device"_s
                                : GetParam() == WriteTarget::Folder   ? u"Is a directory"_s
                                                                      : QString();
    EXPECT_EQ(why, expectedWhy);
    EXPECT_EQ(target.check("new content\n"), QString());
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicWriteTarget, ::testing::ValuesIn(WriteTarget::kinds()),
                         [](const auto &info) { return WriteTarget::name(info.param); });

TEST(AtomicWrite, AFifoThatNoOneReadsIsAnErrorNotAWait)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_EQ(WriteFileAtomically(path, "x"), u"no program reads from it"_s);
}

TEST(AtomicWrite, AReaderThatGoesAwayIsAnErrorThatEndsNothing)
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath(u"fifo"_s));
    ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Reads the first bytes and goes, while more than the pipe holds is still to come.
    std::thread leaving([reader] {
        pollfd ready = {reader, POLLIN, 0};
        ::poll(&ready, 1, -1);
        char some[16];
        [[maybe_unused]] const ssize_t read = ::read(reader, some, sizeof some);
        ::close(reader);
    });
    EXPECT_EQ(WriteFileAtomically(NativePath::decode(name), QByteArray(1 << 20, 'x')),
              u"Broken pipe"_s);
    leaving.join();
}

TEST(AtomicWrite, EveryLinkOfAFileSeesTheNewBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    const QString other = dir.filePath(u"Pack/Wood.skn"_s);
    writeFile(path, "old");
    QDir().mkpath(dir.filePath(u"Pack"_s));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    EXPECT_EQ(WriteFileAtomically(path, "new"), QString());
    EXPECT_EQ(readFile(other), "new");
    struct stat a = {};
    struct stat b = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Wood.skn"_s});
}

TEST(AtomicWrite, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    const QByteArray name = QFile::encodeName(path);
    writeFile(path, "old");
    ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(path, "new"), QString());
    struct stat status = {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(path), "new");
}

TEST(AtomicWrite, APrivateCopyIsTheOwnersAloneWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"work.recovery"_s);
    const mode_t mask = ::umask(0);
    writeFile(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0644);
    EXPECT_EQ(WriteFileAtomically(path, "new", FileAccess::OwnerOnly), QString());
    const QString fresh = dir.filePath(u"new.recovery"_s);
    EXPECT_EQ(WriteFileAtomically(fresh, "new", FileAccess::OwnerOnly), QString());
    ::umask(mask);
    for (const QString &file : {path, fresh}) {
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << qPrintable(file);
    }
}

TEST(AtomicWrite, ALinkToNothingGetsItsFileAndALoopIsAnError)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(u"link.skn"_s);
    QFile::link(u"Sub/Wood.skn"_s, link);
    QDir().mkpath(dir.filePath(u"Sub"_s));
    EXPECT_EQ(WriteFileAtomically(link, "new"), QString());
    EXPECT_EQ(readFile(dir.filePath(u"Sub/Wood.skn"_s)), "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const QString loop = dir.filePath(u"loop.skn"_s);
    QFile::link(u"loop.skn"_s, loop);
    EXPECT_EQ(WriteFileAtomically(loop, "new"), u"Too many levels of symbolic links"_s);
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

TEST(AtomicWrite, AFailedWriteThroughLinksNamesTheCopyThatHoldsTheBytes)
{
    QTemporaryDir dir;
    const FullDisk disk(dir.path());
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    const QString path = dir.filePath(u"Wood.skn"_s);
    writeFile(path, {});
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.filePath(u"Other.skn"_s)).constData()),
              0);
    disk.fill();
    // Room for one copy of the bytes, not for two.
    disk.release(12 * 1024);
    const QByteArray bytes(8 * 1024, 'n');
    const QString why = WriteFileAtomically(path, bytes);
    const QString prefix = u"No space left on device; the new content is kept in "_s;
    ASSERT_TRUE(why.startsWith(prefix)) << qPrintable(why);
    EXPECT_EQ(readFile(why.mid(prefix.size())), bytes);
}
