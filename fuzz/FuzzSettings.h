// Settings for a fuzz target that needs a game's: kept in the scratch
// folder and never saved back when they end.
#pragma once

#include "fuzz/FuzzSupport.h"
#include "platform/SettingsStore.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"

namespace fuzz {

struct TSettings {
    CSettingsStore m_store{ScratchFolder() / "DRAV.ini"};
    CGameSettings m_game{m_store, 1};
    CGuiSettings m_gui{m_store, {1280, 1024, 1280, 1000}, ScratchFolder()};
    TSettings()
    {
        m_game.m_SaveOptionsOnExit = false;
        m_gui.m_SaveOptionsOnExit = false;
    }
};

} // namespace fuzz
