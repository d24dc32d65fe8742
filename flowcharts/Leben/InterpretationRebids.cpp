#include "flowcharts/Leben/Reading.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// What the later calls after the interference over partner's 1NT show: the
// 1NT bidder's rebid, the responder's call after the forced 3C, and the 1NT
// bidder's call after the slow cue bid.

namespace {

bool IsThreeLevelSuit(const TCall& call)
{
    return call >= THREE_CLUBS && call <= THREE_SPADES;
}

} // namespace

// Partner's double stands for penalty; partner's relay forces 3C, which
// says nothing of the hand.
CLebenReading::EEnd CLebenReading::mOpenersRebid()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const TCall partner = s.m_callBack2;
    if (c == DOUBLE)
        return mEmpty(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    if (partner == TWO_NOTRUMP && c == THREE_CLUBS) {
        m_result.m_forcing = true;
        return mEmpty(MC_LEBENSOHL_PUPPET, EXPLAIN_LEBENSOHL_PUPPET_RESPONSE);
    }
    if (partner == TWO_NOTRUMP || c == PASS || c == REDOUBLE)
        return mEmpty();
    if (partner == THREE_NOTRUMP) {
        mShowCall();
        if (c >= FOUR_CLUBS && c <= FOUR_SPADES) {
            m_meaning.mLengthMin(m_strain, 3);
            return mSet(MC_PREFERENCE);
        }
        return mSet();
    }
    if (s.m_InterferenceBid > TWO_NOTRUMP) {
        mShowCall();
        return mSet();
    }
    if (s.m_OneLongSuit && partner == BID(3, s.m_InterfererSuit))
        return mAfterPartnersCueBid();
    if (s.m_OneLongSuit && IsThreeLevelSuit(partner))
        return mRaiseRule();
    if (s.m_OneLongSuit) {
        mShowCall();
        return mSet();
    }
    if (partner == DOUBLE) {
        if (c != THREE_NOTRUMP)
            return mSet();
        m_meaning.mShows(NOTRUMP).mHcpMin(24 - m_h);
        return mSet(MC_NOTRUMP);
    }
    if (IsThreeLevelSuit(partner))
        return mRaiseRule();
    mShowCall();
    return mSet();
}

// Partner's cue bid asks for a major or a stopper: a major at its cheapest
// shows four, a minor at its cheapest is a preference.
CLebenReading::EEnd CLebenReading::mAfterPartnersCueBid()
{
    mShowCall();
    if (mIsCheapestInItsStrain() && IsMinor(m_strain)) {
        m_meaning.mLengthMin(m_strain, 3);
        return mSet(MC_PREFERENCE);
    }
    if (mIsCheapestInItsStrain() && IsMajor(m_strain)) {
        m_meaning.mLengthMin(m_strain, 4);
        m_result.m_forcing = LevelOf(m_call) == 3;
        return mSet(MC_NEW_SUIT);
    }
    return mSet(m_strain == NOTRUMP ? MC_NOTRUMP : MC_NONE);
}

// Partner's forcing suit at the three level: raised with three cards (a
// minor, going past 3NT, with the points for game there), or 3NT, which
// denies three cards in a major only: a minor fit without the points for
// five goes to 3NT too.
CLebenReading::EEnd CLebenReading::mRaiseRule()
{
    const TStrain p = StrainOf(m_snapshot.m_callBack2);
    if (mIsCheapestInItsStrain() && m_strain == p && IsMajor(p)) {
        m_meaning.mLengthMin(p, 3).mShows(p);
        return mSet(MC_RAISE);
    }
    if (mIsCheapestInItsStrain() && m_strain == p && IsMinor(p)) {
        m_meaning.mLengthMin(p, 3).mTpMin(28 - m_t).mShows(p);
        m_result.m_forcing = m_call <= FOUR_DIAMONDS;
        return mSet(MC_RAISE);
    }
    if (m_call == THREE_NOTRUMP) {
        m_meaning.mShows(NOTRUMP);
        if (IsMajor(p))
            m_meaning.mLengthMax(p, 2);
        return mSet(MC_NOTRUMP);
    }
    mShowCall();
    return mSet();
}

// After the relay and the forced 3C: passing plays 3C, a suit signs off,
// the slow cue bid shows a stopper and a major, notrump a stopper. After a
// bid on the right a double is for penalty.
CLebenReading::EEnd CLebenReading::mRespondersRebid()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const int h = m_h;
    if (!IsBid(s.m_RightOpponentCall)) {
        if (c == PASS) {
            m_meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mTpMin(21 - h);
            return mSet(MC_NEW_SUIT, EXPLAIN_CLUB_SUIT_SHOWING);
        }
        if (c == DOUBLE || c == REDOUBLE)
            return mEmpty();
        const TStrain i = s.m_InterfererSuit;
        if (s.m_OneLongSuit && i == StrainOf(s.m_InterferenceBid) && m_strain == i) {
            mMajorBesideTheirSuit();
            if (i != CLUBS)
                m_meaning.mStopperMin(i, 2);
            return mSet(MC_LEBENSOHL_SLOW_CUEBID, EXPLAIN_SHOWING_STOPPER_AND_MAJOR);
        }
        if (IsNotrumpBid(c) && c >= THREE_NOTRUMP) {
            for (TSuit x = CLUBS; x <= SPADES; ++x)
                if (s.m_opponentBidSuits[x])
                    m_meaning.mStopperMin(x, 2);
            mNotrumpHcp();
            return mSet(MC_NOTRUMP, EXPLAIN_STOPPER_SHOWING);
        }
        if (IsThreeLevelSuit(c)) {
            m_meaning.mShows(m_strain).mLengthMin(m_strain, 5);
            m_meaning.mTpMin(m_strain > StrainOf(s.m_InterferenceBid) ? 23 - h : 21 - h);
            return mSet(MC_NEW_SUIT);
        }
        mShowCall();
        return mSet();
    }
    if (c == DOUBLE)
        return mSet(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    if (IsNotrumpBid(c) && c >= THREE_NOTRUMP) {
        mNotrumpHcp();
        return mSet(MC_NOTRUMP);
    }
    if (c == PASS || c == REDOUBLE)
        return mSet();
    mShowCall();
    return mSet();
}

// After partner's slow cue bid in the interferer's long suit: a major at
// its cheapest shows four cards.
CLebenReading::EEnd CLebenReading::mOpenersSecondRebid()
{
    const CLebenSnapshot& s = m_snapshot;
    if (!s.m_OneLongSuit || s.m_callBack2 != BID(3, s.m_InterfererSuit))
        return mSet();
    if (m_call == DOUBLE)
        return mSet(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    if (m_call == PASS || m_call == REDOUBLE)
        return mEmpty();
    mShowCall();
    if (mIsCheapestInItsStrain() && IsMajor(m_strain)) {
        m_meaning.mLengthMin(m_strain, 4);
        m_result.m_forcing = LevelOf(m_call) == 3;
        return mSet(MC_NEW_SUIT);
    }
    return mSet(m_strain == NOTRUMP ? MC_NOTRUMP : MC_NONE);
}
