#include "skin/AtomicWrite.h"
#include "support/FullDisk.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
