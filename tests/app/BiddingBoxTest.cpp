// The bidding box at a real table with the engine bidding the other seats:
// calls, hints, the practice judgement with its correction, the end of the
// practised sequence, buttons, keys, force bid and the grid.

#include "display/DisplayUt.h"
#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/HelpTopics.h"
#include "app/PracticeFeedbackDlg.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/BitmapResources.h"
#include "tests/app/DravFixture.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

namespace {

using test::CallFromText;

// North opens a 15-17 notrump, East passes; South has five hearts and
// invitational values: 2D (a transfer), then 2NT.
constexpr const char* kTransferDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

constexpr const char* kMessages = "1 \"Right: $BID$ is a $CONVENTION$.\"\n"
                                  "2 \"You bid $BID$; the Tolvane would bid $TOLVANE_BID$.\"\n"
                                  "3 \"Call $BID$ noted.\"\n";

class BiddingBoxTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mFrame().mOnCommand(NCmd::PracticeSequenceOver, [this] { ++m_sequenceOvers; });
    }

    // The deal at the table, dealer North; a convention practice when asked.
    void mDeal(const char* pbn, bool practice)
    {
        mDealWithTransfers(pbn, 2, practice ? CGameSettings::kConventionPractice : CGameSettings::kNormalGame);
    }

    // A practice deal of the Jacoby transfer with the rules for each call
    // number; the messages above.
    void mPractice(std::vector<TFeedbackRuleList> rules, int key, bool sequences, int autoCalls)
    {
        CPracticeDeal deal;
        deal.m_dealType = 91;
        deal.m_keyCallNumber = key;
        deal.m_feedbackRules = std::move(rules);
        deal.m_expectedCalls.assign(static_cast<std::size_t>(key), NO_CALL);
        mDoc().m_practiceDeals = {deal};
        m_strings = std::make_unique<test::CCodedFile>(kMessages);
        mDoc().m_pPracticeStrings = std::make_unique<CPracticeStringFile>(m_strings->mPath());
        mGui().m_bidAsSequences = sequences;
        mGui().m_autoCallsLeft = autoCalls;
    }

    void mOpenBox()
    {
        mFrame().m_pAuctionDlg = std::make_unique<CAuctionDlg>(&mFrame());
        ASSERT_TRUE(mBox().mCreate());
    }

    CAuctionDlg& mBox() { return *mFrame().m_pAuctionDlg; }
    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    bool mSouthToCall() { return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL; }
    // Runs the clock until South is to call and the box waits for the call.
    void mUntilSouthCalls()
    {
        ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall() && (mGui().m_autoCallsLeft == 0); }));
        mAdvance(100);
    }
    std::vector<TCall> mAuction()
    {
        std::vector<TCall> calls;
        for (int i = 0; i < mTable().m_callCount; ++i)
            calls.push_back(mTable().mGetCallArray(i));
        return calls;
    }
    TCall mEngineCallNow()
    {
        mDoc().m_command.m_verb = CV_HINT_CALL;
        mDoc().mRunCommand(false);
        return mTable().m_engineCall;
    }

    std::string mStatusPane0() { return mFrame().mStatusText(0); }

    std::unique_ptr<test::CCodedFile> m_strings;
    int m_sequenceOvers = 0;
};

// At a small table the box, centred, would reach down over South's cards:
// it stands higher, clear of them, and no higher than the main window.
TEST_F(BiddingBoxTest, AtASmallTableTheBoxStandsClearOfSouthsHand)
{
    mFrame().mMoveWindow(TRect{0, 0, 800, 600});
    mView().mMoveWindow(TRect{0, 0, 800, 540});
    mGui().m_ClientRect = TRect{0, 0, 800, 540};
    mGui().m_WinPos_x = 0;
    mGui().m_WinSize_cx = 800;
    mDeal("N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654", false);
    mOpenBox();
    const std::optional<TRect> hand = mDoc().mHandRect(SOUTH);
    ASSERT_TRUE(hand);
    const TRect south = mView().mClientToScreen(*hand);
    const TRect box = mBox().mWindowRect();
    const TRect frame = mFrame().mWindowRect();
    const int centredTop = frame.top + (frame.mHeight() - box.mHeight()) / 2;
    ASSERT_GT(centredTop + box.mHeight(), south.top) << "centred, the box would cover South's cards";
    EXPECT_TRUE(box.mIntersect(south).mIsEmpty());
    EXPECT_GE(box.top, frame.top);
}

