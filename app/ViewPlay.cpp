// The view's part of the card play: the game step of timer 2, the user's
// card with its judgement against the engine's, the hint card, and the
// procedures of the worker threads.

#include "app/CommandIds.h"
#include "app/DealBox.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "model/Ut.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kInvalidPlayId = 2567;        // "TS: Invalid play!"
constexpr int kComputingHintId = 7358;      // "Computing hint ..."
constexpr int kComputingCardId = 7704;      // "Computing card ..."
constexpr int kNotRequiredPlayId = 7732;    // "That is not the required play.\nTry again or ask for a hint!"
constexpr int kSeatNameId = 8037;           // 8037..8040: "North" .. "West"
constexpr int kClaimOfferId = 8079;         // "%s wants to claim the remaining tricks. ..."
constexpr int kWouldPlayDifferentlyId = 8138;
constexpr int kWouldMakeFlashingPlayId = 8139;

// Saved-deal replay modes of the display settings.
constexpr int kReplayingRecordedPlay = 5;
// A replay changes from kReplayingRecordedPlay to this mode once play passes the recorded cards;
// nothing in the play code here changes it back.
constexpr int kPlayingFreely = 6;

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

} // namespace

// The counterpart of the mKillTimer calls: a step stops the timer before it works or asks, so that
// no second step starts meanwhile, and this sets it going again.
void CTolvaneView::mRestartGameStep()
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mClearKeyboardSelection();
    mSetTimer(kGameStepTimer, kGameStepMs);
}

void CTolvaneView::mPlayCardSound(const TCard& card)
{
    // A suit above SPADES marks no card, as in the {5, 0} that mPlayNow stores.
    if (!mGui().m_SoundBidsAndPlays || card.suit > SPADES)
        return;
    // Stopping and setting the timer makes the trick pause count from this sound, not from an
    // earlier one.
    mKillTimer(kTrickPauseTimer);
    mDoc().m_sounds.mPlayCardSound(card.suit, card.rank);
    mSetTimer(kTrickPauseTimer, kTrickPauseMs);
}

// Positions count four cards to a trick: trick 3 with 2 cards played is 14, which lies within a
// record that reaches trick 5, card 0, at 20. A m_LastCriticalTrick of 3 allows tricks 0 to 2
// only, so the same position would then be outside; 0 sets no limit.
bool CTolvaneView::mWithinRecordedPlay() const
{
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const int position = table.m_trickNumber * 4 + table.m_cardsInTrick;
    const int furthest = table.m_furthestTrick * 4 + table.m_furthestCard;
    const int recordedTricks = mDoc().m_dealRecord.m_LastCriticalTrick;
    return position < furthest && (recordedTricks == 0 || table.m_trickNumber < recordedTricks);
}

