/*
 * Reads and chooses calls after a Precision 2D opening, for the responder's first call and for the
 * opener's next one. mApplies picks out those positions; mInterpretCall then gives a call its
 * meaning, while the decision tree, entered at RootNode, finds a call for the hand held. The
 * meaning code set on 2NT joins the two halves, since it sends the opener down the relay branch.
 * The limits in the leaves and in the readings mirror one another and have to be changed together.
 * The tests read points that mPrepareNodes computes, so it must run first.
 */
#include "flowcharts/P2D/P2D.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

namespace {

using F = CP2DFlowchart;

// The first node name after a test is taken when the test holds, the second when it fails, so
// renaming a node means changing its mentions too. Order matters: twoDiamondsRespondedTo3 sees
// just 3D, 3H, 3S, 4C and 4D, because the relay, the sign-offs and the game bids have been dealt
// with before it.
constexpr auto kP2DNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "twoDiamondsJustOpened", "twoDiamondsRespondedTo",
             "Did partner just open 2D?"),
    Decision("twoDiamondsJustOpened", &F::mTwoDiamondsJustOpenedTest, "2NT", "lessThan12HCP",
             "12+ HCP or 13+ support points?"),
    Decision("lessThan12HCP", &F::mLessThan12HCPTest, "lessThan12HCPWithFiveCardMajor", "lessThan12HCP2",
             "A five-card major?"),
    Decision("lessThan12HCPWithFiveCardMajor", &F::mLessThan12HCPWithFiveCardMajorTest, "twoLevelSignoff",
             "majorSuitInvitation", "Too weak to invite in the major?"),
    Decision("lessThan12HCP2", &F::mLessThan12HCP2Test, "signOff", "invitationalValues",
             "Too weak to invite without a five-card major?"),
    Decision("twoDiamondsRespondedTo", &F::mTwoDiamondsRespondedToTest, "twoNTResponse", "twoDiamondsRespondedTo2",
             "Did partner ask with the 2NT shape relay?"),
    Decision("twoNTResponse", &F::mTwoNTResponseTest, "diamondVoid", "diamondSingleton", "A diamond void?"),
    Decision("twoDiamondsRespondedTo2", &F::mTwoDiamondsRespondedTo2Test, "Pass", "twoDiamondsRespondedTo3",
             "Did partner sign off or bid game?"),
    Decision("twoDiamondsRespondedTo3", &F::mTwoDiamondsRespondedTo3Test, "twoDiamondResponseInterference",
             "twoDiamondResponseNoInterference", "Did the left-hand opponent call over 2D?"),
    Decision("twoDiamondResponseInterference", &F::mTwoDiamondResponseInterferenceTest,
             "twoDiamondResponseNoInterference", "Pass",
             "Did partner bid freely, well above the interference, and no higher than 4C?"),

    CallLeaf("2NT", "2NT, the shape relay"),
    CallLeaf("Pass", "Pass"),
    Leaf("twoLevelSignoff", &F::mTwoLevelSignoff, "Two of the longer major"),
    Leaf("majorSuitInvitation", &F::mMajorSuitInvitation,
         "Game in the longer major with 10+ useful HCP, else three of it"),
    Leaf("signOff", &F::mSignOff, "The cheapest sign-off in clubs, a major or diamonds"),
    Leaf("invitationalValues", &F::mInvitationalValues, "2NT, 3D with seven diamonds, or 4C with five clubs"),
    Leaf("diamondVoid", &F::mDiamondVoid, "4-4-0-5: 4C minimum, 4D maximum"),
    Leaf("diamondSingleton", &F::mDiamondSingleton,
         "3-4-1-5 3C, 4-3-1-5 3D, 4-4-1-4 3H minimum or 3S maximum"),
    Leaf("twoDiamondResponseNoInterference", &F::mTwoDiamondResponseNoInterference,
         "Raise with a diamond void, 14+ HCP, or 13 HCP and a fit; else pass"),
});

} // namespace

// constinit makes the build fail unless the tree is initialised statically, so it is ready before
// the chart objects below are constructed, whatever their constructors do.
constinit const CTreeOf<CP2DFlowchart> CP2DFlowchart::kTree{kP2DNodes};

// The reading chart is built on the snapshot alone and the choosing chart on the flowchart, so
// mInterpretCall cannot use the points that mPrepareNodes works out.
class CP2DInterpChart final : public CFlowchartInterpChart<CP2DSnapshot> {};
class CP2DComputeChart final : public CFlowchartComputeChart<CP2DFlowchart> {};

CP2DInterpChart gP2DInterpChart;
CP2DComputeChart gP2DComputeChart;

