// The main frame's saved deals: the personal play library's editor around
// PPL Main (32820) with the end of entering a bidding or a play, opening a
// saved-deal or PBN file (32821) and the next deal from it (32822).
//
// Opened from Deal Complete, the editor saves the game's deal without
// costing the game: the deal stays on the table as it was played, and
// after the save (or the editor's Cancel) the user is back at Deal Complete
// with the deal still to be scored. Editing its hands, bidding or play
// takes it off the table: that is asked first, and then the editor's end
// is the game's. Escape and the close box of PPL Main end the game, and ask
// first what Return To Main Menu asks.

#include "app/BiddingFootnoteDlg.h"
#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "app/MainFrame.h"
#include "app/PPLMainDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "app/TolvaneView.h"
#include "deals/PPLDeal.h"
#include "deals/PPLDealPlay.h"
#include "display/DisplayUt.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

#include <cctype>
#include <filesystem>

namespace {

constexpr int kSpecifiedContractId = 2554; // "We have a specified contract: %s"
constexpr int kInvalidPlayStateId = 2584;  // "Error. Invalid TS state while editing the play in PPL"
constexpr int kBidAndPlayAsEnteredId = 7014; // "Do you wish to bid and play the hands as entered?"
constexpr int kNoAuctionSavedId = 7015;    // "There is no auction saved!"
constexpr int kEditingEndsGameId = 9530;   // "Editing the hands, the bidding or the play takes the deal ..."
constexpr int kSavedDealsKind = 1;
constexpr const char* kSaveFilter = "Tolvane PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||";
constexpr const char* kOpenFilter = "Tolvane PPL (*.ppl)|*.ppl|PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*||";
constexpr int kRawScoring = 4;

// The modes of the library (the display settings' deal-file mode).
constexpr int kEnteringHands = CGuiSettings::kEnteringHands;
constexpr int kEnteringAuction = CGuiSettings::kEnteringAuction;
constexpr int kReadingFile = 4;
constexpr int kReplaying = CGuiSettings::kReplayingSavedDeal;
constexpr int kPlayingFreely = CGuiSettings::kSavedDealReplayed;
constexpr int kEditorOpen = 7;

// The mode PPL Main opens again in after Bidding Footnote, Last Critical
// Trick or a save not made: locked as it was (the deal of a game saved from
// Deal Complete keeps its hands, bidding and play), else in the middle of an
// editing session.
int ModeBackToPplMain(bool editingLocked)
{
    return editingLocked ? kEditorOpen : kEnteringAuction;
}

} // namespace

// ---- PPL Main ----

void CMainFrame::OnPplMain()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    CPPLDeal& record = doc.m_dealRecord;
    const bool afresh = gui.m_dealFileMode == 0 || gui.m_dealFileMode == kEditorOpen;
    gui.m_dealFileMode = kEditorOpen;
    mClosePplEnterWindow();
    // The game's deal waiting at Deal Complete is on the table as the record
    // holds it, its play over: the table keeps it, untouched, for its score.
    const bool dealWaits = mPplDealWaits();
    m_pplDealWaits = dealWaits;
    if (doc.m_pTableSupervisor && !dealWaits) {
        const TPPLReplay replay = doc.mReplayDealRecord();
        if (!replay.mComplete())
            CUi::mMessageBox(CDealsListDlg::mReplayReport("The deal", replay), {}, MB_OK | MB_ICONEXCLAMATION);
    }
    gui.mUpdateHandVisibility();

    CPPLMainDlg dialog(record, doc.m_phase, this);
    dialog.m_Name = record.m_Name;
    dialog.m_Description = record.m_Description;
    dialog.m_Commentary = record.m_Commentary;
    dialog.m_editingLocked = afresh;
    // Escape and the close box drop the deal being saved and end the game.
    mAskBeforeLeaving(dialog);
    if (dealWaits) {
        CPPLMainDlg* asking = &dialog;
        dialog.m_mayEdit = [this, asking] {
            const std::string question = CUt::mLoadString(kEditingEndsGameId);
            if (CUi::mMessageBox(question, {}, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, asking) != IDYES)
                return false;
            m_pplDealWaits = false;
            return true;
        };
    }
    const int result = dialog.mDoModal();
    record.m_Name = dialog.m_Name;
    record.m_Description = dialog.m_Description;
    record.m_Commentary = dialog.m_Commentary;

    switch (result) {
    case IDOK:
        mSavePplDeal(afresh);
        return;
    case CPPLMainDlg::IDC_EDIT_HANDS:
        gui.m_dealFileMode = kEnteringHands;
        if (doc.m_pTableSupervisor) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(true);
        }
        mPostCommand(NCmd::AdvanceToNextDeal);
        return;
    case CPPLMainDlg::IDC_ENTER_BIDDING:
        mEnterPplBidding();
        return;
    case CPPLMainDlg::IDC_ENTER_PLAY:
        mEnterPplPlay();
        return;
    case CPPLMainDlg::IDC_BIDDING_FOOTNOTE:
        mEditPplFootnotes(afresh);
        return;
    case CPPLMainDlg::IDC_LAST_CRITICAL_TRICK:
        mEditPplLastCriticalTrick(afresh);
        return;
    default:
        // Its Cancel, while the game's deal waits, goes back to Deal
        // Complete: the deal is not saved, the game goes on.
        if (dealWaits && !dialog.mClosingAsked()) {
            mBackToDealComplete();
            return;
        }
        m_pplDealWaits = false;
        mPostCommand(NCmd::EndGame);
        return;
    }
}

