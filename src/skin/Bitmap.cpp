#include "skin/Bitmap.h"

#include "skin/AtomicWrite.h"
#include "skin/BitmapError.h"
#include "skin/BmpHeader.h"
#include "skin/FileBytes.h"
#include "skin/LargeBuffers.h"
#include "skin/NativePath.h"
#include "skin/TrueColorRows.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

Bitmap::Bitmap(QImage pixels, int bitsPerPixel, QByteArray file)
    : m_image(std::move(pixels)), m_bitsPerPixel(bitsPerPixel), m_file(std::move(file))
{}

Bitmap::Bitmap(QImage pixels) : Bitmap(pixels, pixels.hasAlphaChannel() ? 32 : 24, QByteArray()) {}

namespace {

// The plain 24- and 32-bit files that skins are made of, decoded straight into 32-bit
// pixels: several times faster than Qt's reader, with the same result (the tests and the
// bitmap fuzzer compare the two).
QImage decodePlainTrueColor(const QByteArray &file, const BmpHeader &header)
{
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        throw BitmapError();
    AdviseHugePages(image.bits(), image.sizeInBytes());
    const int bytesPerPixel = header.bitsPerPixel / 8;
    const qsizetype stride = (qsizetype{header.width} * header.bitsPerPixel + 31) / 32 * 4;
    const auto *data = reinterpret_cast<const uchar *>(file.constData()) + header.dataOffset;
    for (int y = 0; y < header.height; ++y) {
        const uchar *in = data + stride * (header.topDown ? y : header.height - 1 - y);
        ConvertTrueColorRow(ActiveSimdLevel(), in, bytesPerPixel,
                            reinterpret_cast<QRgb *>(image.scanLine(y)), header.width);
    }
    return image;
}

// The same in the buffer that holds the file, for a buffer that no one else shares: the
// pixel rows move to its start and become 32-bit pixels from the last row on, each row's
// bytes taken aside first, so that no row overwrites one still to be read (a 32-bit row is
// never shorter than its file row); then a bottom-up file's rows swap places. The image
// owns the buffer.
QImage decodePlainTrueColorInPlace(QByteArray &&buffer, qsizetype dataStart,
                                   const BmpHeader &header)
{
    const int width = header.width;
    const int height = header.height;
    const int bytesPerPixel = header.bitsPerPixel / 8;
    const qsizetype stride = (qsizetype{width} * header.bitsPerPixel + 31) / 32 * 4;
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    if (buffer.size() < bytesPerLine * height)
        buffer.resize(bytesPerLine * height);
    auto *data = reinterpret_cast<uchar *>(buffer.data());
    std::memmove(data, data + dataStart, std::size_t(stride * height));
    std::vector<uchar> row(std::size_t(qsizetype{width} * bytesPerPixel));
    for (int y = height - 1; y >= 0; --y) {
        std::memcpy(row.data(), data + stride * y, row.size());
        ConvertTrueColorRow(ActiveSimdLevel(), row.data(), bytesPerPixel,
                            reinterpret_cast<QRgb *>(data + bytesPerLine * y), width);
    }
    if (!header.topDown) {
        // Row by row through a copy: a swap byte by byte took more than the conversion.
        std::vector<uchar> spare(static_cast<std::size_t>(bytesPerLine));
        for (int y = 0; y < height / 2; ++y) {
            uchar *top = data + bytesPerLine * y;
            uchar *bottom = data + bytesPerLine * (height - 1 - y);
            std::memcpy(spare.data(), top, spare.size());
            std::memcpy(top, bottom, spare.size());
            std::memcpy(bottom, spare.data(), spare.size());
        }
    }
    buffer.truncate(bytesPerLine * height);
    buffer.squeeze();
    auto *owner = new QByteArray(std::move(buffer));
    QImage image(
        reinterpret_cast<uchar *>(owner->data()), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, owner);
    if (image.isNull()) {
        delete owner;
        throw BitmapError();
    }
    return image;
}

// A palette longer than the depth can index is read by Qt with a warning for every colour
// it can't keep; Qt gets a copy that states only the colours it keeps, its pixels where
// they are.
QByteArray withUsablePalette(const QByteArray &file, const BmpHeader &header)
{
    if (header.bitsPerPixel > 8 || header.colors <= 1 << header.bitsPerPixel)
        return file;
    const int usable = 1 << header.bitsPerPixel;
    QByteArray copy = file;
    qToLittleEndian<quint32>(static_cast<quint32>(header.dataOffset), copy.data() + 10);
    qToLittleEndian<quint32>(static_cast<quint32>(usable), copy.data() + 46);
    return copy;
}

QImage decodeWithQt(const QByteArray &file, const BmpHeader &header)
{
    QBuffer buffer;
    buffer.setData(withUsablePalette(file, header));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // Qt states a top-down file's height as negative
    const QSize expected(header.width, header.height);
    const QSize stated = reader.size();
    if (stated.width() != expected.width() || std::abs(stated.height()) != expected.height())
        throw BitmapError();
    // Qt leaves the pixels that a short RLE stream doesn't reach as the memory had them;
    // reading into a cleared image of the reader's size and format makes them 0.
    QImage image(expected, reader.imageFormat());
    if (image.isNull())
        throw BitmapError();
    image.fill(0);
    if (!reader.read(&image) || image.size() != expected)
        throw BitmapError();
    return image;
}

} // namespace

