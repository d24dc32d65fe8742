// The command processor: whether a verb is allowed in the table's state,
// what it does there, and the verb the table expects next.

#include "table/TableSupervisor.h"

// Hands the command to the handler of the current state. A handler changes the table, may move
// m_state on and returns a status; the verb to expect next is then worked out from the state that
// resulted. The pair returned is that verb first, the status second.
std::pair<int, int> CTableSupervisor::mProcessCommand(const CTableCommand& command)
{
    int status = TS_NO_ERROR;
    if (m_state == NEVER_CORRECTLY_CONSTRUCTED) {
        status = ILLEGAL_CONSTRUCTOR_ARGUMENTS;
    } else if (m_state < 0 || m_state > LAST_TABLE_STATE) {
        // The stored next verb stands: there is no state to derive one from.
        return {m_nextVerb, INTERNAL_ERROR_INTERNAL_STATE_ERROR};
    } else if (static_cast<unsigned>(command.m_verb) > static_cast<unsigned>(LAST_COMMAND_VERB)) {
        // The casts to unsigned turn a negative verb into a very large number, so one comparison
        // refuses verbs below the range as well as above it.
        status = UNKNOWN_COMMAND;
    } else {
        switch (m_state) {
        case START_OF_AUCTION:
        case DURING_AUCTION:
            status = mProcessAuction(command);
            break;
        case COMPUTER_CONDUCTED_AUCTION:
            status = mProcessComputerAuction(command);
            break;
        case START_OF_CARDPLAY:
        case DURING_CARDPLAY:
            status = mProcessCardPlay(command);
            break;
        case END_OF_CARDPLAY:
            status = mProcessEndOfCardPlay(command);
            break;
        default:
            status = mProcessBetweenDeals(command);
            break;
        }
    }
    // This comes after the handler because the handler may have changed the state: scoring a deal
    // moves END_OF_CARDPLAY to END_OF_DEAL, so the verb becomes CV_INITIALIZE_DEAL. A refused
    // command gets a fresh verb too.
    m_nextVerb = mNextVerbForState();
    return {m_nextVerb, status};
}

// The verb follows from the state and, in the auction and the play, from whether the seat to act
// is human now. The direct set-up of a private table calls this as well, since it does not go
// through mProcessCommand.
int CTableSupervisor::mNextVerbForState() const
{
    const bool humanToAct = mHumanToAct();
    switch (m_state) {
    case NEVER_CORRECTLY_CONSTRUCTED: return CV_STEP_BACK;
    case READY_FOR_ANY_DEAL: return CV_NEXT_DEAL_NORMAL;
    case READY_FOR_SPECIFIED_DEAL:
    case END_OF_NORMAL_DEALS: return CV_NEXT_DEAL_SPECIFIED;
    case START_OF_AUCTION:
    case DURING_AUCTION: return humanToAct ? CV_CALL : CV_STEP_FORWARD;
    case COMPUTER_CONDUCTED_AUCTION: return CV_STEP_FORWARD;
    case DURING_CARDPLAY:
        // Dummy's hand is asked for once the opening lead is the only card played, and it has to
        // come before the question of whose turn it is. In every other case the answer is the same
        // as at the start of the play.
        if (mDummyNeeded())
            return CV_SPECIFY_DUMMY;
        [[fallthrough]];
    case START_OF_CARDPLAY: return humanToAct ? CV_PLAY : CV_STEP_FORWARD;
    case END_OF_CARDPLAY: return CV_SCORE_THIS_DEAL;
    case READY_FOR_DUPLICATE_REPLAY: return CV_DUPLICATE_REPLAY;
    case END_OF_DEAL: return CV_INITIALIZE_DEAL;
    default: return m_nextVerb;
    }
}

// ---- No deal in progress: states 1, 2, 9, 10 and 11 ----

