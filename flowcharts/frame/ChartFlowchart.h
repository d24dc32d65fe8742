#pragma once

// The object that walks a chart's tree: the chart's whole snapshot, the
// situation again (m_biddingSituation, from which link nodes build the
// charts they run), the 25 hand words, then the chart's own node words.
//
// A chart's tree class derives from CFlowchartOf<itself, its snapshot> and
// provides
//
//   static const CTreeOf<TSelf> kTree;     its node table (NodeTable.h)
//   bool m<Node>Test(const CChartContext&);      one per decision node
//   TCall m<Node>(const CChartContext&);         one per computed leaf
//   void mPrepareNodes(const CChartContext&);    only if it has node words
//
// mRun prepares the chart words and the node words, then walks the table
// from "RootNode". Every node first writes its name to the trace when the
// profile of the seat's partnership asks for it; a decision node then asks
// its test once and, when the path is recorded, appends "y" or "n" before it
// goes on; a leaf returns its call; a link node runs the other chart's tree
// on the same situation with the same context, path flag and path, so the
// trace and the path continue there, and returns its call.

#include "bidding/BiddingSituation.h"
#include "flowcharts/frame/CallJudge.h"
#include "flowcharts/frame/ChartTrace.h"
#include "flowcharts/frame/NodeTable.h"
#include "flowcharts/frame/TrialSituation.h"

#include <span>
#include <stdexcept>
#include <string>

template <class TSelf, class TSnapshot>
class CFlowchartOf : public TSnapshot {
public:
    using TChartSnapshot = TSnapshot;

    explicit CFlowchartOf(CBiddingSituation& situation)
        : TSnapshot(situation),
          m_biddingSituation(situation),
          m_holdings(situation.mGetHoldings()),
          m_suitLengths(situation.mGetSuitLengths()),
          m_longestSuit(situation.mGetLongestSuit()),
          m_shortestSuit(situation.mGetShortestSuit()),
          m_longerMajor(situation.mGetLongerMajor()),
          m_longestLength(situation.mGetLongestLength()),
          m_shortestLength(situation.mGetShortestLength()),
          m_longerMajorLength(situation.mGetLongerMajorLength()),
          m_hcp(situation.mHcp()),
          m_hcpBySuit(situation.mHcpBySuit()),
          m_quickTricksX2(situation.mQuickTricksX2()),
          m_quickTricksX2BySuit(situation.mQuickTricksX2BySuit()),
          m_playingTricksX2(situation.mPlayingTricksX2()),
          m_playingTricksX2BySuit(situation.mPlayingTricksX2BySuit()),
          m_distributionPoints(situation.mDistributionPoints()),
          m_distributionPointsBySuit(situation.mDistributionPointsBySuit()),
          m_biddingPoints(situation.mBiddingPoints()),
          m_biddingPointsBySuit(situation.mBiddingPointsBySuit()),
          m_totalPoints(situation.mTotalPoints()),
          m_stoppers(situation.mGetStoppers()),
          m_honourCounts(situation.mGetHonourCounts()),
          m_balanced(situation.mGetBalanced()),
          m_partnershipLengths(situation.mGetPartnershipLengths()),
          m_partnershipPoints(situation.mGetPartnershipPoints()),
          m_partnershipHcp(situation.mGetPartnershipHcp())
    {
    }

    // Sets the chart's node words; a chart without any keeps this.
    void mPrepareNodes(const CChartContext&) {}

    // The entry of the compute half and of other charts' link nodes.
    TCall mRun(const CChartContext& context, bool& recordPath, std::string& path)
    {
        TSelf& self = static_cast<TSelf&>(*this);
        self.mPrepare(context);
        self.mPrepareNodes(context);
        return mWalk(context, recordPath, path);
    }

    // Walks the tree from "RootNode" to a leaf or a link node.
    TCall mWalk(const CChartContext& context, bool& recordPath, std::string& path)
    {
        TSelf& self = static_cast<TSelf&>(*this);
        const CTreeOf<TSelf>& tree = TSelf::kTree;
        int row = tree.mView().mRootRow();
        // The tables are acyclic (MakeTree), so a walk passes each node at
        // most once.
        for (int step = 0; step < tree.mView().mSize(); ++step) {
            const TNodeInfo& node = tree.mInfo(row);
            const TNodeAction<TSelf>& action = tree.mAction(row);
            if (CChartTrace::mIsOn(this->m_pairProfiles, this->m_seat))
                CChartTrace::mWriteLine(node.m_name);
            switch (node.m_kind) {
            case ENodeKind::kDecision: {
                const bool yes = action.mTest(self, context);
                if (recordPath)
                    path += yes ? 'y' : 'n';
                row = yes ? node.m_yes : node.m_no;
                break;
            }
            case ENodeKind::kLeaf:
                return action.mProduce(self, context);
            case ENodeKind::kLink:
                return action.m_link(m_biddingSituation, context, recordPath, path);
            }
        }
        throw std::out_of_range("CFlowchartOf::mWalk()");
    }

