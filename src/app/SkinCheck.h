#pragma once

#include "model/SkinFinding.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class Tarn_Skin;

// tarnby-skin-check: loads each skin file given as the editor's validation does and
// reports the same findings, as text lines, compiler-style lines, GitHub workflow commands or
// JSON; with the lint's warnings when asked.
class SkinCheck
{
public:
    enum ExitCode
    {
        AllOk = 0,
        Findings = 1,
        Failed = 2
    };

    // Runs the checker on the arguments after the program name, as the system's bytes;
    // returns the exit code. A report that can't be written to `out` fails.
    static int run(const QByteArrayList &arguments, QIODevice &out, QIODevice &err);

private:
    struct Result
    {
        QByteArray file;                 // as given
        std::shared_ptr<Tarn_Skin> skin; // null when the file could not be checked
        QList<SkinFinding> report;       // the model's messages or "Skin is OK", long lines
        QList<SkinFinding> warnings;     // the lint's, when asked for
        QString error;
    };

    static Result check(const QByteArray &file, bool lint);
    static QJsonObject toJson(const Result &result, bool lint);
};
