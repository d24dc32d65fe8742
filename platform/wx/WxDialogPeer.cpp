#include "platform/wx/WxDialogPeer.h"

#include "platform/wx/WxPlacement.h"
#include "platform/wx/WxSupport.h"
#include "platform/ui/BitmapResources.h"
#include "platform/ui/ShownItems.h"

#include <wx/bmpbuttn.h>
#include <dlfcn.h>
#include <typeinfo>
#include <utility>

#include <wx/listctrl.h>
#include <wx/time.h>
#include <wx/settings.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/slider.h>
#include <wx/statbox.h>

namespace {

// Sizes of controls whose template gives none, in pixels.
const wxSize EditSize(200, -1);
const wxSize MultiLineSize(320, 160);
const wxSize ListSize(180, 120);
const wxSize ListViewSize(400, 200);
const wxSize SliderSize(160, -1);
const wxSize FrameSize(160, 100);
constexpr int Gap = 4;
// Characters typed in a list closer together than this are one search.
constexpr long kTypingPauseMs = 1000;

// The toolkit scrolls the tabs of a book narrower than its tabs, showing a
// few behind arrows; the sheet is made wide enough for every tab, and the
// tabs are told not to scroll. The switch is the desktop library's own,
// looked up where it is loaded.
void ShowEveryTab(wxBookCtrlBase* book)
{
    using TSetScrollable = void (*)(void*, int);
    static const auto setScrollable =
        reinterpret_cast<TSetScrollable>(dlsym(RTLD_DEFAULT, "gtk_notebook_set_scrollable"));
    if (setScrollable != nullptr && book->GetHandle() != nullptr)
        setScrollable(book->GetHandle(), 0);
}

// The narrowest the toolkit lets the book be: its tabs side by side with
// the theme's real padding. A book given less complains on the terminal
// (GtkNotebook's size assertions) and cuts its tabs. 0 where the desktop
// library does not say.
int NarrowestBook(wxBookCtrlBase* book)
{
    using TPreferredWidth = void (*)(void*, int*, int*);
    static const auto preferredWidth =
        reinterpret_cast<TPreferredWidth>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    int minimum = 0;
    int natural = 0;
    if (preferredWidth != nullptr && book->GetHandle() != nullptr)
        preferredWidth(book->GetHandle(), &minimum, &natural);
    return minimum;
}

// Takes every page out of a book that is going, showing none on the way:
// the pages not shown first, then the one shown, so that the toolkit never
// turns to another page (and the book's handlers of a change of page,
// which would run half-undone, are not called).
void RemoveEveryPage(wxBookCtrlBase* book)
{
    const int shown = book->GetSelection();
    for (int i = static_cast<int>(book->GetPageCount()) - 1; i >= 0; --i)
        if (i != shown)
            book->RemovePage(static_cast<std::size_t>(i));
    while (book->GetPageCount() > 0)
        book->RemovePage(0);
}

// A window opened by a dialog while it runs modally (the reviews beside
// Deal Complete, beside the list of saved deals) is that dialog's
// companion, not something its modal run should hold off. The toolkit's
// modal run takes every event of the windows of its group for the dialog:
// the companion's close box would do nothing and its keys would go to the
// dialog (Escape there ends it). So the companion gets a group of its own,
// which the dialog's run does not hold. The desktop library's own calls,
// looked up where it is loaded.
bool RunsModally(const CWindowBase* window)
{
    for (; window != nullptr; window = window->mParent()) {
        const auto* dialog = dynamic_cast<const CDialogBase*>(window);
        if (dialog == nullptr)
            return false;
        if (dialog->mIsModal() && !dialog->mIsEnded())
            return true;
    }
    return false;
}

void TakeInputOfItsOwn(wxTopLevelWindow* window)
{
    using TNewGroup = void* (*)();
    using TAddWindow = void (*)(void*, void*);
    using TUnref = void (*)(void*);
    static const auto newGroup = reinterpret_cast<TNewGroup>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    static const auto addWindow = reinterpret_cast<TAddWindow>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    static const auto unref = reinterpret_cast<TUnref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (newGroup == nullptr || addWindow == nullptr || unref == nullptr || window->GetHandle() == nullptr)
        return;
    void* group = newGroup();
    addWindow(group, window->GetHandle());
    unref(group); // the window keeps the group
}

// A report list whose rows' window (the one the mouse clicks in) can be
// found among its children. It holds no rows of its own: it shows as many
// as the dialog's list has and reads the texts of those in view from it, so
// that a list of any length costs only its rows in view.
class CWxReportList final : public wxListCtrl {
public:
    CWxReportList(wxWindow* parent, const wxPoint& position, const wxSize& size, const CDialogBase& dialog, int id)
        : wxListCtrl(parent, wxID_ANY, position, size,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES),
          m_dialog(dialog), m_id(id)
    {
    }
    wxWindow* mRowsWindow()
    {
        for (wxWindow* child : GetChildren())
            if (static_cast<void*>(child) == static_cast<void*>(m_mainWin))
                return child;
        return this;
    }

protected:
    wxString OnGetItemText(long item, long column) const override
    {
        const auto& rows = m_dialog.mControl(m_id).m_rows;
        if (item < 0 || static_cast<std::size_t>(item) >= rows.size() || column < 0)
            return wxString();
        const auto& texts = rows[static_cast<std::size_t>(item)];
        return static_cast<std::size_t>(column) < texts.size() ? NWx::ToWx(texts[static_cast<std::size_t>(column)])
                                                               : wxString();
    }

private:
    const CDialogBase& m_dialog;
    int m_id;
};

bool Expands(EControl kind)
{
    return kind == EControl::Edit || kind == EControl::ComboBox || kind == EControl::ListBox ||
           kind == EControl::ListView
        || kind == EControl::Slider || kind == EControl::GroupBox;
}

// A push button on a line of its own, with a caption (not a picture).
// The name a dialog's or sheet's place is remembered by for the run: its
// kind, and its template or caption (one kind may serve several).
std::string PlaceName(const CWindowBase& window, const std::string& which)
{
    return std::string(typeid(window).name()) + '/' + which;
}

// The dialog around a text whose lines changed takes the room they need:
// at least as large as its controls need now (a dialog the user made
// larger keeps its size), then laid out again.
void MakeRoomAround(wxWindow* control)
{
    wxWindow* top = wxGetTopLevelParent(control);
    if (top == nullptr || top->GetSizer() == nullptr)
        return;
    const wxSize least = top->ClientToWindowSize(top->GetSizer()->GetMinSize());
    top->SetMinSize(least);
    const wxSize now = top->GetSize();
    if (now.x < least.x || now.y < least.y)
        top->SetSize(wxSize(std::max(now.x, least.x), std::max(now.y, least.y)));
    top->Layout();
}

// A multi-line text of a laid-out dialog: it wraps to the width the layout
// gives it, never narrower than its template's, and is as high as its
// lines. A dialog made wider wraps it again.
class CWxWrappingText final : public wxStaticText {
public:
    CWxWrappingText(wxWindow* parent, const wxString& text, int leastWidth, long style)
        : wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(leastWidth, -1), style),
          m_leastWidth(leastWidth)
    {
        Bind(wxEVT_SIZE, &CWxWrappingText::mOnSize, this);
        mSetText(text);
    }
    // True when the text shows on another number of lines.
    bool mSetText(const wxString& text)
    {
        if (text == m_text && m_wrappedAt > 0)
            return false;
        m_text = text;
        return mWrapTo(std::max(m_leastWidth, GetSize().GetWidth()));
    }
    // The whole text, as the dialog gave it.
    const wxString& mText() const { return m_text; }

private:
    bool mWrapTo(int width)
    {
        const int before = GetBestSize().GetHeight();
        m_wrappedAt = width;
        // Wrapping sizes the text to its lines: that change of size is not
        // the layout's.
        const bool outer = std::exchange(m_wrapping, true);
        SetLabel(m_text);
        Wrap(width);
        m_wrapping = outer;
        // As wide as the layout makes it; as high as the lines it wrapped
        // to.
        SetMinSize(wxSize(m_leastWidth, -1));
        InvalidateBestSize();
        return GetBestSize().GetHeight() != before;
    }
    void mOnSize(wxSizeEvent& event)
    {
        event.Skip();
        const int width = event.GetSize().GetWidth();
        if (m_wrapping || width < m_leastWidth || width == m_wrappedAt)
            return;
        if (mWrapTo(width))
            CallAfter([this] { MakeRoomAround(this); });
    }

