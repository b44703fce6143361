#include "model/Level.h"

#include <algorithm>

namespace {

quint8 squareOf(char c)
{
    switch (c) {
    case '#':
        return Level::Wall;
    case '@':
        return Level::Man;
    case '+':
        return Level::Man | Level::Goal;
    case '$':
        return Level::Pack;
    case '*':
        return Level::Pack | Level::Goal;
    case '.':
        return Level::Goal;
    default:
        return Level::Floor;
    }
}

} // namespace

Level::Level(const QList<QByteArray> &rows, const QString &title)
    : m_title(title), m_height(static_cast<int>(rows.size()))
{
    for (const QByteArray &row : rows)
        m_width = std::max(m_width, static_cast<int>(row.size()));
    m_squares.fill(Beyond, qsizetype{m_width} * m_height);
    for (int y = 0; y < m_height; ++y) {
        const QByteArray &row = rows[y];
        for (int x = 0; x < row.size(); ++x) {
            const quint8 square = squareOf(row[x]);
            if (square & Man)
                m_man = QPoint(x, y);
            m_squares[indexOf({x, y})] = square & ~Man;
        }
    }
    findReachable();
}

bool Level::contains(QPoint at) const
{
    return at.x() >= 0 && at.y() >= 0 && at.x() < m_width && at.y() < m_height;
}

bool Level::has(QPoint at, Square square) const
{
    return contains(at) && (m_squares[indexOf(at)] & square);
}

bool Level::isReachable(QPoint at) const
{
    return contains(at) && m_reachable[indexOf(at)];
}

int Level::packCount() const
{
    return static_cast<int>(
        std::count_if(m_squares.begin(), m_squares.end(), [](quint8 s) { return s & Pack; }));
}

QPoint Level::neighbour(QPoint at, int direction)
{
    static constexpr QPoint steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    return at + steps[direction & 3];
}

// A flood from the man's start over the board's squares; off the board nothing is reached.
void Level::findReachable()
{
    m_reachable.fill(false, m_squares.size());
    if (!contains(m_man))
        return;
    QList<QPoint> pending{m_man};
    m_reachable[indexOf(m_man)] = true;
    while (!pending.isEmpty()) {
        const QPoint at = pending.takeLast();
        for (int direction = 0; direction < 4; ++direction) {
            const QPoint next = neighbour(at, direction);
            if (isOpen(next) && !m_reachable[indexOf(next)]) {
                m_reachable[indexOf(next)] = true;
                pending.append(next);
            }
        }
    }
}
