#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// Where a window stood and how large it was, as the settings keep it: the top left corner
// of its frame, its client size and whether it was maximized. Qt's saveGeometry() is not
// used for this: restoreGeometry() moves a window whose top is near the screen's down by a
// title bar's height, so that the window crept down from one run to the next.
struct WindowPlace
{
    QPoint frameTopLeft;
    QSize clientSize;
    bool maximized = false;

    // The place of `window`; of a maximized one, the place it has when not maximized.
    static WindowPlace of(const QWidget &window);
    // "x,y,width,height", with ",maximized" after it where it is.
    QString toString() const;
    // Nothing for a text that names no place, such as a value of an older kind.
    static std::optional<WindowPlace> fromString(const QString &text);

    // Moves and sizes `window` to the place, also one not yet shown.
    void applyTo(QWidget &window) const;

    bool operator==(const WindowPlace &) const = default;
};
