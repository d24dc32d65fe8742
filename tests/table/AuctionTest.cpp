/*
 * Drives the table supervisor through whole auctions and checks which calls it accepts, how the
 * auction ends, which calls it remembers and what each seat is taken to have shown. A table is
 * dealt with North as dealer, commands go in through the driver, and the supervisor's own members
 * are then read back. Forced calls set up a position whoever holds the seat, while step-forward
 * lets the registered charts choose. Test charts take part just by existing in a test's scope, so
 * they must be built before the calls they are to choose or read.
 */
#include "table/TableSupervisor.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/TestCharts.h"
#include "tests/support/Throws.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace test;

namespace {

// Test charts go before every real chart.
constexpr int kFirst = -1000;

// The deal status is checked with EXPECT because ASSERT needs a function returning void. A failed
// deal is therefore reported but the table still comes back, and the calling test runs on.
CTableDriver DealtTable(const TTableArguments& args = {}, std::string_view deal = kBiddableDeal)
{
    CTableDriver table(args);
    EXPECT_EQ(table.mDeal(deal, NORTH), TS_NO_ERROR);
    return table;
}

// The legal-call state of the table and of the test double that situations
// were tested on agree.
void ExpectSameLegality(CTableSupervisor& table, const CTableStateTestDouble& expected, const std::string& what)
{
    // The double works out legality with its own code, so agreement here compares two separate
    // implementations. The text in what names the auction, since one failing line serves many
    // prefixes.
    EXPECT_EQ(table.m_lowestLegalBid, expected.m_lowestLegalBid) << what;
    EXPECT_EQ(table.m_lastBid, expected.m_lastBid) << what;
    EXPECT_EQ(table.m_lastBidder, expected.m_lastBidder) << what;
    EXPECT_EQ(table.m_doubleLegal, expected.m_doubleLegal) << what;
    EXPECT_EQ(table.m_redoubleLegal, expected.m_redoubleLegal) << what;
    EXPECT_EQ(table.m_doubled, expected.m_doubledState) << what;
    EXPECT_EQ(table.m_seatToAct, expected.mSeatToAct()) << what;
}

// Sets two lower bounds and leaves the rest of the meaning at its defaults, so a test that needs
// an upper bound or a shown strain must add it to the result.
CMeaning Showing(TSuit suit, int minLength, int minPoints)
{
    CMeaning meaning;
    meaning.m_lengthRanges[suit].m_min = minLength;
    meaning.m_tpRange.m_min = minPoints;
    return meaning;
}

} // namespace

TEST(Auction, LegalCalls)
{
    CTableDriver table = DealtTable();
    // Bid codes advance by 16 a level, from 1C at 16, with notrump four above clubs. So 21, 37 and
    // 117 fall one past 1NT, 2NT and 7NT and name no strain, 15 lies just below 1C, and 128 would
    // be 8C.
    for (TCall call : {3, 15, -1, 21, 37, 117, 128, 133})
        EXPECT_FALSE(table->mIsLegalCall(call)) << call;
    EXPECT_TRUE(table->mIsLegalCall(PASS));
    // There is no bid to double yet.
    EXPECT_FALSE(table->mIsLegalCall(DOUBLE));
    EXPECT_TRUE(table->mIsLegalCall(BID(1, CLUBS)));
    EXPECT_TRUE(table->mIsLegalCall(BID(7, NOTRUMP)));

    ASSERT_EQ(table.mForceCalls("1NT"), TS_NO_ERROR);
    // After 1NT, code 20, the next code is the gap at 21, so the lowest legal bid has to jump to
    // 2C at 32.
    EXPECT_EQ(table->m_lowestLegalBid, 32);
    EXPECT_FALSE(table->mIsLegalCall(BID(1, NOTRUMP)));
    EXPECT_TRUE(table->mIsLegalCall(BID(2, CLUBS)));

    ASSERT_EQ(table.mForceCalls("7NT"), TS_NO_ERROR);
    // With 7NT bid, the lowest legal bid becomes 128, a value above every real bid. The next check
    // matters because 128 itself passes a plain comparison with the lowest legal bid and must
    // still be refused.
    EXPECT_EQ(table->m_lowestLegalBid, 128);
    EXPECT_FALSE(table->mIsLegalCall(128));
    EXPECT_FALSE(table->mIsLegalCall(BID(7, NOTRUMP)));
    EXPECT_TRUE(table->mIsLegalCall(DOUBLE));
    // Forcing a call overrides who may make it, not the rules of the auction: a second 7NT is
    // still turned down.
    EXPECT_EQ(table.mCall("7NT", CV_FORCE_CALL), INVALID_FORCED_CALL);
}

