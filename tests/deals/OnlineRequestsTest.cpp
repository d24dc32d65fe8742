// The requests of an online table: when a take-back, claim or skip is
// carried out at once, asked of the others, approved, denied, refused by
// the computer or cancelled; how many steps a take-back goes back; and the
// end of a deal. The table is real, the main window faked.

#include "tests/deals/OnlineTableFixture.h"

namespace test {
namespace {

class OnlineRequestsTest : public OnlineTableFixture {
protected:
    // The user alone at the table, at the seat, hosting it.
    void mAloneAt(TPlayer seat)
    {
        mHostAs("Hal");
        mSeat(kHost, "Hal", seat);
        m_session->m_phase = ONLINE_PLAYING;
    }
    int mStepsBack() { return m_fake.m_verbsRun[CV_STEP_BACK]; }
    // Hal hosts at South, who deals, with Ann's computer a guest at West
    // (and Bob's at North when asked); the deal under way with the auction
    // so far.
    void mHostWithAnnAtWest(const std::string& auction, bool bobAtNorth = false)
    {
        mHostAs("Hal");
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        if (bobAtNorth)
            mSeat(3, "Bob", NORTH);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(SOUTH);
        mCalls(auction);
    }
    // Bob's computer, a guest at the seat; Hal hosts at South, who deals,
    // and Ann's computer sits West. The deal under way, no call made.
    void mBobAt(TPlayer seat)
    {
        mJoinAs("Bob", 3);
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        mSeat(3, "Bob", seat);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(SOUTH);
    }
    // Ann's computer, a guest at West; Hal hosts at South, who deals. The
    // auction so far is given.
    void mAnnAtWest(int phase, int waitingFor, const std::string& auction)
    {
        mJoinAs("Ann", 2);
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        m_session->m_phase = phase;
        m_session->m_waitingFor = waitingFor;
        mDeal(SOUTH);
        mCalls(auction);
    }
};

// ---- Take-backs ----

TEST_F(OnlineRequestsTest, ATakeBackInTheAuctionUndoesTheUsersLastCallAndTheCallsAfterIt)
{
    struct TCase {
        const char* m_auction;
        int m_steps;
    };
    for (const TCase& c : {TCase{"1S", 1}, TCase{"1S P", 2}, TCase{"1S P 2S", 3}}) {
        m_fake.m_verbsRun.clear();
        m_fake.m_events.clear();
        mNewSession();
        mAloneAt(SOUTH);
        mDeal(SOUTH);
        mCalls(c.m_auction);
        m_session->mRequestTakeBack();
        EXPECT_EQ(mStepsBack(), c.m_steps) << c.m_auction;
        EXPECT_EQ(m_fake.m_table->m_callCount, 0) << c.m_auction;
        EXPECT_EQ(m_fake.mEvents("auction resumed").size(), 1u) << c.m_auction;
    }
    // Nothing left the computer: the user plays alone.
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(OnlineRequestsTest, ATakeBackBeforeTheUsersFirstCallDoesNothing)
{
    mAloneAt(SOUTH);
    mDeal(WEST);
    mCalls("P P");
    m_session->mRequestTakeBack();
    EXPECT_EQ(mStepsBack(), 0);
    EXPECT_EQ(m_fake.m_table->m_callCount, 2);
}

struct TPlayCase {
    const char* m_what;
    TPlayer m_user;
    const char* m_cards; // after 1S P 4S P P P, South dealing: South declares
    int m_steps;         // -1: the take-back is not allowed
    int m_cardsLeft;     // played to the deal after it
};

// Declarer and dummy are one hand: either's take-back undoes the side's last
// card; a defender's undoes its own and what followed it.
TEST_F(OnlineRequestsTest, ATakeBackInThePlayUndoesTheSidesLastCard)
{
    const std::vector<TPlayCase> cases = {
        {"the declarer after W N E: East's and dummy's cards", SOUTH, "KH 3H 2H", 2, 1},
        {"West after S W N: North's and West's", WEST, "KH 3H 2H AH 3S 2S 4S", 2, 5},
        {"East in the first trick after W N, before playing: nothing", EAST, "KH 3H", -1, 2},
        {"East in the second trick before playing: back to East's card of the first", EAST,
         "KH 3H 2H AH 3S 2S", 4, 2},
    };
    for (const TPlayCase& c : cases) {
        m_fake.m_verbsRun.clear();
        mNewSession();
        mAloneAt(c.m_user);
        mDeal(SOUTH);
        mCalls("1S P 4S P P P");
        mCards(c.m_cards);
        m_fake.m_verbsRun.clear();
        m_session->mRequestTakeBack();
        const CTableSupervisor& t = *m_fake.m_table;
        EXPECT_EQ(mStepsBack(), std::max(c.m_steps, 0)) << c.m_what;
        EXPECT_EQ(4 * t.m_trickNumber + t.m_cardsInTrick, c.m_cardsLeft) << c.m_what;
    }
}

TEST_F(OnlineRequestsTest, WithThreeHumansTheHostApprovesOnlyAfterBothAnswers)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", EAST);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal(SOUTH);
    mCalls("1S P 2S");
    m_session->mRequestTakeBack();
    ASSERT_EQ(mSent<TOmRequest>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequest>()[0].m_requestingSeat, SOUTH);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    EXPECT_EQ(mStepsBack(), 0);

    // Another request's answer counts for nothing.
    mReceive(2, TOmAnswer{{WEST, SOUTH, REQ_CLAIM, 3}});
    mReceive(2, TOmAnswer{{WEST, SOUTH, REQ_TAKE_BACK, -1}});
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    mReceive(3, TOmAnswer{{EAST, SOUTH, REQ_TAKE_BACK, -1}});
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0].m_result, RES_APPROVED);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{
                  "All players have approved Hal's request to take back his/her last bid.\nTaking back the bid(s)."});
    EXPECT_EQ(mStepsBack(), 3);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// 4S by South; West wins trick 1 with the queen of hearts and leads the
