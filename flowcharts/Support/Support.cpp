/*
 * Chooses and interprets responder's call after partner's support double or redouble. The decision
 * tree tests one hand from the root down, and each test relies on the answers before it, so a leaf
 * may assume what its path has ruled out. The snapshot half works from the other side: mPrepare
 * sets the two strains, then mInterpretCall turns a call into length and point ranges. Those
 * ranges mirror the thresholds in the tree's leaves, so a changed limit on one side needs the same
 * change on the other.
 */
#include "flowcharts/Support/Support.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

namespace {

using F = CSupportFlowchart;

// Nodes refer to each other by these strings, and CueBid and Pass are each reached from two
// decisions, so a change to either leaf affects both paths. The order carries meaning: the
// eight-card fits are gone before the notrump test, and a redouble by partner is dealt with before
// the later point count.
constexpr auto kSupportNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "Penalize", "SupportDoubles",
             "Ten points and the opponents' suit well held: length behind the bidder, or a notrump bid?"),
    Leaf("Penalize", &F::mPenalize, "Double the right-hand opponent's bid, or pass partner's double for penalty"),
    Decision("SupportDoubles", &F::mSupportDoublesTest, "HaveFit", "NoFit", "Five or more cards in the own suit?"),
    Decision("HaveFit", &F::mHaveFitTest, "SwitchSlam", "HaveFitRebid", "18 or more points?"),
    Link<CSlamFlowchart>("SwitchSlam", "The slam chart takes over"),
    Leaf("HaveFitRebid", &F::mHaveFitRebid, "Rebid the own suit at the level the points and the trumps allow"),
    Decision("NoFit", &F::mNoFitTest, "OtherFit", "NoFit2", "An eight-card fit in another suit?"),
    Leaf("OtherFit", &F::mOtherFit, "Raise partner's suit by the points: cheapest, a jump, game or 3NT"),
    Decision("NoFit2", &F::mNoFit2Test, "NTRebid", "NoFit3",
             "No singleton or void and the opponents' suits stopped?"),
    Leaf("NTRebid", &F::mNTRebid, "Notrump at the level of the points, or double"),
    Decision("NoFit3", &F::mNoFit3Test, "MinorRebid", "NoFit4", "Four or more cards in partner's suit?"),
    Decision("MinorRebid", &F::mMinorRebidTest, "CueBid", "MinorRebid2", "13 or more points?"),
    Leaf("CueBid", &F::mCueBid, "Cue-bid an opponent's suit, or double"),
    Leaf("MinorRebid2", &F::mMinorRebid2, "Partner's suit, cheapest or a jump by the points"),
    Decision("NoFit4", &F::mNoFit4Test, "Pass", "NoFit5", "Did partner redouble?"),
    CallLeaf("Pass", "Pass"),
    Decision("NoFit5", &F::mNoFit5Test, "CueBid", "NoFit6", "13 or more points?"),
    Decision("NoFit6", &F::mNoFit6Test, "Pass", "NoFit7", "Has the right-hand opponent acted?"),
    Decision("NoFit7", &F::mNoFit7Test, "UnbidSuit", "NoFit8", "A four-card suit nobody has bid?"),
    Leaf("UnbidSuit", &F::mUnbidSuit, "The cheapest bid in the lowest unbid four-card suit"),
    Decision("NoFit8", &F::mNoFit8Test, "ImperfectNTRebid", "Desperate",
             "At least half a stopper in the left-hand opponent's suit?"),
    Leaf("ImperfectNTRebid", &F::mImperfectNTRebid, "The cheapest notrump bid"),
    Leaf("Desperate", &F::mDesperate, "The cheapest bid in the own suit"),
});

// A bid is 16 times its level plus its strain, clubs 0 up to notrump 4: two spades is 2 * 16 + 3 =
// 35, four notrump 4 * 16 + 4 = 68. Bids therefore compare in auction order, and adding 16 raises
// a bid by one level in the same strain.
constexpr TCall ONE_CLUB = 16;
constexpr TCall TWO_SPADES = 35;
constexpr TCall TWO_NOTRUMP = 36;
constexpr TCall THREE_SPADES = 51;
constexpr TCall FOUR_HEARTS = 66;
constexpr TCall FOUR_NOTRUMP = 68;

bool IsNotrumpBid(const TCall& call)
{
    return IsBid(call) && BID_STRAIN(call) == NOTRUMP;
}

