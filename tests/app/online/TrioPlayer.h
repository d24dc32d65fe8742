#pragma once

// The second game of the loopback test: three DRAVs at one table, the host
// "Hal" South, "Gus" West and "Eve" North; each writes what it saw to
// <work folder>/result (and each deal played through as its table holds it
// to <work folder>/deal, deal-north and deal-south), in the work folders
// hal, gus and eve side by side.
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
// That deal and the next, each with its replay, are the two partners'
// deals: the first North declares, Eve playing both her hands while Hal is
// dummy, the second South declares, Hal playing both his hands while Eve is
// dummy. A dummy never clicks the table: its table plays its declarer's
// cards through every pause after a trick by itself. In North's deal Eve
// leads after the first trick and takes the lead back at once (the table
// goes back to the end of the trick before); later, on lead, she claims
// the tricks her side can take and Gus, a defender, says No: the host, her
// dummy, is not asked, but is told of the No and waits no longer, and takes
// her second claim two tricks later, which Gus approves and which ends the
// deal. In South's deal Hal, on lead, claims the tricks his side can take:
// Gus, a defender, sees all four hands while he is asked and says No, and
// sees his own again once the claim is denied; Hal's second claim, later,
// Gus approves, which ends the deal. In the next deal each table shows only
// its user's own hand, and in the replays the choices of hands to show are
// greyed at the guests.
//
// In the last deal the host asks to skip at once; Eve approves, and Gus's
// program ends, unasked, while his question is up. The seat left to
// approve is the host's computer's: the skip goes through at the host and
// at Eve's table, and the host cancels its next Deal Number window, which
// ends the game.

#include "app/DealNumberDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/ClaimDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/DisplayUt.h"
#include "display/ScoreSheets.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/app/online/TablePlayer.h"

#include <cstdlib>

