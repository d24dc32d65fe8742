/*
 * Loads and saves a partnership's profile as text: a profile file with the conventions, riskiness
 * and carding, and a level file for each partnership. A name first becomes a path inside the
 * profile folder, or is refused; the lines are then parsed into the caller's working profile, and
 * mFault judges the result. The levels must be in place before the profile file is read, because
 * that final check covers them too. Writers build the full text first and then replace the file.
 * Values carry no keys, so reader and writer of a file must keep the same line order.
 */
#include "settings/PairProfileFiles.h"

#include "platform/AtomicFile.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "settings/LevelPresets.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kFolder = "PairProfiles";
constexpr const char* kLineEnd = "\r\n";
// The reader searches for this marker to find where the values begin; the text before it belongs
// to the convention settings.
constexpr const char* kStartRest = "#START_REST_OF_PROFILE";
constexpr const char* kEndRest = "#END_REST_OF_PROFILE";

// String table numbers; texts with a %s get the profile name through NamedText.
constexpr int kErrorReadingProfileId = 7808;  // "Error reading %s profile!"
constexpr int kErrorReadingFileId = 7809;     // "Error reading profile from file!"
constexpr int kProfileNotValidId = 2543;      // "Error loading pair profile %s, profile is not valid!"
constexpr int kCannotWriteProfileId = 9501;
constexpr int kProfileReadOnlyId = 9502;
constexpr int kCannotWriteLevelsId = 9503;

TProfileFileResult Failure(std::string message)
{
    return {false, std::move(message)};
}

// A failed read: the program's own message, then the file and what is wrong
// with it.
TProfileFileResult ReadFailure(const std::string& message, const std::filesystem::path& file, std::string_view why)
{
    return {false, NRegularFile::mFaultText(message, file, why)};
}

std::string NamedText(int id, std::string_view name)
{
    return CUt::mFormatText(CUt::mLoadString(id), {name});
}

// Line(2, "bidding level") gives 2, a tab, "; bidding level" and CR LF. The comment is for people:
// mValueText cuts it off again at the semicolon.
std::string Line(int value, std::string_view comment)
{
    return std::to_string(value) + "\t; " + std::string(comment) + kLineEnd;
}

// Read-only means that no write bit is set for owner, group or others. A missing file, or one
// whose status cannot be had, counts as writable, so that a new profile can be created.
bool IsReadOnly(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        return false;
    using std::filesystem::perms;
    return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

// Replaces the file, creating the profile folder first when it is missing.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error)
{
    std::error_code folderError;
    // The folder error is not passed on: without the folder the replacement below cannot succeed,
    // and its error text is the one reported.
    std::filesystem::create_directories(file.parent_path(), folderError);
    return CAtomicFile::mReplace(file, text, error);
}

// The value of a level file's line, or nothing with why it is refused: a
// number outside 0 .. highest (highest < 0: any int), too large for an int,
// or text that is no number. A line with no value text, or one that starts
// with a semicolon, reads as 0 as every value line does.
std::optional<int> LevelFileValue(std::string_view line, int highest, std::string& why)
{
    const std::string_view text = CPairProfileFiles::mValueText(line);
    // mValueText leaves a semicolon in first place standing, so a line that is all comment arrives
    // here with it.
    if (text.empty() || text.front() == ';')
        return 0;
    std::size_t at = text.front() == '-' || text.front() == '+' ? 1 : 0;
    const bool negative = text.front() == '-';
    long long value = 0;
    const std::size_t digits = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Stopping just past INT_MAX + 1 keeps a long row of digits from overflowing: the value
        // gets no higher than 21474836489. The limit itself is let through because -2147483648 is
        // a valid int.
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    value = negative ? -value : value;
    constexpr std::size_t kShownLength = 40;
    // The message quotes at most 40 characters of what may be a very long line.
    const std::string shown(text.substr(0, kShownLength));
    // No digit was consumed, as with "abc" or a lone "-". Text after the digits is ignored, so
    // "3x" reads as 3.
    if (at == digits) {
        why = "\"" + shown + "\", which is no number";
    } else if (value < INT_MIN || value > INT_MAX) {
        // Size is tested before the level range, so 2147483648 is called too large, while -5 is
        // called no level from 0 to the highest.
        why = shown + ", which is too large";
    } else if (highest >= 0 && (value < 0 || value > highest)) {
        why = shown + ", not a level from 0 to " + std::to_string(highest);
    } else {
        return static_cast<int>(value);
    }
    return std::nullopt;
}

// Why the path leads to no file to read: nothing there, or what is there
// ("it is a named pipe, not a file").
std::string WhyNoFile(const std::filesystem::path& file)
{
    struct stat status{};
    // stat follows links, so ELOOP means links that lead round in a circle; that is described as a
    // link rather than as a missing file.
    if (::stat(file.c_str(), &status) != 0)
        return errno == ELOOP ? NRegularFile::mNotAFileText(S_IFLNK) : std::string("there is no such file");
    return NRegularFile::mNotAFileText(status.st_mode & S_IFMT);
}

// Why a value line could not be read, or nothing when it was.
std::optional<std::string> LineFault(CPairProfileFiles::ELine read, int lineNumber)
{
    switch (read) {
    case CPairProfileFiles::ELine::kLine: return std::nullopt;
    case CPairProfileFiles::ELine::kEnd: return "the file ends before its last value";
    // Leaves the switch for the message below, the only one that needs the line number.
    case CPairProfileFiles::ELine::kTooLong: break;
    }
    return "line " + std::to_string(lineNumber) + " is longer than " +
           std::to_string(CPairProfileFiles::kMaxLineLength) + " characters";
}

} // namespace

