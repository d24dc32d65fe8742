// A convention practice started as its user starts it, on the desktop
// back-end with the real engine and the delivered practice files:
//
//   wx_practice_smoke <pictures folder> hotspot <program folder>
//     clicks the opening screen's "Convention Practice", ticks "Practice
//     making Jacoby Transfer Bids", presses Generate, then Practice, and
//     keeps the table with South's hand and the bidding box as practice.png;
//     then, through the box's buttons in that deal: Interpret opens the
//     auction interpretation window beside the box (North's 1NT shows its
//     range in HC Points, "Natural"; kept with the table as
//     practice_interpretation.png), Evaluation values South's hand
//     (practice_evaluation.png), and Flowcharts preselects the responses to
//     1NT, whose window is kept as practice_flowchart.png and walked along
//     the engine's path with Enter to its answer, which closes it;
//   wx_practice_smoke <pictures folder> request <program folder>
//     starts DRAV as QEL's lesson page does (argument 1792): the sheet must
//     open on "Jacoby Transfers" with its three boxes ticked; it is kept as
//     practice_sheet.png.
//
// Every step goes through the entry points of the user's own actions.
// Exits with 1 when a step did not come or no picture was saved.

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/BiddingFlowchartDlg.h"
#include "app/BiddingFlowchartsDlg.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/HandEvaluationDlg.h"
#include "app/MainFrame.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/PracticePages.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/wx/WxProgram.h"
#include "tests/wx/WaitFor.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kPollMs = 100;
constexpr int kPatienceMs = 60000;
constexpr const char* kNotrumpResponses = "Responding to an Opening No Trump Bid";

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "wx practice smoke: %s\n", what.c_str());
    ++g_failures;
}

void WhenReady(std::function<bool()> ready, std::function<void(bool)> step, int waited = 0)
{
    if (waited >= kPatienceMs || ready()) {
        step(ready());
        return;
    }
    CWx::mRunLater(kPollMs, [ready, step, waited] { WhenReady(ready, step, waited + kPollMs); });
}

// The open window of the kind among the frame's children.
template <class TWindow>
TWindow* OpenChild(CMainFrame& frame)
{
    for (CWindowBase* child : frame.mChildren())
        if (auto* window = dynamic_cast<TWindow*>(child); window != nullptr && window->mHasWindow())
            return window;
    return nullptr;
}

void Stop(bool failed)
{
    CUi::mBackend().mQuit(failed ? 1 : 0);
}

// The main window with the bidding box and, when it is open, the auction
// interpretation window (and any other window given) drawn over it where
// they stand.
void SavePicture(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& file,
                 CWindowBase* other = nullptr)
{
    CMainFrame& frame = *app.mFrame();
    std::vector<CWindowBase*> windows{frame.m_pAuctionDlg.get()};
    if (frame.m_pAuctionInterpDlg && frame.m_pAuctionInterpDlg->mIsVisible())
        windows.push_back(frame.m_pAuctionInterpDlg.get());
    if (other != nullptr)
        windows.push_back(other);
    const auto framePicture = backend.mCaptureWindow(frame);
    std::vector<std::optional<CBitmap>> pictures;
    for (CWindowBase* window : windows)
        pictures.push_back(backend.mCaptureWindow(*window));
    if (!framePicture || std::any_of(pictures.begin(), pictures.end(), [](const auto& p) { return !p; })) {
        Fail("a window could not be captured");
        return;
    }
    const TRect frameRect = frame.mWindowRect();
    if (!CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
            canvas.mDrawBitmap(*framePicture, {0, 0});
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const TRect at = windows[i]->mWindowRect();
                canvas.mDrawBitmap(*pictures[i], {at.left - frameRect.left, at.top - frameRect.top});
            }
        }, file.string()))
        Fail("no picture " + file.string());
}

