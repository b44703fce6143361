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

} // namespace

std::optional<BmpHeader> BmpHeader::inspect(QByteArrayView file)
{
    const qint64 size = file.size();
    if (size < FileHeaderSize + CoreHeaderSize || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::uint32_t dataOffset = u32(file, 10);
    const std::uint32_t infoSize = u32(file, 14);
    if (infoSize < CoreHeaderSize || FileHeaderSize + qint64{infoSize} > size ||
        (infoSize > CoreHeaderSize && infoSize < InfoHeaderSize) || dataOffset >= size)
        return std::nullopt;

    const bool core = infoSize == CoreHeaderSize;
    // Signed in the info header, unsigned in the core header.
    const qint64 width =
        core ? qint64{u16(file, 18)} : qint64{static_cast<std::int32_t>(u32(file, 18))};
    const qint64 statedHeight =
        core ? qint64{u16(file, 20)} : qint64{static_cast<std::int32_t>(u32(file, 22))};
    const qint64 height = std::llabs(statedHeight);
    const std::uint32_t bits = u16(file, core ? 24 : 28);
    const std::uint32_t compression = core ? Rgb : u32(file, 30);
    const std::uint32_t colorsUsed = core ? 0 : u32(file, 46);
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        width * height * 4 > MaxPixelBytes || !isKnownDepth(bits))
        return std::nullopt;

    // The headers, the colour masks of a basic info header and the palette come first; a
    // data offset that points into them is bogus, and the pixels follow them, as Qt's
    // reader has it.
    qint64 headersEnd = FileHeaderSize + infoSize;
    if (compression == BitFields && infoSize == InfoHeaderSize)
        headersEnd += 12;
    if (bits <= 8) {
        const qint64 colors = colorsUsed ? colorsUsed : qint64{1} << bits;
        headersEnd += colors * (core ? 3 : 4);
        if (colors > 256 || headersEnd > size)
            return std::nullopt;
    }
    const qint64 pixels = std::max<qint64>(dataOffset, headersEnd);
    if (compression == Rgb || compression == BitFields) {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        if (pixels + stride * height > size)
            return std::nullopt;
    } else if (!((compression == Rle8 && bits == 8) || (compression == Rle4 && bits == 4))) {
        return std::nullopt;
    }
    return BmpHeader{static_cast<int>(width),
                     static_cast<int>(height),
                     static_cast<int>(bits),
                     statedHeight < 0,
                     compression == Rgb && infoSize <= InfoHeaderSize && bits >= 24,
                     pixels};
}
