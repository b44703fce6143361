#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

class QProcess;

// What a program that ran said and how it ended.
struct ProgramRun
{
    int exitCode;
    QString out;
    QString err;
};
using CheckRun = ProgramRun;

// Runs `program` with `process`'s settings, in `folder`; its standard output goes to
// `outFile` when one is given, and `input` is its standard input.
ProgramRun runProgram(QProcess &process, const QString &program, const QStringList &arguments,
                      const QString &folder, const QString &outFile = {},
                      const QByteArray &input = {});

// Runs the checker as a program, in `folder`; its standard output goes to `outFile` when
// one is given, and `input` is its standard input.
CheckRun check(const QStringList &arguments, const QString &folder, const QString &outFile = {},
               const QByteArray &input = {});

// The files' objects of the checker's JSON report in `out`.
QJsonArray jsonFiles(const QString &out);

// Runs `program` without root's power over files of other users and over permissions, so
// that what the permissions forbid is forbidden also when the tests run as root.
ProgramRun runBoundByPermissions(const QString &program, const QStringList &arguments,
                                 const QString &folder);
// The checker so, so that a folder without read permission can't be read.
CheckRun checkBoundByPermissions(const QStringList &arguments, const QString &folder);
