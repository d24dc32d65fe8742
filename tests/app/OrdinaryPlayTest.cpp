// Ordinary play as DRAV's main window runs it: File > Play Vizozu, the
// start of the bidding, the feedback window after an ordinary auction,
// Play for South and its give-back, autoplay, the four-deal game, the
// duplicate replay, and a whole game from the menu to the opening screen.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/MessageDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "deals/OnlineSession.h"
#include "display/AuctionRecordDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/ScoreSheets.h"
#include "display/PlayRecordDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "tests/app/DealFlowFixture.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Feedback = CPracticeFeedbackDlg;

class OrdinaryPlayTest : public test::CDealFlowTest {
protected:
    bool mBoxShown() { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow(); }
    // The user's move whenever the game waits for one: the engine's call
    // through the bidding box's buttons, the lowest legal card, a click on
    // the table in the pause after a trick.
    void mUserMoves()
    {
        if (mView().mIsBusy() || !mDoc().m_pTableSupervisor)
            return;
        CTolvane15Doc& doc = mDoc();
        if (mView().m_trickPause) {
            mView().OnLButtonDown({5, 5}, 0);
        } else if (doc.m_nextVerb == CV_CALL && mBoxShown()) {
            doc.m_command.m_verb = CV_HINT_CALL;
            doc.mRunCommand(false);
            mFrame().m_pAuctionDlg->mUserClick(CAuctionDlg::mButtonOfCall(mTable().m_engineCall));
        } else if (doc.m_nextVerb == CV_PLAY && doc.m_phase >= START_OF_CARDPLAY && doc.m_phase <= DURING_CARDPLAY) {
            mView().mPlayCard(mLegalCard());
        }
    }
    // Plays on, the user moving where asked, until the condition holds.
    bool mPlayUntil(const std::function<bool()>& condition, int maxMilliseconds = 120000)
    {
        return mAdvanceUntil([&] {
            mUserMoves();
            return condition();
        }, maxMilliseconds);
    }
    // A four-deal game of the scoring method (2 Chicago Duplicate, 3
    // Chicago Rubber) from old-style deal 100, to be started with Play
    // Vizozu.
    CGameSettings& mFourDealGame(int scoringMethod)
    {
        CGameSettings& game = *mDoc().m_pGameSettings;
        game.m_ScoringMethod = scoringMethod;
        game.m_dealSourceType = 1;
        game.m_dealSource.m_kind = 1;
        game.m_newStyleDealNumbers = false;
        game.m_dealSource.m_oldStyleNumber = 100;
        return game;
    }
    // Every window the main window owns or that names it its parent.
    int mOpenWindows()
    {
        int open = 0;
        for (CWindowBase* child : mFrame().mChildren())
            open += child != &mView() && child->mHasWindow() ? 1 : 0;
        return open;
    }
};

} // namespace

