/*
 * Judges the hand opposite partner's double and picks the answering call. Yes/no tests sort hands
 * by strength, length and stoppers for each level of opening, and separate methods turn an
 * accepted hand into a call. Both sides read the same hand and auction members and assign none of
 * them. The call methods mostly do not repeat the strength checks, so they depend on the tests
 * asked before them. After a bid or redouble on the right, strength is HCP plus mShapeValue()
 * instead of total points, and calls are measured against the lowest legal bids.
 */
#include "flowcharts/DblResp/DblResp.h"

#include "flowcharts/frame/CallKinds.h"

// The double that promises the three other suits of a one-suited opponent:
// the penalty pass, the game-forcing cue bid, game, invitational jumps and
// simple bids after one-, two- and three-level openings, and the answers
// after a bid or redouble on the right.

bool CDblRespFlowchart::mOtherMajorWith(int length) const
{
    // Over a minor opening either major qualifies; over a major only the unopened one does, so
    // length in the opened suit is not counted.
    for (TSuit s : {HEARTS, SPADES})
        if (s != m_openingStrain && m_suitLengths[s] >= length)
            return true;
    return false;
}

bool CDblRespFlowchart::mOtherMinorWith(int length) const
{
    for (TSuit s : {CLUBS, DIAMONDS})
        if (s != m_openingStrain && m_suitLengths[s] >= length)
            return true;
    return false;
}

// Weighs stoppers in the opened suit against a long minor, strongest holding first. A count of 3
// suffices whatever the minor. A count of 2 with three cards there tolerates a five-card minor but
// not a six-card one; with only two cards it tolerates neither. oneLevel adds a floor of 12 HCP
// and refuses a hand with four cards in another major.
bool CDblRespFlowchart::mGameInNotrump(bool oneLevel) const
{
    const TSuit opening = m_openingStrain;
    if (oneLevel && (m_hcp < 12 || mOtherMajorWith(4)))
        return false;
    if (m_stoppers[opening] >= 3)
        return true;
    if (mOtherMinorWith(6))
        return false;
    if (m_stoppers[opening] >= 2 && m_suitLengths[opening] >= 3)
        return true;
    if (mOtherMinorWith(5))
        return false;
    return m_stoppers[opening] >= 2;
}

bool CDblRespFlowchart::mOrvikDbl1Test(const CChartContext&)
{
    int suits = 0;
    // Counts suits, not bids, so a suit that was opened and raised still counts once.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        suits += m_opponentBidSuits[s] ? 1 : 0;
    return suits == 1;
}

bool CDblRespFlowchart::mOrvik3SuitedTest(const CChartContext&)
{
    // The opening must stand directly before partner's double. When it was passed round to the
    // doubler, a pass stands three calls back and the test fails.
    return m_callBack3 == m_openingBid;
}

bool CDblRespFlowchart::mOrvik3SuitedImmediateTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CDblRespFlowchart::mOrvik3SuitedImmediateCheckPenaltyPassTest(const CChartContext&)
{
    return mPenaltyPass();
}

// A Precision 2C joins the one-level answers. It also lies in the range of
// mOrvik3SuitedImmediate3Test, so this test has to be asked first.
bool CDblRespFlowchart::mOrvik3SuitedImmediate2Test(const CChartContext&)
{
    return m_openingBid <= ONE_SPADE || (m_openingBid == TWO_CLUBS && mOurs().mIsPrecision());
}

// Total points alone are not enough: 13 of them on 11 HCP need a four-card other major or a
// five-card other minor, while 13 HCP need no suit.
bool CDblRespFlowchart::mOrvik1X3SuitedImmediateTest(const CChartContext&)
{
    return m_totalPoints >= 13 && (mOtherMajorWith(4) || mOtherMinorWith(5) || m_hcp >= 13);
}

bool CDblRespFlowchart::mOrvik1X3SuitedGFTest(const CChartContext&)
{
    return m_totalPoints >= 17;
}

// Length alone does not qualify the major. A lone ace is enough through its 4 HCP, but a lone
// queen brings only 2 HCP and one honour and fails.
bool CDblRespFlowchart::mOrvik1X3SuitedGF2Test(const CChartContext&)
{
    for (TSuit s : {HEARTS, SPADES})
        if (s != m_openingStrain && m_suitLengths[s] >= 5 && (m_honourCounts[s] >= 2 || m_hcpBySuit[s] >= 3))
            return true;
    return false;
}

bool CDblRespFlowchart::mOrvik1X3SuitedGF3Test(const CChartContext&)
{
    return mGameInNotrump(true);
}