using namespace Qt::StringLiterals;

Bitmap Bitmap::fromBmp(const QByteArray &file)
{
    const auto header = BmpHeader::inspect(file);
    if (!header)
        throw BitmapError();
    QImage image =
        header->plainTrueColor ? decodePlainTrueColor(file, *header) : decodeWithQt(file, *header);
    return Bitmap(std::move(image), header->bitsPerPixel, file);
}

namespace {

// What `decode` gives, its BitmapError's text beginning with `source`.
template <typename Decode> Bitmap namingSource(const QString &source, Decode decode)
{
    try {
        return decode();
    } catch (const BitmapError &e) {
        throw BitmapError((source + u": "_s).toStdString() + e.what());
    }
}

} // namespace

Bitmap Bitmap::fromBmp(const QByteArray &file, const QString &source)
{
    return namingSource(source, [&] { return fromBmp(file); });
}

Bitmap Bitmap::fromBmpInBuffer(QByteArray &&buffer, qsizetype start, qsizetype length,
                               const QString &source)
{
    return namingSource(source, [&] {
        const auto header = BmpHeader::inspect(QByteArrayView(buffer).sliced(start, length));
        if (!header)
            throw BitmapError();
        QImage image = header->plainTrueColor
                           ? decodePlainTrueColorInPlace(std::move(buffer),
                                                         start + header->dataOffset, *header)
                           : decodeWithQt(buffer.sliced(start, length), *header);
        return Bitmap(std::move(image), header->bitsPerPixel, QByteArray());
    });
}

Bitmap Bitmap::fromFile(const QString &path)
{
    QFile file;
    const QString name = NativePath::shown(path);
    OpenExistingFile(file, path);
    // A file is read as far as its headers go: a sparse file whose header describes a
    // small picture costs what the picture does.
    QByteArray bytes = ReadOpenFile(file, BmpHeader::HeadSize, name);
    const qint64 extent = BmpHeader::extent(bytes);
    if (extent > bytes.size())
        bytes += ReadOpenFile(file, extent - bytes.size(), name);
    return fromBmp(bytes, name);
}

QByteArray Bitmap::toBmp() const
{
    if (!m_file.isEmpty())
        return m_file;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "BMP");
    return bytes;
}

bool Bitmap::saveToFile(const QString &path, QString *error) const
{
    const QString why = WriteFileAtomically(path, toBmp());
    if (error)
        *error = why;
    return why.isEmpty();
}

void Bitmap::draw(QPainter &painter, QPoint at) const
{
    if (!m_transparent) {
        painter.drawImage(at, m_image);
        return;
    }
    QImage masked = m_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = m_transparentColor & RGB_MASK;
    for (int y = 0; y < masked.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if ((row[x] & RGB_MASK) == key)
                row[x] = 0;
        }
    }
    painter.drawImage(at, masked);
}
