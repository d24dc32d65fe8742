// A saved-deal file of any bytes: counted, listed and every record read.
// A file cut short lists its whole records and tells how much of the cut
// one it holds. A record that reads is a valid deal whose play a table
// accepts card by card, and it writes back to the bytes it reads from.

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
    // A file cut short lists its whole records all the same.
    const int listed = CPPLDeal::mListPPLRecordsIn(file, names, descriptions);
    Require(static_cast<int>(names.size()) == count && names.size() == descriptions.size());
    const std::size_t cut = CPPLDeal::mCutPPLRecordBytes(file);
    Require(cut < CPPLDeal::kRecordSize && (listed == 0) == (cut == 0) && (listed == 0 || listed == CPPLDeal::kBadRecord));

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
