#include "flowcharts/DblRebid/DblRebid.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/frame/CallKinds.h"

#include <algorithm>
#include <set>

// The chart's registration, when it applies, the words it derives and what
// each of the doubler's rebids shows. The tree is in Tree.cpp and
// TreeDirect.cpp.

class CDblRebidInterpChart final : public CFlowchartInterpChart<CDblRebidSnapshot> {};
class CDblRebidComputeChart final : public CFlowchartComputeChart<CDblRebidFlowchart> {};

CDblRebidInterpChart gDblRebidInterpChart;
CDblRebidComputeChart gDblRebidComputeChart;

bool CDblRebidSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls > 4 && m_callCodeBack4 == MC_TAKEOUT_DOUBLE;
}

void CDblRebidSnapshot::mPrepare(const CChartContext&)
{
    m_doubledStrain = 5;
    const TCall doubled = mDoubledBid();
    if (IsBid(doubled))
        m_doubledStrain = StrainOf(doubled);
    if (m_doubledStrain == NOTRUMP)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_opponentBidSuits[s])
                m_doubledStrain = s;

    // The suits the opponents' calls before the double showed, one strain
    // each: a notrump bid or an artificial call that shows no single suit
    // does not count.
    std::set<TSuit> shown;
    for (int i = (m_numberOfCalls + 1) % 2; i < m_numberOfCalls - 4; i += 2) {
        const TStrain strain = m_callMeanings[i].mGetSingleShownStrain();
        if (strain <= SPADES)
            shown.insert(strain);
    }
    m_opponentsOneSuit = shown.size() < 2;
}

TCall CDblRebidSnapshot::mDoubledBid() const
{
    if (m_numberOfCalls >= 5 && IsBid(m_callBack5))
        return m_callBack5;
    if (m_numberOfCalls >= 7 && IsBid(m_callBack7))
        return m_callBack7;
    return NO_CALL;
}

bool CDblRebidSnapshot::mPartnerJumped() const
{
    const TCall doubled = mDoubledBid();
    return IsBid(doubled) && IsBid(m_callBack2) && doubled + 16 < m_callBack2 && m_callBack2 < doubled + 32;
}

int CDblRebidSnapshot::mWeakTwoAllowance() const
{
    return IsBid(m_callBack5) && m_callBack5 >= TWO_DIAMONDS && mTheirs().mIsWeakTwos() ? 3 : 0;
}

void CDblRebidSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.mSetMeaning(CMeaningBuilder().mTpMin(30 - m_partnerShownPoints.m_min));
        // Over partner's game in a major on 8 points or more the big hand
        // (18 points or 17 HCP) asks.
        if (IsBid(m_callBack2) && m_callBack2 >= FOUR_HEARTS && m_partnerShownPoints.m_min >= 8) {
            result.mAddMeaning(CMeaningBuilder().mTpMin(kBigHandPoints));
            result.mAddMeaning(CMeaningBuilder().mHcpMin(kBigHandHcp));
        }
        return;
    }
    // The opponents contest at game level: the constructive reading.
    if (m_lastBid >= FOUR_HEARTS && m_wouldBeDeclarer != m_partner) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    const bool responsive = mOurs().mIsResponsiveDoublesOn() && m_callBack2 == DOUBLE;
    if (m_opponentsOneSuit && m_callBack5 != PASS && !responsive && mInterpretDirect(result, call))
        return;
    // Partner's cue bid of their suit after any other double: the doubler
    // shows his four-card suits and his stoppers as after a direct double.
    if (m_callCodeBack2 == MC_OPPONENTS_SUIT_CUEBID && m_callBack1 == PASS && m_doubledStrain <= SPADES &&
        mInterpretAfterCueBid(result, call))
        return;
    // Partner has shown values, or the auction has become a constructive
    // one.
    if (m_partnerShownPoints.m_min > 0 ||
        (m_callBack3 != PASS && m_callBack3 != REDOUBLE && m_callBack2 != PASS)) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    mInterpretAfterNothing(result, call);
}

