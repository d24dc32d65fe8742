#include "flowcharts/Solo/Solo.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>
#include <vector>

// What a call of a player whose partner has only passed shows. The rules are
// tried in order and the first that has something to say about the call
// gives the reading: the defence to Flannery, pass, the rebids after an own
// 2C, the calls of the side that would declare, the Forum D two-suiters,
// then the later calls and the first calls. Every reading is one hand type,
// or none at all where a call states nothing the partnership relies on.
namespace {

bool IsSuitBid(const TCall& call)
{
    return IsBid(call) && BID_STRAIN(call) != NOTRUMP;
}

bool IsNotrumpBid(const TCall& call)
{
    return IsBid(call) && BID_STRAIN(call) == NOTRUMP;
}

// A natural suit: shown, with at least that many cards.
void ShowSuit(CMeaning& meaning, const TSuit& suit, int length)
{
    meaning.m_shownStrains[suit] = true;
    meaning.m_lengthRanges[suit].m_min = length;
}

void SetCodes(CEngineCallInfo& result, int meaningCode, int secondCode, bool forcing = false)
{
    result.m_meaningCode = meaningCode;
    result.m_secondCode = secondCode;
    result.m_forcing = forcing;
}

} // namespace

void CSoloSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (mReadAgainstFlannery(result, call))
        return;
    if (call == PASS) {
        mReadPass(result);
        return;
    }
    if (mReadAfterOwnCappelletti(result, call) || mReadAfterOwnTwoClubOpening(result, call) ||
        mReadWhenDeclaring(result, call) || mReadForumDTwoSuiters(result, call) || mReadLaterCall(result, call) ||
        mReadFirstCall(result, call))
        return;
    // A call no rule speaks of (a redouble where partner has bid, when
    // another chart hands the call over): it states nothing.
    result.mSetMeaning(CMeaning());
}

// A pass states nothing; but the first call of the auction's first round,
// which the critic otherwise reads as at most 14 points, passes a strong
// hand too when it has no suit to bid: short in an unbid suit for a takeout
// double, or without the points the double asks at its level.
void CSoloSnapshot::mReadPass(CEngineCallInfo& result) const
{
    result.mSetMeaning(CMeaning());
    if (m_numberOfCalls >= 4)
        return;
    CMeaning strong;
    strong.m_tpRange.m_min = 15;
    const int unbid = mUnbidCount();
    const int points = mTakeoutDoublePoints();
    if (unbid == 0 || points < 0) {
        result.mAddMeaning(strong);
        return;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mIsUnbid(s))
            continue;
        CMeaning shortSuit(strong);
        shortSuit.m_lengthRanges[s].m_max = unbid == 3 ? 2 : 3;
        result.mAddMeaning(shortSuit);
    }
    if (points > strong.m_tpRange.m_min) {
        CMeaning belowTheLevel(strong);
        belowTheLevel.m_tpRange.m_max = points - 1;
        result.mAddMeaning(belowTheLevel);
    }
}

// A simple overcall in the first round: every way the tree finds the long
// suit worth an overcall at its level, as bold as the overcalling riskiness.
void CSoloSnapshot::mReadSimpleOvercall(CEngineCallInfo& result, const CMeaning& base, const TSuit& suit,
                                        int level) const
{
    const int r = mRiskiness();
    struct TWay {
        int m_length;
        int m_hcp;
        int m_points;
        int m_honours;
        int m_tricksX2;
    };
    std::vector<TWay> ways;
    if (level <= 2)
        ways = {{6, 8, 0, 0, 0}, {6, level + 9 - r, 0, 0, 0}, {5, level + 9 - r, 0, 2, 0}, {5, 0, 15 - r, 0, 0}};
    else if (level == 3)
        ways = {{6, 0, 0, 0, 10}, {7, 10 - r, 0, 2, 0}, {6, 12 - r, 0, 0, 0}, {6, 0, 16 - r, 0, 0},
                {5, 0, 18 - r, 3, 0}};
    else
        ways = {{7, 0, 0, 0, 13}, {6, 17 - r, 0, 3, 0}, {6, 0, 20 - r, 0, 0}};
    bool first = true;
    for (const TWay& w : ways) {
        CMeaning way(base);
        way.m_lengthRanges[suit].m_min = w.m_length;
        way.m_hcpRange.m_min = std::max(w.m_hcp, 0);
        way.m_tpRange.m_min = std::max({w.m_points, w.m_hcp, 0});
        way.m_honourRanges[suit].m_min = w.m_honours;
        way.m_tricksX2Range.m_min = w.m_tricksX2;
        if (first)
            result.mSetMeaning(way);
        else
            result.mAddMeaning(way);
        first = false;
    }
}

