/*
 * Lets the user describe the four hands and an auction, searches for deals that fit and leaves
 * them in the document to be saved or played. The controls are read into m_fields, from which
 * OnRun builds and checks m_specs before it creates the generator; timer ticks then call
 * mRunSlice, and mFinishRun copies the result into the document's practice deals. m_runState says
 * whether the next press of the button runs or stops, m_running whether slices may go on, and
 * m_run whether a result is still to be collected. Stopping therefore takes two steps: OnStop
 * clears m_running, and mFinishRun, at the next tick or before another action, ends the run.
 */
#include "app/DealGeneratorDlg.h"

#include "app/AuctionDlg.h"
#include "app/BidImages.h"
#include "app/CommandIds.h"
#include "app/GeneratorSlices.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/SpecifiedAuctionDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "platform/ui/Ids.h"
#include "deals/GeneratedDealsFile.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/BitmapResources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageBox.h"
#include "practice/DealGenerator.h"
#include "settings/NextRandom.h"

#include <string>

namespace {

constexpr int kSeatNameId = 8037;        // "North" .. "West"
constexpr int kSpecsEmptyId = 7008;      // "The deal specifications are empty! Try again!"
constexpr int kSlowProfilesId = 2549;    // the bidding level warning
constexpr int kStopTextId = 7063;        // "Stop"
constexpr int kRunTextId = 7065;         // "Run"
constexpr int kDealerFirstId = 9012;     // "Please select a dealer before entering an auction sequence!"
constexpr int kDropDealsId = 9520;       // "Are you sure you want to leave the Deal Generator? ..."
constexpr const char* kSaveFailed = "Error saving file!";
constexpr const char* kNoDealMeets = "No deal can meet this description: ";
constexpr const char* kChangeIt = ". Change the description and run again.";
constexpr const char* kFilter = "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||";
constexpr int kGeneratedDealsKind = 2;

// The layout, in dialog units: a row per suit (spades at the top), then the
// high-card and total points, a pair of edits per seat; the dealer, the
// auction and its grid below; the seed, the counters and the deal numbers
// on the right; the buttons at the bottom.
constexpr int kLabelLeft = 22;
constexpr int kSeatLeft = 62;
// One seat takes two edits of 18 with a gap of 2, which is 38, so a step of 44 leaves 6 units
// between neighbouring seats.
constexpr int kSeatStep = 44;
constexpr int kEditWidth = 18;
constexpr int kRowTop = 16;
constexpr int kRowStep = 15;
constexpr int kEditHeight = 12;
constexpr int kGridHeadLeft = 30;
constexpr int kGridHeadWidth = 34;
constexpr int kGridHeadTop = 130;
constexpr int kGridTop = 139;
constexpr int kGridBottom = 212;
constexpr int kRightLeft = 248;
constexpr int kRightWidth = 100;
constexpr int kButtonTop = 220;
constexpr int kButtonHeight = 14;

// The grid's columns: West, North, East, South from the left.
int ColumnOfSeat(TPlayer seat)
{
    // North is 0, so West (3) comes to column 0, North to 1, East to 2 and South to 3.
    return (seat + 1) % 4;
}

// Turns a position and a size into edges: Box(4, 220, 44, 14), the Run button, gives left 4, top
// 220, right 48, bottom 234.
TRect Box(int left, int top, int width, int height)
{
    return TRect{left, top, left + width, top + height};
}

} // namespace

