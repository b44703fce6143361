#include "CheckerProcess.h"

#include <gtest/gtest.h>

#include <QProcess>

CheckRun check(const QStringList &arguments, const QString &folder, const QString &outFile,
               const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (!outFile.isEmpty())
        process.setStandardOutputFile(outFile);
    process.start(QStringLiteral(TARNBY_CHECKER), arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
