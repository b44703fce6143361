#include "skin/ImagePath.h"
#include "skin/NativePath.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TEST(ImagePath, FindsTheFileAsWindowsWould)
{
    QTemporaryDir dir;
    const QString skins = dir.filePath(u"Skins"_s);
    writeFile(skins + u"/Img/Wood.bmp"_s, "x");
    writeFile(dir.filePath(u"Shared/Stone.BMP"_s), "x");
    struct Case
    {
        const char *value;
        QString expected;
    };
    const Case cases[] = {
        {"Img/Wood.bmp", skins + u"/Img/Wood.bmp"_s},
        {"Img\\Wood.bmp", skins + u"/Img/Wood.bmp"_s},
        {"img\\WOOD.bmp", skins + u"/Img/Wood.bmp"_s},
        {"..\\shared\\stone.bmp", skins + u"/../Shared/Stone.BMP"_s},
        {"Img\\Missing.bmp", skins + u"/Img/Missing.bmp"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveImagePath(skins, QString::fromLatin1(c.value)), c.expected) << c.value;
    EXPECT_EQ(ResolveImagePath(skins, dir.filePath(u"Shared/Stone.BMP"_s)),
              dir.filePath(u"Shared/Stone.BMP"_s));
    EXPECT_EQ(ResolveImagePath(QString(), u"a.bmp"_s), u"./a.bmp"_s);
}

TEST(ImagePath, RebaseNamesTheSameFileFromTheNewFolder)
{
    QTemporaryDir dir;
    const QString skins = dir.filePath(u"Skins"_s);
    writeFile(skins + u"/Img/Wood.bmp"_s, "x");
    writeFile(dir.filePath(u"Shared/Stone.bmp"_s), "x");
    struct Case
    {
        const char *value;
        QString newFolder;
        const char *expected;
    };
    const Case cases[] = {
        {"Img\\Wood.bmp", dir.filePath(u"Other"_s), "..\\Skins\\Img\\Wood.bmp"},
        {"Img\\Wood.bmp", skins + u"/Img"_s, "Wood.bmp"},
        {"img\\wood.BMP", skins + u"/Deeper/Still"_s, "..\\..\\Img\\Wood.bmp"},
        {"..\\Shared\\Stone.bmp", dir.path(), "Shared\\Stone.bmp"},
        {"Img\\Wood.bmp", skins, "Img\\Wood.bmp"},
        {"img/wood.bmp", skins + u"/"_s, "img/wood.bmp"},
        {"Missing.bmp", dir.filePath(u"Other"_s), "Missing.bmp"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RebaseImagePath(skins, c.newFolder, QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.expected))
            << c.value << " to " << c.newFolder.toStdString();
    }
}

// A byte that is no UTF-8 stands in a key as its character of the code page: "\xe9" as
// "\u00e9", "\xff" as "\u00ff".
TEST(ImagePath, NamesThatAreNoUtf8AreFoundAndNamedByTheirBytes)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    const RemovedAtEnd removedFolder(root + "/bad\xff");
    const RemovedAtEnd removedImg(root + "/bad\xff/Img");
    ASSERT_EQ(::mkdir(removedFolder.path().constData(), 0755), 0);
    ASSERT_EQ(::mkdir(removedImg.path().constData(), 0755), 0);
    const RemovedAtEnd removed[] = {RemovedAtEnd(root + "/bad\xff/strip.bmp"),
                                    RemovedAtEnd(root + "/bad\xff/Img/caf\xe9.bmp")};
    for (const RemovedAtEnd &file : removed)
        writeNativeFile(file.path(), "x");
    const QString skins = NativePath::decode(removedFolder.path());
    const QString strip = NativePath::decode(removed[0].path());
    const QString cafe = NativePath::decode(removed[1].path());

    EXPECT_EQ(ResolveImagePath(skins, u"strip.bmp"_s), strip);
    EXPECT_EQ(ResolveImagePath(skins, u"STRIP.bmp"_s), strip);
    EXPECT_EQ(ResolveImagePath(skins, u"img\\CAF\u00C9.bmp"_s), cafe);
    EXPECT_EQ(ResolveImagePath(dir.path(), u"bad\u00FF\\Img\\caf\u00E9.bmp"_s), cafe);
    EXPECT_EQ(ResolveImagePath(skins, u"none.bmp"_s), skins + u"/none.bmp"_s);

    EXPECT_EQ(RelativeImagePath(skins, cafe), u"Img\\caf\u00E9.bmp"_s);
    EXPECT_EQ(RelativeImagePath(dir.path(), strip), u"bad\u00FF\\strip.bmp"_s);
    EXPECT_EQ(RebaseImagePath(skins, dir.path(), u"img\\caf\u00C9.bmp"_s),
              u"bad\u00FF\\Img\\caf\u00E9.bmp"_s);
    EXPECT_EQ(RebaseImagePath(skins + u"/Img"_s, skins, u"caf\u00E9.bmp"_s),
              u"Img\\caf\u00E9.bmp"_s);
    EXPECT_EQ(RebaseImagePath(skins, skins + u"/Img/.."_s, u"strip.BMP"_s), u"strip.BMP"_s)
        << "the same folder";
}
