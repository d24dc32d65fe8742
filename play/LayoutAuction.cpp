// The auction test of a sampled layout: the hands it gives the two hidden
// seats against what their calls showed. Each seat's hand is checked against
// every alternative meaning of its calls; a small miss makes the layout
// doubtful, a larger one rejects it. A hand is not held to a maximum that
// its known cards (those it has played, and those it must hold because the
// other hidden seat is void in the suit) already exceed: having shown more
// than the calls promised is no fault of the layout. A hidden declarer must
// also hold, with dummy, the points the contract's level asks for.

#include "play/PlaySituation.h"

#include "bidding/HandEvaluation.h"
#include "bidding/MeaningList.h"
#include "play/PlayUt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace rankbits;

// The least combined points a hidden declarer and dummy hold for a
// contract, by its level: below the first the layout is doubtful, below the
// second rejected. High-card points at notrump, total points in a suit.
struct TDeclarerMinimums {
    int doubtful[7];
    int rejected[7];
};
constexpr TDeclarerMinimums kNotrumpMinimums{{0, 0, 23, 26, 28, 30, 35}, {0, 0, 21, 25, 27, 28, 33}};
constexpr TDeclarerMinimums kSuitMinimums{{0, 0, 0, 24, 28, 31, 36}, {0, 0, 0, 22, 26, 29, 34}};

// Distribution points of one suit: La Majeure's count, or the standard
// count for every other system.
int DistributionPoints(int holding, int length, bool laMajeure)
{
    return CUt::mSuitDistributionPoints(laMajeure ? POINT_COUNT_LA_MAJEURE : POINT_COUNT_STANDARD, length, holding);
}

// What the checks read of one suit's cards: how many, high-card points,
// honours, stopper grade and distribution points (the standard count and La
// Majeure's). Looked up by the holding, which every layout's hand asks for
// anew.
struct TSuitValues {
    std::int8_t cards = 0;
    std::int8_t hcp = 0;
    std::int8_t honours = 0;
    std::int8_t stopper = 0;
    std::int8_t standard = 0;
    std::int8_t laMajeure = 0;
};
constexpr int kHoldings = WHOLE_SUIT + 1;

TSuitValues ComputeSuitValues(int holding, int length)
{
    auto small = [](int value) { return static_cast<std::int8_t>(value); };
    return {small(length),
            small(CUt::mSuitHighCardPoints(holding)),
            small(CUt::mHonourCount(holding)),
            small(CUt::mStopperGrade(length, holding)),
            small(DistributionPoints(holding, length, false)),
            small(DistributionPoints(holding, length, true))};
}

TSuitValues SuitValues(int holding, int length)
{
    static const std::vector<TSuitValues> table = [] {
        std::vector<TSuitValues> values(kHoldings);
        for (int h = 0; h < kHoldings; ++h)
            values[h] = ComputeSuitValues(h, CUt::mCardsHeld(h));
        return values;
    }();
    if (holding >= 0 && holding < kHoldings && table[holding].cards == length)
        return table[holding];
    return ComputeSuitValues(holding, length);
}

// What the checks read of a hand: the layout's hand of a hidden seat, or
// the cards known to be in it.
struct THandValues {
    int hcp = 0;
    int totalPoints = 0;
    // High-card and distribution points by the standard count and La
    // Majeure's (without its bonus for two long suits).
    int standardPoints = 0;
    int laMajeurePoints = 0;
    int aces = 0;
    int kings = 0;
    int doubletons = 0;
    CFixedLenVecSuit4<int> holding;
    CFixedLenVecSuit4<int> length;
    CFixedLenVecSuit4<int> suitHcp;
    CFixedLenVecSuit4<int> honours;
    CFixedLenVecSuit4<int> stopper;
    CFixedLenVecSuit4<bool> firstRound;
    CFixedLenVecSuit4<bool> secondRound;

    bool mHolds(TSuit suit, int rank) const { return (holding[suit] & rank) != 0; }
    int mTopThree(TSuit suit) const { return CUt::mTopHonourCount(holding[suit]); }
    int mKeycards(TStrain keycardSuit) const
    {
        return aces + (keycardSuit <= SPADES && mHolds(keycardSuit, K) ? 1 : 0);
    }
};

