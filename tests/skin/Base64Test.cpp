#include "skin/Base64.h"
#include "skin/Base64Kernels.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string encode(const std::string &bytes)
{
    std::vector<char> text(EncodedBufferSize(static_cast<std::int64_t>(bytes.size())), '#');
    EncodeBase64(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                 static_cast<std::int32_t>(bytes.size()), text.data());
    EXPECT_EQ(std::strlen(text.data()) + 1, text.size()) << "buffer size formula is not exact";
    return text.data();
}

struct Decoded
{
    std::string bytes;
    std::int32_t count;
};

Decoded decoded(const std::vector<std::uint8_t> &bytes, std::int32_t count)
{
    return {std::string(bytes.begin(), bytes.begin() + std::max(count, 0)), count};
}

// Decodes into a buffer of exactly the size the formula gives, so that the sanitizers
// catch any write past it.
Decoded decode(const std::string &text)
{
    std::vector<std::uint8_t> bytes(DecodedBufferSize(static_cast<std::int64_t>(text.size())));
    std::int32_t count = -1;
    DecodeBase64(text.c_str(), bytes.data(), count);
    return decoded(bytes, count);
}

// The same with the kernels of one level, over the text's whole length.
Decoded decodeWith(SimdLevel level, const std::string &text)
{
    std::vector<std::uint8_t> bytes(DecodedBufferSize(static_cast<std::int64_t>(text.size())));
    std::int32_t count = -1;
    DecodeBase64With(level, text.data(), text.size(), bytes.data(), count);
    return decoded(bytes, count);
}

// The same over the text's own buffer.
Decoded decodeInPlace(SimdLevel level, const std::string &text)
{
    std::vector<std::uint8_t> buffer(text.begin(), text.end());
    std::int32_t count = -1;
    DecodeBase64With(level, reinterpret_cast<const char *>(buffer.data()), text.size(),
                     buffer.data(), count);
    return decoded(buffer, count);
}

std::string encodeWith(SimdLevel level, const std::string &bytes, bool crLf)
{
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::vector<char> text(crLf ? EncodedCrLfBufferSize(size) : EncodedBufferSize(size), '#');
    EncodeBase64With(level, reinterpret_cast<const std::uint8_t *>(bytes.data()),
                     static_cast<std::int32_t>(bytes.size()), text.data(), crLf);
    EXPECT_EQ(std::strlen(text.data()) + 1, text.size()) << "buffer size formula is not exact";
    return text.data();
}

