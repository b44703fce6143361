#include "BenchInputs.h"
#include "skin/SkinFormat.h"
#include "editor/SkinText.h"
#include "editor/SkinValidation.h"
#include "skin/SkinWriter.h"
#include "model/Tarn_Skin.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace BenchInputs;

namespace {

// What opening a skin does besides the window: load the model, take its images into the
// slots, load the text part, and validate the document from memory.
void BM_OpenAndValidate(benchmark::State &state)
{
    const QString path = largeSkinPath();
    for (auto _ : state) {
        std::optional<Bitmap> strip = *Tarn_Skin(path, 0).GetImage(0);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QStringList text = SkinText::fromFileLines(SkinFormat::ReadTextPart(file));
        const QList<QByteArray> lines = SkinText::toFileLinesLossy(text);
        const QStringList report =
            ValidateSkinFile(SkinWriter::ComposeSkin(lines, &*strip, nullptr), lines,
                             QFileInfo(path).path(), path, {*strip});
        benchmark::DoNotOptimize(report.size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_OpenAndValidate);

} // namespace
