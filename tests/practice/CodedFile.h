#pragma once

// A Huffman-coded data file made from a plain text for one test, in a fresh
// temporary folder that goes with the object.

#include "practice/HuffmanEncoder.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <string>

namespace test {

class CCodedFile {
public:
    explicit CCodedFile(const std::string& text) : m_path((m_dir / "data.in").string())
    {
        std::ofstream(m_path, std::ios::binary) << CHuffmanEncoder::mEncode(text);
    }

    const std::string& mPath() const { return m_path; }

private:
    CTempDir m_dir;
    std::string m_path;
};

} // namespace test
