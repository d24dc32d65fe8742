#include "flowcharts/Leben/Reading.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// What a call shows in a Lebensohl auction: which auction this is, the
// parts every group uses, and the responder's first call after the
// opponents' bid over partner's 1NT.

void CLebenSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    CLebenReading(*this, result, call, context).mRead();
}

CLebenReading::CLebenReading(CLebenSnapshot& snapshot, CEngineCallInfo& result, const TCall& call,
                             const CChartContext& context)
    : m_snapshot(snapshot),
      m_result(result),
      m_context(context),
      m_call(call),
      m_strain(StrainOf(call)),
      m_h(snapshot.m_partnerShownHcp.m_min),
      m_t(snapshot.m_partnerShownPoints.m_min)
{
}

// The first auction that matches reads the call: partner's 1NT two, four,
// six or eight calls back, then partner's or the own double two, four or
// six calls back. Any other auction leaves the call without alternative.
void CLebenReading::mRead()
{
    const CLebenSnapshot& s = m_snapshot;
    const int n = s.m_numberOfCalls;
    EEnd end = EEnd::kEmpty;
    if (n >= 2 && s.m_callBack2 == ONE_NOTRUMP)
        end = mAfterInterference();
    else if (n >= 4 && s.m_callBack4 == ONE_NOTRUMP)
        end = mOpenersRebid();
    else if (n >= 6 && s.m_callBack6 == ONE_NOTRUMP)
        end = mRespondersRebid();
    else if (n >= 8 && s.m_callBack8 == ONE_NOTRUMP)
        end = mOpenersSecondRebid();
    else if (n >= 2 && s.m_callBack2 == DOUBLE)
        end = mAdvance();
    else if (n >= 4 && s.m_callBack4 == DOUBLE)
        end = mDoublersRebid();
    else if (n >= 6 && s.m_callBack6 == DOUBLE)
        end = mAdvancersRebid();
    if (end == EEnd::kSet)
        m_result.mSetMeaning(m_meaning);
}

CLebenReading::EEnd CLebenReading::mSet(int code, int second)
{
    m_result.m_meaningCode = code;
    m_result.m_secondCode = second;
    return EEnd::kSet;
}

CLebenReading::EEnd CLebenReading::mEmpty(int code, int second)
{
    m_result.m_meaningCode = code;
    m_result.m_secondCode = second;
    return EEnd::kEmpty;
}

void CLebenReading::mShow(const TStrain& strain)
{
    if (strain <= NOTRUMP)
        m_meaning.mShows(strain);
}

void CLebenReading::mLengthMin(const TStrain& strain, int min)
{
    if (strain < NOTRUMP)
        m_meaning.mLengthMin(strain, min);
}

void CLebenReading::mLengthMax(const TStrain& strain, int max)
{
    if (strain < NOTRUMP)
        m_meaning.mLengthMax(strain, max);
}

// 5NT, which invites seven, shows more than 6NT.
bool CLebenReading::mNotrumpHcp()
{
    const int h = m_h;
    switch (m_call) {
    case THREE_NOTRUMP:
        m_meaning.mHcp(25 - h, 30 - h);
        return true;
    case FOUR_NOTRUMP:
        m_meaning.mHcp(31 - h, 32 - h);
        return true;
    case FIVE_NOTRUMP:
        m_meaning.mHcp(35 - h, 36 - h);
        return true;
    case SIX_NOTRUMP:
        m_meaning.mHcp(33 - h, 34 - h);
        return true;
    case SEVEN_NOTRUMP:
        m_meaning.mHcpMin(37 - h);
        return true;
    default:
        return false;
    }
}

CLebenReading::EEnd CLebenReading::mThreeLevelSuit(int code)
{
    const TSuit s = m_strain;
    m_meaning.mLengthMin(s, m_snapshot.mInterfererLength(s) >= 4 ? 6 : 5).mShows(s);
    if (IsMajor(s))
        m_meaning.mTpMin(26 - m_h);
    else
        m_meaning.mHcpMin(25 - m_h);
    m_result.m_forcing = true;
    return mSet(code);
}

CLebenReading::EEnd CLebenReading::mTakeoutCueBid(int cheaperHcpMax)
{
    for (TSuit x = CLUBS; x <= SPADES; ++x)
        if (!mIsFlagged(x))
            m_meaning.mLengthMin(x, 4);
    if (mIsCheaperCue())
        m_meaning.mTpMin(22 - m_h).mHcpMax(cheaperHcpMax);
    else
        m_meaning.mHcp(25 - m_h, 30 - m_h);
    return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_FOR_TAKEOUT);
}