TEST_F(OrdinaryPlayTest, TheStartBiddingDialogBelongsToOrdinaryPlayOnly)
{
    struct TCase {
        const char* m_name;
        std::function<void(CTolvane15Doc&)> m_setUp;
        bool m_asks;
    };
    const TCase cases[] = {
        {"ordinary play", [](CTolvane15Doc&) {}, true},
        {"convention practice",
         [](CTolvane15Doc& doc) { doc.m_pGameSettings->m_gameKind = CGameSettings::kConventionPractice; }, false},
        {"duplicate replay",
         [](CTolvane15Doc& doc) {
             doc.m_pTableSupervisor->m_scoringMethod = 2;
             doc.m_pTableSupervisor->m_duplicateScore.m_FirstTableScored = true;
         },
         false},
        {"match", [](CTolvane15Doc& doc) { doc.m_pGameSettings->m_gameKind = CGameSettings::kMatchGame; }, false},
        {"four-deal game", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealCounter = 1; }, false},
        {"saved deal's hands entered", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealFileMode = 2; }, false},
        {"saved deal's auction entered", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealFileMode = 3; }, false},
        {"saved deal replayed", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_dealFileMode = 5; }, false},
        {"always bid for the contract", [](CTolvane15Doc& doc) { doc.m_pGuiSettings->m_ABidForContract = true; },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        mOrdinaryTable();
        c.m_setUp(mDoc());
        const int before = mRunsOf(CStartBiddingDlg::IDD);
        if (c.m_asks)
            m_ui.mScriptDialog(CStartBiddingDlg::IDD,
                               [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
        mFrame().mStartBidding();
        EXPECT_EQ(mRunsOf(CStartBiddingDlg::IDD) - before, c.m_asks ? 1 : 0);
        EXPECT_TRUE(mBoxShown());
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
        mFrame().mExecuteCommand(NCmd::EndGame);
        mDoc().m_pGuiSettings->m_dealFileMode = 0;
        mDoc().m_pGuiSettings->m_ABidForContract = false;
    }
}

TEST_F(OrdinaryPlayTest, PlayVizozuSetsUpAnOrdinaryGameBeforeAnyOther)
{
    // What another game left at the table's scoring: no scoring; the user
    // chose duplicate.
    CGameSettings& game = *mDoc().m_pGameSettings;
    game.m_scoringKind = 4;
    game.m_ScoringMethod = 0;
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::PlayVizozu));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::StartConventionPractice));
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [this](CDialogBase& d) {
        // The deal is at the table while the user chooses.
        EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
        EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kNormalGame);
        EXPECT_EQ(mTable().m_scoringMethod, 2);
        EXPECT_NE(mTable().m_oldDealNumber, 0);
        d.mUserClick(CStartBiddingDlg::IDC_BID);
    });
    // The deal source deals by number: "Deal Number" comes first.
    m_ui.mScriptDialog(CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    EXPECT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mRunsOf(CDealNumberDlg::IDD), 1);
    EXPECT_TRUE(mBoxShown());
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::PlayVizozu));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::StartConventionPractice));
}

TEST_F(OrdinaryPlayTest, AfterAnOrdinaryAuctionTheFeedbackWindowPlaysOn)
{
    for (const char* deal : {test::kGameDeal, test::kPassedOutDeal}) {
        SCOPED_TRACE(deal);
        const bool passedOut = deal == test::kPassedOutDeal;
        mOrdinaryTable(deal);
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
        mFrame().mStartBidding();
        // No convention to name: the contract and the buttons show; with no
        // contract there is no declaring side to play.
        m_ui.mScriptDialog(Feedback::kOneCallTemplate, [passedOut](CDialogBase& d) {
            for (const CControlState& control : d.mControls())
                EXPECT_EQ(control.m_visible,
                          (control.m_kind == EControl::PushButton &&
                           !(passedOut && control.m_id == Feedback::kPlayForSouthId)) ||
                              control.m_id == Feedback::kConventionId)
                    << control.m_id;
            EXPECT_EQ(d.mGetDlgItemText(Feedback::kConventionId), passedOut ? "Passed Out" : "4S by North");
            d.mUserClick(IDOK);
        });
        const int feedbacks = mRunsOf(Feedback::kOneCallTemplate);
        bool dealComplete = false;
        if (passedOut)
            m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&dealComplete](CDialogBase& d) {
                dealComplete = true;
                d.mEndDialog(-1);
            });
        ASSERT_TRUE(mPlayUntil([&] { return mRunsOf(Feedback::kOneCallTemplate) > feedbacks && !mBoxShown(); }));
        if (!passedOut) {
            // OK starts the play.
            EXPECT_EQ(mDoc().m_phase, START_OF_CARDPLAY);
            EXPECT_TRUE(m_ui.mLoop().mHasTimer(mView(), CTolvaneView::kGameStepTimer));
        } else {
            // A deal passed out is complete at once.
            m_ui.mLoop().mPump();
            EXPECT_TRUE(dealComplete);
        }
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

