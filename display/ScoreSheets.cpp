/*
 * Shows the running score as one of two dialogs, a duplicate sheet comparing two tables and a
 * rubber sheet with points above and below the line. Each builds its own template with rectangles
 * in dialog units, and its mFillSheet reads the score from the host's table and writes it into
 * controls whose ids are computed from a base id plus a row. The common base class handles Clear,
 * Print and saving to a file. Clear runs a table command and then fills the sheet again, so
 * mFillSheet must be able to run repeatedly on an open dialog.
 */
#include "display/ScoreSheets.h"

#include "analysis/ScoreFile.h"
#include "display/DealHost.h"
#include "display/DisplayUt.h"
#include "display/WindowPrinting.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <array>

namespace {

constexpr int kDuplicateScoring = 2;

constexpr int kTotalsId = 7093;
constexpr int kOneBoardTotalId = 7094;
constexpr int kBoardTotalsId = 7713;
constexpr int kChicagoDuplicateId = 8142;
constexpr int kChicagoRubberId = 8141;
constexpr int kOneRubberTotalId = 7350;
constexpr int kRubberTotalsId = 7348;
constexpr int kOneOvertrickId = 7352;
constexpr int kOvertricksId = 7345;
constexpr int kOneUndertrickId = 7356;
constexpr int kUndertricksId = 7346;
constexpr int kSlamBonusId = 7353;
constexpr int kDoubledBonusId = 7354;
constexpr int kRedoubledBonusId = 9550;
constexpr int kHonorsId = 7355;
constexpr int kRubberBonusId = 7357;
constexpr int kGameBonusId = 7359;
constexpr int kPartScoreBonusId = 7360;
constexpr int kChicagoScoreId = 7361;
constexpr int kMadeId = 7347;
constexpr int kDoubledId = 8051;
constexpr int kRedoubledId = 8052;
constexpr int kStrainLetterId = 8070;

// "1 Board Total", "3 Board Totals": the text for one, or the format for
// more with the count.
std::string CountText(int count, int oneId, int manyId)
{
    return count == 1 ? CUt::mLoadString(oneId) : CUt::mFormatText(CUt::mLoadString(manyId), {CUt::mIntText(count)});
}

// From the start of the auction up to, but not including, the end of the card play. The duplicate
// sheet leaves its contract lines blank in this span.
bool DuringTheDeal(int phase)
{
    return phase >= START_OF_AUCTION && phase < END_OF_CARDPLAY;
}

// A control rectangle in dialog units.
TRect At(int x, int y, int width, int height)
{
    return TRect::mFromSize(x, y, width, height);
}

void Label(CDialogTemplate& t, int id, const std::string& text, const TRect& rect, unsigned style = 0)
{
    // mStatic returns the control just added, so its rectangle can be set in the same statement;
    // Box and Button work the same way.
    t.mStatic(id, text, style).m_rect = rect;
}

void Box(CDialogTemplate& t, const std::string& title, const TRect& rect)
{
    t.mAdd(EControl::GroupBox, IDC_STATIC, title).m_rect = rect;
}

void Button(CDialogTemplate& t, int id, const std::string& text, int x, int y, int width, unsigned style = 0)
{
    t.mButton(id, text, style).m_rect = At(x, y, width, 14);
}

} // namespace

// ---- What both sheets share ----

CScoreSheetDlg::CScoreSheetDlg(const CDialogTemplate& t, CDealHost& host, TScoreFileChooser chooser,
                               CWindowBase* parent)
    : CDialogBase(t, parent), m_host(host), m_chooser(std::move(chooser))
{
    mOnCommand(IDC_CLEAR, [this] { OnClear(); });
    mOnCommand(IDC_PRINT, [this] { CUt::mPrintWindowImage(*this); });
}

void CScoreSheetDlg::OnClear()
{
    // The verb must be in the host's command before the command is run. The sheet is filled
    // afterwards, so that it shows the score as the table then holds it.
    m_host.mTableCommand().m_verb = CV_ZERO_SCORE;
    m_host.mRunTableCommand(false);
    mFillSheet();
}