// four of diamonds, which reaches the host while it still shows trick 1,
// then asks to take it back. The host plays the card before it asks its
// user, takes back that card and nothing else, and the approval carries
// the position both tables return to.
TEST_F(OnlineRequestsTest, ATakeBackIsJudgedAndCarriedOutWhereTheRequesterLeftTheTable)
{
    const std::string trickOne = "KH 3H 2H AH 8H QH 4H 5H";
    mHostWithAnnAtWest("1S P 4S P P P");
    mCards(trickOne);
    const int trickTwo = COnlineSession::mTablePosition(*m_fake.m_table);
    EXPECT_EQ(trickTwo, 6 + 8);
    mReceive(2, TOmCard{WEST, 2, 0, TCard{DIAMONDS, 4}});
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), trickTwo); // not shown yet
    mReceive(2, TOmGuestRequest{WEST, REQ_TAKE_BACK, -1});
    const std::vector<std::string> shown(m_fake.m_events.begin(), m_fake.m_events.begin() + 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"played D4", "ask Ann has requested an undo.\nDo you approve?"}));
    EXPECT_EQ(mStepsBack(), 1);
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), trickTwo);
    EXPECT_EQ(m_fake.m_table->m_seatToAct, WEST);
    EXPECT_EQ(mSent<TOmRequestResult>(),
              (std::vector<TOmRequestResult>{{SOUTH, RES_APPROVED, WEST, REQ_TAKE_BACK, -1, trickTwo}}));

    // At Ann's table the diamond is on the table, and goes.
    const TOmRequestResult approval = mSent<TOmRequestResult>()[0];
    mNewSession();
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S P 4S P P P");
    mCards(trickOne + " 4D");
    m_session->mRequestTakeBack();
    ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    m_fake.m_verbsRun.clear();
    mReceive(kHost, approval);
    EXPECT_EQ(mStepsBack(), 1);
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), trickTwo);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// A guest that has not seen a card of the host's yet plays it before it
// goes back; one that cannot reach the host's position says so and asks to
// go on to the next deal instead of waiting for ever.
TEST_F(OnlineRequestsTest, AGuestGoesBackToTheHostsPositionOrSaysItIsOutOfStep)
{
    for (const bool cardArrived : {true, false}) {
        m_fake.m_events.clear();
        m_fake.m_verbsRun.clear();
        m_sent.clear();
        mNewSession();
        mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S P 4S P P P");
        mCards("KH 3H 2H AH 8H QH 4H");
        // Hal asks to take back his last card, which Ann approves; East is
        // the host's computer's.
        mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_TAKE_BACK, -1}});
        ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        if (cardArrived)
            mReceive(kHost, TOmCard{EAST, 1, 3, TCard{HEARTS, 8}});
        mReceive(kHost, TOmRequestResult{SOUTH, RES_APPROVED, SOUTH, REQ_TAKE_BACK, -1, 6 + 8});
        EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), cardArrived ? 6 + 8 : 6 + 7);
        EXPECT_EQ(mStepsBack(), 0);
        const std::string outOfStep = "message This table is no longer in step with the other tables and cannot follow "
                                      "this deal any further.\nIt asks the other players to skip to the next deal.";
        const bool told = std::find(m_fake.m_events.begin(), m_fake.m_events.end(), outOfStep) != m_fake.m_events.end();
        EXPECT_EQ(told, !cardArrived);
        if (cardArrived) {
            EXPECT_TRUE(mSent<TOmGuestRequest>().empty());
            EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
        } else {
            EXPECT_EQ(mSent<TOmGuestRequest>(),
                      (std::vector<TOmGuestRequest>{{WEST, REQ_SKIP_DEAL, kSkipOutOfStep, TOmDealMark{0, 1}}}));
            EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        }
    }
}

// A table out of step cannot play the deal on: its skip is approved without
// a question, which a user could deny and leave the deal stuck for ever. The
// host, asked by the guest, and a guest, asked through the host, are told
// why and approve; an ordinary skip is still asked.
TEST_F(OnlineRequestsTest, ASkipAskedByATableOutOfStepIsApprovedWithoutAQuestion)
{
    const std::string told = "Ann's table is no longer in step with this one and cannot follow this deal any "
                             "further.\nThe deal is skipped.";
    // Hal hosts at South, Ann at West asks. The host's user is not asked,
    // even one who would deny; an ordinary skip is still asked.
    for (const int value : {kSkipOutOfStep, -1}) {
        SCOPED_TRACE(value);
        m_fake.m_events.clear();
        m_fake.m_verbsRun.clear();
        m_sent.clear();
        mNewSession();
        mHostWithAnnAtWest("1S P");
        m_fake.m_answers = {false};
        mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, value});
        const bool outOfStep = value == kSkipOutOfStep;
        EXPECT_EQ(m_fake.mEvents("ask").size(), outOfStep ? 0u : 1u);
        const std::vector<std::string> messages = m_fake.mEvents("message");
        EXPECT_EQ(std::find(messages.begin(), messages.end(), told) != messages.end(), outOfStep);
        ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
        EXPECT_EQ(mSent<TOmRequestResult>()[0].m_result, outOfStep ? RES_APPROVED : RES_DENIED);
        EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], outOfStep ? 1 : 0);
    }

    // Bob at East, asked through the host, answers yes at once.
    mNextComputer();
    mBobAt(EAST);
    m_fake.m_answers = {false};
    mReceive(kHost, TOmRequest{{SOUTH, WEST, REQ_SKIP_DEAL, kSkipOutOfStep}});
    EXPECT_TRUE(m_fake.mEvents("ask").empty());
    EXPECT_EQ(mSent<TOmAnswer>(), (std::vector<TOmAnswer>{{{EAST, WEST, REQ_SKIP_DEAL, kSkipOutOfStep}}}));
}

// The host's user, declarer whose partner is the only other human, takes
// back at once and tells partner where the table went back to.
TEST_F(OnlineRequestsTest, ADeclarersOwnTakeBackTellsPartnerThePosition)
{
    mGameAt(0, {{kHost, SOUTH}, {2, NORTH}}, SOUTH, "1S P 4S P P P");
    mCards("KH 3H 2H");
    m_session->mRequestTakeBack();
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 1);
    EXPECT_EQ(mSent<TOmRequestResult>(),
              (std::vector<TOmRequestResult>{{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_TAKE_BACK, -1, 6 + 1}}));
}

TEST_F(OnlineRequestsTest, AGuestsRequestWhileTheHostWaitsIsBusyAndOnlyTheRequesterIsTold)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", SOUTH);
    mSeat(2, "Ann", WEST);
    mSeat(3, "Bob", EAST);
    mDeal();
    m_session->m_phase = ONLINE_WAITING;
    m_session->m_waitingFor = WAIT_APPROVAL;
    mReceive(3, TOmGuestRequest{EAST, REQ_SKIP_DEAL, -1});
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0].m_result, RES_BUSY);
    EXPECT_EQ(mSent<TOmRequestResult>()[0].m_requestingSeat, EAST);
    EXPECT_TRUE(m_fake.mEvents("ask").empty());

    // At the guests, each waiting (Ann for the outcome of Hal's request she
    // approved, Bob for his own): only Bob's wait ends.
    for (const auto& [user, id, told] : {std::tuple{WEST, 2, false}, std::tuple{EAST, 3, true}}) {
        m_fake.m_events.clear();
        mNewSession();
        mJoinAs(user == WEST ? "Ann" : "Bob", id);
        mSeat(kHost, "Hal", SOUTH);
        mSeat(2, "Ann", WEST);
        mSeat(3, "Bob", EAST);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal();
        if (user == WEST)
            mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}});
        else
            m_session->mRequestNextDeal();
        ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        m_fake.m_events.clear();
        mReceive(kHost, TOmRequestResult{SOUTH, RES_BUSY, EAST, REQ_SKIP_DEAL, -1});
        EXPECT_EQ(m_fake.mEvents("message").size(), told ? 1u : 0u) << user;
        if (told) {
            EXPECT_EQ(m_fake.mEvents("message")[0], "There is already another request in progress.");
        }
        EXPECT_EQ(m_session->m_phase, told ? ONLINE_PLAYING : ONLINE_WAITING) << user;
    }
}

