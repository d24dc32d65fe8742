// Deal Complete's two review windows under a window manager (openbox),
// closed as their user closes them:
//
//   wx_reviews_smoke <pictures folder> <program folder>
//
// A deal bid to four spades by North and played for a trick and a card;
// Deal Complete over it, and its Review Bidding and Review Play beside it
// (reviews_open.png, the whole screen). The window manager's close request
// (the close box of its frame) closes the play review; a click into the
// bidding review and Escape on the keyboard close that one. Then, with Deal
// Complete the active window, Alt+V and Escape at once open the play review
// and close it, and Alt+B and Escape the bidding review: the Escape typed
// before the window manager has given the review the keyboard is the
// review's. Deal Complete stays up through all of it, unanswered, and is
// still the window the user answers (reviews_closed.png). The play review
// closed, then mapped by the window manager all the same (as it maps one
// closed before it had mapped it), goes off the screen again and shows when
// the program shows it. Then it opens the two reviews again and Return to
// Main Menu ends the game. The mouse and
// the keys go through the X server; each step waits for what it needs.
// Exits with 1 when a step did not come.

#include "app/CommandIds.h"
#include "display/AuctionRecordDlg.h"
#include "display/DealCompleteDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx reviews smoke";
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
    return doc.m_lastStatus == TS_NO_ERROR && doc.m_pTableSupervisor->m_callCount == std::ssize(kAuction);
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
        mWhen([this] { return smoke::IsOnScreen(&mFrame()); }, "DRAV's window did not show", [this] { mDealt(); });
    }

private:
    void mDealt()
    {
        if (!SetUpTheDeal(*m_app.mDoc())) {
            Fail("the deal could not be bid and played");
            mStop();
            return;
        }
        mWhen([this] { return mDealCompleteActive(); }, "Deal Complete did not become the active window",
              [this] { mOpenReviews([this] { mCloseByCloseBox(); }); });
        // The main window shows Deal Complete modally: the steps run on
        // its event loop.
        mFrame().mPostCommand(NCmd::DealComplete);
    }

