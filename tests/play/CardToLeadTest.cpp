#include "play/LeadsAndSignals.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>

using L = CLeadsAndSignals;

namespace {

int Holding(const std::string& ranks) { return test::HandFromText(ranks + "...").m_holdings[SPADES]; }

struct TLeadCase {
    const char* ranks;  // the spade holding led from
    TStrain strain;
    int level;
    int pattern;        // the lead entry set (-1 for none)
    int entry;
    int signal;         // the length-signal option for the strain
    const char* lead;   // the cards allowed
};

int CardToLead(const TLeadCase& c)
{
    L::TSuitLeads vsSuit;
    L::TNotrumpLeads vsNotrump;
    L::TSignals signals;
    if (c.pattern >= 0) {
        if (c.strain == NOTRUMP)
            vsNotrump[c.pattern] = c.entry;
        else
            vsSuit[c.pattern] = c.entry;
    }
    signals[c.strain == NOTRUMP ? 0 : 1] = c.signal;
    const CHand hand = test::HandFromText(std::string(c.ranks) + "...");
    return L::mCardToLead(SPADES, hand, vsSuit, vsNotrump, signals, c.level, c.strain);
}

void ExpectLeads(const TLeadCase* begin, const TLeadCase* end)
{
    for (const TLeadCase* c = begin; c != end; ++c)
        EXPECT_EQ(CardToLead(*c), Holding(c->lead))
            << c->ranks << (c->strain == NOTRUMP ? " vs NT" : " vs suit") << " level " << c->level << " pattern "
            << c->pattern << " entry " << c->entry << " signal " << c->signal;
}

constexpr TStrain NT = NOTRUMP;
constexpr TStrain SU = HEARTS;

} // namespace

TEST(CardToLead, ShortHoldings)
{
    const TLeadCase cases[] = {
        {"", NT, 3, -1, 0, 0, ""},
        {"K", SU, 4, -1, 0, 0, "K"},
        {"5", NT, 3, -1, 0, 0, "5"},
        {"Q3", NT, 3, -1, 0, 0, "Q3"},   // an honour doubleton gives both
        {"73", SU, 4, 0, 1, 0, "3"},      // "xx": the second card
        {"T3", NT, 3, 0, 0, 0, "T"},      // a ten doubleton counts as "xx"
    };
    ExpectLeads(std::begin(cases), std::end(cases));
}

TEST(CardToLead, AgainstNotrump)
{
    const TLeadCase cases[] = {
        {"AKQT4", NT, 3, 20, 3, 0, "T"},       // the fourth highest
        {"AKQT4", NT, 3, 20, 1, 0, "K"},
        {"AKQ5432", NT, 3, 20, 2, 0, "Q"},     // a long A-K-Q counts as A-K-Q-T
        {"AKJ3", NT, 3, 10, 3, 0, "3"},
        {"AKJ", NT, 3, 10, 3, 0, "J"},
        {"AK", NT, 3, 9, 2, 0, "K"},
        {"AK864", NT, 3, 8, 0, 1, "A6"},       // fourth best: the ace and the six
        {"AK864", NT, 3, 8, 0, 0, "A4"},       // third and fifth: the fifth
        {"AK864", NT, 3, 8, 2, 2, "4"},        // lowest
        {"AK8", NT, 3, 8, 1, 0, "K8"},
        {"AQJ5", NT, 3, 15, 3, 0, "A5"},
        {"AQJ", NT, 3, 15, 1, 0, "AQ"},
        {"AJT94", NT, 3, 11, 3, 0, "9"},
        {"AJT", NT, 3, 11, 3, 0, "AT"},
        {"AT95", NT, 3, 16, 2, 0, "A9"},
        {"KQT93", NT, 3, 17, 3, 0, "9"},
        {"KQJ52", NT, 3, 12, 3, 0, "5"},
        {"KQT5", NT, 3, 26, 2, 0, "T"},
        {"KQ5", NT, 3, 23, 2, 0, "5"},
        {"KQ", NT, 3, 23, 2, 0, "K"},
        {"KQ75", NT, 3, 23, 1, 0, "7"},        // below slam only the small card
        {"KQ75", NT, 6, 23, 0, 0, "K"},
        {"KQ75", NT, 6, 23, 1, 0, "Q"},
        {"KQ75", NT, 7, 23, 2, 0, "K"},
        {"KJT4", NT, 3, 21, 3, 0, "4"},
        {"KT93", NT, 3, 22, 1, 0, "T"},
        {"QJT", NT, 3, 13, 3, 0, "T"},
        {"QJ93", NT, 3, 27, 2, 0, "9"},
        {"QJ5", NT, 3, 24, 2, 0, "5"},
        {"QJ74", NT, 3, 24, 0, 0, "Q7"},       // the queen and the small card
        {"QJ74", NT, 6, 24, 0, 0, "Q"},        // in a slam the queen alone
        {"QJ74", NT, 3, 24, 1, 0, "J7"},
        {"QJ74", NT, 7, 24, 1, 0, "J"},
        {"QJ74", NT, 3, 24, 2, 0, "7"},
        {"QJ74", NT, 6, 24, 2, 0, "Q"},
        {"AQT9", NT, 3, 18, 0, 0, "AQ"},       // the ace comes with the queen-ten-nine
        {"AQT95", NT, 3, 18, 3, 0, "A"},
        {"QT95", NT, 3, 18, 3, 0, "9"},
        {"JT94", NT, 3, 14, 3, 0, "4"},
        {"JT84", NT, 3, 28, 2, 0, "8"},
        {"JT4", NT, 3, 25, 2, 0, "4"},
        {"JT74", NT, 3, 25, 1, 0, "T7"},
        {"JT74", NT, 6, 25, 1, 0, "T"},
        {"JT74", NT, 6, 25, 3, 0, "J"},
        {"T94", NT, 3, 5, 2, 0, "4"},
        {"T9", NT, 3, 5, 2, 0, "T"},
        {"T74", NT, 3, 4, 1, 0, "7"},
        {"A984", NT, 3, 30, 1, 0, "A8"},
        {"984", NT, 3, 30, 2, 0, "4"},
        {"974", NT, 3, 29, 1, 0, "7"},
    };
    ExpectLeads(std::begin(cases), std::end(cases));
}