void CScoreSheetDlg::OnCancel()
{
    // An online table cannot leave the sheet before its partner does.
    if (m_host.mIsOnlineConnected())
        return;
    CDialogBase::OnCancel();
}

// Shared by both sheets, with the flag choosing which score is written. Without a table or a file
// chooser it does nothing and says nothing; only a failed write brings up a message.
void CScoreSheetDlg::mSaveScore(bool duplicate)
{
    const CTableSupervisor* table = m_host.mTable();
    if (table == nullptr || !m_chooser)
        return;
    const auto path = m_chooser(*this);
    // No path, or an empty one, means that no file was chosen: nothing is written.
    if (!path || path->empty())
        return;
    const int method = m_host.mGameSettings().m_ScoringMethod;
    const TScoreFileStatus status = duplicate
                                        ? CScoreFile::mSaveDuplicate(*path, method, table->mGetDuplicateScore())
                                        : CScoreFile::mSaveRubber(*path, method, table->mGetRubberScore());
    if (status != TScoreFileStatus::kOk)
        CUi::mAppMessageBox(CScoreFile::mMessage(status), MB_OK | MB_ICONEXCLAMATION, this);
}

// ---- The duplicate sheet ----

CDuplicateScoreDlg::CDuplicateScoreDlg(CDealHost& host, TScoreFileChooser chooser, CWindowBase* parent)
    : CScoreSheetDlg(mMakeTemplate(), host, std::move(chooser), parent)
{
    mOnCommand(IDC_SKIP_REPLAY, [this] { OnSkipReplay(); });
}

CDialogTemplate CDuplicateScoreDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Duplicate Score", TSize{280, 162});
    const char* const rows[] = {"Contract:", "Trick Score:", "Under/Over Score:", "Bonus:"};
    for (int table = 0; table < 2; ++table) {
        const int left = 7 + 136 * table;
        Box(t, table == 0 ? "Table 1 Result" : "Table 2 Result", At(left, 4, 130, 62));
        // The four values of a table take consecutive ids from its contract line: + 1 trick score,
        // + 2 under or over score, + 3 bonus. mFillSheet writes by the same offsets, so the order
        // of the rows here and there must agree.
        const int first = table == 0 ? IDC_TABLE1_CONTRACT : IDC_TABLE2_CONTRACT;
        for (int row = 0; row < 4; ++row) {
            Label(t, IDC_STATIC, rows[row], At(left + 5, 16 + 12 * row, 62, 10));
            Label(t, first + row, "", At(left + 67, 16 + 12 * row, 60, 10));
        }
    }
    Label(t, 1076, "Your Score", At(100, 72, 70, 10), NStyle::CenterText);
    Label(t, 1077, "Tolvane Score", At(180, 72, 80, 10), NStyle::CenterText);
    const char* const lines[] = {"", "Difference", "IMPs"};
    // The line number is also the id offset in both score columns: 0 the table's score, 1 the
    // difference, 2 the IMPs, 3 the board totals. Only the last line's caption has an id of its
    // own, because mFillSheet rewrites it with the number of boards.
    for (int line = 0; line < 4; ++line) {
        const int y = 84 + 12 * line;
        if (line < 3)
            Label(t, IDC_STATIC, lines[line], At(12, y, 86, 10));
        else
            Label(t, IDC_BOARD_TOTALS, "  Board Totals", At(12, y, 86, 10));
        Label(t, IDC_YOUR_SCORE + line, "", At(100, y, 70, 10), NStyle::CenterText);
        Label(t, IDC_TOLVANE_SCORE + line, "", At(180, y, 80, 10), NStyle::CenterText);
    }
    Button(t, IDOK, "OK", 7, 140, 60, NStyle::DefaultButton);
    Button(t, IDC_SKIP_REPLAY, "Skip Replay", 73, 140, 64);
    Button(t, IDC_CLEAR, "Clear", 143, 140, 60);
    Button(t, IDC_PRINT, "Print", 209, 140, 64);
    return t;
}

// True once the replay has been scored too. m_FirstTableScored is set only while the first table's
// result waits for the second, so with a replay pending a cleared flag means that both results are
// in.
bool CDuplicateScoreDlg::mReplayPlayed() const
{
    const CTableSupervisor* table = m_host.mTable();
    return table != nullptr && table->m_replayPending && !table->m_duplicateScore.m_FirstTableScored;
}

