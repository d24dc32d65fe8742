// Setting slots of a bidding system: defaults, systems, locks, exclusions
// and refusals.

#include "bidding/ConventionSettings.h"

#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

using namespace conventiontables;

namespace {

// Code that catches CTextError must also catch a refused set, so the inheritance is checked at
// compile time and the test program does not build without it.
static_assert(std::is_base_of_v<CTextError, CConventionSettingsError>);

// The refusal of a set: a CConventionSettingsError (a CTextError) with exactly
// the given text.
#define EXPECT_REFUSED(statement, text)                                                     \
    do {                                                                                    \
        try {                                                                               \
            (void)(statement);                                                              \
            ADD_FAILURE() << #statement " did not throw";                                   \
        } catch (const CConventionSettingsError& e) {                                       \
            EXPECT_EQ(std::string(e.what()), std::string(text)) << "from " #statement;      \
        }                                                                                   \
    } while (false)

// Collects the locked slots as a set, so that a failing comparison shows which slots differ, and
// the order in which an expectation lists its slots does not matter.
std::set<int> LockedSlots(const CConventionSettings& s)
{
    std::set<int> locked;
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        if (s.mIsSlotLocked(slot))
            locked.insert(slot);
    }
    return locked;
}

// Compares the held values only. Two objects may hold the same values and still differ in locks or
// exclusions, which is why the tests pair this with SameSelectable and LockedSlots where the whole
// state counts.
bool SameSlots(const CConventionSettings& a, const CConventionSettings& b)
{
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        if (a.mGetSlot(slot) != b.mGetSlot(slot))
            return false;
    }
    return true;
}

// Walks the pairs in kConventionPairs rather than every slot with every value, since a pair
// outside that table is not selectable whatever the settings are.
bool SameSelectable(const CConventionSettings& a, const CConventionSettings& b)
{
    for (const TConventionPair& p : kConventionPairs) {
        if (a.mIsSelectable(p.m_slot, p.m_value) != b.mIsSelectable(p.m_slot, p.m_value))
            return false;
    }
    return true;
}

// A round trip from index to name and back proves the names unique: if two slots shared a name,
// matching that name could give only one index, and the trip of the other slot would fail. The
// same holds for values.
TEST(ConventionSettings, NamesAreUniqueAndFoundExactly)
{
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        EXPECT_EQ(CConventionSettings::mMatchSlotName(CConventionSettings::mGetSlotName(slot)), slot);
    for (int value = 0; value < NUM_CONVENTION_VALUES; ++value)
        EXPECT_EQ(CConventionSettings::mMatchValueName(CConventionSettings::mGetValueName(value)), value);
    EXPECT_EQ(CConventionSettings::mMatchSlotName("GARBAGE_STAYMAN"), GARBAGE_STAYMAN);
    EXPECT_EQ(CConventionSettings::mMatchValueName("FOURTH_SUIT_FORCING_ONE_ROUND"), 116);

    // Matching is exact: the lower-case smolen, the trailing space after IS_ON and the empty
    // string each find nothing. An unknown name is refused with an error and not answered with a
    // special index.
    EXPECT_REFUSED(CConventionSettings::mMatchSlotName("smolen"), "Could not match the string");
    EXPECT_REFUSED(CConventionSettings::mMatchValueName("IS_ON "), "Could not match the string");
    EXPECT_REFUSED(CConventionSettings::mMatchSlotName(""), "Could not match the string");
    EXPECT_OUT_OF_RANGE(CConventionSettings::mGetSlotName(70), "CConventionSettings::mGetSlotName");
    EXPECT_OUT_OF_RANGE(CConventionSettings::mGetValueName(-1), "CConventionSettings::mGetValueName");
}

