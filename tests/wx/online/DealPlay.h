#pragma once

// A DRAV at an online table on the desktop back-end whose user plays whole
// deals as the engine's hint says, for the desktop tests that go through a
// deal, its score and its duplicate replay into the next: the calls by the
// bidding box's buttons, the cards by clicks where the table draws them,
// each finished trick clicked away, and the windows of the deal answered as
// they come (the window at the end of the auction and Deal Complete with
// OK, the score sheet with OK, the host's "Quick replay?" with Yes, Deal
// Number with the next deal's number). Deal Complete must never open over
// the window at the end of the auction: a table shows one window of the
// deal at a time.

#include "app/AuctionDlg.h"
#include "app/DealNumberDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/ScoreSheets.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/button.h>
#include <wx/dialog.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace smoke {

// How the user answers the windows of a deal.
struct TDealAnswers {
    // The replay's window at the end of the auction is left as it is.
    bool m_leaveReplaysEndOfAuction = false;
    // The number the host types into Deal Number (0: the one shown).
    int m_nextDeal = 0;
};

class CPlayingSide : public COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // How long a window of the deal shows before the user answers it.
    static constexpr int kReadMs = 400;

    // Plays on as the user until the goal holds, then the next step; a
    // failure naming what was waited for when it does not hold in time.
    void mPlayUntil(std::function<bool()> goal, const std::string& what, std::function<void()> then, int patienceMs)
    {
        std::fprintf(stderr, "%s: playing until %s\n", m_smoke, what.c_str());
        WhenReady([this, goal] { return goal() || !m_notTaken.empty() || (mStep(), false); },
                  [this, goal, what, then](bool) {
                      if (!goal()) {
                          mGiveUp("never came: " + what +
                                  (m_notTaken.empty() ? ", the table at " + mPlace() : "; " + m_notTaken));
                          return;
                      }
                      std::fprintf(stderr, "%s: %s\n", m_smoke, what.c_str());
                      then();
                  },
                  -patienceMs);
    }

    // The table's deal is the replay of the one before.
    bool mReplay() { return mSession() != nullptr && mSession()->mIsDuplicateReplay(); }
    const CTableSupervisor* mTable() { return mDoc().m_pTableSupervisor.get(); }
    // The deal on the table is the numbered one, not its replay, and its
    // first trick is complete.
    bool mFirstTrickOf(int deal)
    {
        const CTableSupervisor* table = mTable();
        return table != nullptr && !mReplay() && table->m_oldDealNumber == deal &&
               table->m_furthestTrick * 4 + table->m_furthestCard >= 4;
    }
    // The auction and the cards of the first trick as the table holds them.
    std::string mFirstTrickRecord()
    {
        const CTableSupervisor& table = *mTable();
        std::ostringstream out;
        out << "deal " << table.m_oldDealNumber << " dealer " << table.m_dealer << "\nauction";
        for (int i = 0; i < table.m_callCount; ++i)
            out << " " << table.mGetCallArray(i);
        out << "\ncards";
        for (int card = 0; card < 4; ++card) {
            const TCard played = table.mGetPlayArray(0, card);
            out << " " << played.mSuitText() << played.mRankText();
        }
        out << "\n";
        return out.str();
    }
    // A file of the pictures folder.
    std::filesystem::path mFile(const std::string& name) const { return m_folder / name; }
    static std::string mRead(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // In the lobby, the guest asks for the seat; once the host has seated
    // it there, Ready, then the next step.
    void mSitReady(TPlayer seat, std::function<void()> then)
    {
        mClickLobby(seat);
        WhenReady([this, seat] { return mSession()->m_mySeat == seat; },
                  [this, then](bool seated) {
                      if (!seated) {
                          mGiveUp("the host did not seat the guest");
                          return;
                      }
                      mClickLobby(5);
                      then();
                  });
    }

    TDealAnswers m_answers;

private:
    // Where the table stands, for a step that gave up waiting.
    std::string mPlace()
    {
        const CTableSupervisor* table = mTable();
        if (table == nullptr)
            return "no table";
        std::ostringstream out;
        out << "deal " << table->m_oldDealNumber << (mReplay() ? " (its replay)" : "") << ", phase "
            << mDoc().m_phase << ", " << table->m_callCount << " calls, trick " << table->m_trickNumber << " card "
            << table->m_cardsInTrick << ", seat " << table->m_seatToAct << " to act"
            << (m_app.mView()->mIsBusy() ? ", busy" : "") << (mSession() == nullptr ? ", no session" : "")
            << (mSession() != nullptr && !mSession()->m_connected ? ", not connected" : "")
            << ", windows open " << CEndRequest::mOpenModalWindows();
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
                out << " \"" << dialog->GetTitle().ToStdString() << "\"";
        // A window still shown though no longer modal (answered, its run not
        // returned yet) or never modal is named too.
        out << "; shown";
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(window);
                top != nullptr && top->IsShown() && top != NWx::NativeOf(&mFrame()))
                out << " \"" << top->GetTitle().ToStdString() << "\""
                    << (dynamic_cast<wxDialog*>(top) != nullptr && dynamic_cast<wxDialog*>(top)->IsModal() ? " (modal)"
                                                                                                        : "");
        return out.str();
    }

    // A window of the deal has shown long enough to be read.
    bool mHasBeenRead(const void* window)
    {
        if (window != m_reading) {
            m_reading = window;
            m_readFor = 0;
        }
        m_readFor += kPollMs;
        return m_readFor >= kReadMs;
    }


    // One step of the user's: the window of the deal in front answered, a
    // trick clicked away, a call or a card made; or nothing, while the
    // table waits for someone else.
    void mStep()
    {
        CPracticeFeedbackDlg* endOfAuction = OpenWindow<CPracticeFeedbackDlg>(mFrame());
        CDealCompleteDlg* complete = OpenWindow<CDealCompleteDlg>(mFrame());
        if (endOfAuction != nullptr && complete != nullptr && !m_toldOver) {
            m_toldOver = true;
            Fail(m_smoke, "Deal Complete opened over the window at the end of the auction");
        }
        if (wxGenericMessageDialog* box = OpenMessageBox()) {
            if (!mHasBeenRead(box))
                return;
            const std::string text = box->GetMessage().ToStdString();
            if (text.rfind("Quick replay?", 0) == 0) {
                PressBoxButton(*box, wxID_YES);
                return;
            }
            Fail(m_smoke, "a message came: " + text);
            box->EndModal(wxID_CANCEL);
            return;
        }
        if (CDealNumberDlg* number = OpenWindow<CDealNumberDlg>(mFrame())) {
            if (!mHasBeenRead(number))
                return;
            if (m_answers.m_nextDeal != 0)
                number->mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(m_answers.m_nextDeal));
            number->mUserClick(IDOK);
            return;
        }
        if (complete != nullptr) {
            if (mHasBeenRead(complete))
                complete->mUserClick(IDOK);
            return;
        }
        if (CDuplicateScoreDlg* sheet = OpenWindow<CDuplicateScoreDlg>(mFrame())) {
            if (mHasBeenRead(sheet))
                sheet->mUserClick(IDOK);
            return;
        }
        if (endOfAuction != nullptr) {
            if (m_answers.m_leaveReplaysEndOfAuction && mReplay())
                return;
            if (mHasBeenRead(endOfAuction))
                endOfAuction->mUserClick(IDOK);
            return;
        }
        m_reading = nullptr;
        // The user's own turns, while no window of the program stands over
        // the table and no request of his waits for its answer (the table
        // holds his play meanwhile, as its waiting window says).
        if (CEndRequest::mOpenModalWindows() > 0 || mSession() == nullptr || !mSession()->m_connected ||
            mSession()->mOwnRequestOpen())
            return;
        CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (table == nullptr || m_app.mView()->mIsBusy() || mReplay())
            return;
        if (m_app.mView()->m_trickPause) {
            m_app.mView()->OnLButtonDown({5, 5}, 0);
            return;
        }
        const int phase = mDoc().m_phase;
        const TPlayer seat = table->m_seatToAct;
        const int me = mSession()->m_myPlayerId;
        const std::uint64_t position = mSession()->mDealSerial() * 10000 + table->m_callCount * 100 +
                                       table->m_trickNumber * 4 + table->m_cardsInTrick;
        // Acted at this place already, unless the table has come back to it
        // since (a take-back: a moment of its own).
        if (seat < NORTH || seat > WEST || (position == m_actedAt && mSession()->mMoment() == m_actedMoment))
            return;
        if (phase >= START_OF_AUCTION && phase < START_OF_CARDPLAY) {
            CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
            if (box == nullptr || !box->mHasWindow() || mDoc().m_nextVerb != CV_CALL ||
                mSession()->mPlayerOfHand(seat, false) != me)
                return;
            m_actedAt = position;
            m_actedMoment = mSession()->mMoment();
            mDoc().m_command.m_verb = CV_HINT_CALL;
            mDoc().mRunCommand(false);
            const TCall call = table->m_engineCall;
            if (!box->mUserClick(CAuctionDlg::mButtonOfCall(call)))
                Fail(m_smoke, "the hint's call is not offered");
            else
                mCheckTaken(position, "the call " + std::to_string(call));
        } else if ((phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) && table->m_humanNow[seat] &&
                   mDoc().m_nextVerb == CV_PLAY && mSession()->mPlayerOfHand(seat, true) == me) {
            // The table waits for the user's card.
            mDoc().m_command.m_verb = CV_HINT_PLAY;
            mDoc().mRunCommand(false);
            const TCard card = table->m_enginePlay;
            if (mClickCard(card)) {
                m_actedAt = position;
                m_actedMoment = mSession()->mMoment();
                mCheckTaken(position, "the card " + card.mSuitText() + card.mRankText());
            } else if (++m_missedClicks == kMostMissedClicks) {
                Fail(m_smoke, "the card " + card.mSuitText() + card.mRankText() + " is not on the table");
            }
        }
    }

    // The user's call or card made at the table's turn for it is taken:
    // the table has moved on, unless a window opened on it (answered at
    // the next steps). Told and the play ended when not.
    void mCheckTaken(std::uint64_t before, const std::string& what)
    {
        const CTableSupervisor* table = mTable();
        if (table == nullptr || mSession() == nullptr || CEndRequest::mOpenModalWindows() > 0 ||
            OpenMessageBox() != nullptr)
            return;
        const std::uint64_t now = mSession()->mDealSerial() * 10000 + table->m_callCount * 100 +
                                  table->m_trickNumber * 4 + table->m_cardsInTrick;
        if (now == before) {
            m_notTaken = "the table did not take " + what + " made at its turn: " + mPlace();
            Fail(m_smoke, m_notTaken);
        }
    }

    // A click on the card where the table draws it; false while it is not
    // drawn there yet (the table shows the hand as it was a moment ago).
    bool mClickCard(TCard card)
    {
        m_app.mView()->mUpdateWindow();
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        const TRect client = m_app.mView()->mClientRect();
        for (int y = client.top; y < client.bottom; y += 3)
            for (int x = client.left; x < client.right; x += 3) {
                TCard at;
                if (m_app.mView()->m_tableDisplay.mHitTestCard(x, y, gui, at) && at.suit == card.suit &&
                    at.rank == card.rank) {
                    m_app.mView()->OnLButtonDown({x, y}, 0);
                    return true;
                }
            }
        return false;
    }

    const void* m_reading = nullptr;
    int m_readFor = 0;
    std::uint64_t m_actedAt = UINT64_MAX;
    int m_actedMoment = -1;
    // A card not found where the table draws it is looked for again, for
    // a few steps.
    static constexpr int kMostMissedClicks = 20;
    int m_missedClicks = 0;
    bool m_toldOver = false;
    std::string m_notTaken;
};

} // namespace smoke
