// huffpack: encodes a plain-text source into a Huffman-coded data file.
//
//   huffpack <source> <output>
//
// The output is written to a temporary file beside it and renamed into
// place, so a failed run never leaves a half-written data file behind.

#include "practice/HuffmanEncoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: huffpack <source> <output>\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "huffpack: cannot open " << source << "\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::cerr << "huffpack: cannot read " << source << "\n";
        return 1;
    }

    std::filesystem::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string coded = CHuffmanEncoder::mEncode(text);
        out.write(coded.data(), static_cast<std::streamsize>(coded.size()));
        out.close();
        if (!out) {
            std::cerr << "huffpack: cannot write " << temporary << "\n";
            std::filesystem::remove(temporary);
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::cerr << "huffpack: cannot rename " << temporary << " to " << output << ": "
                  << error.message() << "\n";
        std::filesystem::remove(temporary);
        return 1;
    }
    return 0;
}