    wxString m_text;
    int m_leastWidth;
    int m_wrappedAt = 0;
    bool m_wrapping = false;
};

bool AloneButton(const std::vector<CControlTemplate>& controls, const std::vector<std::size_t>& line)
{
    if (line.size() != 1)
        return false;
    const CControlTemplate& c = controls[line.front()];
    return c.m_kind == EControl::PushButton && !c.mHas(NStyle::BitmapButton);
}

} // namespace

CWxControls::CWxControls(CDialogBase& dialog, wxWindow* parent) : m_dialog(dialog), m_parent(parent) {}

wxSizer* CWxControls::mBuild()
{
    const auto& controls = m_dialog.mTemplate().mControls();
    if (m_dialog.mTemplate().mIsPositioned()) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const TRect& du = *controls[i].m_rect;
            const wxPoint position = m_parent->ConvertDialogToPixels(wxPoint(du.left, du.top));
            const wxSize size = m_parent->ConvertDialogToPixels(wxSize(du.mWidth(), du.mHeight()));
            if (controls[i].m_kind == EControl::GroupBox) {
                auto* box = new wxStaticBox(m_parent, wxID_ANY, NWx::ToWx(controls[i].m_text), position, size);
                m_entries[controls[i].m_id] = {i, box, nullptr, nullptr, {}};
            } else if (controls[i].m_kind == EControl::Frame) {
                // Nothing to show: the dialog paints there, in the same
                // units as the controls around it.
                m_entries[controls[i].m_id] = {i, nullptr, nullptr, nullptr, {}, wxRect(position, size)};
            } else {
                mCreate(i, m_parent, position, size);
            }
        }
        mSyncAll();
        return nullptr;
    }
    std::vector<std::size_t> buttonRow;
    wxSizer* body = mLayOut(-1, m_parent, buttonRow);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 2 * Gap);
    if (!buttonRow.empty()) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer();
        // One cell a button, every cell as wide as the widest caption needs.
        auto* buttons = new wxGridSizer(1, static_cast<int>(buttonRow.size()), 0, 2 * Gap);
        for (std::size_t index : buttonRow)
            buttons->Add(mCreate(index, m_parent, wxDefaultPosition, wxDefaultSize), 0,
                         wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
        row->Add(buttons, 0, wxLEFT, 2 * Gap);
        top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2 * Gap);
    }
    mSyncAll();
    return top;
}

wxSizer* CWxControls::mLayOut(int container, wxWindow* parent, std::vector<std::size_t>& buttonRow)
{
    const auto& controls = m_dialog.mTemplate().mControls();
    // Lines: a control and those placed beside it.
    std::vector<std::vector<std::size_t>> lines;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        if (c.m_container != container)
            continue;
        if (c.m_kind == EControl::PushButton && c.mHas(NStyle::ButtonRow)) {
            buttonRow.push_back(i);
            continue;
        }
        if (c.mHas(NStyle::SameRow) && !lines.empty())
            lines.back().push_back(i);
        else
            lines.push_back({i});
    }
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* column = nullptr;
    const auto startsColumn = [&](std::size_t l) { return controls[lines[l].front()].mHas(NStyle::NewColumn); };
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& line = lines[l];
        if (column == nullptr || (startsColumn(l) && !column->IsEmpty())) {
            column = new wxBoxSizer(wxVERTICAL);
            columns->Add(column, 1, wxEXPAND);
        }
        // Buttons stacked one to a line are as wide as the widest of them,
        // as those of the row at the bottom are.
        if (AloneButton(controls, line) && l + 1 < lines.size() && AloneButton(controls, lines[l + 1]) &&
            !startsColumn(l + 1)) {
            auto* stack = new wxBoxSizer(wxVERTICAL);
            do {
                wxSizerItem* item = mAddItem(stack, lines[l].front(), parent, buttonRow);
                item->SetFlag(item->GetFlag() | wxEXPAND);
                ++l;
            } while (l < lines.size() && AloneButton(controls, lines[l]) && !startsColumn(l));
            --l;
            column->Add(stack, 0, 0);
            continue;
        }
        if (line.size() == 1) {
            mAddItem(column, line.front(), parent, buttonRow);
            continue;
        }
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (std::size_t index : line)
            mAddItem(row, index, parent, buttonRow);
        column->Add(row, 0, wxEXPAND);
    }
    return columns;
}

wxSizerItem* CWxControls::mAddItem(wxSizer* sizer, std::size_t index, wxWindow* parent,
                                   std::vector<std::size_t>& buttonRow)
{
    const auto& c = m_dialog.mTemplate().mControls()[index];
    auto* box = dynamic_cast<wxBoxSizer*>(sizer);
    const bool inRow = box != nullptr && box->GetOrientation() == wxHORIZONTAL;
    const int align = inRow ? wxALIGN_CENTER_VERTICAL : (Expands(c.m_kind) ? wxEXPAND : 0);
    wxSize size = wxDefaultSize;
    if (c.m_rect)
        size = parent->ConvertDialogToPixels(wxSize(c.m_rect->mWidth(), c.m_rect->mHeight()));
    if (c.m_kind == EControl::GroupBox) {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, parent, NWx::ToWx(c.m_text));
        m_entries[c.m_id] = {index, group->GetStaticBox(), nullptr, nullptr, {}};
        group->Add(mLayOut(static_cast<int>(index), group->GetStaticBox(), buttonRow), 1, wxEXPAND | wxALL, Gap);
        // The box is at least as wide as its title.
        group->SetMinSize(group->GetStaticBox()->GetTextExtent(NWx::ToWx(c.m_text)).x + 6 * Gap, -1);
        return sizer->Add(group, inRow ? 1 : 0, wxEXPAND | wxALL, Gap);
    }
    if (c.m_kind == EControl::Static && c.mHas(NStyle::UnderCaption) && index > 0) {
        // The caption's own widget shows it as its next line, so it
        // stands under the caption's text wherever the toolkit puts that.
        const auto& before = m_dialog.mTemplate().mControls()[index - 1];
        auto button = m_entries.find(before.m_id);
        if ((before.m_kind == EControl::CheckBox || before.m_kind == EControl::RadioButton) &&
            button != m_entries.end()) {
            button->second.m_underCaption = c.m_id;
            TEntry entry;
            entry.m_index = index;
            entry.m_captionOf = before.m_id;
            m_entries[c.m_id] = entry;
            return nullptr;
        }
    }
    if (c.m_kind == EControl::Frame) {
        const wxSize area = size == wxDefaultSize ? FrameSize : size;
        wxSizerItem* spacer = sizer->Add(area.x, area.y, 0, wxALL, Gap);
        m_entries[c.m_id] = {index, nullptr, spacer, nullptr, {}};
        return spacer;
    }
    wxWindow* widget = mCreate(index, parent, wxDefaultPosition, size);
    const int reserve = c.mHas(NStyle::Collapses) ? 0 : wxRESERVE_SPACE_EVEN_IF_HIDDEN;
    // In a dialog the user may make larger, the lists and multi-line edits
    // of a column take the height it gains; a wrapping text takes the
    // column's width.
    const bool grows = m_dialog.mTemplate().mIsResizable() && !inRow &&
                       (c.m_kind == EControl::ListView || c.m_kind == EControl::ListBox ||
                        (c.m_kind == EControl::Edit && c.mHas(NStyle::MultiLine)));
    const int fill = !inRow && dynamic_cast<CWxWrappingText*>(widget) != nullptr ? wxEXPAND : 0;
    return sizer->Add(widget, (inRow && Expands(c.m_kind)) || grows ? 1 : 0, align | fill | wxALL | reserve, Gap);
}

