/*
 * Sorts a Lebensohl auction by where 1NT or a double stands in it, then leads the hand through
 * yes/no questions to a call. The functions here are the seven tests at the top, asked one after
 * another; the first yes picks the branch, and seven noes end in a pass. Below them the table
 * joins tests to leaves by node name, and one path leaves this chart for the slam chart. The tests
 * read the auction members of the chart object, so these must be filled for the current auction
 * before the walk starts.
 */
#include "flowcharts/Leben/Leben.h"
#include "flowcharts/Slam/Slam.h"

#include "flowcharts/frame/CallKinds.h"

// The tree: its top, which sorts the auction into one of seven branches,
// then the responder's first call over a bid on partner's 1NT, the 1NT
// bidder's rebid, the responder's rebid and the 1NT bidder's second rebid,
// and the three calls after a double of a weak two. The texts are what the
// flowchart drawing shows for each node.
namespace {

using F = CLebenFlowchart;

// In a Decision the first name is the node's own, the second is where yes leads and the third
// where no leads. These names are the wiring, so a renamed node must be renamed wherever it is a
// target. Several nodes have more than one parent: NTRaise serves strong hands over two-level
// bids, 2NT and three-level bids alike, so a change there reaches all those auctions. The leaves
// "dummy" and "Pass" both pass, but "dummy" ends the paths where the auction fits no branch, while
// "Pass" follows a question about the hand.
constexpr auto kLebenNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1NTResponseCheckTexas", "check1NTRebid",
             "Partner bid 1NT and the right-hand opponent acted?"),
    Decision("check1NTRebid", &F::mcheck1NTRebidTest, "1NTOpenersRebid", "check1NTResponderRebid",
             "Our own 1NT four calls back: the rebid after partner's answer?"),
    Decision("check1NTResponderRebid", &F::mcheck1NTResponderRebidTest, "1NTRespondersRebid",
             "check1NTOpenerSecondRebid", "Partner's 1NT six calls back: the rebid after the forced 3C?"),
    Decision("check1NTOpenerSecondRebid", &F::mcheck1NTOpenerSecondRebidTest, "1NTOpenersSecondRebid",
             "checkWeakTwoResponder", "Our own 1NT eight calls back: the rebid after partner's slow cue bid?"),
    Decision("checkWeakTwoResponder", &F::mcheckWeakTwoResponderTest, "weakTwoResponder",
             "checkWeakTwoOpenerRebid", "Partner doubled their weak two?"),
    Decision("checkWeakTwoOpenerRebid", &F::mcheckWeakTwoOpenerRebidTest, "weakTwoOpenersRebid",
             "checkWeakTwoResponderRebid", "Our own double four calls back: the rebid after partner's answer?"),
    Decision("checkWeakTwoResponderRebid", &F::mcheckWeakTwoResponderRebidTest, "weakTwoResponderRebid", "dummy",
             "Partner's double six calls back: the rebid after his?"),

    // The responder's first call over a bid up to 2S.
    Decision("1NTResponseCheckTexas", &F::m1NTResponseCheckTexasTest, "bidTexas", "1NTResponse",
             "Texas: a seven-card major, or a six-card major with game values below their 3NT?"),
    Leaf("bidTexas", &F::mbidTexas, "4D with six hearts, else 4H"),
    Decision("1NTResponse", &F::m1NTResponseTest, "1NTResponseTwoLevel", "1NTResponse2",
             "Their bid at the two level (2S or lower)?"),
    Decision("1NTResponseTwoLevel", &F::m1NTResponseTwoLevelTest, "1NTResponseTwoLevelStrong",
             "1NTResponseTwoLevel2", "Game values (25 HCP together, or 26 points with a good major)?"),
    Decision("1NTResponseTwoLevelStrong", &F::m1NTResponseTwoLevelStrongTest, "1NTResponseBidThreeSuit",
             "1NTResponseTwoLevelStrong2", "A good major, or a good minor with a singleton or void?"),
    Leaf("1NTResponseBidThreeSuit", &F::m1NTResponseBidThreeSuit,
         "The highest good suit at the three level; 3NT without one"),
    Decision("1NTResponseTwoLevelStrong2", &F::m1NTResponseTwoLevelStrong2Test, "NTRaise",
             "1NTResponseTwoLevelStrong3", "31 or more HCP together?"),
    Leaf("NTRaise", &F::mNTRaise, "Notrump at the level of the HCP together (2NT with a stopper when it is cheapest)"),
    Decision("1NTResponseTwoLevelStrong3", &F::m1NTResponseTwoLevelStrong3Test,
             "1NTResponseTwoLevelStrongAfterSingleSuit", "1NTResponseTwoLevelStrong4",
             "Did they show one long suit?"),
    Decision("1NTResponseTwoLevelStrongAfterSingleSuit", &F::m1NTResponseTwoLevelStrongAfterSingleSuitTest, "2NT",
             "1NTResponseTwoLevelStrongNoStopper", "A stopper in their suit?"),
    Decision("1NTResponseTwoLevelStrongNoStopper", &F::m1NTResponseTwoLevelStrongNoStopperTest,
             "1NTResponseTwoLevelStrongMakeCueBid", "3NT", "Four cards in each major that is not theirs?"),
    Leaf("1NTResponseTwoLevelStrongMakeCueBid", &F::m1NTResponseTwoLevelStrongMakeCueBid,
         "Cue-bid their suit at the three level"),
    Decision("1NTResponseTwoLevelStrong4", &F::m1NTResponseTwoLevelStrong4Test, "1NTResponseTwoLevelStrong5", "3NT",
             "Two suits shown, one of them above the strain of their bid?"),
    Decision("1NTResponseTwoLevelStrong5", &F::m1NTResponseTwoLevelStrong5Test, "1NTResponseHigherCueBid", "3NT",
             "Four cards in each of the other two suits?"),
    Leaf("1NTResponseHigherCueBid", &F::m1NTResponseHigherCueBid, "Cue-bid their second suit (game values)"),
    Decision("1NTResponseTwoLevel2", &F::m1NTResponseTwoLevel2Test, "2NT", "1NTResponseTwoLevel3",
             "23 or more points together and a five-card suit of our own to bid at the three level?"),
    Decision("1NTResponseTwoLevel3", &F::m1NTResponseTwoLevel3Test, "1NTResponseCheapCueBid", "1NTResponseTwoLevel4",
             "22 or more points together, two suits shown and four cards in both others?"),
    Leaf("1NTResponseCheapCueBid", &F::m1NTResponseCheapCueBid, "Cue-bid their first suit (competitive values)"),
    Decision("1NTResponseTwoLevel4", &F::m1NTResponseTwoLevel4Test, "1NTResponseCheapCueBid", "1NTResponseTwoLevel5",
             "22 or more points together, one suit shown and support for the other suits?"),
    Decision("1NTResponseTwoLevel5", &F::m1NTResponseTwoLevel5Test, "1NTResponseTwoLevelInvitational",
             "1NTResponseTwoLevelWeak", "23 or more HCP together?"),
    Decision("1NTResponseTwoLevelInvitational", &F::m1NTResponseTwoLevelInvitationalTest,
             "1NTResponseTwoLevelInvitationalSimple", "Dbl", "Did they show one long suit?"),
    Decision("1NTResponseTwoLevelInvitationalSimple", &F::m1NTResponseTwoLevelInvitationalSimpleTest, "2NT",
             "1NTResponseTwoLevelInvitationalUnstopped", "A stopper in their suit?"),
    Decision("1NTResponseTwoLevelInvitationalUnstopped", &F::m1NTResponseTwoLevelInvitationalUnstoppedTest,
             "1NTResponseTwoLevelStrongMakeCueBid", "1NTResponseTwoLevelInvitationalTryPenalty",
             "Four cards in each major that is not theirs?"),
    Decision("1NTResponseTwoLevelInvitationalTryPenalty", &F::m1NTResponseTwoLevelInvitationalTryPenaltyTest, "Dbl",
             "1NTResponseTwoLevelInvitationalTryDouble", "Does their contract go down?"),
    Decision("1NTResponseTwoLevelInvitationalTryDouble", &F::m1NTResponseTwoLevelInvitationalTryDoubleTest, "Dbl",
             "3NT", "Three or more cards in their suit?"),
    Decision("1NTResponseTwoLevelWeak", &F::m1NTResponseTwoLevelWeakTest, "Dbl", "1NTResponseTwoLevelWeak2",
             "One long suit shown, and their contract goes down?"),
    Decision("1NTResponseTwoLevelWeak2", &F::m1NTResponseTwoLevelWeak2Test, "1NTResponseTwoLevelWeakWithSuit",
             "Pass", "21 or more points together and a five-card suit that is not theirs?"),
    Leaf("1NTResponseTwoLevelWeakWithSuit", &F::m1NTResponseTwoLevelWeakWithSuit,
         "The highest such suit at the two level, else the 2NT relay"),

    // Over 2NT and the three level.
    Decision("1NTResponse2", &F::m1NTResponse2Test, "1NTResponseOver2NT", "1NTResponse3", "Their bid is 2NT?"),
    Decision("1NTResponseOver2NT", &F::m1NTResponseOver2NTTest, "1NTResponseOver2NTStrong", "1NTResponseOver2NT2",
             "Game values?"),
    Decision("1NTResponseOver2NTStrong", &F::m1NTResponseOver2NTStrongTest, "1NTResponseOver2NTStrongWithSuit",
             "1NTResponseOver2NTStrong2", "A good suit?"),
    Leaf("1NTResponseOver2NTStrongWithSuit", &F::m1NTResponseOver2NTStrongWithSuit,
         "The highest good suit at the three level; 3NT without one"),
    Decision("1NTResponseOver2NTStrong2", &F::m1NTResponseOver2NTStrong2Test, "NTRaise", "1NTResponseOver2NTStrong3",
             "31 or more HCP together?"),
    Decision("1NTResponseOver2NTStrong3", &F::m1NTResponseOver2NTStrong3Test, "1NTResponseHigherCueBid", "3NT",
             "Their 2NT showed the minors, and four cards in each major?"),
    Decision("1NTResponseOver2NT2", &F::m1NTResponseOver2NT2Test, "1NTResponseCheapCueBid", "1NTResponseOver2NT3",
             "22 or more points together, their 2NT showed the minors, and four cards in each major?"),
    Decision("1NTResponseOver2NT3", &F::m1NTResponseOver2NT3Test, "Dbl", "Pass", "23 or more HCP together?"),
    Decision("1NTResponse3", &F::m1NTResponse3Test, "1NTResponseThreeLevel", "1NTResponse4",
             "A natural bid of one long suit at the three level?"),
    Decision("1NTResponseThreeLevel", &F::m1NTResponseThreeLevelTest, "1NTResponseThreeLevelStrong",
             "1NTResponseThreeLevel2", "Game values, a good major still biddable below 3NT counting?"),
    Decision("1NTResponseThreeLevelStrong", &F::m1NTResponseThreeLevelStrongTest, "1NTResponseBidThreeSuit",
             "1NTResponseThreeLevelStrong2", "A good suit still biddable below 3NT?"),
    Decision("1NTResponseThreeLevelStrong2", &F::m1NTResponseThreeLevelStrong2Test, "NTRaise",
             "1NTResponseThreeLevelStrong3", "31 or more HCP together?"),
    Decision("1NTResponseThreeLevelStrong3", &F::m1NTResponseThreeLevelStrong3Test, "3NT",
             "1NTResponseThreeLevelStrong4", "A stopper in their suit?"),
    Decision("1NTResponseThreeLevelStrong4", &F::m1NTResponseThreeLevelStrong4Test, "1NTResponseBidMajorGame",
             "1NTResponseThreeLevelStrong5", "A six-card major?"),
    Decision("1NTResponseThreeLevelStrong5", &F::m1NTResponseThreeLevelStrong5Test, "Dbl", "3NT",
             "Four cards in each major and three in each minor that is not theirs?"),
    Leaf("1NTResponseBidMajorGame", &F::m1NTResponseBidMajorGame, "4H with six hearts, else 4S"),
    Decision("1NTResponseThreeLevel2", &F::m1NTResponseThreeLevel2Test, "1NTResponseBidMajorGame",
             "1NTResponseThreeLevel3", "A six-card major and 24 points with partner's HCP?"),
    Decision("1NTResponseThreeLevel3", &F::m1NTResponseThreeLevel3Test, "Dbl", "Pass",
             "24 or more points together and support for the other suits?"),
    Decision("1NTResponse4", &F::m1NTResponse4Test, "1NTResponseThreeLevelArtificial", "dummy",
             "Another bid at the three level?"),
    Decision("1NTResponseThreeLevelArtificial", &F::m1NTResponseThreeLevelArtificialTest, "1NTResponseBidMajorGame",
             "1NTResponseThreeLevelArtificial2", "A six-card major and 24 points with partner's HCP?"),
    Decision("1NTResponseThreeLevelArtificial2", &F::m1NTResponseThreeLevelArtificial2Test,
             "1NTResponseThreeLevelArtificialStrong", "Pass", "Game values, counting a biddable good major?"),
    Decision("1NTResponseThreeLevelArtificialStrong", &F::m1NTResponseThreeLevelArtificialStrongTest,
             "1NTResponseBidThreeSuit", "1NTResponseThreeLevelArtificialStrong2",
             "A good suit still biddable below 3NT?"),
    Decision("1NTResponseThreeLevelArtificialStrong2", &F::m1NTResponseThreeLevelArtificialStrong2Test, "NTRaise",
             "1NTResponseThreeLevelArtificialStrong3", "31 or more HCP together?"),
    Decision("1NTResponseThreeLevelArtificialStrong3", &F::m1NTResponseThreeLevelArtificialStrong3Test, "3NT", "Dbl",
             "No long suit shown, or a stopper in it?"),

    // The 1NT bidder's rebid.
    Decision("1NTOpenersRebid", &F::m1NTOpenersRebidTest, "1NTOpenersRebidTwoLevel", "1NTOpenersRebid2",
             "Their bid over our 1NT at the two level (2S or lower)?"),
    Decision("1NTOpenersRebidTwoLevel", &F::m1NTOpenersRebidTwoLevelTest, "1NTOpenersRebidTwoLevelPassOr3C",
             "1NTOpenersRebidTwoLevel2", "Partner relayed with 2NT?"),
    Leaf("1NTOpenersRebidTwoLevelPassOr3C", &F::m1NTOpenersRebidTwoLevelPassOr3C,
         "3C as asked; after a bid on the right, double it if it goes down"),
    Decision("1NTOpenersRebidTwoLevel2", &F::m1NTOpenersRebidTwoLevel2Test, "1NTOpenersRebidTwoLevelPartner3NT",
             "1NTOpenersRebidTwoLevel3", "Partner bid 3NT?"),
    Leaf("1NTOpenersRebidTwoLevelPartner3NT", &F::m1NTOpenersRebidTwoLevelPartner3NT,
         "Pass with their long suit stopped, else escape at the four level"),
    Decision("1NTOpenersRebidTwoLevel3", &F::m1NTOpenersRebidTwoLevel3Test, "1NTOpenersRebidTwoLevelPartnerCueBid",
             "1NTOpenersRebidTwoLevel4", "Partner cue-bid their long suit at the three level?"),
    Leaf("1NTOpenersRebidTwoLevelPartnerCueBid", &F::m1NTOpenersRebidTwoLevelPartnerCueBid,
         "A major fit, else 3NT with a stopper, else escape at the four level"),
    Decision("1NTOpenersRebidTwoLevel4", &F::m1NTOpenersRebidTwoLevel4Test, "1NTOpenersRebidTwoLevelPartnerDouble",
             "1NTOpenersRebidTwoLevel5", "Partner doubled?"),
    Decision("1NTOpenersRebidTwoLevelPartnerDouble", &F::m1NTOpenersRebidTwoLevelPartnerDoubleTest,
             "1NTOpenersRebidAfterSingleSuitedDouble", "1NTOpenersRebidAfterTwoSuitedDouble",
             "Did they show one long suit (partner's double is for penalty)?"),
    Leaf("1NTOpenersRebidAfterSingleSuitedDouble", &F::m1NTOpenersRebidAfterSingleSuitedDouble,
         "Leave the double in; double their escape"),
    Leaf("1NTOpenersRebidAfterTwoSuitedDouble", &F::m1NTOpenersRebidAfterTwoSuitedDouble,
         "3NT with 24 HCP together, else pass or double their bid"),
    Decision("1NTOpenersRebidTwoLevel5", &F::m1NTOpenersRebidTwoLevel5Test,
             "1NTOpenersRebidTwoLevelAfterCheapCueBid", "1NTOpenersRebidTwoLevel6",
             "Partner cue-bid their first suit at its cheapest level?"),
    Leaf("1NTOpenersRebidTwoLevelAfterCheapCueBid", &F::m1NTOpenersRebidTwoLevelAfterCheapCueBid,
         "A major fit (game with 24 points), a double, or the better of partner's suits"),
    Decision("1NTOpenersRebidTwoLevel6", &F::m1NTOpenersRebidTwoLevel6Test,
             "1NTOpenersRebidTwoLevelAfterHigherCueBid", "1NTOpenersRebidTwoLevel7",
             "Partner cue-bid their second suit at its cheapest level?"),
    Leaf("1NTOpenersRebidTwoLevelAfterHigherCueBid", &F::m1NTOpenersRebidTwoLevelAfterHigherCueBid,
         "A major fit, a minor slam fit, 3NT, or a double"),
    Decision("1NTOpenersRebidTwoLevel7", &F::m1NTOpenersRebidTwoLevel7Test, "1NTOpenersRebidTwoLevelAfterThreeSuit",
             "dummy", "Partner bid a suit at the three level?"),
    Leaf("1NTOpenersRebidTwoLevelAfterThreeSuit", &F::m1NTOpenersRebidTwoLevelAfterThreeSuit,
         "A major fit, a minor slam fit, else 3NT"),
    Decision("1NTOpenersRebid2", &F::m1NTOpenersRebid2Test, "1NTOpenersRebidAfter2NT", "1NTOpenersRebid3",
             "Their bid was 2NT?"),
    Decision("1NTOpenersRebidAfter2NT", &F::m1NTOpenersRebidAfter2NTTest, "1NTOpenersRebidTwoLevelAfterCheapCueBid",
             "1NTOpenersRebidAfter2NT2", "Their minors, and partner cue-bid 3C?"),
    Decision("1NTOpenersRebidAfter2NT2", &F::m1NTOpenersRebidAfter2NT2Test,
             "1NTOpenersRebidTwoLevelAfterHigherCueBid", "1NTOpenersRebidAfter2NT3",
             "Their minors, and partner cue-bid 3D?"),
    Decision("1NTOpenersRebidAfter2NT3", &F::m1NTOpenersRebidAfter2NT3Test, "1NTOpenersRebidAfterTwoSuitedDouble",
             "dummy", "Partner doubled?"),
    Decision("1NTOpenersRebid3", &F::m1NTOpenersRebid3Test, "1NTOpenersRebidAfterThreeLevelDouble", "dummy",
             "Partner doubled their three-level bid?"),
    Leaf("1NTOpenersRebidAfterThreeLevelDouble", &F::m1NTOpenersRebidAfterThreeLevelDouble,
         "3NT with their long suit stopped, else pass or double"),

    // The responder's rebid after the forced 3C, and the 1NT bidder's
    // second rebid.
    Decision("1NTRespondersRebid", &F::m1NTRespondersRebidTest, "1NTRespondersRebidWithInterference",
             "1NTRespondersRebid2", "The right-hand opponent bid over 3C?"),
    Leaf("1NTRespondersRebidWithInterference", &F::m1NTRespondersRebidWithInterference,
         "Notrump with game values, else double their bid if it goes down"),
    Decision("1NTRespondersRebid2", &F::m1NTRespondersRebid2Test, "1NTRespondersRebidStrong", "1NTRespondersRebid3",
             "Game values?"),
    Leaf("1NTRespondersRebidStrong", &F::m1NTRespondersRebidStrong,
         "The slow cue bid with a stopper and the other major, else notrump at the level of the HCP"),
    Decision("1NTRespondersRebid3", &F::m1NTRespondersRebid3Test, "1NTRespondersRebidInvitational",
             "1NTRespondersRebidWeak", "Invitational values (23 HCP, or 23 points with a five-card suit above theirs)?"),
    Leaf("1NTRespondersRebidInvitational", &F::m1NTRespondersRebidInvitational,
         "The five-card suit above theirs, the slow cue bid, or 3NT"),
    Leaf("1NTRespondersRebidWeak", &F::m1NTRespondersRebidWeak, "Sign off in the best suit (pass with clubs)"),
    Leaf("1NTOpenersSecondRebid", &F::m1NTOpenersSecondRebid, "A major fit, else 3NT"),

    // After a double of a weak two.
    Decision("weakTwoResponder", &F::mweakTwoResponderTest, "weakTwoResponderHigher", "weakTwoResponderLower",
             "A four-card suit ranking above theirs?"),
    Decision("weakTwoResponderHigher", &F::mweakTwoResponderHigherTest, "weakTwoResponderHigherCheapest",
             "weakTwoResponderHigher2", "Fewer than 6 points?"),
    Leaf("weakTwoResponderHigherCheapest", &F::mweakTwoResponderHigherCheapest,
         "The longest suit above theirs at the two level"),
    Decision("weakTwoResponderHigher2", &F::mweakTwoResponderHigher2Test, "2NT", "weakTwoResponderHigher3",
             "9 points or fewer?"),
    Decision("weakTwoResponderHigher3", &F::mweakTwoResponderHigher3Test, "weakTwoResponderHigherJump",
             "weakTwoResponderHigher4", "11 points or fewer?"),
    Leaf("weakTwoResponderHigherJump", &F::mweakTwoResponderHigherJump,
         "The longest suit above theirs at the three level"),
    Decision("weakTwoResponderHigher4", &F::mweakTwoResponderHigher4Test, "2NT", "weakTwoResponderHigher5",
             "16 or more points?"),
    Leaf("weakTwoResponderHigher5", &F::mweakTwoResponderHigher5, "Cue-bid their suit"),
    Decision("weakTwoResponderLower", &F::mweakTwoResponderLowerTest, "2NT", "weakTwoResponderLower2",
             "Fewer than 8 points?"),
    Decision("weakTwoResponderLower2", &F::mweakTwoResponderLower2Test, "weakTwoResponderLowerCheapest",
             "weakTwoResponderLower3", "Fewer than 12 points (13 unless hearts are the longest suit over 2S)?"),
    Leaf("weakTwoResponderLowerCheapest", &F::mweakTwoResponderLowerCheapest,
         "The longest suit below theirs at the three level"),
    Decision("weakTwoResponderLower3", &F::mweakTwoResponderLower3Test, "2NT", "weakTwoResponderLower4",
             "16 or more points?"),
    Leaf("weakTwoResponderLower4", &F::mweakTwoResponderLower4,
         "The longest minor at the four level, or the cue bid with hearts over 2S"),
    Decision("weakTwoOpenersRebid", &F::mweakTwoOpenersRebidTest, "weakTwoOpenersRebid2NT", "weakTwoOpenersRebid2",
             "Partner relayed with 2NT?"),
    Decision("weakTwoOpenersRebid2NT", &F::mweakTwoOpenersRebid2NTTest, "weakTwoOpenersRebid2NTStrong",
             "weakTwoOpenersRebid2NTPassOr3C", "A strong hand with a six-card suit of our own?"),
    Leaf("weakTwoOpenersRebid2NTStrong", &F::mweakTwoOpenersRebid2NTStrong, "Bypass the relay with the long suit"),
    Leaf("weakTwoOpenersRebid2NTPassOr3C", &F::mweakTwoOpenersRebid2NTPassOr3C,
         "3C as asked; after a bid on the right, double it if it goes down"),
    Decision("weakTwoOpenersRebid2", &F::mweakTwoOpenersRebid2Test, "weakTwoOpenersRebidCueBid", "dummy",
             "Partner cue-bid their suit?"),
    Leaf("weakTwoOpenersRebidCueBid", &F::mweakTwoOpenersRebidCueBid, "Show the majors, or bid 3NT with their suit held"),
    Decision("weakTwoResponderRebid", &F::mweakTwoResponderRebidTest, "weakTwoResponderRebid2NT",
             "weakTwoResponderRebid2", "Our own 2NT relay?"),
    Decision("weakTwoResponderRebid2NT", &F::mweakTwoResponderRebid2NTTest, "weakTwoResponderRebid2NT_3C",
             "weakTwoResponderRebid2NTStrong", "Partner bid 3C as asked?"),
    Decision("weakTwoResponderRebid2NT_3C", &F::mweakTwoResponderRebid2NT_3CTest,
             "weakTwoResponderRebid2NT_3C_Overcall", "weakTwoResponderRebid2NT_3C_2",
             "The right-hand opponent bid over 3C?"),
    Leaf("weakTwoResponderRebid2NT_3C_Overcall", &F::mweakTwoResponderRebid2NT_3C_Overcall,
         "With 16 points a major, the cue bid or 3NT; else double their bid if it goes down"),
    Leaf("weakTwoResponderRebid2NT_3C_2", &F::mweakTwoResponderRebid2NT_3C_2,
         "The cue bid with 16 points, a four-card suit above theirs with 6, else sign off"),
    Leaf("weakTwoResponderRebid2NTStrong", &F::mweakTwoResponderRebid2NTStrong,
         "After partner's long suit: the cue bid, a raise, game or 3NT"),
    Decision("weakTwoResponderRebid2", &F::mweakTwoResponderRebid2Test, "weakTwoResponderRebidCueBid", "dummy",
             "Our own cue bid of their suit?"),
    Decision("weakTwoResponderRebidCueBid", &F::mweakTwoResponderRebidCueBidTest, "slamFlowchart",
             "weakTwoResponderRebidCueBid2", "32 or more points and an eight-card major fit?"),
    Link<CSlamFlowchart>("slamFlowchart", "The slam chart decides"),
    Leaf("weakTwoResponderRebidCueBid2", &F::mweakTwoResponderRebidCueBid2, "Game in a major fit, 3S or 3NT"),

    // Shared leaves.
    Leaf("dummy", PASS, "Pass"),
    CallLeaf("2NT", "2NT"),
    CallLeaf("3NT", "3NT"),
    CallLeaf("Dbl", "Double"),
    CallLeaf("Pass", "Pass"),
});

} // namespace

