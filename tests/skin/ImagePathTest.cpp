#include "skin/ImagePath.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
