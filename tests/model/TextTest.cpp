/*
 * Checks the text forms of strains, ranks, cards, holdings, hands and whole deals against literal
 * strings. The stream writers are run through one helper that collects their output in a string,
 * and test hands come from dot-separated notation in the order spades, hearts, diamonds, clubs.
 * That notation spells the ten T while the writers print 10, so a ten takes two characters
 * wherever columns are counted.
 */
#include "model/Deal.h"
#include "model/Ut.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Any writer callable as write(stream, value) fits, so free-standing and static writers are
// compared as plain strings.
template <class Writer, class Value>
std::string Written(Writer write, const Value& value)
{
    std::ostringstream out;
    write(out, value);
    return out.str();
}

std::string HandText(const char* hand) { return Written(CUt::mWriteHand, test::HandFromText(hand)); }

} // namespace

TEST(Texts, StrainsRanksCardsAndSeats)
{
    struct Case { int strain; const char* text; };
    // The first element has to name Case, because the bare inner lists give the loop no type to
    // deduce. Values outside 0 to 4 read as a question mark instead of throwing.
    for (const Case c : {Case{0, "C"}, {3, "S"}, {4, "NT"}, {5, "?"}, {-1, "?"}})
        EXPECT_EQ(CUt::mSuitText(c.strain), c.text) << c.strain;

    struct Rank { int bit; const char* text; };
    // A rank is one bit, from 1 for the two up to ACE. The value 3 has two bits set and reads by
    // its higher one, bit 2, as "3". Zero, the first bit above the ace (8192) and negative values
    // give "?".
    for (const Rank r : {Rank{ACE, "A"}, {TEN, "10"}, {1, "2"}, {3, "3"}, {0, "?"}, {8192, "?"}, {-4, "?"}})
        EXPECT_EQ(CUt::mRankText(r.bit), r.text) << r.bit;

    EXPECT_EQ(Written(CUt::mWriteCard, TCard{CLUBS, ACE}), "AC");
    EXPECT_EQ(Written(CUt::mWriteCard, test::CardFromText("TH")), "10H");
    EXPECT_EQ(test::CardFromText("9D").mRankText() + test::CardFromText("9D").mSuitText(), "9D");

    EXPECT_EQ(Written(CUt::mWriteSeat, WEST), "West");
    // Unlike an unknown strain or rank, a seat that is no player throws, and the message comes
    // from the indexed container.
    EXPECT_OUT_OF_RANGE(Written(CUt::mWriteSeat, NOBODY), "CFixedLenVecPlayer4::operator[]");
}

TEST(Texts, Holdings)
{
    EXPECT_EQ(Written(CUt::mWriteHolding, ACE | KING | JACK | TEN), "AKJ10");
    // 128 is the nine and 1 is the two, so the cards come out from high to low.
    EXPECT_EQ(Written(CUt::mWriteHolding, QUEEN | 128 | 1), "Q92");
    EXPECT_EQ(Written(CUt::mWriteHolding, 0), "");
    EXPECT_EQ(Written(CUt::mWriteHolding, WHOLE_SUIT), "AKQJ1098765432");
}

TEST(Texts, HandLayouts)
{
    EXPECT_EQ(HandText("AK732.KQ4.T9.J2"), "S: AK732\nH: KQ4\nD: 109\nC: J2\n");
    EXPECT_EQ(HandText("AKQJT98765432.-.-.-"), "S: AKQJ1098765432\nH: -\nD: -\nC: -\n");

    EXPECT_EQ(Written(CUt::mWriteHandOnOneLine, test::HandFromText("AK732.KQ4.T9.J2")),
              "S: AK732; H: KQ4; D: 109; C: J2; ");
    // This form lists cards from low to high within a suit, skips voids without a dash, and leaves
    // a blank after the last card.
    EXPECT_EQ(Written(CUt::mWriteHandCards, test::HandFromText("A92.5.-.-")), "2S 9S AS 5H ");
    EXPECT_EQ(Written(CUt::mWriteHandCards, test::HandFromText("-.T.-.AK")), "10H KC AC ");

    // Writers trust the stored length: a length of 0 is a void whatever the holding says.
    CHand stale = test::HandFromText("AK.-.-.-");
    stale.m_lengths[SPADES] = 0;
    EXPECT_EQ(Written(CUt::mWriteHand, stale), "S: -\nH: -\nD: -\nC: -\n");
    EXPECT_EQ(Written(CUt::mWriteHandOnOneLine, stale), "S: -; H: -; D: -; C: -; ");
}

TEST(Texts, DealDiagramKeepsEastInColumn32)
{
    // The hands run clockwise from the named seat: North, East, South, West. West is therefore the
    // last group here, though it is printed to the left of East.
    const CDeal deal = test::DealFromPbn("N:QJ98.AK2.Q32.A54 7.QJT9.KJ98.KQJ9 653.8743.A54.T63 AKT2.65.T76.872");
    const std::string expected =
        "                North\n"
        "                S: QJ98\n"
        "                H: AK2\n"
        "                D: Q32\n"
        "                C: A54\n"
        "West                            East\n"
        "S: AK102                        S: 7\n"
        "H: 65                           H: QJ109\n"
        "D: 1076                         D: KJ98\n"
        "C: 872                          C: KQJ9\n"
        "                South\n"
        "                S: 653\n"
        "                H: 8743\n"
        "                D: A54\n"
        "                C: 1063\n";
    EXPECT_EQ(Written(CUt::mWriteDeal, deal), expected);
}

TEST(Texts, DealDiagramWithVoidsAndAThirteenCardSuit)
{
    // Thirteen cards take 14 characters because of the 10, and the suit label brings the line to
    // 17. The gap before East must shrink to 15 blanks to keep column 32.
    const CDeal deal = test::DealFromPbn("N:-.AKQJT98765432.-.- -.-.AKQJT98765432.- -.-.-.AKQJT98765432 "
                                         "AKQJT98765432.-.-.-");
    const std::string expected =
        "                North\n"
        "                S: -\n"
        "                H: AKQJ1098765432\n"
        "                D: -\n"
        "                C: -\n"
        "West                            East\n"
        "S: AKQJ1098765432               S: -\n"
        "H: -                            H: -\n"
        "D: -                            D: AKQJ1098765432\n"
        "C: -                            C: -\n"
        "                South\n"
        "                S: -\n"
        "                H: -\n"
        "                D: -\n"
        "                C: AKQJ1098765432\n";
    EXPECT_EQ(Written(CUt::mWriteDeal, deal), expected);
}
