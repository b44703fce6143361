#pragma once

#include <cstddef>
#include <cstdint>

// The base64 text of the image blocks: the standard alphabet with "=" padding, lines of
// 64 characters. Both functions write into buffers that the caller provides, sized with
// the helpers below; neither allocates, keeps state or reports an error.

// Buffer size for encoding `byteCount` bytes: four characters per started group of three,
// one LF after every sixteenth full group, the final LF and the NUL.
constexpr std::int64_t EncodedBufferSize(std::int64_t byteCount)
{
    const std::int64_t fullGroups = byteCount / 3;
    return 4 * ((byteCount + 2) / 3) + fullGroups / 16 + 2;
}

// The same for EncodeBase64CrLf: a CR before every LF.
constexpr std::int64_t EncodedCrLfBufferSize(std::int64_t byteCount)
{
    return EncodedBufferSize(byteCount) + byteCount / 48 + 1;
}

// Buffer size for decoding a text of `textLength` characters: three bytes per four
// significant characters, never more than three quarters of the text.
constexpr std::int64_t DecodedBufferSize(std::int64_t textLength)
{
    return textLength / 4 * 3 + (textLength % 4) * 3 / 4;
}

// Writes the text of `count` bytes, ending in LF and NUL, into `text`, which must hold
// EncodedBufferSize(count) bytes. An LF follows every sixteenth full group; so an empty
// input gives "\n", and a length that is a multiple of 48 ends in an empty line.
void EncodeBase64(const std::uint8_t *bytes, std::int32_t count, char *text);

// The same with CR LF for every LF, as the lines stand in a skin file; `text` must hold
// EncodedCrLfBufferSize(count) bytes.
void EncodeBase64CrLf(const std::uint8_t *bytes, std::int32_t count, char *text);

// Decodes the NUL-terminated `text` into `bytes`, which must hold
// DecodedBufferSize(strlen(text)) bytes, and sets `count` to the number of bytes that
// belong to the result.
// - LF, CR and blanks are skipped anywhere, also inside a group.
// - Any other character outside the alphabet (TAB, punctuation, bytes 0x80 to 0xFF) is
//   not rejected: it enters its group with the value 99, so that group's bytes are wrong.
// - "=" decodes as 0; only as the third or fourth character of the last group does it
//   shorten the count.
// - An incomplete last group of two or three significant characters is decoded as if it
//   were padded, giving one or two bytes; a single character left over gives nothing.
//   Nothing is read past the NUL.
// `bytes` may be `text` itself: every byte is written behind the characters still to be
// read, so a block decodes over its own text.
void DecodeBase64(const char *text, std::uint8_t *bytes, std::int32_t &count);

// The same for a text of known length; a NUL inside it ends the text as above.
void DecodeBase64(const char *text, std::size_t length, std::uint8_t *bytes, std::int32_t &count);