// ---- What a request holds, and what ends it ----

// The user's own request waits for the others' answers: its table makes no
// call and plays no card for the user meanwhile, and says why; a table that
// has only approved another's request, or heard of it as dummy, holds
// nothing. The result (here Hal's denial) lets the user play again.
TEST_F(OnlineRequestsTest, ATableWithItsOwnRequestOpenRefusesItsUsersCallsAndCards)
{
    const std::string held =
        "Your request is waiting for the other players' answers.\nYou can call and play again once it is answered.";
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S");
    EXPECT_EQ(m_session->mUserPlayRefusal(), "");
    m_session->mRequestNextDeal();
    EXPECT_TRUE(m_session->mOwnRequestOpen());
    EXPECT_EQ(m_session->mUserPlayRefusal(), held);
    mReceive(kHost, TOmRequestResult{SOUTH, RES_DENIED, WEST, REQ_SKIP_DEAL, -1});
    EXPECT_FALSE(m_session->mOwnRequestOpen());
    EXPECT_EQ(m_session->mUserPlayRefusal(), "");

    // Ann approves Hal's request: her own calls are hers to make.
    mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}});
    ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    EXPECT_FALSE(m_session->mOwnRequestOpen());
    EXPECT_EQ(m_session->mUserPlayRefusal(), "");
}

// Bob waits for the outcome of a request: his own take-back, or Ann's claim
// he approved. A result that names another request (another seat, kind or
// value), and a claim refused by its claimer's own computer, leave his wait
// as it was, untold; the result of his request ends it. 4S by South; Hal
// hosts at North, Ann sits South, Bob West and Eve East.
TEST_F(OnlineRequestsTest, AResultForAnotherRequestLeavesTheWaitAsItWas)
{
    struct TCase {
        const char* m_what;
        int m_sender;
        TOmRequestResult m_result;
    };
    const std::vector<TCase> others{
        {"Eve's denial of Ann's claim of 9", 4, {EAST, RES_DENIED, SOUTH, REQ_CLAIM, 9}},
        {"Eve's denial of Ann's skip", 4, {EAST, RES_DENIED, SOUTH, REQ_SKIP_DEAL, -1}},
        {"Eve's withdrawal of her own take-back", 4, {EAST, RES_CANCELLED, EAST, REQ_TAKE_BACK, -1}},
        {"Hal's claim refused by his computer", kHost, {NORTH, RES_DENIED_BY_COMPUTER, NORTH, REQ_CLAIM, 13}},
        {"the host's busy answer to Eve", kHost, {NORTH, RES_BUSY, EAST, REQ_SKIP_DEAL, -1}},
    };
    // Bob's own take-back, and Ann's claim of 10 he approved; what ends each.
    struct TWait {
        const char* m_what;
        bool m_own;
        int m_endedBy;
        TOmRequestResult m_end;
    };
    const TWait waits[] = {
        {"his own take-back", true, 4, {EAST, RES_DENIED, WEST, REQ_TAKE_BACK, -1}},
        {"Ann's claim he approved", false, 2, {SOUTH, RES_CANCELLED, SOUTH, REQ_CLAIM, 10}},
    };
    for (const TWait& wait : waits) {
        SCOPED_TRACE(wait.m_what);
        mNextComputer();
        mGameAt(3, {{kHost, NORTH}, {2, SOUTH}, {3, WEST}, {4, EAST}}, SOUTH, "1S P 4S P P P");
        mCards("KH");
        if (wait.m_own)
            m_session->mRequestTakeBack();
        else
            mReceive(kHost, TOmRequest{{NORTH, SOUTH, REQ_CLAIM, 10}});
        ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        m_fake.m_events.clear();
        for (const TCase& c : others) {
            mReceive(c.m_sender, c.m_result);
            EXPECT_EQ(m_session->m_phase, ONLINE_WAITING) << c.m_what;
            EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL) << c.m_what;
            EXPECT_EQ(m_session->mOwnRequestOpen(), wait.m_own) << c.m_what;
        }
        // Only the claim the computer refused was news here, shown to a
        // defender.
        EXPECT_EQ(m_fake.mEvents("message"),
                  std::vector<std::string>{"Hal has tried to claim 13 tricks, but the claim was denied by a computer "
                                           "player."});
        mReceive(wait.m_endedBy, wait.m_end);
        EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
        EXPECT_EQ(m_fake.mEvents("message").size(), 2u);
        EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 1);
    }
}