int CTableSupervisor::mProcessBetweenDeals(const CTableCommand& command)
{
    const int s = m_state;
    const bool endOfDeal = s == END_OF_DEAL;
    int status = TS_NO_ERROR;
    switch (command.m_verb) {
    case CV_PERMANENTLY_HUMAN:
        // The seat indexes the flag array, so it must be checked before the write. Only the
        // permanent flag changes here, as no deal is in progress.
        status = mSeatCheck(command);
        if (status == TS_NO_ERROR)
            m_humanPermanently[command.m_seat] = true;
        return status;
    case CV_PERMANENTLY_COMPUTER:
        // mLocalCheck lets a seat outside the table pass, so mSeatCheck still has to follow it
        // before the seat is used as an index.
        status = endOfDeal ? mLocalCheck(command.m_seat) : TS_NO_ERROR;
        if (status == TS_NO_ERROR)
            status = mSeatCheck(command);
        if (status == TS_NO_ERROR)
            m_humanPermanently[command.m_seat] = false;
        return status;
    case CV_SKIP_TO_NEXT_DEAL:
        // With READY_FOR_SPECIFIED_DEAL or END_OF_NORMAL_DEALS there is no deal to pass over; the
        // command then changes nothing and still reports no error.
        if (s == READY_FOR_ANY_DEAL)
            m_state = mSkipToNextDeal(status);
        else if (s == READY_FOR_DUPLICATE_REPLAY)
            mClearAndChoose();
        else if (endOfDeal) {
            // Unless the replay of this deal was due, the source's next deal
            // is passed over too.
            const bool replayDue = m_scoringMethod == 2 && mFirstTableScored();
            // Whether a replay was due is read before this call, which clears the table and
            // chooses a new state. Only READY_FOR_ANY_DEAL leaves a source deal to pass over; a
            // used-up list stays at END_OF_NORMAL_DEALS.
            mClearAndChoose();
            if (!replayDue && m_state == READY_FOR_ANY_DEAL)
                m_state = mSkipToNextDeal(status);
        }
        return status;
    case CV_DUPLICATE_REPLAY:
        if (endOfDeal)
            return NOT_VALID_AT_END_OF_DEAL;
        if (s != READY_FOR_DUPLICATE_REPLAY)
            return NEED_DEAL_TO_PROCEED;
        // The same deal starts again from its first call with all four seats played by the
        // computer. mAllComputer leaves m_humanPermanently alone, so the permanent choice of seats
        // outlasts the replay.
        mStartDealOver();
        mAllComputer();
        m_state = START_OF_AUCTION;
        return TS_NO_ERROR;
    case CV_NEXT_DEAL_NORMAL:
        // Only READY_FOR_ANY_DEAL deals from the source; the other states answer with their own
        // reason. END_OF_DEAL is the one state left for the default.
        switch (s) {
        case READY_FOR_ANY_DEAL:
            status = mNextDealNormal();
            // The auction starts only when a deal was really placed. After a failure the state
            // stays READY_FOR_ANY_DEAL, so the command can be given again.
            if (status == TS_NO_ERROR)
                mNewDealStarted();
            return status;
        case READY_FOR_SPECIFIED_DEAL: return NO_NORMAL_ENTERED_DEAL;
        case READY_FOR_DUPLICATE_REPLAY: return NOT_TIME_FOR_NEXT_DEAL;
        case END_OF_NORMAL_DEALS: return NO_MORE_NORMAL_DEALS;
        default: return NOT_VALID_AT_END_OF_DEAL;
        }
    case CV_NEXT_DEAL_SPECIFIED:
        if (endOfDeal)
            return NOT_VALID_AT_END_OF_DEAL;
        if (s == READY_FOR_DUPLICATE_REPLAY)
            return NOT_TIME_FOR_NEXT_DEAL;
        // Three states get this far: READY_FOR_ANY_DEAL, READY_FOR_SPECIFIED_DEAL and
        // END_OF_NORMAL_DEALS. A table whose list has run out therefore still takes deals given by
        // hand.
        status = mNextDealSpecified(command);
        if (status == TS_NO_ERROR)
            mNewDealStarted();
        return status;
    case CV_ZERO_SCORE:
        mZeroScore();
        return TS_NO_ERROR;
    case CV_CHANGE_PAIR_PROFILE:
        return mChangeProfile(command);
    case CV_INITIALIZE_DEAL:
        if (!endOfDeal)
            return NOT_TIME_TO_INITIALIZE_DEAL;
        // Under scoring method 2 a deal is played twice. After the first table its auction and
        // play are set aside and the replay is awaited; in all other cases the table is cleared
        // and mClearAndChoose sets the state itself.
        if (m_scoringMethod == 2 && mFirstTableScored()) {
            mSaveForDuplicateReplay();
            m_state = READY_FOR_DUPLICATE_REPLAY;
        } else {
            mClearAndChoose();
        }
        return TS_NO_ERROR;
    case CV_SPECIFY_DUMMY:
        return NOT_TIME_TO_SPECIFY_DUMMY;
    case CV_CHANGE_PLAYING_LEVEL:
        return mChangeLevel(command);
    case CV_FORCE_ON_VUL_SCORE_METHOD:
        if (s == READY_FOR_ANY_DEAL || s == READY_FOR_SPECIFIED_DEAL)
            return NEED_DEAL_TO_PROCEED;
        return NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY;
    case CV_SET_SCORE:
        if (s == READY_FOR_DUPLICATE_REPLAY || endOfDeal)
            return NOT_TIME_TO_SET_SCORE;
        return mSetScore(command);
    default:
        return endOfDeal ? NOT_VALID_AT_END_OF_DEAL : NEED_DEAL_TO_PROCEED;
    }
}

