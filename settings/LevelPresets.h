#pragma once

// The play speeds a partnership's thinking levels can be set to at once, as
// the Level Settings dialog lists them, from "Immediate Play" to "Very
// Deliberate Play", and the fourteen values of the levels in the order the
// dialog and the presets give them: the play levels of tricks 1 to 12, then
// each call, then the opening lead.

#include "settings/PairProfile.h"

#include <array>

namespace NLevelPresets {

constexpr int kValueCount = 14;
// The slowest level the program offers for any of the values.
constexpr int kHighestLevel = 40;
constexpr int kBiddingValue = 12;
constexpr int kOpeningLeadValue = 13;
using TValues = std::array<int, kValueCount>;

struct TPreset {
    const char* m_name;
    TValues m_values;
};

inline constexpr std::array<TPreset, 6> kPresets = {{
    {"Immediate Play", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Very Fast Play", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}},
    {"Fast Play", {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}},
    {"Moderate Play", {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    {"Deliberate Play", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}},
    {"Very Deliberate Play", {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 3, 3}},
}};

TValues mValuesOf(const CLevelSettings& levels);
CLevelSettings mLevelsOf(const TValues& values);

} // namespace NLevelPresets
