// Two DRAVs at one online table on the desktop back-end, a deal passed out:
//
//   wx_online_passed_out_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Pass club" on the left half of
// the screen and sits South; it starts itself again as Gil (with --guest
// and the port), who joins from the right half, sits North and is ready.
// Hal deals the first deal the engine passes out, and each passes with the
// bidding box's Pass at his turn. Gil's window at the end of the auction
// reads "Passed Out" with "Rebid" greyed (online_passed_out.png, the whole
// screen); Escape, a key of the virtual screen, asks before Gil leaves the
// table (online_leave_question.png), a click on No answers it, the window
// comes again (online_passed_out_again.png) and Return closes it; both
// tables then show the deal's Deal Complete (online_deal_complete.png).
// Leaving from there, Return answers the question before leaving with its
// default, No, and the table stays; a click on Yes leaves it.
// Exits with 1 when a step did not come, Gil left the table or the guest
// failed.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "display/DealCompleteDlg.h"
#include "platform/ui/Ids.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/uiaction.h>

#include <cstring>
#include <functional>
#include <optional>

#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kLeaveQuestion = "Are you sure you want to leave the online table and return to the main menu?";

using smoke::OpenWindow;
using smoke::WhenReady;

class CPassSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // The whole screen: both programs and the windows over them.
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }

    // Once the window (found anew at each look) shows on the screen and,
    // with keys, the X server gives the keys typed to it, the next step; a
    // failure saying what did not come when not.
    void mWhenShown(std::function<wxWindow*()> window, bool keys, const std::string& what,
                    std::function<void()> then)
    {
        WhenReady([window, keys] {
            wxWindow* shown = window();
            return smoke::IsMapped(shown) && (!keys || smoke::HasInputFocus(shown));
        },
                  [this, window, keys, what, then](bool shown) {
                      if (!shown) {
                          wxWindow* there = window();
                          mGiveUp(what + (there == nullptr             ? ": it is not there"
                                          : !smoke::IsMapped(there)    ? ": it does not show on the screen"
                                                                       : ": the keys go elsewhere"));
                          return;
                      }
                      then();
                  });
    }
    static wxWindow* mShownBox() { return smoke::OpenMessageBox(); }
    wxWindow* mFeedbackWindow()
    {
        CPracticeFeedbackDlg* window = OpenWindow<CPracticeFeedbackDlg>(mFrame());
        return window != nullptr ? NWx::NativeOf(window) : nullptr;
    }

    // Passes with the bidding box at each of the seat's turns until the
    // window at the end of the auction is up; then the next step.
    void mPassUntilTheEnd(TPlayer seat, std::function<void(CPracticeFeedbackDlg&)> atTheEnd)
    {
        WhenReady(
            [this, seat] {
                if (OpenWindow<CPracticeFeedbackDlg>(mFrame()) != nullptr)
                    return true;
                const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
                CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
                if (table != nullptr && box != nullptr && box->mHasWindow() && !m_app.mView()->mIsBusy() &&
                    table->m_seatToAct == seat && mDoc().m_nextVerb == CV_CALL && table->m_callCount != m_passedAt) {
                    m_passedAt = table->m_callCount;
                    box->mUserClick(CAuctionDlg::kPassId);
                }
                return false;
            },
            [this, atTheEnd](bool ended) {
                if (!ended) {
                    mGiveUp("the auction came to no end");
                    return;
                }
                mWhenShown([this] { return mFeedbackWindow(); }, false,
                           "the window at the end of the auction on the screen", [this, atTheEnd] {
                               if (CPracticeFeedbackDlg* window = OpenWindow<CPracticeFeedbackDlg>(mFrame()))
                                   atTheEnd(*window);
                               else
                                   mGiveUp("the window at the end of the auction went");
                           });
            },
            -smoke::kPatienceMs);
    }

    // A key of the virtual screen.
    static void mPress(int key)
    {
        wxUIActionSimulator keys;
        keys.Char(key);
    }
    // A click with the pointer on the message box's button; false when it
    // has none such.
    static bool mClickBoxButton(wxGenericMessageDialog& box, int id)
    {
        wxWindow* button = box.FindWindow(id);
        if (button == nullptr)
            return false;
        wxUIActionSimulator mouse;
        mouse.MouseMove(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
        mouse.MouseClick();
        return true;
    }

    // Return to Main Menu in Deal Complete asks before leaving the table,
    // No its default: Return keeps the table and Deal Complete comes again.
    // Asked again, a click on Yes leaves the table; then the program ends.
    void mLeave(bool defaultTried = false)
    {
        // The click once Deal Complete shows on the screen with no question
        // over it.
        mWhenShown(
            [this]() -> wxWindow* {
                CDealCompleteDlg* complete = OpenWindow<CDealCompleteDlg>(mFrame());
                return complete != nullptr && smoke::OpenMessageBox() == nullptr ? NWx::NativeOf(complete) : nullptr;
            },
            false, "Deal Complete on the screen before the table was left",
            [this, defaultTried] { mReturnToMainMenu(defaultTried); });
    }

    void mReturnToMainMenu(bool defaultTried)
    {
        CDealCompleteDlg* complete = OpenWindow<CDealCompleteDlg>(mFrame());
        // The question holds the keys: Return its default, else a click on
        // its Yes.
        mWhenShown(&CPassSide::mShownBox, true, "Return to Main Menu's question before leaving the table", [this, defaultTried] {
            if (!defaultTried) {
                mPress(WXK_RETURN);
                WhenReady([this] { return (OpenWindow<CDealCompleteDlg>(mFrame()) != nullptr &&
                                           smoke::OpenMessageBox() == nullptr) || !mSession(); },
                          [this](bool) {
                              if (!mSession()) {
                                  smoke::Fail(m_smoke, "Return, the question's default, left the table");
                                  mStop();
                                  return;
                              }
                              mLeave(true);
                          });
                return;
            }
            wxGenericMessageDialog* box = smoke::OpenMessageBox();
            if (box == nullptr || !mClickBoxButton(*box, wxID_YES)) {
                mGiveUp("the question before leaving has no Yes");
                return;
            }
            WhenReady([this] { return mSession() == nullptr; }, [this](bool left) {
                if (!left)
                    smoke::Fail(m_smoke, "Yes did not leave the table");
                mStop();
            });
        });
        // A click with the pointer: the keys then go to this program's
        // question, not to the other table's window on the same screen.
        const std::optional<TRect> button = complete->mControlRect(IDCANCEL);
        wxWindow* native = NWx::NativeOf(complete);
        if (!button || native == nullptr) {
            complete->mUserClick(IDCANCEL);
            return;
        }
        wxUIActionSimulator mouse;
        mouse.MouseMove(native->ClientToScreen(wxPoint((button->left + button->right) / 2, (button->top + button->bottom) / 2)));
        mouse.MouseClick();
    }

    int m_passedAt = -1;
};

