/*
 * Supplies the answers to the questions and the computed calls for the part of the tree that
 * follows a suit opening. If the right-hand opponent bids, the walk tries a responsive double and
 * then competes by suit, by notrump or not at all; after a pass it first asks whether to defend,
 * then sorts the hand by strength. Both branches split again on Forum D, which counts HCP where
 * the other path mostly counts total points. Each leaf assumes the limits set by the tests above
 * it, so the thresholds of test and leaf must be changed together.
 */
#include "flowcharts/DblResp/DblResp.h"

#include "flowcharts/frame/CallKinds.h"

// The answer to a take-out double after a suit opening: competing over a
// bid on the right, and after a pass the penalty pass, Lebensohl over a
// weak two, the cue bid, a jump in a major or notrump.

bool CDblRespFlowchart::mResponsiveShape() const
{
    // Three calls back is the opening on the left, which must be a suit at the one level, and the
    // latest call must be a bid.
    if (m_callBack3 < ONE_CLUB || m_callBack3 > ONE_SPADE || !IsBid(m_callBack1))
        return false;
    // Only a raise of the opened suit qualifies, and no higher than 4D. A new suit or notrump on
    // the right takes the ordinary competitive path.
    const TSuit s = StrainOf(m_callBack3);
    if (StrainOf(m_callBack1) != s || m_callBack1 > FOUR_DIAMONDS)
        return false;
    const int level = LevelOf(m_callBack1);
    // Over a minor the double leaves the choice of suit to partner, so it needs three cards in
    // each other suit and majors of equal length. After 1D and a raise to 3D, a hand with 3-3 in
    // the majors, five clubs and 10 points doubles.
    if (IsMinor(s)) {
        for (TSuit other = CLUBS; other <= SPADES; ++other)
            if (other != s && m_suitLengths[other] < 3)
                return false;
        if (m_suitLengths[HEARTS] != m_suitLengths[SPADES])
            return false;
        return m_totalPoints >= (level <= 2 ? 7 : level == 3 ? 10 : 13);
    }
    // Over a major the double shows both minors, so four spades after a heart opening rule it out.
    // A raise to two needs 10 points, three more than over a minor.
    if (m_suitLengths[CLUBS] < 4 || m_suitLengths[DIAMONDS] < 4 || m_suitLengths[s == HEARTS ? SPADES : HEARTS] > 3)
        return false;
    return level >= 4 || m_totalPoints >= (level <= 2 ? 10 : 13);
}

// Decides whether to leave the double in. The tests run from high contracts down to low ones, and
// the lower the contract, the better the trumps and the hand must be.
bool CDblRespFlowchart::mPenaltyPass() const
{
    const TStrain t = StrainOf(m_lastBid);
    // From 4C up, defending is the normal choice and only a five-card unbid major takes the double
    // out; trump length and points are not asked for.
    if (m_lastBid >= FOUR_CLUBS)
        return !(mUnbidWith(HEARTS, 5) || mUnbidWith(SPADES, 5));
    if (t == NOTRUMP) {
        // Length in their suits argues for defending, not against it.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mUnbidWith(s, 5))
                return false;
        return m_hcp >= 10;
    }
    // Five trumps are the least for any suit contract below 4C. At the three level that is enough,
    // as are six trumps at a lower level.
    if (m_suitLengths[t] < 5)
        return false;
    if (LevelOf(m_lastBid) >= 3 || m_suitLengths[t] >= 6)
        return true;
    if (LevelOf(m_lastBid) >= 2 && m_honourCounts[t] >= 2 && m_hcp >= 6)
        return true;
    // A low contract is not defended while the hand has a suit of its own worth bidding, so this
    // check stands before the last and weakest reason to pass.
    if (mUnbidWith(CLUBS, 5) || mUnbidWith(DIAMONDS, 5) || mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4))
        return false;
    // Five trumps with king and jack, 4 HCP in the suit, pass 1D doubled if the hand has 8 HCP in
    // all.
    return m_hcpBySuit[t] >= 3 && m_honourCounts[t] >= 2 && m_hcp >= 8;
}

bool CDblRespFlowchart::m1XDbl1Test(const CChartContext&)
{
    return IsBid(m_callBack1);
}

bool CDblRespFlowchart::mIntervention1Test(const CChartContext&)
{
    return mOurs().mIsResponsiveDoublesOn() && mResponsiveShape();
}

bool CDblRespFlowchart::mOldIntervention1Test(const CChartContext&)
{
    return mForumD();
}

bool CDblRespFlowchart::mInterventionForumDTest(const CChartContext&)
{
    return m_hcp <= 4;
}

bool CDblRespFlowchart::mOldIntervention1ATest(const CChartContext&)
{
    return m_totalPoints >= 7;
}

