#include "app/SpecifiedAuctionDlg.h"

#include "app/AuctionDlg.h"
#include "app/BidImages.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kLongestAuctionId = 2548;
constexpr TCall kOneClub = 16;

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

void CSpecifiedAuctionDlg::mAddCall(TCall call)
{
    if (m_calls.size() >= kMaxCalls)
        return;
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
    // Any double and redouble is offered: the generator's bidding decides.
    for (int id : {CAuctionDlg::kPassId, CAuctionDlg::kDoubleId, kRedoubleId, kAnyCallId})
        mEnableControl(id, !complete);
    mEnableControl(kRebidId, true);
    mSetFocusControl(IDOK);
}
