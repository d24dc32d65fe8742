#include "analysis/ScoreFile.h"

#include "analysis/ScoreValues.h"

#include <fstream>
#include <functional>
#include <system_error>

namespace {

// Writes the file beside its final place and renames it over the old one,
// so a failed save leaves the old file as it was.
TScoreFileStatus mWriteAtomically(const std::filesystem::path& file,
                                  const std::function<void(std::ostream&)>& write)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return TScoreFileStatus::kErrorSavingFile;
        write(out);
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return TScoreFileStatus::kErrorSavingFile;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return TScoreFileStatus::kErrorSavingFile;
    }
    return TScoreFileStatus::kOk;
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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return TScoreFileStatus::kErrorOpeningFile;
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
