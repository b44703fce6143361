#include "app/CheckCommand.h"
#include "skin/LargeBuffers.h"
#include "skin/QuietMessages.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // Asked before anything opens a descriptor: with standard input closed, the first one
    // opened takes its number, and "-" would read one of the program's own.
    const bool inputOpen = ::fcntl(STDIN_FILENO, F_GETFD) != -1;
    // The files of a skin pack want buffers of the same large sizes one after another.
    KeepLargeBuffers();
    InstallQuietMessageHandler();
    // No display is needed: images are decoded without a GUI application.
    QCoreApplication app(argc, argv);
    // The paths as the system has them: a name that is no UTF-8 still names its file.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    QFile in;
    QFile out;
    QFile err;
    if (inputOpen)
        in.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return CheckCommand::run(arguments, inputOpen ? &in : nullptr, out, err);
}
