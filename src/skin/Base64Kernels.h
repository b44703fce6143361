#pragma once

#include "skin/SimdLevel.h"

#include <cstddef>
#include <cstdint>

// The vector kernels of the base64 codec and the codec run with the kernels of one level.
// The kernels take only the regular shape of a block, 64 alphabet characters to a line;
// the scalar code of Base64.cpp does everything else, so that every level gives the same
// bytes for every input.

// Decodes runs of 64 alphabet characters from `in`, each standing at the start of a group,
// as long as a whole run lies before `end`; a run may be followed by LF or CR LF, which are
// skipped. Stops before the first run that holds any other character, writing nothing for
// it. Returns where decoding stopped; `out` is moved past the bytes written, 48 a run.
using RunDecoder = const unsigned char *(*)(const unsigned char *in, const unsigned char *end,
                                            std::uint8_t *&out);

// Encodes `lines` lines of 48 bytes, each into 64 characters followed by the `lineEnd` of
// `lineEndLength` (1 or 2) characters. Reads up to 4 bytes past the last line.
using LineEncoder = void (*)(const std::uint8_t *bytes, std::int32_t lines, char *text,
                             const char *lineEnd, std::size_t lineEndLength);

const unsigned char *DecodeRunsSsse3(const unsigned char *in, const unsigned char *end,
                                     std::uint8_t *&out);
const unsigned char *DecodeRunsAvx2(const unsigned char *in, const unsigned char *end,
                                    std::uint8_t *&out);
void EncodeLinesSsse3(const std::uint8_t *bytes, std::int32_t lines, char *text,
                      const char *lineEnd, std::size_t lineEndLength);
void EncodeLinesAvx2(const std::uint8_t *bytes, std::int32_t lines, char *text, const char *lineEnd,
                     std::size_t lineEndLength);

// The line end behind a run, as far as the kernels skip it themselves.
inline const unsigned char *skipLineEnd(const unsigned char *in, const unsigned char *end)
{
    if (in < end && *in == '\r')
        ++in;
    if (in < end && *in == '\n')
        ++in;
    return in;
}

// DecodeBase64 and EncodeBase64 with the kernels of `level`, or of the active level when
// that is lower; SimdLevel::Scalar runs no vector code at all.
void DecodeBase64With(SimdLevel level, const char *text, std::size_t length, std::uint8_t *bytes,
                      std::int32_t &count);
void EncodeBase64With(SimdLevel level, const std::uint8_t *bytes, std::int32_t count, char *text,
                      bool crLf);
