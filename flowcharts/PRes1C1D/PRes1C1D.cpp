/*
 * Chooses the 1D responder's second call after partner's suit rebid, and works out what such a
 * call shows when it is made. The snapshot recognises the auction and stores partner's strain and
 * level; these must be set before the tests, leaves and interpretation use them, since the strain
 * also serves as an index into the suit lengths. The tree looks first for a strong 4-4-4-1, then
 * splits on the height of partner's rebid, and a leaf turns the hand into a call. The
 * interpretation splits on the same heights but states its ranges separately, so a threshold
 * changed in a leaf has to be changed there too.
 */
#include "flowcharts/PRes1C1D/PRes1C1D.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPRes1C1DFlowchart;

// The first name after a test is the node taken when it holds, the second when it fails, so
// renaming a node means changing the links to it as well.
constexpr auto kPRes1C1DNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "impossibleNegative", "normalResponse", "A 4-4-4-1 hand with 8+ HCP?"),
    Decision("normalResponse", &F::mNormalResponseTest, "partnerJumped", "normalResponse2",
             "Did partner jump (2H or higher)?"),
    Decision("normalResponse2", &F::mNormalResponse2Test, "support", "noSupport",
             "Three or more cards in partner's major?"),
    Decision("noSupport", &F::mNoSupportTest, "Pass", "noSupport2", "At most 3 HCP?"),
    Decision("noSupport2", &F::mNoSupport2Test, "noSupportOverOneMajor", "noSupportOverTwoMinor",
             "Did partner rebid at the one level?"),
    Decision("partnerJumped", &F::mPartnerJumpedTest, "twoLevelJump", "threeLevelJump",
             "Did partner jump to the two level?"),
    Decision("twoLevelJump", &F::mTwoLevelJumpTest, "supportingForPartnersJump", "noSupportForPartnersJump",
             "Three or more cards in partner's suit?"),

    Leaf("impossibleNegative", &F::mImpossibleNegative, "The singleton: notrump in partner's suit, else its bid"),
    Leaf("support", &F::mSupport, "Raise to the three level with 5+ HCP, to the two level with 2-4, else pass"),
    CallLeaf("Pass", "Pass"),
    Leaf("noSupportOverOneMajor", &F::mNoSupportOverOneMajor,
         "A five-card suit with 5+ HCP, 1S with four spades over 1H, else 1NT"),
    Leaf("noSupportOverTwoMinor", &F::mNoSupportOverTwoMinor,
         "A five-card major, the other minor, a raise with four cards, else 2NT"),
    Leaf("supportingForPartnersJump", &F::mSupportingForPartnersJump,
         "Three of partner's major with 5+ points, else four"),
    Leaf("noSupportForPartnersJump", &F::mNoSupportForPartnersJump,
         "The negative step with 0-3 HCP, else a five-card suit or 2NT"),
    Leaf("threeLevelJump", &F::mThreeLevelJump,
         "A cue bid of the cheapest ace or void, then king or singleton; else a raise to game"),
});

} // namespace

// constinit makes the compiler reject any initialiser that would run at startup, so the tree is
// ready before the chart objects below are constructed.
constinit const CTreeOf<CPRes1C1DFlowchart> CPRes1C1DFlowchart::kTree{kPRes1C1DNodes};

class CPRes1C1DInterpChart final : public CFlowchartInterpChart<CPRes1C1DSnapshot> {};
class CPRes1C1DComputeChart final : public CFlowchartComputeChart<CPRes1C1DFlowchart> {};

CPRes1C1DInterpChart gPRes1C1DInterpChart;
CPRes1C1DComputeChart gPRes1C1DComputeChart;

// Counting back from the seat to act, 6, 4 and 2 are partner's opening, the seat's own 1D and
// partner's rebid, while 3 and 1 are opponents. The length test comes first because a shorter
// auction has no sixth call back.
bool CPRes1C1DSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 6 && precision::PlaysPrecision(*this) && m_callCodeBack6 == MC_OPENING_BID &&
           m_callBack6 == ONE_CLUB && m_callBack4 == ONE_DIAMOND && m_callBack2 != ONE_NOTRUMP &&
           m_callBack2 != TWO_NOTRUMP && m_callBack2 <= THREE_SPADES && m_callBack1 == PASS && m_callBack3 == PASS;
}

void CPRes1C1DSnapshot::mPrepare(const CChartContext&)
{
    m_PartnerStrain = StrainOf(m_callBack2);
    m_PartnerLevel = LevelOf(m_callBack2);
}

