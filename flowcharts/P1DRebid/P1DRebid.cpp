/*
 * Chooses and reads the opener's second call after a Precision 1D that partner has answered with
 * anything up to 2S. Both halves share the call history and m_PartnerStrain: the flowchart walks
 * yes/no tests to a leaf method that names a call or to a link into another chart, while
 * mInterpretCall turns a call into ranges of points and lengths. A reading starts in mBaseMeaning
 * and is narrowed by the row method for partner's answer. Leaves and rows repeat the same
 * thresholds, so a change in one usually needs its match in the other. Calls compare as numbers:
 * pass, double and redouble lie below the bids, and one level is worth 16.
 */
#include "flowcharts/P1DRebid/P1DRebid.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/OpenRbd/OpenRbd.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "flowcharts/Solo/Solo.h"
#include "model/Call.h"

#include <algorithm>

namespace {

using F = CP1DRebidFlowchart;

// Each decision names its yes branch first and its no branch second. The branches are found by
// these strings, so a renamed node must be renamed wherever a decision points to it. The node
// partnerOneNotrump is reached from two places, with and without interference, so its tests may
// not assume that the opponents were silent.
constexpr auto kP1DRebidNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "interference", "noInterference", "Did an opponent call?"),
    Decision("interference", &F::mInterferenceTest, "partnerPassOrDouble", "interference2",
             "Did partner pass or double?"),
    Decision("partnerPassOrDouble", &F::mPartnerPassOrDoubleTest, "partnerPass", "partnerDouble",
             "Did partner pass?"),
    Decision("interference2", &F::mInterference2Test, "interferenceAfterPartnerBid", "interferenceBeforePartnerBid",
             "Did the right-hand opponent call over partner?"),
    Decision("interferenceAfterPartnerBid", &F::mInterferenceAfterPartnerBidTest, "afterOneLevelBid",
             "afterTwoLevelBid", "Did partner bid 1H or 1S, or redouble?"),
    Decision("afterOneLevelBid", &F::mAfterOneLevelBidTest, "supportDouble", "afterOneLevelBid2",
             "Exactly three cards in partner's four-card major, and support doubles?"),
    Decision("afterTwoLevelBid", &F::mAfterTwoLevelBidTest, "twoClubsAfter", "openersNormalRebid",
             "Did partner bid 2C?"),
    Decision("interferenceBeforePartnerBid", &F::mInterferenceBeforePartnerBidTest, "interferenceBeforeAtOneLevel",
             "interferenceBeforeTwoSuit", "Did partner answer at the one level?"),
    Decision("interferenceBeforeAtOneLevel", &F::mInterferenceBeforeAtOneLevelTest, "partnerOneNotrump",
             "interferenceBeforeOneSuit", "Did partner bid 1NT?"),
    Decision("partnerOneNotrump", &F::mPartnerOneNotrumpTest, "distributionalNTResponse", "Pass",
             "A singleton, a void or a six-card suit?"),
    Decision("distributionalNTResponse", &F::mDistributionalNTResponseTest, "strongDistributionalNTResponse",
             "weakDistributionalNTResponse", "15+ HCP or 16+ total points?"),
    Decision("interferenceBeforeTwoSuit", &F::mInterferenceBeforeTwoSuitTest, "twoLevelJump", "twoLevelNoJump",
             "Did partner jump over the interference, or bid over a double?"),
    Decision("twoLevelNoJump", &F::mTwoLevelNoJumpTest, "twoLevelMinor", "twoLevelMajor",
             "Did partner bid a minor?"),
    Decision("twoLevelMinor", &F::mTwoLevelMinorTest, "partner2C", "partner2D", "Did partner bid 2C?"),
    Decision("noInterference", &F::mNoInterferenceTest, "partner1MNoInterference", "not1MFromPartner",
             "Did partner bid 1H or 1S?"),
    Decision("not1MFromPartner", &F::mNot1MFromPartnerTest, "partnerOneNotrump", "partnerTwoLevelNoInterference",
             "Did partner bid 1NT?"),
    Decision("partnerTwoLevelNoInterference", &F::mPartnerTwoLevelNoInterferenceTest,
             "partnerTwoDiamondsNoInterference", "partnerTwoClubsNoInterference", "Did partner bid above 2C?"),

    Link<CSoloFlowchart>("partnerPass", "Partner passed: bidding opposite a passed partner"),
    Link<COpenRbdFlowchart>("partnerDouble", "Partner doubled: the opener's rebid"),
    Leaf("supportDouble", &F::mSupportDouble, "The support double, or the support redouble over a double"),
    Leaf("afterOneLevelBid2", &F::mAfterOneLevelBid2, "Raise, the minors, or notrump with a stopper"),
    Leaf("twoClubsAfter", &F::mTwoClubsAfter, "A major, a club raise, diamonds or notrump"),
    Link<COpenRbdFlowchart>("openersNormalRebid", "The opener's rebid"),
    Leaf("interferenceBeforeOneSuit", &F::mInterferenceBeforeOneSuit, "Raise, the minors, else notrump"),
    CallLeaf("Pass", "Pass"),
    Leaf("strongDistributionalNTResponse", &F::mStrongDistributionalNTResponse,
         "A four-card major or clubs beside five diamonds, five clubs, six diamonds"),
    Leaf("weakDistributionalNTResponse", &F::mWeakDistributionalNTResponse, "2C with both minors, 2D with five"),
    Link<CConstr1Flowchart>("twoLevelJump", "Constructive bidding"),
    Leaf("twoLevelMajor", &F::mTwoLevelMajor, "Raise, another major, clubs, diamonds, notrump or a cue bid"),
    Leaf("partner2C", &F::mPartner2C, "A major beside diamonds, a club raise, diamonds or notrump"),
    Link<COpenRbdFlowchart>("partner2D", "The opener's rebid"),
    Leaf("partner1MNoInterference", &F::mPartner1MNoInterference,
         "Raise by strength, 1NT, the minors, 1S, the reverse or diamonds"),
    Link<COpenRbdFlowchart>("partnerTwoDiamondsNoInterference", "The opener's rebid"),
    Leaf("partnerTwoClubsNoInterference", &F::mPartnerTwoClubsNoInterference,
         "A major beside diamonds, a club raise, diamonds or 2NT"),
});

} // namespace