wxWindow* CWxControls::mCreate(std::size_t index, wxWindow* parent, const wxPoint& position, const wxSize& size)
{
    const auto& controls = m_dialog.mTemplate().mControls();
    const auto& c = controls[index];
    TEntry entry{index, nullptr, nullptr, nullptr, {}};
    const wxString text = NWx::ToWx(c.m_text);
    switch (c.m_kind) {
    case EControl::Static: {
        long style = c.mHas(NStyle::CenterText) ? wxALIGN_CENTRE_HORIZONTAL
                                                : (c.mHas(NStyle::RightText) ? wxALIGN_RIGHT : wxALIGN_LEFT);
        if (c.mHas(NStyle::MultiLine) && !m_dialog.mTemplate().mIsPositioned())
            entry.m_widget = new CWxWrappingText(parent, text, size == wxDefaultSize ? 0 : size.x, style);
        else
            entry.m_widget = new wxStaticText(parent, wxID_ANY, text, position, size, style);
        break;
    }
    case EControl::PushButton: {
        CUi::TBitmapButtonImages images;
        if (c.mHas(NStyle::BitmapButton) && CUi::mLoadBitmapButtonImages(c.m_text, images)) {
            auto* button = new wxBitmapButton(parent, wxID_ANY, NWx::ToWxBitmap(*images.m_up), position, size,
                                              wxBU_EXACTFIT | wxBORDER_NONE);
            button->SetBitmapPressed(NWx::ToWxBitmap(*images.m_down));
            button->SetBitmapFocus(NWx::ToWxBitmap(*images.m_focused));
            button->SetBitmapDisabled(NWx::ToWxBitmap(*images.m_disabled));
            entry.m_widget = button;
            break;
        }
        auto* button = new wxButton(parent, wxID_ANY, text, position, size);
        if (c.mHas(NStyle::DefaultButton))
            button->SetDefault();
        entry.m_widget = button;
        break;
    }
    case EControl::CheckBox:
        entry.m_widget = new wxCheckBox(parent, wxID_ANY, text, position, size);
        break;
    case EControl::RadioButton: {
        const std::size_t start = m_dialog.mTemplate().mRadioGroupStart(index);
        if (start == index) {
            // The toolkit always ticks one button of a group; a hidden one
            // stands for "none ticked".
            entry.m_noneButton = new wxRadioButton(parent, wxID_ANY, wxString(), position, wxSize(1, 1), wxRB_GROUP);
            entry.m_noneButton->Hide();
        } else if (auto first = m_entries.find(controls[start].m_id); first != m_entries.end()) {
            // Later buttons share the hidden button of their group's first.
            entry.m_noneButton = first->second.m_noneButton;
        }
        entry.m_widget = new wxRadioButton(parent, wxID_ANY, text, position, size);
        for (std::size_t i : m_dialog.mTemplate().mRadioGroupFrom(start))
            entry.m_group.push_back(controls[i].m_id);
        break;
    }
    case EControl::Edit: {
        long style = 0;
        if (c.mHas(NStyle::MultiLine))
            style |= wxTE_MULTILINE;
        if (c.mHas(NStyle::ReadOnly))
            style |= wxTE_READONLY;
        if (c.mHas(NStyle::CenterText))
            style |= wxTE_CENTRE;
        wxSize editSize = size;
        if (editSize == wxDefaultSize)
            editSize = c.mHas(NStyle::MultiLine) ? MultiLineSize : EditSize;
        entry.m_widget = new wxTextCtrl(parent, wxID_ANY, text, position, editSize, style);
        break;
    }
    case EControl::ComboBox: {
        wxArrayString items;
        for (const auto& item : c.m_items)
            items.Add(NWx::ToWx(item));
        entry.m_widget = new wxChoice(parent, wxID_ANY, position, size, items);
        break;
    }
    case EControl::ListBox:
        entry.m_widget = new wxListBox(parent, wxID_ANY, position, size == wxDefaultSize ? ListSize : size, 0,
                                       nullptr, wxLB_SINGLE);
        break;
    case EControl::ListView:
        entry.m_widget =
            new CWxReportList(parent, position, size == wxDefaultSize ? ListViewSize : size, m_dialog, c.m_id);
        break;
    case EControl::Slider:
        entry.m_widget = new wxSlider(parent, wxID_ANY, 0, 0, 100, position, size == wxDefaultSize ? SliderSize : size,
                                      wxSL_HORIZONTAL | wxSL_AUTOTICKS);
        break;
    case EControl::GroupBox:
    case EControl::Frame:
        return nullptr;
    }
    m_entries[c.m_id] = entry;
    mBindWidget(entry.m_widget, index);
    return entry.m_widget;
}

