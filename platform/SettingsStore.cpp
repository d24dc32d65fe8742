#include "platform/SettingsStore.h"

#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/FileDescriptor.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

bool mIsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view mTrim(std::string_view text)
{
    while (!text.empty() && mIsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && mIsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One line of the file as the parser sees it; the text is kept so that
// lines it does not understand are written back unchanged.
struct TLine {
    enum TKind { kOther, kSection, kValue } m_kind = kOther;
    std::string m_text;
    std::string m_name; // section or value name
    bool m_carriageReturn = false; // the line ended in "\r\n" and is written so
};

TLine mParseLine(std::string text)
{
    TLine line;
    std::string_view trimmed = mTrim(text);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
        line.m_kind = TLine::kSection;
        line.m_name = std::string(mTrim(trimmed.substr(1, trimmed.size() - 2)));
    } else if (auto equals = text.find('='); equals != std::string::npos) {
        std::string_view name = mTrim(std::string_view(text).substr(0, equals));
        if (!name.empty()) {
            line.m_kind = TLine::kValue;
            line.m_name = std::string(name);
        }
    }
    line.m_text = std::move(text);
    return line;
}

// A line the parsed form keeps: a section header, a value, a comment or a
// blank line.
bool mIsSetting(const TLine& line)
{
    if (line.m_kind != TLine::kOther)
        return true;
    const std::string_view trimmed = mTrim(line.m_text);
    return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#';
}

// The parsed form of a file's text, and how many of its lines were no
// settings and are left out.
struct TParsed {
    std::vector<TLine> m_lines;
    int m_dropped = 0;
};

TParsed mParse(const std::string& fileText)
{
    TParsed parsed;
    std::istringstream in(fileText);
    std::string text;
    while (std::getline(in, text)) {
        const bool carriageReturn = !text.empty() && text.back() == '\r';
        if (carriageReturn)
            text.pop_back();
        TLine line = mParseLine(std::move(text));
        line.m_carriageReturn = carriageReturn;
        if (mIsSetting(line))
            parsed.m_lines.push_back(std::move(line));
        else
            ++parsed.m_dropped;
    }
    return parsed;
}

using NRegularFile::TFileStamp;
using NRegularFile::mStamp;
using TRead = NRegularFile::TRead;

// Reads the whole file when it is a regular file of at most the store's
// limit.
TRead mReadFile(const std::filesystem::path& file, std::string& text, mode_t& kind)
{
    return NRegularFile::mRead(file, text, CSettingsStore::kMaxFileBytes, kind);
}

std::string mEncode(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            // Doubled only where a single one would read as an escape: before
            // a backslash, an n or an r, and before a line break, which is
            // written as an escape beginning with a backslash.
            char next = i + 1 < value.size() ? value[i + 1] : '\0';
            const bool escaped = next == '\\' || next == 'n' || next == 'r' || next == '\n' || next == '\r';
            out += escaped ? "\\\\" : "\\";
        } else {
            out += c;
        }
    }
    return out;
}

std::string mDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == '\\' || next == 'n' || next == 'r') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The index of the value line, or of the section header when the section
// exists without the value (npos when neither).
struct TPlace {
    std::size_t m_section = std::string::npos;
    std::size_t m_value = std::string::npos;
    std::size_t m_lastInSection = std::string::npos; // last non-blank line
};

TPlace mLocate(const std::vector<TLine>& lines, std::string_view section, std::string_view name)
{
    TPlace place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        if (line.m_kind == TLine::kSection) {
            if (place.m_section != std::string::npos)
                break; // the first section of that name is the one used
            inSection = CUt::mEqualIgnoringAsciiCase(line.m_name, section);
            if (inSection)
                place.m_section = place.m_lastInSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!mTrim(line.m_text).empty())
            place.m_lastInSection = i;
        if (line.m_kind == TLine::kValue && CUt::mEqualIgnoringAsciiCase(line.m_name, name)) {
            place.m_value = i;
            break;
        }
    }
    return place;
}

std::string mValueText(const TLine& line)
{
    return mDecode(std::string_view(line.m_text).substr(line.m_text.find('=') + 1));
}

