/*
 * Drives a table through its verbs and checks which deal it takes up, and with what number,
 * dealer, vulnerability and rotation. The deal comes from a source, a given number, given cards or
 * a ready contract. Expected deals are built apart from the table as CDeal of an old-style or
 * new-style number, and a search over old-style numbers finds cards with the property a test
 * needs. A deal in progress is cleared with CV_SKIP_TO_NEXT_DEAL before the next is asked for. The
 * same skip on an empty table uses up a deal of the source, so the number of skips decides the
 * numbers expected.
 */
#include "table/TableSupervisor.h"
#include "table/TableUt.h"

#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace test;

namespace {

// The kind decides how the source picks its deals, and the number is where its old-style count
// begins. That number itself is the first candidate: kind 1 with number 5 deals 5 and then 6.
TTableArguments OldStyleSource(int kind, int number)
{
    TTableArguments args;
    args.m_dealSource = CDealSource(kind);
    args.m_dealSource.m_oldStyleNumber = number;
    return args;
}

// Seats are numbered round the table from North as 0, so a side's value is also its first seat and
// adding 2 gives the partner: side 1 adds up East (1) and West (3).
int SideTotal(const CDeal& deal, TPartnership side)
{
    return CUt::mTotalPoints(deal.mHand(side)) + CUt::mTotalPoints(deal.mHand(side + 2));
}

// The strict comparison keeps the earlier seat when two are level, so with East and West equal on
// top the answer is East. The tie test below relies on this order.
int SeatWithMostPoints(const CDeal& deal)
{
    TPlayer best = NORTH;
    for (TPlayer p = EAST; p <= WEST; ++p)
        if (CUt::mTotalPoints(deal.mHand(p)) > CUt::mTotalPoints(deal.mHand(best)))
            best = p;
    return best;
}

// The first old-style number from 1 up whose deal meets the condition.
int FirstNumberWhere(const std::function<bool(const CDeal&)>& condition)
{
    // The bound stops the search when no deal fits the condition. The test is then marked as
    // failed, and 1 is returned because it is still a number the caller can deal.
    for (int n = 1; n < 100000; ++n)
        if (condition(CDeal(n)))
            return n;
    ADD_FAILURE() << "no deal found";
    return 1;
}

// The largest new-style number: the number of different deals.
const CVectorOfDigits kLastNewNumber("53644737765488792839237440000");

} // namespace

