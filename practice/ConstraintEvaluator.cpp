/*
 * Computes measures of suits, hands and sides on demand and remembers each one under the deal
 * serial. Every measure wraps its calculation in Remember, which either returns the stored value
 * or runs the calculation and stores the result. Larger measures are built by calling smaller ones
 * with the same serial, so a request for a side's total points also fills the slots of both seats
 * and of their suits. The slots share no common state: each carries its own stamp, and a new
 * serial takes over one slot at a time as measures are asked for.
 */
#include "practice/ConstraintEvaluator.h"

#include "bidding/HandEvaluation.h"
#include "model/FixedLenVec.h"
#include "settings/PairProfile.h"

#include <functional>

// Its constructor allocates the tables during static initialisation, so initialisers of globals in
// other source files must not call it: the order between files is not fixed.
CConstraintEvaluator g_constraintEvaluator;

namespace {

// Doubles as the stamp of a slot that holds nothing yet, which is why Remember must never accept
// it as a match.
constexpr int kNoDeal = -1;
// The cards from the nine up.
constexpr int kNineAndUp = WHOLE_SUIT & ~127;

// One slot remembers one serial only. Asking for serial 7, then 8, then 7 again computes three
// times.
template <class T>
struct TMemo {
    int m_stamp = kNoDeal;
    T m_value{};
};

template <class T>
using TBySeat = CFixedLenVecPlayer4<TMemo<T>>;
template <class T>
using TBySeatAndSuit = CFixedLenVecPlayer4<CFixedLenVecSuit4<TMemo<T>>>;
template <class T>
using TBySide = CFixedLenVecPartnership2<TMemo<T>>;

// The value remembered for the serial, or the value computed now and
// remembered for it.
template <class T, class Compute>
T Remember(TMemo<T>& memo, int serial, Compute compute)
{
    // The first test matters because an unused slot is stamped -1 as well. Without it, a request
    // with serial -1 would match such a slot and return its default 0 or false instead of a
    // computed value.
    if (serial != kNoDeal && memo.m_stamp == serial)
        return memo.m_value;
    // Computed before the slot is touched, so an exception from the calculation leaves the old
    // value and stamp in place. The calculation may call Remember itself, but it must work on
    // other slots: a measure that depended on itself would recurse without end.
    const T value = compute();
    memo.m_value = value;
    // A request with serial -1 passes here too. It overwrites the slot and marks it empty, so a
    // value kept there for a real serial is lost and has to be computed again.
    memo.m_stamp = serial;
    return value;
}

// The measure summed over the four suits.
template <class Measure>
int SumOverSuits(Measure measure)
{
    int sum = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        sum += measure(s);
    return sum;
}

// The suit whose length beats every other's, ties going to the higher suit.
template <class Length, class Beats>
TSuit SuitWhoseLengthBeats(Length length, Beats beats)
{
    // Starting at spades and going down, a lower suit replaces the choice only when it strictly
    // beats it, which is what gives ties to the higher suit. With five spades and five hearts,
    // greater keeps spades. A comparison that accepts equality would reverse this. The loop ends
    // when s drops below CLUBS, so TSuit must be able to hold that value.
    TSuit found = SPADES;
    for (TSuit s = HEARTS; s >= CLUBS; --s)
        if (beats(length(s), length(found)))
            found = s;
    return found;
}

// These two read the deal directly, without the memo. Holdings have no measure of their own, so
// the measures fetch them here; lengths go through mSuitLength, the only caller of Length.
int Holding(const CDeal& deal, TPlayer seat, TSuit suit) { return deal.mHand(seat).m_holdings[suit]; }
int Length(const CDeal& deal, TPlayer seat, TSuit suit) { return deal.mHand(seat).m_lengths[suit]; }

} // namespace