// Three humans: Hal asks to skip; Bob and Eve are asked. Bob's question is
// still up when Eve's No, passed on by the host, reaches his computer: the
// question closes at once, Bob answers nothing, and is told that the
// request was denied. Hal's table, asked about Ann's request, closes its
// question alike when Bob's No comes first. The host's question closes
// for a requester's departure too.
TEST_F(OnlineRequestsTest, AQuestionClosesWhenAnotherPlayersNoDecidesItsRequest)
{
    const std::string denied = "Hal's request to skip to the next deal has been denied by one or more players.\n"
                               "Play will continue on the current deal.";
    mGameAt(3, {{kHost, SOUTH}, {3, WEST}, {4, EAST}}, SOUTH, "1S");
    m_fake.m_whileUp.push_back([&] {
        ASSERT_EQ(m_session->mReceive(4, COnlineMessages::mEncode(
                                             TOmRequestResult{EAST, RES_DENIED, SOUTH, REQ_SKIP_DEAL, -1})),
                  COnlineSession::kQueued);
        m_session->mPump();
    });
    mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}});
    EXPECT_EQ(m_fake.m_events, (std::vector<std::string>{"ask Hal has requested to skip the current deal.\nDo you "
                                                         "approve?",
                                                         "question closed", "message " + denied}));
    EXPECT_TRUE(mSent<TOmAnswer>().empty());
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // At the host: Ann asks to take back, Bob's No comes while Hal is asked.
    mNextComputer();
    mGameAt(0, {{kHost, SOUTH}, {2, WEST}, {3, NORTH}}, SOUTH, "1S P");
    m_fake.m_whileUp.push_back([&] {
        ASSERT_EQ(m_session->mReceive(3, COnlineMessages::mEncode(
                                             TOmRequestResult{NORTH, RES_DENIED, WEST, REQ_TAKE_BACK, -1})),
                  COnlineSession::kQueued);
        m_session->mPump();
    });
    mReceive(2, TOmGuestRequest{WEST, REQ_TAKE_BACK, -1});
    EXPECT_EQ(m_fake.mEvents("question closed").size(), 1u);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"Ann's request to take back his/her last bid has been denied by one or more "
                                       "players.\nPlay will continue as before."});
    // The host sent the request and nothing of its own after it; Bob's No
    // goes on to Ann.
    EXPECT_EQ(mSent<TOmRequest>().size(), 1u);
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    EXPECT_EQ(m_fake.m_verbsRun[CV_STEP_BACK], 0);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // Ann leaves while Hal is asked about her request.
    mNextComputer();
    mGameAt(0, {{kHost, SOUTH}, {2, WEST}, {3, NORTH}}, SOUTH, "1S P");
    m_fake.m_whileUp.push_back([&] {
        ASSERT_TRUE(m_session->m_queue.mAppend(COnlineMessages::mEncode(TOmPlayerLeft{WEST, true, "Ann"}), kHost));
        m_session->mPump();
    });
    mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1});
    EXPECT_EQ(m_fake.mEvents("question closed").size(), 1u);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"Ann has left the table: the request is withdrawn, and play will continue "
                                       "as before."});
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 0);
}

// A claim is carried out from the position the host gives: a table ahead of
// it goes back first, so that the claim gives every table the same tricks.
// 4S by South; North won the first trick. Ann (West) claims no trick, then
// her table (one that takes no heed of her own request) plays her king of
// hearts, which wins the trick for her side; the host, which had not kept
// it, approves the claim where its table stood, before her king.
TEST_F(OnlineRequestsTest, AClaimIsCarriedOutFromThePositionTheHostGives)
{
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S P 4S P P P");
    mCards("4D KD 5D 3D 3H 2H 8H");
    m_fake.m_claimChosen = 0;
    m_session->mRequestClaim();
    ASSERT_EQ(mSent<TOmGuestRequest>(), (std::vector<TOmGuestRequest>{{WEST, REQ_CLAIM, 0}}));
    mCards("KH");
    ASSERT_EQ(m_fake.m_table->m_tricksWon[EAST_WEST], 1);
    mReceive(kHost, TOmRequestResult{SOUTH, RES_APPROVED, WEST, REQ_CLAIM, 0, 6 + 7});
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 13);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[EAST_WEST], 0);
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 7);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// ---- Claims ----

TEST_F(OnlineRequestsTest, TheClaimQuestionShowsTheScoreAndTheOtherSideSeesAllHandsFirst)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", WEST);
    mSeat(2, "Ann", SOUTH);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal(SOUTH);
    mCalls("1S P 4S P P P");
    m_fake.m_table->m_tricksWon[NORTH_SOUTH] = 6;
    m_fake.m_answers = {true};
    bool allShownAsked = false;
    m_fake.m_whileUp.push_back([&] { allShownAsked = m_gui.m_handShown == CFixedLenVecPlayer4<bool>(true); });
    mReceive(2, TOmGuestRequest{SOUTH, REQ_CLAIM, 4});
    EXPECT_TRUE(allShownAsked);
    ASSERT_GE(m_fake.m_events.size(), 1u);
    EXPECT_EQ(m_fake.m_events[0], "ask Ann is claiming 4 tricks. Your side would score -420.\nDo you accept the claim?");
    // North and East are the computer's: the host's Yes approves it.
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0].m_result, RES_APPROVED);
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 1);
    EXPECT_EQ(m_fake.m_table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 10);
}

// The hands shown for a claim are hidden again when it does not stand:
// denied here, denied by another, or withdrawn; approved, they stay shown
// to the end of the deal. Bob (West) is asked about Ann's claim (South;
// Hal, North, is dummy; Eve sits East). Bob's own choice of hands to see
// (East's) is neither changed nor undone by the claim.
TEST_F(OnlineRequestsTest, TheHandsShownForAClaimThatDoesNotStandAreHiddenAgain)
{
    struct TCase {
        const char* m_what;
        bool m_yes;
        int m_result; // what reaches Bob after his answer, -2 nothing
        int m_from;
        TPlayer m_fromSeat;
        bool m_shownAfter;
    };
    for (const TCase& c : {TCase{"denied here", false, -2, 0, NOBODY, false},
                           TCase{"denied by another", true, RES_DENIED, 4, EAST, false},
                           TCase{"withdrawn", true, RES_CANCELLED, 2, SOUTH, false},
                           TCase{"approved", true, RES_APPROVED, kHost, NORTH, true}}) {
        m_fake.m_events.clear();
        mNewSession();
        mJoinAs("Bob", 3);
        mSeat(kHost, "Hal", NORTH);
        mSeat(2, "Ann", SOUTH);
        mSeat(3, "Bob", WEST);
        mSeat(4, "Eve", EAST);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(SOUTH);
        mCalls("1S P 4S P P P");
        m_gui.m_showAllHands = false;
        m_gui.m_showHand = CFixedLenVecPlayer4<bool>(false);
        m_gui.m_showHand[EAST] = true;
        const CFixedLenVecPlayer4<bool> choices = m_gui.m_showHand;
        bool shownAsked = false;
        m_fake.m_whileUp.push_back([&] { shownAsked = m_gui.m_handShown == CFixedLenVecPlayer4<bool>(true); });
        m_fake.m_answers = {c.m_yes};
        mReceive(kHost, TOmRequest{{NORTH, SOUTH, REQ_CLAIM, 4}});
        if (c.m_result != -2)
            mReceive(c.m_from, TOmRequestResult{c.m_fromSeat, c.m_result, SOUTH, REQ_CLAIM, 4});
        EXPECT_TRUE(shownAsked) << c.m_what;
        EXPECT_EQ(m_gui.m_showAllHands, c.m_shownAfter) << c.m_what;
        EXPECT_EQ(m_gui.m_showHand, choices) << c.m_what;
        EXPECT_TRUE(m_fake.mEvents("post").empty()) << c.m_what;
    }
}

