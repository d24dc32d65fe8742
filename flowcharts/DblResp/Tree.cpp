/*
 * Finds the answer to partner's double by walking a table of named yes/no questions from RootNode
 * down to a leaf, which either holds a fixed call or runs a method that computes one. The methods
 * here only read the hand and the auction from members such as suit lengths, unbid suits, point
 * counts and the cheapest legal bid in each strain, so those must describe the current turn before
 * the walk starts. Leaves rely on the questions above them: one that bids a major counts on a test
 * having found it unbid. The small helpers that choose a suit or a level serve several leaves.
 */
#include "flowcharts/DblResp/DblResp.h"

#include "flowcharts/Leben/Leben.h"
#include "flowcharts/frame/CallKinds.h"

// The tree: the top, the answers over a redouble and after a doubled
// notrump opening, then the three-suited double of a one-suited opponent
// (TreeThreeSuited.cpp) and the general answers after a suit opening
// (TreeSuitOpening.cpp). The texts are what the flowchart drawing shows for
// each node.
namespace {

using F = CDblRespFlowchart;

// A decision names the node for yes first and the node for no second, so swapping the two reverses
// the answer. Nodes refer to each other by name, and several are reached from more than one place,
// such as Pass, WeakHand and 1XDbl1; a change to one of these changes each route into it. As an
// example, when 1NT is doubled and the next hand passes, the walk goes RootNode no, NTOrSuit no,
// 1NTDbl1 no, and then 1NTDblPass1 chooses between Pass and the take-out in 1NTDblPass2.
constexpr auto kDblRespNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Redoubled1", "NTOrSuit",
             "The right-hand opponent redoubled, and not to show support?"),
    Decision("Redoubled1", &F::mRedoubled1Test, "RedoubledForumD", "Redoubled1A", "Do we play Forum D?"),
    Leaf("RedoubledForumD", &F::mRedoubledForumD,
         "Jump in a five-card major or six-card minor, else the cheapest four-card major or five-card minor"),
    Decision("Redoubled1A", &F::mRedoubled1ATest, "Redoubled2", "Pass", "A five-card unbid suit?"),
    Leaf("Redoubled2", &F::mRedoubled2, "The longest unbid suit, one level higher with seven cards"),
    Decision("NTOrSuit", &F::mNTOrSuitTest, "OrvikDbl1", "1NTDbl1", "The opening was in a suit?"),
    Decision("1NTDbl1", &F::m1NTDbl1Test, "1NTIntervention1", "1NTDblPass1",
             "The right-hand opponent bid over the double of 1NT?"),
    Decision("1NTIntervention1", &F::m1NTIntervention1Test, "1NTIntervention2", "Pass", "7 points or more?"),
    Decision("1NTIntervention2", &F::m1NTIntervention2Test, "InterventionJumpMajor", "1NTMalvet",
             "10 points or more with an unbid five-card major?"),
    Decision("1NTMalvet", &F::m1NTMalvetTest, "MalvetInterventionMajor", "1NTIntervention3",
             "An unbid four-card major?"),
    Decision("1NTIntervention3", &F::m1NTIntervention3Test, "InterventionMinor", "1NTIntervention4",
             "An unbid five-card minor?"),
    Leaf("1NTIntervention4", &F::m1NTIntervention4,
         "Notrump game with 25 combined HCP, 2NT with 23, else double or pass"),
    Decision("1NTDblPass1", &F::m1NTDblPass1Test, "Pass", "1NTDblPass2",
             "Enough combined HCP to defend 1NT doubled?"),
    Leaf("1NTDblPass2", &F::m1NTDblPass2, "Take out into the best suit, a four-card major first"),
    CallLeaf("Pass", "Pass"),
    Leaf("Dbl", DOUBLE, "Double"),
    CallLeaf("1NT", "1NT"),
    CallLeaf("2NT", "2NT"),
    CallLeaf("3NT", "3NT"),
    Link<CLebenFlowchart>("LebenFlowchart", "The Lebensohl chart decides"),
    Leaf("InterventionJumpMajor", &F::mInterventionJumpMajor, "Jump in the major, to game with the values"),
    Leaf("MalvetInterventionMajor", &F::mMalvetInterventionMajor, "The cheapest bid in the major"),
    Leaf("InterventionMinor", &F::mInterventionMinor, "The minor at the level of the points"),

    // After a suit opening.
    Decision("1XDbl1", &F::m1XDbl1Test, "Intervention1", "1XDblPass1", "The right-hand opponent bid?"),
    Decision("Intervention1", &F::mIntervention1Test, "Dbl", "OldIntervention1", "A responsive double?"),
    Decision("OldIntervention1", &F::mOldIntervention1Test, "InterventionForumD", "OldIntervention1A",
             "Do we play Forum D?"),
    Decision("InterventionForumD", &F::mInterventionForumDTest, "OrvikCheckPass", "InterventionForumD2",
             "4 HCP or less?"),
    Leaf("OrvikCheckPass", &F::mOrvikCheckPass, "Compete only with a long fit, else pass"),
    Leaf("InterventionForumD2", &F::mInterventionForumD2,
         "A four-card major or five-card minor, jumping with 9 HCP; else notrump or the cue bid"),
    Decision("OldIntervention1A", &F::mOldIntervention1ATest, "Intervention2", "OrvikCheckPass",
             "7 points or more?"),
    Decision("Intervention2", &F::mIntervention2Test, "InterventionJumpMajor", "MalvetIntervention2Half",
             "10 points or more with an unbid five-card major?"),
    Decision("MalvetIntervention2Half", &F::mMalvetIntervention2HalfTest, "MalvetInterventionMajor",
             "Intervention3", "An unbid four-card major?"),
    Decision("Intervention3", &F::mIntervention3Test, "InterventionMinor", "Intervention4",
             "An unbid five-card minor?"),
    Decision("Intervention4", &F::mIntervention4Test, "SuitStopped", "OrvikIntervention5",
             "Their suits stopped?"),
    Leaf("SuitStopped", &F::mSuitStopped, "Notrump at the level of the HCP"),
    Leaf("OrvikIntervention5", &F::mOrvikIntervention5, "Compete in an eight-card fit, else pass"),
    Decision("1XDblPass1", &F::m1XDblPass1Test, "Pass", "1XDblPass2", "Pass for penalties?"),
    Decision("1XDblPass2", &F::m1XDblPass2Test, "LebenFlowchart", "1XDblPassForumD",
             "Lebensohl over their weak two doubled?"),
    Decision("1XDblPassForumD", &F::m1XDblPassForumDTest, "1XDblPassForumD1", "Old1XDblPass2",
             "Do we play Forum D?"),
    Decision("1XDblPassForumD1", &F::m1XDblPassForumD1Test, "1XDblPassForumDWeak", "1XDblPassForumDStrong",
             "7 HCP or less?"),
    Leaf("1XDblPassForumDWeak", &F::m1XDblPassForumDWeak, "The cheapest bid in the best suit"),
    Decision("1XDblPassForumDStrong", &F::m1XDblPassForumDStrongTest, "1XDblPassForumDStrong1",
             "1XDblPassForumDStrong2", "11 HCP or more?"),
    Leaf("1XDblPassForumDStrong1", &F::m1XDblPassForumDStrong1, "Game in a five-card major, notrump or the cue bid"),
    Leaf("1XDblPassForumDStrong2", &F::m1XDblPassForumDStrong2, "Jump in the best suit, or notrump"),
    Decision("Old1XDblPass2", &F::mOld1XDblPass2Test, "WeakHand", "1XDblPass3", "9 points or less?"),
    Leaf("WeakHand", &F::mWeakHand, "The cheapest bid in the best suit, a four-card major first"),
    Decision("1XDblPass3", &F::m1XDblPass3Test, "CueBidIfLow", "1XDblPass4", "13 points or more?"),
    Decision("CueBidIfLow", &F::mCueBidIfLowTest, "CueBid", "1XDblPass4",
             "The cue bid is cheap enough, with four cards in the unbid majors?"),
    Leaf("CueBid", &F::mCueBid, "Cue bid the opener's suit"),
    Decision("1XDblPass4", &F::m1XDblPass4Test, "Major", "1XDblPass5", "An unbid four-card major?"),
    Leaf("Major", &F::mMajor, "Jump in the major"),
    Leaf("1XDblPass5", &F::m1XDblPass5, "Notrump with the opener's suit held, else a jump in a minor"),

    // The three-suited double without interference.
    Decision("OrvikDbl1", &F::mOrvikDbl1Test, "Orvik3Suited", "1XDbl1", "The opponents have bid one suit only?"),
    Decision("Orvik3Suited", &F::mOrvik3SuitedTest, "Orvik3SuitedImmediate", "1XDbl1",
             "Partner doubled the opening?"),
    Decision("Orvik3SuitedImmediate", &F::mOrvik3SuitedImmediateTest, "Orvik3SuitedInterference",
             "Orvik3SuitedImmediateCheckPenaltyPass", "The right-hand opponent bid or redoubled?"),
    Decision("Orvik3SuitedImmediateCheckPenaltyPass", &F::mOrvik3SuitedImmediateCheckPenaltyPassTest, "Pass",
             "Orvik3SuitedImmediate2", "Pass for penalties?"),
    Decision("Orvik3SuitedImmediate2", &F::mOrvik3SuitedImmediate2Test, "Orvik1X3SuitedImmediate",
             "Orvik3SuitedImmediate3", "A one-level opening (or a Precision 2C)?"),
    Decision("Orvik1X3SuitedImmediate", &F::mOrvik1X3SuitedImmediateTest, "Orvik1X3SuitedGF",
             "Orvik1X3SuitedImmediate2", "Game values?"),
    Decision("Orvik1X3SuitedGF", &F::mOrvik1X3SuitedGFTest, "OrvikCueBid", "Orvik1X3SuitedGF2", "17 points or more?"),
    Leaf("OrvikCueBid", &F::mOrvikCueBid, "Cue bid the opener's suit one level higher"),
    Decision("Orvik1X3SuitedGF2", &F::mOrvik1X3SuitedGF2Test, "OrvikBid4MajorOverOpening", "Orvik1X3SuitedGF3",
             "A good five-card major?"),
    Leaf("OrvikBid4MajorOverOpening", &F::mOrvikBid4MajorOverOpening, "Game in the better major"),
    Decision("Orvik1X3SuitedGF3", &F::mOrvik1X3SuitedGF3Test, "3NT", "OrvikCueBid", "3NT with the suit stopped?"),
    Decision("Orvik1X3SuitedImmediate2", &F::mOrvik1X3SuitedImmediate2Test, "Orvik1X3SuitedInvitational",
             "Orvik1X3suitedWeak", "Invitational values?"),
    Decision("Orvik1X3SuitedInvitational", &F::mOrvik1X3SuitedInvitationalTest, "Orvik1XJumpMajor",
             "Orvik1X3SuitedInvitational2", "A four-card major?"),
    Leaf("Orvik1XJumpMajor", &F::mOrvik1XJumpMajor, "Jump in the major"),
    Decision("Orvik1X3SuitedInvitational2", &F::mOrvik1X3SuitedInvitational2Test, "2NT",
             "Orvik1X3SuitedInvitational3", "2NT with the suit stopped?"),
    Decision("Orvik1X3SuitedInvitational3", &F::mOrvik1X3SuitedInvitational3Test, "Orvik1XMinorJump",
             "Orvik1X3SuitedInvitationalDesperate", "A five-card minor?"),
    Leaf("Orvik1XMinorJump", &F::mOrvik1XMinorJump, "Jump in the minor"),
    Decision("Orvik1X3SuitedInvitationalDesperate", &F::mOrvik1X3SuitedInvitationalDesperateTest,
             "Orvik1X3suitedWeak", "Orvik1X3SuitedInvitationalDesperate2", "No long suit and 11 points at most?"),
    Leaf("Orvik1X3SuitedInvitationalDesperate2", &F::mOrvik1X3SuitedInvitationalDesperate2,
         "Pass with the opener's suit, else 2NT or a jump in a minor"),
    Decision("Orvik1X3suitedWeak", &F::mOrvik1X3suitedWeakTest, "Orvik1XPreemptiveJump", "Orvik1X3SuitedWeak2",
             "A long suit to preempt in?"),
    Leaf("Orvik1XPreemptiveJump", &F::mOrvik1XPreemptiveJump, "Preempt in the long suit"),
    Decision("Orvik1X3SuitedWeak2", &F::mOrvik1X3SuitedWeak2Test, "1NT", "WeakHand",
             "1NT with the opener's suit held?"),
    Decision("Orvik3SuitedImmediate3", &F::mOrvik3SuitedImmediate3Test, "Orvik2X3SuitedImmediate",
             "Orvik3SuitedImmediate4", "A two-level opening?"),
    Decision("Orvik2X3SuitedImmediate", &F::mOrvik2X3SuitedImmediateTest, "LebenFlowchart", "1XDbl1",
             "Lebensohl after the weak two?"),
    Decision("Orvik3SuitedImmediate4", &F::mOrvik3SuitedImmediate4Test, "Orvik3X3SuitedImmediate", "1XDbl1",
             "A three-level opening?"),
    Decision("Orvik3X3SuitedImmediate", &F::mOrvik3X3SuitedImmediateTest, "Orvik3XSuitedImmediateGF",
             "Orvik3XSuitedImmediate2", "Game values?"),
    Decision("Orvik3XSuitedImmediateGF", &F::mOrvik3XSuitedImmediateGFTest, "OrvikCueBid",
             "Orvik3XSuitedImmediateGF2", "17 points or more?"),
    Decision("Orvik3XSuitedImmediateGF2", &F::mOrvik3XSuitedImmediateGF2Test, "OrvikBid4MajorOverOpening",
             "Orvik3XSuitedImmediateGF3", "Game in a major?"),
    Decision("Orvik3XSuitedImmediateGF3", &F::mOrvik3XSuitedImmediateGF3Test, "3NT", "Orvik3XSuitedImmediateGF4",
             "3NT with the suit stopped?"),
    Decision("Orvik3XSuitedImmediateGF4", &F::mOrvik3XSuitedImmediateGF4Test, "OrvikBidFiveMinorOverOpening",
             "OrvikCueBid", "A five-card minor?"),
    Leaf("OrvikBidFiveMinorOverOpening", &F::mOrvikBidFiveMinorOverOpening, "Game in the better minor"),
    Decision("Orvik3XSuitedImmediate2", &F::mOrvik3XSuitedImmediate2Test, "3NT", "Orvik3XSuitedImmediate3",
             "3NT with the suit well held?"),
    Decision("Orvik3XSuitedImmediate3", &F::mOrvik3XSuitedImmediate3Test, "OrvikBidGame", "WeakHand",
             "A long suit for game?"),
    Decision("OrvikBidGame", &F::mOrvikBidGameTest, "OrvikBid4MajorOverOpening", "OrvikBidFiveMinorOverOpening",
             "Game in a major rather than a minor?"),

    // The three-suited double after interference.
    Decision("Orvik3SuitedInterference", &F::mOrvik3SuitedInterferenceTest, "OrvikRedoubled",
             "OrvikInterference2", "The right-hand opponent redoubled?"),
    Leaf("OrvikRedoubled", &F::mOrvikRedoubled, "The cheapest bid in a five-card suit, else pass"),
    Decision("OrvikInterference2", &F::mOrvikInterference2Test, "OrvikInterferenceResponsiveDouble",
             "OrvikInterference3", "Do we play responsive doubles?"),
    Decision("OrvikInterferenceResponsiveDouble", &F::mOrvikInterferenceResponsiveDoubleTest, "Dbl",
             "OrvikInterference3", "A responsive double?"),
    Decision("OrvikInterference3", &F::mOrvikInterference3Test, "Dbl", "OrvikInterference4",
             "Double for penalties?"),
    Decision("OrvikInterference4", &F::mOrvikInterference4Test, "OrvikInterferenceGF", "OrvikInterference5",
             "13 or more, HCP and shape?"),
    Leaf("OrvikInterferenceGF", &F::mOrvikInterferenceGF, "Game in a major, the cue bid, 3NT or double"),
    Decision("OrvikInterference5", &F::mOrvikInterference5Test, "OrvikInterferenceInvitational",
             "OrvikInterference6", "10 or more, HCP and shape?"),
    Leaf("OrvikInterferenceInvitational", &F::mOrvikInterferenceInvitational,
         "An invitational jump, 2NT, the cue bid or double"),
    Leaf("OrvikInterference6", &F::mOrvikInterference6, "The cheapest bid in a long suit, else pass"),
});

} // namespace

