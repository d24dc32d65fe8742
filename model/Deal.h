#pragma once

#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"

class CVectorOfDigits;

// The four hands of a deal by seat. A complete deal gives every seat 13 cards
// and every card to one seat; a deal may also be partial while it is entered
// by hand, played out or completed.
class CDeal {
public:
    // Four empty hands.
    CDeal() = default;
    // The hands as given, per seat, without any check.
    CDeal(const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& holdings,
          const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& lengths);
    // The deal of an old-style number (dealt by its generator).
    explicit CDeal(const int& oldStyleNumber);
    // The deal of a new-style number. The number is not checked: test it with
    // mIsValidNewDealNumber first.
    explicit CDeal(const CVectorOfDigits& newStyleNumber);

    void mClearHand(TPlayer seat);
    void mSetHand(TPlayer seat, const CHand& hand);
    CHand mGetHand(TPlayer seat) const;
    const CHand& mHand(TPlayer seat) const;

    // False, and no change, when the seat already holds the card.
    bool mAddCard(TPlayer seat, const TCard& card);
    // False, and no change, when the seat does not hold the card.
    bool mRemoveCard(TPlayer seat, const TCard& card);

    // Turns the deal n seats on: the hand of seat s goes to seat s + n
    // (modulo 4; -1 is the same as 3).
    void mRotate(int n);

    // Every stored length matches its holding, every card is in exactly one
    // hand, and every hand has 13 cards.
    bool mIsValid() const;
    // The same tests for the flagged seats only; their holdings need not make
    // up whole suits.
    bool mIsValidForSeats(const CFixedLenVecPlayer4<bool>& seats) const;
    // The filter that skips wild deals: no extreme shapes or big fits for the
    // stronger side, nor for the weaker side once it holds 16 points or more.
    bool mIsShapeWithinLimits() const;

    // Deals every card that no seat holds yet from the generator of an
    // old-style number: North, East and South are filled up to 13 cards in
    // turn, West takes what is left.
    void mCompleteFromOldNumber(int oldStyleNumber);
    // The new-style number of the deal, 0 when the deal is not valid.
    void mComputeNewDealNumber(CVectorOfDigits& number) const;
    // True for a number from 1 to the number of possible deals.
    static bool mIsValidNewDealNumber(const CVectorOfDigits& number);

    friend bool operator==(const CDeal&, const CDeal&) = default;

private:
    CFixedLenVecPlayer4<CHand> m_hands;
};
