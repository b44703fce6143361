#include "BenchInputs.h"
#include "ChildRun.h"
#include "document/SkinText.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

using namespace BenchInputs;

namespace {

// The checker on two million sections, in a child process so that its peak memory is its
// own: the counter is that peak over the file's size, which must stay below 10.
void BM_CheckerManySections(benchmark::State &state)
{
    const QString path = manySectionsPath();
    const qint64 size = QFileInfo(path).size();
    ChildRun run;
    for (auto _ : state)
        run = ChildRun::of(QStringLiteral(TARNBY_CHECKER), {path});
    state.counters["peak_rss_MB"] = run.peakRssMB;
    state.counters["file_MB"] = double(size) / (1 << 20);
    state.counters["peak_per_file_size"] = run.peakRssMB * (1 << 20) / double(size);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_CheckerManySections)->Unit(benchmark::kMillisecond)->UseRealTime();

// The checker on a skin of about 16 MB, against its own baseline, the same skin with
// tiles of one pixel: what the load holds at its peak, over the file's size (at most 1.6).
void BM_CheckerHugeSkin(benchmark::State &state)
{
    const QString path = hugeSkinPath();
    const qint64 size = QFileInfo(path).size();
    ChildRun run;
    for (auto _ : state)
        run = ChildRun::of(QStringLiteral(TARNBY_CHECKER), {path});
    const ChildRun baseline = ChildRun::of(QStringLiteral(TARNBY_CHECKER), {tinySkinPath()});
    if (run.exitCode != 0 || baseline.exitCode != 0)
        state.SkipWithError("the checker failed on the bench skins");
    state.counters["peak_rss_MB"] = run.peakRssMB;
    state.counters["baseline_MB"] = baseline.peakRssMB;
    state.counters["file_MB"] = double(size) / (1 << 20);
    state.counters["above_baseline_per_file_size"] =
        (run.peakRssMB - baseline.peakRssMB) * (1 << 20) / double(size);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_CheckerHugeSkin)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The index of a skin: a short text, then a strip of some 4 MB of base64 lines that hold
// no line that counts but the last.
void BM_IniIndexSkin(benchmark::State &state)
{
    const QByteArray &file = largeSkinFile();
    for (auto _ : state) {
        const IniText ini = IniText::fromBytes(file);
        benchmark::DoNotOptimize(ini.headerLineStarts().size());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_IniIndexSkin);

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
