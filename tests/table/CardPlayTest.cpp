// The play at the table: legal cards, trick winners, taking cards back and
// claims, and the recorded play the computer repeats.

#include "table/TableSupervisor.h"

#include "model/Call.h"
#include "tests/support/TestCharts.h"
#include "tests/support/Throws.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// East is void in diamonds, West nearly so in the majors.
constexpr std::string_view kVoidsDeal =
    "N:AKQJ.AKQJ.AKQ.AK T987.T9876..QJT9 6543.543.JT98.87 2.2.765432.65432";
// East and South are void in diamonds, West in clubs.
constexpr std::string_view kRuffingDeal =
    "N:AK.AKQ.AKQJ.AKQJ 432.JT98..T98765 QJT9876.765..432 5.432.T98765432.";

bool Holds(const CHand& hand, std::string_view card)
{
    const TCard c = CardFromText(card);
    return (hand.m_holdings[c.suit] & c.rank) != 0;
}

} // namespace

TEST(CardPlay, ACardMustBeHeldAndFollowSuit)
{
    // 4S by South: West leads.
    CTableDriver table = TableWithContract(kVoidsDeal, SOUTH, "4S");
    EXPECT_TRUE(table->mIsLegalPlay(CardFromText("2D")));
    EXPECT_FALSE(table->mIsLegalPlay(CardFromText("AS"))) << "not West's";
    EXPECT_FALSE(table->mIsLegalPlay(TCard{4, 1})) << "no suit";
    EXPECT_FALSE(table->mIsLegalPlay(TCard{DIAMONDS, 3})) << "two ranks";
    EXPECT_FALSE(table->mIsLegalPlay(TCard{DIAMONDS, 8192})) << "no rank";

    ASSERT_EQ(table.mPlay("2D AD"), TS_NO_ERROR);
    // East has no diamond: a heart or a trump.
    EXPECT_TRUE(table->mIsLegalPlay(CardFromText("6H")));
    EXPECT_TRUE(table->mIsLegalPlay(CardFromText("7S")));
    ASSERT_EQ(table.mPlay("7S"), TS_NO_ERROR);
    // South holds diamonds: a heart is refused and changes nothing.
    EXPECT_FALSE(table->mIsLegalPlay(CardFromText("3H")));
    EXPECT_EQ(table.mPlay("3H"), INVALID_FORCED_PLAY);
    EXPECT_EQ(table->m_cardsInTrick, 3);
    EXPECT_TRUE(Holds(table->m_currentDeal.mHand(SOUTH), "3H"));
    ASSERT_EQ(table.mPlay("JD"), TS_NO_ERROR);

    // East's ruff wins; East leads the next trick.
    EXPECT_EQ(table->m_trickNumber, 1);
    EXPECT_EQ(table->m_seatToAct, EAST);
    EXPECT_EQ(table->m_winningSeat, EAST);
    EXPECT_EQ(table->m_trickLeaders[1], EAST);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), 1);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
    EXPECT_FALSE(Holds(table->m_currentDeal.mHand(EAST), "7S"));
    EXPECT_TRUE(Holds(table->m_originalDeal.mHand(EAST), "7S"));
    EXPECT_EQ(table->mGetPlayArray(0, 2), CardFromText("7S"));
}

