#include "SkinWriter.h"

#include "Base64.h"
#include "Bitmap.h"
#include "SkinFormat.h"

namespace SkinWriter {

void WriteImageBlock(QByteArray &out, const Bitmap &bitmap, QByteArrayView marker)
{
    const QByteArray bmp = bitmap.toBmp();
    QByteArray text(EncodedBufferSize(bmp.size()), Qt::Uninitialized);
    EncodeBase64(reinterpret_cast<const std::uint8_t *>(bmp.constData()),
                 static_cast<std::int32_t>(bmp.size()), text.data());
    text.chop(1); // the NUL
    out += marker;
    out += "\r\n";
    out += text.replace('\n', "\r\n");
}

QByteArray ComposeSkin(const QList<QByteArray> &textLines, const Bitmap *strip,
                       const Bitmap *background)
{
    QByteArray out;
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
