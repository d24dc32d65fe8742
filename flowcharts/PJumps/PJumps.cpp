/*
 * Chooses and explains the 1C opener's rebid after partner's jump. mPrepare stores the strain of
 * the jump in m_PartnerStrain, which the readings, the tests and the leaves share, so it has to
 * run before them. The meaning code on partner's call separates unusual positives from weak jumps,
 * and the level of the jump then splits the weak ones; mInterpretCall and the tree make the same
 * two splits and must stay in step. Raises of a weak jump rest on two counts, mTrumpHonours in
 * partner's suit and mSideCount outside it, which mMajorRaise and mWJS_ThreeMinor compare with
 * fixed thresholds.
 */
#include "flowcharts/PJumps/PJumps.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPJumpsFlowchart;

// The first named node is taken when the test holds, the second otherwise. Order matters: a major
// fit is looked for before a minor fit, and support for partner before the opener's own suit or
// notrump.
constexpr auto kPJumpsNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "unusualPositive", "weakJumpShift",
             "Was partner's jump an unusual positive?"),
    Decision("unusualPositive", &F::mUnusualPositiveTest, "unusualPositiveMajorFit", "unusualPositive2",
             "An eight-card major fit?"),
    Decision("unusualPositive2", &F::mUnusualPositive2Test, "unusualPositiveMinorFit", "unusualPositive3",
             "A nine-card minor fit?"),
    Decision("weakJumpShift", &F::mWeakJumpShiftTest, "weakJumpShiftTwoLevel", "weakJumpShiftThreeLevel",
             "Did partner jump to the two level?"),
    Decision("weakJumpShiftTwoLevel", &F::mWeakJumpShiftTwoLevelTest, "WJS_TwoLevelWithSupport",
             "WJS_TwoLevelWithoutSupport", "Two or more cards in partner's suit?"),
    Decision("WJS_TwoLevelWithoutSupport", &F::mWJS_TwoLevelWithoutSupportTest, "Pass",
             "WJS_TwoLevelWithoutSupport2",
             "Below 20 HCP, and not void with a six-card suit or singleton with a seven-card suit?"),
    Decision("weakJumpShiftThreeLevel", &F::mWeakJumpShiftThreeLevelTest, "WJS_ThreeLevelWithSupport",
             "WJS_ThreeLevelWithoutSupport", "Two or more cards in partner's suit?"),
    Decision("WJS_ThreeLevelWithSupport", &F::mWJS_ThreeLevelWithSupportTest, "WJS_ThreeMajor", "WJS_ThreeMinor",
             "Is partner's suit a major?"),

    Leaf("unusualPositiveMajorFit", &F::mUnusualPositiveMajorFit, "The cheapest bid in the longer major fit"),
    Leaf("unusualPositiveMinorFit", &F::mUnusualPositiveMinorFit, "The cheapest bid in the longer minor fit"),
    Leaf("unusualPositive3", &F::mUnusualPositive3,
         "Notrump with a stopper in partner's singleton suit, else a four-card minor, else notrump"),
    Leaf("WJS_TwoLevelWithSupport", &F::mWJS_TwoLevelWithSupport,
         "Six or four of partner's major by the trump honours and side controls, else pass"),
    CallLeaf("Pass", "Pass"),
    Leaf("WJS_TwoLevelWithoutSupport2", &F::mWJS_TwoLevelWithoutSupport2,
         "3NT with 22+ HCP, 2NT with 20-21, game in a seven-card suit, else the long suit"),
    Leaf("WJS_ThreeLevelWithoutSupport", &F::mWJS_ThreeLevelWithoutSupport,
         "3NT with 22+ HCP, game in a seven-card suit with 21+, else pass"),
    Leaf("WJS_ThreeMajor", &F::mWJS_ThreeMajor,
         "Six or four of partner's major by the trump honours and side controls, else pass"),
    Leaf("WJS_ThreeMinor", &F::mWJS_ThreeMinor,
         "3NT with the stoppers, game or slam in partner's minor or notrump by the controls, else pass"),
});

// Trump values by the honours of partner's suit held: none, the ace
// alone, the king or queen alone, two or three.
constexpr int kTwoLevelTrumpValues[4] = {8, 11, 10, 12};
// Each value is two or three above its two-level counterpart, so fewer side controls are needed to
// reach the same totals. With two honours, four controls make 18 here (14 + 4), against six after
// a two-level jump (12 + 6).
constexpr int kThreeLevelTrumpValues[4] = {11, 13, 12, 14};

} // namespace

constinit const CTreeOf<CPJumpsFlowchart> CPJumpsFlowchart::kTree{kPJumpsNodes};

class CPJumpsInterpChart final : public CFlowchartInterpChart<CPJumpsSnapshot> {};
class CPJumpsComputeChart final : public CFlowchartComputeChart<CPJumpsFlowchart> {};

