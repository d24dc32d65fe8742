/*
 * Shows the cards of the latest complete trick, one text for each side of a small modeless window.
 * The constructor creates the window and the destructor destroys it. In between, mShowLastTrick
 * reads the table through the host, builds the texts in m_texts and sends them to the controls
 * with mUpdateData, which goes through DoDataExchange.
 */
#include "display/LastTrickDlg.h"

#include "display/DealHost.h"
#include "display/DisplayUt.h"
#include "platform/StringTable.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

#include <algorithm>

namespace {

constexpr int kSuitLetterId = 8058; // "C", "D", "H", "S"
constexpr const char* kLedMark = " led";
constexpr const char* kWonMark = " won";
// Indexed by screen position clockwise from the top, the same order as m_texts.
constexpr int kTextIds[4] = {CLastTrickDlg::IDC_TOP, CLastTrickDlg::IDC_RIGHT, CLastTrickDlg::IDC_BOTTOM,
                             CLastTrickDlg::IDC_LEFT};

} // namespace

CLastTrickDlg::CLastTrickDlg(CDealHost& host, CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    mCreateModeless();
}

CLastTrickDlg::~CLastTrickDlg()
{
    mDestroyWindow();
}

CDialogTemplate CLastTrickDlg::mMakeTemplate()
{
    // Wide enough for the caption and for "North: 10H led won" at each
    // side of the table.
    CDialogTemplate t(IDD, "Last Trick", TSize{170, 43});
    t.mStatic(IDC_TOP, "North:", NStyle::CenterText).m_rect = TRect{45, 4, 125, 12};
    t.mStatic(IDC_RIGHT, "East:", NStyle::RightText).m_rect = TRect{88, 17, 166, 25};
    t.mStatic(IDC_BOTTOM, "South:", NStyle::CenterText).m_rect = TRect{45, 30, 125, 38};
    t.mStatic(IDC_LEFT, "West:").m_rect = TRect{4, 17, 82, 25};
    return t;
}

void CLastTrickDlg::DoDataExchange(CDataExchange& dx)
{
    for (int k = 0; k < 4; ++k)
        dx.mText(kTextIds[k], m_texts[static_cast<std::size_t>(k)]);
}

void CLastTrickDlg::mShowLastTrick()
{
    const CTableSupervisor* table = m_host.mTable();
    if (table == nullptr || table->m_trickNumber < 1) {
        m_texts = {};
        mUpdateData(false);
        return;
    }
    // m_trickNumber counts complete tricks, so the last one has index m_trickNumber - 1, at most
    // 12.
    const int trick = std::min(table->m_trickNumber, 13) - 1;
    const int leader = trick <= table->m_furthestTrick ? table->m_trickLeaders[trick] : NOBODY;
    // With no known leader or no first card the texts already shown stay as they are; they are
    // cleared just when no trick is complete.
    if (leader < NORTH || leader > WEST || table->m_play(trick, 0).rank == 0)
        return;
    const int r = m_host.mGuiSettings().m_rotation;
    const TPlayer winner = mTrickWinner(*table, trick, leader);
    for (int k = 0; k < 4; ++k) {
        // The seat drawn at position k played the card at its place after
        // the lead.
        const TPlayer seat = ((k - r) % 4 + 4) % 4;
        // With rotation 1 and South (2) leading, the top position 0 shows West (3), and (0 - 1 -
        // 2) % 4 + 8 = 5 gives place 1, the second card played. Adding 8 keeps the index from
        // going negative.
        const TCard card = table->m_play(trick, ((k - r - leader) % 4 + 8) % 4);
        std::string text = CUt::mSeatName(seat) + ": " + CUt::mRankShown(card.rank) +
                           CUt::mLoadString(kSuitLetterId + card.suit);
        if (seat == leader)
            text += kLedMark;
        if (seat == winner)
            text += kWonMark;
        m_texts[static_cast<std::size_t>(k)] = text;
    }
    mUpdateData(false);
}

TPlayer CLastTrickDlg::mTrickWinner(const CTableSupervisor& table, int trick, TPlayer leader)
{
    // The highest trump, else the highest card of the suit led.
    int best = 0;
    for (int position = 1; position < 4; ++position) {
        const TCard card = table.m_play(trick, position);
        const TCard top = table.m_play(trick, best);
        const bool trumps = table.m_trump < NOTRUMP && card.suit == table.m_trump;
        // A card of another suit beats the best so far just when it is a trump. With hearts as
        // trumps, a heart 2 beats a led spade king, and a spade ace played after it does not win.
        if (card.suit == top.suit ? card.rank > top.rank : trumps)
            best = position;
    }
    return (leader + best) % 4;
}