// The values of a whole hand; shortness counts in the suits `whole` marks
// (all of them for a layout's hand).
THandValues Evaluate(const CHand& hand, const CFixedLenVecSuit4<bool>& whole)
{
    THandValues v;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = hand.m_holdings[suit];
        const int n = hand.m_lengths[suit];
        const TSuitValues values = SuitValues(h, n);
        v.holding[suit] = h;
        v.length[suit] = n;
        v.suitHcp[suit] = values.hcp;
        v.hcp += values.hcp;
        v.standardPoints += values.hcp + values.standard;
        v.laMajeurePoints += values.hcp + values.laMajeure;
        v.aces += (h & A) != 0;
        v.kings += (h & K) != 0;
        v.honours[suit] = values.honours;
        v.stopper[suit] = values.stopper;
        const bool shortness = whole[suit];
        v.firstRound[suit] = (h & A) != 0 || (shortness && n == 0);
        v.secondRound[suit] = (h & K) != 0 || (shortness && n <= 1);
        v.doubletons += shortness && n == 2;
    }
    return v;
}

// La Majeure's bonus for two long suits with top honours.
int LaMajeureBonus(const CHand& hand)
{
    auto strong = [&](TSuit suit) {
        const int h = hand.m_holdings[suit];
        const bool headed = (h & (A | K)) == (A | K) || (h & (A | Q)) == (A | Q) || (h & (K | Q | J)) == (K | Q | J);
        return hand.m_lengths[suit] >= 5 && headed;
    };
    int bonus = 0;
    for (TSuit first = CLUBS; first < SPADES; ++first)
        for (TSuit second = first + 1; second <= SPADES; ++second)
            if (strong(first) && strong(second))
                bonus = hand.m_lengths[first] >= 6 || hand.m_lengths[second] >= 6 ? 2 : 1;
    return bonus;
}

// Total points of a layout's hand: high-card points, distribution points
// and, for a hidden seat under La Majeure, the bonus for two long suits
// with top honours (dummy's count has none).
int TotalPoints(const CHand& hand, bool laMajeure, bool withBonus)
{
    int total = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const TSuitValues values = SuitValues(hand.m_holdings[suit], hand.m_lengths[suit]);
        total += values.hcp + (laMajeure ? values.laMajeure : values.standard);
    }
    return laMajeure && withBonus ? total + LaMajeureBonus(hand) : total;
}

// The verdict on one alternative meaning while its checks run.
class CVerdict {
public:
    void mDoubtful() { m_class = std::max(m_class, 1); }
    void mReject() { m_class = 2; }
    bool mRejected() const { return m_class == 2; }
    int mClass() const { return m_class; }

    // A range check whose misses below the minimum cost doubtfulLow and
    // rejectLow, above the maximum doubtfulHigh and rejectHigh; a value above
    // the maximum counts only while the known value stays within the given
    // margins of it.
    struct TMargins {
        int doubtfulLow;
        int rejectLow;
        int doubtfulHigh;
        int rejectHigh;
        int knownForDoubt;
        int knownForReject;
    };
    void mCheck(int v, int k, const TRange& range, const TMargins& m)
    {
        const int lo = range.m_min;
        const int hi = range.m_max;
        if (v < lo - m.rejectLow)
            mReject();
        else if (v < lo - m.doubtfulLow)
            mDoubtful();
        if (v > hi + m.rejectHigh) {
            if (k <= hi + m.knownForReject)
                mReject();
            else if (k <= hi + m.rejectHigh)
                mDoubtful();
        } else if (v > hi + m.doubtfulHigh && k <= hi + m.knownForDoubt) {
            mDoubtful();
        }
    }

private:
    int m_class = 0;
};

// The margins of each check: high-card points, total points, kings and
// lengths (stoppers and honour counts too), high-card points in a suit.
constexpr CVerdict::TMargins kHcpMargins{1, 3, 1, 3, 1, 1};
constexpr CVerdict::TMargins kTotalMargins{2, 5, 2, 5, 2, 2};
constexpr CVerdict::TMargins kLengthMargins{0, 1, 0, 1, 0, 0};
constexpr CVerdict::TMargins kSuitHcpMargins{1, 2, 1, 2, 1, 1};

// A count that must lie in its range: below the minimum, or above the
// maximum without the known cards already above it, rejects.
void CheckExactly(CVerdict& verdict, int v, int k, const TRange& range)
{
    if (v < range.m_min || (v > range.m_max && k <= range.m_max))
        verdict.mReject();
}

