#pragma once

// A command-line argument read whole as a number of the type: nothing when
// it is not one, or only begins with one ("12x").

#include <charconv>
#include <optional>
#include <string_view>

template <class T>
std::optional<T> NumberArgument(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
