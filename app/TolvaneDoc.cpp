/*
 * Holds one session's settings, pair profiles and deal record, and runs each table command through
 * a single path. A caller fills m_command and mRunCommand processes it under the engine lock, then
 * copies the table's phase and next verb back into the document. With bookkeeping on,
 * mBeforeCommand and mAfterCommand surround that step and set repaint flags, timers and the deal
 * record. The settings exist from construction to destruction, but the table comes and goes, so
 * most queries test it first. View and frame are reached through globals that may be null.
 */
#include "app/TolvaneDoc.h"

#include "app/AuctionDlg.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "display/LastTrickDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "table/EngineLock.h"

#include <algorithm>

namespace {

constexpr int kCouldNotConstructTableId = 2562; // "Could not construct TS!"
constexpr int kAllCriticalPlaysMadeId = 7016;   // "You have now made all critical plays."
constexpr const char* kDefaultProfileKept =
    "Until the file is repaired, the default profile is played. Options > Set 1NT Range writes the file again.";

// Guards the per-seat arrays: a declarer or seat to act may hold a value that is no seat, so it is
// tested here before it is used as an index.
bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// Relies on the numeric order of the phases. The range includes START_OF_CARDPLAY, when no card
// has been played yet.
bool IsCardPlayPhase(int phase)
{
    return phase >= START_OF_CARDPLAY && phase <= END_OF_CARDPLAY;
}

} // namespace

// The constructing thread is recorded as the interface thread, so the document must be made on the
// thread that shows the windows.
CTolvane15Doc::CTolvane15Doc(CSettingsStore& store, const TScreenMetrics& screen,
                             std::filesystem::path programDirectory)
    : m_store(store), m_interfaceThread(std::this_thread::get_id())
{
    g_pDoc = this;
    m_title = kTitle;

    // The game settings come first because the hands shown below are taken from their player
    // types. The folder is copied here and moved only into its second user.
    m_pGameSettings = std::make_unique<CGameSettings>(m_store);
    m_pGameSettings->mSetProgramDirectory(programDirectory);
    m_pGuiSettings = std::make_unique<CGuiSettings>(m_store, screen, std::move(programDirectory));
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_pGuiSettings->m_handShown[seat] = m_pGameSettings->m_PlayerType[seat];
    m_pGuiSettings->mAttach(this, this);
    m_sounds.mAttach(m_pGuiSettings.get(), this);

    m_workingProfile.m_randomCalls = false;
    // The first command is an ordinary next deal. After each accepted command mRunCommand replaces
    // this verb with the one the table proposes.
    m_command.m_verb = CV_NEXT_DEAL_NORMAL;
    m_lastStatus = TS_NO_ERROR;
    m_phase = 0;

    // A profile that cannot be read brings the default settings (and with
    // them the default profile names) before the profile is read again.
    // The defaults clear both partnerships' profiles: North-South, read
    // before East-West was refused, reads its profile (now the default one)
    // again. When the default profile's files are refused too, the
    // partnership plays the default profile until Set 1NT Range writes them
    // again.
    std::vector<std::string> refusals;
    for (int partnership : {CPairProfileFiles::kNorthSouth, CPairProfileFiles::kEastWest}) {
        if (mReadProfile(partnership, refusals))
            continue;
        m_pGameSettings->mSetDefaults();
        // When North-South is refused, this loop reads that side alone, as East-West's turn in the
        // outer loop is still to come. When East-West is refused, it reads both.
        for (int side = CPairProfileFiles::kNorthSouth; side <= partnership; ++side)
            mReadProfileAfterDefaults(side, refusals);
    }
    // Added after both partnerships are done, so the explanation stands once and last, below the
    // refusals it refers to.
    if (m_profileFileRefused)
        refusals.push_back(kDefaultProfileKept);
    mShowProfileRefusals(refusals);
    mResetDealRecord();
}

// The callbacks are detached before anything is destroyed, because the sounds hold a plain pointer
// to the display settings and both point back to this document. The global is cleared only if it
// still names this document, so that another document that has registered itself stays reachable.
CTolvane15Doc::~CTolvane15Doc()
{
    m_pGuiSettings->mAttach(nullptr, nullptr);
    m_sounds.mAttach(nullptr, nullptr);
    m_pTableSupervisor.reset();
    m_pGuiSettings.reset();
    m_pGameSettings.reset();
    if (g_pDoc == this)
        g_pDoc = nullptr;
}

