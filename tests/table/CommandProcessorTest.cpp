/*
 * Sends commands to a bridge table through CTableDriver and checks the returned status, the verb
 * the table asks for next, and the fields left behind. The driver holds one command record that
 * keeps its values between commands, and its arrow operator reaches the table's own fields, so a
 * test can read them or set a state by hand. The refusal test builds a fresh table for each verb
 * with TableInState. The other tests play out short scenarios in which each step relies on the
 * calls, seat flags or record fields left by the steps before it, so their order matters.
 */
#include "table/TableSupervisor.h"

#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace test;

namespace {

// Tables brought into each state the honest way where a deal can get there,
// and by setting the state where only a scored deal leads (those refusals
// do not look past the state).
void ToStartOfAuction(CTableDriver& t) { ASSERT_EQ(t.mDeal(), TS_NO_ERROR); }
// A failed ASSERT in a set-up function returns from that function only, and its caller carries on.
// A caller that depends on the state reached has to check it again.
void ToDuringAuction(CTableDriver& t)
{
    ToStartOfAuction(t);
    ASSERT_EQ(t.mForceCalls("1S"), TS_NO_ERROR);
}
// The opening bid comes first, so the computer takes over an auction that already holds one call.
void ToComputerAuction(CTableDriver& t)
{
    ToDuringAuction(t);
    ASSERT_EQ(t.mStatus(CV_AUTOCALL_REST), TS_NO_ERROR);
}
// Three passes after a bid close the auction, so these four calls are the shortest way to a
// contract.
void ToStartOfCardplay(CTableDriver& t)
{
    ToStartOfAuction(t);
    ASSERT_EQ(t.mForceCalls("1S P P P"), TS_NO_ERROR);
}
// Four passes with no bid leave nothing to play, so the table goes straight to END_OF_CARDPLAY
// without a card being played.
void ToPassedOut(CTableDriver& t)
{
    ToStartOfAuction(t);
    ASSERT_EQ(t.mForceCalls("P P P P"), TS_NO_ERROR);
}

// Pairs a table state with the steps that lead a newly built table to it.
struct TStateSetup {
    int state;
    // Null means that construction alone gives the state, so there is nothing to run.
    std::function<void(CTableDriver&)> setUp;
};

// TableInState searches this list by state and runs what it finds. A state with no entry would
// come back as a newly built table, which only a check of m_state would reveal.
const TStateSetup kSetups[] = {
    {READY_FOR_ANY_DEAL, nullptr},
    {READY_FOR_SPECIFIED_DEAL, nullptr},
    {START_OF_AUCTION, ToStartOfAuction},
    {DURING_AUCTION, ToDuringAuction},
    {COMPUTER_CONDUCTED_AUCTION, ToComputerAuction},
    {START_OF_CARDPLAY, ToStartOfCardplay},
    {DURING_CARDPLAY, [](CTableDriver& t) { ToStartOfCardplay(t); ASSERT_EQ(t.mStatus(CV_STEP_FORWARD), TS_NO_ERROR); }},
    {END_OF_CARDPLAY, ToPassedOut},
    {READY_FOR_DUPLICATE_REPLAY, [](CTableDriver& t) { t->m_state = READY_FOR_DUPLICATE_REPLAY; }},
    {END_OF_NORMAL_DEALS, [](CTableDriver& t) { t->m_state = END_OF_NORMAL_DEALS; }},
    {END_OF_DEAL, [](CTableDriver& t) { t->m_state = END_OF_DEAL; }},
};

// Builds a table and brings it to the given state. It does not confirm that the state was reached:
// the set-up functions report failures to gtest, but the table is returned all the same.
std::unique_ptr<CTableDriver> TableInState(int state)
{
    TTableArguments args;
    // Which of the two waiting states a new table starts in depends on its deal source. This one
    // needs a source of kind 1 with a starting number, while the default arguments give
    // READY_FOR_SPECIFIED_DEAL.
    if (state == READY_FOR_ANY_DEAL) {
        args.m_dealSource.m_kind = 1;
        args.m_dealSource.m_oldStyleNumber = 1;
    }
    auto table = std::make_unique<CTableDriver>(args);
    for (const TStateSetup& setup : kSetups)
        if (setup.state == state && setup.setUp)
            setup.setUp(*table);
    return table;
}

} // namespace

