// Every sheet, wizard, modal dialog and message box that DRAV's and QEL's
// menus open, ended at once, under a window manager (openbox): each
// command of the frame's own menu is chosen as from the menu, and whatever
// modal window it opens, and every one that follows from it, is ended as
// soon as it is there, before the toolkit has shown it, in turn by Escape,
// by its Cancel button and by its OK button, twice over (a window without
// the button chosen is ended by the next of Cancel and Escape). The
// toolkit's own dialogs (files, colours, printing) are cancelled. Neither
// program may crash, hang in a command or keep a window open, and the
// commands must have opened windows to end.
//
//   wx_menus_smoke <pictures folder> <program folder>
//
// Exits with 1 on a failure.

#include "app/CommandIds.h"
#include "platform/ui/EndRequest.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/qel/DesktopSteps.h"

#include <wx/button.h>
#include <wx/dialog.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

const char* kSmoke = "wx menus smoke";

// DRAV's commands not chosen: they leave the program, start long work or
// open no window of the program's.
const std::set<int> kDravLeftOut = {
    NCmd::AppExit,              // ends DRAV
    NCmd::ReadAboutConventions, // starts QEL in DRAV's place
    NCmd::FilePrintDirect,      // prints on the default printer at once, without a dialog
    // Pages opened in the desktop's web browser.
    NCmd::ShopOnline, NCmd::VisitWebPage, NCmd::PrintOrderForm, NCmd::ViewAdditionalProducts, NCmd::ReleaseNotes,
    NCmd::PlayAtOnlineService, NCmd::CheckForUpdates,
    // The help window, no dialog (the help desktop tests open it).
    NCmd::HelpContents, NCmd::HelpIndex, NCmd::HelpSearch, NCmd::ProductHelp, NCmd::ProductLineHelp,
    NCmd::BiddingConventionsHelp, NCmd::WhatIsTolvane, NCmd::WhatIsMirelle, NCmd::GettingStarted,
    // Long searches and the rest of a deal played by the program.
    NCmd::Autoplay, NCmd::DoubleDummySearch, NCmd::ParContract};
// Commands whose dialog's OK starts what a test does not: hosting a table
// on the network, a generator run.
const std::set<int> kDravNeverOK = {NCmd::PlayOnline, NCmd::GeneratedDeals};

const std::set<int> kQelLeftOut = {
    NQELCmd::AppExit,             // ends QEL
    NQELCmd::LoadPracticeProgram, // hands over to DRAV
    NQELCmd::FilePrintDirect,     // prints on the default printer at once
    NQELCmd::VisitWebPage, NQELCmd::AdditionalProducts, NQELCmd::ReleaseNotes, NQELCmd::WhatIsTolvane,
    NQELCmd::WhatIsMirelle,       // pages in the web browser or the help window
    NQELCmd::GettingStarted, NQELCmd::HelpContents, NQELCmd::HelpIndex};

enum class EEnd { Escape, Cancel, OK };
const char* NameOf(EEnd way)
{
    return way == EEnd::Escape ? "Escape" : way == EEnd::Cancel ? "Cancel" : "OK";
}

// The commands of the menu, in its order, with their texts.
void Commands(const std::vector<TMenuItem>& items, std::vector<std::pair<int, std::string>>& commands)
{
    for (const TMenuItem& item : items) {
        if (item.m_id != 0)
            commands.emplace_back(item.m_id, item.m_text.substr(0, item.m_text.find('\t')));
        Commands(item.m_items, commands);
    }
}

std::string Plain(const wxString& label)
{
    std::string text = NWx::FromWx(label);
    std::erase(text, '&');
    return text;
}

// The enabled button of the window (at any depth) with one of the texts.
wxButton* FindButton(wxWindow* window, const std::vector<std::string>& texts)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->IsEnabled()) {
            const std::string text = Plain(button->GetLabel());
            for (const std::string& wanted : texts)
                if (text == wanted)
                    return button;
        }
        if (wxButton* found = FindButton(child, texts))
            return found;
    }
    return nullptr;
}

