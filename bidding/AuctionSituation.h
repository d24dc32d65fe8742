#pragma once

// The situation in which a call is interpreted: the table as CSituation sees
// it, the legality state of the auction, the profiles of both sides, and the
// auction summary, the facts the flowcharts test again and again (opening
// bid and opener, the suits each side has shown, the ranges partner and the
// seat itself have shown, the last ten calls and the codes of the last six,
// who would declare the last bid).
//
// When a call is interpreted the situation describes the auction before that
// call: the number of calls, the last bid and the legality flags do not yet
// count it, and the seat is the player who made it.
//
// The summary fields hold 0, false or their initial ranges until
// mSummarizeAuction has run; it needs the seat roles. Like every situation,
// this one references the shown meanings and the per-call meanings and must
// not outlive them.

#include "bidding/ChartContext.h"
#include "bidding/Meaning.h"
#include "bidding/Range.h"
#include "bidding/Situation.h"

#include <array>

class CAuctionSituation : public CSituation {
public:
    CAuctionSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                      CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                      int numberOfCalls, TCall lowestLegalBid, TCall lastBid, TPlayer lastBidder,
                      bool doubleLegal, bool redoubleLegal, int& doubledState, int& scoringMethod,
                      CFixedLenVecPartnership2<CPairProfile>& pairProfiles,
                      CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                      CFixedLenVecPlayer4<CMeaning>& shownMeanings, CVectorCEngineCallInfoFacade& callInfos,
                      CVectorCMeaningFacade& callMeanings);

    // Fills every summary field from the auction, the per-call meanings and
    // records and the shown meanings. Needs the seat roles.
    void mSummarizeAuction();
    // An auction situation has no hand to evaluate.
    void mEvaluateHand() {}
    // What the call shows: seat roles, summary and evaluation, then the
    // first applicable interpretation chart's reading through the
    // interpretation critic, into out. Throws std::out_of_range
    // "CInterpChart::mChooseAndInterpret()" when no chart applies.
    void mInterpretCall(TCall call, const CChartContext& context, CEngineCallInfo& out);

    CFixedLenVecPlayer4<CMeaning>& mGetShownMeanings() { return m_shownMeanings; }
    CMeaning& mGetPlayerMeaning(TPlayer seat) { return m_shownMeanings[seat]; }
    CVectorCMeaningFacade& mGetCallMeanings() { return m_callMeanings; }
    // 16 before any bid, 128 after seven notrump.
    TCall& mGetLowestLegalBid() { return m_lowestLegalBid; }
    // The highest bid made, 0 when none.
    TCall& mGetLastBid() { return m_lastBid; }
    bool& mGetDoubleLegal() { return m_doubleLegal; }
    bool& mGetRedoubleLegal() { return m_redoubleLegal; }
    // The own side's profile, three times: the charts read the riskiness
    // values through the first and the bidding system through the third.
    CPairProfile*& mGetMyProfile() { return m_myProfile; }
    CPairProfile*& mGetPartnerProfile() { return m_partnerProfile; }
    CPairProfile*& mGetOurProfile() { return m_ourProfile; }
    CPairProfile*& mGetTheirProfile() { return m_theirProfile; }
    // Cleared on construction and never set; tests on it read false.
    bool& mGetReservedFlag() { return m_reservedFlag; }

    bool& mGetWeVulnerable() { return m_weVulnerable; }
    bool& mGetTheyVulnerable() { return m_theyVulnerable; }
    // The first call that is not a pass, 0 when nobody has opened.
    TCall& mGetOpeningBid() { return m_openingBid; }
    // 4 when nobody has opened.
    TPlayer& mGetOpener() { return m_opener; }
    // Per suit: no call has shown it; a call of partner, of an opponent has.
    CFixedLenVecSuit4<bool>& mGetUnbidSuits() { return m_unbidSuits; }
    CFixedLenVecSuit4<bool>& mGetPartnerBidSuits() { return m_partnerBidSuits; }
    CFixedLenVecSuit4<bool>& mGetOpponentBidSuits() { return m_opponentBidSuits; }
    // Per strain the lowest legal bid in it, 0 when none is possible.
    CFixedLenVecSuit5<int>& mGetLowestLegalBids() { return m_lowestLegalBids; }
    int& mGetLowestLegalBidIn(TStrain strain) { return m_lowestLegalBids[strain]; }
    TRange& mGetPartnerShownPoints() { return m_partnerShownPoints; }
    TRange& mGetPartnerShownHcp() { return m_partnerShownHcp; }
    CFixedLenVecSuit4<TRange>& mGetPartnerShownLengths() { return m_partnerShownLengths; }
    TRange& mGetPartnerShownLengthIn(TSuit suit) { return m_partnerShownLengths[suit]; }
    TRange& mGetOwnShownPoints() { return m_ownShownPoints; }
    TRange& mGetOwnShownHcp() { return m_ownShownHcp; }
    CFixedLenVecSuit4<TRange>& mGetOwnShownLengths() { return m_ownShownLengths; }
    // Partner's plus the own shown length, end by end.
    CFixedLenVecSuit4<TRange>& mGetShownPartnershipLengths() { return m_shownPartnershipLengths; }
    TRange& mGetShownPartnershipLengthIn(TSuit suit) { return m_shownPartnershipLengths[suit]; }

    // Meaning codes of the last six calls, 0 where the auction is shorter.
    // Seen from the seat: one back is the right-hand opponent's last call,
    // two back partner's, three back the left-hand opponent's, four back the
    // seat's own.
    int& mGetCallCodeBack1() { return m_callCodesBack[0]; }
    int& mGetCallCodeBack2() { return m_callCodesBack[1]; }
    int& mGetCallCodeBack3() { return m_callCodesBack[2]; }
    int& mGetCallCodeBack4() { return m_callCodesBack[3]; }
    int& mGetCallCodeBack5() { return m_callCodesBack[4]; }
    int& mGetCallCodeBack6() { return m_callCodesBack[5]; }
    // The last ten calls, 133 where the auction is shorter.
    TCall& mGetCallBack1() { return m_callsBack[0]; }
    TCall& mGetCallBack2() { return m_callsBack[1]; }
    TCall& mGetCallBack3() { return m_callsBack[2]; }
    TCall& mGetCallBack4() { return m_callsBack[3]; }
    TCall& mGetCallBack5() { return m_callsBack[4]; }
    TCall& mGetCallBack6() { return m_callsBack[5]; }
    TCall& mGetCallBack7() { return m_callsBack[6]; }
    TCall& mGetCallBack8() { return m_callsBack[7]; }
    TCall& mGetCallBack9() { return m_callsBack[8]; }
    TCall& mGetCallBack10() { return m_callsBack[9]; }
    // The last bid is the own side's. Before any bid the last bidder is 4,
    // so this reads true for North and South and false for East and West.
    bool& mGetWeMadeLastBid() { return m_weMadeLastBid; }
    // The keycard suit of partner's shown meaning, 5 when none.
    int& mGetPartnerKeycardSuit() { return m_partnerKeycardSuit; }
    // The first player of the last bidder's side who named the last bid's
    // strain, 4 when no bid has been made.
    TPlayer& mGetWouldBeDeclarer() { return m_wouldBeDeclarer; }

