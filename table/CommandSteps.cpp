// The steps the command processor's tables share: argument checks, the
// engine's and the given call and card, claims, the human flags and their pairing of declarer
// and dummy, clearing the table for the next deal, profile and level changes
// and the dummy's hand at a table that only supervises.

#include "table/TableSupervisor.h"

int CTableSupervisor::mSeatCheck(const CTableCommand& command) const
{
    return command.m_seat < NORTH || command.m_seat > WEST ? ARGUMENT_BEYOND_BOUNDS_OF_ARRAY : TS_NO_ERROR;
}

bool CTableSupervisor::mHumanToAct() const
{
    return m_seatToAct >= NORTH && m_seatToAct <= WEST && m_humanNow[m_seatToAct];
}

int CTableSupervisor::mLocalCheck(TPlayer seat) const
{
    // A seat outside the table is left to the seat check.
    if (m_isPlayerSupervisor && seat >= NORTH && seat <= WEST && !m_localHands[seat])
        return NOT_VALID_WITH_PLAYER_SUPERVISOR;
    return TS_NO_ERROR;
}

int CTableSupervisor::mModeCheck() const
{
    return m_isPlayerSupervisor ? NOT_VALID_WITH_PLAYER_SUPERVISOR : TS_NO_ERROR;
}

int CTableSupervisor::mEngineCall()
{
    if (!m_engineCallKnown)
        mComputeCall();
    // An illegal engine call is not made; it stays known, so the same
    // command fails again until the table changes.
    if (!mIsLegalCall(m_engineCall))
        return INTERNAL_ERROR_INVALID_COMPUTER_CALL;
    m_state = mMakeCall(m_engineCall, false, CMeaningList());
    return TS_NO_ERROR;
}

int CTableSupervisor::mGivenCall(const CTableCommand& command, int refusal)
{
    if (!mIsLegalCall(command.m_call))
        return refusal;
    m_state = mMakeCall(command.m_call, command.m_meaningGiven, command.m_meaning);
    return TS_NO_ERROR;
}

int CTableSupervisor::mEngineCard()
{
    if (!m_enginePlayKnown)
        mComputePlay();
    // Like an illegal engine call, an illegal engine card is not played and
    // stays known.
    if (!mIsLegalPlay(m_enginePlay))
        return INTERNAL_ERROR_INVALID_COMPUTER_PLAY;
    mMakePlay(m_enginePlay);
    m_state = mStateAfterCard();
    return TS_NO_ERROR;
}

int CTableSupervisor::mGivenCard(const CTableCommand& command, int refusal)
{
    if (!mIsLegalPlay(command.m_card))
        return refusal;
    if (command.m_verb == CV_PLAY_KEEPING_RECORD)
        mMakePlayKeepingRecord(command.m_card);
    else
        mMakePlay(command.m_card);
    m_state = mStateAfterCard();
    return TS_NO_ERROR;
}

int CTableSupervisor::mStateAfterCard() const
{
    return m_trickNumber == 13 ? END_OF_CARDPLAY : DURING_CARDPLAY;
}

int CTableSupervisor::mClaim(const CTableCommand& command)
{
    // A claim for neither side is refused before anything changes.
    if (command.m_partnership != NORTH_SOUTH && command.m_partnership != EAST_WEST)
        return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
    // A claim of more tricks than remain is ignored, and so is a claim of
    // fewer than none, which would give the other side more than remain.
    const int tricks = command.m_claimedTricks;
    if (tricks < 0 || tricks + m_trickNumber > 13)
        return TS_NO_ERROR;
    mApplyClaim(tricks, command.m_partnership);
    m_state = END_OF_CARDPLAY;
    return TS_NO_ERROR;
}

int CTableSupervisor::mSetHumanFlags(const CTableCommand& command, bool human, bool permanently, bool now,
                                     bool localCheck, bool pairUp)
{
    int status = localCheck ? mLocalCheck(command.m_seat) : TS_NO_ERROR;
    if (status == TS_NO_ERROR)
        status = mSeatCheck(command);
    if (status != TS_NO_ERROR)
        return status;
    const TPlayer seat = command.m_seat;
    if (permanently)
        m_humanPermanently[seat] = human;
    m_humanThisDeal[seat] = human;
    if (now)
        m_humanNow[seat] = human;
    if (pairUp) {
        if (human)
            mPairUpHuman();
        else
            mPairUpComputer(seat);
    }
    return TS_NO_ERROR;
}

