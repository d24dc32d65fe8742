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
// unchanged. Lines the reader does not understand are kept as they are, and
// every line keeps its line end ("\r\n" in a file edited on Windows).
//
// Many values saved together (a whole settings object at exit) go in one
// batch: the file is locked and read once, every write changes the lines in
// memory, and the commit replaces the file once. Within a batch a write
// only says whether it was accepted; the commit says whether the file now
// holds them all, and reads see the batch's values.
//
// Section and value names match without regard to the case of ASCII
// letters, as the settings always have; a name keeps the spelling it was
// first written with. Values are one line: a backslash, a line feed and a
// carriage return are written as "\\", "\n" and "\r", and read back; any
// other backslash stands for itself, so a hand-edited "C:\Games\" reads as
// written.
//
// The lookup and the two writes are virtual so that tests can make a store
// that fails where they want it to.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class CSettingsStore {
public:
    // The store in the given file; the folder is created on the first write.
    explicit CSettingsStore(std::filesystem::path file);
    virtual ~CSettingsStore(); // an open batch is dropped uncommitted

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
    virtual std::optional<std::string> mFind(std::string_view section, std::string_view name) const;

    // True when the value is on disk afterwards. A name that cannot be
    // stored (empty, a line break, "=" in a value name, "]" in a section
    // name, blanks around it) is refused like a failed write.
    virtual bool mWriteInt(std::string_view section, std::string_view name, int value);
    virtual bool mWriteString(std::string_view section, std::string_view name, std::string_view value);

    // Opens a batch (or nests in the open one).
    void mBeginBatch();
    // Ends the batch opened last; the outermost one writes the file. True
    // when the file holds every accepted write; false when the batch could
    // not start (file unreadable, lock refused) or the file not be replaced.
    bool mCommitBatch();

    // Why the last write or commit of this object failed; empty after a
    // good one.
    std::string mLastError() const;

protected:
    // For stores that fail on purpose, so that mLastError says why.
    void mSetError(std::string text);

private:
    bool mWrite(std::string_view section, std::string_view name, std::string_view value);

    struct TBatch;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex; // guards the batch and the error
    std::unique_ptr<TBatch> m_batch;
    std::string m_lastError;
};
