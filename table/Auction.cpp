// The auction at the table: legality, recording calls with what follows from
// them (the legal-call state, the engine's interpretation, what each seat
// has shown, the end of the auction and the contract), taking calls back,
// and installing a contract without an auction.

#include "table/TableSupervisor.h"

#include "bidding/HandEvaluation.h"
#include "model/Ut.h"

#include "model/Call.h"

namespace {

int mMod(int a, int n) { return ((a % n) + n) % n; }

} // namespace

bool CTableSupervisor::mIsLegalCall(const TCall& call) const
{
    if (call == PASS)
        return true;
    if (call == DOUBLE)
        return m_doubleLegal;
    if (call == REDOUBLE)
        return m_redoubleLegal;
    return IsBid(call) && call >= m_lowestLegalBid;
}

int CTableSupervisor::mMakeCall(const TCall& call, const bool& meaningGiven, const CMeaningList& meaning)
{
    const int p = m_callCount;
    const TPlayer s = m_seatToAct;

    // A call is the engine's own when the engine had chosen it, whoever made
    // it.
    m_callWasEngines[p] = m_engineCallKnown && m_engineCall == call;
    // A different call cuts the record here; the recorded play belonged to
    // another auction.
    if (p < m_recordedCallCount && m_calls[p] != call) {
        m_recordedCallCount = p;
        mDropRecordedPlay();
    }
    m_calls[p] = call;
    if (meaningGiven)
        mRecordGivenMeaning(p, meaning);
    else
        mInterpretCall(p);
    mRestrictSeatByCall(s, p);
    m_callCount = p + 1;

    // The legal-call state after the call.
    if (IsBid(call)) {
        m_lastBidder = s;
        m_lastBid = call;
        mSetLowestLegalBidAfter(call);
        m_doubled = 0;
        m_doubleLegal = true;
        m_redoubleLegal = false;
    } else if (call == DOUBLE) {
        m_doubled = 1;
        m_doubleLegal = false;
        m_redoubleLegal = true;
    } else if (call == REDOUBLE) {
        m_doubled = 2;
        m_doubleLegal = false;
        m_redoubleLegal = false;
    } else if (m_lastBid == 0) {
        m_doubleLegal = false;
        m_redoubleLegal = false;
    } else if (m_doubled == 0) {
        // The bidder's partner may not double, the next opponent may.
        m_doubleLegal = !m_doubleLegal;
        m_redoubleLegal = false;
    } else if (m_doubled == 1) {
        m_redoubleLegal = !m_redoubleLegal;
        m_doubleLegal = false;
    } else {
        m_doubleLegal = false;
        m_redoubleLegal = false;
    }

    if (m_recordedCallCount < m_callCount) {
        m_recordedCallCount = m_callCount;
        mDropRecordedPlay();
    }
    mTakeRecordedEngineCall();
    m_seatToAct = (s + 1) % 4;

    const int c = m_callCount;
    if (c > 3 && m_calls[c - 1] == PASS && m_calls[c - 2] == PASS && m_calls[c - 3] == PASS)
        return mEndAuction();
    return m_state == COMPUTER_CONDUCTED_AUCTION ? COMPUTER_CONDUCTED_AUCTION : DURING_AUCTION;
}

int CTableSupervisor::mEndAuction()
{
    const int c = m_callCount;
    m_auctionRunning = false;
    m_tricksWon = CFixedLenVecPartnership2<int>();
    m_trickNumber = 0;
    m_cardsInTrick = 0;
    if (m_calls[c - 4] == PASS) {
        // Four passes: the deal is passed out.
        mClearContract();
        return END_OF_CARDPLAY;
    }

    m_playRunning = true;
    m_contractBid = m_lastBid;
    m_trump = BID_STRAIN(m_lastBid);
    // The declarer is the first of the last bidder's side to name the
    // contract's strain.
    TPlayer declarer = m_lastBidder;
    for (int i = mMod(m_lastBidder - m_dealer, 2); i < c; i += 2) {
        if (IsBid(m_calls[i]) && BID_STRAIN(m_calls[i]) == m_trump) {
            declarer = (m_dealer + i) % 4;
            break;
        }
    }
    mStartPlay(declarer);
    return START_OF_CARDPLAY;
}

void CTableSupervisor::mStartPlay(TPlayer declarer)
{
    m_declarer = declarer;
    m_dummy = (declarer + 2) % 4;
    mPairDeclarerWithDummy();
    const TPlayer leader = (declarer + 1) % 4;
    m_winningSeat = leader;
    m_seatToAct = leader;
    m_trickLeaders[0] = leader;
    // The opening leader repeats the recorded lead when it was the engine's.
    const bool recordedLead = m_furthestTrick > 0 || m_furthestCard > 0;
    m_enginePlayKnown = recordedLead && m_cardWasEngines(0, 0);
    if (m_enginePlayKnown)
        m_enginePlay = m_play(0, 0);
}

void CTableSupervisor::mPairDeclarerWithDummy()
{
    if (m_humanNow[m_declarer])
        m_humanNow[m_dummy] = true;
    if (m_isPlayerSupervisor) {
        if (!m_humanNow[m_declarer])
            m_humanNow[m_dummy] = false;
    } else if (m_humanNow[m_dummy]) {
        m_humanNow[m_declarer] = true;
    }
}

