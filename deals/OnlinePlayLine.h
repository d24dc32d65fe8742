#pragma once

// The deal of an online table as the calls and cards it has received, and
// not played yet, will leave it: the auction and the play so far, read from
// the table, then each received call or card in turn. A call or card is
// judged against the line before it is kept (whose turn it is, at which call
// or trick, whether it is legal there, and who may make it, once the calls
// have settled who declares), so that what is kept is exactly what the
// table will play, whatever else happens before it gets there.
//
// The rules are the table's own: the auction's are CAuctionRules, and the
// seat after the declarer leads. A card must be held (where the table knows the hand) and follow suit when it can; the
// highest trump, else the highest card of the suit led, wins the trick, and
// its winner leads the next.

#include "model/AuctionRules.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"

#include <array>

class CTableSupervisor;

class COnlinePlayLine {
public:
    explicit COnlinePlayLine(const CTableSupervisor& table);

    bool mInAuction() const { return m_inAuction; }
    bool mInPlay() const { return m_inPlay; }
    // The seat whose call or card comes next; NOBODY when none does (no
    // deal, the auction passed out, the play over).
    TPlayer mSeatToAct() const { return m_seatToAct; }
    int mCallCount() const { return m_auction.mCallCount(); }
    int mTrickNumber() const { return m_trickNumber; }
    // NOBODY until the calls have settled the contract.
    TPlayer mDeclarer() const { return m_inPlay ? m_declarer : NOBODY; }
    // The calls and cards made on the line, counted as the table counts
    // its position.
    int mPosition() const { return m_position; }

    bool mIsLegalCall(TCall call) const;
    bool mIsLegalCard(const TCard& card) const;
    // The seat to act makes the call (or plays the card), legal here.
    void mCall(TCall call);
    void mPlay(const TCard& card);

private:
    void mEndAuction();
    bool mIsKnown(TPlayer seat) const;

    bool m_inAuction = false;
    bool m_inPlay = false;
    TPlayer m_seatToAct = NOBODY;
    int m_position = 0;
    CAuctionRules m_auction{NORTH};
    // The play.
    CFixedLenVecPlayer4<CHand> m_hands;
    // Whether the table sees the hand's cards (a table that plays only some
    // seats sees the others' cards only as they are played).
    CFixedLenVecPlayer4<bool> m_known{true};
    TPlayer m_declarer = NOBODY;
    TStrain m_trump = NOTRUMP;
    int m_trickNumber = 0;
    int m_cardsInTrick = 0;
    TPlayer m_leader = NOBODY;
    std::array<TCard, 4> m_trick{};
};
