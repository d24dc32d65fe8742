// Three DRAVs at one online table on the desktop back-end, through a deal,
// its duplicate replay and the next deal:
//
//   wx_online_replay_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Replay club" on the left third
// of the screen and sits South; it starts itself again as Eve (North, the
// middle third) and Gus (West, the right third), who join, sit and are
// ready. Each plays his own hands as the engine's hint says and answers
// the windows of the deal with OK. Hal deals a deal East declares, the
// three score it, and Hal answers Yes to "Quick replay?": his computer
// replays the deal at every table. Gus leaves the replay's window at the
// end of the auction as it is: the replay closes it itself when its play
// ends, before Deal Complete opens (no table ever shows Deal Complete over
// it). Once the replay is scored, Hal deals the next deal, and every table
// plays it to its first trick: each writes its auction and the first
// trick's cards (replay_eve.txt, replay_gus.txt in the pictures folder),
// which must be Hal's own; the whole screen then
// (online_replay_next.png). Hal says so in the chat and the guests leave.
// Exits with 1 when a step did not come, the tables differ or a guest
// failed.

#include "app/CommandIds.h"
#include "deals/OnlineSession.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/wx/online/DealPlay.h"

#include <wx/frame.h>

#include <string>

#include "tests/wx/ScreenImage.h"

namespace {

// Where the host looks for the first deal, East's, and for the next one.
constexpr int kFirstCandidate = 3300000;
constexpr int kNextCandidate = 3400000;
// A deal played through, and its replay, take their time.
constexpr int kDealMs = 240000;
constexpr const char* kCompared = "the tables agree";

using smoke::WhenReady;

// The next deal's number, told by the host in the chat.
std::string NextDealLine(int deal)
{
    return "next deal " + std::to_string(deal);
}

class CReplaySide : public smoke::CPlayingSide {
public:
    using CPlayingSide::CPlayingSide;

protected:
    // The main window on its third of the screen; then the next step.
    void mTakeThird(int third, std::function<void()> then)
    {
        const wxSize screen = wxGetDisplaySize();
        const int width = screen.x / 3;
        mPlaceWindow(TRect::mFromSize(third * width, 0, width, screen.y - 40), std::move(then));
    }

    // The deal given, its replay and the next deal to its first trick.
    void mPlayThrough(int next, std::function<void()> then)
    {
        mPlayUntil([this, next] { return mFirstTrickOf(next); }, "the first trick of the next deal",
                   std::move(then), kDealMs);
    }

    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }
};

class CHost : public CReplaySide {
public:
    using CReplaySide::CReplaySide;

