/*
 * Writes cards, holdings, seats, hands and whole deals as text on the caller's stream, which is
 * returned for chaining. Suits run from spades down to clubs, and one helper decides how a void
 * looks. The deal diagram uses that helper for North, East and South but writes West's suits
 * itself, because it needs their width to line up East's column.
 */
#include "model/Card.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Ut.h"

#include <ostream>
#include <string>

namespace {

// The text tables are built on first use, so that static objects of other
// files (the flowcharts register themselves at start-up) can write texts.
const CFixedLenVecSuit5<std::string>& mStrainTexts()
{
    static const CFixedLenVecSuit5<std::string> texts("C", "D", "H", "S", "NT");
    return texts;
}

// By rank index: ace 0 .. deuce 12. The ten has two characters, which the
// deal diagram's column arithmetic allows for.
const CFixedLenVec13<std::string>& mRankTexts()
{
    static const CFixedLenVec13<std::string> texts("A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3",
                                                   "2");
    return texts;
}

const CFixedLenVecPlayer4<std::string>& mSeatTexts()
{
    static const CFixedLenVecPlayer4<std::string> texts("North", "East", "South", "West");
    return texts;
}

// The holding, or "-" when the stored length says the suit is void.
void mWriteSuitOf(std::ostream& out, const CHand& hand, TSuit s)
{
    // The length decides, not the holding, so m_lengths has to agree with m_holdings: a zero
    // length hides whatever bits are set.
    if (hand.m_lengths[s] == 0)
        out << '-';
    else
        CUt::mWriteHolding(out, hand.m_holdings[s]);
}

// The four lines of one hand in a column of the deal diagram.
void mWriteDiagramHand(std::ostream& out, const CHand& hand)
{
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        out << std::string(16, ' ') << mStrainTexts()[s] << ": ";
        mWriteSuitOf(out, hand, s);
        out << '\n';
    }
}

} // namespace

// The CUt:: qualifier is needed: inside the class the bare name would find this member, which
// takes no argument.
std::string TCard::mSuitText() const { return CUt::mSuitText(suit); }
std::string TCard::mRankText() const { return CUt::mRankText(rank); }

namespace CUt {

std::string mSuitText(int strain)
{
    if (strain < CLUBS || strain > NOTRUMP)
        return "?";
    return mStrainTexts()[strain];
}

std::string mRankText(int rankBit)
{
    // Tested before the table lookup. rankBit is a bit value, not an index, and is expected to
    // have a single bit set.
    if (rankBit < 1 || rankBit > ACE)
        return "?";
    return mRankTexts()[mRankIndex(rankBit)];
}

// Tests the rank bits from the ace down, so cards come out high to low without separators. An
// empty holding writes nothing; the "-" is left to the callers.
std::ostream& mWriteHolding(std::ostream& out, const int& holding)
{
    for (int bit = ACE; bit >= 1; bit >>= 1)
        if (holding & bit)
            out << mRankTexts()[mRankIndex(bit)];
    return out;
}

std::ostream& mWriteSeat(std::ostream& out, const TPlayer& seat) { return out << mSeatTexts()[seat]; }

std::ostream& mWriteCard(std::ostream& out, const TCard& card) { return out << card.mRankText() << card.mSuitText(); }

std::ostream& mWriteHand(std::ostream& out, const CHand& hand)
{
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        out << mStrainTexts()[s] << ": ";
        mWriteSuitOf(out, hand, s);
        out << '\n';
    }
    return out;
}

std::ostream& mWriteHandOnOneLine(std::ostream& out, const CHand& hand)
{
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        out << mStrainTexts()[s] << ": ";
        mWriteSuitOf(out, hand, s);
        out << "; ";
    }
    return out;
}

// Ranks go upward here, from the lowest bit to the ace, unlike in mWriteHolding. Each card is
// followed by a blank, the last one too, and a void suit leaves no trace.
std::ostream& mWriteHandCards(std::ostream& out, const CHand& hand)
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        for (int bit = 1; bit <= ACE; bit <<= 1)
            if (hand.m_holdings[s] & bit)
                out << mRankTexts()[mRankIndex(bit)] << mStrainTexts()[s] << ' ';
    return out;
}

std::ostream& mWriteDeal(std::ostream& out, const CDeal& deal)
{
    // East's column starts at character 32.
    constexpr int kEastColumn = 32;

    out << std::string(16, ' ') << "North\n";
    mWriteDiagramHand(out, deal.mHand(NORTH));
    out << "West" << std::string(28, ' ') << "East\n";
    const CHand& west = deal.mHand(WEST);
    const CHand& east = deal.mHand(EAST);
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        int pad = kEastColumn;
        out << mStrainTexts()[s] << ": ";
        // The suit letter, colon and blank take 3 of the 32 characters. For A, K and 10 the
        // holding is 4 characters wide: 29 less 3 cards less 1 for the ten leaves 25 blanks, and 3
        // + 4 + 25 = 32. A void's dash leaves 28.
        pad -= 3;
        if (west.m_lengths[s] != 0) {
            mWriteHolding(out, west.m_holdings[s]);
            pad -= mCardsHeld(west.m_holdings[s]);
            if (west.m_holdings[s] & TEN)
                pad -= 1;
        } else {
            out << '-';
            pad -= 1;
        }
        for (; pad > 0; --pad)
            out << ' ';
        out << mStrainTexts()[s] << ": ";
        mWriteSuitOf(out, east, s);
        out << '\n';
    }
    out << std::string(16, ' ') << "South\n";
    mWriteDiagramHand(out, deal.mHand(SOUTH));
    return out;
}

} // namespace CUt
