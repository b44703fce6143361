#include "skin/ImageImport.h"

#include "skin/BitmapError.h"
#include "skin/BmpHeader.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <exception>

using namespace Qt::StringLiterals;

namespace ImageImport {

namespace {

bool isBmpName(const QString &path)
{
    return QFileInfo(path).suffix().compare("bmp"_L1, Qt::CaseInsensitive) == 0;
}

BitmapError unreadable(const QString &path, const QString &why)
{
    return BitmapError((NativePath::shown(path) + u": "_s + why).toStdString());
}

Image readBmp(const QString &path, LowDepth lowDepth)
{
    Bitmap bitmap = Bitmap::fromFile(path);
    if (bitmap.bitsPerPixel() >= 24 || lowDepth == LowDepth::Keep)
        return {std::move(bitmap), {}, false};
    return convert(bitmap.image(), "BMP");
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

} // namespace

// The file is read from as Qt's readers go, so that a picture too large is refused from
// its header, before a small file unpacks to it.
Image read(const QString &path, LowDepth lowDepth)
{
    QFile file;
    OpenExistingFile(file, path);
    if (file.peek(2) == "BM")
        return readBmp(path, lowDepth);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toUpper();
    if (format.isEmpty()) {
        // Judged as the BMP file its name says it is.
        if (isBmpName(path))
            return readBmp(path, lowDepth);
        throw unreadable(path, u"not an image in a format that can be read"_s);
    }
    const QSize size = reader.size();
    if (size.width() > BmpHeader::MaxSide || size.height() > BmpHeader::MaxSide ||
        qint64{size.width()} * size.height() * 4 > BmpHeader::MaxPixelBytes)
        throw unreadable(path, u"the image is larger than a skin can hold"_s);
    QImage image;
    if (!reader.read(&image))
        throw unreadable(path, reader.errorString());
    return convert(image, format);
}

int lowBmpDepth(const QString &path)
{
    try {
        const int bits = Bitmap::fromFile(path).bitsPerPixel();
        return bits < 24 ? bits : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

Image convert(const QImage &pixels, const QByteArray &format)
{
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    // Qt only sets the alpha to opaque here: the colour channels stay as they were.
    QImage rgb = argb.convertToFormat(QImage::Format_RGB32);
    // Read back from its own BMP file, so that the skin holds those very bytes.
    return {Bitmap::fromBmp(Bitmap(std::move(rgb)).toBmp()), format, hasTranslucentPixels(argb)};
}

QString dialogFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(u"*."_s + QString::fromLatin1(format));
    // The file dialog shows it: in the user's language where the editor has a translation.
    return QCoreApplication::translate("ImageImport",
                                       "Image Files (%1);;BMP Files (*.bmp);;Any File (*)")
        .arg(patterns.join(u' '));
}

} // namespace ImageImport
