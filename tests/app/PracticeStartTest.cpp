// Starting a convention practice: the sheet of practice choices with its
// presets, categories, masks and convention settings; the practice dialog's
// generation; and the settings and table a practice starts with.

#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/GeneratorSlices.h"
#include "app/PracticePages.h"
#include "model/Deal.h"
#include "model/Ut.h"
#include "settings/PairProfileFiles.h"
#include "tests/app/DravFixture.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// The caption is the key by which scripts find the sheet and by which mSheetRuns counts it, so it
// must equal the sheet's real title letter for letter.
constexpr const char* kSheet = "Select conventions you would like to practice";

// Drives the whole practice start without a user. A test queues scripts for the sheet and the
// practice dialog, runs the start command with mRunStart, and then reads what the start left in
// the document, the frame and the list of modal runs. Scripts have to be queued first, because the
// sheet and the dialog run and close inside mRunStart.
class PracticeStartTest : public test::CDravTest {
protected:
    // The practice files must be in the program folder before a practice reads them. The handler
    // put on AdvanceToNextDeal replaces dealing with a count, so a successful start stops at a
    // table that is ready but holds no deal, which is the state the tests examine.
    void SetUp() override
    {
        mInstallPracticeFiles();
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mFrame().mOnCommand(NCmd::AdvanceToNextDeal, [this] { ++m_dealsAskedFor; });
    }

    // The live North-South conventions, looked up at each call. Tests write them to set a starting
    // point and read them back after the sheet, which edits the same profile.
    CConventionSettings& mSystem() { return mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions; }

    // Runs the practice start; the sheet and the dialog follow the scripts
    // given (none: cancelled).
    void mRunStart()
    {
        // The command is posted, not executed, so it runs inside the pump below. When the pump
        // returns, each sheet and dialog of this start has already been closed.
        mFrame().mPostCommand(NCmd::StartConventionPractice);
        m_ui.mLoop().mPump();
    }

    // A sheet script that ticks the boxes (page index, control id) and
    // confirms.
    static CHeadlessBackend::TSheetScript mTick(std::vector<std::pair<int, int>> boxes)
    {
        // The list is captured by value because the script runs later, after the arguments of
        // mTick are gone. A click toggles a box, so "ticks" holds for a box that starts clear; one
        // preset from the profile or the request is cleared instead. The pairs are clicked in the
        // order given, and the page comes first because the same control id can occur on two
        // pages.
        return [boxes](CPropertySheetBase& sheet) {
            for (const auto& [page, id] : boxes) {
                sheet.mUserSelectTab(page);
                sheet.mPage(page).mUserClick(id);
            }
            sheet.mUserOK();
        };
    }

    // The practice dialog's inputs as the start gave them; the dialog is
    // cancelled.
    struct TInputs {
        // The numbers start at -1, which no expected result uses, so a dialog that did not run
        // cannot pass for one that was given 0.
        std::vector<int> m_types;
        int m_nearMisses = -1;
        int m_trapDeals = -1;
        bool m_nearMissesAvailable = false;
        bool m_trapDealsAvailable = false;
        int m_mask = -1; // the frame's, while the dialog runs
    };
    // The script keeps a reference to the inputs, so they must outlive the mRunStart that follows.
    // Cancelling the dialog brings the sheet up again; with no second sheet script queued that one
    // is cancelled, which ends the start.
    void mCaptureInputs(TInputs& inputs)
    {
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this, &inputs](CDialogBase& dialog) {
            // A cast to a reference throws if another dialog were opened under this template, so a
            // wrong dialog cannot be read by mistake.
            auto& practice = dynamic_cast<CConventionsPracticeDlg&>(dialog);
            // The values are matched to TInputs by position. Two neighbours are both int and two
            // are both bool, so a changed field order would compile and swap them silently. The
            // mask is read here because it is wanted as it stands while the dialog runs.
            inputs = {practice.m_dealTypes, practice.m_nearMisses, practice.m_trapDeals,
                      practice.m_nearMissesAvailable, practice.m_trapDealsAvailable, mFrame().m_practiceMask};
            dialog.mUserClick(IDCANCEL);
        });
    }

    // Counts the sheets of the whole test so far, those of earlier starts included. A test with
    // several starts therefore compares differences.
    int mSheetRuns() const
    {
        return static_cast<int>(std::count_if(m_ui.mModalRuns().begin(), m_ui.mModalRuns().end(),
                                              [](const auto& run) { return run.m_caption == kSheet; }));
    }

    // How often a practice start got as far as asking for its first deal: 1 after a good start, 0
    // when it was cancelled or its messages could not be read.
    int m_dealsAskedFor = 0;
};

} // namespace

// The request is a bit mask: 0x700 is 0x400 + 0x200 + 0x100 and ticks all three transfer boxes,
// while 0x200 ticks the middle one. 0x3800 has bits outside 0x700 and ticks nothing here. The -1
// has every bit set, so it must be recognised as "no request" before its bits are tested. In each
// case the sheet opens on the Jacoby page.
TEST_F(PracticeStartTest, ARequestPresetsOnlyTheJacobyTransferChoices)
{
    const struct {
        int m_request;
        int m_ticked;
    } cases[] = {{0x700, 1}, {0x200, 1}, {0, 0}, {0x3800, 0}, {-1, 0}};
    // A cancelled request hands back to QEL, which stays open here.
    mFrame().mOnCommand(NCmd::AppExit, [] {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_request);
        // If another page is active, the list stays empty and the comparison with three values
        // fails as well.
        std::vector<int> checks;
        bool onJacoby = false;
        m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
            auto* page = dynamic_cast<COptionsPage2*>(sheet.mActivePage());
            onJacoby = page != nullptr;
            if (page != nullptr)
                for (int id : {2514, 2515, 2516})
                    checks.push_back(page->mIsDlgButtonChecked(id));
            sheet.mUserCancel();
        });
        mFrame().m_practiceRequest = c.m_request;
        mRunStart();
        EXPECT_TRUE(onJacoby);
        // The outer two boxes share one expectation: 0x700 gives {1, 1, 1} and 0x200 gives {0, 1,
        // 0}, in the order 2514, 2515, 2516.
        const int all = c.m_request == 0x700 ? 1 : 0;
        EXPECT_EQ(checks, (std::vector<int>{all, c.m_ticked, all}));
    }
}

