/*
 * Drives the practice database parser with short deal pattern texts and compares the specs, errors
 * and profile changes that come out. Tests that look only at specs or errors go through Parse,
 * which supplies fresh profiles and throws them away; the adjustment test calls mFromText itself
 * because it inspects the profiles afterwards. The last two tests write coded files and use the
 * constructor that takes a path. Specs hold pointers to constraints and rule lists owned by the
 * database, so a test that follows such a pointer keeps the database alive while it does.
 */
#include "bidding/ConventionSettings.h"
#include "practice/DataFileError.h"
#include "practice/PracticeDatabase.h"
#include "tests/practice/CodedFile.h"
#include "tests/support/Throws.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// Deal types count from 0 up to and including MAX_DEAL_TYPE, hence the one extra element; iota
// then gives each element its own index.
std::vector<int> AllTypes()
{
    std::vector<int> types(MAX_DEAL_TYPE + 1);
    std::iota(types.begin(), types.end(), 0);
    return types;
}

// The defaults switch everything on, so a test that passes no options loses a pattern only through
// a failed rule. The members are filled by position in WhichDealPatternsAreRead, so their order
// must stay as it is.
struct TOptions {
    std::vector<int> m_types = AllTypes();
    bool m_nearMisses = true;
    bool m_trapDeals = true;
};

// The profiles are local, so each call starts from the default systems and whatever the parser
// adjusts in them is lost on return. Errors are not caught here but reach the calling test.
CPracticeDatabase Parse(const std::string& text, TOptions options = {})
{
    TPairProfiles profiles;
    return CPracticeDatabase::mFromText(text, options.m_types, options.m_nearMisses,
                                        options.m_trapDeals, profiles);
}

// Lists the types in the order in which the database holds their patterns. Only the type number is
// taken from a spec, because the database is a temporary here and the objects a spec points to
// belong to it.
std::vector<int> TypesRead(const std::string& text, TOptions options = {})
{
    std::vector<int> types;
    for (const CDealSpec& spec : Parse(text, options).mGetDealSpecs())
        types.push_back(spec.m_dealType);
    return types;
}

// A whole deal pattern of a Jacoby transfer: after 1NT by North, South
// transfers with five hearts and then passes partner's completion, when
// North-South play Standard American (slot 0, value 6).
const std::string kTransfer = R"(
#BEGIN_DEAL_SPEC 0 NORMAL TRUE 2
  #BEGIN_BIDDING_SEQUENCE 5 NORTH 2
    ( 0 20 ) ( 1 0 ) ( 2 33 ) ( 3 0 ) ( 4 34 )
  #END_BIDDING_SEQUENCE
  #BEGIN_HAND_CONSTRAINT 31 { NORTH 0 2 } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 10 { NORTH TRUE } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 3 { SOUTH 5 5 HEARTS } #END_HAND_CONSTRAINT
  #BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 0 SLOT_IS 6 #END_CONVENTIONAL_RULE
  #BEGIN_BIDDING_SITUATION 2
    BID_IS 0 12 BID_IS_AND_TOLVANE_BID_IS 32 13 BID_IS_AND_TOLVANE_BID_NOT 36 14
    DEFAULT_AND_TOLVANE_BID_IS 15 DEFAULT 16
  #END_BIDDING_SITUATION
#END_DEAL_SPEC
)";

} // namespace

