#pragma once

// What the fuzz targets share: the check that aborts (and so is reported
// with its input) and a scratch folder of the fuzzing process for targets
// whose reader takes a file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// A folder of this process under the temporary folder, removed when the
// process ends normally.
inline const std::filesystem::path& ScratchFolder()
{
    struct TFolder {
        std::filesystem::path m_path = std::filesystem::temp_directory_path() /
                                       ("kelvary-fuzz-" + std::to_string(::getpid()));
        TFolder() { std::filesystem::create_directories(m_path); }
        ~TFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    };
    static const TFolder folder;
    return folder.m_path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out));
}

inline std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace fuzz