// Constant initialization puts the tree in place before any dynamically initialized global is
// constructed, so the chart objects below cannot meet a half-built tree.
constinit const CTreeOf<CP1DRebidFlowchart> CP1DRebidFlowchart::kTree{kP1DRebidNodes};

// Reading a call needs just the snapshot, because the opener's hand is unknown to the reader;
// choosing one needs the flowchart class, which adds the tree and the tests on the hand.
class CP1DRebidInterpChart final : public CFlowchartInterpChart<CP1DRebidSnapshot> {};
class CP1DRebidComputeChart final : public CFlowchartComputeChart<CP1DRebidFlowchart> {};

CP1DRebidInterpChart gP1DRebidInterpChart;
CP1DRebidComputeChart gP1DRebidComputeChart;

// At least four calls must exist before the call four back can be read. The meaning code is
// checked as well as the call, since a 1D that was an overcall is not an opening. The upper bound
// of 2S also lets partner's pass, double and redouble through, as they compare lower than the
// bids.
bool CP1DRebidSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls > 3 && precision::PlaysPrecision(*this) && m_callBack4 == ONE_DIAMOND &&
           m_callCodeBack4 == MC_OPENING_BID && m_callBack2 <= TWO_SPADES;
}

// Gives 5 when partner passed, doubled or redoubled. That value lies past notrump (4), so code
// that indexes a suit array or m_lowestLegalBids with it must first test the strain.
void CP1DRebidSnapshot::mPrepare(const CChartContext&)
{
    m_PartnerStrain = StrainOf(m_callBack2);
}

CMeaningBuilder CP1DRebidSnapshot::mBaseMeaning(const TCall& call) const
{
    CMeaningBuilder meaning;
    // The 1D opening is limited by its HCP (balanced hands above a weak
    // notrump range open it too), not by its total points: a long suit or a
    // void adds points the opening never counted against a top.
    meaning.mHcp(0, precision::OneDiamondHcpMax(precision::System(*this).mGet1NTRangeLow()));
    // The test against 5 comes first because m_lowestLegalBids has no entry for a call without a
    // strain.
    const bool cheapestRaise = m_PartnerStrain != 5 && call == m_lowestLegalBids[m_PartnerStrain];
    // A new suit shows opener's values from the opening's own floor, not
    // from a minimum of 13 points.
    const int openingFloor = precision::OpeningHcpMin(m_numberOfCalls == 6);
    // Adding 32 lifts partner's bid two levels, 1H to 3H, which is the jump raise. That call, the
    // cheapest raise and the cheapest notrump are left out here because the row methods give them
    // limits of their own. With six calls made, the opening four calls back was the third of the
    // auction, so the flag above is true for a third-seat opening.
    if (IsBid(call) && call != m_lowestLegalBids[NOTRUMP] && call != m_callBack2 + 32 && !cheapestRaise)
        meaning.mHcp(0, 15).mTpMin(openingFloor);
    return meaning;
}

