#include "platform/RegularFile.h"

#include "platform/FileDescriptor.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NRegularFile::TRead NRegularFile::mRead(const std::filesystem::path& file, std::string& bytes, std::size_t limit,
                                        mode_t& kind)
{
    bytes.clear();
    kind = 0;
    // Opened without waiting for a writer (a named pipe) and without taking
    // a terminal; what it is is looked at before anything is read.
    CFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.mGet() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return TRead::kMissing;
        // A socket, or a link that leads nowhere but back to itself.
        if (errno == ENXIO || errno == ELOOP) {
            kind = errno == ENXIO ? S_IFSOCK : S_IFLNK;
            return TRead::kNotAFile;
        }
        return TRead::kFailed;
    }
    struct stat status{};
    if (::fstat(fd.mGet(), &status) != 0)
        return TRead::kFailed;
    kind = status.st_mode & S_IFMT;
    if (!S_ISREG(status.st_mode))
        return TRead::kNotAFile;
    if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > limit)
        return TRead::kTooLarge;
    // One read into a buffer of the size the file has, then reads of a
    // small buffer until its end: a file that grows meanwhile is read on to
    // the limit and one byte more, and the bytes take no more room than the
    // file (a buffer grown past its size would hold twice a long file).
    const auto readSome = [&fd](char* into, std::size_t want) -> ssize_t {
        for (;;) {
            const ssize_t n = ::read(fd.mGet(), into, want);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    };
    bytes.resize(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
    std::size_t had = 0;
    while (had < bytes.size()) {
        const ssize_t n = readSome(bytes.data() + had, bytes.size() - had);
        if (n < 0) {
            bytes.clear();
            return TRead::kFailed;
        }
        if (n == 0)
            break;
        had += static_cast<std::size_t>(n);
    }
    bytes.resize(had);
    char more[1 << 16];
    while (bytes.size() <= limit) {
        const ssize_t n = readSome(more, std::min(sizeof more, limit + 1 - bytes.size()));
        if (n < 0) {
            bytes.clear();
            return TRead::kFailed;
        }
        if (n == 0)
            return TRead::kRead;
        bytes.append(more, static_cast<std::size_t>(n));
    }
    bytes.clear();
    return TRead::kTooLarge;
}

NRegularFile::TRead NRegularFile::mRead(const std::filesystem::path& file, std::string& bytes, std::size_t limit)
{
    mode_t kind = 0;
    return mRead(file, bytes, limit, kind);
}

std::string NRegularFile::mNotAFileText(mode_t kind)
{
    switch (kind) {
    case S_IFDIR: return "it is a folder, not a file";
    case S_IFIFO: return "it is a named pipe, not a file";
    case S_IFCHR:
    case S_IFBLK: return "it is a device, not a file";
    case S_IFSOCK: return "it is a socket, not a file";
    case S_IFLNK: return "it is a link that leads back to itself, not to a file";
    default: return "it is not a file";
    }
}

std::string NRegularFile::mWhyNotRead(TRead read, mode_t kind, std::size_t limit)
{
    switch (read) {
    case TRead::kMissing: return "there is no such file";
    case TRead::kNotAFile: return mNotAFileText(kind);
    case TRead::kTooLarge: return "it is larger than " + std::to_string(limit >> 20) + " MB";
    case TRead::kRead: return {};
    case TRead::kFailed: break;
    }
    return std::strerror(errno);
}

std::string NRegularFile::mFaultText(std::string_view message, const std::filesystem::path& file,
                                     std::string_view why)
{
    // What the file holds and its name may be any bytes: the message is
    // UTF-8 all the same.
    std::string text = std::string(message) + "\n" + CUt::mUtf8OrWindows1252(file.string()) + ": " +
                       CUt::mUtf8OrWindows1252(why);
    if (text.back() != '.' && text.back() != '!' && text.back() != '?')
        text += '.';
    return text;
}

namespace {

NRegularFile::TFileStamp StampOf(const struct stat& status)
{
    NRegularFile::TFileStamp stamp;
    stamp.m_exists = true;
    stamp.m_device = status.st_dev;
    stamp.m_inode = status.st_ino;
    stamp.m_size = status.st_size;
    stamp.m_modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

NRegularFile::TFileStamp NRegularFile::mStamp(const std::filesystem::path& file)
{
    struct stat status{};
    return ::stat(file.c_str(), &status) == 0 ? StampOf(status) : TFileStamp();
}

NRegularFile::TFileStamp NRegularFile::mStamp(int descriptor)
{
    struct stat status{};
    return descriptor >= 0 && ::fstat(descriptor, &status) == 0 ? StampOf(status) : TFileStamp();
}
