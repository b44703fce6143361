#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// One box-pushing level as its rows give it: walls, goals, the packs and the man at the
// start, and which squares the man can reach. The rows may be of different lengths; the
// level is as wide as its widest row, and the squares beyond a short row are outside.
class Level
{
public:
    enum Square : quint8
    {
        Floor = 0,
        Wall = 1,
        Goal = 2,
        Pack = 4,
        Man = 8,
        Beyond = 16 // past the end of its row
    };

    // The rows in the common notation ('#' wall, '@' man, '+' man on a goal, '$' pack, '*'
    // pack on a goal, '.' goal, ' ', '-' and '_' floor); the caller has checked them.
    Level(const QList<QByteArray> &rows, const QString &title);

    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QPoint manStart() const { return m_man; }

    // The squares off the board are floor: no wall, goal or pack.
    bool isWall(QPoint at) const { return has(at, Wall); }
    bool isGoal(QPoint at) const { return has(at, Goal); }
    bool hasPack(QPoint at) const { return has(at, Pack); }
    // A square of its row that is no wall: where the man and the packs may stand.
    bool isOpen(QPoint at) const { return contains(at) && !has(at, Wall) && !has(at, Beyond); }
    // The man reaches the square from his start through open squares; packs and goals
    // don't stand in his way.
    bool isReachable(QPoint at) const;
    bool contains(QPoint at) const;
    int packCount() const;

    // The square next to `at` in a direction numbered as the skin's: 0 up, 1 right, 2 down,
    // 3 left.
    static QPoint neighbour(QPoint at, int direction);

private:
    bool has(QPoint at, Square square) const;
    qsizetype indexOf(QPoint at) const { return qsizetype{at.y()} * m_width + at.x(); }
    void findReachable();

    QString m_title;
    int m_width = 0;
    int m_height = 0;
    QPoint m_man;
    QList<quint8> m_squares;
    QList<bool> m_reachable;
};