bool CDblRespFlowchart::mOrvik1X3SuitedImmediate2Test(const CChartContext&)
{
    return m_totalPoints >= 10 && (mOtherMajorWith(4) || mOtherMinorWith(5) || m_hcp >= 10);
}

bool CDblRespFlowchart::mOrvik1X3SuitedInvitationalTest(const CChartContext&)
{
    return mOtherMajorWith(4);
}

// Passing false drops the 12 HCP floor and the bar on a four-card major, so a hand with such a
// major gets through here unless mOrvik1X3SuitedInvitationalTest has already taken it.
bool CDblRespFlowchart::mOrvik1X3SuitedInvitational2Test(const CChartContext&)
{
    return m_hcp >= 10 && mGameInNotrump(false);
}

bool CDblRespFlowchart::mOrvik1X3SuitedInvitational3Test(const CChartContext&)
{
    return mOtherMinorWith(5);
}

bool CDblRespFlowchart::mOrvik1X3SuitedInvitationalDesperateTest(const CChartContext&)
{
    return m_longestLength <= 4 && m_totalPoints <= 11;
}

bool CDblRespFlowchart::mOrvik1X3suitedWeakTest(const CChartContext&)
{
    if (m_longestLength >= 7)
        return true;
    if (m_longestLength >= 6 && m_longestSuit > m_openingStrain)
        return true;
    // Six hearts below a 1S opening fail the rank comparison above, so they need shape instead: a
    // singleton or void somewhere, or exactly two cards in the opened suit.
    return m_suitLengths[HEARTS] >= 6 && m_openingBid > ONE_HEART &&
           (m_shortestLength <= 1 || m_suitLengths[m_openingStrain] == 2);
}

bool CDblRespFlowchart::mOrvik1X3SuitedWeak2Test(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    // Over a Precision 2C there is no 1NT to bid: the weak hand names its
    // best suit instead of leaving the double in on four small trumps.
    if (m_lowestLegalBid > ONE_NOTRUMP)
        return false;
    if (m_hcp < 6 || m_stoppers[opening] < 2)
        return false;
    if (mOtherMajorWith(4) || mOtherMinorWith(5))
        return false;
    // Length in the opened suit outweighs a singleton elsewhere, so this has to precede the
    // shortness check, which would reject the same hand.
    if (m_suitLengths[opening] >= 5 || (m_suitLengths[opening] >= 4 && m_honourCounts[opening] >= 2))
        return true;
    if (m_shortestLength <= 1)
        return false;
    if (IsMinor(opening))
        return true;
    // Only a major opening gets this far, where the stopper must be backed by a second honour, a
    // fourth card or the one high card tested by the mask.
    return m_honourCounts[opening] >= 2 || m_suitLengths[opening] >= 4 || (m_holdings[opening] & 4096) != 0;
}

bool CDblRespFlowchart::mOrvik3SuitedImmediate3Test(const CChartContext&)
{
    return m_openingBid >= TWO_CLUBS && m_openingBid <= TWO_SPADES;
}

// Our own two-level openings decide here, where the answer after a pass
// reads the opponents' weak twos.
bool CDblRespFlowchart::mOrvik2X3SuitedImmediateTest(const CChartContext&)
{
    if (!mOurs().mIsLebensohlResponsesToWeakTwoDoubledOn() || m_callBack3 == PASS)
        return false;
    if (mOurs().mIsWeakTwos())
        return m_openingBid == TWO_HEARTS || m_openingBid == TWO_SPADES ||
               (m_openingBid == TWO_DIAMONDS && !mOurs().mIsFlannery());
    if (mOurs().mIsBenjamin())
        return m_openingBid == TWO_HEARTS || m_openingBid == TWO_SPADES;
    // With neither scheme in force, the opener's shown meaning decides: a minimum below 10 HCP and
    // at least five cards promised in the suit.
    const CMeaning& opener = m_shownMeanings[m_opener];
    return opener.m_hcpRange.m_min < 10 && opener.m_lengthRanges[m_openingStrain].m_min >= 5;
}

bool CDblRespFlowchart::mOrvik3SuitedImmediate4Test(const CChartContext&)
{
    return m_openingBid >= THREE_CLUBS && m_openingBid <= THREE_SPADES;
}

bool CDblRespFlowchart::mOrvik3X3SuitedImmediateTest(const CChartContext&)
{
    return m_hcp >= 10 || (m_totalPoints >= 10 && (mOtherMajorWith(4) || mOtherMinorWith(5)));
}

