/*
 * Answers structural questions about a chart's node table without running a test or a leaf. The
 * depth-first walk in mReachable is the base. mUnreachable names the rows it misses, and mListing
 * prints the reached rows, then the missed ones.
 */
#include "flowcharts/frame/NodeTable.h"

#include <algorithm>

int CTreeView::mCount(ENodeKind kind) const
{
    return static_cast<int>(
        std::count_if(m_nodes.begin(), m_nodes.end(), [kind](const TNodeInfo& node) { return node.m_kind == kind; }));
}

int CTreeView::mFind(std::string_view name) const
{
    for (int i = 0; i < mSize(); ++i)
        if (m_nodes[i].m_name == name)
            return i;
    return -1;
}

std::vector<int> CTreeView::mReachable() const
{
    std::vector<int> order;
    std::vector<bool> seen(m_nodes.size(), false);
    // Explicit stack, yes child pushed last so that it is visited first.
    std::vector<int> stack{m_root};
    while (!stack.empty()) {
        const int row = stack.back();
        stack.pop_back();
        // A row with several predecessors can be on the stack more than once, and only its first
        // pop counts. With row 0 leading to 1 and 2, and row 1 to 2 and 3, the order is 0, 1, 2, 3
        // and the second 2 is dropped here.
        if (seen[row])
            continue;
        seen[row] = true;
        order.push_back(row);
        const TNodeInfo& node = m_nodes[row];
        if (node.m_kind == ENodeKind::kDecision) {
            stack.push_back(node.m_no);
            stack.push_back(node.m_yes);
        }
    }
    return order;
}

std::vector<std::string_view> CTreeView::mUnreachable() const
{
    std::vector<bool> seen(m_nodes.size(), false);
    for (int row : mReachable())
        seen[row] = true;
    std::vector<std::string_view> names;
    for (int i = 0; i < mSize(); ++i)
        if (!seen[i])
            names.push_back(m_nodes[i].m_name);
    return names;
}

std::string CTreeView::mListing() const
{
    std::vector<int> rows = mReachable();
    // Names are unique in a checked table, so mFind gives back the very row each name came from.
    for (std::string_view name : mUnreachable())
        rows.push_back(mFind(name));

    std::string out;
    for (int row : rows) {
        const TNodeInfo& node = m_nodes[row];
        std::string_view kind;
        std::string_view first;
        std::string_view second;
        switch (node.m_kind) {
        case ENodeKind::kDecision:
            kind = "decision";
            first = node.m_yesName;
            second = node.m_noName;
            break;
        case ENodeKind::kLeaf:
            kind = "leaf";
            break;
        case ENodeKind::kLink:
            kind = "link";
            first = node.m_linkTarget;
            break;
        }
        // Empty fields get their tab too, so the text is the fifth column for every kind.
        for (std::string_view field : {node.m_name, kind, first, second}) {
            out += field;
            out += '\t';
        }
        out += node.m_text;
        out += '\n';
    }
    return out;
}
