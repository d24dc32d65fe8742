/*
 * Decides what to do over a 1NT opening: a penalty double, the call of the conventional defence in
 * use, or a natural overcall. Small tests ask the settings which defence is played, and a matching
 * node turns the hand's shape and strength into that defence's call, with PASS for a hand it has
 * no use for. DONT and Astro share a lookup that walks a table of suit pairs and takes the first
 * that fits. Tricks are held doubled, so a k of 2 asks for one full extra trick. The lower end of
 * the opponents' notrump range shifts several of the limits.
 */
#include "flowcharts/Overcall/Overcall.h"

#include "model/Call.h"

#include <algorithm>
#include <cstddef>

// The nodes over a 1NT opening: the penalty double, the defence the
// partnership plays, and the natural overcall.

namespace {

// The suit pairs in the order a defence looks for them, with the call that
// shows each pair.
struct TSuitPair {
    // Table order matters, because FirstPair stops at the first pair that fits.
    TSuit m_first;
    TSuit m_second;
    TCall m_call;
};

// The call of the first pair whose suits each hold that many cards and
// together at least that many; Pass when none does.
template <std::size_t N>
TCall FirstPair(const CFixedLenVecSuit4<int>& lengths, const TSuitPair (&pairs)[N], int each, int together)
{
    // With 4 and 9 a pair passes at 5-4 but not at 4-4; with 5 and 10 it has to be 5-5. PASS can
    // stand for no match because no table entry uses it as its call.
    for (const TSuitPair& pair : pairs) {
        const int first = lengths[pair.m_first];
        const int second = lengths[pair.m_second];
        if (first >= each && second >= each && first + second >= together)
            return pair.m_call;
    }
    return PASS;
}

} // namespace

bool COvercallFlowchart::m1NT1Test(const CChartContext&)
{
    const CConventionSettings& ours = mOurs();
    if (ours.mIsDont() || ours.mIsBrozel() || ours.mIsRobinson())
        return false;  // their double means something else
    const int low = mTheirNotrumpLow();
    const int k = low < 14 ? -2 : 0;
    // t follows the opponents' range: a low end of 12 gives 14, one of 15 gives 31 / 2 = 15. From
    // t + 3 HCP the shape no longer matters.
    const int t = (low + 16) / 2;
    if (m_hcp >= t + 3)
        return true;
    if (m_hcp >= t && m_longestLength < 6 && m_shortestLength >= 2)
        return true;
    // Up to two HCP below t, only a strong six-card suit justifies the double. KQJ there is
    // enough: 6 HCP, three honours and no ace.
    if (m_hcp >= t - 2) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int h = m_honourCounts[s];
            const int p = m_hcpBySuit[s];
            if (m_playingTricksX2BySuit[s] >= 10 && m_hcp >= t)
                return true;
            if (mLength(s) >= 6 && (h >= 4 || (p >= 7 && h >= 3) || (p >= 6 && h >= 3 && !mHolds(s, ACE))))
                return true;
        }
    }
    if (m_hcp < t)
        return false;
    // Against a low end under 14, k is -2 and eleven half tricks suffice; otherwise it takes
    // thirteen, or six and a half tricks.
    return m_playingTricksX2 > 12 + k;
}

bool COvercallFlowchart::m1NTConsiderCappellettiTest(const CChartContext&)
{
    return mOurs().mIsCappelletti();
}

bool COvercallFlowchart::m1NTCappellettiTest(const CChartContext&)
{
    // Twelve total points do only against a notrump that can be weaker than 14; otherwise 13 are
    // needed.
    if (!mOurs().mIsCappelletti() || m_totalPoints < 12 || (m_totalPoints == 12 && mTheirNotrumpLow() >= 14))
        return false;
    const int clubs = mLength(CLUBS);
    const int diamonds = mLength(DIAMONDS);
    const int hearts = mLength(HEARTS);
    const int spades = mLength(SPADES);
    if (spades >= 5 && hearts >= 5)
        return true;
    if ((spades >= 5 || hearts >= 5) && (diamonds >= 4 || clubs >= 4))
        return true;
    if (spades >= 4 && hearts >= 4 && spades + hearts >= 9)
        return true;
    if (clubs >= 5 && diamonds >= 5)
        return true;
    // One long suit is enough too: six cards with two honours and 3 HCP, or seven cards with
    // either of these.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int h = m_honourCounts[s];
        const int p = m_hcpBySuit[s];
        if ((mLength(s) >= 6 && h >= 2 && p >= 3) || (mLength(s) >= 7 && (h >= 2 || p >= 3)))
            return true;
    }
    return false;
}

