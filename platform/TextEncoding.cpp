/*
 * Converts text between UTF-8 and Windows-1252, one character at a time. One function alone judges
 * what a well-formed character is: the checker, the field cutter and both converters step forward
 * by the length it returns and take 0 to mean that no character starts there. The converters share
 * a constant table, indexed by byte on the way to UTF-8 and searched by character on the way back.
 */
#include "platform/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Covers code points up to U+FFFF in one to three bytes, enough for the table values, U+FFFD and
// single bytes passed here. U+20AC becomes E2 82 AC.
std::string Encode(std::uint32_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The characters of bytes 0x80 to 0x9F in Windows-1252; 0 where it has none.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

constexpr std::uint32_t kReplacement = 0xFFFD;

} // namespace

std::size_t CUt::mUtf8SequenceLength(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    const auto byte = static_cast<unsigned char>(text[at]);
    std::size_t follow;
    std::uint32_t code;
    if (byte < 0x80)
        return 1;
    if ((byte & 0xE0) == 0xC0) {
        follow = 1;
        code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        follow = 2;
        code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        follow = 3;
        code = byte & 0x07;
    } else {
        // A continuation byte (80 to BF) or F8 to FF cannot start a character.
        return 0;
    }
    // at + follow is the index of the last byte needed, so it must lie inside the text.
    if (at + follow >= text.size())
        return 0;
    for (std::size_t k = 1; k <= follow; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    static constexpr std::uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // The least value is picked by the number of following bytes: C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    if (code < kLeast[follow] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return follow + 1;
}

bool CUt::mIsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = mUtf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string_view CUt::mTextForField(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\0') {
        const std::size_t length = mUtf8SequenceLength(text, end);
        // The whole character is measured before it is taken: with maxBytes 4, "abc" and a
        // two-byte character stop at 3 bytes.
        if (length == 0 || end + length > maxBytes)
            break;
        end += length;
    }
    return text.substr(0, end);
}

std::string CUt::mWindows1252ToUtf8(unsigned char byte)
{
    // Outside 80 to 9F the byte equals its Unicode number. Inside, 0x80 gives U+20AC and 0x81, a
    // zero entry, gives U+FFFD.
    if (byte >= 0x80 && byte < 0xA0) {
        const std::uint16_t code = kHighControls[byte - 0x80];
        return Encode(code != 0 ? code : kReplacement);
    }
    return Encode(byte);
}

std::string CUt::mUtf8OrWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = mUtf8SequenceLength(bytes, i);
        if (length == 0) {
            out += mWindows1252ToUtf8(static_cast<unsigned char>(bytes[i]));
            // Only one byte is consumed, so the next is tried again as the start of a character.
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

bool CUt::mUtf8ToWindows1252(std::string_view utf8, std::string& bytes)
{
    bytes.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = mUtf8SequenceLength(utf8, i);
        if (length == 0)
            return false;
        std::uint32_t code = static_cast<unsigned char>(utf8[i]);
        if (length > 1) {
            // Clears the length marker of the first byte: the mask is 0x1F for two bytes, 0x0F for
            // three, 0x07 for four.
            code &= 0x7Fu >> length;
            for (std::size_t k = 1; k < length; ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
            continue;
        }
        // Code 0 was handled above, so the zero entries cannot match. U+20AC sits at index 0 and
        // gives byte 0x80.
        const std::uint16_t* const found = std::find(std::begin(kHighControls), std::end(kHighControls), code);
        if (found == std::end(kHighControls))
            return false;
        bytes += static_cast<char>(0x80 + (found - std::begin(kHighControls)));
    }
    return true;
}
