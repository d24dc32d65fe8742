#include "deals/DealGeneratorFields.h"

#include "deals/GeneratedDealsFile.h"

namespace {

constexpr TSuit kNoSuit = 5;

} // namespace

CHandConstraintSet::CHandConstraintSet()
    : m_suitLength{CSuitLengthConstraint(0, 13, NOBODY, kNoSuit), CSuitLengthConstraint(0, 13, NOBODY, kNoSuit),
                   CSuitLengthConstraint(0, 13, NOBODY, kNoSuit), CSuitLengthConstraint(0, 13, NOBODY, kNoSuit)},
      m_totalPoints(0, 37, NOBODY), m_highCardPoints(0, 37, NOBODY)
{
}

std::vector<CDealSpec> mBuildDealSpecs(const TDealGeneratorFields& fields,
                                       CFixedLenVecPlayer4<CHandConstraintSet>& sets)
{
    CDealSpec spec;
    spec.m_dealType = NGeneratedDeals::kDealType;
    auto add = [&spec](CScopedConstraint& constraint, TPlayer seat, const TGeneratorRange& range) {
        constraint.m_who = seat;
        constraint.m_min = range.m_min;
        constraint.m_max = range.m_max;
        spec.m_constraints.push_back(&constraint);
    };
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const TDealGeneratorFields::TSeat& asked = fields.m_seats[seat];
        CHandConstraintSet& set = sets[seat];
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            if (asked.m_suitLength[suit] == TDealGeneratorFields::kAnyLength)
                continue;
            set.m_suitLength[suit].m_suit = suit;
            add(set.m_suitLength[suit], seat, asked.m_suitLength[suit]);
        }
        if (asked.m_highCardPoints != TDealGeneratorFields::kAnyPoints)
            add(set.m_highCardPoints, seat, asked.m_highCardPoints);
        if (asked.m_totalPoints != TDealGeneratorFields::kAnyPoints)
            add(set.m_totalPoints, seat, asked.m_totalPoints);
    }

    std::vector<CDealSpec> specs;
    if (fields.m_dealer >= NORTH && fields.m_dealer <= WEST) {
        spec.m_sequence.m_firstSeat = fields.m_dealer;
        spec.m_sequence.m_calls = fields.m_auction;
        specs.push_back(spec);
    } else {
        for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
            spec.m_sequence.m_firstSeat = dealer;
            specs.push_back(spec);
        }
    }
    return specs;
}

bool mDealSpecsEmpty(const std::vector<CDealSpec>& specs)
{
    return specs.empty() || (specs.front().m_constraints.empty() && specs.front().m_sequence.m_calls.empty());
}
