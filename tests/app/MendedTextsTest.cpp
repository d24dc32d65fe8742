// The user-visible texts mended from their first spelling: the Options
// menu's Announce Bids, the quick replay and autoplay questions, and the
// labels of the profile wizard's Competitive Bidding page.

#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "platform/StringTable.h"
#include "settings/editors/PairProfPages.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string MenuText(const std::vector<TMenuItem>& items, int command)
{
    for (const TMenuItem& item : items) {
        if (item.m_id == command)
            return item.m_text;
        if (std::string text = MenuText(item.m_items, command); !text.empty())
            return text;
    }
    return {};
}

class MendedTextsTest : public test::CDravTest {};

TEST_F(MendedTextsTest, TheTextsReadAsMended)
{
    EXPECT_EQ(MenuText(CMainMenu::mMenu(), NCmd::AnnounceBids), "Announce &Bids On/Off ");
    EXPECT_EQ(MenuText(CMainMenu::mMenu(), NCmd::AnnounceHints), "Announce &Hints On/Off ");
    EXPECT_EQ(CUt::mLoadString(8126), "Quick replay?\n(do not pause after each trick)");
    EXPECT_EQ(CUt::mLoadString(8127), "Quick autoplay?\n(do not pause after each trick)");

    const CPairProfPage6 competitive;
    const auto& rows = competitive.mRows();
    const auto cuebids = std::find_if(rows.begin(), rows.end(),
                                      [](const TProfileRow& row) { return row.m_slot == OPPONENTS_SUIT_CUEBIDDING; });
    ASSERT_NE(cuebids, rows.end());
    ASSERT_EQ(cuebids->m_labels.size(), 1u);
    EXPECT_STREQ(cuebids->m_labels[0], "Opponent's Suit Cuebidding:");
    EXPECT_STREQ(cuebids->m_under, "of Partner's Major");
}

} // namespace
