// The bitmap type on any bytes: a bitmap or BitmapError. What it decodes itself (plain
// 24- and 32-bit files) must be what Qt's reader makes of the same file, and decoding the
// file in a buffer of its own, amid other bytes, must give the same refusal or the same
// pixels (compared for those files only: Qt's images of palettes that the pixels overrun
// don't even equal themselves).
#include "skin/Bitmap.h"
#include "skin/BitmapError.h"
#include "skin/BmpHeader.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<QImage> inBuffer(const QByteArray &file)
{
    try {
        QByteArray buffer = "#" + file + "#";
        return Bitmap::fromBmpInBuffer(std::move(buffer), 1, file.size(), QStringLiteral("b"))
            .image();
    } catch (const BitmapError &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QImage> fromBuffer = inBuffer(file);
    try {
        const Bitmap bitmap = Bitmap::fromBmp(file);
        const bool plain = BmpHeader::inspect(file)->plainTrueColor;
        if (bitmap.toBmp() != file || !fromBuffer || (plain && *fromBuffer != bitmap.image()))
            std::abort();
        QImage qt;
        if (plain && qt.loadFromData(file, "BMP") &&
            qt.convertToFormat(QImage::Format_ARGB32) !=
                bitmap.image().convertToFormat(QImage::Format_ARGB32))
            std::abort();
    } catch (const BitmapError &) {
        if (fromBuffer)
            std::abort();
    }
    return 0;
}
