/*
 * Shows the results of a match as a sheet with two players side by side, one row for each board
 * and totals below. The template places the headings, row labels and buttons; the results
 * themselves are not controls but are drawn in the paint handler, at positions taken from those
 * controls. The two player indexes are the shared state: opening the dialog sets them, the page
 * buttons move them, and painting reads them. Painting works out comparisons and totals afresh
 * each time, so a page button only has to change an index and force a repaint.
 */
#include "app/MatchScoreDlg.h"

#include "analysis/RawScore.h"
#include "deals/Match.h"
#include "display/DisplayUt.h"
#include "display/IMPsTableDlg.h"
#include "display/WindowPrinting.h"
#include "platform/StringTable.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace {
constexpr int IDS_DEALS_PLAYED = 2585;
// The number of rows laid out. Row labels use the ids from IDC_FIRST_BOARD up to 15 above it, so
// other controls must keep out of that range.
constexpr int kBoards = 16;
// Ids of the three thin frames that hold the places of the sheet's lines; the paint handler looks
// up their rectangles and draws over them.
constexpr int kLineTop = 1404;
constexpr int kLineBottom = 1405;
constexpr int kLineMiddle = 1410;

// The heads of one half, left to right, at the given offset.
void AddHalf(CDialogTemplate& t, int x, int nameId, int contractId, int scoreId, int tricksId, int compareId,
             int previousId, int nextId, const char* previous, const char* next)
{
    // Positions are relative to x and a half is 132 units wide. The halves at 30 and 172 therefore
    // end at 162 and 304, which leaves a gap for the middle line at 167.
    t.mStatic(nameId, "").m_rect = TRect{x, 4, x + 132, 14};
    t.mStatic(contractId, "Contract").m_rect = TRect{x, 18, x + 48, 27};
    t.mStatic(scoreId, "Score", NStyle::CenterText).m_rect = TRect{x + 50, 18, x + 78, 27};
    t.mStatic(tricksId, "Tricks", NStyle::CenterText).m_rect = TRect{x + 80, 18, x + 102, 27};
    t.mStatic(compareId, "IMPs", NStyle::CenterText).m_rect = TRect{x + 104, 18, x + 132, 27};
    t.mButton(previousId, previous, 0).m_rect = TRect{x, 208, x + 50, 222};
    t.mButton(nextId, next, 0).m_rect = TRect{x + 54, 208, x + 104, 222};
}

// A line of the sheet, etched into the dialog's face as the dialog's own
// rules are: a dark line with a light one below it (or at its right).
void EtchedLine(CCanvas& canvas, const TRect& rect)
{
    // The longer side of the frame gives the direction. A frame 300 by 1 is drawn across, with the
    // light line one pixel lower; an upright one has it one pixel to the right.
    const bool across = rect.mWidth() >= rect.mHeight();
    const TPoint from{rect.left, rect.top};
    const TPoint to = across ? TPoint{rect.right, rect.top} : TPoint{rect.left, rect.bottom};
    const TPoint step = across ? TPoint{0, 1} : TPoint{1, 0};
    canvas.mLine(from, to, mRGB(160, 160, 160));
    canvas.mLine({from.x + step.x, from.y + step.y}, {to.x + step.x, to.y + step.y}, mRGB(255, 255, 255));
}
} // namespace

