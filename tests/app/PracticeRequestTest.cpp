// A practice request (from QEL or a second DRAV) that arrives while a
// window of a game is up, before the game's first call included: DRAV comes
// to the front and asks, No its default; No keeps the window, what was
// typed in it and the game; Yes closes the game's windows, the practice
// starts once their runs have returned, and nothing of the old game acts
// any more. The user's settings stay in DRAV.ini throughout.

#include "analysis/RawScore.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealGeneratorDlg.h"
#include "app/DealNumberDlg.h"
#include "app/DealsListDlg.h"
#include "app/MatchDlgs.h"
#include "app/TournamentsDlg.h"
#include "deals/Match.h"
#include "deals/PPLDeal.h"
#include "display/EnterHandDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "settings/DealSource.h"
#include "tests/app/DravFixture.h"
#include "tests/support/DialogSnapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";
constexpr const char* kGameSection = "TolvaneGameData";
constexpr const char* kSheet = "Select conventions you would like to practice";
// QEL's request for the Jacoby transfers.
constexpr const char* kRequest = "1792";

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class PracticeRequestTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        // The user's own choices, which no game nor practice may store as
        // the user's.
        m_store.mWriteInt(kGameSection, "m_dealSourceType", 6);
        m_store.mWriteInt(kGameSection, "m_PreferredDealer", 2);
        m_store.mWriteInt(kGameSection, "m_PlayerType[0]_North", 1);
        mInstallPracticeFiles();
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
    int mSheetRuns() const
    {
        int runs = 0;
        for (const auto& run : m_ui.mModalRuns())
            runs += run.m_templateId == 0 && run.m_caption == kSheet ? 1 : 0;
        return runs;
    }
    void mScriptClick(int templateId, int button)
    {
        m_ui.mScriptDialog(templateId, [button](CDialogBase& dialog) { dialog.mUserClick(button); });
    }
    void mExpectTheUsersSettingsStored()
    {
        const CSettingsStore stored(m_dir / "DRAV.ini");
        EXPECT_EQ(stored.mGetInt(kGameSection, "m_dealSourceType", -1), 6);
        EXPECT_EQ(stored.mGetInt(kGameSection, "m_PreferredDealer", -1), 2);
        EXPECT_EQ(stored.mGetInt(kGameSection, "m_PlayerType[0]_North", -1), 1);
    }
    // File > Play Vizozu from the deal source given (for this run only).
    void mPlayFrom(int dealSourceType)
    {
        mGame().m_dealSourceType = dealSourceType;
        mGame().m_dealSource.m_kind = CDealSource::mKindForType(dealSourceType, mGame().m_newStyleDealNumbers);
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    }
    // One tournament ("Club Championship") of one session, "Monday Evening
    // Pairs", of one board.
    void mWriteTournament()
    {
        const std::filesystem::path dir = mProgramDirectory();
        Write(dir / "sess1.dat",
              "1 2 0\r\n2\r\n1 1 2\r\n2 0\r\nBoard 1\r\nPair  N-S  E-W\r\n 1  420     \r\n 2  450     \r\n");
        Write(dir / "sess1.typ", "Pairs\r\n");
        Write(dir / "sess1.ses", "scoring\r\nMonday Evening Pairs\r\nsess1.ppl\r\nsess1.res\r\n");
        Write(dir / "acbl.lis", "1\r\nClub Championship\r\nclub.trn\r\n");
        Write(dir / "club.trn", "1\r\nMonday Evening Pairs\r\nsess1.ses\r\n");
        std::filesystem::remove(dir / "sess1.ppl");
        std::filesystem::remove(dir / "sess1.res");
        CPPLDeal board;
        board.m_Deal = test::DealFromPbn(kDeal);
        board.m_Dealer = NORTH;
        ASSERT_EQ(board.mAppendToPPL(dir / "sess1.ppl"), CPPLDeal::kDone);
    }
    // A saved match of one board, played by Ann (four spades by North, all
    // thirteen tricks); the opening screen again.
    std::filesystem::path mSavedMatch()
    {
        const std::filesystem::path file = m_dir / "Ours.mtc";
        mDealAtTable(kDeal, 3, CGameSettings::kNormalGame);
        mDeclareAndTakeEveryTrick(NORTH, "4S");
        CMatch match(1, mTable().m_oldDealNumber, "0", false, 0, "Ann");
        // The board's score as a match table scores it.
        const int score = CRawScore::mComputeRawScore(NORTH, 4, SPADES, 13, 0, mTable().m_vulnerable[NORTH_SOUTH],
                                                      mTable().m_vulnerable[EAST_WEST]);
        EXPECT_TRUE(match.mAddPlayedDeal(mTable(), score));
        EXPECT_EQ(match.mSave(file), CMatch::kDone);
        mFrame().mExecuteCommand(NCmd::EndGame);
        return file;
    }
    // A saved-deal file of one deal.
    std::filesystem::path mSavedDeals()
    {
        const std::filesystem::path file = mProgramDirectory() / "Saved Deals" / "one.ppl";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        CPPLDeal record;
        record.m_Deal = test::DealFromPbn(kDeal);
        record.m_Dealer = NORTH;
        EXPECT_EQ(record.mAppendToPPL(file), CPPLDeal::kDone);
        return file;
    }
    // The practice sheet takes the request's choices, the practice dialog
    // generates one deal of each and starts the practice.
    void mScriptThePractice()
    {
        m_ui.mScriptSheet(kSheet, [](CPropertySheetBase& sheet) { sheet.mUserOK(); });
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
            dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
            mGenerateAll(dialog);
            dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
        });
    }
    // The request arrives now; the question is answered so.
    void mRequest(int answer)
    {
        m_ui.mAnswerMessageBox(answer);
        m_app->mOnAnotherInstance(kRequest);
    }
};

} // namespace