// ---- The auction: states 3 and 4 ----

int CTableSupervisor::mProcessAuction(const CTableCommand& command)
{
    const int s = m_state;
    const bool atStart = s == START_OF_AUCTION;
    int status = TS_NO_ERROR;
    switch (command.m_verb) {
    case CV_CALL:
        if (!mHumanToAct())
            return NOT_TURN_FOR_HUMAN_CALL;
        // The second argument is the status to return if the call is illegal, which lets human and
        // forced calls share one step.
        return mGivenCall(command, INVALID_HUMAN_CALL);
    case CV_PLAY:
    case CV_HINT_PLAY:
    case CV_FORCE_PLAY:
    case CV_PLAY_KEEPING_RECORD:
        return NO_PLAY_DURING_AUCTION;
    case CV_STEP_FORWARD:
        if (mHumanToAct())
            return NOT_TURN_FOR_COMPUTER;
        return mEngineCall();
    case CV_HINT_CALL:
        status = mLocalCheck(m_seatToAct);
        // The hint only computes the call and leaves it marked as known; nothing is called. A
        // later mEngineCall uses the stored call instead of computing it again, as long as it is
        // still marked as known.
        if (status == TS_NO_ERROR && !m_engineCallKnown)
            mComputeCall();
        return status;
    case CV_STEP_BACK:
        if (atStart)
            return CANNOT_STEP_BACK;
        mStepBackCall();
        // Taking back the only call leaves none, and the table is then at the start again, where a
        // profile change or a forced vulnerability is allowed.
        m_state = m_callCount > 0 ? DURING_AUCTION : START_OF_AUCTION;
        return TS_NO_ERROR;
    case CV_SPECIFY_CONTRACT:
        if (!mIsValidContract(command.m_contract))
            return INVALID_SPECIFIED_CONTRACT;
        m_state = mSetContract(command.m_contract, true);
        return TS_NO_ERROR;
    case CV_FORCE_CALL:
        if (mHumanToAct())
            return NOT_TURN_FOR_COMPUTER;
        return mGivenCall(command, INVALID_FORCED_CALL);
    case CV_AUTOMATIC_NEXT:
        // Unlike CV_STEP_FORWARD, this lets the engine call for a human seat too, for one call and
        // without changing any human flag. That is why it needs the local check instead of the
        // turn check.
        status = mLocalCheck(m_seatToAct);
        return status == TS_NO_ERROR ? mEngineCall() : status;
    case CV_AUTOMATIC_REST:
        // Only the flags change here. The remaining calls are made one at a time by the
        // CV_STEP_FORWARD commands that mNextVerbForState now asks for.
        status = mModeCheck();
        if (status == TS_NO_ERROR)
            mAllComputer();
        return status;
    case CV_AUTOCALL_REST:
        status = mModeCheck();
        if (status == TS_NO_ERROR) {
            // Only m_humanNow is switched off. m_humanThisDeal must keep its values, because the
            // humans get their seats back from it when the auction ends.
            for (TPlayer p = NORTH; p <= WEST; ++p)
                m_humanNow[p] = false;
            m_state = COMPUTER_CONDUCTED_AUCTION;
        }
        return status;
    case CV_START_DEAL_OVER:
        if (!atStart) {
            mRestartAuction();
            m_state = START_OF_AUCTION;
        }
        return TS_NO_ERROR;
    case CV_CLAIM:
        return NO_CLAIM_DURING_AUCTION;
    case CV_MAKE_HUMAN:
        return mSetHumanFlags(command, true, false, true, false, false);
    case CV_MAKE_COMPUTER:
        // The last three arguments are: change m_humanNow as well, make the local check, and pair
        // declarer with dummy. Pairing stays off throughout the auction, since it goes by a
        // declarer that only the contract decides.
        return mSetHumanFlags(command, false, false, true, true, false);
    case CV_PERMANENTLY_HUMAN:
        return mSetHumanFlags(command, true, true, true, false, false);
    case CV_PERMANENTLY_COMPUTER:
        return mSetHumanFlags(command, false, true, true, true, false);
    case CV_CHANGE_PAIR_PROFILE:
        if (!atStart)
            return CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL;
        status = mChangeProfile(command);
        if (status == TS_NO_ERROR) {
            // The records made under the old profile no longer hold.
            m_engineCallKnown = false;
            m_recordedCallCount = 0;
            mDropRecordedPlay();
        }
        return status;
    case CV_FORCE_ON_VUL_SCORE_METHOD:
        if (!atStart)
            return NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY;
        // Dealing sets the vulnerability itself and resets the four-deal board to 0, so these
        // values have to be given after the deal is placed and before the first call.
        m_vulnerable[NORTH_SOUTH] = command.m_vulnerableNS;
        m_vulnerable[EAST_WEST] = command.m_vulnerableEW;
        m_partScores[NORTH_SOUTH] = command.m_partScoreNS;
        m_partScores[EAST_WEST] = command.m_partScoreEW;
        // Boards 1 to 4 are kept and anything else becomes 0, meaning no four-deal board: 4 stays
        // 4, while 5 or -1 gives 0.
        m_fourDealBoard = command.m_fourDealBoard >= 1 && command.m_fourDealBoard <= 4 ? command.m_fourDealBoard : 0;
        return TS_NO_ERROR;
    default:
        return mProcessDuringDeal(command);
    }
}