TEST(PracticeDatabase, ReadsAWholeDealPattern)
{
    // The loose words on both sides check that text outside a pattern is passed over. The default
    // profile must satisfy SLOT_IS 6, otherwise the pattern would be dropped and the size check
    // below would stop the test.
    const CPracticeDatabase database = Parse("words before " + kTransfer + " and after");
    const auto specs = database.mGetDealSpecs();
    ASSERT_EQ(specs.size(), 1u);
    const CDealSpec& spec = specs[0];
    EXPECT_EQ(spec.m_dealType, 0);
    EXPECT_FALSE(spec.m_isNearMiss);
    EXPECT_FALSE(spec.m_isHardDeal);
    EXPECT_TRUE(spec.m_headerFlag);
    EXPECT_EQ(spec.m_keyCallNumber, 2);
    // The header "5 NORTH 2" gives five places, the first seat and the leading 2 of the expected
    // value. Each pair is a place and a call, so ( 2 33 ) puts 33 at index 2.
    EXPECT_EQ(spec.m_sequence, (CBiddingSequence{2, NORTH, {20, 0, 33, 0, 34}}));

    ASSERT_EQ(spec.m_constraints.size(), 3u);
    // The constraint number in the text selects the class: 31, 10 and 3 must give these three
    // classes, in the order of the text. The casts check the class and not the parameters.
    EXPECT_NE(dynamic_cast<const CHighCardPointsWith1NTRangeConstraint*>(spec.m_constraints[0]),
              nullptr);
    EXPECT_NE(dynamic_cast<const CBalancedConstraint*>(spec.m_constraints[1]), nullptr);
    EXPECT_NE(dynamic_cast<const CSuitLengthConstraint*>(spec.m_constraints[2]), nullptr);

    // Call number 1 has no rules: a null list and expected call 0.
    ASSERT_EQ(spec.m_situations.size(), 2u);
    EXPECT_EQ(spec.m_situations[0], nullptr);
    ASSERT_NE(spec.m_situations[1], nullptr);
    // Each rule becomes a call, an operation and a number, so BID_IS 0 12 turns into {0,
    // FEEDBACK_BID_IS, 12}. The two DEFAULT operations have no call in the text and get NO_CALL in
    // its place. The order of the text is kept.
    const TFeedbackRuleList expected = {{0, FEEDBACK_BID_IS, 12},
                                        {32, FEEDBACK_BID_IS_AND_TOLVANE_BID_IS, 13},
                                        {36, FEEDBACK_BID_IS_AND_TOLVANE_BID_NOT, 14},
                                        {NO_CALL, FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS, 15},
                                        {NO_CALL, FEEDBACK_DEFAULT, 16}};
    EXPECT_EQ(*spec.m_situations[1], expected);
    // The list has one entry per call up to key call number 2. The first call has no situation and
    // expects PASS; the second has rules in a NORMAL pattern, which names no expected call, and so
    // gets NO_CALL.
    EXPECT_EQ(spec.m_expectedCalls, (std::vector<TCall>{PASS, NO_CALL}));
    EXPECT_TRUE(database.mGetHardDealSpecs().empty());
}

// In a NEAR_MISS or HARD_DEAL pattern the situation of the key call starts with the expected call,
// ahead of its rules. "50 BID_IS 18 5" therefore gives expected call 50 and one rule, while
// situation 1 has rules alone in all three kinds.
TEST(PracticeDatabase, TheExpectedCallOfANearMissOrHardDeal)
{
    // The key call number is fixed at 2, so the second situation is the key one and the only one
    // whose text varies.
    auto spec = [](const std::string& kind, const std::string& keySituation) {
        return "#BEGIN_DEAL_SPEC 3 " + kind + " FALSE 2 "
               "#BEGIN_BIDDING_SITUATION 1 BID_IS 16 4 #END_BIDDING_SITUATION "
               "#BEGIN_BIDDING_SITUATION 2 " + keySituation + " #END_BIDDING_SITUATION "
               "#END_DEAL_SPEC";
    };
    {
        const CPracticeDatabase database = Parse(spec("NORMAL", "BID_IS 18 5"));
        // The spec is a copy, but its rule lists still belong to the database. Both stand in the
        // same block, so the pointers are valid when they are followed below.
        const CDealSpec normal = database.mGetDealSpecs().at(0);
        EXPECT_EQ(normal.m_expectedCalls, (std::vector<TCall>{NO_CALL, NO_CALL}));
        EXPECT_EQ(*normal.m_situations[1], (TFeedbackRuleList{{18, FEEDBACK_BID_IS, 5}}));
    }
    for (const std::string kind : {"NEAR_MISS", "HARD_DEAL"}) {
        SCOPED_TRACE(kind);
        const CPracticeDatabase database = Parse(spec(kind, "50 BID_IS 18 5"));
        const CDealSpec trap = database.mGetDealSpecs().at(0);
        EXPECT_EQ(trap.m_expectedCalls, (std::vector<TCall>{NO_CALL, 50}));
        EXPECT_EQ(*trap.m_situations[0], (TFeedbackRuleList{{16, FEEDBACK_BID_IS, 4}}));
        EXPECT_EQ(*trap.m_situations[1], (TFeedbackRuleList{{18, FEEDBACK_BID_IS, 5}}));
        // A hard deal stands in both lists: it was just read from the general one, and the list of
        // hard deals holds it too. A near miss appears in the general list alone.
        EXPECT_EQ(database.mGetHardDealSpecs().size(), kind == "HARD_DEAL" ? 1u : 0u);
        // Without an expected call, the operation word is taken for it.
        EXPECT_THROW_TEXT(Parse(spec(kind, "BID_IS 18 5")), CDataFileError, "Invalid Operation");
    }
}