// The rebid covers the balanced hands that a 1NT opening would not have shown. With a notrump from
// 13 the hand lies below it: 11-12 HCP and 11-13 points. With a notrump from 12 it lies above: 15
// to min(17, 16), so 15-16 HCP and 15-17 points. Points get one more than HCP at the top, room for
// a little length.
void CP1DRebidSnapshot::mNotrumpRange(CMeaningBuilder& meaning) const
{
    const int low = precision::System(*this).mGet1NTRangeLow();
    if (low >= 13) {
        meaning.mHcp(11, low - 1).mTp(11, low);
    } else {
        const int max = std::min(low + 5, 16);
        meaning.mHcp(low + 3, max).mTp(low + 3, max + 1);
    }
}

// Filters from the general to the particular: a pass gets no reading, then come the auctions
// handed to another chart, then the support double, then the rows by partner's answer. The
// delegated charts receive the base meaning, so the limits of the 1D opening still apply to what
// they read.
void CP1DRebidSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (call == PASS)
        return;
    CMeaningBuilder meaning = mBaseMeaning(call);
    const TCall partner = m_callBack2;
    if (partner == PASS) {
        mDelegateRestricted<CSoloSnapshot>(result, call, context, meaning);
        return;
    }
    const bool rhoPassed = m_callBack1 == PASS;
    // A gap of 16 is one full level. After a 1S overcall partner's 2H is less than a level higher
    // and stays with this chart's rows, while 2S over a 1H overcall is 17 higher and is delegated.
    // 2D is delegated whatever came before it.
    const bool twoLevelWellAbove =
        partner == TWO_DIAMONDS || ((partner == TWO_HEARTS || partner == TWO_SPADES) && partner - m_callBack3 >= 16);
    // After partner's 2C and a call on the right this chart's own tree
    // rebids, so its own rows read the rebid.
    if (partner == DOUBLE || (partner >= ONE_NOTRUMP && partner != TWO_CLUBS && !rhoPassed) || twoLevelWellAbove) {
        mDelegateRestricted<COpenRbdSnapshot>(result, call, context, meaning);
        return;
    }
    // Must come before the rows: the row for one-level answers would accept a double of partner's
    // 1H or 1S and store it with the base meaning alone.
    if (mSupportDouble(result, call, meaning))
        return;
    if (partner == ONE_NOTRUMP) {
        if (!mAfterNotrump(meaning, call))
            return;
    } else if (partner == TWO_CLUBS) {
        // The return value here has the opposite sense to the neighbouring row methods: true means
        // that the result is already filled with several alternatives, and falling through to the
        // last line would replace them with a single one.
        if (mAfterTwoClubs(result, meaning, call))
            return;
    } else if (partner == TWO_HEARTS || partner == TWO_SPADES) {
        mAfterTwoOfAMajor(result, meaning, call);
    } else {
        if (!mAfterOneLevel(meaning, call))
            return;
        // The jump raise and the reverse show a strong opener: 15 HCP, or 16
        // points with the shape.
        const bool majorResponse = partner == ONE_HEART || partner == ONE_SPADE;
        // When the right-hand opponent has bid above two of the major, three of it is the cheapest
        // raise and promises no extras. After 1H and a 2S overcall, 3H is such a raise.
        const bool jumpRaise = majorResponse && call == partner + 32 && call != m_lowestLegalBids[m_PartnerStrain];
        if (jumpRaise || (partner == ONE_SPADE && call == TWO_HEARTS)) {
            result.mSetMeaning(meaning);
            // The second alternative copies the shape, drops the 15 HCP floor and asks for 16
            // points instead, which mirrors the either-or in mStrong.
            result.mAddMeaning(CMeaningBuilder(meaning).mHcpMin(0).mTpMin(16));
            return;
        }
    }
    result.mSetMeaning(meaning);
}

// Takes the meaning by value, so a false return leaves the caller's copy untouched for the rows
// that follow. The call on the right must lie between a double and 2H; over 2S or higher a double
// is not read as support.
bool CP1DRebidSnapshot::mSupportDouble(CEngineCallInfo& result, const TCall& call, CMeaningBuilder meaning) const
{
    if ((call != DOUBLE && call != REDOUBLE) || !precision::System(*this).mIsSupportDoublesOn() ||
        m_callBack1 < DOUBLE || m_callBack1 > TWO_HEARTS)
        return false;
    for (const TSuit s : {HEARTS, SPADES}) {
        // A response that has promised five cards gives a minimum other than 4 and fails here,
        // since three-card support could then be raised directly.
        if (m_partnerShownLengths[s].m_min == 4 && m_callBack2 == BID(1, s)) {
            result.m_meaningCode = MC_SUPPORT_DOUBLE;
            result.m_secondCode = call == DOUBLE ? EXPLAIN_SUPPORT_DOUBLE : EXPLAIN_SUPPORT_REDOUBLE;
            result.m_forcing = true;
            result.mSetMeaning(meaning.mLength(s, 3));
            return true;
        }
    }
    return false;
}

