// Where DRAV's dialogs, sheets and help window open under a window manager
// (openbox), as its user meets them:
//
//   wx_placement_smoke <pictures folder> request <program folder>
//     DRAV started maximised with a practice request (as the lesson book
//     starts it): the practice sheet shows while the window manager is
//     still maximising DRAV's window, and must stand over its middle, not
//     at the screen's top-left corner (placement_sheet_maximised.png); F1
//     there opens the help window over the middle of DRAV's window
//     (placement_help_maximised.png); Cancel ends DRAV;
//   wx_placement_smoke <pictures folder> restored <program folder>
//     DRAV started maximised, restored to its normal size and moved off
//     the middle of the screen: Help > About and the practice sheet from
//     the File menu open over its middle (placement_about_normal.png,
//     placement_sheet_normal.png), F1 opens the help over its middle
//     (placement_help_normal.png), and once the user moved it aside and
//     closed it, F1 opens it where it was left
//     (placement_help_remembered.png); a window kept while hidden (as the
//     auction interpretation window is) opens over DRAV's middle, and once
//     the user moved it a little aside, shows again where it was left. A
//     dialog the user drags with the mouse by its title bar as soon as it
//     shows (About, and a kept window) stays where it was dragged to, and
//     the kept window shows again there (placement_about_dragged.png,
//     placement_dragged_again.png); a kept window the window manager puts
//     at the screen's top-left corner as it shows is put back over DRAV's
//     middle (placement_misplaced.png).
//   wx_placement_smoke <pictures folder> dealnumber <program folder>
//     File > Play Vizozu opens "Deal Number" over the table
//     (placement_deal_number.png); the user drags it aside and leaves it
//     with Escape and Yes to "end this game?": opened again it shows where it was dropped
//     (placement_deal_number_again.png), and so it does at the next deal
//     (placement_deal_number_next.png).
// The pictures are of the whole screen, in the pictures folder.
//
// Exits with 1 when a window opened elsewhere or DRAV ended before the
// last step.

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "display/StartBiddingDlg.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxPlacement.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"

namespace {

// The run's name: its settings file and its single-instance folder are
// named after it, apart for the two runs.
const char* kSmoke = "wx placement smoke";
// Where the user drags the help window before closing it, and DRAV's
// window once restored (on a screen of 1600 x 1000).
const wxPoint kHelpMovedTo(40, 30);
// A short move, smaller than a window manager's borders.
const wxPoint kKeptMovedBy(40, 30);
const wxRect kDravMovedTo(20, 20, 1100, 760);
// How far the user drags a dialog as soon as it shows (while the back-end
// still holds it in its place).
const wxPoint kDraggedBy(250, 160);

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The whole screen as the X server shows it, kept in the folder.
void SaveScreen(const std::filesystem::path& file)
{
    const std::optional<wxImage> image = smoke::ScreenImage();
    if (!image)
        Fail("no picture of the screen for " + file.string());
    else if (!image->SaveFile(file.string(), wxBITMAP_TYPE_PNG))
        Fail("no picture " + file.string());
}

// The user drags the window by the middle of its title bar with the mouse,
// in small steps at the pace of a hand (not a wait for anything), then runs
// next.
void DragByTitleBar(wxTopLevelWindow* window, const wxPoint& by, std::function<void()> next)
{
    constexpr int kSteps = 10;
    const wxPoint client = window->ClientToScreen(wxPoint(0, 0));
    const wxPoint grip(client.x + window->GetClientSize().x / 2, client.y - 8);
    auto mouse = std::make_shared<wxUIActionSimulator>();
    mouse->MouseMove(grip);
    mouse->MouseDown();
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [mouse, grip, by, next, step](int done) {
        mouse->MouseMove(grip + wxPoint(by.x * done / kSteps, by.y * done / kSteps));
        if (done < kSteps) {
            CWx::mRunLater(20, [step, done] { (*step)(done + 1); });
            return;
        }
        mouse->MouseUp();
        CWx::mRunLater(20, [step, next] {
            *step = nullptr;
            next();
        });
    };
    CWx::mRunLater(20, [step] { (*step)(1); });
}

// The window stands at the place (within a few pixels); a failure naming
// it when not.
void CheckAt(const wxPoint& at, const wxPoint& place, const std::string& what)
{
    std::fprintf(stderr, "%s: %s at (%d, %d), expected at (%d, %d)\n", kSmoke, what.c_str(), at.x, at.y, place.x,
                 place.y);
    if (std::abs(at.x - place.x) > 4 || std::abs(at.y - place.y) > 4)
        Fail(what + " is not where it should be");
}

// The steps of the run, the last of which sets this.
bool g_finished = false;

class CPlacementSmoke : public smoke::CDravSteps {
public:
    CPlacementSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    // With a practice request: the sheet it opened, once DRAV's window is
    // maximised on the screen.
    void mStartWithRequest()
    {
        smoke::WhenReady(
            [this] { return mSheet() != nullptr && mNative()->IsMaximized(); },
            [this](bool ready) {
                if (!ready) {
                    Fail("the practice request opened no sheet over a maximised DRAV");
                    mStop();
                    return;
                }
                mWhenPlaced([this] { return mSheetNative(); }, "the first practice sheet", [this] {
                    mCheck(mSheet()->mWindowRect(), "the first practice sheet (DRAV maximised)",
                           "placement_sheet_maximised.png");
                    mHelp("placement_help_maximised.png", std::nullopt, [this] {
                        // Cancel ends a practice the lesson book asked for,
                        // and DRAV with it.
                        g_finished = true;
                        if (CPropertySheetBase* sheet = mSheet())
                            sheet->mUserCancel();
                    });
                });
            });
    }

