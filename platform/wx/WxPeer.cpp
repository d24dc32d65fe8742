#include "platform/wx/WxPeer.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Ids.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxPlacement.h"
#include "platform/wx/WxSupport.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <algorithm>
#include <dlfcn.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <functional>
#include <utility>
#include <vector>

namespace {

// How long a window asked for maximised before it was shown waits for the
// window manager to maximise it.
constexpr int kMaximiseWaitMs = 3000;

class CWxTimer final : public wxTimer {
public:
    explicit CWxTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}
    void Notify() override { m_tick(); }

private:
    std::function<void()> m_tick;
};

// A main window, shown as soon as the program shows it. The toolkit would
// otherwise realise it at a passing size of two pixels and show it so once
// the window manager tells it the size of its frame, laying its bars out
// in no room (which the desktop library warns of).
class CWxMainFrame final : public wxFrame {
public:
    using wxFrame::wxFrame;
    bool Show(bool show = true) override
    {
        m_deferShow = false;
        return wxFrame::Show(show);
    }

    // Shown at once, the window learns the size of the window manager's
    // borders only after it shows (and again when it comes back from
    // maximised, the borders a maximised window lacks); the toolkit then
    // keeps the window's inside and grows the window by the borders. The
    // size the program gives it, borders and all, is held: when the
    // borders change under it, it is given that size again, so that it
    // stands at the size it was given, as the program reads it back. Any
    // other change of size (the user's, the window manager's) ends the
    // hold.
    void mHoldSize(const wxSize& size)
    {
        m_held = size;
        m_heldBorders = mBorders();
    }
    // Whether the size is still the one held: a put-back queued before the
    // program gave the window another size (its first restore from
    // maximised) must not undo that size.
    bool mStillHolds(const wxSize& size) const { return m_held && *m_held == size; }
    // The put-back has been carried out (or dropped).
    void mPutBack() { m_puttingBack = false; }
    // How many sizes the window has been given (by the program or through
    // the toolkit), its own put-backs aside: a size queued to be given
    // later (a put-back, the first restore from maximised) is dropped when
    // the window was given another since, which it would undo.
    unsigned mSizesGiven() const { return m_sizesGiven; }
    // The held size given again.
    void mGiveHeldSize(const wxSize& size)
    {
        m_givingHeldSize = true;
        SetSize(size);
        m_givingHeldSize = false;
    }
    bool mHolding() const { return m_held.has_value(); }
    // At a change of size: the size to put the window back to, if any.
    std::optional<wxSize> mSizeToPutBack()
    {
        if (!m_held || !IsShown() || IsMaximized() || IsIconized())
            return std::nullopt;
        const wxSize borders = mBorders();
        const wxSize now = GetSize();
        if (borders == m_heldBorders) {
            // A size the toolkit learns while the put-back is on its way
            // (the answer to an earlier request) does not end the hold.
            if (now != *m_held && !m_puttingBack)
                m_held.reset();
            return std::nullopt;
        }
        // The borders changed under the size given: it is given again, the
        // toolkit now reckoning the inside from the new borders. The size
        // the toolkit has by then need not be the one given grown by the
        // change: the window manager's own size for the window (coming back
        // from maximised, the size it was mapped with) may have come in
        // between.
        m_heldBorders = borders;
        m_puttingBack = true;
        return m_held;
    }

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override
    {
        // A move alone gives no size.
        if (!m_givingHeldSize && (width != wxDefaultCoord || height != wxDefaultCoord))
            ++m_sizesGiven;
        wxFrame::DoSetSize(x, y, width, height, sizeFlags);
    }

private:
    // The window manager's borders, both sides of each direction.
    wxSize mBorders() const
    {
        return {m_decorSize.left + m_decorSize.right, m_decorSize.top + m_decorSize.bottom};
    }

    std::optional<wxSize> m_held;
    wxSize m_heldBorders;
    bool m_puttingBack = false;
    unsigned m_sizesGiven = 0;
    bool m_givingHeldSize = false;
};

// A window of the program's own drawing: a view, a pane.
class CWxViewWindow final : public wxWindow {
public:
    CWxViewWindow(wxWindow* parent, const wxRect& rect)
        : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
    }
};

// Files dropped from the desktop, handed on (the window belongs to the
// toolkit, which may keep it after the program's window has gone).
class CWxFileDrop final : public wxFileDropTarget {
public:
    using TOnDrop = std::function<void(const std::vector<std::string>&)>;
    explicit CWxFileDrop(TOnDrop onDrop) : m_onDrop(std::move(onDrop)) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override
    {
        std::vector<std::string> paths;
        for (const wxString& name : names)
            paths.push_back(NWx::FromWx(name));
        // After the toolkit's drag is over: the window may open a message.
        wxTheApp->CallAfter([onDrop = m_onDrop, paths] { onDrop(paths); });
        return true;
    }

private:
    TOnDrop m_onDrop;
};

