/*
 * Tests the settings kept for one partnership: default values, validity limits, lead presets and
 * copying. The lead tables and signals are plain vectors of small integers, and a preset is a
 * setter that writes some entries plus a check that reads them back. Most preset tests therefore
 * plant values first, run the setter, then look at which entries moved and which stayed. The
 * copying tests start from a profile filled with unusual values and compare it field by field
 * through the two helpers, which the level tests share.
 */
#include "settings/PairProfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Pattern numbers used below.
constexpr int SUIT_XXX = 1;
constexpr int SUIT_KQX = 8;
constexpr int SUIT_AQJ = 17;
constexpr int SUIT_9XX = 28;
constexpr int SUIT_98X = 29;
// The notrump patterns have their own numbering and index m_leadsVsNotrump: 8 is A-K-x here but
// K-Q-x in the suit table, so the two groups of constants must not be mixed.
constexpr int NT_AKX = 8;
constexpr int NT_AKJT = 19;
constexpr int NT_AKQT = 20;

void ExpectSameLevels(const CLevelSettings& a, const CLevelSettings& b)
{
    EXPECT_EQ(a.m_biddingLevel, b.m_biddingLevel);
    EXPECT_EQ(a.m_openingLeadLevel, b.m_openingLeadLevel);
    EXPECT_EQ(a.m_playLevels, b.m_playLevels);
}

// Uses EXPECT throughout, so one run reports all the fields that differ. A field added to the
// profile has to be added here as well, or the copy and self-assignment tests will pass without
// looking at it.
void ExpectSameProfile(const CPairProfile& a, const CPairProfile& b)
{
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        EXPECT_EQ(a.m_conventions.mGetSlot(slot), b.m_conventions.mGetSlot(slot)) << "slot " << slot;
    ExpectSameLevels(a.m_levels, b.m_levels);
    EXPECT_EQ(a.m_randomCalls, b.m_randomCalls);
    EXPECT_EQ(a.m_engineFlag, b.m_engineFlag);
    EXPECT_EQ(a.m_engineOption, b.m_engineOption);
    EXPECT_EQ(a.m_chartFlag, b.m_chartFlag);
    EXPECT_EQ(a.m_doubleDummyCardplay, b.m_doubleDummyCardplay);
    EXPECT_EQ(a.m_flowchartTrace, b.m_flowchartTrace);
    EXPECT_EQ(a.m_overcallingRiskiness, b.m_overcallingRiskiness);
    EXPECT_EQ(a.m_preemptingRiskiness, b.m_preemptingRiskiness);
    EXPECT_EQ(a.m_openingRiskiness, b.m_openingRiskiness);
    EXPECT_EQ(a.m_leadsVsSuit, b.m_leadsVsSuit);
    EXPECT_EQ(a.m_leadsVsNotrump, b.m_leadsVsNotrump);
    EXPECT_EQ(a.m_signals, b.m_signals);
}

// A profile with something other than the default in every part.
CPairProfile BusyProfile()
{
    CPairProfile p;
    p.m_conventions.mSetSlot(SPLINTERS, IS_ON, true);
    p.m_levels.m_biddingLevel = 2;
    p.m_levels.m_openingLeadLevel = 3;
    // Trick index 11 is the last of the twelve play levels, so a copy that stops short is noticed.
    p.m_levels.m_playLevels[11] = 4;
    p.m_randomCalls = true;
    p.m_engineFlag = true;
    p.m_engineOption = 273;
    p.m_chartFlag = true;
    p.m_doubleDummyCardplay = true;
    p.m_flowchartTrace = true;
    p.m_overcallingRiskiness = -2;
    p.m_preemptingRiskiness = 1;
    p.m_openingRiskiness = 2;
    p.mSetJournalistLeadsAgainstSuit();
    // This preset also writes m_signals[0] = 2, so the signals end up differing from the default
    // at entry 0 as well as at entry 12.
    p.mSetJournalistLeadsAgainstNT();
    p.m_signals[12] = 1;
    return p;
}

} // namespace

