#pragma once

// How a match's two files are saved together (CMatch::mSave): each is
// replaced whole (CAtomicFile), and while the two are put in place one after
// the other a mark beside the match file says that they may not belong
// together. A save cut short between the two keeps the mark and both files,
// and CMatch::mLoad reports them with kPairMayNotMatch, leaving both as they
// are; a failed save that cannot put the old deal file back keeps the mark
// too.

#include <filesystem>

namespace NMatchSaving {

// The result of CMatch::mLoad for a pair whose last save was cut short.
constexpr int kPairMayNotMatch = 7;

// The mark of a save under way: "<match file>.saving".
std::filesystem::path mSavingMark(const std::filesystem::path& matchFile);

} // namespace NMatchSaving
