/*
 * Turns the ranges asked for each seat into deal specs, and explains in words why a spec cannot be
 * met. mBuildDealSpecs writes the ranges into the caller's constraint sets and gives the specs
 * pointers to them. mImpossibleReason follows those pointers, narrows the ranges seat by seat,
 * tests each hand alone and then the four hands together, and returns the first conflict it finds.
 */
#include "deals/DealGeneratorFields.h"

#include "deals/GeneratedDealsFile.h"

#include <algorithm>
#include <limits>

namespace {

// Lies outside CLUBS to SPADES, so mImpossibleReason passes over a length constraint that still
// carries it.
constexpr TSuit kNoSuit = 5;

} // namespace

// Starts with the widest ranges and no owner; mBuildDealSpecs fills in seat, suit and range for
// the constraints that are asked for.
CHandConstraintSet::CHandConstraintSet()
    : m_suitLength{CSuitLengthConstraint(0, 13, NOBODY, kNoSuit), CSuitLengthConstraint(0, 13, NOBODY, kNoSuit),
                   CSuitLengthConstraint(0, 13, NOBODY, kNoSuit), CSuitLengthConstraint(0, 13, NOBODY, kNoSuit)},
      m_totalPoints(0, 37, NOBODY), m_highCardPoints(0, 37, NOBODY)
{
}

// The specs hold plain pointers into `sets`, so the sets must outlive them. Building again from
// the same sets rewrites the ranges that earlier specs point to.
std::vector<CDealSpec> mBuildDealSpecs(const TDealGeneratorFields& fields,
                                       CFixedLenVecPlayer4<CHandConstraintSet>& sets)
{
    CDealSpec spec;
    spec.m_dealType = NGeneratedDeals::kDealType;
    // Takes the constraint by reference so that the address stored is that of the element in the
    // caller's set, not of a local copy.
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
            // A range left wide open adds no constraint, which is what lets mDealSpecsEmpty
            // recognise a request that asks for nothing.
            if (asked.m_suitLength[suit] == TDealGeneratorFields::kAnyLength)
                continue;
            // The constraint was constructed without a suit and `add` sets only seat and range, so
            // the suit has to be filled in here.
            set.m_suitLength[suit].m_suit = suit;
            add(set.m_suitLength[suit], seat, asked.m_suitLength[suit]);
        }
        if (asked.m_highCardPoints != TDealGeneratorFields::kAnyPoints)
            add(set.m_highCardPoints, seat, asked.m_highCardPoints);
        if (asked.m_totalPoints != TDealGeneratorFields::kAnyPoints)
            add(set.m_totalPoints, seat, asked.m_totalPoints);
    }

    std::vector<CDealSpec> specs;
    // A named dealer gives one spec with the asked auction. Otherwise there are four specs, one
    // for each dealer, with the same constraint pointers and no calls.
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

// Looking at the first spec is enough for a list from mBuildDealSpecs: its specs share their
// constraints, and when there are several, none has calls.
bool mDealSpecsEmpty(const std::vector<CDealSpec>& specs)
{
    return specs.empty() || (specs.front().m_constraints.empty() && specs.front().m_sequence.m_calls.empty());
}