TEST(PairProfile, NewProfileIsAllZeroAndValid)
{
    const CPairProfile p;
    EXPECT_EQ(p.m_levels.m_biddingLevel, 0);
    EXPECT_EQ(p.m_levels.m_openingLeadLevel, 0);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the template argument list.
    EXPECT_EQ(p.m_levels.m_playLevels, (CFixedLenVec<int, 12>{}));
    EXPECT_FALSE(p.m_randomCalls || p.m_engineFlag || p.m_chartFlag || p.m_doubleDummyCardplay || p.m_flowchartTrace);
    EXPECT_EQ(p.m_engineOption, 0);
    // The bitwise OR is zero only when all three values are zero; a sum would also accept 2 and -2
    // cancelling each other.
    EXPECT_EQ(p.m_overcallingRiskiness | p.m_preemptingRiskiness | p.m_openingRiskiness, 0);
    EXPECT_EQ(p.m_leadsVsSuit, CLeadsAndSignals::TSuitLeads{});
    EXPECT_EQ(p.m_leadsVsNotrump, CLeadsAndSignals::TNotrumpLeads{});
    EXPECT_EQ(p.m_signals, CLeadsAndSignals::TSignals{});
    EXPECT_TRUE(p.mIsValid());
    EXPECT_TRUE(p.mOptionEquals(0));
    EXPECT_FALSE(p.mOptionEquals(1000));
}

TEST(PairProfile, ValidityCheck)
{
    struct Case {
        const char* what;
        std::function<void(CPairProfile&)> change;
        bool valid;
    };
    // The rows mark the edges of the accepted ranges: riskiness runs from -2 to 2, levels may not
    // be negative but 1000 still passes, and a lead or signal value must be one its own pattern or
    // topic offers. For K-Q-x, 2 is accepted and 3 is not.
    const Case cases[] = {
        {"riskiness 2 and -2", [](CPairProfile& p) { p.m_overcallingRiskiness = 2; p.m_openingRiskiness = -2; }, true},
        {"overcalling riskiness 3", [](CPairProfile& p) { p.m_overcallingRiskiness = 3; }, false},
        {"preempting riskiness -3", [](CPairProfile& p) { p.m_preemptingRiskiness = -3; }, false},
        {"opening riskiness 3", [](CPairProfile& p) { p.m_openingRiskiness = 3; }, false},
        {"bidding level -1", [](CPairProfile& p) { p.m_levels.m_biddingLevel = -1; }, false},
        {"opening-lead level -1", [](CPairProfile& p) { p.m_levels.m_openingLeadLevel = -1; }, false},
        {"play level -1 at trick 11", [](CPairProfile& p) { p.m_levels.m_playLevels[11] = -1; }, false},
        {"high levels", [](CPairProfile& p) { p.m_levels.mSetAllLevels(1000); }, true},
        {"play levels of another length",
         [](CPairProfile& p) { p.m_levels.m_playLevels = CFixedLenVec<int, 4>{}; }, false},
        {"lead on the + of KQx+", [](CPairProfile& p) { p.m_leadsVsSuit[SUIT_KQX] = 3; }, false},
        {"small card of KQx+", [](CPairProfile& p) { p.m_leadsVsSuit[SUIT_KQX] = 2; }, true},
        {"notrump lead past 98x", [](CPairProfile& p) { p.m_leadsVsNotrump[30] = 3; }, false},
        {"no third option of topic 2", [](CPairProfile& p) { p.m_signals[2] = 2; }, false},
    };
    for (const Case& c : cases) {
        // A new profile for each row keeps the row's single change the only possible cause of an
        // invalid result.
        CPairProfile p;
        c.change(p);
        EXPECT_EQ(p.mIsValid(), c.valid) << c.what;
    }
}

