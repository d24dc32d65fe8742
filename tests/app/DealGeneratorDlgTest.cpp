// The deal generator dialog and the play of its deals, headless with a fake
// clock: what a run is asked for, the refusals before a run, Stop, the
// counters, the profile buttons over the open dialog, and the table playing
// the deals found (or those of a generated-deal file) in order.

#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "app/GeneratorSlices.h"
#include "app/AuctionDlg.h"
#include "app/MainMenu.h"
#include "app/SpecifiedAuctionDlg.h"
#include "display/StartBiddingDlg.h"
#include "deals/GeneratedDealsFile.h"
#include "settings/editors/ConventionCardDlg.h"
#include "tests/app/DravFixture.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/Ids.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>

namespace {

using Dlg = CDealGeneratorDlg;

// The tests count or compare whole message texts, so these strings must match the dialog's wording
// to the letter, line break included.
constexpr const char* kEmptySpecs = "The deal specifications are empty! Try again!";
constexpr const char* kNoMoreDeals = "No more generated deals!";
constexpr const char* kDropDeals =
    "Are you sure you want to leave the Deal Generator?\nThe deals found are lost unless you save them.";

// Control ids run through the four suits of one seat before the next seat begins, so a seat moves
// the id on by four. With NORTH as seat 0, North's id is the base plus the suit alone, which is
// why some tests write IDC_MAX_LENGTH + SPADES for North without a seat term.
int MinLength(TPlayer seat, TSuit suit) { return Dlg::IDC_MIN_LENGTH + suit + 4 * seat; }

// Fixture that drives the generator through its controls. A run goes forward only when a helper
// advances the loop's time, so a test decides how many slices happen between two clicks. Two times
// are at work: the loop's own, which fires the timer, and m_fakeClock, from which a run measures
// its slices and seconds.
class DealGeneratorDlgTest : public test::CDravTest {
protected:
    // The clock goes in before a test opens the generator. Tests that need another pace assign a
    // new value to m_fakeClock and expect the next run to follow it, so the frame has to go on
    // reading this very member.
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mFrame().mSetPracticeClock(m_fakeClock);
    }

    // Opens the generator with 32827 and runs the script in it; the dialog
    // is left with Exit unless the script ended it.
    void mWithGenerator(std::function<void(Dlg&)> script)
    {
        // The script is queued before the command, because the dialog is modal and its script runs
        // while the command or the pump below is being handled. The cast to a reference throws if
        // another kind of dialog turns up under this id.
        m_ui.mScriptDialog(Dlg::IDD, [script](CDialogBase& dialog) {
            script(dynamic_cast<Dlg&>(dialog));
            // A script that pressed Play or closed the window has ended the dialog already; a
            // second Cancel would then go to a finished dialog.
            if (!dialog.mIsEnded())
                dialog.mUserClick(IDCANCEL);
        });
        // A failed ASSERT here leaves this helper only, not the calling test. The pump runs what
        // the dialog posted on its way out, so callers can look at the table and the settings
        // straight after the helper returns.
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::GeneratedDeals));
        m_ui.mLoop().mPump();
    }

    // The slices' timer fires once, after the pause between slices, and
    // what it posts runs.
    void mTick()
    {
        // Advancing by exactly one pause makes one slice due. Without the pump the posted work
        // would wait, and the caller would look at the state before the slice.
        m_ui.mLoop().mAdvance(CGeneratorSlices::kPauseMs);
        m_ui.mLoop().mPump();
    }
    // The timer fires until the run has ended; the ticks it took.
    int mTicksToTheEnd(const Dlg& dialog)
    {
        // mHasRun stays true after Stop until the tick that ends the run, so the count includes
        // that last tick. The bound on ticks turns a run that fails to end into a failed
        // expectation instead of an endless test.
        int ticks = 0;
        for (; dialog.mHasRun() && ticks < kMostTicks; ++ticks)
            mTick();
        EXPECT_FALSE(dialog.mHasRun()) << "the run did not end";
        return ticks;
    }
    // Run pressed and every slice run until the run ends by itself.
    void mRun(Dlg& dialog)
    {
        // Also serves the tests of refused runs: no run exists after the click then, so the wait
        // makes no ticks and returns at once.
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        mTicksToTheEnd(dialog);
    }
    // Run pressed, slices run, then Stop: the run ends at the next tick.
    void mRunSlicesAndStop(Dlg& dialog, int slices = 1)
    {
        // The same button starts and stops. The running check before the second click matters,
        // since a run that had ended by itself would leave the button meaning Run and the click
        // would ask for another one.
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        for (int i = 0; i < slices; ++i)
            mTick();
        ASSERT_TRUE(dialog.mIsRunning());
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "Stop");
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        // Stop only marks the run; the next tick ends it. One tick is therefore the exact count:
        // zero would mean that it ended within the click, two that another slice was worked first.
        EXPECT_EQ(mTicksToTheEnd(dialog), 1);
    }

    // Reads the deal number at the start of each entry; stoi ignores text after the digits and
    // throws if an entry does not begin with a number. Entries stand in the order found, the first
    // deal on top.
    std::vector<int> mListedNumbers(const Dlg& dialog) const
    {
        std::vector<int> numbers;
        for (int i = 0; i < dialog.mItemCount(Dlg::IDC_DEAL_LIST); ++i)
            numbers.push_back(std::stoi(dialog.mItemText(Dlg::IDC_DEAL_LIST, i)));
        return numbers;
    }
    // The document keeps the deals the other way round from the dialog's list, the last found in
    // front. The table takes them from the back, so play still follows the order found.
    // Comparisons between the two lists must reverse one of them.
    std::vector<int> mDocumentNumbers()
    {
        std::vector<int> numbers;
        for (const CPracticeDeal& deal : mDoc().m_practiceDeals)
            numbers.push_back(deal.m_dealNumber);
        return numbers;
    }

    // The Start Bidding dialog of every deal: bid for the contract.
    void mBidEachDeal(int deals)
    {
        // One script answers one opening of the dialog, so a test queues as many as the deals it
        // expects to be offered for bidding.
        for (int i = 0; i < deals; ++i)
            m_ui.mScriptDialog(CStartBiddingDlg::IDD,
                               [](CDialogBase& dialog) { dialog.mUserClick(CStartBiddingDlg::IDC_BID); });
    }

    // Each clock reading moves the time on, so that every slice ends.
    test::CFakeClock m_fakeClock{0, 30};
    // Far above what the runs here need; it is only there to stop mTicksToTheEnd.
    static constexpr int kMostTicks = 100000;
};

} // namespace

