#pragma once

// A chart's decision tree as data: one row per node with the node's name
// (exactly as it is traced and replayed), its kind, its successors or the
// chart it links to, what it runs, and one line of plain text saying what it
// asks ("Balanced with 15-17 HCP?") or gives ("Open 1NT").
//
//   Decision("RootNode", &F::mRootNodeTest, "1NT", "CheckFlannery", "...")
//   Leaf("Minor4", &F::mMinor4, "...")        the leaf's producer m<Node>
//   Leaf("Rebid", PASS, "...")                a fixed call
//   CallLeaf("1NT", "...")                    a fixed call named by the node
//   Link<CSlamFlowchart>("SwitchToSlam", "...")   runs another chart's tree
//   SharedDecision<F, &F::mTest>(...), SharedLeaf<F, &F::mLeaf>(...)
//                                             a node of a base F shares
//
// MakeTree resolves the successors' names and checks the table: unique
// names, every successor a node of the table, a node "RootNode", a producer
// for every node, a fixed call that is a call, and no cycle. A chart
// declares its table constexpr, so a broken table does not compile.
//
// The frame walks the table (ChartFlowchart.h); CTreeView answers what the
// tests and the drawing export ask: node counts, reachability and a listing.

#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "model/Call.h"
#include "model/Types.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class ENodeKind { kDecision, kLeaf, kLink };

// A node as the walk and the enumeration see it, whatever the chart.
struct TNodeInfo {
    std::string_view m_name;
    ENodeKind m_kind = ENodeKind::kLeaf;
    std::string_view m_text;
    std::string_view m_yesName;     // decision nodes
    std::string_view m_noName;
    std::string_view m_linkTarget;  // link nodes: the short name of the chart they run
    int m_yes = -1;                 // row of the yes successor
    int m_no = -1;
};

// Runs another chart's tree on the same situation with the same context,
// path flag and path; the linked chart's object lives only for the run.
using TLinkRun = TCall (*)(CBiddingSituation&, const CChartContext&, bool&, std::string&);

template <class TFlowchart>
TCall RunLinkedChart(CBiddingSituation& situation, const CChartContext& context, bool& recordPath, std::string& path)
{
    TFlowchart linked(situation);
    return linked.mRun(context, recordPath, path);
}

// What a node of chart F runs. A test or producer that F inherits from a
// base it shares with another chart is called through a function (a
// pointer to a member of the base does not convert to one of F in a
// constant expression).
template <class F>
struct TNodeAction {
    bool (F::*m_test)(const CChartContext&) = nullptr;
    TCall (F::*m_produce)(const CChartContext&) = nullptr;
    TCall m_call = PASS;  // a leaf without a producer returns it
    TLinkRun m_link = nullptr;
    bool (*m_inheritedTest)(F&, const CChartContext&) = nullptr;
    TCall (*m_inheritedProduce)(F&, const CChartContext&) = nullptr;

    bool mTest(F& chart, const CChartContext& context) const
    {
        return m_test != nullptr ? (chart.*m_test)(context) : m_inheritedTest(chart, context);
    }
    TCall mProduce(F& chart, const CChartContext& context) const
    {
        if (m_produce != nullptr)
            return (chart.*m_produce)(context);
        return m_inheritedProduce != nullptr ? m_inheritedProduce(chart, context) : m_call;
    }
};

template <class F>
struct TNodeSpec {
    TNodeInfo m_info;
    TNodeAction<F> m_action;
};

template <class F>
constexpr TNodeSpec<F> Decision(std::string_view name, bool (F::*test)(const CChartContext&), std::string_view yes,
                                std::string_view no, std::string_view text)
{
    TNodeSpec<F> node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kDecision;
    node.m_info.m_text = text;
    node.m_info.m_yesName = yes;
    node.m_info.m_noName = no;
    node.m_action.m_test = test;
    return node;
}

template <class F>
constexpr TNodeSpec<F> Leaf(std::string_view name, TCall (F::*produce)(const CChartContext&), std::string_view text)
{
    TNodeSpec<F> node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kLeaf;
    node.m_info.m_text = text;
    node.m_action.m_produce = produce;
    return node;
}

// Rows whose test or producer chart F inherits from a shared base:
//   SharedDecision<F, &F::mCheckBenjaminTest>("CheckBenjamin", "Try2H2S", "CheckWeakTwos", "...")
//   SharedLeaf<F, &F::mOpen2H2S>("Open2H2S", "...")
template <class F, auto Test>
bool CallInheritedTest(F& chart, const CChartContext& context)
{
    // (Through a copy: a member named by a template argument of a base
    // class trips a false alias warning.)
    const auto test = Test;
    return (chart.*test)(context);
}

