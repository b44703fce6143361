#pragma once

#include <QWidget>

#include <optional>

class QScrollArea;

// A viewer window: a tool window beside the editor whose content has a least size and
// scrolls when it is larger than the screen. Closing it only hides it.
class ViewerWindow : public QWidget
{
    Q_OBJECT
public:
    // The window is first shown beside `parent`'s window, as near as it can to its right
    // and `placeDown` of its height below its top.
    ViewerWindow(const QString &caption, QWidget *parent, double placeDown);

    // The surface that holds the viewer's components; it fills the window and is never
    // smaller than the size the viewer last showed.
    QWidget *content() const { return m_content; }

    // The place of a frame's top left corner that the window takes at its first show
    // instead of its own, as far as the screen allows.
    void setSavedPlace(std::optional<QPoint> place) { m_saved = place; }
    // Whether the window has been shown, so that its place is the user's.
    bool placed() const { return m_placed; }
    // Forgets a size the user gave the window: it takes its content's size again.
    void fitContentAgain();

protected:
    // Gives the content `size` and the window the same client size, with scroll bars
    // where the screen allows no more, unless the user gave the window a size; places the
    // window within the screen and shows it. A window that had to move to fit goes back to
    // its place once it fits there again.
    void showContent(QSize size);

    void moveEvent(QMoveEvent *event) override;

    // Where the content's point `onContent` is in the window's view of it.
    QPoint inView(QPoint onContent) const;
    // Scrolls the content so that its point `onContent` is at `inView` of the view.
    void scrollContent(QPoint onContent, QPoint inView);

    // For a viewer without controls: the keys scroll its view, which Tab then reaches.
    void scrollByKeys();

    // The largest client area that fits on the screen.
    QSize roomOnScreen() const;

private:
    QRect screenArea() const;
    QMargins frameMargins() const;
    QPoint placeFrame(QSize frame) const;
    void moveHome(QPoint place);

    QScrollArea *m_scroll;
    QWidget *m_content;
    double m_placeDown;
    bool m_placed = false;
    QPoint m_home;         // where the window was placed, by the user or at first
    bool m_moving = false; // the window moves itself
    QSize m_fitted;        // the size the window was last given
    bool m_userSized = false;
    std::optional<QPoint> m_saved;
};