TEST(TotalPoints, HighCardsAndShortSuits)
{
    struct Case {
        const char* hand;
        int points;
    };
    // The text lists the suits with dots between them, and an empty part is a void. Each sum
    // starts with 10 for ace, king, queen and jack together (4 + 3 + 2 + 1), followed by the other
    // honours and the short suits. A void adds 3 and a small singleton 2. For AKQJT9876.K2.4.5
    // that is 10, 3 for the king, 1 for his doubleton and 2 for each singleton, 18 in all.
    const Case cases[] = {
        {"AKQJT98765432...", 10 + 9},  // three voids
        {"AKQJT9876543.2..", 10 + 2 + 3 + 3},  // singleton deuce, two voids
        {"AKQJT987654.K.2.", 10 + 3 + 1 + 2 + 3},  // singleton king counts 1
        {"AKQJT98765.A.2.3", 10 + 4 + 2 + 2 + 2},  // singleton ace counts 2
        {"AKQJT9876.32.4.5", 10 + 1 + 2 + 2},  // small doubleton 1
        {"AKQJT9876.K2.4.5", 10 + 3 + 1 + 2 + 2},  // doubleton king 1
        {"AKQJT9876.Q2.4.5", 10 + 2 + 2 + 2},  // doubleton queen 0
        {"AKQJT9876.J2.4.5", 10 + 1 + 2 + 2},  // doubleton jack 0
        {"AKQJT9876.A2.4.5", 10 + 4 + 1 + 2 + 2},  // doubleton ace 1
        {"AKQJ.T987.6543.2", 10 + 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUt::mTotalPoints(HandFromText(c.hand)), c.points) << c.hand;
}

TEST(DealFlow, OldStyleNumbersCountUpFromTheSourcesNumber)
{
    CTableDriver table(OldStyleSource(1, 1));
    // The pair holds the verb the table proposes next and the status of the verb just run. After
    // dealing, the proposal is to step forward into the auction.
    ASSERT_EQ(table.mRun(CV_NEXT_DEAL_NORMAL), std::make_pair(int(CV_STEP_FORWARD), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
    EXPECT_EQ(table->m_oldDealNumber, 1);
    EXPECT_EQ(table->m_originalDeal, CDeal(1));
    // Old-style number 1 counts as board 1, so North deals and neither side is vulnerable.
    EXPECT_EQ(table->m_dealer, NORTH);
    EXPECT_EQ(table->m_seatToAct, NORTH);
    EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH] || table->m_vulnerable[EAST_WEST]);
    EXPECT_FALSE(table->m_noDealYet);

    // This skip clears deal 1 from the table without using up a number, so the next normal deal is
    // 2 and not 3.
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_oldDealNumber, 2);
    EXPECT_EQ(table->m_currentDeal, CDeal(2));
    EXPECT_EQ(table->m_dealer, EAST);
    EXPECT_TRUE(table->m_vulnerable[NORTH_SOUTH]);
    EXPECT_FALSE(table->m_vulnerable[EAST_WEST]);

    // Skipping while no deal is in progress passes one deal of the source.
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    // The first skip clears deal 2 and this one passes over deal 3, which leaves 4 as the next
    // number.
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, READY_FOR_ANY_DEAL);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_oldDealNumber, 4);
}

TEST(DealFlow, BoardNumbersGiveDealerAndVulnerability)
{
    // Boards 1 to 16, then board 17 starts the cycle again.
    const char* vulnerability[] = {"-", "NS", "EW", "B", "NS", "EW", "B", "-", "EW", "B", "-", "NS", "B", "-", "NS", "EW"};
    CTableDriver table;
    for (int board = 1; board <= 17; ++board) {
        // The deal of the previous round has to be cleared before another can be given. In the
        // first round the table is still empty, and the skip must succeed there as well.
        ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
        ASSERT_EQ(table.mDealNumber(board), TS_NO_ERROR);
        // Board 17 gives index 16 % 16 = 0, the entry of board 1.
        const std::string v = vulnerability[(board - 1) % 16];
        EXPECT_EQ(table->m_dealer, (board - 1) % 4) << board;
        EXPECT_EQ(table->m_vulnerable[NORTH_SOUTH], v == "NS" || v == "B") << board;
        EXPECT_EQ(table->m_vulnerable[EAST_WEST], v == "EW" || v == "B") << board;
    }

    // New-style numbers count by their last four digits; 0000 is board 16.
    for (const char* number : {"10000", "16", "123450016"}) {
        ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
        // With 0 as the old-style number, the new-style number picks the deal.
        table.m_command.m_oldDealNumber = 0;
        table.m_command.m_newDealNumber = CVectorOfDigits(number);
        ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_SPECIFIED), TS_NO_ERROR);
        // All three numbers stand for board 16: (16 - 1) % 4 = 3 is West, and the last entry of
        // the list above makes East-West vulnerable.
        EXPECT_EQ(table->m_dealer, WEST) << number;
        EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH]) << number;
        EXPECT_TRUE(table->m_vulnerable[EAST_WEST]) << number;
        EXPECT_TRUE(table->m_newDealNumberValid);
        EXPECT_EQ(table->m_currentDeal, CDeal(CVectorOfDigits(number)));
    }
}

