/*
 * Reads and chooses calls in a Precision auction opened 1C once one of the side's calls has been
 * marked game-forcing. The snapshot decides whether the chart applies, notes the opponents' suit
 * and turns each call into a meaning, judging fits by the lengths both partners have shown. The
 * flowchart picks the call by walking a tree of yes/no tests, where the first that leads to a leaf
 * settles it: new suits and major fits come before minor fits and notrump. Hands with a known fit
 * and extra strength leave for the cue-bid chart. Both halves share the opponents' suit, so
 * mPrepare has to run before either uses it.
 */
#include "flowcharts/PGF/PGF.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/PCuebid/PCuebid.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CPGFFlowchart;

// Each decision names its yes successor first and its no successor second, and these strings must
// match the names of other nodes. The order of the tests is the order of priority: an unshown
// five-card suit is bid even when a major fit is already known.
constexpr auto kPGFNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "unbidFiveCard", "noUnbidFiveCard",
             "An unshown five-card suit to bid below 3NT, or 30+ HCP together?"),
    Decision("noUnbidFiveCard", &F::mNoUnbidFiveCardTest, "foundMajorFit", "noMajorFitFound",
             "A major fit both partners know of?"),
    Decision("foundMajorFit", &F::mFoundMajorFitTest, "strongWithMajor", "weakWithMajor",
             "3 HCP more than shown, or 30+ points together?"),
    Decision("noMajorFitFound", &F::mNoMajorFitFoundTest, "establishMajorFit", "noMajorFit",
             "An eight-card fit in partner's four-card major?"),
    Decision("noMajorFit", &F::mNoMajorFitTest, "unbidFourCardSuit", "noUnbidFourCardSuit",
             "An unshown four-card suit to bid below the four level?"),
    Decision("noUnbidFourCardSuit", &F::mNoUnbidFourCardSuitTest, "sixCardSuit", "noSixCardSuit",
             "An unshown six-card suit to bid below 3NT?"),
    Decision("noSixCardSuit", &F::mNoSixCardSuitTest, "foundMinorFit", "noMinorFitFound",
             "A minor fit both partners know of?"),
    Decision("foundMinorFit", &F::mFoundMinorFitTest, "distributional", "balanced",
             "Shapely, or their suit unstopped, or no room for 3NT?"),
    Decision("distributional", &F::mDistributionalTest, "weakDistributional", "strongDistributional",
             "Less than 2 HCP more than shown?"),
    Decision("noMinorFitFound", &F::mNoMinorFitFoundTest, "supportInMinor", "noMinorSupport",
             "An eight-card minor fit?"),

    Leaf("unbidFiveCard", &F::mUnbidFiveCard, "The unshown five-card suit, spades first"),
    Link<CPCuebidFlowchart>("strongWithMajor", "Cue bids in the major"),
    Leaf("weakWithMajor", &F::mWeakWithMajor, "Game in the major fit"),
    Leaf("establishMajorFit", &F::mEstablishMajorFit, "Raise partner's major"),
    Leaf("unbidFourCardSuit", &F::mUnbidFourCardSuit, "The cheapest unshown four-card suit, or notrump"),
    Leaf("sixCardSuit", &F::mSixCardSuit, "Rebid the six-card suit"),
    Leaf("weakDistributional", &F::mWeakDistributional, "Game in the minor fit"),
    Link<CPCuebidFlowchart>("strongDistributional", "Cue bids in the minor"),
    Leaf("balanced", &F::mBalanced, "Notrump, or a cue bid in their suit without its ace or king"),
    Leaf("supportInMinor", &F::mSupportInMinor, "Raise the minor, or notrump"),
    Leaf("noMinorSupport", &F::mNoMinorSupport, "Notrump with their suit stopped, else the long suit"),
});

