// The codec's SSSE3 kernels: 16 characters or 12 bytes a step, for CPUs without AVX2. Only
// these functions use SSSE3, through the target attribute.
#include "skin/Base64Kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <cstring>

#define TARNBY_SSSE3 __attribute__((target("ssse3")))

namespace {

// As in the AVX2 kernel: six-bit values, and a bit in `bad` for every other character.
TARNBY_SSSE3 inline __m128i sixBitValues(__m128i chars, __m128i &bad)
{
    const __m128i lowTable = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                           0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highTable = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10,
                                            0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i low = _mm_and_si128(chars, nibble);
    const __m128i high = _mm_and_si128(_mm_srli_epi32(chars, 4), nibble);
    bad = _mm_or_si128(
        bad, _mm_and_si128(_mm_shuffle_epi8(lowTable, low), _mm_shuffle_epi8(highTable, high)));
    const __m128i slash = _mm_cmpeq_epi8(chars, _mm_set1_epi8('/'));
    return _mm_add_epi8(chars, _mm_shuffle_epi8(offsets, _mm_add_epi8(slash, high)));
}

// 16 six-bit values into 12 bytes, at the start of the result.
TARNBY_SSSE3 inline __m128i packed(__m128i values)
{
    const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
    const __m128i groups = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    return _mm_shuffle_epi8(groups,
                            _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

TARNBY_SSSE3 inline __m128i load(const unsigned char *in)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
}

TARNBY_SSSE3 inline bool decodeRun(const unsigned char *in, std::uint8_t *out)
{
    __m128i bad = _mm_setzero_si128();
    const __m128i quarters[4] = {
        packed(sixBitValues(load(in), bad)), packed(sixBitValues(load(in + 16), bad)),
        packed(sixBitValues(load(in + 32), bad)), packed(sixBitValues(load(in + 48), bad))};
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF)
        return false;
    // Each store's last 4 bytes are overwritten by the next; the last is stored exactly.
    for (int q = 0; q < 3; ++q)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 12 * q), quarters[q]);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 36), quarters[3]);
    const int last = _mm_cvtsi128_si32(_mm_srli_si128(quarters[3], 8));
    std::memcpy(out + 44, &last, 4);
    return true;
}

// 12 bytes, read as one load of 16, into 16 characters.
TARNBY_SSSE3 inline __m128i encodeStep(const std::uint8_t *in)
{
    const __m128i spread =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in)),
                         _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    const __m128i high = _mm_mulhi_epu16(_mm_and_si128(spread, _mm_set1_epi32(0x0FC0FC00)),
                                         _mm_set1_epi32(0x04000040));
    const __m128i low = _mm_mullo_epi16(_mm_and_si128(spread, _mm_set1_epi32(0x003F03F0)),
                                        _mm_set1_epi32(0x01000010));
    const __m128i values = _mm_or_si128(high, low);
    // Each value's range picks what to add: 0-25 "A", 26-51 "a", 52-61 "0", 62 "+", 63 "/".
    const __m128i range =
        _mm_or_si128(_mm_subs_epu8(values, _mm_set1_epi8(51)),
                     _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
    const __m128i offsets =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    return _mm_add_epi8(values, _mm_shuffle_epi8(offsets, range));
}

} // namespace

TARNBY_SSSE3 const unsigned char *DecodeRunsSsse3(const unsigned char *in, const unsigned char *end,
                                                  std::uint8_t *&out)
{
    while (end - in >= 64 && decodeRun(in, out)) {
        in = skipLineEnd(in + 64, end);
        out += 48;
    }
    return in;
}

TARNBY_SSSE3 void EncodeLinesSsse3(const std::uint8_t *bytes, std::int32_t lines, char *text,
                                   const char *lineEnd, std::size_t lineEndLength)
{
    for (std::int32_t line = 0; line < lines; ++line, bytes += 48) {
        for (int step = 0; step < 4; ++step)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(text + 16 * step),
                             encodeStep(bytes + 12 * step));
        text += 64;
        for (std::size_t i = 0; i < lineEndLength; ++i)
            *text++ = lineEnd[i];
    }
}

#endif
