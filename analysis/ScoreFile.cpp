/*
 * Saves and loads a score file: the scoring method on the first line, then the values of a
 * duplicate or rubber sheet. Saving builds the whole text in memory before the file is replaced.
 * Loading reads the whole file into a string, checks that it is complete, lets the chosen sheet
 * parse it and refuses anything left over. The text is kept throughout because a fault is recorded
 * as an offset, which is turned into a line number for the message. The caller's values change
 * only when the whole load succeeds.
 */
#include "analysis/ScoreFile.h"

#include "analysis/ScoreValues.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Writes the whole file through CAtomicFile, so a failed save leaves the
// old file as it was.
TScoreFileStatus mWriteAtomically(const std::filesystem::path& file,
                                  const std::function<void(std::ostream&)>& write)
{
    std::ostringstream text;
    write(text);
    std::string error;
    return CAtomicFile::mReplace(file, text.str(), error) ? TScoreFileStatus::kOk
                                                          : TScoreFileStatus::kErrorSavingFile;
}

// Every value stands on a line of its own, the last one included: a file
// whose last value has no line end after it was cut short, perhaps inside
// that value.
bool mEndsWithLineEnd(const std::string& text)
{
    // Looks for a line end after the last visible character: "0\n12" fails and "0\n12\n" passes.
    // Text with nothing visible passes as well, so mLoad tests for an empty file first.
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return last == std::string::npos || text.find('\n', last) != std::string::npos;
}

} // namespace

TScoreFileStatus CScoreFile::mSaveDuplicate(const std::filesystem::path& file, int scoringMethod,
                                            const CDuplicateScore& sheet)
{
    // A sheet that does not fit the method in use is refused before the file is touched.
    if (scoringMethod != SCORING_DUPLICATE)
        return TScoreFileStatus::kErrorSavingScore;
    // The method goes first because mLoad needs it to choose which sheet reads the rest.
    return mWriteAtomically(file, [&](std::ostream& out) {
        mWriteScoreValue(out, SCORING_DUPLICATE);
        sheet.mWrite(out);
    });
}

TScoreFileStatus CScoreFile::mSaveRubber(const std::filesystem::path& file, int scoringMethod,
                                         const CRubberScore& sheet)
{
    if (scoringMethod != SCORING_RUBBER)
        return TScoreFileStatus::kErrorSavingScore;
    return mWriteAtomically(file, [&](std::ostream& out) {
        mWriteScoreValue(out, SCORING_RUBBER);
        sheet.mWrite(out);
    });
}

TScoreFileStatus CScoreFile::mLoad(const std::filesystem::path& file, int& scoringMethod, CDuplicateScore& duplicate,
                                   CRubberScore& rubber)
{
    // For callers that need only the status; the explanation is dropped.
    std::string why;
    return mLoad(file, scoringMethod, duplicate, rubber, why);
}

