// levelcheck: do the engine's deals end normally at every thinking level of
// the play-speed presets? Bids and plays the chart check's deals at a table
// of four computers, both sides at each preset's levels, the thinking timed
// on a clock that moves a fixed step at every reading (see LevelCheck.h).
//
//   levelcheck [--deals N] [--first N] [--seed S] [--step MS] [--preset NAME]... [--level L]
//
// Exit code 0 when every deal ended normally, 1 when one did not, 2 for a
// wrong command line.

#include "tools/levelcheck/LevelCheck.h"
#include "tools/NumberArgument.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: levelcheck [options]\n"
    "  --deals N         deals to play at each preset (default 1000)\n"
    "  --first N         number of the first deal (default 1)\n"
    "  --seed S          seed of the deals, as chartcheck's (default 1)\n"
    "  --step MS         milliseconds the thinking clock moves at each reading (default 250)\n"
    "  --preset NAME     only this preset (repeatable): \"Immediate Play\", \"Very Fast Play\",\n"
    "                    \"Fast Play\", \"Moderate Play\", \"Deliberate Play\", \"Very Deliberate Play\"\n"
    "  --level L         the opening lead and every card at level L, 0..40, the calls at 0,\n"
    "                    instead of the presets (repeatable)\n"
    "exit code: 0 every deal ended normally, 1 a deal did not, 2 wrong command line\n";

} // namespace

int main(int argc, char** argv)
{
    TLevelCheckOptions options;
    std::vector<TLevelPreset> presets;
    auto wrong = [](const std::string& why) {
        std::cerr << "levelcheck: " << why << "\n" << kUsage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc)
            return wrong("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
        if (option == "--deals" || option == "--first") {
            const auto n = NumberArgument<long>(value);
            if (!n || *n < (option == "--first" ? 1 : 0))
                return wrong(std::string(option) + " wants a number, not \"" + std::string(value) + "\"");
            (option == "--deals" ? options.m_deals : options.m_firstDeal) = *n;
        } else if (option == "--seed") {
            const auto seed = NumberArgument<std::uint64_t>(value);
            if (!seed)
                return wrong("--seed wants a whole number, not \"" + std::string(value) + "\"");
            options.m_seed = *seed;
        } else if (option == "--step") {
            const auto step = NumberArgument<int>(value);
            if (!step || *step < 1)
                return wrong("--step wants milliseconds, 1 or more, not \"" + std::string(value) + "\"");
            options.m_stepMs = *step;
        } else if (option == "--preset") {
            bool found = false;
            for (const TLevelPreset& preset : LevelPresets())
                if (preset.m_name == value) {
                    presets.push_back(preset);
                    found = true;
                }
            if (!found)
                return wrong("no preset \"" + std::string(value) + "\"");
        } else if (option == "--level") {
            const auto level = NumberArgument<int>(value);
            if (!level || *level < 0 || *level > 40)
                return wrong("--level wants 0 .. 40, not \"" + std::string(value) + "\"");
            presets.push_back({"level " + std::string(value), CardLevels(*level)});
        } else {
            return wrong("unknown option " + std::string(option));
        }
    }
    if (presets.empty())
        presets = LevelPresets();

    const CLevelCheck check(options);
    bool normal = true;
    for (const TLevelPreset& preset : presets) {
        const TLevelCheckReport report = check.mRun(preset);
        WriteLevelCheckReport(std::cout, report);
        std::cout.flush();
        normal = normal && report.m_abnormal.empty();
    }
    return normal ? 0 : 1;
}
