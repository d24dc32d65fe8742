// Every practice category of the delivered database, chosen alone as the
// practice sheet sets it up for a new user: the generator fills its set in
// both 1NT ranges, the engine bids every deal as its deal pattern says, the
// judged rounds and expected calls are right, and the bidding box answers the
// engine's call and a typical wrong call with messages that exist. Every
// message states only what every hand of its patterns holds, its suit
// lengths read from its own words too, and reads as a teacher's sentence
// once the calls are filled in.

#include "bidding/ConventionSettings.h"
#include "display/DisplayUt.h"
#include "model/Call.h"
#include "practice/ConstraintEvaluator.h"
#include "practice/DealGenerator.h"
#include "practice/HandConstraint.h"
#include "practice/Judgement.h"
#include "practice/PracticeDatabase.h"
#include "practice/PracticeStringFile.h"
#include "tests/practice/CodedFile.h"
#include "tests/support/FreshTable.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::string Source(const std::string& name)
{
    std::ifstream in(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "practice" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& Database()
{
    static const std::string text = Source("ConvPracticeNewDBDemo.in.txt");
    return text;
}

const CPracticeStringFile& Strings()
{
    static const test::CCodedFile coded(Source("StringNewDBEng.in.txt"));
    static const CPracticeStringFile strings(coded.mPath());
    return strings;
}

// One practice choice of the sheet: its category, whether it makes the
// conventional call (near misses) or answers it (trap deals), the
// conventions its page switches on, and a call a user typically makes
// wrongly on its normal deals (the rules must explain it).
struct TCategory {
    int m_type;
    bool m_making;
    std::vector<std::pair<int, int>> m_slots;
    const char* m_typicalWrongCall;
};

bool HasGarbageStayman(const TCategory& category)
{
    return std::ranges::count(category.m_slots, std::pair<int, int>{GARBAGE_STAYMAN, IS_ON}) > 0;
}

bool HasTransfers(const TCategory& category)
{
    return std::ranges::count(category.m_slots, std::pair<int, int>{JACOBY_TRANSFERS, IS_ON}) > 0;
}

// How a category is named: "Category88WithGarbageStaymanAndTransfers".
std::string CategoryName(const TCategory& category)
{
    std::string name = "Category" + std::to_string(category.m_type);
    if (HasGarbageStayman(category))
        name += "WithGarbageStayman";
    if (HasGarbageStayman(category) && HasTransfers(category))
        name += "AndTransfers";
    return name;
}

void PrintTo(const TCategory& category, std::ostream* out)
{
    *out << CategoryName(category);
}

const std::vector<std::pair<int, int>> kStayman = {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION}};
// The Stayman page with "Are you familiar with Jacoby Transfers?" ticked,
// and with it left clear.
const std::vector<std::pair<int, int>> kStaymanWithTransfers = {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION},
                                                                {JACOBY_TRANSFERS, IS_ON}};
const std::vector<std::pair<int, int>> kStaymanWithoutTransfers = {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION},
                                                                   {JACOBY_TRANSFERS, IS_OFF}};
// The Stayman page with "Include Garbage Stayman deals?" ticked.
const std::vector<std::pair<int, int>> kGarbageStayman = {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION},
                                                          {GARBAGE_STAYMAN, IS_ON}};
// The same with "Are you familiar with Jacoby Transfers?" ticked: 2D and 2H
// are transfers, not signoffs.
const std::vector<std::pair<int, int>> kGarbageStaymanWithTransfers = {
    {RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION}, {GARBAGE_STAYMAN, IS_ON}, {JACOBY_TRANSFERS, IS_ON}};