// The menu lists the command in any case; the game's mode decides whether it can be chosen. Mode 0
// is the opening screen, and another mode greys the command.
TEST_F(DealGeneratorDlgTest, TheMenuOffersTheGeneratorOnlyBeforeAGame)
{
    const std::vector<int> shown = CMainMenu::mCommandsShown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), NCmd::GeneratedDeals), shown.end());
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::GeneratedDeals));
    mDoc().m_pGameSettings->m_mode = 2;
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::GeneratedDeals));
}

// The seed field takes any integer, but a run needs a positive one. Zero becomes 1 and -5 becomes
// 5. The smallest 32-bit integer has no positive counterpart, since 2147483648 is one more than an
// int holds, so it becomes INT_MAX.
TEST_F(DealGeneratorDlgTest, TheSeedOfARunIsItsAbsoluteValueAndNeverZero)
{
    const struct {
        const char* m_typed;
        int m_seed;
    } cases[] = {{"0", 1}, {"-5", 5}, {"-2147483648", INT_MAX}, {"17", 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_typed);
        // Each seed gets a newly opened generator. The one spade asked of North is there because a
        // description left at its defaults is refused as empty, and then no seed would be taken.
        mWithGenerator([&](Dlg& dialog) {
            dialog.mUserType(MinLength(NORTH, SPADES), "1");
            dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "1");
            dialog.mUserType(Dlg::IDC_SEED, c.m_typed);
            mRun(dialog);
            EXPECT_EQ(dialog.mRunSeed(), c.m_seed);
            EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 1);
        });
    }
}

// Follows one dialog through three runs: a refused one, one with a fixed dealer and one with any
// dealer. The fields keep their values between the runs, so the last run still asks for North's
// five spades and two deals.
TEST_F(DealGeneratorDlgTest, TheFieldsGiveTheDealPatternsOfARun)
{
    mWithGenerator([&](Dlg& dialog) {
        // Opening: nothing to save or play; all defaults ask nothing.
        EXPECT_FALSE(dialog.mIsControlEnabled(Dlg::IDC_SAVE));
        EXPECT_FALSE(dialog.mIsControlEnabled(Dlg::IDC_PLAY));
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_DEALS_TO_FIND), "10");
        mRun(dialog);
        EXPECT_EQ(mMessageCount(kEmptySpecs), 1);
        EXPECT_FALSE(dialog.mIsRunning());
        // m_runState is true while the button stands for Run. A refusal has to leave it so, or the
        // next click would be taken for Stop.
        EXPECT_TRUE(dialog.m_runState);
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 0);

        // North's spades 5-13, dealer North: one pattern, one constraint.
        dialog.mUserType(MinLength(NORTH, SPADES), "5");
        dialog.mUserSelect(Dlg::IDC_DEALER, NORTH);
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "2");
        mRun(dialog);
        // An ASSERT, because front() on an empty vector below would be undefined.
        ASSERT_EQ(dialog.mSpecs().size(), 1u);
        EXPECT_EQ(dialog.mSpecs().front().m_sequence.m_firstSeat, NORTH);
        EXPECT_EQ(dialog.mSpecs().front().m_constraints.size(), 1u);
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 2);
        for (int number : mListedNumbers(dialog)) {
            // The number alone is enough to rebuild the deal, so the hands are checked from the
            // list entry and not from what the dialog remembers.
            const CDeal deal(number);
            EXPECT_GE(deal.mGetHand(NORTH).m_lengths[SPADES], 5);
            // The dealer follows from the deal number: number 13 gives 12 % 4 = 0, North, and 14
            // gives East. A run for a fixed dealer may thus only list numbers of one remainder.
            EXPECT_EQ((number - 1) % 4, NORTH);
        }
        EXPECT_TRUE(dialog.mIsControlEnabled(Dlg::IDC_SAVE));
        EXPECT_TRUE(dialog.mIsControlEnabled(Dlg::IDC_PLAY));

        // Any dealer: four patterns, North to West, without calls.
        dialog.mUserSelect(Dlg::IDC_DEALER, 4);
        mRun(dialog);
        // Entry 4, after the four seats, means any dealer and is spread into one pattern for each
        // seat. The size is asserted first because the loop indexes the patterns by seat.
        ASSERT_EQ(dialog.mSpecs().size(), 4u);
        for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
            EXPECT_EQ(dialog.mSpecs()[static_cast<std::size_t>(dealer)].m_sequence.m_firstSeat, dealer);
            EXPECT_TRUE(dialog.mSpecs()[static_cast<std::size_t>(dealer)].m_sequence.m_calls.empty());
        }
    });
}

