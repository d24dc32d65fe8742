// DRAV's keys under a window manager (openbox) as its user presses them:
// the key presses are the X server's own, in the window that has the focus.
//
// - Escape in the practice sheet (File > Convention Practice...) cancels
//   it: no practice starts and DRAV is back on its opening screen.
// - Escape in the profile wizard (Options > NS Pair Profile..., Edit
//   Profile...) cancels it: the convention card shows again.
// - At the table, with the Auction window (the bidding box) in the focus,
//   Alt+F opens the main window's File menu (not the box's Flowcharts),
//   as F10 does, and Escape closes it. E in the File menu opens Print
//   Preview, which takes the keys: Escape closes it, and the keys go back
//   to the box, where P selects a pass and Escape clears it again
//   (keys_preview.png). Alt+G opens the Game menu and B there chooses
//   Autobid, which bids the rest of the auction (keys_game_menu.png,
//   keys_autobid.png in the pictures folder).
//
// Every step waits for what it needs (the window it presses keys in being
// the active one, the menu open, the window gone).
//
//   wx_keys_smoke <pictures folder> <program folder>
//
// Exits with 1 when a key did not do what it should.

#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealNumberDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxSupport.h"
#include "settings/editors/ConventionCardDlg.h"
#include "tests/wx/DravAtTable.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx keys smoke";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The keys go to the top-level window: the window manager made it the
// active window, as the toolkit and the X server both have it (the
// toolkit's idea runs ahead of the server's).
bool KeysGoTo(wxWindow* top)
{
    auto* window = dynamic_cast<wxTopLevelWindow*>(top);
    return window != nullptr && window->IsActive() && smoke::HasInputFocus(window);
}

// Where the keys go now, for a step that waited in vain for them to go to
// a window: the toolkit's active window and the window that has the X
// server's input focus, each by its title.
std::string KeysText()
{
    std::string active = "none";
    std::string focused = "none of DRAV's windows";
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top == nullptr || !top->IsShown())
            continue;
        const std::string title = "\"" + top->GetTitle().utf8_string() + "\"";
        if (top->IsActive())
            active = title;
        if (smoke::HasInputFocus(top))
            focused = title;
    }
    return "the toolkit's active window " + active + ", the X input focus in " + focused;
}

// The print preview shown, if any.
wxPreviewFrame* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview != nullptr && preview->IsShown())
            return preview;
    return nullptr;
}

// The user's own key press, with its modifiers held.
void Press(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator keyboard;
    keyboard.Char(key, modifiers);
}

class CKeysSmoke : public smoke::CDravSteps {
public:
    CKeysSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        // The menus the main window opens, as the toolkit reports them.
        wxWindow* frame = NWx::NativeOf(&mFrame());
        frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            event.Skip();
            m_openMenu = event.GetMenu();
        });
        frame->Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
            event.Skip();
            if (event.GetMenu() == m_openMenu)
                m_openMenu = nullptr;
        });
        mSheetEscape();
    }

