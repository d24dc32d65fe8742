// Saved deals at the table, headless: the deal record following the table,
// the Deals List over saved-deal and PBN files, playing a saved deal as it
// was recorded (its calls, footnotes, cards and last critical trick), and
// the library's editor around PPL Main with its footnote and critical-trick
// dialogs, saving and the PPL Enter window.

#include "app/AuctionDlg.h"
#include "app/BiddingFootnoteDlg.h"
#include "app/CommandIds.h"
#include "app/DealsListDlg.h"
#include "app/MainMenu.h"
#include "app/PPLMainDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "deals/PBNFile.h"
#include "deals/PPLDeal.h"
#include "display/DealCompleteDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/Utf8.h"
#include "tests/app/DravFixture.h"
#include "tests/support/PlayedPbnFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

using test::AuctionFromText;
using test::CallFromText;
using test::CardFromText;
using test::DealFromPbn;
using List = CDealsListDlg;
using Main = CPPLMainDlg;

constexpr const char* kFirstDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";
constexpr const char* kSecondDeal = "N:AK32.KQ4.A65.K32 QJ9.T98.QJ9.QJT9 T87.AJ32.K32.A54 654.765.T874.876";
constexpr const char* kThirdDeal = "N:T987.654.32.AKQJ AKQJ.32.654.T987 32.AKQJ.T987.654 654.T987.AKQJ.32";
constexpr const char* kNotRequiredBid = "That is not the required bid.\nTry again or ask for a hint!";
constexpr const char* kNotRequiredPlay = "That is not the required play.\nTry again or ask for a hint!";
constexpr const char* kAllCriticalPlays = "You have now made all critical plays.";

class SavedDealsTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mGui().m_Delay = 0;
        std::filesystem::create_directories(mSavedDeals());
    }

    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    std::filesystem::path mSavedDeals() const { return mProgramDirectory() / "Saved Deals"; }

    // Each call made for its seat (a person's or forced on the computer's),
    // through the document.
    void mCalls(std::string_view auction)
    {
        for (TCall call : AuctionFromText(auction)) {
            mDoc().m_command.m_verb = mTable().m_humanNow[mTable().m_seatToAct] ? CV_CALL : CV_FORCE_CALL;
            mDoc().m_command.m_call = call;
            mDoc().mRunCommand(true);
            ASSERT_EQ(mDoc().m_lastStatus, TS_NO_ERROR);
        }
    }
    void mCards(std::initializer_list<const char*> cards)
    {
        for (const char* card : cards) {
            mDoc().m_command.m_verb = mTable().m_humanNow[mTable().m_seatToAct] ? CV_PLAY : CV_FORCE_PLAY;
            mDoc().m_command.m_card = CardFromText(card);
            mDoc().mRunCommand(true);
            ASSERT_EQ(mDoc().m_lastStatus, TS_NO_ERROR) << card;
        }
    }
    // The deal at the table with the calls made: the document's record of
    // it, named.
    CPPLDeal mRecorded(const char* deal, std::string_view auction, const std::string& name)
    {
        mDoc().mDestroyTableSupervisor();
        mDealAtTable(deal, 3, CGameSettings::kNormalGame);
        mCalls(auction);
        CPPLDeal record = mDoc().m_dealRecord;
        record.m_Name = name;
        record.m_Description = "The deal " + name;
        return record;
    }
    std::filesystem::path mFile(const std::string& name, const std::vector<CPPLDeal>& deals)
    {
        const auto path = mSavedDeals() / name;
        for (const CPPLDeal& deal : deals)
            EXPECT_EQ(deal.mAppendToPPL(path), CPPLDeal::kDone);
        return path;
    }
    std::string mTableDeal() { return mTable().m_originalDeal == DealFromPbn(kFirstDeal)    ? "first"
                                      : mTable().m_originalDeal == DealFromPbn(kSecondDeal) ? "second"
                                      : mTable().m_originalDeal == DealFromPbn(kThirdDeal)  ? "third"
                                                                                            : "other"; }
    // File > Open Deal File... on the file, the Deals List running the
    // script (left with Cancel unless it ended).
    void mOpen(const std::filesystem::path& path, std::function<void(List&)> script)
    {
        mDoc().m_pGameSettings->m_mode = 1; // back at the opening screen
        m_ui.mAnswerFileDialog(path.string());
        m_ui.mScriptDialog(List::IDD, [script](CDialogBase& dialog) {
            script(dynamic_cast<List&>(dialog));
            if (!dialog.mIsEnded())
                dialog.mUserClick(IDCANCEL);
        });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
        m_ui.mLoop().mPump();
    }
    bool mShown(const std::string& text) const { return mMessageCount(text) > 0; }

    // What the table shows as it is painted now, failing the test where it
    // is not the deal as dealt on a table laid out for its window: the
    // cards drawn each at its own place (52, face up or backs, of a deal
    // whose play record is over or has no card; of one that stops inside
    // the play, a claim, the cards it leaves and those of its trick), and
    // every text inside the window.
    void mExpectDealtOnLaidOutTable(const std::string& what)
    {
        const CTableSupervisor& table = mTable();
        std::size_t expected = 52;
        if (table.m_state == DURING_CARDPLAY) {
            expected = static_cast<std::size_t>(table.m_cardsInTrick);
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                    expected += static_cast<std::size_t>(
                        std::popcount(static_cast<unsigned>(table.m_currentDeal.mHand(seat).m_holdings[suit])));
        }
        const CRecordingCanvas canvas = m_ui.mPaint(mView());
        const TSize card = mView().m_tableDisplay.mCardSize();
        std::set<std::pair<int, int>> places;
        int outside = 0;
        for (const TCanvasOp& op : canvas.mOps()) {
            if (op.m_kind == TCanvasOp::EKind::FillRect && op.m_rect.mSize() == card)
                places.insert({op.m_rect.left, op.m_rect.top});
            if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.right > canvas.mSize().cx) {
                ADD_FAILURE() << what << ": \"" << op.m_text << "\" ends at " << op.m_rect.right
                              << ", past the window's " << canvas.mSize().cx;
                ++outside;
            }
        }
        EXPECT_EQ(places.size(), expected) << what << ": cards drawn at their own places";
        EXPECT_EQ(outside, 0) << what;
    }
};

TEST_F(SavedDealsTest, AFileNameIsPbnWhenItsLastFourCharactersAreThePbnExtensionInAnyCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"x.PBN", true}, {"x.pbn", true}, {"deals.PbN", true}, {".pbn", false}, {"x.ppl", false}, {"pbn", false}};
    for (const auto& [path, pbn] : cases)
        EXPECT_EQ(List::mIsPbnPath(path), pbn) << path;
}

TEST_F(SavedDealsTest, TheMenuOpensADealFileOnlyFromTheOpeningScreen)
{
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::OpenPplOrPbn));
    mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::OpenPplOrPbn));
}

