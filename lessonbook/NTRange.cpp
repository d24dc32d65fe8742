/*
 * Turns the stored 1NT range into its minimum; a value shorter than two characters is simply taken
 * whole.
 */
#include "lessonbook/NTRange.h"

#include "model/UtString.h"
#include "platform/SettingsStore.h"

#include <string>

namespace CUt {

int mNTMinimumOf(std::string_view range)
{
    return mReadDecimal(range.substr(0, 2));
}

int mReadNTMinimum(const CSettingsStore& settings)
{
    return mNTMinimumOf(settings.mGetString(kSettingsSection, kNTRangeValue, kDefaultNTRange));
}

} // namespace CUt