TEST_F(BiddingBoxTest, TheComputerSeatsCallOnTheTimerAndAnIllegalCallChangesNothing)
{
    mDeal(kTransferDeal, false);
    mOpenBox();
    mUntilSouthCalls();
    EXPECT_EQ(mAuction(), (std::vector<TCall>{CallFromText("1NT"), PASS}));
    EXPECT_EQ(mBox().mShownCalls(), mAuction());
    EXPECT_EQ(mBox().mGetDlgItemText(CAuctionDlg::kFirstSeatHeadId + SOUTH), "South*");
    EXPECT_FALSE(mBox().mIsControlEnabled(CAuctionDlg::mBidButtonId(1, NOTRUMP)));
    EXPECT_TRUE(mBox().mIsControlEnabled(CAuctionDlg::mBidButtonId(2, CLUBS)));
    EXPECT_TRUE(mBox().mIsControlEnabled(CAuctionDlg::kDoubleId) == false);

    mBox().mEnterCall(CallFromText("1H"));
    EXPECT_EQ(mMessageCount("TS: Invalid bid!"), 1);
    EXPECT_EQ(mTable().m_callCount, 2);

    EXPECT_TRUE(mBox().mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS)));
    EXPECT_EQ(mAuction().back(), CallFromText("2D"));
    EXPECT_EQ(mDoc().m_engineCallForUser, CallFromText("2D")); // the engine transfers too
    // West's call follows on the timer; the Pass button serves no one now.
    EXPECT_FALSE(mBox().mIsControlEnabled(CAuctionDlg::kPassId));
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_callCount >= 4; }));
}

TEST_F(BiddingBoxTest, AComputerCallTakesAtLeastTheDelayAndTheBoxTakesNoCallMeanwhile)
{
    mDeal(kTransferDeal, false);
    mGui().m_Delay = 3000;
    mOpenBox();
    m_ui.mLoop().mAdvance(100); // timer 1 starts North's call
    ASSERT_TRUE(mView().mIsBusy());
    EXPECT_EQ(mStatusPane0(), "Computing bid ...");
    mView().mJoinWorker(); // the engine is done long before the delay
    m_ui.mLoop().mPump();
    EXPECT_EQ(mBox().mShownCalls().size(), 0u); // the grid shows the table as it was
    mBox().mEnterCall(PASS);                    // no re-entry while busy
    m_ui.mLoop().mAdvance(2980); // 2980 ms after the start
    EXPECT_TRUE(mView().mIsBusy());
    EXPECT_TRUE(mView().m_progress.mHasWindow()); // after two seconds
    m_ui.mLoop().mAdvance(50); // East's call starts 100 ms after North's ends
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mView().mIsBusy());
    EXPECT_EQ(mBox().mShownCalls(), std::vector<TCall>{CallFromText("1NT")});
}

TEST_F(BiddingBoxTest, WithoutSequencesTheFirstOwnCallIsJudgedByTheKeyCallsRulesAndEndsTheSequence)
{
    mDeal(kTransferDeal, true);
    // K = 2: the user's first turn is bid by the program.
    mPractice({{{NO_CALL, FEEDBACK_DEFAULT, 3}},
               {{CallFromText("2NT"), FEEDBACK_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}}},
              2, false, 1);
    mOpenBox();
    mUntilSouthCalls();
    ASSERT_GE(mAuction().size(), 6u);
    EXPECT_EQ(mAuction()[2], CallFromText("2D")); // the program's call for the user
    const TCall engine = mEngineCallNow();
    ASSERT_NE(engine, CallFromText("4S"));

    mBox().mEnterCall(CallFromText("4S"));
    EXPECT_TRUE(mMessages().empty() || mMessages().back() != "TS: Invalid bid!");
    mAdvance(240);
    EXPECT_EQ(mBox().m_judgedCalls, 0); // the answer waits 250 ms
    mAdvance(20);
    EXPECT_EQ(mBox().m_judgedCalls, 2);
    EXPECT_TRUE(mBox().m_practiceFinished);
    EXPECT_EQ(mMessages().back(), "You bid 4S; the Tolvane would bid " + CUt::mCallText(engine) + ".");
    EXPECT_EQ(mAuction().back(), CallFromText("4S")); // not corrected
    EXPECT_EQ(m_sequenceOvers, 0);
    mAdvance(250);
    EXPECT_EQ(m_sequenceOvers, 1);
    // The auction waits for the feedback window.
    const int calls = mTable().m_callCount;
    mAdvance(1000);
    EXPECT_EQ(mTable().m_callCount, calls);
}

