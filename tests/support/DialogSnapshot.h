#pragma once

// What the user sees of a dialog, as one text to compare before and after:
// every control's text, tick, choice, state and selected characters, and
// where the focus is.

#include "platform/ui/DialogBase.h"

#include <string>

namespace test {

inline std::string DialogSnapshot(const CDialogBase& dialog)
{
    std::string seen = "focus " + std::to_string(dialog.mFocusControl());
    for (const CControlState& c : dialog.mControls())
        seen += "\n" + std::to_string(c.m_id) + " [" + c.m_text + "] " + std::to_string(c.m_checked) + " " +
                std::to_string(c.m_selection) + " " + std::to_string(c.m_enabled) + std::to_string(c.m_visible) +
                " " + std::to_string(c.m_selStart) + "-" + std::to_string(c.m_selEnd);
    return seen;
}

} // namespace test
