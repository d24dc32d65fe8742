/*
 * Picks the answer to partner's conventional call by walking a table of yes-or-no questions. The
 * walk starts at a chain that compares the meaning code of partner's last call, and for four asks
 * also the call itself, with one convention after another, and the first match leads into that
 * convention's subtree. There, further tests narrow the choice to a leaf, which gives the call, or
 * to a link, which hands the choice to another chart. The chain's tests read m_callCodeBack2 and
 * m_callBack2 and change nothing, so both must hold partner's last call before the walk begins.
 */
#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The tree: the dispatch chain, then the subtrees in the order the chain
// reaches them, then the shared leaves.
namespace {

using F = CConvrespFlowchart;

// Nodes refer to each other by name. A Decision gives its own name, the test, the node for yes,
// the node for no and the question in words. A renamed node must be renamed wherever it is a
// target, and several have more than one source: Intervention serves 4NT1, 5NT1, 4C1 and 5C1, and
// JacobySixSlam serves three Jacoby paths. A CallLeaf has neither a method nor a FixedCall, so its
// name is also its call: 4NT is a bid this hand makes, while 4NT1 and 4NT2 belong to the answer to
// partner's 4NT.
constexpr auto kConvrespNodes = MakeTree<F>({
    // The dispatch chain.
    Decision("RootNode", &F::mRootNodeTest, "Stayman1", "Convresp1", "Partner asked with Stayman?"),
    Decision("Convresp1", &F::mConvresp1Test, "CheckRKC", "Convresp2", "Partner asked for aces or keycards with 4NT?"),
    Decision("Convresp2", &F::mConvresp2Test, "5NT1", "Convresp3", "Partner asked for kings with 5NT?"),
    Decision("Convresp3", &F::mConvresp3Test, "4C1", "Convresp4", "Partner asked for aces with Gerber 4C?"),
    Decision("Convresp4", &F::mConvresp4Test, "5C1", "Convresp5", "Partner asked for kings with Gerber's 5C?"),
    Decision("Convresp5", &F::mConvresp5Test, "JacobyPuppet", "Convresp6", "Partner made a Jacoby transfer?"),
    Decision("Convresp6", &F::mConvresp6Test, "JacobyRebid", "Convresp7", "Partner completed our Jacoby transfer?"),
    Decision("Convresp7", &F::mConvresp7Test, "TexasPuppet", "Convresp8", "Partner made a Texas transfer?"),
    Decision("Convresp8", &F::mConvresp8Test, "TexasRebid", "Convresp9", "Partner completed our Texas transfer?"),
    Decision("Convresp9", &F::mConvresp9Test, "FlanneryResponse", "Convresp10", "Partner opened Flannery 2D?"),
    Decision("Convresp10", &F::mConvresp10Test, "FlanneryRebid", "Convresp11", "Partner answered our Flannery 2D?"),
    Decision("Convresp11", &F::mConvresp11Test, "DruryResponse", "Convresp12", "Partner bid Drury 2C?"),
    Decision("Convresp12", &F::mConvresp12Test, "DruryRebid", "Convresp13", "Partner answered our Drury 2C?"),
    Decision("Convresp13", &F::mConvresp13Test, "ReverseDruryResponse", "Convresp14",
             "Partner bid reverse Drury 2C?"),
    Decision("Convresp14", &F::mConvresp14Test, "ReverseDruryRebid", "Convresp15",
             "Partner answered our reverse Drury 2C?"),
    Decision("Convresp15", &F::mConvresp15Test, "SmolenResponse", "Convresp16",
             "Partner jumped with Smolen after our 2D?"),
    Decision("Convresp16", &F::mConvresp16Test, "SmolenRebid", "Convresp17",
             "Partner answered our Smolen jump with 3NT?"),
    Decision("Convresp17", &F::mConvresp17Test, "TexasPuppet", "Convresp18",
             "Partner transferred to his six-card major after Smolen?"),
    Decision("Convresp18", &F::mConvresp18Test, "MinorSuitStaymanResponse", "Convresp19",
             "Partner asked with minor-suit Stayman?"),
    Decision("Convresp19", &F::mConvresp19Test, "MinorSuitStaymanRebid", "Convresp20",
             "Partner answered our minor-suit Stayman?"),
    Decision("Convresp20", &F::mConvresp20Test, "MinorSuitStaymanResponderRebid", "Convresp21",
             "Partner showed both minors after our 2NT answer?"),
    Decision("Convresp21", &F::mConvresp21Test, "GrandSlamForceResponse", "Convresp22",
             "Partner bid the grand slam force?"),
    Decision("Convresp22", &F::mConvresp22Test, "GrandSlamForceRebid", "Convresp23",
             "Partner answered our grand slam force?"),
    Decision("Convresp23", &F::mConvresp23Test, "VoluntaryResponse", "Convresp24",
             "Partner bid five of our suit asking for a control?"),
    Decision("Convresp24", &F::mConvresp24Test, "VoluntaryRebid", "Convresp25",
             "Partner answered our voluntary five-level bid?"),
    Decision("Convresp25", &F::mConvresp25Test, "CheckbackResponse", "Convresp26", "Partner asked with checkback?"),
    Decision("Convresp26", &F::mConvresp26Test, "LandyResponse", "Convresp27", "Partner bid Landy 2C over 1NT?"),
    Decision("Convresp27", &F::mConvresp27Test, "LandyRebid", "Convresp28", "Partner answered our Landy 2C?"),
    Decision("Convresp28", &F::mConvresp28Test, "LandyResponderRebid", "Convresp29",
             "Partner rebid after our answer to his Landy 2C?"),
    Decision("Convresp29", &F::mConvresp29Test, "DONTResponse", "Convresp30", "Partner bid DONT over 1NT?"),
    Decision("Convresp30", &F::mConvresp30Test, "DONTRebid", "Convresp31", "Partner answered our DONT call?"),
    Decision("Convresp31", &F::mConvresp31Test, "DONTResponderRebid", "Convresp32",
             "Partner rebid after our answer to his DONT call?"),
    Decision("Convresp32", &F::mConvresp32Test, "AstroResponse", "Convresp33", "Partner bid Astro over 1NT?"),
    Decision("Convresp33", &F::mConvresp33Test, "AstroRebid", "Convresp34", "Partner answered our Astro call?"),
    Decision("Convresp34", &F::mConvresp34Test, "NewMinorForcingResponse", "Convresp35",
             "Partner bid new minor forcing?"),
    Decision("Convresp35", &F::mConvresp35Test, "BergenAsk", "Convresp36",
             "Partner asked for the short suit of our Bergen raise?"),
    Decision("Convresp36", &F::mConvresp36Test, "BrozelResponse", "Convresp37", "Partner bid Brozel over 1NT?"),
    Decision("Convresp37", &F::mConvresp37Test, "BrozelRebid", "Convresp38", "Partner answered our Brozel call?"),
    Decision("Convresp38", &F::mConvresp38Test, "MatheAskingResponse", "Convresp39", "Partner made a Mathe ask?"),
    Decision("Convresp39", &F::mConvresp39Test, "ControlAskingBid", "Convresp40", "Partner made a control ask?"),
    Decision("Convresp40", &F::mConvresp40Test, "RKCQueenAsk", "Convresp41", "Partner asked for the trump queen?"),
    Link<CConvrespConvres2Flowchart>("Convresp41", "The second convention chart decides"),

    // The answers to Stayman.
    Decision("Stayman1", &F::mStayman1Test, "Stayman2", "Stayman3", "Did the right-hand opponent call, or is our notrump a Forum D overcall?"),
    Decision("Stayman2", &F::mStayman2Test, "StaymanForumDOvercall", "Stayman2a",
             "Forum D, our notrump an overcall whose opening keeps no systems on?"),
    Leaf("StaymanForumDOvercall", &F::mStaymanForumDOvercall,
         "3D with both majors over 1D, a four-card major, else 2NT or 3NT by the points"),
    Leaf("Stayman2a", &F::mStayman2a,
         "Notrump with both majors in the French systems, a major still biddable at the level, else pass"),
    Decision("Stayman3", &F::mStayman3Test, "ExtendedStayman", "OldStayman3", "Extended Stayman over 2C?"),
    Leaf("ExtendedStayman", &F::mExtendedStayman,
         "Diamonds with both majors, a major, or 2NT/3C without: two level minimum, three level maximum"),
    Leaf("OldStayman3", &F::mOldStayman3,
         "Notrump with both majors in the French systems, hearts, spades, else diamonds"),

    // The keycard answer, and plain Blackwood, the king asks and Gerber;
    // "Intervention" answers all four asks over a bid on the right.
    Decision("CheckRKC", &F::mCheckRKCTest, "RKC1", "4NT1", "Keycard Blackwood?"),
    Decision("RKC1", &F::mAskOvercalledTest, "RKCIntervention", "RKC2", "Did the right-hand opponent bid?"),
    Decision("RKCIntervention", &F::mRKCInterventionTest, "RKCInterventionDOPI", "RKCIntervention2",
             "DOPI, and their bid below 5NT?"),
    Leaf("RKCInterventionDOPI", &F::mRKCInterventionDOPI,
         "Double with 0 or 3 key cards, pass with 1 or 4, the cheapest bid with 2 or 5"),
    Leaf("RKCIntervention2", &F::mRKCIntervention2,
         "The keycard step when above their bid, double when it is their bid, else pass"),
    Leaf("RKC2", &F::mRKC2, "The keycard step: 5C, 5D, 5H without the trump queen, 5S with her"),
    Decision("4NT1", &F::mAskOvercalledTest, "Intervention", "4NT2", "Did the right-hand opponent bid?"),
    Decision("Intervention", &F::mRKCInterventionTest, "BlackwoodDOPI", "Intervention2",
             "DOPI, and their bid below 5NT?"),
    Leaf("BlackwoodDOPI", &F::mBlackwoodDOPI, "Double with no ace, pass with one, then steps from the cheapest bid"),
    Leaf("Intervention2", &F::mIntervention2,
         "The answer when above their bid, double when it is their bid, else pass"),
    Leaf("4NT2", &F::m4NT2, "Aces: 5C none or four, 5D one, 5H two, 5S three"),
    Decision("5NT1", &F::mAskOvercalledTest, "Intervention", "5NT2", "Did the right-hand opponent bid?"),
    Decision("5NT2", &F::m5NT2Test, "5NTSpecificKing", "5NT3", "Specific king ask?"),
    Leaf("5NTSpecificKing", &F::m5NTSpecificKing,
         "6NT with three kings, else six of the lowest king below the agreed suit, else six of the suit"),
    Leaf("5NT3", &F::m5NT3, "Kings: 6C none or four, 6D one, 6H two, 6S three"),
    Decision("4C1", &F::mAskOvercalledTest, "Intervention", "4C2", "Did the right-hand opponent bid?"),
    Leaf("4C2", &F::m4C2, "Aces: 4D none or four, 4H one, 4S two, 4NT three"),
    Decision("5C1", &F::mAskOvercalledTest, "Intervention", "5C2", "Did the right-hand opponent bid?"),
    Leaf("5C2", &F::m5C2, "Kings: 5D none or four, 5H one, 5S two, 5NT three"),

    // Jacoby transfers.
    Leaf("JacobyPuppet", &F::mJacobyPuppet,
         "Super-accept with four trumps and a maximum over 1NT, else complete the transfer"),
    Decision("JacobyRebid", &F::mJacobyRebidTest, "ResponderRebidAfterJacobyResponseTo1NT",
             "ResponderRebidAfterJacobyResponseTo2NT", "Did partner open 1NT?"),
    Decision("ResponderRebidAfterJacobyResponseTo1NT", &F::mResponderRebidAfterJacobyResponseTo1NTTest,
             "JacobySuperaccept", "OldResponderRebidAfterJacobyResponseTo1NT", "Did partner super-accept?"),
    Decision("JacobySuperaccept", &F::mJacobySuperacceptTest, "JacobySixSlam", "Pass", "Game values together?"),
    Decision("JacobySixSlam", &F::mJacobySixSlamTest, "JacobySixGerber", "JacobySixGame", "Slam values together?"),
    Leaf("JacobySixGerber", FixedCall("4C"), "Gerber"),
    Leaf("JacobySixGame", &F::mJacobySixGame, "A five-card minor at the three level, else game in the major"),
    Decision("OldResponderRebidAfterJacobyResponseTo1NT", &F::mOldResponderRebidAfterJacobyResponseTo1NTTest,
             "ResponderRebidAfterJacobyResponseTo1NTBoth", "ResponderRebidAfterJacobyResponseTo1NT_length",
             "Five cards in both majors?"),
    Leaf("ResponderRebidAfterJacobyResponseTo1NTBoth", &F::mResponderRebidAfterJacobyResponseTo1NTBoth,
         "Pass when too weak, else the other major"),
    Decision("ResponderRebidAfterJacobyResponseTo1NT_length", &F::mResponderRebidAfterJacobyResponseTo1NT_lengthTest,
             "ResponderRebidAfterJacobyResponseTo1NTSix1", "ResponderRebidAfterJacobyResponseTo1NTFive1",
             "Six cards in the major?"),
    Decision("ResponderRebidAfterJacobyResponseTo1NTSix1", &F::mResponderRebidAfterJacobyResponseTo1NTSix1Test,
             "Pass", "ResponderRebidAfterJacobyResponseTo1NTSix2", "Too weak to invite?"),
    Decision("ResponderRebidAfterJacobyResponseTo1NTSix2", &F::mResponderRebidAfterJacobyResponseTo1NTSix2Test,
             "JacobySixSlam", "ResponderRebidAfterJacobyResponseTo1NTSixInvite",
             "Game even opposite partner's minimum?"),
    Leaf("ResponderRebidAfterJacobyResponseTo1NTSixInvite", &F::mResponderRebidAfterJacobyResponseTo1NTSixInvite,
         "Invite with three of the major"),
    Decision("ResponderRebidAfterJacobyResponseTo1NTFive1", &F::mResponderRebidAfterJacobyResponseTo1NTFive1Test,
             "Pass", "ResponderRebidAfterJacobyResponseTo1NTFive2", "Too weak to invite?"),
    Decision("ResponderRebidAfterJacobyResponseTo1NTFive2", &F::mResponderRebidAfterJacobyResponseTo1NTFive2Test,
             "CheckNewMinor", "2NT", "3NT even opposite partner's minimum without a fit?"),
    Decision("CheckNewMinor", &F::mCheckNewMinorTest, "BidNewMinor", "CheckJacobySlam",
             "A minor worth showing at the three level?"),
    Leaf("BidNewMinor", &F::mBidNewMinor, "3C with four clubs, else 3D"),
    Leaf("CheckJacobySlam", &F::mCheckJacobySlam, "3NT, or a slam the judgement or the points choose"),
    Decision("ResponderRebidAfterJacobyResponseTo2NT", &F::mResponderRebidAfterJacobyResponseTo2NTTest,
             "ResponderRebidAfterJacobyResponseTo2NTBoth", "ResponderRebidAfterJacobyResponseTo2NTLength",
             "Five cards in both majors with 24 HCP together?"),
    Leaf("ResponderRebidAfterJacobyResponseTo2NTBoth", FixedCall("3S"), "Spades as the second major"),
    Decision("ResponderRebidAfterJacobyResponseTo2NTLength", &F::mResponderRebidAfterJacobyResponseTo2NTLengthTest,
             "ResponderRebidAfterJacobyResponseTo2NTSix1", "ResponderRebidAfterJacobyResponseTo2NTFive1",
             "Six cards in partner's suit?"),
    Decision("ResponderRebidAfterJacobyResponseTo2NTSix1", &F::mResponderRebidAfterJacobyResponseTo2NTSix1Test,
             "Pass", "JacobySixSlam", "Three of the major is high enough?"),
    Decision("ResponderRebidAfterJacobyResponseTo2NTFive1", &F::mResponderRebidAfterJacobyResponseTo2NTFive1Test,
             "Pass", "ResponderRebidAfterJacobyResponseTo2NTFive2",
             "Three of the major high enough even with a fit?"),
    Decision("ResponderRebidAfterJacobyResponseTo2NTFive2", &F::mResponderRebidAfterJacobyResponseTo2NTFive2Test,
             "QuindelBid6NT", "QuindelBid3NT", "11 HCP or more, and 31 HCP together?"),
    Leaf("QuindelBid6NT", FixedCall("6NT"), "Slam in notrump"),
    Leaf("QuindelBid3NT", FixedCall("3NT"), "Game in notrump"),

    // Texas and Smolen.
    Leaf("TexasPuppet", &F::mTexasPuppet, "Complete the transfer: the suit above partner's"),
    Decision("TexasRebid", &F::mTexasRebidTest, "4NT", "Pass", "Slam values together?"),
    Leaf("SmolenResponse", &F::mSmolenResponse, "Four of partner's five-card major with three cards, else 3NT"),
    Leaf("SmolenRebid", &F::mSmolenRebid,
         "Transfer to a six-card major, or pass, or notrump by the judgement and the points"),

    // Flannery.
    Decision("FlanneryResponse", &F::mFlanneryResponseTest, "FlanneryNotrump", "FlanneryCheckFit",
             "14 HCP or more, at most three spades and two hearts?"),
    Leaf("FlanneryNotrump", &F::mFlanneryNotrump, "Notrump by the HCP together: 3NT, 4NT, 6NT, 5NT or 7NT"),
    Decision("FlanneryCheckFit", &F::mFlanneryCheckFitTest, "FlanneryCheckStrong", "FlanneryPreference",
             "An eight-card major fit?"),
    Decision("FlanneryCheckStrong", &F::mFlanneryCheckStrongTest, "2NT", "FlanneryMajorFit", "17 points or more?"),
    Leaf("FlanneryMajorFit", &F::mFlanneryMajorFit,
         "The fit at the level of the points; game by transfer without a side tenace"),
    Leaf("FlanneryPreference", &F::mFlanneryPreference, "Pass with six diamonds, else the longer major at two"),
    Decision("FlanneryRebid", &F::mFlanneryRebidTest, "FlanneryRebid2NT", "FlanneryRebidCheckNotrump",
             "Did partner ask with 2NT?"),
    Decision("FlanneryRebid2NT", &F::mFlanneryRebid2NTTest, "FlanneryThreeMinor", "FlanneryRebid2NT2",
             "A three-card minor?"),
    Leaf("FlanneryThreeMinor", &F::mFlanneryThreeMinor, "Three of the three-card minor"),
    Decision("FlanneryRebid2NT2", &F::mFlanneryRebid2NT2Test, "FlanneryFourMinor", "FlanneryRebid2NT3",
             "A four-card minor?"),
    Leaf("FlanneryFourMinor", &F::mFlanneryFourMinor, "Four of the four-card minor"),
    Decision("FlanneryRebid2NT3", &F::mFlanneryRebid2NT3Test, "3H", "FlanneryRebid2NTStrong", "12 HCP or fewer?"),
    Leaf("FlanneryRebid2NTStrong", &F::mFlanneryRebid2NTStrong,
         "3NT with the jack or better in both minors, else 3S"),
    Decision("FlanneryRebidCheckNotrump", &F::mFlanneryRebidCheckNotrumpTest, "FlanneryRebidNotrump",
             "FlanneryRebidCheckSignOff", "Did partner bid notrump?"),
    Leaf("FlanneryRebidNotrump", &F::mFlanneryRebidNotrump, "Accept a slam invitation with a maximum, else pass"),
    Decision("FlanneryRebidCheckSignOff", &F::mFlanneryRebidCheckSignOffTest, "Pass", "FlanneryRebidCheckTransfer",
             "Did partner sign off in a major?"),
    Decision("FlanneryRebidCheckTransfer", &F::mFlanneryRebidCheckTransferTest, "FlanneryRebidPuppet",
             "FlanneryRebidCheckThreeMajor", "Did partner transfer with 4C or 4D?"),
    Leaf("FlanneryRebidPuppet", &F::mFlanneryRebidPuppet, "Complete the transfer"),
    Decision("FlanneryRebidCheckThreeMajor", &F::mFlanneryRebidCheckThreeMajorTest, "FlanneryRebidInvite", "Pass",
             "Did partner invite in a major?"),
    Leaf("FlanneryRebidInvite", &F::mFlanneryRebidInvite, "Game with 16 points, else pass"),

    // Drury and reverse Drury.
    Decision("DruryResponse", &F::mDruryResponseTest, "DruryResponseDisturbed", "PureDruryResponse",
             "Did the right-hand opponent call, or is our notrump a Forum D overcall?"),
    Decision("DruryResponseDisturbed", &F::mDruryResponseDisturbedTest, "Pass", "SwitchToOpenersRebid",
             "Fewer than 14 points?"),
    Link<CConvrespOpenRbdFlowchart>("SwitchToOpenersRebid", "The opener's-rebid chart decides"),
    Decision("PureDruryResponse", &F::mPureDruryResponseTest, "2D", "SuitDruryResponse", "13 points or fewer?"),
    Decision("SuitDruryResponse", &F::mSuitDruryResponseTest, "2H", "SuitDruryRebidMajor",
             "Opened 1S with four hearts?"),
    Leaf("SuitDruryRebidMajor", &F::mSuitDruryRebidMajor, "Two of the opened major"),
    Decision("ReverseDruryResponse", &F::mDruryResponseTest, "DruryResponseDisturbed", "PureReverseDruryResponse",
             "Did the right-hand opponent call, or is our notrump a Forum D overcall?"),
    Decision("PureReverseDruryResponse", &F::mPureReverseDruryResponseTest, "2D", "SuitDruryResponse",
             "14 points or more?"),
    Decision("DruryRebid", &F::mDruryRebidTest, "DruryRebid2D", "DruryRebidMajor", "Did partner answer 2D?"),
    Decision("DruryRebid2D", &F::mShortInPartnersMajorTest, "3C", "DruryRebid2DSupport",
             "At most two cards in partner's major and six clubs?"),
    Leaf("DruryRebid2DSupport", &F::mTwoOfPartnersMajor, "Two of partner's major"),
    Decision("DruryRebidMajor", &F::mDruryRebidMajorTest, "DruryRebidPartnerBothMajors", "DruryRebidPartnerOneMajor",
             "Did partner open 1S and answer 2H?"),
    Decision("DruryRebidPartnerBothMajors", &F::mDruryRebidPartnerBothMajorsTest, "3C",
             "DruryRebidSupportEitherMajor", "Short in both majors with six clubs?"),
    Leaf("DruryRebidSupportEitherMajor", &F::mDruryRebidSupportEitherMajor,
         "Spades unless hearts are longer: four with 12 points, else three"),
    Decision("DruryRebidPartnerOneMajor", &F::mShortInPartnersMajorTest, "3C", "DruryRebidSupportOneMajor",
             "At most two cards in partner's major and six clubs?"),
    Leaf("DruryRebidSupportOneMajor", &F::mDruryRebidSupportOneMajor,
         "Partner's major: four with 12 points, else three"),
    Decision("ReverseDruryRebid", &F::mDruryRebidTest, "ReverseDruryRebid2D", "ReverseDruryRebidMajor",
             "Did partner answer 2D?"),
    Decision("ReverseDruryRebid2D", &F::mShortInPartnersMajorTest, "3C", "ReverseDruryRebid2DSupport",
             "At most two cards in partner's major and six clubs?"),
    Leaf("ReverseDruryRebid2DSupport", &F::mReverseDruryRebid2DSupport,
         "2H with four hearts and three spades over 1S, two of the major with 11 points, 2NT with three, else three"),
    Decision("ReverseDruryRebidMajor", &F::mDruryRebidMajorTest, "ReverseDruryRebidPartnerBothMajors",
             "ReverseDruryRebidPartnerOneMajor", "Did partner open 1S and answer 2H?"),
    Decision("ReverseDruryRebidPartnerBothMajors", &F::mDruryRebidPartnerBothMajorsTest, "3C",
             "ReverseDruryRebidSupportEitherMajor", "Short in both majors with six clubs?"),
    Leaf("ReverseDruryRebidSupportEitherMajor", &F::mReverseDruryRebidSupportEitherMajor,
         "2S unless hearts are longer, else pass"),
    Decision("ReverseDruryRebidPartnerOneMajor", &F::mShortInPartnersMajorTest, "3C",
             "ReverseDruryRebidSupportOneMajor", "At most two cards in partner's major and six clubs?"),
    Leaf("ReverseDruryRebidSupportOneMajor", &F::mTwoOfPartnersMajor, "Two of partner's major"),

    // Minor-suit Stayman and the Landy answer.
    Decision("MinorSuitStaymanResponse", &F::mMinorSuitStaymanResponseTest, "MinorSuitStayman2SResponse",
             "MinorSuitStayman3SResponse", "Did partner ask with 2S?"),
    Leaf("MinorSuitStayman2SResponse", &F::mMinorSuitStayman2SResponse,
         "2NT or three of a minor when minimum; maximum: 3NT, a minor at four or the stopped major"),
    Leaf("MinorSuitStayman3SResponse", &F::mMinorSuitStayman3SResponse,
         "3NT without slam values or a four-card minor, else four of the better minor"),
    Decision("MinorSuitStaymanRebid", &F::mMinorSuitStaymanRebidTest, "SlamFlowchart", "MinorSuitStaymanRebid2",
             "Slam values and an eight-card minor fit?"),
    Link<CSlamFlowchart>("SlamFlowchart", "The slam chart decides"),
    Leaf("MinorSuitStaymanRebid2", &F::mMinorSuitStaymanRebid2,
         "Shortness, the minors or notrump by partner's answer and the points"),
    Leaf("MinorSuitStaymanResponderRebid", &F::mMinorSuitStaymanResponderRebid,
         "3D with better diamonds, else pass in clubs"),
    Leaf("LandyResponse", &F::mLandyResponse,
         "3C asking or a major raise with values, else the better major, diamonds, notrump or pass"),

    // The grand slam force and the voluntary five-level bid.
    Leaf("GrandSlamForceResponse", &F::mGrandSlamForceResponse,
         "Seven with two top honours, else the step for the ace or king, the queen, or six"),
    Leaf("GrandSlamForceRebid", &F::mGrandSlamForceRebid, "Seven when the top honours are known, else six"),
    Leaf("VoluntaryResponse", &F::mVoluntaryResponse,
         "Pass without a control, 5NT with second-round control, six, or a cue bid with first-round control"),

    // Checkback, new minor forcing, the Bergen ask and the voluntary rebid.
    Leaf("VoluntaryRebid", &F::mVoluntaryRebid, "Six of the agreed suit with an honour or a void, else 6NT"),
    Leaf("CheckbackResponse", &F::mCheckbackResponse,
         "Partner's major with three cards, the other major with four, else 2D"),
    Leaf("NewMinorForcingResponse", &F::mNewMinorForcingResponse,
         "Support, a four-card major, the minor without a stopper, else notrump by the HCP"),
    Leaf("BergenAsk", &F::mBergenAsk, "The short suit in steps: clubs, diamonds, the other"),

    // Landy, DONT, Astro and Brozel.
    Leaf("LandyRebid", &F::mLandyRebid,
         "Game in a six-card major, 4C with 5-5, 3NT, 3D without a five-card major, else three of the major"),
    Leaf("LandyResponderRebid", &F::mLandyResponderRebid, "The cheapest bid in the longer major"),
    Leaf("DONTResponse", &F::mDONTResponse, "Penalty pass, 2NT ask, pass or correct, or a long suit"),
    Leaf("DONTRebid", &F::mDONTRebid, "The shape over 2NT, the long suit after the relay, or the next suit"),
    Leaf("DONTResponderRebid", &F::mDONTResponderRebid, "Game in a fit, 3NT, or the longest fit"),
    Leaf("AstroResponse", &F::mAstroResponse, "A raise, 3NT, the 2NT ask, the major, six spades, or the relay"),
    Leaf("AstroRebid", &F::mAstroRebid, "The five-card major, a pass in partner's suit, or a four-card suit"),
    Decision("BrozelResponse", &F::mBrozelResponseTest, "BrozelDoubleResponse", "BrozelResponse2",
             "Did partner double?"),
    Leaf("BrozelDoubleResponse", &F::mBrozelDoubleResponse, "Relay with 2C below 10 HCP, else pass for penalty"),
    Decision("BrozelResponse2", &F::mBrozelResponse2Test, "BrozelTwoSuiterResponse", "BrozelThreeSuiterResponse",
             "A two-suited call?"),
    Decision("BrozelTwoSuiterResponse", &F::mBrozelTwoSuiterResponseTest, "BrozelTwoSuiterFit",
             "BrozelTwoSuiterPreference", "24 points together and a fit?"),
    Leaf("BrozelTwoSuiterFit", &F::mBrozelTwoSuiterFit, "The fit at the level of the points, else 2NT"),
    Leaf("BrozelTwoSuiterPreference", &F::mBrozelTwoSuiterPreference, "The better of partner's two suits"),
    Leaf("BrozelThreeSuiterResponse", &F::mBrozelThreeSuiterResponse,
         "Game in a fit, a competitive raise, else the longest other suit"),
    Leaf("BrozelRebid", &F::mBrozelRebid, "The long suit after the relay, else the longer minor"),

    // The control, Mathe and queen asks.
    Leaf("MatheAskingResponse", &F::mMatheAskingResponse, "The short suit in steps, else the minor or a raise"),
    Leaf("ControlAskingBid", &F::mControlAskingBid,
         "The third step with first-round control, the second with second-round, else the first"),
    Leaf("RKCQueenAsk", &F::mRKCQueenAsk, "The step above five of the agreed suit with the queen, else five"),

    // The shared leaves.
    CallLeaf("Pass", "Pass"),
    CallLeaf("2NT", "2NT"),
    CallLeaf("4NT", "Ask for aces"),
    CallLeaf("2D", "2D"),
    CallLeaf("2H", "2H"),
    CallLeaf("3C", "3C"),
    CallLeaf("3H", "3H"),
});

} // namespace

