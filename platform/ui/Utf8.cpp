/*
 * Counts and cuts UTF-8 text by its lead bytes, skipping continuation bytes, which have 10 as
 * their top bits.
 */
#include "platform/ui/Utf8.h"

#include <algorithm>

std::size_t CUi::mUtf8Length(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CUi::mUtf8Prefix(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The cut falls where the next character begins, so no character is split: with a
            // two-byte first character and a limit of 1, it comes at byte 2.
            if (seen == characters)
                return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}