// The refusals of the state tables: each leaves the state as it was.
TEST(CommandProcessor, RefusalsByStateAndVerb)
{
    // One expected refusal: each verb in the list, sent to a table in this state, must be answered
    // with this status.
    struct Case {
        int state;
        std::vector<int> verbs;
        int status;
    };
    // Verbs are written as plain numbers, so renumbering the CV_ constants means updating these
    // rows too. The rows are a selection: a verb that is absent for a state is simply not checked
    // here. The same verb can be refused for different reasons, as verb 0 is with
    // NEED_DEAL_TO_PROCEED before a deal, NOT_VALID_DURING_AUTOCALL in a computer-conducted
    // auction and NO_CALLS_DURING_CARDPLAY once play begins.
    const Case cases[] = {
        {READY_FOR_ANY_DEAL, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 20, 29}, NEED_DEAL_TO_PROCEED},
        {READY_FOR_ANY_DEAL, {25}, NOT_TIME_TO_INITIALIZE_DEAL},
        {READY_FOR_ANY_DEAL, {26}, NOT_TIME_TO_SPECIFY_DUMMY},
        {READY_FOR_ANY_DEAL, {28}, NEED_DEAL_TO_PROCEED},
        {READY_FOR_SPECIFIED_DEAL, {0, 2, 18, 20, 28}, NEED_DEAL_TO_PROCEED},
        {READY_FOR_SPECIFIED_DEAL, {21}, NO_NORMAL_ENTERED_DEAL},
        {READY_FOR_DUPLICATE_REPLAY, {0, 18}, NEED_DEAL_TO_PROCEED},
        {READY_FOR_DUPLICATE_REPLAY, {21, 22}, NOT_TIME_FOR_NEXT_DEAL},
        {READY_FOR_DUPLICATE_REPLAY, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {READY_FOR_DUPLICATE_REPLAY, {30}, NOT_TIME_TO_SET_SCORE},
        {END_OF_NORMAL_DEALS, {0, 20}, NEED_DEAL_TO_PROCEED},
        {END_OF_NORMAL_DEALS, {21}, NO_MORE_NORMAL_DEALS},
        {END_OF_NORMAL_DEALS, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {END_OF_DEAL, {0, 1, 2, 5, 13, 18, 20, 21, 22, 29}, NOT_VALID_AT_END_OF_DEAL},
        {END_OF_DEAL, {26}, NOT_TIME_TO_SPECIFY_DUMMY},
        {END_OF_DEAL, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {END_OF_DEAL, {30}, NOT_TIME_TO_SET_SCORE},
        {START_OF_AUCTION, {1, 4, 8, 29}, NO_PLAY_DURING_AUCTION},
        {START_OF_AUCTION, {5}, CANNOT_STEP_BACK},
        {START_OF_AUCTION, {13}, NO_CLAIM_DURING_AUCTION},
        {START_OF_AUCTION, {18}, NOT_TIME_TO_SCORE_THIS_DEAL},
        {START_OF_AUCTION, {20}, NOT_TIME_FOR_DUPLICATE_REPLAY},
        {START_OF_AUCTION, {21, 22}, NOT_TIME_FOR_NEXT_DEAL},
        {START_OF_AUCTION, {25}, NOT_TIME_TO_INITIALIZE_DEAL},
        {START_OF_AUCTION, {26}, NOT_TIME_TO_SPECIFY_DUMMY},
        {START_OF_AUCTION, {30}, NOT_TIME_TO_SET_SCORE},
        {DURING_AUCTION, {24}, CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL},
        {DURING_AUCTION, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {COMPUTER_CONDUCTED_AUCTION, {0, 3, 5}, NOT_VALID_DURING_AUTOCALL},
        {COMPUTER_CONDUCTED_AUCTION, {1, 4, 8, 29}, NO_PLAY_DURING_AUCTION},
        {COMPUTER_CONDUCTED_AUCTION, {13}, NO_CLAIM_DURING_AUCTION},
        {COMPUTER_CONDUCTED_AUCTION, {24}, CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL},
        {COMPUTER_CONDUCTED_AUCTION, {25}, NOT_TIME_TO_INITIALIZE_DEAL},
        {COMPUTER_CONDUCTED_AUCTION, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {START_OF_CARDPLAY, {0, 3, 6, 7, 11}, NO_CALLS_DURING_CARDPLAY},
        {START_OF_CARDPLAY, {18}, NOT_TIME_TO_SCORE_THIS_DEAL},
        {START_OF_CARDPLAY, {20}, NOT_TIME_FOR_DUPLICATE_REPLAY},
        {START_OF_CARDPLAY, {21, 22}, NOT_TIME_FOR_NEXT_DEAL},
        {START_OF_CARDPLAY, {24}, CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL},
        {START_OF_CARDPLAY, {26}, NOT_TIME_TO_SPECIFY_DUMMY},
        {START_OF_CARDPLAY, {28}, NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY},
        {DURING_CARDPLAY, {0, 3, 6, 7, 11}, NO_CALLS_DURING_CARDPLAY},
        {DURING_CARDPLAY, {26}, NOT_TIME_TO_SPECIFY_DUMMY},
        {END_OF_CARDPLAY, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 29}, NOT_VALID_AT_END_OF_CARDPLAY},
        {END_OF_CARDPLAY, {20}, NOT_TIME_FOR_DUPLICATE_REPLAY},
        {END_OF_CARDPLAY, {21, 22}, NOT_TIME_FOR_NEXT_DEAL},
        {END_OF_CARDPLAY, {24}, CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL},
        {END_OF_CARDPLAY, {25}, NOT_TIME_TO_INITIALIZE_DEAL},
        {END_OF_CARDPLAY, {30}, NOT_TIME_TO_SET_SCORE},
    };
    for (const Case& c : cases) {
        for (int verb : c.verbs) {
            // A new table for each verb keeps one command from affecting the next, so a failure
            // points to exactly one state and verb.
            auto table = TableInState(c.state);
            // This catches a set-up that stopped short. Without it the refusals below could be
            // tested in the wrong state.
            ASSERT_EQ((*table)->m_state, c.state);
            EXPECT_EQ(table->mStatus(verb), c.status) << "state " << c.state << ", verb " << verb;
            EXPECT_EQ((*table)->m_state, c.state) << "state " << c.state << ", verb " << verb;
        }
    }
}

TEST(CommandProcessor, NextVerbFollowsWhoIsToAct)
{
    TTableArguments args;
    // Seats run North, East, South, West, so only South is human here.
    args.m_humans = Seats(false, false, true, false);
    CTableDriver table(args);
    ASSERT_EQ(table.mDeal(kSampleDeal, NORTH), TS_NO_ERROR);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);

    // A call for a computer seat is refused; the table still asks for the
    // computer's call.
    EXPECT_EQ(table.mCall("1S"), NOT_TURN_FOR_HUMAN_CALL);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);
    EXPECT_EQ(table->m_callCount, 0);

    // North and East are computer seats, so their calls can be forced. After 1S and a pass the
    // turn reaches South, and the verb asked for changes from CV_STEP_FORWARD to CV_CALL.
    EXPECT_EQ(table.mForceCalls("1S"), TS_NO_ERROR);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);
    EXPECT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_EQ(table->m_nextVerb, CV_CALL);
    // South is human: the computer may not act for it.
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), NOT_TURN_FOR_COMPUTER);
    // Forcing a call is also acting for the computer, so it is refused on South's turn even though
    // 2S would be a legal bid.
    EXPECT_EQ(table.mCall("2S", CV_FORCE_CALL), NOT_TURN_FOR_COMPUTER);
    // 1H ranks below the 1S already bid. The refusal leaves South on turn, which is why 2S can
    // still be made afterwards.
    EXPECT_EQ(table.mCall("1H"), INVALID_HUMAN_CALL);
    EXPECT_EQ(table->m_nextVerb, CV_CALL);
    EXPECT_EQ(table.mCall("2S"), TS_NO_ERROR);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD);
    // West is to act over an undoubled 2S, so there is nothing to redouble.
    EXPECT_EQ(table.mCall("XX", CV_FORCE_CALL), INVALID_FORCED_CALL);
}

