#include "flowcharts/RespNT/Interpretation.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// What the responder's call shows: the conventional calls that mean the
// same after any notrump, then by partner's call. Points are counted
// against partner's shown minimum: H his minimum HCP, P his minimum total
// points.

void respnt::SetRecord(CEngineCallInfo& result, int code, int second, bool forcing, bool gameForcing)
{
    result.m_meaningCode = code;
    result.m_secondCode = second;
    result.m_forcing = forcing;
    result.m_gameForcing = gameForcing;
}

void respnt::SetJacobyTransfer(CEngineCallInfo& result, const TCall& call)
{
    const TSuit next = BID_STRAIN(call) + 1;
    SetRecord(result, MC_JACOBY_TRANSFER, EXPLAIN_JACOBY_TRANSFER, true);
    result.mSetMeaning(CMeaningBuilder().mShows(next).mLengthMin(next, 5));
}

bool respnt::SetSlamRaise(CMeaningBuilder& meaning, const TCall& call, int base)
{
    // Each range reaches one HCP above its base pair, where the tree's
    // levels by the HCP together put it: 4NT invites 6NT, 5NT (stronger
    // than 6NT) invites 7NT.
    if (call == BID(4, NOTRUMP))
        meaning.mHcp(base, base + 2);
    else if (call == BID(5, NOTRUMP))
        meaning.mHcp(base + 4, base + 6);
    else if (call == BID(6, NOTRUMP))
        meaning.mHcp(base + 2, base + 4);
    else if (call == BID(7, NOTRUMP))
        meaning.mHcpMin(base + 6);
    else
        return false;
    return true;
}

void CRespNTSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (mInterpretFirstRules(result, call))
        return;
    if (m_callBack2 == BID(1, NOTRUMP))
        mInterpretAfter1NT(result, call, context);
    else if (m_callBack2 == BID(2, NOTRUMP))
        mInterpretAfter2NT(result, call);
    else if (m_callBack2 == BID(3, NOTRUMP))
        mInterpretAfter3NT(result, call);
    else
        result.mSetMeaning(CMeaning());
}

