/*
 * Handles both seats of the side defending against a Precision 1C, 2C or 2D opening: the player
 * directly over the opening, and his partner after an artificial call. mInterpretCall sends a call
 * to a reading by position, and the tree splits the same way at RootNode. The two turns are joined
 * by MC_PRECISION_DEFENCE_CALL: the readings put it on the double and 1NT over 1C and on the
 * double and 3C over 2D, and mApplies and the root test look for it at the advancer's turn. Point
 * and length limits appear both in a reading and in the matching test or leaf, so they need
 * changing in pairs.
 */
#include "flowcharts/PDefense/PDefense.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

namespace {

using F = CPDefenseFlowchart;

// Some nodes are reached by more than one way: no_1C_preempt takes hands that fail the preempt's
// conditions as well as those whose six-card suit is too poor, and 1X_3 takes hands with the wrong
// shape for a double as well as those too weak for one. A hand thus gets a second chance at a
// natural bid.
constexpr auto kPDefenseNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "defense", "RHO_just_bid",
             "Did partner make an artificial defensive call?"),
    // The advancer.
    Decision("defense", &F::mDefenseTest, "1C_defense", "2D_defense", "Was partner's call made over 1C?"),
    Decision("1C_defense", &F::m1CDefenseTest, "majors", "minors", "Did partner double, showing both majors?"),
    Decision("2D_defense", &F::m2DDefenseTest, "2D_defense_double", "2D_defense_3C",
             "Did partner double 2D, showing a strong hand?"),
    Decision("2D_defense_double", &F::m2DDefenseDoubleTest, "2D_defense_interference", "2D_defense_no_interference",
             "Did the right-hand opponent call?"),
    Decision("2D_defense_interference", &F::m2DDefenseInterferenceTest, "interference_8plus", "interference_lt8",
             "8+ HCP?"),
    Decision("2D_defense_no_interference", &F::m2DDefenseNoInterferenceTest, "no_interference_9plus",
             "no_interference_lt9", "9+ HCP?"),
    Decision("2D_defense_3C", &F::m2DDefense3CTest, "2D_3C_good", "2D_3C_bad", "15+ total points?"),
    // The defender over 1C.
    Decision("RHO_just_bid", &F::mRHOJustBidTest, "RHO_1C", "RHO_2C_or_2D", "Did the right-hand opponent open 1C?"),
    Decision("RHO_1C", &F::mRHO1CTest, "1C_convention", "standard_1C", "8+ HCP and 5-5 in the majors or the minors?"),
    Decision("standard_1C", &F::mStandard1CTest, "1C_preempt", "no_1C_preempt",
             "At most 8 HCP, a six-card suit and weak jump overcalls?"),
    Decision("1C_preempt", &F::m1CPreemptTest, "1C_preempt_6card", "1C_preempt_7plus", "Exactly six cards?"),
    Decision("1C_preempt_6card", &F::m1CPreempt6CardTest, "have_6card_1C_preempt", "no_1C_preempt",
             "Is the suit good enough at this vulnerability?"),
    Decision("no_1C_preempt", &F::mNo1CPreemptTest, "1C_strong_jump", "1C_check_simple",
             "A six-card suit, 18+ total points and strong jump overcalls?"),
    Decision("1C_check_simple", &F::m1CCheckSimpleTest, "simple_overcall", "no_simple_overcall",
             "Good enough for a simple overcall?"),
    // The defender over 2C and 2D.
    Decision("RHO_2C_or_2D", &F::mRHO2COr2DTest, "RHO_2C", "RHO_2D", "Did the right-hand opponent open 2C?"),
    Decision("RHO_2C", &F::mRHO2CTest, "3C", "precision_2C_2", "Michaels with 5-11 HCP and 5-5 in the majors?"),
    Decision("precision_2C_2", &F::mPrecision2C2Test, "2NT", "1X_2", "A balanced 16-18 with a club stopper?"),
    Decision("1X_2", &F::m1X2Test, "1X_Dbl", "1X_3", "Three cards in every unbid suit and no six-card suit?"),
    Decision("1X_Dbl", &F::m1XDblTest, "Double", "1X_3", "Strong enough for a take-out double?"),
    Decision("1X_3", &F::m1X3Test, "1X_4", "double_or_pass", "A five-card suit?"),
    Decision("RHO_2D", &F::mRHO2DTest, "Dbl", "under_16", "16+ HCP?"),
    Decision("under_16", &F::mUnder16Test, "over_10", "under_10", "10+ HCP?"),
    Decision("over_10", &F::mOver10Test, "m_longerMajor_10plus", "no_m_longerMajor",
             "A six-card major, or a five-card major with four diamonds?"),

    Leaf("majors", &F::mMajors, "Raise a major by the fit, else the cheaper major"),
    Leaf("minors", &F::mMinors, "Raise a minor by the fit, else the cheaper minor"),
    Leaf("interference_8plus", &F::mInterference8Plus, "A five-card suit, a double, notrump with a stopper"),
    Leaf("interference_lt8", &F::mInterferenceLt8, "3D with five diamonds, else pass"),
    Leaf("no_interference_9plus", &F::mNoInterference9Plus, "Three of the longest suit"),
    Leaf("no_interference_lt9", &F::mNoInterferenceLt9, "Pass with diamonds, a five-card major, or 2NT"),
    Leaf("2D_3C_good", &F::m2D3CGood, "Raise diamonds by strength, or a long suit"),
    Leaf("2D_3C_bad", &F::m2D3CBad, "Pass or give preference to diamonds"),
    Leaf("1C_convention", &F::m1CConvention, "1NT with both minors, double with both majors"),
    Leaf("have_6card_1C_preempt", &F::mHave6Card1CPreempt, "Two of the six-card suit, 3C in clubs"),
    Leaf("1C_preempt_7plus", &F::m1CPreempt7Plus, "The long suit at the level of its playing tricks"),
    Leaf("1C_strong_jump", &F::m1CStrongJump, "A jump in the long suit"),
    Leaf("simple_overcall", &F::mSimpleOvercall, "The cheapest bid of the long suit"),
    Leaf("no_simple_overcall", PASS, "Pass"),
    CallLeaf("3C", "3C, Michaels"),
    CallLeaf("2NT", "2NT, natural"),
    CallLeaf("Double", "Double for take-out"),
    Leaf("1X_4", &F::m1X4, "The cheapest bid of a good five-card or a six-card suit, else pass; with clubs and Michaels as "
         "double_or_pass"),
    Leaf("double_or_pass", &F::mDoubleOrPass, "Double with 16+ HCP, else pass"),
    CallLeaf("Dbl", "Double, strong"),
    Leaf("m_longerMajor_10plus", &F::mLongerMajor10Plus, "Two of the longer major"),
    Leaf("no_m_longerMajor", &F::mNoLongerMajor, "3D with five diamonds, else pass"),
    Leaf("under_10", &F::mUnder10, "3C, weak with diamonds, else pass"),
});

} // namespace