TCall COvercallFlowchart::m1NTBidCappelletti(const CChartContext&)
{
    const int clubs = mLength(CLUBS);
    const int diamonds = mLength(DIAMONDS);
    const int hearts = mLength(HEARTS);
    const int spades = mLength(SPADES);
    const bool minorFour = diamonds >= 4 || clubs >= 4;
    // The order settles hands that fit several calls. For a hand m1NTCappellettiTest accepts, one
    // of these lines applies, so the closing PASS is left for other hands.
    if (clubs >= 5 && diamonds >= 5)
        return BID(2, NOTRUMP);
    if (spades + hearts >= 9 && spades < 6 && hearts < 6)
        return BID(2, DIAMONDS);
    // Majors of 6-5 must be caught here, before the next line would treat the six-card major as a
    // one-suiter. Majors of 6-4 without a five-card minor do go on to 2C.
    if (spades >= 5 && hearts >= 5)
        return BID(2, DIAMONDS);
    if ((spades >= 6 || hearts >= 6) && diamonds < 5 && clubs < 5)
        return BID(2, CLUBS);
    if (spades >= 5 && minorFour)
        return BID(2, SPADES);
    if (hearts >= 5 && minorFour)
        return BID(2, HEARTS);
    if (m_longestLength >= 6)
        return BID(2, CLUBS);
    return PASS;
}

TCall COvercallFlowchart::m1NTCappelletti2(const CChartContext&)
{
    const int tricks = m_playingTricksX2BySuit[m_overcallSuit];
    // The jump is for hands below 13 points whose suit alone brings five tricks, or six when
    // vulnerable.
    if (m_longestLength >= 7 && tricks >= (m_weVulnerable ? 12 : 10) && m_totalPoints < 13)
        return BID(3, m_overcallSuit);
    return PASS;
}

bool COvercallFlowchart::m1NTCheckDONTTest(const CChartContext&)
{
    return mOurs().mIsDont();
}

TCall COvercallFlowchart::m1NTDONT(const CChartContext&)
{
    const int k = mIsUnfavourable() ? 2 : 0;
    const TSuit s = m_overcallSuit;
    // The long suit is counted too, so the limit of one further down means there is no second
    // five-card suit.
    int fives = 0;
    for (TSuit x = CLUBS; x <= SPADES; ++x)
        fives += mLength(x) >= 5;
    if (m_hcp < 6)
        return PASS;
    if (m_overcallSuitLength >= 6 && m_honourCounts[s] >= 2) {
        // The three-level bid is tried before the double, so a suit of five tricks with at most 14
        // HCP is bid directly.
        if (m_hcp <= 14 && m_playingTricksX2BySuit[s] >= 10 + k)
            return BID(3, s);
        if (m_playingTricksX2 >= 8 + k && m_totalPoints >= 10 && fives <= 1)
            return DOUBLE;
    }
    if (m_totalPoints < 10)
        return PASS;
    // The call names the lower suit of the pair, so 2C covers clubs with any of the three others.
    static const TSuitPair kPairs[] = {
        {HEARTS, SPADES, BID(2, HEARTS)},  {DIAMONDS, SPADES, BID(2, DIAMONDS)}, {DIAMONDS, HEARTS, BID(2, DIAMONDS)},
        {CLUBS, SPADES, BID(2, CLUBS)},    {CLUBS, HEARTS, BID(2, CLUBS)},       {CLUBS, DIAMONDS, BID(2, CLUBS)},
    };
    const TCall nineCards = FirstPair(m_suitLengths, kPairs, 4, 9);
    if ((m_playingTricksX2 >= 8 + k || m_hcp >= 14) && nineCards != PASS)
        return nineCards;
    // A 5-5 hand also fits the 4 and 9 search, so this second search only matters for hands too
    // weak for the first: three tricks instead of four, or 11 HCP instead of 14.
    const TCall fiveFive = FirstPair(m_suitLengths, kPairs, 5, 10);
    if ((m_playingTricksX2 >= 6 + k || m_hcp >= 11) && fiveFive != PASS)
        return fiveFive;
    if (m_playingTricksX2 >= 8 + k && mLength(SPADES) >= 5)
        return BID(2, SPADES);
    return PASS;
}

