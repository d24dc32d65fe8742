/*
 * Covers both sides of an auction that a 2C opening begins, in two halves that must agree: the
 * CP2CSnapshot methods turn a call already made into a meaning, and the CP2CFlowchart nodes choose
 * the call to make. mApplies admits the seat and mPrepare stores partner's strain before either
 * half reads it. The choice walks the tree from RootNode through yes/no tests to a leaf, which
 * gives a fixed call or runs a method. Leaves lean on the tests passed on the way, so moving a
 * node can break a leaf that does not recheck its conditions.
 */
#include "flowcharts/P2C/P2C.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CP2CFlowchart;

// Each Decision names its test, then the node for true, then the node for false. Nodes are linked
// by these strings, so a renamed node must change wherever it is mentioned, and the odd capitals
// in responderBidHighINterference must match in both places. Some nodes are shared:
// responderBidNoInterference is entered after a pass, after a double that does not suit a redouble
// and after a 2D overcall, so what lies below it must work in all three auctions.
constexpr auto kP2CNodes = MakeTree<F>({
    // The responder.
    Decision("RootNode", &F::mRootNodeTest, "respondersBid", "openersRebid", "Did partner open 2C?"),
    Decision("respondersBid", &F::mRespondersBidTest, "responderBidWithInterference", "responderBidNoInterference",
             "Did the right-hand opponent call?"),
    Decision("responderBidWithInterference", &F::mResponderBidWithInterferenceTest, "responderBidLowInterference",
             "responderBidHighINterference", "A double or an overcall below 2NT?"),
    Decision("responderBidLowInterference", &F::mResponderBidLowInterferenceTest, "responderBidOverDouble",
             "responderBidLowInterference2", "Did he double?"),
    Decision("responderBidOverDouble", &F::mResponderBidOverDoubleTest, "Rdbl", "responderBidNoInterference",
             "10+ HCP with three cards in every other suit, or at most three clubs and 10-12 HCP?"),
    Decision("responderBidLowInterference2", &F::mResponderBidLowInterference2Test, "responderBidNoInterference",
             "responderBidLowInterference3", "Did he overcall 2D?"),
    Decision("responderBidNoInterference", &F::mResponderBidNoInterferenceTest, "respondersBidWeak",
             "respondersBidStrong", "Fewer than 8 HCP?"),
    Decision("respondersBidStrong", &F::mRespondersBidStrongTest, "respondersBidGF", "respondersBidNoGF",
             "13+ HCP?"),
    Decision("respondersBidGF", &F::mRespondersBidGFTest, "respondersBidGFSixCard", "respondersBidGF2",
             "A six-card suit other than clubs?"),
    Decision("respondersBidGF2", &F::mRespondersBidGF2Test, "bid2D", "respondersBidGF3", "A four-card major?"),
    Decision("respondersBidGF3", &F::mRespondersBidGF3Test, "splinter", "respondersBidGF4",
             "Four clubs and a singleton or void?"),
    Decision("respondersBidNoGF", &F::mRespondersBidNoGFTest, "responderInvitational", "Pass", "8+ HCP?"),
    Decision("responderInvitational", &F::mResponderInvitationalTest, "responderInvitationalMajor",
             "responderInvitational2", "A five-card major?"),
    Decision("responderInvitational2", &F::mResponderInvitational2Test, "3C", "responderInvitational3",
             "Three clubs and 8 HCP?"),
    Decision("responderInvitational3", &F::mResponderInvitational3Test, "responderInvitational4", "Pass",
             "10+ HCP?"),
    Decision("responderInvitational4", &F::mResponderInvitational4Test, "bid2D", "responderInvitational5",
             "Exactly four cards in a major?"),

    CallLeaf("Rdbl", "Redouble, showing values"),
    CallLeaf("Pass", "Pass"),
    CallLeaf("3C", "3C, a raise"),
    Leaf("bid2D", &F::mBid2D, "The 2D relay (a double over a 2D overcall)"),
    Leaf("respondersBidGFSixCard", &F::mRespondersBidGFSixCard, "Three of the six-card suit"),
    Leaf("responderInvitationalMajor", &F::mResponderInvitationalMajor, "Two of the longer major"),
    Leaf("splinter", &F::mSplinter, "A splinter in the short suit"),
    Leaf("respondersBidGF4", &F::mRespondersBidGF4, "3NT with 13-15 HCP and no shortness, else the relay"),
    Leaf("responderInvitational5", &F::mResponderInvitational5, "2NT when balanced, else the relay"),
    Leaf("respondersBidWeak", &F::mRespondersBidWeak, "Pass or raise clubs by the club length"),
    Leaf("responderBidLowInterference3", &F::mResponderBidLowInterference3,
         "Over 2H or 2S: clubs, a long suit, a negative double, notrump or a cue bid"),
    Leaf("responderBidHighINterference", &F::mResponderBidHighInterference,
         "Over 2NT or higher: clubs, a double, a long suit or notrump"),

    // The opener.
    Decision("openersRebid", &F::mOpenersRebidTest, "openerAfter2DResponse", "openersRebid2",
             "Did partner relay with 2D?"),
    Decision("openerAfter2DResponse", &F::mOpenerAfter2DResponseTest, "openerAfter2DWithMajor",
             "openerAfter2DResponse2", "A four-card major?"),
    Decision("openersRebid2", &F::mOpenersRebid2Test, "Pass", "openersRebidWithoutInterference",
             "Did an opponent call?"),
    Decision("openersRebidWithoutInterference", &F::mOpenersRebidWithoutInterferenceTest, "openerRebidAfter2M",
             "openersRebidWithoutInterference2", "Did partner bid 2H or 2S?"),
    Decision("openersRebidWithoutInterference2", &F::mOpenersRebidWithoutInterference2Test, "Pass",
             "openersRebidWithoutInterference3", "Did partner raise clubs or bid 3NT?"),
    Decision("openersRebidWithoutInterference3", &F::mOpenersRebidWithoutInterference3Test, "openersRebidAfter2NT",
             "openersRebidWithoutInterference4", "Did partner bid 2NT?"),
    Decision("openersRebidWithoutInterference4", &F::mOpenersRebidWithoutInterference4Test, "supportForPartners3M",
             "openersRebidWithoutInterference5", "Three cards in partner's major?"),

    Leaf("openerAfter2DWithMajor", &F::mOpenerAfter2DWithMajor, "2H with four hearts, else 2S"),
    Leaf("openerAfter2DResponse2", &F::mOpenerAfter2DResponse2,
         "3C minimum, 2NT maximum, 3D maximum with four diamonds"),
    Leaf("openerRebidAfter2M", &F::mOpenerRebidAfter2M, "Raise, pass, notrump or a new suit"),
    Leaf("openersRebidAfter2NT", &F::mOpenersRebidAfter2NT, "Pass or 3C minimum, a major or 3NT maximum"),
    Leaf("supportForPartners3M", &F::mSupportForPartners3M, "Game in the major, a cue bid or 4NT"),
    Leaf("openersRebidWithoutInterference5", &F::mOpenersRebidWithoutInterference5,
         "Notrump with stoppers, a four-card suit, a raise or clubs"),
});

