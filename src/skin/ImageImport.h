#pragma once

#include "skin/Bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Any image that Qt's readers know, as a bitmap the game can read: a BMP of 24 bits or
// more as it is, anything else as a 24-bit BMP with the same pixels.
namespace ImageImport {

struct Image
{
    ::Bitmap bitmap;
    QByteArray convertedFrom;  // the source's format ("PNG", "BMP"); empty when taken as it is
    bool alphaDropped = false; // the source has pixels that aren't opaque
};

enum class LowDepth
{
    Keep,   // a BMP below 24 bits stays as it is; the skin model reports its depth
    Convert // it becomes a 24-bit BMP too
};

// The image file at `path`, its format told by its content. A file that begins as a BMP,
// or is named .bmp and is no other format, is read as a BMP and throws as
// Bitmap::fromFile; any other throws BitmapError, naming the file, when Qt can't read it
// or its sides are above BmpHeader::MaxSide, and FileReadError as OpenExistingFile.
Image read(const QString &path, LowDepth lowDepth);

// The bits per pixel of the BMP file at `path` when they are below 24; 0 for anything
// else, also for a file that can't be read.
int lowBmpDepth(const QString &path);

// `pixels` as a 24-bit BMP: each pixel's colour channels, its alpha left out, since the
// game draws transparency from each tile's bottom-left pixel instead.
Image convert(const QImage &pixels, const QByteArray &format);

// The file dialog's filters: every format that the readers know, BMP alone, any file.
QString dialogFilter();

} // namespace ImageImport
