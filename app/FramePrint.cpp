// The printing and score commands of DRAV's main window: the table printed
// as the view draws it, the page set-up, the deal's information and the
// hands of a run of deals on paper, the score sheets, and a saved score
// loaded.

#include "analysis/ScoreFile.h"
#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "app/TolvaneView.h"
#include "deals/OnlineSession.h"
#include "display/DisplayUt.h"
#include "display/PrintJob.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/ScoreSheets.h"
#include "display/WindowPrinting.h"
#include "model/DealNumber.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <optional>

namespace {

constexpr const char* kDocumentTitle = "Dravell";
// Compared with the game's m_scoringKind. A kind that is neither of these two, such as the 4 a
// convention practice sets, has no score sheet.
constexpr int kRubberKind = 1;
constexpr int kDuplicateKind = 2;
constexpr int kScoreFileKind = 4; // kept with the saved deals

constexpr int kPrintErrorId = 8146;
constexpr int kDealInformationId = 7235;
constexpr int kNewStyleNumberId = 2616;
constexpr int kUserEnteredId = 7236;
constexpr int kDealNumberId = 7237;
constexpr int kDealNumberLabelId = 2617;
constexpr int kNotApplicableId = 2620;
constexpr int kGameTypeId = 7238;
constexpr int kGameTypeNameId = 8027;
constexpr int kDealerId = 7229;
constexpr int kVulnerabilityId = 7240;
constexpr int kVulnerabilityNameId = 8041;
constexpr int kBestHandId = 7241;
// Indexed by m_PreferredBestHand when that is 0 to 2, so 8143 to 8145 are used; larger values
// count from kBestHandSeatId instead, where 3 gives 8037.
constexpr int kBestHandSideId = 8143;
constexpr int kBestHandSeatId = 8034;
constexpr int kNorthSouthTricksId = 7242;
constexpr int kEastWestTricksId = 7243;
constexpr int kContractId = 7246;
constexpr int kIncompleteId = 7247;
constexpr int kPassedOutId = 7245;
constexpr int kById = 7231;
// The strain, 0 for clubs to 4 for notrump, is added to this and to the next id. The order of the
// strings therefore has to match the strain numbers of the bids.
constexpr int kStrainNameId = 8063;  // "Club" .. "Notrump", one level
constexpr int kStrainsNameId = 8053; // "Clubs" .. "Notrump"
constexpr int kSuitLetterId = 8058;
constexpr int kSetOfDealsId = 7964;
constexpr int kSetOfDealsContinuedId = 7319;
constexpr int kDealId = 7965;
constexpr int kDealNumberShortId = 7966;

constexpr int kGameKinds = 9;
// Seven rows of three blocks. A change here has to fit the grid in OnPrintSetOfHands, whose last
// row starts at y = 40 + 140 * 6 = 880.
constexpr int kDealsOnAPage = 21;

std::string Text(int id)
{
    return CUt::mLoadString(id);
}

std::string Filled(int id, std::initializer_list<std::string_view> values)
{
    return CUt::mFormatText(CUt::mLoadString(id), values);
}

// West, North, East, South from the left.
int ColumnOf(TPlayer seat)
{
    // West is seat 3, so (3 + 1) % 4 puts it in column 0, and North, seat 0, falls in column 1.
    return (seat + 1) % 4;
}

void PrintHeads(CPrintJob& job, int left, int y)
{
    // (column + 3) % 4 undoes ColumnOf: column 0 gives seat 3, West. The 75 units between heads
    // are also the column width in PrintAuction and PrintPlay, so the three have to change
    // together.
    for (int column = 0; column < 4; ++column)
        job.mPrintText(left + 75 * column, y, CUt::mSeatName((column + 3) % 4));
}

// The seat's four suits from the spades down, a line each.
void PrintHand(CPrintJob& job, const CDeal& dealt, TPlayer seat, int x, int y)
{
    // Suits are numbered upwards from clubs, so 3 - k begins with the spades. The four lines take
    // up y to y + 60, which the callers allow for when they place the next block.
    for (int k = 0; k < 4; ++k) {
        std::string holding;
        CUt::mHoldingText(dealt, seat, 3 - k, holding);
        job.mPrintText(x, y + 20 * k, holding);
    }
}

// 8146 for a job that could not begin or failed to print, with the printing
// system's reason when it gave one; nothing for a cancelled print dialog.
void ReportFailure(const CPrintJob& job, CWindowBase* owner)
{
    if (job.mWasCancelled())
        return;
    const std::string& reason = job.mFailure();
    CUi::mAppMessageBox(Text(kPrintErrorId) + (reason.empty() ? "" : "\n\n" + reason), MB_OK | MB_ICONEXCLAMATION,
                        owner);
}

std::string CardText(const TCard& card)
{
    return CUt::mRankShown(card.rank) + Text(kSuitLetterId + card.suit);
}

// "Contract: 2 Hearts** by East"; the declarer is the real seat also when
// the table is shown turned. Until the auction is over there is no
// contract to name, not even a passed-out one.
std::string ContractLine(const CTableSupervisor& table, int phase)
{
    // This test comes before the look at the contract bid, since a bid below one club would
    // otherwise be reported as a passed-out deal while the auction is still going on.
    if (phase <= COMPUTER_CONDUCTED_AUCTION)
        return Text(kIncompleteId);
    const TCall bid = table.m_contractBid;
    if (bid < CTableSupervisor::kOneClub)
        return Text(kPassedOutId);
    // A bid is 16 times its level plus its strain: 34 is level 2 and strain 2, "2 Hearts", while
    // 19 is level 1 and strain 3, one spade.
    const int level = bid / 16;
    const int strain = bid % 16;
    // A strain above 4 would load a string that names no strain: 8053 + 5 is already the first
    // suit letter. Such a bid throws, and the caller does not catch it.
    if (bid >= 133 || strain > 4)
        throw std::out_of_range("BID_LEVEL");
    // Level 1 takes the singular name and higher levels the plural, so 2 Hearts loads 8053 + 2 =
    // 8055.
    std::string line = Filled(kContractId, {CUt::mIntText(level),
                                            Text((level == 1 ? kStrainNameId : kStrainsNameId) + strain)});
    line += table.m_doubled == 2 ? "**" : table.m_doubled == 1 ? "*" : "";
    return line + Text(kById) + CUt::mSeatName(table.m_declarer);
}

void PrintAuction(CPrintJob& job, const CTableSupervisor& table, int b)
{
    PrintHeads(job, 0, b + 560);
    // The start is one row too high because the first call moves down a row, whoever makes it;
    // that call lands on b + 590.
    int y = b + 590 - 20;
    for (int i = 0; i < table.m_callCount; ++i) {
        const TPlayer seat = static_cast<TPlayer>((table.m_dealer + i) % 4);
        // A row runs from West to South. With North as dealer the first row begins in the second
        // column and holds three calls, and West's first call opens the next row.
        if (seat == WEST || i == 0)
            y += 20;
        const TCall call = table.mGetCallArray(i);
        // Doubles and suit bids are set 10 units to the right. Notrump bids are not: 1NT is 20,
        // and 20 % 16 is 4, which fails the test for a suit.
        const bool shifted = call == DOUBLE || (call >= CTableSupervisor::kOneClub && call % 16 < 4);
        job.mPrintText(75 * ColumnOf(seat) + (shifted ? 10 : 0), y, CUt::mCallText(call));
    }
}

void PrintPlay(CPrintJob& job, const CTableSupervisor& table, int b)
{
    PrintHeads(job, 350, b + 560);
    int y = b + 590;
    // The loop runs one past the finished tricks to take in the one being played. With
    // m_trickNumber 5, rows 0 to 4 are complete and row 5 shows m_cardsInTrick cards, perhaps
    // none. After 13 tricks there is no further row.
    const int tricks = std::min(table.m_trickNumber, 13);
    for (int t = 0; t <= tricks && t < 13; ++t) {
        const bool complete = t < table.m_trickNumber;
        const int cards = complete ? 4 : table.m_cardsInTrick;
        const TPlayer leader = static_cast<TPlayer>(table.m_trickLeaders[t]);
        // Whoever wins a trick leads to the next, so the winner of a finished trick is the next
        // entry of m_trickLeaders. For the last trick, t = 12, that is entry 13, which the table
        // has to fill although no trick follows. An unfinished trick uses the seat winning so far.
        const TPlayer winner = static_cast<TPlayer>(complete ? table.m_trickLeaders[t + 1] : table.m_winningSeat);
        for (int k = 0; k < cards; ++k) {
            // Cards are stored in the order played, so k counts from the leader and not from
            // North: with West, seat 3, on lead, k = 1 is seat 0, North.
            const TPlayer seat = static_cast<TPlayer>((leader + k) % 4);
            const int x = 360 + 75 * ColumnOf(seat);
            const std::string card = CardText(table.mGetPlayArray(t, k));
            if (seat != winner)
                job.mPrintText(x, y, card);
            else
                job.mPrintText(complete ? x - 10 : x, y, "*" + card);
        }
        y += 20;
    }
}

} // namespace