TEST(CommandProcessor, AComputerConductedAuctionGivesTheSeatsBackWhenItEnds)
{
    TTableArguments args;
    args.m_humans = Seats(false, false, true, false);
    CTableDriver table(args);
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_AUTOCALL_REST), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, COMPUTER_CONDUCTED_AUCTION);
    // Autocalling clears only the flag for who acts now. The flag for this deal keeps South's
    // place, and it is what the seats are restored from when the auction ends.
    EXPECT_FALSE(table->m_humanNow[SOUTH]);
    EXPECT_TRUE(table->m_humanThisDeal[SOUTH]);

    // It can be forced through a pass-out; the seats come back, nobody
    // declares.
    ASSERT_EQ(table.mForceCalls("P P P"), TS_NO_ERROR);
    // No bid has been made, so three passes do not end the auction; the fourth does.
    EXPECT_EQ(table->m_state, COMPUTER_CONDUCTED_AUCTION);
    EXPECT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->m_humanNow, table->m_humanThisDeal);
    EXPECT_EQ(table->m_declarer, NOBODY);
    // With no cards to play, the table asks for the score next.
    EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);

    // A seat made human at the end of a passed-out deal has no partner to
    // pair with.
    EXPECT_EQ(table.mSeatVerb(CV_MAKE_HUMAN, WEST), TS_NO_ERROR);
    EXPECT_TRUE(table->m_humanNow[WEST]);
    EXPECT_FALSE(table->m_humanNow[EAST]);
}

