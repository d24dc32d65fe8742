#pragma once

#include <optional>
#include <string_view>

namespace CUt {

// The "#RRGGBB" text of a colour name of the lesson markup (the 140 web
// colour names, with "Mocassin" spelled so and no name spelled with
// "Grey"), compared without regard to case; nothing for any other name.
std::optional<std::string_view> mColorByName(std::string_view name);

} // namespace CUt