TEST_F(OrdinaryPlayTest, PlayForSouthGivesTheSeatsBackAtDealComplete)
{
    struct TCase {
        TPlayer m_declarer;
        bool m_westDuringPlay;
        bool m_southDuringPlay;
    };
    // West declares: the user plays West's and East's cards, the computer
    // South's. South declares: South stays the user's.
    const TCase cases[] = {{WEST, true, false}, {SOUTH, false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_declarer);
        mOrdinaryTable();
        mSpecify(c.m_declarer, 16 * 4 + SPADES);
        const std::size_t boxes = m_ui.mMessageBoxes().size();
        m_ui.mScriptDialog(Feedback::kOneCallTemplate, [](CDialogBase& d) { d.mUserClick(Feedback::kPlayForSouthId); });
        mFrame().mExecuteCommand(NCmd::PracticeSequenceOver);
        const CTableSupervisor& table = mTable();
        EXPECT_EQ(table.m_humanPermanently[WEST], c.m_westDuringPlay);
        EXPECT_EQ(table.m_humanNow[WEST], c.m_westDuringPlay);
        EXPECT_EQ(table.m_humanPermanently[SOUTH], c.m_southDuringPlay);
        EXPECT_TRUE(m_ui.mLoop().mHasTimer(mView(), CTolvaneView::kGameStepTimer));
        mClaimTheRest(c.m_declarer % 2);
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&table](CDialogBase& d) {
            EXPECT_FALSE(table.m_humanPermanently[WEST]);
            EXPECT_TRUE(table.m_humanPermanently[SOUTH]);
            d.mEndDialog(-1);
        });
        mFrame().mExecuteCommand(NCmd::DealComplete);
        EXPECT_FALSE(mDoc().m_pGuiSettings->m_seatSwapped);
        // Nothing more to give back at the next deal; no command was refused.
        mDoc().m_pGuiSettings->mOnNewDeal();
        EXPECT_FALSE(table.m_humanPermanently[WEST]);
        EXPECT_TRUE(table.m_humanPermanently[SOUTH]);
        EXPECT_EQ(m_ui.mMessageBoxes().size(), boxes);
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

TEST_F(OrdinaryPlayTest, AtAnOnlineTableTheContractsWindowOffersNoSeatToTakeOver)
{
    // A guest sitting West; East-West declare.
    mOrdinaryTable();
    mSpecify(WEST, 16 * 4 + SPADES);
    CTolvane15Doc& doc = mDoc();
    doc.m_pOnlineSession = std::make_unique<COnlineSession>(*doc.m_pGameSettings, *doc.m_pGuiSettings);
    doc.m_pOnlineSession->m_connected = true;
    doc.m_pOnlineSession->m_mySeat = WEST;
    bool offered = true;
    m_ui.mScriptDialog(Feedback::kOneCallTemplate, [&offered](CDialogBase& d) {
        offered = d.mIsControlVisible(Feedback::kPlayForSouthId);
        EXPECT_FALSE(d.mUserClick(Feedback::kPlayForSouthId));
        d.mUserClick(IDOK);
    });
    mFrame().mExecuteCommand(NCmd::PracticeSequenceOver);
    EXPECT_FALSE(offered);
    EXPECT_FALSE(mDoc().m_pGuiSettings->m_seatSwapped);
    doc.m_pOnlineSession.reset();
    mFrame().mExecuteCommand(NCmd::EndGame);
}

