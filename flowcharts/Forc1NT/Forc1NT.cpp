#include "flowcharts/Forc1NT/Forc1NT.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CForc1NTInterpChart final : public CFlowchartInterpChart<CForc1NTSnapshot> {};
class CForc1NTComputeChart final : public CFlowchartComputeChart<CForc1NTFlowchart> {};

CForc1NTInterpChart gForc1NTInterpChart;
CForc1NTComputeChart gForc1NTComputeChart;

namespace {

constexpr int kNoStrain = 5;
constexpr int kMaxPoints = 37;

int StrainOfBid(const TCall& call)
{
    return IsBid(call) ? BID_STRAIN(call) : kNoStrain;
}

} // namespace

bool CForc1NTSnapshot::mApplies(const CChartContext&)
{
    if (m_numberOfCalls < 4)
        return false;
    const bool openerAfterTheResponse = m_callCodeBack2 == MC_FORCING_1NT && m_callBack1 == PASS;
    const bool responderAfterAPass = m_callCodeBack4 == MC_FORCING_1NT && m_callBack3 == PASS;
    return openerAfterTheResponse || responderAfterAPass;
}

void CForc1NTSnapshot::mPrepare(const CChartContext&)
{
    m_openingStrain = StrainOfBid(m_openingBid);
    m_rightOpponentShownStrain =
        IsBid(m_callBack1) ? m_callMeanings[m_numberOfCalls - 1].mGetSingleShownStrain() : kNoStrain;
    m_partnerLastStrain = StrainOfBid(m_callBack2);
}

bool CForc1NTSnapshot::mOpenerMayPass() const
{
    return m_ourProfile->m_conventions.mIsSemiforcing1NT() || (m_numberOfCalls > 6 && m_callBack6 == PASS);
}

bool CForc1NTSnapshot::mLeftForConstr1() const
{
    return mPartnerBidAtLeast(BID(2, NOTRUMP)) || m_partnerLastStrain > m_openingStrain ||
           (IsBid(m_callBack1) && m_callBack1 >= BID(2, NOTRUMP));
}

void CForc1NTSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (m_callCodeBack2 == MC_FORCING_1NT)
        mReadOpenerRebid(result, call);
    else
        mReadResponderRebid(result, call, context);
}

// Opener's rebid after the forcing 1NT.
void CForc1NTSnapshot::mReadOpenerRebid(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    if (call == PASS) {
        // A minimum balanced opening passes a 1NT that need not be taken
        // out; otherwise the pass is left open.
        if (mOpenerMayPass()) {
            meaning.mHcpMax(13).mTpMax(14);
            const int opened = StrainOfBid(m_callBack4);
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != opened)
                    meaning.mLengthMin(s, 2).mLengthMax(s, 3);
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Double and redouble are never legal here: the record holds only the
    // call.
    if (!IsBid(call))
        return;
    const int level = BID_LEVEL(call);
    const TStrain s = BID_STRAIN(call);
    const int o = m_openingStrain;
    meaning.mShows(s);
    if (level >= 3 && s != NOTRUMP && s != o)
        result.m_forcing = true;
    if (s == o) {
        // By the points, each card beyond six counting one; a five-card
        // heart suit is rebid on 5-4-2-2 with four spades and a minimum.
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        meaning.mLengthMin(s, 6);
        if (level == 2) {
            meaning.mTpMax(16);
            result.mSetMeaning(meaning);
            if (s == HEARTS)
                result.mAddMeaning(CMeaningBuilder(meaning).mLength(s, 5).mLengthMax(CLUBS, 2).mLengthMax(DIAMONDS, 2));
            return;
        }
        for (int extra = 0; extra <= 2; ++extra) {
            CMeaningBuilder longer = meaning;
            longer.mLengthMin(s, 6 + extra);
            if (level == 3)
                longer.mTp(17 - extra, 19 - extra).mHcpMax(18);
            else
                longer.mTpMin(20 - extra);
            if (extra == 0)
                result.mSetMeaning(longer);
            else
                result.mAddMeaning(longer);
        }
        return;
    } else if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        if (call == BID(2, NOTRUMP))
            meaning.mHcp(16, 18);
        else
            meaning.mHcpMin(19);
    } else if (call == BID(2, CLUBS) || call == BID(2, DIAMONDS)) {
        meaning.mLengthMin(s, 3).mTpMax(17);
    } else if (call == BID(2, HEARTS)) {
        meaning.mLengthMin(s, 4).mTpMax(17);
    } else if (call == BID(2, SPADES)) {
        meaning.mLengthMin(s, 4).mTp(17, 18);
    } else if (call == BID(4, HEARTS)) {
        meaning.mLengthMin(s, 5).mTpMin(19);
    } else {
        meaning.mLengthMin(s, 4).mTpMin(18);
    }
    result.mSetMeaning(meaning);
}

