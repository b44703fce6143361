#include "model/PngEncoder.h"

#include <QImage>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

// zlib's fastest level.
constexpr int Compression = 1;

constexpr std::array<quint32, 256> CrcTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

quint32 crc32(QByteArrayView bytes)
{
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = CrcTable[(c ^ static_cast<uchar>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendNumber(QByteArray &out, quint32 number)
{
    char bytes[4];
    qToBigEndian(number, bytes);
    out.append(bytes, 4);
}

// A chunk: its length, its type and data, and their CRC.
void appendChunk(QByteArray &out, const char (&type)[5], QByteArrayView data)
{
    appendNumber(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendNumber(out, crc32(QByteArrayView(out).sliced(start)));
}

// The rows as the image data has them before compression: each its filter type, then
// each byte of its RGB less the byte above it.
QByteArray filteredRows(const QImage &picture)
{
    constexpr char Up = 2;
    const int width = picture.width();
    const qsizetype rowBytes = qsizetype{width} * 3;
    QByteArray rows((rowBytes + 1) * picture.height(), Qt::Uninitialized);
    const std::vector<QRgb> black(std::size_t(width), 0);
    for (int y = 0; y < picture.height(); ++y) {
        char *out = rows.data() + (rowBytes + 1) * y;
        *out++ = Up;
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *above =
            y > 0 ? reinterpret_cast<const QRgb *>(picture.constScanLine(y - 1)) : black.data();
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<char>(qRed(row[x]) - qRed(above[x]));
            out[1] = static_cast<char>(qGreen(row[x]) - qGreen(above[x]));
            out[2] = static_cast<char>(qBlue(row[x]) - qBlue(above[x]));
        }
    }
    return rows;
}

} // namespace

QByteArray PngEncoder::encode(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray header(13, 0);
    qToBigEndian(quint32(rgb.width()), header.data());
    qToBigEndian(quint32(rgb.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB; compression, filtering and interlace methods 0
    // qCompress puts the data's length before the zlib stream that PNG wants.
    const QByteArray compressed = qCompress(filteredRows(rgb), Compression);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(compressed.size() + 64);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", QByteArrayView(compressed).sliced(4));
    appendChunk(png, "IEND", {});
    return png;
}