void CSoloSnapshot::mUnbidSuitsAtLeast(CMeaning& meaning, int length) const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s))
            meaning.m_lengthRanges[s].m_min = length;
}

// The sandwich 1NT between the opponents' bids: a weak two-suiter in the
// unbid suits.
void CSoloSnapshot::mReadSandwichNotrump(CEngineCallInfo& result) const
{
    CMeaning meaning;
    meaning.m_tpRange = TRange(3, 10);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s))
            ShowSuit(meaning, s, 4);
    SetCodes(result, MC_SANDWICH_1NT, EXPLAIN_SANDWICH_1NT);
    result.mSetMeaning(meaning);
}

bool CSoloSnapshot::mReadAgainstFlannery(CEngineCallInfo& result, const TCall& call)
{
    if (!mOpponentsFlannery())
        return false;
    CMeaning meaning;
    if (call == DOUBLE) {
        ShowSuit(meaning, CLUBS, 4);
        ShowSuit(meaning, DIAMONDS, 4);
        meaning.m_hcpRange.m_min = 10;
        meaning.m_tpRange.m_min = 12;
        SetCodes(result, MC_TAKEOUT_DOUBLE, EXPLAIN_FOR_TAKEOUT);
    } else if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) {
        const TSuit suit = BID_STRAIN(call);
        ShowSuit(meaning, suit, 5);
        meaning.m_honourRanges[suit].m_min = 2;
        meaning.m_hcpRange.m_min = 11;
        meaning.m_tpRange.m_min = 13;
        SetCodes(result, MC_SIMPLE_OVERCALL, EXPLAIN_NATURAL);
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// The player's own 2C was Cappelletti's single-suiter, and partner has not
// bid since: a suit bid names the long suit.
bool CSoloSnapshot::mReadAfterOwnCappelletti(CEngineCallInfo& result, const TCall& call)
{
    if (m_callBack4 != BID(2, CLUBS) || m_callCodeBack4 != MC_CAPPELLETTI || IsBid(m_callBack2))
        return false;
    if (call == DOUBLE)
        return true;  // no hand type at all
    CMeaning meaning;
    if (IsSuitBid(call))
        ShowSuit(meaning, BID_STRAIN(call), 6);
    result.mSetMeaning(meaning);
    return true;
}

// The player opened a strong 2C in a weak-two system and now bids over the
// opponents' interference.
bool CSoloSnapshot::mReadAfterOwnTwoClubOpening(CEngineCallInfo& result, const TCall& call)
{
    if (m_numberOfCalls < 4 || m_callBack4 != BID(2, CLUBS) || m_callBack4 != m_openingBid || !mSystem().mIsWeakTwos())
        return false;
    CMeaning meaning;
    if (IsSuitBid(call) && mIsUnbid(BID_STRAIN(call))) {
        const TSuit suit = BID_STRAIN(call);
        ShowSuit(meaning, suit, suit <= DIAMONDS ? 6 : 5);
        SetCodes(result, MC_NEW_SUIT, EXPLAIN_NATURAL, call < BID(4, HEARTS));
    } else if (IsNotrumpBid(call)) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            meaning.m_lengthRanges[s] = TRange(2, 5);
        meaning.m_shownStrains[NOTRUMP] = true;
        SetCodes(result, MC_NOTRUMP, EXPLAIN_NATURAL, call < BID(3, NOTRUMP));
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// The player's side would declare and the opponents passed: bidding on
// agrees the strain; a double is the penalty double of the opponents' bid.
bool CSoloSnapshot::mReadWhenDeclaring(CEngineCallInfo& result, const TCall& call)
{
    if (m_wouldBeDeclarer != m_seat || m_callBack1 != PASS || m_lowestLegalBid > BID(7, DIAMONDS))
        return false;
    if (call == DOUBLE) {
        SetCodes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        return true;
    }
    CMeaning meaning;
    if (IsBid(call)) {
        const TStrain strain = BID_STRAIN(call);
        meaning.m_shownStrains[strain] = true;
        if (strain != NOTRUMP)
            meaning.m_lengthRanges[strain].m_min = 4;
    }
    SetCodes(result, MC_AGREED_SUIT, EXPLAIN_NATURAL);
    result.mSetMeaning(meaning);
    return true;
}

// Forum D's two-suited calls over the opponents' opening and response:
// every such call shows two suits of five cards and at least 3 points (5
// vulnerable), and is forcing.
bool CSoloSnapshot::mReadForumDTwoSuiters(CEngineCallInfo& result, const TCall& call)
{
    if (!mSystem().mIsForumDTwoSuiters() || m_callCodeBack3 != MC_OPENING_BID || !IsBid(m_openingBid))
        return false;
    const TStrain opening = BID_STRAIN(m_openingBid);
    const bool majorOpening = opening == HEARTS || opening == SPADES;
    const bool minorOpening = opening == CLUBS || opening == DIAMONDS;
    // The major the opening did not name.
    const TSuit otherMajor = opening == HEARTS ? SPADES : HEARTS;
    const int minimum = mTwoSuiterMinimum();
    CMeaning meaning;
    meaning.m_tpRange.m_min = minimum;
    auto twoSuiter = [&](const TSuit& first, const TSuit& second) {
        meaning.m_lengthRanges[first].m_min = 5;
        meaning.m_lengthRanges[second].m_min = 5;
        SetCodes(result, MC_FORUM_D_TWO_SUITER, EXPLAIN_TWO_SUITED, true);
        result.mSetMeaning(meaning);
        return true;
    };
    auto everyUnbidSuit = [&](const TRange& lengths) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mIsUnbid(s))
                meaning.m_lengthRanges[s] = lengths;
    };

    // Over a 1NT response: two of the opening's suit shows the other two
    // suits that matter.
    if (m_callBack1 == BID(1, NOTRUMP) && IsBid(m_callBack3)) {
        if (call != BID(2, opening))
            return false;
        if (majorOpening) {
            // The suit shown is the other major, whichever major was opened.
            meaning.m_shownStrains[otherMajor] = true;
            meaning.m_lengthRanges[otherMajor].m_min = 5;
            SetCodes(result, MC_FORUM_D_TWO_SUITER, EXPLAIN_TWO_SUITED, true);
            result.mSetMeaning(meaning);
            return true;
        }
        if (minorOpening)
            return twoSuiter(HEARTS, SPADES);
        return false;
    }

    // The opponents have bid two different suits below 2NT.
    if (IsBid(m_callBack1) && m_callBack1 < BID(2, NOTRUMP) && IsBid(m_callBack3)) {
        const TStrain right = BID_STRAIN(m_callBack1);
        const TStrain left = BID_STRAIN(m_callBack3);
        if (right != NOTRUMP && right != left) {
            const TSuit lowest = mLowestUnbidSuit();
            const TSuit highest = mHighestUnbidSuit();
            CMeaning natural;
            if (call == BID(1, NOTRUMP) && m_numberOfCalls >= 4 && m_callBack4 == PASS) {
                if (highest >= 0)
                    meaning.m_lengthRanges[highest] = TRange(4, 4);
                if (lowest >= 0) {
                    meaning.m_lengthRanges[lowest] = TRange(6, 6);
                    meaning.m_shownStrains[lowest] = true;
                }
                SetCodes(result, MC_FORUM_D_TWO_SUITER, EXPLAIN_TWO_SUITED, true);
                result.mSetMeaning(meaning);
                return true;
            }
            if ((call == DOUBLE && right == DIAMONDS) || (IsBid(call) && BID_STRAIN(call) == right)) {
                // A natural call in the right-hand opponent's suit.
                ShowSuit(natural, right, 6);
                natural.m_tpRange.m_min = 11;
                result.mSetMeaning(natural);
                return true;
            }
            if ((call == DOUBLE && left == DIAMONDS) || (IsBid(call) && BID_STRAIN(call) == left)) {
                everyUnbidSuit(TRange(5, 5));
                SetCodes(result, MC_FORUM_D_TWO_SUITER, EXPLAIN_TWO_SUITED, true);
                result.mSetMeaning(meaning);
                return true;
            }
            if (call == BID(2, NOTRUMP)) {
                mUnbidSuitsAtLeast(meaning, 5);
                SetCodes(result, MC_FORUM_D_TWO_SUITER, EXPLAIN_TWO_SUITED, true);
                result.mSetMeaning(meaning);
                return true;
            }
            return false;
        }
    }

    // The opening was raised below 2NT.
    if (m_callCodeBack1 == MC_RAISE && m_callBack1 < BID(2, NOTRUMP)) {
        const bool inOpeningSuit = IsBid(call) && BID_STRAIN(call) == opening;
        if (minorOpening) {
            if ((call == DOUBLE && opening == DIAMONDS) || inOpeningSuit)
                return twoSuiter(HEARTS, SPADES);
            if (call == BID(2, NOTRUMP))
                return twoSuiter(opening == CLUBS ? DIAMONDS : CLUBS, HEARTS);
        } else if (majorOpening) {
            if (inOpeningSuit)
                return twoSuiter(otherMajor, CLUBS);
            if (call == BID(2, NOTRUMP))
                return twoSuiter(CLUBS, DIAMONDS);
            if (call == BID(4, CLUBS))
                return twoSuiter(otherMajor, DIAMONDS);
        }
    }
    return false;
}