CPairProfileFiles::CPairProfileFiles(std::filesystem::path programDirectory)
    : m_programDirectory(std::move(programDirectory))
{
}

std::filesystem::path CPairProfileFiles::mFolder() const
{
    // Only works out the path; the folder is created by the first write that needs it.
    return CPath::mResolve(m_programDirectory, kFolder);
}

std::optional<std::filesystem::path> CPairProfileFiles::mProfilePath(std::string_view name) const
{
    // The name is checked before the extension is added, so a separator or ".." in it never gets
    // as far as building a path.
    if (!CPath::mIsPlainName(name))
        return std::nullopt;
    return CPath::mConfine(mFolder(), std::string(name) + ".tqp");
}

// The partnership is part of the file name, so two partnerships sharing a profile keep levels of
// their own: "Acol" gives Acol-ew.tql for kEastWest and Acol-ns.tql for any other value.
std::optional<std::filesystem::path> CPairProfileFiles::mLevelPath(std::string_view name, int partnership) const
{
    if (!CPath::mIsPlainName(name))
        return std::nullopt;
    return CPath::mConfine(mFolder(), std::string(name) + (partnership == kEastWest ? "-ew" : "-ns") + ".tql");
}

// Returns a view into the caller's line, which must outlive it. A tab, "12", a space and "; note"
// gives "12"; blanks followed by a semicolon give nothing.
std::string_view CPairProfileFiles::mValueText(std::string_view line)
{
    const std::size_t semicolon = line.find(';');
    // A semicolon in first place is not cut off, so "; note" comes back whole and the callers read
    // it as 0.
    if (semicolon != std::string_view::npos && semicolon != 0)
        line = line.substr(0, semicolon);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") + 1 - first);
}

