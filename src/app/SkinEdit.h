#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// tarnby-skin-edit: applies operations to a skin through the editor's own commands, in the
// order given, and writes the result, without a display.
class SkinEdit
{
public:
    enum ExitCode
    {
        Written = 0,
        Findings = 1, // written, but the result has findings (tarnby-skin-check lists them)
        Failed = 2    // nothing written
    };

    // Runs the program on the arguments after its name; returns the exit code. The skin
    // goes to `out` for "-o -"; failures and warnings go to `err`.
    static int run(const QStringList &arguments, QIODevice &out, QIODevice &err);
};
