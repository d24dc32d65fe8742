// Two DRAVs at one online table on the desktop back-end, each window 700 x
// 480, then 1280 x 1024:
//
//   wx_online_tables_smoke <pictures folder> <program folder>
//
// This program is Hal, who hosts the table "Tables club" at the left of the
// screen and sits South; it starts itself again as Alireza, his name
// written in Persian (with --guest and the port), who joins from the right,
// sits North and is ready. In Hal's
// lobby the chat bar, shown by his seating line, covers none of the lobby's
// buttons and lights (online_tables_lobby.png, Hal's window). Hal deals a
// deal the engine gives North to declare, and each calls the engine's hint
// at his turn: Hal is dummy. His window at the end of the auction stays up
// until East, whom his computer plays, has led under it; Alireza's goes once
// the lead has come. Then each table shows its own user's hand and
// dummy's, South's: Hal's never North's. Alireza's table, turned to put
// North at the bottom, points its arrow up at South, whose card he plays;
// Hal's points down. Alireza's window (online_tables_guest_700.png,
// online_tables_guest_1280.png) and Hal's while his column says it waits
// for Alireza (online_tables_host_700.png, online_tables_host_1280.png)
// are taken at both sizes: Hal's chat shows Alireza's name apart from the
// sentences, his greeting in Persian read right to left. The chat lines
// "pictures taken" pace the two. Exits with 1 when a step did not come, a
// check failed or the guest failed.

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/PracticeFeedbackDlg.h"
#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "display/OnlineLobby.h"
#include "tests/app/online/PassedOutDeal.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include "platform/wx/WxSupport.h"

#include <wx/frame.h>

#include <string>

#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kHostName = "Hal";
constexpr const char* kGuestName = "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627";
constexpr const char* kGreeting = "\u0633\u0644\u0627\u0645";
constexpr const char* kPictures = "pictures taken";
// The first deal number the search for one North declares begins with.
constexpr int kNorthCandidate = 3100000;
constexpr TSize kSmall{700, 480};
constexpr TSize kLarge{1280, 1024};
// Where the guest's window stands: right of the host's largest.
constexpr int kGuestLeft = 1300;

using smoke::OpenWindow;
using smoke::WhenReady;

class CTablesSide : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

