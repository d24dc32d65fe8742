// Two DRAVs at one online table on the desktop back-end, chatting with real
// keys:
//
//   wx_online_chat_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Chat club" on the left half of
// the screen and sits South; it starts itself again as Gil (with --guest
// and the port), who joins from the right half, sits North and is ready.
// Each in turn clicks into its chat bar's edit with the pointer and types a
// line with key events of the virtual screen, Enter sending it; the line
// must show on both sides: first in the lobby, then during the auction of
// the first deal, where the bidding box is open and a human is to call (the
// keys must make no call there). The pictures online_chat_host.png and
// online_chat_guest.png are the two tables with their chat lines;
// online_guest_waiting.png the guest's table while the host's Deal Number
// dialog holds back the first deal ("n/a" for its number, dealer and
// vulnerability). Exits
// with 1 when a step did not come, a line went missing or the guest
// failed.

#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "deals/OnlineSession.h"
#include "platform/ui/Ids.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <optional>

namespace {

constexpr int kSettleMs = smoke::kOnlineSettleMs;
constexpr const char* kHostName = "Hal";
constexpr const char* kGuestName = "Gil";
// Texts whose letters and digits would be calls were they the bidding
// box's keys.
constexpr const char* kHostLobbyLine = "Hello from Hal in the lobby";
constexpr const char* kGuestLobbyLine = "Hi Hal from the lobby";
constexpr const char* kHostAuctionLine = "Good luck partner 2S";
constexpr const char* kGuestAuctionLine = "Thanks 1N for now";

using smoke::OpenWindow;
using smoke::WhenReady;

// What each side does beside what every side of a table does: the chat
// typed with real keys.
class CChatSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // Clicks into the chat bar's edit with the pointer and types the text
    // with the keys of the virtual screen, Enter sending it; the line must
    // then be the bar's last, the edit empty and, at the table, no call
    // made by the keys.
    void mTypeChat(const std::string& text, std::function<void()> then)
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        wxWindow* native = bar != nullptr ? NWx::NativeOf(bar) : nullptr;
        const std::optional<TRect> edit =
            bar != nullptr ? bar->mControlRect(CChatBar::IDC_TEXT) : std::optional<TRect>();
        if (native == nullptr || !edit || !bar->mIsVisible()) {
            mGiveUp("the chat bar has no edit on the screen");
            return;
        }
        wxUIActionSimulator mouse;
        mouse.MouseMove(
            native->ClientToScreen(wxPoint((edit->left + edit->right) / 2, (edit->top + edit->bottom) / 2)));
        mouse.MouseClick();
        std::fprintf(stderr, "%s: typing \"%s\"\n", m_smoke, text.c_str());
        WhenReady(
            [this] {
                wxWindow* focus = wxWindow::FindFocus();
                return dynamic_cast<wxTextCtrl*>(focus) != nullptr &&
                       wxGetTopLevelParent(focus) == NWx::NativeOf(&mFrame());
            },
            [this, text, then](bool focused) {
                if (!focused) {
                    mGiveUp("a click into the chat bar's edit left the keys elsewhere");
                    return;
                }
                const int calls = mCalls();
                wxUIActionSimulator keys;
                keys.Text(text.c_str());
                keys.Char(WXK_RETURN);
                const std::string mine = mSession()->m_myName + ": " + text;
                WhenReady([this, mine] { return mHasLine(mine); }, [this, text, mine, then, calls](bool sent) {
                    CChatBar& bar = *mFrame().m_pChatBar;
                    if (!sent)
                        smoke::Fail(m_smoke, "typed \"" + text + "\", the chat has no \"" + mine +
                                                 "\" and the edit shows \"" +
                                                 bar.mGetDlgItemText(CChatBar::IDC_TEXT) + "\"");
                    if (mCalls() != calls)
                        smoke::Fail(m_smoke, "the keys typed into the chat made a call");
                    CWx::mRunLater(kSettleMs, then);
                });
            });
    }

};

class CHost : public CChatSide {
public:
    using CChatSide::CChatSide;

