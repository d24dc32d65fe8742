#pragma once

// What the deal generator dialog asks of the deals it generates, and the
// deal patterns the generator searches with: for each seat four suit
// lengths, a high-card-point and a total-point range, a dealer (or any
// dealer) and an auction the engine must bid.

#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "practice/DealSpec.h"
#include "practice/HandConstraint.h"

#include <array>
#include <string>
#include <vector>

// One seat's generator constraints: four suit lengths (clubs to spades), its
// total points and its high-card points. The deal patterns hold pointers to
// these objects, so a set must outlive every generator that uses them.
class CHandConstraintSet {
public:
    // Player 4 (nobody), suit 5, the widest ranges.
    CHandConstraintSet();

    std::array<CSuitLengthConstraint, 4> m_suitLength;
    CTotalPointsConstraint m_totalPoints;
    CHighCardPointsConstraint m_highCardPoints;
};

struct TGeneratorRange {
    int m_min;
    int m_max;
    friend bool operator==(const TGeneratorRange&, const TGeneratorRange&) = default;
};

// The dialog's fields.
struct TDealGeneratorFields {
    static constexpr TGeneratorRange kAnyLength{0, 13};
    static constexpr TGeneratorRange kAnyPoints{0, 37};
    static constexpr int kAnyDealer = 4;
    static constexpr int kDefaultDeals = 10;
    static constexpr int kMostDeals = 500;

    struct TSeat {
        // Clubs to spades.
        std::array<TGeneratorRange, 4> m_suitLength{kAnyLength, kAnyLength, kAnyLength, kAnyLength};
        TGeneratorRange m_highCardPoints = kAnyPoints;
        TGeneratorRange m_totalPoints = kAnyPoints;
    };
    // North to West.
    std::array<TSeat, 4> m_seats;
    // 0 .. 3, or 4 for any dealer.
    int m_dealer = kAnyDealer;
    int m_dealsToFind = kDefaultDeals;
    int m_seed = 1;
    // With a dealer 0 .. 3 only; NO_CALL where any call will do.
    std::vector<TCall> m_auction;
};

// The deal patterns of the fields: one pattern (deal type 102) holding a
// constraint of the seat's set for every range that is not the widest; with
// a dealer, that dealer and the auction; with any dealer, four copies
// dealt by North to West without an auction. The constraints of the sets
// are set to the ranges they stand for.
std::vector<CDealSpec> mBuildDealSpecs(const TDealGeneratorFields& fields,
                                       CFixedLenVecPlayer4<CHandConstraintSet>& sets);

// True when the patterns ask nothing: none, or the first has neither a
// constraint nor a call.
bool mDealSpecsEmpty(const std::vector<CDealSpec>& specs);

// Why no deal can meet the pattern's suit lengths and points, or empty when
// a deal may. Only what no deal can meet is named: a minimum above its
// maximum (a suit length, high-card or total points), a hand's suit lengths
// asking more than 13 cards or allowing fewer, more than 37 high-card points
// in one hand, high-card points no hand of the seat's suit lengths can hold
// (13 spades hold 10 exactly), more than 40 high-card points in the four
// hands or fewer, and one suit's lengths in the four hands asking more than
// its 13 cards or allowing fewer. Several
// constraints of one kind on one seat (and suit) are met together. Other
// kinds of constraint are not judged here.
std::string mImpossibleReason(const CDealSpec& spec);
