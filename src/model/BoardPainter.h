#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRegion>

class Bitmap;
class Board;
class QPainter;
class Tarn_Skin;

// Draws a board as the game draws it, with the skin's tiles at the size they were last
// built, through the skin's own tile lookups:
// - the background, tiled from the top left corner, or a neutral colour without one;
// - each square: a wall with the tile of its shape (1 wall above, 2 right, 4 below, 8
//   left), a pack or a goal wherever it is, the floor where the man can reach, the outside
//   tile elsewhere; the man at his square in his pose;
// - last, a wall top over the centre of every 2 x 2 block of walls, moved by the skin's
//   offset, so that it lies over what is beside it.
// A tile drawn transparent shows what lies under it; a pack or the man gets the floor or
// goal under it, as the game draws the standing man. A role without a tile is hatched, and
// so is one whose key names no tile of the strip (which the game takes as tile 0), so that
// the user sees where the skin is wrong.
class BoardPainter
{
public:
    static constexpr QRgb NeutralColor = 0xff808080;

    static QImage paint(Tarn_Skin &skin, const Board &board);
    // Draws anew in `image`, the picture of `board` before its last move or its undo, what
    // that changed, so that it is what paint() draws now: the squares beside the man where
    // he stood (`manBefore`) and where he stands, with what lies over them. Returns the
    // area drawn.
    static QRegion repaintMove(QImage &image, Tarn_Skin &skin, const Board &board,
                               QPoint manBefore);

    // `tile` at `at`, hatched when there is none.
    static void drawTile(QPainter &painter, QPoint at, int size, const Bitmap *tile);
    // `tile` over `cell` when `tile` is drawn transparent.
    static void drawOnCell(QPainter &painter, QPoint at, int size, const Bitmap *tile,
                           const Bitmap *cell);
    // The man in a pose: standing as the skin draws him, pushing as drawOnCell.
    static void drawMan(QPainter &painter, QPoint at, Tarn_Skin &skin, int onGoal, int direction,
                        bool pushing);
    static void drawHatched(QPainter &painter, QPoint at, int size);

private:
    static int wallShape(const Board &board, QPoint at);
    static void drawBackground(QPainter &painter, const Tarn_Skin &skin, QSize size);
    static void drawSquare(QPainter &painter, Tarn_Skin &skin, const Board &board, QPoint at);
    static void drawWallTops(QPainter &painter, const Tarn_Skin &skin, const Board &board);
};
