#include "viewers/ViewerGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace ViewerGeometry {

namespace {

constexpr int Gap = 8;

qsizetype coveredCount(const QRect &frame, const QList<QRect> &rects)
{
    return std::count_if(rects.begin(), rects.end(),
                         [&](const QRect &rect) { return frame.intersects(rect); });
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

// Worse the more controls it covers, then the more other viewers, then when it covers the
// editor at all, then the farther it is from the wanted place; beside the editor counts
// nearer than above or below.
struct Cost
{
    const QRect &editor;
    const QList<QRect> &controls;
    const QList<QRect> &others;
    QPoint wanted;

    std::tuple<qsizetype, qsizetype, bool, int> operator()(const QRect &frame) const
    {
        return {coveredCount(frame, controls), coveredCount(frame, others),
                frame.intersects(editor),
                std::abs(frame.left() - wanted.x()) + 2 * std::abs(frame.top() - wanted.y())};
    }
};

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

QPoint firstPlace(const QRect &editor, const QList<QRect> &controls, const QList<QRect> &others,
                  QSize size, const QRect &screen, double placeDown)
{
    const QPoint wanted(editor.right() + 1 + Gap,
                        editor.top() + static_cast<int>(placeDown * editor.height()));
    const Cost cost{editor, controls, others, wanted};
    const QList<QRect> obstacles = QList<QRect>{editor} + controls + others;
    QRect best(withinScreen(QRect(wanted, size), screen), size);
    for (const int x :
         candidates(wanted.x(), size.width(), screen.left(), screen.right() + 1, obstacles, true)) {
        for (const int y : candidates(wanted.y(), size.height(), screen.top(), screen.bottom() + 1,
                                      obstacles, false)) {
            const QRect frame(QPoint(x, y), size);
            if (screen.contains(frame) && cost(frame) < cost(best))
                best = frame;
        }
    }
    return best.topLeft();
}

QPoint withinScreen(const QRect &frame, const QRect &screen)
{
    const int x =
        std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y =
        std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

} // namespace ViewerGeometry
