// The analysis commands of the main window and the other small ones: the
// double-dummy search and the par contract with their dialogs, the last
// trick, the deal number copied to the clipboard and the check for updates.

#include "app/CommandIds.h"
#include "app/LessonProgram.h"
#include "display/DoubleDummySearchDlg.h"
#include "display/LastTrickDlg.h"
#include "display/ParContractDlg.h"
#include "model/Call.h"
#include "tests/app/PlayCommandsFixture.h"

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using test::CPlayCommandsTest;

// Each seat holds one suit: North spades, East hearts, South diamonds, West
// clubs. North-South's seven spades is the par.
constexpr const char* kOneSuitEach = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// Adds two recorders to the shared play fixture: m_launches takes the programs a command tries to
// start, and m_texts takes what a dialog showed when it closed. Neither is filled by itself. A
// test first calls mRecordLaunches, or scripts a dialog with mKeepTexts, and only then runs the
// command.
class AnalysisCommandsTest : public CPlayCommandsTest {
protected:
    // The launcher is static and the function set by mRecordLaunches holds this fixture's address,
    // so it must be taken out before the fixture goes; the next test would otherwise call into a
    // dead object.
    ~AnalysisCommandsTest() override { CLessonProgram::mSetLauncher(nullptr); }

    // Every program started, and starts that fail from now on.
    void mRecordLaunches(bool fail = false)
    {
        // A start is recorded before its result is made, so failed starts are in m_launches too.
        // Calling this again replaces the launcher but keeps the earlier records.
        CLessonProgram::mSetLauncher([this, fail](const std::string& name, const std::vector<std::string>& arguments) {
            m_launches.emplace_back(name, arguments);
            TLaunchResult result;
            result.m_started = !fail;
            result.m_error = fail ? "not found" : "";
            return result;
        });
    }
    // The texts of a dialog's controls as it showed them when it closed.
    std::function<void(CDialogBase&)> mKeepTexts()
    {
        return [this](CDialogBase& dialog) {
            // Labels share the id IDC_STATIC and would overwrite each other in the map, so they
            // are left out.
            for (const CControlState& control : dialog.mControls())
                if (control.m_id != IDC_STATIC)
                    m_texts[control.m_id] = control.m_text;
            dialog.mEndDialog(IDOK);
        };
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> m_launches;
    // Reading an id that was never stored yields an empty string through operator[], so a missing
    // control shows up as a failed comparison.
    std::map<int, std::string> m_texts;
};

} // namespace

TEST_F(AnalysisCommandsTest, TheCommandsAreOfferedInTheirPhasesWithAPersonAtTheTable)
{
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    struct TCase {
        int m_id;
        int m_first;
        int m_last;
        bool m_needsPerson;
    };
    // Both ends of a range count. The range 1 to 0 is empty, so the update command is expected to
    // be disabled in every phase tried; 20 lies past the last phase of the loop, so the last trick
    // stays available through phase 9.
    const TCase cases[] = {
        {NCmd::DoubleDummySearch, START_OF_CARDPLAY, DURING_CARDPLAY, true},
        {NCmd::ParContract, START_OF_AUCTION, END_OF_CARDPLAY, true},
        {NCmd::LastTrick, DURING_CARDPLAY, 20, false},
        {NCmd::CopyNewDealNumber, START_OF_AUCTION, END_OF_CARDPLAY, false},
        {NCmd::CheckForUpdates, 1, 0, false},
    };
    // The loop writes the phase straight into the document without playing to it, so the real one
    // is kept and put back at the end.
    const int phase = mDoc().m_phase;
    for (const TCase& c : cases)
        for (int p = 0; p <= 9; ++p) {
            mDoc().m_phase = p;
            EXPECT_EQ(mEnabled(c.m_id), p >= c.m_first && p <= c.m_last) << c.m_id << " in phase " << p;
            // The first check has a person at the table; now all four seats go to the computer,
            // which may change the answer only for the commands marked as needing a person.
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                mTable().m_humanNow[seat] = false;
            const bool inPhase = p >= c.m_first && p <= c.m_last;
            const bool allComputer = p >= START_OF_AUCTION && p <= END_OF_CARDPLAY;
            EXPECT_EQ(mEnabled(c.m_id), inPhase && !(c.m_needsPerson && allComputer)) << c.m_id << " in phase " << p;
            // South is human again, so that the first check of the next phase finds a person at
            // the table.
            mTable().m_humanNow[SOUTH] = true;
        }
    mDoc().m_phase = phase;
}