// Two starts, one with a single choice and one with all of them, show how boxes turn into deal
// types, a mask and the extra deals offered. The single choice 2515 yields type 92 and bit 0x200,
// with trap deals available and near misses not.
TEST_F(PracticeStartTest, TheTickedChoicesMakeTheCategoryListAndTheMask)
{
    TInputs inputs;
    m_ui.mScriptSheet(kSheet, mTick({{1, 2515}}));
    mCaptureInputs(inputs);
    mRunStart();
    EXPECT_EQ(inputs.m_types, std::vector<int>{92});
    EXPECT_EQ(inputs.m_mask, 0x200);
    EXPECT_EQ(inputs.m_nearMisses, 0);
    EXPECT_EQ(inputs.m_trapDeals, 1);
    EXPECT_FALSE(inputs.m_nearMissesAvailable);
    EXPECT_TRUE(inputs.m_trapDealsAvailable);
    // Cancelled, the dialog brings the sheet back.
    EXPECT_EQ(mSheetRuns(), 2);

    // All fourteen choices, 2511 to 2524. The mask must have its low fourteen bits set: 2^14 - 1 =
    // 16383 = 0x3FFF. That also needs 2515 to start clear again although the first start ticked
    // it, since a second click on a ticked box would drop bit 0x200.
    m_ui.mScriptSheet(kSheet, mTick({{0, 2511}, {0, 2512}, {0, 2513}, {1, 2514}, {1, 2515}, {1, 2516}, {2, 2517},
                                     {2, 2518}, {3, 2519}, {3, 2520}, {4, 2521}, {4, 2522}, {5, 2523}, {5, 2524}}));
    mCaptureInputs(inputs);
    mRunStart();
    // The order counts in this comparison. The types come in the order of the convention rows,
    // which is neither ascending nor the order of the clicks.
    EXPECT_EQ(inputs.m_types,
              (std::vector<int>{88, 90, 89, 94, 95, 91, 93, 92, 96, 97, 100, 101, 98, 99}));
    EXPECT_EQ(inputs.m_mask, 0x3FFF);
    EXPECT_EQ(inputs.m_nearMisses, 1);
    EXPECT_EQ(inputs.m_trapDeals, 1);
    // The choices also write the conventions they need into the profile, and these stay although
    // the practice dialog was cancelled.
    EXPECT_EQ(mSystem().mGetSlot(JACOBY_2NT_CONVENTION), IS_ON);
    EXPECT_EQ(mSystem().mGetSlot(NEGATIVE_DOUBLE_LIMIT), NEGATIVE_DOUBLE_LIMIT_2S);
    EXPECT_EQ(mSystem().mGetSlot(RESPONSE_OF_2C_TO_1NT), STAYMAN_CONVENTION);
}

