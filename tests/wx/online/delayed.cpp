// A guest behind a slow link through the last trick's take-back and into
// the next deal, on the desktop back-end:
//
//   wx_online_delayed_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Slow club" on the left half of
// the screen and sits South; it starts a relay (CDelayRelay) that passes
// every message each way 200 to 600 ms late, in order, and starts itself
// again as Ann, who joins through the relay from the right half and sits
// North. Each plays as the engine's hint says and answers the windows of
// the deal (DealPlay.h). Hal deals a deal North declares: Ann plays her
// cards and dummy's, Hal's computer East's and West's. As soon as the last
// trick has begun at her table Ann presses Take Back (F9): her request
// crosses the last cards on the slow link, and the host either takes it
// (the deal goes back into play at both tables, no Deal Complete over it;
// Hal, her partner, is asked nothing) or tells her it came after the deal
// had ended. Once the play is over at her table she presses Take Back
// again: it is refused before it is sent. A click on the table while her
// request waits is told why in a box, which she reads and closes. Hal
// answers "Quick replay?" with Yes and takes the next deal's number; both
// tables score the deal with the same tricks, the replay is played, and
// the next deal starts at both in step: the
// same deal and deal number, its first call made at both, each table
// playing with no window of the deal before left (no Deal Complete, no
// box, no waiting window). Ann writes what her table holds
// (delayed_ann.txt in the pictures folder), Hal compares it with his own,
// says so in the chat, and Ann leaves. Exits with 1 when a step did not
// come, the tables differ or the guest failed.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/WaitingForPlayersDlg.h"
#include "deals/OnlineSession.h"
#include "display/DealCompleteDlg.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/wx/online/DealPlay.h"
#include "tests/wx/online/DelayRelay.h"

#include <wx/frame.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

// Where the host looks for a deal North declares.
constexpr int kFirstCandidate = 3500000;
// A deal played through a slow link takes its time.
constexpr int kDealMs = 300000;
// The guest gives up first, so that its own account of where its table
// stands is told.
constexpr int kGuestDealMs = kDealMs - 60000;
constexpr int kLeastDelayMs = 200;
constexpr int kMostDelayMs = 600;
constexpr const char* kAnnFile = "delayed_ann.txt";
constexpr const char* kCompared = "the tables agree";

constexpr const char* kUndoAsked = "has requested an undo.";
constexpr const char* kApproved = "All players have approved";
constexpr const char* kPartnerTookBack = "Partner has taken back his last play.";
constexpr const char* kNotCarriedOut = "request was not carried out";
constexpr const char* kRequestWaits = "Your request is waiting for the other players' answers.";

using smoke::BoxSaying;
using smoke::OpenWindow;
using smoke::PressBoxButton;
using smoke::WhenReady;

class CDelayedSide : public smoke::CPlayingSide {
public:
    using CPlayingSide::CPlayingSide;

protected:
    // A box of the take-back's, up long enough to be read (less than the
    // time after which the play's own steps would call it unexpected),
    // answered with the button.
    bool mAnswer(const char* words, int button)
    {
        wxGenericMessageDialog* box = BoxSaying(words);
        if (box == nullptr)
            return false;
        if (box != m_answering) {
            m_answering = box;
            m_answeringFor = 0;
        }
        m_answeringFor += smoke::kPollMs;
        if (m_answeringFor < kReadMs / 2)
            return true;
        std::fprintf(stderr, "%s: answers \"%s\"\n", m_smoke, box->GetMessage().ToStdString().c_str());
        m_answering = nullptr;
        PressBoxButton(*box, button);
        return true;
    }
    // The boxes of a take-back that each table may be told, answered with
    // OK.
    void mReadTakeBackNews()
    {
        for (const char* words : {kApproved, kPartnerTookBack, kNotCarriedOut})
            if (mAnswer(words, wxID_OK))
                return;
    }

    // Deal Complete of the first deal is up: the tricks North-South won,
    // as this table scores them (the last such window counts, should a
    // take-back have closed one).
    void mNoteResult()
    {
        const CTableSupervisor* table = mTable();
        if (table == nullptr || mSession() == nullptr || mSession()->m_deal != m_firstDeal || mReplay() ||
            OpenWindow<CDealCompleteDlg>(mFrame()) == nullptr)
            return;
        std::ostringstream out;
        out << "deal " << table->m_oldDealNumber << " contract " << table->mGetContractBid() << " by "
            << table->m_declarer << " doubled " << table->mGetDoubling() << ": North-South won "
            << table->mTricksWon(0) << " tricks";
        if (out.str() != m_result) {
            m_result = out.str();
            std::fprintf(stderr, "%s: Deal Complete: %s\n", m_smoke, m_result.c_str());
        }
    }

    // The first deal's count, once it has come to this table (0 before).
    void mNoteFirstDeal()
    {
        if (m_firstDeal == 0 && mSession() != nullptr && mSession()->m_deal > 0 && mTable() != nullptr)
            m_firstDeal = mSession()->m_deal;
    }

