#pragma once

#include <QByteArrayList>

class QIODevice;

// tarnby-skin-check: its options, the files they stand for, checked in parallel, and the
// report in the order the files were given.
class CheckCommand
{
public:
    // Runs the checker on the arguments after the program name, as the system's bytes;
    // returns the exit code. A report that can't be written to `out` fails.
    static int run(const QByteArrayList &arguments, QIODevice &out, QIODevice &err);
};