// The nodes hold pointers to member functions, not results, so this one constant tree serves any
// number of chart objects, and the auction being judged stays in the object. Because of constinit
// the tree is ready before any run-time initialisation, and code that runs during start-up can
// already use it. A node that can't be built as a constant expression stops the build here instead
// of moving the work to run time.
constinit const CTreeOf<CLebenFlowchart> CLebenFlowchart::kTree{kLebenNodes};

// The top of the tree looks only at the call two, four, six or eight back.

bool CLebenFlowchart::mRootNodeTest(const CChartContext&)
{
    // The distance tells who made the call: the turn goes round four seats, so two and six back is
    // partner, four and eight back is the player to call, and odd distances are the opponents.
    // Their 1NT therefore never matches. Counting from the end also makes leading passes harmless:
    // after Pass, Pass, 1NT, 2H the count is 4 and the call two back is still 1NT. The count
    // stands first so that the comparison is made only when the auction is that long.
    return m_numberOfCalls >= 2 && m_callBack2 == ONE_NOTRUMP;
}

// Must be asked before the double tests. After our 1NT, 2H, partner's double and a pass, the call
// four back is 1NT and the call two back is a double, so both this test and the one for a doubled
// weak two would say yes. Asked first, this one sends the hand to the 1NT bidder's rebid; the
// other order would treat partner's double of 2H as a double of a weak two. The context parameter
// has no name because the auction alone decides.
bool CLebenFlowchart::mcheck1NTRebidTest(const CChartContext&)
{
    // A yes leads to a chain of questions about partner's answer, and their order counts too. The
    // cue bids are asked about before the plain three-level suit, because a cue bid such as 3H
    // over their 2H is itself a suit at the three level and would otherwise be taken as partner's
    // own suit. An answer that fits none of the questions, such as a natural 2S over 2H, falls
    // through to "dummy" and is passed.
    return m_numberOfCalls >= 4 && m_callBack4 == ONE_NOTRUMP;
}

