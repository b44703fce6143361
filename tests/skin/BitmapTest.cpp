#include "skin/Bitmap.h"
#include "skin/BitmapError.h"
#include "skin/FileReadError.h"
#include "support/BadInputs.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

void put32(QByteArray &bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(Bitmap, ReadsEveryDepthAndVariantKeepingItsBytes)
{
    struct Case
    {
        const char *file;
        int bits;
        int tolerance; // < 0: a palette of its own, the colours aren't compared
    };
    const Case cases[] = {
        {"strip-24bit.bmp", 24, 0},   {"strip-32bit.bmp", 32, 0}, {"strip-16bit.bmp", 16, 10},
        {"strip-topdown.bmp", 24, 0}, {"strip-os2.bmp", 24, 0},   {"strip-8bit.bmp", 8, -1},
        {"strip-rle8.bmp", 8, -1},    {"strip-4bit.bmp", 4, -1},  {"strip-rle4.bmp", 4, -1},
        {"strip-1bit.bmp", 1, -1},
    };
    const QImage reference = Bitmap::fromBmp(readTestData(u"bmp/strip-24bit.bmp"_s)).image();
    for (const Case &c : cases) {
        const QByteArray file = readTestData(u"bmp/"_s + QLatin1StringView(c.file));
        const Bitmap bitmap = Bitmap::fromBmp(file);
        EXPECT_EQ(bitmap.width(), 96) << c.file;
        EXPECT_EQ(bitmap.height(), 32) << c.file;
        EXPECT_EQ(bitmap.bitsPerPixel(), c.bits) << c.file;
        EXPECT_EQ(bitmap.toBmp(), file) << c.file << ": saving writes the file as it was read";
        if (c.tolerance < 0)
            continue;
        for (const QPoint p : {QPoint(0, 31), QPoint(32, 31), QPoint(64, 31), QPoint(70, 5),
                               QPoint(10, 0), QPoint(40, 20)}) {
            EXPECT_LE(channelDistance(bitmap.image().pixel(p), reference.pixel(p)), c.tolerance)
                << c.file << " at " << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(reference.pixel(0, 31), qRgb(255, 0, 255));
    EXPECT_EQ(reference.pixel(70, 5), qRgb(0x20, 0xa0, 0x40));
}

TEST(Bitmap, DecodesEveryFixtureExactlyAsQtDoes)
{
    const QDir folder(testDataPath(u"bmp"_s));
    for (const QString &name : folder.entryList({u"*.bmp"_s})) {
        const QByteArray file = readFile(folder.filePath(name));
        QImage qt;
        ASSERT_TRUE(qt.loadFromData(file, "BMP")) << qPrintable(name);
        EXPECT_EQ(Bitmap::fromBmp(file).image().convertToFormat(QImage::Format_ARGB32),
                  qt.convertToFormat(QImage::Format_ARGB32))
            << qPrintable(name);
    }
}

// Decoded over a buffer that holds the file amid other bytes, as a skin file holds its
// block: the pixels fromBmp gives, for every fixture and for rows of every padding.
TEST(Bitmap, DecodesInItsBufferWhatFromBmpGives)
{
    const QDir folder(testDataPath(u"bmp"_s));
    QList<QByteArray> files;
    for (const QString &name : folder.entryList({u"*.bmp"_s}))
        files.append(readFile(folder.filePath(name)));
    for (int width = 1; width <= 9; ++width)
        files.append(makeBmp(width, 3, [](int x, int y) { return qRgb(x * 30, y * 80, x ^ y); }));
    for (const QByteArray &file : files) {
        const Bitmap expected = Bitmap::fromBmp(file);
        for (const qsizetype before : {0, 7, 100}) {
            QByteArray buffer = QByteArray(before, '#') + file + QByteArray(before / 2, '#');
            const Bitmap bitmap =
                Bitmap::fromBmpInBuffer(std::move(buffer), before, file.size(), u"block"_s);
            EXPECT_EQ(bitmap.image(), expected.image()) << file.size() << " bytes at " << before;
            EXPECT_EQ(bitmap.bitsPerPixel(), expected.bitsPerPixel());
        }
    }
    QByteArray truncated = "##" + files.first().chopped(10);
    try {
        Bitmap::fromBmpInBuffer(std::move(truncated), 2, files.first().size() - 10,
                                u"embedded image"_s);
        ADD_FAILURE() << "a truncated file is no bitmap";
    } catch (const BitmapError &e) {
        EXPECT_TRUE(QByteArray(e.what()).startsWith("embedded image: ")) << e.what();
    }
}

TEST(Bitmap, BogusDataOffsetMeansThePixelsFollowTheHeaders)
{
    // Found by the fuzzer: a data offset of 0.
    const QByteArray file = readTestData(u"fuzz/bitmap-data-offset-zero.bmp"_s);
    QImage qt;
    ASSERT_TRUE(qt.loadFromData(file, "BMP"));
    EXPECT_EQ(Bitmap::fromBmp(file).image(), qt);
}

TEST(Bitmap, PixelsAShortRleStreamDoesNotReachAreZero)
{
    // Found by the fuzzer: the stream ends before the first rows.
    const QByteArray file = readTestData(u"fuzz/bitmap-short-rle4.bmp"_s);
    const QImage image = Bitmap::fromBmp(file).image();
    EXPECT_EQ(image.pixelIndex(0, 0), 0);
    EXPECT_EQ(image, Bitmap::fromBmp(file).image()) << "the same every time";
}

TEST(Bitmap, CompressedFilesGiveThePixelsOfTheirPlainTwins)
{
    const QImage rle4 = Bitmap::fromBmp(readTestData(u"bmp/strip-rle4.bmp"_s)).image();
    const QImage plain4 = Bitmap::fromBmp(readTestData(u"bmp/strip-4bit.bmp"_s)).image();
    EXPECT_EQ(rle4.convertToFormat(QImage::Format_RGB32),
              plain4.convertToFormat(QImage::Format_RGB32));
}

TEST(Bitmap, RefusesDataThatIsNoValidBmp)
{
    const QByteArray good = readTestData(u"bmp/strip-24bit.bmp"_s);
    const QByteArray good8 = readTestData(u"bmp/strip-8bit.bmp"_s);
    auto changed = [](QByteArray bytes, const std::function<void(QByteArray &)> &change) {
        change(bytes);
        return bytes;
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"signature only", QByteArray("BM")},
        {"garbage", QByteArray(5000, '\x5a')},
        {"PNG", readTestData(u"not-a-bitmap.png"_s)},
        {"cut in the pixels", good.first(good.size() / 2)},
        {"cut in the header", good.first(30)},
        {"offset past the end", changed(good, [](QByteArray &b) { put32(b, 10, 100000); })},
        {"100000 x 100000", changed(good,
                                    [](QByteArray &b) {
                                        put32(b, 18, 100000);
                                        put32(b, 22, 100000);
                                    })},
        {"20000 wide", changed(good, [](QByteArray &b) { put32(b, 18, 20000); })},
        {"zero wide", changed(good, [](QByteArray &b) { put32(b, 18, 0); })},
        {"7 bits", changed(good, [](QByteArray &b) { b[28] = 7; })},
        {"header larger than file", changed(good, [](QByteArray &b) { put32(b, 14, 1 << 20); })},
        {"RLE8 at 24 bits", changed(good, [](QByteArray &b) { put32(b, 30, 1); })},
        {"JPEG inside", changed(good, [](QByteArray &b) { put32(b, 30, 4); })},
        {"palette cut short", good8.first(14 + 40 + 100)},
        {"palette of 300 colours", changed(good8, [](QByteArray &b) { put32(b, 46, 300); })},
    };
    for (const Case &c : cases)
        EXPECT_THROW(Bitmap::fromBmp(c.bytes), BitmapError) << c.name;
    try {
        Bitmap::fromBmp(QByteArray());
    } catch (const BitmapError &e) {
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

TEST(Bitmap, FileThatCantBeReadIsAReadError)
{
    QTemporaryDir dir;
    EXPECT_THROW(Bitmap::fromFile(dir.path() + u"/missing.bmp"_s), FileReadError);
    EXPECT_THROW(Bitmap::fromFile(dir.path()), FileReadError);
}

TEST(Bitmap, FileIsReadAsFarAsItsHeadersGo)
{
    QTemporaryDir dir;
    const QByteArray plain = makeStripBmp(3, 8);
    const QByteArray rle = readTestData(u"bmp/strip-rle8.bmp"_s);
    for (const QByteArray &bmp : {plain, rle}) {
        const QString path = dir.filePath(u"strip.bmp"_s);
        writeFile(path, bmp + QByteArray(1 << 20, '\x55'));
        const Bitmap bitmap = Bitmap::fromFile(path);
        EXPECT_EQ(bitmap.image(), Bitmap::fromBmp(bmp).image());
        EXPECT_LE(bitmap.toBmp().size(), bmp.size() + 4 * 96 * 32 + 2 * 32 + 2)
            << "the trailing megabyte is never read";
        EXPECT_TRUE(bmp.startsWith(bitmap.toBmp().first(bmp.size())));
    }
    const QString bad = dir.filePath(u"bad.bmp"_s);
    writeFile(bad, "BM not at all");
    try {
        Bitmap::fromFile(bad);
        ADD_FAILURE() << "decoded";
    } catch (const BitmapError &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), bad + u": Bitmap image is not valid"_s);
    }
}

TEST(Bitmap, PaletteLongerThanTheDepthIsReadQuietly)
{
    const QByteArray twoColours = readTestData(u"bmp/strip-1bit.bmp"_s);
    const QByteArray longPalette = longPaletteBmp();
    int warnings = 0;
    static int *counter = nullptr;
    counter = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &) { ++*counter; });
    const Bitmap bitmap = Bitmap::fromBmp(longPalette);
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0) << "judged by our rules, not by Qt's warnings";
    EXPECT_EQ(bitmap.bitsPerPixel(), 1);
    EXPECT_EQ(bitmap.image().convertToFormat(QImage::Format_RGB32),
              Bitmap::fromBmp(twoColours).image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(bitmap.toBmp(), longPalette) << "the file is kept as it was";
}

