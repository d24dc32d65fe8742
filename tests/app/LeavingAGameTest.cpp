// Leaving a game, headless on the real frame: closing DRAV in the middle of
// a game ends the game first, so the settings each kind of game changes for
// its own use are put back before they are saved; a convention practice puts
// its deal source back at its end; a deal source of generated deals left by
// an earlier version is not read back at start-up; and ordinary play from a
// file of generated deals.

#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealGeneratorDlg.h"
#include "app/DealNumberDlg.h"
#include "app/DealsListDlg.h"
#include "app/MatchDlgs.h"
#include "app/PPLMainDlg.h"
#include "app/TournamentsDlg.h"
#include "deals/GeneratedDealsFile.h"
#include "deals/PPLDeal.h"
#include "display/DealCompleteDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/PropertySheet.h"
#include "settings/OptionSetFile.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";
constexpr const char* kGameSection = "TolvaneGameData";
constexpr const char* kSheet = "Select conventions you would like to practice";
constexpr const char* kNoMoreGeneratedDeals = "No more generated deals!";

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LeavingAGameTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        // The user's own choices: rubber scoring, new-style deal numbers,
        // North and East played by persons too, South deals first.
        m_store.mWriteInt(kGameSection, "m_ScoringMethod", 1);
        m_store.mWriteInt(kGameSection, "m_dealSourceType", 6);
        m_store.mWriteInt(kGameSection, "Using New Style Deal Numbers", 1);
        m_store.mWriteInt(kGameSection, "m_PlayerType[0]_North", 1);
        m_store.mWriteInt(kGameSection, "m_PlayerType[1]_East", 1);
        m_store.mWriteInt(kGameSection, "m_PreferredDealer", 2);
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }

    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }

    int mRunsOf(int templateId) const
    {
        int runs = 0;
        for (const auto& run : m_ui.mModalRuns())
            runs += run.m_templateId == templateId ? 1 : 0;
        return runs;
    }
    void mScriptClick(int templateId, int button)
    {
        m_ui.mScriptDialog(templateId, [button](CDialogBase& dialog) { dialog.mUserClick(button); });
    }

    // The close box while the game runs (once the engine has answered),
    // then DRAV started again on the settings it saved.
    void mCloseAndRestart()
    {
        mLetWorkerFinish();
        ASSERT_NE(mGame().m_mode, 0) << "a game is running";
        mFrame().mNativeClose();
        ASSERT_FALSE(mFrame().mHasWindow());
        m_app.reset();
        mStart();
        ASSERT_TRUE(m_started);
    }

    // File > Play Vizozu deals by the user's new-style numbers and scores
    // the user's rubber; the game is abandoned at Start Bidding.
    void mExpectPlayByNumber()
    {
        const int numberDialogs = mRunsOf(CNewStyleDealNumberDlg::IDD);
        int scoring = -1;
        mScriptClick(CNewStyleDealNumberDlg::IDD, IDOK);
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&](CDialogBase& start) {
            scoring = mTable().m_scoringMethod;
            start.mUserClick(IDCANCEL);
        });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
        m_ui.mLoop().mPump();
        EXPECT_EQ(mRunsOf(CNewStyleDealNumberDlg::IDD), numberDialogs + 1);
        EXPECT_EQ(scoring, 1) << "rubber";
        EXPECT_EQ(mGame().m_mode, 0);
    }

    // The settings stored are the user's (and ordinary play follows them).
    void mExpectTheUsersSettingsStored()
    {
        const std::pair<const char*, int> stored[] = {
            {"m_dealSourceType", 6},       {"m_ScoringMethod", 1},        {"Using New Style Deal Numbers", 1},
            {"m_PlayerType[0]_North", 1}, {"m_PlayerType[1]_East", 1}, {"m_PlayerType[2]_South", 1},
            {"m_PlayerType[3]_West", 0},  {"m_PreferredDealer", 2}};
        for (const auto& [name, value] : stored)
            EXPECT_EQ(m_store.mGetInt(kGameSection, name, -1), value) << name;
    }
    void mExpectTheUsersSettings()
    {
        mExpectTheUsersSettingsStored();
        mExpectPlayByNumber();
    }

    std::filesystem::path mGeneratedDeals() const { return mProgramDirectory() / "Generated Deals"; }
    // A game of generated deals: the generator's list filled and Play.
    void mPlayGeneratedDeals(const std::vector<int>& numbers)
    {
        m_ui.mScriptDialog(CDealGeneratorDlg::IDD, [this, numbers](CDialogBase& dialog) {
            for (int number : numbers)
                mDoc().m_practiceDeals.push_back(NGeneratedDeals::mDeal(number));
            dialog.mEndDialog(IDOK);
        });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::GeneratedDeals));
        m_ui.mLoop().mPump();
    }
    // A convention practice of one Jacoby Transfer deal, its auction begun.
    void mStartPractice()
    {
        mInstallPracticeFiles();
        m_ui.mScriptSheet(kSheet, [](CPropertySheetBase& sheet) {
            sheet.mUserSelectTab(1);
            sheet.mPage(1).mUserClick(2514);
            sheet.mUserOK();
        });
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
            CPracticeDeal deal = NGeneratedDeals::mDeal(1234);
            deal.m_dealType = 92;
            mDoc().m_practiceDeals = {deal};
            dialog.mEndDialog(IDOK);
        });
        mFrame().mPostCommand(NCmd::StartConventionPractice);
        m_ui.mLoop().mPump();
        ASSERT_TRUE(mGame().mIsConventionPractice());
        ASSERT_EQ(mGame().m_dealSourceType, CGameSettings::kListedDeals);
        ASSERT_NE(mFrame().m_pAuctionDlg, nullptr);
    }
};

} // namespace

