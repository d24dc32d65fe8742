// A chart may return a call that is not legal in the auction at hand; the
// critic of computed calls makes it a pass, and the charts rely on that
// instead of testing legality themselves.

#include "flowcharts/frame/Frame.h"
#include "model/Call.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr int kEchoOption = 7927;

// The call the echo chart returns.
TCall gEchoCall = PASS;

// A chart of one leaf that returns gEchoCall, for a partnership whose
// profile carries kEchoOption.
class CEchoSnapshot : public CSnapshotOf<CEchoSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Echo", "A Chart That Returns What It Is Told", -3000, -3000};

    using CSnapshotOf::CSnapshotOf;
    bool mApplies(const CChartContext&) { return m_ourProfile->mOptionEquals(kEchoOption); }
    void mInterpretCall(CEngineCallInfo&, const TCall&, const CChartContext&) {}
};

class CEchoFlowchart : public CFlowchartOf<CEchoFlowchart, CEchoSnapshot> {
public:
    static const CTreeOf<CEchoFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;
    TCall mRootNode(const CChartContext&) { return gEchoCall; }
};

constexpr auto kEchoNodes = MakeTree<CEchoFlowchart>({
    Leaf("RootNode", &CEchoFlowchart::mRootNode, "The call the test asks for"),
});

class CEchoInterpChart final : public CFlowchartInterpChart<CEchoSnapshot> {};
class CEchoComputeChart final : public CFlowchartComputeChart<CEchoFlowchart> {};
CEchoInterpChart gEchoInterpChart;
CEchoComputeChart gEchoComputeChart;

} // namespace

constinit const CTreeOf<CEchoFlowchart> CEchoFlowchart::kTree{kEchoNodes};

TEST(IllegalCall, TheCriticMakesAnIllegalCallAPass)
{
    struct TCase {
        std::string_view auction;  // South to call after it
        TCall computed;
        TCall made;
    };
    const TCase cases[] = {
        {"1H P", BID(1, CLUBS), PASS},           // below the lowest legal bid
        {"1H P", BID(1, HEARTS), PASS},          // the last bid again
        {"P P", BID(8, CLUBS), PASS},            // above seven notrump
        {"P P", 133, PASS},                      // no call at all
        {"P P", DOUBLE, PASS},                   // nothing to double
        {"1H P", DOUBLE, PASS},                  // partner's bid
        {"P 1H", REDOUBLE, PASS},                // not doubled
        {"1H X", REDOUBLE, REDOUBLE},            // partner's bid doubled: legal
        {"P 1H", DOUBLE, DOUBLE},                // an opponent's bid: legal
        {"1H P", BID(1, SPADES), BID(1, SPADES)},
        {"6NT P", BID(7, NOTRUMP), BID(7, NOTRUMP)},
        {"1H P", PASS, PASS},
    };
    for (const TCase& c : cases) {
        test::CChartBench bench;
        bench.mProfile(NORTH_SOUTH).m_engineOption = kEchoOption;
        bench.mMakeCalls(c.auction);
        gEchoCall = c.computed;
        bool recordPath = true;
        std::string shortName;
        std::string path;
        EXPECT_EQ(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, shortName, path), c.made)
            << c.auction << " then " << c.computed;
        EXPECT_EQ(shortName, "Echo");
    }
}
