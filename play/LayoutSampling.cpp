// Layouts of the cards the seat to play cannot see, for the Monte Carlo
// refinement of its card. The unseen cards are split between the two hidden
// hands as far as the play has not placed them already (a seat shown out of
// a suit gets none of it): every possible split when there are at most
// 10000, else 10000 random ones. Each layout is weighted by the three
// layout tests (carding, plausibility of the play, auction), and handed out
// one at a time, drawn by weight among those not handed out yet.

#include "play/PlaySituation.h"

#include "play/ComputerPlayer.h"
#include "play/PlayUt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// By the number n of free cards (0..26): the largest c, at most n / 2 and
// at most 7, whose c-card subsets of n cards number at most 10000.
const CFixedLenVec27<int> kEnumerationLimits(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 6, 5, 5, 4, 4, 4, 4,
                                             4, 3, 3, 3);
const CFixedLenVec15<int> kPowersOfTwo(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384);

// Weight factors by test class (0, 1, 2): the carding test, the
// plausibility of the play and the auction, for a declaring and a
// defending player. The carding test gives no class 2.
struct TClassFactors {
    float declaring[3];
    float defending[3];
};
constexpr TClassFactors kCardingFactors{{0.8f, 0.2f, 0.0f}, {0.9f, 0.1f, 0.0f}};
constexpr TClassFactors kPlayFactors{{0.65f, 0.3f, 0.05f}, {0.65f, 0.3f, 0.05f}};
constexpr TClassFactors kAuctionFactors{{0.7f, 0.25f, 0.05f}, {0.7f, 0.25f, 0.05f}};

// A draw that keeps meeting samples already drawn, or a walk that keeps
// passing them all (which rounding can cause), gives up after this many
// tries and takes the last sample not yet drawn.
constexpr int kBisectionTries = 100000;
constexpr int kWalkTries = 100;

CFixedLenVecSuit4<bool> sSuitDecided;

// The classes the three tests give each sample of the store (carding,
// plausibility of the play, auction), found before any weight is shared
// out; a block of samples is dealt and tested on one thread.
constexpr int kTestBlock = 100;
std::array<std::array<std::int8_t, 3>, CPlaySituation::kMaxSamples> sTestClasses;
std::array<float, CPlaySituation::kMaxSamples> sWeights;

// Per byte: its number of set bits, and the place of its k-th set bit.
struct TByteBits {
    std::array<std::uint8_t, 256> count{};
    std::array<std::array<std::uint8_t, 8>, 256> place{};
};
constexpr TByteBits kByteBits = [] {
    TByteBits bits;
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            if (b & (1 << i))
                bits.place[b][bits.count[b]++] = static_cast<std::uint8_t>(i);
    return bits;
}();

// The k-th (from 0) set bit of `bits`, which has more than k.
std::uint32_t NthBit(std::uint32_t bits, int k)
{
    int shift = 0;
    for (; k >= kByteBits.count[bits >> shift & 0xff]; shift += 8)
        k -= kByteBits.count[bits >> shift & 0xff];
    return std::uint32_t{1} << (shift + kByteBits.place[bits >> shift & 0xff][k]);
}

// x modulo m for 0 < m <= 26 and x below 2^16, by multiplying with the
// rounded-up 2^32 / m (exact in that range).
struct TModuli {
    std::array<std::uint64_t, 27> inverse{};
};
constexpr TModuli kModuli = [] {
    TModuli moduli;
    for (std::uint64_t m = 1; m <= 26; ++m)
        moduli.inverse[m] = (std::uint64_t{1} << 32) / m + 1;
    return moduli;
}();
int Modulo(int x, int m)
{
    const std::uint64_t fraction = (kModuli.inverse[m] * static_cast<std::uint64_t>(x)) & 0xffffffffu;
    return static_cast<int>((fraction * static_cast<std::uint64_t>(m)) >> 32);
}

// The generator's state after `draws` more draws from `seed`: the step
// x -> 214013 x + 2531011 (modulo 2^32) applied that many times, by squaring.
std::uint32_t Advance(std::uint32_t seed, std::uint32_t draws)
{
    std::uint32_t multiplier = 214013u;
    std::uint32_t increment = 2531011u;
    for (; draws != 0; draws >>= 1) {
        if (draws & 1)
            seed = seed * multiplier + increment;
        increment = increment * multiplier + increment;
        multiplier *= multiplier;
    }
    return seed;
}