bool CTolvane15Doc::OnNewDocument()
{
    SetModifiedFlag(true);
    return true;
}

// Reads one profile and reports its refusal at once. Callers that read both partnerships use the
// overload with a list, so the user gets one message box instead of two.
bool CTolvane15Doc::mReadProfile(int partnership)
{
    std::vector<std::string> refusals;
    const bool read = mReadProfile(partnership, refusals);
    mShowProfileRefusals(refusals);
    return read;
}

// Reads into the working profile and copies it to the partnership only when the whole read
// succeeds, so a faulty file never replaces the profile in play. The name is remembered either
// way.
bool CTolvane15Doc::mReadProfile(int partnership, std::vector<std::string>& refusals)
{
    const std::string& name = partnership == CPairProfileFiles::kEastWest ? m_pGameSettings->m_ewProfileName
                                                                           : m_pGameSettings->m_nsProfileName;
    const TProfileFileResult result = m_pGameSettings->mReadPairProfile(name, partnership, m_workingProfile);
    m_lastProfileName = name;
    if (result.m_ok) {
        m_pGameSettings->m_profiles[partnership] = m_workingProfile;
        m_playsDefaultProfile[static_cast<std::size_t>(partnership)] = false;
        return true;
    }
    // What was read before the fault does not stay in the working profile.
    m_workingProfile = m_pGameSettings->m_profiles[partnership];
    // Both partnerships may use the same file and fail with the same text; the search keeps that
    // text from appearing twice.
    if (!result.m_message.empty() && std::find(refusals.begin(), refusals.end(), result.m_message) == refusals.end())
        refusals.push_back(result.m_message);
    return false;
}

bool CTolvane15Doc::mReadProfileAfterDefaults(int partnership)
{
    std::vector<std::string> refusals;
    const bool read = mReadProfileAfterDefaults(partnership, refusals);
    mShowProfileRefusals(refusals);
    return read;
}

// To be called once the defaults are in place. A failure here marks the partnership as playing the
// default profile; a later successful mReadProfile clears that mark, but not m_profileFileRefused.
bool CTolvane15Doc::mReadProfileAfterDefaults(int partnership, std::vector<std::string>& refusals)
{
    if (mReadProfile(partnership, refusals))
        return true;
    m_playsDefaultProfile[static_cast<std::size_t>(partnership)] = true;
    m_profileFileRefused = true;
    return false;
}

void CTolvane15Doc::mShowProfileRefusals(const std::vector<std::string>& refusals) const
{
    if (refusals.empty() || !CUi::mHasBackend())
        return;
    std::string text;
    // The blank line goes before each text but the first, so two refusals A and B become A, an
    // empty line, then B, with nothing trailing.
    for (const std::string& refusal : refusals)
        text += (text.empty() ? "" : "\n\n") + refusal;
    CUi::mMessageBox(text);
}

void CTolvane15Doc::mRestoreSettings()
{
    m_pGameSettings->mLoadFromRegistry();
    m_pGuiSettings->mLoadFromRegistry();
    // What the store keeps of the table's layout (the card scale, the
    // spacings of the cards, the width of the information column) is the
    // layout of the window it was saved from, or the defaults before the
    // first save: the table is laid out again for the window it is in, or
    // the next deal put on it (a deal file browsed from the opening
    // screen) is drawn one card a hand with its column off the window.
    mRelayoutView();
    // A refused profile is only reported here. Unlike in the constructor, the default settings are
    // not brought back, and the other partnership is still read.
    std::vector<std::string> refusals;
    for (int partnership : {CPairProfileFiles::kNorthSouth, CPairProfileFiles::kEastWest})
        mReadProfile(partnership, refusals);
    mShowProfileRefusals(refusals);
    // A value edited in the file while the program ran.
    if (const std::string notice = mTakeResetSettingsNotice(); !notice.empty() && CUi::mHasBackend())
        CUi::mMessageBox(notice, {}, MB_OK | MB_ICONEXCLAMATION);
}

// Joins the resets of both settings objects into one notice, game settings first. Callers treat an
// empty text as nothing to tell.
std::string CTolvane15Doc::mTakeResetSettingsNotice()
{
    std::vector<TSettingReset> resets = m_pGameSettings->mTakeResets();
    for (TSettingReset& reset : m_pGuiSettings->mTakeResets())
        resets.push_back(std::move(reset));
    return mResetNotice(m_store.mFile(), resets);
}

