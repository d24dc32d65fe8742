#include "flowcharts/RespNT/Interpretation.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

// What the responder's call shows after a double or a bid over partner's
// 1NT. Against a natural double the runout the partnership plays decides
// the calls of its table; P is partner's minimum total points, H his
// minimum HCP.
namespace {

// A weak runout: at most 22 HCP together.
CMeaningBuilder Weak(int p)
{
    return CMeaningBuilder().mHcpMax(22 - p);
}

CMeaningBuilder TwoSuiter(int p, TSuit first, TSuit second)
{
    return Weak(p).mLengthMin(first, 4).mLengthMin(second, 4);
}

// The four one-suiters of the redouble, spades first.
void SetOneSuiters(CEngineCallInfo& result, int p)
{
    result.mSetMeaning(Weak(p).mOneSuiter(SPADES, 5));
    for (TSuit suit : {CLUBS, DIAMONDS, HEARTS})
        result.mAddMeaning(Weak(p).mOneSuiter(suit, 5));
}

void SetTwoSuiters(CEngineCallInfo& result, int p, std::initializer_list<std::pair<TSuit, TSuit>> pairs)
{
    for (const auto& [first, second] : pairs)
        result.mAddMeaning(TwoSuiter(p, first, second));
}

// Exit transfers: a redouble for clubs, a bid for the suit above it, and a
// pass that is strong or asks partner to redouble with a two-suiter.
bool InterpretExitTransfers(CEngineCallInfo& result, const TCall& call, int p)
{
    if (call == PASS) {
        respnt::SetRecord(result, MC_PASS_FORCING_REDOUBLE, EXPLAIN_PASS_FORCING_REDOUBLE);
        result.mSetMeaning(CMeaningBuilder().mHcpMin(21 - p));
        for (const auto& [first, second] : {std::pair{HEARTS, SPADES}, std::pair{CLUBS, DIAMONDS},
                                            std::pair{CLUBS, HEARTS}, std::pair{CLUBS, SPADES},
                                            std::pair{DIAMONDS, HEARTS}, std::pair{DIAMONDS, SPADES}})
            result.mAddMeaning(TwoSuiter(p, first, second));
        return true;
    }
    TSuit suit;
    if (call == REDOUBLE)
        suit = CLUBS;
    else if (call == BID(2, CLUBS) || call == BID(2, DIAMONDS) || call == BID(2, HEARTS))
        suit = BID_STRAIN(call) + 1;
    else
        return false;
    respnt::SetRecord(result, MC_EXIT_TRANSFER_RUNOUT, EXPLAIN_EXIT_TRANSFER_RUNOUT);
    result.mSetMeaning(Weak(p).mOneSuiter(suit, 5));
    return true;
}

// Helvic: a redouble for a one-suiter, a bid for the suit and the next one
// up, a pass that is strong or holds one of the two pairs a bid cannot show.
bool InterpretHelvic(CEngineCallInfo& result, const TCall& call, int p)
{
    if (call == REDOUBLE) {
        respnt::SetRecord(result, MC_SINGLE_SUITED_RUNOUT, EXPLAIN_SINGLE_SUITED_RUNOUT);
        SetOneSuiters(result, p);
        return true;
    }
    if (call == PASS) {
        respnt::SetRecord(result, MC_PASS_FORCING_REDOUBLE, EXPLAIN_PASS_FORCING_REDOUBLE);
        result.mSetMeaning(CMeaningBuilder().mHcpMin(21 - p));
        result.mAddMeaning(TwoSuiter(p, CLUBS, HEARTS));
        result.mAddMeaning(TwoSuiter(p, DIAMONDS, SPADES));
        return true;
    }
    if (call < BID(2, CLUBS) || call > BID(2, SPADES))
        return false;
    const TSuit suit = BID_STRAIN(call);
    respnt::SetRecord(result, MC_HELVIC_RUNOUT, EXPLAIN_TWO_SUITED_RUNOUT);
    result.mSetMeaning(TwoSuiter(p, suit, (suit + 1) % 4));
    return true;
}

// DONT runouts: 2S natural, a redouble for another one-suiter, a bid for
// the suit and a higher one, a pass to play.
bool InterpretDontRunouts(CEngineCallInfo& result, const TCall& call, int p)
{
    if (call == PASS) {
        respnt::SetRecord(result, MC_NONE, 0);
        result.mSetMeaning(CMeaningBuilder().mTpMin(21 - p));
    } else if (call == REDOUBLE) {
        respnt::SetRecord(result, MC_SINGLE_SUITED_RUNOUT, EXPLAIN_SINGLE_SUITED_RUNOUT);
        SetOneSuiters(result, p);
    } else if (call == BID(2, CLUBS)) {
        respnt::SetRecord(result, MC_DONT_RUNOUT, EXPLAIN_TWO_SUITED_RUNOUT);
        SetTwoSuiters(result, p, {{CLUBS, SPADES}, {CLUBS, DIAMONDS}, {CLUBS, HEARTS}});
    } else if (call == BID(2, DIAMONDS)) {
        respnt::SetRecord(result, MC_DONT_RUNOUT, EXPLAIN_TWO_SUITED_RUNOUT);
        SetTwoSuiters(result, p, {{DIAMONDS, SPADES}, {DIAMONDS, HEARTS}});
    } else if (call == BID(2, HEARTS)) {
        respnt::SetRecord(result, MC_DONT_RUNOUT, EXPLAIN_TWO_SUITED_RUNOUT);
        SetTwoSuiters(result, p, {{HEARTS, SPADES}});
    } else if (call == BID(2, SPADES)) {
        respnt::SetRecord(result, MC_NONE, 0);
        result.mSetMeaning(Weak(p).mOneSuiter(SPADES, 5));
    } else {
        return false;
    }
    return true;
}

} // namespace