bool CDblRespFlowchart::mIntervention2Test(const CChartContext& context)
{
    return m1NTIntervention2Test(context);
}

bool CDblRespFlowchart::mMalvetIntervention2HalfTest(const CChartContext& context)
{
    return m1NTMalvetTest(context);
}

bool CDblRespFlowchart::mIntervention3Test(const CChartContext& context)
{
    return m1NTIntervention3Test(context);
}

// While 1NT is still available only the opener's suit has to be held. Higher up, each suit that is
// no longer unbid needs a stopper value of 2, or the walk goes on to OrvikIntervention5.
bool CDblRespFlowchart::mIntervention4Test(const CChartContext&)
{
    if (m_lowestLegalBids[NOTRUMP] == ONE_NOTRUMP)
        return m_stoppers[StrainOf(m_openingBid)] >= 2;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!m_unbidSuits[s] && m_stoppers[s] < 2)
            return false;
    return true;
}

bool CDblRespFlowchart::m1XDblPass1Test(const CChartContext&)
{
    return mPenaltyPass();
}

bool CDblRespFlowchart::m1XDblPass2Test(const CChartContext&)
{
    return mLebensohlAfterTheirWeakTwo();
}

bool CDblRespFlowchart::m1XDblPassForumDTest(const CChartContext&)
{
    return mForumD();
}

// Together with the test for 11 HCP this makes three ranges: up to 7 is weak, 8 to 10 jumps, and
// 11 or more goes to game or cue bids.
bool CDblRespFlowchart::m1XDblPassForumD1Test(const CChartContext&)
{
    return m_hcp <= 7;
}

bool CDblRespFlowchart::m1XDblPassForumDStrongTest(const CChartContext&)
{
    return m_hcp >= 11;
}

// The path without Forum D also has three ranges, in total points: up to 9 is weak, 10 to 12 jumps
// or bids notrump, and 13 or more considers the cue bid first.
bool CDblRespFlowchart::mOld1XDblPass2Test(const CChartContext&)
{
    return m_totalPoints <= 9;
}

bool CDblRespFlowchart::m1XDblPass3Test(const CChartContext&)
{
    return m_totalPoints >= 13;
}

// Without a six-card unbid suit, each unbid major must have four cards, so after a heart opening
// only spades matter. The cue bid may go up to 3H: over a 3D opening it would be 4D, and the hand
// goes on to 1XDblPass4 instead.
bool CDblRespFlowchart::mCueBidIfLowTest(const CChartContext&)
{
    bool sixCardSuit = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        sixCardSuit = sixCardSuit || mUnbidWith(s, 6);
    if (!sixCardSuit)
        for (TSuit major : {HEARTS, SPADES})
            if (m_unbidSuits[major] && m_suitLengths[major] < 4)
                return false;
    return m_lowestLegalBids[m_openingStrain] <= THREE_HEARTS;
}

bool CDblRespFlowchart::m1XDblPass4Test(const CChartContext& context)
{
    return m1NTMalvetTest(context);
}

TCall CDblRespFlowchart::mOrvikCheckPass(const CChartContext&)
{
    if (m_totalPoints < 4)
        return PASS;
    // The lowest suit with a sufficient fit wins. The fit must be six cards more than the level,
    // so 2H takes eight hearts between the hands, and bids at the one level are left out.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_partnershipLengths[s].m_min >= LevelOf(m_lowestLegalBids[s]) + 6 &&
            m_lowestLegalBids[s] >= TWO_CLUBS)
            return m_lowestLegalBids[s];
    return PASS;
}

TCall CDblRespFlowchart::mInterventionForumD2(const CChartContext&)
{
    // The two cases share one loop: from 9 HCP the offset of 16 lifts the bid one level. Spades
    // are tried first, so with 4-4 in the majors and 2S as the cheapest spade bid, 10 HCP give 3S.
    const int jump = m_hcp >= 9 ? 16 : 0;
    for (auto [suit, length] : {std::pair{SPADES, 4}, {HEARTS, 4}, {DIAMONDS, 5}, {CLUBS, 5}})
        if (mUnbidWith(suit, length))
            return m_lowestLegalBids[suit] + jump;
    if (m_hcp >= 8 && m_hcp <= 10 && m_stoppers[m_openingStrain] >= 2)
        return m_lowestLegalBids[NOTRUMP];
    if (m_hcp >= 11)
        return m_lowestLegalBids[m_openingStrain];
    return PASS;
}

// Each range has its own ceiling. With 12 HCP the bid is 2NT over 2S but a double over 3C, while 8
// HCP pass as soon as 1NT is gone.
TCall CDblRespFlowchart::mSuitStopped(const CChartContext&)
{
    if (m_hcp >= 14)
        return m_lowestLegalBid <= THREE_NOTRUMP ? THREE_NOTRUMP : DOUBLE;
    if (m_hcp >= 11)
        return m_lowestLegalBid <= TWO_NOTRUMP ? TWO_NOTRUMP : DOUBLE;
    return m_lowestLegalBid <= ONE_NOTRUMP ? ONE_NOTRUMP : PASS;
}