bool IsSuitBid(const TCall& call)
{
    return IsBid(call) && BID_STRAIN(call) != NOTRUMP;
}

bool IsMinor(const TStrain& strain)
{
    return strain <= DIAMONDS;
}

} // namespace

constinit const CTreeOf<CSupportFlowchart> CSupportFlowchart::kTree{kSupportNodes};

class CSupportInterpChart final : public CFlowchartInterpChart<CSupportSnapshot> {};
class CSupportComputeChart final : public CFlowchartComputeChart<CSupportFlowchart> {};

CSupportInterpChart gSupportInterpChart;
CSupportComputeChart gSupportComputeChart;

bool CSupportSnapshot::mApplies(const CChartContext&)
{
    return m_callCodeBack2 == MC_SUPPORT_DOUBLE;
}

void CSupportSnapshot::mPrepare(const CChartContext&)
{
    // The calls four and six back are the own response and partner's opening. BID_STRAIN is taken
    // without a check, so both must be bids, which the support double found by mApplies implies.
    m_ownLastStrain = BID_STRAIN(m_callBack4);
    m_partnerPreviousStrain = BID_STRAIN(m_callBack6);
}

void CSupportSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // Counting back from this call: 1 is the right-hand opponent, 2 partner's double or redouble,
    // 3 the left-hand opponent.
    const TCall r = m_callBack1;
    const TCall q = m_callBack3;
    CMeaning meaning;
    if (call == PASS) {
        if (r == PASS && m_callBack2 != REDOUBLE && IsSuitBid(q))
            meaning.m_lengthRanges[BID_STRAIN(q)].m_min = 5;  // converting partner's double
        else if (r != PASS && m_callBack2 != REDOUBLE)
            meaning.m_tpRange.m_max = 12;  // after partner's redouble the pass says nothing of the points
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
    } else if (IsBid(call)) {
        mInterpretSuitBid(result, meaning, call);
    }
    result.mSetMeaning(meaning);
    if (IsBid(call))
        mAddShortFitReadings(result, call);
}

// Two calls the tree also makes on a fit below its usual length: 3NT on
// a fit in partner's minor of up to ten cards, and the cheapest rebid of
// a four-card own suit (playing the seven-card fit) when nothing else fits.
void CSupportSnapshot::mAddShortFitReadings(CEngineCallInfo& result, const TCall& call)
{
    const TSuit a = m_ownLastStrain;
    const TSuit b = m_partnerPreviousStrain;
    CMeaning fit;
    // Mirrors mOtherFit, which prefers 3NT to five of the minor with at most five cards there. If
    // partner has shown four, the range is 8 - 4 = 4 to 5 cards. The own suit stops at four
    // because five would have gone to HaveFit.
    if (call == BID(3, NOTRUMP) && IsMinor(b)) {
        fit.m_shownStrains[NOTRUMP] = true;
        fit.m_lengthRanges[a].m_max = 4;
        fit.m_lengthRanges[b] = TRange(8 - mPartnerLength(b), 5);
        fit.m_tpRange.m_min = 12;
        result.mAddMeaning(fit);
    } else if (call == mLowest(a) && m_callBack1 == PASS && m_callBack2 != REDOUBLE) {
        // The ranges collect what the path to Desperate has denied: a fifth card in the own suit,
        // four cards in partner's suit and 13 points. The conditions on the two last calls match
        // NoFit4 and NoFit6, which pass instead.
        fit.m_shownStrains[a] = true;
        fit.m_lengthRanges[a] = TRange(4, 4);
        fit.m_lengthRanges[b].m_max = 3;
        fit.m_tpRange.m_max = 12;
        result.mAddMeaning(fit);
    }
}