TEST_F(PracticeRequestTest, ARequestAtAnyWindowOfAGameAsksAndYesClosesTheGamesWindowsBeforeThePracticeStarts)
{
    struct TCase {
        const char* m_window;
        int m_templateId;
        // The windows before it answered, and the command that brings it.
        std::function<void()> m_open;
        // What the user typed or chose in it first.
        std::function<void(CDialogBase&)> m_use;
    };
    const TCase cases[] = {
        {"Match Menu", CMatchMenuDlg::IDD, [this] { ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuMatch)); },
         nullptr},
        {"Match Options", CMatchOptionsDlg::IDD,
         [this] {
             mScriptClick(CMatchMenuDlg::IDD, CMatchMenuDlg::IDC_NEW_MATCH);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuMatch));
         },
         [](CDialogBase& d) { d.mUserType(CMatchOptionsDlg::IDC_NAME, "Ann"); }},
        {"Player Name in a match", CPlayerNameDlg::IDD,
         [this] {
             mScriptClick(CMatchMenuDlg::IDD, CMatchMenuDlg::IDC_LOAD_MATCH);
             m_ui.mAnswerFileDialog(mSavedMatch().string());
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuMatch));
         },
         [](CDialogBase& d) { d.mUserType(CPlayerNameDlg::IDC_NAME, "Bob"); }},
        {"the tournaments list", CTournamentsDlg::IDD,
         [this] {
             mWriteTournament();
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
         },
         nullptr},
        {"the sessions list", CTournamentsDlg::IDD,
         [this] {
             mWriteTournament();
             mScriptClick(CTournamentsDlg::IDD, IDOK);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
         },
         nullptr},
        {"Player Name in a tournament", CPlayerNameDlg::IDD,
         [this] {
             mWriteTournament();
             mScriptClick(CTournamentsDlg::IDD, IDOK);
             mScriptClick(CTournamentsDlg::IDD, IDOK);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
         },
         [](CDialogBase& d) { d.mUserType(CPlayerNameDlg::IDC_NAME, "Bob"); }},
        {"the first Deal Number", CNewStyleDealNumberDlg::IDD,
         [this] {
             mGame().m_newStyleDealNumbers = true;
             mPlayFrom(CGameSettings::kDealsByNumber);
         },
         [](CDialogBase& d) { d.mUserClick(CNewStyleDealNumberDlg::IDC_PLUS); }},
        {"Start Bidding", CStartBiddingDlg::IDD, [this] { mPlayFrom(1); }, nullptr},
        {"Enter Hand", CEnterHandDlg::IDD, [this] { mPlayFrom(CGameSettings::kEnteredDeals); },
         [](CDialogBase& d) {
             d.mUserSelect(CEnterHandDlg::IDC_SEAT, EAST);
             d.mUserClick(CEnterHandDlg::IDC_FIRST_SPADE);
         }},
        {"the first Deals List", CDealsListDlg::IDD,
         [this] {
             m_ui.mAnswerFileDialog(mSavedDeals().string());
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
         },
         nullptr},
        {"the Deal Generator", CDealGeneratorDlg::IDD,
         [this] { ASSERT_TRUE(mFrame().mUserCommand(NCmd::GeneratedDeals)); }, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_window);
        ASSERT_LT(mGame().m_mode, 2) << "each case starts on the opening screen";
        mFrame().m_practiceRequest = -1;
        m_store.mWriteInt("Control", "QEL is not running", 1);
        // The user's deal source as stored (a case may have played from
        // another).
        mGame().m_newStyleDealNumbers = false;
        mGame().m_dealSourceType = 6;
        mGame().m_dealSource.m_kind = CDealSource::mKindForType(6, false);
        const int runs = mRunsOf(c.m_templateId);
        const int sheets = mSheetRuns();
        bool ran = false;
        CDialogBase* old = nullptr;
        m_ui.mScriptDialog(c.m_templateId, [&](CDialogBase& d) {
            ran = true;
            old = &d;
            if (c.m_use)
                c.m_use(d);
            const std::string before = test::DialogSnapshot(d);
            const int kind = mGame().m_gameKind;
            const int mode = mGame().m_mode;
            const int fronts = m_ui.mForegroundTaken();
            int frontsWhenAsked = -1;
            m_ui.mWhileMessageBoxOpen([&] { frontsWhenAsked = m_ui.mForegroundTaken(); });

            // No: the window as it was, the game on.
            const std::size_t asked = m_ui.mMessageBoxes().size();
            mRequest(IDNO);
            ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
            const TMessageBoxRequest& question = m_ui.mMessageBoxes().back().m_request;
            EXPECT_EQ(question.m_text, CTolvane15App::kTransferQuestion);
            EXPECT_EQ(question.m_flags & MB_TYPEMASK, MB_YESNO);
            EXPECT_EQ(question.m_flags & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
            EXPECT_EQ(frontsWhenAsked, fronts + 1) << "DRAV came to the front before it asked";
            m_ui.mLoop().mPump();
            EXPECT_FALSE(d.mIsEnded());
            EXPECT_EQ(test::DialogSnapshot(d), before);
            EXPECT_EQ(mGame().m_gameKind, kind);
            EXPECT_EQ(mGame().m_mode, mode);
            EXPECT_EQ(mFrame().m_practiceRequest, -1);
            EXPECT_EQ(mSheetRuns(), sheets);

            // Return on the question is its default: No.
            m_app->mOnAnotherInstance(kRequest);
            EXPECT_EQ(m_ui.mMessageBoxes().back().m_answer.m_result, IDNO);
            EXPECT_FALSE(d.mIsEnded());

            // Yes: the window closes; the practice waits for its run to
            // return.
            mRequest(IDYES);
            EXPECT_TRUE(d.mIsEnded());
            m_ui.mLoop().mPump();
            EXPECT_EQ(mSheetRuns(), sheets) << "the practice waits for the game's windows";
            // What the old window is still asked to do is no more of the
            // game's doing.
            if (d.mHasControl(IDOK))
                d.mUserClick(IDOK);
        });
        mScriptThePractice();
        c.m_open();
        m_ui.mLoop().mPump();
        ASSERT_TRUE(ran) << (mMessages().empty() ? std::string() : mMessages().back());
        EXPECT_EQ(mRunsOf(c.m_templateId), runs + 1) << "no window of the old game came after it";
        EXPECT_EQ(mSheetRuns(), sheets + 1);
        // The practice runs on its own deal, with nothing of the old game.
        EXPECT_TRUE(mGame().mIsConventionPractice());
        EXPECT_GE(mGame().m_mode, 2);
        EXPECT_EQ(mFrame().m_practiceRequest, 1792);
        EXPECT_EQ(mDoc().m_pMatch, nullptr);
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
        EXPECT_EQ(mDoc().m_pEnteredDeal, nullptr);
        EXPECT_EQ(mDoc().m_pGuiSettings->m_dealFileMode, 0);
        ASSERT_FALSE(mDoc().m_practiceDeals.empty());
        ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
        EXPECT_EQ(mTable().m_oldDealNumber, mDoc().m_practiceDeals.back().m_dealNumber);
        // The practice's own settings are not stored as the user's.
        mExpectTheUsersSettingsStored();
        mLetWorkerFinish();
        mFrame().mExecuteCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
        ASSERT_EQ(mGame().m_mode, 0);
        mExpectTheUsersSettingsStored();
    }
}

