#pragma once

#include <QRect>
#include <QSize>

// Where the skin image viewer puts things for a strip of `tileCount` tiles (at least 1):
// every tile is drawn the larger of 600 / tileCount and 25 pixels wide, whatever its real
// size, so up to 24 tiles share 600 pixels and longer strips grow by 25 per tile.
struct StripLayout
{
    int tileCount;
    int tileSize;
    int stripWidth;
    QSize client;   // the window's least client area
    QRect paintBox; // the strip's drawing surface: index numbers, tiles, lines
    int labelTop;   // of the "Transparent" label
    int boxTop;     // of the checkboxes

    // Left edge of tile i's checkbox, under the tile's centre.
    int boxLeft(int tile) const { return paintBox.left() - 5 + tile * tileSize + tileSize / 2; }

    // The drawing surface in a client area `clientWidth` wide: it follows a wider window,
    // and the strip keeps its size.
    QRect paintBoxIn(int clientWidth) const;

    // The strip starts 55 pixels in, or further when the "Transparent" label, `labelWidth`
    // wide at the left of the checkboxes' row, would reach under the first checkbox.
    static StripLayout forTiles(int tileCount, int labelWidth);
};
