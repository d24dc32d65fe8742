/*
 * Judges hands against openings from the two level up, answering yes or no or giving the call
 * itself. Tests and call makers read the same precomputed hand values, such as HCP, suit lengths,
 * stoppers and cheapest legal bids, and none of them changes these, so a call maker can lean on
 * what a test has established. Calls are numbers that grow by 16 a level and by one a strain,
 * which is why bids are compared and raised arithmetically. Playing tricks and quick tricks are
 * stored doubled, so a limit of 14 means seven tricks.
 */
#include "flowcharts/Overcall/Overcall.h"

#include "model/Call.h"

#include <algorithm>
#include <cstdlib>

// The nodes over two-level and higher openings: Flannery, weak twos,
// three-level preempts, the other two-level openings with 2NT and 3NT, and
// four-level openings.

namespace {

// A bid is 16 times the level plus the strain: 2 * 16 + 3 gives 35 for two spades, 3 * 16 + 4
// gives 52 for three notrump.
constexpr TCall TWO_SPADES = 35;
constexpr TCall THREE_NOTRUMP = 52;
constexpr TCall FOUR_SPADES = 67;

// Meant for a major only: whatever is not hearts, a minor included, comes back as hearts.
TSuit OtherMajor(const TSuit& suit)
{
    return suit == HEARTS ? SPADES : HEARTS;
}

} // namespace

// ---- Over a Flannery 2D ----

// HCP with short honours counted down and short majors counted up; a
// doubleton counts nothing.
TCall COvercallFlowchart::mFlannery1(const CChartContext&)
{
    int points = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = mLength(s);
        if (length > 1)
            continue;
        // A singleton king or queen loses its HCP again. With the shortness points below, a bare
        // heart king nets 2 - 3 = -1, while a bare ace keeps its 4 and adds nothing.
        if (mHolds(s, KING) || mHolds(s, QUEEN))
            points -= m_hcpBySuit[s];
        if (length == 0 && s >= HEARTS)
            points += 3;
        if (length == 1 && !mHolds(s, ACE))
            points += s >= HEARTS ? 2 : 1;
    }
    const int clubs = mLength(CLUBS);
    const int diamonds = mLength(DIAMONDS);
    // Eleven HCP get past this gate whatever the points, and ten do so with enough shortness: 10
    // HCP, a spade void and no other short suit make 13. A hand caught here can only bid 3D or
    // pass.
    if (m_hcp <= 10 && points <= 12)
        return diamonds >= 6 && m_honourCounts[DIAMONDS] >= 2 && m_hcp >= 5 ? BID(3, DIAMONDS) : PASS;
    if (mLength(SPADES) >= 4 && diamonds >= 4 && clubs >= 4)
        return BID(2, HEARTS);
    // Nine cards with a gap of at most one: 5-4 and 5-5 qualify, but six diamonds with four clubs
    // do not and double just below.
    if (diamonds >= 4 && clubs >= 4 && diamonds + clubs >= 9 && std::abs(diamonds - clubs) <= 1)
        return BID(2, SPADES);
    if (diamonds >= 5)
        return DOUBLE;
    if (m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] >= 1 && m_hcp >= 16 && m_shortestLength >= 2)
        return m_hcp <= 19 ? BID(2, NOTRUMP) : BID(3, NOTRUMP);
    if (clubs >= 6 && m_honourCounts[CLUBS] >= 2)
        return BID(3, CLUBS);
    if (clubs >= 5 && m_honourCounts[CLUBS] >= 2 && m_hcpBySuit[CLUBS] >= 3)
        return BID(3, CLUBS);
    return PASS;
}

// ---- Over a weak two ----

bool COvercallFlowchart::mWeakTwo1Test(const CChartContext&)
{
    // A five-card major keeps the hand out only while it can be bid by 2S. Five hearts over 2D
    // could bid 2H (34), so the test fails; over 2S the cheapest heart bid is 3H (50), so it may
    // pass.
    return m_hcp >= 16 && m_hcp <= 19 && mOpenerSuitStopped() && m_shortestLength >= 2 && m_longestLength < 6 &&
           !(m_longerMajorLength >= 5 && m_lowestLegalBids[m_longerMajor] <= TWO_SPADES);
}

