// The constructive charts on hands dealt at random in the auctions they
// bid: every walk of both trees ends in a call and every reading of a call
// of South's ends in a record, whatever the hand, the system and the
// judge's answers.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Constr2/Constr2.h"
#include "model/Call.h"
#include "tests/flowcharts/ConstrTable.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Auctions dealt by North in which South is to call, read by the
// registered charts as the table reads them.
const char* const kAuctions[] = {
    "1H P",
    "1S 2C",
    "1D X",
    "1C P 1H P 1S P",
    "1C P 1D P 1H P",
    "1D P 1H P 1NT P",
    "1C P 1S P 1NT P",
    "1H P 1NT P 2D P",
    "1C 1S 2C 3S P P",
    "1H P 3H P 4H P",
    "1H P 2H P 3D P",
    "1S 4H",
    "4S 5C",
    "4S P P 5C P P",
    "1NT P 2H P 3NT P",
    "P P 1H P 2C P",
    "1D 1H 1S 2H 2S P",
    "1H 2S 3H 4S P P",
    "1C P 1H P 3H P",
    "2C P 2D P 2H P",
    "1H P 4NT P 5D P",
    "3H P",
};

// Each entry lists slot and value names that are put on the North-South profile before an auction
// is read, and the empty first entry leaves the bench's own settings in place. Adding or removing
// an entry changes the number of walks that the last check expects.
const test::TSlots kSystems[] = {
    {},
    {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_GAME"}, {"AFTER_1X_1M_1NT", "CHECKBACK_STAYMAN"}},
    {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_ONE_ROUND"},
     {"AFTER_1X_1M_1NT", "NEW_MINOR_FORCING_CONVENTION"}},
    {{"BIDDING_SYSTEM", "ACOL"}, {"AFTER_1X_1M_1NT", "CROWHURST"}},
    {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
    {{"WEAK_JUMP_OVERCALLS", "IS_ON"}, {"MATHE_CONVENTION", "IS_ON"}, {"CAB_CONVENTION", "IS_ON"},
     {"GSF_CONVENTION", "IS_ON"}, {"VOLUNTARY_CONVENTION", "IS_ON"}, {"CUEBIDS_CONVENTION", "IS_ON"},
     {"AFTER_1X_1M_1NT", "GERMAN_2C_RELAYS"}, {"RESPONSIVE_DOUBLES", "IS_ON"}},
};

TEST(ConstrRandomHands, WalksAndReadingsNeverThrow)
{
    test::CRoundRobinJudge judge;
    const std::vector<std::string> hands = test::RandomHands(16, 20240611);
    int walks = 0;
    for (const test::TSlots& slots : kSystems) {
        for (const char* auction : kAuctions) {
            for (const std::string& hand : hands) {
                // Interpreted calls stay on the bench's table, so each hand gets a bench of its
                // own. The slots are set first, because the charts that read the calls work from
                // the profile.
                test::CConstrBench bench;
                for (const auto& [slot, value] : slots)
                    bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
                bench.mInterpretCalls(auction);
                // ASSERT leaves the whole test here, since a walk for South means nothing with
                // another seat to act. In "1S 2C", dealt by North, the calls are North's and
                // East's, so South is next.
                ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH) << auction;
                bench.mSetHand(SOUTH, hand);
                const std::string what = std::string(auction) + " with " + hand;
                std::string path;
                bool recordPath = true;
                EXPECT_NO_THROW({
                    CConstr1Flowchart first(bench.mSituation(SOUTH));
                    first.mRun(bench.m_context, recordPath, path);
                    CConstr2Flowchart second(bench.mSituation(SOUTH));
                    second.mRun(bench.m_context, recordPath, path);
                }) << what;
                ++walks;
            }
            test::CConstrBench bench;
            for (const auto& [slot, value] : slots)
                bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
            bench.mInterpretCalls(auction);
            CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
            for (TCall call = PASS; call <= BID(7, NOTRUMP); ++call) {
                // The numbers between REDOUBLE and 1C are no calls, so the loop jumps over them.
                if (call > REDOUBLE && call < BID(1, CLUBS))
                    call = BID(1, CLUBS);
                // The low four bits of a bid hold its strain, and values above NOTRUMP there name
                // no bid. The sweep skips them between one level's notrump and the next level's
                // clubs.
                if (call >= BID(1, CLUBS) && (call & 15) > NOTRUMP)
                    continue;
                // Insufficient bids are read too: after "4S 5C" the sweep still asks about 1C, and
                // that reading must also end without an exception.
                EXPECT_NO_THROW(snapshot.mInterpret(call, bench.m_context)) << auction << ": " << call;
            }
        }
    }
    // Six systems, 22 auctions and 16 hands make 2112 walks. The count moves on even after a
    // failed expectation, so it checks the size of the sweep and must follow each change to the
    // two tables or the number of hands.
    EXPECT_EQ(walks, 6 * 22 * 16);
}

} // namespace
