/*
 * Turns one call by the responder over partner's 2NT or 3NT into a meaning code, forcing flags and
 * ranges of points and suit length. For 2NT the work splits on whether there was interference
 * before it, and each half then branches on the right-hand opponent's last call. The 2NT and 3NT
 * readers all start from a default record, let a matching branch refine it, and store the built
 * meaning last. Transfer helpers store their own result, so those branches return at once. The
 * order of the tests matters, since conventional readings must be tried before the natural ones
 * that share their calls.
 */
#include "flowcharts/RespNT/Interpretation.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// What the responder's call shows after partner's 2NT and 3NT. After a 2NT
// overcall (or a 2NT after the opponents came in) points count against
// partner's shown minimum, H his HCP and P his total points; after a 2NT
// opening they are the responder's own, since the opening's range is fixed.

void CRespNTSnapshot::mInterpretAfter2NT(CEngineCallInfo& result, const TCall& call)
{
    // mInterpretFirstRules has already run, so 4C as Gerber and 3S as minor-suit Stayman or the
    // relay, where the system plays them, do not arrive here. A 3S that does arrive is read as
    // natural.
    if (mInterferenceBefore2NT())
        mInterpret2NTWithInterference(result, call);
    else
        mInterpret2NTWithoutInterference(result, call);
}

void CRespNTSnapshot::mInterpret2NTWithInterference(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const int h = m_partnerShownHcp.m_min;
    const int p = m_partnerShownPoints.m_min;
    const bool bid = IsBid(call);
    CMeaningBuilder meaning;
    respnt::SetRecord(result, MC_NONE, 0);

    // Pass and redouble split at 24 HCP together. With h at 15, a redouble shows 9 or more and a
    // pass at most 8. The pass also denies a six-card suit, because a weak hand with one is read
    // as bidding it.
    if (m_callBack1 == DOUBLE) {
        if (call == REDOUBLE) {
            respnt::SetRecord(result, MC_STRENGTH_REDOUBLE, EXPLAIN_STRONG);
            meaning.mHcpMin(24 - h);
        } else if (call == PASS) {
            meaning.mHcpMax(23 - h);
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                meaning.mLengthMax(s, 5);
        } else if (bid && BID_STRAIN(call) == NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mShows(NOTRUMP).mHcpMax(23 - h);
        } else if (bid) {
            meaning.mShows(BID_STRAIN(call)).mLengthMin(BID_STRAIN(call), 6).mHcpMax(23 - h);
        }
    } else if (IsBid(m_callBack1)) {
        if (call == DOUBLE) {
            respnt::SetRecord(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        } else if (call == PASS) {
            // Up to 3S the responder could still have bid 3NT, so a pass denies the 25 HCP
            // together beyond which no pass is read. Over a higher bid a pass says nothing about
            // strength.
            if (m_callBack1 <= BID(3, SPADES))
                meaning.mHcpMax(25 - h);
        } else if (call >= BID(3, DIAMONDS) && call <= BID(3, SPADES)) {
            meaning.mShows(BID_STRAIN(call)).mLengthMin(BID_STRAIN(call), 5).mTpMin(22 - p);
        } else if (m_callBack1 <= BID(3, DIAMONDS) && call == m_callBack1 + 16) {
            // The natural bids from 3D to 3S are tested first, so only a call outside that span
            // can be read as the cue-bid.
            respnt::SetRecord(result, MC_NONE, EXPLAIN_CUEBID_SHOWING_BOTH_MAJORS, true);
            meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4).mHcpMin(24 - h);
        } else if (call == BID(3, NOTRUMP)) {
            meaning.mShows(NOTRUMP).mHcpMin(25 - h);
        }
    } else if (m_callBack1 == PASS) {
        if (system.mIsTexasTransfersOn() && (call == BID(4, DIAMONDS) || call == BID(4, HEARTS))) {
            // mSetTexas stores both record and meaning. Without the return, the final mSetMeaning
            // would put the still empty builder in their place. With h at 20 and Jacoby transfers
            // on, base 23 gives 3 to 9 total points.
            mSetTexas(result, call, 23);
            return;
        }
        if (system.mIsJacobyTransfersOn() && (call == BID(3, DIAMONDS) || call == BID(3, HEARTS))) {
            respnt::SetJacobyTransfer(result, call);
            return;
        }
        if (call == PASS) {
            meaning.mHcpMax(23 - h);
        } else if (call == BID(3, CLUBS) && !mStayman()) {
            result.m_meaningCode = MC_NEW_SUIT;
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcpMin(24 - h);
        } else if (call == BID(3, CLUBS)) {
            respnt::SetRecord(result, MC_STAYMAN, EXPLAIN_STAYMAN, true);
            meaning.mHcpMin(24 - h);
        } else if (bid) {
            // Every remaining bid starts as a notrump-type call with 24 HCP together, and the
            // branches below narrow it.
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mShows(BID_STRAIN(call)).mHcpMin(24 - h);
            if (call >= BID(3, DIAMONDS) && call <= BID(3, SPADES)) {
                result.m_meaningCode = MC_NEW_SUIT;
                meaning.mLengthMin(BID_STRAIN(call), 5);
            } else if (call == BID(3, NOTRUMP)) {
                // Without transfers the tree raises the overcall to game
                // from 8 HCP of its own.
                if (!system.mIsJacobyTransfersOn())
                    meaning.mHcpMin(std::min(24 - h, 8));
                // The ceiling sits one below the least for 4NT, which starts at 31 - h.
                meaning.mHcpMax(30 - h);
            } else {
                // The result is ignored on purpose of the default: a suit bid at the four level or
                // higher keeps the strain and the 24 - h floor set above. With h at 20, 4NT shows
                // 11 to 13, 6NT 13 to 15, 5NT 15 to 17 and 7NT 17 or more.
                respnt::SetSlamRaise(meaning, call, 31 - h);
            }
        }
    }
    result.mSetMeaning(meaning);
}

