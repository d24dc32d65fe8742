// Two DRAVs at one online table on the desktop back-end, chat lines
// arriving while the user types into another window:
//
//   wx_online_focus_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Focus club" on the left half
// of the screen and sits South; it starts itself again as Gil (with
// --guest and the port), who joins from the right half, sits North and is
// ready, and Hal deals the first deal. Once a human is to call, Gil opens
// a note of his own (a window with an edit field, placed by the window
// manager: another top-level window of Gil's program and a second X client
// of Hal's), clicks
// into it and types sentences with the keys of the virtual screen, each
// ended with Enter. After each, Gil's DRAV sends a chat line to Hal and
// Hal's answers with one of its own (each as Send sends a line, without
// the user's hands): the lines arrive at both tables while the note has
// the keys. The note must end with every sentence as typed; the note stays
// the active window with the keys in its edit; neither DRAV's window
// becomes active, neither chat edit gets a key, the only lines sent are
// those the programs sent, and no call is made by the keys
// (online_focus.png: the screen). Exits with 1 when a step did not come, a
// check failed or the guest failed.

#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "deals/OnlineSession.h"
#include "platform/ui/Ids.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <array>
#include <string>

#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kHostName = "Hal";
constexpr const char* kGuestName = "Gil";
// What Gil types into his note: letters and digits that would be calls
// were they the bidding box's keys, each sentence ended with Enter, which
// would send a chat line.
constexpr std::array<const char*, 4> kSentences = {"Partner opened 1N and I bid 2C", "then we played 4S doubled",
                                                   "made 10 tricks x", "the end"};

std::string GuestLine(std::size_t i)
{
    return "Note " + std::to_string(i) + " from Gil";
}
std::string HostLine(std::size_t i)
{
    return "Reply " + std::to_string(i) + " from Hal";
}

using smoke::OpenWindow;
using smoke::WhenReady;

class CFocusSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    CChatBar& mBar() { return *mFrame().m_pChatBar; }
    // A window of this DRAV's is the active one.
    static bool mOwnWindowActive(const wxWindow* except = nullptr)
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(window);
                top != nullptr && top != except && top->IsShown() && top->IsActive())
                return true;
        return false;
    }

    // The keys stayed out of this DRAV: its chat edit is empty, no call was
    // made since, and every chat line is a notice of the table or one the
    // chat bars sent.
    void mCheckDravUntouched(const char* when)
    {
        const std::string typed = mBar().mGetDlgItemText(CChatBar::IDC_TEXT);
        if (!typed.empty())
            smoke::Fail(m_smoke, std::string(when) + ": the chat edit holds \"" + typed + "\"");
        if (mCalls() != m_calls)
            smoke::Fail(m_smoke, std::string(when) + ": a call was made");
        for (int i = 0; i < mBar().mItemCount(CChatBar::IDC_LINES); ++i) {
            const std::string line = mBar().mItemText(CChatBar::IDC_LINES, i);
            bool sent = false;
            for (std::size_t n = 0; n < kSentences.size(); ++n)
                sent = sent || line == std::string(kGuestName) + ": " + GuestLine(n) ||
                       line == std::string(kHostName) + ": " + HostLine(n);
            const bool someones = line.rfind(std::string(kGuestName) + ": ", 0) == 0 ||
                                  line.rfind(std::string(kHostName) + ": ", 0) == 0;
            if (someones && !sent)
                smoke::Fail(m_smoke, std::string(when) + ": the chat has a line nobody sent: \"" + line + "\"");
        }
    }

    // The line goes to the table as Send sends it, but without the user's
    // hands at this DRAV: they are on the note's keys.
    void mSend(const std::string& line)
    {
        mCheckDravUntouched("before a line is sent");
        COnlineSession& session = *mSession();
        mBar().mAddLine(session.m_myName + ": " + line, session.m_myName);
        session.mSendChat(line);
    }

    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }

    int m_calls = -1;
};

class CHost : public CFocusSide {
public:
    using CFocusSide::CFocusSide;