// Reached just when the right-hand opponent passed over 1NT, because the caller delegates the
// contested case. The major and jump rows ask for 14 points, slightly below the test in mStrong
// that leads to these bids.
bool CP1DRebidSnapshot::mAfterNotrump(CMeaningBuilder& meaning, const TCall& call) const
{
    if (call == TWO_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4).mLengthMin(DIAMONDS, 4);
    } else if (call == TWO_DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5);
    } else if (IsSuitBid(call)) {
        const TSuit s = StrainOf(call);
        meaning.mShows(s).mLengthMin(s, 4).mLengthMin(DIAMONDS, 5).mHcpMin(14).mTpMin(14);
    } else if (IsNotrumpBid(call)) {
        return false;  // no row reads notrump over partner's 1NT
    }
    return true;
}

bool CP1DRebidSnapshot::mAfterTwoClubs(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call) const
{
    const TStrain s = StrainOf(call);
    if (call == TWO_NOTRUMP) {
        meaning.mShows(NOTRUMP).mLength(CLUBS, 0, 3);
        // Over a call on the right 2NT shows a stopper in its suit, whatever
        // the strength. Over a pass the balanced hand in the notrump range,
        // or the opening with a singleton and no three clubs, or a balanced
        // one the notrump opening left to 1D: any of the opening's HCP.
        if (m_callBack1 == PASS) {
            // The copy keeps the narrow notrump range out of the second alternative, which is
            // built from the unnarrowed meaning. Clubs stay at three or fewer in both, since four
            // would have raised to 3C.
            CMeaningBuilder balanced = meaning;
            mNotrumpRange(balanced);
            result.mSetMeaning(balanced);
            const int low = precision::System(*this).mGet1NTRangeLow();
            result.mAddMeaning(meaning.mHcp(precision::OpeningHcpMin(true), precision::OneDiamondHcpMax(low)));
            return true;
        }
    } else if (call == TWO_DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5).mLength(CLUBS, 0, 3);
    } else if (call == THREE_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 3);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        // A five-card major, or four beside five diamonds and a strong hand
        // (15 HCP or 16 points), or beside six diamonds and 14 HCP.
        meaning.mShows(s).mLengthMin(s, 4);
        // This first alternative asks nothing of diamonds, because mTwoClubsAfter bids a five-card
        // major without counting them. The other three cover its four-card cases and those of the
        // leaves that test mStrong.
        result.mSetMeaning(CMeaningBuilder(meaning).mLengthMin(s, 5));
        result.mAddMeaning(CMeaningBuilder(meaning).mLengthMin(DIAMONDS, 5).mHcpMin(15));
        result.mAddMeaning(CMeaningBuilder(meaning).mLengthMin(DIAMONDS, 5).mTpMin(16));
        result.mAddMeaning(CMeaningBuilder(meaning).mLengthMin(DIAMONDS, 6).mHcpMin(14));
        return true;
    } else if (s == CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4);
    } else if (IsBid(call)) {
        meaning.mShows(s);
    }
    return false;
}

// Partner's major here stands less than a level above the overcall and the right-hand opponent has
// passed. The split at 14 and 15 points matches mTwoLevelMajor, which raises to three below 15
// points and to game from there. A bid in diamonds is read as natural before the cue bid is
// considered, so the order of the branches matters.
void CP1DRebidSnapshot::mAfterTwoOfAMajor(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call) const
{
    const TSuit p = m_PartnerStrain;
    const TStrain s = StrainOf(call);
    if (!IsBid(call))
        return;
    if (s == p && LevelOf(call) == 3) {
        meaning.mShows(p).mLengthMin(p, 3).mTpMax(14);
    } else if (s == p) {
        meaning.mShows(p).mLengthMin(p, 3).mTpMin(15);
    } else if (s == DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5).mLength(p, 0, 2);
    } else if (s == CLUBS && m_callBack3 != TWO_CLUBS) {
        // The 1D opening may hold four diamonds only.
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4).mLength(p, 0, 2);
    } else if (s == StrainOf(m_callBack3)) {
        result.m_gameForcing = true;
        meaning.mHcpMin(15).mTpMin(15).mLength(p, 0, 2);
    } else if (s == NOTRUMP) {
        meaning.mShows(NOTRUMP).mLength(p, 0, 2);
    } else {
        meaning.mShows(s);
    }
}

