// The one-slot convention tests, the negative-double limit and the notrump
// ranges that the flowcharts ask of a partnership's settings.

#include "bidding/ConventionSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Pairs a member pointer with its name, because the pointer itself prints nothing useful and a
// failed comparison should say which test differed. The name is typed by hand, so the two halves
// of a row must be kept in step; a wrong string would report one test's result under another name.
struct TTest {
    const char* name;
    // The type admits only const tests without arguments that answer yes or no.
    // mGetNegativeDoubleLimitCall and the range getters return calls and point counts, so they are
    // checked in tests of their own below.
    bool (CConventionSettings::*test)() const;
};

// A convention test that is not listed here is not covered by the two exact comparisons below, so
// a new one needs a row. The names must differ from each other too: TrueTests puts them in a set,
// where two rows with the same string would merge into one.
const TTest kTests[] = {
    {"mIsStandardAmerican", &CConventionSettings::mIsStandardAmerican},
    {"mIsTwoOverOne", &CConventionSettings::mIsTwoOverOne},
    {"mIsAcol", &CConventionSettings::mIsAcol},
    {"mIsLaMajeure", &CConventionSettings::mIsLaMajeure},
    {"mIsPrecision", &CConventionSettings::mIsPrecision},
    {"mIsSayc", &CConventionSettings::mIsSayc},
    {"mIsForumD", &CConventionSettings::mIsForumD},
    {"mIsMoscito", &CConventionSettings::mIsMoscito},
    {"mIsWeakTwos", &CConventionSettings::mIsWeakTwos},
    {"mIsBenjamin", &CConventionSettings::mIsBenjamin},
    {"mIsAllowFiveFourTwoTwoNTOn", &CConventionSettings::mIsAllowFiveFourTwoTwoNTOn},
    {"mIsAllowFiveCardMajor1NTOn", &CConventionSettings::mIsAllowFiveCardMajor1NTOn},
    {"mIsStayman", &CConventionSettings::mIsStayman},
    {"mIsExtendedStayman", &CConventionSettings::mIsExtendedStayman},
    {"mIsSmolenOn", &CConventionSettings::mIsSmolenOn},
    {"mIsJacobyTransfersOn", &CConventionSettings::mIsJacobyTransfersOn},
    {"mIsTexasTransfersOn", &CConventionSettings::mIsTexasTransfersOn},
    {"mIsMinorSuitTransfersWithSuperacceptance", &CConventionSettings::mIsMinorSuitTransfersWithSuperacceptance},
    {"mIsMinorSuitTransfersNoSuperacceptance", &CConventionSettings::mIsMinorSuitTransfersNoSuperacceptance},
    {"mIsMinorSuitStayman", &CConventionSettings::mIsMinorSuitStayman},
    {"mIsTwoSpadesRelayTo3C", &CConventionSettings::mIsTwoSpadesRelayTo3C},
    {"mIsSystemsAfter1NTOvercallOn", &CConventionSettings::mIsSystemsAfter1NTOvercallOn},
    {"mIsLebensohlResponsesTo1NTOn", &CConventionSettings::mIsLebensohlResponsesTo1NTOn},
    {"mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello", &CConventionSettings::mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello},
    {"mIsCappelletti", &CConventionSettings::mIsCappelletti},
    {"mIsDont", &CConventionSettings::mIsDont},
    {"mIsAstro", &CConventionSettings::mIsAstro},
    {"mIsBrozel", &CConventionSettings::mIsBrozel},
    {"mIsLandy", &CConventionSettings::mIsLandy},
    {"mIsHello", &CConventionSettings::mIsHello},
    {"mIsRobinson", &CConventionSettings::mIsRobinson},
    {"mIsLimitRaises", &CConventionSettings::mIsLimitRaises},
    {"mIsBergenRaises", &CConventionSettings::mIsBergenRaises},
    {"mIsInvertedBergenRaises", &CConventionSettings::mIsInvertedBergenRaises},
    {"mIsSplintersOn", &CConventionSettings::mIsSplintersOn},
    {"mIsForcing1NT", &CConventionSettings::mIsForcing1NT},
    {"mIsSemiforcing1NT", &CConventionSettings::mIsSemiforcing1NT},
    {"mIsTruscott2NTOn", &CConventionSettings::mIsTruscott2NTOn},
    {"mIsPreemptiveReraisesOn", &CConventionSettings::mIsPreemptiveReraisesOn},
    {"mHasLongSuitGameTries", &CConventionSettings::mHasLongSuitGameTries},
    {"mHasShortSuitGameTries", &CConventionSettings::mHasShortSuitGameTries},
    {"mIsDrury", &CConventionSettings::mIsDrury},
    {"mIsReverseDrury", &CConventionSettings::mIsReverseDrury},
    {"mIsInvertedRaises", &CConventionSettings::mIsInvertedRaises},
    {"mIsCheckbackStayman", &CConventionSettings::mIsCheckbackStayman},
    {"mIsNewMinorForcing", &CConventionSettings::mIsNewMinorForcing},
    {"mIsGerman2CRelays", &CConventionSettings::mIsGerman2CRelays},
    {"mIsCrowhurst", &CConventionSettings::mIsCrowhurst},
    {"mIsWeakJumpShifts", &CConventionSettings::mIsWeakJumpShifts},
    {"mIsDoubleNegative", &CConventionSettings::mIsDoubleNegative},
    {"mIsControlResponses", &CConventionSettings::mIsControlResponses},
    {"mIsStepResponses", &CConventionSettings::mIsStepResponses},
    {"mIsFlannery", &CConventionSettings::mIsFlannery},
    {"mIsMulti", &CConventionSettings::mIsMulti},
    {"mIsMiniMulti", &CConventionSettings::mIsMiniMulti},
    {"mIsMultiRoman", &CConventionSettings::mIsMultiRoman},
    {"mIsMiniRoman", &CConventionSettings::mIsMiniRoman},
    {"mIsOgust", &CConventionSettings::mIsOgust},
    {"mIsLebensohlResponsesToWeakTwoDoubledOn", &CConventionSettings::mIsLebensohlResponsesToWeakTwoDoubledOn},
    {"mIsPuppetStayman", &CConventionSettings::mIsPuppetStayman},
    {"mIsGambling3NT", &CConventionSettings::mIsGambling3NT},
    {"mIsRkcBlackwood", &CConventionSettings::mIsRkcBlackwood},
    {"mIsRkc1430Blackwood", &CConventionSettings::mIsRkc1430Blackwood},
    {"mIsSpecificKingAsk", &CConventionSettings::mIsSpecificKingAsk},
    {"mIsDopiOn", &CConventionSettings::mIsDopiOn},
    {"mIsGsfOn", &CConventionSettings::mIsGsfOn},
    {"mIsVoluntaryOn", &CConventionSettings::mIsVoluntaryOn},
    {"mIsCuebidsOn", &CConventionSettings::mIsCuebidsOn},
    {"mIsMatheOn", &CConventionSettings::mIsMatheOn},
    {"mIsCabOn", &CConventionSettings::mIsCabOn},
    {"mIsUnusualNotrumpOn", &CConventionSettings::mIsUnusualNotrumpOn},
    {"mIsMichaelsOn", &CConventionSettings::mIsMichaelsOn},
    {"mIsGhestemTwoSuiters", &CConventionSettings::mIsGhestemTwoSuiters},
    {"mIsJackGhestemTwoSuiters", &CConventionSettings::mIsJackGhestemTwoSuiters},
    {"mIsForumDTwoSuiters", &CConventionSettings::mIsForumDTwoSuiters},
    {"mIsUnusualOverUnusual", &CConventionSettings::mIsUnusualOverUnusual},
    {"mIsInvisibleCuebids", &CConventionSettings::mIsInvisibleCuebids},
    {"mIsWesternCuebids", &CConventionSettings::mIsWesternCuebids},
    {"mIsEasternCuebids", &CConventionSettings::mIsEasternCuebids},
    {"mIsLimitRaisePlusCuebid", &CConventionSettings::mIsLimitRaisePlusCuebid},
    {"mIsWeakJumpOvercallsOn", &CConventionSettings::mIsWeakJumpOvercallsOn},
    {"mIsSandwichNotrumpOn", &CConventionSettings::mIsSandwichNotrumpOn},
    {"mIsNegativeDoublesOn", &CConventionSettings::mIsNegativeDoublesOn},
    {"mIsSupportDoublesOn", &CConventionSettings::mIsSupportDoublesOn},
    {"mIsResponsiveDoublesOn", &CConventionSettings::mIsResponsiveDoublesOn},
    {"mIsMaximalOvercallDoublesOn", &CConventionSettings::mIsMaximalOvercallDoublesOn},
    {"mIsGammaTrumpAskOn", &CConventionSettings::mIsGammaTrumpAskOn},
    {"mIsEpsilonControlAskOn", &CConventionSettings::mIsEpsilonControlAskOn},
    {"mIsUnusualPositive4441", &CConventionSettings::mIsUnusualPositive4441},
    {"mIsImpossibleNegative4441", &CConventionSettings::mIsImpossibleNegative4441},
    {"mIsTransferStaymanOn", &CConventionSettings::mIsTransferStaymanOn},
    {"mIsPrecisionTwoOverOneOn", &CConventionSettings::mIsPrecisionTwoOverOneOn},
    {"mIsTolvaneOn", &CConventionSettings::mIsTolvaneOn},
    {"mIsJacoby2NTOn", &CConventionSettings::mIsJacoby2NTOn},
    {"mIsFourCardOvercallsOn", &CConventionSettings::mIsFourCardOvercallsOn},
    {"mIsWeakTwoAlwaysFiveCards", &CConventionSettings::mIsWeakTwoAlwaysFiveCards},
    {"mIsWeakTwoFiveCardsInThirdSeat", &CConventionSettings::mIsWeakTwoFiveCardsInThirdSeat},
    {"mIsShortClub", &CConventionSettings::mIsShortClub},
    {"mIsPreemptAlwaysSixCards", &CConventionSettings::mIsPreemptAlwaysSixCards},
    {"mIsPreemptSixCardsInMinor", &CConventionSettings::mIsPreemptSixCardsInMinor},
    {"mIsNTDefenseInBalancingSeatOn", &CConventionSettings::mIsNTDefenseInBalancingSeatOn},
    {"mIsInvitationalJumpTo2NT", &CConventionSettings::mIsInvitationalJumpTo2NT},
    {"mIsWeakTwoDeniesFourCardMajorOn", &CConventionSettings::mIsWeakTwoDeniesFourCardMajorOn},
    {"mIsTwoSuitersWeakOrStrongOn", &CConventionSettings::mIsTwoSuitersWeakOrStrongOn},
    {"mIsDontRunouts", &CConventionSettings::mIsDontRunouts},
    {"mIsRedoubleMinorRunouts", &CConventionSettings::mIsRedoubleMinorRunouts},
    {"mIsHelvicRunouts", &CConventionSettings::mIsHelvicRunouts},
    {"mIsExitTransfers", &CConventionSettings::mIsExitTransfers},
    {"mIsFourthSuitForcingGame", &CConventionSettings::mIsFourthSuitForcingGame},
    {"mIsFourthSuitForcingOneRound", &CConventionSettings::mIsFourthSuitForcingOneRound},
    {"mIsWalshOn", &CConventionSettings::mIsWalshOn},
    {"mIsGarbageStaymanOn", &CConventionSettings::mIsGarbageStaymanOn},
};

