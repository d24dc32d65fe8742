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
// vulnerability; the host waits for it). Exits
// with 1 when a step did not come, a line went missing or the guest
// failed.

#include "app/AuctionDlg.h"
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
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/wx/WindowManager.h"

namespace {

// The guest has seen its table wait for the first deal (a file beside the
// pictures).
constexpr const char* kGuestWaitedFile = "chat_guest_waited.txt";
constexpr const char* kHostGotLine = "got your line";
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
        // The click once the main window and the bidding box, where there
        // is one, show on the screen: a bidding box the window manager maps
        // later takes the keys from the edit.
        WhenReady(
            [this] {
                CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
                return smoke::IsMapped(mNative()) &&
                       (box == nullptr || !box->mHasWindow() || smoke::IsMapped(NWx::NativeOf(box)));
            },
            [this, text, then](bool shown) {
                if (!shown) {
                    mGiveUp("the main window or the bidding box did not show on the screen");
                    return;
                }
                mClickAndType(text, then);
            });
    }

    void mClickAndType(const std::string& text, std::function<void()> then)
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
                // The toolkit's focus in the edit, and the X server's keys
                // in DRAV's window: the toolkit's runs ahead of the server's.
                wxWindow* focus = wxWindow::FindFocus();
                return dynamic_cast<wxTextCtrl*>(focus) != nullptr &&
                       wxGetTopLevelParent(focus) == NWx::NativeOf(&mFrame()) &&
                       smoke::HasInputFocus(NWx::NativeOf(&mFrame()));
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
                    then();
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
            mTypeChat(kHostLobbyLine, [this] {
                mAwaitLine(std::string(kGuestName) + ": " + kGuestLobbyLine, [this] { mStartGame(); });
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
                          mTypeChat(kHostAuctionLine, [this] {
                              mAwaitLine(std::string(kGuestName) + ": " + kGuestAuctionLine, [this] { mEnd(); });
                          });
                      });
            // The guest meanwhile waits for the first deal and takes its
            // picture; it says so in a file beside the pictures.
            WhenReady([this] { return std::filesystem::exists(m_folder / kGuestWaitedFile); },
                      [this](bool waited) {
                          if (!waited)
                              smoke::Fail(m_smoke, "the guest did not tell it had seen the first deal held back");
                          if (CDealNumberDlg* number = OpenWindow<CDealNumberDlg>(mFrame()))
                              number->mUserClick(IDOK);
                      });
        });
        std::filesystem::remove(m_folder / kGuestWaitedFile);
        mClickLobby(6);
    }

    void mEnd()
    {
        mShoot(*m_app.mView(), "online_chat_host.png");
        // The guest leaves once it knows its line came, and says how it
        // went.
        mFrame().m_pChatBar->mUserType(CChatBar::IDC_TEXT, kHostGotLine);
        mFrame().m_pChatBar->mUserClick(CChatBar::IDC_SEND);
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
                if (session->m_phase == ONLINE_WAITING)
                    mShoot(*m_app.mView(), "online_guest_waiting.png");
                else
                    smoke::Fail(m_smoke, "the first deal came before the host let it go");
                std::ofstream(m_folder / kGuestWaitedFile) << "waited\n";
                mPlayFirstDeal();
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
                              // The host says when the line has reached it.
                              const std::string got = std::string(kHostName) + ": " + kHostGotLine;
                              WhenReady([this, got] { return mHasLine(got); },
                                        [this](bool got) {
                                            if (!got)
                                                smoke::Fail(m_smoke, "the host never said it had the line");
                                            mEndGameAndStop();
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