// Each measure needs a table of its own, since a slot does not record which calculation filled it.
// Two measures sharing a table would return each other's values for the same serial.
struct CConstraintEvaluator::CMemoTables {
    TBySeatAndSuit<int> m_suitLength;
    TBySeatAndSuit<bool> m_hasAce;
    TBySeatAndSuit<bool> m_hasKing;
    TBySeatAndSuit<bool> m_hasQueen;
    TBySeatAndSuit<bool> m_hasAceOrKing;
    TBySeatAndSuit<bool> m_hasTwoTopHonours;
    TBySeatAndSuit<int> m_suitHighCardPoints;
    TBySeatAndSuit<int> m_suitHonourCount;
    TBySeatAndSuit<bool> m_firstRoundControl;
    TBySeatAndSuit<bool> m_secondRoundControl;
    TBySeatAndSuit<int> m_suitPlayingTricksX2;
    TBySeatAndSuit<int> m_stopper;
    TBySeatAndSuit<int> m_keyCards;
    TBySeatAndSuit<int> m_suitQuality;
    // These values depend on the pair profile as well as on the deal, and so do
    // m_distributionPoints, m_totalPoints and m_partnershipTotalPoints, which are built from them.
    // The stamp records the serial alone.
    TBySeatAndSuit<int> m_suitDistributionPoints;

    TBySeat<int> m_highCardPoints;
    TBySeat<int> m_aces;
    TBySeat<int> m_kings;
    TBySeat<int> m_playingTricksX2;
    TBySeat<int> m_distributionPoints;
    TBySeat<int> m_totalPoints;
    TBySeat<bool> m_isBalanced;
    TBySeat<TSuit> m_longestSuit;
    TBySeat<int> m_longestSuitLength;
    TBySeat<TSuit> m_shortestSuit;
    TBySeat<int> m_shortestSuitLength;
    TBySeat<TSuit> m_longerMajor;
    TBySeat<int> m_longerMajorLength;
    TBySeat<int> m_totalSuitQuality;

    TBySide<int> m_partnershipHighCardPoints;
    TBySide<int> m_partnershipTotalPoints;
    CFixedLenVecPartnership2<CFixedLenVecSuit4<TMemo<int>>> m_partnershipSuitLength;
};

CConstraintEvaluator::CConstraintEvaluator() : m_memo(std::make_unique<CMemoTables>()) {}

// Defaulted here and not in the header because unique_ptr needs the complete CMemoTables to delete
// it.
CConstraintEvaluator::~CConstraintEvaluator() = default;

// Fresh tables carry the stamp -1 in every slot, so no serial can match. The allocation itself is
// kept and only its contents are replaced.
void CConstraintEvaluator::mReset() { *m_memo = CMemoTables(); }

// ---- Suit measures ----

int CConstraintEvaluator::mSuitLength(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                      const int& dealSerial)
{
    // The slot is looked up before the deal is read, so a bad seat or suit throws before any
    // calculation starts. The lambda may capture by reference because Remember runs it before
    // returning and does not keep it.
    return Remember(m_memo->m_suitLength[seat][suit], dealSerial, [&] { return Length(deal, seat, suit); });
}

bool CConstraintEvaluator::mHasAce(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                   const int& dealSerial)
{
    return Remember(m_memo->m_hasAce[seat][suit], dealSerial,
                    [&] { return (Holding(deal, seat, suit) & ACE) != 0; });
}

bool CConstraintEvaluator::mHasKing(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                    const int& dealSerial)
{
    return Remember(m_memo->m_hasKing[seat][suit], dealSerial,
                    [&] { return (Holding(deal, seat, suit) & KING) != 0; });
}

bool CConstraintEvaluator::mHasQueen(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                     const int& dealSerial)
{
    return Remember(m_memo->m_hasQueen[seat][suit], dealSerial,
                    [&] { return (Holding(deal, seat, suit) & QUEEN) != 0; });
}

bool CConstraintEvaluator::mHasAceOrKing(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                         const int& dealSerial)
{
    return Remember(m_memo->m_hasAceOrKing[seat][suit], dealSerial,
                    [&] { return (Holding(deal, seat, suit) & (ACE | KING)) != 0; });
}

