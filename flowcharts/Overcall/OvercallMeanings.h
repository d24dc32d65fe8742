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

} // namespace overcall