const std::vector<std::pair<int, int>> kJacoby = {{JACOBY_TRANSFERS, IS_ON}};
// The transfer page in a profile that plays Extended Stayman: a weak hand
// with five cards in one major and four in the other transfers.
const std::vector<std::pair<int, int>> kJacobyWithExtendedStayman = {{JACOBY_TRANSFERS, IS_ON},
                                                                     {RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
const std::vector<std::pair<int, int>> kJacoby2NT = {{JACOBY_2NT_CONVENTION, IS_ON}};
const std::vector<std::pair<int, int>> kMichaels = {{MICHAELS_CONVENTION, IS_ON}};
const std::vector<std::pair<int, int>> kNegative = {{NEGATIVE_DOUBLES, IS_ON},
                                                     {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S}};
const std::vector<std::pair<int, int>> kWeakTwos = {{TWO_LEVEL_OPENINGS, WEAK_TWOS}};

const std::vector<TCategory>& Categories()
{
    static const std::vector<TCategory> categories = {
        {88, true, kStayman, "P"},      {88, true, kGarbageStayman, "P"},  {88, true, kGarbageStaymanWithTransfers, "P"},
        {89, false, kStayman, "2NT"},  {90, false, kStayman, "P"},
        {91, true, kJacoby, "2C"},      {92, false, kJacoby, "P"},     {93, false, kJacoby, "P"},
        {94, true, kJacoby2NT, "3NT"},  {95, false, kJacoby2NT, "3NT"}, {96, true, kMichaels, "X"},
        {97, false, kMichaels, "P"},    {98, true, kWeakTwos, "P"},    {99, false, kWeakTwos, "P"},
        {100, true, kNegative, "P"},    {101, false, kNegative, "P"},
    };
    return categories;
}

// A new user's profiles with every thinking level 0, the category's
// conventions on and the 1NT range of the pages.
TPairProfiles PracticeProfiles(const TCategory& category, int oneNtRange)
{
    TPairProfiles profiles;
    for (int side : {NORTH_SOUTH, EAST_WEST})
        profiles[side].m_levels.mSetAllLevels(0);
    CConventionSettings& system = profiles[NORTH_SOUTH].m_conventions;
    system.mSetSlot(ONE_NT_OPENING_RANGE, oneNtRange, false);
    for (const auto& [slot, value] : category.m_slots)
        system.mSetSlot(slot, value, false);
    return profiles;
}

// The category's practice database read from the delivered file, with the
// profiles it is practised with.
CPracticeDatabase CategoryDatabase(const TCategory& category, TPairProfiles& profiles)
{
    return CPracticeDatabase::mFromText(Database(), {category.m_type}, category.m_making, !category.m_making, profiles);
}

// The deal pattern's auction with p leading passes, when a deal of that
// dealer can carry it.
std::vector<TCall> WithPasses(const CDealSpec& spec, int dealer)
{
    const int passes = (spec.m_sequence.m_firstSeat - dealer + 4) % 4;
    if (passes > spec.m_sequence.m_leadingPasses)
        return {};
    std::vector<TCall> calls(passes, PASS);
    calls.insert(calls.end(), spec.m_sequence.m_calls.begin(), spec.m_sequence.m_calls.end());
    return calls;
}

bool Fits(const std::vector<TCall>& pattern, const std::vector<TCall>& auction)
{
    if (pattern.empty() || pattern.size() != auction.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != NO_CALL && pattern[i] != auction[i])
            return false;
    return true;
}

bool Holds(const CDealSpec& spec, int number, const TPairProfiles& profiles)
{
    g_constraintEvaluator.mReset();
    int serial = number;
    for (const CHandConstraint* constraint : spec.m_constraints)
        if (!constraint->mNeedsEvaluation()
            && !constraint->mCheck(CDeal(number), serial, profiles, CHandEvaluation(), TVulnerability()))
            return false;
    return true;
}

// A Stayman deal of a weak South: one that asks with 2C only under Garbage
// Stayman.
bool IsGarbageStaymanDeal(const CPracticeDeal& deal, int floor)
{
    if (deal.m_dealType != 88 || deal.m_isNearMiss || deal.m_isHardDeal)
        return false;
    g_constraintEvaluator.mReset();
    return g_constraintEvaluator.mHighCardPoints(SOUTH, CDeal(deal.m_dealNumber), deal.m_dealNumber) + floor < 23;
}

std::vector<int> AllTypes()
{
    std::vector<int> types(MAX_DEAL_TYPE + 1);
    std::iota(types.begin(), types.end(), 0);
    return types;
}

// What a practice message says of the hands at the table: the range of
// South's high-card points, the length of South's suits, whether South is
// balanced, how many cards of a suit the side holds (the trumps counted),
// South's cards in the two majors together, whether South's shape is one
// that Garbage Stayman takes, and the call it names as the right one (null
// where the message is shared by deal patterns that end in different calls
// and names the call only as the engine's). A point range with a floor sign
// of -1 counts with partner's 1NT floor added ("values to invite game": 23
// or more with the floor); +1 counts from the bidder's own floor (a maximum
// 1NT: floor + 2).
//
// After a Garbage Stayman 2C a message may also say what South does over
// partner's answer when nobody else bids: passes 2D and passes or raises
// 2H or 2S, or over 2D bids the longer major (hearts when the majors are
// as long).
struct TPoints {
    int m_min = 0;
    int m_max = 40;
    int m_floorSign = 0;
};
struct TLength {
    TSuit m_suit;
    int m_min;
    int m_max;
};
enum class TAfterAnswer { kNotSaid, kPassOrRaiseAMajor, kLongerMajorOver2D };

struct TMessageFacts {
    int m_first;
    int m_last;
    const char* m_call;
    TPoints m_points;
    std::vector<TLength> m_lengths;
    bool m_balanced = false;
    std::vector<TLength> m_sideLengths = {};
    int m_minMajors = 0;
    bool m_garbageStaymanShape = false;
    TAfterAnswer m_afterAnswer = TAfterAnswer::kNotSaid;
};

constexpr bool kBalanced = true;
constexpr bool kNotSaid = false;

constexpr TPoints kAny{};
constexpr TPoints kWeakOpposite1NT{0, 22, -1};
constexpr TPoints kInvite{23, 24, -1};
constexpr TPoints kInviteOrMore{23, 40, -1};
constexpr TPoints kGame{25, 40, -1};
constexpr TPoints k1NTOpening{15, 18, 0};
constexpr TPoints kTop1NT{2, 2, +1};

// Looked up in order: a message shared by several patterns comes before
// the run of numbers it stands in.
const std::vector<TMessageFacts>& MessageFacts()
{
    static const std::vector<TMessageFacts> facts = {
        // Jacoby Transfer Bid.
        // A pass is answered apart for a weak hand and for one worth at
        // least an invitation.
        {9104, 9104, "2D", kWeakOpposite1NT, {{HEARTS, 5, 13}}},
        // Stayman with a long major is told the other major's count, a
        // pass the hand's strength.
        {9103, 9103, "2D", kInviteOrMore, {{HEARTS, 5, 13}, {SPADES, 3, 3}}},
        {9108, 9108, "2D", kInviteOrMore, {{HEARTS, 5, 13}, {SPADES, 2, 2}}},
        {9109, 9109, "2D", kInviteOrMore, {{HEARTS, 5, 13}, {SPADES, 1, 1}}},
        {9110, 9110, "2D", kInviteOrMore, {{HEARTS, 5, 13}, {SPADES, 0, 0}}},
        {9101, 9105, "2D", kAny, {{HEARTS, 5, 13}}},
        {9106, 9106, "2D", kWeakOpposite1NT, {{HEARTS, 5, 13}}},
        {9107, 9107, "2D", kInvite, {{HEARTS, 5, 6}, {SPADES, 0, 3}}},
        {9189, 9189, "2D", kInvite, {{HEARTS, 7, 7}, {SPADES, 0, 3}}},
        {9174, 9174, "2D", kGame, {{HEARTS, 5, 13}, {SPADES, 0, 3}}},
        {9114, 9114, "2H", kWeakOpposite1NT, {{SPADES, 5, 13}}},
        {9113, 9113, "2H", kInviteOrMore, {{SPADES, 5, 13}, {HEARTS, 3, 3}}},
        {9118, 9118, "2H", kInviteOrMore, {{SPADES, 5, 13}, {HEARTS, 2, 2}}},
        {9119, 9119, "2H", kInviteOrMore, {{SPADES, 5, 13}, {HEARTS, 1, 1}}},
        {9120, 9120, "2H", kInviteOrMore, {{SPADES, 5, 13}, {HEARTS, 0, 0}}},
        {9111, 9115, "2H", kAny, {{SPADES, 5, 13}}},
        {9116, 9116, "2H", kWeakOpposite1NT, {{SPADES, 5, 13}}},
        {9117, 9117, "2H", kInvite, {{SPADES, 5, 6}, {HEARTS, 0, 3}}},
        {9190, 9190, "2H", kInvite, {{SPADES, 7, 7}, {HEARTS, 0, 3}}},
        {9175, 9175, "2H", kGame, {{SPADES, 5, 13}, {HEARTS, 0, 3}}},
        // The four-card major near misses: a transfer to the other major
        // is told its count, 3NT the hand's strength.
        {9126, 9126, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 3, 3}}},
        {9176, 9176, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 2, 2}}},
        {9177, 9177, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 1, 1}}},
        {9178, 9178, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 0, 0}}},
        {9121, 9125, "2C", kInviteOrMore, {{HEARTS, 4, 4}}},
        {9127, 9127, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {9128, 9128, "2C", kGame, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {9179, 9179, "2C", kInvite, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {9173, 9173, "2C", kGame, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {9180, 9180, "2C", kInvite, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {9171, 9172, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {9135, 9135, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 3, 3}}},
        {9181, 9181, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 2, 2}}},
        {9182, 9182, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 1, 1}}},
        {9183, 9183, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 0, 0}}},
        {9137, 9137, "2C", kGame, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {9184, 9184, "2C", kInvite, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {9131, 9136, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {9144, 9144, "P", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 3, 3}}},
        {9185, 9185, "P", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 2, 2}}},
        {9186, 9186, "P", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 1, 1}}},
        {9141, 9145, "P", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 0, 4}, {DIAMONDS, 0, 4}, {CLUBS, 0, 4}}},
        // Five cards in one major, four in the other and values to invite:
        // Stayman first. With the values for game the transfer is as
        // standard, so such hands are no near miss.
        {9151, 9157, "2C", kInvite, {{HEARTS, 5, 5}, {SPADES, 4, 4}}},
        {9187, 9187, "2C", kInvite, {{HEARTS, 5, 5}, {SPADES, 4, 4}}},
        {9161, 9167, "2C", kInvite, {{SPADES, 5, 5}, {HEARTS, 4, 4}}},
        {9188, 9188, "2C", kInvite, {{SPADES, 5, 5}, {HEARTS, 4, 4}}},
        // Stayman Bid.
        // A transfer or a signoff in the other major is told its count,
        // 3NT the hand's strength.
        {8805, 8805, "2C", kGame, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {8876, 8876, "2C", kInvite, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {8807, 8807, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 3, 3}}},
        {8874, 8874, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 2, 2}}},
        {8875, 8875, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 1, 1}}},
        {8801, 8809, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        {8815, 8815, "2C", kGame, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {8879, 8879, "2C", kInvite, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {8817, 8818, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 3, 3}}},
        {8877, 8877, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 2, 2}}},
        {8880, 8880, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 2, 2}}},
        {8878, 8878, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 1, 1}}},
        {8881, 8881, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 1, 1}}},
        {8811, 8819, "2C", kInviteOrMore, {{SPADES, 4, 4}, {HEARTS, 0, 3}}},
        {8835, 8835, "2C", kGame, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {8882, 8882, "2C", kInvite, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {8821, 8822, "P", kWeakOpposite1NT, {{HEARTS, 2, 4}, {SPADES, 2, 4}, {DIAMONDS, 2, 4}, {CLUBS, 2, 4}}},
        {8823, 8823, "P", kWeakOpposite1NT, {{HEARTS, 0, 4}, {SPADES, 0, 4}, {DIAMONDS, 0, 4}, {CLUBS, 0, 4}},
         kBalanced},
        {8824, 8827, "P", kWeakOpposite1NT, {{HEARTS, 2, 4}, {SPADES, 2, 4}, {DIAMONDS, 2, 4}, {CLUBS, 2, 4}}},
        {8831, 8839, "2C", kInviteOrMore, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        {8841, 8841, "2C", kWeakOpposite1NT, {{DIAMONDS, 4, 4}, {HEARTS, 4, 4}, {SPADES, 4, 4}, {CLUBS, 1, 1}},
         kNotSaid, {}, 8, true, TAfterAnswer::kPassOrRaiseAMajor},
        {8842, 8847, "2C", kWeakOpposite1NT, {{DIAMONDS, 4, 4}, {HEARTS, 4, 4}, {SPADES, 4, 4}, {CLUBS, 1, 1}},
         kNotSaid, {}, 8, true},
        {8851, 8852, "2C", kWeakOpposite1NT, {{HEARTS, 4, 13}, {SPADES, 4, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8853, 8853, "2C", kWeakOpposite1NT, {{HEARTS, 4, 13}, {SPADES, 4, 13}}, kNotSaid, {}, 9, true},
        // Without transfers 2D signs off in diamonds, 2H and 2S in a major;
        // with them 2D and 2H are transfers. A transfer or a signoff in a
        // five-card major is told that it misses a fit in the other major.
        {8854, 8854, "2C", kWeakOpposite1NT, {{HEARTS, 4, 13}, {SPADES, 4, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8855, 8855, "2C", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 5, 13}}, kNotSaid, {}, 9, true},
        {8856, 8856, "2C", kWeakOpposite1NT, {{HEARTS, 5, 13}, {SPADES, 4, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8857, 8857, "2C", kWeakOpposite1NT, {{HEARTS, 4, 13}, {SPADES, 5, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8858, 8858, "2C", kWeakOpposite1NT, {{HEARTS, 5, 13}, {SPADES, 4, 4}}, kNotSaid, {}, 9, true},
        {8859, 8859, "2C", kWeakOpposite1NT, {{HEARTS, 4, 4}, {SPADES, 5, 13}}, kNotSaid, {}, 9, true},
        {8870, 8870, "2C", kWeakOpposite1NT, {{HEARTS, 5, 13}, {SPADES, 4, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8871, 8871, "2C", kWeakOpposite1NT, {{HEARTS, 4, 13}, {SPADES, 5, 13}}, kNotSaid, {}, 9, true,
         TAfterAnswer::kLongerMajorOver2D},
        {8872, 8872, "2C", kWeakOpposite1NT, {{HEARTS, 5, 13}, {SPADES, 4, 4}}, kNotSaid, {}, 9, true},
        {8861, 8861, "2C", kWeakOpposite1NT, {{DIAMONDS, 5, 13}, {HEARTS, 3, 4}, {SPADES, 3, 4}, {CLUBS, 0, 1}},
         kNotSaid, {{DIAMONDS, 7, 13}}, 7, true, TAfterAnswer::kPassOrRaiseAMajor},
        {8862, 8863, "2C", kWeakOpposite1NT, {{DIAMONDS, 5, 13}, {HEARTS, 3, 4}, {SPADES, 3, 4}, {CLUBS, 0, 1}},
         kNotSaid, {{DIAMONDS, 7, 13}}, 7, true},
        {8864, 8869, "2C", kWeakOpposite1NT, {{DIAMONDS, 5, 13}, {HEARTS, 3, 4}, {SPADES, 3, 4}, {CLUBS, 0, 1}},
         kNotSaid, {{DIAMONDS, 7, 13}}, 7, true, TAfterAnswer::kPassOrRaiseAMajor},
        {8873, 8873, "2C", kWeakOpposite1NT, {{DIAMONDS, 5, 13}, {HEARTS, 3, 3}, {SPADES, 4, 4}, {CLUBS, 0, 1}},
         kNotSaid, {{DIAMONDS, 7, 13}}, 7, true, TAfterAnswer::kPassOrRaiseAMajor},
        // Stayman Response.
        {8901, 8903, "1NT", k1NTOpening, {}, kBalanced},
        {8913, 8913, "2H", kAny, {{HEARTS, 4, 13}, {SPADES, 3, 3}}},
        {8917, 8917, "2H", kAny, {{HEARTS, 4, 13}, {SPADES, 2, 2}}},
        {8911, 8916, "2H", kAny, {{HEARTS, 4, 13}, {SPADES, 0, 3}}},
        {8923, 8923, "2S", kAny, {{SPADES, 4, 13}, {HEARTS, 3, 3}}},
        {8927, 8927, "2S", kAny, {{SPADES, 4, 13}, {HEARTS, 2, 2}}},
        {8921, 8926, "2S", kAny, {{SPADES, 4, 13}, {HEARTS, 0, 3}}},
        {8932, 8932, "2D", kAny, {{HEARTS, 3, 3}, {SPADES, 0, 3}}},
        {8936, 8936, "2D", kAny, {{HEARTS, 2, 2}, {SPADES, 0, 3}}},
        {8937, 8937, "2D", kAny, {{HEARTS, 0, 3}, {SPADES, 3, 3}}},
        {8938, 8938, "2D", kAny, {{HEARTS, 0, 3}, {SPADES, 2, 2}}},
        {8931, 8935, "2D", kAny, {{HEARTS, 0, 3}, {SPADES, 0, 3}}},
        {8941, 8945, "2H", kAny, {{HEARTS, 4, 4}, {SPADES, 4, 4}}},
        // Stayman Rebid: "a 4-4 fit" with partner's four-card answer.
        {9001, 9007, "2C", kInviteOrMore, {}},
        {9014, 9014, nullptr, kInvite, {}},
        {9011, 9015, "3H", kInvite, {{HEARTS, 4, 4}}, kNotSaid, {{HEARTS, 8, 8}}},
        {9021, 9025, "4H", kGame, {{HEARTS, 4, 4}}, kNotSaid, {{HEARTS, 8, 8}}},
        {9031, 9034, "3S", kInvite, {{SPADES, 4, 4}, {HEARTS, 0, 3}}, kNotSaid, {{SPADES, 8, 8}}},
        {9041, 9045, "4S", kGame, {{SPADES, 4, 4}, {HEARTS, 0, 3}}, kNotSaid, {{SPADES, 8, 8}}},
        {9051, 9055, "2NT", kInvite, {{HEARTS, 4, 4}, {SPADES, 0, 3}}},
        // Jacoby Transfer Response.
        {9201, 9203, "1NT", k1NTOpening, {}, kBalanced},
        {9214, 9214, nullptr, kAny, {}},
        {9211, 9215, "2H", kAny, {{HEARTS, 2, 3}}},
        {9221, 9225, "2S", kAny, {{SPADES, 2, 3}}},
        {9231, 9235, "3H", kTop1NT, {{HEARTS, 4, 4}}, kNotSaid, {{HEARTS, 9, 13}}},
        {9241, 9245, "3S", kTop1NT, {{SPADES, 4, 4}}, kNotSaid, {{SPADES, 9, 13}}},
        // Jacoby Transfer Rebid.
        {9301, 9302, "2D", kAny, {{HEARTS, 5, 13}}},
        {9305, 9306, "2D", kAny, {{HEARTS, 5, 13}}},
        {9309, 9309, "2D", kAny, {{HEARTS, 5, 13}}},
        {9303, 9304, "2H", kAny, {{SPADES, 5, 13}}},
        {9307, 9308, "2H", kAny, {{SPADES, 5, 13}}},
        {9310, 9310, "2H", kAny, {{SPADES, 5, 13}}},
        {9311, 9314, "P", kWeakOpposite1NT, {{HEARTS, 5, 6}}},
        {9321, 9324, "P", kWeakOpposite1NT, {{SPADES, 5, 6}}},
        {9335, 9335, "2NT", kInvite, {{HEARTS, 5, 5}}, kBalanced},
        {9331, 9334, "2NT", kInvite, {{HEARTS, 5, 5}}},
        {9345, 9345, "3NT", kGame, {{HEARTS, 5, 5}}, kBalanced},
        {9341, 9344, "3NT", kGame, {{HEARTS, 5, 5}}},
        // Would have passed 2H, yet holds a few points.
        {9351, 9353, "4H", {20, 22, -1}, {{HEARTS, 5, 6}}, kNotSaid, {{HEARTS, 9, 13}}},
        // Jacoby 2NT Bid.
        {9405, 9405, nullptr, {12, 40, 0}, {}},
        {9401, 9407, "2NT", {12, 40, 0}, {{SPADES, 4, 13}}},
        {9411, 9416, "2NT", {12, 40, 0}, {{HEARTS, 4, 13}}},
        {9421, 9421, "2S", {0, 10, 0}, {{SPADES, 3, 3}}},
        {9425, 9425, "2S", {0, 10, 0}, {{SPADES, 4, 4}}},
        {9422, 9424, "2S", {0, 10, 0}, {{SPADES, 3, 4}}},
        // Jacoby 2NT Response.
        {9504, 9504, "1S", {11, 40, 0}, {{SPADES, 5, 5}, {HEARTS, 5, 5}}},
        {9501, 9503, "1S", {11, 40, 0}, {{SPADES, 5, 13}}},
        {9511, 9516, "4S", {11, 13, 0}, {{SPADES, 5, 6}, {HEARTS, 2, 4}, {DIAMONDS, 2, 4}, {CLUBS, 2, 4}}},
        {9521, 9526, "3NT", {14, 15, 0}, {{SPADES, 5, 5}, {HEARTS, 2, 4}, {DIAMONDS, 2, 4}, {CLUBS, 2, 4}}},
        {9531, 9536, "3C", {11, 40, 0}, {{CLUBS, 0, 1}}},
        {9541, 9546, "3D", {11, 40, 0}, {{DIAMONDS, 0, 1}}},
        {9551, 9556, "3H", {11, 40, 0}, {{HEARTS, 0, 1}}},
        {9561, 9566, "4H", kAny, {{SPADES, 5, 5}, {HEARTS, 5, 5}, {CLUBS, 0, 1}}},
        // Michaels Cue-Bid.
        {9605, 9605, nullptr, {0, 11, 0}, {}},
        {9623, 9623, nullptr, {0, 11, 0}, {}},
        {9601, 9601, "2C", {0, 11, 0}, {{SPADES, 5, 13}, {HEARTS, 5, 13}}},
        {9611, 9611, "2D", {0, 11, 0}, {{SPADES, 5, 13}, {HEARTS, 5, 13}}},
        {9602, 9606, nullptr, {0, 11, 0}, {{SPADES, 5, 13}, {HEARTS, 5, 13}}},
        {9621, 9624, "2H", {0, 11, 0}, {{SPADES, 5, 13}, {HEARTS, 0, 2}}},
        {9631, 9633, "2S", {0, 11, 0}, {{HEARTS, 5, 13}, {SPADES, 0, 2}}},
        {9641, 9645, "1S", kAny, {{SPADES, 5, 5}, {HEARTS, 4, 4}}},
        // Michaels Response.
        {9703, 9704, nullptr, kAny, {}},
        {9701, 9705, "2H", {0, 8, 0}, {{HEARTS, 3, 4}, {SPADES, 0, 2}}},
        {9711, 9713, "2S", {0, 8, 0}, {{SPADES, 3, 4}, {HEARTS, 0, 2}}},
        {9721, 9723, "2S", {0, 8, 0}, {{SPADES, 3, 4}}},
        {9724, 9724, "2S", {0, 8, 0}, {{SPADES, 3, 4}}},
        {9733, 9733, "2NT", kAny, {{SPADES, 2, 2}}},
        {9735, 9735, "2NT", kAny, {{SPADES, 1, 1}}},
        {9736, 9736, "2NT", kAny, {{SPADES, 0, 0}}},
        {9731, 9734, "2NT", kAny, {{SPADES, 0, 2}}},
        {9741, 9747, "4H", kAny, {{HEARTS, 5, 13}, {SPADES, 0, 2}}},
        // Weak Two-Bid.
        {9803, 9804, nullptr, {5, 10, 0}, {}},
        {9801, 9805, "2S", {5, 10, 0}, {{SPADES, 6, 6}}},
        {9811, 9813, "2H", {5, 10, 0}, {{HEARTS, 6, 6}}},
        {9821, 9823, "2D", {5, 10, 0}, {{DIAMONDS, 6, 6}}},
        {9831, 9834, "1S", {12, 40, 0}, {{SPADES, 6, 6}}},
        // Weak Two Response.
        {9914, 9914, nullptr, {0, 15, 0}, {}},
        {9901, 9904, "P", {0, 15, 0}, {{HEARTS, 0, 1}}},
        {9911, 9915, "3H", {0, 15, 0}, {{HEARTS, 3, 13}}},
        {9921, 9924, "3S", {0, 15, 0}, {{SPADES, 3, 13}}},
        {9931, 9935, "4H", {16, 40, 0}, {{HEARTS, 3, 13}}},
        {9941, 9944, "P", {12, 40, 0}, {{HEARTS, 0, 1}}},
        // Negative Doubles Bid.
        {10001, 10008, "X", {6, 40, 0}, {{HEARTS, 4, 4}}},
        {10011, 10017, "X", {6, 40, 0}, {{SPADES, 4, 4}}},
        {10021, 10023, "P", {0, 5, 0}, {{HEARTS, 4, 4}}},
        // Negative Doubles Response.
        {10101, 10102, "1D", {11, 40, 0}, {}},
        {10105, 10105, "1D", {11, 40, 0}, {}},
        {10103, 10104, "1C", {11, 40, 0}, {}},
        {10106, 10106, "1C", {11, 40, 0}, {}},
        {10123, 10123, nullptr, {11, 14, 0}, {{HEARTS, 0, 3}}},
        {10111, 10116, "2H", {12, 14, 0}, {{HEARTS, 4, 4}}},
        {10121, 10122, "1NT", {12, 14, 0}, {{HEARTS, 3, 3}}, kBalanced},
        {10126, 10127, "1NT", {12, 14, 0}, {{HEARTS, 2, 2}}, kBalanced},
        {10121, 10125, "1NT", {12, 14, 0}, {{HEARTS, 0, 3}}, kBalanced},
        {10131, 10132, nullptr, {11, 14, 0}, {{HEARTS, 3, 3}}},
        {10135, 10136, nullptr, {11, 14, 0}, {{HEARTS, 2, 2}}},
        {10137, 10138, nullptr, {11, 14, 0}, {{HEARTS, 1, 1}}},
        {10131, 10134, nullptr, {11, 14, 0}, {{HEARTS, 0, 3}}},
        {10141, 10145, "3H", {15, 17, 0}, {{HEARTS, 4, 4}}},
        {10151, 10155, "2H", {12, 14, 0}, {{HEARTS, 4, 4}}},
    };
    return facts;
}

const TMessageFacts* FactsOf(int message)
{
    for (const TMessageFacts& facts : MessageFacts())
        if (facts.m_first <= message && message <= facts.m_last)
            return &facts;
    return nullptr;
}

// The words of a stretch of a message, lower case, and its commas.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '\'' || c == '-') {
            word += static_cast<char>(std::tolower(u));
            continue;
        }
        if (!word.empty())
            words.push_back(std::exchange(word, {}));
        if (c == ',')
            words.emplace_back(",");
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// 2 for "two" .. 13 for "thirteen", 0 for any other word.
int CountWord(std::string_view word)
{
    static constexpr std::array<std::string_view, 14> kCounts = {
        "", "", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
        "thirteen"};
    const auto at = std::ranges::find(kCounts, word);
    return at == kCounts.end() || word.empty() ? 0 : static_cast<int>(at - kCounts.begin());
}

// "hearts" (plural) or "heart" (as in "a heart suit").
std::optional<TSuit> SuitWord(std::string_view word, bool plural)
{
    static constexpr std::array<std::string_view, 4> kSuits = {"club", "diamond", "heart", "spade"};
    if (plural) {
        if (!word.ends_with('s'))
            return std::nullopt;
        word.remove_suffix(1);
    }
    const auto at = std::ranges::find(kSuits, word);
    return at == kSuits.end() ? std::nullopt : std::optional<TSuit>(static_cast<TSuit>(at - kSuits.begin()));
}

// Where a message speaks of the user's hand: a sentence or clause that
// starts "With ..." and whatever follows "you hold", each up to the call
// it names.
std::vector<std::string_view> HandStretches(std::string_view text)
{
    std::vector<std::string_view> stretches;
    auto upToCall = [](std::string_view stretch) { return stretch.substr(0, stretch.find('$')); };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(".!?:;", start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view part = text.substr(start, end - start);
        if (part.starts_with("With "))
            stretches.push_back(upToCall(part.substr(5)));
        for (std::size_t at = part.find("you hold "); at != std::string_view::npos;
             at = part.find("you hold ", at + 1))
            stretches.push_back(upToCall(part.substr(at + 9)));
        start = text.find_first_not_of(' ', end);
        if (start == std::string_view::npos)
            break;
    }
    return stretches;
}

// The suit lengths a message states of the user's hand, read as a student
// reads them: "four hearts" is exactly four, "four or more hearts" at least
// four, "three or four cards in each major" three or four of each, "at most
// two spades" two or fewer, "a good six-card spade suit" exactly six, "four
// cards each in diamonds, hearts and spades" four of each; after "both
// majors," the words "five and five" say exactly five of each and "five or
// more in each" at least five. The count told after "you hold" is the
// hand's own: "you hold only two" of the suit last named before it ("it
// shows five or more hearts, and you hold only two"), "you hold only one
// spade" and "you hold no spades at all" of the suit named.
std::vector<TLength> HeldCounts(std::string_view text);

std::vector<TLength> StatedLengths(std::string_view text)
{
    std::vector<TLength> lengths = HeldCounts(text);
    for (std::string_view stretch : HandStretches(text)) {
        const std::vector<std::string> w = Words(stretch);
        const std::size_t n = w.size();
        auto is = [&](std::size_t at, std::string_view word) { return at < n && w[at] == word; };
        for (std::size_t i = 0; i < n; ++i) {
            // "a good six-card spade suit"
            if (w[i].ends_with("-card") && CountWord(std::string_view(w[i]).substr(0, w[i].size() - 5)) > 0) {
                const std::optional<TSuit> suit = i + 1 < n ? SuitWord(w[i + 1], false) : std::nullopt;
                if (suit && is(i + 2, "suit")) {
                    const int count = CountWord(std::string_view(w[i]).substr(0, w[i].size() - 5));
                    lengths.push_back({*suit, count, count});
                }
                continue;
            }
            int min = 0;
            int max = 0;
            std::size_t j = i;
            bool pair = false;
            if (is(i, "at") && is(i + 1, "most") && i + 2 < n && CountWord(w[i + 2]) > 0) {
                max = CountWord(w[i + 2]);
                j = i + 3;
            } else if (CountWord(w[i]) > 0) {
                min = max = CountWord(w[i]);
                j = i + 1;
                if (is(j, "or") && is(j + 1, "more")) {
                    max = 13;
                    j += 2;
                } else if (is(j, "or") && j + 1 < n && CountWord(w[j + 1]) > 0) {
                    max = CountWord(w[j + 1]);
                    j += 2;
                } else if (is(j, "and") && is(j + 1, w[i])) {
                    pair = true;
                    j += 2;
                }
            } else {
                continue;
            }
            if (is(j, "good"))
                ++j;
            if (is(j, "cards") && is(j + 1, "in"))
                j += 2;
            else if (is(j, "cards") && is(j + 1, "each") && is(j + 2, "in"))
                j += 3;
            std::vector<TSuit> suits;
            if (is(j, "both") || (is(j, "each") && is(j + 1, "major"))) {
                suits = {HEARTS, SPADES};
            } else {
                for (std::size_t k = j; k < n; ++k) {
                    const std::optional<TSuit> suit = SuitWord(w[k], true);
                    if (!suit)
                        break;
                    suits.push_back(*suit);
                    if (!((is(k + 1, ",") || is(k + 1, "and")) && k + 2 < n && SuitWord(w[k + 2], true)))
                        break;
                    ++k;
                }
            }
            const bool afterBothMajors = i >= 3 && w[i - 3] == "both" && w[i - 2] == "majors" && w[i - 1] == ",";
            if (suits.empty() && afterBothMajors && (pair || (is(j, "in") && is(j + 1, "each"))))
                suits = {HEARTS, SPADES};
            for (TSuit suit : suits)
                lengths.push_back({suit, min, max});
            i = j - 1;
        }
    }
    return lengths;
}

std::vector<TLength> HeldCounts(std::string_view text)
{
    std::vector<TLength> counts;
    const std::vector<std::string> w = Words(text);
    auto suitAt = [&w](std::size_t at, bool plural) {
        return at < w.size() ? SuitWord(w[at], plural) : std::nullopt;
    };
    std::optional<TSuit> lastNamed;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (const std::optional<TSuit> suit = suitAt(i, true))
            lastNamed = suit;
        if (w[i] != "you" || i + 3 >= w.size() || w[i + 1] != "hold")
            continue;
        const int count = w[i + 3] == "one" ? 1 : CountWord(w[i + 3]);
        if (w[i + 2] == "only" && count > 0) {
            const std::optional<TSuit> suit = suitAt(i + 4, count > 1);
            if (suit || lastNamed)
                counts.push_back({suit ? *suit : *lastNamed, count, count});
        } else if (w[i + 2] == "no" && suitAt(i + 3, true) && i + 5 < w.size() && w[i + 4] == "at"
                   && w[i + 5] == "all") {
            counts.push_back({*suitAt(i + 3, true), 0, 0});
        }
    }
    return counts;
}

// Every fact a message states, tested on the hands of one numbered deal.
// Balanced and the Garbage Stayman shapes are judged from the suit lengths
// alone, as a teacher judges them.
void ExpectFactsHold(const TMessageFacts& facts, int number, int floor)
{
    g_constraintEvaluator.mReset();
    const CDeal deal(number);
    const int serial = number;
    std::array<std::array<int, 4>, 4> length{};
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            length[seat][suit] = g_constraintEvaluator.mSuitLength(seat, suit, deal, serial);
    const std::array<int, 4>& south = length[SOUTH];
    const int hcp = g_constraintEvaluator.mHighCardPoints(SOUTH, deal, serial);
    SCOPED_TRACE(testing::Message() << "deal " << number << ", South " << south[SPADES] << "-" << south[HEARTS] << "-"
                                    << south[DIAMONDS] << "-" << south[CLUBS] << " with " << hcp << " HCP");

    const TPoints& points = facts.m_points;
    EXPECT_GE(hcp, points.m_min + points.m_floorSign * floor);
    EXPECT_LE(hcp, points.m_max + points.m_floorSign * floor);
    for (const TLength& suit : facts.m_lengths) {
        EXPECT_GE(south[suit.m_suit], suit.m_min) << "suit " << suit.m_suit;
        EXPECT_LE(south[suit.m_suit], suit.m_max) << "suit " << suit.m_suit;
    }
    for (const TLength& suit : facts.m_sideLengths) {
        const int together = south[suit.m_suit] + length[NORTH][suit.m_suit];
        EXPECT_GE(together, suit.m_min) << "the side's cards in suit " << suit.m_suit;
        EXPECT_LE(together, suit.m_max) << "the side's cards in suit " << suit.m_suit;
    }
    if (facts.m_balanced) {
        const auto doubletons = std::ranges::count(south, 2);
        const auto [shortest, longest] = std::ranges::minmax(south);
        EXPECT_TRUE(shortest >= 2 && longest <= 5 && doubletons <= 1) << "not balanced";
    }
    EXPECT_GE(south[HEARTS] + south[SPADES], facts.m_minMajors) << "cards in the majors";
    if (facts.m_garbageStaymanShape) {
        const int d = south[DIAMONDS], h = south[HEARTS], s = south[SPADES];
        EXPECT_TRUE((d == 4 && h == 4 && s == 4) || (h >= 4 && s >= 4 && h + s >= 9)
                    || (d >= 5 && h >= 3 && s >= 3 && h + s >= 7))
            << "no Garbage Stayman shape";
    }
}

// What South does over partner's answer to a Garbage Stayman 2C, as the
// message says, with the deal bid on at a fresh table. Only an auction in
// which East and West pass throughout is judged: the message speaks of the
// answer alone.
void ExpectAfterAnswerHolds(const TMessageFacts& facts, int number, const TPairProfiles& profiles)
{
    if (facts.m_afterAnswer == TAfterAnswer::kNotSaid)
        return;
    const std::vector<TCall> auction = test::BidAtAFreshTable(number, profiles).m_calls;
    const auto ask = std::ranges::find(auction, test::CallFromText("2C"));
    ASSERT_NE(ask, auction.end()) << "deal " << number;
    const std::size_t at = ask - auction.begin();
    if (at + 4 >= auction.size() || auction[at + 1] != PASS || auction[at + 3] != PASS)
        return;
    const TCall answer = auction[at + 2];
    const TCall next = auction[at + 4];
    g_constraintEvaluator.mReset();
    const CDeal deal(number);
    const int hearts = g_constraintEvaluator.mSuitLength(SOUTH, HEARTS, deal, number);
    const int spades = g_constraintEvaluator.mSuitLength(SOUTH, SPADES, deal, number);
    SCOPED_TRACE(testing::Message() << "deal " << number << ": " << CUt::mCallText(answer) << " answered, South bids "
                                    << CUt::mCallText(next));
    if (facts.m_afterAnswer == TAfterAnswer::kLongerMajorOver2D) {
        if (answer == test::CallFromText("2D"))
            EXPECT_TRUE(IsBid(next) && BID_STRAIN(next) == (hearts >= spades ? HEARTS : SPADES));
        return;
    }
    if (answer == test::CallFromText("2D"))
        EXPECT_EQ(next, PASS);
    else
        EXPECT_TRUE(next == PASS || (IsBid(next) && BID_STRAIN(next) == BID_STRAIN(answer)));
}

// The message names the call: a bid by its text, a pass or a double in
// words ("pass", "a negative double").
bool NamesTheCall(const std::string& message, TCall call)
{
    if (IsBid(call))
        return message.find(CUt::mCallText(call)) != std::string::npos;
    const std::string word = call == PASS ? "pass" : call == DOUBLE ? "double" : "redouble";
    std::string lower = message;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

// The messages of a deal pattern that stand at the call number's place.
template <typename F>
void ForEachMessage(const CDealSpec& spec, F&& check)
{
    const int k = spec.m_keyCallNumber;
    const int length = static_cast<int>(spec.m_sequence.m_calls.size());
    for (int number = 1; number <= k; ++number) {
        const TCall call = spec.m_sequence.m_calls[length - 1 - 4 * (k - number)];
        for (const TFeedbackRule& rule : *spec.m_situations[number - 1]) {
            SCOPED_TRACE(testing::Message() << "message " << rule.m_message << " in a type " << spec.m_dealType
                                            << " pattern ending " << CUt::mCallText(spec.m_sequence.m_calls.back()));
            const TMessageFacts* facts = FactsOf(rule.m_message);
            ASSERT_NE(facts, nullptr) << "no facts for the message";
            // What the text itself says of the suits holds too.
            TMessageFacts stated = *facts;
            for (const TLength& length : StatedLengths(Strings().mGetString(rule.m_message)))
                stated.m_lengths.push_back(length);
            check(call, stated);
        }
    }
}

// What a deal pattern admits of South's hand, from its constraints on
// South: high-card points (also counted with the 1NT floor), suit lengths,
// the longest and shortest suit's length and the longer major's length.
struct TAdmitted {
    int m_minPoints = 0;
    int m_maxPoints = 40;
    int m_minLength[4] = {0, 0, 0, 0};
    int m_maxLength[4] = {13, 13, 13, 13};
};

TAdmitted AdmittedOfSouth(const CDealSpec& spec, int floor)
{
    TAdmitted admitted;
    auto narrow = [](int& low, int& high, int min, int max) {
        low = std::max(low, min);
        high = std::min(high, max);
    };
    for (const CHandConstraint* constraint : spec.m_constraints) {
        const auto* scoped = dynamic_cast<const CScopedConstraint*>(constraint);
        if (scoped == nullptr || scoped->m_scope != BY_SEAT || scoped->m_who != SOUTH)
            continue;
        const int min = scoped->m_min;
        const int max = scoped->m_max;
        if (dynamic_cast<const CHighCardPointsConstraint*>(constraint))
            narrow(admitted.m_minPoints, admitted.m_maxPoints, min, max);
        else if (dynamic_cast<const CHighCardPointsWith1NTRangeConstraint*>(constraint))
            narrow(admitted.m_minPoints, admitted.m_maxPoints, min - floor, max - floor);
        else if (dynamic_cast<const CSuitLengthConstraint*>(constraint))
            narrow(admitted.m_minLength[scoped->m_suit], admitted.m_maxLength[scoped->m_suit], min, max);
        else if (dynamic_cast<const CLongestSuitLengthConstraint*>(constraint))
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                admitted.m_maxLength[suit] = std::min(admitted.m_maxLength[suit], max);
        else if (dynamic_cast<const CShortestSuitLengthConstraint*>(constraint))
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                admitted.m_minLength[suit] = std::max(admitted.m_minLength[suit], min);
        else if (dynamic_cast<const CLongerMajorLengthConstraint*>(constraint))
            for (TSuit suit : {HEARTS, SPADES})
                admitted.m_maxLength[suit] = std::min(admitted.m_maxLength[suit], max);
    }
    return admitted;
}

// The deal pattern a numbered deal is bid with at a fresh table, with the
// engine's auction up to the pattern's last call; no pattern when none fits.
struct TBidPattern {
    const CDealSpec* m_spec = nullptr;
    std::vector<TCall> m_auction;
};

TBidPattern PatternOfDeal(const std::vector<CDealSpec>& specs, int number, const TPairProfiles& profiles)
{
    const int dealer = (number - 1) % 4;
    for (const CDealSpec& spec : specs) {
        const std::vector<TCall> pattern = WithPasses(spec, dealer);
        if (pattern.empty() || !Holds(spec, number, profiles))
            continue;
        std::vector<TCall> bid = test::BidAtAFreshTable(number, profiles, static_cast<int>(pattern.size())).m_calls;
        if (Fits(pattern, bid))
            return {&spec, std::move(bid)};
    }
    return {};
}

// Where South's practised call of a number stands in a deal pattern's
// sequence.
std::size_t PlaceOfCall(const CDealSpec& spec, int callNumber)
{
    return spec.m_sequence.m_calls.size() - 1 - 4 * static_cast<std::size_t>(spec.m_keyCallNumber - callNumber);
}

// South's practised call of that number answers partner's 1NT opening:
// 1NT, a pass, South.
bool AnswersPartners1NT(const CDealSpec& spec, int callNumber)
{
    const std::vector<TCall>& calls = spec.m_sequence.m_calls;
    const std::size_t at = PlaceOfCall(spec, callNumber);
    return at >= 2 && calls[at - 2] == test::CallFromText("1NT") && calls[at - 1] == PASS;
}

bool AnswersPartners1NTAnywhere(const CDealSpec& spec)
{
    for (int number = 1; number <= spec.m_keyCallNumber; ++number)
        if (AnswersPartners1NT(spec, number))
            return true;
    return false;
}

int SouthsLongerMajor(int number)
{
    g_constraintEvaluator.mReset();
    const CDeal deal(number);
    return std::max(g_constraintEvaluator.mSuitLength(SOUTH, HEARTS, deal, number),
                    g_constraintEvaluator.mSuitLength(SOUTH, SPADES, deal, number));
}

// The wrong calls a student plausibly makes at a practised call of a deal
// pattern: a pass, and at the key call of a near miss or a trap deal the
// call to avoid. Over partner's 1NT, when South holds a four-card or longer
// major, also Stayman and both transfers: students transfer with a
// four-card suit and mix up which transfer shows which major.
std::set<TCall> PlausibleWrongCalls(const CDealSpec& spec, int callNumber, int southsLongerMajor)
{
    std::set<TCall> calls = {PASS};
    if ((spec.m_isNearMiss || spec.m_isHardDeal) && callNumber == spec.m_keyCallNumber)
        calls.insert(spec.m_expectedCalls[callNumber - 1]);
    if (AnswersPartners1NT(spec, callNumber) && southsLongerMajor >= 4)
        for (const char* call : {"2C", "2D", "2H"})
            calls.insert(test::CallFromText(call));
    calls.erase(spec.m_sequence.m_calls[PlaceOfCall(spec, callNumber)]);
    return calls;
}

// A message answers the call the user made: it opens "You bid $BID$", "You
// passed" or "You doubled", and over partner's 1NT it calls a 2C Stayman
// and, as the partnership plays them, a 2D or 2H a transfer with the major
// that transfer shows, or a signoff in diamonds or hearts.
bool SpeaksOfTheCall(const std::string& text, TCall call, bool overPartners1NT, bool transfers)
{
    const char* opening = call == PASS ? "You passed" : call == DOUBLE ? "You doubled" : "You bid $BID$";
    if (!text.starts_with(opening))
        return false;
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto says = [&lower](const char* words) { return lower.find(words) != std::string::npos; };
    if (!overPartners1NT)
        return true;
    if (call == test::CallFromText("2C"))
        return says("stayman");
    if (call == test::CallFromText("2D"))
        return transfers ? says("transfer") && says("hearts") : says("signoff") && says("diamonds");
    if (call == test::CallFromText("2H"))
        return transfers ? says("transfer") && says("spades") : says("signoff") && says("hearts");
    return true;
}

class DeliveredPracticeCategory : public testing::TestWithParam<TCategory> {};

} // namespace

TEST(DeliveredPracticeContent, EveryCategoryHasSoundDealPatternsAndMessages)
{
    TPairProfiles profiles;
    for (const TCategory& category : Categories())
        for (const auto& [slot, value] : category.m_slots)
            profiles[NORTH_SOUTH].m_conventions.mSetSlot(slot, value, false);
    const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), AllTypes(), true, true, profiles);

    std::set<int> normal, nearMisses, traps;
    for (const CDealSpec& spec : database.mGetDealSpecs()) {
        SCOPED_TRACE(testing::Message() << "type " << spec.m_dealType << " ending "
                                        << spec.m_sequence.m_calls.back());
        const int k = spec.m_keyCallNumber;
        (spec.m_isHardDeal ? traps : spec.m_isNearMiss ? nearMisses : normal).insert(spec.m_dealType);
        // South's earlier calls are bid for the user, the practised ones
        // judged: the rounds before them are counted without the key call.
        EXPECT_TRUE(spec.m_headerFlag);
        EXPECT_EQ((spec.m_sequence.m_firstSeat + spec.m_sequence.m_calls.size() - 1) % 4, static_cast<unsigned>(SOUTH));
        ASSERT_GE(k, 1);
        ASSERT_EQ(static_cast<int>(spec.m_situations.size()), k);
        const int length = static_cast<int>(spec.m_sequence.m_calls.size());
        for (int number = 1; number <= k; ++number) {
            const TFeedbackRuleList* rules = spec.m_situations[number - 1];
            ASSERT_NE(rules, nullptr) << "call number " << number;
            ASSERT_FALSE(rules->empty());
            EXPECT_EQ(rules->back().m_operation, FEEDBACK_DEFAULT) << "call number " << number;
            // The feedback window shows South's practised calls.
            const int at = length - 1 - 4 * (k - number);
            ASSERT_GE(at, 0) << "call number " << number;
            if (!spec.m_isNearMiss && !spec.m_isHardDeal)
                EXPECT_NE(spec.m_sequence.m_calls[at], NO_CALL) << "call number " << number;
            for (const TFeedbackRule& rule : *rules) {
                const std::string message = Strings().mGetString(rule.m_message);
                EXPECT_FALSE(message.empty()) << "message " << rule.m_message;
                EXPECT_EQ(message.find('"'), std::string::npos) << "message " << rule.m_message;
                EXPECT_EQ(rule.m_message / 100, spec.m_dealType) << "message " << rule.m_message;
            }
        }
        if (spec.m_isNearMiss || spec.m_isHardDeal) {
            const TCall avoid = spec.m_expectedCalls[k - 1];
            EXPECT_NE(avoid, NO_CALL);
            EXPECT_NE(avoid, spec.m_sequence.m_calls.back()) << "the call to avoid is the engine's";
        }
    }
    for (const TCategory& category : Categories()) {
        EXPECT_TRUE(normal.count(category.m_type)) << category.m_type;
        EXPECT_TRUE((category.m_making ? nearMisses : traps).count(category.m_type)) << category.m_type;
        EXPECT_FALSE((category.m_making ? traps : nearMisses).count(category.m_type)) << category.m_type;
    }
}

// Every message a deal pattern can show is true of every hand the pattern
// admits, in both 1NT ranges, with and without transfers and Garbage
// Stayman: South's points and suit lengths lie in what the message says of
// them, and the call it names as right is the one the pattern has the
// engine bid at that place.
TEST(DeliveredPracticeContent, EveryMessageIsTrueOfEveryHandItsDealPatternsAdmit)
{
    for (int range : {ONE_NT_15_17, ONE_NT_16_18})
        for (int transfers : {IS_ON, IS_OFF})
            for (int garbageStayman : {IS_ON, IS_OFF}) {
                const int floor = range == ONE_NT_15_17 ? 15 : 16;
                SCOPED_TRACE(testing::Message() << "1NT " << floor << "-" << floor + 2
                                                << (transfers == IS_ON ? " with transfers" : " without transfers")
                                                << (garbageStayman == IS_ON ? ", Garbage Stayman" : ""));
                TPairProfiles profiles;
                for (const TCategory& category : Categories())
                    for (const auto& [slot, value] : category.m_slots)
                        profiles[NORTH_SOUTH].m_conventions.mSetSlot(slot, value, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, range, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(JACOBY_TRANSFERS, transfers, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(GARBAGE_STAYMAN, garbageStayman, false);
                const CPracticeDatabase database =
                    CPracticeDatabase::mFromText(Database(), AllTypes(), true, true, profiles);
                ASSERT_FALSE(database.mGetDealSpecs().empty());
                for (const CDealSpec& spec : database.mGetDealSpecs()) {
                    const TAdmitted admitted = AdmittedOfSouth(spec, floor);
                    ForEachMessage(spec, [&](TCall call, const TMessageFacts& facts) {
                        if (facts.m_call != nullptr)
                            EXPECT_EQ(CUt::mCallText(call), CUt::mCallText(test::CallFromText(facts.m_call)));
                        const TPoints& points = facts.m_points;
                        EXPECT_GE(admitted.m_minPoints, points.m_min + points.m_floorSign * floor);
                        EXPECT_LE(admitted.m_maxPoints, points.m_max + points.m_floorSign * floor);
                        for (const TLength& length : facts.m_lengths) {
                            EXPECT_GE(admitted.m_minLength[length.m_suit], length.m_min) << "suit " << length.m_suit;
                            EXPECT_LE(admitted.m_maxLength[length.m_suit], length.m_max) << "suit " << length.m_suit;
                        }
                    });
                }
            }
}

// Every message reads as a teacher's sentence once the calls and the
// practice are filled in. A pass or a double is never filled in by its call
// text ("You bid Pass.", "Your Dbl is a negative double"): the text says
// "You passed" or "a negative double" in words, with a rule of its own for
// a pass or a double where a bid's message would name the call. The name of
// a practice ("Stayman Bid", "Negative Doubles Response") is no name of a
// convention in a sentence ("A good Stayman Bid."); only the practices named
// after their convention (a Michaels Cue-Bid, a Weak Two-Bid) are filled in.
TEST(DeliveredPracticeContent, EveryMessageReadsAsATeachersSentence)
{
    auto isCallWord = [](TCall call) { return call == PASS || call == DOUBLE || call == REDOUBLE; };
    for (const TCategory& category : Categories())
        for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        TPairProfiles profiles = PracticeProfiles(category, range);
        const CPracticeDatabase database =
            CPracticeDatabase::mFromText(Database(), {category.m_type}, true, true, profiles);
        for (const CDealSpec& spec : database.mGetDealSpecs()) {
            const std::vector<TCall>& calls = spec.m_sequence.m_calls;
            const int k = spec.m_keyCallNumber;
            const std::string practice = mConventionName(spec.m_dealType);
            const bool namesAConvention =
                !practice.ends_with(" Bid") && !practice.ends_with(" Response") && !practice.ends_with(" Rebid");
            for (int number = 1; number <= k && number <= static_cast<int>(spec.m_situations.size()); ++number) {
                if (spec.m_situations[number - 1] == nullptr)
                    continue;
                const std::size_t at = calls.size() - 1 - 4 * static_cast<std::size_t>(k - number);
                const TCall engine = calls[at];
                // A double is open to the user over an opponent's bid, a
                // redouble over an opponent's double.
                bool canDouble = false;
                bool canRedouble = false;
                for (std::size_t before = at; before-- > 0;)
                    if (calls[before] != PASS) {
                        const bool opponents = (at - before) % 2 == 1;
                        canDouble = opponents && IsBid(calls[before]);
                        canRedouble = opponents && calls[before] == DOUBLE;
                        break;
                    }
                std::set<TCall> answered;
                for (const TFeedbackRule& rule : *spec.m_situations[number - 1]) {
                    const std::string text = Strings().mGetString(rule.m_message);
                    SCOPED_TRACE(testing::Message() << "message " << rule.m_message << " in a type " << spec.m_dealType
                                                    << " pattern ending "
                                                    << CUt::mCallText(spec.m_sequence.m_calls.back()) << ": " << text);
                    std::vector<TCall> users;
                    if (rule.m_operation == FEEDBACK_DEFAULT || rule.m_operation == FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS)
                        users = {PASS, DOUBLE, REDOUBLE};
                    else
                        users = {rule.m_bid};
                    for (TCall user : users) {
                        const bool open = user == PASS || (user == DOUBLE && canDouble)
                                          || (user == REDOUBLE && canRedouble) || IsBid(user);
                        if (open && !answered.contains(user) && isCallWord(user))
                            EXPECT_EQ(text.find("$BID$"), std::string::npos)
                                << "fills in " << CUt::mCallText(user) << " for the user's call";
                    }
                    if (rule.m_operation == FEEDBACK_BID_IS)
                        answered.insert(rule.m_bid);
                    if (isCallWord(engine))
                        EXPECT_EQ(text.find("$TOLVANE_BID$"), std::string::npos)
                            << "fills in " << CUt::mCallText(engine) << " for the engine's call";
                    if (!namesAConvention)
                        EXPECT_EQ(text.find("$CONVENTION$"), std::string::npos) << "fills in \"" << practice << "\"";
                }
            }
        }
    }
}

// The wrong calls students make most on a deal pattern are answered by a
// message of their own, not by the pattern's default one: the simple
// overcall of a major instead of the Michaels cue bid.
TEST(DeliveredPracticeContent, CommonWrongCallsHaveMessagesOfTheirOwn)
{
    struct TCase {
        int m_type;
        const char* m_engineCall;
        const char* m_wrongCall;
    };
    const TCase cases[] = {
        {96, "2C", "1H"}, {96, "2C", "1S"}, {96, "2D", "1H"}, {96, "2D", "1S"},
        {96, "2H", "1S"}, {96, "2H", "2S"}, {96, "2S", "2H"},
    };
    TPairProfiles profiles;
    profiles[NORTH_SOUTH].m_conventions.mSetSlot(MICHAELS_CONVENTION, IS_ON, false);
    const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), AllTypes(), false, false, profiles);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.m_type << ", " << c.m_wrongCall << " for " << c.m_engineCall);
        const TCall engine = test::CallFromText(c.m_engineCall);
        int patterns = 0;
        for (const CDealSpec& spec : database.mGetDealSpecs()) {
            if (spec.m_dealType != c.m_type || spec.m_sequence.m_calls.back() != engine)
                continue;
            ++patterns;
            const TFeedbackRule* rule = mMatchFeedbackRule(*spec.m_situations[spec.m_keyCallNumber - 1],
                                                           test::CallFromText(c.m_wrongCall), engine);
            ASSERT_NE(rule, nullptr);
            EXPECT_NE(rule->m_operation, FEEDBACK_DEFAULT);
        }
        EXPECT_GT(patterns, 0);
    }
}

// Deals a teacher found answered beside the point, each bid as the
// practice deals it with the practice's conventions: the call gets its own
// message, which speaks of the call made, says what the case says and
// nothing the case rules out, and judges it as the case says: only the
// engine's call is called right ("Correct!") and told with the information
// icon, every other call with the warning. A case without a message holds a
// deal that is no practice deal in its settings.
enum class TVerdict { kRight, kWrong };

TEST(DeliveredPracticeContent, NamedDealsAnswerTheCallMade)
{
    struct TCase {
        int m_number;
        int m_range;
        int m_type;
        const std::vector<std::pair<int, int>>* m_slots;
        int m_callNumber;
        const char* m_userCall;
        int m_message;
        TVerdict m_verdict;
        std::vector<const char*> m_says;
        std::vector<const char*> m_saysNot = {};
    };
    const TCase cases[] = {
        // Four hearts, four spades and values to invite game or more: 2H is
        // a transfer to spades, of which the hand holds exactly four;
        // Stayman finds a fit in either major; 2NT, 2S and 3NT hide both.
        {403, ONE_NT_16_18, 91, &kJacoby, 1, "2H", 9125, TVerdict::kWrong,
         {"a transfer to spades", "five or more spades", "you hold only four spades", "values to invite game or more"}},
        {403, ONE_NT_16_18, 91, &kJacoby, 1, "2C", 9171, TVerdict::kRight,
         {"you hold four hearts and four spades", "a 4-4 fit in either major"}, {"4-4 heart fit"}},
        {403, ONE_NT_15_17, 91, &kJacoby, 1, "2NT", 9172, TVerdict::kWrong,
         {"does not ask partner for a major", "a 4-4 fit in either major is never found"}, {"no Jacoby Transfer"}},
        {403, ONE_NT_16_18, 91, &kJacoby, 1, "2S", 9172, TVerdict::kWrong,
         {"does not ask partner for a major", "only over 2D do you bid notrump"}, {"no Jacoby Transfer"}},
        {403, ONE_NT_16_18, 91, &kJacoby, 1, "3NT", 9173, TVerdict::kWrong,
         {"ends the search at once", "four of a major is then the better game"}, {"no Jacoby Transfer"}},
        // Four spades, at most three hearts and values to invite game or
        // more (deal 5521 holds 12 HCP, game opposite 16-18).
        {460, ONE_NT_15_17, 91, &kJacoby, 1, "2NT", 9136, TVerdict::kWrong,
         {"does not ask partner for a major", "a 4-4 spade fit is never found"}, {"no Jacoby Transfer"}},
        {460, ONE_NT_15_17, 91, &kJacoby, 1, "2S", 9136, TVerdict::kWrong,
         {"does not ask partner for a major", "a 4-4 spade fit is never found"}, {"no Jacoby Transfer"}},
        {760, ONE_NT_15_17, 91, &kJacoby, 1, "3NT", 9137, TVerdict::kWrong,
         {"hides your four spades", "four spades is often the better game"}, {"no Jacoby Transfer"}},
        {760, ONE_NT_16_18, 91, &kJacoby, 1, "2NT", 9136, TVerdict::kWrong,
         {"a 4-4 spade fit is never found"}, {"no Jacoby Transfer"}},
        {5521, ONE_NT_16_18, 91, &kJacoby, 1, "P", 9134, TVerdict::kWrong,
         {"worth at least an invitation"}, {"worth an invitation"}},
        {5521, ONE_NT_16_18, 91, &kJacoby, 1, "2H", 9131, TVerdict::kWrong,
         {"values to invite game or more"}},
        {5521, ONE_NT_16_18, 91, &kJacoby, 1, "3NT", 9137, TVerdict::kWrong,
         {"hides your four spades", "four spades is often the better game"}},
        {5521, ONE_NT_16_18, 91, &kJacoby, 1, "2C", 9132, TVerdict::kRight, {"a 4-4 spade fit"}},
        // Four spades, three hearts and values to invite: 2D is a transfer
        // to hearts.
        {760, ONE_NT_16_18, 91, &kJacoby, 1, "2D", 9135, TVerdict::kWrong,
         {"a transfer to hearts", "five or more hearts", "you hold only three hearts",
          "values to invite game or more"},
         {"at most"}},
        // Garbage Stayman with five weak hearts and four spades: with
        // transfers 2D plays in hearts but never finds a spade fit, which
        // 2C finds too; without them 2D signs off in diamonds, and 2H in
        // hearts misses the spade fit as the transfer does.
        {1345, ONE_NT_15_17, 88, &kGarbageStaymanWithTransfers, 1, "2D", 8856, TVerdict::kWrong,
         {"a transfer to hearts", "never finds a spade fit", "the Tolvane bids 2C, Garbage Stayman, which does both",
          "over 2D you bid your longer major"},
         {"a good bid"}},
        {1345, ONE_NT_15_17, 88, &kGarbageStaymanWithTransfers, 1, "2H", 8858, TVerdict::kWrong,
         {"a transfer to spades", "you hold only four", "transfer to hearts with 2D", "2C, Garbage Stayman"}},
        {1345, ONE_NT_15_17, 88, &kGarbageStayman, 1, "2D", 8854, TVerdict::kWrong,
         {"a signoff in long diamonds", "2C, Garbage Stayman"}},
        {1345, ONE_NT_15_17, 88, &kGarbageStayman, 1, "2H", 8870, TVerdict::kWrong,
         {"a signoff in hearts", "never finds a spade fit", "2C, Garbage Stayman, which does both"}, {"a good bid"}},
        // The same with five weak spades and four hearts at 16-18: the
        // transfer to spades (or the 2S signoff) misses a heart fit; a
        // Stayman practice without Garbage Stayman does not deal it.
        {1437, ONE_NT_16_18, 88, &kGarbageStaymanWithTransfers, 1, "2H", 8857, TVerdict::kWrong,
         {"a transfer to spades", "never finds a heart fit", "the Tolvane bids 2C, Garbage Stayman, which does both"},
         {"a good bid"}},
        {1437, ONE_NT_16_18, 88, &kGarbageStaymanWithTransfers, 1, "2C", 8851, TVerdict::kRight,
         {"2C is Garbage Stayman"}},
        {1437, ONE_NT_15_17, 88, &kGarbageStaymanWithTransfers, 1, "2H", 8857, TVerdict::kWrong,
         {"never finds a heart fit"}},
        {1437, ONE_NT_16_18, 88, &kGarbageStayman, 1, "2S", 8871, TVerdict::kWrong,
         {"a signoff in spades", "never finds a heart fit"}, {"a good bid"}},
        {1437, ONE_NT_16_18, 88, &kGarbageStayman, 1, "2H", 8855, TVerdict::kWrong,
         {"a signoff in hearts", "you hold only four"}},
        {1437, ONE_NT_16_18, 88, &kStayman, 1, "2H", 0, TVerdict::kWrong, {}},
        // Over 1NT 2D and 2H are transfers or signoffs as the partnership
        // plays them, and are told as such. A weak balanced hand with four
        // cards in each major: pass.
        {792, ONE_NT_16_18, 88, &kStaymanWithTransfers, 1, "2D", 8824, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more hearts", "no five-card suit"}, {"when you"}},
        {792, ONE_NT_16_18, 88, &kStaymanWithTransfers, 1, "2H", 8825, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more spades", "no five-card suit"}, {"when you"}},
        {792, ONE_NT_16_18, 88, &kStaymanWithoutTransfers, 1, "2D", 8826, TVerdict::kWrong,
         {"without Jacoby Transfers is a signoff in long diamonds", "no five-card suit"}, {"when you"}},
        {792, ONE_NT_16_18, 88, &kStaymanWithoutTransfers, 1, "2H", 8827, TVerdict::kWrong,
         {"without Jacoby Transfers is a signoff in hearts", "no five-card suit"}, {"when you"}},
        // Four hearts, at most three spades and values to invite game or
        // more: Stayman.
        {671, ONE_NT_16_18, 88, &kStaymanWithTransfers, 1, "2D", 8802, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more hearts", "you hold only four", "2C, Stayman"}, {"when you"}},
        {671, ONE_NT_16_18, 88, &kStaymanWithTransfers, 1, "2H", 8807, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more spades", "you hold only three", "2C, Stayman"},
         {"when you", "at most"}},
        {671, ONE_NT_16_18, 88, &kStaymanWithoutTransfers, 1, "2D", 8808, TVerdict::kWrong,
         {"a signoff in long diamonds", "2C, Stayman"}, {"when you"}},
        {671, ONE_NT_16_18, 88, &kStaymanWithoutTransfers, 1, "2H", 8809, TVerdict::kWrong,
         {"a signoff in hearts", "you hold only four", "2C, Stayman"}, {"when you"}},
        // Five cards in one major, four in the other and values to invite
        // game (8 HCP, 23 or 24 with either range's floor): Stayman comes
        // first; after the transfer the four-card major is shown only by
        // forcing to game, which the hand is not worth. 2NT, 2S and 3NT
        // hide both majors.
        {7065, ONE_NT_15_17, 91, &kJacoby, 1, "2D", 9151, TVerdict::kWrong,
         {"a Jacoby Transfer", "your four spades can be shown only with 2S, a new suit that forces to game",
          "your hand is worth only an invitation", "the standard way is 2C, Stayman", "2S a spade fit",
          "over 2D you still show the five hearts with 2H, an invitation"},
         {"or more", "3H"}},
        {7065, ONE_NT_16_18, 91, &kJacoby, 1, "2C", 9152, TVerdict::kRight,
         {"2C, Stayman, comes before a transfer", "over 2D you show the five hearts with 2H",
          "the spades only with a bid that forces to game"},
         {"or more"}},
        {7065, ONE_NT_15_17, 91, &kJacoby, 1, "P", 9154, TVerdict::kWrong,
         {"worth an invitation opposite 1NT", "you hold five hearts and four spades"}, {"at least"}},
        {7065, ONE_NT_16_18, 91, &kJacoby, 1, "2NT", 9156, TVerdict::kWrong,
         {"does not ask partner for a major", "neither a heart fit nor a spade fit",
          "you hold five hearts and four spades"}},
        {7065, ONE_NT_15_17, 91, &kJacoby, 1, "2S", 9187, TVerdict::kWrong,
         {"2S over 1NT is no spade bid", "partner never shows a major over it",
          "you hold five hearts and four spades"}},
        {7065, ONE_NT_16_18, 91, &kJacoby, 1, "3NT", 9157, TVerdict::kWrong,
         {"hides your five hearts and four spades", "partner holds three hearts or four spades",
          "worth only an invitation"}},
        {26203, ONE_NT_15_17, 91, &kJacoby, 1, "2H", 9161, TVerdict::kWrong,
         {"your four hearts can be shown only with 3H, a new suit that forces to game",
          "your hand is worth only an invitation", "the standard way is 2C, Stayman", "2H is a heart fit",
          "show the five spades with 2S, an invitation"},
         {"or more", "3S"}},
        {26203, ONE_NT_16_18, 91, &kJacoby, 1, "2D", 9165, TVerdict::kWrong,
         {"a transfer to hearts", "you hold only four hearts", "2C, Stayman", "show the five spades with 2S"}},
        {26203, ONE_NT_16_18, 91, &kJacoby, 1, "3NT", 9167, TVerdict::kWrong,
         {"hides your five spades and four hearts", "partner holds three spades or four hearts"}},
        {26203, ONE_NT_15_17, 91, &kJacoby, 1, "2NT", 9166, TVerdict::kWrong,
         {"you hold five spades and four hearts"}},
        // With five spades, four hearts and 11 HCP the hand is worth game,
        // where the transfer and then 3H, natural and forcing, is as
        // standard as Stayman and then 3S: the practice does not deal it
        // as a near miss, in either range, and no transfer pattern takes it.
        {248, ONE_NT_15_17, 91, &kJacoby, 1, "2H", 0, TVerdict::kWrong, {}},
        {248, ONE_NT_16_18, 91, &kJacoby, 1, "2H", 0, TVerdict::kWrong, {}},
        {248, ONE_NT_15_17, 91, &kJacobyWithExtendedStayman, 1, "2H", 0, TVerdict::kWrong, {}},
        // Five or more hearts and at most three spades: no fit to ask for.
        {601, ONE_NT_16_18, 91, &kJacoby, 1, "2C", 9110, TVerdict::kWrong,
         {"you hold no spades at all", "show the suit at once with 2D"}, {"at most"}},
        // Six hearts, five diamonds and 10 HCP: a pass is a lost game, not a
        // weak hand's mistake, and the hand is told it is worth game.
        {601, ONE_NT_15_17, 91, &kJacoby, 1, "P", 9174, TVerdict::kWrong,
         {"worth game opposite any 1NT opening", "you hold five or more hearts", "Bid 2D, a Jacoby Transfer",
          "then you bid game", "4H with six or more cards"},
         {"weak hand", "invit"}},
        {601, ONE_NT_16_18, 91, &kJacoby, 1, "P", 9174, TVerdict::kWrong, {"worth game"}, {"weak hand", "invit"}},
        // A weak hand's pass: the long major plays better than 1NT.
        {645, ONE_NT_15_17, 91, &kJacoby, 1, "P", 9104, TVerdict::kWrong,
         {"even a weak hand plays better in hearts", "Bid 2D, a Jacoby Transfer"}, {"invit"}},
        // The transfer makes the strong hand declarer: the opening lead
        // comes up to its high cards.
        {645, ONE_NT_15_17, 91, &kJacoby, 1, "2D", 9101, TVerdict::kRight,
         {"the opening lead comes up to it: into its high cards, not through them"}, {"round"}},
        {218, ONE_NT_15_17, 91, &kJacoby, 1, "2H", 9111, TVerdict::kRight,
         {"the opening lead comes up to it: into its high cards, not through them"}, {"round"}},
        // A weak hand transfers, also with four cards in the other major
        // (deal 1345, a Garbage Stayman deal of the Stayman practice, is
        // transferred in a profile that plays Extended Stayman).
        {645, ONE_NT_15_17, 91, &kJacoby, 1, "2C", 9106, TVerdict::kWrong,
         {"the Tolvane shows the suit at once with 2D", "over partner's 2H you pass"}},
        {1345, ONE_NT_15_17, 91, &kJacobyWithExtendedStayman, 1, "2C", 9106, TVerdict::kWrong,
         {"the Tolvane shows the suit at once with 2D", "over partner's 2H you pass"}},
        {1437, ONE_NT_16_18, 91, &kJacobyWithExtendedStayman, 1, "2C", 9116, TVerdict::kWrong,
         {"the Tolvane shows the suit at once with 2H", "over partner's 2S you pass"}},
        // Seven spades and 9 HCP: the long suit makes the hand worth game:
        // the transfer, then game.
        {218, ONE_NT_15_17, 91, &kJacoby, 1, "P", 9190, TVerdict::kWrong,
         {"your seven-card spade suit makes the hand worth game", "Bid 2H, a Jacoby Transfer",
          "then you bid 4S"},
         {"weak hand", "invit"}},
        // A spade void over the spade overcall: 1NT promises a stopper that
        // the hand does not hold.
        {1861, ONE_NT_15_17, 100, &kNegative, 1, "1NT", 10004, TVerdict::kWrong,
         {"promises a spade stopper", "you hold no sure one", "hides the four hearts", "negative double"}},
        // The raise of partner's diamonds: the heart fit comes first, as it
        // scores more and needs a trick less for game.
        {1861, ONE_NT_15_17, 100, &kNegative, 1, "2D", 10007, TVerdict::kWrong,
         {"a raise of partner's diamonds", "hides your four hearts", "negative double first",
          "scores more than diamonds", "ten tricks instead of eleven", "the diamonds are not lost"}},
        {1861, ONE_NT_16_18, 100, &kNegative, 1, "2D", 10007, TVerdict::kWrong, {"hides your four hearts"}},
        {1861, ONE_NT_16_18, 100, &kNegative, 1, "X", 10001, TVerdict::kRight, {"negative double"}},
        // Five diamonds, four spades, three hearts and a singleton club: a
        // Garbage Stayman deal at 16-18. The transfer to hearts is told that
        // the hand holds three hearts, the one to spades that it holds four
        // spades, the signoff in hearts that it holds three.
        {1106, ONE_NT_16_18, 88, &kGarbageStaymanWithTransfers, 1, "2D", 8868, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more hearts", "you hold only three", "2C, Garbage Stayman"},
         {"at most four", "only four"}},
        {1106, ONE_NT_16_18, 88, &kGarbageStaymanWithTransfers, 1, "2H", 8865, TVerdict::kWrong,
         {"it shows five or more spades", "you hold only four"}, {"at most"}},
        {1106, ONE_NT_16_18, 88, &kGarbageStayman, 1, "2H", 8873, TVerdict::kWrong,
         {"a signoff in hearts", "you hold only three"}, {"at most four", "only four"}},
        {1106, ONE_NT_16_18, 88, &kGarbageStayman, 1, "2C", 8861, TVerdict::kRight, {"Garbage Stayman"}},
        {1106, ONE_NT_16_18, 88, &kStayman, 1, "2D", 0, TVerdict::kWrong, {}},
        // A takeout double of 1C with five spades and four hearts: it asks
        // partner for any suit, and the spades could then be shown only as
        // a strong hand shows them.
        {3348, ONE_NT_15_17, 96, &kMichaels, 1, "X", 9645, TVerdict::kWrong,
         {"You doubled, for takeout", "diamonds as well as the majors",
          "a double followed by a new suit shows a strong hand", "overcalls 1S"},
         {"Michaels"}},
        {6710, ONE_NT_15_17, 96, &kMichaels, 1, "X", 9645, TVerdict::kWrong,
         {"You doubled, for takeout", "overcalls 1S"}, {"Michaels"}},
        // Over a major the cue bid's minor is not known: spades or 2NT.
        {11718, ONE_NT_15_17, 97, &kMichaels, 1, "P", 9724, TVerdict::kWrong,
         {"spades and a minor", "bid spades, here 2S", "ask for the minor with 2NT"}},
        // Both majors over Stayman: hearts first, and partner bids on.
        {1100, ONE_NT_16_18, 89, &kStayman, 2, "3NT", 8944, TVerdict::kWrong, {"partner with four spades bids on"}},
        {1100, ONE_NT_15_17, 89, &kStayman, 2, "P", 8945, TVerdict::kWrong, {"partner with four spades bids on"}},
        // Stayman with four hearts and 10 HCP at 16-18: game values from
        // the first call on, and 2D is told as the partnership plays it.
        {7253, ONE_NT_16_18, 90, &kStaymanWithTransfers, 1, "2D", 9004, TVerdict::kWrong,
         {"a Jacoby Transfer: it shows five or more hearts", "values to invite game or more"}, {"when you"}},
        {7253, ONE_NT_16_18, 90, &kStaymanWithoutTransfers, 1, "2D", 9006, TVerdict::kWrong,
         {"a signoff in long diamonds", "values to invite game or more"}, {"when you"}},
        {7253, ONE_NT_16_18, 90, &kStayman, 1, "P", 9003, TVerdict::kWrong, {"worth at least an invitation"}},
        {7253, ONE_NT_16_18, 90, &kStayman, 2, "3H", 9022, TVerdict::kWrong,
         {"worth game opposite any 1NT opening"}},
        {7253, ONE_NT_16_18, 90, &kStayman, 2, "4H", 9021, TVerdict::kRight, {"the values for game"}},
        // Four hearts and 11 HCP, 26 or 27 together: partner's 2H leaves
        // a game to bid, which a pass misses; with values to invite the
        // side may have one.
        {1416, ONE_NT_16_18, 90, &kStayman, 2, "P", 9025, TVerdict::kWrong,
         {"partner has shown four hearts", "together you hold the values for game", "passing leaves a game unbid",
          "the Tolvane bids 4H"},
         {"may have a game"}},
        {1416, ONE_NT_15_17, 90, &kStaymanWithTransfers, 2, "P", 9025, TVerdict::kWrong,
         {"the values for game"}, {"may have a game"}},
        {1416, ONE_NT_16_18, 90, &kStaymanWithoutTransfers, 2, "P", 9025, TVerdict::kWrong,
         {"the values for game"}, {"may have a game"}},
        {1960, ONE_NT_15_17, 90, &kStayman, 2, "P", 9014, TVerdict::kWrong,
         {"values to invite game", "the side may have a game", "the Tolvane bids 3H"}, {"or more"}},
        {817, ONE_NT_15_17, 90, &kStayman, 2, "P", 9014, TVerdict::kWrong,
         {"the side may have a game", "the Tolvane bids 3S"}},
        // After Jacoby 2NT a new suit shows a short suit, which a hand
        // without one does not hold.
        {1610, ONE_NT_15_17, 95, &kJacoby2NT, 2, "3C", 9526, TVerdict::kWrong,
         {"shows a singleton or void in that suit", "you hold no singleton or void", "bid 3NT"}},
        {1610, ONE_NT_15_17, 95, &kJacoby2NT, 2, "3H", 9526, TVerdict::kWrong,
         {"you hold no singleton or void"}},
        // Four spades, two hearts and 9 HCP opposite 15-17: 3NT is told
        // that the hand is worth only an invitation, and what Stayman then
        // bids; the transfer to hearts that it holds two hearts.
        {817, ONE_NT_15_17, 88, &kStayman, 1, "3NT", 8879, TVerdict::kWrong,
         {"You bid 3NT, game, but your hand is worth only an invitation", "over 2S raise to 3S",
          "over 2D or 2H bid 2NT"},
         {"ends the search at once", "the better game"}},
        {817, ONE_NT_15_17, 88, &kStaymanWithTransfers, 1, "2D", 8877, TVerdict::kWrong,
         {"it shows five or more hearts, and you hold only two"}, {"at most"}},
        // The long major's Stayman is told the other major's count, and its
        // pass the hand's strength.
        {406, ONE_NT_16_18, 91, &kJacoby, 1, "2C", 9119, TVerdict::kWrong,
         {"you hold only one heart", "the fit to look for is in spades"}, {"at most"}},
        {406, ONE_NT_16_18, 91, &kJacoby, 1, "P", 9117, TVerdict::kWrong,
         {"worth an invitation opposite 1NT", "then you invite game"}, {"at least", "bid game"}},
        {610, ONE_NT_15_17, 91, &kJacoby, 1, "2C", 9113, TVerdict::kWrong, {"you hold only three hearts"},
         {"at most"}},
        {497, ONE_NT_15_17, 91, &kJacoby, 1, "P", 9117, TVerdict::kWrong,
         {"worth an invitation opposite 1NT", "then you invite game"}, {"at least", "bid game"}},
        // The opener with a six-card minor and two hearts: the praise and
        // the raise of the double's hearts tell the two.
        {23207, ONE_NT_15_17, 101, &kNegative, 2, "2D", 10135, TVerdict::kRight, {"you hold only two"}, {"at most"}},
        {23207, ONE_NT_15_17, 101, &kNegative, 2, "2H", 10136, TVerdict::kWrong,
         {"promises four hearts, and you hold only two"}, {"at most"}},
        // Four hearts, a spade stopper and a minimum: the jump to 3H is
        // told its strength.
        {19435, ONE_NT_15_17, 101, &kNegative, 2, "3H", 10155, TVerdict::kWrong,
         {"a jump that shows extra values", "your opening is a minimum", "bid 2H"}, {"stopper or not"}},
        // Three spades and 9 HCP: a single raise, and Jacoby 2NT promises
        // four trumps.
        {464, ONE_NT_15_17, 94, &kJacoby2NT, 1, "2NT", 9421, TVerdict::kWrong,
         {"promises four or more trumps and the values for game", "you hold three spades",
          "a hand worth a single raise", "Raise to 2S"},
         {"weak"}},
        // Five hearts opposite partner's Michaels 2C: 2NT asks for a minor
        // partner does not hold; the jump and a suit of South's own are
        // told the ten-card fit.
        {91298, ONE_NT_15_17, 97, &kMichaels, 1, "2NT", 9745, TVerdict::kWrong,
         {"asks for partner's minor", "partner's 2C showed both majors", "bid 4H at once"}},
        {91298, ONE_NT_15_17, 97, &kMichaels, 1, "3H", 9746, TVerdict::kWrong,
         {"only invites game", "ten or more trumps", "bid 4H at once"}},
        {91298, ONE_NT_15_17, 97, &kMichaels, 1, "3D", 9747, TVerdict::kWrong,
         {"partner has shown both majors", "ten or more trumps", "Bid 4H at once"}},
        // Stayman's answer is praised as an answer to the question.
        {251, ONE_NT_15_17, 89, &kStayman, 2, "2H", 8911, TVerdict::kRight,
         {"With Stayman partner asks whether you hold a four-card major"}, {"Over Stayman partner asks"}},
        // With transfers 2S is no natural bid over 1NT.
        {3038, ONE_NT_16_18, 91, &kJacoby, 1, "2S", 9187, TVerdict::kWrong,
         {"with Jacoby Transfers 2S over 1NT is no spade bid"}, {"does not ask partner for a major"}},
        // Five-five in the majors: open the higher-ranking suit.
        {25939, ONE_NT_16_18, 95, &kJacoby2NT, 1, "1H", 9504, TVerdict::kWrong,
         {"five spades and five hearts", "higher-ranking suit"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "deal " << c.m_number << ", " << c.m_userCall << " in "
                                        << CategoryName({c.m_type, true, *c.m_slots, ""}) << " at "
                                        << (c.m_range == ONE_NT_15_17 ? "15-17" : "16-18"));
        const TCategory category{c.m_type, true, *c.m_slots, ""};
        TPairProfiles profiles = PracticeProfiles(category, c.m_range);
        const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), {c.m_type}, true, true, profiles);
        const std::vector<CDealSpec> specs = database.mGetDealSpecs();
        const TBidPattern bid = PatternOfDeal(specs, c.m_number, profiles);
        if (c.m_message == 0) {
            EXPECT_EQ(bid.m_spec, nullptr) << "the deal is a practice deal";
            continue;
        }
        ASSERT_NE(bid.m_spec, nullptr) << "the deal is no practice deal";
        const CDealSpec& spec = *bid.m_spec;
        const int k = spec.m_keyCallNumber;
        const TCall engine = bid.m_auction[bid.m_auction.size() - 1 - 4 * (k - c.m_callNumber)];
        const TCall user = test::CallFromText(c.m_userCall);
        const TFeedbackRule* rule = mMatchFeedbackRule(*spec.m_situations[c.m_callNumber - 1], user, engine);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->m_message, c.m_message);
        const std::string text = mFillPracticeMessage(Strings().mGetString(rule->m_message), CUt::mCallText(user),
                                                      CUt::mCallText(engine), mConventionName(c.m_type));
        EXPECT_EQ(text.starts_with("Correct!"), c.m_verdict == TVerdict::kRight) << text;
        // A call judged right is named in the praise; any other is answered
        // as the call made.
        if (c.m_verdict == TVerdict::kRight)
            EXPECT_TRUE(NamesTheCall(text, user)) << text;
        else
            EXPECT_EQ(text.rfind(user == PASS     ? "You passed"
                                 : user == DOUBLE ? "You doubled"
                                                  : "You bid " + CUt::mCallText(user),
                                 0),
                      0u)
                << text;
        for (const char* words : c.m_says)
            EXPECT_NE(text.find(words), std::string::npos) << "\"" << words << "\" in: " << text;
        for (const char* words : c.m_saysNot)
            EXPECT_EQ(text.find(words), std::string::npos) << "\"" << words << "\" in: " << text;

        // The bidding box shows it with the icon of its verdict, and takes
        // back only a wrong call before the key call of a sequence.
        CPracticeDeal deal;
        deal.m_dealNumber = c.m_number;
        deal.m_dealType = c.m_type;
        deal.m_keyCallNumber = k;
        for (const TFeedbackRuleList* rules : spec.m_situations)
            deal.m_feedbackRules.push_back(rules != nullptr ? *rules : TFeedbackRuleList());
        TJudgementInput input;
        input.m_deal = &deal;
        input.m_judgedCalls = c.m_callNumber - 1;
        input.m_bidAsSequences = true;
        input.m_userCall = user;
        input.m_engineCall = engine;
        input.m_strings = &Strings();
        input.m_callText = [](TCall call) { return CUt::mCallText(call); };
        const TJudgement judged = mJudgeCall(input);
        EXPECT_EQ(judged.m_message, text);
        EXPECT_EQ(judged.m_right, c.m_verdict == TVerdict::kRight);
        EXPECT_EQ(judged.m_correct, c.m_verdict == TVerdict::kWrong && c.m_callNumber < k);
    }
}

// What a message argues only of a hand of one strength opposite partner's
// 1NT: an argument about an invitation ("with values to invite you cannot
// show them", "the side may have a game") that a hand with the values for
// game does not fit, or one about a weak hand ("even a weak hand") that a
// hand worth an invitation or more does not fit. "Values to invite game or
// more" fits both.
bool ArguesOnlyForAnInvitation(std::string_view text)
{
    for (std::string_view words : {"worth only an invitation", "only worth an invitation", "may have a game",
                                   "with values to invite you cannot", "worth an invitation opposite"})
        if (text.find(words) != std::string_view::npos)
            return true;
    for (std::size_t at = text.find("values to invite game"); at != std::string_view::npos;
         at = text.find("values to invite game", at + 1))
        if (text.substr(at).find("values to invite game or more") != 0)
            return true;
    return false;
}

// What a message argues only of a hand with the values for game: that it
// is worth game, that it bids game after the transfer, or which game is
// the better one, unless it says in the same breath that the hand is worth
// only an invitation.
bool ArguesOnlyForGame(std::string_view text)
{
    if (text.find("only an invitation") != std::string_view::npos)
        return false;
    for (std::string_view words : {"worth game opposite", "then you bid game", "hold the values for game",
                                   "the better game"})
        if (text.find(words) != std::string_view::npos)
            return true;
    return false;
}

// A game bid over partner's 1NT: 3NT, 4H or 4S.
bool IsGameOver1NT(TCall call)
{
    return call == test::CallFromText("3NT") || call == test::CallFromText("4H") || call == test::CallFromText("4S");
}

bool ArguesOnlyForAWeakHand(std::string_view text)
{
    for (std::string_view words : {"even a weak hand", "too weak", "With a weak hand"})
        if (text.find(words) != std::string_view::npos)
            return true;
    return false;
}

// Every deal of every deal pattern over partner's 1NT, every call of it
// judged, in both ranges and with and without transfers and Garbage
// Stayman, with South's strength counted with the range's floor: 23 or 24
// invites, 25 or more is game. No game hand is shown an argument that
// holds only for an invitation, no hand worth an invitation one that holds
// only for game ("four spades is often the better game", "then you bid
// game") or only for a weak hand, and a game bid (3NT, 4H, 4S) made with a
// hand worth an invitation is told that the hand is worth only one. A
// seven-card suit makes a hand with values to invite worth game. The
// five-four near misses, whose arguments are an invitation's, deal no game
// hand at all, as the transfer and then the other major, forcing, is
// standard on it.
TEST(DeliveredPracticeContent, NoHandIsToldAnArgumentOfAnotherStrength)
{
    constexpr int kDeals = 12000;
    std::set<int> gameBidsToldOfInvitations;
    for (int range : {ONE_NT_15_17, ONE_NT_16_18})
        for (int transfers : {IS_ON, IS_OFF})
            for (int garbageStayman : {IS_ON, IS_OFF}) {
                const int floor = range == ONE_NT_15_17 ? 15 : 16;
                SCOPED_TRACE(testing::Message() << "1NT " << floor << "-" << floor + 2
                                                << (transfers == IS_ON ? " with transfers" : " without transfers")
                                                << (garbageStayman == IS_ON ? ", Garbage Stayman" : ""));
                TPairProfiles profiles;
                for (const TCategory& category : Categories())
                    for (const auto& [slot, value] : category.m_slots)
                        profiles[NORTH_SOUTH].m_conventions.mSetSlot(slot, value, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, range, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(JACOBY_TRANSFERS, transfers, false);
                profiles[NORTH_SOUTH].m_conventions.mSetSlot(GARBAGE_STAYMAN, garbageStayman, false);
                const CPracticeDatabase database =
                    CPracticeDatabase::mFromText(Database(), AllTypes(), true, true, profiles);
                const std::vector<CDealSpec> specs = database.mGetDealSpecs();
                std::vector<const CDealSpec*> patterns;
                for (const CDealSpec& spec : specs)
                    if (AnswersPartners1NTAnywhere(spec))
                        patterns.push_back(&spec);
                ASSERT_FALSE(patterns.empty());
                for (int number = 1; number <= kDeals; ++number) {
                    g_constraintEvaluator.mReset();
                    const int strength =
                        g_constraintEvaluator.mHighCardPoints(SOUTH, CDeal(number), number) + floor;
                    // A seven-card suit takes tricks its points do not
                    // count: with values to invite it makes a game.
                    int longest = 0;
                    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                        longest =
                            std::max(longest, g_constraintEvaluator.mSuitLength(SOUTH, suit, CDeal(number), number));
                    const bool gameValues = strength >= 25 || (strength >= 23 && longest >= 7);
                    for (const CDealSpec* spec : patterns) {
                        if (!Holds(*spec, number, profiles))
                            continue;
                        for (int callNumber = 1; callNumber <= spec->m_keyCallNumber; ++callNumber) {
                            const TFeedbackRuleList* rules = spec->m_situations[callNumber - 1];
                            if (rules == nullptr)
                                continue;
                            for (const TFeedbackRule& rule : *rules) {
                                const std::string& text = Strings().mGetString(rule.m_message);
                                if (!gameValues)
                                    EXPECT_FALSE(ArguesOnlyForGame(text))
                                        << "deal " << number << " with " << strength << " together, message "
                                        << rule.m_message << ": " << text;
                                if (!gameValues && strength >= 23 && rule.m_operation == FEEDBACK_BID_IS
                                    && IsGameOver1NT(rule.m_bid) && AnswersPartners1NT(*spec, callNumber)) {
                                    gameBidsToldOfInvitations.insert(rule.m_message);
                                    EXPECT_NE(text.find("worth only an invitation"), std::string::npos)
                                        << "deal " << number << " with " << strength << " together, message "
                                        << rule.m_message << ": " << text;
                                }
                                if (strength >= 25)
                                    EXPECT_FALSE(ArguesOnlyForAnInvitation(text))
                                        << "deal " << number << " with " << strength << " together, message "
                                        << rule.m_message << ": " << text;
                                if (strength >= 23)
                                    EXPECT_FALSE(ArguesOnlyForAWeakHand(text))
                                        << "deal " << number << " with " << strength << " together, message "
                                        << rule.m_message << ": " << text;
                            }
                        }
                    }
                }
            }
    // The check reached the game bids of invitational hands it is about:
    // Stayman's and the four-card-major near misses' 3NT.
    for (int message : {8876, 8879, 8882, 9179, 9180, 9184})
        EXPECT_TRUE(gameBidsToldOfInvitations.contains(message)) << message;
}

// The hand is on the table: a message tells the count it holds ("you hold
// only two"), never an upper bound ("at most three"), which reads as if the
// hand had not been looked at. The counts told are read as the hand's own,
// so the checks of every message against the hands of its deal patterns
// hold them to the hand.
TEST(DeliveredPracticeContent, NoMessageTellsTheHandAnUpperBoundForItsCount)
{
    std::istringstream source(Source("StringNewDBEng.in.txt"));
    int records = 0;
    for (std::string line; std::getline(source, line);) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        const int number = std::stoi(line);
        const std::vector<std::string> w = Words(Strings().mGetString(number));
        ++records;
        for (std::size_t i = 0; i + 2 < w.size(); ++i)
            EXPECT_FALSE(w[i] == "at" && w[i + 1] == "most" && (CountWord(w[i + 2]) > 0 || w[i + 2] == "one"))
                << "message " << number << ": " << Strings().mGetString(number);
    }
    EXPECT_GT(records, 400);

    struct TCase {
        const char* m_text;
        std::vector<std::tuple<TSuit, int>> m_counts;
    };
    const TCase cases[] = {
        {"a Jacoby Transfer: it shows five or more hearts, and you hold only two.", {{HEARTS, 2}}},
        {"which shows four spades, but you hold only three. With four or more hearts answer 2H.", {{SPADES, 3}}},
        {"it promises five or more spades, and you hold only one spade.", {{SPADES, 1}}},
        {"You bid 2C, Stayman, and you hold no hearts at all: the fit to look for is in spades.", {{HEARTS, 0}}},
        {"Partner's negative double shows four hearts, and you hold only three.", {{HEARTS, 3}}},
        {"With four or more hearts answer 2H.", {}},
    };
    for (const TCase& c : cases) {
        std::vector<std::tuple<TSuit, int>> read;
        for (const TLength& length : HeldCounts(c.m_text)) {
            EXPECT_EQ(length.m_min, length.m_max) << c.m_text;
            read.emplace_back(length.m_suit, length.m_min);
        }
        EXPECT_EQ(read, c.m_counts) << c.m_text;
    }
}

// Every message of every deal pattern, in both 1NT ranges, with and without
// transfers and Garbage Stayman, praises exactly the call the practice asks
// for: the answer to the engine's own call opens "Correct!", and the answer
// to any other call neither does nor calls it a good bid, as the bidding
// box tells the one with the information icon and the others with the
// warning.
TEST(DeliveredPracticeContent, OnlyTheCallThePracticeAsksForIsPraised)
{
    std::vector<TCall> calls = {PASS, DOUBLE, REDOUBLE};
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
            calls.push_back(BID(level, strain));
    std::map<int, std::string> texts;
    for (int range : {ONE_NT_15_17, ONE_NT_16_18})
        for (int transfers : {IS_ON, IS_OFF})
            for (int garbageStayman : {IS_ON, IS_OFF}) {
                TPairProfiles profiles;
                for (const TCategory& category : Categories())
                    for (const auto& [slot, value] : category.m_slots)
                        profiles[NORTH_SOUTH].m_conventions.mSetSlot(slot, value, false);
                CConventionSettings& system = profiles[NORTH_SOUTH].m_conventions;
                system.mSetSlot(ONE_NT_OPENING_RANGE, range, false);
                system.mSetSlot(JACOBY_TRANSFERS, transfers, false);
                system.mSetSlot(GARBAGE_STAYMAN, garbageStayman, false);
                const CPracticeDatabase database =
                    CPracticeDatabase::mFromText(Database(), AllTypes(), true, true, profiles);
                for (const CDealSpec& spec : database.mGetDealSpecs())
                    for (int number = 1; number <= spec.m_keyCallNumber; ++number) {
                        const TCall engine = spec.m_sequence.m_calls[PlaceOfCall(spec, number)];
                        if (engine == NO_CALL || spec.m_situations[number - 1] == nullptr)
                            continue;
                        for (TCall user : calls) {
                            const TFeedbackRule* rule =
                                mMatchFeedbackRule(*spec.m_situations[number - 1], user, engine);
                            if (rule == nullptr)
                                continue;
                            auto [at, added] = texts.try_emplace(rule->m_message);
                            if (added)
                                at->second = Strings().mGetString(rule->m_message);
                            const std::string& text = at->second;
                            SCOPED_TRACE(testing::Message() << CUt::mCallText(user) << " for the engine's "
                                                            << CUt::mCallText(engine) << " in a type "
                                                            << spec.m_dealType << " pattern: message "
                                                            << rule->m_message << ": " << text);
                            EXPECT_EQ(text.starts_with("Correct!"), user == engine);
                            if (user != engine)
                                EXPECT_EQ(text.find("good bid"), std::string::npos);
                        }
                    }
            }
}

// A range's deals agree with what its practices teach. The response
// practice super-accepts a transfer with four trumps and the top of the
// range; the rebid practice's super-acceptances come from that hand too,
// since its messages call it a maximum. The engine, counting shape, also
// super-accepts with a point less: deal 13398 at 16-18, whose opener holds
// 17, is no practice deal there.
TEST(DeliveredPracticeContent, TheRebidPracticeSuperAcceptsAsTheResponsePracticeTeaches)
{
    auto pointsOf = [](const CDealSpec& spec, TPlayer seat) {
        std::pair<int, int> points{0, 40};
        for (const CHandConstraint* constraint : spec.m_constraints) {
            const auto* scoped = dynamic_cast<const CScopedConstraint*>(constraint);
            if (dynamic_cast<const CHighCardPointsConstraint*>(constraint) && scoped->m_scope == BY_SEAT
                && scoped->m_who == seat)
                points = {std::max(points.first, scoped->m_min), std::min(points.second, scoped->m_max)};
        }
        return points;
    };
    const TCategory& jacoby = *std::ranges::find(Categories(), 92, &TCategory::m_type);
    for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        const int top = range == ONE_NT_15_17 ? 17 : 18;
        SCOPED_TRACE(testing::Message() << "1NT " << top - 2 << "-" << top);
        TPairProfiles profiles = PracticeProfiles(jacoby, range);
        const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), {92, 93}, false, true, profiles);
        int responses = 0;
        int rebids = 0;
        for (const CDealSpec& spec : database.mGetHardDealSpecs()) {
            const bool response = spec.m_dealType == 92;
            (response ? responses : rebids) += 1;
            EXPECT_EQ(pointsOf(spec, response ? SOUTH : NORTH), std::make_pair(top, top))
                << "type " << spec.m_dealType;
        }
        EXPECT_GT(responses, 0);
        EXPECT_GT(rebids, 0);
        if (range == ONE_NT_16_18)
            EXPECT_EQ(PatternOfDeal(database.mGetDealSpecs(), 13398, profiles).m_spec, nullptr);
    }
}

