/*
 * Steps the one shared state per draw; from state 1 the first draw yields 41.
 */
#include "bidding/RandomCallGenerator.h"

#include "model/Ut.h"

int CRandomCallGenerator::mDraw()
{
    return CUt::mNextCongruential(s_state);
}