// Makes a table only if there is none; an existing one keeps its deal and only has its phase
// copied again. On false no table is left, so callers must not go on to use it.
bool CTolvane15Doc::mCreateTableSupervisor()
{
    if (!m_pTableSupervisor) {
        const CGameSettings& game = *m_pGameSettings;
        CFixedLenVecPlayer4<bool> localHands;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            localHands[seat] = false;
        m_pTableSupervisor = std::make_unique<CTableSupervisor>(
            game.m_dealSource, game.m_scoringKind, game.m_PlayerType, game.m_profiles, game.m_PreferredDealer,
            game.m_PreferredBestHand, mIsPlayerSupervisor(), localHands, true);
    }
    m_phase = m_pTableSupervisor->m_state;
    if (m_phase == NEVER_CORRECTLY_CONSTRUCTED) {
        // Kept, it would refuse every command, and the next game would
        // find it instead of a table made from the settings as they are
        // then.
        mDestroyTableSupervisor();
        if (CUi::mHasBackend())
            CUi::mMessageBox(CUt::mLoadString(kCouldNotConstructTableId));
        return false;
    }
    return true;
}

void CTolvane15Doc::mDestroyTableSupervisor()
{
    m_pTableSupervisor.reset();
    // The marks belong to the table just destroyed. Left set, they would make mGiveBackSeats
    // change seats on the next table that nobody had swapped.
    m_seatsMadeHuman = {};
    m_seatsMadeComputer = {};
    m_phase = 0;
}

void CTolvane15Doc::mShowRefusal(int status) const
{
    if (!CUi::mHasBackend())
        return;
    // The user reads why in words; the status's name is the code's own.
    std::string text = mTableStatusText(status);
    if (mOnInterfaceThread())
        CUi::mMessageBox(text, {}, MB_OK);
    else
        CUi::mBackend().mPost([text] { CUi::mMessageBox(text, {}, MB_OK); });
}

// Needs a table; mRunTableCommand is the entry that checks for one. A refused command keeps its
// verb in m_command, skips mAfterCommand and does not mark the document modified, though what
// mBeforeCommand did stays done.
void CTolvane15Doc::mRunCommand(bool withBookkeeping)
{
    if (withBookkeeping)
        mBeforeCommand();
    // Saved now because m_command receives the next verb before mAfterCommand is told which
    // command ran.
    const int verb = m_command.m_verb;
    std::pair<int, int> result;
    {
        // The lock covers the table's work only. It is released before the refusal box or the
        // bookkeeping, so the engine is not held while the user reads a message.
        CEngineLock lock;
        result = m_pTableSupervisor->mProcessCommand(m_command);
    }
    m_nextVerb = result.first;
    m_lastStatus = result.second;
    // Copied even after a refusal, so the document's phase matches the table's whatever the
    // outcome.
    m_phase = m_pTableSupervisor->m_state;
    if (m_lastStatus != TS_NO_ERROR) {
        mShowRefusal(m_lastStatus);
    } else {
        m_command.m_verb = m_nextVerb;
        if (withBookkeeping)
            mAfterCommand(verb);
        SetModifiedFlag(true);
    }
    // A given meaning applies to one command; cleared on success and refusal alike, it cannot
    // carry over to the next call.
    m_command.m_meaningGiven = false;
}

void CTolvane15Doc::mRecomputeHandVisibility()
{
    m_pGuiSettings->mUpdateHandVisibility();
}