void CSupportSnapshot::mInterpretSuitBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TSuit a = m_ownLastStrain;
    const TSuit b = m_partnerPreviousStrain;
    const TStrain s = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    // Not rebidding the own suit while it is still cheap denies a fifth card.
    const bool ownSuitCheap = mLowest(a) <= THREE_SPADES;
    if (s != a && ownSuitCheap)
        meaning.m_lengthRanges[a].m_max = 4;

    if (s == NOTRUMP) {
        // Tested before the other notrump bids because here it comes from the slam chart, entered
        // with 18 points and five cards in the own suit. The range 5 to 13 replaces the maximum of
        // four that may just have been set above.
        if (call == FOUR_NOTRUMP) {
            result.m_meaningCode = MC_ACE_ASK;
            result.m_secondCode = EXPLAIN_BLACKWOOD;
            meaning.m_tpRange.m_min = 18;
            meaning.m_lengthRanges[a] = TRange(5, 13);
            return;
        }
        result.m_meaningCode = MC_NOTRUMP;
        meaning.m_shownStrains[NOTRUMP] = true;
        // Denies an eight-card fit, which the tree would have raised: if partner has shown four
        // cards, this hand has at most 7 - 4 = 3.
        meaning.m_lengthRanges[b].m_max = 7 - mPartnerLength(b);
        // The tree counts high-card points for notrump: 1NT below 10,
        // 2NT up to 12, 3NT from 12 (a jump to it with 13 points).
        if (call == mLowest(NOTRUMP)) {
            // When 2NT is the cheapest notrump, mNTRebid bids it both below 10 HCP and with the
            // middle hands, so only a maximum can be read. When 1NT was available, 2NT is a jump
            // and shows 10 to 12.
            if (level == 1 || level == 2) {
                meaning.m_hcpRange.m_max = level == 1 ? 9 : 12;
                return;
            }
            if (level == 3) {
                meaning.m_hcpRange.m_min = 12;
                meaning.m_tpRange.m_min = 12;
                return;
            }
            // A cheapest notrump of 5NT or more reads on as a bid.
        } else {
            meaning.m_hcpRange.m_min = level == 2 ? 10 : 12;
            meaning.m_tpRange.m_min = level == 2 ? 10 : 13;
            if (level == 2)
                meaning.m_hcpRange.m_max = 12;
            return;
        }
    }

    // The bands follow mHaveFitRebid. If 2H was available, 11 points jump to 3H, so 4H shows 12;
    // if the cheapest rebid was already 3H, 11 points bid game and 4H shows only 11.
    if (s == a) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        meaning.m_shownStrains[a] = true;
        meaning.m_lengthRanges[a].m_min = 5;
        // Ten points with at most nine HCP still rebid cheaply; game is
        // bid from 11 points where the cheapest rebid is at the three level.
        if (level == 2)
            meaning.m_tpRange.m_max = 10;
        else if (level == 3) {
            meaning.m_tpRange.m_max = 12;
            if (call != mLowest(a))
                meaning.m_tpRange.m_min = 10;
        } else if (level == 4)
            meaning.m_tpRange.m_min = mLowest(a) > TWO_SPADES ? 11 : 12;
        return;
    }
    if (s == b) {
        meaning.m_shownStrains[b] = true;
        // Three cards are enough in a major, where they make eight opposite five; in a minor the
        // tree raises without an eight-card fit only from four cards.
        const int support = IsMinor(b) ? 4 : 3;
        if (call >= FOUR_HEARTS) {
            result.m_meaningCode = MC_RAISE;
            meaning.m_lengthRanges[b].m_min = 8 - mPartnerLength(b);
            meaning.m_tpRange.m_min = 12;
        } else if (call == mLowest(b)) {
            result.m_meaningCode = MC_RAISE;
            meaning.m_lengthRanges[b].m_min = support;
            meaning.m_tpRange.m_max = call <= TWO_SPADES ? 9 : 12;
        } else if (call == mLowest(b) + 16) {
            // A jump of exactly one level, for instance 3D (49) when 2D (33) was available;
            // mOtherFit and mMinorRebid2 both jump from 10 points.
            result.m_meaningCode = MC_RAISE;
            meaning.m_lengthRanges[b].m_min = support;
            meaning.m_tpRange = TRange(10, 12);
        }
        return;
    }
    // Only strains other than the own suit and partner's get here, so an opponent's bid in one of
    // those is never read as a cue-bid. The 13 points are the limit at both decisions leading to
    // CueBid.
    const bool cueBid = (IsBid(m_callBack3) && BID_STRAIN(m_callBack3) == s) ||
                        (IsBid(m_callBack1) && BID_STRAIN(m_callBack1) == s);
    if (cueBid) {
        meaning.m_tpRange.m_min = 13;
        result.m_gameForcing = true;
        return;
    }
    if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.m_shownStrains[NOTRUMP] = true;
        return;
    }
    result.m_meaningCode = MC_NEW_SUIT;
    meaning.m_shownStrains[s] = true;
    meaning.m_lengthRanges[s].m_min = 4;
    // With more cards in partner's suit the tree would have raised: four of a minor, or three of a
    // major opposite five.
    meaning.m_lengthRanges[b].m_max = IsMinor(b) ? 3 : 2;
}