// The main window's menu whose mnemonic is the letter (or digit, as the
// toolkit gives its key code), or none.
wxMenu* MenuOfMnemonic(wxMenuBar& bar, int code)
{
    for (std::size_t i = 0; i < bar.GetMenuCount(); ++i) {
        const wxString label = bar.GetMenuLabel(i);
        for (std::size_t at = 0; at + 1 < label.length(); ++at) {
            if (label[at] != '&')
                continue;
            if (label[at + 1] == '&') {
                ++at; // "&&" is an ampersand
                continue;
            }
            if (wxToupper(label[at + 1]) == code && bar.IsEnabledTop(i))
                return bar.GetMenu(i);
            break;
        }
    }
    return nullptr;
}

// The menu keys (Alt and a menu's letter, F10 for the first menu) pressed
// in a window the main window shows beside it (the bidding box, the
// auction interpretation, the last trick...) open the main window's menu,
// as they do in the main window itself. The desktop library opens it as
// its own menu key does (looked up where it is loaded). True when a menu
// opened.
bool OpenMainMenuByKey(wxWindow* window, const wxKeyEvent& event)
{
    const unsigned modifiers = NWx::ModifiersOf(event);
    int code = event.GetKeyCode();
    if (code >= 'a' && code <= 'z')
        code += 'A' - 'a';
    const bool menuLetter =
        modifiers == NModifier::Alt && ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'));
    const bool firstMenu = modifiers == NModifier::None && code == WXK_F10;
    if (!menuLetter && !firstMenu)
        return false;
    auto* frame = dynamic_cast<wxFrame*>(NWx::NativeOf(CUi::mMainWindow()));
    if (frame == nullptr || frame == window || !frame->IsShown() || !frame->IsEnabled() || frame->IsIconized())
        return false;
    // A modal window has the keys to itself.
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
        return false;
    bool besideFrame = false;
    for (wxWindow* owner = window->GetParent(); owner != nullptr && !besideFrame; owner = owner->GetParent())
        besideFrame = owner == frame;
    wxMenuBar* bar = frame->GetMenuBar();
    if (!besideFrame || bar == nullptr || bar->GetMenuCount() == 0)
        return false;
    wxMenu* menu = firstMenu ? (bar->IsEnabledTop(0) ? bar->GetMenu(0) : nullptr) : MenuOfMnemonic(*bar, code);
    using TMnemonicActivate = int (*)(void*, int);
    static const auto activate =
        reinterpret_cast<TMnemonicActivate>(dlsym(RTLD_DEFAULT, "gtk_widget_mnemonic_activate"));
    if (menu == nullptr || menu->m_owner == nullptr || activate == nullptr)
        return false;
    activate(menu->m_owner, 0);
    return true;
}

// Where the keys go while the window manager has not yet given them to the
// window that should have them: a window the program opened (the manager
// gives the keyboard to a new window a moment after it shows, and keys
// typed meanwhile reach the window that had it), or, once a window that
// had the keys has closed, the window that had them before it opened (the
// manager gives the keyboard to a window of its own choice, and a window
// whose controls were disabled meanwhile to none of them). The keys typed
// in the program's other windows meanwhile are its; a click of the user's
// ends it.
struct TKeyTarget {
    CWxPeer* m_peer = nullptr;    // takes the keys typed elsewhere, if a window of the program
    wxWeakRef<wxWindow> m_focus;  // given back: the control that had the keys
    int m_corrections = 0;        // given back: how often it is made active again over the manager's choice
};
TKeyTarget g_keys;

// The program's top-level windows and their peers.
std::map<wxWindow*, CWxPeer*> g_topLevelPeers;

// The dialogs whose modal run is on the stack now, innermost last, and
// whether each is to be destroyed once its run has returned.
struct TModalRun {
    wxDialog* m_dialog = nullptr;
    bool m_destroyAfter = false;
};
std::vector<TModalRun> g_modalRuns;

TModalRun* RunOf(const wxWindow* window)
{
    const auto run = std::find_if(g_modalRuns.begin(), g_modalRuns.end(),
                                  [window](const TModalRun& r) { return r.m_dialog == window; });
    return run != g_modalRuns.end() ? &*run : nullptr;
}

// The toolkit deletes a window's children with it at once: the dialogs
// running modally over the window, at any depth, are taken from it first,
// so that each lives until its own run has returned.
void ReleaseModalChildren(wxWindow* window)
{
    const wxWindowList& list = window->GetChildren();
    const std::vector<wxWindow*> children(list.begin(), list.end());
    for (wxWindow* child : children) {
        if (child->IsTopLevel() && RunOf(child) != nullptr)
            window->RemoveChild(child);
        else
            ReleaseModalChildren(child);
    }
}

// The window where the keys are given back still shows and answers, and no
// other window (a modal one, one opening) is the one in front.
bool MayTakeKeysBack(wxWindow* focus)
{
    if (focus == nullptr || focus->IsBeingDeleted() || !focus->IsShownOnScreen() || !focus->IsEnabled())
        return false;
    wxWindow* top = wxGetTopLevelParent(focus);
    for (wxWindow* other : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(other);
        if (other != top && dialog != nullptr && dialog->IsShown() && dialog->IsModal())
            return false;
    }
    return true;
}