TEST(PairProfile, EveryPresetHoldsAfterItIsSetAndIsValid)
{
    struct Preset {
        const char* name;
        void (CPairProfile::*set)();
        bool (CPairProfile::*is)() const;
    };
    // Each row ties a setter to its own check through member pointers. A new preset needs only a
    // row here to be tried on both starting profiles and to join the mixture of the others.
    const Preset presets[] = {
        {"Journalist vs suit", &CPairProfile::mSetJournalistLeadsAgainstSuit, &CPairProfile::mIsJournalistLeadsAgainstSuit},
        {"Rusinow vs suit", &CPairProfile::mSetRusinowLeadsAgainstSuit, &CPairProfile::mIsRusinowLeadsAgainstSuit},
        {"0-or-2 vs suit", &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstSuit,
         &CPairProfile::mIsZeroOrTwoHigherLeadsAgainstSuit},
        {"MUD vs suit", &CPairProfile::mSetMUDLeadsAgainstSuit, &CPairProfile::mIsMUDLeadsAgainstSuit},
        {"Journalist vs NT", &CPairProfile::mSetJournalistLeadsAgainstNT, &CPairProfile::mIsJournalistLeadsAgainstNT},
        {"0-or-2 vs NT", &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstNT, &CPairProfile::mIsZeroOrTwoHigherLeadsAgainstNT},
        {"MUD vs NT", &CPairProfile::mSetMUDLeadsAgainstNT, &CPairProfile::mIsMUDLeadsAgainstNT},
    };
    for (const Preset& preset : presets) {
        // From the all-zero tables and from tables that hold every other
        // preset: each preset's own conditions always hold after it is set.
        CPairProfile fresh;
        CPairProfile mixed;
        // Later setters overwrite entries shared with earlier ones, so a setter that relied on
        // finding zeros in an entry its check reads would fail on this profile.
        for (const Preset& other : presets)
            (mixed.*other.set)();
        for (CPairProfile* p : {&fresh, &mixed}) {
            (p->*preset.set)();
            EXPECT_TRUE((p->*preset.is)()) << preset.name;
            EXPECT_TRUE(p->mIsValid()) << preset.name;
        }
    }
    // The checks must also be able to fail: a default profile satisfies neither of these two
    // presets.
    const CPairProfile plain;
    EXPECT_FALSE(plain.mIsRusinowLeadsAgainstSuit());
    EXPECT_FALSE(plain.mIsMUDLeadsAgainstNT());
}

TEST(PairProfile, JournalistAgainstSuitMovesOnlyTheAceQueenJackLeadOfTheQueen)
{
    CPairProfile fromQueen;
    // A lead value is the zero-based place of the card in the pattern, counted from the top: for
    // A-Q-J, 0 is the ace, 1 the queen and 2 the jack. The preset turns 1 into 2 but leaves 0
    // alone, and its check accepts both results.
    fromQueen.m_leadsVsSuit[SUIT_AQJ] = 1;
    fromQueen.mSetJournalistLeadsAgainstSuit();
    EXPECT_EQ(fromQueen.m_leadsVsSuit[SUIT_AQJ], 2);
    EXPECT_TRUE(fromQueen.mIsJournalistLeadsAgainstSuit());

    CPairProfile fromAce;
    fromAce.mSetJournalistLeadsAgainstSuit();
    EXPECT_EQ(fromAce.m_leadsVsSuit[SUIT_AQJ], 0);
    EXPECT_TRUE(fromAce.mIsJournalistLeadsAgainstSuit());

    fromAce.m_leadsVsSuit[SUIT_AQJ] = 1;
    EXPECT_FALSE(fromAce.mIsJournalistLeadsAgainstSuit());
    // Setting the preset again repairs the queen lead, so the signal changed next is the only
    // reason for the check to fail.
    fromAce.mSetJournalistLeadsAgainstSuit();
    fromAce.m_signals[1] = 1;  // fourth best against a suit
    EXPECT_FALSE(fromAce.mIsJournalistLeadsAgainstSuit());
    // The notrump length signal belongs to the notrump preset.
    fromAce.m_signals[1] = 0;
    fromAce.m_signals[0] = 1;
    EXPECT_TRUE(fromAce.mIsJournalistLeadsAgainstSuit());
}

TEST(PairProfile, RusinowLeavesTheSmallCardPatternsAndSignals)
{
    CPairProfile p;
    // Filling the table with 1 rather than leaving the default 0 makes an untouched entry
    // distinguishable from one the preset sets to 0.
    for (int pattern = 0; pattern < CLeadsAndSignals::kSuitLeadHoldings; ++pattern)
        p.m_leadsVsSuit[pattern] = 1;
    p.m_signals[1] = 1;
    p.mSetRusinowLeadsAgainstSuit();
    for (int pattern : {0, 1, 2, 3, 4, 6, 7, 28, 29})
        EXPECT_EQ(p.m_leadsVsSuit[pattern], 1) << pattern;
    EXPECT_EQ(p.m_leadsVsSuit[10], 0);  // A-K: the ace
    EXPECT_EQ(p.m_leadsVsSuit[17], 2);  // A-Q-J: the jack
    EXPECT_EQ(p.m_signals[1], 1);
}

