// A whole auction at a table where the computer plays every seat, driven by
// CV_STEP_FORWARD alone, the way private tables and the deal generator run
// one: it must end in the play or in a pass-out, whatever charts decide.

#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include "model/Call.h"
#include "tests/support/TestCharts.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace test;

namespace {

// Steps the auction to its end; every step must make exactly one call.
void StepThroughTheAuction(CTableDriver& table, const std::string& what)
{
    // MAX_CALLS bounds the loop should the table never leave its auction states. A failed ASSERT
    // returns from this helper only, so the caller goes on to its own checks.
    for (int step = 0; step < MAX_CALLS && (table->m_state == START_OF_AUCTION || table->m_state == DURING_AUCTION);
         ++step) {
        ASSERT_EQ(table->m_nextVerb, CV_STEP_FORWARD) << what;
        const auto [next, status] = table.mRun(CV_STEP_FORWARD);
        ASSERT_EQ(status, TS_NO_ERROR) << what << ", call " << step;
        // Holds only when no call has been made yet: after the first step, step 0, the count must
        // be 1.
        ASSERT_EQ(table->m_callCount, step + 1) << what;
        ASSERT_EQ(next, table->m_nextVerb);
    }
}

void ExpectAFinishedAuction(CTableDriver& table, const std::string& what)
{
    const int count = table->m_callCount;
    // The shortest auctions are four passes, or one bid and three passes. This also keeps count -
    // 3 from going below zero as an index.
    ASSERT_GE(count, 4) << what;
    for (int i = count - 3; i < count; ++i)
        EXPECT_EQ(table->m_calls[i], PASS) << what;
    EXPECT_FALSE(table->m_auctionRunning) << what;
    // A pass-out skips the play altogether: the table goes straight to the score, with nobody as
    // declarer.
    if (table->m_state == END_OF_CARDPLAY) {
        EXPECT_EQ(count, 4) << what;
        EXPECT_EQ(table->m_declarer, NOBODY) << what;
        EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL) << what;
        return;
    }
    ASSERT_EQ(table->m_state, START_OF_CARDPLAY) << what;
    EXPECT_EQ(table->m_contractBid, table->m_lastBid) << what;
    // Partners' seat numbers differ by two, so equal parity means the same side. The declarer may
    // be the last bidder's partner, having named the suit first.
    EXPECT_EQ(table->m_declarer % 2, table->m_lastBidder % 2) << what;
    // The lead comes from the seat after the declarer, wrapping round: declarer 3 gives (3 + 1) %
    // 4 = 0.
    EXPECT_EQ(table->m_seatToAct, (table->m_declarer + 1) % 4) << what;
    EXPECT_EQ(table->m_nextVerb, CV_STEP_FORWARD) << what;
}

} // namespace

TEST(WholeAuction, TheComputerBidsEverySeatToTheEnd)
{
    const std::string_view deals[] = {kBiddableDeal, kSampleDeal,
                                      "N:K3.AQ854.K62.J73 Q985.J2.QT43.K95 J76.KT73.A95.Q84 AT42.96.J87.AT62"};
    for (std::string_view deal : deals) {
        for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
            const std::string what = std::string(deal) + " dealt by " + std::to_string(dealer);
            CTableDriver table;
            {
                CEngineLock lock;
                ASSERT_EQ(table.mDeal(deal, dealer), TS_NO_ERROR);
                StepThroughTheAuction(table, what);
            }
            ExpectAFinishedAuction(table, what);
        }
    }
}

TEST(WholeAuction, AnOpeningBidLeadsToThePlay)
{
    CTestComputeChart opening(-1000, -1000, "TestOpening", true);
    opening.m_compute = [](CBiddingSituation& s) {
        // Opens only while nobody has; every later call from this chart is a pass.
        return s.mGetOpeningBid() == 0 && s.mHcp() >= 12 ? BID(1, s.mGetLongestSuit()) : PASS;
    };
    CTableDriver table;
    ASSERT_EQ(table.mDeal(kBiddableDeal, NORTH), TS_NO_ERROR);
    StepThroughTheAuction(table, "1S");
    ExpectAFinishedAuction(table, "1S");
    EXPECT_EQ(table->m_contractBid, BID(1, SPADES));
    EXPECT_EQ(table->m_declarer, NORTH);
}

TEST(EngineLock, KeepsOtherThreadsOutAndLetsItsOwnerIn)
{
    std::atomic<bool> waiting{false};
    std::atomic<bool> entered{false};
    // Declared outside the block because it is joined after outer is released; a join inside would
    // wait for ever.
    std::thread other;
    {
        CEngineLock outer;
        {
            // Gone before the other thread starts, so the check below also shows that releasing
            // the inner lock leaves the outer one held.
            CEngineLock nested; // an outer entry reached again on the same thread
        }
        other = std::thread([&] {
            // Set before asking for the lock, or the loop below would never end.
            waiting = true;
            CEngineLock lock;
            entered = true;
        });
        while (!waiting)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(entered);
    }
    other.join();
    EXPECT_TRUE(entered);
}
