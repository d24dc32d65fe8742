/*
 * Checks how a hand is turned into bidding figures: tricks, stoppers, honours, shape and the
 * points of three counting systems. Hands are written from spades down to clubs, while BySuit
 * lists results from clubs up to spades, so an expected array reads in the opposite order to its
 * hand. Tests of a single suit call the CUt functions directly; the others run
 * CHandEvaluation::mEvaluate, mostly through Evaluate, and then read its fields. Trick counts are
 * doubled so that half tricks stay integers. Random deals check bounds that a table of cases
 * cannot cover.
 */
#include "bidding/HandEvaluation.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>

namespace {

// One suit written as its cards ("AJ976"; "" for a void): its holding and
// length.
struct TSuitCards {
    int m_holding;
    int m_length;
};

// Puts the cards in spades and leaves the other three suits empty, so the notation parser builds
// the holding and length the CUt functions take. The hand has just the cards of this one suit, not
// thirteen.
TSuitCards Suit(const std::string& cards)
{
    const CHand hand = test::HandFromText(cards + "...");
    return {hand.m_holdings[SPADES], hand.m_lengths[SPADES]};
}

// The default arguments mean the standard count with nothing shown by partner, so a test of a
// hand's own figures passes just the text.
CHandEvaluation Evaluate(const std::string& hand, TPointCount count = POINT_COUNT_STANDARD,
                         const CShownForEvaluation& shown = {})
{
    CHandEvaluation evaluation;
    evaluation.mEvaluate(test::HandFromText(hand), count, shown, "evaluation");
    return evaluation;
}

// A random hand: the first thirteen of the shuffled pack.
CHand RandomHand(std::mt19937& random, std::array<int, 52>& cards)
{
    // The pack is shuffled on from its last order, so the caller's array must begin as the numbers
    // 0 to 51, each once, and be kept from deal to deal. Shuffling cannot create a duplicate, so
    // the first thirteen are distinct cards.
    std::shuffle(cards.begin(), cards.end(), random);
    CHand hand;
    for (int i = 0; i < 13; ++i) {
        // Card / 13 is the suit and card % 13 the bit of the rank: card 27 is suit 2, bit 1. Mask
        // and length must grow together, and both count on a new CHand starting empty.
        hand.m_holdings[cards[i] / 13] |= 1 << (cards[i] % 13);
        ++hand.m_lengths[cards[i] / 13];
    }
    return hand;
}

// Per suit in the order clubs, diamonds, hearts, spades.
std::array<int, 4> BySuit(const CFixedLenVecSuit4<int>& values)
{
    return {values[CLUBS], values[DIAMONDS], values[HEARTS], values[SPADES]};
}

} // namespace

// The expected values are half tricks: "K3" is worth 1, half a trick. "A5432" is worth 4, the 2 of
// a bare ace and the same 2 that "65432" earns by length with no honour at all.
TEST(HandEvaluation, PlayingTricksOfOneSuit)
{
    struct Case { const char* cards; int x2; };
    const Case cases[] = {
        {"", 0}, {"2", 0}, {"K", 0}, {"A", 2},
        {"A2", 2}, // reaches the king-queen row
        {"K3", 1}, {"Q2", 0}, {"AK", 4},
        {"AK2", 4}, {"AKQ", 6}, {"QJ9", 1},
        {"KQT2", 3}, {"KQ98", 2}, {"AKQJ", 8},
        {"AKQJ2", 10}, {"KQJT2", 8}, {"65432", 2}, {"A5432", 4},
        {"AQJT987", 12}, {"8765432", 8},
        {"AKQJT98765432", 26}, {"KQJT98765432", 22}, {"QJT98765432", 20},
    };
    for (const Case& c : cases) {
        const TSuitCards suit = Suit(c.cards);
        EXPECT_EQ(CUt::mPlayingTricksX2(suit.m_length, suit.m_holding), c.x2) << c.cards;
    }
    // The lengths just outside 0 to 13 must throw. Both ends of the valid range, the void and the
    // thirteen-card suit, are in the table above.
    for (int bad : {-1, 14})
        EXPECT_OUT_OF_RANGE(CUt::mPlayingTricksX2(bad, 0), "CUt::mPlayingTricksX2()");
}

