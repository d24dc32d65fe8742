// A saved-deal file of any bytes: counted, listed and every record read.
// A record that reads is a valid deal whose play a table accepts card by
// card, and it writes back to the bytes it reads from.

#include "deals/PPLDeal.h"
#include "fuzz/DealRecordFuzz.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>
#include <vector>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const int count = CPPLDeal::mCountPPLRecordsIn(file);
    Require(count >= 0 && static_cast<std::size_t>(count) <= size / CPPLDeal::kRecordSize);
    std::vector<std::string> names, descriptions;
    const int listed = CPPLDeal::mListPPLRecordsIn(file, names, descriptions);
    Require(listed == 0 ? static_cast<int>(names.size()) == count && names.size() == descriptions.size()
                        : listed == CPPLDeal::kBadRecord && names.empty() && descriptions.empty());

    for (int i = -1; i <= count; ++i) {
        CPPLDeal record;
        record.m_Name = "untouched";
        const int result = record.mReadPPLFrom(file, i);
        Require(result >= 0 && result <= CPPLDeal::kBadRecord);
        if (result != 0) {
            Require(record.m_Name == "untouched");
            continue;
        }
        fuzz::RequirePlayable(record);
        CPPLDeal back;
        Require(back.mReadPPLRecord(record.mPPLRecordBytes()) == 0);
        Require(back.mPPLRecordBytes() == record.mPPLRecordBytes());
    }
    return 0;
}
