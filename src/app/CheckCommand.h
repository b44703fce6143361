#pragma once

#include <QByteArrayList>

class QIODevice;

// tarnby-skin-check: its options, the files they stand for, checked in parallel, and the
// report in the order the files were given.
class CheckCommand
{
public:
    // Runs the checker on the arguments after the program name, as the system's bytes;
    // returns the exit code. `in` is what the file "-" reads, null when the program was
    // started with its standard input closed. A report that can't be written to `out` fails.
    static int run(const QByteArrayList &arguments, QIODevice *in, QIODevice &out, QIODevice &err);
};