TEST_F(SavedDealsTest, TheRecordFollowsTheTableAndACaptureAfterATakeBackKeepsOnlyTheCallsMade)
{
    mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
    mCalls("1NT P 2C P");
    EXPECT_EQ(mDoc().m_dealRecord.m_NumCalls, 4);
    EXPECT_TRUE(mDoc().m_dealRecord.m_Deal == DealFromPbn(kFirstDeal));
    mDoc().m_command.m_verb = CV_STEP_BACK;
    mDoc().mRunCommand(true);
    EXPECT_EQ(mDoc().m_dealRecord.m_NumCalls, mTable().m_callCount);
    EXPECT_LT(mDoc().m_dealRecord.m_NumCalls, 4);
}

TEST_F(SavedDealsTest, TheDealsListShowsTheFileAndPutsEveryDealPointedAtOnTheTable)
{
    const auto path = mFile("three.ppl", {mRecorded(kFirstDeal, "1NT P 3NT P P P", "One"),
                                          mRecorded(kSecondDeal, "1C P 1H P", "Two"),
                                          mRecorded(kThirdDeal, "", "Three")});
    m_ui.mAnswerMessageBox(IDNO);
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [this](List& list) {
        EXPECT_EQ(list.mWindowText(), "Select Deal To Play");
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_COUNT), "3");
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_NOT_PLAYABLE), "") << "every deal reads";
        ASSERT_EQ(list.mItemCount(List::IDC_LIST), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list.mGetItemText(List::IDC_LIST, i, List::kDealColumn), std::to_string(i + 1));
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kNameColumn), "Two");
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kDescriptionColumn), "The deal Two");
        EXPECT_EQ(list.mControl(List::IDC_LIST).m_columns[0].m_width, 0) << "the first column is hidden";
        // The deal column is as wide as it is made, and wider for numbers
        // of more digits than it shows.
        EXPECT_EQ(list.mControl(List::IDC_LIST).m_columns[List::kDealColumn].m_width, 38);
        EXPECT_EQ(List::mDealWidth(999), 38);
        EXPECT_GT(List::mDealWidth(109290), List::mDealWidth(99999));
        EXPECT_GT(List::mDealWidth(99999), 38);
        EXPECT_EQ(List::mNameWidth({"One", "Two", "Three"}), 70);
        EXPECT_GT(List::mNameWidth({"Board 1", "Board 109290"}), List::mNameWidth({"Board 1", "Board 10929"}));
        EXPECT_EQ(mTableDeal(), "first");

        list.mUserListKey(List::IDC_LIST, NKey::Up);
        EXPECT_EQ(list.mSelectedIndex(), 0) << "up on the first deal";
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(mTableDeal(), "second");
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Two");
        list.mUserClickItem(List::IDC_LIST, 2);
        EXPECT_EQ(mTableDeal(), "third");
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(list.mSelectedIndex(), 2) << "down on the last deal";
        list.mUserClickItem(List::IDC_LIST, 5);
        EXPECT_EQ(list.mSelectedIndex(), 2) << "a click below the deals reloads the current one";
        list.mUserDoubleClick(List::IDC_LIST, -1);
        EXPECT_FALSE(list.mIsEnded()) << "a double click below the deals does nothing";
        list.mUserDoubleClick(List::IDC_LIST, 0);
        EXPECT_TRUE(list.mIsEnded());
    });
    const auto& request = m_ui.mFileDialogs().back();
    EXPECT_EQ(std::filesystem::path(request.m_initialFolder).filename(), "Saved Deals");
    EXPECT_NE(request.m_filter.find("PBN Files (*.pbn)|*.pbn"), std::string::npos);
    EXPECT_EQ(mGui().m_pplFilePath, path.string());
    // The first deal has its auction: the question, answered No, plays it
    // afresh.
    EXPECT_TRUE(mShown("Do you wish to bid and play the hands as entered?"));
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kSavedDealReplayed);
    EXPECT_EQ(mDoc().m_dealRecord.m_Name, "");
    EXPECT_EQ(mTable().m_callCount, 0);
    EXPECT_EQ(mTableDeal(), "first");
}

TEST_F(SavedDealsTest, EveryWayTheHighlightMovesPutsItsDealOnTheTableAndOKPlaysTheHighlightedDeal)
{
    // 25 deals named "Deal 1" .. "Deal 25", the three deals in turn.
    const char* const deals[] = {kFirstDeal, kSecondDeal, kThirdDeal};
    std::vector<CPPLDeal> records;
    for (int i = 0; i < 25; ++i)
        records.push_back(mRecorded(deals[i % 3], "", "Deal " + std::to_string(i + 1)));
    const auto path = mFile("many.ppl", records);
    const auto onTable = [&](List& list) {
        const int row = list.mGetCurSel(List::IDC_LIST);
        EXPECT_EQ(row, list.mSelectedIndex());
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, list.mGetItemText(List::IDC_LIST, row, List::kNameColumn));
        EXPECT_TRUE(mTable().m_originalDeal == DealFromPbn(deals[row % 3])) << "row " << row + 1;
        return row;
    };
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [&](List& list) {
        const int page = list.mControl(List::IDC_LIST).m_pageSize;
        ASSERT_LT(page, 12);
        const std::pair<int, int> keys[] = {
            {NKey::End, 24}, {NKey::Up, 23}, {NKey::Home, 0},          {NKey::Next, page},
            {NKey::Next, 2 * page}, {NKey::Next, 24}, {NKey::Prior, 24 - page}, {NKey::Down, 25 - page},
        };
        for (const auto& [key, row] : keys) {
            SCOPED_TRACE(key);
            list.mUserListKey(List::IDC_LIST, key);
            EXPECT_EQ(onTable(list), row);
        }
        // A selection the list makes itself.
        list.mUserSelect(List::IDC_LIST, 7);
        EXPECT_EQ(onTable(list), 7);
        // Typing finds a deal by the start of its number or its name (the
        // hidden first column, "0123456789012" in every row, is not one of
        // them), from the row after the highlight; a character typed again
        // steps on, a pause starts anew.
        list.mUserListKey(List::IDC_LIST, NKey::Home);
        const struct {
            const char* typed;
            bool continued;
            int row;
        } typing[] = {
            {"2", false, 1},  {"2", true, 19}, {"1", true, 20}, {"5", false, 4}, {"0", false, 4},
            {"5", false, 4},  {"B", false, 4}, {"D", false, 5}, {"e", true, 5},  {"a", true, 5},
            {"l", true, 5},   {" ", true, 5},  {"1", true, 9},  {"3", true, 12}, {"x", false, 12},
        };
        for (const auto& t : typing) {
            SCOPED_TRACE(std::string("typed ") + t.typed);
            EXPECT_TRUE(list.mUserListType(List::IDC_LIST, t.typed, t.continued));
            EXPECT_EQ(onTable(list), t.row);
        }
        // However the highlight came to another row, OK plays that row.
        list.mSetCurSel(List::IDC_LIST, 12);
        list.mUserClick(IDOK);
        EXPECT_EQ(list.mEndCode(), IDOK);
        EXPECT_EQ(onTable(list), 12);
    });
    EXPECT_TRUE(mTable().m_originalDeal == DealFromPbn(deals[12 % 3]));
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3) << "the thirteenth deal is bid";
}

