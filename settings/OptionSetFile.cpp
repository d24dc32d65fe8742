/*
 * Writes the game and display options as one text file of commented value lines, and reads each
 * section back on its own. A section reader checks the version line, finds the section's marker
 * and hands out values by position; the first failure ends the reading and becomes the result.
 * Values gather in a local set that reaches the caller after the end marker is found, and mApply
 * then copies it into the settings. Game lines are listed separately in mText and
 * mReadGameSection, so the two must change together; apart from the pictures, kGuiLines gives the
 * display lines to both.
 */
#include "settings/OptionSetFile.h"

#include "platform/AtomicFile.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "platform/TextEncoding.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "settings/SettingRanges.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

constexpr const char* kLineEnd = "\r\n";
// Markers are searched for with their exact case and anywhere in a line, so other text around one
// does not hide it.
constexpr const char* kGameStart = "#START GD SECTION";
constexpr const char* kGameEnd = "#end GD section";
constexpr const char* kGuiStart = "#START GUI SECTION";
constexpr const char* kGuiEnd = "#end GUI section";
constexpr int kCannotSaveId = 9561; // "Could not save the options to %s: %s"

// Named here because the reader needs them too: mName measures a name's line together with the
// comment it will be written with.
constexpr const char* kNsNameComment = "pair prof name NS";
constexpr const char* kEwNameComment = "pair prof name EW";
// Indexed by seat, so the order must follow TPlayer from NORTH to WEST.
constexpr const char* kPlayerTypeComments[4] = {"player type[NORTH]", "player type[ EAST]", "player type[SOUTH]",
                                                "player type[ WEST]"};
constexpr const char* kPictureComments[4] = {"picture index of NORTH player", "picture index of  EAST player",
                                             "picture index of SOUTH player", "picture index of  WEST player"};

// One value line of the display section: a flag, a number or a colour of
// the display settings, the comment written after it, and for a number
// what it is and the range it lies in.
struct TGuiLine {
    const char* m_comment;
    // A table line sets either m_flag or m_number. The writer, the reader and mApply test m_flag
    // alone and take a null one to mean that m_number can be used.
    bool CGuiSettings::*m_flag = nullptr;
    int CGuiSettings::*m_number = nullptr;
    const char* m_name = nullptr;
    TSettingRange m_range{0, 0};
};

// Lines 19 to 42; the four pictures follow.
const TGuiLine kGuiLines[] = {
    {"toolbar showing", &CGuiSettings::m_ToolbarShowing},
    {"statusbar showing", &CGuiSettings::m_StatusBarShowing},
    {"card faces", nullptr, &CGuiSettings::m_CardFaces, "the card-face style", NSettingRanges::kCardFaces},
    {"table color", nullptr, &CGuiSettings::m_TableColor, "the table color", NSettingRanges::kColour},
    {"table text color", nullptr, &CGuiSettings::m_TableTextColor, "the table text color", NSettingRanges::kColour},
    {"highlight color", nullptr, &CGuiSettings::m_HighlightColor, "the highlight color", NSettingRanges::kColour},
    {"cardback color", nullptr, &CGuiSettings::m_CardBackColor, "the cardback color", NSettingRanges::kColour},
    {"pause after trick", &CGuiSettings::m_PauseAfterTrick},
    {"hint display", nullptr, &CGuiSettings::m_HintDisplay, "the hint display", NSettingRanges::kHintDisplay},
    {"ppl display auction when loading", &CGuiSettings::m_PplDisplayAuction},
    {"ppl display play when loading", &CGuiSettings::m_PplDisplayPlay},
    {"ppl display all hands when loading", &CGuiSettings::m_PplDisplayAllHands},
    {"sound greetings", &CGuiSettings::m_SoundGreetings},
    {"sound bids and plays", &CGuiSettings::m_SoundBidsAndPlays},
    {"sound hints", &CGuiSettings::m_SoundHints},
    {"duplicate replay invisible", &CGuiSettings::m_DRInvisible},
    {"duplicate replay immediate", &CGuiSettings::m_DRImmediate},
    {"delay", nullptr, &CGuiSettings::m_Delay, "the delay (milliseconds)", NSettingRanges::kDelay},
    {"always auto play quick", &CGuiSettings::m_AAutoPlayQuick},
    {"always bid for contract", &CGuiSettings::m_ABidForContract},
    {"do not rotate hands", &CGuiSettings::m_ADoNotRotateHands},
    {"always auto play singletons", &CGuiSettings::m_AAutoPlaySingletons},
    // The arrow's line has always carried the comment of the line before.
    {"always auto play singletons", &CGuiSettings::m_ADoNotDisplayArrow},
    {"save settings on exit", &CGuiSettings::m_SaveOptionsOnExit},
};
constexpr int kGuiLineCount = static_cast<int>(std::size(kGuiLines));
// The table's 24 lines and the four pictures make 28 values. A line added without raising
// kGuiValueCount stops the build here, before an option set's array could be too short for it.
static_assert(kGuiLineCount + 4 == COptionSetFile::kGuiValueCount);

