// A practice request (from QEL or a second DRAV) is taken up only when no
// window of DRAV has a run open: while a dialog, a question, a file dialog
// or the practice sheet is up it waits, DRAV comes to the front and says so
// in the status bar, and a later request takes its place. Once the last
// window has closed a standing game asks, No its default (No keeps the
// game), Yes starts the practice; without a game the practice sheet opens.
// Nothing of the old game runs after, no file gets another game's deal,
// and a lesson book's practice hands the user back to it on every way out.
// The user's settings stay in DRAV.ini throughout.

#include "analysis/RawScore.h"
#include "app/AuctionDlg.h"
#include "app/BiddingFootnoteDlg.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealGeneratorDlg.h"
#include "app/DealNumberDlg.h"
#include "app/DealsListDlg.h"
#include "app/LessonProgram.h"
#include "app/PPLMainDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/MatchDlgs.h"
#include "app/SpecifiedAuctionDlg.h"
#include "app/TournamentsDlg.h"
#include "deals/GeneratedDealsFile.h"
#include "deals/Match.h"
#include "deals/PPLDeal.h"
#include "display/1NTRangeDlg.h"
#include "display/DealCompleteDlg.h"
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
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";
constexpr const char* kGameSection = "TolvaneGameData";
constexpr const char* kSheet = "Select conventions you would like to practice";
// QEL's request for responding to a Jacoby transfer.
constexpr const char* kRequest = "512";
constexpr int kRequestValue = 512;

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
    // The questions asked about a request.
    int mTransferQuestions() const
    {
        int asked = 0;
        for (const auto& box : m_ui.mMessageBoxes())
            asked += box.m_request.m_text == CTolvane15App::kTransferQuestion ? 1 : 0;
        return asked;
    }
    const TMessageBoxRequest& mLastTransferQuestion() const
    {
        for (auto box = m_ui.mMessageBoxes().rbegin(); box != m_ui.mMessageBoxes().rend(); ++box)
            if (box->m_request.m_text == CTolvane15App::kTransferQuestion)
                return box->m_request;
        throw std::out_of_range("no question about a request");
    }
};

} // namespace