CMatchScoreDlg::CMatchScoreDlg(const CMatch& match, int scoringMethod, bool newStyleNumbers, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_match(match), m_scoringMethod(scoringMethod),
      m_newStyleNumbers(newStyleNumbers)
{
    // The flag picks the half to page and the number the direction, so all four buttons share
    // mStep.
    mOnCommand(IDC_PREVIOUS_LEFT, [this] { mStep(true, -1); });
    mOnCommand(IDC_NEXT_LEFT, [this] { mStep(true, 1); });
    mOnCommand(IDC_PREVIOUS_RIGHT, [this] { mStep(false, -1); });
    mOnCommand(IDC_NEXT_RIGHT, [this] { mStep(false, 1); });
    mOnCommand(IDC_IMPS_TABLE, [this] {
        CIMPsTableDlg table(this);
        table.mDoModal();
    });
    mOnCommand(IDC_PRINT, [this] { CUt::mPrintWindowImage(*this); });
}

CDialogTemplate CMatchScoreDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Vizozu Match - Score", TSize{308, 268});
    t.mStatic(IDC_STATIC, "Board").m_rect = TRect{4, 18, 26, 27};
    for (int board = 0; board < kBoards; ++board) {
        // Rows are 10 units apart. The sixteenth starts at 182 and ends at 191, just above the
        // bottom line at 193, so another row would need the lower part moved.
        const int y = 32 + board * 10;
        // Numbers below 10 get a leading space to line up with the others: index 8 gives \" 9.\"
        // and index 9 gives \"10.\".
        const std::string label = board < 9 ? " " + std::to_string(board + 1) + "." : std::to_string(board + 1) + ".";
        t.mStatic(IDC_FIRST_BOARD + board, label).m_rect = TRect{4, y, 26, y + 9};
    }
    AddHalf(t, 30, IDC_LEFT_NAME, IDC_LEFT_CONTRACT, IDC_LEFT_SCORE, IDC_LEFT_TRICKS, IDC_LEFT_COMPARE,
            IDC_PREVIOUS_LEFT, IDC_NEXT_LEFT, "&Previous", "&Next");
    AddHalf(t, 172, IDC_RIGHT_NAME, IDC_RIGHT_CONTRACT, IDC_RIGHT_SCORE, IDC_RIGHT_TRICKS, IDC_RIGHT_COMPARE,
            IDC_PREVIOUS_RIGHT, IDC_NEXT_RIGHT, "P&revious", "N&ext");
    t.mFrame(kLineTop).m_rect = TRect{4, 29, 304, 30};
    t.mFrame(kLineBottom).m_rect = TRect{4, 193, 304, 194};
    t.mFrame(kLineMiddle).m_rect = TRect{167, 4, 168, 206};
    t.mStatic(IDC_TOTAL, "Total:").m_rect = TRect{4, 196, 30, 205};
    // Under the page buttons (shown with three players or more). Two
    // lines: two new-style deal numbers do not fit on one, and the text
    // wraps.
    t.mStatic(IDC_DEALS_PLAYED, "", NStyle::MultiLine).m_rect = TRect{4, 226, 304, 246};
    t.mButton(IDOK, "&OK", NStyle::DefaultButton).m_rect = TRect{34, 250, 94, 264};
    t.mButton(IDC_IMPS_TABLE, "&IMPs Table", 0).m_rect = TRect{124, 250, 184, 264};
    t.mButton(IDC_PRINT, "&Print", 0).m_rect = TRect{214, 250, 274, 264};
    return t;
}

// Turns the left score minus the right score into the text of both cells and the amounts they add
// to the totals. At most one side gains, except for a tie at Board-a-Match, where both get a half.
TMatchComparison CMatchScoreDlg::mCompare(int scoringMethod, int difference)
{
    TMatchComparison cells;
    const int d = difference;
    switch (scoringMethod) {
    case 0: {
        // The sign of the IMPs says which side gains; the other side shows 0.
        const int imps = CRawScore::mImps(d);
        cells.m_leftAdds = imps > 0 ? imps : 0;
        cells.m_rightAdds = imps < 0 ? -imps : 0;
        cells.m_left = std::to_string(cells.m_leftAdds);
        cells.m_right = std::to_string(cells.m_rightAdds);
        break;
    }
    case 1:
        cells.m_left = d > 0 ? "1" : d == 0 ? "1/2" : "0";
        cells.m_right = d < 0 ? "1" : d == 0 ? "1/2" : "0";
        // Counted in half points so that the totals stay whole numbers: a win adds 2 and a tie 1,
        // while the cells read \"1\" and \"1/2\". mTotalText halves the sum again.
        cells.m_leftAdds = d > 0 ? 2 : d == 0 ? 1 : 0;
        cells.m_rightAdds = d < 0 ? 2 : d == 0 ? 1 : 0;
        break;
    case 2:
        // The difference itself is the gain: -50 gives 0 on the left and 50 on the right.
        cells.m_leftAdds = d > 0 ? d : 0;
        cells.m_rightAdds = d < 0 ? -d : 0;
        cells.m_left = std::to_string(cells.m_leftAdds);
        cells.m_right = std::to_string(cells.m_rightAdds);
        break;
    default:
        // A damaged file's method: nothing is compared.
        break;
    }
    return cells;
}

