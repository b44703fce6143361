// DecodeBase64 on any text: with a buffer of exactly the size the formula gives, it must
// never write past it, and the count must fit in it.
#include "skin/Base64.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    const std::size_t length = std::strlen(text.data());
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(DecodedBufferSize(static_cast<std::int64_t>(length))));
    std::int32_t count = -1;
    DecodeBase64(text.data(), bytes.data(), count);
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size())
        std::abort();

    // What is encoded decodes back.
    std::vector<char> encoded(
        static_cast<std::size_t>(EncodedBufferSize(static_cast<std::int64_t>(size))));
    EncodeBase64(data, static_cast<std::int32_t>(size), encoded.data());
    std::vector<std::uint8_t> back(
        static_cast<std::size_t>(DecodedBufferSize(static_cast<std::int64_t>(encoded.size()))));
    DecodeBase64(encoded.data(), back.data(), count);
    if (static_cast<std::size_t>(count) != size ||
        (size && std::memcmp(back.data(), data, size) != 0))
        std::abort();
    return 0;
}