// Partner has bid 1H or 1S or has redoubled. After a redouble the strain is 5, so partnerSuit must
// be tested before any length or lowest bid is looked up by it.
bool CP1DRebidSnapshot::mAfterOneLevel(CMeaningBuilder& meaning, const TCall& call) const
{
    const int p = m_PartnerStrain;
    const bool partnerSuit = p == HEARTS || p == SPADES;
    if (call == ONE_SPADE) {
        // Four hearts are denied because the leaf raises partner's hearts before it looks at
        // spades.
        meaning.mShows(SPADES).mLengthMin(SPADES, 4).mLengthMin(DIAMONDS, 4).mLength(HEARTS, 0, 3);
    } else if (call == ONE_NOTRUMP && m_callBack1 != PASS) {
        // Over a call on the right: a stopper in its suit without four cards
        // in partner's major, whatever the shape and strength of the opening.
        meaning.mShows(NOTRUMP);
        if (partnerSuit)
            meaning.mLengthMax(p, 3);
    } else if (call == ONE_NOTRUMP) {
        meaning.mShows(NOTRUMP);
        mNotrumpRange(meaning);
        meaning.mLength(CLUBS, 2, 5).mLength(DIAMONDS, 2, 5).mLength(HEARTS, 2, 4).mLength(SPADES, 2, 4);
        // A 4-4-4-1 hand short in partner's major rebids notrump too.
        if (partnerSuit)
            meaning.mLengthMin(p, 1);
    } else if (call == TWO_CLUBS) {
        meaning.mShows(CLUBS).mLengthMin(CLUBS, 4).mLengthMin(DIAMONDS, 4);
        if (partnerSuit)
            meaning.mLength(p, 0, 3);
    } else if (call == TWO_DIAMONDS) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 5);
    } else if (partnerSuit && call == m_lowestLegalBids[p]) {
        // The cheapest raise: four cards, three after a bid or double before
        // partner's answer; limited unless the right-hand opponent's bid took
        // the jump raise away.
        const bool interferenceBefore = m_callBack3 != PASS;
        // Three cards are enough in the one case handled by mInterferenceBeforeOneSuit: an
        // opponent acted before partner and the other passed afterwards. In the other two cases
        // the leaves raise on four.
        meaning.mShows(p).mLengthMin(p, interferenceBefore && m_callBack1 == PASS ? 3 : 4);
        // The cap of 15 points holds where a stronger hand had a jump to three available: in a
        // silent auction, or when the call on the right was below two of the major.
        // mInterferenceBeforeOneSuit raises cheaply at any strength, so its raise gets no cap.
        if (m_callBack1 == PASS ? !interferenceBefore : m_callBack1 < BID(2, p))
            meaning.mTpMax(15);
    } else if (partnerSuit && call == m_callBack2 + 32) {
        meaning.mShows(p).mLengthMin(p, 4).mHcpMin(15);
    } else if (partnerSuit && IsBidIn(call, p)) {
        // Game over a bid on the right: 16 points and shortness in its suit.
        meaning.mShows(p).mLengthMin(p, 4).mTpMin(16);
    } else if (p == SPADES && call == TWO_HEARTS) {
        meaning.mShows(HEARTS).mLengthMin(HEARTS, 4).mLengthMin(DIAMONDS, 5).mHcpMin(15);
    } else if (!partnerSuit && !IsBid(call)) {
        return false;  // a double after partner's redouble: no row reads it
    }
    return true;
}

// When this is false partner must have bid: three passes after 1D would have ended the auction,
// and with silent opponents there was nothing for partner to double or redouble. The branch
// without interference relies on this and has no case for a pass.
bool CP1DRebidFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack1 != PASS || m_callBack3 != PASS;
}

bool CP1DRebidFlowchart::mInterferenceTest(const CChartContext&)
{
    return m_callBack2 == PASS || m_callBack2 == DOUBLE;
}

bool CP1DRebidFlowchart::mPartnerPassOrDoubleTest(const CChartContext&)
{
    return m_callBack2 == PASS;
}

