/*
 * Checks how the table supervisor accepts or refuses constructor arguments, reports its statuses,
 * guards its records and takes over settings for a private table. The tests drive it through
 * CTableDriver, whose command record keeps its values from one verb to the next, and then read the
 * supervisor's public fields to see what a verb changed or left alone. Some tests write those
 * fields directly, to reach a state without playing up to it. Each test builds its own tables, so
 * no state passes between tests.
 */
#include "table/TableSupervisor.h"

#include "tests/support/Throws.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace test;

namespace {

// Every verb there is, and two that are not.
std::vector<int> AllVerbsAndTwoUnknown()
{
    // The two unknown verbs are the direct neighbours of the valid range 0 to LAST_COMMAND_VERB,
    // where a range check that is off by one would show.
    std::vector<int> verbs{-1, LAST_COMMAND_VERB + 1};
    for (int verb = 0; verb <= LAST_COMMAND_VERB; ++verb)
        verbs.push_back(verb);
    return verbs;
}

} // namespace

TEST(TableSupervisor, BadConstructorArgumentsRefuseEveryCommand)
{
    // Each change is applied to a fresh set of default arguments, so a case holds only what it
    // needs to be refused.
    struct Case {
        const char* what;
        std::function<void(TTableArguments&)> change;
    };
    const Case cases[] = {
        {"deal source kind 13", [](TTableArguments& a) { a.m_dealSource.m_kind = 13; }},
        {"deal source kind -1", [](TTableArguments& a) { a.m_dealSource.m_kind = -1; }},
        {"scoring method 5", [](TTableArguments& a) { a.m_scoringMethod = 5; }},
        {"scoring method -1", [](TTableArguments& a) { a.m_scoringMethod = -1; }},
        {"preferred dealer 5", [](TTableArguments& a) { a.m_preferredDealer = 5; }},
        {"preferred best hand 7", [](TTableArguments& a) { a.m_preferredBestHand = 7; }},
        {"kind 6 with an empty list", [](TTableArguments& a) { a.m_dealSource.m_kind = 6; }},
        {"kind 12 with an empty list", [](TTableArguments& a) { a.m_dealSource.m_kind = 12; }},
        {"supervising with numbered deals",
         [](TTableArguments& a) {
             // All four hands are local, so no seat lacks a player and the deal source kind is
             // what remains to be refused.
             a.m_playerSupervisor = true;
             a.m_localHands = Seats(true, true, true, true);
             a.m_dealSource.m_kind = 1;
         }},
        {"supervising under duplicate scoring",
         [](TTableArguments& a) {
             a.m_playerSupervisor = true;
             a.m_localHands = Seats(true, true, true, true);
             a.m_scoringMethod = 2;
         }},
        {"supervising a seat nobody plays",
         [](TTableArguments& a) {
             // North and South are local and East is human, which leaves West with nobody to play
             // him.
             a.m_playerSupervisor = true;
             a.m_localHands = Seats(true, false, true, false);
             a.m_humans = Seats(false, true, false, false);
         }},
        {"an invalid profile", [](TTableArguments& a) { a.m_profiles[EAST_WEST].m_openingRiskiness = 3; }},
    };
    for (const Case& c : cases) {
        TTableArguments args;
        c.change(args);
        CTableDriver table(args);
        EXPECT_EQ(table->m_state, NEVER_CORRECTLY_CONSTRUCTED) << c.what;
        EXPECT_EQ(table->m_nextVerb, CV_STEP_BACK) << c.what;
        // One table takes all the verbs in turn. This works because a refusal leaves the state as
        // it was, which is checked after each verb.
        for (int verb : AllVerbsAndTwoUnknown()) {
            // The casts make this a pair of ints, the type mRun returns.
            EXPECT_EQ(table.mRun(verb), std::make_pair(int(CV_STEP_BACK), int(ILLEGAL_CONSTRUCTOR_ARGUMENTS)))
                << c.what << ", verb " << verb;
            EXPECT_EQ(table->m_state, NEVER_CORRECTLY_CONSTRUCTED) << c.what;
        }
    }
}

TEST(TableSupervisor, GoodArgumentsMakeATableReadyForItsFirstDeal)
{
    TTableArguments specified;
    // The temporary table lives until the end of its statement, so each of these two lines
    // constructs a table of its own.
    EXPECT_EQ(CTableDriver(specified)->m_state, READY_FOR_SPECIFIED_DEAL);
    EXPECT_EQ(CTableDriver(specified)->m_nextVerb, CV_NEXT_DEAL_SPECIFIED);

    TTableArguments listed;
    listed.m_dealSource.m_kind = 12;
    // The list needs at least one entry, as kind 12 with an empty list is refused by the
    // constructor.
    listed.m_dealSource.m_newStyleList.push_back(CVectorOfDigits(77));
    CTableDriver table(listed);
    EXPECT_EQ(table->m_state, READY_FOR_ANY_DEAL);
    EXPECT_EQ(table->m_nextVerb, CV_NEXT_DEAL_NORMAL);
    EXPECT_TRUE(table->m_noDealYet);
    EXPECT_EQ(table->m_dealer, NOBODY);
    EXPECT_EQ(table->m_seatToAct, NOBODY);
    EXPECT_EQ(table->m_solverTrump, 5);
}

