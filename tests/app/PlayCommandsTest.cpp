// The main frame's commands on a deal in progress: take back, forward,
// claim, the next deal, the reviews and when each is offered; the keys and
// buttons of the bidding box passed on as the user's commands.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "display/DisplayUt.h"
#include "display/AuctionRecordDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/ui/Ids.h"
#include "platform/ui/MessageBox.h"
#include "tests/app/PlayCommandsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using test::CallFromText;

// The claims of North-South with South on lead (East declares notrump):
// nothing, the spade ace, then five top spades; every other card of theirs
// is lower than any of the opponents' in its suit.
constexpr const char* kNoTricks = "N:.8765.8765.87654 AKQJ.AKQ.AKQ.AKQ 65432.432.432.32 T987.JT9.JT9.JT9";
constexpr const char* kOneTrick = "N:.8765.8765.87654 KQJT.AKQ.AKQ.AKQ A5432.432.432.32 9876.JT9.JT9.JT9";
constexpr const char* kFiveTricks = "N:.8765.8765.87654 9876.AKQ.AKQ.AKQ AKQJT.432.432.32 5432.JT9.JT9.JT9";

using PlayCommandsTest = test::CPlayCommandsTest;

TEST_F(PlayCommandsTest, TakeBackUndoesTheComputersCallsAndThePersonsLastAndForwardMakesItAgain)
{
    mOrdinaryTable();
    EXPECT_FALSE(mEnabled(NCmd::TakeBack)); // nothing called yet
    mFrame().mShowBiddingBox();
    mUntilSouthCalls();
    const int before = mTable().m_callCount;
    mFrame().m_pAuctionDlg->mEnterCall(CallFromText("2C")); // forcing: North bids again
    mUntilSouthCalls();
    ASSERT_EQ(mTable().m_callCount, before + 4); // the computer's calls after South's
    EXPECT_FALSE(mEnabled(NCmd::Forward));
    EXPECT_TRUE(mEnabled(NCmd::TakeBack));
    ASSERT_TRUE(mFrame().mUserKey(NKey::F9, 0));
    EXPECT_EQ(mTable().m_callCount, before);
    EXPECT_EQ(mTable().m_seatToAct, SOUTH);

    // Forward makes the recorded call again through the box.
    EXPECT_TRUE(mEnabled(NCmd::Forward));
    ASSERT_TRUE(mFrame().mUserKey(NKey::F8, 0));
    EXPECT_EQ(mTable().m_callCount, before + 1);
    EXPECT_EQ(mTable().mGetCallArray(before), CallFromText("2C"));

    // Without the box's window the take back opens it again.
    mUntilSouthCalls();
    mFrame().mDestroyBiddingBox();
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::TakeBack));
    EXPECT_EQ(mTable().m_callCount, before);
    ASSERT_TRUE(mFrame().m_pAuctionDlg);
    EXPECT_TRUE(mFrame().m_pAuctionDlg->mHasWindow());

    // In a convention practice only once the practised sequence is over.
    mGame().m_gameKind = CGameSettings::kConventionPractice;
    mFrame().m_pAuctionDlg->mEnterCall(CallFromText("2C"));
    EXPECT_FALSE(mEnabled(NCmd::TakeBack));
    mFrame().m_pAuctionDlg->m_practiceFinished = true;
    EXPECT_TRUE(mEnabled(NCmd::TakeBack));
}

TEST_F(PlayCommandsTest, TakeBackInThePlayStepsOverTheCardsThatPlayedThemselves)
{
    struct TCase {
        bool m_autoSingletons;
        int m_cardsLeft;
    };
    // West leads a diamond to North's singleton: it follows by itself, and
    // the take back goes back over it to the lead.
    for (const TCase c : {TCase{true, 0}, TCase{false, 1}}) {
        mAllHuman(test::kKeyboardDeal, SOUTH, "3NT");
        mGui().m_AAutoPlaySingletons = c.m_autoSingletons;
        mPlay("3D");
        if (!c.m_autoSingletons)
            mPlay("7D");
        ASSERT_TRUE(mAdvanceUntil([&] { return mCardsPlayed() == 2; }));
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::TakeBack));
        EXPECT_EQ(mCardsPlayed(), c.m_cardsLeft) << c.m_autoSingletons;
    }

    // Every card of the thirteenth trick plays itself: the take back goes
    // back to the last card of the twelfth.
    mPlayCards(50);
    ASSERT_EQ(mTable().m_trickNumber, 12);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::TakeBack));
    EXPECT_EQ(mCardsPlayed(), 47);
    // Forward plays the recorded card through the view.
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::Forward));
    EXPECT_EQ(mCardsPlayed(), 48);
}

