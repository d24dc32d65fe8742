#include "flowcharts/Unusual/Unusual.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's registration, its applicability and its interpretation. The
// tree is in Tree.cpp.

class CUnusualInterpChart final : public CFlowchartInterpChart<CUnusualSnapshot> {};
class CUnusualComputeChart final : public CFlowchartComputeChart<CUnusualFlowchart> {};

CUnusualInterpChart gUnusualInterpChart;
CUnusualComputeChart gUnusualComputeChart;

namespace {

constexpr TCall TWO_SPADES = 35;
constexpr TCall TWO_NOTRUMP = 36;
constexpr TCall THREE_DIAMONDS = 49;
constexpr TCall THREE_SPADES = 51;
constexpr TCall THREE_NOTRUMP = 52;
constexpr TCall FOUR_HEARTS = 66;
constexpr TCall FOUR_NOTRUMP = 68;

bool IsTwoSuiter(int code)
{
    return code == MC_UNUSUAL_NOTRUMP || code == MC_MICHAELS;
}

// 4NT asks for aces whoever bids it.
void SetAceAsk(CEngineCallInfo& result, CMeaning& meaning, int hcpMin)
{
    result.m_meaningCode = MC_ACE_ASK;
    result.m_secondCode = EXPLAIN_BLACKWOOD;
    result.m_forcing = true;
    meaning.m_hcpRange.m_min = hcpMin;
    meaning.m_tpRange.m_min = 22;
}

// The unusual notrump bidder's weak rebid: fewer than 16 HCP, the strong
// two-suiter's floor (the two-suiter may be weak in high cards or hold
// suits too poor for a simple overcall).
void SetWeakRebid(CMeaning& meaning)
{
    meaning.m_hcpRange.m_max = 15;
}

// The Michaels bidder's weak rebid: fewer than 15 HCP.
constexpr int kMichaelsWeakHcp = 14;

} // namespace

bool CUnusualSnapshot::mApplies(const CChartContext&)
{
    const CConventionSettings& system = m_ourProfile->m_conventions;
    if (!system.mIsUnusualNotrumpOn() && !system.mIsMichaelsOn())
        return false;
    if (m_numberOfCalls < 2)
        return false;
    return IsTwoSuiter(m_callCodeBack2) || IsTwoSuiter(m_callCodeBack4);
}

void CUnusualSnapshot::mPrepare(const CChartContext&)
{
    m_openingStrain = BID_STRAIN(m_openingBid);
    m_firstShownSuit = 0;
    m_secondShownSuit = 0;
    const bool unusual = m_callCodeBack2 == MC_UNUSUAL_NOTRUMP || m_callCodeBack4 == MC_UNUSUAL_NOTRUMP;
    if (unusual) {
        // The two lowest suits other than the opener's.
        m_firstShownSuit = m_openingStrain == CLUBS ? DIAMONDS : CLUBS;
        m_secondShownSuit = m_openingStrain >= HEARTS ? DIAMONDS : HEARTS;
        return;
    }
    switch (m_openingStrain) {
    case CLUBS:
    case DIAMONDS:
        m_firstShownSuit = HEARTS;
        m_secondShownSuit = SPADES;
        break;
    case HEARTS:
        m_firstShownSuit = SPADES;
        m_secondShownSuit = UNNAMED_MINOR;
        break;
    case SPADES:
        m_firstShownSuit = HEARTS;
        m_secondShownSuit = UNNAMED_MINOR;
        break;
    default:
        break;
    }
}

void CUnusualSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    CMeaning meaning;
    if (m_callCodeBack2 == MC_UNUSUAL_NOTRUMP)
        mInterpretUnusualResponse(meaning, result, call);
    else if (m_callCodeBack4 == MC_UNUSUAL_NOTRUMP)
        mInterpretUnusualRebid(meaning, result, call);
    else if (m_callCodeBack2 == MC_MICHAELS)
        mInterpretMichaelsResponse(meaning, result, call);
    else if (m_callCodeBack4 == MC_MICHAELS)
        mInterpretMichaelsRebid(meaning, result, call);
    else if (IsBid(call))
        meaning.m_shownStrains[BID_STRAIN(call)] = true;
    result.mSetMeaning(meaning);
    if (m_callCodeBack2 == MC_UNUSUAL_NOTRUMP)
        mAddGameOnHighCards(result, call);
}