TEST_F(SavedDealsTest, AdvanceToTheNextDealOfADealPlayedAfreshOpensTheDealsListOnTheSameFile)
{
    const auto path = mFile("two.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two")});
    mDoc().mDestroyTableSupervisor();
    bool listedAgain = false;
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&](CDialogBase& start) {
        m_ui.mScriptDialog(List::IDD, [&](CDialogBase& dialog) {
            auto& list = dynamic_cast<List&>(dialog);
            listedAgain = true;
            EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kNameColumn), "Two");
            list.mUserClickItem(List::IDC_LIST, 1);
            list.mUserClick(IDOK);
        });
        start.mUserClick(CStartBiddingDlg::IDC_NEXT_DEAL);
    });
    m_ui.mScriptDialog(CStartBiddingDlg::IDD,
                       [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [](List& list) { list.mUserClick(IDOK); });
    EXPECT_TRUE(listedAgain);
    EXPECT_EQ(mGui().m_pplFilePath, path.string());
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kSavedDealReplayed);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3) << "the second deal is bid";
    EXPECT_EQ(mTableDeal(), "second");
}

// The highlight and the table agree: a deal that cannot be read leaves
// the table and the highlight on the deal before it, which OK plays; the
// keys step on past it.
TEST_F(SavedDealsTest, ADealThatCannotBeReadIsNamedWithTheReasonAndTheTableKeepsItsDeal)
{
    const auto path = mFile("broken.ppl", {mRecorded(kFirstDeal, "1NT P 3NT P P P", "One"),
                                           mRecorded(kSecondDeal, "1C P 1H P", "Two"),
                                           mRecorded(kThirdDeal, "P P", "Three")});
    {
        // The second record's dealer is no seat.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 + CPPLDeal::kRecordSize + 78);
        file.put(9);
    }
    const auto refused = [this](std::size_t before) {
        EXPECT_EQ(mMessages().size(), before + 1) << "the reason, once";
        return !mMessages().empty() && mMessages().back().rfind("Deal 2 (Two) cannot be read: ", 0) == 0;
    };
    mOpen(path, [&](List& list) {
        EXPECT_EQ(mTableDeal(), "first");
        std::size_t messages = mMessages().size();
        list.mUserClickItem(List::IDC_LIST, 1);
        EXPECT_TRUE(refused(messages));
        EXPECT_EQ(mTableDeal(), "first");
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "One");
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 0) << "the highlight is on the deal the table shows";
        // The down arrow steps on from the deal refused.
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(mTableDeal(), "third");
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 2);
        messages = mMessages().size();
        list.mUserListKey(List::IDC_LIST, NKey::Up);
        EXPECT_TRUE(refused(messages));
        EXPECT_EQ(mTableDeal(), "third");
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 2);
        // OK plays the deal highlighted, the one on the table.
        list.mUserClick(IDOK);
        EXPECT_EQ(list.mEndCode(), IDOK);
    });
    EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Three");
}

// A PBN game whose comment is never closed cannot be played, and the list
// says so under its rows, with the comment's line; the games after it are
// listed and put on the table.
TEST_F(SavedDealsTest, APbnFileWithAnUnclosedCommentListsEveryGameAndSaysWhichCannotBePlayed)
{
    const auto game = [](int board, const char* deal) {
        return "[Event \"x\"]\n[Board \"" + std::to_string(board) + "\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" +
               deal + "\"]\n";
    };
    const auto path = mSavedDeals() / "stray.pbn";
    std::ofstream(path) << "% PBN 2.1\n\n" << game(1, kFirstDeal) << "\n"
                        << game(2, kSecondDeal) << "{the comment is never closed\n\n"
                        << game(3, kThirdDeal) << "\n" << game(4, "N:AK") << "\n" << game(5, kSecondDeal);
    const std::string unclosed =
        "a comment opened with \"{\" is not closed before the next game's tags or the end of the file";
    mOpen(path, [&](List& list) {
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_COUNT), "5");
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_NOT_PLAYABLE), "2 deals cannot be played; the first is deal 2 (line 14).");
        // However long the note and the descriptions, they show whole: the
        // note wraps to the window's width, which the user can widen.
        EXPECT_TRUE(list.mTemplate().mIsResizable());
        EXPECT_TRUE(list.mTemplate().mFind(List::IDC_NOT_PLAYABLE)->mHas(NStyle::MultiLine));
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kDescriptionColumn), "Cannot be played: line 14: " + unclosed);
        const std::size_t messages = mMessages().size();
        list.mUserClickItem(List::IDC_LIST, 1);
        ASSERT_EQ(mMessages().size(), messages + 1);
        EXPECT_EQ(mMessages().back(), "Deal 2 (Board 2) cannot be read: line 14: " + unclosed + ".");
        list.mUserClickItem(List::IDC_LIST, 2);
        EXPECT_EQ(mTableDeal(), "third");
        list.mUserClickItem(List::IDC_LIST, 4);
        EXPECT_EQ(mTableDeal(), "second");
    });
    // One game that cannot be played is told as one.
    EXPECT_EQ(List::mNotPlayableNote(CPBNFile(game(1, kFirstDeal) + "{\n")), "1 deal cannot be played: deal 1 (line 6).");
    EXPECT_EQ(List::mNotPlayableNote(CPBNFile(game(1, kFirstDeal))), "");
    // A comment left open after the last game is no deal: the note tells
    // of it by its line.
    EXPECT_EQ(List::mNotPlayableNote(CPBNFile(game(1, kFirstDeal) + "\n{\n")),
              "Line 7: a comment opened with \"{\" is not closed before the end of the file.");
    EXPECT_EQ(List::mNotPlayableNote(CPBNFile(game(1, "N:AK") + "\n{\n")),
              "1 deal cannot be played: deal 1 (line 5). Line 7: a comment opened with \"{\" is not closed before the "
              "end of the file.");
}

// A saved-deal file cut short in a later deal lists and plays the deals
// before the cut, and says under the list which deal is cut.
TEST_F(SavedDealsTest, AFileCutShortListsItsWholeDealsAndSaysWhichIsCut)
{
    const auto path = mFile("cut.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two"),
                                        mRecorded(kThirdDeal, "", "Three")});
    std::filesystem::resize_file(path, 2 + 2 * CPPLDeal::kRecordSize + 300);
    bool listed = false;
    mOpen(path, [&](List& list) {
        listed = true;
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_COUNT), "2");
        EXPECT_EQ(list.mGetDlgItemText(List::IDC_NOT_PLAYABLE),
                  "Deal 3 is cut short (300 of its 772 bytes) and cannot be opened.");
        list.mUserClickItem(List::IDC_LIST, 1);
        EXPECT_EQ(mTableDeal(), "second");
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Two");
    });
    EXPECT_TRUE(listed);
}