bool CConstraintEvaluator::mHasTwoTopHonours(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                             const int& dealSerial)
{
    return Remember(m_memo->m_hasTwoTopHonours[seat][suit], dealSerial, [&] {
        const int h = Holding(deal, seat, suit);
        // Each comparison counts as 0 or 1, so any two of the three will do: king-queen passes
        // without the ace, while ace-jack-ten counts 1 and fails.
        return ((h & ACE) != 0) + ((h & KING) != 0) + ((h & QUEEN) != 0) >= 2;
    });
}

int CConstraintEvaluator::mSuitHighCardPoints(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                              const int& dealSerial)
{
    return Remember(m_memo->m_suitHighCardPoints[seat][suit], dealSerial,
                    [&] { return CUt::mSuitHighCardPoints(Holding(deal, seat, suit)); });
}

int CConstraintEvaluator::mSuitHonourCount(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                           const int& dealSerial)
{
    return Remember(m_memo->m_suitHonourCount[seat][suit], dealSerial,
                    [&] { return CUt::mHonourCount(Holding(deal, seat, suit)); });
}

// The ace, or a void.
bool CConstraintEvaluator::mFirstRoundControl(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                              const int& dealSerial)
{
    return Remember(m_memo->m_firstRoundControl[seat][suit], dealSerial, [&] {
        return mHasAce(seat, suit, deal, dealSerial) || mSuitLength(seat, suit, deal, dealSerial) == 0;
    });
}

// The king, or a singleton.
bool CConstraintEvaluator::mSecondRoundControl(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                               const int& dealSerial)
{
    // Judged independently of first round control. A void or an ace in a longer suit does not
    // count here without the king, while a singleton ace satisfies both measures.
    return Remember(m_memo->m_secondRoundControl[seat][suit], dealSerial, [&] {
        return mHasKing(seat, suit, deal, dealSerial) || mSuitLength(seat, suit, deal, dealSerial) == 1;
    });
}

int CConstraintEvaluator::mSuitPlayingTricksX2(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                               const int& dealSerial)
{
    return Remember(m_memo->m_suitPlayingTricksX2[seat][suit], dealSerial, [&] {
        return CUt::mPlayingTricksX2(mSuitLength(seat, suit, deal, dealSerial), Holding(deal, seat, suit));
    });
}

// 0 none, 1 half, 2 full, 3 double: the grades the engine gives a suit.
int CConstraintEvaluator::mStopper(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                   const int& dealSerial)
{
    return Remember(m_memo->m_stopper[seat][suit], dealSerial, [&] {
        return CUt::mStopperGrade(mSuitLength(seat, suit, deal, dealSerial), Holding(deal, seat, suit));
    });
}

// The aces, and the king of the suit.
int CConstraintEvaluator::mKeyCards(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                    const int& dealSerial)
{
    // The suit decides only whether its king is added; the aces are those of the whole hand. Two
    // aces give 3 for a suit where the seat holds the king and 2 for any other.
    return Remember(m_memo->m_keyCards[seat][suit], dealSerial, [&] {
        return mAces(seat, deal, dealSerial) + (mHasKing(seat, suit, deal, dealSerial) ? 1 : 0);
    });
}

// 6 ace-king-queen, 4 ace-king, 3 ace-queen, 2 king-queen or another ace,
// 1 a guarded king: the scale of quick tricks counted in halves.
int CConstraintEvaluator::mSuitQuality(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                       const int& dealSerial)
{
    return Remember(m_memo->m_suitQuality[seat][suit], dealSerial, [&] {
        return CUt::mQuickTricksX2(mSuitLength(seat, suit, deal, dealSerial), Holding(deal, seat, suit));
    });
}

