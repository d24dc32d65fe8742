// The view's card play on a fake clock: the computer's cards on worker
// threads with their minimum time and progress bar, the busy state, the
// pause after a trick, the user's last card, the judged card and the
// computer declarer's claim.

#include "app/CommandIds.h"
#include "app/Globals.h"
#include "platform/StringTable.h"
#include "tests/app/DravFixture.h"

namespace test {
namespace {

// North holds the spades, East the hearts, South the diamonds, West the
// clubs.
constexpr std::string_view kOneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

class ViewTest : public CDravTest {
protected:
    ViewTest()
    {
        mNotFirstRun();
        mStart();
        CGuiSettings& gui = *mDoc().m_pGuiSettings;
        gui.m_Delay = 0;
        gui.m_HintDisplay = 0;
        gui.m_PauseAfterTrick = true;
        // The newspaper faces: clicks find South's cards by their text.
        gui.m_CardFaces = 0;
    }

    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    bool mSouthToPlay() { return mDoc().m_nextVerb == CV_PLAY && mTable().m_seatToAct == SOUTH && !mView().mIsBusy(); }
    int mCardsPlayed() { return mTable().m_trickNumber * 4 + mTable().m_cardsInTrick; }
    // A click on the first card South holds, as the table shows it now.
    void mClickSouthsFirstCard()
    {
        m_ui.mPaint(mView());
        const TRect spot = mGui().m_cardRects[SOUTH][0];
        ASSERT_FALSE(spot.mIsEmpty());
        mView().OnLButtonDown({spot.left + 2, spot.top + 2}, 0);
    }
};

TEST_F(ViewTest, TheComputersCardTakesAtLeastTheDelayAndShowsProgressAfterTwoSeconds)
{
    mGui().m_Delay = 3000;
    mDealWithContract(kOneSuitEach, EAST, "7H");
    mView().mPlayCard(CardFromText("2D"));
    ASSERT_EQ(mCardsPlayed(), 1);

    m_ui.mLoop().mAdvance(50); // the game step starts West's card
    ASSERT_TRUE(mView().mIsBusy());
    EXPECT_TRUE(m_ui.mBusyCursor());
    EXPECT_EQ(mFrame().mStatusText(0), "Computing card ...");
    mView().mJoinWorker();
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mView().mIsBusy()); // the card is chosen, the time is not up

    // Nothing re-enters meanwhile: no command, no click, no other work.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::AppAbout));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::AppExit));
    EXPECT_FALSE(mView().mRunWorker([] {}, 0, [] {}));
    mFrame().mPostCommand(NCmd::AppAbout);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(m_ui.mModalRuns().empty());
    mClickSouthsFirstCard();
    EXPECT_EQ(mTable().m_currentDeal.mHand(SOUTH).m_lengths[1], 12);

    m_ui.mLoop().mAdvance(1990);
    EXPECT_FALSE(mView().m_progress.mHasWindow());
    m_ui.mLoop().mAdvance(10);
    ASSERT_TRUE(mView().m_progress.mHasWindow());
    EXPECT_EQ(mView().m_progress.mId(), CTolvaneView::kProgressId);
    m_ui.mLoop().mAdvance(500);
    EXPECT_GT(mView().m_progress.mPos(), 0);