std::string randomBytes(std::size_t length, std::mt19937 &random)
{
    std::string bytes(length, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

constexpr SimdLevel Levels[] = {SimdLevel::Scalar, SimdLevel::Ssse3, SimdLevel::Avx2};

const char *levelName(SimdLevel level)
{
    return level == SimdLevel::Avx2 ? "avx2" : level == SimdLevel::Ssse3 ? "ssse3" : "scalar";
}

// The decoding algorithm one character at a time, as the format describes it.
Decoded referenceDecode(const std::string &text)
{
    auto value = [](unsigned char c) -> std::uint32_t {
        static const std::string alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const auto at = alphabet.find(static_cast<char>(c));
        if (at != std::string::npos)
            return static_cast<std::uint32_t>(at);
        return c == '=' ? 0 : 99;
    };
    auto isSkip = [](char c) {
        return c == '\n' || c == '\r' || c == ' ';
    };
    std::string out;
    std::size_t i = 0;
    char c2 = 0, c3 = 0;
    std::int32_t groups = 0;
    for (;;) {
        std::vector<char> group;
        while (group.size() < 4) {
            while (i < text.size() && isSkip(text[i]))
                ++i;
            if (i >= text.size() || text[i] == '\0')
                break;
            group.push_back(text[i++]);
        }
        if (group.size() < 4) {
            if (group.size() <= 1)
                break;
            while (group.size() < 4)
                group.push_back('=');
            std::uint32_t v = 0;
            for (char c : group)
                v = (v << 6) | value(static_cast<unsigned char>(c));
            const std::size_t kept = group[2] == '=' ? 1 : 2;
            out += static_cast<char>(v >> 16);
            if (kept == 2)
                out += static_cast<char>(v >> 8);
            return {out, static_cast<std::int32_t>(out.size())};
        }
        std::uint32_t v = 0;
        for (char c : group)
            v = (v << 6) | value(static_cast<unsigned char>(c));
        out += static_cast<char>(v >> 16);
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v);
        ++groups;
        c2 = group[2];
        c3 = group[3];
    }
    std::int32_t count = 3 * groups;
    if (groups > 0)
        count -= (c3 == '=') + (c2 == '=');
    return {out.substr(0, static_cast<std::size_t>(count)), count};
}

// Every level, into a buffer of its own and over the text itself, gives what the
// character loop gives.
testing::AssertionResult everyLevelDecodesAsTheReference(const std::string &text)
{
    const Decoded reference = referenceDecode(text);
    for (const SimdLevel level : Levels) {
        for (const bool inPlace : {false, true}) {
            const Decoded d = inPlace ? decodeInPlace(level, text) : decodeWith(level, text);
            if (d.count != reference.count || d.bytes != reference.bytes)
                return testing::AssertionFailure()
                       << levelName(level) << (inPlace ? " in place" : "") << " gives " << d.count
                       << " bytes, the character loop " << reference.count;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

TEST(Base64, EncodesGroupsPaddingAndLines)
{
    EXPECT_EQ(encode("abc"), "YWJj\n");
    EXPECT_EQ(encode("a"), "YQ==\n");
    EXPECT_EQ(encode("ab"), "YWI=\n");
    EXPECT_EQ(encode(""), "\n");

    const std::string line48(48, 'x');
    const std::string text48 = encode(line48);
    EXPECT_EQ(text48.size(), 66u);
    EXPECT_EQ(text48.substr(64), "\n\n");

    const std::string text49 = encode(line48 + "y");
    EXPECT_EQ(text49.substr(64), "\neQ==\n");
}

TEST(Base64, EncodingMatchesQtOnceLineEndsAreRemoved)
{
    std::mt19937 random(7);
    for (int length : {1, 2, 3, 47, 48, 49, 95, 96, 97, 1000, 4801}) {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        std::string text = encode(bytes);
        std::erase(text, '\n');
        const QByteArray expected = QByteArray::fromStdString(bytes).toBase64();
        EXPECT_EQ(text, expected.toStdString()) << "length " << length;
    }
}

TEST(Base64, LinesHoldSixtyFourCharacters)
{
    const std::string text = encode(std::string(100, '\x7f'));
    EXPECT_EQ(text.find('\n'), 64u);
    EXPECT_EQ(text.find('\n', 65), 129u);
    EXPECT_EQ(text.size(), 129u + 1 + 8 + 1);
}

TEST(Base64, DecodesPaddingAndBlanks)
{
    struct Case
    {
        const char *text;
        const char *bytes;
        std::int32_t count;
    };
    const Case cases[] = {
        {"YWJj", "abc", 3},          {"YQ==", "a", 1},
        {"YWI=", "ab", 2},           {"", "", 0},
        {" \r\n \n", "", 0},         {"YW Jj", "abc", 3},
        {"YW\r\nJj", "abc", 3},      {" Y W J j \n", "abc", 3},
        {"YQ==YWJj", "a\0\0abc", 6}, // "=" inside the text is 0 and doesn't shorten it
        {"YWJj\0YWJj", "abc", 3},    // nothing after the NUL is read
    };
    for (const Case &c : cases) {
        const Decoded d = decode(c.text);
        EXPECT_EQ(d.count, c.count) << c.text;
        EXPECT_EQ(d.bytes, std::string(c.bytes, static_cast<std::size_t>(c.count))) << c.text;
    }
}

TEST(Base64, CharactersOutsideTheAlphabetAreFillersWorth99)
{
    // TAB is no blank: it takes the place of a character of value 99.
    const Decoded tab = decode("YW\tJ");
    EXPECT_EQ(tab.count, 3);
    const std::uint32_t v = (24u << 18) | (22u << 12) | (99u << 6) | 9u;
    EXPECT_EQ(tab.bytes, std::string({static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                                      static_cast<char>(v)}));
    // So are the bytes above 0x7F.
    EXPECT_EQ(decode("YW\xe9J").bytes, tab.bytes);
}

TEST(Base64, IncompleteLastGroupIsReadAsPadded)
{
    EXPECT_EQ(decode("YWJjYWI").bytes, "abcab");
    EXPECT_EQ(decode("YWJjYQ").bytes, "abca");
    EXPECT_EQ(decode("YWJjYQ=").bytes, "abca");
    EXPECT_EQ(decode("YWJjY").bytes, "abc");
    EXPECT_EQ(decode("Y").count, 0);
}

TEST(Base64, DecodesStandardSeventySixColumnText)
{
    // Made by coreutils' base64 -w 76 with CR LF line ends.
    std::string text =
        "VGhlIHF1aWNrIGJyb3duIGZveCBqdW1wcyBvdmVyIHRoZSBsYXp5IGRvZywgYW5kIHRoZW4gdGhl\r\n"
        "IGRvZyBnb2VzIGJhY2sgdG8gc2xlZXAuIFRhcm5ieSBza2lucyBhcmUgbWFkZSBvZiB0aWxlcy4=\r\n";
    EXPECT_EQ(decode(text).bytes,
              "The quick brown fox jumps over the lazy dog, and then the dog goes back to "
              "sleep. Tarnby skins are made of tiles.");
}

TEST(Base64, RoundTripsEveryLength)
{
    std::mt19937 random(11);
    for (int length = 0; length < 400; ++length) {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        const Decoded d = decode(encode(bytes));
        ASSERT_EQ(d.count, length);
        ASSERT_EQ(d.bytes, bytes);
    }
}

// Texts with a few odd characters anywhere: every level gives what the character loop gives.
TEST(Base64, EveryLevelGivesExactlyWhatTheCharacterLoopGives)
{
    std::mt19937 random(2024);
    const std::string noise = " \r\n\t=\x80\xff!";
    for (int round = 0; round < 3000; ++round) {
        std::string text = encode(randomBytes(random() % 700, random));
        if (round % 3 == 0)
            text.erase(text.size() - 1 - random() % std::min<std::size_t>(text.size(), 5));
        const int insertions = round % 4 == 0 ? 0 : static_cast<int>(random() % 6);
        for (int n = 0; n < insertions && !text.empty(); ++n)
            text.insert(random() % text.size(), 1, noise[random() % noise.size()]);
        ASSERT_TRUE(everyLevelDecodesAsTheReference(text)) << "round " << round;
        ASSERT_EQ(decode(text).bytes, referenceDecode(text).bytes) << "round " << round;
    }
}

// Three block lines and a short last one; each of the 256 byte values in turn at each
// position: every group position, each run's halves and quarters, the line ends, the end.
TEST(Base64, EveryByteAtEveryPositionOfABlock)
{
    std::mt19937 random(5);
    std::string block = encode(randomBytes(3 * 48 + 10, random));
    for (std::size_t at = block.find('\n'); at != std::string::npos; at = block.find('\n', at + 2))
        block.insert(at, 1, '\r');
    for (std::size_t at = 0; at < block.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            std::string text = block;
            text[at] = static_cast<char>(value);
            ASSERT_TRUE(everyLevelDecodesAsTheReference(text)) << "byte " << value << " at " << at;
        }
    }
}

// Lines of other lengths and with other ends, cut off at every length: the kernels must
// hand each unusual line and each short end to the scalar code.
TEST(Base64, EveryLineShapeCutAtEveryLength)
{
    std::mt19937 random(8);
    const std::string plain = [&] {
        std::string t = encode(randomBytes(5 * 48, random));
        std::erase(t, '\n');
        return t;
    }();
    for (const std::size_t columns : {64u, 63u, 65u, 76u, 32u, 128u, 1000u}) {
        for (const char *lineEnd : {"\r\n", "\n", "\r", " ", "\n\n", "\r\r\n", " \r\n"}) {
            std::string text;
            for (std::size_t at = 0; at < plain.size(); at += columns)
                text += plain.substr(at, columns) + lineEnd;
            for (std::size_t length = 0; length <= text.size(); ++length) {
                ASSERT_TRUE(everyLevelDecodesAsTheReference(text.substr(0, length)))
                    << columns << " columns, cut at " << length;
            }
        }
    }
}

// Every level writes the same text, with LF or with CR LF, for every length around the
// line and the kernels' steps.
TEST(Base64, EveryLevelEncodesTheSameText)
{
    std::mt19937 random(13);
    for (int length = 0; length < 600; ++length) {
        const std::string bytes = randomBytes(static_cast<std::size_t>(length), random);
        const std::string lf = encodeWith(SimdLevel::Scalar, bytes, false);
        std::string crLf;
        for (const char c : lf)
            crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        for (const SimdLevel level : Levels) {
            ASSERT_EQ(encodeWith(level, bytes, false), lf) << length << " " << levelName(level);
            ASSERT_EQ(encodeWith(level, bytes, true), crLf) << length << " " << levelName(level);
        }
        ASSERT_EQ(encode(bytes), lf);
    }
}
