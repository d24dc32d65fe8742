#pragma once

// The saved-score file (".tqs"): the game's scoring method on the first line
// (0 duplicate, 1 rubber), then the sheet, one signed decimal value a line.
//
// A save whose method does not match the sheet is refused before the file
// is touched, and a save writes a temporary file that replaces the old one
// only when complete. A load takes the whole file or nothing: a short,
// malformed or out-of-range file changes no sheet, nor does a file cut
// short, which shows as a last value without its line end.

#include "analysis/DuplicateScore.h"
#include "analysis/RubberScore.h"

#include <filesystem>
#include <string>

enum class TScoreFileStatus {
    kOk,
    kErrorSavingFile,  // "Error saving file!"
    kErrorSavingScore, // "Error saving score!"
    kErrorOpeningFile, // "Error opening file!"
    kErrorLoadingScore // "Error loading score!"
};

inline constexpr int SCORING_DUPLICATE = 0;
inline constexpr int SCORING_RUBBER = 1;

class CScoreFile {
public:
    // The file dialogs' filter.
    static constexpr const char* kFilter = "Saved Score (*.tqs)|*.tqs|All Files (*.*)|*.*||";

    static TScoreFileStatus mSaveDuplicate(const std::filesystem::path& file, int scoringMethod,
                                           const CDuplicateScore& sheet);
    static TScoreFileStatus mSaveRubber(const std::filesystem::path& file, int scoringMethod,
                                        const CRubberScore& sheet);
    // On success scoringMethod is the file's method and the sheet of that
    // method holds the file's values; on failure nothing is changed.
    static TScoreFileStatus mLoad(const std::filesystem::path& file, int& scoringMethod, CDuplicateScore& duplicate,
                                  CRubberScore& rubber);
    // The same, with why a file is refused, for the user: where (the line)
    // and what is wrong ("line 1 holds 7: the scoring method is 0 for
    // duplicate or 1 for rubber"); empty on success.
    static TScoreFileStatus mLoad(const std::filesystem::path& file, int& scoringMethod, CDuplicateScore& duplicate,
                                  CRubberScore& rubber, std::string& why);
    // What the user is told of a failed load: the status's text, then the
    // file and why on a line of their own.
    static std::string mLoadMessage(TScoreFileStatus status, const std::filesystem::path& file,
                                    const std::string& why);
    // The text shown for a status ("" for success).
    static const char* mMessage(TScoreFileStatus status);
};
