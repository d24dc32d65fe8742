#include "flowcharts/Leben/Reading.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// What the calls after partner's take-out double of a weak two show: the
// advancer's answer, the doubler's rebid and the advancer's next call.

// The cue bid is their suit one level higher. A pass with a pass on the
// right leaves the double in: the advancer holds their suit. The two calls
// after the double stand for nothing more when the right-hand opponent has
// acted, except the double, which is for penalty.
CLebenReading::EEnd CLebenReading::mAdvance()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const TCall cue = s.m_callBack3 + 16;
    if (c == PASS && s.m_callBack1 == PASS) {
        mLengthMin(StrainOf(s.m_callBack3), 5);
        return mSet(MC_PENALTY_PASS, EXPLAIN_FOR_PENALTY);
    }
    if (c == DOUBLE)
        return mSet(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    if (c == PASS || c == REDOUBLE)
        return mSet();
    if (c <= TWO_SPADES) {
        mShowCall();
        mLengthMin(m_strain, 4);
        m_meaning.mTpMax(5);
        return mSet(MC_NEW_SUIT);
    }
    if (c == TWO_NOTRUMP)
        return mSet(MC_LEBENSOHL_RELAY, EXPLAIN_LEBENSOHL);
    if (c == cue) {
        m_result.m_forcing = true;
        m_meaning.mTp(12, 15);
        if (c == THREE_HEARTS || c == THREE_SPADES) {
            const TSuit major = c == THREE_HEARTS ? SPADES : HEARTS;
            m_meaning.mShows(major).mLengthMin(major, 4);
            return mSet(MC_NEW_SUIT);
        }
        return mSet(MC_LEBENSOHL_RELAY, EXPLAIN_LEBENSOHL);
    }
    if (c >= THREE_CLUBS && c <= THREE_SPADES) {
        m_meaning.mShows(m_strain).mLengthMin(m_strain, 4);
        m_meaning.mTpMin(c > cue ? 10 : 8).mTpMax(IsMinor(m_strain) ? 13 : 11);
        return mSet(MC_NEW_SUIT);
    }
    if (c == FOUR_CLUBS || c == FOUR_DIAMONDS) {
        m_meaning.mShows(m_strain).mLengthMin(m_strain, 4).mTp(12, 15);
        return mSet(MC_NEW_SUIT);
    }
    return mSet();
}

// After the relay the doubler completes it with 3C or bypasses it with a
// long suit and a strong hand; after the cue bid he shows a major, both
// majors, or notrump.
CLebenReading::EEnd CLebenReading::mDoublersRebid()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const TCall partner = s.m_callBack2;
    const TCall opening = s.m_callBack5;
    if (c == DOUBLE)
        return mSet(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    if (partner == TWO_NOTRUMP) {
        if (c == THREE_CLUBS) {
            m_result.m_forcing = true;
            return mSet(MC_LEBENSOHL_DOUBLER_REBID, EXPLAIN_LEBENSOHL_PUPPET_RESPONSE);
        }
        if (c == THREE_NOTRUMP) {
            m_meaning.mShows(NOTRUMP);
            return mSet(MC_NOTRUMP);
        }
        if (IsSuitBid(c) && c >= THREE_DIAMONDS && c <= FOUR_DIAMONDS) {
            m_meaning.mShows(m_strain).mLengthMin(m_strain, 6);
            if (IsMinor(m_strain))
                m_meaning.mTpMin(24);
            else
                m_meaning.mTpMin(opening == TWO_SPADES ? 20 : 22);
            return mSet(MC_LEBENSOHL_DOUBLER_REBID, EXPLAIN_BYPASSING_PUPPET_RESPONSE);
        }
        return mSet();
    }
    if (partner != opening + 16)
        return mSet();
    const bool doubledOnTheRight = s.m_RightOpponentCall == DOUBLE;
    switch (c) {
    case FOUR_DIAMONDS:
        m_result.m_forcing = true;
        m_meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4).mTpMin(18);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID, EXPLAIN_CUEBID_SHOWING_BOTH_MAJORS);
    case PASS:
        if (!doubledOnTheRight)
            return mSet();
        m_result.m_forcing = true;
        m_meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4).mTpMax(17);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID, EXPLAIN_CUEBID_SHOWING_BOTH_MAJORS);
    case THREE_HEARTS:
        m_result.m_forcing = true;
        m_meaning.mShows(HEARTS).mLengthMin(HEARTS, 4);
        if (doubledOnTheRight)
            m_meaning.mLengthMax(SPADES, 3);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID);
    case THREE_SPADES:
        m_result.m_forcing = true;
        m_meaning.mShows(SPADES).mLengthMin(SPADES, 4);
        if (mCheapest(HEARTS) <= THREE_HEARTS)
            m_meaning.mLengthMax(HEARTS, 3);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID);
    case THREE_NOTRUMP:
        m_meaning.mShows(NOTRUMP);
        if (mCheapest(HEARTS) <= THREE_HEARTS)
            m_meaning.mLengthMax(HEARTS, 3);
        if (mCheapest(SPADES) <= THREE_SPADES)
            m_meaning.mLengthMax(SPADES, 3);
        return mSet(MC_NOTRUMP);
    case FOUR_HEARTS:
        m_result.m_forcing = true;
        m_meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4);
        if (mCheapest(DIAMONDS) <= FOUR_DIAMONDS)
            m_meaning.mTpMax(17);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID, EXPLAIN_SHOWING_BOTH_MAJORS);
    case FOUR_CLUBS:
        m_meaning.mShows(CLUBS).mLengthMin(CLUBS, 4).mLengthMax(HEARTS, 3).mLengthMax(SPADES, 3);
        return mSet(MC_LEBENSOHL_DOUBLER_REBID);
    default:
        return mSet();
    }
}