// Never refuses anything, unlike LevelFileValue: text without leading digits is 0 and a number too
// large is clamped. Whether the result makes sense is left to mFault.
int CPairProfileFiles::mValueOf(std::string_view line)
{
    line = mValueText(line);
    bool negative = false;
    std::size_t i = 0;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    long long value = 0;
    // Capping at each digit keeps any number of digits within long long. The cap is INT_MAX + 1 so
    // that -2147483648 survives.
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (line[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    // "99999999999" was capped at 2147483648 and becomes 2147483647 here; with a minus sign it
    // becomes -2147483648.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// After kTooLong the stream stands in the middle of the line, so a caller must give up rather than
// ask for the next one.
CPairProfileFiles::ELine CPairProfileFiles::mNextLine(std::istream& in, std::string& line)
{
    line.clear();
    // Tells an empty line from the end of the stream: a lone line feed sets it and yields an empty
    // kLine. A last line without a line feed still counts as a line.
    bool any = false;
    for (char c; in.get(c);) {
        any = true;
        if (c == '\n')
            break;
        // Room for the line and its carriage return; a longer line is
        // refused without reading it to its end.
        if (line.size() > kMaxLineLength)
            return ELine::kTooLong;
        line += c;
    }
    if (!any)
        return ELine::kEnd;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // The loop lets one character too many through for the carriage return. A line of
    // kMaxLineLength + 1 characters without one is caught here.
    return line.size() > kMaxLineLength ? ELine::kTooLong : ELine::kLine;
}

// The end of the stream and a line that is too long both come back as nothing; use mNextLine where
// the difference matters.
std::optional<std::string> CPairProfileFiles::mReadLine(std::istream& in)
{
    std::string line;
    if (mNextLine(in, line) != ELine::kLine)
        return std::nullopt;
    return line;
}

std::optional<int> CPairProfileFiles::mReadValueLine(std::istream& in)
{
    const auto line = mReadLine(in);
    if (!line)
        return std::nullopt;
    return mValueOf(*line);
}

// Replaces the levels first and then the profile, and gives a partnership without a level file one
// of its own. On return the working copy holds the new profile or, after a refused convention
// block, exactly what it held before.
TProfileFileResult CPairProfileFiles::mRead(std::string_view name, int partnership, CPairProfile& working,
                                            const CPairProfile& otherPartnership) const
{
    const auto profilePath = mProfilePath(name);
    // Checked before the working copy is touched, so a wrong name or a missing profile changes
    // nothing.
    if (auto missing = mMissingProfileFile(name, profilePath))
        return std::move(*missing);
    std::error_code error;
    // Taken before the levels are read, so that restoring it brings back the old levels and
    // switches along with the conventions.
    const CPairProfile before = working;
    const auto levelPath = mLevelPath(name, partnership);
    if (std::filesystem::is_regular_file(*levelPath, error)) {
        if (TProfileFileResult levels = mReadLevelFile(*levelPath, working); !levels.m_ok)
            return levels;
    } else {
        // Only the levels come from the other partnership; the double dummy flag that goes into
        // the new file is the one the working copy already has.
        working.m_levels = otherPartnership.m_levels;
        // A level file that cannot be written here is written at the next
        // read; the profile itself reads all the same.
        mWriteLevels(name, partnership, working);
    }

    // No value line of either file stands for these, so without the reset they would carry over
    // from the profile loaded before.
    working.m_randomCalls = false;
    working.m_engineFlag = false;
    working.m_engineOption = 0;
    working.m_flowchartTrace = false;

    bool blockRefused = false;
    TProfileFileResult read = mReadProfileFile(*profilePath, name, working, blockRefused);
    // A block the settings refuse: the partnership keeps its profile.
    if (blockRefused)
        working = before;
    return read;
}

// Returns nothing when the profile can be opened, which also tells the caller that profilePath
// holds a value and may be dereferenced.
std::optional<TProfileFileResult>
CPairProfileFiles::mMissingProfileFile(std::string_view name, const std::optional<std::filesystem::path>& profilePath) const
{
    if (!profilePath)
        return Failure(NamedText(kErrorReadingProfileId, name) + "\n\"" + std::string(name) +
                       "\" names no file of the folder " + mFolder().string() + ".");
    std::error_code error;
    if (!std::filesystem::is_regular_file(*profilePath, error))
        return ReadFailure(NamedText(kErrorReadingProfileId, name), *profilePath, WhyNoFile(*profilePath));
    return std::nullopt;
}

TProfileFileResult CPairProfileFiles::mReadLevelFile(std::string_view name, int partnership,
                                                    CPairProfile& working) const
{
    const auto levelPath = mLevelPath(name, partnership);
    if (!levelPath)
        return Failure(NamedText(kErrorReadingProfileId, name) + "\n\"" + std::string(name) +
                       "\" names no file of the folder " + mFolder().string() + ".");
    std::error_code error;
    // Asked for by itself, a missing level file is an error; mRead instead fills in the other
    // partnership's levels.
    if (!std::filesystem::is_regular_file(*levelPath, error))
        return ReadFailure(CUt::mLoadString(kErrorReadingFileId), *levelPath, WhyNoFile(*levelPath));
    return mReadLevelFile(*levelPath, working);
}

TProfileFileResult CPairProfileFiles::mReadLevelFile(const std::filesystem::path& levelPath, CPairProfile& working)
{
    std::ifstream in(levelPath, std::ios::binary);
    CLevelSettings& levels = working.m_levels;
    std::string line;
    // Fifteen lines, in the order mLevelText writes them: 0 to 11 the play levels, 12 the bidding
    // level, 13 the opening lead level and 14 the flag.
    for (int trick = 0; trick <= CLevelSettings::kPlayLevelTricks + 2; ++trick) {
        if (const auto why = LineFault(mNextLine(in, line), trick + 1))
            return ReadFailure(CUt::mLoadString(kErrorReadingFileId), levelPath, *why);
        // Only the levels the editors offer are played; the last line is
        // the double-dummy flag.
        const int highest = trick <= CLevelSettings::kPlayLevelTricks + 1 ? NLevelPresets::kHighestLevel : -1;
        std::string why;
        const auto value = LevelFileValue(line, highest, why);
        if (!value)
            return ReadFailure(CUt::mLoadString(kErrorReadingFileId), levelPath,
                               "line " + std::to_string(trick + 1) + " holds " + why);
        if (trick < CLevelSettings::kPlayLevelTricks)
            levels.m_playLevels[trick] = *value;
        else if (trick == CLevelSettings::kPlayLevelTricks)
            levels.m_biddingLevel = *value;
        else if (trick == CLevelSettings::kPlayLevelTricks + 1)
            levels.m_openingLeadLevel = *value;
        else
            working.m_doubleDummyCardplay = *value != 0;
    }
    return {true, {}};
}

// Loads the profile file alone and keeps the working levels. They are checked with the rest, so a
// bad level already in the working copy makes this fail too.
TProfileFileResult CPairProfileFiles::mReadProfileFile(std::string_view name, CPairProfile& working) const
{
    const auto profilePath = mProfilePath(name);
    if (auto missing = mMissingProfileFile(name, profilePath))
        return std::move(*missing);
    const CPairProfile before = working;
    bool blockRefused = false;
    TProfileFileResult read = mReadProfileFile(*profilePath, name, working, blockRefused);
    if (blockRefused)
        working = before;
    return read;
}

TProfileFileResult CPairProfileFiles::mReadProfileFile(const std::filesystem::path& profilePath, std::string_view name,
                                                       CPairProfile& working, bool& blockRefused) const
{
    // The flag tells the callers that the convention settings threw, perhaps after changing part
    // of the block, and that they must put their saved copy back.
    blockRefused = false;
    try {
        working.m_conventions.mReadFile(profilePath);
    } catch (const CConventionSettingsError& refused) {
        // The settings refuse the block (an unknown name, a pair that does
        // not exist or cannot be chosen), or a line of it cannot be read.
        blockRefused = true;
        // An overlong line is a fault of the file, not of its settings, so it gets the general
        // reading error without the profile name.
        if (refused.mKind() == CConventionSettingsError::LINE_TOO_LONG)
            return ReadFailure(CUt::mLoadString(kErrorReadingFileId), profilePath, refused.what());
        return ReadFailure(NamedText(kProfileNotValidId, name), profilePath, refused.what());
    } catch (const CTextError& refused) {
        blockRefused = true;
        return ReadFailure(NamedText(kProfileNotValidId, name), profilePath, refused.what());
    }

    // The conventions were read through the path, so this stream starts again at the top. Counting
    // lines from there makes the numbers in messages those of the whole file.
    std::ifstream in(profilePath, std::ios::binary);
    std::string line;
    int lineNumber = 0;
    bool found = false;
    while (!found && std::getline(in, line)) {
        ++lineNumber;
        // The marker may stand anywhere in the line, so the carriage return left by getline does
        // no harm.
        found = line.find(kStartRest) != std::string::npos;
    }
    if (!found)
        return ReadFailure(CUt::mLoadString(kErrorReadingFileId), profilePath,
                           std::string("there is no line \"") + kStartRest + "\"");

    // The values of the rest, line by line: the riskiness values, then the
    // three tables.
    std::vector<int*> values = {&working.m_overcallingRiskiness, &working.m_preemptingRiskiness,
                                &working.m_openingRiskiness};
    // Generic because the three tables have different types; it takes them by reference so that
    // the pointers lead to the profile and not to a copy.
    const auto addTable = [&values](auto& table, int count) {
        for (int i = 0; i < count; ++i)
            values.push_back(&table[i]);
    };
    addTable(working.m_leadsVsSuit, CLeadsAndSignals::kSuitLeadHoldings);
    addTable(working.m_leadsVsNotrump, CLeadsAndSignals::kNotrumpLeadHoldings);
    addTable(working.m_signals, CLeadsAndSignals::kSignalTopics);
    for (int* value : values) {
        if (const auto why = LineFault(mNextLine(in, line), ++lineNumber))
            return ReadFailure(CUt::mLoadString(kErrorReadingFileId), profilePath, *why);
        *value = mValueOf(line);
    }

    // Judged once all values are in, because mValueOf lets any number through: an opening
    // riskiness of 999 is found only here.
    if (const auto fault = working.mFault())
        return ReadFailure(NamedText(kProfileNotValidId, name), profilePath, *fault);
    return {true, {}};
}

std::string CPairProfileFiles::mProfileText(const CPairProfile& profile)
{
    std::ostringstream out;
    profile.m_conventions.mWriteSection(out);
    // The leading line end makes sure that the marker starts a line of its own after the
    // convention section.
    out << kLineEnd << kStartRest << kLineEnd;
    out << Line(profile.m_overcallingRiskiness, "overcalling Riskiness");
    out << Line(profile.m_preemptingRiskiness, "preempting Riskiness");
    out << Line(profile.m_openingRiskiness, "opening Riskiness");
    for (int i = 0; i < CLeadsAndSignals::kSuitLeadHoldings; ++i)
        out << Line(profile.m_leadsVsSuit[i], CLeadsAndSignals::sLeadKeysVsSuit[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CLeadsAndSignals::kNotrumpLeadHoldings; ++i)
        out << Line(profile.m_leadsVsNotrump[i], CLeadsAndSignals::sLeadKeysVsNotrump[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CLeadsAndSignals::kSignalTopics; ++i)
        out << Line(profile.m_signals[i], CLeadsAndSignals::sSignalKeys[static_cast<std::size_t>(i)]);
    // Reading stops after the last signal and does not look for this end marker.
    out << kEndRest << kLineEnd << kLineEnd;
    return out.str();
}

std::string CPairProfileFiles::mLevelText(const CPairProfile& profile)
{
    std::string text;
    for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
        text += Line(profile.m_levels.m_playLevels[trick], "play level trick " + std::to_string(trick));
    text += Line(profile.m_levels.m_biddingLevel, "bidding level");
    text += Line(profile.m_levels.m_openingLeadLevel, "opening lead level");
    text += Line(profile.m_doubleDummyCardplay ? 1 : 0, "double dummy cardplay");
    return text;
}

TProfileFileResult CPairProfileFiles::mWriteProfile(std::string_view name, const CPairProfile& working) const
{
    const auto path = mProfilePath(name);
    if (!path)
        return Failure(CUt::mFormatText(CUt::mLoadString(kCannotWriteProfileId), {name, "not a file name"}));
    // Another name for an edited read-only profile is asked for by the
    // editors (the profile-name dialog); the file stays as it is.
    if (IsReadOnly(*path))
        return {false, NamedText(kProfileReadOnlyId, name), true};
    std::string error;
    if (!WriteFile(*path, mProfileText(working), error))
        return Failure(CUt::mFormatText(CUt::mLoadString(kCannotWriteProfileId), {name, error}));
    return {true, {}};
}

TProfileFileResult CPairProfileFiles::mWriteLevels(std::string_view name, int partnership,
                                                   const CPairProfile& working) const
{
    const auto path = mLevelPath(name, partnership);
    // Preset for a refused name, where WriteFile is never called; otherwise WriteFile supplies the
    // reason.
    std::string error = "not a file name";
    if (!path || !WriteFile(*path, mLevelText(working), error))
        return Failure(CUt::mFormatText(CUt::mLoadString(kCannotWriteLevelsId), {name, error}));
    return {true, {}};
}