// constinit makes the compiler reject the tree unless it can be initialised statically, so it is
// ready before dynamic initialisers in other source files run and does not depend on their order.
constinit const CTreeOf<CDblRespFlowchart> CDblRespFlowchart::kTree{kDblRespNodes};

// Suits already bid do not count: with six hearts and four clubs after a heart opening the result
// can be 4, not 6. It is 0 when the hand has no card in an unbid suit, a case callers must handle
// before matching a suit against this length.
int CDblRespFlowchart::mLongestUnbid() const
{
    int longest = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] > longest)
            longest = m_suitLengths[s];
    return longest;
}

// With both majors unbid the longer one wins and equal length gives hearts, so 5-5 is bid as
// hearts. Callers must know that at least one major is unbid, because the first test returns
// hearts without checking that hearts are free.
TSuit CDblRespFlowchart::mInterventionMajor() const
{
    if (!m_unbidSuits[SPADES])
        return HEARTS;
    if (!m_unbidSuits[HEARTS])
        return SPADES;
    return m_suitLengths[SPADES] > m_suitLengths[HEARTS] ? SPADES : HEARTS;
}

// Turns total points into the highest level the hand may compete at: 7 to 9 points give two, 10 to
// 12 give three, 13 or more give four, and less than 7 gives one. The major leaf uses it as a
// ceiling, while the minor leaf bids at exactly this level if it can.
int CDblRespFlowchart::mCompetitiveLevel() const
{
    if (m_totalPoints >= 13)
        return 4;
    if (m_totalPoints >= 10)
        return 3;
    return m_totalPoints >= 7 ? 2 : 1;
}

