#pragma once

#include <QObject>

class QPlainTextEdit;

// Ends the process at once, without tearing anything down, when `textArea` has painted
// with text in it: the start-up benchmark (bench/editor-start) times the way from the
// start to a window that shows a skin, and sets TARNBY_QUIT_AFTER_FIRST_PAINT for it.
class FirstPaintExit : public QObject
{
public:
    // Watches `textArea` when the environment variable is set; else does nothing.
    static void installIfAsked(QPlainTextEdit &textArea);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstPaintExit(QPlainTextEdit &textArea);

    QPlainTextEdit &m_textArea;
};
