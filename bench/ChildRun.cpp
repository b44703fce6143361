#include "ChildRun.h"

#include <QProcess>

ChildRun ChildRun::of(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TARNBY_PEAK_RSS), QStringList{program} + arguments);
    process.waitForFinished(-1);
    ChildRun run;
    if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
        run.peakRssMB = process.readAllStandardOutput().trimmed().toDouble() / 1024;
    }
    return run;
}