// Looks for a four-card major first and only then for the longest unbid suit. The flag marks the
// weak answers after a suit opening, which have extra notrump rules; the take-out of a doubled 1NT
// passes false and skips them.
TCall CDblRespFlowchart::mCheapestInLongestUnbid(bool weakHand)
{
    const int longest = mLongestUnbid();
    // Hearts come first only if they can be bid at the level where spades are cheapest and are at
    // least as long as spades. After a 1D opening with 4-4 in the majors this gives 1H; with four
    // hearts and five spades the next test gives 1S.
    if (m_unbidSuits[HEARTS] && mAvailable(BID(LevelOf(m_lowestLegalBids[SPADES]), HEARTS)) &&
        m_suitLengths[HEARTS] >= 4 && m_suitLengths[HEARTS] >= m_suitLengths[SPADES])
        return m_lowestLegalBids[HEARTS];
    if (mUnbidWith(SPADES, 4))
        return m_lowestLegalBids[SPADES];
    if (weakHand && StrainOf(m_lowestLegalBid) == NOTRUMP)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] == longest)
                return m_lowestLegalBids[s];
    // The first major of that length, else minor, among the suits at or
    // above the strain of the cheapest bid; then below it.
    const TStrain from = StrainOf(m_lowestLegalBid);
    // Suits in the first pass can be bid at the level of the cheapest bid, those in the second
    // need one level more. After a 2D opening the cheapest bid is 2H, so three spades are bid as
    // 2S before three clubs, which would cost 3C.
    for (bool above : {true, false})
        for (TSuit s : {HEARTS, SPADES, CLUBS, DIAMONDS})
            if ((s >= from) == above && m_unbidSuits[s] && m_suitLengths[s] == longest && longest > 0) {
                // A weak hand prefers 1NT to a minor it would have to bid
                // below the strain of the cheapest bid.
                if (weakHand && !above && IsMinor(s) && m_stoppers[m_openingStrain] >= 2 && m_hcp >= 7 &&
                    m_lowestLegalBid <= ONE_NOTRUMP)
                    return ONE_NOTRUMP;
                return m_lowestLegalBids[s];
            }
    // Reached only when the hand has no card in an unbid suit; otherwise one of the two passes
    // would have matched the longest length.
    return m_lowestLegalBids[NOTRUMP];
}