CDealGeneratorDlg::CDealGeneratorDlg(CTolvane15Doc& doc, CWindowBase* parent, const CClock& clock)
    : CDialogBase(mBuildTemplate(), parent), m_doc(doc), m_clock(clock)
{
    CBidImages::mRegister();
    // Each opening draws a fresh seed, which advances the game's random state.
    m_fields.m_seed = CUt::mNextRandom(doc.m_pGameSettings->m_randomState);
    // Deals from before are dropped, so whatever the list holds later was found in this dialog;
    // mHoldsUnsavedDeals and mEnableDealControls rely on that.
    doc.m_practiceDeals.clear();
    mOnCommand(IDC_RUN, [this] { OnRunButton(); });
    mOnCommand(IDC_CLEAR_ALL, [this] { OnClearAll(); });
    mOnCommand(IDC_SET_AUCTION, [this] { OnSetAuction(); });
    mOnCommand(IDC_SAVE, [this] { OnSave(); });
    // Play is the one way to end the dialog with IDOK, since OnOK is overridden to run or stop the
    // search.
    mOnCommand(IDC_PLAY, [this] { mEndDialog(IDOK); });
    mOnCommand(IDC_NS_PROFILE, [this] { mPostToFrame(NCmd::ConventionCard); });
    mOnCommand(IDC_EW_PROFILE, [this] { mPostToFrame(NCmd::EastWestPairProfile); });
    mOnCommand(IDC_DEALER, [this] { OnDealerChanged(); }, NNotify::SelChange);
    // Leaving drops the deals found: Escape, the close box and "Exit" ask
    // first while some are not saved, No the default.
    mAskBeforeClosing([this] {
        return !mHoldsUnsavedDeals() ||
               CUi::mAppMessageBox(CUt::mLoadString(kDropDealsId), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                   this) == IDYES;
    });
    mAskOnCancelButtonToo();
}

bool CDealGeneratorDlg::mHoldsUnsavedDeals() const
{
    // While a run exists its deals have not reached the document, and m_listSaved still speaks of
    // the list before it, so the generator is asked instead.
    if (m_run)
        return !m_run->mGenerator().mGetDeals().empty();
    return !m_doc.m_practiceDeals.empty() && !m_listSaved;
}

CDealGeneratorDlg::~CDealGeneratorDlg()
{
    m_run.reset();
}