// The tree is a constant expression, so a new node must refer to test and leaf functions whose
// addresses are known at compile time.
constinit const CTreeOf<CPDefenseFlowchart> CPDefenseFlowchart::kTree{kPDefenseNodes};

class CPDefenseInterpChart final : public CFlowchartInterpChart<CPDefenseSnapshot> {};
class CPDefenseComputeChart final : public CFlowchartComputeChart<CPDefenseFlowchart> {};

CPDefenseInterpChart gPDefenseInterpChart;
CPDefenseComputeChart gPDefenseComputeChart;

// Two positions qualify, both against opponents who play Precision. In the first the last call is
// itself the opening, so the seat is directly behind the opener. In the second partner's call
// carries the defence code, which depends on that call having been read by this chart's rules.
bool CPDefenseSnapshot::mApplies(const CChartContext&)
{
    if (!m_theirProfile->m_conventions.mIsPrecision() || m_numberOfCalls < 1)
        return false;
    const TCall opening = m_openingBid;
    if (opening != 0 && m_callBack1 == opening &&
        (opening == ONE_CLUB || opening == TWO_CLUBS || opening == TWO_DIAMONDS))
        return true;
    return m_numberOfCalls > 2 && m_callCodeBack2 == MC_PRECISION_DEFENCE_CALL;
}

void CPDefenseSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // A pass says nothing here.
    if (call == PASS)
        return;
    if (m_callBack1 == ONE_CLUB) {
        mInterpretOverClub(result, call);
    } else if (m_numberOfCalls > 2 && m_callCodeBack2 == MC_PRECISION_DEFENCE_CALL) {
        // This branch stands before the 2C and 2D ones because the last call may be a responder's
        // bid: after 1C, double, 2C the seat is advancing the double, not defending against a 2C
        // opening.
        if (m_callBack3 == ONE_CLUB)
            mInterpretAdvanceOverClub(result, call);
        else if (m_callBack2 == DOUBLE)
            mInterpretAdvanceOfDouble(result, call);
        else if (m_callBack2 == THREE_CLUBS)
            mInterpretAdvanceOfThreeClubs(result, call);
        else
            result.mSetMeaning(CMeaning());
    } else if (m_callBack1 == TWO_CLUBS) {
        mInterpretOverTwoClubs(result, call);
    } else if (m_callBack1 == TWO_DIAMONDS) {
        mInterpretOverTwoDiamonds(result, call);
    } else {
        result.mSetMeaning(CMeaning());
    }
}