// A call on the right decides the branch even if the left-hand opponent had acted too, so the
// leaves below the no branch can count on a pass immediately before the opener.
bool CP1DRebidFlowchart::mInterference2Test(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CP1DRebidFlowchart::mInterferenceAfterPartnerBidTest(const CChartContext&)
{
    return m_callBack2 < ONE_NOTRUMP;
}

// The hand-side twin of the reading in mSupportDouble. After 1D, 1H and a 1S overcall, three
// hearts qualify; over a 2S overcall they do not, as 2S is above 2H.
bool CP1DRebidFlowchart::mAfterOneLevelBidTest(const CChartContext&)
{
    if (!precision::System(*this).mIsSupportDoublesOn() || m_callBack1 == PASS || m_lastBid > TWO_HEARTS)
        return false;
    for (const TSuit s : {HEARTS, SPADES})
        if (m_partnerShownLengths[s].m_min == 4 && m_suitLengths[s] == 3 && m_callBack2 == BID(1, s))
            return true;
    return false;
}

bool CP1DRebidFlowchart::mAfterTwoLevelBidTest(const CChartContext&)
{
    return m_callBack2 == TWO_CLUBS;
}

// A redouble compares below 1NT and so takes the yes branch as well, ending in
// mInterferenceBeforeOneSuit with a partner strain of 5.
bool CP1DRebidFlowchart::mInterferenceBeforePartnerBidTest(const CChartContext&)
{
    return m_callBack2 <= ONE_NOTRUMP;
}

bool CP1DRebidFlowchart::mInterferenceBeforeAtOneLevelTest(const CChartContext&)
{
    return m_callBack2 == ONE_NOTRUMP;
}

// A hand such as 5-4-2-2 has neither shortness below two nor a sixth card, so it passes 1NT.
bool CP1DRebidFlowchart::mPartnerOneNotrumpTest(const CChartContext&)
{
    return m_shortestLength <= 1 || m_longestLength >= 6;
}

bool CP1DRebidFlowchart::mDistributionalNTResponseTest(const CChartContext&)
{
    return mStrong();
}

// The difference must exceed a level: 2S over 1H gives 17 and is a jump, while 2H over 1H gives 16
// and 2H over 1S gives 15, which are not.
bool CP1DRebidFlowchart::mInterferenceBeforeTwoSuitTest(const CChartContext&)
{
    return m_callBack2 - m_callBack3 > 16;
}

bool CP1DRebidFlowchart::mTwoLevelNoJumpTest(const CChartContext&)
{
    return m_callBack2 < TWO_HEARTS;
}

bool CP1DRebidFlowchart::mTwoLevelMinorTest(const CChartContext&)
{
    return m_callBack2 == TWO_CLUBS;
}

bool CP1DRebidFlowchart::mNoInterferenceTest(const CChartContext&)
{
    return m_callBack2 == ONE_HEART || m_callBack2 == ONE_SPADE;
}

bool CP1DRebidFlowchart::mNot1MFromPartnerTest(const CChartContext&)
{
    return m_callBack2 == ONE_NOTRUMP;
}

bool CP1DRebidFlowchart::mPartnerTwoLevelNoInterferenceTest(const CChartContext&)
{
    return m_callBack2 > TWO_CLUBS;
}

// A total of at most 1 picks out the balanced shapes: 4-3-3-3 scores 0, 4-4-3-2 and 5-3-3-2 score
// 1. Both 5-4-2-2 and 4-4-4-1 score 2 and are treated as unbalanced.
int CP1DRebidFlowchart::mShortnessCount() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        count += m_suitLengths[s] <= 1 ? 2 : m_suitLengths[s] == 2 ? 1 : 0;
    return count;
}

TCall CP1DRebidFlowchart::mSupportDouble(const CChartContext&)
{
    return m_callBack1 == DOUBLE ? REDOUBLE : DOUBLE;
}

// A fit comes first, then the minors, then notrump. With four hearts and 16 points after 1H, a 2C
// overcall leaves room for 3H; over 2S the hand bids 4H with at most one spade, otherwise the
// cheapest raise, 3H.
TCall CP1DRebidFlowchart::mAfterOneLevelBid2(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const int p = m_PartnerStrain;
    const TCall rho = m_callBack1;
    const int r = StrainOf(rho);
    if (p < NOTRUMP && l[p] >= 4) {
        if (m_totalPoints >= 16 && rho < BID(2, p))
            return BID(3, p);
        // (No length is read of notrump or of a redouble.)
        if (m_totalPoints >= 16 && r < NOTRUMP && l[r] <= 1)
            return BID(4, p);
        return llb[p];
    }
    if (l[DIAMONDS] >= 6 && rho < THREE_DIAMONDS)
        return llb[DIAMONDS];
    // Hands with six diamonds have already bid them, so at most five are left here and nine cards
    // in the minors guarantee at least four clubs. Ten guarantee five clubs, which is the price of
    // the three level below.
    if (l[DIAMONDS] + l[CLUBS] >= 9 && rho < TWO_CLUBS)
        return TWO_CLUBS;
    if (l[DIAMONDS] + l[CLUBS] >= 10 && rho < THREE_CLUBS)
        return THREE_CLUBS;
    // A double names no suit to stop, so the stoppers in diamonds are tested instead.
    if (rho == DOUBLE)
        return m_stoppers[DIAMONDS] >= 2 ? ONE_NOTRUMP : PASS;
    if (rho < ONE_NOTRUMP && mStoppersIn(r) >= 2)
        return ONE_NOTRUMP;
    if (r == NOTRUMP || rho >= TWO_NOTRUMP || mStoppersIn(r) <= 1)
        return PASS;
    // At the two level more is needed than for 1NT: four cards in their suit and 13 HCP on top of
    // the two stoppers.
    return mLength(r) >= 4 && m_hcp >= 13 ? TWO_NOTRUMP : PASS;
}

