#include "viewers/ViewerWindow.h"

#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

ViewerWindow::ViewerWindow(const QString &caption, QWidget *parent, double placeDown)
    : QWidget(parent, Qt::Tool), m_scroll(new QScrollArea(this)), m_content(new QWidget),
      m_placeDown(placeDown)
{
    setWindowTitle(caption);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void ViewerWindow::showContent(QSize size)
{
    m_content->setFixedSize(size);
    const QRect screenArea =
        screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    // Room for the window's frame.
    resize(size.boundedTo(screenArea.size() - QSize(40, 80)));
    if (!m_placed && parentWidget()) {
        // First shown beside the editor rather than over it, as far as the screen allows.
        m_placed = true;
        const QRect editor = parentWidget()->window()->frameGeometry();
        QPoint at(editor.right() + 8,
                  editor.top() + static_cast<int>(m_placeDown * editor.height()));
        at.setX(std::max(screenArea.left(), std::min(at.x(), screenArea.right() - width() - 8)));
        at.setY(std::max(screenArea.top(), std::min(at.y(), screenArea.bottom() - height() - 40)));
        move(at);
    }
    show();
}