CPJumpsInterpChart gPJumpsInterpChart;
CPJumpsComputeChart gPJumpsComputeChart;

bool CPJumpsSnapshot::mApplies(const CChartContext&)
{
    // Four calls are the minimum: 1C, pass, the jump, pass. The range from 2H to 3S also takes in
    // 2NT, which is why later code checks that partner's strain is a suit before using it as an
    // index.
    return m_numberOfCalls >= 4 && precision::PlaysPrecision(*this) && precision::OwnClubOpening(*this) &&
           m_callBack2 >= TWO_HEARTS && m_callBack2 <= THREE_SPADES && m_callBack1 == PASS && m_callBack3 == PASS;
}

void CPJumpsSnapshot::mPrepare(const CChartContext&)
{
    m_PartnerStrain = StrainOf(m_callBack2);
}

void CPJumpsSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // Tested before the level, because an unusual positive may be made at either level and would
    // otherwise be read as a weak jump.
    if (m_callCodeBack2 == MC_UNUSUAL_POSITIVE)
        mInterpretAfterUnusualPositive(result, call);
    else if (m_callBack2 <= TWO_NOTRUMP)
        mInterpretAfterTwoLevelJump(result, call);
    else
        mInterpretAfterThreeLevelJump(result, call);
}

// Partner's 4-4-4-1: a bid shows four cards (a minor also no four-card
// major), notrump a stopper in the singleton suit. A pass has no row.
void CPJumpsSnapshot::mInterpretAfterUnusualPositive(CEngineCallInfo& result, const TCall& call) const
{
    if (!IsBid(call))
        return;
    const TStrain s = StrainOf(call);
    const TSuit p = m_PartnerStrain;
    CMeaningBuilder meaning;
    if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
        if (p < NOTRUMP)
            meaning.mLengthMin(p, 4);
    } else if (IsMinor(s)) {
        // A four-card major opposite partner's four would be an eight-card fit, which the tree
        // bids ahead of a minor.
        meaning.mShows(s).mLengthMin(s, 4).mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3);
    } else {
        meaning.mShows(s).mLengthMin(s, 4);
    }
    result.mSetMeaning(meaning);
}

// After a weak 2H or 2S (and 2NT, which another chart answers).
void CPJumpsSnapshot::mInterpretAfterTwoLevelJump(CEngineCallInfo& result, const TCall& call) const
{
    const TSuit p = m_PartnerStrain;
    const bool suitP = p < NOTRUMP;
    // A pass gets 5, the value for no strain, so it cannot be taken for a bid in partner's suit.
    const TStrain s = call == PASS ? 5 : StrainOf(call);
    CMeaningBuilder meaning;
    if (call == PASS) {
        // No game opposite the weak jump: below the 20 HCP that bid on
        // without support, below the 19 that raise with it.
        meaning.mHcpMax(19);
    } else if (!IsBid(call)) {
        return;
    } else if (suitP && s == p) {
        meaning.mShows(p).mLengthMin(p, 2);
        // Game is bid on points or on trump honours and side controls,
        // short of the 28 HCP that bid the slam.
        if (LevelOf(call) == 3)
            meaning.mHcp(18, 21).mTp(19, 22);
        else if (LevelOf(call) == 4)
            meaning.mHcpMax(27);
    } else if (s == NOTRUMP) {
        meaning.mShows(NOTRUMP);
        if (suitP)
            meaning.mLength(p, 0, 2);
        // The tree counts HCP only: a long suit adds points, not HCP.
        if (call == TWO_NOTRUMP)
            meaning.mHcp(20, 21).mTpMin(20);
        else if (call == THREE_NOTRUMP)
            meaning.mHcp(22, 28).mTp(22, 28);
    } else {
        // Below 20 HCP the tree bids a new suit on six cards with a void in partner's suit or
        // seven with a singleton; from 20 it needs seven. Six is therefore the floor.
        meaning.mShows(s).mLengthMin(s, 6);
    }
    result.mSetMeaning(meaning);
}

