/*
 * Offers the choices that follow a finished deal and returns the chosen one as the dialog's
 * result. On opening it first brings the table up to date, then disables or relabels buttons
 * according to the match, replay, scoring and online state. Printing and the commentary are sent
 * off as commands while the dialog stays open, and the two reviews open modeless record windows
 * beside it. The host is given the places of those windows so that the table can draw around them.
 */
#include "display/DealCompleteDlg.h"

#include "display/AuctionRecordDlg.h"
#include "display/ButtonColumn.h"
#include "display/DealHost.h"
#include "display/PlayRecordDlg.h"
#include "platform/StringTable.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableSupervisor.h"

namespace {

constexpr int kPrintDealInformation = 32854;
constexpr int kCommentary = 32805;
constexpr int kRawScoring = 4;
constexpr int kDuplicateScoring = 2;
constexpr int kOneClub = 16;

} // namespace

CDealCompleteDlg::CDealCompleteDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    mOnCommand(IDC_REPLAY, [this] { mEndDialog(IDC_REPLAY); });
    mOnCommand(IDC_REVIEW_BIDDING, [this] { OnReviewBidding(); });
    mOnCommand(IDC_REVIEW_PLAY, [this] { OnReviewPlay(); });
    mOnCommand(IDC_SAVE, [this] { mEndDialog(IDC_SAVE); });
    mOnCommand(IDC_PRINT, [this] { m_host.mPostToFrame(kPrintDealInformation); });
    mOnCommand(IDC_NEXT_DEAL, [this] { OnNextDeal(); });
}

CDealCompleteDlg::~CDealCompleteDlg()
{
    // Noted before the resets, which leave both pointers empty.
    const bool reviewed = m_auctionWindow || m_playWindow;
    m_auctionWindow.reset();
    m_playWindow.reset();
    mDestroyWindow();
    if (reviewed)
        m_host.mSetWindowsOverTable({});
}

void CDealCompleteDlg::mReviewsShown()
{
    std::vector<TRect> windows;
    // The casts give both pointers one common type, which the braced list needs. A review that was
    // never opened, is closed or is hidden adds no rectangle, so the list may be empty.
    for (const CRecordWindow* review : {static_cast<const CRecordWindow*>(m_auctionWindow.get()),
                                        static_cast<const CRecordWindow*>(m_playWindow.get())})
        if (review != nullptr && review->mHasWindow() && review->mIsVisible())
            windows.push_back(review->mWindowRect());
    m_host.mSetWindowsOverTable(std::move(windows));
}

CDialogTemplate CDealCompleteDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Deal Complete", TSize{114, 145});
    AddButtonColumn(t, {{IDOK, "&Score this Deal"},
                        {IDC_REPLAY, "&Replay this Deal"},
                        {IDC_REVIEW_BIDDING, "Review &Bidding"},
                        {IDC_REVIEW_PLAY, "Re&view Play"},
                        {IDC_SAVE, "&Save Deal in PPL"},
                        {IDC_PRINT, "&Print this Deal"},
                        {IDC_NEXT_DEAL, "Go to &Next Deal"},
                        {IDCANCEL, "Return to &Main Menu"}});
    return t;
}