// The semicolon parts the value from its comment: a value of 3 with the comment "deal source"
// gives 3, a tab, "; deal source" and the line end.
std::string Line(std::string_view value, std::string_view comment)
{
    return std::string(value) + "\t; " + std::string(comment) + kLineEnd;
}

std::string Line(int value, std::string_view comment)
{
    return Line(std::to_string(value), comment);
}

// A name in Windows-1252 where every character has a byte there; a name
// with others stays UTF-8, which the reader takes as well (as it does the
// rare name whose Windows-1252 bytes would read as other UTF-8).
std::string NameBytes(std::string_view utf8)
{
    std::string bytes;
    // Converting back guards against bytes that are valid in both encodings. The two characters
    // "Ã©" would become the bytes C3 A9, which the reader takes for the UTF-8 form of "é", so such
    // a name is kept in UTF-8.
    if (CUt::mUtf8ToWindows1252(utf8, bytes) && CUt::mUtf8OrWindows1252(bytes) == utf8)
        return bytes;
    return std::string(utf8);
}

// A value's text as a message shows it: its first characters (any bytes
// read as UTF-8 or Windows-1252), in quotes.
std::string Shown(std::string_view bytes)
{
    constexpr std::size_t kShownLength = 40;
    const std::string text = CUt::mUtf8OrWindows1252(bytes);
    std::size_t cut = std::min(text.size(), kShownLength);
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to that character's
    // first byte. With a two-byte letter at offsets 39 and 40, the cut goes from 40 to 39 and the
    // letter is left out whole.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + text.substr(0, cut) + (cut < text.size() ? "...\"" : "\"");
}

// The file opened at the first value line of its section, after the
// version line has been checked; or the failure, which names the file and
// says what is wrong with it (and on which line).
class CSectionReader {
public:
    // Far more than an option set holds.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    // On success the stream stands just behind the marker line. A failure is not thrown but kept
    // in m_result, so the caller has to ask mOk before reading values.
    CSectionReader(const std::filesystem::path& file, const char* marker) : m_file(file), m_marker(marker)
    {
        std::string bytes;
        mode_t kind = 0;
        const NRegularFile::TRead read = NRegularFile::mRead(file, bytes, kMaxFileBytes, kind);
        if (read != NRegularFile::TRead::kRead) {
            mFail(COptionSetFile::kErrorReadingId, NRegularFile::mWhyNotRead(read, kind, kMaxFileBytes));
            return;
        }
        // From here on the lines come from this copy in memory; the file itself is not read again.
        m_in.str(std::move(bytes));
        const auto version = mLine();
        if (!version)
            return;
        // The version is checked before the marker is looked for, since values are taken by
        // position and another version's lines could not be relied on to match.
        if (CPairProfileFiles::mValueOf(*version) != COptionSetFile::kVersion) {
            const std::string_view value = CPairProfileFiles::mValueText(*version);
            mFail(COptionSetFile::kWrongVersionId,
                  "line 1 holds " + (value.empty() ? std::string("nothing") : Shown(value)) + ", not the version " +
                      std::to_string(COptionSetFile::kVersion));
            return;
        }
        // Lines before the marker are passed over without a look at their values. This is how the
        // display section is reached past the game section, and why a bad game value does not keep
        // the display options from being read.
        for (;;) {
            const auto line = mLine();
            if (!line)
                return;
            if (line->find(marker) != std::string::npos)
                break;
        }
        // From now on, running out of lines means a missing value and no longer a missing marker;
        // mLine chooses its message by this flag.
        m_inSection = true;
        m_result = {true, {}};
    }

