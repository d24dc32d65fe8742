#include "flowcharts/Cappelle/Cappelle.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

// The chart's registration, when it applies and what each call shows. The
// tree is in Tree.cpp.

class CCappelleInterpChart final : public CFlowchartInterpChart<CCappelleSnapshot> {};
class CCappelleComputeChart final : public CFlowchartComputeChart<CCappelleFlowchart> {};

CCappelleInterpChart gCappelleInterpChart;
CCappelleComputeChart gCappelleComputeChart;

bool CCappelleSnapshot::mApplies(const CChartContext&)
{
    if (m_numberOfCalls >= 3 && m_callCodeBack2 == MC_CAPPELLETTI)
        return true;
    return m_numberOfCalls >= 5 && m_callCodeBack4 == MC_CAPPELLETTI;
}

// Every call gets one meaning, the widest narrowed by its rule (the pass of
// partner's major and minor has a second); nothing is forcing.
void CCappelleSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    CMeaningBuilder meaning;
    if (m_callCodeBack2 == MC_CAPPELLETTI)
        mInterpretResponse(result, meaning, call);
    else
        mInterpretRebid(result, meaning, call);
    result.mSetMeaning(meaning);
    if (m_callCodeBack2 != MC_CAPPELLETTI || IsBid(m_callBack1))
        return;
    // Partner's major and a minor is passed at any strength without three
    // cards in the major; of his majors one is chosen at any strength below
    // 13 HCP with two cards at most in each.
    const TCall partner = m_callBack2;
    CMeaningBuilder shortSupport;
    if (call == PASS && (partner == TWO_HEARTS || partner == TWO_SPADES)) {
        shortSupport.mLengthMax(StrainOf(partner), 2);
        result.mAddMeaning(shortSupport);
    } else if (partner == TWO_DIAMONDS && (call == TWO_HEARTS || call == TWO_SPADES)) {
        shortSupport.mShows(StrainOf(call)).mLengthMax(HEARTS, 2).mLengthMax(SPADES, 2);
        result.mAddMeaning(shortSupport);
    }
}

// A major bid shows the longer of partner's majors after 2C or 2D (by its
// level the strength), supports partner's major after 2H or 2S, and is a
// long suit of the own when it names the other major: 2S over 2H, 3H over
// 2S. 2NT shows the minors. A bid in a major partner has shown (either
// after 2D, his own after 2H or 2S) names the suit to play in: it is
// marked shown, so that it never reads as turning away from partner's
// major.
void CCappelleSnapshot::mInterpretResponse(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call)
{
    result.m_meaningCode = MC_CAPPELLETTI_RESPONSE;
    const TCall partner = m_callBack2;
    auto longerMajor = [&result] { result.m_secondCode = EXPLAIN_LONGER_MAJOR; };
    if (IsSuitBid(call) && IsMajor(StrainOf(call)) &&
        (partner == TWO_DIAMONDS || partner == BID(2, StrainOf(call))))
        meaning.mShows(StrainOf(call));
    switch (call) {
    case PASS:
        // Over a bid on the right the answers the tree would make are
        // insufficient and become a pass, whatever the strength.
        if (!IsBid(m_callBack1))
            meaning.mTpMax(9);
        break;
    case TWO_DIAMONDS:
        result.m_secondCode = EXPLAIN_CAPPELLETTI_PUPPET_RESPONSE;
        break;
    case TWO_HEARTS:
        longerMajor();
        meaning.mTpMax(9);
        break;
    case TWO_SPADES:
        if (partner == TWO_HEARTS) {
            meaning.mLengthMin(SPADES, 7);
        } else {
            longerMajor();
            meaning.mTpMax(9);
        }
        break;
    case TWO_NOTRUMP:
        result.m_secondCode = EXPLAIN_MINOR_FIT_SHOWING;
        meaning.mLengthMin(CLUBS, 3).mLengthMin(DIAMONDS, 3);
        break;
    case THREE_HEARTS:
    case THREE_SPADES:
    case FOUR_HEARTS:
    case FOUR_SPADES: {
        const TSuit major = StrainOf(call);
        if (call == THREE_HEARTS && partner == TWO_SPADES) {
            meaning.mLengthMin(HEARTS, 7);
            break;
        }
        if (LevelOf(call) == 3)
            meaning.mTp(10, 11);
        else
            meaning.mTpMin(12);
        if (partner == BID(2, major))
            meaning.mLengthMin(major, 3);
        else
            longerMajor();
        break;
    }
    default:
        break;
    }
}

// The overcaller's rebid: his long suit after the puppet (six cards; a pass
// with diamonds when the right-hand opponent let the puppet stand), his
// strength after partner's jump to game in a minor, his minor when asked.
void CCappelleSnapshot::mInterpretRebid(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call)
{
    result.m_meaningCode = MC_CAPPELLETTI_REBID;
    const TCall partner = m_callBack2;
    auto longSuit = [&meaning, &call] {
        const TStrain s = StrainOf(call);
        meaning.mShows(s);
        if (s != NOTRUMP)
            meaning.mLengthMin(s, 6);
    };
    if (partner == TWO_DIAMONDS) {
        if (call == PASS && (m_callBack1 == PASS || m_callBack1 == DOUBLE)) {
            meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 6);
        } else if (IsBid(call)) {
            longSuit();
            result.m_secondCode = EXPLAIN_CAPPELLETTI_REBID_IN_LONG_SUIT;
        }
        return;
    }
    if (!IsBid(partner) && m_callBack4 == TWO_CLUBS) {
        if (IsBid(call))
            longSuit();
        return;
    }
    if (m_callBack4 == TWO_NOTRUMP) {
        if (call >= FIVE_CLUBS)
            meaning.mTpMin(m_ownShownPoints.m_min + 3);
        else if (partner >= FOUR_CLUBS)
            meaning.mTpMax(m_ownShownPoints.m_min + 2);
        return;
    }
    if (partner == TWO_NOTRUMP) {
        if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
            meaning.mLengthMin(StrainOf(call), 4);
            result.m_secondCode = EXPLAIN_LONGER_MINOR;
        } else if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            meaning.mTpMin(15);
        }
    }
}