// The number of k-card choices among n cards (n at most 26).
std::int64_t Choose(int n, int k)
{
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// The choice of c indexes among n (increasing) that comes `rank`-th, from 0,
// in lexicographic order.
void FirstChoice(int rank, int n, int c, std::array<int, 13>& draws)
{
    int x = 0;
    for (int i = 0; i < c; ++i, ++x) {
        for (std::int64_t after = Choose(n - 1 - x, c - 1 - i); rank >= after;
             ++x, after = Choose(n - 1 - x, c - 1 - i))
            rank -= static_cast<int>(after);
        draws[i] = x;
    }
}

void AddCard(CHand& hand, const TCard& card)
{
    hand.m_holdings[card.suit] |= card.rank;
    ++hand.m_lengths[card.suit];
}

} // namespace

CPlaySituation::TLayoutSamples& CPlaySituation::mLayoutSamples()
{
    static TLayoutSamples samples;
    return samples;
}

const CFixedLenVecSuit4<bool>& CPlaySituation::mSuitDecided() { return sSuitDecided; }

int CPlaySituation::mRandom() { return CUt::mNextCongruential(m_RandomSeed); }

CHand CPlaySituation::mCardsPlayedBy(TPlayer seat) const
{
    CHand played;
    for (int t = 0; t <= m_Tricks && t < 13; ++t) {
        const int cards = t < m_Tricks ? 4 : m_CardsInTrick;
        for (int p = 0; p < cards; ++p)
            if (((*m_TrickLeaders)[t] + p) % 4 == seat)
                AddCard(played, (*m_Play)(t, p));
    }
    return played;
}