TEST_F(OrdinaryPlayTest, AutoplayAsksWhetherToPauseAfterEachTrick)
{
    mOrdinaryTable();
    mSpecify(NORTH, 16 * 4 + SPADES);
    mFrame().mStartCardPlay();
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::Autoplay));
    gui.m_AAutoPlayQuick = true;
    gui.m_autoplayPauses = true;
    mFrame().mUserCommand(NCmd::Autoplay);
    EXPECT_TRUE(m_ui.mMessageBoxes().empty() ||
                m_ui.mMessageBoxes().back().m_request.m_text.find("Quick autoplay") == std::string::npos);
    EXPECT_FALSE(gui.m_autoplayPauses);
    EXPECT_TRUE(mDoc().mAllSeatsComputer());
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::Autoplay)); // the computer plays every seat now

    // Answered No, the play pauses after each trick until the user clicks.
    mFrame().mExecuteCommand(NCmd::EndGame);
    mOrdinaryTable();
    mSpecify(NORTH, 16 * 4 + SPADES);
    mFrame().mStartCardPlay();
    gui.m_AAutoPlayQuick = false;
    m_ui.mAnswerMessageBox(IDNO);
    mFrame().mUserCommand(NCmd::Autoplay);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, "Quick autoplay?\n(do not pause after each trick)");
    EXPECT_TRUE(gui.m_autoplayPauses);
    ASSERT_TRUE(mAdvanceUntil([&] { return mView().m_trickPause; }));
    mAdvance(2000);
    EXPECT_TRUE(mView().m_trickPause);
    EXPECT_EQ(mTable().m_trickNumber, 1);
}

TEST_F(OrdinaryPlayTest, TheFourDealGameDealsFourBoardsInTurnThenEnds)
{
    mFourDealGame(2);
    mFrame().mExecuteCommand(NCmd::PlayVizozu);
    m_ui.mLoop().mPump();
    int first = 0;
    for (int board = 1; board <= 4; ++board) {
        SCOPED_TRACE(board);
        ASSERT_TRUE(mBoxShown());
        EXPECT_EQ(mRunsOf(CStartBiddingDlg::IDD), 0);
        EXPECT_EQ(mDoc().m_headerTexts[0], "Chicago Duplicate");
        EXPECT_EQ(mDoc().m_headerTexts[1], "Board " + std::to_string(board) + " of 4");
        const CTableSupervisor& table = mTable();
        EXPECT_EQ(table.m_dealer, board - 1);
        EXPECT_EQ(table.m_vulnerable[NORTH_SOUTH], board >= 3);
        EXPECT_EQ(table.m_vulnerable[EAST_WEST], board == 2 || board == 4);
        // Consecutive numbers from the first board's.
        const int number = mDoc().m_pGuiSettings->m_secondDealCounter;
        if (board == 1)
            first = number;
        EXPECT_EQ(number, first + board - 1);
        const CDeal numbered(number);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            EXPECT_TRUE(table.mGetOriginalDeal().mHand(seat) == numbered.mHand(seat)) << seat;
        mFrame().mDestroyBiddingBox();
        mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
        m_ui.mLoop().mPump();
    }
    EXPECT_EQ(mMessageCount("You have finished the four deal game."), 1);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
}

TEST_F(OrdinaryPlayTest, ChicagoRubberScoresEachBoardWithTheBoardsVulnerability)
{
    mFourDealGame(3);
    mFrame().mExecuteCommand(NCmd::PlayVizozu);
    m_ui.mLoop().mPump();
    for (int board = 1; board <= 2; ++board) {
        SCOPED_TRACE(board);
        ASSERT_TRUE(mBoxShown());
        EXPECT_EQ(mDoc().m_headerTexts[0], "Chicago Rubber");
        const CTableSupervisor& table = mTable();
        EXPECT_EQ(table.m_fourDealBoard, board);
        EXPECT_EQ(table.m_vulnerable[EAST_WEST], board == 2);
        mFrame().mDestroyBiddingBox();
        if (board == 1) {
            mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
            m_ui.mLoop().mPump();
        }
    }
    // Board 2, East-West vulnerable: 3NT by West one down is 100 to
    // North-South, where the rubber sheet's own vulnerability gave 50.
    mSpecify(WEST, 16 * 3 + NOTRUMP);
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_claimedTricks = 8;
    doc.m_command.m_partnership = EAST_WEST;
    doc.m_command.m_verb = CV_CLAIM;
    doc.mRunCommand(true);
    ASSERT_EQ(doc.m_phase, END_OF_CARDPLAY);
    doc.m_command.m_verb = CV_SCORE_THIS_DEAL;
    doc.mRunCommand(true);
    EXPECT_EQ(mTable().m_rubberScore.m_RubberPoints[NORTH_SOUTH], 100);
    EXPECT_EQ(mTable().m_rubberScore.m_RubberPoints[EAST_WEST], 0);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
}

