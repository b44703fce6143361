#include "skin/Base64.h"

#include "skin/Base64Kernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#ifdef _MSC_VER
#include <stdlib.h>
#endif

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t SkipMark = 90;
constexpr std::uint8_t Filler = 99;

constexpr int GroupsPerLine = 16;
constexpr int LineLength = 4 * GroupsPerLine;

// One entry per byte value; the codes 128 to 255 are fillers like every other character
// outside the alphabet.
constexpr std::array<std::uint8_t, 256> makeDecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(Filler);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    table['='] = 0;
    table['\n'] = SkipMark;
    table['\r'] = SkipMark;
    table[' '] = SkipMark;
    return table;
}

constexpr auto DecodeTable = makeDecodeTable();

// For the fast path: each alphabet character pre-shifted to its place in a group of four,
// and every other character (also "=", blanks and NUL) marked by the top bit.
constexpr std::uint32_t NotAlphabet = 0x80000000u;

constexpr std::array<std::uint32_t, 256> makeShiftedTable(int shift)
{
    std::array<std::uint32_t, 256> table{};
    table.fill(NotAlphabet);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint32_t>(i) << shift;
    return table;
}

constexpr auto Shifted0 = makeShiftedTable(18);
constexpr auto Shifted1 = makeShiftedTable(12);
constexpr auto Shifted2 = makeShiftedTable(6);
constexpr auto Shifted3 = makeShiftedTable(0);

// Two alphabet characters for each 12-bit value, in memory order, so that a group of three
// bytes takes two look-ups and one store.
constexpr std::array<std::uint16_t, 4096> makePairTable()
{
    std::array<std::uint16_t, 4096> table{};
    for (int i = 0; i < 4096; ++i) {
        const auto first = static_cast<unsigned char>(Alphabet[i >> 6]);
        const auto second = static_cast<unsigned char>(Alphabet[i & 63]);
        table[i] = static_cast<std::uint16_t>(
            std::endian::native == std::endian::little ? first | second << 8 : first << 8 | second);
    }
    return table;
}

constexpr auto PairTable = makePairTable();

// Writes the four characters of the 24-bit group `v` in one store.
inline void encodeGroup(std::uint32_t v, char *out)
{
    const std::uint32_t first = PairTable[v >> 12];
    const std::uint32_t second = PairTable[v & 0xFFF];
    const std::uint32_t chars =
        std::endian::native == std::endian::little ? first | second << 16 : first << 16 | second;
    std::memcpy(out, &chars, 4);
}

inline std::uint64_t loadBigEndian64(const std::uint8_t *in)
{
    std::uint64_t x;
    std::memcpy(&x, in, 8);
    if constexpr (std::endian::native == std::endian::big)
        return x;
#ifdef _MSC_VER
    return _byteswap_uint64(x);
#else
    return __builtin_bswap64(x);
#endif
}

// Encodes one line: 48 bytes into 64 characters, two groups per 8-byte load. Every load
// stays inside the 48 bytes: the first takes bytes 0 to 7, the others end where their
// two groups end.
inline void encodeLine(const std::uint8_t *in, char *out)
{
    std::uint64_t x = loadBigEndian64(in);
    encodeGroup(static_cast<std::uint32_t>(x >> 40), out);
    encodeGroup(static_cast<std::uint32_t>(x >> 16) & 0xFFFFFF, out + 4);
    for (int pair = 1; pair < GroupsPerLine / 2; ++pair) {
        x = loadBigEndian64(in + 6 * pair - 2);
        encodeGroup(static_cast<std::uint32_t>(x >> 24) & 0xFFFFFF, out + 8 * pair);
        encodeGroup(static_cast<std::uint32_t>(x) & 0xFFFFFF, out + 8 * pair + 4);
    }
}

inline void putGroup(std::uint32_t v, std::uint8_t *out)
{
    out[0] = static_cast<std::uint8_t>(v >> 16);
    out[1] = static_cast<std::uint8_t>(v >> 8);
    out[2] = static_cast<std::uint8_t>(v);
}

// Decodes 64 alphabet characters into 48 bytes; false, with nothing written, when any of
// them is not an alphabet character (the characters may then be read again, also when
// `out` is the text itself).
inline bool decodeLine(const unsigned char *in, std::uint8_t *out)
{
    std::uint8_t line[3 * GroupsPerLine];
    std::uint32_t error = 0;
    for (int g = 0; g < GroupsPerLine; ++g, in += 4) {
        const std::uint32_t v =
            Shifted0[in[0]] | Shifted1[in[1]] | Shifted2[in[2]] | Shifted3[in[3]];
        error |= v;
        putGroup(v, line + 3 * g);
    }
    if (error & NotAlphabet)
        return false;
    std::memcpy(out, line, sizeof line);
    return true;
}

inline std::size_t firstNonAlphabet(const unsigned char *in)
{
    std::size_t i = 0;
    while (Shifted3[in[i]] != NotAlphabet)
        ++i;
    return i;
}

const unsigned char *decodeRunsScalar(const unsigned char *in, const unsigned char *end,
                                      std::uint8_t *&out)
{
    while (end - in >= LineLength && decodeLine(in, out)) {
        in = skipLineEnd(in + LineLength, end);
        out += 3 * GroupsPerLine;
    }
    return in;
}

void encodeLinesScalar(const std::uint8_t *bytes, std::int32_t lines, char *text,
                       const char *lineEnd, std::size_t lineEndLength)
{
    for (std::int32_t line = 0; line < lines; ++line, bytes += 3 * GroupsPerLine) {
        encodeLine(bytes, text);
        text += LineLength;
        std::memcpy(text, lineEnd, lineEndLength);
        text += lineEndLength;
    }
}