TEST(DealFlow, NewStyleNumbersWrapAfterTheLastDeal)
{
    TTableArguments args;
    // Kind 7 counts new-style numbers upward from m_newStyleNumber, just as kind 1 does with the
    // old-style ones.
    args.m_dealSource = CDealSource(7);
    args.m_dealSource.m_newStyleNumber = kLastNewNumber;
    CTableDriver table(args);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_newDealNumber.mToString(), kLastNewNumber.mToString());
    EXPECT_EQ(table->m_currentDeal, CDeal(kLastNewNumber));
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    // The source stood at the last number, so counting on by one has to come round to 1.
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_newDealNumber.mToString(), "1");
    // The digits matter here: CDeal(1) with a plain int would be old-style deal 1, which belongs
    // to the other numbering.
    EXPECT_EQ(table->m_currentDeal, CDeal(CVectorOfDigits(1)));

    // A source number that is no deal number starts at 1 too.
    args.m_dealSource.m_newStyleNumber = CVectorOfDigits(0);
    CTableDriver fromZero(args);
    ASSERT_EQ(fromZero.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(fromZero->mGetNewDealNumber().mToString(), "1");
}

TEST(DealFlow, APreferredDealerReplacesTheBoardsDealerOnly)
{
    TTableArguments args = OldStyleSource(1, 1);
    // Preferred dealers are counted from 1, so 3 is South, whose seat value is 2. Board 1 would
    // have had North deal.
    args.m_preferredDealer = 3;
    CTableDriver table(args);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_dealer, SOUTH);
    EXPECT_EQ(table->m_seatToAct, SOUTH);
    // Vulnerability still follows board 1, where neither side is vulnerable, although the dealer
    // has changed.
    EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH] || table->m_vulnerable[EAST_WEST]);
}