void CWxControls::mBindWidget(wxWindow* widget, std::size_t index)
{
    const auto& c = m_dialog.mTemplate().mControls()[index];
    m_ids[widget] = c.m_id;
    switch (c.m_kind) {
    case EControl::Static:
        if (c.mHas(NStyle::Notify)) {
            const int id = c.m_id;
            m_lifeline.mBind(widget, wxEVT_LEFT_UP, [this, id](wxMouseEvent& event) {
                event.Skip();
                if (!m_syncing)
                    m_dialog.mUserClick(id);
            });
        }
        break;
    case EControl::PushButton:
        m_lifeline.mBind(widget, wxEVT_BUTTON, &CWxControls::mOnButton, this);
        break;
    case EControl::CheckBox:
        m_lifeline.mBind(widget, wxEVT_CHECKBOX, &CWxControls::mOnCheckBox, this);
        break;
    case EControl::RadioButton:
        m_lifeline.mBind(widget, wxEVT_RADIOBUTTON, &CWxControls::mOnRadio, this);
        break;
    case EControl::Edit:
        m_lifeline.mBind(widget, wxEVT_TEXT, &CWxControls::mOnText, this);
        if (c.mHas(NStyle::DigitsOnly))
            m_lifeline.mBind(widget, wxEVT_CHAR, &CWxControls::mOnDigitKey, this);
        break;
    case EControl::ComboBox:
        m_lifeline.mBind(widget, wxEVT_CHOICE, &CWxControls::mOnChoice, this);
        break;
    case EControl::ListBox:
        m_lifeline.mBind(widget, wxEVT_LISTBOX, &CWxControls::mOnChoice, this);
        m_lifeline.mBind(widget, wxEVT_LISTBOX_DCLICK, &CWxControls::mOnDoubleClick, this);
        break;
    case EControl::Slider:
        m_lifeline.mBind(widget, wxEVT_SLIDER, &CWxControls::mOnSlider, this);
        break;
    case EControl::ListView: {
        auto* list = static_cast<CWxReportList*>(widget);
        const int id = c.m_id;
        // The mouse works in the rows' window: the native list takes the
        // click first (it selects the row), then the dialog hears of it.
        wxWindow* rows = list->mRowsWindow();
        auto onMouse = [this, list, id](wxMouseEvent& event, bool twice) {
            event.Skip();
            if (m_syncing)
                return;
            int flags = 0;
            const long hit = list->HitTest(event.GetPosition(), flags);
            const int item = (flags & wxLIST_HITTEST_ONITEM) != 0 ? static_cast<int>(hit) : -1;
            // The native list selects the row clicked once this handler is
            // done: that selection is the click's, which the dialog hears
            // of once, as the click.
            m_reports[id].m_clicking = true;
            m_lifeline.mCallAfter([this, id, item, twice] {
                m_reports[id].m_clicking = false;
                if (twice)
                    m_dialog.mUserDoubleClick(id, item);
                else
                    m_dialog.mUserClickItem(id, item);
            });
        };
        m_lifeline.mBind(rows, wxEVT_LEFT_DOWN, [onMouse](wxMouseEvent& event) { onMouse(event, false); });
        m_lifeline.mBind(rows, wxEVT_LEFT_DCLICK, [onMouse](wxMouseEvent& event) { onMouse(event, true); });
        if (rows != widget)
            m_lifeline.mBind(rows, wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
                event.Skip();
                m_dialog.mNativeFocus(id);
            });
        // The arrows go to the dialog, which moves the selection; the
        // native list does not move it as well.
        m_lifeline.mBind(widget, wxEVT_LIST_KEY_DOWN, [this, id](wxListEvent& event) {
            const int key = NWx::KeyFromWx(event.GetKeyCode());
            if (m_syncing || (key != NKey::Up && key != NKey::Down)) {
                event.Skip();
                return;
            }
            m_dialog.mUserListKey(id, key);
        });
        m_lifeline.mBind(widget, wxEVT_LIST_BEGIN_DRAG, [this, id](wxListEvent& event) {
            if (!m_syncing)
                m_dialog.mUserDragItem(id, static_cast<int>(event.GetIndex()));
        });
        // Typing finds rows by the texts the dialog's columns say (the
        // native list would look in the first column, which may be hidden):
        // the characters go to the dialog, a pause of a second apart
        // starting a new search.
        // A blank is part of a search under way ("Board 7"), else the
        // list's own key.
        m_lifeline.mBind(rows, wxEVT_CHAR, [this, id](wxKeyEvent& event) {
            const wxChar typed = event.GetUnicodeKey();
            TShownReport& shown = m_reports[id];
            const wxLongLong now = wxGetLocalTimeMillis();
            const bool continued = shown.m_lastTyped != 0 && now - shown.m_lastTyped < kTypingPauseMs;
            if (m_syncing || typed == WXK_NONE || typed < ' ' || (typed == ' ' && !continued) ||
                typed == WXK_DELETE || (event.GetModifiers() & ~wxMOD_SHIFT) != 0) {
                event.Skip();
                return;
            }
            shown.m_lastTyped = now;
            m_dialog.mUserListType(id, NWx::FromWx(wxString(typed)), continued);
        });
        // Other keys (Home, End, the page keys) move the native selection:
        // the dialog's follows. A click's own selection reaches the dialog
        // as the click, once.
        m_lifeline.mBind(widget, wxEVT_LIST_ITEM_SELECTED, [this, id](wxListEvent& event) {
            event.Skip();
            const int item = static_cast<int>(event.GetIndex());
            TShownReport& shown = m_reports[id];
            shown.m_selection = item;
            if (!m_syncing && !shown.m_clicking && m_dialog.mGetCurSel(id) != item)
                m_dialog.mUserSelect(id, item);
        });
        break;
    }
    default:
        break;
    }
    m_lifeline.mBind(widget, wxEVT_SET_FOCUS, &CWxControls::mOnFocus, this);
}

void CWxControls::mSyncAll()
{
    // Every item as well: the widgets were made empty.
    m_syncing = true;
    for (const auto& state : m_dialog.mControls()) {
        if (state.m_id == IDC_STATIC)
            continue;
        m_dialog.mTakeChangedItems(state.m_id);
        if (auto it = m_entries.find(state.m_id); it != m_entries.end())
            mSyncEntry(it->second, state, TItemRange::mAll());
    }
    m_syncing = false;
    mRelayoutIfCollapsed();
    // Labels and frames nobody addresses still show their template state.
    for (auto& [id, entry] : m_entries)
        if (id == IDC_STATIC && entry.m_widget != nullptr)
            entry.m_widget->Show(!m_dialog.mTemplate().mControls()[entry.m_index].mHas(NStyle::Hidden));
}

void CWxControls::mSync(int id)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end() || !m_dialog.mHasControl(id))
        return;
    m_syncing = true;
    mSyncEntry(it->second, m_dialog.mControl(id), m_dialog.mTakeChangedItems(id));
    m_syncing = false;
    mRelayoutIfCollapsed();
}

void CWxControls::mRelayoutIfCollapsed()
{
    if (std::exchange(m_captionsChanged, false) && m_parent->IsTopLevel() && !m_parent->IsShown() &&
        m_parent->GetSizer() != nullptr) {
        m_parent->GetSizer()->SetSizeHints(m_parent);
        NWx::FitCaption(dynamic_cast<wxTopLevelWindow*>(m_parent));
    }
    // A text wrapped to more or fewer lines: a dialog not shown yet opens
    // at the size they need, one on the screen makes room for them.
    if (std::exchange(m_linesChanged, false) && m_parent->GetSizer() != nullptr) {
        if (m_parent->IsTopLevel() && !m_parent->IsShown()) {
            m_parent->GetSizer()->SetSizeHints(m_parent);
            NWx::FitCaption(dynamic_cast<wxTopLevelWindow*>(m_parent));
        } else {
            MakeRoomAround(m_parent);
        }
    }
    // Controls that give up their room when hidden: the others close up.
    if (!m_collapsedChanged)
        return;
    m_collapsedChanged = false;
    m_parent->Layout();
}

wxString CWxControls::mShownText(const TEntry& entry, const CControlState& state) const
{
    wxString text = NWx::ToWx(state.m_text);
    if (entry.m_underCaption != 0 && m_dialog.mHasControl(entry.m_underCaption)) {
        const CControlState& under = m_dialog.mControl(entry.m_underCaption);
        if (under.m_visible && !under.m_text.empty())
            text += "\n" + NWx::ToWx(under.m_text);
    }
    return text;
}