// A direct double of a one-suited bid: partner's systematic answers, then
// the free rebids when the doubled strain is a suit.
bool CDblRebidSnapshot::mInterpretDirect(CEngineCallInfo& result, const TCall& call)
{
    // A jump of partner's below game with the left-hand opponent passing is
    // the invitational answer, as the tree takes it.
    const bool invitational = m_callCodeBack2 == MC_INVITATIONAL_ADVANCE ||
                              (m_callBack3 == PASS && mPartnerJumped() && m_callBack2 < FOUR_HEARTS);
    if (invitational && IsNotrumpBid(m_callBack2))
        return mInterpretAfterInvitationalNotrump(result, call);
    if (invitational)
        return mInterpretAfterInvitationalSuit(result, call);
    if (m_callCodeBack2 == MC_PENALTY_PASS)
        return mInterpretAfterPenaltyPass(result, call);
    if (m_callCodeBack2 == MC_OPPONENTS_SUIT_CUEBID)
        return mInterpretAfterCueBid(result, call);
    // Redoubled and passed round to the doubler, who must rescue himself:
    // the rescue is read as after a double in the pass-out seat, since the
    // tree bids the longest unbid suit, four cards or more, whatever the
    // strength.
    if (m_doubledStrain > SPADES || (m_callBack3 == REDOUBLE && m_callBack2 == PASS && m_callBack1 == PASS))
        return false;
    mInterpretFree(result, call);
    return true;
}

namespace {

void PenaltyDouble(CEngineCallInfo& result)
{
    result.m_meaningCode = MC_PENALTY_DOUBLE;
    result.m_secondCode = EXPLAIN_FOR_PENALTY;
}

void GameForcingCueBid(CEngineCallInfo& result)
{
    result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
    result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
    result.m_gameForcing = true;
}

} // namespace

// After partner's systematic answer a bid in the doubled strain is the
// game-forcing cue bid, which states nothing more; any other suit bid is a
// new suit with at least that many cards, forcing to game below 4H.
void CDblRebidSnapshot::mCueBidOrNewSuit(CEngineCallInfo& result, CMeaningBuilder meaning, const TCall& call,
                                         int length)
{
    if (IsBidIn(call, m_doubledStrain)) {
        GameForcingCueBid(result);
        return;
    }
    result.m_meaningCode = MC_NEW_SUIT;
    meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), length);
    result.m_gameForcing = call < FOUR_HEARTS;
    result.mSetMeaning(meaning);
}

bool CDblRebidSnapshot::mInterpretAfterInvitationalNotrump(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    if (call == PASS) {
        meaning.mHcpMax(14).mTpMax(16);
    } else if (call == DOUBLE) {
        PenaltyDouble(result);
        return true;
    } else if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
        if (call == THREE_NOTRUMP)
            meaning.mHcpMin(24 - m_partnerShownHcp.m_min);
        else if (call == SIX_NOTRUMP)
            meaning.mHcpMin(31 - m_partnerShownHcp.m_min);
    } else if (IsSuitBid(call)) {
        mCueBidOrNewSuit(result, meaning, call, 5);
        return true;
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

bool CDblRebidSnapshot::mInterpretAfterInvitationalSuit(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    const TStrain partners = StrainOf(m_callBack2);
    if (call == PASS) {
        if (m_callBack1 != PASS)
            return true;
        meaning.mTpMax(13);
    } else if (call == DOUBLE) {
        PenaltyDouble(result);
        return true;
    } else if (IsBidIn(call, partners)) {
        meaning.mTpMin(14).mShows(partners);
        result.m_gameForcing = call < FOUR_HEARTS;
    } else if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mTpMin(14).mShows(NOTRUMP);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_opponentBidSuits[s])
                meaning.mStopperMin(s, 2);
        if (partners <= SPADES)
            meaning.mLengthMax(partners, IsMinor(partners) ? 4 : 3);
        // 3NT is game: partner may pass it.
        result.m_gameForcing = call < THREE_NOTRUMP;
    } else if (IsSuitBid(call)) {
        mCueBidOrNewSuit(result, meaning.mTpMin(14), call, 4);
        return true;
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// Partner left the double in and the right-hand opponent ran.
bool CDblRebidSnapshot::mInterpretAfterPenaltyPass(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    if (call == PASS) {
        return true;
    } else if (call == DOUBLE) {
        PenaltyDouble(result);
        if (IsSuitBid(m_callBack1))
            meaning.mLengthMin(StrainOf(m_callBack1), 4);
    } else if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP).mHcpMin(call == mLowestNotrump() ? 15 : 18);
        if (IsSuitBid(m_callBack1))
            meaning.mStopperMin(StrainOf(m_callBack1), 2);
    } else if (IsSuitBid(call) && call >= m_lowestLegalBids[StrainOf(call)] + 16) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 5).mTpMin(18);
    } else if (IsSuitBid(call) && !m_opponentBidSuits[StrainOf(call)]) {
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 5);
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