TEST(TableSupervisor, ASupervisingTableOnlyPlaysThePartnershipsWhoseHandsItHolds)
{
    TTableArguments args;
    args.m_playerSupervisor = true;
    // North and South are covered by local hands, East and West by humans, so every seat has a
    // player and the constructor accepts the arguments. Only the partnership with local hands
    // keeps its flag.
    args.m_localHands = Seats(true, false, true, false);
    args.m_humans = Seats(false, true, false, true);
    CTableDriver table(args);
    ASSERT_EQ(table->m_state, READY_FOR_SPECIFIED_DEAL);
    EXPECT_TRUE(table->m_pairProfiles[NORTH_SOUTH].m_chartFlag);
    EXPECT_FALSE(table->m_pairProfiles[EAST_WEST].m_chartFlag);

    // A profile change sets the flags again as at construction.
    table.m_command.m_partnership = EAST_WEST;
    // Set to true on purpose: the flag found false afterwards shows that the command worked it out
    // again and did not take it from the record.
    table.m_command.m_pairProfile.m_chartFlag = true;
    EXPECT_EQ(table.mStatus(CV_CHANGE_PAIR_PROFILE), TS_NO_ERROR);
    EXPECT_FALSE(table->m_pairProfiles[EAST_WEST].m_chartFlag);
}

TEST(TableSupervisor, StatusNames)
{
    EXPECT_EQ(mTableStatusName(TS_NO_ERROR), "TS_NO_ERROR");
    EXPECT_EQ(mTableStatusName(UNKNOWN_COMMAND), "UNKNOWN_COMMAND");
    EXPECT_EQ(mTableStatusName(NOT_VALID_AT_END_OF_DEAL), "NOT_VALID_AT_END_OF_DEAL");
    EXPECT_EQ(mTableStatusName(NOT_TIME_TO_SPECIFY_DUMMY), "NOT_TIME_TO_SPECIFY_DUMMY");
    EXPECT_EQ(mTableStatusName(NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY), "NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY");
    // A code without a name gives an empty string, whereas mTableStatusText answers 38 and -1 with
    // its general sentence.
    for (int code : {36, 37, 38, -1})
        EXPECT_EQ(mTableStatusName(code), "") << code;
}

// The user is told why in a sentence of its own for every refusal; no
// status name (nor any other word of the code) reaches the screen.
TEST(TableSupervisor, StatusTextsAreSentencesOfTheirOwn)
{
    EXPECT_EQ(mTableStatusText(NOT_TURN_FOR_COMPUTER),
              "A person plays the seat whose turn it is: the computer does not call or play for it.");
    EXPECT_EQ(mTableStatusText(INVALID_FORCED_CALL),
              "The call given for the seat to call is not legal at this point of the auction.");
    const std::string general = "The table could not carry that out.";
    for (int code : {static_cast<int>(TS_NO_ERROR), 38, -1, 1000})
        EXPECT_EQ(mTableStatusText(code), general) << code;
    std::set<std::string> texts;
    for (int code = NEED_DEAL_TO_PROCEED; code <= NO_SCORE_FOR_SCORING_METHOD; ++code) {
        const std::string text = mTableStatusText(code);
        EXPECT_NE(text, general) << code;
        EXPECT_EQ(text.find('_'), std::string::npos) << code;
        EXPECT_TRUE(!text.empty() && text.back() == '.') << code;
        texts.insert(text);
    }
    // The set keeps a repeated sentence only once. Its size equals the last code only if the codes
    // run from 1 without a gap and no two share a text; a single shared sentence would leave it
    // one short.
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(NO_SCORE_FOR_SCORING_METHOD));
}

TEST(TableSupervisor, UnknownVerbsAndAStateOutsideTheTable)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    for (int verb : {LAST_COMMAND_VERB + 1, -1}) {
        EXPECT_EQ(table.mStatus(verb), UNKNOWN_COMMAND);
        EXPECT_EQ(table->m_state, START_OF_AUCTION);
    }

    // A corrupted state: refused, and the stored next verb stands.
    table->m_state = 12;
    // Written by hand so that the verb expected back is known. The refusal must return this stored
    // value, unlike a table with bad arguments, which answers CV_STEP_BACK.
    table->m_nextVerb = CV_SCORE_THIS_DEAL;
    EXPECT_EQ(table.mRun(CV_CALL), std::make_pair(int(CV_SCORE_THIS_DEAL), int(INTERNAL_ERROR_INTERNAL_STATE_ERROR)));
}