// Two, three or four hearts or spades as a bid of partner's strain P.
bool IsMajorStrain(int strain)
{
    return strain == HEARTS || strain == SPADES;
}

} // namespace

// constinit has the tree built before any dynamic initialisation, so the chart objects below do
// not depend on start-up order to find it ready.
constinit const CTreeOf<CP2CFlowchart> CP2CFlowchart::kTree{kP2CNodes};

// Explains calls through the snapshot alone, without the tree.
class CP2CInterpChart final : public CFlowchartInterpChart<CP2CSnapshot> {};
// Chooses calls by walking the tree. CP2CFlowchart builds on the same snapshot, so both charts
// share mApplies, mPrepare and the partner strain.
class CP2CComputeChart final : public CFlowchartComputeChart<CP2CFlowchart> {};

CP2CInterpChart gP2CInterpChart;
CP2CComputeChart gP2CComputeChart;

// Call 1 back is the right-hand opponent's, 2 back partner's, 3 back the left-hand opponent's and
// 4 back the seat's own. After 2C, pass, 2D, pass the opener therefore finds his 2C at 4 and the
// response at 2.
bool CP2CSnapshot::mApplies(const CChartContext&)
{
    // Partner has no call to examine until two calls have been made, so the count is tested first.
    if (m_numberOfCalls < 2 || !precision::PlaysPrecision(*this))
        return false;
    // The responder is admitted whatever the right-hand opponent did; the tree and mInterpretCall
    // sort out the interference later.
    if (m_callCodeBack2 == MC_OPENING_BID && m_callBack2 == TWO_CLUBS)
        return true;
    // The opener is held to an undisturbed auction. This is why the rebid code can take it that
    // both opponents passed and that the relay was 2D rather than the double.
    return m_numberOfCalls >= 4 && m_callCodeBack4 == MC_OPENING_BID && m_callBack4 == TWO_CLUBS &&
           m_callBack3 == PASS && m_callBack1 == PASS;
}

void CP2CSnapshot::mPrepare(const CChartContext&)
{
    // For the responder this is clubs, from the opening; for the opener it is the strain of the
    // response, which the rebid tests and meanings compare against.
    m_PartnerStrain = StrainOf(m_callBack2);
}

void CP2CSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // Partner's last call being 2C marks the responder, since the opener's partner can no longer
    // bid 2C.
    if (m_callBack2 == TWO_CLUBS) {
        // A double or a 2D overcall takes away no bid above 2D, so the meanings used after a pass
        // still hold. The tree makes the same split.
        if (m_callBack1 == PASS || m_callBack1 == DOUBLE || m_callBack1 == TWO_DIAMONDS)
            mInterpretOverPass(result, call);
        else
            mInterpretOverOvercall(result, call);
    } else if (m_callCodeBack2 == MC_PRECISION_2D_RELAY && m_callBack1 == PASS) {
        // The relay is recognised by the meaning code that mInterpretOverPass gives it, so the two
        // must keep using the same code.
        mInterpretRelayAnswer(result, call);
    } else {
        mInterpretOpenersRebid(result, call);
    }
}

