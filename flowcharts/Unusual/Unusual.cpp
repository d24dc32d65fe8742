#include "flowcharts/Unusual/Unusual.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <vector>

// The chart's registration, its applicability and its interpretation. The
// tree is in Tree.cpp.

class CUnusualInterpChart final : public CFlowchartInterpChart<CUnusualSnapshot> {};
class CUnusualComputeChart final : public CFlowchartComputeChart<CUnusualFlowchart> {};

CUnusualInterpChart gUnusualInterpChart;
CUnusualComputeChart gUnusualComputeChart;

namespace {

constexpr TCall TWO_NOTRUMP = 36;
constexpr TCall THREE_CLUBS = 48;
constexpr TCall THREE_DIAMONDS = 49;
constexpr TCall THREE_SPADES = 51;
constexpr TCall THREE_NOTRUMP = 52;
constexpr TCall FOUR_HEARTS = 66;
constexpr TCall FOUR_SPADES = 67;
constexpr TCall FOUR_NOTRUMP = 68;

bool IsMajor(TSuit suit)
{
    return suit == HEARTS || suit == SPADES;
}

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

// The unusual notrump bidder's strong rebid: from 16 HCP.
constexpr int kUnusualStrongHcp = 16;

// The unusual notrump bidder's weak rebid: below the strong two-suiter's
// floor (the two-suiter may be weak in high cards or hold suits too poor
// for a simple overcall).
void SetWeakRebid(CMeaning& meaning)
{
    meaning.m_hcpRange.m_max = kUnusualStrongHcp - 1;
}

// The Michaels bidder's rebid: weak below 15 HCP, strong from 15.
constexpr int kMichaelsWeakHcp = 14;
constexpr int kMichaelsStrongHcp = kMichaelsWeakHcp + 1;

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
    std::vector<CMeaning> more;  // further hand types the tree bids the call with
    if (m_callCodeBack2 == MC_UNUSUAL_NOTRUMP)
        mInterpretUnusualResponse(meaning, result, call, more);
    else if (m_callCodeBack4 == MC_UNUSUAL_NOTRUMP)
        mInterpretUnusualRebid(meaning, result, call, more);
    else if (m_callCodeBack2 == MC_MICHAELS)
        mInterpretMichaelsResponse(meaning, result, call, more);
    else if (m_callCodeBack4 == MC_MICHAELS)
        mInterpretMichaelsRebid(meaning, result, call, more);
    else if (IsBid(call))
        meaning.m_shownStrains[BID_STRAIN(call)] = true;
    result.mSetMeaning(meaning);
    for (const CMeaning& other : more)
        result.mAddMeaning(other);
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
void CUnusualSnapshot::mInterpretUnusualResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                                 std::vector<CMeaning>& more)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const bool rightPassed = m_callBack1 == PASS;
    if (call == PASS) {
        // Passing a bid of the opponents' with a choice still cheap denies
        // three cards in either suit; higher up, vulnerable, it may hold
        // four or five, and not vulnerable four of the minor beside three
        // of a major that is too high to bid.
        for (const TSuit x : {a, b}) {
            int most = 2;
            if (mLowest(x) > THREE_SPADES)
                most = m_weVulnerable ? 5 : x == a && IsMajor(b) && mLowest(b) > THREE_SPADES ? 4 : 3;
            meaning.m_lengthRanges[x].m_max = most;
        }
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
        else  // over their bid, not vulnerable, the fifth level on four cards
            length = rightPassed || !m_weVulnerable ? 4 : 5;
        meaning.m_lengthRanges[s].m_min = length;
        return;
    }
    meaning.m_lengthRanges[s].m_min = 7;
    meaning.m_lengthRanges[a].m_max = 2;
    meaning.m_lengthRanges[b].m_max = 2;
    // Or six cards with a singleton or void in each of partner's suits.
    CMeaning six = meaning;
    six.m_lengthRanges[s].m_min = 6;
    six.m_lengthRanges[a].m_max = 1;
    six.m_lengthRanges[b].m_max = 1;
    more.push_back(six);
}

