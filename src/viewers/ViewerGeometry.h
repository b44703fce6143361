#pragma once

#include <QList>
#include <QRect>

// Where a viewer window goes and how large it is, worked out from rectangles alone so
// that it holds on any screen.
namespace ViewerGeometry {

// The client size of a window that shows `content` in at most `room`: the content's size
// where it fits, with a scroll bar `bar` pixels thick added beside the content for each
// direction that doesn't, so that no scroll bar hides a part of the content while the
// room allows.
QSize clientSize(QSize content, QSize room, int bar);

// The top left of a window frame of `size` that is first shown beside the editor's frame
// `editor`, `placeDown` (0 to 1) of its height below its top: the place within `screen`
// nearest to that which covers the fewest of `controls` (the editor's menus, buttons
// and scroll bars), then the fewest of `others` (viewers already shown), and rather
// nothing of the editor at all.
QPoint firstPlace(const QRect &editor, const QList<QRect> &controls, const QList<QRect> &others,
                  QSize size, const QRect &screen, double placeDown);

// `frame` moved the least distance into `screen`; a frame larger than the screen keeps its
// top left corner on it.
QPoint withinScreen(const QRect &frame, const QRect &screen);

} // namespace ViewerGeometry