TCall CDblRespFlowchart::mOrvikIntervention5(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_partnershipLengths[s].m_min >= 8 && m_unbidSuits[s] && m_lowestLegalBids[s] <= THREE_SPADES)
            return m_lowestLegalBids[s];
    return PASS;
}

TCall CDblRespFlowchart::m1XDblPassForumDWeak(const CChartContext&)
{
    if (mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4)) {
        if (!m_unbidSuits[SPADES])
            return m_lowestLegalBids[HEARTS];
        if (!m_unbidSuits[HEARTS])
            return m_lowestLegalBids[SPADES];
        if (m_suitLengths[HEARTS] != m_suitLengths[SPADES])
            return m_lowestLegalBids[m_suitLengths[HEARTS] > m_suitLengths[SPADES] ? HEARTS : SPADES];
        // Equal majors at the same level go to hearts unless spades hold more than 2 HCP extra:
        // king and queen of spades against the jack of hearts is 5 to 1, so spades are bid.
        if (LevelOf(m_lowestLegalBids[HEARTS]) == LevelOf(m_lowestLegalBids[SPADES]))
            return m_lowestLegalBids[m_hcpBySuit[SPADES] > m_hcpBySuit[HEARTS] + 2 ? SPADES : HEARTS];
    }
    if (m_longestLength >= 4 && m_unbidSuits[m_longestSuit])
        return m_lowestLegalBids[m_longestSuit];
    const int longest = mLongestUnbid();
    if (longest > 0) {
        // Only short unbid suits are left here. A major that can be bid at the current level comes
        // first: after a heart opening, 3-5-3-2 with three spades bids 1S rather than a minor at
        // the two level.
        for (TStrain s = StrainOf(m_lowestLegalBid); s <= SPADES; ++s)
            if (IsMajor(s) && m_unbidSuits[s] && m_suitLengths[s] == longest)
                return m_lowestLegalBids[s];
        for (TSuit s : {HEARTS, SPADES, CLUBS, DIAMONDS})
            if (m_unbidSuits[s] && m_suitLengths[s] == longest)
                return m_lowestLegalBids[s];
    }
    return PASS;
}

TCall CDblRespFlowchart::m1XDblPassForumDStrong1(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    // With both majors over a minor opening, four of the opener's suit lets partner choose the
    // major, and it must be tested before the single-major games below.
    if (mUnbidWith(HEARTS, 5) && mUnbidWith(SPADES, 5) && IsMinor(opening))
        return BID(4, opening);
    if (mUnbidWith(HEARTS, 5) && m_suitLengths[HEARTS] >= m_suitLengths[SPADES])
        return FOUR_HEARTS;
    if (mUnbidWith(SPADES, 5) && m_suitLengths[SPADES] >= m_suitLengths[HEARTS])
        return FOUR_SPADES;
    // Notrump is for hands without a four-card major after a minor opening. With 1NT still
    // available, 11 or 12 HCP bid 2NT and 13 or 14 bid 3NT; from 15 on the hand falls through to
    // the cue bid.
    if (m_unbidSuits[HEARTS] && m_unbidSuits[SPADES] && m_suitLengths[HEARTS] <= 3 && m_suitLengths[SPADES] <= 3 &&
        m_stoppers[opening] >= 2) {
        if (m_lowestLegalBids[NOTRUMP] == ONE_NOTRUMP && m_hcp <= 12)
            return TWO_NOTRUMP;
        if (m_hcp <= 14)
            return THREE_NOTRUMP;
    }
    return m_lowestLegalBids[opening];
}