// A practice of the transfers has begun and been left; QEL's request for it
// again during an ordinary game, a match or a tournament is no request for
// a practice running now: it asks whether to begin the new practice
// session.
TEST_F(PracticeStartTest, ARequestAfterAFinishedPracticeOfItsKindAsksDuringAnyOtherGame)
{
    // A real practice is begun and left first, so that the frame still holds its mask 0x400. The
    // later request 1792 is 0x700 and contains that bit, so a check of the mask alone would take
    // the finished practice for one still running.
    m_ui.mScriptSheet(kSheet, mTick({{1, 2514}}));
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
        mGenerateAll(dialog);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    mFrame().mOnCommand(NCmd::AdvanceToNextDeal, [] {});
    mRunStart();
    ASSERT_TRUE(mDoc().m_pGameSettings->mIsConventionPractice());
    ASSERT_EQ(mFrame().m_practiceMask, 0x400);
    // The answer has to be set before the command, because a modal box is waited for inside the
    // command itself.
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReturnToMainMenu));
    m_ui.mLoop().mPump();
    ASSERT_EQ(mDoc().m_pGameSettings->m_mode, 0) << "the practice was left";

    // A request's practice cancelled hands back to QEL, which stays open
    // here.
    mFrame().mOnCommand(NCmd::AppExit, [] {});
    for (int kind : {CGameSettings::kNormalGame, CGameSettings::kMatchGame, CGameSettings::kTournamentGame}) {
        SCOPED_TRACE(kind);
        mDealAtTable("N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 QT64.A83.K5.QT84 52.T54.A632.K762", 3, kind);
        // The Yes of the previous round left 1792 here. Without the reset, the check that No
        // leaves the request at -1 would fail from the second kind of game on.
        mFrame().m_practiceRequest = -1;
        m_ui.mClearMessageBoxes();
        m_ui.mAnswerMessageBox(IDNO);
        // The request arrives as the command-line text of another start of the program: 1792 is
        // 0x700, all three transfer choices. The question is asked in the pump that follows or
        // before it, so the messages are read after the pump.
        m_app->mOnAnotherInstance("1792");
        m_ui.mLoop().mPump();
        ASSERT_EQ(mMessages().size(), 1u);
        EXPECT_EQ(mMessages()[0], CTolvane15App::kTransferQuestion);
        EXPECT_EQ(mFrame().m_practiceRequest, -1) << "No: the game goes on";

        // Yes: the new practice begins with its sheet of choices.
        const int sheets = mSheetRuns();
        m_ui.mAnswerMessageBox(IDYES);
        m_app->mOnAnotherInstance("1792");
        m_ui.mLoop().mPump();
        EXPECT_EQ(mFrame().m_practiceRequest, 1792);
        EXPECT_EQ(mSheetRuns(), sheets + 1);
        // Ends the game before the next kind is dealt at the table.
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

// Control 2514 on page 0 is the box for knowing the transfers, while 2514 on page 1 is a practice
// choice. In the first start no transfer is practised, so clearing the box switches the convention
// off. In the second a transfer choice, 2516, is ticked, and the convention must be on although
// the first start left it off.
TEST_F(PracticeStartTest, KnowingJacobyTransfersCountsOnlyWithoutATransferChoice)
{
    TInputs inputs;
    mSystem().mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    // The box starts ticked from the profile; a click clears it.
    m_ui.mScriptSheet(kSheet, mTick({{0, 2511}, {0, 2514}}));
    mCaptureInputs(inputs);
    mRunStart();
    EXPECT_EQ(mSystem().mGetSlot(JACOBY_TRANSFERS), IS_OFF);

    m_ui.mScriptSheet(kSheet, mTick({{0, 2511}, {1, 2516}}));
    mCaptureInputs(inputs);
    mRunStart();
    EXPECT_EQ(mSystem().mGetSlot(JACOBY_TRANSFERS), IS_ON);
}

TEST_F(PracticeStartTest, EveryChoiceIsSpeltAlike)
{
    // "Practice making ...", "Practice responding to ...": one spelling on
    // every page.
    CPairProfile northSouth;
    COptionsPage1 stayman(northSouth);
    COptionsPage2 jacoby(northSouth);
    COptionsPage3 weakTwos;
    COptionsPage4 michaels;
    COptionsPage5 jacoby2NT;
    COptionsPage6 negativeDoubles;
    // The pages are of different classes, so the list's element type has to be written out; the
    // braces alone could not settle on a common pointer type.
    for (const CDialogBase* page : std::initializer_list<const CDialogBase*>{&stayman, &jacoby, &weakTwos, &michaels,
                                                                             &jacoby2NT, &negativeDoubles})
        for (const CControlTemplate& control : page->mTemplate().mControls())
            if (control.m_text.starts_with("Practice ")) {
                // "Practice " is nine characters long, so index 9 is the first letter of the word
                // after it. The cast is needed because islower is undefined for a negative char.
                EXPECT_TRUE(std::islower(static_cast<unsigned char>(control.m_text[9]))) << control.m_text;
            }
}

// The profile starts at 12-14, and both pages show the 15-17 button as chosen for it. A click
// writes to the profile at once, without waiting for OK, and the other page shows the new range
// when its tab is selected.
TEST_F(PracticeStartTest, BothPagesShowAndSetTheProfilesOneNotrumpRange)
{
    mSystem().mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_12_14, false);
    std::vector<int> seen;
    int rangeAfterClick = 0;
    m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
        seen.push_back(sheet.mPage(1).mIsDlgButtonChecked(COptionsPage2::IDC_RANGE_15_17));
        sheet.mUserSelectTab(0);
        CPropertyPageBase& stayman = sheet.mPage(0);
        seen.push_back(stayman.mIsDlgButtonChecked(COptionsPage1::IDC_RANGE_15_17));
        stayman.mUserClick(COptionsPage1::IDC_RANGE_15_17);
        // Read inside the script, between the two clicks, since the 16-18 click that follows
        // overwrites the slot.
        rangeAfterClick = mSystem().mGetSlot(ONE_NT_OPENING_RANGE);
        stayman.mUserClick(COptionsPage1::IDC_RANGE_16_18);
        sheet.mUserSelectTab(1);
        seen.push_back(sheet.mPage(1).mIsDlgButtonChecked(COptionsPage2::IDC_RANGE_16_18));
        sheet.mUserCancel();
    });
    mRunStart();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(rangeAfterClick, ONE_NT_15_17);
    // The range stays changed although the sheet was cancelled.
    EXPECT_EQ(mSystem().mGetSlot(ONE_NT_OPENING_RANGE), ONE_NT_16_18);
}

// The range chosen on the sheet stands whatever the convention rows set
// after it: weak twos bring 15-17 with them in the profile's system. Both
// pages carry the radio, and the rows run in their own order, so the choice
// is tried on each page with the weak-two rows ticked before and after it.
TEST_F(PracticeStartTest, TheRangeChosenOnTheSheetStandsOverTheConventionRows)
{
    // One way of choosing 16-18: the page that carries the radio button, and whether the weak-two
    // boxes are clicked before it or after it.
    struct TCase {
        int m_page;
        int m_radio;
        bool m_weakTwosFirst;
    };
    const TCase cases[] = {{0, COptionsPage1::IDC_RANGE_16_18, false},
                           {1, COptionsPage2::IDC_RANGE_16_18, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.m_page << (c.m_weakTwosFirst ? ", weak twos first" : ""));
        // Both slots are put back for each case, to strong twos and 15-17. Otherwise the second
        // case would start with the results of the first and could pass without the sheet changing
        // anything.
        mSystem().mSetSlot(TWO_LEVEL_OPENINGS, STRONG_TWOS, false);
        mSystem().mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
        const std::vector<std::pair<int, int>> weakTwos = {{2, 2517}, {2, 2518}};
        std::vector<std::pair<int, int>> clicks = {{c.m_page, c.m_radio}, {1, 2515}};
        // The clicks come out as radio, 2515, 2517, 2518 in the first case and 2517, 2518, radio,
        // 2515 in the second.
        clicks.insert(c.m_weakTwosFirst ? clicks.begin() : clicks.end(), weakTwos.begin(), weakTwos.end());
        m_ui.mScriptSheet(kSheet, mTick(clicks));
        // The set of the Jacoby Transfer Response: South opens 1NT in the
        // profile's range, and super-accepts with its top.
        std::vector<CPracticeDeal> set;
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this, &set](CDialogBase& dialog) {
            dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "6");
            mGenerateAll(dialog);
            // The set is copied while the dialog is still open, because cancelling it brings the
            // sheet back and the start goes on from there.
            set = mDoc().m_practiceDeals;
            dialog.mUserClick(IDCANCEL);
        });
        mRunStart();
        EXPECT_EQ(mSystem().mGetSlot(TWO_LEVEL_OPENINGS), WEAK_TWOS);
        EXPECT_EQ(mSystem().mGetSlot(ONE_NT_OPENING_RANGE), ONE_NT_16_18);
        // Choice 1 stands for 16-18, so the page's reading of the profile agrees with the slot
        // checked above.
        EXPECT_EQ(COneNTRangePage::mRangeChoice(mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH]), 1);
        ASSERT_FALSE(set.empty());
        bool superAccepted = false;
        for (const CPracticeDeal& deal : set) {
            if (deal.m_dealType != 92)
                continue;
            // The cards are rebuilt from the deal number alone, so the check looks at South's real
            // hand and not at anything the generator noted about it.
            const int hcp = CUt::mHighCardPoints(CDeal(deal.m_dealNumber).mHand(SOUTH));
            EXPECT_GE(hcp, 16) << "deal " << deal.m_dealNumber;
            EXPECT_LE(hcp, 18) << "deal " << deal.m_dealNumber;
            // A hard deal of type 92 is the super-accept, which needs the top of the range: 18
            // points in 16-18. With 15-17 still in force the top would be 17, so this catches a
            // generator that was given the old range.
            if (deal.m_isHardDeal) {
                superAccepted = true;
                EXPECT_EQ(hcp, 18) << "deal " << deal.m_dealNumber;
            }
        }
        // Makes sure the loop met at least one hard deal; with none, the check for 18 points would
        // have passed without testing anything.
        EXPECT_TRUE(superAccepted);
    }
}

