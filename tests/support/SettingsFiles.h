#pragma once

// Helpers for tests of code that keeps settings in a settings store: a
// store that refuses chosen writes, and the value names a section of the
// file holds.

#include "platform/SettingsStore.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace test {

// A settings store on a real file that refuses the writes of chosen value
// names, for the failure paths of the code that saves settings.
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

// The value names of a section in file order.
inline std::vector<std::string> ValueNamesInSection(const std::filesystem::path& file, const std::string& section)
{
    std::ifstream in(file);
    std::vector<std::string> names;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[')
            inside = line == "[" + section + "]";
        else if (inside && line.find('=') != std::string::npos)
            names.push_back(line.substr(0, line.find('=')));
    }
    return names;
}

} // namespace test
