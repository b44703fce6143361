#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

#include <linux/capability.h>
#include <sys/prctl.h>

ProgramRun runProgram(QProcess &process, const QString &program, const QStringList &arguments,
                      const QString &folder, const QString &outFile, const QByteArray &input)
{
    process.setWorkingDirectory(folder);
    if (!outFile.isEmpty())
        process.setStandardOutputFile(outFile);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CheckRun check(const QStringList &arguments, const QString &folder, const QString &outFile,
               const QByteArray &input)
{
    QProcess process;
    return runProgram(process, QStringLiteral(TARNBY_CHECKER), arguments, folder, outFile, input);
}

QJsonArray jsonFiles(const QString &out)
{
    return QJsonDocument::fromJson(out.toUtf8()).array();
}

ProgramRun runBoundByPermissions(const QString &program, const QStringList &arguments,
                                 const QString &folder)
{
    QProcess process;
    // Root's program gets only the capabilities of the bounding set; without root they are
    // no one's to drop, and the calls fail harmlessly.
    process.setChildProcessModifier([] {
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_CHOWN, CAP_FOWNER})
            prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    });
    return runProgram(process, program, arguments, folder);
}

CheckRun checkBoundByPermissions(const QStringList &arguments, const QString &folder)
{
    return runBoundByPermissions(QStringLiteral(TARNBY_CHECKER), arguments, folder);
}