// The box's call for South that ends the practised sequence: the feedback
// window comes, beside the box; it is kept with the table as
// practice_feedback.png, and Exit ends the practice.
void EnterTheKeyCall(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.mFrame();
    const CTolvane15Doc& doc = *app.mDoc();
    if (doc.m_practiceDeals.empty() || !frame.m_pAuctionDlg) {
        Fail("no practice deal to bid");
        return Stop(true);
    }
    const CPracticeDeal& deal = doc.m_practiceDeals.back();
    const std::size_t key = static_cast<std::size_t>(std::max(1, deal.m_keyCallNumber) - 1);
    if (key >= deal.m_expectedCalls.size()) {
        Fail("the practice deal names no call for South");
        return Stop(true);
    }
    frame.m_pAuctionDlg->mEnterCall(deal.m_expectedCalls[key]);
    auto feedbackWindow = [&frame]() -> CPracticeFeedbackDlg* {
        if (!frame.m_pAuctionDlg)
            return nullptr;
        for (CWindowBase* child : frame.m_pAuctionDlg->mChildren())
            if (auto* window = dynamic_cast<CPracticeFeedbackDlg*>(child); window != nullptr && window->mHasWindow())
                return window;
        return nullptr;
    };
    // The judgement of the call comes first, in a message box: OK.
    WhenReady([feedbackWindow] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* message = dynamic_cast<wxMessageDialogBase*>(window); message != nullptr && message->IsModal())
                message->EndModal(wxID_OK);
        return feedbackWindow() != nullptr;
    },
              [&app, &backend, &frame, folder, feedbackWindow](bool shown) {
        if (!shown) {
            Fail("the feedback window did not show");
            return Stop(true);
        }
        smoke::WhenReadyLater([feedbackWindow] { return smoke::IsOnScreen(feedbackWindow()); },
                  [&app, &backend, &frame, folder, feedbackWindow](bool onScreen) {
            if (!onScreen || feedbackWindow() == nullptr) {
                Fail("waited for the feedback window on the screen, saw " + smoke::ScreenText(feedbackWindow()));
                return Stop(true);
            }
            smoke::WhenReadyLater([feedbackWindow] { return smoke::IsPlaced(feedbackWindow()); },
                                  [&app, &backend, &frame, folder, feedbackWindow](bool agrees) {
            if (!agrees) {
                Fail("waited for the feedback window where the program has it, saw " + smoke::ScreenText(feedbackWindow()));
                return Stop(true);
            }
            CPracticeFeedbackDlg* feedback = feedbackWindow();
            if (feedback == nullptr)
                return Stop(true);
            const TRect placed = feedback->mWindowRect();
            // The finished box may go under it where the hands leave no
            // other room (where they are shown, they are checked by
            // wx_practice_feedback_smoke); its auction only to keep the four
            // hands, as they are shown once the window is up, clear.
            const CAuctionDlg& box = *frame.m_pAuctionDlg;
            if (const std::optional<TRect> grid = box.mControlRect(CAuctionDlg::kGridFrameId);
                grid && !placed.mIntersect(box.mClientToScreen(*grid)).mIsEmpty()) {
                const CTolvane15Doc& doc = *app.mDoc();
                std::string hands;
                for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                    if (const std::optional<TRect> hand = doc.mShownHandRect(seat))
                        if (const std::optional<TRect> onScreen = doc.mTableRectOnScreen(*hand);
                            onScreen && !placed.mIntersect(*onScreen).mIsEmpty())
                            hands += std::string(" ") + "NESW"[seat];
                if (!hands.empty())
                    Fail("the feedback window covers the auction in the bidding box and the hands of" + hands);
            }
            if (frame.m_pAuctionInterpDlg && frame.m_pAuctionInterpDlg->mIsVisible()
                && !placed.mIntersect(frame.m_pAuctionInterpDlg->mWindowRect()).mIsEmpty())
                Fail("the feedback window covers the interpretation window");
            SavePicture(app, backend, folder / "practice_feedback.png", feedback);
            feedback->mUserClick(CPracticeFeedbackDlg::kPlayForSouthId);
            // The end once the feedback window has gone.
            smoke::WhenReadyLater([feedbackWindow] { return feedbackWindow() == nullptr; }, [](bool closed) {
                if (!closed)
                    Fail("waited for the feedback window to close after Play for South, saw it up");
                Stop(g_failures != 0);
            });
            });
        });
    });
}

