// Leaving an online table from the replay's Deal Complete, on the desktop
// back-end:
//
//   wx_online_closing_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Closing club" on the left half
// of the screen and sits South; it starts itself again as Eve, who joins
// from the right half and sits North. Each plays his own hands as the
// engine's hint says: a deal East declares, scored, and Hal answers Yes to
// "Quick replay?". Hal leaves the replay's window at the end of the
// auction as it is; the replay closes it itself before Deal Complete
// opens. With Eve's Deal Complete of the replay up and left there, Hal
// clicks Return to Main Menu in his and Yes to the question: his DRAV is
// at its opening screen with no window of the deal left
// (online_closing_host.png). Eve is told "The host closed the table." and
// clicks OK: Deal Complete has gone, no window runs, and every command of
// the menus is enabled as in the DRAV she started
// (online_closing_guest.png). Hal hosts again on another port and Eve
// joins; then Eve's File > Exit, answered Yes, quits her DRAV, and Hal's
// test ends with hers. The toolkit warns of nothing on the way.
// Exits with 1 when a step did not come, a check failed or the guest
// failed.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "platform/ui/EndRequest.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/wx/online/DealPlay.h"

#include <wx/button.h>

#include <map>
#include <string>

#include "tests/wx/ScreenImage.h"

namespace {

constexpr int kFirstCandidate = 3300000;
constexpr int kDealMs = 240000;
constexpr const char* kCompleteUp = "my Deal Complete is up";
constexpr const char* kHostClosed = "The host closed the table.";
constexpr const char* kPortFile = "closing_port.txt";

using smoke::OpenWindow;
using smoke::WhenReady;


class CClosingSide : public smoke::CPlayingSide {
public:
    using CPlayingSide::CPlayingSide;

protected:
    // The replay's Deal Complete is up at this table.
    bool mReplaysDealComplete() { return mReplay() && OpenWindow<CDealCompleteDlg>(mFrame()) != nullptr; }
    // The opening screen, with no session, no table and no window of the
    // program running.
    bool mAtOpeningScreen()
    {
        return mSession() == nullptr && !mDoc().m_pTableSupervisor && mDoc().m_pGameSettings->m_mode == 0 &&
               CEndRequest::mOpenModalWindows() == 0;
    }
    // What of the deal is left: the windows still there, none when empty.
    std::string mLeftOfTheDeal()
    {
        std::string left;
        if (OpenWindow<CDealCompleteDlg>(mFrame()) != nullptr)
            left += " Deal Complete";
        if (OpenWindow<CPracticeFeedbackDlg>(mFrame()) != nullptr)
            left += " the window at the end of the auction";
        if (mFrame().m_pAuctionDlg)
            left += " the bidding box";
        if (smoke::OpenMessageBox() != nullptr)
            left += " a message box";
        return left;
    }
    // At the opening screen once it is there with nothing of the deal
    // left and the main window shows on the screen; then the next step.
    void mWhenAtOpeningScreen(const std::string& what, std::function<void()> then)
    {
        WhenReady([this] { return mAtOpeningScreen() && mLeftOfTheDeal().empty() && smoke::OnScreen(mNative()); },
                  [this, what, then](bool there) {
                      if (!there) {
                          const std::string left = mLeftOfTheDeal();
                          mGiveUp(what + (mAtOpeningScreen() ? "" : ": not at the opening screen") +
                                  (left.empty() ? "" : "; still up:" + left));
                          return;
                      }
                      then();
                  });
    }
    // Whether each command of the menus is enabled.
    std::map<int, bool> mCommandStates()
    {
        std::map<int, bool> states;
        std::function<void(const std::vector<TMenuItem>&)> walk = [&](const std::vector<TMenuItem>& items) {
            for (const TMenuItem& item : items) {
                if (item.m_id != 0)
                    states[item.m_id] = mFrame().mIsCommandEnabled(item.m_id);
                walk(item.m_items);
            }
        };
        walk(mFrame().mMenu());
        return states;
    }
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }
};

class CHost : public CClosingSide {
public:
    using CClosingSide::CClosingSide;