std::string CMatchScoreDlg::mTotalText(int scoringMethod, int total)
{
    if (scoringMethod != 1)
        return std::to_string(total);
    // Board-a-Match totals arrive in half points, so 5 becomes \"2 1/2\" and 4 becomes \"2\".
    return std::to_string(total / 2) + (total % 2 != 0 ? " 1/2" : "");
}

bool CMatchScoreDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // The template always holds sixteen labels, so those past the match's length are hidden: with
    // 8 boards, the last eight.
    for (int id = IDC_FIRST_BOARD + m_match.m_boards; id < IDC_FIRST_BOARD + kBoards; ++id)
        mShowControl(id, false);

    const int played = m_match.mCurrentBoardValue();
    std::string first;
    std::string last;
    if (m_newStyleNumbers) {
        // A copy, because mAdd changes the number in place and the match must keep its start.
        CVectorOfDigits number = m_match.m_newStyleStart;
        first = number.mToString();
        number.mAdd(played - 1);
        last = number.mToString();
    } else {
        first = CUt::mIntText(m_match.m_oldStyleStart);
        // Both ends are included, hence the -1: a start of 100 with 4 boards played reads 100 ---
        // 103.
        last = CUt::mIntText(m_match.m_oldStyleStart + played - 1);
    }
    mSetDlgItemText(IDC_DEALS_PLAYED, CUt::mLoadString(IDS_DEALS_PLAYED) + first + " --- " + last);

    m_playerCount = m_match.mPlayerCount();
    // The last player in the list goes on the left and the first on the right. With a single
    // player both indexes are 0, and only the left half is filled.
    m_leftPlayer = m_playerCount - 1;
    m_rightPlayer = 0;
    mSetDlgItemText(IDC_LEFT_NAME, m_match.mGetPlayerName(m_leftPlayer));
    mSetDlgItemText(IDC_RIGHT_NAME, m_playerCount >= 2 ? m_match.mGetPlayerName(0) : std::string());
    // Two players are both in view already, so paging has a use only from the third on.
    const bool paging = m_playerCount >= 3;
    for (int id : {IDC_PREVIOUS_LEFT, IDC_NEXT_LEFT, IDC_PREVIOUS_RIGHT, IDC_NEXT_RIGHT})
        mShowControl(id, paging);
    const char* head = m_scoringMethod == 1 ? "MPs" : m_scoringMethod == 2 ? "TPs" : "IMPs";
    mSetDlgItemText(IDC_LEFT_COMPARE, head);
    mSetDlgItemText(IDC_RIGHT_COMPARE, head);
    // Return goes on with the match, also when the page buttons, first in
    // the tab order, show.
    mSetFocusControl(IDOK);
    // False keeps the focus on the OK button, where it was just put.
    return false;
}

// Moves one half to the next player not in view, wrapping at the ends of the list. With four
// players, 3 on the left and 0 on the right, Next on the left passes over 0 and stops at 1.
void CMatchScoreDlg::mStep(bool left, int step)
{
    // The loop below needs a player who is in neither half; with fewer than three there is none
    // and it would not end.
    if (m_playerCount < 3)
        return;
    int& player = left ? m_leftPlayer : m_rightPlayer;
    int position = player;
    // Adding the count before the remainder keeps the position from going negative when stepping
    // back from 0. Neither index changes until the loop is done, so the half's own player is
    // passed over too.
    do
        position = (position + step + m_playerCount) % m_playerCount;
    while (position == m_leftPlayer || position == m_rightPlayer);
    player = position;
    mSetDlgItemText(IDC_LEFT_NAME, m_match.mGetPlayerName(m_leftPlayer));
    mSetDlgItemText(IDC_RIGHT_NAME, m_match.mGetPlayerName(m_rightPlayer));
    // The names are controls and update themselves, but the results are painted, so the window has
    // to be drawn again.
    mInvalidate();
    mUpdateWindow();
}