// The request presets the three transfer boxes, so the script's clicks clear them and OK is
// pressed with nothing chosen. The start then reports it, drops the request to 0 and opens the
// sheet again, where box 2514 is no longer preset.
TEST_F(PracticeStartTest, NothingChosenSaysSoAndShowsTheSheetAgain)
{
    mFrame().m_practiceRequest = 0x700;
    m_ui.mScriptSheet(kSheet, [](CPropertySheetBase& sheet) {
        auto& page = dynamic_cast<COptionsPage2&>(*sheet.mActivePage());
        for (int id : {2514, 2515, 2516})
            page.mUserClick(id);
        sheet.mUserOK();
    });
    int preselected = -1;
    int request = -1;
    m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
        preselected = sheet.mActivePage()->mIsDlgButtonChecked(2514);
        request = mFrame().m_practiceRequest;
        sheet.mUserCancel();
    });
    mRunStart();
    EXPECT_EQ(mMessageCount("You did not select any conventions to practice."), 1);
    EXPECT_EQ(mSheetRuns(), 2);
    EXPECT_EQ(preselected, 0);
    EXPECT_EQ(request, 0);
}

TEST_F(PracticeStartTest, ACancelledSheetSavesTheProfileAndGoesBackToQelOrTheOpeningScreen)
{
    int exits = 0;
    mFrame().mOnCommand(NCmd::AppExit, [&] { ++exits; });
    const std::filesystem::path profile = mProfileFile("DRAV_Profile");
    mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_levels.mSetAllLevels(2);

    // DRAV runs for QEL's request: QEL is running, also when it was started
    // on its own and not from DRAV, and DRAV closes.
    for (int notRunning : {0, 1}) {
        // Both stored values are tried. The flag must read 0 afterwards in either case, so the
        // second pass proves that the start writes it and does not just leave it alone.
        m_store.mWriteInt("Control", "QEL is not running", notRunning);
        mFrame().m_practiceRequest = 1792;
        // The old file is removed so that finding one after the start proves the cancelled sheet
        // saved the profile.
        std::filesystem::remove(profile);
        mRunStart();
        // The count runs on over both passes: 1 after the first and 2 after the second, one exit
        // for each cancelled request.
        EXPECT_EQ(exits, 1 + notRunning);
        EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 0);
        EXPECT_TRUE(std::filesystem::exists(profile));
        EXPECT_NE(mDoc().m_pGameSettings->m_mode, 0);
    }

    // Without a request: the opening screen.
    m_store.mWriteInt("Control", "QEL is not running", 0);
    mFrame().m_practiceRequest = -1;
    std::filesystem::remove(profile);
    mRunStart();
    // Still 2 from the loop above: without a request the program stays open and shows its opening
    // screen, mode 0.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_TRUE(std::filesystem::exists(profile));
    std::ifstream written(profile);
    const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("ONE_NT_OPENING_RANGE"), std::string::npos);
}

