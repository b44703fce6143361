#pragma once

#include <QByteArray>

// Inputs shared by the benchmarks, made once with a fixed seed.
namespace BenchInputs {

constexpr qsizetype DataSize = qsizetype{4} << 20;

// DataSize random bytes.
const QByteArray &randomBytes();

// Their block text: 64-character lines with CR LF, NUL-terminated, as in a skin file.
const QByteArray &blockText();

} // namespace BenchInputs