TEST(ConventionSettings, FreshObjectHoldsTheDefaultsWithTheirLocks)
{
    // The counter is static and shared by all objects, so earlier tests in the same run may have
    // raised it. Comparing before and after, instead of expecting zero, shows that building this
    // one object absorbed no failure.
    const std::uint64_t absorbedBefore = CConventionSettings::mAbsorbedFailureCount();
    const CConventionSettings s;
    EXPECT_EQ(CConventionSettings::mAbsorbedFailureCount(), absorbedBefore);

    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        EXPECT_EQ(s.mGetSlot(slot), kConventionDefaults[slot]) << CConventionSettings::mGetSlotName(slot);

    // Strong twos with Standard American fix the 2NT range and leave no
    // artificial two-bids; the Precision slots and the slots of conventions
    // that are off do not apply.
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_22_24);
    EXPECT_EQ(s.mGetSlot(GAMMA_TRUMP_ASK), NOT_APPLICABLE);
    EXPECT_EQ(s.mGetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS), NOT_APPLICABLE);
    // The list is compared as a complete set, so a slot locked by mistake fails the test just as a
    // missing lock does. NEGATIVE_DOUBLE_LIMIT is in it because negative doubles are off by
    // default; turning them on frees it.
    const std::set<int> expectedLocked = {RESPONSE_TO_STRONG_TWO_CLUBS, ARTIFICIAL_TWO_LEVEL_OPENINGS,
                                          WEAK_TWO_TWO_NOTRUMPS, TWO_NT_OPENING_RANGE, DELAYED_TWO_SUITER,
                                          NEGATIVE_DOUBLE_LIMIT, GAMMA_TRUMP_ASK, EPSILON_CONTROL_ASK,
                                          FOUR_FOUR_FOUR_ONE, TRANSFER_STAYMAN, PRECISION_TWO_OVER_ONE,
                                          TOLVANE, NT_DEFENSE_IN_BALANCING_SEAT};
    EXPECT_EQ(LockedSlots(s), expectedLocked);
    EXPECT_FALSE(s.mIsSelectable(TWO_NT_OPENING_RANGE, TWO_NT_20_21));
    EXPECT_FALSE(s.mIsSelectable(GAMMA_TRUMP_ASK, IS_ON));
    // Stayman takes away a natural 3C over 2NT, but the slot stays free.
    EXPECT_FALSE(s.mIsSelectable(RESPONSE_OF_3C_TO_2NT, NATURAL_MEANING));
    EXPECT_TRUE(s.mIsSelectable(RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN));
    // Pairs outside the table are never selectable.
    EXPECT_FALSE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, ROBINSON));
    // mIsSelectable answers false for a slot or pair that does not exist, while mGetSlot and
    // mIsSlotLocked throw for an index out of range. A caller may probe unknown pairs with the
    // first but must check the index before using the other two.
    EXPECT_FALSE(s.mIsSelectable(0, IGNORED));
    EXPECT_FALSE(s.mIsSelectable(70, 0));
    EXPECT_OUT_OF_RANGE(s.mGetSlot(70), "CFixedLenVec::operator[]");
    EXPECT_OUT_OF_RANGE(s.mIsSlotLocked(-1), "CFixedLenVec::operator[]");
}