// A file of the default profile refused at start-up (a level line too long
// to be read): the partnership that cannot read it plays the default
// profile, and the sheet, closed either way, writes none of the profile's
// files, so the lead and signal lines of the profile file, which read
// whole, stay as they were. With East-West's level file refused, North-
// South still plays the profile as read.
TEST_F(PracticeStartTest, TheSheetWritesNoFileOfAProfileRefusedAtStart)
{
    const std::filesystem::path folder = mProgramDirectory() / "PairProfiles";
    const auto contents = [](const std::filesystem::path& file) {
        // Binary mode keeps the line ends as they are, so the later comparison is byte for byte.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The profile as delivered, read before any file is damaged, is the standard for what
    // North-South should play when its own file is whole.
    CPairProfile delivered;
    ASSERT_TRUE(CPairProfileFiles(mProgramDirectory()).mRead("DRAV_Profile", NORTH_SOUTH, delivered, delivered).m_ok);
    for (const char* damaged : {"DRAV_Profile-ns.tql", "DRAV_Profile-ew.tql"}) {
        SCOPED_TRACE(damaged);
        // Copying the delivered files over the folder also repairs the file damaged in the
        // previous round, so each round has one damaged file.
        std::filesystem::copy(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "PairProfiles", folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::string levels = contents(folder / damaged);
        levels.insert(levels.find('\t'), std::string(300, ' '));
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement, before the snapshot below reads it.
        std::ofstream(folder / damaged, std::ios::binary) << levels;
        // The snapshot is taken after the damage, so the damaged file too must come through
        // unchanged.
        std::map<std::string, std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            before[entry.path().filename().string()] = contents(entry.path());
        // Profiles are read at start-up, so the program is ended and started anew to meet the
        // damaged file.
        m_app.reset();
        m_ui.mClearMessageBoxes();
        mStart();
        EXPECT_EQ(mMessages(), std::vector<std::string>{"Error reading profile from file!\n" +
                                                        (folder / damaged).string() +
                                                        ": line 1 is longer than 255 characters.\n\n"
                                                        "Until the file is repaired, the default profile is "
                                                        "played. Options > Set 1NT Range writes the file again."});
        // With the East-West file damaged, North-South must equal the delivered profile; with its
        // own file damaged, it must differ, since it then plays the default one.
        const bool northSouthRead = std::string(damaged) == "DRAV_Profile-ew.tql";
        const CPairProfile& northSouth = mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH];
        EXPECT_EQ(CPairProfileFiles::mProfileText(northSouth) == CPairProfileFiles::mProfileText(delivered),
                  northSouthRead);

        // Cancelled, then OK with a choice (the practice dialog cancelled,
        // the sheet again, cancelled).
        const int runs = mSheetRuns();
        mRunStart();
        m_ui.mScriptSheet(kSheet, mTick({{1, 2515}}));
        mRunStart();
        // One sheet in the first start, which is cancelled, and two in the second: the one
        // confirmed and the one the cancelled practice dialog brings back.
        EXPECT_EQ(mSheetRuns() - runs, 3);
        for (const auto& [name, text] : before)
            EXPECT_EQ(contents(folder / name), text) << name;
    }
}

// Follows a confirmed practice to its end. The three option boxes are clicked away from their
// starting state, so the settings checked below must have come from the dialog.
TEST_F(PracticeStartTest, PracticeSetsUpTheTableForThePracticeSet)
{
    m_ui.mScriptSheet(kSheet, mTick({{1, 2514}}));
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "2");
        dialog.mUserClick(CConventionsPracticeDlg::IDC_ANNOUNCE);         // on
        dialog.mUserClick(CConventionsPracticeDlg::IDC_BID_TO_COMPLETION); // on
        dialog.mUserClick(CConventionsPracticeDlg::IDC_AS_SEQUENCES);      // off
        mGenerateAll(dialog);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    // Set to 3 so that the 0 expected afterwards shows the start resetting the East-West levels.
    mDoc().m_pGameSettings->m_profiles[EAST_WEST].m_levels.mSetAllLevels(3);
    mRunStart();

    const CGameSettings& game = *mDoc().m_pGameSettings;
    const CGuiSettings& gui = *mDoc().m_pGuiSettings;
    EXPECT_EQ(game.m_gameKind, 8);
    EXPECT_EQ(game.m_mode, 2);
    EXPECT_EQ(game.m_dealSourceType, 5);
    EXPECT_EQ(game.m_scoringKind, 4);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_EQ(game.m_PlayerType[seat], seat == SOUTH);
        EXPECT_EQ(gui.m_handShown[seat], seat == SOUTH);
    }
    EXPECT_EQ(game.m_profiles[EAST_WEST].m_levels.m_biddingLevel, 0);
    EXPECT_EQ(game.m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel, 0);
    EXPECT_TRUE(gui.m_announceConvention);
    EXPECT_TRUE(gui.m_bidToCompletion);
    EXPECT_FALSE(gui.m_bidAsSequences);
    ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
    // The table waits here because the request for the first deal is merely counted; it must have
    // been made exactly once, with the two generated deals already in the document.
    EXPECT_EQ(mDoc().m_phase, READY_FOR_ANY_DEAL);
    EXPECT_NE(mDoc().m_pPracticeStrings, nullptr);
    EXPECT_EQ(mDoc().m_practiceDeals.size(), 2u);
    EXPECT_EQ(m_dealsAskedFor, 1);
}

// An end request reaches the innermost window first and then works outwards: the message box, the
// practice dialog, and at last the main window, which must be free to close.
TEST_F(PracticeStartTest, AnEndRequestWhileAMessageBoxIsOpenInThePracticeDialogClosesBothAsCancel)
{
    m_ui.mScriptSheet(kSheet, mTick({{1, 2514}}));
    int answer = 0;
    int afterwards = -1;
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [&](CDialogBase& dialog) {
        // The hook is set before the box is opened, since mAppMessageBox does not return until the
        // box is closed.
        m_ui.mWhileMessageBoxOpen([] { CEndRequest::mRequest(); });
        answer = CUi::mAppMessageBox("Generate the deals?", MB_YESNO, &dialog);
        afterwards = CEndRequest::mOpenModalWindows();
    });
    mRunStart();
    // A Yes/No box has no Cancel to return, so the end request answers it with No.
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(afterwards, 1); // the dialog, ended, returns as its run unwinds
    // The practice dialog was the last window, closed as Cancel.
    ASSERT_FALSE(m_ui.mModalRuns().empty());
    EXPECT_EQ(m_ui.mModalRuns().back().m_templateId, CConventionsPracticeDlg::IDD);
    EXPECT_EQ(m_ui.mModalRuns().back().m_result, IDCANCEL);
    EXPECT_EQ(m_dealsAskedFor, 0);
    // Nothing keeps the main window from closing.
    EXPECT_EQ(CEndRequest::mOpenModalWindows(), 0);
    EXPECT_FALSE(mView().mIsBusy());
    mFrame().mNativeClose();
    EXPECT_FALSE(mFrame().mHasWindow());
}