TEST_F(BiddingBoxTest, BidToCompletionTheEndOfTheAuctionEndsTheSequence)
{
    mDeal(kTransferDeal, true);
    mPractice({{{NO_CALL, FEEDBACK_DEFAULT, 3}}}, 1, false, 0);
    mGui().m_bidToCompletion = true;
    mOpenBox();
    mUntilSouthCalls();
    mBox().mEnterCall(CallFromText("4H"));
    mAdvance(300);
    EXPECT_TRUE(mBox().m_practiceFinished);
    EXPECT_EQ(mMessages().back(), "Call 4H noted.");
    EXPECT_EQ(m_sequenceOvers, 0);
    // The rest of the auction: the user's turns are the user's own.
    ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall() || mDoc().m_phase >= START_OF_CARDPLAY; }));
    if (mDoc().m_phase < START_OF_CARDPLAY)
        mBox().mEnterCall(PASS);
    ASSERT_TRUE(mAdvanceUntil([&] { return m_sequenceOvers == 1; }));
    EXPECT_TRUE(mDoc().m_phase == START_OF_CARDPLAY || mDoc().m_phase == END_OF_CARDPLAY);
}

TEST_F(BiddingBoxTest, WithSequencesAWrongEarlyCallIsCorrectedAndAWrongKeyCallEndsTheSequence)
{
    mDeal(kTransferDeal, true);
    const TFeedbackRuleList rules{{CallFromText("2D"), FEEDBACK_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}};
    mPractice({rules, rules, rules}, 3, true, 0);
    mOpenBox();
    mUntilSouthCalls();

    mBox().mEnterCall(CallFromText("2H"));
    mAdvance(300);
    EXPECT_EQ(mBox().m_judgedCalls, 1);
    EXPECT_FALSE(mBox().m_practiceFinished);
    const std::vector<std::string> shown = mMessages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "You bid 2H; the Tolvane would bid 2D.");
    EXPECT_EQ(shown.back(), "You are practicing a conventional bidding sequence and got the first bid incorrect.\n"
                            "Dravell is going to correct the bid so that you can continue practicing the rest of the "
                            "convention.");
    EXPECT_EQ(mAuction().back(), CallFromText("2D")); // the engine's call in its place
    EXPECT_EQ(mAuction().size(), 3u);
    // F1 in either message opens the part of the help about them.
    const auto& boxes = m_ui.mMessageBoxes();
    ASSERT_GE(boxes.size(), 2u);
    for (std::size_t i = boxes.size() - 2; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].m_request.m_helpContext, NDravHelp::kPracticeMessages) << boxes[i].m_request.m_text;

    mUntilSouthCalls();
    mBox().mEnterCall(mEngineCallNow());
    mAdvance(300);
    EXPECT_EQ(mBox().m_judgedCalls, 2);
    const std::size_t afterSecond = mAuction().size();

    mUntilSouthCalls();
    ASSERT_GT(mAuction().size(), afterSecond);
    const TCall engine = mEngineCallNow();
    const TCall wrong = engine == CallFromText("7NT") ? CallFromText("6NT") : CallFromText("7NT");
    mBox().mEnterCall(wrong);
    mAdvance(300);
    EXPECT_EQ(mBox().m_judgedCalls, 3);
    EXPECT_TRUE(mBox().m_practiceFinished);
    EXPECT_EQ(mAuction().back(), wrong); // the key call is never corrected
    EXPECT_EQ(mMessages().back(), "You bid " + CUt::mCallText(wrong) + "; the Tolvane would bid "
                                      + CUt::mCallText(engine) + ".");
    mAdvance(300);
    EXPECT_EQ(m_sequenceOvers, 1);
}

