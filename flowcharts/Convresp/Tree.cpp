#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The tree: the dispatch chain, then the subtrees in the order the chain
// reaches them, then the shared leaves. The leaves marked as placeholders
// stand where the subtrees of the slam asks, Flannery, Drury, the grand
// slam force, the voluntary slam bids, checkback, new minor forcing, the
// Bergen ask and the other defences to 1NT will be; until then they pass.
// The shared leaves "2D", "2H", "3C" and "3H" join the table with the Drury
// and Flannery subtrees that lead to them.
namespace {

using F = CConvrespFlowchart;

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
    Decision("Stayman1", &F::mStayman1Test, "Stayman2", "Stayman3", "Did the right-hand opponent call?"),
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
             "QuindelBid6NT", "QuindelBid3NT", "11 HCP or more?"),
    Leaf("QuindelBid6NT", FixedCall("6NT"), "Slam in notrump"),
    Leaf("QuindelBid3NT", FixedCall("3NT"), "Game in notrump"),

    // Texas and Smolen.
    Leaf("TexasPuppet", &F::mTexasPuppet, "Complete the transfer: the suit above partner's"),
    Decision("TexasRebid", &F::mTexasRebidTest, "4NT", "Pass", "Slam values together?"),
    Leaf("SmolenResponse", &F::mSmolenResponse, "Four of partner's five-card major with three cards, else 3NT"),
    Leaf("SmolenRebid", &F::mSmolenRebid,
         "Transfer to a six-card major, or pass, or notrump by the judgement and the points"),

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

    // The shared leaves.
    CallLeaf("Pass", "Pass"),
    CallLeaf("2NT", "2NT"),
    CallLeaf("4NT", "Ask for aces"),

    // Placeholders until their subtrees are built: they pass.
    Leaf("CheckRKC", PASS, "Placeholder for the answer to 4NT: pass"),
    Leaf("5NT1", PASS, "Placeholder for the answer to the 5NT king ask: pass"),
    Leaf("4C1", PASS, "Placeholder for the answer to Gerber: pass"),
    Leaf("5C1", PASS, "Placeholder for the answer to Gerber's king ask: pass"),
    Leaf("FlanneryResponse", PASS, "Placeholder for the answer to Flannery: pass"),
    Leaf("FlanneryRebid", PASS, "Placeholder for the Flannery opener's rebid: pass"),
    Leaf("DruryResponse", PASS, "Placeholder for the answer to Drury: pass"),
    Leaf("DruryRebid", PASS, "Placeholder for the Drury bidder's rebid: pass"),
    Leaf("ReverseDruryResponse", PASS, "Placeholder for the answer to reverse Drury: pass"),
    Leaf("ReverseDruryRebid", PASS, "Placeholder for the reverse Drury bidder's rebid: pass"),
    Leaf("GrandSlamForceResponse", PASS, "Placeholder for the answer to the grand slam force: pass"),
    Leaf("GrandSlamForceRebid", PASS, "Placeholder for the rebid after the grand slam force: pass"),
    Leaf("VoluntaryResponse", PASS, "Placeholder for the answer to a voluntary five-level bid: pass"),
    Leaf("VoluntaryRebid", PASS, "Placeholder for the rebid after the voluntary answer: pass"),
    Leaf("CheckbackResponse", PASS, "Placeholder for the answer to checkback: pass"),
    Leaf("LandyRebid", PASS, "Placeholder for the Landy bidder's rebid: pass"),
    Leaf("LandyResponderRebid", PASS, "Placeholder for the advancer's rebid after Landy: pass"),
    Leaf("DONTResponse", PASS, "Placeholder for the answer to DONT: pass"),
    Leaf("DONTRebid", PASS, "Placeholder for the DONT bidder's rebid: pass"),
    Leaf("DONTResponderRebid", PASS, "Placeholder for the advancer's rebid after DONT: pass"),
    Leaf("AstroResponse", PASS, "Placeholder for the answer to Astro: pass"),
    Leaf("AstroRebid", PASS, "Placeholder for the Astro bidder's rebid: pass"),
    Leaf("NewMinorForcingResponse", PASS, "Placeholder for the answer to new minor forcing: pass"),
    Leaf("BergenAsk", PASS, "Placeholder for the answer to the Bergen ask: pass"),
    Leaf("BrozelResponse", PASS, "Placeholder for the answer to Brozel: pass"),
    Leaf("BrozelRebid", PASS, "Placeholder for the Brozel bidder's rebid: pass"),
    Leaf("MatheAskingResponse", PASS, "Placeholder for the answer to the Mathe ask: pass"),
    Leaf("ControlAskingBid", PASS, "Placeholder for the answer to the control ask: pass"),
    Leaf("RKCQueenAsk", PASS, "Placeholder for the answer to the queen ask: pass"),
});

} // namespace

constinit const CTreeOf<CConvrespFlowchart> CConvrespFlowchart::kTree{kConvrespNodes};