// A bid below game: notrump below 3NT, a major below the four level, a
// minor below the five level.
bool BelowGame(TCall bid)
{
    const TStrain s = StrainOf(bid);
    return s == NOTRUMP ? bid < THREE_NOTRUMP : IsMajor(s) ? LevelOf(bid) < 4 : LevelOf(bid) < 5;
}

// The level of a lowest legal bid; 0 for a Pass, when no bid is legal.
int LevelOrZero(TCall call)
{
    return IsBid(call) ? LevelOf(call) : 0;
}

} // namespace

// With constinit the tree is complete before any dynamic initialization, so global objects can use
// it whatever order they are constructed in.
constinit const CTreeOf<CPGFFlowchart> CPGFFlowchart::kTree{kPGFNodes};

class CPGFInterpChart final : public CFlowchartInterpChart<CPGFSnapshot> {};
class CPGFComputeChart final : public CFlowchartComputeChart<CPGFFlowchart> {};

CPGFInterpChart gPGFInterpChart;
CPGFComputeChart gPGFComputeChart;

bool CPGFSnapshot::mApplies(const CChartContext&)
{
    // With fewer than three calls neither partner can have answered the other, and m_callBack2,
    // partner's last call, is only meaningful once two calls exist.
    if (!precision::PlaysPrecision(*this) || m_numberOfCalls < 3)
        return false;
    // Once partner has bid game the force is met and this chart has nothing left to do.
    if (IsBid(m_callBack2) && !BelowGame(m_callBack2))
        return false;
    for (int i = 0; i < m_numberOfCalls; ++i) {
        const CEngineCallInfo& info = m_callInfos[i];
        if (info.m_meaningCode == MC_OPENING_BID) {
            if (m_auction[i] != ONE_CLUB)
                return false;
            // Four calls after the opening is opener's second turn. A notrump rebid there rules
            // the chart out, and since this is checked at the opening itself, it takes effect
            // before a later game-forcing call can return true.
            if (i + 4 < m_numberOfCalls && IsBid(m_auction[i + 4]) && StrainOf(m_auction[i + 4]) == NOTRUMP)
                return false;
        }
        // An even distance from the end picks the calls of our own side: 2 back is partner, 4 back
        // is the player to call.
        if ((m_numberOfCalls - i) % 2 == 0 && info.m_gameForcing)
            return true;
    }
    return false;
}

void CPGFSnapshot::mPrepare(const CChartContext&)
{
    // The value 5 means that the opponents have bid no suit. The loop visits only their calls,
    // starting at index 1 when the number of calls is even and at 0 when it is odd, and each later
    // suit replaces the earlier one, so the last one stands.
    m_OpponentSuit = 5;
    for (int i = 1 - m_numberOfCalls % 2; i < m_numberOfCalls; i += 2)
        if (IsBid(m_auction[i]) && StrainOf(m_auction[i]) != NOTRUMP)
            m_OpponentSuit = StrainOf(m_auction[i]);
}

void CPGFSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // Again 5 stands for none. The search runs down from spades and stops at the first suit with
    // eight shown cards, so a major fit takes precedence over a minor one.
    int fit = 5;
    for (TSuit s = SPADES; fit == 5 && s >= CLUBS; --s)
        if (m_shownPartnershipLengths[s].m_min >= 8)
            fit = s;
    // A pass, double or redouble in the game-forcing auction shows no suit.
    if (!IsBid(call)) {
        result.mSetMeaning(CMeaning());
        return;
    }
    const TStrain s = StrainOf(call);
    CMeaningBuilder meaning;
    // Below 3NT every bid of the game-forcing auction is forcing: a new
    // suit does not deny support for partner's major.
    result.m_forcing = call < THREE_NOTRUMP;
    // Without a known fit 4NT falls through to the plain notrump meaning below.
    if (fit != 5 && call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        meaning.mShows(NOTRUMP).mTpMin(m_ownShownPoints.m_min + 3);
    } else if (fit != 5 && IsBid(call) && call > THREE_NOTRUMP && s != NOTRUMP && s != fit) {
        // Above 3NT a suit other than the fit is purely a control bid, so the reading ends here
        // and no length is attached to the suit.
        result.m_meaningCode = MC_PRECISION_CONTROL_CUEBID;
        result.m_secondCode = EXPLAIN_CONTROL_SHOWING_CUEBID;
        mReadControlCueBid(result, CMeaningBuilder().mShows(s), s);
        return;
    } else if (s == NOTRUMP) {
        meaning.mShows(NOTRUMP);
    } else if (m_partnerShownLengths[s].m_min >= 3) {
        // Promises enough cards for an eight-card fit: opposite five shown by partner the bid
        // shows three. This comes before the test of the bidder's own suit, so support wins when
        // both have shown the suit.
        meaning.mShows(s).mLengthMin(s, 8 - m_partnerShownLengths[s].m_min);
    } else if (m_ownShownLengths[s].m_min >= 4) {
        // The longest suit again when nothing else is left to show: no
        // more cards than it has already shown.
        meaning.mShows(s).mLengthMin(s, m_ownShownLengths[s].m_min);
    } else if (s == m_OpponentSuit) {
        // Reached only when neither partner has shown real length here, so a bid of their suit
        // promises no cards in it.
        meaning.mShows(s);
    } else {
        meaning.mShows(s).mLengthMin(s, 4);
    }
    // The natural meaning must be set first, because the control readings below are added to it as
    // alternatives.
    result.mSetMeaning(meaning);
    // With a fit the strong hand cue-bids its controls below game too.
    if (fit != 5 && s != fit && s <= SPADES)
        mReadControlCueBid(result, CMeaningBuilder(), s, true);
}

// The cue bid of a first-round control (after the side has cue-bid, of a
// second-round one too) by the strong hand: 3 HCP above what it has shown,
// or the points for slam with partner's minimum.
void CPGFSnapshot::mReadControlCueBid(CEngineCallInfo& result, CMeaningBuilder base, TSuit suit, bool add) const
{
    // Control cue bids by either partner count, as the loop covers the calls of both.
    bool cueBid = false;
    for (int i = m_numberOfCalls % 2; i < m_numberOfCalls; i += 2)
        cueBid = cueBid || m_callInfos[i].m_meaningCode == MC_PRECISION_CONTROL_CUEBID;
    for (const bool secondRound : {false, true}) {
        if (secondRound && !cueBid)
            break;
        // Strength is read in two alternative ways. If the bidder has shown 8 HCP and partner 12
        // points, one meaning asks for 11 HCP and the other for 18 points.
        for (const bool points : {false, true}) {
            CMeaning control = points ? CMeaningBuilder(base).mTpMin(30 - m_partnerShownPoints.m_min).mMeaning()
                                      : CMeaningBuilder(base).mHcpMin(m_ownShownHcp.m_min + 3).mMeaning();
            (secondRound ? control.m_secondRoundControl : control.m_firstRoundControl)[suit] = CMeaning::SHOWN;
            if (add)
                result.mAddMeaning(control);
            else
                result.mSetMeaning(control);
            // After the first meaning the rest must be added, or each would replace the one before
            // and only the last would remain.
            add = true;
        }
    }
}

bool CPGFFlowchart::mShowableFour(TSuit suit) const
{
    // Partner's exact three rules the suit out because four and three make only seven. A suit with
    // no legal bid has level 0 and passes the level test, which is why mUnbidFourCardSuit first
    // checks that some bid is legal.
    const TRange& partner = m_partnerShownLengths[suit];
    return m_suitLengths[suit] == 4 && mOSL(suit) < 3 && !(partner.m_min == 3 && partner.m_max == 3) &&
           LevelOrZero(m_lowestLegalBids[suit]) < 4;
}

bool CPGFFlowchart::mRootNodeTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mUnshownFive(s) && (m_lowestLegalBids[s] < THREE_NOTRUMP || m_partnershipHcp.m_min >= 30))
            return true;
    return false;
}

