// The requests of an online table: a player's take-back, claim or skip to
// the next deal, which every other human must approve. The host counts the
// approvals of the request it has open and announces the outcome; every
// computer then carries the change out on its own copy of the table. The end
// of a deal is the small protocol of the ready messages: each guest reports
// ready and the host starts the next deal when all are.

#include "deals/OnlineSession.h"

#include "deals/OnlineNames.h"
#include "model/Ut.h"
#include "platform/StringTable.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/ClaimScore.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int kClaimDeniedId = 2611;          // "A computer player has denied your claim request."
constexpr int kClaimNotSentId = 9783;         // "Your claim was not sent: ..."
constexpr int kBusyId = 7367;                 // "There is already another request in progress."
constexpr int kPartnerTookBackId = 7370;      // "Partner has taken back his last play."
constexpr int kClaimDeniedByComputerId = 7379; // "%s has tried to claim %d tricks, ..."
constexpr int kAskUndoId = 7786;
constexpr int kAskClaimId = 7787; // "%s is claiming %d tricks. Your side would score %s. ..."
constexpr int kAskSkipId = 7789;
constexpr int kCancelledId = 7792;
constexpr int kBidDeniedId = 7793;
constexpr int kPlayDeniedId = 7794;
constexpr int kClaimNotAcceptedId = 7795;
constexpr int kSkipDeniedId = 7796;
constexpr int kPartnerClaimedId = 7797;
constexpr int kPartnerSkippedId = 7798;
constexpr int kBidsTakenBackId = 7814;
constexpr int kPlaysTakenBackId = 7815;
constexpr int kClaimApprovedId = 7816;
constexpr int kSkipApprovedId = 7817;
constexpr int kPartnerTookBackBidId = 7967;
constexpr int kOutOfStepId = 9690; // "This table is no longer in step with the other tables ..."
constexpr int kOtherOutOfStepId = 9691; // "%s's table is no longer in step with this one ..."
constexpr int kRequesterLeftId = 9745; // "%s has left the table: the request is withdrawn, ..."
constexpr int kApproverLeftId = 9746;  // "%s has left the table: the computer now plays %s and approves ..."
constexpr int kOwnRequestOpenId = 9747; // "Your request is waiting for the other players' answers. ..."
constexpr int kFirstSeatNameId = 8037; // "North" .. "West"
constexpr int kOvertakenId = 9788; // "%s's request was not carried out: the deal had ended, ..."
// A request carried out, as one who watches is told it.
constexpr int kWatcherBidsTakenBackId = 9784;  // "%s has taken back his/her last bid."
constexpr int kWatcherPlaysTakenBackId = 9785; // "%s has taken back his/her last play."
constexpr int kWatcherClaimId = 9786;          // "%s has claimed %d tricks."
constexpr int kWatcherSkipId = 9787;           // "%s has skipped to the next deal."
// The claim texts of one trick: 9750 + the text's place here.
constexpr int kOneTrickTexts[] = {kClaimDeniedByComputerId, kAskClaimId, kClaimNotAcceptedId, kPartnerClaimedId,
                                  kClaimApprovedId, kWatcherClaimId};
constexpr int kOneTrickId = 9750;

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// a mod 4 in 0..3, for negative a as well.
int Mod4(int a)
{
    return ((a % 4) + 4) % 4;
}

// Sets the flag for the life of the object (or leaves it set), and puts
// back what it was.
class CScopedFlag {
public:
    CScopedFlag(bool& flag, bool on) : m_flag(flag), m_was(flag) { m_flag = m_flag || on; }
    ~CScopedFlag() { m_flag = m_was; }
    CScopedFlag(const CScopedFlag&) = delete;
    CScopedFlag& operator=(const CScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

// The text of the string given, its arguments in place. A line of it begins
// at its first word: a blank the string holds after a line break ("...
// deal.\n Do you approve?") is left out.
std::string Text(int id, std::initializer_list<std::string_view> arguments)
{
    std::string text = CUt::mFormatText(CUt::mLoadString(id), arguments);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        const std::size_t words = text.find_first_not_of(' ', at + 1);
        text.erase(at + 1, (words == std::string::npos ? text.size() : words) - (at + 1));
    }
    return text;
}

// A claim text with its number of tricks: "1 trick" has a text of its own,
// which takes the other arguments alone.
std::string ClaimText(int id, int tricks, std::string_view name, std::string_view score = {})
{
    if (tricks == 1) {
        for (std::size_t i = 0; i < std::size(kOneTrickTexts); ++i)
            if (kOneTrickTexts[i] == id)
                return Text(kOneTrickId + static_cast<int>(i), {name, score});
    }
    const std::string count = std::to_string(tricks);
    return name.empty() ? Text(id, {count}) : Text(id, {name, count, score});
}

} // namespace

int COnlineSession::mRunCommand(int verb)
{
    m_host->mTableCommand().m_verb = verb;
    return m_host->mRunTableCommand();
}

bool COnlineSession::mAllApproved() const
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        if (!m_approvals[seat])
            return false;
    }
    return true;
}

void COnlineSession::mEndWait()
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_approvals[seat] = false;
    m_phase = ONLINE_PLAYING;
    m_waitingFor = WAIT_NONE;
    m_openRequest = TOpenRequest{};
}