struct Kernels
{
    RunDecoder decodeRuns;
    LineEncoder encodeLines;
};

Kernels kernelsFor(SimdLevel level)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (UsableSimdLevel(level)) {
    case SimdLevel::Avx2:
        return {DecodeRunsAvx2, EncodeLinesAvx2};
    case SimdLevel::Ssse3:
        return {DecodeRunsSsse3, EncodeLinesSsse3};
    case SimdLevel::Scalar:
        break;
    }
#else
    (void)level;
#endif
    return {decodeRunsScalar, encodeLinesScalar};
}

} // namespace

void EncodeBase64(const std::uint8_t *bytes, std::int32_t count, char *text)
{
    EncodeBase64With(ActiveSimdLevel(), bytes, count, text, false);
}

void EncodeBase64CrLf(const std::uint8_t *bytes, std::int32_t count, char *text)
{
    EncodeBase64With(ActiveSimdLevel(), bytes, count, text, true);
}

void EncodeBase64With(SimdLevel level, const std::uint8_t *bytes, std::int32_t count, char *text,
                      bool crLf)
{
    const char *lineEnd = crLf ? "\r\n" : "\n";
    const std::size_t lineEndLength = crLf ? 2 : 1;
    const std::int32_t fullGroups = count > 0 ? count / 3 : 0;
    const std::int32_t fullLines = fullGroups / GroupsPerLine;
    // The vector kernels read a few bytes past a line: the last line, when nothing
    // follows it, is left to the scalar one.
    const std::int32_t lineBytes = 3 * GroupsPerLine;
    const std::int32_t vectorLines = std::min(fullLines, std::max(count - 4, 0) / lineBytes);
    kernelsFor(level).encodeLines(bytes, vectorLines, text, lineEnd, lineEndLength);
    encodeLinesScalar(bytes + std::ptrdiff_t{vectorLines} * lineBytes, fullLines - vectorLines,
                      text + std::ptrdiff_t{vectorLines} * (LineLength + lineEndLength), lineEnd,
                      lineEndLength);
    bytes += std::ptrdiff_t{fullLines} * lineBytes;
    text += std::ptrdiff_t{fullLines} * (LineLength + lineEndLength);
    for (std::int32_t group = fullLines * GroupsPerLine; group < fullGroups;
         ++group, bytes += 3, text += 4)
        encodeGroup(std::uint32_t{bytes[0]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[2], text);
    switch (count - 3 * fullGroups) {
    case 1:
        *text++ = Alphabet[bytes[0] >> 2];
        *text++ = Alphabet[(bytes[0] & 3) << 4];
        *text++ = '=';
        *text++ = '=';
        break;
    case 2:
        *text++ = Alphabet[bytes[0] >> 2];
        *text++ = Alphabet[((bytes[0] & 3) << 4) | (bytes[1] >> 4)];
        *text++ = Alphabet[(bytes[1] & 15) << 2];
        *text++ = '=';
        break;
    default:
        break;
    }
    std::memcpy(text, lineEnd, lineEndLength);
    text[lineEndLength] = '\0';
}

void DecodeBase64(const char *text, std::uint8_t *bytes, std::int32_t &count)
{
    DecodeBase64(text, std::strlen(text), bytes, count);
}

void DecodeBase64(const char *text, std::size_t length, std::uint8_t *bytes, std::int32_t &count)
{
    DecodeBase64With(ActiveSimdLevel(), text, length, bytes, count);
}

void DecodeBase64With(SimdLevel level, const char *text, std::size_t length, std::uint8_t *bytes,
                      std::int32_t &count)
{
    const RunDecoder decodeRuns = kernelsFor(level).decodeRuns;
    const auto *in = reinterpret_cast<const unsigned char *>(text);
    const auto *end = in + length;
    std::uint8_t *out = bytes;
    // The fast path is not tried again before this point after it met a character it
    // does not take.
    const unsigned char *slowUntil = in;
    unsigned char lastC2 = 0;
    unsigned char lastC3 = 0;

    auto skipBlanks = [&] {
        while (in < end && DecodeTable[*in] == SkipMark)
            ++in;
        return in < end && *in != '\0';
    };

    while (skipBlanks()) {
        if (in >= slowUntil && end - in >= LineLength) {
            const unsigned char *decoded = decodeRuns(in, end, out);
            if (decoded != in) {
                in = decoded;
                lastC2 = lastC3 = 0;
                continue;
            }
            slowUntil = in + firstNonAlphabet(in) + 1;
        }
        unsigned char c[4] = {*in++, '=', '=', '='};
        int taken = 1;
        while (taken < 4 && skipBlanks())
            c[taken++] = *in++;
        const std::uint32_t v =
            (((((std::uint32_t{DecodeTable[c[0]]} << 6) | DecodeTable[c[1]]) << 6) |
              DecodeTable[c[2]])
             << 6) |
            DecodeTable[c[3]];
        if (taken == 4) {
            putGroup(v, out);
            out += 3;
            lastC2 = c[2];
            lastC3 = c[3];
            continue;
        }
        // An incomplete last group, read as if padded with "=": two or three characters
        // give one or two bytes, a single character gives nothing.
        if (taken == 1)
            break;
        const std::size_t kept = taken == 3 && c[2] != '=' ? 2 : 1;
        std::uint8_t group[3];
        putGroup(v, group);
        std::memcpy(out, group, kept);
        count = static_cast<std::int32_t>(out - bytes + static_cast<std::ptrdiff_t>(kept));
        return;
    }
    count = static_cast<std::int32_t>(out - bytes);
    if (count > 0)
        count -= (lastC3 == '=' ? 1 : 0) + (lastC2 == '=' ? 1 : 0);
}
