/*
 * Replaces a file by writing the text to a locked temporary beside it, flushing that and renaming
 * it over the file. mPrepare makes the temporary and hands its name and locked descriptor to a
 * CPendingReplacement; mCommit does the rename, and an object dropped or reused without a commit
 * removes its temporary. The clean-up functions rely on the same lock: they delete a file only
 * when they can take its lock at once. System failures are reported through errno, which is turned
 * into text before any clean-up call can change it.
 */
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What mkostemp makes unique in a temporary's name.
constexpr std::string_view kUnique = "XXXXXX";

CAtomicFile::TFaultSeam& FaultSeam()
{
    static CAtomicFile::TFaultSeam seam;
    return seam;
}

// False, with errno set, when the seam fails the step.
bool StepAllowed(CAtomicFile::EStep step, const std::filesystem::path& file)
{
    const CAtomicFile::TFaultSeam& seam = FaultSeam();
    if (!seam)
        return true;
    const int fault = seam(step, file);
    errno = fault;
    return fault == 0;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& file, int number)
{
    return what + " " + file.string() + ": " + std::strerror(number);
}

bool WriteAll(int fd, std::string_view text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the next round goes on from done. A signal that
        // arrives before any byte is written is no failure.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode the new file gets: the old file's, or 0644 less the umask.
mode_t ModeFor(const std::filesystem::path& file)
{
    struct stat info{};
    if (::stat(file.c_str(), &info) == 0)
        return info.st_mode & 07777;
    // The mask can be read only by setting it, so the second call puts the old one back. With a
    // mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Lock(int fd, int how)
{
    while (::flock(fd, how) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// A new temporary from the pattern (its X's replaced), locked; -1 with
// errno set when none could be made. Between its creation and its lock,
// another program's clean-up may take the lock and remove it: a temporary
// whose name has gone is made again.
int CreateLockedTemporary(std::string& pattern)
{
    const std::string original = pattern;
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // mkostemp overwrites the X's and insists on finding them, so each attempt starts from the
        // pattern afresh.
        pattern = original;
        CFileDescriptor temp(::mkostemp(pattern.data(), O_CLOEXEC));
        if (temp.mGet() < 0 || !Lock(temp.mGet(), LOCK_EX))
            return -1;
        struct stat held{};
        struct stat named{};
        if (::fstat(temp.mGet(), &held) != 0)
            return -1;
        // The lock belongs to the opened file, not to its name, so the name must still lead to
        // that same device and inode. lstat looks at the name itself rather than at what a link
        // points to.
        if (::lstat(pattern.c_str(), &named) == 0 && SameFile(held, named))
            return temp.mRelease();
    }
    errno = EEXIST;
    return -1;
}

} // namespace

CAtomicFile::CPendingReplacement::~CPendingReplacement() { mDiscard(); }

// The exchange leaves other.m_temporary empty for certain, which a plain move does not promise; a
// name left there would make the other destructor unlink the temporary now owned here.
CAtomicFile::CPendingReplacement::CPendingReplacement(CPendingReplacement&& other) noexcept
    : m_file(std::move(other.m_file)), m_temporary(std::exchange(other.m_temporary, std::string())),
      m_lock(std::move(other.m_lock))
{
}

CAtomicFile::CPendingReplacement& CAtomicFile::CPendingReplacement::operator=(CPendingReplacement&& other) noexcept
{
    // Moving onto itself must not discard its own temporary. In other cases the old temporary goes
    // first, because the assignment loses its name.
    if (this != &other) {
        mDiscard();
        m_file = std::move(other.m_file);
        m_temporary = std::exchange(other.m_temporary, std::string());
        m_lock = std::move(other.m_lock);
    }
    return *this;
}

void CAtomicFile::CPendingReplacement::mDiscard() noexcept
{
    // Removed while still locked, so that no clean-up takes it meanwhile.
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    m_lock.mClose();
}

NRegularFile::TFileStamp CAtomicFile::CPendingReplacement::mStamp() const
{
    // Asked through the descriptor, not the name, so it still works after the rename.
    return NRegularFile::mStamp(m_lock.mGet());
}

bool CAtomicFile::mPrepare(const std::filesystem::path& file, std::string_view text, CPendingReplacement& pending,
                           std::string& error, std::string_view mark)
{
    pending.mDiscard();
    std::string pattern = file.string() + "." + std::string(mark) + std::string(kUnique);
    CFileDescriptor temp(CreateLockedTemporary(pattern));
    if (temp.mGet() < 0) {
        error = ErrnoText("cannot create a temporary file beside", file, errno);
        return false;
    }
    ::fchmod(temp.mGet(), ModeFor(file));
    // The order counts: the text must be on disk before mCommit renames it, or a crash could leave
    // the file's name on incomplete content. The first step to fail ends the chain, and its errno
    // goes into the message below.
    const bool written =
        StepAllowed(EStep::kWrite, file) && WriteAll(temp.mGet(), text) && ::fsync(temp.mGet()) == 0;
    if (!written) {
        error = ErrnoText("cannot write", file, errno);
        ::unlink(pattern.c_str());
        return false;
    }
    // Only a complete, flushed text reaches pending. After a failure pending holds no temporary,
    // and mCommit refuses it.
    pending.m_file = file;
    pending.m_temporary = std::move(pattern);
    pending.m_lock = std::move(temp);
    error.clear();
    return true;
}

bool CAtomicFile::CPendingReplacement::mCommit(std::string& error)
{
    if (m_temporary.empty()) {
        error = "nothing was written for " + m_file.string();
        return false;
    }
    if (!StepAllowed(EStep::kRename, m_file) || ::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
        // The message is made before mDiscard, whose unlink may change errno.
        error = ErrnoText("cannot replace", m_file, errno);
        mDiscard();
        return false;
    }
    // The temporary's name is free from here on; clearing it keeps the destructor from unlinking
    // another file that takes the name later. m_lock stays, as the lock follows the file through
    // the rename.
    m_temporary.clear();
    // The rename itself lasts only once the folder is on disk too.
    const std::filesystem::path folder = m_file.parent_path();
    CFileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.mGet() >= 0)
        ::fsync(dir.mGet());
    error.clear();
    return true;
}

bool CAtomicFile::mReplace(const std::filesystem::path& file, std::string_view text, std::string& error,
                           std::string_view mark)
{
    // Lives only for this call, so the lock ends on return, whether or not the commit succeeded.
    CPendingReplacement pending;
    return mPrepare(file, text, pending, error, mark) && pending.mCommit(error);
}

void CAtomicFile::mRemoveTemporaries(const std::filesystem::path& file, std::string_view mark)
{
    // Without a mark, a neighbour such as "match.backup" would fit the pattern for the file
    // "match": a dot and six letters.
    if (mark.empty())
        return;
    const std::string stem = file.filename().string() + "." + std::string(mark);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For "a.txt" and the mark "tmp" the stem "a.txt.tmp" has 9 characters, so only names of
        // 15 that begin with it go on to the test of the last six.
        if (name.size() != stem.size() + kUnique.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        const bool unique = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                                        [](char c) {
                                            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= 'a' && c <= 'z');
                                        });
        if (unique)
            mRemoveUnlessHeld(it->path());
    }
}

bool CAtomicFile::mRemoveUnlessHeld(const std::filesystem::path& file)
{
    // Neither a link followed nor a named pipe waited on.
    CFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.mGet() < 0)
        return errno == ENOENT;
    struct stat held{};
    // The type is tested before locking, so a folder or pipe is turned away first. LOCK_NB makes a
    // lock held elsewhere an immediate false instead of a wait.
    if (::fstat(fd.mGet(), &held) != 0 || !S_ISREG(held.st_mode) || !Lock(fd.mGet(), LOCK_EX | LOCK_NB))
        return false;
    // The name still leads to the file locked (a writer's rename may have
    // put another in its place meanwhile).
    struct stat named{};
    if (::lstat(file.c_str(), &named) != 0)
        return errno == ENOENT;
    // A different file under the name is left alone and gives false. The unlink happens with the
    // lock still held, and finding the name already gone counts as success.
    return SameFile(held, named) && (::unlink(file.c_str()) == 0 || errno == ENOENT);
}

// The seam applies to all later replacements in the process until another call changes it; an
// empty one turns the faults off.
void CAtomicFile::mSetFaultSeam(TFaultSeam seam) { FaultSeam() = std::move(seam); }
