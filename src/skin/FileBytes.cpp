#include "skin/FileBytes.h"

#include "skin/FileReadError.h"

#include <QDir>
#include <QFile>

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileReadError(QStringLiteral("Cannot open file \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString())
                                .toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileReadError(QStringLiteral("Cannot read file \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString())
                                .toStdString());
    return bytes;
}
