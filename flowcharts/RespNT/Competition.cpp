#include "flowcharts/RespNT/RespNT.h"

#include "model/Call.h"

// A bid or a double over partner's 1NT: Lebensohl or penalty doubles and
// natural bids over a bid; over a double the runout the partnership plays
// against a natural double, or the redouble and the natural escapes.

bool CRespNTFlowchart::m1NTOvercall1Test(const CChartContext&)
{
    return mSystem().mIsLebensohlResponsesTo1NTOn() && m_callBack1 < BID(3, NOTRUMP);
}

bool CRespNTFlowchart::mOld1NTOvercall1Test(const CChartContext&)
{
    return mPenaltyDoubleTest();
}

bool CRespNTFlowchart::m1NTOvercallCheckTexasTest(const CChartContext&)
{
    if (!mSystem().mIsTexasTransfersOn())
        return false;
    return (m_longerMajorLength >= 7 && mPP() <= 29) ||
           (mPP() >= 24 && m_callBack1 <= BID(3, CLUBS) && m_longerMajorLength >= 6);
}

bool CRespNTFlowchart::m1NTOvercall2Test(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::m1NTOvercall3ATest(const CChartContext&)
{
    return m_partnerBalanced1NT;
}

bool CRespNTFlowchart::m1NTOvercall4Test(const CChartContext&)
{
    return mNewSuitTest();
}

bool CRespNTFlowchart::m1NTDbl1OldTest(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::m1NTDblCheckTexasTest(const CChartContext&)
{
    return mTexasAfterDoubleTest();
}

bool CRespNTFlowchart::m1NTDbl2Test(const CChartContext&)
{
    return m_longestLength >= 6;
}

bool CRespNTFlowchart::m1NTDbl3Test(const CChartContext&)
{
    return mPH() >= 21;
}

bool CRespNTFlowchart::m1NTDbl4Test(const CChartContext&)
{
    return m_longestLength >= 5;
}

// The runouts are agreed against a natural double only: against an
// artificial one the hand bids as if undisturbed.
bool CRespNTFlowchart::m1NTDbl1Test(const CChartContext&)
{
    return mTheirSystem().mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello();
}

bool CRespNTFlowchart::mOrvik1NTDbl2Test(const CChartContext&)
{
    return mTexasAfterDoubleTest();
}

bool CRespNTFlowchart::mOrvik1NTDbl3Test(const CChartContext&)
{
    return mSystemsOn() && mSystem().mIsJacobyTransfersOn() && m_longerMajorLength >= 5;
}

bool CRespNTFlowchart::mOrvik1NTDbl4Test(const CChartContext&)
{
    return mPH() >= 23 && m_longerMajorLength >= 4;
}

bool CRespNTFlowchart::m1NTDblSystemsTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    return system.mIsHelvicRunouts() || system.mIsDontRunouts() || system.mIsExitTransfers() ||
           system.mIsRedoubleMinorRunouts();
}

bool CRespNTFlowchart::m1NTDblSystemsCheckHelvicTest(const CChartContext&)
{
    return mSystem().mIsHelvicRunouts();
}

bool CRespNTFlowchart::m1NTDblSystemsCheckDONTTest(const CChartContext&)
{
    return mSystem().mIsDontRunouts();
}

bool CRespNTFlowchart::m1NTDblSystemsCheckExitTransfersTest(const CChartContext&)
{
    return mSystem().mIsExitTransfers();
}

// Leaves.

// Opposite a balancing 1NT partner may hold little more than a good
// opening: 2NT with 10 HCP, a five-card suit at the two level with 9 HCP
// or 12 points, at the three level with less.
TCall CRespNTFlowchart::m1NTOvercall3B(const CChartContext&)
{
    if (m_hcp >= 10 && m_lowestLegalBid <= BID(2, NOTRUMP))
        return BID(2, NOTRUMP);
    if (m_longestLength <= 4)
        return PASS;
    if (m_hcp == 9 || m_totalPoints >= 12) {
        const TCall bid = mFiveCardSuitAt(2);
        if (bid != NO_CALL)
            return bid;
    }
    if (m_totalPoints <= 11)
        return PASS;
    const TCall bid = mFiveCardSuitAt(3);
    return bid != NO_CALL ? bid : PASS;
}

TCall CRespNTFlowchart::m1NTOvercall3(const CChartContext&)
{
    if (m_lowestLegalBid >= BID(2, NOTRUMP))
        return PASS;
    const TCall bid = mFiveCardSuitAt(2);
    return bid != NO_CALL ? bid : PASS;
}

TCall CRespNTFlowchart::m3Level(const CChartContext&)
{
    for (TSuit s : {SPADES, HEARTS})
        if (m_suitLengths[s] >= 5)
            return BID(3, s);
    for (TSuit s : {DIAMONDS, CLUBS})
        if (m_suitLengths[s] >= 6)
            return BID(3, s);
    return BID(3, NOTRUMP);
}

TCall CRespNTFlowchart::m3LevelAllow5(const CChartContext&)
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_suitLengths[s] >= 5)
            return BID(3, s);
    return BID(3, NOTRUMP);
}

