#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString testDataPath(const QString &relative)
{
    return QStringLiteral(TARNBY_TEST_DATA "/") + relative;
}

QString projectPath(const QString &relative)
{
    return QStringLiteral(TARNBY_SOURCE_DIR "/") + relative;
}

QByteArray readTestData(const QString &relative)
{
    return readFile(testDataPath(relative));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

bool runningAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}
