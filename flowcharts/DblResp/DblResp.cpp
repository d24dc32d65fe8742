#include "flowcharts/DblResp/DblResp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Leben/Leben.h"
#include "flowcharts/frame/CallKinds.h"

// The chart's registration, when it applies and what each call of the
// doubler's partner shows. The tree is in Tree.cpp and the files beside it.

class CDblRespInterpChart final : public CFlowchartInterpChart<CDblRespSnapshot> {};
class CDblRespComputeChart final : public CFlowchartComputeChart<CDblRespFlowchart> {};

CDblRespInterpChart gDblRespInterpChart;
CDblRespComputeChart gDblRespComputeChart;

namespace {

bool IsOneOfASuit(TCall bid)
{
    return bid >= ONE_CLUB && bid <= ONE_SPADE;
}

// The suit shown with at least four cards of a major or five of a minor.
void ShowNaturalSuit(CMeaningBuilder& meaning, TSuit suit)
{
    meaning.mShows(suit).mLengthMin(suit, IsMajor(suit) ? 4 : 5);
}

// The pass that converts partner's double of the opening, for penalties:
// five trumps without a four-card major to show, or six trumps (at the
// three level five) whatever the rest.
void PenaltyPass(CEngineCallInfo& result, TCall opening)
{
    const TSuit suit = StrainOf(opening);
    result.m_meaningCode = MC_PENALTY_PASS;
    result.m_secondCode = EXPLAIN_FOR_PENALTY;
    CMeaningBuilder noMajor;
    noMajor.mLengthMin(suit, 5);
    for (TSuit s : {HEARTS, SPADES})
        if (s != suit)
            noMajor.mLengthMax(s, 3);
    result.mSetMeaning(noMajor);
    result.mAddMeaning(CMeaningBuilder().mLengthMin(suit, LevelOf(opening) >= 3 ? 5 : 6));
    // Over a two-level opening five trumps with two honours and 6 HCP pass
    // whatever the majors.
    if (LevelOf(opening) == 2)
        result.mAddMeaning(CMeaningBuilder().mLengthMin(suit, 5).mHcpMin(6));
}

} // namespace

bool CDblRespSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 2 && m_callCodeBack2 == MC_TAKEOUT_DOUBLE;
}

void CDblRespSnapshot::mPrepare(const CChartContext&)
{
    m_openingStrain = IsBid(m_openingBid) ? StrainOf(m_openingBid) : CLUBS;
}

bool CDblRespSnapshot::mIsSupportRedouble() const
{
    if (m_callCodeBack1 == MC_SUPPORT_DOUBLE)
        return true;
    const CConventionSettings& theirs = mTheirs();
    if (!theirs.mIsSupportDoublesOn() || m_numberOfCalls < 5 || m_callBack5 != m_openingBid)
        return false;
    if (m_openingBid != ONE_CLUB && m_openingBid != ONE_DIAMOND)
        return false;
    if (m_openingBid == ONE_CLUB && theirs.mIsPrecision())
        return false;
    if (m_callBack3 != ONE_HEART && m_callBack3 != ONE_SPADE)
        return false;
    return m_shownMeanings[m_rightOpponent].m_lengthRanges[StrainOf(m_callBack3)].m_min > 0;
}

bool CDblRespSnapshot::mLebensohlAfterTheirWeakTwo() const
{
    if (!mOurs().mIsLebensohlResponsesToWeakTwoDoubledOn() || !mTheirs().mIsWeakTwos())
        return false;
    if (m_callBack3 != m_openingBid || m_callBack1 != PASS)
        return false;
    if (m_openingBid != TWO_DIAMONDS && m_openingBid != TWO_HEARTS && m_openingBid != TWO_SPADES)
        return false;
    return !(m_openingBid == TWO_DIAMONDS && mTheirs().mIsFlannery());
}