    // Without: DRAV restored from maximised, then About.
    void mStartRestored()
    {
        smoke::WhenReady([this] { return mNative()->IsMaximized(); }, [this](bool maximised) {
            if (!maximised)
                Fail("DRAV's window did not show maximised");
            mNative()->Maximize(false);
            smoke::WhenReady([this] { return !mNative()->IsMaximized(); }, [this](bool restored) {
                if (!restored) {
                    Fail("DRAV's window was not restored");
                    mStop();
                    return;
                }
                // The program restores a window that filled the screen to
                // three quarters of the work area in its middle, a moment
                // after the window manager has taken the maximised state
                // off; the user moves it once it stands there. Then the
                // user drags DRAV's window away from the middle of the
                // screen, where a window centred on the screen would not
                // be centred on it.
                const wxRect work = wxDisplay().GetClientArea();
                const wxRect middle(work.x + work.width / 8, work.y + work.height / 8, work.width * 3 / 4,
                                      work.height * 3 / 4);
                smoke::CScreenSettled settled;
                smoke::WaitFor(
                    "DRAV's window restored to the middle of the screen, " + std::to_string(middle.width) + " x " +
                        std::to_string(middle.height) + " at (" + std::to_string(middle.x) + ", " +
                        std::to_string(middle.y) + ")",
                    [this, middle] {
                        const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(mNative());
                        return shown && !shown->m_maximised && mNative()->GetRect() == middle &&
                               std::abs(shown->m_x - middle.x) <= 4 && std::abs(shown->m_y - middle.y) <= 4 &&
                               std::abs(shown->m_width - middle.width) <= 4 &&
                               std::abs(shown->m_height - middle.height) <= 4;
                    },
                    [settled] { return settled.mSeen(); }, [this] { mMoveRestored(); },
                    [this](const std::string& text) {
                        Fail(text);
                        mStop();
                    });
            });
        });
    }

    // The restored window dragged away from the middle of the screen, then
    // About.
    void mMoveRestored()
    {
        mWhenPlaced([this] { return mNative(); }, "DRAV's window restored", [this] {
            mNative()->SetSize(kDravMovedTo);
            mWhenSettled("DRAV's window moved", [this] { return mNative()->GetRect() == kDravMovedTo; },
                         [this] { mAbout(); });
        });
    }

