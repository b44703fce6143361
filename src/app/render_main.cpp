#include "app/SkinRender.h"
#include "help/Version.h"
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
    QGuiApplication::setApplicationName(QStringLiteral("tarnby-skin-render"));
    QGuiApplication::setApplicationVersion(QLatin1StringView(ProgramVersion));
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return SkinRender::run(QGuiApplication::arguments(), QGuiApplication::applicationDirPath(), out,
                           err);
}
