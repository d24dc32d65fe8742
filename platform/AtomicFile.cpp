#include "platform/AtomicFile.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& file)
{
    return what + " " + file.string() + ": " + std::strerror(errno);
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

bool CAtomicFile::mReplace(const std::filesystem::path& file, std::string_view text, std::string& error)
{
    std::string pattern = file.string() + ".XXXXXX";
    CFileDescriptor temp(::mkostemp(pattern.data(), O_CLOEXEC));
    if (temp.mGet() < 0) {
        error = ErrnoText("cannot create a temporary file beside", file);
        return false;
    }
    ::fchmod(temp.mGet(), ModeFor(file));
    const bool written = WriteAll(temp.mGet(), text) && ::fsync(temp.mGet()) == 0;
    const int closeResult = ::close(temp.mRelease());
    if (!written || closeResult != 0) {
        error = ErrnoText("cannot write", pattern);
        ::unlink(pattern.c_str());
        return false;
    }
    if (::rename(pattern.c_str(), file.c_str()) != 0) {
        error = ErrnoText("cannot replace", file);
        ::unlink(pattern.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is on disk too.
    const std::filesystem::path folder = file.parent_path();
    CFileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.mGet() >= 0)
        ::fsync(dir.mGet());
    error.clear();
    return true;
}
