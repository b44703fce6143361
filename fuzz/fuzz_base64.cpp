// DecodeBase64 on any text, with the vector kernels forced off (scalar) and on (each level
// the CPU has): every run gives the same count and bytes, also decoding over the text
// itself, and with a buffer of exactly the size the formula gives, none writes past it. The same
// bytes encode to the same text at every level, with LF and with CR LF, and decode back.
#include "skin/Base64.h"
#include "skin/Base64Kernels.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SimdLevel Levels[] = {SimdLevel::Scalar, SimdLevel::Ssse3, SimdLevel::Avx2};

std::vector<std::uint8_t> decodeWith(SimdLevel level, const std::vector<char> &text,
                                     std::size_t length)
{
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(DecodedBufferSize(static_cast<std::int64_t>(length))));
    std::int32_t count = -1;
    DecodeBase64With(level, text.data(), length, bytes.data(), count);
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size())
        std::abort();
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

// The same over the text's own buffer.
std::vector<std::uint8_t> decodeInPlace(SimdLevel level, std::vector<char> text, std::size_t length)
{
    std::int32_t count = -1;
    DecodeBase64With(level, text.data(), length, reinterpret_cast<std::uint8_t *>(text.data()),
                     count);
    if (count < 0 || count > DecodedBufferSize(static_cast<std::int64_t>(length)))
        std::abort();
    return std::vector<std::uint8_t>(text.begin(), text.begin() + count);
}

std::string encodeWith(SimdLevel level, const std::uint8_t *data, std::size_t size, bool crLf)
{
    const auto length = static_cast<std::int64_t>(size);
    std::vector<char> text(
        static_cast<std::size_t>(crLf ? EncodedCrLfBufferSize(length) : EncodedBufferSize(length)));
    EncodeBase64With(level, data, static_cast<std::int32_t>(size), text.data(), crLf);
    if (std::strlen(text.data()) + 1 != text.size())
        std::abort();
    return text.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    const std::size_t length = std::strlen(text.data());
    const std::vector<std::uint8_t> scalar = decodeWith(SimdLevel::Scalar, text, length);
    for (const SimdLevel level : Levels) {
        // Over the whole input too: a NUL inside the length ends the text all the same.
        if (decodeWith(level, text, length) != scalar || decodeWith(level, text, size) != scalar ||
            decodeInPlace(level, text, length) != scalar)
            std::abort();
    }
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(DecodedBufferSize(static_cast<std::int64_t>(length))));
    std::int32_t count = -1;
    DecodeBase64(text.data(), bytes.data(), count);
    if (static_cast<std::size_t>(count) != scalar.size() ||
        !std::equal(scalar.begin(), scalar.end(), bytes.begin()))
        std::abort();

    const std::string lf = encodeWith(SimdLevel::Scalar, data, size, false);
    for (const bool crLf : {false, true}) {
        std::string expected = lf;
        if (crLf) {
            expected.clear();
            for (const char c : lf)
                expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        for (const SimdLevel level : Levels) {
            if (encodeWith(level, data, size, crLf) != expected)
                std::abort();
        }
    }
    // What is encoded decodes back.
    const std::vector<char> encoded(lf.c_str(), lf.c_str() + lf.size() + 1);
    for (const SimdLevel level : Levels) {
        const std::vector<std::uint8_t> back = decodeWith(level, encoded, lf.size());
        if (back.size() != size || (size && std::memcmp(back.data(), data, size) != 0))
            std::abort();
    }
    return 0;
}