CDialogTemplate CDealGeneratorDlg::mBuildTemplate()
{
    // The size follows from the right column and the button row with a margin of 6: 248 + 100 + 6
    // = 354 wide and 220 + 14 + 6 = 240 high.
    CDialogTemplate t(IDD, "Deal Generator", TSize{kRightLeft + kRightWidth + 6, kButtonTop + kButtonHeight + 6});
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        t.mStatic(IDC_STATIC, CUt::mLoadString(kSeatNameId + seat), NStyle::CenterText).m_rect =
            Box(kSeatLeft + kSeatStep * seat, 4, 2 * kEditWidth + 2, 9);
    // Spades first: the label ids run from spades (2427) to clubs (2430).
    for (int row = 0; row < 4; ++row) {
        const TSuit suit = SPADES - row;
        const int top = kRowTop + kRowStep * row;
        t.mStatic(IDC_SPADES_LABEL + row, "length").m_rect = Box(kLabelLeft, top + 2, 36, 9);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const int left = kSeatLeft + kSeatStep * seat;
            // The ids form a block of four per seat, indexed by suit: East (1) with suit 2 has the
            // base id + 6. DoDataExchange uses the same formula, so the two must change together.
            t.mEdit(IDC_MIN_LENGTH + suit + 4 * seat).m_rect = Box(left, top, kEditWidth, kEditHeight);
            t.mEdit(IDC_MAX_LENGTH + suit + 4 * seat).m_rect = Box(left + kEditWidth + 2, top, kEditWidth, kEditHeight);
        }
    }
    const struct {
        const char* m_label;
        int m_minId;
        int m_maxId;
    } pointRows[] = {{"High card:", IDC_MIN_HIGH_CARD, IDC_MAX_HIGH_CARD}, {"Total:", IDC_MIN_TOTAL, IDC_MAX_TOTAL}};
    // The two point rows continue the grid of the suits as rows 4 and 5, at 16 + 60 = 76 and 91.
    for (int row = 0; row < 2; ++row) {
        const int top = kRowTop + kRowStep * (4 + row);
        t.mStatic(IDC_STATIC, pointRows[row].m_label).m_rect = Box(4, top + 2, 54, 9);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const int left = kSeatLeft + kSeatStep * seat;
            t.mEdit(pointRows[row].m_minId + seat).m_rect = Box(left, top, kEditWidth, kEditHeight);
            t.mEdit(pointRows[row].m_maxId + seat).m_rect = Box(left + kEditWidth + 2, top, kEditWidth, kEditHeight);
        }
    }

    // Six rows of 15 lie above, with 6 units of space: 16 + 90 + 6 = 112.
    const int dealerTop = kRowTop + kRowStep * 6 + 6;
    t.mStatic(IDC_STATIC, "Dealer").m_rect = Box(4, dealerTop + 2, 30, 9);
    // The order of the entries matters: the exchange stores the chosen index as m_dealer, so the
    // seats must stand in their numeric order with "Any" after them.
    t.mComboBox(IDC_DEALER, {"North", "East", "South", "West", "Any"}).m_rect = Box(36, dealerTop, 60, 13);
    t.mButton(IDC_SET_AUCTION, "Set &Auction", 0).m_rect = Box(104, dealerTop - 1, 60, kButtonHeight);
    // The ids go by seat but the places by column: West stands first at 30, North next at 30 + 34
    // = 64.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        t.mStatic(IDC_FIRST_SEAT_HEAD + seat, CUt::mLoadString(kSeatNameId + seat)).m_rect =
            Box(kGridHeadLeft + kGridHeadWidth * ColumnOfSeat(seat), kGridHeadTop, kGridHeadWidth, 9);
    // The frame reaches 4 units past the four columns on each side, from 26 to 30 + 136 + 4 = 170.
    t.mFrame(IDC_GRID).m_rect =
        TRect{kGridHeadLeft - 4, kGridTop, kGridHeadLeft + 4 * kGridHeadWidth + 4, kGridBottom};

    const int labelWidth = 48;
    const int valueLeft = kRightLeft + labelWidth + 2;
    const int valueWidth = kRightWidth - labelWidth - 2;
    t.mStatic(IDC_STATIC, "Seed:").m_rect = Box(kRightLeft, 6, labelWidth, 9);
    t.mEdit(IDC_SEED).m_rect = Box(valueLeft, 4, valueWidth, kEditHeight);
    t.mStatic(IDC_STATIC, "Deals to find").m_rect = Box(kRightLeft, 22, labelWidth, 9);
    t.mEdit(IDC_DEALS_TO_FIND).m_rect = Box(valueLeft, 20, valueWidth, kEditHeight);
    t.mStatic(IDC_STATIC, "Timer:").m_rect = Box(kRightLeft, 38, labelWidth, 9);
    t.mStatic(IDC_TIMER, "00:00:00").m_rect = Box(valueLeft, 38, valueWidth, 9);
    t.mStatic(IDC_STATIC, "Tested:").m_rect = Box(kRightLeft, 50, labelWidth, 9);
    t.mStatic(IDC_TESTED, "0").m_rect = Box(valueLeft, 50, valueWidth, 9);
    t.mStatic(IDC_STATIC, "Valid:").m_rect = Box(kRightLeft, 62, labelWidth, 9);
    t.mStatic(IDC_VALID, "0").m_rect = Box(valueLeft, 62, valueWidth, 9);
    // The list starts below the counters and ends level with the auction grid, so its height is
    // 212 - 76 = 136.
    t.mListBox(IDC_DEAL_LIST, NStyle::VScroll).m_rect = Box(kRightLeft, 76, kRightWidth, kGridBottom - 76);

    const struct {
        int m_id;
        const char* m_text;
        int m_left;
        int m_width;
        unsigned m_style;
    } buttons[] = {
        {IDC_RUN, "&Run", 4, 44, NStyle::DefaultButton},
        {IDC_CLEAR_ALL, "&Clear All", 52, 44, 0},
        {IDC_NS_PROFILE, "&NS Pair Profile", 100, 68, 0},
        {IDC_EW_PROFILE, "&EW Pair Profile", 172, 68, 0},
        {IDC_SAVE, "&Save", kRightLeft, 30, 0},
        {IDC_PLAY, "&Play", kRightLeft + 35, 30, 0},
        {IDCANCEL, "E&xit", kRightLeft + 70, 30, 0},
    };
    // The three buttons under the right column fill it exactly: Exit starts at 248 + 70 and ends
    // at 348, the column's right edge.
    for (const auto& button : buttons)
        t.mButton(button.m_id, button.m_text, button.m_style).m_rect =
            Box(button.m_left, kButtonTop, button.m_width, kButtonHeight);
    return t;
}

