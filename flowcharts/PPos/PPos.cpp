/*
 * Handles the rebid of a strong 1C opener whose partner answered 1H, 1S, 2C or 2D: the flowchart
 * chooses the call and the snapshot tells what such a call shows. Both halves split on whether the
 * opponents have come in, and both read partner's suit from m_PartnerStrain, which mPrepare must
 * have set. They also share NotrumpStep, which ties the notrump rebids to the partnership's 1NT
 * range. The lengths and ranges given in the interpretation mirror the tests of the tree, so a
 * change in one needs a matching change in the other.
 */
#include "flowcharts/PPos/PPos.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPPosFlowchart;

// The order of the nodes is the order of priorities without competition: four cards in partner's
// major, then a five-card suit, then other support. The leaf trumpSupport is reached from two of
// these nodes.
constexpr auto kPPosNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "competition", "noCompetition", "Have the opponents come in?"),
    Decision("competition", &F::mCompetitionTest, "balancedInCompetition", "unbalancedInCompetition",
             "Balanced: no five-card major, no singleton, at most one doubleton?"),
    Decision("balancedInCompetition", &F::mBalancedInCompetitionTest, "balancedWithStopper",
             "balancedInCompetition2", "A full stopper in every suit the opponents have bid?"),
    Decision("noCompetition", &F::mNoCompetitionTest, "noCompetitionBalanced", "noCompetitionUnbalanced",
             "Balanced: no five-card major, no singleton, at most one doubleton?"),
    Decision("noCompetitionUnbalanced", &F::mNoCompetitionUnbalancedTest, "trumpSupport",
             "noCompetitionUnbalanced2", "Four or more cards in partner's major?"),
    Decision("noCompetitionUnbalanced2", &F::mNoCompetitionUnbalanced2Test, "unbidFiveCardSuit",
             "noCompetitionUnbalanced3", "A five-card suit other than partner's?"),
    Decision("noCompetitionUnbalanced3", &F::mNoCompetitionUnbalanced3Test, "trumpSupport",
             "noCompetitionUnbalanced4",
             "Four cards in partner's suit, or three in his major without the Gamma trump ask?"),

    Leaf("balancedWithStopper", &F::mBalancedWithStopper,
         "Partner's major with three cards, else the cheapest notrump"),
    Leaf("balancedInCompetition2", &F::mBalancedInCompetition2,
         "Partner's suit, a five-card suit, a double with the unbid suits, or pass"),
    Leaf("unbalancedInCompetition", &F::mUnbalancedInCompetition,
         "Partner's suit, a long suit, a double or a cue bid"),
    Leaf("noCompetitionBalanced", &F::mNoCompetitionBalanced,
         "The cheapest notrump, 2NT or 3NT by the HCP and the partnership's 1NT range"),
    Leaf("trumpSupport", &F::mTrumpSupport, "A single raise of partner's suit"),
    Leaf("unbidFiveCardSuit", &F::mUnbidFiveCardSuit, "The cheapest bid in the long suit"),
    Leaf("noCompetitionUnbalanced4", &F::mNoCompetitionUnbalanced4, "The cheapest bid in the long suit"),
});

// The HCP that separate the notrump rebids, by the low end of the 1NT
// range: 10 or 13, 11 or 14, and the rest.
int NotrumpStep(int oneNotrumpLow)
{
    if (oneNotrumpLow == 10 || oneNotrumpLow == 13)
        return 0;
    if (oneNotrumpLow == 11 || oneNotrumpLow == 14)
        return 1;
    return 2;
}

} // namespace

constinit const CTreeOf<CPPosFlowchart> CPPosFlowchart::kTree{kPPosNodes};

class CPPosInterpChart final : public CFlowchartInterpChart<CPPosSnapshot> {};
class CPPosComputeChart final : public CFlowchartComputeChart<CPPosFlowchart> {};

CPPosInterpChart gPPosInterpChart;
CPPosComputeChart gPPosComputeChart;

// Four calls are needed before the opener can have a previous call to look back at. Limiting
// partner's answer to these four suit bids is what lets the rest use its strain as a suit index.
bool CPPosSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 4 && precision::PlaysPrecision(*this) && precision::OwnClubOpening(*this) &&
           (m_callBack2 == ONE_HEART || m_callBack2 == ONE_SPADE || m_callBack2 == TWO_CLUBS ||
            m_callBack2 == TWO_DIAMONDS);
}