TEST(CardPlay, TheTrickGoesToTheHighestTrumpOrTheHighestCardOfTheSuitLed)
{
    struct Case {
        std::string_view contract;
        std::string_view cards;
        TPlayer winnerAfterEachCard[4];
    };
    // South declares; West leads a diamond, which East and South cannot
    // follow.
    const Case cases[] = {
        // Higher cards of other suits do not win at notrump.
        {"3NT", "TD JD JH QS", {WEST, NORTH, NORTH, NORTH}},
        // A ruff, then an overruff.
        {"4S", "TD JD 2S 6S", {WEST, NORTH, EAST, SOUTH}},
        // A discard does not win at a suit contract either.
        {"4S", "TD QD JH 7H", {WEST, NORTH, NORTH, NORTH}},
    };
    for (const Case& c : cases) {
        CTableDriver table = TableWithContract(kRuffingDeal, SOUTH, c.contract);
        std::istringstream cards{std::string(c.cards)};
        std::string card;
        for (TPlayer expected : c.winnerAfterEachCard) {
            cards >> card;
            ASSERT_EQ(table.mPlay(card), TS_NO_ERROR) << c.contract << " " << card;
            EXPECT_EQ(table->m_winningSeat, expected) << c.contract << " " << card;
        }
        EXPECT_EQ(table->m_seatToAct, c.winnerAfterEachCard[3]) << c.contract;
        EXPECT_EQ(table->mTricksWon(c.winnerAfterEachCard[3] % 2), 1) << c.contract;
    }
}

TEST(CardPlay, AfterTheLastTrickNobodyIsToActAndThePlayHasStopped)
{
    CTableDriver table = TableWithContract(kVoidsDeal, SOUTH, "4S");
    for (int card = 0; card < 52; ++card)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR) << "card " << card;
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->m_trickNumber, 13);
    EXPECT_EQ(table->m_seatToAct, NOBODY);
    EXPECT_FALSE(table->m_playRunning);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 13);
    EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_EQ(CardsHeld(table->m_currentDeal.mHand(seat)), 0);
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), NOT_VALID_AT_END_OF_CARDPLAY);

    // Stepping back from the end: the 52nd card is taken back.
    const TPlayer last = (table->m_trickLeaders[12] + 3) % 4;
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
    EXPECT_TRUE(table->m_playRunning);
    EXPECT_EQ(table->m_seatToAct, last);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 12);
    EXPECT_EQ(CardsHeld(table->m_currentDeal.mHand(last)), 1);
}

TEST(CardPlay, TakingCardsBack)
{
    // 4S by South on the ruffing deal; the first trick is TD JD 2S 6S,
    // won by South's overruff.
    CTableDriver table = TableWithContract(kRuffingDeal, SOUTH, "4S");
    ASSERT_EQ(table.mPlay("TD JD"), TS_NO_ERROR);

    // The second card of a trick: the leader wins it again and the second
    // seat is to act.
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_cardsInTrick, 1);
    EXPECT_EQ(table->m_seatToAct, NORTH);
    EXPECT_EQ(table->m_winningSeat, WEST);
    EXPECT_TRUE(Holds(table->m_currentDeal.mHand(NORTH), "JD"));
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);

    // Right after the first trick: its fourth card goes back, the trick
    // counts for nobody and its fourth seat is to act.
    ASSERT_EQ(table.mPlay("JD 2S 6S"), TS_NO_ERROR);
    ASSERT_EQ(table->mTricksWon(NORTH_SOUTH), 1);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_trickNumber, 0);
    EXPECT_EQ(table->m_cardsInTrick, 3);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 0);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), 0);
    EXPECT_EQ(table->m_seatToAct, SOUTH);
    EXPECT_EQ(table->m_winningSeat, EAST);
    EXPECT_TRUE(Holds(table->m_currentDeal.mHand(SOUTH), "6S"));

    // The lead of a trick: the leader is to act and wins the empty trick;
    // the counts stay.
    ASSERT_EQ(table.mPlay("6S QS"), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_trickNumber, 1);
    EXPECT_EQ(table->m_cardsInTrick, 0);
    EXPECT_EQ(table->m_seatToAct, SOUTH);
    EXPECT_EQ(table->m_winningSeat, SOUTH);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 1);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), 0);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);

    // A claim in the middle of a trick is undone without taking a card
    // back.
    ASSERT_EQ(table.mPlay("QS"), TS_NO_ERROR);
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 11), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 12);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), 1);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
    EXPECT_TRUE(table->m_playRunning);
    EXPECT_EQ(table->m_cardsInTrick, 1);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_EQ(table->m_winningSeat, SOUTH);
    EXPECT_FALSE(Holds(table->m_currentDeal.mHand(SOUTH), "QS"));
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 1);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), 0);

    // Back to the opening lead, and from there into the auction.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_EQ(table->m_currentDeal, DealFromPbn(kRuffingDeal));
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
}