void CDealGeneratorDlg::DoDataExchange(CDataExchange& dx)
{
    // Each end is held between 0 and the given maximum by itself; the two ends are not compared
    // with each other here.
    auto range = [&dx](int minId, int maxId, TGeneratorRange& value, int most) {
        dx.mText(minId, value.m_min);
        dx.mMinMaxInt(value.m_min, 0, most);
        dx.mText(maxId, value.m_max);
        dx.mMinMaxInt(value.m_max, 0, most);
    };
    for (int row = 0; row < 4; ++row) {
        const TSuit suit = SPADES - row;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            range(IDC_MIN_LENGTH + suit + 4 * seat, IDC_MAX_LENGTH + suit + 4 * seat,
                  m_fields.m_seats[seat].m_suitLength[suit], TDealGeneratorFields::kAnyLength.m_max);
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        range(IDC_MIN_HIGH_CARD + seat, IDC_MAX_HIGH_CARD + seat, m_fields.m_seats[seat].m_highCardPoints,
              TDealGeneratorFields::kAnyPoints.m_max);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        range(IDC_MIN_TOTAL + seat, IDC_MAX_TOTAL + seat, m_fields.m_seats[seat].m_totalPoints,
              TDealGeneratorFields::kAnyPoints.m_max);
    dx.mComboIndex(IDC_DEALER, m_fields.m_dealer);
    // An index outside the list, such as -1 for no selection, becomes "Any", so that the value can
    // be used as a seat whenever it is not kAnyDealer.
    if (m_fields.m_dealer < NORTH || m_fields.m_dealer > TDealGeneratorFields::kAnyDealer)
        m_fields.m_dealer = TDealGeneratorFields::kAnyDealer;
    dx.mText(IDC_SEED, m_fields.m_seed);
    dx.mText(IDC_DEALS_TO_FIND, m_fields.m_dealsToFind);
    // OnRun casts this count to short, so kMostDeals has to stay within 32767.
    dx.mMinMaxInt(m_fields.m_dealsToFind, 1, TDealGeneratorFields::kMostDeals);
}

bool CDealGeneratorDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // The constructor has emptied the document's list, so there is nothing to save or play yet.
    mEnableControl(IDC_SAVE, false);
    mEnableControl(IDC_PLAY, false);
    mPlaceOverTable();
    return true;
}

void CDealGeneratorDlg::OnPaint(CCanvas& canvas)
{
    // Each "length" label has its suit's symbol on its left.
    for (int row = 0; row < 4; ++row) {
        const std::optional<TRect> label = mControlRect(IDC_SPADES_LABEL + row);
        // The bitmaps are named by number, from "146" for spades down to "143" for clubs. A row
        // whose label or bitmap is not found goes without its symbol.
        const CBitmap* symbol = CUi::mFindBitmap(std::to_string(146 - row));
        if (label && symbol != nullptr)
            canvas.mDrawBitmap(*symbol, TPoint{label->left - 20, label->top + 3});
    }
    // Any dealer has no auction.
    if (m_fields.m_dealer != TDealGeneratorFields::kAnyDealer)
        CAuctionDlg::mPaintAuctionGrid(*this, canvas, m_fields.m_auction, m_fields.m_dealer);
    else
        CAuctionDlg::mPaintAuctionGrid(*this, canvas, {}, NORTH);
}