bool CDblRespFlowchart::mOrvik3XSuitedImmediateGFTest(const CChartContext&)
{
    return m_totalPoints >= 17;
}

// Chooses between looking for a major and leaving the hand to the tests for notrump or a minor.
// Five cards in another major settle it at once; four count only when neither of the two refusals
// below applies.
bool CDblRespFlowchart::mOrvik3XSuitedImmediateGF2Test(const CChartContext&)
{
    if (mOtherMajorWith(5))
        return true;
    // A balanced hand with a stopper count of 3 is refused even with four cards in a major;
    // mGameInNotrump(false) accepts that same hand.
    if (m_stoppers[m_openingStrain] >= 3 && m_shortestLength >= 2 && m_longestLength <= 5)
        return false;
    if (m_longestLength >= 6)
        return false;
    return mOtherMajorWith(4);
}

bool CDblRespFlowchart::mOrvik3XSuitedImmediateGF3Test(const CChartContext&)
{
    return mGameInNotrump(false);
}

bool CDblRespFlowchart::mOrvik3XSuitedImmediateGF4Test(const CChartContext&)
{
    return mOtherMinorWith(5);
}

bool CDblRespFlowchart::mOrvik3XSuitedImmediate2Test(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    if (m_hcp < 8 || mOtherMajorWith(5))
        return false;
    const int topHonours = m_holdings[opening] & (4096 | 2048);
    // A count of 3 stands alone, while 2 needs a fourth card or a top honour beside it.
    return m_stoppers[opening] >= 3 ||
           (m_stoppers[opening] >= 2 && (m_suitLengths[opening] >= 4 || topHonours != 0));
}

// A major needs one card fewer than a minor: six, or five with 8 HCP, against seven, or six with 8
// HCP. mOrvikBidGameTest repeats these limits to tell which kind of suit qualified, so change both
// together.
bool CDblRespFlowchart::mOrvik3XSuitedImmediate3Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_openingStrain)
            continue;
        const int length = m_suitLengths[s];
        if (length >= 7 || (IsMinor(s) && length >= 6 && m_hcp >= 8) || (IsMajor(s) && length >= 6) ||
            (IsMajor(s) && length >= 5 && m_hcp >= 8))
            return true;
    }
    return false;
}

bool CDblRespFlowchart::mOrvikBidGameTest(const CChartContext&)
{
    // Majors are visited first, so a qualifying major wins over a longer minor: five spades, seven
    // clubs and 8 HCP give true. With 7 HCP the spades fall short and the clubs give false.
    for (TSuit s : {SPADES, HEARTS, DIAMONDS, CLUBS}) {
        if (s == m_openingStrain)
            continue;
        const int length = m_suitLengths[s];
        if (length >= 7)
            return IsMajor(s);
        if (IsMinor(s) && length >= 6 && m_hcp >= 8)
            return false;
        if (IsMajor(s) && (length >= 6 || (length >= 5 && m_hcp >= 8)))
            return true;
    }
    return true;
}

TCall CDblRespFlowchart::mOrvikCueBid(const CChartContext&)
{
    // Sixteen is one level in the same strain, so 3H becomes 4H.
    return m_openingBid + 16;
}

TCall CDblRespFlowchart::mOrvikBid4MajorOverOpening(const CChartContext&)
{
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    // With five cards in both majors the cue bid leaves the choice of suit to partner.
    if (IsMinor(m_openingStrain) && hearts >= 5 && spades >= 5)
        return m_openingBid + 16;
    if (m_openingStrain == HEARTS)
        return FOUR_SPADES;
    if (m_openingStrain == SPADES)
        return FOUR_HEARTS;
    if (hearts != spades)
        return hearts > spades ? FOUR_HEARTS : FOUR_SPADES;
    // Equal length goes to the suit with more HCP, and hearts win when those are equal too.
    return m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES] ? FOUR_HEARTS : FOUR_SPADES;
}

TCall CDblRespFlowchart::mOrvikBidFiveMinorOverOpening(const CChartContext&)
{
    if (m_openingStrain == CLUBS)
        return FIVE_DIAMONDS;
    if (m_openingStrain == DIAMONDS)
        return FIVE_CLUBS;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (clubs != diamonds)
        return clubs > diamonds ? FIVE_CLUBS : FIVE_DIAMONDS;
    return m_hcpBySuit[CLUBS] >= m_hcpBySuit[DIAMONDS] ? FIVE_CLUBS : FIVE_DIAMONDS;
}

