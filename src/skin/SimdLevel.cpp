#include "skin/SimdLevel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

SimdLevel detectedLevel()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return SimdLevel::Avx2;
    if (__builtin_cpu_supports("ssse3"))
        return SimdLevel::Ssse3;
#endif
    return SimdLevel::Scalar;
}

SimdLevel cappedLevel()
{
    const SimdLevel detected = detectedLevel();
    const char *cap = std::getenv("TARNBY_SIMD");
    if (!cap)
        return detected;
    constexpr struct
    {
        const char *name;
        SimdLevel level;
    } Names[] = {
        {"scalar", SimdLevel::Scalar}, {"ssse3", SimdLevel::Ssse3}, {"avx2", SimdLevel::Avx2}};
    for (const auto &entry : Names) {
        if (std::strcmp(cap, entry.name) == 0)
            return std::min(detected, entry.level);
    }
    return detected;
}

} // namespace

SimdLevel ActiveSimdLevel()
{
    static const SimdLevel level = cappedLevel();
    return level;
}

SimdLevel UsableSimdLevel(SimdLevel wanted)
{
    return std::min(wanted, ActiveSimdLevel());
}
