// The convention reader's page text on arbitrary bytes: whatever the file
// holds, the text shown is well-formed UTF-8 without a zero or a carriage
// return, and text that was already such comes back unchanged.

#include "fuzz/FuzzSupport.h"
#include "platform/TextEncoding.h"
#include "practice/ConventionPages.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = CConventionPages::mPageText(bytes);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CUt::mUtf8SequenceLength(text, i);
        fuzz::Require(length > 0);
        i += length;
    }
    fuzz::Require(text.find('\0') == std::string::npos && text.find('\r') == std::string::npos);
    fuzz::Require(CConventionPages::mPageText(text) == text);
    return 0;
}