namespace {

constexpr int kCardsInSuit = 13;
constexpr int kCardsInHand = 13;
// Four aces, four kings, four queens and one jack: 16 + 12 + 8 + 1 = 37.
constexpr int kMostHandPoints = 37;
constexpr int kDealPoints = 40;
// Both name tables are indexed by the enum values, so their order must follow NORTH to WEST and
// CLUBS to SPADES.
constexpr const char* kSeatNames[] = {"North", "East", "South", "West"};
constexpr const char* kSuitNames[] = {"club", "diamond", "heart", "spade"};

// What one seat's constraints of the judged kinds allow, all of them met
// together.
struct TSeatBounds {
    std::array<TGeneratorRange, 4> m_suitLength{TDealGeneratorFields::kAnyLength, TDealGeneratorFields::kAnyLength,
                                                TDealGeneratorFields::kAnyLength, TDealGeneratorFields::kAnyLength};
    TGeneratorRange m_highCardPoints{0, kMostHandPoints};
    // Total points start without a ceiling, so a minimum conflicts only with a maximum that a
    // constraint sets.
    TGeneratorRange m_totalPoints{0, std::numeric_limits<int>::max()};
};

// Intersects the two ranges. Contradictory constraints leave the minimum above the maximum, as 5
// to 7 with 8 to 13 gives 8 to 7, and the caller reports that.
void Narrow(TGeneratorRange& range, const CScopedConstraint& constraint)
{
    range.m_min = std::max(range.m_min, constraint.m_min);
    range.m_max = std::min(range.m_max, constraint.m_max);
}

std::string Seat(int seat)
{
    return kSeatNames[seat];
}

// The fewest and the most high-card points a suit of `length` cards can
// hold: the ace, king, queen and jack at most, and once the nine spot
// cards are in the suit, one more honour for each card beyond them, the
// smallest first.
int LeastSuitPoints(int length)
{
    // Indexed by length minus 10: ten cards force the jack (1), eleven add the queen (3), twelve
    // the king (6), thirteen the ace (10).
    static constexpr int kLeast[] = {1, 3, 6, 10};
    return length <= 9 ? 0 : kLeast[std::min(length, 13) - 10];
}

int MostSuitPoints(int length)
{
    // Two cards hold at most ace and king, 7 points. Beyond four cards nothing is added, hence the
    // clamp.
    static constexpr int kMost[] = {0, 4, 7, 9, 10};
    return kMost[std::clamp(length, 0, 4)];
}

// Why no hand of the seat's suit lengths can hold its high-card points, or
// empty when one may. Every split of the 13 cards the lengths allow is
// tried; within one split each suit can hold every value from its fewest to
// its most points, so the hand can too.
std::string PointsTheLengthsCannotHold(const std::string& seat, const TSeatBounds& bounds)
{
    const auto& lengths = bounds.m_suitLength;
    const TGeneratorRange& points = bounds.m_highCardPoints;
    // The ends start crossed, so they stay crossed if no split of 13 cards is found.
    int fewest = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();
    const auto low = [&lengths](int suit) { return std::max(lengths[static_cast<std::size_t>(suit)].m_min, 0); };
    const auto high = [&lengths](int suit) { return lengths[static_cast<std::size_t>(suit)].m_max; };
    for (int clubs = low(CLUBS); clubs <= high(CLUBS); ++clubs) {
        for (int diamonds = low(DIAMONDS); diamonds <= high(DIAMONDS); ++diamonds) {
            for (int hearts = low(HEARTS); hearts <= high(HEARTS); ++hearts) {
                // The fourth length follows from the other three. It can come out negative, and
                // the test below drops it because `low` is never under 0.
                const int spades = kCardsInHand - clubs - diamonds - hearts;
                if (spades < low(SPADES) || spades > high(SPADES))
                    continue;
                int least = 0;
                int held = 0;
                for (const int length : {clubs, diamonds, hearts, spades}) {
                    least += LeastSuitPoints(length);
                    held += MostSuitPoints(length);
                }
                // The two ranges overlap, so this split can hold a value asked for. This relies on
                // the caller having checked that the minimum is not above the maximum.
                if (least <= points.m_max && held >= points.m_min)
                    return {};
                // Kept across the failed splits for the message. With exactly ten clubs and the
                // other suits free, the most is 22, from 10-1-1-1, so a minimum of 23 is refused.
                fewest = std::min(fewest, least);
                most = std::max(most, held);
            }
        }
    }
    if (fewest > most)
        return {};
    const std::string lengthsAsked = "a hand of the suit lengths asked";
    if (points.m_min > most)
        return seat + "'s minimum high-card points (" + std::to_string(points.m_min) + ") are more than " +
               lengthsAsked + " can hold (" + std::to_string(most) + ")";
    if (points.m_max < fewest)
        return seat + "'s maximum high-card points (" + std::to_string(points.m_max) + ") are fewer than " +
               lengthsAsked + " holds (at least " + std::to_string(fewest) + ")";
    // Left for a range that lies inside the overall ends yet misses what each single split can
    // hold.
    return seat + "'s high-card points (" + std::to_string(points.m_min) + " to " + std::to_string(points.m_max) +
           ") cannot be held by " + lengthsAsked;
}

std::string AboveMaximum(const std::string& what, const TGeneratorRange& range, const char* verb)
{
    return what + " (" + std::to_string(range.m_min) + ") " + verb + " above the maximum (" +
           std::to_string(range.m_max) + ")";
}

} // namespace