TEST(ConventionSettings, PrecisionFixesWeakTwosAndOpensItsOwnSlots)
{
    CConventionSettings s;
    EXPECT_TRUE(s.mSetSlot(BIDDING_SYSTEM, PRECISION, false));

    EXPECT_EQ(s.mGetSlot(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    EXPECT_TRUE(s.mIsSlotLocked(TWO_LEVEL_OPENINGS));
    EXPECT_EQ(s.mGetSlot(ONE_NT_OPENING_RANGE), ONE_NT_14_16);
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_23_24);
    EXPECT_EQ(s.mGetSlot(RESPONSE_TO_STRONG_TWO_CLUBS), NOT_APPLICABLE);
    EXPECT_TRUE(s.mIsSlotLocked(RESPONSE_TO_STRONG_TWO_CLUBS));

    // A slot that begins to apply must leave NOT_APPLICABLE at once and must not accept it again.
    // Each row gives the value it takes instead: IS_OFF for five of them and STANDARD_4441 for
    // FOUR_FOUR_FOUR_ONE.
    const struct {
        int slot;
        int value;
    } precisionSlots[] = {{GAMMA_TRUMP_ASK, IS_OFF},         {EPSILON_CONTROL_ASK, IS_OFF},
                          {FOUR_FOUR_FOUR_ONE, STANDARD_4441}, {TRANSFER_STAYMAN, IS_OFF},
                          {PRECISION_TWO_OVER_ONE, IS_OFF},  {TOLVANE, IS_OFF}};
    for (const auto& c : precisionSlots) {
        EXPECT_EQ(s.mGetSlot(c.slot), c.value) << CConventionSettings::mGetSlotName(c.slot);
        EXPECT_FALSE(s.mIsSlotLocked(c.slot));
        EXPECT_FALSE(s.mIsSelectable(c.slot, NOT_APPLICABLE));
    }
    // No Flannery in Precision, whatever the two-bids.
    EXPECT_FALSE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION));
    EXPECT_TRUE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION));

    // Epsilon asks bring gamma asks with them and hold them on.
    s.mSetSlot(EPSILON_CONTROL_ASK, IS_ON, false);
    EXPECT_EQ(s.mGetSlot(GAMMA_TRUMP_ASK), IS_ON);
    EXPECT_TRUE(s.mIsSlotLocked(GAMMA_TRUMP_ASK));
    // Releasing the lock does not undo the value it forced. GAMMA_TRUMP_ASK was IS_OFF before the
    // epsilon ask, became IS_ON with it and stays IS_ON afterwards, but can now be changed.
    s.mSetSlot(EPSILON_CONTROL_ASK, IS_OFF, false);
    EXPECT_FALSE(s.mIsSlotLocked(GAMMA_TRUMP_ASK));
    EXPECT_EQ(s.mGetSlot(GAMMA_TRUMP_ASK), IS_ON);
}

TEST(ConventionSettings, WeakTwosUnderStandardAmericanMoveBothNotrumpRanges)
{
    CConventionSettings s;
    // Under the default system the two-level openings decide the 2NT range: 22-24 and locked with
    // strong twos, 20-21 and free with weak twos. 1NT goes from 16-18 to 15-17 in the same step.
    s.mSetSlot(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);

    EXPECT_EQ(s.mGetSlot(ONE_NT_OPENING_RANGE), ONE_NT_15_17);
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_20_21);
    EXPECT_FALSE(s.mIsSlotLocked(TWO_NT_OPENING_RANGE));
    EXPECT_TRUE(s.mIsSelectable(TWO_NT_OPENING_RANGE, TWO_NT_22_24));
    // The two-level slots that strong twos switched off now apply.
    EXPECT_EQ(s.mGetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS), NO_CONVENTION);
    EXPECT_EQ(s.mGetSlot(WEAK_TWO_TWO_NOTRUMPS), WEAK_TWO_FEATURE_ASK);
    EXPECT_EQ(s.mGetSlot(RESPONSE_TO_STRONG_TWO_CLUBS), TWO_DIAMONDS_WAITING);
    EXPECT_FALSE(s.mIsSelectable(RESPONSE_TO_STRONG_TWO_CLUBS, NOT_APPLICABLE));
    EXPECT_TRUE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION));
    EXPECT_FALSE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI));

    // Back to strong twos: the 2NT range is fixed again.
    s.mSetSlot(TWO_LEVEL_OPENINGS, STRONG_TWOS, false);
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_22_24);
    EXPECT_TRUE(s.mIsSlotLocked(TWO_NT_OPENING_RANGE));
    EXPECT_EQ(s.mGetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS), NOT_APPLICABLE);
}

