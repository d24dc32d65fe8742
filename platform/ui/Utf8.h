#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8; limits on what the user types count characters, not
// bytes.
namespace CUi {

// The number of characters of the text.
std::size_t mUtf8Length(std::string_view text);
// The first characters of the text (all of it when it is shorter).
std::string mUtf8Prefix(std::string_view text, std::size_t characters);

} // namespace CUi
