/*
 * Converts between UTF-8 and code points. Decoding does not fail: malformed input yields
 * replacement characters and reading goes on behind it. Encoding expects valid code points and
 * does not check them.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine
{
namespace
{

constexpr char32_t kReplacement = 0xFFFD;
// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

// Removes one code point from the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        // The unexpected byte is left in the text, so it is read next as a lead of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kFirstOfLength[length - 1] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty())
        decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string encoded;
    for (const char32_t code : text)
    {
        int following = 3;
        while (code < kFirstOfLength[following])
            --following;
        // For three bytes, 0xFF80 >> 2 is 0x3FE0, and the cast keeps 0xE0.
        const char32_t marker = following == 0 ? 0 : 0xFF80 >> following;
        encoded += static_cast<char>(marker | (code >> (6 * following)));
        while (following-- > 0)
            encoded += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3F));
    }
    return encoded;
}

} // namespace engine
