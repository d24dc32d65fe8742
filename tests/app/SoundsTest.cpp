// The spoken calls and cards, hints and congratulations, as the headless
// back-end logs what would play: the files each names, when each plays, and
// a practice deal and a whole played deal with Announce Bids on and off.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/PracticePages.h"
#include "model/Call.h"
#include "platform/audio/SoundList.h"
#include "tests/app/DravFixture.h"
#include "tests/support/FakeDocument.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using test::CallFromText;
using test::CardFromText;

// North holds the spades, East the hearts, South the diamonds, West the
// clubs.
constexpr std::string_view kOneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// The tests read what was played from m_ui's log, which grows for the whole test, so a later check
// sees the earlier sounds as well.
class SoundsTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mGui().m_Delay = 0;
        mGui().m_HintDisplay = 0;
    }
    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    CSounds& mSounds() { return mDoc().m_sounds; }
    // The files played so far, under the program folder's Sounds.
    std::vector<std::string> mPlayed() const
    {
        std::vector<std::string> files;
        const std::string folder = (mProgramDirectory() / "Sounds").string() + "/";
        // rfind with position 0 matches only at the start of the path. A file inside the folder is
        // cut down to a name such as Bids/pass.wav; one from outside is marked, so it cannot match
        // an expected name.
        for (const std::string& path : m_ui.mPlayedSounds())
            files.push_back(path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : "elsewhere: " + path);
        return files;
    }
    // South declares and plays (and plays dummy's cards) until the last
    // trick, whose cards play themselves.
    void mPlayDealOut()
    {
        // Each turn waits until the deal is over or a card is wanted from the user before trick
        // index 12, the thirteenth. A failed wait ends this helper alone, not the test that called
        // it, as ASSERT_TRUE just returns from the function.
        for (;;) {
            ASSERT_TRUE(mAdvanceUntil([&] {
                return mDoc().m_phase == END_OF_CARDPLAY ||
                       (mDoc().m_nextVerb == CV_PLAY && !mView().mIsBusy() && mTable().m_trickNumber < 12);
            }));
            if (mDoc().m_phase == END_OF_CARDPLAY)
                return;
            const TCard held = mDoc().mLastCardOfSeat(mTable().m_seatToAct);
            // x & -x keeps the lowest set bit, so one card is played even if the rank has several
            // bits set: a three and a four are 2 + 4 = 6, and 6 & -6 is 2, the three.
            mView().mPlayCard(TCard{held.suit, held.rank & -held.rank});
        }
    }
    std::vector<std::string> mCallFiles(const std::vector<TCall>& calls) const
    {
        std::vector<std::string> files;
        for (TCall call : calls)
            files.push_back(CSounds::mCallFile(call));
        return files;
    }
};

TEST_F(SoundsTest, CallsAndCardsPlayTheirFilesAndNoCallThrows)
{
    const std::pair<const char*, const char*> calls[] = {
        {"7NT", "Bids/7-NT.wav"}, {"1C", "Bids/1-C.wav"}, {"P", "Bids/pass.wav"},
        {"X", "Bids/double.wav"}, {"XX", "Bids/redouble.wav"}, {"3NT", "Bids/3-NT.wav"}};
    for (const auto& [call, file] : calls) {
        mSounds().mPlayCallSound(CallFromText(call));
        EXPECT_EQ(mPlayed().back(), file);
    }
    // A card's rank is one bit, counted from the deuce as 1: the ten is 1 << 8 = 256 and the queen
    // 1 << 10 = 1024.
    mSounds().mPlayCardSound(DIAMONDS, 256);
    EXPECT_EQ(mPlayed().back(), "Cards/T-of-D.wav");
    mSounds().mPlayCardSound(HEARTS, 1024);
    EXPECT_EQ(mPlayed().back(), "Cards/Q-of-H.wav");
    mSounds().mPlayCardSound(CLUBS, 1);
    EXPECT_EQ(mPlayed().back(), "Cards/2-of-C.wav");

    const std::size_t played = mPlayed().size();
    // A call splits into call / 16 as level and call % 16 as strain. 133 and 128 both give level
    // 8, one above the highest. Suit 4 lies just past spades, and rank 3 has two bits set, so it
    // names no single card.
    EXPECT_THROW_TEXT(mSounds().mPlayCallSound(133), std::out_of_range, "BID_LEVEL");
    EXPECT_THROW_TEXT(mSounds().mPlayCallSound(128), std::out_of_range, "BID_LEVEL");
    EXPECT_THROW_TEXT(mSounds().mPlayCallSound(3), std::out_of_range, "BID_STRAIN");
    EXPECT_THROW_TEXT(mSounds().mPlayCardSound(4, 1), std::out_of_range, "CSounds::mCardFile()");
    EXPECT_THROW_TEXT(mSounds().mPlayCardSound(SPADES, 3), std::out_of_range, "CSounds::mCardFile()");
    EXPECT_EQ(mPlayed().size(), played);

    // Without a sound device nothing plays and nothing is said.
    m_ui.mSetSoundDevice(false);
    mSounds().mPlayCallSound(PASS);
    EXPECT_EQ(mPlayed().size(), played);
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
}