// Runs while m_phase and the table still describe the position before the command. It cannot know
// whether the command will be accepted, so it only prepares the display, timers and counters.
void CTolvane15Doc::mBeforeCommand()
{
    CGuiSettings& gui = *m_pGuiSettings;
    const int verb = m_command.m_verb;
    const int phase = m_phase;
    CTableSupervisor* table = m_pTableSupervisor.get();

    // Also drops a mark left by a refused opening card, since mAfterCommand did not run to clear
    // it.
    m_firstCardPending = false;
    // A call or the computer's step in the auction ends the bidding box's
    // hint.
    if ((verb == CV_CALL || verb == CV_STEP_FORWARD) && phase >= START_OF_AUCTION && phase <= 5 && g_pMainFrame != nullptr
        && g_pMainFrame->m_pAuctionDlg)
        g_pMainFrame->m_pAuctionDlg->mClearHint();
    // Counted when a command leaves a finished deal, not when the deal reaches its end.
    if (phase == END_OF_DEAL)
        ++m_endedDeals;
    const bool cardVerb = verb == CV_PLAY || verb == CV_STEP_FORWARD;
    if (table != nullptr && IsCardPlayPhase(phase) && cardVerb) {
        const TPlayer seat = table->m_seatToAct;
        if (IsSeat(seat)) {
            // The hand's rectangle is stored before the command changes the hand, so it describes
            // the cards as they were laid out until now.
            if (gui.m_CardFaces != 0 && g_pView != nullptr)
                gui.m_handRects[seat] = g_pView->m_tableDisplay.mGetHandRect(seat, gui);
            gui.m_repaintHand[seat] = true;
        }
        gui.m_repaintArea1 = true;
        gui.m_repaintArea2 = true;
    }
    // The first card may change which hands are seen, but only once it is accepted. The mark
    // therefore lets mAfterCommand recompute visibility after the play.
    if (phase == START_OF_CARDPLAY && cardVerb) {
        m_firstCardPending = true;
        gui.m_repaintAll = true;
    }
    if (verb == CV_SPECIFY_DUMMY)
        gui.m_repaintAll = true;
    if (verb == CV_START_DEAL_OVER || verb == CV_SKIP_TO_NEXT_DEAL || verb == CV_NEXT_DEAL_NORMAL ||
        verb == CV_NEXT_DEAL_SPECIFIED || verb == CV_INITIALIZE_DEAL) {
        mRecomputeHandVisibility();
        gui.m_repaintAll = true;
    }
    // Stepping back leaves the finished trick, so its pause must not go on holding the display.
    if (verb == CV_STEP_BACK) {
        if (g_pView != nullptr)
            g_pView->m_trickPause = false;
        if (table != nullptr && table->m_playRunning)
            gui.m_repaintAll = true;
    }
    // (The bidding box's hint is cleared here during the auction once the
    // bidding box exists.)
    if (table != nullptr && table->m_playRunning &&
        (verb == CV_PLAY || verb == CV_STEP_FORWARD || verb == CV_PLAY_KEEPING_RECORD) && g_pView != nullptr)
        g_pView->mResetBlink();
    if (verb == CV_SCORE_THIS_DEAL || verb == CV_SKIP_TO_NEXT_DEAL || verb == CV_NEXT_DEAL_NORMAL ||
        verb == CV_NEXT_DEAL_SPECIFIED || verb == CV_INITIALIZE_DEAL) {
        if (g_pView != nullptr)
            g_pView->mStopGameTimers();
    }
    // A deal left with its last trick still shown (an online skip comes at
    // any time) leaves no pause to the next.
    if ((verb == CV_SKIP_TO_NEXT_DEAL || verb == CV_NEXT_DEAL_NORMAL || verb == CV_NEXT_DEAL_SPECIFIED ||
         verb == CV_DUPLICATE_REPLAY) &&
        g_pView != nullptr)
        g_pView->mCancelTrickPause();
}