void CLebenReading::mMajorBesideTheirSuit()
{
    const TStrain i = m_snapshot.m_InterfererSuit;
    if (IsMajor(i))
        m_meaning.mShows(i == HEARTS ? SPADES : HEARTS);
    for (const TSuit major : {HEARTS, SPADES})
        if (major != i)
            m_meaning.mLengthMin(major, 4);
    m_meaning.mHcpMin(25 - m_h);
}

// A cue bid needs a bid on the right in a suit and an interferer suit at
// or above the strain of the cheapest legal bid. The suits are then met in
// turn from that strain (from clubs after a notrump), wrapping round.
bool CLebenReading::mCueAvailable() const
{
    if (!IsSuitBid(m_snapshot.m_callBack1))
        return false;
    const TStrain s0 = StrainOf(m_snapshot.m_lowestLegalBid);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsFlagged(s) && s >= s0)
            return true;
    return false;
}

TSuit CLebenReading::mFirstFlaggedSuit() const
{
    const TStrain s0 = StrainOf(m_snapshot.m_lowestLegalBid);
    for (int j = 0; j < 4; ++j)
        if (mIsFlagged((s0 + j) % 4))
            return (s0 + j) % 4;
    return CLebenSnapshot::NO_SUIT;
}

bool CLebenReading::mIsCheaperCue() const
{
    const TSuit first = mFirstFlaggedSuit();
    return first != CLebenSnapshot::NO_SUIT && IsBid(m_call) && m_call == mCheapest(first);
}

bool CLebenReading::mIsHigherCue() const
{
    if (mIsCheaperCue() || !IsBid(m_call))
        return false;
    const TStrain s0 = StrainOf(m_snapshot.m_lowestLegalBid);
    bool pastFirst = false;
    for (int j = 0; j < 4; ++j) {
        const TSuit s = (s0 + j) % 4;
        if (!mIsFlagged(s))
            continue;
        if (pastFirst && m_call == mCheapest(s))
            return true;
        pastFirst = true;
    }
    return false;
}

CLebenReading::EEnd CLebenReading::mAfterInterference()
{
    const TCall b = m_snapshot.m_InterferenceBid;
    const TCall c = m_call;
    if (m_snapshot.mTexasTransfers() && b <= THREE_NOTRUMP && (c == FOUR_DIAMONDS || c == FOUR_HEARTS)) {
        // Game values with six cards, or seven cards in either major
        // whatever the strength (hearts go first when both are long).
        const TSuit major = m_strain + 1;
        m_result.m_forcing = true;
        mSet(MC_TEXAS_TRANSFER, EXPLAIN_TEXAS_TRANSFER);
        m_result.mSetMeaning(CMeaningBuilder().mShows(major).mLengthMin(major, 6).mTpMin(24 - m_h));
        m_result.mAddMeaning(CMeaningBuilder().mShows(major).mLengthMin(major, 7));
        if (major == HEARTS)
            m_result.mAddMeaning(CMeaningBuilder().mShows(HEARTS).mLengthMin(HEARTS, 6).mLengthMin(SPADES, 7));
        return EEnd::kDone;
    }
    if (c >= FOUR_NOTRUMP && IsNotrumpBid(c)) {
        mNotrumpHcp();
        return mSet(MC_NOTRUMP);
    }
    if (b <= TWO_SPADES)
        return mOverTwoLevel();
    if (b == TWO_NOTRUMP)
        return mOverTwoNotrump();
    if (b >= THREE_CLUBS && b <= THREE_SPADES)
        return mOverThreeLevel();
    return mSet();
}

