// Return To Main Menu asks about the game being left; at an online table
// No is the default.

#include "app/CommandIds.h"
#include "platform/ui/MessageBox.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

namespace {

class ReturnToMainMenuTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }
};

TEST_F(ReturnToMainMenuTest, TheQuestionNamesTheGameLeftAndNoKeepsIt)
{
    const struct {
        int m_gameKind;
        int m_dealFileMode;
        const char* m_question;
    } cases[] = {
        {CGameSettings::kConventionPractice, 0, "Are you sure you want to stop practicing bidding conventions?"},
        {CGameSettings::kNormalGame, 0, "Are you sure you want to end this game and return to the main menu?"},
        {CGameSettings::kGeneratedDeals, 0, "Are you sure you want to end this game and return to the main menu?"},
        {CGameSettings::kNormalGame, CGuiSettings::kReplayingSavedDeal,
         "Are you sure you want to stop playing the saved deal and return to the main menu?"},
        {CGameSettings::kNormalGame, 4, // the deals of an opened file
         "Are you sure you want to stop playing the saved deal and return to the main menu?"},
        {CGameSettings::kMatchGame, 0,
         "Are you sure you want to leave the match and return to the main menu?\nA match you have not saved is lost."},
        {CGameSettings::kOnlineGame, 0, "Are you sure you want to leave the online table and return to the main menu?"},
        {CGameSettings::kTournamentGame, 0, "Are you sure you want to leave the tournament and return to the main menu?"},
    };
    for (const auto& c : cases) {
        mDoc().m_pGameSettings->m_mode = 3;
        mDoc().m_pGameSettings->m_gameKind = c.m_gameKind;
        mDoc().m_pGuiSettings->m_dealFileMode = c.m_dealFileMode;
        m_ui.mAnswerMessageBox(IDNO);
        mFrame().mExecuteCommand(NCmd::ReturnToMainMenu);
        m_ui.mLoop().mPump();
        ASSERT_FALSE(m_ui.mMessageBoxes().empty());
        const TMessageBoxRequest& asked = m_ui.mMessageBoxes().back().m_request;
        EXPECT_EQ(asked.m_text, c.m_question) << c.m_gameKind << " " << c.m_dealFileMode;
        // No is the default: Return (and keys typed for another window at
        // an online table) keeps the game.
        EXPECT_EQ(asked.m_flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) << c.m_gameKind;
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3) << c.m_gameKind; // No: the game goes on
    }
}

} // namespace
