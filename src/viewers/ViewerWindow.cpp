#include "viewers/ViewerWindow.h"

#include "viewers/ViewerGeometry.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QMargins marginsOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// What a viewer must leave visible of the editor when it can't stand clear of all of it:
// its menus, buttons and scroll bars.
QList<QRect> controlsOf(const QWidget &editor)
{
    QList<QRect> controls;
    QList<QWidget *> widgets;
    for (QAbstractButton *button : editor.findChildren<QAbstractButton *>())
        widgets.append(button);
    for (QScrollBar *bar : editor.findChildren<QScrollBar *>())
        widgets.append(bar);
    for (const QWidget *widget : widgets) {
        // The viewers are the editor's children too, but windows of their own.
        if (widget->window() == &editor && widget->isVisible())
            controls.append(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    }
    // Of the menu bar, its menus' titles: the rest of it is empty.
    for (const QMenuBar *menuBar : editor.findChildren<QMenuBar *>()) {
        for (QAction *menu : menuBar->actions()) {
            const QRect title = menuBar->actionGeometry(menu);
            controls.append(QRect(menuBar->mapToGlobal(title.topLeft()), title.size()));
        }
    }
    return controls;
}

// The frames of the editor's other viewers on the screen, which a new one should not hide.
QList<QRect> otherViewersOf(const QWidget &editor, const QWidget &viewer)
{
    QList<QRect> frames;
    for (const ViewerWindow *other : editor.findChildren<ViewerWindow *>()) {
        if (other != &viewer && other->isVisible())
            frames.append(other->frameGeometry());
    }
    return frames;
}

} // namespace

ViewerWindow::ViewerWindow(const QString &caption, QWidget *parent, double placeDown)
    : QWidget(parent, Qt::Tool), m_scroll(new QScrollArea(this)), m_content(new QWidget),
      m_placeDown(placeDown)
{
    setWindowTitle(caption);
    // A tool window is seldom the active one: its tooltips show while the editor is.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // A viewer that comes with a skin leaves the keyboard to the editor; asked for, it takes it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_content);
    // Not the scroll area's own least size, which would leave a band around a small picture.
    m_scroll->setMinimumSize(1, 1);
    // Tab passes it by: a control that takes the keyboard is scrolled into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void ViewerWindow::scrollByKeys()
{
    m_scroll->setFocusPolicy(Qt::StrongFocus);
}

void ViewerWindow::showContent(QSize size)
{
    m_content->setMinimumSize(size);
    const QRect screen = screenArea();
    const QMargins frame = frameMargins();
    const QSize room = screen.size().shrunkBy(frame);
    // A size other than the one the window was given last is the user's: it is kept.
    if (m_fitted.isValid() && this->size() != m_fitted)
        m_userSized = true;
    const QSize client =
        m_userSized ? this->size().boundedTo(room)
                    : ViewerGeometry::clientSize(size, room,
                                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    resize(client);
    m_fitted = this->size(); // the client, unless the window's least size is larger
    const QSize frameSize = client.grownBy(frame);
    if (!m_placed) {
        m_placed = true;
        m_home = m_saved ? *m_saved : parentWidget() ? placeFrame(frameSize) : pos();
    }
    moveHome(ViewerGeometry::withinScreen(QRect(m_home, frameSize), screen));
    show();
}

void ViewerWindow::fitContentAgain()
{
    m_userSized = false;
    m_fitted = {};
}

void ViewerWindow::moveHome(QPoint place)
{
    m_moving = true;
    move(place);
    m_moving = false;
}

// Where the user puts the window is its place from then on.
void ViewerWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_moving && isVisible())
        m_home = pos();
}

QPoint ViewerWindow::inView(QPoint onContent) const
{
    return m_content->mapTo(m_scroll->viewport(), onContent);
}

void ViewerWindow::scrollContent(QPoint onContent, QPoint inView)
{
    m_scroll->horizontalScrollBar()->setValue(onContent.x() - inView.x());
    m_scroll->verticalScrollBar()->setValue(onContent.y() - inView.y());
}

QSize ViewerWindow::roomOnScreen() const
{
    return screenArea().size().shrunkBy(frameMargins());
}

QRect ViewerWindow::screenArea() const
{
    const QScreen *screen = parentWidget() ? parentWidget()->window()->screen() : this->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
}

// Before its first show the window's frame is unknown; the editor's is the best guess.
QMargins ViewerWindow::frameMargins() const
{
    const QMargins own = marginsOf(*this);
    if (!own.isNull() || !parentWidget())
        return own;
    return marginsOf(*parentWidget()->window());
}

QPoint ViewerWindow::placeFrame(QSize frame) const
{
    const QWidget &editor = *parentWidget()->window();
    return ViewerGeometry::firstPlace(editor.frameGeometry(), controlsOf(editor),
                                      otherViewersOf(editor, *this), frame, screenArea(),
                                      m_placeDown);
}
