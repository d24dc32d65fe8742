// A game of ordinary play on the desktop back-end, as a player goes
// through it:
//
//   wx_dealflow_smoke <pictures folder> <program folder>
//
// File > Play Vizozu deals the first deal: "Start Bidding"
// (start_bidding.png) is asked for the contract to be specified, "Specify
// Contract" (specify_contract.png) shows every hand at the table behind it
// with its "Show All" (specify_contract_show_all.png: the main window runs
// the command the open dialog posts), hides them again and is cancelled, so
// the deal is bid after all: South's calls go in through the bidding box's
// buttons (the calls the engine would make), the feedback window ends the
// auction (deal_feedback.png) and OK starts the play. South's cards are played as
// clicked, the "Last Trick" window follows the tricks (last_trick.png), the
// two reviews open from the menu either side of the trick, and
// in the middle of the play "Claim" shows its choices (claim.png). "Deal
// Complete" comes after the last trick; its two reviews open beside it
// (review_bidding.png, review_play.png, and all of them over the table as
// deal_complete.png); with Newspaper faces the hands as text make room for
// them (deal_complete_newspaper.png) and take their room again once the
// play review is closed and the bidding review dragged off the table
// (deal_complete_newspaper_reviews_gone.png). Score this Deal brings the
// duplicate replay, which the computer bids and plays, then the next deal,
// whose hands are turned with "Rotate Hands" (rotate_hands.png). "Select
// Dealer and Vulnerability" (select_dealer_vulnerability.png) and the
// message that closes itself (timed_message.png) are shown over the table;
// Game > Return To Main Menu ends the game.
//
// Message boxes are answered as the user who presses their default
// button. Exits with 1 when a step did not come or a picture was not saved.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/AuctionRecordDlg.h"
#include "display/ClaimDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/ScoreSheets.h"
#include "display/LastTrickDlg.h"
#include "display/PlayRecordDlg.h"
#include "display/RotateHandsDlg.h"
#include "display/SelectDealerAndVulnerabilityDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "display/TimedMessageDlg.h"
#include "tests/support/LegalCard.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include "platform/wx/WxPlacement.h"
#include "platform/wx/WxSupport.h"

#include <chrono>
#include <vector>

namespace {

constexpr const char* kSmoke = "wx deal flow smoke";
constexpr int kTickMs = 100;
// The whole game's patience, in time on the clock: a tick is 100 ms only
// on a quiet machine. It ends before ctest's limit for the test (120 s), so
// a run that does not get on says which step it waited for and what it saw.
constexpr int kPatienceMs = 95000;
// The deal source's number the game starts from.
constexpr int kFirstDealNumber = 2;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenMessageBox;
using smoke::OpenWindow;


// Every message box is answered with its default button once it shows on
// the screen, as a user reading it and pressing Enter would; on its own
// timer, since a message box can come up while the game's step waits for
// it.
void AnswerMessageBoxes()
{
    wxGenericMessageDialog* box = OpenMessageBox();
    if (box != nullptr && smoke::OnScreen(box)) {
        std::fprintf(stderr, "%s: answered \"%s\"\n", kSmoke, box->GetMessage().utf8_str().data());
        box->EndModal((box->GetMessageDialogStyle() & wxYES_NO) != 0 ? wxID_YES : wxID_OK);
    }
    CWx::mRunLater(kTickMs, [] { AnswerMessageBoxes(); });
}

class CDealFlow : smoke::CTimedSmoke {
public:
    CDealFlow(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CTimedSmoke(kSmoke, backend, std::move(folder), kTickMs), m_app(app)
    {
    }

    void mStart()
    {
        CGameSettings& game = *mDoc().m_pGameSettings;
        game.m_dealSourceType = 1;
        game.m_dealSource.m_kind = 1;
        game.m_newStyleDealNumbers = false;
        game.m_dealSource.m_oldStyleNumber = kFirstDealNumber;
        game.m_ScoringMethod = 0;
        AnswerMessageBoxes();
        if (!mFrame().mUserCommand(NCmd::PlayVizozu)) {
            Fail("File > Play Vizozu is not enabled on the opening screen");
            mStop();
            return;
        }
        mSchedule();
    }

private:
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    CTolvaneView& mView() { return *m_app.mView(); }
    void mSchedule()
    {
        CWx::mRunLater(kTickMs, [this] { mTick(); });
    }

    void mTick()
    {
        m_waited = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started).count());
        if (m_waited > kPatienceMs) {
            Fail("the game did not get on in " + std::to_string(kPatienceMs / 1000) + " s: waited for " + m_step +
                 ", saw " + mSeen());
            mStop();
            return;
        }
        if (OpenMessageBox() != nullptr) {
            mSchedule();
            return;
        }
        CMainFrame& frame = mFrame();
        bool done = false;
        if (auto* dialog = OpenWindow<CStartBiddingDlg>(frame))
            mOnStartBidding(*dialog);
        else if (auto* dialog = OpenWindow<CSpecifyContractDlg>(frame))
            mOnSpecifyContract(*dialog);
        else if (auto* dialog = OpenWindow<CRotateHandsDlg>(frame))
            mOnRotateHands(*dialog);
        else if (auto* dialog = OpenWindow<CPracticeFeedbackDlg>(frame))
            mOnFeedback(*dialog);
        else if (auto* dialog = OpenWindow<CDealCompleteDlg>(frame))
            mOnDealComplete(*dialog);
        else if (auto* dialog = OpenWindow<CDuplicateScoreDlg>(frame))
            mOnScoreSheet(*dialog);
        else
            done = mDriveGame();
        if (done)
            mStop();
        else
            mSchedule();
    }