TEST(ConventionSettings, SmolenExcludesNatural2CWithoutLockingTheSlot)
{
    CConventionSettings s;
    s.mSetSlot(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING, false);
    // Without Stayman over 1NT, 3C over 2NT is natural too.
    EXPECT_EQ(s.mGetSlot(RESPONSE_OF_3C_TO_2NT), NATURAL_MEANING);
    EXPECT_TRUE(s.mIsSlotLocked(RESPONSE_OF_3C_TO_2NT));

    // The effects run in a chain: Smolen excludes a natural 2C, the held value falls back to
    // STAYMAN_CONVENTION, and with Stayman back the lock on RESPONSE_OF_3C_TO_2NT is lifted.
    // Changing the slot without applying the rules of its new value would leave that lock behind.
    s.mSetSlot(SMOLEN, IS_ON, false);
    EXPECT_EQ(s.mGetSlot(RESPONSE_OF_2C_TO_1NT), STAYMAN_CONVENTION);
    EXPECT_FALSE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING));
    EXPECT_FALSE(s.mIsSlotLocked(RESPONSE_OF_2C_TO_1NT));
    EXPECT_TRUE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN));
    EXPECT_FALSE(s.mIsSlotLocked(RESPONSE_OF_3C_TO_2NT));
    EXPECT_REFUSED(s.mSetSlot(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING, false),
                   "The slot-value pair is not selectable");

    // Ending an exclusion makes the value selectable again but does not bring it back: the slot
    // keeps STAYMAN_CONVENTION, not the natural meaning it held before Smolen.
    s.mSetSlot(SMOLEN, IS_OFF, false);
    EXPECT_TRUE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING));
    EXPECT_EQ(s.mGetSlot(RESPONSE_OF_2C_TO_1NT), STAYMAN_CONVENTION);

    // Two exclusions of one pair: it comes back only when both are gone.
    s.mSetSlot(SMOLEN, IS_ON, false);
    s.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    // Smolen's exclusion ends while that of Jacoby transfers stands. A single flag per pair,
    // cleared here, would free the natural 2C too early.
    s.mSetSlot(SMOLEN, IS_OFF, false);
    EXPECT_FALSE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING));
    s.mSetSlot(JACOBY_TRANSFERS, IS_OFF, false);
    EXPECT_TRUE(s.mIsSelectable(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING));
}

