#include "flowcharts/Solo/Solo.h"

#include "model/Call.h"

#include <cstdlib>

// The leaves of the first call: the defences to a strong club and to
// Flannery, La Majeure's cue bid, the Forum D two-suited calls, the takeout
// double, the overcalls and the notrump overcall.

// Against a strong club's 1C-1D. A suit is free at a level when the bid is
// still legal there and the opponents have not shown length in it.
TCall CSoloFlowchart::mDelayed1C1D(const CChartContext&)
{
    auto isFree = [this](const TSuit& suit, int level) {
        const int left = mLeftShownLength(suit);
        const int right = mRightShownLength(suit);
        return BID(level, suit) >= mCheapest(suit) && left + right <= 5 && left <= 4 && right <= 4;
    };
    const bool rightPassed = m_callBack1 == PASS;
    if (m_totalPoints >= 14) {
        struct TScan {
            int m_length;
            int m_level;
            bool m_onlyAfterPass;
        };
        constexpr TScan scans[] = {{7, 3, false}, {6, 3, true}, {6, 2, false}, {5, 1, false}, {5, 2, true}};
        for (const TScan& scan : scans) {
            if (scan.m_onlyAfterPass && !rightPassed)
                continue;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_suitLengths[s] >= scan.m_length && isFree(s, scan.m_level))
                    return BID(scan.m_level, s);
        }
    }
    if (m_callBack1 > BID(2, SPADES) || m_callBack3 > BID(2, SPADES))
        return PASS;
    auto isOpen = [this](const TSuit& suit) { return mLeftShownLength(suit) <= 3 && mRightShownLength(suit) <= 3; };
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (isOpen(HEARTS) && isOpen(SPADES) && rightPassed && m_callBack2 == PASS) {
        if (hearts < 4 || spades < 4)
            return PASS;
        if (m_totalPoints >= 14)
            return DOUBLE;
        if (mCheapest(HEARTS) > BID(2, NOTRUMP) || mCheapest(SPADES) > BID(2, NOTRUMP))
            return PASS;
        if (m_totalPoints >= 10)
            return DOUBLE;
    }
    if (!rightPassed && m_hcp >= 16) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] >= 2 && !isOpen(s))
                return PASS;
    }
    int openSuits = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!isOpen(s))
            continue;
        if (m_suitLengths[s] < 4)
            return PASS;
        ++openSuits;
    }
    if (openSuits >= 2 && m_totalPoints >= 14)
        return DOUBLE;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (isOpen(s) && mCheapest(s) > BID(2, NOTRUMP))
            return PASS;
    return openSuits >= 2 && m_totalPoints >= 10 ? DOUBLE : PASS;
}

// With a long strong suit of the right-hand opponent's, its cue bid; with
// a long suit of the own, 2NT; with the two unbid suits, the cue bid of the
// left-hand opponent's suit. When the left-hand opponent made no bid (both
// suits were shown by the right-hand opponent's call) there is no such cue
// bid, and the hand passes.
TCall CSoloFlowchart::mBidLM5eCuebidOr2NT(const CChartContext&)
{
    const TSuit theirs = BID_STRAIN(m_callBack1);
    if (m_hcpBySuit[theirs] >= 6 && m_suitLengths[theirs] >= 6)
        return m_callBack1 + 16;
    if (m_longestLength >= 6)
        return BID(2, NOTRUMP);
    return IsBid(m_callBack3) ? m_callBack3 + 16 : PASS;
}