namespace test {

class CTrioPlayer final : public CTablePlayer {
public:
    // Where the host looks for the first deal, and for the partners' deals.
    static constexpr int kFirstCandidate = 3000000;
    static constexpr int kNorthCandidate = 3100000;
    static constexpr int kSouthCandidate = 3200000;
    // The last deal, which the host asks to skip.
    static constexpr int kLastDeal = 7654321;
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
    // The deal under way is a replay (the table's own flag says so only
    // until the first table is scored).
    bool mReplay() { return mSession().mIsDuplicateReplay(); }
    // The first deal of the game, West's, is on the table (not its replay).
    bool mFirstDeal()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        return table != nullptr && !mReplay() && m_firstDeal != 0 &&
               table->m_oldDealNumber == m_firstDeal;
    }
    // The partners' deal the seat declares is in its play (not its replay).
    bool mPartnersDeal(TPlayer declarer)
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        return table != nullptr && !mReplay() && table->m_oldDealNumber != kLastDeal &&
               !mFirstDeal() && mDoc().m_phase >= START_OF_CARDPLAY && table->m_declarer == declarer;
    }

    // The deal as this table holds it at its end: the first deal, and each
    // of the partners' deals in a file of its own.
    void mKeepDeal()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (table == nullptr || mReplay())
            return;
        const char* file = mFirstDeal() ? "deal" : table->m_declarer == NORTH ? "deal-north"
                                                  : table->m_declarer == SOUTH ? "deal-south"
                                                                               : nullptr;
        if (file != nullptr) {
            std::ofstream out(m_work / file);
            mWriteDeal(out, *table);
        }
    }

    void mScriptWindows() override
    {
        // The window at the end of each auction: six deals and replays.
        for (int window = 0; window < 8; ++window)
            m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& d) { d.mEndDialog(IDOK); });
        // The end of each deal: the host scores the first; Eve looks at its
        // Deal Complete until the skip closes it. The partners' deals and
        // their replays are scored at every table.
        for (int deal = 0; deal < 6; ++deal) {
            m_ui.mScriptDialog(CDealCompleteDlg::IDD, [this](CDialogBase& d) {
                const bool first = mFirstDeal();
                mKeepDeal();
                mNoteNorthsClaims();
                mNoteDummyTold();
                if (m_host || !first) {
                    d.mEndDialog(IDOK);
                    return;
                }
                const bool closed = mPumpWhileUp([&] { return d.mIsEnded(); }, kSkipMs);
                mNote("result", closed ? "deal complete closed by the next deal" : "deal complete not closed");
                if (!closed)
                    d.mEndDialog(IDOK);
            });
            m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [this](CDialogBase& d) {
                if (!mFirstDeal()) {
                    d.mEndDialog(IDOK);
                    return;
                }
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
    }

    bool mEveryoneReady(const COnlineSession& s) const override
    {
        return s.m_seatPlayerIds[WEST] != 0 && s.m_seatReady[WEST] && s.m_seatPlayerIds[NORTH] != 0 &&
               s.m_seatReady[NORTH];
    }
    void mScriptDealNumbers() override
    {
        const CGameSettings& game = *mDoc().m_pGameSettings;
        const int first = FindDealDeclaredBy(game, WEST, kFirstCandidate);
        const int north = FindDealDeclaredBy(game, NORTH, kNorthCandidate);
        const int south = FindDealDeclaredBy(game, SOUTH, kSouthCandidate);
        mNote("result", "first deal " + std::to_string(first));
        mNote("result", "partners' deals " + std::to_string(north) + " " + std::to_string(south));
        std::ofstream(m_work / "first deal") << first << "\n";
        for (const int number : {first, north, south, static_cast<int>(kLastDeal)})
            m_ui.mScriptDialog(CDealNumberDlg::IDD, [number](CDialogBase& d) {
                d.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(number));
                d.mUserClick(IDOK);
            });
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [this](CDialogBase& d) {
            const bool left = mSession().m_seatPlayerIds[WEST] == 0;
            // Told why it went through.
            const bool approved =
                mBoxesSaying("Gus has left the table: the computer now plays West and approves the request.\nAll "
                             "players have approved Hal's request to skip to the next deal.\nSkipping to the next "
                             "hand.") == 1;
            mNote("result", std::string("next deal ") + (left ? "once Gus had left" : "with Gus at the table") +
                                (approved ? ", the skip approved" : ", no skip approved"));
            m_result = true;
            d.mEndDialog(IDCANCEL);
        });
    }

    void mPlay() override
    {
        if (m_firstDeal == 0) {
            std::ifstream first(mWorkOf("hal") / "first deal");
            if (!(first >> m_firstDeal))
                m_firstDeal = 0;
        }
        if (m_host)
            mHostWaits();
        if (mIsEve())
            mEveHearsOfTheSkip();
        CTolvane15Doc& doc = mDoc();
        if (!doc.m_pTableSupervisor || mView().mIsBusy() || mSession().m_phase != ONLINE_PLAYING)
            return;
        CTableSupervisor& table = *doc.m_pTableSupervisor;
        mLookAtTheHands(table);
        if (table.m_oldDealNumber == kLastDeal) {
            mLastDeal();
            return;
        }
        if (!m_host)
            mExchange(table);
        mWatchTheClaims(table);
        mAnswerEvesClaims();
        // A dummy leaves the table alone until the last trick: its declarer
        // plays, and its table follows through every pause after a trick by
        // itself.
        if (mSession().mIsHumanDummy(m_mySeat) && !mReplay() && doc.m_phase < END_OF_CARDPLAY)
            return;
        if (mIsEve() && mPartnersDeal(NORTH) && (mTakeBackLead(table) || (m_leadTakenBack && mClaim(table))))
            return;
        if (m_host && mPartnersDeal(SOUTH) && mClaim(table))
            return;
        // Gus keeps the last trick of the first deal on the table until the
        // host's score sheet is up, then asks to skip.
        if (mIsGus() && mFirstDeal() && mView().m_trickPause && doc.m_phase == END_OF_CARDPLAY) {
            if (!m_skipAsked && std::filesystem::exists(mWorkOf("hal") / "sheet up")) {
                m_skipAsked = true;
                mKeepDeal();
                m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
                if (!mFrame().mUserCommand(NCmd::NextDeal))
                    std::fprintf(stderr, "%s: Next Deal is not enabled in the last trick\n", mWho());
            }
            return;
        }
        if (m_host && !m_boxWatched && mFirstDeal()) {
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
        if (m_firstDeal != 0 && mDealOnTable() != 0 && mDealOnTable() != m_firstDeal &&
            mDoc().m_phase >= START_OF_AUCTION && !m_secondLooked) {
            m_secondLooked = true;
            std::string ready;
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                ready += s.m_seatReady[seat] ? " " + std::to_string(seat) : "";
            mNote("result", std::string("next deal: ") + (s.m_phase == ONLINE_PLAYING ? "playing" : "not playing") +
                                ", ready:" + (ready.empty() ? " none" : ready));
        }
        // Eve's answer to the skip of the last deal; her approvals of the
        // claims and take-backs before it do not count.
        if (m_lastSkipAsked && s.m_phase == ONLINE_WAITING && s.m_waitingFor == WAIT_APPROVAL &&
            s.m_approvals[NORTH] && !std::filesystem::exists(m_work / "eve approved"))
            std::ofstream(m_work / "eve approved") << "now\n";
    }

    // Gus's claim of every trick left, at West's turn with North to play
    // after West: the computer denies it. Gus then waits for the host's box
    // before he plays.
    bool mBeforeCard(CTableSupervisor& table) override
    {
        if (!mIsGus() || table.m_seatToAct != WEST || !mFirstDeal())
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

    // The last deal: Gus waits for the host's question, which he leaves
    // unanswered; the host asks to skip once Gus is there.
    void mLastDeal()
    {
        if (mIsGus() && !m_lastLooked && m_handsNoted) {
            m_lastLooked = true;
            m_ui.mWhileMessageBoxOpen([this] { mLeaveUnasked(); });
            std::ofstream(m_work / "last deal") << "now\n";
        }
        if (m_host && !m_lastSkipAsked && mDoc().m_phase >= START_OF_AUCTION && m_handsNoted &&
            std::filesystem::exists(mWorkOf("gus") / "last deal") &&
            std::filesystem::exists(mWorkOf("eve") / "last deal")) {
            m_lastSkipAsked = true;
            m_ui.mAnswerMessageBox(IDYES); // "Are you sure you want to skip to the next deal?"
            if (!mFrame().mUserCommand(NCmd::NextDeal))
                std::fprintf(stderr, "%s: Next Deal is not enabled\n", mWho());
        }
    }

    // Every table, in the deal after the partners' deals (after the claim),
    // shows its user's own hand alone; a guest finds the choices of hands
    // to show greyed in a replay.
    void mLookAtTheHands(const CTableSupervisor& table)
    {
        CTolvane15Doc& doc = mDoc();
        if (!m_host && mReplay() && !m_replayLooked && doc.m_phase >= START_OF_AUCTION) {
            m_replayLooked = true;
            mNote("result", std::string("show all in a replay: ") +
                                (mFrame().mIsCommandEnabled(NCmd::ShowAll) ? "enabled" : "greyed"));
        }
        const bool auction = doc.m_phase == START_OF_AUCTION || doc.m_phase == DURING_AUCTION;
        if (m_handsNoted || table.m_oldDealNumber != kLastDeal || !auction)
            return;
        m_handsNoted = true;
        const CGuiSettings& gui = *doc.m_pGuiSettings;
        std::string shown;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (gui.m_handShown[seat])
                shown += shown.empty() ? CUt::mSeatName(seat) : " " + CUt::mSeatName(seat);
        mNote("result", "hands shown in the last deal: " + (shown.empty() ? std::string("none") : shown));
        if (mIsEve())
            std::ofstream(m_work / "last deal") << "now\n";
    }

    // Eve, in North's deal: her first lead after the first trick is taken
    // back at once, then made again; the table goes back to the end of the
    // trick before.
    bool mTakeBackLead(const CTableSupervisor& table)
    {
        const int position = COnlineSession::mTablePosition(table);
        if (m_leadPosition < 0 && mDoc().m_phase == DURING_CARDPLAY && table.m_trickNumber >= 1 &&
            table.m_cardsInTrick == 1 && table.m_trickLeaders[table.m_trickNumber] % 2 == NORTH_SOUTH &&
            !mView().m_trickPause) {
            m_leadPosition = position - 1;
            if (!mFrame().mUserCommand(NCmd::TakeBack))
                std::fprintf(stderr, "%s: Take Back is not enabled after the lead\n", mWho());
            return true;
        }
        if (m_leadPosition >= 0 && !m_leadTakenBack && position == m_leadPosition) {
            m_leadTakenBack = true;
            mNote("result", "lead taken back in North's deal");
        }
        return false;
    }

    // Gus, in North's deal: No to Eve's first claim, the next question he
    // is asked once her lead has been taken back (the Yes to her second is
    // the question's default).
    void mAnswerEvesClaims()
    {
        if (!mIsGus() || !mPartnersDeal(NORTH) || m_evesClaimAnswered ||
            mBoxesSaying("All players have approved Eve's request to take back his/her last play.\nTaking back the "
                         "play(s).") == 0)
            return;
        m_evesClaimAnswered = true;
        m_ui.mAnswerMessageBox(IDNO); // "Eve is claiming ..."
    }

    // Eve, at the end of North's deal: her first claim was denied, her
    // second put to the table and approved (the host, her dummy, waited no
    // longer once the first was denied), never answered busy.
    void mNoteNorthsClaims()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (!mIsEve() || table == nullptr || mReplay() || table->m_declarer != NORTH || mFirstDeal())
            return;
        int denied = 0;
        int approved = 0;
        for (const auto& box : m_ui.mMessageBoxes()) {
            const std::string& text = box.m_request.m_text;
            denied += text.rfind("Eve's claim of ", 0) == 0 && text.find("has been denied") != std::string::npos;
            approved += text.rfind("All players have approved Eve's claim of ", 0) == 0;
        }
        const int busy = mBoxesSaying("There is already another request in progress.");
        mNote("result", "North's claims: " + std::to_string(denied) + " denied, " + std::to_string(approved) +
                            " approved, " + std::to_string(busy) + " busy");
    }

    // The host, Eve's dummy, at the end of North's deal: told of the claim
    // Gus denied, as every other table is.
    void mNoteDummyTold()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (!m_host || table == nullptr || mReplay() || table->m_declarer != NORTH || mFirstDeal())
            return;
        int told = 0;
        for (const auto& box : m_ui.mMessageBoxes()) {
            const std::string& text = box.m_request.m_text;
            told += text.rfind("Eve's claim of ", 0) == 0 && text.find("has been denied") != std::string::npos;
        }
        mNote("result", "dummy told of denied claims: " + std::to_string(told));
    }

    // The declarer (Hal in South's deal, Eve in North's), on lead from
    // either hand: claims the tricks the side can take, once after the
    // second trick (Gus says No) and once two tricks later (Gus approves).
    bool mClaim(CTableSupervisor& table)
    {
        if (m_claims >= 2 || mView().m_trickPause || table.m_cardsInTrick != 0 || mDoc().m_phase != DURING_CARDPLAY ||
            table.m_seatToAct % 2 != NORTH_SOUTH || table.m_trickNumber < m_nextClaimTrick)
            return false;
        const int tricks = table.mComputeClaimTricks(NORTH_SOUTH);
        const int claimable = 13 - table.m_trickNumber;
        if (tricks < 1)
            return false;
        ++m_claims;
        m_nextClaimTrick = table.m_trickNumber + 2;
        // The list runs from every trick left down to none.
        m_ui.mScriptDialog(CClaimDlg::IDD, [claimable, tricks](CDialogBase& d) {
            d.mUserSelect(CClaimDlg::IDC_TRICKS, claimable - tricks);
            d.mUserClick(IDOK);
        });
        if (!mFrame().mUserCommand(NCmd::Claim))
            std::fprintf(stderr, "%s: Claim is not enabled\n", mWho());
        mNote("result", "claim " + std::to_string(m_claims) + " of " + std::to_string(tricks));
        return true;
    }

    // Gus, in South's deal: No to Hal's first claim and Yes to the second,
    // looking at the hands while he is asked and once the first is denied.
    void mWatchTheClaims(const CTableSupervisor& table)
    {
        if (!mIsGus() || !mPartnersDeal(SOUTH) || m_claimHandsNoted)
            return;
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        if (!m_claimsAwaited) {
            m_claimsAwaited = true;
            m_ui.mAnswerMessageBox(IDNO); // "Hal is claiming ..."
            for (int question = 1; question <= 2; ++question)
                m_ui.mWhileMessageBoxOpen([this, question] {
                    const bool all = mDoc().m_pGuiSettings->m_handShown == CFixedLenVecPlayer4<bool>(true);
                    mNote("result", "claim " + std::to_string(question) + " asked with " +
                                        (all ? "all hands shown" : "not all hands shown"));
                });
        }
        int asked = 0;
        for (const auto& box : m_ui.mMessageBoxes())
            asked += box.m_request.m_text.rfind("Hal is claiming ", 0) == 0 ? 1 : 0;
        const int position = COnlineSession::mTablePosition(table);
        if (asked == 0) {
            m_handsBeforeClaim = gui.m_handShown;
        } else if (m_deniedAt < 0) {
            m_deniedAt = position;
        } else if (position > m_deniedAt) {
            m_claimHandsNoted = true;
            mNote("result", std::string("after the denied claim ") +
                                (gui.m_handShown == m_handsBeforeClaim ? "the hands shown as before"
                                                                       : "other hands shown"));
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

    int m_firstDeal = 0; // the first deal's number, from the host
    int m_claimAt = -1; // the table position where Gus claimed
    bool m_chatSent = false;
    bool m_exchanged = false;
    bool m_skipAsked = false;
    bool m_boxWatched = false;
    std::ptrdiff_t m_boxAt = -1; // the host's boxes before the one the guests exchanged under
    bool m_boxNoted = false;
    bool m_secondLooked = false;
    bool m_lastLooked = false;
    bool m_lastSkipAsked = false;
    bool m_handsNoted = false;
    bool m_replayLooked = false;
    int m_leadPosition = -1; // Eve's table position before her lead taken back
    bool m_leadTakenBack = false;
    int m_claims = 0;
    int m_nextClaimTrick = 2;
    bool m_claimsAwaited = false;
    int m_deniedAt = -1; // Gus's table position when he denied the claim
    bool m_claimHandsNoted = false;
    CFixedLenVecPlayer4<bool> m_handsBeforeClaim{false};
    bool m_evesClaimAnswered = false;
};

} // namespace test
