/*
 * Lays out the chart's decisions as a table whose entries name their successors, the first name
 * being taken on yes and the second on no. Openings are sorted by a chain from RootNode to
 * Overcall5, and what none of those questions accepts goes to the four-level subtree. Each subtree
 * then asks about the hand until it reaches a leaf, which either holds a fixed call or runs a
 * method that picks one. Leaves such as Pass, CueBid and JumpOvercall serve several subtrees, so
 * changing one affects every branch that names it.
 */
#include "flowcharts/Overcall/Overcall.h"

// The whole tree in one table: the sorting of the openings, the subtree
// over one of a suit with the leaves the others share, then the subtrees
// over 1NT and over two-level and higher openings.
namespace {

using F = COvercallFlowchart;

// The order of questions sets the priority, since the first yes takes the branch: over one of a
// suit, a hand fit for both 1NT and a simple overcall bids 1NT. A hand with the shape but not the
// values for a double rejoins at 1X3, like one without the shape. Over 1NT, playing Cappelletti,
// DONT, Astro, Brozel, Hello or Robinson keeps the hand in that system's branch, so it never
// reaches the natural overcall at 1NT2; a Landy refusal goes on to the later questions. Links are
// names, so renaming a node means changing every entry that points to it.
constexpr auto kOvercallNodes = MakeTree<F>({
    // Which kind of opening.
    Decision("RootNode", &F::mRootNodeTest, "1X1", "Overcall1", "Did they open one of a suit?"),
    Decision("Overcall1", &F::mOvercall1Test, "1NT1", "Overcall2", "Did they open 1NT?"),
    Decision("Overcall2", &F::mOvercall2Test, "Flannery1", "Overcall2B", "A Flannery 2D?"),
    Decision("Overcall2B", &F::mOvercall2BTest, "WeakTwo1", "Overcall3", "A weak two in diamonds, hearts or spades?"),
    Decision("Overcall3", &F::mOvercall3Test, "Orvik3X2", "Overcall4", "A three-level preempt?"),
    Decision("Overcall4", &F::mOvercall4Test, "2X1", "Overcall5", "Any other two-level suit opening?"),
    Decision("Overcall5", &F::mOvercall5Test, "2X2", "4Level1", "2NT or 3NT?"),

    // Over one of a suit.
    Decision("1X1", &F::m1X1Test, "BidGhestem", "CheckLM5eTwoSuited",
             "Ghestem, 5-11 HCP and two five-card suits outside the opener's?"),
    Leaf("BidGhestem", &F::mBidGhestem, "The Ghestem bid for the two suits"),
    Decision("CheckLM5eTwoSuited", &F::mCheckLM5eTwoSuitedTest, "BidLM5eTwoSuited", "Orvik1X1B",
             "La Majeure's two-suiter: two five-card suits and 12 points, 15 vulnerable?"),
    Leaf("BidLM5eTwoSuited", &F::mBidLM5eTwoSuited, "The La Majeure bid for the two suits"),
    Decision("Orvik1X1B", &F::mOrvik1X1BTest, "CueBid", "Orvik1X1C", "A strong Michaels hand, 16+ HCP?"),
    Leaf("CueBid", &F::mCueBid, "The cheapest bid in the opener's strain"),
    Decision("Orvik1X1C", &F::mOrvik1X1CTest, "2NT", "1X1B", "A strong unusual notrump hand, 16+ HCP?"),
    CallLeaf("2NT", "2NT"),
    Decision("1X1B", &F::m1X1BTest, "CueBid", "Mirk1X1",
             "No two-suited cue-bid played, and a hand worth a strong cue-bid?"),
    Decision("Mirk1X1", &F::mMirk1X1Test, "1NT", "1X2",
             "16-18 HCP, balanced, the opener's suit stopped and no five-card major to bid at the one level?"),
    CallLeaf("1NT", "1NT"),
    Decision("1X2", &F::m1X2Test, "1XDbl", "1X3", "The shape for a take-out double?"),
    Decision("1XDbl", &F::m1XDblTest, "Double", "1X3", "The values for a take-out double?"),
    CallLeaf("Double", "Double"),
    Decision("1X3", &F::m1X3Test, "1X5", "CheckNatural2C", "A five-card suit to overcall in?"),
    Decision("1X5", &F::m1X5Test, "1X4", "1X6", "Within the range of a simple overcall?"),
    Decision("1X4", &F::m1X4Test, "OrvikSimpleOvercall", "Orvik1X4",
             "Good enough to overcall at this level and riskiness?"),
    Leaf("OrvikSimpleOvercall", &F::mOrvikSimpleOvercall,
         "The cheapest bid in the suit, a preemptive jump, or game in a long major"),
    Decision("Orvik1X4", &F::mOrvik1X4Test, "CueBid", "Orvik1X4B", "A weak Michaels hand?"),
    Decision("Orvik1X4B", &F::mOrvik1X4BTest, "2NT", "Orvik1X4C", "A weak unusual notrump hand?"),
    Decision("Orvik1X4C", &F::mOrvik1X4CTest, "OrvikWJO", "Pass",
             "Weak jump overcalls, a six-card unbid suit and at most 11 HCP?"),
    Leaf("OrvikWJO", &F::mOrvikWJO, "A weak jump as the suit, the vulnerability and the riskiness allow"),
    CallLeaf("Pass", "Pass"),
    Decision("1X6", &F::m1X6Test, "1X7", "Dbl", "Too strong to overcall, with a long suit?"),
    Decision("1X7", &F::m1X7Test, "CueBid", "JumpOvercall",
             "No two-suited cue-bid played, 18 points and nine playing tricks?"),
    Leaf("JumpOvercall", &F::mJumpOvercall, "A single jump in the suit"),
    CallLeaf("Dbl", "Double"),
    Decision("CheckNatural2C", &F::mCheckNatural2CTest, "2C", "DoubleOrPass",
             "La Majeure or Ghestem, and a natural 2C with five good clubs?"),
    CallLeaf("2C", "2C"),
    Leaf("DoubleOrPass", &F::mDoubleOrPass, "Double with 15 HCP, otherwise pass"),

    // Over 1NT.
    Decision("1NT1", &F::m1NT1Test, "Dbl", "1NTConsiderCappelletti", "A penalty double of 1NT?"),
    Decision("1NTConsiderCappelletti", &F::m1NTConsiderCappellettiTest, "1NTCappelletti", "1NTCheckDONT",
             "Playing Cappelletti?"),
    Decision("1NTCappelletti", &F::m1NTCappellettiTest, "1NTBidCappelletti", "1NTCappelletti2",
             "A hand for one of Cappelletti's bids?"),
    Leaf("1NTBidCappelletti", &F::m1NTBidCappelletti, "Cappelletti's bid for the shape"),
    Leaf("1NTCappelletti2", &F::m1NTCappelletti2, "Three of a good seven-card suit, otherwise pass"),
    Decision("1NTCheckDONT", &F::m1NTCheckDONTTest, "1NTDONT", "1NTCheckAstro", "Playing DONT?"),
    Leaf("1NTDONT", &F::m1NTDONT, "DONT's bid for the shape, or pass"),
    Decision("1NTCheckAstro", &F::m1NTCheckAstroTest, "1NTAstro", "1NTCheckBrozel", "Playing Astro?"),
    Leaf("1NTAstro", &F::m1NTAstro, "Astro's bid for the shape, or pass"),
    Decision("1NTCheckBrozel", &F::m1NTCheckBrozelTest, "1NTBrozel", "1NTCheckLandy", "Playing Brozel?"),
    Decision("1NTBrozel", &F::m1NTBrozelTest, "1NTBrozel2", "1NTBrozel3",
             "Two five-card suits and the strength for Brozel's two-suiters?"),
    Leaf("1NTBrozel2", &F::m1NTBrozel2, "Brozel's bid for the two suits"),
    Decision("1NTBrozel3", &F::m1NTBrozel3Test, "Double", "1NTBrozel4", "13 points and a six-card suit?"),
    Decision("1NTBrozel4", &F::m1NTBrozel4Test, "1NTBrozel5", "Pass",
             "16 points and a three-suiter with a singleton or void?"),
    Leaf("1NTBrozel5", &F::m1NTBrozel5, "Three of the short suit"),
    Decision("1NTCheckLandy", &F::m1NTCheckLandyTest, "2C", "1NTCheckHello",
             "Landy with both majors and 13 points?"),
    Decision("1NTCheckHello", &F::m1NTCheckHelloTest, "1NTHello", "1NTCheckRobinson", "Playing Hello?"),
    Leaf("1NTHello", &F::m1NTHello, "Hello's bid for the shape, or pass"),
    Decision("1NTCheckRobinson", &F::m1NTCheckRobinsonTest, "1NTRobinson", "1NT2", "Playing Robinson?"),
    Leaf("1NTRobinson", &F::m1NTRobinson, "Robinson's bid for the shape, or pass"),
    Decision("1NT2", &F::m1NT2Test, "1NT3", "Pass", "A five-card suit worth a natural overcall?"),
    Leaf("1NT3", &F::m1NT3, "The suit at the level of the playing tricks"),

    // Over a Flannery 2D.
    Leaf("Flannery1", &F::mFlannery1, "The defence to Flannery: the minors, notrump, or a double"),

    // Over a weak two.
    Decision("WeakTwo1", &F::mWeakTwo1Test, "2NT", "WeakTwo1AndAHalf",
             "16-19 HCP, balanced, the opener's suit stopped and no five-card major to bid at the two level?"),
    Decision("WeakTwo1AndAHalf", &F::mWeakTwo1AndAHalfTest, "3NT", "WeakTwoSevenFourths",
             "20-22 HCP, balanced, and a strong stopper in the opener's suit?"),
    CallLeaf("3NT", "3NT"),
    Decision("WeakTwoSevenFourths", &F::mWeakTwoSevenFourthsTest, "CueBid", "WeakTwo2",
             "Both majors four cards long and 20 points?"),
    Decision("WeakTwo2", &F::mWeakTwo2Test, "WeakTwoDbl", "WeakTwo3",
             "No six-card suit and three cards in each unbid suit?"),
    Decision("WeakTwoDbl", &F::mWeakTwoDblTest, "Double", "WeakTwo3", "The values for a take-out double?"),
    Decision("WeakTwo3", &F::mWeakTwo3Test, "WeakTwo4", "DoubleOrPass", "A five-card suit to overcall in?"),
    Decision("WeakTwo4", &F::mWeakTwo4Test, "WeakTwo5", "Pass",
             "Good enough to overcall at this level and riskiness?"),
    Decision("WeakTwo5", &F::mWeakTwo5Test, "OrvikSimpleOvercall", "WeakTwo6",
             "Fewer than seven playing tricks, or fewer than 18 points?"),
    Decision("WeakTwo6", &F::mWeakTwo6Test, "WeakTwo7", "Dbl", "A six-card suit?"),
    Decision("WeakTwo7", &F::mWeakTwo7Test, "CueBid", "JumpOvercall", "20 points or nine playing tricks?"),

    // Over a three-level preempt.
    Decision("Orvik3X2", &F::mOrvik3X2Test, "Orvik3X3", "Pass",
             "Enough to act: 13 points with a six-card suit, or 15 (14 over a first-seat preempt)?"),
    Decision("Orvik3X3", &F::mOrvik3X3Test, "3NT", "Orvik3X4",
             "19 HCP, no singleton or void, and the opener's suit stopped?"),
    Decision("Orvik3X4", &F::mOrvik3X4Test, "Orvik3XOvercall", "Orvik3X5", "A good suit to bid?"),
    Leaf("Orvik3XOvercall", &F::mOrvik3XOvercall, "The cheapest bid in the suit, or three of a five-card major"),
    Decision("Orvik3X5", &F::mOrvik3X5Test, "Dbl", "Orvik3X6",
             "Short in the opener's suit, with the unbid suits for a take-out double?"),
    Decision("Orvik3X6", &F::mOrvik3X6Test, "Orvik3XCuebid", "Orvik3X7", "A Michaels two-suiter?"),
    Leaf("Orvik3XCuebid", &F::mOrvik3XCuebid, "The cue-bid of the opener's strain one level higher"),
    Decision("Orvik3X7", &F::mOrvik3X7Test, "Dbl", "Pass", "18 HCP?"),

    // Over other two-level openings, 2NT and 3NT.
    Decision("2X1", &F::m2X1Test, "Double", "2X2", "15 HCP and four cards in each other suit?"),
    Decision("2X2", &F::m2X2Test, "2X3", "Pass", "A seven-card suit, or a good six-card suit?"),
    Leaf("2X3", &F::m2X3, "The long suit at the level of the playing tricks"),

    // Over four-level and higher openings.
    Decision("4Level1", &F::m4Level1Test, "4Level2", "4Level3",
             "A good suit whose playing tricks reach its cheapest level?"),
    Leaf("4Level2", &F::m4Level2, "The suit at the level of the playing tricks"),
    Decision("4Level3", &F::m4Level3Test, "Dbl", "4Level4",
             "A take-out double below 4S, the quick tricks to defeat it from 4S?"),
    Leaf("4Level4", &F::m4Level4, "The cheapest sufficient bid in a good suit, or pass"),
});

} // namespace

// constinit makes the compiler reject the definition unless the tree can be initialised at compile
// time. It is therefore complete before any dynamic initialisation runs, including that of global
// objects in other source files, whose order relative to this one is not fixed. The node table is
// a namespace-scope constant and lives as long as the program, so the tree can refer to it
// throughout.
constinit const CTreeOf<COvercallFlowchart> COvercallFlowchart::kTree{kOvercallNodes};