TEST_F(AnalysisCommandsTest, TheSearchTextsNameTheCardsAndTheirTricks)
{
    // A card is one bit of its suit, the deuce being bit 0: 1 is the 2, 8 the 5, 512 the jack and
    // 4096 the ace.
    const TCardResult aceOfSpades{SPADES, 4096, 3};
    // The second argument changes the suit's name: 1 gives "Spade", 0 gives "Spades".
    EXPECT_EQ(CDoubleDummySearchDlg::mQuickText(aceOfSpades, 1), "Single Best Card:\nA of Spade for 3 more tricks\n");
    EXPECT_EQ(CDoubleDummySearchDlg::mQuickText(aceOfSpades, 0), "Single Best Card:\nA of Spades for 3 more tricks\n");
    EXPECT_EQ(CDoubleDummySearchDlg::mQuickText(TCardResult{}, 0), "Single Best Card:\nNone\n");

    TCardsAndTricks set;
    set.m_Tricks = 3;
    // 4096 | 1 is the ace and the deuce, so the length of spades set below is 2. The lengths are
    // stored apart from the bits and have to be kept in step by hand.
    set.m_Cards.m_holdings[SPADES] = 4096 | 1;
    set.m_Cards.m_holdings[CLUBS] = 512;
    set.m_Cards.m_lengths[SPADES] = 2;
    set.m_Cards.m_lengths[CLUBS] = 1;
    // The set is listed from clubs upwards and, within a suit, from the highest card down,
    // whatever order it was filled in.
    const std::string elaborate = "Single Best Card:\nA of Spades for 3 more tricks\n"
                                  "\nYou can make 3 more tricks with: \n\tJ of Clubs\n\tA of Spades\n\t2 of Spades\n";
    EXPECT_EQ(CDoubleDummySearchDlg::mElaborateText(aceOfSpades, set, 0), elaborate);

    // Only three entries are filled; those left at their default add no line to the full text.
    TCardResults all;
    all[0] = TCardResult{CLUBS, 512, 3};
    all[1] = TCardResult{SPADES, 1, 3};
    all[2] = TCardResult{SPADES, 8, 2};
    EXPECT_EQ(CDoubleDummySearchDlg::mFullText(aceOfSpades, set, all, 0),
              elaborate + "\nJ of Clubs for 3 more tricks\n2 of Spades for 3 more tricks\n5 of Spades for 2 more tricks\n");

    // One trick is one.
    const TCardResult aceForOne{SPADES, 4096, 1};
    // The best card and the set each carry a trick count, so both go down to 1 here.
    set.m_Tricks = 1;
    EXPECT_EQ(CDoubleDummySearchDlg::mElaborateText(aceForOne, set, 0),
              "Single Best Card:\nA of Spades for 1 more trick\n"
              "\nYou can make 1 more trick with: \n\tJ of Clubs\n\tA of Spades\n\t2 of Spades\n");
}

TEST_F(AnalysisCommandsTest, TheSearchDialogAnswersEachButtonOnTheEnginesThread)
{
    // East declares, so South leads the king of hearts and West is next to play.
    mAllHuman(test::kKeyboardDeal, EAST, "4H");
    mPlay("KH");
    ASSERT_EQ(mTable().m_seatToAct, WEST);
    // What the table's own searches say of West's card.
    const TCardResult best = mTable().mQuickSearch();
    // The expected answers are taken before the dialog opens. No card is played until it closes,
    // so its searches start from the same position and their texts can be compared exactly.
    const TCardsAndTricks set = mTable().mElaborateSearch();
    const TCardResults all = mTable().mFullSearch();
    using Dlg = CDoubleDummySearchDlg;
    // The script runs inside the command further down, while the dialog is open. It refers to the
    // locals above, which outlive that call.
    m_ui.mScriptDialog(Dlg::IDD, [&](CDialogBase& dialog) {
        auto enabled = [&] {
            return std::vector<bool>{dialog.mIsControlEnabled(Dlg::IDC_QUICK),
                                     dialog.mIsControlEnabled(Dlg::IDC_ELABORATE),
                                     dialog.mIsControlEnabled(Dlg::IDC_FULL)};
        };
        // The click only starts the search. The waiting text and the disabled command can be seen
        // until mLetWorkerFinish lets the result arrive.
        ASSERT_TRUE(dialog.mUserClick(Dlg::IDC_QUICK));
        EXPECT_TRUE(mView().mIsBusy());
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RESULT), "Please wait. Performing double dummy search...");
        EXPECT_FALSE(mEnabled(NCmd::DoubleDummySearch));
        mLetWorkerFinish();
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RESULT), Dlg::mQuickText(best, 0));
        // A finished search disables its own button and leaves the more thorough ones open. Each
        // longer text contains the shorter ones, so going back would tell nothing new.
        EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true}));
        ASSERT_TRUE(dialog.mUserClick(Dlg::IDC_ELABORATE));
        mLetWorkerFinish();
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RESULT), Dlg::mElaborateText(best, set, 0));
        EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true}));
        ASSERT_TRUE(dialog.mUserClick(Dlg::IDC_FULL));
        mLetWorkerFinish();
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RESULT), Dlg::mFullText(best, set, all, 0));
        EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
        dialog.mUserEscape();
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::DoubleDummySearch));
    EXPECT_EQ(mRunsOf(Dlg::IDD), 1);
    EXPECT_FALSE(mView().mIsBusy());
    EXPECT_EQ(mCardsPlayed(), 1);
}