protected:
    // The first player of the side to have bid the strain, NOBODY when
    // neither partner has.
    TPlayer mFirstToBid(TStrain strain, TPartnership side);

private:
    void mSummarizeSuits();
    void mSummarizeLowestLegalBids();
    void mSummarizeCallsBack();
    void mFindWouldBeDeclarer();

    CFixedLenVecPlayer4<CMeaning>& m_shownMeanings;
    CVectorCMeaningFacade& m_callMeanings;
    TCall m_lowestLegalBid;
    TCall m_lastBid;
    bool m_doubleLegal;
    bool m_redoubleLegal;
    CPairProfile* m_myProfile;
    CPairProfile* m_partnerProfile;
    CPairProfile* m_ourProfile;
    CPairProfile* m_theirProfile;
    bool m_reservedFlag = false;

    // The summary.
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    TCall m_openingBid = 0;
    TPlayer m_opener = 0;
    CFixedLenVecSuit4<bool> m_unbidSuits;
    CFixedLenVecSuit4<bool> m_partnerBidSuits;
    CFixedLenVecSuit4<bool> m_opponentBidSuits;
    CFixedLenVecSuit5<int> m_lowestLegalBids;
    TRange m_partnerShownPoints{0, 37};
    TRange m_partnerShownHcp{0, 37};
    CFixedLenVecSuit4<TRange> m_partnerShownLengths{TRange(0, 13)};
    TRange m_ownShownPoints{0, 37};
    TRange m_ownShownHcp{0, 37};
    CFixedLenVecSuit4<TRange> m_ownShownLengths{TRange(0, 13)};
    CFixedLenVecSuit4<TRange> m_shownPartnershipLengths{TRange(0, 13)};
    std::array<int, 6> m_callCodesBack{};
    std::array<TCall, 10> m_callsBack{};
    bool m_weMadeLastBid = false;
    int m_partnerKeycardSuit = 0;
    TPlayer m_wouldBeDeclarer = 0;
};
