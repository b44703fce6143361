#include "viewers/StripLayout.h"

#include <algorithm>

namespace {

constexpr int LabelLeft = 2;
constexpr int LabelGap = 2;   // between the label and the first checkbox
constexpr int MinColumn = 24; // a checkbox and a two-digit index
constexpr int IndexRow = 20;
constexpr int SwatchRow = 16;
constexpr int SwatchSide = 10;

} // namespace

// A column begins with the line that ends the one before it; the tile is centred in the
// rest, so that no line covers a pixel of a tile.
QRect StripLayout::tileRect(int tile) const
{
    const int left = tile * columnWidth + 1 + (columnWidth - 1 - tileSize) / 2;
    return QRect(left, IndexRow, tileSize, tileSize);
}

QRect StripLayout::swatchRect(int tile) const
{
    const int left = tile * columnWidth + 1 + (columnWidth - 1 - SwatchSide) / 2;
    return QRect(left, IndexRow + std::max(tileSize, MinColumn) + 3, SwatchSide, SwatchSide);
}

int StripLayout::tileAt(QPoint point) const
{
    if (point.x() < 0 || point.x() >= stripWidth || point.y() < 0 || point.y() >= paintBox.height())
        return -1;
    return point.x() / columnWidth;
}

QPoint StripLayout::samePlace(const StripLayout &from, const StripLayout &to, QPoint point)
{
    const qint64 along = point.x() - from.paintBox.left();
    const int x = along <= 0 ? point.x()
                             : to.paintBox.left() + int(along * to.columnWidth / from.columnWidth);
    return {x, int(qint64(point.y()) * to.client.height() / from.client.height())};
}

int StripLayout::dropAt(QPoint point) const
{
    return std::clamp(point.x() < 0 ? 0 : point.x() / columnWidth, 0, tileCount - 1);
}

QRect StripLayout::paintBoxIn(int clientWidth) const
{
    return QRect(
        paintBox.topLeft(),
        QSize(std::max(paintBox.width(), clientWidth - paintBox.left()), paintBox.height()));
}

StripLayout StripLayout::forTiles(int tileCount, int tileSide, int zoom, int labelWidth)
{
    tileCount = std::max(tileCount, 1);
    tileSide = std::max(tileSide, 1);
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    const int tileSize = tileSide * zoom;
    const int columnWidth = std::max(tileSize + 1, MinColumn);
    const int stripWidth = tileCount * columnWidth;
    // Box 0 stands at left - 5 + columnWidth / 2.
    const int left = std::max(55, LabelLeft + labelWidth + LabelGap + 5 - columnWidth / 2);
    const int paintHeight = IndexRow + std::max(tileSize, MinColumn) + SwatchRow;
    const int boxTop = paintHeight + 5;
    return {tileCount,
            tileSide,
            zoom,
            tileSize,
            columnWidth,
            stripWidth,
            QSize(left + stripWidth + 1, boxTop + 25),
            QRect(left, 0, stripWidth + 1, paintHeight),
            boxTop + 2,
            boxTop};
}

int StripLayout::fittingZoom(int tileCount, int tileSide, int labelWidth, QSize room)
{
    for (int zoom = MaxZoom; zoom > MinZoom; --zoom) {
        const QSize client = forTiles(tileCount, tileSide, zoom, labelWidth).client;
        if (client.width() <= room.width() && client.height() <= room.height())
            return zoom;
    }
    return MinZoom;
}

int StripLayout::zoomedBy(int zoom, int steps)
{
    return std::clamp(zoom + steps, MinZoom, MaxZoom);
}