TCall CDblRespFlowchart::mOrvik1XJumpMajor(const CChartContext&)
{
    TSuit m = HEARTS;
    if (m_openingStrain == HEARTS)
        m = SPADES;
    else if (m_openingStrain == SPADES)
        m = HEARTS;
    else if (m_suitLengths[HEARTS] != m_suitLengths[SPADES])
        m = m_suitLengths[SPADES] > m_suitLengths[HEARTS] ? SPADES : HEARTS;
    else
        m = m_hcpBySuit[SPADES] > m_hcpBySuit[HEARTS] ? SPADES : HEARTS;
    // One level above the cheapest bid: after 1D and a pass, hearts are available at 1H, so the
    // jump is 2H.
    return m_lowestLegalBids[m] + 16;
}

TCall CDblRespFlowchart::mOrvik1XMinorJump(const CChartContext&)
{
    TSuit m = CLUBS;
    if (m_openingStrain == CLUBS)
        m = DIAMONDS;
    else if (m_openingStrain == DIAMONDS)
        m = CLUBS;
    else if (m_suitLengths[CLUBS] != m_suitLengths[DIAMONDS])
        m = m_suitLengths[DIAMONDS] > m_suitLengths[CLUBS] ? DIAMONDS : CLUBS;
    else
        m = m_hcpBySuit[DIAMONDS] > m_hcpBySuit[CLUBS] ? DIAMONDS : CLUBS;
    return m_lowestLegalBids[m] + 16;
}

TCall CDblRespFlowchart::mOrvik1X3SuitedInvitationalDesperate2(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    if (m_suitLengths[opening] >= 5)
        return PASS;
    if (m_suitLengths[opening] == 4 && m_stoppers[opening] >= 1)
        return TWO_NOTRUMP;
    // Clubs are looked at first, so four cards in both minors over a major jump in clubs; without
    // a four-card minor the hand falls back on 2NT.
    for (TSuit s : {CLUBS, DIAMONDS})
        if (s != opening && m_suitLengths[s] >= 4)
            return m_lowestLegalBids[s] + 16;
    return TWO_NOTRUMP;
}

TCall CDblRespFlowchart::mOrvik1XPreemptiveJump(const CChartContext&)
{
    if (m_longestLength >= 7)
        return BID(IsMajor(m_longestSuit) ? 4 : 5, m_longestSuit);
    if (m_suitLengths[HEARTS] >= 6 &&
        (m_shortestLength <= 1 || (m_openingBid > ONE_HEART && m_suitLengths[SPADES] == 2)))
        return FOUR_HEARTS;
    // Two levels above the cheapest bid, so six spades over 1D jump from 1S to 3S.
    return m_lowestLegalBids[m_longestSuit] + 32;
}

// After a bid or redouble on the right.

int CDblRespFlowchart::mShapeValue() const
{
    int value = 0;
    int bestMajor = -1;
    for (TSuit major : {HEARTS, SPADES}) {
        if (!mUnbidWith(major, 4))
            continue;
        if (m_suitLengths[major] >= 5)
            value += m_suitLengths[major] - 4;
        if (bestMajor < 0 || m_suitLengths[major] > m_suitLengths[bestMajor])
            bestMajor = major;
    }
    auto shortness = [this, &value](bool doubletons) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int length = m_suitLengths[s];
            value += length == 0 ? 4 : length == 1 ? 2 : (length == 2 && doubletons) ? 1 : 0;
        }
    };
    // Doubletons count only when the best unbid major has five cards. Without an unbid four-card
    // major no shortness is added here at all.
    if (bestMajor >= 0)
        shortness(m_suitLengths[bestMajor] >= 5);
    // Separate from the major's count, so a hand with both a four-card unbid major and a six-card
    // unbid minor adds its singletons and voids twice.
    if (IsMinor(m_longestSuit) && m_unbidSuits[m_longestSuit] && m_longestLength >= 6) {
        value += 1;
        shortness(false);
    }
    return value;
}

// NOTRUMP stands for no suit, and callers must check for it before using the result as an index or
// in a bid. With both majors unbid the longer is taken, then the one with more HCP, then hearts.
TSuit CDblRespFlowchart::mChosenMajor() const
{
    if (mUnbidWith(HEARTS, 4) && m_opponentBidSuits[SPADES])
        return HEARTS;
    if (mUnbidWith(SPADES, 4) && m_opponentBidSuits[HEARTS])
        return SPADES;
    if (m_unbidSuits[HEARTS] && m_unbidSuits[SPADES] && m_longerMajorLength >= 4) {
        if (m_suitLengths[HEARTS] != m_suitLengths[SPADES])
            return m_suitLengths[HEARTS] > m_suitLengths[SPADES] ? HEARTS : SPADES;
        return m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES] ? HEARTS : SPADES;
    }
    return NOTRUMP;
}