// Draws the lines, then the cells row by row, and adds up the totals on the way. Rows take their
// height from the board labels and columns their place from the headings, so a change to the
// template moves the text along.
void CMatchScoreDlg::OnPaint(CCanvas& canvas)
{
    for (int line : {kLineTop, kLineBottom, kLineMiddle})
        if (const std::optional<TRect> rect = mControlRect(line))
            EtchedLine(canvas, *rect);
    canvas.mSetFont(TFont{});
    canvas.mSetTextBackground(std::nullopt);
    canvas.mSetTextColor(mRGB(0, 0, 0));
    const auto column = [this](int id) { return mControlRect(id).value_or(TRect{}); };
    const auto centred = [&](int headId, int top, const std::string& text) {
        const TRect head = column(headId);
        // Centres text under its heading: a heading at 100 that is 50 wide puts a text of 20 at
        // 115.
        canvas.mTextOut({head.left + (head.mWidth() - canvas.mTextExtent(text).cx) / 2, top}, text);
    };
    const bool bothHalves = m_playerCount >= 2;
    // Capped at the rows that the template has, as no label exists to place a further one.
    const int rows = std::min(m_match.mCurrentBoardValue(), kBoards);
    int leftTotal = 0;
    int rightTotal = 0;
    for (int board = 0; board < rows; ++board) {
        const int top = column(IDC_FIRST_BOARD + board).top;
        int scores[2] = {0, 0};
        for (int half = 0; half < (bothHalves ? 2 : 1); ++half) {
            const int player = half == 0 ? m_leftPlayer : m_rightPlayer;
            const CMatchPlayer& who = m_match.m_players.at(player);
            // A player's list of deals may be shorter than the number of rows; that player's cells
            // in the row are then left blank.
            if (board >= static_cast<int>(who.m_deals.size()))
                continue;
            const CPPLDeal& deal = who.m_deals[board];
            scores[half] = who.m_scores.at(board);
            // One club is the lowest bid; below it the board was passed out.
            const bool inRange = deal.m_Contract >= 0 && deal.m_Contract < 133;
            const bool bid = inRange && deal.m_Contract >= 16 && deal.m_Declarer >= NORTH && deal.m_Declarer <= WEST;
            // Tricks are counted by side, and the remainder by 2 gives declarers two seats apart
            // the same count. A passed-out board shows 0.
            const int tricks = bid ? deal.m_TricksWon[deal.m_Declarer % 2] : 0;
            const TRect contract = column(half == 0 ? IDC_LEFT_CONTRACT : IDC_RIGHT_CONTRACT);
            // A contract outside the range is drawn as empty text. A passed-out board has no
            // declarer, so NORTH only fills the argument.
            canvas.mTextOut({contract.left, top},
                            inRange ? CUt::mContractText(deal.m_Contract, bid ? deal.m_Declarer : NORTH, deal.m_Doubling)
                                    : std::string());
            centred(half == 0 ? IDC_LEFT_SCORE : IDC_RIGHT_SCORE, top, std::to_string(scores[half]));
            centred(half == 0 ? IDC_LEFT_TRICKS : IDC_RIGHT_TRICKS, top, std::to_string(tricks));
        }
        if (!bothHalves)
            continue;
        // Left minus right, the order mCompare expects; the other way round would credit the wrong
        // player.
        const TMatchComparison cells = mCompare(m_scoringMethod, scores[0] - scores[1]);
        centred(IDC_LEFT_COMPARE, top, cells.m_left);
        centred(IDC_RIGHT_COMPARE, top, cells.m_right);
        leftTotal += cells.m_leftAdds;
        rightTotal += cells.m_rightAdds;
    }
    // For an unknown scoring method the comparison cells add nothing, so no totals are drawn
    // either.
    if (bothHalves && m_scoringMethod >= 0 && m_scoringMethod <= 2) {
        const int top = column(IDC_TOTAL).top;
        centred(IDC_LEFT_COMPARE, top, mTotalText(m_scoringMethod, leftTotal));
        centred(IDC_RIGHT_COMPARE, top, mTotalText(m_scoringMethod, rightTotal));
    }
}