TEST_F(PlayCommandsTest, ClaimAsksWithTheTricksWorkedOutAndYesClaimsThem)
{
    struct TCase {
        const char* m_deal;
        int m_tricks;
        const char* m_question;
    };
    const TCase cases[] = {
        {kNoTricks, 0, "You can't claim any tricks. Do you wish to concede the remaining tricks?"},
        {kOneTrick, 1, "You can only claim one trick. Do you wish to claim?"},
        {kFiveTricks, 5, "You can claim 5 tricks. Do you wish to claim?"},
    };
    for (const TCase& c : cases) {
        mNewTable();
        mDealWithContract(c.m_deal, EAST, "1NT");
        ASSERT_EQ(mTable().m_seatToAct, SOUTH);
        EXPECT_TRUE(mEnabled(NCmd::Claim));
        const std::size_t shown = mMessages().size();
        // No: nothing changes.
        m_ui.mAnswerMessageBox(IDNO);
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::Claim));
        EXPECT_TRUE(mView().mIsBusy()); // "The Tolvane is thinking..." meanwhile
        EXPECT_FALSE(mEnabled(NCmd::Claim));
        mLetWorkerFinish();
        ASSERT_EQ(mMessages().size(), shown + 1);
        EXPECT_EQ(mMessages().back(), c.m_question);
        EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_YESNO, static_cast<unsigned>(MB_YESNO));
        EXPECT_EQ(mCardsPlayed(), 0);
        EXPECT_EQ(mDoc().m_phase, START_OF_CARDPLAY);
        // Yes: claimed for North-South.
        m_ui.mAnswerMessageBox(IDYES);
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::Claim));
        mLetWorkerFinish();
        EXPECT_EQ(mView().m_hintShown, 0);
        EXPECT_EQ(mTable().m_tricksWon[NORTH_SOUTH], c.m_tricks) << c.m_tricks;
        EXPECT_EQ(mTable().m_tricksWon[EAST_WEST], 13 - c.m_tricks) << c.m_tricks;
        EXPECT_FALSE(mEnabled(NCmd::Claim));
    }
}

