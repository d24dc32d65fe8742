#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// The code tree at the head of a Huffman-coded data file, and the decoder
// that walks it.
//
// On the stream: the node count N as decimal text, one separator byte, the
// shape as one bit per node in prefix order (node, first subtree, second
// subtree; packed from bit 7 down; 0 an inner node, 1 a leaf), then one byte
// per leaf in the same order. The root is node N - 1; the other nodes are
// numbered 0, 1, 2, ... in the order the shape names them.
//
// Every read failure throws CDataFileError carrying the name of the step
// that failed ("CHuffmanTree::mInputFromStream()",
// "CHuffmanTree::mPrefixInputStructure()", "CHuffmanTree::mPrefixInputChars()").
class CHuffmanTree {
public:
    // A tree node; a leaf has -1 for both children.
    struct TNode {
        unsigned char m_char = 0;
        std::int32_t m_firstChild = -1;
        std::int32_t m_secondChild = -1;
    };

    // The largest tree any data file holds: 256 leaves and 255 inner nodes.
    // A larger count is a damaged file, refused before anything is allocated.
    static constexpr int MAX_NODES = 511;

    explicit CHuffmanTree(std::istream& in);

    // Reads the node count, the separator, the shape and the leaf bytes.
    void mInputFromStream(std::istream& in);

    // Decodes a coded text: all bits of every byte but the last two, the bits
    // of the second last from bit 7 down to the bit the last byte names (its
    // padding count), none of the last. Fewer than two bytes, or no tree,
    // decode to nothing; bits that end inside a code word are dropped. A walk
    // that leaves the tree (only a malformed tree allows it) throws
    // std::out_of_range "invalid vector<T> subscript".
    std::string mDecode(const std::string& coded) const;

    const std::vector<TNode>& mNodes() const { return m_nodes; }

private:
    // The shape below node *place, numbering its children from nextFree; the
    // bit buffer (byte and bits left) is shared by every level.
    void mPrefixInputStructure(std::istream& in, int limit, std::int32_t* place,
                               int& nextFree, unsigned char& byte, int& bitsLeft);
    void mPrefixInputChars(std::istream& in, std::int32_t node);

    const TNode& mNodeAt(std::int32_t index) const;

    std::vector<TNode> m_nodes;
};