// Doubles and redoubles after every prefix, and again after taking each
// call back, against the rules the situations were written for.
TEST(Auction, DoubleAndRedoubleFollowTheAuction)
{
    for (const char* auction : {"1H P P X P P XX", "1H X P P XX P 1S", "P 1C X XX 2D P P X P P XX", "2NT P 3C 7NT X"}) {
        CTableDriver table = DealtTable();
        CTableStateTestDouble expected(NORTH);
        std::vector<TCall> calls = AuctionFromText(auction);
        for (TCall call : calls) {
            // Legality is asked before the call is forced, so a wrong answer is reported at the
            // call concerned and not as a failed command.
            ASSERT_TRUE(table->mIsLegalCall(call)) << auction;
            table.m_command.m_call = call;
            ASSERT_EQ(table.mStatus(CV_FORCE_CALL), TS_NO_ERROR) << auction;
            expected.mMakeCall(call);
            ExpectSameLegality(*table, expected, auction);
        }
        // Here n is the number of calls before the step back, so n - 1 remain after it. The double
        // cannot take calls back, so a fresh one replays that prefix: with five calls on the
        // table, the first pass compares against four.
        for (std::size_t n = calls.size(); n > 0; --n) {
            ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
            CTableStateTestDouble fresh(NORTH);
            for (std::size_t i = 0; i + 1 < n; ++i)
                fresh.mMakeCall(calls[i]);
            ExpectSameLegality(*table, fresh, std::string(auction) + " back to " + std::to_string(n - 1));
        }
        EXPECT_EQ(table->m_state, START_OF_AUCTION);
    }

    // 1H by North, pass by East: South may not double, West may after
    // South's pass.
    CTableDriver table = DealtTable();
    ASSERT_EQ(table.mForceCalls("1H P"), TS_NO_ERROR);
    EXPECT_FALSE(table->mIsLegalCall(DOUBLE));
    ASSERT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_TRUE(table->mIsLegalCall(DOUBLE));
}

