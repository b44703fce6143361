#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTextStream;
class Tarn_Skin;

// tarnby-skin-check: loads each skin file given as the editor's validation does and
// reports the model's findings, as text lines or as JSON.
class SkinCheck
{
public:
    enum ExitCode
    {
        AllOk = 0,
        Findings = 1,
        Failed = 2
    };

    // Runs the checker on the arguments after the program name; returns the exit code.
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

private:
    struct Result
    {
        QString file;
        std::shared_ptr<Tarn_Skin> skin; // null when the file could not be checked
        QString error;
    };

    static Result check(const QString &file);
    static QJsonObject toJson(const Result &result);
};