// The responder over a pass, a double or a 2D overcall.
void CP2CSnapshot::mInterpretOverPass(CEngineCallInfo& result, const TCall& call) const
{
    // The bounds follow the responder's half of the tree, and the branches run from particular
    // calls to general ones. The range tests count on calls being ordered by level and then
    // strain, so 3D to 3S leaves out 3NT.
    CMeaningBuilder meaning;
    // The responder counts HCP: below 8 weak, 10 to relay; the notrump
    // bids and the club raises are limited by HCP alone.
    if (call == PASS) {
        // The bound reaches 9 because a hand of 9 HCP without a five-card major is too strong for
        // the 8-point club raise and too weak for the 10-point actions, so the tree passes it.
        meaning.mHcp(0, 9);
    } else if (call == DOUBLE || call == TWO_DIAMONDS) {
        // The relay; over a 2D overcall the double takes its place.
        result.m_meaningCode = MC_PRECISION_2D_RELAY;
        result.m_secondCode = EXPLAIN_PRECISION_2D_RELAY;
        result.m_forcing = true;
        meaning.mHcpMin(10);
    } else if (call == REDOUBLE) {
        meaning.mHcpMin(10).mLength(CLUBS, 0, 3);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        const TSuit s = StrainOf(call);
        // Limited by HCP: the shape adds points.
        meaning.mShows(s).mLengthMin(s, 5).mHcp(8, 12);
    } else if (call == TWO_NOTRUMP) {
        meaning.mShows(NOTRUMP).mHcp(9, 12);
        // Both majors stop at four cards, as a five-card major would have been bid at the two
        // level.
        meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, 4).mLength(SPADES, 2, 4);
    } else if (call == THREE_CLUBS) {
        // The upper bound of 8 meets responderInvitational2, which still raises at 8 HCP with
        // three clubs; at 9 the raise is no longer chosen.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 3).mHcp(3, 8);
    } else if (call >= THREE_DIAMONDS && call <= THREE_SPADES) {
        const TSuit s = StrainOf(call);
        result.m_gameForcing = true;
        meaning.mShows(s).mLengthMin(s, 6).mHcpMin(13).mTpMin(13);
    } else if (call == THREE_NOTRUMP) {
        meaning.mShows(NOTRUMP).mHcp(12, 15);
        // The majors stop at three here, one less than for 2NT, because a game-going hand with a
        // four-card major relays instead.
        meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, 3).mLength(SPADES, 2, 3);
    } else if (call == FOUR_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcp(0, 5);
    } else if (call >= FOUR_DIAMONDS && call <= FOUR_SPADES) {
        // A splinter raise of clubs: the bid suit is short.
        result.m_gameForcing = true;
        // There is no mShows in this branch: the suit named is the short one and must not be
        // recorded as a suit held. 4H, for example, means at most one heart and at least four
        // clubs.
        meaning.mLength(StrainOf(call), 0, 1).mLengthMin(CLUBS, 4).mHcpMin(10).mTpMin(13);
    } else if (call == FIVE_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcp(0, 7);
    } else if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        meaning.mShows(NOTRUMP).mTpMin(18);
    } else if (IsSuitBid(call)) {
        // What is left, such as 5D and higher suit bids, is read as naming its suit with no length
        // or strength attached.
        meaning.mShows(StrainOf(call));
    }
    result.mSetMeaning(meaning);
}

