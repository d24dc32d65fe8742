#pragma once

// The per-user settings of one program: integers and texts by section and
// value name, kept in one INI-style file under the user's configuration
// folder ($XDG_CONFIG_HOME/Kelvary/<program>.ini, ~/.config/Kelvary/ when the
// variable is unset or not absolute).
//
// The store keeps nothing in memory: every read parses the file as it is on
// disk now, and every write re-reads it, changes the one value and replaces
// the file atomically (a temporary file in the same folder, flushed, then
// renamed over the old one) under an advisory lock, so two programs or two
// instances writing at once never lose each other's values and a crash
// never leaves half a file. A write that fails says so; the file is then
// unchanged. Lines the reader does not understand are kept as they are.
//
// Section and value names match without regard to the case of ASCII
// letters, as the settings always have; a name keeps the spelling it was
// first written with. Values are one line: a backslash, a line feed and a
// carriage return are written as "\\", "\n" and "\r", and read back; any
// other backslash stands for itself, so a hand-edited "C:\Games\" reads as
// written.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class CSettingsStore {
public:
    // The store in the given file; the folder is created on the first write.
    explicit CSettingsStore(std::filesystem::path file);

    // The store of a program in the user's configuration folder.
    static CSettingsStore mForProgram(std::string_view programName);
    // $XDG_CONFIG_HOME/Kelvary/<program>.ini, or ~/.config/Kelvary/...
    static std::filesystem::path mDefaultFile(std::string_view programName);

    CSettingsStore(const CSettingsStore& other);
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    const std::filesystem::path& mFile() const { return m_file; }

    // The value, or the default when it is missing, is not a decimal int
    // (optional sign, no other characters) or lies outside int.
    int mGetInt(std::string_view section, std::string_view name, int defaultValue) const;
    // The text, or the default when it is missing.
    std::string mGetString(std::string_view section, std::string_view name,
                           std::string_view defaultValue) const;
    // The raw stored text, nothing when the value (or the file) is missing.
    std::optional<std::string> mFind(std::string_view section, std::string_view name) const;

    // True when the value is on disk afterwards. A name that cannot be
    // stored (empty, a line break, "=" in a value name, "]" in a section
    // name, blanks around it) is refused like a failed write.
    bool mWriteInt(std::string_view section, std::string_view name, int value);
    bool mWriteString(std::string_view section, std::string_view name, std::string_view value);

    // Why the last write of this object failed; empty after a good one.
    std::string mLastError() const;

private:
    bool mWrite(std::string_view section, std::string_view name, std::string_view value);
    void mSetError(std::string text);

    std::filesystem::path m_file;
    mutable std::mutex m_errorMutex;
    std::string m_lastError;
};