// The control that had the keys takes them, its window made the active one.
void TakeKeysBack()
{
    wxWindow* focus = g_keys.m_focus.get();
    if (!MayTakeKeysBack(focus)) {
        g_keys = {};
        return;
    }
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(focus));
    // The window manager keeps the keys where it put them against a plain
    // raise whose time is older than the user's last key in the window
    // that closed (its focus stealing prevention): the window asks with
    // the X server's time now, the user's key being the reason.
    if (top != nullptr && !top->IsActive())
        NWx::PresentFromElsewhere(top);
    NWx::GiveKeysBackTo(focus);
    // The control may no longer take keys (disabled meanwhile).
    NWx::GiveKeysToAControl(top);
}

// TakeKeysBack once the toolkit is done with the event in hand, while the
// keys are still to go back there.
void TakeKeysBackLater()
{
    const wxWeakRef<wxWindow> focus = g_keys.m_focus;
    wxTheApp->CallAfter([focus] {
        if (focus && g_keys.m_focus == focus)
            TakeKeysBack();
    });
}

} // namespace

CWxPeer::CWxPeer(CWindowBase& model, wxWindow* window) : m_model(model), m_window(window)
{
    m_lifeline.mBind(m_window, wxEVT_DESTROY, &CWxPeer::mOnDestroy, this);
}

CWxPeer::~CWxPeer()
{
    mDetach();
    m_timers.clear();
    if (m_window != nullptr) {
        wxWindow* window = m_window;
        ReleaseModalChildren(window);
        // Top-level windows go when the toolkit is done with their events;
        // a dialog whose modal run is on the stack is hidden, which ends
        // the run, and goes once the run has returned.
        if (window->IsTopLevel()) {
            mClosing();
            window->Hide();
        }
        m_window = nullptr;
        if (TModalRun* run = RunOf(window))
            run->m_destroyAfter = true;
        else
            window->Destroy();
    }
}

int CWxPeer::mRunModal(wxDialog& dialog)
{
    g_modalRuns.push_back({&dialog, false});
    // Whatever way the run ends, the dialog leaves the list, and goes when
    // its peer has gone meanwhile.
    struct TEnd {
        wxDialog& m_dialog;
        ~TEnd()
        {
            const TModalRun* run = RunOf(&m_dialog);
            const bool destroy = run != nullptr && run->m_destroyAfter;
            std::erase_if(g_modalRuns, [this](const TModalRun& r) { return r.m_dialog == &m_dialog; });
            if (destroy)
                m_dialog.Destroy();
            mEndRunEndedMeanwhile();
        }
    } end{dialog};
    return dialog.ShowModal();
}

void CWxPeer::mEndRunEndedMeanwhile()
{
    if (g_modalRuns.empty())
        return;
    const wxDialog* outer = g_modalRuns.back().m_dialog;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (outer->IsModal() || loop == nullptr || (wxTheApp != nullptr && loop == wxTheApp->GetMainLoop()))
        return;
    loop->Exit(outer->GetReturnCode());
}

void CWxPeer::mDetach()
{
    m_lifeline.mCut();
    for (auto& [id, timer] : m_timers)
        timer->Stop();
    mForgetWindow();
}

void CWxPeer::mForgetWindow()
{
    if (g_keys.m_peer == this)
        g_keys = {};
    std::erase_if(g_topLevelPeers, [this](const auto& entry) { return entry.second == this; });
}

void CWxPeer::mOpening()
{
    if (m_window == nullptr || !m_window->IsTopLevel())
        return;
    m_focusBefore = mKeysNow();
    if (m_focusBefore && wxGetTopLevelParent(m_focusBefore.get()) == m_window)
        m_focusBefore = nullptr;
    auto* window = dynamic_cast<wxTopLevelWindow*>(m_window);
    if (window != nullptr && !window->IsActive())
        g_keys = {this, nullptr, 0};
}

wxWindow* CWxPeer::mOpeningWindow()
{
    if (g_keys.m_peer == nullptr)
        return nullptr;
    auto* window = dynamic_cast<wxTopLevelWindow*>(g_keys.m_peer->m_window);
    // Made active, hidden or on its way out: the keys are where they are.
    if (window == nullptr || window->IsActive() || !window->IsShown() || window->IsBeingDeleted()) {
        g_keys = {};
        return nullptr;
    }
    return window;
}

void CWxPeer::mForgetOpening()
{
    g_keys = {};
}

wxWeakRef<wxWindow> CWxPeer::mKeysNow()
{
    return wxWeakRef<wxWindow>(wxWindow::FindFocus());
}

void CWxPeer::mGiveKeysBack(const wxWeakRef<wxWindow>& focus)
{
    if (!focus)
        return;
    const auto peer = g_topLevelPeers.find(wxGetTopLevelParent(focus.get()));
    g_keys = {peer != g_topLevelPeers.end() ? peer->second : nullptr, focus, 2};
    // Once the toolkit is done with the window that closed.
    TakeKeysBackLater();
}

void CWxPeer::mClosing()
{
    if (g_keys.m_peer == this)
        g_keys = {};
    if (m_window == nullptr || !m_window->IsShown())
        return;
    wxWindow* focus = wxWindow::FindFocus();
    auto* window = dynamic_cast<wxTopLevelWindow*>(m_window);
    const bool hasKeys = (window != nullptr && window->IsActive()) ||
                         (focus != nullptr && wxGetTopLevelParent(focus) == m_window);
    if (hasKeys)
        mGiveKeysBack(m_focusBefore);
}

void CWxPeer::mBindEvents(bool bufferedPaint)
{
    m_buffered = bufferedPaint;
    m_lifeline.mBind(m_window, wxEVT_PAINT, &CWxPeer::mOnPaint, this);
    // Leaving the window counts as a move to where the pointer went, outside.
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MOTION, wxEVT_LEAVE_WINDOW})
        m_lifeline.mBind(m_window, type, &CWxPeer::mOnMouse, this);
    m_lifeline.mBind(m_window, wxEVT_SIZE, &CWxPeer::mOnGeometry, this);
    m_lifeline.mBind(m_window, wxEVT_MOVE, &CWxPeer::mOnGeometry, this);
    if (m_window->IsTopLevel()) {
        m_lifeline.mBind(m_window, wxEVT_CHAR_HOOK, &CWxPeer::mOnCharHook, this);
        m_lifeline.mBind(m_window, wxEVT_CLOSE_WINDOW, &CWxPeer::mOnClose, this);
        m_lifeline.mBind(m_window, wxEVT_ACTIVATE, &CWxPeer::mOnActivate, this);
        m_lifeline.mBind(m_window, wxEVT_SHOW, &CWxPeer::mOnShown, this);
        g_topLevelPeers[m_window] = this;
    }
}

void CWxPeer::mOnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != m_window)
        return;
    // The toolkit destroys the window (with its parent): the window of the
    // program lets go of its peer once the toolkit is done.
    m_window = nullptr;
    mForgetWindow();
    for (auto& [id, timer] : m_timers)
        timer->Stop();
    m_lifeline.mCallAfter([this] { m_model.mNativeDestroyed(); });
}

void CWxPeer::mOnPaint(wxPaintEvent&)
{
    const wxSize size = m_window->GetClientSize();
    if (m_buffered) {
        wxAutoBufferedPaintDC dc(m_window);
        CWxCanvas canvas(dc, {size.x, size.y});
        m_model.mNativePaint(canvas);
    } else {
        wxPaintDC dc(m_window);
        CWxCanvas canvas(dc, {size.x, size.y});
        m_model.mNativePaint(canvas);
    }
}

void CWxPeer::mOnMouse(wxMouseEvent& event)
{
    event.Skip();
    const TPoint point{event.GetX(), event.GetY()};
    const unsigned modifiers = NWx::ModifiersOf(event);
    const auto type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
        // A click brings the window's top-level window up; the windows it
        // owns stay above it.
        NWx::RaiseOwnedWindowsLater(wxGetTopLevelParent(m_window));
    }
    if (type == wxEVT_LEFT_DOWN)
        m_model.OnLButtonDown(point, modifiers);
    else if (type == wxEVT_LEFT_UP)
        m_model.OnLButtonUp(point, modifiers);
    else if (type == wxEVT_LEFT_DCLICK)
        m_model.OnLButtonDblClk(point, modifiers);
    else if (type == wxEVT_RIGHT_DOWN)
        m_model.OnRButtonDown(point, modifiers);
    else if (type == wxEVT_MOTION || type == wxEVT_LEAVE_WINDOW)
        m_model.OnMouseMove(point, modifiers);
}

void CWxPeer::mOnGeometry(wxEvent& event)
{
    event.Skip();
    if (m_window != nullptr)
        mReportGeometry();
}

std::optional<TPoint> CWxPeer::mClientOrigin() const
{
    if (m_window == nullptr)
        return std::nullopt;
    const wxPoint origin = m_window->ClientToScreen(wxPoint(0, 0));
    return TPoint{origin.x, origin.y};
}

void CWxPeer::mReportGeometry()
{
    const wxSize client = m_window->GetClientSize();
    m_model.mNativeGeometry(NWx::FromWxRect(m_window->GetRect()), {client.x, client.y});
}

bool CWxPeer::mOnKey(int key, unsigned modifiers)
{
    return m_model.OnKeyDown(key, modifiers);
}

void CWxPeer::mOnCharHook(wxKeyEvent& event)
{
    // A key that reaches the menu bar is the menus' (the desktop library
    // gives the keys to the bar while a menu of it opens): Escape closes
    // the menu, the arrows move in it.
    if (dynamic_cast<wxMenuBar*>(event.GetEventObject()) != nullptr) {
        event.Skip();
        return;
    }
    // A key typed while a window opens is that window's: what it does with
    // its keys (Escape, Return, its own keys, the main window's menus) it
    // does; other keys are not the window's here either.
    if (mOpeningWindow() != nullptr && g_keys.m_peer != this) {
        g_keys.m_peer->mTakeKey(event);
        return;
    }
    if (!mTakeKey(event))
        event.Skip();
}

bool CWxPeer::mTakeKey(const wxKeyEvent& event)
{
    const int key = NWx::KeyFromWx(event.GetKeyCode());
    const int outer = std::exchange(m_keypadDigit, NWx::KeypadDigitOf(event.GetKeyCode()));
    const bool taken = key != 0 && mOnKey(key, NWx::ModifiersOf(event));
    m_keypadDigit = outer;
    if (taken)
        return true;
    // The main window's menus come before the window's own letters.
    if (m_window != nullptr && OpenMainMenuByKey(m_window, event))
        return true;
    return key != 0 && mOnMnemonic(key, NWx::ModifiersOf(event));
}

void CWxPeer::mOnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    // The window made active has a control that takes the keys typed now.
    if (m_window != nullptr)
        NWx::GiveKeysToAControl(m_window);
    if (g_keys.m_peer == nullptr && !g_keys.m_focus)
        return;
    if (g_keys.m_peer == this) {
        // The window the keys were waiting for has them now.
        if (wxWindow* focus = g_keys.m_focus.get(); focus != nullptr && MayTakeKeysBack(focus)) {
            NWx::GiveKeysBackTo(focus);
            NWx::GiveKeysToAControl(m_window);
        }
        g_keys = {};
    } else if (g_keys.m_focus && g_keys.m_corrections > 0) {
        // The window manager gave the keys to a window of its choice after
        // a window closed: they go back where they were.
        --g_keys.m_corrections;
        TakeKeysBackLater();
    } else {
        // The window manager made another window active: the keys go where
        // it put them.
        g_keys = {};
    }
}

void CWxPeer::mOnShown(wxShowEvent& event)
{
    event.Skip();
    // The toolkit takes a window for shown whenever the window manager maps
    // it, also one the program hid before the manager had mapped it (shown
    // and hidden at once: a review opened by its key and closed by Escape
    // typed with it), which the manager maps all the same. The toolkit then
    // counts it shown whatever the screen has, and the program's next show
    // of it shows nothing. The program's hide stands, on the screen too.
    if (!event.IsShown() || !m_hiddenByProgram)
        return;
    m_lifeline.mCallAfter([this] {
        if (m_window == nullptr || !m_hiddenByProgram || !m_window->IsShown())
            return;
        m_window->Show(false);
        NWx::WithdrawFromScreen(m_window);
    });
}

void CWxPeer::mOnClose(wxCloseEvent& event)
{
    if (event.CanVeto())
        event.Veto();
    m_model.mNativeClose();
}

void CWxPeer::mSetCaption(const std::string& caption)
{
    if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(m_window)) {
        tlw->SetTitle(NWx::ToWx(caption));
        if (dynamic_cast<wxDialog*>(tlw) != nullptr)
            NWx::FitCaption(tlw);
    } else
        m_window->SetLabel(NWx::ToWx(caption));
}

void CWxPeer::mSetRect(const TRect& rect)
{
    const wxRect now = m_window->GetRect();
    if (NWx::FromWxRect(now) == rect)
        return;
    // A window the back-end holds in its place stays where the program
    // moves it; one that opens where the user left its like stays there.
    wxRect wanted = NWx::ToWxRect(rect);
    if (m_window->IsTopLevel() && now.GetPosition() != wanted.GetPosition())
        wanted.SetPosition(NWx::PlaceHeld(m_window, wanted.GetPosition(), wanted.GetSize()));
    m_window->SetSize(wanted);
    if (wanted.GetPosition() != wxPoint(rect.left, rect.top))
        mReportGeometry();
}

void CWxPeer::mShow(bool visible)
{
    const bool opening = visible && !m_window->IsShown();
    m_hiddenByProgram = !visible;
    if (!visible)
        mClosing();
    m_window->Show(visible);
    if (opening)
        mOpening();
}

void CWxPeer::mShowWithoutFocus()
{
    // A top-level window is not made the active one; a pane in one is only
    // shown (a dialog's pane gives no control the focus).
    m_hiddenByProgram = false;
    if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(m_window))
        tlw->ShowWithoutActivating();
    else
        m_window->Show(true);
}

void CWxPeer::mBringToFront()
{
    m_window->Raise();
    if (m_window->IsTopLevel())
        NWx::RaiseOwnedWindowsLater(m_window);
}

void CWxPeer::mTakeForeground()
{
    if (m_window == nullptr)
        return;
    if (!m_window->IsTopLevel()) {
        mBringToFront();
        return;
    }
    NWx::PresentFromElsewhere(m_window);
    NWx::RaiseOwnedWindowsLater(m_window);
}

void CWxPeer::mTakeFocus()
{
    if (m_window != nullptr)
        m_window->SetFocus();
}

void CWxPeer::mAcceptFiles()
{
    // The drop lands on the pane under the pointer: the window and every
    // pane in it take files for the window.
    const CWxFileDrop::TOnDrop onDrop =
        m_lifeline.mGuard([this](const std::vector<std::string>& paths) { m_model.OnDropFiles(paths); });
    std::function<void(wxWindow*)> accept = [&onDrop, &accept](wxWindow* window) {
        window->SetDropTarget(new CWxFileDrop(onDrop));
        for (wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel())
                accept(child);
    };
    if (m_window != nullptr)
        accept(m_window);
}

void CWxPeer::mInvalidate(const std::optional<TRect>& rect)
{
    if (rect) {
        // An empty rectangle (one turned inside out included, which the
        // toolkit's region code refuses with a warning) repaints nothing.
        if (rect->mIsEmpty())
            return;
        const wxRect area = NWx::ToWxRect(*rect);
        m_window->Refresh(false, &area);
    } else {
        m_window->Refresh(false);
    }
}

void CWxPeer::mUpdate()
{
    m_window->Update();
}

bool CWxPeer::mSetTimer(int id, int milliseconds)
{
    auto& timer = m_timers[id];
    if (!timer)
        timer = std::make_unique<CWxTimer>(m_lifeline.mGuard([this, id] { m_model.mNativeTimer(id); }));
    return timer->Start(milliseconds);
}

void CWxPeer::mKillTimer(int id)
{
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        it->second->Stop();
        m_timers.erase(it);
    }
}

CWxFramePeer::CWxFramePeer(CFrameBase& frame, wxFrame* window) : CWxPeer(frame, window), m_frame(frame), m_native(window)
{
    m_lifeline.mBind(m_native, wxEVT_MENU, &CWxFramePeer::mOnMenu, this);
    m_lifeline.mBind(m_native, wxEVT_UPDATE_UI, &CWxFramePeer::mOnUpdateUI, this);
    m_lifeline.mBind(m_native, wxEVT_MAXIMIZE, &CWxFramePeer::mOnShowState, this);
    m_lifeline.mBind(m_native, wxEVT_ICONIZE, &CWxFramePeer::mOnShowState, this);
    // The toolkit learns a change of the window manager's borders from a
    // property of the window, not from a change of size: it grows the
    // window by them and sends no size event when the inside keeps its
    // size. A held size is looked at again once the toolkit is idle.
    m_lifeline.mBind(m_native, wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (auto* frame = dynamic_cast<CWxMainFrame*>(m_native); frame != nullptr && frame->mHolding())
            mKeepGivenSize();
    });
    // A window manager that does not maximise the window: its state is
    // read again after a while.
    m_lifeline.mBind(m_native, wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || !m_mappedMaximised || m_maximisedOnScreen)
            return;
        m_maximiseWait = std::make_unique<CWxTimer>(m_lifeline.mGuard([this] {
            if (m_mappedMaximised && !m_maximisedOnScreen && m_window != nullptr) {
                m_mappedMaximised = false;
                mReportGeometry();
            }
        }));
        m_maximiseWait->StartOnce(kMaximiseWaitMs);
    });
    // The desktop shows a menu's or a tool's help in the first pane and
    // puts back what the pane said before once the menu closes or the
    // mouse leaves the tool; a command chosen meanwhile may have changed
    // the pane (the deal left for the opening screen): the program's own
    // texts come back after the desktop's.
    m_lifeline.mBind(m_native, wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        event.Skip();
        mRestoreStatusTextsLater();
    });
    m_lifeline.mBind(m_native, wxEVT_TOOL_ENTER, [this](wxCommandEvent& event) {
        event.Skip();
        if (event.GetSelection() == -1)
            mRestoreStatusTextsLater();
    });
    // The frame made active (clicked, or another program's window closed
    // over it): the windows it owns come back above it.
    m_lifeline.mBind(m_native, wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive())
            NWx::RaiseOwnedWindowsLater(m_native);
        m_frame.mNativeActivate(event.GetActive());
    });
}