// With 15 HCP the answer to the unusual notrump goes to game in a major of
// partner's on three cards, in a minor on four.
void CUnusualSnapshot::mAddGameOnHighCards(CEngineCallInfo& result, const TCall& call) const
{
    if (!IsBid(call))
        return;
    const TStrain s = BID_STRAIN(call);
    if (s != m_firstShownSuit && s != m_secondShownSuit)
        return;
    const bool major = s == HEARTS || s == SPADES;
    if (BID_LEVEL(call) != (major ? 4 : 5))
        return;
    CMeaning game;
    game.m_shownStrains[s] = true;
    game.m_lengthRanges[s].m_min = major ? 3 : 4;
    game.m_hcpRange.m_min = 15;
    result.mAddMeaning(game);
}

// Partner's unusual notrump: a choice between his two suits, a long suit of
// the own, or an ace ask.
void CUnusualSnapshot::mInterpretUnusualResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const bool rightPassed = m_callBack1 == PASS;
    if (call == PASS) {
        // Passing a bid of the opponents' with a choice still cheap denies
        // three cards in either suit; higher up, vulnerable, it may hold
        // four or five.
        for (const TSuit x : {a, b})
            meaning.m_lengthRanges[x].m_max = mLowest(x) <= THREE_SPADES ? 2 : m_weVulnerable ? 5 : 3;
        return;
    }
    if (!IsBid(call))
        return;
    if (call == FOUR_NOTRUMP) {
        SetAceAsk(result, meaning, 19);
        return;
    }
    const TStrain s = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    meaning.m_shownStrains[s] = true;
    if (s == NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        return;
    }
    if (s == a || s == b) {
        int length;
        if (rightPassed && call < THREE_NOTRUMP)
            length = 2;
        else if (level == 3 || level == 4)
            length = level;
        else
            length = rightPassed ? 4 : 5;
        meaning.m_lengthRanges[s].m_min = length;
        return;
    }
    meaning.m_lengthRanges[s].m_min = 7;
    meaning.m_lengthRanges[a].m_max = 2;
    meaning.m_lengthRanges[b].m_max = 2;
}

// The overcaller's next call: weak when he only competes, strong when he
// bids on by himself.
void CUnusualSnapshot::mInterpretUnusualRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call)
{
    const TCall r = m_callBack1;
    const TCall d = m_callBack2;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        meaning.m_hcpRange.m_min = 16;
        meaning.m_tpRange.m_min = 18;
        return;
    }
    if (call == FOUR_NOTRUMP) {
        SetAceAsk(result, meaning, 19);
        return;
    }
    const bool suitBid = IsBid(call) && BID_STRAIN(call) != NOTRUMP;
    if (r != PASS) {
        SetWeakRebid(meaning);
        if (suitBid) {
            meaning.m_shownStrains[BID_STRAIN(call)] = true;
            meaning.m_lengthRanges[BID_STRAIN(call)].m_min = 6;
        }
        return;
    }
    if (call == PASS) {
        SetWeakRebid(meaning);
        return;
    }
    if (d == PASS && m_callBack3 == DOUBLE) {
        // Rescued from a double without help from partner.
        SetWeakRebid(meaning);
        if (IsBid(call))
            meaning.m_shownStrains[BID_STRAIN(call)] = true;
        return;
    }
    if (!suitBid)
        return;
    const TStrain s = BID_STRAIN(call);
    meaning.m_tpRange.m_min = 18;
    if (call < FOUR_HEARTS)
        result.m_gameForcing = true;
    if (s != m_firstShownSuit && s != m_secondShownSuit) {
        meaning.m_hcpRange.m_min = 19;
        meaning.m_firstRoundControl[s] = CMeaning::SHOWN;
        return;
    }
    meaning.m_hcpRange.m_min = 16;
    meaning.m_shownStrains[s] = true;
    if (IsBid(d) && BID_STRAIN(d) != s)
        meaning.m_lengthRanges[s].m_min = 6;
}