// The top, the redoubles and the notrump openings.

bool CDblRespFlowchart::mRootNodeTest(const CChartContext&)
{
    // A support redouble is treated like no redouble at all: the walk goes on to NTOrSuit and the
    // normal answers instead of the escape from a redoubled contract.
    return m_callBack1 == REDOUBLE && !mIsSupportRedouble();
}

bool CDblRespFlowchart::mRedoubled1Test(const CChartContext&)
{
    return mForumD();
}

// One suit is enough for yes. The answer no leads straight to Pass, so the leaf Redoubled2 runs
// only for a hand that has such a suit.
bool CDblRespFlowchart::mRedoubled1ATest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mUnbidWith(s, 5))
            return true;
    return false;
}

bool CDblRespFlowchart::mNTOrSuitTest(const CChartContext&)
{
    return m_openingStrain != NOTRUMP;
}

// Yes opens the competitive branch. Any other call on the right, including a support redouble that
// RootNode let through, takes the branch where 1NT doubled may still be passed out.
bool CDblRespFlowchart::m1NTDbl1Test(const CChartContext&)
{
    return IsBid(m_callBack1);
}

// This gate also fixes the lowest level for the leaves below it: with 7 points mCompetitiveLevel
// gives at least two.
bool CDblRespFlowchart::m1NTIntervention1Test(const CChartContext&)
{
    return m_totalPoints >= 7;
}