TEST(ConventionSettings, RefusedSetsChangeNothing)
{
    CConventionSettings s;
    // Texas transfers lock Jacoby transfers, which gives the table a lock that comes from another
    // slot's value. The ASSERT stops the test if that lock is missing, since the first case would
    // then prove nothing.
    s.mSetSlot(TEXAS_TRANSFERS, IS_ON, false);
    ASSERT_TRUE(s.mIsSlotLocked(JACOBY_TRANSFERS));
    const CConventionSettings before = s;

    // The texts tell three refusals apart: an index is outside its range, the pair is not in the
    // table, or the pair exists but is excluded or locked at present. The first two do not depend
    // on the settings; the third can change with the next set.
    const struct {
        int slot;
        int value;
        const char* text;
    } cases[] = {
        {JACOBY_TRANSFERS, IS_OFF, "The slot-value pair is not selectable"}, // locked by Texas
        {TWO_NT_OPENING_RANGE, TWO_NT_20_21, "The slot-value pair is not selectable"},
        {GAMMA_TRUMP_ASK, IS_ON, "The slot-value pair is not selectable"},
        {RESPONSE_OF_2C_TO_1NT, ROBINSON, "The slot-value pair does not exist"},
        {SMOLEN, IGNORED, "The slot-value pair does not exist"},
        {70, IS_OFF, "out of range"},
        {-1, IS_OFF, "out of range"},
        {BIDDING_SYSTEM, 117, "out of range"},
        {BIDDING_SYSTEM, -1, "out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_REFUSED(s.mSetSlot(c.slot, c.value, false), c.text);
        // All three views are compared after each refusal, because a set that threw halfway could
        // leave a lock or an exclusion behind while the values still looked right.
        EXPECT_TRUE(SameSlots(s, before));
        EXPECT_TRUE(SameSelectable(s, before));
        EXPECT_EQ(LockedSlots(s), LockedSlots(before));
    }
    // Setting a held value is accepted even where a change would not be.
    EXPECT_TRUE(s.mSetSlot(JACOBY_TRANSFERS, IS_ON, false));
    EXPECT_TRUE(s.mSetSlot(GAMMA_TRUMP_ASK, NOT_APPLICABLE, false));
}

TEST(ConventionSettings, ANewSystemDiscardsEveryEarlierChoice)
{
    CConventionSettings s;
    s.mSetSlot(BLACKWOOD_TYPE, RKC1430_BLACKWOOD, false);
    s.mSetSlot(SPLINTERS, IS_ON, false);

    // The same system again keeps every convention.
    s.mSetSlot(BIDDING_SYSTEM, STANDARD_AMERICAN, false);
    EXPECT_EQ(s.mGetSlot(BLACKWOOD_TYPE), RKC1430_BLACKWOOD);

    s.mSetSlot(BIDDING_SYSTEM, ACOL, false);
    EXPECT_EQ(s.mGetSlot(BLACKWOOD_TYPE), STANDARD_BLACKWOOD);
    EXPECT_EQ(s.mGetSlot(SPLINTERS), IS_OFF);
    EXPECT_EQ(s.mGetSlot(ONE_NT_OPENING_RANGE), ONE_NT_12_14);
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_20_22);
    EXPECT_EQ(s.mGetSlot(ALLOW_FIVE_CARD_MAJOR_1NT), IS_OFF);
    EXPECT_EQ(s.mGetSlot(THREE_NT_OPENING), GAMBLING_3NT_CONVENTION);
    EXPECT_TRUE(s.mIsSlotLocked(THREE_NT_OPENING));
    // Acol's strong twos leave artificial two-bids open.
    EXPECT_EQ(s.mGetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS), NO_CONVENTION);
    EXPECT_FALSE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, NOT_APPLICABLE));
    EXPECT_TRUE(s.mIsSelectable(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI));
    EXPECT_TRUE(s.mIsSelectable(AFTER_1X_1M_1NT, CROWHURST));

    // Back to the defaults through a system change equals a fresh object.
    s.mSetSlot(BIDDING_SYSTEM, STANDARD_AMERICAN, false);
    // By now s has held Acol in between. Setting STANDARD_AMERICAN while it was already held would
    // have kept the earlier choices, so the detour through another system is what makes this
    // comparison hold.
    const CConventionSettings fresh;
    EXPECT_TRUE(SameSlots(s, fresh));
    EXPECT_TRUE(SameSelectable(s, fresh));
    EXPECT_EQ(LockedSlots(s), LockedSlots(fresh));

    // mSetSystem is the same start afresh.
    CConventionSettings t;
    t.mSetSlot(SPLINTERS, IS_ON, false);
    t.mSetSystem(ACOL);
    s.mSetSlot(BIDDING_SYSTEM, ACOL, false);
    EXPECT_TRUE(SameSlots(s, t));
    EXPECT_TRUE(SameSelectable(s, t));
}

TEST(ConventionSettings, LaMajeureAndForumDShapeTheCompetitiveSlots)
{
    CConventionSettings s;
    s.mSetSlot(BIDDING_SYSTEM, LA_MAJEURE, false);
    EXPECT_EQ(s.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION), LA_MAJEURE_TWO_SUITERS);
    EXPECT_FALSE(s.mIsSelectable(COMPREHENSIVE_TWO_SUITER_CONVENTION, NO_CONVENTION));
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_21_22);
    EXPECT_EQ(s.mGetSlot(UNUSUAL_NT_CONVENTION), IS_OFF);
    EXPECT_TRUE(s.mIsSlotLocked(MICHAELS_CONVENTION));
    EXPECT_EQ(s.mGetSlot(NEGATIVE_DOUBLES), IS_ON);
    EXPECT_EQ(s.mGetSlot(NEGATIVE_DOUBLE_LIMIT), NEGATIVE_DOUBLE_LIMIT_2S);
    EXPECT_EQ(s.mGetSlot(ONE_MAJOR_THREE_MAJOR), STANDARD_RAISES);
    EXPECT_FALSE(s.mIsSelectable(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES));

    s.mSetSlot(BIDDING_SYSTEM, FORUM_D, false);
    EXPECT_EQ(s.mGetSlot(DELAYED_TWO_SUITER), FORUM_D_TWO_SUITERS);
    EXPECT_FALSE(s.mIsSlotLocked(DELAYED_TWO_SUITER));
    // Forum D starts with the same 3NT opening as Acol but leaves the slot free, so the value and
    // the lock are checked apart.
    EXPECT_EQ(s.mGetSlot(THREE_NT_OPENING), GAMBLING_3NT_CONVENTION);
    EXPECT_FALSE(s.mIsSlotLocked(THREE_NT_OPENING));
    EXPECT_FALSE(s.mIsSelectable(COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS));
}

