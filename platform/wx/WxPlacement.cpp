#include "platform/wx/WxPlacement.h"

#include "platform/ui/Backend.h"
#include "platform/ui/WindowBase.h"
#include "platform/wx/WxSupport.h"

#include <wx/display.h>
#include <wx/utils.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Each time a held window shows, its place is looked at every step for a
// while; the window manager places a new window within that time.
constexpr int kStepMs = 50;
constexpr int kHoldMs = 2000;
// A move asked for lands after a step or two.
constexpr int kStepsAfterMove = 2;
// The moves made in one showing, at most: a window manager that will not
// have the window there is not fought.
constexpr int kMostMoves = 6;
// Some window managers put a window moved on the screen off the place
// asked for by the size of their borders; an offset that small is made up
// for by the next move.
constexpr int kMostBorder = 64;
// A window manager places a window as it maps it. Once the window has stood
// in its place for these steps, it is the user who moves it away.
constexpr int kStepsToStand = 4;

struct THold {
    // Where the program or the user put the window; none: centred over its
    // owner.
    std::optional<wxPoint> m_place;
    // The place is the user's.
    bool m_userPlace = false;
    // The name its place is remembered by (none: not remembered).
    std::string m_name;
    // It has shown: the program's places count from then on.
    bool m_shown = false;
    CWindowBase* m_owner = nullptr;
    std::weak_ptr<void> m_ownerLife;
    bool m_holding = false;
    int m_moves = 0;
    std::optional<wxPoint> m_asked;
    wxPoint m_border;
    // In this showing: where the window has stood in its place since it was
    // last moved there, and for how many steps.
    std::optional<wxPoint> m_stood;
    int m_stoodSteps = 0;
    // Where the window stood when it was last held in its place.
    std::optional<wxPoint> m_settled;
};

std::map<const wxWindow*, THold>& Holds()
{
    static std::map<const wxWindow*, THold> holds;
    return holds;
}

// Where the user left the windows of each name, for the run.
std::map<std::string, wxPoint>& LeftAt()
{
    static std::map<std::string, wxPoint> places;
    return places;
}

// The user put the window there: it stays, and its like opens there.
void UserPlaced(THold& hold, const wxPoint& at)
{
    hold.m_place = at;
    hold.m_userPlace = true;
    if (!hold.m_name.empty())
        LeftAt()[hold.m_name] = at;
}

// The place moved inside the area as far as the window of the size fits
// (a window larger than the area at its top-left corner).
wxPoint Inside(const wxRect& area, const wxPoint& place, const wxSize& size)
{
    return {std::max(area.x, std::min(place.x, area.GetRight() + 1 - size.x)),
            std::max(area.y, std::min(place.y, area.GetBottom() + 1 - size.y))};
}

// The place moved onto the screen it is on (the first, where it is on
// none) as far as the window of the size fits. The screens' rectangles are
// those the toolkit knows already: a window that opens waits for no answer
// of the window server (the work area is one), which would let the keys
// typed as it opens go elsewhere.
wxPoint OnScreen(const wxPoint& place, const wxSize& size)
{
    int display = wxDisplay::GetFromPoint(place + wxPoint(size.x / 2, size.y / 2));
    if (display == wxNOT_FOUND)
        display = 0;
    if (display >= static_cast<int>(wxDisplay::GetCount()))
        return place;
    return Inside(wxDisplay(static_cast<unsigned>(display)).GetGeometry(), place, size);
}

wxPoint Wanted(const wxTopLevelWindow& window, const THold& hold)
{
    const wxSize size = window.GetSize();
    // The screens may have changed since the user put it there: a window
    // whose top would be on none is brought into the work area.
    if (hold.m_place && hold.m_userPlace && CUi::mHasBackend() &&
        wxDisplay::GetFromPoint(*hold.m_place + wxPoint(size.x / 2, 1)) == wxNOT_FOUND) {
        const TRect work = CUi::mBackend().mWorkArea();
        return Inside(wxRect(work.left, work.top, work.mWidth(), work.mHeight()), *hold.m_place, size);
    }
    // Where the program put it, it stands on the screen whole, also as it
    // grows.
    if (hold.m_place)
        return hold.m_userPlace ? *hold.m_place : OnScreen(*hold.m_place, size);
    return NWx::CentredOver(hold.m_ownerLife.expired() ? nullptr : hold.m_owner, size);
}