bool mIsStorableName(std::string_view name, bool isSection)
{
    if (name.empty() || mIsBlank(name.front()) || mIsBlank(name.back()))
        return false;
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (isSection)
        return name.find(']') == std::string_view::npos;
    return name.find('=') == std::string_view::npos && name.front() != '[';
}

std::string mErrnoText(const std::string& what, const std::filesystem::path& file)
{
    return what + " " + file.string() + ": " + std::strerror(errno);
}

std::string mText(const std::vector<TLine>& lines)
{
    std::string text;
    for (const TLine& line : lines)
        text += line.m_text + (line.m_carriageReturn ? "\r\n" : "\n");
    return text;
}

// The name a damaged file is set aside under: "<file>.bad", or when that
// is taken by an earlier one, "<file>.bad.2", "<file>.bad.3" and so on.
std::filesystem::path mSetAsideName(const std::filesystem::path& file, int number)
{
    std::filesystem::path bad = file;
    bad += number == 1 ? std::string(".bad") : ".bad." + std::to_string(number);
    return bad;
}

// True when the file is a link that names itself, so that under another
// name it would lead to whatever is written in its place.
bool mIsLinkToItself(const std::filesystem::path& file)
{
    std::error_code code;
    const std::filesystem::path target = std::filesystem::read_symlink(file, code);
    if (code)
        return false;
    const std::filesystem::path folder = file.parent_path();
    return (folder / target).lexically_normal() == file.lexically_normal();
}