// The handler runs after the button's own handler has returned. The life token drops the call if
// the dialog has been destroyed by then, and mHasWindow if its window is gone.
void CDealGeneratorDlg::mPostToSelf(void (CDealGeneratorDlg::*handler)())
{
    std::weak_ptr<void> life = mLifeToken();
    CUi::mBackend().mPost([this, life, handler] {
        if (!life.expired() && mHasWindow())
            (this->*handler)();
    });
}

void CDealGeneratorDlg::mPostToFrame(int command)
{
    // Without a main frame the two profile buttons do nothing.
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostCommand(command);
}

// Enter must not close the dialog, so this does not call the base class.
void CDealGeneratorDlg::OnOK()
{
    OnRunButton();
}

void CDealGeneratorDlg::OnRunButton()
{
    // The flip below comes after queuing, so that OnRun, which runs later, can set m_runState back
    // to true when it refuses. The fields are not read here, as OnRun does that itself.
    mPostToSelf(m_runState ? &CDealGeneratorDlg::OnRun : &CDealGeneratorDlg::OnStop);
    m_runState = !m_runState;
}

void CDealGeneratorDlg::OnCancel()
{
    // The deals found so far are kept, as after Stop.
    if (m_running)
        OnStop();
    mFinishRun();
    CDialogBase::OnCancel();
}

bool CDealGeneratorDlg::OnKeyDown(int key, unsigned modifiers)
{
    // Exit is disabled during a run, so a plain Escape is handled here: it asks first and then
    // cancels directly. After a No the run goes on, and the key counts as handled either way.
    if (key != NKey::Escape || modifiers != NModifier::None || !m_running)
        return CDialogBase::OnKeyDown(key, modifiers);
    if (mMayCloseNow())
        OnCancel();
    return true;
}

void CDealGeneratorDlg::OnClose()
{
    // Without a run the base class closes the dialog; during one the question is asked here, as
    // for Escape.
    if (!m_running)
        CDialogBase::OnClose();
    else if (mMayCloseNow())
        OnCancel();
}

void CDealGeneratorDlg::OnTimer(int id)
{
    if (id != CGeneratorSlices::kTimerId)
        return;
    // One tick makes one slice; mRunSlice sets the timer again when another is due.
    mKillTimer(id);
    mRunSlice();
}

void CDealGeneratorDlg::mEnableIdleControls(bool enabled)
{
    // The cast is needed because the elements of a braced list must all have one type. The edits
    // of the ranges stay enabled: what is typed during a run counts from the next one, since
    // m_specs is built beforehand.
    for (int id : {IDC_NS_PROFILE, IDC_EW_PROFILE, IDC_CLEAR_ALL, static_cast<int>(IDCANCEL), IDC_DEALER,
                   IDC_SET_AUCTION})
        mEnableControl(id, enabled);
}

void CDealGeneratorDlg::mEnableDealControls()
{
    // This follows the document's list and not the run, so a run that found nothing leaves both
    // buttons disabled.
    const bool stored = !m_doc.m_practiceDeals.empty();
    mEnableControl(IDC_SAVE, stored);
    mEnableControl(IDC_PLAY, stored);
}

