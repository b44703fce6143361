#include "BenchInputs.h"
#include "document/SkinText.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

using namespace BenchInputs;

namespace {

// The checker on two million sections, in a child process so that its peak memory is its
// own: the counter is that peak over the file's size, which must stay below 10.
void BM_CheckerManySections(benchmark::State &state)
{
    const QString path = manySectionsPath();
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state) {
        QProcess checker;
        checker.setStandardOutputFile(QProcess::nullDevice());
        checker.start(QStringLiteral(TARNBY_CHECKER), {path});
        checker.waitForFinished(-1);
        benchmark::DoNotOptimize(checker.exitCode());
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["file_MB"] = double(size) / (1 << 20);
    state.counters["peak_per_file_size"] = double(usage.ru_maxrss) * 1024 / double(size);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_CheckerManySections)->Unit(benchmark::kMillisecond)->UseRealTime();

// The index of the same text, in this process.
void BM_IniIndexManySections(benchmark::State &state)
{
    QFile file(manySectionsPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        const IniText ini = IniText::fromBytes(text);
        benchmark::DoNotOptimize(ini.ReadString("S1999999", "k", {}));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_IniIndexManySections)->Unit(benchmark::kMillisecond);

// What the editor reads of a skin that is one line of 50 MB, up to the text it shows.
void BM_TextPartOneLongLine(benchmark::State &state)
{
    QByteArray file = oneLongLine();
    for (auto _ : state) {
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(SkinText::fromFileLines(SkinFormat::ReadTextPart(buffer)));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_TextPartOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace
