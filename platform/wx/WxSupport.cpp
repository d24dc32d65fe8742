#include "platform/wx/WxSupport.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Ids.h"
#include "platform/ui/WindowBase.h"
#include "platform/wx/WxPeer.h"

#include <cstdint>
#include <dlfcn.h>
#include <map>
#include <wx/textctrl.h>
#include <wx/weakref.h>

std::string NWx::DesktopFace(const std::string& face)
{
    static const std::map<std::string, std::string> kFamilies = {
        {"Arial", "DejaVu Sans"},
        {"Helvetica", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Times", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
        {"Courier", "DejaVu Sans Mono"},
    };
    const auto it = kFamilies.find(face);
    return it == kFamilies.end() ? face : it->second;
}

wxFont NWx::ToWxFont(const TFont& font)
{
    const wxFont base = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFontInfo info = font.m_height > 0 ? wxFontInfo(wxSize(0, font.m_height)) : wxFontInfo(base.GetPointSize());
    if (!font.m_face.empty())
        info.FaceName(ToWx(DesktopFace(font.m_face)));
    info.Weight(font.m_weight).Italic(font.m_italic).Underlined(font.m_underline);
    return wxFont(info);
}

int NWx::KeyFromWx(int wxKey)
{
    if (wxKey >= 'a' && wxKey <= 'z')
        return wxKey - 'a' + 'A';
    if ((wxKey >= 'A' && wxKey <= 'Z') || (wxKey >= '0' && wxKey <= '9'))
        return wxKey;
    // The keypad's digits (with Num Lock) are keys of their own.
    if (wxKey >= WXK_NUMPAD0 && wxKey <= WXK_NUMPAD9)
        return NKey::Numpad0 + (wxKey - WXK_NUMPAD0);
    if (wxKey >= WXK_F1 && wxKey <= WXK_F12)
        return NKey::F1 + (wxKey - WXK_F1);
    switch (wxKey) {
    case WXK_BACK:
        return NKey::Back;
    case WXK_TAB:
        return NKey::Tab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return NKey::Return;
    case WXK_ESCAPE:
        return NKey::Escape;
    case WXK_SPACE:
        return NKey::Space;
    // The keypad's keys with Num Lock off are the keys they stand for.
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return NKey::Prior;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return NKey::Next;
    case WXK_END:
    case WXK_NUMPAD_END:
        return NKey::End;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return NKey::Home;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return NKey::Left;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return NKey::Up;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return NKey::Right;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return NKey::Down;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return NKey::Insert;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return NKey::Delete;
    case WXK_NUMPAD_ADD:
    case WXK_ADD:
        return NKey::Add;
    case WXK_NUMPAD_SUBTRACT:
    case WXK_SUBTRACT:
        return NKey::Subtract;
    case WXK_NUMPAD_DECIMAL:
    case WXK_DECIMAL:
        return NKey::Decimal;
    case ',':
        return NKey::Comma;
    case '.':
        return NKey::Period;
    case WXK_PRINT:
    case WXK_SNAPSHOT:
        return NKey::Snapshot;
    case WXK_SHIFT:
        return NKey::Shift;
    case WXK_CONTROL:
        return NKey::Control;
    case WXK_ALT:
        return NKey::Menu;
    default:
        return 0;
    }
}

int NWx::KeypadDigitOf(int wxKey)
{
    if (wxKey >= WXK_NUMPAD0 && wxKey <= WXK_NUMPAD9)
        return wxKey - WXK_NUMPAD0;
    switch (wxKey) {
    case WXK_NUMPAD_INSERT: return 0;
    case WXK_NUMPAD_END: return 1;
    case WXK_NUMPAD_DOWN: return 2;
    case WXK_NUMPAD_PAGEDOWN: return 3;
    case WXK_NUMPAD_LEFT: return 4;
    case WXK_NUMPAD_BEGIN: return 5;
    case WXK_NUMPAD_RIGHT: return 6;
    case WXK_NUMPAD_HOME: return 7;
    case WXK_NUMPAD_UP: return 8;
    case WXK_NUMPAD_PAGEUP: return 9;
    default: return -1;
    }
}

unsigned NWx::ModifiersOf(const wxKeyboardState& state)
{
    unsigned modifiers = NModifier::None;
    if (state.ShiftDown())
        modifiers |= NModifier::Shift;
    if (state.ControlDown())
        modifiers |= NModifier::Control;
    if (state.AltDown())
        modifiers |= NModifier::Alt;
    return modifiers;
}

wxImage NWx::ToWxImage(const CBitmap& bitmap)
{
    wxImage image(bitmap.mWidth(), bitmap.mHeight());
    const bool transparent = bitmap.mHasTransparency();
    if (transparent)
        image.InitAlpha();
    for (int y = 0; y < bitmap.mHeight(); ++y) {
        for (int x = 0; x < bitmap.mWidth(); ++x) {
            const TColor c = bitmap.mPixel(x, y);
            image.SetRGB(x, y, static_cast<unsigned char>(mRedOf(c)), static_cast<unsigned char>(mGreenOf(c)),
                         static_cast<unsigned char>(mBlueOf(c)));
            if (transparent)
                image.SetAlpha(x, y, static_cast<unsigned char>(bitmap.mAlpha(x, y)));
        }
    }
    return image;
}

wxBitmap NWx::ToWxBitmap(const CBitmap& bitmap)
{
    // Pictures are few (cards, backs, arrows); the cache is cleared when it
    // grows beyond them.
    // Every change of a picture gives it a new generation, so the generation
    // alone names the pixels.
    static std::map<std::uint64_t, wxBitmap> cache;
    const auto key = bitmap.mGeneration();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    if (cache.size() > 512)
        cache.clear();
    if (bitmap.mIsEmpty())
        return wxBitmap();
    wxBitmap converted(ToWxImage(bitmap));
    cache.emplace(key, converted);
    return converted;
}

CBitmap NWx::FromWxImage(const wxImage& image)
{
    CBitmap bitmap(image.GetWidth(), image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            bitmap.mSetPixel(x, y, mRGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                             image.HasAlpha() ? image.GetAlpha(x, y) : 255);
    return bitmap;
}

wxWindow* NWx::NativeOf(const CWindowBase* window)
{
    if (window == nullptr)
        return nullptr;
    auto* peer = dynamic_cast<CWxPeer*>(window->mPeer());
    return peer != nullptr ? peer->mWindow() : nullptr;
}

namespace {

// Puts the top-level window above the others without making it the active
// one, so that the keys stay where the user clicked (the chat bar's edit
// under the bidding box); the desktop library's own calls, looked up where
// it is loaded, else the toolkit's raise, which also activates.
void RaiseWithoutActivating(wxWindow* window)
{
    using TGetWindow = void* (*)(void*);
    using TRaise = void (*)(void*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto raise = reinterpret_cast<TRaise>(dlsym(RTLD_DEFAULT, "gdk_window_raise"));
    void* native = getWindow != nullptr && raise != nullptr && window->GetHandle() != nullptr
                       ? getWindow(window->GetHandle())
                       : nullptr;
    if (native != nullptr)
        raise(native);
    else
        window->Raise();
}

} // namespace

void NWx::RaiseOwnedWindows(wxWindow* owner)
{
    if (owner == nullptr)
        return;
    for (wxWindow* child : owner->GetChildren()) {
        if (!child->IsTopLevel() || !child->IsShown() || child->IsBeingDeleted())
            continue;
        RaiseWithoutActivating(child);
        RaiseOwnedWindows(child);
    }
}

void NWx::RaiseOwnedWindowsLater(wxWindow* owner)
{
    if (owner == nullptr)
        return;
    wxWeakRef<wxWindow> weak(owner);
    wxTheApp->CallAfter([weak] {
        if (weak)
            RaiseOwnedWindows(weak.get());
    });
}

void NWx::PresentFromElsewhere(wxWindow* top)
{
    if (top == nullptr || !top->IsTopLevel())
        return;
    using TGetWindow = void* (*)(void*);
    using TGetType = unsigned long (*)();
    using TIsA = int (*)(void*, unsigned long);
    using TServerTime = std::uint32_t (*)(void*);
    using TSetUserTime = void (*)(void*, std::uint32_t);
    using TPresent = void (*)(void*, std::uint32_t);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto x11Type = reinterpret_cast<TGetType>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_type"));
    static const auto isA = reinterpret_cast<TIsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto serverTime = reinterpret_cast<TServerTime>(dlsym(RTLD_DEFAULT, "gdk_x11_get_server_time"));
    static const auto setUserTime =
        reinterpret_cast<TSetUserTime>(dlsym(RTLD_DEFAULT, "gdk_x11_window_set_user_time"));
    static const auto present = reinterpret_cast<TPresent>(dlsym(RTLD_DEFAULT, "gtk_window_present_with_time"));
    if (!top->IsShown())
        top->Show();
    void* native = getWindow != nullptr && top->GetHandle() != nullptr ? getWindow(top->GetHandle()) : nullptr;
    const bool x11 = native != nullptr && x11Type != nullptr && isA != nullptr && isA(native, x11Type()) != 0;
    if (!x11 || serverTime == nullptr || setUserTime == nullptr || present == nullptr) {
        // Elsewhere the toolkit's raise, which also activates.
        top->Raise();
        return;
    }
    const std::uint32_t now = serverTime(native);
    setUserTime(native, now);
    present(top->GetHandle(), now);
}

void NWx::WithdrawFromScreen(wxWindow* top)
{
    if (top == nullptr || !top->IsTopLevel() || top->GetHandle() == nullptr)
        return;
    using TGetWindow = void* (*)(void*);
    using THide = void (*)(void*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto hide = reinterpret_cast<THide>(dlsym(RTLD_DEFAULT, "gdk_window_hide"));
    if (getWindow == nullptr || hide == nullptr)
        return;
    if (void* native = getWindow(top->GetHandle()))
        hide(native);
}

namespace {

// The desktop library's calls for the widget that holds a top-level
// window's keys, looked up where it is loaded.
struct TKeyWidgets {
    using TGetFocus = void* (*)(void*);
    using TIsSensitive = int (*)(void*);
    using TSetCanFocus = void (*)(void*, int);
    using TGrabFocus = void (*)(void*);
    TGetFocus m_getFocus = reinterpret_cast<TGetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    TIsSensitive m_isSensitive = reinterpret_cast<TIsSensitive>(dlsym(RTLD_DEFAULT, "gtk_widget_is_sensitive"));
    TSetCanFocus m_setCanFocus = reinterpret_cast<TSetCanFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_set_can_focus"));
    TGrabFocus m_grabFocus = reinterpret_cast<TGrabFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_grab_focus"));
    using TChildFocus = int (*)(void*, int);
    TChildFocus m_childFocus = reinterpret_cast<TChildFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_child_focus"));
};

const TKeyWidgets& KeyWidgets()
{
    static const TKeyWidgets calls;
    return calls;
}

} // namespace

bool NWx::HasKeyTaker(wxWindow* top)
{
    const TKeyWidgets& gtk = KeyWidgets();
    if (top == nullptr || !top->IsTopLevel() || top->GetHandle() == nullptr || gtk.m_getFocus == nullptr ||
        gtk.m_isSensitive == nullptr)
        return true;
    // A control disabled while its window was not the active one stays the
    // window's focus widget: the keys typed in the window pass it by, and
    // the first one only moves the focus to a control that takes keys.
    void* focus = gtk.m_getFocus(top->GetHandle());
    return focus != nullptr && gtk.m_isSensitive(focus) != 0;
}

void NWx::GiveKeysToAControl(wxWindow* top)
{
    if (top == nullptr || !top->IsShown() || HasKeyTaker(top))
        return;
    top->SetFocus();
    if (HasKeyTaker(top))
        return;
    // No control can take them now (all are disabled): the window's client
    // area does, which stays sensitive while the window is enabled.
    top->SetCanFocus(true);
    top->SetFocus();
#ifdef __WXGTK__
    const TKeyWidgets& gtk = KeyWidgets();
    if (!HasKeyTaker(top) && top->IsEnabled() && top->m_wxwindow != nullptr && gtk.m_setCanFocus != nullptr &&
        gtk.m_grabFocus != nullptr) {
        gtk.m_setCanFocus(top->m_wxwindow, 1);
        gtk.m_grabFocus(top->m_wxwindow);
    }
#endif
}

void NWx::KeepKeysInWindow(wxWindow* top)
{
    if (top == nullptr || !top->IsTopLevel() || !top->IsShown() || !top->IsEnabled() || HasKeyTaker(top))
        return;
    auto* tlw = dynamic_cast<wxTopLevelWindow*>(top);
    if (tlw != nullptr && tlw->IsActive()) {
        GiveKeysToAControl(top);
        return;
    }
#ifdef __WXGTK__
    // Not the active window: only the widget that will hold its keys once
    // it is made active changes (the desktop library's focus inside it,
    // which tells nobody), so that the first key typed then is not spent
    // on finding one.
    const TKeyWidgets& gtk = KeyWidgets();
    if (top->m_wxwindow == nullptr || gtk.m_childFocus == nullptr || gtk.m_setCanFocus == nullptr ||
        gtk.m_grabFocus == nullptr)
        return;
    constexpr int kTabForward = 0; // GTK_DIR_TAB_FORWARD
    if (gtk.m_childFocus(top->m_wxwindow, kTabForward) != 0 && HasKeyTaker(top))
        return;
    gtk.m_setCanFocus(top->m_wxwindow, 1);
    gtk.m_grabFocus(top->m_wxwindow);
#endif
}

void NWx::GiveKeysBackTo(wxWindow* control)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(control);
    if (edit == nullptr || edit->IsMultiLine()) {
        control->SetFocus();
        return;
    }
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    const long caret = edit->GetInsertionPoint();
    edit->SetFocus();
    if (from != to)
        edit->SetSelection(from, to);
    else
        edit->SetInsertionPoint(caret);
}

wxWindow* NWx::OwnerOf(const CWindowBase* owner)
{
    wxWindow* native = NativeOf(owner);
    if (native == nullptr)
        native = NativeOf(CUi::mMainWindow());
    return native != nullptr ? wxGetTopLevelParent(native) : nullptr;
}

void NWx::FitCaption(wxTopLevelWindow* dialog)
{
    // The title bar's font is the window manager's, often bold and a size
    // larger than the dialog's; beside the caption stand an icon, the close
    // button and the bar's margins.
    constexpr int kTitleBarRoom = 96;
    if (dialog == nullptr || dialog->IsShown() || dialog->GetTitle().empty())
        return;
    wxFont font = dialog->GetFont().Bold();
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 1.2);
    int width = 0;
    int height = 0;
    dialog->GetTextExtent(dialog->GetTitle(), &width, &height, nullptr, nullptr, &font);
    const int wanted = width + kTitleBarRoom;
    const wxSize size = dialog->GetSize();
    if (size.x >= wanted)
        return;
    dialog->SetMinSize(wxSize(wanted, dialog->GetMinSize().y));
    dialog->SetSize(wxSize(wanted, size.y));
}
