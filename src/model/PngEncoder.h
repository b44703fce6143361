#pragma once

#include <QByteArray>

class QImage;

// PNG files of opaque pictures, written in a fraction of the time that Qt's writer takes
// at its fastest level: libpng tries five filters on every row, where this one filters
// each row against the row above ("up", which suits tiles that repeat) and compresses the
// whole at zlib's fastest level, for a file about as small. The file holds 8-bit RGB: the
// picture's pixels, any alpha left out.
class PngEncoder
{
public:
    static QByteArray encode(const QImage &picture);
};
