/*
 * Reads calls in auctions where a 1C or 1D opening was raised to two or three of the same minor
 * with inverted raises in use, from the raiser's second turn on. mApplies decides whether the
 * auction fits, and mPrepare stores where the opening sits, the raise, opener's rebid and the
 * strains. mInterpretCall then gives one call its meaning, handling doubles itself and passing the
 * rest to one of three readers. The readers depend on the stored fields, so mPrepare must run
 * first. Many point promises are a combined target less partner's known minimum: 26 with 12
 * opposite leaves 14.
 */
#include "flowcharts/Inverted/Inverted.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CInvertedInterpChart final : public CFlowchartInterpChart<CInvertedSnapshot> {};
class CInvertedComputeChart final : public CFlowchartComputeChart<CInvertedFlowchart> {};

CInvertedInterpChart gInvertedInterpChart;
CInvertedComputeChart gInvertedComputeChart;

namespace {

// Strain given to pass, double and redouble. It equals no real strain, so comparisons with a suit
// or notrump simply fail for them.
constexpr int kNoStrain = 5;
// The stopper grade a stopper-showing new suit promises: the tree counts
// an ace, K-x, Q-x-x or J-x-x-x, the last only half a stopper.
constexpr int kStopperShown = 1;

int StrainOfBid(const TCall& call)
{
    return IsBid(call) ? BID_STRAIN(call) : kNoStrain;
}

// The index of the opening: the first of the first four calls read as an
// opening bid, else 0.
int OpeningIndex(const CChartSnapshot& words)
{
    for (int i = 0; i < 4 && i < words.m_numberOfCalls; ++i)
        if (words.m_callInfos[i].m_meaningCode == MC_OPENING_BID)
            return i;
    // Zero also means that the first call was the opening, so callers can't tell the two cases
    // apart; either way their offsets start from a valid position.
    return 0;
}

} // namespace

bool CInvertedSnapshot::mApplies(const CChartContext&)
{
    const int n = m_numberOfCalls;
    if (n < 2)
        return false;
    // When partner's last call was one of these codes, the chart declines the turn even if the
    // rest of the auction fits.
    const int code = m_callCodeBack2;
    if (code == MC_ACE_ASK || code == MC_GERBER || code == MC_GRAND_SLAM_FORCE || code == 19)
        return false;
    if (n < 6)
        return false;
    // Offsets run from the opening: +1 is the next opponent, +2 the raise, +4 opener's rebid. Six
    // calls from there bring the auction to the raiser's second turn.
    const int i0 = OpeningIndex(*this);
    if (m_openingBid > BID(1, DIAMONDS) || n - i0 < 6)
        return false;
    // Adding 16 to a bid lifts it one level in the same strain, so 1D is matched by 2D (+16) and
    // 3D (+32).
    const TCall raise = m_auction[i0 + 2];
    if (raise != m_openingBid + 16 && raise != m_openingBid + 32)
        return false;
    // A suit overcall at the one level is tolerated; 1NT or anything higher takes the auction out
    // of this chart.
    if (m_auction[i0 + 1] > BID(1, SPADES))
        return false;
    // Opener and raiser sit an even number of places from the opening. Adding 2 before the second
    // remainder keeps the result non-negative when the seat number is below the dealer's.
    const bool openingSide = ((m_seat - m_dealer - i0) % 2 + 2) % 2 == 0;
    return openingSide && m_ourProfile->m_conventions.mIsInvertedRaises();
}

void CInvertedSnapshot::mPrepare(const CChartContext&)
{
    const int n = m_numberOfCalls;
    m_openerRebidStrain = kNoStrain;
    m_openingIndex = OpeningIndex(*this);
    // Without a call read as an opening the minor is the opening bid's.
    m_openingStrain = StrainOfBid(m_openingBid);
    if (n - m_openingIndex >= 6) {
        m_raiseCall = m_auction[m_openingIndex + 2];
        m_openerRebid = m_auction[m_openingIndex + 4];
        m_openerRebidStrain = StrainOfBid(m_openerRebid);
    }
    m_partnerLastStrain = n >= 2 ? StrainOfBid(m_callBack2) : kNoStrain;
}

bool CInvertedSnapshot::mOurNotrumpStands() const
{
    // 2NT counts only once it can be redoubled, that is, after the opponents have doubled it; 3NT
    // counts doubled or not.
    return mOurContract() && (m_lastBid == BID(3, NOTRUMP) || (m_lastBid == BID(2, NOTRUMP) && m_redoubleLegal));
}

bool CInvertedSnapshot::mSeatHasPassed() const
{
    // Starts at this seat's first call and steps a full round. Seat 1 with dealer 3 gives -2,
    // which becomes 2, so calls 2, 6, 10 and so on are checked.
    for (int i = ((m_seat - m_dealer) % 4 + 4) % 4; i < m_numberOfCalls; i += 4)
        if (m_auction[i] == PASS)
            return true;
    return false;
}

void CInvertedSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const TCall d = m_callBack2;
    const TCall r = m_callBack1;
    CMeaningBuilder meaning;
    // Leaving partner's penalty double or redouble in.
    if (call == PASS && r == PASS && (d == DOUBLE || d == REDOUBLE)) {
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        // The higher the contract, the fewer points are needed to beat it. Doubling 3H opposite a
        // minimum of 13 promises 36 - 13 - 12 = 11; doubled notrump gets no point promise.
        if (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) != NOTRUMP)
            meaning.mTpMin(36 - mPartnerMin() - 4 * BID_LEVEL(m_lastBid));
        result.mSetMeaning(meaning);
        return;
    }
    const int m = m_openingStrain;
    // At exactly six calls partner's last call is opener's rebid, which the jump-raise reader
    // relies on. A single raise keeps one reader for every later turn.
    if (m_numberOfCalls - m_openingIndex == 6 && m_raiseCall == BID(3, m))
        mReadJumpRaiseTurn(result, call);
    else if (m_raiseCall == BID(2, m))
        mReadAfterSingleRaise(result, call, context);
    else
        mReadLaterTurns(result, call);
}

// The raiser's second turn after 1m - 3m.
void CInvertedSnapshot::mReadJumpRaiseTurn(CEngineCallInfo& result, const TCall& call)
{
    const int m = m_openingStrain;
    const TCall d = m_callBack2;
    CMeaningBuilder meaning;
    // Returning here leaves the result untouched, unlike the branches elsewhere that set an empty
    // meaning.
    if (d == PASS || d == BID(3, NOTRUMP))
        return;
    if (m_partnerLastStrain == m) {
        if (!IsBid(m_callBack1))
            return;
        if (IsBid(call) && BID_STRAIN(call) != m)
            return;
        if (call == PASS) {
            // Passing denies the length that bidding on would have shown. After 4C and an opposing
            // 4H, 5C was available one level up, so pass caps clubs at 5; if 6C was the cheapest,
            // the cap is 6.
            const TCall h = mLowest(m);
            if (h - d > 32 || h > BID(6, m))
                return;
            if (h - d == 32)
                meaning.mLengthMax(m, 6);
            else if (h - d == 16)
                meaning.mLengthMax(m, 5);
            else
                return;
            result.mSetMeaning(meaning);
            return;
        }
        if (!IsBid(call))
            return;
        meaning.mShows(m).mLengthMin(m, call == d + 16 ? 6 : 7);
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning);
        return;
    }
    if (!(m_openerRebid > m_raiseCall) || m_openerRebidStrain == m)
        return;
    if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning.mShows(NOTRUMP));
        return;
    }
    // The rebid is already above three of the minor, so a bid between it and 3NT must be in
    // another suit.
    if (IsBid(call) && call > d && call < BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning.mShows(BID_STRAIN(call)));
        return;
    }
    // Tested before the raise below, so that a notrump bid one level above partner's notrump isn't
    // read as four-card support.
    if (IsBid(call) && BID_STRAIN(call) == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning);
        return;
    }
    if (IsBid(call) && call == d + 16) {
        const TStrain s = BID_STRAIN(call);
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning.mShows(s).mLengthMin(s, 4));
        return;
    }
    // Passing over an opposing bid from four of the minor up to just below five shows at most 7
    // points, the same ceiling as bidding four of the minor.
    if (call <= BID(3, NOTRUMP) || !IsBid(call)) {
        if (call == PASS && IsBid(m_callBack1) && m_callBack1 >= BID(4, m) && m_callBack1 < BID(5, m))
            result.mSetMeaning(meaning.mTpMax(7));
        return;
    }
    if (call == BID(5, m)) {
        meaning.mShows(m);
        // Five of the minor promises 8 points only if a cheaper bid in the minor was available;
        // when the opponents have forced the level, nothing is promised.
        if (mLowest(m) != BID(5, m))
            meaning.mTpMin(8);
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(4, m)) {
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning.mShows(m).mTpMax(7));
    }
}