// The direct call over the strong 1C.
void CPDefenseSnapshot::mInterpretOverClub(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PRECISION_DEFENCE_CALL;
        result.m_secondCode = EXPLAIN_SHOWING_MAJORS;
        // The reading starts at 7 HCP, a point below the 8 that mRHO1CTest demands.
        meaning.mLengthMin(HEARTS, 5).mLengthMin(SPADES, 5).mHcpMin(7);
    } else if (call >= ONE_DIAMOND && call <= ONE_SPADE) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        meaning.mShows(s).mLengthMin(s, 5).mHcpMin(7);
    } else if (call == ONE_NOTRUMP) {
        result.m_meaningCode = MC_PRECISION_DEFENCE_CALL;
        result.m_secondCode = EXPLAIN_SHOWING_MINORS;
        meaning.mLengthMin(CLUBS, 5).mLengthMin(DIAMONDS, 5);
    } else if (call == TWO_CLUBS) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        // Clubs need 10 HCP where the other simple overcalls need 7, in step with mSimpleOvercall,
        // which passes with clubs and 9 or fewer.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcpMin(10);
    } else if ((call >= TWO_DIAMONDS && call <= TWO_SPADES) || call == THREE_CLUBS) {
        // 2C is missing from this range because over 1C it is the cheapest club bid; the jump in
        // clubs is 3C.
        result.m_meaningCode = MC_JUMP_OVERCALL;
        meaning.mShows(s).mLengthMin(s, 6);
        // Over their strong club the weak jump and the preempt go by the
        // suit, whatever the few HCP.
        if (m_ourProfile->m_conventions.mIsWeakJumpOvercallsOn()) {
            result.m_secondCode = EXPLAIN_WEAK_JUMP_OVERCALL;
            meaning.mHcpMax(9);
        } else {
            result.m_secondCode = EXPLAIN_STRONG_JUMP_OVERCALL;
            meaning.mTpMin(18);
        }
    } else if (call >= THREE_DIAMONDS && call <= THREE_SPADES) {
        meaning.mShows(s).mLengthMin(s, 7).mHcpMax(8);
    } else if (IsBid(call)) {
        // Up to game in a major and five of a minor the seven-card suit at
        // the level of its playing tricks.
        meaning.mShows(s);
        // Notrump gets no length, having no suit to give it to.
        if (s != NOTRUMP)
            meaning.mLengthMin(s, call <= FIVE_DIAMONDS ? 7 : 8);
    }
    result.mSetMeaning(meaning);
}

// The advancer after partner's double of 1C (both majors) or 1NT over it
// (both minors): preferences, raises and new suits.
void CPDefenseSnapshot::mInterpretAdvanceOverClub(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    // Whether a bid is the cheapest in its strain is settled before its level is looked at, so 3C
    // forced up by an opponent's 2S counts as a preference and not as a raise.
    const bool cheapest = IsBid(call) && m_lowestLegalBids[s] == call;
    // No row reads a notrump bid that is the cheapest or at the three or
    // four level: the call alone.
    if (s == NOTRUMP && (cheapest || LevelOf(call) == 3 || LevelOf(call) == 4))
        return;
    CMeaningBuilder meaning;
    // Partner has shown five cards, so four make nine for the three level and five make ten for
    // the four level, as in mTwoSuitedAdvance. A cheapest bid promises two cards after a pass,
    // when the advancer has to choose, and three when he could have passed.
    if (IsSuitBid(call) && cheapest)
        meaning.mShows(s).mLengthMin(s, m_callBack1 == PASS ? 2 : 3);
    else if (IsSuitBid(call) && LevelOf(call) == 3)
        meaning.mShows(s).mLengthMin(s, 4);
    else if (IsSuitBid(call) && LevelOf(call) == 4)
        meaning.mShows(s).mLengthMin(s, 5);
    result.mSetMeaning(meaning);
}

