// DRAV's table with the bidding box beside it in the middle of an auction,
// on the desktop back-end: the computer seats call on the box's timer until
// it is South's turn, South's transfer goes in through the box, and once
// South is to call again the main window and the box are saved together as
// biddingbox.png; with the newspaper faces the hands as text stand clear
// of the box (biddingbox_newspaper.png). Then the deal generator's specified auction, which paints
// its grid as the box does, is opened over the table with dealer East and
// an auction ending in "Any" (specified_auction.png), and ended with Done.
// Last the hand-description list editor, which no command opens yet, shows
// a second record of two (constraint_list.png) and is cancelled.
//
//   wx_biddingbox_smoke <pictures folder> <program folder>
//
// Exits with 1 when the auction did not get there or no picture was saved.

#include "app/CommandIds.h"
#include "app/ConstraintListDlg.h"
#include "app/SpecifiedAuctionDlg.h"
#include "tests/wx/DravAtTable.h"

namespace {

constexpr const char* kSmoke = "wx bidding box smoke";
// North opens 1NT; South transfers with five hearts.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

// The main window's picture with the box's drawn over it where it stands.
void SavePicture(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& file)
{
    CMainFrame& frame = *app.mFrame();
    CAuctionDlg& box = *frame.m_pAuctionDlg;
    const auto framePicture = backend.mCaptureWindow(frame);
    const auto boxPicture = backend.mCaptureWindow(box);
    if (!framePicture || !boxPicture) {
        smoke::Fail(kSmoke, "a window could not be captured");
        return;
    }
    const TRect frameRect = frame.mWindowRect();
    const TRect boxRect = box.mWindowRect();
    const bool saved = CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
        canvas.mDrawBitmap(*framePicture, {0, 0});
        canvas.mDrawBitmap(*boxPicture, {boxRect.left - frameRect.left, boxRect.top - frameRect.top});
    }, file.string());
    if (!saved)
        smoke::Fail(kSmoke, "no picture " + file.string());
}

// The table as the view paints it now, with the box's picture drawn over
// it where the box stands.
void SaveTablePicture(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& file)
{
    CTolvaneView& view = *app.mView();
    CAuctionDlg& box = *app.mFrame()->m_pAuctionDlg;
    const auto boxPicture = backend.mCaptureWindow(box);
    const TRect client = view.mClientRect();
    const TPoint origin = view.mClientToScreen(TPoint{0, 0});
    const TRect boxRect = box.mWindowRect();
    const bool saved = CWx::mSavePaintedImage({client.mWidth(), client.mHeight()}, [&](CCanvas& canvas) {
        view.mNativePaint(canvas);
        if (boxPicture)
            canvas.mDrawBitmap(*boxPicture, {boxRect.left - origin.x, boxRect.top - origin.y});
    }, file.string());
    if (!saved)
        smoke::Fail(kSmoke, "no picture " + file.string());
}

// Every hand drawn as text lies clear of the bidding box on the screen.
void CheckTextHandsClearOfBox(CTolvane15App& app)
{
    const CGuiSettings& gui = *app.mDoc()->m_pGuiSettings;
    const TRect box = app.mFrame()->m_pAuctionDlg->mWindowRect();
    if (gui.m_CardFaces != 0)
        smoke::Fail(kSmoke, "the newspaper faces were not taken");
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (gui.m_handRects[seat].mIsEmpty())
            smoke::Fail(kSmoke, "a hand was not drawn as text");
        else if (!app.mView()->mClientToScreen(gui.m_handRects[seat]).mIntersect(box).mIsEmpty())
            smoke::Fail(kSmoke, "the bidding box covers a hand drawn as text");
    }
}

// The specified auction over the table, its picture once it has painted,
// then Done; it is modal, so the picture is taken from the loop it runs.
void ShowSpecifiedAuction(CTolvane15App& app, const std::filesystem::path& file)
{
    CSpecifiedAuctionDlg dialog(EAST, app.mFrame());
    CSpecifiedAuctionDlg* open = &dialog;
    smoke::WhenSettled(kSmoke, "the specified auction", [open, file] {
        // 1H P 1S P 2NT P 3NT then any call: two rows after East's first.
        const int pass = CAuctionDlg::kPassId;
        for (int button : {CAuctionDlg::mBidButtonId(1, HEARTS), pass, CAuctionDlg::mBidButtonId(1, SPADES), pass,
                           CAuctionDlg::mBidButtonId(2, NOTRUMP), pass, CAuctionDlg::mBidButtonId(3, NOTRUMP),
                           CSpecifiedAuctionDlg::kAnyCallId})
            if (!open->mUserClick(button))
                smoke::Fail(kSmoke, "a call button of the specified auction did not take a click");
        smoke::WhenSettled(kSmoke, "the specified auction's eight calls", [open] { return open->mCalls().size() == 8; },
                           [open, file] {
            if (!CWx::mSaveWindowImage(*open, file.string()))
                smoke::Fail(kSmoke, "no picture " + file.string());
            open->mUserClick(IDOK);
        });
    });
    if (dialog.mDoModal() != IDOK || dialog.mCalls().size() != 8)
        smoke::Fail(kSmoke, "the specified auction did not end with Done and its eight calls");
}

