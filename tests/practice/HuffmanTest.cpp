/*
 * Pins the coded text format from the reading and the writing side. Hand-written byte strings show
 * what CHuffPuff accepts, what it decodes and at which step it gives up, and texts encoded by
 * CHuffmanEncoder have to come back unchanged. The constructor reads the node count, the tree's
 * shape, the leaf letters and the coded text from the stream; mOutputPlaintext decodes afterwards,
 * so a damaged header fails in the first step.
 */
#include "practice/DataFileError.h"
#include "practice/HuffPuff.h"
#include "practice/HuffmanEncoder.h"
#include "tests/support/Throws.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

// The three letters abc: a = 00, b = 01, c = 1.
const std::string kAbc = "5\n\x38" "abc" "2\n\x18\x03"s;

std::string Decode(const std::string& bytes)
{
    std::istringstream in(bytes);
    return CHuffPuff(in).mOutputPlaintext();
}

const char* const kFromStream = "CHuffmanTree::mInputFromStream()";
const char* const kStructure = "CHuffmanTree::mPrefixInputStructure()";
const char* const kChars = "CHuffmanTree::mPrefixInputChars()";
const char* const kCiphertext = "CHuffPuff::mInputCiphertext()";

} // namespace

TEST(HuffmanReader, DecodesTheThreeLetterExampleAndNumbersNodesInPrefixOrder)
{
    std::istringstream in(kAbc);
    CHuffPuff reader(in);
    EXPECT_EQ(reader.mOutputPlaintext(), "abc");
    EXPECT_EQ(reader.mOutputPlaintext(), "abc") << "decoding again changes nothing";

    // The root is stored last, at 4, and the others are numbered from 0 in prefix order: the inner
    // node, a, b, c. A leaf has -1 for both children.
    const auto& nodes = reader.mNodes();
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[4].m_firstChild, 0);
    EXPECT_EQ(nodes[4].m_secondChild, 3);
    EXPECT_EQ(nodes[0].m_firstChild, 1);
    EXPECT_EQ(nodes[0].m_secondChild, 2);
    const std::pair<int, char> leaves[] = {{1, 'a'}, {2, 'b'}, {3, 'c'}};
    for (auto [index, letter] : leaves) {
        EXPECT_EQ(nodes[index].m_char, letter);
        EXPECT_EQ(nodes[index].m_firstChild, -1);
        EXPECT_EQ(nodes[index].m_secondChild, -1);
    }
}

TEST(HuffmanReader, LayoutOfCountsAndCodeBits)
{
    // Hex 38 is 00111000: 0 is an inner node and 1 a leaf, so 00111 is root, inner node, a, b, c
    // and the rest is fill. The literal is split because a, b and c are hex digits and would join
    // the escape.
    const std::string tree = "5\n\x38" "abc"s;
    struct Case { const char* what; std::string bytes; std::string text; };
    // The length counts the final byte, which tells how many low bits of the last code byte are
    // padding. Hex 18 is 00011000, and padding 3 leaves 00 01 1, or abc; hex 1f with padding 0 is
    // 00 01 1 1 1 1, or abcccc.
    const Case cases[] = {
        // No tree: no shape or leaf bytes, but the byte after the count is
        // still dropped (an X here would stop the length otherwise).
        {"N = 0", "0X3\n\x18\x18\x03"s, ""},
        {"L = 0", tree + "0\n", ""},
        {"L = 1 reads its byte and ignores it", tree + "1\n\xff"s, ""},
        {"L = 2 uses byte 0 down to the padding", tree + "2\n\x18\x03"s, "abc"},
        {"padding 0 uses the whole byte", tree + "2\n\x1f\x00"s, "abcccc"},
        {"padding 8 leaves the byte without bits", tree + "3\n\x1f\xff\x08"s, "abcccc"},
        {"padding 127 too", tree + "3\n\x1f\xff\x7f"s, "abcccc"},
        {"bits ending inside a code word are dropped", tree + "2\n\x10\x03"s, "ab"},
        {"code words run across bytes", tree + "3\n\x88\x00\x07"s, "cabaa"},
        {"a shape with fewer nodes than N", "7\n\x38" "abc" "2\n\x18\x03"s, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.text) << c.what;
}

TEST(HuffmanReader, ReadsTheCodedTextInBlocksAndNothingAfterIt)
{
    for (int length : {1024, 1025, 2048, 3000}) {
        // A one-leaf-per-bit tree: 0 is x, 1 is y; all-zero bytes with a last
        // byte of 0 decode to x for every code bit.
        std::string coded(static_cast<std::size_t>(length - 1), '\0');
        coded.push_back('\0');
        std::istringstream in("3\n\x60xy"s + std::to_string(length) + "\n" + coded + "TAIL");
        CHuffPuff reader(in);
        EXPECT_EQ(reader.mOutputPlaintext(), std::string(8u * (length - 1), 'x')) << length;
        // This reads on from the same stream, so it fails if the reader took a byte too many or
        // left the stream in an error state.
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "TAIL") << length;
    }
}

