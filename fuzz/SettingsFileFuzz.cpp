// The settings file, which users edit by hand, as any bytes. Reading a file
// of settings only (section headers, values, comments, blank lines) never
// touches it; any other file is set aside as "<file>.bad", byte for byte,
// with a notice, and only its settings lines are kept. Every value the kept
// lines name reads back as its text; one write (of a value the file names,
// or a new one) reads back as written, leaves every other value as it was,
// and keeps every other kept line in its place; a refused write says why
// and leaves the file alone.

#include "fuzz/FuzzSupport.h"
#include "platform/AsciiText.h"
#include "platform/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using fuzz::Require;

namespace {

struct TKey {
    std::string m_section;
    std::string m_name;
};

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The lines as the store reads them: split at line feeds, one carriage
// return before the feed belonging to the line end.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    }
    return lines;
}

// Up to a few section and value names the file itself uses, and some it
// does not.
std::vector<TKey> Keys(const std::vector<std::string>& lines)
{
    std::vector<TKey> keys{{"Settings", "Level"}, {"Game", "Dealer"}};
    std::string section;
    for (const std::string& line : lines) {
        if (keys.size() >= 10)
            break;
        const std::string_view trimmed = Trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            section = std::string(Trim(trimmed.substr(1, trimmed.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && !Trim(std::string_view(line).substr(0, equals)).empty())
            keys.push_back({section, std::string(Trim(std::string_view(line).substr(0, equals)))});
    }
    return keys;
}

// A line the store keeps: a section header, a value, a comment or a blank
// line.
bool IsSetting(const std::string& line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return true;
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']')
        return true;
    const std::size_t equals = line.find('=');
    return equals != std::string::npos && !Trim(std::string_view(line).substr(0, equals)).empty();
}

bool SameKey(const TKey& a, const TKey& b)
{
    return CUt::mEqualIgnoringAsciiCase(a.m_section, b.m_section) && CUt::mEqualIgnoringAsciiCase(a.m_name, b.m_name);
}

// The write changes the file in one place: the old lines, but for at most
// one, are the new file's first and last lines.
bool KeepsAllButOne(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (prefix + suffix < before.size() && prefix + suffix < after.size() &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return before.size() - prefix - suffix <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = fuzz::ScratchFolder() / "Settings.ini";
    fuzz::WriteFile(file, bytes);

    const std::filesystem::path bad = file.string() + ".bad";
    std::filesystem::remove(bad);
    CSettingsStore store(file);
    std::vector<std::string> lines;
    bool damaged = size > CSettingsStore::kMaxFileBytes;
    for (const std::string& line : Lines(bytes)) {
        if (IsSetting(line))
            lines.push_back(line);
        else
            damaged = true;
    }
    if (size > CSettingsStore::kMaxFileBytes)
        lines.clear();
    const std::vector<TKey> keys = Keys(lines);
    std::vector<std::optional<std::string>> before;
    for (const TKey& key : keys) {
        before.push_back(store.mFind(key.m_section, key.m_name));
        const int number = store.mGetInt(key.m_section, key.m_name, -12345);
        Require(number == -12345 || (before.back() && CUt::mParseDecimalInt(*before.back()) == number));
    }
    if (damaged) {
        Require(fuzz::ReadFile(bad) == bytes);
        Require(Lines(fuzz::ReadFile(file)) == lines);
        Require(!store.mTakeNotice().empty());
    } else {
        Require(fuzz::ReadFile(file) == bytes);
        Require(!std::filesystem::exists(bad));
        Require(store.mTakeNotice().empty());
    }
    const std::string kept = fuzz::ReadFile(file);

    // The value written is the input's last bytes, line breaks and
    // backslashes included; the key is one the file names, picked by the
    // input's length, or a new one.
    const TKey& key = keys[size % keys.size()];
    const std::string value(bytes.substr(size > 24 ? size - 24 : 0));
    if (!store.mWriteString(key.m_section, key.m_name, value)) {
        Require(!store.mLastError().empty());
        Require(fuzz::ReadFile(file) == kept);
        return 0;
    }
    Require(store.mGetString(key.m_section, key.m_name, "") == value);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!SameKey(keys[i], key))
            Require(store.mFind(keys[i].m_section, keys[i].m_name) == before[i]);
    Require(KeepsAllButOne(lines, Lines(fuzz::ReadFile(file))));
    return 0;
}