// The overcaller's next call: weak when he only competes, strong when he
// bids on by himself. The strong hand also bids over their bid, runs from
// a double left in, and passes when partner passed their bid, doubled, or
// bid game.
void CUnusualSnapshot::mInterpretUnusualRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                              std::vector<CMeaning>& more)
{
    const TCall r = m_callBack1;
    const TCall d = m_callBack2;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        meaning.m_hcpRange.m_min = kUnusualStrongHcp;
        meaning.m_tpRange.m_min = 18;
        return;
    }
    if (call == FOUR_NOTRUMP) {
        // The strong rebid asks over partner's game from 23 points.
        SetAceAsk(result, meaning, kUnusualStrongHcp);
        return;
    }
    const bool suitBid = IsBid(call) && BID_STRAIN(call) != NOTRUMP;
    // The strong hand bids one of its own two suits or partner's choice.
    CMeaning strong;
    strong.m_hcpRange.m_min = kUnusualStrongHcp;
    if (suitBid) {
        const TStrain s = BID_STRAIN(call);
        strong.m_shownStrains[s] = true;
        if (s == m_firstShownSuit || s == m_secondShownSuit)
            strong.m_lengthRanges[s].m_min = 5;
    }
    if (r != PASS) {
        SetWeakRebid(meaning);
        if (suitBid) {
            meaning.m_shownStrains[BID_STRAIN(call)] = true;
            meaning.m_lengthRanges[BID_STRAIN(call)].m_min = 6;
        }
        if (suitBid || (call == PASS && d == PASS))
            more.push_back(strong);
        return;
    }
    if (call == PASS) {
        SetWeakRebid(meaning);
        const bool partnersGame = IsBid(d) && mLowest(BID_STRAIN(d)) >= FOUR_SPADES;
        if (d == PASS || d == DOUBLE || d == REDOUBLE || partnersGame)
            more.push_back(strong);
        return;
    }
    if (d == PASS && m_callBack3 == DOUBLE) {
        // Rescued from a double without help from partner.
        SetWeakRebid(meaning);
        if (IsBid(call))
            meaning.m_shownStrains[BID_STRAIN(call)] = true;
        if (suitBid)
            more.push_back(strong);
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
    meaning.m_hcpRange.m_min = kUnusualStrongHcp;
    meaning.m_shownStrains[s] = true;
    if (IsBid(d) && BID_STRAIN(d) != s)
        meaning.m_lengthRanges[s].m_min = 6;
}

