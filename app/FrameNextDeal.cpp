// The main frame's road from one deal of ordinary play to the next: the
// next deal (32783) with the duplicate replay and the four-deal game, the
// end of a deal with the Deal Complete dialog (32824), and the score of the
// deal (32784).

#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/MainFrame.h"
#include "app/MessageDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/DealCompleteDlg.h"
#include "display/EnterHandDlg.h"
#include "display/ScoreSheets.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

constexpr int kBoardOfId = 7327;          // "Board %d of %d"
constexpr int kReplayInProgressId = 7761; // "Duplicate replay in progress ..."
constexpr int kQuickReplayId = 8126;      // "Quick replay?\n(do not pause after each trick)"
constexpr int kFourDealGameOverId = 8140; // "You have finished the four deal game."
constexpr int kChicagoRubberId = 8141;    // "Chicago Rubber"
constexpr int kChicagoDuplicateId = 8142; // "Chicago Duplicate"
constexpr int kBoards = 4;
// Scoring methods the user chooses: the two four-deal games.
constexpr int kChicagoDuplicate = 2;
constexpr int kChicagoRubber = 3;
constexpr int kNotSavedId = 9699; // "The deal was not saved: the next deal had begun meanwhile."
// The table's scoring kinds.
constexpr int kRubberScoring = 1;
constexpr int kDuplicateScoring = 2;
constexpr int kRawScoring = 4;
// The longest deal the computer can play: every call an auction can hold
// and every card.
constexpr int kLongestDeal = MAX_CALLS + 52;

} // namespace

// ---- The next deal ----

void CMainFrame::mAdvanceOrdinaryGame()
{
    // The user's own question whether to leave the table is up: the next
    // deal comes once it is answered No (Yes leaves the table).
    if (m_leaveQuestionsOpen > 0 && mDoc().mIsOnlineConnected()) {
        m_nextDealAfterLeaveQuestion = true;
        return;
    }
    // At an online table the next deal can come while a window of the last
    // one is open: it closes first, and the deal starts once it has gone.
    if (mCloseLastDealWindows()) {
        mAfterDealWindows([this] { mPostCommand(NCmd::AdvanceToNextDeal); });
        return;
    }
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    gui.mOnNewDeal();
    // At an online table the host deals; every deal starts with nothing
    // waiting from the last.
    COnlineSession* online = doc.mIsOnlineConnected() ? mOnlineSession() : nullptr;
    if (online != nullptr && !online->m_isHost)
        return;
    if (online != nullptr)
        online->mClearReceivedPlays();
    if (doc.m_phase == READY_FOR_DUPLICATE_REPLAY) {
        mStartDuplicateReplay();
        return;
    }
    if (doc.m_phase != READY_FOR_ANY_DEAL && doc.m_phase != READY_FOR_SPECIFIED_DEAL) {
        doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        doc.mRunCommand(true);
    }
    const bool fourDealGame = game.m_ScoringMethod == kChicagoDuplicate || game.m_ScoringMethod == kChicagoRubber;
    // A saved deal's hands are entered whatever the deal source.
    const bool enterHands = (game.m_dealSourceType == CGameSettings::kEnteredDeals && !doc.mIsPlayerSupervisor()) ||
                            gui.m_dealFileMode == CGuiSettings::kEnteringHands;
    if (fourDealGame) {
        if (!mDealFourDealBoard())
            return;
    } else if (doc.m_phase == READY_FOR_ANY_DEAL && !enterHands) {
        doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
        doc.mRunCommand(true);
    }
    if (game.m_dealSourceType == CGameSettings::kDealsByNumber) {
        const int numbered = mRunDealNumberDialog(true);
        if (numbered != IDOK) {
            mPostCommand(NCmd::EndGame);
            return;
        }
    } else if (enterHands) {
        if (!mDealEnteredHands(fourDealGame))
            return;
    } else {
        // The table dealt the source's next deal above.
        ++game.m_dealSource.m_oldStyleNumber;
    }
    if (doc.m_pTableSupervisor && fourDealGame) {
        // The next board follows the number of this one.
        gui.m_secondDealCounter = doc.m_pTableSupervisor->m_oldDealNumber;
        gui.m_shownDealNumber = doc.m_pTableSupervisor->mGetNewDealNumber();
    }
    if (gui.mEnteringSavedDeal()) {
        mPostCommand(NCmd::PplMain);
        return;
    }
    if (fourDealGame)
        mRedealFourDealBoard();
    if (online != nullptr && doc.m_pTableSupervisor) {
        if (online->m_profilesChanged) {
            mInstallProfile(NORTH_SOUTH);
            mInstallProfile(EAST_WEST);
        }
        online->mSendStartDeal(doc.m_pTableSupervisor->m_oldDealNumber, false);
    }
    mStartBidding();
}