// Runs only after an accepted command, when m_phase is already the new phase. The verb is passed
// in because m_command now holds the next one.
void CTolvane15Doc::mAfterCommand(int verb)
{
    CGuiSettings& gui = *m_pGuiSettings;
    const CTableSupervisor* table = m_pTableSupervisor.get();
    const int phase = m_phase;
    // A completed trick shows as a raised trick number with no cards in the current trick. After
    // the fourth card of the first trick the number is 1 and the count 0; before any card both are
    // 0, which the test for a number above 0 excludes.
    const bool trickJustDone = table != nullptr && (phase == DURING_CARDPLAY || phase == END_OF_CARDPLAY) &&
                               table->m_trickNumber > 0 && table->m_cardsInTrick == 0;

    if (trickJustDone && !(mIsDuplicateReplay() && gui.m_DRInvisible) && g_pView != nullptr)
        g_pView->mStartTrickPause();
    if (verb == CV_CLAIM && g_pView != nullptr)
        g_pView->mStartEndOfTrickTimer();
    // Completes what mBeforeCommand prepared for the first card, now that the play stands.
    if (m_firstCardPending) {
        m_firstCardPending = false;
        mRecomputeHandVisibility();
    }
    const bool inGame = phase >= START_OF_AUCTION && phase <= END_OF_CARDPLAY;
    if (inGame) {
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mUpdateStatusBar(false, {});
        mRecomputeHandVisibility();
        gui.m_repaintAll = true;
    }
    if (verb == CV_START_DEAL_OVER) {
        mRecomputeHandVisibility();
        gui.m_repaintAll = true;
    }
    if (IsCardPlayPhase(phase))
        gui.m_repaintArea2 = true;
    // Tricks count from 0, so with a last critical trick of 4 this holds when four tricks are
    // complete and the fifth has not begun. The table needs no null test, as trickJustDone implies
    // it.
    if (gui.m_dealFileMode == 5 && phase == DURING_CARDPLAY && trickJustDone &&
        table->m_trickNumber == m_dealRecord.m_LastCriticalTrick && !mAllSeatsComputer() && !mIsDuplicateReplay()) {
        if (CUi::mHasBackend())
            CUi::mMessageBox(CUt::mLoadString(kAllCriticalPlaysMadeId));
        // Changing the mode makes the condition above false, so the message is not repeated by
        // later commands.
        gui.m_dealFileMode = 6;
    }
    // Captured last, after each accepted command from the auction to the end of card play, so the
    // record follows the table.
    if (inGame && table != nullptr)
        m_dealRecord.mCaptureFromTable(*table);
}

void CTolvane15Doc::mResetDealRecord()
{
    m_dealRecord.mReset();
}

// Needs a table. The replay bypasses mRunCommand, so the phase, next verb and repaint flags it
// would have brought up to date are set here by hand, after the lock is released.
TPPLReplay CTolvane15Doc::mReplayDealRecord()
{
    TPPLReplay replay;
    {
        CEngineLock lock;
        replay = m_dealRecord.mReplayOnTable(*m_pTableSupervisor);
    }
    m_phase = m_pTableSupervisor->m_state;
    m_nextVerb = m_pTableSupervisor->m_nextVerb;
    m_command.m_verb = m_nextVerb;
    m_pGuiSettings->mUpdateHandVisibility();
    m_pGuiSettings->m_repaintAll = true;
    SetModifiedFlag(true);
    return replay;
}

bool CTolvane15Doc::mIsDuplicateReplay() const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    return table != nullptr && table->m_scoringMethod == 2 && table->m_duplicateScore.m_FirstTableScored;
}

// Looks at who plays each seat now, not at the permanent assignment. Outside the auction and card
// play the answer is false, even if no seat is human.
bool CTolvane15Doc::mAllSeatsComputer() const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    if (table == nullptr || m_phase < START_OF_AUCTION || m_phase > END_OF_CARDPLAY)
        return false;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (table->m_humanNow[seat])
            return false;
    return true;
}

// Tricks and cards count from 0. With trick 3 holding two cards the answer is m_play(3, 1); with
// trick 3 still empty it is the fourth card of the one before, m_play(2, 3). After the last trick
// the number is 13 and the card is m_play(12, 3). Suit 5 with rank 0 means no card.
TCard CTolvane15Doc::mLastPlayedCard() const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    if (table == nullptr)
        return {5, 0};
    const int trick = table->m_trickNumber;
    const int cards = table->m_cardsInTrick;
    if (cards > 0 && trick < 13)
        return table->m_play(trick, cards - 1);
    if (trick > 0)
        return table->m_play(trick - 1, 3);
    return {5, 0};
}

// Meant for a hand down to one card: the first non-empty holding is returned whole as the rank,
// which is a single card only when one bit is set. Needs a table and a valid seat.
TCard CTolvane15Doc::mLastCardOfSeat(TPlayer seat) const
{
    const CHand& hand = m_pTableSupervisor->m_currentDeal.mHand(seat);
    for (int suit = 0; suit < 4; ++suit)
        if (hand.m_holdings[suit] != 0)
            return {suit, hand.m_holdings[suit]};
    return {5, 0};
}

// Counts permanent assignments, so a seat that is human only for the moment is left out. Without a
// table the count is 0.
int CTolvane15Doc::mHumanSeatCount() const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    int count = 0;
    if (table != nullptr)
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            count += table->m_humanPermanently[seat] ? 1 : 0;
    return count;
}