bool CSoloSnapshot::mReadLaterCall(CEngineCallInfo& result, const TCall& call)
{
    if (m_numberOfCalls < 4)
        return false;
    if (mFirstOwnCallPosition() >= 0) {
        mReadLaterCallAfterOwnCall(result, call);
        return true;
    }
    return mReadLaterCallAfterPasses(result, call);
}

void CSoloSnapshot::mReadLaterCallAfterOwnCall(CEngineCallInfo& result, const TCall& call)
{
    CMeaning meaning;
    if (IsNotrumpBid(call)) {
        if (m_ownShownHcp.m_min >= 10) {
            meaning.m_hcpRange.m_min = 19;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                meaning.m_lengthRanges[s].m_min = 2;
            SetCodes(result, MC_NOTRUMP, EXPLAIN_NATURAL);
        }
    } else if (call == DOUBLE) {
        if (m_lastBid >= BID(3, NOTRUMP)) {
            SetCodes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        } else if (m_callBack1 == PASS && m_callBack2 == PASS) {
            // Reopening after the own call: support for the unbid suits,
            // shortness in the left-hand opponent's, and extra values when
            // partner must answer above the two level.
            mUnbidSuitsAtLeast(meaning, 3);
            if (IsSuitBid(m_callBack3))
                meaning.m_lengthRanges[BID_STRAIN(m_callBack3)].m_max = 2;
            if (BID_LEVEL(m_lastBid) > 2)
                meaning.m_tpRange.m_min = m_ownShownPoints.m_min + 3;
            SetCodes(result, MC_REOPENING_DOUBLE, EXPLAIN_NATURAL, true);
        } else {
            mUnbidSuitsAtLeast(meaning, 3);
            SetCodes(result, MC_TAKEOUT_DOUBLE, EXPLAIN_FOR_TAKEOUT);
        }
    } else if (call == REDOUBLE) {
        meaning.m_shownStrains[HEARTS] = true;
        TSuit four = -1;
        for (TSuit s = CLUBS; s <= SPADES && four < 0; ++s)
            if (m_ownShownLengths[s].m_min >= 4)
                four = s;
        if (four == HEARTS) {
            meaning.m_lengthRanges[HEARTS].m_min = 6;
            SetCodes(result, MC_OWN_SUIT_REBID, EXPLAIN_NATURAL);
        } else {
            meaning.m_lengthRanges[HEARTS].m_min = 4;
            if (four >= 0) {
                meaning.m_hcpRange.m_min = 19;
                meaning.m_tpRange.m_min = 20;
                meaning.m_lengthRanges[four].m_min = 5;
            }
            SetCodes(result, MC_NEW_SUIT, EXPLAIN_NATURAL);
        }
    } else if (IsSuitBid(call)) {
        mReadOwnSuitBid(result, call);
        return;
    }
    result.mSetMeaning(meaning);
}