TEST(CommandProcessor, DeclarerAndDummyArePairedAsHumanOrComputer)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // With North as declarer, South is dummy and East is on lead.
    ASSERT_EQ(table.mSpecifyContract(NORTH, "4H"), TS_NO_ERROR);
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY);

    // Making the declarer human takes dummy along, but only in the flag for who acts now; South's
    // flag for this deal stays off.
    EXPECT_EQ(table.mSeatVerb(CV_MAKE_HUMAN, NORTH), TS_NO_ERROR);
    EXPECT_TRUE(table->m_humanNow[SOUTH]);
    EXPECT_FALSE(table->m_humanThisDeal[SOUTH]);
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD); // East leads

    // The pairing works from dummy's side as well: naming South returns North to the computer too.
    EXPECT_EQ(table.mSeatVerb(CV_MAKE_COMPUTER, SOUTH), TS_NO_ERROR);
    EXPECT_FALSE(table->m_humanNow[NORTH]);
    EXPECT_FALSE(table->m_humanNow[SOUTH]);

    // East is on lead, so the permanent change takes effect at once: the table now waits for
    // CV_PLAY and refuses to step forward by itself.
    EXPECT_EQ(table.mSeatVerb(CV_PERMANENTLY_HUMAN, EAST), TS_NO_ERROR);
    EXPECT_TRUE(table->m_humanPermanently[EAST]);
    EXPECT_EQ(table->m_nextVerb, CV_PLAY);
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), NOT_TURN_FOR_COMPUTER);

    // Seat 4 is the first index past West, and all four seat verbs must reject it.
    for (int verb : {CV_MAKE_HUMAN, CV_MAKE_COMPUTER, CV_PERMANENTLY_HUMAN, CV_PERMANENTLY_COMPUTER})
        EXPECT_EQ(table.mSeatVerb(verb, 4), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY) << verb;
}