TCall CP1DRebidFlowchart::mTwoClubsAfter(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const TCall rho = m_callBack1;
    const int r = StrainOf(rho);
    for (const TSuit major : {HEARTS, SPADES}) {
        if (l[major] >= 4 && r != major &&
            (l[major] >= 5 || (l[DIAMONDS] >= 5 && m_hcp >= 15) || (l[DIAMONDS] >= 6 && m_hcp >= 14)))
            return llb[major];
    }
    // From here each step tests that its bid still outranks the call on the right. The major loop
    // above skips the suit that opponent bid, so a holding there is left for notrump.
    if (l[CLUBS] >= 3 && rho < THREE_CLUBS)
        return THREE_CLUBS;
    if (l[DIAMONDS] >= 6 && rho < THREE_DIAMONDS)
        return THREE_DIAMONDS;
    if (rho == DOUBLE) {
        if (m_stoppers[DIAMONDS] >= 2 && l[DIAMONDS] >= 3)
            return TWO_NOTRUMP;
        return m_hcp >= 14 ? THREE_DIAMONDS : PASS;
    }
    if (r < NOTRUMP && m_stoppers[r] >= 2 && l[r] >= 3 && rho < TWO_NOTRUMP)
        return TWO_NOTRUMP;
    // No natural bid fitted, so 14 HCP bid the opponent's own suit at the three level. A weaker
    // hand passes, and a higher overcall or a notrump one is doubled with the same 14.
    if (m_hcp >= 14 && rho < TWO_NOTRUMP && r < NOTRUMP)
        return BID(3, r);
    return m_hcp >= 14 ? DOUBLE : PASS;
}

TCall CP1DRebidFlowchart::mInterferenceBeforeOneSuit(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const int p = m_PartnerStrain;
    // The strain test also covers partner's redouble, where there is no suit to raise.
    if (p < NOTRUMP && l[p] >= 3)
        return llb[p];
    if (l[CLUBS] >= 4 && l[DIAMONDS] >= 4 && l[CLUBS] + l[DIAMONDS] >= 9 && llb[CLUBS] <= THREE_CLUBS)
        return llb[CLUBS];
    if (l[DIAMONDS] >= 6 && llb[DIAMONDS] <= THREE_DIAMONDS)
        return mStrong() ? THREE_DIAMONDS : llb[DIAMONDS];
    if (l[DIAMONDS] >= 5 && llb[DIAMONDS] <= TWO_DIAMONDS)
        return llb[DIAMONDS];
    return llb[NOTRUMP];
}

// Diamonds must be five long before a second suit is shown, and hearts go before spades. A strong
// 4-4-4-1 hand matches none of the steps and passes 1NT.
TCall CP1DRebidFlowchart::mStrongDistributionalNTResponse(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (l[DIAMONDS] >= 5) {
        if (l[HEARTS] >= 4)
            return TWO_HEARTS;
        if (l[SPADES] >= 4)
            return TWO_SPADES;
        if (l[CLUBS] >= 4)
            return THREE_CLUBS;
    }
    if (l[CLUBS] >= 5)
        return TWO_CLUBS;
    return l[DIAMONDS] >= 6 ? THREE_DIAMONDS : PASS;
}

TCall CP1DRebidFlowchart::mWeakDistributionalNTResponse(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (l[CLUBS] >= 4 && l[DIAMONDS] >= 4 && l[CLUBS] + l[DIAMONDS] >= 9)
        return TWO_CLUBS;
    return l[DIAMONDS] >= 5 ? TWO_DIAMONDS : PASS;
}

TCall CP1DRebidFlowchart::mTwoLevelMajor(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const int p = m_PartnerStrain;
    const int t = StrainOf(m_callBack3);
    // Three cards are enough, as partner's suit at the two level is taken to be long. With 15
    // points the hand bids game itself, which keeps the cue bid further down for strong hands
    // without a fit.
    if (p < NOTRUMP && l[p] >= 3)
        return BID(m_totalPoints >= 15 ? 4 : 3, p);
    if (p == HEARTS && t != SPADES && l[SPADES] >= 4 && llb[SPADES] <= THREE_SPADES)
        return llb[SPADES];
    if (p == SPADES && t != HEARTS && l[HEARTS] >= 4 && llb[HEARTS] <= THREE_HEARTS)
        return llb[HEARTS];
    if (l[CLUBS] >= 4 && t != CLUBS && llb[CLUBS] <= THREE_CLUBS)
        return THREE_CLUBS;
    if (l[DIAMONDS] >= 6 && llb[DIAMONDS] <= THREE_DIAMONDS)
        return THREE_DIAMONDS;
    if (t < NOTRUMP && m_stoppers[t] >= 2 && llb[NOTRUMP] <= THREE_NOTRUMP)
        return llb[NOTRUMP];
    if (m_totalPoints >= 15 && t <= NOTRUMP && llb[t] <= THREE_NOTRUMP)
        return llb[t];
    if (m_callBack1 != PASS)
        return PASS;
    if (l[DIAMONDS] >= 5)
        return THREE_DIAMONDS;
    // (No stopper is read of notrump.)
    if (mStoppersIn(t) >= 1)
        return TWO_NOTRUMP;
    // The last resort with no stopper: a singleton in partner's major bids 2NT, a doubleton takes
    // the cheapest raise.
    return p >= NOTRUMP || l[p] <= 1 ? TWO_NOTRUMP : llb[p];
}

