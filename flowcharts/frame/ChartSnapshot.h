#pragma once

// What every chart reads of the auction: the 61 words of the chart snapshot,
// fetched from the situation in one fixed order when the snapshot is built.
//
//   word 0        m_situation, the situation itself
//   words 1..41   references to the situation's values (a read sees the
//                 current value); the four profile words 20..23 are pointers
//   words 42..60  values copied when the snapshot is built
//
// The summary behind the words (seat roles, auction summary, and for a
// bidding situation the hand evaluation) is the situation's: the caller runs
// it before any chart is asked, and a snapshot only reads. Charts never write
// through the words, which is why they are const; m_situation itself is not,
// since other charts' snapshots and trial situations are built from it.
//
// A chart's snapshot class derives from CSnapshotOf<itself> (ChartFlowchart.h
// has the tree object) and adds its own derived words after these, which its
// mPrepare sets; the constructor leaves them unset. The snapshot lives for
// one question and is never copied.

#include "bidding/AuctionSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"

#include <string_view>

// The four registration values of a chart: its short name (which also names
// its drawing), its title, the priority by which both registries try it
// (lower first) and the list order in which the charts are listed. Every
// chart's snapshot class holds them as `static constexpr TChartIdentity kChart`.
struct TChartIdentity {
    std::string_view m_shortName;
    std::string_view m_title;
    int m_priority;
    int m_listOrder;
};

class CChartSnapshot {
public:
    explicit CChartSnapshot(CAuctionSituation& situation);
    CChartSnapshot(const CChartSnapshot&) = delete;
    CChartSnapshot& operator=(const CChartSnapshot&) = delete;

    // 0
    CAuctionSituation& m_situation;
    // 1..15
    const TPlayer& m_seat;
    const TPlayer& m_dealer;
    const CFixedLenVecPartnership2<bool>& m_vulnerability;
    const CFixedLenVecPartnership2<int>& m_partScores;
    const CVectorTCallFacade& m_auction;
    const int& m_numberOfCalls;
    const TPlayer& m_lastBidder;
    const int& m_doubledState;
    const int& m_scoringMethod;
    const CFixedLenVecPartnership2<CPairProfile>& m_pairProfiles;
    const CFixedLenVecPlayer4<CMeaningList>& m_shownAlternatives;
    const CVectorCEngineCallInfoFacade& m_callInfos;
    const TPlayer& m_leftOpponent;
    const TPlayer& m_rightOpponent;
    const TPlayer& m_partner;
    // 16..19
    const TCall& m_lowestLegalBid;
    const TCall& m_lastBid;
    const bool& m_doubleLegal;
    const bool& m_redoubleLegal;
    // 20..23: the own partnership's profile three times (riskiness through
    // the first, convention tests through the third), then the opponents'.
    const CPairProfile* const m_myProfile;
    const CPairProfile* const m_partnerProfile;
    const CPairProfile* const m_ourProfile;
    const CPairProfile* const m_theirProfile;
    // 24..41
    const bool& m_reservedFlag;
    const bool& m_weVulnerable;
    const bool& m_theyVulnerable;
    const TCall& m_openingBid;
    const TPlayer& m_opener;
    const CFixedLenVecSuit4<bool>& m_unbidSuits;
    const CFixedLenVecSuit4<bool>& m_partnerBidSuits;
    const CFixedLenVecSuit4<bool>& m_opponentBidSuits;
    const CFixedLenVecSuit5<int>& m_lowestLegalBids;
    const CVectorCMeaningFacade& m_callMeanings;
    const CFixedLenVecPlayer4<CMeaning>& m_shownMeanings;
    const TRange& m_partnerShownPoints;
    const TRange& m_partnerShownHcp;
    const CFixedLenVecSuit4<TRange>& m_partnerShownLengths;
    const TRange& m_ownShownPoints;
    const TRange& m_ownShownHcp;
    const CFixedLenVecSuit4<TRange>& m_ownShownLengths;
    const CFixedLenVecSuit4<TRange>& m_shownPartnershipLengths;
    // 42..60, copies. k back counts from the seat: 1 the right-hand
    // opponent's last call, 2 partner's, 3 the left-hand opponent's, 4 the
    // own, and round again. Codes 0 and calls 133 where the auction is
    // shorter.
    const int m_callCodeBack1;
    const int m_callCodeBack2;
    const int m_callCodeBack3;
    const int m_callCodeBack4;
    const int m_callCodeBack5;
    const int m_callCodeBack6;
    const TCall m_callBack1;
    const TCall m_callBack2;
    const TCall m_callBack3;
    const TCall m_callBack4;
    const TCall m_callBack5;
    const TCall m_callBack6;
    const TCall m_callBack7;
    const TCall m_callBack8;
    const TCall m_callBack9;
    const TCall m_callBack10;
    const bool m_weMadeLastBid;
    const int m_partnerKeycardSuit;
    const TPlayer m_wouldBeDeclarer;

    // How far the own partnership's count can put total points below high
    // cards: the link of the two in the readings' records.
    int mPointsBelowHcp() const;

    // Delegated interpretation: chart TOther's reading of the call on this
    // same situation, whatever TOther's applicability says.
    //
    // Plain: the result becomes TOther's reading, whole.
    template <class TOther>
    CEngineCallInfo& mDelegateInterpretation(CEngineCallInfo& result, const TCall& call,
                                             const CChartContext& context)
    {
        TOther other(m_situation);
        result = other.mInterpret(call, context);
        return result;
    }

    // Restricted: the result takes TOther's reading whole (codes, flags,
    // call), then its alternatives become exactly the given own meaning,
    // narrowed by TOther's alternatives.
    template <class TOther>
    CEngineCallInfo& mDelegateRestricted(CEngineCallInfo& result, const TCall& call, const CChartContext& context,
                                         const CMeaning& ownMeaning)
    {
        mDelegateInterpretation<TOther>(result, call, context);
        const CMeaningList others = result.m_alternatives;
        result.mSetMeaning(ownMeaning);
        result.mRestrictMeaningsByList(others, mPointsBelowHcp());
        return result;
    }
};

// The base of every chart's snapshot class: the common words and the one
// entry through which the registry and other charts ask for an
// interpretation. TSelf provides
//
//   static constexpr TChartIdentity kChart;
//   bool mApplies(const CChartContext&);                 reads only the 61 words
//   void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&);
//   void mPrepare(const CChartContext&);                 only if it has derived words
template <class TSelf>
class CSnapshotOf : public CChartSnapshot {
public:
    using CChartSnapshot::CChartSnapshot;

    // Sets the chart's derived words; a chart without any keeps this.
    void mPrepare(const CChartContext&) {}

    // The chart's reading of the call: the derived words, then the chart's
    // interpretation routine, which receives a fresh record holding only the
    // call (no alternatives, codes 0, flags clear) and fills it. This is the
    // entry of the interpretation half and of delegated interpretation.
    CEngineCallInfo mInterpret(const TCall& call, const CChartContext& context)
    {
        TSelf& self = static_cast<TSelf&>(*this);
        self.mPrepare(context);
        CEngineCallInfo result;
        result.m_call = call;
        self.mInterpretCall(result, call, context);
        return result;
    }
};