// Covers the auction part of the description: it belongs to a dealer, it is lost when the dealer
// changes, and with a bidding level such as the one set here for East-West the run asks first.
TEST_F(DealGeneratorDlgTest, AuctionsNeedADealerAndAskBeforeSlowProfiles)
{
    mDoc().m_pGameSettings->m_profiles[EAST_WEST].m_levels.m_biddingLevel = 2;
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserClick(Dlg::IDC_SET_AUCTION);
        // No dealer is chosen yet, so the click brings the message and no entry dialog; that is
        // why no script is queued for it.
        EXPECT_EQ(mMessageCount("Please select a dealer before entering an auction sequence!"), 1);

        // The auction entered after OK; Escape keeps it; a change of dealer
        // empties it.
        dialog.mUserSelect(Dlg::IDC_DEALER, NORTH);
        // Starts as NOBODY so that the comparison below fails if the entry dialog does not open at
        // all.
        TPlayer dealerShown = NOBODY;
        m_ui.mScriptDialog(CSpecifiedAuctionDlg::kTemplateId, [&](CDialogBase& entry) {
            dealerShown = dynamic_cast<CSpecifiedAuctionDlg&>(entry).mDealer();
            // 1NT and three passes make a finished auction. The result of each click is checked,
            // with the id in the message, so a call that is refused is reported where it happens.
            for (int id : {CAuctionDlg::mBidButtonId(1, 4), CAuctionDlg::kPassId, CAuctionDlg::kPassId,
                           CAuctionDlg::kPassId})
                EXPECT_TRUE(entry.mUserClick(id)) << id;
            entry.mEndDialog(IDOK);
        });
        dialog.mUserClick(Dlg::IDC_SET_AUCTION);
        EXPECT_EQ(dealerShown, NORTH);
        EXPECT_EQ(dialog.mAuction(), test::AuctionFromText("1NT P P P"));
        // A pass is entered before Escape, so that an unchanged auction afterwards shows that the
        // entry was dropped and not merely that nothing was typed.
        m_ui.mScriptDialog(CSpecifiedAuctionDlg::kTemplateId, [](CDialogBase& entry) {
            entry.mUserClick(CAuctionDlg::kPassId);
            entry.mUserEscape();
        });
        dialog.mUserClick(Dlg::IDC_SET_AUCTION);
        EXPECT_EQ(dialog.mAuction(), test::AuctionFromText("1NT P P P"));
        dialog.mUserSelect(Dlg::IDC_DEALER, EAST);
        EXPECT_TRUE(dialog.mAuction().empty());

        // Yes (change the profiles) generates nothing; No runs.
        dialog.m_fields.m_auction = test::AuctionFromText("P P P P");
        // The answer is queued before the run, since the question comes up within the click on
        // Run. Yes means going back to the profiles, so the run does not start.
        m_ui.mAnswerMessageBox(IDYES);
        mRun(dialog);
        ASSERT_FALSE(m_ui.mMessageBoxes().empty());
        // rfind with position 0 tests for a beginning only; the rest of the long warning is left
        // open.
        EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text.rfind("Warning: At least in one of N/S", 0), 0u);
        EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags, unsigned(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 0);
        EXPECT_TRUE(dialog.m_runState);
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "1");
        m_ui.mAnswerMessageBox(IDNO);
        // The description is the same as before apart from the number of deals; only the answer No
        // makes the difference, and the run goes through.
        mRun(dialog);
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 1);
    });
}

// Tries the values just outside both ends of the range. A valid length is typed as well, so that
// the refusal can only come from the number of deals.
TEST_F(DealGeneratorDlgTest, DealsToFindOutsideOneToFiveHundredAreRefused)
{
    for (const char* typed : {"0", "501"}) {
        SCOPED_TRACE(typed);
        // Message boxes pile up over the whole test; without this the second value would count the
        // first one's message too.
        m_ui.mClearMessageBoxes();
        mWithGenerator([&](Dlg& dialog) {
            dialog.mUserType(MinLength(SOUTH, HEARTS), "2");
            dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, typed);
            mRun(dialog);
            EXPECT_EQ(mMessageCount("Please enter an integer between 1 and 500."), 1);
            EXPECT_FALSE(dialog.mIsRunning());
            EXPECT_TRUE(dialog.m_runState);
            // The label still has the ampersand it opened with, which shows that it was not
            // touched. Once a run has ended, the dialog writes "Run" without it.
            EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "&Run");
        });
    }
}

