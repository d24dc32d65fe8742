#include "play/OpeningLeadSituation.h"
#include "play/PlayUt.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rankbits;

// West, on lead against South, holds the hand; the other seats share the
// rest.
std::string WestHolds(const std::string& hand) { return "N:- - - " + hand; }

// The leader's situation readied as the rule lead readies it.
struct TLeader {
    test::CPlayBench bench;
    COpeningLeadSituation situation;

    TLeader(const std::string& hand, const char* contract)
        : bench(WestHolds(hand), contract, SOUTH), situation(bench.mOpeningLeadSituation())
    {
    }
    COpeningLeadSituation& mReady()
    {
        situation.mComputeSeatRoles();
        situation.mDeriveShownLengths();
        return situation;
    }
};

int Card(const char* text) { return test::CardFromText(text).rank; }

} // namespace

TEST(OpeningLead, TrumpSuitScores)
{
    struct Case { const char* hand; int score; };
    const Case cases[] = {
        {"Q32.K32.5432.432", 5},    // three or more headed by the queen or better
        {"AK3.K32.5432.432", 5},
        {"AKQ.K32.5432.432", 11},   // A-K-Q gives nothing away
        {"K3.K32.65432.432", 5},    // a doubleton honour other than A-K
        {"AK.K32.65432.432", 9},
        {"32.K32.65432.Q32", 9},
        {"2.K32.765432.Q32", -255}, // a singleton
        {"432.K.J765432.Q3", 9},    // a short side suit
        {"432.K32.J765.Q32", 11},
    };
    for (const Case& c : cases) {
        TLeader leader(c.hand, "4S");
        int score = 20;
        leader.mReady().mScoreTrumpSuit(SPADES, score);
        EXPECT_EQ(score, c.score) << c.hand;
    }
}

TEST(OpeningLead, ASingletonTrumpIsNeverLed)
{
    // Every side suit is as poor as can be; the trump is still kept.
    for (const char* hand : {"2.J5432.5432.432", "A.QJ5432.KJ4.K32"}) {
        TLeader leader(hand, "4S");
        EXPECT_NE(leader.situation.mChooseLead().suit, SPADES) << hand;
    }
}

TEST(OpeningLead, ScoresByAuctionAndHonours)
{
    struct Case {
        const char* name;
        const char* hand;
        const char* contract;
        TSuit suit;
        int partnerShows; // least length partner (East) showed
        int declarerShows;
        int score;        // from 23, after the auction, length and honours
    };
    const Case cases[] = {
        {"partner's five-card suit", "432.Q32.5432.K32", "3NT", HEARTS, 5, 0, 23 + 2},
        {"declarer's five-card suit", "432.Q32.5432.K32", "3NT", HEARTS, 0, 5, 23 - 3},
        {"A-K-Q", "AKQ2.432.432.432", "4H", SPADES, 0, 0, 23 + 1 + 10},
        {"A-K against a suit", "AK32.432.432.432", "4H", SPADES, 0, 0, 23 + 1 + 10},
        {"A-K in a notrump slam", "AK32.432.432.432", "6NT", SPADES, 0, 0, 23 + 1 + 30},
        {"A-K in notrump below slam", "AK32.432.432.432", "3NT", SPADES, 0, 0, 23 + 1},
        {"A-Q-9, partner short, in a suit", "AQ92.432.432.432", "4H", SPADES, 0, 0, 23 + 1 + 1 - 2 - 5},
        {"A-Q, partner long", "AQ32.432.432.432", "4H", SPADES, 3, 0, 23 + 1 + 1 + 2},
        {"K-J in a slam", "KJ32.432.432.432", "6H", SPADES, 0, 0, 1},
        {"a lone king in a notrump slam", "K32.5432.432.432", "6NT", SPADES, 0, 0, 1},
        {"a lone king, four cards, partner short", "K532.432.432.432", "4H", SPADES, 0, 0, 23 + 1},
        {"Q-J-T", "QJT2.432.432.432", "4H", SPADES, 0, 0, 23 + 1 + 1},
        {"a singleton beside A-x-x trumps", "2.A32.65432.5432", "4H", SPADES, 0, 0, 23 + 2},
        {"five to the K-Q at notrump", "KQ432.432.432.32", "3NT", SPADES, 0, 0, 23 + 2},
    };
    for (const Case& c : cases) {
        TLeader leader(c.hand, c.contract);
        leader.bench.mShowLength(EAST, c.suit, c.partnerShows);
        leader.bench.mShowLength(SOUTH, c.suit, c.declarerShows);
        COpeningLeadSituation& s = leader.mReady();
        int score = 23;
        s.mScoreByAuction(c.suit, score);
        s.mScoreByLength(c.suit, score);
        s.mScoreByHonours(c.suit, score);
        EXPECT_EQ(score, c.score) << c.name;
    }
}