// An indicator for something the hand holds or not: shown, it requires
// it; denied, it forbids it unless the known cards already hold it.
void CheckMark(CVerdict& verdict, int mark, bool held, bool known)
{
    if ((mark == CMeaning::SHOWN && !held) || (mark == CMeaning::DENIED && held && !known))
        verdict.mReject();
}

// A control indicator: the first-round (or second-round) control missing
// when shown, or held without the known cards showing it when denied,
// makes the layout doubtful, and rejects it when the other control is
// missing (or unexplained) too.
void CheckControl(CVerdict& verdict, int mark, bool own, bool other, bool ownKnown, bool otherKnown)
{
    if (mark == CMeaning::SHOWN && !own) {
        verdict.mDoubtful();
        if (!other)
            verdict.mReject();
    } else if (mark == CMeaning::DENIED && own && !ownKnown) {
        verdict.mDoubtful();
        if (other && !otherKnown)
            verdict.mReject();
    }
}

} // namespace

int CPlaySituation::mTestLayoutAuction(const TLayout& layout, const CHand& playedA, const CHand& playedB,
                                       const CHand& forcedA, const CHand& forcedB,
                                       const CFixedLenVecSuit4<bool>& decided)
{
    return mAuctionTest(layout, playedA, playedB, forcedA, forcedB, decided)(layout);
}