TEST(DeliveredPracticeContent, SourcesAvoidTheStringFileTraps)
{
    for (const char* name : {"ConvPracticeNewDBDemo.in.txt", "StringNewDBEng.in.txt"})
        EXPECT_EQ(Source(name).find('\r'), std::string::npos) << name << ": a carriage return joins two words";

    // A message of one single quoted word would run on over the next record.
    const std::string text = Source("StringNewDBEng.in.txt");
    std::set<int> numbers;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t close = text.find('"', open + 1);
        ASSERT_NE(close, std::string::npos) << "an unclosed message at " << open;
        const std::string message = text.substr(open + 1, close - open - 1);
        EXPECT_NE(message.find_first_of(" \t\n"), std::string::npos) << message;
        const std::size_t start = text.rfind('\n', open) + 1;
        numbers.insert(std::stoi(text.substr(start, open - start)));
        EXPECT_EQ(text[open - 1], ' ') << text.substr(start, open - start);
        open = text.find('"', close + 1);
    }
    // Every record reads back as it stands.
    for (int number : numbers)
        EXPECT_FALSE(Strings().mGetString(number).empty()) << number;
    std::ifstream attributes(std::filesystem::path(KELVARY_SOURCE_DIR) / ".gitattributes");
    const std::string rules{std::istreambuf_iterator<char>(attributes), std::istreambuf_iterator<char>()};
    EXPECT_NE(rules.find("data/practice/*.txt text eol=lf"), std::string::npos) << rules;
}