TEST_F(SavedDealsTest, AFileThatGivesNoDealSaysWhyAndListsNothing)
{
    const auto empty = mSavedDeals() / "empty.ppl";
    std::ofstream(empty, std::ios::binary) << std::string("\x01\x04", 2);
    // Not even the header.
    const auto nothing = mSavedDeals() / "nothing.ppl";
    std::ofstream(nothing, std::ios::binary).flush();
    // A saved-deal file cut short in its first deal.
    const auto cut = mFile("cut.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two")});
    std::filesystem::resize_file(cut, 2 + 100);
    const auto noise = mSavedDeals() / "noise.pbn";
    std::ofstream(noise, std::ios::binary) << std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00garbage\x00\xff\xfe", 19);
    // Games, none of which reads.
    const auto broken = mSavedDeals() / "broken.pbn";
    std::ofstream(broken) << "% PBN 2.1\n\n[Event \"x\"]\n[Board \"3\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                             "[Deal \"N:AK\"]\n";
    // A game as UTF-16 text (with and without its byte-order mark) and with
    // lines ended by CR alone.
    const std::string game = "% PBN 2.1\n[Event \"x\"]\n[Board \"3\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
                             "[Deal \"N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654\"]\n";
    const auto utf16 = [&game](bool mark, bool bigEndian) {
        std::string text = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : game)
            text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return text;
    };
    const auto little = mSavedDeals() / "little.pbn";
    std::ofstream(little, std::ios::binary) << utf16(true, false);
    const auto big = mSavedDeals() / "big.pbn";
    std::ofstream(big, std::ios::binary) << utf16(false, true);
    const auto mac = mSavedDeals() / "mac.pbn";
    std::string crOnly = game;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    std::ofstream(mac, std::ios::binary) << crOnly;
    const auto named = [](const std::filesystem::path& path, const std::string& reason) {
        return "No deal could be read from the file.\n" + path.string() + ": " + reason;
    };
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {empty, named(empty, "it holds no deal.")},
        {nothing, named(nothing, "it holds no deal.")},
        {cut, named(cut, "its size is not a whole number of saved deals (the file is cut short or damaged).")},
        {noise, named(noise, "it holds no PBN game (no tag lines such as [Deal \"...\"]).")},
        {broken, named(broken.string() + ", line 7",
                       "Board 3: the Deal tag \"N:AK\" does not give each hand thirteen cards.")},
        {little, named(little, "it is UTF-16 text, and PBN files are read as UTF-8 or Latin-1 text.")},
        {big, named(big, "it is UTF-16 text, and PBN files are read as UTF-8 or Latin-1 text.")},
        {mac, named(mac, "its lines end in CR alone, and PBN files are read with lines that end in LF or CR LF.")},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.filename().string());
        bool listed = false;
        mOpen(path, [&listed](List&) { listed = true; });
        EXPECT_FALSE(listed) << "no empty list";
        ASSERT_FALSE(mMessages().empty());
        EXPECT_EQ(mMessages().back(), message);
        EXPECT_EQ(mGui().m_dealFileMode, 0) << "back at the opening screen";
    }
    // What is no file is refused before anything is read from it, with
    // its name and what it is.
    const auto pipe = mSavedDeals() / "pipe.pbn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto zero = mSavedDeals() / "zero.ppl";
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto folder = mSavedDeals() / "folder.pbn";
    std::filesystem::create_directory(folder);
    const std::pair<std::filesystem::path, std::string> unread[] = {
        {mSavedDeals() / "gone.ppl", "there is no such file"},
        {pipe, "it is a named pipe, not a file"},
        {zero, "it is a device, not a file"},
        {folder, "it is a folder, not a file"},
    };
    for (const auto& [path, why] : unread) {
        bool listed = false;
        mOpen(path, [&listed](List&) { listed = true; });
        EXPECT_FALSE(listed);
        ASSERT_FALSE(mMessages().empty());
        EXPECT_EQ(mMessages().back(), "Error reading from file!\n" + path.string() + ": " + why + ".");
        EXPECT_EQ(mGui().m_dealFileMode, 0) << "back at the opening screen";
    }
}

TEST_F(SavedDealsTest, AFileOfDamagedDealsIsReportedFromTheBytesReadOnce)
{
    // Many saved deals, every one with a dealer that is no seat.
    constexpr int kDeals = 400;
    const CPPLDeal one = mRecorded(kFirstDeal, "1NT P", "One");
    std::string bytes = "\x01\x04";
    for (int i = 0; i < kDeals; ++i) {
        std::string record = one.mPPLRecordBytes();
        record[78] = 9;
        bytes += record;
    }
    const auto path = mSavedDeals() / "damaged.ppl";
    std::ofstream(path, std::ios::binary) << bytes;
    const std::string reason = "No deal could be read from the file.\n" + path.string() +
                               ": The deal is incomplete or damaged.";
    bool listed = false;
    mOpen(path, [&listed](List&) { listed = true; });
    EXPECT_FALSE(listed);
    EXPECT_EQ(mMessages().back(), reason);
    // The reason comes from the bytes alone: no deal is read from the file
    // again (there is none at this path).
    const auto gone = mSavedDeals() / "gone" / "damaged.ppl";
    EXPECT_EQ(List::mNoDealReason(gone.string(), bytes),
              "No deal could be read from the file.\n" + gone.string() + ": The deal is incomplete or damaged.");
    // One readable deal, the last, is enough to list them.
    bytes.replace(2 + static_cast<std::size_t>(kDeals - 1) * CPPLDeal::kRecordSize, CPPLDeal::kRecordSize,
                  one.mPPLRecordBytes());
    EXPECT_EQ(List::mNoDealReason(path.string(), bytes), "");
}

TEST_F(SavedDealsTest, AFileChangedWhileTheListIsOpenIsListedAgainBeforeTheNextDeal)
{
    const auto path = mFile("three.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two"),
                                          mRecorded(kThirdDeal, "", "Three")});
    const auto swapped = mFile("swapped.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kThirdDeal, "", "Three"),
                                               mRecorded(kSecondDeal, "", "Two"), mRecorded(kFirstDeal, "", "Four")});
    const auto rows = [](List& list) {
        std::string names;
        for (int i = 0; i < list.mItemCount(List::IDC_LIST); ++i)
            names += list.mGetItemText(List::IDC_LIST, i, List::kNameColumn) + " ";
        return names + "(" + list.mGetDlgItemText(List::IDC_COUNT) + ")";
    };
    mOpen(path, [&](List& list) {
        EXPECT_EQ(mTableDeal(), "first");
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(mTableDeal(), "second");
        // Another program puts other deals in the file's place: the rows
        // show the file as it is now, and the third row is its third deal.
        std::filesystem::rename(swapped, path);
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(rows(list), "One Three Two Four (4)");
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 2);
        EXPECT_EQ(mTableDeal(), "second");
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Two");
        // Cut short to two deals: the last row left is the one pointed at.
        std::filesystem::resize_file(path, 2 + 2 * CPPLDeal::kRecordSize);
        list.mUserListKey(List::IDC_LIST, NKey::Down);
        EXPECT_EQ(rows(list), "One Three (2)");
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 1);
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Three");
        EXPECT_EQ(mTableDeal(), "third");
        // Gone, and a named pipe in its place: nothing is waited for, the
        // user is told why, and the rows and the table stay.
        std::filesystem::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        list.mUserListKey(List::IDC_LIST, NKey::Up);
        ASSERT_FALSE(mMessages().empty());
        EXPECT_EQ(mMessages().back(),
                  "Deal 1 (One) cannot be read: " + path.string() + ": it is a named pipe, not a file.");
        EXPECT_EQ(rows(list), "One Three (2)");
        EXPECT_EQ(mDoc().m_dealRecord.m_Name, "Three") << "the record keeps the deal it had";
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), 1) << "the highlight stays on the deal the table shows";
        // OK plays the highlighted deal, the one on the table, as it was read.
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
        list.mUserClick(IDOK);
        EXPECT_EQ(list.mEndCode(), IDOK);
    });
    EXPECT_EQ(mTableDeal(), "third");
}