bool COvercallFlowchart::m1NTCheckAstroTest(const CChartContext&)
{
    return mOurs().mIsAstro();
}

TCall COvercallFlowchart::m1NTAstro(const CChartContext&)
{
    const int k = mIsUnfavourable() ? 2 : 0;
    const TSuit s = m_overcallSuit;
    if (m_hcp < 6)
        return PASS;
    if (m_overcallSuitLength >= 6 && m_playingTricksX2BySuit[s] >= 10 + k)
        return BID(3, s);
    // Hearts with a minor are looked for before the spade pairs. The two minors have no entry
    // together.
    static const TSuitPair kPairs[] = {
        {CLUBS, HEARTS, BID(2, CLUBS)},    {DIAMONDS, HEARTS, BID(2, CLUBS)}, {CLUBS, SPADES, BID(2, DIAMONDS)},
        {DIAMONDS, SPADES, BID(2, DIAMONDS)}, {HEARTS, SPADES, BID(2, DIAMONDS)},
    };
    const TCall nineCards = FirstPair(m_suitLengths, kPairs, 4, 9);
    if (m_playingTricksX2 >= 8 + k && nineCards != PASS)
        return nineCards;
    const TCall fiveFive = FirstPair(m_suitLengths, kPairs, 5, 10);
    if (m_playingTricksX2 >= 6 + k && fiveFive != PASS)
        return fiveFive;
    if (m_playingTricksX2 >= 8 + k) {
        // By now no pair has been bid, so a five-card major is bid naturally, hearts first.
        if (mLength(HEARTS) >= 5)
            return BID(2, HEARTS);
        if (mLength(SPADES) >= 5)
            return BID(2, SPADES);
    }
    return PASS;
}

bool COvercallFlowchart::m1NTCheckBrozelTest(const CChartContext&)
{
    return mOurs().mIsBrozel();
}

bool COvercallFlowchart::m1NTBrozelTest(const CChartContext&)
{
    // Three tricks are enough, except at unfavourable vulnerability, where it takes four.
    if (m_hcp < 6 || m_playingTricksX2 < 6 || (mIsUnfavourable() && m_playingTricksX2 < 8))
        return false;
    int fives = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        fives += mLength(s) >= 5;
    return fives >= 2;
}

TCall COvercallFlowchart::m1NTBrozel2(const CChartContext&)
{
    // Finds the two lowest suits of five or more cards. The first search stops at hearts because a
    // second suit must lie above it.
    TSuit first = -1;
    for (TSuit s = CLUBS; s <= HEARTS && first < 0; ++s)
        if (mLength(s) >= 5)
            first = s;
    TSuit second = -1;
    for (TSuit s = first + 1; s <= SPADES && second < 0; ++s)
        if (mLength(s) >= 5)
            second = s;
    // The chain relies on the two suits m1NTBrozelTest asks for. Spades with a minor end in 2S,
    // spades with hearts in 2H, hearts with diamonds in 2D and hearts with clubs in 2C. A hand
    // without a five-card suit would also fall through to 2C.
    if (first == CLUBS && second == DIAMONDS)
        return BID(2, NOTRUMP);
    if (second == SPADES)
        return first == HEARTS ? BID(2, HEARTS) : BID(2, SPADES);
    return first == DIAMONDS ? BID(2, DIAMONDS) : BID(2, CLUBS);
}

bool COvercallFlowchart::m1NTBrozel3Test(const CChartContext&)
{
    return m_totalPoints >= 13 && m_overcallSuitLength >= 6;
}