// Whatever the starting seed and the number of deals asked for, a Stayman
// practice with "Include Garbage Stayman deals?" ticked holds Garbage
// Stayman deals, each bid by the engine as shown, and one without holds none.
TEST(DeliveredPracticeContent, EveryStaymanSetHoldsGarbageStaymanDealsWhenTheBoxIsTicked)
{
    for (const TCategory& category : Categories()) {
        if (category.m_type != 88)
            continue;
        SCOPED_TRACE(testing::Message() << testing::PrintToString(category));
        for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
            const int floor = range == ONE_NT_15_17 ? 15 : 16;
            TPairProfiles profiles = PracticeProfiles(category, range);
            const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), {88}, true, false, profiles);
            for (int set = 0; set < 40; ++set) {
                // Seeds far apart, so that the sets share no deals.
                const int seed = 1 + set * 104729;
                const short perConvention = set % 4 == 0 ? 1 : set % 4 == 1 ? 3 : 8;
                SCOPED_TRACE(testing::Message() << "1NT " << floor << "-" << floor + 2 << ", seed " << seed << ", "
                                                << perConvention << " per convention");
                CDealGenerator generator(database.mGetDealSpecs(), seed, perConvention, profiles, {});
                while (!generator.mIsDone() && generator.mGetTestedCount() < 400000)
                    generator.mGenerate(100);
                ASSERT_TRUE(generator.mIsDone());
                int garbageStayman = 0;
                for (const CPracticeDeal& deal : generator.mGetDeals()) {
                    if (!IsGarbageStaymanDeal(deal, floor))
                        continue;
                    ++garbageStayman;
                    const int dealer = (deal.m_dealNumber - 1) % 4;
                    const std::vector<TCall> bid = test::BidAtAFreshTable(deal.m_dealNumber, profiles).m_calls;
                    const int passes = (NORTH - dealer + 4) % 4;
                    ASSERT_GE(bid.size(), static_cast<std::size_t>(passes + 3)) << "deal " << deal.m_dealNumber;
                    EXPECT_EQ(std::vector<TCall>(bid.begin() + passes, bid.begin() + passes + 3),
                              test::AuctionFromText("1NT P 2C"))
                        << "deal " << deal.m_dealNumber;
                }
                EXPECT_EQ(garbageStayman > 0, HasGarbageStayman(category)) << garbageStayman;
            }
        }
    }
}