// Any turn after 1m - 2m.
void CInvertedSnapshot::mReadAfterSingleRaise(CEngineCallInfo& result, const TCall& call,
                                              const CChartContext& context)
{
    const CConventionSettings& system = m_ourProfile->m_conventions;
    const int m = m_openingStrain;
    const TCall d = m_callBack2;
    const int p = mPartnerMin();
    const int s = StrainOfBid(call);
    CMeaningBuilder meaning;
    // Slam tries are picked out first, so 4NT over the side's own 3NT still reaches the slam
    // reader. The strain tests precede the suit lookups to keep s a real suit when it is used as
    // an index. The 5H and 5S clauses need the four-level bid to have been available, or to be the
    // last bid.
    const bool slamCall =
        call == BID(4, NOTRUMP) ||
        (IsBid(call) && call > BID(3, NOTRUMP) && s != NOTRUMP && s != m &&
         (m_unbidSuits[s] || m_opponentBidSuits[s]) && d != BID(3, NOTRUMP)) ||
        (system.mIsVoluntaryOn() &&
         ((call == BID(5, HEARTS) && (m_lowestLegalBid <= BID(4, HEARTS) || m_lastBid == BID(4, HEARTS))) ||
          (call == BID(5, SPADES) && (m_lowestLegalBid <= BID(4, SPADES) || m_lastBid == BID(4, SPADES))))) ||
        (system.mIsGsfOn() && call == BID(5, NOTRUMP));
    if (slamCall) {
        mDelegateInterpretation<CSlamSnapshot>(result, call, context);
        return;
    }
    if (mOurNotrumpStands())
        return;
    if (call == BID(3, NOTRUMP)) {
        meaning.mShows(NOTRUMP);
        // The 26-point total is claimed only over partner's 2NT or a bid in the minor; after other
        // calls 3NT promises no points.
        if (IsBid(d) && (d == BID(2, NOTRUMP) || BID_STRAIN(d) == m))
            meaning.mTpMin(26 - p);
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(2, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        // Caps the hand one short of a combined 26: opposite 13, at most 12.
        result.mSetMeaning(meaning.mShows(NOTRUMP).mHcpMax(25 - p));
        return;
    }
    const int lastStrain = StrainOfBid(m_lastBid);
    // Sitting for the side's doubled major promises game points and an eight-card fit, so four
    // cards opposite four shown.
    if (call == PASS && (lastStrain == HEARTS || lastStrain == SPADES) && mOurContractDoubled()) {
        result.mSetMeaning(meaning.mTpMin(26 - p).mLengthMin(lastStrain, 8 - mPartnerShown(lastStrain)));
        return;
    }
    if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        // Without four cards shown by partner, four of a major gets an empty meaning and no raise
        // code.
        if (mPartnerShown(s) >= 4) {
            meaning.mShows(s).mTpMin(26 - p).mLengthMin(s, 8 - mPartnerShown(s));
            result.m_meaningCode = MC_RAISE;
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (IsBid(call) && call < BID(3, NOTRUMP) && s != m && s <= SPADES && mPartnerShown(s) >= 4) {
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning.mShows(s).mTpMin(26 - p).mLengthMin(s, 3));
        return;
    }
    if (call == PASS) {
        result.mSetMeaning(meaning);
        return;
    }
    // A new suit on the way to 3NT shows a stopper there, not length.
    if (IsBid(call) && call > d && call < BID(3, m)) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning.mShows(s).mStopperMin(s, kStopperShown));
        return;
    }
    // Going past three of the minor needs game points as well as the stopper. With clubs, 2H shows
    // just a stopper, while 3D also promises 26 - p.
    if (IsBid(call) && call > d && call > BID(3, m) && call < BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning.mShows(s).mTpMin(26 - p).mStopperMin(s, kStopperShown));
        return;
    }
    if (d == BID(3, NOTRUMP) && (m_callBack1 == PASS || m_callBack1 == DOUBLE))
        return;
    if (call == BID(5, m)) {
        // Choosing five when four was still available asks for two points more: opposite 12, that
        // is 16 rather than 14.
        meaning.mShows(m).mLengthMin(m, 8 - mPartnerShown(m)).mTpMin(mLowest(m) == BID(5, m) ? 26 - p : 28 - p);
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning);
        return;
    }
    if (mOurContract())
        return;
    if (call == BID(4, m)) {
        result.m_meaningCode = MC_RAISE;
        result.mSetMeaning(meaning.mShows(m).mTpMin(26 - p).mLengthMin(m, 8 - mPartnerShown(m)));
    }
}

// After 1m - 3m, from opener's second rebid on.
void CInvertedSnapshot::mReadLaterTurns(CEngineCallInfo& result, const TCall& call)
{
    const int m = m_openingStrain;
    const TCall d = m_callBack2;
    const int p = mPartnerMin();
    CMeaningBuilder meaning;
    if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning.mShows(NOTRUMP).mHcpMax(25 - p));
        return;
    }
    // Applies when partner's last bid was in a side suit; the new bid then shows a stopper on the
    // way to 3NT, with no point promise.
    if (IsBid(d) && d > BID(1, CLUBS) && m_partnerLastStrain != m && m_partnerLastStrain != NOTRUMP && IsBid(call) &&
        call > BID(3, m) && call < BID(3, NOTRUMP)) {
        const TStrain s = BID_STRAIN(call);
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning.mShows(s).mStopperMin(s, kStopperShown));
        return;
    }
    if (mOurNotrumpStands())
        return;
    // Five of the minor, then (unless the side's contract stands) four.
    for (int level : {5, 4}) {
        if (level == 4 && mOurContract())
            return;
        if (call != BID(level, m))
            continue;
        meaning.mShows(m).mLengthMin(m, 8 - mPartnerShown(m));
        result.m_meaningCode = MC_RAISE;
        // A level bid by choice promises points. At the cheapest level, a seat that has passed
        // before shows length instead, 11 combined cards for five or 10 for four: opposite five
        // shown, six or five cards. A seat that never passed promises 26 - p.
        if (mLowest(m) != call)
            meaning.mTpMin(level == 5 ? 28 - p : 26 - p);
        else if (mSeatHasPassed())
            meaning.mLengthMin(m, (level == 5 ? 11 : 10) - mPartnerShown(m));
        else
            meaning.mTpMin(26 - p);
        result.mSetMeaning(meaning);
        return;
    }
    result.mSetMeaning(meaning);
}
