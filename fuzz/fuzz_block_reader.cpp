// The block reader on any file body, for both markers: the block that the file's INI index
// finds, and the one that a scan of the file finds, is the one that a plain walk over its
// lines finds, and decoding it in the file's own buffer gives the same refusal (BitmapError)
// or the same pixels as a copy of its bytes.
#include "skin/BitmapError.h"
#include "skin/ImageReaders.h"
#include "skin/IniText.h"
#include "skin/LineSplitter.h"

#include <cstdlib>

namespace {

// The offset of the first line at or after `from` that begins with `prefix`; -1 when none.
qsizetype lineStartingWith(QByteArrayView file, QByteArrayView prefix, qsizetype from)
{
    LineSplitter splitter(file.sliced(from));
    while (!splitter.atEnd()) {
        const qsizetype start = splitter.position();
        if (splitter.next().startsWith(prefix))
            return from + start;
    }
    return -1;
}

// The range of the block as its contract words it, found without the index.
std::optional<BlockRange> walkedBlock(QByteArrayView file, QByteArrayView marker)
{
    const qsizetype markerLine = lineStartingWith(file, marker, 0);
    const qsizetype markerEnd = markerLine < 0 ? -1 : file.indexOf('\n', markerLine);
    if (markerEnd < 0)
        return std::nullopt;
    const qsizetype end = lineStartingWith(file, "[", markerEnd + 1);
    if (end < 0)
        return std::nullopt;
    return BlockRange{markerEnd + 1, end - markerEnd - 1};
}

std::optional<QImage> decoded(auto decode)
{
    try {
        return decode().image();
    } catch (const BitmapError &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SkinLayout indexed(IniText::fromBytes(file));
    const SkinLayout scanned(file);
    for (const char *marker : {"[IMAGE]", "[BACKGROUND]"}) {
        const auto range = indexed.block(marker);
        const auto bytes = ReadImbeddedBytes(file, range);
        if (range != walkedBlock(file, marker) || range != scanned.block(marker) ||
            range.has_value() != bytes.has_value())
            std::abort();
        if (!range)
            continue;
        const auto copied = decoded([&] { return Bitmap::fromBmp(*bytes); });
        const auto inPlace =
            decoded([&] { return ReadImbeddedImageInPlace(QByteArray(file), *range, marker); });
        // Qt's images of palettes that the pixels overrun don't even equal themselves.
        if (copied.has_value() != inPlace.has_value() ||
            (copied && copied->depth() == 32 && *copied != *inPlace))
            std::abort();
    }
    return 0;
}