void CPRes1C1DSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // The tree passes by the HCP, whatever the shape adds to them.
    if (call == PASS) {
        result.mSetMeaning(CMeaningBuilder().mHcp(0, 3));
        return;
    }
    // Partner's rebid is a suit bid (the notrump rebids belong to the
    // notrump responses), and a double or redouble of it is not legal.
    if (!IsBid(call) || !IsSuitBid(m_callBack2))
        return;
    if (m_callBack2 <= TWO_DIAMONDS)
        return mInterpretOverOneLevel(result, call);
    if (m_callBack2 <= TWO_SPADES)
        return mInterpretOverTwoMajor(result, call);
    // Partner's jump to three: a raise denies the controls the cue bids
    // would show.
    const TSuit p = m_PartnerStrain;
    const TStrain strain = StrainOf(call);
    CMeaning meaning;
    if (strain == p) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s != p) {
                meaning.m_firstRoundControl[s] = CMeaning::DENIED;
                meaning.m_secondRoundControl[s] = CMeaning::DENIED;
            }
        }
        meaning.m_shownStrains[p] = true;
        result.mSetMeaning(meaning);
        return;
    }
    result.m_meaningCode = MC_PRECISION_CONTROL_CUEBID;
    result.m_secondCode = EXPLAIN_CONTROL_SHOWING_CUEBID;
    result.m_forcing = result.m_gameForcing = true;
    meaning.m_tpRange.m_min = 3;
    // Notrump names no suit in which a control could be held, so it leaves before the strain is
    // used as a suit index below.
    if (strain == NOTRUMP) {
        result.mSetMeaning(meaning);
        return;
    }
    // The cheapest ace or void first, else the cheapest king or singleton.
    CMeaning secondRound = meaning;
    // The copy was taken before this mark, so the two alternatives stay separate: one claims an
    // ace or void in the suit, the other a king or singleton.
    meaning.m_firstRoundControl[strain] = CMeaning::SHOWN;
    secondRound.m_secondRoundControl[strain] = CMeaning::SHOWN;
    result.mSetMeaning(meaning);
    result.mAddMeaning(secondRound);
}

// Partner rebid 1H, 1S, 2C or 2D.
void CPRes1C1DSnapshot::mInterpretOverOneLevel(CEngineCallInfo& result, const TCall& call) const
{
    const TSuit p = m_PartnerStrain;
    const TStrain strain = StrainOf(call);
    // The 16 is the distance to the same strain one level up, so a single raise is not yet a jump.
    // Over 1H, 2C and 2H are simple calls, while 2S, 2NT and 3C are jumps.
    const bool jump = call > m_callBack2 + 16;
    // Over a minor the responder bids with 4 HCP or more: a five-card suit,
    // a raise with four cards, else 2NT.
    const bool minor = IsMinor(p);
    CMeaningBuilder meaning;
    if (!jump) {
        // Notrump limits partner's suit to what the tree would not have raised: two cards in a
        // major, where three are enough for support, and three in a minor, where a raise takes
        // four.
        if (strain == NOTRUMP)
            meaning.mHcpMin(LevelOf(call) == 1 ? 4 : 3).mLength(p, 0, minor ? 3 : 2).mShows(NOTRUMP);
        else if (strain == p && minor)
            meaning.mHcpMin(4).mLengthMin(p, 4).mShows(p);
        else if (strain == p)
            meaning.mHcp(2, 4).mLengthMin(p, 3).mShows(p);
        else if (m_callBack2 == ONE_HEART && call == ONE_SPADE)
            meaning.mLengthMin(SPADES, 4).mHcpMin(3).mLength(p, 0, 2).mShows(SPADES);
        else {
            // Reached only by a suit other than partner's, and not by 1S over 1H, which needs just
            // four cards and is left non-forcing above.
            result.m_forcing = true;
            meaning.mHcpMin(minor ? 4 : 5).mLengthMin(strain, 5).mShows(strain);
        }
        result.mSetMeaning(meaning);
        return;
    }
    // This has to come before the singleton reading, which would otherwise take a jump raise for
    // shortness. Over 1H, 3H shows three hearts and 5+ HCP.
    if (strain == p) {
        result.mSetMeaning(meaning.mHcpMin(5).mLengthMin(p, 3).mShows(p));
        return;
    }
    // A 4-4-4-1 hand showing its singleton (a singleton honour adds
    // little to the HCP).
    result.m_gameForcing = true;
    // A jump in partner's suit is already a raise, so notrump stands in for a singleton there: 2NT
    // over 1S means one spade and four cards in each other suit.
    const TSuit singleton = strain == NOTRUMP ? p : strain;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.mLength(s, s == singleton ? 1 : 4);
    result.mSetMeaning(meaning.mHcpMin(8).mTpMin(8));
}

