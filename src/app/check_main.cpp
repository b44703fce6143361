#include "app/CheckCommand.h"
#include "skin/QuietMessages.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char **argv)
{
    InstallQuietMessageHandler();
    // No display is needed: images are decoded without a GUI application.
    QCoreApplication app(argc, argv);
    // The paths as the system has them: a name that is no UTF-8 still names its file.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return CheckCommand::run(arguments, out, err);
}
