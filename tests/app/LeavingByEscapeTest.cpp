// The windows of a game whose Escape or close box would leave it: each asks
// the question Return To Main Menu asks first; No keeps the window as it
// was, the game, the deal and the match; Yes leaves; a click on a button
// that says what it does asks nothing.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/DealsListDlg.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "app/PPLMainDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "deals/Match.h"
#include "deals/PPLDeal.h"
#include "display/DealCompleteDlg.h"
#include "display/EnterHandDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/RotateHandsDlg.h"
#include "display/ScoreSheets.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/MessageBox.h"
#include "settings/DealSource.h"
#include "tests/app/DealFlowFixture.h"
#include "tests/support/DialogSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr const char* kEndThisGame = "Are you sure you want to end this game and return to the main menu?";
constexpr const char* kLeaveMatch =
    "Are you sure you want to leave the match and return to the main menu?\nA match you have not saved is lost.";
constexpr const char* kLeaveSavedDeal =
    "Are you sure you want to stop playing the saved deal and return to the main menu?";

enum class EHow { Escape, CloseBox, Button };

const char* Name(EHow how)
{
    switch (how) {
    case EHow::Escape: return "Escape";
    case EHow::CloseBox: return "the close box";
    default: return "the button";
    }
}

class LeavingByEscapeTest : public test::CDealFlowTest {
protected:
    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }

    // File > Play Vizozu from the deal source given.
    void mPlayFrom(int dealSourceType, bool newStyle = false)
    {
        mGame().m_dealSourceType = dealSourceType;
        mGame().m_newStyleDealNumbers = newStyle;
        mGame().m_dealSource.m_kind = CDealSource::mKindForType(dealSourceType, newStyle);
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::PlayVizozu));
    }
    // The deal at the table played to its end, four spades by North made.
    void mDealPlayed(int scoringKind = 2)
    {
        mGame().m_scoringKind = scoringKind;
        mOrdinaryTable();
        mSpecify(NORTH, test::CallFromText("4S"));
        mClaimTheRest(NORTH_SOUTH);
    }
    void mScriptClick(int templateId, std::vector<int> buttons)
    {
        m_ui.mScriptDialog(templateId, [buttons](CDialogBase& dialog) {
            for (int button : buttons)
                dialog.mUserClick(button);
        });
    }
    // Who has played which boards of the match, with what score; empty
    // without a match.
    std::string mMatchPlayed()
    {
        std::string played;
        if (const CMatch* match = mDoc().m_pMatch.get())
            for (const CMatchPlayer& player : match->m_players) {
                played += player.m_name + ":";
                for (int score : player.m_scores)
                    played += " " + std::to_string(score);
                played += ";";
            }
        return played;
    }
    // A match of one board for Ann, the board played and scored: the
    // Vizozu Match window comes after the match's sheet.
    void mPlayTheMatchsBoard()
    {
        mDealPlayed(4);
        mGame().m_gameKind = CGameSettings::kMatchGame;
        mDoc().m_pMatch = std::make_unique<CMatch>(1, mTable().m_oldDealNumber, "0", false, 0, "Ann");
        mScriptClick(CDealCompleteDlg::IDD, {IDOK});
        mScriptClick(CMatchScoreDlg::IDD, {IDOK});
        mFrame().mPostCommand(NCmd::DealComplete);
    }
};

} // namespace