    void mOnStartBidding(CStartBiddingDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        if (m_startBiddings++ == 0) {
            m_step = "Start Bidding";
            mShoot(dialog, "start_bidding.png");
            dialog.mUserClick(CStartBiddingDlg::IDC_SPECIFY);
        } else {
            m_step = "the next deal's Start Bidding";
            dialog.mUserClick(CStartBiddingDlg::IDC_ROTATE);
        }
    }

    // Specify Contract's picture; then "Show All" in it, whose command runs
    // in the main window while the dialog stays open: every hand shows at
    // the table behind it (specify_contract_show_all.png). A second click
    // hides them again, and the dialog is cancelled.
    void mOnSpecifyContract(CSpecifyContractDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        const CFixedLenVecPlayer4<bool>& shown = mDoc().m_pGuiSettings->m_showHand;
        auto allToggled = [&] {
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                if (shown[seat] == m_shownBeforeShowAll[seat])
                    return false;
            return true;
        };
        if (m_showAllClicks == 0) {
            m_step = "Specify Contract";
            if (mDoc().m_pTableSupervisor->m_callCount != 0)
                Fail("Specify Contract left calls in the auction");
            mShoot(dialog, "specify_contract.png");
            m_shownBeforeShowAll = shown;
            dialog.mUserClick(CSpecifyContractDlg::IDC_SHOW_ALL);
            m_showAllClicks = 1;
            m_step = "Show All posted from the open Specify Contract: the hands shown";
            return;
        }
        // The posted command has run once the hands have changed, and the
        // program is idle.
        if (mView().mIsBusy())
            return;
        if (m_showAllClicks == 1) {
            if (!allToggled())
                return;
            mSaveOverTable({&dialog}, "specify_contract_show_all.png");
            dialog.mUserClick(CSpecifyContractDlg::IDC_SHOW_ALL);
            m_showAllClicks = 2;
            m_step = "Show All clicked again: the hands it had shown hidden";
            return;
        }
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (shown[seat] != m_shownBeforeShowAll[seat])
                return;
        dialog.mUserClick(IDCANCEL);
    }

    void mOnRotateHands(CRotateHandsDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "Rotate Hands";
        mShoot(dialog, "rotate_hands.png");
        m_handsBeforeRotation = mDoc().m_pTableSupervisor->mGetCurrentDeal();
        dialog.mUserClick(CRotateHandsDlg::IDC_NORTH);
        dialog.mUserClick(IDOK);
        m_rotated = true;
    }

    void mOnFeedback(CPracticeFeedbackDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "the feedback window after the auction";
        if (m_feedbacks++ == 0)
            mShoot(dialog, "deal_feedback.png");
        dialog.mUserClick(IDOK);
    }