void CTableSupervisor::mPairUpHuman()
{
    if (m_declarer < NORTH || m_declarer > WEST)
        return;
    if (m_humanNow[m_declarer])
        m_humanNow[m_dummy] = true;
    if (m_humanNow[m_dummy])
        m_humanNow[m_declarer] = true;
}

void CTableSupervisor::mPairUpComputer(TPlayer seat)
{
    if (m_declarer < NORTH || m_declarer > WEST)
        return;
    if (seat == m_declarer)
        m_humanNow[m_dummy] = false;
    else if (seat == m_dummy)
        m_humanNow[m_declarer] = false;
}

void CTableSupervisor::mRestoreHumans()
{
    m_humanNow = m_humanThisDeal;
    if (m_declarer >= NORTH && m_declarer <= WEST)
        mPairDeclarerWithDummy();
}

void CTableSupervisor::mAllComputer()
{
    for (TPlayer p = NORTH; p <= WEST; ++p) {
        m_humanThisDeal[p] = false;
        m_humanNow[p] = false;
    }
}

void CTableSupervisor::mClearAndChoose()
{
    mClearForNextDeal();
    if (m_dealSource.m_kind == 0)
        m_state = READY_FOR_SPECIFIED_DEAL;
    else if (mIsDealQueueExhausted())
        m_state = END_OF_NORMAL_DEALS;
    else
        m_state = READY_FOR_ANY_DEAL;
}

void CTableSupervisor::mNewDealStarted()
{
    mStartDealOver();
    if (m_scoringMethod == 2)
        mClearDuplicateDeal();
    m_state = START_OF_AUCTION;
}

int CTableSupervisor::mChangeProfile(const CTableCommand& command)
{
    if (command.m_partnership < NORTH_SOUTH || command.m_partnership > EAST_WEST ||
        !command.m_pairProfile.mIsValid())
        return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
    m_pairProfiles[command.m_partnership] = command.m_pairProfile;
    mSetTableFlags();
    return TS_NO_ERROR;
}

int CTableSupervisor::mChangeLevel(const CTableCommand& command)
{
    if (command.m_partnership < NORTH_SOUTH || command.m_partnership > EAST_WEST || command.m_playingLevel < 0)
        return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
    m_pairProfiles[command.m_partnership].m_levels.mSetAllLevels(command.m_playingLevel);
    return TS_NO_ERROR;
}

bool CTableSupervisor::mDummyNeeded() const
{
    if (!m_isPlayerSupervisor || m_dummy < NORTH || m_dummy > WEST || m_localHands[m_dummy])
        return false;
    if (m_trickNumber != 0 || m_cardsInTrick != 1)
        return false;
    const CHand& dummy = m_originalDeal.mHand(m_dummy);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (dummy.m_holdings[s] != 0)
            return false;
    return true;
}

int CTableSupervisor::mSpecifyDummy(const CTableCommand& command)
{
    CFixedLenVecPlayer4<bool> onlyDummy;
    onlyDummy[m_dummy] = true;
    if (!command.m_deal.mIsValidForSeats(onlyDummy))
        return INVALID_SPECIFIED_DEAL;
    const CHand& hand = command.m_deal.mHand(m_dummy);
    m_currentDeal.mSetHand(m_dummy, hand);
    m_originalDeal.mSetHand(m_dummy, hand);
    return TS_NO_ERROR;
}

void CTableSupervisor::mStepBackIntoAuction()
{
    m_playRunning = false;
    m_auctionRunning = true;
    m_humanNow = m_humanThisDeal;
    if (m_callCount == 0) {
        // The contract was specified (or the deal passed out without calls).
        mRestartAuction();
        m_state = START_OF_AUCTION;
    } else {
        // The final pass is taken back.
        mStepBackCall();
        m_state = m_callCount > 0 ? DURING_AUCTION : START_OF_AUCTION;
    }
    mClearContract();
}
