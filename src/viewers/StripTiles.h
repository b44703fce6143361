#pragma once

#include <QImage>

#include <vector>

// The tiles of a strip as the game can draw them: each as it is, and with its transparent
// colour, its bottom-left pixel, left out. A strip `tileCount` tiles long holds square
// tiles as high as the strip; columns beyond the last whole tile are not drawn.
class StripTiles
{
public:
    StripTiles() = default;
    StripTiles(const QImage &strip, int tileCount);

    int count() const { return static_cast<int>(m_tiles.size()); }
    const QImage &opaque(int tile) const { return at(tile).opaque; }
    const QImage &keyed(int tile) const { return at(tile).keyed; }
    QRgb transparentColor(int tile) const { return at(tile).transparentColor; }

private:
    struct Tile
    {
        QImage opaque;
        QImage keyed;
        QRgb transparentColor;
    };

    const Tile &at(int tile) const { return m_tiles.at(static_cast<std::size_t>(tile)); }

    std::vector<Tile> m_tiles;
};
