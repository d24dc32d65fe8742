/*
 * Chooses calls in four kinds of contested auction from the hand's points, suit lengths and
 * stoppers and the last few calls. The bool methods ask the questions that pick a branch, and the
 * TCall methods settle the call, mostly by returning at the first rule that fits. Later rules rely
 * on what earlier ones have ruled out, so moving one changes which hands reach the rest. Nothing
 * here writes to the chart's fields; adjusted point counts live in locals.
 */
#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// Answers in contested auctions: opener after partner's Truscott 2NT, the
// answer to partner's sandwich 1NT, opener after partner's limit-raise cue
// bid, and the advancer after partner's defence to a Flannery 2D.

namespace {

// Equality is against the whole holding, so a king or queen with any card beside it does not
// match.
bool IsBareHonour(int holding)
{
    return holding == KING || holding == QUEEN;
}

// Clubs when at least as long as diamonds.
TSuit LongerMinor(const CFixedLenVecSuit4<int>& lengths)
{
    return lengths[CLUBS] >= lengths[DIAMONDS] ? CLUBS : DIAMONDS;
}

} // namespace

// Truscott: the opponents jumped to 3NT or higher over partner's 2NT.
bool CConvres2Flowchart::mTruscottTest(const CChartContext&)
{
    return IsBid(m_callBack1) && m_callBack1 >= FixedCall("3NT");
}

bool CConvres2Flowchart::mTruscott2Test(const CChartContext&)
{
    return m_totalPoints >= 22 && m_hcp >= 17;
}

// Game or the part score in the opened major: judged, else counted with the
// shape (bare honours lose their points).
TCall CConvres2Flowchart::mTruscott3(const CChartContext& context)
{
    const TStrain x = m_callMeanings[m_numberOfCalls - 4].mGetSingleShownStrain();
    const TCall judged = mJudgeCalls(context, {{BID(3, x), m_seat, 0, 0}, {BID(4, x), m_seat, 0, 0}}, NO_CALL);
    if (judged != NO_CALL)
        return judged;
    // Used only when the judging returns NO_CALL. A 13 HCP hand with a six-card major, two
    // three-card suits and a small singleton counts 13 + 2 + 1 = 16 and bids game; if the
    // singleton is the king, 3 comes off, leaving 13 and the part score.
    int points = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (IsBareHonour(m_holdings[s]))
            points -= m_hcpBySuit[s];
        const int length = m_suitLengths[s];
        points += length == 2 ? 1 : length == 1 ? 2 : length == 0 ? 4 : 0;
    }
    points += m_suitLengths[x] - 5;
    return m_hcp >= 14 || points >= 14 ? BID(4, x) : BID(3, x);
}

// Partner's sandwich 1NT showed the two unbid suits (four cards each).
TCall CConvres2Flowchart::mSandwich(const CChartContext&)
{
    int p = -1;
    int q = -1;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // Exactly four marks a shown suit here; a minimum of five would be skipped. The scan runs
        // upward, so p is the lower suit and q the higher.
        if (m_partnerShownLengths[s].m_min != 4)
            continue;
        if (p < 0)
            p = s;
        else
            q = s;
    }
    // With fewer than two suits found q is still -1, and leaving now keeps it from being used as
    // an index.
    if (q < 0)
        return PASS;
    const int lp = m_suitLengths[p];
    const int lq = m_suitLengths[q];
    const TSuit longer = lp >= lq ? p : q;
    if (m_totalPoints >= 15 && (lp >= 4 || lq >= 4))
        return BID(3, longer);
    if (lp >= 3 || lq >= 3)
        return BID(2, longer);
    // Here neither suit has more than two cards. Ten HCP are enough to stay in 1NT, eight or nine
    // unless it was doubled; weaker hands run to the longer suit, so 7 HCP with 2-2 bid two of the
    // lower one.
    if (m_hcp >= 10 || (m_hcp >= 8 && m_callBack1 != DOUBLE))
        return PASS;
    return BID(2, longer);
}