// A maximum of twelve rules out only the deals that give North all thirteen spades. The first
// slice thus finds deals, while 500 are too many for it, and Stop falls in the middle of the run.
TEST_F(DealGeneratorDlgTest, StopKeepsTheDealsFoundLastFoundFirst)
{
    mWithGenerator([&](Dlg& dialog) {
        // Nearly every deal: North holds at most twelve spades.
        dialog.mUserType(Dlg::IDC_MAX_LENGTH + SPADES, "12");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "500");
        mRunSlicesAndStop(dialog);
        EXPECT_FALSE(dialog.mIsRunning());
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "Run");
        const std::vector<int> listed = mListedNumbers(dialog);
        // Both bounds are needed: at least one deal, or the order below would be compared on empty
        // lists, and fewer than 500, or the run would have finished without Stop.
        ASSERT_GE(listed.size(), 1u);
        ASSERT_LT(listed.size(), 500u);
        EXPECT_EQ(mDocumentNumbers(), std::vector<int>(listed.rbegin(), listed.rend()));
        EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
        EXPECT_TRUE(dialog.mIsControlEnabled(Dlg::IDC_SAVE));

        // Clear All empties the list of the document and of the dialog.
        dialog.mUserClick(Dlg::IDC_CLEAR_ALL);
        EXPECT_TRUE(mDoc().m_practiceDeals.empty());
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 0);
        // 13 is the field's default, so Clear All resets the description along with the deals.
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_MAX_LENGTH + SPADES), "13");
        EXPECT_FALSE(dialog.mIsControlEnabled(Dlg::IDC_PLAY));
    });
}

// The same run at two speeds of the clock. At 30 ms a reading the slice stays within the first
// second and finds nothing, so neither counter is written. At 700 ms two readings make 1400 ms and
// a second has passed.
TEST_F(DealGeneratorDlgTest, TheCountersAreWrittenOnlyWhenTheSecondsOrTheDealsChange)
{
    mWithGenerator([&](Dlg& dialog) {
        // North never holds all 37 points.
        dialog.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        // 37 is the most that thirteen cards can hold: four aces, four kings, four queens and one
        // jack give 16 + 12 + 8 + 1. The description therefore passes the check for impossible
        // ones, and the run goes on until it is stopped.
        mRunSlicesAndStop(dialog);
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_TESTED), "0");
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_TIMER), "00:00:00");
    });
    // A slice that passes a whole second writes them.
    m_fakeClock = test::CFakeClock(0, 700);
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        mRunSlicesAndStop(dialog);
        // Only a change from zero is checked, as the number of deals tested depends on how many
        // fit into the slice.
        EXPECT_NE(dialog.mGetDlgItemText(Dlg::IDC_TESTED), "0");
        EXPECT_NE(dialog.mGetDlgItemText(Dlg::IDC_TIMER), "00:00:00");
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_VALID), "0");
    });
}

TEST_F(DealGeneratorDlgTest, TheTimerShowsHoursMinutesAndSecondsBeforeAndAfterARun)
{
    // 82 seconds are 60 + 22, and 3723 are 3600 + 120 + 3; each part is padded to two digits.
    EXPECT_EQ(CGeneratorSlices::mTimerText(0), "00:00:00");
    EXPECT_EQ(CGeneratorSlices::mTimerText(82), "00:01:22");
    EXPECT_EQ(CGeneratorSlices::mTimerText(3723), "01:02:03");
    m_fakeClock = test::CFakeClock(0, 700);
    mWithGenerator([&](Dlg& dialog) {
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_TIMER), "00:00:00");
        dialog.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        // Three slices let some seconds pass but less than a minute, so the checks below fix the
        // shape of the text and its first two parts and leave the seconds open.
        mRunSlicesAndStop(dialog, 3);
        const std::string shown = dialog.mGetDlgItemText(Dlg::IDC_TIMER);
        EXPECT_EQ(shown.size(), 8u) << shown;
        EXPECT_EQ(shown.rfind("00:00:", 0), 0u) << shown;
        EXPECT_NE(shown, "00:00:00");
        // The time of the last run stays on show after it ends; Clear All is what sets it back.
        dialog.mUserClick(Dlg::IDC_CLEAR_ALL);
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_TIMER), "00:00:00");
    });
}