TEST(DealFlow, ThePreferredBestHandTurnsTheDeal)
{
    // East holds the most points: turned one seat, East's hand is South's.
    const int eastBest = FirstNumberWhere([](const CDeal& d) { return SeatWithMostPoints(d) == EAST; });
    TTableArguments args = OldStyleSource(1, eastBest);
    // The value 5 asks for the best hand to sit South.
    args.m_preferredBestHand = 5;
    CTableDriver table(args);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // The rotation is the number of seats the hands move on: from East (1) to South (2) is one.
    EXPECT_EQ(table->m_rotation, 1);
    EXPECT_EQ(table->m_originalDeal.mHand(SOUTH), CDeal(eastBest).mHand(EAST));
    // For numbers from 1 up, the mask gives the same as % 4: number 6 gives 5 & 3 = 1, which is
    // East.
    EXPECT_EQ(table->m_dealer, (eastBest - 1) & 3); // the board's dealer stays
    // The turned cards are a different deal from the one the source numbered, so no new-style
    // number is held as valid for it. mGetNewDealNumber must still answer with the number worked
    // out from the turned cards.
    EXPECT_FALSE(table->m_newDealNumberValid);
    CVectorOfDigits turned;
    table->m_originalDeal.mComputeNewDealNumber(turned);
    EXPECT_EQ(table->mGetNewDealNumber().mToString(), turned.mToString());

    // Two seats with the most points: the earlier one counts.
    const int tie = FirstNumberWhere([](const CDeal& d) {
        // East and West are level, and SeatWithMostPoints returning East means that no other seat
        // has more. West therefore holds as many points as the best hand.
        return CUt::mTotalPoints(d.mHand(EAST)) == CUt::mTotalPoints(d.mHand(WEST)) &&
               SeatWithMostPoints(d) == EAST;
    });
    args = OldStyleSource(1, tie);
    args.m_preferredBestHand = 6; // to West
    CTableDriver tied(args);
    ASSERT_EQ(tied.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // Had the table picked West, his hand would already be in place and the rotation 0. Picking
    // the earlier seat, East (1), means two seats on to West (3).
    EXPECT_EQ(tied->m_rotation, 2);
    EXPECT_EQ(tied->m_originalDeal.mHand(WEST), CDeal(tie).mHand(EAST));

    // The stronger side to North-South; equal sides stay.
    const int ewStronger = FirstNumberWhere([](const CDeal& d) { return SideTotal(d, EAST_WEST) > SideTotal(d, NORTH_SOUTH); });
    const int equal = FirstNumberWhere([](const CDeal& d) { return SideTotal(d, EAST_WEST) == SideTotal(d, NORTH_SOUTH); });
    // One seat is enough to exchange the sides, since East's hand goes to South and West's to
    // North. With equal totals nothing may move, so the rotation is 0.
    for (auto [number, rotation] : {std::pair{ewStronger, 1}, std::pair{equal, 0}}) {
        args = OldStyleSource(1, number);
        // The value 1 asks for the stronger side, not the strongest single hand, to sit
        // North-South.
        args.m_preferredBestHand = 1;
        CTableDriver sides(args);
        ASSERT_EQ(sides.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
        EXPECT_EQ(sides->m_rotation, rotation) << number;
        // Greater or equal, because the second round of the loop uses a deal where both sides have
        // the same total.
        EXPECT_GE(SideTotal(sides->m_originalDeal, NORTH_SOUTH), SideTotal(sides->m_originalDeal, EAST_WEST));
    }
}

TEST(DealFlow, FilteringSourcesPassOverDealsThatMissTheirCondition)
{
    struct Case {
        int kind;
        std::function<bool(const CDeal&)> condition;
    };
    // Makes a condition that holds when either side's total lies in the range, both ends included.
    // The bounds are captured by value because the returned function is called after this one has
    // ended.
    auto eitherSide = [](int low, int high) {
        return [=](const CDeal& d) {
            const int ns = SideTotal(d, NORTH_SOUTH), ew = SideTotal(d, EAST_WEST);
            return (ns >= low && ns <= high) || (ew >= low && ew <= high);
        };
    };
    // Each condition restates independently what a source kind should let through. The 99 leaves
    // the top range open: 40 points in honours and 9 in short suits for each of two hands make at
    // most 58.
    const Case cases[] = {
        {2, eitherSide(21, 25)},
        {3, eitherSide(26, 32)},
        {4, eitherSide(33, 99)},
        {5, [](const CDeal& d) { return d.mIsShapeWithinLimits(); }},
    };
    for (const Case& c : cases) {
        CTableDriver table(OldStyleSource(c.kind, 1));
        // Starting at 0 makes the first round check the numbers from 1, where the source begins.
        int previous = 0;
        for (int deal = 0; deal < 3; ++deal) {
            ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR) << c.kind;
            const int number = table->m_oldDealNumber;
            // No preferred best hand is set, so the cards on the table are those of the number and
            // have not been turned.
            EXPECT_TRUE(c.condition(table->m_currentDeal)) << c.kind << ": " << number;
            // A source that jumped too far would still deal fitting cards, so the numbers in
            // between are checked too. If 4 is followed by 9, deals 5 to 8 must all miss the
            // condition.
            for (int skipped = previous + 1; skipped < number; ++skipped)
                EXPECT_FALSE(c.condition(CDeal(skipped))) << c.kind << ": " << skipped;
            previous = number;
            ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
        }
    }
}

TEST(DealFlow, ADealGivenByItsCardsLeavesTheSourcesNumberingAlone)
{
    CTableDriver table(OldStyleSource(1, 5));
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // Skipping a deal in progress only clears the table.
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    // Clearing the table leaves the number of the last deal in place.
    EXPECT_EQ(table->m_oldDealNumber, 5);

    // A deal given by its cards has no board number to derive vulnerability from, so the command
    // supplies it, as mDeal's second argument supplies the dealer.
    table.m_command.m_vulnerableEW = true;
    ASSERT_EQ(table.mDeal(kBiddableDeal, WEST), TS_NO_ERROR);
    // Zero says that the cards on the table came without an old-style number.
    EXPECT_EQ(table->m_oldDealNumber, 0);
    EXPECT_EQ(table->m_dealer, WEST);
    EXPECT_TRUE(table->m_vulnerable[EAST_WEST]);
    EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH]);

    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // The source last dealt 5 and carries on with 6. It keeps its own count, which the 0 shown for
    // the given cards must not disturb.
    EXPECT_EQ(table->m_oldDealNumber, 6);
    EXPECT_EQ(table->m_currentDeal, CDeal(6));
}

