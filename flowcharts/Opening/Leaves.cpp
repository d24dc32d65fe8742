#include "flowcharts/Opening/Opening.h"

#include "model/Call.h"

#include <algorithm>

// Reached by balanced hands with at least the HCP of a 2NT opening and by
// strong 4-4-4-1 hands with a high singleton.
TCall COpeningFlowchart::m2NT3NT(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_hcp >= 25 && !system.mIsGambling3NT())
        return BID(3, NOTRUMP);
    if (m_hcp >= system.mGet2NTRangeLow() && m_hcp <= system.mGet2NTRangeHigh())
        return BID(2, NOTRUMP);
    // Outside the 2NT range: with weak twos the strong hand starts with 2C.
    return system.mIsWeakTwos() ? BID(2, CLUBS) : BID(2, NOTRUMP);
}

TCall COpeningFlowchart::mFourthSeatWeakTwo(const CChartContext&)
{
    return BID(2, m_longestSuit);
}

// Minors of unequal length: the longer one. (Five clubs and four diamonds
// open 1C even in a minimum: 1D shows at most four clubs.)
TCall COpeningFlowchart::mMinor2(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (mSystem().mIsShortClub())
        return diamonds > clubs && diamonds >= 4 ? BID(1, DIAMONDS) : BID(1, CLUBS);
    return diamonds > clubs ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

// Minors of three cards or fewer each.
TCall COpeningFlowchart::mMinor4(const CChartContext&)
{
    if (mSystem().mIsShortClub())
        return BID(1, CLUBS);
    return m_hcpBySuit[CLUBS] < m_hcpBySuit[DIAMONDS] ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

TCall COpeningFlowchart::m5CardMajor2(const CChartContext&)
{
    return BID(1, m_longerMajor);
}

TCall COpeningFlowchart::m5CardMajor4(const CChartContext&)
{
    return BID(1, m_longerMajor);
}

TCall COpeningFlowchart::mStrongTwo3(const CChartContext&)
{
    return mSystem().mIsWeakTwos() ? BID(2, CLUBS) : BID(2, m_longestSuit);
}

// A strong 4-4-4-1 whose singleton is small or a queen or jack. With strong
// twos it opens in a minor: clubs when diamonds is the singleton, diamonds
// when clubs is, otherwise the stronger minor (clubs on a tie).
TCall COpeningFlowchart::mStrongTwo6(const CChartContext&)
{
    if (mSystem().mIsWeakTwos())
        return BID(2, CLUBS);
    if (m_suitLengths[DIAMONDS] == 1)
        return BID(2, CLUBS);
    if (m_suitLengths[CLUBS] != 4)
        return BID(2, DIAMONDS);
    return m_hcpBySuit[CLUBS] >= m_hcpBySuit[DIAMONDS] ? BID(2, CLUBS) : BID(2, DIAMONDS);
}

// A weak hand with a suit of seven or more. The level counts the playing
// tricks (one fewer vulnerable against not); whether to bid at all weighs the
// suit's honours against the outside values, the vulnerability and the
// partnership's boldness.
TCall COpeningFlowchart::mPreempt4(const CChartContext&)
{
    const TSuit suit = m_longestSuit;
    const bool major = suit >= HEARTS;
    const int rawLevel = m_playingTricksX2 / 2 - (mVulnerability() == UNFAVOURABLE ? 3 : 2);
    int level = std::clamp(rawLevel, 3, 5);
    if (level == 5 && major)
        level = 4;
    // Four of a minor only gets in partner's way: three, or five with a
    // very long and strong suit.
    if (level == 4 && !major) {
        if (m_suitLengths[suit] >= 8 && m_playingTricksX2BySuit[suit] >= 13)
            level = m_suitLengths[suit] >= 9 || mIsFourthSeat() || !m_weVulnerable ? 5 : 3;
        else
            level = 3;
    }
    return mPreemptRuleBids(rawLevel) ? mPreemptAt(level, suit) : PASS;
}

// The preempt the level formula gives when the hand has what a preempt at
// that level shows: four of a major and five of a minor need their playing
// tricks and points for the seat and vulnerability, or stay at three; three
// shows seven cards, at most 10 HCP and 12 points.
TCall COpeningFlowchart::mPreemptAt(int level, const TSuit& suit) const
{
    if (level > 3) {
        const TPreemptMinima minima = level == 4 ? mFourLevelMinima() : mFiveLevelMinorMinima();
        if (m_playingTricksX2 < minima.m_tricksX2 || m_totalPoints < minima.m_totalPoints)
            level = 3;
    }
    if (level == 3 && (m_suitLengths[suit] != 7 || m_hcp > 10 || m_totalPoints > kPreemptMaxPoints))
        return PASS;
    return BID(level, suit);
}

// The two-bid when the hand has what it shows: a weak two as a weak-two
// system reads it; Benjamin's 5-13 HCP (9-13 in fourth seat) and from two
// points more than its fewest HCP up to 15.
TCall COpeningFlowchart::mWeakTwoIn(const TSuit& suit) const
{
    bool shows = false;
    if (mSystem().mIsBenjamin()) {
        const int hcpMin = mBenjaminWeakTwoMinHcp();
        shows = m_hcp >= hcpMin && m_hcp <= kBenjaminWeakTwoMaxHcp && m_totalPoints >= hcpMin + 2 &&
                m_totalPoints <= kBenjaminWeakTwoMaxPoints;
    } else {
        shows = mFitsWeakTwo(suit);
    }
    return shows ? BID(2, suit) : PASS;
}

// A weak hand with a six-card major (or diamonds): the same weighing as the
// preempts, at the two level.
TCall COpeningFlowchart::mWeakTwo2(const CChartContext&)
{
    constexpr TWeakTwoRule kRule{.m_fewestHcp = 3, .m_mostHcp = 10};
    return mWeakTwoRuleBids(kRule) ? mWeakTwoIn(m_longestSuit) : PASS;
}