bool CMainFrame::mPplDealWaits() const
{
    const CTolvane15Doc& doc = mDoc();
    return m_pplDealWaits && doc.m_pTableSupervisor && doc.m_phase == END_OF_CARDPLAY &&
           doc.m_pGameSettings->m_mode >= 2;
}

void CMainFrame::mBackToDealComplete()
{
    m_pplDealWaits = false;
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    gui.m_dealFileMode = 0;
    gui.mUpdateHandVisibility();
    gui.m_repaintAll = true;
    mDoc().SetModifiedFlag(true);
    mPostCommand(NCmd::DealComplete);
}

void CMainFrame::mSavePplDeal(bool editingLocked)
{
    CTolvane15Doc& doc = mDoc();
    CPPLDeal& record = doc.m_dealRecord;
    const int index = doc.m_pGuiSettings->m_pplDealIndex;
    std::string path = doc.m_pGuiSettings->m_pplFilePath;
    // A save not made (the file dialog cancelled, the file refused) opens
    // PPL Main again as it was.
    doc.m_pGuiSettings->m_dealFileMode = ModeBackToPplMain(editingLocked);
    if (index == -1) {
        CTolvaneFileDialog dialog(kSavedDealsKind, false, "ppl", "", 0, kSaveFilter, this);
        if (dialog.mDoModal() != IDOK) {
            mPostCommand(NCmd::PplMain);
            return;
        }
        path = dialog.mGetPathName();
    }
    if (record.m_Contract == CPPLDeal::kContractBeingEntered)
        record.m_Contract = 0;
    const int result = index == -1 ? record.mAppendToPPL(path) : record.mWritePPLAt(path, index);
    if (result != CPPLDeal::kDone) {
        // Nothing is lost: the deal stays in the editor, and a file that
        // is no whole saved-deal file is told as such, untouched.
        std::string why = CPPLDeal::mResultText(result);
        std::string bytes;
        if ((result == CPPLDeal::kBadHeader || result == CPPLDeal::kBadRecord) && NPPLDeal::mReadFile(path, bytes) &&
            !CPPLDeal::mFileFaultText(bytes).empty()) {
            why = CPPLDeal::mFileFaultText(bytes);
            why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
            why += ". The file was left as it was.";
        }
        CUi::mMessageBox("The deal could not be saved in " + std::filesystem::path(path).filename().string() + ": " +
                             why,
                         {}, MB_OK | MB_ICONEXCLAMATION);
        mPostCommand(NCmd::PplMain);
        return;
    }
    if (!record.mAuctionFitsPPL())
        CUi::mMessageBox("The auction has " + std::to_string(record.m_NumCalls) +
                             " calls, more than a saved deal holds: the deal was saved with its contract and play, "
                             "without its calls and footnotes.",
                         {}, MB_OK | MB_ICONINFORMATION);
    if (mPplDealWaits()) {
        mBackToDealComplete();
        return;
    }
    m_pplDealWaits = false;
    mPostCommand(NCmd::EndGame);
}

void CMainFrame::mEnterPplBidding()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    CPPLDeal& record = doc.m_dealRecord;
    gui.m_dealFileMode = kEnteringAuction;
    CStartBiddingDlg start(doc, this);
    mAskBeforeLeaving(start);
    const int choice = start.mDoModal();
    if (choice != CStartBiddingDlg::IDC_BID && choice != CStartBiddingDlg::IDC_SPECIFY) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    record.m_Contract = CPPLDeal::kContractBeingEntered;
    record.m_NumCalls = 0;
    record.m_Footnotes.clear();
    record.m_Trick = 0;
    record.m_CardInTrick = 0;
    record.m_LastCriticalTrick = 0;
    if (choice == CStartBiddingDlg::IDC_SPECIFY) {
        CSpecifyContractDlg specify(doc, this);
        if (specify.mDoModal() == IDOK) {
            record.m_Contract = specify.mContract();
            record.m_Declarer = specify.m_declarer;
            record.m_Doubling = specify.m_doubling;
        }
        mPostCommand(NCmd::PplMain);
        return;
    }
    if (doc.m_pTableSupervisor) {
        doc.m_command.m_verb = CV_START_DEAL_OVER;
        doc.mRunCommand(true);
    }
    mShowPplEnterWindow();
    doc.m_pGameSettings->m_mode = 3;
    gui.mOnNewDeal();
    mStartBidding();
}