TEST_F(SoundsTest, EveryFileTheProgramPlaysIsOneTheBuildSpeaks)
{
    std::string error;
    const auto lines = CSoundList::mRead(std::filesystem::path(KELVARY_SOURCE_DIR) / "data/sounds/Sounds.tsv", error);
    ASSERT_TRUE(lines) << error;
    std::set<std::string> listed;
    for (const TSoundLine& line : *lines)
        listed.insert(line.m_folder + "/" + line.m_file);
    std::set<std::string> played;
    // The codes have gaps: after 1NT (20) the next bid is 2C (32). IsBid skips the codes between,
    // which stand for no call.
    for (TCall call = PASS; call <= 7 * 16 + NOTRUMP; ++call)
        if (call <= REDOUBLE || IsBid(call))
            played.insert(CSounds::mCallFile(call));
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= 4096; rank *= 2)
            played.insert(CSounds::mCardFile(suit, rank));
    for (int n = 1; n <= 3; ++n) {
        played.insert(CSounds::mHintFile(n));
        played.insert(CSounds::mApprovalFile(n));
    }
    // Equality works both ways: it fails for a file the program names but the list lacks, and for
    // a listed file that none of these calls names.
    EXPECT_EQ(played, listed);
}

TEST_F(SoundsTest, HintsAndApprovalsAreDrawnAndTwoHintsMayShareAFile)
{
    // One draw is used up per sound, and the expected names fit draw % 3 + 1: 4 and 1 both give 2,
    // while 2 and 8 both give 3. A further sound would need a further draw, as front() on an empty
    // vector is undefined.
    std::vector<unsigned> draws{4, 1, 2, 8};
    mSounds().mSetGenerator([&draws] {
        const unsigned next = draws.front();
        draws.erase(draws.begin());
        return next;
    });
    mSounds().mPlayHintSound();
    mSounds().mPlayHintSound();
    mSounds().mPlayHintSound();
    mSounds().mPlayApprovalSound();
    EXPECT_EQ(mPlayed(), (std::vector<std::string>{"hints/hint-2.wav", "hints/hint-2.wav", "hints/hint-3.wav",
                                                   "Approvals/congr-3.wav"}));
}


TEST_F(SoundsTest, NoApprovalWithoutGreetingsInAReplayAMatchWithAComputerSouthOrWhileADealIsEntered)
{
    test::TFakeDocument document;
    CSounds sounds;
    // A second CSounds reads the program's settings but asks the fake document, so that a replay
    // or a match can be set without playing one.
    sounds.mAttach(&mGui(), &document);
    struct TCase {
        const char* m_what;
        std::function<void()> m_set;
    };
    const TCase silent[] = {
        {"greetings off", [&] { mGui().m_SoundGreetings = false; }},
        {"duplicate replay", [&] { document.m_duplicateReplay = true; }},
        {"match, computer South", [&] { document.m_matchSouthComputer = true; }},
        {"entering hands", [&] { mGui().m_dealFileMode = 2; }},
        {"entering the bidding or play", [&] { mGui().m_dealFileMode = 3; }},
    };
    for (const TCase& test : silent) {
        // Everything is put back first, so a case is silent for its own reason alone. The fake is
        // assigned over, not replaced, which keeps the address handed to mAttach valid.
        mGui().m_SoundGreetings = true;
        mGui().m_dealFileMode = 0;
        document = test::TFakeDocument();
        test.m_set();
        sounds.mPlayApprovalSound();
        EXPECT_TRUE(mPlayed().empty()) << test.m_what;
    }
    mGui().m_SoundGreetings = true;
    mGui().m_dealFileMode = 6; // a saved deal played freely
    document = test::TFakeDocument();
    sounds.mPlayApprovalSound();
    // The log held nothing until now, so the one entry must be this approval. Its number is drawn,
    // which is why just the start of the name is checked.
    ASSERT_EQ(mPlayed().size(), 1u);
    EXPECT_EQ(mPlayed()[0].rfind("Approvals/congr-", 0), 0u);
}

TEST_F(SoundsTest, AnnouncedPlayEveryCardSoundsInOrderAndTheMadeContractIsApplauded)
{
    mGui().m_PauseAfterTrick = false;
    mGui().m_SoundBidsAndPlays = true;
    mGui().m_CardFaces = 0;
    // South plays all thirteen diamonds; the last one plays itself.
    mDealWithContract(kOneSuitEach, SOUTH, "7D");
    mPlayDealOut();
    std::vector<std::string> expected;
    for (int trick = 0; trick < 13; ++trick)
        for (int k = 0; k < 4; ++k) {
            const TCard card = mTable().mGetPlayArray(trick, k);
            expected.push_back(CSounds::mCardFile(card.suit, card.rank));
        }
    EXPECT_EQ(mPlayed(), expected);

    // The pause after the thirteenth trick ends with the user's click; the
    // made grand slam is applauded.
    mView().OnLButtonDown({5, 5}, 0);
    ASSERT_EQ(mPlayed().size(), 53u);
    EXPECT_EQ(mPlayed().back().rfind("Approvals/congr-", 0), 0u);
}