TCall CRespNTFlowchart::m1NTOvercall5(const CChartContext&)
{
    const int ph = mPH();
    if (ph <= 23)
        return PASS;
    if (ph <= 25)
        return m_callBack1 < BID(2, NOTRUMP) ? BID(2, NOTRUMP) : PASS;
    return m_callBack1 < BID(3, NOTRUMP) ? BID(3, NOTRUMP) : PASS;
}

TCall CRespNTFlowchart::m1NTDblBid(const CChartContext&)
{
    return BID(2, m_longestSuit);
}

// Transfers over the double; with five-four in the majors and invitational
// values Stayman instead.
TCall CRespNTFlowchart::mOrvik1NTDblJacoby(const CChartContext&)
{
    const int hearts = mHearts();
    const int spades = mSpades();
    if (mPP() >= 23 && ((spades == 5 && hearts == 4) || (spades == 4 && hearts == 5)))
        return BID(2, CLUBS);
    return spades < hearts ? BID(2, DIAMONDS) : BID(2, HEARTS);
}

// Redouble-minor runouts: the redouble asks partner to bid 2C, to be passed
// or corrected to the long minor.
TCall CRespNTFlowchart::mOrvik1NTDbl5(const CChartContext&)
{
    if (mPH() >= 22)
        return PASS;
    if (mClubs() >= 6 || mDiamonds() >= 6)
        return REDOUBLE;
    if (mClubs() <= 4 && mDiamonds() <= 4)
        return PASS;
    return m_shortestLength <= 1 ? REDOUBLE : PASS;
}

// Helvic: a redouble shows a one-suiter (spades, or any suit partner
// relays to), a bid the suit and the next one up; a pass with clubs and
// hearts or with diamonds and spades asks partner to redouble.
TCall CRespNTFlowchart::m1NTDblHelvic(const CChartContext&)
{
    if (mStrongEnoughToSitForTheDouble())
        return PASS;
    const int fourCardSuits = mFourCardSuits();
    if ((fourCardSuits <= 1 && m_longestLength >= 5) || m_longestLength >= 6)
        return REDOUBLE;
    struct TPair {
        TSuit m_lower;
        TSuit m_higher;
        TCall m_call;
    };
    const TPair pairs[] = {{CLUBS, HEARTS, PASS},           {CLUBS, DIAMONDS, BID(2, CLUBS)},
                           {CLUBS, SPADES, BID(2, SPADES)}, {DIAMONDS, HEARTS, BID(2, DIAMONDS)},
                           {DIAMONDS, SPADES, PASS},        {HEARTS, SPADES, BID(2, HEARTS)}};
    for (const TPair& pair : pairs)
        if (m_suitLengths[pair.m_lower] >= 4 && m_suitLengths[pair.m_higher] >= 4)
            return pair.m_call;
    return m_longestSuit == SPADES ? REDOUBLE : BID(2, m_longestSuit);
}

// DONT runouts: 2S natural, a redouble for another one-suiter, a bid for
// the suit and a higher one.
TCall CRespNTFlowchart::m1NTDblDONT(const CChartContext&)
{
    if (mStrongEnoughToSitForTheDouble())
        return PASS;
    if ((mFourCardSuits() <= 1 && m_longestLength >= 5) || m_longestLength >= 6)
        return m_longestSuit == SPADES ? BID(2, SPADES) : REDOUBLE;
    for (TSuit s : {CLUBS, DIAMONDS, HEARTS})
        if (m_suitLengths[s] >= 4)
            return BID(2, s);
    return BID(2, SPADES);
}

// Exit transfers: a redouble for clubs, a bid for the suit above it; only
// one-suiters run.
TCall CRespNTFlowchart::m1NTDblExitTransfers(const CChartContext&)
{
    if (mStrongEnoughToSitForTheDouble() || mFourCardSuits() >= 2 || m_longestLength <= 4)
        return PASS;
    return m_longestSuit == CLUBS ? REDOUBLE : BID(2, m_longestSuit - 1);
}

// The shared tests of the competitive branches.

bool CRespNTFlowchart::mPenaltyDoubleTest() const
{
    const int level = BID_LEVEL(m_callBack1);
    const TStrain strain = BID_STRAIN(m_callBack1);
    const int tricks = level + (mPH() - 16) / 3;
    if (strain == NOTRUMP)
        return tricks >= 7;
    return tricks + m_suitLengths[strain] >= 8;
}

bool CRespNTFlowchart::mNewSuitTest() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int needed = s <= DIAMONDS ? 6 : 5;
        if (m_callBack1 < BID(3, s) && m_suitLengths[s] >= needed)
            return true;
    }
    return false;
}

bool CRespNTFlowchart::mTexasAfterDoubleTest() const
{
    if (!mSystemsOn() || !mSystem().mIsTexasTransfersOn())
        return false;
    if (m_longerMajorLength >= 7 && mPP() <= 29)
        return true;
    return mPP() >= 24 && m_longerMajorLength >= 6;
}

int CRespNTFlowchart::mFourCardSuits() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 4)
            ++count;
    return count;
}

bool CRespNTFlowchart::mStrongEnoughToSitForTheDouble() const
{
    return m_hcp + m_partnerShownHcp.m_min >= 22;
}
