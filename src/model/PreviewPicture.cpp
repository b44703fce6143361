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

QSize PreviewPicture::stackSize(const QList<QImage> &parts)
{
    QSize size(0, -Gap);
    for (const QImage &part : parts) {
        if (!part.isNull())
            size = QSize(std::max(size.width(), part.width()), size.height() + part.height() + Gap);
    }
    return size.width() == 0 ? QSize() : size;
}

QImage PreviewPicture::stack(const QList<QImage> &parts)
{
    const QSize size = stackSize(parts);
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_RGB32);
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

QByteArray PreviewPicture::encode(const QImage &picture, const char *format, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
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