// A suit bid after the own earlier call: support for a suit of a
// three-suited double, a rebid of the own suit, or a new suit.
void CSoloSnapshot::mReadOwnSuitBid(CEngineCallInfo& result, const TCall& call)
{
    const TSuit suit = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    CMeaning meaning;
    meaning.m_shownStrains[suit] = true;

    bool showedThreeSuits = false;
    for (int i = m_numberOfCalls - 4; i >= 0 && !showedThreeSuits; i -= 4) {
        int suits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_callMeanings[i].m_lengthRanges[s].m_min >= 3)
                ++suits;
        showedThreeSuits = suits >= 2;
    }
    const int shownLength = m_ownShownLengths[suit].m_min;
    if (showedThreeSuits && shownLength >= 3) {
        meaning.m_lengthRanges[suit].m_min = shownLength + 1;
        if (m_ownShownPoints.m_min < 8) {
            meaning.m_tpRange.m_min = 8;
            meaning.m_hcpRange.m_min = 6;
        } else if (m_ownShownPoints.m_min < 13) {
            meaning.m_tpRange.m_min = 13;
            meaning.m_hcpRange.m_min = 11;
        }
        SetCodes(result, MC_OWN_SUIT_REBID, EXPLAIN_NATURAL);
        result.mSetMeaning(meaning);
        return;
    }

    TSuit own = -1;
    for (TSuit s = CLUBS; s <= SPADES && own < 0; ++s)
        if (m_ownShownLengths[s].m_min == 3)
            own = s;
    if (own == suit) {
        meaning.m_lengthRanges[suit].m_min = level < 4 ? 6 : 7;
        SetCodes(result, MC_OWN_SUIT_REBID, EXPLAIN_NATURAL);
    } else {
        meaning.m_lengthRanges[suit].m_min = 4;
        SetCodes(result, MC_NEW_SUIT, EXPLAIN_NATURAL);
        if (own >= 0) {
            if (call == m_lowestLegalBids[suit]) {
                if (own < suit && level >= 2) {
                    // A reverse.
                    meaning.m_hcpRange.m_min = 16;
                    meaning.m_tpRange.m_min = 17;
                    meaning.m_lengthRanges[own].m_min = 5;
                } else {
                    meaning.m_hcpRange.m_max = 17;
                    meaning.m_tpRange.m_max = 18;
                }
            } else {
                // A jump in a new suit.
                meaning.m_hcpRange.m_min = 19;
                meaning.m_tpRange.m_min = 20;
                meaning.m_lengthRanges[own].m_min = 5;
            }
        }
    }
    result.mSetMeaning(meaning);
}

