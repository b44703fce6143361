#include "app/SkinRender.h"
#include "skin/QuietMessages.h"

#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

int main(int argc, char **argv)
{
    InstallQuietMessageHandler();
    // Drawing needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return SkinRender::run(QGuiApplication::arguments().mid(1),
                           QGuiApplication::applicationDirPath(), out, err);
}