bool CDblRespSnapshot::mResponsiveMeaning(CMeaningBuilder& meaning) const
{
    const TStrain s = StrainOf(m_callBack1);
    const int level = LevelOf(m_callBack1);
    if (IsMinor(s)) {
        for (TSuit other = CLUBS; other <= SPADES; ++other)
            if (other != s)
                meaning.mLengthMin(other, 3);
        meaning.mTpMin(level <= 2 ? 7 : level == 3 ? 10 : 13);
    } else {
        meaning.mLengthMin(CLUBS, 4).mLengthMin(DIAMONDS, 4).mLengthMax(s == HEARTS ? SPADES : HEARTS, 3);
        if (level <= 3)
            meaning.mTpMin(level <= 2 ? 10 : 13);
    }
    return true;
}

void CDblRespSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const bool afterOpening = m_numberOfCalls >= 3 && m_callBack3 == m_openingBid;
    if (afterOpening && m_callBack1 == PASS) {
        if ((IsOneOfASuit(m_openingBid) || (m_openingBid == TWO_CLUBS && mOurs().mIsPrecision())) &&
            mInterpretAfterPass(result, call))
            return;
        if (m_openingBid >= THREE_CLUBS && m_openingBid <= THREE_SPADES &&
            mInterpretAfterThreeLevelOpening(result, call))
            return;
    }
    if (afterOpening && m_callBack1 == REDOUBLE && IsOneOfASuit(m_openingBid)) {
        mInterpretAfterRedouble(result, call);
        return;
    }
    if (afterOpening && IsOneOfASuit(m_openingBid) && IsBid(m_callBack1) && mInterpretAfterBid(result, call))
        return;
    if (mLebensohlAfterTheirWeakTwo()) {
        mDelegateInterpretation<CLebenSnapshot>(result, call, context);
        return;
    }
    mInterpretGeneral(result, call);
}