// A deal starts showing each player the hands it shows every player:
// neither the last deal's choices of hands to see nor an approved claim's
// view of all four reach it.
TEST_F(OnlineRequestsTest, EachDealStartsWithNoHandShownByChoiceOrByAClaim)
{
    mBobAt(EAST);
    m_session->m_phase = ONLINE_WAITING;
    m_session->m_waitingFor = WAIT_DEAL_NUMBER;
    m_gui.m_showHand = CFixedLenVecPlayer4<bool>(true);
    m_gui.m_showAllHands = true;
    mReceive(kHost, TOmStartDeal{1234, false});
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    EXPECT_EQ(m_gui.m_showHand, CFixedLenVecPlayer4<bool>(false));
    EXPECT_FALSE(m_gui.m_showAllHands);
    EXPECT_FALSE(m_gui.mAllHandsShownAnyway());
}

// The question gives the score the claim brings the side asked: Bob is
// asked about Ann's claim after 4S by South with six tricks to North-South.
TEST_F(OnlineRequestsTest, TheClaimQuestionGivesTheScoreOfTheSideAsked)
{
    struct TCase {
        bool m_contract;
        TPlayer m_ann;
        TPlayer m_bob;
        int m_tricks;
        const char* m_score;
    };
    const TCase cases[] = {
        {false, SOUTH, EAST, 4, "Your side would score 0."},
        {true, SOUTH, EAST, 4, "Your side would score -420."},
        {true, SOUTH, EAST, 1, "Your side would score +150."},
        // A defender's claim asked of partner: 4S one down.
        {true, WEST, EAST, 4, "Your side would score +50."},
    };
    for (const TCase& c : cases) {
        m_fake.m_events.clear();
        mNewSession();
        mJoinAs("Bob", 3);
        mSeat(2, "Ann", c.m_ann);
        mSeat(3, "Bob", c.m_bob);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(SOUTH);
        if (c.m_contract) {
            mCalls("1S P 4S P P P");
            m_fake.m_table->m_tricksWon[NORTH_SOUTH] = 6;
        }
        m_fake.m_answers = {false};
        mReceive(kHost, TOmRequest{{c.m_ann, c.m_ann, REQ_CLAIM, c.m_tricks}});
        ASSERT_EQ(m_fake.mEvents("ask").size(), 1u);
        EXPECT_EQ(m_fake.mEvents("ask")[0], "Ann is claiming " + std::to_string(c.m_tricks) +
                                                (c.m_tricks == 1 ? " trick. " : " tricks. ") + c.m_score +
                                                "\nDo you accept the claim?");
        ASSERT_FALSE(mSent<TOmRequestResult>().empty());
        EXPECT_EQ(mSent<TOmRequestResult>().back().m_result, RES_DENIED);
    }
}

// A claim chosen while the table moved on (its deal over, its connection
// gone) is not sent, and the user is told so rather than left waiting for it.
TEST_F(OnlineRequestsTest, AClaimTheTableCanNoLongerTakeIsToldNotSent)
{
    const std::string notSent =
        "Your claim was not sent: the deal moved on, or the table was left, while you chose the tricks.";
    const std::vector<std::pair<const char*, std::function<void(COnlineSession&)>>> cases = {
        {"the deal over, the table waiting", [](COnlineSession& session) { session.m_phase = ONLINE_WAITING; }},
        {"the connection gone", [](COnlineSession& session) { session.m_connected = false; }},
    };
    for (const auto& [name, happen] : cases) {
        SCOPED_TRACE(name);
        mNextComputer();
        mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S P 4S P P P");
        m_fake.m_claimChosen = 3;
        m_fake.m_whileChoosingClaim = [this, happen = happen] { happen(*m_session); };
        m_session->mRequestClaim();
        EXPECT_TRUE(mSent<TOmGuestRequest>().empty());
        EXPECT_EQ(m_fake.mEvents("message"), std::vector<std::string>{notSent});
        m_fake.m_whileChoosingClaim = nullptr;
    }
}

// The host's user declares with his partner the only other human: his
// claim is carried out at once, and the partner's table follows it from
// his position.
TEST_F(OnlineRequestsTest, ADeclarerWhosePartnerIsTheOnlyOtherHumanClaimsAtOnce)
{
    mGameAt(0, {{kHost, SOUTH}, {2, NORTH}}, SOUTH, "1S P 4S P P P");
    m_fake.m_claimChosen = 3;
    m_session->mRequestClaim();
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0], (TOmRequestResult{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_CLAIM, 3, 6}));
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 1);
    EXPECT_TRUE(m_fake.mEvents("ask").empty());

    // At the partner's computer.
    mNextComputer();
    mGameAt(2, {{kHost, SOUTH}, {2, NORTH}}, SOUTH, "1S P 4S P P P");
    mReceive(kHost, TOmRequestResult{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_CLAIM, 3, 6});
    EXPECT_EQ(m_fake.mEvents("timed"), std::vector<std::string>{"Your partner has claimed 3 additional tricks."});
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 1);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 3);
}

// A guest who declares with the host's user her dummy moves nothing by
// herself: her claim or take-back goes to the host as a request, which the
// host carries out (its table may have ended the deal or moved on before it
// comes). A move a guest says it carried out by itself is refused.
TEST_F(OnlineRequestsTest, AGuestDeclarersMoveGoesToTheHost)
{
    mGameAt(2, {{kHost, NORTH}, {2, SOUTH}}, SOUTH, "1S P 4S P P P");
    mCards("KH 3H 2H");
    m_session->mRequestTakeBack();
    EXPECT_EQ(mSent<TOmGuestRequest>(), (std::vector<TOmGuestRequest>{{SOUTH, REQ_TAKE_BACK, -1}}));
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 3);
    EXPECT_TRUE(m_session->mOwnRequestOpen());

    mNextComputer();
    mGameAt(0, {{kHost, NORTH}, {2, SOUTH}}, SOUTH, "1S P 4S P P P");
    mCards("KH 3H 2H");
    mReceive(2, TOmRequestResult{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_CLAIM, 10, 6 + 2});
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 3);
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 0);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "Refused OM_REQUEST_RESULT from player 2: sender: only the host carries out a move of its own.");
    // Her request is carried out by the host, which is not asked (its user
    // is her dummy): back to before dummy's heart at both tables.
    mReceive(2, TOmGuestRequest{SOUTH, REQ_TAKE_BACK, -1});
    EXPECT_TRUE(m_fake.mEvents("ask").empty());
    EXPECT_EQ(COnlineSession::mTablePosition(*m_fake.m_table), 6 + 1);
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0], (TOmRequestResult{NORTH, RES_APPROVED, SOUTH, REQ_TAKE_BACK, -1, 6 + 1}));
}