// A stopper that holds twice: AK doubleton, A or KQ or KJ third, A, K or
// QJ fourth, or five cards.
bool COvercallFlowchart::mWeakTwo1AndAHalfTest(const CChartContext&)
{
    const int length = mLength(m_openingStrain);
    const int holding = m_holdings[m_openingStrain];
    // The holding is compared as a sum of honours in which a higher honour outweighs the lower
    // ones together. That is how a lone ace in three cards beats KING + JACK.
    const bool stopped = (length == 2 && holding >= ACE + KING) || (length == 3 && holding >= KING + JACK) ||
                         (length == 4 && holding >= QUEEN + JACK) || length >= 5;
    return m_hcp >= 20 && m_hcp <= 22 && stopped && m_shortestLength >= 2 && m_overcallSuitLength < 6 &&
           !(m_longerMajorLength >= 5 && m_lowestLegalBids[m_longerMajor] <= TWO_SPADES);
}

bool COvercallFlowchart::mWeakTwoSevenFourthsTest(const CChartContext&)
{
    // Both majors are asked for even when one of them is the opener's.
    return mLength(HEARTS) >= 4 && mLength(SPADES) >= 4 && m_totalPoints >= 20;
}

bool COvercallFlowchart::mWeakTwo2Test(const CChartContext&)
{
    return m_longestLength < 6 && mUnbidSuitsHaveAtLeast(3);
}

// The values outside the opener's suit, more of them the fewer cards the
// hand holds in the other suits.
bool COvercallFlowchart::mWeakTwoDblTest(const CChartContext&)
{
    // HCP in the opener's suit count nothing here, its ace included: 15 HCP with the king there
    // are worth 12.
    return mIsTakeOutDouble(m_hcp - m_hcpBySuit[m_openingStrain], {12, 14, 15, 18, false});
}

bool COvercallFlowchart::mWeakTwo3Test(const CChartContext&)
{
    return m_overcallSuitLength >= 5;
}

bool COvercallFlowchart::mWeakTwo4Test(const CChartContext&)
{
    const int a = mHcpLessShortHonours(false);
    const int r = mOvercallingRiskiness();
    const int tp = m_totalPoints;
    const int length = m_overcallSuitLength;
    const int suitHcp = m_hcpBySuit[m_overcallSuit];
    const int honours = m_honourCounts[m_overcallSuit];
    // A suit above the opener's can be bid at the two level, so the riskiness picks the list. In
    // the middle band it is added to the points: 14 total points and five cards pass at r = 1 but
    // need 16 at r = -1. Outside -2 to 2 no such suit passes.
    if (m_overcallSuit > m_openingStrain) {
        switch (r) {
        case 2:
            return (tp >= 13 && length >= 5) || (a >= 10 && length >= 6) || (a >= 10 && length == 5 && suitHcp >= 1);
        case -1:
        case 0:
        case 1:
            return (tp + r >= 15 && length >= 5) || (tp + r >= 14 && length >= 5 && suitHcp >= 2 && honours >= 2) ||
                   (a + r >= 11 && length >= 6 && suitHcp >= 2) ||
                   (a + r >= 12 && length == 5 && suitHcp >= 2 && honours >= 2) ||
                   (a + r >= 13 && length == 5 && suitHcp >= 1);
        case -2:
            return (tp >= 16 && length >= 5) || (tp >= 15 && length >= 5 && suitHcp >= 2 && honours >= 2) ||
                   (a >= 13 && length >= 6 && suitHcp >= 2) || (a >= 14 && length == 5 && suitHcp >= 1);
        default:
            return false;
        }
    }
    // A lower suit costs the three level, so honours are compulsory. A suit below six cards is
    // treated as a five-carder without checking it; mWeakTwo3Test is the node that asks for five.
    if (length >= 6)
        return honours >= 2 && (a + r >= 13 || tp + r >= 15);
    return (honours >= 3 || suitHcp >= 6) && (a + r >= 14 || tp + r >= 16);
}

// Seven playing tricks make a strong jump or cue bid only with 18 points.
bool COvercallFlowchart::mWeakTwo5Test(const CChartContext&)
{
    // True means the hand is not strong enough, so both limits must be met to get a false: seven
    // tricks with 17 points still gives true.
    return m_playingTricksX2 < 14 || m_totalPoints < 18;
}

bool COvercallFlowchart::mWeakTwo6Test(const CChartContext&)
{
    return m_overcallSuitLength >= 6;
}

