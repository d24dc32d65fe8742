#pragma once

// A test double of the table's state that situations are built from: the
// table supervisor builds its situations over its own state, the engine's
// tests build theirs over this lighter one. It keeps what the table keeps
// (the auction with its legality state, the 319-entry tables of call
// records and call meanings, what each seat has shown, both profiles, the
// four hands) and records calls the way the table does:
//
//   lowest legal bid 16 before any bid, one level higher in clubs after a
//   notrump bid, the next code after any other bid, 128 after seven notrump;
//   last bid 0 and last bidder 4 before any bid; the double and redouble
//   flags true exactly when that call is legal now.
//
// It does not interpret calls: a test states what a call showed.
// Situations reference its members, so it must outlive them; it is neither
// copied nor moved.

#include "bidding/BiddingSituation.h"
#include "model/Call.h"
#include "tests/support/Notation.h"

#include <string_view>

namespace test {

class CTableStateTestDouble {
public:
    explicit CTableStateTestDouble(TPlayer dealer = NORTH) : m_dealer(dealer) {}
    CTableStateTestDouble(const CTableStateTestDouble&) = delete;
    CTableStateTestDouble& operator=(const CTableStateTestDouble&) = delete;

    // The seat whose turn it is.
    TPlayer mSeatToAct() const { return (m_dealer + m_numberOfCalls) % 4; }

    // Records a call of the seat to act, with the meaning it showed and its
    // meaning code. The call must be legal.
    void mMakeCall(TCall call, const CMeaning& meaning = CMeaning(), int meaningCode = 0)
    {
        const TPlayer caller = mSeatToAct();
        m_calls[m_numberOfCalls] = call;
        m_callMeaningTable[m_numberOfCalls] = meaning;
        m_callInfoTable[m_numberOfCalls].m_meaningCode = meaningCode;
        ++m_numberOfCalls;

        if (call >= BID(1, CLUBS)) {
            m_lastBid = call;
            m_lastBidder = caller;
            m_doubledState = 0;
            m_lowestLegalBid = call == BID(7, NOTRUMP) ? BID(8, CLUBS)
                               : BID_STRAIN(call) == NOTRUMP ? BID(BID_LEVEL(call) + 1, CLUBS)
                                                             : call + 1;
        } else if (call == DOUBLE) {
            m_doubledState = 1;
        } else if (call == REDOUBLE) {
            m_doubledState = 2;
        }
        // The next seat may double an undoubled bid of its opponents and
        // redouble a doubled bid of its own side.
        const bool nextIsOpponent = m_lastBidder != NOBODY && m_lastBidder % 2 != mSeatToAct() % 2;
        m_doubleLegal = nextIsOpponent && m_doubledState == 0;
        m_redoubleLegal = m_lastBidder != NOBODY && !nextIsOpponent && m_doubledState == 1;
    }

    // Records every call of an auction text ("1H P 2H"), each showing
    // nothing.
    void mMakeCalls(std::string_view auction)
    {
        for (TCall call : AuctionFromText(auction))
            mMakeCall(call);
    }

    // The situation in which the seat's next call is interpreted.
    CAuctionSituation mAuctionSituation(TPlayer seat)
    {
        return CAuctionSituation(seat, m_dealer, m_vulnerability, m_partScores, m_auction, m_numberOfCalls,
                                 m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal,
                                 m_doubledState, m_scoringMethod, m_pairProfiles, m_shownAlternatives,
                                 m_shownMeanings, m_callInfos, m_callMeanings);
    }

    // The situation in which the seat chooses a call with its hand.
    CBiddingSituation mBiddingSituation(TPlayer seat)
    {
        return CBiddingSituation(seat, m_dealer, m_vulnerability, m_partScores, m_auction, m_numberOfCalls,
                                 m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal,
                                 m_doubledState, m_scoringMethod, m_pairProfiles, m_hands[seat],
                                 m_shownAlternatives, m_shownMeanings, m_callInfos, m_callMeanings);
    }

    TPlayer m_dealer;
    CFixedLenVecPartnership2<bool> m_vulnerability;
    CFixedLenVecPartnership2<int> m_partScores;
    int m_scoringMethod = 0;
    CFixedLenVecPartnership2<CPairProfile> m_pairProfiles;
    CFixedLenVecPlayer4<CHand> m_hands;

    CFixedLenVec<TCall, MAX_CALLS> m_calls;
    int m_numberOfCalls = 0;
    TCall m_lowestLegalBid = BID(1, CLUBS);
    TCall m_lastBid = 0;
    TPlayer m_lastBidder = NOBODY;
    bool m_doubleLegal = false;
    bool m_redoubleLegal = false;
    int m_doubledState = 0;

    CFixedLenVecPlayer4<CMeaningList> m_shownAlternatives;
    CFixedLenVecPlayer4<CMeaning> m_shownMeanings;
    CFixedLenVec<CEngineCallInfo, MAX_CALLS> m_callInfoTable;
    CFixedLenVec<CMeaning, MAX_CALLS> m_callMeaningTable;

    CVectorTCallFacade m_auction{&m_calls, &m_numberOfCalls};
    CVectorCEngineCallInfoFacade m_callInfos{&m_callInfoTable, &m_numberOfCalls};
    CVectorCMeaningFacade m_callMeanings{&m_callMeaningTable, &m_numberOfCalls};
};

} // namespace test