TEST(CommandProcessor, AtASupervisingTableOnlyLocalSeatsChange)
{
    TTableArguments args;
    args.m_playerSupervisor = true;
    // North and South are local and East and West are the human seats, so no seat is both.
    args.m_localHands = Seats(true, false, true, false);
    args.m_humans = Seats(false, true, false, true);
    CTableDriver table(args);
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // The hands played elsewhere are unknown here.
    EXPECT_EQ(table->m_currentDeal.mHand(EAST), CHand());
    EXPECT_EQ(table->m_originalDeal.mHand(WEST), CHand());
    EXPECT_EQ(table->m_currentDeal.mHand(NORTH), DealFromPbn(kSampleDeal).mHand(NORTH));

    EXPECT_EQ(table.mSeatVerb(CV_MAKE_COMPUTER, EAST), NOT_VALID_WITH_PLAYER_SUPERVISOR);
    // North is local, so the same verb that was refused for East is accepted here.
    EXPECT_EQ(table.mSeatVerb(CV_MAKE_COMPUTER, NORTH), TS_NO_ERROR);
    EXPECT_EQ(table.mStatus(CV_AUTOCALL_REST), NOT_VALID_WITH_PLAYER_SUPERVISOR);
    EXPECT_EQ(table.mStatus(CV_AUTOMATIC_REST), NOT_VALID_WITH_PLAYER_SUPERVISOR);
    // The pass moves the turn to East, a seat that is not local. Only then do the two checks below
    // show that the table will neither hint nor act for it.
    ASSERT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_EQ(table->m_seatToAct, EAST);
    EXPECT_EQ(table.mStatus(CV_HINT_CALL), NOT_VALID_WITH_PLAYER_SUPERVISOR);
    EXPECT_EQ(table.mStatus(CV_AUTOMATIC_NEXT), NOT_VALID_WITH_PLAYER_SUPERVISOR);
}

TEST(CommandProcessor, SteppingBackFromTheStartOfThePlayReopensTheAuction)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("1H P P P"), TS_NO_ERROR);
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_declarer, NORTH);

    EXPECT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_AUCTION);
    // Stepping back removes just the last of the four calls. 1H, pass, pass remain, and West, who
    // made the final pass, is to act again.
    EXPECT_EQ(table->m_callCount, 3);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_TRUE(table->m_auctionRunning);
    EXPECT_FALSE(table->m_playRunning);
    // What the finished auction had settled is cleared with it, so the reopened auction can end in
    // another contract.
    EXPECT_EQ(table->m_declarer, NOBODY);
    EXPECT_EQ(table->m_contractBid, 0);
    EXPECT_EQ(table->m_trump, 5);

    // A specified contract has no auction to go back to.
    ASSERT_EQ(table.mSpecifyContract(SOUTH, "3NT", 2), TS_NO_ERROR);
    EXPECT_EQ(table->m_doubled, 2);
    EXPECT_EQ(table->m_seatToAct, WEST);
    EXPECT_FALSE(table->m_contractFromAuction);
    // This goes to the very start, not to the three earlier calls: the dealer, North, is to act
    // again. The four passes below depend on that, since they pass the deal out only if no bid is
    // left standing.
    EXPECT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
    EXPECT_EQ(table->m_seatToAct, NORTH);

    // A passed-out deal steps back into its auction too.
    ASSERT_EQ(table.mForceCalls("P P P P"), TS_NO_ERROR);
    EXPECT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_AUCTION);
    EXPECT_EQ(table->m_callCount, 3);
}

TEST(CommandProcessor, ContractsAreCheckedBeforeTheyAreInstalled)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // Seat 4 and, in the next line, doubling 3 are each one past the allowed range, while the rest
    // of the contract is sound.
    EXPECT_EQ(table.mSpecifyContract(4, "2S"), INVALID_SPECIFIED_CONTRACT);
    EXPECT_EQ(table.mSpecifyContract(EAST, "2S", 3), INVALID_SPECIFIED_CONTRACT);
    // The contract is written straight into the record here, as a bid number instead of text.
    table.m_command.m_contract = TContract{EAST, 21, 0}; // strain 5
    EXPECT_EQ(table.mStatus(CV_SPECIFY_CONTRACT), INVALID_SPECIFIED_CONTRACT);
    EXPECT_EQ(table->m_state, START_OF_AUCTION);

    // Bid 0 is a deal passed out, whatever the other fields hold.
    table.m_command.m_contract = TContract{9, 0, 7};
    EXPECT_EQ(table.mStatus(CV_SPECIFY_CONTRACT), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    // The 9 given as declarer is not kept: a passed-out deal has nobody as declarer.
    EXPECT_EQ(table->m_declarer, NOBODY);
}

