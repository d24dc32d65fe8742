// The windows of a game whose Escape or close box would end it, under a
// window manager (openbox), closed as their user closes them:
//
//   wx_closing_smoke <pictures folder> <program folder>
//
// In turn: the window at the end of the auction, Deal Complete, the
// duplicate, rubber and match score sheets, Deal Number, the bidding box,
// PPL Main (Deal Complete's "Save Deal in PPL"), the Vizozu Match window
// after a match's last board and its Player Name. Escape, pressed on the
// keyboard, asks the question Return To Main Menu asks (the bidding box's
// Escape only clears the call chosen); No brings the window back as it
// was, with the text typed in it (its caret where it stood, nothing
// selected), the keys in it again, the game, the deal and the match on.
// The window manager's close request (as its close box gives it) does the
// same. Then Yes, to Escape in one window and to the close request in the
// next, ends the game for the opening screen; Player Name's Cancel instead
// goes back to the Vizozu Match window, whose Save Match (Alt+S, no
// commentary, a name in the file dialog) saves the match with its board.
// The keys go through the X server; the answers to the questions are their
// buttons. A picture of each question over its window
// (closing_<window>.png, the whole screen). Exits with 1 when a step did
// not come or went otherwise.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "app/PPLMainDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "deals/Match.h"
#include "display/DealCompleteDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/ScoreSheets.h"
#include "display/StartBiddingDlg.h"
#include "platform/wx/WxSupport.h"
#include "settings/DealSource.h"
#include "tests/support/DialogSnapshot.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/ModalFileDialog.h"

#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/wx/WaitFor.h"

// Last: Xlib's names are macros.
#include "tests/wx/WindowManager.h"
#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx closing smoke";
// How long an edit that has the keys again is watched for a selection that
// would come late: the check is of an absence (no selection made after the
// focus came back), which no state announces, so it is looked at after
// this short while.
constexpr int kSelectionLateMs = 300;
// How long a step may take on a loaded machine before it counts as
// missing.
constexpr int kPatienceMs = 120000;
// North opens one spade and raises South's raise to game.
constexpr const char* kDeal = "N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 52.T54.A632.K762 QT64.A83.K5.QT84";
constexpr const char* kEndThisGame = "Are you sure you want to end this game and return to the main menu?";
constexpr const char* kLeaveMatch =
    "Are you sure you want to leave the match and return to the main menu?\nA match you have not saved is lost.";
constexpr const char* kAddCommentary = "Do you want to add\ncommentary to the match?";
// The match saved from the Vizozu Match window, in the program's folder of
// saved matches.
constexpr const char* kSavedMatch = "closing_kept";

// The file dialog open, if any.
smoke::CModalDialogs g_modal;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// Runs step on the event loop once ready holds, or fails with what is
// missing and runs giveUp.
void Await(std::function<bool()> ready, std::function<std::string()> missing, std::function<void()> step,
           std::function<void()> giveUp, int waited = 0)
{
    if (ready()) {
        step();
        return;
    }
    if (waited >= kPatienceMs) {
        Fail(missing());
        giveUp();
        return;
    }
    CWx::mRunLater(smoke::kPollMs, [=] { Await(ready, missing, step, giveUp, waited + smoke::kPollMs); });
}

// The window's native window when it is on the screen and the keys typed
// go to it: the toolkit has seen it become the active window, and the X
// server's input focus is in it.
wxTopLevelWindow* Active(CWindowBase* window)
{
    auto* native = window != nullptr ? dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(window)) : nullptr;
    return native != nullptr && native->IsShownOnScreen() && native->IsActive() && smoke::HasInputFocus(native)
               ? native
               : nullptr;
}

// What is missing of the window's being up with the keys in it.
std::string Missing(CWindowBase* window)
{
    auto* native = window != nullptr ? dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(window)) : nullptr;
    if (native == nullptr)
        return "the window is not there";
    if (!native->IsShownOnScreen())
        return "the window is not on the screen";
    if (!native->IsActive())
        return "the window is not the active one";
    if (!smoke::HasInputFocus(native))
        return "the X server's input focus is not in the window";
    wxWindow* focus = wxWindow::FindFocus();
    return std::string("the keys are elsewhere: in \"") +
           (focus != nullptr ? wxGetTopLevelParent(focus)->GetLabel().utf8_str().data() : "no window of the program") +
           "\"";
}

