#include "app/SpecifiedAuctionDlg.h"

#include "app/AuctionDlg.h"
#include "app/BidImages.h"
#include "model/AuctionRules.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

constexpr int kLongestAuctionId = 2548;
constexpr int kInvalidBidId = 2569; // "TS: Invalid bid!", as the bidding box says
constexpr TCall kOneClub = 16;
constexpr TCall kSevenNotrump = 16 * 7 + NOTRUMP;

// What decides whether a double or a redouble may come next: whether a bid
// has been made, by which side, and how far it is doubled.
bool SameDoublingState(const CAuctionRules& a, const CAuctionRules& b)
{
    if ((a.mLastBid() == 0) != (b.mLastBid() == 0) || a.mDoubling() != b.mDoubling())
        return false;
    return a.mLastBid() == 0 || a.mDeclarer() % 2 == b.mDeclarer() % 2;
}

// The auctions a table can have reached with the calls entered, an
// any-call standing for every call the table allows at its place (a pass,
// a double, a redouble or a bid), one for each state that decides a double
// or a redouble: a handful at most. Of equal states the one with the lower
// last bid is kept, so that a bid stays possible after it where any does.
// The bids entered are taken as made: the bid buttons offer only those
// above the last bid entered.
std::vector<CAuctionRules> ReachableAuctions(TPlayer dealer, const std::vector<TCall>& calls)
{
    std::vector<CAuctionRules> auctions{CAuctionRules(dealer)};
    for (const TCall call : calls) {
        std::vector<CAuctionRules> next;
        auto add = [&next](const CAuctionRules& auction) {
            auto same = std::find_if(next.begin(), next.end(),
                                     [&](const CAuctionRules& other) { return SameDoublingState(auction, other); });
            if (same == next.end())
                next.push_back(auction);
            else if (auction.mLastBid() < same->mLastBid())
                *same = auction;
        };
        for (const CAuctionRules& auction : auctions) {
            std::vector<TCall> choices{call};
            if (call == NO_CALL) {
                choices = {PASS, DOUBLE, REDOUBLE};
                const TCall last = auction.mLastBid();
                if (last < kSevenNotrump)
                    choices.push_back(last == 0 ? kOneClub : last % 16 == NOTRUMP ? last + 12 : last + 1);
            }
            for (const TCall choice : choices) {
                if (!IsBid(choice) && auction.mWrong(choice) != CAuctionRules::EWrong::kNone)
                    continue;
                CAuctionRules after = auction;
                after.mCall(choice);
                add(after);
            }
        }
        auctions = std::move(next);
    }
    return auctions;
}

} // namespace

CSpecifiedAuctionDlg::CSpecifiedAuctionDlg(TPlayer dealer, CWindowBase* parent)
    : CDialogBase(mBuildTemplate(), parent), m_dealer(dealer)
{
    CBidImages::mRegister();
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const TCall bid = 16 * level + strain;
            mOnCommand(CAuctionDlg::mBidButtonId(level, strain), [this, bid] { mAddCall(bid); });
        }
    mOnCommand(CAuctionDlg::kPassId, [this] { mAddCall(PASS); });
    mOnCommand(CAuctionDlg::kDoubleId, [this] { mAddCall(DOUBLE); });
    mOnCommand(kRedoubleId, [this] { mAddCall(REDOUBLE); });
    mOnCommand(kAnyCallId, [this] { mAddCall(NO_CALL); });
    mOnCommand(kRebidId, [this] { OnRebid(); });
}

CDialogTemplate CSpecifiedAuctionDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Deal Generator Specified Auction", CAuctionDlg::kBoxSize);
    CAuctionDlg::mAddGridAndBidButtons(t);
    const std::pair<int, const char*> side[6] = {{CAuctionDlg::kPassId, "&Pass"},  {CAuctionDlg::kDoubleId, "&Double"},
                                                 {kRedoubleId, "Redoub&le"},       {kAnyCallId, "&Any Call"},
                                                 {kRebidId, "&Rebid"},             {IDOK, "Do&ne"}};
    for (int i = 0; i < 6; ++i)
        t.mButton(side[i].first, side[i].second, side[i].first == IDOK ? NStyle::DefaultButton : 0).m_rect =
            CAuctionDlg::mSideButtonRect(i);
    return t;
}

bool CSpecifiedAuctionDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    m_calls.clear();
    mUpdateButtons();
    return false;
}

void CSpecifiedAuctionDlg::OnPaint(CCanvas& canvas)
{
    CAuctionDlg::mPaintAuctionGrid(*this, canvas, m_calls, m_dealer);
}

bool CSpecifiedAuctionDlg::mMayCome(TCall call) const
{
    if (call != DOUBLE && call != REDOUBLE)
        return true;
    const std::vector<CAuctionRules> auctions = ReachableAuctions(m_dealer, m_calls);
    return std::any_of(auctions.begin(), auctions.end(), [call](const CAuctionRules& auction) {
        return auction.mWrong(call) == CAuctionRules::EWrong::kNone;
    });
}

void CSpecifiedAuctionDlg::mAddCall(TCall call)
{
    if (m_calls.size() >= kMaxCalls)
        return;
    // No deal can follow an auction no table allows: a double or a redouble
    // the bidding box would refuse is refused here too, as it says.
    if (!mMayCome(call)) {
        CUi::mMessageBox(CUt::mLoadString(kInvalidBidId));
        mSetFocusControl(IDOK);
        return;
    }
    m_calls.push_back(call);
    CAuctionDlg::mInvalidateAuctionGrid(*this);
    mUpdateButtons();
}

void CSpecifiedAuctionDlg::OnRebid()
{
    m_calls.clear();
    CAuctionDlg::mInvalidateAuctionGrid(*this);
    mUpdateButtons();
}

TCall CSpecifiedAuctionDlg::mLowestOpenBid() const
{
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (!IsBid(*it))
            continue;
        if (*it % 16 != NOTRUMP)
            return *it + 1;
        // Past seven notrump: a level no button has.
        return *it + 12;
    }
    return kOneClub;
}

bool CSpecifiedAuctionDlg::mIsComplete() const
{
    if (m_calls.size() == kMaxCalls) {
        CUi::mMessageBox(CUt::mLoadString(kLongestAuctionId));
        return true;
    }
    const std::size_t n = m_calls.size();
    return n >= 4 && m_calls[n - 1] == PASS && m_calls[n - 2] == PASS && m_calls[n - 3] == PASS;
}

void CSpecifiedAuctionDlg::mUpdateButtons()
{
    const TCall lowest = mLowestOpenBid();
    const int lowestLevel = lowest / 16;
    const int lowestStrain = lowest % 16;
    const bool complete = mIsComplete();
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const bool open = level > lowestLevel || (level == lowestLevel && strain >= lowestStrain);
            mEnableControl(CAuctionDlg::mBidButtonId(level, strain), open && !complete);
        }
    // Double and redouble are offered whatever the calls before them; one
    // that no table allows is refused when it is clicked (mAddCall).
    for (int id : {CAuctionDlg::kPassId, CAuctionDlg::kDoubleId, kRedoubleId, kAnyCallId})
        mEnableControl(id, !complete);
    mEnableControl(kRebidId, true);
    mSetFocusControl(IDOK);
}
