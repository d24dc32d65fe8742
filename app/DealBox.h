#pragma once

// The one way a window of the deal (the bidding box, the table's view)
// opens a message box during a game. The box is one of the deal's own: the
// next deal, a skip or the end of the game closes it as its close box does
// and waits for it to return before the windows of the deal go. Its answer
// comes back only while the window that opened it, the deal on the table
// and the online session it was opened under are all still there (and the
// game is not ending); otherwise there is none, and the caller returns at
// once without touching the window, the table or the session again.

#include "platform/ui/MessageBox.h"

#include <optional>
#include <string>

class CWindowBase;

namespace NDealBox {

std::optional<int> mShow(CWindowBase& window, const TMessageBoxRequest& request);
std::optional<int> mShow(CWindowBase& window, const std::string& text, const std::string& caption = {},
                         unsigned flags = MB_OK);

} // namespace NDealBox
