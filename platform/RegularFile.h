#pragma once

// Reading a whole file that the user or another program may have put
// anything in place of: only a regular file is read, and never more than a
// limit. A named pipe is not waited on, a device or a folder is not read
// from, and of a file larger than the limit no more than the limit and one
// byte is read, so that no path can hang the reader or fill the memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace NRegularFile {

// How reading a file went.
enum class TRead { kMissing, kRead, kNotAFile, kTooLarge, kFailed };

// Reads the whole file into bytes when it is a regular file of at most
// `limit` bytes; bytes is empty otherwise. `kind` is the file type
// (S_IFMT bits) of what the path leads to, 0 when it could not be looked
// at, S_IFLNK for a link that leads back to itself. errno says why
// kFailed.
TRead mRead(const std::filesystem::path& file, std::string& bytes, std::size_t limit, mode_t& kind);

// The same without the file type.
TRead mRead(const std::filesystem::path& file, std::string& bytes, std::size_t limit);

// What a path that leads to no regular file is, for a message: "it is a
// folder, not a file", "it is a named pipe, not a file", "it is a link that
// leads back to itself, not to a file", ...
std::string mNotAFileText(mode_t kind);

// Why a read that did not give kRead failed, for a message ("there is no
// such file", "it is a named pipe, not a file", "it is larger than 64 MB",
// the system's reason); asked at once, while errno still holds it.
std::string mWhyNotRead(TRead read, mode_t kind, std::size_t limit);

// What a reader tells the user of a file it cannot read: its own message,
// then on a line of its own the file and why, ended by a full stop ("Error
// reading options from file!\n/home/ann/club.opt: line 7 is longer than 255
// characters."). Bytes of the file's name or of why that are no UTF-8 are
// read as Windows-1252.
std::string mFaultText(std::string_view message, const std::filesystem::path& file, std::string_view why);

// What identifies a file's content on disk: the content changed when any
// of this did.
struct TFileStamp {
    bool m_exists = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    std::int64_t m_modifiedNs = 0;

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of what the path leads to; m_exists false when nothing.
TFileStamp mStamp(const std::filesystem::path& file);
// The stamp of the open file; m_exists false when it cannot be looked at.
TFileStamp mStamp(int descriptor);

} // namespace NRegularFile
