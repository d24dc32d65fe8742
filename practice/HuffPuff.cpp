/*
 * Reads the coded text from the same stream right after the base class constructor has consumed
 * the code tree, and keeps it undecoded until the plain text is asked for.
 */
#include "practice/HuffPuff.h"

#include "practice/DataFileError.h"

#include <fstream>

CHuffPuff::CHuffPuff(std::istream& in) : CHuffmanTree(in) { mInputCiphertext(in); }

void CHuffPuff::mInputCiphertext(std::istream& in)
{
    static const char* const step = "CHuffPuff::mInputCiphertext()";
    constexpr int kBlock = 1024;

    int length = 0;
    in >> length;
    if (!in || length < 0)
        throw CDataFileError(step);
    // Takes one byte and no more, because the coded bytes that follow may themselves look like
    // white space.
    in.get();
    if (!in)
        throw CDataFileError(step);

    m_ciphertext.clear();
    char block[kBlock];
    auto readBytes = [&](int count) {
        in.read(block, count);
        if (in.gcount() != count)
            throw CDataFileError(step);
        m_ciphertext.append(block, static_cast<std::size_t>(count));
    };
    // A length of 2500 takes two full blocks here and the remaining 452 bytes below.
    for (int i = 0; i < length / kBlock; ++i)
        readBytes(kBlock);
    if (length % kBlock != 0)
        readBytes(length % kBlock);

    // The last byte counts the padding bits of the one before it; a negative
    // count has no meaning.
    if (length >= 2 && static_cast<signed char>(m_ciphertext.back()) < 0)
        throw CDataFileError(step);
}

std::string CHuffPuff::mDecodeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return CHuffPuff(file).mOutputPlaintext();
}