// Partner jumped to 2H or 2S.
void CPRes1C1DSnapshot::mInterpretOverTwoMajor(CEngineCallInfo& result, const TCall& call) const
{
    const TSuit p = m_PartnerStrain;
    const TStrain strain = StrainOf(call);
    CMeaningBuilder meaning;
    if (strain == p) {
        result.m_meaningCode = MC_RAISE;
        meaning.mLengthMin(p, 3).mShows(p);
        // The jump to game is the weak raise and the lower one is forcing, matching the leaf that
        // bids three with 5+ points and four with less.
        if (LevelOf(call) == 4) {
            meaning.mTp(0, 4);
        } else {
            result.m_forcing = result.m_gameForcing = true;
            meaning.mTpMin(5);
        }
    } else if ((m_callBack2 == TWO_HEARTS && call == TWO_SPADES) ||
               (m_callBack2 == TWO_SPADES && call == THREE_CLUBS)) {
        // The negative step by the HCP; notrump what is left, whatever
        // the length outside partner's suit.
        result.m_secondCode = EXPLAIN_NEGATIVE;
        // This step must be recognised before the new-suit branch, or 2S over 2H and 3C over 2S
        // would be read as five-card suits. 3C over 2H is not a negative and falls through to that
        // branch.
        meaning.mHcp(0, 3).mLength(p, 0, 2);
    } else if (strain == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        result.m_forcing = result.m_gameForcing = true;
        meaning.mTpMin(4).mShows(NOTRUMP).mLength(p, 0, 2);
    } else {
        // A five-card suit, or the singleton of a 4-4-4-1 with 8 HCP.
        result.m_meaningCode = MC_NEW_SUIT;
        result.m_forcing = result.m_gameForcing = true;
        meaning.mTpMin(4).mLengthMin(strain, 5).mShows(strain);
        CMeaningBuilder threeSuiter;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            threeSuiter.mLength(s, s == strain ? 1 : 4);
        // Two alternatives are recorded here, so the branch returns itself instead of reaching the
        // single mSetMeaning at the end.
        result.mSetMeaning(meaning);
        result.mAddMeaning(threeSuiter.mHcpMin(8));
        return;
    }
    result.mSetMeaning(meaning);
}

bool CPRes1C1DFlowchart::mRootNodeTest(const CChartContext&)
{
    // Thirteen cards with a shortest suit of one and a longest of four can only be 1+4+4+4, so
    // these two lengths settle the shape. It is asked before anything else because the other
    // branches assume an ordinary negative hand.
    return m_hcp >= 8 && m_shortestLength == 1 && m_longestLength == 4;
}

bool CPRes1C1DFlowchart::mNormalResponseTest(const CChartContext&)
{
    return m_callBack2 > TWO_DIAMONDS;
}

bool CPRes1C1DFlowchart::mNormalResponse2Test(const CChartContext&)
{
    // Length in a minor does not count as support here; a minor raise is found later, in
    // mNoSupportOverTwoMinor, and needs four cards.
    return IsMajor(m_PartnerStrain) && m_suitLengths[m_PartnerStrain] >= 3;
}

bool CPRes1C1DFlowchart::mNoSupportTest(const CChartContext&)
{
    // Asked only after support has been ruled out, so a 3-count with three cards in partner's
    // major raises while the same count without them passes.
    return m_hcp <= 3;
}

bool CPRes1C1DFlowchart::mNoSupport2Test(const CChartContext&)
{
    return m_PartnerLevel == 1;
}

bool CPRes1C1DFlowchart::mPartnerJumpedTest(const CChartContext&)
{
    // 2C and 2D have already left the tree at normalResponse, so level two here means 2H or 2S.
    return m_PartnerLevel == 2;
}

bool CPRes1C1DFlowchart::mTwoLevelJumpTest(const CChartContext&)
{
    return m_suitLengths[m_PartnerStrain] >= 3;
}