TEST_F(LeavingAGameTest, ClosingDuringADealFromAFileStoresTheSettingsFromBeforeIt)
{
    CPPLDeal record;
    record.m_Deal = test::DealFromPbn(kDeal);
    record.m_Dealer = NORTH;
    const std::filesystem::path file = mProgramDirectory() / "Saved Deals" / "one.ppl";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(record.mAppendToPPL(file), CPPLDeal::kDone);
    m_ui.mAnswerFileDialog(file.string());
    mScriptClick(CDealsListDlg::IDD, IDOK);
    mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
    m_ui.mLoop().mPump();
    ASSERT_EQ(mGame().m_dealSourceType, CGameSettings::kEnteredDeals);
    ASSERT_EQ(mGame().m_ScoringMethod, 4);
    mCloseAndRestart();
    mExpectTheUsersSettings();
}

TEST_F(LeavingAGameTest, ClosingDuringATournamentBoardStoresTheSettingsFromBeforeIt)
{
    const std::filesystem::path dir = mProgramDirectory();
    Write(dir / "sess1.dat", "1 2 0\r\n2\r\n1 1 2\r\n2 0\r\nBoard 1\r\nPair  N-S  E-W\r\n 1  420     \r\n 2  450     \r\n");
    Write(dir / "sess1.typ", "Pairs\r\n");
    Write(dir / "sess1.ses", "scoring\r\nMonday Evening\r\nsess1.ppl\r\nsess1.res\r\n");
    Write(dir / "acbl.lis", "1\r\nClub Championship\r\nclub.trn\r\n");
    Write(dir / "club.trn", "1\r\nMonday\r\nsess1.ses\r\n");
    CPPLDeal board;
    board.m_Deal = test::DealFromPbn(kDeal);
    board.m_Dealer = NORTH;
    ASSERT_EQ(board.mAppendToPPL(dir / "sess1.ppl"), CPPLDeal::kDone);
    mScriptClick(CTournamentsDlg::IDD, IDOK);
    mScriptClick(CTournamentsDlg::IDD, IDOK);
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& dialog) {
        dialog.mSetDlgItemText(CPlayerNameDlg::IDC_NAME, "Ann");
        dialog.mUserClick(IDOK);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mGame().mIsTournamentGame());
    ASSERT_FALSE(mGame().m_PlayerType[EAST]);
    mCloseAndRestart();
    mExpectTheUsersSettings();
}

TEST_F(LeavingAGameTest, ClosingDuringAMatchBoardStoresTheSettingsFromBeforeIt)
{
    mScriptClick(CMatchMenuDlg::IDD, CMatchMenuDlg::IDC_NEW_MATCH);
    mScriptClick(CMatchOptionsDlg::IDD, IDOK);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuMatch));
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mGame().mIsMatchGame());
    ASSERT_FALSE(mGame().m_PlayerType[NORTH]);
    mCloseAndRestart();
    mExpectTheUsersSettings();
}