TEST_F(PracticeStartTest, AMissingMessageFileLeavesTheTableWithoutADeal)
{
    // The file is removed after the program has started, because the messages are read when a
    // practice begins. The table is still built, but with no message strings no deal is asked for.
    std::filesystem::remove(mProgramDirectory() / "CPractice" / "StringNewDBEng.in");
    m_ui.mScriptSheet(kSheet, mTick({{1, 2514}}));
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
        mGenerateAll(dialog);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    mRunStart();
    EXPECT_EQ(mMessageCount("Could not locate the Convention Practice Database String file"), 1);
    EXPECT_NE(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(mDoc().m_pPracticeStrings, nullptr);
    EXPECT_EQ(m_dealsAskedFor, 0);
}

TEST_F(PracticeStartTest, ADamagedMessageFileIsNamedAndLeavesTheTableWithoutADeal)
{
    // The database copied over the messages decodes but holds none.
    const std::filesystem::path practice = mProgramDirectory() / "CPractice";
    // Unlike a file that is absent, this one can be opened and decoded and then proves to hold no
    // messages, so the error has to name it as damaged.
    std::filesystem::copy_file(practice / "ConvPracticeNewDBDemo.in", practice / "StringNewDBEng.in",
                               std::filesystem::copy_options::overwrite_existing);
    m_ui.mScriptSheet(kSheet, mTick({{1, 2514}}));
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
        mGenerateAll(dialog);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    mRunStart();
    EXPECT_EQ(mMessageCount("The practice messages file " + (practice / "StringNewDBEng.in").string() +
                            " is damaged: it holds no practice message. Install the program's data files again "
                            "to restore it (in the program's source folder, \"make run\" builds them again)."),
              1);
    EXPECT_EQ(mDoc().m_pPracticeStrings, nullptr);
    EXPECT_EQ(m_dealsAskedFor, 0);
}

TEST_F(PracticeStartTest, ASecondStartAskedForWhileTheSheetIsOpenRunsAfterIt)
{
    int sheetsOpenAtOnce = 0;
    int open = 0;
    auto script = [&](CPropertySheetBase& sheet) {
        sheetsOpenAtOnce = std::max(sheetsOpenAtOnce, ++open);
        // Posting and pumping inside the script gives the second start its chance to run while the
        // first sheet is open. It must wait and not be lost: two sheets are counted at the end.
        mFrame().mPostCommand(NCmd::StartConventionPractice);
        m_ui.mLoop().mPump();
        --open;
        sheet.mUserCancel();
    };
    m_ui.mScriptSheet(kSheet, script);
    m_ui.mScriptSheet(kSheet, [&](CPropertySheetBase& sheet) {
        ++open;
        sheet.mUserCancel();
        --open;
    });
    mRunStart();
    EXPECT_EQ(sheetsOpenAtOnce, 1);
    EXPECT_EQ(mSheetRuns(), 2);
}

// ---- The practice dialog ----

namespace {

// Runs the practice dialog directly, without the sheet, so a test can stop between two slices of a
// generation, replace the database or supply its own clock. The inputs the sheet would give are
// set in mRun.
class PracticeDialogTest : public PracticeStartTest {
protected:
    void SetUp() override
    {
        PracticeStartTest::SetUp();
        // As the Jacoby Transfers page leaves the profile.
        mSystem().mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    }

    // Runs the dialog for the Jacoby Transfer Bid deals; the script acts
    // while it runs.
    int mRun(std::function<void(CConventionsPracticeDlg&)> script, const CClock& clock = CClock::mSteady())
    {
        // Capturing the script by reference is enough, because the dialog runs to its end within
        // this call. The clock is passed on by reference too and has to live as long.
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [&script](CDialogBase& dialog) {
            script(dynamic_cast<CConventionsPracticeDlg&>(dialog));
        });
        CConventionsPracticeDlg dialog(mDoc(), &mFrame(), clock);
        dialog.m_dealTypes = {91};
        dialog.m_nearMissesAvailable = true;
        return dialog.mDoModal();
    }
    // The numbers in the document's own order, left unsorted so that a test can tell one order of
    // the same deals from another.
    std::vector<int> mNumbers() const
    {
        std::vector<int> numbers;
        for (const CPracticeDeal& deal : mDoc().m_practiceDeals)
            numbers.push_back(deal.m_dealNumber);
        return numbers;
    }
    // The const mNumbers needs a const way to the document. Declaring it hides the inherited mDoc,
    // which the using line brings back for tests that change the document.
    const CTolvane15Doc& mDoc() const { return *m_app->mDoc(); }
    using PracticeStartTest::mDoc;
    void mWriteDatabase(const std::string& text)
    {
        // The text is encoded as the dialog expects its database and written in binary, so that no
        // byte is changed on the way. It replaces the installed file, and the dialog's next
        // generation reads it.
        std::ofstream(mProgramDirectory() / "CPractice" / "ConvPracticeNewDBDemo.in", std::ios::binary)
            << CHuffmanEncoder::mEncode(text);
    }
    // The slices' timer fires once, after the pause between slices.
    void mTick()
    {
        // Moves the loop's timers by one pause, which lets a single slice run. This name hides the
        // inherited mTick that builds sheet scripts, so that one is not reachable by its plain
        // name in these tests.
        m_ui.mLoop().mAdvance(CGeneratorSlices::kPauseMs);
        m_ui.mLoop().mPump();
    }
    // Generates from the seed typed in, the deals sorted.
    std::vector<int> mGenerateFrom(const std::string& seed)
    {
        // The result is sorted because the order of a set can change between generations; two
        // calls are meant to be compared by which deals they found.
        mRun([this, seed](CConventionsPracticeDlg& dialog) {
            dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "2");
            dialog.mUserType(CConventionsPracticeDlg::IDC_STARTING_SEED, seed);
            mGenerateAll(dialog);
            dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
        });
        std::vector<int> numbers = mNumbers();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

// A deal pattern some deal meets, but no generation finds: South holds
// 37 high-card points.
constexpr const char* kRarePattern = "#BEGIN_DEAL_SPEC 91 NORMAL TRUE 1 #BEGIN_HAND_CONSTRAINT 2 { SOUTH 37 37 } "
                                     "#END_HAND_CONSTRAINT #END_DEAL_SPEC";

} // namespace

TEST_F(PracticeDialogTest, TheSeedIsTakenAsAPositiveNumber)
{
    // A seed of 0 counts as 1, and -404 as 404. The last comparison shows that the seed matters at
    // all; without it, a dialog that ignored the seed would pass the first two.
    EXPECT_EQ(mGenerateFrom("0"), mGenerateFrom("1"));
    EXPECT_EQ(mGenerateFrom("-404"), mGenerateFrom("404"));
    EXPECT_NE(mGenerateFrom("404"), mGenerateFrom("1"));
}

TEST_F(PracticeDialogTest, StopKeepsTheDealsFoundSoFar)
{
    const int result = mRun([this](CConventionsPracticeDlg& dialog) {
        // 30000 is within the limit of 32767 and far more than one slice finds, so the generation
        // is still running when Stop is pressed.
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "30000");
        dialog.mUserClick(IDOK);
        // The click alone does not change the button; its text becomes "Stop" once the loop has
        // run.
        EXPECT_EQ(dialog.mGetDlgItemText(IDOK), "&Generate");
        m_ui.mLoop().mPump();
        // Stop is pressed once the first slice has run; the generation
        // ends at the next tick.
        mTick();
        EXPECT_EQ(dialog.mGetDlgItemText(IDOK), "Stop");
        EXPECT_FALSE(dialog.mIsControlEnabled(IDCANCEL));
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        mTick();
        // A stopped generation does not count as having run, yet its deals can be practised. The
        // button now reads "Generate" without the "&" it had at first, and the seed box stays
        // locked.
        EXPECT_FALSE(dialog.mHasRun());
        EXPECT_FALSE(dialog.mIsGenerating());
        EXPECT_EQ(dialog.mGetDlgItemText(IDOK), "Generate");
        EXPECT_TRUE(dialog.mIsControlEnabled(CConventionsPracticeDlg::IDC_PRACTICE));
        EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
        EXPECT_FALSE(dialog.mIsControlEnabled(CConventionsPracticeDlg::IDC_STARTING_SEED));
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST),
                  static_cast<int>(mDoc().m_practiceDeals.size()));
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_LT(mDoc().m_practiceDeals.size(), 60000u);
}