TEST_F(SavedDealsTest, AReplayThatTheTableRefusesStopsThereAndSaysHowFarItGot)
{
    mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
    mCalls("1S P");
    CPPLDeal& record = mDoc().m_dealRecord;
    record.m_Calls[2] = CallFromText("1C"); // below the last bid
    record.m_NumCalls = 3;
    m_ui.mScriptDialog(Main::IDD, [this](CDialogBase& main) {
        EXPECT_EQ(mTable().m_callCount, 2);
        main.mUserClick(IDCANCEL);
    });
    mGui().m_dealFileMode = CGuiSettings::kEnteringAuction;
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    ASSERT_FALSE(mMessages().empty());
    EXPECT_EQ(mMessages()[0].rfind("The deal is on the table only as far as its first 2 calls and 0 cards", 0), 0u)
        << mMessages()[0];
}

TEST_F(SavedDealsTest, ARecordedAuctionIsBidAsRecordedWithItsFootnotes)
{
    CPPLDeal record = mRecorded(kFirstDeal, "1NT P 2C P 2D P 3NT P P P", "Stayman");
    record.m_Footnotes = {{2, "East passes"}, {3, "Stayman"}};
    const auto path = mFile("stayman.ppl", {record});
    mDoc().mDestroyTableSupervisor();
    m_ui.mAnswerMessageBox(IDYES);
    mOpen(path, [](List& list) { list.mUserClick(IDOK); });
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kReplayingSavedDeal);
    ASSERT_TRUE(mFrame().m_pAuctionDlg);
    ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall(); }));
    EXPECT_EQ(mMessageCount("Bidding footnote on bid #2:\nEast passes"), 1);
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    box.mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS));
    EXPECT_EQ(mMessageCount(kNotRequiredBid), 1);
    EXPECT_EQ(mTable().m_callCount, 2);
    box.mUserClick(CAuctionDlg::mBidButtonId(2, CLUBS));
    EXPECT_EQ(mTable().m_callCount, 3);
    EXPECT_EQ(mMessageCount("Bidding footnote on bid #3:\nStayman"), 1);
    // The bidding box takes South's call once the table waits for it.
    ASSERT_TRUE(mAdvanceUntil([&] { return mSouthToCall(); })) << mTableState();
    EXPECT_EQ(mTable().m_callCount, 6);
    box.mUserClick(CAuctionDlg::mBidButtonId(3, NOTRUMP));
    EXPECT_EQ(mTable().m_callCount, 7) << "the bidding box did not take 3NT";
    // The computer makes the three recorded passes; the end of the auction
    // shows its window, and OK there begins the play of 3NT.
    bool auctionEnded = false;
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& window) {
        auctionEnded = true;
        EXPECT_EQ(mTable().m_callCount, 10);
        EXPECT_EQ(mDoc().m_phase, START_OF_CARDPLAY);
        EXPECT_EQ(mTable().m_contractBid, CallFromText("3NT"));
        window.mUserClick(IDOK);
    });
    ASSERT_TRUE(mAdvanceUntil([&] { return auctionEnded; }))
        << "the end of the auction's window did not come: " << mTableState();
    ASSERT_TRUE(mDoc().m_pTableSupervisor) << "OK ended the game";
    EXPECT_TRUE(mDoc().m_phase == START_OF_CARDPLAY || mDoc().m_phase == DURING_CARDPLAY) << mTableState();
    EXPECT_EQ(mTable().m_contractBid, CallFromText("3NT"));
    EXPECT_EQ(mMessageCount("Bidding footnote on bid #2:\nEast passes"), 1) << "each footnote once";
}

TEST_F(SavedDealsTest, AContractWithoutCallsIsPlayedCardByCardToTheLastCriticalTrick)
{
    mDealWithContract(kFirstDeal, SOUTH, "4S");
    mCards({"2S", "4S", "JS", "7S", "JC", "2C", "AC", "7C"});
    CPPLDeal record = mDoc().m_dealRecord;
    record.m_Doubling = 1;
    record.m_LastCriticalTrick = 1;
    record.m_Name = "Spades";
    const auto path = mFile("spades.ppl", {record});
    mView().mStopGameTimers();
    mDoc().mDestroyTableSupervisor();
    m_ui.mAnswerMessageBox(IDYES);
    mOpen(path, [](List& list) { list.mUserClick(IDOK); });
    EXPECT_TRUE(mShown("We have a specified contract:   4S* by South"));
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kReplayingSavedDeal);
    ASSERT_GE(mDoc().m_phase, START_OF_CARDPLAY);
    // West leads the recorded card; South plays dummy's.
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_seatToAct == NORTH && !mView().mIsBusy(); }));
    mView().mPlayCard(CardFromText("KS"));
    EXPECT_EQ(mMessageCount(kNotRequiredPlay), 1);
    mView().mPlayCard(CardFromText("4S"));
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_seatToAct == SOUTH && !mView().mIsBusy(); }));
    mView().mPlayCard(CardFromText("7S"));
    ASSERT_TRUE(mAdvanceUntil([&] { return mShown(kAllCriticalPlays); }, 5000));
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kSavedDealReplayed);
}

TEST_F(SavedDealsTest, PplMainAfterAGameOffersOnlySavingTheTextsAndTheNotes)
{
    mDealWithContract(kFirstDeal, SOUTH, "4S");
    mCards({"2S", "4S", "JS", "7S"});
    const auto path = mSavedDeals() / "mine.ppl";
    m_ui.mScriptDialog(Main::IDD, [](CDialogBase& main) {
        for (int id : {Main::IDC_SAVE, Main::IDC_LAST_CRITICAL_TRICK, IDCANCEL})
            EXPECT_TRUE(main.mIsControlEnabled(id)) << id;
        for (int id : {Main::IDC_EDIT_HANDS, Main::IDC_ENTER_BIDDING, Main::IDC_ENTER_PLAY, Main::IDC_BIDDING_FOOTNOTE})
            EXPECT_FALSE(main.mIsControlEnabled(id)) << id;
        EXPECT_EQ(main.mGetDlgItemText(Main::IDC_ENTER_BIDDING), "Edit Bidding");
        EXPECT_EQ(main.mGetDlgItemText(Main::IDC_ENTER_PLAY), "Edit Play");
        main.mUserType(Main::IDC_NAME, "A long deal name");
        main.mUserType(Main::IDC_DESCRIPTION, std::string(40, 'd'));
        EXPECT_EQ(main.mGetDlgItemText(Main::IDC_NAME), "A long dea");
        EXPECT_EQ(main.mGetDlgItemText(Main::IDC_DESCRIPTION).size(), 35u);
        main.mUserClick(Main::IDC_SAVE);
    });
    m_ui.mAnswerFileDialog(path.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    std::vector<std::string> names, descriptions;
    ASSERT_EQ(CPPLDeal::mListPPLRecords(path, names, descriptions), CPPLDeal::kDone);
    EXPECT_EQ(names, std::vector<std::string>{"A long dea"});
    EXPECT_EQ(mGui().m_dealFileMode, 0) << "back at the opening screen";

    // Saved again: the file lists both.
    mDealWithContract(kSecondDeal, SOUTH, "3NT");
    m_ui.mScriptDialog(Main::IDD, [](CDialogBase& main) {
        main.mUserType(Main::IDC_NAME, "Second");
        main.mUserClick(Main::IDC_SAVE);
    });
    m_ui.mAnswerFileDialog(path.string());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    mOpen(path, [](List& list) {
        ASSERT_EQ(list.mItemCount(List::IDC_LIST), 2);
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kNameColumn), "Second");
    });
}

