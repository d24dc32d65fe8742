/*
 * Adds points for short suits to a hand's high-card points, judging each suit by its length and
 * exact holding.
 */
#include "table/TableUt.h"

#include "model/Types.h"
#include "model/Ut.h"

namespace CUt {

int mTotalPoints(const CHand& hand)
{
    int points = mHighCardPoints(hand);
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int holding = hand.m_holdings[s];
        switch (hand.m_lengths[s]) {
        case 0:
            points += 3;
            break;
        case 1:
            points += (holding == KING || holding == QUEEN || holding == JACK) ? 1 : 2;
            break;
        case 2:
            // Holdings are bit masks, so queen-jack stays below KING and adds nothing, while
            // ten-nine adds 1.
            if (holding < JACK || holding >= KING)
                points += 1;
            break;
        default:
            break;
        }
    }
    return points;
}

} // namespace CUt
