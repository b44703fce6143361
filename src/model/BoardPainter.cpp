#include "model/BoardPainter.h"

#include "model/Board.h"
#include "model/Tarn_Skin.h"

#include <QPainter>
#include <QRegion>

QImage BoardPainter::paint(Tarn_Skin &skin, const Board &board)
{
    const int size = skin.tileSize();
    const Level &level = board.level();
    QImage image(level.width() * size, level.height() * size, QImage::Format_RGB32);
    QPainter painter(&image);
    drawBackground(painter, skin, image.size());
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x)
            drawSquare(painter, skin, board, {x, y});
    }
    drawWallTops(painter, skin, board);
    return image;
}

// A move or its undo changes only squares beside the man: the pack he pushed stood beside
// him, and stands beside him.
QRegion BoardPainter::repaintMove(QImage &image, Tarn_Skin &skin, const Board &board,
                                  QPoint manBefore)
{
    const int size = skin.tileSize();
    const Level &level = board.level();
    QList<QPoint> squares;
    QRegion region;
    for (const QPoint centre : {manBefore, board.man()}) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at = centre + QPoint(dx, dy);
                if (at.x() < 0 || at.y() < 0 || at.x() >= level.width() ||
                    at.y() >= level.height() || squares.contains(at))
                    continue;
                squares.append(at);
                region += QRect(at * size, QSize(size, size));
            }
        }
    }
    QPainter painter(&image);
    painter.setClipRegion(region);
    drawBackground(painter, skin, QSize(level.width(), level.height()) * size);
    for (const QPoint at : squares)
        drawSquare(painter, skin, board, at);
    drawWallTops(painter, skin, board);
    return region;
}

void BoardPainter::drawBackground(QPainter &painter, const Tarn_Skin &skin, QSize size)
{
    const Bitmap *background = skin.GetImage(1);
    if (!background || background->width() <= 0 || background->height() <= 0) {
        painter.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(NeutralColor));
        return;
    }
    for (int y = 0; y < size.height(); y += background->height()) {
        for (int x = 0; x < size.width(); x += background->width())
            painter.drawImage(QPoint(x, y), background->image());
    }
}

int BoardPainter::wallShape(const Board &board, QPoint at)
{
    int shape = 0;
    for (int direction = 0; direction < 4; ++direction) {
        if (board.level().isWall(Level::neighbour(at, direction)))
            shape |= 1 << direction;
    }
    return shape;
}

namespace {

// A role's tile, or none when its key named no tile of the strip.
const Bitmap *roleTile(const Tarn_Skin &skin, QByteArrayView key, const Bitmap *tile)
{
    return skin.keyOutOfRange(key) ? nullptr : tile;
}

} // namespace

void BoardPainter::drawSquare(QPainter &painter, Tarn_Skin &skin, const Board &board, QPoint at)
{
    const int size = skin.tileSize();
    const QPoint pixel = at * size;
    const Level &level = board.level();
    const int onGoal = level.isGoal(at) ? 1 : 0;
    const QByteArrayView cellKey = onGoal ? "Goal" : "Floor";
    const Bitmap *cell = roleTile(skin, cellKey, skin.GetCellTile(onGoal));
    if (level.isWall(at)) {
        const int shape = wallShape(board, at);
        const QByteArray key = "Wall_" + QByteArray::number(shape, 16).toUpper();
        const Bitmap *wall = skin.tile(skin.wallTileIndex(shape));
        drawTile(painter, pixel, size, roleTile(skin, "Wall", roleTile(skin, key, wall)));
    } else if (board.hasPack(at)) {
        drawOnCell(painter, pixel, size,
                   roleTile(skin, onGoal ? "Pack_Goal" : "Pack", skin.GetPackTile(onGoal)), cell);
    } else if (board.man() == at) {
        drawMan(painter, pixel, skin, onGoal, board.direction(), board.pushing());
    } else if (onGoal || level.isReachable(at)) {
        drawTile(painter, pixel, size, cell);
    } else {
        drawTile(painter, pixel, size,
                 roleTile(skin, "Outside", skin.tile(skin.outsideTileIndex())));
    }
}

void BoardPainter::drawWallTops(QPainter &painter, const Tarn_Skin &skin, const Board &board)
{
    const Bitmap *top = skin.tile(skin.wallTopTileIndex());
    if (!top)
        return;
    const bool hatched = skin.keyOutOfRange("Wall_Top");
    const Level &level = board.level();
    const int size = skin.tileSize();
    const QPoint offset(skin.scaledWallTopX() - size / 2, skin.scaledWallTopY() - size / 2);
    for (int y = 0; y + 1 < level.height(); ++y) {
        for (int x = 0; x + 1 < level.width(); ++x) {
            if (!level.isWall({x, y}) || !level.isWall({x + 1, y}) || !level.isWall({x, y + 1}) ||
                !level.isWall({x + 1, y + 1}))
                continue;
            const QPoint at = QPoint(x + 1, y + 1) * size + offset;
            if (hatched)
                drawHatched(painter, at, size);
            else
                top->draw(painter, at);
        }
    }
}

void BoardPainter::drawTile(QPainter &painter, QPoint at, int size, const Bitmap *tile)
{
    if (tile)
        tile->draw(painter, at);
    else
        drawHatched(painter, at, size);
}

void BoardPainter::drawOnCell(QPainter &painter, QPoint at, int size, const Bitmap *tile,
                              const Bitmap *cell)
{
    if (tile && tile->transparent())
        drawTile(painter, at, size, cell);
    drawTile(painter, at, size, tile);
}

void BoardPainter::drawMan(QPainter &painter, QPoint at, Tarn_Skin &skin, int onGoal, int direction,
                           bool pushing)
{
    const int size = skin.tileSize();
    // The lookup falls back and remembers as the drawing does, so asking first changes
    // nothing that the drawing would not.
    const int p = pushing ? 1 : 0;
    const Bitmap *man = skin.GetManTile(onGoal, direction, p);
    // The key that gave the pose its tile, its own or the one it fell back to.
    const bool own = skin.manPoseTileIndex(onGoal, direction, p) != Tarn_Skin::NoTile;
    if (skin.keyOutOfRange(skin.manPoseKey(onGoal, own ? direction : skin.lastDirection(), p)))
        man = nullptr;
    if (!man)
        drawHatched(painter, at, size);
    else if (pushing)
        drawOnCell(painter, at, size, man, skin.GetCellTile(onGoal));
    else
        skin.DrawMan(painter, at.x(), at.y(), onGoal, direction);
}

void BoardPainter::drawHatched(QPainter &painter, QPoint at, int size)
{
    const QRect square(at, QSize(size, size));
    painter.fillRect(square, Qt::white);
    painter.fillRect(square, QBrush(QColor(220, 0, 0), Qt::BDiagPattern));
}