void CTableSupervisor::mSetLowestLegalBidAfter(TCall bid)
{
    // After a notrump bid the clubs bid of the next level; after 7NT that is
    // 128, above every bid.
    m_lowestLegalBid = BID_STRAIN(bid) == NOTRUMP ? BID(BID_LEVEL(bid) + 1, CLUBS) : bid + 1;
}

void CTableSupervisor::mTakeRecordedEngineCall()
{
    m_engineCallKnown = m_callCount < m_recordedCallCount && m_callWasEngines[m_callCount];
    if (m_engineCallKnown)
        m_engineCall = m_calls[m_callCount];
}

void CTableSupervisor::mDropRecordedPlay()
{
    m_furthestTrick = 0;
    m_furthestCard = 0;
}

void CTableSupervisor::mRecordGivenMeaning(int i, const CMeaningList& meaning)
{
    CEngineCallInfo& info = m_callInfos[i];
    info = CEngineCallInfo();
    info.m_call = m_calls[i];
    info.m_alternatives = meaning;
    info.m_forcing = false;
    info.m_gameForcing = false;
    info.m_meaningCode = 0;
    info.m_supplied = true;
    info.m_secondCode = CEngineCallInfo::SUPPLIED_SECOND_CODE;
    info.m_auxFlag1 = false;
    info.m_auxFlag2 = true;
    info.m_alternatives.mMarkShownSuits();
    // The call's single meaning follows its record, as for an interpreted
    // call; otherwise it would keep whatever an earlier call at this
    // position showed.
    m_callMeanings[i] = info.m_alternatives.mGetHull();
}

// ---- What each seat has shown ----

void CTableSupervisor::mRestrictSeatByCall(TPlayer seat, int i)
{
    CMeaningList& shown = m_shownBySeat[seat];
    const CConventionSettings& system = m_pairProfiles[CUt::mPartnershipOf(seat)].m_conventions;
    shown.mNarrowShownByCall(m_callInfos[i].m_alternatives, CUt::mMostPointsBelowHcp(system));
    m_shownHulls[seat] = shown.mGetHull();
}

void CTableSupervisor::mResetSeat(TPlayer seat)
{
    m_shownBySeat[seat].mClear();
    m_shownHulls[seat] = m_shownBySeat[seat].mGetHull();
}

void CTableSupervisor::mResetAllSeats()
{
    for (TPlayer p = NORTH; p <= WEST; ++p)
        mResetSeat(p);
}

void CTableSupervisor::mRebuildSeat(TPlayer seat)
{
    mResetSeat(seat);
    for (int i = mMod(seat - m_dealer, 4); i < m_callCount; i += 4)
        mRestrictSeatByCall(seat, i);
}

// ---- Taking calls back ----

void CTableSupervisor::mStepBackCall()
{
    --m_callCount;
    m_seatToAct = (m_dealer + m_callCount) % 4;
    mRebuildSeat(m_seatToAct);

    mResetLegalCallState();
    int lastBidIndex = m_callCount - 1;
    while (lastBidIndex >= 0 && !IsBid(m_calls[lastBidIndex]))
        --lastBidIndex;
    if (lastBidIndex >= 0) {
        m_lastBid = m_calls[lastBidIndex];
        m_lastBidder = (m_dealer + lastBidIndex) % 4;
        mSetLowestLegalBidAfter(m_lastBid);
        for (int i = lastBidIndex + 1; i < m_callCount; ++i) {
            if (m_calls[i] == DOUBLE)
                m_doubled = 1;
            else if (m_calls[i] == REDOUBLE)
                m_doubled = 2;
        }
        const bool bidderSide = m_seatToAct % 2 == m_lastBidder % 2;
        m_doubleLegal = m_doubled == 0 && !bidderSide;
        m_redoubleLegal = m_doubled == 1 && bidderSide;
    }
    mTakeRecordedEngineCall();
}

// ---- Contracts without an auction ----

bool CTableSupervisor::mIsValidContract(const TContract& contract) const
{
    if (contract.m_bid == 0)
        return true;
    return IsBid(contract.m_bid) && contract.m_declarer >= NORTH && contract.m_declarer <= WEST &&
           contract.m_doubling >= 0 && contract.m_doubling <= 2;
}

int CTableSupervisor::mSetContract(const TContract& contract, const bool& resetShownMeanings)
{
    m_auctionRunning = false;
    m_tricksWon = CFixedLenVecPartnership2<int>();
    m_trickNumber = 0;
    m_cardsInTrick = 0;
    m_callCount = 0;
    if (resetShownMeanings)
        mResetAllSeats();
    m_recordedCallCount = 0;
    mDropRecordedPlay();
    m_enginePlayKnown = false;
    m_contractFromAuction = false;
    m_contractBid = contract.m_bid;

    if (contract.m_bid == 0) {
        // Passed out: nothing of an earlier contract may linger.
        m_playRunning = false;
        mClearContract();
        m_doubled = 0;
        return END_OF_CARDPLAY;
    }
    m_playRunning = true;
    m_doubled = contract.m_doubling;
    m_trump = BID_STRAIN(contract.m_bid);
    mStartPlay(contract.m_declarer);
    return START_OF_CARDPLAY;
}