TEST(Bitmap, PixelsAloneAreEncodedAnew)
{
    QImage pixels(5, 3, QImage::Format_RGB32);
    pixels.fill(qRgb(1, 2, 3));
    pixels.setPixel(4, 2, qRgb(200, 100, 50));
    const Bitmap made(pixels);
    EXPECT_EQ(made.bitsPerPixel(), 24);
    const Bitmap back = Bitmap::fromBmp(made.toBmp());
    EXPECT_EQ(back.image().convertToFormat(QImage::Format_RGB32), pixels);
}

TEST(Bitmap, SavesItsFileOrSaysWhyNot)
{
    QTemporaryDir dir;
    const Bitmap bitmap = Bitmap::fromBmp(readTestData(u"bmp/strip-8bit.bmp"_s));
    QString error;
    ASSERT_TRUE(bitmap.saveToFile(dir.filePath(u"out.bmp"_s), &error)) << qPrintable(error);
    EXPECT_EQ(readFile(dir.filePath(u"out.bmp"_s)), bitmap.toBmp());
    EXPECT_FALSE(bitmap.saveToFile(dir.filePath(u"no/such/folder/out.bmp"_s), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Bitmap, TransparentDrawLeavesOutItsColour)
{
    QImage pixels(2, 1, QImage::Format_RGB32);
    pixels.setPixel(0, 0, qRgb(255, 0, 255));
    pixels.setPixel(1, 0, qRgb(10, 20, 30));
    Bitmap bitmap(pixels);
    bitmap.setTransparentColor(qRgb(255, 0, 255));

    QImage canvas(2, 1, QImage::Format_RGB32);
    auto drawn = [&] {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        bitmap.draw(painter, QPoint(0, 0));
        painter.end();
        return std::pair(canvas.pixel(0, 0), canvas.pixel(1, 0));
    };
    EXPECT_EQ(drawn(), std::pair(qRgb(255, 0, 255), qRgb(10, 20, 30)));
    bitmap.setTransparent(true);
    EXPECT_EQ(drawn(), std::pair(qRgb(255, 255, 255), qRgb(10, 20, 30)));
}