TEST(CommandProcessor, VulnerabilityLevelsAndProfilesByCommand)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // Only two fields are set, so North-South stay not vulnerable. The record carries over, and
    // the commands below change just what they need.
    table.m_command.m_vulnerableEW = true;
    table.m_command.m_partScoreNS = 60;
    EXPECT_EQ(table.mStatus(CV_FORCE_ON_VUL_SCORE_METHOD), TS_NO_ERROR);
    EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH]);
    EXPECT_TRUE(table->m_vulnerable[EAST_WEST]);
    EXPECT_EQ(table->m_partScores[NORTH_SOUTH], 60);

    // A level the record never set is refused, as is a side that does not
    // exist.
    table.m_command.m_partnership = EAST_WEST;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PLAYING_LEVEL), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    table.m_command.m_playingLevel = 2;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PLAYING_LEVEL), TS_NO_ERROR);
    // The level reaches the named side only; North-South keep their 0.
    EXPECT_EQ(table->m_pairProfiles[EAST_WEST].m_levels.m_openingLeadLevel, 2);
    EXPECT_EQ(table->m_pairProfiles[NORTH_SOUTH].m_levels.m_openingLeadLevel, 0);
    // The level is still the valid 2, so the partnership number alone causes this refusal.
    table.m_command.m_partnership = 2;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PLAYING_LEVEL), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    EXPECT_EQ(table.mStatus(CV_CHANGE_PAIR_PROFILE), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);

    table.m_command.m_partnership = NORTH_SOUTH;
    // -3 is refused and -2 accepted, which fixes the lower limit of this field at -2. The
    // partnership is made valid first, so the refusal can only come from the profile.
    table.m_command.m_pairProfile.m_preemptingRiskiness = -3;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PAIR_PROFILE), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    table.m_command.m_pairProfile.m_preemptingRiskiness = -2;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PAIR_PROFILE), TS_NO_ERROR);
    EXPECT_EQ(table->m_pairProfiles[NORTH_SOUTH].m_preemptingRiskiness, -2);
}

TEST(CommandProcessor, AProfileChangeAtTheStartOfTheAuctionDropsTheRecord)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // The computer dealer makes one call, and starting over takes it off the table but keeps it on
    // record.
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_START_DEAL_OVER), TS_NO_ERROR);
    // The dealer would repeat its recorded call...
    EXPECT_TRUE(table->m_engineCallKnown);
    EXPECT_EQ(table->m_recordedCallCount, 1);

    // ... but a new profile makes the computer think afresh.
    EXPECT_EQ(table.mStatus(CV_CHANGE_PAIR_PROFILE), TS_NO_ERROR);
    EXPECT_FALSE(table->m_engineCallKnown);
    EXPECT_EQ(table->m_recordedCallCount, 0);
    // Starting over a second time shows that the record is really gone and is not brought back by
    // the restart.
    EXPECT_EQ(table.mStatus(CV_START_DEAL_OVER), TS_NO_ERROR);
    EXPECT_FALSE(table->m_engineCallKnown);
}