TEST_F(DealGeneratorDlgTest, ADescriptionNoDealCanMeetIsRefusedBeforeTheRunAndKept)
{
    struct TField {
        int m_id;
        const char* m_text;
    };
    // Each case breaks one rule and keeps the others, so the reason shown is the only one
    // possible. Spades of 6 + 8 fit their hands but not the suit; East's 4 + 4 + 4 + 2 = 14 fits
    // every suit but not the hand; 11 + 10 + 10 + 10 = 41 is one point more than the deck has. The
    // middle cases set a minimum above its own maximum.
    const struct {
        std::vector<TField> m_fields;
        const char* m_why;
    } cases[] = {
        {{{MinLength(NORTH, SPADES), "6"}, {MinLength(SOUTH, SPADES), "8"}},
         "the four hands' minimum spade lengths add up to 14, but a deal holds 13 spades"},
        {{{MinLength(EAST, CLUBS), "4"}, {MinLength(EAST, DIAMONDS), "4"}, {MinLength(EAST, HEARTS), "4"},
          {MinLength(EAST, SPADES), "2"}},
         "East's minimum suit lengths add up to 14, but a hand holds 13 cards"},
        {{{MinLength(NORTH, CLUBS), "5"}, {Dlg::IDC_MAX_LENGTH + CLUBS + 4 * NORTH, "3"}},
         "North's minimum club length (5) is above the maximum (3)"},
        {{{Dlg::IDC_MIN_HIGH_CARD + SOUTH, "20"}, {Dlg::IDC_MAX_HIGH_CARD + SOUTH, "15"}},
         "South's minimum high-card points (20) are above the maximum (15)"},
        {{{Dlg::IDC_MIN_TOTAL + WEST, "25"}, {Dlg::IDC_MAX_TOTAL + WEST, "24"}},
         "West's minimum total points (25) are above the maximum (24)"},
        {{{Dlg::IDC_MIN_HIGH_CARD + NORTH, "11"}, {Dlg::IDC_MIN_HIGH_CARD + EAST, "10"},
          {Dlg::IDC_MIN_HIGH_CARD + SOUTH, "10"}, {Dlg::IDC_MIN_HIGH_CARD + WEST, "10"}},
         "the four hands' minimum high-card points add up to 41, but a deal holds 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_why);
        m_ui.mClearMessageBoxes();
        mWithGenerator([&](Dlg& dialog) {
            for (const TField& field : c.m_fields)
                dialog.mUserType(field.m_id, field.m_text);
            // Pressed by hand and not with mRun, which would tick a run to its end. No time is
            // advanced here, so a missing run means that it was refused before a first slice.
            dialog.mUserClick(Dlg::IDC_RUN);
            m_ui.mLoop().mPump();
            EXPECT_EQ(mMessageCount(std::string("No deal can meet this description: ") + c.m_why +
                                    ". Change the description and run again."),
                      1);
            EXPECT_FALSE(dialog.mHasRun());
            EXPECT_TRUE(dialog.m_runState);
            EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "&Run");
            // Exit is disabled during a run; a refusal must not leave it that way.
            EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
            // The user corrects the description from what it was.
            for (const TField& field : c.m_fields)
                EXPECT_EQ(dialog.mGetDlgItemText(field.m_id), field.m_text);
        });
    }
}

// Stop must not depend on a deal being found. After fifty slices without one the run still has to
// end at the next tick, within a second of the loop's time.
TEST_F(DealGeneratorDlgTest, ARunThatFindsNothingForLongEndsAtTheTickAfterStop)
{
    mWithGenerator([&](Dlg& dialog) {
        // Possible, but no run finds it: North holds every high card but a jack.
        dialog.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        for (int slice = 0; slice < 50; ++slice)
            mTick();
        ASSERT_TRUE(dialog.mIsRunning());
        EXPECT_FALSE(dialog.mIsControlEnabled(IDCANCEL));
        // Taken from the loop and not from m_fakeClock, because the wait between Stop and the end
        // is a matter of the timer.
        const std::int64_t stopped = m_ui.mLoop().mNowMs();
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        EXPECT_EQ(mTicksToTheEnd(dialog), 1);
        EXPECT_LE(m_ui.mLoop().mNowMs() - stopped, 1000);
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "Run");
        EXPECT_TRUE(dialog.mIsControlEnabled(IDCANCEL));
    });
}

// Guards the moment when a run has found its last deal and the user presses the button still
// meaning Stop. Taken for Run, that click would start a search nobody asked for.
TEST_F(DealGeneratorDlgTest, AStopPressedDuringTheLastSliceStartsNoSecondRun)
{
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(Dlg::IDC_MAX_LENGTH + SPADES, "12");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "1");
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        // The slice finds the one deal; the Stop pressed meanwhile comes
        // after it.
        mTick();
        ASSERT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 1);
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        // Several more ticks give a second run, had one been started, the time to show itself in
        // the list.
        for (int tick = 0; tick < 5; ++tick)
            mTick();
        EXPECT_FALSE(dialog.mHasRun());
        EXPECT_TRUE(dialog.m_runState);
        EXPECT_EQ(dialog.mGetDlgItemText(Dlg::IDC_RUN), "Run");
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 1);
        // With a single deal the reversed order of the document makes no difference, so the lists
        // are compared directly.
        EXPECT_EQ(mDocumentNumbers(), mListedNumbers(dialog));
    });
}

// Between Stop and the next tick the run still exists, and Clear All can be pressed in that gap.
// The end of the run must not bring back deals that have just been cleared.
TEST_F(DealGeneratorDlgTest, ClearAllRightAfterStopLeavesNothingOfTheRun)
{
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(Dlg::IDC_MAX_LENGTH + SPADES, "12");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "500");
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        mTick();
        ASSERT_GT(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 0);
        // Stop, and Clear All before the run's end is due.
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        // Makes sure that the test is in that gap; if the run were over by now, the rest would
        // only test an ordinary Clear All.
        ASSERT_TRUE(dialog.mHasRun());
        EXPECT_TRUE(dialog.mUserClick(Dlg::IDC_CLEAR_ALL));
        // The first tick is the one at which the stopped run was due to end; the others catch
        // anything that comes later.
        for (int tick = 0; tick < 3; ++tick)
            mTick();
        EXPECT_FALSE(dialog.mHasRun());
        EXPECT_TRUE(mDoc().m_practiceDeals.empty());
        EXPECT_EQ(dialog.mItemCount(Dlg::IDC_DEAL_LIST), 0);
        EXPECT_FALSE(dialog.mIsControlEnabled(Dlg::IDC_PLAY));
    });
}