// The advancer after partner's strong double of 2D.
void CPDefenseSnapshot::mInterpretAdvanceOfDouble(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    // Everything in this branch follows a call by the right-hand opponent; the strength line is
    // then 8 HCP, against 9 when he passed.
    if (m_callBack1 != PASS) {
        const TCall rho = m_callBack1;
        if (s == CLUBS || s == HEARTS || s == SPADES) {
            result.m_gameForcing = true;
            meaning.mShows(s).mLengthMin(s, 5).mHcpMin(8);
        } else if (call == DOUBLE && rho <= THREE_DIAMONDS) {
            // Up to 3D the double stands for five diamonds, which is what mInterference8Plus
            // doubles on there. Above 3D it tells no more than 8 HCP.
            result.m_gameForcing = true;
            meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5).mHcpMin(8);
        } else if (call == DOUBLE) {
            meaning.mHcpMin(8);
        } else if (call == THREE_DIAMONDS) {
            // 3D is the weak bid: a hand with five diamonds and 8 or more HCP doubles instead
            // while the opponent's call is no higher than 3D.
            meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5).mHcp(0, 7);
        } else if (s == NOTRUMP) {
            meaning.mShows(NOTRUMP);
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                meaning.mLength(suit, 2, 4);
        } else {
            meaning.mHcp(0, 7);
            if (rho < THREE_DIAMONDS)
                meaning.mLength(DIAMONDS, 0, 4);
        }
    } else if (IsSuitBid(call) && call >= THREE_CLUBS) {
        // Four cards are enough because mNoInterference9Plus bids three of the longest suit, and a
        // hand of 13 cards has a suit of at least four.
        result.m_gameForcing = true;
        meaning.mShows(s).mLengthMin(s, 4).mHcpMin(9);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        meaning.mShows(s).mLengthMin(s, 5).mHcp(0, 8);
    } else if (call == TWO_NOTRUMP) {
        // What is left after mNoInterferenceLt9 has taken out five-card majors, four or more
        // diamonds and hands below 4 HCP.
        meaning.mShows(NOTRUMP).mHcp(4, 8).mLength(HEARTS, 0, 4).mLength(SPADES, 0, 4).mLength(DIAMONDS, 0, 3);
    } else if (IsNotrumpBid(call)) {
        return;  // no row reads notrump above 2NT here: the call alone
    }
    result.mSetMeaning(meaning);
}

// The advancer after partner's weak 3C with diamonds over 2D.
void CPDefenseSnapshot::mInterpretAdvanceOfThreeClubs(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    if (!IsBid(call))
        return;  // no row reads a double or redouble here: the call alone
    // Over interference a diamond bid needs five cards, since m2D3CBad passes with four or fewer.
    if (m_callBack1 != PASS) {
        if (s == DIAMONDS)
            meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5);
        else
            meaning.mShows(s).mLength(DIAMONDS, 0, 4);
    } else if (call == FOUR_DIAMONDS) {
        // 4D and 5D split at 18 total points, the same line that m2D3CGood draws after a pass.
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 4).mTp(15, 17);
    } else if (call == FIVE_DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 4).mTpMin(18);
    } else if (call == THREE_DIAMONDS) {
        meaning.mShows(DIAMONDS).mTpMax(15);
    } else if (s == NOTRUMP) {
        return;  // no row reads a notrump bid here: the call alone
    } else {
        result.m_forcing = true;
        // Forcing and at most three diamonds: with four diamonds and this strength the leaf would
        // have bid 5D.
        meaning.mShows(s).mLengthMin(s, 4).mLength(DIAMONDS, 0, 3).mTpMin(18);
    }
    result.mSetMeaning(meaning);
}

// The direct call over the natural 2C.
void CPDefenseSnapshot::mInterpretOverTwoClubs(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    if (call == DOUBLE) {
        // Three-suited from 10 HCP, short in clubs with 13 points; four
        // cards in each other suit from 10 HCP; any shape from 16 HCP.
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        meaning.mLength(DIAMONDS, 3, 5).mLength(HEARTS, 3, 5).mLength(SPADES, 3, 5).mHcpMin(10);
        // The copy takes the 13-point floor, leaving the base free for the second alternative,
        // which asks for longer suits in its place. The third starts from a fresh builder, as 16
        // HCP double on no particular shape.
        result.mSetMeaning(CMeaningBuilder(meaning).mTpMin(13));
        result.mAddMeaning(meaning.mLengthMin(DIAMONDS, 4).mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4));
        result.mAddMeaning(CMeaningBuilder().mHcpMin(16));
        return;
    } else if (call >= TWO_DIAMONDS && call <= TWO_SPADES) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        meaning.mShows(s).mLengthMin(s, 5).mHcpMin(10);
    } else if (call == TWO_NOTRUMP) {
        // 16-18 counting a club honour that guards the suit as a point more.
        result.m_meaningCode = MC_NOTRUMP;
        // The lower end is 15 because mPrecision2C2Test adds a point for a club honour: 15 HCP
        // with the guarded king count as 16.
        meaning.mShows(NOTRUMP).mHcp(15, 18);
        meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, 4).mLength(SPADES, 2, 5);
    } else if (call == THREE_CLUBS && m_ourProfile->m_conventions.mIsMichaelsOn()) {
        // Without Michaels in the own side's agreements 3C falls to the next case and is natural.
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_secondCode = EXPLAIN_MICHAELS;
        result.m_forcing = true;
        meaning.mLengthMin(HEARTS, 5).mLengthMin(SPADES, 5).mHcp(5, 11);
    } else if (call == THREE_CLUBS) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcpMin(10);
    }
    result.mSetMeaning(meaning);
}