// Each tick takes at most one action, tried in order: a card from another table, the last trick, a
// claim or the computer's card, a forced single card, and last the automatic hint.
void CTolvaneView::mOnGameStep()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    CTableSupervisor* table = doc.m_pTableSupervisor.get();
    // The timer is left running here, so a later tick looks again when the pause, the repaint or
    // the change of play is over.
    if (table == nullptr || !table->m_playRunning || m_trickPause || gui.m_changePlayMode || mAnyRepaintPending())
        return;
    const TPlayer seat = table->m_seatToAct;
    if (!IsSeat(seat))
        return;
    // True covers waiting for another player's card as well as having played one; either way this
    // table must not choose a card now.
    if (mTakeOnlineCard())
        return;

    // Tricks count from 0, so this is the thirteenth, where a hand to play has one card and no
    // choice. It is played without the worker, and for a person without waiting for a click.
    if (table->m_trickNumber == 12) {
        if (doc.m_nextVerb == CV_STEP_FORWARD) {
            // The computer's last card needs no thinking.
            mKillTimer(kGameStepTimer);
            // The place is taken before the command, which moves the table on to the next seat or
            // trick; mSendPlayedCard needs the seat and trick of the card itself.
            const TPlayPlace place = mPlayPlace();
            doc.m_command.m_verb = CV_STEP_FORWARD;
            doc.mRunCommand(true);
            mSendPlayedCard(place);
            mPlayCardSound(doc.mLastPlayedCard());
            mRestartGameStep();
            return;
        }
        if (doc.m_nextVerb == CV_PLAY) {
            // False keeps the refusal silent, as it would otherwise come up at every tick. A card
            // held back is tried again by a later tick.
            if (!mOnlinePlayHeld(false))
                mPlayCard(doc.mLastCardOfSeat(seat));
            return;
        }
    }

    if (doc.m_nextVerb == CV_STEP_FORWARD) {
        if (mOfferClaim())
            return;
        mPlayComputerCard();
        return;
    }

    if (doc.m_nextVerb == CV_PLAY && gui.m_AAutoPlaySingletons && table->m_cardsInTrick >= 1 && table->m_trickNumber < 13) {
        const TCard led = table->m_play(table->m_trickNumber, 0);
        const int holding = table->m_currentDeal.mHand(seat).m_holdings[led.suit];
        // A holding is a set of rank bits, so with a single card in it its value is also that
        // card's rank. The card built here means something only once the count below is 1.
        const TCard only{led.suit, holding};
        // A hand void in the led suit counts 0 and is left to the user, who has a discard to
        // choose.
        if (CUt::mCardsHeld(holding) == 1 && table->mIsLegalPlay(only) && !mOnlinePlayHeld(false)) {
            mKillTimer(kGameStepTimer);
            mPlayCard(only);
            return;
        }
    }

    // mShowHintCard sets m_hintShown, which keeps the next tick from computing the same hint
    // again.
    if (gui.m_HintDisplay == 3 && doc.m_nextVerb == CV_PLAY && m_hintShown == 0)
        mHintPlay(true);
}

// True means the step is used up; false lets mOnGameStep go on and play the computer's card.
bool CTolvaneView::mOfferClaim()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    if (doc.mIsDuplicateReplay() || doc.mAllSeatsComputer() || doc.mIsOnlineConnected())
        return false;
    if (gui.m_dealFileMode != 0 && !doc.m_pGameSettings->mIsTournamentGame())
        return false;
    const TPlayer seat = table.m_seatToAct;
    const TPlayer declarer = table.m_declarer;
    // The offer comes only between tricks, with declarer or dummy to lead and the table finding
    // that declarer can take all the rest.
    if (gui.m_claimOffered || table.m_cardsInTrick != 0 || !IsSeat(declarer) ||
        (seat != declarer && seat != table.m_dummy) || table.mDeclarerCanClaimRest() != declarer)
        return false;

    // Set before the question, so a refusal is not followed by the same offer at the next lead.
    gui.m_claimOffered = true;
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostCommand(NCmd::ShowAll);
    mKillTimer(kGameStepTimer);
    const std::string question =
        CUt::mFormatText(CUt::mLoadString(kClaimOfferId), {CUt::mLoadString(kSeatNameId + declarer)});
    const std::optional<int> answer = NDealBox::mShow(*this, question, CUi::mAppTitle(), MB_YESNO | MB_ICONQUESTION);
    // Without an answer the step ends with the timer still stopped: neither a claim nor a card
    // follows.
    if (!answer)
        return true;
    if (*answer == IDYES) {
        // At the start of trick 9, tricks 0 to 8 are done and 13 - 9 = 4 remain to be claimed.
        doc.m_command.m_claimedTricks = 13 - table.m_trickNumber;
        // Partners sit two seats apart, so the remainder is 0 for North and South and 1 for East
        // and West.
        doc.m_command.m_partnership = declarer % 2;
        doc.m_command.m_verb = CV_CLAIM;
        doc.mRunCommand(true);
        mSetTimer(kGameStepTimer, kGameStepMs);
        return true;
    }
    // After a refusal the caller plays the computer's card in this same step.
    mRestartGameStep();
    return false;
}

// ---- Online ----

CTolvaneView::TPlayPlace CTolvaneView::mPlayPlace() const
{
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    return {table.m_seatToAct, table.m_trickNumber, table.m_cardsInTrick};
}