// Exit is disabled during a run, but Escape and the close box still reach the dialog. Both must
// ask, go on with the run after No, and after Yes end the run and the dialog together.
TEST_F(DealGeneratorDlgTest, EscapeOrTheCloseBoxDuringARunAskFirstThenEndItAndTheDialogKeepingTheDeals)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        mWithGenerator([&](Dlg& dialog) {
            dialog.mUserType(Dlg::IDC_MAX_LENGTH + SPADES, "12");
            dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "500");
            dialog.mUserClick(Dlg::IDC_RUN);
            m_ui.mLoop().mPump();
            mTick();
            mTick();
            ASSERT_TRUE(dialog.mIsRunning());
            // Escape is sent straight to the key handler, whose result tells that the dialog took
            // the key.
            auto close = [&] {
                if (closeBox)
                    dialog.mNativeClose();
                else
                    EXPECT_TRUE(dialog.OnKeyDown(NKey::Escape, NModifier::None));
            };
            // The deals found so far would be dropped: No runs on.
            m_ui.mAnswerMessageBox(IDNO);
            close();
            EXPECT_EQ(mMessages().back(), kDropDeals);
            EXPECT_FALSE(dialog.mIsEnded());
            EXPECT_TRUE(dialog.mIsRunning());
            mTick();
            // Read after the extra tick and before the closing, so it holds what was found up to
            // the end, including deals found after the No.
            const std::vector<int> listed = mListedNumbers(dialog);
            m_ui.mAnswerMessageBox(IDYES);
            close();
            EXPECT_TRUE(dialog.mIsEnded());
            EXPECT_EQ(dialog.mEndCode(), IDCANCEL);
            // Checked without another tick: unlike Stop, closing ends the run at once, so no timer
            // is left working for a closed dialog.
            EXPECT_FALSE(dialog.mHasRun());
            ASSERT_FALSE(listed.empty());
            // This looks at the document while the script is still running. Once the generator has
            // been left, the list is empty, as the next test checks.
            EXPECT_EQ(mDocumentNumbers(), std::vector<int>(listed.rbegin(), listed.rend()));
        });
    }
}

// Escape, the close box and "Exit" drop the deals found: while some are
// not saved they ask first, No the default (Return keeps the deals).
TEST_F(DealGeneratorDlgTest, EscapeTheCloseBoxAndExitAskBeforeTheyDropDealsFoundAndNotSaved)
{
    // The three ways out share one script. Each goes through the question twice, with deals
    // unsaved, and once without it, after a save.
    enum class EHow { Escape, CloseBox, Exit };
    for (const EHow how : {EHow::Escape, EHow::CloseBox, EHow::Exit}) {
        // The name also becomes the file's name, so that each way out saves to a file of its own.
        const char* name = how == EHow::Escape ? "escaped" : how == EHow::CloseBox ? "closed" : "exited";
        SCOPED_TRACE(name);
        const std::filesystem::path file = mProgramDirectory() / "Generated Deals" / (std::string(name) + ".dgf");
        std::filesystem::create_directories(file.parent_path());
        std::vector<int> found;
        // Gives the chosen way out as a call for one dialog. It holds a reference to the dialog
        // and so may be used only within that dialog's script.
        auto closer = [how](Dlg& dialog) {
            return [how, &dialog] {
                if (how == EHow::Escape)
                    dialog.mUserEscape();
                else if (how == EHow::CloseBox)
                    dialog.mNativeClose();
                else
                    EXPECT_TRUE(dialog.mUserClick(IDCANCEL));
            };
        };
        mWithGenerator([&](Dlg& dialog) {
            const auto close = closer(dialog);
            dialog.mUserType(MinLength(SOUTH, CLUBS), "4");
            dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "2");
            mRun(dialog);
            found = mListedNumbers(dialog);
            ASSERT_EQ(found.size(), 2u);
            // Counted just before closing, so that the checks see exactly one new question and
            // later, after the save, none.
            const std::size_t asked = m_ui.mMessageBoxes().size();
            // Nobody answers: the question's default, as Return gives it.
            close();
            ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
            EXPECT_EQ(mMessages().back(), kDropDeals);
            // MB_DEFMASK cuts the default button out of the flags; the second button of a Yes/No
            // box is No.
            EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_DEFMASK, MB_DEFBUTTON2);
            EXPECT_EQ(m_ui.mMessageBoxes().back().m_answer.m_result, IDNO);
            EXPECT_FALSE(dialog.mIsEnded());
            EXPECT_EQ(mListedNumbers(dialog), found);
            EXPECT_EQ(dialog.mGetDlgItemText(MinLength(SOUTH, CLUBS)), "4");
            // Saved, they are kept: the window is left at once.
            m_ui.mAnswerFileDialog(file.string());
            // Saving is what clears the need to ask: the same deals that held the window open a
            // moment ago now let it go.
            dialog.mUserClick(Dlg::IDC_SAVE);
            close();
            EXPECT_TRUE(dialog.mIsEnded());
            EXPECT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
        });
        // Found again and not saved: Yes drops them.
        mWithGenerator([&](Dlg& dialog) {
            dialog.mUserType(MinLength(SOUTH, CLUBS), "4");
            dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "2");
            mRun(dialog);
            m_ui.mAnswerMessageBox(IDYES);
            closer(dialog)();
            EXPECT_TRUE(dialog.mIsEnded());
            EXPECT_EQ(mMessages().back(), kDropDeals);
        });
        // Whichever way was taken, saved or dropped, no deals stay behind in the document and the
        // opening screen is back.
        EXPECT_TRUE(mDoc().m_practiceDeals.empty());
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    }
}

