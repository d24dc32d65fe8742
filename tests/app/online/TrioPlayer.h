#pragma once

// The second game of the loopback test: three DRAVs at one table, the host
// "Hal" South, "Gus" West and "Eve" North; each writes what it saw to
// <work folder>/result (and the deal as its table holds it to
// <work folder>/deal), in the work folders hal, gus and eve side by side.
//
// The first deal is the first the engine bids to a contract West declares,
// from a number the host looks for. At West's turn in a trick where North
// plays after West, Gus claims every trick left: the computer denies it,
// and the host is told in a message box while it handles the news. While
// that box is up, and only once it is, Gus plays his card and writes a chat
// line; Eve, as soon as both have reached her table, plays North's card and
// answers in the chat; once each guest has the other's card and line, the
// host's box closes. The deal is played out.
//
// Gus keeps the last trick on his table until the host's score sheet of the
// deal is up, then asks to skip to the next deal; the host and Eve (in her
// Deal Complete window) approve. The next deal closes the host's score
// sheet and Eve's Deal Complete, and the host's table starts it with no
// seat ready and the table playing.
//
// In that deal the host asks to skip at once; Eve approves, and Gus's
// program ends, unasked, while his question is up. The seat left to
// approve is the host's computer's: the skip goes through at the host and
// at Eve's table, and the host cancels its next Deal Number window, which
// ends the game.

#include "app/DealNumberDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/ClaimDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/ScoreSheets.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/app/online/TablePlayer.h"

#include <cstdlib>

namespace test {

class CTrioPlayer final : public CTablePlayer {
public:
    // Where the host looks for the first deal.
    static constexpr int kFirstCandidate = 3000000;
    // The second deal, which the host asks to skip.
    static constexpr int kSecondDeal = 7654321;
    // How long the host's message box stays up at most for the guests'
    // exchange, and the score sheet and Deal Complete for the skip.
    static constexpr std::int64_t kExchangeMs = 30000;
    static constexpr std::int64_t kSkipMs = 60000;

    CTrioPlayer(CHeadlessBackend& ui, CTolvane15App& app, std::filesystem::path work, int port, std::string name,
                TPlayer seat)
        : CTablePlayer(ui, app, std::move(work), port, std::move(name), seat)
    {
    }

private:
    static constexpr const char* kGusLine = "My card is on the table.";
    static constexpr const char* kEveLine = "Mine follows it.";

    bool mIsGus() const { return m_mySeat == WEST; }
    bool mIsEve() const { return m_mySeat == NORTH; }
    int mDealOnTable()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        return table != nullptr ? table->m_oldDealNumber : 0;
    }

    // The first deal as this table holds it at its end.
    void mKeepDeal()
    {
        if (const CTableSupervisor* table = mDoc().m_pTableSupervisor.get()) {
            std::ofstream out(m_work / "deal");
            mWriteDeal(out, *table);
        }
    }