TEST_F(OnlineRequestsTest, AClaimBeyondTheTricksThereAreIsRefusedByTheComputer)
{
    mJoinAs("Ann", 2);
    mSeat(2, "Ann", SOUTH);
    mSeat(3, "Bob", WEST);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal(SOUTH);
    mCalls("1S P 4S P P P");
    m_fake.m_claimChosen = 11;
    m_fake.m_claimPossible = 9;
    m_session->mRequestClaim();
    EXPECT_EQ(mSent<TOmRequestResult>(),
              (std::vector<TOmRequestResult>{{SOUTH, RES_DENIED_BY_COMPUTER, SOUTH, REQ_CLAIM, 11}}));
    EXPECT_EQ(m_fake.mEvents("message"), std::vector<std::string>{"A computer player has denied your claim request."});
    EXPECT_EQ(m_fake.m_verbsRun[CV_CLAIM], 0);

    // The defender is told with all hands shown, which are hidden again
    // once the message is read: at each such claim.
    m_fake.m_events.clear();
    mNewSession();
    mJoinAs("Bob", 3);
    mSeat(2, "Ann", SOUTH);
    mSeat(3, "Bob", WEST);
    m_session->m_phase = ONLINE_PLAYING;
    const std::vector<std::string> told = {
        "message Ann has tried to claim 11 tricks, but the claim was denied by a computer player."};
    for (int claim = 0; claim < 2; ++claim) {
        m_fake.m_events.clear();
        bool shownWhileTold = false;
        m_fake.m_whileUp.push_back([&] { shownWhileTold = m_gui.m_showAllHands; });
        mReceive(2, TOmRequestResult{SOUTH, RES_DENIED_BY_COMPUTER, SOUTH, REQ_CLAIM, 11});
        EXPECT_EQ(m_fake.m_events, told) << claim;
        EXPECT_TRUE(shownWhileTold) << claim;
        EXPECT_FALSE(m_gui.m_showAllHands) << claim;
    }

    // With the partner the only other human nothing is sent.
    m_sent.clear();
    mNewSession();
    mJoinAs("Ann", 2);
    mSeat(2, "Ann", SOUTH);
    mSeat(3, "Bob", NORTH);
    m_session->m_phase = ONLINE_PLAYING;
    m_session->mRequestClaim();
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
}

TEST_F(OnlineRequestsTest, ALoneHumanClaimsAndSkipsAtOnceWithoutAMessage)
{
    mAloneAt(SOUTH);
    mDeal(SOUTH);
    mCalls("1S P 4S P P P");
    m_fake.m_claimChosen = 10;
    m_session->mRequestClaim();
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 10);
    // The play is over: no take-back of it is asked any more; the skip
    // goes on to the next deal.
    m_fake.m_events.clear();
    m_session->mRequestTakeBack();
    EXPECT_TRUE(m_fake.m_events.empty());
    m_session->mRequestNextDeal();
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 1);
    EXPECT_EQ(m_fake.m_events, (std::vector<std::string>{"leave deal", "post 32783"}));
    EXPECT_TRUE(m_sent.empty());
}

// ---- Skips, cancellations and the end of a deal ----

TEST_F(OnlineRequestsTest, AfterAnApprovedSkipAGuestReportsReadyAndWaitsForTheDealNumber)
{
    mAnnAtWest(ONLINE_WAITING, WAIT_APPROVAL, "1S");
    mReceive(kHost, TOmRequestResult{SOUTH, RES_APPROVED, SOUTH, REQ_SKIP_DEAL, -1});
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{
                  "All players have approved Hal's request to skip to the next deal.\nSkipping to the next hand."});
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 1);
    EXPECT_EQ(mSent<TOmReady>(), std::vector<TOmReady>{(TOmReady{WEST, TOmDealMark{0, 1}})});
    EXPECT_EQ(m_session->m_phase, ONLINE_WAITING);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_DEAL_NUMBER);
    mReceive(kHost, TOmStartDeal{77, false, TOmDealMark{1, 2}});
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// The guest's ready after a skip reaches the host once the next deal is
// under way there: it names the deal skipped, is not the guest's ready for
// that deal, whose end still waits for the guest, and asks for no other
// deal before it.
TEST_F(OnlineRequestsTest, AGuestsReadyAfterASkipDoesNotCountForTheNextDeal)
{
    mHostWithAnnAtWest("1S");
    mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1});
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 1);
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    // Before the next deal: it asks for no other.
    mReceive(2, TOmReady{WEST, TOmDealMark{0, 1}});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    m_session->mSendStartDeal(5, false);
    mDeal(SOUTH);
    mReceive(2, TOmReady{WEST, TOmDealMark{0, 1}});
    EXPECT_FALSE(m_session->m_seatReady[WEST]);
    EXPECT_EQ(m_log.back(), "Dropped Ann's ready of deal 0: this table is at deal 1.");

    m_fake.m_events.clear();
    m_session->m_dealUnderWay = false; // scored here
    m_session->mScoreDeal();
    EXPECT_TRUE(m_fake.mEvents("post").empty());
    EXPECT_EQ(m_session->m_waitingFor, WAIT_OTHER_PLAYERS);
    mReceive(2, TOmReady{WEST, TOmDealMark{1, 2}});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
}

// The host's next deal begins while its message of the approved skip is up
// (its command was on its way): the skip leaves that deal alone.
TEST_F(OnlineRequestsTest, ASkipDoesNotSkipTheDealThatBeganUnderItsMessage)
{
    mHostWithAnnAtWest("1S");
    m_fake.m_whileUp.push_back([] {}); // the question
    m_fake.m_whileUp.push_back([&] {   // the message of the skip approved
        m_session->mSendStartDeal(99, false);
        mDeal(SOUTH);
    });
    mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1});
    EXPECT_EQ(m_fake.mEvents("message").size(), 1u);
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 0);
    EXPECT_EQ(m_fake.m_table->m_state, START_OF_AUCTION);
    EXPECT_TRUE(m_session->m_dealUnderWay);
}

TEST_F(OnlineRequestsTest, TheRequesterCancelsAndTheOthersAreTold)
{
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S P");
    m_session->mRequestTakeBack();
    EXPECT_EQ(mSent<TOmGuestRequest>().size(), 1u);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    m_session->mCancelRequest();
    EXPECT_EQ(mSent<TOmRequestResult>(),
              (std::vector<TOmRequestResult>{{WEST, RES_CANCELLED, WEST, REQ_TAKE_BACK, -1}}));
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // At the host, which has approved and waits for Bob's answer.
    mNextComputer();
    mHostWithAnnAtWest("1S P", true);
    mReceive(2, TOmGuestRequest{WEST, REQ_TAKE_BACK, -1});
    ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    m_fake.m_events.clear();
    mReceive(2, TOmRequestResult{WEST, RES_CANCELLED, WEST, REQ_TAKE_BACK, -1});
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"The request was canceled, play will continue as before."});
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    EXPECT_EQ(mStepsBack(), 0);
}