bool CRespNTSnapshot::mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& system = mSystem();
    const int p = m_partnerShownPoints.m_min;
    const int h = m_partnerShownHcp.m_min;
    if (system.mIsTexasTransfersOn() && (call == BID(4, DIAMONDS) || call == BID(4, HEARTS)) && mSystemsOn()) {
        mSetTexas(result, call, 24);
        return true;
    }
    const bool natural = mTheirSystem().mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello();
    if (natural) {
        if (system.mIsExitTransfers() && InterpretExitTransfers(result, call, p))
            return true;
        if (system.mIsHelvicRunouts() && InterpretHelvic(result, call, p))
            return true;
        if (system.mIsDontRunouts() && InterpretDontRunouts(result, call, p))
            return true;
    }
    const bool redoubleMinor = natural && system.mIsRedoubleMinorRunouts();
    if (call == REDOUBLE) {
        if (redoubleMinor) {
            respnt::SetRecord(result, MC_RESCUE_REDOUBLE, EXPLAIN_REDOUBLE_FOR_RESCUE);
            result.mSetMeaning(CMeaningBuilder().mTpMax(20 - p));
        } else {
            respnt::SetRecord(result, MC_STRENGTH_REDOUBLE, EXPLAIN_STRONG);
            result.mSetMeaning(CMeaningBuilder().mHcpMin(23 - h));
        }
        return true;
    }
    if (call == PASS && redoubleMinor) {
        respnt::SetRecord(result, MC_RESCUE_REDOUBLE, 0);
        result.mSetMeaning(CMeaningBuilder().mLengthMax(HEARTS, 4).mLengthMax(SPADES, 4));
        return true;
    }
    if (natural && !system.mIsRedoubleMinorRunouts() && call >= BID(2, CLUBS) && call <= BID(2, SPADES)) {
        // The tree runs to its suit below the 24 HCP together it
        // redoubles with.
        const TSuit suit = BID_STRAIN(call);
        respnt::SetRecord(result, MC_NONE, 0);
        result.mSetMeaning(CMeaningBuilder().mShows(suit).mLengthMin(suit, 5).mHcpMax(23 - h));
        return true;
    }
    return false;
}

// A bid on the right: pass and the natural bids by strength; a double is
// for penalty (read before this). The tree competes from 24 HCP together:
// below that it passes or bids a five-card suit at the two level, with 24
// or 25 it invites with 2NT over a bid below 2NT and passes over a higher
// one, and from 26 it bids game where it can.
bool CRespNTSnapshot::mInterpretAfterOvercall(CEngineCallInfo& result, const TCall& call)
{
    const int h = m_partnerShownHcp.m_min;
    if (mSystem().mIsTexasTransfersOn() && (call == BID(4, DIAMONDS) || call == BID(4, HEARTS)) &&
        m_callBack1 <= BID(3, CLUBS) && mSystemsOn()) {
        mSetTexas(result, call, 24);
        return true;
    }
    CMeaningBuilder meaning;
    if (call == PASS) {
        if (m_callBack1 < BID(2, NOTRUMP))
            meaning.mHcpMax(23 - h);
        else if (m_callBack1 < BID(3, NOTRUMP))
            meaning.mHcpMax(25 - h);
    } else if (call == BID(2, DIAMONDS) || call == BID(2, HEARTS) || call == BID(2, SPADES)) {
        meaning.mShows(BID_STRAIN(call)).mLengthMin(BID_STRAIN(call), 5).mHcpMax(23 - h);
    } else if (call == BID(2, NOTRUMP)) {
        // Opposite a balanced 1NT overcall the tree invites from 10 HCP.
        meaning.mHcp(std::min(10, 24 - h), 25 - h);
    } else if (call == BID(3, NOTRUMP)) {
        meaning.mHcpMin(25 - h);
    } else if (call == BID(3, DIAMONDS)) {
        meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 6).mHcpMin(23 - h);
    } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
        meaning.mShows(BID_STRAIN(call)).mLengthMin(BID_STRAIN(call), 5).mHcpMin(23 - h);
    } else {
        return false;
    }
    respnt::SetRecord(result, MC_NONE, 0);
    result.mSetMeaning(meaning);
    return true;
}