void CPPosSnapshot::mPrepare(const CChartContext&)
{
    m_PartnerStrain = StrainOf(m_callBack2);
}

CPPosSnapshot::THcpRange CPPosSnapshot::mNotrumpAtResponseLevel() const
{
    const int low = mSystem().mGet1NTRangeLow();
    // A 1NT opening from 16 gets its own lower end, while the top of 20 agrees with what
    // NotrumpStep gives the choosing leaf.
    if (low == 16)
        return {19, 20};
    // With a 1NT range from 13 the step is 0 and the rebid shows 16-18; from 12 it is 2 and the
    // rebid shows 18-20.
    const int step = NotrumpStep(low);
    return {16 + step, 18 + step};
}

// From the base up to one below the top of the 2NT opening range, or
// above that range when it starts at the base. A range whose top is no
// higher than the base leaves nothing below it: then too the rebid shows
// the hands above it.
CPPosSnapshot::THcpRange CPPosSnapshot::mTwoNotrumpOverOneLevel() const
{
    // The base lies one above the top of the cheapest notrump rebid, so the two ranges meet
    // without a gap.
    const int base = 19 + NotrumpStep(mSystem().mGet1NTRangeLow());
    const int top = mSystem().mGet2NTRangeHigh();
    // With 1NT from 13 the base is 19. A 2NT opening of 20-21 then gives 19-20, while one of 19-20
    // starts at the base and gives 21-24.
    if (mSystem().mGet2NTRangeLow() == base || top - 1 < base)
        return {top + 1, 24};
    return {base, top - 1};
}

// Pass, Dbl and Rdbl read as clubs, diamonds and hearts; every call is
// forcing but 3NT in competition, the game the stoppers in their suits
// reach (partner may pass it).
void CPPosSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    result.m_forcing = !(mCompetition() && call == BID(3, NOTRUMP));
    CMeaningBuilder meaning;
    if (mCompetition())
        mInterpretInCompetition(result, call, meaning);
    else
        mInterpretWithoutCompetition(result, call, meaning);
}

// A five-card suit of the own is bid before partner's suit is raised: it
// says nothing of the length in partner's suit.
void CPPosSnapshot::mInterpretInCompetition(CEngineCallInfo& result, const TCall& call,
                                            CMeaningBuilder& meaning) const
{
    // A pass, double or redouble over the opponents' call shows no suit.
    if (!IsBid(call)) {
        result.mSetMeaning(meaning);
        return;
    }
    const TSuit p = m_PartnerStrain;
    const TStrain s = StrainOf(call);
    // Partner's suit is checked first, so bidding it reads as support even if an opponent has bid
    // it too. Three cards are enough, as the unbalanced leaf bids it on three.
    if (s == p)
        meaning.mShows(p).mLengthMin(p, 3);
    else if (s == NOTRUMP)
        precision::EverySuit(meaning.mShows(NOTRUMP), 2, 5);
    else if (s < NOTRUMP && (m_opponentBidSuits[s] || IsBidIn(m_callBack1, s) || IsBidIn(m_callBack3, s)))
        meaning.mShows(s);  // a cue bid, also of an overcall that showed other suits
    else if (s < NOTRUMP)
        meaning.mShows(s).mLengthMin(s, 5);
    result.mSetMeaning(meaning);
}

