// The deal generator's specified auction: which calls each button offers as
// the auction grows, when it is complete, its longest length, "Rebid", how
// the dialog ends, and the grid both it and the bidding box paint.

#include "app/AuctionDlg.h"
#include "app/SpecifiedAuctionDlg.h"
#include "platform/headless/RecordingCanvas.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using Dlg = CSpecifiedAuctionDlg;

const std::string kLongest = "You have reached the maximum allowable length of the specified auction in the deal "
                             "generator!";

// The button that enters a call: its bid's, Pass, Double, Redouble, or
// "Any Call" for 133.
int ButtonOf(TCall call)
{
    switch (call) {
    case PASS: return CAuctionDlg::kPassId;
    case DOUBLE: return CAuctionDlg::kDoubleId;
    case REDOUBLE: return Dlg::kRedoubleId;
    case NO_CALL: return Dlg::kAnyCallId;
    default: return CAuctionDlg::mBidButtonId(call / 16, call % 16);
    }
}

// "1C P P Any" -> the calls.
std::vector<TCall> Calls(const std::string& text)
{
    std::vector<TCall> calls;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        calls.push_back(word == "Any" ? NO_CALL : test::CallFromText(word));
    return calls;
}

// The enabled bid buttons, as calls.
std::vector<TCall> OpenBids(const CDialogBase& d)
{
    std::vector<TCall> bids;
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level)
            if (d.mIsControlEnabled(CAuctionDlg::mBidButtonId(level, strain)))
                bids.push_back(16 * level + strain);
    std::sort(bids.begin(), bids.end());
    return bids;
}

std::vector<TCall> BidsFrom(TCall lowest)
{
    std::vector<TCall> bids;
    for (TCall bid = lowest; bid <= 16 * 7 + NOTRUMP; ++bid)
        if (bid % 16 <= NOTRUMP)
            bids.push_back(bid);
    return bids;
}

class SpecifiedAuctionTest : public test::CDravTest {
protected:
    SpecifiedAuctionTest()
    {
        mNotFirstRun();
        mStart();
    }

    // Runs the dialog with the dealer; the script enters the auction and
    // does the rest.
    int mRun(TPlayer dealer, const std::function<void(Dlg&)>& script)
    {
        m_ui.mScriptDialog(Dlg::kTemplateId, [&](CDialogBase& d) { script(static_cast<Dlg&>(d)); });
        Dlg dialog(dealer, &mFrame());
        const int code = dialog.mDoModal();
        m_calls = dialog.mCalls();
        return code;
    }
    static void mEnter(Dlg& d, const std::vector<TCall>& calls)
    {
        for (TCall call : calls)
            EXPECT_TRUE(d.mUserClick(ButtonOf(call))) << int(call);
    }

    std::vector<TCall> m_calls;
};

} // namespace

TEST_F(SpecifiedAuctionTest, EachBidButtonIsOpenAboveTheLastBidAndTheOtherCallsAlways)
{
    struct TCase {
        const char* m_auction;
        TCall m_lowest; // 0: no bid is open
    };
    const TCase cases[] = {{"", 16},          {"1C", 17},          {"1NT", 32},      {"1S P P X XX 2H", 35},
                           {"3D Any Any", 50}, {"P 6NT X Any", 112}, {"7S", 116},      {"7NT", 0}};
    for (const TCase& c : cases) {
        mRun(SOUTH, [&](Dlg& d) {
            mEnter(d, Calls(c.m_auction));
            EXPECT_EQ(OpenBids(d), c.m_lowest == 0 ? std::vector<TCall>{} : BidsFrom(c.m_lowest)) << c.m_auction;
            for (int id : {CAuctionDlg::kPassId, CAuctionDlg::kDoubleId, Dlg::kRedoubleId, Dlg::kAnyCallId,
                           Dlg::kRebidId})
                EXPECT_TRUE(d.mIsControlEnabled(id)) << c.m_auction << " " << id;
            EXPECT_EQ(d.mFocusControl(), IDOK);
            d.mUserEnter();
        });
    }
}