class CClosingSmoke : public smoke::CDravSteps {
public:
    CClosingSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
        const auto dealComplete = [this]() -> CDialogBase* { return smoke::OpenWindow<CDealCompleteDlg>(mFrame()); };
        const auto matchSheet = [this]() -> CDialogBase* { return smoke::OpenWindow<CMatchScoreDlg>(mFrame()); };
        const auto vizozuMatch = [this]() -> CDialogBase* { return smoke::OpenWindow<CVizozuMatchDlg>(mFrame()); };
        const TStep scored{"Deal Complete", dealComplete, IDOK};
        m_cases = {
            {"feedback", kEndThisGame, [this] { return mOpenFeedback(); },
             [this] { return smoke::OpenWindow<CPracticeFeedbackDlg>(mFrame()); }},
            {"deal_complete", kEndThisGame, [this] { return mPlayTheDeal(2); }, dealComplete},
            {"duplicate_score", kEndThisGame, [this] { return mPlayTheDeal(2); },
             [this] { return smoke::OpenWindow<CDuplicateScoreDlg>(mFrame()); }, {scored}},
            {"rubber_score", kEndThisGame, [this] { return mPlayTheDeal(1); },
             [this] { return smoke::OpenWindow<CRubberScoreDlg>(mFrame()); }, {scored}},
            {"match_score", kLeaveMatch, [this] { return mPlayMatchBoard(2); }, matchSheet, {scored}},
            {"deal_number", kEndThisGame, [this] { return mOpenDealNumber(); },
             [this] { return smoke::OpenWindow<CDealNumberDlg>(mFrame()); }, {}, CDealNumberDlg::IDC_NUMBER, "12"},
            {"bidding_box", kEndThisGame, [this] { return mOpenBiddingBox(); },
             [this]() -> CDialogBase* {
                 const auto& box = mFrame().m_pAuctionDlg;
                 return box && box->mHasWindow() && box->mIsVisible() ? box.get() : nullptr;
             }},
            {"ppl_main", kEndThisGame, [this] { return mPlayTheDeal(1); },
             [this] { return smoke::OpenWindow<CPPLMainDlg>(mFrame()); },
             {{"Deal Complete", dealComplete, CDealCompleteDlg::IDC_SAVE}}, CPPLMainDlg::IDC_NAME, "Grand"},
            {"vizozu_match", kLeaveMatch, [this] { return mPlayMatchBoard(1); }, vizozuMatch,
             {scored, {"the match's sheet", matchSheet, IDOK}}},
            {"player_name", kLeaveMatch, [this] { return mPlayMatchBoard(1); },
             [this] { return smoke::OpenWindow<CPlayerNameDlg>(mFrame()); },
             {scored, {"the match's sheet", matchSheet, IDOK},
              {"the Vizozu Match window", vizozuMatch, CVizozuMatchDlg::IDC_HUMAN_REPLAY}},
             CPlayerNameDlg::IDC_NAME, "Bob", true},
        };
    }

    void mStart()
    {
        smoke::WhenOnScreen(kSmoke, [this] { return &mFrame(); }, "DRAV's window", [this](bool shown) {
            if (!shown) {
                Fail("DRAV's window never showed");
                return mStop();
            }
            mNextCase();
        });
    }