TCall CSoloFlowchart::mAnyForumDTwoSuiterBid(const CChartContext&)
{
    const TStrain right = IsBid(m_callBack1) ? BID_STRAIN(m_callBack1) : -1;
    const TStrain opening = IsBid(m_openingBid) ? BID_STRAIN(m_openingBid) : -1;
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // A long strong suit of the right-hand opponent's.
    if (m_longestLength >= 6 && m_longestSuit == right && m_lowestLegalBids[NOTRUMP] == BID(1, NOTRUMP))
        return BID(2, right);
    if (m_callBack1 >= BID(1, HEARTS) && m_callBack1 <= BID(2, SPADES) && m_callBack1 != BID(1, NOTRUMP) &&
        IsBid(m_callBack3) && right != BID_STRAIN(m_callBack3)) {
        TSuit first;
        TSuit second;
        mFindUnbidPair(first, second);
        if (second < 0)
            return PASS;
        const int firstLength = m_suitLengths[first];
        const int secondLength = m_suitLengths[second];
        if (firstLength == 6 && secondLength == 4)
            return BID(1, NOTRUMP);
        if (firstLength + secondLength >= 11 && firstLength >= 5 && secondLength >= 5)
            return BID(2, NOTRUMP);
        if (firstLength < 5 || secondLength < 5)
            return PASS;
        return opening >= 0 ? BID(2, opening) : PASS;
    }
    if (m_openingBid == BID(1, CLUBS) && m_callBack1 == BID(1, DIAMONDS))
        return hearts >= 5 && spades >= 5 ? BID(2, NOTRUMP) : PASS;
    if (m_callCodeBack1 == 3 && m_lowestLegalBids[NOTRUMP] <= BID(2, NOTRUMP) && right >= 0) {
        if (right == CLUBS || right == DIAMONDS) {
            if (spades >= 5 && hearts >= 5)
                return BID(3, right);
            const int otherMinor = right == CLUBS ? diamonds : clubs;
            return otherMinor >= 5 && hearts >= 5 ? BID(2, NOTRUMP) : PASS;
        }
        if (right == HEARTS || right == SPADES) {
            const int otherMajor = right == HEARTS ? spades : hearts;
            if (otherMajor >= 5) {
                if (clubs >= 5)
                    return BID(3, right);
                return diamonds >= 5 ? BID(4, CLUBS) : PASS;
            }
            return clubs >= 5 && diamonds >= 5 ? BID(2, NOTRUMP) : PASS;
        }
    }
    if (right == NOTRUMP) {
        if (opening == CLUBS || opening == DIAMONDS)
            return spades >= 5 && hearts >= 5 ? BID(2, opening) : PASS;
        if (opening == HEARTS || opening == SPADES) {
            const int otherMajor = opening == HEARTS ? spades : hearts;
            return otherMajor >= 5 ? BID(2, opening) : PASS;
        }
    }
    return PASS;
}

// The takeout double: the first unbid suit from clubs sets the level at
// which partner must answer, and the points needed grow with it. With no
// unbid suit there is nothing to double for, and the hand passes.
TCall CSoloFlowchart::mSolo5(const CChartContext&)
{
    if (mSystem().mIsSandwichNotrumpOn() && m_totalPoints >= 3 && m_totalPoints <= 10 &&
        m_lowestLegalBid <= BID(1, NOTRUMP) && m_shortestLength <= 1)
        return BID(1, NOTRUMP);
    const int points = mTakeoutDoublePoints();
    return points >= 0 && m_totalPoints >= points ? DOUBLE : PASS;
}

TCall CSoloFlowchart::mOrvikMakeSimpleOvercall(const CChartContext&)
{
    if (mUnbidSuitsHold(4) && m_lastBid <= BID(2, SPADES) && m_longerMajorLength <= 4 && m_longestLength <= 5)
        return DOUBLE;
    const bool major = m_longestSuit >= HEARTS;
    if (m_longestLength >= 7 && m_playingTricksX2 >= 16 && major)
        return BID(4, m_longestSuit);
    if (m_longestLength >= 7 && m_playingTricksX2 >= 18 && !major)
        return BID(5, m_longestSuit);
    return mCheapest(m_longestSuit);
}

TCall CSoloFlowchart::mOrvikMakeWeakJumpOvercall(const CChartContext&)
{
    const TCall cheapest = mCheapest(m_longestSuit);
    const int level = BID_LEVEL(cheapest);
    if (m_hcp >= 11)
        return cheapest;
    if (m_longestLength <= level + 5)
        return cheapest + 16;
    const bool tricksForTwoLevels =
        m_playingTricksX2 >= 2 * level + 10 || (!m_weVulnerable && m_playingTricksX2 >= 2 * level + 8);
    if (tricksForTwoLevels && cheapest + 32 < BID(4, NOTRUMP))
        return cheapest + 32;
    return cheapest + 16;
}

TCall CSoloFlowchart::mVOXANotrump(const CChartContext&)
{
    return m_lowestLegalBids[NOTRUMP];
}

TCall CSoloFlowchart::mFlanneryBid(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (clubs >= 4 && diamonds >= 4 && clubs + diamonds >= 9 && std::abs(clubs - diamonds) <= 1)
        return DOUBLE;
    return diamonds < 5 ? BID(3, CLUBS) : BID(3, DIAMONDS);
}
