#include "model/DealIndex.h"

#include "model/FixedLenVec.h"

#include <stdexcept>

namespace dealindex {

namespace {

// Card j of the standard order: clubs from the ace down, then diamonds,
// hearts and spades.
TCard mCardAt(int j) { return TCard{j / 13, ACE >> (j % 13)}; }

// count * cardsLeft / cardsUnplaced: the number of deals that still share
// the cards placed so far once one more card goes to a seat with cardsLeft
// places open. It always divides; a remainder means the counts are broken.
CVectorOfDigits mShare(const CVectorOfDigits& count, int cardsLeft, int cardsUnplaced,
                       const char* errorText)
{
    CVectorOfDigits part(count);
    int remainder = 0;
    part.mMultiply(cardsLeft);
    part.mDivideWithRemainder(cardsUnplaced, remainder);
    if (remainder != 0)
        throw std::out_of_range(errorText);
    return part;
}

// One pass each way. Dealing reads the coefficients with the last radix
// least significant and writes them back with the first radix least
// significant; numbering reads and writes the other way round, so the two
// passes undo each other.
void mDealingPass(CVectorOfDigits& x)
{
    CFixedLenVec33<int> coefficients;
    for (int k = 32; k >= 0; --k)
        x.mDivideWithRemainder(kRadices[k], coefficients[k]);
    for (int k = 0; k <= 32; ++k)
        coefficients[k] = (coefficients[k] + kScrambleShifts[k]) % kRadices[k];
    x = CVectorOfDigits();
    for (int k = 32; k >= 0; --k) {
        x.mMultiply(kRadices[k]);
        x.mAdd(coefficients[k]);
    }
}

void mNumberingPass(CVectorOfDigits& x)
{
    CFixedLenVec33<int> coefficients;
    for (int k = 0; k <= 32; ++k)
        x.mDivideWithRemainder(kRadices[k], coefficients[k]);
    for (int k = 0; k <= 32; ++k)
        coefficients[k] =
            (kRadices[k] + coefficients[k] - kScrambleShifts[k] % kRadices[k]) % kRadices[k];
    x = CVectorOfDigits();
    for (int k = 0; k <= 32; ++k) {
        x.mMultiply(kRadices[k]);
        x.mAdd(coefficients[k]);
    }
}

constexpr int kScramblePasses = 4;

} // namespace

const CVectorOfDigits& mDealCount()
{
    static const CVectorOfDigits count("53644737765488792839237440000");
    return count;
}

CDeal mDealOfIndex(const CVectorOfDigits& index)
{
    CDeal deal;
    CVectorOfDigits x(index);
    CFixedLenVecPlayer4<int> left(13);
    CVectorOfDigits count(mDealCount());
    for (int j = 0; j < 52; ++j) {
        TPlayer seat = NORTH;
        CVectorOfDigits part;
        for (;; ++seat) {
            if (seat > WEST)
                throw std::out_of_range("CDeal::CDeal()");
            part = mShare(count, left[seat], 52 - j, "CDeal::CDeal()");
            if (x < part)
                break;
            x.mSubtract(part);
        }
        deal.mAddCard(seat, mCardAt(j));
        --left[seat];
        count = part;
    }
    return deal;
}

CVectorOfDigits mIndexOfDeal(const CDeal& deal)
{
    CVectorOfDigits x;
    CFixedLenVecPlayer4<int> left(13);
    CVectorOfDigits count(mDealCount());
    for (int j = 0; j < 52; ++j) {
        const TCard card = mCardAt(j);
        TPlayer seat = NORTH;
        CVectorOfDigits part;
        for (;; ++seat) {
            if (seat > WEST)
                throw std::out_of_range("CDealIndex::CDealIndex()");
            part = mShare(count, left[seat], 52 - j, "CDeal::mComputeNewDealNumber()");
            if (deal.mHand(seat).m_holdings[card.suit] & card.rank)
                break;
            x.mAdd(part);
        }
        --left[seat];
        count = part;
    }
    return x;
}

void mScrambleForDealing(CVectorOfDigits& x)
{
    for (int pass = 0; pass < kScramblePasses; ++pass)
        mDealingPass(x);
}

void mScrambleForNumbering(CVectorOfDigits& x)
{
    for (int pass = 0; pass < kScramblePasses; ++pass)
        mNumberingPass(x);
}

} // namespace dealindex