template <class F, auto Produce>
TCall CallInheritedProducer(F& chart, const CChartContext& context)
{
    const auto produce = Produce;
    return (chart.*produce)(context);
}

template <class F, auto Test>
constexpr TNodeSpec<F> SharedDecision(std::string_view name, std::string_view yes, std::string_view no,
                                      std::string_view text)
{
    TNodeSpec<F> node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kDecision;
    node.m_info.m_text = text;
    node.m_info.m_yesName = yes;
    node.m_info.m_noName = no;
    node.m_action.m_inheritedTest = &CallInheritedTest<F, Test>;
    return node;
}

template <class F, auto Produce>
constexpr TNodeSpec<F> SharedLeaf(std::string_view name, std::string_view text)
{
    TNodeSpec<F> node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kLeaf;
    node.m_info.m_text = text;
    node.m_action.m_inheritedProduce = &CallInheritedProducer<F, Produce>;
    return node;
}

// A row that suits the table of any chart.
struct TChartFreeNode {
    TNodeInfo m_info;
    TCall m_call = PASS;
    TLinkRun m_link = nullptr;

    template <class F>
    constexpr operator TNodeSpec<F>() const
    {
        TNodeSpec<F> node;
        node.m_info = m_info;
        node.m_action.m_call = m_call;
        node.m_action.m_link = m_link;
        return node;
    }
};

// A call written as the charts write it: Pass, Dbl (or Double), Rdbl (or
// Redouble), 1C .. 7NT. Anything else does not compile.
consteval TCall FixedCall(std::string_view text)
{
    if (text == "Pass")
        return PASS;
    if (text == "Dbl" || text == "Double")
        return DOUBLE;
    if (text == "Rdbl" || text == "Redouble")
        return REDOUBLE;
    if (text.size() < 2 || text[0] < '1' || text[0] > '7')
        throw std::out_of_range("FixedCall: not a call");
    const std::string_view strain = text.substr(1);
    constexpr std::string_view kStrains[] = {"C", "D", "H", "S", "NT"};
    for (int s = CLUBS; s <= NOTRUMP; ++s)
        if (strain == kStrains[s])
            return 16 * (text[0] - '0') + s;
    throw std::out_of_range("FixedCall: not a call");
}

constexpr TChartFreeNode Leaf(std::string_view name, TCall call, std::string_view text)
{
    TChartFreeNode node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kLeaf;
    node.m_info.m_text = text;
    node.m_call = call;
    return node;
}

// A leaf whose name is the call it returns ("1NT", "Pass", "Dbl").
consteval TChartFreeNode CallLeaf(std::string_view name, std::string_view text)
{
    return Leaf(name, FixedCall(name), text);
}

template <class TFlowchart>
constexpr TChartFreeNode Link(std::string_view name, std::string_view text)
{
    TChartFreeNode node;
    node.m_info.m_name = name;
    node.m_info.m_kind = ENodeKind::kLink;
    node.m_info.m_text = text;
    node.m_info.m_linkTarget = TFlowchart::kChart.m_shortName;
    node.m_link = &RunLinkedChart<TFlowchart>;
    return node;
}

// The checked table of chart F: what MakeTree returns and what the chart
// keeps as a constexpr object.
template <class F, std::size_t N>
struct CNodeTable {
    std::array<TNodeInfo, N> m_info;
    std::array<TNodeAction<F>, N> m_actions;
    int m_root = -1;
};

// The structure of a tree, whatever the chart: what the enumeration reads.
class CTreeView {
public:
    constexpr CTreeView(std::span<const TNodeInfo> nodes, int root) : m_nodes(nodes), m_root(root) {}

    std::span<const TNodeInfo> mNodes() const { return m_nodes; }
    const TNodeInfo& mRoot() const { return m_nodes[m_root]; }
    int mRootRow() const { return m_root; }
    int mSize() const { return static_cast<int>(m_nodes.size()); }
    int mCount(ENodeKind kind) const;
    // The row of the node of that name, -1 when the tree has none.
    int mFind(std::string_view name) const;

    // The rows reachable from "RootNode", depth first, the yes side before
    // the no side, each once: the order of a chart's node table.
    std::vector<int> mReachable() const;
    // The names of the rows no walk can reach, in table order.
    std::vector<std::string_view> mUnreachable() const;