TEST_F(SpecifiedAuctionTest, ThreePassesAfterFourCallsCompleteTheAuctionAndOnlyRebidStaysOpen)
{
    struct TCase {
        const char* m_auction;
        bool m_complete;
    };
    const TCase cases[] = {{"P P P", false},   {"P P P P", true},     {"1C P P P", true},
                           {"1C P P Any", false}, {"1D X XX P P P", true}, {"Any P P P", true}};
    for (const TCase& c : cases) {
        const int code = mRun(WEST, [&](Dlg& d) {
            mEnter(d, Calls(c.m_auction));
            EXPECT_EQ(d.mIsComplete(), c.m_complete) << c.m_auction;
            for (int id : {CAuctionDlg::kPassId, CAuctionDlg::kDoubleId, Dlg::kRedoubleId, Dlg::kAnyCallId})
                EXPECT_EQ(d.mIsControlEnabled(id), !c.m_complete) << c.m_auction << " " << id;
            if (c.m_complete)
                EXPECT_TRUE(OpenBids(d).empty()) << c.m_auction;
            EXPECT_TRUE(d.mIsControlEnabled(Dlg::kRebidId));
            EXPECT_TRUE(d.mUserClick(IDOK));
        });
        // Done ends it with the auction as it stands, complete or not.
        EXPECT_EQ(code, IDOK);
        EXPECT_EQ(m_calls, Calls(c.m_auction));
    }
    EXPECT_TRUE(mMessages().empty());
}

// A double or a redouble the bidding box would refuse is refused with its
// message, and the auction stays as it was; an any-call stands for every
// call a table allows at its place, so what one of them makes possible is
// taken.
TEST_F(SpecifiedAuctionTest, ADoubleOrRedoubleNoTableAllowsIsRefusedAsTheBiddingBoxRefusesIt)
{
    const std::string invalid = "TS: Invalid bid!";
    struct TCase {
        TPlayer m_dealer;
        const char* m_before;
        TCall m_call;
        bool m_taken;
    };
    const TCase cases[] = {
        {NORTH, "", DOUBLE, false},            // nothing to double
        {NORTH, "P", DOUBLE, false},
        {NORTH, "", REDOUBLE, false},
        {NORTH, "1H", DOUBLE, true},           // the next opponent
        {NORTH, "1H P", DOUBLE, false},        // partner's bid
        {NORTH, "1H P P", DOUBLE, true},       // in the passout seat
        {NORTH, "1H X", DOUBLE, false},        // doubled already
        {NORTH, "1H X", REDOUBLE, true},
        {NORTH, "1H X P", REDOUBLE, false},    // the doubler's partner
        {NORTH, "1H X XX", REDOUBLE, false},
        {NORTH, "1H P P X P P", REDOUBLE, true}, // the bidder after the double
        {WEST, "1S", REDOUBLE, false},         // no double
        {NORTH, "Any", DOUBLE, true},          // the any-call may be a bid
        {NORTH, "Any P", DOUBLE, false},       // North's bid or nothing: no opponent's bid for South
        {NORTH, "Any P", REDOUBLE, false},
        {NORTH, "1H Any", REDOUBLE, true},     // East may have doubled
        {NORTH, "1H Any", DOUBLE, true},       // East may have bid
        {NORTH, "7NT Any", DOUBLE, false},     // East cannot bid over seven notrump
        {NORTH, "7NT Any P", DOUBLE, true},    // West may double North's seven notrump
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_before) + " then " + (c.m_call == DOUBLE ? "X" : "XX"));
        const std::size_t told = mMessages().size();
        mRun(c.m_dealer, [&](Dlg& d) {
            mEnter(d, Calls(c.m_before));
            EXPECT_EQ(d.mMayCome(c.m_call), c.m_taken);
            EXPECT_TRUE(d.mUserClick(ButtonOf(c.m_call)));
            d.mUserEnter();
        });
        std::vector<TCall> expected = Calls(c.m_before);
        if (c.m_taken)
            expected.push_back(c.m_call);
        EXPECT_EQ(m_calls, expected);
        ASSERT_EQ(mMessages().size(), told + (c.m_taken ? 0 : 1));
        if (!c.m_taken)
            EXPECT_EQ(mMessages().back(), invalid);
    }
}

