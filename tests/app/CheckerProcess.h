#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CheckRun
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the checker as a program, in `folder`; its standard output goes to `outFile` when
// one is given, and `input` is its standard input.
CheckRun check(const QStringList &arguments, const QString &folder, const QString &outFile = {},
               const QByteArray &input = {});

// The same without root's power to read what the permissions forbid, so that a folder
// without read permission can't be read also when the tests run as root.
CheckRun checkBoundByPermissions(const QStringList &arguments, const QString &folder);
