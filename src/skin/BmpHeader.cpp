#include "skin/BmpHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;

enum Compression : std::uint32_t
{
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3
};

std::uint32_t u16(QByteArrayView b, qsizetype at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::uint32_t u32(QByteArrayView b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

bool isKnownDepth(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// What the fixed fields of the headers state, before anything is checked against the
// length of the file.
struct Layout
{
    qint64 width;
    qint64 height;
    qint64 statedHeight;
    std::uint32_t bits;
    std::uint32_t compression;
    std::uint32_t infoSize;
    qint64 colors;
    qint64 headersEnd; // headers, colour masks and palette
    qint64 pixels;     // where the pixels start
    qint64 pixelsEnd;  // 0 for compressed pixels
    qint64 extent;     // the most the file needs
};

std::optional<Layout> layout(QByteArrayView file)
{
    const qint64 size = file.size();
    if (size < FileHeaderSize + CoreHeaderSize || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::uint32_t dataOffset = u32(file, 10);
    const std::uint32_t infoSize = u32(file, 14);
    const bool core = infoSize == CoreHeaderSize;
    if (infoSize < CoreHeaderSize || (!core && infoSize < InfoHeaderSize) ||
        (!core && size < FileHeaderSize + InfoHeaderSize))
        return std::nullopt;

    Layout l{};
    l.infoSize = infoSize;
    // Signed in the info header, unsigned in the core header.
    l.width = core ? qint64{u16(file, 18)} : qint64{static_cast<std::int32_t>(u32(file, 18))};
    l.statedHeight =
        core ? qint64{u16(file, 20)} : qint64{static_cast<std::int32_t>(u32(file, 22))};
    l.height = std::llabs(l.statedHeight);
    l.bits = u16(file, core ? 24 : 28);
    l.compression = core ? Rgb : u32(file, 30);
    const std::uint32_t colorsUsed = core ? 0 : u32(file, 46);
    if (l.width <= 0 || l.height <= 0 || l.width > BmpHeader::MaxSide ||
        l.height > BmpHeader::MaxSide || l.width * l.height * 4 > BmpHeader::MaxPixelBytes ||
        !isKnownDepth(l.bits))
        return std::nullopt;

    // The headers, the colour masks of a basic info header and the palette come first; a
    // data offset that points into them is bogus, and the pixels follow them, as Qt's
    // reader has it.
    l.headersEnd = FileHeaderSize + infoSize;
    if (l.compression == BitFields && infoSize == InfoHeaderSize)
        l.headersEnd += 12;
    if (l.bits <= 8) {
        l.colors = colorsUsed ? colorsUsed : qint64{1} << l.bits;
        if (l.colors > 256)
            return std::nullopt;
        l.headersEnd += l.colors * (core ? 3 : 4);
    }
    l.pixels = std::max<qint64>(dataOffset, l.headersEnd);
    if (l.compression == Rgb || l.compression == BitFields) {
        const qint64 stride = (l.width * l.bits + 31) / 32 * 4;
        l.pixelsEnd = l.pixels + stride * l.height;
        l.extent = l.pixelsEnd;
    } else if ((l.compression == Rle8 && l.bits == 8) || (l.compression == Rle4 && l.bits == 4)) {
        // Each run of two bytes, each absolute run and each four-byte skip gives a pixel at
        // least; each row ends in two bytes, the bitmap in two more.
        l.extent = l.pixels + 4 * l.width * l.height + 2 * l.height + 2;
    } else {
        return std::nullopt;
    }
    return l;
}

} // namespace

std::optional<BmpHeader> BmpHeader::inspect(QByteArrayView file)
{
    const auto l = layout(file);
    const qint64 size = file.size();
    if (!l || FileHeaderSize + qint64{l->infoSize} > size || u32(file, 10) >= size ||
        l->headersEnd > size || l->pixelsEnd > size)
        return std::nullopt;
    return BmpHeader{static_cast<int>(l->width),
                     static_cast<int>(l->height),
                     static_cast<int>(l->bits),
                     l->statedHeight < 0,
                     l->compression == Rgb && l->infoSize <= InfoHeaderSize && l->bits >= 24,
                     l->pixels,
                     static_cast<int>(l->colors)};
}

qint64 BmpHeader::extent(QByteArrayView head)
{
    const auto l = layout(head.first(std::min(head.size(), HeadSize)));
    return l ? l->extent : 0;
}
