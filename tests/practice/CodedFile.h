#pragma once

// A Huffman-coded data file made from a plain text for one test, in a fresh
// temporary folder that goes with the object.

#include "practice/HuffmanEncoder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace test {

class CCodedFile {
public:
    explicit CCodedFile(const std::string& text)
    {
        static std::atomic<int> serial = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("practice-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "data.in").string();
        std::ofstream(m_path, std::ios::binary) << CHuffmanEncoder::mEncode(text);
    }
    ~CCodedFile() { std::filesystem::remove_all(m_dir); }
    CCodedFile(const CCodedFile&) = delete;
    CCodedFile& operator=(const CCodedFile&) = delete;

    const std::string& mPath() const { return m_path; }

private:
    std::filesystem::path m_dir;
    std::string m_path;
};

} // namespace test