TEST_F(PracticeRequestTest, ARequestAtTheOpeningScreenStartsThePracticeAtTheFront)
{
    const int fronts = m_ui.mForegroundTaken();
    mScriptThePractice();
    m_app->mOnAnotherInstance(kRequest);
    EXPECT_TRUE(mMessages().empty()) << "nothing to ask about";
    EXPECT_EQ(m_ui.mForegroundTaken(), fronts + 1);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mSheetRuns(), 1);
    EXPECT_TRUE(mGame().mIsConventionPractice());
}

TEST_F(PracticeRequestTest, AnArgumentThatIsNoRequestNumberIsRefusedAndLeavesTheRunningDravAlone)
{
    // The running instance is not disturbed: nothing is handed over.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-1"}, {"12abc"}, {"+5"}, {"99999999999"}, {"1792", "256"}, {" 1792"}}) {
        SCOPED_TRACE(arguments.front());
        CSingleInstance secondInstance(CTolvane15App::kProgramName, m_dir / "instances");
        CTolvane15App second(m_store, secondInstance, mProgramDirectory());
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(second.InitInstance(arguments));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), CTolvane15App::kUsage);
        EXPECT_EQ(second.mExitCode(), CTolvane15App::kUsageExitCode);
        EXPECT_FALSE(CTolvane15App::mArgumentsAccepted(arguments));
        m_ui.mInputArrived(m_instance.mDescriptor());
        EXPECT_FALSE(m_ui.mLoop().mHasPostedWork());
        EXPECT_TRUE(mMessages().empty());
        EXPECT_EQ(mFrame().m_practiceRequest, -1);
    }
    // A running DRAV handed one all the same leaves it.
    m_app->mOnAnotherInstance("--help");
    EXPECT_FALSE(m_ui.mLoop().mHasPostedWork());
    EXPECT_EQ(mFrame().m_practiceRequest, -1);
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {"exit"}, {"EXIT"}, {"1792"}, {"0"}})
        EXPECT_TRUE(CTolvane15App::mArgumentsAccepted(arguments));
}
