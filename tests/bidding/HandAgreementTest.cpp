/*
 * Checks how a hand is held against a stated meaning, which is a record of ranges and marks or a
 * list of such records. A hand in text form becomes a CHandEvaluation, a default CMeaning is
 * narrowed, and CHandAgreement either finds no breach or names the first one by measure, suit and
 * value. The large table runs this path over many measures, often with one hand just inside a
 * limit and one just outside. The other tests cover lists, where one fitting record is enough, and
 * the text made from a breach.
 */
#include "bidding/HandAgreement.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// The text gives spades, hearts, diamonds and clubs in that order, parted by dots, and a suit may
// be empty: AQ32.KJ32.Q5432. has a club void.
CHandEvaluation Evaluate(const std::string& hand)
{
    CHandEvaluation evaluation;
    evaluation.mEvaluate(test::HandFromText(hand), POINT_COUNT_STANDARD, {}, "evaluation");
    return evaluation;
}

// HCP 15..17, every suit two to five cards.
CMeaning BalancedFifteenToSeventeen()
{
    CMeaning record;
    record.m_hcpRange = TRange(15, 17);
    // Only lengths and HCP are limited, not the shape as such. A 5-4-2-2 hand can pass this
    // record, while the balance mark in the table below refuses it.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        record.m_lengthRanges[s] = TRange(2, 5);
    return record;
}

// The fields on which a breach is compared. For a range m_value is what the hand measured, with
// playing tricks doubled, so six tricks are 12. For a mark it is 1 when the hand has the thing and
// -1 when it has not: a denied king that is held gives 1, a shown ace that is missing gives -1.
struct TExpected {
    EHandMeasure m_measure;
    int m_suit;
    int m_value;
};

// m_narrow changes a default record in place, so a case states only the rule it is about. No hand
// in the table breaks more than one rule, so the expected breach does not hang on the order in
// which the measures are checked.
struct TCase {
    const char* m_label;
    const char* m_hand;
    std::function<void(CMeaning&)> m_narrow;
    std::optional<TExpected> m_breach;  // nothing: the hand agrees
};

constexpr int kWhole = THandBreach::NO_SUIT;

} // namespace