// PPL Main opens again after Bidding Footnote, Last Critical Trick or a
// save not made with its editing buttons as they were at its first
// opening: greyed for a game's deal (Deal Complete's Save Deal in PPL,
// where only the texts and the notes may change), live within an editing
// session.
TEST_F(SavedDealsTest, PplMainsEditingButtonsStayAsTheyWereAfterAVisitElsewhere)
{
    const std::pair<const char*, int> visits[] = {{"Bidding Footnote", Main::IDC_BIDDING_FOOTNOTE},
                                                  {"Last Critical Trick", Main::IDC_LAST_CRITICAL_TRICK},
                                                  {"a save not made", Main::IDC_SAVE}};
    const int editing[] = {Main::IDC_EDIT_HANDS, Main::IDC_ENTER_BIDDING, Main::IDC_ENTER_PLAY};
    for (const auto& [visit, button] : visits)
        for (const bool locked : {true, false}) {
            SCOPED_TRACE(std::string(visit) + (locked ? ", a game's deal" : ", an editing session"));
            mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
            mCalls("1NT P P P");
            mCards({"JC", "2C", "4C", "7C"});
            mGui().m_dealFileMode = locked ? 0 : CGuiSettings::kEnteringAuction;
            std::vector<std::vector<bool>> shown;
            for (int run = 0; run < 2; ++run)
                m_ui.mScriptDialog(Main::IDD, [&, run, button = button](CDialogBase& main) {
                    std::vector<bool> enabled;
                    for (int id : editing)
                        enabled.push_back(main.mIsControlEnabled(id));
                    shown.push_back(enabled);
                    EXPECT_TRUE(main.mUserClick(run == 0 ? button : IDCANCEL));
                });
            m_ui.mScriptDialog(CBiddingFootnoteDlg::IDD, [](CDialogBase& notes) { notes.mUserClick(IDOK); });
            m_ui.mScriptDialog(CLastCriticalTrickDlg::IDD, [](CDialogBase& trick) { trick.mUserClick(IDOK); });
            if (button == Main::IDC_SAVE)
                m_ui.mAnswerFileDialog(std::nullopt);
            ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
            m_ui.mLoop().mPump();
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[0], std::vector<bool>(3, !locked));
            EXPECT_EQ(shown[1], shown[0]);
            EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0) << "Cancel ends the game";
        }
}

TEST_F(SavedDealsTest, AFailedSaveSaysWhyAndOpensPplMainAgain)
{
    // The file is blamed, not the deal, and left as it was.
    const std::string header("\x01\x04", 2);
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"fake.ppl", "A text file, not deals\n", "It is no saved-deal file (it does not begin as one)."},
        {"lib3_cut_in_3rd.ppl", header + std::string(2 * 772 + 400, '\0'),
         "It is cut short: deal 3 is cut short (400 of its 772 bytes)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.mClearMessageBoxes();
        mDealWithContract(kFirstDeal, SOUTH, "4S");
        const auto path = mSavedDeals() / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        int runs = 0;
        for (int i = 0; i < 2; ++i)
            m_ui.mScriptDialog(Main::IDD, [&runs](CDialogBase& main) {
                main.mUserClick(++runs == 1 ? Main::IDC_SAVE : IDCANCEL);
            });
        m_ui.mAnswerFileDialog(path.string());
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
        m_ui.mLoop().mPump();
        EXPECT_EQ(runs, 2);
        ASSERT_FALSE(mMessages().empty());
        EXPECT_EQ(mMessages()[0], std::string("The deal could not be saved in ") + c.name + ": " + c.why +
                                      " The file was left as it was.");
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
    }
}

