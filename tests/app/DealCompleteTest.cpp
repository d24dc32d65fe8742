// The Deal Complete dialog: its buttons by the kind of game, the record
// windows it opens beside itself, and what the main window does with its
// answer.

#include "app/BiddingFootnoteDlg.h"
#include "app/CommandIds.h"
#include "app/PPLMainDlg.h"
#include "deals/PPLDeal.h"
#include "display/AuctionRecordDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/LastTrickDlg.h"
#include "display/PlayRecordDlg.h"
#include "display/ScoreSheets.h"
#include "display/StartBiddingDlg.h"
#include "tests/app/DealFlowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Dlg = CDealCompleteDlg;

class DealCompleteTest : public test::CDealFlowTest {
protected:
    // A deal at the table, four spades by North, five cards played.
    void mDealInPlay()
    {
        mOrdinaryTable();
        CTolvane15Doc& doc = mDoc();
        doc.m_command.m_contract = TContract{NORTH, 16 * 4 + SPADES, 0};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
        mPlayCards(5);
    }
    // Newspaper faces at a table 1280 wide, North declaring four spades
    // and the table turned: West's hand stands on the right, where the
    // play review opens beside the dialog.
    void mNewspaperTableTurned()
    {
        mFrame().mMoveWindow(TRect{0, 0, 1280, 1000});
        mView().mMoveWindow(TRect{0, 0, 1280, 940});
        CGuiSettings& gui = *mDoc().m_pGuiSettings;
        gui.m_ClientRect = TRect{0, 0, 1280, 940};
        gui.m_WinPos_x = 0;
        gui.m_WinSize_cx = 1280;
        gui.m_CardFaces = 0;
        mDealInPlay();
        gui.m_rotation = 2;
    }
    // The hands as text as the view last drew them, on the screen.
    std::vector<TRect> mHandsOnScreen()
    {
        std::vector<TRect> hands;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (const std::optional<TRect> hand = mDoc().mHandRect(seat))
                hands.push_back(mView().mClientToScreen(*hand));
        return hands;
    }
    // Deal Complete through the main window's command; the script sees it.
    void mShowDealComplete(std::function<void(CDialogBase&)> script)
    {
        m_ui.mScriptDialog(Dlg::IDD, std::move(script));
        mFrame().mExecuteCommand(NCmd::DealComplete);
    }
};

constexpr int kButtons[] = {IDOK, Dlg::IDC_REPLAY, Dlg::IDC_REVIEW_BIDDING, Dlg::IDC_REVIEW_PLAY, Dlg::IDC_SAVE,
                            Dlg::IDC_PRINT, Dlg::IDC_NEXT_DEAL, IDCANCEL};

} // namespace