    void mOnDealComplete(CDealCompleteDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        // Its newspaper steps say what they wait for.
        if (m_newspaperStep == 0 || m_dealsComplete > 0)
            m_step = "Deal Complete";
        if (m_dealsComplete > 0) {
            ++m_dealsComplete;
            dialog.mUserClick(IDOK);
            return;
        }
        if (dialog.mAuctionWindow() == nullptr) {
            dialog.mUserClick(CDealCompleteDlg::IDC_REVIEW_BIDDING);
            dialog.mUserClick(CDealCompleteDlg::IDC_REVIEW_PLAY);
            return;
        }
        CAuctionRecordDlg& auction = *dialog.mAuctionWindow();
        CPlayRecordDlg& play = *dialog.mPlayWindow();
        // The reviews on the screen too.
        if (m_newspaperStep == 0 && (!smoke::IsOnScreen(&auction) || !smoke::IsOnScreen(&play)))
            return;
        if (m_newspaperStep == 0) {
            const TRect own = dialog.mWindowRect();
            if (auction.mWindowRect().right != own.left || auction.mWindowRect().top != own.top)
                Fail("the bidding review is not beside the dialog on its left");
            if (play.mWindowRect().left != own.right || play.mWindowRect().top != own.top)
                Fail("the play review is not beside the dialog on its right");
            mShoot(auction, "review_bidding.png");
            mShoot(play, "review_play.png");
            mSaveOverTable({&dialog, &auction, &play}, "deal_complete.png");
        }
        if (mNewspaperReviews(dialog, auction, play))
            return;
        ++m_dealsComplete;
        dialog.mUserClick(IDOK);
    }

    // The hands as text where the view last drew them, on the screen.
    std::vector<TRect> mHandsAsText()
    {
        std::vector<TRect> hands;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (const std::optional<TRect> hand = mDoc().mHandRect(seat))
                hands.push_back(mView().mClientToScreen(*hand));
        return hands;
    }

    // Newspaper faces behind Deal Complete and its reviews: the hands as
    // text make room for the reviews (deal_complete_newspaper.png); once
    // the play review is closed by its close box and the bidding review
    // dragged off the table onto the information column, they take their
    // room again (deal_complete_newspaper_reviews_gone.png). Then the
    // regular faces again. True while the steps go on.
    bool mNewspaperReviews(CDealCompleteDlg& dialog, CAuctionRecordDlg& auction, CPlayRecordDlg& play)
    {
        // Each step once the one before has taken effect: the newspaper
        // faces taken (and the bidding review no longer held in its place),
        // the play review gone from the screen and the bidding review where
        // it was dragged; the program idle.
        if (mView().mIsBusy())
            return true;
        if (m_newspaperStep == 1 && mDoc().m_pGuiSettings->m_CardFaces != 0)
            return true;
        // The drag is the user's once the bidding review has stood in its
        // place: while it shows anew, the back-end holds it there and takes
        // a move away for the window manager's placing, which it undoes.
        if (m_newspaperStep == 1 && NWx::IsHeld(NWx::NativeOf(&auction))) {
            m_step = "the bidding review standing in its place, no longer held there, to be dragged";
            return true;
        }
        if (m_newspaperStep == 2 && (smoke::IsOnScreen(&play) || auction.mWindowRect().left != m_draggedTo))
            return true;
        switch (m_newspaperStep++) {
        case 0:
            m_step = "Newspaper faces taken behind Deal Complete";
            mFrame().mExecuteCommand(NCmd::CardFacesNewspaper);
            return true;
        case 1: {
            m_step = "the play review closed and the bidding review where it was dragged";
            mSaveOverTable({&dialog, &auction, &play}, "deal_complete_newspaper.png");
            // On this small screen West's and East's hands stand under the
            // reviews whatever their size: they take the smallest.
            m_squeezed = mHandsAsText();
            play.mNativeClose();
            // Dragged by the user, partly off the screen: the window system
            // moves it, the program learns where it went.
            const CGuiSettings& gui = *mDoc().m_pGuiSettings;
            const int column = gui.m_WinPos_x + gui.m_WinSize_cx - gui.m_TableTextColWidth;
            m_draggedTo = column;
            if (wxWindow* native = NWx::NativeOf(&auction))
                native->Move(column, auction.mWindowRect().top);
            return true;
        }
        case 2: {
            m_step = "the regular faces again behind Deal Complete";
            mSaveOverTable({&dialog, &auction}, "deal_complete_newspaper_reviews_gone.png");
            const std::vector<TRect> roomy = mHandsAsText();
            if (roomy.size() != 4 || m_squeezed.size() != 4 || roomy.front().mWidth() <= m_squeezed.front().mWidth())
                Fail("the hands drawn as text did not take their room again once the reviews had gone");
            for (const TRect& hand : roomy)
                if (!hand.mIntersect(auction.mWindowRect()).mIsEmpty())
                    Fail("a hand drawn as text lies under the bidding review moved away");
            mFrame().mExecuteCommand(NCmd::CardFacesRegular);
            return true;
        }
        default:
            return false;
        }
    }