bool COvercallFlowchart::mWeakTwo7Test(const CChartContext&)
{
    // This refusal comes first, so no number of points or tricks can override it.
    if (mHasNoSuitAndShortUnbidMajor())
        return false;
    return m_totalPoints >= 20 || m_playingTricksX2 >= 18;
}

// ---- Over a three-level preempt ----

bool COvercallFlowchart::mOrvik3X2Test(const CChartContext&)
{
    // The points needed fall from 15 to 14 when m_numberOfCalls is 1, and to 13 with a six-card
    // suit.
    return (m_overcallSuitLength >= 6 && m_totalPoints >= 13) || (m_totalPoints >= 14 && m_numberOfCalls == 1) ||
           m_totalPoints >= 15;
}

bool COvercallFlowchart::mOrvik3X3Test(const CChartContext&)
{
    const int stopper = m_stoppers[m_openingStrain];
    if (stopper < 2 || m_shortestLength < 2 || m_hcp < 19 || m_overcallSuitLength >= 7 || m_longerMajorLength >= 6)
        return false;
    // A five-card major that no longer fits below 3NT is given up only for a third stopper. Over
    // 3S, hearts start at 4H (66), above 52, so two stoppers do not do.
    if (m_longerMajorLength >= 5 && m_lowestLegalBids[m_longerMajor] > THREE_NOTRUMP && stopper < 3)
        return false;
    return !(m_overcallSuitLength >= 6 && stopper < 3);
}

bool COvercallFlowchart::mOrvik3X4Test(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    const int length = m_overcallSuitLength;
    const int honours = m_honourCounts[s];
    const int suitHcp = m_hcpBySuit[s];
    // Five cards need both two honours and 3 HCP in the suit; six cards need just one of the two;
    // longer suits need neither.
    if (length == 5 && (honours < 2 || suitHcp < 3))
        return false;
    if (length == 6 && honours < 2 && suitHcp < 3)
        return false;
    return (m_longerMajorLength >= 5 && m_lowestLegalBids[m_longerMajor] < THREE_NOTRUMP) ||
           (m_openingStrain == CLUBS && mLength(DIAMONDS) >= 5) || length >= 7 ||
           (length >= 6 && m_totalPoints >= 15);
}

// A five-card major still biddable at the three level beats a minor.
TCall COvercallFlowchart::mOrvik3XOvercall(const CChartContext&)
{
    const TSuit major = m_longerMajor;
    // The longer major may be the opener's own suit, hence the mIsUnbid check. Over a three-level
    // opening, a cheapest bid below 3NT is exactly three of the major.
    if (m_overcallSuit <= DIAMONDS && m_longerMajorLength >= 5 && mIsUnbid(major) &&
        m_lowestLegalBids[major] < THREE_NOTRUMP)
        return BID(3, major);
    return m_lowestLegalBids[m_overcallSuit];
}

bool COvercallFlowchart::mOrvik3X5Test(const CChartContext&)
{
    const TSuit os = m_openingStrain;
    if (!mUnbidSuitsHaveAtLeast(3))
        return false;
    // Over a major the other major must be four long and the hand worth 15 points. Over a minor,
    // 15 points are asked only with a doubleton in that minor.
    if (os >= HEARTS && (mLength(OtherMajor(os)) < 4 || m_totalPoints < 15))
        return false;
    if (mLength(os) > 2 || m_longerMajorLength < 4)
        return false;
    return mLength(os) != 2 || m_totalPoints >= 15;
}

bool COvercallFlowchart::mOrvik3X6Test(const CChartContext&)
{
    if (!mOurs().mIsMichaelsOn())
        return false;
    const TSuit os = m_openingStrain;
    if (os <= DIAMONDS)
        return mLength(HEARTS) >= 5 && mLength(SPADES) >= 5;
    return mLength(OtherMajor(os)) >= 5 && (mLength(CLUBS) >= 5 || mLength(DIAMONDS) >= 5);
}

TCall COvercallFlowchart::mOrvik3XCuebid(const CChartContext&)
{
    // Adding 16 keeps the strain and goes up one level: 3H (50) becomes 4H (66).
    return m_openingBid + 16;
}

bool COvercallFlowchart::mOrvik3X7Test(const CChartContext&)
{
    return m_hcp >= 18;
}

// ---- Over other two-level openings, 2NT and 3NT ----

