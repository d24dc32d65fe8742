#pragma once

#include "platform/Geometry.h"
#include "platform/ui/Ids.h"

#include <optional>
#include <string>
#include <vector>

// What a dialog is made of, as data: its number, caption, size and controls
// in tab order. Positions are given only where they are known; otherwise the
// back-end lays the controls out from the structure: controls inside group
// boxes, columns, controls beside each other, and the row of buttons at the
// bottom.

enum class EControl {
    Static,     // a text
    GroupBox,   // a frame with a title around the controls inside it
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,   // a drop-down list to choose from
    ListBox,
    Slider,
    Frame,      // an empty framed area the dialog paints itself
    ListView,   // a list of rows under column heads, one row selected
};

namespace NStyle {
constexpr unsigned DefaultButton = 1u << 0; // pressed by Enter
constexpr unsigned Group = 1u << 1;         // starts a radio group
// An edit of several lines; a text that wraps: in a laid-out dialog to the
// width the layout gives it (its own width the least), as many lines high
// as its text needs.
constexpr unsigned MultiLine = 1u << 2;
constexpr unsigned VScroll = 1u << 3;
constexpr unsigned ReadOnly = 1u << 4;
constexpr unsigned Hidden = 1u << 5;
constexpr unsigned Disabled = 1u << 6;
constexpr unsigned SameRow = 1u << 7;       // beside the control before it
constexpr unsigned NewColumn = 1u << 8;     // starts a new column of its container
constexpr unsigned ButtonRow = 1u << 9;     // a push button of the row at the bottom
constexpr unsigned NoTabStop = 1u << 10;
constexpr unsigned Sort = 1u << 11;         // list items kept sorted
constexpr unsigned CenterText = 1u << 12;
constexpr unsigned RightText = 1u << 13;
constexpr unsigned WantReturn = 1u << 14;   // Enter makes a new line in a multi-line edit
constexpr unsigned BitmapButton = 1u << 15; // a push button showing the pictures its caption names (BitmapResources.h)
constexpr unsigned DigitsOnly = 1u << 16;   // an edit whose keys type digits only; a paste goes in as it is
constexpr unsigned Collapses = 1u << 17;    // hidden, it gives its room in the laid-out dialog to the controls below
// A text that goes on with the caption of the check box or radio button
// just before it: laid out, it stands under that caption's first line, as
// a line of the caption wrapped, not under the box.
constexpr unsigned UnderCaption = 1u << 18;
// A text whose click the dialog hears of (NNotify::Clicked), as of a
// button's.
constexpr unsigned Notify = 1u << 19;
} // namespace NStyle

// Dialog units are a quarter of the interface font's average character
// width and an eighth of its height; these give pixels for the usual font.
namespace CUi {
TRect mDialogUnitsToPixels(const TRect& rect);
TSize mDialogUnitsToPixels(TSize size);
} // namespace CUi

struct CControlTemplate {
    EControl m_kind = EControl::Static;
    int m_id = IDC_STATIC;
    std::string m_text;
    unsigned m_style = 0;
    int m_maxChars = 0;              // 0: no limit
    std::optional<TRect> m_rect;     // dialog units, when known
    int m_container = -1;            // index of the enclosing group box, -1 the dialog
    std::vector<std::string> m_items;

    bool mHas(unsigned style) const { return (m_style & style) != 0; }
};

class CDialogTemplate {
public:
    CDialogTemplate() = default;
    CDialogTemplate(int id, std::string caption, std::optional<TSize> sizeInDialogUnits = std::nullopt)
        : m_id(id), m_caption(std::move(caption)), m_size(sizeInDialogUnits)
    {
    }

    int mId() const { return m_id; }
    const std::string& mCaption() const { return m_caption; }
    const std::optional<TSize>& mSize() const { return m_size; }
    const std::vector<CControlTemplate>& mControls() const { return m_controls; }
    // The first control with the id, or none.
    const CControlTemplate* mFind(int id) const;
    // True when every control has a position, so no layout is needed.
    bool mIsPositioned() const;
    // A laid-out dialog the user may make larger: its lists and multi-line
    // edits take the room it gains, and its multi-line texts wrap again to
    // the width they get.
    bool mIsResizable() const { return m_resizable; }
    void mSetResizable() { m_resizable = true; }

    // Radio groups, by index in mControls(): a group starts at a radio
    // button marked NStyle::Group or following any other control, and runs
    // up to the next start. The first button of the group of the radio
    // button at the index (any other control: the index itself), and the
    // buttons of the group that starts at the index.
    std::size_t mRadioGroupStart(std::size_t index) const;
    std::vector<std::size_t> mRadioGroupFrom(std::size_t first) const;

    // Building. Controls land in the innermost open group box.
    CControlTemplate& mAdd(EControl kind, int id, std::string text, unsigned style = 0);
    CControlTemplate& mStatic(int id, std::string text, unsigned style = 0);
    CControlTemplate& mButton(int id, std::string text, unsigned style = NStyle::ButtonRow);
    CControlTemplate& mCheckBox(int id, std::string text, unsigned style = 0);
    CControlTemplate& mRadio(int id, std::string text, unsigned style = 0);
    CControlTemplate& mEdit(int id, unsigned style = 0, int maxChars = 0);
    CControlTemplate& mComboBox(int id, std::vector<std::string> items = {}, unsigned style = 0);
    CControlTemplate& mListBox(int id, unsigned style = 0);
    // A report list: rows of texts under column heads (the dialog inserts
    // the columns), with grid lines and the whole row selected.
    CControlTemplate& mListView(int id, unsigned style = 0);
    CControlTemplate& mSlider(int id, unsigned style = 0);
    CControlTemplate& mFrame(int id, unsigned style = 0);
    // Opens a group box; the controls added until mEndGroup are inside it.
    CControlTemplate& mBeginGroup(std::string title, int id = IDC_STATIC, unsigned style = 0);
    void mEndGroup();

private:
    int m_id = 0;
    std::string m_caption;
    std::optional<TSize> m_size;
    std::vector<CControlTemplate> m_controls;
    std::vector<int> m_openGroups;
    bool m_resizable = false;
};