// Once the modal window of the kind shows on the screen, step gets it.
template <class TWindow>
void WhenShown(CMainFrame& frame, std::function<void(TWindow&)> step, const std::string& what)
{
    smoke::WhenReadyLater([&frame] { return smoke::IsOnScreen(OpenChild<TWindow>(frame)); }, [&frame, step, what](bool shown) {
        TWindow* window = OpenChild<TWindow>(frame);
        if (!shown || window == nullptr) {
            Fail("waited for " + what + " on the screen, saw " + smoke::ScreenText(window));
            return Stop(true);
        }
        step(*window);
    });
}

// South to call at the practice table, a turn the program leaves to the
// user (South's turns before the practised call are the program's own),
// the bidding box on the screen and taking the user's clicks, and no
// chooser or flowchart window left open.
bool SouthToCallInTheBox(CTolvane15App& app)
{
    const CTolvane15Doc& doc = *app.mDoc();
    CMainFrame& frame = *app.mFrame();
    return !app.mView()->mIsBusy() && smoke::IsOnScreen(frame.m_pAuctionDlg.get()) && doc.m_pTableSupervisor &&
           doc.m_pTableSupervisor->m_seatToAct == SOUTH && doc.m_nextVerb == CV_CALL &&
           doc.m_pGuiSettings->m_autoCallsLeft == 0 && frame.m_pAuctionDlg->mIsControlEnabled(CAuctionDlg::kInterpretId) &&
           OpenChild<CBiddingFlowchartsDlg>(frame) == nullptr && OpenChild<CBiddingFlowchartDlg>(frame) == nullptr &&
           OpenChild<CHandEvaluationDlg>(frame) == nullptr;
}

std::string TableSeen(CTolvane15App& app)
{
    const CTolvane15Doc& doc = *app.mDoc();
    CMainFrame& frame = *app.mFrame();
    std::string seen = "the bidding box: " + smoke::ScreenText(frame.m_pAuctionDlg.get());
    if (app.mView()->mIsBusy())
        seen += ", the program busy";
    if (frame.m_pAuctionDlg && !frame.m_pAuctionDlg->mIsControlEnabled(CAuctionDlg::kInterpretId))
        seen += ", the box's buttons disabled";
    if (doc.m_pGuiSettings->m_autoCallsLeft > 0)
        seen += ", " + std::to_string(doc.m_pGuiSettings->m_autoCallsLeft) + " of South's calls still the program's";
    if (!doc.m_pTableSupervisor)
        seen += ", no table";
    else
        seen += ", seat " + std::to_string(doc.m_pTableSupervisor->m_seatToAct) + " to act";
    if (OpenChild<CBiddingFlowchartsDlg>(frame) != nullptr || OpenChild<CBiddingFlowchartDlg>(frame) != nullptr ||
        OpenChild<CHandEvaluationDlg>(frame) != nullptr)
        seen += ", a window of the box still open";
    return seen;
}

// Once South is to call in the box (from the event loop a window just
// closed returns to), the step.
void WhenSouthToCall(CTolvane15App& app, const std::string& what, std::function<void()> step)
{
    CWx::mRunLater(0, [&app, what, step] {
        WhenReady([&app] { return SouthToCallInTheBox(app); }, [&app, what, step](bool ready) {
            if (!ready) {
                Fail("waited for South to call in the box " + what + ", saw " + TableSeen(app));
                return Stop(true);
            }
            step();
        });
    });
}

// The flowchart window walked along the engine's path with Enter: each
// press moves one box on until the answer, where the button reads "OK".
void WalkTheFlowchart(CBiddingFlowchartDlg& window)
{
    for (int box = 0; box < 100 && window.mGetDlgItemText(IDOK) != "OK"; ++box)
        window.mUserClick(IDOK);
    if (window.mGetDlgItemText(IDOK) != "OK")
        Fail("Enter did not walk the flowchart to its answer");
    window.mUserClick(IDOK);
}

