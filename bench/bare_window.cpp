// bare_window SKIN: the reference of bench/editor-start, a bare QMainWindow with a
// QPlainTextEdit that shows the skin's text part, as large as the editor's window opens
// (so that both paint as many pixels), ended as the editor is at its first paint with text.
#include "editor/FirstPaintExit.h"
#include "editor/TMain.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile file(argc > 1 ? QFile::decodeName(argv[1]) : QString());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const qsizetype blocks = bytes.indexOf("\n[IMAGE]");
    QMainWindow window;
    auto *text = new QPlainTextEdit(&window);
    text->setPlainText(QString::fromLatin1(blocks < 0 ? bytes : bytes.first(blocks)));
    window.setCentralWidget(text);
    FirstPaintExit::installIfAsked(*text);
    window.resize(TMain::DefaultSize);
    window.show();
    return app.exec();
}