bool CConvres2Flowchart::mLimitRaiseCuebidTest(const CChartContext&)
{
    return m_totalPoints < 15;
}

bool CConvres2Flowchart::mLimitRaiseCuebidStrongTest(const CChartContext&)
{
    return mPartnershipMin() >= 30;
}

// Opener without extras after partner's limit-raise cue bid: three of the
// suit, or the cheapest bid in it over a higher cue bid.
TCall CConvres2Flowchart::mLimitRaiseCuebidWeak(const CChartContext&)
{
    const TStrain s = BID_STRAIN(m_callBack4);
    // A cue bid this high has used up the three level. After a spade opening, 4C from partner and
    // a pass, the minimum is 4S, which is bid. When no bid in the suit is legal, mMin gives Pass,
    // which is 0 and so also leaves by this branch.
    if (m_callBack2 > BID(3, s)) {
        if (mMin(s) <= FixedCall("4S"))
            return mMin(s);
    }
    if (BID(3, s) < m_lowestLegalBid)
        return PASS;
    // An opponent's bid after the cue bid means opener need not speak, so the suit is repeated
    // only with more length than already shown.
    if (IsBid(m_callBack1) && m_suitLengths[s] <= m_ownShownLengths[s].m_min)
        return PASS;
    return BID(3, s);
}

TCall CConvres2Flowchart::mLimitRaiseCuebidStrong2(const CChartContext&)
{
    return BID(4, BID_STRAIN(m_callBack4));
}

// The defence to Flannery: partner's call decides.
bool CConvres2Flowchart::mFlanneryDefenseTest(const CChartContext&) { return m_callBack2 == DOUBLE; }
bool CConvres2Flowchart::mFlanneryDefense2Test(const CChartContext&) { return m_callBack2 == FixedCall("2H"); }
bool CConvres2Flowchart::mFlanneryDefense3Test(const CChartContext&) { return m_callBack2 == FixedCall("2S"); }
bool CConvres2Flowchart::mFlanneryDefense4Test(const CChartContext&) { return m_callBack2 == FixedCall("3C"); }

// Partner's double showed five diamonds.
TCall CConvres2Flowchart::mFlanneryDouble(const CChartContext&)
{
    const int tp = m_totalPoints;
    if (tp < 10)
        return PASS;
    if (m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] >= 2 && m_shortestLength >= 2)
        return m_hcp >= 13 ? FixedCall("3NT") : FixedCall("2NT");
    if (m_suitLengths[DIAMONDS] >= 4) {
        if (tp >= 19)
            return FixedCall("4NT");
        if (tp < 13)
            return FixedCall("3D");
        if (mSystem().mIsSplintersOn()) {
            if (m_suitLengths[HEARTS] == 1)
                return FixedCall("3H");
            if (m_suitLengths[SPADES] == 1)
                return FixedCall("3S");
        }
        return m_suitLengths[DIAMONDS] >= 5 ? FixedCall("5D") : FixedCall("2H");
    }
    if (m_suitLengths[SPADES] >= 5)
        return FixedCall("2S");
    if (m_suitLengths[CLUBS] >= 5)
        return FixedCall("3C");
    if (tp >= 13)
        return FixedCall("2H");
    if (m_suitLengths[DIAMONDS] == 3)
        return FixedCall("3D");
    // What remains has 10 to 12 points, at most two diamonds and no five-card black suit.
    return FixedCall("2NT");
}