// The suit-opening chart asks this same question through mIntervention2Test, so a new threshold
// here moves both charts. The walk then ends in mInterventionJumpMajor, which relies on the points
// and the long major found here.
bool CDblRespFlowchart::m1NTIntervention2Test(const CChartContext&)
{
    return m_totalPoints >= 10 && (mUnbidWith(HEARTS, 5) || mUnbidWith(SPADES, 5));
}

// Shared with the suit-opening chart, both for competing over a bid and for the jump in a major
// after a pass. It sets no point limit itself; the nodes above it do that.
bool CDblRespFlowchart::m1NTMalvetTest(const CChartContext&)
{
    return mUnbidWith(HEARTS, 4) || mUnbidWith(SPADES, 4);
}

// Asked only after the majors have been ruled out, so a four-card major is shown before a longer
// minor. The suit-opening chart uses the same test.
bool CDblRespFlowchart::m1NTIntervention3Test(const CChartContext&)
{
    return mUnbidWith(CLUBS, 5) || mUnbidWith(DIAMONDS, 5);
}

// Compares the minimum of the combined count, so points that partner may hold but has not promised
// do not help. If the sum falls short the hand must run, even without a good suit.
bool CDblRespFlowchart::m1NTDblPass1Test(const CChartContext&)
{
    return m_partnershipHcp.m_min >= mNotrumpDefenceHcp();
}

