// The conventions block of a pair-profile file, which players share, as
// any text. Read onto the defaults of one system or another, it is either
// applied whole or refused with the settings' own error, and a refused
// block leaves the settings as they were. An applied block, written out and
// read again into fresh defaults, gives the same settings.

#include "bidding/ConventionSettings.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <sstream>
#include <string>

using fuzz::Require;

namespace {

std::string Block(const CConventionSettings& settings)
{
    std::ostringstream out;
    settings.mWriteSection(out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const int systems[] = {SAYC, STANDARD_AMERICAN, TWO_OVER_ONE, ACOL, PRECISION};
    CConventionSettings settings;
    settings.mSetSystem(systems[size % std::size(systems)]);
    const std::string before = Block(settings);

    std::istringstream in(text);
    try {
        settings.mReadSection(in);
    } catch (const CConventionSettingsError& error) {
        Require(std::string(error.what()).size() > 0);
        Require(Block(settings) == before);
        return 0;
    }

    const std::string written = Block(settings);
    CConventionSettings again;
    std::istringstream back(written);
    again.mReadSection(back);
    Require(Block(again) == written);
    return 0;
}