protected:
    // The main window at the left edge given and the top, of the size;
    // then the next step once it has settled.
    void mSize(int left, TSize size, std::function<void()> then)
    {
        mPlaceWindow(TRect::mFromSize(left, 0, size.cx, size.cy), std::move(then));
    }

    // The main window as the screen shows it, with the chat bar and the
    // windows inside it.
    void mShootWindow(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", m_smoke, name);
        const std::optional<wxImage> image = smoke::ScreenImage(mNative()->GetScreenRect());
        if (!image || !image->SaveFile((m_folder / name).string(), wxBITMAP_TYPE_PNG))
            smoke::Fail(m_smoke, std::string("no picture ") + name);
    }

    // A chat line as the chat bar lists it.
    static std::string mChatLine(const char* writer, const char* text)
    {
        return NOnlineNames::mWithDirectionMarks(NOnlineNames::mIsolated(writer) + ": " + text);
    }

    // A chat line sent from the chat bar.
    void mSay(const char* text)
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        if (bar == nullptr) {
            mGiveUp("there is no chat bar");
            return;
        }
        bar->mUserType(CChatBar::IDC_TEXT, text);
        bar->mUserClick(CChatBar::IDC_SEND);
    }

    // The hands the table shows, "NESW" with a dot for a hand not shown.
    std::string mShown()
    {
        std::string text;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            text += mDoc().m_pGuiSettings->m_handShown[seat] ? "NESW"[seat] : '.';
        return text;
    }
    void mExpectShown(const std::string& expected)
    {
        if (mShown() != expected)
            smoke::Fail(m_smoke, "the table shows the hands " + mShown() + ", not " + expected);
    }

    // The table's arrow is drawn at the place of the seat to act as the
    // table is turned (0 top, 1 right, 2 bottom, 3 left).
    void mExpectArrowAt(int place)
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        const int at = table != nullptr ? (table->m_seatToAct + mDoc().m_pGuiSettings->m_rotation) % 4 : -1;
        if (at != place)
            smoke::Fail(m_smoke, "the arrow is at place " + std::to_string(at) + ", not " + std::to_string(place));
    }

    // Calls the engine's hint with the bidding box at each of the seat's
    // turns until the window at the end of the auction is up; then the
    // next step with it.
    void mBidUntilTheEnd(TPlayer seat, std::function<void(CPracticeFeedbackDlg&)> atTheEnd)
    {
        WhenReady(
            [this, seat] {
                if (OpenWindow<CPracticeFeedbackDlg>(mFrame()) != nullptr)
                    return true;
                CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
                CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
                if (table != nullptr && box != nullptr && box->mHasWindow() && !m_app.mView()->mIsBusy() &&
                    table->m_seatToAct == seat && mDoc().m_nextVerb == CV_CALL && table->m_callCount != m_calledAt) {
                    m_calledAt = table->m_callCount;
                    mDoc().m_command.m_verb = CV_HINT_CALL;
                    mDoc().mRunCommand(false);
                    if (!box->mUserClick(CAuctionDlg::mButtonOfCall(table->m_engineCall)))
                        smoke::Fail(m_smoke, "the hint's call is not offered");
                }
                return false;
            },
            [this, atTheEnd](bool ended) {
                CPracticeFeedbackDlg* window = OpenWindow<CPracticeFeedbackDlg>(mFrame());
                if (!ended || window == nullptr) {
                    mGiveUp("the auction came to no end");
                    return;
                }
                atTheEnd(*window);
            },
            -smoke::kPatienceMs);
    }

    // Once the opening lead has been played at this table, the window at
    // the end of the auction still up, OK closes it; then the next step.
    void mOKOnceLed(CPracticeFeedbackDlg& window, std::function<void()> then)
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        if (table == nullptr || table->m_declarer != NORTH) {
            mGiveUp("North does not declare the deal");
            return;
        }
        WhenReady([this] { return mDoc().m_phase == DURING_CARDPLAY; },
                  [this, &window, then](bool led) {
                      if (!led) {
                          mGiveUp("East did not lead while the window at the end of the auction was up");
                          return;
                      }
                      if (OpenWindow<CPracticeFeedbackDlg>(mFrame()) != &window) {
                          mGiveUp("the window at the end of the auction went by itself");
                          return;
                      }
                      window.mUserClick(IDOK);
                      WhenReady([this] { return OpenWindow<CPracticeFeedbackDlg>(mFrame()) == nullptr; },
                                [this, then](bool closed) {
                                    if (!closed) {
                                        mGiveUp("OK did not close the window at the end of the auction");
                                        return;
                                    }
                                    then();
                                });
                  });
    }

    int m_calledAt = -1;
};

class CHost : public CTablesSide {
public:
    using CTablesSide::CTablesSide;

