#include "ViewerWindow.h"

#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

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
    QSize client = size;
    if (const QScreen *s = screen()) // leaves room for the window's frame
        client = client.boundedTo(s->availableGeometry().size() - QSize(40, 80));
    resize(client);
    if (!m_placed && parentWidget()) {
        // First shown beside the editor rather than over it.
        m_placed = true;
        const QRect editor = parentWidget()->window()->frameGeometry();
        move(editor.right() + 8, editor.top() + static_cast<int>(m_placeDown * editor.height()));
    }
    show();
}