bool COvercallFlowchart::m2X1Test(const CChartContext&)
{
    if (m_hcp < 15)
        return false;
    // Three suits of four cards use up twelve, so at most one card is left in the opener's suit.
    // After a notrump opening all four suits would have to pass, which thirteen cards cannot do.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != m_openingStrain && mLength(s) < 4)
            return false;
    return true;
}

bool COvercallFlowchart::m2X2Test(const CChartContext&)
{
    if (m_overcallSuitLength >= 7)
        return true;
    if (m_overcallSuitLength != 6)
        return false;
    // The suit the opening shows is ruled out here, not the strain it was bid in, as the two can
    // differ.
    const TStrain shown = mOpeningShownStrain();
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != shown && mLength(s) >= 6 && m_playingTricksX2BySuit[s] >= 10)
            return true;
    return false;
}

// The longest good suit (spades first) at the level of the playing tricks.
TCall COvercallFlowchart::m2X3(const CChartContext&)
{
    const TStrain shown = mOpeningShownStrain();
    TSuit x = m_longestSuit;
    // The count runs down to -1 when nothing matches, so TSuit has to be signed. In that case x
    // stays the longest suit.
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        if (s != shown && mLength(s) == m_overcallSuitLength && (mLength(s) >= 7 || m_playingTricksX2BySuit[s] >= 10)) {
            x = s;
            break;
        }
    }
    // Fourteen half tricks are seven tricks: level 3 when not vulnerable, level 2 when vulnerable.
    int level = std::min(m_playingTricksX2 / 2 - (m_weVulnerable ? 5 : 4), 5);
    if (m_overcallSuit >= HEARTS && level == 5)
        level = 4;
    if (level >= 3) {
        // Three of a suit is no bid over 3NT: such a hand passes.
        const TCall bid = BID(level, x);
        return bid > m_openingBid ? bid : PASS;
    }
    // Two of a suit is only legal above the opening strain, so after 2NT this never bids.
    if (level == 2 && x > m_openingStrain)
        return BID(2, x);
    return PASS;
}

// ---- Over four-level and higher openings ----

bool COvercallFlowchart::m4Level1Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const TCall cheapest = m_lowestLegalBids[s];
        // The range check drops suits whose cheapest entry is no real bid. The hand must then make
        // that bid by itself: 4S needs ten tricks, 5C eleven, with half tricks rounded down.
        if (s != m_openingStrain && m_playingTricksX2BySuit[s] >= 10 && cheapest >= BID(1, CLUBS) &&
            cheapest <= BID(7, SPADES) && m_playingTricksX2 / 2 >= BID_LEVEL(cheapest) + 6)
            return true;
    }
    return false;
}

TCall COvercallFlowchart::m4Level2(const CChartContext&)
{
    // The suit is used unchecked, whereas m4Level4 tests for a negative one, so this node needs a
    // hand known to have such a suit.
    const TSuit x = mHighestFiveTrickSuit();
    int level = m_playingTricksX2 / 2 - 6;
    // Eleven tricks in hearts stop at 4H over 4C, but go to 5H over 4S, since 4H (66) is below 67.
    if (level == 5 && x >= HEARTS && BID(4, x) > m_openingBid)
        level = 4;
    return BID(level, x);
}

bool COvercallFlowchart::m4Level3Test(const CChartContext&)
{
    const int level = BID_LEVEL(m_openingBid);
    // From 4S up only quick tricks count, rounded down: four of them over a four-level opening,
    // three over a five-level one.
    if (m_openingBid >= FOUR_SPADES)
        return m_quickTricksX2 / 2 > 7 - level;
    if (m_hcp < 17)
        return false;
    for (TSuit major = HEARTS; major <= SPADES; ++major) {
        if (major == m_openingStrain)
            continue;
        if (mLength(major) < 3 || (mLength(major) == 3 && m_hcpBySuit[major] < 3))
            return false;
    }
    return true;
}

TCall COvercallFlowchart::m4Level4(const CChartContext&)
{
    const TSuit x = mHighestFiveTrickSuit();
    if (x < 0)
        return PASS;
    const int openingLevel = BID_LEVEL(m_openingBid);
    const int level = m_playingTricksX2 / 2 - (m_weVulnerable ? 4 : 3);
    // A higher suit can be bid at the opening's own level; a lower one needs a level more, and so
    // one more trick.
    if (x > m_openingStrain)
        return level >= openingLevel ? BID(openingLevel, x) : PASS;
    return level > openingLevel ? BID(openingLevel + 1, x) : PASS;
}
