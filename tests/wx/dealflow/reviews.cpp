// Deal Complete's two review windows under a window manager (openbox),
// closed as their user closes them:
//
//   wx_reviews_smoke <pictures folder> <program folder>
//
// A deal bid to four spades by North and played for a trick and a card;
// Deal Complete over it, and its Review Bidding and Review Play beside it
// (reviews_open.png, the whole screen). The play review's close box on the
// window manager's frame, clicked with the mouse, closes it; a click into
// the bidding review and Escape on the keyboard close that one. Deal
// Complete stays up through both, unanswered, and is still the window the
// user answers (reviews_closed.png). Then it opens the two reviews again
// and Return to Main Menu ends the game. The mouse and the keys go through
// the X server. Exits with 1 when a step did not come.

#include "app/CommandIds.h"
#include "display/AuctionRecordDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx reviews smoke";
constexpr int kSettleMs = 1000;
// North opens one spade and raises South's raise to game.
constexpr const char* kDeal = "N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 52.T54.A632.K762 QT64.A83.K5.QT84";
constexpr const char* kAuction[] = {"1S", "P", "2S", "P", "4S", "P", "P", "P"};

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The whole screen as the X server shows it, kept in the folder.
void SaveScreen(const std::filesystem::path& file)
{
    if (!smoke::SaveScreenImage(file))
        Fail("no picture " + file.string());
}

// The deal at the table with its auction and a trick and a card played.
bool SetUpTheDeal(CTolvane15Doc& doc)
{
    if (!smoke::DealAtNewTable(doc, kDeal))
        return false;
    for (const char* call : kAuction) {
        // South's calls are the user's own, the others the computer's.
        doc.m_command.m_verb = doc.m_nextVerb == CV_CALL ? CV_CALL : CV_FORCE_CALL;
        doc.m_command.m_call = test::CallFromText(call);
        doc.mRunCommand(true);
        if (doc.m_lastStatus != TS_NO_ERROR)
            return false;
    }
    smoke::PlayLowestCards(doc, 5);
    return doc.m_lastStatus == TS_NO_ERROR && doc.m_pTableSupervisor->m_callCount == std::size(kAuction);
}

// A review window's native window, shown on the screen.
wxTopLevelWindow* Shown(CRecordWindow* review)
{
    auto* native = review != nullptr ? dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(review)) : nullptr;
    return native != nullptr && native->IsShownOnScreen() ? native : nullptr;
}

class CReviewsSmoke : public smoke::CDravSteps {
public:
    CReviewsSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        if (!SetUpTheDeal(*m_app.mDoc())) {
            Fail("the deal could not be bid and played");
            mStop();
            return;
        }
        smoke::WhenReady([this] { return mDealComplete() != nullptr; }, [this](bool shown) {
            if (!shown)
                return mGiveUp("Deal Complete did not show");
            CWx::mRunLater(kSettleMs, [this] { mOpenReviews([this] { mCloseByCloseBox(); }); });
        });
        // The main window shows Deal Complete modally: the steps run on
        // its event loop.
        mFrame().mPostCommand(NCmd::DealComplete);
    }

