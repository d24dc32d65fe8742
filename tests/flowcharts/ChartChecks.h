#pragma once

// Checks every chart's tests make of the chart as a whole: its registration
// and the shape of its tree; the legal calls of a seat, which a chart must
// read; and hand words set over the evaluation, to put a hand exactly at a
// chart's limit.

#include "bidding/BiddingSituation.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartHalves.h"
#include "flowcharts/frame/ChartSnapshot.h"
#include "flowcharts/frame/NodeTable.h"
#include "model/Call.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace test {

// The compute chart of that short name is registered with these values and
// this tree.
inline void ExpectRegistered(std::string_view shortName, int priority, int listOrder, std::string_view title,
                             const CTreeView& tree)
{
    const CComputeChart* chart = CComputeChart::mFindChart(shortName);
    ASSERT_NE(chart, nullptr) << shortName;
    EXPECT_EQ(chart->mGetPriority(), priority);
    EXPECT_EQ(chart->mGetListOrder(), listOrder);
    EXPECT_EQ(chart->mGetTitle(), title);
    EXPECT_EQ(FindChartTree(shortName), &tree);
}

// A tree of that many decisions, leaves and links, rooted at "RootNode",
// every node reachable from the root and described for the drawing.
inline void ExpectTreeShape(const CTreeView& tree, int decisions, int leaves, int links)
{
    EXPECT_EQ(tree.mSize(), decisions + leaves + links);
    EXPECT_EQ(tree.mCount(ENodeKind::kDecision), decisions);
    EXPECT_EQ(tree.mCount(ENodeKind::kLeaf), leaves);
    EXPECT_EQ(tree.mCount(ENodeKind::kLink), links);
    EXPECT_EQ(tree.mRoot().m_name, "RootNode");
    EXPECT_EQ(tree.mReachable().size(), static_cast<std::size_t>(tree.mSize()));
    EXPECT_TRUE(tree.mUnreachable().empty());
    for (const TNodeInfo& node : tree.mNodes())
        EXPECT_FALSE(node.m_text.empty()) << node.m_name;
}

// The decision nodes that lead to the named node, in table order.
inline std::vector<std::string_view> DecisionsLeadingTo(const CTreeView& tree, std::string_view name)
{
    std::vector<std::string_view> found;
    for (const TNodeInfo& node : tree.mNodes())
        if (node.m_kind == ENodeKind::kDecision && (node.m_yesName == name || node.m_noName == name))
            found.push_back(node.m_name);
    return found;
}

// Every call the seat to act may make.
inline std::vector<TCall> LegalCalls(const CChartSnapshot& words)
{
    std::vector<TCall> calls = {PASS};
    if (words.m_doubleLegal)
        calls.push_back(DOUBLE);
    if (words.m_redoubleLegal)
        calls.push_back(REDOUBLE);
    for (TCall bid = words.m_lowestLegalBid; bid <= BID(7, NOTRUMP); ++bid)
        if (IsBid(bid))
            calls.push_back(bid);
    return calls;
}

// Hand words to set over the situation's evaluation; those left empty keep
// the evaluated value.
struct THandWords {
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
    std::optional<int> m_playingTricksX2 = {};

    void mApply(CBiddingSituation& situation) const
    {
        if (m_totalPoints)
            situation.mTotalPoints() = *m_totalPoints;
        if (m_hcp)
            situation.mHcp() = *m_hcp;
        if (m_playingTricksX2)
            situation.mPlayingTricksX2() = *m_playingTricksX2;
    }
};

} // namespace test
