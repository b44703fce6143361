#pragma once

#include "model/Level.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class IniText;
class SkinOutline;

// Builds the sixteen wall shapes of a skin from four tiles that the artist draws:
// A, a wall with no wall beside it (shape 0); B, one joined above and below (shape 5);
// C, one joined left and right (shape 10); D, one joined on all four sides (shape 15).
// A shape's bits are the walls beside it as the game draws them: 1 above, 2 right, 4 below,
// 8 left. Each quarter of a tile touches one of its top and bottom sides and one of its left
// and right sides; it is copied, at the same place, from A when the shape has a wall on
// neither of them, from B when only on the top or bottom one, from C when only on the left
// or right one, from D when on both. So shapes 0, 5, 10 and 15 are A, B, C and D themselves.
class WallBuilder
{
public:
    static constexpr int ShapeCount = 16;
    static constexpr int SourceCount = 4;
    // The shapes that A, B, C and D are.
    static constexpr std::array<int, SourceCount> SourceShapes{0, 5, 10, 15};

    // The tiles of A, B, C and D in the strip.
    using Sources = std::array<int, SourceCount>;

    enum Quarter
    {
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };
    static constexpr std::array<Quarter, 4> Quarters{TopLeft, TopRight, BottomLeft, BottomRight};

    // The source, 0 (A) to 3 (D), of the quarter of `shape`.
    static int quarterSource(int shape, Quarter quarter);

    // The quarter's pixels in a tile `tileSize` square: the left and top quarters are
    // tileSize / 2 wide or high, the right and bottom ones the rest.
    static QRect quarterRect(Quarter quarter, int tileSize);

    // "Wall_0" to "Wall_F".
    static QByteArray shapeKey(int shape);

    struct Result
    {
        QImage strip;                           // the strip with the built tiles
        std::array<int, ShapeCount> shapeTiles; // the tile of each shape
        QByteArray transparent;                 // a character for every tile of the strip
        bool inPlace = false; // built over the tiles of an earlier build, not added behind
        QString warning;      // the sources disagree on transparency; empty when they agree
    };

    // Builds the walls from `sources`, tiles of `strip`, whose tiles are as high as it.
    // `transparent` is the skin's "Transparent" value, `text` its text, whose keys say where
    // the twelve composed shapes go: over the tiles that their keys name when these are
    // twelve distinct tiles of the strip, none a source, that no other tile key names (a
    // rebuild); else behind the strip's last whole tile, in increasing shape order. A
    // built tile is transparent when the tile of its bottom-left quarter is. Nothing, with
    // `error` set, for a strip without a whole tile, a source outside the strip, and a strip
    // that is not whole tiles when tiles must be added behind it.
    static std::optional<Result> build(const QImage &strip, const Sources &sources,
                                       QByteArrayView transparent, const IniText &text,
                                       QString *error);

    // `strip` with `tiles` behind its last tile, each a square as high as the strip; nothing,
    // with `error` set, when a tile is of another size or the strip is not whole tiles.
    static std::optional<QImage> withTilesBehind(const QImage &strip, const QList<QImage> &tiles,
                                                 QString *error);

    // The comment line that keeps the recipe in section SKIN, which the game reads past:
    // "; walls built from tiles 0 5 10 15".
    static QByteArray recipeLine(const Sources &sources);
    // The recipe that such a line keeps; nothing for any other line.
    static std::optional<Sources> readRecipe(QByteArrayView line);
    // The first line of section SKIN that keeps a recipe; 0 when there is none.
    static int recipeLineNumber(const SkinOutline &text);

    // A small room whose walls take each of the sixteen shapes and hold a block of 2 x 2,
    // where the wall top is drawn, with the man, a pack and a goal.
    static Level sampleLevel();
};