TEST_F(DealCompleteTest, TheButtonsFollowTheKindOfGame)
{
    struct TCase {
        const char* m_name;
        std::function<void(CTolvane15Doc&)> m_setUp;
        std::vector<int> m_disabled;
        const char* m_scoreText;
        const char* m_nextText;
    };
    const TCase cases[] = {
        {"ordinary game", [](CTolvane15Doc&) {}, {}, "&Score this Deal", "Go to &Next Deal"},
        {"duplicate replay pending",
         [](CTolvane15Doc& doc) {
             doc.m_pTableSupervisor->m_scoringMethod = 2;
             doc.m_pTableSupervisor->m_replayPending = true;
         },
         {Dlg::IDC_REPLAY}, "&Score this Deal", "Go to &Next Deal"},
        {"four-deal game", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealCounter = 2; }, {Dlg::IDC_NEXT_DEAL},
         "&Score this Deal", "Go to &Next Deal"},
        {"match", [](CTolvane15Doc& doc) { doc.m_pGameSettings->m_gameKind = CGameSettings::kMatchGame; },
         {Dlg::IDC_NEXT_DEAL, Dlg::IDC_REPLAY, Dlg::IDC_SAVE}, "&Score this Deal", "Go to &Next Deal"},
        {"saved deal replayed", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealFileMode = 5; }, {Dlg::IDC_SAVE},
         "&Score this Deal", "Read Commentary"},
        {"raw scoring", [](CTolvane15Doc& doc) { doc.m_pTableSupervisor->m_scoringMethod = 4; }, {},
         "Play Another Deal", "Go to &Next Deal"},
        // No card was played: there is no play to review.
        {"passed out",
         [](CTolvane15Doc& doc) {
             doc.m_pTableSupervisor->m_contractBid = 0;
             doc.m_pTableSupervisor->m_declarer = NOBODY;
         },
         {Dlg::IDC_REVIEW_PLAY}, "&Score this Deal", "Go to &Next Deal"},
    };
    mDealInPlay();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        CTolvane15Doc& doc = mDoc();
        doc.m_pTableSupervisor->m_scoringMethod = 2;
        doc.m_pTableSupervisor->m_replayPending = false;
        doc.m_pGuiSettings->m_dealCounter = 0;
        doc.m_pGuiSettings->m_dealFileMode = 0;
        doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
        doc.m_pTableSupervisor->m_contractBid = 16 * 4 + SPADES;
        doc.m_pTableSupervisor->m_declarer = NORTH;
        c.m_setUp(doc);
        std::map<int, bool> enabled;
        std::string scoreText;
        std::string nextText;
        mShowDealComplete([&](CDialogBase& dialog) {
            for (int id : kButtons)
                enabled[id] = dialog.mIsControlEnabled(id);
            scoreText = dialog.mGetDlgItemText(IDOK);
            nextText = dialog.mGetDlgItemText(Dlg::IDC_NEXT_DEAL);
            dialog.mEndDialog(-1);
        });
        for (int id : kButtons) {
            const bool off = std::find(c.m_disabled.begin(), c.m_disabled.end(), id) != c.m_disabled.end();
            EXPECT_EQ(enabled[id], !off) << id;
        }
        EXPECT_EQ(scoreText, c.m_scoreText);
        EXPECT_EQ(nextText, c.m_nextText);
    }
}

TEST_F(DealCompleteTest, ReadCommentaryAsksTheMainWindowAndStays)
{
    mDealInPlay();
    int commentaries = 0;
    mFrame().mOnCommand(NCmd::Commentary, [&commentaries] { ++commentaries; });
    mDoc().m_pGuiSettings->m_dealFileMode = 5;
    mShowDealComplete([&](CDialogBase& dialog) {
        dialog.mUserClick(Dlg::IDC_NEXT_DEAL);
        m_ui.mLoop().mPump();
        EXPECT_FALSE(dialog.mIsEnded());
        EXPECT_EQ(commentaries, 1);
        dialog.mEndDialog(-1);
    });
}

TEST_F(DealCompleteTest, TheReviewsOpenBesideTheDialogAndASecondPressReplacesTheWindow)
{
    mDealInPlay();
    mShowDealComplete([&](CDialogBase& base) {
        auto& dialog = dynamic_cast<Dlg&>(base);
        dialog.mUserClick(Dlg::IDC_REVIEW_BIDDING);
        dialog.mUserClick(Dlg::IDC_REVIEW_BIDDING);
        dialog.mUserClick(Dlg::IDC_REVIEW_PLAY);
        int auctionWindows = 0;
        for (CWindowBase* child : dialog.mChildren())
            auctionWindows += dynamic_cast<CAuctionRecordDlg*>(child) != nullptr && child->mHasWindow() ? 1 : 0;
        EXPECT_EQ(auctionWindows, 1);
        const TRect own = dialog.mWindowRect();
        ASSERT_NE(dialog.mAuctionWindow(), nullptr);
        const TRect auction = dialog.mAuctionWindow()->mWindowRect();
        EXPECT_EQ(auction.right, own.left);
        EXPECT_EQ(auction.top, own.top);
        EXPECT_EQ(dialog.mAuctionWindow()->mRecord().m_callCount, 0); // the contract was given, not bid
        ASSERT_NE(dialog.mPlayWindow(), nullptr);
        const TRect play = dialog.mPlayWindow()->mWindowRect();
        EXPECT_EQ(play.left, own.right);
        EXPECT_EQ(play.top, own.top);
        EXPECT_EQ(dialog.mPlayWindow()->mRecord().m_completeTricks, 1);
        EXPECT_EQ(dialog.mPlayWindow()->mRecord().m_cardsInTrick, 1);
        dialog.mEndDialog(-1);
    });
    // The windows go with the dialog.
    for (CWindowBase* child : mFrame().mChildren())
        EXPECT_FALSE(dynamic_cast<CAuctionRecordDlg*>(child) != nullptr || dynamic_cast<CPlayRecordDlg*>(child));
}

