#include "skin/ImageReaders.h"
#include "skin/BitmapError.h"
#include "skin/FileReadError.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(3, 8);
const QByteArray Background = makeBmp(5, 4, [](int x, int y) { return qRgb(x * 40, y * 50, 9); });

QByteArray blockOf(const QByteArray &skin, QByteArrayView marker)
{
    const auto bitmap = ReadImbeddedImage(skin, marker);
    return bitmap ? bitmap->toBmp() : QByteArray("<none>");
}

} // namespace

TEST(ImageReaders, FindsEachBlockByItsMarker)
{
    const QByteArray both = makeSkin({"[SKIN]", "Floor=0"}, Strip, Background);
    EXPECT_EQ(blockOf(both, "[IMAGE]"), Strip) << "ended by the [BACKGROUND] marker line";
    EXPECT_EQ(blockOf(both, "[BACKGROUND]"), Background);

    const QByteArray stripOnly = makeSkin({"[SKIN]"}, Strip);
    EXPECT_EQ(blockOf(stripOnly, "[BACKGROUND]"), "<none>");

    QByteArray reversed = "[SKIN]\r\n[BACKGROUND]\r\n" + blockLines(Background) + "[IMAGE]\r\n" +
                          blockLines(Strip) + "[END]\r\n";
    EXPECT_EQ(blockOf(reversed, "[IMAGE]"), Strip) << "blocks may stand in any order";
}

TEST(ImageReaders, BlockEndsOnlyAtALineThatBeginsWithABracket)
{
    const QByteArray skin = makeSkin({"[SKIN]"}, Strip);
    QByteArray unterminated = skin;
    unterminated.chop(QByteArray("[END]\r\n").size());
    EXPECT_EQ(blockOf(unterminated, "[IMAGE]"), "<none>") << "data complete, but no end line";

    QByteArray lastLineWithoutEnd = skin;
    lastLineWithoutEnd.chop(2);
    EXPECT_EQ(blockOf(lastLineWithoutEnd, "[IMAGE]"), Strip);

    QByteArray lfOnly = skin;
    lfOnly.replace("\r\n", "\n");
    EXPECT_EQ(blockOf(lfOnly, "[IMAGE]"), Strip);

    QByteArray markerWithTail = skin;
    markerWithTail.replace("[IMAGE]\r\n", "[IMAGE] strip\r\n");
    EXPECT_EQ(blockOf(markerWithTail, "[IMAGE]"), Strip) << "only the marker's length counts";

    QByteArray wrongCase = skin;
    wrongCase.replace("[IMAGE]", "[Image]");
    EXPECT_EQ(blockOf(wrongCase, "[IMAGE]"), "<none>");

    QByteArray indented = skin;
    indented.replace("[IMAGE]", " [IMAGE]");
    EXPECT_EQ(blockOf(indented, "[IMAGE]"), "<none>");
}

TEST(ImageReaders, ReadsPastLinesOfAnyLength)
{
    const QByteArray skin = makeSkin({"[SKIN]", QByteArray(5000, 'x'), "Floor=0"}, Strip);
    EXPECT_EQ(blockOf(skin, "[IMAGE]"), Strip);
}

TEST(ImageReaders, BadBlockDataIsABitmapError)
{
    EXPECT_THROW(ReadImbeddedImage(QByteArray("[IMAGE]\r\n[END]\r\n"), "[IMAGE]"), BitmapError)
        << "an empty block decodes to no bytes";
    EXPECT_THROW(ReadImbeddedImage(QByteArray("[IMAGE]\r\n!!!!####\r\n[END]\r\n"), "[IMAGE]"),
                 BitmapError);
    QByteArray withNul = makeSkin({"[SKIN]"}, Strip);
    withNul[withNul.indexOf("[IMAGE]") + 30] = '\0';
    EXPECT_THROW(ReadImbeddedImage(withNul, "[IMAGE]"), BitmapError)
        << "the block's text ends at a NUL";
}

TEST(ImageReaders, ReadsFromFiles)
{
    QTemporaryDir dir;
    const QString skinPath = dir.filePath(u"a.skn"_s);
    writeFile(skinPath, makeSkin({"[SKIN]"}, Strip));
    EXPECT_EQ(ReadImbeddedImage(skinPath, "[IMAGE]")->toBmp(), Strip);
    EXPECT_THROW(ReadImbeddedImage(dir.filePath(u"missing.skn"_s), "[IMAGE]"), FileReadError);

    writeFile(dir.filePath(u"bg.bmp"_s), Background);
    EXPECT_EQ(LoadImageFile(dir.filePath(u"bg.bmp"_s))->toBmp(), Background);
    EXPECT_FALSE(LoadImageFile(dir.filePath(u"missing.bmp"_s)));
    EXPECT_FALSE(LoadImageFile(dir.path())) << "a folder is no file";
    EXPECT_THROW(LoadImageFile(skinPath), BitmapError);
}
