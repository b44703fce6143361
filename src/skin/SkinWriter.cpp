#include "skin/SkinWriter.h"

#include "skin/Base64.h"
#include "skin/Bitmap.h"
#include "skin/SkinFormat.h"

namespace SkinWriter {

void WriteImageBlock(QByteArray &out, const Bitmap &bitmap, QByteArrayView marker)
{
    const QByteArray bmp = bitmap.toBmp();
    out += marker;
    out += "\r\n";
    // Encoded into `out` itself, with the file's CR LF line ends: no second buffer.
    const qsizetype start = out.size();
    out.resize(start + EncodedCrLfBufferSize(bmp.size()));
    EncodeBase64CrLf(reinterpret_cast<const std::uint8_t *>(bmp.constData()),
                     static_cast<std::int32_t>(bmp.size()), out.data() + start);
    out.chop(1); // the NUL
}

QByteArray ComposeSkin(const QList<QByteArray> &textLines, const Bitmap *strip,
                       const Bitmap *background)
{
    // Sized once: a skin with its blocks is megabytes.
    qsizetype size = 16;
    for (const QByteArray &line : textLines)
        size += line.size() + 2;
    for (const Bitmap *image : {strip, background}) {
        if (image)
            size += EncodedCrLfBufferSize(image->toBmp().size()) + 32;
    }
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &line : textLines) {
        out += line;
        out += "\r\n";
    }
    if (strip)
        WriteImageBlock(out, *strip, SkinFormat::ImageMarker);
    if (background)
        WriteImageBlock(out, *background, SkinFormat::BackgroundMarker);
    if (strip || background)
        out += QByteArray(SkinFormat::EndMarker) + "\r\n";
    return out;
}

} // namespace SkinWriter