bool CMainFrame::mDealFourDealBoard()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // Four-deal bridge deals a passed-out deal again: the same dealer at
    // the same vulnerability, and the board count stays; Chicago Duplicate
    // keeps it as a board, as duplicate does.
    const bool again = m_redealFourDealBoard && gui.m_dealCounter >= 1;
    m_redealFourDealBoard = false;
    if (!again && ++gui.m_dealCounter > kBoards) {
        gui.m_dealCounter = 0;
        CUi::mMessageBox(CUt::mLoadString(kFourDealGameOverId));
        mPostCommand(NCmd::EndGame);
        return false;
    }
    doc.m_headerTexts[0] =
        CUt::mLoadString(game.m_ScoringMethod == kChicagoDuplicate ? kChicagoDuplicateId : kChicagoRubberId);
    doc.m_headerTexts[1] = CUt::mFormatText(CUt::mLoadString(kBoardOfId),
                                            {std::to_string(gui.m_dealCounter), std::to_string(kBoards)});
    if (game.m_dealSourceType == CGameSettings::kEnteredDeals)
        return true;
    if (gui.m_dealCounter == 1 && !again) {
        doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
        doc.mRunCommand(true);
        return true;
    }
    if (game.m_newStyleDealNumbers) {
        CVectorOfDigits next = gui.m_shownDealNumber;
        next.mAdd(1);
        doc.m_command.m_newDealNumber = next;
        doc.m_command.m_oldDealNumber = 0;
    } else {
        doc.m_command.m_oldDealNumber = gui.m_secondDealCounter + 1;
        doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    }
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    return true;
}

void CMainFrame::mRedealFourDealBoard()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    const CGameSettings& game = *doc.m_pGameSettings;
    const CDeal deal = table.mGetCurrentDeal();
    const int partScoreNS = table.m_partScores[NORTH_SOUTH];
    const int partScoreEW = table.m_partScores[EAST_WEST];
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(false);
    // Board 1 North deals, nobody vulnerable; 2 East, East-West; 3 South,
    // North-South; 4 West, both.
    const int board = doc.m_pGuiSettings->m_dealCounter;
    doc.m_command.m_seat = board - 1;
    doc.m_command.m_vulnerableNS = board == 3 || board == 4;
    doc.m_command.m_vulnerableEW = board == 2 || board == 4;
    doc.m_command.m_deal = deal;
    doc.m_command.m_oldDealNumber = 0;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    if (game.m_ScoringMethod == kChicagoRubber) {
        doc.m_command.m_partScoreNS = partScoreNS;
        doc.m_command.m_partScoreEW = partScoreEW;
        doc.m_command.m_fourDealBoard = board;
        doc.m_command.m_verb = CV_FORCE_ON_VUL_SCORE_METHOD;
        doc.mRunCommand(true);
        doc.m_command.m_fourDealBoard = 0;
    }
}

int CMainFrame::mRunDealNumberDialog(bool asking)
{
    CTolvane15Doc& doc = mDoc();
    auto run = [this, asking](CDialogBase& dialog) {
        if (asking)
            mAskBeforeLeaving(dialog);
        return dialog.mDoModal();
    };
    if (doc.m_pGameSettings->m_newStyleDealNumbers) {
        CNewStyleDealNumberDlg dialog(doc, this);
        return run(dialog);
    }
    CDealNumberDlg dialog(doc, this);
    return run(dialog);
}

