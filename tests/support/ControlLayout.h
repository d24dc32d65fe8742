#pragma once

// How a dialog's controls lie, as its user sees them: the shown controls
// that cover one another.

#include "platform/ui/DialogBase.h"

#include <string>
#include <utility>
#include <vector>

namespace test {

// The pairs of shown controls (by id; the unnamed labels are left out) whose
// rectangles meet; lines and frames drawn by the dialog may cross each
// other, and a group box holds the controls inside it. Each pair as "id and
// id".
inline std::vector<std::string> CoveredControls(const CDialogBase& dialog)
{
    std::vector<std::pair<const CControlState*, TRect>> shown;
    for (const CControlState& control : dialog.mControls())
        if (control.m_visible && control.m_id != IDC_STATIC && control.m_kind != EControl::GroupBox)
            if (const std::optional<TRect> rect = dialog.mControlRect(control.m_id); rect && !rect->mIsEmpty())
                shown.emplace_back(&control, *rect);
    std::vector<std::string> covered;
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const bool lines = shown[a].first->m_kind == EControl::Frame && shown[b].first->m_kind == EControl::Frame;
            if (!lines && !shown[a].second.mIntersect(shown[b].second).mIsEmpty())
                covered.push_back(std::to_string(shown[a].first->m_id) + " and " +
                                  std::to_string(shown[b].first->m_id));
        }
    return covered;
}

} // namespace test