void CPlaySituation::mDealLayouts(CComputerPlayer* player)
{
    TLayoutSamples& samples = mLayoutSamples();
    m_SampleCount = 0;
    m_TotalWeight = 0;
    m_UsedWeight = 0;
    m_SearchDepth = 1;
    m_LinearDraw = false;

    // Fixed and free cards.
    CHand fixedA;
    CHand fixedB;
    CFixedLenVec<TCard, 26> freeCards;
    int n = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int unseen = m_UnseenCards.m_holdings[suit];
        const int count = CUt::mCardsHeld(unseen);
        if (m_Void[m_HiddenSeatA][suit] || m_Void[m_HiddenSeatB][suit]) {
            CHand& fixed = m_Void[m_HiddenSeatA][suit] ? fixedB : fixedA;
            fixed.m_holdings[suit] |= unseen;
            fixed.m_lengths[suit] += count;
            sSuitDecided[suit] = true;
            continue;
        }
        sSuitDecided[suit] = unseen == 0;
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if (unseen & rank)
                freeCards[n++] = TCard{suit, rank};
    }
    auto cardsIn = [](const CHand& hand) {
        return hand.m_lengths[CLUBS] + hand.m_lengths[DIAMONDS] + hand.m_lengths[HEARTS] + hand.m_lengths[SPADES];
    };
    const int freeA = m_HiddenCountA - cardsIn(fixedA);
    const int freeB = m_HiddenCountB - cardsIn(fixedB);
    // The hand with fewer free places (A on equal counts) takes the chosen
    // cards, the other the rest.
    const bool smallerIsA = freeA <= freeB;
    const int c = smallerIsA ? freeA : freeB;
    // Counts that do not add up (a record the play cannot have produced)
    // deal nothing: the rule card stands.
    if (c < 0 || freeA + freeB != n)
        return;

    // chosen: a bit for each free card of the smaller hand. The free cards
    // of a suit are a run of bits, from its lowest card up; a suit's cards
    // taken by a run of chosen bits are looked up by its low and high byte.
    struct TFreeSuit {
        int first = 0;
        int count = 0;
        int cards = 0;
        std::array<int, 256> low{};
        std::array<int, 32> high{};
    };
    std::array<TFreeSuit, 4> freeSuits;
    for (int i = 0; i < n; ++i) {
        TFreeSuit& f = freeSuits[freeCards[i].suit];
        if (f.count == 0)
            f.first = i;
        const int k = f.count++;
        f.cards |= freeCards[i].rank;
        // Every byte value with this bit as its highest: the card added to
        // the value without it.
        if (k < 8)
            for (int b = 1 << k; b < 2 << k; ++b)
                f.low[b] = f.low[b & ~(1 << k)] | freeCards[i].rank;
        else
            for (int b = 1 << (k - 8); b < 2 << (k - 8); ++b)
                f.high[b] = f.high[b & ~(1 << (k - 8))] | freeCards[i].rank;
    }
    const int smaller = smallerIsA ? 0 : 1;
    auto split = [&](TLayoutSample& sample, std::uint32_t chosen) {
        std::array<CHand, 2> hands{fixedA, fixedB};
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const TFreeSuit& f = freeSuits[suit];
            const std::uint32_t run = (chosen >> f.first) & ((std::uint32_t{1} << f.count) - 1);
            const int taken = f.low[run & 0xff] | f.high[run >> 8];
            const int takenCount = kByteBits.count[run & 0xff] + kByteBits.count[run >> 8];
            hands[smaller].m_holdings[suit] |= taken;
            hands[smaller].m_lengths[suit] += takenCount;
            hands[1 - smaller].m_holdings[suit] |= f.cards & ~taken;
            hands[1 - smaller].m_lengths[suit] += f.count - takenCount;
        }
        sample.m_Hands[0] = hands[0];
        sample.m_Hands[1] = hands[1];
    };
    auto store = [&](int index, std::uint32_t chosen) { split(samples[index], chosen); };

    // The layouts are dealt block by block beside their tests: at random
    // each block from the generator's state after the draws of the blocks
    // before it, an enumeration from the block's first choice.
    const bool random = c > kEnumerationLimits[n];
    const std::uint32_t firstSeed = m_RandomSeed;
    if (random) {
        m_SampleCount = kMaxSamples;
        m_RandomSeed = Advance(firstSeed, static_cast<std::uint32_t>(kMaxSamples * c));
    } else {
        // Every choice of c free cards (at most kMaxSamples of them by the
        // limits), dealt block by block below.
        m_SampleCount = static_cast<int>(std::min<std::int64_t>(Choose(n, c), kMaxSamples));
    }

    const CHand playedA = mCardsPlayedBy(m_HiddenSeatA);
    const CHand playedB = mCardsPlayedBy(m_HiddenSeatB);
    const bool declaring = mGetSeat() % 2 == m_DeclarerSeat % 2;
    auto asDealt = [&](const TLayoutSample& sample) {
        TLayout layout;
        layout[mGetSeat()] = *m_DealtHand;
        layout[m_VisibleSeat] = *m_DealtOtherHand;
        layout[m_HiddenSeatA] = playedA;
        layout[m_HiddenSeatB] = playedB;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            for (int h = 0; h < 2; ++h) {
                CHand& hand = layout[h == 0 ? m_HiddenSeatA : m_HiddenSeatB];
                hand.m_holdings[suit] |= sample.m_Hands[h].m_holdings[suit];
                hand.m_lengths[suit] += sample.m_Hands[h].m_lengths[suit];
            }
        }
        return layout;
    };

    TLayoutSample any;
    split(any, 0);
    const auto auctionTest = mAuctionTest(asDealt(any), playedA, playedB, fixedA, fixedB, sSuitDecided);

    // The dealing and the tests read the situation only: the blocks go side
    // by side on the player's threads.
    auto dealAndTest = [&](int block) {
        const int begin = block * kTestBlock;
        const int end = std::min(m_SampleCount, begin + kTestBlock);
        if (!random) {
            // The choices in lexicographic order of the indexes chosen,
            // from the block's first.
            std::array<int, 13> draws{};
            FirstChoice(begin, n, c, draws);
            for (int index = begin; index < end; ++index) {
                std::uint32_t chosen = 0;
                for (int i = 0; i < c; ++i)
                    chosen |= std::uint32_t{1} << draws[i];
                store(index, chosen);
                int i = c - 1;
                while (i >= 0 && draws[i] == n - c + i)
                    --i;
                if (i < 0)
                    break;
                ++draws[i];
                for (int j = i + 1; j < c; ++j)
                    draws[j] = draws[j - 1] + 1;
            }
        } else {
            // c distinct indexes into the free cards: draw i, taken modulo
            // n - i, counts among the indexes not drawn before it (the
            // later draws moved past each earlier one they reach).
            std::uint32_t seed = Advance(firstSeed, static_cast<std::uint32_t>(begin * c));
            const std::uint32_t all = (std::uint32_t{1} << n) - 1;
            for (int index = begin; index < end; ++index) {
                std::uint32_t chosen = 0;
                for (int i = 0; i < c; ++i)
                    chosen |= NthBit(all & ~chosen, Modulo(CUt::mNextCongruential(seed), n - i));
                store(index, chosen);
            }
        }
        for (int i = begin; i < end; ++i) {
            const TLayout layout = asDealt(samples[i]);
            sTestClasses[i][0] = static_cast<std::int8_t>(mTestLayoutCarding(layout, sSuitDecided));
            sTestClasses[i][1] = static_cast<std::int8_t>(mTestLayoutPlay(layout, sSuitDecided));
            sTestClasses[i][2] = static_cast<std::int8_t>(auctionTest(layout));
        }
    };
    const int blocks = (m_SampleCount + kTestBlock - 1) / kTestBlock;
    if (player)
        player->mSolveLayouts(blocks, [&](int block, CLayoutSolver&) { dealAndTest(block); });
    else
        for (int block = 0; block < blocks; ++block)
            dealAndTest(block);

    // The weights: every test in turn shares the weight out among its
    // classes, in the store's order; worked out on the weights alone and
    // written to the store once.
    const float start = 1.0f / static_cast<float>(m_SampleCount);
    std::fill_n(sWeights.begin(), m_SampleCount, start);
    const TClassFactors* factors[3] = {&kCardingFactors, &kPlayFactors, &kAuctionFactors};
    for (int test = 0; test < 3; ++test) {
        const float* f = declaring ? factors[test]->declaring : factors[test]->defending;
        float totals[3] = {0, 0, 0};
        for (int i = 0; i < m_SampleCount; ++i)
            totals[sTestClasses[i][test]] += sWeights[i];
        for (int i = 0; i < m_SampleCount; ++i) {
            const int k = sTestClasses[i][test];
            float& weight = sWeights[i];
            // A class of weight 0 has nothing to share out.
            if (totals[k] > 0) {
                const float candidate = weight * f[k] / totals[k];
                // Doubtful and contradicted layouts never gain weight.
                if (k == 0 || candidate < weight)
                    weight = candidate;
            }
        }
    }
    float running = 0;
    for (int i = 0; i < m_SampleCount; ++i) {
        TLayoutSample& sample = samples[i];
        sample.m_TestClass = sTestClasses[i][2];
        sample.m_Weight = sWeights[i];
        running += sWeights[i];
        sample.m_CumulativeWeight = running;
        sample.m_Used = false;
    }
    m_TotalWeight = running;

    m_UsedWeight = 0;
    m_SearchDepth = 1;
    while (m_SearchDepth < 14 && kPowersOfTwo[m_SearchDepth] < m_SampleCount)
        ++m_SearchDepth;
    m_LinearDraw = false;
}

