#pragma once

// Deals bid and played by the engine at the thinking levels of the play-speed
// presets. The deals are the chart check's (CChartCheck::mDealNumber): a
// table where the computer holds all four seats bids each one through the
// registered charts and plays it to the end, both partnerships at the
// preset's levels. The thinking runs on a clock that moves a fixed step at
// every reading instead of on the steady clock, so that a level's budget
// ends after a set number of readings: a run gives the same calls and cards
// on every machine and takes minutes where the presets' seconds per card
// would take days.
//
// A deal ends normally when the table asks for its score after the auction
// and, unless it was passed out, after 13 tricks, every step accepted, no
// exception out of the table and no card the engine failed to choose.

#include "settings/PairProfile.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// A play-speed preset: its name as the level list shows it, and the fourteen
// levels (tricks 1 to 12, each call, the opening lead).
struct TLevelPreset {
    std::string m_name;
    CLevelSettings m_levels;
};

// The six presets, from "Immediate Play" to "Very Deliberate Play".
const std::vector<TLevelPreset>& LevelPresets();

// The opening lead and every card at the level, the calls at 0.
CLevelSettings CardLevels(int level);

struct TLevelCheckOptions {
    std::uint64_t m_seed = 1;
    long m_firstDeal = 1;
    long m_deals = 1000;
    // How far the thinking clock moves at each reading.
    int m_stepMs = 250;
};

// How one deal went.
struct TPlayedDeal {
    long m_number = 0;
    bool m_normal = false;
    bool m_passedOut = false;
    int m_tricks = 0;             // tricks taken by both sides
    std::string m_contract;       // "4H by S", "passed out"
    std::string m_why;            // for a deal that did not end normally
    int m_callFailures = 0;       // calls or readings the engine failed on (the seat passed, the call showed nothing)
};

struct TLevelCheckReport {
    std::string m_preset;
    long m_deals = 0;
    long m_played = 0;
    long m_passedOut = 0;
    long m_callFailures = 0;
    std::vector<TPlayedDeal> m_abnormal;
};

class CLevelCheck {
public:
    explicit CLevelCheck(const TLevelCheckOptions& options) : m_options(options) {}

    // Deal number `number` of the seed bid and played with both sides at
    // the levels.
    TPlayedDeal mPlayDeal(long number, const CLevelSettings& levels) const;
    // Every deal of the options at the preset's levels.
    TLevelCheckReport mRun(const TLevelPreset& preset) const;

private:
    TLevelCheckOptions m_options;
};

void WriteLevelCheckReport(std::ostream& out, const TLevelCheckReport& report);
