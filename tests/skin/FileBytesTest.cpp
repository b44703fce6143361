#include "skin/FileBytes.h"
#include "skin/FileReadError.h"
#include "skin/NativePath.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TEST(FileBytes, ReadsOnlyRegularFilesWithinTheCap)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"skin.skn"_s);
    const QString fifo = dir.filePath(u"pipe.skn"_s);
    const QString zero = dir.filePath(u"zero.skn"_s);
    const QString large = dir.filePath(u"large.skn"_s);
    const QString atCap = dir.filePath(u"at-cap.skn"_s);
    writeFile(file, "[SKIN]\r\n");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QFile::link(u"/dev/zero"_s, zero);
    writeFile(large, {});
    QFile(large).resize(MaxFileSize + 1);
    writeFile(atCap, {});
    QFile(atCap).resize(MaxFileSize);
    const struct
    {
        QString path;
        QString problem;
    } cases[] = {
        {file, {}},
        {atCap, {}},
        {dir.filePath(u"missing.skn"_s), dir.filePath(u"missing.skn"_s) + u" doesn't exist"_s},
        {dir.filePath(u"missing/x.skn"_s), dir.filePath(u"missing/x.skn"_s) + u" doesn't exist"_s},
        {dir.path(), dir.path() + u" is not a regular file"_s},
        {fifo, fifo + u" is not a regular file"_s}, // and it doesn't wait for a writer
        {zero, zero + u" is not a regular file"_s},
        {large, large + u" is too large: 536870913 bytes (at most 512 MiB)"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileProblem(c.path), c.problem) << c.path.toStdString();
        if (c.problem.isEmpty() || c.problem.endsWith(u"doesn't exist"_s))
            continue;
        try {
            ReadFileBytes(c.path);
            ADD_FAILURE() << "read " << c.path.toStdString();
        } catch (const FileReadError &e) {
            EXPECT_EQ(QString::fromStdString(e.what()), c.problem);
        }
    }
    EXPECT_EQ(ReadFileBytes(file), "[SKIN]\r\n");
    EXPECT_THROW(ReadFileBytes(dir.filePath(u"missing.skn"_s)), FileReadError);
}

TEST(FileBytes, NamesThatAreNoUtf8AreTheSystemsBytes)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + "/bad\xff\xfename.skn";
    const RemovedAtEnd removed(path);
    writeNativeFile(path, "[SKIN]\n");
    EXPECT_EQ(ReadFileBytes(path, u"shown"_s), "[SKIN]\n");
    EXPECT_EQ(FileProblem(path + "x", u"shown"_s), u"shown doesn't exist"_s);
    const QString name = NativePath::decode(path);
    EXPECT_EQ(ReadFileBytes(name), "[SKIN]\n");
    EXPECT_TRUE(IsRegularFile(name));
    EXPECT_EQ(FileProblem(name + u'x'), NativePath::shown(name) + u"x doesn't exist"_s);
}

TEST(FileBytes, LooksUpFilesAndFoldersByTheSystemsBytes)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray files[] = {folder + "/caf\xe9.bmp", folder + "/B.bmp", folder + "/a.bmp"};
    const RemovedAtEnd removed[] = {RemovedAtEnd(files[0]), RemovedAtEnd(files[1]),
                                    RemovedAtEnd(files[2])};
    for (const QByteArray &file : files)
        writeNativeFile(file, "x");
    const QString name = NativePath::decode(folder);
    const struct
    {
        QString path;
        bool exists;
        bool isFolder;
        bool isFile;
    } cases[] = {
        {name, true, true, false},
        {NativePath::decode(files[0]), true, false, true},
        {name + u"/none.bmp"_s, false, false, false},
        {dir.path(), true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(NativePath::encode(c.path).toStdString());
        EXPECT_EQ(PathExists(c.path), c.exists);
        EXPECT_EQ(IsFolder(c.path), c.isFolder);
        EXPECT_EQ(IsRegularFile(c.path), c.isFile);
    }
    EXPECT_EQ(FolderEntries(name),
              (QStringList{u"a.bmp"_s, u"B.bmp"_s, NativePath::decode("caf\xe9.bmp")}))
        << "sorted regardless of case";
    EXPECT_EQ(FolderEntries(name + u"/none"_s), QStringList());
    EXPECT_EQ(CanonicalPath(name + u"/../"_s + NativePath::decode("bad\xff/a.bmp")),
              CanonicalPath(dir.path()) + NativePath::decode("/bad\xff/a.bmp"));
    EXPECT_EQ(CanonicalPath(name + u"/none.bmp"_s), QString());
}