// West deals and three passes come round to South, who holds a 15-17
// notrump and opens it as the first call of the practised sequence. A pass
// there would pass the deal out: while it is judged the table must go on
// hiding the other hands and show no passed-out deal, and the correction
// puts 1NT in, the auction going on from there.
TEST_F(BiddingBoxTest, AWrongPassInFourthSeatIsCorrectedBeforeTheDealIsPassedOut)
{
    mDealWithTransfers("N:T98.KJ82.K76.J86 765.T97.A43.AT52 AK3.Q54.QJ52.K93 QJ42.A63.T98.Q74", 2,
                       CGameSettings::kConventionPractice, WEST);
    const TFeedbackRuleList opening{{CallFromText("1NT"), FEEDBACK_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}};
    mPractice({opening, {{NO_CALL, FEEDBACK_DEFAULT, 3}}}, 2, true, 0);
    mOpenBox();
    mUntilSouthCalls();
    ASSERT_EQ(mAuction(), (std::vector<TCall>{PASS, PASS, PASS}));

    // What the table shows while each of the two answers is up.
    struct TSeen {
        int m_phase = 0;
        std::vector<bool> m_othersShown;
        std::vector<TCall> m_tableCalls;
        std::vector<TCall> m_gridCalls;
        std::vector<std::string> m_texts;
        bool m_callsTaken = true;
    };
    std::vector<TSeen> seen;
    const auto look = [&] {
        TSeen now;
        now.m_phase = mDoc().m_phase;
        for (TPlayer seat : {NORTH, EAST, WEST})
            now.m_othersShown.push_back(mDoc().m_pGuiSettings->m_handShown[seat]);
        now.m_tableCalls = mAuction();
        now.m_gridCalls = mBox().mShownCalls();
        now.m_texts = m_ui.mPaint(mView()).mTexts();
        now.m_callsTaken = mBox().mIsControlEnabled(CAuctionDlg::kPassId);
        seen.push_back(now);
    };
    m_ui.mWhileMessageBoxOpen(look);
    m_ui.mWhileMessageBoxOpen(look);

    mBox().mEnterCall(PASS);
    // No second call while the pass waits for its answer.
    mBox().mEnterCall(CallFromText("1NT"));
    mAdvance(300);

    ASSERT_EQ(seen.size(), 2u);
    const std::vector<std::string> shown = mMessages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "You bid Pass; the Tolvane would bid 1NT.");
    EXPECT_NE(shown.back().find("got the first bid incorrect"), std::string::npos);
    const TSeen& judged = seen.front();
    EXPECT_EQ(judged.m_phase, DURING_AUCTION);
    EXPECT_EQ(judged.m_othersShown, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(judged.m_tableCalls, (std::vector<TCall>{PASS, PASS, PASS}));
    EXPECT_EQ(judged.m_gridCalls, (std::vector<TCall>{PASS, PASS, PASS, PASS})); // the user's pass, as made
    EXPECT_FALSE(judged.m_callsTaken);
    for (const std::string& text : judged.m_texts) {
        EXPECT_EQ(text.find("Passed Out"), std::string::npos) << text;
        EXPECT_EQ(text.find("Tricks NS"), std::string::npos) << text;
    }
    const TSeen& corrected = seen.back();
    EXPECT_EQ(corrected.m_phase, DURING_AUCTION);
    EXPECT_EQ(corrected.m_othersShown, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(corrected.m_tableCalls, (std::vector<TCall>{PASS, PASS, PASS, CallFromText("1NT")}));
    EXPECT_EQ(corrected.m_gridCalls, corrected.m_tableCalls);

    EXPECT_EQ(mBox().m_judgedCalls, 1);
    EXPECT_FALSE(mBox().m_practiceFinished);
    EXPECT_EQ(m_sequenceOvers, 0);
    // The auction goes on, the other hands still hidden.
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_callCount >= 5; }));
    EXPECT_EQ(mTable().mGetCallArray(3), CallFromText("1NT"));
    EXPECT_LT(mDoc().m_phase, START_OF_CARDPLAY);
    for (TPlayer seat : {NORTH, EAST, WEST})
        EXPECT_FALSE(mDoc().m_pGuiSettings->m_handShown[seat]) << seat;
}