bool COnlineSession::mWaitsFor(const TOpenRequest& request) const
{
    return m_phase == ONLINE_WAITING && m_waitingFor == WAIT_APPROVAL && IsSeat(request.m_seat) &&
           m_openRequest == request;
}

bool COnlineSession::mOwnRequestOpen() const
{
    return IsSeat(m_mySeat) && m_openRequest.m_seat == m_mySeat && mWaitsFor(m_openRequest);
}

std::string COnlineSession::mUserPlayRefusal() const
{
    // Its call or card would be made at a moment the request may end: the
    // others would judge it on another table than this one.
    // Nor while the table carries out its result and the user is told of
    // it: a card the view would play by itself then is made once the table
    // stands where the result left it and the message has closed.
    return m_connected && (mOwnRequestOpen() || m_tellingOwnResult) ? CUt::mLoadString(kOwnRequestOpenId)
                                                                     : std::string();
}

bool COnlineSession::mQuestionDecided() const
{
    const TOpenRequest asked = m_openRequest;
    if (!IsSeat(asked.m_seat))
        return false;
    return m_queue.mAny([this, asked](std::span<const std::uint8_t> bytes, std::uint32_t sender) {
        TOnlineMessage message;
        TOnlineRefusal refusal;
        if (!COnlineMessages::mDecode(bytes, message, refusal))
            return false;
        // The requester has gone: the request goes with it.
        if (const auto* left = std::get_if<TOmPlayerLeft>(&message))
            return left->m_seat == asked.m_seat && static_cast<int>(sender) == m_hostPlayerId &&
                   m_seatKind[asked.m_seat] != SEAT_COMPUTER;
        // Another's No, or the requester's withdrawal, of this request.
        // The next deal has begun: the request has gone with its deal.
        if (std::holds_alternative<TOmStartDeal>(message))
            return static_cast<int>(sender) == m_hostPlayerId;
        const auto* result = std::get_if<TOmRequestResult>(&message);
        if (result == nullptr ||
            TOpenRequest{result->m_requestingSeat, result->m_requestKind, result->m_value, result->m_mark} != asked)
            return false;
        const bool decides = result->m_result == RES_DENIED || result->m_result == RES_CANCELLED ||
                             result->m_result == RES_OVERTAKEN || result->m_result == -1;
        return decides && mVerdict(sender, message, nullptr).mAccepted();
    });
}

bool COnlineSession::mMayRequest(bool skip) const
{
    // Once the deal has ended here (its play is over, or it is scored or
    // skipped) no take-back or claim of it is asked: a take-back after the
    // last card is refused before it is sent. A skip goes on to the next
    // deal until this table has scored: a deal played out keeps its result
    // at every table (mEndDealOnTable).
    return m_host && m_connected && m_phase != ONLINE_WAITING && IsSeat(m_mySeat) && m_host->mTable() &&
           (skip ? m_dealUnderWay : !mDealEndedHere());
}

bool COnlineSession::mDealEndedHere() const
{
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    if (!m_dealUnderWay || !table || table->m_state >= END_OF_CARDPLAY || table->m_state < START_OF_AUCTION)
        return true;
    // On the host: a guest has reported the deal ended at its table.
    if (m_isHost)
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            if (m_seatKind[seat] == SEAT_REMOTE && m_seatReady[seat])
                return true;
    return false;
}

void COnlineSession::mRefuseOvertaken(TPlayer requester, int requestKind, int value, const TOmDealMark& mark,
                                      const std::string& why)
{
    mLog("Did not take " + mSeatName(requester) + "'s request: " + why + ".");
    mSendRequestResult(RES_OVERTAKEN, requester, requestKind, value, -1, mark);
}

// ---- The user's requests ----

void COnlineSession::mActOrAsk(int requestKind, int value)
{
    const TPlayer partner = (m_mySeat + 2) % 4;
    // On the host, the reference: carried out here at once, and the other
    // computers' tables follow from where this one was (for a take-back,
    // where this table went back to).
    auto actAndTell = [&] {
        const TOmDealMark mark = mMark();
        ++m_moment;
        if (requestKind == REQ_TAKE_BACK) {
            mAct(m_mySeat, requestKind, value, -1);
            if (const CTableSupervisor* table = m_host->mTable())
                mSendRequestResult(RES_DONE_BY_PARTNER, m_mySeat, requestKind, value, mTablePosition(*table), mark);
            mRefuseOvertakenPlays();
            return;
        }
        mCatchUp();
        const CTableSupervisor* table = m_host->mTable();
        const int position = table ? mTablePosition(*table) : -1;
        mSendRequestResult(RES_DONE_BY_PARTNER, m_mySeat, requestKind, value, position, mark);
        mRefuseOvertakenPlays();
        mAct(m_mySeat, requestKind, value, position);
    };
    // Nobody else is asked when the user is the only person at the table,
    // or declares with its partner the only other. The host then moves at
    // once (and a guest that watches follows); a guest's move is the
    // host's to carry out, as every request is: the host's table may have
    // ended the deal or moved on before the move reaches it, and then no
    // table moves.
    const bool noneAsked = m_humanCount <= 1 || (m_humanCount == 2 && m_seatKind[partner] != SEAT_COMPUTER &&
                                                 m_host->mTable()->m_declarer == m_mySeat);
    if (noneAsked && m_isHost) {
        const bool watched = std::any_of(m_playerNames.begin(), m_playerNames.end(),
                                         [this](const auto& player) { return player.first != m_myPlayerId; });
        if (watched || m_humanCount > 1) {
            actAndTell();
        } else {
            ++m_moment;
            mAct(m_mySeat, requestKind, value, -1);
        }
        return;
    }
    m_phase = ONLINE_WAITING;
    m_waitingFor = WAIT_APPROVAL;
    m_openRequest = TOpenRequest{m_mySeat, requestKind, value, mMark()};
    if (m_isHost) {
        mMarkApprovals(m_mySeat);
        mSendRequest(m_mySeat, requestKind, value);
    } else {
        mSendGuestRequest(requestKind, value);
    }
    m_host->mRepaint();
}

