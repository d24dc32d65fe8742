#include "flowcharts/Leben/Leben.h"

#include "flowcharts/frame/CallKinds.h"

#include <algorithm>

// After partner's take-out double of a weak two: the advancer's answer, the
// doubler's rebid and the advancer's next call. The opened suit is the weak
// two's strain.

namespace {

// The own longest length among the suits from `from` up to `to`.
int LongestAmong(const CLebenFlowchart& f, const TSuit& from, const TSuit& to)
{
    int m = 0;
    for (TSuit s = from; s <= to; ++s)
        m = std::max(m, f.m_suitLengths[s]);
    return m;
}

// The holding guards the suit for notrump: the ace, the king twice guarded
// or the queen three times.
bool HoldsFor3NT(const CLebenFlowchart& f, const TSuit& suit)
{
    const int holding = f.m_holdings[suit];
    const int length = f.m_suitLengths[suit];
    return holding >= 4096 || (holding >= 2048 && length >= 2) || (holding >= 1024 && length >= 3);
}

constexpr int ACE = 4096;
constexpr int KING = 2048;
constexpr int QUEEN = 1024;
constexpr int JACK = 512;
constexpr int TEN = 256;
constexpr int NINE = 128;
constexpr int EIGHT = 64;
constexpr int SEVEN = 32;

// The honours that stop a suit the opponents have bid: the ace, the king
// and queen, the king or queen with the jack and the ten or nine, or one of
// the three with the ten, the nine and the eight or seven.
bool StopsTheirSuit(int h)
{
    auto has = [h](int card) { return (h & card) != 0; };
    return has(ACE) || (has(KING) && has(QUEEN)) ||
           ((has(KING) || has(QUEEN)) && has(JACK) && (has(TEN) || has(NINE))) ||
           ((has(KING) || has(QUEEN) || has(JACK)) && has(TEN) && has(NINE) && (has(EIGHT) || has(SEVEN)));
}

} // namespace

// The advancer's answer.

bool CLebenFlowchart::mweakTwoResponderTest(const CChartContext&)
{
    for (TSuit s = mOpenedSuit(m_callBack3) + 1; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 4)
            return true;
    return false;
}

bool CLebenFlowchart::mweakTwoResponderHigherTest(const CChartContext&)
{
    return m_totalPoints < 6;
}

namespace {

// The longest suit above the opened one, a major first.
TCall LongestAbove(const CLebenFlowchart& f, int level)
{
    const TStrain w = f.mOpenedSuit(f.m_callBack3);
    if (w >= SPADES)
        return PASS;
    const int m = LongestAmong(f, w + 1, SPADES);
    for (const TSuit major : {HEARTS, SPADES})
        if (major > w && f.m_suitLengths[major] == m)
            return BID(level, major);
    for (TSuit s = w + 1; s <= SPADES; ++s)
        if (f.m_suitLengths[s] == m)
            return BID(level, s);
    return PASS;
}

} // namespace

TCall CLebenFlowchart::mweakTwoResponderHigherCheapest(const CChartContext&)
{
    return LongestAbove(*this, 2);
}

bool CLebenFlowchart::mweakTwoResponderHigher2Test(const CChartContext&)
{
    return m_totalPoints <= 9;
}

bool CLebenFlowchart::mweakTwoResponderHigher3Test(const CChartContext&)
{
    return m_totalPoints <= 11;
}

TCall CLebenFlowchart::mweakTwoResponderHigherJump(const CChartContext&)
{
    return LongestAbove(*this, 3);
}

bool CLebenFlowchart::mweakTwoResponderHigher4Test(const CChartContext&)
{
    return m_totalPoints >= 16;
}

TCall CLebenFlowchart::mweakTwoResponderHigher5(const CChartContext&)
{
    return m_callBack3 + 16;
}

bool CLebenFlowchart::mweakTwoResponderLowerTest(const CChartContext&)
{
    return m_totalPoints < 8;
}

// 12 or 13 points bid the suit cheaply too, except over 2S with hearts the
// longest of the three suits below.
bool CLebenFlowchart::mweakTwoResponderLower2Test(const CChartContext&)
{
    if (m_totalPoints < 12)
        return true;
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    const bool heartsOver2S =
        m_callBack3 == TWO_SPADES && length[HEARTS] >= length[CLUBS] && length[HEARTS] >= length[DIAMONDS];
    return m_totalPoints <= 13 && !heartsOver2S;
}