bool CDblRebidSnapshot::mInterpretAfterCueBid(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    if (call == PASS) {
        return true;
    } else if (call == DOUBLE) {
        PenaltyDouble(result);
        return true;
    } else if (IsNotrumpBid(call)) {
        // Notrump below game holds their suits; 3NT is also the call of the
        // hand with nothing else to say.
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_opponentBidSuits[s] && call < THREE_NOTRUMP)
                meaning.mStopperMin(s, 2);
        result.m_gameForcing = call < THREE_NOTRUMP;
    } else if (IsSuitBid(call)) {
        mCueBidOrNewSuit(result, meaning, call, 4);
        return true;
    } else {
        return false;
    }
    result.mSetMeaning(meaning);
    return true;
}

// A direct double of a one-suited bid that partner answered simply, or did
// not answer: the doubler's free rebids.
void CDblRebidSnapshot::mInterpretFree(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    const TSuit doubled = m_doubledStrain;
    const bool partnerBid = IsBid(m_callBack2);
    const bool rightBid = IsBid(m_callBack1);
    // The six- and seven-level raises need the points for slam with
    // partner's minimum.
    auto slamPoints = [&] {
        if (LevelOf(call) == 6)
            meaning.mTpMin(31 - m_partnerShownPoints.m_min);
        else if (LevelOf(call) == 7)
            meaning.mTpMin(35 - m_partnerShownPoints.m_min);
    };
    if (call == PASS) {
        if (m_lastBid > TWO_SPADES)
            return;
        // Below 18 points and 17 HCP the doubler passes without a fit or a
        // six-card suit; with up to 19 points he passes too when he has no
        // fit, no stoppers for notrump and no long suit.
        meaning.mTpMax(19).mHcpMax(19);
    } else if (call == DOUBLE && StrainOf(m_lastBid) == doubled && m_lastBid <= THREE_DIAMONDS) {
        // A second take-out double of their suit.
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        meaning.mTpMax(17).mLengthMax(doubled, 2);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_unbidSuits[s])
                meaning.mLengthMin(s, 4);
        meaning.mHcpMin(m_callBack2 != PASS || m_callBack1 != PASS ? 13 : 11);
    } else if (call == DOUBLE) {
        // Four trumps; their suit doubled by the big hand (18 points or 17
        // HCP) that has no better call, over their game too, says no more.
        PenaltyDouble(result);
        if (IsSuitBid(m_lastBid))
            meaning.mLengthMin(StrainOf(m_lastBid), 4);
        else if (IsNotrumpBid(m_lastBid) && m_partnerShownPoints.m_min < 6)
            meaning.mHcpMin(kBigHandHcp);
        result.mSetMeaning(meaning);
        if (IsSuitBid(m_lastBid))
            result.mAddMeaning(CMeaningBuilder().mHcpMin(kBigHandHcp));
        if (IsSuitBid(m_lastBid) || m_partnerShownPoints.m_min < 6)
            result.mAddMeaning(CMeaningBuilder().mTpMin(kBigHandPoints));
        return;
    } else if (call == REDOUBLE) {
        meaning.mHcpMin(18);
    } else if (call == m_lowestLegalBids[doubled]) {
        // The big hand without a suit to bid cue-bids from 20 points.
        GameForcingCueBid(result);
        meaning.mTpMin(20);
    } else if (IsBidIn(call, doubled)) {
        result.m_gameForcing = true;
        return;
    } else if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.mShows(NOTRUMP);
        if (IsSuitBid(m_callBack2))
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_opponentBidSuits[s])
                    meaning.mStopperMin(s, 2);
        // Their suits held, long perhaps; short only in partner's suit, or
        // anywhere when partner passed.
        const int shortest = IsBid(m_callBack2) ? 2 : 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (IsBidIn(m_callBack2, s))
                meaning.mLengthMax(s, IsMinor(s) ? 5 : 4);
            else if (m_opponentBidSuits[s])
                meaning.mLengthMin(s, 1);
            else
                meaning.mLength(s, shortest, IsMinor(s) ? 5 : 4);
        }
        const TCall cheapest = mLowestNotrump();
        if (IsNotrumpBid(m_callBack2) && call == THREE_NOTRUMP) {
            meaning.mHcpMin(25 - m_partnerShownHcp.m_min);
        } else if (call == cheapest && call == THREE_NOTRUMP) {
            meaning.mHcpMin(21);
        } else if (call == cheapest) {
            // The big hand rebids notrump on 18 points with fewer HCP.
            result.mSetMeaning(CMeaningBuilder(meaning).mHcp(16, 20));
            result.mAddMeaning(CMeaningBuilder(meaning).mHcpMax(20).mTpMin(kBigHandPoints));
            return;
        } else if (call == cheapest + 16 && call == THREE_NOTRUMP) {
            meaning.mHcpMin(21);
        } else if (call == cheapest + 16) {
            meaning.mHcp(21, 23);
        } else {
            meaning.mHcpMin(23);
        }
    } else if (partnerBid && IsBidIn(call, StrainOf(m_callBack2))) {
        // A raise of partner's suit.
        const TSuit s = StrainOf(call);
        const TCall cheapest = m_lowestLegalBids[s];
        const int partnerLow = m_partnerShownPoints.m_min;
        result.m_meaningCode = MC_RAISE;
        meaning.mShows(s).mLengthMin(s, 8 - m_partnerShownLengths[s].m_min);
        const bool game = call >= FOUR_HEARTS && call <= FIVE_SPADES;
        // The big hand (18 points or 17 HCP) raises partner's major by a jump
        // or to game.
        const auto bigHand = [&] {
            result.mSetMeaning(CMeaningBuilder(meaning).mTpMin(kBigHandPoints));
            result.mAddMeaning(CMeaningBuilder(meaning).mHcpMin(kBigHandHcp));
        };
        if (rightBid) {
            if (call == cheapest) {
                if (call < FOUR_HEARTS)
                    meaning.mHcpMax(kBigHandHcp - 1).mTpMax(kBigHandPoints - 1);
            } else if (game || (call == cheapest + 16 && call < FOUR_HEARTS)) {
                bigHand();
                return;
            } else {
                slamPoints();
            }
        } else if (game) {
            if (partnerLow > 5) {
                meaning.mTpMin(std::min(24 - partnerLow, 18));
            } else {
                bigHand();
                // Game as the cheapest raise: from 16 points.
                if (call == cheapest)
                    result.mAddMeaning(CMeaningBuilder(meaning).mTpMin(16));
                return;
            }
        } else if (call == cheapest) {
            // 16 points with a shortness, else 17.
            meaning.mTpMin(16);
        } else if (call == cheapest + 16) {
            result.m_meaningCode = MC_DOUBLER_JUMP_RAISE;
            meaning.mTpMin(20);
            result.m_gameForcing = call < FOUR_HEARTS;
        } else {
            slamPoints();
        }
    } else if (IsSuitBid(call)) {
        // A new suit.
        const TSuit s = StrainOf(call);
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mShows(s).mLengthMin(s, 5);
        // No eight-card fit in partner's major.
        if (rightBid && IsSuitBid(m_callBack2) && IsMajor(StrainOf(m_callBack2))) {
            const TSuit major = StrainOf(m_callBack2);
            meaning.mLengthMax(major, std::max(3, 7 - m_partnerShownLengths[major].m_min));
        }
        const bool jump = call == m_lowestLegalBids[s] + 16;
        if ((rightBid || !partnerBid) && !jump) {
            // Partner passed and so did the right-hand opponent: a five-card
            // suit from 11 HCP.
            if (m_callBack2 == PASS && !rightBid)
                meaning.mHcpMin(11);
            else if (m_callBack2 == PASS && LevelOf(call) <= 2)
                meaning.mTpMin(15);
            else if (m_callBack2 == PASS)
                meaning.mTpMin(17).mHcpMin(15);
        } else if (!jump) {
            // A six-card suit over partner's answer: 16 points with a
            // shortness, else 17.
            meaning.mTpMin(16);
        } else {
            meaning.mTpMin(18).mHcpMin(16);
        }
    } else {
        return;
    }
    result.mSetMeaning(meaning);
}