// The responder over an overcall of 2H or higher.
void CP2CSnapshot::mInterpretOverOvercall(CEngineCallInfo& result, const TCall& call) const
{
    const TCall overcall = m_callBack1;
    // This may be notrump, so code that treats it as a suit has to check first.
    const TStrain overcallStrain = StrainOf(overcall);
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    if (call == PASS) {
        meaning.mTp(0, 10);
    } else if (call == DOUBLE && overcall != TWO_NOTRUMP && overcall < THREE_NOTRUMP) {
        // Negative: the two suits the overcall leaves besides clubs.
        result.m_meaningCode = MC_NEGATIVE_DOUBLE;
        result.m_forcing = true;
        meaning.mTpMin(11);
        // Over 2H this asks for four diamonds and four spades. A 3C overcall adds no lengths,
        // since it does not leave just two suits besides clubs.
        if (overcallStrain != CLUBS)
            for (const TSuit other : {DIAMONDS, HEARTS, SPADES})
                if (other != overcallStrain)
                    meaning.mLengthMin(other, 4);
    } else if (call == DOUBLE) {
        // Doubles of 2NT and of anything from 3NT up arrive here. The tree doubles these on
        // strength, without needing the unbid suits.
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        meaning.mTpMin(11);
    } else if (call == REDOUBLE) {
        // Not a call the seat can make here: the overcall is a bid.
        return;
    } else if (call == THREE_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 3).mHcpMin(3).mTpMax(10);
    } else if (call == TWO_NOTRUMP || call == THREE_NOTRUMP) {
        // Notrump with their suit stopped, however long.
        if (call == TWO_NOTRUMP)
            meaning.mTp(11, 12);
        else
            meaning.mTpMin(13);
        meaning.mShows(NOTRUMP);
        // The general caps go in first and the overcalled suit is then raised to 13, which is no
        // limit. Over 2H the hearts end at 13 while spades stay at 4. The order matters, and the
        // check keeps a notrump overcall from being used as a suit.
        meaning.mLengthMax(CLUBS, 4).mLengthMax(DIAMONDS, 5).mLengthMax(HEARTS, 4).mLengthMax(SPADES, 4);
        if (overcallStrain <= SPADES)
            meaning.mLengthMax(overcallStrain, 13);
    } else if (call == FOUR_CLUBS && overcall <= TWO_SPADES) {
        // Over a two-level overcall 3C was available for weak hands, so the jump to 4C shows
        // values.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4).mTp(11, 13);
    } else if (call == FOUR_CLUBS) {
        // Over a higher overcall 4C may be the cheapest club bid, so it promises length and little
        // strength.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mTpMin(3);
    } else if (s == overcallStrain) {
        // A cue bid of the overcall's strain.
        result.m_forcing = result.m_gameForcing = true;
        meaning.mTpMin(15).mHcpMin(14);
    } else if (s == CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4);
    } else if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
    } else {
        // A new suit is forcing up to 4D. 3D over 2H is forcing, while 4S over the same overcall
        // is already game and can be passed.
        result.m_forcing = call <= FOUR_DIAMONDS;
        meaning.mShows(s).mLengthMin(s, 5).mTpMin(11);
    }
    result.mSetMeaning(meaning);
}

// The opener's answer to the 2D relay.
void CP2CSnapshot::mInterpretRelayAnswer(CEngineCallInfo& result, const TCall& call) const
{
    const TStrain s = precision::CallStrain(call);
    CMeaningBuilder meaning;
    if (s == CLUBS) {
        // The cap of 12 HCP, against the floor of 13 for 2NT and 3D, mirrors the split in
        // mOpenerAfter2DResponse2. The caps on the majors hold because a four-card major is
        // answered first.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 6).mLengthMax(HEARTS, 3).mLengthMax(SPADES, 3).mHcp(0, 12);
    } else if (s == DIAMONDS) {
        result.m_gameForcing = true;
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 4).mLengthMax(HEARTS, 3).mLengthMax(SPADES, 3);
        meaning.mHcpMin(13).mTpMin(13);
    } else if (s == HEARTS || s == SPADES) {
        // No strength is given, as the opener shows a four-card major with a minimum and a maximum
        // alike.
        meaning.mShows(s).mLengthMin(s, 4);
    } else if (s == NOTRUMP) {
        result.m_gameForcing = true;
        meaning.mShows(NOTRUMP).mLengthMin(CLUBS, 6).mLengthMax(HEARTS, 3).mLengthMax(SPADES, 3);
        meaning.mHcpMin(13).mTpMin(13);
    } else {
        // Dbl and Rdbl cannot be made after partner's relay and a pass.
        return;
    }
    result.mSetMeaning(meaning);
}