TEST_F(PracticeDialogTest, StoppedBeforeAnyDealPracticeIsStillOffered)
{
    mRun([this](CConventionsPracticeDlg& dialog) {
        dialog.mUserClick(IDOK);
        // The same button is pressed twice with no pump between, so the stop is already waiting
        // when the first slice would begin and no deal is found.
        dialog.mUserClick(IDOK); // Stop, before the first slice
        m_ui.mLoop().mPump();
        mTick();
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 0);
        EXPECT_TRUE(dialog.mIsControlEnabled(CConventionsPracticeDlg::IDC_PRACTICE));
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    EXPECT_TRUE(mDoc().m_practiceDeals.empty());
}

TEST_F(PracticeDialogTest, AMissingDatabaseIsReportedAndTheNextPressTriesAgain)
{
    const std::filesystem::path database = mProgramDirectory() / "CPractice" / "ConvPracticeNewDBDemo.in";
    // Renamed, not deleted, so that the script can put the file back while the dialog is still
    // open.
    std::filesystem::rename(database, mProgramDirectory() / "elsewhere.in");
    mRun([&](CConventionsPracticeDlg& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        EXPECT_EQ(mMessageCount("Could not locate the Convention Practice Database file."), 1);
        // The failed attempt must leave the dialog idle, or the next press of the button would not
        // begin a generation.
        EXPECT_TRUE(dialog.m_idle);
        std::filesystem::rename(mProgramDirectory() / "elsewhere.in", database);
        mGenerateAll(dialog);
        EXPECT_GT(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 0);
        dialog.mUserClick(IDCANCEL);
    });
    // Still 1: the second press found the file and reported nothing.
    EXPECT_EQ(mMessageCount("Could not locate the Convention Practice Database file."), 1);
}

TEST_F(PracticeDialogTest, AMalformedEntryIsShownAndChangesNothing)
{
    // Three empty deals stand in for an earlier set. Finding three at the end shows that the
    // failed generation did not clear or replace them.
    mDoc().m_practiceDeals.resize(3);
    // MAYBE stands where the readable patterns have TRUE, so reading fails at this entry before
    // any deal is tried.
    mWriteDatabase("#BEGIN_DEAL_SPEC 91 NORMAL MAYBE 1 #END_DEAL_SPEC");
    mRun([this](CConventionsPracticeDlg& dialog) {
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        const std::filesystem::path database = mProgramDirectory() / "CPractice" / "ConvPracticeNewDBDemo.in";
        EXPECT_EQ(mMessageCount("The practice database file " + database.string() +
                                " is damaged: a deal pattern cannot be read (Inavlid Boolean). Install the "
                                "program's data files again to restore it (in the program's source folder, "
                                "\"make run\" builds them again)."),
                  1);
        EXPECT_TRUE(dialog.m_idle);
        EXPECT_FALSE(dialog.mIsGenerating());
        // The dialog is back as it opened: "&Generate", the seed free to edit and Practice
        // unavailable. After a generation that was stopped, the seed is locked and Practice is
        // offered.
        EXPECT_EQ(dialog.mGetDlgItemText(IDOK), "&Generate");
        EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
        EXPECT_TRUE(dialog.mIsControlEnabled(CConventionsPracticeDlg::IDC_STARTING_SEED));
        EXPECT_FALSE(dialog.mIsControlEnabled(CConventionsPracticeDlg::IDC_PRACTICE));
        dialog.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(mDoc().m_practiceDeals.size(), 3u);
}

TEST_F(PracticeDialogTest, MoreDealsPerConventionThanTheGeneratorCountsAreRefused)
{
    mRun([this](CConventionsPracticeDlg& dialog) {
        // 70000 is above 32767, the highest count accepted. The press must start nothing, and the
        // message must give the limit; the rest of its wording is left open.
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "70000");
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        EXPECT_TRUE(dialog.m_idle);
        EXPECT_FALSE(dialog.mIsGenerating());
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 0);
        dialog.mUserClick(IDCANCEL);
    });
    ASSERT_FALSE(mMessages().empty());
    EXPECT_NE(mMessages().back().find("32767"), std::string::npos) << mMessages().back();
}

TEST_F(PracticeDialogTest, TheCountersChangeAtMostOnceASecond)
{
    // A deal pattern no generation finds: South holds 37 high-card points.
    mWriteDatabase(kRarePattern);
    // The counters are timed by this clock, which moves by mAdvance alone and not with the loop's
    // timers. The test can so run slices without any time passing for the counters.
    test::CFakeClock clock;
    std::vector<std::string> tested;
    mRun([&](CConventionsPracticeDlg& dialog) {
        auto seen = [&] { tested.push_back(dialog.mGetDlgItemText(CConventionsPracticeDlg::IDC_TESTED)); };
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        // Each check runs between two slices of the generation.
        mTick();
        seen();
        // At 999 ms the count shown must still be 0 although another slice has run; the one
        // further millisecond makes 1000, and the next slice may show the new count.
        clock.mAdvance(999);
        mTick();
        seen();
        clock.mAdvance(1);
        mTick();
        seen();
        // The generation has to be stopped first, because Cancel is unavailable while it runs.
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        mTick();
        dialog.mUserClick(IDCANCEL);
    }, clock);
    ASSERT_EQ(tested.size(), 3u);
    EXPECT_EQ(tested[0], "0");
    EXPECT_EQ(tested[1], "0");
    EXPECT_NE(tested[2], "0");
}

TEST_F(PracticeDialogTest, ASecondGenerationGivesTheSameDealsInAnotherOrder)
{
    std::vector<int> first;
    mRun([&](CConventionsPracticeDlg& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "8");
        mGenerateAll(dialog);
        // Taken between the two generations, since the second one replaces the deals in the
        // document.
        first = mNumbers();
        mGenerateAll(dialog);
        // The list shows the second generation's deals alone.
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 8);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    std::vector<int> second = mNumbers();
    ASSERT_EQ(first.size(), 8u);
    // Compared unsorted the two lists must differ, and sorted they must be equal: the same eight
    // deals in another order.
    EXPECT_NE(first, second);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, second);
}