namespace {

// The longest suit below the opened one: hearts (at `heartsCall`) over
// spades, else the first minor as long at `minorLevel`.
TCall LongestBelow(const CLebenFlowchart& f, const TCall& heartsCall, int minorLevel)
{
    const TStrain w = f.mOpenedSuit(f.m_callBack3);
    if (w == CLUBS)
        return PASS;
    const int m = LongestAmong(f, CLUBS, std::min<TStrain>(w, NOTRUMP) - 1);
    if (w == SPADES && f.m_suitLengths[HEARTS] == m)
        return heartsCall;
    for (const TSuit s : {CLUBS, DIAMONDS})
        if (s < w && f.m_suitLengths[s] == m)
            return BID(minorLevel, s);
    return PASS;
}

} // namespace

TCall CLebenFlowchart::mweakTwoResponderLowerCheapest(const CChartContext&)
{
    return LongestBelow(*this, THREE_HEARTS, 3);
}

bool CLebenFlowchart::mweakTwoResponderLower3Test(const CChartContext&)
{
    return m_totalPoints >= 16;
}

TCall CLebenFlowchart::mweakTwoResponderLower4(const CChartContext&)
{
    return LongestBelow(*this, THREE_SPADES, 4);
}

// The doubler's rebid.

bool CLebenFlowchart::mweakTwoOpenersRebidTest(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

// A strong hand with a six-card suit of the own bypasses the relay: a major
// from 20 points (22 over a 2D or 2H), a minor from 24.
bool CLebenFlowchart::mweakTwoOpenersRebid2NTTest(const CChartContext&)
{
    if (m_totalPoints < 20 || (m_totalPoints < 22 && m_callBack5 < TWO_SPADES))
        return false;
    for (const TSuit s : {SPADES, HEARTS})
        if (m_suitLengths[s] >= 6 && !m_opponentBidSuits[s])
            return true;
    if (m_totalPoints < 24)
        return false;
    for (const TSuit s : {CLUBS, DIAMONDS})
        if (m_suitLengths[s] >= 6 && !m_opponentBidSuits[s])
            return true;
    return false;
}

// Without a bid on the right the relay is completed with 3C, as a hand
// without a suit to bypass it with would.
TCall CLebenFlowchart::mweakTwoOpenersRebid2NTStrong(const CChartContext&)
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_suitLengths[s] >= 5 && !m_opponentBidSuits[s] && mLowest(s) <= FOUR_DIAMONDS)
            return s == CLUBS ? FOUR_CLUBS : mLowest(s);
    return mRhoBid() ? mOverRhoEnding() : THREE_CLUBS;
}

TCall CLebenFlowchart::mweakTwoOpenersRebid2NTPassOr3C(const CChartContext&)
{
    if (mRhoBid())
        return m_rhoBidDefeated ? DOUBLE : PASS;
    return THREE_CLUBS;
}

bool CLebenFlowchart::mweakTwoOpenersRebid2Test(const CChartContext&)
{
    return m_callBack2 == m_callBack5 + 16;
}

TCall CLebenFlowchart::mweakTwoOpenersRebidCueBid(const CChartContext&)
{
    const CFixedLenVecSuit4<int>& length = m_suitLengths;
    const bool bothMajors = length[HEARTS] >= 4 && length[SPADES] >= 4;
    if (bothMajors && m_totalPoints >= 18 && mLowest(DIAMONDS) <= FOUR_DIAMONDS)
        return FOUR_DIAMONDS;
    if (m_RightOpponentCall == DOUBLE && bothMajors)
        return PASS;
    if (length[HEARTS] >= 4 && mLowest(HEARTS) <= THREE_HEARTS)
        return THREE_HEARTS;
    if (length[SPADES] >= 4 && mLowest(SPADES) <= THREE_SPADES)
        return THREE_SPADES;
    if ((length[DIAMONDS] >= 4 || HoldsFor3NT(*this, DIAMONDS)) && mLowest(NOTRUMP) <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    if (bothMajors && mLowest(HEARTS) <= FOUR_HEARTS)
        return FOUR_HEARTS;
    return mRhoBid() ? mOverRhoEnding() : FOUR_CLUBS;
}

// The advancer's next call.

bool CLebenFlowchart::mweakTwoResponderRebidTest(const CChartContext&)
{
    return m_numberOfCalls >= 4 && m_callBack4 == TWO_NOTRUMP;
}

bool CLebenFlowchart::mweakTwoResponderRebid2NTTest(const CChartContext&)
{
    return m_callBack2 == THREE_CLUBS;
}

bool CLebenFlowchart::mweakTwoResponderRebid2NT_3CTest(const CChartContext&)
{
    return m_RightOpponentCall > ONE_CLUB;
}

// A bid on the right over partner's 3C: with game values a major, the cue
// bid or 3NT with their suit stopped; else double it when it goes down.
TCall CLebenFlowchart::mweakTwoResponderRebid2NT_3C_Overcall(const CChartContext&)
{
    const TStrain w = mOpenedSuit(m_callBack7);
    if (m_totalPoints >= 16) {
        for (const TSuit s : {HEARTS, SPADES})
            if (m_suitLengths[s] >= 4 && mLowest(s) < THREE_NOTRUMP && !m_opponentBidSuits[s])
                return BID(3, s);
        if (w < NOTRUMP && mLowest(w) < THREE_NOTRUMP)
            return mLowest(w);
        const bool notrump = mLowest(NOTRUMP) <= THREE_NOTRUMP;
        int count = 0;
        TSuit theirs = NO_SUIT;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_opponentBidSuits[s]) {
                ++count;
                theirs = s;
            }
        if (notrump && (count != 1 || StopsTheirSuit(m_holdings[theirs])))
            return THREE_NOTRUMP;
    }
    return m_rhoBidDefeated ? DOUBLE : PASS;
}

