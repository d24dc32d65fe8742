#pragma once

// Random deals, contracts and cards for the tests and benchmarks that play
// whole deals: every draw comes from the generator handed in, so a seed
// gives the same deals and the same play every run.
//
//   std::mt19937 rng(7);
//   test::CPlayBench bench(test::ShuffledDeal(rng), test::RandomContract(rng), rng() % 4);
//   for (const test::TRandomDeal& d : test::RandomDeals(7, 256)) ...      the same, listed from a seed
//   test::PlayOut(bench, rng, [&](test::CPlayBench& b) { return ...; });   the declaring side's cards
//   test::RandomCarding(bench.mProfile(EAST_WEST), rng);                    any valid carding
//   test::RandomShownLengths(bench, rng);                                   what an auction showed

#include "model/Card.h"
#include "model/Deal.h"
#include "model/Types.h"
#include "play/LeadsAndSignals.h"
#include "tests/support/PlayBench.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// The 52 cards shuffled and dealt thirteen to each seat.
inline CDeal ShuffledDeal(std::mt19937& rng)
{
    std::array<TCard, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[i] = TCard{i / 13, 1 << (i % 13)};
    std::shuffle(deck.begin(), deck.end(), rng);
    CDeal deal;
    for (int i = 0; i < 52; ++i)
        deal.mAddCard(i / 13, deck[i]);
    return deal;
}

// A contract in the bench's notation: any level and strain, doubled now
// and then.
inline std::string RandomContract(std::mt19937& rng)
{
    static const char* const strains[] = {"C", "D", "H", "S", "NT"};
    std::string contract = std::to_string(1 + rng() % 7) + strains[rng() % 5];
    const unsigned doubling = rng() % 8;
    return contract + (doubling == 0 ? "X" : doubling == 1 ? "XX" : "");
}

// A shuffled deal with a random contract and declarer.
struct TRandomDeal {
    CDeal deal;
    std::string contract;
    TPlayer declarer;
};

// count deals from the seed: the deal, its contract, then its declarer.
inline std::vector<TRandomDeal> RandomDeals(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::vector<TRandomDeal> list;
    for (int i = 0; i < count; ++i) {
        CDeal deal = ShuffledDeal(rng);
        std::string contract = RandomContract(rng);
        list.push_back({deal, contract, static_cast<TPlayer>(rng() % 4)});
    }
    return list;
}

// Any carding the profile editors allow: every lead entry a card of its
// pattern, every signal entry an option of its topic.
inline void RandomCarding(CPairProfile& profile, std::mt19937& rng)
{
    auto position = [&rng](std::string_view pattern) {
        int p = 0;
        do
            p = static_cast<int>(rng() % pattern.size());
        while (pattern[p] == '+');
        return p;
    };
    for (int i = 0; i < CLeadsAndSignals::kSuitLeadHoldings; ++i)
        profile.m_leadsVsSuit[i] = position(CLeadsAndSignals::sLeadHoldingsVsSuit[i]);
    for (int i = 0; i < CLeadsAndSignals::kNotrumpLeadHoldings; ++i)
        profile.m_leadsVsNotrump[i] = position(CLeadsAndSignals::sLeadHoldingsVsNotrump[i]);
    for (int topic = 0; topic < CLeadsAndSignals::kSignalTopics; ++topic) {
        int options = 0;
        while (options < 5 && CLeadsAndSignals::mSignalText(topic, options + 1) != CLeadsAndSignals::sErrorText)
            ++options;
        profile.m_signals[topic] = static_cast<int>(rng() % options);
    }
}

// What an auction may have shown: at times a least length up to the real
// one, and for some seats a suit length fixed exactly.
inline void RandomShownLengths(CPlayBench& bench, std::mt19937& rng)
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        CMeaning exact;
        bool fixed = false;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const int length = bench.m_dealt.mHand(seat).m_lengths[suit];
            if (rng() % 3 == 0)
                bench.mShowLength(seat, suit, static_cast<int>(rng() % (length + 1)));
            if (rng() % 8 == 0) {
                exact.m_lengthRanges[suit] = TRange(length, length);
                fixed = true;
            }
        }
        if (fixed)
            bench.m_table.m_shownAlternatives[seat].mAdd(exact);
    }
}

// One of the cards the seat to play may play, at random.
inline TCard RandomLegalCard(const CPlayBench& bench, std::mt19937& rng)
{
    std::vector<TCard> legal;
    const CHand& hand = bench.m_current.mHand(bench.mSeatToPlay());
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if ((hand.m_holdings[suit] & rank) && bench.mIsLegal(TCard{suit, rank}))
                legal.push_back(TCard{suit, rank});
    return legal[rng() % legal.size()];
}

// Plays the deal to its end: the defenders' cards at random, the declaring
// side's (declarer's and dummy's) from declaringCard, which gets the bench
// with that seat to play and returns its card.
template <class DeclaringCard>
void PlayOut(CPlayBench& bench, std::mt19937& rng, DeclaringCard&& declaringCard)
{
    while (!bench.mIsOver()) {
        // The opening leader is a defender.
        const bool declaring = bench.mSeatToPlay() % 2 == bench.m_declarer % 2;
        bench.mPlay(declaring ? declaringCard(bench) : RandomLegalCard(bench, rng));
    }
}

} // namespace test
