#pragma once

// The pictures of the bidding box: the four states of each strain's bid
// buttons ("C_BIDU", "C_BIDD", "C_BIDF", "C_BIDX" ... "N_BIDX"), the
// strain's symbol or "NT" (the seven buttons of a strain share them; the
// row labels beside them give the level), and the suit symbols the auction
// grid draws after a bid's level digit (pictures "143" to "146", clubs to
// spades). Drawn in the program and registered with the named pictures once.

#include "platform/ui/Bitmap.h"

namespace CBidImages {

inline constexpr int kButtonWidth = 33;
inline constexpr int kButtonHeight = 21;

// Registers every picture; later calls do nothing.
void mRegister();
// The picture of a strain's bid buttons in a state: 'U' up, 'D' down,
// 'F' focused, 'X' disabled.
CBitmap mBidButton(int strain, char state);
CBitmap mSuitSymbol(int suit);

} // namespace CBidImages