    // Deal Number dragged aside, then opened again: after Escape, and at
    // the next deal.
    void mStartDealNumber()
    {
        smoke::WhenReady([this] { return mNative()->IsShown(); }, [this](bool) {
            mWhenSettled("DRAV's window", [this] {
                CGameSettings& game = *m_app.mDoc()->m_pGameSettings;
                game.m_dealSourceType = CGameSettings::kDealsByNumber;
                game.m_newStyleDealNumbers = false;
                mDealNumber("File > Play Vizozu", [this] { mDealNumberFirst(); });
            });
        });
    }

private:
    CPropertySheetBase* mSheet() { return smoke::OpenWindow<CPropertySheetBase>(mFrame()); }
    CDealNumberDlg* mDealNumberDlg() { return smoke::OpenWindow<CDealNumberDlg>(mFrame()); }
    wxTopLevelWindow* mNativeDealNumber()
    {
        return dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(mDealNumberDlg()));
    }
    wxWindow* mSheetNative() { return mSheet() != nullptr ? NWx::NativeOf(mSheet()) : nullptr; }

    // Once the window (looked up again at each look) stands on the screen
    // where it will stay: shown, the back-end's hold on its place over,
    // and every window shown still; else the smoke fails, saying what it
    // saw, and stops.
    void mWhenPlaced(std::function<wxWindow*()> window, const std::string& what, std::function<void()> next)
    {
        smoke::CScreenSettled settled;
        smoke::WaitFor(
            what + " in its place on the screen, no longer held there",
            [window, settled]() mutable {
                wxWindow* native = window();
                return native != nullptr && smoke::OnScreen(native) && !NWx::IsHeld(native) && settled();
            },
            [window, settled] {
                wxWindow* native = window();
                if (native == nullptr)
                    return std::string("no such window");
                return std::string(NWx::IsHeld(native) ? "held" : "not held") + "; the windows: " + settled.mSeen();
            },
            std::move(next), [this](const std::string& text) {
                Fail(text);
                mStop();
            });
    }
    // Once the window is on the screen and still at the place the back-end
    // holds it at (centred over DRAV), while it holds it there (as soon as
    // it shows, for the user's drag).
    void mWhenShownHeld(std::function<wxWindow*()> window, const std::string& what, std::function<void()> next)
    {
        smoke::CScreenSettled settled;
        const auto atHeldPlace = [window] {
            wxWindow* native = window();
            const wxPoint at = native->GetPosition();
            const wxPoint place = NWx::CentredOver(nullptr, native->GetSize());
            return std::abs(at.x - place.x) <= 1 && std::abs(at.y - place.y) <= 1;
        };
        smoke::WaitFor(
            what + " on the screen at the place it is held at",
            [window, settled, atHeldPlace]() mutable {
                wxWindow* native = window();
                return native != nullptr && smoke::OnScreen(native) && settled() && atHeldPlace();
            },
            [window, settled] {
                wxWindow* native = window();
                const wxPoint at = native != nullptr ? native->GetPosition() : wxPoint();
                return "the window at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                       "); the windows: " + settled.mSeen();
            },
            [window, next] {
                if (!NWx::IsHeld(window()))
                    std::fprintf(stderr, "%s: the window showed late, after its hold: the drag is not the first\n",
                                 kSmoke);
                next();
            },
            [this](const std::string& text) {
                Fail(text);
                mStop();
            });
    }

    // Deal Number opens (File > Play Vizozu posted, as the menu runs it);
    // once it has settled, next runs.
    void mDealNumber(const std::string& how, std::function<void()> next)
    {
        if (!how.empty())
            mFrame().mPostUserCommand(NCmd::PlayVizozu);
        smoke::WhenReady([this] { return mDealNumberDlg() != nullptr; }, [this, how, next](bool open) {
            if (!open) {
                Fail(how + " opened no Deal Number");
                mStop();
                return;
            }
            mWhenPlaced([this] { return mNativeDealNumber(); }, "Deal Number", next);
        });
    }

    void mDealNumberFirst()
    {
        wxTopLevelWindow* native = mNativeDealNumber();
        SaveScreen(m_folder / "placement_deal_number.png");
        const wxPoint from = native->GetPosition();
        DragByTitleBar(native, kDraggedBy, [this, from] {
            mWhenPlaced([this] { return mNativeDealNumber(); }, "Deal Number dragged", [this, from] {
                if (mNativeDealNumber() == nullptr) {
                    Fail("Deal Number went while it was dragged");
                    mStop();
                    return;
                }
                m_droppedAt = mNativeDealNumber()->GetPosition();
                CheckAt(*m_droppedAt, from + kDraggedBy, "Deal Number dragged");
                // Escape, as the user leaves it, and Yes to "end this
                // game?": the game ends.
                smoke::WhenReady(
                    [this] {
                        wxWindow* focus = wxWindow::FindFocus();
                        return focus != nullptr && mNativeDealNumber() != nullptr &&
                               wxGetTopLevelParent(focus) == mNativeDealNumber();
                    },
                    [this](bool focused) {
                        if (!focused)
                            Fail("Deal Number did not have the keyboard's focus");
                        wxUIActionSimulator keys;
                        keys.Char(WXK_ESCAPE);
                        smoke::WhenReady([] { return smoke::OpenMessageBox() != nullptr; }, [this](bool asked) {
                            if (!asked) {
                                Fail("Escape on Deal Number did not ask whether to end the game");
                                mStop();
                                return;
                            }
                            smoke::OpenMessageBox()->EndModal(wxID_YES);
                            smoke::WhenReady(
                                [this] {
                                    return mDealNumberDlg() == nullptr && m_app.mDoc()->m_pGameSettings->m_mode == 0;
                                },
                                [this](bool left) {
                                    if (!left) {
                                        Fail("Escape and Yes did not leave Deal Number");
                                        mStop();
                                        return;
                                    }
                                    mWhenSettled("the opening screen", [this] {
                                        mDealNumber("File > Play Vizozu again", [this] { mDealNumberAgain(); });
                                    });
                                });
                        });
                    });
            });
        });
    }

    void mDealNumberAgain()
    {
        CheckAt(mNativeDealNumber()->GetPosition(), *m_droppedAt, "Deal Number opened again");
        SaveScreen(m_folder / "placement_deal_number_again.png");
        // OK keeps the deal; Start Bidding's Next Deal asks for the next.
        mDealNumberDlg()->mUserClick(IDOK);
        smoke::WhenReady([this] { return smoke::OpenWindow<CStartBiddingDlg>(mFrame()) != nullptr; },
                         [this](bool open) {
                             if (!open) {
                                 Fail("Start Bidding did not follow Deal Number");
                                 mStop();
                                 return;
                             }
                             mWhenSettled("Start Bidding", [this] {
                                 if (auto* start = smoke::OpenWindow<CStartBiddingDlg>(mFrame()))
                                     start->mUserClick(CStartBiddingDlg::IDC_NEXT_DEAL);
                                 mDealNumber({}, [this] { mDealNumberNext(); });
                             });
                         });
    }

    void mDealNumberNext()
    {
        CheckAt(mNativeDealNumber()->GetPosition(), *m_droppedAt, "Deal Number at the next deal");
        SaveScreen(m_folder / "placement_deal_number_next.png");
        g_finished = true;
        // Cancel asks whether to end the game: the end of the run closes
        // that question as it closes every modal window.
        mDealNumberDlg()->mUserClick(IDCANCEL);
        mStop();
    }

    wxTopLevelWindow* mNative() { return dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(&mFrame())); }

    void mCheck(const TRect& shown, const std::string& name, const char* picture)
    {
        smoke::CheckCentred(kSmoke, shown, mFrame().mWindowRect(), name);
        SaveScreen(m_folder / picture);
    }

    // F1 over the sheet: the help opens centred on DRAV, or at the place
    // given; the user moves it aside and closes it, then next runs.
    void mHelp(const char* picture, std::optional<wxPoint> place, std::function<void()> next)
    {
        smoke::WhenReady([] { return smoke::OpenHelp() != nullptr; }, [this, picture, place, next](bool open) {
            if (!open) {
                Fail("F1 opened no help window");
                next();
                return;
            }
            mWhenPlaced([] { return smoke::OpenHelp(); }, "the help window", [this, picture, place, next] {
                wxHtmlHelpFrame* help = smoke::OpenHelp();
                if (help == nullptr) {
                    Fail("the help window went");
                    next();
                    return;
                }
                const wxRect rect = help->GetRect();
                if (place) {
                    std::fprintf(stderr, "%s: the help at (%d, %d), left at (%d, %d)\n", kSmoke, rect.x, rect.y,
                                 place->x, place->y);
                    if (std::abs(rect.x - place->x) > 4 || std::abs(rect.y - place->y) > 4)
                        Fail("the help window did not open where it was left");
                    SaveScreen(m_folder / picture);
                } else {
                    mCheck(NWx::FromWxRect(rect), "the help window", picture);
                }
                help->Move(kHelpMovedTo);
                // Moved, unless it stood there already (opened where it was
                // left).
                mWhenSettled("the help window moved aside", [from = rect.GetPosition()] {
                    wxHtmlHelpFrame* help = smoke::OpenHelp();
                    return help == nullptr || help->GetPosition() == kHelpMovedTo || help->GetPosition() != from;
                }, [this, next] {
                    if (wxHtmlHelpFrame* shown = smoke::OpenHelp()) {
                        m_helpLeftAt = shown->GetPosition();
                        shown->Close();
                    }
                    mWhenSettled("the help window closed", [] { return smoke::OpenHelp() == nullptr; }, next);
                });
            });
        });
        wxUIActionSimulator keys;
        keys.Char(WXK_F1);
    }

    void mAbout()
    {
        mOpenByCommand(NCmd::AppAbout, "Help > About Dravell...",
                       [this] { return smoke::OpenWindow<CAboutDlg>(mFrame()) != nullptr; },
                       "Help > About Dravell... opened nothing", [this] {
                           mWhenPlaced([this] { return mNativeAbout(); }, "About", [this] {
                               CAboutDlg* about = smoke::OpenWindow<CAboutDlg>(mFrame());
                               mCheck(about->mWindowRect(), "About Dravell (DRAV normal)",
                                      "placement_about_normal.png");
                               about->mUserClick(IDOK);
                               mWhenSettled("About closed", [this] { return mNativeAbout() == nullptr; },
                                            [this] { mAboutDragged(); });
                           });
                       });
    }

    wxWindow* mNativeAbout()
    {
        CAboutDlg* about = smoke::OpenWindow<CAboutDlg>(mFrame());
        return about != nullptr ? NWx::NativeOf(about) : nullptr;
    }

    // About again, dragged aside by the user as soon as it shows: it stays
    // where the user put it.
    void mAboutDragged()
    {
        smoke::WhenReady([this] { return mNativeAbout() != nullptr; }, [this](bool open) {
            if (!open) {
                Fail("Help > About Dravell... opened nothing");
                mStop();
                return;
            }
            mWhenShownHeld([this] { return mNativeAbout(); }, "About", [this] {
                           CAboutDlg* about = smoke::OpenWindow<CAboutDlg>(mFrame());
                           auto* native = dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(about));
                           const wxPoint from = native->GetPosition();
                           DragByTitleBar(native, kDraggedBy, [this, from] {
                               mWhenPlaced([this] { return mNativeAbout(); }, "About dragged", [this, from] {
                                   CAboutDlg* dragged = smoke::OpenWindow<CAboutDlg>(mFrame());
                                   if (dragged == nullptr) {
                                       Fail("About went while it was dragged");
                                       mStop();
                                       return;
                                   }
                                   CheckAt(NWx::NativeOf(dragged)->GetPosition(), from + kDraggedBy,
                                           "About dragged as soon as it showed");
                                   SaveScreen(m_folder / "placement_about_dragged.png");
                                   dragged->mUserClick(IDOK);
                                   mWhenSettled("About closed", [this] { return mNativeAbout() == nullptr; },
                                                [this] { mKeptWindow(); });
                               });
                           });
            });
        });
        if (!mFrame().mUserCommand(NCmd::AppAbout))
            Fail("Help > About Dravell... is not enabled");
    }

    // A window kept while hidden: centred on DRAV when it first shows; the
    // user moves it a little aside and it is hidden; it shows again where
    // it was left, not pulled back to the middle.
    void mKeptWindow()
    {
        auto* kept = new wxDialog(mNative(), wxID_ANY, "Kept window", wxDefaultPosition, wxSize(320, 200));
        NWx::CentreOverOwner(kept, nullptr);
        kept->Show();
        mWhenPlaced([kept] { return kept; }, "the kept window", [this, kept] {
            mCheck(NWx::FromWxRect(kept->GetRect()), "a kept window", "placement_kept_first.png");
            const wxPoint movedTo = kept->GetPosition() + kKeptMovedBy;
            kept->Move(movedTo);
            mWhenSettled("the kept window moved", [kept, movedTo] { return kept->GetPosition() == movedTo; },
                         [this, kept] {
                const wxPoint leftAt = kept->GetPosition();
                kept->Hide();
                mWhenSettled("the kept window hidden", [kept] { return !smoke::OnScreen(kept); },
                             [this, kept, leftAt] {
                    kept->Show();
                    mWhenPlaced([kept] { return kept; }, "the kept window shown again", [this, kept, leftAt] {
                        const wxPoint at = kept->GetPosition();
                        std::fprintf(stderr, "%s: the kept window at (%d, %d), left at (%d, %d)\n", kSmoke, at.x,
                                     at.y, leftAt.x, leftAt.y);
                        if (std::abs(at.x - leftAt.x) > 4 || std::abs(at.y - leftAt.y) > 4)
                            Fail("a kept window the user moved did not show again where it was left");
                        SaveScreen(m_folder / "placement_kept_again.png");
                        kept->Destroy();
                        mWhenSettled("the kept window gone", [this] { mKeptDraggedAtOnce(); });
                    });
                });
            });
        });
    }

    // A kept window dragged aside as soon as it first shows: it stays
    // there, and shows there again.
    void mKeptDraggedAtOnce()
    {
        auto* kept = new wxDialog(mNative(), wxID_ANY, "Kept window", wxDefaultPosition, wxSize(320, 200));
        NWx::CentreOverOwner(kept, nullptr);
        kept->Show();
        mWhenShownHeld([kept] { return kept; }, "the kept window", [this, kept] {
            const wxPoint from = kept->GetPosition();
            DragByTitleBar(kept, kDraggedBy, [this, kept, from] {
                mWhenPlaced([kept] { return kept; }, "the kept window dragged", [this, kept, from] {
                    CheckAt(kept->GetPosition(), from + kDraggedBy, "a kept window dragged as soon as it showed");
                    kept->Hide();
                    mWhenSettled("the kept window hidden", [kept] { return !smoke::OnScreen(kept); },
                                 [this, kept, from] {
                        kept->Show();
                        mWhenPlaced([kept] { return kept; }, "the kept window shown again", [this, kept, from] {
                            CheckAt(kept->GetPosition(), from + kDraggedBy, "a kept window dragged, shown again");
                            SaveScreen(m_folder / "placement_dragged_again.png");
                            kept->Destroy();
                            mWhenSettled("the kept window gone", [this] { mKeptMisplaced(); });
                        });
                    });
                });
            });
        });
    }

    // A kept window the window manager puts at the screen's top-left corner
    // as it shows: it is put back over DRAV's middle.
    void mKeptMisplaced()
    {
        auto* kept = new wxDialog(mNative(), wxID_ANY, "Kept window", wxDefaultPosition, wxSize(320, 200));
        NWx::CentreOverOwner(kept, nullptr);
        kept->Show();
        kept->Move(0, 0);
        mWhenPlaced([kept] { return kept; }, "the misplaced kept window", [this, kept] {
            mCheck(NWx::FromWxRect(kept->GetRect()), "a kept window misplaced as it showed",
                   "placement_misplaced.png");
            kept->Destroy();
            mWhenSettled("the kept window gone", [this] { mSheetFromMenu(); });
        });
    }

    // The sheet from the menu; the help over it centred on DRAV, and again
    // where the user left it.
    void mSheetFromMenu()
    {
        // The command runs the sheet before it returns: it is posted.
        mFrame().mPostUserCommand(NCmd::StartConventionPractice);
        smoke::WhenReady([this] { return mSheet() != nullptr; }, [this](bool open) {
            if (!open) {
                Fail("File > Convention Practice... opened no sheet");
                mStop();
                return;
            }
            mWhenPlaced([this] { return mSheetNative(); }, "the practice sheet", [this] {
                mCheck(mSheet()->mWindowRect(), "the practice sheet (DRAV normal)", "placement_sheet_normal.png");
                mHelp("placement_help_normal.png", std::nullopt, [this] {
                    mHelp("placement_help_remembered.png", m_helpLeftAt, [this] {
                        g_finished = true;
                        if (CPropertySheetBase* sheet = mSheet())
                            sheet->mUserCancel();
                        mWhenSettled("the sheet closed", [this] { return mSheet() == nullptr; },
                                     [this] { mStop(); });
                    });
                });
            });
        });
    }

    std::optional<wxPoint> m_helpLeftAt;
    std::optional<wxPoint> m_droppedAt;
};