void CTolvaneView::mSendPlayedCard(const TPlayPlace& place)
{
    CTolvane15Doc& doc = mDoc();
    // A command that failed put no card on the table, so nothing is sent.
    if (!doc.mIsOnlineConnected() || doc.m_lastStatus != TS_NO_ERROR || place.m_trick < 0 || place.m_trick > 12)
        return;
    // The card is read back from the table's own record because a card chosen by the engine was
    // not known before the command ran.
    const TCard card = doc.m_pTableSupervisor->m_play(place.m_trick, place.m_place);
    if (card.suit >= CLUBS && card.suit <= SPADES)
        doc.m_pOnlineSession->mSendCard(card.suit, card.rank, place.m_trick, place.m_place, place.m_seat);
}

// An empty refusal means the user may play. With tell set the reason is shown; the timer's calls
// pass false.
bool CTolvaneView::mOnlinePlayHeld(bool tell)
{
    const CTolvane15Doc& doc = mDoc();
    if (!doc.mIsOnlineConnected())
        return false;
    const std::string why = doc.m_pOnlineSession->mUserPlayRefusal();
    if (why.empty())
        return false;
    if (tell)
        NDealBox::mShow(*this, why, CUi::mAppTitle(), MB_OK | MB_ICONINFORMATION);
    return true;
}

// When this is true for the seat to act, mTakeOnlineCard ends the step and the table waits for
// that player's card.
bool CTolvaneView::mIsOnlineHandOfAnother(TPlayer seat) const
{
    const CTolvane15Doc& doc = mDoc();
    if (!doc.m_pOnlineSession)
        return false;
    const COnlineSession& session = *doc.m_pOnlineSession;
    // The host's computer plays every seat of the duplicate replay.
    if (doc.mIsDuplicateReplay())
        return !session.m_isHost;
    return session.mPlayerOfHand(seat, true) != session.m_myPlayerId;
}

// True ends the game step: a card was played, refused, or is still awaited from another player.
// False leaves the seat to this table.
bool CTolvaneView::mTakeOnlineCard()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pOnlineSession)
        return false;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    // A card kept for this turn is played whoever holds the seat by now: who
    // may play it was decided when it came, as at every other table. A
    // table whose connection has gone takes nothing more, and makes up no
    // card of another's meanwhile: the game ends.
    TCard card;
    if (!doc.m_pOnlineSession->m_connected || !doc.m_pOnlineSession->mTakeReceivedCard(table, card))
        return mIsOnlineHandOfAnother(table.m_seatToAct);
    mKillTimer(kGameStepTimer);
    if (!table.mIsLegalPlay(card)) {
        // Kept for a table this one no longer follows.
        doc.m_pOnlineSession->mReceivedPlayRefused("Refused the card of " + std::to_string(table.m_seatToAct) +
                                                   " to trick " + std::to_string(table.m_trickNumber) +
                                                   ": it cannot be played at this table.");
        // The turn has not moved, so the next tick looks for another card for the same seat.
        mSetTimer(kGameStepTimer, kGameStepMs);
        return true;
    }
    // A seat this table holds for a person (the user's own hand, or the
    // hand paired with it on the declaring side: dummy's cards come from
    // declarer wherever dummy sits) takes the card as a person's play;
    // every other seat as the card given for the computer.
    doc.m_command.m_card = card;
    doc.m_command.m_verb = table.m_humanNow[table.m_seatToAct] ? CV_PLAY : CV_FORCE_PLAY;
    doc.mRunCommand(true);
    mRestartGameStep();
    mPlayCardSound(card);
    return true;
}

// The engine thinks on a worker with the timer stopped. mBeforeCommand here and mAfterCommand in
// the end handler enclose its mRunCommand(false); the place is copied into the handler because the
// table has moved on by then.
void CTolvaneView::mPlayComputerCard()
{
    CTolvane15Doc& doc = mDoc();
    mKillTimer(kGameStepTimer);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingCardId));
    doc.mBeforeCommand();
    const TPlayPlace place = mPlayPlace();
    mRunWorker([this] { mComputerPlayThread(); }, mGui().m_Delay, [this, place] {
        CTolvane15Doc& doc = mDoc();
        doc.mAfterCommand(CV_STEP_FORWARD);
        mSendPlayedCard(place);
        mPlayCardSound(doc.mLastPlayedCard());
        mRestartGameStep();
    });
}

