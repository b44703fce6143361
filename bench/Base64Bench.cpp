#include "BenchInputs.h"
#include "skin/Base64.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace BenchInputs;

namespace {

void BM_Memcpy(benchmark::State &state)
{
    const QByteArray &bytes = randomBytes();
    std::vector<char> out(static_cast<std::size_t>(bytes.size()));
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.constData(), out.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Memcpy);

void BM_DecodeBase64(benchmark::State &state)
{
    const QByteArray &text = blockText();
    std::vector<std::uint8_t> out(DecodedBufferSize(text.size()));
    for (auto _ : state) {
        std::int32_t count = 0;
        DecodeBase64(text.constData(), out.data(), count);
        benchmark::DoNotOptimize(count);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * randomBytes().size());
}
BENCHMARK(BM_DecodeBase64);

void BM_QtFromBase64(benchmark::State &state)
{
    const QByteArray &text = blockText();
    for (auto _ : state) {
        QByteArray bytes = QByteArray::fromBase64(text);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * randomBytes().size());
}
BENCHMARK(BM_QtFromBase64);

void BM_EncodeBase64(benchmark::State &state)
{
    const QByteArray &bytes = randomBytes();
    std::vector<char> text(EncodedBufferSize(bytes.size()));
    for (auto _ : state) {
        EncodeBase64(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                     static_cast<std::int32_t>(bytes.size()), text.data());
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_EncodeBase64);

void BM_QtToBase64(benchmark::State &state)
{
    const QByteArray &bytes = randomBytes();
    for (auto _ : state) {
        QByteArray text = bytes.toBase64();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_QtToBase64);

} // namespace
