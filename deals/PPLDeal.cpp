/*
 * Converts a bridge deal between a saved record and a live table, and supplies the card-by-card
 * play logic for rebuilding a record. mStartPlay sets the opening leader, then mPlayCard is called
 * once per card, in order, with a working copy of the hands that shrinks as cards are played.
 * Going the other way, mCaptureFromTable copies the table's state into the record, and
 * mReplayOnTable feeds the record back as table commands: deal, then auction or contract, then
 * cards. Both directions rely on m_Trick and m_CardInTrick to tell how much of the play is filled
 * in.
 */
#include "deals/PPLDeal.h"

#include "deals/PPLDealPlay.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "table/TableSupervisor.h"

#include <bit>

// ---- The play shared by the readers ----

bool NPPLDeal::mIsCard(const TCard& card)
{
    // A rank is one bit of a mask, so a value inside the range can still be no card: 6 has two
    // bits set and is refused.
    return card.suit >= CLUBS && card.suit <= SPADES && card.rank >= 1 && card.rank <= ACE &&
           std::has_single_bit(static_cast<unsigned>(card.rank));
}

bool NPPLDeal::mIsBid(int call) { return IsBid(call); }

bool NPPLDeal::mIsCall(int call) { return call == PASS || call == DOUBLE || call == REDOUBLE || IsBid(call); }

// Needs m_Declarer and sets only the seats; the trick and card counters must already be at the
// start of play. The modulo wraps the seat after the last one back to the first.
void NPPLDeal::mStartPlay(CPPLDeal& deal)
{
    const TPlayer leader = (deal.m_Declarer + 1) % 4;
    deal.m_TrickLeaders[0] = leader;
    deal.m_NextToPlay = leader;
    deal.m_TrickWinner = leader;
}

// Every refusal comes before the first change, so on false both the record and the hands are as
// they were.
bool NPPLDeal::mPlayCard(CPPLDeal& deal, CDeal& hands, const TCard& card)
{
    const int trick = deal.m_Trick;
    const int position = deal.m_CardInTrick;
    const TPlayer seat = deal.m_NextToPlay;
    if (trick >= 13 || seat < NORTH || seat > WEST || !mIsCard(card))
        return false;
    const CHand& hand = hands.mHand(seat);
    // Holdings are rank masks per suit, so this also catches a card that the seat has already
    // played, since mRemoveCard takes each one out.
    if ((hand.m_holdings[card.suit] & card.rank) == 0)
        return false;
    if (position > 0) {
        const TSuit led = deal.m_Play(trick, 0).suit;
        // Another suit is allowed only when the hand has none of the suit led.
        if (card.suit != led && hand.m_holdings[led] != 0)
            return false;
    }
    hands.mRemoveCard(seat, card);
    deal.m_Play(trick, position) = card;

    // Winner is an offset from the trick's leader, not a seat. With leader 2 and offset 3, the
    // winning seat is (2 + 3) % 4 = 1, whose side is 1 % 2 = 1.
    int winner = 0;
    for (int k = 1; k <= position; ++k) {
        if (CUt::mBeats(deal.m_Play(trick, k), deal.m_Play(trick, winner), deal.m_Trump))
            winner = k;
    }
    const TPlayer winningSeat = (deal.m_TrickLeaders[trick] + winner) % 4;
    if (position == 3) {
        // The last trick, 12, writes entry 13 here, so the leaders need 14 entries. m_Trick then
        // becomes 13, which makes the next call refuse any card.
        deal.m_TrickLeaders[trick + 1] = winningSeat;
        deal.m_NextToPlay = winningSeat;
        deal.m_TrickWinner = winningSeat;
        ++deal.m_TricksWon[winningSeat % 2];
        deal.m_Trick = trick + 1;
        deal.m_CardInTrick = 0;
    } else {
        deal.m_CardInTrick = position + 1;
        deal.m_NextToPlay = (seat + 1) % 4;
        deal.m_TrickWinner = winningSeat;
    }
    return true;
}

// ---- The table ----

