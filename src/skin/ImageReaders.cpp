#include "ImageReaders.h"

#include "Base64.h"
#include "FileBytes.h"

#include <QFileInfo>

namespace {

// Offset of the first line of `text` at or after `from` that begins with `prefix`.
qsizetype findLineStart(QByteArrayView text, QByteArrayView prefix, qsizetype from)
{
    if (from < text.size() && text.sliced(from).startsWith(prefix))
        return from;
    const QByteArray needle = '\n' + prefix.toByteArray();
    const qsizetype at = text.indexOf(needle, from);
    return at < 0 ? -1 : at + 1;
}

} // namespace

std::optional<Bitmap> ReadImbeddedImage(const QByteArray &file, QByteArrayView marker)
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
    return Bitmap::fromBmp(bytes);
}

std::optional<Bitmap> ReadImbeddedImage(const QString &skinPath, QByteArrayView marker)
{
    return ReadImbeddedImage(ReadFileBytes(skinPath), marker);
}

std::optional<Bitmap> LoadImageFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return Bitmap::fromFile(path);
}
