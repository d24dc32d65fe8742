/*
 * Reads the small text files that describe a tournament: a counted list of titles and file names,
 * a session that leads to four further files, and a line giving the scoring mode. The functions
 * taking a path open it in binary and hand the stream to a parser, which works on any stream. All
 * parsers take their input through one line reader, which strips the line end and limits the
 * length. Names found in a session become paths after a check that ties them to the session's own
 * folder.
 */
#include "deals/TournamentFiles.h"

#include "platform/Path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace {

// The next line without its line end, at most kLineLength characters kept.
bool mReadLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // The rest of a long line has already been consumed, so it is dropped and does not turn up as
    // the next line.
    if (line.size() > NTournamentFiles::kLineLength)
        line.resize(NTournamentFiles::kLineLength);
    return true;
}

std::string mLower(std::string text)
{
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<NTournamentFiles::TListEntry> NTournamentFiles::mParseList(std::istream& in)
{
    std::vector<TListEntry> entries;
    std::string line;
    if (!mReadLine(in, line))
        return entries;
    const std::size_t start = line.find_first_not_of(" \t");
    long long count = 0;
    // Without a readable number the count stays 0 and the list is empty. Reading stops at the
    // first character that is no digit, so "12 events" gives 12.
    if (start != std::string::npos)
        std::from_chars(line.data() + start, line.data() + line.size(), count);
    for (long long k = 0; k < count; ++k) {
        TListEntry entry;
        // The count is an upper limit: the list ends with the file, and a title without a file
        // name after it is dropped.
        if (!mReadLine(in, entry.m_title) || !mReadLine(in, entry.m_fileName))
            break;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<NTournamentFiles::TListEntry>> NTournamentFiles::mReadList(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return mParseList(in);
}

std::optional<std::filesystem::path> NTournamentFiles::mResolveInFolder(const std::filesystem::path& folder,
                                                                        std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return std::nullopt;
    // A drive letter ("C:") names another disk.
    if (name.size() >= 2 && name[1] == ':')
        return std::nullopt;
    bool anyComponent = false;
    std::size_t at = 0;
    // Runs up to and including the size, so a name ending in a separator yields one empty last
    // component. Empty components are skipped: "a//b" is checked as "a" and "b".
    while (at <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", at), name.size());
        const std::string_view component = name.substr(at, end - at);
        if (!component.empty()) {
            if (!CPath::mIsPlainName(component))
                return std::nullopt;
            anyComponent = true;
        }
        at = end + 1;
    }
    if (!anyComponent)
        return std::nullopt;
    return CPath::mResolve(folder, name);
}

NTournamentFiles::TSession NTournamentFiles::mParseSession(std::istream& in, const std::filesystem::path& folder)
{
    TSession session;
    for (std::string& line : session.m_lines)
        if (!mReadLine(in, line))
            break;
    std::string name = mLower(session.m_lines[3]);
    // A name of nothing but blanks finds no position, and the minimum then erases all of it.
    name.erase(0, std::min(name.find_first_not_of(" \t"), name.size()));
    session.m_resultsName = name;
    session.m_isPlaceholder = name.compare(0, 4, "dumm") == 0;
    // The last three characters are exchanged for other endings, so something must remain before
    // them: "round1.dat" leaves "round1.", which gives "round1.sav". The lines and the name are
    // returned even when the session is not usable.
    if (session.m_isPlaceholder || name.size() <= 3)
        return session;
    const std::string base = name.substr(0, name.size() - 3);
    const auto deals = mResolveInFolder(folder, session.m_lines[2]);
    const auto results = mResolveInFolder(folder, base + "dat");
    const auto progress = mResolveInFolder(folder, base + "sav");
    const auto scoring = mResolveInFolder(folder, base + "typ");
    // The four paths are set together or not at all.
    if (!deals || !results || !progress || !scoring)
        return session;
    session.m_isUsable = true;
    session.m_dealFile = *deals;
    session.m_resultsFile = *results;
    session.m_progressFile = *progress;
    session.m_scoringFile = *scoring;
    return session;
}

NTournamentFiles::TSession NTournamentFiles::mReadSession(const std::filesystem::path& file)
{
    // A file that cannot be opened yields no lines, hence an empty name and a session not marked
    // usable.
    std::ifstream in(file, std::ios::binary);
    return mParseSession(in, file.parent_path());
}

int NTournamentFiles::mScoringModeOfLine(std::string_view line)
{
    const std::string lower = mLower(std::string(line));
    // Tested first, so a line with both letters gives 1.
    if (lower.find('b') != std::string::npos)
        return 1;
    if (lower.find('c') != std::string::npos)
        return 2;
    return 0;
}

int NTournamentFiles::mParseScoringMode(std::istream& in)
{
    std::string line;
    return mReadLine(in, line) ? mScoringModeOfLine(line) : 0;
}

int NTournamentFiles::mReadScoringMode(const std::filesystem::path& file)
{
    // A file that cannot be opened gives 0, the same as a line with neither letter.
    std::ifstream in(file, std::ios::binary);
    return mParseScoringMode(in);
}