bool CDuplicateScoreDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    const int phase = m_host.mGamePhase();
    // This is the exact opposite of the test in OnSkipReplay, so the button's caption matches what
    // a click does. Change the two conditions together.
    if (mReplayPlayed() || phase != END_OF_DEAL)
        mSetDlgItemText(IDC_SKIP_REPLAY, CUt::mLoadString(IDS_SAVE_SCORE));
    // A running deal counter means a Chicago game: the sheet then takes another caption, and
    // neither Clear nor the skip and save button can be used. This step and the two below only
    // ever disable controls, so their order does not matter and none undoes another.
    if (m_host.mGuiSettings().m_dealCounter != 0) {
        mEnableControl(IDC_CLEAR, false);
        mEnableControl(IDC_SKIP_REPLAY, false);
        mSetWindowText(CUt::mLoadString(kChicagoDuplicateId));
    }
    // Until the replay is scored there is no full comparison, and the score cannot be cleared.
    if (!mReplayPlayed())
        mEnableControl(IDC_CLEAR, false);
    if (m_host.mIsOnlineConnected() || phase < END_OF_CARDPLAY) {
        mEnableControl(IDC_CLEAR, false);
        mEnableControl(IDC_SKIP_REPLAY, false);
    }
    mFillSheet();
    return true;
}

void CDuplicateScoreDlg::mFillSheet()
{
    // Everything is blanked first, because the paths below return early or skip lines and would
    // otherwise leave old text after a refill. The loop walks all ids from the board totals to the
    // last line of table 2, so a control given an id in that range is blanked as well.
    for (int id = IDC_BOARD_TOTALS; id <= IDC_TABLE2_CONTRACT + 3; ++id)
        mSetDlgItemText(id, "");
    const CTableSupervisor* table = m_host.mTable();
    if (table == nullptr)
        return;
    const CDuplicateScore score = table->mGetDuplicateScore();
    const int boards = score.m_BoardsScored;
    // No boards gives the plain caption, one board the singular text, and more the format with the
    // count.
    mSetDlgItemText(IDC_BOARD_TOTALS,
                    boards == 0 ? CUt::mLoadString(kTotalsId) : CountText(boards, kOneBoardTotalId, kBoardTotalsId));
    // The table keeps North-South's scores, and its team 0 held North-South's
    // cards at the first table: a user sitting East or West reads them
    // turned to the side's own.
    const bool eastWest = m_yourSide == EAST_WEST;
    // For example, raw scores of 420 and 170 with 6 IMPs read as -420, -170 and -6 for East-West.
    // The other column then gets the difference, -170 + 420 = 250, and the 6 IMPs.
    const int sign = eastWest ? -1 : 1;
    const int yourScore = sign * score.m_RawScore[0];
    const int tolvaneScore = sign * score.m_RawScore[1];
    const int yourImps = sign * score.m_LastImps;
    // The team totals are kept per team, so for East-West the two are swapped instead of changing
    // sign.
    mSetDlgItemText(IDC_YOUR_SCORE + 3, CUt::mIntText(score.m_TeamImps[eastWest ? 1 : 0]));
    mSetDlgItemText(IDC_TOLVANE_SCORE + 3, CUt::mIntText(score.m_TeamImps[eastWest ? 0 : 1]));

    // A cleared flag has two meanings: both tables are scored, or nothing is yet. The count of
    // boards tells them apart, and with none scored only the totals are shown.
    const bool bothTables = !score.m_FirstTableScored;
    if (bothTables && boards == 0)
        return;
    const bool showContracts = !DuringTheDeal(m_host.mGamePhase());
    const TFirstTableRecord& first = table->m_firstTableRecord;
    // The table's current contract belongs to the table played last. That is table 1 while only
    // the first result is in, and table 2 once both are, when table 1's contract has to come from
    // the saved first-table record.
    const std::string inForce = CUt::mContractShown(table->m_contractBid, table->m_declarer, table->m_doubled);
    if (showContracts)
        mSetDlgItemText(IDC_TABLE1_CONTRACT,
                        bothTables ? CUt::mContractShown(first.m_contractBid, first.m_declarer, first.m_doubled)
                                   : inForce);
    // In the order of the template's rows below the contract. Element 0 of each pair is the first
    // table's figure, element 1 the second's.
    const std::array<const CFixedLenVec2<int>*, 3> parts{&score.m_TrickScore, &score.m_OverUnderScore,
                                                         &score.m_BonusScore};
    for (int part = 0; part < 3; ++part)
        mSetDlgItemText(IDC_TABLE1_CONTRACT + 1 + part, CUt::mIntText((*parts[part])[0]));
    mSetDlgItemText(IDC_YOUR_SCORE, CUt::mIntText(yourScore));
    // With one result there is nothing to compare, so table 2, the difference and the IMPs stay
    // blank.
    if (!bothTables)
        return;
    // The difference and the IMPs stand on the side of the table that won.
    if (yourImps > 0) {
        mSetDlgItemText(IDC_YOUR_SCORE + 1, CUt::mIntText(yourScore - tolvaneScore));
        mSetDlgItemText(IDC_YOUR_SCORE + 2, CUt::mIntText(yourImps));
    }
    if (showContracts)
        mSetDlgItemText(IDC_TABLE2_CONTRACT, inForce);
    for (int part = 0; part < 3; ++part)
        mSetDlgItemText(IDC_TABLE2_CONTRACT + 1 + part, CUt::mIntText((*parts[part])[1]));
    mSetDlgItemText(IDC_TOLVANE_SCORE, CUt::mIntText(tolvaneScore));
    // When the IMPs are 0 neither this branch nor the one above runs, and the difference and IMP
    // lines stay blank on both sides.
    if (yourImps < 0) {
        mSetDlgItemText(IDC_TOLVANE_SCORE + 1, CUt::mIntText(tolvaneScore - yourScore));
        mSetDlgItemText(IDC_TOLVANE_SCORE + 2, CUt::mIntText(-yourImps));
    }
}

