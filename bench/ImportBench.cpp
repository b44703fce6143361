#include "BenchInputs.h"
#include "skin/ImageImport.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

using namespace BenchInputs;

namespace {

// The large strip as an artist saves it: a PNG, with alpha.
QString largeStripPng(const QTemporaryDir &dir)
{
    QImage image = QImage::fromData(largeStripBmp(), "BMP").convertToFormat(QImage::Format_ARGB32);
    const QString path = dir.filePath(QStringLiteral("strip.png"));
    image.save(path, "PNG");
    return path;
}

// Assign's reading of a PNG: decoding it, and the conversion to a 24-bit BMP that follows.
void BM_ImportPng(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = largeStripPng(dir);
    for (auto _ : state) {
        const ImageImport::Image image = ImageImport::read(path, ImageImport::LowDepth::Convert);
        benchmark::DoNotOptimize(image.bitmap.width());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_ImportPng)->Unit(benchmark::kMillisecond);

// The conversion alone, from decoded pixels.
void BM_ConvertToTrueColor(benchmark::State &state)
{
    const QImage pixels =
        QImage::fromData(largeStripBmp(), "BMP").convertToFormat(QImage::Format_ARGB32);
    for (auto _ : state) {
        const ImageImport::Image image = ImageImport::convert(pixels, "PNG");
        benchmark::DoNotOptimize(image.bitmap.width());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_ConvertToTrueColor)->Unit(benchmark::kMillisecond);

} // namespace
