// Thousands of shuffled deals and contracts played out, the defenders
// playing random legal cards and the declaring side its rule cards: every
// card of declarer and dummy is legal, none throws, and all 13 tricks are
// played.

#include "play/ComputerPlayer.h"
#include "play/DeclarerPlay.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <random>
#include <string>

TEST(DeclarerPlayProperty, EveryDeclaringCardIsLegalAndTheDealIsPlayedOut)
{
    std::mt19937 rng(20240601);
    const auto player = std::make_unique<CComputerPlayer>();
    CChartContext context;
    for (int number = 0; number < 2000; ++number) {
        const std::string contract = test::RandomContract(rng);
        const TPlayer declarer = rng() % 4;
        test::CPlayBench bench(test::ShuffledDeal(rng), contract, declarer);
        // Now and then the defenders showed lengths in the auction (never
        // more than they hold), and now and then the declaring side plays
        // at random.
        if (number % 4 == 0)
            for (TPlayer seat : {(declarer + 1) % 4, (declarer + 3) % 4})
                for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                    bench.mShowLength(seat, suit, rng() % (bench.m_dealt.mHand(seat).m_lengths[suit] + 1));
        bench.mProfile(declarer % 2).m_randomCalls = number % 50 == 7;
        const std::string name = "deal " + std::to_string(number) + " " + contract + " by seat " +
                                 std::to_string(declarer);

        test::PlayOut(bench, rng, [&](test::CPlayBench& b) {
            if (b.m_cardsInTrick == 0)
                player->mResetDeclarerMemory();
            CDeclarerPlay play(b.mPlaySituation());
            TCard card;
            try {
                card = play.mChooseCard(*player, context);
            } catch (const std::exception& e) {
                ADD_FAILURE() << name << ", trick " << b.m_trick << ": " << e.what();
                return test::RandomLegalCard(b, rng);
            }
            if (!b.mIsLegal(card)) {
                ADD_FAILURE() << name << ", trick " << b.m_trick << ": illegal " << card.mRankText()
                              << card.mSuitText();
                return test::RandomLegalCard(b, rng);
            }
            return card;
        });
        ASSERT_EQ(bench.m_tricksWon[NORTH_SOUTH] + bench.m_tricksWon[EAST_WEST], 13) << name;
        if (HasFailure())
            return;
    }
}