// Works like mChosenMajor() but asks for five cards, with clubs winning a full tie.
TSuit CDblRespFlowchart::mChosenMinor() const
{
    if (mUnbidWith(CLUBS, 5) && m_opponentBidSuits[DIAMONDS])
        return CLUBS;
    if (mUnbidWith(DIAMONDS, 5) && m_opponentBidSuits[CLUBS])
        return DIAMONDS;
    if (m_unbidSuits[CLUBS] && m_unbidSuits[DIAMONDS] && (m_suitLengths[CLUBS] >= 5 || m_suitLengths[DIAMONDS] >= 5)) {
        if (m_suitLengths[CLUBS] != m_suitLengths[DIAMONDS])
            return m_suitLengths[CLUBS] > m_suitLengths[DIAMONDS] ? CLUBS : DIAMONDS;
        return m_hcpBySuit[CLUBS] >= m_hcpBySuit[DIAMONDS] ? CLUBS : DIAMONDS;
    }
    return NOTRUMP;
}

bool CDblRespFlowchart::mAllStopped() const
{
    const TStrain raised = IsBid(m_callBack1) ? StrainOf(m_callBack1) : NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!m_opponentBidSuits[s])
            continue;
        // A raise of the opened suit on the right asks for a count of 3 there: after 1H and 2H
        // hearts need 3, while after 1H and 2C both suits need 2. A redouble or notrump bid leaves
        // raised at NOTRUMP, which matches no suit.
        const int needed = (s == m_openingStrain && s == raised) ? 3 : 2;
        if (m_stoppers[s] < needed)
            return false;
    }
    return true;
}

bool CDblRespFlowchart::mOrvik3SuitedInterferenceTest(const CChartContext&)
{
    return m_callBack1 == REDOUBLE;
}

bool CDblRespFlowchart::mOrvikInterference2Test(const CChartContext&)
{
    return mOurs().mIsResponsiveDoublesOn();
}

bool CDblRespFlowchart::mOrvikInterferenceResponsiveDoubleTest(const CChartContext&)
{
    return mResponsiveShape();
}

bool CDblRespFlowchart::mOrvikInterference3Test(const CChartContext&)
{
    if (!IsBid(m_callBack1))
        return false;
    if (IsNotrumpBid(m_callBack1))
        return m_hcp >= 9;
    // A raise is excluded, since it adds no new strain to hold length in. Over a new suit, four
    // cards need 8 HCP and five need none.
    if (StrainOf(m_callBack1) == StrainOf(m_callBack3))
        return false;
    const int length = m_suitLengths[StrainOf(m_callBack1)];
    return length >= 5 || (length >= 4 && m_hcp >= 8);
}

bool CDblRespFlowchart::mOrvikInterference4Test(const CChartContext&)
{
    return m_hcp + mShapeValue() >= 13;
}

bool CDblRespFlowchart::mOrvikInterference5Test(const CChartContext&)
{
    return m_hcp + mShapeValue() >= 10;
}

TCall CDblRespFlowchart::mOrvikRedoubled(const CChartContext&)
{
    // Rank decides before length: five spades are bid ahead of six clubs.
    for (TSuit s : {SPADES, HEARTS, DIAMONDS, CLUBS})
        if (mUnbidWith(s, 5))
            return m_lowestLegalBids[s];
    return PASS;
}

// Tries the most descriptive game first and falls back step by step. A five-card major goes
// straight to game, a four-card one goes through the cue bid while that is below 3NT, and only
// then come long minors, notrump and the general cue bid.
TCall CDblRespFlowchart::mOrvikInterferenceGF(const CChartContext&)
{
    const TCall cue = m_lowestLegalBids[m_openingStrain];
    for (TSuit major : {HEARTS, SPADES})
        if (mUnbidWith(major, 5))
            return BID(4, major);
    if (cue < THREE_NOTRUMP)
        for (TSuit major : {HEARTS, SPADES})
            if (m_unbidSuits[major] && m_suitLengths[major] == 4)
                return cue;
    for (TSuit minor : {CLUBS, DIAMONDS})
        if (mUnbidWith(minor, 6))
            return BID(5, minor);
    if (mAllStopped())
        return THREE_NOTRUMP;
    if (cue < THREE_NOTRUMP)
        return cue;
    // The cue bid is now 3NT or higher. Only a raise of the opened suit leads on to four-card
    // majors and five-card minors.
    if (!IsBid(m_callBack1) || StrainOf(m_callBack1) != m_openingStrain)
        return DOUBLE;
    const TSuit major = mChosenMajor();
    if (major != NOTRUMP)
        return m_lowestLegalBids[major] <= FOUR_SPADES ? BID(4, major) : DOUBLE;
    const TSuit minor = mChosenMinor();
    if (minor != NOTRUMP)
        return m_lowestLegalBids[minor] <= FIVE_DIAMONDS ? BID(5, minor) : DOUBLE;
    return DOUBLE;
}

