// The block reader on any file body, for both markers: a bitmap, none, or BitmapError; and
// the blocks found through the file's INI index are the very blocks that the search finds.
#include "skin/BitmapError.h"
#include "skin/ImageReaders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const IniText ini = IniText::fromBytes(file);
    for (const char *marker : {"[IMAGE]", "[BACKGROUND]"}) {
        if (ReadImbeddedBytes(file, marker) != ReadImbeddedBytes(ini, marker))
            std::abort();
        try {
            ReadImbeddedImage(file, marker);
        } catch (const BitmapError &) {
        }
    }
    return 0;
}
