#pragma once

// The files a pair profile is kept in, under "PairProfiles" in the program
// folder: the profile file "<name>.tqp" (the bidding-conventions block, then
// the riskiness values and the carding tables) and one level file per
// partnership, "<name>-ns.tql" and "<name>-ew.tql" (the thinking-time levels
// and the double-dummy flag with which that partnership uses the profile).
//
// Both are text files of value lines: the value in decimal, a tab, "; " and
// a comment, lines ended by CR LF. Reading keeps only what stands before the
// first semicolon that is not the line's first character, trims blanks and
// tabs and takes the decimal number at the start (0 when there is none).
//
// Profile names come from the user: a name that is not a plain file name
// names no profile. Writing replaces a file whole (CAtomicFile), so a failed
// write leaves the old file as it was and says so.

#include "settings/PairProfile.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The outcome of a file operation: whether it did its work, and what to
// tell the user (empty when there is nothing to say).
struct TProfileFileResult {
    bool m_ok = false;
    std::string m_message;
    // The write was refused because the file is read-only: the caller may
    // ask for another name.
    bool m_readOnly = false;
};

class CPairProfileFiles {
public:
    static constexpr int kNorthSouth = 0;
    static constexpr int kEastWest = 1;
    // The longest value line a reader takes.
    static constexpr std::size_t kMaxLineLength = 255;

    // Files under programDirectory/PairProfiles.
    explicit CPairProfileFiles(std::filesystem::path programDirectory = {});

    std::filesystem::path mFolder() const;
    // Nothing for a name that is not a plain file name.
    std::optional<std::filesystem::path> mProfilePath(std::string_view name) const;
    std::optional<std::filesystem::path> mLevelPath(std::string_view name, int partnership) const;

    // Reads the profile and the partnership's level file into the working
    // profile. Without a level file the working profile takes the levels of
    // otherPartnership (the other side's profile in the game settings) and
    // the level file is written with them. True when the profile was read
    // whole and is valid. A missing file, a short file or an invalid profile
    // keep what was read so far; a conventions block the bidding-system
    // settings refuse leaves the working profile as it was.
    TProfileFileResult mRead(std::string_view name, int partnership, CPairProfile& working,
                             const CPairProfile& otherPartnership) const;
    // Reads the partnership's level file alone into the profile; true when
    // it read whole. A missing file is no level file read.
    TProfileFileResult mReadLevelFile(std::string_view name, int partnership, CPairProfile& working) const;
    // Reads the profile file alone (its conventions block, riskiness values
    // and carding tables) into the profile, whose levels stay; true when it
    // read whole and the profile is valid. A block the settings refuse
    // leaves the profile as it was.
    TProfileFileResult mReadProfileFile(std::string_view name, CPairProfile& working) const;
    // Writes the profile file of the name. A read-only file is left alone
    // and reported with m_readOnly set.
    TProfileFileResult mWriteProfile(std::string_view name, const CPairProfile& working) const;
    // Writes the partnership's level file of the name.
    TProfileFileResult mWriteLevels(std::string_view name, int partnership, const CPairProfile& working) const;

    // The texts of the two files.
    static std::string mProfileText(const CPairProfile& profile);
    static std::string mLevelText(const CPairProfile& profile);

    // How reading a line went.
    enum class ELine { kLine, kEnd, kTooLong };
    // One line from the stream without its line end (LF or CR LF) into
    // line; kTooLong for a line longer than kMaxLineLength, of which no
    // more than that is read.
    static ELine mNextLine(std::istream& in, std::string& line);
    // The same, nothing at the end of the stream or for a line too long.
    static std::optional<std::string> mReadLine(std::istream& in);
    // One value line from the stream, read so.
    static std::optional<int> mReadValueLine(std::istream& in);
    // The text of a value line that counts: what stands before the first
    // semicolon that is not the first character, trimmed of blanks and tabs.
    static std::string_view mValueText(std::string_view line);
    // The value of one line's text.
    static int mValueOf(std::string_view line);

private:
    // The failure when the profile file cannot be looked for or is no file.
    std::optional<TProfileFileResult> mMissingProfileFile(std::string_view name,
                                                          const std::optional<std::filesystem::path>& profilePath) const;
    // The level file's fifteen values into the working profile, each read
    // so far kept.
    static TProfileFileResult mReadLevelFile(const std::filesystem::path& levelPath, CPairProfile& working);
    // The profile file from its conventions block on into the working
    // profile; blockRefused when the block was refused (the caller puts the
    // profile back as it was).
    TProfileFileResult mReadProfileFile(const std::filesystem::path& profilePath, std::string_view name,
                                        CPairProfile& working, bool& blockRefused) const;

    std::filesystem::path m_programDirectory;
};