// Tries the long suits first, since they jump, and then the shorter ones at their cheapest level.
// A hand that fits none of the cases passes and leaves it to partner to choose.
TCall CDblRespFlowchart::mRedoubledForumD(const CChartContext&)
{
    // The first match wins, so spades go before hearts and both majors before a six-card minor.
    // Adding 16 to a bid raises it one level in the same strain: over a redoubled 1D, five spades
    // turn 1S into 2S.
    for (auto [suit, length] : {std::pair{SPADES, 5}, {HEARTS, 5}, {DIAMONDS, 6}, {CLUBS, 6}})
        if (mUnbidWith(suit, length))
            return m_lowestLegalBids[suit] + 16;
    // With both majors the cheaper bid is wanted. Hearts are cheaper if both can be bid at the
    // same level, as with 1H and 1S after a club opening; if hearts need a higher level, spades
    // are bid.
    if (mUnbidWith(HEARTS, 4) && mUnbidWith(SPADES, 4))
        return LevelOf(m_lowestLegalBids[HEARTS]) == LevelOf(m_lowestLegalBids[SPADES]) ? m_lowestLegalBids[HEARTS]
                                                                                        : m_lowestLegalBids[SPADES];
    if (mUnbidWith(HEARTS, 4))
        return m_lowestLegalBids[HEARTS];
    if (mUnbidWith(SPADES, 4))
        return m_lowestLegalBids[SPADES];
    // The same rule as for the majors: clubs if both minors are available at one level, else
    // diamonds. After a heart opening that means 2C rather than 2D.
    if (mUnbidWith(CLUBS, 5) && mUnbidWith(DIAMONDS, 5))
        return LevelOf(m_lowestLegalBids[CLUBS]) == LevelOf(m_lowestLegalBids[DIAMONDS])
                   ? m_lowestLegalBids[CLUBS]
                   : m_lowestLegalBids[DIAMONDS];
    if (mUnbidWith(CLUBS, 5))
        return m_lowestLegalBids[CLUBS];
    if (mUnbidWith(DIAMONDS, 5))
        return m_lowestLegalBids[DIAMONDS];
    return PASS;
}