// Runs each row of kTests on the given settings and keeps the names that answer true. A name left
// out means the test answered false, so one comparison of the result checks both what is on and
// what is off.
std::set<std::string> TrueTests(const CConventionSettings& s)
{
    std::set<std::string> names;
    for (const TTest& t : kTests) {
        // The parentheses around s.*t.test are needed, since a call binds more tightly than the
        // pointer-to-member operator.
        if ((s.*t.test)())
            names.insert(t.name);
    }
    return names;
}

// The exact set guards in both directions: a default that is lost removes a name, and a convention
// that comes on unasked adds one. mIsWeakTwos is absent because the object starts with strong
// twos.
TEST(ConventionTests, ExactlyTheDefaultsAreTrueOnAFreshObject)
{
    // The default weak-two and preempt lengths (six and seven cards) have no
    // test of their own.
    const std::set<std::string> expected = {"mIsStandardAmerican", "mIsAllowFiveCardMajor1NTOn", "mIsStayman",
                                            "mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello",
                                            "mIsTwoSuitersWeakOrStrongOn"};
    EXPECT_EQ(TrueTests(CConventionSettings()), expected);
}

// One set of the system brings the whole list. Against a fresh object mIsSayc takes the place of
// mIsStandardAmerican, the other four defaults stay, and thirteen more tests answer true.
TEST(ConventionTests, SaycTurnsOnItsConventions)
{
    CConventionSettings s;
    s.mSetSlot(BIDDING_SYSTEM, SAYC, false);
    // mHasLongSuitGameTries is in the list and mHasShortSuitGameTries is not, so the system picks
    // the long-suit tries alone and not the value that stands for both.
    const std::set<std::string> expected = {
        "mIsSayc", "mIsWeakTwos", "mIsAllowFiveCardMajor1NTOn", "mIsStayman", "mIsJacobyTransfersOn",
        "mIsTwoSpadesRelayTo3C", "mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello", "mIsLimitRaises",
        "mHasLongSuitGameTries", "mIsDopiOn", "mIsGsfOn", "mIsCuebidsOn", "mIsUnusualNotrumpOn", "mIsMichaelsOn",
        "mIsWeakJumpOvercallsOn", "mIsNegativeDoublesOn", "mIsJacoby2NTOn", "mIsTwoSuitersWeakOrStrongOn"};
    EXPECT_EQ(TrueTests(s), expected);
}

