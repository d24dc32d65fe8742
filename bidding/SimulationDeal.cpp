// Dealing one layout of the unseen cards that fits the auction.
//
// Direct dealing deals at random and rejects a layout as soon as a hand
// breaks a maximum, checking each completed hand against its seat's shown
// meaning. When that fails 18999 times in a row the simulation switches for
// good to honour-pattern dealing: it draws how the aces, kings, queens and
// jacks are split from the set-up's weighted table, places them and then
// the other cards steered toward the lengths each hand is expected to hold,
// and checks what is left.
//
// The two methods differ in small ways that are kept on purpose: direct
// dealing admits a total of points equal to the shown maximum, honour
// patterns do not; direct dealing, without a keycard suit, rejects every
// hand shown to hold two top trumps or the ace or king of trumps, honour
// patterns do not test those marks then; the honour-pattern count of total
// points looks at fits with partner, direct dealing counts only shortness.

#include "bidding/BiddingSituation.h"
#include "bidding/HandAgreement.h"
#include "bidding/Simulation.h"

#include <array>

namespace {

constexpr int kTries = 200000;
constexpr int kDirectTries = 19000;
constexpr int kTriesPerClockTest = 10000;
// The option that lifts the time limit of the dealing.
constexpr int kTimelessOption = 1000;

// High-card points of the jack, queen, king and ace bits of a holding.
constexpr std::array<int, 16> kHonourPoints = {0, 1, 2, 3, 3, 4, 5, 6, 4, 5, 6, 7, 7, 8, 9, 10};

int CardPoints(int rank)
{
    return kHonourPoints[(rank >> 9) & 15];
}

int ShortSuitPoints(int length)
{
    return length == 0 ? 3 : length == 1 ? 2 : length == 2 ? 1 : 0;
}

bool IsSuit(int strain)
{
    return strain >= CLUBS && strain <= SPADES;
}

bool Outside(int value, const TRange& range)
{
    return value < range.m_min || value > range.m_max;
}

// The working state of one call: the deal in progress and what each
// method keeps per try.
class CLayoutDealer {
public:
    CLayoutDealer(CBiddingSituation& situation)
        : m_situation(situation), m_sim(situation.mGetSimulation()), m_tables(CSimulation::mTables())
    {
        for (int h = 0; h < 3; ++h)
            m_hands[h] = &m_tables.m_sampleDeal[m_tables.m_unseenSeats[h]];
    }

    void mClear()
    {
        for (CHand* hand : m_hands)
            *hand = CHand();
        m_dealt = {};
        m_counts = {};
    }

    bool mDealDirectly();
    bool mDealByHonourPatterns();

private:
    int mDraw() { return m_situation.mSimulationRandom(); }
    // A number in [0, total) scaled from one draw.
    double mScaledDraw(double total) { return mDraw() / 65536.0 * total; }
    const CMeaning& mShown(int h) { return m_situation.mGetPlayerMeaning(m_tables.m_unseenSeats[h]); }
    int mKeycardSuit(int h) const { return m_tables.m_keycardSuits[(h + 1) % 2]; }

    void mPut(int h, int index)
    {
        const TCard& card = m_tables.m_unseenCards[index];
        m_dealt[index] = true;
        m_hands[h]->m_holdings[card.suit] |= card.rank;
        ++m_hands[h]->m_lengths[card.suit];
        ++m_counts[h];
    }
    int mTotalPointsDirect(int h, int hcp) const
    {
        int points = hcp;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            points += ShortSuitPoints(m_hands[h]->m_lengths[s]);
        return points;
    }
    bool mCompletedHandFits(int h, int hcp);

    // Honour-pattern dealing.
    void mGive(int h, int index);
    bool mDealRank(int rank, const THonourPattern& pattern);
    int mNthUndealt(TSuit suit, int n) const;
    bool mKeycardsFit(int h);
    bool mTrumpHonoursFit(int h);
    bool mControlsFit(int h);
    int mTotalPointsByPattern(int h, int hcp);