// ---- The computer makes every remaining call: state 5 ----

int CTableSupervisor::mProcessComputerAuction(const CTableCommand& command)
{
    int status = TS_NO_ERROR;
    switch (command.m_verb) {
    case CV_CALL:
    case CV_HINT_CALL:
    case CV_STEP_BACK:
        return NOT_VALID_DURING_AUTOCALL;
    case CV_PLAY:
    case CV_HINT_PLAY:
    case CV_FORCE_PLAY:
    case CV_PLAY_KEEPING_RECORD:
        return NO_PLAY_DURING_AUCTION;
    case CV_STEP_FORWARD:
    case CV_AUTOMATIC_NEXT:
        status = mEngineCall();
        // A state other than this one means the call ended the computer's auction, so the humans
        // of this deal take their seats again and declarer is paired with dummy. An illegal engine
        // call leaves the state as it is, and the flags stay off.
        if (m_state != COMPUTER_CONDUCTED_AUCTION)
            mRestoreHumans();
        return status;
    case CV_SPECIFY_CONTRACT:
        if (!mIsValidContract(command.m_contract))
            return INVALID_SPECIFIED_CONTRACT;
        // The flags are copied directly, without mRestoreHumans, because that would pair seats by
        // m_declarer before the given contract has named the declarer.
        m_humanNow = m_humanThisDeal;
        m_state = mSetContract(command.m_contract, true);
        return TS_NO_ERROR;
    case CV_FORCE_CALL:
        // No turn check is needed, since no seat is human now while the computer conducts the
        // auction.
        status = mGivenCall(command, INVALID_FORCED_CALL);
        if (m_state != COMPUTER_CONDUCTED_AUCTION)
            mRestoreHumans();
        return status;
    case CV_AUTOMATIC_REST:
        // With no human left in this deal the ordinary auction states do the same work, so the
        // table returns to the one that fits the number of calls made.
        mAllComputer();
        m_state = m_callCount > 0 ? DURING_AUCTION : START_OF_AUCTION;
        return TS_NO_ERROR;
    case CV_AUTOCALL_REST:
        return TS_NO_ERROR;
    case CV_CLAIM:
        return NO_CLAIM_DURING_AUCTION;
    case CV_MAKE_HUMAN:
        // The third flag is false, so m_humanNow stays off and the computer goes on calling. The
        // change is kept in m_humanThisDeal and takes effect when mRestoreHumans copies it.
        return mSetHumanFlags(command, true, false, false, false, false);
    case CV_MAKE_COMPUTER:
        return mSetHumanFlags(command, false, false, false, false, false);
    case CV_PERMANENTLY_HUMAN:
        return mSetHumanFlags(command, true, true, false, false, false);
    case CV_PERMANENTLY_COMPUTER:
        return mSetHumanFlags(command, false, true, false, false, false);
    default:
        return mProcessDuringDeal(command);
    }
}