    // The next deal plays at this table: a deal after the first, not a
    // replay, its first call made, and nothing of the deal before left (no
    // Deal Complete, no box, no waiting window).
    bool mNextDealPlays()
    {
        const CTableSupervisor* table = mTable();
        const COnlineSession* session = mSession();
        CWaitingForPlayersDlg* waiting = mFrame().m_pWaitingDlg.get();
        return table != nullptr && session != nullptr && session->m_connected && m_firstDeal != 0 &&
               session->m_deal > m_firstDeal &&
               !mReplay() && session->m_phase == ONLINE_PLAYING && table->m_callCount >= 1 &&
               OpenWindow<CDealCompleteDlg>(mFrame()) == nullptr && smoke::OpenMessageBox() == nullptr &&
               CEndRequest::mOpenModalWindows() == 0 && (waiting == nullptr || !waiting->mIsVisible());
    }

    // What this table holds: the first deal's result and the next deal.
    std::string mRecord()
    {
        const CTableSupervisor& table = *mTable();
        std::ostringstream out;
        out << m_result << "\nnext: deal " << mSession()->m_deal << " number " << table.m_oldDealNumber
            << " dealer " << table.m_dealer << " first call " << table.mGetCallArray(0) << "\n";
        return out.str();
    }

    int m_firstDeal = 0;
    std::string m_result;

private:
    const void* m_answering = nullptr;
    int m_answeringFor = 0;
};

class CHost : public CDelayedSide {
public:
    using CDelayedSide::CDelayedSide;

