#include "bidding/RandomCallGenerator.h"

int CRandomCallGenerator::mDraw()
{
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7fff);
}