// The host's user, dummy to a guest's contract, is not asked; the host
// still counts the other guest's answer.
TEST_F(OnlineRequestsTest, AHostWhoIsDummyStillCountsTheAnswers)
{
    mHostAs("Hal");
    mSeat(kHost, "Hal", NORTH);
    mSeat(2, "Ann", SOUTH);
    mSeat(3, "Bob", WEST);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal(SOUTH);
    mCalls("1S P 4S P P P");
    mReceive(2, TOmGuestRequest{SOUTH, REQ_CLAIM, 10});
    EXPECT_TRUE(m_fake.mEvents("ask").empty());
    EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    mReceive(3, TOmAnswer{{WEST, SOUTH, REQ_CLAIM, 10}});
    ASSERT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(mSent<TOmRequestResult>()[0].m_result, RES_APPROVED);
    EXPECT_EQ(m_fake.mEvents("timed").size(), 1u);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 10);
}

// The host's user, dummy to Ann's 4S, is not asked about her claim, but is
// told that Bob denied it (or that she withdrew it), in the message that
// closes by itself; the result ends the host's wait: her next claim is put
// to the table, not answered busy.
TEST_F(OnlineRequestsTest, AHostWhoIsDummyTakesTheNextRequestOnceOneIsDenied)
{
    mGameAt(0, {{kHost, NORTH}, {2, SOUTH}, {3, WEST}}, SOUTH, "1S P 4S P P P");
    for (const int result : {RES_DENIED, RES_CANCELLED}) {
        SCOPED_TRACE(result);
        m_sent.clear();
        m_fake.m_events.clear();
        mReceive(2, TOmGuestRequest{SOUTH, REQ_CLAIM, 10});
        EXPECT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
        const TPlayer from = result == RES_DENIED ? WEST : SOUTH;
        mReceive(result == RES_DENIED ? 3 : 2, TOmRequestResult{from, result, SOUTH, REQ_CLAIM, 10});
        EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
        EXPECT_EQ(m_session->m_waitingFor, WAIT_NONE);
        EXPECT_TRUE(m_fake.mEvents("message").empty());
        EXPECT_EQ(m_fake.mEvents("timed"),
                  std::vector<std::string>{result == RES_DENIED
                                               ? "Ann's claim of 10 tricks has been denied by one or more players.\n"
                                                 "Play will continue as before."
                                               : "The request was canceled, play will continue as before."});
        ASSERT_EQ(mSent<TOmRequest>().size(), 1u);
        EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    }
    EXPECT_EQ(m_fake.m_table->m_state, START_OF_CARDPLAY);
}

// A request withdrawn before its question came up (the withdrawal waits
// behind it, as after a box of news the user had open) is never asked: the
// user is told of the withdrawal, and nothing is answered.
TEST_F(OnlineRequestsTest, ARequestWithdrawnBeforeItIsAskedIsNotAsked)
{
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S");
    for (const TOnlineMessage& m : std::vector<TOnlineMessage>{
             TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}},
             TOmRequestResult{SOUTH, RES_CANCELLED, SOUTH, REQ_SKIP_DEAL, -1}})
        ASSERT_EQ(m_session->mReceive(kHost, COnlineMessages::mEncode(m)), COnlineSession::kQueued);
    while (m_session->mProcessMessages()) {
    }
    EXPECT_TRUE(m_fake.mEvents("ask").empty());
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"The request was canceled, play will continue as before."});
    EXPECT_TRUE(mSent<TOmAnswer>().empty());
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 0);
}

// A skip approved while the score sheet is up: the table has reported for
// the deal it skipped, and closing the sheet reports nothing more, at a
// guest and at the host.
TEST_F(OnlineRequestsTest, ASkipApprovedWhileTheScoreSheetIsUpIsTheDealsOnlyReport)
{
    mAnnAtWest(ONLINE_PLAYING, WAIT_NONE, "1S");
    m_fake.m_whileUp.push_back([&] {
        mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}});
        mReceive(kHost, TOmRequestResult{SOUTH, RES_APPROVED, SOUTH, REQ_SKIP_DEAL, -1});
    });
    m_session->mScoreDeal();
    EXPECT_EQ(mSent<TOmAnswer>().size(), 1u);
    EXPECT_EQ(mSent<TOmReady>(), std::vector<TOmReady>{(TOmReady{WEST, TOmDealMark{0, 1}})});
    EXPECT_EQ(m_fake.m_verbsRun[CV_INITIALIZE_DEAL], 0);
    EXPECT_EQ(m_session->m_phase, ONLINE_WAITING);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_DEAL_NUMBER);

    mNextComputer();
    mHostWithAnnAtWest("1S");
    m_fake.m_whileUp.push_back([&] { mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1}); });
    m_session->mScoreDeal();
    EXPECT_EQ(mSent<TOmRequestResult>().size(), 1u);
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    EXPECT_FALSE(m_session->m_seatReady[SOUTH]);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
}

// Every departure asks again what the table waits for: the next deal once
// every seat left is ready; a request once every player left has approved
// it, or no more when its requester has gone.
TEST_F(OnlineRequestsTest, ADepartureEndsTheWaitForThePlayerGone)
{
    auto hostWithAnnAndBob = [&] {
        mNextComputer();
        mHostWithAnnAtWest("", true);
    };
    auto annLeaves = [&] { mQueueOwn(TOmPlayerLeft{WEST, true, "Ann"}); };

    // The host waits for Ann's ready; Bob's has come.
    hostWithAnnAndBob();
    m_session->mScoreDeal();
    mReceive(3, TOmReady{NORTH});
    EXPECT_TRUE(m_fake.mEvents("post").empty());
    annLeaves();
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);
    EXPECT_FALSE(m_session->m_seatReady[NORTH]);

    // The host's skip waits for Ann's answer; Bob's has come. The table
    // says that she left and that the computer now at her seat approves.
    const std::string annApproves = "Ann has left the table: the computer now plays West and approves the request.";
    hostWithAnnAndBob();
    m_session->mRequestNextDeal();
    mReceive(3, TOmAnswer{{NORTH, SOUTH, REQ_SKIP_DEAL, -1}});
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    annLeaves();
    EXPECT_EQ(mSent<TOmRequestResult>(),
              (std::vector<TOmRequestResult>{{SOUTH, RES_APPROVED, SOUTH, REQ_SKIP_DEAL, -1, 0}}));
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 1);
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});
    EXPECT_EQ(m_fake.mEvents("chat"), (std::vector<std::string>{"Ann has left the table.", annApproves}));
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{annApproves + "\nAll players have approved Hal's request to skip to the next "
                                                     "deal.\nSkipping to the next hand."});

    // Ann's own request: the host, which approved it, waits for Bob.
    const std::string withdrawn = "Ann has left the table: the request is withdrawn, and play will continue as before.";
    hostWithAnnAndBob();
    mReceive(2, TOmGuestRequest{WEST, REQ_SKIP_DEAL, -1});
    ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    annLeaves();
    EXPECT_EQ(m_fake.mEvents("message"), std::vector<std::string>{withdrawn});
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    EXPECT_EQ(m_fake.m_verbsRun[CV_SKIP_TO_NEXT_DEAL], 0);
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // And Bob, who approved it, hears of her departure from the host.
    mNextComputer();
    mBobAt(NORTH);
    mReceive(kHost, TOmRequest{{SOUTH, WEST, REQ_SKIP_DEAL, -1}});
    ASSERT_EQ(m_session->m_waitingFor, WAIT_APPROVAL);
    mReceive(kHost, TOmPlayerLeft{WEST, true, "Ann"});
    EXPECT_EQ(m_fake.mEvents("message"), std::vector<std::string>{withdrawn});
    EXPECT_EQ(m_session->m_phase, ONLINE_PLAYING);

    // Bob is asked about Hal's skip when his program is told to end: the
    // question closes unanswered, and Bob's computer denies nothing (the
    // others hear of his departure instead).
    mNextComputer();
    mBobAt(NORTH);
    m_fake.m_ending = true;
    m_fake.m_answers = {false};
    mReceive(kHost, TOmRequest{{SOUTH, SOUTH, REQ_SKIP_DEAL, -1}});
    EXPECT_EQ(m_fake.mEvents("ask").size(), 1u);
    EXPECT_TRUE(mSent<TOmRequestResult>().empty());
    EXPECT_TRUE(mSent<TOmAnswer>().empty());
}