    void mStart()
    {
        mTakeHalf(false, [this] { mHostTable(kHostName, "Focus club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        if (!mSpawnGuest("wx_online_focus_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        mWhenGuestNorthReady([this] { mStartGame(); });
    }

    void mStartGame()
    {
        mStartAtDeal(0, [this] {
            WhenReady([this] { return mHumanToCall(); }, [this](bool toCall) {
                if (!toCall) {
                    mGiveUp("the auction came to no human's call");
                    return;
                }
                m_calls = mCalls();
                mAnswer(0);
            });
        });
    }

    // Gil's line arrives while his note has the keys: Hal's window stays
    // inactive, and Hal answers.
    void mAnswer(std::size_t i)
    {
        if (i == kSentences.size()) {
            mEnd();
            return;
        }
        mAwaitLine(std::string(kGuestName) + ": " + GuestLine(i), [this, i] {
            if (mOwnWindowActive())
                smoke::Fail(m_smoke, "a line from Gil made Hal's DRAV the active window");
            mSend(HostLine(i));
            mAnswer(i + 1);
        });
    }

    // Gil has typed all: Hal's table is checked before Gil leaves it (the
    // computer then takes North's seat and may call).
    void mEnd()
    {
        mCheckDravUntouched("at the end");
        mEndAfterGuest(2 * smoke::kPatienceMs);
    }
};

class CGuest : public CFocusSide {
public:
    using CFocusSide::CFocusSide;
    ~CGuest()
    {
        if (m_note != nullptr)
            m_note->Destroy();
    }

    void mStart()
    {
        mTakeHalf(true, [this] { mJoinTable(kGuestName, [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mSitNorthReady([this] {
            WhenReady([this] { return mHumanToCall(); },
                      [this](bool toCall) {
                          if (!toCall) {
                              mGiveUp("the guest's table came to no human's call");
                              return;
                          }
                          m_calls = mCalls();
                          mOpenNote();
                      },
                      -2 * smoke::kPatienceMs);
        });
    }

    // The note, and a click into it.
    void mOpenNote()
    {
        const wxSize screen = wxGetDisplaySize();
        m_note = new wxFrame(nullptr, wxID_ANY, "Note", wxDefaultPosition, wxSize(screen.x / 2 - 120, screen.y / 3));
        m_edit = new wxTextCtrl(m_note, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        m_note->Show();
        // The click once the note shows on the screen; the keys typed once
        // the X server gives them to it and the toolkit's focus is in its
        // edit.
        WhenReady([this] { return smoke::IsMapped(m_note); },
                  [this](bool shown) {
                      if (!shown) {
                          mGiveUp("the note did not show on the screen");
                          return;
                      }
                      wxUIActionSimulator mouse;
                      mouse.MouseMove(m_edit->GetScreenRect().GetPosition() + wxPoint(40, 20));
                      mouse.MouseClick();
                      WhenReady(
                          [this] {
                              return m_note->IsActive() && wxWindow::FindFocus() == m_edit &&
                                     smoke::HasInputFocus(m_note);
                          },
                          [this](bool there) {
                              if (!there) {
                                  mGiveUp(std::string("a click into the note left the keys elsewhere: the note ") +
                                          (m_note->IsActive() ? "active" : "not active") + ", the X server's keys " +
                                          (smoke::HasInputFocus(m_note) ? "in it" : "elsewhere"));
                                  return;
                              }
                              mType(0);
                          });
                  });
    }

    // The sentence typed into the note, then Gil's line sent; once Hal's
    // answer is in, the keys must still be the note's.
    void mType(std::size_t i)
    {
        if (i == kSentences.size()) {
            mEnd();
            return;
        }
        std::fprintf(stderr, "%s: typing \"%s\" into the note\n", m_smoke, kSentences[i]);
        wxUIActionSimulator keys;
        keys.Text(kSentences[i]);
        keys.Char(WXK_RETURN);
        // Gil's line goes once the note holds what he typed.
        std::string typed;
        for (std::size_t n = 0; n <= i; ++n)
            typed += std::string(kSentences[n]) + "\n";
        WhenReady([this, typed] { return m_edit->GetValue().ToStdString() == typed; },
                  [this, i, typed](bool done) {
                      if (!done) {
                          mGiveUp("the note holds \"" + m_edit->GetValue().ToStdString() + "\", not \"" + typed +
                                  "\"");
                          return;
                      }
                      mSend(GuestLine(i));
                      mAwaitLine(std::string(kHostName) + ": " + HostLine(i), [this, i] {
                          if (!m_note->IsActive() || wxWindow::FindFocus() != m_edit || mOwnWindowActive(m_note) ||
                              !smoke::HasInputFocus(m_note))
                              smoke::Fail(m_smoke, "a chat line took the keys from the note");
                          mType(i + 1);
                      });
                  });
    }

    void mEnd()
    {
        std::string expected;
        for (const char* sentence : kSentences)
            expected += std::string(sentence) + "\n";
        const std::string typed = m_edit->GetValue().ToStdString();
        if (typed != expected)
            smoke::Fail(m_smoke, "the note holds \"" + typed + "\", not all that was typed into it");
        mCheckDravUntouched("at the end");
        mShootScreen("online_focus.png");
        m_note->Destroy();
        m_note = nullptr;
        mEndGameAndStop();
    }

    wxFrame* m_note = nullptr;
    wxTextCtrl* m_edit = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online focus");
}
