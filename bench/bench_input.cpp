// bench_input KIND FILE: writes the skin of the benchmarks' inputs (BenchInputs) of KIND,
// "large" (a strip of 60 tiles of 128 pixels, 4 MB), "huge" or "tiny", to FILE, for the
// scripts that time whole programs on it.
#include "BenchInputs.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    using Path = QString (*)();
    const struct
    {
        const char *kind;
        Path path;
    } kinds[] = {{"large", BenchInputs::largeSkinPath},
                 {"huge", BenchInputs::hugeSkinPath},
                 {"tiny", BenchInputs::tinySkinPath}};
    for (const auto &kind : kinds) {
        if (argc == 3 && std::strcmp(argv[1], kind.kind) == 0) {
            QFile::remove(QFile::decodeName(argv[2]));
            return QFile::copy(kind.path(), QFile::decodeName(argv[2])) ? 0 : 1;
        }
    }
    std::fputs("usage: bench_input large|huge|tiny FILE\n", stderr);
    return 2;
}