// Every check comes before the controls change, and each refusal sets m_runState back to true,
// because OnRunButton has already flipped it.
void CDealGeneratorDlg::OnRun()
{
    // A run stopped a moment ago whose end is still due ends first.
    mFinishRun();
    // A field out of range has been reported by the exchange: no run.
    if (!mUpdateData(true)) {
        m_runState = true;
        return;
    }
    m_specs = mBuildDealSpecs(m_fields, m_constraintSets);
    // This check must stay ahead of the uses of m_specs.front() below, which need at least one
    // specification.
    if (mDealSpecsEmpty(m_specs)) {
        CUi::mAppMessageBox(CUt::mLoadString(kSpecsEmptyId), MB_OK | MB_ICONEXCLAMATION, this);
        m_runState = true;
        return;
    }
    // A description that no deal can meet would keep the generator searching until the user
    // stopped it.
    if (const std::string impossible = mImpossibleReason(m_specs.front()); !impossible.empty()) {
        CUi::mAppMessageBox(kNoDealMeets + impossible + kChangeIt, MB_OK | MB_ICONEXCLAMATION, this);
        m_runState = true;
        return;
    }
    const CGameSettings& game = *m_doc.m_pGameSettings;
    const bool slowProfiles = game.m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel != 0 ||
                              game.m_profiles[EAST_WEST].m_levels.m_biddingLevel != 0;
    // The warning comes only with a specified auction and a bidding level other than 0 for at
    // least one pair. Yes gives up the run and No goes on with it.
    if (!m_specs.front().m_sequence.m_calls.empty() && slowProfiles &&
        CUi::mAppMessageBox(CUt::mLoadString(kSlowProfilesId), MB_YESNO | MB_ICONQUESTION, this) == IDYES) {
        m_runState = true;
        return;
    }

    mSetDlgItemText(IDC_RUN, CUt::mLoadString(kStopTextId));
    mResetContent(IDC_DEAL_LIST);
    mSetCurSel(IDC_DEAL_LIST, 0);
    // The document keeps the deals of the last run until mFinishRun replaces them, so they are not
    // offered for saving or playing meanwhile.
    mEnableControl(IDC_SAVE, false);
    mEnableControl(IDC_PLAY, false);
    mEnableIdleControls(false);

    m_runSeed = CDealGenerator::mNormaliseSeed(m_fields.m_seed);
    // The empty vector stands where the conventions practice passes its hard deal patterns; this
    // dialog has none.
    m_run = std::make_unique<CGeneratorSlices>(
        std::make_unique<CDealGenerator>(m_specs, m_runSeed, static_cast<short>(m_fields.m_dealsToFind),
                                         game.m_profiles, std::vector<CDealSpec>{}, m_clock),
        m_clock);
    m_running = true;
    CGeneratorSlices::mQueueSlice(*this);
}

// Only the controls and m_running change here. The run and its deals stay until mFinishRun, which
// also enables Save and Play if there are any.
void CDealGeneratorDlg::OnStop()
{
    mSetDlgItemText(IDC_RUN, CUt::mLoadString(kRunTextId));
    m_running = false;
    mEnableIdleControls(true);
}

// Needs a run; mRunSlice has checked for one before it calls this.
void CDealGeneratorDlg::mWriteCounters()
{
    mSetDlgItemText(IDC_TIMER, CGeneratorSlices::mTimerText(m_run->mSeconds()));
    mSetDlgItemInt(IDC_TESTED, m_run->mGenerator().mGetTestedCount());
    mSetDlgItemInt(IDC_VALID, m_run->mGenerator().mGetValidCount());
}

void CDealGeneratorDlg::mRunSlice()
{
    // The run may have ended between the setting of the timer and its tick.
    if (!m_run)
        return;
    if (!m_run->mIsDone() && m_running) {
        const CGeneratorSlices::TChange change = m_run->mRunSlice(CGeneratorSlices::kSliceMs);
        if (change.m_seconds || change.m_deals)
            mWriteCounters();
        if (change.m_deals)
            m_run->mListDeals(*this, IDC_DEAL_LIST);
        if (change.m_seconds || change.m_deals)
            mUpdateWindow();
        // The next slice, or the end of the run once the generator is done.
        CGeneratorSlices::mQueueSlice(*this);
        return;
    }
    mFinishRun();
}