void CRespNTSnapshot::mInterpret2NTWithoutInterference(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const int h = m_partnerShownHcp.m_min;
    const bool bid = IsBid(call);
    CMeaningBuilder meaning;
    respnt::SetRecord(result, MC_NONE, 0);

    if (call == DOUBLE) {
        respnt::SetRecord(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
    } else if (m_callBack1 == DOUBLE) {
        if (call == REDOUBLE) {
            respnt::SetRecord(result, MC_STRENGTH_REDOUBLE, EXPLAIN_STRONG);
            meaning.mHcpMin(3);
        } else if (call == BID(3, NOTRUMP)) {
            // Unlike the fixed limits of 3 and 2 around it, this floor moves with partner's
            // minimum: 5 HCP when h is 20, 3 when h is 22.
            meaning.mShows(NOTRUMP).mHcpMin(25 - h);
        } else if (respnt::SetSlamRaise(meaning, call, 30 - h)) {
            // SetSlamRaise fills in only the HCP range, so the strain is added here.
            meaning.mShows(NOTRUMP);
        } else if (call == PASS) {
            meaning.mHcpMax(2);
        } else if (bid && BID_STRAIN(call) != NOTRUMP) {
            meaning.mHcpMax(2).mLengthMin(BID_STRAIN(call), 5);
        }
    } else if (IsBid(m_callBack1)) {
        if (call == PASS) {
            // This is the complement of the 5 HCP that 3NT and the natural suit bids need. The
            // cue-bid starts at 3, so hands of 3 or 4 fit either reading.
            meaning.mHcpMax(4);
        } else if (call == BID(3, NOTRUMP)) {
            meaning.mHcpMin(5);
        } else if (call == BID(3, DIAMONDS)) {
            meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 6).mHcpMin(5);
        } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
            meaning.mShows(BID_STRAIN(call)).mLengthMin(BID_STRAIN(call), 5).mHcpMin(5);
        } else if (call == m_callBack1 + 16) {
            respnt::SetRecord(result, MC_NONE, EXPLAIN_CUEBID_SHOWING_BOTH_MAJORS, true);
            meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4).mHcpMin(3);
        }
    } else if (system.mIsTexasTransfersOn() && (call == BID(4, DIAMONDS) || call == BID(4, HEARTS))) {
        mSetTexas(result, call, 23);
        return;
    } else if (system.mIsJacobyTransfersOn() && (call == BID(3, DIAMONDS) || call == BID(3, HEARTS))) {
        // Taken before the natural responses, so 3D and 3H reach mInterpret2NTOpeningUndisturbed
        // only when Jacoby transfers are off.
        respnt::SetJacobyTransfer(result, call);
        return;
    } else {
        mInterpret2NTOpeningUndisturbed(result, call);
        return;
    }
    result.mSetMeaning(meaning);
}