TEST(ConventionTests, TestsWithSeveralValues)
{
    CConventionSettings s;
    // Two tests read the one slot GAME_TRIES. The last row matters most:
    // BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES has to satisfy both, so a test that compared the slot
    // with its own single value would answer false there and fail.
    const struct {
        int value;
        bool longTries;
        bool shortTries;
    } tries[] = {{NO_CONVENTION, false, false},
                 {LONG_SUIT_GAME_TRIES, true, false},
                 {SHORT_SUIT_GAME_TRIES, false, true},
                 {BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, true, true}};
    for (const auto& t : tries) {
        // One object serves all rows, so each set also shows that the slot can move on from the
        // value before it. The value is streamed into the message because the loop would otherwise
        // hide which row failed.
        s.mSetSlot(GAME_TRIES, t.value, false);
        EXPECT_EQ(s.mHasLongSuitGameTries(), t.longTries) << t.value;
        EXPECT_EQ(s.mHasShortSuitGameTries(), t.shortTries) << t.value;
    }

    // Five of the eight defences satisfy this test: NATURAL_MEANING, CAPPELLETTI, ASTRO, LANDY and
    // HELLO. DONT, BROZEL and ROBINSON do not. A defence added to the slot has to fall on one side
    // or the other, and a row here pins down which.
    const struct {
        int value;
        bool natural;
    } defenses[] = {{NATURAL_MEANING, true}, {CAPPELLETTI, true}, {DONT, false}, {ASTRO, true},
                    {BROZEL, false},         {LANDY, true},       {HELLO, true}, {ROBINSON, false}};
    for (const auto& d : defenses) {
        s.mSetSlot(DEFENSE_TO_1NT, d.value, false);
        EXPECT_EQ(s.mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello(), d.natural) << d.value;
    }
    // Relies on the order of the rows: ROBINSON is last, so the slot still holds it after the
    // loop. Moving that row or adding one behind it breaks this line.
    EXPECT_TRUE(s.mIsRobinson());
}

