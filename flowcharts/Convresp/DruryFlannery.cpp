#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

// Drury and reverse Drury: the third- or fourth-seat opener's answer to a
// passed partner's 2C, and the Drury bidder's rebid after it. Flannery 2D
// (four spades, five hearts): responder's answer, and the opener's rebid
// with the 2NT shape ask and the four-level transfers. The shared leaves
// return the fixed calls.

// The opener's answer to Drury.

bool CConvrespFlowchart::mDruryResponseTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CConvrespFlowchart::mDruryResponseDisturbedTest(const CChartContext&)
{
    return m_totalPoints < 14;
}

bool CConvrespFlowchart::mPureDruryResponseTest(const CChartContext&)
{
    return m_totalPoints <= 13;
}

bool CConvrespFlowchart::mSuitDruryResponseTest(const CChartContext&)
{
    return m_callBack4 == FixedCall("1S") && m_suitLengths[HEARTS] >= 4;
}

// The opened major at the two level.
TCall CConvrespFlowchart::mSuitDruryRebidMajor(const CChartContext&)
{
    return m_callBack4 + 16;
}

bool CConvrespFlowchart::mPureReverseDruryResponseTest(const CChartContext&)
{
    return m_totalPoints >= 14;
}

// The Drury bidder's rebid.

bool CConvrespFlowchart::mDruryRebidTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("2D");
}

// At most two cards in partner's major and six clubs.
bool CConvrespFlowchart::mShortInPartnersMajorTest(const CChartContext&)
{
    const TStrain major = mStrainOf(m_callBack6);
    return major <= SPADES && m_suitLengths[major] <= 2 && m_suitLengths[CLUBS] >= 6;
}

TCall CConvrespFlowchart::mTwoOfPartnersMajor(const CChartContext&)
{
    return m_callBack6 + 16;
}

bool CConvrespFlowchart::mDruryRebidMajorTest(const CChartContext&)
{
    return m_callBack6 == FixedCall("1S") && m_callBack2 == FixedCall("2H");
}

bool CConvrespFlowchart::mDruryRebidPartnerBothMajorsTest(const CChartContext&)
{
    return m_suitLengths[SPADES] <= 2 && m_suitLengths[HEARTS] <= 3 && m_suitLengths[CLUBS] >= 6;
}

// Partner showed both majors: spades unless hearts are longer, game with
// 12 points.
TCall CConvrespFlowchart::mDruryRebidSupportEitherMajor(const CChartContext&)
{
    const TSuit major = m_suitLengths[HEARTS] <= m_suitLengths[SPADES] ? SPADES : HEARTS;
    return BID(m_totalPoints >= 12 ? 4 : 3, major);
}

TCall CConvrespFlowchart::mDruryRebidSupportOneMajor(const CChartContext&)
{
    const TSuit major = mStrainOf(m_callBack6) == HEARTS ? HEARTS : SPADES;
    return BID(m_totalPoints >= 12 ? 4 : 3, major);
}

// After the full opening shown by reverse Drury's 2D: hearts with four over
// 1S and three spades, two of the major with a minimum, 2NT with three
// cards, three of the major with four.
TCall CConvrespFlowchart::mReverseDruryRebid2DSupport(const CChartContext&)
{
    const TStrain major = mStrainOf(m_callBack6);
    if (m_callBack6 == FixedCall("1S") && m_suitLengths[SPADES] == 3 && m_suitLengths[HEARTS] >= 4)
        return FixedCall("2H");
    if (m_totalPoints <= 11)
        return m_callBack6 + 16;
    if (major <= SPADES && m_suitLengths[major] <= 3)
        return FixedCall("2NT");
    return m_callBack6 + 32;
}

TCall CConvrespFlowchart::mReverseDruryRebidSupportEitherMajor(const CChartContext&)
{
    return m_suitLengths[HEARTS] <= m_suitLengths[SPADES] ? FixedCall("2S") : PASS;
}

// Responder's answer to Flannery.

bool CConvrespFlowchart::mFlanneryResponseTest(const CChartContext&)
{
    return m_hcp >= 14 && m_suitLengths[SPADES] <= 3 && m_suitLengths[HEARTS] <= 2;
}

// Notrump by the partnership's HCP: game, the quantitative 4NT, the small
// slam, the grand slam try 5NT, the grand slam.
TCall CConvrespFlowchart::mFlanneryNotrump(const CChartContext&)
{
    const int hcp = m_partnershipHcp.m_min;
    if (hcp <= 30)
        return FixedCall("3NT");
    if (hcp <= 32)
        return FixedCall("4NT");
    if (hcp <= 34)
        return FixedCall("6NT");
    return hcp <= 36 ? FixedCall("5NT") : FixedCall("7NT");
}

bool CConvrespFlowchart::mFlanneryCheckFitTest(const CChartContext&)
{
    return m_partnershipLengths[HEARTS].m_min >= 8 || m_partnershipLengths[SPADES].m_min >= 8;
}