    m_ui.mLoop().mAdvance(490); // 2990 ms after the start
    EXPECT_TRUE(mView().mIsBusy());
    EXPECT_EQ(mFrame().mStatusText(0), "Computing card ...");
    m_ui.mLoop().mAdvance(10);
    EXPECT_FALSE(mView().mIsBusy());
    EXPECT_FALSE(m_ui.mBusyCursor());
    EXPECT_FALSE(mView().m_progress.mHasWindow());
    EXPECT_EQ(mView().m_progress.mPos(), 99);
    EXPECT_EQ(mFrame().mStatusText(0), "North's Play");
    // The command that waited has run.
    ASSERT_EQ(m_ui.mModalRuns().size(), 1u);
    EXPECT_EQ(m_ui.mModalRuns()[0].m_templateId, 100);
}

TEST_F(ViewTest, AClickDuringThePauseAfterATrickOnlyEndsThePause)
{
    // At notrump South's diamonds win every trick.
    mDealWithContract(kOneSuitEach, EAST, "7NT");
    mView().mPlayCard(CardFromText("2D"));
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_trickNumber == 1; }));
    EXPECT_TRUE(mView().m_trickPause);
    mAdvance(3000);
    EXPECT_TRUE(mView().m_trickPause); // it waits for the user

    mClickSouthsFirstCard();
    EXPECT_FALSE(mView().m_trickPause);
    EXPECT_EQ(mCardsPlayed(), 4);
    mClickSouthsFirstCard();
    EXPECT_EQ(mCardsPlayed(), 5);
}

TEST_F(ViewTest, AWholeDealWithoutPausesTheClaimOfferedOnceAndTheLastCardPlayedByItself)
{
    mGui().m_PauseAfterTrick = false;
    m_ui.mAnswerMessageBox(IDNO); // to the claim
    mDealWithContract(kOneSuitEach, EAST, "7H");
    mView().mPlayCard(CardFromText("2D"));

    // The pause after the first trick ends at the pause timer's first tick.
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_trickNumber == 1; }));
    ASSERT_TRUE(mView().m_trickPause);
    const std::int64_t paused = m_ui.mLoop().mNowMs();
    m_ui.mLoop().mAdvance(490);
    EXPECT_TRUE(mView().m_trickPause);
    mAdvance(10);
    EXPECT_FALSE(mView().m_trickPause);
    EXPECT_LE(m_ui.mLoop().mNowMs() - paused, 500);

    // South discards the lowest diamond in every trick but the last, which
    // plays itself.
    while (mTable().m_trickNumber < 12) {
        ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToPlay() || mTable().m_trickNumber == 12; }));
        if (mTable().m_trickNumber == 12)
            break;
        const int diamonds = mTable().m_currentDeal.mHand(SOUTH).m_holdings[1];
        mView().mPlayCard(TCard{1, diamonds & -diamonds});
    }
    ASSERT_TRUE(mAdvanceUntil([&] { return mDoc().m_phase == END_OF_CARDPLAY; }));
    EXPECT_EQ(mTable().m_tricksWon[EAST_WEST], 13);

    const std::string claim = CUt::mFormatText(CUt::mLoadString(8079), {"East"});
    EXPECT_EQ(mMessageCount(claim), 1);

    // After the thirteenth trick the table waits for the user's click.
    EXPECT_TRUE(mView().m_trickPause);
    mAdvance(2000);
    EXPECT_TRUE(mView().m_trickPause);
    mView().OnLButtonDown({5, 5}, 0);
    EXPECT_FALSE(mView().m_trickPause);
    EXPECT_EQ(mDoc().m_phase, END_OF_CARDPLAY);
}

TEST_F(ViewTest, ACardOtherThanTheEnginesIsQuestionedOnceAndPlayedWhenClickedAgain)
{
    mGui().m_HintDisplay = 1;
    mDealWithContract(kOneSuitEach, EAST, "7H");
    mView().mHintPlay(true);
    mLetWorkerFinish();
    const TCard engines = mView().m_hintCard;
    ASSERT_EQ(engines.suit, 1);
    const TCard other{1, engines.rank == 1 ? 2 : 1};

    m_ui.mClearMessageBoxes();
    mView().mPlayCard(other);
    mLetWorkerFinish();
    EXPECT_EQ(mMessages(), std::vector<std::string>{CUt::mLoadString(8138)});
    EXPECT_EQ(mCardsPlayed(), 0);

    mView().mPlayCard(other);
    mLetWorkerFinish();
    EXPECT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mCardsPlayed(), 1);
    EXPECT_EQ(mDoc().mLastPlayedCard(), other);
}

} // namespace
} // namespace test
