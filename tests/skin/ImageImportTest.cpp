#include "skin/ImageImport.h"
#include "skin/BitmapError.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(ImageImport, TheDialogOffersEveryReadableFormatThenBmpAlone)
{
    const QStringList filters = ImageImport::dialogFilter().split(u";;"_s);
    ASSERT_EQ(filters.size(), 3);
    for (const char *pattern : {"*.png", "*.gif", "*.jpg", "*.jpeg", "*.bmp"})
        EXPECT_TRUE(filters[0].contains(QString::fromLatin1(pattern))) << pattern;
    EXPECT_EQ(filters[1], u"BMP Files (*.bmp)"_s);
    EXPECT_EQ(filters[2], u"Any File (*)"_s);
}

TEST(ImageImport, OnlyBmpFilesBelow24BitsHaveALowDepth)
{
    const struct
    {
        const char *fixture;
        int depth;
    } cases[] = {
        {"bmp/strip-1bit.bmp", 1},  {"bmp/strip-8bit.bmp", 8},      {"bmp/strip-16bit.bmp", 16},
        {"bmp/strip-24bit.bmp", 0}, {"bmp/strip-32bit.bmp", 0},     {"images/strip-indexed.png", 0},
        {"images/strip.gif", 0},    {"images/strip-broken.png", 0}, {"no-such-file.bmp", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageImport::lowBmpDepth(testDataPath(QString::fromLatin1(c.fixture))), c.depth)
            << c.fixture;
}

// A few bytes of PNG can unpack to a picture of any size: its sides are checked first.
TEST(ImageImport, APictureLargerThanAnyBmpOfASkinIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wide.png"_s);
    QImage wide(16385, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save(path, "PNG"));
    try {
        ImageImport::read(path, ImageImport::LowDepth::Keep);
        ADD_FAILURE() << "read";
    } catch (const BitmapError &e) {
        EXPECT_EQ(QString::fromLocal8Bit(e.what()),
                  path + u": the image is larger than a skin can hold"_s);
    }
}

// What a file holds decides, not its name; a file that no reader knows is judged by it.
TEST(ImageImport, TheContentDecidesTheFormat)
{
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray bytes;
        QByteArray convertedFrom; // "-" when the file can't be read
    } cases[] = {
        {"painted.bmp", readTestData(u"images/strip-rgb.png"_s), "PNG"},
        {"saved.png", readTestData(u"bmp/strip-24bit.bmp"_s), ""},
        {"strip", readTestData(u"images/strip.gif"_s), "GIF"},
        {"text.bmp", "Floor=0", "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        try {
            const auto image = ImageImport::read(path, ImageImport::LowDepth::Keep);
            EXPECT_EQ(image.convertedFrom, c.convertedFrom);
            EXPECT_EQ(image.bitmap.width(), 96);
            if (c.convertedFrom.isEmpty()) {
                EXPECT_EQ(image.bitmap.toBmp(), c.bytes);
            }
        } catch (const BitmapError &e) {
            EXPECT_EQ(c.convertedFrom, "-");
            EXPECT_EQ(QString::fromLocal8Bit(e.what()), path + u": Bitmap image is not valid"_s);
        }
    }
}
