#include "BenchInputs.h"
#include "model/SkinLint.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"

#include <benchmark/benchmark.h>

#include <QImage>

using namespace BenchInputs;

namespace {

// A skin of a 3 MB strip loaded from its file, against Qt's decoding of the strip's BMP
// alone. Run on their own (--benchmark_filter='BM_LoadSkin$|BM_QtBmpDecode'), so that no
// other benchmark has left the process buffers to reuse, the load takes at most half of
// Qt's decode.
void BM_LoadSkin(benchmark::State &state)
{
    const QString path = largeSkinPath();
    for (auto _ : state) {
        Tarn_Skin skin(path, 0);
        benchmark::DoNotOptimize(skin.GetMessages().size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_LoadSkin);

void BM_QtBmpDecode(benchmark::State &state)
{
    const QByteArray &bmp = largeStripBmp();
    for (auto _ : state) {
        QImage image;
        image.loadFromData(bmp, "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * bmp.size());
}
BENCHMARK(BM_QtBmpDecode);

// What a straightforward Qt version does with the same skin: decode the block's base64,
// then the BMP.
void BM_QtPipeline(benchmark::State &state)
{
    const QByteArray &skin = largeSkinFile();
    const qsizetype start = skin.indexOf("[IMAGE]\r\n") + 9;
    const QByteArray block = skin.mid(start, skin.indexOf("[END]") - start);
    for (auto _ : state) {
        QImage image;
        image.loadFromData(QByteArray::fromBase64(block), "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_QtPipeline);

// The lint on a section of a million unknown keys, each measured against every known key
// for the nearest one.
void BM_LintManyUnknownKeys(benchmark::State &state)
{
    const QByteArray &text = manyUnknownKeys();
    const SkinOutline outline(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(SkinLint::warnings(outline).size());
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_LintManyUnknownKeys)->Unit(benchmark::kMillisecond);

} // namespace