TEST_F(PlayCommandsTest, EachCommandIsOfferedWhereItsRuleSays)
{
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    ASSERT_EQ(mTable().m_seatToAct, SOUTH);
    struct TCase {
        const char* m_what;
        std::function<void(CGameSettings&, CGuiSettings&)> m_set;
        bool m_claim, m_nextDeal, m_forcePlay, m_commentary;
    };
    const TCase cases[] = {
        {"ordinary play", [](CGameSettings&, CGuiSettings&) {}, true, true, false, false},
        {"a match", [](CGameSettings& g, CGuiSettings&) { g.m_gameKind = CGameSettings::kMatchGame; }, true, false,
         false, true},
        {"a tournament",
         [](CGameSettings& g, CGuiSettings&) { g.m_gameKind = CGameSettings::kTournamentGame; }, true, false, false,
         false},
        {"a saved-deal game", [](CGameSettings& g, CGuiSettings&) { g.m_gameKind = CGameSettings::kPplGame; }, false,
         true, false, false},
        {"a four-deal game", [](CGameSettings&, CGuiSettings& u) { u.m_dealCounter = 2; }, true, false, false,
         false},
        {"hands being entered", [](CGameSettings&, CGuiSettings& u) { u.m_dealFileMode = 2; }, false, false, false,
         true},
        {"a saved deal replayed", [](CGameSettings&, CGuiSettings& u) { u.m_dealFileMode = 6; }, true, true, false,
         true},
        {"all seats the computer's",
         [](CGameSettings&, CGuiSettings&) {}, false, true, false, false},
    };
    for (const TCase& c : cases) {
        const int kind = mGame().m_gameKind;
        const int counter = mGui().m_dealCounter;
        const int fileMode = mGui().m_dealFileMode;
        c.m_set(mGame(), mGui());
        const bool allComputer = std::string(c.m_what) == "all seats the computer's";
        if (allComputer)
            mTable().m_humanNow[SOUTH] = false;
        EXPECT_EQ(mEnabled(NCmd::Claim), c.m_claim) << c.m_what;
        EXPECT_EQ(mEnabled(NCmd::NextDeal), c.m_nextDeal) << c.m_what;
        EXPECT_EQ(mEnabled(NCmd::ForcePlay), c.m_forcePlay) << c.m_what; // no card played yet
        EXPECT_EQ(mEnabled(NCmd::Commentary), c.m_commentary) << c.m_what;
        EXPECT_FALSE(mEnabled(NCmd::Autobid)) << c.m_what; // no auction
        EXPECT_FALSE(mEnabled(NCmd::ForceBid)) << c.m_what; // no bidding box
        if (allComputer)
            mTable().m_humanNow[SOUTH] = true;
        mGame().m_gameKind = kind;
        mGui().m_dealCounter = counter;
        mGui().m_dealFileMode = fileMode;
    }
    mPlayCards(1);
    EXPECT_TRUE(mEnabled(NCmd::ForcePlay));
    mGame().m_gameKind = CGameSettings::kConventionPractice;
    EXPECT_FALSE(mEnabled(NCmd::ForcePlay));
}

TEST_F(PlayCommandsTest, TheNextDealAsksFirstAndDealsOnlyWhenToldOrNotBegun)
{
    int deals = 0;
    mFrame().mOnCommand(NCmd::AdvanceToNextDeal, [&] { ++deals; });
    mOrdinaryTable();
    // The auction has not begun: the deal is dealt whatever the answer.
    m_ui.mAnswerMessageBox(IDNO);
    ASSERT_TRUE(mFrame().mUserKey(NKey::F6, 0));
    m_ui.mLoop().mPump();
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, "Are you sure you want to skip to the next deal?");
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_caption, "Dravell");

    // With the box open, No changes nothing; Yes closes the box and deals.
    mFrame().mShowBiddingBox();
    mUntilSouthCalls();
    m_ui.mAnswerMessageBox(IDNO);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    m_ui.mLoop().mPump();
    EXPECT_EQ(deals, 1);
    EXPECT_TRUE(mFrame().m_pAuctionDlg);
    m_ui.mAnswerMessageBox(IDYES);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    m_ui.mLoop().mPump();
    EXPECT_EQ(deals, 2);
    EXPECT_FALSE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
    EXPECT_EQ(mDoc().m_lastStatus, TS_NO_ERROR);
}

TEST_F(PlayCommandsTest, TheReviewsShowThePlaySoFarAndASecondPressReplacesThem)
{
    mDealWithContract(test::kKeyboardDeal, EAST, "4H");
    EXPECT_TRUE(mEnabled(NCmd::ReviewPlay));
    mPlayCards(6);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReviewPlay));
    ASSERT_TRUE(mFrame().m_pReviewPlayWnd);
    const CPlayRecordDlg* first = mFrame().m_pReviewPlayWnd.get();
    EXPECT_TRUE(first->mHasWindow());
    // The first trick and the two cards of the second (a card's text ends
    // in blanks, a trick number has none).
    const std::vector<std::string> texts = m_ui.mPaint(*mFrame().m_pReviewPlayWnd).mTexts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.back() == ' '; }), 6);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReviewBidding));
    ASSERT_TRUE(mFrame().m_pReviewBiddingWnd);
    EXPECT_TRUE(mFrame().m_pReviewBiddingWnd->mHasWindow());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReviewPlay));
    EXPECT_TRUE(mFrame().m_pReviewPlayWnd->mHasWindow());
    // Neither covers the other or the trick on the table.
    m_ui.mPaint(mView());
    ASSERT_FALSE(mGui().m_area1Rect.mIsEmpty());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReviewBidding));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::ReviewPlay));
    const TRect trick = mView().mClientToScreen(mGui().m_area1Rect);
    const TRect bidding = mFrame().m_pReviewBiddingWnd->mWindowRect();
    const TRect play = mFrame().m_pReviewPlayWnd->mWindowRect();
    EXPECT_TRUE(bidding.mIntersect(play).mIsEmpty());
    EXPECT_TRUE(bidding.mIntersect(trick).mIsEmpty());
    EXPECT_TRUE(play.mIntersect(trick).mIsEmpty());
    EXPECT_LT(bidding.right, play.left);
    // A new deal closes both.
    mDoc().mCloseDealPopups();
    EXPECT_FALSE(mFrame().m_pReviewPlayWnd);
    EXPECT_FALSE(mFrame().m_pReviewBiddingWnd);

    // Not in an auction.
    mNewTable();
    mOrdinaryTable();
    EXPECT_FALSE(mEnabled(NCmd::ReviewPlay));
    EXPECT_FALSE(mEnabled(NCmd::ReviewBidding));
}