// The box's Flowcharts, once the evaluation has been seen.
void ShowTheFlowcharts(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.mFrame();
    frame.m_pAuctionDlg->mUserClick(CAuctionDlg::kFlowchartsId);
    WhenShown<CBiddingFlowchartsDlg>(frame, [&app, &backend, &frame, folder](CBiddingFlowchartsDlg& chooser) {
        const int chosen = chooser.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId);
        const auto& titles = chooser.mControl(CBiddingFlowchartsDlg::kTitleListId).m_items;
        if (chosen < 0 || titles.at(static_cast<std::size_t>(chosen)) != kNotrumpResponses)
            Fail(std::string("the chooser did not preselect \"") + kNotrumpResponses + "\"");
        chooser.mUserClick(IDOK);
        WhenShown<CBiddingFlowchartDlg>(frame, [&app, &backend, &frame, folder](CBiddingFlowchartDlg& window) {
            if (!CWx::mSaveWindowImage(window, (folder / "practice_flowchart.png").string()))
                Fail("no picture of the flowchart window");
            WalkTheFlowchart(window);
            WhenReady([&frame] { return OpenChild<CBiddingFlowchartDlg>(frame) == nullptr; },
                      [&app, &backend, folder](bool closed) {
                if (!closed)
                    Fail("the flowchart window did not close at the answer");
                WhenSouthToCall(app, "after the flowcharts",
                                [&app, &backend, folder] { EnterTheKeyCall(app, backend, folder); });
            });
        }, "the flowchart window");
    }, "the flowchart chooser");
}

// The box's Interpret, Evaluation and Flowcharts in the practice deal.
void ExplainTheDeal(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.mFrame();
    const auto table = [&app] {
        const CTolvane15Doc& doc = *app.mDoc();
        return doc.m_pTableSupervisor ? "deal " + std::to_string(doc.m_pTableSupervisor->m_oldDealNumber) + ", " +
                                            std::to_string(doc.m_pTableSupervisor->m_callCount) + " calls, seat " +
                                            std::to_string(doc.m_pTableSupervisor->m_seatToAct) + " to act, phase " +
                                            std::to_string(doc.m_phase.load())
                                      : std::string("no table");
    };
    const std::string clickedAt = table();
    const void* box = frame.m_pAuctionDlg.get();
    if (!frame.m_pAuctionDlg->mUserClick(CAuctionDlg::kInterpretId))
        Fail("the box did not take the click on Interpret at " + clickedAt);
    WhenReady([&frame] { return frame.m_pAuctionInterpDlg && frame.m_pAuctionInterpDlg->mIsVisible(); },
              [&app, &backend, &frame, folder, table, clickedAt, box](bool shown) {
        if (!shown) {
            Fail("Interpret opened no interpretation window: clicked at " + clickedAt + ", now " + table() +
                 (frame.m_pAuctionDlg.get() == box ? ", the same box" : ", another box"));
            return Stop(true);
        }
        const CAuctionInterpDlg& window = *frame.m_pAuctionInterpDlg;
        const auto& north = window.mControl(CAuctionInterpDlg::kListIds[NORTH]).m_items;
        if (std::none_of(north.begin(), north.end(),
                         [](const std::string& line) { return line.ends_with(" HC Points"); }))
            Fail("North's 1NT shows no range in HC Points");
        if (window.mGetDlgItemText(CAuctionInterpDlg::kFirstLabelId + NORTH) != "Natural")
            Fail("North's 1NT is not \"Natural\"");
        // A window manager places the window once it maps: wait for that,
        // and for both windows on the screen.
        WhenReady([&frame] {
            return frame.m_pAuctionInterpDlg &&
                   frame.m_pAuctionInterpDlg->mWindowRect().left >= frame.m_pAuctionDlg->mWindowRect().right - 1 &&
                   smoke::IsOnScreen(frame.m_pAuctionInterpDlg.get()) && smoke::IsOnScreen(frame.m_pAuctionDlg.get());
        }, [&app, &backend, &frame, folder](bool beside) {
            if (!beside)
                Fail("waited for the interpretation window beside the box on the screen, saw it at " +
                     std::to_string(frame.m_pAuctionInterpDlg->mWindowRect().left) + " against the box's right at " +
                     std::to_string(frame.m_pAuctionDlg->mWindowRect().right) + ", " +
                     smoke::ScreenText(frame.m_pAuctionInterpDlg.get()));
            {
                SavePicture(app, backend, folder / "practice_interpretation.png");
                frame.m_pAuctionDlg->mUserClick(CAuctionDlg::kEvaluationId);
                WhenShown<CHandEvaluationDlg>(frame, [&app, &backend, folder](CHandEvaluationDlg& evaluation) {
                    if (!CWx::mSaveWindowImage(evaluation, (folder / "practice_evaluation.png").string()))
                        Fail("no picture of the hand evaluation");
                    evaluation.mUserClick(IDOK);
                    WhenSouthToCall(app, "after the hand evaluation",
                                    [&app, &backend, folder] { ShowTheFlowcharts(app, backend, folder); });
                }, "the hand evaluation");
            }
        });
    });
}

