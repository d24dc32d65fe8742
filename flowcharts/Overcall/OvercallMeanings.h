#pragma once

// Pieces of the Overcall chart's interpretation shared by its files.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "model/Types.h"

#include <vector>

namespace overcall {

// The call shows exactly these hand types, in this order: the first is set,
// the others follow it.
void SetAlternatives(CEngineCallInfo& result, const std::vector<CMeaning>& alternatives);

// How the vulnerability favours a preempt.
enum class TVulnerability { FAVOURABLE, EQUAL, UNFAVOURABLE };

// The hand types of a weak jump overcall to the two level (six cards in the
// suit) by the suit quality the preempting riskiness asks at this
// vulnerability.
std::vector<CMeaning> TwoLevelWeakJumps(const CMeaning& base, const TSuit& suit, int riskiness,
                                        TVulnerability vulnerability);

// The hand types of a weak jump to the three level: six cards in a suit
// ranking below the opener's ("short", only then), seven or eight
// ("long"), each with the suit quality of the riskiness.
std::vector<CMeaning> ThreeLevelWeakJumps(const CMeaning& base, const TSuit& suit, int riskiness, bool weVulnerable,
                                          bool lowerThanOpening);

// One way a suit is good enough for a simple overcall over a one-level
// opening: the fewest total points, the fewest HCP (less the short honours'),
// the fewest and most cards in the suit (0: no limit) and the fewest HCP and
// honours in it.
struct TOvercallValues {
    int m_points = 0;
    int m_hcp = 0;
    int m_length = 5;
    int m_maxLength = 0;
    int m_suitHcp = 0;
    int m_honours = 0;
};

// Every way the suit may be good enough, by the level (one when the suit
// ranks above the opening's) and the overcalling riskiness (-2..2); empty
// outside that range.
std::vector<TOvercallValues> SimpleOvercallValues(bool oneLevel, int riskiness);

} // namespace overcall
