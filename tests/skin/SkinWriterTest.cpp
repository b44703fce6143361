#include "skin/SkinWriter.h"
#include "skin/Bitmap.h"
#include "skin/ImageReaders.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"
#include "support/SkinBuilder.h"

#include <gtest/gtest.h>

using SkinWriter::ComposeSkin;

namespace {

// A valid BMP file of exactly `size` bytes: a 2 x 2 picture and padding behind it.
Bitmap bmpOfSize(qsizetype size)
{
    QByteArray bmp = makeBmp(2, 2, [](int x, int y) { return qRgb(x * 99, y * 99, 7); });
    bmp.append(size - bmp.size(), '\0');
    return Bitmap::fromBmp(bmp);
}

// The embedded image of `marker` as the skin model reads it, or nothing.
std::optional<Bitmap> blockOf(const QByteArray &file, QByteArrayView marker)
{
    const auto bytes = ReadImbeddedBytes(file, SkinLayout(IniText::fromBytes(file)).block(marker));
    return bytes ? std::optional(Bitmap::fromBmp(*bytes)) : std::nullopt;
}

QList<QByteArray> lines(const QByteArray &file)
{
    QList<QByteArray> result = file.split('\n');
    for (QByteArray &line : result)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return result;
}

} // namespace

TEST(SkinWriter, LaysOutTextBlocksAndEnd)
{
    const QList<QByteArray> text = {"[SKIN]", "Image_File=strip.bmp", "", "; note"};
    const Bitmap background = bmpOfSize(96);
    const QByteArray file = ComposeSkin(text, nullptr, &background);
    const QList<QByteArray> all = lines(file);
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.first(5), text + QList<QByteArray>{"[BACKGROUND]"});
    EXPECT_EQ(all[5].size(), 64);
    EXPECT_EQ(all[6].size(), 64);
    EXPECT_EQ(all[7], "") << "96 bytes end in an empty line";
    EXPECT_EQ(all[8], "[END]");
    EXPECT_EQ(all[9], "") << "the file ends with CR LF";
    EXPECT_FALSE(file.contains("\n\n")) << "every line ends with CR LF";
    EXPECT_EQ(SkinFormat::ReadTextPart(file), text);
    EXPECT_EQ(blockOf(file, "[BACKGROUND]")->toBmp(), background.toBmp());
    EXPECT_FALSE(blockOf(file, "[IMAGE]"));
}

TEST(SkinWriter, LastLineHoldsTheRest)
{
    const Bitmap strip = bmpOfSize(97);
    const QList<QByteArray> all = lines(ComposeSkin({}, &strip, nullptr));
    EXPECT_EQ(all[0], "[IMAGE]") << "an empty text starts with the block";
    EXPECT_EQ(all[3].size(), 4);
    EXPECT_TRUE(all[3].endsWith("=="));
    EXPECT_EQ(all[4], "[END]");
}

TEST(SkinWriter, WithoutEmbeddedImagesThereIsNoEnd)
{
    EXPECT_EQ(ComposeSkin({"[SKIN]", "Floor=0"}, nullptr, nullptr), "[SKIN]\r\nFloor=0\r\n");
    EXPECT_EQ(ComposeSkin({}, nullptr, nullptr), "");
}

TEST(SkinWriter, BothImagesReadBack)
{
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(4, 8));
    const Bitmap background = bmpOfSize(200);
    const QByteArray file = ComposeSkin({"[SKIN]"}, &strip, &background);
    EXPECT_LT(file.indexOf("[IMAGE]"), file.indexOf("[BACKGROUND]"));
    EXPECT_EQ(blockOf(file, "[IMAGE]")->toBmp(), strip.toBmp());
    EXPECT_EQ(blockOf(file, "[BACKGROUND]")->toBmp(), background.toBmp());
}