    void mStart()
    {
        mTakeHalf(false, [this] { mHostTable(kHostName, "Chat club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        if (!mSpawnGuest("wx_online_chat_smoke")) {
            mGiveUp("the guest did not start");
            return;
        }
        mWhenGuestNorthReady([this] {
            CWx::mRunLater(kSettleMs, [this] {
                mTypeChat(kHostLobbyLine, [this] {
                    mAwaitLine(std::string(kGuestName) + ": " + kGuestLobbyLine, [this] { mStartGame(); });
                });
            });
        });
    }

    void mStartGame()
    {
        mClickLobby(5);
        WhenReady([this] { return OpenWindow<CDealNumberDlg>(mFrame()) != nullptr; }, [this](bool shown) {
            if (!shown) {
                mGiveUp("Start Game asked for no deal number");
                return;
            }
            WhenReady([this] { return mHumanToCall(); },
                      [this](bool toCall) {
                          if (!toCall) {
                              mShoot(*m_app.mView(), "online_chat_host.png");
                              mGiveUp("the auction came to no human's call");
                              return;
                          }
                          CWx::mRunLater(kSettleMs, [this] {
                              mTypeChat(kHostAuctionLine, [this] {
                                  mAwaitLine(std::string(kGuestName) + ": " + kGuestAuctionLine, [this] { mEnd(); });
                              });
                          });
                      });
            // The guest meanwhile waits for the first deal (and takes its
            // picture).
            CWx::mRunLater(5 * kSettleMs, [this] {
                if (CDealNumberDlg* number = OpenWindow<CDealNumberDlg>(mFrame()))
                    number->mUserClick(IDOK);
            });
        });
        CWx::mRunLater(kSettleMs, [this] { mClickLobby(6); });
    }

    void mEnd()
    {
        mShoot(*m_app.mView(), "online_chat_host.png");
        // The guest leaves first and says how it went.
        mEndAfterGuest();
    }

};

class CGuest : public CChatSide {
public:
    using CChatSide::CChatSide;

    void mStart()
    {
        mTakeHalf(true, [this] { mJoinTable(kGuestName, [this] { mLobby(); }); });
    }

private:

    void mLobby()
    {
        mSitNorthReady([this] {
            mAwaitLine(std::string(kHostName) + ": " + kHostLobbyLine,
                       [this] { mTypeChat(kGuestLobbyLine, [this] { mAtTable(); }); });
        });
    }

    void mAtTable()
    {
        // Before the host's first deal comes nothing of it is known. A
        // guest too slow to see the wait (a loaded computer) goes on without
        // the picture.
        WhenReady(
            [this] {
                const COnlineSession* session = mSession();
                return session != nullptr && mDoc().m_pTableSupervisor &&
                       (session->m_phase == ONLINE_PLAYING || session->m_waitingFor == WAIT_DEAL_NUMBER);
            },
            [this](bool there) {
                const COnlineSession* session = mSession();
                if (!there || session == nullptr) {
                    mGiveUp("the guest's table never came");
                    return;
                }
                // The table is painted before its picture is taken.
                CWx::mRunLater(kSettleMs / 2, [this] {
                    const COnlineSession* waiting = mSession();
                    if (waiting != nullptr && waiting->m_phase == ONLINE_WAITING)
                        mShoot(*m_app.mView(), "online_guest_waiting.png");
                    else
                        std::fprintf(stderr, "%s: the first deal came before the waiting table's picture\n", m_smoke);
                    mPlayFirstDeal();
                });
            },
            -smoke::kPatienceMs);
    }

    void mPlayFirstDeal()
    {
        mAwaitLine(std::string(kHostName) + ": " + kHostAuctionLine, [this] {
            WhenReady([this] { return mHumanToCall(); },
                      [this](bool toCall) {
                          if (!toCall) {
                              mGiveUp("the guest's table came to no human's call");
                              return;
                          }
                          mTypeChat(kGuestAuctionLine, [this] {
                              mShoot(*m_app.mView(), "online_chat_guest.png");
                              // Time for the line to reach the host.
                              CWx::mRunLater(3 * kSettleMs, [this] {
                                  mFrame().mPostCommand(NCmd::EndGame);
                                  CWx::mRunLater(kSettleMs, [this] { mStop(); });
                              });
                          });
                      });
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online chat");
}
