// The web pages of the program folder and the help book: the File and Help
// menus' commands, the frame's help for every context, F1, and the book
// the build makes.

#include "app/AboutDlg.h"
#include "app/AuctionDlg.h"
#include "app/BiddingFlowchartDlg.h"
#include "app/BiddingFlowchartsDlg.h"
#include "app/BiddingFootnoteDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealGeneratorDlg.h"
#include "app/DealNumberDlg.h"
#include "app/DealsListDlg.h"
#include "app/HandEvaluationDlg.h"
#include "app/HelpTopics.h"
#include "app/IntroToConventionsDlg.h"
#include "app/MainMenu.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "app/OnlineConnectDlg.h"
#include "app/PPLMainDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/PracticePages.h"
#include "app/SpecifiedAuctionDlg.h"
#include "app/TournamentBoardScoreDlg.h"
#include "app/TournamentsDlg.h"
#include "app/WaitingForPlayersDlg.h"
#include "display/1NTRangeDlg.h"
#include "display/AuctionRecordDlg.h"
#include "display/CommentaryDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/DoubleDummySearchDlg.h"
#include "display/EnterHandDlg.h"
#include "display/IMPsTableDlg.h"
#include "display/LastTrickDlg.h"
#include "display/LevelSettingsDlg.h"
#include "display/ParContractDlg.h"
#include "display/PlayRecordDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/RotateHandsDlg.h"
#include "display/ScoreSheets.h"
#include "display/SelectConventionDlg.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "settings/editors/ConventionCardDlg.h"
#include "settings/editors/PairProfPages.h"
#include "settings/editors/SignalsPages.h"
#include "settings/GameSettings.h"
#include "tests/app/DravFixture.h"
#include "tests/support/HelpBook.h"
#include "platform/ui/PropertySheet.h"

#include <algorithm>

namespace test {
namespace {

class HelpTest : public CDravTest {
protected:
    HelpTest() { mNotFirstRun(); }

    std::vector<THelpRequest> mHelpAfter(int command)
    {
        m_ui.mClearHelpRequests();
        EXPECT_TRUE(mFrame().mUserCommand(command)) << command;
        return m_ui.mHelpRequests();
    }
    THelpRequest mTopic(int topic) const { return THelpRequest::mTopic(mBook(), topic); }
    THelpRequest mContents() const { return THelpRequest::mContents(mBook()); }
    std::filesystem::path mBook() const { return mProgramDirectory() / "drav.htb"; }
    void mSetMode(int mode) { mDoc().m_pGameSettings->m_mode = mode; }
};

TEST_F(HelpTest, EachPageCommandOpensItsPageOfTheProgramFolderWithoutAMessage)
{
    // The folder the settings remember is not where the program runs.
    m_store.mWriteString("Settings", "Program Directory", "/nowhere/else/");
    mStart();
    const std::pair<int, const char*> pages[] = {
        {NCmd::ShopOnline, "weborder.html"},       {NCmd::VisitWebPage, "tolvane.html"},
        {NCmd::PrintOrderForm, "orderform.html"},  {NCmd::ViewAdditionalProducts, "qelproducts.html"},
        {NCmd::ReleaseNotes, "release.html"},      {NCmd::PlayAtOnlineService, "online.html"},
    };
    for (const auto& [command, page] : pages) {
        ASSERT_TRUE(mFrame().mUserCommand(command)) << page;
        EXPECT_EQ(m_ui.mOpenedWithDesktop().back(), (mProgramDirectory() / "html" / page).string());
    }
    // The pages are not in the test's program folder: no message says so.
    EXPECT_EQ(mMessages(), std::vector<std::string>{});

    // During a deal the online service and the additional products stay
    // enabled.
    mDealAtTable("N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986", 3,
                 CGameSettings::kNormalGame);
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::PlayAtOnlineService));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ViewAdditionalProducts));
}