// One button with two uses. At the end of a deal whose replay has not been scored, it closes the
// sheet with the button's own id as the result, which tells a skip from a plain OK; the table is
// not touched here. Otherwise it saves the score and the sheet stays open.
void CDuplicateScoreDlg::OnSkipReplay()
{
    if (!mReplayPlayed() && m_host.mGamePhase() == END_OF_DEAL) {
        mEndDialog(IDC_SKIP_REPLAY);
        return;
    }
    mSaveScore(true);
}

// ---- The rubber sheet ----

namespace {

constexpr int kLineHeight = 8;
constexpr int kGameGap = 4;

int BelowTheLineTop(int game, int line)
{
    return 96 + game * (5 * kLineHeight + kGameGap) + line * kLineHeight;
}

// What the points of an entry were given for, in words. Overtricks and undertricks are counted,
// with a singular text for one; a kind not listed gives an empty string, so its points stand
// alone.
std::string AboveTheLineDescription(const TScoreEntry& entry)
{
    switch (entry.m_Kind) {
    case SE_OVERTRICKS:
        return CountText(entry.m_Tricks, kOneOvertrickId, kOvertricksId);
    case SE_SLAM_BONUS:
        return CUt::mLoadString(kSlamBonusId);
    case SE_INSULT:
        // The insult is 50 doubled, 100 redoubled: named as the contract was.
        return CUt::mLoadString(entry.m_Doubling == 2 ? kRedoubledBonusId : kDoubledBonusId);
    case SE_HONOURS:
        return CUt::mLoadString(kHonorsId);
    case SE_UNDERTRICKS:
        return CountText(entry.m_Tricks, kOneUndertrickId, kUndertricksId);
    case SE_RUBBER_BONUS:
        return CUt::mLoadString(kRubberBonusId);
    case SE_GAME_BONUS:
        return CUt::mLoadString(kGameBonusId);
    case SE_PART_SCORE_BONUS:
        return CUt::mLoadString(kPartScoreBonusId);
    default:
        return {};
    }
}

// "3N Doubled made": level, strain letter, the doubling, " made".
std::string BelowTheLineContract(const TBelowLineEntry& entry)
{
    // The strain letters are consecutive strings, so the strain is the offset from the first. A
    // doubling other than 1 or 2 adds no word.
    std::string text = CUt::mIntText(entry.m_Level) + CUt::mLoadString(kStrainLetterId + entry.m_Strain);
    if (entry.m_Doubling == 1)
        text += " " + CUt::mLoadString(kDoubledId);
    else if (entry.m_Doubling == 2)
        text += " " + CUt::mLoadString(kRedoubledId);
    // No blank is added here, unlike before the doubling words, so the string has to bring its
    // own.
    return text + CUt::mLoadString(kMadeId);
}

} // namespace