TEST(PracticeDatabase, WhichDealPatternsAreRead)
{
    // Type 5 spells its kind in small letters, which makes it neither a near miss nor a hard deal,
    // so it is read whatever the two switches say.
    const std::string text = "#BEGIN_DEAL_SPEC 1 NORMAL TRUE 1 #END_DEAL_SPEC "
                             // Unchosen types are skipped whole, malformed or not.
                             "#BEGIN_DEAL_SPEC 2 NORMAL MAYBE 1 #BEGIN_HAND_CONSTRAINT 99 #END_DEAL_SPEC "
                             "#BEGIN_DEAL_SPEC 3 NEAR_MISS TRUE 1 #END_DEAL_SPEC "
                             "#BEGIN_DEAL_SPEC 4 HARD_DEAL TRUE 1 #END_DEAL_SPEC "
                             "#BEGIN_DEAL_SPEC 5 near_miss TRUE 1 #END_DEAL_SPEC";
    // Type 2 is left out on purpose. If it were chosen, its MAYBE would be read as a boolean and
    // throw.
    const std::vector<int> chosen = {1, 3, 4, 5};
    // The second switch governs the HARD_DEAL pattern. With it off type 4 disappears, with the
    // first one off type 3 does, and types 1 and 5 stay in all four cases.
    struct Case { bool nearMisses, trapDeals; std::vector<int> read; };
    const Case cases[] = {
        {true, true, {1, 3, 4, 5}},
        {false, true, {1, 4, 5}},
        {true, false, {1, 3, 5}},
        {false, false, {1, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypesRead(text, {chosen, c.nearMisses, c.trapDeals}), c.read);

    // An empty text is a valid database without patterns, not an error.
    EXPECT_TRUE(TypesRead("").empty());
    // An end marker without a beginning counts as an ordinary word and is passed over.
    EXPECT_TRUE(TypesRead("no patterns #END_DEAL_SPEC here").empty());
    // An unfinished deal pattern ends with the text.
    EXPECT_EQ(TypesRead("#BEGIN_DEAL_SPEC 7 NORMAL TRUE 1 #BEGIN_BIDDING_SEQUENCE 2 SOUTH 0"),
              std::vector<int>{7});
}

TEST(PracticeDatabase, AFailedConventionalRuleDropsItsDealPattern)
{
    // Fresh profiles play Standard American (slot 0).
    const std::string standard = std::to_string(STANDARD_AMERICAN);
    // The blanks around the markers matter, because the pieces are joined directly and the markers
    // have to remain words of their own.
    auto rule = [](const std::string& text) {
        return " #BEGIN_CONVENTIONAL_RULE " + text + " #END_CONVENTIONAL_RULE ";
    };
    auto spec = [](int type, const std::string& body) {
        return "#BEGIN_DEAL_SPEC " + std::to_string(type) + " NORMAL TRUE 1 " + body +
               " #END_DEAL_SPEC ";
    };
    // A valid constraint, placed before and after rules to show that a pattern which has already
    // collected something can still be dropped.
    const std::string constraint = "#BEGIN_HAND_CONSTRAINT 2 { SOUTH 10 12 } #END_HAND_CONSTRAINT";
    const std::string text =
        spec(1, rule("NORTH_SOUTH 0 SLOT_IS " + standard)) +
        spec(2, rule("NORTH_SOUTH 0 SLOT_NOT " + standard)) +
        spec(3, constraint + rule("EAST_WEST 0 SLOT_IS 77") + constraint) +
        spec(4, constraint + rule("EAST_WEST 0 SLOT_NOT 77") + rule("NORTH_SOUTH 0 SLOT_IS " + standard)) +
        // What follows a failed rule is never read.
        spec(5, rule("EAST_WEST 0 SLOT_NOT " + standard) + " #BEGIN_HAND_CONSTRAINT 99");
    const CPracticeDatabase database = Parse(text);
    const auto specs = database.mGetDealSpecs();
    // Pattern 1 asks for the value the profile has and stays. Pattern 2 forbids that value and
    // pattern 3 asks for 77, so both go. Pattern 4 passes both of its rules, and pattern 5 fails
    // its rule before constraint type 99 could raise an error.
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].m_dealType, 1);
    EXPECT_EQ(specs[1].m_dealType, 4);
    // One constraint, the pattern's own: the one read for the dropped pattern 3 must not leak into
    // the pattern after it.
    EXPECT_EQ(specs[1].m_constraints.size(), 1u);
    // The settings a pattern needs are kept, sorted.
    EXPECT_EQ(specs[1].m_conventionalRules,
              (std::vector<TConventionalRule>{{NORTH_SOUTH, 0, true, STANDARD_AMERICAN}, {EAST_WEST, 0, false, 77}}));

    // The slot number is used as an index into the profile's table, so a number outside it
    // surfaces as the vector's own range error and not as a CDataFileError. Both ends are tried,
    // 70 and -1.
    EXPECT_OUT_OF_RANGE(Parse(spec(1, rule("NORTH_SOUTH 70 SLOT_IS 1"))),
                        "CFixedLenVec::operator[]");
    EXPECT_OUT_OF_RANGE(Parse(spec(1, rule("NORTH_SOUTH -1 SLOT_IS 1"))),
                        "CFixedLenVec::operator[]");
}

