#include "BenchInputs.h"
#include "document/RecoveryFile.h"
#include "document/SkinDocument.h"
#include "skin/AtomicWrite.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace BenchInputs;

namespace {

// What opening a skin does besides the window: the document opens the file and validates
// itself from memory.
void BM_OpenAndValidate(benchmark::State &state)
{
    const QString path = largeSkinPath();
    for (auto _ : state) {
        SkinDocument document;
        document.OpenSkin(path);
        benchmark::DoNotOptimize(document.Validate().size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_OpenAndValidate);

} // namespace

namespace {

// What the window does each time typing pauses on a large skin: its whole state, the
// embedded strip's bytes with it, through the checked atomic write.
void BM_RecoveryWrite(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("skin.recovery"));
    for (auto _ : state) {
        const QByteArray bytes =
            RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc());
        benchmark::DoNotOptimize(WriteFileAtomically(path, bytes).size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

// What the next start does with it.
void BM_RecoveryRead(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    const QByteArray bytes =
        RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryFile::decode(bytes).has_value());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_RecoveryRead)->Unit(benchmark::kMillisecond);

} // namespace