// No card is {0, 0} here, not {5, 0} as in the neighbouring functions. Suit 0 is a real suit, so
// callers must test the rank.
TCard CTolvane15Doc::mCardLedToTrick() const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    if (table == nullptr || m_phase != DURING_CARDPLAY || table->m_cardsInTrick < 1 || table->m_trickNumber >= 13)
        return {0, 0};
    return table->m_play(table->m_trickNumber, 0);
}

// Counts cards from suit 3 down to suit 0, and within a suit from bit 4096 down to 1. If suit 3
// holds 4096 and 1024 and suit 2 holds 2048, positions 0 and 1 are the suit 3 cards and position 2
// is {2, 2048}. A position past the last card gives {5, 0}.
TCard CTolvane15Doc::mCardAtPosition(TPlayer seat, int position) const
{
    const CTableSupervisor* table = m_pTableSupervisor.get();
    if (table == nullptr || !IsSeat(seat) || position < 0)
        return {5, 0};
    const CHand& hand = table->m_currentDeal.mHand(seat);
    int index = 0;
    for (int suit = 3; suit >= 0; --suit)
        for (int rank = 4096; rank >= 1; rank >>= 1)
            if ((hand.m_holdings[suit] & rank) != 0 && index++ == position)
                return {suit, rank};
    return {5, 0};
}

bool CTolvane15Doc::mIsHuman(TPlayer seat) const
{
    return m_pTableSupervisor != nullptr && IsSeat(seat) && m_pTableSupervisor->m_humanNow[seat];
}

bool CTolvane15Doc::mOnlineUserPlaysDeclarer() const
{
    if (!mIsOnlineConnected() || !m_pTableSupervisor)
        return false;
    const COnlineSession& session = *m_pOnlineSession;
    const TPlayer declarer = m_pTableSupervisor->m_declarer;
    // The user must sit opposite the declarer, for instance in seat (3 + 2) % 4 = 1 for declarer
    // 3, and the session must name the user as player of the declarer's hand.
    return IsSeat(declarer) && session.m_mySeat == (declarer + 2) % 4 &&
           session.mPlayerOfHand(declarer, true) == session.m_myPlayerId;
}

TPlayer CTolvane15Doc::mDeclarer() const
{
    return m_pTableSupervisor != nullptr ? m_pTableSupervisor->m_declarer : NOBODY;
}

bool CTolvane15Doc::mIsTrickPauseRunning() const
{
    return g_pView != nullptr && g_pView->m_trickPause;
}

// Gives the declarer's seat to the user and hands human seats on the defending side to the
// computer. Seats changed permanently are marked, so that mGiveBackSeats can undo exactly those.
void CTolvane15Doc::mPlayForSouth()
{
    if (!m_pTableSupervisor || !IsSeat(m_pTableSupervisor->m_declarer))
        return;
    CTableSupervisor& table = *m_pTableSupervisor;
    CGuiSettings& gui = *m_pGuiSettings;
    const TPlayer declarer = table.m_declarer;
    gui.m_seatSwapped = true;
    // A declarer the user plays already keeps his seat, now and afterwards.
    const bool declarerWasHuman = table.m_humanPermanently[declarer];
    m_command.m_verb = CV_PERMANENTLY_HUMAN;
    m_command.m_seat = declarer;
    mRunCommand(true);
    if (m_lastStatus == TS_NO_ERROR && !declarerWasHuman)
        m_seatsMadeHuman[declarer] = true;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        // Declarer and partner are left alone. For declarer 3 the partner is 1, so only seats 0
        // and 2 can be handed over.
        if (seat == declarer || seat == (declarer + 2) % 4 || !table.m_humanNow[seat])
            continue;
        // Read before the command changes it. A seat that was human only for the moment gets no
        // mark, or giving it back would make it permanently human.
        const bool wasPermanent = table.m_humanPermanently[seat];
        // Set on each pass, because an accepted command has put the table's next verb in its
        // place.
        m_command.m_verb = CV_PERMANENTLY_COMPUTER;
        m_command.m_seat = seat;
        mRunCommand(true);
        if (m_lastStatus == TS_NO_ERROR && wasPermanent)
            m_seatsMadeComputer[seat] = true;
        gui.m_handShown[seat] = false;
        gui.m_swappedSeat = seat;
    }
}