TEST(CardPlay, AClaimBeforeTheOpeningLeadIsUndoneToTheLead)
{
    CTableDriver table = TableWithContract(kRuffingDeal, SOUTH, "4S");
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 13), TS_NO_ERROR);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 13);
    EXPECT_EQ(table->m_seatToAct, NOBODY);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), 0);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);
}

TEST(CardPlay, ClaimsShareOutTheRemainingTricks)
{
    CTableDriver table = TableWithContract(kVoidsDeal, SOUTH, "4S");
    for (int card = 0; card < 12; ++card)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    const int ns = table->mTricksWon(NORTH_SOUTH);
    const int ew = table->mTricksWon(EAST_WEST);
    ASSERT_EQ(ns + ew, 3);

    // More tricks than remain, or fewer than none: ignored.
    for (int tricks : {11, -1, -13}) {
        EXPECT_EQ(table.mClaim(EAST_WEST, tricks), TS_NO_ERROR) << tricks;
        EXPECT_EQ(table->m_state, DURING_CARDPLAY) << tricks;
        EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), ns) << tricks;
        EXPECT_EQ(table->mTricksWon(EAST_WEST), ew) << tricks;
    }

    ASSERT_EQ(table.mClaim(EAST_WEST, 5), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->mTricksWon(EAST_WEST), ew + 5);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH), ns + 5);
    EXPECT_FALSE(table->m_playRunning);
    EXPECT_EQ(table->m_seatToAct, NOBODY);
    EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);
    EXPECT_EQ(table.mClaim(EAST_WEST, 5), NOT_VALID_AT_END_OF_CARDPLAY);
}

TEST(CardPlay, CommandsOfThePlayFollowWhoIsToAct)
{
    TTableArguments args;
    args.m_humans = Seats(false, false, true, false);
    // 4S by West: North leads, East is dummy, South is human.
    CTableDriver table = TableWithContract(kVoidsDeal, WEST, "4S", "", args);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);
    table.m_command.m_card = CardFromText("AS");
    EXPECT_EQ(table.mStatus(CV_PLAY), NOT_TURN_FOR_HUMAN_PLAY);
    EXPECT_EQ(table.mStatus(CV_PLAY_KEEPING_RECORD), NOT_TURN_FOR_HUMAN_PLAY);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);

    // The hint computes the card without playing it.
    ASSERT_EQ(table.mStatus(CV_HINT_PLAY), TS_NO_ERROR);
    EXPECT_TRUE(table->m_enginePlayKnown);
    const TCard lead = table->m_enginePlay;
    EXPECT_TRUE(table->mIsLegalPlay(lead));
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    ASSERT_EQ(table.mRun(CV_STEP_FORWARD), std::make_pair(int(CV_STEP_FORWARD), int(TS_NO_ERROR)));
    EXPECT_EQ(table->mGetPlayArray(0, 0), lead);
    EXPECT_TRUE(table->m_cardWasEngines(0, 0));
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);

    // East, the dummy, is played by the computer; then South is human.
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_EQ(table->m_seatToAct, SOUTH);
    EXPECT_EQ(table->m_nextVerb, CV_PLAY);
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), NOT_TURN_FOR_COMPUTER);
    EXPECT_EQ(table.mStatus(CV_FORCE_PLAY), NOT_TURN_FOR_COMPUTER);
    table.m_command.m_card = CardFromText("AS");
    EXPECT_EQ(table.mStatus(CV_PLAY), INVALID_HUMAN_PLAY);
    EXPECT_EQ(table.mStatus(CV_PLAY_KEEPING_RECORD), INVALID_HUMAN_PLAY);
    // The computer may act for the human seat once.
    ASSERT_EQ(table.mStatus(CV_AUTOMATIC_NEXT), TS_NO_ERROR);
    EXPECT_EQ(table->m_seatToAct, WEST);
}

