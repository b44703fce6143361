// The block reader on any file body, for both markers: a bitmap, none, or BitmapError.
#include "skin/BitmapError.h"
#include "skin/ImageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const char *marker : {"[IMAGE]", "[BACKGROUND]"}) {
        try {
            ReadImbeddedImage(file, marker);
        } catch (const BitmapError &) {
        }
    }
    return 0;
}
