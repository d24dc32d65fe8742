#pragma once

// The files that lay out the tournaments the user can play.
//
// A list file ("acbl.lis" for the tournaments, and each tournament's own
// file for its sessions): line 1 the number of entries N, then for each
// entry a title line and a file-name line. A session file: line 1 free,
// line 2 the session's title, line 3 its deal file, line 4 the name of its
// results files, whose last three characters give way to "dat" (the field's
// results), "sav" (the user's progress) and "typ" (the scoring). A scoring
// file's first line says the scoring: "b" in it IMPs against a datum, else
// "c" cross-IMPs, else matchpoints.
//
// Every name these files give is a path inside the folder of the file that
// names it (subfolders allowed, "\" or "/" between them); a name that is
// absolute, climbs out with "..", or is empty is refused, so a list cannot
// make the program read, or a reset delete, a file anywhere else. Lines are
// read up to their end (CR LF or LF), and at most 254 characters of each
// are kept.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NTournamentFiles {

inline constexpr std::size_t kLineLength = 254;

struct TListEntry {
    std::string m_title;
    std::string m_fileName;
};

// The entries of a list: none when line 1 holds no positive number; a list
// that ends early gives the entries it holds.
std::vector<TListEntry> mParseList(std::istream& in);
// Nothing when the file cannot be opened.
std::optional<std::vector<TListEntry>> mReadList(const std::filesystem::path& file);

// The name resolved inside the folder (each component found without regard
// to case where it exists), or nothing when it is refused.
std::optional<std::filesystem::path> mResolveInFolder(const std::filesystem::path& folder, std::string_view name);

// A session file as the program uses it.
struct TSession {
    // Lines 1 to 4 (empty when the file is short or cannot be opened).
    std::string m_lines[4];
    // Line 4 lower-cased without its leading blanks.
    std::string m_resultsName;
    // A session without results: its results name begins with "dumm".
    bool m_isPlaceholder = false;
    // The files, set when every name resolves inside the session file's
    // folder (m_isUsable); otherwise the session cannot be played or shown.
    bool m_isUsable = false;
    std::filesystem::path m_dealFile;
    std::filesystem::path m_resultsFile;
    std::filesystem::path m_progressFile;
    std::filesystem::path m_scoringFile;

    const std::string& mTitle() const { return m_lines[1]; }
};

TSession mParseSession(std::istream& in, const std::filesystem::path& folder);
TSession mReadSession(const std::filesystem::path& file);

// The scoring mode a scoring file's first line gives (0 matchpoints, 1
// IMPs against a datum, 2 cross-IMPs).
int mScoringModeOfLine(std::string_view line);
// 0 when the file is missing or empty.
int mParseScoringMode(std::istream& in);
int mReadScoringMode(const std::filesystem::path& file);

} // namespace NTournamentFiles