TEST_F(LeavingByEscapeTest, TheWindowsOfAGameAskBeforeEscapeOrTheCloseBoxLeaveItAndNoKeepsThem)
{
    struct TCase {
        const char* m_window;
        int m_templateId;
        // Brings the window up: the windows before it answered, the command
        // given.
        std::function<void()> m_open;
        // What the user did in the window before closing it.
        std::function<void(CDialogBase&)> m_use;
        // The button that says it leaves the game; 0 none.
        int m_leaveButton;
        const char* m_question = kEndThisGame;
    };
    const TCase cases[] = {
        {"Start Bidding", CStartBiddingDlg::IDD, [this] { mPlayFrom(1); }, nullptr, IDCANCEL},
        {"Deal Number", CDealNumberDlg::IDD, [this] { mPlayFrom(CGameSettings::kDealsByNumber); },
         [](CDialogBase& d) { d.mUserType(CDealNumberDlg::IDC_NUMBER, "12345"); }, 0},
        {"New Style Deal Number", CNewStyleDealNumberDlg::IDD,
         [this] { mPlayFrom(CGameSettings::kDealsByNumber, true); },
         [](CDialogBase& d) { d.mUserClick(CNewStyleDealNumberDlg::IDC_PLUS); }, 0},
        {"Enter Hand", CEnterHandDlg::IDD, [this] { mPlayFrom(CGameSettings::kEnteredDeals); },
         [](CDialogBase& d) {
             d.mUserSelect(CEnterHandDlg::IDC_SEAT, EAST);
             d.mUserClick(CEnterHandDlg::IDC_FIRST_SPADE);
         },
         IDCANCEL},
        {"Select Dealer and Vulnerability", CSelectDealerAndVulnerabilityDlg::IDD,
         [this] {
             mScriptClick(CEnterHandDlg::IDD, {CEnterHandDlg::IDC_DEAL_REST, IDOK});
             mPlayFrom(CGameSettings::kEnteredDeals);
         },
         [](CDialogBase& d) { d.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_BOTH); }, 0},
        {"the end of the auction", CPracticeFeedbackDlg::kOneCallTemplate,
         [this] {
             mOrdinaryTable();
             mSpecify(NORTH, test::CallFromText("4S"));
             mFrame().mPostCommand(NCmd::PracticeSequenceOver);
         },
         nullptr, 0},
        {"Deal Complete", CDealCompleteDlg::IDD,
         [this] {
             mDealPlayed();
             mFrame().mPostCommand(NCmd::DealComplete);
         },
         [](CDialogBase& d) { d.mUserClick(CDealCompleteDlg::IDC_REVIEW_BIDDING); }, IDCANCEL},
        {"Duplicate Score", CDuplicateScoreDlg::IDD,
         [this] {
             mDealPlayed(2);
             mFrame().mPostCommand(NCmd::ScoreThisDeal);
         },
         nullptr, 0},
        {"Rubber Score", CRubberScoreDlg::IDD,
         [this] {
             mDealPlayed(1);
             mFrame().mPostCommand(NCmd::ScoreThisDeal);
         },
         nullptr, 0},
        {"PPL Main", CPPLMainDlg::IDD,
         [this] {
             mDealPlayed(1);
             mScriptClick(CDealCompleteDlg::IDD, {CDealCompleteDlg::IDC_SAVE});
             mFrame().mPostCommand(NCmd::DealComplete);
         },
         [](CDialogBase& d) {
             d.mUserType(CPPLMainDlg::IDC_NAME, "Grand");
             d.mUserType(CPPLMainDlg::IDC_COMMENTARY, "All thirteen tricks.");
         },
         0},
        {"Vizozu Match", CVizozuMatchDlg::IDD, [this] { mPlayTheMatchsBoard(); }, nullptr, IDCANCEL, kLeaveMatch},
        {"Player Name", CPlayerNameDlg::IDD,
         [this] {
             mScriptClick(CVizozuMatchDlg::IDD, {CVizozuMatchDlg::IDC_HUMAN_REPLAY});
             mPlayTheMatchsBoard();
         },
         [](CDialogBase& d) { d.mUserType(CPlayerNameDlg::IDC_NAME, "Bob"); }, 0, kLeaveMatch},
    };
    for (const TCase& c : cases) {
        for (EHow how : {EHow::Escape, EHow::CloseBox, EHow::Button}) {
            if (how == EHow::Button && c.m_leaveButton == 0)
                continue;
            SCOPED_TRACE(std::string(c.m_window) + " closed by " + Name(how));
            ASSERT_LT(mGame().m_mode, 2) << "each case starts on the opening screen";
            bool ran = false;
            m_ui.mScriptDialog(c.m_templateId, [&](CDialogBase& d) {
                ran = true;
                if (c.m_use)
                    c.m_use(d);
                const std::size_t asked = m_ui.mMessageBoxes().size();
                if (how == EHow::Button) {
                    d.mUserClick(c.m_leaveButton);
                    EXPECT_TRUE(d.mIsEnded());
                    EXPECT_EQ(m_ui.mMessageBoxes().size(), asked);
                    return;
                }
                auto close = [&] { how == EHow::Escape ? d.mUserEscape() : d.mNativeClose(); };
                const std::string before = test::DialogSnapshot(d);
                const int phase = mDoc().m_phase;
                const bool dealt = mDoc().m_pTableSupervisor != nullptr;
                const CDeal deal = dealt ? mTable().mGetCurrentDeal() : CDeal();
                const std::string match = mMatchPlayed();
                m_ui.mAnswerMessageBox(IDNO);
                close();
                ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
                const TMessageBoxRequest& question = m_ui.mMessageBoxes().back().m_request;
                EXPECT_EQ(question.m_text, c.m_question);
                EXPECT_EQ(question.m_flags & MB_TYPEMASK, MB_YESNO);
                // No: the window as it was, the game, its deal and its
                // match on.
                EXPECT_FALSE(d.mIsEnded());
                EXPECT_EQ(test::DialogSnapshot(d), before);
                EXPECT_GE(mGame().m_mode, 2);
                EXPECT_EQ(mDoc().m_phase, phase);
                if (dealt) {
                    EXPECT_EQ(mTable().mGetCurrentDeal(), deal);
                }
                EXPECT_EQ(mMatchPlayed(), match);
                // A question closed by its own Escape or close box is a No.
                m_ui.mAnswerMessageBox(CUi::mMessageBoxClosed(question.m_flags));
                close();
                EXPECT_FALSE(d.mIsEnded());
                m_ui.mAnswerMessageBox(IDYES);
                close();
                EXPECT_TRUE(d.mIsEnded());
                EXPECT_EQ(d.mEndCode(), IDCANCEL);
            });
            c.m_open();
            m_ui.mLoop().mPump();
            EXPECT_TRUE(ran);
            // Left: the opening screen, no entered cards kept, no match.
            EXPECT_LT(mGame().m_mode, 2);
            EXPECT_EQ(mDoc().m_pEnteredDeal, nullptr);
            EXPECT_EQ(mDoc().m_pMatch, nullptr);
        }
    }
}