TEST_F(AnalysisCommandsTest, ParContractAsksFirstThenShowsTheParAndItsTrickTable)
{
    mDealAtTable(kOneSuitEach, 3, CGameSettings::kNormalGame);
    ASSERT_TRUE(mEnabled(NCmd::ParContract));
    // No opens nothing.
    m_ui.mAnswerMessageBox(IDNO);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ParContract));
    EXPECT_EQ(mMessages().back(), "This may take up to several minutes, are you sure you want to proceed?");
    EXPECT_FALSE(mView().mIsBusy());
    EXPECT_EQ(mRunsOf(CParContractDlg::IDD), 0);

    m_ui.mAnswerMessageBox(IDYES);
    m_ui.mScriptDialog(CParContractDlg::IDD, mKeepTexts());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ParContract));
    EXPECT_TRUE(mView().mIsBusy()); // the waiting window meanwhile
    mLetWorkerFinish();
    ASSERT_EQ(mRunsOf(CParContractDlg::IDD), 1);
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_CONTRACT], "7S");
    // Seven spades not vulnerable: 7 x 30 = 210 for the tricks, 300 for the game and 1000 for the
    // grand slam make 1510.
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_SCORE], "1510");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_TRICKS], "13");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_DECLARER], "North");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_ALTERNATIVE], "South");
    // East-West's highest making contract: seven hearts, by either.
    const int ewHighest = CParContractDlg::IDC_FIRST_GROUP + 4 * 4;
    // Each group takes four ids in a row: contract, score, tricks and declarers. Group 4 therefore
    // starts 16 after the first.
    EXPECT_EQ(m_texts[ewHighest], "7H");
    EXPECT_EQ(m_texts[ewHighest + 1], "1510");
    EXPECT_EQ(m_texts[ewHighest + 2], "13");
    EXPECT_EQ(m_texts[ewHighest + 3], "East/West");
    // North's tricks in spades and in notrump.
    EXPECT_EQ(m_texts[CParContractDlg::IDC_FIRST_TRICKS + 5 * NORTH + SPADES], "13");
    // In notrump East leads a heart against North and runs all thirteen, as nobody else can follow
    // suit or ruff. The table has five ids for each seat, one for each strain.
    EXPECT_EQ(m_texts[CParContractDlg::IDC_FIRST_TRICKS + 5 * NORTH + NOTRUMP], "0");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_FIRST_TRICKS + 5 * WEST + CLUBS], "13");
}

TEST_F(AnalysisCommandsTest, ADealWithoutParIsToldAndOpensNoDialog)
{
    mDealAtTable(kOneSuitEach, 3, CGameSettings::kNormalGame);
    // Without a dealer the par cannot be worked out. The question still comes first, and the
    // refusal is looked for once the worker has finished.
    mTable().m_dealer = NOBODY;
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ParContract));
    mLetWorkerFinish();
    EXPECT_EQ(mMessages().back(), "No par contract can be computed for this deal.");
    EXPECT_EQ(mRunsOf(CParContractDlg::IDD), 0);
}

TEST_F(AnalysisCommandsTest, TheParDialogShowsDoublingsPartnersAndPassedOutGroups)
{
    // The result is filled by hand, so the dialog is tested without a table or a search. Fields
    // left alone show how it presents their defaults.
    CParResult par;
    par.m_parContract = test::CallFromText("1NT");
    par.m_parDoubled = 2;
    par.m_parTricks = 7;
    // One notrump redoubled and made, vulnerable: 40 x 4 = 160, 500 for the game and 100 for the
    // redoubled contract make 760.
    par.m_parScore = 760;
    par.m_parDeclarer = SOUTH;
    par.m_nsHighestMaking = TParGroup{test::CallFromText("4S"), 620, NORTH, SOUTH};
    par.m_tricks[EAST][HEARTS] = 9;
    m_ui.mScriptDialog(CParContractDlg::IDD, mKeepTexts());
    CParContractDlg dialog(par, &mFrame());
    dialog.mDoModal();
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_CONTRACT], "1NT XX");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_SCORE], "760");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_DECLARER], "South");
    EXPECT_EQ(m_texts[CParContractDlg::IDC_PAR_ALTERNATIVE], "None");
    const int nsHighest = CParContractDlg::IDC_FIRST_GROUP + 4 * 2;
    // The group was given no trick count: the 10 comes from the level, 6 + 4.
    EXPECT_EQ(m_texts[nsHighest + 2], "10");
    EXPECT_EQ(m_texts[nsHighest + 3], "North/South");
    // A group without a contract: passed out, no tricks, nobody.
    const int ewBest = CParContractDlg::IDC_FIRST_GROUP + 4 * 5;
    EXPECT_EQ(m_texts[ewBest], "Pass");
    EXPECT_EQ(m_texts[ewBest + 2], "0");
    EXPECT_EQ(m_texts[ewBest + 3], "None");
    EXPECT_EQ(m_texts[2313 + 5 * EAST + HEARTS], "9");
    EXPECT_EQ(m_texts[2313 + 5 * WEST + NOTRUMP], "0");
}

