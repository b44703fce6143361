#include "editor/ExposeWatcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

ExposeWatcher::ExposeWatcher(QWidget &window, std::function<void()> action)
    : QObject(&window), m_window(window), m_action(std::move(action))
{}

void ExposeWatcher::whenExposed(QWidget &window, std::function<void()> action)
{
    QWindow *handle = window.windowHandle();
    if (!handle || handle->isExposed()) {
        QMetaObject::invokeMethod(&window, std::move(action), Qt::QueuedConnection);
        return;
    }
    handle->installEventFilter(new ExposeWatcher(window, std::move(action)));
}

bool ExposeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // After the expose itself is handled: the window is drawn before the action runs.
        QMetaObject::invokeMethod(&m_window, std::move(m_action), Qt::QueuedConnection);
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
