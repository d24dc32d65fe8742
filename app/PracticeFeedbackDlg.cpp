#include "app/PracticeFeedbackDlg.h"

#include "display/DisplayUt.h"
#include "display/WindowPlacement.h"
#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/AuctionInterpDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/ui/Backend.h"
#include "platform/StringTable.h"
#include "practice/Judgement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr int kNextDealId = 7054;
constexpr int kCorrectBidId = 7055; // "The correct bid using the convention was: "
constexpr int kBidToAvoidId = 7056; // "The bid to avoid was: "
constexpr int kExitId = 7059;
constexpr const char* kAnyCall = "Any Call";
constexpr const char* kCorrectBidLabel = "The correct bid using the convention was:";
constexpr const char* kCallPlaceholder = "Three Notrumps";
constexpr int kGapBesideBox = 4; // pixels

// Per template, the label and call of each situation shown.
struct TSituation {
    int m_headId;  // "In bidding situation #n:", 0 none
    int m_labelId;
    int m_callId;
};

std::array<TSituation, 3> SituationsOf(int templateId, int& count)
{
    switch (templateId) {
    case CPracticeFeedbackDlg::kTwoCallsTemplate:
        count = 2;
        return {{{1059, 1057, 1054}, {1060, 1058, 1055}, {0, 0, 0}}};
    case CPracticeFeedbackDlg::kThreeCallsTemplate:
        count = 3;
        return {{{2529, 1057, 1054}, {1060, 1058, 1055}, {1063, 1059, 1062}}};
    default:
        count = 1;
        return {{{0, 1057, 1054}, {0, 0, 0}, {0, 0, 0}}};
    }
}

} // namespace

CDialogTemplate CPracticeFeedbackDlg::mBuildTemplate(int templateId)
{
    CDialogTemplate t(templateId, "Dravell ");
    t.mStatic(1052, "The convention you were practicing was: ");
    t.mStatic(kConventionId, "Negative Doubles Response");
    int count = 0;
    const auto situations = SituationsOf(templateId, count);
    for (int i = 0; i < count; ++i) {
        const TSituation& s = situations[static_cast<std::size_t>(i)];
        if (s.m_headId != 0)
            t.mStatic(s.m_headId, "In bidding situation #" + std::to_string(i + 1) + ":");
        t.mStatic(s.m_labelId, kCorrectBidLabel);
        t.mStatic(s.m_callId, kCallPlaceholder, NStyle::SameRow);
    }
    t.mButton(IDOK, "&OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(kRebidId, "&Rebid");
    t.mButton(kPlayForSouthId, "&Play for South");
    return t;
}

CPracticeFeedbackDlg::CPracticeFeedbackDlg(CWindowBase* parent, int templateId)
    : CDialogBase(mBuildTemplate(templateId), parent)
{
    mOnCommand(kRebidId, [this] { mEndDialog(kRebidId); });
    mOnCommand(kPlayForSouthId, [this] { OnPlayForSouth(); });
}

int CPracticeFeedbackDlg::mTemplateFor(int keyCallNumber, bool bidAsSequences)
{
    if (bidAsSequences && keyCallNumber > 2)
        return kThreeCallsTemplate;
    if (bidAsSequences && keyCallNumber == 2)
        return kTwoCallsTemplate;
    return kOneCallTemplate;
}

void CPracticeFeedbackDlg::mCallText(std::string& text, TCall call)
{
    // The generator keeps 133 for a position that allows any call.
    if (call == NO_CALL) {
        text = kAnyCall;
        return;
    }
    if (call < 0 || (call > REDOUBLE && call < 16))
        return;
    text = CUt::mCallText(call);
}

bool CPracticeFeedbackDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    if (g_pDoc != nullptr && g_pDoc->m_pGameSettings->mIsConventionPractice() && !g_pDoc->m_practiceDeals.empty()) {
        mSetDlgItemText(IDOK, CUt::mLoadString(kNextDealId));
        mSetDlgItemText(kPlayForSouthId, CUt::mLoadString(kExitId));
        mEnableControl(kPlayForSouthId, true);
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mPostCommand(NCmd::ShowAll);
        mShowDeal(g_pDoc->m_practiceDeals.back());
    } else {
        // Outside a practice there is no convention to name: the window
        // shows the contract the auction reached; OK plays on, "Rebid" bids
        // the deal again, "Play for South" plays the declaring side. F1
        // opens the page on ordinary play.
        mSetHelpContext(NDravHelp::kEndOfAuction);
        std::vector<int> texts;
        for (const CControlState& control : mControls())
            if (control.m_kind == EControl::Static && control.m_id != kConventionId)
                texts.push_back(control.m_id);
        for (int id : texts)
            mShowControl(id, false);
        const CTableSupervisor* table = g_pDoc != nullptr ? g_pDoc->m_pTableSupervisor.get() : nullptr;
        mSetDlgItemText(kConventionId, table != nullptr ? CUt::mContractShown(table->m_contractBid, table->m_declarer,
                                                                              table->m_doubled)
                                                        : std::string());
        mShowControl(kPlayForSouthId, mOffersPlayForSouth());
        // The tables of an online game bid each deal once, in step.
        mEnableControl(kRebidId, g_pDoc == nullptr || !g_pDoc->mIsOnlineConnected());
    }
    mStandBesideBox();
    mSetFocusControl(IDOK);
    return false;
}

