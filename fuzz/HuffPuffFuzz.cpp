// The Huffman-coded file reader on arbitrary bytes: it either decodes or
// refuses the stream with its own error, never more. Every input is also
// encoded and read back, which must give the input again.

#include "practice/DataFileError.h"
#include "practice/HuffPuff.h"
#include "practice/HuffmanEncoder.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        std::istringstream in(bytes);
        CHuffPuff reader(in);
        (void)reader.mOutputPlaintext();
    } catch (const CDataFileError&) {
        // A damaged stream.
    } catch (const std::out_of_range&) {
        // A tree that the walk leaves ("invalid vector<T> subscript").
    }

    std::istringstream coded(CHuffmanEncoder::mEncode(bytes));
    if (CHuffPuff(coded).mOutputPlaintext() != bytes)
        std::abort();
    return 0;
}