bool COvercallFlowchart::m1NTBrozel4Test(const CChartContext&)
{
    if (m_totalPoints < 16)
        return false;
    // With lengths 2, 3 and 6 or more excluded, thirteen cards can only be 4-4-4-1 or 5-4-4-0.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = mLength(s);
        if (length == 2 || length == 3 || length >= 6)
            return false;
    }
    return true;
}

TCall COvercallFlowchart::m1NTBrozel5(const CChartContext&)
{
    // After m1NTBrozel4Test the shortest suit is unique, so the bid points at the singleton or
    // void.
    return BID(3, m_shortestSuit);
}

bool COvercallFlowchart::m1NTCheckLandyTest(const CChartContext&)
{
    return m_totalPoints >= 13 && mOurs().mIsLandy() && mLength(HEARTS) >= 4 && mLength(SPADES) >= 4;
}

bool COvercallFlowchart::m1NTCheckHelloTest(const CChartContext&)
{
    return mOurs().mIsHello();
}

TCall COvercallFlowchart::m1NTHello(const CChartContext&)
{
    int fives = 0;
    int fours = 0;
    int sixes = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // These counts do not overlap: five means exactly five, and longer suits go to sixes.
        fives += mLength(s) == 5;
        fours += mLength(s) == 4;
        sixes += mLength(s) >= 6;
    }
    if (m_totalPoints < 12 || m_hcp < 8)
        return PASS;
    if (fives + sixes >= 2) {
        if (mLength(HEARTS) >= 5 && mLength(SPADES) >= 5)
            return BID(2, HEARTS);
        // With fewer than 10 HCP a minor two-suiter fails here and in the next check, and then
        // passes.
        if (mLength(CLUBS) >= 5 && mLength(DIAMONDS) >= 5 && m_hcp >= 10)
            return BID(3, CLUBS);
        if (m_longerMajorLength >= 5 && m_hcp >= 10)
            return BID(2, CLUBS);
        return PASS;
    }
    if (sixes >= 1) {
        // A six-card suit needs 10 HCP and a seven-card suit 9. Six cards without a singleton or
        // void need 12.
        if (m_hcp + m_longestLength < 16 || (m_longestLength == 6 && m_shortestLength >= 2 && m_hcp < 12))
            return PASS;
        switch (m_overcallSuit) {
        case HEARTS:
            return BID(2, DIAMONDS);
        case SPADES:
            return BID(2, SPADES);
        case DIAMONDS:
            return BID(2, CLUBS);
        default:
            if (m_shortestLength <= 1 && m_hcp >= 12)
                return BID(2, NOTRUMP);
            break;  // a club suit short of 2NT goes on
        }
    }
    if (fives + fours >= 2 && m_longerMajorLength >= 5) {
        if (m_hcp < 10)
            return PASS;
        if (mLength(HEARTS) >= 4 && mLength(SPADES) >= 4)
            return BID(2, HEARTS);
        // Ten or eleven HCP with a five-card major and a four-card minor need a singleton or void.
        if (m_hcp < 12 && m_shortestLength >= 2)
            return PASS;
        return BID(2, CLUBS);
    }
    return PASS;
}

bool COvercallFlowchart::m1NTCheckRobinsonTest(const CChartContext&)
{
    return mOurs().mIsRobinson();
}

