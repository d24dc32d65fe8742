#pragma once

// The bench of the constructive charts' tests: South bids after partner
// North has; calls are made with the meanings and codes the earlier charts
// would have given them, and the situation's words can then be set
// directly.
//
//   test::CConstrBench bench;                         dealer North
//   bench.mCall("1H", test::Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
//   bench.mCall("P");
//   CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));

#include "bidding/MeaningCodes.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace test {

// A hand type that has shown the suit with at least that many cards, and
// total points in the range.
inline CMeaning Suit(TSuit suit, int minLength, int tpMin = 0, int tpMax = 37)
{
    CMeaning meaning = ShowingSuit(suit, minLength);
    meaning.m_tpRange = TRange(tpMin, tpMax);
    return meaning;
}

// Two suits of at least that many cards each.
inline CMeaning TwoSuits(TSuit first, TSuit second, int minLength, int tpMin = 0, int tpMax = 37)
{
    CMeaning meaning = Suit(first, minLength, tpMin, tpMax);
    meaning.m_shownStrains[second] = true;
    meaning.m_lengthRanges[second].m_min = minLength;
    return meaning;
}

// A balanced notrump hand of the high-card range.
inline CMeaning Notrump(int hcpMin, int hcpMax)
{
    CMeaning meaning;
    meaning.m_shownStrains[NOTRUMP] = true;
    meaning.m_hcpRange = TRange(hcpMin, hcpMax);
    meaning.m_tpRange = TRange(hcpMin, hcpMax + 1);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
    return meaning;
}

// At most that many total points.
inline CMeaning AtMost(int tpMax)
{
    CMeaning meaning;
    meaning.m_tpRange = TRange(0, tpMax);
    return meaning;
}

class CConstrBench : public CChartBench {
public:
    explicit CConstrBench(TPlayer dealer = NORTH) : CChartBench(dealer) {}

    // The call of the seat to act, showing the meaning with the code.
    void mCall(std::string_view call, const CMeaning& shown = CMeaning(), int code = 0)
    {
        mMakeCall(CallFromText(call), shown, code);
    }

    // Passes, each showing nothing.
    void mPasses(int count)
    {
        for (int i = 0; i < count; ++i)
            mCall("P");
    }

    // Convention slots of North-South.
    void mSlots(std::initializer_list<std::pair<std::string_view, std::string_view>> slots)
    {
        mSetSlots(NORTH_SOUTH, slots);
    }
};

// The auctions after partner's 1C and the own 1H, and partner's rebid of
// 1S: the own side has named three suits.
inline void ClubHeartSpade(CConstrBench& bench)
{
    bench.mCall("1C", Suit(CLUBS, 4, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("1H", Suit(HEARTS, 4, 6, 37), MC_NEW_SUIT);
    bench.mCall("P");
    bench.mCall("1S", Suit(SPADES, 4, 12, 18), MC_NEW_SUIT);
    bench.mCall("P");
}

// Partner's 1m, the own 1M and partner's 1NT rebid, the opponents silent.
inline void OneNotrumpRebid(CConstrBench& bench, std::string_view opening, std::string_view major)
{
    bench.mCall(opening, Suit(opening == "1C" ? CLUBS : opening == "1D" ? DIAMONDS : HEARTS, 3, 12, 21),
                MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall(major, Suit(major == "1H" ? HEARTS : SPADES, 4, 6, 37), MC_NEW_SUIT);
    bench.mCall("P");
    bench.mCall("1NT", Notrump(12, 14), MC_NOTRUMP);
    bench.mCall("P");
}

} // namespace test
