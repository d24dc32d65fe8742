#pragma once

// The rules of the auction, call by call, as a table applies them: a pass;
// a double of the other side's last bid, not doubled yet; a redouble of the
// other side's double of one's own side's bid; a bid above the last. Three
// passes after a bid end the auction, four passes without one. The
// declarer is the first of the last bidder's side to name the contract's
// strain.

#include "model/Call.h"
#include "model/Types.h"

#include <array>

class CAuctionRules {
public:
    // What stops a call from coming next.
    enum class EWrong { kNone, kNotACall, kNoBidToDouble, kNoDoubleToRedouble, kNotHigher };

    explicit CAuctionRules(TPlayer dealer) : m_seatToAct(dealer % 4)
    {
        for (auto& side : m_firstToName)
            side.fill(NOBODY);
    }

    EWrong mWrong(TCall call) const
    {
        const bool ownSide = m_lastBidder != NOBODY && m_lastBidder % 2 == m_seatToAct % 2;
        if (call == PASS)
            return EWrong::kNone;
        if (call == DOUBLE)
            return m_lastBid != 0 && m_doubling == 0 && !ownSide ? EWrong::kNone : EWrong::kNoBidToDouble;
        if (call == REDOUBLE)
            return m_doubling == 1 && ownSide ? EWrong::kNone : EWrong::kNoDoubleToRedouble;
        if (!IsBid(call))
            return EWrong::kNotACall;
        return call > m_lastBid ? EWrong::kNone : EWrong::kNotHigher;
    }

    // The seat to call makes the call (one mWrong allows: another only
    // moves the turn on).
    void mCall(TCall call)
    {
        if (call == PASS) {
            ++m_passes;
        } else {
            m_passes = 0;
            if (call == DOUBLE) {
                m_doubling = 1;
            } else if (call == REDOUBLE) {
                m_doubling = 2;
            } else if (IsBid(call)) {
                m_lastBid = call;
                m_lastBidder = m_seatToAct;
                m_doubling = 0;
                TPlayer& first = m_firstToName[static_cast<std::size_t>(m_seatToAct % 2)]
                                              [static_cast<std::size_t>(BID_STRAIN(call))];
                if (first == NOBODY)
                    first = m_seatToAct;
            }
        }
        ++m_callCount;
        m_seatToAct = (m_seatToAct + 1) % 4;
    }

    TPlayer mSeatToAct() const { return m_seatToAct; }
    int mCallCount() const { return m_callCount; }
    bool mIsOver() const { return m_lastBid == 0 ? m_passes >= 4 : m_passes >= 3; }
    // The last bid: the contract once the auction is over (0 passed out).
    TCall mLastBid() const { return m_lastBid; }
    // 0, 1 doubled, 2 redoubled.
    int mDoubling() const { return m_doubling; }
    // The declarer of the last bid, were the auction to end now; NOBODY
    // before a bid.
    TPlayer mDeclarer() const
    {
        if (m_lastBid == 0)
            return NOBODY;
        return m_firstToName[static_cast<std::size_t>(m_lastBidder % 2)]
                            [static_cast<std::size_t>(BID_STRAIN(m_lastBid))];
    }

private:
    TPlayer m_seatToAct;
    int m_callCount = 0;
    int m_passes = 0;
    TCall m_lastBid = 0;
    TPlayer m_lastBidder = NOBODY;
    int m_doubling = 0;
    // The first of each side to name each strain.
    std::array<std::array<TPlayer, 5>, 2> m_firstToName{};
};