TEST_F(SavedDealsTest, BiddingFootnoteCancelKeepsTheFootnotesAndOKReplacesThem)
{
    mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
    mCalls("1NT P 2C P");
    mDoc().m_dealRecord.m_Footnotes = {{3, "Stayman"}};
    mGui().m_dealFileMode = CGuiSettings::kEnteringAuction;
    // PPL Main runs three times: twice Bidding Footnote, then Cancel (the
    // end of the game empties the record: it is read before).
    int mainRuns = 0;
    std::vector<std::vector<CBiddingFootnote>> seen;
    for (int i = 0; i < 3; ++i)
        m_ui.mScriptDialog(Main::IDD, [this, &mainRuns, &seen](CDialogBase& main) {
            seen.push_back(mDoc().m_dealRecord.m_Footnotes);
            main.mUserClick(++mainRuns < 3 ? Main::IDC_BIDDING_FOOTNOTE : IDCANCEL);
        });
    m_ui.mScriptDialog(CBiddingFootnoteDlg::IDD, [](CDialogBase& notes) {
        EXPECT_EQ(notes.mGetDlgItemText(CBiddingFootnoteDlg::IDC_BID_NUMBER), "3");
        EXPECT_EQ(notes.mGetDlgItemText(CBiddingFootnoteDlg::IDC_FOOTNOTE), "Stayman");
        EXPECT_EQ(notes.mGetDlgItemText(CBiddingFootnoteDlg::IDC_BID_NUMBER + 1), "0");
        notes.mUserClick(IDCANCEL);
    });
    m_ui.mScriptDialog(CBiddingFootnoteDlg::IDD, [](CDialogBase& notes) {
        notes.mUserType(CBiddingFootnoteDlg::IDC_BID_NUMBER + 1, "5");
        notes.mUserClick(IDOK);
        EXPECT_FALSE(notes.mIsEnded()) << "call 5 of four";
        notes.mUserType(CBiddingFootnoteDlg::IDC_BID_NUMBER + 1, "1");
        notes.mUserType(CBiddingFootnoteDlg::IDC_FOOTNOTE + 1, std::string(19, 'x'));
        EXPECT_EQ(notes.mGetDlgItemText(CBiddingFootnoteDlg::IDC_FOOTNOTE + 1).size(), 18u);
        notes.mUserClick(IDOK);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    ASSERT_EQ(mainRuns, 3);
    const std::vector<CBiddingFootnote> before{{3, "Stayman"}};
    const std::vector<CBiddingFootnote> after{{3, "Stayman"}, {1, std::string(18, 'x')}};
    EXPECT_EQ(seen[1], before) << "Cancel keeps the footnotes";
    EXPECT_EQ(seen[2], after);
}

TEST_F(SavedDealsTest, TheLastCriticalTrickCannotLieBeyondTheTricksPlayed)
{
    mDealWithContract(kFirstDeal, SOUTH, "4S");
    mCards({"2S", "4S", "JS", "7S", "JC"});
    mGui().m_dealFileMode = CGuiSettings::kEnteringAuction;
    int mainRuns = 0;
    int lastCritical = -1;
    for (int i = 0; i < 2; ++i)
        m_ui.mScriptDialog(Main::IDD, [this, &mainRuns, &lastCritical](CDialogBase& main) {
            lastCritical = mDoc().m_dealRecord.m_LastCriticalTrick;
            main.mUserClick(++mainRuns == 1 ? Main::IDC_LAST_CRITICAL_TRICK : IDCANCEL);
        });
    m_ui.mScriptDialog(CLastCriticalTrickDlg::IDD, [](CDialogBase& dialog) {
        dialog.mUserType(CLastCriticalTrickDlg::IDC_LAST_CRITICAL_TRICK, "2");
        dialog.mUserClick(IDOK);
        EXPECT_FALSE(dialog.mIsEnded());
        dialog.mUserType(CLastCriticalTrickDlg::IDC_LAST_CRITICAL_TRICK, "1");
        dialog.mUserClick(IDOK);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    EXPECT_EQ(lastCritical, 1);
    EXPECT_TRUE(mShown("Please enter an integer between 0 and 1."));
}

TEST_F(SavedDealsTest, EnterBiddingShowsPplEnterWhichLeadsBackAndTheEndOfTheGameClosesIt)
{
    mDealAtTable(kFirstDeal, 3, CGameSettings::kNormalGame);
    mGui().m_dealFileMode = CGuiSettings::kEnteringAuction;
    m_ui.mScriptDialog(Main::IDD, [](CDialogBase& main) {
        EXPECT_EQ(main.mGetDlgItemText(Main::IDC_ENTER_BIDDING), "Enter &Bidding");
        EXPECT_FALSE(main.mIsControlEnabled(Main::IDC_ENTER_PLAY)) << "still in the auction";
        main.mUserClick(Main::IDC_ENTER_BIDDING);
    });
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::PplMain));
    m_ui.mLoop().mPump();
    ASSERT_NE(mGui().m_pplFrameWindow, nullptr);
    EXPECT_TRUE(mGui().m_pplFrameWindow->mIsVisible());
    ASSERT_TRUE(mFrame().m_pAuctionDlg);
    EXPECT_EQ(mDoc().m_dealRecord.m_Contract, mTable().m_contractBid);
    // The window stands clear of the bidding box.
    const TRect enterRect = mGui().m_pplFrameWindow->mWindowRect();
    const TRect boxRect = mFrame().m_pAuctionDlg->mWindowRect();
    EXPECT_FALSE(enterRect.mIsEmpty());
    EXPECT_TRUE(enterRect.mIntersect(boxRect).mIsEmpty()) << "PPL Enter over the bidding box " << enterRect.left << ","
                                                          << enterRect.top << " " << boxRect.left << "," << boxRect.top
                                                          << "," << boxRect.right << "," << boxRect.bottom;

    // Stop entering: back to PPL Main, which closes the window.
    int mainRuns = 0;
    m_ui.mScriptDialog(Main::IDD, [&mainRuns](CDialogBase& main) {
        ++mainRuns;
        main.mUserClick(Main::IDC_ENTER_BIDDING);
    });
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    auto& enter = dynamic_cast<CDialogBase&>(*mGui().m_pplFrameWindow);
    enter.mUserClick(IDCANCEL);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mainRuns, 1);
    ASSERT_NE(mGui().m_pplFrameWindow, nullptr) << "entering the bidding again";

    ASSERT_TRUE(mFrame().mUserCommand(NCmd::EndGame));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mGui().m_pplFrameWindow, nullptr);
    EXPECT_EQ(mGui().m_dealFileMode, 0);
    EXPECT_EQ(mGui().m_pplDealIndex, -1);
    EXPECT_TRUE(mGui().m_pplFilePath.empty());
}

TEST_F(SavedDealsTest, TheLibraryMenuEndsWithTheButtonPressed)
{
    for (int id : {CPersonalPlayLibraryDlg::IDC_RETRIEVE_DEAL, CPersonalPlayLibraryDlg::IDC_EDIT_DEAL, IDCANCEL}) {
        CPersonalPlayLibraryDlg dialog(&mFrame());
        m_ui.mScriptDialog(CPersonalPlayLibraryDlg::IDD, [id](CDialogBase& d) { d.mUserClick(id); });
        EXPECT_EQ(dialog.mDoModal(), id);
    }
}

TEST_F(SavedDealsTest, BiddingFootnoteDrawsTheAuctionUnderItsOwnSeatLabelsFromTheDealer)
{
    CFixedLenVec<TCall, MAX_CALLS> calls;
    calls[0] = CallFromText("1NT");
    calls[1] = PASS;
    calls[2] = CallFromText("3NT");
    for (TPlayer dealer : {WEST, SOUTH}) {
        CBiddingFootnoteDlg notes(3, dealer, calls, &mFrame());
        m_ui.mScriptDialog(CBiddingFootnoteDlg::IDD, [this, dealer](CDialogBase& d) {
            std::vector<TRect> cells;
            const CRecordingCanvas canvas = m_ui.mPaint(d);
            for (const TCanvasOp& op : canvas.mOps())
                if (op.m_kind == TCanvasOp::EKind::Text)
                    cells.push_back(op.m_rect);
            ASSERT_EQ(cells.size(), 3u);
            // Texts stand centred under their seat's label.
            auto centre = [](const TRect& r) { return (r.left + r.right) / 2; };
            auto under = [&](const TRect& cell, TPlayer seat) {
                const TRect label = *d.mControlRect(CBiddingFootnoteDlg::IDC_FIRST_SEAT + seat);
                return std::abs(centre(cell) - centre(label)) <= 1;
            };
            if (dealer == WEST) {
                // One row of three calls from West's column.
                EXPECT_TRUE(under(cells[0], WEST));
                EXPECT_TRUE(under(cells[2], EAST));
                EXPECT_EQ(cells[2].top, cells[0].top);
            } else {
                // South's call, then the next row from West.
                EXPECT_TRUE(under(cells[0], SOUTH));
                EXPECT_TRUE(under(cells[1], WEST));
                EXPECT_GT(cells[1].top, cells[0].top);
            }
        });
        notes.mDoModal();
    }
}