TEST(DealFlow, BadSpecifiedDealsChangeNothing)
{
    CTableDriver table;
    CDeal broken = DealFromPbn(kSampleDeal);
    // With one card taken out the deal is incomplete, and the table must refuse it instead of
    // playing with short hands.
    broken.mRemoveCard(NORTH, CardFromText("AS"));
    table.m_command.m_deal = broken;
    table.m_command.m_seat = NORTH;
    EXPECT_EQ(table.mStatus(CV_NEXT_DEAL_SPECIFIED), INVALID_SPECIFIED_DEAL);
    // The seats run from 0 to 3, so 4 is the first value out of range. The cards themselves are
    // good here, so the refusal is due to the seat.
    EXPECT_EQ(table.mDeal(kSampleDeal, 4), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    // After both refusals the table is as empty as before and still waits for a specified deal.
    EXPECT_EQ(table->m_state, READY_FOR_SPECIFIED_DEAL);
    EXPECT_EQ(table->m_currentDeal, CDeal());
    EXPECT_TRUE(table->m_noDealYet);

    // Numbers out of range become 1.
    EXPECT_EQ(table.mDealNumber(-7), TS_NO_ERROR);
    EXPECT_EQ(table->m_oldDealNumber, 1);
    EXPECT_EQ(table->m_currentDeal, CDeal(1));
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    CVectorOfDigits tooBig = kLastNewNumber;
    // One more than the number of different deals is the smallest number that is too large.
    tooBig.mAdd(1);
    table.m_command.m_oldDealNumber = 0;
    table.m_command.m_newDealNumber = tooBig;
    EXPECT_EQ(table.mStatus(CV_NEXT_DEAL_SPECIFIED), TS_NO_ERROR);
    EXPECT_EQ(table->m_newDealNumber.mToString(), "1");
}

TEST(DealFlow, ListedNumbersRunOut)
{
    TTableArguments args;
    // Kind 6 deals the numbers of m_oldStyleList in their order, while kind 12 further down does
    // the same with m_newStyleList.
    args.m_dealSource = CDealSource(6);
    args.m_dealSource.m_oldStyleList.mPush(0); // below 1: deal 1
    args.m_dealSource.m_oldStyleList.mPush(42);
    CTableDriver table(args);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_oldDealNumber, 1);
    ASSERT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    // One listed number, 42, is left, so normal deals are still on offer.
    EXPECT_EQ(table->m_state, READY_FOR_ANY_DEAL);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_currentDeal, CDeal(42));
    // The end of the list shows as soon as the last listed deal is cleared, not when another is
    // asked for. The table then proposes a specified deal as its next verb.
    EXPECT_EQ(table.mRun(CV_SKIP_TO_NEXT_DEAL), std::make_pair(int(CV_NEXT_DEAL_SPECIFIED), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, END_OF_NORMAL_DEALS);
    EXPECT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), NO_MORE_NORMAL_DEALS);
    // Deals can still be given.
    EXPECT_EQ(table.mDeal(), TS_NO_ERROR);

    // Skipping the last listed number before it is dealt ends the list too.
    TTableArguments one;
    one.m_dealSource = CDealSource(12);
    one.m_dealSource.m_newStyleList.push_back(CVectorOfDigits(99));
    CTableDriver skipped(one);
    EXPECT_EQ(skipped.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    EXPECT_EQ(skipped->m_state, END_OF_NORMAL_DEALS);
}

