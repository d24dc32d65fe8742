// The simulation generator and the set-up of a simulation: the auction's
// shown meanings turned into the constraints every layout must meet.

#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Call.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t kMultiplier = 1632101973u;
// Every simulation starts from this seed, so a decision is repeatable.
constexpr std::uint32_t kSeed = 12281971u;

constexpr int kRankBits[4] = {ACE, KING, QUEEN, JACK};
constexpr int kRankPoints[4] = {4, 3, 2, 1};

// 1/n! for n = 0..13.
constexpr std::array<double, 14> kInverseFactorials = [] {
    std::array<double, 14> table{};
    double factorial = 1;
    for (int n = 0; n < 14; ++n) {
        if (n > 0)
            factorial *= n;
        table[n] = 1.0 / factorial;
    }
    return table;
}();

// The least high-card points of the declaring side against notrump, and
// the least total points against a suit, by row and contract level 1..7.
constexpr int kNotrumpHcpMinimum[3][8] = {
    {0, 0, 0, 23, 26, 28, 30, 35},
    {0, 0, 0, 21, 25, 27, 28, 33},
    {0, 0, 0, 20, 23, 25, 26, 30},
};
constexpr int kSuitPointsMinimum[3][8] = {
    {0, 0, 0, 0, 24, 28, 31, 36},
    {0, 0, 0, 0, 22, 26, 29, 34},
    {0, 0, 0, 0, 20, 24, 27, 31},
};

// Narrows a length by what the others hold of the 13 cards (at least lo,
// at most hi); false when nothing is left.
bool TightenLength(TRange& range, int lo, int hi)
{
    range.m_min = std::max(range.m_min, 13 - hi);
    range.m_max = std::min(range.m_max, 13 - lo);
    return range.m_min <= range.m_max;
}

bool IsSuit(int strain)
{
    return strain >= CLUBS && strain <= SPADES;
}

// The honour counts of one hand are admissible for its seat's meaning.
bool AcesAdmitted(int aces, const CMeaning& shown, bool sideHasKeycardSuit)
{
    const TRange& keycards = shown.m_keycardCount;
    // With a keycard suit the king of trumps may be one of the keycards.
    const int leastAces = sideHasKeycardSuit ? keycards.m_min - 1 : keycards.m_min;
    return aces >= shown.m_aceCount.m_min && aces <= shown.m_aceCount.m_max && aces >= leastAces &&
           aces <= keycards.m_max;
}

bool KingsAdmitted(int kings, const CMeaning& shown)
{
    return kings >= shown.m_kingCount.m_min && kings <= shown.m_kingCount.m_max;
}

// The record direct dealing checks a completed unseen hand against: the
// seat's shown ranges and marks with the side's keycard suit, and every
// field the dealing does not test left wide.
CMeaning DealingRecord(const CMeaning& shown, int sideKeycardSuit)
{
    CMeaning record;
    record.m_tpRange = shown.m_tpRange;
    record.m_hcpRange = shown.m_hcpRange;
    record.m_lengthRanges = shown.m_lengthRanges;
    record.m_aceCount = shown.m_aceCount;
    record.m_kingCount = shown.m_kingCount;
    record.m_keycardCount = shown.m_keycardCount;
    record.m_firstRoundControl = shown.m_firstRoundControl;
    record.m_secondRoundControl = shown.m_secondRoundControl;
    record.m_trump23 = shown.m_trump23;
    record.m_trump12 = shown.m_trump12;
    record.m_trumpQueen = shown.m_trumpQueen;
    record.m_keycardSuit = sideKeycardSuit;
    return record;
}

} // namespace

int CBiddingSituation::mSimulationRandom()
{
    m_simulation.m_seed *= kMultiplier;
    return static_cast<int>((m_simulation.m_seed >> 8) & 0xFFFF);
}