    CBiddingSituation& m_situation;
    TSimulationState& m_sim;
    TSimulationTables& m_tables;
    std::array<CHand*, 3> m_hands{};
    std::array<bool, TSimulationTables::kUnseenCards> m_dealt{};
    std::array<int, 3> m_counts{};
    CHandEvaluation m_evaluation;

    // Honour-pattern dealing: the honours of each rank not yet given, the
    // cards of each suit not yet dealt, and per hand and suit what its
    // length is expected to be.
    std::array<std::array<int, 4>, 4> m_honoursLeft{};
    std::array<int, 4> m_honourCountLeft{};
    std::array<int, 4> m_suitLeft{};
    std::array<std::array<TLengthExpectation, 4>, 3> m_lengths{};
};

// ---- Direct dealing ----

bool CLayoutDealer::mCompletedHandFits(int h, int hcp)
{
    if (m_tables.m_directNeverFits[h])
        return false;
    m_evaluation.m_holdings = m_hands[h]->m_holdings;
    m_evaluation.m_lengths = m_hands[h]->m_lengths;
    m_evaluation.m_hcp = hcp;
    m_evaluation.m_totalPoints = mTotalPointsDirect(h, hcp);
    return CHandAgreement::mAgrees(m_evaluation, m_tables.m_dealingRecords[h]);
}

bool CLayoutDealer::mDealDirectly()
{
    std::array<int, 3> hcp{};
    for (int h = 0; h < 2; ++h) {
        const CMeaning& shown = mShown(h);
        for (int n = 0; n < 13; ++n) {
            int index;
            do
                index = mDraw() % TSimulationTables::kUnseenCards;
            while (m_dealt[index]);
            mPut(h, index);
            const TCard& card = m_tables.m_unseenCards[index];
            hcp[h] += CardPoints(card.rank);
            if (hcp[h] > shown.m_hcpRange.m_max ||
                m_hands[h]->m_lengths[card.suit] > shown.m_lengthRanges[card.suit].m_max)
                return false;
        }
        if (!mCompletedHandFits(h, hcp[h]))
            return false;
    }
    const CMeaning& shown = mShown(2);
    for (int index = 0; index < TSimulationTables::kUnseenCards; ++index) {
        if (m_dealt[index])
            continue;
        mPut(2, index);
        const TCard& card = m_tables.m_unseenCards[index];
        hcp[2] += CardPoints(card.rank);
        if (hcp[2] > shown.m_hcpRange.m_max ||
            m_hands[2]->m_lengths[card.suit] > shown.m_lengthRanges[card.suit].m_max)
            return false;
    }
    const int row = m_sim.m_declarerSideRow;
    if (hcp[0] + hcp[2] < m_tables.m_declarerSideHcpMinimum[row])
        return false;
    if (!mCompletedHandFits(2, hcp[2]))
        return false;
    return mTotalPointsDirect(0, hcp[0]) + mTotalPointsDirect(2, hcp[2]) >=
           m_tables.m_declarerSidePointsMinimum[row];
}

// ---- Honour-pattern dealing ----

// Gives the card to the hand; the hand's expected length in the suit is
// the expectation given at least as many cards as it now holds.
void CLayoutDealer::mGive(int h, int index)
{
    const TSuit suit = m_tables.m_unseenCards[index].suit;
    mPut(h, index);
    --m_suitLeft[suit];
    m_lengths[h][suit].mReceived(m_hands[h]->m_lengths[suit], m_tables.m_lengthRanges[h][suit]);
}

// The honours of one rank: hands 0 and 1 take the pattern's number each,
// drawn with weights that favour suits in which the hand is expected to
// hold more cards than it has; hand 2 takes the rest.
bool CLayoutDealer::mDealRank(int rank, const THonourPattern& pattern)
{
    std::array<int, 4>& left = m_honoursLeft[rank];
    int& count = m_honourCountLeft[rank];
    for (int h = 0; h < 2; ++h)
        for (int n = 0; n < pattern.m_counts[rank][h]; ++n) {
            auto weight = [&](int j) {
                const TSuit suit = m_tables.m_unseenCards[left[j]].suit;
                const double w = m_lengths[h][suit].m_expected - m_hands[h]->m_lengths[suit];
                return w > 0 ? w : 0.0;
            };
            double total = 0;
            for (int j = 0; j < count; ++j)
                total += weight(j);
            if (total == 0)
                return false;
            double r = mScaledDraw(total);
            int taken = count - 1;
            for (int j = 0; j < count; ++j) {
                r -= weight(j);
                if (r < 0) {
                    taken = j;
                    break;
                }
            }
            const int index = left[taken];
            for (int j = taken; j + 1 < count; ++j)
                left[j] = left[j + 1];
            --count;
            mGive(h, index);
        }
    for (int j = 0; j < count; ++j)
        mGive(2, left[j]);
    count = 0;
    return true;
}

int CLayoutDealer::mNthUndealt(TSuit suit, int n) const
{
    for (int index = m_tables.m_suitBounds[suit]; index < m_tables.m_suitBounds[suit + 1]; ++index)
        if (!m_dealt[index] && n-- == 0)
            return index;
    return m_tables.m_suitBounds[suit + 1] - 1;  // not reached: n is below the cards left
}

bool CLayoutDealer::mKeycardsFit(int h)
{
    const int keycardSuit = mKeycardSuit(h);
    if (!IsSuit(keycardSuit))
        return true;
    const CMeaning& shown = mShown(h);
    int keycards = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        keycards += (m_hands[h]->m_holdings[s] & ACE) != 0 ? 1 : 0;
    const int trumps = m_hands[h]->m_holdings[keycardSuit];
    if ((trumps & KING) != 0)
        ++keycards;
    if (Outside(keycards, shown.m_keycardCount))
        return false;
    const bool aceOrKing = (trumps & (ACE | KING)) != 0;
    return !(shown.m_trump12 == CMeaning::SHOWN && !aceOrKing) && !(shown.m_trump12 == CMeaning::DENIED && aceOrKing);
}

bool CLayoutDealer::mTrumpHonoursFit(int h)
{
    const int keycardSuit = mKeycardSuit(h);
    if (!IsSuit(keycardSuit))
        return true;
    const CMeaning& shown = mShown(h);
    const int trumps = m_hands[h]->m_holdings[keycardSuit];
    const int top = ((trumps & ACE) != 0) + ((trumps & KING) != 0) + ((trumps & QUEEN) != 0);
    if ((shown.m_trump23 == CMeaning::SHOWN && top < 2) || (shown.m_trump23 == CMeaning::DENIED && top > 1))
        return false;
    const bool queen = (trumps & QUEEN) != 0;
    return !(shown.m_trumpQueen == CMeaning::SHOWN && !queen) && !(shown.m_trumpQueen == CMeaning::DENIED && queen);
}

// Controls as honour-pattern dealing counts them: the ace (or a void) for
// the first round, the ace or king (or shortness) for the second.
bool CLayoutDealer::mControlsFit(int h)
{
    const CMeaning& shown = mShown(h);
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = m_hands[h]->m_lengths[s];
        const int holding = m_hands[h]->m_holdings[s];
        const bool ace = (holding & ACE) != 0;
        const bool aceOrKing = (holding & (ACE | KING)) != 0;
        const int first = shown.m_firstRoundControl[s];
        if ((first == CMeaning::SHOWN && length > 0 && !ace) || (first == CMeaning::DENIED && (length == 0 || ace)))
            return false;
        const int second = shown.m_secondRoundControl[s];
        if ((second == CMeaning::SHOWN && length >= 2 && !aceOrKing) ||
            (second == CMeaning::DENIED && (length <= 1 || aceOrKing)))
            return false;
    }
    return true;
}