void CMainFrame::mEnterPplPlay()
{
    CTolvane15Doc& doc = mDoc();
    CPPLDeal& record = doc.m_dealRecord;
    doc.m_pGuiSettings->m_dealFileMode = kEnteringAuction;
    record.m_Trick = 0;
    record.m_CardInTrick = 0;
    record.m_LastCriticalTrick = 0;
    if (doc.m_phase < START_OF_CARDPLAY || doc.m_phase > END_OF_CARDPLAY || !doc.m_pTableSupervisor) {
        CUi::mMessageBox(CUt::mLoadString(kInvalidPlayStateId));
    } else {
        // Every card taken back; a refused step ends the loop.
        while (doc.m_phase > START_OF_CARDPLAY) {
            doc.m_command.m_verb = CV_STEP_BACK;
            doc.mRunCommand(true);
            if (doc.m_lastStatus != TS_NO_ERROR)
                break;
        }
    }
    mShowPplEnterWindow();
    doc.m_pGameSettings->m_mode = 3;
    mStartCardPlay();
}

void CMainFrame::mEditPplFootnotes(bool editingLocked)
{
    CTolvane15Doc& doc = mDoc();
    CPPLDeal& record = doc.m_dealRecord;
    doc.m_pGuiSettings->m_dealFileMode = kEditorOpen;
    CBiddingFootnoteDlg dialog(record.m_NumCalls, record.m_Dealer, record.m_Calls, this);
    for (std::size_t slot = 0; slot < CBiddingFootnoteDlg::kSlots && slot < record.m_Footnotes.size(); ++slot) {
        dialog.m_bidNumber[slot] = record.m_Footnotes[slot].m_BidNumber;
        dialog.m_footnote[slot] = record.m_Footnotes[slot].m_Text;
    }
    // Cancel keeps the footnotes the deal had; OK replaces them by the
    // slots that name a call.
    if (dialog.mDoModal() == IDOK) {
        record.m_Footnotes.clear();
        for (std::size_t slot = 0; slot < CBiddingFootnoteDlg::kSlots; ++slot)
            if (dialog.m_bidNumber[slot] != 0)
                record.m_Footnotes.push_back({dialog.m_bidNumber[slot], dialog.m_footnote[slot]});
    }
    doc.m_pGuiSettings->m_dealFileMode = ModeBackToPplMain(editingLocked);
    mPostCommand(NCmd::PplMain);
}

void CMainFrame::mEditPplLastCriticalTrick(bool editingLocked)
{
    CTolvane15Doc& doc = mDoc();
    CPPLDeal& record = doc.m_dealRecord;
    doc.m_pGuiSettings->m_dealFileMode = kEditorOpen;
    CLastCriticalTrickDlg dialog(PlayRecordOf(record), this);
    dialog.m_lastCriticalTrick = record.m_LastCriticalTrick;
    if (dialog.mDoModal() == IDOK)
        record.m_LastCriticalTrick = dialog.m_lastCriticalTrick;
    doc.m_pGuiSettings->m_dealFileMode = ModeBackToPplMain(editingLocked);
    mPostCommand(NCmd::PplMain);
}

// ---- PPL Enter ----

void CMainFrame::mShowPplEnterWindow()
{
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    if (!m_pPplEnterWnd) {
        m_pPplEnterWnd = std::make_unique<CPPLEnterDlg>([this] { mStopGameForPpl(); }, this);
        if (!m_pPplEnterWnd->mCreate()) {
            m_pPplEnterWnd.reset();
            return;
        }
        // At the right of the table under the information panel, clear of
        // the bidding box and the hands.
        const TRect frame = mWindowRect();
        const TRect enter = m_pPplEnterWnd->mWindowRect();
        m_pPplEnterWnd->mSetPosition(frame.right - enter.mWidth() - 16, frame.top + frame.mHeight() / 4);
    }
    gui.m_pplFrameWindow = m_pPplEnterWnd.get();
    m_pPplEnterWnd->mShowWindow(true);
}

void CMainFrame::mClosePplEnterWindow()
{
    mDoc().m_pGuiSettings->m_pplFrameWindow = nullptr;
    m_pPplEnterWnd.reset();
}

void CMainFrame::mStopGameForPpl()
{
    const int phase = mDoc().m_phase;
    if (phase == START_OF_AUCTION || phase == DURING_AUCTION) {
        mDestroyBiddingBox();
    } else if (phase >= START_OF_CARDPLAY && phase <= END_OF_CARDPLAY) {
        if (m_view != nullptr)
            m_view->mStopGameTimers();
    } else {
        return;
    }
    mPostCommand(NCmd::PplMain);
}

