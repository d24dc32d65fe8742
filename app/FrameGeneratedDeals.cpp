// The main frame's generated deals: the deal generator (32827) and the play
// of its deals, and of the deals of a generated-deal file, through the
// next-deal command (32783).

#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "deals/GeneratedDealsFile.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kNoMoreGeneratedDealsId = 7011; // "No more generated deals!"
constexpr int kErrorReadingFileId = 2558;     // "Error reading from file!"
constexpr const char* kCannotOpen = "Error opening file!";
constexpr const char* kNoDealNumber = "it holds no deal number (a line with a number from 1 to 2147483647)";
constexpr const char* kFilter = "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||";
constexpr int kGeneratedDealsKind = 2;
constexpr int kRawScoring = 4;

} // namespace

void CMainFrame::OnGeneratedDeals()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    game.m_gameKind = CGameSettings::kGeneratedDeals;
    CDealGeneratorDlg dialog(doc, this, *m_practiceClock);
    const int result = dialog.mDoModal();
    if (result != IDOK) {
        // Exit changed no settings: the end of the game has none to put
        // back (reading them back would undo what the user changed since
        // they were last stored, such as the deal source of an option set).
        // Deals saved to a file are what Play Vizozu plays next: the
        // generated deals become the deal source (for this session).
        if (dialog.mSavedDeals())
            game.m_dealSourceType = CGameSettings::kListedDeals;
        game.m_gameKind = CGameSettings::kNoGame;
        mPostCommand(NCmd::EndGame);
        return;
    }
    // The end of the game puts these settings back.
    game.mSaveToRegistry();
    gui.mSaveToRegistry();
    game.m_dealSourceType = CGameSettings::kListedDeals;
    game.m_dealSource.m_kind = 1;
    game.m_newStyleDealNumbers = false;
    game.m_scoringKind = kRawScoring;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        gui.m_handShown[seat] = game.m_PlayerType[seat];
    game.m_PreferredDealer = 0;
    game.m_PreferredBestHand = 0;
    game.m_onlineSimulation = false;
    if (!doc.mCreateTableSupervisor()) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    game.m_mode = 2;
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
    mPostCommand(NCmd::AdvanceToNextDeal);
}

bool CMainFrame::mReadGeneratedDeals()
{
    std::vector<CPracticeDeal>& deals = mDoc().m_practiceDeals;
    deals.clear();
    CTolvaneFileDialog dialog(kGeneratedDealsKind, true, "dgf", "", NFileDialog::FileMustExist, kFilter, this);
    if (dialog.mDoModal() != IDOK)
        return false;
    const std::filesystem::path file = dialog.mGetPathName();
    if (std::string why; NGeneratedDeals::mRead(file, deals, &why) != 0) {
        CUi::mAppMessageBox(NRegularFile::mFaultText(kCannotOpen, file, why), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A file without a single deal number is not what the generator saves:
    // the user is told rather than sent back without a word.
    if (deals.empty()) {
        CUi::mAppMessageBox(NRegularFile::mFaultText(CUt::mLoadString(kErrorReadingFileId), file, kNoDealNumber),
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CMainFrame::mPlaysGeneratedDeals() const
{
    const CGameSettings& game = *mDoc().m_pGameSettings;
    return mDoc().m_pTableSupervisor && game.m_dealSourceType == CGameSettings::kListedDeals &&
           (game.m_gameKind == CGameSettings::kGeneratedDeals || game.m_gameKind == CGameSettings::kNormalGame);
}

void CMainFrame::mAdvanceGeneratedDeal()
{
    CTolvane15Doc& doc = mDoc();
    const CGameSettings& game = *doc.m_pGameSettings;
    std::vector<CPracticeDeal>& set = doc.m_practiceDeals;
    // The end of the deals comes before the table moves on: the message
    // shows over the last deal played, with no other deal dealt behind it.
    auto endOfSet = [this] {
        m_newSetPending = true;
        CUi::mMessageBox(CUt::mLoadString(kNoMoreGeneratedDealsId));
        mPostCommand(NCmd::EndGame);
    };
    if (set.empty() && game.m_gameKind == CGameSettings::kGeneratedDeals) {
        endOfSet();
        return;
    }
    // Ordinary play from generated deals reads a file at the start of each
    // set.
    if (set.empty() && m_newSetPending) {
        m_newSetPending = false;
        if (!mReadGeneratedDeals()) {
            m_newSetPending = true;
            mPostCommand(NCmd::EndGame);
            return;
        }
    }
    if (set.empty()) {
        endOfSet();
        return;
    }

    mLeaveDealForNext();
    // The list is played from its end.
    const int number = set.back().m_dealNumber;
    set.pop_back();
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(false);
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.m_command.m_oldDealNumber = number;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.mRunCommand(true);
    mStartBidding();
}