// The direct call over 2D, short in diamonds.
void CPDefenseSnapshot::mInterpretOverTwoDiamonds(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    if (call == DOUBLE) {
        // The double and 3C carry the defence code and bring the advancer back to this chart. The
        // natural bids do not, so this chart does not take up the reply to them.
        result.m_meaningCode = MC_PRECISION_DEFENCE_CALL;
        meaning.mShows(DIAMONDS).mHcpMin(16);
    } else if (call == TWO_HEARTS || call == TWO_SPADES || call == THREE_DIAMONDS) {
        meaning.mShows(s).mLengthMin(s, 5).mHcp(10, 15);
    } else if (call == THREE_CLUBS) {
        // Weak with diamonds: the clubs are not shown.
        result.m_meaningCode = MC_PRECISION_DEFENCE_CALL;
        result.m_secondCode = EXPLAIN_WEAK_WITH_DIAMONDS;
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5).mHcp(0, 9);
    }
    result.mSetMeaning(meaning);
}

// The same condition as the second half of mApplies; when it fails, the right-hand opponent has
// just opened.
bool CPDefenseFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_numberOfCalls > 2 && m_callCodeBack2 == MC_PRECISION_DEFENCE_CALL;
}

// Partner acted directly over the opening, so the third call back is that opening. If it is not 1C
// it is 2D, as no call over 2C gets the defence code.
bool CPDefenseFlowchart::mDefenseTest(const CChartContext&)
{
    return m_callBack3 == ONE_CLUB;
}