// Takes up the slow route that the responder's first call opened. With game values against one
// long suit, the first-call branch sends a hand with a stopper through 2NT and one without it to a
// direct cue bid or 3NT. The rebid here completes that message, and the 1NT bidder's leaf after a
// direct 3NT relies on it by passing only with their suit stopped. A change to either route has to
// be made on both sides of the table.
bool CLebenFlowchart::mcheck1NTResponderRebidTest(const CChartContext&)
{
    // Example: 1NT, 2S, our 2NT, Pass, 3C, Pass makes six calls, and the one six back is partner's
    // 1NT. Since each bid must be higher than the last, 1NT can occur only once in an auction, so
    // at most one of the four 1NT tests can say yes. Their order among themselves is free; what
    // matters is that they stand ahead of the tests for a double.
    return m_numberOfCalls >= 6 && m_callBack6 == ONE_NOTRUMP;
}

// The farthest distance at which 1NT is looked for. Should the auction go on for another round,
// our 1NT is ten calls back and none of the four tests finds it; the walk then moves on to the
// double tests and, without a double at their distances, ends in "dummy" with a pass. Unlike the
// other 1NT branches, this one leads straight to a leaf, with no further question in the table.
bool CLebenFlowchart::mcheck1NTOpenerSecondRebidTest(const CChartContext&)
{
    // The bound is exact: 1NT, 2H, 2NT, Pass, 3C, Pass, 3H, Pass is eight calls, and the one eight
    // back is the opening 1NT. With > in place of >= this auction would be missed whenever the 1NT
    // bidder dealt.
    return m_numberOfCalls >= 8 && m_callBack8 == ONE_NOTRUMP;
}

