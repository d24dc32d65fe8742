// The critic of computed calls: every call a flowchart computes passes
// through it before the seat makes it. It holds the judgement no single
// flowchart owns: slam decisions for very strong hands when the Slam chart
// does not apply, penalty doubles of the opponents' contracts (by rule
// against six and seven notrump, by simulation below), no second bid in a
// strain doubled for penalty, the stop at game under a rubber part score,
// and the legality of what is left.

#include "bidding/BiddingSituation.h"
#include "bidding/NamedCharts.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>
#include <array>

namespace {

const TCall FOUR_NOTRUMP = BID(4, NOTRUMP);
const TCall SIX_NOTRUMP = BID(6, NOTRUMP);
const TCall SEVEN_NOTRUMP = BID(7, NOTRUMP);

// Meaning codes of the opponents' last call after which a notrump or a
// suit contract is not doubled for penalty: conventional and forcing calls
// that do not state where the opponents mean to play.
constexpr std::array kNoPenaltyAfterNotrump = {14, 17, 18, 22, 53, 56, 74, 118, 126, 128, 129, 133, 134};
constexpr std::array kNoPenaltyAfterSuit = {9,  10, 11, 13, 15, 17, 19, 32, 38,  41,  44,  50,  52,  62, 65,
                                            74, 75, 82, 83, 89, 91, 97, 98, 100, 103, 104, 105, 121, 124};

template <std::size_t N>
bool Contains(const std::array<int, N>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int CountOf(CBiddingSituation& situation, int card)
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if ((situation.mGetHoldingIn(s) & card) != 0)
            ++count;
    return count;
}

// A bid below the lowest legal bid becomes a double when one is legal,
// else a pass.
TCall Floor(CBiddingSituation& situation, TCall call)
{
    if (IsBid(call) && call < situation.mGetLowestLegalBid())
        return situation.mGetDoubleLegal() ? DOUBLE : PASS;
    return call;
}

// Slam decisions of a hand with 22 or more playing tricks x2 when the Slam
// chart does not apply: a grand slam with 26, a small slam in a long suit
// missing one top honour, the ace ask, or a small slam by the strength of
// the hand and what partner has shown. The call stays as it was when none
// of these decides.
TCall SlamDecision(CBiddingSituation& s, TCall call)
{
    const int tricks = s.mPlayingTricksX2();
    const TSuit longest = s.mGetLongestSuit();
    const int longestLength = s.mGetLongestLength();
    if (tricks == 26)
        return Floor(s, CountOf(s, ACE) == 4 ? SEVEN_NOTRUMP : BID(7, longest));

    const int longestHolding = s.mGetHoldingIn(longest);
    const bool oneTopHonour = ((longestHolding & ACE) != 0) != ((longestHolding & KING) != 0);
    if (longestLength >= 7 && s.mGetPtX2In(longest) / 2 == longestLength - 1 && oneTopHonour)
        return Floor(s, BID(6, longest));

    int singletons = 0;
    int singletonsNotAce = 0;
    int voids = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.mGetLengthIn(suit) == 0)
            ++voids;
        if (s.mGetLengthIn(suit) == 1) {
            ++singletons;
            if (s.mGetHoldingIn(suit) != ACE)
                ++singletonsNotAce;
        }
    }
    const int aces = CountOf(s, ACE);
    const int kings = CountOf(s, KING);
    // Never with a void: the answer would count an ace that is wasted
    // opposite it.
    const bool askForAces = longestLength >= 5 && voids == 0 &&
                            (singletonsNotAce == 1 || aces == 3 || (kings == 3 && singletons == 0));
    if (askForAces)
        return s.mGetLowestLegalBid() <= FOUR_NOTRUMP ? FOUR_NOTRUMP : call;

    int strength = tricks;
    const int partnerMinimum = s.mGetPartnerShownPoints().m_min;
    if (partnerMinimum >= 6) {
        if (partnerMinimum >= 13) {
            strength += 2;
        } else {
            int partnersSuit = -1;
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                if (s.mGetPartnerShownLengthIn(suit).m_min >= 4)
                    partnersSuit = suit;
            if (partnersSuit >= 0 && s.mGetPtX2In(partnersSuit) < 2 * s.mGetLengthIn(partnersSuit)) {
                const int holding = s.mGetHoldingIn(partnersSuit);
                if (partnerMinimum >= 10 || ((holding & ACE) != 0 && s.mGetLengthIn(partnersSuit) >= 2))
                    strength += 2;
            }
        }
    }
    return strength >= 24 ? Floor(s, BID(6, longest)) : call;
}

// The meaning code and forcing flag of the call at index i.
const CEngineCallInfo& InfoAt(CBiddingSituation& s, int i)
{
    return s.mGetCallInfo(i);
}

