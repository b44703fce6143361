#include "skin/ImageImport.h"

#include "skin/BitmapError.h"
#include "skin/BmpHeader.h"
#include "skin/FileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <exception>

using namespace Qt::StringLiterals;

namespace ImageImport {

namespace {

bool isBmpFile(const QString &path)
{
    if (QFileInfo(path).suffix().compare("bmp"_L1, Qt::CaseInsensitive) == 0)
        return true;
    QFile file;
    OpenExistingFile(file, path);
    return ReadOpenFile(file, 2, QDir::toNativeSeparators(path)) == "BM";
}

bool hasTranslucentPixels(const QImage &argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return true;
        }
    }
    return false;
}

// Qt reads any format; the sides are checked first, so that a small file that unpacks to
// a huge picture is refused before it is unpacked.
QImage readWithQt(const QString &path, QByteArray &format)
{
    const QString name = QDir::toNativeSeparators(path);
    QBuffer buffer;
    buffer.setData(ReadFileBytes(path));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    format = reader.format().toUpper();
    if (format.isEmpty())
        throw BitmapError((name + u": not an image in a format that can be read"_s).toStdString());
    const QSize size = reader.size();
    if (size.width() > BmpHeader::MaxSide || size.height() > BmpHeader::MaxSide ||
        qint64{size.width()} * size.height() * 4 > BmpHeader::MaxPixelBytes)
        throw BitmapError((name + u": the image is larger than a skin can hold"_s).toStdString());
    QImage image;
    if (!reader.read(&image))
        throw BitmapError((name + u": "_s + reader.errorString()).toStdString());
    return image;
}

} // namespace

Image read(const QString &path, LowDepth lowDepth)
{
    if (isBmpFile(path)) {
        Bitmap bitmap = Bitmap::fromFile(path);
        if (bitmap.bitsPerPixel() >= 24 || lowDepth == LowDepth::Keep)
            return {std::move(bitmap), {}, false};
        return convert(bitmap.image(), "BMP");
    }
    QByteArray format;
    const QImage image = readWithQt(path, format);
    return convert(image, format);
}

int lowBmpDepth(const QString &path)
{
    try {
        const int bits = isBmpFile(path) ? Bitmap::fromFile(path).bitsPerPixel() : 0;
        return bits < 24 ? bits : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

Image convert(const QImage &pixels, const QByteArray &format)
{
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    QImage rgb(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(rgb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            out[x] = in[x] | 0xff000000u;
    }
    // Read back from its own BMP file, so that the skin holds those very bytes.
    return {Bitmap::fromBmp(Bitmap(std::move(rgb)).toBmp()), format, hasTranslucentPixels(argb)};
}

QString dialogFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(u"*."_s + QString::fromLatin1(format));
    return u"Image Files (%1);;BMP Files (*.bmp);;Any File (*)"_s.arg(patterns.join(u' '));
}

} // namespace ImageImport