void CWxControls::mSyncEntry(TEntry& entry, const CControlState& state, TItemRange changed)
{
    if (entry.m_captionOf != 0) {
        // Shown by the caption it goes on from; the dialog closes up
        // around a caption that gains or loses a line.
        auto button = m_entries.find(entry.m_captionOf);
        if (button == m_entries.end() || button->second.m_widget == nullptr)
            return;
        const wxString before = button->second.m_widget->GetLabel();
        mSyncEntry(button->second, m_dialog.mControl(entry.m_captionOf), {});
        if (button->second.m_widget->GetLabel() != before)
            m_collapsedChanged = true;
        return;
    }
    if (entry.m_spacer != nullptr)
        entry.m_spacer->Show(state.m_visible);
    wxWindow* widget = entry.m_widget;
    if (widget == nullptr)
        return;
    bool keysMayHaveGone = false;
    if (widget->IsEnabled() != state.m_enabled) {
        widget->Enable(state.m_enabled);
        keysMayHaveGone = !state.m_enabled;
    }
    if (widget->IsShown() != state.m_visible) {
        widget->Show(state.m_visible);
        keysMayHaveGone = keysMayHaveGone || !state.m_visible;
        if (m_dialog.mTemplate().mControls()[entry.m_index].mHas(NStyle::Collapses))
            m_collapsedChanged = true;
    }
    // The control may have held its window's keys.
    if (keysMayHaveGone)
        NWx::KeepKeysInWindow(wxGetTopLevelParent(widget));
    if (state.m_font) {
        const wxFont font = NWx::ToWxFont(*state.m_font);
        if (widget->GetFont() != font)
            widget->SetFont(font);
    }
    if (state.m_rect && widget->GetRect() != NWx::ToWxRect(*state.m_rect))
        widget->SetSize(NWx::ToWxRect(*state.m_rect));
    if (state.m_textColor && widget->GetForegroundColour() != NWx::ToWxColour(*state.m_textColor)) {
        widget->SetForegroundColour(NWx::ToWxColour(*state.m_textColor));
        widget->Refresh();
    }
    const wxString text = mShownText(entry, state);
    switch (state.m_kind) {
    case EControl::Static:
    case EControl::PushButton:
    case EControl::CheckBox:
    case EControl::RadioButton:
    case EControl::GroupBox:
        if (state.mHas(NStyle::BitmapButton) && dynamic_cast<wxBitmapButton*>(widget) != nullptr)
            break;
        if (auto* wrapping = dynamic_cast<CWxWrappingText*>(widget)) {
            if (wrapping->mSetText(text))
                m_linesChanged = true;
            break;
        }
        if (auto* label = dynamic_cast<wxStaticText*>(widget); label != nullptr && state.m_rect) {
            // A text the dialog placed itself wraps to its width and keeps
            // the place: the label would otherwise shrink to a size it
            // measured before its font last changed, and cut the text.
            label->SetLabel(text);
            label->Wrap(state.m_rect->mWidth());
            label->SetSize(NWx::ToWxRect(*state.m_rect));
            break;
        }
        if (auto* label = dynamic_cast<wxStaticText*>(widget);
            label != nullptr && state.mHas(NStyle::MultiLine) && state.m_kind == EControl::Static) {
            // A multi-line text wraps to the width its template gave it.
            const wxSize size = label->GetSize();
            label->SetLabel(text);
            label->Wrap(size.GetWidth());
            label->SetSize(size);
            break;
        }
        if (widget->GetLabel() != text) {
            widget->SetLabel(text);
            // The row of buttons is as wide as its captions: a dialog not
            // shown yet takes the size of the captions it opens with.
            if (state.mHas(NStyle::ButtonRow))
                m_captionsChanged = true;
        }
        break;
    default:
        break;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(widget)) {
        check->SetValue(state.m_checked != 0);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(widget)) {
        if (state.m_checked != 0) {
            radio->SetValue(true);
        } else if (radio->GetValue()) {
            // No button of the group ticked: the hidden one takes it.
            bool anyTicked = false;
            for (int other : entry.m_group)
                anyTicked = anyTicked || m_dialog.mIsDlgButtonChecked(other) != 0;
            if (!anyTicked && entry.m_noneButton != nullptr)
                entry.m_noneButton->SetValue(true);
        }
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(widget)) {
        if (edit->GetValue() != text)
            edit->ChangeValue(text);
        if (state.m_maxChars > 0 && !edit->IsMultiLine())
            edit->SetMaxLength(static_cast<unsigned long>(state.m_maxChars));
        if (state.m_selStart != state.m_selEnd) {
            // A single line shows its selection by itself; moving to a
            // position would drop it.
            if (edit->IsMultiLine())
                edit->ShowPosition(state.m_selEnd);
            edit->SetSelection(state.m_selStart, state.m_selEnd);
        }
    } else if (auto* report = dynamic_cast<wxListCtrl*>(widget)) {
        mSyncReportList(*report, m_reports[state.m_id], state, changed);
    } else if (auto* items = dynamic_cast<wxItemContainer*>(widget)) {
        mSyncItems(*items, state, changed);
        if (auto* choice = dynamic_cast<wxChoice*>(widget))
            choice->SetSelection(state.m_selection);
        else if (auto* list = dynamic_cast<wxListBox*>(widget)) {
            list->SetSelection(state.m_selection);
            if (state.m_topIndex > 0 && state.m_topIndex < static_cast<int>(list->GetCount()))
                list->SetFirstItem(state.m_topIndex);
        }
    } else if (auto* slider = dynamic_cast<wxSlider*>(widget)) {
        if (slider->GetMin() != state.m_min || slider->GetMax() != state.m_max)
            slider->SetRange(state.m_min, state.m_max);
        slider->SetLineSize(state.m_lineSize);
        slider->SetPageSize(state.m_pageSize);
        if (state.m_tickFrequency > 0)
            slider->SetTickFreq(state.m_tickFrequency);
        if (slider->GetValue() != state.m_pos)
            slider->SetValue(state.m_pos);
    }
}

void CWxControls::mSyncItems(wxItemContainer& items, const CControlState& state, TItemRange changed)
{
    // The widget as the layer's steps change it.
    struct TShownWidget {
        wxItemContainer& m_items;

        std::size_t mCount() const { return m_items.GetCount(); }
        bool mShows(std::size_t index, const std::string& item) const
        {
            return m_items.GetString(static_cast<unsigned>(index)) == NWx::ToWx(item);
        }
        void mSet(std::size_t index, const std::string& item)
        {
            m_items.SetString(static_cast<unsigned>(index), NWx::ToWx(item));
        }
        void mSetAll(const std::vector<std::string>& all)
        {
            if (all.empty()) {
                if (!m_items.IsEmpty())
                    m_items.Clear();
                return;
            }
            wxArrayString texts;
            texts.reserve(all.size());
            for (const auto& item : all)
                texts.Add(NWx::ToWx(item));
            if (texts != m_items.GetStrings())
                m_items.Set(texts);
        }
        void mCutTo(std::size_t count)
        {
            if (count == 0) {
                m_items.Clear();
                return;
            }
            for (auto shown = static_cast<unsigned>(m_items.GetCount()); shown > count; --shown)
                m_items.Delete(shown - 1);
        }
        void mAppendFrom(const std::vector<std::string>& all, std::size_t first)
        {
            wxArrayString added;
            added.reserve(all.size() - first);
            for (std::size_t i = first; i < all.size(); ++i)
                added.Add(NWx::ToWx(all[i]));
            m_items.Append(added);
        }
    } shown{items};
    CUi::mShowChange(shown, state.m_items, changed);
}

