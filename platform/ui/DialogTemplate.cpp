/*
 * Builds the list of controls that describes a dialog and answers questions about it. The
 * functions for the separate kinds of control all append through mAdd, so the list keeps the order
 * of the calls, and radio groups are read from that order and the Group style. Between mBeginGroup
 * and mEndGroup, new controls record the innermost open group as their container.
 */
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int BaseUnitX = 6;
constexpr int BaseUnitY = 13;
} // namespace

TRect CUi::mDialogUnitsToPixels(const TRect& rect)
{
    // Each edge is scaled and truncated on its own, so a width can differ from the same width
    // converted as a size: edges 1 and 2 become 1 and 3, two pixels apart, while a size of 1 gives
    // 1.
    return {rect.left * BaseUnitX / 4, rect.top * BaseUnitY / 8, rect.right * BaseUnitX / 4,
            rect.bottom * BaseUnitY / 8};
}

TSize CUi::mDialogUnitsToPixels(TSize size)
{
    return {size.cx * BaseUnitX / 4, size.cy * BaseUnitY / 8};
}

// The first control with the id wins when several share it; null when none has it.
const CControlTemplate* CDialogTemplate::mFind(int id) const
{
    auto it = std::find_if(m_controls.begin(), m_controls.end(), [id](const auto& c) { return c.m_id == id; });
    return it == m_controls.end() ? nullptr : &*it;
}

// Without controls the size alone decides.
bool CDialogTemplate::mIsPositioned() const
{
    return m_size.has_value()
        && std::all_of(m_controls.begin(), m_controls.end(), [](const auto& c) { return c.m_rect.has_value(); });
}

// Walks back to the button that has the Group style or follows another kind of control. An index
// that is outside the list or not a radio button comes back unchanged.
std::size_t CDialogTemplate::mRadioGroupStart(std::size_t index) const
{
    while (index > 0 && index < m_controls.size() && m_controls[index].m_kind == EControl::RadioButton
           && !m_controls[index].mHas(NStyle::Group) && m_controls[index - 1].m_kind == EControl::RadioButton)
        --index;
    return index;
}

std::vector<std::size_t> CDialogTemplate::mRadioGroupFrom(std::size_t first) const
{
    std::vector<std::size_t> group;
    for (std::size_t i = first; i < m_controls.size(); ++i) {
        const CControlTemplate& c = m_controls[i];
        // The Group style on the first button opens this group; on a later one it starts the next.
        if (c.m_kind != EControl::RadioButton || (i != first && c.mHas(NStyle::Group)))
            break;
        group.push_back(i);
    }
    return group;
}

CControlTemplate& CDialogTemplate::mAdd(EControl kind, int id, std::string text, unsigned style)
{
    CControlTemplate control;
    control.m_kind = kind;
    control.m_id = id;
    control.m_text = std::move(text);
    control.m_style = style;
    // An index, not a pointer, since the list may move its controls as it grows; the returned
    // reference is likewise for use before the next add.
    control.m_container = m_openGroups.empty() ? -1 : m_openGroups.back();
    m_controls.push_back(std::move(control));
    return m_controls.back();
}

CControlTemplate& CDialogTemplate::mStatic(int id, std::string text, unsigned style)
{
    return mAdd(EControl::Static, id, std::move(text), style);
}

CControlTemplate& CDialogTemplate::mButton(int id, std::string text, unsigned style)
{
    return mAdd(EControl::PushButton, id, std::move(text), style);
}

CControlTemplate& CDialogTemplate::mCheckBox(int id, std::string text, unsigned style)
{
    return mAdd(EControl::CheckBox, id, std::move(text), style);
}

CControlTemplate& CDialogTemplate::mRadio(int id, std::string text, unsigned style)
{
    return mAdd(EControl::RadioButton, id, std::move(text), style);
}

CControlTemplate& CDialogTemplate::mEdit(int id, unsigned style, int maxChars)
{
    auto& control = mAdd(EControl::Edit, id, "", style);
    control.m_maxChars = maxChars;
    return control;
}

CControlTemplate& CDialogTemplate::mComboBox(int id, std::vector<std::string> items, unsigned style)
{
    auto& control = mAdd(EControl::ComboBox, id, "", style);
    control.m_items = std::move(items);
    return control;
}

CControlTemplate& CDialogTemplate::mListBox(int id, unsigned style)
{
    return mAdd(EControl::ListBox, id, "", style);
}

CControlTemplate& CDialogTemplate::mListView(int id, unsigned style)
{
    return mAdd(EControl::ListView, id, "", style);
}

CControlTemplate& CDialogTemplate::mSlider(int id, unsigned style)
{
    return mAdd(EControl::Slider, id, "", style);
}

CControlTemplate& CDialogTemplate::mFrame(int id, unsigned style)
{
    return mAdd(EControl::Frame, id, "", style);
}

CControlTemplate& CDialogTemplate::mBeginGroup(std::string title, int id, unsigned style)
{
    auto& group = mAdd(EControl::GroupBox, id, std::move(title), style);
    // Opened only after mAdd, so a nested group box gets the outer group as its container, not
    // itself.
    m_openGroups.push_back(static_cast<int>(m_controls.size()) - 1);
    return group;
}

void CDialogTemplate::mEndGroup()
{
    if (m_openGroups.empty())
        throw std::out_of_range("CDialogTemplate::mEndGroup()");
    m_openGroups.pop_back();
}