TEST_F(BiddingBoxTest, ASecondCallOfTheSequenceIsNamedInTheCorrection)
{
    mDeal(kTransferDeal, true);
    const TFeedbackRuleList rules{{NO_CALL, FEEDBACK_DEFAULT, 3}};
    mPractice({rules, rules, rules}, 3, true, 0);
    mOpenBox();
    mUntilSouthCalls();
    mBox().mEnterCall(CallFromText("2D"));
    mAdvance(300);
    mUntilSouthCalls();
    const TCall engine = mEngineCallNow();
    const TCall wrong = engine == CallFromText("6NT") ? CallFromText("5NT") : CallFromText("6NT");
    mBox().mEnterCall(wrong);
    mAdvance(300);
    EXPECT_NE(mMessages().back().find("got the second bid incorrect"), std::string::npos);
    EXPECT_EQ(mAuction().back(), engine);
}

TEST_F(BiddingBoxTest, AnnouncedHintsQuestionADifferentCallOnceAndBlinkTheEnginesCall)
{
    mDeal(kTransferDeal, false);
    mGui().m_HintDisplay = 1;
    mOpenBox();
    mUntilSouthCalls();
    const std::string differently = "The Vizozu Tolvane would bid differently.";
    mBox().mEnterCall(CallFromText("2H"));
    mAdvance(10);
    EXPECT_EQ(mMessageCount(differently), 1);
    EXPECT_EQ(mTable().m_callCount, 2); // not made
    mBox().mEnterCall(CallFromText("3H"));
    mAdvance(10);
    EXPECT_EQ(mMessageCount(differently), 2); // another call: asked again
    mBox().mEnterCall(CallFromText("3H"));
    mAdvance(10);
    EXPECT_EQ(mMessageCount(differently), 2); // the same again: made
    EXPECT_EQ(mAuction().back(), CallFromText("3H"));
}

TEST_F(BiddingBoxTest, TheFlashingHintIsAnExtraCellOfTheGridUntilTheNextCall)
{
    mDeal(kTransferDeal, false);
    mGui().m_HintDisplay = 2;
    mOpenBox();
    mUntilSouthCalls();
    mBox().mEnterCall(CallFromText("2H"));
    mAdvance(10);
    EXPECT_EQ(mMessages().back(), "The Vizozu Tolvane would make the flashing bid.");
    EXPECT_EQ(mBox().m_flashOn, 1);
    EXPECT_EQ(mBox().m_hintCall, CallFromText("2D"));
    mAdvance(300);
    const int phase = mBox().m_flashPhase;
    mAdvance(300);
    EXPECT_NE(mBox().m_flashPhase, phase); // it blinks

    // Painted: the extra cell shows the engine's call after the last call.
    mBox().m_flashPhase = 1;
    CRecordingCanvas canvas({400, 400});
    mBox().mNativePaint(canvas);
    const auto texts = canvas.mTexts();
    EXPECT_EQ(texts.back(), " 2"); // 1NT, Pass, then the blinking 2D
    mBox().mEnterCall(CallFromText("2D"));
    mAdvance(10);
    EXPECT_EQ(mAuction().back(), CallFromText("2D"));
    EXPECT_EQ(mBox().m_flashOn, 0);
}