// The engine's count of one suit, except that Forum D takes back the point
// its intermediates give a long suit headed by ace-jack-ten alone.
int CConstraintEvaluator::mSuitDistributionPoints(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                                  const int& dealSerial, const CPairProfile& profile)
{
    return Remember(m_memo->m_suitDistributionPoints[seat][suit], dealSerial, [&] {
        const TPointCount count = CUt::mPointCount(profile.m_conventions);
        const int n = mSuitLength(seat, suit, deal, dealSerial);
        const int h = Holding(deal, seat, suit);
        int points = CUt::mSuitDistributionPoints(count, n, h);
        // The mask drops the eight and everything below it, so the small cards of the suit do not
        // matter but a king, queen or nine does. A-J-10-5-3 loses the point; A-J-10-9-3 keeps it
        // because the nine stays in the masked holding, and A-J-10-5 keeps it for being only four
        // cards long.
        if (count == POINT_COUNT_FORUM_D && n >= 5 && (h & kNineAndUp) == (ACE | JACK | TEN))
            --points;
        return points;
    });
}

// ---- Hand measures ----

int CConstraintEvaluator::mHighCardPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_highCardPoints[seat], dealSerial, [&] {
        return SumOverSuits([&](TSuit s) { return mSuitHighCardPoints(seat, s, deal, dealSerial); });
    });
}

int CConstraintEvaluator::mAces(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_aces[seat], dealSerial, [&] {
        return SumOverSuits([&](TSuit s) { return mHasAce(seat, s, deal, dealSerial) ? 1 : 0; });
    });
}

int CConstraintEvaluator::mKings(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_kings[seat], dealSerial, [&] {
        return SumOverSuits([&](TSuit s) { return mHasKing(seat, s, deal, dealSerial) ? 1 : 0; });
    });
}

int CConstraintEvaluator::mPlayingTricksX2(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_playingTricksX2[seat], dealSerial, [&] {
        return SumOverSuits([&](TSuit s) { return mSuitPlayingTricksX2(seat, s, deal, dealSerial); });
    });
}

// The suits' points; under La Majeure a good long suit (five or more cards,
// six high-card points) gives every other good five-card suit one point
// more, two when the long suit has six cards.
int CConstraintEvaluator::mDistributionPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial,
                                              const CPairProfile& profile)
{
    return Remember(m_memo->m_distributionPoints[seat], dealSerial, [&] {
        int sum =
            SumOverSuits([&](TSuit s) { return mSuitDistributionPoints(seat, s, deal, dealSerial, profile); });
        // The profile's count is examined again here because the bonus compares suits with each
        // other, which the measure of a single suit cannot do. For every other count the plain sum
        // is final.
        if (CUt::mPointCount(profile.m_conventions) != POINT_COUNT_LA_MAJEURE)
            return sum;
        const TSuit longest = mLongestSuit(seat, deal, dealSerial);
        const int n = mLongestSuitLength(seat, deal, dealSerial);
        // The long suit must qualify first. If it has fewer than six points, no bonus is given,
        // however good a second five-card suit is.
        if (n < 5 || mSuitHighCardPoints(seat, longest, deal, dealSerial) < 6)
            return sum;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            // The long suit itself is skipped, and the size of the bonus follows its length n, not
            // that of s. With 6-5 in two good suits the sum rises by 2, with 5-5 by 1. Thirteen
            // cards leave room for only one such second suit.
            if (s != longest && mSuitLength(seat, s, deal, dealSerial) >= 5 &&
                mSuitHighCardPoints(seat, s, deal, dealSerial) >= 6)
                sum += n >= 6 ? 2 : 1;
        }
        return sum;
    });
}

int CConstraintEvaluator::mTotalPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial,
                                       const CPairProfile& profile)
{
    return Remember(m_memo->m_totalPoints[seat], dealSerial, [&] {
        // Only the distribution part takes the profile; high-card points are counted alike for
        // every pair.
        return mHighCardPoints(seat, deal, dealSerial) + mDistributionPoints(seat, deal, dealSerial, profile);
    });
}

// Two to five cards in every suit, and at most one doubleton.
bool CConstraintEvaluator::mIsBalanced(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_isBalanced[seat], dealSerial, [&] {
        int doubletons = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int n = mSuitLength(seat, s, deal, dealSerial);
            // Leaves only the lambda, so the false result is still remembered for the serial.
            // 4-4-4-1 and 6-3-2-2 end here.
            if (n < 2 || n > 5)
                return false;
            doubletons += n == 2 ? 1 : 0;
        }
        // 4-3-3-3, 4-4-3-2 and 5-3-3-2 pass. 5-4-2-2 gets through the range test but fails here
        // with two doubletons.
        return doubletons <= 1;
    });
}