// Can be called at any time, as it does nothing without a run; OnRun, OnCancel and OnClearAll use
// it so. After a stop m_runState is left as it is, because OnRun calls this when the value already
// stands for the new run.
void CDealGeneratorDlg::mFinishRun()
{
    if (!m_run)
        return;
    mKillTimer(CGeneratorSlices::kTimerId);
    if (m_running) {
        // The generator found every deal asked for.
        m_runState = true;
        m_running = false;
        mSetDlgItemText(IDC_RUN, CUt::mLoadString(kRunTextId));
        mEnableIdleControls(true);
    }
    // Last found first: the table plays the list from its end.
    const std::vector<CPracticeDeal> found = m_run->mGenerator().mGetDeals();
    std::vector<CPracticeDeal>& deals = m_doc.m_practiceDeals;
    deals.clear();
    // With 10, 20 and 30 found in this order the list holds 30, 20, 10, so 10 is played first.
    // Only the deal number is taken over, and the deal is built anew from it.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        deals.push_back(NGeneratedDeals::mDeal(it->m_dealNumber));
    // The list is new, so an earlier save no longer counts and leaving asks again.
    m_listSaved = false;
    m_run.reset();
    mEnableDealControls();
}

void CDealGeneratorDlg::OnClearAll()
{
    // A run stopped a moment ago ends before its deals are cleared.
    mFinishRun();
    const int seed = CUt::mNextRandom(m_doc.m_pGameSettings->m_randomState);
    m_fields = {};
    // The seed is set after the reset, which would otherwise wipe it out.
    m_fields.m_seed = seed;
    m_constraintSets = {};
    // This has to follow mFinishRun, which would otherwise fill the list again from a stopped run.
    m_doc.m_practiceDeals.clear();
    mUpdateData(false);
    CAuctionDlg::mInvalidateAuctionGrid(*this);
    mSetDlgItemText(IDC_TIMER, CGeneratorSlices::mTimerText(0));
    for (int id : {IDC_TESTED, IDC_VALID})
        mSetDlgItemInt(id, 0);
    m_runState = true;
    mResetContent(IDC_DEAL_LIST);
    mSetCurSel(IDC_DEAL_LIST, 0);
    mEnableDealControls();
}

void CDealGeneratorDlg::OnDealerChanged()
{
    // The calls belong to seats counted from the dealer, so an auction entered for one dealer
    // would give them to the wrong seats under another.
    m_fields.m_auction.clear();
    CAuctionDlg::mInvalidateAuctionGrid(*this);
}

void CDealGeneratorDlg::OnSetAuction()
{
    // Reading the controls first brings the chosen dealer into m_fields; any field out of range
    // ends the command here too.
    if (!mUpdateData(true))
        return;
    if (m_fields.m_dealer == TDealGeneratorFields::kAnyDealer) {
        CUi::mAppMessageBox(CUt::mLoadString(kDealerFirstId), MB_OK | MB_ICONEXCLAMATION, this);
        return;
    }
    CSpecifiedAuctionDlg dialog(m_fields.m_dealer, this);
    // Cancel leaves the auction entered before as it was.
    if (dialog.mDoModal() != IDOK)
        return;
    m_fields.m_auction = dialog.mCalls();
    CAuctionDlg::mInvalidateAuctionGrid(*this);
}

void CDealGeneratorDlg::OnSave()
{
    CTolvaneFileDialog dialog(kGeneratedDealsKind, false, "dgf", "", NFileDialog::OverwritePrompt, kFilter, this);
    if (dialog.mDoModal() != IDOK)
        return;
    // mWrite returns 0 on success, and only then is the list marked as saved. After a failure, or
    // when the file dialog is cancelled, the deals still count as unsaved and leaving asks about
    // them.
    if (NGeneratedDeals::mWrite(dialog.mGetPathName(), m_doc.m_practiceDeals) != 0)
        CUi::mAppMessageBox(kSaveFailed, MB_OK | MB_ICONEXCLAMATION, this);
    else
        m_savedDeals = m_listSaved = true;
}
