#include "skin/LargeBuffers.h"

#include <cstdint>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

void KeepLargeBuffers()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20); // glibc's largest on 64-bit systems
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    });
#endif
}

void AdviseHugePages(void *data, qsizetype size)
{
#ifdef MADV_HUGEPAGE
    // x86-64's huge page; where the system's is another, the advice still does no harm.
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (start + std::uintptr_t(size)) & ~(HugePage - 1);
    if (size > 0 && first < end)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
