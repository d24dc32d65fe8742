/*
 * Describes one bidding chart as a compile-time table of named nodes, which starts at RootNode and
 * ends in a call or in another chart. A Decision names a member test of the chart class, then the
 * node taken on yes, then the node taken on no. The dispatch chain therefore works by first match:
 * a yes leaves for the subtree of one convention, a no moves on to the next test, and a call that
 * no test claims ends at Dummy and passes. Leaves give the call, either fixed or worked out by a
 * member function, while Links hand the decision to the opener's-rebid, slam, forced or
 * constructive chart.
 */
#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Convres2/Convres2.h"
#include "flowcharts/Slam/Slam.h"
#include "flowcharts/Forced/Forced.h"

#include "model/Call.h"

// The tree: the dispatch chain, then the subtrees in the order the chain
// reaches them, then the shared leaves. The topics whose subtrees are not
// built yet end in a leaf of the subtree's entry name that passes.
namespace {

using F = CConvres2Flowchart;

// Description text shared by the placeholder leaves; the call itself comes from the PASS given
// beside it. A yes in the dispatch chain still commits to such a leaf, so the hand passes and the
// later tests are not asked. To build one of these topics, put its first node under the same entry
// name and the chain needs no change.
constexpr std::string_view kNotBuilt = "Not built yet: passes";

// Nodes refer to each other by name, so renaming one means changing each reference, with the same
// spelling: the chain writes Convresp up to 71 and ConvResp from 72. The order of the chain
// matters, since an earlier yes hides the later tests. For example, after partner's Truscott 2NT
// the tests before Convresp46 say no and it leads to Truscott; an opposing 3NT goes to the
// opener's-rebid chart, otherwise 22 points with 17 HCP go to the slam chart and weaker hands end
// in Truscott3. SlamFlowchart is reached from both Truscott2 and LimitRaiseCuebidStrong, so a
// change there affects two topics.
constexpr auto kConvres2Nodes = MakeTree<F>({
    // The dispatch chain.
    Decision("RootNode", &F::mRootNodeTest, "TwoSpadesSignOff", "Convresp42",
             "Partner signed off in a minor, or completed our sign-off?"),
    Decision("Convresp42", &F::mConvresp42Test, "PuppetStayman", "Convresp43", "Partner bid Puppet Stayman?"),
    Decision("Convresp43", &F::mConvresp43Test, "PuppetStaymanResponse", "Convresp44",
             "Partner answered our Puppet Stayman?"),
    Decision("Convresp44", &F::mConvresp44Test, "Gambling3NT", "Convresp45", "Partner opened a Gambling 3NT?"),
    Decision("Convresp45", &F::mConvresp45Test, "Gambling3NTResponse", "Convresp46",
             "Partner answered our Gambling 3NT?"),
    Decision("Convresp46", &F::mConvresp46Test, "Truscott", "Convresp47", "Partner bid Truscott 2NT?"),
    Decision("Convresp47", &F::mConvresp47Test, "Sandwich", "Convresp48", "Partner bid a sandwich 1NT?"),
    Decision("Convresp48", &F::mConvresp48Test, "LimitRaiseCuebid", "Convresp51",
             "Partner cue-bid the overcall for a limit raise?"),
    Decision("Convresp51", &F::mConvresp51Test, "FlanneryDefense", "Convresp52",
             "Partner called over the opponents' Flannery 2D?"),
    Decision("Convresp52", &F::mConvresp52Test, "FourSuitedTransfer", "Convresp53",
             "Partner made a minor-suit transfer?"),
    Decision("Convresp53", &F::mConvresp53Test, "FourSuitedSuperAcceptRebid", "Convresp54",
             "Partner super-accepted our minor-suit transfer?"),
    Decision("Convresp54", &F::mConvresp54Test, "FourSuitedTransferCompleted", "Convresp55",
             "Partner completed our minor-suit transfer?"),
    Decision("Convresp55", &F::mConvresp55Test, "HelloBid", "Convresp56", "Partner bid Hello over 1NT?"),
    Decision("Convresp56", &F::mConvresp56Test, "HelloResponse", "Convresp57", "Partner answered our Hello bid?"),
    Decision("Convresp57", &F::mConvresp57Test, "HelloMajorMinor", "Convresp58",
             "Partner showed a major and a minor after Hello?"),
    Decision("Convresp58", &F::mConvresp58Test, "HelloMinorAsk", "Convresp59", "Partner asked for our minor?"),
    Decision("Convresp59", &F::mConvresp59Test, "RelaisTransfer", "Convresp60",
             "Partner bid the 2C relay, or answered ours?"),
    Decision("Convresp60", &F::mConvresp60Test, "2D", "Convresp61", "Partner transferred to diamonds with 2C?"),
    Decision("Convresp61", &F::mConvresp61Test, "ForumDTwoSuiter", "Convresp62",
             "Partner made a two-suited call as a passed hand?"),
    Decision("Convresp62", &F::mConvresp62Test, "ForumDUnknownSuit", "Convresp63",
             "Partner asked for the unknown suit of our two-suiter?"),
    Decision("Convresp63", &F::mConvresp63Test, "SpecificKingRebid", "Convresp64",
             "Partner showed a king after our 5NT?"),
    Decision("Convresp64", &F::mConvresp64Test, "LongSuitGameTry", "Convresp65", "Partner made a long-suit game try?"),
    Decision("Convresp65", &F::mConvresp65Test, "ShortSuitGameTry", "Convresp66",
             "Partner made a short-suit game try, or asked for our short suit?"),
    Decision("Convresp66", &F::mConvresp66Test, "WesternCue", "Convresp67", "Partner made a Western cue bid?"),
    Decision("Convresp67", &F::mConvresp67Test, "EasternCue", "Convresp68", "Partner made an Eastern cue bid?"),
    Decision("Convresp68", &F::mConvresp68Test, "EastWestRecue", "Convresp69", "Partner cue-bid again?"),
    Decision("Convresp69", &F::mConvresp69Test, "SpecificKingReask", "Convresp70",
             "Partner asked again after our king-showing answer?"),
    Decision("Convresp70", &F::mConvresp70Test, "Jacoby2NTResponse", "Convresp71", "Never"),
    Decision("Convresp71", &F::mConvresp71Test, "WeakJumpRaise", "ConvResp72", "Partner made a weak jump raise?"),
    Decision("ConvResp72", &F::mConvResp72Test, "FourthSuitForcing", "ConvResp73", "Partner bid the fourth suit?"),
    Decision("ConvResp73", &F::mConvResp73Test, "MiniRoman", "ConvResp74", "Partner opened a Mini-Roman 2D?"),
    Decision("ConvResp74", &F::mConvResp74Test, "MiniRomanResponse", "ConvResp75",
             "Partner answered our Mini-Roman 2D?"),
    Decision("ConvResp75", &F::mConvResp75Test, "MiniRomanRebid", "ConvResp76",
             "Partner showed his short suit after our ask?"),
    Decision("ConvResp76", &F::mConvResp76Test, "ForcedRedouble", "ConvResp77",
             "Partner made the pass-forcing redouble, or redoubled after ours?"),
    Decision("ConvResp77", &F::mConvResp77Test, "ExitTransfers", "ConvResp78", "Partner made an exit transfer?"),
    Decision("ConvResp78", &F::mConvResp78Test, "SingleSuitedRunout", "ConvResp79",
             "Partner made a single-suited runout, or relayed after ours?"),
    Decision("ConvResp79", &F::mConvResp79Test, "HelvicRunout", "ConvResp80", "Partner made a Helvic runout?"),
    Decision("ConvResp80", &F::mConvResp80Test, "DONTRunout", "ConvResp81", "Partner made a two-suited runout?"),
    Decision("ConvResp81", &F::mConvResp81Test, "Robinson", "ConvResp82", "Partner bid Robinson over 1NT?"),
    Decision("ConvResp82", &F::mConvResp82Test, "RobinsonResponse", "ConvResp83",
             "Partner answered our Robinson call?"),
    Decision("ConvResp83", &F::mConvResp83Test, "Crowhurst", "ConvResp84", "Partner bid Crowhurst 2C?"),
    Decision("ConvResp84", &F::mConvResp84Test, "FourthSuitForcingResponse", "Dummy",
             "Partner answered our fourth-suit bid?"),
    Leaf("Dummy", PASS, "No convention of this chart: pass"),

    // The minor sign-off.
    Decision("TwoSpadesSignOff", &F::mTwoSpadesSignOffTest, "TwoSpadesSignOffComplete", "TwoSpadesResponder",
             "Partner signed off (we opened the notrump)?"),
    Leaf("TwoSpadesSignOffComplete", &F::mTwoSpadesSignOffComplete,
         "Complete with the cheapest clubs unless the right-hand opponent redoubled or bid"),
    Leaf("TwoSpadesResponder", &F::mTwoSpadesResponder, "Pass with six clubs, correct to six diamonds"),

    // Puppet Stayman.
    Leaf("PuppetStayman", &F::mPuppetStayman, "A five-card major, 3D with a four-card major, else 3NT"),
    Decision("PuppetStaymanResponse", &F::mPuppetStaymanResponseTest, "Puppet3D", "PuppetResponse2",
             "Partner showed a four-card major with 3D?"),
    Leaf("Puppet3D", &F::mPuppet3D, "The major we lack four of (4D with both), else notrump by the points"),
    Leaf("PuppetResponse2", &F::mPuppetResponse2, "Notrump or 4C by the points, else pass"),

    // The Gambling 3NT.
    Leaf("Gambling3NT", &F::mGambling3NT, "Slam by aces and shortness, pass with the suits stopped, else a sign-off"),
    Decision("Gambling3NTResponse", &F::mGambling3NTResponseTest, "Gambling3NTClubs", "Gambling3NTResponse2",
             "Partner bid clubs (pass or correct)?"),
    Decision("Gambling3NTResponse2", &F::mGambling3NTResponse2Test, "Gambling3NT5NT", "Pass",
             "Partner asked for our length with 5NT?"),
    Leaf("Gambling3NTClubs", &F::mGambling3NTClubs, "Pass with clubs, else the cheapest diamonds"),
    Leaf("Gambling3NT5NT", &F::mGambling3NT5NT, "7NT with eight cards, else 6NT"),

    // Truscott 2NT, sandwich 1NT and the limit-raise cue bid.
    Decision("Truscott", &F::mTruscottTest, "SwitchToOpenersRebid", "Truscott2",
             "The opponents bid 3NT or higher over partner's 2NT?"),
    Decision("Truscott2", &F::mTruscott2Test, "SlamFlowchart", "Truscott3", "22 points with 17 HCP?"),
    Leaf("Truscott3", &F::mTruscott3, "Game or three of our major: judged, else by the points with the shape"),
    Leaf("Sandwich", &F::mSandwich, "Partner's longer suit: at the three level with 15 points and a fit"),
    Decision("LimitRaiseCuebid", &F::mLimitRaiseCuebidTest, "LimitRaiseCuebidWeak", "LimitRaiseCuebidStrong",
             "Fewer than 15 points?"),
    Decision("LimitRaiseCuebidStrong", &F::mLimitRaiseCuebidStrongTest, "SlamFlowchart",
             "LimitRaiseCuebidStrong2", "30 points together?"),
    Leaf("LimitRaiseCuebidWeak", &F::mLimitRaiseCuebidWeak, "Three of our suit, or the cheapest over a higher cue bid"),
    Leaf("LimitRaiseCuebidStrong2", &F::mLimitRaiseCuebidStrong2, "Game in our suit"),
    Link<CConvres2OpenRbdFlowchart>("SwitchToOpenersRebid", "The opener's-rebid chart decides"),
    Link<CSlamFlowchart>("SlamFlowchart", "The slam chart decides"),

    // The defence to Flannery.
    Decision("FlanneryDefense", &F::mFlanneryDefenseTest, "FlanneryDouble", "FlanneryDefense2",
             "Partner doubled for diamonds?"),
    Decision("FlanneryDefense2", &F::mFlanneryDefense2Test, "Flannery2H", "FlanneryDefense3",
             "Partner bid 2H for spades and the minors?"),
    Decision("FlanneryDefense3", &F::mFlanneryDefense3Test, "Flannery2S", "FlanneryDefense4",
             "Partner bid 2S for the minors?"),
    Decision("FlanneryDefense4", &F::mFlanneryDefense4Test, "Flannery3C", "Flannery3D", "Partner bid 3C for clubs?"),
    Leaf("FlanneryDouble", &F::mFlanneryDouble, "Pass, notrump with the majors stopped, diamonds by the points"),
    Leaf("Flannery2H", &F::mFlannery2H, "Notrump, spades or the longer minor by the points"),
    Leaf("Flannery2S", &F::mFlannery2S, "The longer minor by the points, notrump with the majors stopped"),
    Leaf("Flannery3C", &F::mFlannery3C, "Clubs, notrump or a stopper bid by the points"),
    Leaf("Flannery3D", &F::mFlannery3D, "Raise diamonds, notrump with the majors stopped, or a long suit"),

    // Topics not built yet.
    Leaf("FourSuitedTransfer", PASS, kNotBuilt),
    Leaf("FourSuitedSuperAcceptRebid", PASS, kNotBuilt),
    Leaf("FourSuitedTransferCompleted", PASS, kNotBuilt),
    Leaf("HelloBid", PASS, kNotBuilt),
    Leaf("HelloResponse", PASS, kNotBuilt),
    Leaf("HelloMajorMinor", PASS, kNotBuilt),
    Leaf("HelloMinorAsk", PASS, kNotBuilt),
    Leaf("RelaisTransfer", PASS, kNotBuilt),
    Leaf("ForumDTwoSuiter", PASS, kNotBuilt),
    Leaf("ForumDUnknownSuit", PASS, kNotBuilt),
    Leaf("SpecificKingRebid", PASS, kNotBuilt),
    Leaf("LongSuitGameTry", PASS, kNotBuilt),
    Leaf("ShortSuitGameTry", PASS, kNotBuilt),
    Leaf("WesternCue", PASS, kNotBuilt),
    Leaf("EasternCue", PASS, kNotBuilt),
    Leaf("EastWestRecue", PASS, kNotBuilt),
    Leaf("SpecificKingReask", PASS, kNotBuilt),
    Leaf("Jacoby2NTResponse", PASS, kNotBuilt),
    Leaf("WeakJumpRaise", PASS, kNotBuilt),
    Leaf("MiniRoman", PASS, kNotBuilt),
    Leaf("MiniRomanResponse", PASS, kNotBuilt),
    Leaf("MiniRomanRebid", PASS, kNotBuilt),
    Leaf("ForcedRedouble", PASS, kNotBuilt),
    Leaf("ExitTransfers", PASS, kNotBuilt),
    Leaf("SingleSuitedRunout", PASS, kNotBuilt),
    Leaf("HelvicRunout", PASS, kNotBuilt),
    Leaf("DONTRunout", PASS, kNotBuilt),
    Leaf("Robinson", PASS, kNotBuilt),
    Leaf("RobinsonResponse", PASS, kNotBuilt),
    Leaf("Crowhurst", PASS, kNotBuilt),

    // Fourth suit forcing.
    Decision("FourthSuitForcing", &F::mFourthSuitForcingTest, "FourthSuitForcingGame", "FourthSuitForcingOneRound",
             "Fourth suit forcing to game?"),
    Leaf("FourthSuitForcingGame", &F::mFourthSuitForcingGame,
         "The cheapest bid: partner's major, a long suit, notrump with the fourth suit stopped"),
    Leaf("FourthSuitForcingOneRound", &F::mFourthSuitForcingOneRound,
         "The same, jumping with extra values (15 for partner's major, 16 for the minors)"),
    Decision("FourthSuitForcingResponse", &F::mFourthSuitForcingResponseTest, "FourthSuitForcingRaise",
             "FourthSuitForcingResponse2", "A fit to raise or rebid?"),
    Decision("FourthSuitForcingResponse2", &F::mFourthSuitForcingResponse2Test, "FourthSuitForcingRebidSuit",
             "FourthSuitForcingResponse3", "Rebid our fourth suit?"),
    Decision("FourthSuitForcingResponse3", &F::mFourthSuitForcingResponse3Test, "PassOrSlam",
             "FourthSuitForcingResponse4", "Partner answered 3NT or at 4H or higher?"),
    Decision("FourthSuitForcingResponse4", &F::mFourthSuitForcingResponse4Test, "ForcedFlowchart",
             "Constr1Flowchart", "Forcing to game?"),
    Leaf("FourthSuitForcingRaise", &F::mFourthSuitForcingRaise, "Raise or rebid the fit, 4NT with slam values"),
    Leaf("FourthSuitForcingRebidSuit", &F::mFourthSuitForcingRebidSuit, "The cheapest bid in our fourth suit"),
    Leaf("PassOrSlam", &F::mPassOrSlam, "4NT with slam values, else pass"),
    Link<CForcedFlowchart>("ForcedFlowchart", "The forced chart decides"),
    Link<CConstr1Flowchart>("Constr1Flowchart", "The constructive chart decides"),

    // Shared leaves.
    CallLeaf("2D", "Complete the transfer to diamonds"),
    Leaf("Pass", PASS, "Pass"),
});

} // namespace

// Because of constinit, the build fails if the tree cannot be made at compile time. It is
// therefore ready before the dynamic initialisation of any other static object, and no start-up
// order has to be kept. The node array has static storage, so it lasts as long as the tree does.
constinit const CTreeOf<CConvres2Flowchart> CConvres2Flowchart::kTree{kConvres2Nodes};