TEST_F(SoundsTest, SilentPlayStaysSilentAndNoApprovalWithoutGreetings)
{
    mGui().m_PauseAfterTrick = false;
    mGui().m_SoundBidsAndPlays = false;
    mGui().m_SoundGreetings = false;
    mDealWithContract(kOneSuitEach, SOUTH, "7D");
    mPlayDealOut();
    mView().OnLButtonDown({5, 5}, 0);
    // Reaching the scoring step shows that the click moved the deal on, so the empty log is not
    // down to a deal that stopped early.
    EXPECT_EQ(mDoc().m_nextVerb, CV_SCORE_THIS_DEAL);
    EXPECT_TRUE(mPlayed().empty());
}

class PracticeSoundsTest : public SoundsTest {
protected:
    // A practice of Jacoby transfers, one deal, up to South's first call.
    void mStartPractice()
    {
        mInstallPracticeFiles();
        // Both scripts must be in place before the command is posted, because the sheet and then
        // the practice dialog open while the loop is pumped.
        m_ui.mScriptSheet("Select conventions you would like to practice", [](CPropertySheetBase& sheet) {
            auto& page = dynamic_cast<COptionsPage2&>(*sheet.mActivePage());
            page.mUserClick(COptionsPage2::IDC_PRACTICE_BID);
            sheet.mUserOK();
        });
        m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
            dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "1");
            mGenerateAll(dialog);
            dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
        });
        mFrame().mPostCommand(NCmd::StartConventionPractice);
        m_ui.mLoop().mPump();
        ASSERT_TRUE(mFrame().m_pAuctionDlg);
        // The engine must be idle, the call South's, and no automatic calls left; without the last
        // test the wait could stop at a call the program makes in South's place.
        ASSERT_TRUE(mAdvanceUntil([&] {
            return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL &&
                   mGui().m_autoCallsLeft == 0;
        }));
        mAdvance(200);
    }
    // South makes the engine's call; the auction as it stands when the
    // feedback window opens.
    std::vector<TCall> mBidUntilFeedback()
    {
        std::vector<TCall> auction;
        // The script fills the local auction by reference, so the function must not return before
        // the wait below sees it filled.
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [this, &auction](CDialogBase& dialog) {
            for (int i = 0; i < mTable().m_callCount; ++i)
                auction.push_back(mTable().mGetCallArray(i));
            dialog.mUserClick(IDCANCEL);
        });
        mDoc().m_command.m_verb = CV_HINT_CALL;
        mDoc().mRunCommand(false);
        m_userCall = mTable().m_engineCall;
        // Taken before the call is entered, the count is also the index at which South's call will
        // stand.
        m_callsBefore = mTable().m_callCount;
        mFrame().m_pAuctionDlg->mEnterCall(m_userCall);
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        EXPECT_TRUE(mAdvanceUntil([&] { return !auction.empty(); }));
        return auction;
    }
    TCall m_userCall = NO_CALL;
    int m_callsBefore = 0;
};

TEST_F(PracticeSoundsTest, AnnounceBidsSpeaksEveryCallOfThePracticeInOrder)
{
    mGui().m_SoundBidsAndPlays = true;
    mStartPractice();
    const std::vector<std::string> spokenBefore = mPlayed();
    const std::vector<TCall> auction = mBidUntilFeedback();
    ASSERT_GT(auction.size(), static_cast<std::size_t>(m_callsBefore));
    EXPECT_EQ(auction[static_cast<std::size_t>(m_callsBefore)], m_userCall);
    // Every call in order: the other seats' calls as they are made, South's
    // own as it is entered, and those the program makes in South's place
    // before the practised sequence.
    EXPECT_EQ(mPlayed(), mCallFiles(auction));
    // The calls before South's own must have sounded before it was entered, not in a burst later:
    // with a count of 3, the first three files.
    EXPECT_EQ(spokenBefore, mCallFiles({auction.begin(), auction.begin() + m_callsBefore}));
}

TEST_F(PracticeSoundsTest, WithoutAnnounceBidsThePracticeIsSilent)
{
    mGui().m_SoundBidsAndPlays = false;
    mStartPractice();
    // A non-empty auction shows that the practice did run, so the silence is due to the setting.
    EXPECT_FALSE(mBidUntilFeedback().empty());
    EXPECT_TRUE(mPlayed().empty());
}

} // namespace