// Partner's Michaels cue-bid: a preference at the cheapest level or with a
// jump, the notrump ask for the unnamed minor, or a suit of the own.
void CUnusualSnapshot::mInterpretMichaelsResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                                  std::vector<CMeaning>& more)
{
    const TSuit a = m_firstShownSuit;
    const TSuit b = m_secondShownSuit;
    const TCall r = m_callBack1;
    const bool minorUnnamed = b == UNNAMED_MINOR;
    if (call == PASS) {
        if (r == PASS && m_openingStrain != NOTRUMP)
            meaning.m_lengthRanges[m_openingStrain].m_min = 6;
        // Over their bid a fit too high to bid cheaply may pass: three
        // cards, vulnerable up to five.
        for (const TSuit x : {a, b}) {
            if (x == UNNAMED_MINOR)
                continue;
            const bool high = r != PASS && mLowest(x) > THREE_SPADES;
            meaning.m_lengthRanges[x].m_max = !high ? 2 : m_weVulnerable ? 5 : 3;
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
        if (level == 2 && r == PASS) {
            // Also the way to game with a fit in the major.
            CMeaning fit;
            fit.m_lengthRanges[a].m_min = 3;
            fit.m_tpRange.m_min = 10;
            more.push_back(fit);
        }
        meaning.m_lengthRanges[a].m_max = 2;
        // The cheapest notrump over a high cue-bid only asks; a jump, or
        // notrump over their bid past the two level, holds both minors.
        if (level >= 3 && (r != PASS || call != mLowest(NOTRUMP))) {
            meaning.m_lengthRanges[CLUBS].m_min = 4;
            meaning.m_lengthRanges[DIAMONDS].m_min = 4;
        }
        return;
    }
    meaning.m_shownStrains[s] = true;
    if (s == a || s == b) {
        // The cheapest bid: two cards below 3NT with nobody in the way,
        // else three, four over their bid past the three level; a jump one
        // more than its level, or game on three cards with 13 points.
        const bool cheapest = call == mLowest(s);
        int length;
        if (cheapest && r == PASS)
            length = call < THREE_NOTRUMP ? 2 : 3;
        else if (cheapest)
            length = level <= 3 ? 3 : 4;
        else if (level == 4 && r != PASS)
            length = 4;  // the preemptive raise to game over their bid
        else
            length = level + 1;
        meaning.m_lengthRanges[s].m_min = length;
        if (!cheapest && level == 4) {
            CMeaning game;
            game.m_shownStrains[s] = true;
            game.m_lengthRanges[s].m_min = 3;
            game.m_tpRange.m_min = 13;
            if (!minorUnnamed)
                game.m_lengthRanges[s == a ? b : a].m_max = 3;
            more.push_back(game);
        }
        if (minorUnnamed)
            return;
        // The preferred suit is at least as long as the other one.
        const TSuit other = s == a ? b : a;
        meaning.m_lengthRanges[other].m_max = length;
        for (int n = length + 1; n <= 5; ++n) {
            CMeaning longer = meaning;
            longer.m_lengthRanges[s].m_min = n;
            longer.m_lengthRanges[other].m_max = n;
            more.push_back(longer);
        }
        return;
    }
    meaning.m_lengthRanges[a].m_max = 2;
    if (!minorUnnamed)
        meaning.m_lengthRanges[b].m_max = 2;
    if (s != NOTRUMP)
        meaning.m_lengthRanges[s].m_min = 6;
}

// The Michaels bidder's next call. The strong hand (15 HCP) also bids over
// their bid, and passes where nothing is cheap or partner has placed the
// contract.
void CUnusualSnapshot::mInterpretMichaelsRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                               std::vector<CMeaning>& more)
{
    const TCall r = m_callBack1;
    const TCall d = m_callBack2;
    auto setStrong = [&meaning](int tpMin) {
        meaning.m_hcpRange.m_min = kMichaelsStrongHcp;
        meaning.m_tpRange.m_min = tpMin;
    };
    // The strong hand bids a suit of its two-suiter (the longer minor
    // beside an unnamed one) or partner's choice.
    CMeaning strong;
    strong.m_hcpRange.m_min = kMichaelsStrongHcp;
    if (IsBid(call) && BID_STRAIN(call) != NOTRUMP) {
        const TStrain s = BID_STRAIN(call);
        strong.m_shownStrains[s] = true;
        const bool shown = s == m_firstShownSuit || s == m_secondShownSuit ||
                           (m_secondShownSuit == UNNAMED_MINOR && s <= DIAMONDS);
        if (shown)
            strong.m_lengthRanges[s].m_min = 5;
    }
    if (call == PASS) {
        meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
        const bool strongPasses = r != PASS ? d == PASS
                                            : (d == PASS && m_callBack3 != DOUBLE) || d == DOUBLE ||
                                                  d == REDOUBLE || d == THREE_CLUBS || d == THREE_DIAMONDS;
        if (strongPasses)
            more.push_back(strong);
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
        meaning.m_hcpRange.m_min = kMichaelsStrongHcp;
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
        if (m_callBack3 != DOUBLE)
            more.push_back(strong);
        return;
    }
    if (m_callCodeBack2 == MC_MICHAELS_MINOR_ASK) {
        // Answering the ask for the minor.
        if (minor && (r != PASS || (call == mLowest(s) && BID_LEVEL(call) >= 5))) {
            // Over their bid, or at the five level, the weak hand names
            // the minor, the strong one bids it to game.
            meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
            meaning.m_lengthRanges[s].m_min = 5;
            if (BID_LEVEL(call) >= 5)
                more.push_back(strong);
        } else if (call <= THREE_DIAMONDS) {
            meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
            meaning.m_lengthRanges[s].m_min = 5;
        } else if (s == m_openingStrain) {
            setStrong(18);
            result.m_gameForcing = true;
        } else if (call == BID(4, CLUBS) || call == BID(4, DIAMONDS)) {
            meaning.m_lengthRanges[s].m_min = 5;
            if (d == TWO_NOTRUMP) {
                setStrong(18);
                result.m_gameForcing = true;
            } else {
                meaning.m_hcpRange.m_max = kMichaelsWeakHcp;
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
            more.push_back(strong);
        }
    }
}
