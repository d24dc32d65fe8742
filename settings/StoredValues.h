#pragma once

// A settings object's numbers read from the settings file, each checked
// against its field's range (settings/SettingRanges.h). A value that is
// missing takes its default without a word. One that is no number, or a
// number outside its range, is never used: it takes its default, the
// default is written back in its place, and it is noted, so that the user
// is told once which values were put back (mResetNotice).

#include "platform/SettingsStore.h"
#include "settings/SettingRanges.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value of the settings file put back to its default.
struct TSettingReset {
    std::string m_name;   // its name in the file
    std::string m_stored; // what the file held
    std::optional<TSettingRange> m_range; // none for a flag
    int m_default = 0;

    friend bool operator==(const TSettingReset&, const TSettingReset&) = default;
};

class CStoredValues {
public:
    // The values of one section; what is put back is added to `resets`.
    CStoredValues(CSettingsStore& store, std::string_view section, std::vector<TSettingReset>& resets);
    CStoredValues(const CStoredValues&) = delete;
    CStoredValues& operator=(const CStoredValues&) = delete;

    int mNumber(std::string_view name, TSettingRange range, int defaultValue);
    // Any number; set when it is not 0.
    bool mFlag(std::string_view name, bool defaultValue);

    // Writes the defaults of the values put back over what the file held
    // (one batch). A write that fails leaves the value to be put back at
    // the next start; the store keeps why.
    void mWriteBack();

private:
    std::optional<int> mValue(std::string_view name, std::optional<TSettingRange> range, int defaultValue);

    CSettingsStore& m_store;
    std::string m_section;
    std::vector<TSettingReset>& m_resets;
    std::size_t m_first; // the first of this section's resets
};

// What the user is told of the values put back: the file, and each value
// with what it held and what it holds now; empty when none was.
std::string mResetNotice(const std::filesystem::path& file, const std::vector<TSettingReset>& resets);