// Practice, after Generate has found the deals.
void PracticeWhenGenerated(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.mFrame();
    WhenReady([&frame] {
        auto* dialog = OpenChild<CConventionsPracticeDlg>(frame);
        return dialog != nullptr && !dialog->mIsGenerating()
            && dialog->mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST) > 0;
    }, [&app, &backend, &frame, folder](bool generated) {
        if (!generated) {
            Fail("no deals were generated");
            return Stop(true);
        }
        if (!CWx::mSaveWindowImage(*OpenChild<CConventionsPracticeDlg>(frame),
                                   (folder / "conventions_practice.png").string()))
            Fail("no picture of the Conventions Practice dialog");
        OpenChild<CConventionsPracticeDlg>(frame)->mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
        WhenReady([&app] {
            const CTolvane15Doc& doc = *app.mDoc();
            return !app.mView()->mIsBusy() && app.mFrame()->m_pAuctionDlg && doc.m_pTableSupervisor
                && doc.m_pTableSupervisor->m_seatToAct == SOUTH && doc.m_nextVerb == CV_CALL;
        }, [&app, &backend, folder](bool ready) {
            if (!ready) {
                Fail("the practice deal did not come to South's call");
                return Stop(true);
            }
            WhenSouthToCall(app, "at the practice deal", [&app, &backend, folder] {
                SavePicture(app, backend, folder / "practice.png");
                ExplainTheDeal(app, backend, folder);
            });
        });
    });
}

void StartFromTheHotSpot(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder)
{
    CTolvaneView& view = *app.mView();
    const TRect spot = view.m_tableDisplay.mHotSpotRect(CTableDisplay::kConventionPracticeHotSpot);
    view.OnLButtonDown({spot.left + 5, spot.top + 5}, 0);
    CMainFrame& frame = *app.mFrame();
    WhenReady([&frame] { return OpenChild<CPropertySheetBase>(frame) != nullptr; },
              [&app, &backend, &frame, folder](bool open) {
        if (!open) {
            Fail("the practice hot spot opened no sheet");
            return Stop(true);
        }
        CPropertySheetBase& sheet = *OpenChild<CPropertySheetBase>(frame);
        auto* page = dynamic_cast<COptionsPage2*>(sheet.mActivePage());
        if (page == nullptr || !page->mUserClick(COptionsPage2::IDC_PRACTICE_BID)) {
            Fail("the sheet did not open on the Jacoby Transfers page");
            return Stop(true);
        }
        sheet.mUserOK();
        WhenReady([&frame] { return OpenChild<CConventionsPracticeDlg>(frame) != nullptr; },
                  [&app, &backend, &frame, folder](bool dialogOpen) {
            if (!dialogOpen) {
                Fail("the practice dialog did not open");
                return Stop(true);
            }
            OpenChild<CConventionsPracticeDlg>(frame)->mUserClick(IDOK);
            PracticeWhenGenerated(app, backend, folder);
        });
    });
}

