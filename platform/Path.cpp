/*
 * Splits relative names into components and walks them down from a folder, one lookup for each.
 * mResolve does the walk, mFind adds a check that the result exists, and mConfine lets only plain
 * names through to it. Errors met while looking up count as not found, whereas mProgramDirectory
 * throws.
 */
#include "platform/Path.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Both separators end a component and empty ones are dropped, so "A\b//c/" gives "A", "b" and "c".
// Components "." and ".." are kept as they are.
std::vector<std::string> mComponents(std::string_view relative)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A string that was moved from has no promised content, so it is emptied before the
            // next component.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

// The entry of the folder spelled like the name: the exact one when it
// exists, else the first in name order that differs only in case.
std::optional<std::filesystem::path> mFindEntry(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    std::filesystem::path exact = folder / name;
    if (std::filesystem::exists(exact, error))
        return exact;
    std::optional<std::string> best;
    // Directory entries come in no particular order, so the whole folder is read and the smallest
    // match kept. An error ends the loop with the best match so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (CUt::mEqualIgnoringAsciiCase(entry, name) && (!best || entry < *best))
            best = entry;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

} // namespace

std::filesystem::path CPath::mJoin(const std::filesystem::path& folder, std::string_view relative)
{
    std::filesystem::path path = folder;
    for (const std::string& part : mComponents(relative))
        path /= part;
    return path;
}

std::optional<std::filesystem::path> CPath::mFind(const std::filesystem::path& folder, std::string_view relative)
{
    // Resolving keeps the spelling of every component it finds; the rest of
    // the name exists only when every component was found.
    std::filesystem::path path = mResolve(folder, relative);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    return path;
}

std::filesystem::path CPath::mResolve(const std::filesystem::path& folder, std::string_view relative)
{
    std::vector<std::string> parts = mComponents(relative);
    std::filesystem::path path = folder;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        std::optional<std::filesystem::path> next = mFindEntry(path, parts[i]);
        if (!next)
            break;
        path = std::move(*next);
    }
    // From the first missing component on, the rest is appended as spelled.
    for (; i < parts.size(); ++i)
        path /= parts[i];
    return path;
}

bool CPath::mIsPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of UTF-8 letters (0x80 and up) are negative; without the
        // cast they would count as control characters.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::optional<std::filesystem::path> CPath::mConfine(const std::filesystem::path& folder, std::string_view name)
{
    if (!mIsPlainName(name))
        return std::nullopt;
    return mResolve(folder, name);
}

std::filesystem::path CPath::mProgramDirectory()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty() || !exe.has_parent_path())
        throw std::runtime_error("cannot find the program's own folder from /proc/self/exe: " +
                                 (error ? error.message() : std::string("no path")));
    return exe.parent_path();
}

std::filesystem::path CPath::mConfigDirectory()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. When the password database gives no folder either, the result
    // is "/.config".
    if (!home || !*home) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    return std::filesystem::path(home && *home ? home : "/") / ".config";
}
