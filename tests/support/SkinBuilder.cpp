#include "support/SkinBuilder.h"

#include <QBuffer>

QByteArray makeBmp(int width, int height, const std::function<QRgb(int x, int y)> &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, color(x, y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QRgb tileColor(int tile)
{
    return qRgb(40 * (tile % 6), 255 - 20 * (tile % 12), 30 + 17 * (tile % 13));
}

QRgb cornerColor(int tile)
{
    return qRgb(255 - tile, tile, 128);
}

QByteArray makeStripBmp(int tiles, int side)
{
    return makeBmp(tiles * side, side, [side](int x, int y) {
        const int tile = x / side;
        return x % side == 0 && y == side - 1 ? cornerColor(tile) : tileColor(tile);
    });
}

QByteArray blockLines(const QByteArray &bmp)
{
    const QByteArray text = bmp.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < text.size(); at += 64)
        lines += text.mid(at, 64) + "\r\n";
    if (bmp.size() % 48 == 0)
        lines += "\r\n";
    return lines;
}

QByteArray makeSkin(const QList<QByteArray> &text, const QByteArray &imageBmp,
                    const QByteArray &backgroundBmp)
{
    QByteArray skin;
    for (const QByteArray &line : text)
        skin += line + "\r\n";
    if (!imageBmp.isEmpty())
        skin += "[IMAGE]\r\n" + blockLines(imageBmp);
    if (!backgroundBmp.isEmpty())
        skin += "[BACKGROUND]\r\n" + blockLines(backgroundBmp);
    if (!imageBmp.isEmpty() || !backgroundBmp.isEmpty())
        skin += "[END]\r\n";
    return skin;
}

QList<QByteArray> validSkinText()
{
    return {"[SKIN]", "Floor=0", "Goal=1",        "Pack=2",          "Pack_Goal=3",
            "Man=1",  "Wall=0",  "[DESCRIPTION]", "Title=Test skin", "Copyright=Nobody"};
}