TEST_F(HelpTest, TheFramesHelpShowsTheTopicsOfEachContext)
{
    using NDravHelp::mCallsFor;
    const THelpCall contents{EHelpShow::Contents, 0};
    const auto topic = [](int id) { return THelpCall{EHelpShow::Topic, id}; };
    const struct {
        unsigned m_context;
        int m_mode;
        std::vector<THelpCall> m_calls;
    } cases[] = {
        // One request each: the window's own page at once.
        {98311, 3, {topic(98311)}},                 {98409, 0, {topic(98409)}},
        {131289, 0, {topic(131289)}},               {98411, 3, {topic(98411)}},
        // The convention card, the wizard's first and its minor-suit page,
        // General Signals, the thinking times and the name of a profile,
        // on the opening screen and in a game.
        {131236, 0, {topic(131236)}},               {131236, 3, {topic(131236)}},
        {131235, 0, {topic(131235)}},               {132268, 3, {topic(132268)}},
        {131293, 0, {topic(131293)}},               {132262, 0, {topic(132262)}},
        {131246, 3, {topic(131246)}},
        {98412, 0, {topic(98412)}},                 {131283, 0, {topic(131283)}},
        {98414, 0, {topic(132273)}},                {132279, 3, {topic(132279)}},
        {131225, 0, {topic(132273)}},               {131220, 0, {topic(131220)}},
        {132278, 3, {topic(131220)}},               {131212, 3, {topic(131212)}},
        {131200, 0, {contents}},
        {131200, 1, {topic(131212)}},               {131200, 3, {topic(131212)}},
        {NDravHelp::kKeyword, 0, {contents}},       {NDravHelp::kKeyword, 2, {topic(131212)}},
        {98310, 0, {contents}},                     {98377, 3, {topic(131212)}},
        // Windows described together: the card faces, and the windows
        // beside the table with the explanation windows.
        {98368, 3, {topic(98368)}},                 {98372, 0, {topic(98368)}},
        {131238, 3, {topic(98333)}},
        // The print preview, the practice's messages, About Dravell.
        {NDravHelp::kPrintPreview, 3, {topic(123145)}}, {NDravHelp::kPracticeMessages, 2, {topic(131213)}},
        {131172, 0, {topic(131172)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mCallsFor(c.m_context, c.m_mode), c.m_calls) << c.m_context << " at mode " << c.m_mode;
    // At an online table (its lobby too) F1 in the main window opens the
    // page on online play; a dialog there still opens its own.
    EXPECT_EQ(mCallsFor(NDravHelp::kFrameContext, 0, true), std::vector{topic(98403)});
    EXPECT_EQ(mCallsFor(NDravHelp::kFrameContext, 3, true), std::vector{topic(98403)});
    EXPECT_EQ(mCallsFor(131072 + CDealCompleteDlg::IDD, 3, true), std::vector{topic(131222)});
}

TEST_F(HelpTest, ThePrintPreviewAndThePracticesMessagesAskForTheirOwnHelp)
{
    mStart();
    mFrame().mExecuteCommand(NCmd::FilePrintPreview);
    ASSERT_EQ(m_ui.mPreviews().size(), 1u);
    EXPECT_EQ(m_ui.mPreviews().back().m_helpContext, NDravHelp::kPrintPreview);

    // The sheet with nothing ticked: the message says so, on the page on
    // choosing what to practise.
    m_ui.mScriptSheet("Select conventions you would like to practice",
                      [](CPropertySheetBase& sheet) { sheet.mUserOK(); });
    m_ui.mClearMessageBoxes();
    mFrame().mExecuteCommand(NCmd::StartConventionPractice);
    ASSERT_FALSE(m_ui.mMessageBoxes().empty());
    EXPECT_EQ(m_ui.mMessageBoxes().front().m_request.m_text, "You did not select any conventions to practice.");
    EXPECT_EQ(m_ui.mMessageBoxes().front().m_request.m_helpContext, static_cast<unsigned>(NDravHelp::kChoosingPractice));
}

// The window at the end of the auction is the practice's feedback window
// on its one-call template: in ordinary play (OK, Rebid, Play for South) F1
// opens the part of the page on ordinary play that describes it, in a
// practice the part on the feedback.
TEST_F(HelpTest, FOneAtTheEndOfAnOrdinaryAuctionOpensItsOwnPart)
{
    mStart();
    mDealAtTable("N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 QT64.A83.K5.QT84 52.T54.A632.K762", 3,
                 CGameSettings::kNormalGame);
    mDoc().m_command.m_contract = TContract{NORTH, test::CallFromText("4S"), 0};
    mDoc().m_command.m_verb = CV_SPECIFY_CONTRACT;
    mDoc().mRunCommand(true);
    bool shown = false;
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& window) {
        shown = true;
        EXPECT_TRUE(window.mIsControlVisible(CPracticeFeedbackDlg::kPlayForSouthId));
        m_ui.mClearHelpRequests();
        window.mUserHelp();
        EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mTopic(static_cast<int>(NDravHelp::kEndOfAuction))});
        window.mUserClick(IDOK);
    });
    mFrame().mPostCommand(NCmd::PracticeSequenceOver);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(shown);
}