TEST(CardToLead, AgainstASuit)
{
    const TLeadCase cases[] = {
        {"AK", SU, 4, 10, 3, 0, "K"},
        {"AK52", SU, 4, 9, 1, 0, "K"},
        {"AK52", SU, 4, 9, 2, 0, "5"},          // third and fifth of four: the third
        {"AK542", SU, 4, 9, 2, 1, "4"},         // fourth best
        {"AQJ", SU, 4, 17, 2, 0, "AJ"},
        {"AJT3", SU, 4, 18, 1, 0, "AJ"},
        {"AT93", SU, 4, 19, 3, 0, "A9"},
        {"KQT9", SU, 4, 13, 2, 0, "T"},
        {"KQT9", SU, 4, 13, 3, 0, "9"},
        {"KQT53", SU, 4, 21, 3, 0, "5"},
        {"KQ", SU, 4, 24, 2, 0, "Q"},
        {"KQ5", SU, 4, 8, 2, 0, "5"},
        {"KQ", SU, 4, 8, 0, 0, "K"},
        {"KJT", SU, 4, 14, 3, 0, "J"},
        {"KJT5", SU, 4, 14, 3, 0, "5"},
        {"KT9", SU, 4, 15, 3, 0, "T"},
        {"QJ95", SU, 4, 22, 3, 0, "5"},
        {"QJ", SU, 4, 25, 2, 0, "J"},
        {"QJ", SU, 4, 11, 0, 0, "Q"},
        {"QJ4", SU, 4, 11, 2, 0, "4"},
        {"AQT9", SU, 4, 16, 1, 0, "AT"},        // with the ace
        {"AQT9", SU, 4, 16, 3, 0, "AT"},
        {"AQT93", SU, 4, 16, 3, 0, "A3"},
        {"QT93", SU, 4, 16, 3, 0, "3"},
        {"QT9", SU, 4, 16, 3, 0, "T"},
        {"JT9", SU, 4, 12, 2, 0, "9"},
        {"JT8", SU, 4, 23, 3, 0, "8"},          // J-T-8 alone: the eight
        {"JT854", SU, 4, 23, 3, 0, "5"},        // the fourth highest
        {"JT", SU, 4, 26, 1, 0, "T"},
        {"JT5", SU, 4, 20, 2, 0, "5"},
        {"JT54", SU, 4, 20, 0, 0, "J5"},
        {"T9", SU, 4, 27, 0, 0, "T"},
        {"T95", SU, 4, 5, 2, 0, "5"},
        {"T75", SU, 4, 4, 0, 0, "T"},
        {"K984", SU, 4, 29, 0, 0, "9"},         // "98x" looks only at the queen down
        {"A98", SU, 4, 29, 1, 0, "A8"},
        {"975", SU, 4, 28, 1, 0, "7"},
    };
    ExpectLeads(std::begin(cases), std::end(cases));
}

TEST(CardToLead, HonourAndLengthRows)
{
    const TLeadCase cases[] = {
        {"K75", SU, 4, 6, 2, 0, "5"},       // "Hxx": the third card
        {"A75", NT, 3, 6, 1, 0, "A7"},
        {"K75", SU, 4, 6, 3, 0, ""},        // an entry past the pattern leads nothing
        {"KJ5", SU, 4, -1, 0, 0, "5"},      // two honours and a small card: the third
        {"AJ5", SU, 4, -1, 0, 0, "A5"},
        {"K753", NT, 3, 7, 1, 0, "7"},      // "Hxxx": the second card
        {"A753", NT, 3, 7, 2, 0, "A5"},
        {"K7532", NT, 3, -1, 0, 1, "3"},    // long: the length signal
        {"A7532", SU, 4, -1, 0, 0, "A2"},
        {"753", NT, 3, 1, 1, 0, "5"},       // "xxx", the middle card
        {"7532", SU, 4, 2, 3, 0, "2"},
        {"87532", SU, 4, 3, 4, 0, "2"},
        {"875432", SU, 4, 3, 0, 0, "8"},
    };
    ExpectLeads(std::begin(cases), std::end(cases));
}