// Total points of an unseen hand: the pattern's high-card points, points
// for shortness and, with a fit with what partner has shown, for length
// and ruffing values, counted the way the hand's system counts them.
int CLayoutDealer::mTotalPointsByPattern(int h, int hcp)
{
    const TPlayer seat = m_tables.m_unseenSeats[h];
    const TPlayer partner = (seat + 2) % 4;
    const CMeaning& own = m_situation.mGetPlayerMeaning(seat);
    const CMeaning& partners = m_situation.mGetPlayerMeaning(partner);
    const bool laMajeure = m_situation.mGetPairProfile(seat % 2).m_conventions.mIsLaMajeure();
    const CHand& hand = *m_hands[h];

    std::array<int, 4> fit{};
    std::array<int, 4> d{};
    std::array<int, 4> a{};
    int shortest = 13;
    bool someFit8 = false;
    bool someSix = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = hand.m_lengths[s];
        const int holding = hand.m_holdings[s];
        fit[s] = length + partners.m_lengthRanges[s].m_min;
        someFit8 = someFit8 || fit[s] >= 8;
        someSix = someSix || length >= 6;
        shortest = std::min(shortest, length);
        const bool kingOrQueen = holding == KING || holding == QUEEN;
        if (length == 0)
            d[s] = 3;
        else if (length == 1)
            d[s] = kingOrQueen ? (laMajeure ? 0 : 1) : 2;
        else if (length == 2)
            d[s] = !laMajeure && holding > JACK && holding < QUEEN ? 0 : 1;
        else if (laMajeure && length >= 6)
            d[s] = length - 5;
    }

    if (!laMajeure) {
        // Ruffing values in the short suits partner has not bid.
        auto shortSuitBonus = [&] {
            for (TSuit t = CLUBS; t <= SPADES; ++t)
                if (hand.m_lengths[t] <= 1 && !m_tables.m_shownSuits[partner][t] && hand.m_holdings[t] < JACK)
                    a[t] += 2 - hand.m_lengths[t];
        };
        if (someFit8) {
            for (TSuit s = CLUBS; s <= SPADES; ++s) {
                const int length = hand.m_lengths[s];
                if (fit[s] >= 11)
                    a[s] += fit[s] - 9;
                if (s >= HEARTS && fit[s] >= 8) {
                    const int ownMinimum = own.m_lengthRanges[s].m_min;
                    if (length > ownMinimum && fit[s] >= 9 &&
                        ownMinimum + partners.m_lengthRanges[s].m_min >= 8 && shortest <= 2)
                        a[s] += 1;
                    if (length >= 4)
                        shortSuitBonus();
                } else if (s <= DIAMONDS && fit[s] >= 9 && length >= 4) {
                    shortSuitBonus();
                }
                if (fit[s] >= 8 && length <= 2)
                    a[s] -= d[s];
            }
        } else if (!someSix) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (m_tables.m_shownSuits[partner][s])
                    a[s] -= d[s];
        }
    } else {
        bool majorFit9 = false;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (fit[s] < 8)
                continue;
            const int holding = hand.m_holdings[s];
            const bool ace = (holding & ACE) != 0;
            const bool king = (holding & KING) != 0;
            const bool queen = (holding & QUEEN) != 0;
            const bool jack = (holding & JACK) != 0;
            if ((ace && !king && !queen && !jack) || (king && !ace && !queen) || (queen && !ace && !king))
                a[s] += 1;
            a[s] += fit[s] - 8;
            majorFit9 = majorFit9 || (s >= HEARTS && fit[s] >= 9);
        }
        if (majorFit9)
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                a[s] += hand.m_lengths[s] == 1 ? 1 : hand.m_lengths[s] == 0 ? 2 : 0;
    }

    int total = hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        total += d[s] + a[s];
    return total;
}