// Every question whose Yes drops the user's work (the game, the match, the
// deal in play) has No as its default: Return, which answers a question
// with its default (as a headless question nobody answers does), keeps the
// work. The Deals List of the next deal asks on its Cancel as on Escape.
TEST_F(LeavingByEscapeTest, TheQuestionsThatDropWorkDefaultToNoAndReturnKeepsTheWork)
{
    const std::filesystem::path file = mProgramDirectory() / "Saved Deals" / "two.ppl";
    std::filesystem::create_directories(file.parent_path());
    for (const char* pbn : {test::kGameDeal, test::kPassedOutDeal}) {
        CPPLDeal record;
        record.m_Deal = test::DealFromPbn(pbn);
        record.m_Dealer = NORTH;
        ASSERT_EQ(record.mAppendToPPL(file), CPPLDeal::kDone);
    }
    struct TCase {
        const char* m_what;
        const char* m_question;
        // Brings the game up; with a window, the window too. The windows
        // before it are answered first.
        std::function<void()> m_open;
        // The window the question comes from and what asks it there; 0
        // and null: the main window's command.
        int m_templateId;
        std::function<void(CDialogBase&)> m_ask;
        int m_command;
        std::function<void()> m_windowsBefore = nullptr;
    };
    // A deal in play: four spades by North, the opening lead to come.
    auto dealInPlay = [this] {
        mOrdinaryTable();
        mSpecify(NORTH, test::CallFromText("4S"));
    };
    const TCase cases[] = {
        {"Return To Main Menu", kEndThisGame, dealInPlay, 0, nullptr, NCmd::ReturnToMainMenu},
        {"Go to Next Deal (F6)", "Are you sure you want to skip to the next deal?", dealInPlay, 0, nullptr,
         NCmd::NextDeal},
        {"Escape on Deal Number", kEndThisGame, [this] { mPlayFrom(CGameSettings::kDealsByNumber); },
         CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserEscape(); }, 0},
        {"Escape on the Vizozu Match window", kLeaveMatch, [this] { mPlayTheMatchsBoard(); }, CVizozuMatchDlg::IDD,
         [](CDialogBase& d) { d.mUserEscape(); }, 0},
        {"Cancel on the next deal's Deals List", kLeaveSavedDeal,
         [this] {
             ASSERT_TRUE(mFrame().mUserCommand(NCmd::OpenPplOrPbn));
             m_ui.mLoop().mPump();
             mFrame().mPostCommand(NCmd::SavePpl);
         },
         CDealsListDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDCANCEL); }, 0,
         [&] {
             m_ui.mAnswerFileDialog(file.string());
             mScriptClick(CDealsListDlg::IDD, {IDOK});
             mScriptClick(CStartBiddingDlg::IDD, {CStartBiddingDlg::IDC_BID});
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_what);
        ASSERT_LT(mGame().m_mode, 2) << "each case starts on the opening screen";
        // The question, Return's answer, and the work as it was.
        auto askAndKeep = [&](CDialogBase* window) {
            const int phase = mDoc().m_phase;
            const CDeal deal = mTable().mGetCurrentDeal();
            const std::string match = mMatchPlayed();
            const std::size_t asked = m_ui.mMessageBoxes().size();
            window != nullptr ? c.m_ask(*window) : void(mFrame().mUserCommand(c.m_command));
            m_ui.mLoop().mPump();
            ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
            const auto& [question, answer] = m_ui.mMessageBoxes().back();
            EXPECT_EQ(question.m_text, c.m_question);
            EXPECT_EQ(question.m_flags & MB_TYPEMASK, MB_YESNO);
            EXPECT_EQ(question.m_flags & MB_DEFMASK, MB_DEFBUTTON2);
            EXPECT_EQ(answer.m_result, IDNO);
            if (window != nullptr) {
                EXPECT_FALSE(window->mIsEnded());
            }
            EXPECT_GE(mGame().m_mode, 2);
            EXPECT_EQ(mDoc().m_phase, phase);
            ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
            EXPECT_EQ(mTable().mGetCurrentDeal(), deal);
            EXPECT_EQ(mMatchPlayed(), match);
        };
        bool ran = false;
        if (c.m_windowsBefore)
            c.m_windowsBefore();
        if (c.m_templateId != 0)
            m_ui.mScriptDialog(c.m_templateId, [&](CDialogBase& d) {
                ran = true;
                askAndKeep(&d);
                m_ui.mAnswerMessageBox(IDYES);
                c.m_ask(d);
                EXPECT_TRUE(d.mIsEnded());
            });
        c.m_open();
        m_ui.mLoop().mPump();
        if (c.m_templateId == 0) {
            ran = true;
            askAndKeep(nullptr);
            mFrame().mExecuteCommand(NCmd::EndGame);
            m_ui.mLoop().mPump();
        }
        EXPECT_TRUE(ran);
        EXPECT_LT(mGame().m_mode, 2);
        EXPECT_EQ(mDoc().m_pMatch, nullptr);
    }
}