    // The score sheet after each table: its picture once, then OK.
    void mOnScoreSheet(CDuplicateScoreDlg& dialog)
    {
        if (!smoke::IsOnScreen(&dialog))
            return;
        m_step = "the score sheet";
        if (!m_sheetShot) {
            mShoot(dialog, "duplicate_score.png");
            m_sheetShot = true;
        }
        dialog.mUserClick(IDOK);
    }

    // The main window with the windows drawn over it where they stand. The
    // table is its own picture: the screen's copy of it can lag behind its
    // latest drawing.
    void mSaveOverTable(std::vector<CWindowBase*> windows, const char* name)
    {
        CMainFrame& frame = mFrame();
        const auto framePicture = m_backend.mCaptureWindow(frame);
        windows.insert(windows.begin(), &mView());
        std::vector<std::optional<CBitmap>> pictures;
        for (CWindowBase* window : windows)
            pictures.push_back(m_backend.mCaptureWindow(*window));
        if (!framePicture) {
            Fail("the main window could not be captured");
            return;
        }
        const TRect frameRect = frame.mWindowRect();
        const bool saved = CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
            canvas.mDrawBitmap(*framePicture, {0, 0});
            for (std::size_t i = 0; i < windows.size(); ++i)
                if (pictures[i]) {
                    const TPoint at = windows[i]->mClientToScreen(TPoint{0, 0});
                    canvas.mDrawBitmap(*pictures[i], {at.x - frameRect.left, at.y - frameRect.top});
                }
        }, (m_folder / name).string());
        if (!saved)
            Fail(std::string("no picture ") + name);
    }

    // The user's part of the game when no dialog asks for anything: calls
    // through the box, cards, a click that ends the pause after a trick.
    // True once the game is over.
    bool mDriveGame()
    {
        CTolvane15Doc& doc = mDoc();
        CMainFrame& frame = mFrame();
        if (mView().mIsBusy())
            return false;
        if (m_ended)
            return doc.m_pTableSupervisor == nullptr && doc.m_pGameSettings->m_mode == 0;
        if (!doc.m_pTableSupervisor)
            return false;
        CTableSupervisor& table = *doc.m_pTableSupervisor;
        const bool boxShown = frame.m_pAuctionDlg && frame.m_pAuctionDlg->mHasWindow();
        if (m_rotated && boxShown) {
            mCheckRotation();
            mShowTheLastDialogs();
            return false;
        }
        if (mView().m_trickPause) {
            m_step = "the pause after a trick";
            mView().OnLButtonDown({5, 5}, 0);
            return false;
        }
        if (doc.m_nextVerb == CV_CALL && boxShown) {
            m_step = "South's call";
            doc.m_command.m_verb = CV_HINT_CALL;
            doc.mRunCommand(false);
            frame.m_pAuctionDlg->mUserClick(CAuctionDlg::mButtonOfCall(table.m_engineCall));
            return false;
        }
        // The play begins once the feedback window has closed the bidding.
        if (!boxShown && doc.m_nextVerb == CV_PLAY &&
            (doc.m_phase == START_OF_CARDPLAY || doc.m_phase == DURING_CARDPLAY)) {
            m_step = "the user's card";
            if (m_dealsComplete == 0 && !mWatchTheTricks(table))
                return false;
            mView().mPlayCard(test::LowestLegalCard(table));
        }
        return false;
    }

    // The last-trick window from the first trick on, its picture after the
    // third, and the claim's choices once six tricks are played. False
    // while the play waits for the last-trick window to show on the screen.
    bool mWatchTheTricks(const CTableSupervisor& table)
    {
        CMainFrame& frame = mFrame();
        if (!frame.m_pLastTrickDlg && table.m_trickNumber >= 1) {
            frame.m_pLastTrickDlg = std::make_unique<CLastTrickDlg>(mDoc(), &frame);
            frame.m_pLastTrickDlg->mShowLastTrick();
        }
        if (frame.m_pLastTrickDlg && !m_lastTrickShot && !smoke::IsOnScreen(frame.m_pLastTrickDlg.get())) {
            m_step = "the last-trick window on the screen";
            return false;
        }
        if (!m_lastTrickShot && table.m_trickNumber >= 3 && frame.m_pLastTrickDlg) {
            m_lastTrickShot = true;
            if (frame.m_pLastTrickDlg->mGetDlgItemText(CLastTrickDlg::IDC_TOP).empty())
                Fail("the last-trick window shows no card");
            mShoot(*frame.m_pLastTrickDlg, "last_trick.png");
            mReviewDuringThePlay();
        }
        if (!m_claimShot && table.m_trickNumber >= 6) {
            m_claimShot = true;
            CClaimDlg claim(table, table.m_seatToAct, &frame);
            smoke::WhenOnScreen(kSmoke, [&claim] { return &claim; }, "the claim", [this, &claim](bool shown) {
                if (!shown)
                    Fail("the claim never showed");
                if (claim.mItemCount(CClaimDlg::IDC_TRICKS) != 13 - mDoc().m_pTableSupervisor->m_trickNumber + 1)
                    Fail("the claim does not offer every number of tricks left");
                mShoot(claim, "claim.png");
                claim.mUserClick(IDCANCEL);
            });
            if (claim.mDoModal() != IDCANCEL)
                Fail("the claim did not end with Cancel");
        }
        return true;
    }

    // Review the Bidding and Review the Play from the menu in the play:
    // each stands clear of the other and of the trick.
    void mReviewDuringThePlay()
    {
        CMainFrame& frame = mFrame();
        if (!frame.mUserCommand(NCmd::ReviewBidding) || !frame.mUserCommand(NCmd::ReviewPlay) ||
            !frame.m_pReviewBiddingWnd || !frame.m_pReviewPlayWnd) {
            Fail("the reviews did not open in the play");
            return;
        }
        const TRect trick = mView().mClientToScreen(mDoc().m_pGuiSettings->m_area1Rect);
        const TRect bidding = frame.m_pReviewBiddingWnd->mWindowRect();
        const TRect play = frame.m_pReviewPlayWnd->mWindowRect();
        if (trick.mIsEmpty() || !bidding.mIntersect(play).mIsEmpty() || !bidding.mIntersect(trick).mIsEmpty() ||
            !play.mIntersect(trick).mIsEmpty())
            Fail("a review window covers the other or the trick");
        std::fprintf(stderr, "%s: trick (%d, %d)-(%d, %d), bidding (%d, %d)-(%d, %d), play (%d, %d)-(%d, %d)\n",
                     kSmoke, trick.left, trick.top, trick.right, trick.bottom, bidding.left, bidding.top, bidding.right,
                     bidding.bottom, play.left, play.top, play.right, play.bottom);
        frame.mCloseReviewWindows();
    }

    void mCheckRotation()
    {
        if (m_rotationChecked)
            return;
        m_rotationChecked = true;
        const CDeal now = mDoc().m_pTableSupervisor->mGetCurrentDeal();
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (!(now.mHand((seat + 2) % 4) == m_handsBeforeRotation.mHand(seat)))
                Fail("Rotate Hands did not bring North's hand to South");
    }

    // Select Dealer and Vulnerability and the message that closes itself,
    // over the table; then the game ends from the menu.
    void mShowTheLastDialogs()
    {
        CMainFrame& frame = mFrame();
        m_step = "the last dialogs";
        CSelectDealerAndVulnerabilityDlg dealer(&frame);
        smoke::WhenOnScreen(kSmoke, [&dealer] { return &dealer; }, "Select Dealer and Vulnerability",
                            [this, &dealer](bool shown) {
            if (!shown)
                Fail("Select Dealer and Vulnerability never showed");
            mShoot(dealer, "select_dealer_vulnerability.png");
            dealer.mUserClick(CSelectDealerAndVulnerabilityDlg::IDC_NORTH + WEST);
            dealer.mUserClick(IDOK);
        });
        if (dealer.mDoModal() != IDOK || dealer.m_dealer != WEST)
            Fail("Select Dealer and Vulnerability did not take West");

        CTimedMessageDlg message(&frame);
        message.m_seconds = 2;
        message.m_text = "Your partner has left the table.";
        // The message closes itself: the wait ends there too.
        auto open = std::make_shared<bool>(true);
        smoke::WhenReadyLater([open, &message] { return !*open || smoke::IsOnScreen(&message); },
                         [this, open, &message](bool) {
                             if (!*open)
                                 Fail("the timed message closed before it showed on the screen");
                             else if (!smoke::IsOnScreen(&message))
                                 Fail("waited for the timed message on the screen, saw " +
                                      smoke::ScreenText(&message));
                             else
                                 mShoot(message, "timed_message.png");
                         });
        const int closed = message.mDoModal();
        *open = false;
        if (closed != IDCANCEL)
            Fail("the timed message did not close itself");

        m_step = "Return To Main Menu";
        m_ended = true;
        if (!frame.mUserCommand(NCmd::ReturnToMainMenu))
            Fail("Game > Return To Main Menu is not enabled");
    }

    // What the game shows now, for a step that gave up.
    std::string mSeen()
    {
        CMainFrame& frame = mFrame();
        CTolvane15Doc& doc = mDoc();
        std::string seen;
        auto add = [&seen](const std::string& text) { seen += (seen.empty() ? "" : "; ") + text; };
        auto dialog = [&](const char* name, CWindowBase* window) {
            if (window != nullptr)
                add(std::string(name) + ": " + smoke::ScreenText(window));
        };
        if (wxGenericMessageDialog* box = OpenMessageBox())
            add(std::string("a message box \"") + box->GetMessage().utf8_str().data() + "\"");
        dialog("Start Bidding", OpenWindow<CStartBiddingDlg>(frame));
        dialog("Specify Contract", OpenWindow<CSpecifyContractDlg>(frame));
        dialog("Rotate Hands", OpenWindow<CRotateHandsDlg>(frame));
        dialog("the feedback window", OpenWindow<CPracticeFeedbackDlg>(frame));
        dialog("the score sheet", OpenWindow<CDuplicateScoreDlg>(frame));
        if (auto* complete = OpenWindow<CDealCompleteDlg>(frame)) {
            dialog("Deal Complete", complete);
            dialog("its bidding review", complete->mAuctionWindow());
            if (complete->mAuctionWindow() != nullptr)
                add(std::string("the bidding review ") +
                    (NWx::IsHeld(NWx::NativeOf(complete->mAuctionWindow())) ? "held" : "not held") + " in its place");
            dialog("its play review", complete->mPlayWindow());
            add("card faces " + std::to_string(doc.m_pGuiSettings->m_CardFaces) + ", the bidding review dragged to " +
                std::to_string(m_draggedTo));
        }
        add(std::string("the view ") + (mView().mIsBusy() ? "busy" : "idle") +
            (mView().m_trickPause ? ", in the pause after a trick" : ""));
        add(std::string("the bidding box ") +
            (frame.m_pAuctionDlg && frame.m_pAuctionDlg->mHasWindow() ? "shown" : "not shown"));
        if (const CTableSupervisor* table = doc.m_pTableSupervisor.get())
            add("phase " + std::to_string(doc.m_phase.load()) + ", next verb " + std::to_string(doc.m_nextVerb) +
                ", seat to act " + std::to_string(table->m_seatToAct) + ", trick " +
                std::to_string(table->m_trickNumber) + ", " + std::to_string(m_dealsComplete) +
                " deals complete");
        else
            add("no table");
        return seen;
    }

    CTolvane15App& m_app;
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::string m_step = "File > Play Vizozu";
    int m_startBiddings = 0;
    int m_feedbacks = 0;
    int m_dealsComplete = 0;
    int m_newspaperStep = 0;
    std::vector<TRect> m_squeezed; // the hands as text beside the reviews
    bool m_sheetShot = false;
    int m_showAllClicks = 0;
    int m_draggedTo = 0; // where the bidding review was dragged
    CFixedLenVecPlayer4<bool> m_shownBeforeShowAll;
    bool m_lastTrickShot = false;
    bool m_claimShot = false;
    bool m_rotated = false;
    bool m_rotationChecked = false;
    bool m_ended = false;
    CDeal m_handsBeforeRotation;
};

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CDealFlow> flow;
    return smoke::RunDravSmoke(
        argc, argv, "wx_dealflow_smoke",
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            flow = std::make_unique<CDealFlow>(app, backend, folder);
            flow->mStart();
            return true;
        },
        [&] { flow.reset(); });
}