// The opener's rebid after any other response, both opponents passing.
void CP2CSnapshot::mInterpretOpenersRebid(CEngineCallInfo& result, const TCall& call) const
{
    const TCall response = m_callBack2;
    const int p = m_PartnerStrain;
    const TStrain s = precision::CallStrain(call);
    // A double or redouble cannot be made: both opponents passed.
    if (call == DOUBLE || call == REDOUBLE)
        return;
    CMeaningBuilder meaning;
    // Pass is tested before any strain comparison, so the later branches deal with bids alone.
    if (response == TWO_HEARTS || response == TWO_SPADES) {
        // The opener's values are counted in points: 14 raise, bid notrump
        // or a new suit; spades over hearts also on a singleton heart.
        if (call == PASS) {
            meaning.mShows(CLUBS);
        } else if (s == p) {
            meaning.mShows(p).mLengthMin(p, 3).mTpMin(14);
        } else if (s == CLUBS) {
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 6).mLengthMax(p, 2);
        } else if (s == NOTRUMP) {
            meaning.mShows(NOTRUMP).mTpMin(14);
        } else if (call == TWO_SPADES) {
            meaning.mShows(SPADES).mLengthMin(SPADES, 4);
            // 2S over 2H has two separate reasons, so two alternatives are recorded: 14 points, or
            // at most one heart. Each starts from its own copy of the shared spade meaning, which
            // keeps one reason's limit out of the other.
            result.mSetMeaning(CMeaningBuilder(meaning).mTpMin(14));
            result.mAddMeaning(CMeaningBuilder(meaning).mLengthMax(HEARTS, 1));
            // Falling through to the final mSetMeaning would set the bare spade meaning over the
            // two alternatives.
            return;
        } else {
            meaning.mShows(s).mLengthMin(s, 4).mTpMin(14);
        }
    } else if (response == TWO_NOTRUMP) {
        if (call == PASS) {
            meaning.mShows(CLUBS).mHcp(0, 13).mTp(0, 15);
        } else if (call == THREE_CLUBS) {
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 6);
        } else if (call == THREE_NOTRUMP) {
            meaning.mShows(NOTRUMP).mHcpMin(13).mTpMin(15);
        } else if (IsSuitBid(call)) {
            result.m_forcing = result.m_gameForcing = true;
            meaning.mShows(s).mLengthMin(s, 4).mHcpMin(13).mTpMin(15);
        } else {
            // Notrump above 3NT, which no row reads: the call alone.
            return;
        }
    } else if (response == THREE_DIAMONDS || response == THREE_HEARTS || response == THREE_SPADES) {
        if (s == p) {
            // Two cards are enough, because the tree also raises a major to game on a doubleton
            // when it finds nothing better.
            meaning.mShows(p).mLengthMin(p, 2);
        } else if (s == NOTRUMP) {
            meaning.mShows(NOTRUMP).mLengthMax(p, 2);
        } else if (call == PASS || (IsSuitBid(call) && call <= THREE_SPADES)) {
            meaning.mShows(s).mLengthMin(s, 4);
        } else if (s == CLUBS) {
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 7);
        } else {
            result.m_meaningCode = MC_PRECISION_CONTROL_CUEBID;
            meaning.mShows(s).mTpMin(15);
            // Clubs, notrump and partner's suit have been taken by earlier branches, so s is a
            // side suit and a proper index for the control. The control is written to a CMeaning
            // copy, so this branch stores its own result and returns.
            CMeaning control = meaning;
            control.m_firstRoundControl[s] = CMeaning::SHOWN;
            result.mSetMeaning(control);
            return;
        }
    } else if (call == PASS) {
        meaning.mShows(CLUBS);
    } else if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        meaning.mShows(NOTRUMP).mTpMin(18);
    } else if (IsSuitBid(call)) {
        meaning.mShows(s);
    }
    result.mSetMeaning(meaning);
}

// Runs before the tests and leaves, several of which read the count to judge balance. With 13
// cards a count of 0 or 1 means 4-3-3-3, 4-4-3-2 or 5-3-3-2: 5-3-3-2 counts 1, while 5-4-2-2 and
// 5-4-3-1 both count 2.
void CP2CFlowchart::mPrepareNodes(const CChartContext&)
{
    m_ShortnessCount = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_ShortnessCount += m_suitLengths[s] <= 1 ? 2 : m_suitLengths[s] == 2 ? 1 : 0;
}

bool CP2CFlowchart::mRootNodeTest(const CChartContext&)
{
    // mApplies lets in only two kinds of seat, so a false answer means the opener.
    return m_callBack2 == TWO_CLUBS;
}

bool CP2CFlowchart::mRespondersBidTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CP2CFlowchart::mResponderBidWithInterferenceTest(const CChartContext&)
{
    // A double has to pass this comparison too, so the test relies on DOUBLE ordering below 2NT.
    return m_callBack1 < TWO_NOTRUMP;
}

bool CP2CFlowchart::mResponderBidLowInterferenceTest(const CChartContext&)
{
    return m_callBack1 == DOUBLE;
}

bool CP2CFlowchart::mResponderBidOverDoubleTest(const CChartContext&)
{
    const auto& l = m_suitLengths;
    // The first shape has no upper limit: 15 HCP with 3-3-3 outside and four clubs redoubles. The
    // second stops at 12, so 14 HCP with two clubs and a doubleton diamond goes on as if the
    // opponent had passed.
    return m_hcp >= 10 &&
           ((l[DIAMONDS] >= 3 && l[HEARTS] >= 3 && l[SPADES] >= 3) || (l[CLUBS] <= 3 && m_hcp <= 12));
}

bool CP2CFlowchart::mResponderBidLowInterference2Test(const CChartContext&)
{
    return m_callBack1 == TWO_DIAMONDS;
}

bool CP2CFlowchart::mResponderBidNoInterferenceTest(const CChartContext&)
{
    return m_hcp < 8;
}

bool CP2CFlowchart::mRespondersBidStrongTest(const CChartContext&)
{
    return m_hcp >= 13;
}

bool CP2CFlowchart::mRespondersBidGFTest(const CChartContext&)
{
    // Clubs are left out because three clubs is the limited raise and could not carry a game-going
    // hand.
    return m_longestLength >= 6 && m_longestSuit != CLUBS;
}