TEST(ConventionSettings, SettingsByNameAndCopies)
{
    CConventionSettings s;
    s.mSetSlotByName("TEXAS_TRANSFERS", "IS_ON");
    EXPECT_EQ(s.mGetSlot(TEXAS_TRANSFERS), IS_ON);
    EXPECT_EQ(s.mGetSlot(JACOBY_TRANSFERS), IS_ON);
    // The value is matched before the slot.
    EXPECT_REFUSED(s.mSetSlotByName("NO_SUCH_SLOT", "NO_SUCH_VALUE"), "Could not match the string");
    EXPECT_REFUSED(s.mSetSlotByName("texas_transfers", "IS_OFF"), "Could not match the string");
    EXPECT_REFUSED(s.mSetSlotByName("SMOLEN", "STAYMAN_CONVENTION"), "The slot-value pair does not exist");

    // Locks belong to the object. If copies shared them, turning Texas off in the copy would also
    // free Jacoby transfers in s. The later assignment has to bring back both the lock and the
    // value.
    CConventionSettings copy = s;
    copy.mSetSlot(TEXAS_TRANSFERS, IS_OFF, false);
    EXPECT_FALSE(copy.mIsSlotLocked(JACOBY_TRANSFERS));
    EXPECT_TRUE(s.mIsSlotLocked(JACOBY_TRANSFERS));
    copy = s;
    EXPECT_TRUE(copy.mIsSlotLocked(JACOBY_TRANSFERS));
    EXPECT_EQ(copy.mGetSlot(TEXAS_TRANSFERS), IS_ON);
}

// The contract guessing and the practice start configure a profile by a
// fixed sequence of sets; each must be accepted in turn.
TEST(ConventionSettings, TheSaycSequenceOfTheEngineIsAccepted)
{
    CConventionSettings s;
    // The system comes first because a change of system discards earlier choices. WEAK_TWOS is
    // already held once SAYC is set, and the second row is still accepted, since a held value may
    // be set again.
    const struct {
        int slot;
        int value;
    } sequence[] = {
        {BIDDING_SYSTEM, SAYC},          {TWO_LEVEL_OPENINGS, WEAK_TWOS},
        {ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {JACOBY_TRANSFERS, IS_ON},
        {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}, {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
        {CUEBIDS_CONVENTION, IS_ON},     {UNUSUAL_NT_CONVENTION, IS_ON},
        {MICHAELS_CONVENTION, IS_ON},    {WEAK_JUMP_OVERCALLS, IS_ON},
        {NEGATIVE_DOUBLES, IS_ON},       {JACOBY_2NT_CONVENTION, IS_ON},
    };
    for (const auto& c : sequence) {
        EXPECT_TRUE(s.mSetSlot(c.slot, c.value, false)) << CConventionSettings::mGetSlotName(c.slot);
        EXPECT_EQ(s.mGetSlot(c.slot), c.value);
    }
    EXPECT_EQ(s.mGetSlot(TWO_NT_OPENING_RANGE), TWO_NT_20_21);
    EXPECT_EQ(s.mGetSlot(NEGATIVE_DOUBLE_LIMIT), NEGATIVE_DOUBLE_LIMIT_2S);
}

} // namespace