TEST(HandEvaluation, PlayingTricksOfAHandNeverExceedThirteen)
{
    // With a fixed seed the same library deals the same hands in each run, so a failing deal can
    // be found again.
    std::mt19937 random(7);
    std::array<int, 52> cards;
    std::iota(cards.begin(), cards.end(), 0);
    for (int deal = 0; deal < 20000; ++deal) {
        const CHand hand = RandomHand(random, cards);
        CHandEvaluation evaluation;
        evaluation.mEvaluate(hand, POINT_COUNT_STANDARD, {}, "evaluation");
        // ASSERT ends the test at the first bad deal instead of reporting thousands of them.
        ASSERT_LE(evaluation.m_playingTricksX2, 26);
    }
    // Random deals hardly ever come near the limit, so a hand that reaches it is added: seven
    // solid spades give 14 half tricks and six solid hearts 12, together exactly 26.
    EXPECT_EQ(Evaluate("AKQJT98.AKQJT9.-.-").m_playingTricksX2, 26);
}

TEST(HandEvaluation, QuickTricksStoppersAndHonours)
{
    // Quick tricks: the ace with any other honour, and a guarded king only.
    struct Quick { const char* cards; int x2; };
    // The first element names its type, because a bare pair of braces gives the loop nothing to
    // deduce the list's type from. Values are half tricks again: "AQ" is 3, between the 4 of "AK"
    // and the 2 of a lone ace.
    for (const Quick q : {Quick{"AKQ", 6}, {"AK", 4}, {"AQ", 3}, {"A", 2}, {"A32", 2}, {"KQ", 2},
                          {"K2", 1}, {"K", 0}, {"QJ", 0}, {"", 0}}) {
        const TSuitCards suit = Suit(q.cards);
        EXPECT_EQ(CUt::mQuickTricksX2(suit.m_length, suit.m_holding), q.x2) << q.cards;
    }
    // Stopper grades 0 none .. 3 double.
    struct Stop { const char* cards; int grade; };
    // Length and lower honours both move the grade. A lone "K" stops nothing but "K2" is graded 2;
    // "5432" reaches 1 by length where "432" has 0; the ten lifts "AJT" to 3 where "AJ2" has 2.
    for (const Stop s : {Stop{"A", 1}, {"K", 0}, {"", 0}, {"A2", 2}, {"K2", 2}, {"Q2", 1}, {"J2", 0},
                         {"AQ", 3}, {"AJ2", 2}, {"AJT", 3}, {"Q32", 2}, {"J32", 1}, {"432", 0},
                         {"5432", 1}, {"J432", 1}, {"JT32", 2}, {"KQT2", 3}, {"KQ32", 2},
                         {"A432", 2}, {"AJ32", 3}, {"AK32", 3}}) {
        const TSuitCards suit = Suit(s.cards);
        EXPECT_EQ(CUt::mStopperGrade(suit.m_length, suit.m_holding), s.grade) << s.cards;
    }
    // The ten counts as an honour and the nine does not, so six cards from the ace down to the
    // nine give 5.
    EXPECT_EQ(CUt::mHonourCount(Suit("AKQJT9").m_holding), 5);
    EXPECT_EQ(CUt::mHonourCount(Suit("T98").m_holding), 1);
}

// Ties matter for the shortest suit as well: with 4-3-3-3 and four spades, three suits tie at
// three cards and hearts, the highest, is expected. Balanced takes in 4-3-3-3, 4-4-3-2 and
// 5-3-3-2, whether the five-card suit is a major or a minor; 5-4-2-2 is already outside.
TEST(HandEvaluation, LongestShortestLongerMajorAndBalance)
{
    struct Case { const char* hand; int longest, shortest, major, majorLength; bool balanced; };
    const Case cases[] = {
        // Ties go to the higher suit; hearts is the longer major only when longer.
        {"AK32.QJ2.K32.432", SPADES, HEARTS, SPADES, 4, true},      // 4-3-3-3
        {"AK32.QJ32.K32.32", SPADES, CLUBS, SPADES, 4, true},       // 4-4-3-2
        {"AK3.QJ32.K32.432", HEARTS, SPADES, HEARTS, 4, true},      // 3-4-3-3
        {"AK432.QJ2.K32.32", SPADES, CLUBS, SPADES, 5, true},       // 5-3-3-2
        {"AK432.QJ32.K2.32", SPADES, DIAMONDS, SPADES, 5, false},   // 5-4-2-2
        {"32.AK5432.QJ2.K3", HEARTS, SPADES, HEARTS, 6, false},      // 6-3-2-2
        {"AK32.QJ32.K432.2", SPADES, CLUBS, SPADES, 4, false},      // 4-4-4-1
        {"32.K32.AQJ32.K32", DIAMONDS, SPADES, HEARTS, 3, true},    // 5-3-3-2, a minor
        {"AKQJT98765432.-.-.-", SPADES, HEARTS, SPADES, 13, false},
    };
    for (const Case& c : cases) {
        const CHandEvaluation e = Evaluate(c.hand);
        EXPECT_EQ(e.m_longestSuit, c.longest) << c.hand;
        // The length is compared with the per-suit array at the expected suit, so the reported
        // suit and its reported length cannot drift apart unnoticed.
        EXPECT_EQ(e.m_longestLength, e.m_lengths[c.longest]) << c.hand;
        EXPECT_EQ(e.m_shortestSuit, c.shortest) << c.hand;
        EXPECT_EQ(e.m_shortestLength, e.m_lengths[c.shortest]) << c.hand;
        EXPECT_EQ(e.m_longerMajor, c.major) << c.hand;
        EXPECT_EQ(e.m_longerMajorLength, c.majorLength) << c.hand;
        EXPECT_EQ(e.m_balanced, c.balanced) << c.hand;
    }
}