namespace {

// Far more than a score file holds: a rubber sheet's entries are a few
// dozen values each.
constexpr std::size_t kMaxScoreFileBytes = std::size_t{64} << 20;

// The line of the file on which an offset stands.
int LineAt(const std::string& text, std::size_t offset)
{
    // An offset past the end is cut to the text's length, which keeps the count below within the
    // string.
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The lines of the file, a last line without its line end counted.
int LinesIn(const std::string& text)
{
    // Blank lines at the end are not counted, and text with nothing visible has 0 lines.
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return last == std::string::npos ? 0 : LineAt(text, last);
}

// A value as a message shows it: its first characters, in quotes.
std::string Shown(const std::string& word)
{
    constexpr std::size_t kShown = 20;
    std::string text;
    // Control characters and bytes outside printable ASCII become question marks, so a damaged
    // file cannot upset the message. A word of 25 characters shows its first 20 and then dots.
    for (const char c : word.substr(0, kShown))
        text += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F ? '?' : c;
    return "\"" + text + (word.size() > kShown ? "...\"" : "\"");
}

// Why the reader refused a value of the sheet.
std::string ValueFault(const std::string& text, const TScoreValueFault& fault)
{
    // Handled first, since without an offset there is no line or word to show.
    if (fault.m_Ended || fault.m_Offset < 0)
        return "the file is cut short: it ends after line " + std::to_string(LinesIn(text)) +
               ", before the score sheet's last value";
    const std::string where = "line " + std::to_string(LineAt(text, static_cast<std::size_t>(fault.m_Offset))) +
                              " holds " + Shown(fault.m_Word);
    // A reason given with the fault takes precedence over the two general explanations below.
    if (!fault.m_Reason.empty())
        return where + ": " + fault.m_Reason;
    int value = 0;
    const char* first = fault.m_Word.data();
    const char* last = first + fault.m_Word.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole word has to be used up: "12x" parses as 12 but leaves the x, so it is no whole
    // number.
    if (error != std::errc() || end != last)
        return where + ", which is no whole number";
    // The word is a proper number here, so what remains to tell is the range it missed.
    return where + ", outside the range " + std::to_string(fault.m_Low) + " to " + std::to_string(fault.m_High) +
           " of the score sheet's value there";
}

} // namespace

// Checks run from the coarse to the fine, each returning at once with its explanation in why,
// which stays empty on success. The method and sheets passed in are assigned only after the last
// check.
TScoreFileStatus CScoreFile::mLoad(const std::filesystem::path& file, int& scoringMethod, CDuplicateScore& duplicate,
                                   CRubberScore& rubber, std::string& why)
{
    why.clear();
    std::string text;
    mode_t kind = 0;
    const NRegularFile::TRead read = NRegularFile::mRead(file, text, kMaxScoreFileBytes, kind);
    if (read != NRegularFile::TRead::kRead) {
        why = NRegularFile::mWhyNotRead(read, kind, kMaxScoreFileBytes);
        // A file that is too large counts as a bad score, while the other read failures count as a
        // file that could not be opened.
        return read == NRegularFile::TRead::kTooLarge ? TScoreFileStatus::kErrorLoadingScore
                                                      : TScoreFileStatus::kErrorOpeningFile;
    }
    // Has to precede the line-end check, which lets blank text pass.
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        why = "the file is empty";
        return TScoreFileStatus::kErrorLoadingScore;
    }
    if (!mEndsWithLineEnd(text)) {
        why = "the file is cut short: its last line, line " + std::to_string(LinesIn(text)) + ", has no line end";
        return TScoreFileStatus::kErrorLoadingScore;
    }
    std::istringstream in(text);
    TScoreValueFault fault;
    CScoreValueReader reader(in, &fault);
    int method = 0;
    if (!reader.mRead(method, SCORING_DUPLICATE, SCORING_RUBBER)) {
        const int line = fault.m_Offset < 0 ? 1 : LineAt(text, static_cast<std::size_t>(fault.m_Offset));
        why = "line " + std::to_string(line) + " holds " + Shown(fault.m_Word) +
              ", not the scoring method: 0 for duplicate or 1 for rubber";
        return TScoreFileStatus::kErrorLoadingScore;
    }
    // The sheets are read into copies, so a file that fails halfway, or has extra text at its end,
    // leaves the caller's sheets as they were.
    CDuplicateScore readDuplicate = duplicate;
    CRubberScore readRubber = rubber;
    TScoreValueFault sheetFault;
    const bool sheetRead =
        method == SCORING_DUPLICATE ? readDuplicate.mRead(in, &sheetFault) : readRubber.mRead(in, &sheetFault);
    if (!sheetRead) {
        // The detailed text is built only if the sheet recorded a fault; otherwise a general
        // sentence keeps why from being empty.
        why = sheetFault.m_Failed ? ValueFault(text, sheetFault) : "the score sheet cannot be read";
        return TScoreFileStatus::kErrorLoadingScore;
    }
    in >> std::ws;
    // Trailing white space was skipped just above, so a stream not at its end stands on the first
    // character that does not belong to the sheet.
    if (!in.eof()) {
        const std::streamoff at = in.tellg();
        why = "line " + std::to_string(LineAt(text, at < 0 ? text.size() : static_cast<std::size_t>(at))) +
              " holds more after the score sheet's last value";
        return TScoreFileStatus::kErrorLoadingScore;
    }
    // Only the sheet of the method read is replaced; the other keeps its contents.
    scoringMethod = method;
    if (method == SCORING_DUPLICATE)
        duplicate = readDuplicate;
    else
        rubber = readRubber;
    return TScoreFileStatus::kOk;
}

std::string CScoreFile::mLoadMessage(TScoreFileStatus status, const std::filesystem::path& file,
                                     const std::string& why)
{
    // Without an explanation the short status text stands alone, with no file name added.
    if (why.empty())
        return mMessage(status);
    return NRegularFile::mFaultText(mMessage(status), file, why);
}

const char* CScoreFile::mMessage(TScoreFileStatus status)
{
    // Success gives an empty text, as does a value outside the listed ones, so the result is never
    // null.
    switch (status) {
    case TScoreFileStatus::kOk:
        return "";
    case TScoreFileStatus::kErrorSavingFile:
        return "Error saving file!";
    case TScoreFileStatus::kErrorSavingScore:
        return "Error saving score!";
    case TScoreFileStatus::kErrorOpeningFile:
        return "Error opening file!";
    case TScoreFileStatus::kErrorLoadingScore:
        return "Error loading score!";
    }
    return "";
}
