/*
 * Builds a grid of six kinds of count by four suits and a total, and fills it from the engine's
 * evaluation of a hand. The constructor lays out the controls from a template; OnInitDialog then
 * fetches the evaluation under the engine lock and passes it to mShowEvaluation. After that only
 * the explanation text changes, following the choice in the combo box. Rows, field ids and combo
 * entries share one order, so a single index serves them all.
 */
#include "app/HandEvaluationDlg.h"

#include "app/Globals.h"
#include "app/TolvaneDoc.h"
#include "bidding/HandEvaluation.h"
#include "table/EngineLock.h"
#include "practice/ExplanationText.h"


namespace {

// The values index kRowNames and the first dimension of kRowFieldIds, so a row added or moved here
// must change in both.
enum ERow { kHcpRow, kDistributionRow, kBiddingRow, kTotalRow, kQuickTricksRow, kPlayingTricksRow };

const char* const kRowNames[6] = {"High Card Points", "Distribution Points", "Bidding Points",
                                  "Total Points",     "Quick Tricks",        "Playing Tricks"};
const char* const kColumnNames[5] = {"Clubs", "Diamonds", "Hearts", "Spades", "Total"};

// The grid in dialog units: the row heads, then five columns of values,
// wide enough for "Diamonds" in the desktop's font.
constexpr int kHeadLeft = 7;
constexpr int kHeadWidth = 68;
// Values start at 7 + 68 = 75; the fifth column ends at 75 + 5 * 32 = 235, inside the dialog's
// width of 242.
constexpr int kColumnLeft = kHeadLeft + kHeadWidth;
constexpr int kColumnWidth = 32;
constexpr int kGridTop = 8;
constexpr int kRowStep = 13;

} // namespace

// mBuildTemplate is static because it runs before the base class is constructed.
CHandEvaluationDlg::CHandEvaluationDlg(CWindowBase* parent) : CDialogBase(mBuildTemplate(), parent)
{
    mOnCommand(kKindComboId, [this] { OnExplanation(); }, NNotify::SelChange);
}

CDialogTemplate CHandEvaluationDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Hand Evaluation", TSize{242, 194});
    for (int column = 0; column < 5; ++column)
        t.mStatic(IDC_STATIC, kColumnNames[column], NStyle::CenterText).m_rect =
            TRect::mFromSize(kColumnLeft + kColumnWidth * column, kGridTop, kColumnWidth, 9);
    for (int row = 0; row < 6; ++row) {
        // Row 0 of the grid holds the column names, hence row + 1: the last kind starts at 8 + 13
        // * 6 = 86.
        const int top = kGridTop + kRowStep * (row + 1);
        t.mStatic(IDC_STATIC, kRowNames[row]).m_rect = TRect::mFromSize(kHeadLeft, top, kHeadWidth, 9);
        // Each field starts as "0" and keeps it when there is no evaluation to show.
        for (int column = 0; column < 5; ++column)
            t.mStatic(kRowFieldIds[row][column], "0", NStyle::CenterText).m_rect =
                TRect::mFromSize(kColumnLeft + kColumnWidth * column, top, kColumnWidth, 9);
    }
    // Seven rows, headings included, and a gap of 4: 8 + 91 + 4 = 103. The explanation box then
    // spans 120 to 162, above the button at 175.
    const int belowGrid = kGridTop + kRowStep * 7 + 4;
    t.mStatic(IDC_STATIC, "Explanation").m_rect = TRect::mFromSize(kHeadLeft, belowGrid + 2, 45, 9);
    t.mComboBox(kKindComboId, {kRowNames, kRowNames + 6}).m_rect =
        TRect::mFromSize(kHeadLeft + 50, belowGrid, 110, 12);
    t.mEdit(kExplanationId, NStyle::MultiLine | NStyle::ReadOnly | NStyle::VScroll).m_rect =
        TRect::mFromSize(kHeadLeft, belowGrid + 17, 228, 42);
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(96, 175, 50, 14);
    return t;
}

bool CHandEvaluationDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Centred over the table part of the main window.
    mPlaceOverTable();
    if (g_pDoc != nullptr && g_pDoc->m_pTableSupervisor) {
        // Held to the end of this block, so the evaluation is both read and shown under the lock.
        CEngineLock lock;
        // Nobody to act: the fields stay empty.
        if (const auto evaluation = g_pDoc->m_pTableSupervisor->mEvaluateHand())
            mShowEvaluation(*evaluation);
    }
    // Entry 0 and its text are set together, so the two agree from the start.
    mSetCurSel(kKindComboId, 0);
    mSetDlgItemText(kExplanationId, CExplanationText::mEvaluationExplanation(0));
    return true;
}

void CHandEvaluationDlg::mShowEvaluation(const CHandEvaluation& e)
{
    auto show = [this](int row, int column, int value) { mSetDlgItemInt(kRowFieldIds[row][column], value); };
    // Trick counts arrive doubled, which keeps halves in an int: 5 stands for two and a half
    // tricks.
    auto showHalves = [this](int row, int column, int halves) {
        mSetDlgItemText(kRowFieldIds[row][column], CExplanationText::mHalfText(halves));
    };
    // The suit doubles as the column index, so this order must match kColumnNames.
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        show(kHcpRow, suit, e.m_hcpBySuit[suit]);
        show(kDistributionRow, suit, e.m_distributionPointsBySuit[suit]);
        show(kBiddingRow, suit, e.m_biddingPointsBySuit[suit]);
        show(kTotalRow, suit, e.m_hcpBySuit[suit] + e.m_distributionPointsBySuit[suit] + e.m_biddingPointsBySuit[suit]);
        showHalves(kQuickTricksRow, suit, e.m_quickTricksX2BySuit[suit]);
        showHalves(kPlayingTricksRow, suit, e.m_playingTricksX2BySuit[suit]);
    }
    // The column after the four suits, 0 to 3.
    constexpr int total = 4;
    show(kHcpRow, total, e.m_hcp);
    show(kDistributionRow, total, e.m_distributionPoints);
    show(kBiddingRow, total, e.m_biddingPoints);
    show(kTotalRow, total, e.m_hcp + e.m_distributionPoints + e.m_biddingPoints);
    showHalves(kQuickTricksRow, total, e.m_quickTricksX2);
    showHalves(kPlayingTricksRow, total, e.m_playingTricksX2);
}

void CHandEvaluationDlg::OnExplanation()
{
    const int kind = mGetCurSel(kKindComboId);
    // With no entry selected the index is negative, and the text shown stays.
    if (kind < 0)
        return;
    mSetDlgItemText(kExplanationId, CExplanationText::mEvaluationExplanation(kind));
}
