#pragma once

// The per-user settings of one program: integers and texts by section and
// value name, kept in one INI-style file under the user's configuration
// folder ($XDG_CONFIG_HOME/Kelvary/<program>.ini, ~/.config/Kelvary/ when the
// variable is unset or not absolute).
//
// The store parses the file once and keeps the parsed form; a read parses
// it again only when the file has changed on disk since (another program
// or instance wrote it). Every write re-reads the file, changes the one
// value and replaces the file atomically (a temporary file in the same
// folder, flushed, then renamed over the old one) under an advisory lock,
// so two programs or two instances writing at once never lose each other's
// values and a crash never leaves half a file. A write that fails says so;
// the file is then unchanged. Every line keeps its line end ("\r\n" in a
// file edited on Windows).
//
// The parsed form holds section headers, values, comments (";" or "#"
// first) and blank lines. A file that holds anything else, or that is
// larger than kMaxFileBytes, or that is no regular file at all (a folder, a
// named pipe, a device), is damaged: it is set aside under the first free
// name of "<file>.bad", "<file>.bad.2", "<file>.bad.3", ... (an older copy
// is never replaced, so a second damaged file keeps the first one's copy
// too), the readable part of it is written in its place, and the store
// keeps a notice for the program to show (mTakeNotice). So no byte of a
// damaged file is lost, and the settings file holds only settings.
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

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class CSettingsStore {
public:
    // The store in the given file; the folder is created on the first write.
    // Larger than this, a settings file is no settings file.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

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

    // What the user should be told about the file: that it was damaged and
    // set aside, and with what the program goes on. Empty when there is
    // nothing to tell; taking the notice clears it.
    std::string mTakeNotice();

protected:
    // For stores that fail on purpose, so that mLastError says why.
    void mSetError(std::string text);

private:
    bool mWrite(std::string_view section, std::string_view name, std::string_view value);
    // Brings the parsed form up to the file on disk (m_mutex held).
    void mRefresh() const;

    struct TBatch;
    struct TCache;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex; // guards the batch, the parsed form, the error and the notice
    std::unique_ptr<TBatch> m_batch;
    mutable std::unique_ptr<TCache> m_cache;
    std::string m_lastError;
    mutable std::string m_notice;
};