    void mStart()
    {
        mTakeThird(0, [this] { mHostTable("Hal", "Replay club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        const CGameSettings& game = *mDoc().m_pGameSettings;
        m_first = test::FindDealDeclaredBy(game, EAST, kFirstCandidate);
        m_next = test::FindDealDeclaredBy(game, NORTH, kNextCandidate);
        if (m_first == 0 || m_next == 0) {
            mGiveUp("no deals to play");
            return;
        }
        std::fprintf(stderr, "%s: deals %d and %d\n", m_smoke, m_first, m_next);
        for (const char* role : {"eve", "gus"})
            std::filesystem::remove(mFile(std::string("replay_") + role + ".txt"));
        if (!mSpawnGuest("wx_online_replay_smoke", "eve") || !mSpawnGuest("wx_online_replay_smoke", "gus")) {
            mGiveUp("the guests did not start");
            return;
        }
        WhenReady(
            [this] {
                const COnlineSession& s = *mSession();
                return s.m_seatPlayerIds[NORTH] != 0 && s.m_seatReady[NORTH] && s.m_seatPlayerIds[WEST] != 0 &&
                       s.m_seatReady[WEST];
            },
            [this](bool ready) {
                if (!ready) {
                    mGiveUp("the guests did not sit North and West and get ready");
                    return;
                }
                mStartAtDeal(m_first, [this] {
                    m_answers.m_nextDeal = m_next;
                    // The guests learn the next deal's number from the chat.
                    mFrame().m_pChatBar->mUserType(CChatBar::IDC_TEXT, NextDealLine(m_next));
                    mFrame().m_pChatBar->mUserClick(CChatBar::IDC_SEND);
                    mPlayThrough(m_next, [this] { mCompare(); });
                });
            },
            -smoke::kPatienceMs);
    }

    // Each guest's first trick of the next deal is the host's.
    void mCompare()
    {
        const std::string mine = mFirstTrickRecord();
        WhenReady(
            [this] {
                for (const char* role : {"eve", "gus"})
                    if (!std::filesystem::exists(mFile(std::string("replay_") + role + ".txt")))
                        return false;
                return true;
            },
            [this, mine](bool written) {
                if (!written) {
                    mGiveUp("a guest did not reach the first trick of the next deal");
                    return;
                }
                for (const char* role : {"eve", "gus"}) {
                    const std::string theirs = mRead(mFile(std::string("replay_") + role + ".txt"));
                    if (theirs != mine)
                        smoke::Fail(m_smoke, std::string(role) + "'s table holds\n" + theirs + "and Hal's\n" + mine);
                }
                mShootScreen("online_replay_next.png");
                mFrame().m_pChatBar->mUserType(CChatBar::IDC_TEXT, kCompared);
                mFrame().m_pChatBar->mUserClick(CChatBar::IDC_SEND);
                mEndAfterGuest(smoke::kPatienceMs);
            },
            -kDealMs);
    }

    int m_first = 0;
    int m_next = 0;
};

class CGuest : public CReplaySide {
public:
    using CReplaySide::CReplaySide;

    void mStart()
    {
        const bool gus = smoke::g_twoDravs.m_role == "gus";
        // Gus leaves the replay's window at the end of the auction alone.
        m_answers.m_leaveReplaysEndOfAuction = gus;
        mTakeThird(gus ? 2 : 1, [this, gus] {
            mJoinTable(gus ? "Gus" : "Eve", [this, gus] { mSitReady(gus ? WEST : NORTH, [this] { mPlay(); }); });
        });
    }

private:
    void mPlay()
    {
        WhenReady([this] { return mNextDeal() != 0; },
                  [this](bool told) {
                      if (!told) {
                          mGiveUp("the host did not tell the next deal");
                          return;
                      }
                      mPlayThrough(mNextDeal(), [this] { mWrite(); });
                  },
                  -smoke::kPatienceMs);
    }

    // The next deal's number from the host's line in the chat; 0 before.
    int mNextDeal()
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        for (int i = 0; bar != nullptr && i < bar->mItemCount(CChatBar::IDC_LINES); ++i) {
            const std::string line = bar->mItemText(CChatBar::IDC_LINES, i);
            const std::size_t at = line.find("next deal ");
            if (at != std::string::npos)
                return std::atoi(line.c_str() + at + 10);
        }
        return 0;
    }

    void mWrite()
    {
        const std::string role = smoke::g_twoDravs.m_role;
        {
            std::ofstream out(mFile("replay_" + role + ".txt.part"));
            out << mFirstTrickRecord();
        }
        std::filesystem::rename(mFile("replay_" + role + ".txt.part"), mFile("replay_" + role + ".txt"));
        WhenReady([this] { return mHasLineWith(kCompared); },
                  [this](bool compared) {
                      if (!compared)
                          smoke::Fail(m_smoke, "Hal never compared the tables");
                      mEndGameAndStop();
                  },
                  -kDealMs);
    }

    // A line of the chat bar holds the text (a writer's line, its name
    // apart, in its own direction).
    bool mHasLineWith(const std::string& text)
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        for (int i = 0; bar != nullptr && i < bar->mItemCount(CChatBar::IDC_LINES); ++i)
            if (bar->mItemText(CChatBar::IDC_LINES, i).find(text) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online replay");
}