// Left-hand opponent opened one of a suit (or a Precision 2C), partner
// doubled, a pass on the right.
bool CDblRespSnapshot::mInterpretAfterPass(CEngineCallInfo& result, const TCall& call)
{
    const TSuit opening = m_openingStrain;
    CMeaningBuilder meaning;
    auto otherSuits = [&](int minorMax, int majorMax, int shortest = 2) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != opening)
                meaning.mLength(s, shortest, IsMajor(s) ? majorMax : minorMax);
    };
    if (call == PASS) {
        PenaltyPass(result, m_openingBid);
        return true;
    } else if (call == DOUBLE) {
        return true;
    } else if (call == ONE_NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // The weak hand prefers 1NT to a minor it would have to bid at the
        // two level, however long, and counts no shortness.
        meaning.mShows(NOTRUMP).mHcp(6, 10);
        otherSuits(13, 3, 1);
        meaning.mLengthMin(opening, 2).mStopperMin(opening, 1);
    } else if (call == TWO_NOTRUMP) {
        result.m_meaningCode = MC_INVITATIONAL_ADVANCE;
        // The invitation holds their suit; like 1NT it counts no shortness
        // in the other suits.
        meaning.mShows(NOTRUMP).mHcp(10, 12);
        otherSuits(5, 3, 1);
        meaning.mLengthMin(opening, 2).mStopperMin(opening, 2);
    } else if (call == THREE_NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // Game in notrump from 12 HCP with their suit held, counting no
        // shortness.
        meaning.mShows(NOTRUMP).mHcpMin(12).mTpMax(17);
        otherSuits(13, 3, 1);
        meaning.mLengthMin(opening, 2).mStopperMin(opening, 2);
    } else if (IsNotrumpBid(call)) {
        meaning.mShows(NOTRUMP);
    } else if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 7).mTpMax(9);
    } else if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        const TSuit s = StrainOf(call);
        result.mSetMeaning(CMeaningBuilder().mShows(s).mLengthMin(s, 6).mTpMax(9));
        result.mAddMeaning(CMeaningBuilder().mShows(s).mLengthMin(s, 5).mTp(13, 17));
        return true;
    } else if (call > m_openingBid + 32 && call <= FIVE_DIAMONDS) {
        result.m_meaningCode = MC_PREEMPTIVE_ADVANCE;
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 6).mTpMax(9);
    } else if (call == m_openingBid + 32) {
        return true;
    } else if (call > m_openingBid + 16 && call <= FIVE_DIAMONDS) {
        const TSuit s = StrainOf(call);
        result.m_meaningCode = MC_INVITATIONAL_ADVANCE;
        ShowNaturalSuit(meaning, s);
        if (IsMinor(s))
            for (TSuit major : {HEARTS, SPADES})
                if (major != opening)
                    meaning.mLengthMax(major, 3);
        meaning.mTp(10, 12);
    } else if (call == m_openingBid + 16) {
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
        result.m_gameForcing = true;
        meaning.mTpMin(13);
    } else if (IsBid(call) && call < m_openingBid + 16) {
        // The weak hand's best suit, three cards when nothing longer is
        // unbid; without a five-card suit outside the opener's the hand
        // that has no jump, no notrump and no cue bid bids it up to 11
        // points.
        const TSuit s = StrainOf(call);
        meaning.mShows(s).mLengthMin(s, 3);
        result.mSetMeaning(CMeaningBuilder(meaning).mTpMax(9));
        for (TSuit other = CLUBS; other <= SPADES; ++other)
            if (other != opening)
                meaning.mLengthMax(other, 4);
        result.mAddMeaning(meaning.mTpMax(11));
        return true;
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// Left-hand opponent opened at the three level, partner doubled, a pass on
// the right.
bool CDblRespSnapshot::mInterpretAfterThreeLevelOpening(CEngineCallInfo& result, const TCall& call)
{
    const TSuit opening = m_openingStrain;
    CMeaningBuilder meaning;
    if (call == PASS) {
        PenaltyPass(result, m_openingBid);
        return true;
    } else if (call == DOUBLE) {
        return true;
    } else if (call == THREE_NOTRUMP) {
        result.m_meaningCode = MC_NOTRUMP;
        // Their suit well held, no five-card major.
        meaning.mShows(NOTRUMP).mHcpMin(8).mStopperMin(opening, 2).mLengthMin(opening, 2);
        for (TSuit s : {HEARTS, SPADES})
            if (s != opening)
                meaning.mLengthMax(s, 4);
    } else if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        meaning.mTpMin(17);
    } else if (IsNotrumpBid(call)) {
    } else if (call == FOUR_HEARTS || call == FOUR_SPADES || call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        const TSuit s = StrainOf(call);
        const int major = IsMajor(s) ? 1 : 0;
        result.mSetMeaning(CMeaningBuilder().mShows(s).mLengthMin(s, 6 - major).mTpMax(8));
        result.mAddMeaning(CMeaningBuilder().mShows(s).mLengthMin(s, 5 - major).mTp(10, 16));
        return true;
    } else if (IsBid(call) && call > m_openingBid + 16) {
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 5).mTp(9, 11);
    } else if (call == m_openingBid + 16) {
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
        result.m_gameForcing = true;
        meaning.mTpMin(13);
    } else if (IsBid(call) && call > m_openingBid) {
        // Below the 10 HCP, or 10 points with a four-card major or a
        // five-card minor, that bid game.
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 4).mTpMax(9);
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// Partner doubled the opening and the right-hand opponent redoubled.
void CDblRespSnapshot::mInterpretAfterRedouble(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
    } else if (IsSuitBid(call)) {
        // Four cards from 6 points, or the longest unbid suit of five at
        // any strength.
        const TSuit s = StrainOf(call);
        meaning.mShows(s);
        result.mSetMeaning(CMeaningBuilder(meaning).mLengthMin(s, 4).mTpMin(6));
        result.mAddMeaning(meaning.mLengthMin(s, 5));
        return;
    } else {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != m_openingStrain)
                meaning.mLengthMax(s, 4);
    }
    result.mSetMeaning(meaning);
}

