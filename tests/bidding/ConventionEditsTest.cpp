// Long random walks through the edits the profile editors can make: every
// control as its page offers it (radio buttons only when their pair is
// selectable, check boxes and the limit combo only while the slot is free,
// nothing of a slot that does not apply). Along every walk the settings must
// accept each edit, keep every slot on a pair of the table, never leave a
// consequence undone, and read back from their own block.

#include "bidding/ConventionSettings.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

using namespace conventiontables;

namespace {

enum TControl { SYSTEM_COMBO, RADIOS, CHECK_BOX, LIMIT_COMBO };

struct TGroup {
    int slot;
    TControl control;
    std::vector<int> values; // radios: one per button; check box: {on, off}
    bool alwaysShown = false;
};

// Every control group of the wizard's pages, in page order.
std::vector<TGroup> EditorGroups()
{
    const std::vector<int> onOff = {IS_ON, IS_OFF};
    std::vector<TGroup> g = {
        {BIDDING_SYSTEM, SYSTEM_COMBO, {6, 7, 8, 9, 10, 11, 12}, true},
        {TWO_LEVEL_OPENINGS, RADIOS, {STRONG_TWOS, WEAK_TWOS, BENJAMIN}},
        {ONE_NT_OPENING_RANGE, RADIOS, {17, 18, 19, 20, 21, 22, 23}, true},
        {RESPONSE_OF_2C_TO_1NT, RADIOS, {NATURAL_MEANING, STAYMAN_CONVENTION, EXTENDED_STAYMAN}},
        {ONE_NT_MINOR_RESPONSES, RADIOS, {NO_CONVENTION, 26, 27, 28, 29}},
        {DEFENSE_TO_1NT, RADIOS, {NATURAL_MEANING, 30, 31, 32, 33, 34, 35, 36}},
        {NOTRUMP_RUNOUTS, RADIOS, {NATURAL_MEANING, 111, 112, 113, 114}},
        {ONE_MAJOR_THREE_MAJOR, RADIOS, {STANDARD_RAISES, BERGEN_RAISES, LIMIT_RAISES, INVERTED_BERGEN_RAISES}},
        {GAME_TRIES, RADIOS, {NO_CONVENTION, 45, 46, 47}},
        {ONE_MAJOR_ONE_NOTRUMP, RADIOS, {NATURAL_MEANING, FORCING_1NT, SEMIFORCING_1NT}},
        {PASSED_HAND_RESPONSES, RADIOS, {NO_CONVENTION, DRURY_CONVENTION, REVERSE_DRURY_CONVENTION}},
        {MINOR_SUIT_OPENINGS, RADIOS, {BEST_MINOR, SHORT_CLUB}},
        {ONE_MINOR_THREE_MINOR, RADIOS, {STANDARD_RAISES, INVERTED_RAISES}},
        {ONE_MINOR_TWO_NOTRUMP, RADIOS, {NATURAL_MEANING, INVITATIONAL_JUMP_TO_2NT}},
        {AFTER_1X_1M_1NT, RADIOS, {NO_CONVENTION, 50, 49, 51, 52}},
        {JUMP_SHIFTS, RADIOS, {STRONG_JUMP_SHIFTS, WEAK_JUMP_SHIFTS}},
        {FOURTH_SUIT_FORCING, RADIOS, {NATURAL_MEANING, 115, 116}},
        {ARTIFICIAL_TWO_LEVEL_OPENINGS, RADIOS, {NO_CONVENTION, 59, 60, 61, 62, 63}},
        {RESPONSE_TO_STRONG_TWO_CLUBS, RADIOS, {55, 56, 57, 58}},
        {WEAK_TWO_TWO_NOTRUMPS, RADIOS, {WEAK_TWO_FEATURE_ASK, OGUST}},
        {TWO_NT_OPENING_RANGE, RADIOS, {66, 67, 68, 69, 70, 71, 72, 73, 74}},
        {RESPONSE_OF_3C_TO_2NT, RADIOS, {NATURAL_MEANING, STAYMAN_CONVENTION, PUPPET_STAYMAN}},
        {THREE_NT_OPENING, RADIOS, {BALANCED_25_PLUS_HCP, GAMBLING_3NT_CONVENTION}},
        {BLACKWOOD_TYPE, RADIOS, {78, 79, 80}},
        {KING_ASK, RADIOS, {STANDARD_KING_ASK, SPECIFIC_KING_ASK}},
        // Jack's Ghestem has a button that is never shown.
        {COMPREHENSIVE_TWO_SUITER_CONVENTION, RADIOS, {NO_CONVENTION, GHESTEM_TWO_SUITERS, LA_MAJEURE_TWO_SUITERS}},
        {DELAYED_TWO_SUITER, CHECK_BOX, {FORUM_D_TWO_SUITERS, NO_CONVENTION}},
        {NEGATIVE_DOUBLE_LIMIT, LIMIT_COMBO, {93, 94, 95, 96, 97, 98, 99}},
        {OPPONENTS_SUIT_CUEBIDDING, RADIOS, {89, 90, 91, 92}},
        {TWO_SUITER_DEFENSE, RADIOS, {NATURAL_MEANING, 87, 88}},
        {FOUR_FOUR_FOUR_ONE, RADIOS, {100, 101, 102}},
    };
    for (int slot : {ALLOW_FIVE_FOUR_TWO_TWO_NT, ALLOW_FIVE_CARD_MAJOR_1NT, SMOLEN, JACOBY_TRANSFERS,
                     TEXAS_TRANSFERS, SYSTEMS_AFTER_1NT_OVERCALL, LEBENSOHL_RESPONSES_TO_1NT,
                     NT_DEFENSE_IN_BALANCING_SEAT, JACOBY_2NT_CONVENTION, SPLINTERS, TRUSCOTT_2NT_CONVENTION,
                     PREEMPTIVE_RERAISES, WALSH, LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, DOPI_CONVENTION,
                     VOLUNTARY_CONVENTION, MATHE_CONVENTION, GSF_CONVENTION, CUEBIDS_CONVENTION, CAB_CONVENTION,
                     UNUSUAL_NT_CONVENTION, MICHAELS_CONVENTION, WEAK_JUMP_OVERCALLS, SANDWICH_NOTRUMP,
                     NEGATIVE_DOUBLES, RESPONSIVE_DOUBLES, SUPPORT_DOUBLES, MAXIMAL_OVERCALL_DOUBLES,
                     GAMMA_TRUMP_ASK, EPSILON_CONTROL_ASK, TRANSFER_STAYMAN, PRECISION_TWO_OVER_ONE, TOLVANE})
        g.push_back({slot, CHECK_BOX, onOff});
    return g;
}

// The values a click on the group can write now; empty when the group is
// hidden or greyed.
std::vector<int> Offered(const CConventionSettings& s, const TGroup& g)
{
    if (!g.alwaysShown && s.mGetSlot(g.slot) == NOT_APPLICABLE)
        return {};
    std::vector<int> offered;
    switch (g.control) {
    case SYSTEM_COMBO:
        return g.values;
    case RADIOS:
        for (int v : g.values) {
            if (s.mIsSelectable(g.slot, v))
                offered.push_back(v);
        }
        return offered;
    case CHECK_BOX:
        // A click toggles the box.
        if (s.mIsSlotLocked(g.slot))
            return {};
        return {s.mGetSlot(g.slot) == g.values[0] ? g.values[1] : g.values[0]};
    case LIMIT_COMBO:
        return s.mIsSlotLocked(g.slot) ? std::vector<int>{} : g.values;
    }
    return {};
}

void ExpectEverySlotOnAPair(const CConventionSettings& s)
{
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        bool found = false;
        for (const TConventionPair& p : kConventionPairs)
            found = found || (p.m_slot == slot && p.m_value == s.mGetSlot(slot));
        EXPECT_TRUE(found) << CConventionSettings::mGetSlotName(slot) << " holds "
                           << CConventionSettings::mGetValueName(s.mGetSlot(slot));
    }
}

