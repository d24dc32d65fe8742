#include "platform/AtomicFile.h"

#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

} // namespace

CAtomicFile::CPendingReplacement::~CPendingReplacement() { mDiscard(); }

CAtomicFile::CPendingReplacement::CPendingReplacement(CPendingReplacement&& other) noexcept
    : m_file(std::move(other.m_file)), m_temporary(std::exchange(other.m_temporary, std::string()))
{
}

CAtomicFile::CPendingReplacement& CAtomicFile::CPendingReplacement::operator=(CPendingReplacement&& other) noexcept
{
    if (this != &other) {
        mDiscard();
        m_file = std::move(other.m_file);
        m_temporary = std::exchange(other.m_temporary, std::string());
    }
    return *this;
}

void CAtomicFile::CPendingReplacement::mDiscard() noexcept
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool CAtomicFile::mPrepare(const std::filesystem::path& file, std::string_view text, CPendingReplacement& pending,
                           std::string& error, std::string_view mark)
{
    pending.mDiscard();
    std::string pattern = file.string() + "." + std::string(mark) + std::string(kUnique);
    CFileDescriptor temp(::mkostemp(pattern.data(), O_CLOEXEC));
    if (temp.mGet() < 0) {
        error = ErrnoText("cannot create a temporary file beside", file, errno);
        return false;
    }
    ::fchmod(temp.mGet(), ModeFor(file));
    const bool written =
        StepAllowed(EStep::kWrite, file) && WriteAll(temp.mGet(), text) && ::fsync(temp.mGet()) == 0;
    const int writeErrno = errno;
    const int closeResult = ::close(temp.mRelease());
    if (!written || closeResult != 0) {
        error = ErrnoText("cannot write", file, written ? errno : writeErrno);
        ::unlink(pattern.c_str());
        return false;
    }
    pending.m_file = file;
    pending.m_temporary = std::move(pattern);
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
        error = ErrnoText("cannot replace", m_file, errno);
        mDiscard();
        return false;
    }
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
    CPendingReplacement pending;
    return mPrepare(file, text, pending, error, mark) && pending.mCommit(error);
}

void CAtomicFile::mRemoveTemporaries(const std::filesystem::path& file, std::string_view mark)
{
    if (mark.empty())
        return;
    const std::string stem = file.filename().string() + "." + std::string(mark);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != stem.size() + kUnique.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        const bool unique = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                                        [](char c) {
                                            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= 'a' && c <= 'z');
                                        });
        struct stat status{};
        if (unique && ::lstat(it->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(it->path().c_str());
    }
}

void CAtomicFile::mSetFaultSeam(TFaultSeam seam) { FaultSeam() = std::move(seam); }
