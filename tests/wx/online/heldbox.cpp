// A box of the bidding box under the user's own request, when the deal is
// skipped under it, on the desktop back-end:
//
//   wx_online_held_box_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Held club" on the left half of
// the screen and sits South, passing at each of his turns; it starts itself
// again as Eve, who joins from the right half and sits North. At her first
// turn in the auction Eve asks to skip the deal (Go to Next Deal, Yes): her
// bidding box greys. She clicks its grid, types Up and Return on the
// screen: "Your request is waiting for the other players' answers. ..." opens,
// and she tells Hal so (in a file beside the pictures). Hal answers Yes to her request. Eve is
// told the skip was approved and clicks OK; the skip has closed the box of
// her bidding box (a failure if it is still up, whose OK she then clicks),
// and her bidding box goes only after it. The next deal's bidding box comes at her
// table with no box left over it (online_held_box_guest.png, the screen);
// she quits by File > Exit, Yes, and Hal's test ends with hers. Run on a
// build with AddressSanitizer, the guest's use of a window gone fails it.
// Exits with 1 when a step did not come, a check failed or the guest
// failed.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "deals/OnlineSession.h"
#include "platform/wx/WxPeer.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/button.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr int kReadMs = 400;
constexpr const char* kBoxUpFile = "held_box_up.txt";
constexpr const char* kWaiting = "Your request is waiting for the other players' answers.";
constexpr const char* kSkipAsked = "has requested to skip the current deal.";
constexpr const char* kSkipApproved = "All players have approved";
constexpr const char* kSkipQuestion = "Are you sure you want to skip to the next deal?";

using smoke::BoxSaying;
using smoke::OpenWindow;
using smoke::PressBoxButton;
using smoke::WhenReady;

class CHeldSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // The box has been up long enough to be read.
    bool mRead(const void* box)
    {
        if (box != m_reading) {
            m_reading = box;
            m_readFor = 0;
        }
        m_readFor += smoke::kPollMs;
        return m_readFor >= kReadMs;
    }
    // The user's seat is to call and the bidding box is there for it.
    bool mMyTurnToCall()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
        return table != nullptr && box != nullptr && box->mHasWindow() && !m_app.mView()->mIsBusy() &&
               mSession() != nullptr && table->m_seatToAct == mSession()->m_mySeat &&
               (mDoc().m_phase == START_OF_AUCTION || mDoc().m_phase == DURING_AUCTION) &&
               mDoc().m_nextVerb == CV_CALL;
    }
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        if (!smoke::SaveScreenImage(m_folder / name))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }

    const void* m_reading = nullptr;
    int m_readFor = 0;
};

class CHost : public CHeldSide {
public:
    using CHeldSide::CHeldSide;