TCall CP1DRebidFlowchart::mPartner2C(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const auto& llb = m_lowestLegalBids;
    const int t = StrainOf(m_callBack3);
    if (l[DIAMONDS] >= 5) {
        for (const TSuit major : {HEARTS, SPADES}) {
            const bool room = t != major && llb[major] <= BID(3, major);
            if (room && (l[major] >= 5 || (l[major] == 4 && mStrong())))
                return llb[major];
        }
        if (l[DIAMONDS] >= 6 && mStrong())
            return THREE_DIAMONDS;
    }
    // Four clubs raise before notrump is considered, while three clubs raise after it. With three
    // clubs and two stoppers after a 1S overcall the hand therefore bids 2NT, and without the
    // stoppers 3C.
    if (l[CLUBS] >= 4 && llb[CLUBS] <= THREE_CLUBS)
        return THREE_CLUBS;
    if (l[DIAMONDS] >= 6 && llb[DIAMONDS] <= THREE_DIAMONDS)
        return llb[DIAMONDS];
    if (t < NOTRUMP && m_stoppers[t] >= 2 && llb[NOTRUMP] <= THREE_NOTRUMP)
        return llb[NOTRUMP];
    if (l[CLUBS] >= 3 && llb[CLUBS] <= THREE_CLUBS)
        return THREE_CLUBS;
    if (l[DIAMONDS] >= 5 && llb[DIAMONDS] <= TWO_DIAMONDS)
        return TWO_DIAMONDS;
    return m_callBack1 == PASS ? TWO_NOTRUMP : PASS;
}

TCall CP1DRebidFlowchart::mPartner1MNoInterference(const CChartContext&)
{
    const auto& l = m_suitLengths;
    const int p = m_PartnerStrain;
    if (p < NOTRUMP && l[p] >= 4)
        return BID(mStrong() ? 3 : 2, p);
    // Stands before the spade step, so a balanced hand with four spades rebids 1NT over 1H and
    // does not mention them.
    if (mShortnessCount() <= 1)
        return ONE_NOTRUMP;
    if (l[CLUBS] >= 4 && l[DIAMONDS] >= 4 && l[CLUBS] + l[DIAMONDS] >= 9)
        return TWO_CLUBS;
    if (p == HEARTS && l[SPADES] >= 4)
        return ONE_SPADE;
    if (p == SPADES && l[HEARTS] >= 4 && mStrong() && l[DIAMONDS] >= 5)
        return TWO_HEARTS;
    if (l[DIAMONDS] >= 6 && mStrong())
        return THREE_DIAMONDS;
    if (l[DIAMONDS] >= 5)
        return TWO_DIAMONDS;
    // A 1=4=4=4 hand arrives here after a 1S answer: its eight minor cards are one short of the 2C
    // step and its four diamonds one short of the reverse. It bids 2C with 14 HCP and 1NT with
    // less.
    return m_hcp >= 14 ? TWO_CLUBS : ONE_NOTRUMP;
}

TCall CP1DRebidFlowchart::mPartnerTwoClubsNoInterference(const CChartContext&)
{
    const auto& l = m_suitLengths;
    if (l[DIAMONDS] >= 5) {
        if (l[HEARTS] >= 5 || (l[HEARTS] == 4 && mStrong()))
            return TWO_HEARTS;
        if (l[SPADES] >= 5 || (l[SPADES] == 4 && mStrong()))
            return TWO_SPADES;
        if (l[DIAMONDS] >= 6 && mStrong())
            return THREE_DIAMONDS;
    }
    if (l[CLUBS] >= 4)
        return THREE_CLUBS;
    if (l[DIAMONDS] >= 6)
        return TWO_DIAMONDS;
    if (m_shortestLength <= 1 && l[DIAMONDS] >= 5)
        return TWO_DIAMONDS;
    if (m_shortestLength >= 2)
        return TWO_NOTRUMP;
    // What is left has a singleton or void, at most four diamonds and at most three clubs. A
    // 4=4=4=1 hand bids 2NT here, and three clubs raise.
    return l[CLUBS] >= 3 ? THREE_CLUBS : TWO_NOTRUMP;
}
