#include "editor/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>

FirstPaintExit::FirstPaintExit(QPlainTextEdit &textArea) : QObject(&textArea), m_textArea(textArea)
{
    textArea.viewport()->installEventFilter(this);
}

void FirstPaintExit::installIfAsked(QPlainTextEdit &textArea)
{
    if (qEnvironmentVariableIsSet("TARNBY_QUIT_AFTER_FIRST_PAINT"))
        new FirstPaintExit(textArea);
}

bool FirstPaintExit::eventFilter(QObject *watched, QEvent *event)
{
    // Once this paint is done, ahead of what is queued already.
    if (event->type() == QEvent::Paint && !m_textArea.document()->isEmpty())
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    return QObject::eventFilter(watched, event);
}

void FirstPaintExit::customEvent(QEvent *)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
    std::_Exit(0);
}