void CMainFrame::mRegisterPrintCommands()
{
    const std::pair<int, CUt::EViewPrint> printing[] = {{NCmd::FilePrint, CUt::EViewPrint::Dialog},
                                                        {NCmd::FilePrintDirect, CUt::EViewPrint::Direct},
                                                        {NCmd::FilePrintPreview, CUt::EViewPrint::Preview}};
    // The way of printing is captured by value because the array is gone once this method returns.
    // The view is looked up through m_view when the command runs, not at registration.
    for (const auto& [id, how] : printing)
        mCommand(id, [this, how] { CUt::mPrintView(how, *m_view, kDocumentTitle); }, [](CCmdUI& ui) { ui.mEnable(true); });
    mCommand(NCmd::PrintSetup, [this] { CUi::mBackend().mPageSetupDialog(this); }, [](CCmdUI& ui) { ui.mEnable(true); });
    mCommand(NCmd::PrintDealInformation, [this] { OnPrintDealInfo(); }, [this](CCmdUI& ui) {
        const int phase = mDoc().mGamePhase();
        // The deal stays printable up to END_OF_DEAL, one of the phases in which the score sheet
        // command may already be disabled, as that one stops at END_OF_CARDPLAY.
        ui.mEnable(mDoc().m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= END_OF_DEAL);
    });
    // The handler creates a table of its own and destroys it afterwards, which would take the
    // table away from a game in progress; hence the command is for the opening screen only.
    mCommand(NCmd::PrintSetOfHands, [this] { OnPrintSetOfHands(); }, [this](CCmdUI& ui) { OnUpdateOpeningScreenOnly(ui); });
    mCommand(NCmd::LoadScore, [this] { OnLoadScore(); }, [this](CCmdUI& ui) { OnUpdateOpeningScreenOnly(ui); });
    mCommand(NCmd::ScoreSheet, [this] { OnScoreSheet(); }, [this](CCmdUI& ui) { OnUpdateScoreSheet(ui); });
}