bool CSupportFlowchart::mStoppedOrNoBid(const TCall& call) const
{
    // A pass or double sets no suit to stop. IsSuitBid comes first so that notrump is never used
    // as an index into the stoppers.
    return !IsBid(call) || (IsSuitBid(call) && m_stoppers[BID_STRAIN(call)] >= 2);
}

// Length or honours in the opponents' suit, behind the bidder.
bool CSupportFlowchart::mRootNodeTest(const CChartContext&)
{
    if (m_totalPoints < 10)
        return false;
    // A bid by the right-hand opponent decides alone; the left-hand opponent's is looked at only
    // without one. That second test is stricter, five cards with two honours, since that opponent
    // plays after this hand.
    const TCall r = m_callBack1;
    if (IsBid(r)) {
        const TStrain strain = BID_STRAIN(r);
        return strain == NOTRUMP || m_suitLengths[strain] >= 5 ||
               (m_suitLengths[strain] == 4 && m_hcpBySuit[strain] >= 6);
    }
    const TCall q = m_callBack3;
    if (!IsBid(q))
        return false;
    const TStrain strain = BID_STRAIN(q);
    return strain == NOTRUMP || (m_suitLengths[strain] >= 5 && m_honourCounts[strain] >= 2);
}

TCall CSupportFlowchart::mPenalize(const CChartContext&)
{
    // Without a bid on the right, passing leaves partner's double in.
    return IsBid(m_callBack1) && m_callBack1 > ONE_CLUB ? DOUBLE : PASS;
}

bool CSupportFlowchart::mSupportDoublesTest(const CChartContext&)
{
    // Five cards opposite the three partner has shown make an eight-card fit.
    return m_suitLengths[m_ownLastStrain] >= 5;
}

bool CSupportFlowchart::mHaveFitTest(const CChartContext&)
{
    return m_totalPoints >= 18;
}

// Partner has three cards: the weak hand rebids as cheaply as it may, the
// better ones jump or bid game.
TCall CSupportFlowchart::mHaveFitRebid(const CChartContext&)
{
    const TSuit a = m_ownLastStrain;
    const TCall cheapest = mLowest(a);
    // Exactly 10 points count as weak when distribution supplies some of them, that is with nine
    // HCP or fewer.
    const bool weak = m_totalPoints < 10 || (m_totalPoints == 10 && m_hcp <= 9);
    // A weak hand goes to the three level freely only over a bid of at most 2S. Over 3C, a
    // cheapest 3H falls through to the length test below: five cards give 5 + 3 = 8 against 3 + 6
    // = 9 and pass, six cards bid.
    if (weak) {
        if (cheapest <= TWO_SPADES)
            return cheapest;
        if (cheapest <= THREE_SPADES && m_lastBid <= TWO_SPADES)
            return cheapest;
    } else {
        if (m_totalPoints >= 12)
            return BID(4, a);
        if (cheapest <= TWO_SPADES)
            return cheapest + 16;
        if (cheapest <= THREE_SPADES)
            return m_totalPoints >= 11 ? BID(4, a) : cheapest;
    }
    // Higher up: compete only with the length for the level.
    return m_suitLengths[a] + 3 >= BID_LEVEL(cheapest) + 6 ? cheapest : PASS;
}

bool CSupportFlowchart::mNoFitTest(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_partnershipLengths[s].m_min >= 8)
            return true;
    return false;
}

TCall CSupportFlowchart::mOtherFit(const CChartContext&)
{
    const TSuit b = m_partnerPreviousStrain;
    const TCall cheapest = mLowest(b);
    if (m_totalPoints < 10)
        return cheapest <= THREE_SPADES ? cheapest : PASS;
    // With 10 or 11 points the jump is made only from the two level or lower; a cheapest bid at
    // the three level is made as it stands, so it also covers weaker hands.
    if (m_totalPoints < 12) {
        if (cheapest <= TWO_SPADES)
            return cheapest + 16;
        return cheapest <= THREE_SPADES ? cheapest : PASS;
    }
    if (!IsMinor(b))
        return BID(4, b);
    const bool stopped = mStoppedOrNoBid(m_callBack3) && mStoppedOrNoBid(m_callBack1);
    return stopped && m_suitLengths[b] <= 5 ? BID(3, NOTRUMP) : BID(5, b);
}