// The later calls of a player who has only passed so far.
bool CSoloSnapshot::mReadLaterCallAfterPasses(CEngineCallInfo& result, const TCall& call)
{
    CMeaning meaning;
    const bool twoPasses = m_callBack1 == PASS && m_callBack2 == PASS;
    // Balancing over a low suit bid after two passes.
    if (twoPasses && m_lastBid <= BID(2, HEARTS) && m_lastBid != BID(1, NOTRUMP) && !IsNotrumpBid(call)) {
        meaning.m_tpRange.m_min = 9;
        if (call == DOUBLE) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (mIsUnbid(s))
                    meaning.m_lengthRanges[s].m_min = s <= DIAMONDS ? 3 : 4;
            SetCodes(result, MC_TAKEOUT_DOUBLE, EXPLAIN_BALANCING);
            result.mSetMeaning(meaning);
            return true;
        }
        if (IsSuitBid(call)) {
            ShowSuit(meaning, BID_STRAIN(call), 5);
            result.mSetMeaning(meaning);
            return true;
        }
        return false;
    }
    if (call == BID(2, NOTRUMP) && mSystem().mIsLaMajeure()) {
        meaning.m_tpRange.m_min = m_weVulnerable ? 12 : 9;
        int found = 0;
        for (TSuit s = CLUBS; s <= SPADES && found < 2; ++s) {
            if (mIsUnbid(s)) {
                meaning.m_lengthRanges[s].m_min = 5;
                ++found;
            }
        }
        SetCodes(result, MC_UNUSUAL_NOTRUMP, EXPLAIN_UNUSUAL, true);
    } else if (call == BID(1, NOTRUMP) && mSystem().mIsSandwichNotrumpOn()) {
        mReadSandwichNotrump(result);
        return true;
    } else if (IsNotrumpBid(call)) {
        // States nothing.
    } else if (IsSuitBid(call)) {
        // Ten points, or the high cards and length of a suit worth bidding
        // (13 together), or a suit of four and a half playing tricks.
        const TSuit suit = BID_STRAIN(call);
        ShowSuit(meaning, suit, 6);
        SetCodes(result, MC_SIMPLE_OVERCALL, EXPLAIN_NATURAL);
        std::vector<CMeaning> alternatives;
        CMeaning points(meaning);
        points.m_tpRange.m_min = 10;
        alternatives.push_back(points);
        for (int length = 6; length <= 8; ++length) {
            CMeaning highCards(meaning);
            highCards.m_lengthRanges[suit].m_min = length;
            highCards.m_hcpRange.m_min = 13 - length;
            alternatives.push_back(highCards);
        }
        CMeaning tricks(meaning);
        tricks.m_tricksX2Range.m_min = 9;
        alternatives.push_back(tricks);
        result.mSetMeaning(alternatives.front());
        for (size_t i = 1; i < alternatives.size(); ++i)
            result.mAddMeaning(alternatives[i]);
        return true;
    } else if (call == DOUBLE) {
        if (m_lastBid >= BID(3, NOTRUMP) || mUnbidCount() < 2) {
            SetCodes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        } else {
            meaning.m_tpRange.m_min = 10;
            if (mIsUnbid(HEARTS) && mIsUnbid(SPADES) && twoPasses) {
                meaning.m_lengthRanges[HEARTS].m_min = 4;
                meaning.m_lengthRanges[SPADES].m_min = 4;
            } else {
                mUnbidSuitsAtLeast(meaning, 4);
            }
            SetCodes(result, MC_TAKEOUT_DOUBLE, EXPLAIN_FOR_TAKEOUT);
        }
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// The first call: La Majeure's strong cue bids and two-suiters, sandwich and
// strong notrump, simple and jump overcalls, and the takeout double.
bool CSoloSnapshot::mReadFirstCall(CEngineCallInfo& result, const TCall& call)
{
    if (m_numberOfCalls > 3)
        return false;
    CMeaning meaning;
    if (mSystem().mIsLaMajeure() && m_callBack1 < BID(1, NOTRUMP)) {
        // The cue bids exist only over the opponents' one-level suits.
        if (call == BID(2, NOTRUMP) || (IsBid(m_callBack3) && call == m_callBack3 + 16)) {
            meaning.m_tpRange.m_min = 14;
            mUnbidSuitsAtLeast(meaning, 5);
            SetCodes(result, MC_LA_MAJEURE_TWO_SUITER, EXPLAIN_LA_MAJEURE_TWO_SUITER);
            result.mSetMeaning(meaning);
            return true;
        }
        if (IsBid(m_callBack1) && call == m_callBack1 + 16) {
            meaning.m_tpRange.m_min = 14;
            ShowSuit(meaning, BID_STRAIN(call), 6);
            SetCodes(result, MC_SIMPLE_OVERCALL, EXPLAIN_NATURAL);
            result.mSetMeaning(meaning);
            return true;
        }
    }
    if (call == BID(1, NOTRUMP) && mSystem().mIsSandwichNotrumpOn()) {
        mReadSandwichNotrump(result);
        return true;
    }
    if (IsNotrumpBid(call)) {
        meaning.m_hcpRange.m_min = call == BID(1, NOTRUMP) ? 16 : 18;
        SetCodes(result, MC_NOTRUMP, EXPLAIN_NATURAL);
    } else if (IsSuitBid(call)) {
        const TSuit suit = BID_STRAIN(call);
        const int level = BID_LEVEL(call);
        meaning.m_shownStrains[suit] = true;
        // The cheapest bid in a suit the opponents named only artificially
        // (a strong club, a negative 1D) is no jump: 2D over 1C P 1D.
        if (call < m_lastBid + 16 || (call == m_lowestLegalBids[suit] && mIsUnbid(suit))) {
            SetCodes(result, MC_SIMPLE_OVERCALL, EXPLAIN_NATURAL);
            mReadSimpleOvercall(result, meaning, suit, level);
            return true;
        } else if (call < BID(4, HEARTS)) {
            meaning.m_hcpRange = TRange(3, 10);
            meaning.m_tpRange = TRange(7, 12);
            meaning.m_lengthRanges[suit].m_min = level + 4;
            SetCodes(result, MC_JUMP_OVERCALL, EXPLAIN_WEAK_JUMP_OVERCALL);
        } else {
            meaning.m_lengthRanges[suit].m_min = 7;
            meaning.m_tpRange.m_min = 10;
            meaning.m_tricksX2Range.m_min = 7;
        }
    } else if (call == DOUBLE) {
        if (m_lastBid >= BID(3, NOTRUMP)) {
            SetCodes(result, MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
        } else {
            // A three-suiter too strong to pass: four cards in each unbid
            // suit and HCP by the level of the last bid.
            CMeaning threeSuiter;
            mUnbidSuitsAtLeast(threeSuiter, 4);
            threeSuiter.m_hcpRange.m_min = BID_LEVEL(m_lastBid) + 9;
            if (mUnbidCount() == 4) {
                meaning.m_lengthRanges[CLUBS].m_min = 2;
                meaning.m_lengthRanges[DIAMONDS].m_min = 2;
            } else {
                mUnbidSuitsAtLeast(meaning, mUnbidCount() == 3 ? 3 : 4);
            }
            // The points the tree asks for the double, by the level at
            // which partner answers in the first unbid suit.
            const int points = mTakeoutDoublePoints();
            meaning.m_tpRange.m_min = points >= 0 ? points : 20;
            SetCodes(result, MC_TAKEOUT_DOUBLE, EXPLAIN_FOR_TAKEOUT);
            result.mSetMeaning(meaning);
            if (mUnbidCount() < 4 && m_lastBid <= BID(2, SPADES))
                result.mAddMeaning(threeSuiter);
            return true;
        }
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}
