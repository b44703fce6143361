#include "viewers/ViewerGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ViewerGeometry {

namespace {

constexpr int Gap = 8;

bool coversAny(const QRect &frame, const QList<QRect> &obstacles)
{
    return std::any_of(obstacles.begin(), obstacles.end(),
                       [&](const QRect &obstacle) { return frame.intersects(obstacle); });
}

// The places that touch an obstacle's side, a screen edge or the wanted place, on one axis.
QList<int> candidates(int wanted, int length, int screenStart, int screenEnd,
                      const QList<QRect> &obstacles, bool horizontal)
{
    QList<int> starts = {wanted, screenStart, screenEnd - length};
    for (const QRect &obstacle : obstacles) {
        const int first = horizontal ? obstacle.left() : obstacle.top();
        const int last = horizontal ? obstacle.right() : obstacle.bottom();
        starts.append(last + 1 + Gap);
        starts.append(first - Gap - length);
    }
    return starts;
}

std::optional<QPoint> nearestClear(QPoint wanted, QSize size, const QRect &screen,
                                   const QList<QRect> &obstacles)
{
    std::optional<QPoint> best;
    int bestDistance = 0;
    const QList<int> xs = candidates(wanted.x(), size.width(), screen.left(),
                                     screen.right() + 1, obstacles, true);
    const QList<int> ys = candidates(wanted.y(), size.height(), screen.top(),
                                     screen.bottom() + 1, obstacles, false);
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect frame(QPoint(x, y), size);
            if (!screen.contains(frame) || coversAny(frame, obstacles))
                continue;
            // Beside the editor rather than above or below it.
            const int distance = std::abs(x - wanted.x()) + 2 * std::abs(y - wanted.y());
            if (!best || distance < bestDistance) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

QSize clientSize(QSize content, QSize room, int bar)
{
    bool horizontal = false;
    bool vertical = false;
    // A scroll bar for one direction takes its thickness from the other.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = horizontal || content.width() + (vertical ? bar : 0) > room.width();
        vertical = vertical || content.height() + (horizontal ? bar : 0) > room.height();
    }
    return QSize(content.width() + (vertical ? bar : 0), content.height() + (horizontal ? bar : 0))
        .boundedTo(room);
}

QPoint firstPlace(const QRect &editor, const QList<QRect> &controls, QSize size,
                  const QRect &screen, double placeDown)
{
    const QPoint wanted(editor.right() + 1 + Gap,
                        editor.top() + static_cast<int>(placeDown * editor.height()));
    for (const QList<QRect> &obstacles : {QList<QRect>{editor}, controls}) {
        if (const std::optional<QPoint> place = nearestClear(wanted, size, screen, obstacles))
            return *place;
    }
    return withinScreen(QRect(wanted, size), screen);
}

QPoint withinScreen(const QRect &frame, const QRect &screen)
{
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

} // namespace ViewerGeometry