bool CRespNTSnapshot::mInterpretFirstRules(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const TCall oneNT = BID(1, NOTRUMP);
    const TCall twoNT = BID(2, NOTRUMP);
    const int p = m_partnerShownPoints.m_min;

    // Gerber, except Acol's and La Majeure's 4C over 3NT.
    if (call == BID(4, CLUBS) && !((system.mIsAcol() || system.mIsLaMajeure()) && m_callBack2 == BID(3, NOTRUMP))) {
        respnt::SetRecord(result, MC_GERBER, EXPLAIN_GERBER);
        result.mSetMeaning(CMeaning());
        return true;
    }
    if (system.mIsForumD() && system.mIsJacobyTransfersOn() && !system.mIsTexasTransfersOn() &&
        call == BID(4, DIAMONDS)) {
        respnt::SetRecord(result, MC_FORUM_D_BOTH_MAJORS, EXPLAIN_BOTH_MAJORS, false, true);
        result.mSetMeaning(CMeaningBuilder().mLengthMin(SPADES, 5).mLengthMin(HEARTS, 5).mTpMin(10));
        return true;
    }
    // Over partner's 1NT the right-hand opponent passed, or doubled with a
    // double that does not say the 1NT is doubled for penalty.
    const bool quietOver1NT =
        m_callBack1 == PASS ||
        (m_callBack1 == DOUBLE && (mTheirSystem().mIsDont() || mTheirSystem().mIsBrozel()));
    const bool transfersOver1NT =
        m_callBack2 == oneNT && system.mIsJacobyTransfersOn() && quietOver1NT && mSystemsOn();
    if (transfersOver1NT && system.mIsMinorSuitStayman() && call == BID(2, SPADES)) {
        respnt::SetRecord(result, MC_MINOR_SUIT_STAYMAN, EXPLAIN_MINOR_SUIT_STAYMAN, true);
        result.mSetMeaning(CMeaningBuilder().mLengthMin(CLUBS, 4).mLengthMin(DIAMONDS, 4).mTpMin(24 - p));
        return true;
    }
    if (m_callBack2 == twoNT && system.mIsMinorSuitStayman() && system.mIsJacobyTransfersOn() &&
        (m_callBack1 == PASS || m_callBack1 == DOUBLE) && call == BID(3, SPADES)) {
        respnt::SetRecord(result, MC_MINOR_SUIT_STAYMAN, EXPLAIN_MINOR_SUIT_STAYMAN, true);
        result.mSetMeaning(CMeaningBuilder().mLengthMin(CLUBS, 4).mLengthMin(DIAMONDS, 4).mTpMin(31 - p));
        return true;
    }
    // Minor-suit transfers: 2S to clubs, and 2NT (with super-acceptance) or
    // 3C (without) to diamonds.
    if (transfersOver1NT && mMinorSuitTransfers()) {
        const TCall toDiamonds =
            system.mIsMinorSuitTransfersWithSuperacceptance() ? BID(2, NOTRUMP) : BID(3, CLUBS);
        const TSuit target = call == BID(2, SPADES) ? CLUBS : call == toDiamonds ? DIAMONDS : NOTRUMP;
        if (target != NOTRUMP) {
            respnt::SetRecord(result, MC_MINOR_SUIT_TRANSFER,
                              target == CLUBS ? EXPLAIN_TRANSFER_TO_CLUBS : EXPLAIN_TRANSFER_TO_DIAMONDS, true);
            result.mSetMeaning(CMeaningBuilder().mShows(target).mLengthMin(target, 6));
            return true;
        }
    }
    const bool relay =
        (m_callBack2 == oneNT && call == BID(2, SPADES)) || (m_callBack2 == twoNT && call == BID(3, SPADES));
    if (relay && system.mIsTwoSpadesRelayTo3C() && system.mIsJacobyTransfersOn() &&
        (system.mIsSystemsAfter1NTOvercallOn() || m_callCodeBack2 == MC_OPENING_BID || m_callBack2 == twoNT) &&
        m_callBack1 == PASS) {
        // The tree relays with a weak hand by its HCP (a long minor may bring
        // many distribution points), so the reading limits the HCP.
        respnt::SetRecord(result, MC_TWO_SPADES_RELAY, EXPLAIN_MINOR_SUIT_SIGN_OFF, true);
        result.mSetMeaning(CMeaningBuilder().mHcpMax(22 - m_partnerShownHcp.m_min));
        return true;
    }
    return false;
}