bool CSupportFlowchart::mNoFit2Test(const CChartContext&)
{
    const TCall q = m_callBack3;
    const TCall r = m_callBack1;
    if (m_shortestLength < 2 || IsNotrumpBid(q) || IsNotrumpBid(r))
        return false;
    // A double on the left counts as stopped, but a pass or redouble there does not, unlike on the
    // right, where anything but a bid will do.
    const bool leftStopped = q == DOUBLE || (IsBid(q) && m_stoppers[BID_STRAIN(q)] >= 2);
    return leftStopped && mStoppedOrNoBid(r);
}

TCall CSupportFlowchart::mNTRebid(const CChartContext&)
{
    if (m_hcp < 10) {
        if (IsBid(m_callBack1) && m_callBack1 > ONE_CLUB)
            return PASS;
        return mLowest(NOTRUMP) <= TWO_NOTRUMP ? mLowest(NOTRUMP) : PASS;
    }
    // Both counts must be met: 12 HCP with only 12 total points still goes to the 2NT or double
    // below.
    if (m_hcp >= 12 && m_totalPoints >= 13)
        return BID(3, NOTRUMP);
    return m_lowestLegalBid <= TWO_NOTRUMP ? BID(2, NOTRUMP) : DOUBLE;
}

bool CSupportFlowchart::mNoFit3Test(const CChartContext&)
{
    // Eight-card fits have already left at NoFit, so four cards here mean partner has shown at
    // most three.
    return m_suitLengths[m_partnerPreviousStrain] >= 4;
}

bool CSupportFlowchart::mMinorRebidTest(const CChartContext&)
{
    return m_totalPoints >= 13;
}

// Game values without a fit: ask partner for a stopper in their suit.
TCall CSupportFlowchart::mCueBid(const CChartContext&)
{
    const TCall r = m_callBack1;
    const TCall q = m_callBack3;
    // The cheapest bid in their suit is one level up: over 2H (34) it is 3H (50). Over a higher
    // suit bid the cue-bid falls back to the left-hand opponent's suit, up to 3S.
    if (IsSuitBid(r) && r <= TWO_SPADES)
        return mLowest(BID_STRAIN(r));
    if (IsNotrumpBid(r))
        return DOUBLE;
    if (q == DOUBLE || IsNotrumpBid(q) || !IsBid(q))
        return PASS;
    const TCall cue = mLowest(BID_STRAIN(q));
    return cue <= THREE_SPADES ? cue : DOUBLE;
}

TCall CSupportFlowchart::mMinorRebid2(const CChartContext&)
{
    const TCall cheapest = mLowest(m_partnerPreviousStrain);
    if (cheapest > THREE_SPADES)
        return PASS;
    // Hands with 13 points have gone to CueBid, so the jump shows 10 to 12.
    return m_totalPoints < 10 ? cheapest : cheapest + 16;
}

bool CSupportFlowchart::mNoFit4Test(const CChartContext&)
{
    return m_callBack2 == REDOUBLE;
}

bool CSupportFlowchart::mNoFit5Test(const CChartContext&)
{
    return m_totalPoints >= 13;
}

bool CSupportFlowchart::mNoFit6Test(const CChartContext&)
{
    // Once the right-hand opponent acts, passing no longer leaves partner's double as the final
    // call, so a hand below 13 points need not bid.
    return m_callBack1 != PASS;
}

bool CSupportFlowchart::mNoFit7Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return true;
    return false;
}

TCall CSupportFlowchart::mUnbidSuit(const CChartContext&)
{
    // Repeats the search of mNoFit7Test, from clubs up, so the lowest suit wins; the own suit
    // after the loop serves only a call made without that test.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return mLowest(s);
    return mLowest(m_ownLastStrain);
}

bool CSupportFlowchart::mNoFit8Test(const CChartContext&)
{
    const TCall q = m_callBack3;
    // One is the half stopper, where mNoFit2Test wants two. Only the left-hand opponent matters,
    // as NoFit6 has sent away hands where the right-hand one acted.
    return IsSuitBid(q) && m_stoppers[BID_STRAIN(q)] >= 1;
}

TCall CSupportFlowchart::mImperfectNTRebid(const CChartContext&)
{
    return mLowest(NOTRUMP);
}

TCall CSupportFlowchart::mDesperate(const CChartContext&)
{
    // The last resort usually plays a four-three fit, which mAddShortFitReadings gives as a second
    // reading of this bid.
    return mLowest(m_ownLastStrain);
}