// Four-deal bridge deals a passed-out deal again: the same dealer at the
// same vulnerability, the board count staying; four scored boards follow.
// Chicago Duplicate keeps a passed-out board as a board.
TEST_F(OrdinaryPlayTest, AChicagoRubberBoardPassedOutIsDealtAgainAtTheSameBoard)
{
    CGameSettings& game = mFourDealGame(3);
    // The rubber sheet after each board: each side's points as it showed
    // them, honours (which the deals may give) left out.
    std::vector<std::pair<int, int>> sheets;
    for (int shown = 0; shown < 5; ++shown)
        m_ui.mScriptDialog(CRubberScoreDlg::IDD, [&](CDialogBase& d) {
            const CRubberScore& score = mTable().m_rubberScore;
            int points[2] = {score.m_RubberPoints[NORTH_SOUTH], score.m_RubberPoints[EAST_WEST]};
            for (int side = 0; side < 2; ++side) {
                CScoreEntryQueue list = score.m_AboveTheLine[side];
                for (list.mRewind(); !list.mAtEnd(); list.mAdvance())
                    points[side] -= list.mCurrent().m_Kind == SE_HONOURS ? list.mCurrent().m_Points : 0;
            }
            sheets.emplace_back(points[0], points[1]);
            d.mUserClick(IDOK);
        });
    mFrame().mExecuteCommand(NCmd::PlayVizozu);
    m_ui.mLoop().mPump();
    std::vector<int> numbers;
    // Board 1 twice (passed out, then 3NT), then boards 2 to 4: each board
    // 3NT by its dealer, nine tricks.
    for (const int board : {1, 1, 2, 3, 4}) {
        SCOPED_TRACE("board " + std::to_string(board) + ", deal " + std::to_string(numbers.size() + 1));
        ASSERT_TRUE(mBoxShown());
        EXPECT_EQ(mDoc().m_headerTexts[1], "Board " + std::to_string(board) + " of 4");
        EXPECT_EQ(mDoc().m_pGuiSettings->m_dealCounter, board);
        const CTableSupervisor& table = mTable();
        EXPECT_EQ(table.m_fourDealBoard, board);
        EXPECT_EQ(table.m_dealer, board - 1);
        EXPECT_EQ(table.m_vulnerable[NORTH_SOUTH], board >= 3);
        EXPECT_EQ(table.m_vulnerable[EAST_WEST], board == 2 || board == 4);
        mFrame().mUpdateStatusBar(false, {});
        EXPECT_EQ(mFrame().mStatusText(2), std::string("Dealer: ") + (board == 1   ? "North"
                                                                      : board == 2 ? "East"
                                                                      : board == 3 ? "South"
                                                                                   : "West"));
        // A new deal each time, the passed-out one's too.
        numbers.push_back(mDoc().m_pGuiSettings->m_secondDealCounter);
        const CDeal numbered(numbers.back());
        EXPECT_TRUE(table.mGetOriginalDeal().mHand(NORTH) == numbered.mHand(NORTH));
        mFrame().mDestroyBiddingBox();
        const bool passedOut = numbers.size() == 1;
        mSpecify(board - 1, passedOut ? 0 : 16 * 3 + NOTRUMP);
        if (!passedOut) {
            CTolvane15Doc& doc = mDoc();
            doc.m_command.m_claimedTricks = 9;
            doc.m_command.m_partnership = (board - 1) % 2;
            doc.m_command.m_verb = CV_CLAIM;
            doc.mRunCommand(true);
        }
        ASSERT_EQ(mDoc().m_phase, END_OF_CARDPLAY);
        mFrame().mExecuteCommand(NCmd::ScoreThisDeal);
        m_ui.mLoop().mPump();
    }
    EXPECT_EQ(numbers, (std::vector<int>{numbers[0], numbers[0] + 1, numbers[0] + 2, numbers[0] + 3, numbers[0] + 4}));
    // Games of 300 and 500 by the board's vulnerability: 400 to North-South
    // on board 1, 600 to East-West on board 2, 600 each on boards 3 and 4.
    const std::vector<std::pair<int, int>> totals{{0, 0}, {400, 0}, {400, 600}, {1000, 600}, {1000, 1200}};
    EXPECT_EQ(sheets, totals);
    EXPECT_EQ(mMessageCount("You have finished the four deal game."), 1);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    // Chicago Duplicate: the passed-out board 1, replayed out of sight, is
    // a board; board 2 comes.
    game.m_ScoringMethod = 2;
    mDoc().m_pGuiSettings->m_DRInvisible = true;
    mDoc().m_pGuiSettings->m_DRImmediate = true;
    for (int table = 0; table < 2; ++table)
        m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    mFrame().mExecuteCommand(NCmd::PlayVizozu);
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mBoxShown());
    mFrame().mDestroyBiddingBox();
    mSpecify(NORTH, 0);
    mFrame().mExecuteCommand(NCmd::ScoreThisDeal);
    ASSERT_TRUE(mAdvanceUntil([&] { return mRunsOf(CDuplicateScoreDlg::IDD) == 2 && mBoxShown(); }))
        << "waited for both tables' sheets and the next board's bidding box; sheets shown: "
        << mRunsOf(CDuplicateScoreDlg::IDD);
    EXPECT_EQ(mDoc().m_headerTexts[1], "Board 2 of 4");
    EXPECT_EQ(mTable().m_dealer, EAST);
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
}

