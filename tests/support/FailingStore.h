#pragma once

// A settings store on a real file that refuses the writes of chosen value
// names, for the failure paths of the code that saves settings.

#include "platform/SettingsStore.h"

#include <set>
#include <string>

namespace test {

class CFailingStore : public CSettingsStore {
public:
    using CSettingsStore::CSettingsStore;

    // Value names whose writes fail (in any section).
    std::set<std::string, std::less<>> m_refused;

    bool mWriteInt(std::string_view section, std::string_view name, int value) override
    {
        return mRefuses(name) ? false : CSettingsStore::mWriteInt(section, name, value);
    }
    bool mWriteString(std::string_view section, std::string_view name, std::string_view value) override
    {
        return mRefuses(name) ? false : CSettingsStore::mWriteString(section, name, value);
    }

private:
    bool mRefuses(std::string_view name)
    {
        if (!m_refused.contains(name))
            return false;
        mSetError("the test refuses " + std::string(name));
        return true;
    }
};

} // namespace test
