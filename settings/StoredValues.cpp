/*
 * Reads the numbers of one settings section and puts unusable ones back to their defaults. A
 * settings object reads its values with mNumber and mFlag and calls mWriteBack after the last,
 * since that writes only the resets noted so far. The resets go into the caller's list, from which
 * mResetNotice makes the message to the user.
 */
#include "settings/StoredValues.h"

#include "platform/TextEncoding.h"

CStoredValues::CStoredValues(CSettingsStore& store, std::string_view section, std::vector<TSettingReset>& resets)
    : m_store(store), m_section(section), m_resets(resets), m_first(resets.size())
{
}

std::optional<int> CStoredValues::mValue(std::string_view name, std::optional<TSettingRange> range, int defaultValue)
{
    const std::optional<std::string> stored = m_store.mFind(m_section, name);
    if (!stored)
        return std::nullopt;
    const std::optional<int> value = NSettingValue::mRead(*stored, range);
    if (!value)
        m_resets.push_back({std::string(name), *stored, range, defaultValue});
    return value;
}

int CStoredValues::mNumber(std::string_view name, TSettingRange range, int defaultValue)
{
    return mValue(name, range, defaultValue).value_or(defaultValue);
}

bool CStoredValues::mFlag(std::string_view name, bool defaultValue)
{
    // With no range given, a stored 7 reads as set; only text that is no number is put back.
    return mValue(name, std::nullopt, defaultValue ? 1 : 0).value_or(defaultValue ? 1 : 0) != 0;
}

void CStoredValues::mWriteBack()
{
    if (m_first == m_resets.size())
        return;
    m_store.mBeginBatch();
    // Starts at m_first because the entries before it were in the list already and are not this
    // section's to write.
    for (std::size_t i = m_first; i < m_resets.size(); ++i)
        m_store.mWriteInt(m_section, m_resets[i].m_name, m_resets[i].m_default);
    m_store.mCommitBatch();
}

std::string mResetNotice(const std::filesystem::path& file, const std::vector<TSettingReset>& resets)
{
    if (resets.empty())
        return {};
    constexpr std::size_t kShownLength = 40;
    std::string text = "Settings in " + file.string() +
                       " could not be used and have been put back to their defaults:";
    for (const TSettingReset& reset : resets) {
        std::string stored = CUt::mUtf8OrWindows1252(reset.m_stored);
        if (stored.size() > kShownLength) {
            std::size_t cut = kShownLength;
            // Steps back over UTF-8 continuation bytes so that no character is split: with a
            // two-byte character at bytes 39 and 40, the cut moves from 40 to 39.
            while (cut > 0 && (static_cast<unsigned char>(stored[cut]) & 0xC0) == 0x80)
                --cut;
            stored = stored.substr(0, cut) + "...";
        }
        text += "\n" + reset.m_name + " held \"" + stored + "\", but it is " +
                (reset.m_range ? reset.m_range->mText() : std::string("a number")) + "; it is now " +
                std::to_string(reset.m_default) + ".";
    }
    return text;
}