void COnlineSession::mRequestTakeBack()
{
    if (!mMayRequest())
        return;
    const CTableSupervisor& table = *m_host->mTable();
    const int phase = m_host->mGamePhase();
    if (phase >= START_OF_AUCTION && phase <= COMPUTER_CONDUCTED_AUCTION) {
        // Only once the user has called.
        if (table.m_callCount <= Mod4(m_mySeat - table.m_dealer))
            return;
    } else if ((phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) && table.m_trickNumber == 0) {
        // Only once the user (or the hand the user plays) has played to the
        // first trick.
        const TPlayer leader = table.m_trickLeaders[0];
        int o = Mod4(m_mySeat - (IsSeat(leader) ? leader : NOBODY));
        const TPlayer partner = (m_mySeat + 2) % 4;
        if (o >= 2 &&
            (table.m_declarer == m_mySeat || (table.m_declarer == partner && m_seatKind[partner] == SEAT_COMPUTER)))
            o -= 2;
        if (table.m_cardsInTrick <= o)
            return;
    }
    mActOrAsk(REQ_TAKE_BACK, -1);
}

void COnlineSession::mRequestClaim()
{
    if (!mMayRequest())
        return;
    const std::uint64_t deal = m_dealSerial;
    const int tricks = m_host->mChooseClaim();
    if (tricks < 0)
        return;
    // The deal may have gone, or the table been left, while the user chose:
    // the claim chosen is not lost without a word.
    if (deal != m_dealSerial || !mMayRequest()) {
        if (m_host)
            m_host->mShowMessage(CUt::mLoadString(kClaimNotSentId));
        return;
    }
    const TPlayer toAct = m_host->mTable()->m_seatToAct;
    const int possible = m_host->mComputeClaimTricks(IsSeat(toAct) ? toAct % 2 : m_mySeat % 2);
    if (tricks > possible) {
        const TPlayer partner = (m_mySeat + 2) % 4;
        if (!(m_humanCount == 2 && m_seatKind[partner] != SEAT_COMPUTER))
            mSendRequestResult(RES_DENIED_BY_COMPUTER, m_mySeat, REQ_CLAIM, tricks);
        m_host->mShowMessage(CUt::mLoadString(kClaimDeniedId));
        return;
    }
    mActOrAsk(REQ_CLAIM, tricks);
}

void COnlineSession::mRequestNextDeal()
{
    if (!mMayRequest(true))
        return;
    mActOrAsk(REQ_SKIP_DEAL, -1);
}

void COnlineSession::mCancelRequest()
{
    // Only a request of the user's own is withdrawn.
    if (!m_host || !mOwnRequestOpen())
        return;
    const TOpenRequest request = m_openRequest;
    mSendRequestResult(RES_CANCELLED, request.m_seat, request.m_kind, request.m_value, -1, request.m_mark);
    mHideClaimHands();
    mEndWait();
    m_host->mRepaint();
}

void COnlineSession::mScoreDeal()
{
    if (!m_host)
        return;
    const std::uint64_t deal = m_dealSerial;
    const bool ok = m_host->mShowScore();
    // A skip approved, or the next deal begun, while the sheet was up: this
    // table has reported for that deal already.
    if (deal != m_dealSerial || !m_connected)
        return;
    // The deal is over here: a call or card of it that comes late is due
    // nowhere.
    m_dealUnderWay = false;
    if (ok)
        mRunCommand(CV_INITIALIZE_DEAL);
    if (m_isHost) {
        // Whatever the host waited for in this deal ends with it.
        mEndWait();
        if (IsSeat(m_mySeat))
            m_seatReady[m_mySeat] = true;
        if (mAllSeatsReady()) {
            mClearReady();
            mAskNextDeal();
        } else {
            m_phase = ONLINE_WAITING;
            m_waitingFor = WAIT_OTHER_PLAYERS;
        }
    } else {
        mSendReady();
        const CTableSupervisor* table = m_host->mTable();
        const int scoring = table ? table->m_scoringMethod : m_game.m_scoringKind;
        m_phase = ONLINE_WAITING;
        m_waitingFor = scoring == 2 && m_gui.m_DRInvisible ? WAIT_REPLAY_RESULT : WAIT_DEAL_NUMBER;
    }
    m_host->mRepaint();
}