TEST_F(LeavingAGameTest, AnEndAtOnceWhileTheEngineWorksStoresTheSettingsFromBeforeTheGame)
{
    // A match board, then a practice deal: the program ends without the
    // end of the game, its settings saved at once.
    mScriptClick(CMatchMenuDlg::IDD, CMatchMenuDlg::IDC_NEW_MATCH);
    mScriptClick(CMatchOptionsDlg::IDD, IDOK);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuMatch));
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mGame().mIsMatchGame());
    m_app->mSaveAtOnce();
    mExpectTheUsersSettingsStored();

    mFrame().mPostCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
    mStartPractice();
    m_app->mSaveAtOnce();
    mExpectTheUsersSettingsStored();
}

TEST_F(LeavingAGameTest, ClosingDuringAGeneratedDealStoresTheSettingsFromBeforeIt)
{
    mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
    mPlayGeneratedDeals({11, 22});
    ASSERT_EQ(mGame().m_gameKind, CGameSettings::kGeneratedDeals);
    ASSERT_FALSE(mGame().m_newStyleDealNumbers);
    mCloseAndRestart();
    mExpectTheUsersSettings();
}

// A generated deal saved in the library from Deal Complete, the game left
// from the library's editor: the settings from before the game come back,
// not the game's own, stored by the save over them.
TEST_F(LeavingAGameTest, LeavingTheLibraryAfterSavingAGeneratedDealGivesBackTheSettingsFromBeforeIt)
{
    mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_SPECIFY);
    mScriptClick(CSpecifyContractDlg::IDD, IDOK);
    mPlayGeneratedDeals({11, 22});
    ASSERT_TRUE(mAdvanceUntil([&] { return mDoc().m_phase == START_OF_CARDPLAY && !mView().mIsBusy(); }));
    mScriptClick(CDealCompleteDlg::IDD, CDealCompleteDlg::IDC_SAVE);
    m_ui.mScriptDialog(CPPLMainDlg::IDD, [this](CDialogBase& main) {
        m_ui.mAnswerMessageBox(IDYES);
        main.mUserEscape();
    });
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_claimedTricks = 13;
    doc.m_command.m_partnership = mTable().m_declarer % 2;
    doc.m_command.m_verb = CV_CLAIM;
    doc.mRunCommand(true);
    ASSERT_EQ(doc.m_phase, END_OF_CARDPLAY);
    ASSERT_TRUE(mAdvanceUntil([&] { return mRunsOf(CPPLMainDlg::IDD) == 1 && mGame().m_mode == 0; }));
    mExpectTheUsersSettings();
}

TEST_F(LeavingAGameTest, APracticeLeavesTheUsersDealSourceBehindAtItsEndAndAtExit)
{
    // Back to the opening screen, ordinary play deals by number.
    mStartPractice();
    mFrame().mPostCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mGame().m_dealSourceType, CGameSettings::kDealsByNumber);
    EXPECT_TRUE(mGame().m_newStyleDealNumbers);
    EXPECT_TRUE(mGame().m_PlayerType[NORTH] && mGame().m_PlayerType[EAST]);
    mExpectPlayByNumber();

    // Closed in the middle of a practice deal: the same after a restart.
    mStartPractice();
    mCloseAndRestart();
    mExpectTheUsersSettings();
}

TEST_F(LeavingAGameTest, AGeneratedDealSourceAnEarlierVersionLeftIsReadAsDealsByNumber)
{
    m_app.reset();
    m_store.mWriteInt(kGameSection, "m_dealSourceType", CGameSettings::kListedDeals);
    mStart();
    ASSERT_TRUE(m_started);
    EXPECT_EQ(mGame().m_dealSourceType, CGameSettings::kDealsByNumber);
    mExpectPlayByNumber();
    EXPECT_TRUE(m_ui.mFileDialogs().empty());

    // A deal file's game, left at its file dialog, puts back the settings
    // as they stood before it, not those an earlier run stored.
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
    m_ui.mLoop().mPump();
    ASSERT_EQ(mGame().m_mode, 0);
    EXPECT_EQ(mGame().m_dealSourceType, CGameSettings::kDealsByNumber);
    const std::size_t fileDialogs = m_ui.mFileDialogs().size();
    mExpectPlayByNumber();
    EXPECT_EQ(m_ui.mFileDialogs().size(), fileDialogs) << "Play Vizozu asks for no file of generated deals";
}

