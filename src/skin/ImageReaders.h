#pragma once

#include "skin/Bitmap.h"
#include "skin/SkinLayout.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The two ways a skin holds an image: a base64 block behind its text, or a BMP file that
// the text names.

// The bytes of `block` of `file` (as SkinLayout finds it), decoded from base64 but not yet
// as a bitmap; nothing when there is no block.
std::optional<QByteArray> ReadImbeddedBytes(QByteArrayView file, std::optional<BlockRange> block);

// The bitmap of the block at `range` of `file`, decoded over the file's own buffer, which
// it takes over for the pixels: the load's peak memory is about the file's size. The bitmap
// keeps no BMP file (toBmp() encodes its pixels anew). Throws BitmapError, naming the block
// ("embedded image: ..."), when the block's bytes are no valid BMP file, an empty block
// included.
Bitmap ReadImbeddedImageInPlace(QByteArray &&file, BlockRange range, QByteArrayView marker);

// The bitmap of the BMP file at `path`; nothing when no file is there (a folder is none).
// Throws BitmapError or FileReadError as Bitmap::fromFile, also for a FIFO or a device.
std::optional<Bitmap> LoadImageFile(const QString &path);