// Bob is dummy (Ann declares 4S at South) and is not asked about her
// claim: when it is approved, his table, behind hers, first plays the
// cards that have reached it, then gives her the tricks claimed, as hers
// did.
TEST_F(OnlineRequestsTest, AnApprovedClaimIsCarriedOutWhereTheClaimersTableWas)
{
    mJoinAs("Bob", 3);
    mSeat(kHost, "Hal", EAST);
    mSeat(2, "Ann", SOUTH);
    mSeat(3, "Bob", NORTH);
    mSeat(4, "Eve", WEST);
    m_session->m_phase = ONLINE_PLAYING;
    mDeal(SOUTH);
    mCalls("1S P 4S P P P");
    // West leads, Ann plays dummy's card and East his; then Ann, in her
    // hand, claims the ten tricks left after this one.
    mReceive(4, TOmCard{WEST, 0, 0, CardFromText("KH")});
    mReceive(2, TOmCard{NORTH, 0, 1, CardFromText("3H")});
    mReceive(kHost, TOmCard{EAST, 0, 2, CardFromText("2H")});
    mReceive(2, TOmCard{SOUTH, 0, 3, CardFromText("AH")});
    ASSERT_EQ(m_fake.m_table->m_trickNumber, 0);
    mReceive(kHost, TOmRequestResult{EAST, RES_APPROVED, SOUTH, REQ_CLAIM, 12, 6 + 4});
    EXPECT_EQ(m_fake.mEvents("played"), (std::vector<std::string>{"HK", "H3", "H2", "HA"}));
    EXPECT_EQ(m_fake.m_table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[NORTH_SOUTH], 13);
    EXPECT_EQ(m_fake.m_table->m_tricksWon[EAST_WEST], 0);
}

// A claim of one trick says "1 trick", in each of its texts.
TEST_F(OnlineRequestsTest, TheClaimTextsCountOneTrickAsOneTrick)
{
    // South declares 4S: Ann's claim as Bob sees it, her partner at North
    // or a defender at West; Hal sits East.
    auto bobSeesAnnsClaim = [&](TPlayer bob, int result, TPlayer from, int phase) {
        mNextComputer();
        mJoinAs("Bob", 3);
        mSeat(kHost, "Hal", EAST);
        mSeat(2, "Ann", SOUTH);
        mSeat(3, "Bob", bob);
        m_session->m_phase = ONLINE_PLAYING;
        mDeal(SOUTH);
        mCalls("1S P 4S P P P");
        // Asked first, when the result is one that ends the question.
        if (phase == ONLINE_WAITING)
            mReceive(kHost, TOmRequest{{EAST, SOUTH, REQ_CLAIM, 1}});
        m_fake.m_events.clear();
        mReceive(from == SOUTH ? 2 : kHost, TOmRequestResult{from, result, SOUTH, REQ_CLAIM, 1});
    };
    // Hal's own claim at once, Bob his partner.
    mNextComputer();
    mGameAt(3, {{kHost, SOUTH}, {3, NORTH}}, SOUTH, "1S P 4S P P P");
    mReceive(kHost, TOmRequestResult{SOUTH, RES_DONE_BY_PARTNER, SOUTH, REQ_CLAIM, 1});
    EXPECT_EQ(m_fake.mEvents("timed"), std::vector<std::string>{"Your partner has claimed 1 additional trick."});
    bobSeesAnnsClaim(WEST, RES_DENIED, EAST, ONLINE_WAITING);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"Ann's claim of 1 trick has been denied by one or more players.\nPlay will "
                                       "continue as before."});
    bobSeesAnnsClaim(WEST, RES_APPROVED, EAST, ONLINE_WAITING);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"All players have approved Ann's claim of 1 trick.\nClaiming the trick and "
                                       "continuing with the next deal."});

    // And of a claim the computer denied.
    bobSeesAnnsClaim(WEST, RES_DENIED_BY_COMPUTER, SOUTH, ONLINE_PLAYING);
    EXPECT_EQ(m_fake.mEvents("message"),
              std::vector<std::string>{"Ann has tried to claim 1 trick, but the claim was denied by a computer "
                                       "player."});
}

TEST_F(OnlineRequestsTest, TheEndOfADealWaitsForEveryGuestsReady)
{
    mHostWithAnnAtWest("");
    m_session->mScoreDeal();
    EXPECT_EQ(m_fake.mEvents("score").size(), 1u);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_OTHER_PLAYERS);
    EXPECT_TRUE(m_session->m_seatReady[SOUTH]);
    mReceive(2, TOmReady{WEST});
    EXPECT_EQ(m_fake.mEvents("post"), std::vector<std::string>{"32783"});

    // A guest at a duplicate table whose replay runs out of sight waits
    // for the replay's result.
    mNewSession();
    m_sent.clear();
    mJoinAs("Ann", 2);
    mSeat(2, "Ann", WEST);
    m_gui.m_DRInvisible = true;
    m_session->mScoreDeal();
    EXPECT_EQ(mSent<TOmReady>().size(), 1u);
    EXPECT_EQ(m_session->m_waitingFor, WAIT_REPLAY_RESULT);
}

} // namespace
} // namespace test