TEST(Auction, TheEndOfTheAuction)
{
    CTableDriver passedOut = DealtTable();
    // Three passes end an auction once there is a bid. Without one the fourth seat must still get
    // its turn, so the auction is running after three and over after four, with no cardplay in
    // between.
    ASSERT_EQ(passedOut.mForceCalls("P P P"), TS_NO_ERROR);
    EXPECT_EQ(passedOut->m_state, DURING_AUCTION);
    ASSERT_EQ(passedOut.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_EQ(passedOut->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(passedOut->m_declarer, NOBODY);
    EXPECT_EQ(passedOut->m_contractBid, 0);
    EXPECT_FALSE(passedOut->m_auctionRunning);
    EXPECT_FALSE(passedOut->m_playRunning);

    // East bid hearts first for East-West: East declares West's 4H.
    CTableDriver hearts = DealtTable();
    ASSERT_EQ(hearts.mForceCalls("1C 1H P 4H P P P"), TS_NO_ERROR);
    EXPECT_EQ(hearts->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(hearts->m_declarer, EAST);
    EXPECT_EQ(hearts->m_dummy, WEST);
    // The lead belongs to the seat after the declarer. With East declaring that is South, who is
    // at once the seat to act, the leader of trick 0 and the provisional winner.
    EXPECT_EQ(hearts->m_seatToAct, SOUTH);
    EXPECT_EQ(hearts->m_winningSeat, SOUTH);
    EXPECT_EQ(hearts->m_trickLeaders[0], SOUTH);
    EXPECT_EQ(hearts->m_contractBid, BID(4, HEARTS));
    EXPECT_EQ(hearts->m_trump, HEARTS);
    EXPECT_TRUE(hearts->m_contractFromAuction);
    EXPECT_TRUE(hearts->m_playRunning);
    EXPECT_EQ(hearts->m_nextVerb, CV_STEP_FORWARD);

    // The doubling of the last bid stays with the contract.
    CTableDriver redoubled = DealtTable();
    ASSERT_EQ(redoubled.mForceCalls("1S X XX P P P"), TS_NO_ERROR);
    EXPECT_EQ(redoubled->m_declarer, NORTH);
    // The state is 0 for undoubled, 1 for doubled and 2 for redoubled. The three closing passes
    // must not reset it.
    EXPECT_EQ(redoubled->m_doubled, 2);
}

TEST(Auction, AHumanDeclarerTakesTheDummy)
{
    TTableArguments args;
    args.m_humans = Seats(false, false, true, false);
    CTableDriver table = DealtTable(args);
    ASSERT_EQ(table.mForceCalls("P P"), TS_NO_ERROR);
    ASSERT_EQ(table.mCall("1NT"), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("P 2C P"), TS_NO_ERROR);
    // South, the one person at the table, passes 2C, so North's computer seat declares and the
    // person's own hand is dummy. The person then plays both hands of the side.
    ASSERT_EQ(table.mCall("P"), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_declarer, NORTH);
    EXPECT_TRUE(table->m_humanNow[NORTH]);
    EXPECT_TRUE(table->m_humanNow[SOUTH]);
    // Control during the play is held apart from the seating of the deal: m_humanNow changes for
    // North, while m_humanThisDeal still says that North was a computer seat.
    EXPECT_FALSE(table->m_humanThisDeal[NORTH]);
}

TEST(Auction, TheComputerRepeatsItsRecordedCalls)
{
    int computed = 0;
    CTestComputeChart chart(kFirst, kFirst, "Scripted", true);
    // The counter shows when the engine really works out a call, as opposed to fetching one from
    // the record.
    chart.m_compute = [&](CBiddingSituation& s) {
        ++computed;
        return s.mGetNumberOfCalls() == 0 ? BID(1, SPADES) : PASS;
    };
    TTableArguments args;
    args.m_humans = Seats(false, false, true, false);
    CTableDriver table = DealtTable(args);

    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_EQ(table->m_calls[0], BID(1, SPADES));
    EXPECT_EQ(table->mGetFlowchartName(), "Scripted");
    EXPECT_EQ(table->mGetFlowchartPath(), "yn");
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    // South takes the hint: the engine's call, made by a person.
    ASSERT_EQ(table.mStatus(CV_HINT_CALL), TS_NO_ERROR);
    ASSERT_TRUE(table->m_engineCallKnown);
    table.m_command.m_call = table->m_engineCall;
    ASSERT_EQ(table.mStatus(CV_CALL), TS_NO_ERROR);
    // A person's call that equals the known engine call is marked as the engine's, which is what
    // lets it be recalled later.
    EXPECT_TRUE(table->m_callWasEngines[2]);
    // West passes by force: not the engine's own choice.
    table->m_engineCallKnown = false;
    ASSERT_EQ(table.mForceCalls("P"), TS_NO_ERROR);
    EXPECT_FALSE(table->m_callWasEngines[3]);
    // The three computations are North's 1S, East's pass and South's hint. West's forced pass
    // asked no chart.
    EXPECT_EQ(computed, 3);

    // Back to the start: every recorded call of the engine comes back without
    // computing, the person's engine call included.
    ASSERT_EQ(table.mStatus(CV_START_DEAL_OVER), TS_NO_ERROR);
    EXPECT_TRUE(table->m_engineCallKnown);
    EXPECT_EQ(table->m_engineCall, BID(1, SPADES));
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_TRUE(table->m_engineCallKnown);
    EXPECT_EQ(table->m_engineCall, PASS);
    EXPECT_EQ(computed, 3);
    ASSERT_EQ(table.mCall("P"), TS_NO_ERROR);
    EXPECT_FALSE(table->m_engineCallKnown); // West's recorded pass was forced
    // Three calls have been replayed, but the record still holds four: repeating the same calls
    // moves along it without shortening it.
    EXPECT_EQ(table->m_recordedCallCount, 4);

    // A step back finds the recorded call again.
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    EXPECT_EQ(table->m_seatToAct, SOUTH);
    EXPECT_TRUE(table->m_engineCallKnown);
    EXPECT_EQ(table->m_engineCall, PASS);
}

TEST(Auction, ADifferentCallCutsTheRecord)
{
    TTableArguments args;
    args.m_humans = Seats(false, true, false, false);
    CTableDriver table = DealtTable(args);
    ASSERT_EQ(table.mForceCalls("1S"), TS_NO_ERROR);
    ASSERT_EQ(table.mCall("P"), TS_NO_ERROR);
    ASSERT_EQ(table.mForceCalls("2S P"), TS_NO_ERROR);
    // Three steps back from four calls leave just North's 1S, with East, the person, to act and
    // the three later calls still on record.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    table->m_furthestCard = 2; // a recorded play of this auction

    // East's same call keeps the record...
    ASSERT_EQ(table.mCall("P"), TS_NO_ERROR);
    EXPECT_EQ(table->m_recordedCallCount, 4);
    EXPECT_EQ(table->m_furthestCard, 2);
    // ... another cuts it after itself and drops the recorded play.
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    ASSERT_EQ(table.mCall("X"), TS_NO_ERROR);
    // The double replaces the entry at index 1 and the old 2S and pass behind it go, leaving 1S
    // and X. Index 2 is now past the end and throws.
    EXPECT_EQ(table->m_recordedCallCount, 2);
    EXPECT_EQ(table->mGetCallArray(1), DOUBLE);
    EXPECT_OUT_OF_RANGE(table->mGetCallArray(2), "CTableSupervisor::mGetCallArray()");
    EXPECT_EQ(table->m_furthestCard, 0);
}

TEST(Auction, EngineFailuresBecomeAPassOrACallThatShowsNothing)
{
    // Both charts read this flag by reference, so it is declared before them and outlives them.
    // Clearing it later makes them stop applying while they stay registered.
    bool armed = true;
    CTestComputeChart failing(kFirst, kFirst, "Failing", true);
    failing.m_appliesWhen = [&](CBiddingSituation&) { return armed; };
    failing.m_compute = [](CBiddingSituation&) -> TCall { throw std::runtime_error("chart failure"); };
    CTestInterpChart unreadable(kFirst, "Unreadable");
    unreadable.m_appliesWhen = [&](CAuctionSituation&) { return armed; };
    unreadable.m_interpret = [](CAuctionSituation&, TCall) -> CEngineCallInfo { throw std::out_of_range("x"); };

    CTableDriver table = DealtTable();
    // What North showed before is wiped by a call that shows nothing.
    table.m_command.m_meaningGiven = true;
    table.m_command.m_meaning.mAdd(Showing(SPADES, 5, 12));
    ASSERT_EQ(table.mForceCalls("1S"), TS_NO_ERROR);
    table.m_command.m_meaningGiven = false;
    // The supplied meaning reaches North's record although the armed reading chart would have
    // thrown.
    EXPECT_FALSE(table->m_shownBySeat[NORTH].mIsEmpty());

    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_EQ(table->m_calls[1], PASS);
    ASSERT_EQ(table.mForceCalls("2D P 2S"), TS_NO_ERROR);
    // Index 4 is North's second call, after 1S, the engine's pass, 2D and a pass. Its reading
    // throws, yet the call itself must stay recorded with an empty meaning.
    const CEngineCallInfo& info = table->mGetAuctionInterp(4);
    EXPECT_TRUE(info.m_alternatives.mIsEmpty());
    EXPECT_EQ(info.m_call, BID(2, SPADES));
    EXPECT_EQ(table->m_callMeanings[4], CMeaning());
    EXPECT_TRUE(table->m_shownBySeat[NORTH].mIsEmpty());
    EXPECT_EQ(table->m_shownHulls[NORTH], CMeaning());
    armed = false;

    // An illegal engine call is refused and stays the engine's call.
    CTableDriver illegal = DealtTable();
    illegal->m_engineCallKnown = true;
    // A double with no bid on the table is illegal. Planting it as the known engine call avoids
    // the need for a chart that returns it.
    illegal->m_engineCall = DOUBLE;
    EXPECT_EQ(illegal.mStatus(CV_STEP_FORWARD), INTERNAL_ERROR_INVALID_COMPUTER_CALL);
    // The refusal leaves the planted call in place, so the second verb meets the same call and
    // gives the same error.
    EXPECT_EQ(illegal.mStatus(CV_AUTOMATIC_NEXT), INTERNAL_ERROR_INVALID_COMPUTER_CALL);
    EXPECT_EQ(illegal->m_state, START_OF_AUCTION);
    EXPECT_TRUE(illegal->m_engineCallKnown);
    EXPECT_EQ(illegal->m_engineCall, DOUBLE);
}

TEST(Auction, AMeaningGivenWithTheCallIsWhatTheCallShows)
{
    CTableDriver table = DealtTable();
    // An earlier deal's call at the same position showed something else.
    table->m_callMeanings[0] = Showing(CLUBS, 6, 10);

    table.m_command.m_meaningGiven = true;
    table.m_command.m_meaning.mAdd(Showing(HEARTS, 5, 11)).mAdd(Showing(SPADES, 5, 11));
    ASSERT_EQ(table.mForceCalls("1H"), TS_NO_ERROR);
    const CEngineCallInfo& info = table->mGetAuctionInterp(0);
    EXPECT_TRUE(info.m_supplied);
    EXPECT_EQ(info.m_secondCode, 197);
    EXPECT_FALSE(info.m_auxFlag1);
    EXPECT_TRUE(info.m_auxFlag2);
    EXPECT_EQ(info.m_meaningCode, 0);
    EXPECT_FALSE(info.m_forcing || info.m_gameForcing);
    ASSERT_EQ(info.m_alternatives.mSize(), 2);
    // Showing sets no strain flags, so these are filled in on the way to the record, from the suit
    // each alternative promises.
    EXPECT_TRUE(info.m_alternatives[0].m_shownStrains[HEARTS]);
    EXPECT_TRUE(info.m_alternatives[1].m_shownStrains[SPADES]);

    // The call's single meaning covers its alternatives.
    EXPECT_EQ(table->m_callMeanings[0], info.m_alternatives.mGetHull());
    // The stale meaning had at least six clubs. A full range of 0 to 13 proves that it was
    // replaced and not merged with the new one.
    EXPECT_EQ(table->m_callMeanings[0].m_lengthRanges[CLUBS], TRange(0, 13));
    EXPECT_EQ(table->m_shownHulls[NORTH].m_tpRange.m_min, 11);

    // North's second call narrows what North has shown; taking it back
    // rebuilds North from the first call alone.
    CMeaning heartsOnly = Showing(HEARTS, 6, 13);
    heartsOnly.m_lengthRanges[SPADES].m_max = 3;
    table.m_command.m_meaning.mSetSingle(heartsOnly);
    // The flag m_meaningGiven is still set, so the last of these four calls, North's 2H, carries
    // heartsOnly.
    ASSERT_EQ(table.mForceCalls("P 1S P 2H"), TS_NO_ERROR);
    // At most three spades contradicts the alternative with five, which drops out. The hearts
    // alternative survives and tightens from 5 cards and 11 points to 6 and 13.
    EXPECT_EQ(table->m_shownBySeat[NORTH].mSize(), 1);
    EXPECT_EQ(table->m_shownHulls[NORTH].m_lengthRanges[HEARTS].m_min, 6);
    EXPECT_EQ(table->m_shownHulls[NORTH].m_tpRange.m_min, 13);
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), TS_NO_ERROR);
    // A dropped alternative cannot be recovered from the narrowed list, so both must come back by
    // going through North's remaining call again.
    EXPECT_EQ(table->m_shownBySeat[NORTH].mSize(), 2);
    EXPECT_EQ(table->m_shownHulls[NORTH].m_tpRange.m_min, 11);
}

// The table runs an auction through the registries the way the situations
// were tested on their test double: every call chosen by the first chart
// that applies, then read and counted.
TEST(Auction, CallsAreChosenAndReadThroughTheCharts)
{
    // A call is read in the situation before it is added, so this still holds while the opening
    // bid itself is being read and fails for the calls after it.
    auto nobodyHasOpened = [](CAuctionSituation& s) { return s.mGetOpeningBid() == 0; };
    CTestInterpChart openingReading(kFirst, "Opening");
    openingReading.m_appliesWhen = nobodyHasOpened;
    openingReading.m_interpret = [](CAuctionSituation&, TCall call) {
        CEngineCallInfo reading;
        // The codes from 1C to 1S are consecutive, so the comparison picks out the one-level suit
        // bids. Other calls, a pass among them, get an empty reading.
        if (call >= BID(1, CLUBS) && call <= BID(1, SPADES)) {
            CMeaning meaning = Showing(BID_STRAIN(call), BID_STRAIN(call) >= HEARTS ? 5 : 3, 12);
            meaning.m_tpRange.m_max = 21;
            meaning.m_shownStrains[BID_STRAIN(call)] = true;
            reading.mSetMeaning(meaning);
            reading.m_meaningCode = MC_OPENING_BID;
        }
        return reading;
    };
    // One step behind the opening chart and applying to everything, this one reads the calls made
    // after somebody has opened.
    CTestInterpChart naturalReading(kFirst + 1, "Natural", true);
    naturalReading.m_interpret = [](CAuctionSituation&, TCall call) {
        CEngineCallInfo reading;
        if (call >= BID(1, CLUBS) && BID_STRAIN(call) != NOTRUMP)
            reading.mSetMeaning(Showing(BID_STRAIN(call), 4, 6));
        return reading;
    };
    CTestComputeChart opening(kFirst, kFirst, "Opening");
    opening.m_appliesWhen = [&](CBiddingSituation& s) { return nobodyHasOpened(s); };
    opening.m_compute = [](CBiddingSituation& s) { return s.mHcp() >= 12 ? BID(1, s.mGetLongestSuit()) : PASS; };
    opening.m_pathLetters = "y";
    CTestComputeChart raise(kFirst + 1, kFirst + 1, "Raise", true);
    raise.m_compute = [](CBiddingSituation& s) {
        // A raise needs four cards shown by partner and four held. This depends on the reading of
        // partner's bid, so it ties the reading charts to the choosing ones.
        for (TSuit suit = SPADES; suit >= CLUBS; --suit)
            if (s.mGetPartnerShownLengthIn(suit).m_min >= 4 && s.mGetLengthIn(suit) >= 4)
                return s.mGetLowestLegalBidIn(suit);
        return PASS;
    };
    raise.m_pathLetters = "nn";

    CTableDriver table =
        DealtTable({}, "N:K3.AQ854.K62.J73 Q985.J2.QT43.K95 J76.KT73.A95.Q84 AT42.96.J87.AT62");
    // North has 13 points (3 in spades, 6 in hearts, 3 in diamonds, 1 in clubs) and five hearts,
    // so the opening chart bids 1H.
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_EQ(table->m_calls[0], BID(1, HEARTS));
    EXPECT_EQ(table->mGetFlowchartName(), "Opening");
    EXPECT_EQ(table->mGetFlowchartPath(), "y");
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    // West has shown no suit, so East finds nothing to raise. The chart named next is Raise, as
    // the opening chart stopped applying after 1H.
    EXPECT_EQ(table->m_calls[1], PASS);
    EXPECT_EQ(table->mGetFlowchartName(), "Raise");
    ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    // North's 1H was read as five or more hearts and South holds K T 7 3, so the loop passes over
    // spades and raises to the lowest legal heart bid.
    EXPECT_EQ(table->m_calls[2], BID(2, HEARTS));

    EXPECT_EQ(table->mGetAuctionInterp(0).m_meaningCode, MC_OPENING_BID);
    EXPECT_EQ(table->m_shownHulls[NORTH].m_lengthRanges[HEARTS], TRange(5, 13));
    EXPECT_EQ(table->m_shownHulls[NORTH].m_tpRange.m_min, 12);
    EXPECT_EQ(table->m_shownHulls[EAST].m_tpRange.m_max, 14); // the critic limits an early pass
    EXPECT_EQ(table->m_shownHulls[SOUTH].m_lengthRanges[HEARTS].m_min, 4);
    // The test's readings set no key-card suit, so hearts here is worked out by the engine once
    // both partners have shown the suit.
    EXPECT_EQ(table->m_shownHulls[SOUTH].m_keycardSuit, HEARTS);
    EXPECT_EQ(table->m_callMeanings[0], table->mGetAuctionInterp(0).m_alternatives.mGetHull());
}

TEST(Auction, TheHandOfTheSeatToActIsEvaluatedByTheEngine)
{
    CTableDriver table = DealtTable();
    const CHandEvaluation north = table->mEvaluateHand().value();
    EXPECT_EQ(north.m_hcp, 14);
    EXPECT_EQ(north.m_hcpBySuit[SPADES], 8);
    EXPECT_EQ(north.m_hcpBySuit[DIAMONDS], 0);
    EXPECT_EQ(north.m_lengths[SPADES], 5);
    EXPECT_EQ(north.m_totalPoints, north.m_hcp + north.m_distributionPoints + north.m_biddingPoints);
    EXPECT_GT(north.m_playingTricksX2, 0);
    // Quick tricks are held doubled so that halves stay whole numbers. Eight points in one suit
    // means ace, king and jack, and the ace and king together make two quick tricks, hence 4.
    EXPECT_EQ(north.m_quickTricksX2BySuit[SPADES], 4);

    ASSERT_EQ(table.mForceCalls("1S"), TS_NO_ERROR);
    const CHandEvaluation east = table->mEvaluateHand().value();
    // The evaluation follows the turn: after North's call the same request describes East's hand.
    EXPECT_EQ(east.m_hcp, 13);
    EXPECT_EQ(east.m_lengths[HEARTS], 5);
}

TEST(Auction, WithNobodyToActThereIsNoHandToEvaluate)
{
    CTableDriver fresh;
    // No deal has been made, so the result is empty instead of an evaluation of an empty hand.
    EXPECT_FALSE(fresh->mEvaluateHand().has_value());
    CTableDriver skipped = DealtTable();
    ASSERT_EQ(skipped.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    // This confirms the precondition: skipping the deal leaves no seat to act, and NOBODY is no
    // index into the four hands.
    ASSERT_EQ(skipped->m_seatToAct, NOBODY);
    EXPECT_FALSE(skipped->mEvaluateHand().has_value());
}
