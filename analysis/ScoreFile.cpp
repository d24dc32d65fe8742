#include "analysis/ScoreFile.h"

#include "analysis/ScoreValues.h"
#include "platform/AtomicFile.h"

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
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return last == std::string::npos || text.find('\n', last) != std::string::npos;
}

} // namespace

TScoreFileStatus CScoreFile::mSaveDuplicate(const std::filesystem::path& file, int scoringMethod,
                                            const CDuplicateScore& sheet)
{
    if (scoringMethod != SCORING_DUPLICATE)
        return TScoreFileStatus::kErrorSavingScore;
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
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return TScoreFileStatus::kErrorOpeningFile;
    std::ostringstream whole;
    whole << stream.rdbuf();
    if (stream.bad())
        return TScoreFileStatus::kErrorOpeningFile;
    const std::string text = whole.str();
    if (!mEndsWithLineEnd(text))
        return TScoreFileStatus::kErrorLoadingScore;
    std::istringstream in(text);
    CScoreValueReader reader(in);
    int method = 0;
    if (!reader.mRead(method, SCORING_DUPLICATE, SCORING_RUBBER))
        return TScoreFileStatus::kErrorLoadingScore;
    CDuplicateScore readDuplicate = duplicate;
    CRubberScore readRubber = rubber;
    const bool read = method == SCORING_DUPLICATE ? readDuplicate.mRead(in) : readRubber.mRead(in);
    if (!read || !reader.mAtEnd())
        return TScoreFileStatus::kErrorLoadingScore;
    scoringMethod = method;
    if (method == SCORING_DUPLICATE)
        duplicate = readDuplicate;
    else
        rubber = readRubber;
    return TScoreFileStatus::kOk;
}

const char* CScoreFile::mMessage(TScoreFileStatus status)
{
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