TCall COvercallFlowchart::m1NTRobinson(const CChartContext&)
{
    const int clubs = mLength(CLUBS);
    const int diamonds = mLength(DIAMONDS);
    const int hearts = mLength(HEARTS);
    const int spades = mLength(SPADES);
    const bool notVulnerable = !m_weVulnerable;
    // A four-card suit worth showing: two honours and three HCP.
    auto goodFour = [this](const TSuit& s) {
        return mLength(s) == 4 && m_honourCounts[s] >= 2 && m_hcpBySuit[s] >= 3;
    };
    auto goodMinorFour = [this](const TSuit& s) {
        return mLength(s) == 4 && m_honourCounts[s] >= 2 && m_hcpBySuit[s] >= 4;
    };
    const bool goodFourCardMinor = goodMinorFour(CLUBS) || goodMinorFour(DIAMONDS);
    const bool fiveCardMinor = clubs >= 5 || diamonds >= 5;
    if (m_totalPoints < 10 || m_hcp < 8)
        return PASS;
    // Once this is past, the hand has a suit of at least five cards.
    if (m_longestLength == 4)
        return PASS;
    if (hearts >= 5 && spades >= 5)
        return BID(2, CLUBS);
    // A 5-4 major hand is shown like 5-5 only when not vulnerable, with 12 points and a good
    // four-card suit.
    if (notVulnerable && m_totalPoints >= 12 &&
        ((hearts == 5 && spades == 4 && goodFour(SPADES)) || (spades == 5 && hearts == 4 && goodFour(HEARTS))))
        return BID(2, CLUBS);
    // Both majors of five are already dealt with, so hearts before spades cannot hide a spade
    // suit. A six-card major with a five-card minor is also bid here and not as a one-suiter.
    if (hearts >= 5 && fiveCardMinor)
        return BID(2, HEARTS);
    if (notVulnerable && hearts == 5 && m_totalPoints >= 13 && m_honourCounts[HEARTS] >= 2 && goodFourCardMinor)
        return BID(2, HEARTS);
    if (spades >= 5 && fiveCardMinor)
        return BID(2, SPADES);
    if (notVulnerable && spades == 5 && m_totalPoints >= 13 && m_honourCounts[SPADES] >= 2 && goodFourCardMinor)
        return BID(2, SPADES);
    // A six-card major: hearts decide alone when there are six of them.
    auto goodSix = [&](const TSuit& s) {
        // Vulnerable, 13 points excuse a poor suit; otherwise the suit's own honours decide.
        if (m_weVulnerable)
            return m_totalPoints >= 13 || m_honourCounts[s] >= 3 || (m_honourCounts[s] == 2 && m_hcpBySuit[s] >= 5);
        return m_honourCounts[s] >= 2 && m_hcpBySuit[s] >= 2;
    };
    if (hearts >= 6) {
        if (goodSix(HEARTS))
            return BID(2, DIAMONDS);
    } else if (spades >= 6 && goodSix(SPADES)) {
        return BID(2, DIAMONDS);
    }
    if (fiveCardMinor && (hearts == 4 || spades == 4)) {
        // When not vulnerable, a shortest suit among the minors is enough for the double;
        // vulnerable hands need a six-card minor or more points.
        const bool shortMinor = m_shortestSuit <= DIAMONDS;
        if ((notVulnerable && shortMinor) || (notVulnerable && m_totalPoints >= 12) || clubs >= 6 || diamonds >= 6 ||
            m_totalPoints >= 14 || (m_totalPoints >= 12 && goodFour(HEARTS)) ||
            (m_totalPoints >= 12 && goodFour(SPADES)))
            return DOUBLE;
    }
    if (clubs >= 5 && diamonds >= 5 && m_totalPoints >= 13)
        return BID(2, NOTRUMP);
    return PASS;
}

bool COvercallFlowchart::m1NT2Test(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    // Under Landy 2C asks for the majors, so clubs cannot be overcalled naturally.
    if (m_overcallSuitLength < 5 || (mOurs().mIsLandy() && s == CLUBS))
        return false;
    const int tricks = m_playingTricksX2BySuit[s];
    // A five-card suit needs four tricks, or fewer against a weak notrump: a low end of 12 asks
    // for 6 half tricks, one of 15 for 7.
    return m_overcallSuitLength >= 6 || tricks >= 8 || tricks >= mTheirNotrumpLow() / 2;
}

// The level of the playing tricks; a two-level bid also on fewer tricks
// against a weak notrump.
TCall COvercallFlowchart::m1NT3(const CChartContext&)
{
    const TSuit s = m_overcallSuit;
    const int below = m_weVulnerable ? 5 : 4;
    int level = std::min(m_playingTricksX2 / 2 - below, 5);
    if (s >= HEARTS && level == 5)
        level = 4;
    if (level >= 2)
        return BID(level, s);
    // Against a low end of 12, d is 2, or one extra trick: ten half tricks not vulnerable give 12
    // / 2 - 4 = 2 and a two-level bid. Against 15, d is 1 and eleven are needed.
    const int d = (17 - mTheirNotrumpLow()) / 2;
    return (m_playingTricksX2 + d) / 2 - below >= 2 ? BID(2, s) : PASS;
}