TCall CDblRespFlowchart::mOrvikInterferenceInvitational(const CChartContext&)
{
    // A jump must stay below game: hearts available at 2H jump to 3H, but from 3H the jump would
    // be 4H and is refused. Minors must stay below 3NT in the same way.
    for (TSuit major : {HEARTS, SPADES})
        if (mUnbidWith(major, 5) && m_lowestLegalBids[major] + 16 < FOUR_HEARTS)
            return m_lowestLegalBids[major] + 16;
    for (TSuit minor : {CLUBS, DIAMONDS})
        if (mUnbidWith(minor, 6) && m_lowestLegalBids[minor] + 16 < THREE_NOTRUMP)
            return m_lowestLegalBids[minor] + 16;
    const TSuit major = mChosenMajor();
    if (major != NOTRUMP && m_lowestLegalBids[major] + 16 < FOUR_HEARTS)
        return m_lowestLegalBids[major] + 16;
    const TSuit minor = mChosenMinor();
    if (minor != NOTRUMP && m_lowestLegalBids[minor] + 16 < THREE_NOTRUMP)
        return m_lowestLegalBids[minor] + 16;
    if (mAllStopped() && m_lowestLegalBid <= TWO_NOTRUMP)
        return TWO_NOTRUMP;
    const TCall cue = m_lowestLegalBids[m_openingStrain];
    if (cue < THREE_NOTRUMP)
        return cue;
    // With no jump, 2NT or cue bid left below game, a long suit bids game itself, provided its
    // cheapest bid is still under 4H.
    for (TSuit s : {HEARTS, SPADES})
        if (mUnbidWith(s, 5) && m_lowestLegalBids[s] < FOUR_HEARTS)
            return BID(4, s);
    for (TSuit s : {CLUBS, DIAMONDS})
        if (mUnbidWith(s, 6) && m_lowestLegalBids[s] < FOUR_HEARTS)
            return BID(5, s);
    if (!IsBid(m_callBack1) || StrainOf(m_callBack1) != m_openingStrain)
        return DOUBLE;
    if (major != NOTRUMP && m_lowestLegalBids[major] <= FOUR_SPADES)
        return BID(4, major);
    if (minor != NOTRUMP && m_lowestLegalBids[minor] <= FIVE_DIAMONDS)
        return BID(5, minor);
    return PASS;
}

// Settles on the longest unbid suit, then climbs a ladder on which a higher bid asks for more
// length or HCP. Five cards and 3 HCP bid up to the two level but pass when the suit would cost
// 3C.
TCall CDblRespFlowchart::mOrvikInterference6(const CChartContext&)
{
    TSuit suit = SPADES;
    int longest = 0;
    for (TSuit s : {SPADES, HEARTS, DIAMONDS, CLUBS})
        if (m_unbidSuits[s] && m_suitLengths[s] > longest) {
            longest = m_suitLengths[s];
            suit = s;
        }
    const TCall cheapest = m_lowestLegalBids[suit];
    if (longest <= 4 && m_hcp <= 5)
        return PASS;
    if (longest >= 5 && cheapest < TWO_NOTRUMP)
        return cheapest;
    if (longest >= 5 && m_hcp >= 5 && cheapest < THREE_NOTRUMP)
        return cheapest;
    if (longest >= 6 && cheapest < THREE_NOTRUMP)
        return cheapest;
    // Four cards reach this line only with 6 HCP or more, because weaker hands passed above.
    if (IsMajor(suit) && longest >= 4 && cheapest < TWO_NOTRUMP)
        return cheapest;
    if (m_stoppers[m_openingStrain] >= 2 && m_lowestLegalBids[NOTRUMP] == ONE_NOTRUMP)
        return ONE_NOTRUMP;
    return PASS;
}
