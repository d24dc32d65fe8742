#pragma once

// The bench on which chart tests build their situations: a table state (the
// test double of the table) with the four hands, both profiles and the
// auction, and the situation of one seat built from it the way the engine
// builds it (seat roles, auction summary, hand evaluation).
//
//   test::CChartBench bench;                          dealer North
//   bench.mSetSlots(NORTH_SOUTH, {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
//   bench.mSetHand(SOUTH, "AK732.KQ4.T9.J32");
//   bench.mMakeCalls("1H P");                         calls that show nothing
//   bench.mMakeCall(BID(1, SPADES), shown, 7);        a call showing a meaning, code 7
//   bench.mInterpretCalls("2S");                      calls read by the registered charts
//   CBiddingSituation& s = bench.mSituation(WEST);
//   s.mHcp() = 12;                                    set a word directly
//   CTinyFlowchart chart(s);
//
// A word is set through the situation's getter, which returns the field the
// snapshot reads: reference words (1..41 and the hand words) may be set
// before or after the snapshot is built, copied words (42..60) before.
// Each mSituation or mAuctionSituation replaces the bench's previous
// situation of that kind; snapshots built on the old one must be gone.

#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "bidding/HandEvaluation.h"
#include "model/Ut.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"

#include <initializer_list>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace test {

class CChartBench {
public:
    explicit CChartBench(TPlayer dealer = NORTH) : m_table(dealer) {}
    CChartBench(const CChartBench&) = delete;
    CChartBench& operator=(const CChartBench&) = delete;

    CPairProfile& mProfile(TPartnership side) { return m_table.m_pairProfiles[side]; }

    // Convention slots of one partnership by their names, in order:
    // {{"BIDDING_SYSTEM", "ACOL"}, {"JACOBY_2NT_CONVENTION", "IS_ON"}}.
    void mSetSlots(TPartnership side,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> slots)
    {
        for (const auto& [slot, value] : slots)
            mProfile(side).m_conventions.mSetSlotByName(slot, value);
    }

    void mSetHand(TPlayer seat, std::string_view hand) { m_table.m_hands[seat] = HandFromText(hand); }

    // Calls of the seats in turn, each showing nothing, code 0.
    void mMakeCalls(std::string_view auction)
    {
        for (TCall call : AuctionFromText(auction))
            mMakeCall(call, CMeaning(), 0);
    }

    // A call of the seat to act that shows the meaning, with that meaning
    // code, recorded as the table records an interpreted call.
    void mMakeCall(TCall call, const CMeaning& shown, int meaningCode = 0)
    {
        CEngineCallInfo info;
        info.m_call = call;
        info.m_meaningCode = meaningCode;
        info.mSetMeaning(shown);
        mRecord(call, info);
    }

    // Calls of the seats in turn, each read by the registered interpretation
    // charts as the table reads it: on the situation before the call, from
    // the caller's seat, through the critic. As at the table, a reading that
    // fails (no chart applies, or a chart throws) leaves the call with no
    // alternatives and code 0.
    void mInterpretCalls(std::string_view auction)
    {
        for (TCall call : AuctionFromText(auction))
            mInterpretCall(call);
    }
    void mInterpretCall(TCall call)
    {
        const int index = m_table.m_numberOfCalls;
        m_table.m_calls[index] = call;  // the call stands at its place while it is read
        CAuctionSituation situation = m_table.mAuctionSituation(m_table.mSeatToAct());
        CEngineCallInfo info;
        try {
            situation.mInterpretCall(call, m_context, info);
        } catch (const std::exception&) {
            info = CEngineCallInfo();
            info.m_call = call;
        }
        mRecord(call, info);
    }

    // The situation in which the seat chooses a call, summarised and with
    // its hand evaluated.
    CBiddingSituation& mSituation(TPlayer seat)
    {
        m_biddingSituation.reset();
        m_biddingSituation.emplace(m_table.mBiddingSituation(seat));
        m_biddingSituation->mComputeSeatRoles();
        m_biddingSituation->mSummarizeAuction();
        m_biddingSituation->mEvaluateHand();
        return *m_biddingSituation;
    }
    CBiddingSituation& mSituationToAct() { return mSituation(m_table.mSeatToAct()); }

    // What the engine chooses for the seat, as at the table: the chart, the
    // call and the yes/no path through the chart's tree.
    struct TChosen {
        std::string m_chart;
        TCall m_call = PASS;
        std::string m_path;
    };
    TChosen mChoose(TPlayer seat)
    {
        TChosen chosen;
        bool recordPath = true;
        chosen.m_call = mSituation(seat).mChooseCall(m_context, recordPath, chosen.m_chart, chosen.m_path);
        return chosen;
    }

    // The situation in which the seat's next call is interpreted.
    CAuctionSituation& mAuctionSituation(TPlayer seat)
    {
        m_auctionSituation.reset();
        m_auctionSituation.emplace(m_table.mAuctionSituation(seat));
        m_auctionSituation->mComputeSeatRoles();
        m_auctionSituation->mSummarizeAuction();
        return *m_auctionSituation;
    }

    CTableStateTestDouble m_table;
    CChartContext m_context;

private:
    // The table's bookkeeping of an interpreted call: the record, the hull
    // of its alternatives as the call's meaning, the caller's alternatives
    // narrowed by the call's, and the caller's hull as what it has shown.
    void mRecord(TCall call, const CEngineCallInfo& info)
    {
        const TPlayer caller = m_table.mSeatToAct();
        const int index = m_table.m_numberOfCalls;
        m_table.mMakeCall(call, info.m_alternatives.mGetHull(), info.m_meaningCode);
        m_table.m_callInfoTable[index] = info;
        CMeaningList& shown = m_table.m_shownAlternatives[caller];
        const CConventionSettings& system = m_table.m_pairProfiles[CUt::mPartnershipOf(caller)].m_conventions;
        shown.mNarrowShownByCall(info.m_alternatives, CUt::mMostPointsBelowHcp(system));
        m_table.m_shownMeanings[caller] = shown.mGetHull();
    }

    std::optional<CBiddingSituation> m_biddingSituation;
    std::optional<CAuctionSituation> m_auctionSituation;
};

} // namespace test