bool CDealCompleteDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    m_host.mHideLastTrickWindow();
    CGuiSettings& gui = m_host.mGuiSettings();
    const CTableSupervisor* table = m_host.mTable();
    // Seats are given back only when the deal had a declarer. This comes before the hands'
    // visibility is worked out and the table is told of the change.
    if (gui.m_seatSwapped && table != nullptr && table->m_declarer >= NORTH && table->m_declarer <= WEST)
        m_host.mGiveBackSeats();
    // The table behind shows the deal as the end of a deal shows it.
    gui.mUpdateHandVisibility();
    // Set before the table is told of the change, so that the flag is already up when it responds.
    gui.m_repaintAll = true;
    m_host.mTableChanged();

    if (table != nullptr && table->m_scoringMethod == kDuplicateScoring && table->m_replayPending)
        mEnableControl(IDC_REPLAY, false);
    // A deal passed out had no play to review.
    if (table == nullptr || table->m_contractBid < kOneClub || table->m_declarer < NORTH || table->m_declarer > WEST)
        mEnableControl(IDC_REVIEW_PLAY, false);
    // A match game leaves here, so the relabelling below does not apply to it.
    if (m_host.mGameSettings().mIsMatchGame()) {
        for (int id : {IDC_NEXT_DEAL, IDC_REPLAY, IDC_SAVE})
            mEnableControl(id, false);
        return true;
    }
    // For a saved deal the next-deal button takes the commentary text; OnNextDeal makes the same
    // test to decide what a press does.
    if (m_host.mGuiSettings().mReplayingSavedDeal()) {
        mSetDlgItemText(IDC_NEXT_DEAL, CUt::mLoadString(IDS_READ_COMMENTARY));
        mEnableControl(IDC_SAVE, false);
    }
    if (table != nullptr && table->m_scoringMethod == kRawScoring)
        mSetDlgItemText(IDOK, CUt::mLoadString(IDS_PLAY_ANOTHER_DEAL));
    // This holds whichever text the button carries by now.
    if (gui.m_dealCounter != 0)
        mEnableControl(IDC_NEXT_DEAL, false);
    if (m_host.mIsOnlineConnected())
        for (int id : {IDC_NEXT_DEAL, IDC_REPLAY, IDC_SAVE})
            mEnableControl(id, false);
    return true;
}

void CDealCompleteDlg::OnOK()
{
    const CTableSupervisor* table = m_host.mTable();
    const bool rawScoring = table != nullptr && table->m_scoringMethod == kRawScoring;
    // With raw scoring there is nothing to score and OK reads as playing another deal; when a deal
    // file mode is set as well, it therefore ends with the next-deal result.
    mEndDialog(m_host.mGuiSettings().m_dealFileMode != 0 && rawScoring ? IDC_NEXT_DEAL : IDOK);
}

void CDealCompleteDlg::OnNextDeal()
{
    // While a saved deal is replayed the button reads the commentary,
    // which the main window shows; the dialog stays.
    if (m_host.mGuiSettings().mReplayingSavedDeal()) {
        mPostCommand(kCommentary);
        return;
    }
    mEndDialog(IDC_NEXT_DEAL);
}

void CDealCompleteDlg::OnReviewBidding()
{
    const CTableSupervisor* table = m_host.mTable();
    // The earlier window goes first, so a second press shows a fresh copy and there is at most one
    // auction window.
    m_auctionWindow.reset();
    if (table == nullptr)
        return;
    m_auctionWindow = std::make_unique<CAuctionRecordDlg>(TAuctionRecord::mFromTable(*table), this);
    if (!m_auctionWindow->mHasWindow())
        return;
    // Beside the dialog on its left, the tops level.
    const TRect own = mWindowRect();
    // A dialog whose left edge is at 300 puts a window 200 wide at 100, so their edges meet.
    m_auctionWindow->mSetPosition(own.left - m_auctionWindow->mWindowRect().mWidth(), own.top);
    m_auctionWindow->mBringToFront();
    // Registered after the window is placed, so the explicit report below covers the opening and
    // the callback covers later moves. Capturing this is sound because the dialog owns the window
    // and closes it in its destructor.
    m_auctionWindow->mOnPlaceChanged([this] { mReviewsShown(); });
    mReviewsShown();
}

void CDealCompleteDlg::OnReviewPlay()
{
    const CTableSupervisor* table = m_host.mTable();
    m_playWindow.reset();
    // The button's state carries the test made in OnInitDialog, so a deal without a contract or
    // declarer opens no play record.
    if (table == nullptr || !mIsControlEnabled(IDC_REVIEW_PLAY))
        return;
    m_playWindow = std::make_unique<CPlayRecordDlg>(TPlayRecord::mFromTable(*table), this);
    if (!m_playWindow->mHasWindow())
        return;
    // Beside the dialog on its right, the tops level.
    const TRect own = mWindowRect();
    m_playWindow->mSetPosition(own.right, own.top);
    m_playWindow->mBringToFront();
    m_playWindow->mOnPlaceChanged([this] { mReviewsShown(); });
    mReviewsShown();
}
