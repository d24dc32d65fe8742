/*
 * Copies a partnership's levels into the flat array the presets use, and back again. Both
 * directions must keep the same indexes: tricks fill 0 to 11, so kPlayLevelTricks has to stay at
 * 12, below the bidding value.
 */
#include "settings/LevelPresets.h"

NLevelPresets::TValues NLevelPresets::mValuesOf(const CLevelSettings& levels)
{
    TValues values{};
    for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
        values[static_cast<std::size_t>(trick)] = levels.m_playLevels[trick];
    values[kBiddingValue] = levels.m_biddingLevel;
    values[kOpeningLeadValue] = levels.m_openingLeadLevel;
    return values;
}

CLevelSettings NLevelPresets::mLevelsOf(const TValues& values)
{
    CLevelSettings levels;
    for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
        levels.m_playLevels[trick] = values[static_cast<std::size_t>(trick)];
    levels.m_biddingLevel = values[kBiddingValue];
    levels.m_openingLeadLevel = values[kOpeningLeadValue];
    return levels;
}