void CRespNTSnapshot::mInterpretAfter1NT(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    // Lebensohl takes over after a bid from 2C to 3S.
    if (mSystem().mIsLebensohlResponsesTo1NTOn() && m_callBack1 > BID(1, NOTRUMP) &&
        m_callBack1 < BID(3, NOTRUMP)) {
        mDelegateInterpretation<CLebenSnapshot>(result, call, context);
        return;
    }
    if (call == DOUBLE) {
        respnt::SetRecord(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        result.mSetMeaning(CMeaning());
        return;
    }
    if (m_callBack1 == DOUBLE) {
        if (mInterpretAfterDouble(result, call))
            return;
    } else if (IsBid(m_callBack1)) {
        if (mInterpretAfterOvercall(result, call))
            return;
    }
    if (mInterpretForumDAfterOvercall(result, call))
        return;
    const CConventionSettings& system = mSystem();
    if (system.mIsJacobyTransfersOn() && (call == BID(2, DIAMONDS) || call == BID(2, HEARTS)) && mSystemsOn()) {
        respnt::SetJacobyTransfer(result, call);
        return;
    }
    if (system.mIsTexasTransfersOn() && (call == BID(4, DIAMONDS) || call == BID(4, HEARTS)) && mSystemsOn()) {
        mSetTexas(result, call, 24);
        return;
    }
    mInterpret1NTUndisturbed(result, call);
}

// Forum D over partner's 1NT overcall: with systems on 2C shows six
// diamonds and the suit below theirs is Stayman; without, their suit is.
bool CRespNTSnapshot::mInterpretForumDAfterOvercall(CEngineCallInfo& result, const TCall& call)
{
    if (!mSystem().mIsForumD() || !mStayman() || m_callCodeBack2 == MC_OPENING_BID || !IsBid(call))
        return false;
    const int h = m_partnerShownHcp.m_min;
    const TStrain theirs = BID_STRAIN(m_openingBid);
    const TStrain strain = BID_STRAIN(call);
    if (mSystem().mIsSystemsAfter1NTOvercallOn()) {
        if (m_openingBid < BID(1, HEARTS))
            return false;
        if (call == BID(2, CLUBS)) {
            respnt::SetRecord(result, MC_FORUM_D_DIAMOND_TRANSFER, EXPLAIN_TRANSFER_TO_DIAMONDS, true);
            result.mSetMeaning(CMeaningBuilder().mShows(DIAMONDS).mLengthMin(DIAMONDS, 6));
            return true;
        }
        if (strain != theirs - 1)
            return false;
        respnt::SetRecord(result, MC_STAYMAN, EXPLAIN_STAYMAN, true);
        const TSuit otherMajor = theirs == HEARTS ? SPADES : HEARTS;
        const CMeaningBuilder stayman = CMeaningBuilder().mHcpMin(23 - h).mLength(otherMajor, 4);
        result.mSetMeaning(stayman);
        mAddShapelyStayman(result, stayman);
        return true;
    }
    if (theirs == NOTRUMP)
        return false;
    // Without systems Stayman is their suit: 2C below it is the weak hand's
    // long clubs.
    if (call == BID(2, CLUBS) && theirs != CLUBS) {
        respnt::SetRecord(result, MC_NOTRUMP, 0);
        result.mSetMeaning(CMeaningBuilder().mShows(CLUBS).mLengthMin(CLUBS, 6).mHcpMax(22 - h));
        return true;
    }
    if (strain != theirs)
        return false;
    respnt::SetRecord(result, MC_STAYMAN, EXPLAIN_STAYMAN, true);
    CMeaningBuilder meaning;
    meaning.mHcpMin(23 - h);
    if (theirs == HEARTS || theirs == SPADES)
        meaning.mLength(theirs == HEARTS ? SPADES : HEARTS, 4);
    result.mSetMeaning(meaning);
    mAddShapelyStayman(result, meaning);
    return true;
}

// Partner's 1NT passed on the right, or the calls the competitive rules
// leave: natural bids by the points they need opposite partner's range.
void CRespNTSnapshot::mInterpret1NTUndisturbed(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const int h = m_partnerShownHcp.m_min;
    const int p = m_partnerShownPoints.m_min;
    CMeaningBuilder meaning;
    respnt::SetRecord(result, MC_NOTRUMP, 0);
    if (IsBid(call) && call != BID(2, CLUBS))
        meaning.mShows(BID_STRAIN(call));

    if (call == PASS) {
        result.m_meaningCode = MC_NONE;
        // Weak by the HCP only: the tree also passes weak hands with a long
        // minor or with six or seven cards in one major and four in the
        // other.
        if (m_callBack1 == PASS)
            meaning.mHcpMax(22 - h);
    } else if (call == BID(2, CLUBS)) {
        if (mStayman()) {
            respnt::SetRecord(result, MC_STAYMAN, EXPLAIN_STAYMAN, true);
            if (system.mIsExtendedStayman() || system.mIsForumD())
                meaning.mHcpMin(23 - h);
            if (system.mIsForumD() && m_callBack1 == PASS) {
                result.mSetMeaning(meaning);
                mAddShapelyStayman(result, meaning);
                return;
            }
        } else {
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 5).mHcpMax(22 - h);
        }
    } else if (call == BID(2, DIAMONDS) || call == BID(2, HEARTS) || call == BID(2, SPADES)) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mLengthMin(BID_STRAIN(call), 5).mHcpMax(22 - h);
    } else if (call == BID(2, NOTRUMP)) {
        meaning.mHcp(23 - h, 24 - h);
    } else if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) {
        respnt::SetRecord(result, MC_NEW_SUIT, 0, false, true);
        meaning.mLengthMin(BID_STRAIN(call), 6);
        meaning.mTpMin(system.mIsLaMajeure() || system.mIsForumD() ? 32 - p : 25 - h);
    } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
        respnt::SetRecord(result, MC_NEW_SUIT, 0, false, true);
        const TSuit suit = BID_STRAIN(call);
        // With transfers the jump is a slam try; without them it is the
        // game force with a five-card major.
        const int points = system.mIsJacobyTransfersOn() ? 32 - h : 25 - h;
        if (system.mIsForumD() && call == BID(3, SPADES)) {
            // Also both majors five long, invitational or better.
            meaning.mLength(suit, 5).mTpMin(points);
            result.mSetMeaning(meaning);
            const CMeaningBuilder majors = CMeaningBuilder().mShows(SPADES).mLengthMin(SPADES, 5).mLengthMin(HEARTS, 5);
            result.mAddMeaning(CMeaningBuilder(majors).mHcpMin(23 - h));
            result.mAddMeaning(CMeaningBuilder(majors).mTpMin(26 - p));
            return;
        }
        if (system.mIsForumD())
            meaning.mLength(suit, 5).mTpMin(points);
        else if (system.mIsLaMajeure())
            meaning.mLengthMin(suit, 5).mTpMin(points);
        else
            meaning.mLengthMin(suit, 5).mTpMin(23 - h);
    } else if (call == BID(3, NOTRUMP)) {
        meaning.mHcp(25 - h, 30 - h);
    } else if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mLengthMin(BID_STRAIN(call), 6).mTpMin(23 - h);
        // Forum D jumps to game in any six-card major, slam values
        // included; elsewhere the slam hands go another way.
        if (!system.mIsForumD())
            meaning.mTpMax(29 - h);
    } else if (respnt::SetSlamRaise(meaning, call, 30 - h)) {
        result.m_forcing = call == BID(5, NOTRUMP);
    }
    result.mSetMeaning(meaning);
}