// Sends the opposite command for each marked seat. The marks and swap flags are cleared even
// without a table or after a refusal, so a second call does nothing to the seats.
void CTolvane15Doc::mGiveBackSeats()
{
    if (m_pTableSupervisor) {
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            if (!m_seatsMadeHuman[seat] && !m_seatsMadeComputer[seat])
                continue;
            m_command.m_verb = m_seatsMadeHuman[seat] ? CV_PERMANENTLY_COMPUTER : CV_PERMANENTLY_HUMAN;
            m_command.m_seat = seat;
            // Run without bookkeeping, so changing seats starts no trick pause and does not touch
            // the deal record.
            mRunCommand(false);
        }
    }
    m_seatsMadeHuman = {};
    m_seatsMadeComputer = {};
    m_pGuiSettings->m_seatSwapped = false;
    m_pGuiSettings->m_swappedSeat = NOBODY;
}

// Without a table the caller gets a status in place of a crash, and m_lastStatus keeps its earlier
// value.
int CTolvane15Doc::mRunTableCommand(bool withBookkeeping)
{
    if (!m_pTableSupervisor)
        return NEED_DEAL_TO_PROCEED;
    mRunCommand(withBookkeeping);
    return m_lastStatus;
}

// Posts the command to the frame; without a frame it is dropped.
void CTolvane15Doc::mPostToFrame(int command)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostCommand(command);
}

// No value means there is no window to measure against, which callers must tell apart from an
// empty rectangle.
std::optional<TRect> CTolvane15Doc::mTableRectOnScreen(const TRect& rect) const
{
    if (g_pView == nullptr || !g_pView->mHasWindow())
        return std::nullopt;
    return g_pView->mClientToScreen(rect);
}

std::optional<TRect> CTolvane15Doc::mHandRect(TPlayer seat) const
{
    if (g_pView == nullptr || !g_pView->mHasWindow() || !IsSeat(seat))
        return std::nullopt;
    return g_pView->m_tableDisplay.mGetHandRect(seat, *m_pGuiSettings);
}

std::optional<TRect> CTolvane15Doc::mShownHandRect(TPlayer seat) const
{
    if (g_pView == nullptr || !g_pView->mHasWindow() || !IsSeat(seat))
        return std::nullopt;
    return g_pView->m_tableDisplay.mGetShownHandRect(seat, *m_pGuiSettings);
}

// The whole table is repainted because windows may have left places that the new list no longer
// names.
void CTolvane15Doc::mSetWindowsOverTable(std::vector<TRect> onScreen)
{
    m_windowsOverTable = std::move(onScreen);
    m_pGuiSettings->m_repaintAll = true;
    SetModifiedFlag(true);
}

// The window is hidden, not destroyed, so the frame keeps its dialog object.
void CTolvane15Doc::mHideLastTrickWindow()
{
    if (g_pMainFrame != nullptr && g_pMainFrame->m_pLastTrickDlg && g_pMainFrame->m_pLastTrickDlg->mHasWindow())
        g_pMainFrame->m_pLastTrickDlg->mShowWindow(false);
}

void CTolvane15Doc::mCloseDealPopups()
{
    if (g_pMainFrame != nullptr) {
        g_pMainFrame->mCloseReviewWindows();
        g_pMainFrame->mClearKeyboardSelection();
    }
}

void CTolvane15Doc::mSetDefaultSuitOrder()
{
    if (g_pView != nullptr)
        g_pView->m_tableDisplay.mSetSuitOrder(true);
}

void CTolvane15Doc::mFreeCardBitmaps()
{
    if (g_pView != nullptr)
        g_pView->m_tableDisplay.mFreeCardBitmaps();
}

void CTolvane15Doc::mRelayoutView()
{
    if (g_pView != nullptr)
        g_pView->mRelayout();
}

// A match of a single board does not count. South's permanent assignment decides, so a momentary
// change of player does not alter the answer.
bool CTolvane15Doc::mIsMatchSouthComputer() const
{
    return m_pMatch && m_pMatch->m_boards > 1 && m_pTableSupervisor &&
           !m_pTableSupervisor->m_humanPermanently[SOUTH];
}

void CTolvane15Doc::mTakeMatchDealText()
{
    if (m_pMatch)
        m_pMatch->mSetCommentary(m_dealRecord.m_Commentary);
}
