#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a file. Throws FileReadError, naming the file and the reason, when
// it can't be opened or read.
QByteArray ReadFileBytes(const QString &path);
