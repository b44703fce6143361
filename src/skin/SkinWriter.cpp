#include "skin/SkinWriter.h"

#include "skin/Base64.h"
#include "skin/Bitmap.h"
#include "skin/SkinFormat.h"

#include <cstring>

namespace SkinWriter {

void WriteImageBlock(QByteArray &out, const Bitmap &bitmap, QByteArrayView marker)
{
    const QByteArray bmp = bitmap.toBmp();
    out += marker;
    out += "\r\n";
    // The text is encoded into `out` itself, as far right as its line ends will need
    // room, and then moved left line by line, each LF becoming CR LF: no second buffer.
    const qsizetype start = out.size();
    const qsizetype textSize = EncodedBufferSize(bmp.size()) - 1; // without the NUL
    const qsizetype lineEnds = bmp.size() / 3 / 16 + 1;
    out.resize(start + textSize + lineEnds + 1);
    char *written = out.data() + start;
    char *text = written + lineEnds;
    EncodeBase64(reinterpret_cast<const std::uint8_t *>(bmp.constData()),
                 static_cast<std::int32_t>(bmp.size()), text);
    const char *read = text;
    const char *end = read + textSize;
    while (read < end) {
        const auto *feed =
            static_cast<const char *>(std::memchr(read, '\n', std::size_t(end - read)));
        const auto length = static_cast<std::size_t>(feed - read);
        std::memmove(written, read, length);
        written += length;
        *written++ = '\r';
        *written++ = '\n';
        read = feed + 1;
    }
    out.truncate(written - out.constData());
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
            size += EncodedBufferSize(image->toBmp().size()) * 66 / 64 + 32;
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
