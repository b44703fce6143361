#include "skin/AtomicWrite.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "support/FullDisk.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