TEST(OpeningLead, TiesGoToTheGreaterHolding)
{
    struct Case { const char* hand; TSuit suit; };
    const Case cases[] = {
        {"5432.9876.T98.76", HEARTS},
        {"9876.5432.T98.76", SPADES},
    };
    for (const Case& c : cases) {
        TLeader leader(c.hand, "3NT");
        EXPECT_EQ(leader.situation.mChooseLead().suit, c.suit) << c.hand;
    }
}

TEST(OpeningLead, TheRulesCardInTheSuit)
{
    struct Case { const char* hand; const char* contract; const char* card; };
    const Case cases[] = {
        {"AK5.8765.432.432", "4H", "KS"},    // A-K-x against a suit: the king
        {"AK.87654.5432.43", "4H", "AS"},    // A-K doubleton: the ace
        {"QJ5.8765.432.432", "4H", "QS"},    // Q-J-x against a suit
        {"AK52.8765.432.43", "3NT", "2S"},   // A-K-x-x at notrump: fourth best
        {"AKQ5.8765.432.43", "3NT", "KS"},   // A-K-Q-x at notrump
        {"QJ5.87654.432.43", "3NT", "5S"},   // Q-J-x at notrump: the lowest
        {"QJ532.8765.43.43", "3NT", "3S"},   // Q-J-x-x-x at notrump: fourth best
        {"A8532.876.432.43", "6NT", "AS"},   // an ace-headed suit in a notrump slam
        {"KQT5.8765.432.43", "3NT", "KS"},
        {"J42.8765.5432.43", "3NT", "2S"},   // no sequence, three cards to an honour
        {"842.8765.5432.43", "3NT", "4S"},   // three small: the second
        {"8.87654.5432.432", "4H", "8S"},    // a singleton
        {"T72.87654.5432.4", "4S", "2S"},    // trumps without a sequence: the lowest
    };
    for (const Case& c : cases) {
        TLeader leader(c.hand, c.contract);
        EXPECT_EQ(leader.mReady().mChooseCardInSuit(SPADES), Card(c.card)) << c.hand << " against " << c.contract;
    }
}

TEST(OpeningLead, TheCardFollowsTheConventions)
{
    struct Case {
        const char* hand;
        const char* contract;
        int akxEntry; // "AKx+" in the table of the contract's kind
        const char* card;
    };
    const Case cases[] = {
        {"AK5.8765.432.432", "4H", 0, "AS"},   // the rules' king, the partnership leads the ace
        {"AKQ5.8765.432.43", "3NT", 0, "AS"},
        {"AK5.8765.432.432", "4H", 1, "KS"},
        {"AKQ5.8765.432.43", "3NT", 1, "KS"},
    };
    for (const Case& c : cases) {
        TLeader leader(c.hand, c.contract);
        CPairProfile& profile = leader.bench.mProfile(EAST_WEST);
        profile.m_leadsVsSuit[9] = c.akxEntry;
        profile.m_leadsVsNotrump[8] = c.akxEntry;
        ASSERT_EQ(CLeadsAndSignals::sLeadHoldingsVsSuit[9], "AKx+");
        ASSERT_EQ(CLeadsAndSignals::sLeadHoldingsVsNotrump[8], "AKx+");
        EXPECT_EQ(leader.situation.mChooseLead(), test::CardFromText(c.card)) << c.hand << " entry " << c.akxEntry;
    }
}

TEST(OpeningLead, RandomPlayLeadsARandomCard)
{
    // 41 mod 13 = 2: the third card from the clubs up.
    TLeader leader("AK5.8765.432.432", "4H");
    leader.bench.mProfile(EAST_WEST).m_randomCalls = true;
    COpeningLeadSituation::mRestartLeadSeedForTests();
    EXPECT_EQ(leader.situation.mChooseLead(), (TCard{CLUBS, 0x4}));
}