// The hand-description editor on a list of two, stepped to the second.
void ShowConstraintList(CTolvane15App& app, const std::filesystem::path& file)
{
    CMeaning opening;
    opening.m_hcpRange = TRange(15, 17);
    opening.m_trumpMark4 = CMeaning::SHOWN;
    CMeaning transfer;
    transfer.m_lengthRanges[HEARTS] = TRange(5, 13);
    transfer.m_aceMark[SPADES] = CMeaning::DENIED;
    CConstraintListDlg dialog({opening, transfer}, app.mFrame());
    CConstraintListDlg* open = &dialog;
    smoke::WhenSettled(kSmoke, "the hand-description editor", [open, file] {
        open->mUserClick(CConstraintListDlg::kNextId);
        smoke::WhenSettled(kSmoke, "the editor at its second record", [open] {
            return open->mGetDlgItemText(CConstraintListDlg::kPositionId) == "2 of 2";
        }, [open, file] {
            if (open->mGetDlgItemText(CConstraintListDlg::kPositionId) != "2 of 2")
                smoke::Fail(kSmoke, "Next did not step the editor to its second record");
            if (!CWx::mSaveWindowImage(*open, file.string()))
                smoke::Fail(kSmoke, "no picture " + file.string());
            open->mUserClick(IDCANCEL);
        });
    });
    dialog.mDoModal();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_biddingbox_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    smoke::CDravProgram drav(folder, "wx_biddingbox_smoke");
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStartAtTable(program, kDeal)) {
                smoke::Fail(kSmoke, "DRAV did not start at its table with the bidding box");
                return false;
            }
            CTolvane15App* running = &drav.mApp();
            CWxBackend* wx = &backend;
            const std::filesystem::path picture = folder / "biddingbox.png";
            smoke::WhenReady([running] { return smoke::SouthToCall(*running); }, [running, wx, picture](bool ready) {
                if (!ready) {
                    smoke::Fail(kSmoke, "South never came to call");
                    CUi::mBackend().mQuit(1);
                    return;
                }
                running->mFrame()->m_pAuctionDlg->mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS));
                smoke::WhenReady([running] {
                    return smoke::SouthToCall(*running) && running->mDoc()->m_pTableSupervisor->m_callCount > 4;
                }, [running, wx, picture](bool again) {
                    if (!again)
                        smoke::Fail(kSmoke, "the auction did not come back to South");
                    // The box and the table stand on the screen.
                    smoke::WhenSettled(kSmoke, "the table and the bidding box", [running, wx, picture] {
                        SavePicture(*running, *wx, picture);
                        // The newspaper faces: the hands as text keep clear
                        // of the box as the cards do.
                        if (!running->mFrame()->mUserCommand(NCmd::CardFacesNewspaper))
                            smoke::Fail(kSmoke, "View > Card Faces > Newspaper is not enabled");
                        running->mView()->mInvalidate();
                        running->mView()->mUpdateWindow();
                        smoke::WhenSettled(kSmoke, "the hands drawn as text", [running] {
                            const CGuiSettings& gui = *running->mDoc()->m_pGuiSettings;
                            bool drawn = gui.m_CardFaces == 0;
                            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                                drawn = drawn && !gui.m_handRects[seat].mIsEmpty();
                            return drawn;
                        }, [running, wx, picture] {
                            CheckTextHandsClearOfBox(*running);
                            SaveTablePicture(*running, *wx, picture.parent_path() / "biddingbox_newspaper.png");
                            ShowSpecifiedAuction(*running, picture.parent_path() / "specified_auction.png");
                            ShowConstraintList(*running, picture.parent_path() / "constraint_list.png");
                            wx->mQuit(0);
                        });
                    });
                });
            });
            return true;
        },
        [&] { drav.mEnd(); });
    if (code != 0)
        smoke::Fail(kSmoke, "the program ended with " + std::to_string(code));
    return smoke::g_failures == 0 ? 0 : 1;
}