void CBiddingSituation::mSetUpSimulation(bool judging)
{
    TSimulationTables& t = CSimulation::mTables();
    TSimulationState& sim = m_simulation;
    const TPlayer seat = mGetSeat();
    const TPlayer partner = (seat + 2) % 4;

    sim.m_unseenHonours = {};
    sim.m_numberOfPatterns = 0;
    sim.m_totalWeight = 0;

    // Keycard suits: partner's, else our own; the right-hand opponent's,
    // else the left-hand opponent's.
    t.m_keycardSuits[0] = mGetPlayerMeaning(partner).m_keycardSuit;
    if (t.m_keycardSuits[0] == CMeaning::NO_STRAIN)
        t.m_keycardSuits[0] = mGetPlayerMeaning(seat).m_keycardSuit;
    t.m_keycardSuits[1] = mGetPlayerMeaning((seat + 3) % 4).m_keycardSuit;
    if (t.m_keycardSuits[1] == CMeaning::NO_STRAIN)
        t.m_keycardSuits[1] = mGetPlayerMeaning((seat + 1) % 4).m_keycardSuit;

    for (int h = 0; h < 3; ++h)
        t.m_unseenSeats[h] = (seat + 1 + h) % 4;

    sim.m_seed = kSeed;
    mSimulationRandom();

    // The unseen cards, clubs first and the two first within a suit. A hand
    // of other than 13 cards leaves no layout to deal.
    const CHand& hand = mGetHand();
    int ownLengths[4];
    int held = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        ownLengths[s] = std::popcount(static_cast<unsigned>(hand.m_holdings[s] & WHOLE_SUIT));
        held += ownLengths[s];
    }
    if (held != 13)
        return;
    int next = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        t.m_suitBounds[s] = next;
        t.m_unseenPerSuit[s] = 13 - ownLengths[s];
        for (int bit = 1; bit <= ACE; bit <<= 1) {
            if ((hand.m_holdings[s] & bit) != 0)
                continue;
            for (int rank = 0; rank < 4; ++rank)
                if (bit == kRankBits[rank])
                    t.m_honourLists[rank][sim.m_unseenHonours[rank]++] = next;
            t.m_unseenCards[next++] = TCard{s, bit};
        }
    }
    t.m_suitBounds[4] = next;

    t.m_sampleDeal[seat] = hand;

    // The suits each player has shown: four cards or more, or a bid of his
    // that showed the suit alone.
    const int calls = mGetNumberOfCalls();
    for (TPlayer p = NORTH; p <= WEST; ++p) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            t.m_shownSuits[p][s] = mGetPlayerMeaning(p).m_lengthRanges[s].m_min >= 4;
        for (int i = (p - mGetDealer() + 4) % 4; i < calls; i += 4) {
            if (mGetCall(i) <= 15)
                continue;
            const TStrain shown = mGetCallMeanings()[i].mGetSingleShownStrain();
            if (IsSuit(shown))
                t.m_shownSuits[p][shown] = true;
        }
    }

    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            TRange range = mGetPlayerMeaning(t.m_unseenSeats[h]).m_lengthRanges[s];
            range.m_max = std::min(range.m_max, 13);
            t.m_lengthRanges[h][s] = range;
        }

    // Lengths tightened across the hands: what the seat and the other two
    // hands hold of a suit leaves the rest.
    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            int lo = ownLengths[s];
            int hi = ownLengths[s];
            for (int other = 0; other < 3; ++other)
                if (other != h) {
                    lo += t.m_lengthRanges[other][s].m_min;
                    hi += t.m_lengthRanges[other][s].m_max;
                }
            if (!TightenLength(t.m_lengthRanges[h][s], lo, hi))
                return;
        }
    // ... and across the suits of one hand, which holds 13 cards.
    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            int lo = 0;
            int hi = 0;
            for (TSuit other = CLUBS; other <= SPADES; ++other)
                if (other != s) {
                    lo += t.m_lengthRanges[h][other].m_min;
                    hi += t.m_lengthRanges[h][other].m_max;
                }
            if (!TightenLength(t.m_lengthRanges[h][s], lo, hi))
                return;
        }

    int ownHonours[4] = {};
    int ownHcp = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        for (int rank = 0; rank < 4; ++rank)
            if ((hand.m_holdings[s] & kRankBits[rank]) != 0) {
                ++ownHonours[rank];
                ownHcp += kRankPoints[rank];
            }

    // High-card ranges of the unseen hands, tightened against the 40 points
    // of the pack.
    for (int h = 0; h < 3; ++h) {
        const CMeaning& shown = mGetPlayerMeaning(t.m_unseenSeats[h]);
        t.m_hcpRanges[h] = TRange(shown.m_hcpRange.m_min, std::min(shown.m_hcpRange.m_max, shown.m_tpRange.m_max));
    }
    for (int h = 0; h < 3; ++h)
        t.m_hcpRanges[h].m_min = std::max(t.m_hcpRanges[h].m_min, 40 - ownHcp - t.m_hcpRanges[(h + 1) % 3].m_max -
                                                                    t.m_hcpRanges[(h + 2) % 3].m_max);
    for (int h = 0; h < 3; ++h)
        t.m_hcpRanges[h].m_max = std::min(t.m_hcpRanges[h].m_max, 40 - ownHcp - t.m_hcpRanges[(h + 1) % 3].m_min -
                                                                    t.m_hcpRanges[(h + 2) % 3].m_min);
    for (int h = 0; h < 3; ++h)
        if (t.m_hcpRanges[h].m_min > t.m_hcpRanges[h].m_max)
            return;

    sim.m_declarerSideRow = 2;

    // What the declaring side needs for its contract, in a lead simulation.
    t.m_declarerSideHcpMinimum = {};
    t.m_declarerSidePointsMinimum = {};
    if (!judging) {
        const int level = sim.m_contractLevel;
        if (sim.m_contractStrain == NOTRUMP) {
            const int most = 40 - ownHcp - t.m_hcpRanges[1].m_min;
            for (int r = 0; r < 3; ++r)
                t.m_declarerSideHcpMinimum[r] = std::min(kNotrumpHcpMinimum[r][level], most);
        } else if (ownHcp + mGetPlayerMeaning(partner).m_tpRange.m_min < 24) {
            for (int r = 0; r < 3; ++r)
                t.m_declarerSidePointsMinimum[r] = kSuitPointsMinimum[r][level];
        }
    }

    // What direct dealing checks each completed hand against.
    for (int h = 0; h < 3; ++h) {
        const CMeaning& shown = mGetPlayerMeaning(t.m_unseenSeats[h]);
        const int keycardSuit = t.m_keycardSuits[(h + 1) % 2];
        t.m_dealingRecords[h] = DealingRecord(shown, keycardSuit);
        t.m_directNeverFits[h] = !IsSuit(keycardSuit) && (shown.m_trump23 == CMeaning::SHOWN ||
                                                           shown.m_trump12 == CMeaning::SHOWN);
    }

    // Every admissible split of the unseen honours, weighted by how many
    // layouts it leaves.
    const int unseenAces = sim.m_unseenHonours[0];
    const int unseenKings = sim.m_unseenHonours[1];
    const int unseenQueens = sim.m_unseenHonours[2];
    const int unseenJacks = sim.m_unseenHonours[3];
    std::array<const CMeaning*, 3> shown{};
    std::array<bool, 3> hasKeycardSuit{};
    for (int h = 0; h < 3; ++h) {
        shown[h] = &mGetPlayerMeaning(t.m_unseenSeats[h]);
        hasKeycardSuit[h] = IsSuit(t.m_keycardSuits[(h + 1) % 2]);
    }
    auto withinMaximum = [&](const int (&points)[3]) {
        for (int h = 0; h < 3; ++h)
            if (points[h] > t.m_hcpRanges[h].m_max)
                return false;
        return true;
    };
    const int sideMinimum = t.m_declarerSideHcpMinimum[2];
    double total = 0;
    int count = 0;
    int c[4][3];  // [rank][hand]
    for (c[0][0] = 0; c[0][0] <= unseenAces; ++c[0][0])
        for (c[0][1] = 0; c[0][1] <= unseenAces - c[0][0]; ++c[0][1]) {
            c[0][2] = unseenAces - c[0][0] - c[0][1];
            bool acesOk = true;
            for (int h = 0; h < 3; ++h)
                acesOk = acesOk && AcesAdmitted(c[0][h], *shown[h], hasKeycardSuit[h]);
            const int acePoints[3] = {4 * c[0][0], 4 * c[0][1], 4 * c[0][2]};
            if (!acesOk || !withinMaximum(acePoints))
                continue;
            for (c[1][0] = 0; c[1][0] <= unseenKings; ++c[1][0])
                for (c[1][1] = 0; c[1][1] <= unseenKings - c[1][0]; ++c[1][1]) {
                    c[1][2] = unseenKings - c[1][0] - c[1][1];
                    bool kingsOk = true;
                    for (int h = 0; h < 3; ++h)
                        kingsOk = kingsOk && KingsAdmitted(c[1][h], *shown[h]);
                    int kingPoints[3];
                    for (int h = 0; h < 3; ++h)
                        kingPoints[h] = acePoints[h] + 3 * c[1][h];
                    if (!kingsOk || !withinMaximum(kingPoints))
                        continue;
                    for (c[2][0] = 0; c[2][0] <= unseenQueens; ++c[2][0])
                        for (c[2][1] = 0; c[2][1] <= unseenQueens - c[2][0]; ++c[2][1]) {
                            c[2][2] = unseenQueens - c[2][0] - c[2][1];
                            int queenPoints[3];
                            for (int h = 0; h < 3; ++h)
                                queenPoints[h] = kingPoints[h] + 2 * c[2][h];
                            if (!withinMaximum(queenPoints))
                                continue;
                            for (c[3][0] = 0; c[3][0] <= unseenJacks; ++c[3][0])
                                for (c[3][1] = 0; c[3][1] <= unseenJacks - c[3][0]; ++c[3][1]) {
                                    c[3][2] = unseenJacks - c[3][0] - c[3][1];
                                    int points[3];
                                    bool admitted = true;
                                    double weight = 1;
                                    for (int h = 0; h < 3 && admitted; ++h) {
                                        points[h] = queenPoints[h] + c[3][h];
                                        const int honours = c[0][h] + c[1][h] + c[2][h] + c[3][h];
                                        admitted = points[h] >= t.m_hcpRanges[h].m_min &&
                                                   points[h] <= t.m_hcpRanges[h].m_max && honours <= 13;
                                        if (!admitted)
                                            break;
                                        for (int rank = 0; rank < 4; ++rank)
                                            weight *= kInverseFactorials[c[rank][h]];
                                        weight *= kInverseFactorials[13 - honours];
                                    }
                                    if (!admitted || points[0] + points[2] < sideMinimum)
                                        continue;
                                    THonourPattern& pattern = t.m_honourPatterns[count++];
                                    for (int rank = 0; rank < 4; ++rank)
                                        pattern.m_counts[rank] = {c[rank][0], c[rank][1]};
                                    pattern.m_weight = weight;
                                    total += weight;
                                    pattern.m_cumulativeWeight = total;
                                    pattern.m_hcp = {points[0], points[1], points[2]};
                                }
                        }
                }
        }
    sim.m_numberOfPatterns = count;
    sim.m_totalWeight = total;
}