// After a weak 3C, 3D, 3H or 3S.
void CPJumpsSnapshot::mInterpretAfterThreeLevelJump(CEngineCallInfo& result, const TCall& call) const
{
    const TSuit p = m_PartnerStrain;
    CMeaningBuilder meaning;
    if (call == PASS) {
        // No game opposite the weak jump: below the 22 HCP of 3NT, the 21
        // of game in a long suit of one's own.
        meaning.mHcpMax(21);
        result.mSetMeaning(meaning);
        return;
    }
    if (!IsBid(call))
        return;
    const TStrain s = StrainOf(call);
    if (s == p) {
        meaning.mShows(p).mLengthMin(p, 2);
        // Game in a major is bid on points or on trump honours and side
        // controls, short of the 28 HCP that bid the slam; four of a minor
        // on 19-21 HCP however shapely; five of a minor on strength or on
        // controls: no range.
        if (LevelOf(call) == 4 && IsMajor(p))
            meaning.mHcpMax(27);
        else if (LevelOf(call) == 4)
            meaning.mHcp(19, 21);
    } else if (s == NOTRUMP) {
        // No range is given: 3NT may rest on stoppers alone or on 22 HCP, and the notrump slams on
        // controls.
        meaning.mShows(NOTRUMP);
    } else {
        // The tree's one source of a new suit here is game on seven or more cards, reached with at
        // most one card in partner's suit.
        meaning.mShows(s).mLengthMin(s, 7).mLength(p, 0, 1);
    }
    result.mSetMeaning(meaning);
}

// Each side suit adds at most 4, so with partner's suit left out the total cannot pass 12. For
// example, ace-king in one suit, king-queen in another and a small singleton in the third give 4 +
// 2 + 2 = 8.
int CPJumpsFlowchart::mSideCount() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_PartnerStrain)
            continue;
        const int holding = m_holdings[s];
        // The honour tests come before the length tests, so a suit is counted once: a singleton
        // ace scores 2 for the ace and nothing more for shortness, and a singleton king scores 1.
        if ((holding & ACE) != 0)
            count += (holding & KING) != 0 ? 4 : 2;
        else if ((holding & KING) != 0)
            count += (holding & QUEEN) != 0 ? 2 : 1;
        else if (m_suitLengths[s] == 0)
            count += 4;
        else if (m_suitLengths[s] == 1)
            count += 2;
    }
    return count;
}

int CPJumpsFlowchart::mTrumpHonours() const
{
    // Partner's strain must be a suit here, since it indexes the holdings.
    const int holding = m_holdings[m_PartnerStrain];
    return ((holding & ACE) != 0) + ((holding & KING) != 0) + ((holding & QUEEN) != 0);
}

TCall CPJumpsFlowchart::mMajorRaise(const int (&trumpValues)[4], int hcpForGame, bool sideCountForGame) const
{
    const int h = mTrumpHonours();
    const bool ace = (m_holdings[m_PartnerStrain] & ACE) != 0;
    const int t = h == 0 ? trumpValues[0] : h == 1 ? (ace ? trumpValues[1] : trumpValues[2]) : trumpValues[3];
    const int c = mSideCount();
    // Slam is tested first because such hands meet the game conditions too. After a two-level jump
    // the king alone is worth 10, so twelve side controls make 22 and bid six, while eight make 18
    // and bid four.
    if (m_hcp >= 28 || t + c >= 22)
        return BID(6, m_PartnerStrain);
    // In the two-level table no trump value exceeds 12, so a total of 18 already implies six side
    // controls and the count of six decides there. After a three-level jump that shortcut is off
    // and the total decides.
    if (m_hcp >= hcpForGame || (sideCountForGame && c >= 6) || t + c >= 18)
        return BID(4, m_PartnerStrain);
    return PASS;
}

bool CPJumpsFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_UNUSUAL_POSITIVE;
}

bool CPJumpsFlowchart::mUnusualPositiveTest(const CChartContext&)
{
    return mFit(HEARTS) >= 8 || mFit(SPADES) >= 8;
}

bool CPJumpsFlowchart::mUnusualPositive2Test(const CChartContext&)
{
    return mFit(CLUBS) >= 9 || mFit(DIAMONDS) >= 9;
}

bool CPJumpsFlowchart::mWeakJumpShiftTest(const CChartContext&)
{
    // 2NT falls on the two-level side, as it does in mInterpretCall.
    return m_callBack2 < THREE_CLUBS;
}

bool CPJumpsFlowchart::mWeakJumpShiftTwoLevelTest(const CChartContext&)
{
    // After 2NT (never handed to this chart) there is no suit to support.
    return m_PartnerStrain < NOTRUMP && m_suitLengths[m_PartnerStrain] >= 2;
}

bool CPJumpsFlowchart::mWJS_TwoLevelWithoutSupportTest(const CChartContext&)
{
    // After 2NT there is no suit to hold, so support counts as 0.
    const int support = m_PartnerStrain < NOTRUMP ? m_suitLengths[m_PartnerStrain] : 0;
    const bool shortWithLongSuit =
        (support == 0 && m_longestLength == 6) || (support == 1 && m_longestLength == 7);
    return m_hcp < 20 && !shortWithLongSuit;
}

bool CPJumpsFlowchart::mWeakJumpShiftThreeLevelTest(const CChartContext&)
{
    // No check for notrump is needed: the jumps that get here run from 3C to 3S, so the strain is
    // a suit.
    return m_suitLengths[m_PartnerStrain] >= 2;
}

