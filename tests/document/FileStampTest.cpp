#include "document/FileStamp.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(FileStamp, TellsAChangeByAnotherProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    writeFile(path, "[SKIN]\r\n");
    const FileStamp stamp = FileStamp::of(path);
    EXPECT_FALSE(stamp.changedOnDisk());

    writeFile(path, "[SKIN]\r\nFloor=1\r\n");
    EXPECT_TRUE(stamp.changedOnDisk()) << "another size";

    const FileStamp resized = FileStamp::of(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(resized.modified.addSecs(-60), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_TRUE(resized.changedOnDisk()) << "the same size, another time";

    QFile::remove(path);
    EXPECT_FALSE(resized.changedOnDisk()) << "nothing is there to overwrite";
}
