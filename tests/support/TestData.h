#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "support/QtPrinters.h"

// The committed fixtures under tests/data.
QString testDataPath(const QString &relative);

// A file of the project, such as data/Template.skn.
QString projectPath(const QString &relative);
QByteArray readTestData(const QString &relative);

// Whether the tests run as root, who reads and writes files without permission.
bool runningAsRoot();

// Writes `bytes` to `path`, creating its folder; fails the program when it can't.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// The same for a name that Qt can't spell: the system's bytes.
void writeNativeFile(const QByteArray &path, const QByteArray &bytes);

// The names in a folder as the system spells them, "." and ".." left out, sorted; the
// folder by its bytes too.
QList<QByteArray> folderEntries(const QByteArray &folder);