// A request to end the program cannot wait for a timer or an answer. The dialog and its run are
// over as soon as mRequest returns, which is why nothing is pumped before the checks.
TEST_F(DealGeneratorDlgTest, AnEndRequestDuringARunClosesTheGenerator)
{
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        dialog.mUserClick(Dlg::IDC_RUN);
        m_ui.mLoop().mPump();
        mTick();
        ASSERT_TRUE(dialog.mIsRunning());
        CEndRequest::mRequest();
        EXPECT_TRUE(dialog.mIsEnded());
        EXPECT_FALSE(dialog.mHasRun());
    });
    // The request is kept outside the fixture and would otherwise still stand for the tests that
    // follow. The count of open modal windows must come back to zero as well, or a later request
    // would reckon with a window that is gone.
    CEndRequest::mForget();
    EXPECT_EQ(CEndRequest::mOpenModalWindows(), 0);
}

TEST_F(DealGeneratorDlgTest, TheProfileButtonsOpenTheEditorsOverTheOpenGenerator)
{
    // The card is changed while the generator stays open; the next run
    // bids with the new profile.
    Dlg* generator = nullptr;
    // Set by the card's script while the card is open, as that is the only time at which both
    // windows exist. It starts false, so a card that never opens fails the test too.
    bool openOverGenerator = false;
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [&](CDialogBase& card) {
        openOverGenerator = generator != nullptr && generator->mHasWindow() && !generator->mIsEnded();
        card.mUserClick(IDCANCEL);
    });
    mWithGenerator([&](Dlg& dialog) {
        generator = &dialog;
        dialog.mUserClick(Dlg::IDC_NS_PROFILE);
        m_ui.mLoop().mPump();
        EXPECT_TRUE(openOverGenerator);
        EXPECT_FALSE(dialog.mIsEnded());
    });
}

// The empty script leaves the exit to mWithGenerator. No deals were found, so nothing is asked.
TEST_F(DealGeneratorDlgTest, ExitGoesBackToTheOpeningScreen)
{
    mWithGenerator([](Dlg&) {});
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
}

// Play changes the deal source and the scoring for its own session only. The values from before
// are noted first and must be back once the deals run out.
TEST_F(DealGeneratorDlgTest, PlayDealsTheDealsInTheOrderFoundThenGoesBack)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    const int storedSource = game.m_dealSourceType;
    const int storedScoring = game.m_scoringKind;
    std::vector<int> found;
    mBidEachDeal(2);
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(MinLength(SOUTH, CLUBS), "4");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "2");
        mRun(dialog);
        // Read before Play, since that click ends the dialog and its list with it.
        found = mListedNumbers(dialog);
        dialog.mUserClick(Dlg::IDC_PLAY);
    });
    ASSERT_EQ(found.size(), 2u);
    ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(game.m_gameKind, CGameSettings::kGeneratedDeals);
    EXPECT_EQ(game.m_dealSourceType, CGameSettings::kListedDeals);
    EXPECT_EQ(game.m_scoringKind, 4);
    EXPECT_EQ(mTable().m_oldDealNumber, found[0]);
    // Of the two deals the table has taken one, so one is left.
    EXPECT_EQ(mDoc().m_practiceDeals.size(), 1u);

    // The 0 stands for the step past the last deal: there is no number to compare then, and the
    // advance brings the message and the way back to the opening screen.
    for (int next : {found[1], 0}) {
        mDoc().m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        mDoc().mRunCommand(true);
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        m_ui.mLoop().mPump();
        if (next != 0) {
            EXPECT_EQ(mTable().m_oldDealNumber, next);
        }
    }
    EXPECT_EQ(mMessageCount(kNoMoreDeals), 1);
    EXPECT_EQ(game.m_mode, 0);
    EXPECT_EQ(game.m_dealSourceType, storedSource);
    EXPECT_EQ(game.m_scoringKind, storedScoring);
}

