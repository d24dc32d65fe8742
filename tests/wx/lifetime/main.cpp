// No event of a native window reaches its peer or the program's window once
// they have gone. A property sheet (one never shown, as a sheet ended before
// the toolkit showed it), a dialog with a report list and a main window are
// made on the desktop back-end, then destroyed while their native top-level
// windows still wait for the toolkit to delete them; each of those windows
// and every window in it is then given a show, a size, a move, a paint, an
// activation, keys, focus and the controls' own events. The program's
// windows live on pages of their own, made unreadable when they are
// destroyed: whatever reaches one afterwards stops the test at once, naming
// it. Exits with 1 on a failure.

#include "platform/ui/Frame.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxPeer.h"
#include "platform/wx/WxProgram.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/WhenReady.h"

#include <wx/bookctrl.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "lifetime: %s\n", what.c_str());
    ++g_failures;
}

// The program's windows of the test: each on pages of its own, which are
// kept but made unreadable when it is destroyed.
struct TGone {
    const void* m_start;
    std::size_t m_size;
    const char* m_name;
};
constexpr std::size_t kMostGone = 16;
TGone g_gone[kMostGone];
volatile std::size_t g_goneCount = 0;

void OnFault(int, siginfo_t* info, void*)
{
    const auto* at = static_cast<const char*>(info->si_addr);
    for (std::size_t i = 0; i < g_goneCount; ++i) {
        const auto* start = static_cast<const char*>(g_gone[i].m_start);
        if (at >= start && at < start + g_gone[i].m_size) {
            const char* text[] = {"lifetime: an event reached ", g_gone[i].m_name, " after it was destroyed\n"};
            for (const char* part : text)
                (void)!write(2, part, std::strlen(part));
            _exit(1);
        }
    }
    // Any other fault: the default's crash.
    signal(SIGSEGV, SIG_DFL);
}

std::size_t PageRounded(std::size_t size)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

class CWatchedWhenGone {
public:
    static void* operator new(std::size_t size)
    {
        void* memory = mmap(nullptr, PageRounded(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        return memory;
    }
    static void operator delete(void* memory, std::size_t size)
    {
        const char* name = "a window of the program";
        for (auto& [object, named] : Names())
            if (object == memory)
                name = named;
        if (g_goneCount < kMostGone) {
            g_gone[g_goneCount] = {memory, PageRounded(size), name};
            g_goneCount = g_goneCount + 1;
        }
        mprotect(memory, PageRounded(size), PROT_NONE);
    }

protected:
    // Names the object (by its full address) for the failure's message.
    static void mName(const void* object, const char* name) { Names().push_back({object, name}); }

private:
    static std::vector<std::pair<const void*, const char*>>& Names()
    {
        static std::vector<std::pair<const void*, const char*>> names;
        return names;
    }
};

class CProbePage final : public CPropertyPageBase, public CWatchedWhenGone {
public:
    CProbePage() : CPropertyPageBase(mMakeTemplate()) { mName(this, "the sheet's page"); }
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(7001, "Stayman");
        t.mStatic(IDC_STATIC, "Practice bidding after 1NT");
        t.mCheckBox(10, "Garbage Stayman");
        t.mEdit(11);
        return t;
    }
};

class CProbeSheet final : public CPropertySheetBase, public CWatchedWhenGone {
public:
    explicit CProbeSheet(const char* name) : CPropertySheetBase("Conventions", nullptr) { mName(this, name); }
};

class CProbeDialog final : public CDialogBase, public CWatchedWhenGone {
public:
    CProbeDialog() : CDialogBase(mMakeTemplate(), nullptr) { mName(this, "the dialog"); }
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(7002, "Deals List");
        t.mListView(20);
        t.mEdit(21);
        t.mCheckBox(22, "Show all");
        t.mButton(IDOK, "OK");
        t.mButton(IDCANCEL, "Cancel");
        return t;
    }

protected:
    bool OnInitDialog() override
    {
        mInsertColumn(20, 0, {"Deal", 80});
        for (const char* deal : {"1", "2", "3"})
            mInsertItem(20, mRowCount(20), deal);
        return CDialogBase::OnInitDialog();
    }
};

class CProbeFrame final : public CFrameBase, public CWatchedWhenGone {
public:
    CProbeFrame() { mName(this, "the main window"); }
};

// Every window in the window, itself first.
void CollectWindows(wxWindow* window, std::vector<wxWindow*>& windows)
{
    windows.push_back(window);
    for (wxWindow* child : window->GetChildren())
        CollectWindows(child, windows);
}

