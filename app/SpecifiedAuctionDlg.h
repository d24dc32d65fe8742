#pragma once

// The auction every deal of the deal generator must fit, entered on a small
// bidding box: the 35 bids, Pass, Double, Redouble, "Any Call" (any call at
// that position, code 133) and "Rebid", which starts again; the calls so far
// show in a grid under the four seats, the dealer's first; a double or a
// redouble is taken only where a table allows it. Modal: "Done"
// ends it with IDOK, also with an auction that is not complete; Escape with
// IDCANCEL, and the caller then keeps its old auction.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <cstddef>
#include <vector>

class CSpecifiedAuctionDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 1193;
    // The bid buttons, Pass, Double, the grid and its heads are those of the
    // bidding box (CAuctionDlg).
    static constexpr int kRedoubleId = 1043;
    static constexpr int kAnyCallId = 2435;
    static constexpr int kRebidId = 2436;
    static constexpr std::size_t kMaxCalls = 20;

    // The dealer 0..3 makes the first call; the auction starts empty.
    explicit CSpecifiedAuctionDlg(TPlayer dealer, CWindowBase* parent = nullptr);

    // The calls in the order entered, 133 for any call; read after IDOK.
    const std::vector<TCall>& mCalls() const { return m_calls; }
    TPlayer mDealer() const { return m_dealer; }

    // The common end of every call button: the call joins the auction, the
    // grid is repainted and the buttons follow. A double or a redouble that
    // no table would allow after the calls entered (an any-call standing
    // for any call allowed there) is refused with the bidding box's
    // message, and the auction stays as it was.
    void mAddCall(TCall call);
    // Whether the call can come next at a table after the calls entered.
    bool mMayCome(TCall call) const;
    // The lowest bid still open: one club, or the bid above the last bid
    // made (passes, doubles and any-calls skipped).
    TCall mLowestOpenBid() const;
    // Three passes after at least four calls; at the longest auction (20
    // calls) the user is told so and it counts as complete.
    bool mIsComplete() const;
    // The bids above the last; the other calls while the auction is not
    // complete, else only "Rebid". The focus goes to "Done".
    void mUpdateButtons();
    // Starts the auction again.
    void OnRebid();

protected:
    bool OnInitDialog() override;
    void OnPaint(CCanvas& canvas) override;

private:
    static CDialogTemplate mBuildTemplate();

    TPlayer m_dealer;
    std::vector<TCall> m_calls;
};
