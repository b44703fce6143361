#include "skin/ImageReaders.h"

#include "skin/Base64.h"
#include "skin/FileBytes.h"
#include "skin/SkinFormat.h"

#include <algorithm>

namespace {

// The range of the block whose marker line starts at `markerLine`, up to the line that
// `findEnd` finds from the block's first line; nothing when either line is missing.
std::optional<BlockRange> blockRange(QByteArrayView text, qsizetype markerLine, auto findEnd)
{
    if (markerLine < 0)
        return std::nullopt;
    const qsizetype markerEnd = text.indexOf('\n', markerLine);
    if (markerEnd < 0)
        return std::nullopt;
    const qsizetype dataStart = markerEnd + 1;
    const qsizetype dataEnd = findEnd(dataStart);
    if (dataEnd < 0)
        return std::nullopt;
    return BlockRange{dataStart, dataEnd - dataStart};
}

// The line ends inside the block are blanks to the decoder, so the block decodes as it
// stands, without gathering its lines first.
std::optional<QByteArray> decodeBlock(QByteArrayView text, std::optional<BlockRange> range)
{
    if (!range)
        return std::nullopt;
    QByteArray bytes(DecodedBufferSize(range->length), Qt::Uninitialized);
    std::int32_t count = 0;
    DecodeBase64(text.data() + range->start, static_cast<std::size_t>(range->length),
                 reinterpret_cast<std::uint8_t *>(bytes.data()), count);
    bytes.truncate(count);
    return bytes;
}

} // namespace

std::optional<BlockRange> FindImbeddedBlock(const IniText &ini, QByteArrayView marker)
{
    const QByteArrayView text(ini.text());
    const std::vector<qsizetype> &headers = ini.headerLineStarts();
    // Only a header without blanks before its "[" begins with it.
    auto firstAtOrAfter = [&](qsizetype from, QByteArrayView prefix) -> qsizetype {
        const auto it =
            std::find_if(std::lower_bound(headers.begin(), headers.end(), from), headers.end(),
                         [&](qsizetype start) { return text.sliced(start).startsWith(prefix); });
        return it == headers.end() ? -1 : *it;
    };
    return blockRange(text, firstAtOrAfter(0, marker),
                      [&](qsizetype dataStart) { return firstAtOrAfter(dataStart, "["); });
}

std::optional<QByteArray> ReadImbeddedBytes(const IniText &ini, QByteArrayView marker)
{
    return decodeBlock(ini.text(), FindImbeddedBlock(ini, marker));
}

Bitmap ReadImbeddedImageInPlace(QByteArray &&file, BlockRange range, QByteArrayView marker)
{
    char *text = file.data() + range.start;
    std::int32_t count = 0;
    DecodeBase64(text, static_cast<std::size_t>(range.length),
                 reinterpret_cast<std::uint8_t *>(text), count);
    return Bitmap::fromBmpInBuffer(std::move(file), range.start, count,
                                   SkinFormat::blockName(marker));
}

std::optional<Bitmap> LoadImageFile(const QString &path)
{
    if (!PathExists(path) || IsFolder(path))
        return std::nullopt;
    return Bitmap::fromFile(path);
}