// Forum D's game values count the shape too: a weak hand with a four-card
// major goes through Stayman with 26 points together, or with 24 when the
// other major is six long.
void CRespNTSnapshot::mAddShapelyStayman(CEngineCallInfo& result, const CMeaning& stayman) const
{
    const int p = m_partnerShownPoints.m_min;
    CMeaning shape = stayman;
    shape.m_hcpRange.m_min = 0;
    shape.m_tpRange.m_min = 26 - p;
    // Over their major the four-card major Stayman asks with is the other.
    if (stayman.m_lengthRanges[HEARTS].m_min >= 4 || stayman.m_lengthRanges[SPADES].m_min >= 4) {
        result.mAddMeaning(shape);
        return;
    }
    for (TSuit major : {HEARTS, SPADES}) {
        CMeaning four = shape;
        four.m_lengthRanges[major].m_min = 4;
        result.mAddMeaning(four);
        CMeaning six = four;
        six.m_lengthRanges[major == HEARTS ? SPADES : HEARTS].m_min = 6;
        six.m_tpRange.m_min = 24 - p;
        result.mAddMeaning(six);
    }
}

void CRespNTSnapshot::mSetTexas(CEngineCallInfo& result, const TCall& call, int base)
{
    const int h = m_partnerShownHcp.m_min;
    const TSuit next = BID_STRAIN(call) + 1;
    respnt::SetRecord(result, MC_TEXAS_TRANSFER, EXPLAIN_TEXAS_TRANSFER, true);
    CMeaningBuilder meaning;
    meaning.mShows(next).mLengthMin(next, 6);
    if (mSystem().mIsJacobyTransfersOn())
        meaning.mTp(base - h, 29 - h);
    else
        meaning.mTpMin(base - h);
    result.mSetMeaning(meaning);
}