    bool mOk() const { return m_result.m_ok; }
    const TProfileFileResult& mResult() const { return m_result; }

    // The next line; nothing (and the failure noted) when it cannot be read.
    std::optional<std::string> mLine()
    {
        std::string line;
        // Counted before the read, so a message names the line that failed. Reaching the end while
        // the count is 1 therefore means the file had no line at all.
        ++m_lineNumber;
        switch (CPairProfileFiles::mNextLine(m_in, line)) {
        case CPairProfileFiles::ELine::kLine:
            // Only the file's last line can lack its line end.
            m_lineEnded = !m_in.eof();
            return line;
        case CPairProfileFiles::ELine::kTooLong:
            mFail(COptionSetFile::kErrorReadingId, "line " + std::to_string(m_lineNumber) + " is longer than " +
                                                       std::to_string(CPairProfileFiles::kMaxLineLength) +
                                                       " characters");
            break;
        case CPairProfileFiles::ELine::kEnd:
            if (m_lineNumber == 1)
                mFail(COptionSetFile::kErrorReadingId, "the file is empty");
            else if (!m_inSection)
                mFail(COptionSetFile::kErrorReadingId, std::string("there is no line \"") + m_marker + "\"");
            else
                mFail(COptionSetFile::kErrorReadingId, "the file ends before its last value");
            break;
        }
        return std::nullopt;
    }
    // A value line: the file cut inside it (its last line, without its
    // line end) leaves its value in doubt.
    std::optional<std::string> mValueLine()
    {
        auto line = mLine();
        // A delay of 1000 cut after its second digit would otherwise pass as 10. A complete set
        // never fails here, because the section's end marker follows its last value.
        if (line && !m_lineEnded) {
            mFail(COptionSetFile::kErrorReadingId,
                  "line " + std::to_string(m_lineNumber) + " is cut short: the file ends inside it");
            return std::nullopt;
        }
        return line;
    }
    // A number of the range; the set is unreadable when the line holds
    // anything else. `what` names it for the message ("the preferred
    // dealer").
    std::optional<int> mNumber(const char* what, TSettingRange range)
    {
        // An empty result means the reason has already been noted, either by mValueLine or below,
        // so the caller just returns mResult.
        const auto line = mValueLine();
        if (!line)
            return std::nullopt;
        const std::string_view text = CPairProfileFiles::mValueText(*line);
        const std::optional<int> value = NSettingValue::mRead(text, range);
        if (!value)
            mFail(COptionSetFile::kErrorReadingId, "line " + std::to_string(m_lineNumber) + " holds " +
                                                       (text.empty() ? std::string("nothing") : Shown(text)) +
                                                       ", but " + what + " is " + range.mText());
        return value;
    }
    // A flag: any number, set when it is not 0.
    std::optional<bool> mFlag()
    {
        const auto line = mValueLine();
        if (!line)
            return std::nullopt;
        const std::string_view text = CPairProfileFiles::mValueText(*line);
        // Without a range a 2 sets the flag just as a 1 does, although the writer puts down only 0
        // or 1.
        const std::optional<int> value = NSettingValue::mRead(text, std::nullopt);
        if (!value) {
            mFail(COptionSetFile::kErrorReadingId, "line " + std::to_string(m_lineNumber) + " holds " +
                                                       (text.empty() ? std::string("nothing") : Shown(text)) +
                                                       ", which is no number (0 for no, any other for yes)");
            return std::nullopt;
        }
        return *value != 0;
    }
    // The section's end: the line after its last value.
    bool mEnd(const char* endMarker)
    {
        std::string line;
        ++m_lineNumber;
        // Read directly and not through mLine or mValueLine: their messages speak of missing
        // values, and the display section's end marker may be the file's last line even without a
        // line end. Unlike the start marker, the end marker must be on the very next line, so a
        // section with an extra value line is refused.
        const CPairProfileFiles::ELine read = CPairProfileFiles::mNextLine(m_in, line);
        if (read == CPairProfileFiles::ELine::kLine && line.find(endMarker) != std::string::npos)
            return true;
        mFail(COptionSetFile::kErrorReadingId,
              read == CPairProfileFiles::ELine::kEnd
                  ? std::string("the file ends before the line \"") + endMarker + "\""
                  : "line " + std::to_string(m_lineNumber) + " holds " + Shown(line.substr(0, 40)) +
                        " where the line \"" + endMarker + "\" should stand");
        return false;
    }
    // A profile name: a plain file name, else the set is unreadable. Names
    // that would not read back once written again are refused as well: one
    // starting with a semicolon (read with its comment), holding a
    // section's marker (which the display section's reader would stop at),
    // or whose line grows past the longest line a reader takes once the
    // name is written (a Windows-1252 name mixed with other UTF-8 is
    // written all in UTF-8, two bytes for each accented letter).
    std::optional<std::string> mName(std::string_view comment)
    {
        const auto line = mValueLine();
        if (!line)
            return std::nullopt;
        // Converted first, so that the tests below see the name in UTF-8, the form in which it is
        // kept in the settings.
        std::string name = CUt::mUtf8OrWindows1252(CPairProfileFiles::mValueText(*line));
        if (name.empty()) {
            mFail(COptionSetFile::kErrorReadingId, "line " + std::to_string(m_lineNumber) + " names no pair profile");
            return std::nullopt;
        }
        // The length is that of the line as mText would write it, comment included. The line end
        // is subtracted because the limit applies to a line without it.
        if (!CPath::mIsPlainName(name) || name.front() == ';' || name.find(kGameStart) != std::string::npos ||
            name.find(kGuiStart) != std::string::npos ||
            Line(NameBytes(name), comment).size() - std::char_traits<char>::length(kLineEnd) >
                CPairProfileFiles::kMaxLineLength) {
            mFail(COptionSetFile::kErrorReadingId,
                  "line " + std::to_string(m_lineNumber) + " holds " + Shown(name) + ", which is no pair profile's name");
            return std::nullopt;
        }
        return name;
    }

private:
    // Overwrites the result, after which mOk is false. The message id chooses the wording, and the
    // file and the reason are filled into it.
    void mFail(int messageId, const std::string& why)
    {
        m_result = {false, NRegularFile::mFaultText(CUt::mLoadString(messageId), m_file, why)};
    }