TEST_F(HelpTest, TheHelpMenuAsksTheBookForItsTopics)
{
    mStart();
    const auto book = mBook();
    EXPECT_EQ(mHelpAfter(NCmd::BiddingConventionsHelp), std::vector{mTopic(98379)});
    EXPECT_EQ(mHelpAfter(NCmd::WhatIsTolvane), std::vector{mTopic(98411)});
    EXPECT_EQ(mHelpAfter(NCmd::WhatIsMirelle), std::vector{mTopic(98412)});
    EXPECT_EQ(mHelpAfter(NCmd::HelpContents), std::vector{mContents()});
    EXPECT_EQ(mHelpAfter(NCmd::HelpIndex), std::vector{THelpRequest::mIndex(book)});
    // Getting Started and the other keyword help: the contents on the
    // opening screen, the deal at the table in a game.
    for (const int keyword : {NCmd::GettingStarted, NCmd::HelpSearch, NCmd::ProductHelp, NCmd::ProductLineHelp}) {
        mSetMode(0);
        EXPECT_EQ(mHelpAfter(keyword), std::vector{mContents()}) << keyword;
        mSetMode(3);
        EXPECT_EQ(mHelpAfter(keyword), std::vector{mTopic(131212)}) << keyword;
    }
}

TEST_F(HelpTest, FOneAsksForTheWindowsHelpAndShiftFOneForNothing)
{
    mStart();
    EXPECT_TRUE(mFrame().mUserKey(NKey::F1, NModifier::None));
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mContents()});
    m_ui.mClearHelpRequests();
    mFrame().mUserKey(NKey::F1, NModifier::Shift);
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector<THelpRequest>{});

    // F1 in the 1NT range dialog: the part of the Options page on the range.
    m_ui.mScriptDialog(C1NTRangeDlg::IDD, [](CDialogBase& dialog) { dialog.mUserHelp(); });
    mFrame().mExecuteCommand(NCmd::Set1NTRange);
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mTopic(132279)});

    // F1 on a page of the practice sheet: the same page.
    m_ui.mClearHelpRequests();
    m_ui.mScriptSheet("Select conventions you would like to practice",
                      [](CPropertySheetBase& sheet) { sheet.mUserHelp(); });
    mFrame().mExecuteCommand(NCmd::StartConventionPractice);
    m_ui.mLoop().mPump();
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mTopic(132273)});

    // A topic of the commands during a deal: that topic alone.
    m_ui.mClearHelpRequests();
    mFrame().WinHelp(98311);
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mTopic(98311)});
}

TEST_F(HelpTest, FOneInThePrintingAndProfileDialogsOpensTheirOwnPageWithOneRequest)
{
    mStart();
    const auto helpThenCancel = [](CDialogBase& d) {
        d.mUserHelp();
        d.mUserEscape();
    };
    const auto asked = [this](auto run) {
        m_ui.mClearHelpRequests();
        run();
        m_ui.mLoop().mPump();
        return m_ui.mHelpRequests();
    };

    m_ui.mScriptDialog(CPrintSetOfHandsDlg::IDD, helpThenCancel);
    EXPECT_EQ(asked([&] { mFrame().mExecuteCommand(NCmd::PrintSetOfHands); }), std::vector{mTopic(131289)});

    for (const int command : {NCmd::ConventionCard, NCmd::EastWestPairProfile}) {
        m_ui.mScriptDialog(CConventionCardDlg::IDD, helpThenCancel);
        EXPECT_EQ(asked([&] { mFrame().mExecuteCommand(command); }), std::vector{mTopic(131236)}) << command;
    }

    // The card's Thinking Times... and Leads and Signals...
    const std::pair<int, int> fromTheCard[] = {{CConventionCardDlg::IDC_THINKING_TIMES, CLevelSettingsDlg::IDD},
                                               {CConventionCardDlg::IDC_LEADS_AND_SIGNALS, CSignals::IDD}};
    for (const auto& [button, dialog] : fromTheCard) {
        m_ui.mScriptDialog(CConventionCardDlg::IDD, [button = button](CDialogBase& d) {
            d.mUserClick(button);
            d.mUserClick(IDCANCEL);
        });
        m_ui.mScriptDialog(dialog, helpThenCancel);
        EXPECT_EQ(asked([&] { mFrame().mExecuteCommand(NCmd::ConventionCard); }),
                  std::vector{mTopic(131072 + dialog)})
            << dialog;
    }

    // Every page of the profile wizard, and the Signals sheet its first
    // page opens.
    m_ui.mScriptDialog(CConventionCardDlg::IDD,
                       [](CDialogBase& d) { d.mUserClick(CConventionCardDlg::IDC_EDIT_PROFILE); });
    m_ui.mScriptSheet("Convention Card", [](CPropertySheetBase& sheet) {
        sheet.mUserHelp();
        sheet.mActivePage()->mUserClick(CPairProfPage0::IDC_PLAY_SIGNALS);
        for (int page = 1; page < sheet.mPageCount(); ++page) {
            sheet.mUserNext();
            sheet.mUserHelp();
        }
        sheet.mUserCancel();
    });
    m_ui.mScriptSheet("Signals", [](CPropertySheetBase& sheet) {
        for (int page = 0; page < sheet.mPageCount(); ++page) {
            sheet.mUserSelectTab(page);
            sheet.mUserHelp();
        }
        sheet.mUserCancel();
    });
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDCANCEL); });
    std::vector<THelpRequest> pages;
    for (const int topic : {131235, 131291, 131292, 131293, 131228, 131229, 132268, 131230, 131231, 131232, 131233})
        pages.push_back(mTopic(topic));
    EXPECT_EQ(asked([&] { mFrame().mExecuteCommand(NCmd::ConventionCard); }), pages);
}

