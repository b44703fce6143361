#pragma once

#include "skin/SimdLevel.h"

#include <QRgb>

// The pixel rows of a plain true-colour BMP file as QImage::Format_RGB32 pixels: blue,
// green, red (and at 32 bits an unused byte) become 0xFFrrggbb, as qRgb makes them.

// Converts one row of `width` pixels of `bytesPerPixel` (3 or 4) bytes, with the kernels of
// `level` or of the active level when that is lower. Reads no byte past the row's pixels.
void ConvertTrueColorRow(SimdLevel level, const uchar *in, int bytesPerPixel, QRgb *out, int width);

// The vector kernels for 24-bit rows: they convert the first pixels of the row, reading at
// most width * 3 bytes, and return how many; the scalar loop does the rest.
int ConvertBgr24Ssse3(const uchar *in, QRgb *out, int width);
int ConvertBgr24Avx2(const uchar *in, QRgb *out, int width);