TEST(CommandProcessor, SkippingADealClearsTheTableForTheNextOne)
{
    // In each of these states a deal is on the table, and skipping must drop it along with its
    // calls and contract.
    for (int state : {START_OF_AUCTION, DURING_AUCTION, COMPUTER_CONDUCTED_AUCTION, START_OF_CARDPLAY,
                      END_OF_CARDPLAY}) {
        auto table = TableInState(state);
        EXPECT_EQ(table->mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
        // The default arguments are used here, so the table waits for a specified deal. A table
        // with a kind 1 source goes to READY_FOR_ANY_DEAL after a skip instead.
        EXPECT_EQ((*table)->m_state, READY_FOR_SPECIFIED_DEAL) << state;
        EXPECT_EQ((*table)->m_dealer, NOBODY);
        EXPECT_EQ((*table)->m_currentDeal, CDeal());
        EXPECT_EQ((*table)->m_callCount, 0);
        EXPECT_EQ((*table)->m_declarer, NOBODY);
    }
}

TEST(CommandProcessor, TheDuplicateReplayRestartsTheKeptDealWithTheComputerEverywhere)
{
    TTableArguments args;
    args.m_humans = Seats(false, false, true, false);
    CTableDriver table(args);
    ASSERT_EQ(table.mDeal(kBiddableDeal, EAST), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("1H"), TS_NO_ERROR);
    // South follows East and is human, so this pass has to go through CV_CALL; a forced call would
    // be refused. The auction becomes 1H and three passes, four calls with East as declarer.
    table.m_command.m_call = PASS;
    ASSERT_EQ(table.mStatus(CV_CALL), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("P P"), TS_NO_ERROR);
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY);

    // Saving moves the first result into m_firstTableRecord and empties the auction, but keeps the
    // deal and its dealer for the replay. The state is then set by hand, as no deal has been
    // scored here.
    table->mSaveForDuplicateReplay();
    table->m_state = READY_FOR_DUPLICATE_REPLAY;
    EXPECT_TRUE(table->m_replayPending);
    EXPECT_EQ(table->m_firstTableRecord.m_callCount, 4);
    EXPECT_EQ(table->m_firstTableRecord.m_contractBid, CallFromText("1H"));
    EXPECT_EQ(table->m_firstTableRecord.m_declarer, EAST);
    EXPECT_EQ(table->m_callCount, 0);
    EXPECT_EQ(table->m_dealer, EAST);
    // Only the verb asked for next is compared; the status of this command is not checked.
    EXPECT_EQ(table.mRun(CV_ZERO_SCORE).first, CV_DUPLICATE_REPLAY);

    EXPECT_EQ(table.mRun(CV_DUPLICATE_REPLAY), std::make_pair(int(CV_STEP_FORWARD), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
    EXPECT_EQ(table->m_seatToAct, EAST);
    EXPECT_EQ(table->m_currentDeal, DealFromPbn(kBiddableDeal));
    // South loses the flags for now and for this deal, so the computer plays every seat in the
    // replay. The permanent flag survives.
    EXPECT_FALSE(table->m_humanNow[SOUTH]);
    EXPECT_FALSE(table->m_humanThisDeal[SOUTH]);
    EXPECT_TRUE(table->m_humanPermanently[SOUTH]);

    // Skipping the replay instead clears the table.
    table->mSaveForDuplicateReplay();
    table->m_state = READY_FOR_DUPLICATE_REPLAY;
    EXPECT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, READY_FOR_SPECIFIED_DEAL);
    // The pending mark must go as well as the deal, or the table would still count a replay as
    // due.
    EXPECT_FALSE(table->m_replayPending);
    EXPECT_EQ(table->m_dealer, NOBODY);
}

TEST(CommandProcessor, AfterAScoredDealTheNextDealIsChosen)
{
    TTableArguments args;
    args.m_dealSource = CDealSource(1);
    args.m_dealSource.m_oldStyleNumber = 1;
    CTableDriver initialized(args);
    ASSERT_EQ(initialized.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    initialized->m_state = END_OF_DEAL;
    // Initializing only makes the table ask for the next deal. The deal itself comes with the
    // command after it, and takes number 2.
    EXPECT_EQ(initialized.mRun(CV_INITIALIZE_DEAL), std::make_pair(int(CV_NEXT_DEAL_NORMAL), int(TS_NO_ERROR)));
    ASSERT_EQ(initialized.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    EXPECT_EQ(initialized->m_oldDealNumber, 2);

    // Skipping at the end of a deal passes the source's next deal over.
    CTableDriver skipped(args);
    ASSERT_EQ(skipped.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    skipped->m_state = END_OF_DEAL;
    EXPECT_EQ(skipped.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    EXPECT_EQ(skipped->m_state, READY_FOR_ANY_DEAL);
    ASSERT_EQ(skipped.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // Numbering started at 1, and the skip used up deal 2 without playing it, so the next deal is
    // 3. The table above, which did not skip, got 2.
    EXPECT_EQ(skipped->m_oldDealNumber, 3);

    // The seat flags may still change; only a permanent computer seat needs
    // the local check.
    EXPECT_EQ(skipped.mSeatVerb(CV_PERMANENTLY_HUMAN, WEST), TS_NO_ERROR);
    EXPECT_TRUE(skipped->m_humanPermanently[WEST]);
    EXPECT_EQ(skipped.mSeatVerb(CV_PERMANENTLY_COMPUTER, 7), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
}