TEST_F(PracticeDialogTest, PatternsNoDealCanMeetAreRefusedBeforeTheGeneration)
{
    // South's high-card points from 9 to 8: the Jacoby Transfer Bid deals
    // could never be found.
    const std::string impossible = "#BEGIN_DEAL_SPEC 91 NORMAL TRUE 1 #BEGIN_HAND_CONSTRAINT 2 { SOUTH 9 8 } "
                                   "#END_HAND_CONSTRAINT #END_DEAL_SPEC";
    // A minimum of 9 above a maximum of 8 can be seen from the pattern itself, so the dialog
    // refuses at once and does not search without end.
    mWriteDatabase(impossible);
    // Three placeholder deals again, which the refusal must leave in place.
    mDoc().m_practiceDeals.resize(3);
    mRun([this](CConventionsPracticeDlg& dialog) {
        dialog.mUserClick(IDOK);
        m_ui.mLoop().mPump();
        const std::filesystem::path database = mProgramDirectory() / "CPractice" / "ConvPracticeNewDBDemo.in";
        EXPECT_EQ(mMessageCount("The practice database file " + database.string() +
                                " is damaged: no deal can meet its deal patterns of Jacoby Transfer Bid (South's "
                                "minimum high-card points (9) are above the maximum (8)). Install the program's "
                                "data files again to restore it (in the program's source folder, \"make run\" "
                                "builds them again)."),
                  1)
            << (mMessages().empty() ? "" : mMessages().back());
        EXPECT_FALSE(dialog.mHasRun());
        EXPECT_TRUE(dialog.m_idle);
        EXPECT_EQ(dialog.mGetDlgItemText(IDOK), "&Generate");
        EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
        dialog.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(mDoc().m_practiceDeals.size(), 3u);

    // Another pattern of the same kind that deals can meet: the
    // generation runs.
    mWriteDatabase(impossible + " #BEGIN_DEAL_SPEC 91 NORMAL TRUE 1 #BEGIN_HAND_CONSTRAINT 2 { SOUTH 0 20 } "
                                "#END_HAND_CONSTRAINT #END_DEAL_SPEC");
    mRun([this](CConventionsPracticeDlg& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
        mGenerateAll(dialog);
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 1);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
}

TEST_F(PracticeDialogTest, EscapeOrTheCloseBoxWhileGeneratingEndItAndTheDialog)
{
    // The pattern needs a hand too rare to turn up, so the generation cannot finish by itself
    // before the key or the close box is tried.
    mWriteDatabase(kRarePattern);
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        const int result = mRun([&](CConventionsPracticeDlg& dialog) {
            dialog.mUserClick(IDOK);
            m_ui.mLoop().mPump();
            mTick();
            // A failure here leaves the script, not the whole test, since the assertion returns
            // from the lambda.
            ASSERT_TRUE(dialog.mIsGenerating());
            // "&Cancel" is unavailable meanwhile, and the key and the box
            // still answer.
            EXPECT_FALSE(dialog.mIsControlEnabled(IDCANCEL));
            if (closeBox)
                dialog.mNativeClose();
            else
                EXPECT_TRUE(dialog.OnKeyDown(NKey::Escape, NModifier::None));
            EXPECT_FALSE(dialog.mHasRun());
        });
        // Both ways out end as Cancel, although the Cancel button itself was unavailable.
        EXPECT_EQ(result, IDCANCEL);
    }
}