TCall CLebenFlowchart::mweakTwoResponderRebid2NT_3C_2(const CChartContext&)
{
    const TStrain w = mOpenedSuit(m_callBack7);
    if (w >= NOTRUMP)
        return PASS;
    if (m_totalPoints >= 16)
        return mLowest(w);
    if (m_totalPoints >= 6)
        for (TSuit s = w + 1; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 4)
                return mLowest(s);
    if (w == CLUBS)
        return PASS;
    const int m = LongestAmong(*this, CLUBS, w - 1);
    for (TSuit s = w - 1; s >= CLUBS; --s)
        if (m_suitLengths[s] == m)
            return s == CLUBS ? PASS : mLowest(s);
    return PASS;
}

// After partner bypassed the relay with a long suit p.
TCall CLebenFlowchart::mweakTwoResponderRebid2NTStrong(const CChartContext&)
{
    const TStrain w = mOpenedSuit(m_callBack7);
    const TStrain p = StrainOf(m_callBack2);
    const int inP = p < NOTRUMP ? m_suitLengths[p] : 0;
    if (m_totalPoints >= 16 && w < NOTRUMP) {
        if (inP >= 2 && mLowest(w) < FOUR_NOTRUMP)
            return mLowest(w);
        int b = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != w && mLowest(s) < FOUR_NOTRUMP && m_suitLengths[s] > b)
                b = m_suitLengths[s];
        if (b >= 4)
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != w && mLowest(s) < FOUR_NOTRUMP && m_suitLengths[s] == b)
                    return mLowest(s);
    }
    const int pp = m_partnershipPoints.m_min;
    if (IsMajor(p) && pp >= 26 && inP >= 2 && mLowest(p) < FOUR_NOTRUMP)
        return mLowest(p);
    if (IsMinor(p) && pp >= 28 && inP >= 2 && mLowest(p) <= BID(5, p))
        return BID(5, p);
    if (IsMinor(p) && pp >= 26 && inP >= 2 && mLowest(p) <= BID(4, p))
        return mLowest(p);
    if (pp >= 26 && w < NOTRUMP && HoldsFor3NT(*this, w) && mLowest(NOTRUMP) <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    return IsBid(m_RightOpponentCall) && m_rhoBidDefeated ? DOUBLE : PASS;
}

bool CLebenFlowchart::mweakTwoResponderRebid2Test(const CChartContext&)
{
    return m_callBack4 == m_callBack7 + 16;
}

bool CLebenFlowchart::mweakTwoResponderRebidCueBidTest(const CChartContext&)
{
    return m_totalPoints >= 32 &&
           (m_partnershipLengths[HEARTS].m_min >= 8 || m_partnershipLengths[SPADES].m_min >= 8);
}

// After the own cue bid without slam values.
TCall CLebenFlowchart::mweakTwoResponderRebidCueBid2(const CChartContext&)
{
    for (const TSuit s : {HEARTS, SPADES})
        if (m_partnershipLengths[s].m_min >= 8 && m_partnerShownLengths[s].m_min >= 4 && mLowest(s) <= FOUR_SPADES)
            return mLowest(s);
    if (m_suitLengths[SPADES] >= 4 && mLowest(SPADES) <= THREE_SPADES)
        return THREE_SPADES;
    if (mRhoBid())
        return m_rhoBidDefeated ? DOUBLE : PASS;
    if (m_callBack2 == THREE_SPADES)
        return m_suitLengths[HEARTS] >= 5 ? FOUR_HEARTS : THREE_NOTRUMP;
    for (const TSuit s : {HEARTS, SPADES})
        if (m_suitLengths[s] >= 5)
            return mLowest(s);
    return PASS;
}