TEST(TableSupervisor, RecordAccessorsReachOnlyWhatWasRecorded)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // A deal alone records no call and no card, so even index 0 is refused. The expected text
    // names the function that refuses.
    EXPECT_OUT_OF_RANGE(table->mGetCallArray(0), "CTableSupervisor::mGetCallArray()");
    EXPECT_OUT_OF_RANGE(table->mGetAuctionInterp(0), "CTableSupervisor::mGetAuctionInterp()");
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(0, 0), "CTableSupervisor::mGetPlayArray()");

    // After a step back the calls taken back are still recorded.
    ASSERT_EQ(table.mForceCalls("1H P 2H"), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    // Three calls less two steps back leave a count of 1, yet indexes 1 and 2 stay readable: the
    // accessors are bounded by the furthest call reached, not by the current count.
    EXPECT_EQ(table->m_callCount, 1);
    EXPECT_EQ(table->mGetCallArray(1), PASS);
    EXPECT_EQ(table->mGetCallArray(2), CallFromText("2H"));
    EXPECT_EQ(table->mGetAuctionInterp(2).m_call, CallFromText("2H"));
    EXPECT_OUT_OF_RANGE(table->mGetCallArray(3), "CTableSupervisor::mGetCallArray()");
    // A negative index is reported by the container's own check, not by the accessor's, hence the
    // different name.
    EXPECT_OUT_OF_RANGE(table->mGetCallArray(-1), "CFixedLenVec::operator[]");

    // The play record up to the furthest point reached.
    table->m_play(0, 0) = CardFromText("AS");
    // One card is recorded, so only trick 0, position 0 can be read. Counting four cards to a
    // trick, (0, 1) is card 1 and (1, 0) is card 4, both past the end.
    table->m_furthestCard = 1;
    EXPECT_EQ(table->mGetPlayArray(0, 0), CardFromText("AS"));
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(0, 1), "CTableSupervisor::mGetPlayArray()");
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(1, 0), "CTableSupervisor::mGetPlayArray()");
    EXPECT_OUT_OF_RANGE(table->mGetPlayArray(-1, 0), "CFixedLenVec13By4::operator[]");
}

TEST(TableSupervisor, NewDealNumberIsComputedForADealGivenByItsCards)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(kBiddableDeal), TS_NO_ERROR);
    // Must be checked before the number is asked for, since mGetNewDealNumber computes it on
    // demand and marks it valid.
    EXPECT_FALSE(table->m_newDealNumberValid);
    CVectorOfDigits expected;
    DealFromPbn(kBiddableDeal).mComputeNewDealNumber(expected);
    EXPECT_EQ(table->mGetNewDealNumber().mToString(), expected.mToString());
    EXPECT_TRUE(table->m_newDealNumberValid);
    // The round trip: a deal built from the number has the same cards as the one it was computed
    // from.
    EXPECT_EQ(CDeal(table->mGetNewDealNumber()), DealFromPbn(kBiddableDeal));
}

TEST(TableSupervisor, PrivateTablesTakeOverShownMeaningsAndProfilesWithoutThinkingTime)
{
    CTableDriver table;
    CFixedLenVecPlayer4<CMeaning> hulls;
    hulls[EAST].m_hcpRange = TRange(12, 14);
    CFixedLenVecPartnership2<CPairProfile> profiles;
    // The levels start above zero so that the zeros expected below show they were cleared. The
    // riskiness is set as well, to show that the rest of the profile is carried over.
    profiles[EAST_WEST].m_levels.m_biddingLevel = 3;
    profiles[EAST_WEST].m_levels.m_playLevels[5] = 2;
    profiles[EAST_WEST].m_overcallingRiskiness = 2;
    // Marks a seat as human first, so that finding it false afterwards proves the call resets it.
    table->m_humanNow[SOUTH] = true;

    table->mSetPlayersAndProfiles(hulls, profiles);
    EXPECT_EQ(table->m_shownHulls[EAST].m_hcpRange, TRange(12, 14));
    EXPECT_EQ(table->m_pairProfiles[EAST_WEST].m_overcallingRiskiness, 2);
    EXPECT_EQ(table->m_pairProfiles[EAST_WEST].m_levels.m_biddingLevel, 0);
    EXPECT_EQ(table->m_pairProfiles[EAST_WEST].m_levels.m_playLevels[5], 0);
    EXPECT_FALSE(table->m_humanNow[SOUTH]);
}