TEST(PairProfile, ZeroOrTwoHigherAgainstNotrumpFollowsTheAceKingLead)
{
    struct Case { int aceKing; int akjtBefore; int akqtBefore; int akjtAfter; int akqtAfter; };
    // A-K-J-T keeps 0 or 1 and A-K-Q-T keeps 0, 1 or 2, whatever A-K-x holds, as the last two rows
    // show. Other values are replaced according to the A-K-x lead: with A-K-x at 0, 3 and 3 become
    // 0 and 0; with it at 2, they become 1 and 2. In the third row A-K-J-T at 2 becomes 1 while
    // A-K-Q-T stays at 0.
    for (const Case c : {Case{0, 3, 3, 0, 0}, {2, 3, 3, 1, 2}, {1, 2, 0, 1, 0}, {0, 1, 2, 1, 2}, {3, 0, 1, 0, 1}}) {
        CPairProfile p;
        p.m_leadsVsNotrump[NT_AKX] = c.aceKing;
        p.m_leadsVsNotrump[NT_AKJT] = c.akjtBefore;
        p.m_leadsVsNotrump[NT_AKQT] = c.akqtBefore;
        p.mSetZeroOrTwoHigherLeadsAgainstNT();
        EXPECT_EQ(p.m_leadsVsNotrump[NT_AKJT], c.akjtAfter) << "A-K-x " << c.aceKing << " A-K-J-T " << c.akjtBefore;
        EXPECT_EQ(p.m_leadsVsNotrump[NT_AKQT], c.akqtAfter) << "A-K-x " << c.aceKing << " A-K-Q-T " << c.akqtBefore;
        EXPECT_EQ(p.m_leadsVsNotrump[NT_AKX], c.aceKing);
        EXPECT_TRUE(p.mIsZeroOrTwoHigherLeadsAgainstNT());
    }
}

TEST(PairProfile, ZeroOrTwoHigherAgainstSuitChangesOnlyTheNamedLeads)
{
    CPairProfile p;
    p.m_leadsVsSuit[5] = 1;   // T-9-x: the nine becomes the ten
    p.m_leadsVsSuit[13] = 2;  // K-Q-T-9 leading the ten is kept
    p.m_leadsVsSuit[17] = 0;  // A-Q-J leading the ace is kept
    p.mSetZeroOrTwoHigherLeadsAgainstSuit();
    EXPECT_EQ(p.m_leadsVsSuit[5], 0);
    EXPECT_EQ(p.m_leadsVsSuit[13], 2);
    EXPECT_EQ(p.m_leadsVsSuit[17], 0);
    EXPECT_TRUE(p.mIsZeroOrTwoHigherLeadsAgainstSuit());
    // The check allows alternatives but not every lead: the ten (2) passed above, while the nine
    // (3) is refused.
    p.m_leadsVsSuit[13] = 3;
    EXPECT_FALSE(p.mIsZeroOrTwoHigherLeadsAgainstSuit());
}

TEST(PairProfile, MudThenJournalistKeepsOnlyWhatJournalistDoesNotName)
{
    CPairProfile p;
    p.mSetMUDLeadsAgainstSuit();
    EXPECT_TRUE(p.mIsMUDLeadsAgainstSuit());
    // The order matters: this second setter resets x-x-x to 0 but does not touch 9-x-x and 98x,
    // which keep the 1 written by MUD. That one reset entry is enough to make the MUD check fail.
    p.mSetJournalistLeadsAgainstSuit();
    EXPECT_EQ(p.m_leadsVsSuit[SUIT_XXX], 0);
    EXPECT_EQ(p.m_leadsVsSuit[SUIT_9XX], 1);
    EXPECT_EQ(p.m_leadsVsSuit[SUIT_98X], 1);
    EXPECT_FALSE(p.mIsMUDLeadsAgainstSuit());
    EXPECT_TRUE(p.mIsJournalistLeadsAgainstSuit());
}

