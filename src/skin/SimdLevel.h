#pragma once

// The vector instruction sets that the codec and the pixel rows have kernels for, lowest
// first. Every kernel gives exactly what the scalar code gives; a level only makes it faster.
enum class SimdLevel
{
    Scalar,
    Ssse3,
    Avx2
};

// The highest level that this CPU runs, capped by the environment variable TARNBY_SIMD
// ("scalar", "ssse3" or "avx2"), so that the scalar paths can be measured and run on a CPU
// that has more. Found once.
SimdLevel ActiveSimdLevel();

// `wanted`, or the active level when that is lower: what a caller asking for `wanted` gets.
SimdLevel UsableSimdLevel(SimdLevel wanted);
