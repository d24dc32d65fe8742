/*
 * Decides when the chart applies, prepares the opening's strain and the suit for a natural
 * overcall, and supplies hand tests for the tree's nodes. The snapshot part looks only at the
 * auction: it accepts a position, then derives the strain from the opening bid. The flowchart part
 * adds the hand, choosing m_overcallSuit once so that nodes can share it. The tests change no
 * state, but those that skip or examine the opener's suit read m_openingStrain, so mPrepare has to
 * run before them.
 */
#include "flowcharts/Overcall/Overcall.h"

#include "model/Call.h"

// The chart's registration, its applicability, its derived words and the
// hand valuations its nodes share. The node table is in Tree.cpp, the
// nodes by kind of opening in TreeOneLevel.cpp, TreeNotrump.cpp and
// TreeHigher.cpp, the interpretation in Interpretation.cpp and
// InterpretationHigher.cpp.

class COvercallInterpChart final : public CFlowchartInterpChart<COvercallSnapshot> {};
class COvercallComputeChart final : public CFlowchartComputeChart<COvercallFlowchart> {};

COvercallInterpChart gOvercallInterpChart;
COvercallComputeChart gOvercallComputeChart;

// The count is tested before the index, so an empty auction never reads element -1. An opening bid
// of zero is refused first, so it cannot match a call that is also zero.
bool COvercallSnapshot::mApplies(const CChartContext&)
{
    return m_openingBid != 0 && m_numberOfCalls > 0 && m_auction[m_numberOfCalls - 1] == m_openingBid;
}

void COvercallSnapshot::mPrepare(const CChartContext&)
{
    m_openingStrain = BID_STRAIN(m_openingBid);
}

// Reads the recorded meaning of the last call, not the bid itself, so the result can differ from
// m_openingStrain when the opening is artificial. It needs at least one call in the auction, which
// mApplies has required.
TStrain COvercallSnapshot::mOpeningShownStrain() const
{
    return m_callMeanings[m_numberOfCalls - 1].mGetSingleShownStrain();
}

// The longest suit, but not the one the opening showed; over 1NT the one
// that takes the most tricks among the longest.
void COvercallFlowchart::mPrepareNodes(const CChartContext&)
{
    const TStrain shown = mOpeningShownStrain();
    m_overcallSuit = m_longestSuit;
    m_overcallSuitLength = mLength(m_longestSuit);
    if (shown == m_longestSuit) {
        // Starting from zero with a strict comparison from spades down gives ties to the higher
        // suit. With 3-5-3-2 over an opening that showed hearts, spades are taken with three cards
        // and the equal diamonds do not replace them.
        m_overcallSuitLength = 0;
        for (TSuit s = SPADES; s >= CLUBS; --s) {
            if (s != shown && mLength(s) > m_overcallSuitLength) {
                m_overcallSuit = s;
                m_overcallSuitLength = mLength(s);
            }
        }
    } else if (shown == NOTRUMP) {
        // The longest suit stays unless another of the same length has strictly more playing
        // tricks: five spades worth 8 half tricks give way to five hearts worth 9. The length
        // needs no update, as only equal lengths compete.
        for (TSuit s = SPADES; s >= CLUBS; --s)
            if (mLength(s) == m_overcallSuitLength &&
                m_playingTricksX2BySuit[s] > m_playingTricksX2BySuit[m_overcallSuit])
                m_overcallSuit = s;
    }
}

bool COvercallFlowchart::mUnbidSuitsHaveAtLeast(int length) const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s) && mLength(s) < length)
            return false;
    return true;
}

// A long suit settles the answer at once, but a short major is only noted, because a suit still to
// come may be long. With spades and hearts unbid, two hearts and five spades give false, while
// three spades and four hearts with no long suit give true.
bool COvercallFlowchart::mHasNoSuitAndShortUnbidMajor() const
{
    bool shortUnbidMajor = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mIsUnbid(s))
            continue;
        if (mLength(s) >= 6 || (s >= HEARTS && mLength(s) >= 5))
            return false;
        if (s >= HEARTS && mLength(s) < 4)
            shortUnbidMajor = true;
    }
    return shortUnbidMajor;
}

bool COvercallFlowchart::mOpenerSuitStopped() const
{
    // Holdings are bit masks, so comparing with KING asks whether the highest card is at least the
    // king, whatever lies below it. A singleton never counts, not even the ace. The strain indexes
    // the suit arrays, so the opening must be in a suit.
    const int length = mLength(m_openingStrain);
    const int holding = m_holdings[m_openingStrain];
    return (length == 2 && holding >= KING) || (length == 3 && holding >= QUEEN) ||
           (length == 4 && holding >= JACK) || length >= 5;
}

int COvercallFlowchart::mHcpLessShortHonours(bool doubletons) const
{
    int hcp = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // A singleton king loses all its points and a singleton ace keeps them. A doubleton
        // queen-jack loses two, one for each card.
        if (mLength(s) == 1 && !mHolds(s, ACE))
            hcp -= m_hcpBySuit[s];
        if (doubletons && mLength(s) == 2)
            hcp -= (mHolds(s, QUEEN) ? 1 : 0) + (mHolds(s, JACK) ? 1 : 0);
    }
    return hcp;
}

