// A deal number as a user types it, any text. For the new-style field the
// digits are read into a number; one that names a deal gives a whole deal
// whose number is the number typed, and its display form reads back as the
// same number. For the old-style field the text is an int or nothing, and
// every int deals a whole deal.

#include "fuzz/FuzzSupport.h"
#include "model/Deal.h"
#include "model/DealNumber.h"
#include "model/VectorOfDigits.h"
#include "platform/AsciiText.h"

#include <cstdint>
#include <string_view>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const CVectorOfDigits number(text);
    if (CDeal::mIsValidNewDealNumber(number)) {
        const CDeal deal(number);
        Require(deal.mIsValid());
        CVectorOfDigits back;
        deal.mComputeNewDealNumber(back);
        Require(back.mToString() == number.mToString());
        Require(CVectorOfDigits(mDealNumberDisplayText(number)).mToString() == number.mToString());
    }

    if (const std::optional<int> oldStyle = CUt::mParseDecimalInt(text))
        Require(CDeal(*oldStyle).mIsValid());
    return 0;
}