TCall CPRes1C1DFlowchart::mImpossibleNegative(const CChartContext&)
{
    if (m_shortestSuit == m_PartnerStrain)
        return BID(m_PartnerLevel + 1, NOTRUMP);
    // The level is chosen one higher than the cheapest bid, so that the call is a jump. Over 1H a
    // singleton spade is 2S, since 1S was available, and a singleton club is 3C, since 2C was.
    return BID(m_PartnerLevel + (m_shortestSuit > m_PartnerStrain ? 1 : 2), m_shortestSuit);
}

TCall CPRes1C1DFlowchart::mSupport(const CChartContext&)
{
    if (m_hcp >= 5)
        return BID(3, m_PartnerStrain);
    return m_hcp >= 2 ? BID(2, m_PartnerStrain) : PASS;
}

TCall CPRes1C1DFlowchart::mNoSupportOverOneMajor(const CChartContext&)
{
    // The long suit goes ahead of a four-card spade suit: over 1H, 6 HCP with five clubs and four
    // spades bids 2C, while 4 HCP with the same shape bids 1S.
    if (m_hcp >= 5 && m_longestLength >= 5)
        return m_lowestLegalBids[m_longestSuit];
    if (m_callBack2 == ONE_HEART && m_suitLengths[SPADES] >= 4)
        return ONE_SPADE;
    return ONE_NOTRUMP;
}

TCall CPRes1C1DFlowchart::mNoSupportOverTwoMinor(const CChartContext&)
{
    // A five-card major is tried before the other minor and before a raise, so a hand with five
    // hearts and four cards in partner's minor bids 2H.
    if (m_longerMajorLength >= 5)
        return BID(2, m_longerMajor);
    if (m_callBack2 == TWO_CLUBS && m_suitLengths[DIAMONDS] >= 5)
        return TWO_DIAMONDS;
    if (m_callBack2 == TWO_DIAMONDS && m_suitLengths[CLUBS] >= 5)
        return THREE_CLUBS;
    if (m_suitLengths[m_PartnerStrain] >= 4)
        return BID(3, m_PartnerStrain);
    return TWO_NOTRUMP;
}

TCall CPRes1C1DFlowchart::mSupportingForPartnersJump(const CChartContext&)
{
    return BID(m_totalPoints >= 5 ? 3 : 4, m_PartnerStrain);
}

TCall CPRes1C1DFlowchart::mNoSupportForPartnersJump(const CChartContext&)
{
    // The cheapest suit step above partner's jump is given up to the weak hand, so that suit
    // cannot be shown naturally: 6 HCP with five spades over 2H, or five clubs over 2S, ends in
    // 2NT if no other suit has five cards.
    if (m_hcp <= 3)
        return m_callBack2 == TWO_HEARTS ? TWO_SPADES : THREE_CLUBS;
    if (m_suitLengths[HEARTS] >= 5)
        return THREE_HEARTS;
    if (m_suitLengths[DIAMONDS] >= 5)
        return THREE_DIAMONDS;
    if (m_suitLengths[CLUBS] >= 5 && m_callBack2 == TWO_HEARTS)
        return THREE_CLUBS;
    return TWO_NOTRUMP;
}

// Partner jumped to three of a suit: the cheapest first-round control
// (ace or void), then second-round control (king or singleton), in the
// suits above partner's at the three level, below it at the four level.
TCall CPRes1C1DFlowchart::mThreeLevelJump(const CChartContext&)
{
    const TSuit p = m_PartnerStrain;
    auto firstRound = [this](TSuit s) { return (m_holdings[s] & ACE) != 0 || m_suitLengths[s] == 0; };
    auto secondRound = [this](TSuit s) { return (m_holdings[s] & KING) != 0 || m_suitLengths[s] == 1; };
    // The outer loop finishes aces and voids in all side suits before looking at kings and
    // singletons. Over 3H, a hand with the spade king and the club ace bids 4C, although 3S would
    // be cheaper.
    for (int round = 0; round < 2; ++round) {
        auto holds = [&](TSuit s) { return round == 0 ? firstRound(s) : secondRound(s); };
        // Over 3S this loop has no suit to visit, and over 3C the next one has none, so the level
        // always keeps the bid above partner's.
        for (TSuit s = p + 1; s <= SPADES; ++s)
            if (holds(s))
                return BID(3, s);
        for (TSuit s = CLUBS; s < p; ++s)
            if (holds(s))
                return BID(4, s);
    }
    // Left for a hand without an ace, king, singleton or void outside partner's suit, whatever its
    // length there. An honour in partner's own suit is skipped by both loops and so is never
    // cue-bid.
    return BID(IsMajor(p) ? 4 : 5, p);
}