// An empty answer means only that these checks found no conflict. The auction and other kinds of
// constraint are not judged, nor are total points weighed against high-card points or lengths.
std::string mImpossibleReason(const CDealSpec& spec)
{
    std::array<TSeatBounds, 4> seats;
    for (const CHandConstraint* constraint : spec.m_constraints) {
        const auto* scoped = dynamic_cast<const CScopedConstraint*>(constraint);
        // The seat is used as an array index below, so its range must be tested first. A
        // constraint that is not scoped to a seat is skipped.
        if (scoped == nullptr || scoped->m_scope != BY_SEAT || scoped->m_who < NORTH || scoped->m_who > WEST)
            continue;
        TSeatBounds& seat = seats[static_cast<std::size_t>(scoped->m_who)];
        if (dynamic_cast<const CSuitLengthConstraint*>(scoped) != nullptr) {
            if (scoped->m_suit >= CLUBS && scoped->m_suit <= SPADES)
                Narrow(seat.m_suitLength[static_cast<std::size_t>(scoped->m_suit)], *scoped);
        } else if (dynamic_cast<const CHighCardPointsConstraint*>(scoped) != nullptr) {
            Narrow(seat.m_highCardPoints, *scoped);
        } else if (dynamic_cast<const CTotalPointsConstraint*>(scoped) != nullptr) {
            Narrow(seat.m_totalPoints, *scoped);
        }
    }
    // A maximum above a hand's 13 cards was narrowed to 13 by the widest
    // range, and so was one above 37 points: both mean no limit. A minimum
    // above them is kept as asked.
    for (int who = NORTH; who <= WEST; ++who) {
        const TSeatBounds& seat = seats[static_cast<std::size_t>(who)];
        int leastCards = 0;
        int mostCards = 0;
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            const TGeneratorRange& length = seat.m_suitLength[static_cast<std::size_t>(suit)];
            const std::string what = Seat(who) + "'s minimum " + kSuitNames[suit] + " length";
            // Tested before the maximum, which is never above 13: a minimum of 14 would otherwise
            // be reported as above a maximum nobody may have asked for.
            if (length.m_min > kCardsInSuit)
                return what + " (" + std::to_string(length.m_min) + ") is more than the 13 cards of a suit";
            if (length.m_min > length.m_max)
                return AboveMaximum(what, length, "is");
            leastCards += std::max(length.m_min, 0);
            mostCards += length.m_max;
        }
        // For example, minimums of 5, 5 and 4 need 14 cards.
        if (leastCards > kCardsInHand)
            return Seat(who) + "'s minimum suit lengths add up to " + std::to_string(leastCards) +
                   ", but a hand holds 13 cards";
        // For example, at most 3 cards in each suit makes only 12.
        if (mostCards < kCardsInHand)
            return Seat(who) + "'s maximum suit lengths add up to " + std::to_string(mostCards) +
                   ", but a hand holds 13 cards";
        if (seat.m_highCardPoints.m_min > kMostHandPoints)
            return Seat(who) + "'s minimum high-card points (" + std::to_string(seat.m_highCardPoints.m_min) +
                   ") are more than a hand can hold (37)";
        if (seat.m_highCardPoints.m_min > seat.m_highCardPoints.m_max)
            return AboveMaximum(Seat(who) + "'s minimum high-card points", seat.m_highCardPoints, "are");
        if (seat.m_totalPoints.m_min > seat.m_totalPoints.m_max)
            return AboveMaximum(Seat(who) + "'s minimum total points", seat.m_totalPoints, "are");
        // Comes last because it needs ordered ranges and lengths that can add up to 13, both
        // settled by the checks above.
        if (std::string held = PointsTheLengthsCannotHold(Seat(who), seat); !held.empty())
            return held;
    }
    // Hands that are possible singly can still conflict: four minimums of 11 need 44 points.
    int leastPoints = 0;
    for (const TSeatBounds& seat : seats)
        leastPoints += std::max(seat.m_highCardPoints.m_min, 0);
    if (leastPoints > kDealPoints)
        return "the four hands' minimum high-card points add up to " + std::to_string(leastPoints) +
               ", but a deal holds 40";
    // Every point must lie in some hand, so maximums of 10, 10, 10 and 9 leave one point without a
    // place. A seat with no limit counts as 37.
    int mostPoints = 0;
    for (const TSeatBounds& seat : seats)
        mostPoints += seat.m_highCardPoints.m_max;
    if (mostPoints < kDealPoints)
        return "the four hands' maximum high-card points add up to " + std::to_string(mostPoints) +
               ", but a deal holds 40";
    // The same two-sided test for each suit: four minimums of 4 spades need 16 cards, while four
    // maximums of 3 place only 12.
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        int least = 0;
        int most = 0;
        for (const TSeatBounds& seat : seats) {
            least += std::max(seat.m_suitLength[static_cast<std::size_t>(suit)].m_min, 0);
            most += seat.m_suitLength[static_cast<std::size_t>(suit)].m_max;
        }
        const std::string cards = std::string(", but a deal holds 13 ") + kSuitNames[suit] + "s";
        if (least > kCardsInSuit)
            return "the four hands' minimum " + std::string(kSuitNames[suit]) + " lengths add up to " +
                   std::to_string(least) + cards;
        if (most < kCardsInSuit)
            return "the four hands' maximum " + std::string(kSuitNames[suit]) + " lengths add up to " +
                   std::to_string(most) + cards;
    }
    return {};
}