int CPPLDeal::mCaptureFromTable(const CTableSupervisor& table)
{
    const CDeal dealt = table.mGetOriginalDeal();
    if (!dealt.mIsValid() || table.m_dealer < NORTH || table.m_dealer > WEST)
        return kNoValidDeal;

    // Starting from a copy keeps whatever is not assigned below, including calls and cards beyond
    // the new counts, so those entries mean nothing to a reader.
    CPPLDeal record = *this;
    record.m_Deal = dealt;
    record.m_Dealer = table.m_dealer;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        record.m_Vulnerable[side] = table.m_vulnerable[side];
        record.m_PartScore[side] = table.m_partScores[side];
        record.m_TricksWon[side] = table.mTricksWon(side);
    }
    // The calls up to the current position: after a take-back the table
    // still holds the calls beyond it, which are no longer the auction.
    record.m_NumCalls = table.mGetCallCount();
    for (int i = 0; i < record.m_NumCalls; ++i)
        record.m_Calls[i] = table.mGetCallArray(i);

    record.m_Trick = table.m_trickNumber;
    record.m_CardInTrick = table.m_cardsInTrick;
    record.m_NextToPlay = table.m_seatToAct;
    record.m_TrickWinner = table.m_winningSeat;
    for (int trick = 0; trick <= record.m_Trick && trick < 14; ++trick) {
        record.m_TrickLeaders[trick] = trick <= table.m_furthestTrick ? table.m_trickLeaders[trick] : NOBODY;
        // Tricks before the current one are complete; the current one holds only the cards played
        // so far.
        const int cards = trick < record.m_Trick ? 4 : record.m_CardInTrick;
        for (int position = 0; position < cards; ++position)
            record.m_Play(trick, position) = table.mGetPlayArray(trick, position);
    }
    record.m_Doubling = table.mGetDoubling();
    record.m_Contract = table.mGetContractBid();
    record.m_Trump = table.m_trump;
    record.m_Declarer = table.mGetDeclarer();
    record.m_Result = -1;
    record.m_PlayerName = CFixedLenVecPlayer4<std::string>();
    *this = std::move(record);
    return kDone;
}

// Stops at the first refused command, leaving its status in the result and the table as far as it
// got. The counters cover accepted commands plus the initial skip: four calls and 52 cards give 1
// + 1 + 4 + 52 = 58.
TPPLReplay CPPLDeal::mReplayOnTable(CTableSupervisor& table) const
{
    TPPLReplay replay;
    CTableCommand command;
    command.m_call = PASS;
    command.m_card = TCard{5, 0};
    command.m_seat = NOBODY;
    // One command with the fields given; false (and the replay stops) when
    // the table refuses it.
    auto run = [&](int verb) {
        command.m_verb = verb;
        const int status = table.mProcessCommand(command).second;
        if (status != 0) {
            replay.m_status = status;
            return false;
        }
        ++replay.m_commands;
        return true;
    };
    // Must be asked afresh before each call or card, because every accepted command can change the
    // seat to act. It picks between the ordinary command and the forced one.
    const auto humanToAct = [&table] {
        const TPlayer seat = table.m_seatToAct;
        return seat >= NORTH && seat <= WEST && table.m_humanNow[seat];
    };

    // Leaving the deal at the table: what the next command needs is a table
    // that takes a deal, which the deal itself then shows.
    command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    // The status is deliberately not checked, and the command is counted either way.
    table.mProcessCommand(command);
    ++replay.m_commands;
    command.m_deal = m_Deal;
    command.m_seat = m_Dealer;
    command.m_vulnerableNS = m_Vulnerable[NORTH_SOUTH];
    command.m_vulnerableEW = m_Vulnerable[EAST_WEST];
    if (!run(CV_NEXT_DEAL_SPECIFIED))
        return replay;
    // The same command object is reused, so the deal and dealer are cleared before the later
    // commands.
    command.m_deal = CDeal();
    command.m_seat = NOBODY;

    // Without an auction the contract is given directly; if there is none yet, the replay ends
    // with the cards dealt.
    if (m_NumCalls == 0) {
        if (m_Contract == 0 || m_Contract == kContractBeingEntered)
            return replay;
        command.m_contract = TContract{m_Declarer, m_Contract, m_Doubling};
        if (!run(CV_SPECIFY_CONTRACT))
            return replay;
    } else {
        for (int i = 0; i < m_NumCalls; ++i) {
            command.m_call = m_Calls[i];
            if (!run(humanToAct() ? CV_CALL : CV_FORCE_CALL))
                return replay;
            ++replay.m_calls;
        }
    }
    // With m_Trick 4 and m_CardInTrick 2 there are 18 cards; the last, i = 17, is trick 4,
    // position 1.
    const int cards = m_Trick * 4 + m_CardInTrick;
    for (int i = 0; i < cards && i < 52; ++i) {
        command.m_card = m_Play(i / 4, i % 4);
        if (!run(humanToAct() ? CV_PLAY : CV_FORCE_PLAY))
            return replay;
        ++replay.m_cards;
    }
    return replay;
}

std::string CPPLDeal::mResultText(int result)
{
    switch (result) {
    case kDone:
        return "Done.";
    case kCannotOpen:
        return "The file cannot be opened.";
    case kBadHeader:
        return "The file is not a saved-deal file.";
    case kNoSuchRecord:
        return "The file has no such deal.";
    case kBadRecord:
        return "The deal is incomplete or damaged.";
    case kCannotWrite:
        return "The file cannot be written.";
    case kNoValidDeal:
        return "There is no valid deal at the table.";
    default:
        return "Unknown error " + std::to_string(result) + ".";
    }
}
