/*
 * Checks the static tables of leads and signals: their display texts, the keys they are stored
 * under, and the validators that accept or refuse a pair's chosen entries. Patterns, keys and
 * string-table ids run in parallel by index, so inserting or moving a row in one table without the
 * others breaks these tests. The validators are tried with one entry changed at a time in an
 * otherwise zero table.
 */
#include "play/LeadsAndSignals.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

using L = CLeadsAndSignals;

TEST(CardingTables, PatternAndSignalTexts)
{
    EXPECT_EQ(L::mLeadHoldingVsSuitText(0), "xx");
    EXPECT_EQ(L::mLeadHoldingVsSuitText(8), "KQx+");
    EXPECT_EQ(L::mLeadHoldingVsSuitText(29), "98x");
    EXPECT_EQ(L::mLeadHoldingVsNotrumpText(11), "AJT9");
    EXPECT_EQ(L::mLeadHoldingVsNotrumpText(30), "98x");
    // The suit table ends at index 29 and the notrump table at 30, so 30 is out of range here but
    // valid in the notrump lookups.
    for (int bad : {-1, 30})
        EXPECT_EQ(L::mLeadHoldingVsSuitText(bad), "ERROR") << bad;
    for (int bad : {-1, 31})
        EXPECT_EQ(L::mLeadHoldingVsNotrumpText(bad), "ERROR") << bad;

    // Column 0 is the topic's own wording and its options start at column 1. Topic 2 has two
    // options, so column 3 is already an error.
    EXPECT_EQ(L::mSignalText(2, 0), "any signal to partner's lead");
    EXPECT_EQ(L::mSignalText(2, 3), "ERROR");
    EXPECT_EQ(L::mSignalText(5, 5), "revolving (Attwood)");
    EXPECT_EQ(L::mSignalText(12, 2), "no");
    for (auto [topic, column] : {std::pair{-1, 0}, {13, 0}, {0, -1}, {0, 6}})
        EXPECT_EQ(L::mSignalText(topic, column), "ERROR") << topic << "," << column;
}

// The file keys are the pattern texts in capitals with the "+" dropped; the
// notrump A-J-T-9 entry keeps its historical name.
TEST(CardingTables, KeysFollowThePatterns)
{
    // For example, "KQx+" with the suit prefix gives AGAINST_SUIT_KQX. The cast to unsigned char
    // is needed because toupper is undefined for negative char values.
    auto keyOf = [](std::string_view prefix, std::string_view pattern) {
        std::string key(prefix);
        for (char c : pattern)
            if (c != '+')
                key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return key;
    };
    for (int i = 0; i < L::kSuitLeadHoldings; ++i)
        EXPECT_EQ(L::sLeadKeysVsSuit[i], keyOf("AGAINST_SUIT_", L::sLeadHoldingsVsSuit[i])) << i;
    for (int i = 0; i < L::kNotrumpLeadHoldings; ++i)
        EXPECT_EQ(L::sLeadKeysVsNotrump[i], i == 11 ? "AGAINST_NT_AJTX" : keyOf("AGAINST_NT_", L::sLeadHoldingsVsNotrump[i]))
            << i;
}

TEST(CardingTables, StringTableHoldsTheKeys)
{
    // Ids are consecutive from each table's first id, in index order.
    for (int i = 0; i < L::kSuitLeadHoldings; ++i)
        EXPECT_EQ(CUt::mLoadString(L::kSuitLeadKeyFirstId + i), L::sLeadKeysVsSuit[i]);
    for (int i = 0; i < L::kNotrumpLeadHoldings; ++i)
        EXPECT_EQ(CUt::mLoadString(L::kNotrumpLeadKeyFirstId + i), L::sLeadKeysVsNotrump[i]);
    for (int i = 0; i < L::kSignalTopics; ++i)
        EXPECT_EQ(CUt::mLoadString(L::kSignalKeyFirstId + i), L::sSignalKeys[i]);
    // Nothing follows the last key of each table.
    for (int id : {L::kSuitLeadKeyFirstId + L::kSuitLeadHoldings, L::kNotrumpLeadKeyFirstId + L::kNotrumpLeadHoldings,
                   L::kSignalKeyFirstId + L::kSignalTopics})
        EXPECT_EQ(CUt::mLoadString(id), "") << id;
}

TEST(CardingTables, AllZeroTablesAreValid)
{
    EXPECT_TRUE(L::mValidLeadsVsSuit(L::TSuitLeads{}));
    EXPECT_TRUE(L::mValidLeadsVsNotrump(L::TNotrumpLeads{}));
    EXPECT_TRUE(L::mValidSignals(L::TSignals{}));
}

TEST(CardingTables, LeadEntriesMustNameACardOfThePattern)
{
    // An entry is the zero-based position of the card led, and the "+" is not a card: "KQx+"
    // allows 0 to 2, "xxxx" allows 0 to 3.
    struct Case { int index; int entry; bool valid; };
    // Suit 8 is "KQx+", 2 "xxxx", 12 "JT9".
    for (const Case c : {Case{8, 2, true}, {8, 3, false}, {2, 3, true}, {2, 4, false}, {12, 2, true},
                         {12, 3, false}, {0, -1, false}}) {
        L::TSuitLeads leads;
        leads[c.index] = c.entry;
        EXPECT_EQ(L::mValidLeadsVsSuit(leads), c.valid) << c.index << " " << c.entry;
    }
    // Notrump 8 is "AKx+", 30 "98x".
    for (const Case c : {Case{8, 2, true}, {8, 3, false}, {30, 2, true}, {30, 3, false}, {5, -1, false}}) {
        L::TNotrumpLeads leads;
        leads[c.index] = c.entry;
        EXPECT_EQ(L::mValidLeadsVsNotrump(leads), c.valid) << c.index << " " << c.entry;
    }
}

TEST(CardingTables, SignalEntriesMustNameAnOption)
{
    // Entries count options from zero, one less than the text column: topic 5 accepts 4, whose
    // text is in column 5.
    struct Case { int topic; int entry; bool valid; };
    for (const Case c : {Case{2, 1, true}, {2, 2, false}, {5, 4, true}, {0, 2, true}, {1, 2, false},
                         {8, 2, true}, {8, 3, false}, {3, -1, false}}) {
        L::TSignals signals;
        signals[c.topic] = c.entry;
        EXPECT_EQ(L::mValidSignals(signals), c.valid) << c.topic << " " << c.entry;
    }
    for (int topic = 0; topic < L::kSignalTopics; ++topic) {
        L::TSignals signals;
        // Entry 5 would need text column 6, which is past the last column for every topic.
        signals[topic] = 5;
        EXPECT_FALSE(L::mValidSignals(signals)) << topic;
    }
}

TEST(CardingTables, TablesOfAnotherLengthAreRefused)
{
    // The assignment takes over the source's length. Zero entries are valid in a full table, so
    // only the length can cause the refusal.
    L::TSuitLeads shortLeads;
    shortLeads = CFixedLenVec<int, 12>{};
    EXPECT_FALSE(L::mValidLeadsVsSuit(shortLeads));
    L::TNotrumpLeads longLeads;
    longLeads = CFixedLenVec<int, 40>{};
    EXPECT_FALSE(L::mValidLeadsVsNotrump(longLeads));
    L::TSignals shortSignals;
    shortSignals = CFixedLenVec<int, 3>{};
    EXPECT_FALSE(L::mValidSignals(shortSignals));
}
