#include "model/AuctionRules.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <vector>

// Each auction called through to its end or to its first call the rules
// refuse: which call that is and why, whether the auction is over, its
// contract, doubling and declarer.
TEST(AuctionRules, AuctionsEndAndRefuseAsATableMakesThem)
{
    using W = CAuctionRules::EWrong;
    struct Case {
        const char* auction;
        TPlayer dealer;
        int wrongAt; // -1: every call allowed
        W wrong;
        bool over;
        const char* contract; // "" passed out or not over
        int doubling;
        TPlayer declarer;
    };
    const Case cases[] = {
        {"P P P P", NORTH, -1, W::kNone, true, "", 0, NOBODY},
        {"P P P", NORTH, -1, W::kNone, false, "", 0, NOBODY},
        {"1NT P 3NT P P P", NORTH, -1, W::kNone, true, "3NT", 0, NORTH},
        // The first of the side to name the strain declares, not the last bidder.
        {"1H P 2C P 2NT P 4H P P P", EAST, -1, W::kNone, true, "4H", 0, EAST},
        {"P 1S P 2S P 4S P P P", WEST, -1, W::kNone, true, "4S", 0, NORTH},
        {"1D X XX P P P", SOUTH, -1, W::kNone, true, "1D", 2, SOUTH},
        {"1C X P P 1H P P P", NORTH, -1, W::kNone, true, "1H", 0, NORTH},
        {"1C X 1D P P P", NORTH, -1, W::kNone, true, "1D", 0, SOUTH},
        // Doubles and redoubles the rules refuse.
        {"X", NORTH, 0, W::kNoBidToDouble, false, "", 0, NOBODY},
        {"1C P X", NORTH, 2, W::kNoBidToDouble, false, "", 0, NOBODY},
        {"1C X X", NORTH, 2, W::kNoBidToDouble, false, "", 0, NOBODY},
        {"1C XX", NORTH, 1, W::kNoDoubleToRedouble, false, "", 0, NOBODY},
        {"1C X P XX", NORTH, 3, W::kNoDoubleToRedouble, false, "", 0, NOBODY},
        {"1C X XX XX", NORTH, 3, W::kNoDoubleToRedouble, false, "", 0, NOBODY},
        // A bid no higher than the last.
        {"1NT 1S", NORTH, 1, W::kNotHigher, false, "", 0, NOBODY},
        {"2H P 2H", NORTH, 2, W::kNotHigher, false, "", 0, NOBODY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auction);
        CAuctionRules rules(c.dealer);
        int wrongAt = -1;
        W wrong = W::kNone;
        const std::vector<TCall> calls = test::AuctionFromText(c.auction);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(rules.mSeatToAct(), (c.dealer + static_cast<int>(i)) % 4);
            if (const W w = rules.mWrong(calls[i]); w != W::kNone) {
                wrongAt = static_cast<int>(i);
                wrong = w;
                break;
            }
            rules.mCall(calls[i]);
        }
        EXPECT_EQ(wrongAt, c.wrongAt);
        EXPECT_EQ(wrong, c.wrong);
        if (wrongAt >= 0)
            continue;
        EXPECT_EQ(rules.mCallCount(), static_cast<int>(calls.size()));
        EXPECT_EQ(rules.mIsOver(), c.over);
        const TCall contract = c.over ? rules.mLastBid() : 0;
        EXPECT_EQ(contract, *c.contract != '\0' ? test::CallFromText(c.contract) : 0);
        if (contract != 0) {
            EXPECT_EQ(rules.mDoubling(), c.doubling);
            EXPECT_EQ(rules.mDeclarer(), c.declarer);
        }
    }
}