TEST_F(BiddingBoxTest, AHintAsksTheEngineAndBlinksItsCall)
{
    mDeal(kTransferDeal, false);
    mOpenBox();
    mUntilSouthCalls();
    ASSERT_TRUE(mFrame().mIsCommandEnabled(NCmd::Hint));
    mFrame().mExecuteCommand(NCmd::Hint);
    mAdvance(10);
    EXPECT_EQ(mBox().m_hintCall, CallFromText("2D"));
    EXPECT_EQ(mBox().m_flashOn, 1);
    EXPECT_EQ(mBox().mFocusControl(), CAuctionDlg::mBidButtonId(2, DIAMONDS));
    EXPECT_TRUE(mBox().OnKeyDown(NKey::Return, 0)); // Enter makes the blinking call
    EXPECT_EQ(mAuction().back(), CallFromText("2D"));
}

TEST_F(BiddingBoxTest, HintsShownAtOnceBlinkOnEveryTurnOfTheUser)
{
    mDeal(kTransferDeal, false);
    mGui().m_HintDisplay = 3;
    mOpenBox();
    mUntilSouthCalls();
    EXPECT_EQ(mBox().m_flashOn, 1);
    EXPECT_EQ(mBox().m_hintCall, CallFromText("2D"));
    EXPECT_EQ(mTable().m_callCount, 2); // shown, not made
}

// Every seat human: the box enters every call.
class BiddingBoxKeysTest : public BiddingBoxTest {
protected:
    void SetUp() override
    {
        BiddingBoxTest::SetUp();
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            mDoc().m_pGameSettings->m_PlayerType[seat] = true;
        mDeal(kTransferDeal, false);
        mOpenBox();
    }
    void mCalls(std::string_view auction)
    {
        for (TCall call : test::AuctionFromText(auction))
            mBox().mEnterCall(call);
    }
    TCall mKeys(std::string_view keys)
    {
        for (char key : keys)
            mBox().OnKeyDown(key == '^' ? NKey::Up : key == 'v' ? NKey::Down : key, 0);
        return mBox().m_selectedCall;
    }
};

TEST_F(BiddingBoxKeysTest, KeysSelectCallsFromTheLowestLegalBid)
{
    mCalls("2H");
    EXPECT_EQ(mKeys("3H"), CallFromText("3H"));
    EXPECT_EQ(mBox().m_selectedLevel, 3);
    EXPECT_EQ(mKeys("C"), CallFromText("3C"));
    EXPECT_EQ(mKeys("2"), CallFromText("2S")); // 2C is too low: L's strain
    EXPECT_EQ(mBox().m_hintCall, CallFromText("2S")); // the selection blinks
    EXPECT_EQ(mBox().m_flashOn, 1);
    EXPECT_EQ(mKeys("1"), CallFromText("2S")); // level 1 is not handled
    EXPECT_EQ(mKeys("P"), PASS);
    EXPECT_EQ(mKeys("^"), CallFromText("2S"));
    EXPECT_EQ(mKeys("^^^^"), CallFromText("3H"));
    EXPECT_EQ(mKeys("v"), CallFromText("3D"));
    EXPECT_EQ(mKeys("D"), CallFromText("3D"));
    mBox().OnKeyDown(NKey::Escape, 0);
    EXPECT_EQ(mBox().m_selectedCall, NO_CALL);
    EXPECT_EQ(mKeys("v"), PASS);
    EXPECT_EQ(mKeys("v"), DOUBLE); // 2H by the opponents may be doubled
    EXPECT_EQ(mKeys("v"), CallFromText("7NT"));
    EXPECT_EQ(mKeys("R"), CallFromText("7NT")); // no redouble: not handled
    mBox().OnKeyDown(NKey::Return, 0);
    EXPECT_EQ(mAuction().back(), CallFromText("7NT"));
}

TEST_F(BiddingBoxKeysTest, AfterSevenNotrumpNoBidButtonIsEnabled)
{
    mCalls("7NT");
    for (int strain = 0; strain <= NOTRUMP; ++strain)
        for (int level = 1; level <= 7; ++level)
            EXPECT_FALSE(mBox().mIsControlEnabled(CAuctionDlg::mBidButtonId(level, strain)));
    EXPECT_EQ(mBox().mGetDlgItemText(CAuctionDlg::kDoubleId), "Double");
    EXPECT_EQ(mKeys("P^"), DOUBLE);
    mCalls("X");
    EXPECT_EQ(mBox().mGetDlgItemText(CAuctionDlg::kDoubleId), "Redouble");
    EXPECT_EQ(mKeys("P^"), REDOUBLE);
    mCalls("XX");
    EXPECT_FALSE(mBox().mIsControlEnabled(CAuctionDlg::kDoubleId));
    EXPECT_EQ(mKeys("P^"), PASS); // nothing else is legal
}

