#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Rearranges and redraws the tiles of a strip, whose tiles are squares as high as it. Each
// edit gives the new strip and, for each of its tiles, the tile of the old strip that it is,
// so that the keys and the transparency of a tile can follow its picture. Nothing, with
// `error` set, for a tile outside the strip, a picture that is no tile of the strip, and a
// strip that is not whole tiles (only Replace takes one) or would grow wider than a skin's
// image may be.
class StripEditor
{
public:
    struct Result
    {
        QImage strip;
        // For each tile of the new strip, the old tile it is; -1 for a tile that is new.
        QList<int> origin;
    };

    // Tile `from` taken out and put back so that it is tile `to`; the others keep their order.
    static std::optional<Result> move(const QImage &strip, int from, int to, QString *error);

    // The tiles of `tiles`, as high as a tile of the strip and a whole number of tiles wide,
    // put before tile `at`; `at` may be the tile count, behind the last tile.
    static std::optional<Result> insert(const QImage &strip, int at, const QImage &tiles,
                                        QString *error);

    static std::optional<Result> remove(const QImage &strip, int tile, QString *error);

    // Tile `tile` drawn anew from `picture`, a square as high as the strip.
    static std::optional<Result> replace(const QImage &strip, int tile, const QImage &picture,
                                         QString *error);

    // Every tile resampled by itself to `side` pixels square, nearest neighbour, so that no
    // tile takes a pixel of its neighbour.
    static std::optional<Result> resize(const QImage &strip, int side, QString *error);

    // `picture` made whole tiles of `side` pixels: as high as that, and as many tiles wide
    // as its shape comes closest to (one at least), nearest neighbour.
    static QImage scaledToTiles(const QImage &picture, int side);

    // The strip's whole tiles, each a picture of its own; nothing for a strip without one.
    static std::optional<QList<QImage>> tiles(const QImage &strip, QString *error);

    // The file name of tile `tile` of `count` when the strip is split into files:
    // "tile-00.png", "tile-01.png" ..., the numbers as wide as the last one's, two digits
    // at least, so that the names sort in the strip's order.
    static QString tileFileName(int tile, int count);

    // The number of whole tiles of the strip; 0 for a strip without height.
    static int tileCount(const QImage &strip);

    // What the user is told of a tile outside a strip of `count` tiles.
    static QString notInStrip(int tile, int count);
};
