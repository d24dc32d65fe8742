#pragma once

// Building solver arguments in tests: random endings and whole deals.

#include "analysis/DoubleDummy.h"
#include "model/Deal.h"
#include "tests/analysis/DoubleDummyOracle.h"

#include <random>
#include <string>

namespace test {

// The solver's arguments for an ending: the hands, the played cards (every
// card neither in a hand nor in the trick) and the trick.
struct TSolverArguments {
    TSolverHands hands;
    TPlayedCards played{};
    TTrickCards trick;
    int tricksPlayed = 0;
};

TSolverArguments ArgumentsOf(const TEnding& ending);

// A random ending of `cards` cards a hand with `inTrick` cards already
// played to the current trick (each a random legal card).
TEnding RandomEnding(std::mt19937& random, int cards, int inTrick, TStrain trump, TPlayer leader);

// Solves the ending with the full window and no time limit to speak of.
TDoubleDummyResult SolveEnding(CDoubleDummyContext& context, const TEnding& ending);

// An ending of a whole deal: 13 cards each, nothing played.
TEnding EndingOfDeal(const CDeal& deal, TStrain trump, TPlayer leader);

std::string CardText(int suit, int rank);

} // namespace test