TEST_F(DealCompleteTest, TheHandsAsTextKeepClearOfTheReviewsTheTableTurned)
{
    mNewspaperTableTurned();
    mShowDealComplete([&](CDialogBase& base) {
        auto& dialog = dynamic_cast<Dlg&>(base);
        dialog.mUserClick(Dlg::IDC_REVIEW_BIDDING);
        dialog.mUserClick(Dlg::IDC_REVIEW_PLAY);
        ASSERT_NE(dialog.mPlayWindow(), nullptr);
        ASSERT_NE(dialog.mAuctionWindow(), nullptr);
        m_ui.mPaint(mView());
        const TRect play = dialog.mPlayWindow()->mWindowRect();
        const TRect auction = dialog.mAuctionWindow()->mWindowRect();
        const std::vector<TRect> hands = mHandsOnScreen();
        ASSERT_EQ(hands.size(), 4u);
        for (const TRect& hand : hands) {
            EXPECT_TRUE(hand.mIntersect(play).mIsEmpty());
            EXPECT_TRUE(hand.mIntersect(auction).mIsEmpty());
        }
        dialog.mEndDialog(-1);
    });
    // The reviews went with the dialog: the hands take their room again,
    // and the whole table is drawn anew, where a drawing of the part the
    // windows uncovered would leave the smaller hands showing around it.
    EXPECT_TRUE(mDoc().m_windowsOverTable.empty());
    const int invalidations = m_ui.mInvalidations(mView());
    m_ui.mPaint(mView());
    const std::optional<TRect> west = mDoc().mHandRect(WEST);
    ASSERT_TRUE(west);
    EXPECT_GT(west->mWidth(), 200);
    EXPECT_EQ(m_ui.mInvalidations(mView()), invalidations + 1);
    m_ui.mPaint(mView());
    EXPECT_EQ(m_ui.mInvalidations(mView()), invalidations + 1);
}

TEST_F(DealCompleteTest, TheLastTrickWindowHidesAndTheTableShowsEveryHand)
{
    mDealInPlay();
    CTolvane15Doc& doc = mDoc();
    mFrame().m_pLastTrickDlg = std::make_unique<CLastTrickDlg>(doc, &mFrame());
    ASSERT_TRUE(mFrame().m_pLastTrickDlg->mIsVisible());
    mPlayCards(47);
    ASSERT_EQ(doc.m_phase, END_OF_CARDPLAY);
    mShowDealComplete([&](CDialogBase& dialog) {
        EXPECT_FALSE(mFrame().m_pLastTrickDlg->mIsVisible());
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            EXPECT_TRUE(doc.m_pGuiSettings->m_handShown[seat]) << seat;
        dialog.mEndDialog(-1);
    });
    EXPECT_TRUE(mFrame().m_pLastTrickDlg->mHasWindow());
}