// ---- The play: states 6 and 7 ----

int CTableSupervisor::mProcessCardPlay(const CTableCommand& command)
{
    const bool atStart = m_state == START_OF_CARDPLAY;
    const bool dummyNeeded = !atStart && mDummyNeeded();
    const bool human = mHumanToAct();
    int status = TS_NO_ERROR;
    switch (command.m_verb) {
    case CV_CALL:
    case CV_HINT_CALL:
    case CV_SPECIFY_CONTRACT:
    case CV_FORCE_CALL:
    case CV_AUTOCALL_REST:
        return NO_CALLS_DURING_CARDPLAY;
    case CV_PLAY:
    case CV_PLAY_KEEPING_RECORD:
        // This is tested before the turn, so that the caller learns that a hand is missing and not
        // merely that the wrong side tried to play.
        if (dummyNeeded)
            return MUST_SPECIFY_DUMMY;
        if (!human)
            return NOT_TURN_FOR_HUMAN_PLAY;
        return mGivenCard(command, INVALID_HUMAN_PLAY);
    case CV_STEP_FORWARD:
        if (dummyNeeded)
            return MUST_SPECIFY_DUMMY;
        if (human)
            return NOT_TURN_FOR_COMPUTER;
        return mEngineCard();
    case CV_HINT_PLAY:
        status = mLocalCheck(m_seatToAct);
        // As with the call hint, the card is computed and remembered but not played, and
        // mEngineCard can use it later.
        if (status == TS_NO_ERROR && !m_enginePlayKnown)
            mComputePlay();
        return status;
    case CV_STEP_BACK:
        // No card has been played yet, so there is only the auction to go back to.
        // mStepBackIntoAuction chooses the state itself.
        if (atStart) {
            mStepBackIntoAuction();
            return TS_NO_ERROR;
        }
        mStepBackPlay();
        // Taking back the opening lead brings both counters to 0 and so returns to
        // START_OF_CARDPLAY; with any card left the play is still under way.
        m_state = m_trickNumber > 0 || m_cardsInTrick > 0 ? DURING_CARDPLAY : START_OF_CARDPLAY;
        return TS_NO_ERROR;
    case CV_FORCE_PLAY:
        if (human)
            return NOT_TURN_FOR_COMPUTER;
        return mGivenCard(command, INVALID_FORCED_PLAY);
    case CV_AUTOMATIC_NEXT:
        status = mLocalCheck(m_seatToAct);
        return status == TS_NO_ERROR ? mEngineCard() : status;
    case CV_AUTOMATIC_REST:
        status = mModeCheck();
        if (status == TS_NO_ERROR)
            mAllComputer();
        return status;
    case CV_CLAIM:
        // A claim of more tricks than remain also returns no error but leaves the play running: at
        // m_trickNumber 10, claiming 4 is ignored, as 14 exceeds 13. The caller has to look at the
        // state to see whether the claim stood.
        return mClaim(command);
    case CV_MAKE_HUMAN:
        // The last argument turns on pairing: in the play declarer and dummy are in one hand, so
        // making either of them human or computer now changes the other one as well.
        return mSetHumanFlags(command, true, false, true, !atStart, true);
    case CV_MAKE_COMPUTER:
        return mSetHumanFlags(command, false, false, true, atStart, true);
    case CV_PERMANENTLY_HUMAN:
        return mSetHumanFlags(command, true, true, true, false, true);
    case CV_PERMANENTLY_COMPUTER:
        return mSetHumanFlags(command, false, true, true, true, true);
    case CV_SPECIFY_DUMMY:
        if (!dummyNeeded)
            return NOT_TIME_TO_SPECIFY_DUMMY;
        return mSpecifyDummy(command);
    default:
        return mProcessDuringDeal(command);
    }
}

// ---- After the play: state 8 ----