TEST(HuffmanReader, EveryTruncationFailsAtItsStep)
{
    // Indexed by the number of bytes kept, so it needs one entry for each of the ten bytes of
    // kAbc.
    const char* const expected[] = {
        kFromStream, kFromStream,                   // "", "5"
        kStructure,                                 // "5\n"
        kChars,      kChars,      kChars,           // shape, a, b
        kCiphertext, kCiphertext, kCiphertext,      // c, "2", "\n"
        kCiphertext,                                // the first code byte
    };
    for (std::size_t cut = 0; cut < kAbc.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        std::istringstream in(kAbc.substr(0, cut));
        EXPECT_THROW_TEXT(CHuffPuff{in}, CDataFileError, expected[cut]);
    }
}

TEST(HuffmanReader, RefusesDamagedHeaders)
{
    struct Case { std::string bytes; const char* error; };
    // 512 is one more than the 511 nodes of a full binary tree with 256 leaves. Hex 80 and ff are
    // refused as padding, while 7f passes in the layout test.
    const Case cases[] = {
        {"junk", kFromStream},
        {"-1\n0\n", kFromStream},
        {"512\n", kFromStream},
        {"99999999999999\n", kFromStream},
        // Three nodes named by a shape that needs five.
        {"3\n\x38" "abc" "2\n\x18\x03"s, kStructure},
        {"1\n\x00" "a"s, kStructure},
        {"5\n\x38" "abc" "-2\n\x18\x03"s, kCiphertext},
        {"5\n\x38" "abc" "x\n"s, kCiphertext},
        {"5\n\x38" "abc" "2\n\x18\x80"s, kCiphertext},
        {"5\n\x38" "abc" "2\n\x18\xff"s, kCiphertext},
        {"5\n\x38" "abc" "9999999\n\x18\x03"s, kCiphertext},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::istringstream in(c.bytes);
        EXPECT_THROW_TEXT(CHuffPuff{in}, CDataFileError, c.error);
    }

    std::ifstream missing("/nonexistent/file.in", std::ios::binary);
    EXPECT_THROW_TEXT(CHuffPuff{missing}, CDataFileError, kFromStream);
}

TEST(HuffmanReader, ATreeWhoseRootIsALeafCannotDecode)
{
    // Reading succeeds. Padding 7 leaves one code bit, and following it from a leaf leads to child
    // -1, which is no valid index.
    std::istringstream in("1\n\x80" "a" "2\n\x80\x07"s);
    CHuffPuff reader(in);
    EXPECT_OUT_OF_RANGE(reader.mOutputPlaintext(), "invalid vector<T> subscript");
}

TEST(HuffmanEncoder, RoundTripsAnyBytes)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    std::mt19937 random(12);
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise.push_back(static_cast<char>(random() % (1 + i % 256)));
    // Run lengths double from 1 to 2048 and then start again, which makes code words of very
    // different lengths.
    std::string skewed;
    for (int i = 0; i < 20; ++i)
        skewed += std::string(std::size_t{1} << (i % 12), static_cast<char>('a' + i));

    const std::string texts[] = {
        "", "a", "\n", std::string(1, '\0'), std::string(3000, ' '), "ab",
        "abc", "line one\r\nline\ttwo \0 end"s, everyByte, everyByte + everyByte + "zzz",
        noise, skewed,
    };
    for (const std::string& text : texts) {
        const std::string coded = CHuffmanEncoder::mEncode(text);
        std::istringstream in(coded);
        CHuffPuff reader(in);
        EXPECT_EQ(reader.mOutputPlaintext(), text) << "size " << text.size();
        const auto& nodes = reader.mNodes();
        // Holds even for the empty text and for one repeated letter, so the encoder's output does
        // not run into the leaf root that cannot decode.
        ASSERT_GE(nodes.size(), 3u) << "the root always has two children";
        EXPECT_NE(nodes.back().m_firstChild, -1);
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "the reader takes every byte";
    }
    EXPECT_EQ(CHuffmanEncoder::mEncode("abc"), CHuffmanEncoder::mEncode("abc"));
}