bool CPDefenseFlowchart::m1CDefenseTest(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

bool CPDefenseFlowchart::m2DDefenseTest(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

bool CPDefenseFlowchart::m2DDefenseDoubleTest(const CChartContext&)
{
    return !mRhoPassed();
}

bool CPDefenseFlowchart::m2DDefenseInterferenceTest(const CChartContext&)
{
    return m_hcp >= 8;
}

bool CPDefenseFlowchart::m2DDefenseNoInterferenceTest(const CChartContext&)
{
    return m_hcp >= 9;
}

bool CPDefenseFlowchart::m2DDefense3CTest(const CChartContext&)
{
    return m_totalPoints >= 15;
}

// The length shown in the first suit serves for both, since partner's double and 1NT promise five
// cards in each of their two suits. With four hearts and three spades the sum is 9 and the bid 3H;
// with four hearts and five spades the first test fails on the longer second suit and the spades
// reach 4S.
TCall CPDefenseFlowchart::mTwoSuitedAdvance(TSuit first, TSuit second) const
{
    const auto& l = m_suitLengths;
    const int m = m_partnerShownLengths[first].m_min;
    if (l[first] + m == 9 && l[first] >= l[second])
        return BID(3, first);
    if (l[first] + m == 10)
        return BID(4, first);
    if (l[second] + m == 9)
        return BID(3, second);
    if (l[second] + m == 10)
        return BID(4, second);
    // After a pass the advancer picks the longer suit even if it is short, for partner's call was
    // artificial. Once the opponent has acted he may pass, and a bid takes three cards.
    if (mRhoPassed())
        return l[first] >= l[second] ? m_lowestLegalBids[first] : m_lowestLegalBids[second];
    if (l[first] >= l[second] && l[first] >= 3)
        return m_lowestLegalBids[first];
    return l[second] >= 3 ? m_lowestLegalBids[second] : PASS;
}

// The suit named first wins on equal length, here hearts and in mMinors clubs, which is the
// cheaper one.
TCall CPDefenseFlowchart::mMajors(const CChartContext&)
{
    return mTwoSuitedAdvance(HEARTS, SPADES);
}

TCall CPDefenseFlowchart::mMinors(const CChartContext&)
{
    return mTwoSuitedAdvance(CLUBS, DIAMONDS);
}

// The tries run from the most to the least descriptive: a five-card major, five diamonds by way of
// the double, five clubs, then notrump. The caps at the three level keep a free bid from climbing
// past it.
TCall CPDefenseFlowchart::mInterference8Plus(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const TCall rho = m_callBack1;
    if (l[HEARTS] >= 5 && llb[HEARTS] <= THREE_HEARTS)
        return llb[HEARTS];
    if (l[SPADES] >= 5 && llb[SPADES] <= THREE_SPADES)
        return llb[SPADES];
    // Diamonds are shown by doubling and not by bidding, because 3D is kept for the weak hand in
    // mInterferenceLt8.
    if (l[DIAMONDS] >= 5 && rho <= THREE_DIAMONDS)
        return DOUBLE;
    if (l[CLUBS] >= 5 && llb[CLUBS] <= THREE_CLUBS)
        return THREE_CLUBS;
    // Notrump with a full stopper in the suit of RHO's call; a redouble
    // or a notrump bid names no suit to stop.
    if (m_shortestLength >= 2 && IsSuitBid(rho) && m_stoppers[StrainOf(rho)] >= 2 && llb[NOTRUMP] <= THREE_NOTRUMP)
        return llb[NOTRUMP];
    // Up to 3D a double would promise five diamonds, so a hand without them passes; higher up it
    // shows just the points.
    return rho > THREE_DIAMONDS ? DOUBLE : PASS;
}

TCall CPDefenseFlowchart::mInterferenceLt8(const CChartContext&)
{
    return m_suitLengths[DIAMONDS] >= 5 && m_lowestLegalBids[DIAMONDS] <= THREE_DIAMONDS ? THREE_DIAMONDS : PASS;
}

TCall CPDefenseFlowchart::mNoInterference9Plus(const CChartContext&)
{
    return BID(3, m_longestSuit);
}

// Five diamonds pass and leave 2D doubled, where the opener is short. A 4-4-3-2 hand with three
// diamonds and 5 HCP bids 2NT, but with four diamonds it passes too.
TCall CPDefenseFlowchart::mNoInterferenceLt9(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (l[DIAMONDS] >= 5)
        return PASS;
    if (l[HEARTS] >= 5)
        return TWO_HEARTS;
    if (l[SPADES] >= 5)
        return TWO_SPADES;
    return l[DIAMONDS] <= 3 && m_hcp >= 4 ? TWO_NOTRUMP : PASS;
}

TCall CPDefenseFlowchart::m2D3CGood(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    // Four diamonds and 15-17 total points go to 4D. The same length with 18 or more, or over a
    // bid by the opponent, goes on to 5D below.
    if (l[DIAMONDS] >= 4 && m_totalPoints <= 17 && mRhoPassed())
        return FOUR_DIAMONDS;
    if (m_callBack1 == DOUBLE)
        return FOUR_DIAMONDS;
    if (l[DIAMONDS] >= 4)
        return FIVE_DIAMONDS;
    if (m_totalPoints <= 17)
        return PASS;
    // Here the hand has at least 18 total points and at most three diamonds, so its longest suit
    // is another one, and the new suit matches the forcing reading in
    // mInterpretAdvanceOfThreeClubs.
    if (llb[m_longestSuit] <= THREE_NOTRUMP)
        return llb[m_longestSuit];
    if (l[DIAMONDS] >= 3)
        return FIVE_DIAMONDS;
    return m_longestLength >= 6 && llb[m_longestSuit] <= FOUR_NOTRUMP ? llb[m_longestSuit] : PASS;
}

// 3C showed diamonds and not clubs, so after a pass the advancer goes back to 3D whatever his
// length there. Interference lifts that duty, and then he competes with five diamonds.
TCall CPDefenseFlowchart::m2D3CBad(const CChartContext&)
{
    if (!mRhoPassed() && m_suitLengths[DIAMONDS] <= 4)
        return PASS;
    return mRhoPassed() ? THREE_DIAMONDS : m_lowestLegalBids[DIAMONDS];
}

bool CPDefenseFlowchart::mRHOJustBidTest(const CChartContext&)
{
    return m_callBack1 == ONE_CLUB;
}

// Counts lengths of five or more, so 6-5 hands qualify too. Such hands leave the tree before the
// natural overcalls are tried.
bool CPDefenseFlowchart::mRHO1CTest(const CChartContext&)
{
    const auto& l = m_suitLengths;
    return m_hcp >= 8 && ((l[CLUBS] >= 5 && l[DIAMONDS] >= 5) || (l[HEARTS] >= 5 && l[SPADES] >= 5));
}

// A hand of 7 or 8 HCP could also overcall simply; this test comes first, and the simple overcall
// is left for when the suit is refused as a preempt.
bool CPDefenseFlowchart::mStandard1CTest(const CChartContext&)
{
    return m_hcp <= 8 && m_ourProfile->m_conventions.mIsWeakJumpOvercallsOn() && m_longestLength >= 6;
}

bool CPDefenseFlowchart::m1CPreemptTest(const CChartContext&)
{
    return m_longestLength == 6;
}

// The demands on the suit fall with the vulnerability. The strongest holdings pass at once;
// vulnerable against not, nothing less will do. At equal vulnerability K-9, Q-10 or a similar
// holding is enough, in places with some HCP to back it. Not vulnerable against vulnerable, a
// single honour point or 10-9 is enough.
bool CPDefenseFlowchart::m1CPreempt6CardTest(const CChartContext&)
{
    const TSuit s = m_longestSuit;
    const int suitHcp = m_hcpBySuit[s];
    if (suitHcp >= 4 || mHolds(s, QUEEN | JACK) || mHolds(s, KING | TEN))
        return true;
    if (m_weVulnerable && !m_theyVulnerable)
        return false;
    if (mHolds(s, KING | NINE) || mHolds(s, QUEEN | TEN) || mHolds(s, JACK | TEN | NINE))
        return true;
    if ((mHolds(s, KING) && m_hcp >= 5) || (mHolds(s, QUEEN | NINE) && m_hcp >= 5) ||
        (mHolds(s, JACK | TEN) && m_hcp >= 4))
        return true;
    // A suit headed by a lone queen, in a hand of 4 HCP, is refused here at equal vulnerability
    // and accepted below at favourable.
    if (m_weVulnerable == m_theyVulnerable)
        return false;
    return suitHcp >= 1 || mHolds(s, TEN | NINE);
}

// The strong jump only where jump overcalls are strong: with weak ones
// the jump would show a weak hand, and the strong one overcalls simply.
bool CPDefenseFlowchart::mNo1CPreemptTest(const CChartContext&)
{
    return m_longestLength >= 6 && m_totalPoints >= 18 && !m_ourProfile->m_conventions.mIsWeakJumpOvercallsOn();
}

// From 11 HCP the suit quality no longer matters. With 9 HCP a suit headed by a lone king is too
// weak at five cards, having 3 HCP where 4 are asked, but good enough at six, where 2 suffice.
bool CPDefenseFlowchart::m1CCheckSimpleTest(const CChartContext&)
{
    const TSuit s = m_longestSuit;
    if (m_hcp < 7 || m_longestLength < 5)
        return false;
    if (m_hcp >= 11)
        return true;
    if (m_longestLength == 5)
        return m_hcpBySuit[s] >= 4 || mHolds(s, QUEEN | JACK) || mHolds(s, KING | TEN);
    return m_hcpBySuit[s] >= 2 || mHolds(s, JACK | TEN);
}

// mRHO1CTest has already found 5-5 in one of the pairs, so fewer than five hearts means the
// minors.
TCall CPDefenseFlowchart::m1CConvention(const CChartContext&)
{
    return m_suitLengths[HEARTS] <= 4 ? ONE_NOTRUMP : DOUBLE;
}

// Two of the suit; in clubs the jump to 3C, since 2C is the simple
// overcall.
TCall CPDefenseFlowchart::mHave6Card1CPreempt(const CChartContext&)
{
    return m_longestSuit == CLUBS ? THREE_CLUBS : BID(2, m_longestSuit);
}

TCall CPDefenseFlowchart::m1CPreempt7Plus(const CChartContext&)
{
    // The trick count is held doubled, and the halving drops a half trick: 11 becomes five tricks.
    const int tricks = m_playingTricksX2 / 2;
    // Bidding two less than the tricks held means overbidding by four, since a level asks for six
    // tricks more than its number; vulnerable against not, the overbid is three. Five tricks give
    // level 3, and seven give level 5, which a major suit brings down to 4.
    int level = m_weVulnerable && !m_theyVulnerable ? tricks - 3 : tricks - 2;
    // Two of a suit is read as a six-card jump, so a seven-card suit is lifted to the three level.
    if (level == 2)
        level = 3;
    if (level < 3)
        return PASS;
    level = std::min(level, 5);
    if (level == 5 && IsMajor(m_longestSuit))
        level = 4;
    return BID(level, m_longestSuit);
}

// Adding 16 goes one level above the cheapest bid, so over 1C diamonds jump to 2D and clubs from
// 2C to 3C.
TCall CPDefenseFlowchart::m1CStrongJump(const CChartContext&)
{
    return m_lowestLegalBids[m_longestSuit] + 16;
}

TCall CPDefenseFlowchart::mSimpleOvercall(const CChartContext&)
{
    if (m_longestSuit == CLUBS)
        return m_hcp <= 9 ? PASS : m_lowestLegalBids[CLUBS];
    return m_lowestLegalBids[m_longestSuit];
}

bool CPDefenseFlowchart::mRHO2COr2DTest(const CChartContext&)
{
    return m_callBack1 == TWO_CLUBS;
}

// Without Michaels the test fails and a hand with both majors goes on to the natural calls.
bool CPDefenseFlowchart::mRHO2CTest(const CChartContext&)
{
    return m_ourProfile->m_conventions.mIsMichaelsOn() && m_hcp >= 5 && m_hcp <= 11 &&
           m_suitLengths[SPADES] >= 5 && m_suitLengths[HEARTS] >= 5;
}

bool CPDefenseFlowchart::mPrecision2C2Test(const CChartContext&)
{
    // Holdings are sets of card bits in which a higher card outweighs the lower ones together, so
    // comparing with KING asks whether the ace or king is held. The shorter the clubs, the higher
    // the card needed: the king with two, the queen with three, the jack with four; five cards
    // stop the suit by length.
    const int clubs = m_suitLengths[CLUBS];
    const int holding = m_holdings[CLUBS];
    // A club stopper.
    if (clubs <= 1 || (clubs == 2 && holding < KING) || (clubs == 3 && holding < QUEEN) ||
        (clubs == 4 && holding < JACK))
        return false;
    // An honour that guards the suit behind the club bidder is worth a point more. 15 HCP with K-x
    // in clubs count as 16 and bid 2NT; 15 with J-x-x-x stay at 15 and do not.
    const int bonus = (clubs >= 2 && holding >= KING) || (clubs >= 3 && holding >= QUEEN) ? 1 : 0;
    const int points = m_hcp + bonus;
    return points >= 16 && points <= 19 && m_hcp <= 18 && m_shortestLength >= 2 && m_longestLength <= 5 &&
           m_longerMajorLength <= 4;
}

bool CPDefenseFlowchart::m1X2Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] < 3)
            return false;
    return m_longestLength < 6;
}