TEST_F(PracticeRequestTest, ARequestUnderAnyWindowWaitsUntilTheLastWindowHasClosed)
{
    enum class EThen { Asks, Sheet };
    // The request arrives while the window is up: nothing is asked, no
    // sheet opens, the game is as it was; the status bar says that it
    // waits. A later request takes the place of the first.
    int arrivals = 0;
    bool asks = false;
    // The window the request arrives under, and its runs before.
    int watched = 0;
    int runsBefore = 0;
    const std::function<void()> arrive = [this, &arrivals, &asks, &watched, &runsBefore] {
        // What comes once the windows have closed: the question answered
        // Yes, or none; the practice sheet and dialog.
        if (arrivals++ == 0) {
            runsBefore = watched != 0 ? mRunsOf(watched) : 0;
            if (asks)
                m_ui.mAnswerMessageBox(IDYES);
            mScriptThePractice();
        }
        const std::size_t boxes = m_ui.mMessageBoxes().size();
        const int sheets = mSheetRuns();
        const int kind = mGame().m_gameKind;
        const int mode = mGame().m_mode;
        const int fronts = m_ui.mForegroundTaken();
        m_app->mOnAnotherInstance("256");
        m_app->mOnAnotherInstance(kRequest);
        EXPECT_EQ(m_ui.mMessageBoxes().size(), boxes) << "nothing is asked while a window runs";
        EXPECT_EQ(mSheetRuns(), sheets);
        EXPECT_EQ(mGame().m_gameKind, kind);
        EXPECT_EQ(mGame().m_mode, mode);
        EXPECT_GT(m_ui.mForegroundTaken(), fronts) << "DRAV comes to the front";
        EXPECT_TRUE(mFrame().mRequestWaits());
        EXPECT_EQ(mFrame().mStatusText(0), CMainFrame::kRequestWaitsText);
    };
    // A dialog's Escape, and the question it asks answered.
    auto escapeAnswered = [this, arrive](int answer) {
        return [this, arrive, answer](CDialogBase& d) {
            m_ui.mAnswerMessageBox(answer);
            m_ui.mWhileMessageBoxOpen(arrive);
            d.mUserEscape();
        };
    };
    struct TCase {
        const char* m_window;
        // What comes once the windows have closed: the question (the game
        // stands) or the practice sheet (it ended).
        EThen m_then;
        // The window that must not run again after the request was taken
        // up (0: a message box).
        int m_templateId;
        // Brings the game and the window up; the request arrives under it,
        // and the window is closed as the user closes it.
        std::function<void()> m_open;
    };
    // The Deal Generator with South's clubs of four or more to find, one
    // deal; the script runs in it, then Exit leaves it.
    auto generator = [this](std::function<void(CDealGeneratorDlg&)> script) {
        m_ui.mScriptDialog(CDealGeneratorDlg::IDD, [this, script](CDialogBase& dialog) {
            auto& generator = dynamic_cast<CDealGeneratorDlg&>(dialog);
            generator.mUserType(CDealGeneratorDlg::IDC_MIN_LENGTH + CLUBS + 4 * SOUTH, "4");
            generator.mUserType(CDealGeneratorDlg::IDC_DEALS_TO_FIND, "1");
            script(generator);
            if (!generator.mIsEnded())
                generator.mUserClick(IDCANCEL);
        });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::GeneratedDeals));
    };
    const std::filesystem::path deals = mSavedDeals();
    const std::filesystem::path pplMain = mProgramDirectory() / "Saved Deals" / "mine.ppl";
    const std::filesystem::path saved = mProgramDirectory() / "Saved Deals" / "complete.ppl";
    CDeal gameDeal;
    CDeal completeDeal;
    const TCase cases[] = {
        {"the question of Deal Number's Escape, Yes", EThen::Sheet, CDealNumberDlg::IDD,
         [&] {
             m_ui.mScriptDialog(CDealNumberDlg::IDD, escapeAnswered(IDYES));
             mPlayFrom(CGameSettings::kDealsByNumber);
         }},
        {"the question of Start Bidding's Escape, Yes", EThen::Sheet, CStartBiddingDlg::IDD,
         [&] {
             m_ui.mScriptDialog(CStartBiddingDlg::IDD, escapeAnswered(IDYES));
             mPlayFrom(1);
         }},
        {"the question of the tournament's Player Name's Escape, Yes", EThen::Sheet, CPlayerNameDlg::IDD,
         [&] {
             mWriteTournament();
             mScriptClick(CTournamentsDlg::IDD, IDOK);
             mScriptClick(CTournamentsDlg::IDD, IDOK);
             m_ui.mScriptDialog(CPlayerNameDlg::IDD, escapeAnswered(IDYES));
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
         }},
        {"Return To Main Menu's question, No", EThen::Asks, 0,
         [&] {
             mDealAtTable(kDeal, 3, CGameSettings::kNormalGame);
             m_ui.mAnswerMessageBox(IDNO);
             m_ui.mWhileMessageBoxOpen(arrive);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReturnToMainMenu));
         }},
        {"Quick autoplay?", EThen::Asks, 0,
         [&] {
             mDealWithContract(kDeal, NORTH, "4S");
             m_ui.mAnswerMessageBox(IDYES);
             m_ui.mWhileMessageBoxOpen(arrive);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::Autoplay));
             // The computer plays the deal out; the request waits for it
             // and for Deal Complete.
             mLetWorkerFinish();
         }},
        {"PPL Main of a game", EThen::Sheet, CPPLMainDlg::IDD,
         [&] {
             std::filesystem::remove(pplMain);
             mDealWithContract(kDeal, NORTH, "4S");
             m_ui.mScriptDialog(CPPLMainDlg::IDD, [&](CDialogBase& main) {
                 gameDeal = mDoc().m_dealRecord.m_Deal;
                 EXPECT_EQ(gameDeal, mTable().mGetCurrentDeal());
                 arrive();
                 main.mUserType(CPPLMainDlg::IDC_NAME, "Ours");
                 main.mUserClick(CPPLMainDlg::IDC_SAVE);
             });
             m_ui.mAnswerFileDialog(pplMain.string());
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
         }},
        {"Deal Complete's Save Deal, PPL Main's Last Critical Trick", EThen::Asks, CLastCriticalTrickDlg::IDD,
         [&] {
             std::filesystem::remove(saved);
             mDealWithContract(kDeal, NORTH, "4S");
             completeDeal = mTable().mGetCurrentDeal();
             // The computer plays the deal out; Deal Complete comes.
             m_ui.mAnswerMessageBox(IDYES);
             mScriptClick(CDealCompleteDlg::IDD, CDealCompleteDlg::IDC_SAVE);
             m_ui.mScriptDialog(CPPLMainDlg::IDD, [](CDialogBase& main) {
                 main.mUserType(CPPLMainDlg::IDC_NAME, "Grand");
                 main.mUserClick(CPPLMainDlg::IDC_LAST_CRITICAL_TRICK);
             });
             m_ui.mScriptDialog(CLastCriticalTrickDlg::IDD, [&](CDialogBase& trick) {
                 arrive();
                 trick.mUserClick(IDOK);
             });
             mScriptClick(CPPLMainDlg::IDD, CPPLMainDlg::IDC_SAVE);
             m_ui.mAnswerFileDialog(saved.string());
             // Back at Deal Complete: the deal is scored, the game goes on.
             mScriptClick(CDealCompleteDlg::IDD, IDOK);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::Autoplay));
             ASSERT_TRUE(mAdvanceUntil([&] { return arrivals > 0; })) << "Deal Complete did not come";
         }},
        {"the end-of-auction window's help (F1)", EThen::Asks, CPracticeFeedbackDlg::kOneCallTemplate,
         [&] {
             mDealWithContract(kDeal, NORTH, "4S");
             m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& window) {
                 window.mUserHelp();
                 arrive();
                 window.mUserClick(IDOK);
             });
             mFrame().mPostCommand(NCmd::PracticeSequenceOver);
         }},
        {"the Deal Generator's Exit question after a Run, Yes", EThen::Sheet, CDealGeneratorDlg::IDD,
         [&] {
             generator([&](CDealGeneratorDlg& dialog) {
                 dialog.mUserClick(CDealGeneratorDlg::IDC_RUN);
                 m_ui.mLoop().mPump();
                 ASSERT_TRUE(mAdvanceUntil([&] { return !dialog.mHasRun(); })) << "the run did not end";
                 ASSERT_EQ(dialog.mItemCount(CDealGeneratorDlg::IDC_DEAL_LIST), 1);
                 m_ui.mAnswerMessageBox(IDYES);
                 m_ui.mWhileMessageBoxOpen(arrive);
                 dialog.mUserClick(IDCANCEL);
             });
         }},
        {"the Deal Generator's Specified Auction", EThen::Sheet, CSpecifiedAuctionDlg::kTemplateId,
         [&] {
             generator([&](CDealGeneratorDlg& dialog) {
                 dialog.mUserSelect(CDealGeneratorDlg::IDC_DEALER, NORTH);
                 m_ui.mScriptDialog(CSpecifiedAuctionDlg::kTemplateId, [&](CDialogBase& entry) {
                     arrive();
                     entry.mUserClick(CAuctionDlg::mBidButtonId(1, 4));
                     entry.mEndDialog(IDOK);
                 });
                 dialog.mUserClick(CDealGeneratorDlg::IDC_SET_AUCTION);
             });
         }},
        {"the next deal's Deals List", EThen::Asks, CDealsListDlg::IDD,
         [&] {
             m_ui.mAnswerFileDialog(deals.string());
             mScriptClick(CDealsListDlg::IDD, IDOK);
             mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
             m_ui.mLoop().mPump();
             m_ui.mScriptDialog(CDealsListDlg::IDD, [&](CDialogBase& list) {
                 // The deal chosen has no auction: that is said first.
                 m_ui.mAnswerMessageBox(IDOK);
                 arrive();
                 mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
                 list.mUserClick(IDOK);
             });
             mFrame().mPostCommand(NCmd::SavePpl);
         }},
        {"the generated deals' end-of-set box", EThen::Sheet, 0,
         [&] {
             const std::filesystem::path folder = mProgramDirectory() / "Generated Deals";
             std::filesystem::create_directories(folder);
             ASSERT_EQ(NGeneratedDeals::mWrite(folder / "one.dgf", {NGeneratedDeals::mDeal(11)}), 0);
             mGame().m_gameKind = CGameSettings::kNormalGame;
             mGame().m_dealSourceType = CGameSettings::kListedDeals;
             mGame().m_mode = 2;
             ASSERT_TRUE(mDoc().mCreateTableSupervisor());
             m_ui.mAnswerFileDialog((folder / "one.dgf").string());
             mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
             mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
             m_ui.mLoop().mPump();
             ASSERT_EQ(mTable().m_oldDealNumber, 11);
             // The next deal: there is none.
             m_ui.mWhileMessageBoxOpen(arrive);
             mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
         }},
        {"the practice sheet", EThen::Asks, 0,
         [&] {
             // The user's own practice: making Jacoby transfers.
             mFrame().m_practiceRequest = 1024;
             m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
                 arrive();
                 sheet.mUserOK();
             });
             m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
                 dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
                 mGenerateAll(dialog);
                 dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
             });
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::StartConventionPractice));
         }},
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
        arrivals = 0;
        asks = c.m_then == EThen::Asks;
        watched = c.m_templateId;
        const int asked = mTransferQuestions();
        // The user's own sheet comes before the request's in its case.
        const bool ownSheet = std::string(c.m_window) == "the practice sheet";
        const int sheets = mSheetRuns() + (ownSheet ? 1 : 0);
        c.m_open();
        m_ui.mLoop().mPump();
        mLetWorkerFinish();
        ASSERT_GT(arrivals, 0) << "the window did not come";
        EXPECT_FALSE(mFrame().mRequestWaits());
        EXPECT_NE(mFrame().mStatusText(0), CMainFrame::kRequestWaitsText);
        if (c.m_then == EThen::Asks) {
            ASSERT_EQ(mTransferQuestions(), asked + 1);
            const TMessageBoxRequest& question = mLastTransferQuestion();
            EXPECT_EQ(question.m_flags & MB_TYPEMASK, MB_YESNO);
            EXPECT_EQ(question.m_flags & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
        } else {
            EXPECT_EQ(mTransferQuestions(), asked) << "no game to ask about";
        }
        if (c.m_templateId != 0) {
            EXPECT_EQ(mRunsOf(c.m_templateId), runsBefore + 1) << "no window of the old game came after it";
        }
        EXPECT_EQ(mSheetRuns(), sheets + 1);
        // The practice runs on its own deal, with nothing of the old game.
        EXPECT_TRUE(mGame().mIsConventionPractice());
        EXPECT_GE(mGame().m_mode, 2);
        EXPECT_EQ(mFrame().m_practiceRequest, kRequestValue);
        EXPECT_EQ(mDoc().m_pMatch, nullptr);
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
        EXPECT_EQ(mDoc().m_pGuiSettings->m_dealFileMode, 0);
        ASSERT_FALSE(mDoc().m_practiceDeals.empty());
        ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
        EXPECT_EQ(mTable().m_oldDealNumber, mDoc().m_practiceDeals.back().m_dealNumber);
        mExpectTheUsersSettingsStored();
        mLetWorkerFinish();
        mFrame().mExecuteCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
        ASSERT_EQ(mGame().m_mode, 0);
        mExpectTheUsersSettingsStored();
    }
    // PPL Main saved the game's deal, not the practice's, from the game and
    // from Deal Complete.
    for (const auto& [file, deal] : {std::pair{pplMain, gameDeal}, std::pair{saved, completeDeal}}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(CPPLDeal::mCountPPLRecords(file), 1);
        CPPLDeal record;
        ASSERT_EQ(record.mReadPPL(file, 0), 0);
        EXPECT_EQ(record.m_Deal, deal);
    }
}