CLebenReading::EEnd CLebenReading::mOverTwoLevel()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const int h = m_h;
    const TStrain i = s.m_InterfererSuit;
    if (s.m_OneLongSuit && c == THREE_NOTRUMP) {
        m_meaning.mStopperMax(i, 1).mHcpMin(25 - h);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_STOPPER_DENYING);
    }
    if (s.m_OneLongSuit && c == BID(3, i)) {
        mMajorBesideTheirSuit();
        if (i != CLUBS)
            m_meaning.mStopperMax(i, 1);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_SHOWING_MAJOR_BUT_DENYING_STOPPER);
    }
    if (s.m_OneLongSuit && c == DOUBLE) {
        m_meaning.mHcp(19 - h, 24 - h).mLengthMin(i, 3);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_FOR_PENALTY);
    }
    if (!s.m_OneLongSuit && c == DOUBLE) {
        m_meaning.mHcp(23 - h, 24 - h);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_SHOWING_MEDIUM_STRENGTH);
    }
    if (s.m_TwoSuits && mCueAvailable() && (mIsCheaperCue() || mIsHigherCue()))
        return mTakeoutCueBid(24 - h);
    if (c >= THREE_CLUBS && c <= THREE_SPADES)
        return mThreeLevelSuit(MC_LEBENSOHL_DIRECT);
    if (c == TWO_NOTRUMP) {
        m_meaning.mTpMin(21 - h);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_LEBENSOHL);
    }
    if (c == PASS) {
        m_meaning.mHcpMax(22 - h);
        return mSet();
    }
    if (c == THREE_NOTRUMP) {
        m_meaning.mHcp(25 - h, 30 - h);
        return mSet(MC_NOTRUMP);
    }
    if (IsSuitBid(c) && c < TWO_NOTRUMP && !mIsFlagged(m_strain)) {
        m_meaning.mShows(m_strain).mTp(21 - h, 22 - h).mLengthMin(m_strain, 5);
        return mSet(MC_NEW_SUIT);
    }
    if ((s.m_OneFourCardSuit || s.m_OneLongSuit) && mCueAvailable() && mIsCheaperCue()) {
        for (TSuit x = CLUBS; x <= SPADES; ++x)
            if (!mIsFlagged(x))
                m_meaning.mLengthMin(x, IsMajor(x) ? 4 : 3);
        m_meaning.mTpMin(22 - h).mHcpMax(24 - h);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_FOR_TAKEOUT);
    }
    return mSet();
}

// Over 2NT for the minors 3C and 3D are the cheaper and the higher cue bid,
// with both majors; any other three-level suit is natural. The double
// shows the middle strength.
CLebenReading::EEnd CLebenReading::mOverTwoNotrump()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const int h = m_h;
    const bool minors = s.m_TwoSuits && mIsFlagged(CLUBS) && mIsFlagged(DIAMONDS);
    if (minors && (mIsCheaperCue() || mIsHigherCue()))
        return mTakeoutCueBid(30 - h);
    if (c >= THREE_CLUBS && c <= THREE_SPADES)
        return mThreeLevelSuit(MC_LEBENSOHL_DIRECT);
    if (c == THREE_NOTRUMP) {
        m_meaning.mHcp(25 - h, 30 - h);
        return mSet(MC_NOTRUMP);
    }
    if (c == DOUBLE) {
        m_meaning.mHcp(23 - h, 24 - h);
        return mSet(MC_LEBENSOHL_DIRECT, EXPLAIN_SHOWING_MEDIUM_STRENGTH);
    }
    if (c == PASS) {
        m_meaning.mHcpMax(22 - h);
        return mSet();
    }
    return mSet();
}

// Over a natural three-level bid the double is for take-out; over any other
// it shows game values.
CLebenReading::EEnd CLebenReading::mOverThreeLevel()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const int h = m_h;
    const bool natural = s.m_OneLongSuit && s.m_InterfererSuit == StrainOf(s.m_InterferenceBid);
    if (c == FOUR_HEARTS || c == FOUR_SPADES) {
        m_meaning.mShows(m_strain).mLengthMin(m_strain, 6).mTpMin(24 - h);
        return mSet(MC_NEW_SUIT);
    }
    if (c >= THREE_CLUBS && c <= THREE_SPADES)
        return mThreeLevelSuit(MC_NEW_SUIT);
    // 3NT promises no stopper: the tree bids it as well when it has no
    // better game.
    if (c == THREE_NOTRUMP) {
        m_meaning.mHcp(25 - h, 30 - h);
        return mSet(MC_NOTRUMP);
    }
    if (c == DOUBLE && natural) {
        m_meaning.mTpMin(24 - h).mHcpMax(30 - h);
        m_result.m_forcing = true;
        return mSet(MC_TAKEOUT_DOUBLE, EXPLAIN_FOR_TAKEOUT);
    }
    if (c == DOUBLE) {
        m_meaning.mHcp(25 - h, 30 - h);
        return mSet(MC_LEBENSOHL_DIRECT);
    }
    if (c == PASS) {
        m_meaning.mHcpMax(24 - h);
        return mSet();
    }
    return mSet();
}
