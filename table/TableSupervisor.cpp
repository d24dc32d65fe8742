/*
 * Builds a table from its deal source and settings, guards reads of the call and card record, and
 * holds the resets. Two counts run side by side: m_callCount is where the auction stands,
 * m_recordedCallCount how far the record reaches. The resets differ in what they keep:
 * mRestartAuction deals the original hands again but leaves the record, mStartDealOver drops the
 * record first, and mClearForNextDeal empties the current deal and resets everything about its
 * auction and play.
 */
#include "table/TableSupervisor.h"

#include "settings/SettingRanges.h"

#include <stdexcept>

namespace {

// The empty deal the table clears itself with.
const CDeal& mEmptyDeal()
{
    // Built once at the first call and shared by every table, so it must stay const.
    static const CDeal empty;
    return empty;
}

} // namespace

// The three sets of human flags start out equal; later resets copy the permanent set to this
// deal's and that one to the current one.
CTableSupervisor::CTableSupervisor(const CDealSource& dealSource, const int& scoringMethod,
                                   const CFixedLenVecPlayer4<bool>& humanSeats,
                                   const CFixedLenVecPartnership2<CPairProfile>& pairProfiles,
                                   const int& preferredDealer, const int& preferredBestHand,
                                   const bool& playerSupervisor, const CFixedLenVecPlayer4<bool>& localHands,
                                   const bool& recordFlowchartPath)
    : m_originalDeal(mEmptyDeal()), m_dealSource(dealSource), m_scoringMethod(scoringMethod),
      m_humanNow(humanSeats), m_humanThisDeal(humanSeats), m_humanPermanently(humanSeats),
      m_pairProfiles(pairProfiles), m_preferredDealer(preferredDealer), m_preferredBestHand(preferredBestHand),
      m_isPlayerSupervisor(playerSupervisor), m_localHands(localHands), m_recordFlowchartPath(recordFlowchartPath)
{
    mZeroScore();
    mClearForNextDeal();

    // Numbering: the first normal deal is the source's number itself.
    const int kind = m_dealSource.m_kind;
    if (kind >= 1 && kind <= 5) {
        // The stored number is one behind because dealing advances before it deals: source number
        // 500 is kept as 499.
        mTakeOldNumber(m_dealSource.m_oldStyleNumber - 1);
    } else if (kind >= 7 && kind <= 11) {
        CVectorOfDigits number = m_dealSource.m_newStyleNumber;
        // An invalid number is replaced by 1, so numbering then starts from 0.
        if (!CDeal::mIsValidNewDealNumber(number))
            number = CVectorOfDigits(1);
        number.mSubtract(CVectorOfDigits(1));
        mTakeNewNumber(number);
    }

    // Provisional: a failed check below overwrites both the state and the verb.
    m_state = kind == 0 ? READY_FOR_SPECIFIED_DEAL : READY_FOR_ANY_DEAL;
    m_nextVerb = kind == 0 ? CV_NEXT_DEAL_SPECIFIED : CV_NEXT_DEAL_NORMAL;

    bool valid = kind >= 0 && kind <= 12;
    if (valid && kind == 6)
        valid = m_dealSource.m_oldStyleList.mCount() > 0;
    if (valid && kind == 12)
        valid = !m_dealSource.m_newStyleList.empty();
    // A supervising table accepts only specified deals, and not scoring method 2.
    if (valid && m_isPlayerSupervisor)
        valid = kind == 0 && m_scoringMethod != 2;
    if (valid)
        valid = m_scoringMethod >= 0 && m_scoringMethod <= 4 &&
                NSettingRanges::kPreferredDealer.mHolds(m_preferredDealer) &&
                NSettingRanges::kPreferredBestHand.mHolds(m_preferredBestHand);
    if (valid) {
        mSetTableFlags();
        valid = m_pairProfiles[NORTH_SOUTH].mIsValid() && m_pairProfiles[EAST_WEST].mIsValid();
    }
    // At a supervising table each seat must be permanently human or have its hand here.
    if (valid && m_isPlayerSupervisor)
        for (TPlayer p = NORTH; p <= WEST; ++p)
            valid = valid && (m_humanPermanently[p] || m_localHands[p]);

    if (!valid) {
        m_state = NEVER_CORRECTLY_CONSTRUCTED;
        m_nextVerb = CV_STEP_BACK;
    }
}

CTableSupervisor::~CTableSupervisor() = default;

void CTableSupervisor::mSetTableFlags()
{
    // A profile's table flag says whether this table plays the partnership's
    // seats: always, unless the table only supervises and holds neither of
    // its hands.
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
        m_pairProfiles[side].m_chartFlag =
            !m_isPlayerSupervisor || m_localHands[side] || m_localHands[side + 2];
}

// ---- Accessors ----