TEST(HandEvaluation, PerSuitFiguresAndTheirTotals)
{
    // The totals must equal the sums over the suits: high cards 1 + 2 + 4 + 9 = 16, quick tricks 1
    // + 6 = 7 and playing tricks 2 + 1 + 6 = 9, the last two in half tricks.
    const CHandEvaluation e = Evaluate("AKQ2.KJ3.Q.J8765");
    EXPECT_EQ(BySuit(e.m_holdings), (std::array{Suit("J8765").m_holding, Suit("Q").m_holding,
                                               Suit("KJ3").m_holding, Suit("AKQ2").m_holding}));
    EXPECT_EQ(BySuit(e.m_lengths), (std::array{5, 1, 3, 4}));
    EXPECT_EQ(BySuit(e.m_hcpBySuit), (std::array{1, 2, 4, 9}));
    EXPECT_EQ(e.m_hcp, 16);
    EXPECT_EQ(BySuit(e.m_quickTricksX2BySuit), (std::array{0, 0, 1, 6}));
    EXPECT_EQ(e.m_quickTricksX2, 7);
    EXPECT_EQ(BySuit(e.m_playingTricksX2BySuit), (std::array{2, 0, 1, 6}));
    EXPECT_EQ(e.m_playingTricksX2, 9);
    EXPECT_EQ(BySuit(e.m_honourCounts), (std::array{1, 1, 2, 3}));
    EXPECT_EQ(BySuit(e.m_stoppers), (std::array{1, 0, 2, 3}));
    // Singleton queen 1, nothing else short.
    EXPECT_EQ(BySuit(e.m_distributionPointsBySuit), (std::array{0, 1, 0, 0}));
    // 16 high-card points and 1 for the singleton queen. Partner has shown nothing, so no bidding
    // points come in.
    EXPECT_EQ(e.m_totalPoints, 17);
}

// The same spades are scored under three systems, one column each. They differ in sign as well as
// size: Forum D takes a point off a singleton king or queen and off "QJ", "KJ" and "KQ", while the
// other two columns do not go below zero.
TEST(HandEvaluation, DistributionPointsOfEachSystem)
{
    // The suit under test is spades; the rest of the hand is long and plain.
    struct Case { const char* spades; int standard, laMajeure, forumD; };
    const Case cases[] = {
        {"", 3, 3, 0},
        {"K", 1, 0, -1},
        {"Q", 1, 0, -1},
        {"A", 2, 2, 0},
        {"5", 2, 2, 0},
        {"QJ", 0, 1, -1},
        {"KJ", 1, 1, -1},
        {"KQ", 1, 1, -1},
        {"Q2", 1, 1, 0},
        {"AJ976", 0, 0, 1},     // five cards headed by the jack or better
        {"65432", 0, 0, 0},
        {"T9876", 0, 0, 0},
        {"AKT932", 0, 1, 3},    // ten and nine: one more
        {"AKT532", 0, 1, 3},    // ten with three top honours: one more
        {"KT5432", 0, 1, 2},
        {"8765432", 0, 2, 3},
    };
    // The nine side cards are fixed, so the hands run from nine cards with a spade void to sixteen
    // with "8765432". The test therefore depends on mEvaluate accepting totals other than
    // thirteen.
    for (const Case& c : cases) {
        // Three plain three-card suits beside it count nothing in any system.
        const CHand hand = test::HandFromText(std::string(c.spades) + ".987.987.987");
        for (auto [count, expected] : {std::pair{POINT_COUNT_STANDARD, c.standard},
                                       std::pair{POINT_COUNT_LA_MAJEURE, c.laMajeure},
                                       std::pair{POINT_COUNT_FORUM_D, c.forumD}}) {
            CHandEvaluation e;
            e.mEvaluate(hand, count, {}, "evaluation");
            EXPECT_EQ(e.m_distributionPointsBySuit[SPADES], expected) << c.spades << " count " << count;
        }
    }
}