private:
    CDealCompleteDlg* mDealComplete() { return smoke::OpenWindow<CDealCompleteDlg>(mFrame()); }

    void mGiveUp(const std::string& what)
    {
        Fail(what);
        if (CDealCompleteDlg* dialog = mDealComplete())
            dialog->mEndDialog(IDCANCEL);
        mStop();
    }

    // Deal Complete is up and has not been answered.
    bool mDealCompleteStays(const std::string& after)
    {
        CDealCompleteDlg* dialog = mDealComplete();
        if (dialog == nullptr || dialog->mIsEnded()) {
            Fail(after + " ended Deal Complete");
            return false;
        }
        return true;
    }

    // Review Bidding and Review Play, both shown beside Deal Complete.
    void mOpenReviews(std::function<void()> next)
    {
        CDealCompleteDlg* dialog = mDealComplete();
        if (dialog == nullptr)
            return mGiveUp("Deal Complete went before its reviews opened");
        dialog->mUserClick(CDealCompleteDlg::IDC_REVIEW_BIDDING);
        dialog->mUserClick(CDealCompleteDlg::IDC_REVIEW_PLAY);
        smoke::WhenReady(
            [this] {
                CDealCompleteDlg* open = mDealComplete();
                return open != nullptr && Shown(open->mAuctionWindow()) != nullptr
                       && Shown(open->mPlayWindow()) != nullptr;
            },
            [this, next](bool shown) {
                if (!shown)
                    return mGiveUp("the two reviews did not show beside Deal Complete");
                CWx::mRunLater(kSettleMs, next);
            });
    }

    // The close box of the play review's frame, which the window manager
    // draws at the right end of the title bar, above the window's
    // top-right corner.
    void mCloseByCloseBox()
    {
        SaveScreen(m_folder / "reviews_open.png");
        wxTopLevelWindow* play = Shown(mDealComplete()->mPlayWindow());
        if (play == nullptr)
            return mGiveUp("the play review is not on the screen");
        const wxPoint corner = play->ClientToScreen(wxPoint(play->GetClientSize().x, 0));
        m_input.MouseMove(corner + wxPoint(-kCloseBoxFromRight, -kCloseBoxAbove));
        m_input.MouseClick();
        smoke::WhenReady(
            [this] {
                CDealCompleteDlg* dialog = mDealComplete();
                return dialog == nullptr || Shown(dialog->mPlayWindow()) == nullptr;
            },
            [this](bool closed) {
                if (!closed)
                    return mGiveUp("the play review's close box did not close it");
                if (!mDealCompleteStays("the play review's close box"))
                    return mStop();
                std::fprintf(stderr, "%s: the close box closed the play review\n", kSmoke);
                CWx::mRunLater(kSettleMs, [this] { mCloseByEscape(); });
            });
    }

    // A click into the bidding review, which the user then reads, and
    // Escape.
    void mCloseByEscape()
    {
        wxTopLevelWindow* auction = Shown(mDealComplete()->mAuctionWindow());
        if (auction == nullptr)
            return mGiveUp("the bidding review is not on the screen");
        const wxSize size = auction->GetClientSize();
        m_input.MouseMove(auction->ClientToScreen(wxPoint(size.x / 2, size.y - 8)));
        m_input.MouseClick();
        CWx::mRunLater(kSettleMs, [this] {
            m_input.Char(WXK_ESCAPE);
            smoke::WhenReady(
                [this] {
                    CDealCompleteDlg* dialog = mDealComplete();
                    return dialog == nullptr || Shown(dialog->mAuctionWindow()) == nullptr;
                },
                [this](bool closed) {
                    if (!closed)
                        return mGiveUp("Escape did not close the bidding review");
                    if (!mDealCompleteStays("Escape in the bidding review"))
                        return mStop();
                    std::fprintf(stderr, "%s: Escape closed the bidding review\n", kSmoke);
                    CWx::mRunLater(kSettleMs, [this] { mAgainAndLeave(); });
                });
        });
    }

    // Deal Complete takes its reviews again and answers as ever: Return to
    // Main Menu ends the game.
    void mAgainAndLeave()
    {
        SaveScreen(m_folder / "reviews_closed.png");
        mOpenReviews([this] {
            mDealComplete()->mUserClick(IDCANCEL);
            smoke::WhenReady([this] { return mDealComplete() == nullptr && m_app.mDoc()->m_pGameSettings->m_mode == 0; },
                             [this](bool left) {
                                 if (!left)
                                     Fail("Return to Main Menu did not end the game");
                                 mStop();
                             });
        });
    }

    // The close box's middle from the window's top-right corner (inside
    // its borders): openbox's theme draws the box some 14 pixels square
    // at the right end of a title bar some 20 pixels high.
    static constexpr int kCloseBoxFromRight = 9;
    static constexpr int kCloseBoxAbove = 11;

    wxUIActionSimulator m_input;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CReviewsSmoke>(argc, argv, kSmoke, kSettleMs);
}