TEST_F(PlayCommandsTest, TheBoxsKeysAndButtonsRunTheUsersCommandsWhereEnabled)
{
    int takeBacks = 0;
    int nextDeals = 0;
    int hints = 0;
    mFrame().mOnCommand(NCmd::TakeBack, [&] { ++takeBacks; });
    mFrame().mOnCommand(NCmd::NextDeal, [&] { ++nextDeals; });
    mFrame().mOnCommand(NCmd::Hint, [&] { ++hints; });
    mOrdinaryTable();
    mFrame().mShowBiddingBox();
    mUntilSouthCalls();
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    auto press = [&](int key) {
        EXPECT_TRUE(box.OnKeyDown(key, 0));
        m_ui.mLoop().mPump();
    };

    // A practice before its end: F9 does nothing.
    mGame().m_gameKind = CGameSettings::kConventionPractice;
    press(NKey::F9);
    EXPECT_EQ(takeBacks, 0);
    mGame().m_gameKind = CGameSettings::kNormalGame;
    press(NKey::F9);
    EXPECT_EQ(takeBacks, 1);
    // The four-deal game: F6 does nothing.
    mGui().m_dealCounter = 2;
    press(NKey::F6);
    EXPECT_EQ(nextDeals, 0);
    mGui().m_dealCounter = 0;
    press(NKey::F6);
    EXPECT_EQ(nextDeals, 1);
    // The Hint button with all seats the computer's: nothing.
    mTable().m_humanNow[SOUTH] = false;
    box.mUserClick(CAuctionDlg::kHintId);
    m_ui.mLoop().mPump();
    EXPECT_EQ(hints, 0);
    mTable().m_humanNow[SOUTH] = true;
    box.mUserClick(CAuctionDlg::kHintId);
    m_ui.mLoop().mPump();
    EXPECT_EQ(hints, 1);
}

} // namespace

TEST_F(PlayCommandsTest, TheStatusBarNamesTheTricksWinnerOnlyWhileTheTrickLies)
{
    mGui().m_PauseAfterTrick = true;
    mAllHuman(test::kKeyboardDeal, EAST, "4H");
    EXPECT_EQ(mFrame().mStatusText(0), "South is on Lead");
    for (int card = 0; card < 4; ++card) {
        mView().mPlayCard(mLegalCard());
        mLetWorkerFinish();
    }
    ASSERT_EQ(mTable().m_trickNumber, 1);
    ASSERT_TRUE(mView().m_trickPause);
    const std::string winner = CUt::mSeatName(mTable().m_seatToAct);
    EXPECT_EQ(mFrame().mStatusText(0), winner + " Won the Trick");
    mView().mEndTrickPause();
    EXPECT_EQ(mFrame().mStatusText(0), winner + " is on Lead");

    // Back on the opening screen the bar tells of no deal.
    mFrame().mExecuteCommand(NCmd::EndGame);
    mAdvance(200);
    for (int pane = 0; pane < 7; ++pane)
        EXPECT_EQ(mFrame().mStatusText(pane), "") << pane;
}
