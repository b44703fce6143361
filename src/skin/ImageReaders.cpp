#include "skin/ImageReaders.h"

#include "skin/Base64.h"
#include "skin/FileBytes.h"
#include "skin/LargeBuffers.h"
#include "skin/SkinFormat.h"

// The line ends inside the block are blanks to the decoder, so the block decodes as it
// stands, without gathering its lines first.
std::optional<QByteArray> ReadImbeddedBytes(QByteArrayView file, std::optional<BlockRange> block)
{
    if (!block)
        return std::nullopt;
    QByteArray bytes(DecodedBufferSize(block->length), Qt::Uninitialized);
    AdviseHugePages(bytes.data(), bytes.size());
    std::int32_t count = 0;
    DecodeBase64(file.data() + block->start, static_cast<std::size_t>(block->length),
                 reinterpret_cast<std::uint8_t *>(bytes.data()), count);
    bytes.truncate(count);
    return bytes;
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