TEST_F(AnalysisCommandsTest, LastTrickMakesItsWindowOnceAndFillsItEachTime)
{
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    // Four cards complete one trick, so there is a last trick to show.
    mPlayCards(4);
    ASSERT_TRUE(mEnabled(NCmd::LastTrick));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::LastTrick));
    CLastTrickDlg* window = mFrame().m_pLastTrickDlg.get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->mIsVisible());
    // A copy, since the same window is filled again below.
    const auto first = window->m_texts;
    EXPECT_NE(first[0], "");

    window->mShowWindow(false);
    mPlayCards(4);
    // Emptied so that texts found afterwards can only come from the second command, which has to
    // show the hidden window as well as fill it.
    window->m_texts = {};
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::LastTrick));
    EXPECT_EQ(mFrame().m_pLastTrickDlg.get(), window);
    EXPECT_TRUE(window->mIsVisible());
    EXPECT_NE(window->m_texts, first);
    EXPECT_NE(window->m_texts[0], "");
}

TEST_F(AnalysisCommandsTest, TheNewStyleDealNumberGoesToTheClipboard)
{
    CTolvane15Doc& doc = mDoc();
    doc.m_pGameSettings->m_mode = 3;
    doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
    ASSERT_TRUE(doc.mCreateTableSupervisor());
    doc.m_command.m_deal = CDeal(CVectorOfDigits("7"));
    doc.m_command.m_seat = NORTH;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    // Checked before copying, so that a deal that failed is reported here and not as a wrong
    // clipboard text.
    ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::CopyNewDealNumber));
    // The 7 is padded with zeros to 29 digits, one group of four and five groups of five, after
    // the leading N.
    EXPECT_EQ(m_ui.mClipboardText(), "N0000-00000-00000-00000-00000-00007");
}

TEST_F(AnalysisCommandsTest, CheckForUpdatesRunsOnlyAnUpdaterBesideTheProgram)
{
    // The recorder goes in before any command, so no real program is started. The commands here go
    // through mExecuteCommand, as the update command is disabled in the phases tested above.
    mRecordLaunches();
    // None here: the user is told, nothing starts.
    ASSERT_TRUE(mFrame().mExecuteCommand(NCmd::CheckForUpdates));
    EXPECT_EQ(mMessages().back(),
              "Internet Update file not found!  Please reinstall the program from your original CD.");
    EXPECT_TRUE(m_launches.empty());

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // command looks for it.
    std::ofstream(mProgramDirectory() / "DRAVUpdate") << "#!/bin/sh\n";
    m_store.mWriteInt("Control", "QEL is not running", 0);
    m_ui.mAnswerMessageBox(IDNO);
    ASSERT_TRUE(mFrame().mExecuteCommand(NCmd::CheckForUpdates));
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_YESNO, static_cast<unsigned>(MB_YESNO));
    EXPECT_TRUE(m_launches.empty());

    // A start that fails is told, and DRAV stays.
    mRecordLaunches(true);
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mExecuteCommand(NCmd::CheckForUpdates));
    EXPECT_EQ(mMessages().back(), "The lesson program could not be started: not found");
    // The default of 5 is neither 0 nor 1, so a value missing from the store cannot pass for
    // either.
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", 5), 0);
    // Running the loop gives a queued close its chance; only then does a window still there prove
    // that the program stays.
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mFrame().mHasWindow());

    // The failed attempt was recorded too and would spoil the count of two below.
    m_launches.clear();
    mRecordLaunches();
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mExecuteCommand(NCmd::CheckForUpdates));
    const std::string range = CLessonProgram::mRangeArgument(mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH]);
    ASSERT_EQ(m_launches.size(), 2u);
    // The order matters: the lesson program is started first, with the range argument and an F
    // after it, then the updater without arguments.
    EXPECT_EQ(m_launches[0], (std::pair<std::string, std::vector<std::string>>{"qel", {range + "F"}}));
    EXPECT_EQ(m_launches[1], (std::pair<std::string, std::vector<std::string>>{"DRAVUpdate", {}}));
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", 5), 1);
    // The main window is expected to be gone only after the loop has run.
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mFrame().mHasWindow());
}
