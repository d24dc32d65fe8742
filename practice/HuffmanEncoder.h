#pragma once

#include <string>
#include <string_view>

// The writer of Huffman-coded data files: the exact inverse of CHuffPuff.
// The build uses it (tools/huffpack) to make the delivered practice files and
// lesson books from their plain-text sources.
//
// The output is the node count, a line feed, the shape bits in prefix order
// from bit 7, the leaf bytes, the coded length, a line feed, the code bytes
// and the padding-count byte. The root always has two children: a text of
// one distinct byte (or none) gets dummy leaves, since the reader never
// takes the root for a leaf. Equal weights are broken by byte value, so the
// same text always gives the same bytes.
namespace CHuffmanEncoder {

std::string mEncode(std::string_view text);

} // namespace CHuffmanEncoder