// Renames the file (a link itself, not what it leads to) to the first free
// set-aside name; no earlier copy is ever replaced. A link to itself is set
// aside as a link to its new name: it still leads nowhere, never to the new
// settings.
bool mRenameAside(const std::filesystem::path& file, std::filesystem::path& bad, std::error_code& code)
{
    const bool linkToItself = mIsLinkToItself(file);
    constexpr int kMostCopies = 1000;
    for (int number = 1; number <= kMostCopies; ++number) {
        bad = mSetAsideName(file, number);
        if (linkToItself) {
            // Made anew under the free name, then the link itself goes.
            if (::symlink(bad.filename().c_str(), bad.c_str()) != 0) {
                if (errno == EEXIST)
                    continue;
                code = std::error_code(errno, std::generic_category());
                return false;
            }
            if (::unlink(file.c_str()) != 0) {
                code = std::error_code(errno, std::generic_category());
                ::unlink(bad.c_str());
                return false;
            }
            return true;
        }
        int result = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, bad.c_str(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot refuse to replace: the name is looked
            // at first (the file's lock keeps this program's writers out).
            struct stat status{};
            if (::lstat(bad.c_str(), &status) == 0)
                continue;
            result = ::rename(file.c_str(), bad.c_str());
        }
        if (result == 0)
            return true;
        if (errno != EEXIST) {
            code = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    code = std::make_error_code(std::errc::file_exists);
    return false;
}

// Sets the damaged file aside and writes the readable part in its place;
// the notice tells the user (the file's lock is held).
void mSetAside(const std::filesystem::path& file, const std::vector<TLine>& kept, const std::string& why,
               std::string& notice)
{
    std::filesystem::path bad;
    std::error_code code;
    if (!mRenameAside(file, bad, code)) {
        notice = "The settings file " + file.string() + " is damaged (" + why + ") and could not be set aside as " +
                 bad.string() + ": " + code.message() + ". The program goes on with the settings it could read.";
        return;
    }
    std::string error;
    const bool rewritten = kept.empty() || CAtomicFile::mReplace(file, mText(kept), error);
    notice = "The settings file " + file.string() + " was damaged (" + why + "). It has been set aside as " +
             bad.string() + ", and the program goes on with " +
             (kept.empty() ? std::string("its default settings.")
                           : rewritten ? std::string("the settings it could read from it.")
                                       : "the settings it could read from it, which could not be written back: " +
                                             error + ".");
}

// Takes the file's advisory lock (a separate ".lock" file, held until the
// descriptor closes) and reads the file as it is now; a damaged file is set
// aside (the notice says so). A second writer waits, then reads what this
// one wrote.
bool mLockAndRead(const std::filesystem::path& file, CFileDescriptor& lock, std::vector<TLine>& lines,
                  std::string& error, std::string& notice)
{
    std::filesystem::path folder = file.parent_path();
    std::error_code code;
    if (!folder.empty())
        std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    CFileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.mGet() < 0) {
        error = mErrnoText("cannot open", lockFile);
        return false;
    }
    while (::flock(fd.mGet(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = mErrnoText("cannot lock", lockFile);
            return false;
        }
    }
    std::string text;
    mode_t kind = 0;
    switch (mReadFile(file, text, kind)) {
    case TRead::kMissing:
        lines.clear();
        break;
    case TRead::kTooLarge:
        lines.clear();
        mSetAside(file, lines, NRegularFile::mWhyNotRead(TRead::kTooLarge, kind, CSettingsStore::kMaxFileBytes), notice);
        break;
    case TRead::kNotAFile:
        lines.clear();
        mSetAside(file, lines, NRegularFile::mNotAFileText(kind), notice);
        break;
    case TRead::kFailed:
        // Never replace a file that is there but cannot be read.
        error = mErrnoText("cannot read", file);
        return false;
    case TRead::kRead: {
        TParsed parsed = mParse(text);
        lines = std::move(parsed.m_lines);
        if (parsed.m_dropped > 0)
            mSetAside(file, lines,
                      std::to_string(parsed.m_dropped) + (parsed.m_dropped == 1 ? " line is" : " lines are") +
                          " no settings",
                      notice);
        break;
    }
    }
    std::swap(lock, fd);
    return true;
}

// A new line ends as the line before it does.
TLine mNewLine(std::string text, const TLine* before)
{
    TLine line = mParseLine(std::move(text));
    line.m_carriageReturn = before != nullptr && before->m_carriageReturn;
    return line;
}

void mApply(std::vector<TLine>& lines, std::string_view section, std::string_view name, std::string_view value)
{
    TPlace place = mLocate(lines, section, name);
    if (place.m_value != std::string::npos) {
        TLine& line = lines[place.m_value];
        line = mNewLine(line.m_name + "=" + std::string(value), &line); // the name keeps its first spelling
    } else if (place.m_section != std::string::npos) {
        const std::size_t at = place.m_lastInSection + 1;
        TLine line = mNewLine(std::string(name) + "=" + std::string(value), &lines[at - 1]);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    } else {
        const TLine* last = lines.empty() ? nullptr : &lines.back();
        std::vector<TLine> added;
        if (last != nullptr && !mTrim(last->m_text).empty())
            added.push_back(mNewLine("", last));
        added.push_back(mNewLine("[" + std::string(section) + "]", last));
        added.push_back(mNewLine(std::string(name) + "=" + std::string(value), last));
        lines.insert(lines.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
}

// Writes the lines over the file (CAtomicFile).
bool mReplace(const std::filesystem::path& file, const std::vector<TLine>& lines, std::string& error)
{
    return CAtomicFile::mReplace(file, mText(lines), error);
}

} // namespace

// The writes of an open batch: the file's lock, held from the start of the
// batch, and its lines as they will be written.
struct CSettingsStore::TBatch {
    int m_depth = 1;
    CFileDescriptor m_lock;
    std::vector<TLine> m_lines;
    std::string m_error; // set when the batch could not start
};

// The parsed form of the file as it was when it was last read or written.
struct CSettingsStore::TCache {
    TFileStamp m_stamp;
    std::vector<TLine> m_lines;
};

CSettingsStore::CSettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

CSettingsStore::CSettingsStore(const CSettingsStore& other) : m_file(other.m_file) {}

CSettingsStore::~CSettingsStore() = default;

CSettingsStore CSettingsStore::mForProgram(std::string_view programName)
{
    return CSettingsStore(mDefaultFile(programName));
}

std::filesystem::path CSettingsStore::mDefaultFile(std::string_view programName)
{
    return CPath::mConfigDirectory() / "Kelvary" / (std::string(programName) + ".ini");
}

void CSettingsStore::mRefresh() const
{
    const TFileStamp stamp = mStamp(m_file);
    if (m_cache && m_cache->m_stamp == stamp)
        return;
    auto cache = std::make_unique<TCache>();
    // Also what stat cannot follow (a link to itself) is looked at.
    std::string text;
    mode_t kind = 0;
    const TRead read = mReadFile(m_file, text, kind);
    TParsed parsed;
    if (read == TRead::kRead)
        parsed = mParse(text);
    if (read == TRead::kTooLarge || read == TRead::kNotAFile || parsed.m_dropped > 0) {
        // Set aside under the lock, as a writer would.
        // Where the file cannot be locked, what could be read is kept.
        CFileDescriptor lock;
        std::string error;
        mLockAndRead(m_file, lock, parsed.m_lines, error, m_notice);
    }
    cache->m_lines = std::move(parsed.m_lines);
    cache->m_stamp = mStamp(m_file);
    m_cache = std::move(cache);
}

std::optional<std::string> CSettingsStore::mFind(std::string_view section, std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    const std::vector<TLine>* lines = nullptr;
    if (m_batch && m_batch->m_error.empty()) {
        lines = &m_batch->m_lines;
    } else {
        mRefresh();
        lines = &m_cache->m_lines;
    }
    TPlace place = mLocate(*lines, section, name);
    if (place.m_value == std::string::npos)
        return std::nullopt;
    return mValueText((*lines)[place.m_value]);
}

int CSettingsStore::mGetInt(std::string_view section, std::string_view name, int defaultValue) const
{
    std::optional<std::string> text = mFind(section, name);
    if (!text)
        return defaultValue;
    return CUt::mParseDecimalInt(*text).value_or(defaultValue);
}

std::string CSettingsStore::mGetString(std::string_view section, std::string_view name,
                                       std::string_view defaultValue) const
{
    std::optional<std::string> text = mFind(section, name);
    return text ? *text : std::string(defaultValue);
}

bool CSettingsStore::mWriteInt(std::string_view section, std::string_view name, int value)
{
    return mWrite(section, name, std::to_string(value));
}

bool CSettingsStore::mWriteString(std::string_view section, std::string_view name, std::string_view value)
{
    return mWrite(section, name, mEncode(value));
}

std::string CSettingsStore::mLastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

void CSettingsStore::mSetError(std::string text)
{
    std::lock_guard lock(m_mutex);
    m_lastError = std::move(text);
}

std::string CSettingsStore::mTakeNotice()
{
    std::lock_guard lock(m_mutex);
    // A file damaged before anything was read is noticed now.
    if (!m_batch)
        mRefresh();
    return std::exchange(m_notice, std::string());
}

void CSettingsStore::mBeginBatch()
{
    std::lock_guard lock(m_mutex);
    if (m_batch) {
        ++m_batch->m_depth;
        return;
    }
    m_batch = std::make_unique<TBatch>();
    if (!mLockAndRead(m_file, m_batch->m_lock, m_batch->m_lines, m_batch->m_error, m_notice))
        m_batch->m_lock = CFileDescriptor();
}

bool CSettingsStore::mCommitBatch()
{
    std::lock_guard lock(m_mutex);
    if (!m_batch)
        return true;
    if (--m_batch->m_depth > 0)
        return true;
    std::unique_ptr<TBatch> batch = std::move(m_batch);
    std::string error = batch->m_error;
    bool good = error.empty() && mReplace(m_file, batch->m_lines, error);
    m_lastError = error;
    if (good)
        m_cache = std::make_unique<TCache>(TCache{mStamp(m_file), std::move(batch->m_lines)});
    return good;
}

bool CSettingsStore::mWrite(std::string_view section, std::string_view name, std::string_view value)
{
    std::lock_guard lock(m_mutex);
    if (!mIsStorableName(section, true) || !mIsStorableName(name, false)) {
        m_lastError = "cannot store the value \"" + std::string(name) + "\" of section \"" +
                      std::string(section) + "\" in " + m_file.string() + ": not a usable name";
        return false;
    }
    if (m_batch) {
        m_lastError = m_batch->m_error;
        if (!m_batch->m_error.empty())
            return false;
        mApply(m_batch->m_lines, section, name, value);
        return true;
    }
    CFileDescriptor fileLock;
    std::vector<TLine> lines;
    std::string error;
    bool good = mLockAndRead(m_file, fileLock, lines, error, m_notice);
    if (good) {
        mApply(lines, section, name, value);
        good = mReplace(m_file, lines, error);
    }
    m_lastError = error;
    if (good)
        m_cache = std::make_unique<TCache>(TCache{mStamp(m_file), std::move(lines)});
    return good;
}