TEST_F(SpecifiedAuctionTest, TheTwentiethCallIsTheLastAndRebidStartsAgain)
{
    mRun(EAST, [&](Dlg& d) {
        // Twenty calls that never end the auction: a bid, then three more.
        for (int i = 0; i < 5; ++i)
            mEnter(d, {static_cast<TCall>(16 + i), DOUBLE, NO_CALL, PASS});
        EXPECT_EQ(d.mCalls().size(), 20u);
        EXPECT_EQ(mMessages(), std::vector<std::string>{kLongest});
        EXPECT_TRUE(OpenBids(d).empty());
        for (int id : {CAuctionDlg::kPassId, CAuctionDlg::kDoubleId, Dlg::kRedoubleId, Dlg::kAnyCallId})
            EXPECT_FALSE(d.mIsControlEnabled(id));
        EXPECT_FALSE(d.mUserClick(CAuctionDlg::kPassId));
        EXPECT_EQ(d.mCalls().size(), 20u);

        EXPECT_TRUE(d.mUserClick(Dlg::kRebidId));
        EXPECT_TRUE(d.mCalls().empty());
        EXPECT_EQ(OpenBids(d), BidsFrom(16));
        EXPECT_TRUE(d.mIsControlEnabled(CAuctionDlg::kPassId));
        EXPECT_EQ(mMessages().size(), 1u); // told once
        mEnter(d, Calls("2H"));
        d.mUserEnter();
    });
    EXPECT_EQ(m_calls, Calls("2H"));
}

TEST_F(SpecifiedAuctionTest, EscapeCancelsAndEveryOpeningStartsEmpty)
{
    const int code = mRun(NORTH, [&](Dlg& d) {
        mEnter(d, Calls("1NT P"));
        d.mUserEscape();
    });
    EXPECT_EQ(code, IDCANCEL);
    mRun(NORTH, [&](Dlg& d) {
        EXPECT_TRUE(d.mCalls().empty());
        EXPECT_EQ(d.mTemplate().mCaption(), "Deal Generator Specified Auction");
        d.mUserEnter();
    });
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(SpecifiedAuctionTest, TheGridBeginsInTheDealersColumnAndShowsAnyCall)
{
    // The texts painted and the seat head each stands under.
    struct TCell {
        std::string m_text;
        int m_left;
        int m_top;
    };
    mRun(SOUTH, [&](Dlg& d) {
        mEnter(d, Calls("1NT P 3S Any XX"));
        CRecordingCanvas canvas({600, 600});
        d.mNativePaint(canvas);
        std::vector<TCell> cells;
        for (const TCanvasOp& op : canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text)
                cells.push_back({op.m_text, op.m_rect.left, op.m_rect.top});
        ASSERT_EQ(cells.size(), 5u);
        auto headLeft = [&](TPlayer seat) { return d.mControlRect(CAuctionDlg::kFirstSeatHeadId + seat)->left; };
        const std::vector<std::string> texts{"1NT", "Pass", " 3", "Any", "Rdbl"};
        const TPlayer seats[] = {SOUTH, WEST, NORTH, EAST, SOUTH};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].m_text, texts[i]);
            EXPECT_EQ(cells[i].m_left, headLeft(seats[i])) << i;
        }
        // South's call is alone in the first row; West opens the second.
        EXPECT_LT(cells[0].m_top, cells[1].m_top);
        for (std::size_t i = 2; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].m_top, cells[1].m_top) << i;
        // The spade picture after the level of 3S.
        const bool suitDrawn = std::any_of(canvas.mOps().begin(), canvas.mOps().end(), [&](const TCanvasOp& op) {
            return op.m_kind == TCanvasOp::EKind::Bitmap && op.m_rect.top == cells[2].m_top + 1;
        });
        EXPECT_TRUE(suitDrawn);
        d.mUserEnter();
    });
}