// Partner's 2H showed spades and both minors.
TCall CConvres2Flowchart::mFlannery2H(const CChartContext&)
{
    const int tp = m_totalPoints;
    const TSuit m = LongerMinor(m_suitLengths);
    const bool fourSpades = m_suitLengths[SPADES] >= 4;
    if (m_longestLength < 5 && m_stoppers[HEARTS] >= 2 && !fourSpades && m_hcp >= 10)
        return m_hcp >= 12 ? FixedCall("3NT") : FixedCall("2NT");
    if (tp >= 10 && tp <= 12) {
        if (fourSpades)
            return FixedCall("3S");
        if (m_suitLengths[CLUBS] >= 4 || m_suitLengths[DIAMONDS] >= 4)
            return BID(4, m);
        return FixedCall("2NT");
    }
    if (tp >= 19)
        return FixedCall("4NT");
    if (tp >= 13) {
        if (fourSpades)
            return FixedCall("4S");
        if (m_suitLengths[CLUBS] >= 5 || m_suitLengths[DIAMONDS] >= 5)
            return BID(5, m);
        return FixedCall("3H");
    }
    return fourSpades ? FixedCall("2S") : BID(3, m);
}

// Partner's 2S showed both minors.
TCall CConvres2Flowchart::mFlannery2S(const CChartContext&)
{
    const int tp = m_totalPoints;
    const TSuit m = LongerMinor(m_suitLengths);
    const int minorLength = m_suitLengths[m];
    if (tp < 10)
        return BID(3, m);
    // A five-card minor is raised before notrump is considered, a four-card one only after notrump
    // has been ruled out. Twelve points stop at the four level, 13 go to five.
    if (minorLength >= 5)
        return tp <= 12 ? BID(4, m) : BID(5, m);
    if (m_hcp >= 10 && m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] >= 1)
        return m_hcp >= 13 ? FixedCall("3NT") : FixedCall("2NT");
    if (minorLength >= 4)
        return tp < 13 ? BID(4, m) : BID(5, m);
    return tp >= 13 ? FixedCall("3H") : FixedCall("2NT");
}

// Partner's 3C showed five clubs.
TCall CConvres2Flowchart::mFlannery3C(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    if (clubs >= 5)
        return FixedCall("5C");
    // This copy is marked down for bare honours and for a poor club fit. With 14 total points, a
    // singleton diamond king and a small singleton club, it drops by 3 and 2 to 9, and the hand
    // passes.
    int points = m_totalPoints;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_suitLengths[s] <= 1 && IsBareHonour(m_holdings[s]))
            points -= m_hcpBySuit[s];
    }
    if (clubs == 0)
        points -= 4;
    else if (clubs == 1)
        points -= 2;
    // The raise looks at the unreduced total: four clubs with 13 points and a bare queen count 11,
    // yet still bid 4C.
    if (points <= 12)
        return m_totalPoints >= 11 && clubs == 4 ? FixedCall("4C") : PASS;
    const int hearts = m_stoppers[HEARTS];
    const int spades = m_stoppers[SPADES];
    if (hearts >= 2 && spades >= 2)
        return FixedCall("3NT");
    if (clubs == 4 && m_shortestLength <= 1)
        return FixedCall("5C");
    if (hearts >= 2 && spades >= 1)
        return FixedCall("3NT");
    if (m_suitLengths[DIAMONDS] >= 5)
        return FixedCall("3D");
    if (hearts == 3)
        return FixedCall("3H");
    if (m_suitLengths[HEARTS] >= 4 && hearts >= 2)
        return FixedCall("3H");
    if (spades >= 2 && m_suitLengths[SPADES] >= 4)
        return FixedCall("3S");
    if (clubs >= 3)
        return FixedCall("5C");
    return m_totalPoints >= 13 ? FixedCall("3H") : FixedCall("3NT");
}

// Partner's preemptive 3D.
TCall CConvres2Flowchart::mFlannery3D(const CChartContext&)
{
    const int diamonds = m_suitLengths[DIAMONDS];
    if (m_totalPoints < 17) {
        if (diamonds == 4)
            return FixedCall("4D");
        return diamonds >= 5 ? FixedCall("5D") : PASS;
    }
    if (diamonds >= 4)
        return FixedCall("5D");
    if (m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] >= 2)
        return FixedCall("3NT");
    // Four or more diamonds have already gone to 5D, so the long suit is clubs or spades.
    if (m_longestLength >= 5 && m_longestSuit != HEARTS)
        return mMin(m_longestSuit);
    return FixedCall("3H");
}