// The seat made a call other than pass in the auction.
bool HasCalled(CBiddingSituation& s, TPlayer seat)
{
    for (int i = (seat - s.mGetDealer() + 4) % 4; i < s.mGetNumberOfCalls(); i += 4)
        if (s.mGetCall(i) != PASS)
            return true;
    return false;
}

// Restricts the seat's alternatives in the copies by a record that asks
// for at least these total and high-card points.
void RequireStrength(CFixedLenVecPlayer4<CMeaningList>& copies, TPlayer seat, int totalPoints, int hcp)
{
    CMeaning least;
    least.m_tpRange.m_min = totalPoints;
    least.m_hcpRange.m_min = hcp;
    copies[seat].mRestrict(least);
}

// Defensive tricks x2 of the hand against a contract in the trump suit.
int DefensiveTricksX2(CBiddingSituation& s, TSuit trumps)
{
    int tricks = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int holding = s.mGetHoldingIn(suit);
        const bool ace = (holding & ACE) != 0;
        const bool king = (holding & KING) != 0;
        const bool queen = (holding & QUEEN) != 0;
        const bool jack = (holding & JACK) != 0;
        if (ace)
            tricks += king ? 4 : 2;
        else if (king)
            tricks += queen ? 2 : 1;
        if (suit != trumps)
            continue;
        const int honours = s.mGetHonourCountIn(suit);
        const int length = s.mGetLengthIn(suit);
        if (ace) {
            if (honours > 2)
                tricks += (queen ? 1 : 0) + (jack ? 1 : 0);
        } else if (king) {
            if (length > 2)
                tricks += (queen ? 1 : 0) + (jack ? 1 : 0);
        } else if (queen && honours > 2 && length > 2) {
            tricks += 1;
        }
    }
    return tricks;
}