TEST(CardPlay, AtASupervisingTableTheCardsOfHiddenSeatsAreTakenAsPlayed)
{
    TTableArguments args;
    args.m_playerSupervisor = true;
    args.m_localHands = Seats(false, false, true, false);
    args.m_humans = Seats(true, true, false, true);
    // 4S by South: West (hidden) leads, North is dummy, East is hidden.
    CTableDriver table = TableWithContract(kVoidsDeal, SOUTH, "4S", "", args);
    EXPECT_EQ(table->m_currentDeal.mHand(WEST), CHand());

    // A card West's real hand does not hold is legal here, and joins West's
    // hand as seen so far.
    EXPECT_TRUE(table->mIsLegalPlay(CardFromText("AC")));
    ASSERT_EQ(table.mPlay("9C"), TS_NO_ERROR);
    EXPECT_TRUE(Holds(table->m_originalDeal.mHand(WEST), "9C"));
    EXPECT_EQ(table->m_nextVerb, CV_SPECIFY_DUMMY);
    table.m_command.m_card = CardFromText("AC");
    EXPECT_EQ(table.mStatus(CV_PLAY), MUST_SPECIFY_DUMMY);
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), MUST_SPECIFY_DUMMY);
    table.m_command.m_deal = DealFromPbn(kVoidsDeal);
    ASSERT_EQ(table.mStatus(CV_SPECIFY_DUMMY), TS_NO_ERROR);

    // The dummy's card must be held; its suit is not checked.
    EXPECT_FALSE(table->mIsLegalPlay(CardFromText("2S")));
    EXPECT_TRUE(table->mIsLegalPlay(CardFromText("AS")));
    ASSERT_EQ(table.mPlay("AS"), TS_NO_ERROR);
    EXPECT_FALSE(Holds(table->m_currentDeal.mHand(NORTH), "AS"));
    // East's card of any suit, but not one the table sees elsewhere: in
    // the dummy, in South's hand, or played already.
    for (const char* seen : {"KD", "JD", "9C", "AS"}) {
        EXPECT_FALSE(table->mIsLegalPlay(CardFromText(seen))) << seen;
        table.m_command.m_card = CardFromText(seen);
        EXPECT_EQ(table.mStatus(CV_PLAY), INVALID_HUMAN_PLAY) << seen;
    }
    ASSERT_EQ(table.mPlay("7D"), TS_NO_ERROR);
    EXPECT_TRUE(Holds(table->m_originalDeal.mHand(EAST), "7D"));
    // South, a local hand, must follow suit.
    EXPECT_FALSE(table->mIsLegalPlay(CardFromText("6S")));
    ASSERT_EQ(table.mPlay("8C"), TS_NO_ERROR);
    EXPECT_EQ(table->m_seatToAct, NORTH);

    // Taking East's card back takes it out of the hand seen so far.
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_FALSE(Holds(table->m_originalDeal.mHand(EAST), "7D"));
}

