#pragma once

// The main frame's menu, accelerators, toolbar and status panes, as data.

#include "platform/ui/Frame.h"

#include <vector>

namespace CMainMenu {

std::vector<TMenuItem> mMenu();
// F1 help, Shift+F1 context help, F2 hint, F5 show all, F6 next deal,
// F8 forward, F9 take back.
std::vector<TAccelerator> mAccelerators();
// The sixteen entries in their order, separators included.
std::vector<TToolButton> mToolBar();
// Pane 0 stretches; panes 1 to 6 are 115, 80, 80, 75, 80 and 80 pixels.
std::vector<TStatusPane> mStatusPanes();

// Every command id the menu, toolbar and accelerators name.
std::vector<int> mCommandsShown();

} // namespace CMainMenu