// Rotate Hands loses nothing when the user changes his mind: its Cancel,
// Escape and close box turn no hand, ask nothing and bring Start Bidding
// back on the deal as it was dealt; the game goes on.
TEST_F(LeavingByEscapeTest, RotateHandsIsLeftWithoutEndingTheGame)
{
    for (EHow how : {EHow::Escape, EHow::CloseBox, EHow::Button}) {
        SCOPED_TRACE(std::string("Rotate Hands closed by ") + Name(how));
        ASSERT_LT(mGame().m_mode, 2);
        CDeal dealt;
        std::size_t asked = 0;
        bool rotateRan = false;
        bool askedAgain = false;
        mScriptClick(CStartBiddingDlg::IDD, {CStartBiddingDlg::IDC_ROTATE});
        m_ui.mScriptDialog(CRotateHandsDlg::IDD, [&](CDialogBase& d) {
            rotateRan = true;
            dealt = mTable().mGetCurrentDeal();
            asked = m_ui.mMessageBoxes().size();
            d.mUserClick(CRotateHandsDlg::IDC_WEST);
            how == EHow::Escape ? d.mUserEscape() : how == EHow::CloseBox ? d.mNativeClose() : void(d.mUserClick(IDCANCEL));
            EXPECT_TRUE(d.mIsEnded());
            EXPECT_EQ(d.mEndCode(), IDCANCEL);
        });
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [&](CDialogBase& d) {
            askedAgain = true;
            EXPECT_EQ(mTable().mGetCurrentDeal(), dealt);
            d.mUserClick(CStartBiddingDlg::IDC_BID);
        });
        mPlayFrom(1);
        m_ui.mLoop().mPump();
        EXPECT_TRUE(rotateRan);
        EXPECT_TRUE(askedAgain);
        EXPECT_EQ(m_ui.mMessageBoxes().size(), asked);
        EXPECT_EQ(mGame().m_mode, 3);
        EXPECT_EQ(mTable().mGetCurrentDeal(), dealt);
        EXPECT_NE(mFrame().m_pAuctionDlg, nullptr);
        mFrame().mExecuteCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
    }
}

TEST_F(LeavingByEscapeTest, TheAuctionWindowsCloseBoxAsksWhileItsEscapeClearsTheCallChosen)
{
    mScriptClick(CStartBiddingDlg::IDD, {CStartBiddingDlg::IDC_BID});
    mPlayFrom(1);
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mAdvanceUntil([&] {
        return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow() && !mView().mIsBusy() &&
               mTable().m_seatToAct == SOUTH;
    }));
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    const std::size_t asked = m_ui.mMessageBoxes().size();
    EXPECT_TRUE(box.OnKeyDown(NKey::Escape, NModifier::None));
    EXPECT_EQ(m_ui.mMessageBoxes().size(), asked);

    m_ui.mAnswerMessageBox(IDNO);
    box.mNativeClose();
    ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, kEndThisGame);
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mFrame().m_pAuctionDlg);
    EXPECT_TRUE(mFrame().m_pAuctionDlg->mHasWindow());
    EXPECT_EQ(mGame().m_mode, 3);

    m_ui.mAnswerMessageBox(IDYES);
    mFrame().m_pAuctionDlg->mNativeClose();
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mFrame().m_pAuctionDlg);
    EXPECT_LT(mGame().m_mode, 2);
}