void COnlineSession::mAfterDeparture(TPlayer seat, const std::string& name)
{
    if (m_phase == ONLINE_LOBBY || !m_host)
        return;
    if (m_phase == ONLINE_WAITING && m_waitingFor == WAIT_APPROVAL && IsSeat(m_openRequest.m_seat)) {
        const TOpenRequest request = m_openRequest;
        if (request.m_seat == seat) {
            // Nobody is left to ask for it: every table hears of the
            // departure and ends its wait.
            mHideClaimHands();
            mEndWait();
            m_host->mRepaint();
            m_host->mShowMessage(Text(kRequesterLeftId, {NOnlineNames::mIsolated(name)}));
            return;
        }
        // The seat is the host's computer's now, which approves: every table
        // waiting for the outcome is told, and the host's announcement, when
        // this was the last approval, says why it came.
        const std::string note =
            Text(kApproverLeftId, {NOnlineNames::mIsolated(name), CUt::mLoadString(kFirstSeatNameId + seat)});
        mChat(note);
        if (m_isHost) {
            m_approvals[seat] = true;
            if (mAllApproved()) {
                m_departureNote = note + "\n";
                mApproveRequest(request.m_seat, request.m_kind, request.m_value);
                m_departureNote.clear();
            }
            m_host->mRepaint();
        }
        return;
    }
    if (m_isHost && m_phase == ONLINE_WAITING && m_waitingFor == WAIT_OTHER_PLAYERS && mAllSeatsReady()) {
        mClearReady();
        m_phase = ONLINE_PLAYING;
        m_waitingFor = WAIT_NONE;
        m_host->mRepaint();
        mAskNextDeal();
    }
}

// ---- Carrying a request out ----

// A take-back, claim or skip carried out is a move of the table: the caller
// has counted it (m_moment) where it decided the move, before any window
// the move shows, so that a call or card made before it is judged as of a
// moment gone from then on. What it applies to is the position given, the
// deciding table's: every table gets there first.
void COnlineSession::mAct(TPlayer requestingSeat, int requestKind, int value, int position)
{
    switch (requestKind) {
    case REQ_TAKE_BACK:
        if (!mTakeBack(requestingSeat, position))
            mMissedPosition(requestingSeat, position);
        break;
    case REQ_CLAIM:
        if (!mClaim(requestingSeat, value, position))
            mMissedPosition(requestingSeat, position);
        break;
    default:
        mSkipDeal();
        break;
    }
}

void COnlineSession::mMissedPosition(TPlayer requestingSeat, int position)
{
    if (!m_isHost) {
        m_outOfStep = true;
    } else if (IsSeat(requestingSeat) && m_seatKind[requestingSeat] == SEAT_REMOTE) {
        // The host's table, the reference, could not follow the
        // requester's move: the requester's table is out of step.
        mSendPlayRefused(static_cast<std::uint32_t>(m_seatPlayerIds[requestingSeat]), OM_REQUEST_RESULT,
                         requestingSeat, position, m_moment);
    }
}

void COnlineSession::mCatchUp()
{
    // Each play moves the table on by one: never more than the deal holds.
    for (int plays = 0; plays <= kMaxTablePosition && m_host->mPlayReceived(); ++plays) {
    }
}

bool COnlineSession::mGoBackTo(int position)
{
    // The calls and cards made before the move was decided count: the
    // position was reached with them. What was played after it comes
    // again, or not at all.
    mCatchUp();
    mClearReceivedPlays();
    if (position < 0)
        return true;
    for (const CTableSupervisor* table = m_host->mTable();
         table && mTablePosition(*table) > position && mRunCommand(CV_STEP_BACK) == TS_NO_ERROR;
         table = m_host->mTable()) {
    }
    const CTableSupervisor* table = m_host->mTable();
    const bool reached = table && mTablePosition(*table) == position;
    if (!reached)
        mLog("The move goes back to position " + std::to_string(position) + "; this table is at " +
             (table ? std::to_string(mTablePosition(*table)) : std::string("no table")) + ".");
    return reached;
}

bool COnlineSession::mTakeBack(TPlayer requestingSeat, int position)
{
    const CTableSupervisor* before = m_host->mTable();
    const bool playWasOver = before && before->m_state == END_OF_CARDPLAY;
    bool reached = true;
    if (position < 0) {
        // This table decides where the take-back goes: just before the
        // seat's last call or card as the table stands once it has played
        // what has arrived, whoever made the calls and cards after it.
        mCatchUp();
        const CTableSupervisor* table = m_host->mTable();
        if (table)
            mGoBackTo(mTakeBackPosition(*table, requestingSeat, m_gui.m_AAutoPlaySingletons));
    } else {
        reached = mGoBackTo(position);
    }
    const CTableSupervisor* table = m_host->mTable();
    if (table && table->m_auctionRunning)
        m_host->mAuctionResumed();
    if (playWasOver && table && table->m_state < END_OF_CARDPLAY) {
        // Back from the end of the play (the last card reached this table
        // before the move did): the deal's end here was not its end, and
        // its windows close.
        ++m_dealSerial;
        m_host->mPlayResumed();
    }
    return reached;
}

void COnlineSession::mReceivedPlayRefused(const std::string& what)
{
    mLog(what);
    // The host's table is the one the others follow.
    if (m_isHost)
        return;
    // What came after it was made on a table this one does not follow.
    mClearReceivedPlays();
    if (m_host && m_connected)
        mOnOutOfStep();
}

void COnlineSession::mOnOutOfStep()
{
    // Only a guest's table can lose step with the host's.
    if (m_isHost)
        return;
    m_host->mShowMessage(CUt::mLoadString(kOutOfStepId));
    m_host->mRepaint();
    // Nobody can play this deal on with this table: it asks to go on to
    // the next, as its user would.
    if (m_phase != ONLINE_WAITING && IsSeat(m_mySeat) && m_host->mTable())
        mActOrAsk(REQ_SKIP_DEAL, kSkipOutOfStep);
}