// Partner has shown nothing (typically after passing): the double of the
// pass-out seat, or of opponents who showed two suits.
void CDblRebidSnapshot::mInterpretAfterNothing(CEngineCallInfo& result, const TCall& call)
{
    CMeaningBuilder meaning;
    const bool rightBid = IsBid(m_callBack1);
    const bool redoubledAndPassed = m_callBack3 == REDOUBLE && m_callBack2 == PASS && m_callBack1 == PASS;
    const bool support = IsBid(m_callBack2) && (IsBidIn(call, StrainOf(m_callBack2)) ||
                                                (IsBidIn(m_callBack2, HEARTS) && call == REDOUBLE));
    const bool partnerNotrumpOrHigher = IsBid(m_callBack2) && m_callBack2 >= ONE_NOTRUMP;
    if (call == PASS) {
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        result.m_forcing = true;
    } else if (redoubledAndPassed) {
        if (IsSuitBid(call))
            meaning.mShows(StrainOf(call)).mLengthMin(StrainOf(call), 4);
    } else if (support) {
        result.m_meaningCode = MC_RAISE;
        const TSuit s = call == REDOUBLE ? HEARTS : StrainOf(call);
        if (s <= SPADES)
            meaning.mShows(s).mLengthMin(s, 4);
        const int a = mWeakTwoAllowance();
        const int level = LevelOf(call);
        // The points by the level over a pass, fewer by the allowance.
        const auto byLevel = [level](CMeaningBuilder& raise, int allowance) {
            if (level == 2)
                raise.mTp(16 - allowance, 18 - allowance);
            else if (level == 3)
                raise.mTp(19 - allowance, 21 - allowance);
            else if (level == 4)
                raise.mTpMin(22 - allowance);
        };
        if (!rightBid && s <= SPADES && call != REDOUBLE) {
            // Two points a trump past the fourth.
            for (int length = 4; length <= 7; ++length) {
                CMeaningBuilder raise = CMeaningBuilder(meaning).mLengthMin(s, length);
                byLevel(raise, a + (length > 4 ? 2 * length - 8 : 0));
                if (length == 4)
                    result.mSetMeaning(raise);
                else
                    result.mAddMeaning(raise);
            }
            return;
        } else if (!rightBid) {
            byLevel(meaning, a);
        } else {
            if (level == 2)
                meaning.mTpMax(17);
            else if (level == 3)
                meaning.mTp(18, 21 - a);
            else if (level == 4)
                meaning.mTpMin(22);
            // Above the two level the tree counts the trumps past the
            // fourth as over a pass.
            if (level == 4 && s <= SPADES) {
                result.mSetMeaning(meaning);
                for (int length = 5; length <= 7; ++length)
                    result.mAddMeaning(CMeaningBuilder(meaning).mLengthMin(s, length).mTpMin(22 - a - (2 * length - 8)));
                return;
            }
        }
    } else if (IsNotrumpBid(call)) {
        result.m_meaningCode = MC_NOTRUMP;
        const int level = LevelOf(call);
        if (m_opener == m_rightOpponent) {
            if (level == 1)
                meaning.mHcp(19, 21);
            else if (level == 2)
                meaning.mHcp(partnerNotrumpOrHigher ? 19 : 22, partnerNotrumpOrHigher ? 22 : 24);
            else if (level == 3)
                meaning.mHcpMin(partnerNotrumpOrHigher ? 23 : 25);
        } else {
            // By the HCP, as the tree counts: 3NT over partner's notrump or
            // higher from 22.
            if (level == 1)
                meaning.mHcp(16, 18);
            else if (level == 2 && partnerNotrumpOrHigher)
                meaning.mHcp(17, 21);
            else if (level == 2)
                meaning.mHcp(19, 21);
            else if (level == 3)
                meaning.mHcpMin(partnerNotrumpOrHigher ? 22 : 23);
        }
    } else if (IsSuitBid(call) && !m_unbidSuits[StrainOf(call)]) {
        result.m_gameForcing = true;
        meaning.mTpMin(22);
    } else if (IsSuitBid(call)) {
        const TSuit s = StrainOf(call);
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.mShows(s).mLengthMin(s, 5);
        if (m_callBack2 == PASS || m_callBack1 != PASS) {
            if (m_weMadeLastBid || call != m_lowestLegalBids[s])
                meaning.mTpMin(19);
            else
                meaning.mTpMin(15);
        } else if (m_weMadeLastBid) {
            // Out of partner's answer into a long suit of one's own: from
            // 15 points.
            meaning.mTpMin(15);
            result.m_forcing = LevelOf(call) > 1;
        } else if (LevelOf(call) == 1) {
            meaning.mTpMin(16);
        } else {
            meaning.mTpMin(19);
            result.m_forcing = true;
        }
        // Without a five-card suit the longest unbid suit of four.
        CMeaningBuilder four = CMeaningBuilder(meaning).mLength(s, 4, 4);
        for (TSuit other = CLUBS; other <= SPADES; ++other)
            if (other != s && m_unbidSuits[other])
                four.mLengthMax(other, 4);
        result.mSetMeaning(meaning);
        result.mAddMeaning(four);
        return;
    }
    result.mSetMeaning(meaning);
}