TEST(PairProfile, JournalistAgainstNotrumpNamesEveryPattern)
{
    CPairProfile p;
    // Starting from 1 everywhere means that an entry the preset forgot would still hold 1 where
    // the fourth, the fifth or the king is expected.
    for (int pattern = 0; pattern < CLeadsAndSignals::kNotrumpLeadHoldings; ++pattern)
        p.m_leadsVsNotrump[pattern] = 1;
    p.mSetJournalistLeadsAgainstNT();
    EXPECT_EQ(p.m_leadsVsNotrump[2], 3);   // x-x-x-x: the fourth
    EXPECT_EQ(p.m_leadsVsNotrump[3], 4);   // x-x-x-x-x: the fifth
    EXPECT_EQ(p.m_leadsVsNotrump[11], 2);  // A-J-T-9: the ten
    EXPECT_EQ(p.m_leadsVsNotrump[23], 0);  // K-Q-x: the king
    EXPECT_EQ(p.m_signals[0], 2);          // lowest
    EXPECT_TRUE(p.mIsJournalistLeadsAgainstNT());
    // The length signal is part of this preset's check, so the lead table alone does not satisfy
    // it.
    p.m_signals[0] = 0;
    EXPECT_FALSE(p.mIsJournalistLeadsAgainstNT());
}

TEST(PairProfile, AssignmentCopiesEverything)
{
    const CPairProfile source = BusyProfile();
    CPairProfile copy;
    // Establishes that the target starts without the convention; otherwise finding it on after the
    // assignment would prove nothing.
    ASSERT_FALSE(copy.m_conventions.mIsSplintersOn());
    copy = source;
    ExpectSameProfile(copy, source);
    EXPECT_TRUE(copy.m_conventions.mIsSplintersOn());

    // The copy is deep: changing it leaves the source alone.
    copy.m_leadsVsSuit[0] = 1;
    copy.m_levels.m_playLevels[0] = 9;
    EXPECT_EQ(source.m_leadsVsSuit[0], 0);
    EXPECT_EQ(source.m_levels.m_playLevels[0], 0);

    // Copy construction is a separate path from assignment and is compared in the same way.
    CPairProfile constructed(source);
    ExpectSameProfile(constructed, source);
}

TEST(PairProfile, SelfAssignmentChangesNothing)
{
    CPairProfile p = BusyProfile();
    const CPairProfile before = p;
    // Assigning through a reference still hands the object to itself as the source, which would
    // lose data if assignment cleared the target before reading.
    CPairProfile& alias = p;
    p = alias;
    ExpectSameProfile(p, before);
}

TEST(PairProfile, AssignmentTakesTheSourcesVectorLengths)
{
    CPairProfile source;
    // Vector length is a run-time property here: a vector of 5 can be assigned over a table of
    // another length. The copy must take over lengths 5 and 3, keep 31 for the untouched notrump
    // table, and become invalid just like its source.
    source.m_leadsVsSuit = CFixedLenVec<int, 5>{};
    source.m_levels.m_playLevels = CFixedLenVec<int, 3>{};
    CPairProfile copy;
    copy = source;
    EXPECT_EQ(copy.m_leadsVsSuit.mLength(), 5);
    EXPECT_EQ(copy.m_levels.m_playLevels.mLength(), 3);
    EXPECT_EQ(copy.m_leadsVsNotrump.mLength(), 31);
    EXPECT_FALSE(copy.mIsValid());

    CLevelSettings levels;
    // The level settings are also assigned on their own, so their operator has to carry the length
    // without the profile's help.
    levels = source.m_levels;
    EXPECT_EQ(levels.m_playLevels.mLength(), 3);
}

TEST(LevelSettings, SetAllLevels)
{
    CLevelSettings levels;
    levels.mSetAllLevels(3);
    EXPECT_EQ(levels.m_biddingLevel, 3);
    EXPECT_EQ(levels.m_openingLeadLevel, 3);
    for (int trick = 0; trick < 12; ++trick)
        EXPECT_EQ(levels.m_playLevels[trick], 3) << trick;
    // Going back to 0 must give exactly the default state, with nothing left over from the earlier
    // 3.
    levels.mSetAllLevels(0);
    ExpectSameLevels(levels, CLevelSettings{});
}