// Counting back from the seat to call, call 1 is the right-hand opponent's, 2 partner's, 3 the
// left-hand opponent's and 4 the seat's own. The meaning code is compared along with the bid, so a
// 2D bid that did not open the auction is not taken for one.
bool CP2DSnapshot::mApplies(const CChartContext&)
{
    if (m_numberOfCalls < 2 || !precision::PlaysPrecision(*this) || m_callBack1 != PASS)
        return false;
    if (m_callCodeBack2 == MC_OPENING_BID && m_callBack2 == TWO_DIAMONDS)
        return true;
    if (m_callCodeBack2 == MC_PRECISION_2NT_SHAPE_RELAY)
        return true;
    return m_numberOfCalls >= 4 && m_callCodeBack4 == MC_OPENING_BID && m_callBack4 == TWO_DIAMONDS &&
           m_callBack2 >= TWO_HEARTS && m_callBack2 <= FIVE_CLUBS && m_callBack2 != FOUR_NOTRUMP;
}

void CP2DSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // mApplies admits a 2D bid by partner just when it is the opening, so this one comparison
    // separates the responder's turn from the opener's.
    if (m_callBack2 == TWO_DIAMONDS)
        mInterpretResponse(result, call);
    else
        mInterpretOpenersRebid(result, call);
}

// The responder's first call over partner's 2D.
void CP2DSnapshot::mInterpretResponse(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    // The responder counts the HCP outside diamonds (the diamond ace
    // apart): below 7 of them a sign-off, from 7 an invitation, from 12 HCP
    // the relay; so the sign-off may hold 11 HCP, a major of three cards
    // when there is no four-card one.
    if (call == THREE_CLUBS) {
        // Four clubs, or three without a three-card major when the
        // diamonds are not long enough to pass.
        meaning.mShows(CLUBS).mHcp(0, 11);
        // The copy keeps the four-club minimum out of the second alternative, which is built from
        // the same base. With three clubs the shape is 2-2-6-3: mSignOff has by then bid a
        // three-card major or passed with seven diamonds.
        result.mSetMeaning(CMeaningBuilder(meaning).mLengthMin(CLUBS, 4));
        result.mAddMeaning(meaning.mLength(CLUBS, 3, 3).mLength(HEARTS, 0, 2).mLength(SPADES, 0, 2));
        // Returning here keeps the common mSetMeaning at the end from setting a single meaning
        // over the two alternatives.
        return;
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        const TSuit s = StrainOf(call);
        meaning.mShows(s).mLengthMin(s, 3).mHcp(0, 11);
    } else if (call == TWO_NOTRUMP) {
        // This code is read back at the opener's turn by mApplies, mInterpretOpenersRebid and
        // mTwoDiamondsRespondedToTest; without it 2NT would count as an ordinary response that the
        // opener passes.
        result.m_meaningCode = MC_PRECISION_2NT_SHAPE_RELAY;
        result.m_secondCode = EXPLAIN_PRECISION_2NT_SHAPE_RELAY;
        result.m_forcing = result.m_gameForcing = true;
        // The floor is 7, not 12, because mInvitationalValues also relays with a four-card major
        // from 7 useful HCP.
        meaning.mHcpMin(7);
    } else if (call == THREE_DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 7).mHcp(10, 13);
    } else if (call == THREE_HEARTS || call == THREE_SPADES) {
        const TSuit s = StrainOf(call);
        // The 7 and the 11 are the bounds left by the tree: below 7 HCP it signs off at the two
        // level, and from 12 it relays.
        meaning.mShows(s).mLengthMin(s, 5).mHcp(7, 11);
    } else if (call == THREE_NOTRUMP) {
        meaning.mShows(NOTRUMP).mHcp(13, 16).mTp(13, 16).mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3);
    } else if (call == FOUR_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3).mHcp(7, 11);
    } else if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        const TSuit s = StrainOf(call);
        meaning.mShows(s).mLengthMin(s, 5);
    } else {
        // Pass, 4D, 4NT, five-level and higher bids; Dbl and Rdbl cannot
        // come here, as the right-hand opponent passed.
        meaning.mShows(precision::CallStrain(call));
    }
    result.mSetMeaning(meaning);
}