bool CPJumpsFlowchart::mWJS_ThreeLevelWithSupportTest(const CChartContext&)
{
    return IsMajor(m_PartnerStrain);
}

TCall CPJumpsFlowchart::mUnusualPositiveMajorFit(const CChartContext&)
{
    // With equal fits hearts are bid.
    return mFit(HEARTS) < mFit(SPADES) ? m_lowestLegalBids[SPADES] : m_lowestLegalBids[HEARTS];
}

TCall CPJumpsFlowchart::mUnusualPositiveMinorFit(const CChartContext&)
{
    // With equal fits clubs are bid. The test before this leaf found at least nine cards in one
    // minor, so the longer fit has nine.
    return mFit(CLUBS) < mFit(DIAMONDS) ? m_lowestLegalBids[DIAMONDS] : m_lowestLegalBids[CLUBS];
}

TCall CPJumpsFlowchart::mUnusualPositive3(const CChartContext&)
{
    // After an unusual positive the suit bid is partner's singleton. It is therefore passed over
    // as a place to play, even when the opener holds four cards there.
    const TSuit x = m_PartnerStrain;
    if (m_stoppers[x] == 3 || (m_stoppers[x] >= 2 && m_suitLengths[x] >= 4))
        return m_lowestLegalBids[NOTRUMP];
    if (m_suitLengths[CLUBS] >= 4 && x != CLUBS)
        return m_lowestLegalBids[CLUBS];
    if (m_suitLengths[DIAMONDS] >= 4 && x != DIAMONDS)
        return m_lowestLegalBids[DIAMONDS];
    return m_lowestLegalBids[NOTRUMP];
}

TCall CPJumpsFlowchart::mWJS_TwoLevelWithSupport(const CChartContext&)
{
    return mMajorRaise(kTwoLevelTrumpValues, 19, true);
}

TCall CPJumpsFlowchart::mWJS_TwoLevelWithoutSupport2(const CChartContext&)
{
    // A seven-card suit keeps the hand out of notrump: 23 HCP with six hearts bids 3NT, with seven
    // hearts 4H.
    if (m_hcp >= 22 && m_longestLength < 7)
        return THREE_NOTRUMP;
    if (m_hcp >= 20 && m_longestLength < 7)
        return TWO_NOTRUMP;
    if (m_hcp >= 20)
        return mGameIn(m_longestSuit);
    // Hands with 20 or more HCP have left by now, so what remains is a long suit opposite
    // shortness in partner's, bid as cheaply as possible.
    return m_lowestLegalBids[m_longestSuit];
}

TCall CPJumpsFlowchart::mWJS_ThreeLevelWithoutSupport(const CChartContext&)
{
    // At exactly 21 HCP the length decides: seven cards bid game, six fall through to the pass.
    if (m_hcp >= 22 && m_longestLength < 7)
        return THREE_NOTRUMP;
    if (m_hcp >= 21 && m_longestLength >= 7)
        return mGameIn(m_longestSuit);
    return PASS;
}

TCall CPJumpsFlowchart::mWJS_ThreeMajor(const CChartContext&)
{
    return mMajorRaise(kThreeLevelTrumpValues, 21, false);
}

TCall CPJumpsFlowchart::mWJS_ThreeMinor(const CChartContext&)
{
    const TSuit p = m_PartnerStrain;
    const int c = mSideCount();
    const int h = mTrumpHonours();
    int g = 0;
    // Scores the three side suits from 0 to 2 by their stoppers, so 6 means that all three reach
    // level 2 and 5 that one of them is a step short.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != p)
            g += m_stoppers[s] >= 2 ? 2 : m_stoppers[s] == 1 ? 1 : 0;
    // Hands short of slam values: notrump by the stoppers comes first, whatever the HCP, then
    // partner's minor by HCP. Without the stoppers 20 HCP bids four, 23 bids five and 17 passes.
    if (c < 10 && m_hcp <= 25) {
        if ((g >= 5 && h >= 1) || g >= 6)
            return THREE_NOTRUMP;
        if (m_hcp >= 19 && m_hcp <= 21)
            return BID(4, p);
        if (m_hcp >= 22)
            return BID(5, p);
        return PASS;
    }
    // Twelve is the highest side count, so each side suit holds ace-king or is void. The grand
    // slam has to be tested before the small slams, whose ten controls it also satisfies.
    if (h >= 2 && c >= 12)
        return g >= 6 ? SEVEN_NOTRUMP : BID(7, p);
    if (h >= 2 && c >= 10 && g >= 6)
        return SIX_NOTRUMP;
    if (h >= 1 && c >= 10)
        return BID(6, p);
    // Left for ten or more controls without a trump honour, and for 26 or more HCP with fewer than
    // ten controls.
    return BID(5, p);
}