// The modal dialog of the toolkit open now, the last opened.
wxDialog* InnermostModal()
{
    wxDialog* innermost = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog != nullptr && dialog->IsModal() && !dialog->IsBeingDeleted())
            innermost = dialog;
    return innermost;
}

// The desktop library's own print and page setup dialogs run a loop of
// their own, with no window of the toolkit's: each shown is cancelled as
// its Cancel does. The library's calls are looked up where it is loaded.
int CancelDesktopDialogs()
{
    struct TList {
        void* m_data;
        TList* m_next;
        TList* m_previous;
    };
    static const auto toplevels = reinterpret_cast<TList* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    static const auto freeList = reinterpret_cast<void (*)(TList*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
    static const auto visible = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
    static const auto dialogType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
    static const auto isA =
        reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto respond = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    static const auto titleOf = reinterpret_cast<const char* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_window_get_title"));
    if (toplevels == nullptr || freeList == nullptr || visible == nullptr || dialogType == nullptr || isA == nullptr
        || respond == nullptr || titleOf == nullptr)
        return 0;
    constexpr int kResponseCancel = -6;
    std::vector<void*> shown;
    TList* list = toplevels();
    for (TList* node = list; node != nullptr; node = node->m_next)
        if (visible(node->m_data) && isA(node->m_data, dialogType()))
            shown.push_back(node->m_data);
    freeList(list);
    for (void* dialog : shown) {
        const char* title = titleOf(dialog);
        std::fprintf(stderr, "%s:   the desktop's \"%s\" cancelled\n", kSmoke, title != nullptr ? title : "");
        respond(dialog, kResponseCancel);
    }
    return static_cast<int>(shown.size());
}

// Ends every modal window as soon as it is there, the way asked for.
class CEnder {
public:
    void mStart() { mPoll(); }
    void mSetWay(EEnd way) { m_way = way; }
    // A command begins: OK only when allowed for it, and only for its first
    // windows (the practice sheet OK'd with nothing chosen says so and
    // opens again, as often as OK is pressed).
    void mNewCommand(bool neverOK)
    {
        m_neverOK = neverOK;
        m_endedForCommand = 0;
    }
    int mEnded() const { return m_ended; }

private:
    static constexpr int kPollMs = 2;
    // A window still open after an ending is ended again after this long,
    // the next way: Cancel, Escape, then the toolkit's end.
    static constexpr int kRetryPolls = 100;
    static constexpr int kMostOKs = 8;

    // The window's ending so far: a window can come back after a message
    // over it (an OK refused).
    struct TEnding {
        wxWeakRef<wxDialog> m_dialog;
        int m_tries = 0;
        int m_wait = 0;
    };

    void mPoll()
    {
        // The next look first: an ending can run a loop of its own (the
        // question a window of the deal asks before Escape ends it), in
        // which the next window is ended.
        CWx::mRunLater(kPollMs, [this] { mPoll(); });
        if (wxDialog* dialog = InnermostModal()) {
            auto ending = std::find_if(m_endings.begin(), m_endings.end(),
                                       [dialog](const TEnding& e) { return e.m_dialog.get() == dialog; });
            if (ending == m_endings.end()) {
                m_endings.push_back({dialog, 0, 0});
                ending = std::prev(m_endings.end());
            }
            if (ending->m_wait-- <= 0) {
                ending->m_wait = kRetryPolls;
                mEnd(*dialog, ending->m_tries);
            }
        } else {
            m_endings.clear();
            if (CEndRequest::mOpenModalWindows() > 0)
                m_ended += CancelDesktopDialogs();
        }
    }

    // A window ended before is still open behind this one: this one is the
    // question that ending asks ("end this game?"), answered Yes, as the
    // way chosen was meant to end that window.
    bool mAskedWhileEnding(const wxDialog& dialog) const
    {
        return std::any_of(m_endings.begin(), m_endings.end(), [&dialog](const TEnding& e) {
            return e.m_dialog.get() != nullptr && e.m_dialog.get() != &dialog && e.m_tries > 0;
        });
    }

    void mEnd(wxDialog& dialog, int& tries)
    {
        const std::string title = NWx::FromWx(dialog.GetTitle());
        if (tries == 0 && mAskedWhileEnding(dialog)) {
            if (wxButton* yes = FindButton(&dialog, {"Yes"})) {
                ++tries;
                ++m_ended;
                ++m_endedForCommand;
                std::fprintf(stderr, "%s:   \"%s\" answered Yes\n", kSmoke, title.c_str());
                wxCommandEvent click(wxEVT_BUTTON, yes->GetId());
                click.SetEventObject(yes);
                yes->GetEventHandler()->ProcessEvent(click);
                return;
            }
        }
        EEnd way = m_way == EEnd::OK && (m_neverOK || m_endedForCommand >= kMostOKs) ? EEnd::Cancel : m_way;
        if (tries == 1)
            way = EEnd::Cancel;
        else if (tries == 2)
            way = EEnd::Escape;
        else if (tries >= 3) {
            smoke::Fail(kSmoke, "\"" + title + "\" did not end by OK, Cancel or Escape");
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        if (++tries == 1) {
            ++m_ended;
            ++m_endedForCommand;
        }
        std::fprintf(stderr, "%s:   \"%s\" ended by %s\n", kSmoke, title.c_str(), NameOf(way));
        wxButton* button = nullptr;
        if (way == EEnd::OK)
            button = FindButton(&dialog, {"OK", "Yes", "Finish", "Close", "Done"});
        if (way == EEnd::Cancel || (way == EEnd::OK && button == nullptr))
            button = FindButton(&dialog, {"Cancel", "No", "Close", "Done"});
        if (button != nullptr) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            return;
        }
        if (dialog.GetChildren().empty()) {
            // The desktop's own dialog inside the toolkit's (files,
            // colours): its keys and buttons are the desktop's.
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(escape);
    }

    EEnd m_way = EEnd::Escape;
    bool m_neverOK = false;
    // A list: a look run inside an ending adds and clears entries.
    std::list<TEnding> m_endings;
    int m_ended = 0;
    int m_endedForCommand = 0;
};

// Chooses each command of the frame's menu in turn, the ender ending what
// it opens, once the program is idle again; then the next pass.
class CMenuWalk {
public:
    CMenuWalk(std::string program, CWxBackend& backend, CFrameBase& frame, std::set<int> leftOut,
              std::set<int> neverOK, std::function<bool()> busy, CEnder& ender)
        : m_program(std::move(program)), m_backend(backend), m_frame(frame), m_leftOut(std::move(leftOut)),
          m_neverOK(std::move(neverOK)), m_busy(std::move(busy)), m_ender(ender)
    {
    }

    // Runs the passes, then done().
    void mRun(std::function<void()> done)
    {
        m_done = std::move(done);
        m_endedBefore = m_ender.mEnded();
        mNext();
    }

private:
    static constexpr EEnd kPasses[] = {EEnd::Escape, EEnd::Cancel, EEnd::OK, EEnd::Escape, EEnd::Cancel, EEnd::OK};
    // A command may open its window later (a posted command): the program
    // is idle once no window is open and nothing is at work for this long.
    // That no window comes is an absence, with no state to wait for: the
    // quiet time is the one fixed wait kept here.
    static constexpr int kQuietMs = 300;
    static constexpr int kLookMs = 20;
    static constexpr int kPatienceMs = 30000;

    void mNext()
    {
        if (m_index == 0) {
            if (m_pass == std::size(kPasses)) {
                if (m_ender.mEnded() == m_endedBefore)
                    smoke::Fail(kSmoke, m_program + "'s menus opened no window to end");
                m_done();
                return;
            }
            m_commands.clear();
            Commands(m_frame.mMenu(), m_commands);
            std::fprintf(stderr, "%s: %s, pass %zu: %zu commands, windows ended by %s\n", kSmoke,
                         m_program.c_str(), m_pass + 1, m_commands.size(), NameOf(kPasses[m_pass]));
            m_ender.mSetWay(kPasses[m_pass]);
        }
        const auto [command, text] = m_commands[m_index];
        if (++m_index == m_commands.size()) {
            m_index = 0;
            ++m_pass;
        }
        if (m_leftOut.contains(command) || !m_frame.mQueryCommand(command).m_enabled) {
            mNext();
            return;
        }
        std::fprintf(stderr, "%s: %s: %s\n", kSmoke, m_program.c_str(), text.c_str());
        m_ender.mNewCommand(m_neverOK.contains(command));
        m_frame.mUserCommand(command);
        // Back from the command and its modal windows: the next once the
        // program is idle.
        m_text = text;
        m_waited = 0;
        m_quiet = 0;
        mWaitForQuiet();
    }

    void mWaitForQuiet()
    {
        // A print preview is the modeless window a command opens: closed
        // at once as well.
        m_backend.mClosePrintPreview();
        const bool idle = CEndRequest::mOpenModalWindows() == 0 && InnermostModal() == nullptr && !m_busy()
                          && m_frame.mHasWindow();
        m_quiet = idle ? m_quiet + kLookMs : 0;
        m_waited += kLookMs;
        if (m_quiet >= kQuietMs) {
            mNext();
            return;
        }
        if (m_waited >= kPatienceMs) {
            smoke::Fail(kSmoke, m_program + ": " + m_text + " did not come back to the menu");
            m_done();
            return;
        }
        CWx::mRunLater(kLookMs, [this] { mWaitForQuiet(); });
    }

    std::string m_program;
    CWxBackend& m_backend;
    CFrameBase& m_frame;
    std::set<int> m_leftOut;
    std::set<int> m_neverOK;
    std::function<bool()> m_busy;
    CEnder& m_ender;
    std::function<void()> m_done;
    std::vector<std::pair<int, std::string>> m_commands;
    std::size_t m_pass = 0;
    std::size_t m_index = 0;
    int m_endedBefore = 0;
    std::string m_text;
    int m_waited = 0;
    int m_quiet = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_menus_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    const std::filesystem::path qelStoreFile = folder / "wx_menus_smoke_qel.ini";
    std::filesystem::remove(qelStoreFile);
    CSettingsStore qelStore(qelStoreFile);
    std::unique_ptr<CQELMainFrame> qel;
    CEnder ender;
    std::unique_ptr<CMenuWalk> dravWalk;
    std::unique_ptr<CMenuWalk> qelWalk;
    return smoke::RunDravSmoke(
        argc, argv, kSmoke,
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path&) {
            ender.mStart();
            dravWalk = std::make_unique<CMenuWalk>(
                "DRAV", backend, *app.mFrame(), kDravLeftOut, kDravNeverOK,
                [&app] { return app.mView() != nullptr && app.mView()->mIsBusy(); }, ender);
            dravWalk->mRun([&, program] {
                qel = smoke::OpenQEL(qelStore, program, kSmoke);
                if (!qel) {
                    smoke::Fail(kSmoke, "QEL did not start");
                    backend.mQuit(1);
                    return;
                }
                qelWalk = std::make_unique<CMenuWalk>("QEL", backend, *qel, kQelLeftOut, std::set<int>{},
                                                      [] { return false; }, ender);
                qelWalk->mRun([&] { backend.mQuit(smoke::g_failures == 0 ? 0 : 1); });
            });
            return true;
        },
        [&] {
            qelWalk.reset();
            dravWalk.reset();
            qel.reset();
        });
}