TEST(HandAgreement, EveryRangeAndMarkAdmitsTheHandInsideAndRefusesTheOneJustOutside)
{
    // Each case narrows a default record and checks one hand against it.
    const TCase cases[] = {
        // The notrump record of a 15-17 opening.
        {"balanced 15", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m = BalancedFifteenToSeventeen(); }, std::nullopt},
        {"singleton club, same HCP", "AQ2.KJ3.Q5432.K", [](CMeaning& m) { m = BalancedFifteenToSeventeen(); },
         TExpected{EHandMeasure::kLength, CLUBS, 1}},
        {"one HCP short", "AQ2.KJ3.Q432.Q32", [](CMeaning& m) { m = BalancedFifteenToSeventeen(); },
         TExpected{EHandMeasure::kHcp, kWhole, 14}},
        // Lengths.
        {"six spades when five at most", "AQ5432.KJ3.Q4.K3", [](CMeaning& m) { m.m_lengthRanges[SPADES].m_max = 5; },
         TExpected{EHandMeasure::kLength, SPADES, 6}},
        {"five spades when five at most", "AQ543.KJ3.Q42.K3", [](CMeaning& m) { m.m_lengthRanges[SPADES].m_max = 5; },
         std::nullopt},
        // HCP in a suit: K J x is 4, K T x is 3.
        {"four HCP in hearts", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_suitHcpRanges[HEARTS].m_min = 4; },
         std::nullopt},
        {"three HCP in hearts", "AQ2.KT3.Q432.K32", [](CMeaning& m) { m.m_suitHcpRanges[HEARTS].m_min = 4; },
         TExpected{EHandMeasure::kSuitHcp, HEARTS, 3}},
        // Honours of the top five: K J x has two, K 9 x one.
        {"two honours in hearts", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_honourRanges[HEARTS].m_min = 2; },
         std::nullopt},
        {"one honour in hearts", "AQ2.K93.Q432.K32", [](CMeaning& m) { m.m_honourRanges[HEARTS].m_min = 2; },
         TExpected{EHandMeasure::kHonours, HEARTS, 1}},
        // Stoppers: Q x x is a full stopper (2), J x x half of one (1).
        {"queen third stops diamonds", "AQ2.KJ3.Q43.K432", [](CMeaning& m) { m.m_stopperRanges[DIAMONDS].m_min = 2; },
         std::nullopt},
        {"jack third half stops diamonds", "AQ2.KJ3.J43.K432",
         [](CMeaning& m) { m.m_stopperRanges[DIAMONDS].m_min = 2; }, TExpected{EHandMeasure::kStopper, DIAMONDS, 1}},
        // Total points count the short suits: 15 HCP and a singleton king
        // make 16.
        {"total points of a singleton", "AQ2.KJ3.Q5432.K", [](CMeaning& m) { m.m_tpRange.m_max = 15; },
         TExpected{EHandMeasure::kTotalPoints, kWhole, 16}},
        {"playing tricks", "AKQJ2.A32.432.32", [](CMeaning& m) { m.m_tricksX2Range.m_min = 13; },
         TExpected{EHandMeasure::kPlayingTricksX2, kWhole, 12}},
        {"aces", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_aceCount = TRange(2, 4); },
         TExpected{EHandMeasure::kAces, kWhole, 1}},
        {"kings", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_kingCount = TRange(0, 1); },
         TExpected{EHandMeasure::kKings, kWhole, 2}},
        // Keycards: the aces and the king of the keycard suit.
        {"keycards with the trump king", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) {
             // The ace of spades and the king of hearts, the keycard suit, make 2, outside the
             // range of 1 to 1. Without m_keycardSuit the same range is not applied, as the next
             // case shows.
             m.m_keycardSuit = HEARTS;
             m.m_keycardCount = TRange(1, 1);
         },
         TExpected{EHandMeasure::kKeycards, kWhole, 2}},
        {"keycards without a keycard suit", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_keycardCount = TRange(1, 1); },
         std::nullopt},
        // Marks.
        {"ace shown", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_aceMark[HEARTS] = CMeaning::SHOWN; },
         TExpected{EHandMeasure::kAceMark, HEARTS, -1}},
        {"king denied", "AQ2.KJ3.Q432.K32", [](CMeaning& m) { m.m_kingMark[CLUBS] = CMeaning::DENIED; },
         TExpected{EHandMeasure::kKingMark, CLUBS, 1}},
        {"a void is first-round control", "AQ32.KJ32.Q5432.",
         [](CMeaning& m) { m.m_firstRoundControl[CLUBS] = CMeaning::SHOWN; }, std::nullopt},
        {"a void in the keycard suit is no control", "AQ32.KJ32.Q5432.",
         [](CMeaning& m) {
             // The same void counts as a control in the case above. Naming clubs as the keycard
             // suit is the one change, and it turns the agreement into a breach.
             m.m_keycardSuit = CLUBS;
             m.m_firstRoundControl[CLUBS] = CMeaning::SHOWN;
         },
         TExpected{EHandMeasure::kFirstRoundControl, CLUBS, -1}},
        {"first-round control denied with the ace", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) { m.m_firstRoundControl[SPADES] = CMeaning::DENIED; },
         TExpected{EHandMeasure::kFirstRoundControl, SPADES, 1}},
        {"a singleton is second-round control", "AQ2.KJ3.Q5432.2",
         [](CMeaning& m) { m.m_secondRoundControl[CLUBS] = CMeaning::SHOWN; }, std::nullopt},
        {"an ace alone is no second-round control", "AQ2.KJ3.Q5432.A2",
         [](CMeaning& m) { m.m_secondRoundControl[CLUBS] = CMeaning::SHOWN; },
         TExpected{EHandMeasure::kSecondRoundControl, CLUBS, -1}},
        {"two of the top three trumps", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) {
             m.m_keycardSuit = SPADES;
             m.m_trump23 = CMeaning::DENIED;
         },
         TExpected{EHandMeasure::kTrump23, SPADES, 1}},
        {"ace or king of trumps", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) {
             m.m_keycardSuit = DIAMONDS;
             m.m_trump12 = CMeaning::SHOWN;
         },
         TExpected{EHandMeasure::kTrump12, DIAMONDS, -1}},
        {"trump queen", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) {
             m.m_keycardSuit = DIAMONDS;
             m.m_trumpQueen = CMeaning::SHOWN;
         },
         std::nullopt},
        {"trump marks without a keycard suit say nothing", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) { m.m_trumpQueen = CMeaning::DENIED; }, std::nullopt},
        {"5-4-2-2 is no balanced hand", "AQ432.KJ32.Q2.K2", [](CMeaning& m) { m.m_trumpMark4 = CMeaning::SHOWN; },
         TExpected{EHandMeasure::kBalance, kWhole, -1}},
        {"5-3-3-2 is", "AQ432.KJ3.Q32.K2", [](CMeaning& m) { m.m_trumpMark4 = CMeaning::SHOWN; }, std::nullopt},
        {"a lead wish says nothing of the hand", "AQ2.KJ3.Q432.K32",
         [](CMeaning& m) { m.m_leadMark[HEARTS] = CMeaning::DENIED; }, std::nullopt},
    };
    for (const TCase& c : cases) {
        CMeaning record;
        c.m_narrow(record);
        const CHandEvaluation hand = Evaluate(c.m_hand);
        const std::optional<THandBreach> breach = CHandAgreement::mFirstBreach(hand, record);
        EXPECT_EQ(CHandAgreement::mAgrees(hand, record), !breach.has_value()) << c.m_label;
        if (!c.m_breach) {
            // The text on the right is built only when the expectation fails, which is when breach
            // has a value, so the dereference finds one.
            EXPECT_FALSE(breach) << c.m_label << ": " << CHandAgreement::mDescribe(*breach);
            continue;
        }
        // ASSERT leaves the test here, because the lines below dereference breach; the remaining
        // cases are then not run.
        ASSERT_TRUE(breach) << c.m_label;
        EXPECT_EQ(breach->m_measure, c.m_breach->m_measure) << c.m_label;
        EXPECT_EQ(breach->m_suit, c.m_breach->m_suit) << c.m_label;
        EXPECT_EQ(breach->m_value, c.m_breach->m_value) << c.m_label;
    }
}