template <typename TEvent>
void Deliver(wxWindow* window, TEvent event)
{
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// What the toolkit may still deliver to a window waiting to be deleted and
// to the windows in it.
void DeliverEverything(wxWindow* top)
{
    std::vector<wxWindow*> windows;
    CollectWindows(top, windows);
    for (wxWindow* window : windows) {
        const int id = window->GetId();
        // The toolkit's own controls paint themselves: a paint for those
        // would come from the toolkit alone, never through a handler of ours.
        const bool ours = window == top || dynamic_cast<wxPanel*>(window) != nullptr;
        Deliver(window, wxShowEvent(id, true));
        Deliver(window, wxSizeEvent(window->GetSize(), id));
        Deliver(window, wxMoveEvent(window->GetPosition(), id));
        if (ours) {
            // Only the toolkit makes paint events; its class registry makes
            // one as it makes any event of the toolkit.
            std::unique_ptr<wxPaintEvent> paint(wxDynamicCast(wxCreateDynamicObject("wxPaintEvent"), wxPaintEvent));
            paint->SetId(id);
            Deliver(window, *paint);
        }
        Deliver(window, wxActivateEvent(wxEVT_ACTIVATE, true, id));
        Deliver(window, wxFocusEvent(wxEVT_SET_FOCUS, id));
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        Deliver(window, key);
        Deliver(window, wxMenuEvent(wxEVT_MENU_CLOSE));
        for (wxEventType type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_TEXT, wxEVT_TOOL_ENTER})
            Deliver(window, wxCommandEvent(type, id));
        if (dynamic_cast<wxListCtrl*>(window) != nullptr) {
            wxListEvent down(wxEVT_LIST_KEY_DOWN, id);
            down.SetKeyCode(WXK_DOWN);
            Deliver(window, down);
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, id);
            selected.SetIndex(1);
            Deliver(window, selected);
        }
        if (dynamic_cast<wxBookCtrlBase*>(window) != nullptr)
            Deliver(window, wxBookCtrlEvent(wxEVT_BOOKCTRL_PAGE_CHANGING, id, 0, 0));
    }
}

struct TProbes {
    CProbeSheet* m_hidden = nullptr; // made and never shown
    CProbeSheet* m_shown = nullptr;
    CProbePage* m_hiddenPage = nullptr;
    CProbePage* m_shownPage = nullptr;
    CProbeDialog* m_dialog = nullptr;
    CProbeFrame* m_frame = nullptr;
};

bool Showing(CWindowBase* window)
{
    wxWindow* native = NWx::NativeOf(window);
    return native != nullptr && native->IsShownOnScreen();
}

// Destroys the program's windows (each with its peer) and gives their
// native windows, still waiting for the toolkit, every event.
// The native windows, to see the toolkit delete them.
std::vector<wxWeakRef<wxWindow>> DestroyAndDeliver(TProbes& probes)
{
    std::vector<wxWeakRef<wxWindow>> natives;
    for (CWindowBase* window : std::initializer_list<CWindowBase*>{probes.m_hidden, probes.m_shown, probes.m_dialog,
                                                                   probes.m_frame})
        natives.emplace_back(NWx::NativeOf(window));
    delete probes.m_hidden;
    delete probes.m_shown;
    delete probes.m_hiddenPage;
    delete probes.m_shownPage;
    delete probes.m_dialog;
    delete probes.m_frame;
    probes = {};
    const char* names[] = {"the sheet never shown", "the sheet shown", "the dialog", "the main window"};
    for (std::size_t i = 0; i < natives.size(); ++i) {
        if (!natives[i]) {
            Fail(std::string("the native window of ") + names[i] + " went at once: nothing to deliver to");
            continue;
        }
        DeliverEverything(natives[i].get());
    }
    return natives;
}

} // namespace

int main(int, char** argv)
{
    struct sigaction fault = {};
    fault.sa_sigaction = OnFault;
    fault.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &fault, nullptr);
    sigaction(SIGBUS, &fault, nullptr);

    static TProbes probes;
    // The toolkit gets the program's name only.
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(toolkitArgc, argv, [](CWxBackend& backend) {
        probes.m_frame = new CProbeFrame;
        probes.m_frame->mCreateFrame("Lifetime", TRect{40, 40, 640, 480});
        probes.m_frame->mSetMenu({TMenuItem::mPopup("&File", {TMenuItem::mCommand("E&xit", 57665)})});
        probes.m_frame->mShowWindow(true);

        probes.m_hiddenPage = new CProbePage;
        probes.m_hidden = new CProbeSheet("the sheet never shown");
        probes.m_hidden->mAddPage(*probes.m_hiddenPage);
        if (!probes.m_hidden->mOpenWindow())
            Fail("the hidden sheet got no window");

        probes.m_shownPage = new CProbePage;
        probes.m_shown = new CProbeSheet("the sheet shown");
        probes.m_shown->mAddPage(*probes.m_shownPage);
        if (!probes.m_shown->mOpenWindow())
            Fail("the shown sheet got no window");
        probes.m_shown->mShowWindow(true);

        probes.m_dialog = new CProbeDialog;
        if (!probes.m_dialog->mCreateModeless())
            Fail("the dialog got no window");

        // Once the toolkit has shown the windows.
        smoke::WhenReady([] { return Showing(probes.m_frame) && Showing(probes.m_shown) && Showing(probes.m_dialog); },
                         [&backend](bool shown) {
            if (!shown)
                Fail(std::string("waited for the windows shown; shown: the main window ") +
                     (Showing(probes.m_frame) ? "yes" : "no") + ", the sheet " +
                     (Showing(probes.m_shown) ? "yes" : "no") + ", the dialog " +
                     (Showing(probes.m_dialog) ? "yes" : "no"));
            // The toolkit deletes the native windows and delivers what it
            // still had for them; the program ends once all have gone.
            auto natives = std::make_shared<std::vector<wxWeakRef<wxWindow>>>(DestroyAndDeliver(probes));
            const auto left = [natives] {
                int count = 0;
                for (const wxWeakRef<wxWindow>& native : *natives)
                    count += native ? 1 : 0;
                return count;
            };
            smoke::WhenReady([left] { return left() == 0; }, [left, &backend](bool gone) {
                if (!gone)
                    Fail("waited for the toolkit to delete the native windows; " + std::to_string(left()) +
                         " still stand");
                backend.mQuit(0);
            });
        });
        return g_failures == 0;
    });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    if (g_failures == 0)
        std::printf("lifetime: no event reached a window of the program or its peer once they had gone\n");
    return g_failures == 0 ? 0 : 1;
}