    // Asks the judge about candidate contracts on this chart's situation
    // (CCallJudge::mJudgeCalls).
    TCall mJudgeCalls(const CChartContext& context, std::initializer_list<TCandidate> candidates,
                      const TCall& defaultCall = NO_CALL)
    {
        return CCallJudge::mCurrent().mJudgeCalls(m_biddingSituation, context, candidates, defaultCall);
    }

    // The same on a trial situation in which partner holds no more than
    // partnerLimit allows (CTrialSituation); the trial is gone on return.
    TCall mJudgeCallsWithPartner(const CMeaning& partnerLimit, const CChartContext& context,
                                 std::initializer_list<TCandidate> candidates, const TCall& defaultCall = NO_CALL)
    {
        CTrialSituation trial(m_biddingSituation, partnerLimit);
        return CCallJudge::mCurrent().mJudgeCalls(trial.mSituation(), context, candidates, defaultCall);
    }

    // The same on a list of candidates built at run time, with the
    // failure-doubling flag the node asks for (CCallJudge::mJudge).
    TCall mJudgeCandidates(const CChartContext& context, std::span<const TCandidate> candidates,
                           const TCall& defaultCall, bool failureDoubling)
    {
        return CCallJudge::mCurrent().mJudge(m_biddingSituation, context, candidates, defaultCall, failureDoubling);
    }

    // The notrump level by the partnership's HCP: game to 30, 4NT inviting
    // 6NT at 31-32, 6NT at 33-34, 5NT inviting 7NT at 35-36, 7NT from 37.
    static int mNotrumpSlamLevel(int partnershipHcp)
    {
        if (partnershipHcp <= 30)
            return 3;
        if (partnershipHcp <= 32)
            return 4;
        if (partnershipHcp <= 34)
            return 6;
        return partnershipHcp <= 36 ? 5 : 7;
    }

    // The notrump contract the judge chooses against each half of partner's
    // shown HCP range, on two trial situations: partner below the middle of
    // the range, and from the middle up (an open range is split two above
    // its minimum). Both halves choosing the same candidate give it; the
    // lower half choosing the lower and the upper half the higher give the
    // quantitative raise between them (4NT below 6NT after 3NT, else 5NT).
    // NO_CALL when a half gives no judgement or the halves disagree the
    // other way.
    TCall mJudgeNotrumpSlam(const CChartContext& context, const TCall& lower, const TCall& higher)
    {
        const TRange partner = this->m_partnerShownHcp;
        const int middle = partner.m_max == 37 ? partner.m_min + 2 : (partner.m_min + partner.m_max + 1) / 2;
        CMeaning lowerHalf;
        lowerHalf.m_hcpRange.m_max = middle - 1;
        CMeaning upperHalf;
        upperHalf.m_hcpRange.m_min = middle;
        const TSelf& self = static_cast<const TSelf&>(*this);
        const TCandidate first{lower, self.m_partner, 0, 0};
        const TCandidate second{higher, self.m_partner, 0, 0};
        const TCall low = mJudgeCallsWithPartner(lowerHalf, context, {first, second});
        const TCall high = mJudgeCallsWithPartner(upperHalf, context, {first, second});
        if (low == NO_CALL || high == NO_CALL || low > high)
            return NO_CALL;
        if (low == high)
            return low;
        return lower == BID(3, NOTRUMP) ? BID(4, NOTRUMP) : BID(5, NOTRUMP);
    }

    CBiddingSituation& m_biddingSituation;
    // The 25 hand words: the situation's evaluation of the own hand.
    const CFixedLenVecSuit4<int>& m_holdings;  // 13-bit masks, deuce 1 .. ace 4096
    const CFixedLenVecSuit4<int>& m_suitLengths;
    const TSuit& m_longestSuit;                // ties to the higher suit
    const TSuit& m_shortestSuit;               // ties to the higher suit
    const TSuit& m_longerMajor;                // spades on ties
    const int& m_longestLength;
    const int& m_shortestLength;
    const int& m_longerMajorLength;
    const int& m_hcp;
    const CFixedLenVecSuit4<int>& m_hcpBySuit;
    const int& m_quickTricksX2;
    const CFixedLenVecSuit4<int>& m_quickTricksX2BySuit;
    const int& m_playingTricksX2;
    const CFixedLenVecSuit4<int>& m_playingTricksX2BySuit;
    const int& m_distributionPoints;
    const CFixedLenVecSuit4<int>& m_distributionPointsBySuit;
    const int& m_biddingPoints;
    const CFixedLenVecSuit4<int>& m_biddingPointsBySuit;
    const int& m_totalPoints;                  // high-card + distribution + bidding points
    const CFixedLenVecSuit4<int>& m_stoppers;  // 0 none .. 3 double
    const CFixedLenVecSuit4<int>& m_honourCounts;  // of A K Q J T
    const bool& m_balanced;
    const CFixedLenVecSuit4<TRange>& m_partnershipLengths;  // partner's shown range plus the own length
    const TRange& m_partnershipPoints;
    const TRange& m_partnershipHcp;
};
