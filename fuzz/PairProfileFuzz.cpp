// A pair-profile file and its level file, which players share, as any
// bytes: the bytes up to the first NUL are the profile file, the rest (when
// there is a NUL) its North-South level file. Reading them gives a profile
// that passes the profile check, or a refusal with a message; a conventions
// block the settings refuse leaves the working profile as it was.

#include "bidding/ConventionSettings.h"
#include "fuzz/FuzzSupport.h"
#include "settings/PairProfileFiles.h"

#include <cstdint>
#include <fstream>
#include <string>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::filesystem::path folder = fuzz::ScratchFolder() / "PairProfiles";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Fuzz.tqp", std::ios::binary | std::ios::trunc) << bytes.substr(0, nul);
    std::error_code ignored;
    std::filesystem::remove(folder / "Fuzz-ns.tql", ignored);
    if (nul != std::string::npos)
        std::ofstream(folder / "Fuzz-ns.tql", std::ios::binary | std::ios::trunc) << bytes.substr(nul + 1);

    CPairProfile working;
    working.m_openingRiskiness = 1;
    working.m_levels.mSetAllLevels(4);
    CPairProfile other;
    other.m_levels.mSetAllLevels(2);
    const std::string before = CPairProfileFiles::mProfileText(working) + CPairProfileFiles::mLevelText(working);

    const CPairProfileFiles files(fuzz::ScratchFolder());
    const TProfileFileResult result = files.mRead("Fuzz", CPairProfileFiles::kNorthSouth, working, other);
    if (result.m_ok) {
        Require(working.mIsValid());
        return 0;
    }
    Require(!result.m_message.empty());
    // The level file is read first: a short one stops the read there, with
    // what was read kept. A block the settings refuse is told as a profile
    // that is not valid, one with a line too long to be read as a file that
    // cannot be read; nothing of the file is kept.
    const bool levelsRead = result.m_message.rfind("Error loading pair profile Fuzz", 0) == 0 ||
                            result.m_message.ends_with(" is longer than 254 characters.");
    CConventionSettings block;
    try {
        block.mReadFile(folder / "Fuzz.tqp");
    } catch (const CConventionSettingsError&) {
        if (levelsRead)
            Require(CPairProfileFiles::mProfileText(working) + CPairProfileFiles::mLevelText(working) == before);
    }
    return 0;
}