// The opener's answer to the relay, and his rebid after any other
// response: the shapes read the same whatever partner bid.
void CP2DSnapshot::mInterpretOpenersRebid(CEngineCallInfo& result, const TCall& call) const
{
    // Over a response other than the relay the raise of partner's suit: a
    // diamond void, or a maximum.
    if (m_callCodeBack2 != MC_PRECISION_2NT_SHAPE_RELAY && IsBid(m_callBack2) && call == m_callBack2 + 16) {
        // Adding 16 to a bid raises it one level in the same strain. The raise is tested ahead of
        // the switch because 4D over partner's 3D would otherwise read as a 4-4-0-5 maximum. The
        // relay is excluded since 2NT plus 16 is 3NT, which is no raise of a suit.
        result.mSetMeaning(CMeaningBuilder().mLength(DIAMONDS, 0, 0));
        // The floor is 13 although a fit is then needed as well: mTwoDiamondResponseNoInterference
        // raises without a fit from 14.
        result.mAddMeaning(CMeaningBuilder().mHcpMin(13));
        return;
    }
    // Spades, hearts, diamonds, clubs, and the HCP: 13 or more is a maximum.
    auto shape = [&](int s, int h, int d, int c) -> CMeaningBuilder {
        CMeaningBuilder meaning;
        meaning.mLength(SPADES, s).mLength(HEARTS, h).mLength(DIAMONDS, d).mLength(CLUBS, c);
        return meaning;
    };
    // With five clubs and a singleton diamond the reply tells the shape but no strength; the other
    // two shapes have one reply for 0-12 HCP and one for 13 or more, as in mDiamondSingleton and
    // mDiamondVoid.
    switch (call) {
    case THREE_CLUBS:
        result.mSetMeaning(shape(3, 4, 1, 5));
        break;
    case THREE_DIAMONDS:
        result.mSetMeaning(shape(4, 3, 1, 5));
        break;
    case THREE_HEARTS:
        result.mSetMeaning(shape(4, 4, 1, 4).mHcp(0, 12));
        break;
    case THREE_SPADES:
        result.mSetMeaning(shape(4, 4, 1, 4).mHcpMin(13));
        break;
    case FOUR_CLUBS:
        result.mSetMeaning(shape(4, 4, 0, 5).mHcp(0, 12));
        break;
    case FOUR_DIAMONDS:
        result.mSetMeaning(shape(4, 4, 0, 5).mHcpMin(13));
        break;
    default:
        break;
    }
}

// Partner is short in diamonds, so the king, queen and jack there are not counted as useful. A
// hand of 12 HCP with ace and king of diamonds has 12 - 7 + 4 = 9 useful HCP.
void CP2DFlowchart::mPrepareNodes(const CChartContext&)
{
    m_UsefulHcp = m_hcp - m_hcpBySuit[DIAMONDS] + ((m_holdings[DIAMONDS] & ACE) != 0 ? 4 : 0);
    m_ShortnessPoints = 0;
    if (m_suitLengths[HEARTS] >= 5 || m_suitLengths[SPADES] >= 5) {
        // Diamonds are left out, as shortness there faces partner's own. Five spades, two hearts,
        // four diamonds and two clubs give 1 + 1 = 2.
        for (const TSuit s : {CLUBS, HEARTS, SPADES}) {
            const int length = m_suitLengths[s];
            m_ShortnessPoints += length == 0 ? 5 : length == 1 ? 3 : length == 2 ? 1 : 0;
        }
    }
    // Without a five-card major this equals the plain HCP, so the 13-point test for the relay then
    // adds nothing to the one for 12 HCP.
    m_SupportPoints = m_hcp + m_ShortnessPoints;
}

bool CP2DFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack2 == TWO_DIAMONDS;
}

bool CP2DFlowchart::mTwoDiamondsJustOpenedTest(const CChartContext&)
{
    // Shortness can lift a lighter hand to the relay: 10 HCP with five spades and a singleton club
    // in a 5-3-4-1 shape make 13 support points.
    return m_hcp >= 12 || m_SupportPoints >= 13;
}

bool CP2DFlowchart::mLessThan12HCPTest(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

bool CP2DFlowchart::mLessThan12HCPWithFiveCardMajorTest(const CChartContext&)
{
    // From 7 HCP either count is enough to invite. With 8 HCP, none in diamonds, and a singleton
    // club as the one short suit, the support points are 11 and the hand invites; with 3 of the 8
    // in diamonds and just one doubleton, the counts are 9 and 6 and it signs off.
    return m_hcp < 7 || (m_SupportPoints < 11 && m_UsefulHcp + m_ShortnessPoints < 9);
}

bool CP2DFlowchart::mLessThan12HCP2Test(const CChartContext&)
{
    // A four-card major needs 7 useful HCP to go on; without one the hand needs five clubs and 8
    // useful HCP.
    if (m_UsefulHcp >= 7 && m_longerMajorLength >= 4)
        return false;
    return m_suitLengths[CLUBS] < 5 || m_UsefulHcp < 8;
}

bool CP2DFlowchart::mTwoDiamondsRespondedToTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_PRECISION_2NT_SHAPE_RELAY;
}

