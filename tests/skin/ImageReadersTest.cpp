#include "skin/ImageReaders.h"
#include "skin/BitmapError.h"
#include "skin/IniText.h"
#include "skin/NativePath.h"
#include "skin/SkinFormat.h"
#include "support/RemovedAtEnd.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(3, 8);
const QByteArray Background = makeBmp(5, 4, [](int x, int y) { return qRgb(x * 40, y * 50, 9); });

// The block's BMP file, read as a load that keeps it does; a load that drops it, decoding
// in the file's own buffer, must find the same block and the same pixels.
QByteArray blockOf(const QByteArray &skin, QByteArrayView marker)
{
    const auto range = SkinLayout(IniText::fromBytes(skin)).block(marker);
    EXPECT_EQ(SkinLayout(skin).block(marker), range) << "found by the index and by a scan";
    const auto bytes = ReadImbeddedBytes(skin, range);
    EXPECT_EQ(bytes.has_value(), range.has_value());
    if (!bytes || !range)
        return "<none>";
    const Bitmap kept = Bitmap::fromBmp(*bytes, SkinFormat::blockName(marker));
    EXPECT_EQ(ReadImbeddedImageInPlace(QByteArray(skin), *range, marker).image(), kept.image());
    return kept.toBmp();
}

// The error of each way of reading the block.
QStringList blockErrors(const QByteArray &skin, QByteArrayView marker)
{
    QStringList errors;
    const auto range = SkinLayout(IniText::fromBytes(skin)).block(marker);
    try {
        Bitmap::fromBmp(*ReadImbeddedBytes(skin, range), SkinFormat::blockName(marker));
    } catch (const BitmapError &e) {
        errors.append(QString::fromStdString(e.what()));
    }
    try {
        ReadImbeddedImageInPlace(QByteArray(skin), *range, marker);
    } catch (const BitmapError &e) {
        errors.append(QString::fromStdString(e.what()));
    }
    return errors;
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
    QByteArray withNul = makeSkin({"[SKIN]"}, Strip);
    withNul[withNul.indexOf("[IMAGE]") + 30] = '\0';
    const struct
    {
        const char *why;
        QByteArray skin;
    } cases[] = {
        {"an empty block decodes to no bytes", "[IMAGE]\r\n[END]\r\n"},
        {"no base64", "[IMAGE]\r\n!!!!####\r\n[END]\r\n"},
        {"the block's text ends at a NUL", withNul},
    };
    for (const auto &c : cases) {
        const QStringList errors = blockErrors(c.skin, "[IMAGE]");
        ASSERT_EQ(errors.size(), 2) << c.why;
        EXPECT_TRUE(errors[0].startsWith(u"embedded image: "_s)) << errors[0].toStdString();
        EXPECT_EQ(errors[1], errors[0]) << c.why;
    }
}

TEST(ImageReaders, LoadsImageFilesAlsoInFoldersThatAreNoUtf8)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const RemovedAtEnd removedImage(folder + "/bg.bmp");
    const RemovedAtEnd removedSkin(folder + "/a.skn");
    for (const QString &name : {dir.path(), NativePath::decode(folder)}) {
        SCOPED_TRACE(NativePath::encode(name).toStdString());
        writeNativeFile(NativePath::encode(name + u"/bg.bmp"_s), Background);
        writeNativeFile(NativePath::encode(name + u"/a.skn"_s), "[SKIN]\r\n");
        EXPECT_EQ(LoadImageFile(name + u"/bg.bmp"_s)->toBmp(), Background);
        EXPECT_FALSE(LoadImageFile(name + u"/missing.bmp"_s));
        EXPECT_FALSE(LoadImageFile(name)) << "a folder is no file";
        EXPECT_THROW(LoadImageFile(name + u"/a.skn"_s), BitmapError);
    }
}
