#pragma once

#include "model/Level.h"

#include <QList>
#include <QPoint>

// A level being played: where the man and the packs are, the moves made, and the man's
// pose. Directions are the skin's: 0 up, 1 right, 2 down, 3 left, 4 none.
class Board
{
public:
    static constexpr int NoDirection = 4;

    explicit Board(Level level);

    const Level &level() const { return m_level; }
    QPoint man() const { return m_man; }
    bool hasPack(QPoint at) const;

    // The man's pose: the direction of the last move (none at the start) and whether it
    // pushed a pack.
    int direction() const { return m_direction; }
    bool pushing() const { return m_pushing; }

    // One step onto an open square; a pack in the way is pushed when the square behind it
    // is open and holds no pack. False, with nothing changed, when the man can't go there.
    bool move(int direction);
    // Takes back the last move; false when there is none.
    bool undo();
    void restart();

    int moveCount() const { return static_cast<int>(m_moves.size()); }
    // There are packs, and every one stands on a goal.
    bool isSolved() const;

private:
    struct Move
    {
        int direction;
        bool pushed;
    };

    bool isFree(QPoint at) const;
    void setPose();

    Level m_level;
    QPoint m_man;
    QList<QPoint> m_packs;
    QList<Move> m_moves;
    int m_direction = NoDirection;
    bool m_pushing = false;
};