    std::filesystem::path m_file;
    // Not copied, so the marker must outlive the reader; the callers pass string constants.
    const char* m_marker;
    std::istringstream m_in;
    // The line read last, counted from 1; 0 before the first read.
    int m_lineNumber = 0;
    // Whether the line mLine returned last had its line end; mValueLine relies on it.
    bool m_lineEnded = true;
    bool m_inSection = false;
    // Begins as a failure and turns to success once the marker is found, so the constructor's
    // early returns leave the reader not ok.
    TProfileFileResult m_result{false, {}};
};

} // namespace

// The order of the lines is the file format. The reader does not compare the comments, so swapping
// two lines here would put values into the wrong settings without any message if both fit the
// ranges.
std::string COptionSetFile::mText(const CGameSettings& game, const CGuiSettings& gui)
{
    std::string text = Line(kVersion, "options file version number");
    text += kLineEnd;
    text += std::string(kGameStart) + kLineEnd;
    text += Line(game.m_dealSourceType, "deal source");
    text += Line(game.m_PreferredDealer, "preferred dealer");
    text += Line(game.m_PreferredBestHand, "preferred best hand");
    text += Line(game.m_ScoringMethod, "scoring type");
    // The type is written as 1 or 0 and comes back through mFlag as the seat's m_human entry.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        text += Line(game.m_PlayerType[seat] ? 1 : 0, kPlayerTypeComments[seat]);
    text += Line(NameBytes(game.m_nsProfileName), kNsNameComment);
    text += Line(NameBytes(game.m_ewProfileName), kEwNameComment);
    text += Line(game.m_newStyleDealNumbers ? 1 : 0, "using new style deal numbers");
    text += Line(game.m_SaveOptionsOnExit ? 1 : 0, "save settings on exit");
    text += std::string(kGameEnd) + kLineEnd;
    // The blank line needs no handling when reading, as the search for the display section's
    // marker passes over it.
    text += kLineEnd;
    text += std::string(kGuiStart) + kLineEnd;
    // Table order is file order; mReadGuiSection walks the same table by index.
    for (const TGuiLine& line : kGuiLines) {
        if (line.m_flag != nullptr)
            text += Line(gui.*line.m_flag ? 1 : 0, line.m_comment);
        else
            text += Line(gui.*line.m_number, line.m_comment);
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        text += Line(gui.m_ProfPictIndex[seat], kPictureComments[seat]);
    text += std::string(kGuiEnd) + kLineEnd;
    return text;
}

TProfileFileResult COptionSetFile::mWriteOptionsFile(const std::filesystem::path& file, const CGameSettings& game,
                                                     const CGuiSettings& gui)
{
    std::string error;
    // The full text is built before the file is touched. On failure the reason comes back in error
    // and goes into the message with the file's name.
    if (!CAtomicFile::mReplace(file, mText(game, gui), error))
        return {false, CUt::mFormatText(CUt::mLoadString(kCannotSaveId), {file.string(), error})};
    return {true, {}};
}

TProfileFileResult COptionSetFile::mReadGameSection(const std::filesystem::path& file, TGameOptions& options)
{
    CSectionReader reader(file, kGameStart);
    if (!reader.mOk())
        return reader.mResult();
    // Filled apart from the caller's set, so a failure halfway leaves options as it was.
    TGameOptions read;
    // Listed in the order mText writes them, since each mNumber call takes the next line whatever
    // its comment says.
    const std::tuple<int*, const char*, TSettingRange> numbers[] = {
        {&read.m_dealSourceType, "the deal source", NSettingRanges::kDealSourceType},
        {&read.m_preferredDealer, "the preferred dealer", NSettingRanges::kPreferredDealer},
        {&read.m_preferredBestHand, "the preferred best hand", NSettingRanges::kPreferredBestHand},
        {&read.m_scoringMethod, "the scoring type", NSettingRanges::kScoringMethod},
    };
    for (const auto& [number, what, range] : numbers) {
        const auto value = reader.mNumber(what, range);
        if (!value)
            return reader.mResult();
        *number = *value;
    }
    for (bool& human : read.m_human) {
        const auto value = reader.mFlag();
        if (!value)
            return reader.mResult();
        human = *value;
    }
    // Each name goes with its own comment, because the room left for a name depends on the
    // comment's length.
    for (const auto& [name, comment] : {std::pair{&read.m_nsProfileName, kNsNameComment},
                                         std::pair{&read.m_ewProfileName, kEwNameComment}}) {
        auto value = reader.mName(comment);
        if (!value)
            return reader.mResult();
        *name = std::move(*value);
    }
    for (bool* flag : {&read.m_newStyleDealNumbers, &read.m_saveOptionsOnExit}) {
        const auto value = reader.mFlag();
        if (!value)
            return reader.mResult();
        *flag = *value;
    }
    // Checked before anything is handed over: values that all read well are still refused when the
    // section does not end where it should.
    if (!reader.mEnd(kGameEnd))
        return reader.mResult();
    options = std::move(read);
    return {true, {}};
}

TProfileFileResult COptionSetFile::mReadGuiSection(const std::filesystem::path& file, TGuiOptions& options)
{
    CSectionReader reader(file, kGuiStart);
    if (!reader.mOk())
        return reader.mResult();
    static constexpr const char* kPictureNames[4] = {"the picture index of North", "the picture index of East",
                                                     "the picture index of South", "the picture index of West"};
    TGuiOptions read{};
    for (int i = 0; i < kGuiValueCount; ++i) {
        // Stays empty when any of the three branches fails, so the single test after them covers
        // flags, numbers and pictures.
        std::optional<int> value;
        // The pictures follow the table's lines: with 24 of those, index 24 is North's picture and
        // index 27 West's.
        if (i >= kGuiLineCount)
            value = reader.mNumber(kPictureNames[i - kGuiLineCount], NSettingRanges::kPictureIndex);
        else if (kGuiLines[i].m_flag != nullptr) {
            // A flag is stored as 1 or 0 so that it fits the same int array as the numbers; mApply
            // turns it back into a bool.
            if (const auto set = reader.mFlag())
                value = *set ? 1 : 0;
        }
        else
            value = reader.mNumber(kGuiLines[i].m_name, kGuiLines[i].m_range);
        if (!value)
            return reader.mResult();
        read[static_cast<std::size_t>(i)] = *value;
    }
    if (!reader.mEnd(kGuiEnd))
        return reader.mResult();
    options = read;
    return {true, {}};
}

// Values are copied without a range check, so the set should be one that mReadGameSection has
// accepted.
void COptionSetFile::mApply(const TGameOptions& options, CGameSettings& game)
{
    game.m_dealSourceType = options.m_dealSourceType;
    // Cleared first so that the call below does not run with the flag left from the earlier
    // settings. If the set asks for new-style numbers, the call is repeated further down with the
    // flag on; either way the last call is made with the flag at its final value.
    game.m_newStyleDealNumbers = false;
    game.mSetDealSourceKind(options.m_dealSourceType);
    game.m_PreferredDealer = options.m_preferredDealer;
    game.m_PreferredBestHand = options.m_preferredBestHand;
    game.m_ScoringMethod = options.m_scoringMethod;
    // Derived from the scoring method and not stored in the file, so it has to be set anew
    // whenever the method changes.
    game.m_scoringKind = CGameSettings::mScoringKindFor(options.m_scoringMethod);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        game.m_PlayerType[seat] = options.m_human[static_cast<std::size_t>(seat)];
    game.m_nsProfileName = options.m_nsProfileName;
    game.m_ewProfileName = options.m_ewProfileName;
    game.m_newStyleDealNumbers = options.m_newStyleDealNumbers;
    if (game.m_newStyleDealNumbers)
        game.mSetDealSourceKind(options.m_dealSourceType);
    game.m_SaveOptionsOnExit = options.m_saveOptionsOnExit;
}

void COptionSetFile::mApply(const TGuiOptions& options, CGuiSettings& gui)
{
    // Uses the indexes mReadGuiSection filled: entry i belongs to table line i, and the pictures
    // come after the last of them.
    for (int i = 0; i < kGuiLineCount; ++i) {
        const int value = options[static_cast<std::size_t>(i)];
        if (kGuiLines[i].m_flag != nullptr)
            gui.*kGuiLines[i].m_flag = value != 0;
        else
            gui.*kGuiLines[i].m_number = value;
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        gui.m_ProfPictIndex[seat] = options[static_cast<std::size_t>(kGuiLineCount + seat)];
}

// The settings change only after the whole section has been read, so on failure they keep their
// values and the result carries the message.
TProfileFileResult CGameSettings::mReadOptionsFile(const std::filesystem::path& file)
{
    TGameOptions options;
    TProfileFileResult result = COptionSetFile::mReadGameSection(file, options);
    if (result.m_ok)
        COptionSetFile::mApply(options, *this);
    return result;
}

// Opens the file and checks its version independently of the game section, so one of the two reads
// can succeed while the other fails.
TProfileFileResult CGuiSettings::mReadOptionsFile(const std::filesystem::path& file)
{
    COptionSetFile::TGuiOptions options{};
    TProfileFileResult result = COptionSetFile::mReadGuiSection(file, options);
    if (result.m_ok)
        COptionSetFile::mApply(options, *this);
    return result;
}