// The branch below asks about points in an order that its limits depend on. With a four-card suit
// above theirs, 5 points go to the cheapest suit bid, 8 to 2NT, 10 to the jump, 17 again to 2NT
// and 13 to the cue bid, which takes what the earlier questions leave over. The 2NT relay thus
// holds two separate ranges, 6 to 9 and 16 or more, and the answerer's rebid has to tell them
// apart.
bool CLebenFlowchart::mcheckWeakTwoResponderTest(const CChartContext&)
{
    // After 2H, double, Pass the count is 3 and the call two back is partner's double. The test
    // compares the double alone, not the bid that was doubled. No 1NT of our side stands two to
    // eight calls back here, since the earlier tests would have taken the auction.
    return m_numberOfCalls >= 2 && m_callBack2 == DOUBLE;
}

// Reached only when the call two back is not a double, because the test before it takes that case.
// When both partners have doubled, partner's later double therefore decides the branch and not our
// own earlier one.
bool CLebenFlowchart::mcheckWeakTwoOpenerRebidTest(const CChartContext&)
{
    // Example: 2H, our double, Pass, 2NT, Pass puts our double four back. Partner's 2NT then asks
    // for 3C, which the doubler gives unless he has a strong hand with a six-card suit or the
    // right-hand opponent has bid. Other answers than 2NT and the cue bid lead to "dummy", so a
    // plain suit bid by partner is passed.
    return m_numberOfCalls >= 4 && m_callBack4 == DOUBLE;
}

// The last question of the top; a no here passes. The branch resolves the two ranges of the 2NT
// relay: over partner's 3C, 16 points make the cue bid, 6 points with a four-card suit above
// theirs bid that suit, and the rest sign off. These limits must stay in step with the ones that
// chose 2NT in the first place. It also holds the only way into the slam chart, after our own cue
// bid with 32 points and an eight-card major fit.
bool CLebenFlowchart::mcheckWeakTwoResponderRebidTest(const CChartContext&)
{
    // In 2H, partner's double, Pass, our 2NT, Pass, 3C, Pass the double is six back and our relay
    // four back, the call the branch asks about first. A second double by partner two back, or one
    // of our own four back, would have been caught by the tests above.
    return m_numberOfCalls >= 6 && m_callBack6 == DOUBLE;
}
