#pragma once

// What the pair-profile editors work on: the document's working profile and
// its name, and the game settings (the profile files, the partnerships'
// profiles, the mode and kind of game) with the table's phase.

#include "settings/GameSettings.h"
#include "settings/PairProfile.h"

#include <string>

struct TProfileEditing {
    CPairProfile& m_working;
    std::string& m_workingName;
    CGameSettings& m_game;
    int m_phase = 0;
};