TEST(ConventionTests, NegativeDoubleLimit)
{
    CConventionSettings s;
    // Without negative doubles there is no limit to give, and the getter answers PASS.
    EXPECT_EQ(s.mGetNegativeDoubleLimitCall(), PASS);
    // Must come before the loop. While negative doubles are off the limit slot is locked, and the
    // first set below would be refused with an exception.
    s.mSetSlot(NEGATIVE_DOUBLES, IS_ON, false);
    // The expected calls follow one pattern, sixteen for each level plus a step for the suit, with
    // diamonds 1, hearts 2 and spades 3: 2S is 2 * 16 + 3 = 35, 3H is 3 * 16 + 2 = 50 and 4S is 4
    // * 16 + 3 = 67.
    const struct {
        int value;
        TCall call;
    } limits[] = {{NEGATIVE_DOUBLE_LIMIT_2S, 35}, {NEGATIVE_DOUBLE_LIMIT_3D, 49}, {NEGATIVE_DOUBLE_LIMIT_3H, 50},
                  {NEGATIVE_DOUBLE_LIMIT_3S, 51}, {NEGATIVE_DOUBLE_LIMIT_4D, 65}, {NEGATIVE_DOUBLE_LIMIT_4H, 66},
                  {NEGATIVE_DOUBLE_LIMIT_4S, 67}};
    for (const auto& l : limits) {
        s.mSetSlot(NEGATIVE_DOUBLE_LIMIT, l.value, false);
        EXPECT_EQ(s.mGetNegativeDoubleLimitCall(), l.call) << l.value;
    }
    // The limit was 4S a moment ago. Turning negative doubles off must win over it, so that the
    // getter does not go on giving 67.
    s.mSetSlot(NEGATIVE_DOUBLES, IS_OFF, false);
    EXPECT_EQ(s.mGetNegativeDoubleLimitCall(), PASS);
}

