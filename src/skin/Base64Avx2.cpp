// The codec's AVX2 kernels: 32 characters or 24 bytes a step. Only these functions use
// AVX2, through the target attribute; the rest of the program keeps the baseline ISA.
#include "skin/Base64Kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#define TARNBY_AVX2 __attribute__((target("avx2")))

namespace {

// The six-bit values of 32 alphabet characters. For a character outside the alphabet
// ("=", blanks and NUL included) the nibble tables give a common bit, which `bad` collects.
TARNBY_AVX2 inline __m256i sixBitValues(__m256i chars, __m256i &bad)
{
    const __m256i lowTable =
        _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                         0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                         0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i highTable =
        _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                         0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                         0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    // What to add to a character, by its high nibble ("/" by an index of its own).
    const __m256i offsets =
        _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4,
                         -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i low = _mm256_and_si256(chars, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(chars, 4), nibble);
    bad = _mm256_or_si256(bad, _mm256_and_si256(_mm256_shuffle_epi8(lowTable, low),
                                                _mm256_shuffle_epi8(highTable, high)));
    const __m256i slash = _mm256_cmpeq_epi8(chars, _mm256_set1_epi8('/'));
    return _mm256_add_epi8(chars, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(slash, high)));
}

// 32 six-bit values into 24 bytes, at the start of the result.
TARNBY_AVX2 inline __m256i packed(__m256i values)
{
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i lanes = _mm256_shuffle_epi8(
        groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                                 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    return _mm256_permutevar8x32_epi32(lanes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, -1, -1));
}

TARNBY_AVX2 inline bool decodeRun(const unsigned char *in, std::uint8_t *out)
{
    __m256i bad = _mm256_setzero_si256();
    const __m256i first =
        packed(sixBitValues(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(in)), bad));
    const __m256i second =
        packed(sixBitValues(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 32)), bad));
    if (!_mm256_testz_si256(bad, bad))
        return false;
    // The first store's last 8 bytes are overwritten by the second half, which is stored
    // exactly, so nothing lands past the run's 48 bytes.
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), first);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 24), _mm256_castsi256_si128(second));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 40), _mm256_extracti128_si256(second, 1));
    return true;
}

// 24 bytes, read as two loads of 16, into 32 characters.
TARNBY_AVX2 inline __m256i encodeStep(const std::uint8_t *in)
{
    const __m256i loaded = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in))),
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 12)), 1);
    const __m256i spread = _mm256_shuffle_epi8(
        loaded, _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 1, 0, 2, 1, 4,
                                 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    const __m256i high = _mm256_mulhi_epu16(_mm256_and_si256(spread, _mm256_set1_epi32(0x0FC0FC00)),
                                            _mm256_set1_epi32(0x04000040));
    const __m256i low = _mm256_mullo_epi16(_mm256_and_si256(spread, _mm256_set1_epi32(0x003F03F0)),
                                           _mm256_set1_epi32(0x01000010));
    const __m256i values = _mm256_or_si256(high, low);
    // Each value's range picks what to add: 0-25 "A", 26-51 "a", 52-61 "0", 62 "+", 63 "/".
    const __m256i range = _mm256_or_si256(
        _mm256_subs_epu8(values, _mm256_set1_epi8(51)),
        _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(26), values), _mm256_set1_epi8(13)));
    const __m256i offsets =
        _mm256_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                         '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0,
                         'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                         '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    return _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
}

} // namespace

TARNBY_AVX2 const unsigned char *DecodeRunsAvx2(const unsigned char *in, const unsigned char *end,
                                                std::uint8_t *&out)
{
    while (end - in >= 64 && decodeRun(in, out)) {
        in = skipLineEnd(in + 64, end);
        out += 48;
    }
    return in;
}

TARNBY_AVX2 void EncodeLinesAvx2(const std::uint8_t *bytes, std::int32_t lines, char *text,
                                 const char *lineEnd, std::size_t lineEndLength)
{
    for (std::int32_t line = 0; line < lines; ++line, bytes += 48) {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(text), encodeStep(bytes));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(text + 32), encodeStep(bytes + 24));
        text += 64;
        for (std::size_t i = 0; i < lineEndLength; ++i)
            *text++ = lineEnd[i];
    }
}

#endif