TEST_F(OrdinaryPlayTest, TheDealNumberStepOfAFourDealGameNamesTheBoardsDealerToBid)
{
    // The board is dealt by its number (dealer South for deal 3) before the
    // Deal Number step, and by the board's dealer after it: the status bar
    // names the board's dealer to bid, as its Dealer pane does.
    CGameSettings& game = *mDoc().m_pGameSettings;
    game.m_ScoringMethod = 3;
    game.m_dealSourceType = CGameSettings::kDealsByNumber;
    game.m_dealSource.m_kind = 1;
    game.m_newStyleDealNumbers = false;
    game.m_dealSource.m_oldStyleNumber = 3;
    std::string bid;
    std::string dealer;
    m_ui.mScriptDialog(CDealNumberDlg::IDD, [&](CDialogBase& d) {
        mFrame().mUpdateStatusBar(false, {});
        bid = mFrame().mStatusText(0);
        dealer = mFrame().mStatusText(2);
        d.mUserClick(IDOK);
    });
    mFrame().mExecuteCommand(NCmd::PlayVizozu);
    m_ui.mLoop().mPump();
    ASSERT_EQ(mRunsOf(CDealNumberDlg::IDD), 1);
    EXPECT_EQ(dealer, "Dealer: North");
    EXPECT_EQ(bid, "North's Bid");
    mFrame().mUpdateStatusBar(false, {});
    EXPECT_EQ(mFrame().mStatusText(0), "North's Bid");
    mFrame().mExecuteCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
}