    void mStart()
    {
        std::filesystem::remove(m_folder / kBoxUpFile);
        mTakeHalf(false, [this] { mHostTable("Hal", "Held club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        if (!mSpawnGuest("wx_online_held_box_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        mWhenGuestNorthReady([this] { mStartAtDeal(0, [this] { mServe(); }); });
    }

    // Hal passes at his turns, takes the next deal's number, answers Eve's
    // request once her box is up, and reads what he is told; until Eve's
    // DRAV has ended.
    void mServe()
    {
        WhenReady([this] { return mReapGuests(false) || (mStep(), false); },
                  [this](bool ended) {
                      if (!ended)
                          smoke::Fail(m_smoke, "the guest did not end");
                      if (!m_answered)
                          smoke::Fail(m_smoke, "Eve's request never came");
                      mEndGameAndStop();
                  },
                  -4 * smoke::kPatienceMs);
    }

    void mStep()
    {
        if (wxGenericMessageDialog* asked = BoxSaying(kSkipAsked)) {
            // The question holds the messages after it (the chat too): Eve
            // says her box is up in a file of the pictures folder.
            if (!std::filesystem::exists(m_folder / kBoxUpFile) || !mRead(asked))
                return;
            m_answered = true;
            PressBoxButton(*asked, wxID_YES);
            return;
        }
        if (wxGenericMessageDialog* box = smoke::OpenMessageBox()) {
            if (mRead(box))
                PressBoxButton(*box, wxID_OK);
            return;
        }
        if (CDealNumberDlg* number = OpenWindow<CDealNumberDlg>(mFrame())) {
            if (mRead(number))
                number->mUserClick(IDOK);
            return;
        }
        m_reading = nullptr;
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (!mMyTurnToCall() || table->m_callCount == m_passedAt)
            return;
        m_passedAt = table->m_callCount;
        mFrame().m_pAuctionDlg->mUserClick(CAuctionDlg::kPassId);
    }

    int m_passedAt = -1;
    bool m_answered = false;
};

class CGuest : public CHeldSide {
public:
    using CHeldSide::CHeldSide;

    void mStart()
    {
        mTakeHalf(true, [this] {
            mJoinTable("Eve", [this] {
                mClickLobby(NORTH);
                WhenReady([this] { return mSession()->m_mySeat == NORTH; },
                          [this](bool seated) {
                              if (!seated) {
                                  mGiveUp("the host did not seat Eve North");
                                  return;
                              }
                              mClickLobby(5);
                              WhenReady([this] { return mMyTurnToCall(); },
                                        [this](bool turn) {
                                            if (!turn) {
                                                mGiveUp("Eve's turn in the auction never came");
                                                return;
                                            }
                                            mAskToSkip();
                                        },
                                        -2 * smoke::kPatienceMs);
                          });
            });
        });
    }

private:
    // Go to Next Deal, and Yes to its question: the request waits for Hal.
    void mAskToSkip()
    {
        m_deal = mSession()->mDealSerial();
        WhenReady([] { return BoxSaying(kSkipQuestion) != nullptr; },
                  [this](bool asked) {
                      if (!asked) {
                          mGiveUp("Go to Next Deal asked nothing");
                          return;
                      }
                      mPressWhenShown(kSkipQuestion, wxID_YES,
                                      "Go to Next Deal's question did not show on the screen", [] {});
                  });
        if (!mFrame().mUserCommand(NCmd::NextDeal)) {
            mGiveUp("Go to Next Deal is not enabled on Eve's turn");
            return;
        }
        if (mSession() == nullptr || !mSession()->mOwnRequestOpen()) {
            mGiveUp("Eve's request does not wait for Hal");
            return;
        }
        // The pointer clicks the bidding box once no question stands over
        // it and it shows on the screen.
        WhenReady(
            [this] {
                CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
                return smoke::OpenMessageBox() == nullptr && box != nullptr && smoke::IsMapped(NWx::NativeOf(box));
            },
            [this](bool shown) {
                if (!shown) {
                    mGiveUp("the bidding box did not show on the screen after Go to Next Deal's question");
                    return;
                }
                mReturnInTheBiddingBox();
            });
    }

    // A click on the grid of the greyed bidding box, Up and Return.
    void mReturnInTheBiddingBox()
    {
        CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
        wxWindow* native = box != nullptr ? NWx::NativeOf(box) : nullptr;
        const std::optional<TRect> grid =
            box != nullptr ? box->mControlRect(CAuctionDlg::kGridFrameId) : std::optional<TRect>();
        if (native == nullptr || !grid) {
            mGiveUp("the bidding box has no grid on the screen");
            return;
        }
        wxUIActionSimulator mouse;
        mouse.MouseMove(native->ClientToScreen(wxPoint((grid->left + grid->right) / 2, (grid->top + grid->bottom) / 2)));
        mouse.MouseClick();
        auto* window = dynamic_cast<wxTopLevelWindow*>(native);
        // The keys go to the bidding box once the X server gives them to
        // its window (the toolkit thinks it active before the window
        // manager has moved the keys there) and the toolkit's focus is in
        // it.
        WhenReady([native, window] {
            wxWindow* focus = wxWindow::FindFocus();
            return window != nullptr && window->IsActive() && focus != nullptr &&
                   wxGetTopLevelParent(focus) == native && smoke::HasInputFocus(native);
        },
                  [this, native, window](bool focused) {
                      if (!focused) {
                          wxWindow* focus = wxWindow::FindFocus();
                          mGiveUp(std::string("a click on the bidding box's grid left the keys elsewhere: the box ") +
                                  (window != nullptr && window->IsActive() ? "active" : "not active") +
                                  ", the toolkit's focus " +
                                  (focus != nullptr && wxGetTopLevelParent(focus) == native ? "in it" : "elsewhere") +
                                  ", the X server's " + (smoke::HasInputFocus(native) ? "in it" : "elsewhere"));
                          return;
                      }
                      // What follows runs while the box the keys open is up.
                      WhenReady([] { return BoxSaying(kWaiting) != nullptr; },
                                [this](bool up) {
                                    if (!up) {
                                        wxGenericMessageDialog* any = smoke::OpenMessageBox();
                                        CAuctionDlg* bidding = mFrame().m_pAuctionDlg.get();
                                        for (wxWindow* top : wxTopLevelWindows)
                                            if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(top); tlw != nullptr && tlw->IsShown())
                                                std::fprintf(stderr, "%s: window \"%s\" shown, active %d\n", m_smoke,
                                                             tlw->GetTitle().ToStdString().c_str(), tlw->IsActive());
                                        wxWindow* opening = CWxPeer::mOpeningWindow();
                                        wxWindow* focus = wxWindow::FindFocus();
                                        std::fprintf(stderr, "%s: opening: %s; focus: %s in %s\n", m_smoke,
                                                     opening != nullptr ? opening->GetLabel().ToStdString().c_str() : "none",
                                                     focus != nullptr ? wxString(focus->GetClassInfo()->GetClassName()).ToStdString().c_str() : "none",
                                                     focus != nullptr ? wxGetTopLevelParent(focus)->GetLabel().ToStdString().c_str() : "none");
                                        std::fprintf(stderr, "%s: box up: %s; request open: %d; selected: %d\n", m_smoke,
                                                     any != nullptr ? any->GetMessage().ToStdString().c_str() : "none",
                                                     mSession() != nullptr && mSession()->mOwnRequestOpen(),
                                                     bidding != nullptr ? bidding->m_selectedCall : -1);
                                        mGiveUp("Return under the request opened no box");
                                        return;
                                    }
                                    mTellBoxUp();
                                });
                      // Up and Return typed on the screen, as the user
                      // types them: the greyed box, whose controls are all
                      // disabled, still has a widget that takes its keys, so
                      // the first key typed is not spent on moving the focus.
                      wxUIActionSimulator keys;
                      for (const int key : {WXK_UP, WXK_RETURN})
                          keys.Char(key);
                  });
    }

    void mTellBoxUp()
    {
        std::ofstream(m_folder / kBoxUpFile) << "up\n";
        WhenReady([] { return BoxSaying(kSkipApproved) != nullptr; },
                  [this](bool told) {
                      if (!told) {
                          mGiveUp("Eve was not told her request was approved");
                          return;
                      }
                      mPressWhenShown(kSkipApproved, wxID_OK, "the approval did not show on the screen",
                                      [this] { mAwaitNextDeal(); });
                  },
                  -smoke::kPatienceMs);
    }

    // The next deal's bidding box at Eve's turn, with no box over it: the
    // skip has closed the box of the bidding box (told when it is left up).
    void mAwaitNextDeal()
    {
        WhenReady(
            [this] {
                return mSession() != nullptr && mSession()->mDealSerial() > m_deal && mMyTurnToCall() &&
                       smoke::OpenMessageBox() == nullptr;
            },
            [this](bool next) {
                if (!next) {
                    wxGenericMessageDialog* any = smoke::OpenMessageBox();
                    const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
                    std::fprintf(stderr, "%s: box up: %s; deal %d of %d; phase %d waiting for %d; to act %d; box %d\n",
                                 m_smoke, any != nullptr ? any->GetMessage().ToStdString().c_str() : "none",
                                 mSession() != nullptr ? static_cast<int>(mSession()->mDealSerial()) : -1,
                                 static_cast<int>(m_deal), mSession() != nullptr ? mSession()->m_phase : -1,
                                 mSession() != nullptr ? mSession()->m_waitingFor : -1,
                                 table != nullptr ? table->m_seatToAct : -1, mFrame().m_pAuctionDlg != nullptr);
                    mGiveUp(BoxSaying(kWaiting) != nullptr ? "the skip left the box of the bidding box up"
                                                           : "the next deal's bidding box did not come");
                    return;
                }
                // The picture once the next deal's bidding box shows.
                WhenReady([this] { return smoke::IsMapped(NWx::NativeOf(mFrame().m_pAuctionDlg.get())); },
                          [this](bool shown) {
                              if (!shown) {
                                  mGiveUp("the next deal's bidding box did not show on the screen");
                                  return;
                              }
                              mShootScreen("online_held_box_guest.png");
                              mQuit();
                          });
            },
            -2 * smoke::kPatienceMs);
    }

    std::uint64_t m_deal = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online held box");
}
