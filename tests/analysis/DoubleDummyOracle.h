#pragma once

// A brute-force double-dummy oracle for small endings: plain minimax over
// every legal card, with results memoised at the start of each trick and
// touching cards of one hand merged. It shares nothing with the solver.

#include "model/Card.h"
#include "model/Types.h"

#include <vector>

namespace test {

struct TEnding {
    // By seat and suit, the cards still in the hands (the cards of the
    // current trick excluded).
    int holdings[4][4] = {};
    TStrain trump = NOTRUMP;
    TPlayer seatToPlay = NORTH;
    // The cards of the current trick in playing order.
    std::vector<TCard> trick;
};

// The remaining tricks (the current one included) that the side of the
// seat to play takes with best play.
int OracleTricks(const TEnding& ending);

// The same after the seat to play has played `card`.
int OracleTricksAfter(const TEnding& ending, const TCard& card);

// The cards the seat to play may play.
std::vector<TCard> LegalCards(const TEnding& ending);

} // namespace test