// The advancer's next call: after the relay and the doubler's 3C, after
// the doubler bypassed the relay, or after the own cue bid. Their suit is
// the weak two's.
CLebenReading::EEnd CLebenReading::mAdvancersRebid()
{
    const CLebenSnapshot& s = m_snapshot;
    const TCall c = m_call;
    const TStrain w = StrainOf(s.m_callBack7);
    if (c == PASS || c == REDOUBLE)
        return mSet();
    if (c == DOUBLE)
        return mSet(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    const bool ownRelay = s.m_callBack4 == TWO_NOTRUMP;
    const bool cheapestInTheirSuit = w < NOTRUMP && c == mCheapest(w);
    if (ownRelay && s.m_callBack2 == THREE_CLUBS && IsBid(s.m_RightOpponentCall)) {
        m_meaning.mTpMin(16);
        if (c == THREE_NOTRUMP) {
            m_meaning.mShows(NOTRUMP);
            return mSet(MC_NOTRUMP);
        }
        if (cheapestInTheirSuit && c <= THREE_NOTRUMP) {
            for (TSuit x = m_strain + 1; x <= SPADES; ++x)
                if (!s.m_opponentBidSuits[x])
                    m_meaning.mLengthMax(x, 3);
            m_result.m_gameForcing = true;
            m_result.m_forcing = true;
            return mSet(MC_OPPONENTS_SUIT_CUEBID, EXPLAIN_GAME_FORCING_CUEBID);
        }
        if (c < THREE_NOTRUMP) {
            mShowCall();
            mLengthMin(m_strain, 4);
            if (mCheapest(HEARTS) < c)
                m_meaning.mLengthMax(HEARTS, 3);
            return mSet(MC_NEW_SUIT);
        }
        return mSet();
    }
    if (ownRelay && s.m_callBack2 == THREE_CLUBS) {
        if (cheapestInTheirSuit) {
            m_meaning.mTpMin(16);
            m_result.m_gameForcing = true;
            m_result.m_forcing = true;
            return mSet(MC_OPPONENTS_SUIT_CUEBID, EXPLAIN_GAME_FORCING_CUEBID);
        }
        if (c == THREE_NOTRUMP) {
            m_meaning.mShows(NOTRUMP);
            return mSet(MC_NOTRUMP);
        }
        if (IsSuitBid(c) && c >= THREE_DIAMONDS) {
            m_meaning.mShows(m_strain);
            if (m_strain > w) {
                m_meaning.mLengthMin(m_strain, 4);
                for (TStrain x = w + 1; x < m_strain; ++x)
                    m_meaning.mLengthMax(x, 3);
                m_meaning.mTp(6, 9);
            } else {
                // The sign-off in the longest suit below theirs: three
                // cards will do opposite the double.
                m_meaning.mLengthMin(m_strain, 3);
                m_meaning.mTpMax(7);
            }
            return mSet(MC_NEW_SUIT);
        }
        return mSet();
    }
    if (ownRelay) {
        // The doubler bypassed the relay with a long suit p.
        const TStrain p = StrainOf(s.m_callBack2);
        const int t = m_t;
        const bool raise = p < NOTRUMP && c == mCheapest(p);
        if (raise && c < FOUR_NOTRUMP) {
            m_meaning.mShows(p).mLengthMin(p, 2).mTp(26 - t, 9);
            return mSet(MC_RAISE);
        }
        if (raise && c == BID(5, p)) {
            m_meaning.mShows(p).mLengthMin(p, 2).mTp(28 - t, 9);
            return mSet(MC_RAISE);
        }
        if (c == THREE_NOTRUMP) {
            m_meaning.mShows(NOTRUMP).mTp(26 - t, 9);
            return mSet(MC_NOTRUMP);
        }
        m_meaning.mTpMin(16);
        if (cheapestInTheirSuit) {
            mShow(p);
            mLengthMin(p, 2);
            return mSet(MC_RAISE);
        }
        if (c >= THREE_CLUBS && c <= FOUR_SPADES && IsSuitBid(c)) {
            m_meaning.mShows(m_strain).mLengthMin(m_strain, 4);
            return mSet(MC_NEW_SUIT);
        }
        return mSet();
    }
    if (s.m_callBack4 == s.m_callBack7 + 16) {
        // The own cue bid: slam is the slam chart's to read.
        if (c >= FOUR_NOTRUMP) {
            m_snapshot.mDelegateInterpretation<CSlamSnapshot>(m_result, c, m_context);
            return EEnd::kDone;
        }
        if (IsMajor(m_strain) && IsSuitBid(c)) {
            m_meaning.mShows(m_strain);
            if (s.m_partnerShownLengths[m_strain].m_min >= 4) {
                m_meaning.mLengthMin(m_strain, 4);
                return mSet(MC_RAISE);
            }
            m_meaning.mLengthMin(m_strain, c == THREE_SPADES ? 4 : 5);
            return mSet(MC_NEW_SUIT);
        }
        if (c == THREE_NOTRUMP) {
            m_meaning.mShows(NOTRUMP);
            return mSet(MC_NOTRUMP);
        }
    }
    return mSet();
}
