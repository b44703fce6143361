// 24-bit pixel rows with SSSE3: four pixels a step, the target attribute keeping SSSE3 to
// this function.
#include "skin/TrueColorRows.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

__attribute__((target("ssse3"))) int ConvertBgr24Ssse3(const uchar *in, QRgb *out, int width)
{
    // A load of 16 bytes for a step of 12: the step ends 4 bytes before the row's end.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; 3 * (x + 4) + 4 <= 3 * width; x += 4, in += 12) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x),
                         _mm_or_si128(_mm_shuffle_epi8(loaded, spread), opaque));
    }
    return x;
}

#endif