bool COnlineSession::mClaim(TPlayer requestingSeat, int tricks, int position)
{
    // The tricks claimed are those left after the cards of the position the
    // claim was decided at: a table behind it (a dummy's, a table not
    // asked) plays what has reached it, one ahead (a card that came after
    // the claim was decided) takes it back.
    const bool reached = mGoBackTo(position);
    CTableCommand& command = m_host->mTableCommand();
    command.m_claimedTricks = tricks;
    command.m_partnership = IsSeat(requestingSeat) ? requestingSeat % 2 : NORTH_SOUTH;
    mRunCommand(CV_CLAIM);
    return reached;
}

void COnlineSession::mSkipDeal()
{
    ++m_dealSerial;
    m_dealUnderWay = false;
    m_host->mLeaveDeal();
    // A deal played out is scored, as every other table scores it when the
    // next deal comes; one still under way is left.
    mEndDealOnTable(false);
    mClearReceivedPlays();
    if (m_isHost) {
        // Each guest reports ready once it has skipped too: a ready of the
        // deal skipped, which the next deal leaves behind. What the host
        // waited for ends with the deal.
        mClearReady();
        mEndWait();
        mAskNextDeal();
    } else {
        mSendReady();
        m_phase = ONLINE_WAITING;
        m_waitingFor = WAIT_DEAL_NUMBER;
    }
    m_host->mRepaint();
}

namespace {

// The card at the play's place (trick * 4 + place in it) went by itself in
// the requester's view: the thirteenth trick's, or a follow with the only
// card of the suit led the hand held then (when the view plays singletons).
bool PlayedByItself(const CTableSupervisor& table, int card, int cardsPlayed, TPlayer player, bool singletons)
{
    if (card / 4 == 12)
        return true;
    if (!singletons || card % 4 == 0)
        return false;
    const int led = table.m_play(card / 4, 0).suit;
    const TCard played = table.m_play(card / 4, card % 4);
    if (led < CLUBS || led > SPADES || played.suit != led)
        return false;
    // What the hand held of the suit then: what it holds now, and what it
    // has played of it since.
    int held = CUt::mCardsHeld(table.m_currentDeal.mHand(player).m_holdings[led]);
    for (int later = card; later < cardsPlayed; ++later) {
        const TPlayer leader = table.m_trickLeaders[later / 4];
        if (IsSeat(leader) && (leader + later % 4) % 4 == player && table.m_play(later / 4, later % 4).suit == led)
            ++held;
    }
    return held == 1;
}

} // namespace

int COnlineSession::mTakeBackPosition(const CTableSupervisor& table, TPlayer seat, bool overSingletons)
{
    // The calls and then the cards of the deal, in the order they were
    // made, each at its position: the last one of the seat's before where
    // the table is now. Declarer and dummy count as one hand in the play:
    // either's take-back undoes the side's last card. A seat with no card
    // in the play yet takes back its last call.
    const int here = mTablePosition(table);
    // Only a deal under way, from its first call to the end of its play,
    // has anything to take back.
    if (!IsSeat(seat) || table.m_state < START_OF_AUCTION || table.m_state > END_OF_CARDPLAY)
        return here;
    const int calls = std::min(table.m_callCount, here);
    const TPlayer declarer = table.m_declarer;
    const bool declaringSide = IsSeat(declarer) && seat % 2 == declarer % 2;
    for (int card = here - calls - 1; card >= 0; --card) {
        const TPlayer leader = table.m_trickLeaders[card / 4];
        if (!IsSeat(leader))
            continue;
        const TPlayer player = (leader + card % 4) % 4;
        // A card the program played by itself is stepped over, as the
        // take-back at a table of one's own does.
        if ((player == seat || (declaringSide && player % 2 == seat % 2)) &&
            !PlayedByItself(table, card, here - calls, player, overSingletons))
            return calls + card;
    }
    if (!IsSeat(table.m_dealer))
        return here;
    for (int call = calls - 1; call >= 0; --call) {
        if ((table.m_dealer + call) % 4 == seat)
            return call;
    }
    return here;
}

int COnlineSession::mClaimScore(TPlayer seat, int tricksClaimed) const
{
    const CTableSupervisor* table = m_host ? m_host->mTable() : nullptr;
    return table ? CUt::mClaimScore(*table, seat, tricksClaimed) : 0;
}

void COnlineSession::mMarkApprovals(TPlayer requestingSeat)
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_approvals[seat] = seat == requestingSeat || m_seatKind[seat] == SEAT_COMPUTER || mIsHumanDummy(seat);
}

std::string COnlineSession::mApprovedText(TPlayer requestingSeat, int requestKind, int value) const
{
    const std::string name = NOnlineNames::mIsolated(mSeatName(requestingSeat));
    const int phase = m_host->mGamePhase();
    const bool inAuction = phase >= START_OF_AUCTION && phase <= START_OF_CARDPLAY;
    // One who watches approved nothing, and may have seen nobody asked: it
    // is told what was done.
    if (!IsSeat(m_mySeat)) {
        switch (requestKind) {
        case REQ_TAKE_BACK:
            return Text(inAuction ? kWatcherBidsTakenBackId : kWatcherPlaysTakenBackId, {name});
        case REQ_CLAIM:
            return ClaimText(kWatcherClaimId, value, name);
        default:
            return Text(kWatcherSkipId, {name});
        }
    }
    switch (requestKind) {
    case REQ_TAKE_BACK:
        return Text(inAuction ? kBidsTakenBackId : kPlaysTakenBackId, {name});
    case REQ_CLAIM:
        return ClaimText(kClaimApprovedId, value, name);
    default:
        return Text(kSkipApprovedId, {name});
    }
}