TEST_F(BiddingBoxKeysTest, FunctionKeysGoToTheFrameAndTheFramesKeysToTheBox)
{
    // Each runs as the user's command: when its update rule enables it.
    int hints = 0;
    int forwards = 0;
    mFrame().mOnCommand(NCmd::Hint, [&] { ++hints; });
    mFrame().mOnCommand(NCmd::Forward, [&] { ++forwards; });
    EXPECT_TRUE(mBox().OnKeyDown(NKey::F2, 0));
    EXPECT_TRUE(mBox().OnKeyDown(NKey::F8, 0)); // nothing recorded ahead
    m_ui.mLoop().mPump();
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(forwards, 0);
    // The other function keys are not the box's (F1 asks for help): they
    // select no call, though their codes are those of lower-case letters.
    for (int key : {NKey::F1, NKey::F3, NKey::F4, NKey::F7, NKey::F10, NKey::F11, NKey::F12}) {
        EXPECT_FALSE(mBox().OnKeyDown(key, 0)) << key;
        EXPECT_EQ(mBox().m_selectedCall, NO_CALL) << key;
    }
    // A key pressed in the main window during the auction.
    EXPECT_TRUE(mFrame().mUserKey('2', 0));
    EXPECT_TRUE(mFrame().mUserKey('H', 0));
    EXPECT_EQ(mBox().m_selectedCall, CallFromText("2H"));
    EXPECT_TRUE(mFrame().mUserKey(NKey::Return, 0));
    EXPECT_EQ(mAuction().back(), CallFromText("2H"));
}

TEST_F(BiddingBoxTest, AForcedCallStepsBackToThePickedCallAndMakesThatSeatHumanForOneCall)
{
    mDeal(kTransferDeal, false);
    mOpenBox();
    mUntilSouthCalls();
    mBox().mEnterCall(CallFromText("2D"));
    ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall(); }));
    CRecordingCanvas canvas({400, 400});
    mBox().mNativePaint(canvas); // the grid's font measures the clicks
    const int h = canvas.mTextMetrics().m_height;
    const int w = canvas.mTextMetrics().m_averageCharWidth;

    mBox().mStartForceBid();
    EXPECT_EQ(mMessages().back(), "Please, click on top of the bid you want to change (force) !");
    // Before the dealer's first call (row 1, West's column), then below row 7.
    m_ui.mAnswerMessageBox(IDRETRY);
    mBox().OnLButtonDown({7 * w, 2 * h}, 0);
    EXPECT_EQ(mMessages().back(), "This is not a valid selection, please select a valid bid to change!");
    EXPECT_TRUE(mGui().m_changeBidMode);
    m_ui.mAnswerMessageBox(IDCANCEL);
    mBox().OnLButtonDown({14 * w, 20 * h}, 0);
    EXPECT_FALSE(mGui().m_changeBidMode);

    // East's pass (row 1, third column): the auction goes back to it.
    mBox().mStartForceBid();
    mBox().OnLButtonDown({21 * w, 2 * h}, 0);
    EXPECT_EQ(mTable().m_callCount, 1);
    EXPECT_TRUE(mBox().m_forceBidActive);
    EXPECT_TRUE(mBox().mIsControlEnabled(CAuctionDlg::mBidButtonId(2, CLUBS)));
    mBox().mEnterCall(CallFromText("2C"));
    EXPECT_EQ(mAuction(), (std::vector<TCall>{CallFromText("1NT"), CallFromText("2C")}));
    EXPECT_FALSE(mBox().m_forceBidActive);
    EXPECT_FALSE(mTable().m_humanNow[EAST]); // given back to the computer
}