std::function<int(const CPlaySituation::TLayout&)>
CPlaySituation::mAuctionTest(const TLayout& layout, const CHand& playedA, const CHand& playedB,
                             const CHand& forcedA, const CHand& forcedB, const CFixedLenVecSuit4<bool>& decided)
{
    const TPlayer dummy = m_DummySeat;
    const bool notrump = m_Trump == NOTRUMP;
    const CHand& dummyHand = layout[dummy];
    const int dummyHcp = CUt::mHighCardPoints(dummyHand);
    const int dummyTotal = TotalPoints(dummyHand, mGetPairProfile(dummy % 2).m_conventions.mIsLaMajeure(), false);

    // A suit is wholly known when a hidden seat is void in it, or when the
    // two hidden seats' known cards are all the layout gives them there.
    CHand knownA = playedA;
    CHand knownB = playedB;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        knownA.m_holdings[suit] |= forcedA.m_holdings[suit];
        knownA.m_lengths[suit] += forcedA.m_lengths[suit];
        knownB.m_holdings[suit] |= forcedB.m_holdings[suit];
        knownB.m_lengths[suit] += forcedB.m_lengths[suit];
    }
    CFixedLenVecSuit4<bool> wholeSuit;
    CFixedLenVecSuit4<bool> voidSuit;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        voidSuit[suit] = m_Void[m_HiddenSeatA][suit] || m_Void[m_HiddenSeatB][suit];
        wholeSuit[suit] = voidSuit[suit] || knownA.m_lengths[suit] + knownB.m_lengths[suit] ==
                                                layout[m_HiddenSeatA].m_lengths[suit] +
                                                    layout[m_HiddenSeatB].m_lengths[suit];
    }

    // Per hidden seat what its known cards show; in a wholly known suit the
    // layout's cards are the known ones.
    struct TSeat {
        TPlayer seat = NORTH;
        bool laMajeure = false;
        THandValues known;
        const CMeaningList* alternatives = nullptr;
    };
    std::array<TSeat, 2> seats;
    for (int h = 0; h < 2; ++h) {
        TSeat& s = seats[h];
        s.seat = h == 0 ? m_HiddenSeatA : m_HiddenSeatB;
        const CHand& hand = layout[s.seat];
        s.laMajeure = mGetPairProfile(s.seat % 2).m_conventions.mIsLaMajeure();
        s.known = Evaluate(h == 0 ? knownA : knownB, wholeSuit);
        s.known.totalPoints = s.known.hcp;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (wholeSuit[suit])
                s.known.totalPoints += DistributionPoints(hand.m_holdings[suit], hand.m_lengths[suit], s.laMajeure);
        s.alternatives = &mGetShownAlternatives()[s.seat];
    }

    const CFixedLenVecSuit4<bool> everySuit(true);
    return [=, this](const TLayout& dealt) {
        int result = 0;
        for (const TSeat& s : seats) {
            const CHand& hand = dealt[s.seat];
            THandValues t = Evaluate(hand, everySuit);
            t.totalPoints = s.laMajeure ? t.laMajeurePoints + LaMajeureBonus(hand) : t.standardPoints;
            const THandValues& k = s.known;

            // The declaring side's strength does not depend on the meaning.
            int declarerClass = 0;
            if (s.seat == m_DeclarerSeat && m_Level >= 1 && m_Level <= 7) {
                const int sum = notrump ? t.hcp + dummyHcp : t.totalPoints + dummyTotal;
                const TDeclarerMinimums& least = notrump ? kNotrumpMinimums : kSuitMinimums;
                declarerClass = sum < least.rejected[m_Level - 1] ? 2 : sum < least.doubtful[m_Level - 1] ? 1 : 0;
            }
            auto judge = [&](const CMeaning& m) {
                CVerdict v;
                v.mCheck(t.hcp, k.hcp, m.m_hcpRange, kHcpMargins);
                v.mCheck(t.totalPoints, k.totalPoints, m.m_tpRange, kTotalMargins);
                CheckExactly(v, t.aces, k.aces, m.m_aceCount);
                v.mCheck(t.kings, k.kings, m.m_kingCount, kLengthMargins);
                CheckExactly(v, t.mKeycards(m.m_keycardSuit), k.mKeycards(m.m_keycardSuit), m.m_keycardCount);
                if (v.mRejected())
                    return 2;

                const TStrain ks = m.m_keycardSuit;
                if (ks <= SPADES) {
                    const bool twoOfThree = t.mTopThree(ks) >= 2;
                    CheckMark(v, m.m_trump23, twoOfThree, k.mTopThree(ks) >= 2);
                    const bool aceOrKing = (t.holding[ks] & (A | K)) != 0;
                    CheckMark(v, m.m_trump12, aceOrKing, (k.holding[ks] & (A | K)) != 0);
                    if (m.m_trumpQueen == CMeaning::SHOWN && !t.mHolds(ks, Q) &&
                        t.length[ks] <= m.m_lengthRanges[ks].m_min + 1)
                        v.mReject();
                    if (m.m_trumpQueen == CMeaning::DENIED && t.mHolds(ks, Q) && !k.mHolds(ks, Q))
                        v.mReject();
                    if (v.mRejected())
                        return 2;
                }
                const bool balanced = m.m_trumpMark4 == CMeaning::SHOWN;
                if (balanced && t.doubletons > 1 && k.doubletons < 2)
                    v.mDoubtful();
                if (declarerClass == 2)
                    return 2;
                if (declarerClass == 1)
                    v.mDoubtful();

                for (TSuit suit = CLUBS; suit <= SPADES && !v.mRejected(); ++suit) {
                    if (decided[suit] || voidSuit[suit])
                        continue;
                    v.mCheck(t.length[suit], k.length[suit], m.m_lengthRanges[suit], kLengthMargins);
                    if (balanced) {
                        if (t.length[suit] <= 1)
                            v.mReject();
                        else if (t.length[suit] > 5 && k.length[suit] < 6)
                            v.mDoubtful();
                    }
                    CheckControl(v, m.m_firstRoundControl[suit], t.firstRound[suit], t.secondRound[suit],
                                 k.firstRound[suit], k.secondRound[suit]);
                    CheckControl(v, m.m_secondRoundControl[suit], t.secondRound[suit], t.firstRound[suit],
                                 k.secondRound[suit], k.firstRound[suit]);
                    CheckMark(v, m.m_aceMark[suit], t.mHolds(suit, A), k.mHolds(suit, A));
                    CheckMark(v, m.m_kingMark[suit], t.mHolds(suit, K), k.mHolds(suit, K));
                    v.mCheck(t.stopper[suit], k.stopper[suit], m.m_stopperRanges[suit], kLengthMargins);
                    v.mCheck(t.suitHcp[suit], k.suitHcp[suit], m.m_suitHcpRanges[suit], kSuitHcpMargins);
                    v.mCheck(t.honours[suit], k.honours[suit], m.m_honourRanges[suit], kLengthMargins);
                }
                return v.mClass();
            };

            // The best alternative counts; an empty list states nothing.
            const CMeaningList& alternatives = *s.alternatives;
            int seatClass = 2;
            if (alternatives.mIsEmpty()) {
                seatClass = judge(CMeaning::mDefault());
            } else {
                for (const CMeaning& meaning : alternatives) {
                    seatClass = std::min(seatClass, judge(meaning));
                    if (seatClass == 0)
                        break;
                }
            }
            if (seatClass == 2)
                return 2;
            result = std::max(result, seatClass);
        }
        return result;
    };
}