TEST_P(DeliveredPracticeCategory, GeneratesItsSetAndTheEngineBidsEveryDeal)
{
    const TCategory& category = GetParam();
    for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        SCOPED_TRACE(range == ONE_NT_15_17 ? "15-17" : "16-18");
        TPairProfiles profiles = PracticeProfiles(category, range);
        const CPracticeDatabase database = CategoryDatabase(category, profiles);
        const std::vector<CDealSpec> specs = database.mGetDealSpecs();
        ASSERT_FALSE(specs.empty());
        CDealGenerator generator(specs, 1, 8, profiles, database.mGetHardDealSpecs());
        while (!generator.mIsDone() && generator.mGetTestedCount() < 200000)
            generator.mGenerate(100);
        ASSERT_TRUE(generator.mIsDone()) << generator.mGetTestedCount() << " candidates";

        std::set<bool> kinds;
        int garbageStayman = 0;
        for (const CPracticeDeal& deal : generator.mGetDeals()) {
            SCOPED_TRACE(testing::Message() << "deal " << deal.m_dealNumber);
            const int dealer = (deal.m_dealNumber - 1) % 4;
            kinds.insert(deal.m_isNearMiss || deal.m_isHardDeal);
            // The deal pattern it was found for, bid again at a fresh table.
            const CDealSpec* found = nullptr;
            std::vector<TCall> auction;
            for (const CDealSpec& spec : specs) {
                const std::vector<TCall> pattern = WithPasses(spec, dealer);
                if (pattern.empty() || spec.m_isNearMiss != deal.m_isNearMiss || spec.m_isHardDeal != deal.m_isHardDeal
                    || !Holds(spec, deal.m_dealNumber, profiles))
                    continue;
                const std::vector<TCall> bid =
                    test::BidAtAFreshTable(deal.m_dealNumber, profiles, static_cast<int>(pattern.size())).m_calls;
                if (Fits(pattern, bid)) {
                    found = &spec;
                    auction = bid;
                    break;
                }
            }
            ASSERT_NE(found, nullptr) << "no deal pattern gives the auction the engine bids";
            const int k = found->m_keyCallNumber;
            garbageStayman += IsGarbageStaymanDeal(deal, range == ONE_NT_15_17 ? 15 : 16);
            ASSERT_EQ(deal.m_keyCallNumber, k);

            // Judged rounds: South's calls before the practised ones.
            int southCalls = 0;
            for (std::size_t at = 0; at < auction.size(); ++at)
                southCalls += (dealer + static_cast<int>(at)) % 4 == SOUTH;
            EXPECT_EQ(deal.m_judgedRoundCount, southCalls - k);

            // The bidding box, with the calls bid as a sequence: the engine's
            // call at each practised place gets a rule of its own, filled in.
            const std::string convention = mConventionName(category.m_type);
            TJudgementInput input;
            input.m_deal = &deal;
            input.m_bidAsSequences = true;
            input.m_strings = &Strings();
            input.m_callText = [](TCall call) { return CUt::mCallText(call); };
            for (int number = 1; number <= k; ++number) {
                const TCall engine = auction[auction.size() - 1 - 4 * (k - number)];
                input.m_judgedCalls = number - 1;
                input.m_userCall = input.m_engineCall = engine;
                const TJudgement right = mJudgeCall(input);
                EXPECT_EQ(right.m_judgedCalls, number);
                EXPECT_FALSE(right.m_message.empty()) << "call number " << number;
                EXPECT_EQ(right.m_message.find('$'), std::string::npos) << right.m_message;
                const TFeedbackRule* rule =
                    mMatchFeedbackRule(deal.m_feedbackRules[number - 1], engine, engine);
                ASSERT_NE(rule, nullptr);
                EXPECT_NE(rule->m_operation, FEEDBACK_DEFAULT)
                    << "the engine's " << CUt::mCallText(engine) << " at call number " << number;
                if (number == k && !deal.m_isNearMiss && !deal.m_isHardDeal)
                    EXPECT_EQ(deal.m_expectedCalls[k - 1], engine);
            }
            if (deal.m_isNearMiss || deal.m_isHardDeal) {
                EXPECT_NE(deal.m_expectedCalls[k - 1], auction.back());
                continue;
            }
            // A typical wrong key call is explained by a rule of its own.
            const TCall wrong = test::CallFromText(category.m_typicalWrongCall);
            if (wrong == auction.back())
                continue;
            input.m_judgedCalls = k - 1;
            input.m_userCall = wrong;
            input.m_engineCall = auction.back();
            const TJudgement judged = mJudgeCall(input);
            EXPECT_FALSE(judged.m_message.empty());
            EXPECT_TRUE(NamesTheCall(judged.m_message, auction.back())) << judged.m_message;
            const TFeedbackRule* rule = mMatchFeedbackRule(deal.m_feedbackRules[k - 1], wrong, auction.back());
            ASSERT_NE(rule, nullptr);
            EXPECT_NE(rule->m_operation, FEEDBACK_DEFAULT) << category.m_typicalWrongCall;
        }
        // Both the convention's own deals and its near misses or traps.
        EXPECT_EQ(kinds.size(), 2u);
        // Only "Include Garbage Stayman deals?" brings them, and it does.
        if (category.m_type == 88)
            EXPECT_EQ(garbageStayman > 0, HasGarbageStayman(category));
    }
}