void CPracticeFeedbackDlg::mShowDeal(const CPracticeDeal& deal)
{
    mSetDlgItemText(kConventionId, mConventionName(deal.m_dealType));
    const std::string avoidLabel =
        CUt::mLoadString(deal.m_isNearMiss || deal.m_isHardDeal ? kBidToAvoidId : kCorrectBidId);
    int count = 0;
    const auto situations = SituationsOf(mTemplate().mId(), count);
    // One call: the key call; more: the calls of the sequence from the
    // first. The near-miss wording belongs to the last call shown.
    const int firstCall = count == 1 ? deal.m_keyCallNumber : 1;
    for (int i = 0; i < count; ++i) {
        const TSituation& s = situations[static_cast<std::size_t>(i)];
        mSetDlgItemText(s.m_labelId, i == count - 1 ? avoidLabel : CUt::mLoadString(kCorrectBidId));
        const std::size_t index = static_cast<std::size_t>(firstCall + i - 1);
        std::string text = mGetDlgItemText(s.m_callId);
        if (index < deal.m_expectedCalls.size())
            mCallText(text, deal.m_expectedCalls[index]);
        mSetDlgItemText(s.m_callId, text);
    }
}

TPoint CPracticeFeedbackDlg::mPlaceBesideBox(const TRect& box, TSize own, const TRect& area,
                                             const std::vector<TRect>& others, const std::vector<TRect>& hands,
                                             const TRect& table, const TRect& auction)
{
    const int top = std::max(area.top, std::min(box.top, area.bottom - own.cy));
    const std::vector<TPoint> beside{{box.right + kGapBesideBox, top},
                                     {box.left - kGapBesideBox - own.cx, top},
                                     {box.left + (box.mWidth() - own.cx) / 2, box.bottom + kGapBesideBox}};
    std::vector<TRect> controls{box};
    controls.insert(controls.end(), others.begin(), others.end());
    std::vector<TRect> shown;
    for (const TRect& hand : hands)
        if (!hand.mIsEmpty())
            shown.push_back(hand.mInflate(kGapBesideBox, kGapBesideBox));
    if (shown.empty())
        return CUt::mPlaceClear(own, area, beside, controls);

    auto placed = [own](TPoint at) { return TRect::mFromSize(at.x, at.y, own.cx, own.cy); };
    auto within = [&placed](TPoint at, const TRect& room) {
        const TRect r = placed(at);
        return r.left >= room.left && r.top >= room.top && r.right <= room.right && r.bottom <= room.bottom;
    };
    auto covered = [&placed](TPoint at, const std::vector<TRect>& rects) {
        long long sum = 0;
        for (const TRect& other : rects) {
            const TRect common = placed(at).mIntersect(other);
            sum += static_cast<long long>(common.mWidth()) * common.mHeight();
        }
        return sum;
    };
    for (const TPoint& at : beside)
        if (within(at, area) && covered(at, controls) == 0 && covered(at, shown) == 0)
            return at;

    // The places over the table clear of the windows beside the box, a few
    // pixels apart (and at its edges): the one that covers least of the
    // hands; of equals, least of the auction in the box, then least of the
    // rest of the box, whose calls are over once this window shows (a hand
    // and the auction are still read, the buttons no longer used); of
    // equals again, the nearest to the place right of the box.
    TRect room = table.mIsEmpty() ? area : table.mIntersect(area);
    if (room.mIsEmpty())
        room = area;
    constexpr int kStep = 4;
    auto steps = [](int from, int to) {
        std::vector<int> at;
        for (int v = from; v < to; v += kStep)
            at.push_back(v);
        if (to >= from)
            at.push_back(to);
        return at;
    };
    const TPoint wanted = beside.front();
    const std::vector<TRect> boxOnly{box};
    const std::vector<TRect> auctionOnly{auction};
    struct TScore {
        long long m_hands;
        long long m_auction;
        long long m_box;
        long long m_distance;
        bool operator<(const TScore& other) const
        {
            return std::tie(m_hands, m_auction, m_box, m_distance) <
                   std::tie(other.m_hands, other.m_auction, other.m_box, other.m_distance);
        }
    };
    std::optional<TPoint> best;
    TScore bestScore{};
    for (int y : steps(room.top, room.bottom - own.cy))
        for (int x : steps(room.left, room.right - own.cx)) {
            const TPoint at{x, y};
            if (covered(at, others) != 0)
                continue;
            const long long dx = x - wanted.x;
            const long long dy = y - wanted.y;
            const TScore score{covered(at, shown), covered(at, auctionOnly), covered(at, boxOnly), dx * dx + dy * dy};
            if (!best || score < bestScore) {
                best = at;
                bestScore = score;
            }
        }
    return best ? *best : CUt::mPlaceClear(own, area, beside, controls);
}

