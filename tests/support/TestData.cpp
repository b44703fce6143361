#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>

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

void writeNativeFile(const QByteArray &path, const QByteArray &bytes)
{
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                     std::size_t(bytes.size()))
        qFatal("cannot write %s", path.constData());
    std::fclose(file);
}

QList<QByteArray> folderEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        qFatal("cannot list %s", folder.constData());
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
