#include "model/Board.h"

#include <algorithm>

Board::Board(Level level) : m_level(std::move(level))
{
    restart();
}

void Board::restart()
{
    m_man = m_level.manStart();
    m_packs.clear();
    for (int y = 0; y < m_level.height(); ++y) {
        for (int x = 0; x < m_level.width(); ++x) {
            if (m_level.hasPack({x, y}))
                m_packs.append({x, y});
        }
    }
    m_moves.clear();
    setPose();
}

bool Board::hasPack(QPoint at) const
{
    return m_packs.contains(at);
}

bool Board::isFree(QPoint at) const
{
    return m_level.isOpen(at) && !hasPack(at);
}

bool Board::move(int direction)
{
    if (direction < 0 || direction >= NoDirection)
        return false;
    const QPoint next = Level::neighbour(m_man, direction);
    if (!m_level.isOpen(next))
        return false;
    const qsizetype pack = m_packs.indexOf(next);
    if (pack >= 0) {
        const QPoint behind = Level::neighbour(next, direction);
        if (!isFree(behind))
            return false;
        m_packs[pack] = behind;
    }
    m_man = next;
    m_moves.append({direction, pack >= 0});
    setPose();
    return true;
}

bool Board::undo()
{
    if (m_moves.isEmpty())
        return false;
    const Move last = m_moves.takeLast();
    const QPoint from = Level::neighbour(m_man, (last.direction + 2) % 4);
    if (last.pushed) {
        const QPoint pack = Level::neighbour(m_man, last.direction);
        m_packs[m_packs.indexOf(pack)] = m_man;
    }
    m_man = from;
    setPose();
    return true;
}

void Board::setPose()
{
    m_direction = m_moves.isEmpty() ? NoDirection : m_moves.last().direction;
    m_pushing = !m_moves.isEmpty() && m_moves.last().pushed;
}

bool Board::isSolved() const
{
    return !m_packs.isEmpty() && std::all_of(m_packs.begin(), m_packs.end(),
                                             [this](QPoint at) { return m_level.isGoal(at); });
}
