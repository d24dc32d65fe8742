#pragma once

// Option sets (".opt" files in "Saved Option Sets"): the stored game and
// display settings in one text file, so that a user can keep several sets
// and switch between them. Line 1 is the version 160000; the game section
// ("#START GD SECTION" .. "#end GD section") holds the deal source, the
// dealer, the best hand, the scoring, the four seats, both pair-profile
// names, new-style deal numbers and save-on-exit; the display section
// ("#START GUI SECTION" .. "#end GUI section") the bars, the card faces,
// the colours, the pauses, hints, sounds, replays, delay, automatic
// actions, save-on-exit and the players' pictures. Each value line is the
// value, a tab, "; " and a fixed comment, lines end with CR LF, colours are
// decimal 0x00BBGGRR and the profile names Windows-1252.
//
// Reading takes any line end, keeps only what stands before the first
// semicolon that is not the first character (at most 255 characters a
// line) and reads the whole section before it changes anything. Every
// value must be what its line stands for: a number in its field's range
// (settings/SettingRanges.h), a flag written as any number, a plain
// profile name; the last value is followed by the section's end line, and
// no value line is the file's last, cut short without its line end. A set
// that cannot be read leaves the settings as they were and says why, on
// which line ("Error reading options from file!", "Wrong version in
// options file!"). A profile name that is not a plain file name (a
// separator, "..", empty) makes the set unreadable: it never becomes a
// path.
//
// Writing puts both sections into a temporary file beside the set and
// renames it over the set when it is complete, so a failed save leaves the
// old set as it was and says so.

#include "model/FixedLenVec.h"
#include "settings/PairProfileFiles.h"

#include <array>
#include <filesystem>
#include <string>

class CGameSettings;
class CGuiSettings;

// The game section as read.
struct TGameOptions {
    int m_dealSourceType = 0;
    int m_preferredDealer = 0;
    int m_preferredBestHand = 0;
    int m_scoringMethod = 0;
    std::array<bool, 4> m_human{}; // by seat
    std::string m_nsProfileName;   // UTF-8
    std::string m_ewProfileName;
    bool m_newStyleDealNumbers = false;
    bool m_saveOptionsOnExit = false;
};

class COptionSetFile {
public:
    static constexpr int kVersion = 160000;
    // The values of the display section, lines 19 to 46.
    static constexpr int kGuiValueCount = 28;
    using TGuiOptions = std::array<int, kGuiValueCount>;

    static constexpr int kErrorReadingId = 2552; // "Error reading options from file!"
    static constexpr int kWrongVersionId = 2553; // "Wrong version in options file!"

    // The whole file of the settings, byte for byte.
    static std::string mText(const CGameSettings& game, const CGuiSettings& gui);
    // Writes both sections to the file (replacing it whole).
    static TProfileFileResult mWriteOptionsFile(const std::filesystem::path& file, const CGameSettings& game,
                                                const CGuiSettings& gui);

    // The sections of the file; on failure the options are untouched and
    // the message says why.
    static TProfileFileResult mReadGameSection(const std::filesystem::path& file, TGameOptions& options);
    static TProfileFileResult mReadGuiSection(const std::filesystem::path& file, TGuiOptions& options);

    // The read sections into the settings. The deal-source kind follows the
    // deal-source type, first with old-style numbers and then, when the set
    // has new-style ones, again with them (which clears the old-style start
    // number); the scoring kind follows the scoring; a seat is human for
    // any value but 0.
    static void mApply(const TGameOptions& options, CGameSettings& game);
    static void mApply(const TGuiOptions& options, CGuiSettings& gui);
};