bool CP2CFlowchart::mRespondersBidGF2Test(const CChartContext&)
{
    // Asked before the splinter test, so four spades, four clubs and a singleton diamond relay to
    // look for the major fit.
    return m_suitLengths[SPADES] >= 4 || m_suitLengths[HEARTS] >= 4;
}

bool CP2CFlowchart::mRespondersBidGF3Test(const CChartContext&)
{
    const auto& l = m_suitLengths;
    return l[CLUBS] >= 4 && (l[SPADES] <= 1 || l[HEARTS] <= 1 || l[DIAMONDS] <= 1);
}

bool CP2CFlowchart::mRespondersBidNoGFTest(const CChartContext&)
{
    return m_hcp >= 8;
}

bool CP2CFlowchart::mResponderInvitationalTest(const CChartContext&)
{
    return m_suitLengths[SPADES] >= 5 || m_suitLengths[HEARTS] >= 5;
}

bool CP2CFlowchart::mResponderInvitational2Test(const CChartContext&)
{
    // Weaker hands have already left the tree, so this catches exactly 8 HCP; 9 goes on and passes
    // at the next test.
    return m_suitLengths[CLUBS] >= 3 && m_hcp <= 8;
}

bool CP2CFlowchart::mResponderInvitational3Test(const CChartContext&)
{
    return m_hcp >= 10;
}

bool CP2CFlowchart::mResponderInvitational4Test(const CChartContext&)
{
    return m_suitLengths[SPADES] == 4 || m_suitLengths[HEARTS] == 4;
}

TCall CP2CFlowchart::mBid2D(const CChartContext&)
{
    return mRelay();
}

TCall CP2CFlowchart::mRespondersBidGFSixCard(const CChartContext&)
{
    // The decision above guarantees six cards and a suit other than clubs.
    return BID(3, m_longestSuit);
}

TCall CP2CFlowchart::mResponderInvitationalMajor(const CChartContext&)
{
    return BID(2, m_longerMajor);
}

// The highest short suit wins, so singletons in both majors give 4S. The last choice, 4D, is
// reached without a check and relies on respondersBidGF3 having found one of the three suits
// short.
TCall CP2CFlowchart::mSplinter(const CChartContext&)
{
    if (m_suitLengths[SPADES] <= 1)
        return FOUR_SPADES;
    return m_suitLengths[HEARTS] <= 1 ? FOUR_HEARTS : FOUR_DIAMONDS;
}

TCall CP2CFlowchart::mRespondersBidGF4(const CChartContext&)
{
    // The floor of 13 comes from the tree. 16 HCP or more relays even when balanced, since 3NT is
    // limited to 15.
    return m_hcp <= 15 && m_ShortnessCount <= 1 ? THREE_NOTRUMP : mRelay();
}

TCall CP2CFlowchart::mResponderInvitational5(const CChartContext&)
{
    return m_ShortnessCount <= 1 && m_longestLength < 6 ? TWO_NOTRUMP : mRelay();
}

// More clubs and fewer points mean a higher bid. With 5 HCP, four clubs bid 3C, five bid 4C and
// six bid 5C; with 7 HCP, five or more clubs settle for 3C. Two clubs pass, as do three or four
// clubs below 4 HCP.
TCall CP2CFlowchart::mRespondersBidWeak(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    if (m_hcp >= 4 && (clubs == 3 || clubs == 4))
        return THREE_CLUBS;
    if (clubs == 5 && m_hcp <= 5)
        return FOUR_CLUBS;
    if (clubs >= 6 && m_hcp <= 5)
        return FIVE_CLUBS;
    return clubs >= 5 ? THREE_CLUBS : PASS;
}

// The overcall is 2H or 2S here, and the first rule that fits decides, so the order is the
// system's priority. Each return narrows what later lines may assume: past the first one the hand
// has at least 11 points.
TCall CP2CFlowchart::mResponderBidLowInterference3(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const TStrain overcall = StrainOf(m_callBack1);
    if (m_totalPoints <= 10)
        return l[CLUBS] >= 3 && m_hcp >= 3 ? THREE_CLUBS : PASS;
    if (m_longestLength >= 6 && !mMarked(m_longestSuit) && m_longestSuit != CLUBS)
        return m_lowestLegalBids[m_longestSuit];
    if (l[CLUBS] >= 5)
        return m_totalPoints >= 14 ? FIVE_CLUBS : FOUR_CLUBS;
    // The double comes before the five-card majors, so five spades and four diamonds over 2H
    // double rather than bid spades.
    if (mMarked(HEARTS) && l[DIAMONDS] >= 4 && l[SPADES] >= 4 && m_callBack1 <= THREE_SPADES)
        return DOUBLE;
    if (mMarked(SPADES) && l[DIAMONDS] >= 4 && l[HEARTS] >= 4 && m_callBack1 <= THREE_SPADES)
        return DOUBLE;
    if (l[SPADES] >= 5 && !mMarked(SPADES))
        return m_lowestLegalBids[SPADES];
    if (l[HEARTS] >= 5 && !mMarked(HEARTS))
        return m_lowestLegalBids[HEARTS];
    // 2NT is still legal over both 2H and 2S. Eleven or twelve points bid it and more bid game,
    // matching the ranges in mInterpretOverOvercall.
    if (m_stoppers[overcall] >= 2)
        return m_totalPoints <= 12 ? TWO_NOTRUMP : THREE_NOTRUMP;
    if (l[DIAMONDS] >= 5)
        return m_lowestLegalBids[DIAMONDS];
    // Clubs are exactly four here, as five returned above. 14 points with 11 HCP bid 4C; 15
    // points, or fewer than 10 HCP, bid 5C.
    if (l[CLUBS] >= 4)
        return m_totalPoints <= 14 && m_hcp >= 10 ? FOUR_CLUBS : FIVE_CLUBS;
    // With nothing to show, 14 points or more bid the opponents' suit, 3H over 2H for instance.
    return m_totalPoints < 14 ? PASS : m_lowestLegalBids[overcall];
}

