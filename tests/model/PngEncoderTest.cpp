#include "model/PngEncoder.h"
#include "model/PreviewPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <random>

namespace {

QImage picture(int width, int height, QImage::Format format, bool noise)
{
    std::mt19937 random(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           noise ? qRgb(int(random() % 256), int(random() % 256), 255)
                                 : qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    return image.convertToFormat(format);
}

// The file as Qt's PNG reader reads it, which checks every chunk's CRC.
QImage read(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "png");
    QImage image;
    EXPECT_TRUE(reader.read(&image)) << reader.errorString().toStdString();
    return image;
}

} // namespace

TEST(PngEncoder, WritesTheExactPixelsOfAnyOpaquePicture)
{
    struct Case
    {
        const char *name;
        QImage picture;
    };
    const Case cases[] = {
        {"one pixel", picture(1, 1, QImage::Format_RGB32, false)},
        {"one row", picture(37, 1, QImage::Format_RGB32, false)},
        {"one column", picture(1, 29, QImage::Format_RGB32, true)},
        {"pattern", picture(130, 70, QImage::Format_RGB32, false)},
        {"noise", picture(301, 203, QImage::Format_RGB32, true)},
        {"24-bit picture", picture(33, 17, QImage::Format_RGB888, true)},
        {"palette picture", picture(20, 9, QImage::Format_Indexed8, false)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = PngEncoder::encode(c.picture);
        EXPECT_TRUE(file.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_TRUE(file.endsWith(QByteArrayView("\0\0\0\0IEND\xae\x42\x60\x82", 12)));
        EXPECT_EQ(read(file).convertToFormat(QImage::Format_RGB32),
                  c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

// PNG pictures come from our encoder, the rest from Qt's writers: all decode to the pictures
// they were made of, alpha included.
TEST(PngEncoder, PreviewPicturesOfEveryKindDecodeToThemselves)
{
    const QImage opaque = picture(40, 30, QImage::Format_RGB32, true);
    QImage translucent = opaque.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixel(3, 4, qRgba(10, 20, 30, 40));
    for (const QImage &image : {opaque, translucent}) {
        QString error;
        const QByteArray file = PreviewPicture::encode(image, "png", &error);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(read(file).convertToFormat(image.format()), image);
    }
    QString error;
    EXPECT_FALSE(PreviewPicture::encode(opaque, "bmp", &error).isEmpty());
    EXPECT_TRUE(PreviewPicture::encode(QImage(), "png", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