TEST_F(HelpTest, ABookThatCannotBeOpenedIsToldOnce)
{
    mStart();
    m_ui.mSetHelpBooksMissing(true);
    mFrame().WinHelp(98311);
    EXPECT_EQ(mMessages().size(), 1u);
}

TEST_F(HelpTest, EveryPageAndHelpCommandHasAnEnabledMenuItem)
{
    const std::vector<int> shown = CMainMenu::mCommandsShown();
    mStart();
    for (const int id : {NCmd::VisitWebPage, NCmd::ShopOnline, NCmd::PrintOrderForm, NCmd::ViewAdditionalProducts,
                         NCmd::ReleaseNotes, NCmd::PlayAtOnlineService, NCmd::HelpContents, NCmd::HelpIndex,
                         NCmd::BiddingConventionsHelp, NCmd::WhatIsTolvane, NCmd::WhatIsMirelle,
                         NCmd::GettingStarted, NCmd::HelpSearch, NCmd::ProductHelp, NCmd::ProductLineHelp}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end()) << id;
        EXPECT_TRUE(mFrame().mIsCommandEnabled(id)) << id;
    }
}

TEST(HelpBook, EveryTopicTheProgramAsksForHasAPageAndTheContentsLeadToEveryPage)
{
    const CHelpBook book(std::filesystem::path(KELVARY_HELP_DIR) / "drav", "drav");
    EXPECT_EQ(book.mFirstTitle(), "Getting Started");
    for (const int id : NDravHelp::mTopicsAskedFor())
        EXPECT_TRUE(book.mHasPage(id)) << id;
    EXPECT_EQ(book.mTopicsWithoutPage(), std::vector<std::string>{});
    EXPECT_EQ(book.mPagesNotInContents(), std::vector<std::string>{});
    EXPECT_EQ(book.mTopicsNotInIndex(), std::vector<std::string>{});
}