void CWxControls::mSyncReportList(wxListCtrl& list, TShownReport& shown, const CControlState& state,
                                  TItemRange changed)
{
    // Widths are given for a font six pixels a character on average; a
    // larger font widens the columns alike, so that their texts still fit.
    const int charWidth = std::max(list.GetCharWidth(), 6);
    auto width = [charWidth](int given) { return given * charWidth / 6; };
    if (shown.m_columns != state.m_columns || shown.m_charWidth != charWidth) {
        shown.m_columns = state.m_columns;
        shown.m_charWidth = charWidth;
        list.DeleteAllItems();
        list.DeleteAllColumns();
        shown.m_selection = -1;
        for (std::size_t i = 0; i < state.m_columns.size(); ++i) {
            const TListColumn& head = state.m_columns[i];
            list.InsertColumn(static_cast<long>(i), NWx::ToWx(head.m_title),
                              head.m_rightAligned ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, width(head.m_width));
        }
        // The last column takes the rest of the list's width when that is
        // more than its own.
        if (!state.m_columns.empty() && state.m_columns.back().m_width > 0) {
            int others = 0;
            for (std::size_t i = 0; i + 1 < state.m_columns.size(); ++i)
                others += width(state.m_columns[i].m_width);
            // Room for a vertical scroll bar is kept.
            const int rest = list.GetClientSize().x - others - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
            const int last = static_cast<int>(state.m_columns.size()) - 1;
            if (rest > list.GetColumnWidth(last))
                list.SetColumnWidth(last, rest);
        }
        changed = TItemRange::mAll();
    }
    // The list reads its texts from the dialog's rows: a change of the
    // number of rows is told, changed rows in view are drawn again. Rows
    // show under columns only.
    const long rows = state.m_columns.empty() ? 0 : static_cast<long>(state.m_rows.size());
    if (list.GetItemCount() != rows) {
        list.SetItemCount(rows);
        list.Refresh();
    } else if (!changed.mEmpty() && rows > 0 && changed.m_first < rows) {
        list.RefreshItems(changed.m_first, std::min<long>(changed.m_last, rows) - 1);
    }
    const long mask = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    const long wanted = state.m_selection >= 0 && state.m_selection < rows ? state.m_selection : -1;
    if (shown.m_selection != wanted && shown.m_selection >= 0 && shown.m_selection < rows)
        list.SetItemState(shown.m_selection, 0, mask);
    if (wanted >= 0 && (list.GetItemState(wanted, mask) & wxLIST_STATE_SELECTED) == 0)
        list.SetItemState(wanted, mask, mask);
    shown.m_selection = wanted;
    if (wanted >= 0)
        list.EnsureVisible(wanted);
}

void CWxControls::mFocus(int id)
{
    auto it = m_entries.find(id);
    if (it != m_entries.end() && it->second.m_widget != nullptr && wxWindow::FindFocus() != it->second.m_widget)
        it->second.m_widget->SetFocus();
}

std::optional<TRect> CWxControls::mRect(int id) const
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return std::nullopt;
    if (it->second.m_spacer != nullptr)
        return NWx::FromWxRect(it->second.m_spacer->GetRect());
    if (!it->second.m_frameRect.IsEmpty())
        return NWx::FromWxRect(it->second.m_frameRect);
    if (it->second.m_widget != nullptr) {
        // In the client coordinates of the dialog, also inside group boxes.
        const wxPoint origin = m_parent->ScreenToClient(it->second.m_widget->GetScreenPosition());
        const wxSize size = it->second.m_widget->GetSize();
        return TRect::mFromSize(origin.x, origin.y, size.x, size.y);
    }
    return std::nullopt;
}

int CWxControls::mIdOf(const wxEvent& event) const
{
    auto it = m_ids.find(static_cast<wxWindow*>(event.GetEventObject()));
    return it == m_ids.end() ? IDC_STATIC : it->second;
}

// The handlers pass the user's action to the dialog and touch nothing after
// it: the dialog may close or destroy itself while handling it.
void CWxControls::mOnButton(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserClick(mIdOf(event));
}

void CWxControls::mOnCheckBox(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserClick(mIdOf(event));
}

void CWxControls::mOnRadio(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserClick(mIdOf(event));
}

void CWxControls::mOnText(wxCommandEvent& event)
{
    if (m_syncing)
        return;
    const int id = mIdOf(event);
    const std::string typed = NWx::FromWx(event.GetString());
    // A digits-only edit filtered the keys already (mOnDigitKey); what else
    // reaches it came by pasting and goes in as it is.
    const bool digitsOnly = m_dialog.mControl(id).mHas(NStyle::DigitsOnly);
    if (!(digitsOnly ? m_dialog.mUserPaste(id, typed) : m_dialog.mUserType(id, typed)))
        mSync(id); // refused: the widget shows the dialog's text again
}

void CWxControls::mOnDigitKey(wxKeyEvent& event)
{
    // A character key other than a digit types nothing; control keys
    // (erasing, moving, the clipboard's keys) and the rest pass.
    const int key = event.GetUnicodeKey();
    const bool character = key != WXK_NONE && key >= WXK_SPACE && key != WXK_DELETE;
    const bool modified = event.ControlDown() || event.AltDown();
    if (character && !modified && (key < '0' || key > '9')) {
        wxBell();
        return;
    }
    event.Skip();
}

void CWxControls::mOnChoice(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserSelect(mIdOf(event), event.GetSelection());
}

void CWxControls::mOnDoubleClick(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserDoubleClick(mIdOf(event), event.GetSelection());
}

void CWxControls::mOnSlider(wxCommandEvent& event)
{
    if (!m_syncing)
        m_dialog.mUserScroll(mIdOf(event), event.GetInt());
}

void CWxControls::mOnFocus(wxFocusEvent& event)
{
    event.Skip();
    const int id = mIdOf(event);
    if (id != IDC_STATIC)
        m_dialog.mNativeFocus(id);
}

CWxDialogPeer::CWxDialogPeer(CDialogBase& dialog, wxWindow* window, bool topLevel)
    : CWxPeer(dialog, window), m_dialog(dialog), m_controls(std::make_unique<CWxControls>(dialog, window))
{
    wxSizer* sizer = m_controls->mBuild();
    if (sizer != nullptr) {
        if (const auto& size = dialog.mTemplate().mSize())
            sizer->SetMinSize(window->ConvertDialogToPixels(wxSize(size->cx, size->cy)));
        window->SetSizerAndFit(sizer);
    } else if (const auto& size = dialog.mTemplate().mSize()) {
        window->SetClientSize(window->ConvertDialogToPixels(wxSize(size->cx, size->cy)));
    }
    mBindEvents(false);
    if (topLevel)
        NWx::FitCaption(dynamic_cast<wxTopLevelWindow*>(window));
    if (topLevel)
        NWx::CentreOverOwner(dynamic_cast<wxTopLevelWindow*>(window), dialog.mParent(),
                             PlaceName(dialog, std::to_string(dialog.mTemplate().mId())));
}

void CWxDialogPeer::mShow(bool visible)
{
    CWxPeer::mShow(visible);
    if (visible) {
        mShowFocus();
        mShowFocusLater();
    }
}

void CWxDialogPeer::mShowFocusLater()
{
    m_lifeline.mCallAfter([this] { mShowFocus(); });
}

