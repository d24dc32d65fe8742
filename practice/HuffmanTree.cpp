/*
 * Rebuilds the code tree from a stream and decodes text by walking it bit by bit. Reading goes in
 * two passes over the same node array: the shape pass links the nodes and marks the leaves, then
 * the character pass visits them in the same order to fill in the leaf bytes. Decoding starts at
 * the last node, the root, and returns there after each leaf.
 */
#include "practice/HuffmanTree.h"

#include "practice/DataFileError.h"

#include <stdexcept>

namespace {

[[noreturn]] void mFail(const char* step) { throw CDataFileError(step); }

} // namespace

CHuffmanTree::CHuffmanTree(std::istream& in) { mInputFromStream(in); }

void CHuffmanTree::mInputFromStream(std::istream& in)
{
    static const char* const step = "CHuffmanTree::mInputFromStream()";
    int count = 0;
    in >> count;
    if (!in || count < 0 || count > MAX_NODES)
        mFail(step);
    m_nodes.assign(static_cast<std::size_t>(count), TNode{});
    in.get();
    if (!in)
        mFail(step);
    // An empty tree has neither shape nor leaf bytes on the stream, and mDecode answers it with an
    // empty text.
    if (count == 0)
        return;

    std::int32_t root = count - 1;
    int nextFree = 0;
    unsigned char byte = 0;
    int bitsLeft = 0;
    mPrefixInputStructure(in, count - 1, &root, nextFree, byte, bitsLeft);
    mPrefixInputChars(in, root);
}

void CHuffmanTree::mPrefixInputStructure(std::istream& in, int limit, std::int32_t* place,
                                         int& nextFree, unsigned char& byte, int& bitsLeft)
{
    static const char* const step = "CHuffmanTree::mPrefixInputStructure()";
    if (bitsLeft == 0) {
        char c = 0;
        if (!in.get(c))
            mFail(step);
        byte = static_cast<unsigned char>(c);
        bitsLeft = 8;
    }
    // Lowered before use, so the shifts for one byte run from 7 down to 0.
    --bitsLeft;
    TNode& node = m_nodes[static_cast<std::size_t>(*place)];
    if ((byte >> bitsLeft) & 1) {
        node.m_firstChild = -1;
        node.m_secondChild = -1;
        return;
    }
    // Inner node: each child takes the next free number, which must stay
    // below the root's. The depth is bounded by the node count.
    for (std::int32_t TNode::*child : {&TNode::m_firstChild, &TNode::m_secondChild}) {
        // With 5 nodes and the shape 0 0 1 1 1, the root is 4, its first child 0, the children of
        // that 1 and 2, and the root's second child 3. A further child would reach the limit of 4
        // and fail.
        if (nextFree >= limit)
            mFail(step);
        std::int32_t number = nextFree++;
        m_nodes[static_cast<std::size_t>(*place)].*child = number;
        mPrefixInputStructure(in, limit, &number, nextFree, byte, bitsLeft);
    }
}

void CHuffmanTree::mPrefixInputChars(std::istream& in, std::int32_t node)
{
    // The children of a leaf end the recursion here, so a leaf needs no return of its own.
    if (node == -1)
        return;
    TNode& n = m_nodes[static_cast<std::size_t>(node)];
    if (n.m_firstChild == -1) {
        char c = 0;
        in.get(c);
        n.m_char = static_cast<unsigned char>(c);
    }
    if (!in)
        mFail("CHuffmanTree::mPrefixInputChars()");
    mPrefixInputChars(in, n.m_firstChild);
    mPrefixInputChars(in, n.m_secondChild);
}

const CHuffmanTree::TNode& CHuffmanTree::mNodeAt(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_nodes[static_cast<std::size_t>(index)];
}

std::string CHuffmanTree::mDecode(const std::string& coded) const
{
    std::string text;
    if (coded.size() < 2 || m_nodes.empty())
        return text;

    const std::size_t last = coded.size() - 1;
    // The padding count is a signed byte. The reader refuses negative ones;
    // here they, like 8 and above, leave the second last byte without bits.
    const int padding = static_cast<signed char>(coded[last]);
    // A padding count of 3 leaves 5 bits, which the loop below takes from bit 7 down to bit 3.
    const int bitsInSecondLast = padding >= 0 && padding < 8 ? 8 - padding : 0;

    const std::int32_t root = static_cast<std::int32_t>(m_nodes.size()) - 1;
    std::int32_t current = root;
    // Follows one bit to a child and, on reaching a leaf, emits its character and restarts at the
    // root. A root that is itself a leaf leads to index -1, which mNodeAt refuses.
    auto take = [&](int bit) {
        const TNode& node = mNodeAt(current);
        current = bit ? node.m_secondChild : node.m_firstChild;
        const TNode& reached = mNodeAt(current);
        if (reached.m_firstChild == -1) {
            text.push_back(static_cast<char>(reached.m_char));
            current = root;
        }
    };
    for (std::size_t i = 0; i < last; ++i) {
        const auto byte = static_cast<unsigned char>(coded[i]);
        const int bits = i + 1 < last ? 8 : bitsInSecondLast;
        for (int b = 7; b >= 8 - bits; --b)
            take((byte >> b) & 1);
    }
    return text;
}