int CTableSupervisor::mProcessEndOfCardPlay(const CTableCommand& command)
{
    switch (command.m_verb) {
    case CV_STEP_BACK:
        // The last card, or a claim, is taken back and the play runs again;
        // only a deal passed out goes back into its auction.
        if (m_trickNumber > 0 || m_cardsInTrick > 0) {
            mStepBackPlay();
            // Ending the play by a claim clears m_playRunning, so it has to be set again here. A
            // claim leaves m_trickNumber and m_cardsInTrick alone, which is why those counters
            // still show where the play stood.
            m_playRunning = true;
            m_state = DURING_CARDPLAY;
        } else if (m_tricksWon[NORTH_SOUTH] > 0 || m_tricksWon[EAST_WEST] > 0) {
            // A claim shares out all 13 tricks at this point, even a claim of 0, so one side has
            // some. A passed-out deal has none on either side, and that is how the two are told
            // apart.
            mStepBackPlay(); // a claim before the opening lead
            m_playRunning = true;
            m_state = START_OF_CARDPLAY;
        } else {
            mStepBackIntoAuction();
        }
        return TS_NO_ERROR;
    case CV_MAKE_HUMAN:
        return mSetHumanFlags(command, true, false, true, true, true);
    case CV_MAKE_COMPUTER:
        return mSetHumanFlags(command, false, false, true, false, true);
    case CV_PERMANENTLY_HUMAN:
        return mSetHumanFlags(command, true, true, true, false, true);
    case CV_PERMANENTLY_COMPUTER:
        return mSetHumanFlags(command, false, true, true, true, true);
    case CV_SCORE_THIS_DEAL:
        // Scoring is a step of its own, so a claim or the last card can still be taken back until
        // this command arrives.
        mScoreDeal();
        m_state = END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_CALL:
    case CV_PLAY:
    case CV_STEP_FORWARD:
    case CV_HINT_CALL:
    case CV_HINT_PLAY:
    case CV_SPECIFY_CONTRACT:
    case CV_FORCE_CALL:
    case CV_FORCE_PLAY:
    case CV_AUTOMATIC_NEXT:
    case CV_AUTOMATIC_REST:
    case CV_AUTOCALL_REST:
    case CV_CLAIM:
    case CV_PLAY_KEEPING_RECORD:
        // These verbs are refused here by name because mProcessDuringDeal has no answer for them
        // and would report an internal error.
        return NOT_VALID_AT_END_OF_CARDPLAY;
    default:
        return mProcessDuringDeal(command);
    }
}

// ---- What every state of a deal in progress (3 to 8) answers alike ----

int CTableSupervisor::mProcessDuringDeal(const CTableCommand& command)
{
    switch (command.m_verb) {
    case CV_START_DEAL_OVER:
        mRestartAuction();
        m_state = START_OF_AUCTION;
        return TS_NO_ERROR;
    case CV_SCORE_THIS_DEAL:
        return NOT_TIME_TO_SCORE_THIS_DEAL;
    case CV_SKIP_TO_NEXT_DEAL:
        // The deal is left without passing through CV_SCORE_THIS_DEAL. Unlike a skip at
        // END_OF_DEAL, this does not pass over the source's next deal.
        mClearAndChoose();
        return TS_NO_ERROR;
    case CV_DUPLICATE_REPLAY:
        return NOT_TIME_FOR_DUPLICATE_REPLAY;
    case CV_NEXT_DEAL_NORMAL:
    case CV_NEXT_DEAL_SPECIFIED:
        return NOT_TIME_FOR_NEXT_DEAL;
    case CV_ZERO_SCORE:
        mZeroScore();
        return TS_NO_ERROR;
    case CV_CHANGE_PAIR_PROFILE:
        // A change before the first call is handled in mProcessAuction and does not get here.
        return CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL;
    case CV_INITIALIZE_DEAL:
        return NOT_TIME_TO_INITIALIZE_DEAL;
    case CV_SPECIFY_DUMMY:
        return NOT_TIME_TO_SPECIFY_DUMMY;
    case CV_CHANGE_PLAYING_LEVEL:
        // Unlike a profile, the playing level may be changed in the middle of a deal.
        return mChangeLevel(command);
    case CV_FORCE_ON_VUL_SCORE_METHOD:
        return NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY;
    case CV_SET_SCORE:
        return NOT_TIME_TO_SET_SCORE;
    default:
        // Every other verb has its answer in the state's own table.
        return INTERNAL_ERROR_INTERNAL_STATE_ERROR;
    }
}