void COnlineSession::mShowApproved(const std::string& approved)
{
    mTellResult(m_departureNote + approved);
}

void COnlineSession::mTellResult(const std::string& text)
{
    // One who watches was asked nothing: the chat bar tells it, and no box
    // holds its table.
    if (!IsSeat(m_mySeat)) {
        mChat(text);
        return;
    }
    // A dummy, who plays nothing, is told in a message that closes by
    // itself: its table follows declarer's cards meanwhile.
    if (mIsHumanDummy(m_mySeat))
        m_host->mShowTimedMessage(text);
    else
        m_host->mShowMessage(text);
}

void COnlineSession::mShowClaimHands(bool shown)
{
    // The hands a claim shows are the table's request to show them all, not
    // the user's own choices of hands (Hands > Show All and the rest), which
    // stay as they were; the next deal clears the request in any case.
    if (std::exchange(m_claimHandsShown, shown) == shown)
        return;
    m_gui.m_showAllHands = shown;
    m_gui.mUpdateHandVisibility();
    m_host->mRepaint();
}

void COnlineSession::mHideClaimHands()
{
    mShowClaimHands(false);
}

void COnlineSession::mCarryOutRequest(TPlayer requestingSeat, int requestKind, int value, int position)
{
    // The result was judged at this moment: the request's mark.
    const TOpenRequest request{requestingSeat, requestKind, value, mMark()};
    ++m_moment;
    // The deal ends with the claim: the hands stay shown until the next.
    if (requestKind != REQ_TAKE_BACK)
        m_claimHandsShown = false;
    if (mWaitsFor(request))
        mEndWait();
    else if (m_openRequest == request)
        m_openRequest = TOpenRequest{}; // a dummy's, which waited for nothing
    // The table acts first and the user is told after: nothing the view
    // does under the message (a card it plays by itself) comes from the
    // position the request left.
    const std::string text = mApprovedText(requestingSeat, requestKind, value);
    mAct(requestingSeat, requestKind, value, position);
    mShowApproved(text);
}

void COnlineSession::mApproveRequest(TPlayer requestingSeat, int requestKind, int value)
{
    // The host decides where the request is carried out from: its table
    // plays what it has kept (and, for a take-back, goes back first), and
    // every other table goes to that position. Its own table moves before
    // its user is told, so that nothing it plays under the message (a seat
    // of its computer's) comes after a position already sent.
    const TOmDealMark mark = mMark();
    ++m_moment;
    if (requestKind != REQ_TAKE_BACK)
        m_claimHandsShown = false;
    const CScopedFlag telling(m_tellingOwnResult, IsSeat(m_mySeat) && requestingSeat == m_mySeat);
    mEndWait();
    const std::string text = mApprovedText(requestingSeat, requestKind, value);
    auto position = [this] {
        const CTableSupervisor* table = m_host->mTable();
        return table ? mTablePosition(*table) : -1;
    };
    switch (requestKind) {
    case REQ_TAKE_BACK:
        mTakeBack(requestingSeat, -1);
        mSendRequestResult(RES_APPROVED, requestingSeat, requestKind, value, position(), mark);
        mRefuseOvertakenPlays();
        mShowApproved(text);
        break;
    case REQ_CLAIM: {
        mCatchUp();
        const int at = position();
        mSendRequestResult(RES_APPROVED, requestingSeat, requestKind, value, at, mark);
        mRefuseOvertakenPlays();
        mClaim(requestingSeat, value, at);
        mShowApproved(text);
        break;
    }
    default: {
        mSendRequestResult(RES_APPROVED, requestingSeat, requestKind, value, position(), mark);
        mRefuseOvertakenPlays();
        // The deal stops under the message (its calls and cards are due
        // nowhere); the next one starts after it. A next deal that began
        // while the message was up (its command was on its way) is not the
        // one skipped.
        const std::uint64_t deal = m_dealSerial;
        m_dealUnderWay = false;
        m_host->mLeaveDeal();
        mShowApproved(text);
        if (deal == m_dealSerial)
            mSkipDeal();
        break;
    }
    }
}

