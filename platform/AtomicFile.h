#pragma once

// Replacing a file's whole content so that a crash or a full disk never
// leaves half a file: the text goes to a temporary file beside it, is
// flushed to the disk and renamed over the old file. A file that existed
// keeps its permissions; a new one gets rw-r--r-- less the umask.

#include <filesystem>
#include <string>
#include <string_view>

namespace CAtomicFile {

// True when the file holds the text afterwards; otherwise the old file is
// as it was and error says why.
bool mReplace(const std::filesystem::path& file, std::string_view text, std::string& error);

} // namespace CAtomicFile