bool CMainFrame::mDealEnteredHands(bool fourDealGame)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const bool savedDeal = gui.mEnteringSavedDeal();
    if (!doc.m_pEnteredDeal)
        doc.m_pEnteredDeal = std::make_unique<CDeal>(savedDeal ? doc.m_dealRecord.m_Deal : CDeal());
    // The table shows the hands as they are entered.
    gui.m_ShowEnteredDeal = true;
    CEnterHandDlg enter(doc, *doc.m_pEnteredDeal, this);
    mAskBeforeLeaving(enter);
    const int answer = enter.mDoModal();
    gui.m_ShowEnteredDeal = false;
    // The whole table is painted again without the entered hands, not just
    // where the dialog stood.
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
    auto giveUp = [&] {
        doc.m_pEnteredDeal.reset();
        mPostCommand(NCmd::EndGame);
        return false;
    };
    if (answer != IDOK)
        return giveUp();
    // The first board of a four-deal game: its own dealer and vulnerability
    // follow once it is dealt.
    CSelectDealerAndVulnerabilityDlg conditions(this);
    mAskBeforeLeaving(conditions);
    if (!fourDealGame && conditions.mDoModal() != IDOK)
        return giveUp();
    const int vulnerability = fourDealGame ? 0 : conditions.m_vulnerability;
    const bool vulnerableNS = vulnerability == 1 || vulnerability == 3;
    const bool vulnerableEW = vulnerability == 2 || vulnerability == 3;
    const TPlayer dealer = fourDealGame ? NORTH : conditions.m_dealer;
    if (savedDeal) {
        doc.m_dealRecord.m_Deal = *doc.m_pEnteredDeal;
        doc.m_dealRecord.m_Dealer = dealer;
        doc.m_dealRecord.m_Vulnerable[NORTH_SOUTH] = vulnerableNS;
        doc.m_dealRecord.m_Vulnerable[EAST_WEST] = vulnerableEW;
    }
    doc.m_command.m_deal = *doc.m_pEnteredDeal;
    doc.m_command.m_seat = dealer;
    doc.m_command.m_vulnerableNS = vulnerableNS;
    doc.m_command.m_vulnerableEW = vulnerableEW;
    doc.m_command.m_oldDealNumber = 0;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.m_pEnteredDeal.reset();
    doc.mRunCommand(true);
    if (doc.m_lastStatus != TS_NO_ERROR) {
        mPostCommand(NCmd::EndGame);
        return false;
    }
    return true;
}

void CMainFrame::mStartDuplicateReplay()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (gui.m_DRImmediate) {
        // The replay is played at once: no partnership thinks.
        doc.m_savedLevelsNS = game.m_profiles[NORTH_SOUTH].m_levels;
        doc.m_savedLevelsEW = game.m_profiles[EAST_WEST].m_levels;
        for (int side : {NORTH_SOUTH, EAST_WEST}) {
            game.m_profiles[side].m_levels.mSetAllLevels(0);
            mInstallProfile(side);
        }
    }
    if (doc.mIsOnlineConnected())
        mOnlineSession()->mSendStartDeal(game.m_dealSource.m_oldStyleNumber, true);
    doc.m_command.m_verb = CV_DUPLICATE_REPLAY;
    doc.mRunCommand(true);
    if (doc.m_lastStatus != TS_NO_ERROR)
        return;
    if (gui.m_DRInvisible) {
        mRunInvisibleReplay();
        return;
    }
    if (!gui.m_AAutoPlayQuick &&
        CUi::mMessageBox(CUt::mLoadString(kQuickReplayId), {}, MB_YESNO | MB_ICONQUESTION) == IDNO)
        gui.m_autoplayPauses = true;
    mStartBidding();
}

void CMainFrame::mRunInvisibleReplay()
{
    CTolvane15Doc& doc = mDoc();
    m_pReplayMessage = std::make_unique<CMessageDlg>(CUt::mLoadString(kReplayInProgressId), this);
    m_pReplayMessage->mCreate();
    // The computer plays the deal through, at most as long as a deal can
    // be, and stops at a step the table refuses.
    auto replay = [&doc] {
        for (int step = 0; step < kLongestDeal && doc.m_nextVerb != CV_SCORE_THIS_DEAL; ++step) {
            doc.m_command.m_verb = CV_STEP_FORWARD;
            doc.mRunCommand(false);
            if (doc.m_lastStatus != TS_NO_ERROR)
                break;
        }
    };
    auto done = [this] {
        m_pReplayMessage.reset();
        mDoc().mAfterCommand(CV_STEP_FORWARD);
        mSendOnlineContract();
        mPostCommand(NCmd::ScoreThisDeal);
    };
    doc.mBeforeCommand();
    if (m_view == nullptr || !m_view->mRunWorker(replay, 0, done)) {
        replay();
        done();
    }
}

