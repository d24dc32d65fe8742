/*
 * Turns a text into a tree and a bit string in one pass over counted bytes. The byte counts become
 * leaves, the two lightest nodes are joined until one root remains, and a walk from that root
 * yields the shape bits, the leaf order and the code of each byte together. Those three must come
 * from the same walk, since the reader rebuilds the codes from shape and leaves alone.
 */
#include "practice/HuffmanEncoder.h"

#include <array>
#include <cstdint>
#include <queue>
#include <vector>

namespace {

struct TBuildNode {
    std::uint64_t m_weight = 0;
    int m_byte = -1; // a leaf's byte, -1 for an inner node
    int m_first = -1;
    int m_second = -1;
};

// Bits packed from bit 7 of each byte down.
class CBitWriter {
public:
    void mPut(bool bit)
    {
        // A byte is added only when a bit needs it, so no unused byte ever trails the output.
        if (m_used == 0)
            m_bytes.push_back('\0');
        if (bit)
            m_bytes.back() = static_cast<char>(m_bytes.back() | (0x80 >> m_used));
        m_used = (m_used + 1) % 8;
        ++m_bits;
    }
    const std::string& mBytes() const { return m_bytes; }
    std::uint64_t mBitCount() const { return m_bits; }

private:
    std::string m_bytes;
    int m_used = 0;
    std::uint64_t m_bits = 0;
};

// Nodes refer to each other by index, which stays valid when m_nodes grows and moves its elements.
struct TTree {
    std::vector<TBuildNode> m_nodes;
    int m_root = -1;
    int m_leafCount = 0;
};

TTree mBuildTree(const std::array<std::uint64_t, 256>& weights)
{
    TTree tree;
    for (int b = 0; b < 256; ++b)
        if (weights[b] > 0)
            tree.m_nodes.push_back({weights[b], b, -1, -1});
    // Dummy leaves of weight 0 on the lowest unused bytes, up to two leaves.
    for (int b = 0; b < 256 && tree.m_nodes.size() < 2; ++b)
        if (weights[b] == 0)
            tree.m_nodes.push_back({0, b, -1, -1});
    // Taken before the joins below append inner nodes, so the leaves fill the indices from 0 up to
    // this count.
    tree.m_leafCount = static_cast<int>(tree.m_nodes.size());

    // Lightest first; among equals the node made first.
    using TEntry = std::pair<std::uint64_t, int>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> queue;
    for (int i = 0; i < tree.m_leafCount; ++i)
        queue.push({tree.m_nodes[i].m_weight, i});
    while (queue.size() > 1) {
        const int first = queue.top().second;
        queue.pop();
        const int second = queue.top().second;
        queue.pop();
        const std::uint64_t weight = tree.m_nodes[first].m_weight + tree.m_nodes[second].m_weight;
        tree.m_nodes.push_back({weight, -1, first, second});
        queue.push({weight, static_cast<int>(tree.m_nodes.size()) - 1});
    }
    tree.m_root = queue.top().second;
    return tree;
}

// Writes the shape bits and collects the leaf bytes and each byte's code,
// in prefix order. The depth is at most the number of leaves.
void mWalk(const TTree& tree, int node, std::vector<bool>& path, CBitWriter& shape,
           std::string& leaves, std::array<std::vector<bool>, 256>& codes)
{
    const TBuildNode& n = tree.m_nodes[node];
    if (n.m_byte >= 0) {
        shape.mPut(true);
        leaves.push_back(static_cast<char>(n.m_byte));
        codes[n.m_byte] = path;
        return;
    }
    shape.mPut(false);
    // One path serves the whole recursion: the last bit is turned from 0 to 1 between the subtrees
    // and removed afterwards, so the caller finds its path unchanged.
    path.push_back(false);
    mWalk(tree, n.m_first, path, shape, leaves, codes);
    path.back() = true;
    mWalk(tree, n.m_second, path, shape, leaves, codes);
    path.pop_back();
}

} // namespace

namespace CHuffmanEncoder {

std::string mEncode(std::string_view text)
{
    std::array<std::uint64_t, 256> weights{};
    for (char c : text)
        ++weights[static_cast<unsigned char>(c)];
    const TTree tree = mBuildTree(weights);

    CBitWriter shape;
    std::string leaves;
    std::array<std::vector<bool>, 256> codes;
    std::vector<bool> path;
    mWalk(tree, tree.m_root, path, shape, leaves, codes);

    CBitWriter code;
    for (char c : text)
        for (bool bit : codes[static_cast<unsigned char>(c)])
            code.mPut(bit);
    std::string coded = code.mBytes();
    if (!coded.empty()) {
        // With 11 bits written, (11 - 1) % 8 + 1 gives 3 bits used in the last byte, so the
        // padding count is 5; with 16 bits it is 8 used and 0 padding. Without the shift by one, a
        // full last byte would count as 0 used.
        const auto usedInLast = static_cast<int>((code.mBitCount() - 1) % 8 + 1);
        coded.push_back(static_cast<char>(8 - usedInLast));
    }

    // Each join removes two nodes from the queue and adds one, so n leaves need n - 1 inner nodes:
    // two leaves give a count of 3.
    std::string out = std::to_string(2 * tree.m_leafCount - 1);
    out += '\n';
    out += shape.mBytes();
    out += leaves;
    out += std::to_string(coded.size());
    out += '\n';
    out += coded;
    return out;
}

} // namespace CHuffmanEncoder