// ---- Deal files ----

void CMainFrame::OnOpenPplOrPbn()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // The settings as they stand are what the end of the game puts back,
    // as for a match or a tournament: the end of a deal file's game reads
    // the stored game settings back.
    game.mSaveToRegistry();
    gui.m_dealFileMode = kReadingFile;
    game.m_dealSourceType = 0;
    game.m_dealSource.m_kind = 0;
    game.m_scoringKind = kRawScoring;
    game.m_ScoringMethod = kRawScoring;
    game.m_PreferredDealer = 0;
    game.m_PreferredBestHand = 0;
    game.m_onlineSimulation = false;
    // A new table from these settings.
    doc.mDestroyTableSupervisor();
    if (!doc.mCreateTableSupervisor()) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    // The table shows behind the file dialog and the Deals List.
    game.m_mode = 2;
    gui.mUpdateHandVisibility();
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
    CTolvaneFileDialog dialog(kSavedDealsKind, true, "ppl", "", NFileDialog::FileMustExist, kOpenFilter, this);
    if (dialog.mDoModal() != IDOK) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    gui.m_pplFilePath = dialog.mGetPathName();
    gui.m_pplDealIndex = -1;
    // A file that cannot be read (missing, a folder, a named pipe, a
    // device, too large) is refused by the list with its name and the
    // reason, before anything is shown.
    if (CDealsListDlg::mChooseDeal(doc, gui.m_pplFilePath, this) != IDOK) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    mPlayDealFromFile(true);
}

void CMainFrame::OnNextDealFromFile()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // The Deals List puts each deal it points at on the table: a table
    // turned for the last deal's North declarer is turned back first.
    gui.mOnNewDeal();
    gui.m_dealFileMode = kReadingFile;
    gui.mUpdateHandVisibility();
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
    // Within the game, Escape, the close box and Cancel of the list leave
    // it: they ask first.
    auto asking = [this](CDialogBase& list) {
        mAskBeforeLeaving(list);
        list.mAskOnCancelButtonToo();
    };
    if (CDealsListDlg::mChooseDeal(doc, gui.m_pplFilePath, this, asking) != IDOK) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    mPlayDealFromFile(false);
}

void CMainFrame::mPlayDealFromFile(bool opened)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    CPPLDeal& record = doc.m_dealRecord;
    if (!doc.m_pTableSupervisor) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    const bool savedDeal = !CDealsListDlg::mIsPbnPath(gui.m_pplFilePath);
    gui.mOnNewDeal();
    auto startOver = [&doc](bool withBookkeeping) {
        doc.m_command.m_verb = CV_START_DEAL_OVER;
        doc.mRunCommand(withBookkeeping);
    };
    const bool hasCalls = record.m_NumCalls != 0;
    if ((hasCalls || record.m_Contract != 0) && savedDeal) {
        const int answer = CUi::mMessageBox(CUt::mLoadString(kBidAndPlayAsEnteredId), {}, MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES && (hasCalls || record.m_Contract <= 0)) {
            gui.m_dealFileMode = kReplaying;
            startOver(true);
            mStartBidding();
            return;
        }
        if (answer == IDYES) {
            gui.m_dealFileMode = kReplaying;
            if (opened) {
                while (doc.m_phase > START_OF_CARDPLAY) {
                    doc.m_command.m_verb = CV_STEP_BACK;
                    doc.mRunCommand(false);
                    if (doc.m_lastStatus != TS_NO_ERROR)
                        break;
                }
            } else {
                startOver(false);
                doc.m_command.m_contract = TContract{record.m_Declarer, record.m_Contract, record.m_Doubling};
                doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
                doc.mRunCommand(true);
            }
            CUi::mMessageBox(CUt::mFormatText(CUt::mLoadString(kSpecifiedContractId),
                                              {CUt::mContractText(record.m_Contract, record.m_Declarer,
                                                                  record.m_Doubling)}));
            doc.m_pGameSettings->m_mode = 3;
            mStartCardPlay();
            return;
        }
        gui.m_dealFileMode = kPlayingFreely;
        doc.mResetDealRecord();
    } else {
        // A PBN board is played afresh as it stands: a hand record has no
        // auction to miss.
        if (savedDeal && !hasCalls && record.m_Contract == 0)
            CUi::mMessageBox(CUt::mLoadString(kNoAuctionSavedId));
        gui.m_dealFileMode = kPlayingFreely;
        const std::string commentary = record.m_Commentary;
        doc.mResetDealRecord();
        record.m_Commentary = commentary;
    }
    startOver(true);
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
    mStartBidding();
}