bool CConvrespFlowchart::mFlanneryCheckStrongTest(const CChartContext&)
{
    return m_totalPoints >= 17;
}

// The fit (spades when equal) at the level of the points; game by the
// four-level transfer (4C hearts, 4D spades) when no side suit holds a
// tenace that wants the lead coming to it.
TCall CConvrespFlowchart::mFlanneryMajorFit(const CChartContext&)
{
    const TSuit trumps =
        m_partnershipLengths[HEARTS].m_min > m_partnershipLengths[SPADES].m_min ? HEARTS : SPADES;
    const int level = m_totalPoints < 10 ? 2 : m_totalPoints <= 12 ? 3 : 4;
    if (level == 4) {
        auto tenace = [this](const TSuit& s) {
            const bool ace = mHolds(s, ACE);
            const bool king = mHolds(s, KING);
            const bool queen = mHolds(s, QUEEN);
            const bool jack = mHolds(s, JACK);
            return (king && !ace && !queen) || (ace && queen && !king) || (ace && jack && !king && !queen);
        };
        bool sideTenace = false;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            sideTenace = sideTenace || (s != trumps && tenace(s));
        const TCall transfer = BID(4, trumps - 2);
        if (transfer >= m_lowestLegalBid && !sideTenace)
            return transfer;
    }
    return BID(level, trumps);
}

// Pass with six diamonds and short majors, else the longer major at two
// (hearts when equal).
TCall CConvrespFlowchart::mFlanneryPreference(const CChartContext&)
{
    if (m_suitLengths[DIAMONDS] >= 6 && m_suitLengths[SPADES] <= 3 && m_suitLengths[HEARTS] <= 2)
        return PASS;
    return m_suitLengths[HEARTS] < m_suitLengths[SPADES] ? FixedCall("2S") : FixedCall("2H");
}

// The Flannery opener's rebid.

bool CConvrespFlowchart::mFlanneryRebidTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("2NT");
}

bool CConvrespFlowchart::mFlanneryRebid2NTTest(const CChartContext&)
{
    return m_suitLengths[CLUBS] == 3 || m_suitLengths[DIAMONDS] == 3;
}

TCall CConvrespFlowchart::mFlanneryThreeMinor(const CChartContext&)
{
    return m_suitLengths[CLUBS] == 3 ? FixedCall("3C") : FixedCall("3D");
}

bool CConvrespFlowchart::mFlanneryRebid2NT2Test(const CChartContext&)
{
    return m_suitLengths[CLUBS] == 4 || m_suitLengths[DIAMONDS] == 4;
}

TCall CConvrespFlowchart::mFlanneryFourMinor(const CChartContext&)
{
    return m_suitLengths[CLUBS] == 4 ? FixedCall("4C") : FixedCall("4D");
}

bool CConvrespFlowchart::mFlanneryRebid2NT3Test(const CChartContext&)
{
    return m_hcp <= 12;
}

// 2-2 in the minors with 13 HCP or more: 3NT with the jack or better in
// both, else 3S.
TCall CConvrespFlowchart::mFlanneryRebid2NTStrong(const CChartContext&)
{
    return m_holdings[CLUBS] >= JACK && m_holdings[DIAMONDS] >= JACK ? FixedCall("3NT") : FixedCall("3S");
}

bool CConvrespFlowchart::mFlanneryRebidCheckNotrumpTest(const CChartContext&)
{
    return mStrainOf(m_callBack2) == NOTRUMP;
}

// Partner's notrump: game and the grand slam stand, 4NT and 6NT invite,
// 5NT asks for the grand slam with a maximum.
TCall CConvrespFlowchart::mFlanneryRebidNotrump(const CChartContext&)
{
    switch (m_callBack2) {
    case FixedCall("4NT"):
        return m_hcp >= 13 ? FixedCall("6NT") : PASS;
    case FixedCall("5NT"):
        return m_hcp >= 13 ? FixedCall("7NT") : FixedCall("6NT");
    case FixedCall("6NT"):
        return m_hcp >= 15 ? FixedCall("7NT") : PASS;
    default:
        return PASS;
    }
}

bool CConvrespFlowchart::mFlanneryRebidCheckSignOffTest(const CChartContext&)
{
    const TCall answer = m_callBack2;
    return answer == FixedCall("2H") || answer == FixedCall("2S") || answer == FixedCall("4H") ||
           answer == FixedCall("4S");
}

bool CConvrespFlowchart::mFlanneryRebidCheckTransferTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("4C") || m_callBack2 == FixedCall("4D");
}

// 4C becomes 4H, 4D becomes 4S.
TCall CConvrespFlowchart::mFlanneryRebidPuppet(const CChartContext&)
{
    return m_callBack2 + 2;
}

bool CConvrespFlowchart::mFlanneryRebidCheckThreeMajorTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("3H") || m_callBack2 == FixedCall("3S");
}

TCall CConvrespFlowchart::mFlanneryRebidInvite(const CChartContext&)
{
    return m_totalPoints < 16 ? PASS : m_callBack2 + 16;
}
