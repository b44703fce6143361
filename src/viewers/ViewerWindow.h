#pragma once

#include <QWidget>

class QScrollArea;

// A viewer window: a tool window beside the editor whose content has a fixed size and
// scrolls when it is larger than the screen. Closing it only hides it.
class ViewerWindow : public QWidget
{
    Q_OBJECT
public:
    // The window is first shown to the right of `parent`'s window, `placeDown` of its
    // height below its top.
    ViewerWindow(const QString &caption, QWidget *parent, double placeDown);

    // The surface that holds the viewer's components, at its fixed size.
    QWidget *content() const { return m_content; }

protected:
    // Gives the content `size` and the window the same client size, as far as the screen
    // allows; then shows the window.
    void showContent(QSize size);

private:
    QScrollArea *m_scroll;
    QWidget *m_content;
    double m_placeDown;
    bool m_placed = false;
};
