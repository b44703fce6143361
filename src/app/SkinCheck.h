#pragma once

#include "model/SkinFinding.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class CheckOptions;
class QIODevice;
class Tarn_Skin;

// The checker's work on one skin file: loads it as the editor's validation does and
// reports the same findings, as text lines, compiler-style lines, GitHub workflow commands
// or JSON; with the lint's warnings when asked.
class SkinCheck
{
public:
    enum ExitCode
    {
        AllOk = 0,
        Findings = 1,
        Failed = 2
    };

    // What one file adds to the checker's streams and exit status.
    struct FileReport
    {
        QByteArray out;   // the lines for standard output
        QByteArray err;   // the lines for standard error
        QJsonObject json; // the file's object of the JSON report
        ExitCode status;
    };

    // `file` as given, the system's bytes; "-" reads the skin from `input`, the program's
    // standard input (null when it was started without one), its images then from the
    // current folder.
    static FileReport checkFile(const QByteArray &file, const CheckOptions &options,
                                QIODevice *input);
    // What a path that can't be checked at all adds: the line "PATH: error: ERROR" on
    // standard error, both with C escapes (cEscaped()) whatever the format, and the status
    // Failed.
    static FileReport failure(const QByteArray &path, const QString &error);

    // The JSON report of all files: the layout's version, the counts of files, of those that
    // could not be checked and of the findings of each severity, and the files' objects in
    // the order given.
    static QByteArray jsonReport(const QJsonArray &files);

private:
    struct Result
    {
        QByteArray file;                 // as given
        std::shared_ptr<Tarn_Skin> skin; // null when the file could not be checked
        QList<SkinFinding> report;       // the model's messages or "Skin is OK", long lines
        QList<SkinFinding> warnings;     // the lint's, when asked for
        QString error;
    };

    static Result check(const QByteArray &file, bool lint, QIODevice *input);
    static QJsonObject toJson(const Result &result, bool lint);
};
