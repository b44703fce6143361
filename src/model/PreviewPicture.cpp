#include "model/PreviewPicture.h"

#include "model/BoardPainter.h"
#include "model/Tarn_Skin.h"

#include "skin/AtomicWrite.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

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

QImage PreviewPicture::stack(const QList<QImage> &parts)
{
    int width = 0;
    int height = -Gap;
    for (const QImage &part : parts) {
        if (part.isNull())
            continue;
        width = std::max(width, part.width());
        height += part.height() + Gap;
    }
    if (width == 0)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int top = 0;
    for (const QImage &part : parts) {
        if (part.isNull())
            continue;
        painter.drawImage(QPoint(0, top), part);
        top += part.height() + Gap;
    }
    return picture;
}

QString PreviewPicture::savePng(const QImage &picture, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return writer.errorString();
    return WriteFileAtomically(path, bytes);
}
