#pragma once

#include <QObject>

class QPlainTextEdit;

// Ends the process once `textArea` has painted with text in it, before anything else that
// waits in the event queue, and writes that moment on standard output in microseconds
// since the epoch. The start-up benchmark (bench/editor-start) sets
// TARNBY_QUIT_AFTER_FIRST_PAINT to time the way from the start to a window that shows a
// skin; the process's own end, which the user never waits for at start, stays out of it.
class FirstPaintExit : public QObject
{
public:
    // Watches `textArea` when the environment variable is set; else does nothing.
    static void installIfAsked(QPlainTextEdit &textArea);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    explicit FirstPaintExit(QPlainTextEdit &textArea);

    QPlainTextEdit &m_textArea;
};