void CTolvaneView::mComputerPlayThread()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    doc.m_command.m_verb = CV_STEP_FORWARD;
    // In a replay the recorded card is forced instead of letting the engine choose. Past the
    // record the mode changes and the verb stays CV_STEP_FORWARD, so the engine already chooses
    // this card.
    if (gui.m_dealFileMode == kReplayingRecordedPlay) {
        const CTableSupervisor& table = *doc.m_pTableSupervisor;
        if (mWithinRecordedPlay()) {
            doc.m_command.m_card = table.mGetPlayArray(table.m_trickNumber, table.m_cardsInTrick);
            doc.m_command.m_verb = CV_FORCE_PLAY;
        } else {
            gui.m_dealFileMode = kPlayingFreely;
        }
    }
    doc.mRunCommand(false);
}

void CTolvaneView::mHintPlayThread()
{
    CTolvane15Doc& doc = mDoc();
    // Within the record the hint is the recorded card, which the end handler in mHintPlay reads
    // from the table, so the engine need not run.
    if (mGui().m_dealFileMode == kReplayingRecordedPlay && mWithinRecordedPlay())
        return;
    doc.m_command.m_verb = CV_HINT_PLAY;
    doc.mRunCommand(false);
}

// A card passes up to three checks: against the record in a replay, against the engine's choice
// when hints judge the play, and for legality in mPlayNow.
void CTolvaneView::mPlayCard(const TCard& card)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    bool keepRecord = false;
    if (gui.m_dealFileMode == kReplayingRecordedPlay) {
        if (mWithinRecordedPlay()) {
            const TCard recorded = table.mGetPlayArray(table.m_trickNumber, table.m_cardsInTrick);
            // A card the table counts as equal to the recorded one is accepted too; any other is
            // refused and the turn stays with the user.
            if (!(card == recorded) && !table.mIsEquivalentToRecordedCard(card)) {
                NDealBox::mShow(*this, CUt::mLoadString(kNotRequiredPlayId));
                return;
            }
            keepRecord = true;
        } else {
            gui.m_dealFileMode = kPlayingFreely;
        }
    }

    const bool judged = gui.m_dealFileMode == 0 ||
                        (gui.m_dealFileMode == kPlayingFreely && doc.m_pGameSettings->mIsTournamentGame());
    // Settings 1 and 2 compare the card with the engine's choice before it is played; 3 shows the
    // hint beforehand, from mOnGameStep.
    if (judged && (gui.m_HintDisplay == 1 || gui.m_HintDisplay == 2)) {
        mKillTimer(kGameStepTimer);
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingHintId));
        mRunWorker([this] { mHintPlayThread(); }, 0, [this, card, keepRecord] {
            // mHintPlayThread leaves the engine's choice in m_enginePlay, so it is read only after
            // the worker ends.
            m_hintCard = mDoc().m_pTableSupervisor->m_enginePlay;
            mJudgeAndPlay(card, keepRecord);
        });
        return;
    }
    mPlayNow(card, keepRecord);
}

