// What the explanation windows say: a seat's lines from what it has shown,
// the convention labels of the second codes, counts in halves and the
// explanations of the hand evaluation's kinds of count.

#include "bidding/ExplanationCodes.h"
#include "platform/StringTable.h"
#include "practice/ExplanationText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// The record is made afresh at each call, so a returned line can come only from what the callback
// set. The last case of the table below holds the other half of that: an untouched record gives no
// lines at all.
TLines LinesOf(const std::function<void(CMeaning&)>& narrow)
{
    CMeaning hull;
    narrow(hull);
    return CExplanationText::mSeatLines(hull);
}

} // namespace

TEST(ExplanationText, EachFieldOfTheHullGivesItsLine)
{
    // The expected list is the complete answer for the record, so an unwanted extra line fails a
    // case just as a missing one does. The text in what serves only to name the case when it
    // fails.
    struct Case {
        const char* what;
        std::function<void(CMeaning&)> narrow;
        TLines expected;
    };
    // Ranges are {low, high}. A high end at the top of its field becomes a plus, so {16, 37} reads
    // "16+", while a low end of 0 is still written, as in "0-9". Equal ends shrink to one number,
    // except for stoppers, which name both ends: {2, 2} is "full-full". Tricks are held in halves,
    // so {13, 16} reads "6 1/2-8" and 26 is the top. In the marks 1 affirms and -1 denies.
    const Case cases[] = {
        {"total points", [](CMeaning& m) { m.m_tpRange = {12, 14}; }, {"12-14 Total Points"}},
        {"high-card points up to the top", [](CMeaning& m) { m.m_hcpRange = {16, 37}; }, {"16+ HC Points"}},
        {"high-card points at most", [](CMeaning& m) { m.m_hcpRange = {0, 9}; }, {"0-9 HC Points"}},
        {"tricks with halves", [](CMeaning& m) { m.m_tricksX2Range = {13, 16}; }, {"6 1/2-8 Playing Tricks"}},
        {"tricks up to the top", [](CMeaning& m) { m.m_tricksX2Range = {14, 26}; }, {"7+ Playing Tricks"}},
        {"tricks exactly", [](CMeaning& m) { m.m_tricksX2Range = {15, 15}; }, {"7 1/2 Playing Tricks"}},
        {"one trick exactly", [](CMeaning& m) { m.m_tricksX2Range = {2, 2}; }, {"1 Playing Trick"}},
        {"five or more hearts", [](CMeaning& m) { m.m_lengthRanges[HEARTS] = {5, 13}; }, {"5+ Hearts"}},
        {"four hearts", [](CMeaning& m) { m.m_lengthRanges[HEARTS] = {4, 4}; }, {"4 Hearts"}},
        {"heart points", [](CMeaning& m) { m.m_suitHcpRanges[HEARTS] = {3, 5}; }, {"3-5 HC Points in Hearts"}},
        {"spade honours", [](CMeaning& m) { m.m_honourRanges[SPADES] = {2, 5}; }, {"Honors in Spades: 2+"}},
        {"club honours exactly", [](CMeaning& m) { m.m_honourRanges[CLUBS] = {1, 1}; }, {"Honors in Clubs: 1"}},
        {"diamond honours between", [](CMeaning& m) { m.m_honourRanges[DIAMONDS] = {1, 2}; },
         {"Honors in Diamonds: 1-2"}},
        {"diamond stoppers both ends", [](CMeaning& m) { m.m_stopperRanges[DIAMONDS] = {2, 2}; },
         {"Stoprs in Diamon: full-full"}},
        {"heart stoppers", [](CMeaning& m) { m.m_stopperRanges[HEARTS] = {1, 3}; }, {"Stoprs in Hearts: half-double"}},
        {"keycards keep the label's blank", [](CMeaning& m) { m.m_keycardCount = {1, 1}; }, {"1 Keycards "}},
        {"club control denied", [](CMeaning& m) { m.m_firstRoundControl[CLUBS] = -1; }, {"No 1st Rnd Ctrl in Clubs"}},
        {"second-round control", [](CMeaning& m) { m.m_secondRoundControl[SPADES] = 1; }, {"2nd Rnd Ctrl in Spades"}},
        {"ace and king", [](CMeaning& m) { m.m_aceMark[HEARTS] = 1; m.m_kingMark[HEARTS] = -1; },
         {"Ace in Hearts", "No King in Hearts"}},
        {"no heart lead", [](CMeaning& m) { m.m_leadMark[HEARTS] = -1; }, {"Do not lead in Hearts"}},
        {"a diamond lead", [](CMeaning& m) { m.m_leadMark[DIAMONDS] = 1; }, {"Wants a lead in Diamonds"}},
        {"best fit in notrump", [](CMeaning& m) { m.m_keycardSuit = NOTRUMP; }, {"Best known fit: Notrump"}},
        {"unbalanced", [](CMeaning& m) { m.m_trumpMark4 = -1; }, {"Shows an unbalanced hand"}},
        {"balanced", [](CMeaning& m) { m.m_trumpMark4 = 1; }, {"Shows a balanced hand"}},
        {"aces and kings", [](CMeaning& m) { m.m_aceCount = {2, 2}; m.m_kingCount = {1, 4}; }, {"2 Aces", "1+ Kings"}},
        {"trump honours", [](CMeaning& m) { m.m_trump23 = 1; m.m_trump12 = -1; m.m_trumpQueen = 1; },
         {"2 of the top 3 trump", "No 1 of the top 2 trump", "Trump queen"}},
        {"the default record", [](CMeaning&) {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinesOf(c.narrow), c.expected) << c.what;
}

// The fields are set in exactly the reverse of the expected order, which shows that the sequence
// of the lines belongs to mSeatLines and not to the caller.
TEST(ExplanationText, LinesComeInTheWindowsOrder)
{
    const TLines lines = LinesOf([](CMeaning& m) {
        m.m_trumpMark4 = 1;
        m.m_aceCount = {1, 1};
        m.m_keycardSuit = SPADES;
        m.m_lengthRanges[SPADES] = {5, 13};
        m.m_lengthRanges[CLUBS] = {0, 2};
        m.m_suitHcpRanges[CLUBS] = {0, 3};
        m.m_tricksX2Range = {8, 26};
        m.m_hcpRange = {15, 17};
        m.m_tpRange = {15, 19};
    });
    // Clubs come before spades, and a suit's points before its length. The trick range {8, 26} is
    // in halves and reaches the top, hence "4+".
    EXPECT_EQ(lines, (TLines{"15-19 Total Points", "15-17 HC Points", "4+ Playing Tricks", "0-3 HC Points in Clubs",
                             "0-2 Clubs", "5+ Spades", "Best known fit: Spades", "1 Aces",
                             "Shows a balanced hand"}));
}

TEST(ExplanationText, EverySecondCodeHasItsLabelAndNoOtherNumberHasOne)
{
    // Valid codes run from 0 to kSecondCodeCount - 1 without a gap, so a code added without a
    // label fails here under its own number.
    for (int code = 0; code < CExplanationText::kSecondCodeCount; ++code)
        EXPECT_FALSE(CExplanationText::mConventionLabel(code).empty()) << code;
    EXPECT_EQ(CExplanationText::mConventionLabel(EXPLAIN_NATURAL), "Natural");
    EXPECT_EQ(CExplanationText::mConventionLabel(EXPLAIN_JACOBY_TRANSFER), "Jacoby Transfer");
    EXPECT_EQ(CExplanationText::mConventionLabel(EXPLAIN_DOPI_REPONSE), "DOPI Reponse");
    EXPECT_EQ(CExplanationText::mConventionLabel(EXPLAIN_EXTERNALLY_EXPLAINED), "Externally Explained");
    EXPECT_EQ(CExplanationText::mConventionLabel(EXPLAIN_ROBINSON), "Robinson");
    // Numbers beyond the labels would read other strings of the table.
    EXPECT_EQ(CExplanationText::mConventionLabel(-1), "");
    EXPECT_EQ(CExplanationText::mConventionLabel(224), "");
    EXPECT_EQ(CExplanationText::mConventionLabel(242), "");
}

// The engine's header names every code beside the label it gives: the two
// must agree, code by code.
TEST(ExplanationText, TheLabelsAreThoseTheEngineNamesItsCodesBy)
{
    // The header is read as text from the source tree while the test runs, so that tree must be
    // present on the machine. Stopping here names the real cause, where an unopened file would
    // otherwise show up only as a wrong count at the end.
    std::ifstream header(std::filesystem::path(KELVARY_SOURCE_DIR) / "bidding" / "ExplanationCodes.h");
    ASSERT_TRUE(header.is_open());
    // The first group is the code's number, the second the label between the quotes of the
    // trailing comment. The raw string needs its own delimiter because the pattern itself contains
    // a parenthesis followed by a quote, which would end a plain one.
    const std::regex named(R"re(= (\d+);\s*// "(.*)"\s*$)re");
    int seen = 0;
    for (std::string line; std::getline(header, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, named))
            continue;
        EXPECT_EQ(CExplanationText::mConventionLabel(std::stoi(match[1])), match[2].str()) << line;
        ++seen;
    }
    // Lines that do not match are passed over silently, so this count is what catches a code whose
    // comment has lost the expected form. Without it a header that matched nowhere would pass with
    // nothing compared.
    EXPECT_EQ(seen, CExplanationText::kSecondCodeCount);
}

// An odd count leaves a half after the whole part, so 9 gives "4 1/2". A whole part of zero is
// left out before a half, as 1 gives "1/2", but zero itself is written "0".
TEST(ExplanationText, HalvesAreWrittenAsTheUserCountsThem)
{
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "1/2"}, {2, "1"}, {3, "1 1/2"}, {4, "2"}, {9, "4 1/2"}};
    for (const auto& [halves, text] : cases)
        EXPECT_EQ(CExplanationText::mHalfText(halves), text) << halves;
}

TEST(ExplanationText, EachKindOfCountIsExplainedByItsStringsJoined)
{
    // The expected texts come from the string table, so the test fixes which strings belong to a
    // kind and in what order, not their wording. They are joined with nothing between them, so any
    // blank at a seam must be in the strings.
    EXPECT_EQ(CExplanationText::mEvaluationExplanation(0), CUt::mLoadString(5600));
    std::string distribution;
    for (int id = 5601; id <= 5605; ++id)
        distribution += CUt::mLoadString(id);
    EXPECT_EQ(CExplanationText::mEvaluationExplanation(1), distribution);
    // Two equally empty texts would also compare equal above. This phrase proves that real text
    // was loaded, and its accented letter that the encoding is the one used in this source.
    EXPECT_NE(distribution.find("for a doubleton queen or jack. Playing La Majeure Cinquième, count"),
              std::string::npos);
    EXPECT_EQ(CExplanationText::mEvaluationExplanation(5),
              CUt::mLoadString(5614) + CUt::mLoadString(5615) + CUt::mLoadString(5616));
    EXPECT_EQ(CExplanationText::mEvaluationExplanation(-1), "");
    EXPECT_EQ(CExplanationText::mEvaluationExplanation(6), "");
}
