#pragma once

// "Enter Hand": the user types a deal in card by card. A check box per
// card shows the cards of the seat chosen in the seat list; a card another
// seat holds cannot be ticked. Every change goes straight into the deal
// being entered, and the table behind the dialog shows the hands as they
// grow. Missing cards can be dealt at random. The dialog keeps no copy: a
// caller that cancels throws the deal away.

#include "model/Card.h"
#include "model/Deal.h"
#include "platform/ui/DialogBase.h"

#include <optional>

class CDealHost;
class CGuiSettings;

class CEnterHandDlg final : public CDialogBase {
public:
    static constexpr int IDD = 184;
    static constexpr int IDC_CLEAR_HANDS = 1057;
    static constexpr int IDC_SEAT = 1065;
    static constexpr int IDC_DEAL_REST = 1085;
    static constexpr int IDC_CARD_COUNT = 1203;
    // The first box of each suit, its ace; the deuce is 12 further on.
    static constexpr int IDC_FIRST_DIAMOND = 1204;
    static constexpr int IDC_FIRST_HEART = 1217;
    static constexpr int IDC_FIRST_SPADE = 1230;
    static constexpr int IDC_FIRST_CLUB = 1509;

    CEnterHandDlg(CDealHost& host, CDeal& deal, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();
    // The box of the card: the suit's first box plus 12 - the rank's bit
    // index.
    static int mBoxOf(const TCard& card);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TPlayer mSeat() const;
    // The boxes show the seat's cards; boxes of cards another seat holds
    // are disabled and unticked.
    void mRefresh(TPlayer seat);
    // The seat's card count, and the table behind repainted.
    void mShowCount(TPlayer seat);
    void mTableChanged();
    // A box clicked: the card of the suit of the box's id and the rank bit
    // 1 << rankIndex goes to the chosen seat or comes back from it.
    void mToggleCard(int boxId, int rankIndex);
    void mDealRest();
    void mClearHands();
    // Where the seat's hand is drawn: the strip of the table along its side
    // as deep as the hand (client coordinates of the table's window).
    static TRect mHandBand(TPlayer seat, const CGuiSettings& gui, const TRect& hand);
    // The dialog moves off the hand being entered, so that its cards show
    // as they are ticked.
    void mStandClearOfHand(TPlayer seat);

    CDealHost& m_host;
    CDeal& m_deal;
    // Where the dialog opened, over the middle of the table.
    std::optional<TPoint> m_centred;
};
