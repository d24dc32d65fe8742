// The web pages of the program folder and the help book: the File and Help
// menus' commands, the frame's help for every context, F1, and the book
// the build makes.

#include "app/CommandIds.h"
#include "app/HelpTopics.h"
#include "app/MainMenu.h"
#include "display/1NTRangeDlg.h"
#include "display/LevelSettingsDlg.h"
#include "display/PrintSetOfHandsDlg.h"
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
        {98414, 0, {topic(132273)}},                {132279, 3, {topic(132273)}},
        {131225, 0, {topic(132273)}},               {131220, 0, {topic(131212)}},
        {132278, 3, {topic(131212)}},               {131200, 0, {contents}},
        {131200, 1, {topic(131212)}},               {131200, 3, {topic(131212)}},
        {NDravHelp::kKeyword, 0, {contents}},       {NDravHelp::kKeyword, 2, {topic(131212)}},
        {98310, 0, {contents}},                     {98377, 3, {topic(131212)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mCallsFor(c.m_context, c.m_mode), c.m_calls) << c.m_context << " at mode " << c.m_mode;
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

    // F1 in the 1NT range dialog: the page on choosing what to practise.
    m_ui.mScriptDialog(C1NTRangeDlg::IDD, [](CDialogBase& dialog) { dialog.mUserHelp(); });
    mFrame().mExecuteCommand(NCmd::Set1NTRange);
    EXPECT_EQ(m_ui.mHelpRequests(), std::vector{mTopic(132273)});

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

TEST(HelpBook, EveryTopicTheProgramAsksForHasAPageAndTheContentsStartWithGettingStarted)
{
    const CHelpBook book(std::filesystem::path(KELVARY_HELP_DIR) / "drav", "drav");
    EXPECT_EQ(book.mFirstTitle(), "Getting Started");
    for (const int id : NDravHelp::mTopicsAskedFor())
        EXPECT_TRUE(book.mHasPage(id)) << id;
    EXPECT_EQ(book.mTopicsNotInIndex(), std::vector<std::string>{});
}

} // namespace
} // namespace test
