#pragma once

// The teaching notes of a saved deal, each in a modal dialog that PPL Main
// opens:
//  - "Bidding Footnote" draws the auction under the four seats and takes up
//    to three notes, each on a call by its number (1 the dealer's first
//    call; 0 no note); a replay of the deal shows a note as its call is
//    made.
//  - "Last Critical Trick" draws the play so far, a trick a row, and takes
//    the number of the last trick whose play matters; a replay tells the
//    user once that trick is complete.
// Both draw with the suit symbols of the bidding box (CBidImages).

#include "display/AuctionRecordDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/ui/DialogBase.h"

#include <array>
#include <string>

class CPPLDeal;

// A saved deal's auction and play as the record windows draw them.
TAuctionRecord AuctionRecordOf(const CPPLDeal& deal);
TPlayRecord PlayRecordOf(const CPPLDeal& deal);

class CBiddingFootnoteDlg final : public CDialogBase {
public:
    static constexpr int IDD = 197;
    // + slot 0..2.
    static constexpr int IDC_BID_NUMBER = 1352;
    static constexpr int IDC_FOOTNOTE = 1355;
    static constexpr int IDC_FRAME = 1153;
    // The seat labels: North 1564, East 1565, South 1566, West 1567.
    static constexpr int IDC_FIRST_SEAT = 1564;
    static constexpr int kSlots = 3;

    CBiddingFootnoteDlg(int numCalls, TPlayer dealer, const CFixedLenVec<TCall, MAX_CALLS>& calls,
                        CWindowBase* parent = nullptr);

    std::array<int, kSlots> m_bidNumber{};
    std::array<std::string, kSlots> m_footnote;

    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnPaint(CCanvas& canvas) override;

private:
    TAuctionRecord m_auction;
};

class CLastCriticalTrickDlg final : public CDialogBase {
public:
    static constexpr int IDD = 198;
    static constexpr int IDC_LAST_CRITICAL_TRICK = 1356;
    static constexpr int IDC_FRAME = 1152;
    static constexpr int IDC_FIRST_SEAT = 1564;

    // The play: the completed tricks, their leaders and cards, the cards of
    // the trick in progress, the seat winning it, the declarer and the seat
    // to act.
    explicit CLastCriticalTrickDlg(const TPlayRecord& play, CWindowBase* parent = nullptr);

    int m_lastCriticalTrick = 0;

    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnPaint(CCanvas& canvas) override;

private:
    TPlayRecord m_play;
};