TEST(ConventionEdits, EveryReachableStateIsConsistentAndReadsBack)
{
    const std::vector<TGroup> groups = EditorGroups();
    std::mt19937 random(20240611);
    const std::uint64_t absorbed = CConventionSettings::mAbsorbedFailureCount();
    constexpr int kWalksPerSystem = 40;
    constexpr int kEditsPerWalk = 80;

    // Each walk starts in one of the systems the editor offers, so that
    // every system's suggestions and locks are explored from the start.
    for (int walk = 0; walk < 7 * kWalksPerSystem && !HasFailure(); ++walk) {
        CConventionSettings s;
        s.mSetSlot(BIDDING_SYSTEM, STANDARD_AMERICAN + walk % 7, false);
        std::ostringstream history;
        history << " from " << CConventionSettings::mGetValueName(s.mGetSlot(BIDDING_SYSTEM)) << ':';
        for (int edit = 0; edit < kEditsPerWalk && !HasFailure(); ++edit) {
            const TGroup& g = groups[random() % groups.size()];
            const std::vector<int> offered = Offered(s, g);
            if (offered.empty())
                continue;
            const int value = offered[random() % offered.size()];
            history << ' ' << CConventionSettings::mGetSlotName(g.slot) << '='
                    << CConventionSettings::mGetValueName(value);
            SCOPED_TRACE("walk" + history.str());

            EXPECT_NO_THROW(s.mSetSlot(g.slot, value, false));
            EXPECT_EQ(s.mGetSlot(g.slot), value);
            EXPECT_EQ(CConventionSettings::mAbsorbedFailureCount(), absorbed);
            ExpectEverySlotOnAPair(s);

            std::stringstream block;
            s.mWriteSection(block);
            CConventionSettings back;
            EXPECT_NO_THROW(back.mReadSection(block));
            for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
                EXPECT_EQ(back.mGetSlot(slot), s.mGetSlot(slot)) << CConventionSettings::mGetSlotName(slot);
        }
    }
}

} // namespace