TEST_F(PracticeRequestTest, NoKeepsTheGameAndFileExitStillClosesDrav)
{
    mDealAtTable(kDeal, 3, CGameSettings::kNormalGame);
    const CDeal deal = mTable().mGetCurrentDeal();
    // Under Return To Main Menu's question, answered No.
    m_ui.mAnswerMessageBox(IDNO);
    m_ui.mWhileMessageBoxOpen([this] { m_app->mOnAnotherInstance(kRequest); });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReturnToMainMenu));
    EXPECT_EQ(mTransferQuestions(), 0);
    // Return on the request's question is its No.
    m_ui.mLoop().mPump();
    ASSERT_EQ(mTransferQuestions(), 1);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_answer.m_result, IDNO);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mSheetRuns(), 0);
    EXPECT_EQ(mGame().m_mode, 3);
    EXPECT_EQ(mGame().m_gameKind, CGameSettings::kNormalGame);
    EXPECT_EQ(mTable().mGetCurrentDeal(), deal);
    EXPECT_EQ(mFrame().m_practiceRequest, -1);
    EXPECT_FALSE(mFrame().mRequestWaits());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::AppExit));
    EXPECT_FALSE(mFrame().mHasWindow());
}

// A lesson book's practice: each way out hands the user back to QEL, and
// nothing of the lesson book's part stays: a later Vizozu game offers
// Return To Main Menu, Escape on a later practice sheet keeps DRAV.
TEST_F(PracticeRequestTest, EveryWayOutOfALessonBooksPracticeHandsBackAndEndsItsPart)
{
    std::vector<std::string> launched;
    CLessonProgram::mSetLauncher([&launched](const std::string& name, const std::vector<std::string>&) {
        launched.push_back(name);
        TLaunchResult result;
        result.m_started = true;
        return result;
    });
    auto feedbackTemplate = [this] {
        return CPracticeFeedbackDlg::mTemplateFor(mDoc().m_practiceDeals.back().m_keyCallNumber,
                                                  mDoc().m_pGuiSettings->m_bidAsSequences);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the feedback window's Exit",
         [&] {
             mScriptClick(feedbackTemplate(), IDCANCEL);
             mFrame().mExecuteCommand(NCmd::PracticeSequenceOver);
         }},
        {"the feedback window's Escape",
         [&] {
             m_ui.mScriptDialog(feedbackTemplate(), [this](CDialogBase& d) {
                 m_ui.mAnswerMessageBox(IDYES);
                 d.mUserEscape();
             });
             mFrame().mExecuteCommand(NCmd::PracticeSequenceOver);
         }},
        {"the Auction window's close box",
         [&] {
             ASSERT_NE(mFrame().m_pAuctionDlg, nullptr);
             m_ui.mAnswerMessageBox(IDYES);
             mFrame().m_pAuctionDlg->mNativeClose();
         }},
        {"the end of the set",
         [&] {
             for (int deal = 0; deal < 10 && mGame().m_mode != 0; ++deal) {
                 mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
                 m_ui.mLoop().mPump();
                 mLetWorkerFinish();
             }
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        launched.clear();
        mScriptThePractice();
        m_app->mOnAnotherInstance(kRequest);
        m_ui.mLoop().mPump();
        mLetWorkerFinish();
        ASSERT_TRUE(mGame().mIsConventionPractice());
        ASSERT_FALSE(mDoc().m_practiceDeals.empty());
        EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::ReturnToMainMenu)) << "not offered for a lesson book";
        leave();
        m_ui.mLoop().mPump();
        mLetWorkerFinish();
        EXPECT_EQ(launched, std::vector<std::string>{"qel"}) << "QEL is shown again";
        EXPECT_EQ(mGame().m_mode, 0);
        EXPECT_EQ(mFrame().m_practiceRequest, -1);
        ASSERT_TRUE(mFrame().mHasWindow());

        // A later Vizozu game offers Return To Main Menu.
        mScriptClick(CStartBiddingDlg::IDD, CStartBiddingDlg::IDC_BID);
        mPlayFrom(1);
        m_ui.mLoop().mPump();
        mLetWorkerFinish();
        ASSERT_GE(mGame().m_mode, 2);
        EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ReturnToMainMenu));
        mFrame().mExecuteCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
        // Escape on a later practice sheet goes back to the opening screen.
        m_ui.mScriptSheet(kSheet, [](CPropertySheetBase& sheet) { sheet.mUserCancel(); });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::StartConventionPractice));
        m_ui.mLoop().mPump();
        EXPECT_TRUE(mFrame().mHasWindow()) << "Escape on the sheet closed DRAV";
        EXPECT_EQ(mGame().m_mode, 0);
        EXPECT_EQ(launched.size(), 1u);
    }
    CLessonProgram::mSetLauncher(nullptr);
}