    void mStart()
    {
        std::filesystem::remove(mFile(kPortFile));
        mTakeHalf(false, [this] { mHostTable("Hal", "Closing club", [this] { mLobby(); }); });
    }

private:
    static std::string mEvesLine()
    {
        return NOnlineNames::mWithDirectionMarks(NOnlineNames::mIsolated("Eve") + ": " + kCompleteUp);
    }

    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        const int deal = test::FindDealDeclaredBy(*mDoc().m_pGameSettings, EAST, kFirstCandidate);
        if (deal == 0) {
            mGiveUp("no deal East declares");
            return;
        }
        if (!mSpawnGuest("wx_online_closing_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        m_answers.m_leaveReplaysEndOfAuction = true;
        mWhenGuestNorthReady([this, deal] {
            mStartAtDeal(deal, [this] {
                mPlayUntil([this] { return mReplaysDealComplete(); }, "the replay's Deal Complete",
                           [this] { mAwaitLine(mEvesLine(), [this] { mLeave(); }); }, kDealMs);
            });
        });
    }

    // Return to Main Menu in Deal Complete, and Yes to the question.
    void mLeave()
    {
        CDealCompleteDlg* complete = OpenWindow<CDealCompleteDlg>(mFrame());
        if (complete == nullptr) {
            mGiveUp("Deal Complete went before the table was left");
            return;
        }
        mPressWhenShown({}, wxID_YES, "Return to Main Menu asked no question with a Yes", [this] {
            mWhenAtOpeningScreen("Yes did not bring the opening screen back", [this] {
                mShootScreen("online_closing_host.png");
                mHostAgain();
            });
        });
        complete->mUserClick(IDCANCEL);
    }

    // A table hosted again on another port, which the guest joins; the
    // test ends with the guest's DRAV.
    void mHostAgain()
    {
        mHostTable("Hal", "Closing club", [this] {
            mClickLobby(SOUTH);
            {
                std::ofstream out(mFile(std::string(kPortFile) + ".part"));
                out << m_port << "\n";
            }
            std::filesystem::rename(mFile(std::string(kPortFile) + ".part"), mFile(kPortFile));
            WhenReady(
                [this] {
                    for (const auto& [id, name] : mSession()->m_playerNames)
                        if (id != mSession()->m_myPlayerId && name == "Eve")
                            return true;
                    return false;
                },
                [this](bool joined) {
                    if (!joined)
                        smoke::Fail(m_smoke, "Eve did not join the table hosted again");
                    // The lobby is painted with her there while she quits.
                    mEndAfterGuest(smoke::kPatienceMs);
                },
                -smoke::kPatienceMs);
        });
    }
};

class CGuest : public CClosingSide {
public:
    using CClosingSide::CClosingSide;

    void mStart()
    {
        m_fresh = mCommandStates();
        mTakeHalf(true, [this] {
            mJoinTable("Eve", [this] {
                mSitReady(NORTH, [this] {
                    mPlayUntil([this] { return mReplaysDealComplete(); }, "the replay's Deal Complete",
                               [this] { mWaitForTheHost(); }, kDealMs);
                });
            });
        });
    }

private:
    // Deal Complete left up; the host closes the table meanwhile.
    void mWaitForTheHost()
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        bar->mUserType(CChatBar::IDC_TEXT, kCompleteUp);
        bar->mUserClick(CChatBar::IDC_SEND);
        // The host's leaving takes its time: the patience is doubled.
        WhenReady([] { return smoke::BoxSaying(kHostClosed) != nullptr; },
                  [this](bool told) {
                      if (!told) {
                          mGiveUp("Eve was not told the host closed the table");
                          return;
                      }
                      mPressWhenShown(kHostClosed, wxID_OK, "the message of the closed table showed with no OK", [this] {
                          mWhenAtOpeningScreen("Eve did not come back to the opening screen",
                                               [this] { mAtTheOpeningScreen(); });
                      });
                  },
                  -smoke::kPatienceMs);
    }

    void mAtTheOpeningScreen()
    {
        for (const auto& [id, enabled] : mCommandStates())
            if (m_fresh.count(id) != 0 && m_fresh[id] != enabled)
                smoke::Fail(m_smoke, "command " + std::to_string(id) + (enabled ? " is enabled" : " is disabled") +
                                         ", unlike in a fresh DRAV");
        mShootScreen("online_closing_guest.png");
        WhenReady([this] { return std::filesystem::exists(mFile(kPortFile)); },
                  [this](bool hosted) {
                      if (!hosted) {
                          mGiveUp("Hal did not host again");
                          return;
                      }
                      smoke::g_twoDravs.m_guestPort = std::stoi(mRead(mFile(kPortFile)));
                      mJoinTable("Eve", [this] { mQuit(); });
                  },
                  -smoke::kPatienceMs);
    }

    std::map<int, bool> m_fresh;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online closing");
}