// ---- Score sheets ----

int CMainFrame::mShowScoreSheet(int scoringKind, bool afterDeal)
{
    CTolvane15Doc& doc = mDoc();
    // The sheet calls this when it needs a file name and passes itself as the owner. An empty
    // optional means the user cancelled the file dialog.
    const TScoreFileChooser chooser = [](CWindowBase& owner) -> std::optional<std::string> {
        CTolvaneFileDialog dialog(kScoreFileKind, false, "tqs", "", NFileDialog::OverwritePrompt, CScoreFile::kFilter,
                                  &owner);
        if (dialog.mDoModal() != IDOK)
            return std::nullopt;
        return dialog.mGetPathName();
    };
    if (scoringKind == kDuplicateKind) {
        CDuplicateScoreDlg sheet(doc, chooser, this);
        // At an online table each computer reads the score of its user's
        // side.
        const COnlineSession* online = doc.mIsOnlineConnected() ? mOnlineSession() : nullptr;
        // Only East and West need the change; for North, South and play without a connection the
        // sheet keeps the side it starts with.
        if (online != nullptr && (online->m_mySeat == EAST || online->m_mySeat == WEST))
            sheet.m_yourSide = EAST_WEST;
        // This has to be set up before mRunDealWindow, which returns only when the sheet has
        // closed.
        if (afterDeal)
            mAskBeforeLeaving(sheet);
        return mRunDealWindow(sheet);
    }
    if (scoringKind == kRubberKind) {
        CRubberScoreDlg sheet(doc, chooser, this);
        if (afterDeal)
            mAskBeforeLeaving(sheet);
        return mRunDealWindow(sheet);
    }
    // A scoring kind without a sheet gives the same answer as a sheet the user cancelled, so
    // callers cannot tell the two apart.
    return IDCANCEL;
}

void CMainFrame::OnScoreSheet()
{
    if (mDoc().m_pTableSupervisor)
        mShowScoreSheet(mDoc().m_pGameSettings->m_scoringKind);
}

void CMainFrame::OnUpdateScoreSheet(CCmdUI& ui)
{
    CTolvane15Doc& doc = mDoc();
    const int phase = doc.mGamePhase();
    const int kind = doc.m_pGameSettings->m_scoringKind;
    ui.mEnable(doc.m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= END_OF_CARDPLAY
               && (kind == kRubberKind || kind == kDuplicateKind) && !doc.mAllSeatsComputer());
}