void CPlaySituation::mDrawSample()
{
    TLayoutSamples& samples = mLayoutSamples();
    int chosen = -1;
    int bisections = 0;
    int walks = 0;
    while (chosen < 0 && bisections < kBisectionTries && walks < kWalkTries) {
        const int left = m_SampleCount - m_SamplesDone;
        if (m_LinearDraw || left <= m_SearchDepth + 10) {
            ++walks;
            float x = static_cast<float>(mRandom() / 32768.0 * (m_TotalWeight - m_UsedWeight));
            for (int i = 0; i < m_SampleCount && chosen < 0; ++i) {
                if (samples[i].m_Used)
                    continue;
                if (samples[i].m_Weight >= x)
                    chosen = i;
                else
                    x -= samples[i].m_Weight;
            }
            continue;
        }
        const float x = static_cast<float>(mRandom() / 32768.0 * m_TotalWeight);
        int low = 0;
        int high = m_SampleCount - 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (samples[middle].m_CumulativeWeight >= x)
                high = middle;
            else
                low = middle + 1;
        }
        ++bisections;
        if (!samples[low].m_Used)
            chosen = low;
        else if (bisections > 10 && 2 * m_TotalWeight < bisections * (m_TotalWeight - m_UsedWeight))
            m_LinearDraw = true;
    }
    if (chosen < 0)
        for (int i = m_SampleCount - 1; i >= 0 && chosen < 0; --i)
            if (!samples[i].m_Used)
                chosen = i;
    if (chosen < 0)
        throw std::out_of_range("CPlaySituation::mDrawSample()");

    mTakeSample(chosen);
}

void CPlaySituation::mTakeSample(int sample)
{
    m_CurrentSample = sample;
    m_Layout[m_HiddenSeatA] = mLayoutSamples()[sample].m_Hands[0];
    m_Layout[m_HiddenSeatB] = mLayoutSamples()[sample].m_Hands[1];
}