// The user holds the window by its frame (the title bar or a border, not
// the window's inside): a press there begins a drag of the window manager's.
bool TakenByFrame(const wxTopLevelWindow& window)
{
    const wxMouseState pointer = wxGetMouseState();
    if (!pointer.LeftIsDown())
        return false;
    const wxPoint at = pointer.GetPosition();
    const wxRect inside(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    return window.GetScreenRect().Contains(at) && !inside.Contains(at);
}

bool Near(const wxPoint& at, const wxPoint& place)
{
    return std::abs(at.x - place.x) <= 1 && std::abs(at.y - place.y) <= 1;
}

// The window stands away from where it was last held: the user moved it
// there. Where its owner went since does not count.
bool UserMoved(const wxTopLevelWindow& window, const THold& hold)
{
    return hold.m_settled && !Near(window.GetPosition(), *hold.m_settled);
}

// Looks at a held window's place while it shows and puts it back there.
class CHoldStep final : public wxTimer {
public:
    explicit CHoldStep(wxTopLevelWindow* window) : m_window(window) { StartOnce(kStepMs); }

    void Notify() override
    {
        m_waited += kStepMs;
        if (mStep() && m_waited < kHoldMs) {
            StartOnce(kStepMs);
            return;
        }
        if (m_window)
            if (auto found = Holds().find(m_window.get()); found != Holds().end()) {
                found->second.m_holding = false;
                found->second.m_settled = m_window->GetPosition();
            }
        delete this;
    }

private:
    // False once there is nothing more to hold.
    bool mStep()
    {
        if (!m_window || !m_window->IsShown())
            return false;
        const auto found = Holds().find(m_window.get());
        if (found == Holds().end())
            return false;
        // The user took it by its frame to drag it: from now its place is
        // the user's (it shows again where the drag leaves it).
        if (TakenByFrame(*m_window))
            return false;
        if (m_pause > 0) {
            --m_pause;
            return true;
        }
        THold& hold = found->second;
        const wxPoint at = m_window->GetPosition();
        if (hold.m_asked && at != *hold.m_asked) {
            const wxPoint border = at - *hold.m_asked;
            if (std::abs(border.x) < kMostBorder && std::abs(border.y) < kMostBorder)
                hold.m_border = border;
        }
        // Moved away from where it stood in its place, by the user: it
        // stays there, and shows there again.
        if (hold.m_stoodSteps >= kStepsToStand && !Near(at, *hold.m_stood)) {
            UserPlaced(hold, at);
            return false;
        }
        const wxPoint wanted = Wanted(*m_window, hold);
        if (Near(at, wanted)) {
            hold.m_stoodSteps = hold.m_stood && Near(at, *hold.m_stood) ? hold.m_stoodSteps + 1 : 1;
            hold.m_stood = at;
            return true;
        }
        // Placed elsewhere by the window manager, or its owner moved.
        hold.m_stood.reset();
        hold.m_stoodSteps = 0;
        if (hold.m_moves >= kMostMoves)
            return true;
        hold.m_asked = wanted - hold.m_border;
        ++hold.m_moves;
        m_pause = kStepsAfterMove;
        m_window->Move(*hold.m_asked);
        return true;
    }

    wxWeakRef<wxTopLevelWindow> m_window;
    int m_waited = 0;
    int m_pause = 0;
};

void Hold(wxTopLevelWindow* window, std::optional<wxPoint> place, CWindowBase* owner, const std::string& name)
{
    if (window == nullptr)
        return;
    auto [found, added] = Holds().try_emplace(window);
    // Held again (a sheet grown while hidden): a place the program or the
    // user gave it stays.
    if (added || place) {
        found->second.m_place = place;
        found->second.m_userPlace = false;
    }
    if (added && !name.empty()) {
        found->second.m_name = name;
        if (const auto left = LeftAt().find(name); left != LeftAt().end()) {
            found->second.m_place = left->second;
            found->second.m_userPlace = true;
        }
    }
    found->second.m_owner = owner;
    found->second.m_ownerLife = owner != nullptr ? owner->mLifeToken() : std::weak_ptr<void>();
    if (added) {
        window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
            event.Skip();
            const auto held = Holds().find(window);
            if (held == Holds().end())
                return;
            THold& hold = held->second;
            if (!event.IsShown()) {
                // A window the user moved away from its place comes back
                // where the user left it the next time it shows (its like
                // too); also when it is closed at once.
                const wxPoint at = window->GetPosition();
                const bool moved = hold.m_holding
                                       ? hold.m_stood && hold.m_stoodSteps >= kStepsToStand && !Near(at, *hold.m_stood)
                                       : UserMoved(*window, hold);
                if (moved)
                    UserPlaced(hold, at);
                return;
            }
            hold.m_shown = true;
            if (hold.m_holding)
                return;
            hold.m_holding = true;
            hold.m_moves = 0;
            hold.m_asked.reset();
            hold.m_stood.reset();
            hold.m_stoodSteps = 0;
            new CHoldStep(window);
        });
        window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == window)
                Holds().erase(window);
        });
    }
    window->Move(Wanted(*window, found->second));
}

} // namespace

wxPoint NWx::CentredOver(CWindowBase* owner, const wxSize& size)
{
    const TPoint at = CWindowBase::mCentredOver(owner, {size.x, size.y});
    return {at.x, at.y};
}

void NWx::CentreOverOwner(wxTopLevelWindow* window, CWindowBase* owner, const std::string& name)
{
    Hold(window, std::nullopt, owner != nullptr ? owner : CUi::mMainWindow(), name);
}

void NWx::HoldAt(wxTopLevelWindow* window, const wxPoint& place)
{
    Hold(window, place, nullptr, {});
}

bool NWx::IsHeld(const wxWindow* window)
{
    const auto found = Holds().find(window);
    return found != Holds().end() && found->second.m_holding;
}

wxPoint NWx::PlaceHeld(wxWindow* window, const wxPoint& place, const wxSize& size)
{
    const auto found = Holds().find(window);
    if (found == Holds().end())
        return place;
    THold& hold = found->second;
    // Opening where the user left its like: the place the program gives
    // it as it opens (centred, over the table) does not count.
    if (hold.m_userPlace && !hold.m_shown && !hold.m_name.empty())
        if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window))
            return Wanted(*topLevel, hold);
    hold.m_place = place;
    hold.m_userPlace = false;
    hold.m_asked.reset();
    // Not the user's move.
    hold.m_stood.reset();
    hold.m_stoodSteps = 0;
    return OnScreen(place, size);
}