TCall CP2CFlowchart::mResponderBidHighInterference(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const TStrain overcall = StrainOf(m_callBack1);
    if (m_totalPoints <= 10)
        return l[CLUBS] >= 5 ? llb[CLUBS] : PASS;
    // Past this line the overcall is a suit, which the stopper lookup below relies on.
    if (overcall == NOTRUMP)
        return DOUBLE;
    if ((l[HEARTS] >= 6 || l[SPADES] >= 6) && llb[m_longestSuit] <= FOUR_SPADES && !mMarked(m_longestSuit))
        return llb[m_longestSuit];
    // Up to 3S a double is negative and needs four cards in both unbid suits; above that it is for
    // penalties, as mInterpretOverOvercall reads it.
    const bool doubleLow = m_callBack1 <= THREE_SPADES;
    if (doubleLow && mMarked(DIAMONDS) && l[HEARTS] >= 4 && l[SPADES] >= 4)
        return DOUBLE;
    if (doubleLow && mMarked(HEARTS) && l[DIAMONDS] >= 4 && l[SPADES] >= 4)
        return DOUBLE;
    if (doubleLow && mMarked(SPADES) && l[DIAMONDS] >= 4 && l[HEARTS] >= 4)
        return DOUBLE;
    if (l[SPADES] >= 5 && llb[SPADES] <= THREE_SPADES && !mMarked(SPADES))
        return llb[SPADES];
    if (l[HEARTS] >= 5 && llb[HEARTS] <= THREE_HEARTS && !mMarked(HEARTS))
        return llb[HEARTS];
    // Six diamonds come before notrump and five diamonds after it, so with 13 points and their
    // suit stopped the sixth diamond decides between 3D and 3NT.
    if (l[DIAMONDS] >= 6 && llb[DIAMONDS] <= THREE_DIAMONDS && !mMarked(DIAMONDS))
        return llb[DIAMONDS];
    if (m_totalPoints >= 13 && m_stoppers[overcall] >= 2 && llb[NOTRUMP] <= THREE_NOTRUMP)
        return THREE_NOTRUMP;
    if (l[DIAMONDS] >= 5 && llb[DIAMONDS] <= THREE_DIAMONDS && !mMarked(DIAMONDS))
        return llb[DIAMONDS];
    if (l[CLUBS] >= 4)
        return FIVE_CLUBS;
    // The same leftover hand passes over 3H but doubles 4H, since a low double would promise the
    // unbid suits.
    return doubleLow ? PASS : DOUBLE;
}

bool CP2CFlowchart::mOpenersRebidTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_PRECISION_2D_RELAY;
}

bool CP2CFlowchart::mOpenerAfter2DResponseTest(const CChartContext&)
{
    return m_suitLengths[HEARTS] >= 4 || m_suitLengths[SPADES] >= 4;
}

bool CP2CFlowchart::mOpenersRebid2Test(const CChartContext&)
{
    // Never true while the chart applies to the opener.
    return m_callBack1 != PASS || m_callBack3 != PASS;
}

bool CP2CFlowchart::mOpenersRebidWithoutInterferenceTest(const CChartContext&)
{
    return m_callBack2 == TWO_HEARTS || m_callBack2 == TWO_SPADES;
}

bool CP2CFlowchart::mOpenersRebidWithoutInterference2Test(const CChartContext&)
{
    // Any club raise, at whatever level, and 3NT are treated as final.
    return m_PartnerStrain == CLUBS || m_callBack2 == THREE_NOTRUMP;
}