// The two runs, as RunDravSmokeSteps starts them.
struct CStartWithRequest : CPlacementSmoke {
    using CPlacementSmoke::CPlacementSmoke;
    void mStart() { mStartWithRequest(); }
};
struct CStartRestored : CPlacementSmoke {
    using CPlacementSmoke::CPlacementSmoke;
    void mStart() { mStartRestored(); }
};
struct CStartDealNumber : CPlacementSmoke {
    using CPlacementSmoke::CPlacementSmoke;
    void mStart() { mStartDealNumber(); }
};

} // namespace

int main(int argc, char** argv)
{
    const std::string start = argc == 4 ? argv[2] : "";
    if (start != "request" && start != "restored" && start != "dealnumber") {
        std::fprintf(stderr, "usage: %s <pictures folder> request|restored|dealnumber <program folder>\n", argv[0]);
        return 2;
    }
    kSmoke = start == "request"    ? "wx placement smoke request"
             : start == "restored" ? "wx placement smoke restored"
                                   : "wx placement smoke dealnumber";
    char* arguments[] = {argv[0], argv[1], argv[3], nullptr};
    // The practice request of the lesson book's page on Jacoby transfers.
    const int code =
        start == "request"    ? smoke::RunDravSmokeStepsAtOnce<CStartWithRequest>(3, arguments, kSmoke, {"1792"})
        : start == "restored" ? smoke::RunDravSmokeStepsAtOnce<CStartRestored>(3, arguments, kSmoke)
                              : smoke::RunDravSmokeStepsAtOnce<CStartDealNumber>(3, arguments, kSmoke);
    if (code == 0 && !g_finished) {
        std::fprintf(stderr, "%s: DRAV ended before the last step\n", kSmoke);
        return 1;
    }
    return code;
}