// The chain asks for partner's last meaning code, and for the keycard and
// Gerber asks also for the level of his call.
bool CConvrespFlowchart::mRootNodeTest(const CChartContext&) { return m_callCodeBack2 == MC_STAYMAN; }
bool CConvrespFlowchart::mConvresp1Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_ACE_ASK && m_callBack2 == FixedCall("4NT");
}
bool CConvrespFlowchart::mConvresp2Test(const CChartContext&)
{
    return (m_callCodeBack2 == MC_ACE_ASK || m_callCodeBack2 == MC_KING_ASK) && m_callBack2 == FixedCall("5NT");
}
bool CConvrespFlowchart::mConvresp3Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GERBER && m_callBack2 == FixedCall("4C");
}
bool CConvrespFlowchart::mConvresp4Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GERBER && m_callBack2 == FixedCall("5C");
}
bool CConvrespFlowchart::mConvresp5Test(const CChartContext&) { return m_callCodeBack2 == MC_JACOBY_TRANSFER; }
bool CConvrespFlowchart::mConvresp6Test(const CChartContext&) { return m_callCodeBack2 == MC_JACOBY_COMPLETION; }
bool CConvrespFlowchart::mConvresp7Test(const CChartContext&) { return m_callCodeBack2 == MC_TEXAS_TRANSFER; }
bool CConvrespFlowchart::mConvresp8Test(const CChartContext&) { return m_callCodeBack2 == MC_TEXAS_COMPLETION; }
bool CConvrespFlowchart::mConvresp9Test(const CChartContext&) { return m_callCodeBack2 == MC_FLANNERY; }
bool CConvrespFlowchart::mConvresp10Test(const CChartContext&) { return m_callCodeBack2 == MC_FLANNERY_ANSWER; }
bool CConvrespFlowchart::mConvresp11Test(const CChartContext&) { return m_callCodeBack2 == MC_DRURY; }
bool CConvrespFlowchart::mConvresp12Test(const CChartContext&) { return m_callCodeBack2 == MC_DRURY_ANSWER; }
bool CConvrespFlowchart::mConvresp13Test(const CChartContext&) { return m_callCodeBack2 == MC_REVERSE_DRURY; }
bool CConvrespFlowchart::mConvresp14Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_REVERSE_DRURY_ANSWER;
}
bool CConvrespFlowchart::mConvresp15Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN; }
bool CConvrespFlowchart::mConvresp16Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN_3NT; }
bool CConvrespFlowchart::mConvresp17Test(const CChartContext&) { return m_callCodeBack2 == MC_SMOLEN_TRANSFER; }
bool CConvrespFlowchart::mConvresp18Test(const CChartContext&) { return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN; }
bool CConvrespFlowchart::mConvresp19Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_ANSWER;
}
bool CConvrespFlowchart::mConvresp20Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_BOTH_MINORS;
}
bool CConvrespFlowchart::mConvresp21Test(const CChartContext&) { return m_callCodeBack2 == MC_GRAND_SLAM_FORCE; }
bool CConvrespFlowchart::mConvresp22Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_GRAND_SLAM_FORCE_ANSWER;
}
bool CConvrespFlowchart::mConvresp23Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_VOLUNTARY_FIVE_MAJOR;
}
bool CConvrespFlowchart::mConvresp24Test(const CChartContext&) { return m_callCodeBack2 == MC_VOLUNTARY_ANSWER; }
bool CConvrespFlowchart::mConvresp25Test(const CChartContext&) { return m_callCodeBack2 == MC_CHECKBACK; }
bool CConvrespFlowchart::mConvresp26Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY; }
bool CConvrespFlowchart::mConvresp27Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY_ASK; }
bool CConvrespFlowchart::mConvresp28Test(const CChartContext&) { return m_callCodeBack2 == MC_LANDY_ANSWER; }
bool CConvrespFlowchart::mConvresp29Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT; }
bool CConvrespFlowchart::mConvresp30Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT_RELAY; }
bool CConvrespFlowchart::mConvresp31Test(const CChartContext&) { return m_callCodeBack2 == MC_DONT_ANSWER; }
bool CConvrespFlowchart::mConvresp32Test(const CChartContext&) { return m_callCodeBack2 == MC_ASTRO; }
bool CConvrespFlowchart::mConvresp33Test(const CChartContext&) { return m_callCodeBack2 == MC_ASTRO_RELAY; }
bool CConvrespFlowchart::mConvresp34Test(const CChartContext&) { return m_callCodeBack2 == MC_NEW_MINOR_FORCING; }
bool CConvrespFlowchart::mConvresp35Test(const CChartContext&)
{
    return m_callCodeBack2 == MC_BERGEN_SHORTNESS_ASK;
}
bool CConvrespFlowchart::mConvresp36Test(const CChartContext&) { return m_callCodeBack2 == MC_BROZEL; }
bool CConvrespFlowchart::mConvresp37Test(const CChartContext&) { return m_callCodeBack2 == MC_BROZEL_RELAY; }
bool CConvrespFlowchart::mConvresp38Test(const CChartContext&) { return m_callCodeBack2 == MC_MATHE_ASK; }
bool CConvrespFlowchart::mConvresp39Test(const CChartContext&) { return m_callCodeBack2 == MC_CONTROL_ASK; }
bool CConvrespFlowchart::mConvresp40Test(const CChartContext&) { return m_callCodeBack2 == MC_KEYCARD_QUEEN_ASK; }