bool CLayoutDealer::mDealByHonourPatterns()
{
    // The split of the honours.
    const int patterns = m_sim.m_numberOfPatterns;
    const double r = mScaledDraw(m_sim.m_totalWeight);
    int low = 0;
    int high = patterns - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (m_tables.m_honourPatterns[mid].m_cumulativeWeight >= r)
            high = mid;
        else
            low = mid + 1;
    }
    const THonourPattern& pattern = m_tables.m_honourPatterns[low];

    m_honoursLeft = m_tables.m_honourLists;
    m_honourCountLeft = m_sim.m_unseenHonours;
    m_suitLeft = m_tables.m_unseenPerSuit;
    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            m_lengths[h][s].mStart(m_tables.m_lengthRanges[h][s]);

    if (!mDealRank(0, pattern) || !mDealRank(1, pattern))
        return false;
    for (int h = 0; h < 3; ++h)
        if (!mKeycardsFit(h))
            return false;
    if (!mDealRank(2, pattern))
        return false;
    for (int h = 0; h < 3; ++h)
        if (!mTrumpHonoursFit(h))
            return false;
    if (!mDealRank(3, pattern))
        return false;

    // Every hand up to its least length ...
    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            while (m_hands[h]->m_lengths[s] < m_tables.m_lengthRanges[h][s].m_min) {
                if (m_suitLeft[s] == 0 || m_counts[h] == 13)
                    return false;
                mGive(h, mNthUndealt(s, mDraw() % m_suitLeft[s]));
            }
    // ... and what a hand cannot take of a suit to the other two. A hand
    // already past its maximum (hand 2 takes the honours left over without
    // looking at its lengths) keeps asking for cards after the last one of
    // the suit has gone: that layout cannot be completed.
    for (int h = 0; h < 3; ++h)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            while (m_suitLeft[s] > m_tables.m_lengthRanges[h][s].m_max - m_hands[h]->m_lengths[s]) {
                if (m_suitLeft[s] == 0)
                    return false;
                const int index = mNthUndealt(s, mDraw() % m_suitLeft[s]);
                const int others[2] = {h == 0 ? 1 : 0, h == 2 ? 1 : 2};
                std::array<double, 2> weights{};
                double total = 0;
                for (int o = 0; o < 2; ++o) {
                    const int other = others[o];
                    const double expected = m_lengths[other][s].m_expected;
                    const double w = expected - m_hands[other]->m_lengths[s];
                    if (m_hands[other]->m_lengths[s] < expected && m_counts[other] < 13) {
                        weights[o] = w;
                        total += w;
                    }
                }
                if (total == 0)
                    return false;
                double rest = mScaledDraw(total);
                int chosen = others[1];
                for (int o = 0; o < 2; ++o) {
                    rest -= weights[o];
                    if (rest < 0) {
                        chosen = others[o];
                        break;
                    }
                }
                if (m_counts[chosen] == 13)
                    return false;
                mGive(chosen, index);
            }
    // The rest at random.
    for (int h = 0; h < 2; ++h)
        while (m_counts[h] < 13) {
            int n = mDraw() % (m_suitLeft[0] + m_suitLeft[1] + m_suitLeft[2] + m_suitLeft[3]);
            TSuit suit = CLUBS;
            while (n >= m_suitLeft[suit])
                n -= m_suitLeft[suit++];
            mGive(h, mNthUndealt(suit, n));
        }
    for (int index = 0; index < TSimulationTables::kUnseenCards; ++index)
        if (!m_dealt[index])
            mPut(2, index);

    const int row = m_sim.m_declarerSideRow;
    if (pattern.m_hcp[0] + pattern.m_hcp[2] < m_tables.m_declarerSideHcpMinimum[row])
        return false;
    std::array<int, 3> points{};
    for (int h = 0; h < 3; ++h) {
        if (!mControlsFit(h))
            return false;
        points[h] = mTotalPointsByPattern(h, pattern.m_hcp[h]);
        const TRange& range = mShown(h).m_tpRange;
        if (points[h] < range.m_min || points[h] >= range.m_max)
            return false;
    }
    return points[0] + points[2] >= m_tables.m_declarerSidePointsMinimum[row];
}

} // namespace

bool CBiddingSituation::mDealConsistentHands()
{
    TSimulationState& sim = m_simulation;
    const CClock& clock = CSimulation::mClock();
    const bool timeless = mGetMyProfile()->mOptionEquals(kTimelessOption);
    CLayoutDealer dealer(*this);
    int count = 0;
    for (;;) {
        ++count;
        if (count == kDirectTries && !sim.m_relaxed) {
            sim.m_relaxed = true;
            count = 0;
        }
        if (count > kTries)
            return false;
        if (count % kTriesPerClockTest == 0 && !timeless && clock.mNowMs() - sim.m_startClock > sim.m_budget) {
            sim.m_stop = true;
            return true;
        }
        dealer.mClear();
        if (sim.m_relaxed ? dealer.mDealByHonourPatterns() : dealer.mDealDirectly())
            return true;
    }
}
