// The practice database's parser on arbitrary decoded text, with every deal
// type chosen and near misses and trap deals wanted: it either reads the
// text or refuses it with one of its own errors (a plain-text error, or the
// out-of-range error of a slot number outside the bidding system).

#include "model/TextError.h"
#include "practice/PracticeDatabase.h"

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<int> allTypes = [] {
        std::vector<int> types(MAX_DEAL_TYPE + 1);
        std::iota(types.begin(), types.end(), 0);
        return types;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TPairProfiles profiles;
    try {
        const CPracticeDatabase database =
            CPracticeDatabase::mFromText(text, allTypes, true, true, profiles);
        for (const CDealSpec& spec : database.mGetDealSpecs())
            for (const TFeedbackRuleList* rules : spec.m_situations)
                if (rules != nullptr)
                    (void)rules->size();
    } catch (const CTextError&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