// Partner's Michaels cue-bid: a preference at the cheapest level or with a
// jump, the notrump ask for the unnamed minor, or a suit of the own.
void CUnusualSnapshot::mInterpretMichaelsResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const TCall r = m_callBack1;
    const bool minorUnnamed = b == UNNAMED_MINOR;
    if (call == PASS) {
        if (r == PASS && m_openingStrain != NOTRUMP)
            meaning.m_lengthRanges[m_openingStrain].m_min = 6;
        if (r <= THREE_SPADES) {
            meaning.m_lengthRanges[a].m_max = 2;
            if (!minorUnnamed)
                meaning.m_lengthRanges[b].m_max = 2;
        }
        return;
    }
    if (!IsBid(call))
        return;
    const TStrain s = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    if (s == NOTRUMP && minorUnnamed) {
        result.m_meaningCode = MC_MICHAELS_MINOR_ASK;
        result.m_forcing = true;
        meaning.m_lengthRanges[a].m_max = 2;
        if (level >= 3) {
            meaning.m_lengthRanges[CLUBS].m_min = 4;
            meaning.m_lengthRanges[DIAMONDS].m_min = 4;
        }
        return;
    }
    meaning.m_shownStrains[s] = true;
    if (s == a || s == b) {
        int length;
        if (level == 2)
            length = r == PASS ? 2 : 3;
        else
            length = mLowest(s) > TWO_SPADES ? level : level + 1;  // one more for a jump
        meaning.m_lengthRanges[s].m_min = length;
        // Preferring one suit caps the other at the same length.
        if (!minorUnnamed)
            meaning.m_lengthRanges[s == a ? b : a].m_max = length;
        return;
    }
    meaning.m_lengthRanges[a].m_max = 2;
    if (!minorUnnamed)
        meaning.m_lengthRanges[b].m_max = 2;
    if (s != NOTRUMP)
        meaning.m_lengthRanges[s].m_min = 6;
}

// The Michaels bidder's next call.
void CUnusualSnapshot::mInterpretMichaelsRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call)
{
    const TCall r = m_callBack1;
    const TCall d = m_callBack2;
    auto setStrong = [&meaning](int tpMin) {
        meaning.m_hcpRange.m_min = 16;
        meaning.m_tpRange.m_min = tpMin;
    };
    if (call == PASS) {
        meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
        return;
    }
    if (call == REDOUBLE) {
        setStrong(18);
        result.m_forcing = true;
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        meaning.m_hcpRange.m_min = 16;
        return;
    }
    if (call == FOUR_NOTRUMP) {
        SetAceAsk(result, meaning, 16);
        return;
    }
    const TStrain s = BID_STRAIN(call);
    if (s == NOTRUMP)
        return;
    const bool minor = s <= DIAMONDS;
    meaning.m_shownStrains[s] = true;
    if (d == PASS && r == PASS) {
        meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
        meaning.m_lengthRanges[s].m_min = 5;
        return;
    }
    if (m_callCodeBack2 == MC_MICHAELS_MINOR_ASK) {
        // Answering the ask for the minor.
        if (call <= THREE_DIAMONDS) {
            meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
            meaning.m_lengthRanges[s].m_min = 5;
        } else if (s == m_openingStrain) {
            setStrong(18);
            result.m_gameForcing = true;
        } else if (call == BID(4, CLUBS) || call == BID(4, DIAMONDS)) {
            if (r == PASS && d == TWO_NOTRUMP) {
                setStrong(18);
                meaning.m_lengthRanges[s].m_min = 5;
                result.m_gameForcing = true;
            } else {
                meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
                meaning.m_lengthRanges[s].m_min = r == PASS ? 5 : 6;
            }
        } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
            meaning.m_lengthRanges[s].m_min = 6;
            if (r == PASS) {
                setStrong(18);
                result.m_gameForcing = true;
            } else {
                meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
            }
        } else {
            meaning.m_lengthRanges[s].m_min = 5;
            setStrong(18);
        }
        return;
    }
    if (d == PASS) {
        setStrong(15);
        if (minor)
            meaning.m_lengthRanges[s].m_min = 5;
        return;
    }
    if (IsBid(d) && (BID_STRAIN(d) == HEARTS || BID_STRAIN(d) == SPADES)) {
        if (r == PASS) {
            setStrong(18);
            if (call < FOUR_HEARTS)
                result.m_gameForcing = true;
            if (minor)
                meaning.m_lengthRanges[s].m_min = 5;
            else if (s != BID_STRAIN(d))
                meaning.m_lengthRanges[s].m_min = 6;
        } else {
            meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
            meaning.m_lengthRanges[s].m_min = minor ? 5 : 6;
        }
    }
}