TEST(PracticeDatabase, BiddingSequences)
{
    // The lambda returns the sequence by value, so the copy outlives the temporary database it is
    // taken from.
    auto sequence = [](const std::string& text) {
        return Parse("#BEGIN_DEAL_SPEC 0 NORMAL TRUE 1 #BEGIN_BIDDING_SEQUENCE " + text +
                     " #END_DEAL_SPEC")
            .mGetDealSpecs()
            .at(0)
            .m_sequence;
    };
    // The length alone creates the places. Those without a pair keep NO_CALL, here all three.
    EXPECT_EQ(sequence("3 EAST 1 #END_BIDDING_SEQUENCE"),
              (CBiddingSequence{1, EAST, {NO_CALL, NO_CALL, NO_CALL}}));
    // Pairs may come in any order, and words between them are ignored. Place 2 gets 20, place 0
    // gets 1, and place 1, which no pair names, stays NO_CALL.
    EXPECT_EQ(sequence("3 WEST 0 junk ( 2 20 ) more ( 0 1 ) #END_BIDDING_SEQUENCE"),
              (CBiddingSequence{0, WEST, {1, NO_CALL, 20}}));
    // The last sequence read replaces the earlier ones.
    EXPECT_EQ(sequence("1 NORTH 0 ( 0 16 ) #END_BIDDING_SEQUENCE "
                       "#BEGIN_BIDDING_SEQUENCE 2 SOUTH 3 ( 1 2 ) #END_BIDDING_SEQUENCE"),
              (CBiddingSequence{3, SOUTH, {NO_CALL, 2}}));
    // A pattern without a sequence is accepted, and NOBODY as first seat is how a reader can tell.
    EXPECT_EQ(Parse("#BEGIN_DEAL_SPEC 0 NORMAL TRUE 1 #END_DEAL_SPEC")
                  .mGetDealSpecs()
                  .at(0)
                  .m_sequence.m_firstSeat,
              NOBODY);
}