    // One line per node, reachable nodes first in depth-first order, then
    // any unreachable ones, each line tab-separated:
    //   decision  <name> decision <yes> <no> <text>
    //   leaf      <name> leaf <empty> <empty> <text>
    //   link      <name> link <linked chart> <empty> <text>
    std::string mListing() const;

private:
    std::span<const TNodeInfo> m_nodes;
    int m_root;
};

// The tree of chart F as its walk needs it.
template <class F>
class CTreeOf {
public:
    template <std::size_t N>
    constexpr CTreeOf(const CNodeTable<F, N>& table)
        : m_view(table.m_info, table.m_root), m_actions(table.m_actions)
    {
    }

    const CTreeView& mView() const { return m_view; }
    const TNodeInfo& mInfo(int row) const { return m_view.mNodes()[row]; }
    const TNodeAction<F>& mAction(int row) const { return m_actions[row]; }

private:
    CTreeView m_view;
    std::span<const TNodeAction<F>> m_actions;
};

namespace nodetable {

constexpr bool IsCall(TCall call)
{
    return (call >= PASS && call <= REDOUBLE) || IsBid(call);
}

} // namespace nodetable

// Resolves and checks a table. Every failure is a programming error of the
// chart; in a constexpr table it stops the build at the throw below, whose
// text says what is wrong.
template <class F, std::size_t N>
constexpr CNodeTable<F, N> MakeTree(const TNodeSpec<F> (&nodes)[N])
{
    CNodeTable<F, N> table;
    for (std::size_t i = 0; i < N; ++i) {
        table.m_info[i] = nodes[i].m_info;
        table.m_actions[i] = nodes[i].m_action;
    }
    auto find = [&table](std::string_view name) {
        for (std::size_t i = 0; i < N; ++i)
            if (table.m_info[i].m_name == name)
                return static_cast<int>(i);
        return -1;
    };
    for (std::size_t i = 0; i < N; ++i) {
        TNodeInfo& info = table.m_info[i];
        const TNodeAction<F>& action = table.m_actions[i];
        if (info.m_name.empty())
            throw std::out_of_range("MakeTree: a node without a name");
        if (find(info.m_name) != static_cast<int>(i))
            throw std::out_of_range("MakeTree: two nodes of one name");
        switch (info.m_kind) {
        case ENodeKind::kDecision:
            if (action.m_test == nullptr && action.m_inheritedTest == nullptr)
                throw std::out_of_range("MakeTree: a decision without a test");
            info.m_yes = find(info.m_yesName);
            info.m_no = find(info.m_noName);
            if (info.m_yes < 0 || info.m_no < 0)
                throw std::out_of_range("MakeTree: a successor that is no node of the table");
            break;
        case ENodeKind::kLeaf:
            if (action.m_produce == nullptr && action.m_inheritedProduce == nullptr &&
                !nodetable::IsCall(action.m_call))
                throw std::out_of_range("MakeTree: a fixed leaf whose call is no call");
            break;
        case ENodeKind::kLink:
            if (action.m_link == nullptr)
                throw std::out_of_range("MakeTree: a link that runs nothing");
            break;
        }
    }
    table.m_root = find("RootNode");
    if (table.m_root < 0)
        throw std::out_of_range("MakeTree: no node \"RootNode\"");

    // No cycle: every walk must end at a leaf or a link. Depth-first search
    // with three colours over the decision edges, with an explicit stack.
    std::array<int, N> colour{};  // 0 unseen, 1 on the current path, 2 done
    std::array<int, N> stack{};
    std::array<int, N> nextEdge{};
    for (std::size_t start = 0; start < N; ++start) {
        if (colour[start] != 0)
            continue;
        int depth = 0;
        stack[0] = static_cast<int>(start);
        nextEdge[0] = 0;
        colour[start] = 1;
        while (depth >= 0) {
            const int at = stack[depth];
            const TNodeInfo& info = table.m_info[at];
            if (info.m_kind != ENodeKind::kDecision || nextEdge[depth] == 2) {
                colour[at] = 2;
                --depth;
                continue;
            }
            const int child = nextEdge[depth]++ == 0 ? info.m_yes : info.m_no;
            if (colour[child] == 1)
                throw std::out_of_range("MakeTree: a cycle of nodes");
            if (colour[child] == 0) {
                colour[child] = 1;
                stack[++depth] = child;
                nextEdge[depth] = 0;
            }
        }
    }
    return table;
}
