#pragma once

#include <QRect>
#include <QSize>

// Where the skin image viewer puts things for a strip of `tileCount` tiles (at least 1),
// each `tileSide` pixels square, shown at an integer zoom: every image pixel becomes a
// block of zoom x zoom screen pixels, so the picture stays exact. Above each tile its
// index, under it a swatch of its transparent colour, under that its checkbox; a column
// is never narrower than a checkbox, whatever the tile's size.
struct StripLayout
{
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 8;

    int tileCount;
    int tileSide; // in the image
    int zoom;
    int tileSize;    // on the screen: tileSide x zoom
    int columnWidth; // of one tile with its index, swatch and checkbox
    int stripWidth;
    QSize client;   // the window's least client area
    QRect paintBox; // the strip's drawing surface: index numbers, tiles, swatches, lines
    int labelTop;   // of the "Transparent" label
    int boxTop;     // of the checkboxes

    // Left edge of tile i's checkbox, under the tile's centre.
    int boxLeft(int tile) const
    {
        return paintBox.left() - 5 + tile * columnWidth + columnWidth / 2;
    }

    // Where tile i and the swatch of its transparent colour are drawn, in the drawing
    // surface's coordinates.
    QRect tileRect(int tile) const;
    QRect swatchRect(int tile) const;

    // The tile whose column holds `point` of the drawing surface, or -1.
    int tileAt(QPoint point) const;

    // The place that a tile dragged to `point` takes: the column under it, the first or the
    // last one beyond the ends of the strip.
    int dropAt(QPoint point) const;

    // The drawing surface in a client area `clientWidth` wide: it follows a wider window,
    // and the strip keeps its size.
    QRect paintBoxIn(int clientWidth) const;

    // The strip starts 55 pixels in, or further when the "Transparent" label, `labelWidth`
    // wide at the left of the checkboxes' row, would reach under the first checkbox.
    // `zoom` is taken into MinZoom to MaxZoom.
    static StripLayout forTiles(int tileCount, int tileSide, int zoom, int labelWidth);

    // The largest zoom at which the whole view fits a client area of `room`; MinZoom when
    // none does, and the view scrolls.
    static int fittingZoom(int tileCount, int tileSide, int labelWidth, QSize room);

    // The point of a client area laid out as `to` that shows what `point` shows in one laid
    // out as `from`: the same place of the same tile's column.
    static QPoint samePlace(const StripLayout &from, const StripLayout &to, QPoint point);

    // The zoom `steps` steps (negative: out) from `zoom`, within MinZoom to MaxZoom.
    static int zoomedBy(int zoom, int steps);
};
