// Choosing and dropping conventions by their card and catalogue numbers.

#include "bidding/ConventionSettings.h"

#include <gtest/gtest.h>

namespace {

// Card number 0 and catalogue number 4 are Jacoby transfers; card 49 is the
// grand slam force, card 72 1C-1NT transfer Stayman, card 74 Jacoby 2NT;
// catalogue 27 is Ghestem, 66 Stayman.
TEST(ConventionNumbers, CardNumbers)
{
    CConventionSettings s;
    EXPECT_TRUE(s.mIsCardNumberAvailable(0));
    EXPECT_FALSE(s.mIsCardNumberChosen(0));
    s.mChooseCardNumber(0);
    EXPECT_TRUE(s.mIsCardNumberChosen(0));
    EXPECT_EQ(s.mGetSlot(JACOBY_TRANSFERS), IS_ON);

    // Numbers of no row, the "none" number and numbers outside the range.
    for (int number : {-1, 88, 101, 102, 103, 104}) {
        EXPECT_FALSE(s.mIsCardNumberAvailable(number)) << number;
        EXPECT_FALSE(s.mIsCardNumberChosen(number)) << number;
        s.mChooseCardNumber(number);
    }
    EXPECT_FALSE(s.mIsCardNumberAvailable(68)); // gamma asks: not in this system

    // Held but locked still counts as available.
    s.mChooseCardNumber(6); // Texas transfers lock Jacoby transfers on
    EXPECT_TRUE(s.mIsSlotLocked(JACOBY_TRANSFERS));
    EXPECT_TRUE(s.mIsCardNumberAvailable(0));
}

TEST(ConventionNumbers, ChoosingACardNumberBringsItsCompanions)
{
    CConventionSettings s;
    s.mChooseCardNumber(49);
    EXPECT_EQ(s.mGetSlot(GSF_CONVENTION), IS_ON);
    EXPECT_EQ(s.mGetSlot(SPLINTERS), IS_ON);
    EXPECT_EQ(s.mGetSlot(ONE_MAJOR_THREE_MAJOR), LIMIT_RAISES);
    EXPECT_EQ(s.mGetSlot(CUEBIDS_CONVENTION), IS_ON);

    // Acol has no limit raises: that companion is left out.
    CConventionSettings acol;
    acol.mSetSlot(BIDDING_SYSTEM, ACOL, false);
    acol.mChooseCardNumber(49);
    EXPECT_EQ(acol.mGetSlot(ONE_MAJOR_THREE_MAJOR), STANDARD_RAISES);
    EXPECT_EQ(acol.mGetSlot(CUEBIDS_CONVENTION), IS_ON);

    CConventionSettings precision;
    precision.mSetSlot(BIDDING_SYSTEM, PRECISION, false);
    precision.mSetSlot(FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE, false);
    precision.mChooseCardNumber(72);
    EXPECT_EQ(precision.mGetSlot(TRANSFER_STAYMAN), IS_ON);
    EXPECT_EQ(precision.mGetSlot(FOUR_FOUR_FOUR_ONE), STANDARD_4441);

    CConventionSettings jacoby;
    jacoby.mSetSlot(ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES, false);
    jacoby.mChooseCardNumber(74);
    EXPECT_EQ(jacoby.mGetSlot(JACOBY_2NT_CONVENTION), IS_ON);
    EXPECT_EQ(jacoby.mGetSlot(ONE_MAJOR_THREE_MAJOR), LIMIT_RAISES);
}

TEST(ConventionNumbers, CatalogueNumbers)
{
    CConventionSettings s;
    EXPECT_TRUE(s.mCanChooseCatalogueNumber(4));
    s.mChooseCatalogueNumber(4);
    EXPECT_TRUE(s.mIsCatalogueNumberChosen(4));
    EXPECT_FALSE(s.mCanChooseCatalogueNumber(4));

    // An "on" convention drops to "off".
    EXPECT_FALSE(s.mIsCatalogueNumberFixed(4));
    EXPECT_TRUE(s.mDropCatalogueNumber(4));
    EXPECT_EQ(s.mGetSlot(JACOBY_TRANSFERS), IS_OFF);

    // A locked slot cannot be dropped.
    s.mChooseCatalogueNumber(9); // Texas transfers
    EXPECT_TRUE(s.mIsCatalogueNumberFixed(4));
    EXPECT_FALSE(s.mDropCatalogueNumber(4));
    EXPECT_EQ(s.mGetSlot(JACOBY_TRANSFERS), IS_ON);

    for (int number : {-1, 96, 98}) {
        EXPECT_FALSE(s.mCanChooseCatalogueNumber(number)) << number;
        EXPECT_FALSE(s.mIsCatalogueNumberChosen(number)) << number;
        EXPECT_FALSE(s.mIsCatalogueNumberFixed(number)) << number;
        EXPECT_TRUE(s.mDropCatalogueNumber(number)) << number;
    }
    EXPECT_FALSE(s.mCanChooseCatalogueNumber(50)); // gamma asks: not in this system
}

TEST(ConventionNumbers, DroppedConventionsFindTheirReplacement)
{
    // Ghestem gives way to La Majeure two-suiters where they exist, else to
    // the default.
    CConventionSettings s;
    s.mChooseCatalogueNumber(27);
    EXPECT_TRUE(s.mDropCatalogueNumber(27));
    EXPECT_EQ(s.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION), NO_CONVENTION);
    CConventionSettings laMajeure;
    laMajeure.mSetSlot(BIDDING_SYSTEM, LA_MAJEURE, false);
    laMajeure.mChooseCatalogueNumber(27);
    EXPECT_TRUE(laMajeure.mDropCatalogueNumber(27));
    EXPECT_EQ(laMajeure.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION), LA_MAJEURE_TWO_SUITERS);

    // Stayman, the default, gives way to natural 2C, unless Smolen forbids it.
    CConventionSettings stayman;
    EXPECT_TRUE(stayman.mDropCatalogueNumber(66));
    EXPECT_EQ(stayman.mGetSlot(RESPONSE_OF_2C_TO_1NT), NATURAL_MEANING);
    CConventionSettings smolen;
    smolen.mSetSlot(SMOLEN, IS_ON, false);
    EXPECT_TRUE(smolen.mIsCatalogueNumberFixed(66));
    EXPECT_FALSE(smolen.mDropCatalogueNumber(66));
    EXPECT_EQ(smolen.mGetSlot(RESPONSE_OF_2C_TO_1NT), STAYMAN_CONVENTION);
}

} // namespace
