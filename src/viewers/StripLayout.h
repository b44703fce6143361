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
    QSize client;   // the window's client area
    QRect paintBox; // the strip's drawing surface: index numbers, tiles, lines
    int labelTop;   // of the "Transparent" label
    int boxTop;     // of the checkboxes

    // Left edge of tile i's checkbox, under the tile's centre.
    int boxLeft(int tile) const { return tile * tileSize + tileSize / 2 + 50; }

    static StripLayout forTiles(int tileCount);
};