// Partner doubled the one-level opening and the right-hand opponent bid.
bool CDblRespSnapshot::mInterpretAfterBid(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    auto notrump = [&](int hcpMin, int hcpMax) {
        result.m_meaningCode = MC_NOTRUMP;
        // Their suit held; a four-card major or five-card minor may be
        // too weak or too short to jump in.
        meaning.mShows(NOTRUMP).mHcp(hcpMin, hcpMax).mStopperMin(m_openingStrain, 2);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_unbidSuits[s])
                meaning.mLengthMax(s, IsMajor(s) ? 4 : 5);
    };
    if (call == PASS) {
    } else if (call == DOUBLE) {
        if (mOurs().mIsResponsiveDoublesOn() && m_callBack1 <= FOUR_DIAMONDS &&
            StrainOf(m_callBack1) == m_openingStrain) {
            result.m_meaningCode = MC_RESPONSIVE_DOUBLE;
            result.m_secondCode = EXPLAIN_RESPONSIVE;
            result.m_forcing = true;
            mResponsiveMeaning(meaning);
        } else {
            result.m_meaningCode = MC_PENALTY_DOUBLE;
            result.m_secondCode = EXPLAIN_FOR_PENALTY;
            if (IsSuitBid(m_callBack1))
                meaning.mLengthMin(StrainOf(m_callBack1), 3);
            meaning.mHcpMin(7);
        }
    } else if (call == ONE_NOTRUMP) {
        // Up to 10 HCP with their suit stopped, from 6 HCP or 7 points.
        notrump(6, 10);
        result.mSetMeaning(meaning);
        result.mAddMeaning(CMeaningBuilder(meaning).mHcp(0, 10).mTpMin(7));
        return true;
    } else if (call == TWO_NOTRUMP) {
        notrump(9, 13);
    } else if (call == THREE_NOTRUMP) {
        notrump(12, 37);
    } else if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        return true;
    } else if (IsNotrumpBid(call)) {
    } else if (IsSuitBid(call) && call == m_lowestLegalBids[m_openingStrain]) {
        // The tree invites on 10 in HCP and shape, which a shapely hand
        // reaches on two points fewer.
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_forcing = true;
        meaning.mTpMin(8);
    } else if (IsSuitBid(call)) {
        const TSuit s = StrainOf(call);
        const int cheapest = m_lowestLegalBids[s];
        ShowNaturalSuit(meaning, s);
        // The tree counts HCP and shape (a void four, a singleton two, a
        // long major a point a card): 10 of them invite, 13 bid game, which
        // a shapely hand reaches on two points fewer.
        if (call == cheapest && call < FOUR_HEARTS) {
            // Five points, or whatever the points a five-card suit at the
            // two level or a six-card suit.
            result.mSetMeaning(CMeaningBuilder(meaning).mTpMin(5));
            result.mAddMeaning(CMeaningBuilder(meaning).mLengthMin(s, LevelOf(call) <= 2 ? 5 : 6));
            return true;
        } else if (call == cheapest) {
            // At four hearts and above the cheapest bid shows the values of
            // the invitational jumps below it.
            meaning.mTp(8, 13);
        } else if (call == cheapest + 16 && call < FOUR_HEARTS) {
            result.m_meaningCode = MC_INVITATIONAL_ADVANCE;
            meaning.mTp(8, 13);
        } else if (call >= FOUR_HEARTS) {
            meaning.mTpMin(8);
        } else {
            return false;
        }
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

void CDblRespSnapshot::mInterpretGeneral(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    const bool passOnRight = m_callBack1 == PASS;
    // A responsive double later in the auction.
    if (call == DOUBLE && IsOneOfASuit(m_callBack3) && mOurs().mIsResponsiveDoublesOn() && IsBid(m_callBack1) &&
        m_callBack1 > ONE_CLUB && StrainOf(m_callBack1) == StrainOf(m_callBack3) && m_callBack1 <= FOUR_DIAMONDS) {
        result.m_meaningCode = MC_RESPONSIVE_DOUBLE;
        result.m_secondCode = EXPLAIN_RESPONSIVE;
        result.m_forcing = true;
        mResponsiveMeaning(meaning);
        result.mSetMeaning(meaning);
        return;
    }
    // Over a redouble that is no support redouble.
    if (m_callBack1 == REDOUBLE && !mIsSupportRedouble()) {
        if (IsNotrumpBid(call)) {
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mShows(NOTRUMP);
        } else if (IsSuitBid(call)) {
            const TSuit s = StrainOf(call);
            result.m_meaningCode = MC_NEW_SUIT;
            meaning.mShows(s);
            if (!mForumD())
                meaning.mLengthMin(s, 5);
            else if (call == m_lowestLegalBids[s])
                meaning.mLength(s, IsMinor(s) ? 5 : 4);
            else
                meaning.mLengthMin(s, IsMinor(s) ? 6 : 5);
        } else if (call != PASS) {
            return;
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (call == PASS) {
        // Their notrump opening doubled is defended on the combined HCP
        // alone.
        if (m_openingStrain == NOTRUMP && !IsBid(m_callBack1))
            meaning.mHcpMin(mNotrumpDefenceHcp() - m_partnerShownHcp.m_min);
        if (passOnRight) {
            result.m_secondCode = EXPLAIN_FOR_PENALTY;
            // Over four clubs and above a pass says nothing of the trumps.
            if (IsSuitBid(m_lastBid) && m_lastBid < FOUR_CLUBS && m_openingStrain != NOTRUMP)
                meaning.mLengthMin(StrainOf(m_lastBid), 5);
            // Over their notrump rebid: 10 HCP and no long suit of one's own.
            if (IsNotrumpBid(m_lastBid) && m_lastBid < FOUR_CLUBS && m_openingStrain != NOTRUMP) {
                meaning.mHcpMin(10);
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    if (m_unbidSuits[s])
                        meaning.mLengthMax(s, 4);
            } else if (m_lastBid < FOUR_CLUBS && m_openingStrain != NOTRUMP && IsSuitBid(m_lastBid)) {
                // Five trumps at the one level deny a four-card major; six,
                // or five higher up, say nothing of the majors.
                CMeaningBuilder longTrumps = CMeaningBuilder(meaning).mLengthMin(
                    StrainOf(m_lastBid), LevelOf(m_lastBid) == 1 ? 6 : 5);
                for (TSuit s : {HEARTS, SPADES})
                    if (m_unbidSuits[s])
                        meaning.mLengthMax(s, 3);
                result.mSetMeaning(meaning);
                result.mAddMeaning(longTrumps);
                return;
            }
        }
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
    } else if (!IsBid(call)) {
        return;
    } else if (StrainOf(call) == m_openingStrain && m_shownMeanings[m_opener].m_shownStrains[m_openingStrain]) {
        // A cue bid of their suit; an artificial opening (a strong club)
        // names none.
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        if (mForumD()) {
            result.m_forcing = true;
            result.m_secondCode = EXPLAIN_STRENGTH_SHOWING_CUEBID;
            if (IsBid(m_callBack1))
                meaning.mTpMin(11).mHcpMin(10);
            else
                meaning.mTpMin(9).mHcpMin(8);
        } else {
            // Over their bid the tree cue-bids from 10 in HCP and shape too.
            result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
            result.m_gameForcing = true;
            meaning.mTpMin(IsBid(m_callBack1) ? 8 : 13);
        }
    } else {
        // Opposite a double with a pass on the right the hand of 13 points
        // cue-bids only when the cue bid is cheap and it holds the unbid
        // majors (or a six-card suit); otherwise it jumps or bids notrump.
        const bool jump = IsBid(call) && call >= m_lowestLegalBid + 16;
        const bool strongAnswer = !mForumD() && (jump || call == TWO_NOTRUMP);
        // Their notrump opening doubled: the take-out of a hand too weak to
        // defend, by its HCP.
        const bool notrumpTakeOut = passOnRight && m_openingStrain == NOTRUMP && IsSuitBid(call) && !jump;
        if (notrumpTakeOut) {
            const TSuit s = StrainOf(call);
            meaning.mShows(s).mLengthMin(s, 3).mHcpMax(mNotrumpDefenceHcp() - 1 - m_partnerShownHcp.m_min);
            result.m_meaningCode = MC_NEW_SUIT;
            result.mSetMeaning(meaning);
            return;
        }
        // 3NT as the cheapest notrump: from 10 HCP with their suit held.
        const bool notrumpGameCheapest =
            !mForumD() && call == THREE_NOTRUMP && m_lowestLegalBids[NOTRUMP] == THREE_NOTRUMP;
        // 1NT is counted in HCP alone: shortness adds nothing to it.
        if (passOnRight && !strongAnswer && !notrumpGameCheapest && call != ONE_NOTRUMP)
            meaning.mTpMax(12);
        if (call == ONE_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mHcp(7, 10);
            // Over their bid, as over a bid straight after the opening, the
            // tree bids 1NT with their suit held from 7 points.
            if (IsBid(m_callBack1) && !mForumD()) {
                result.mSetMeaning(meaning);
                result.mAddMeaning(CMeaningBuilder(meaning).mHcp(0, 10).mTpMin(7));
                return;
            }
        } else if (call == TWO_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mHcp(11, mForumD() ? 12 : passOnRight ? 37 : 13);
        } else if (call == THREE_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            if (mForumD())
                meaning.mHcp(13, 14);
            else if (notrumpGameCheapest && IsSuitBid(m_lastBid))
                meaning.mHcpMin(10).mStopperMin(StrainOf(m_lastBid), 2);
            else
                meaning.mHcpMin(14);
        } else if (call == FOUR_NOTRUMP) {
            result.m_meaningCode = MC_ACE_ASK;
            result.m_secondCode = EXPLAIN_BLACKWOOD;
        } else if (IsNotrumpBid(call)) {
        } else {
            const TSuit s = StrainOf(call);
            result.m_meaningCode = MC_NEW_SUIT;
            meaning.mShows(s).mLengthMin(s, 4);
            const bool doubleJump = call >= m_lowestLegalBid + 32;
            if (mForumD() && IsBid(m_callBack1)) {
                if (jump)
                    meaning.mTp(8, 10);
                else
                    meaning.mTp(5, 7);
                meaning.mLengthMin(s, IsMajor(s) ? 4 : 5);
            } else if (mForumD()) {
                if (call >= FOUR_HEARTS)
                    meaning.mLengthMin(s, 5).mTpMin(8);
                else if (doubleJump)
                    meaning.mTp(8, 10).mLength(s, 5);
                else if (jump) {
                    meaning.mTp(8, 10);
                    if (IsMajor(s))
                        meaning.mLength(s, 4);
                    else
                        meaning.mLengthMin(s, 5);
                } else {
                    meaning.mTpMax(7);
                }
            } else {
                if (IsBid(m_callBack1)) {
                    // Four points compete in a known fit.
                    meaning.mTpMin(4);
                    const int partnerLow = m_partnerShownLengths[s].m_min;
                    if (IsMajor(s))
                        meaning.mLengthMin(s, 4);
                    else
                        meaning.mLengthMin(s, partnerLow < 4 ? 5 : 8 - partnerLow);
                }
                // Over their bid the tree jumps from 10 in HCP and shape,
                // which a shapely hand reaches on two points fewer.
                if (jump) {
                    meaning.mTpMin(IsBid(m_callBack1) ? 8 : 10);
                } else if (passOnRight) {
                    // The weak hand's best suit, three cards when nothing
                    // longer is unbid; with 10-12 points and no major the
                    // minor the auction has already raised to the three
                    // level.
                    CMeaning invitation = CMeaningBuilder(meaning).mLengthMin(s, 3).mTp(10, 37).mMeaning();
                    CMeaning game = CMeaningBuilder(meaning).mLengthMin(s, 4).mTp(10, 37).mMeaning();
                    // Or, when they have bid two suits, the unbid major of
                    // three cards on 10-12 points without three cards in an
                    // unbid minor.
                    CMeaningBuilder majorPreference = CMeaningBuilder(meaning).mLengthMin(s, 3).mTp(10, 12);
                    for (TSuit minor : {CLUBS, DIAMONDS})
                        if (m_unbidSuits[minor])
                            majorPreference.mLengthMax(minor, 2);
                    meaning.mLengthMin(s, 3).mTpMax(9);
                    result.mSetMeaning(meaning);
                    // The minor of 10 points or more where the auction
                    // leaves no jump (the hand without a cheap cue bid or
                    // a four-card major); at game level the major or minor
                    // of 10 points or more.
                    if (!IsMajor(s))
                        result.mAddMeaning(invitation);
                    else if (call <= THREE_SPADES && mTheyBidTwoSuits())
                        result.mAddMeaning(majorPreference);
                    if (call >= FOUR_HEARTS)
                        result.mAddMeaning(game);
                    return;
                }
            }
        }
    }
    result.mSetMeaning(meaning);
}
