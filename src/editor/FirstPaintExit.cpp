#include "editor/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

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
    if (event->type() == QEvent::Paint && !m_textArea.document()->isEmpty()) {
        // Once this paint is done.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                std::fflush(stdout);
                std::_Exit(0);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