void CPPosSnapshot::mInterpretWithoutCompetition(CEngineCallInfo& result, const TCall& call,
                                                 CMeaningBuilder& meaning) const
{
    const TSuit p = m_PartnerStrain;
    const TStrain s = precision::CallStrain(call);
    if (s == NOTRUMP) {
        // The tree rebids notrump by the HCP: total points one above for a
        // doubleton. Over a two-level answer 2NT takes every balanced hand
        // up to 24 HCP.
        precision::EverySuit(meaning.mShows(NOTRUMP), 2, 5);
        const int responseLevel = LevelOf(m_callBack2);
        // Over 1H or 1S this is 1NT, over 2C or 2D it is 2NT. With 1NT from 13, 1NT shows 16-18
        // HCP and 2NT over a two-level answer shows 16-24.
        if (LevelOf(call) == responseLevel && call != THREE_NOTRUMP) {
            const THcpRange range = mNotrumpAtResponseLevel();
            const int top = responseLevel == 2 ? 24 : range.m_max;
            meaning.mHcp(range.m_min, top).mTp(range.m_min, top + 1);
        } else if (call == TWO_NOTRUMP && responseLevel == 1) {
            const THcpRange range = mTwoNotrumpOverOneLevel();
            meaning.mHcp(range.m_min, range.m_max).mTp(range.m_min, range.m_max + 1);
        } else if (call == THREE_NOTRUMP) {
            // Matches mNoCompetitionBalanced, which keeps 3NT for 25 HCP and more.
            meaning.mHcpMin(25).mTpMin(25);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (s == p) {
        meaning.mShows(p);
        // The length promised follows the tree: with the ask in use, three cards in a major do not
        // raise, so the bid shows four.
        if (mSystem().mIsGammaTrumpAskOn()) {
            result.m_meaningCode = MC_GAMMA_TRUMP_ASK;
            result.m_secondCode = EXPLAIN_GAMMA_TRUMP_ASK;
            meaning.mLengthMin(p, 4);
        } else {
            meaning.mLengthMin(p, IsMajor(p) ? 3 : 4);
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Catches the value 5 that CallStrain gives a call it cannot read as a strain; used further
    // on, it would index past the four suits.
    if (s >= NOTRUMP) {
        result.mSetMeaning(meaning);
        return;
    }
    // A five-card suit, or the longest suit of a 4-4-4-1 without support.
    CMeaningBuilder threeSuiter;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        threeSuiter.mLength(suit, 1, 4);
    threeSuiter.mLength(s, 4).mShows(s);
    meaning.mLengthMin(s, 5).mShows(s);
    // Four cards in partner's major would have raised before any other suit was bid, so at most
    // three are left. Over a minor no such limit holds, since a five-card suit is bid first.
    if (IsMajor(p)) {
        meaning.mLength(p, 0, 3);
        threeSuiter.mLength(p, 1, 3);
    }
    result.mSetMeaning(meaning);
    result.mAddMeaning(threeSuiter);
}

// Lets through 4-3-3-3, 4-4-3-2 and 5-3-3-2 with a five-card minor. The doubleton count shuts out
// 5-4-2-2 and 6-3-2-2.
bool CPPosFlowchart::mShapeTest() const
{
    int doubletons = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        doubletons += m_suitLengths[s] == 2;
    return m_longerMajorLength <= 4 && m_shortestLength >= 2 && doubletons < 2;
}

bool CPPosFlowchart::mRootNodeTest(const CChartContext&)
{
    return mCompetition();
}

bool CPPosFlowchart::mCompetitionTest(const CChartContext&)
{
    return mShapeTest();
}

bool CPPosFlowchart::mBalancedInCompetitionTest(const CChartContext&)
{
    // If no suit is marked as bid by the opponents, for instance after a mere double, the loop
    // finds nothing to stop and the answer is yes.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_opponentBidSuits[s] && m_stoppers[s] < 2)
            return false;
    return true;
}

bool CPPosFlowchart::mNoCompetitionTest(const CChartContext&)
{
    return mShapeTest();
}

bool CPPosFlowchart::mNoCompetitionUnbalancedTest(const CChartContext&)
{
    // Comes before the test for a five-card suit, so four-card support is shown even with a longer
    // suit beside it.
    return IsMajor(m_PartnerStrain) && m_suitLengths[m_PartnerStrain] >= 4;
}

bool CPPosFlowchart::mNoCompetitionUnbalanced2Test(const CChartContext&)
{
    // When partner's suit is itself the longest, the hand goes on to the support test and raises
    // there.
    return m_longestLength >= 5 && m_longestSuit != m_PartnerStrain;
}

bool CPPosFlowchart::mNoCompetitionUnbalanced3Test(const CChartContext&)
{
    const int support = m_suitLengths[m_PartnerStrain];
    // With the ask in use, three cards in a major are not enough and the hand must find another
    // bid.
    return support >= 4 || (IsMajor(m_PartnerStrain) && support == 3 && !mSystem().mIsGammaTrumpAskOn());
}

TCall CPPosFlowchart::mBalancedWithStopper(const CChartContext&)
{
    return mMajorSupport() ? m_lowestLegalBids[m_PartnerStrain] : m_lowestLegalBids[NOTRUMP];
}

TCall CPPosFlowchart::mBalancedInCompetition2(const CChartContext&)
{
    if (mMajorSupport() || m_suitLengths[m_PartnerStrain] >= 4)
        return m_lowestLegalBids[m_PartnerStrain];
    int unbidFours = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // The balanced shape allows five cards only in a minor, so at most one suit can qualify
        // and the upward order decides nothing. The IsBid check is needed because an entry of the
        // legal-bid table need not be a bid.
        if (m_suitLengths[s] >= 5 && IsBid(m_lowestLegalBids[s]) && m_lowestLegalBids[s] <= THREE_SPADES)
            return m_lowestLegalBids[s];
        unbidFours += m_suitLengths[s] == 4 && m_unbidSuits[s];
    }
    if (unbidFours == 2 && m_callBack1 != PASS && m_callBack1 <= TWO_SPADES)
        return DOUBLE;
    // After a pass on the right, our own pass could end the auction in partner's answer, so a bid
    // is made. The pass below comes only after the right-hand opponent has acted, when partner is
    // sure of another turn.
    if (m_callBack1 == PASS)
        return m_lowestLegalBids[CLUBS];
    return PASS;
}

TCall CPPosFlowchart::mUnbalancedInCompetition(const CChartContext&)
{
    const TSuit p = m_PartnerStrain;
    // Strong support goes first and has no level limit; three cards in partner's suit wait until
    // the majors have been tried.
    if (mMajorSupport() || m_suitLengths[p] >= 5)
        return m_lowestLegalBids[p];
    // A long suit of the opponents' that are not theirs, up to a limit.
    auto ownSuit = [this](TSuit s, TCall limit, bool longest) {
        const TCall bid = m_lowestLegalBids[s];
        return (!longest || m_suitLengths[s] == m_longestLength) && m_suitLengths[s] >= 5 &&
               !m_opponentBidSuits[s] && IsBid(bid) && bid <= limit;
    };
    // A major must be as long as the longest suit, so five spades beside six clubs are not bid
    // here. With 5-5 in the majors spades come first.
    if (ownSuit(SPADES, THREE_SPADES, true))
        return m_lowestLegalBids[SPADES];
    if (ownSuit(HEARTS, THREE_HEARTS, true))
        return m_lowestLegalBids[HEARTS];
    if (m_suitLengths[p] >= 3 && IsBid(m_lowestLegalBids[p]) && m_lowestLegalBids[p] <= THREE_SPADES)
        return m_lowestLegalBids[p];
    // The minors need not be the longest suit, so five diamonds beside six clubs are still bid, up
    // to 3D.
    if (ownSuit(DIAMONDS, THREE_DIAMONDS, false))
        return m_lowestLegalBids[DIAMONDS];
    if (ownSuit(CLUBS, THREE_CLUBS, false))
        return m_lowestLegalBids[CLUBS];
    // Drops the level limit, and also the bar on suits the opponents have bid.
    if (m_longestLength >= 6)
        return m_lowestLegalBids[m_longestSuit];
    if (m_callBack1 != PASS)
        return DOUBLE;
    if (m_callBack3 == DOUBLE)
        return m_lowestLegalBids[DIAMONDS];
    // Reached when the right-hand opponent passed: the cheapest bid in the left-hand opponent's
    // strain serves as the cue bid.
    return IsBid(m_callBack3) ? m_lowestLegalBids[StrainOf(m_callBack3)] : PASS;
}

TCall CPPosFlowchart::mNoCompetitionBalanced(const CChartContext&)
{
    // With 1NT from 13 the top is 18: up to 18 bids the cheapest notrump, 19-24 bid 2NT and 25 or
    // more 3NT. Over 2C or 2D the first two are the same bid, which is why the interpretation
    // gives 2NT there the whole range to 24.
    const int top = 18 + NotrumpStep(mSystem().mGet1NTRangeLow());
    if (m_hcp <= top)
        return m_lowestLegalBids[NOTRUMP];
    return m_hcp <= 24 ? TWO_NOTRUMP : THREE_NOTRUMP;
}

TCall CPPosFlowchart::mTrumpSupport(const CChartContext&)
{
    // Works from partner's answer itself rather than the table of legal bids. That holds because
    // the tree comes here only without competition, where no overcall can have taken the bid away.
    return m_callBack2 + 16;
}

TCall CPPosFlowchart::mUnbidFiveCardSuit(const CChartContext&)
{
    return m_lowestLegalBids[m_longestSuit];
}

// Only a 4-4-4-1 with the singleton in partner's suit gets here: longer suits and support have all
// been bid earlier. The interpretation covers it with its second meaning, where the suit bid has
// exactly four cards.
TCall CPPosFlowchart::mNoCompetitionUnbalanced4(const CChartContext&)
{
    return m_lowestLegalBids[m_longestSuit];
}