TEST_F(OrdinaryPlayTest, EachGamesNextDealAfterATurnedTableIsDealtTheRightWayUp)
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    const test::CCodedFile strings("1 \"Well done\"");
    // A game whose next-deal command deals from a list of deal numbers.
    const auto listed = [&](int gameKind, int sourceType) {
        game.m_gameKind = gameKind;
        game.m_mode = 2;
        game.m_dealSourceType = sourceType;
        game.m_dealSource.m_kind = 1;
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        doc.m_practiceDeals.clear();
        for (const int number : {17, 18, 19}) {
            CPracticeDeal deal;
            deal.m_dealNumber = number;
            deal.m_dealType = 91;
            deal.m_keyCallNumber = 1;
            doc.m_practiceDeals.push_back(deal);
        }
        doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(strings.mPath());
        mFrame().m_newSetPending = true;
        mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
    };
    const auto playVizozu = [&](int scoringMethod) {
        game.m_ScoringMethod = scoringMethod;
        game.m_dealSourceType = 1;
        game.m_dealSource.m_kind = 1;
        mFrame().mExecuteCommand(NCmd::PlayVizozu);
    };
    const struct {
        const char* m_game;
        std::function<void()> m_start;
        bool m_asksHowToStart;
    } cases[] = {
        {"ordinary play", [&] { playVizozu(1); }, true},
        {"four-deal game", [&] { playVizozu(2); }, false},
        {"generated deals", [&] { listed(CGameSettings::kGeneratedDeals, CGameSettings::kListedDeals); }, true},
        {"convention practice", [&] { listed(CGameSettings::kConventionPractice, 5); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_game);
        for (int deal = 0; deal < (c.m_asksHowToStart ? 2 : 0); ++deal)
            m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
        c.m_start();
        m_ui.mLoop().mPump();
        ASSERT_TRUE(mBoxShown());
        const CHand first = mTable().mGetOriginalDeal().mHand(SOUTH);
        // As a deal that North declared leaves the table.
        doc.m_pGuiSettings->m_rotation = 2;
        doc.m_pGuiSettings->mUpdateHandVisibility();
        mFrame().mDestroyBiddingBox();
        mFrame().mExecuteCommand(NCmd::AdvanceToNextDeal);
        m_ui.mLoop().mPump();
        ASSERT_TRUE(mBoxShown());
        EXPECT_FALSE(mTable().mGetOriginalDeal().mHand(SOUTH) == first) << "another deal";
        EXPECT_EQ(gui.m_rotation, 0);
        EXPECT_TRUE(gui.m_handShown[SOUTH]);
        EXPECT_FALSE(gui.m_handShown[NORTH] || gui.m_handShown[EAST] || gui.m_handShown[WEST]);
        mFrame().mExecuteCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
    }
}

TEST_F(OrdinaryPlayTest, TheInvisibleReplayIsPlayedOutOfSightAndScored)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    CGuiSettings& gui = *mDoc().m_pGuiSettings;
    gui.m_DRInvisible = true;
    gui.m_DRImmediate = true;
    game.m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel = 1;
    mOrdinaryTable();
    ASSERT_EQ(mTable().m_scoringMethod, 2);
    mSpecify(NORTH, 16 * 4 + SPADES);
    mClaimTheRest(NORTH_SOUTH);
    m_ui.mScriptDialog(CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
    // The sheet after each table; the first offers to skip the replay.
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(CDuplicateScoreDlg::IDC_SKIP_REPLAY), "Skip Replay");
        d.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(CDuplicateScoreDlg::IDC_SKIP_REPLAY), "Save Score");
        d.mUserClick(IDOK);
    });
    mFrame().mExecuteCommand(NCmd::ScoreThisDeal);
    m_ui.mLoop().mPump();
    // The replay runs on the engine's thread while the message shows.
    EXPECT_TRUE(mView().mIsBusy());
    bool messageShown = false;
    for (CWindowBase* child : mFrame().mChildren())
        if (auto* message = dynamic_cast<CMessageDlg*>(child); message != nullptr && message->mIsVisible())
            messageShown = message->mMessage() == "Duplicate replay in progress ...";
    EXPECT_TRUE(messageShown);
    ASSERT_TRUE(mAdvanceUntil([&] { return mRunsOf(CStartBiddingDlg::IDD) == 1; }));
    // Both tables were scored; the partnerships think again.
    EXPECT_EQ(mTable().m_duplicateScore.m_BoardsScored, 1);
    EXPECT_EQ(mTable().m_pairProfiles[NORTH_SOUTH].m_levels.m_biddingLevel, 1);
    EXPECT_EQ(game.m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel, 1);
    EXPECT_EQ(mRunsOf(CDealCompleteDlg::IDD), 0);
    EXPECT_EQ(mRunsOf(CDuplicateScoreDlg::IDD), 2);
}

