// Deals bid and played by the engine at thinking levels above 0: the deals
// on which the simulation's dealer once divided by an empty suit, and the
// first deals of every play-speed preset (the tool plays a thousand of
// each).

#include "tools/levelcheck/LevelCheck.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(LevelCheck, DealsThatOnceStoppedTheSimulationsDealerPlayToTheEnd)
{
    const CLevelCheck check(TLevelCheckOptions{});
    for (const int level : {1, 40})
        for (const long number : {46, 88, 199}) {
            const TPlayedDeal played = check.mPlayDeal(number, CardLevels(level));
            EXPECT_TRUE(played.m_normal) << "deal " << number << " at level " << level << ": " << played.m_why;
            EXPECT_EQ(played.m_tricks, 13) << "deal " << number << " at level " << level;
        }
}

TEST(LevelCheck, EveryPresetPlaysItsFirstDealsToTheEnd)
{
    TLevelCheckOptions options;
    options.m_deals = 3;
    const CLevelCheck check(options);
    for (const TLevelPreset& preset : LevelPresets()) {
        const TLevelCheckReport report = check.mRun(preset);
        std::ostringstream text;
        WriteLevelCheckReport(text, report);
        EXPECT_EQ(report.m_deals, 3) << text.str();
        EXPECT_TRUE(report.m_abnormal.empty()) << text.str();
    }
}