TEST(CardPlay, ACardEquivalentToTheRecordedOneKeepsTheRecord)
{
    TTableArguments args;
    args.m_humans = Seats(true, true, true, true);
    // 3NT by South: West leads; North wins the first spade with the king and
    // leads the queen.
    CTableDriver table = TableWithContract(kVoidsDeal, SOUTH, "3NT", "", args);
    ASSERT_EQ(table.mPlay("2S KS 7S 3S QS"), TS_NO_ERROR);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    ASSERT_EQ(table->m_seatToAct, NORTH);
    ASSERT_EQ(table->mGetPlayArray(0, 1), CardFromText("KS"));

    // The queen for the king: equals, since no card lies between them. The
    // jack is an equal too (the queen is North's own); the ten is not.
    EXPECT_TRUE(table->mIsEquivalentToRecordedCard(CardFromText("QS")));
    EXPECT_TRUE(table->mIsEquivalentToRecordedCard(CardFromText("JS")));
    EXPECT_TRUE(table->mIsEquivalentToRecordedCard(CardFromText("KS")));
    EXPECT_FALSE(table->mIsEquivalentToRecordedCard(CardFromText("AH")));
    table.m_command.m_card = CardFromText("QS");
    ASSERT_EQ(table.mStatus(CV_PLAY_KEEPING_RECORD), TS_NO_ERROR);
    EXPECT_EQ(table->mGetPlayArray(0, 1), CardFromText("QS"));
    EXPECT_EQ(table->mGetPlayArray(1, 0), CardFromText("KS"));
    EXPECT_EQ(table->m_furthestTrick, 1);
    EXPECT_EQ(table->m_furthestCard, 1);

    // A plain CV_PLAY of another card drops the rest of the record.
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    ASSERT_EQ(table.mPlay("JS"), TS_NO_ERROR);
    EXPECT_EQ(table->m_furthestTrick, 0);
    EXPECT_EQ(table->m_furthestCard, 2);
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(1, 0), "CTableSupervisor::mGetPlayArray()");
    // At the furthest point nothing is recorded to be equal to.
    EXPECT_FALSE(table->mIsEquivalentToRecordedCard(CardFromText("7S")));
}

TEST(CardPlay, AfterTheDealIsStartedOverTheComputerRepeatsItsRecordedCards)
{
    // North opens 1S, everybody else passes.
    CTestComputeChart opening(-1000, -1000, "TestOpening", true);
    opening.m_compute = [](CBiddingSituation& s) {
        return s.mGetOpeningBid() == 0 && s.mHcp() >= 12 ? BID(1, s.mGetLongestSuit()) : PASS;
    };
    CTableDriver table;
    ASSERT_EQ(table.mDeal(kBiddableDeal, NORTH), TS_NO_ERROR);
    for (int step = 0; step < 4 + 6; ++step)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    ASSERT_EQ(table->m_contractBid, BID(1, SPADES));
    CFixedLenVec13By4<TCard> recorded = table->m_play;

    ASSERT_EQ(table.mStatus(CV_START_DEAL_OVER), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
    for (int call = 0; call < 4; ++call) {
        ASSERT_TRUE(table->m_engineCallKnown);
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    }
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY);
    // Three recorded cards come back without being computed.
    for (int card = 0; card < 3; ++card) {
        ASSERT_TRUE(table->m_enginePlayKnown) << card;
        EXPECT_EQ(table->m_enginePlay, recorded(0, card)) << card;
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    }
    EXPECT_EQ(table->m_furthestTrick, 1);
    EXPECT_EQ(table->m_furthestCard, 2);

    // Another card than the recorded fourth drops the rest of the record.
    ASSERT_TRUE(table->m_enginePlayKnown);
    TCard other;
    const CHand& hand = table->m_currentDeal.mHand(table->m_seatToAct);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= ACE; rank <<= 1)
            if ((hand.m_holdings[suit] & rank) && table->mIsLegalPlay(TCard{suit, rank}) &&
                !(TCard{suit, rank} == recorded(0, 3)))
                other = TCard{suit, rank};
    ASSERT_NE(other.rank, 0) << "the fourth seat has no other legal card";
    table.m_command.m_card = other;
    ASSERT_EQ(table.mStatus(CV_FORCE_PLAY), TS_NO_ERROR);
    EXPECT_FALSE(table->m_cardWasEngines(0, 3));
    EXPECT_EQ(table->m_furthestTrick, 1);
    EXPECT_EQ(table->m_furthestCard, 0);
    EXPECT_FALSE(table->m_enginePlayKnown);
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(1, 0), "CTableSupervisor::mGetPlayArray()");
}