// After an opening above the one level the bid can be insufficient; the
// critic of computed calls turns it into a pass.
TCall CDblRespFlowchart::mRedoubled2(const CChartContext&)
{
    TSuit suit = m_longestSuit;
    // The longest suit may be one the opponents bid. Then the search starts from the highest unbid
    // suit and moves only to a strictly longer one, so equal length keeps the higher suit.
    if (!m_unbidSuits[suit]) {
        suit = SPADES;
        while (suit > CLUBS && !m_unbidSuits[suit])
            --suit;
        for (TSuit s : {HEARTS, DIAMONDS, CLUBS})
            if (m_unbidSuits[s] && m_suitLengths[s] > m_suitLengths[suit])
                suit = s;
    }
    // The level is counted from one or two, not from the cheapest legal bid. With seven spades
    // over a redoubled 1D, 1S is available, so the level goes from 1 to 2 and the bid is 2S.
    int level = mAvailable(BID(1, suit)) ? 1 : 2;
    if (m_suitLengths[suit] >= 7)
        ++level;
    return BID(level, suit);
}

// Comes last on this branch, when no unbid suit is long enough to bid. The double replaces a
// notrump bid that the auction has already passed: with 23 combined HCP, 2NT is still possible
// over 2S, but over 3C the answer is a double.
TCall CDblRespFlowchart::m1NTIntervention4(const CChartContext&)
{
    if (m_partnershipHcp.m_min >= 25)
        return m_lowestLegalBid <= THREE_NOTRUMP ? THREE_NOTRUMP : DOUBLE;
    if (m_partnershipHcp.m_min >= 23)
        return m_lowestLegalBid <= TWO_NOTRUMP ? TWO_NOTRUMP : DOUBLE;
    return PASS;
}