TEST(PracticeDatabase, MalformedEntriesThrowTheirTexts)
{
    // The key call number is 2 here, which makes 1 and 2 the valid situation numbers. That is why
    // the cases below refuse situations 0 and 3.
    auto deal = [](const std::string& body) {
        return "#BEGIN_DEAL_SPEC 0 NORMAL TRUE 2 " + body + " #END_DEAL_SPEC";
    };
    auto sequence = [&](const std::string& body) {
        return deal("#BEGIN_BIDDING_SEQUENCE " + body + " #END_BIDDING_SEQUENCE");
    };
    auto constraint = [&](const std::string& body) {
        return deal("#BEGIN_HAND_CONSTRAINT " + body + " #END_HAND_CONSTRAINT");
    };
    // Unlike its neighbours this helper adds no end marker, so each rule case carries its own.
    auto rule = [&](const std::string& body) { return deal("#BEGIN_CONVENTIONAL_RULE " + body); };
    auto situation = [&](const std::string& body) {
        return deal("#BEGIN_BIDDING_SITUATION " + body + " #END_BIDDING_SITUATION");
    };
    // The two texts differ by the full stop alone. Bad conventional rules are reported with it;
    // the other plain refusals are reported without it.
    const std::string invalid = "invalid database entry";
    const std::string invalidDot = "invalid database entry.";
    struct Case { std::string text; std::string error; };
    // Many cases stand just past a limit. A sequence of two calls has places 0 and 1, so ( 2 20 )
    // is refused, and the number after the dealer may be 3, as the sequence test shows, but not 4
    // or -1. The words are case sensitive: "true" is no boolean and "Hearts" no suit.
    const Case cases[] = {
        {"#BEGIN_DEAL_SPEC 103 NORMAL TRUE 1", invalid + ". Deal Type Out of Range"},
        {"#BEGIN_DEAL_SPEC -1 NORMAL TRUE 1", invalid + ". Deal Type Out of Range"},
        {"#BEGIN_DEAL_SPEC 0 NORMAL true 1", "Inavlid Boolean"},
        {"#BEGIN_DEAL_SPEC 0 NORMAL TRUE 0", invalid},
        {"#BEGIN_DEAL_SPEC 0 NORMAL TRUE 81", invalid},
        {sequence("2 NOBODY 0"), invalid + ". Invalid dealer specified."},
        {sequence("2 NORTH_SOUTH 0"), invalid + ". Invalid dealer specified."},
        {sequence("2 NORTH 0 ( 0 20 0 )"), invalid + ". Bid has too many parameters."},
        {sequence("2 NORTH 0 ( 2 20 )"), invalid},
        {sequence("2 NORTH 0 ( -1 20 )"), invalid},
        {sequence("0 NORTH 0"), invalid},
        {sequence("320 NORTH 0"), invalid},
        {sequence("2 NORTH 4"), invalid},
        {sequence("2 NORTH -1"), invalid},
        {constraint("2 SOUTH 10 12 }"), invalid},
        {constraint("2 { SOUTHWEST 10 12 }"), invalid},
        {constraint("35 { SOUTH 1 2 }"), invalid + ". Constraint Type Not Recognized"},
        {constraint("40 { SOUTH 1 2 }"), invalid + ". Constraint Type Not Recognized"},
        {constraint("42 { SOUTH 1 2 }"), invalid + ". Constraint Type Not Recognized"},
        {constraint("-1 { SOUTH 1 2 }"), invalid + ". Constraint Type Not Recognized"},
        {constraint("2 { SOUTH 10 12 13 }"), invalid + ". Too many parameters for Constraint Type"},
        {deal("#BEGIN_HAND_CONSTRAINT 2 { SOUTH 10 12 } #END"), invalid},
        {constraint("2 { NORTH_SOUTH 10 12 }"), invalid},
        {constraint("3 { SOUTH 5 5 NOTRUMPS }"), invalid},
        {constraint("3 { SOUTH 5 5 Hearts }"), invalid},
        {constraint("14 { SOUTH FULL_STOPPER DOUBLE_STOPPER NOTRUMPS }"), invalid},
        {constraint("14 { SOUTH FULL_STOPPER DOUBLE_STOPPER TRUMPS }"), invalid},
        {constraint("14 { SOUTH FULL_STOPPER TRIPLE_STOPPER HEARTS }"), "Invalid Stopper"},
        {constraint("10 { SOUTH YES }"), "Inavlid Boolean"},
        {rule("BOTH 7 SLOT_IS 1 #END_CONVENTIONAL_RULE"), invalidDot},
        {rule("NORTH_SOUTH 7 SLOT_IS_NOT 1 #END_CONVENTIONAL_RULE"), invalidDot},
        {rule("NORTH_SOUTH 7 SLOT_IS 1 2 #END_CONVENTIONAL_RULE"), invalidDot},
        {situation("0 BID_IS 18 5"), invalid},
        {situation("3 BID_IS 18 5"), invalid},
        {situation("1 BID_IS 18 5 BID_WAS 18 5"), "Invalid Operation"},
        // The text ends before the situation does.
        {"#BEGIN_DEAL_SPEC 0 NORMAL TRUE 2 #BEGIN_BIDDING_SITUATION 1 BID_IS 18 5",
         "Invalid Bidding Situation"},
    };
    for (const Case& c : cases) {
        // Names the failing text in the report, since the cases share one check.
        SCOPED_TRACE(c.text);
        EXPECT_THROW_TEXT(Parse(c.text), CDataFileError, c.error);
    }
}