// The take-out double of 2C by the points outside clubs, an ace or a
// guarded king of clubs counted, and the shape.
bool CPDefenseFlowchart::m1XDblTest(const CChartContext&)
{
    const TSuit r = CLUBS;
    // Club honours are taken out and then the ace and a guarded king put back, so a queen or jack
    // of clubs adds nothing. With 12 HCP including K-Q of clubs the count is 12 - 5 + 3 = 10.
    int points = m_hcp - m_hcpBySuit[r];
    if (mHolds(r, ACE))
        points += 4;
    if (m_suitLengths[r] >= 2 && mHolds(r, KING))
        points += 3;
    int shortSuits = 0;  // other suits shorter than four
    bool threeEverywhere = true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == r)
            continue;
        shortSuits += m_suitLengths[s] < 4 ? 1 : 0;
        // Despite its name the flag asks for four cards in a major and three in diamonds.
        threeEverywhere = threeEverywhere && m_suitLengths[s] >= 3 && (!IsMajor(s) || m_suitLengths[s] >= 4);
    }
    // The points needed rise as the shape worsens, so the tests must stay in this order: 10 with
    // four cards in the three other suits, 12 with three diamonds and both majors, 13 with one
    // suit short of four. With two or more such suits the hand also needs 16 HCP.
    if (points < 10)
        return false;
    if (shortSuits == 0)
        return true;
    if (points < 12)
        return false;
    if (threeEverywhere)
        return true;
    if (points < 13)
        return false;
    return shortSuits <= 1 || m_hcp >= 16;
}