    void mStart()
    {
        mSize(0, kSmall, [this] { mHostTable(kHostName, "Tables club", [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mClickLobby(SOUTH);
        WhenReady([this] { return mFrame().m_pChatBar && mFrame().m_pChatBar->mIsVisible(); }, [this](bool shown) {
            if (!shown) {
                mGiveUp("Hal's seating showed no chat bar");
                return;
            }
            mCheckLobbyClear([this] {
                if (!mSpawnGuest("wx_online_tables_smoke")) {
                    mGiveUp("the guest did not start");
                    return;
                }
                mWhenGuestNorthReady([this] { mStartGame(); });
            });
        });
    }

    // The chat bar covers nothing of the lobby, and the buttons show
    // whole on the screen, once it has drawn them: their grey face at both
    // ends; then the next step.
    void mCheckLobbyClear(std::function<void()> then)
    {
        CChatBar& bar = *mFrame().m_pChatBar;
        wxWindow* view = NWx::NativeOf(m_app.mView());
        wxWindow* chat = NWx::NativeOf(&bar);
        const wxRect chatRect(view->ScreenToClient(chat->GetScreenPosition()), chat->GetSize());
        const TSize room = m_app.mView()->mLobbyRoom();
        std::fprintf(stderr, "%s: the table's window %d x %d, the lobby's room %d x %d, the chat bar at %d, %d\n",
                     m_smoke, view->GetClientSize().x, view->GetClientSize().y, room.cx, room.cy, chatRect.x,
                     chatRect.y);
        const NOnlineLobby::TLayout layout = NOnlineLobby::mLayout(room.cx, room.cy);
        std::vector<TRect> drawn(layout.m_buttons.begin(), layout.m_buttons.end() - 1);
        drawn.insert(drawn.end(), layout.m_readyLights.begin(), layout.m_readyLights.end());
        drawn.insert(drawn.end(), layout.m_lights.begin(), layout.m_lights.end());
        for (const TRect& r : drawn)
            if (chatRect.Intersects(wxRect(r.left, r.top, r.mWidth(), r.mHeight())) ||
                r.bottom > view->GetClientSize().y)
                smoke::Fail(m_smoke, "the chat bar covers the lobby at " + std::to_string(r.left) + ", " +
                                         std::to_string(r.top));
        // The buttons (by number, each followed by a space) not shown whole
        // on the screen now.
        const auto cut = [view, layout] {
            const std::optional<wxImage> screen = smoke::ScreenImage();
            std::string buttons;
            for (std::size_t code = 0; code + 1 < layout.m_buttons.size(); ++code) {
                const TRect& r = layout.m_buttons[code];
                for (const int x : {r.left + 6, r.right - 6}) {
                    const wxPoint at = view->ClientToScreen(wxPoint(x, r.bottom - 6));
                    if (!screen || screen->GetRed(at.x, at.y) != 220 || screen->GetGreen(at.x, at.y) != 220) {
                        buttons += std::to_string(code) + " ";
                        break;
                    }
                }
            }
            return buttons;
        };
        WhenReady([cut] { return cut().empty(); }, [this, cut, then](bool whole) {
            if (!whole)
                smoke::Fail(m_smoke, "lobby buttons " + cut() + "do not show whole");
            mShootWindow("online_tables_lobby.png");
            then();
        });
    }

    void mStartGame()
    {
        mClickLobby(5);
        const int deal = test::FindDealDeclaredBy(*mDoc().m_pGameSettings, NORTH, kNorthCandidate);
        if (deal == 0) {
            mGiveUp("no deal North declares");
            return;
        }
        std::fprintf(stderr, "%s: deal %d\n", m_smoke, deal);
        mStartAtDeal(deal, [this] {
            mBidUntilTheEnd(SOUTH, [this](CPracticeFeedbackDlg& window) {
                // Hal, dummy, reads the window while East leads.
                mOKOnceLed(window, [this] { mAfterTheLead(); });
            });
        });
    }

    void mAfterTheLead()
    {
        mExpectShown("..S.");
        mAwaitLine(mChatLine(kGuestName, kPictures), [this] {
            if (!mHasLine(mChatLine(kGuestName, kGreeting)))
                smoke::Fail(m_smoke, "Alireza's greeting is not in Hal's chat");
            // Alireza's turn for dummy: Hal's table waits for him and says
            // so.
            WhenReady([this] { return mFrame().m_awaitedShown == kGuestName; }, [this](bool told) {
                if (!told)
                    smoke::Fail(m_smoke, "Hal's table does not say it waits for Alireza");
                mExpectShown("..S.");
                mExpectArrowAt(2);
                mShootWindow("online_tables_host_700.png");
                mSize(0, kLarge, [this] {
                    mExpectShown("..S.");
                    mShootWindow("online_tables_host_1280.png");
                    mSay(kPictures);
                    // The guest leaves first and says how it went.
                    mEndAfterGuest(smoke::kPatienceMs);
                });
            });
        });
    }
};

class CGuest : public CTablesSide {
public:
    using CTablesSide::CTablesSide;

    void mStart()
    {
        mSize(kGuestLeft, kSmall, [this] { mJoinTable(kGuestName, [this] { mLobby(); }); });
    }

private:
    void mLobby()
    {
        mSitNorthReady([this] {
            mBidUntilTheEnd(NORTH, [this](CPracticeFeedbackDlg& window) {
                mOKOnceLed(window, [this] { mAfterTheLead(); });
            });
        });
    }

    void mAfterTheLead()
    {
        // South, dummy, is to play: the table turned for North points up.
        WhenReady([this] { return mDoc().m_pTableSupervisor && mDoc().m_pTableSupervisor->m_seatToAct == SOUTH; },
                  [this](bool southToPlay) {
                      if (!southToPlay) {
                          mGiveUp("dummy's turn did not come at Alireza's table");
                          return;
                      }
                      mExpectShown("N.S.");
                      mExpectArrowAt(0);
                      mShootWindow("online_tables_guest_700.png");
                      mSize(kGuestLeft, kLarge, [this] {
                          mExpectShown("N.S.");
                          mShootWindow("online_tables_guest_1280.png");
                          mSay(kGreeting);
                          mSay(kPictures);
                          mAwaitLine(mChatLine(kHostName, kPictures), [this] { mEndGameAndStop(); });
                      });
                  });
    }
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunTwoDravs<CHost, CGuest>(argc, argv, "wx online tables");
}