TEST(PracticeDatabase, ProfileAdjustmentsForTheChosenTypes)
{
    // Reads one convention slot of one side, so that the checks below show which pair was changed.
    auto slot = [](const TPairProfiles& profiles, TPartnership side, int s) {
        return profiles[side].m_conventions.mGetSlot(s);
    };
    {
        // Lebensohl after a double of a weak two needs opponents who open weak twos.
        TPairProfiles profiles;
        // The default has to differ from the value the adjustment sets, otherwise the checks below
        // would pass without any adjustment.
        ASSERT_EQ(slot(profiles, EAST_WEST, TWO_LEVEL_OPENINGS), STRONG_TWOS);
        const std::string rule = "#BEGIN_DEAL_SPEC 42 NORMAL TRUE 1 #BEGIN_CONVENTIONAL_RULE "
                                 "EAST_WEST 1 SLOT_IS " + std::to_string(WEAK_TWOS) +
                                 " #END_CONVENTIONAL_RULE #END_DEAL_SPEC";
        // The pattern survives only if its rule finds weak twos, so the adjustment has to be in
        // force before the patterns are read. With the default strong twos the rule would fail and
        // the size would be 0.
        const auto database = CPracticeDatabase::mFromText(rule, {42}, true, true, profiles);
        EXPECT_EQ(database.mGetDealSpecs().size(), 1u) << "rules see the adjusted profile";
        EXPECT_EQ(slot(profiles, EAST_WEST, TWO_LEVEL_OPENINGS), WEAK_TWOS);
        // The adjustment is for the opponents alone; North-South keep their own system.
        EXPECT_EQ(slot(profiles, NORTH_SOUTH, TWO_LEVEL_OPENINGS), STRONG_TWOS);
    }
    {
        // Also without any deal pattern of the type; Benjamin stays Benjamin.
        TPairProfiles profiles;
        profiles[EAST_WEST].m_conventions.mSetSlot(TWO_LEVEL_OPENINGS, BENJAMIN, false);
        CPracticeDatabase::mFromText("", {42}, true, true, profiles);
        EXPECT_EQ(slot(profiles, EAST_WEST, TWO_LEVEL_OPENINGS), BENJAMIN);
    }
    // Both types need opponents who show two suits, so the two conventions are switched on for
    // East-West, again without any pattern in the text.
    for (int type : {57, 58}) {
        TPairProfiles profiles;
        CPracticeDatabase::mFromText("", {type}, true, true, profiles);
        EXPECT_EQ(slot(profiles, EAST_WEST, MICHAELS_CONVENTION), IS_ON) << type;
        EXPECT_EQ(slot(profiles, EAST_WEST, UNUSUAL_NT_CONVENTION), IS_ON) << type;
    }
    for (int type : {82, 83, 86, 87}) {
        // Each of these defences has to give way to the natural one, whichever was set before.
        // Setting it explicitly keeps the test independent of the default.
        for (int defence : {ROBINSON, DONT, BROZEL}) {
            TPairProfiles profiles;
            profiles[EAST_WEST].m_conventions.mSetSlot(DEFENSE_TO_1NT, defence, false);
            // The type that matters stands second in the list, so looking at the first chosen type
            // alone would not be enough.
            CPracticeDatabase::mFromText("", {1, type}, true, true, profiles);
            EXPECT_EQ(slot(profiles, EAST_WEST, DEFENSE_TO_1NT), NATURAL_MEANING) << type;
        }
    }
    {
        // Another type changes nothing, and a database that fails to read
        // leaves the profiles as they were.
        TPairProfiles profiles;
        // These are neighbours of the adjusting types 42, 57 and 58, which would catch a range
        // that is one too wide.
        CPracticeDatabase::mFromText("", {41, 56, 59}, true, true, profiles);
        EXPECT_EQ(slot(profiles, EAST_WEST, TWO_LEVEL_OPENINGS), STRONG_TWOS);
        // Type 42 asks for weak twos, but 200 is no valid deal type and the reading throws. Rules
        // see the adjusted values during the reading, yet the caller's profiles may change only
        // once it has succeeded.
        EXPECT_THROW(CPracticeDatabase::mFromText("#BEGIN_DEAL_SPEC 200", {42}, true, true, profiles),
                     CDataFileError);
        EXPECT_EQ(slot(profiles, EAST_WEST, TWO_LEVEL_OPENINGS), STRONG_TWOS);
    }
}