void CMainFrame::OnLoadScore()
{
    CTolvane15Doc& doc = mDoc();
    CTolvaneFileDialog dialog(kScoreFileKind, true, "tqs", "", NFileDialog::OverwritePrompt, CScoreFile::kFilter,
                              this);
    if (dialog.mDoModal() != IDOK || dialog.mGetPathName().empty())
        return;
    // The file is read whole before anything changes: a file that cannot
    // be read leaves the settings and the opening screen as they were.
    int method = 0;
    CDuplicateScore duplicate;
    CRubberScore rubber;
    std::string why;
    const TScoreFileStatus status = CScoreFile::mLoad(dialog.mGetPathName(), method, duplicate, rubber, why);
    if (status != TScoreFileStatus::kOk) {
        CUi::mAppMessageBox(CScoreFile::mLoadMessage(status, dialog.mGetPathName(), why), MB_OK | MB_ICONEXCLAMATION,
                            this);
        return;
    }
    CGameSettings& game = *doc.m_pGameSettings;
    // The table is created with the loaded method already in the settings. The old pair is kept so
    // that a failed creation can put both back; the mode and game kind change only after it has
    // succeeded.
    const int oldMethod = game.m_ScoringMethod;
    const int oldKind = game.m_scoringKind;
    game.m_ScoringMethod = method;
    game.m_scoringKind = method == SCORING_RUBBER ? kRubberKind : kDuplicateKind;
    if (!doc.mCreateTableSupervisor()) {
        game.m_ScoringMethod = oldMethod;
        game.m_scoringKind = oldKind;
        return;
    }
    game.m_mode = 2;
    game.m_gameKind = CGameSettings::kNormalGame;
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.SetModifiedFlag();
    // The command carries the scores, so they are filled in before CV_SET_SCORE runs on the new
    // table.
    doc.m_command.m_duplicateScore = duplicate;
    doc.m_command.m_rubberScore = rubber;
    doc.m_command.m_verb = CV_SET_SCORE;
    doc.mRunCommand(true);
    // Posted, so the deal comes after this handler has returned. OnAdvanceToNextDeal needs the
    // table created above; without one it would end the game.
    mPostCommand(NCmd::AdvanceToNextDeal);
}

// ---- Printing on paper ----

void CMainFrame::OnPrintDealInfo()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    const CGameSettings& game = *doc.m_pGameSettings;
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    const int phase = doc.mGamePhase();

    CPrintJob job;
    if (!job.mBeginJob(false, this)) {
        ReportFailure(job, this);
        return;
    }
    // The busy cursor while the page is laid out, not over the print
    // dialog that may open when the job ends.
    std::optional<CBusyCursor> busy(std::in_place);
    job.mPrintText(250, 0, Text(kDealInformationId));
    // At the very start of the auction the new-style number is printed only if the bidding box has
    // its window. Without that line b is 50 instead of 80, and everything placed from b moves up
    // by 30.
    const bool newStyleLine = phase > START_OF_AUCTION || (m_pAuctionDlg && m_pAuctionDlg->mHasWindow());
    const int b = newStyleLine ? 80 : 50;
    if (newStyleLine) {
        const CVectorOfDigits number = gui.m_dealCounter != 0 ? gui.m_shownDealNumber : table.mGetNewDealNumber();
        job.mPrintText(0, 50, Text(kNewStyleNumberId) + mDealNumberDisplayText(number));
    }
    std::string dealNumber;
    // Deal source 0 comes first, so a deal the user entered is named as such even if the table
    // holds a number. A number of 0 means there is none and prints as not applicable.
    if (game.m_dealSourceType == 0)
        dealNumber = Text(kUserEnteredId);
    else if (table.m_oldDealNumber != 0)
        dealNumber = Filled(kDealNumberId, {CUt::mIntText(table.m_oldDealNumber)});
    else
        dealNumber = Text(kDealNumberLabelId) + Text(kNotApplicableId);
    job.mPrintText(0, b, dealNumber);
    const int kind = game.m_gameKind;
    // A game kind outside 0 to 8 leaves the name blank rather than load an unrelated string.
    job.mPrintText(400, b, Filled(kGameTypeId, {kind >= 0 && kind < kGameKinds ? Text(kGameTypeNameId + kind) : ""}));
    job.mPrintText(0, b + 30, Filled(kDealerId, {CUt::mSeatName(table.m_dealer)}));
    job.mPrintText(0, b + 60, Filled(kVulnerabilityId, {Text(kVulnerabilityNameId
                                                             + CUt::mVulnerabilityIndex(table.m_vulnerable[NORTH_SOUTH],
                                                                                        table.m_vulnerable[EAST_WEST]))}));
    const int best = game.m_PreferredBestHand;
    job.mPrintText(400, b + 60, Filled(kBestHandId, {Text(best < 3 ? kBestHandSideId + best : kBestHandSeatId + best)}));
    job.mPrintText(0, b + 90, Filled(kNorthSouthTricksId, {CUt::mIntText(table.mTricksWon(NORTH_SOUTH))}));
    job.mPrintText(400, b + 90, Filled(kEastWestTricksId, {CUt::mIntText(table.mTricksWon(EAST_WEST))}));
    job.mPrintText(0, b + 150, ContractLine(table, phase));

    const CDeal dealt = table.mGetOriginalDeal();
    const struct {
        TPlayer m_seat;
        int m_x;
        int m_y;
    } hands[] = {{NORTH, 250, b + 200}, {WEST, 100, b + 310}, {EAST, 400, b + 310}, {SOUTH, 250, b + 420}};
    for (const auto& hand : hands) {
        job.mPrintText(hand.m_x, hand.m_y, CUt::mSeatName(hand.m_seat));
        PrintHand(job, dealt, hand.m_seat, hand.m_x, hand.m_y + 30);
    }
    // Without a call the heads would stand over an empty table, so the auction is left out
    // altogether.
    if (phase > START_OF_AUCTION && table.m_callCount >= 1)
        PrintAuction(job, table, b);
    if (phase > 6)
        PrintPlay(job, table, b);
    busy.reset();
    if (!job.mEndJob())
        ReportFailure(job, this);
}

