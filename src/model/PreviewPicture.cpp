#include "model/PreviewPicture.h"

#include "model/BoardPainter.h"
#include "model/PngEncoder.h"
#include "model/Tarn_Skin.h"

#include "skin/AtomicWrite.h"

#include <QBuffer>
#include <QDataStream>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

// zlib's fastest level, 1, on Qt's scale of 0 to 100 for its levels 0 to 9: the default
// takes several times as long for a file of about the same size.
constexpr int PngCompression = 11;
// The largest picture that PngEncoder writes.
constexpr qsizetype MaxEncodedBytes = qsizetype{64} << 20;

} // namespace

QImage PreviewPicture::blendRow(Tarn_Skin &skin, int weight)
{
    skin.BuildBlendedTiles(weight);
    const int size = skin.tileSize();
    QImage row(Tarn_Skin::BlendedCount * (size + Gap) - Gap, size, QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    for (int k = 0; k < Tarn_Skin::BlendedCount; ++k)
        BoardPainter::drawTile(painter, QPoint(k * (size + Gap), 0), size, skin.blendedTile(k));
    return row;
}

QByteArray PreviewPicture::drawingKey(const Tarn_Skin &skin)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    for (const int kind : {0, 1}) {
        const Bitmap *image = skin.GetImage(kind);
        out << (image ? image->image().cacheKey() : 0);
    }
    out << skin.imageTileSize() << skin.tileCount();
    for (int tile = 0; tile < skin.builtTileCount(); ++tile)
        out << skin.tileTransparent(tile);
    for (const int onGoal : {0, 1}) {
        out << skin.cellTileIndex(onGoal) << skin.packTileIndex(onGoal);
        for (int d = Tarn_Skin::Up; d <= Tarn_Skin::NoDirection; ++d) {
            for (const int pushing : {0, 1})
                out << skin.manPoseTileIndex(onGoal, d, pushing)
                    << skin.manPoseKey(onGoal, d, pushing);
        }
    }
    for (int shape = 0; shape < 16; ++shape)
        out << skin.wallTileIndex(shape);
    out << skin.outsideTileIndex() << skin.wallTopTileIndex() << skin.wallTopX() << skin.wallTopY();
    return key;
}

namespace {

QList<QImage> shownParts(const QList<QImage> &parts)
{
    QList<QImage> shown;
    for (const QImage &part : parts) {
        if (!part.isNull())
            shown.append(part);
    }
    return shown;
}

} // namespace

QSize PreviewPicture::stackSize(const QList<QImage> &parts)
{
    const QList<QImage> shown = shownParts(parts);
    if (shown.isEmpty())
        return {};
    QSize size(0, -Gap);
    for (const QImage &part : shown)
        size = QSize(std::max(size.width(), part.width()), size.height() + part.height() + Gap);
    return size;
}

QImage PreviewPicture::stack(const QList<QImage> &parts)
{
    const QList<QImage> shown = shownParts(parts);
    if (shown.size() <= 1)
        return shown.value(0); // a board of many squares is not copied
    QImage picture(stackSize(shown), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int top = 0;
    for (const QImage &part : shown) {
        painter.drawImage(QPoint(0, top), part);
        top += part.height() + Gap;
    }
    return picture;
}

QImage PreviewPicture::caption(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(font);
    QImage line(metrics.horizontalAdvance(text) + 2, metrics.height(), QImage::Format_RGB32);
    line.fill(Qt::white);
    QPainter painter(&line);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(1, metrics.ascent()), text);
    return line;
}

QByteArray PreviewPicture::encode(const QImage &picture, const char *format, QString *error)
{
    const bool png = qstrcmp(format, "png") == 0;
    // Our encoder holds the whole image data at once, where Qt's writes it row by row.
    if (png && !picture.isNull() && !picture.hasAlphaChannel() &&
        picture.sizeInBytes() <= MaxEncodedBytes)
        return PngEncoder::encode(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (png)
        writer.setCompression(PngCompression);
    if (writer.write(picture))
        return bytes;
    *error = writer.errorString();
    return {};
}

QString PreviewPicture::save(const QImage &picture, const QString &path, const char *format)
{
    QString why;
    const QByteArray bytes = encode(picture, format, &why);
    return why.isEmpty() ? WriteFileAtomically(path, bytes) : why;
}