TEST(PracticeDatabase, ReadsTheCodedFileAndOwnsWhatItsDealPatternsPointTo)
{
    test::CCodedFile file(kTransfer + kTransfer);
    TPairProfiles profiles;
    // Declared outside the block, so the copied specs are destroyed after the database. A spec
    // that freed what it points to would free it a second time here.
    std::vector<CDealSpec> specs;
    {
        CPracticeDatabase read(file.mPath(), {0}, false, false, profiles);
        // The specs are fetched after the move, so the new owner must have taken over the objects
        // and the old one must not free them when it goes.
        const CPracticeDatabase database = std::move(read);
        specs = database.mGetDealSpecs();
        ASSERT_EQ(specs.size(), 2u);
        // The two patterns have the same text, yet each gets constraint objects of its own.
        EXPECT_NE(specs[0].m_constraints[0], specs[1].m_constraints[0]);
        EXPECT_EQ(specs[1].m_situations[1]->size(), 5u) << "still there after the move";
        EXPECT_EQ(database.mGetDealSpecs()[0].m_constraints, specs[0].m_constraints)
            << "copies share the database's objects";
    }
}

TEST(PracticeDatabase, AFileThatCannotBeReadIsNamedWithHowToRestoreIt)
{
    const std::string restore = "Install the program's data files again to restore it (in the program's source "
                                "folder, \"make run\" builds them again).";
    test::CCodedFile file(kTransfer);
    TPairProfiles profiles;
    EXPECT_THROW_TEXT(CPracticeDatabase(file.mPath() + ".missing", {0}, true, true, profiles), CDataFileError,
                      "The practice database file " + file.mPath() + ".missing cannot be opened. " + restore);
    // A coded stream cut short; an entry the grammar refuses.
    std::ofstream(file.mPath(), std::ios::binary) << "5\n\x38";
    // The temporary stream above is closed at the end of its statement, so the damaged bytes are
    // in the file before the constructor opens it.
    EXPECT_THROW_TEXT(CPracticeDatabase(file.mPath(), {0}, true, true, profiles), CDataFileError,
                      "The practice database file " + file.mPath() + " is damaged: it cannot be decoded. " + restore);
    // The file decodes properly and fails only in the grammar, whose own text then appears in
    // brackets. Type 91 has to be among the chosen ones, because the pattern of an unchosen type
    // is skipped without being checked.
    test::CCodedFile malformed("#BEGIN_DEAL_SPEC 91 NORMAL MAYBE 1 #END_DEAL_SPEC");
    EXPECT_THROW_TEXT(CPracticeDatabase(malformed.mPath(), {91}, true, true, profiles), CDataFileError,
                      "The practice database file " + malformed.mPath() +
                          " is damaged: a deal pattern cannot be read (Inavlid Boolean). " + restore);
}