private:
    CPropertySheetBase* mSheet() { return smoke::OpenWindow<CPropertySheetBase>(mFrame()); }

    // Once the window is the active one (the window manager makes the
    // window that opened last so), the key is pressed and next runs.
    void mPressIn(std::function<wxWindow*()> window, const std::string& name, int key, int modifiers,
                  std::function<void()> next)
    {
        smoke::WhenReady([window] { return KeysGoTo(window()); },
                         [this, name, key, modifiers, next](bool focused) {
                             if (!focused) {
                                 Fail(name + " did not become the active window; saw " + KeysText());
                                 mStop();
                                 return;
                             }
                             Press(key, modifiers);
                             next();
                         });
    }

    // Escape in the practice sheet: the sheet goes, no practice starts,
    // DRAV is back on its opening screen.
    void mSheetEscape()
    {
        mFrame().mPostUserCommand(NCmd::StartConventionPractice);
        smoke::WhenReady([this] { return mSheet() != nullptr; }, [this](bool open) {
            if (!open) {
                Fail("File > Convention Practice... opened no sheet");
                mStop();
                return;
            }
            mPressIn([this] { return NWx::NativeOf(mSheet()); }, "the practice sheet", WXK_ESCAPE, wxMOD_NONE, [this] {
                smoke::WhenReady(
                    [this] { return mSheet() == nullptr && m_app.mDoc()->m_pGameSettings->m_mode == 0; },
                    [this](bool cancelled) {
                        if (!cancelled) {
                            Fail("Escape did not cancel the practice sheet");
                            if (CPropertySheetBase* sheet = mSheet())
                                sheet->mUserCancel();
                        }
                        if (smoke::OpenWindow<CConventionsPracticeDlg>(mFrame()) != nullptr)
                            Fail("Escape in the practice sheet started a practice");
                        mWizardEscape();
                    });
            });
        });
    }

    // Escape in the profile wizard: the wizard goes and the convention
    // card, which opened it, shows again.
    void mWizardEscape()
    {
        mOpenByCommand(NCmd::ConventionCard, "Options > NS Pair Profile...",
                       [this] { return smoke::OpenWindow<CConventionCardDlg>(mFrame()) != nullptr; },
                       "the convention card did not open", [this] {
                           smoke::WhenReady([this] { return mSheet() != nullptr; }, [this](bool open) {
                               if (!open) {
                                   Fail("Edit Profile... opened no wizard");
                                   mStop();
                                   return;
                               }
                               mWizardOpen();
                           });
                           smoke::OpenWindow<CConventionCardDlg>(mFrame())->mUserClick(
                               CConventionCardDlg::IDC_EDIT_PROFILE);
                       });
    }

    void mWizardOpen()
    {
        mPressIn([this] { return NWx::NativeOf(mSheet()); }, "the profile wizard", WXK_ESCAPE, wxMOD_NONE, [this] {
            smoke::WhenReady(
                [this] { return mSheet() == nullptr && smoke::OpenWindow<CConventionCardDlg>(mFrame()) != nullptr; },
                [this](bool cancelled) {
                    if (!cancelled) {
                        Fail("Escape did not cancel the profile wizard");
                        if (CPropertySheetBase* wizard = mSheet())
                            wizard->mUserCancel();
                    }
                    if (auto* card = smoke::OpenWindow<CConventionCardDlg>(mFrame()))
                        card->mUserClick(IDCANCEL);
                    smoke::WhenReady([this] { return CEndRequest::mOpenModalWindows() == 0; }, [this](bool closed) {
                        if (!closed)
                            Fail("the convention card did not close");
                        mToTable();
                    });
                });
        });
    }

    // File > Play Vizozu: the first deal by its number, bid from Start
    // Bidding; the Auction window opens beside the table.
    void mToTable()
    {
        if (!mFrame().mUserCommand(NCmd::PlayVizozu)) {
            Fail("File > Play Vizozu is not enabled on the opening screen");
            mStop();
            return;
        }
        smoke::WhenReady(
            [this] {
                if (auto* number = smoke::OpenWindow<CDealNumberDlg>(mFrame()))
                    number->mUserClick(IDOK);
                else if (auto* start = smoke::OpenWindow<CStartBiddingDlg>(mFrame()))
                    start->mUserClick(CStartBiddingDlg::IDC_BID);
                return mBox() != nullptr && CEndRequest::mOpenModalWindows() == 0;
            },
            [this](bool atTable) {
                if (!atTable) {
                    Fail("Play Vizozu did not bring the Auction window");
                    mStop();
                    return;
                }
                mAltF();
            });
    }

    CAuctionDlg* mBox()
    {
        CAuctionDlg* box = mFrame().m_pAuctionDlg.get();
        return box != nullptr && box->mHasWindow() ? box : nullptr;
    }
    wxWindow* mNativeBox() { return NWx::NativeOf(mBox()); }

    // The menu of that title is open now.
    bool mMenuOpen(const char* title)
    {
        wxMenuBar* bar = dynamic_cast<wxFrame*>(NWx::NativeOf(&mFrame()))->GetMenuBar();
        const int index = bar->FindMenu(title);
        return m_openMenu != nullptr && index != wxNOT_FOUND && bar->GetMenu(static_cast<std::size_t>(index)) == m_openMenu;
    }

    // Alt+F in the Auction window opens the File menu, and so does F10;
    // Escape closes it and nothing else happened. The window manager makes
    // the box the active window as it opens.
    void mAltF()
    {
        mFileMenuBy('F', wxMOD_ALT, "Alt+F",
                    [this] { mFileMenuBy(WXK_F10, wxMOD_NONE, "F10", [this] { mPreview(); }); });
    }

    void mFileMenuBy(int key, int modifiers, const std::string& name, std::function<void()> next)
    {
        mPressIn([this] { return mNativeBox(); }, "the Auction window (for " + name + ")", key, modifiers, [this, name, next] {
            smoke::WhenReady([this] { return mMenuOpen("File"); }, [this, name, next](bool open) {
                if (!open)
                    Fail(name + " in the Auction window did not open the File menu");
                Press(WXK_ESCAPE);
                smoke::WhenReady([this] { return m_openMenu == nullptr; }, [this, name, next](bool closed) {
                    if (!closed)
                        Fail("Escape did not close the File menu");
                    if (CEndRequest::mOpenModalWindows() != 0 || mBox() == nullptr)
                        Fail(name + " in the Auction window did more than open the File menu");
                    next();
                });
            });
        });
    }

    // Print Preview from the File menu, opened from the box: it takes the
    // keys and Escape closes it; the box has them again, and P there
    // selects a pass, which Escape clears.
    void mPreview()
    {
        mPressIn([this] { return mNativeBox(); }, "the Auction window (for Alt+F to Print Preview)", 'F', wxMOD_ALT, [this] {
            smoke::WhenReady([this] { return mMenuOpen("File"); }, [this](bool open) {
                if (!open) {
                    Fail("Alt+F in the Auction window did not open the File menu");
                    mStop();
                    return;
                }
                Press('E');
                mPressIn(OpenPreview, "Print Preview", WXK_ESCAPE, wxMOD_NONE, [this] {
                    smoke::WhenReady([] { return OpenPreview() == nullptr; }, [this](bool closed) {
                        if (!closed) {
                            Fail("Escape did not close Print Preview");
                            if (wxPreviewFrame* preview = OpenPreview())
                                preview->Close(true);
                        }
                        mCallAfterPreview();
                    });
                });
            });
        });
    }

    void mCallAfterPreview()
    {
        // The keys are back in DRAV: in the Auction window, or in the main
        // window, which hands the calls' keys to it.
        smoke::WhenReady(
            [this] {
                return smoke::SouthToCall(m_app) && (KeysGoTo(mNativeBox()) || KeysGoTo(NWx::NativeOf(&mFrame())));
            },
            [this](bool ready) {
            if (!ready) {
                Fail("DRAV did not take the keys back after Print Preview");
                mStop();
                return;
            }
            Press('P');
            smoke::WhenReady([this] { return mBox() != nullptr && mBox()->m_selectedCall == PASS; },
                             [this](bool selected) {
                                 if (!selected)
                                     Fail("P typed after Print Preview did not reach the Auction window");
                                 SaveScreen("keys_preview.png");
                                 Press(WXK_ESCAPE);
                                 smoke::WhenReady(
                                     [this] { return mBox() != nullptr && mBox()->m_selectedCall == NO_CALL; },
                                     [this](bool cleared) {
                                         if (!cleared)
                                             Fail("Escape in the Auction window did not clear the pass");
                                         mAltG();
                                     });
                             });
        });
    }

    // Alt+G in the Auction window opens the Game menu; B chooses Autobid,
    // and the computer bids the rest of the auction.
    void mAltG()
    {
        mPressIn([this] { return mNativeBox(); }, "the Auction window (for Alt+G)", 'G', wxMOD_ALT, [this] {
            smoke::WhenReady([this] { return mMenuOpen("Game"); }, [this](bool open) {
                if (!open) {
                    Fail("Alt+G in the Auction window did not open the Game menu");
                    mStop();
                    return;
                }
                SaveScreen("keys_game_menu.png");
                Press('B');
                smoke::WhenReady([this] { return m_app.mDoc()->m_phase >= COMPUTER_CONDUCTED_AUCTION; },
                                 [this](bool autobid) {
                                     if (!autobid)
                                         Fail("B in the Game menu did not autobid the auction");
                                     SaveScreen("keys_autobid.png");
                                     mStop();
                                 });
            });
        });
    }

    void SaveScreen(const char* name)
    {
        if (!smoke::SaveScreenImage(m_folder / name))
            Fail(std::string("no picture ") + name);
    }

    wxMenu* m_openMenu = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CKeysSmoke>(argc, argv, kSmoke);
}