// ---- The end of a deal ----

void CMainFrame::OnDealComplete()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // Posted before the game ended: there is no deal to complete.
    if (!doc.m_pTableSupervisor || doc.m_pGameSettings->m_mode < 2)
        return;
    // Asked for again (a click and the trick's pause both ending the last
    // trick, or a request handled under the deal's Deal Complete or its
    // score sheet): the deal's end has its one Deal Complete, up, or
    // answered and the deal scored. One the next deal closed belongs to
    // the deal before. At an online table a request that waited (for a
    // box of the deal) may come once the next deal has begun: only the
    // end of a deal's play brings its Deal Complete there.
    const bool dealCompleteUp = std::any_of(m_dealWindows.begin(), m_dealWindows.end(), [](const CDialogBase* window) {
        return dynamic_cast<const CDealCompleteDlg*>(window) != nullptr &&
               !(window->mIsEnded() && window->mEndCode() == kClosedByNextDeal);
    });
    if (dealCompleteUp || doc.m_phase > END_OF_CARDPLAY ||
        (doc.mIsOnlineConnected() && doc.m_phase != END_OF_CARDPLAY))
        return;
    // At an online table the play goes on under the window at the end of
    // the auction (the replay's too) and can end while it is still up: the
    // window ends first, as its OK, and brings Deal Complete itself, which
    // never opens over it. So does a window whose OK the user clicked as
    // the play ended, and whose run has not returned yet.
    if (CDialogBase* endOfAuction = mEndOfAuctionWindow(true)) {
        if (!endOfAuction->mIsEnded())
            endOfAuction->mEndDialog(IDOK);
        return;
    }
    // Nor over a box of the deal, whose OK it would cover: news still up
    // closes (the deal is over), a question is answered first, and Deal
    // Complete comes once they have returned.
    if (m_dealBoxesOpen > 0) {
        for (const int group : {kNewsBoxes, kTimedDealMessageBoxes})
            CUi::mBackend().mCancelMessageBoxes(group);
        if (!m_dealCompleteWaits) {
            m_dealCompleteWaits = true;
            mAfterDealWindows([this] {
                m_dealCompleteWaits = false;
                mPostCommand(NCmd::DealComplete);
            });
        }
        return;
    }
    // It can end before the window has come (the quick replay's cards come
    // at once, while the bidding box still waits to show it): the deal is
    // over, so the window comes no more, and the box goes with its wait.
    if (m_pAuctionDlg && doc.mIsOnlineConnected())
        mDestroyBiddingBox();
    if (gui.mEnteringSavedDeal()) {
        mPostCommand(NCmd::PplMain);
        return;
    }
    // The computer replaying a match scores its deal at once.
    if (doc.m_pGameSettings->mIsTournamentGame() || mComputerReplaysMatch()) {
        mPostCommand(NCmd::ScoreThisDeal);
        return;
    }
    if (mShowState() == EShowState::Minimised)
        mSetShowState(EShowState::Normal);
    const std::uint64_t deal = mDealOnTable();
    CDealCompleteDlg dialog(doc, this);
    mAskBeforeLeaving(dialog);
    const int answer = mRunDealWindow(dialog);
    // The next deal can begin, at an online table, between the user's
    // answer and the dialog's end: the answer was about a deal gone. Only
    // leaving stands; a save is told it did not happen.
    if (mDealOnTable() != deal && answer != IDCANCEL) {
        if (answer == CDealCompleteDlg::IDC_SAVE)
            CUi::mMessageBox(CUt::mLoadString(kNotSavedId), {}, MB_OK | MB_ICONINFORMATION);
        return;
    }
    switch (answer) {
    case IDOK:
        mPostCommand(NCmd::ScoreThisDeal);
        break;
    case CDealCompleteDlg::IDC_REPLAY:
        mPostCommand(NCmd::ReplayDeal);
        break;
    case CDealCompleteDlg::IDC_SAVE:
        // A game left from the library's editor reads the stored settings
        // back: they are stored as they stand, unless the game stored the
        // user's own at its start for its end to put back.
        if (doc.m_pGameSettings->m_gameKind != CGameSettings::kGeneratedDeals) {
            gui.mSaveToRegistry();
            doc.m_pGameSettings->mSaveToRegistry();
        }
        // The deal waits, played and still to be scored, while the editor
        // saves it.
        m_pplDealWaits = true;
        mPostCommand(NCmd::PplMain);
        break;
    case CDealCompleteDlg::IDC_NEXT_DEAL:
        if (doc.m_pTableSupervisor) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(true);
        }
        mPostCommand(gui.mReplayingSavedDeal() ? NCmd::SavePpl : NCmd::AdvanceToNextDeal);
        break;
    case kClosedByNextDeal:
        break;
    case IDCANCEL:
        // The others at an online table play on: the table is left only on
        // the question Return To Main Menu asks. No comes back to this deal
        // while it is still the one on the table.
        if (doc.mIsOnlineConnected() && !CEndRequest::mIsEnding() && !dialog.mClosingAsked() &&
            !mConfirmLeavingGame(true)) {
            if (mDealOnTable() == deal && doc.m_pTableSupervisor && doc.m_phase == END_OF_CARDPLAY)
                mPostCommand(NCmd::DealComplete);
            break;
        }
        mPostCommand(NCmd::EndGame);
        break;
    default:
        mPostCommand(NCmd::EndGame);
        break;
    }
}

