#include "skin/QuietMessages.h"

#include <QtGlobal>

void InstallQuietMessageHandler()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}
