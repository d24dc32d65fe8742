#pragma once

// How a match's two files are saved together (CMatch::mSave): each is
// replaced whole (CAtomicFile), and while the two are put in place one after
// the other a mark beside the match file names the new files (their device
// and inode), so that how far the renames went can be told from the files
// in place. Saves put their files in place one at a time (they hold a lock
// on the match's folder meanwhile, which a load holds shared while it
// reads), and each removes its own mark only. A save cut short between the
// two renames keeps the mark and both files, and CMatch::mLoad reports them
// with kPairMayNotMatch, leaving both as they are; a failed save that
// cannot put the old deal file back keeps the mark too. A mark that shows
// neither rename done (the old pair) or both (the new one) is dropped by
// the load without a word, unless the save that wrote it is still under
// way (it holds the mark's lock). The files written before they are put in
// place are named so that the next save or load of the match finds and
// removes those a killed save left behind, and only those: a live save
// holds its own.

#include <filesystem>

namespace NMatchSaving {

// The result of CMatch::mLoad for a pair whose last save was cut short.
constexpr int kPairMayNotMatch = 7;

// The mark of a save under way: "<match file>.saving".
std::filesystem::path mSavingMark(const std::filesystem::path& matchFile);

// What the temporaries of a match save are named with: "club.mtc.saving-"
// and six letters or digits, the same for the deal file and the mark.
constexpr const char* kTemporaryMark = "saving-";

// Removes the temporaries of the match's files, the deal file's and the
// mark's that a save killed before its renames left behind (mSave and
// mLoad call it); no other file, and none a live save holds.
void mRemoveTemporaries(const std::filesystem::path& matchFile);

} // namespace NMatchSaving