TEST_F(DealCompleteTest, TheMainWindowActsOnTheAnswer)
{
    struct TCase {
        int m_answer;
        int m_posted;
    };
    const TCase cases[] = {{IDOK, NCmd::ScoreThisDeal},
                           {IDCANCEL, NCmd::EndGame},
                           {Dlg::IDC_REPLAY, NCmd::ReplayDeal},
                           {Dlg::IDC_SAVE, NCmd::PplMain},
                           {Dlg::IDC_NEXT_DEAL, NCmd::AdvanceToNextDeal}};
    mDealInPlay();
    int posted = 0;
    for (int id : {NCmd::ScoreThisDeal, NCmd::EndGame, NCmd::ReplayDeal, NCmd::PplMain, NCmd::AdvanceToNextDeal})
        mFrame().mOnCommand(id, [&posted, id] { posted = id; });
    for (const TCase& c : cases) {
        posted = 0;
        mShowDealComplete([&](CDialogBase& dialog) { dialog.mUserClick(c.m_answer); });
        m_ui.mLoop().mPump();
        EXPECT_EQ(posted, c.m_posted) << c.m_answer;
    }
    // Go to Next Deal skipped the deal at the table.
    EXPECT_EQ(mDoc().m_phase, READY_FOR_ANY_DEAL);
}

