#include "app/WindowSystemStart.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *programName = "";
QString platformReason;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The platform's first complaint names the cause; what follows only says the plugin failed.
    if (platformReason.isEmpty() && context.category &&
        std::strncmp(context.category, "qt.qpa", 6) == 0)
        platformReason = message.trimmed();
    if (type != QtFatalMsg)
        return;
    const QString reason =
        platformReason.isEmpty() ? message.section(u'\n', 0, 0).trimmed() : platformReason;
    std::fprintf(stderr, "%s: cannot start the window system: %s\n", programName,
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

void InstallWindowSystemStartHandler(const char *program)
{
    programName = program;
    qInstallMessageHandler(handler);
}
