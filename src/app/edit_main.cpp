#include "app/SkinEdit.h"
#include "skin/NativePath.h"
#include "skin/QuietMessages.h"

#include <QFile>
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // Looked at first: a closed standard output gets the number of the next file opened.
    const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    InstallQuietMessageHandler();
    // The document's text wants a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // takes its own options out of argv
    // As the system's bytes, so that names that are no UTF-8 find their files.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(NativePath::decode(argv[i]));
    QFile out;
    QFile err;
    if (outputOpen)
        out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return SkinEdit::run(arguments, out, err);
}