// Partner opened 2NT (or rebid it) and the right-hand opponent passed: the
// natural responses by the responder's own HCP; the slam raises by the HCP
// together, as the tree's levels count them (a 2C opener's 2NT rebid shows
// more than the 2NT opening).
void CRespNTSnapshot::mInterpret2NTOpeningUndisturbed(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const int h = m_partnerShownHcp.m_min;
    CMeaningBuilder meaning;
    respnt::SetRecord(result, MC_NOTRUMP, 0);
    // 3C is left out because it may be Stayman; its natural branch marks clubs itself.
    if (IsBid(call) && call != BID(3, CLUBS))
        meaning.mShows(BID_STRAIN(call));

    if (call == PASS) {
        result.m_meaningCode = MC_NONE;
        meaning.mHcpMax(2).mLengthMax(HEARTS, 5).mLengthMax(SPADES, 5);
    } else if (call == BID(3, CLUBS)) {
        // Puppet Stayman wins when both forms are enabled.
        if (system.mIsPuppetStayman()) {
            respnt::SetRecord(result, MC_PUPPET_STAYMAN, EXPLAIN_PUPPET_STAYMAN, false, true);
            meaning.mHcpMin(3);
        } else if (mStayman()) {
            respnt::SetRecord(result, MC_STAYMAN, EXPLAIN_STAYMAN, false, true);
            meaning.mHcpMin(3);
        } else {
            respnt::SetRecord(result, MC_NEW_SUIT, 0, false, true);
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mTpMin(24 - h);
        }
    } else if (call >= BID(3, DIAMONDS) && call <= BID(3, SPADES)) {
        respnt::SetRecord(result, MC_NEW_SUIT, 0, false, true);
        const TSuit suit = BID_STRAIN(call);
        meaning.mTpMin(24 - h);
        // Forum D promises exactly five cards in a major, while its 3D still shows five or more.
        if (system.mIsForumD() && suit >= HEARTS)
            meaning.mLength(suit, 5);
        else
            meaning.mLengthMin(suit, 5);
    } else if (call == BID(3, NOTRUMP)) {
        // A fixed range. With h at 20 it ends just below 4NT, which starts at 11; a stronger
        // partner makes the two overlap.
        meaning.mHcp(3, 10);
    } else if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mTpMin(3).mLengthMin(BID_STRAIN(call), 6);
    } else if (respnt::SetSlamRaise(meaning, call, 31 - h)) {
        result.m_forcing = call == BID(5, NOTRUMP);
    }
    result.mSetMeaning(meaning);
}

// Partner's 3NT: in Acol and La Majeure a gambling 3NT, to which 4C is the
// weak reply and a pass or a major shows values; otherwise a natural 3NT.
// The slam raises count opposite partner's range, 5NT forcing to 6NT and
// inviting 7NT as the opener's rebid takes it.
void CRespNTSnapshot::mInterpretAfter3NT(CEngineCallInfo& result, const TCall& call)
{
    const int h = m_partnerShownHcp.m_min;
    const bool gambling = mSystem().mIsAcol() || mSystem().mIsLaMajeure();
    CMeaningBuilder meaning;
    respnt::SetRecord(result, MC_NONE, 0);
    if (gambling && call == PASS) {
        meaning.mHcpMin(10);
    } else if (gambling && call == BID(4, CLUBS)) {
        // Only Acol and La Majeure get here with 4C, since mInterpretFirstRules reads it as Gerber
        // for the other systems. Its ceiling of 9 HCP meets the pass's floor of 10.
        respnt::SetRecord(result, MC_ARTIFICIAL_RESPONSE, EXPLAIN_FOR_TAKEOUT);
        meaning.mHcpMax(9);
    } else if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mLengthMin(BID_STRAIN(call), 6);
        // A natural 3NT leaves the major with its six-card length alone, without a point range.
        if (gambling)
            meaning.mShows(BID_STRAIN(call)).mHcpMin(10);
    } else if (respnt::SetSlamRaise(meaning, call, 30 - h)) {
        result.m_forcing = call == BID(5, NOTRUMP);
    }
    // A call no branch matched, such as a pass of a natural 3NT, is stored with an empty meaning.
    result.mSetMeaning(meaning);
}