void CWxDialogPeer::mShowFocus()
{
    if (const int focus = m_dialog.mFocusControl(); focus != 0) {
        m_controls->mFocus(focus);
        // The toolkit moves the caret when it gives the focus; the dialog's
        // selection is put back after it.
        m_controls->mSync(focus);
    }
    // A window that names no control that can take the keys (none, or one
    // disabled) still has one take them: otherwise the keys typed in it
    // would reach no window until the user clicked one.
    if (m_window->IsTopLevel())
        NWx::GiveKeysToAControl(m_window);
}

void CWxDialogPeer::mEndModal(int code)
{
    if (auto* dialog = dynamic_cast<wxDialog*>(m_window); dialog != nullptr && dialog->IsModal())
        dialog->EndModal(code);
}

bool CWxDialogPeer::mOnKey(int key, unsigned modifiers)
{
    if (m_dialog.OnKeyDown(key, modifiers))
        return true;
    if (key == NKey::Escape && modifiers == NModifier::None) {
        m_dialog.mUserEscape();
        return true;
    }
    if (key == NKey::Return && modifiers == NModifier::None) {
        const int focus = m_dialog.mFocusControl();
        if (focus != 0 && m_dialog.mHasControl(focus)) {
            const auto& c = m_dialog.mControl(focus);
            if (c.m_kind == EControl::Edit && c.mHas(NStyle::MultiLine) && c.mHas(NStyle::WantReturn))
                return false; // a new line in the edit
        }
        m_dialog.mUserEnter();
        return true;
    }
    if (key == NKey::F1 && modifiers == NModifier::None) {
        m_dialog.mUserHelp();
        return true;
    }
    return false;
}

bool CWxDialogPeer::mOnMnemonic(int key, unsigned modifiers)
{
    return modifiers == NModifier::Alt && m_dialog.mUserMnemonic(key);
}

void CWxDialogPeer::mOnFormCharHook(wxKeyEvent& event)
{
    wxWindow* focus = wxWindow::FindFocus();
    if (dynamic_cast<wxTextCtrl*>(focus) == nullptr || !m_window->IsDescendant(focus)) {
        event.Skip();
        return;
    }
    const int key = NWx::KeyFromWx(event.GetKeyCode());
    const unsigned modifiers = NWx::ModifiersOf(event);
    if (key == NKey::Return && mOnKey(key, modifiers))
        return;
    if (key == NKey::Escape || (key >= NKey::F1 && key <= NKey::F1 + 11)) {
        event.Skip();
        return;
    }
    // The key goes on to the edit as if nobody had hooked it, and the main
    // window above the form does not see it: a key handled here counts as
    // eaten whatever the handler allows next (GTK), so it is let go
    // unhandled without going further up.
    event.Skip();
    event.StopPropagation();
}

bool CWxSheetPeer::mOnKey(int key, unsigned modifiers)
{
    if (CWxPeer::mOnKey(key, modifiers))
        return true;
    if (key == NKey::F1 && modifiers == NModifier::None) {
        m_sheet.mUserHelp();
        return true;
    }
    // Escape is the sheet's Cancel, as in every dialog.
    if (key == NKey::Escape && modifiers == NModifier::None) {
        m_sheet.mUserCancel();
        return true;
    }
    return false;
}

CWxSheetPeer::CWxSheetPeer(CPropertySheetBase& sheet, wxDialog* window) : CWxPeer(sheet, window), m_sheet(sheet)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (sheet.mIsWizard())
        m_book = new wxSimplebook(window, wxID_ANY);
    else
        m_book = new wxNotebook(window, wxID_ANY);
    if (!sheet.mIsWizard())
        ShowEveryTab(m_book);
    m_lifeline.mBind(m_book, wxEVT_BOOKCTRL_PAGE_CHANGING, &CWxSheetPeer::mOnPageChanging, this);
    top->Add(m_book, 1, wxEXPAND | wxALL, 2 * Gap);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    if (sheet.mIsWizard()) {
        m_back = mAddButton(row, "< &Back", &CPropertySheetBase::mUserBack);
        m_next = mAddButton(row, "&Next >", &CPropertySheetBase::mUserNext);
        m_finish = mAddButton(row, "&Finish", &CPropertySheetBase::mUserFinish);
        mAddButton(row, "Cancel", &CPropertySheetBase::mUserCancel);
    } else {
        mAddButton(row, "OK", &CPropertySheetBase::mUserOK)->SetDefault();
        mAddButton(row, "Cancel", &CPropertySheetBase::mUserCancel);
    }
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2 * Gap);
    window->SetSizer(top);
    mBindEvents(false);
    // The desktop's real tab and page metrics are known only once the sheet
    // shows (a window manager may also trim the size asked for): the sheet
    // takes its largest page's size again then, not at the first change of
    // page.
    m_lifeline.mBind(window, wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || m_resizedWhenShown)
            return;
        m_resizedWhenShown = true;
        m_lifeline.mCallAfter([this] {
            if (m_sheet.mPageCount() > 0) {
                mSizeToLargestPage();
                mGrowToBestSize();
            }
        });
    });
}

CWxSheetPeer::~CWxSheetPeer()
{
    // The pages' windows belong to their pages, which have gone with them:
    // the book lets go of them before it goes. The sheet's handler still
    // refuses the book's own change of page meanwhile, which would show a
    // page that is gone; then the sheet's handlers are cut.
    if (m_book != nullptr && m_window != nullptr)
        RemoveEveryPage(m_book);
    for (auto& [page, placeholder] : m_placeholders)
        placeholder->Destroy();
    mDetach();
}

wxButton* CWxSheetPeer::mAddButton(wxSizer* row, const char* text, void (CPropertySheetBase::*action)())
{
    auto* button = new wxButton(m_window, wxID_ANY, wxString::FromUTF8(text));
    m_lifeline.mBind(button, wxEVT_BUTTON, [this, action](wxCommandEvent&) { (m_sheet.*action)(); });
    row->Add(button, 0, wxLEFT, 2 * Gap);
    return button;
}

void CWxSheetPeer::mSheetChanged()
{
    m_syncing = true;
    std::vector<wxWindow*> wanted;
    for (int i = 0; i < m_sheet.mPageCount(); ++i) {
        CPropertyPageBase& page = m_sheet.mPage(i);
        wxWindow* native = NWx::NativeOf(&page);
        if (native == nullptr) {
            auto& placeholder = m_placeholders[&page];
            if (placeholder == nullptr)
                placeholder = new wxPanel(m_book);
            native = placeholder;
        }
        wanted.push_back(native);
    }
    bool same = wanted.size() == m_book->GetPageCount();
    for (std::size_t i = 0; same && i < wanted.size(); ++i)
        same = m_book->GetPage(i) == wanted[i];
    if (!same) {
        while (m_book->GetPageCount() > 0)
            m_book->RemovePage(0);
        for (std::size_t i = 0; i < wanted.size(); ++i)
            m_book->AddPage(wanted[i], NWx::ToWx(m_sheet.mPage(static_cast<int>(i)).mTitle()));
    }
    // Placeholders of pages that are made or gone.
    for (auto it = m_placeholders.begin(); it != m_placeholders.end();) {
        if (std::find(wanted.begin(), wanted.end(), it->second) == wanted.end()) {
            it->second->Destroy();
            it = m_placeholders.erase(it);
        } else {
            ++it;
        }
    }
    if (m_sheet.mActiveIndex() >= 0 && m_sheet.mActiveIndex() < static_cast<int>(m_book->GetPageCount()))
        m_book->ChangeSelection(static_cast<std::size_t>(m_sheet.mActiveIndex()));
    if (m_sheet.mIsWizard()) {
        const auto buttons = m_sheet.mWizardButtonState();
        m_back->Enable(buttons.m_backEnabled);
        m_next->Show(buttons.m_nextShown);
        m_next->Enable(buttons.m_nextEnabled);
        m_finish->Show(buttons.m_finishShown);
        m_finish->Enable(buttons.m_finishEnabled);
        if (m_shownPage != m_sheet.mActiveIndex() && m_window->IsShown())
            mKeepFocusInWizard();
        m_shownPage = m_sheet.mActiveIndex();
    }
    if (!m_sized && m_sheet.mPageCount() > 0)
        mSizeToLargestPage();
    mGrowToBestSize();
    m_syncing = false;
}

