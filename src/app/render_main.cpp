#include "app/ProgramData.h"
#include "app/SkinRender.h"
#include "skin/NativePath.h"
#include "skin/QuietMessages.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // Looked at first: a closed standard output gets the number of the next file opened.
    const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    InstallQuietMessageHandler();
    // Text needs a GUI application, for its fonts, but never a display; only the poses
    // panel has text. The board is drawn without, sparing the set-up of both.
    const bool drawsText = std::any_of(
        argv + 1, argv + argc, [](const char *arg) { return std::strcmp(arg, "--poses") == 0; });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application takes its own options out of argv.
    const std::unique_ptr<QCoreApplication> app =
        drawsText ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    // As the system's bytes, so that names that are no UTF-8 find their files.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(NativePath::decode(argv[i]));
    QFile out;
    QFile err;
    if (outputOpen)
        out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return SkinRender::run(arguments, ProgramData::Folder(QCoreApplication::applicationDirPath()),
                           out, err);
}