// The first run's Welcome and 1NT range come first; the request's sheet
// opens after them, and cancelled it closes DRAV.
class PracticeRequestAtFirstRunTest : public test::CDravTest {};

TEST_F(PracticeRequestAtFirstRunTest, TheWelcomeAndTheOneNotrumpRangeComeFirst)
{
    mInstallPracticeFiles();
    bool ranged = false;
    m_ui.mWhileMessageBoxOpen([this] {
        // The Welcome box: the request arrives under it.
        m_app->mOnAnotherInstance(kRequest);
        EXPECT_EQ(m_ui.mMessageBoxes().size(), 0u);
        EXPECT_TRUE(m_app->mFrame()->mRequestWaits());
    });
    m_ui.mScriptDialog(C1NTRangeDlg::IDD, [&](CDialogBase& d) {
        ranged = true;
        EXPECT_TRUE(mFrame().mRequestWaits());
        d.mUserClick(IDOK);
    });
    m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
        EXPECT_TRUE(ranged) << "the 1NT range was asked first";
        sheet.mUserCancel();
    });
    mStart();
    ASSERT_TRUE(m_started);
    ASSERT_EQ(m_ui.mMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ui.mMessageBoxes().front().m_request.m_caption, CTolvane15App::kWelcomeCaption);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(ranged);
    EXPECT_EQ(m_ui.mMessageBoxes().size(), 1u) << "nothing to ask about";
    // The request's sheet, cancelled, closes DRAV.
    EXPECT_FALSE(mFrame().mHasWindow());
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