TEST(DealFlow, PrivateTablesGetADealWithItsContract)
{
    CTableDriver table;
    const CDeal deal = DealFromPbn(kBiddableDeal);
    // This call goes straight to the table without a verb and returns the state it reaches. The
    // contract gives declarer, bid and doubling in that order, so this is 3NT by South, doubled.
    EXPECT_EQ(table->mSetKnownDealAndContract(deal, TContract{SOUTH, CallFromText("3NT"), 1}), START_OF_CARDPLAY);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_originalDeal, deal);
    EXPECT_EQ(table->m_declarer, SOUTH);
    // Both seats follow from the declarer: dummy sits opposite South (2) at North (0), and the
    // seat after him, West (3), leads.
    EXPECT_EQ(table->m_dummy, NORTH);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_EQ(table->m_trump, NOTRUMP);
    EXPECT_EQ(table->m_doubled, 1);
    EXPECT_TRUE(table->m_playRunning);

    // Passed out: the previous contract does not linger.
    CFixedLenVecPlayer4<CHand> hands;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        hands[p] = deal.mHand((p + 1) % 4);
    // A bid of 0 means passed out, which leaves no cards to play. North is named in the contract
    // all the same, and the table must report nobody as declarer. Each hand has been moved by one
    // seat so that the new cards can be told from the first deal's.
    EXPECT_EQ(table->mSetDealAndContract(hands, TContract{NORTH, 0, 0}), END_OF_CARDPLAY);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->m_originalDeal.mHand(NORTH), deal.mHand(EAST));
    EXPECT_EQ(table->mGetDeclarer(), NOBODY);
    EXPECT_EQ(table->m_trump, 5);
    EXPECT_FALSE(table->m_playRunning);
    EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);
    // Zeroing the score is no step of the deal, so the verb that was due before it must still be
    // proposed afterwards.
    EXPECT_EQ(table.mRun(CV_ZERO_SCORE).first, CV_SCORE_THIS_DEAL);
}

TEST(DealFlow, AfterAPrivateSetUpTheAuctionCanBeStartedOver)
{
    // The set-ups name no dealer: a fresh table takes North, a table that
    // has dealt keeps its dealer. Either way the auction starts over with
    // a seat to act, whose call the engine makes.
    const CDeal deal = DealFromPbn(kBiddableDeal);
    CFixedLenVecPlayer4<CHand> hands;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        hands[p] = deal.mHand(p);
    const TContract contract{SOUTH, CallFromText("4S"), 0};
    for (const int verb : {CV_START_DEAL_OVER, CV_STEP_BACK})
        for (const bool known : {true, false}) {
            // Each of the four combinations of verb and set-up gets a fresh table, because a
            // dealer left from an earlier one would hide whether North is filled in.
            CTableDriver table;
            EXPECT_EQ(table->m_dealer, NOBODY);
            known ? table->mSetKnownDealAndContract(deal, contract) : table->mSetDealAndContract(hands, contract);
            EXPECT_EQ(table->m_dealer, NORTH);
            // No card has been played yet, so stepping back lands at the start of the auction just
            // as starting over does.
            ASSERT_EQ(table.mStatus(verb), TS_NO_ERROR) << verb;
            EXPECT_EQ(table->m_state, START_OF_AUCTION);
            EXPECT_EQ(table->m_seatToAct, NORTH);
            for (const int next : {CV_HINT_CALL, CV_STEP_FORWARD, CV_AUTOMATIC_NEXT})
                EXPECT_EQ(table.mStatus(next), TS_NO_ERROR) << verb << " then " << next;
            // The hint makes no call, while stepping forward and the automatic verb make one each.
            EXPECT_EQ(table->m_callCount, 2);
            table.m_command.m_call = PASS;
            EXPECT_EQ(table.mStatus(CV_FORCE_CALL), TS_NO_ERROR);
        }

    CTableDriver dealt;
    ASSERT_EQ(dealt.mDeal(kBiddableDeal, WEST), TS_NO_ERROR);
    dealt->mSetKnownDealAndContract(deal, contract);
    EXPECT_EQ(dealt->m_dealer, WEST);
    ASSERT_EQ(dealt.mStatus(CV_START_DEAL_OVER), TS_NO_ERROR);
    // West is the dealer kept from mDeal, so he and not North opens the new auction.
    EXPECT_EQ(dealt->m_seatToAct, WEST);
}