// The deal counter settles here how many game frames the template gets. mFillSheet reads the
// counter again to decide how many games to write, so it should not change between zero and
// nonzero while the sheet exists.
CRubberScoreDlg::CRubberScoreDlg(CDealHost& host, TScoreFileChooser chooser, CWindowBase* parent)
    : CScoreSheetDlg(mMakeTemplate(host.mGuiSettings().m_dealCounter != 0), host, std::move(chooser), parent)
{
    mOnCommand(IDC_SAVE_SCORE, [this] { mSaveScore(false); });
}

int CRubberScoreDlg::mBelowTheLineId(int side, int game, int line)
{
    if (game == CRubberScore::kRubberGames)
        return (side == NORTH_SOUTH ? IDC_NS_FOURTH_GAME : IDC_EW_FOURTH_GAME) + line;
    return (side == NORTH_SOUTH ? IDC_NS_BELOW : IDC_EW_BELOW) + 5 * game + line;
}

CDialogTemplate CRubberScoreDlg::mMakeTemplate(bool fourDealGame)
{
    const int games = fourDealGame ? CRubberScore::kGames : CRubberScore::kRubberGames;
    const int extraGames = games - CRubberScore::kRubberGames;
    // Each game beyond a rubber's makes the dialog 5 * 8 + 4 = 44 units taller, the same step
    // BelowTheLineTop uses.
    CDialogTemplate t(IDD, "Rubber Score", TSize{250, 280 + extraGames * (5 * kLineHeight + kGameGap)});
    Label(t, IDC_STATIC, "North/South", At(7, 4, 113, 10), NStyle::CenterText);
    Label(t, IDC_STATIC, "East/West", At(130, 4, 113, 10), NStyle::CenterText);
    t.mListBox(IDC_NS_ABOVE, NStyle::NoTabStop).m_rect = At(7, 16, 113, 72);
    t.mListBox(IDC_EW_ABOVE, NStyle::NoTabStop).m_rect = At(130, 16, 113, 72);
    // Below the line, each game in a frame of its own.
    for (int game = 0; game < games; ++game)
        Box(t, "", At(7, BelowTheLineTop(game, 0) - 3, 236, 5 * kLineHeight + 4));
    for (int game = 0; game < games; ++game) {
        for (int line = 0; line < 5; ++line) {
            const int y = BelowTheLineTop(game, line);
            Label(t, mBelowTheLineId(NORTH_SOUTH, game, line), "", At(7, y, 113, kLineHeight), NStyle::RightText);
            Label(t, mBelowTheLineId(EAST_WEST, game, line), "", At(130, y, 113, kLineHeight));
        }
    }
    // Everything from here down is placed relative to the end of the last game, so the totals and
    // buttons move down with the number of games.
    const int rubberRow = BelowTheLineTop(games, 0) + 2;
    Label(t, IDC_SCORE_LABEL, fourDealGame ? CUt::mLoadString(kChicagoScoreId) : std::string("Rubber Score"),
          At(7, rubberRow, 70, 10));
    Label(t, IDC_NS_RUBBER, "", At(77, rubberRow, 43, 10), NStyle::RightText);
    Label(t, IDC_EW_RUBBER, "", At(130, rubberRow, 60, 10));
    Label(t, IDC_TOTALS_LABEL, "", At(7, rubberRow + 12, 70, 10));
    Label(t, IDC_NS_TOTAL, "", At(77, rubberRow + 12, 43, 10), NStyle::RightText);
    Label(t, IDC_EW_TOTAL, "", At(130, rubberRow + 12, 60, 10));
    const int buttons = rubberRow + 30;
    Button(t, IDOK, "&OK", 7, buttons, 55, NStyle::DefaultButton);
    Button(t, IDC_CLEAR, "&Clear", 67, buttons, 55);
    Button(t, IDC_PRINT, "&Print", 127, buttons, 55);
    Button(t, IDC_SAVE_SCORE, "&Save Score", 187, buttons, 56);
    return t;
}