// "Save Deal in PPL" in a rubber: the library's editor saves the deal just
// played and gives the game back at Deal Complete, the deal still to be
// scored and the rubber's score so far kept, whichever way the editor
// goes (a cancelled save, a note added first, its own Cancel). The hands,
// the bidding and the play of the deal played cannot be edited there: their
// buttons stay greyed, also when PPL Main opens again after a note.
TEST_F(DealCompleteTest, SavingTheDealInTheLibraryKeepsTheGameAndItsRubber)
{
    const std::filesystem::path file = m_dir / "mine.ppl";
    auto click = [](int button) { return [button](CDialogBase& dialog) { dialog.mUserClick(button); }; };
    struct TCase {
        const char* m_name;
        // PPL Main each time it opens.
        std::vector<std::function<void(CDialogBase&)>> m_main;
        // The answers of the save dialogs.
        std::vector<std::optional<std::string>> m_files;
        // The deals the file holds afterwards; whether the game went on to
        // score the deal.
        int m_saved;
        bool m_scored;
    };
    const TCase cases[] = {
        {"Save",
         {[](CDialogBase& main) {
             main.mUserType(CPPLMainDlg::IDC_NAME, "Grand");
             main.mUserClick(CPPLMainDlg::IDC_SAVE);
         }},
         {file.string()},
         1,
         true},
        {"Cancel", {click(IDCANCEL)}, {}, 0, true},
        {"the file dialog cancelled, the last critical trick, then Save",
         {click(CPPLMainDlg::IDC_SAVE), click(CPPLMainDlg::IDC_LAST_CRITICAL_TRICK), click(CPPLMainDlg::IDC_SAVE)},
         {std::nullopt, file.string()},
         1,
         true},
        {"the last critical trick, the editing buttons still greyed, then Save",
         {click(CPPLMainDlg::IDC_LAST_CRITICAL_TRICK),
          [](CDialogBase& main) {
              for (int id : {CPPLMainDlg::IDC_EDIT_HANDS, CPPLMainDlg::IDC_ENTER_BIDDING, CPPLMainDlg::IDC_ENTER_PLAY})
                  EXPECT_FALSE(main.mUserClick(id)) << id;
              EXPECT_FALSE(main.mIsEnded());
              main.mUserClick(CPPLMainDlg::IDC_SAVE);
          }},
         {file.string()},
         1,
         true},
    };
    const std::string editingQuestion =
        "Editing the hands, the bidding or the play takes the deal just played off the table: it will not be "
        "scored, and this game ends, with its score so far, once the deal is saved or the editing cancelled.\n"
        "Do you want to edit the deal?";
    mFrame().mOnCommand(NCmd::AdvanceToNextDeal, [] {});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        std::filesystem::remove(file);
        m_ui.mClearMessageBoxes();
        // The first deal of the rubber scored, the second played.
        mDoc().m_pGameSettings->m_scoringKind = 1;
        mOrdinaryTable();
        mSpecify(NORTH, test::CallFromText("4S"));
        mClaimTheRest(NORTH_SOUTH);
        mShowDealComplete([](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        m_ui.mScriptDialog(CRubberScoreDlg::IDD, [](CDialogBase& sheet) { sheet.mUserClick(IDOK); });
        m_ui.mLoop().mPump();
        ASSERT_EQ(mTable().mGetRubberScore().m_DealNumber, 1);
        mDoc().m_command.m_deal = test::DealFromPbn(test::kGameDeal);
        mDoc().m_command.m_seat = EAST;
        mDoc().m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        mDoc().mRunCommand(true);
        mSpecify(NORTH, test::CallFromText("7H"));
        mPlayCards(5);
        mClaimTheRest(NORTH_SOUTH);
        const CRubberScore before = mTable().mGetRubberScore();
        const CDeal deal = mTable().mGetCurrentDeal();

        for (const auto& script : c.m_main)
            m_ui.mScriptDialog(CPPLMainDlg::IDD, script);
        for (const auto& answer : c.m_files)
            m_ui.mAnswerFileDialog(answer);
        m_ui.mScriptDialog(CLastCriticalTrickDlg::IDD, click(IDOK));
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, click(CStartBiddingDlg::IDC_SPECIFY));
        const int dealsComplete = mRunsOf(Dlg::IDD);
        m_ui.mScriptDialog(Dlg::IDD, click(Dlg::IDC_SAVE));
        // Back at Deal Complete: the deal as played, still to be scored,
        // the rubber as it stood; it is scored now.
        bool back = false;
        m_ui.mScriptDialog(Dlg::IDD, [&](CDialogBase& dialog) {
            back = true;
            EXPECT_EQ(mTable().mGetCurrentDeal(), deal);
            EXPECT_EQ(mDoc().m_phase, END_OF_CARDPLAY);
            EXPECT_TRUE(mTable().mGetRubberScore() == before);
            EXPECT_EQ(mDoc().m_pGuiSettings->m_dealFileMode, 0);
            dialog.mUserClick(IDOK);
        });
        m_ui.mScriptDialog(CRubberScoreDlg::IDD, [](CDialogBase& sheet) { sheet.mUserClick(IDOK); });
        mFrame().mExecuteCommand(NCmd::DealComplete);
        m_ui.mLoop().mPump();

        EXPECT_EQ(mRunsOf(Dlg::IDD), dealsComplete + (c.m_scored ? 2 : 1));
        EXPECT_EQ(back, c.m_scored);
        EXPECT_EQ(std::max(CPPLDeal::mCountPPLRecords(file), 0), c.m_saved);
        EXPECT_EQ(mMessageCount(editingQuestion), c.m_scored ? 0 : 2);
        if (c.m_scored) {
            ASSERT_GE(mDoc().m_pGameSettings->m_mode, 2);
            const CRubberScore after = mTable().mGetRubberScore();
            EXPECT_EQ(after.m_DealNumber, 2);
            EXPECT_GT(after.m_RubberPoints[NORTH_SOUTH] + after.m_RubberPoints[EAST_WEST],
                      before.m_RubberPoints[NORTH_SOUTH] + before.m_RubberPoints[EAST_WEST]);
            EXPECT_GE(after.m_RubberPoints[NORTH_SOUTH], before.m_RubberPoints[NORTH_SOUTH]);
        } else {
            EXPECT_LT(mDoc().m_pGameSettings->m_mode, 2);
        }
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

// The main window's menus, reached from the review windows beside the
// dialog, offer nothing that would carry the deal on while Deal Complete
// says what becomes of it; the reviews, the print and the hands stay.
TEST_F(DealCompleteTest, WhileItIsUpTheMenusOfferNoCommandThatCarriesTheDealOn)
{
    const int waiting[] = {NCmd::TakeBack, NCmd::Hint,     NCmd::Autoplay,  NCmd::Forward,  NCmd::Claim,
                           NCmd::Autobid,  NCmd::ForceBid, NCmd::ForcePlay, NCmd::NextDeal, NCmd::ReturnToMainMenu};
    const int offered[] = {NCmd::ReviewBidding, NCmd::ReviewPlay, NCmd::ShowAll, NCmd::PrintDealInformation,
                           NCmd::ScoreSheet};
    mDealInPlay();
    mClaimTheRest(NORTH_SOUTH);
    std::map<int, bool> before;
    for (int id : waiting)
        before[id] = mFrame().mIsCommandEnabled(id);
    EXPECT_TRUE(before[NCmd::TakeBack]);
    EXPECT_TRUE(before[NCmd::Autoplay]);
    EXPECT_TRUE(before[NCmd::ReturnToMainMenu]);
    const int phase = mDoc().m_phase;
    mShowDealComplete([&](CDialogBase& dialog) {
        for (int id : waiting) {
            EXPECT_FALSE(mFrame().mIsCommandEnabled(id)) << id;
            EXPECT_FALSE(mFrame().mUserCommand(id)) << id;
        }
        for (int id : offered)
            EXPECT_TRUE(mFrame().mIsCommandEnabled(id)) << id;
        dialog.mEndDialog(0); // as the next deal at an online table closes it
    });
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_phase, phase);
    for (int id : waiting)
        EXPECT_EQ(mFrame().mIsCommandEnabled(id), before[id]) << id;
}

TEST_F(DealCompleteTest, NotShownWhileASavedDealIsEnteredNorInATournament)
{
    mDealInPlay();
    for (int mode : {2, 3}) {
        mDoc().m_pGuiSettings->m_dealFileMode = mode;
        int saved = 0;
        mFrame().mOnCommand(NCmd::PplMain, [&saved] { ++saved; });
        mFrame().mExecuteCommand(NCmd::DealComplete);
        m_ui.mLoop().mPump();
        EXPECT_EQ(saved, 1) << mode;
    }
    mDoc().m_pGuiSettings->m_dealFileMode = 0;
    mDoc().m_pGameSettings->m_gameKind = CGameSettings::kTournamentGame;
    int scored = 0;
    mFrame().mOnCommand(NCmd::ScoreThisDeal, [&scored] { ++scored; });
    mFrame().mExecuteCommand(NCmd::DealComplete);
    m_ui.mLoop().mPump();
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(mRunsOf(Dlg::IDD), 0);
}

TEST_F(DealCompleteTest, TheHandsAsTextTakeTheirRoomAgainWhenAReviewIsClosedOrMovedAway)
{
    mNewspaperTableTurned();
    mShowDealComplete([&](CDialogBase& base) {
        auto& dialog = dynamic_cast<Dlg&>(base);
        m_ui.mPaint(mView());
        const std::vector<TRect> roomy = mHandsOnScreen();
        dialog.mUserClick(Dlg::IDC_REVIEW_BIDDING);
        dialog.mUserClick(Dlg::IDC_REVIEW_PLAY);
        m_ui.mPaint(mView());
        ASSERT_LT(mHandsOnScreen().front().mWidth(), roomy.front().mWidth()); // the hands made room

        // The play review closed by its close box: the hands keep clear
        // of the bidding review alone.
        CAuctionRecordDlg& auction = *dialog.mAuctionWindow();
        dialog.mPlayWindow()->mNativeClose();
        EXPECT_EQ(mDoc().m_windowsOverTable, std::vector<TRect>{auction.mWindowRect()});
        m_ui.mPaint(mView());
        for (const TRect& hand : mHandsOnScreen())
            EXPECT_TRUE(hand.mIntersect(auction.mWindowRect()).mIsEmpty());

        // The bidding review moved below the table: the hands are as they
        // were before the reviews, and the whole table is drawn again.
        const int invalidations = m_ui.mInvalidations(mView());
        auction.mSetPosition(auction.mWindowRect().left, mView().mClientToScreen(TPoint{0, 940}).y);
        EXPECT_EQ(mDoc().m_windowsOverTable, std::vector<TRect>{auction.mWindowRect()});
        m_ui.mPaint(mView());
        EXPECT_EQ(mHandsOnScreen(), roomy);
        EXPECT_GT(m_ui.mInvalidations(mView()), invalidations);
        dialog.mEndDialog(-1);
    });
}