TCall CDblRespFlowchart::m1XDblPassForumDStrong2(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (mUnbidWith(HEARTS, 5) && mUnbidWith(SPADES, 5) && IsMinor(opening))
        return BID(4, opening);
    if (mUnbidWith(HEARTS, 6))
        return FOUR_HEARTS;
    if (mUnbidWith(SPADES, 6))
        return FOUR_SPADES;
    if (m_unbidSuits[HEARTS] && m_unbidSuits[SPADES] && hearts == 4 && spades == 4 && IsMinor(opening))
        return m_lowestLegalBids[opening];
    // A five-card major goes to three if it could have been bid at the one level, else to game: 3H
    // over 1D, but 4H over 1S. Six cards have already gone to game above.
    if (mUnbidWith(HEARTS, 5) && (hearts > spades || !m_unbidSuits[SPADES]))
        return m_lowestLegalBids[HEARTS] == ONE_HEART ? THREE_HEARTS : FOUR_HEARTS;
    if (mUnbidWith(SPADES, 5) && (spades > hearts || !m_unbidSuits[HEARTS]))
        return m_lowestLegalBids[SPADES] == ONE_SPADE ? THREE_SPADES : FOUR_SPADES;
    // Four cards make a single jump, 2H over 1D, as long as the cheapest bid is no higher than 2H.
    // From 3H the jump would be game in any case, so 4H is named directly.
    if (m_unbidSuits[HEARTS] && hearts == 4 && (hearts > spades || !m_unbidSuits[SPADES]))
        return m_lowestLegalBids[HEARTS] <= TWO_HEARTS ? m_lowestLegalBids[HEARTS] + 16 : FOUR_HEARTS;
    if (m_unbidSuits[SPADES] && spades == 4 && (spades >= hearts || !m_unbidSuits[HEARTS]))
        return m_lowestLegalBids[SPADES] <= TWO_SPADES ? m_lowestLegalBids[SPADES] + 16 : FOUR_SPADES;
    if (m_longestLength >= 5 && m_unbidSuits[m_longestSuit])
        return m_lowestLegalBids[m_longestSuit] + 16;
    if (m_stoppers[opening] >= 2)
        return m_lowestLegalBids[NOTRUMP];
    return m_lowestLegalBids[opening];
}

TCall CDblRespFlowchart::mWeakHand(const CChartContext&)
{
    return mCheapestInLongestUnbid(true);
}

TCall CDblRespFlowchart::mCueBid(const CChartContext&)
{
    return m_lowestLegalBids[m_openingStrain];
}

TCall CDblRespFlowchart::mMajor(const CChartContext&)
{
    const TSuit m = mInterventionMajor();
    // The jump may not pass 4S. Over a 3S opening hearts start at 4H and the jump would be 5H, so
    // the plain 4H is bid.
    if (m_lowestLegalBids[m] + 16 <= FOUR_SPADES)
        return m_lowestLegalBids[m] + 16;
    return m_lowestLegalBids[m] <= FOUR_SPADES ? m_lowestLegalBids[m] : PASS;
}

TCall CDblRespFlowchart::m1XDblPass5(const CChartContext&)
{
    const TSuit opening = m_openingStrain;
    if (m_suitLengths[opening] >= 4 || m_stoppers[opening] >= 2) {
        if (m_hcp >= 11 && m_lowestLegalBid <= TWO_NOTRUMP)
            return TWO_NOTRUMP;
        if (m_lowestLegalBid <= ONE_NOTRUMP)
            return ONE_NOTRUMP;
    }
    if (m_lowestLegalBids[NOTRUMP] == THREE_NOTRUMP && m_stoppers[opening] >= 2 && m_hcp >= 10)
        return THREE_NOTRUMP;
    // The starting point is a jump over a one-level opening: 2D over 1C, 3C over 1D, and over a
    // major the longer minor, with clubs on equal length.
    TCall bid = THREE_CLUBS;
    if (opening == CLUBS)
        bid = TWO_DIAMONDS;
    else if (opening == DIAMONDS)
        bid = THREE_CLUBS;
    else if (m_suitLengths[DIAMONDS] > m_suitLengths[CLUBS])
        bid = THREE_DIAMONDS;
    // They have bid two suits: without three cards in an unbid minor the
    // hand prefers the unbid major of three cards, at its cheapest level.
    if (mTheyBidTwoSuits() && !mUnbidWith(CLUBS, 3) && !mUnbidWith(DIAMONDS, 3)) {
        const TSuit major = mInterventionMajor();
        if (mUnbidWith(major, 3) && m_lowestLegalBids[major] <= THREE_SPADES)
            return m_lowestLegalBids[major];
    }
    // Over a higher auction the planned bid may be too low; it climbs a level at a time in the
    // same suit, so 3C becomes 4C over a 3H opening.
    while (bid < m_lowestLegalBid && LevelOf(bid) <= 6)
        bid += 16;
    if (m_suitLengths[StrainOf(bid)] >= 6) {
        // Six cards must land more than one level above the cheapest bid. Over 1C that is 1D, so
        // 2D is not enough and the bid becomes 3D; over 1H, 3C already clears 2S and stays.
        while (bid <= m_lowestLegalBid + 16 && LevelOf(bid) <= 6)
            bid += 16;
        return bid;
    }
    // Three cards do not jump: the minor at its cheapest level.
    if (mAvailable(bid) && bid >= m_lowestLegalBid + 16 && m_suitLengths[StrainOf(bid)] == 3)
        return m_lowestLegalBids[StrainOf(bid)];
    if (mAvailable(bid))
        return bid;
    return m_lowestLegalBids[StrainOf(bid)] <= SIX_SPADES ? m_lowestLegalBids[StrainOf(bid)] : PASS;
}