int CMainFrame::mRunDealWindow(CDialogBase& window)
{
    m_dealWindows.push_back(&window);
    int result = kClosedByNextDeal;
    try {
        result = window.mDoModal();
    } catch (...) {
        std::erase(m_dealWindows, &window);
        throw;
    }
    std::erase(m_dealWindows, &window);
    mDealRunEnded();
    return result;
}

void CMainFrame::mDealRunEnded()
{
    if (!m_dealWindows.empty() || m_dealBoxesOpen > 0)
        return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_afterDealWindows);
    for (const auto& work : waiting)
        work();
}

bool CMainFrame::mDealCompleteUp() const
{
    return std::any_of(m_dealWindows.begin(), m_dealWindows.end(),
                       [](const CDialogBase* window) { return dynamic_cast<const CDealCompleteDlg*>(window) != nullptr; });
}

CDialogBase* CMainFrame::mEndOfAuctionWindow(bool ended) const
{
    for (CDialogBase* window : m_dealWindows)
        if (dynamic_cast<CPracticeFeedbackDlg*>(window) != nullptr && (ended || !window->mIsEnded()))
            return window;
    return nullptr;
}

bool CMainFrame::mCloseLastDealWindows()
{
    mCloseReviewWindows();
    if (m_dealBoxesOpen > 0)
        for (const int group : {kDealMessageBoxes, kRequestQuestionBoxes, kTimedDealMessageBoxes, kNewsBoxes})
            CUi::mBackend().mCancelMessageBoxes(group);
    for (CDialogBase* window : m_dealWindows)
        if (!window->mIsEnded())
            window->mEndDialog(kClosedByNextDeal);
    if (!m_dealWindows.empty() || m_dealBoxesOpen > 0)
        return true;
    // What waited for the last run to return, and was left for after the
    // handler that ran it, is done before the next deal's windows come.
    mDealRunEnded();
    return false;
}

int CMainFrame::mDealMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                                CWindowBase* owner, int group)
{
    TMessageBoxRequest request;
    request.m_text = text;
    request.m_caption = caption;
    request.m_flags = flags;
    request.m_group = group;
    ++m_dealBoxesOpen;
    int result = IDCANCEL;
    try {
        result = CUi::mMessageBox(request, owner).m_result;
    } catch (...) {
        --m_dealBoxesOpen;
        throw;
    }
    --m_dealBoxesOpen;
    mDealRunEnded();
    return result;
}

