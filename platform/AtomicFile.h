#pragma once

// Replacing a file's whole content so that a crash or a full disk never
// leaves half a file: the text goes to a temporary file beside it, is
// flushed to the disk and renamed over the old file. A file that existed
// keeps its permissions; a new one gets rw-r--r-- less the umask. A failure
// names the file being replaced, never its temporary.
//
// Files that must change together (a match and its deal file) are written
// first (mPrepare) and put in place afterwards (CPendingReplacement::
// mCommit), each in one rename.
//
// The temporary is "<file>.XXXXXX", six letters or digits. A program killed
// before the rename leaves it behind: a caller that wants to clear such
// strays names its temporaries with a mark of its own ("<file>.<mark>XXXXXX")
// and removes them at its next save (mRemoveTemporaries). Its writer holds
// a lock on the temporary (flock) from its creation until it lets go of the
// replacement, so that the clean-up of another program saving the same file
// passes over it; a program that ends lets go of its locks.

#include "platform/RegularFile.h"
#include "platform/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace CAtomicFile {

// A text written beside its file and flushed, not yet in place. Dropped
// uncommitted, its temporary file is removed and the file stays as it was.
class CPendingReplacement {
public:
    CPendingReplacement() = default;
    ~CPendingReplacement();
    CPendingReplacement(CPendingReplacement&& other) noexcept;
    CPendingReplacement& operator=(CPendingReplacement&& other) noexcept;
    CPendingReplacement(const CPendingReplacement&) = delete;
    CPendingReplacement& operator=(const CPendingReplacement&) = delete;

    // Renames the temporary over the file and flushes the folder. True
    // when the file holds the text afterwards; otherwise the file is as it
    // was and error says why. The lock is held on after the rename, on the
    // file put in place, until the replacement is let go of.
    bool mCommit(std::string& error);

    // The stamp of the text's file as written (not found when nothing is
    // written): its device and inode are the file's once it is in place.
    NRegularFile::TFileStamp mStamp() const;

private:
    friend bool mPrepare(const std::filesystem::path& file, std::string_view text, CPendingReplacement& pending,
                         std::string& error, std::string_view mark);
    void mDiscard() noexcept;

    std::filesystem::path m_file;
    std::string m_temporary; // empty when there is nothing to put in place
    CFileDescriptor m_lock;  // the text's file, locked
};

// Writes the text beside the file for a later commit, the temporary named
// with the mark. False, with nothing left behind, when it cannot be
// written.
bool mPrepare(const std::filesystem::path& file, std::string_view text, CPendingReplacement& pending,
              std::string& error, std::string_view mark = {});

// True when the file holds the text afterwards; otherwise the old file is
// as it was and error says why.
bool mReplace(const std::filesystem::path& file, std::string_view text, std::string& error,
              std::string_view mark = {});

// Removes the temporaries of the file named with the (non-empty) mark that
// lie beside it: regular files named "<file>.<mark>" and six letters or
// digits that no live program holds, nothing else.
void mRemoveTemporaries(const std::filesystem::path& file, std::string_view mark);

// Removes the regular file unless a live program holds its lock (a
// temporary being written, or a file a replacement not yet let go of put in
// place). True when the file is gone.
bool mRemoveUnlessHeld(const std::filesystem::path& file);

// The steps of a replacement that can fail.
enum class EStep { kWrite, kRename };
// For tests: called before each step with the file being replaced; an
// errno value other than 0 makes the step fail with it. Empty: no fault.
using TFaultSeam = std::function<int(EStep step, const std::filesystem::path& file)>;
void mSetFaultSeam(TFaultSeam seam);

} // namespace CAtomicFile