// Hands the engine bids as each deal pattern shows, the first few found for
// the pattern alone in the practice sheet's profiles (rare trap deals may
// give fewer): every fact that each of its messages states holds of every
// one of them.
TEST_P(DeliveredPracticeCategory, EveryMessageIsTrueOfTheHandsTheEngineBidsItWith)
{
    constexpr short kSamples = 4;
    // What South does over the answer shows on some answers only.
    constexpr short kSamplesOfTheNextCall = 24;
    const TCategory& category = GetParam();
    for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        const int floor = range == ONE_NT_15_17 ? 15 : 16;
        SCOPED_TRACE(testing::Message() << "1NT " << floor << "-" << floor + 2);
        TPairProfiles profiles = PracticeProfiles(category, range);
        const CPracticeDatabase database = CategoryDatabase(category, profiles);
        for (const CDealSpec& spec : database.mGetDealSpecs()) {
            SCOPED_TRACE(testing::Message() << "the pattern ending " << CUt::mCallText(spec.m_sequence.m_calls.back())
                                            << (spec.m_isNearMiss || spec.m_isHardDeal ? " (near miss or trap)" : ""));
            const std::vector<CDealSpec> traps =
                spec.m_isNearMiss || spec.m_isHardDeal ? std::vector<CDealSpec>() : database.mGetHardDealSpecs();
            bool tellsTheNextCall = false;
            ForEachMessage(spec, [&](TCall, const TMessageFacts& facts) {
                tellsTheNextCall = tellsTheNextCall || facts.m_afterAnswer != TAfterAnswer::kNotSaid;
            });
            CDealGenerator generator({spec}, 1, tellsTheNextCall ? kSamplesOfTheNextCall : kSamples, profiles, traps);
            while (!generator.mIsDone() && generator.mGetTestedCount() < 600000)
                generator.mGenerate(100);
            EXPECT_GT(generator.mGetValidCount(), 0) << generator.mGetTestedCount() << " candidates";
            for (const CPracticeDeal& deal : generator.mGetDeals())
                ForEachMessage(spec, [&](TCall, const TMessageFacts& facts) {
                    ExpectFactsHold(facts, deal.m_dealNumber, floor);
                    ExpectAfterAnswerHolds(facts, deal.m_dealNumber, profiles);
                });
        }
    }
}