TEST(BiddingBoxGrid, AFullGridScrollsByWholeRowsFromAWestCall)
{
    // Seven rows hold 28 cells; dealer North starts in the second column.
    EXPECT_EQ(CAuctionDlg::mFirstPaintedCall(20, NORTH), 0);
    EXPECT_EQ(CAuctionDlg::mFirstPaintedCall(27, NORTH), 0);
    for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer)
        for (int n = 28 - dealer; n < 60; ++n) {
            const int first = CAuctionDlg::mFirstPaintedCall(n, dealer);
            EXPECT_EQ((dealer + first) % 4, WEST) << n;
            // The last call is within the seven rows from there.
            EXPECT_LT(n - 1 - first, 28) << n;
            EXPECT_GE(n - 1 - first, 24) << n;
        }
}

TEST(BiddingBoxGrid, ClicksPickTheCallUnderThemOrNone)
{
    const int h = 13, w = 6;
    // Columns from the left West, North, East, South; row 1 from 1.5 h.
    EXPECT_EQ(CAuctionDlg::mPickedCall({14 * w, 2 * h}, h, w, NORTH, 3), 0);   // North's first call
    EXPECT_EQ(CAuctionDlg::mPickedCall({7 * w, 2 * h}, h, w, NORTH, 3), -1);   // before the dealer
    EXPECT_EQ(CAuctionDlg::mPickedCall({7 * w, 3 * h + 6}, h, w, NORTH, 3), 3); // West, row 2
    EXPECT_EQ(CAuctionDlg::mPickedCall({7 * w, 3 * h + 6}, h, w, NORTH, 2), -1); // beyond the calls
    EXPECT_EQ(CAuctionDlg::mPickedCall({40 * w, 2 * h}, h, w, WEST, 5), 3);    // far right is South
    EXPECT_EQ(CAuctionDlg::mPickedCall({14 * w, 12 * h}, h, w, NORTH, 40), -1); // below row 7
    EXPECT_EQ(CAuctionDlg::mPickedCall({14 * w, 0}, h, w, NORTH, 3), -1);       // the heads
}

TEST(BiddingBoxGrid, EachBidButtonShowsTheFourPicturesItsCaptionNames)
{
    CAuctionDlg box;
    const char* captions[] = {"C_BID", "D_BID", "H_BID", "S_BID", "N_BID"};
    for (int strain = 0; strain <= NOTRUMP; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const CControlTemplate* button = box.mTemplate().mFind(CAuctionDlg::mBidButtonId(level, strain));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->m_text, captions[strain]);
            EXPECT_TRUE(button->mHas(NStyle::BitmapButton));
            CUi::TBitmapButtonImages images;
            ASSERT_TRUE(CUi::mLoadBitmapButtonImages(button->m_text, images));
            EXPECT_FALSE(*images.m_up == *images.m_disabled);
            EXPECT_FALSE(*images.m_up == *images.m_down);
        }
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_NE(CUi::mFindBitmap(std::to_string(143 + suit)), nullptr);
    EXPECT_EQ(CUi::mFindBitmap("X_BIDU"), nullptr);
}

class BiddingBoxIconTest : public BiddingBoxTest, public testing::WithParamInterface<bool> {};

TEST_P(BiddingBoxIconTest, ARightCallIsToldWithTheInformationIconAWrongOneWithTheWarning)
{
    const bool right = GetParam();
    mDeal(kTransferDeal, true);
    mPractice({{{NO_CALL, FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}}}, 1, false, 0);
    mOpenBox();
    mUntilSouthCalls();
    const TCall engine = mEngineCallNow();
    const TCall wrong = engine == CallFromText("7NT") ? CallFromText("6NT") : CallFromText("7NT");
    mBox().mEnterCall(right ? engine : wrong);
    mAdvance(300);
    ASSERT_FALSE(m_ui.mMessageBoxes().empty());
    const TMessageBoxRequest& told = m_ui.mMessageBoxes().back().m_request;
    EXPECT_EQ(told.m_text.rfind(right ? "Right: " : "You bid ", 0), 0u) << told.m_text;
    EXPECT_EQ(told.m_flags & MB_ICONMASK, right ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, BiddingBoxIconTest, testing::Bool());

} // namespace