void CPracticeFeedbackDlg::mStandBesideBox()
{
    auto* box = dynamic_cast<CDialogBase*>(mParent());
    if (box == nullptr || !box->mHasWindow())
        return;
    std::vector<TRect> others;
    TRect area = CUi::mBackend().mWorkArea();
    if (g_pMainFrame != nullptr && g_pMainFrame->mHasWindow()) {
        area = g_pMainFrame->mWindowRect().mIntersect(area);
        if (area.mIsEmpty())
            area = g_pMainFrame->mWindowRect();
        const auto& interpretation = g_pMainFrame->m_pAuctionInterpDlg;
        if (interpretation && interpretation->mHasWindow() && interpretation->mIsVisible())
            others.push_back(interpretation->mWindowRect());
    }
    // In a practice the four hands are shown under this window, where it
    // keeps clear of them as they stand once shown; and the table they
    // stand on.
    std::vector<TRect> hands;
    TRect table;
    if (g_pDoc != nullptr && g_pDoc->m_pTableSupervisor && g_pDoc->m_pGameSettings->mIsConventionPractice()) {
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (const std::optional<TRect> hand = g_pDoc->mShownHandRect(seat))
                if (const std::optional<TRect> onScreen = g_pDoc->mTableRectOnScreen(*hand))
                    hands.push_back(*onScreen);
        if (g_pView != nullptr && g_pView->mHasWindow())
            table = g_pView->mClientToScreen(g_pView->mClientRect());
    }
    // The auction the box shows, on the screen.
    TRect auction;
    if (const std::optional<TRect> grid = box->mControlRect(CAuctionDlg::kGridFrameId))
        auction = box->mClientToScreen(*grid);
    const TPoint at =
        mPlaceBesideBox(box->mWindowRect(), mWindowRect().mSize(), area, others, hands, table, auction);
    mSetPosition(at.x, at.y);
}

void CPracticeFeedbackDlg::OnSize(int cx, int cy)
{
    // The desktop may give the window its final size only once it shows.
    CDialogBase::OnSize(cx, cy);
    if (mHasWindow())
        mStandBesideBox();
}

bool CPracticeFeedbackDlg::mOffersPlayForSouth()
{
    // A deal passed out has no declaring side to play; at an online table
    // the seats are the players', not the user's to take over.
    const CTolvane15Doc* doc = g_pDoc;
    if (doc == nullptr || !doc->m_pTableSupervisor || doc->mIsOnlineConnected())
        return false;
    const CTableSupervisor& table = *doc->m_pTableSupervisor;
    return table.m_contractBid >= 16 && table.m_declarer >= NORTH && table.m_declarer <= WEST;
}

void CPracticeFeedbackDlg::OnPlayForSouth()
{
    CTolvane15Doc* doc = g_pDoc;
    if (doc == nullptr || doc->m_pGameSettings->mIsConventionPractice() || !doc->m_pTableSupervisor) {
        OnCancel();
        return;
    }
    if (!mOffersPlayForSouth())
        return;
    // The user takes over the declaring side for the play; the seats are
    // given back when the deal is complete, or at the next deal.
    doc->mPlayForSouth();
    mEndDialog(IDOK);
}
