#include "viewers/StripTiles.h"

#include "skin/Bitmap.h"

#include <QPainter>

StripTiles::StripTiles(const QImage &strip, int tileCount)
{
    const int side = strip.height();
    if (side < 1)
        return;
    tileCount = std::min(tileCount, strip.width() / side);
    for (int i = 0; i < tileCount; ++i) {
        QImage opaque = strip.copy(i * side, 0, side, side);
        // The model's own drawing rule, so the viewer shows what the game gets.
        Bitmap tile(opaque);
        tile.setTransparent(true);
        tile.setTransparentColor(opaque.pixel(0, side - 1));
        QImage keyed(side, side, QImage::Format_ARGB32_Premultiplied);
        keyed.fill(Qt::transparent);
        QPainter painter(&keyed);
        tile.draw(painter, QPoint(0, 0));
        painter.end();
        m_tiles.push_back({std::move(opaque), std::move(keyed), tile.transparentColor()});
    }
}