TEST_F(LeavingAGameTest, PlayVizozuOnGeneratedDealsPlaysAFileInOrderAndEndsWithNoDealBehindTheMessage)
{
    // An option set makes the generated deals the deal source; the deal
    // generator's Exit leaves it so.
    const std::filesystem::path set = mProgramDirectory() / "Saved Option Sets" / "generated.opt";
    std::filesystem::create_directories(set.parent_path());
    mGame().m_dealSourceType = CGameSettings::kListedDeals;
    ASSERT_TRUE(COptionSetFile::mWriteOptionsFile(set, mGame(), *mDoc().m_pGuiSettings).m_ok);
    mGame().m_dealSourceType = CGameSettings::kDealsByNumber;
    m_ui.mAnswerFileDialog(set.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::LoadOptions));
    m_ui.mLoop().mPump();
    ASSERT_EQ(mGame().m_dealSourceType, CGameSettings::kListedDeals);
    mScriptClick(CDealGeneratorDlg::IDD, IDCANCEL);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::GeneratedDeals));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mGame().m_mode, 0);
    EXPECT_EQ(mGame().m_dealSourceType, CGameSettings::kListedDeals);

    // The deals as the generator saves them: found 11, 22, 33.
    const std::filesystem::path file = mGeneratedDeals() / "three.dgf";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(NGeneratedDeals::mWrite(file, {NGeneratedDeals::mDeal(33), NGeneratedDeals::mDeal(22),
                                             NGeneratedDeals::mDeal(11)}),
              0);
    std::vector<int> played;
    int onTableAtTheMessage = 0;
    for (int deal = 0; deal < 3; ++deal) {
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&, deal](CDialogBase& start) {
            played.push_back(mTable().m_oldDealNumber);
            if (deal == 2)
                m_ui.mWhileMessageBoxOpen([&] { onTableAtTheMessage = mTable().m_oldDealNumber; });
            start.mUserClick(CStartBiddingDlg::IDC_NEXT_DEAL);
        });
    }
    m_ui.mAnswerFileDialog(file.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    ASSERT_FALSE(m_ui.mFileDialogs().empty());
    EXPECT_EQ(std::filesystem::path(m_ui.mFileDialogs().back().m_initialFolder).filename(), "Generated Deals");
    EXPECT_EQ(played, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(mMessageCount(kNoMoreGeneratedDeals), 1);
    EXPECT_EQ(onTableAtTheMessage, 33) << "no other deal dealt behind the message";
    EXPECT_EQ(mGame().m_mode, 0);
}

TEST_F(LeavingAGameTest, AGeneratedDealFileWithoutADealIsReportedAndPlayVizozuGoesBack)
{
    mGame().m_dealSourceType = CGameSettings::kListedDeals;
    const std::filesystem::path file = mGeneratedDeals() / "none.dgf";
    Write(file, "0\r\nnot a number\r\n-5\r\n");
    m_ui.mAnswerFileDialog(file.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount("Error reading from file!\n" + file.string() +
                            ": it holds no deal number (a line with a number from 1 to 2147483647)."),
              1);
    EXPECT_EQ(mGame().m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
}

TEST_F(LeavingAGameTest, TheDealGeneratorsGameEndsWithNoDealBehindTheMessage)
{
    int onTableAtTheMessage = 0;
    std::vector<int> played;
    for (int deal = 0; deal < 2; ++deal) {
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&, deal](CDialogBase& start) {
            played.push_back(mTable().m_oldDealNumber);
            if (deal == 1)
                m_ui.mWhileMessageBoxOpen([&] { onTableAtTheMessage = mTable().m_oldDealNumber; });
            start.mUserClick(CStartBiddingDlg::IDC_NEXT_DEAL);
        });
    }
    // The generator's list holds the deals last found first.
    mPlayGeneratedDeals({22, 11});
    EXPECT_EQ(played, (std::vector<int>{11, 22}));
    EXPECT_EQ(mMessageCount(kNoMoreGeneratedDeals), 1);
    EXPECT_EQ(onTableAtTheMessage, 22);
    EXPECT_EQ(mGame().m_mode, 0);
}