// A card other than the hint is stopped once and played if chosen again. If the hint is the ace,
// the 3 brings a warning; the 3 again is played, but the 4 instead brings a new warning.
void CTolvaneView::mJudgeAndPlay(const TCard& card, bool keepRecord)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    const bool alreadyWarned = m_cardWarned != 0 && card == m_warnedCard;
    if (!(card == m_hintCard) && !alreadyWarned) {
        m_warnedCard = card;
        m_cardWarned = 1;
        if (gui.m_HintDisplay == 1) {
            if (!NDealBox::mShow(*this, CUt::mLoadString(kWouldPlayDifferentlyId), {}, MB_OK | MB_ICONINFORMATION))
                return;
        } else {
            m_hintShown = 1;
            if (gui.m_SoundHints && m_hintCard.suit <= SPADES) {
                doc.m_sounds.mPlayHintSound();
                doc.m_sounds.mPlayCardSound(m_hintCard.suit, m_hintCard.rank);
            }
            if (!NDealBox::mShow(*this, CUt::mLoadString(kWouldMakeFlashingPlayId), {}, MB_OK | MB_ICONINFORMATION))
                return;
        }
        // The card was not played, so the timer starts again with the same seat to act.
        mSetTimer(kGameStepTimer, kGameStepMs);
        return;
    }
    mPlayNow(card, keepRecord);
}

void CTolvaneView::mPlayNow(const TCard& card, bool keepRecord)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    mKillTimer(kGameStepTimer);
    if (!doc.m_pTableSupervisor->mIsLegalPlay(card)) {
        if (NDealBox::mShow(*this, CUt::mLoadString(kInvalidPlayId)))
            mSetTimer(kGameStepTimer, kGameStepMs);
        return;
    }
    const TPlayPlace place = mPlayPlace();
    doc.m_command.m_card = card;
    doc.m_command.m_verb = keepRecord ? CV_PLAY_KEEPING_RECORD : CV_PLAY;
    doc.mRunCommand(true);
    mSendPlayedCard(place);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mClearKeyboardSelection();
    // mOnGameStep does nothing while this flag is set, so clearing it lets the game go on after
    // the changed card.
    gui.m_changePlayMode = false;
    // No real card equals {5, 0}, so the next turn starts with no card warned about.
    m_warnedCard = {5, 0};
    m_cardWarned = 0;
    mSetTimer(kGameStepTimer, kGameStepMs);
    mPlayCardSound(card);
}

// Without compute the card already in m_hintCard is shown at once; otherwise a worker finds it
// first, with the timer stopped until it ends.
void CTolvaneView::mHintPlay(bool compute)
{
    if (!compute) {
        mShowHintCard(false);
        return;
    }
    CTolvane15Doc& doc = mDoc();
    mKillTimer(kGameStepTimer);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingHintId));
    doc.mBeforeCommand();
    mRunWorker([this] { mHintPlayThread(); }, 0, [this] {
        CTolvane15Doc& doc = mDoc();
        doc.mAfterCommand(CV_HINT_PLAY);
        const CTableSupervisor& table = *doc.m_pTableSupervisor;
        if (mGui().m_dealFileMode == kReplayingRecordedPlay && mWithinRecordedPlay())
            m_hintCard = table.mGetPlayArray(table.m_trickNumber, table.m_cardsInTrick);
        else
            m_hintCard = table.m_enginePlay;
        mSetTimer(kGameStepTimer, kGameStepMs);
        mShowHintCard(true);
    });
}

void CTolvaneView::mShowHintCard(bool compute)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    m_hintShown = 1;
    // Here compute decides only the sounds; the card is shown either way.
    if (compute && gui.m_SoundHints && m_hintCard.suit <= SPADES) {
        doc.m_sounds.mPlayHintSound();
        doc.m_sounds.mPlayCardSound(m_hintCard.suit, m_hintCard.rank);
    }
    if (g_pMainFrame != nullptr && m_hintCard.suit < 4) {
        g_pMainFrame->m_selectedSuit = m_hintCard.suit;
        // The selection counts ranks from the other end: index 12 becomes 0 and index 0 becomes
        // 12.
        g_pMainFrame->m_selectedRank = 12 - CUt::mRankIndex(m_hintCard.rank);
    }
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    // The hand to play is turned up if it is hidden, since the hint points to a card in it. IsSeat
    // must come before m_handShown is indexed.
    if (table != nullptr && doc.mHumanSeatCount() > 0 && IsSeat(table->m_seatToAct) &&
        !gui.m_handShown[table->m_seatToAct]) {
        gui.m_handShown[table->m_seatToAct] = true;
        gui.m_repaintAll = true;
        doc.SetModifiedFlag(true);
    }
}