// Penalty doubles of the opponents' contract below the six level, judged by
// simulation: doubling is tried only where the strength the opponents
// have shown leaves room for it and our side has the values or the trumps.
// Returns the call the judgement makes, or pass.
TCall JudgePenaltyDouble(CBiddingSituation& s, const CChartContext& context)
{
    const TPlayer seat = s.mGetSeat();
    const TPlayer lho = s.mGetLeftOpponent();
    const TPlayer rho = s.mGetRightOpponent();
    const TPlayer dealer = s.mGetDealer();
    const int calls = s.mGetNumberOfCalls();
    const int ourPoints = s.mHcp() + s.mGetPartnerShownPoints().m_min;

    // The copies, in which a light opening in third or fourth seat is taken
    // to be a little stronger than it showed.
    CFixedLenVecPlayer4<CMeaningList> copies = s.mGetShownAlternatives();
    const bool theyDealt = dealer % 2 != seat % 2;
    if (calls >= 3 && InfoAt(s, 2).m_meaningCode == MC_OPENING_BID && theyDealt &&
        s.mGetPlayerMeaning((dealer + 2) % 4).m_tpRange.m_min < 13) {
        const CMeaning& opener = s.mGetPlayerMeaning((dealer + 2) % 4);
        RequireStrength(copies, (dealer + 2) % 4, opener.m_tpRange.m_min + 2, opener.m_hcpRange.m_min + 2);
    } else if (calls >= 4 && InfoAt(s, 3).m_meaningCode == MC_OPENING_BID && !theyDealt &&
               s.mGetPlayerMeaning((dealer + 3) % 4).m_tpRange.m_min < 13) {
        const CMeaning& opener = s.mGetPlayerMeaning((dealer + 3) % 4);
        RequireStrength(copies, (dealer + 3) % 4, opener.m_tpRange.m_min + 2, opener.m_hcpRange.m_min + 2);
    }

    const CMeaning lhoHull = copies[lho].mGetHull();
    const CMeaning rhoHull = copies[rho].mGetHull();
    const int theirPoints = lhoHull.m_tpRange.m_min + rhoHull.m_tpRange.m_min;
    const int theirTricks = lhoHull.m_tricksX2Range.m_min + rhoHull.m_tricksX2Range.m_min;
    const TCall lastBid = s.mGetLastBid();
    const TStrain strain = BID_STRAIN(lastBid);
    const int level = BID_LEVEL(lastBid);
    const bool rhoCalled = calls >= 1 && s.mGetCall(calls - 1) != PASS;
    const int theirLast = rhoCalled ? calls - 1 : calls - 3;
    const int code = theirLast >= 0 ? InfoAt(s, theirLast).m_meaningCode : 0;
    const bool forcing = theirLast >= 0 && InfoAt(s, theirLast).m_forcing;

    if (strain == NOTRUMP) {
        const bool enough = (level == 1 && ourPoints >= 15) || (level == 2 && ourPoints >= 12) ||
                            (level == 3 && ourPoints >= 10) || level == 5;
        if (Contains(kNoPenaltyAfterNotrump, code) || theirTricks >= 2 * level + 8 || level >= 6 || !enough)
            return PASS;
    } else {
        if (Contains(kNoPenaltyAfterSuit, code) ||
            lhoHull.m_lengthRanges[strain].m_min + rhoHull.m_lengthRanges[strain].m_min < 6)
            return PASS;
        const int defence = DefensiveTricksX2(s, strain);
        const int trumps = s.mGetLengthIn(strain);
        const int partnerHcp = copies[s.mGetPartner()].mGetHull().m_hcpRange.m_min;
        const bool lowContract = lastBid >= BID(2, HEARTS) && lastBid <= BID(4, DIAMONDS) && ourPoints >= 10 &&
                                 !forcing;
        const bool game = lastBid >= BID(4, HEARTS) && lastBid <= BID(5, SPADES);
        const bool trumpStack = ourPoints >= 10 && trumps >= 4 &&
                                (s.mGetHonourCountIn(strain) >= 2 || s.mGetHcpIn(strain) >= 3) && s.mHcp() >= 6;
        const bool defenceEnough = ourPoints >= 13 && defence + 2 * (partnerHcp / 6) > 2 * (7 - level);
        if (!(lowContract || game) || theirTricks >= 2 * level + 8 ||
            !(trumpStack || defenceEnough || ourPoints >= 23 || trumps >= 5))
            return PASS;

        // A side that has bid game shows the values for it: an opponent
        // whose calls showed less is taken to hold the rest.
        const int target = level == 3 ? 21 : level == 4 ? 24 : level == 5 ? 26 : 0;
        if (theirPoints < target) {
            if (lhoHull.m_tpRange.m_min < 5 && HasCalled(s, lho)) {
                const int least = target - rhoHull.m_tpRange.m_min;
                RequireStrength(copies, lho, least, least - 2);
            } else if (rhoHull.m_tpRange.m_min < 5 && HasCalled(s, rho)) {
                const int least = target - lhoHull.m_tpRange.m_min;
                RequireStrength(copies, rho, least, least - 2);
            }
        }
    }

    // The judgement on a trial situation in which the opponents hold what
    // the copies say.
    const TPlayer declarer = s.mFindDeclarer(strain, lho % 2);
    CFixedLenVecPlayer4<CMeaning> meanings = s.mGetShownMeanings();
    meanings[lho] = copies[lho].mGetHull();
    meanings[rho] = copies[rho].mGetHull();
    CBiddingSituation trial(seat, dealer, s.mGetVulnerability(), s.mGetPartScores(), s.mGetAuction(), calls,
                            s.mGetLowestLegalBid(), lastBid, s.mGetLastBidder(), s.mGetDoubleLegal(),
                            s.mGetRedoubleLegal(), s.mGetDoubledState(), s.mGetScoringMethod(), s.mGetPairProfiles(),
                            s.mGetHand(), copies, meanings, s.mGetCallInfos(), s.mGetCallMeanings());
    trial.mComputeSeatRoles();
    const TCall judged =
        trial.mJudgeCalls(context, {{lastBid, declarer, -1, 0}, {lastBid, declarer, 1, 0}}, NO_CALL);
    return judged == NO_CALL ? PASS : judged;
}

// The seat bid the strain before and was doubled for penalty there.
bool DoubledThereBefore(CBiddingSituation& s, TStrain strain)
{
    const int calls = s.mGetNumberOfCalls();
    auto penaltyDouble = [&](int i) {
        return i < calls && s.mGetCall(i) == DOUBLE && InfoAt(s, i).m_meaningCode == MC_PENALTY_DOUBLE;
    };
    auto is = [&](int i, TCall call) { return i < calls && s.mGetCall(i) == call; };
    for (int i = calls - 4; i >= 0; i -= 4) {
        const TCall own = s.mGetCall(i);
        if (!IsBid(own) || BID_STRAIN(own) != strain)
            continue;
        if (penaltyDouble(i + 1) || (is(i + 2, PASS) && penaltyDouble(i + 3)) ||
            (is(i + 1, DOUBLE) && is(i + 2, PASS) && is(i + 3, PASS)))
            return true;
    }
    return false;
}