bool CP2CFlowchart::mOpenersRebidWithoutInterference3Test(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

bool CP2CFlowchart::mOpenersRebidWithoutInterference4Test(const CChartContext&)
{
    // The strain check must come first: partner's strain may be notrump or 5, and neither is a
    // suit to look up.
    return IsMajorStrain(m_PartnerStrain) && m_suitLengths[m_PartnerStrain] >= 3;
}

TCall CP2CFlowchart::mOpenerAfter2DWithMajor(const CChartContext&)
{
    // With four cards in both majors hearts are shown first, so 2S also denies four hearts.
    return m_suitLengths[HEARTS] >= 4 ? TWO_HEARTS : TWO_SPADES;
}

TCall CP2CFlowchart::mOpenerAfter2DResponse2(const CChartContext&)
{
    if (m_hcp < 13)
        return THREE_CLUBS;
    return m_suitLengths[DIAMONDS] < 4 ? TWO_NOTRUMP : THREE_DIAMONDS;
}

TCall CP2CFlowchart::mOpenerRebidAfter2M(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const TSuit p = m_PartnerStrain;
    if (l[p] >= 3)
        return m_totalPoints >= 14 ? BID(3, p) : PASS;
    if (m_ShortnessCount <= 1 && m_totalPoints >= 14)
        return TWO_NOTRUMP;
    // Over 2H a singleton heart is reason enough to leave: 12 points with four spades and one
    // heart bid 2S, while with two hearts the same hand goes on to 3C or a pass.
    if (p == HEARTS && l[SPADES] >= 4 && (m_totalPoints >= 14 || l[HEARTS] <= 1))
        return TWO_SPADES;
    if (m_totalPoints >= 14 && l[DIAMONDS] >= 4)
        return THREE_DIAMONDS;
    return l[CLUBS] >= 6 ? THREE_CLUBS : PASS;
}

TCall CP2CFlowchart::mOpenersRebidAfter2NT(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (m_totalPoints < 15)
        return l[CLUBS] >= 6 && m_shortestLength <= 1 ? THREE_CLUBS : PASS;
    if (l[HEARTS] >= 4)
        return THREE_HEARTS;
    if (l[SPADES] >= 4)
        return THREE_SPADES;
    // Diamonds are mentioned only with a short suit. 15 points with 2-2 in the majors, four
    // diamonds and five clubs bid 3NT here.
    if (m_shortestLength >= 2)
        return THREE_NOTRUMP;
    if (l[DIAMONDS] >= 4)
        return THREE_DIAMONDS;
    return l[CLUBS] >= 7 ? FIVE_CLUBS : THREE_NOTRUMP;
}

TCall CP2CFlowchart::mSupportForPartners3M(const CChartContext&)
{
    const TSuit p = m_PartnerStrain;
    if (m_totalPoints < 15)
        return BID(4, p);
    // The cheapest control is shown first. 4C is not used for one, as it is read as long clubs.
    if (mControlled(DIAMONDS))
        return FOUR_DIAMONDS;
    // Over 3H a bid of 4H would be the raise, so a heart control can be shown only when spades are
    // the suit.
    if (p == SPADES && mControlled(HEARTS))
        return FOUR_HEARTS;
    // Diamonds are known to lack a control by now, and hearts too when partner holds spades.
    // Partner's suit has at least three cards, so it counts only with the ace.
    int controlled = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        controlled += mControlled(s) ? 1 : 0;
    return controlled >= 2 ? FOUR_NOTRUMP : BID(4, p);
}

TCall CP2CFlowchart::mOpenersRebidWithoutInterference5(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const int p = m_PartnerStrain;
    // The two side suits beside partner's; none after notrump.
    int a = 5;
    int b = 5;
    if (p == DIAMONDS) {
        a = HEARTS;
        b = SPADES;
    } else if (p == HEARTS) {
        a = DIAMONDS;
        b = SPADES;
    } else if (p == SPADES) {
        a = DIAMONDS;
        b = HEARTS;
    }
    // The value 5 is no suit, so every use of a and b is guarded by this flag before an array is
    // indexed.
    const bool sides = a != 5;
    if (sides && m_stoppers[a] >= 2 && m_stoppers[b] >= 2)
        return THREE_NOTRUMP;
    // A side suit is shown only if three of it outranks the response. After 3D both majors
    // qualify; after 3H only spades do; after 3S neither side suit does.
    if (sides && l[a] >= 4 && BID(3, a) >= m_callBack2)
        return BID(3, a);
    if (sides && l[b] >= 4 && BID(3, b) >= m_callBack2)
        return BID(3, b);
    // Three-card support was handled by the previous decision, so this raise is made on a
    // doubleton.
    if (IsMajorStrain(p) && l[p] >= 2)
        return BID(4, p);
    if (p == DIAMONDS && l[DIAMONDS] >= 4)
        return FOUR_DIAMONDS;
    // The stopper test returns with a lower bar, one in each side suit instead of two, once the
    // suits and raises have been ruled out.
    if (sides && m_stoppers[a] >= 1 && m_stoppers[b] >= 1)
        return THREE_NOTRUMP;
    if (l[CLUBS] >= 7)
        return FOUR_CLUBS;
    if (p != DIAMONDS)
        return THREE_NOTRUMP;
    // Only a 3D response gets this far. Three diamonds raise and fewer fall back on 3NT.
    return l[DIAMONDS] >= 3 ? FOUR_DIAMONDS : THREE_NOTRUMP;
}