private:
    // A window before the one closed, and the button pressed there.
    struct TStep {
        const char* m_name;
        std::function<CDialogBase*()> m_window;
        int m_button;
    };
    struct TCase {
        const char* m_name;
        const char* m_question;
        // Puts the game up from the opening screen; false when it could
        // not.
        std::function<bool()> m_open;
        std::function<CDialogBase*()> m_window;
        // The windows that come first, each answered by its button.
        std::vector<TStep> m_before;
        // The edit the text is typed into, on the keyboard, before the
        // window is closed; 0 none.
        int m_edit = 0;
        const char* m_typed = "";
        // After the No's, Cancel goes back to the Vizozu Match window, which
        // saves the match.
        bool m_cancelAndSave = false;
    };

    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }
    const TCase& mCase() const { return m_cases[m_case]; }
    CDialogBase* mWindow() { return mCase().m_window(); }
    bool mIsBiddingBox() const { return std::string(mCase().m_name) == "bidding_box"; }
    std::string mName() const { return mCase().m_name; }

    void mGiveUp()
    {
        if (wxGenericMessageDialog* box = smoke::OpenMessageBox())
            box->EndModal(wxID_NO);
        mStop();
    }
    void mAwait(std::function<bool()> ready, const std::string& missing, std::function<void()> step)
    {
        // Where the window is missing, or has not the keys, says so.
        auto what = [this, missing] {
            const wxGenericMessageDialog* box = smoke::OpenMessageBox();
            return mName() + ": " + missing + " (" +
                   (box != nullptr ? "a box is up: " + std::string(box->GetMessage().utf8_str().data())
                                   : Missing(mWindow())) +
                   ")";
        };
        Await(std::move(ready), what, std::move(step), [this] { mGiveUp(); });
    }

    // ---- Putting each window up ----

    // North's four spades bid (South's calls the user's, the others the
    // computer's), the auction over.
    bool mBidTheDeal()
    {
        CTolvane15Doc& doc = mDoc();
        if (!smoke::DealAtNewTable(doc, kDeal))
            return false;
        for (const char* call : {"1S", "P", "2S", "P", "4S", "P", "P", "P"}) {
            doc.m_command.m_verb = doc.m_nextVerb == CV_CALL ? CV_CALL : CV_FORCE_CALL;
            doc.m_command.m_call = test::CallFromText(call);
            doc.mRunCommand(true);
            if (doc.m_lastStatus != TS_NO_ERROR)
                return false;
        }
        return doc.m_phase == START_OF_CARDPLAY;
    }
    // The bidding box over the auction bid: it sees the auction over and
    // the window at its end comes beside it.
    bool mOpenFeedback()
    {
        if (!mBidTheDeal())
            return false;
        mFrame().mShowBiddingBox();
        return true;
    }
    // The deal bid and played, North taking every trick left after a
    // trick and a card: Deal Complete comes.
    bool mPlayTheDeal(int scoringKind)
    {
        mGame().m_scoringKind = scoringKind;
        if (!mBidTheDeal())
            return false;
        CTolvane15Doc& doc = mDoc();
        smoke::PlayLowestCards(doc, 5);
        doc.m_command.m_claimedTricks = 13 - doc.m_pTableSupervisor->m_trickNumber;
        doc.m_command.m_partnership = NORTH_SOUTH;
        doc.m_command.m_verb = CV_CLAIM;
        doc.mRunCommand(true);
        return doc.m_phase == END_OF_CARDPLAY;
    }
    // A match of the boards for Ann, its first board played.
    bool mPlayMatchBoard(int boards)
    {
        if (!mPlayTheDeal(4))
            return false;
        mGame().m_gameKind = CGameSettings::kMatchGame;
        mDoc().m_pMatch =
            std::make_unique<CMatch>(boards, mDoc().m_pTableSupervisor->m_oldDealNumber, "0", false, 0, "Ann");
        return true;
    }
    // File > Play Vizozu from deals by number.
    bool mOpenDealNumber()
    {
        CGameSettings& game = mGame();
        game.m_dealSourceType = CGameSettings::kDealsByNumber;
        game.m_newStyleDealNumbers = false;
        game.m_dealSource.m_kind = CDealSource::mKindForType(game.m_dealSourceType, false);
        return mFrame().mUserCommand(NCmd::PlayVizozu);
    }
    // File > Play Vizozu from random deals, Start Bidding's "Bid for the
    // Contract", and South's turn to call.
    bool mOpenBiddingBox()
    {
        CGameSettings& game = mGame();
        game.m_dealSourceType = 1;
        game.m_newStyleDealNumbers = false;
        game.m_dealSource.m_kind = CDealSource::mKindForType(1, false);
        return mFrame().mUserCommand(NCmd::PlayVizozu);
    }

    // ---- The steps of each window ----

    void mNextCase()
    {
        if (m_case >= m_cases.size())
            return mStop();
        std::fprintf(stderr, "%s: %s\n", kSmoke, mName().c_str());
        if (mGame().m_mode >= 2) {
            Fail(mName() + ": a game was still running");
            return mStop();
        }
        if (!mCase().m_open()) {
            Fail(mName() + ": the window could not be put up");
            return mStop();
        }
        if (mIsBiddingBox())
            return mStartBidding();
        mBefore(0);
    }

    // The windows before the case's, each answered once it is up; then the
    // case's window, the text typed in it.
    void mBefore(std::size_t step)
    {
        if (step == mCase().m_before.size())
            return mAwaitWindow([this] { mType(); });
        const TStep& before = mCase().m_before[step];
        mAwait([before] { return before.m_window() != nullptr; }, std::string(before.m_name) + " did not come",
               [this, before, step] {
                   before.m_window()->mUserClick(before.m_button);
                   mBefore(step + 1);
               });
    }

    // The text typed in the edit, on the keyboard, once it has the keys
    // there; then the window as it stands is the one No must bring back.
    void mType()
    {
        const TCase& c = mCase();
        if (c.m_edit == 0)
            return mEscapeNo();
        mWindow()->mSetFocusControl(c.m_edit);
        mAwait([] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()) != nullptr; },
               "the edit did not take the keys", [this] {
                   const std::string before = mWindow()->mGetDlgItemText(mCase().m_edit);
                   // Typed over the whole text, or at its end.
                   auto* edit = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
                   const std::string typed = mCase().m_typed;
                   const std::string expected = edit->GetStringSelection().length() == edit->GetValue().length()
                                                    ? typed
                                                    : before + typed;
                   m_input.Text(typed.c_str());
                   mAwait([this, expected] { return mWindow()->mGetDlgItemText(mCase().m_edit) == expected; },
                          "the text typed did not reach the edit", [this] {
                              // What the typing changed (Deal Number puts its deal on
                              // the table) is what No keeps.
                              m_seen = test::DialogSnapshot(*mWindow());
                              m_phase = mDoc().m_phase;
                              m_deal = mDoc().m_pTableSupervisor ? mDoc().m_pTableSupervisor->mGetCurrentDeal()
                                                                 : CDeal();
                              mEscapeNo();
                          });
               });
    }

    void mStartBidding()
    {
        mAwait([this] { return smoke::OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr; }, "Start Bidding did not come",
               [this] {
                   smoke::OpenWindow<CStartBiddingDlg>(mFrame())->mUserClick(CStartBiddingDlg::IDC_BID);
                   mAwaitWindow([this] { mBiddingBoxEscape(); });
               });
    }

    // The window up with the keys in it and no question over it; its
    // state, the game's and the deal's are kept for the checks after No.
    void mAwaitWindow(std::function<void()> next)
    {
        mAwait(
            [this] {
                return smoke::OpenMessageBox() == nullptr && Active(mWindow()) != nullptr &&
                       (!mIsBiddingBox() || smoke::SouthToCall(m_app));
            },
            "the window did not come up with the keys in it",
            [this, next] {
                m_seen = test::DialogSnapshot(*mWindow());
                m_phase = mDoc().m_phase;
                m_deal = mDoc().m_pTableSupervisor ? mDoc().m_pTableSupervisor->mGetCurrentDeal() : CDeal();
                m_match = mMatchPlayed();
                next();
            });
    }

    // The question up over the window; answered by its button.
    void mAwaitQuestion(bool yes, std::function<void()> next)
    {
        mAwait([] { return smoke::OpenMessageBox() != nullptr; }, "no question came", [this, yes, next] {
            wxGenericMessageDialog* box = smoke::OpenMessageBox();
            const std::string text = box->GetMessage().utf8_str().data();
            if (text != mCase().m_question)
                Fail(mName() + ": the question was \"" + text + "\"");
            if (!m_pictured) {
                m_pictured = true;
                if (!smoke::SaveScreenImage(m_folder / ("closing_" + mName() + ".png")))
                    Fail("no picture of " + mName());
            }
            box->EndModal(yes ? wxID_YES : wxID_NO);
            next();
        });
    }

    // After No: the window again as it was, the keys in it, the game and
    // the deal on.
    void mAwaitKept(const std::string& after, std::function<void()> next)
    {
        mAwait([this] { return smoke::OpenMessageBox() == nullptr && Active(mWindow()) != nullptr; },
               "the window did not come back with the keys in it after No to " + after, [this, after, next] {
                   CDialogBase* window = mWindow();
                   if (window->mIsEnded())
                       Fail(mName() + ": No to " + after + " ended the window");
                   if (test::DialogSnapshot(*window) != m_seen)
                       Fail(mName() + ": No to " + after + " changed the window");
                   if (mGame().m_mode < 2)
                       Fail(mName() + ": No to " + after + " ended the game");
                   if (mDoc().m_phase != m_phase ||
                       (mDoc().m_pTableSupervisor && mDoc().m_pTableSupervisor->mGetCurrentDeal() != m_deal))
                       Fail(mName() + ": No to " + after + " changed the deal");
                   if (mMatchPlayed() != m_match)
                       Fail(mName() + ": No to " + after + " changed the match");
                   std::fprintf(stderr, "%s: %s kept after No to %s\n", kSmoke, mName().c_str(), after.c_str());
                   if (mCase().m_edit == 0)
                       return next();
                   // The caret where the typing left it, nothing selected,
                   // once the toolkit has given the edit the keys again.
                   mAwait([] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()) != nullptr; },
                          "the edit did not get the keys back after No to " + after, [this, after, next] {
                              CWx::mRunLater(kSelectionLateMs, [this, after, next] {
                                  auto* edit = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
                                  long from = -1;
                                  long to = -1;
                                  if (edit != nullptr)
                                      edit->GetSelection(&from, &to);
                                  const long end = edit != nullptr ? edit->GetLastPosition() : 0;
                                  if (edit == nullptr || from != end || to != end)
                                      Fail(mName() + ": No to " + after + " left the edit's text selected from " +
                                           std::to_string(from) + " to " + std::to_string(to) + " of " +
                                           std::to_string(end));
                                  next();
                              });
                          });
               });
    }

    // Who has played which boards of the match, with what score; empty
    // without a match.
    std::string mMatchPlayed() { return mDoc().m_pMatch ? Played(*mDoc().m_pMatch) : std::string(); }
    static std::string Played(const CMatch& match)
    {
        std::string played;
        for (const CMatchPlayer& player : match.m_players) {
            played += player.m_name + ":";
            for (int score : player.m_scores)
                played += " " + std::to_string(score);
            played += ";";
        }
        return played;
    }

    void mPressEscape() { m_input.Char(WXK_ESCAPE); }
    void mRequestClose()
    {
        if (!smoke::RequestClose(NWx::NativeOf(mWindow())))
            Fail(mName() + ": the close request could not be sent");
    }

    void mEscapeNo()
    {
        mPressEscape();
        mAwaitQuestion(false, [this] { mAwaitKept("Escape", [this] { mCloseNo(); }); });
    }
    void mCloseNo()
    {
        mRequestClose();
        mAwaitQuestion(false, [this] {
            mAwaitKept("the close request", [this] { mCase().m_cancelAndSave ? mCancelAndSave() : mYes(); });
        });
    }

    // Cancel: the Vizozu Match window again, the match as it was; its Save
    // Match, with no commentary, saves the match under the name given in
    // the file dialog, and the game ends. The match file holds Ann's board.
    void mCancelAndSave()
    {
        const std::filesystem::path folder = m_app.mDoc()->m_pGuiSettings->m_programDirectory / "Saved Matches";
        m_matchFile = folder / (std::string(kSavedMatch) + ".mtc");
        std::filesystem::remove(m_matchFile);
        std::filesystem::remove(CMatch::mDealFile(m_matchFile));
        mWindow()->mUserClick(IDCANCEL);
        auto vizozu = [this] { return smoke::OpenWindow<CVizozuMatchDlg>(mFrame()); };
        mAwait([vizozu] { return smoke::OpenMessageBox() == nullptr && Active(vizozu()) != nullptr; },
               "Cancel did not go back to the Vizozu Match window", [this] {
                   if (mMatchPlayed() != m_match)
                       Fail(mName() + ": Cancel changed the match");
                   m_board = mDoc().m_pMatch->m_players[0].m_deals[0].m_Deal;
                   m_input.Char('s', wxMOD_ALT);
                   mAwait([] { return smoke::OpenMessageBox() != nullptr; }, "Save Match asked nothing",
                          [this] { mNoCommentary(); });
               });
    }
    void mNoCommentary()
    {
        wxGenericMessageDialog* box = smoke::OpenMessageBox();
        const std::string text = box->GetMessage().utf8_str().data();
        if (text != kAddCommentary)
            Fail(mName() + ": Save Match asked \"" + text + "\"");
        box->EndModal(wxID_NO);
        const std::string folder = m_matchFile.parent_path().string();
        mAwait([folder] { return smoke::FolderIn(g_modal.mFileDialog()) == folder; },
               "Save Match opened no file dialog on the saved matches' folder", [this] {
                   smoke::PutName(g_modal.mFileDialog(), kSavedMatch);
                   const std::string named = (m_matchFile.parent_path() / kSavedMatch).string();
                   mAwait([named] { return smoke::FileIn(g_modal.mFileDialog()) == named; },
                          "the file dialog did not take the name", [this] {
                              g_modal.mFileDialog()->EndModal(wxID_OK);
                              mAwait([this] { return mGame().m_mode < 2 && smoke::OpenMessageBox() == nullptr; },
                                     "the saved match did not end the game", [this] { mCheckSavedMatch(); });
                          });
               });
    }
    void mCheckSavedMatch()
    {
        CMatch saved;
        if (saved.mLoad(m_matchFile) != CMatch::kDone) {
            Fail(mName() + ": the match saved could not be loaded from " + m_matchFile.string());
        } else if (Played(saved) != m_match || saved.m_players[0].m_deals.size() != 1 ||
                   saved.m_players[0].m_deals[0].m_Deal != m_board) {
            Fail(mName() + ": the match saved holds " + Played(saved) + " where the game had " + m_match);
        } else {
            std::fprintf(stderr, "%s: the match saved holds Ann's board\n", kSmoke);
        }
        std::filesystem::remove(m_matchFile);
        std::filesystem::remove(CMatch::mDealFile(m_matchFile));
        ++m_case;
        m_pictured = false;
        mNextCase();
    }

    // The bidding box's Escape clears the call chosen and asks nothing:
    // P chooses Pass, Escape lets it go again, and no question is up.
    void mBiddingBoxEscape()
    {
        m_input.Char('p');
        mAwait([this] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->m_selectedCall == PASS; },
               "P did not choose Pass", [this] {
                   mPressEscape();
                   mAwait([this] { return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->m_selectedCall == NO_CALL; },
                          "Escape did not clear the call chosen", [this] {
                              if (smoke::OpenMessageBox() != nullptr)
                                  Fail(mName() + ": Escape asked");
                              m_seen = test::DialogSnapshot(*mWindow());
                              mCloseNo();
                          });
               });
    }

    // Yes, to Escape in one window and to the close request in the next
    // (the bidding box's only to its close request): the opening screen.
    void mYes()
    {
        const bool byEscape = m_case % 2 == 0 && !mIsBiddingBox();
        if (byEscape)
            mPressEscape();
        else
            mRequestClose();
        mAwaitQuestion(true, [this, byEscape] {
            mAwait([this] { return mGame().m_mode < 2 && mWindow() == nullptr && smoke::OpenMessageBox() == nullptr; },
                   std::string("Yes to ") + (byEscape ? "Escape" : "the close request") + " did not end the game",
                   [this] {
                       ++m_case;
                       m_pictured = false;
                       mNextCase();
                   });
        });
    }

    std::vector<TCase> m_cases;
    std::size_t m_case = 0;
    std::string m_seen;
    int m_phase = 0;
    CDeal m_deal;
    std::string m_match;
    // Ann's board as the match held it before the save, and the file saved.
    CDeal m_board;
    std::filesystem::path m_matchFile;
    bool m_pictured = false;
    wxUIActionSimulator m_input;
};

} // namespace

int main(int argc, char** argv)
{
    g_modal.Register();
    return smoke::RunDravSmokeSteps<CClosingSmoke>(argc, argv, kSmoke);
}