TEST_F(OrdinaryPlayTest, AWholeGameFromTheMenuToTheOpeningScreen)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    game.m_dealSourceType = 1;
    game.m_dealSource.m_kind = 1;
    game.m_newStyleDealNumbers = false;
    game.m_dealSource.m_oldStyleNumber = 2;
    game.m_ScoringMethod = 0;
    game.m_scoringKind = 2;

    // The first deal: bid for the contract through the box, play, review.
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_BID); });
    m_ui.mScriptDialog(Feedback::kOneCallTemplate, [](CDialogBase& d) { d.mUserClick(IDOK); });
    int reviewedCalls = -1;
    int reviewedTricks = -1;
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [&](CDialogBase& base) {
        auto& dialog = dynamic_cast<CDealCompleteDlg&>(base);
        dialog.mUserClick(CDealCompleteDlg::IDC_REVIEW_BIDDING);
        dialog.mUserClick(CDealCompleteDlg::IDC_REVIEW_PLAY);
        reviewedCalls = dialog.mAuctionWindow()->mRecord().m_callCount;
        reviewedTricks = dialog.mPlayWindow()->mRecord().m_completeTricks;
        dialog.mUserClick(IDOK);
    });
    // The replay at the second table: the computer's, bid and played.
    m_ui.mScriptDialog(Feedback::kOneCallTemplate, [this](CDialogBase& d) {
        EXPECT_TRUE(mDoc().mIsDuplicateReplay());
        d.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [this](CDialogBase& d) {
        EXPECT_TRUE(mDoc().mIsDuplicateReplay());
        d.mUserClick(IDOK);
    });
    for (int table = 0; table < 2; ++table)
        m_ui.mScriptDialog(CDuplicateScoreDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    // The next deal: the contract specified, then autoplay; back to the
    // main menu from Deal Complete.
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& d) { d.mUserClick(CStartBiddingDlg::IDC_SPECIFY); });
    m_ui.mScriptDialog(CSpecifyContractDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDOK); });
    m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDCANCEL); });

    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    ASSERT_TRUE(mPlayUntil([&] { return mRunsOf(CDealCompleteDlg::IDD) == 2; }));
    EXPECT_GT(reviewedCalls, 3);
    EXPECT_TRUE(reviewedTricks == 13 || mTable().m_tricksWon[0] + mTable().m_tricksWon[1] == 13);
    ASSERT_TRUE(mPlayUntil([&] { return mRunsOf(CSpecifyContractDlg::IDD) == 1; }));
    EXPECT_EQ(mTable().m_duplicateScore.m_BoardsScored, 1);
    // The play has begun: the computer has led when it holds the lead.
    ASSERT_TRUE(mDoc().m_phase == START_OF_CARDPLAY || mDoc().m_phase == DURING_CARDPLAY) << mDoc().m_phase;
    mAdvance(100);
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::Autoplay));
    mFrame().mUserCommand(NCmd::Autoplay);
    ASSERT_TRUE(mPlayUntil([&] { return mRunsOf(CDealCompleteDlg::IDD) == 3; }));
    m_ui.mLoop().mPump();
    // 32779 leaves no window and no table.
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mOpenWindows(), 0);
}