void CWxSheetPeer::mKeepFocusInWizard()
{
    m_lifeline.mCallAfter([this] {
        if (m_window == nullptr)
            return;
        wxWindow* focus = wxWindow::FindFocus();
        if (focus != nullptr && focus->IsShownOnScreen() && m_window->IsDescendant(focus))
            return;
        for (wxButton* button : {m_next, m_finish})
            if (button != nullptr && button->IsShown() && button->IsEnabled()) {
                button->SetFocus();
                return;
            }
    });
}

void CWxSheetPeer::mGrowToBestSize()
{
    m_window->Layout();
    const wxSize best = m_window->GetBestSize();
    const wxSize now = m_window->GetSize();
    if (best.x > now.x || best.y > now.y) {
        m_window->SetSize(std::max(best.x, now.x), std::max(best.y, now.y));
        // Grown to its pages before it shows: centred on its parent again.
        if (!m_window->IsShown())
            NWx::CentreOverOwner(dynamic_cast<wxTopLevelWindow*>(m_window), m_sheet.mParent());
    }
}

wxSize CWxSheetPeer::mPageBestSize(CPropertyPageBase& page)
{
    if (wxWindow* native = NWx::NativeOf(&page))
        return native->GetBestSize();
    // A page not made yet is laid out on a panel of its own and measured.
    auto* panel = new wxPanel(m_book, wxID_ANY);
    panel->Hide();
    wxSize size;
    {
        CWxControls controls(page, panel);
        wxSizer* sizer = controls.mBuild();
        if (sizer != nullptr) {
            if (const auto& templateSize = page.mTemplate().mSize())
                sizer->SetMinSize(panel->ConvertDialogToPixels(wxSize(templateSize->cx, templateSize->cy)));
            panel->SetSizer(sizer);
            size = panel->GetBestSize();
        } else if (const auto& templateSize = page.mTemplate().mSize()) {
            size = panel->ConvertDialogToPixels(wxSize(templateSize->cx, templateSize->cy));
        }
        panel->Destroy();
    }
    return size;
}

void CWxSheetPeer::mSizeToLargestPage()
{
    m_sized = true;
    wxSize largest(0, 0);
    for (int i = 0; i < m_sheet.mPageCount(); ++i)
        largest.IncTo(mPageBestSize(m_sheet.mPage(i)));
    wxSize book = m_book->CalcSizeFromPage(largest);
    if (!m_sheet.mIsWizard()) {
        m_book->InvalidateBestSize();
        book.IncTo(m_book->GetBestSize());
        // Each tab: its title and the room around it (about 24 pixels in
        // the desktop's theme), and the book's own border.
        constexpr int kTabPadding = 30;
        constexpr int kBookBorder = 8;
        int tabs = 2 * kBookBorder;
        for (int i = 0; i < m_sheet.mPageCount(); ++i)
            tabs += m_book->GetTextExtent(NWx::ToWx(m_sheet.mPage(i).mTitle())).x + kTabPadding;
        book.IncTo(wxSize(std::max(tabs, NarrowestBook(m_book)), 0));
    }
    m_book->SetMinSize(book);
    m_window->Layout();
    m_window->Fit();
    if (!m_window->IsShown())
        NWx::CentreOverOwner(dynamic_cast<wxTopLevelWindow*>(m_window), m_sheet.mParent());
}

void CWxSheetPeer::mOnPageChanging(wxBookCtrlEvent& event)
{
    if (m_syncing)
        return;
    // The sheet decides whether the page may be left; the book follows it.
    event.Veto();
    const int target = event.GetSelection();
    m_lifeline.mCallAfter([this, target] { m_sheet.mUserSelectTab(target); });
}

void CWxSheetPeer::mEndModal(int code)
{
    if (auto* dialog = dynamic_cast<wxDialog*>(m_window); dialog != nullptr && dialog->IsModal())
        dialog->EndModal(code);
}

std::unique_ptr<IWindowPeer> CreateWxDialogPeer(CWindowBase& window, const TWindowCreation& how)
{
    const long style = wxDEFAULT_DIALOG_STYLE;
    if (auto* sheet = dynamic_cast<CPropertySheetBase*>(&window)) {
        auto* native = new wxDialog(NWx::OwnerOf(how.m_parent), wxID_ANY, NWx::ToWx(window.mWindowText()),
                                    wxDefaultPosition, wxDefaultSize, style);
        auto peer = std::make_unique<CWxSheetPeer>(*sheet, native);
        native->Fit();
        NWx::FitCaption(native);
        NWx::CentreOverOwner(native, how.m_parent, PlaceName(window, window.mWindowText()));
        peer->mReportGeometry();
        return peer;
    }
    auto* dialog = dynamic_cast<CDialogBase*>(&window);
    if (dialog == nullptr)
        return nullptr;
    if (how.m_kind == EWindowKind::Form) {
        wxWindow* parent = NWx::NativeOf(how.m_parent);
        if (parent == nullptr)
            return nullptr;
        auto* panel = new wxPanel(parent, wxID_ANY);
        panel->SetBackgroundColour(*wxWHITE);
        auto peer = std::make_unique<CWxDialogPeer>(*dialog, panel, false);
        peer->mLifeline().mBind(panel, wxEVT_CHAR_HOOK, &CWxDialogPeer::mOnFormCharHook, peer.get());
        panel->SetSize(NWx::ToWxRect(window.mWindowRect()));
        panel->Show(window.mIsVisible());
        peer->mReportGeometry();
        return peer;
    }
    if (how.m_kind == EWindowKind::Page) {
        auto* sheetPeer = how.m_parent != nullptr ? dynamic_cast<CWxSheetPeer*>(how.m_parent->mPeer()) : nullptr;
        if (sheetPeer == nullptr)
            return nullptr;
        auto* panel = new wxPanel(sheetPeer->mBook(), wxID_ANY);
        auto peer = std::make_unique<CWxDialogPeer>(*dialog, panel, false);
        peer->mReportGeometry();
        return peer;
    }
    auto* native = new wxDialog(NWx::OwnerOf(how.m_parent), wxID_ANY, NWx::ToWx(window.mWindowText()),
                                wxDefaultPosition, wxDefaultSize,
                                dialog->mTemplate().mIsResizable() ? style | wxRESIZE_BORDER : style);
    if (how.m_kind == EWindowKind::ModelessDialog && RunsModally(how.m_parent))
        TakeInputOfItsOwn(native);
    auto peer = std::make_unique<CWxDialogPeer>(*dialog, native, true);
    peer->mReportGeometry();
    return peer;
}