// With constinit the build fails unless the tree can be set up at compile time, so no code that
// runs during static initialisation can meet it half built. This is why the node table above is
// constexpr and has to stand before this line.
constinit const CTreeOf<CConvrespFlowchart> CConvrespFlowchart::kTree{kConvrespNodes};

// The chain asks for partner's last meaning code, and for the keycard and
// Gerber asks also for the level of his call.
bool CConvrespFlowchart::mRootNodeTest(const CChartContext&) { return m_callCodeBack2 == MC_STAYMAN; }
// A yes leads to CheckRKC, which separates keycard from plain Blackwood before either looks at the
// right-hand opponent, so each kind has its own leaves over a bid. Both branches still share
// mAskOvercalledTest and mRKCInterventionTest, and a change to either test moves both. Example:
// plain Blackwood, no bid on the right and two aces runs CheckRKC, 4NT1, 4NT2, and the answer is
// 5H.
bool CConvrespFlowchart::mConvresp1Test(const CChartContext&)
{
    // The code alone does not settle it, because the next test takes an ace ask bid as 5NT. An ace
    // ask at some other call fails both tests and runs down the chain to the second convention
    // chart.
    return m_callCodeBack2 == MC_ACE_ASK && m_callBack2 == FixedCall("4NT");
}
// Over a bid on the right this shares the node Intervention with the plain ace ask and Gerber. The
// tree does not tell those leaves whether aces or kings were asked for, so they have to find that
// out themselves. A bid over 5NT is at least 6C, so the question there, whether their bid is below
// 5NT, comes out as no and the hand goes to Intervention2.
bool CConvrespFlowchart::mConvresp2Test(const CChartContext&)
{
    // The brackets matter: && binds tighter than ||, so without them an ace ask would match here
    // at whatever level it was bid. Either code will do at 5NT, and a king ask at another call is
    // left to the rest of the chain.
    return (m_callCodeBack2 == MC_ACE_ASK || m_callCodeBack2 == MC_KING_ASK) && m_callBack2 == FixedCall("5NT");
}
// The answers start one step above the ask, at 4D, and the first step stands for none or four. The
// asker has to tell those two apart from his own aces. Example: with one ace and no bid on the
// right the path is 4C1, 4C2 and the answer is 4H.
bool CConvrespFlowchart::mConvresp3Test(const CChartContext&)
{
    // One code covers both Gerber asks, so the call has to tell them apart: 4C asks for aces here
    // and 5C for kings in the next test. Without the second half, a 5C ask would be answered as if
    // it asked for aces.
    return m_callCodeBack2 == MC_GERBER && m_callBack2 == FixedCall("4C");
}
// The same ladder as after 4C, one level higher and counting kings: 5D is none or four, so two
// kings make 5S. A Gerber code with a call other than 4C or 5C passes this test too and falls
// through the chain.
bool CConvrespFlowchart::mConvresp4Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GERBER && m_callBack2 == FixedCall("5C");
}
// Goes straight to one leaf. The tree puts no question about the right-hand opponent on this path,
// unlike Stayman or the ace asks, so mJacobyPuppet is the only place where a call on the right
// could be taken into account.
bool CConvrespFlowchart::mConvresp5Test(const CChartContext&) { return m_callCodeBack2 == MC_JACOBY_TRANSFER; }
// The subtree splits on whether partner opened 1NT. On that side a super-accept is dealt with
// first, then five cards in both majors, and only then the length of the one major, so that a
// two-suiter is not treated as a single suit. Example: six cards, no super-accept and game even
// opposite a minimum runs through the nodes ending in Six1 and Six2 to JacobySixSlam, where slam
// values bid 4C and lesser ones bid game.
bool CConvrespFlowchart::mConvresp6Test(const CChartContext&) { return m_callCodeBack2 == MC_JACOBY_COMPLETION; }
// Shares the leaf TexasPuppet with Convresp17, so mTexasPuppet is entered under two different
// meaning codes. It bids the suit above partner's, which suits both; anything tied to the Texas
// code alone would break the transfer after Smolen.
bool CConvrespFlowchart::mConvresp7Test(const CChartContext&) { return m_callCodeBack2 == MC_TEXAS_TRANSFER; }
// The game is already reached when partner has completed the transfer, so just two outcomes
// remain: the shared leaf 4NT to ask for aces, or Pass.
bool CConvrespFlowchart::mConvresp8Test(const CChartContext&) { return m_callCodeBack2 == MC_TEXAS_COMPLETION; }
// Notrump is tried before a fit, and it needs strength and shortness in both majors together: 14
// HCP with three spades and two hearts qualifies, the same hand with three hearts does not. With a
// fit, 17 points or more bid 2NT, which is the ask that FlanneryRebid looks for when the opener's
// turn comes round. Without a fit the hand passes with six diamonds or gives preference at the two
// level.
bool CConvrespFlowchart::mConvresp9Test(const CChartContext&) { return m_callCodeBack2 == MC_FLANNERY; }
// The 2NT ask is tested before the general notrump question, because 2NT is a notrump bid as well
// and would otherwise be taken for a slam invitation or a sign-off. After the ask, a hand with
// nine cards in the majors has four in the minors: 3-1 bids three of the longer minor, 4-0 bids
// four of it, and only 2-2 is left for the 3H, 3S and 3NT answers. A bid that fits none of the
// later questions is passed.
bool CConvrespFlowchart::mConvresp10Test(const CChartContext&) { return m_callCodeBack2 == MC_FLANNERY_ANSWER; }
// Undisturbed, 13 points or fewer answer 2D, whatever the shape. With 15 points after a 1S
// opening, four hearts give 2H and otherwise the answer is 2S. If the opponent has called, fewer
// than 14 points pass, and the rest leave this tree for the opener's-rebid chart.
bool CConvrespFlowchart::mConvresp11Test(const CChartContext&) { return m_callCodeBack2 == MC_DRURY; }
// The level depends on what the answer said about the opener. After 2D the hand stops in two of
// the major; after a stronger answer it bids three, or four with 12 points. In both cases
// shortness in the major together with six clubs is tested first and bids 3C instead.
bool CConvrespFlowchart::mConvresp12Test(const CChartContext&) { return m_callCodeBack2 == MC_DRURY_ANSWER; }
// The 2D answer has the opposite meaning here: it shows 14 points or more, where in plain Drury it
// shows 13 or fewer. With 12 points this path goes on to SuitDruryResponse and 2H or the opened
// major, while plain Drury would answer 2D. The disturbed branch and SuitDruryResponse are shared,
// so a change there alters both conventions.
bool CConvrespFlowchart::mConvresp13Test(const CChartContext&) { return m_callCodeBack2 == MC_REVERSE_DRURY; }
// Uses the same four tests as the plain Drury rebid but has its own nodes, because the strengths
// behind the answers are swapped. Here the low level follows the major answer and 2D is the strong
// one. That is why mTwoOfPartnersMajor sits under 2D in plain Drury and under the major answer
// here. Pointing both codes at one subtree would bid too much opposite a minimum.
bool CConvrespFlowchart::mConvresp14Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_REVERSE_DRURY_ANSWER;
}
// The single leaf either raises partner's major to four or bids 3NT. The 3NT answer is what gives
// the other hand its turn in the next test.
bool CConvrespFlowchart::mConvresp15Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN; }
// Of the two Smolen answers, this chain has a code only for 3NT. There the hand knows that partner
// lacks three cards in its five-card major, so a transfer makes sense only with a sixth card, and
// the leaf otherwise passes or bids on in notrump.
bool CConvrespFlowchart::mConvresp16Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN_3NT; }
// This is the third step of the Smolen sequence: the jump, the 3NT answer and then the transfer.
// Completing it needs no judgement about the hand, hence the leaf borrowed from Texas.
bool CConvrespFlowchart::mConvresp17Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN_TRANSFER; }
// First of three tests that follow one sequence, with the two hands taking turns: the asked hand
// answers here, the asker rebids under the next test, and the asked hand speaks again under the
// one after. The subtree splits on 2S, and every other call with this code is treated as the 3S
// ask.
bool CConvrespFlowchart::mConvresp18Test(const CChartContext&) { return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN; }
// The slam chart takes over only when slam values and an eight-card minor fit are both there. A
// hand strong enough for slam but without the fit goes to mMinorSuitStaymanRebid2, so that leaf
// cannot take its hands to be limited.
bool CConvrespFlowchart::mConvresp19Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_ANSWER;
}
// Partner's bid after our 2NT answer leaves a plain choice of minor: 3D with better diamonds, and
// a pass otherwise, which leaves the hand in clubs.
bool CConvrespFlowchart::mConvresp20Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_BOTH_MINORS;
}
// The answer is coded in steps, and the leaf of the next test reads them back to judge whether the
// top honours are all held. The two methods have to agree on the steps, so a change to one needs
// the same change to the other.
bool CConvrespFlowchart::mConvresp21Test(const CChartContext&) { return m_callCodeBack2 == MC_GRAND_SLAM_FORCE; }
// The asker's last word. Both outcomes are at the six level or higher, so a hand that gets here is
// in slam whatever the answer showed.
bool CConvrespFlowchart::mConvresp22Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GRAND_SLAM_FORCE_ANSWER;
}
// Only here does the asked hand have a way to stay at five, by passing without a control.
// Second-round control bids 5NT, and first-round control allows a cue bid.
bool CConvrespFlowchart::mConvresp23Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_VOLUNTARY_FIVE_MAJOR;
}
// The leaf offers six of the agreed suit or 6NT and no way to stop lower. Any answer that carries
// this code therefore ends in slam, and the decision to decline belongs to the step before.
bool CConvrespFlowchart::mConvresp24Test(const CChartContext&) { return m_callCodeBack2 == MC_VOLUNTARY_ANSWER; }
// Support for partner's major comes before the other major, so a hand with three cards in the
// first and four in the second shows the support. The 2D answer denies both.
bool CConvrespFlowchart::mConvresp25Test(const CChartContext&) { return m_callCodeBack2 == MC_CHECKBACK; }
// Opens the Landy sequence for the partner of the 2C bidder. One leaf covers weak and strong
// hands, from a pass up to the 3C ask, and the ask and the plain answers then lead to different
// tests further down the chain.
bool CConvrespFlowchart::mConvresp26Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY; }
// The test looks for the code of the ask alone, so an answer to Landy with another code does not
// reach LandyRebid. The 2C bidder then describes his hand in the leaf's order: a six-card major
// before 5-5, and 3D only without a five-card major.
bool CConvrespFlowchart::mConvresp27Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY_ASK; }
// Back to the hand that answered the Landy 2C, which has now heard the bidder's rebid. It takes
// the cheapest bid in its longer major, so this step gives a preference and does not invite.
bool CConvrespFlowchart::mConvresp28Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY_ANSWER; }
// As with Landy, three tests in a row follow the two hands in turn: the answer here, the DONT
// bidder's rebid next, and the answering hand's second bid last. The answer may be a penalty pass,
// so the leaf has to deal with hands that want to defend.
bool CConvrespFlowchart::mConvresp29Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT; }
// The relay code brings the DONT bidder back to describe his hand. The leaf still has to see which
// call was made, since it shows its shape over 2NT but names its long suit after a relay.
bool CConvrespFlowchart::mConvresp30Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT_RELAY; }
// Last turn of the DONT sequence. By now the bidder's suits are known, so the leaf can choose
// between game in a fit, 3NT and the longest fit.
bool CConvrespFlowchart::mConvresp31Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT_ANSWER; }
// All the strengths share one leaf, from the relay to a raise or 3NT. The next test picks up the
// relay code for the Astro bidder.
bool CConvrespFlowchart::mConvresp32Test(const CChartContext&) { return m_callCodeBack2 == MC_ASTRO; }
bool CConvrespFlowchart::mConvresp33Test(const CChartContext&) { return m_callCodeBack2 == MC_ASTRO_RELAY; }
// Has its own code and leaf, apart from checkback, because the fallback differs: checkback answers
// 2D when it has nothing to show, while this one names the minor without a stopper or else bids
// notrump by its HCP.
bool CConvrespFlowchart::mConvresp34Test(const CChartContext&) { return m_callCodeBack2 == MC_NEW_MINOR_FORCING; }
// The asked hand is the one that made the Bergen raise. Its steps run clubs, diamonds and then the
// other major, and the order matters because partner reads the short suit from the step alone.
bool CConvrespFlowchart::mConvresp35Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_BERGEN_SHORTNESS_ASK;
}
// A double is split off first, as it shows one long suit that is not yet known: below 10 HCP the
// hand relays with 2C, and with 10 or more it passes for penalty. Two-suited calls come next and
// whatever is left counts as three-suited. Example: 24 points together but no fit fails the
// two-suiter test, and the hand gives a preference between partner's suits.
bool CConvrespFlowchart::mConvresp36Test(const CChartContext&) { return m_callCodeBack2 == MC_BROZEL; }
// Brings the doubler back after the relay to name his long suit. The same leaf also serves a
// choice of minors, so it has to look at how the relay arose.
bool CConvrespFlowchart::mConvresp37Test(const CChartContext&) { return m_callCodeBack2 == MC_BROZEL_RELAY; }
// Answers in steps for the short suit; without shortness the leaf shows a minor or raises.
bool CConvrespFlowchart::mConvresp38Test(const CChartContext&) { return m_callCodeBack2 == MC_MATHE_ASK; }
// The steps rise with the control: the first denies one, the second shows second-round and the
// third first-round control. The lowest step goes to the weakest holding, which keeps the bidding
// lowest when there is least to show.
bool CConvrespFlowchart::mConvresp39Test(const CChartContext&) { return m_callCodeBack2 == MC_CONTROL_ASK; }
// Settles what a 5C or 5D keycard answer leaves open, since only 5H and 5S speak about the trump
// queen. It is the last test of the chain: when it fails, Convresp41 hands over to the second
// convention chart, so a new convention has to be linked in before that node to be seen here.
bool CConvrespFlowchart::mConvresp40Test(const CChartContext&) { return m_callCodeBack2 == MC_KEYCARD_QUEEN_ASK; }
