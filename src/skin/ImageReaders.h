#pragma once

#include "skin/Bitmap.h"
#include "skin/IniText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The two ways a skin holds an image: a base64 block behind its text, or a BMP file that
// the text names.

// The bytes of the block that `marker` ("[IMAGE]" or "[BACKGROUND]") opens in the skin
// file that `ini` indexes, decoded from base64 but not yet as a bitmap. The first line that
// begins with the marker, compared case-sensitively over its length, opens the block; the
// next line that begins with "[" ends it. Only the file's section headers can be such lines,
// so the file is not searched again. Nothing when no line opens the block or no line ends
// it, also when its data would be complete.
std::optional<QByteArray> ReadImbeddedBytes(const IniText &ini, QByteArrayView marker);

// Where the base64 text of a block lies in its file: from the line after the marker line
// up to the line that ends the block.
struct BlockRange
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The range of the block that `marker` opens in the file that `ini` indexes; nothing as
// above.
std::optional<BlockRange> FindImbeddedBlock(const IniText &ini, QByteArrayView marker);

// The bitmap of the block at `range` of `file`, decoded over the file's own buffer, which
// it takes over for the pixels: the load's peak memory is about the file's size. The bitmap
// keeps no BMP file (toBmp() encodes its pixels anew). Throws BitmapError, naming the block
// ("embedded image: ..."), when the block's bytes are no valid BMP file, an empty block
// included.
Bitmap ReadImbeddedImageInPlace(QByteArray &&file, BlockRange range, QByteArrayView marker);

// The bitmap of the BMP file at `path`; nothing when no file is there (a folder is none).
// Throws BitmapError or FileReadError as Bitmap::fromFile, also for a FIFO or a device.
std::optional<Bitmap> LoadImageFile(const QString &path);
