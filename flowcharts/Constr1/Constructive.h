#pragma once

// What both halves of the constructive chart (Constr1 and Constr2) read of
// an auction in which partner has bid: whose calls are where, the suits
// partner has shown alone, the common sequences after 1x-1M-1NT and
// partner's two-level rebid, and whether the own side has named three
// suits, which makes the fourth suit an artificial force.

#include "flowcharts/frame/ChartSnapshot.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

namespace constructive {

// The positions of one seat's or one side's calls, in auction order: every
// step-th position from first, below the number of calls.
class CPositions {
public:
    class CIterator {
    public:
        CIterator(int position, int step) : m_position(position), m_step(step) {}
        int operator*() const { return m_position; }
        CIterator& operator++()
        {
            m_position += m_step;
            return *this;
        }
        bool operator!=(const CIterator& other) const { return m_position < other.m_position; }

    private:
        int m_position;
        int m_step;
    };

    CPositions(int first, int step, int end) : m_first(first), m_step(step), m_end(end) {}
    CIterator begin() const { return CIterator(m_first, m_step); }
    CIterator end() const { return CIterator(m_end, m_step); }

private:
    int m_first;
    int m_step;
    int m_end;
};

// Partner's calls, the own calls, the own side's (both of ours) and the
// opponents' calls, each from the first in the auction.
CPositions PartnerCalls(const CChartSnapshot& snapshot);
CPositions OwnCalls(const CChartSnapshot& snapshot);
CPositions OurSideCalls(const CChartSnapshot& snapshot);
CPositions OpponentCalls(const CChartSnapshot& snapshot);

// The suit of the own side's first one-level suit bid (1C to 1S); 4 when
// the side has made none. A longer suit below it would be bid as a reverse.
TSuit OurFirstOneLevelSuit(const CChartSnapshot& snapshot);

// The suit the call at that position showed alone; 5 when it showed no
// single suit (none, several, or notrump).
TSuit SingleSuitOf(const CChartSnapshot& snapshot, int position);

// The first suit partner showed alone, and the next different one: each is
// 5 until found. Noted call by call in auction order.
struct TPartnerSuits {
    TSuit m_first = 5;
    TSuit m_second = 5;

    void mNote(TSuit suit);
};

// Partner opened at most `highestOpening`, the own one-level major response
// followed and partner rebid 1NT, and the right-hand opponent passed it. The
// strict form wants the opponents silent throughout; the loose form tests
// only the pass of the 1NT.
bool PartnerRebidOneNotrump(const CChartSnapshot& snapshot, TCall highestOpening);
bool PartnerRebidOneNotrumpLoosely(const CChartSnapshot& snapshot, TCall highestOpening);

// Partner opened and, with the opponents silent, rebid a new suit at the two
// level above his opening suit, at most 2S.
bool PartnerRebidTwoLevelNewSuit(const CChartSnapshot& snapshot);

// The seat's first call was a suit, partner answered 1NT and the seat jumped
// to three of another suit, the opponents silent: the side is forced to
// game.
bool OwnJumpShiftOverPartnersNotrump(const CChartSnapshot& snapshot);

// One of partner's calls that was neither an unusual notrump nor a forcing
// 1NT response is a notrump bid or was read as a natural notrump call.
bool PartnerHasBidNotrump(const CChartSnapshot& snapshot);

// The partnership plays the fourth suit forcing (either kind), and the
// auction has room for it: partner's 1C, 1D or 1H two rounds ago and the own
// one-level suit bid after it.
bool FourthSuitForcingAuction(const CChartSnapshot& snapshot);

// The own side opened and has made only suit bids since, each in a suit not
// named before, three suits in all; `named` marks them.
bool OwnSideNamedThreeSuits(const CChartSnapshot& snapshot, CFixedLenVecSuit4<bool>& named);

} // namespace constructive
