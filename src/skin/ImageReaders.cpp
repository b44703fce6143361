#include "skin/ImageReaders.h"

#include "skin/Base64.h"
#include "skin/FileBytes.h"
#include "skin/SkinFormat.h"

#include <QFileInfo>

#include <cstring>

namespace {

// Offset of the first line of `text` at or after `from` that begins with `prefix`. Lines
// are found by their first character with memchr, which keeps the search over a block's
// thousands of lines fast.
qsizetype findLineStart(QByteArrayView text, QByteArrayView prefix, qsizetype from)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    for (const char *p = begin + from; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, prefix[0], std::size_t(end - p)));
        if (!p)
            break;
        const bool lineStart = p == begin + from || p[-1] == '\n';
        if (lineStart && text.sliced(p - begin).startsWith(prefix))
            return p - begin;
    }
    return -1;
}

} // namespace

std::optional<QByteArray> ReadImbeddedBytes(const QByteArray &file, QByteArrayView marker)
{
    const QByteArrayView text(file);
    const qsizetype markerLine = findLineStart(text, marker, 0);
    if (markerLine < 0)
        return std::nullopt;
    const qsizetype markerEnd = text.indexOf('\n', markerLine);
    if (markerEnd < 0)
        return std::nullopt;
    const qsizetype dataStart = markerEnd + 1;
    const qsizetype dataEnd = findLineStart(text, "[", dataStart);
    if (dataEnd < 0)
        return std::nullopt;
    // The line ends inside the block are blanks to the decoder, so the block decodes in
    // place, without gathering its lines first.
    const qsizetype length = dataEnd - dataStart;
    QByteArray bytes(DecodedBufferSize(length), Qt::Uninitialized);
    std::int32_t count = 0;
    DecodeBase64(text.data() + dataStart, static_cast<std::size_t>(length),
                 reinterpret_cast<std::uint8_t *>(bytes.data()), count);
    bytes.truncate(count);
    return bytes;
}

std::optional<Bitmap> ReadImbeddedImage(const QByteArray &file, QByteArrayView marker)
{
    const auto bytes = ReadImbeddedBytes(file, marker);
    if (!bytes)
        return std::nullopt;
    return Bitmap::fromBmp(*bytes, SkinFormat::blockName(marker));
}

std::optional<Bitmap> ReadImbeddedImage(const QString &skinPath, QByteArrayView marker)
{
    return ReadImbeddedImage(ReadFileBytes(skinPath), marker);
}

std::optional<Bitmap> LoadImageFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return Bitmap::fromFile(path);
}