// F1 in a dialog asks the frame for 131072 + its template, on the opening
// screen or in a game: each dialog that has a page opens that page, at
// the part about the dialog.
TEST(HelpBook, FOneInEachDialogOpensItsOwnPage)
{
    const CHelpBook book(std::filesystem::path(KELVARY_HELP_DIR) / "drav", "drav");
    const std::pair<int, const char*> cases[] = {
        // Practice and the table.
        {COptionsPage1::IDD, "choosing.html"},
        {COptionsPage6::IDD, "choosing.html"},
        {CConventionsPracticeDlg::IDD, "choosing.html#dialog"},
        {CAuctionDlg::kTemplateId, "table.html"},
        {CPracticeFeedbackDlg::kOneCallTemplate, "table.html#feedback"},
        {CPracticeFeedbackDlg::kThreeCallsTemplate, "table.html#feedback"},
        {CHandEvaluationDlg::kTemplateId, "duringdeal.html#evaluate"},
        {CBiddingFlowchartsDlg::kTemplateId, "duringdeal.html#flowcharts"},
        {CBiddingFlowchartDlg::kTemplateId, "duringdeal.html#flowchartwindow"},
        {CSelectConventionDlg::IDD, "duringdeal.html#learn"},
        {CIntroToConventionsDlg::kTemplateId, "duringdeal.html#learn"},
        {C1NTRangeDlg::IDD, "options.html#range"},
        // Ordinary play and its score.
        {CDealNumberDlg::IDD, "ordinary.html#dealnumber"},
        {CNewStyleDealNumberDlg::IDD, "ordinary.html#dealnumber"},
        {CEnterHandDlg::IDD, "ordinary.html#enter"},
        {CSelectDealerAndVulnerabilityDlg::IDD, "ordinary.html#enter"},
        {CStartBiddingDlg::IDD, "ordinary.html#start"},
        {CSpecifyContractDlg::IDD, "ordinary.html#start"},
        {CRotateHandsDlg::IDD, "ordinary.html#start"},
        {CDealCompleteDlg::IDD, "ordinary.html#complete"},
        {CDuplicateScoreDlg::IDD, "ordinary.html#scores"},
        {CRubberScoreDlg::IDD, "ordinary.html#scores"},
        // Analysis.
        {CAuctionRecordDlg::IDD, "analysis.html#review"},
        {CPlayRecordDlg::IDD, "analysis.html#review"},
        {CDoubleDummySearchDlg::IDD, "analysis.html#ddsearch"},
        {CParContractDlg::IDD, "analysis.html#par"},
        {CLastTrickDlg::IDD, "analysis.html#lasttrick"},
        // The Deal Generator, deal files, matches, tournaments, online play.
        {CDealGeneratorDlg::IDD, "dealgenerator.html"},
        {CSpecifiedAuctionDlg::kTemplateId, "dealgenerator.html#auction"},
        {CDealsListDlg::IDD, "dealfiles.html#list"},
        {CPPLMainDlg::IDD, "dealfiles.html#save"},
        {CPPLEnterDlg::IDD, "dealfiles.html#save"},
        {CBiddingFootnoteDlg::IDD, "dealfiles.html#save"},
        {CLastCriticalTrickDlg::IDD, "dealfiles.html#save"},
        {CCommentaryDlg::IDD, "dealfiles.html#commentary"},
        {CMatchMenuDlg::IDD, "match.html"},
        {CMatchOptionsDlg::IDD, "match.html#options"},
        {CMatchScoreDlg::IDD, "match.html#score"},
        {CIMPsTableDlg::IDD, "match.html#score"},
        {CVizozuMatchDlg::IDD, "match.html#replays"},
        {CMatchReviewDlg::IDD, "match.html#replays"},
        {CPlayerNameDlg::IDD, "match.html#replays"},
        {CTournamentsDlg::IDD, "tournaments.html"},
        {CTournamentBoardScoreDlg::IDD, "tournaments.html#boardscore"},
        {CTournamentScoresDlg::IDD, "tournaments.html#scores"},
        {COnlineConnectDlg::IDD, "online.html"},
        {CWaitingForPlayersDlg::IDD, "online.html"},
        {CChatBar::IDD, "online.html"},
        {CAboutDlg::IDD, "menus.html#about"},
        // Printing and the pair profiles.
        {CPrintSetOfHandsDlg::IDD, "printing.html#setdialog"},
        {CConventionCardDlg::IDD, "convcard.html"},
        {CLevelSettingsDlg::IDD, "convcard.html#levels"},
        {CPairProfPage0::IDD, "wizard.html"},
        {CSignalsPage3::IDD, "carding.html#general"},
    };
    for (const auto& [dialog, page] : cases)
        for (const int mode : {0, 3}) {
            const std::vector<THelpCall> calls = NDravHelp::mCallsFor(CHelp::kDialogContext + dialog, mode);
            ASSERT_EQ(calls.size(), 1u) << dialog;
            EXPECT_EQ(calls.front().m_show, EHelpShow::Topic) << dialog;
            EXPECT_EQ(book.mLocalOf(calls.front().m_topic), page) << dialog << " at mode " << mode;
        }
    // The windows that ask for a context other than their template's, and
    // the main window at an online table.
    const struct {
        unsigned m_context;
        bool m_online;
        const char* m_page;
    } others[] = {
        {NDravHelp::kPrintPreview, false, "printing.html#table"},
        {NDravHelp::kPracticeMessages, false, "table.html#message"},
        {NDravHelp::kEndOfAuction, false, "ordinary.html#auctionend"},
        {CHelp::kDialogContext + CTournamentsDlg::IDD, false, "tournaments.html"},
        {NDravHelp::kFrameContext, true, "online.html"},
    };
    for (const auto& other : others) {
        const std::vector<THelpCall> calls = NDravHelp::mCallsFor(other.m_context, 3, other.m_online);
        ASSERT_EQ(calls.size(), 1u) << other.m_context;
        EXPECT_EQ(book.mLocalOf(calls.front().m_topic), other.m_page) << other.m_context;
    }
}

} // namespace
} // namespace test