// Ties go to the higher suit.
TSuit CConstraintEvaluator::mLongestSuit(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_longestSuit[seat], dealSerial, [&] {
        return SuitWhoseLengthBeats([&](TSuit s) { return mSuitLength(seat, s, deal, dealSerial); }, std::greater<>());
    });
}

int CConstraintEvaluator::mLongestSuitLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    // Ties do not affect this result, since tied suits have the same length. Going through
    // mLongestSuit also fills that slot for later requests.
    return Remember(m_memo->m_longestSuitLength[seat], dealSerial,
                    [&] { return mSuitLength(seat, mLongestSuit(seat, deal, dealSerial), deal, dealSerial); });
}

// Ties go to the higher suit.
TSuit CConstraintEvaluator::mShortestSuit(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_shortestSuit[seat], dealSerial, [&] {
        return SuitWhoseLengthBeats([&](TSuit s) { return mSuitLength(seat, s, deal, dealSerial); }, std::less<>());
    });
}

int CConstraintEvaluator::mShortestSuitLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_shortestSuitLength[seat], dealSerial,
                    [&] { return mSuitLength(seat, mShortestSuit(seat, deal, dealSerial), deal, dealSerial); });
}

// Spades unless hearts are longer.
TSuit CConstraintEvaluator::mLongerMajor(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_longerMajor[seat], dealSerial, [&] {
        // The strict comparison gives equal majors to spades, and no minimum length is asked: with
        // no card in either major the answer is spades, and mLongerMajorLength gives 0.
        return mSuitLength(seat, HEARTS, deal, dealSerial) > mSuitLength(seat, SPADES, deal, dealSerial) ? HEARTS
                                                                                                         : SPADES;
    });
}

int CConstraintEvaluator::mLongerMajorLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_longerMajorLength[seat], dealSerial,
                    [&] { return mSuitLength(seat, mLongerMajor(seat, deal, dealSerial), deal, dealSerial); });
}

int CConstraintEvaluator::mTotalSuitQuality(const TPlayer& seat, const CDeal& deal, const int& dealSerial)
{
    return Remember(m_memo->m_totalSuitQuality[seat], dealSerial, [&] {
        return SumOverSuits([&](TSuit s) { return mSuitQuality(seat, s, deal, dealSerial); });
    });
}

// ---- Side measures ----

int CConstraintEvaluator::mPartnershipHighCardPoints(const TPartnership& side, const CDeal& deal,
                                                     const int& dealSerial)
{
    return Remember(m_memo->m_partnershipHighCardPoints[side], dealSerial, [&] {
        // The side number is also the number of its first seat, so it can be passed where a seat
        // is expected: side 1 adds seats 1 and 3.
        return mHighCardPoints(side, deal, dealSerial) + mHighCardPoints(side + 2, deal, dealSerial);
    });
}

int CConstraintEvaluator::mPartnershipTotalPoints(const TPartnership& side, const CDeal& deal,
                                                  const int& dealSerial, const CPairProfile& profile)
{
    return Remember(m_memo->m_partnershipTotalPoints[side], dealSerial, [&] {
        // Both partners are counted under the one profile passed in. Their seat totals are
        // remembered as well, so a later mTotalPoints with this serial returns the values counted
        // here.
        return mTotalPoints(side, deal, dealSerial, profile) + mTotalPoints(side + 2, deal, dealSerial, profile);
    });
}

int CConstraintEvaluator::mPartnershipSuitLength(const TPartnership& side, const TSuit& suit, const CDeal& deal,
                                                 const int& dealSerial)
{
    return Remember(m_memo->m_partnershipSuitLength[side][suit], dealSerial, [&] {
        // The two lengths are simply added: five cards opposite three give 8, however they are
        // divided.
        return mSuitLength(side, suit, deal, dealSerial) + mSuitLength(side + 2, suit, deal, dealSerial);
    });
}