// Save, Exit, then File > Play Vizozu: the file dialog, the saved deals in
// the order found, then "No more generated deals!". Exit without a save
// leaves the deal source as it was.
TEST_F(DealGeneratorDlgTest, SavedDealsAreWhatPlayVizozuPlaysAfterExit)
{
    CGameSettings& game = *mDoc().m_pGameSettings;
    const int storedSource = game.m_dealSourceType;
    // Were the source already kListedDeals, the checks for no change without a save and for the
    // change after one would prove nothing.
    ASSERT_NE(storedSource, CGameSettings::kListedDeals);
    mWithGenerator([](Dlg&) {});
    EXPECT_EQ(game.m_dealSourceType, storedSource);

    const std::filesystem::path file = mProgramDirectory() / "Generated Deals" / "saved.dgf";
    std::filesystem::create_directories(file.parent_path());
    std::vector<int> found;
    // Answers the Save dialog within the script below; the file dialog of Play Vizozu gets an
    // answer of its own later.
    m_ui.mAnswerFileDialog(file.string());
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(MinLength(SOUTH, CLUBS), "4");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "2");
        mRun(dialog);
        found = mListedNumbers(dialog);
        dialog.mUserClick(Dlg::IDC_SAVE);
    });
    ASSERT_EQ(found.size(), 2u);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(game.m_mode, 0);
    // The save sets the source, and it outlasts Exit; this is what lets Play Vizozu go to the
    // saved file.
    EXPECT_EQ(game.m_dealSourceType, CGameSettings::kListedDeals);

    std::vector<int> played;
    for (int deal = 0; deal < 2; ++deal)
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&](CDialogBase& start) {
            // The table already has its deal when the dialog opens, so the number is noted here,
            // and Next Deal then moves on without any bidding.
            played.push_back(mTable().m_oldDealNumber);
            start.mUserClick(CStartBiddingDlg::IDC_NEXT_DEAL);
        });
    m_ui.mAnswerFileDialog(file.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    m_ui.mLoop().mPump();
    EXPECT_EQ(std::filesystem::path(m_ui.mFileDialogs().back().m_initialFolder).filename(), "Generated Deals");
    // Holds only if writing and reading the file keep the order of the deals; a reversal in one of
    // them would show here.
    EXPECT_EQ(played, found);
    EXPECT_EQ(mMessageCount(kNoMoreDeals), 1);
    EXPECT_EQ(game.m_mode, 0);
}

// The profile is spoiled after the run, so that finding deals works and only the building of the
// table fails. The failure must leave no half-set game: mode 0 and no supervisor.
TEST_F(DealGeneratorDlgTest, PlayWithoutATableGoesBackToTheOpeningScreen)
{
    mWithGenerator([&](Dlg& dialog) {
        dialog.mUserType(MinLength(SOUTH, CLUBS), "4");
        dialog.mUserType(Dlg::IDC_DEALS_TO_FIND, "1");
        mRun(dialog);
        // A profile no table takes.
        mDoc().m_pGameSettings->m_profiles[EAST_WEST].m_levels.m_openingLeadLevel = -1;
        dialog.mUserClick(Dlg::IDC_PLAY);
    });
    EXPECT_EQ(mMessageCount("Could not construct TS!"), 1);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
}

// Here the deals come from files and not from a run, so the generator is not opened. Each set asks
// for a file, and an answer without usable deals ends the game before a deal is played.
TEST_F(DealGeneratorDlgTest, OrdinaryPlayFromGeneratedDealsReadsAFileForEachSet)
{
    const std::filesystem::path folder = mProgramDirectory() / "Generated Deals";
    std::filesystem::create_directories(folder);
    // mWrite returns 0 when it succeeds. The second file is written by hand, as its content is
    // meant to yield no deals.
    ASSERT_EQ(NGeneratedDeals::mWrite(folder / "two.dgf", {NGeneratedDeals::mDeal(11), NGeneratedDeals::mDeal(22)}), 0);
    std::ofstream(folder / "none.dgf", std::ios::binary) << "0\nabc\n";

    CGameSettings& game = *mDoc().m_pGameSettings;
    // Sets up the game directly instead of through the menus. The ASSERT leaves only this lambda,
    // so the checks after each call are what decide the test.
    auto start = [&] {
        game.m_gameKind = CGameSettings::kNormalGame;
        game.m_dealSourceType = CGameSettings::kListedDeals;
        game.m_mode = 2;
        ASSERT_TRUE(mDoc().mCreateTableSupervisor());
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        m_ui.mLoop().mPump();
    };
    // No file chosen, one without deals, or one that cannot be read: the
    // opening screen.
    const std::vector<std::optional<std::string>> answers{std::nullopt, (folder / "none.dgf").string(),
                                                          folder.string()};
    // Each failed start leaves mode 0 and no supervisor, so the next answer begins from the same
    // state as the first.
    for (const std::optional<std::string>& answer : answers) {
        m_ui.mAnswerFileDialog(answer);
        start();
        EXPECT_EQ(game.m_mode, 0);
        EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    }
    // The file dialog gives the folder's name the extension: no such file.
    EXPECT_EQ(mMessageCount("Error opening file!\n" + folder.string() + ".dgf: there is no such file."), 1);
    ASSERT_GE(m_ui.mFileDialogs().size(), 1u);
    EXPECT_EQ(std::filesystem::path(m_ui.mFileDialogs().back().m_initialFolder).filename(), "Generated Deals");

    // A file of two deals, played from its last line.
    m_ui.mAnswerFileDialog((folder / "two.dgf").string());
    // Only one script is needed, because the test looks at the first deal and stops there.
    mBidEachDeal(1);
    start();
    ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
    // 22 was written after 11, and the table takes the deals from the back.
    EXPECT_EQ(mTable().m_oldDealNumber, 22);
}