void CMainFrame::OnPrintSetOfHands()
{
    CTolvane15Doc& doc = mDoc();
    CPrintSetOfHandsDlg dialog(this, doc.m_pGameSettings->m_randomState);
    if (dialog.mDoModal() != IDOK)
        return;
    if (!doc.mCreateTableSupervisor())
        return;
    CPrintJob job;
    if (!job.mBeginJob(false, this)) {
        ReportFailure(job, this);
        // From here on the table exists only for this printing, so leaving early has to destroy it
        // as the normal end does.
        doc.mDestroyTableSupervisor();
        return;
    }
    std::optional<CBusyCursor> busy(std::in_place);
    const int first = dialog.m_startingDealNumber;
    const TPlayer seat = static_cast<TPlayer>(dialog.m_seat);
    const std::string seatName = CUt::mSeatName(seat);
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(false);
    // From deal 1 (or below) the first deal is dealt here and printed as it
    // is; from a later deal its predecessor is dealt and the loop moves on.
    bool firstInPlace = first < 2;
    // For a start at deal 5, deal 4 is dealt here and the first pass of the loop moves on to 5.
    // For a start at 1 or below, deal 1 is dealt and the first pass prints it without moving.
    doc.m_command.m_oldDealNumber = firstInPlace ? 1 : first - 1;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(false);
    job.mPrintText(275, 0, Filled(kSetOfDealsId, {seatName}));
    int block = 0;
    for (int i = 0; i < dialog.m_numberOfDeals; ++i) {
        if (!firstInPlace) {
            doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
            doc.mRunCommand(false);
            doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
            doc.mRunCommand(false);
        }
        firstInPlace = false;
        // Deal 22, i = 21, opens the second page. The block count starts again there, while the
        // printed deal count goes on. Testing i > 0 keeps the first deal on the page already
        // begun.
        if (i > 0 && i % kDealsOnAPage == 0) {
            job.mNewPage();
            job.mPrintText(275, 0, Filled(kSetOfDealsContinuedId, {seatName}));
            block = 0;
        }
        // Three columns of 250 and rows of 140 units: block 4 stands at x = 250, y = 180. A
        // block's last suit line is at y + 100, which leaves 40 before the next row.
        const int x = 250 * (block % 3);
        const int y = 40 + 140 * (block / 3);
        const CTableSupervisor& table = *doc.m_pTableSupervisor;
        job.mPrintText(x, y, Filled(kDealId, {CUt::mIntText(i + 1)}));
        // The number is read back from the table after each deal, not counted up from the starting
        // number.
        job.mPrintText(x, y + 20, Filled(kDealNumberShortId, {CUt::mIntText(table.m_oldDealNumber)}));
        PrintHand(job, table.mGetOriginalDeal(), seat, x, y + 40);
        ++block;
    }
    busy.reset();
    // Every hand has been handed to the job as text by now, so the table can go before the job
    // ends, and a failed or cancelled print needs no clean-up of its own.
    doc.mDestroyTableSupervisor();
    if (!job.mEndJob())
        ReportFailure(job, this);
}