bool CRubberScoreDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // In a Chicago game the score can be neither cleared nor saved from this sheet.
    if (m_host.mGuiSettings().m_dealCounter != 0) {
        mEnableControl(IDC_CLEAR, false);
        mEnableControl(IDC_SAVE_SCORE, false);
        mSetWindowText(CUt::mLoadString(kChicagoRubberId));
    }
    mFillSheet();
    return true;
}

void CRubberScoreDlg::mFillSheet()
{
    const CTableSupervisor* table = m_host.mTable();
    if (table == nullptr)
        return;
    // A local that is not const, because walking the above-the-line queues moves their position.
    CRubberScore score = table->mGetRubberScore();
    const int lastDeal = score.m_DealNumber;
    // Indexed by side, North-South first: the control for the total points, then the list above
    // the line.
    const int ids[2][2] = {{IDC_NS_TOTAL, IDC_NS_ABOVE}, {IDC_EW_TOTAL, IDC_EW_ABOVE}};
    const int games = m_host.mGuiSettings().m_dealCounter != 0 ? CRubberScore::kGames : CRubberScore::kRubberGames;

    // Before the first rubber is finished the totals line is left empty, caption included, instead
    // of showing zeros.
    const bool totals = score.m_RubbersPlayed >= 1;
    mSetDlgItemText(IDC_TOTALS_LABEL,
                    totals ? CountText(score.m_RubbersPlayed, kOneRubberTotalId, kRubberTotalsId) : std::string());
    for (int side = 0; side < 2; ++side) {
        mSetDlgItemText(ids[side][0], totals ? CUt::mIntText(score.m_TotalPoints[side]) : std::string());
        // Above the line: the entries of the deal just scored say what
        // they are for.
        mResetContent(ids[side][1]);
        // The list was emptied just before, since mAddString appends and a refill after Clear
        // would show entries twice.
        CScoreEntryQueue& above = score.m_AboveTheLine[side];
        for (above.mRewind(); !above.mAtEnd(); above.mAdvance()) {
            const TScoreEntry entry = above.mCurrent();
            const std::string points = CUt::mIntText(entry.m_Points);
            const bool latest = entry.m_DealNumber == lastDeal;
            const std::string what = latest ? AboveTheLineDescription(entry) : std::string();
            // The columns mirror each other: North-South's points come last and East-West's first,
            // so both stand towards the middle of the sheet. Entries of earlier deals show their
            // points only.
            if (side == NORTH_SOUTH)
                mAddString(ids[side][1], latest ? what + std::string(6, ' ') + points : points);
            else
                mAddString(ids[side][1], points + std::string(7, ' ') + what);
        }
        // Below the line: the contracts of the deal just scored stand
        // beside their points.
        for (int game = 0; game < games; ++game) {
            for (int line = 0; line < 5; ++line) {
                const TBelowLineEntry& entry = score.m_BelowTheLine[side][game][line];
                std::string text;
                // A slot without points holds no contract. Its text stays empty but is still
                // written below, which removes what an earlier filling left there.
                if (entry.m_Points >= 1) {
                    const std::string points = CUt::mIntText(entry.m_Points);
                    if (entry.m_DealNumber != lastDeal)
                        text = points;
                    else if (side == NORTH_SOUTH)
                        text = BelowTheLineContract(entry) + std::string(5, ' ') + points;
                    else
                        text = points + std::string(5, ' ') + BelowTheLineContract(entry);
                }
                mSetDlgItemText(mBelowTheLineId(side, game, line), text);
            }
        }
        // Written even when zero, unlike the totals over all rubbers.
        mSetDlgItemText(side == NORTH_SOUTH ? IDC_NS_RUBBER : IDC_EW_RUBBER,
                        CUt::mIntText(score.m_RubberPoints[side]));
    }
}