TEST_F(SavedDealsTest, ThePbnFixtureListsEveryBoardEachPickIsOnTheTableAndItIsPlayedAfresh)
{
    const auto path = std::filesystem::path(KELVARY_SOURCE_DIR) / "tests" / "deals" / "data" / "club-night.pbn";
    const int boards = CPPLDeal::mCountPBNBoards(path);
    ASSERT_GE(boards, 2);
    CPPLDeal last;
    ASSERT_EQ(last.mReadPBN(path, boards - 1), CPPLDeal::kDone);
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [&](List& list) {
        EXPECT_TRUE(list.mIsPbn());
        ASSERT_EQ(list.mItemCount(List::IDC_LIST), boards);
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 0, List::kNameColumn), "Board 1");
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 0, List::kDescriptionColumn).rfind("4S by North, 11 tricks (", 0), 0u);
        EXPECT_EQ(list.mGetItemText(List::IDC_LIST, 1, List::kDescriptionColumn), "Not played");
        // The players' names, which tell the tables of a board apart, stand
        // in the column rather than behind its edge (at least 6 pixels a
        // character of the list's text).
        const std::string first = list.mGetItemText(List::IDC_LIST, 0, List::kDescriptionColumn);
        EXPECT_GE(list.mControl(List::IDC_LIST).m_columns[List::kDescriptionColumn].m_width,
                  static_cast<int>(CUi::mUtf8Length(first)) * 6)
            << first;
        for (int i = 0; i < boards; ++i) {
            list.mUserClickItem(List::IDC_LIST, i);
            CPPLDeal board;
            ASSERT_EQ(board.mReadPBN(path, i), CPPLDeal::kDone);
            EXPECT_TRUE(mTable().m_originalDeal == board.m_Deal) << "board " << i + 1;
            EXPECT_EQ(mTable().m_callCount, board.m_NumCalls) << "board " << i + 1;
        }
        list.mUserClick(IDOK);
    });
    // Never the question, nor (for the hand record) a missing auction:
    // played afresh, the commentary kept.
    EXPECT_FALSE(mShown("Do you wish to bid and play the hands as entered?"));
    EXPECT_FALSE(mShown("There is no auction saved!"));
    EXPECT_EQ(mGui().m_dealFileMode, CGuiSettings::kSavedDealReplayed);
    EXPECT_EQ(mDoc().m_dealRecord.m_Commentary, last.m_Commentary);
    EXPECT_EQ(mDoc().m_dealRecord.m_NumCalls, 0);
    EXPECT_TRUE(mTable().m_originalDeal == last.m_Deal);
}

TEST_F(SavedDealsTest, NextDealDuringADealFromAFileOpensTheListOnTheSameFile)
{
    const auto path = mFile("two.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two")});
    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [](List& list) { list.mUserClick(IDOK); });
    EXPECT_TRUE(mShown("There is no auction saved!"));
    ASSERT_EQ(mGui().m_dealFileMode, CGuiSettings::kSavedDealReplayed);
    m_ui.mAnswerMessageBox(IDYES);
    // As a deal North declared leaves the table: the list's deals are put
    // on it the right way up.
    mGui().m_rotation = 2;
    m_ui.mScriptDialog(List::IDD, [this](CDialogBase& dialog) {
        EXPECT_EQ(mGui().m_rotation, 0);
        EXPECT_EQ(mGui().m_dealFileMode, 4);
        EXPECT_EQ(dialog.mItemCount(List::IDC_LIST), 2);
        dialog.mUserClick(IDCANCEL);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    m_ui.mLoop().mPump();
    int lists = 0;
    for (const auto& run : m_ui.mModalRuns())
        lists += run.m_templateId == List::IDD ? 1 : 0;
    EXPECT_EQ(lists, 2);
}

// The list of a deal file opened from the opening screen leaves nothing
// behind: its Escape asks nothing. The list of the next deal would end the
// deals played from the file: its Escape and close box ask first, and No
// keeps it as it was.
TEST_F(SavedDealsTest, TheListOfTheNextDealAsksBeforeEscapeLeavesTheGameTheFirstDoesNot)
{
    const std::string leave = "Are you sure you want to stop playing the saved deal and return to the main menu?";
    const auto path = mFile("two.ppl", {mRecorded(kFirstDeal, "", "One"), mRecorded(kSecondDeal, "", "Two")});
    mOpen(path, [](List& list) { list.mUserEscape(); });
    EXPECT_EQ(mMessageCount(leave), 0);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    m_ui.mScriptDialog(CStartBiddingDlg::IDD, [](CDialogBase& start) { start.mUserClick(CStartBiddingDlg::IDC_BID); });
    mOpen(path, [](List& list) { list.mUserClick(IDOK); });
    ASSERT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    m_ui.mAnswerMessageBox(IDYES); // the next deal
    m_ui.mScriptDialog(List::IDD, [&](CDialogBase& list) {
        list.mUserClickItem(List::IDC_LIST, 1);
        const int selected = list.mGetCurSel(List::IDC_LIST);
        m_ui.mAnswerMessageBox(IDNO);
        list.mUserEscape();
        EXPECT_EQ(mMessageCount(leave), 1);
        EXPECT_FALSE(list.mIsEnded());
        EXPECT_EQ(list.mGetCurSel(List::IDC_LIST), selected);
        EXPECT_EQ(mTableDeal(), "second");
        m_ui.mAnswerMessageBox(IDYES);
        list.mNativeClose();
        EXPECT_EQ(mMessageCount(leave), 2);
        EXPECT_TRUE(list.mIsEnded());
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::NextDeal));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(SavedDealsTest, AClubsPlayedBoardsBrowseAsDealtOnATableLaidOutForItsWindowAfterAnEarlierLookWasCancelled)
{
    // Six sections of the boards 1..36, each bid and played by the engine:
    // played to the end, conceded (in the middle of a trick too), recorded
    // without a card, doubled and redoubled (and passed out, where the
    // engine passes a deal out).
    test::TPlayedPbnStats stats;
    const auto path = mSavedDeals() / "thursday-pairs.pbn";
    std::ofstream(path, std::ios::binary) << test::PlayedPbnFile(6, 36, 2026, &stats);
    ASSERT_EQ(stats.m_games, 216);
    for (const int kind : {stats.m_completePlay, stats.m_conceded, stats.m_concededInTrick, stats.m_noCardRecorded,
                           stats.m_doubled, stats.m_redoubled, stats.m_dealFromWest})
        EXPECT_GT(kind, 0);

    // The user looks first and cancels, at the file dialog and then at the
    // list: the end of each of those games reads the stored display
    // settings back (a fresh DRAV has stored none yet).
    mDoc().m_pGameSettings->m_mode = 1;
    m_ui.mAnswerFileDialog(std::nullopt);
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
    m_ui.mLoop().mPump();
    mOpen(path, [&](List&) { mExpectDealtOnLaidOutTable("the first board at the first look"); });

    std::set<int> phases;
    mOpen(path, [&](List& list) {
        ASSERT_EQ(list.mItemCount(List::IDC_LIST), 216);
        for (int row = 0; row < 216; ++row) {
            if (row == 0)
                list.mUserListKey(List::IDC_LIST, NKey::Home);
            else if (row % 2 == 1)
                list.mUserListKey(List::IDC_LIST, NKey::Down);
            else
                list.mUserClickItem(List::IDC_LIST, row);
            ASSERT_EQ(list.mSelectedIndex(), row);
            phases.insert(mTable().m_state);
            mExpectDealtOnLaidOutTable("row " + std::to_string(row + 1) + " (" + mDoc().m_dealRecord.m_Name + ")");
            if (HasFailure())
                return;
        }
    });
    // The boards left the table in every phase a recorded play gives.
    EXPECT_EQ(phases, (std::set<int>{START_OF_CARDPLAY, DURING_CARDPLAY, END_OF_CARDPLAY}));
}

} // namespace