COnlineSession::EAnswer COnlineSession::mAskQuestion(TPlayer requestingSeat, int requestKind, int value)
{
    const std::string name = NOnlineNames::mIsolated(mSeatName(requestingSeat));
    std::string question;
    bool otherSideShown = false;
    switch (requestKind) {
    case REQ_TAKE_BACK:
        question = Text(kAskUndoId, {name});
        break;
    case REQ_CLAIM: {
        // The score the claim brings the side asked (only a seated player
        // who is not dummy is asked).
        const bool otherSide = IsSeat(requestingSeat) && IsSeat(m_mySeat) && requestingSeat % 2 != m_mySeat % 2;
        const int score = mClaimScore(requestingSeat, value) * (otherSide ? -1 : 1);
        question = ClaimText(kAskClaimId, value, name, (score > 0 ? "+" : "") + std::to_string(score));
        // The other side sees the hands it is asked to give tricks to.
        if (otherSide)
            mShowClaimHands(true);
        otherSideShown = otherSide;
        break;
    }
    default:
        if (value == kSkipOutOfStep) {
            // Nobody can play the deal on with that table: no question.
            m_host->mShowMessage(Text(kOtherOutOfStepId, {name}));
            return kYes;
        }
        question = Text(kAskSkipId, {name});
        break;
    }
    // Decided already (its withdrawal or another's No waits in the queue
    // behind it): not asked at all; the decision tells the user.
    if (mQuestionDecided()) {
        if (otherSideShown)
            mHideClaimHands();
        return kDecided;
    }
    // While it is up, the request may be decided elsewhere (mPump), or the
    // table go: the question then closes unanswered.
    m_asking = true;
    m_questionDecided = false;
    const bool yes = m_host->mAsk(question);
    m_asking = false;
    if (std::exchange(m_questionDecided, false))
        return kDecided;
    if (yes)
        return kYes;
    // Closed because this program ends, not at the user's No.
    return m_host->mIsEnding() ? kEnding : kNo;
}

// ---- The request messages ----

void COnlineSession::mOnRequest(const TOmRequest& m)
{
    const TPlayer requester = m.m_requestingSeat;
    if (requester == m_mySeat)
        return;
    if (mIsHumanDummy(m_mySeat)) {
        // Dummy is not asked, but hears the result.
        m_openRequest = TOpenRequest{requester, m.m_requestKind, m.m_value, m.m_mark};
        return;
    }
    // The question is about the table as the requester left it.
    mCatchUp();
    // This table has ended the deal (its last card has come, it is scored):
    // nothing of it is carried out, and the others are told so.
    if (m.m_requestKind == REQ_SKIP_DEAL ? !m_dealUnderWay : mDealEndedHere()) {
        if (IsSeat(m_mySeat))
            mSendRequestResult(RES_OVERTAKEN, requester, m.m_requestKind, m.m_value, -1, m.m_mark);
        return;
    }
    m_openRequest = TOpenRequest{requester, m.m_requestKind, m.m_value, m.m_mark};
    switch (mAskQuestion(requester, m.m_requestKind, m.m_value)) {
    case kYes:
        mSendAnswer(requester, m.m_requestKind, m.m_value, m.m_mark);
        m_phase = ONLINE_WAITING;
        m_waitingFor = WAIT_APPROVAL;
        break;
    case kDecided:
        // Decided elsewhere: the decision, next in the queue, ends the wait
        // and tells the user.
        m_phase = ONLINE_WAITING;
        m_waitingFor = WAIT_APPROVAL;
        break;
    case kEnding:
        // It answers nothing, and the others hear of its departure.
        mHideClaimHands();
        return;
    case kNo:
        mSendRequestResult(RES_DENIED, requester, m.m_requestKind, m.m_value, -1, m.m_mark);
        mHideClaimHands();
        mEndWait();
        break;
    }
    m_host->mRepaint();
}

void COnlineSession::mOnGuestRequest(const TOmGuestRequest& m)
{
    const TPlayer requester = m.m_senderSeat;
    // The request is judged at the table as the requester left it.
    mCatchUp();
    // The deal has ended here (the host's table has played its last card,
    // or a guest has reported it ended): nothing of it is carried out; a
    // skip only once this table has scored it.
    if (m.m_requestKind == REQ_SKIP_DEAL ? !m_dealUnderWay : mDealEndedHere()) {
        mRefuseOvertaken(requester, m.m_requestKind, m.m_value, m.m_mark, "its deal has ended at this table");
        return;
    }
    if (m_phase == ONLINE_WAITING) {
        mSendRequestResult(RES_BUSY, requester, m.m_requestKind, -1, -1, m.m_mark);
        return;
    }
    m_openRequest = TOpenRequest{requester, m.m_requestKind, m.m_value, m.m_mark};
    mMarkApprovals(requester);
    mSendRequest(requester, m.m_requestKind, m.m_value, m.m_mark);
    // The host counts the answers while it waits, also when its own user is
    // not asked (a dummy, or not seated).
    m_phase = ONLINE_WAITING;
    m_waitingFor = WAIT_APPROVAL;
    if (!mIsHumanDummy(m_mySeat)) {
        switch (mAskQuestion(requester, m.m_requestKind, m.m_value)) {
        case kYes:
            m_approvals[m_mySeat] = true;
            break;
        case kDecided:
            // Another's No or the requester's withdrawal, next in the queue,
            // ends the wait.
            m_host->mRepaint();
            return;
        case kNo:
            mSendRequestResult(RES_DENIED, requester, m.m_requestKind, m.m_value, -1, m.m_mark);
            [[fallthrough]];
        case kEnding:
            // Closed by this program's end, the question denies nothing:
            // the others hear that the table has closed.
            mHideClaimHands();
            mEndWait();
            m_host->mRepaint();
            return;
        }
    }
    if (mAllApproved())
        mApproveRequest(requester, m.m_requestKind, m.m_value);
    m_host->mRepaint();
}