bool CPGFFlowchart::mNoUnbidFiveCardTest(const CChartContext&)
{
    return mSPL(HEARTS) >= 8 || mSPL(SPADES) >= 8;
}

bool CPGFFlowchart::mFoundMajorFitTest(const CChartContext&)
{
    // Uses the same margins as mReadControlCueBid, so that a hand sent to cue-bidding matches what
    // partner reads; change them together.
    return m_hcp >= m_ownShownHcp.m_min + 3 || m_partnershipPoints.m_min >= 30;
}

bool CPGFFlowchart::mNoMajorFitFoundTest(const CChartContext&)
{
    return (mPSL(HEARTS) >= 4 && mPL(HEARTS) >= 8) || (mPSL(SPADES) >= 4 && mPL(SPADES) >= 8);
}

bool CPGFFlowchart::mNoMajorFitTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mShowableFour(s))
            return true;
    return false;
}

bool CPGFFlowchart::mNoUnbidFourCardSuitTest(const CChartContext&)
{
    return m_longestLength >= 6 && mOSL(m_longestSuit) < 6 && m_lowestLegalBids[m_longestSuit] < THREE_NOTRUMP;
}

bool CPGFFlowchart::mNoSixCardSuitTest(const CChartContext&)
{
    return mSPL(CLUBS) >= 8 || mSPL(DIAMONDS) >= 8;
}

bool CPGFFlowchart::mFoundMinorFitTest(const CChartContext&)
{
    if (m_lowestLegalBids[NOTRUMP] > THREE_NOTRUMP || m_shortestLength == 0)
        return true;
    // The opponents' first call other than a pass.
    TCall first = PASS;
    // Walks back from the latest opposing call and keeps overwriting, which leaves the earliest.
    // This can be a different suit from m_OpponentSuit, which holds their last.
    for (int i = m_numberOfCalls - 1; i >= 0; i -= 2)
        if (m_auction[i] != PASS)
            first = m_auction[i];
    const TStrain x = precision::CallStrain(first);
    if (first != PASS && x <= SPADES && (m_stoppers[x] < 2 || m_suitLengths[x] < 3))
        return true;
    // Voids have already returned true, so only singletons and doubletons are counted. Two are
    // needed: a 5-4-3-1 hand has one and counts as balanced.
    int short_ = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        short_ += m_suitLengths[s] == 1 || (m_suitLengths[s] == 2 && mPSL(s) < 4) ? 1 : 0;
    return short_ >= 2;
}

bool CPGFFlowchart::mDistributionalTest(const CChartContext&)
{
    // The margin is smaller than for a major: with 8 HCP shown, 9 still settles for game and 10
    // goes on to cue bids.
    return m_hcp < m_ownShownHcp.m_min + 2;
}

bool CPGFFlowchart::mNoMinorFitFoundTest(const CChartContext&)
{
    return mPL(CLUBS) >= 8 || mPL(DIAMONDS) >= 8;
}

TCall CPGFFlowchart::mUnbidFiveCard(const CChartContext&)
{
    // The 3NT limit of the root test needs no repeat: if a lower suit can be bid below 3NT, so can
    // every higher one.
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (mUnshownFive(s))
            return m_lowestLegalBids[s];
    return PASS;
}

TCall CPGFFlowchart::mWeakWithMajor(const CChartContext&)
{
    return mPL(SPADES) >= mPL(HEARTS) ? FOUR_SPADES : FOUR_HEARTS;
}

TCall CPGFFlowchart::mEstablishMajorFit(const CChartContext&)
{
    return mPL(SPADES) >= 8 ? m_lowestLegalBids[SPADES] : m_lowestLegalBids[HEARTS];
}

