#pragma once

#include "practice/HuffmanTree.h"

#include <filesystem>
#include <istream>
#include <string>

// The reader of a whole Huffman-coded data file (the practice database, the
// practice messages, the lesson books): the code tree, then the coded length
// L as decimal text, one separator byte and exactly L coded bytes. The
// constructor reads everything; mOutputPlaintext decodes as often as asked.
//
// A stream that fails, ends early or holds a negative length or padding
// count throws CDataFileError; a stream that could not be opened fails at
// the first step, "CHuffmanTree::mInputFromStream()".
class CHuffPuff : public CHuffmanTree {
public:
    explicit CHuffPuff(std::istream& in);

    // Reads the coded length, the separator and the coded text, in blocks of
    // 1024 bytes, so a length beyond the end of the stream fails on the
    // short read before it can ask for much memory.
    void mInputCiphertext(std::istream& in);

    std::string mOutputPlaintext() const { return mDecode(m_ciphertext); }

    // The decoded text of the file at path, opened in binary mode. A file
    // that cannot be opened or read fails like a damaged stream.
    static std::string mDecodeFile(const std::filesystem::path& path);

private:
    std::string m_ciphertext;
};