// Under a rubber part score a bid above the game level is brought down to
// the game level, or to what is needed to compete.
TCall RubberGameLevel(CBiddingSituation& s, TCall call)
{
    const TStrain strain = BID_STRAIN(call);
    const int partScore = s.mGetPartScore(s.mGetSeat() % 2);
    int game = strain == NOTRUMP ? (110 - partScore) / 30
               : strain >= HEARTS ? (120 - partScore) / 30
                                  : (110 - partScore) / 20;
    game = std::max(game, 1);
    if (BID_LEVEL(call) <= game)
        return call;
    const TCall lastBid = s.mGetLastBid();
    if (IsBid(lastBid) && BID_STRAIN(lastBid) == strain && BID_LEVEL(lastBid) >= game)
        return lastBid >= BID(1, NOTRUMP) ? PASS : BID(2, strain);
    const TCall lowest = s.mGetLowestLegalBidIn(strain);
    return BID_LEVEL(lowest) <= game ? BID(game, strain) : lowest;
}

} // namespace

TCall CComputeChart::mCriticizeCall(CBiddingSituation& situation, const TCall& call, const CChartContext& context)
{
    CBiddingSituation& s = situation;
    const TCall lowestLegalBid = s.mGetLowestLegalBid();
    TCall critic = call;

    // Very strong hands, when the Slam chart does not take them.
    if (s.mPlayingTricksX2() >= 22 && !CNamedCharts::mApplies("Slam", s, context))
        critic = SlamDecision(s, critic);

    // A bid below the lowest legal bid, or above seven notrump, is no bid
    // the seat can make.
    if (critic >= BID(1, CLUBS) && (critic < lowestLegalBid || critic > SEVEN_NOTRUMP))
        critic = PASS;

    // Where partner's call asks for keycards or the partnership doubles by
    // convention, a double is not for penalty.
    const TStrain keycardSuit = s.mGetPartnerKeycardSuit();
    const bool keycardContext =
        (!s.mGetWeMadeLastBid() && keycardSuit >= CLUBS && keycardSuit <= SPADES &&
         (critic == PASS || critic == DOUBLE || (IsBid(critic) && BID_STRAIN(critic) == keycardSuit)) &&
         s.mGetShownPartnershipLengthIn(keycardSuit).m_min >= 8) ||
        s.mGetCallCodeBack2() == MC_AGREED_SUIT;
    const CConventionSettings& conventions = s.mGetOurProfile()->m_conventions;
    const TCall lhoLast = s.mGetCallBack3();
    const TCall rhoLast = s.mGetCallBack1();
    const bool conventionalDouble =
        (conventions.mIsRkcBlackwood() && s.mGetCallCodeBack2() == MC_ACE_ASK) ||
        (lhoLast >= BID(1, CLUBS) && lhoLast <= BID(1, SPADES) && conventions.mIsResponsiveDoublesOn() &&
         rhoLast >= BID(1, DIAMONDS) && rhoLast <= BID(4, DIAMONDS) &&
         BID_STRAIN(rhoLast) == BID_STRAIN(lhoLast));

    // Penalty doubles of the opponents' contract.
    bool penaltyDouble = false;
    if (!keycardContext && !conventionalDouble && critic == PASS && s.mGetDoubleLegal()) {
        const TCall lastBid = s.mGetLastBid();
        if ((lastBid == SIX_NOTRUMP && s.mQuickTricksX2() >= 4) ||
            (lastBid == SEVEN_NOTRUMP && CountOf(s, ACE) > 0)) {
            critic = DOUBLE;
        } else if (s.mGetMyProfile()->m_levels.m_biddingLevel > 0) {
            critic = JudgePenaltyDouble(s, context);
        }
        penaltyDouble = critic == DOUBLE;
    }
    // ... which partner must read as one.
    if (penaltyDouble) {
        CEngineCallInfo reading;
        CInterpChart::mChooseAndInterpret(s, DOUBLE, context, reading);
        if (reading.m_meaningCode != MC_PENALTY_DOUBLE && reading.m_meaningCode != MC_NONE)
            critic = PASS;
    }

    // No second bid in a strain in which the seat was doubled for penalty.
    if (critic >= BID(2, CLUBS) && IsBid(critic) && DoubledThereBefore(s, BID_STRAIN(critic)))
        critic = PASS;

    // Game is enough under a rubber part score.
    if (s.mGetScoringMethod() == 1 && critic >= BID(2, NOTRUMP) && critic <= BID(5, DIAMONDS) &&
        critic != FOUR_NOTRUMP)
        return RubberGameLevel(s, critic);

    // Final legality: what is left must be a pass, a legal double or
    // redouble, or a legal bid.
    const bool legal = critic == PASS || (critic == DOUBLE && s.mGetDoubleLegal()) ||
                       (critic == REDOUBLE && s.mGetRedoubleLegal()) || (IsBid(critic) && critic >= lowestLegalBid);
    return legal ? critic : PASS;
}