TCall CPGFFlowchart::mFourCardSuitFrom(TStrain from) const
{
    // Starting at notrump the loop does not run at all, and PASS tells the caller that no suit was
    // found.
    for (TSuit s = from; s <= SPADES; ++s) {
        if (!mShowableFour(s))
            continue;
        if (m_opponentBidSuits[s] && m_stoppers[s] >= 2)
            return m_lowestLegalBids[NOTRUMP];
        return m_lowestLegalBids[s];
    }
    return PASS;
}

TCall CPGFFlowchart::mUnbidFourCardSuit(const CChartContext&)
{
    // With no bid left to make, nothing can be shown.
    if (!IsBid(m_lowestLegalBid))
        return PASS;
    int shown = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        shown += mOSL(s) >= 4 || mPSL(s) >= 4 ? 1 : 0;
    // When three suits have been shown, the fourth is not introduced as a suit; notrump is bid
    // instead.
    if (shown == 3)
        return m_lowestLegalBids[NOTRUMP];
    // Starting from the strain of the cheapest legal bid finds suits that still fit on this level
    // before wrapping round to clubs. If 2H is the cheapest bid, four spades are shown by 2S ahead
    // of four diamonds, which would need 3D.
    const TCall call = mFourCardSuitFrom(StrainOf(m_lowestLegalBid));
    return call != PASS ? call : mFourCardSuitFrom(CLUBS);
}

TCall CPGFFlowchart::mSixCardSuit(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 6 && mOSL(s) < 6)
            return m_lowestLegalBids[s];
    return m_lowestLegalBids[m_longestSuit];
}

TCall CPGFFlowchart::mWeakDistributional(const CChartContext&)
{
    return mPL(DIAMONDS) >= mPL(CLUBS) ? FIVE_DIAMONDS : FIVE_CLUBS;
}

TCall CPGFFlowchart::mBalanced(const CChartContext&)
{
    // This test must come first, since 5 names no suit and must not be used as an index into the
    // holdings.
    if (m_OpponentSuit == 5)
        return m_lowestLegalBids[NOTRUMP];
    if ((m_holdings[m_OpponentSuit] & (ACE | KING)) == 0)
        return m_lowestLegalBids[m_OpponentSuit];
    return m_lowestLegalBids[NOTRUMP];
}

TCall CPGFFlowchart::mSupportInMinor(const CChartContext&)
{
    // Equal minors resolve to diamonds.
    const TSuit m = mPL(CLUBS) <= mPL(DIAMONDS) ? DIAMONDS : CLUBS;
    if (mPL(m) >= 10)
        return m_lowestLegalBids[m];
    // A singleton or void weighs 2 and a doubleton at most 1, so one singleton is enough to steer
    // an eight-card fit away from notrump, while one doubleton is not.
    int shortness = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        shortness += m_suitLengths[s] <= 1 ? 2 : m_suitLengths[s] == 2 && mPSL(s) < 4 ? 1 : 0;
    if (shortness < 2 && mPL(m) <= 8)
        return m_lowestLegalBids[NOTRUMP];
    if (m_lowestLegalBids[m] < THREE_NOTRUMP)
        return m_lowestLegalBids[m];
    // From here on 3NT is still a legal bid, which the return of THREE_NOTRUMP below relies on.
    if (m_lowestLegalBid > THREE_NOTRUMP)
        return BID(5, m);
    if (mTheirSuitStopped())
        return THREE_NOTRUMP;
    // When the right-hand opponent has just acted, a pass cannot end the auction before partner's
    // turn, so the decision is left to partner. After a pass the hand bids on itself.
    if (m_callBack1 != PASS)
        return PASS;
    return m_lowestLegalBids[m];
}

TCall CPGFFlowchart::mNoMinorSupport(const CChartContext&)
{
    if (mTheirSuitStopped())
        return m_lowestLegalBids[NOTRUMP];
    // As in mSupportInMinor, partner still has a turn after an opponent's action, so the long suit
    // is bid only when the right-hand opponent passed.
    if (m_callBack1 != PASS)
        return PASS;
    return m_lowestLegalBids[m_longestSuit];
}