void COnlineSession::mOnAnswer(const TOmAnswer& m)
{
    if (m_phase != ONLINE_WAITING || m_waitingFor != WAIT_APPROVAL)
        return;
    // An answer approves the request the host has open, and only that one.
    const TOpenRequest request = m_openRequest;
    if (TOpenRequest{m.m_requestingSeat, m.m_requestKind, m.m_value, m.m_mark} != request) {
        mLog("Ignored OM_ANSWER of " + mSeatName(m.m_senderSeat) + ": it answers no open request.");
        return;
    }
    m_approvals[m.m_senderSeat] = true;
    if (!mAllApproved())
        return;
    mApproveRequest(request.m_seat, request.m_kind, request.m_value);
    m_host->mRepaint();
}

void COnlineSession::mOnRequestResult(const TOmRequestResult& m)
{
    const TPlayer requester = m.m_requestingSeat;
    const int kind = m.m_requestKind;
    const int value = m.m_value;
    const TOpenRequest request{requester, kind, value, m.m_mark};
    // The request this table asked, answered, counts, or heard of as dummy:
    // a result ends only that one's wait, and only its result is told.
    const bool known = IsSeat(requester) && m_openRequest == request;
    const std::string name = NOnlineNames::mIsolated(mSeatName(requester));
    // The result of the user's own request: the user's calls and cards wait
    // until the table has acted on it and its message has closed.
    const bool own = IsSeat(m_mySeat) && requester == m_mySeat && m_openRequest.m_seat == m_mySeat;
    const CScopedFlag telling(m_tellingOwnResult, own);
    // The request ends here: the wait for it, or a dummy's knowledge of it.
    auto ended = [&] {
        if (mWaitsFor(request))
            mEndWait();
        else if (known)
            m_openRequest = TOpenRequest{};
    };
    switch (m.m_result) {
    case RES_BUSY:
        // Only the requester turned away waited for it (the result does not
        // repeat the request's value).
        if (requester != m_mySeat)
            return;
        m_host->mShowMessage(CUt::mLoadString(kBusyId));
        if (m_openRequest.m_seat == m_mySeat && m_openRequest.m_kind == kind && mWaitsFor(m_openRequest))
            mEndWait();
        break;
    case RES_DENIED_BY_COMPUTER: {
        // Refused by the claimer's own computer: nobody waited for it.
        const CTableSupervisor* table = m_host->mTable();
        const TPlayer declarer = table ? table->m_declarer : NOBODY;
        const bool ourSide = IsSeat(m_mySeat) && requester % 2 == m_mySeat % 2;
        const bool declarersPartner =
            IsSeat(declarer) && m_mySeat == (declarer + 2) % 4 && m_seatKind[declarer] != SEAT_COMPUTER;
        if (!ourSide && !declarersPartner) {
            // The hands show while the message tells of the claim, and are
            // hidden again once it is read.
            mShowClaimHands(true);
            m_host->mShowMessage(ClaimText(kClaimDeniedByComputerId, value, name));
            mHideClaimHands();
        }
        return;
    }
    case RES_CANCELLED:
    case -1:
        if (!known) {
            mLog("Ignored the withdrawal of a request this table has not open.");
            return;
        }
        ended();
        mHideClaimHands();
        mTellResult(CUt::mLoadString(kCancelledId));
        break;
    case RES_OVERTAKEN:
        // The deal had ended or moved on at a table before the request
        // reached it: nothing is carried out anywhere.
        if (!known) {
            mLog("Ignored a request overtaken by its deal that this table has not open.");
            return;
        }
        ended();
        mHideClaimHands();
        mTellResult(Text(kOvertakenId, {name}));
        break;
    case RES_DENIED: {
        if (!known) {
            mLog("Ignored the denial of a request this table has not open.");
            return;
        }
        ended();
        mHideClaimHands();
        const int phase = m_host->mGamePhase();
        const bool inAuction = phase >= START_OF_AUCTION && phase <= START_OF_CARDPLAY;
        if (kind == REQ_TAKE_BACK)
            mTellResult(Text(inAuction ? kBidDeniedId : kPlayDeniedId, {name}));
        else if (kind == REQ_CLAIM)
            mTellResult(ClaimText(kClaimNotAcceptedId, value, name));
        else
            mTellResult(Text(kSkipDeniedId, {name}));
        break;
    }
    case RES_DONE_BY_PARTNER: {
        // Told as partner's move, or, to a table whose user is not the
        // requester's partner (one that watches), as the request carried out.
        const bool partners = IsSeat(m_mySeat) && IsSeat(requester) && (requester + 2) % 4 == m_mySeat;
        const std::string approved = mApprovedText(requester, kind, value);
        ++m_moment;
        ended();
        std::string text = approved;
        if (partners) {
            switch (kind) {
            case REQ_TAKE_BACK:
                text = CUt::mLoadString(kPartnerTookBackId);
                break;
            case REQ_CLAIM:
                text = ClaimText(kPartnerClaimedId, value, {});
                break;
            case REQ_SKIP_DEAL:
                text = CUt::mLoadString(kPartnerSkippedId);
                break;
            default:
                text = CUt::mLoadString(kPartnerTookBackBidId);
                break;
            }
        }
        // Carried out first, then told; one who watches is told beside
        // the table, as every result.
        mAct(requester, kind, value, m.m_position);
        if (IsSeat(m_mySeat))
            m_host->mShowTimedMessage(text);
        else
            mTellResult(text);
        break;
    }
    default:
        // Carried out at every table, also one that waits for another
        // request (which the host then answers busy).
        mCarryOutRequest(requester, kind, value, m.m_position);
        break;
    }
    m_host->mRepaint();
}