// Each page of the sheet in turn, kept as practice_sheet_<n>.png: the sheet
// keeps the size it opened with. Cancel then ends the program.
void ShowEachPage(CPropertySheetBase& sheet, const std::filesystem::path& folder, int page, TSize opened)
{
    if (page >= sheet.mPageCount()) {
        sheet.mUserCancel();
        // The program ends from the event loop the sheet's own returns to.
        CWx::mRunLater(0, [] { Stop(g_failures != 0); });
        return;
    }
    sheet.mUserSelectTab(page);
    smoke::WhenReadyLater([&sheet, page] { return sheet.mActiveIndex() == page && smoke::IsOnScreen(&sheet.mPage(page)); },
              [&sheet, folder, page, opened](bool shown) {
        if (!shown)
            Fail("waited for page " + std::to_string(page) + " on the screen, saw page " +
                 std::to_string(sheet.mActiveIndex()) + " active, " + smoke::ScreenText(&sheet.mPage(page)));
        if (sheet.mWindowRect().mSize() != opened)
            Fail("the sheet changed its size on page " + std::to_string(page));
        if (!CWx::mSaveWindowImage(sheet, (folder / ("practice_sheet_" + std::to_string(page + 1) + ".png")).string()))
            Fail("no picture of page " + std::to_string(page));
        ShowEachPage(sheet, folder, page + 1, opened);
    });
}

void CheckTheRequestedSheet(CTolvane15App& app, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.mFrame();
    WhenReady([&frame] { return OpenChild<CPropertySheetBase>(frame) != nullptr; }, [&frame, folder](bool open) {
        if (!open) {
            Fail("the request opened no sheet");
            return Stop(true);
        }
        CPropertySheetBase& sheet = *OpenChild<CPropertySheetBase>(frame);
        auto* page = dynamic_cast<COptionsPage2*>(sheet.mActivePage());
        if (page == nullptr) {
            Fail("the sheet did not open on the Jacoby Transfers page");
        } else {
            for (int id : {COptionsPage2::IDC_PRACTICE_BID, COptionsPage2::IDC_PRACTICE_RESPONSE,
                           COptionsPage2::IDC_PRACTICE_REBID})
                if (page->mIsDlgButtonChecked(id) != 1)
                    Fail("box " + std::to_string(id) + " is not ticked");
        }
        smoke::WhenReadyLater([&sheet] { return smoke::IsOnScreen(&sheet); }, [&sheet, folder](bool shown) {
            if (!shown)
                Fail("waited for the sheet on the screen, saw " + smoke::ScreenText(&sheet));
            if (!CWx::mSaveWindowImage(sheet, (folder / "practice_sheet.png").string()))
                Fail("no picture of the sheet");
            ShowEachPage(sheet, folder, 0, sheet.mWindowRect().mSize());
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[2]) != "hotspot" && std::string(argv[2]) != "request")) {
        std::fprintf(stderr, "usage: wx_practice_smoke <pictures folder> hotspot|request <program folder>\n");
        return 2;
    }
    const bool fromHotSpot = std::string(argv[2]) == "hotspot";
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[3];
    const std::filesystem::path work = folder / ("practice_" + std::string(argv[2]));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "instance");
    std::filesystem::permissions(work / "instance", std::filesystem::perms::owner_all);
    CSettingsStore store(work / "DRAV.ini");
    store.mWriteInt("Settings", "IsInitialRun", 0);
    CSingleInstance instance(CTolvane15App::kProgramName, work / "instance");
    std::unique_ptr<CTolvane15App> app;
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            app = std::make_unique<CTolvane15App>(store, instance, program);
            if (!app->InitInstance(fromHotSpot ? std::vector<std::string>{} : std::vector<std::string>{"1792"})) {
                Fail("DRAV did not start");
                return false;
            }
            if (fromHotSpot)
                StartFromTheHotSpot(*app, backend, folder);
            else
                CheckTheRequestedSheet(*app, folder);
            return true;
        },
        [&] { app.reset(); });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