TCall CDblRespFlowchart::m1NTDblPass2(const CChartContext&)
{
    return mCheapestInLongestUnbid(false);
}

// The test before this leaf asks for 10 points and a five-card major, so the sum of points and
// length starts at 15. That sum decides between a jump, game and slam, while the available levels
// decide what still counts as a jump.
TCall CDblRespFlowchart::mInterventionJumpMajor(const CChartContext&)
{
    const TSuit m = mInterventionMajor();
    const int strength = m_totalPoints + m_suitLengths[m];
    int level = 1;
    // If the one level is open the jump goes to two. Otherwise three is the goal, or four from a
    // sum of 18: when hearts can no longer be bid at the one level, 12 points and five hearts make
    // 17 and give 3H, while 13 points give 4H.
    if (mAvailable(BID(1, m)))
        level = 2;
    else if (mAvailable(BID(3, m)))
        level = strength >= 18 ? 4 : 3;
    else if (mAvailable(BID(4, m)))
        level = 4;
    else if (mAvailable(BID(5, m)) && strength >= 21)
        level = 5;
    // Stands outside the chain above so that a sum of 24, such as 18 points and a six-card suit,
    // overrides whichever level was chosen there.
    if (mAvailable(BID(6, m)) && strength >= 24)
        level = 6;
    // The level is still 1 if no step above applied, for example when only 5H is left and the sum
    // is under 21. The one level is gone by then, so the result is a pass.
    return mAvailable(BID(level, m)) ? BID(level, m) : PASS;
}

TCall CDblRespFlowchart::mMalvetInterventionMajor(const CChartContext&)
{
    const TSuit m = mInterventionMajor();
    const TCall cheapest = m_lowestLegalBids[m];
    // The points set a ceiling, and the bid itself stays as cheap as possible: 13 points allow the
    // four level but still bid 2H if that is enough.
    if (mAvailable(BID(mCompetitiveLevel(), m)))
        return cheapest;
    // Beyond the points, a known fit can justify the bid: the partnership needs six cards more
    // than the level. With 8 points over 2S, 3H is above the two level the points allow, so it
    // takes nine hearts between the two hands.
    if (m_partnershipLengths[m].m_min >= LevelOf(cheapest) + 6 && m_totalPoints >= 4)
        return cheapest;
    return PASS;
}

TCall CDblRespFlowchart::mInterventionMinor(const CChartContext&)
{
    TSuit m = CLUBS;
    if (!m_unbidSuits[DIAMONDS])
        m = CLUBS;
    else if (!m_unbidSuits[CLUBS])
        m = DIAMONDS;
    else
        m = m_suitLengths[DIAMONDS] > m_suitLengths[CLUBS] ? DIAMONDS : CLUBS;
    // Unlike the major leaf, this one prefers the full level of the points to the cheapest bid:
    // over 1S, 10 points and five clubs bid 3C although 2C is available.
    const TCall cheapest = m_lowestLegalBids[m];
    const TCall wanted = BID(mCompetitiveLevel(), m);
    if (mAvailable(wanted))
        return wanted;
    if (m_partnershipLengths[m].m_min >= LevelOf(cheapest) + 6 && m_totalPoints >= 4)
        return cheapest;
    // Lets a five-three fit compete up to 3D, where the rule above would ask for nine cards. With
    // 8 points and five clubs over 2S, 3C is bid if partner has shown at least three clubs and no
    // more.
    if (cheapest <= THREE_DIAMONDS && m_suitLengths[m] == 5 && m_partnerShownLengths[m].m_min == 3)
        return cheapest;
    return PASS;
}