bool CPDefenseFlowchart::m1X3Test(const CChartContext&)
{
    return m_suitLengths[m_longestSuit] >= 5;
}

bool CPDefenseFlowchart::mRHO2DTest(const CChartContext&)
{
    return m_hcp >= 16;
}

bool CPDefenseFlowchart::mUnder16Test(const CChartContext&)
{
    return m_hcp >= 10;
}

// A five-card major needs four diamonds beside it, the suit in which the opener is short;
// otherwise it takes six cards.
bool CPDefenseFlowchart::mOver10Test(const CChartContext&)
{
    const auto& l = m_suitLengths;
    return l[HEARTS] >= 6 || l[SPADES] >= 6 || (l[HEARTS] >= 5 && l[DIAMONDS] >= 4) ||
           (l[SPADES] >= 5 && l[DIAMONDS] >= 4);
}

// The cheapest bid of a good suit. In clubs, where 3C would be Michaels,
// the hand doubles with 16+ HCP and otherwise passes.
TCall CPDefenseFlowchart::m1X4(const CChartContext& context)
{
    const TSuit s = m_longestSuit;
    if (s == CLUBS && m_ourProfile->m_conventions.mIsMichaelsOn())
        return mDoubleOrPass(context);
    const int length = m_suitLengths[s];
    // A five-card suit asks for 12 HCP and 2 of them in the suit, while six cards bid on 10 HCP
    // whatever their quality.
    if ((m_hcp >= 12 && length >= 5 && m_hcpBySuit[s] >= 2) || (m_hcp >= 10 && length >= 6))
        return m_lowestLegalBids[s];
    return PASS;
}

TCall CPDefenseFlowchart::mDoubleOrPass(const CChartContext&)
{
    return m_hcp >= 16 ? DOUBLE : PASS;
}

// mOver10Test lets through either major, so the longer is picked here, with spades taking equal
// length.
TCall CPDefenseFlowchart::mLongerMajor10Plus(const CChartContext&)
{
    return m_suitLengths[SPADES] >= m_suitLengths[HEARTS] ? TWO_SPADES : TWO_HEARTS;
}

// Reached with 10 to 15 HCP, which is the range that the 3D overcall is read as.
TCall CPDefenseFlowchart::mNoLongerMajor(const CChartContext&)
{
    return m_suitLengths[DIAMONDS] >= 5 ? THREE_DIAMONDS : PASS;
}

TCall CPDefenseFlowchart::mUnder10(const CChartContext&)
{
    // The points asked drop with length: six diamonds bid from 5 HCP, five from 8. Hands with 10
    // or more have gone another way in the tree, so the 0-9 reading of 3C covers both.
    const int diamonds = m_suitLengths[DIAMONDS];
    return (diamonds >= 6 && m_hcp >= 5) || (diamonds >= 5 && m_hcp >= 8) ? THREE_CLUBS : PASS;
}
