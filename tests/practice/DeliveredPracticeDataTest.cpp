// The practice database and messages delivered in data/practice: every
// specification reads, every message a rule names exists and fills in, and
// the engine really bids the practice deals of each category delivered.

#include "bidding/ConventionSettings.h"
#include "practice/DealGenerator.h"
#include "practice/PracticeDatabase.h"
#include "practice/PracticeStringFile.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string>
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

// The profiles a practice of the category plays with: the conventions its
// page switches on, in both 1NT ranges the pages offer.
TPairProfiles PracticeProfiles(int oneNtRange)
{
    TPairProfiles profiles;
    CConventionSettings& system = profiles[NORTH_SOUTH].m_conventions;
    system.mSetSlot(ONE_NT_OPENING_RANGE, oneNtRange, false);
    system.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    return profiles;
}

} // namespace

TEST(DeliveredPracticeData, EveryRuleNamesAMessageThatExists)
{
    std::vector<int> types(MAX_DEAL_TYPE + 1);
    std::iota(types.begin(), types.end(), 0);
    TPairProfiles profiles = PracticeProfiles(ONE_NT_15_17);
    const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), types, true, true, profiles);
    const test::CCodedFile coded(Source("StringNewDBEng.in.txt"));
    const CPracticeStringFile strings(coded.mPath());

    std::set<int> typesFound;
    for (const CDealSpec& spec : database.mGetDealSpecs()) {
        typesFound.insert(spec.m_dealType);
        ASSERT_EQ(static_cast<int>(spec.m_situations.size()), spec.m_keyCallNumber) << spec.m_dealType;
        for (const TFeedbackRuleList* rules : spec.m_situations) {
            ASSERT_NE(rules, nullptr);
            // Every call gets an answer: the list ends with a default.
            ASSERT_FALSE(rules->empty());
            EXPECT_EQ(rules->back().m_operation, 3) << spec.m_dealType;
            for (const TFeedbackRule& rule : *rules) {
                const std::string message = strings.mGetString(rule.m_message);
                EXPECT_FALSE(message.empty()) << "message " << rule.m_message;
                EXPECT_EQ(message.find('"'), std::string::npos) << "message " << rule.m_message;
            }
        }
    }
    EXPECT_TRUE(typesFound.count(91));
}

TEST(DeliveredPracticeData, TheEngineBidsTheJacobyTransferDeals)
{
    for (int range : {ONE_NT_15_17, ONE_NT_16_18}) {
        SCOPED_TRACE(range);
        TPairProfiles profiles = PracticeProfiles(range);
        const CPracticeDatabase database = CPracticeDatabase::mFromText(Database(), {91}, true, false, profiles);
        ASSERT_EQ(database.mGetDealSpecs().size(), 5u);
        CDealGenerator generator(database.mGetDealSpecs(), 1, 8, profiles, database.mGetHardDealSpecs());
        while (!generator.mIsDone() && generator.mGetTestedCount() < 20000)
            generator.mGenerate(100);
        ASSERT_TRUE(generator.mIsDone()) << generator.mGetTestedCount() << " candidates";

        std::map<TCall, int> keyCalls;
        int nearMisses = 0;
        for (const CPracticeDeal& deal : generator.mGetDeals()) {
            EXPECT_EQ(deal.m_dealType, 91);
            EXPECT_EQ(deal.m_keyCallNumber, 1);
            ASSERT_EQ(deal.m_expectedCalls.size(), 1u);
            ++keyCalls[deal.m_expectedCalls[0]];
            nearMisses += deal.m_isNearMiss ? 1 : 0;
        }
        // Transfers into both majors, and near misses whose call to avoid is
        // a transfer.
        EXPECT_EQ(nearMisses, 4);
        EXPECT_EQ(static_cast<int>(generator.mGetDeals().size()), 8);
        for (const auto& [call, count] : keyCalls)
            EXPECT_TRUE(call == 33 || call == 34) << call;
        EXPECT_EQ(keyCalls.size(), 2u);
    }
}