TEST(ConventionTests, NotrumpRanges)
{
    const CConventionSettings fresh;
    EXPECT_EQ(fresh.mGet1NTRangeLow(), 16);
    EXPECT_EQ(fresh.mGet1NTRangeHigh(), 18);
    EXPECT_EQ(fresh.mGet2NTRangeLow(), 22);
    EXPECT_EQ(fresh.mGet2NTRangeHigh(), 24);

    CConventionSettings s;
    // The loops below need a system that leaves both notrump ranges free. With the strong twos of
    // a fresh object the 2NT range is locked at 22-24, and setting another one would throw.
    s.mSetSlot(BIDDING_SYSTEM, PRECISION, false);
    EXPECT_EQ(s.mGet1NTRangeLow(), 14);
    EXPECT_EQ(s.mGet1NTRangeHigh(), 16);
    EXPECT_EQ(s.mGet2NTRangeLow(), 23);
    EXPECT_EQ(s.mGet2NTRangeHigh(), 24);

    struct TRangeCase {
        int value;
        int low;
        int high;
    };
    // In each 1NT row the high end is two points above the low end, from 10-12 up to 16-18.
    // Neighbouring rows differ by one point, so an answer taken from the wrong row is off at both
    // ends.
    const TRangeCase oneNT[] = {{ONE_NT_10_12, 10, 12}, {ONE_NT_11_13, 11, 13}, {ONE_NT_12_14, 12, 14}, {ONE_NT_13_15, 13, 15},
                 {ONE_NT_14_16, 14, 16}, {ONE_NT_15_17, 15, 17}, {ONE_NT_16_18, 16, 18}};
    for (const auto& r : oneNT) {
        s.mSetSlot(ONE_NT_OPENING_RANGE, r.value, false);
        EXPECT_EQ(s.mGet1NTRangeLow(), r.low) << r.value;
        EXPECT_EQ(s.mGet1NTRangeHigh(), r.high) << r.value;
    }
    // The 2NT ranges differ in width: 19-20 and 19-21 share the low end, 19-21 and 20-21 the high
    // end. Neither end can be worked out from the other, which is why both getters are checked for
    // each value.
    const TRangeCase twoNT[] = {{TWO_NT_19_20, 19, 20}, {TWO_NT_19_21, 19, 21}, {TWO_NT_20_21, 20, 21},
                 {TWO_NT_20_22, 20, 22}, {TWO_NT_21_22, 21, 22}, {TWO_NT_21_23, 21, 23},
                 {TWO_NT_22_23, 22, 23}, {TWO_NT_22_24, 22, 24}, {TWO_NT_23_24, 23, 24}};
    for (const auto& r : twoNT) {
        s.mSetSlot(TWO_NT_OPENING_RANGE, r.value, false);
        EXPECT_EQ(s.mGet2NTRangeLow(), r.low) << r.value;
        EXPECT_EQ(s.mGet2NTRangeHigh(), r.high) << r.value;
    }
}

} // namespace
