#include "app/AuctionInterpDlg.h"

#include "app/AuctionDlg.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/StringTable.h"
#include "practice/ExplanationText.h"

namespace {

constexpr int kSeatNameId = 8037; // + seat
constexpr int kListWidth = 104;
constexpr int kListHeight = 50;

// Each seat's caption, list and label, in dialog units: North at the top,
// West and East side by side below it, South at the bottom, so that every
// list is wide enough for its lines.
struct TSeatPlace {
    int m_left;
    int m_top;
};
constexpr TSeatPlace kPlaces[4] = {{57, 4}, {110, 75}, {57, 146}, {4, 75}};

} // namespace

CAuctionInterpDlg::CAuctionInterpDlg(CWindowBase* owner) : CDialogBase(mBuildTemplate(), owner) {}

CDialogTemplate CAuctionInterpDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Auction Interpretation", TSize{218, 237});
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const TSeatPlace& at = kPlaces[seat];
        t.mStatic(kFirstCaptionId + seat, CUt::mLoadString(kSeatNameId + seat), NStyle::CenterText).m_rect =
            TRect::mFromSize(at.m_left, at.m_top, kListWidth, 9);
        t.mListBox(kListIds[seat], NStyle::VScroll).m_rect =
            TRect::mFromSize(at.m_left, at.m_top + 9, kListWidth, kListHeight);
        t.mStatic(kFirstLabelId + seat, "++").m_rect =
            TRect::mFromSize(at.m_left, at.m_top + 10 + kListHeight, kListWidth, 9);
    }
    t.mButton(IDOK, "OK", NStyle::DefaultButton).m_rect = TRect::mFromSize(84, 219, 50, 14);
    return t;
}

bool CAuctionInterpDlg::mCreate()
{
    return mCreateModeless();
}

bool CAuctionInterpDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mShowInterpretation();
    return true;
}

void CAuctionInterpDlg::mShowInterpretation()
{
    // The table is not read while the engine works on it; the refresh after
    // the work brings the window up to date.
    if (g_pView != nullptr && g_pView->mIsBusy())
        return;
    const CTableSupervisor* table = g_pDoc != nullptr ? g_pDoc->m_pTableSupervisor.get() : nullptr;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        mResetContent(kListIds[seat]);
        if (table == nullptr)
            continue;
        for (const std::string& line : CExplanationText::mSeatLines(table->m_shownBySeat[seat].mGetHull()))
            mAddString(kListIds[seat], line);
    }

    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        mSetDlgItemText(kFirstLabelId + seat, "");
    if (table != nullptr) {
        // The last four calls come from four different seats.
        for (int back = 1; back <= 4; ++back) {
            const int call = table->m_callCount - back;
            if (call < 0)
                continue;
            const TPlayer seat = (table->m_dealer + call) % 4;
            mSetDlgItemText(kFirstLabelId + seat,
                            CExplanationText::mConventionLabel(table->mGetAuctionInterp(call).m_secondCode));
        }
    }

    for (int list : kListIds) {
        if (mItemCount(list) == 0)
            mAddString(list, CUt::mLoadString(CExplanationText::kNoInterpretationId));
        if (mItemCount(list) > kLinesInView)
            mSetTopIndex(list, mItemCount(list) - 1);
    }
    mInvalidate();
    mUpdateWindow();
}

void CAuctionInterpDlg::mPlaceBeside(CWindowBase& box, CWindowBase& window)
{
    const TRect b = box.mWindowRect();
    const int height = window.mWindowRect().mHeight();
    window.mSetPosition(b.left + b.mWidth() / 2, b.top - (height - b.mHeight()) / 2);
    box.mSetPosition(b.left - b.mWidth() / 2, b.top);
}

void CAuctionInterpDlg::mHide()
{
    // The box may be gone by now: only a box with a window moves.
    if (g_pMainFrame != nullptr && g_pMainFrame->m_pAuctionDlg && g_pMainFrame->m_pAuctionDlg->mHasWindow()) {
        CAuctionDlg& box = *g_pMainFrame->m_pAuctionDlg;
        const TRect b = box.mWindowRect();
        box.mSetPosition(b.left + b.mWidth() / 2, b.top);
    }
    mEndDialog(IDOK);
}

void CAuctionInterpDlg::OnOK()
{
    mHide();
}

void CAuctionInterpDlg::OnCancel()
{
    mHide();
}
