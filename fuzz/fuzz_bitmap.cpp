// The bitmap type on any bytes: a bitmap or BitmapError. What it decodes itself (plain
// 24- and 32-bit files) must be what Qt's reader makes of the same file.
#include "skin/Bitmap.h"
#include "skin/BitmapError.h"
#include "skin/BmpHeader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const Bitmap bitmap = Bitmap::fromBmp(file);
        if (bitmap.toBmp() != file)
            std::abort();
        QImage qt;
        if (BmpHeader::inspect(file)->plainTrueColor && qt.loadFromData(file, "BMP") &&
            qt.convertToFormat(QImage::Format_ARGB32) !=
                bitmap.image().convertToFormat(QImage::Format_ARGB32))
            std::abort();
    } catch (const BitmapError &) {
    }
    return 0;
}