CVectorOfDigits CTableSupervisor::mGetNewDealNumber()
{
    // Computed from the original deal, not the current one, and then kept; code that replaces
    // m_originalDeal must clear the flag or the old number is returned.
    if (!m_newDealNumberValid) {
        m_originalDeal.mComputeNewDealNumber(m_newDealNumber);
        m_newDealNumberValid = true;
    }
    return m_newDealNumber;
}

TCall CTableSupervisor::mGetCallArray(int i) const
{
    // The limit is the record's: after stepping back from 6 calls to 4, calls 4 and 5 can still be
    // read.
    if (i >= m_recordedCallCount)
        throw std::out_of_range("CTableSupervisor::mGetCallArray()");
    return m_calls[i];
}

TCard CTableSupervisor::mGetPlayArray(int trick, int position) const
{
    // With the furthest point at trick 3, card 2, tricks 0 to 2 are readable in full, and
    // positions 0 and 1 of trick 3.
    if (trick > m_furthestTrick || (trick == m_furthestTrick && position >= m_furthestCard))
        throw std::out_of_range("CTableSupervisor::mGetPlayArray()");
    return m_play(trick, position);
}

const CEngineCallInfo& CTableSupervisor::mGetAuctionInterp(int i) const
{
    if (i >= m_recordedCallCount)
        throw std::out_of_range("CTableSupervisor::mGetAuctionInterp()");
    return m_callInfos[i];
}

void CTableSupervisor::mSetPlayersAndProfiles(const CFixedLenVecPlayer4<CMeaning>& shownHulls,
                                              const CFixedLenVecPartnership2<CPairProfile>& pairProfiles)
{
    m_shownHulls = shownHulls;
    m_pairProfiles = pairProfiles;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
        m_pairProfiles[side].m_levels.mSetAllLevels(0);
    m_humanThisDeal = m_humanPermanently;
    m_humanNow = m_humanThisDeal;
}

// ---- Resets ----

void CTableSupervisor::mResetAuctionAndPlay()
{
    m_auctionRunning = false;
    m_playRunning = false;
    m_seatToAct = NOBODY;
    mTakeScoreSheetPartScores();
    m_callCount = 0;
    // Zero counts are enough to discard the record; the stored calls and cards are not erased.
    m_recordedCallCount = 0;
    m_trickNumber = 0;
    m_cardsInTrick = 0;
    m_furthestTrick = 0;
    m_furthestCard = 0;
    mResetLegalCallState();
    m_contractFromAuction = true;
    mClearContract();
    m_tricksWon = CFixedLenVecPartnership2<int>();
    m_engineCallKnown = false;
    m_enginePlayKnown = false;
    m_rotation = 0;
}

void CTableSupervisor::mClearForNextDeal()
{
    // m_originalDeal is left alone, so the last deal can still be read.
    m_currentDeal = mEmptyDeal();
    m_replayPending = false;
    m_dealer = NOBODY;
    m_vulnerable[NORTH_SOUTH] = false;
    m_vulnerable[EAST_WEST] = false;
    mResetAuctionAndPlay();
}

void CTableSupervisor::mRestartAuction()
{
    m_auctionRunning = true;
    m_playRunning = false;
    m_seatToAct = m_dealer;
    // The recorded count and the furthest point of play are deliberately not reset here, since the
    // computer seats repeat from them.
    m_callCount = 0;
    m_trickNumber = 0;
    m_cardsInTrick = 0;
    mResetAllSeats();
    mResetLegalCallState();
    mClearContract();
    m_tricksWon = CFixedLenVecPartnership2<int>();
    // The dealer repeats the recorded first call when it was the engine's.
    mTakeRecordedEngineCall();
    m_humanThisDeal = m_humanPermanently;
    m_humanNow = m_humanThisDeal;
    m_contractFromAuction = true;
    // The copy must come before hiding, or it would bring the remote hands back.
    m_currentDeal = m_originalDeal;
    mHideRemoteHands();
}

void CTableSupervisor::mStartDealOver()
{
    // The record goes before the restart, which would otherwise pick up the dealer's recorded
    // call.
    m_recordedCallCount = 0;
    m_furthestTrick = 0;
    m_furthestCard = 0;
    mRestartAuction();
}

void CTableSupervisor::mResetLegalCallState()
{
    m_lowestLegalBid = kOneClub;
    m_lastBid = 0;
    m_lastBidder = NOBODY;
    m_doubleLegal = false;
    m_redoubleLegal = false;
    m_doubled = 0;
}

void CTableSupervisor::mClearContract()
{
    // m_doubled is cleared in mResetLegalCallState instead, so a full reset needs both.
    m_contractBid = 0;
    m_trump = kNoStrain;
    m_declarer = NOBODY;
    m_dummy = NOBODY;
}

void CTableSupervisor::mHideRemoteHands()
{
    if (!m_isPlayerSupervisor)
        return;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        if (!m_localHands[p])
            m_currentDeal.mClearHand(p);
}
