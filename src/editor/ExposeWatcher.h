#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once a window is on the screen: mapped, placed and given its frame by
// the window manager, which a show event comes before.
class ExposeWatcher : public QObject
{
    Q_OBJECT
public:
    // Calls `action` from the event loop after `window`, which has been shown, is first
    // exposed; never when the window is gone before.
    static void whenExposed(QWidget &window, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExposeWatcher(QWidget &window, std::function<void()> action);

    QWidget &m_window;
    std::function<void()> m_action;
};