bool COvercallFlowchart::mIsTakeOutDouble(int values, const TTakeOutLimits& limits) const
{
    int fours = 0;
    int threes = 0;
    int shorter = 0;
    bool majorsFour = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_openingStrain)
            continue;
        const int length = mLength(s);
        fours += length >= 4;
        threes += length == 3;
        shorter += length < 3;
        if (s >= HEARTS && length < 4)
            majorsFour = false;
    }
    // Each limit is a gate for all the steps after it, so the limits are meant to rise from
    // m_allFours to m_twoFours. Over 1D, four spades, four hearts and three clubs pass at
    // m_allThrees. Four spades, three hearts and four clubs pass there only if
    // m_oneThreeCardSuitEnough is set, and otherwise wait for m_twoFours, as does 4-4 in the
    // majors with two clubs.
    if (values < limits.m_allFours)
        return false;
    if (fours == 3)
        return true;
    if (values < limits.m_allThrees)
        return false;
    if (shorter == 0 && (majorsFour || (limits.m_oneThreeCardSuitEnough && threes <= 1)))
        return true;
    if (values < limits.m_twoFours)
        return false;
    if (fours >= 2)
        return true;
    // The last step needs no shape and compares the full HCP, but the adjusted values must still
    // have reached m_twoFours.
    return m_hcp >= limits.m_strongHcp;
}

TSuit COvercallFlowchart::mHighestFiveTrickSuit() const
{
    // The first suit found from spades down wins, even if a lower one takes more tricks. Check for
    // -1 before using the result as an index.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (s != m_openingStrain && m_playingTricksX2BySuit[s] >= 10)
            return s;
    return -1;
}

// Two five-card suits that fit the opening, little outside them, and suits
// good enough for the vulnerability.
bool COvercallFlowchart::mIsMichaelsHand(int hcpMin, int hcpMax) const
{
    if (m_hcp < hcpMin || m_hcp > hcpMax || m_longestLength >= 7)
        return false;
    // x and y are the two long suits, p and q the other two. The initial values fit a minor
    // opening, where both majors are needed; a major opening replaces all four below.
    TSuit x = HEARTS;
    TSuit y = SPADES;
    TSuit p = CLUBS;
    TSuit q = DIAMONDS;
    const TCall opening = m_openingBid;
    if (opening == BID(1, CLUBS) || opening == BID(1, DIAMONDS)) {
        if (mLength(HEARTS) < 5 || mLength(SPADES) < 5)
            return false;
    } else if (opening == BID(1, HEARTS) || opening == BID(1, SPADES)) {
        x = opening == BID(1, SPADES) ? HEARTS : SPADES;
        p = opening == BID(1, SPADES) ? SPADES : HEARTS;
        if (mLength(x) < 5 || (mLength(DIAMONDS) < 5 && mLength(CLUBS) < 5))
            return false;
        // Clubs and diamonds cannot both be five long here, since x already has five and the hand
        // has thirteen cards, so testing clubs first hides no choice.
        y = mLength(CLUBS) >= 5 ? CLUBS : DIAMONDS;
        q = y == CLUBS ? DIAMONDS : CLUBS;
    } else {
        return false;
    }

    const int outside = m_hcpBySuit[p] + m_hcpBySuit[q];
    if (outside > 5)
        return false;
    // Five points outside therefore pass only as an ace and a jack. Two outside queens, four
    // points, are refused by the next test, and at least six points must then lie in the long
    // suits: 9 HCP with 4 outside leaves 5 and fails.
    if (outside == 5 && (mHolds(p, QUEEN) || mHolds(p, KING) || mHolds(q, QUEEN) || mHolds(q, KING)))
        return false;
    if (mHolds(p, QUEEN) && mHolds(q, QUEEN))
        return false;
    if (m_hcp - outside < 6)
        return false;

    // Five cards with just two honours and no nine.
    auto thin = [this](const TSuit& s) {
        return mLength(s) == 5 && m_honourCounts[s] == 2 && !mHolds(s, NINE);
    };
    // KQ642 is thin and so not solid, while KQ942 and the six-card KQ6432 are.
    auto solid = [&](const TSuit& s) { return m_honourCounts[s] >= 2 && !thin(s); };
    // Suit quality is asked of both suits at every vulnerability. Two suits of KQ642 fail here for
    // want of a nine, but pass at equal vulnerability on 5 HCP each and at favourable on 3 HCP
    // each.
    if (mIsUnfavourable())
        return m_hcpBySuit[x] >= 2 && m_hcpBySuit[y] >= 2 && solid(x) && solid(y);
    if (mIsFavourable())
        return (m_hcpBySuit[x] >= 3 || solid(x)) && (m_hcpBySuit[y] >= 3 || solid(y));
    return (m_hcpBySuit[x] >= 5 && m_hcpBySuit[y] >= 5) ||
           (solid(x) && solid(y) && m_hcpBySuit[x] >= 2 && m_hcpBySuit[y] >= 2);
}
