#pragma once

#include <QByteArray>
#include <QList>

class Bitmap;

// Writes skin files in the layout the game reads: the text lines, then a block for each
// embedded image, the strip before the background, then "[END]" after the last block.
// Every line ends with CR LF.
namespace SkinWriter {

// Appends the block of `bitmap`: the marker line, then the base64 text of its BMP file in
// lines of 64 characters (an empty last line when the file's length is a multiple of 48).
void WriteImageBlock(QByteArray &out, const Bitmap &bitmap, QByteArrayView marker);

// The whole skin file; a null image is not embedded.
QByteArray ComposeSkin(const QList<QByteArray> &textLines, const Bitmap *strip,
                       const Bitmap *background);

} // namespace SkinWriter