bool CP2DFlowchart::mTwoNTResponseTest(const CChartContext&)
{
    return m_suitLengths[DIAMONDS] == 0;
}

bool CP2DFlowchart::mTwoDiamondsRespondedTo2Test(const CChartContext&)
{
    const TCall p = m_callBack2;
    // The range from 2H to 3C spans 2NT too, but a relay has already branched off at
    // twoDiamondsRespondedTo.
    return p == THREE_NOTRUMP || (p >= TWO_HEARTS && p <= THREE_CLUBS) || (p >= FOUR_HEARTS && p <= FIVE_CLUBS);
}

bool CP2DFlowchart::mTwoDiamondsRespondedTo3Test(const CChartContext&)
{
    return m_callBack3 != PASS;
}

bool CP2DFlowchart::mTwoDiamondResponseInterferenceTest(const CChartContext&)
{
    // Bids of one level differ by at most 4 and a level is worth 16, so a gap of 5 means that
    // partner went to a higher level. 3H over 2S passes the test with a gap of 15; 3H over 3C
    // fails with 2.
    return m_callBack2 - 5 >= m_callBack3 && m_callBack2 <= FOUR_CLUBS;
}

TCall CP2DFlowchart::mTwoLevelSignoff(const CChartContext&)
{
    return mMajor(2);
}

TCall CP2DFlowchart::mMajorSuitInvitation(const CChartContext&)
{
    // Useful HCP decide the level, so 11 HCP with king and queen of diamonds count 6 and stop at
    // the three level.
    return mMajor(m_UsefulHcp >= 10 ? 4 : 3);
}

// The order is the rule here. Four clubs come before a four-card major, a four-card major before
// long diamonds, and those before a three-card suit; hearts win over spades of the same length
// because they are cheaper.
TCall CP2DFlowchart::mSignOff(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (l[CLUBS] >= 4)
        return THREE_CLUBS;
    if (l[HEARTS] == 4)
        return TWO_HEARTS;
    if (l[SPADES] == 4)
        return TWO_SPADES;
    // The trick count is held doubled, so 8 stands for four playing tricks in diamonds.
    if (l[DIAMONDS] >= 7 || (l[DIAMONDS] == 6 && m_playingTricksX2BySuit[DIAMONDS] >= 8))
        return PASS;
    if (l[HEARTS] == 3)
        return TWO_HEARTS;
    if (l[SPADES] == 3)
        return TWO_SPADES;
    if (l[CLUBS] == 3)
        return THREE_CLUBS;
    return PASS;
}

TCall CP2DFlowchart::mInvitationalValues(const CChartContext&)
{
    if (m_longerMajorLength >= 4)
        return TWO_NOTRUMP;
    // By now the hand has no four-card major, and the tree has let it through on five clubs and 8
    // useful HCP.
    if (m_suitLengths[DIAMONDS] >= 7 && m_hcp >= 10)
        return THREE_DIAMONDS;
    if (m_suitLengths[CLUBS] >= 5)
        return FOUR_CLUBS;
    return TWO_NOTRUMP;
}

// The split at 13 HCP must match the readings of 4C and 4D in mInterpretOpenersRebid, or partner
// misjudges the strength.
TCall CP2DFlowchart::mDiamondVoid(const CChartContext&)
{
    return m_hcp >= 13 ? FOUR_DIAMONDS : FOUR_CLUBS;
}

// Relies on the opening having promised 3-4-1-5, 4-3-1-5 or 4-4-1-4: with five clubs the heart
// length tells the first two apart, and otherwise both majors have four cards.
TCall CP2DFlowchart::mDiamondSingleton(const CChartContext&)
{
    if (m_suitLengths[CLUBS] == 5)
        return m_suitLengths[HEARTS] == 4 ? THREE_CLUBS : THREE_DIAMONDS;
    return m_hcp >= 13 ? THREE_SPADES : THREE_HEARTS;
}

TCall CP2DFlowchart::mTwoDiamondResponseNoInterference(const CChartContext&)
{
    const TCall raise = m_callBack2 + 16;
    if (m_suitLengths[DIAMONDS] == 0 || m_hcp >= 14)
        return raise;
    // With exactly 13 HCP the fit decides: over 3H four hearts raise to 4H and three pass. Over 3D
    // there is no such fit, since opener is short there.
    if (m_hcp == 13) {
        const TSuit p = StrainOf(m_callBack2);
        if ((IsMajor(p) && m_suitLengths[p] >= 4) || (p == CLUBS && m_suitLengths[CLUBS] >= 5))
            return raise;
    }
    return PASS;
}
