// 24-bit pixel rows with AVX2: eight pixels a step, the target attribute keeping AVX2 to
// this function.
#include "skin/TrueColorRows.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

__attribute__((target("avx2"))) int ConvertBgr24Avx2(const uchar *in, QRgb *out, int width)
{
    // Each lane takes four pixels from a load of 16 bytes; the second load reads 4 bytes
    // past the step's 24, so the step ends that far before the row's end.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; 3 * (x + 8) + 4 <= 3 * width; x += 8, in += 24) {
        const __m256i loaded = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in))),
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 12)), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x),
                            _mm256_or_si256(_mm256_shuffle_epi8(loaded, spread), opaque));
    }
    return x;
}

#endif