// The 1NT bidder's next call.
void CForc1NTSnapshot::mReadResponderRebid(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (mLeftForConstr1()) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    const int o = m_openingStrain;
    const TCall partnerBid = m_callBack2;
    CMeaningBuilder meaning;
    // The weak rebids come from hands of at most ten points; a minor of
    // partner's is passed with three cards when there is nothing to show.
    if (call == PASS) {
        meaning.mTpMax(kWeakRebidMaxPoints);
        if (o <= SPADES)
            meaning.mLengthMax(o, 2);
        if (m_callBack1 == PASS && (partnerBid == BID(2, CLUBS) || partnerBid == BID(2, DIAMONDS)))
            meaning.mLengthMin(BID_STRAIN(partnerBid), 3);
        result.mSetMeaning(meaning);
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        result.mSetMeaning(meaning.mTpMin(10));
        return;
    }
    if (call == REDOUBLE) {
        result.mSetMeaning(meaning);
        return;
    }
    const int level = BID_LEVEL(call);
    const TStrain s = BID_STRAIN(call);
    if (s == o && level >= 2 && level <= 4) {
        meaning.mShows(s);
        // Above the two level the cheapest bid in the suit is a
        // preference, made on a doubleton; a jump to it is a raise.
        const bool preference = call == mLowest(s);
        if (level == 2) {
            result.m_meaningCode = MC_PREFERENCE;
            result.m_secondCode = EXPLAIN_PREFERENCE;
            meaning.mLength(s, 2).mTpMax(kWeakRebidMaxPoints);
        } else if (level == 3) {
            result.m_meaningCode = MC_RAISE;
            meaning.mLengthMin(s, preference ? 2 : 8 - m_partnerShownLengths[s].m_min).mTpMin(10);
        } else {
            result.m_meaningCode = MC_RAISE;
            meaning.mLengthMin(s, preference ? 2 : 3).mTpMin(11);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (o <= SPADES)
        meaning.mLengthMax(o, 2);
    if (s == m_partnerLastStrain && s <= SPADES) {
        // A raise of partner's second suit: a minor cheaply by a weak hand
        // that prefers it or by a strong one with four cards, to four
        // below 12 points and to five above with six cards; a major to
        // three invitationally, to four with game values.
        meaning.mShows(s).mLengthMin(s, 8 - m_partnerShownLengths[s].m_min);
        result.m_meaningCode = MC_RAISE;
        if (s >= HEARTS) {
            if (level == 3)
                meaning.mTp(9, 12);
            else
                meaning.mTpMin(13);
        } else if (call == mLowest(s)) {
            result.mSetMeaning(meaning.mTp(8, kWeakRebidMaxPoints));
            result.mAddMeaning(meaning.mLengthMin(s, 4).mTp(kWeakRebidMaxPoints + 1, kMaxPoints));
            return;
        } else {
            meaning.mLengthMin(s, 6);
            if (level == 4)
                meaning.mTpMax(11);
            else
                meaning.mTpMin(12);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (s == NOTRUMP) {
        meaning.mShows(NOTRUMP);
        result.m_meaningCode = MC_NOTRUMP;
        if (level == 2)
            meaning.mTpMin(10).mHcpMin(10);
        else if (level == 3)
            meaning.mTpMin(12).mHcpMin(11);
        result.mSetMeaning(meaning);
        return;
    }
    meaning.mShows(s);
    const TCall cheapest = mLowest(s);
    if (call == cheapest) {
        if ((!mRightOpponentBid() && m_unbidSuits[s]) || level == 2) {
            meaning.mTp(5, kWeakRebidMaxPoints).mLengthMin(s, level == 2 ? 5 : 6);
        } else {
            meaning.mTpMin(10).mLengthMin(s, 5);
            result.m_meaningCode = MC_NEW_SUIT;
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (call == cheapest + 16) {
        // Six cards, or a good five (three honours).
        meaning.mTpMin(10).mLengthMin(s, 5);
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning);
        return;
    }
    if (mPartnerBidAtLeast(BID(2, HEARTS)) || (IsBid(partnerBid) && call > partnerBid + 16)) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    meaning.mTpMax(7).mLengthMin(s, call == BID(3, CLUBS) ? 7 : 6);
    result.m_meaningCode = MC_NEW_SUIT;
    result.mSetMeaning(meaning);
}