// The bonus belongs to no suit, so here the total is not the sum of the per-suit array: the
// doubleton's 1 and the singleton's 2 make 3, and the second good five-card suit brings the total
// to 4.
TEST(HandEvaluation, LaMajeureCountsASecondGoodFiveCardSuitInTheTotalOnly)
{
    const CHandEvaluation e = Evaluate("AKJ76.5.AQ765.87", POINT_COUNT_LA_MAJEURE);
    EXPECT_EQ(BySuit(e.m_distributionPointsBySuit), (std::array{1, 0, 2, 0}));
    EXPECT_EQ(e.m_distributionPoints, 4);
    // Two points when either suit has six cards: 1 + 2 + 2 by suit, and 2.
    EXPECT_EQ(Evaluate("AKJ765.5.AQ765.8", POINT_COUNT_LA_MAJEURE).m_distributionPoints, 7);
    // No bonus when the second suit is weak.
    EXPECT_EQ(Evaluate("AKJ76.5.J7654.87", POINT_COUNT_LA_MAJEURE).m_distributionPoints, 3);
}

// The fit is measured as partner's shown minimum plus the cards really held. Bidding points then
// correct the distribution points, which is why they can be negative: under the standard count a
// doubleton's 1 or a small singleton's 2 is taken back by -1 or -2.
TEST(HandEvaluation, BiddingPointsFollowTheFitPartnerHasShown)
{
    struct Case {
        const char* what;
        const char* hand;
        TPointCount count;
        std::array<int, 4> partnerMin; // clubs .. spades
        const char* partnerBid;        // suit letters
        std::array<int, 4> ownMin;
        std::array<int, 4> biddingPoints;
    };
    // The first two cases differ by one heart in partner's hand. Two hearts opposite six tie with
    // the spades at eight, and spades win; opposite seven they make nine and win. The doubleton in
    // the chosen trump suit loses its point and the other major's keeps it, so the -1 moves with
    // the fit.
    const Case cases[] = {
        {"eight-card fits in both majors: spades", "32.32.876543.876", POINT_COUNT_STANDARD,
         {0, 0, 6, 6}, "HS", {0, 0, 0, 0}, {0, 0, 0, -1}},
        {"nine hearts beat eight spades", "32.32.876543.876", POINT_COUNT_STANDARD,
         {0, 0, 7, 6}, "HS", {0, 0, 0, 0}, {0, 0, -1, 0}},
        {"seven everywhere: no fit, partner's suits lose their shortness", "32.32.876543.876",
         POINT_COUNT_STANDARD, {0, 0, 5, 5}, "HS", {0, 0, 0, 0}, {0, 0, -1, -1}},
        {"major fit with a small singleton to ruff", "5.K876.AQ76.8765", POINT_COUNT_STANDARD,
         {0, 0, 5, 0}, "H", {0, 0, 0, 0}, {0, 0, 0, 1}},
        {"a singleton king is no ruffing value", "K.8765.AQ76.8765", POINT_COUNT_STANDARD,
         {0, 0, 5, 0}, "H", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a singleton in a suit partner bid is no ruffing value", "5.K876.AQ76.8765",
         POINT_COUNT_STANDARD, {0, 0, 5, 1}, "HS", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"an extra trump beyond the raise", "K876.A87.87654.2", POINT_COUNT_STANDARD,
         {0, 0, 0, 5}, "S", {0, 0, 0, 3}, {1, 0, 0, 1}},
        {"eleven trumps together", "AK876.876.876.87", POINT_COUNT_STANDARD, {0, 0, 0, 6}, "S",
         {0, 0, 0, 0}, {0, 0, 0, 2}},
        {"nine-card minor fit with a singleton", "A876.5.KQ76.8765", POINT_COUNT_STANDARD,
         {0, 5, 0, 0}, "D", {0, 0, 0, 0}, {0, 0, 1, 0}},
        {"eight-card minor fit: shortness in partner's other suit is void of value",
         "A876.5.KQ76.8765", POINT_COUNT_STANDARD, {0, 4, 5, 0}, "DH", {0, 0, 0, 0}, {0, 0, -2, 0}},
        {"Forum D: trump length and every short side suit", "5.K876.AQ76.8765", POINT_COUNT_FORUM_D,
         {0, 0, 5, 0}, "H", {0, 0, 0, 0}, {0, 0, 1, 2}},
        {"La Majeure: a major fit lifts the void", "K876.-.AQ765.8765", POINT_COUNT_LA_MAJEURE,
         {0, 0, 0, 5}, "S", {0, 0, 0, 0}, {0, 0, 2, 2}},
        {"La Majeure: a minor fit counts its length only", "K876.-.AQ765.8765",
         POINT_COUNT_LA_MAJEURE, {0, 4, 0, 0}, "D", {0, 0, 0, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        CShownForEvaluation shown;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            shown.m_partnerMinLengths[s] = c.partnerMin[s];
            shown.m_ownMinLengths[s] = c.ownMin[s];
            // The partnership minimum has to stay the sum of the other two. In the extra-trump
            // case partner's 5 and the 3 already shown make 8, so the fourth spade of "K876" is
            // the one not yet counted and earns 1.
            shown.m_partnershipMinLengths[s] = c.partnerMin[s] + c.ownMin[s];
            // The letter is picked by the suit's number, which works because suits count up from
            // clubs at 0 to spades at 3, the same order as the case arrays.
            shown.m_partnerBidSuits[s] = std::string(c.partnerBid).find("CDHS"[s]) != std::string::npos;
        }
        const CHandEvaluation e = Evaluate(c.hand, c.count, shown);
        EXPECT_EQ(BySuit(e.m_biddingPointsBySuit), c.biddingPoints) << c.what;
        // In these cases nothing is added outside the suits, so the total is the plain sum of the
        // array.
        EXPECT_EQ(e.m_biddingPoints, std::accumulate(c.biddingPoints.begin(), c.biddingPoints.end(), 0))
            << c.what;
        EXPECT_EQ(e.m_totalPoints, e.m_hcp + e.m_distributionPoints + e.m_biddingPoints) << c.what;
    }
}

// The link of total to high-card points in the meaning records rests on
// this bound: random hands, with and without what partner has shown.
TEST(HandEvaluation, TotalPointsFallBelowTheHighCardsByTheCountsLargestDeductionAtMost)
{
    std::mt19937 random(11);
    std::array<int, 52> cards;
    std::iota(cards.begin(), cards.end(), 0);
    for (int deal = 0; deal < 20000; ++deal) {
        const CHand hand = RandomHand(random, cards);
        CShownForEvaluation shown;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            // Partner's minimums are drawn independently of each other and of the hand, so they
            // can add up to more than thirteen cards. The bound has to hold for such impossible
            // information too.
            shown.m_partnerMinLengths[s] = static_cast<int>(random() % 7);
            shown.m_partnershipMinLengths[s] = shown.m_partnerMinLengths[s];
            shown.m_partnerBidSuits[s] = shown.m_partnerMinLengths[s] >= 4;
        }
        for (TPointCount count : {POINT_COUNT_STANDARD, POINT_COUNT_LA_MAJEURE, POINT_COUNT_FORUM_D}) {
            // An empty picture of partner and the drawn one are both tried under three counts, six
            // evaluations for each deal.
            for (const CShownForEvaluation& what : {CShownForEvaluation{}, shown}) {
                CHandEvaluation evaluation;
                evaluation.mEvaluate(hand, count, what, "evaluation");
                ASSERT_GE(evaluation.m_totalPoints, evaluation.m_hcp - CUt::mMostPointsBelowHcp(count))
                    << "deal " << deal << ", count " << count;
            }
        }
    }
    // A bound of zero means that whatever the bidding points take back never exceeds the
    // distribution points counted before.
    EXPECT_EQ(CUt::mMostPointsBelowHcp(POINT_COUNT_STANDARD), 0);
    EXPECT_EQ(CUt::mMostPointsBelowHcp(POINT_COUNT_LA_MAJEURE), 0);
    // Two unguarded doubletons beside two plain five-card suits.
    const CHandEvaluation lowest = Evaluate("KQ.KJ.65432.65432", POINT_COUNT_FORUM_D);
    // The bound must be reached, not just respected: "KQ" and "KJ" hold 9 high-card points and
    // lose one each under Forum D, which leaves a total of 7 and makes the largest deduction 2.
    EXPECT_EQ(lowest.m_totalPoints, lowest.m_hcp - CUt::mMostPointsBelowHcp(POINT_COUNT_FORUM_D));
}

TEST(HandEvaluation, ANonBridgeHandIsRefusedWithTheCallersText)
{
    CHand hand;
    // The holdings stay empty, so a length of one over thirteen is enough by itself to have the
    // hand refused. The text given as the last argument must come back in the exception.
    hand.m_lengths[HEARTS] = 14;
    CHandEvaluation evaluation;
    EXPECT_OUT_OF_RANGE(evaluation.mEvaluate(hand, POINT_COUNT_STANDARD, {}, "caller's text"),
                        "caller's text");
}