private:
    CDealCompleteDlg* mDealComplete() { return smoke::OpenWindow<CDealCompleteDlg>(mFrame()); }
    bool mDealCompleteActive()
    {
        auto* native = dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(mDealComplete()));
        return native != nullptr && native->IsActive();
    }

    void mGiveUp(const std::string& what)
    {
        Fail(what);
        if (CDealCompleteDlg* dialog = mDealComplete())
            dialog->mEndDialog(IDCANCEL);
        mStop();
    }

    // Once ready holds, next runs; else the smoke gives up with the text.
    void mWhen(std::function<bool()> ready, const std::string& missing, std::function<void()> next)
    {
        smoke::WhenReady(std::move(ready), [this, missing, next](bool happened) {
            if (!happened)
                return mGiveUp(missing);
            next();
        });
    }
    // Once wrong() finds nothing wrong, next runs; else the smoke gives up
    // with the text and what wrong() saw last.
    void mWhenRight(std::function<std::string()> wrong, const std::string& missing, std::function<void()> next)
    {
        smoke::WhenReady([wrong] { return wrong().empty(); }, [this, wrong, missing, next](bool happened) {
            if (!happened)
                return mGiveUp(missing + ": " + wrong());
            next();
        });
    }

    // Deal Complete is up and has not been answered, and no question is.
    bool mDealCompleteStays(const std::string& after)
    {
        CDealCompleteDlg* dialog = mDealComplete();
        if (dialog == nullptr || dialog->mIsEnded() || smoke::OpenMessageBox() != nullptr) {
            Fail(after + " ended Deal Complete or asked about it");
            return false;
        }
        return true;
    }

    // Review Bidding and Review Play, both on the screen beside Deal
    // Complete.
    void mOpenReviews(std::function<void()> next)
    {
        CDealCompleteDlg* dialog = mDealComplete();
        if (dialog == nullptr)
            return mGiveUp("Deal Complete went before its reviews opened");
        dialog->mUserClick(CDealCompleteDlg::IDC_REVIEW_BIDDING);
        dialog->mUserClick(CDealCompleteDlg::IDC_REVIEW_PLAY);
        mWhen(
            [this] {
                CDealCompleteDlg* open = mDealComplete();
                return open != nullptr && smoke::IsMapped(Shown(open->mAuctionWindow())) &&
                       smoke::IsMapped(Shown(open->mPlayWindow()));
            },
            "the two reviews did not show beside Deal Complete", next);
    }

    // The window manager's close request for the play review, as its close
    // box sends it.
    void mCloseByCloseBox()
    {
        SaveScreen(m_folder / "reviews_open.png");
        if (!smoke::RequestClose(Shown(mDealComplete()->mPlayWindow())))
            return mGiveUp("no close request could be sent to the play review");
        mWhen(
            [this] {
                CDealCompleteDlg* dialog = mDealComplete();
                return dialog == nullptr || Shown(dialog->mPlayWindow()) == nullptr;
            },
            "the close request did not close the play review",
            [this] {
                if (!mDealCompleteStays("the play review's close box"))
                    return mStop();
                std::fprintf(stderr, "%s: the close box closed the play review\n", kSmoke);
                mCloseByEscape();
            });
    }

    // A click into the bidding review, which the user then reads, and
    // Escape once it has the keyboard.
    void mCloseByEscape()
    {
        wxTopLevelWindow* auction = Shown(mDealComplete()->mAuctionWindow());
        if (auction == nullptr)
            return mGiveUp("the bidding review is not on the screen");
        const wxSize size = auction->GetClientSize();
        m_input.MouseMove(auction->ClientToScreen(wxPoint(size.x / 2, size.y - 8)));
        m_input.MouseClick();
        mWhen(
            [this] {
                wxTopLevelWindow* review = Shown(mDealComplete()->mAuctionWindow());
                return review != nullptr && review->IsActive();
            },
            "a click did not make the bidding review the active window",
            [this] {
                m_input.Char(WXK_ESCAPE);
                mWhen(
                    [this] {
                        CDealCompleteDlg* dialog = mDealComplete();
                        return dialog == nullptr || Shown(dialog->mAuctionWindow()) == nullptr;
                    },
                    "Escape did not close the bidding review",
                    [this] {
                        if (!mDealCompleteStays("Escape in the bidding review"))
                            return mStop();
                        std::fprintf(stderr, "%s: Escape closed the bidding review\n", kSmoke);
                        mKeyAndEscape('V', "Alt+V", [this](CDealCompleteDlg& d) { return d.mPlayWindow(); },
                                      [this] {
                                          mKeyAndEscape('B', "Alt+B",
                                                        [](CDealCompleteDlg& d) { return d.mAuctionWindow(); },
                                                        [this] { mMappedAfterClosing([this] { mAgainAndLeave(); }); });
                                      });
                    });
            });
    }

    // With Deal Complete the active window (it takes the keys back from
    // the review that closed), its review's key and Escape at once: the
    // review opens and Escape closes it, Deal Complete stays.
    void mKeyAndEscape(int letter, const std::string& name,
                       std::function<CRecordWindow*(CDealCompleteDlg&)> review, std::function<void()> next)
    {
        mWhen([this] { return mDealCompleteActive(); },
              "Deal Complete did not take the keys back from the review that closed", [=, this] {
                  // The review there now (closed), which the key replaces.
                  const CRecordWindow* closed = review(*mDealComplete());
                  const std::weak_ptr<void> before = closed != nullptr ? closed->mLifeToken() : std::weak_ptr<void>();
                  const bool none = closed == nullptr;
                  m_input.Char(letter, wxMOD_ALT);
                  m_input.Char(WXK_ESCAPE);
                  // What stands of the review now, or nothing once it opened
                  // and closed again (or Deal Complete went).
                  const auto seen = [=, this]() -> std::string {
                      CDealCompleteDlg* dialog = mDealComplete();
                      if (dialog == nullptr || smoke::OpenMessageBox() != nullptr)
                          return {};
                      CRecordWindow* opened = review(*dialog);
                      if (opened == nullptr || !(none || before.expired()))
                          return "no review opened";
                      if (Shown(opened) == nullptr)
                          return {};
                      auto* native = dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(opened));
                      return std::string("the review still shown (") +
                             (smoke::IsMapped(native) ? "on the screen" : "not on the screen") + "), " +
                             (native != nullptr && native->IsActive() ? "the active window"
                                                                      : "not the active window") +
                             (mDealCompleteActive() ? ", Deal Complete active" : "");
                  };
                  mWhenRight(
                      seen, name + " and Escape did not open and close the review",
                      [=, this] {
                          if (!mDealCompleteStays("Escape at once after " + name))
                              return mStop();
                          std::fprintf(stderr, "%s: Escape at once after %s closed the review\n", kSmoke,
                                       name.c_str());
                          next();
                      });
              });
    }

    // The play review closed, then mapped by the window manager all the
    // same (as the manager maps a review closed by Escape typed with its
    // key, before the manager had mapped it): the program's close stands,
    // the review goes off the screen again and is not taken for shown, and
    // the program shows it again when it asks.
    void mMappedAfterClosing(std::function<void()> next)
    {
        CDealCompleteDlg* dialog = mDealComplete();
        if (dialog == nullptr)
            return mGiveUp("Deal Complete went before its reviews opened again");
        dialog->mUserClick(CDealCompleteDlg::IDC_REVIEW_PLAY);
        mWhen([this] { return smoke::IsMapped(Shown(mDealComplete()->mPlayWindow())); },
              "the play review did not show", [this, next] {
                  CRecordWindow* play = mDealComplete()->mPlayWindow();
                  wxWindow* native = NWx::NativeOf(play);
                  play->mUserEscape();
                  mWhen([native] { return !native->IsShown() && !smoke::IsMapped(native); },
                        "Escape did not close the play review", [this, native, next] {
                            // The toolkit's show that the manager's map brings.
                            auto mapped = std::make_shared<bool>(false);
                            native->Bind(wxEVT_SHOW, [mapped](wxShowEvent& event) {
                                *mapped = *mapped || event.IsShown();
                                event.Skip();
                            });
                            if (!smoke::MapFromElsewhere(native))
                                return mGiveUp("the play review could not be mapped");
                            mWhenRight(
                                [native, mapped]() -> std::string {
                                    const bool onScreen = smoke::IsMapped(native);
                                    if (!*mapped)
                                        return "the window manager has not mapped it yet";
                                    if (native->IsShown() || onScreen)
                                        return std::string("it is ") + (native->IsShown() ? "shown" : "hidden") +
                                               (onScreen ? ", on the screen" : ", off the screen");
                                    return {};
                                },
                                "the closed play review mapped by the window manager did not go",
                                [this, native, next] {
                                    if (!mDealCompleteStays("the closed play review mapped again"))
                                        return mStop();
                                    std::fprintf(stderr, "%s: the closed play review mapped again went\n", kSmoke);
                                    // Shown again by the program, it shows.
                                    mDealComplete()->mPlayWindow()->mShowWindow(true);
                                    mWhen([native] { return native->IsShown() && smoke::IsMapped(native); },
                                          "the play review shown again did not show", [this, native, next] {
                                              mDealComplete()->mPlayWindow()->mUserEscape();
                                              mWhen([native] { return !native->IsShown(); },
                                                    "Escape did not close the play review shown again", next);
                                          });
                                });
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

    wxUIActionSimulator m_input;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CReviewsSmoke>(argc, argv, kSmoke);
}
