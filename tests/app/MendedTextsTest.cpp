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

// A command the table refuses is told in a sentence: the status's name in
// the code never reaches the screen.
TEST_F(MendedTextsTest, ARefusedCommandIsToldInWordsNotByItsStatusName)
{
    mNotFirstRun();
    mStart();
    mDealAtTable("N:KQ4.743.KJ92.A85 J9.J952.QT75.Q64 AT863.A8.A3.KT72 752.KQT6.864.J93", 3,
                 CGameSettings::kNormalGame);
    CTolvane15Doc& doc = mDoc();
    ASSERT_EQ(mTable().m_seatToAct, NORTH);
    // A double given for North, the computer's seat, before any bid.
    doc.m_command.m_verb = CV_FORCE_CALL;
    doc.m_command.m_call = DOUBLE;
    doc.mRunCommand(true);
    EXPECT_EQ(doc.m_lastStatus, INVALID_FORCED_CALL);
    doc.m_command.m_verb = CV_PLAY;
    doc.mRunCommand(true);
    EXPECT_EQ(doc.m_lastStatus, NO_PLAY_DURING_AUCTION);
    EXPECT_EQ(mMessages(), (std::vector<std::string>{
                               "The call given for the seat to call is not legal at this point of the auction.",
                               "No card can be played while the auction goes on."}));
}

} // namespace