class CHost : public CPassSide {
public:
    using CPassSide::CPassSide;

    void mStart()
    {
        mTakeHalf(false, [this] { mHostTable("Hal", "Pass club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        if (!mSpawnGuest("wx_online_passed_out_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        m_deal = test::FindPassedOutDeal(*mDoc().m_pGameSettings);
        if (m_deal == 0) {
            mGiveUp("no deal the engine passes out");
            return;
        }
        mWhenGuestNorthReady([this] { mStartGame(); });
    }

    void mStartGame()
    {
        mStartAtDeal(m_deal, [this] {
            mPassUntilTheEnd(SOUTH, [this](CPracticeFeedbackDlg& window) {
                window.mUserClick(IDOK);
                mAtDealComplete();
            });
        });
    }

    // Both tables show the deal complete: the picture, once the guest has
    // taken its own and ended.
    void mAtDealComplete()
    {
        WhenReady([this] { return OpenWindow<CDealCompleteDlg>(mFrame()) != nullptr; },
                  [this](bool shown) {
                      if (!shown)
                          smoke::Fail(m_smoke, "the host's deal did not end");
                      WhenReady([this] { return mReapGuest(false); },
                                [this](bool ended) {
                                    if (!ended)
                                        smoke::Fail(m_smoke, "the guest did not end");
                                    mLeave();
                                },
                                -2 * smoke::kPatienceMs);
                  },
                  -smoke::kPatienceMs);
    }

    int m_deal = 0;
};

class CGuest : public CPassSide {
public:
    using CPassSide::CPassSide;

    void mStart()
    {
        mTakeHalf(true, [this] { mJoinTable("Gil", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mSitNorthReady([this] {
            WhenReady([this] { return mSession()->m_phase != ONLINE_LOBBY; },
                      [this](bool begun) {
                          if (!begun) {
                              mGiveUp("the host did not start the game");
                              return;
                          }
                          mPassUntilTheEnd(NORTH, [this](CPracticeFeedbackDlg& window) { mLookAt(window); });
                      },
                      -smoke::kPatienceMs);
        });
    }

    void mLookAt(CPracticeFeedbackDlg& window)
    {
        if (window.mGetDlgItemText(CPracticeFeedbackDlg::kConventionId) != "Passed Out")
            smoke::Fail(m_smoke, "the window at the end of the auction reads \"" +
                                     window.mGetDlgItemText(CPracticeFeedbackDlg::kConventionId) + "\"");
        if (window.mIsControlEnabled(CPracticeFeedbackDlg::kRebidId))
            smoke::Fail(m_smoke, "Rebid is offered at the online table");
        mShootScreen("online_passed_out.png");
        mWhenShown([this] { return mFeedbackWindow(); }, true, "the keys in the window at the end of the auction",
                   [this] { mEscape(); });
    }

    void mEscape()
    {
        mPress(WXK_ESCAPE);
        mWhenShown(&CPassSide::mShownBox, false, "a question on the screen after Escape", [this] {
            wxGenericMessageDialog* box = smoke::OpenMessageBox();
            if (box == nullptr || box->GetMessage().ToStdString().find(kLeaveQuestion) == std::string::npos)
                smoke::Fail(m_smoke, "the question is not the one before leaving the table");
            mShootScreen("online_leave_question.png");
            if (box == nullptr || !mClickBoxButton(*box, wxID_NO)) {
                mGiveUp("the question before leaving has no No");
                return;
            }
            mWindowAgain();
        });
    }

    void mWindowAgain()
    {
        WhenReady([this] { return OpenWindow<CPracticeFeedbackDlg>(mFrame()) != nullptr || !mSession(); },
                  [this](bool back) {
                      if (!back || !mSession()) {
                          mGiveUp(!mSession() ? "No to the question left the table"
                                              : "the window at the end of the auction did not come again");
                          return;
                      }
                      mWhenShown([this] { return mFeedbackWindow(); }, true,
                                 "the keys in the window at the end of the auction, come again", [this] {
                                     mShootScreen("online_passed_out_again.png");
                                     mPress(WXK_RETURN);
                                     mWhenShown(
                                         [this]() -> wxWindow* {
                                             CDealCompleteDlg* complete = OpenWindow<CDealCompleteDlg>(mFrame());
                                             return complete != nullptr ? NWx::NativeOf(complete) : nullptr;
                                         },
                                         false, "the guest's Deal Complete on the screen", [this] {
                                             mShootScreen("online_deal_complete.png");
                                             mLeave();
                                         });
                                 });
                  });
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online passed out");
}