    void mScriptWindows() override
    {
        for (int window = 0; window < 2; ++window)
            m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& d) { d.mEndDialog(IDOK); });
        // The first deal's end: the host scores it; Eve looks at Deal
        // Complete until the skip closes it.
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [this](CDialogBase& d) {
            mKeepDeal();
            if (m_host) {
                d.mEndDialog(IDOK);
                return;
            }
            const bool closed = mPumpWhileUp([&] { return d.mIsEnded(); }, kSkipMs);
            mNote("result", closed ? "deal complete closed by the next deal" : "deal complete not closed");
            if (!closed)
                d.mEndDialog(IDOK);
        });
        m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [this](CDialogBase& d) {
            const int deal = mDealOnTable();
            std::ofstream(m_work / "sheet up") << "now\n";
            mPumpWhileUp([&] { return d.mIsEnded() || mDealOnTable() != deal; }, kSkipMs);
            if (d.mIsEnded()) {
                mNote("result", "score sheet closed by the next deal");
                return;
            }
            mNote("result", mDealOnTable() != deal ? "score sheet still up in the next deal"
                                                   : "no skip while the score sheet was up");
            d.mEndDialog(IDOK);
        });
    }

    bool mEveryoneReady(const COnlineSession& s) const override
    {
        return s.m_seatPlayerIds[WEST] != 0 && s.m_seatReady[WEST] && s.m_seatPlayerIds[NORTH] != 0 &&
               s.m_seatReady[NORTH];
    }
    void mScriptDealNumbers() override
    {
        const int first = FindDealDeclaredBy(*mDoc().m_pGameSettings, WEST, kFirstCandidate);
        mNote("result", "first deal " + std::to_string(first));
        for (const int number : {first, static_cast<int>(kSecondDeal)})
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [number](CDialogBase& d) {
                d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(number));
                d.mUserClick(IDOK);
            });
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [this](CDialogBase& d) {
            const bool left = mSession().m_seatPlayerIds[WEST] == 0;
            const bool approved =
                mBoxesSaying("All players have approved Hal's request to skip to the next deal.\nSkipping to the "
                             "next hand.") == 1;
            mNote("result", std::string("next deal ") + (left ? "once Gus had left" : "with Gus at the table") +
                                (approved ? ", the skip approved" : ", no skip approved"));
            m_result = true;
            d.mEndDialog(IDCANCEL);
        });
    }

    void mPlay() override
    {
        if (m_host)
            mHostWaits();
        if (mIsEve())
            mEveHearsOfTheSkip();
        CTolvane15Doc& doc = mDoc();
        if (!doc.m_pTableSupervisor || mView().mIsBusy() || mSession().m_phase != ONLINE_PLAYING)
            return;
        CTableSupervisor& table = *doc.m_pTableSupervisor;
        if (table.m_oldDealNumber == kSecondDeal) {
            mSecondDeal();
            return;
        }
        if (!m_host)
            mExchange(table);
        // Gus keeps the last trick on the table until the host's score
        // sheet is up, then asks to skip.
        if (mIsGus() && mView().m_trickPause && doc.m_phase == END_OF_CARDPLAY) {
            if (!m_skipAsked && std::filesystem::exists(mWorkOf("hal") / "sheet up")) {
                m_skipAsked = true;
                mKeepDeal();
                m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
                if (!mFrame().mUserCommand(NCmd::NextDeal))
                    std::fprintf(stderr, "%s: Next Deal is not enabled in the last trick\n", mWho());
            }
            return;
        }
        if (m_host && !m_boxWatched) {
            // The host's next message box is the news of Gus's claim.
            m_boxWatched = true;
            m_ui.mWhileMessageBoxOpen([this] { mWhileTheBoxIsUp(); });
        }
        mTakeTurn(table);
    }

    // The host's message box is up: once both guests have had the other's
    // card and chat line, it closes.
    void mWhileTheBoxIsUp()
    {
        m_boxAt = static_cast<std::ptrdiff_t>(m_ui.mMessageBoxes().size());
        std::ofstream(m_work / "box up") << "now\n";
        const bool exchanged = mPumpWhileUp(
            [&] {
                return std::filesystem::exists(mWorkOf("gus") / "exchanged") &&
                       std::filesystem::exists(mWorkOf("eve") / "exchanged");
            },
            kExchangeMs);
        mNote("result", exchanged ? "the guests exchanged a card and a chat line under the host's box"
                                  : "the guests' card and chat line did not cross under the host's box");
    }

    // The host: the box the guests exchanged under; the deal the skip
    // under the score sheet brought; Eve's answer to its own skip.
    void mHostWaits()
    {
        const auto& boxes = m_ui.mMessageBoxes();
        if (m_boxAt >= 0 && static_cast<std::size_t>(m_boxAt) < boxes.size() && !m_boxNoted) {
            m_boxNoted = true;
            mNote("result", "box " + boxes[static_cast<std::size_t>(m_boxAt)].m_request.m_text);
        }
        const COnlineSession& s = mSession();
        if (mDealOnTable() == kSecondDeal && mDoc().m_phase >= START_OF_AUCTION && !m_secondLooked) {
            m_secondLooked = true;
            std::string ready;
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                ready += s.m_seatReady[seat] ? " " + std::to_string(seat) : "";
            mNote("result", std::string("next deal: ") + (s.m_phase == ONLINE_PLAYING ? "playing" : "not playing") +
                                ", ready:" + (ready.empty() ? " none" : ready));
        }
        if (s.m_phase == ONLINE_WAITING && s.m_waitingFor == WAIT_APPROVAL && s.m_approvals[NORTH] &&
            !std::filesystem::exists(m_work / "eve approved"))
            std::ofstream(m_work / "eve approved") << "now\n";
    }

    // Gus's claim of every trick left, at West's turn with North to play
    // after West: the computer denies it. Gus then waits for the host's box
    // before he plays.
    bool mBeforeCard(CTableSupervisor& table) override
    {
        if (!mIsGus() || table.m_seatToAct != WEST)
            return false;
        if (m_claimAt < 0 && table.m_cardsInTrick < 3) {
            m_claimAt = COnlineSession::mTablePosition(table);
            std::ofstream(m_work / "claimed") << m_claimAt << "\n";
            m_ui.mScriptDialog(CClaimDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
            if (!mFrame().mUserCommand(NCmd::Claim))
                std::fprintf(stderr, "%s: Claim is not enabled\n", mWho());
            mNote("result", mBoxesSaying("A computer player has denied your claim request.") == 1
                                ? "claim denied by the computer"
                                : "claim not denied");
            return true;
        }
        return COnlineSession::mTablePosition(table) == m_claimAt &&
               !std::filesystem::exists(mWorkOf("hal") / "box up");
    }

    // Gus and Eve: once West's card after the claim is on the table, each
    // writes its line; once the other's card and line have come, it says so.
    void mExchange(const CTableSupervisor& table)
    {
        if (m_exchanged)
            return;
        if (m_claimAt < 0) {
            std::ifstream claimed(mWorkOf("gus") / "claimed");
            if (!(claimed >> m_claimAt))
                m_claimAt = -1;
        }
        const int position = COnlineSession::mTablePosition(table);
        if (m_claimAt < 0 || position <= m_claimAt)
            return;
        if (!m_chatSent) {
            m_chatSent = true;
            mSendChat(mIsGus() ? kGusLine : kEveLine);
        }
        // Gus has North's card after his; Eve has West's.
        const int cardsBeyond = mIsGus() ? 2 : 1;
        const std::string line = mIsGus() ? std::string("Eve: ") + kEveLine : std::string("Gus: ") + kGusLine;
        if (position >= m_claimAt + cardsBeyond && mChatShows(line)) {
            m_exchanged = true;
            mNote("result", "exchanged");
            std::ofstream(m_work / "exchanged") << "now\n";
        }
    }

    // The deal after the skip: Gus waits for the host's question, which he
    // leaves unanswered; the host asks to skip once Gus is there.
    void mSecondDeal()
    {
        if (mIsGus() && !m_secondLooked) {
            m_secondLooked = true;
            m_ui.mWhileMessageBoxOpen([this] { mLeaveUnasked(); });
            std::ofstream(m_work / "second deal") << "now\n";
        }
        if (m_host && !m_skipAsked && mDoc().m_phase >= START_OF_AUCTION &&
            std::filesystem::exists(mWorkOf("gus") / "second deal")) {
            m_skipAsked = true;
            m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
            if (!mFrame().mUserCommand(NCmd::NextDeal))
                std::fprintf(stderr, "%s: Next Deal is not enabled\n", mWho());
        }
    }

    // Gus's program ends while the host's question is up, once Eve has
    // answered it: nobody at the table hears a word from him.
    void mLeaveUnasked()
    {
        const bool eveFirst = mWaitForFile(mWorkOf("hal") / "eve approved", kSkipMs);
        mNote("result", std::string("left while asked") + (eveFirst ? ", Eve had approved" : ", Eve had not approved"));
        std::_Exit(0);
    }

    // Eve: the host's skip goes through once Gus has left.
    void mEveHearsOfTheSkip()
    {
        if (m_result || mBoxesSaying("All players have approved Hal's request to skip to the next deal.\nSkipping to "
                                     "the next hand.") == 0)
            return;
        m_result = true;
        mNote("result", mChatShows("Gus has left the table.") ? "skip approved once Gus had left"
                                                              : "skip approved with Gus at the table");
    }

    int m_claimAt = -1; // the table position where Gus claimed
    bool m_chatSent = false;
    bool m_exchanged = false;
    bool m_skipAsked = false;
    bool m_boxWatched = false;
    std::ptrdiff_t m_boxAt = -1; // the host's boxes before the one the guests exchanged under
    bool m_boxNoted = false;
    bool m_secondLooked = false;
};

} // namespace test