wxMenu* CWxFramePeer::mBuildMenu(const std::vector<TMenuItem>& items)
{
    auto* menu = new wxMenu;
    for (const auto& item : items) {
        if (item.m_separator) {
            menu->AppendSeparator();
        } else if (!item.m_items.empty()) {
            menu->AppendSubMenu(mBuildMenu(item.m_items), NWx::ToWx(item.m_text));
        } else {
            const bool checkable = m_frame.mQueryCommand(item.m_id).m_checked.has_value();
            menu->Append(mNativeId(item.m_id), NWx::ToWx(item.m_text), wxString(),
                         checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    return menu;
}

CWxFramePeer::~CWxFramePeer()
{
    mDetach();
    for (const auto& [id, command] : m_commands)
        wxWindow::UnreserveControlId(id);
}

int CWxFramePeer::mNativeId(int command)
{
    auto it = m_nativeIds.find(command);
    if (it != m_nativeIds.end())
        return it->second;
    const int id = wxWindow::NewControlId();
    m_nativeIds[command] = id;
    m_commands[id] = command;
    return id;
}

int CWxFramePeer::mCommandOf(int nativeId) const
{
    auto it = m_commands.find(nativeId);
    return it == m_commands.end() ? 0 : it->second;
}

void CWxFramePeer::mFrameChanged()
{
    auto* bar = new wxMenuBar;
    for (const auto& top : m_frame.mMenu())
        if (!top.m_items.empty())
            bar->Append(mBuildMenu(top.m_items), NWx::ToWx(top.m_text));
    wxMenuBar* old = m_native->GetMenuBar();
    m_native->SetMenuBar(bar);
    delete old;

    if (!m_frame.mToolBar().empty()) {
        wxToolBar* tools = m_native->GetToolBar();
        if (tools == nullptr)
            tools = m_native->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        tools->ClearTools();
        for (const auto& button : m_frame.mToolBar()) {
            if (button.mIsSeparator()) {
                tools->AddSeparator();
                continue;
            }
            wxBitmap image = button.m_image.mIsEmpty() ? wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR)
                                                       : NWx::ToWxBitmap(button.m_image);
            tools->AddTool(mNativeId(button.m_command), NWx::ToWx(button.m_tip), image, NWx::ToWx(button.m_tip));
        }
        tools->Realize();
        tools->Show(m_frame.mBarsVisible());
    }

    const auto& panes = m_frame.mStatusPanes();
    if (!panes.empty()) {
        wxStatusBar* status = m_native->GetStatusBar();
        if (status == nullptr)
            status = m_native->CreateStatusBar(static_cast<int>(panes.size()));
        // Each pane is as wide as the widest text it can show in the bar's
        // font.
        std::vector<int> widths;
        for (const auto& pane : panes)
            widths.push_back(pane.m_stretch ? -1 : pane.mWidthIn([status](const std::string& text) {
                return status->GetTextExtent(NWx::ToWx(text)).x;
            }));
        status->SetFieldsCount(static_cast<int>(panes.size()), widths.data());
        for (std::size_t i = 0; i < panes.size(); ++i)
            status->SetStatusText(NWx::ToWx(m_frame.mStatusText(static_cast<int>(i))), static_cast<int>(i));
        status->Show(m_frame.mBarsVisible());
    }
    if (m_barsShown != m_frame.mBarsVisible()) {
        // The client area grows or shrinks by the bars.
        m_barsShown = m_frame.mBarsVisible();
        m_native->SendSizeEvent();
    }

    switch (m_frame.mShowState()) {
    case EShowState::Maximised:
        // Maximised before it is shown, the window is mapped at the few
        // pixels of its bars, the size the window manager restores it to.
        if (!m_native->IsShown())
            m_mappedMaximised = true;
        if (!m_native->IsMaximized())
            m_native->Maximize();
        break;
    case EShowState::Minimised:
        if (!m_native->IsIconized())
            m_native->Iconize();
        break;
    case EShowState::Normal:
        // The toolkit's Restore() only raises the window.
        if (m_native->IsIconized())
            m_native->Iconize(false);
        if (m_native->IsMaximized())
            m_native->Maximize(false);
        break;
    }
}

void CWxFramePeer::mRestoreStatusTextsLater()
{
    m_lifeline.mCallAfter([this] {
        if (m_window == nullptr)
            return;
        if (wxStatusBar* status = m_native->GetStatusBar(); status != nullptr)
            for (int pane = 0; pane < status->GetFieldsCount(); ++pane)
                status->SetStatusText(NWx::ToWx(m_frame.mStatusText(pane)), pane);
    });
}

void CWxFramePeer::mStatusTextChanged(int pane)
{
    if (wxStatusBar* status = m_native->GetStatusBar(); status != nullptr && pane < status->GetFieldsCount())
        status->SetStatusText(NWx::ToWx(m_frame.mStatusText(pane)), pane);
}

bool CWxFramePeer::mOnKey(int key, unsigned modifiers)
{
    return m_frame.mUserKey(key, modifiers, m_keypadDigit);
}

void CWxFramePeer::mOnMenu(wxCommandEvent& event)
{
    const int command = mCommandOf(event.GetId());
    if (command == 0) {
        event.Skip();
        return;
    }
    m_frame.mUserCommand(command);
}

void CWxFramePeer::mOnUpdateUI(wxUpdateUIEvent& event)
{
    const int command = mCommandOf(event.GetId());
    if (command == 0) {
        event.Skip();
        return;
    }
    const TCommandState state = m_frame.mQueryCommand(command);
    event.Enable(state.m_enabled);
    if (state.m_checked)
        event.Check(*state.m_checked);
    if (state.m_text)
        event.SetText(NWx::ToWx(*state.m_text));
}

void CWxFramePeer::mOnShowState(wxEvent& event)
{
    event.Skip();
    mSyncShowState();
}

void CWxFramePeer::mReportGeometry()
{
    mSyncShowState();
    CWxPeer::mReportGeometry();
}

void CWxFramePeer::mSyncShowState()
{
    // Until the window is shown, and maximised when it was asked for so
    // before, the state is the one the program gave: the passing sizes the
    // window system reports meanwhile are not the window's normal size.
    if (!m_native->IsShown() || (m_mappedMaximised && !m_maximisedOnScreen && !m_native->IsMaximized()))
        return;
    if (m_mappedMaximised && m_native->IsMaximized())
        m_maximisedOnScreen = true;
    mKeepGivenSize();
    if (m_mappedMaximised && m_maximisedOnScreen && !m_native->IsMaximized() && !m_native->IsIconized()) {
        // Restored for the first time: to the frame's normal rectangle, or
        // where that fills the work area, three quarters of it in its
        // middle.
        m_mappedMaximised = false;
        TRect normal = m_frame.mNormalRect();
        const TRect work = CUi::mBackend().mWorkArea();
        if (normal.mWidth() >= work.mWidth() && normal.mHeight() >= work.mHeight())
            normal = TRect::mFromSize(work.left + work.mWidth() / 8, work.top + work.mHeight() / 8,
                                      work.mWidth() * 3 / 4, work.mHeight() * 3 / 4);
        // Once the toolkit knows the restored window's borders (should it
        // learn them later, the size is kept against them).
        // A size given meanwhile (the user's, the program's) is kept.
        auto* restoring = dynamic_cast<CWxMainFrame*>(m_native);
        const unsigned given = restoring != nullptr ? restoring->mSizesGiven() : 0;
        m_lifeline.mCallAfter([this, normal, given] {
            if (m_window == nullptr)
                return;
            auto* frame = dynamic_cast<CWxMainFrame*>(m_native);
            if (frame != nullptr && frame->mSizesGiven() != given)
                return;
            if (frame != nullptr)
                frame->mHoldSize(NWx::ToWxRect(normal).GetSize());
            m_native->SetSize(NWx::ToWxRect(normal));
        });
    }
    if (m_native->IsIconized())
        m_frame.mNativeShowState(EShowState::Minimised);
    else if (m_native->IsMaximized())
        m_frame.mNativeShowState(EShowState::Maximised);
    else
        m_frame.mNativeShowState(EShowState::Normal);
}

void CWxFramePeer::mKeepGivenSize()
{
    auto* frame = dynamic_cast<CWxMainFrame*>(m_native);
    if (frame == nullptr)
        return;
    if (const std::optional<wxSize> size = frame->mSizeToPutBack())
        m_lifeline.mCallAfter([this, size = *size, given = frame->mSizesGiven()] {
            auto* held = m_window != nullptr ? dynamic_cast<CWxMainFrame*>(m_native) : nullptr;
            if (held == nullptr)
                return;
            held->mPutBack();
            if (held->mStillHolds(size) && held->mSizesGiven() == given && !m_native->IsMaximized() &&
                !m_native->IsIconized())
                held->mGiveHeldSize(size);
        });
}

void CWxPeer::mSetCursor(ECursor cursor)
{
    if (m_window != nullptr)
        m_window->SetCursor(cursor == ECursor::Hand ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

std::unique_ptr<IWindowPeer> CreateWxWindowPeer(CWindowBase& window, const TWindowCreation& how)
{
    const wxRect rect = NWx::ToWxRect(window.mWindowRect());
    std::unique_ptr<CWxPeer> peer;
    switch (how.m_kind) {
    case EWindowKind::Child: {
        wxWindow* parent = NWx::NativeOf(how.m_parent);
        if (parent == nullptr)
            return nullptr;
        peer = std::make_unique<CWxPeer>(window, new CWxViewWindow(parent, rect));
        peer->mBindEvents(true);
        break;
    }
    case EWindowKind::Popup: {
        auto* frame = new wxFrame(NWx::OwnerOf(how.m_parent), wxID_ANY, NWx::ToWx(window.mWindowText()),
                                  rect.GetPosition(), rect.GetSize(),
                                  wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW
                                      | wxFRAME_FLOAT_ON_PARENT);
        frame->SetBackgroundStyle(wxBG_STYLE_PAINT);
        peer = std::make_unique<CWxPeer>(window, frame);
        peer->mBindEvents(true);
        break;
    }
    case EWindowKind::Frame: {
        auto* frameModel = dynamic_cast<CFrameBase*>(&window);
        if (frameModel == nullptr)
            return nullptr;
        auto* frame = new CWxMainFrame(nullptr, wxID_ANY, NWx::ToWx(window.mWindowText()),
                                  rect.IsEmpty() ? wxDefaultPosition : rect.GetPosition(),
                                  rect.IsEmpty() ? wxDefaultSize : rect.GetSize());
        // The size the window was given is its size with the window
        // manager's borders, as it is read back when the window closes.
        if (!rect.IsEmpty())
            frame->mHoldSize(rect.GetSize());
        auto framePeer = std::make_unique<CWxFramePeer>(*frameModel, frame);
        framePeer->mBindEvents(false);
        framePeer->mFrameChanged();
        peer = std::move(framePeer);
        break;
    }
    default:
        return nullptr;
    }
    if (how.m_kind != EWindowKind::Frame)
        peer->mWindow()->Show(window.mIsVisible());
    peer->mReportGeometry();
    return peer;
}
