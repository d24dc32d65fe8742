#pragma once

// What an online session asks of DRAV's table and main window, given by
// the main frame: the document's table and command entry, the frame's
// commands, chat bar, message boxes and dialogs.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/MainFrame.h"
#include "app/MessageDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "deals/OnlineNames.h"
#include "deals/OnlineTableHost.h"
#include "display/ClaimDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

class CMainFrame::COnlineHost final : public COnlineTableHost {
public:
    static constexpr int kThinkingId = 2544; // "The Tolvane is thinking..."
    static constexpr int kTimedMessageMs = 5000;

    explicit COnlineHost(CMainFrame& frame) : m_frame(frame) {}

    CTableSupervisor* mTable() override { return m_frame.mDoc().m_pTableSupervisor.get(); }
    int mGamePhase() const override { return m_frame.mDoc().m_phase; }
    CTableCommand& mTableCommand() override { return m_frame.mDoc().m_command; }
    int mRunTableCommand() override
    {
        CTolvane15Doc& doc = m_frame.mDoc();
        if (!doc.m_pTableSupervisor)
            return NEED_DEAL_TO_PROCEED;
        doc.mRunCommand(true);
        return doc.m_lastStatus;
    }
    bool mCreateTable() override { return m_frame.mDoc().mCreateTableSupervisor(); }
    bool mPlayReceived() override
    {
        CTolvane15Doc& doc = m_frame.mDoc();
        COnlineSession* session = doc.m_pOnlineSession.get();
        const CTableSupervisor* table = mTable();
        if (!table || !session)
            return false;
        const int before = COnlineSession::mTablePosition(*table);
        const int phase = doc.m_phase;
        if (phase >= START_OF_AUCTION && phase < START_OF_CARDPLAY) {
            if (m_frame.m_pAuctionDlg && m_frame.m_pAuctionDlg->mHasWindow())
                m_frame.m_pAuctionDlg->mTakeOnlineCall();
        } else if ((phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) && m_frame.m_view != nullptr &&
                   session->mHasReceivedCard(*table)) {
            // The trick on show makes way for the card.
            if (m_frame.m_view->m_trickPause)
                m_frame.m_view->mEndTrickPause();
            m_frame.m_view->mTakeOnlineCard();
        }
        table = mTable();
        return table && COnlineSession::mTablePosition(*table) != before;
    }

    bool mTableBusy() const override { return m_frame.mIsBusy(); }

    void mPostCommand(int command) override { m_frame.mPostCommand(command); }
    void mRepaint() override
    {
        CTolvane15Doc& doc = m_frame.mDoc();
        doc.m_pGuiSettings->m_repaintAll = true;
        doc.SetModifiedFlag(true);
    }
    void mAddChatLine(const std::string& line, const std::string& writer) override
    {
        if (m_frame.m_pChatBar)
            m_frame.m_pChatBar->mAddLine(line, writer);
    }
    void mShowChatBar() override
    {
        if (m_frame.m_pChatBar && !m_frame.m_pChatBar->mIsVisible())
            m_frame.m_pChatBar->mShowWithoutFocus();
    }
    // The table's news and questions are the deal's: the next deal closes
    // them. A line with a player's name in it is drawn in its own
    // direction, whatever direction the name is written in. The waiting
    // window says what the table waits for before the box holds the
    // window (a wait the news ended shows no more).
    void mShowMessage(const std::string& text) override
    {
        m_frame.mFollowOnlinePhase();
        ++m_frame.m_newsBoxesOpen;
        try {
            m_frame.mDealMessageBox(NOnlineNames::mWithDirectionMarks(text), {}, MB_OK | MB_ICONINFORMATION, nullptr,
                                    CMainFrame::kNewsBoxes);
        } catch (...) {
            --m_frame.m_newsBoxesOpen;
            throw;
        }
        --m_frame.m_newsBoxesOpen;
    }
    bool mAsk(const std::string& question) override
    {
        m_frame.mFollowOnlinePhase();
        return m_frame.mDealMessageBox(NOnlineNames::mWithDirectionMarks(question), {}, MB_YESNO | MB_ICONQUESTION,
                                       nullptr, CMainFrame::kRequestQuestionBoxes) == IDYES;
    }
    void mCloseQuestion() override { CUi::mBackend().mCancelMessageBoxes(CMainFrame::kRequestQuestionBoxes); }
    // The message every table shows, with the program's title and icon,
    // which closes by itself after a while: a dummy's table follows
    // declarer's cards without a click.
    void mShowTimedMessage(const std::string& text) override
    {
        m_frame.mFollowOnlinePhase();
        m_frame.mSetTimer(CMainFrame::kTimedMessageTimer, kTimedMessageMs);
        m_frame.mDealMessageBox(NOnlineNames::mWithDirectionMarks(text), {}, MB_OK | MB_ICONINFORMATION, nullptr,
                                CMainFrame::kTimedDealMessageBoxes);
        m_frame.mKillTimer(CMainFrame::kTimedMessageTimer);
    }

    void mStartBidding() override
    {
        // The host's next deal can come while a window of the last one is
        // open here: the bidding begins once it has gone.
        m_frame.mCloseLastDealWindows();
        m_frame.mAfterDealWindows([&frame = m_frame] { frame.mStartBidding(); });
    }
    void mAuctionResumed() override { m_frame.mResumeAuction(); }
    void mPlayResumed() override { m_frame.mCloseLastDealWindows(); }
    void mLeaveDeal() override
    {
        // The window at the end of the auction stands over the bidding box:
        // the box goes once the window has.
        m_frame.mCloseLastDealWindows();
        m_frame.mAfterDealWindows([&frame = m_frame] {
            frame.mDestroyBiddingBox();
            if (frame.m_view != nullptr)
                frame.m_view->mStopGameTimers();
        });
    }
    int mChooseClaim() override
    {
        const CTableSupervisor* table = mTable();
        const COnlineSession* session = m_frame.mDoc().m_pOnlineSession.get();
        if (!table || !session)
            return -1;
        CClaimDlg claim(*table, session->m_mySeat, &m_frame);
        claim.m_tricksClaimable = 13 - table->m_trickNumber;
        if (m_frame.mRunDealWindow(claim) != IDOK)
            return -1;
        return claim.m_tricksClaimed;
    }
    int mComputeClaimTricks(int partnership) override
    {
        CTableSupervisor* table = mTable();
        if (!table)
            return 0;
        CMessageDlg thinking(CUt::mLoadString(kThinkingId), &m_frame);
        thinking.mCreate();
        return table->mComputeClaimTricks(partnership);
    }
    bool mShowScore() override
    {
        const CTableSupervisor* table = mTable();
        return table && m_frame.mShowScoreSheet(table->m_scoringMethod) == IDOK;
    }
    void mSessionEnded() override { m_frame.mCloseOnlineWindows(); }
    bool mIsEnding() const override { return CEndRequest::mIsEnding(); }

private:
    CMainFrame& m_frame;
};

