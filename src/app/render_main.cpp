#include "app/SkinRender.h"
#include "skin/NativePath.h"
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
    QGuiApplication app(argc, argv); // takes its own options out of argv
    // As the system's bytes, so that names that are no UTF-8 find their files.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(NativePath::decode(argv[i]));
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return SkinRender::run(arguments, QGuiApplication::applicationDirPath(), out, err);
}
