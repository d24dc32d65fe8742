// The saved-score file as any bytes. A file the loader refuses says so with
// its own status and changes neither sheet nor the scoring method; a file it
// takes, saved again and loaded into fresh sheets, gives the same sheet.

#include "analysis/ScoreFile.h"
#include "fuzz/FuzzSupport.h"
#include "model/Deal.h"

#include <cstdint>
#include <string_view>

using fuzz::Require;

namespace {

// Sheets with something on them, so that a load that changes them shows.
const CDuplicateScore& Duplicate()
{
    static const CDuplicateScore sheet = [] {
        CDuplicateScore s;
        s.mScoreDeal(NORTH, 4, SPADES, 10, 0, true, false);
        s.mScoreDeal(EAST, 3, NOTRUMP, 8, 1, false, true);
        return s;
    }();
    return sheet;
}

const CRubberScore& Rubber()
{
    static const CRubberScore sheet = [] {
        const CDeal deal(1);
        CRubberScore s;
        s.mScoreDeal(NORTH, 4, HEARTS, 9, 0, deal);
        s.mScoreDeal(SOUTH, 2, SPADES, 10, 1, deal);
        return s;
    }();
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = fuzz::ScratchFolder() / "Score.tqs";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));

    int method = 7;
    CDuplicateScore duplicate = Duplicate();
    CRubberScore rubber = Rubber();
    const TScoreFileStatus status = CScoreFile::mLoad(file, method, duplicate, rubber);
    if (status != TScoreFileStatus::kOk) {
        Require(status == TScoreFileStatus::kErrorLoadingScore);
        Require(method == 7 && duplicate == Duplicate() && rubber == Rubber());
        return 0;
    }
    Require(method == SCORING_DUPLICATE || method == SCORING_RUBBER);
    Require(method == SCORING_DUPLICATE ? rubber == Rubber() : duplicate == Duplicate());

    const std::filesystem::path again = fuzz::ScratchFolder() / "Again.tqs";
    const TScoreFileStatus saved = method == SCORING_DUPLICATE ? CScoreFile::mSaveDuplicate(again, method, duplicate)
                                                               : CScoreFile::mSaveRubber(again, method, rubber);
    Require(saved == TScoreFileStatus::kOk);
    int methodAgain = 7;
    CDuplicateScore duplicateAgain;
    CRubberScore rubberAgain;
    Require(CScoreFile::mLoad(again, methodAgain, duplicateAgain, rubberAgain) == TScoreFileStatus::kOk);
    Require(methodAgain == method);
    Require(method == SCORING_DUPLICATE ? duplicateAgain == duplicate : rubberAgain == rubber);
    return 0;
}