// Every wrong call a student plausibly makes at each practised call, on the
// hands the engine bids each deal pattern with in both 1NT ranges, is
// answered by a rule of its own that speaks of that call, never by the
// pattern's default message: a pass, the call a near miss or a trap deal
// warns against, and over partner's 1NT Stayman and both transfers. So a
// near miss whose wrong call is the other transfer (2H with four hearts, 2D
// with four spades) is told that it made a transfer to the other major.
TEST_P(DeliveredPracticeCategory, EveryPlausibleWrongCallHasAMessageAboutIt)
{
    constexpr short kSamples = 6;
    const TCategory& category = GetParam();
    for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        SCOPED_TRACE(range == ONE_NT_15_17 ? "15-17" : "16-18");
        TPairProfiles profiles = PracticeProfiles(category, range);
        const CPracticeDatabase database = CategoryDatabase(category, profiles);
        for (const CDealSpec& spec : database.mGetDealSpecs()) {
            SCOPED_TRACE(testing::Message() << "the pattern ending " << CUt::mCallText(spec.m_sequence.m_calls.back())
                                            << (spec.m_isNearMiss || spec.m_isHardDeal ? " (near miss or trap)" : ""));
            auto expectAnswered = [&](int southsLongerMajor) {
                for (int number = 1; number <= spec.m_keyCallNumber; ++number) {
                    const TCall engine = spec.m_sequence.m_calls[PlaceOfCall(spec, number)];
                    for (TCall wrong : PlausibleWrongCalls(spec, number, southsLongerMajor)) {
                        SCOPED_TRACE(testing::Message() << CUt::mCallText(wrong) << " at call number " << number);
                        const TFeedbackRule* rule = mMatchFeedbackRule(*spec.m_situations[number - 1], wrong, engine);
                        ASSERT_NE(rule, nullptr);
                        EXPECT_NE(rule->m_operation, FEEDBACK_DEFAULT) << "message " << rule->m_message;
                        const std::string text = Strings().mGetString(rule->m_message);
                        EXPECT_TRUE(SpeaksOfTheCall(text, wrong, AnswersPartners1NT(spec, number),
                                                    profiles[NORTH_SOUTH].m_conventions.mIsJacobyTransfersOn()))
                            << rule->m_message << ": " << text;
                    }
                }
            };
            // The convention's own deals elsewhere: only a pass, whatever
            // the hand.
            if (!spec.m_isNearMiss && !spec.m_isHardDeal && !AnswersPartners1NTAnywhere(spec)) {
                expectAnswered(0);
                continue;
            }
            CDealGenerator generator({spec}, 1, kSamples, profiles, {});
            while (!generator.mIsDone() && generator.mGetTestedCount() < 600000)
                generator.mGenerate(100);
            EXPECT_GT(generator.mGetValidCount(), 0) << generator.mGetTestedCount() << " candidates";
            for (const CPracticeDeal& deal : generator.mGetDeals()) {
                SCOPED_TRACE(testing::Message() << "deal " << deal.m_dealNumber);
                expectAnswered(SouthsLongerMajor(deal.m_dealNumber));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, DeliveredPracticeCategory, testing::ValuesIn(Categories()),
                         [](const testing::TestParamInfo<TCategory>& info) { return CategoryName(info.param); });