    void mStart()
    {
        mTakeHalf(false, [this] { mHostTable("Hal", "Slow club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        const int deal = test::FindDealDeclaredBy(*mDoc().m_pGameSettings, NORTH, kFirstCandidate);
        if (deal == 0) {
            mGiveUp("no deal North declares");
            return;
        }
        const std::uint32_t seed = std::random_device()();
        std::fprintf(stderr, "%s: deal %d, the link's delays drawn from seed %u\n", m_smoke, deal, seed);
        m_relay = std::make_unique<smoke::CDelayRelay>(m_port, kLeastDelayMs, kMostDelayMs, seed);
        if (m_relay->mPort() == 0) {
            mGiveUp("the relay has no port");
            return;
        }
        std::filesystem::remove(mFile(kAnnFile));
        // The guest joins the relay's port.
        const int hostPort = m_port;
        m_port = m_relay->mPort();
        const bool spawned = mSpawnGuest("wx_online_delayed_smoke");
        m_port = hostPort;
        if (!spawned) {
            mGiveUp("the guest did not start");
            return;
        }
        mWhenGuestNorthReady([this, deal] {
            mStartAtDeal(deal, [this] {
                mPlayUntil(
                    [this] {
                        mNoteFirstDeal();
                        mAnswerAnn();
                        mNoteResult();
                        return mNextDealPlays();
                    },
                    "the next deal under way at Hal's table", [this] { mCompare(); }, kDealMs);
            });
        });
    }

    // Ann's take-back asked (Yes; only one may come: the second is refused
    // at her table), and the news of the take-back.
    void mAnswerAnn()
    {
        if (wxGenericMessageDialog* asked = BoxSaying(kUndoAsked)) {
            if (asked != m_lastUndo) {
                m_lastUndo = asked;
                if (++m_undosAsked > 1)
                    smoke::Fail(m_smoke, "Hal was asked a take-back a second time: the one after the last card "
                                         "was sent");
            }
            mAnswer(kUndoAsked, wxID_YES);
            return;
        }
        mReadTakeBackNews();
    }

    // Ann's table holds what Hal's does.
    void mCompare()
    {
        const std::string mine = mRecord();
        std::fprintf(stderr, "%s: Hal's table holds\n%s", m_smoke, mine.c_str());
        WhenReady([this] { return std::filesystem::exists(mFile(kAnnFile)); },
                  [this, mine](bool written) {
                      if (!written) {
                          mGiveUp("Ann's table did not reach the next deal");
                          return;
                      }
                      const std::string theirs = mRead(mFile(kAnnFile));
                      if (theirs != mine)
                          smoke::Fail(m_smoke, "Ann's table holds\n" + theirs + "and Hal's\n" + mine);
                      std::fprintf(stderr, "%s: the relay forwarded %d chunks\n", m_smoke, m_relay->mForwarded());
                      mFrame().m_pChatBar->mUserType(CChatBar::IDC_TEXT, kCompared);
                      mFrame().m_pChatBar->mUserClick(CChatBar::IDC_SEND);
                      mEndAfterGuest(smoke::kPatienceMs);
                  },
                  -kDealMs);
    }

    std::unique_ptr<smoke::CDelayRelay> m_relay;
    const void* m_lastUndo = nullptr;
    int m_undosAsked = 0;
};

class CGuest : public CDelayedSide {
public:
    using CDelayedSide::CDelayedSide;

    void mStart()
    {
        mReadWhyHeld();
        mTakeHalf(true, [this] {
            mJoinTable("Ann", [this] {
                mSitReady(NORTH, [this] {
                    WhenReady([this] { return mSession()->m_phase == ONLINE_PLAYING && mTable() != nullptr &&
                                              mSession()->m_deal > 0; },
                              [this](bool dealt) {
                                  if (!dealt) {
                                      mGiveUp("the first deal did not come to Ann's table");
                                      return;
                                  }
                                  mPlayUntil(
                                      [this] {
                                          mNoteFirstDeal();
                                          mTakeBackAtTheEnd();
                                          mNoteResult();
                                          return mNextDealPlays();
                                      },
                                      "the next deal under way at Ann's table", [this] { mWrite(); },
                                      kGuestDealMs);
                              },
                              -2 * smoke::kPatienceMs);
                });
            });
        });
    }

private:
    // A click on the table while Ann's own request waits (the play's steps
    // clear a finished trick with one) is told why nothing is played, in a
    // box the click's own step waits under; the take-back's news can come
    // over that box. Ann reads each and clicks OK, on steps of their own
    // (the play's are held under the box), as long as the program runs;
    // within the time after which the play's steps would call a box
    // unexpected.
    void mReadWhyHeld()
    {
        wxGenericMessageDialog* box = nullptr;
        for (const char* words : {kApproved, kPartnerTookBack, kNotCarriedOut, kRequestWaits})
            if ((box = BoxSaying(words)) != nullptr)
                break;
        // A box pressed is not pressed again while it closes.
        if (box != nullptr && box == m_pressed)
            box = nullptr;
        if (box != m_held) {
            m_held = box;
            m_heldFor = 0;
        } else if (box != nullptr && (m_heldFor += smoke::kPollMs) >= kReadMs / 2) {
            std::fprintf(stderr, "%s: answers \"%s\"\n", m_smoke, box->GetMessage().ToStdString().c_str());
            PressBoxButton(*box, wxID_OK);
            m_pressed = box;
            m_held = nullptr;
        }
        CWx::mRunLater(smoke::kPollMs, [this] { mReadWhyHeld(); });
    }

    // Take Back as the last trick begins at Ann's table, and again once the
    // play is over there.
    void mTakeBackAtTheEnd()
    {
        const CTableSupervisor* table = mTable();
        COnlineSession* session = mSession();
        if (table == nullptr || session == nullptr || m_firstDeal == 0 || session->m_deal != m_firstDeal ||
            mReplay())
            return;
        const bool playOver = table->m_state >= END_OF_CARDPLAY;
        if (!m_askedInLastTrick && !playOver && table->m_state == DURING_CARDPLAY && table->m_trickNumber == 12 &&
            table->m_cardsInTrick < 4 && !m_app.mView()->mIsBusy() && !m_app.mView()->m_trickPause &&
            CEndRequest::mOpenModalWindows() == 0 && smoke::OpenMessageBox() == nullptr) {
            m_askedInLastTrick = true;
            const int cards = table->m_cardsInTrick;
            const bool enabled = mFrame().mUserCommand(NCmd::TakeBack);
            std::fprintf(stderr, "%s: Take Back in the last trick after %d cards: %s\n", m_smoke, cards,
                         !enabled                      ? "not enabled"
                         : session->mOwnRequestOpen() ? "sent to the host"
                                                       : "not sent");
            return;
        }
        if (m_askedInLastTrick && !m_askedAfterPlay && playOver && !session->mOwnRequestOpen()) {
            m_askedAfterPlay = true;
            const bool enabled = mFrame().mUserCommand(NCmd::TakeBack);
            std::fprintf(stderr, "%s: Take Back after the last card: %s\n", m_smoke,
                         enabled ? "enabled" : "not enabled");
            if (session != mSession() || session->mOwnRequestOpen())
                smoke::Fail(m_smoke, "a take-back after the last card was sent to the host");
        }
    }

    void mWrite()
    {
        if (!m_askedInLastTrick || !m_askedAfterPlay)
            smoke::Fail(m_smoke, std::string("Ann did not press Take Back ") +
                                     (!m_askedInLastTrick ? "in the last trick" : "after the last card"));
        {
            std::ofstream out(mFile(std::string(kAnnFile) + ".part"));
            out << mRecord();
        }
        std::filesystem::rename(mFile(std::string(kAnnFile) + ".part"), mFile(kAnnFile));
        WhenReady([this] { return mHasLineWith(kCompared); },
                  [this](bool compared) {
                      if (!compared)
                          smoke::Fail(m_smoke, "Hal never compared the tables");
                      mEndGameAndStop();
                  },
                  -kDealMs);
    }

    bool mHasLineWith(const std::string& text)
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        for (int i = 0; bar != nullptr && i < bar->mItemCount(CChatBar::IDC_LINES); ++i)
            if (bar->mItemText(CChatBar::IDC_LINES, i).find(text) != std::string::npos)
                return true;
        return false;
    }

    const void* m_held = nullptr;
    const void* m_pressed = nullptr;
    int m_heldFor = 0;
    bool m_askedInLastTrick = false;
    bool m_askedAfterPlay = false;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online delayed");
}
