#include "BenchInputs.h"
#include "document/SkinDocument.h"

#include <benchmark/benchmark.h>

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