TEST(HandAgreement, AListAdmitsAHandThatOneAlternativeAdmits)
{
    const CHandEvaluation singletonClub = Evaluate("AQ2.KJ3.Q5432.K");
    CMeaningList list;
    EXPECT_TRUE(CHandAgreement::mAgrees(singletonClub, list)) << "an empty list states nothing";
    // The same hand is kept while the list grows. This first record refuses it for its single
    // club, the second admits a club length of 0 to 1, and that alone turns the answer to true.
    list.mAdd(BalancedFifteenToSeventeen());
    EXPECT_FALSE(CHandAgreement::mAgrees(singletonClub, list));
    CMeaning shortClubs;
    shortClubs.m_lengthRanges[CLUBS] = TRange(0, 1);
    list.mAdd(shortClubs);
    EXPECT_TRUE(CHandAgreement::mAgrees(singletonClub, list));
}

TEST(HandAgreement, DescribesTheBreach)
{
    const CHandEvaluation hand = Evaluate("AQ2.KJ3.Q5432.K");
    // The result of mFirstBreach is dereferenced unchecked, so hand and record must be chosen to
    // clash. The breach itself carries the value 1 and the limits 2..5, since mDescribe is given
    // neither hand nor record.
    EXPECT_EQ(CHandAgreement::mDescribe(*CHandAgreement::mFirstBreach(hand, BalancedFifteenToSeventeen())),
              "clubs length 1 not in 2..5");
    CMeaning ace;
    ace.m_aceMark[HEARTS] = CMeaning::SHOWN;
    EXPECT_EQ(CHandAgreement::mDescribe(*CHandAgreement::mFirstBreach(hand, ace)), "ace of hearts shown, not held");
}