std::optional<int> CMainFrame::mDealWindowBox(CWindowBase& window, const TMessageBoxRequest& request)
{
    const std::weak_ptr<void> life = window.mLifeToken();
    const bool hadWindow = window.mHasWindow();
    const COnlineSession* session = mOnlineSession();
    const bool connected = session != nullptr && mDoc().mIsOnlineConnected();
    const std::uint64_t deal = mDealOnTable();
    const bool hadTable = mDoc().m_pTableSupervisor != nullptr;
    TMessageBoxRequest boxed = request;
    boxed.m_group = kDealMessageBoxes;
    ++m_dealBoxesOpen;
    int answer = IDCANCEL;
    try {
        answer = CUi::mMessageBox(boxed).m_result;
    } catch (...) {
        --m_dealBoxesOpen;
        throw;
    }
    --m_dealBoxesOpen;
    // The window's handler is still running under this call: whatever
    // waited for the box (the bidding box destroyed, the game ended) runs
    // once it has returned.
    if (m_dealBoxesOpen == 0 && m_dealWindows.empty() && !m_afterDealWindows.empty()) {
        const std::weak_ptr<void> frame = mLifeToken();
        CUi::mBackend().mPost([this, frame] {
            if (!frame.expired())
                mDealRunEnded();
        });
    }
    const bool gone = life.expired() || (hadWindow && !window.mHasWindow()) || m_gameEnding ||
                      mOnlineSession() != session || mDealOnTable() != deal ||
                      (connected && !mDoc().mIsOnlineConnected()) || (hadTable && !mDoc().m_pTableSupervisor);
    if (gone)
        return std::nullopt;
    return answer;
}

void CMainFrame::mAfterDealWindows(std::function<void()> work)
{
    if (!m_dealWindows.empty() || m_dealBoxesOpen > 0) {
        m_afterDealWindows.push_back(std::move(work));
        return;
    }
    // What still waits from the last run of a window of the deal (its end
    // is told after the handler that ran it returns) comes first, in order:
    // the last deal's bidding box goes before the next deal's comes.
    mDealRunEnded();
    work();
}

void CMainFrame::mInstallProfile(int partnership)
{
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_pairProfile = doc.m_pGameSettings->m_profiles[partnership];
    doc.m_command.m_partnership = partnership;
    doc.m_command.m_verb = CV_CHANGE_PAIR_PROFILE;
    doc.mRunCommand(true);
}

void CMainFrame::mRestoreReplayLevels()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    game.m_profiles[NORTH_SOUTH].m_levels = doc.m_savedLevelsNS;
    game.m_profiles[EAST_WEST].m_levels = doc.m_savedLevelsEW;
    mInstallProfile(NORTH_SOUTH);
    mInstallProfile(EAST_WEST);
}

void CMainFrame::OnScoreThisDeal()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (gui.mEnteringSavedDeal()) {
        mPostCommand(NCmd::PplMain);
        return;
    }
    if (!doc.m_pTableSupervisor)
        return;
    doc.m_command.m_verb = CV_SCORE_THIS_DEAL;
    doc.mRunCommand(true);
    if (doc.m_lastStatus != TS_NO_ERROR)
        return;
    m_redealFourDealBoard = game.m_ScoringMethod == kChicagoRubber && gui.m_dealCounter != 0 &&
                            doc.m_pTableSupervisor->mGetContractBid() == 0;
    if (game.mIsMatchGame()) {
        mRecordMatchBoard();
        return;
    }
    if (game.mIsTournamentGame()) {
        mScoreTournamentBoard();
        return;
    }
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    COnlineSession* online = doc.mIsOnlineConnected() ? mOnlineSession() : nullptr;
    // Once the replay at the second table is scored, the partnerships
    // think again (a guest's levels come with the host's profiles).
    if (table.m_scoringMethod == kDuplicateScoring && gui.m_DRImmediate && !table.m_duplicateScore.m_FirstTableScored &&
        !(online != nullptr && !online->m_isHost))
        mRestoreReplayLevels();
    if (online != nullptr) {
        online->mScoreDeal();
        return;
    }
    switch (doc.m_pTableSupervisor->m_scoringMethod) {
    case kDuplicateScoring:
    case kRubberScoring: {
        const int answer = mShowScoreSheet(doc.m_pTableSupervisor->m_scoringMethod, true);
        if (answer == CDuplicateScoreDlg::IDC_SKIP_REPLAY) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(true);
            mPostCommand(NCmd::AdvanceToNextDeal);
            return;
        }
        if (answer != IDOK) {
            mPostCommand(NCmd::EndGame);
            return;
        }
        break;
    }
    case kRawScoring:
        if (gui.m_dealFileMode == CGuiSettings::kReplayingSavedDeal) {
            mPostCommand(NCmd::SavePpl);
            return;
        }
        break;
    default:
        return;
    }
    doc.m_command.m_verb = CV_INITIALIZE_DEAL;
    doc.mRunCommand(true);
    mPostCommand(NCmd::AdvanceToNextDeal);
}
