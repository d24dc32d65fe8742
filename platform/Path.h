#pragma once

// File names as the program and its data speak them, turned into real paths.
//
// Data files are named the way they always were: relative names with "\"
// between folders ("CPractice\StringNewDBEng.in", "PairProfiles\") and with
// whatever case of letters the author typed ("Cards" or "cards"). Joining
// accepts both separators, and finding looks an existing file up one
// component at a time without regard to case.
//
// Names that come from outside (a profile name typed by the user, a book
// named in a link, an entry of a tournament list) are a different matter:
// they may only name a file directly inside their folder, so they are
// checked to be a plain file name (no separator, not "." or "..", no
// control character) before they are joined.

#include <filesystem>
#include <optional>
#include <string_view>

class CPath {
public:
    // The folder and the relative name, with "\" and "/" both taken as
    // separators and empty components dropped. Nothing is looked up.
    static std::filesystem::path mJoin(const std::filesystem::path& folder, std::string_view relative);

    // The existing file or folder that the relative name means under the
    // folder, each component matched exactly when it exists and otherwise
    // without regard to case (the first match in name order when several
    // differ only in case); nothing when some component is missing.
    static std::optional<std::filesystem::path> mFind(const std::filesystem::path& folder,
                                                      std::string_view relative);

    // The path to open or create: the existing one when mFind finds it,
    // otherwise the joined name with as many leading folders as exist
    // replaced by their real spelling (so a new file lands in "cards/" when
    // the name says "Cards\").
    static std::filesystem::path mResolve(const std::filesystem::path& folder, std::string_view relative);

    // True when the name is one plain file name: not empty, no "/" or "\",
    // not "." or "..", no control character.
    static bool mIsPlainName(std::string_view name);

    // A name from outside resolved inside its folder (mResolve), or nothing
    // when it is not a plain name.
    static std::optional<std::filesystem::path> mConfine(const std::filesystem::path& folder,
                                                         std::string_view name);

    // The folder that holds the running executable (from /proc/self/exe).
    // Throws std::runtime_error when it cannot be found.
    static std::filesystem::path mProgramDirectory();

    // $XDG_CONFIG_HOME when it is set and absolute, else $HOME/.config (the
    // password database's home when HOME is unset).
    static std::filesystem::path mConfigDirectory();
};
