// Every verb in every state: tables set up by each public deal command and
// by the private set-ups are driven by random command sequences, fields
// sensible and not. Nothing the table is asked escapes as an exception, and
// a refused command leaves the table where it was.

#include "table/TableSupervisor.h"

#include "model/Call.h"
#include "tests/support/RandomPlay.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <random>
#include <sstream>
#include <string>

using namespace test;

namespace {

// What a refusal must leave as it was.
struct TTableView {
    int m_state;
    int m_nextVerb;
    TPlayer m_seatToAct;
    TPlayer m_dealer;
    bool m_auctionRunning;
    bool m_playRunning;
    std::vector<TCall> m_calls;
    std::vector<TCard> m_play;
    int m_tricksWon[2];
    TCall m_contract;
    TPlayer m_declarer;
    int m_doubled;
    CDeal m_currentDeal;

    explicit TTableView(const CTableSupervisor& table)
        : m_state(table.m_state), m_nextVerb(table.m_nextVerb), m_seatToAct(table.m_seatToAct),
          m_dealer(table.m_dealer), m_auctionRunning(table.m_auctionRunning), m_playRunning(table.m_playRunning),
          m_tricksWon{table.mTricksWon(NORTH_SOUTH), table.mTricksWon(EAST_WEST)}, m_contract(table.m_contractBid),
          m_declarer(table.m_declarer), m_doubled(table.m_doubled), m_currentDeal(table.m_currentDeal)
    {
        for (int i = 0; i < table.m_callCount; ++i)
            m_calls.push_back(table.m_calls[i]);
        for (int t = 0; t <= table.m_trickNumber && t < 13; ++t)
            for (int c = 0; c < (t < table.m_trickNumber ? 4 : table.m_cardsInTrick); ++c)
                m_play.push_back(table.m_play(t, c));
    }
    bool operator==(const TTableView& other) const
    {
        return m_state == other.m_state && m_nextVerb == other.m_nextVerb && m_seatToAct == other.m_seatToAct &&
               m_dealer == other.m_dealer && m_auctionRunning == other.m_auctionRunning &&
               m_playRunning == other.m_playRunning && m_calls == other.m_calls && m_play == other.m_play &&
               m_tricksWon[0] == other.m_tricksWon[0] && m_tricksWon[1] == other.m_tricksWon[1] &&
               m_contract == other.m_contract && m_declarer == other.m_declarer && m_doubled == other.m_doubled &&
               m_currentDeal == other.m_currentDeal;
    }
};

int Below(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
int Between(std::mt19937& rng, int low, int high) { return low + Below(rng, high - low + 1); }

// A bid of any level and strain.
TCall AnyBid(std::mt19937& rng) { return BID(Between(rng, 1, 7), Between(rng, CLUBS, NOTRUMP)); }

// A contract as the engine hands the private set-ups one: now and then
// passed out.
TContract SoundContract(std::mt19937& rng)
{
    if (Below(rng, 8) == 0)
        return TContract{NORTH, 0, 0};
    return TContract{Between(rng, NORTH, WEST), AnyBid(rng), Between(rng, 0, 2)};
}

// A contract for CV_SPECIFY_CONTRACT: mostly sound, now and then out of
// every range.
TContract RandomContract(std::mt19937& rng)
{
    if (Below(rng, 8) == 0)
        return TContract{Between(rng, -1, 5), Between(rng, -3, 140), Between(rng, -1, 3)};
    return SoundContract(rng);
}

// A card the seat to act holds, or any card, or no card at all.
TCard RandomCard(const CTableSupervisor& table, std::mt19937& rng)
{
    const TPlayer seat = table.m_seatToAct;
    if (seat >= NORTH && seat <= WEST && Below(rng, 3) != 0) {
        const CHand& hand = table.m_currentDeal.mHand(seat);
        std::vector<TCard> held;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            for (int rank = 1; rank <= ACE; rank <<= 1)
                if ((hand.m_holdings[s] & rank) != 0)
                    held.push_back(TCard{s, rank});
        if (!held.empty())
            return held[Below(rng, static_cast<int>(held.size()))];
    }
    if (Below(rng, 5) == 0)
        return TCard{Between(rng, -1, 5), Between(rng, -1, 3 * ACE)};
    return TCard{Between(rng, CLUBS, SPADES), 1 << Below(rng, 13)};
}

// Profiles whose computer seats call and play at random: the table's paths
// are what is driven here, not the engine's thinking. Built once, as a
// profile takes a while to build.
const CPairProfile& RandomPlayer()
{
    static const CPairProfile profile = [] {
        CPairProfile random;
        random.m_randomCalls = true;
        return random;
    }();
    return profile;
}

// Fills the command record with a random verb and random fields; the
// record is kept from command to command (only its profile is never
// changed), as a caller of the table keeps it.
void RandomCommand(CTableCommand& command, const CTableSupervisor& table, std::mt19937& rng)
{
    // Now and then the verb the table asks for; otherwise any verb, or none.
    const int pick = Below(rng, 10);
    command.m_verb = pick < 3 ? table.m_nextVerb : pick == 3 ? Between(rng, -2, LAST_COMMAND_VERB + 2)
                                                             : Between(rng, 0, LAST_COMMAND_VERB);
    command.m_call = Below(rng, 3) == 0 ? PASS : Below(rng, 4) == 0 ? Between(rng, -2, 140) : AnyBid(rng);
    if (Below(rng, 6) == 0)
        command.m_call = Below(rng, 2) == 0 ? DOUBLE : REDOUBLE;
    command.m_card = RandomCard(table, rng);
    command.m_contract = RandomContract(rng);
    command.m_seat = Between(rng, -1, 4);
    command.m_partnership = Between(rng, -1, 2);
    command.m_claimedTricks = Between(rng, -1, 14);
    command.m_oldDealNumber = 0;
    if (command.m_verb == CV_NEXT_DEAL_SPECIFIED || command.m_verb == CV_SPECIFY_DUMMY) {
        command.m_deal = ShuffledDeal(rng);
        if (Below(rng, 6) == 0)
            command.m_deal.mClearHand(Below(rng, 4));
        command.m_oldDealNumber = Below(rng, 3) == 0 ? Between(rng, -5, 100000) : 0;
    }
    command.m_vulnerableNS = Below(rng, 2) == 0;
    command.m_vulnerableEW = Below(rng, 2) == 0;
    command.m_playingLevel = Between(rng, -1, 0);
    command.m_partScoreNS = Between(rng, -10, 120);
    command.m_partScoreEW = Between(rng, -10, 120);
}

std::string Describe(const CTableCommand& c)
{
    std::ostringstream text;
    text << "verb " << c.m_verb << " call " << c.m_call << " card " << c.m_card.suit << "/" << c.m_card.rank
         << " seat " << c.m_seat << " partnership " << c.m_partnership << " tricks " << c.m_claimedTricks
         << " contract " << c.m_contract.m_declarer << "/" << c.m_contract.m_bid << "/" << c.m_contract.m_doubling;
    return text.str();
}

// A table as one of the set-ups leaves it.
std::unique_ptr<CTableDriver> SetUpTable(std::mt19937& rng, std::string& how)
{
    TTableArguments args;
    args.m_scoringMethod = Between(rng, 0, 4);
    args.m_profiles[NORTH_SOUTH] = RandomPlayer();
    args.m_profiles[EAST_WEST] = RandomPlayer();
    args.m_recordPath = false;
    const int setUp = Below(rng, 9);
    const bool supervisor = setUp <= 2 && Below(rng, 4) == 0;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        args.m_humans[seat] = Below(rng, 3) == 0;
        args.m_localHands[seat] = !args.m_humans[seat] || Below(rng, 2) == 0;
    }
    if (supervisor) {
        args.m_playerSupervisor = true;
        if (args.m_scoringMethod == 2)
            args.m_scoringMethod = 3;
    } else {
        args.m_preferredDealer = Between(rng, 0, 4);
        args.m_preferredBestHand = Between(rng, 0, 6);
    }
    if (setUp == 3 || setUp == 4)
        args.m_dealSource = CDealSource(setUp == 3 ? 1 : 7);
    auto table = std::make_unique<CTableDriver>(args);
    CTableDriver& t = *table;
    const CDeal deal = ShuffledDeal(rng);
    CFixedLenVecPlayer4<CHand> hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.mHand(seat);
    const TContract contract = SoundContract(rng);
    how = "set-up " + std::to_string(setUp) + (supervisor ? " at a table that only supervises" : "");
    switch (setUp) {
    case 0: break;  // no deal yet
    case 1: t.mDeal(deal, Between(rng, NORTH, WEST)); break;
    case 2: t.mDealNumber(Between(rng, 1, 1000000)); break;
    case 3:
    case 4: t.mStatus(CV_NEXT_DEAL_NORMAL); break;
    case 5: t->mSetKnownDealAndContract(deal, contract); break;
    case 6: t->mSetDealAndContract(hands, contract); break;
    default: t->mSetDealContractAndPlay(hands, contract, RandomCard(*t, rng)); break;
    }
    return table;
}

} // namespace

// 100,000 sequences in four runs of their own seeds, which ctest runs side
// by side.
class TableCommandProperty : public testing::TestWithParam<unsigned> {};

TEST_P(TableCommandProperty, NoCommandThrowsAndARefusalChangesNothing)
{
    std::mt19937 rng(GetParam());
    CTableCommand command;
    command.m_pairProfile = RandomPlayer();
    for (int sequence = 0; sequence < 25000; ++sequence) {
        std::string how;
        const auto table = SetUpTable(rng, how);
        CTableDriver& t = *table;
        const int commands = Between(rng, 1, 30);
        for (int n = 0; n < commands; ++n) {
            RandomCommand(command, *t, rng);
            const TTableView before(*t);
            std::pair<int, int> answer;
            try {
                answer = t->mProcessCommand(command);
            } catch (const std::exception& e) {
                FAIL() << "sequence " << sequence << " (" << how << "), command " << n << " in state "
                       << before.m_state << ": " << Describe(command) << " threw " << e.what();
            }
            if (answer.second != TS_NO_ERROR)
                ASSERT_TRUE(TTableView(*t) == before)
                    << "sequence " << sequence << " (" << how << "), command " << n << " in state " << before.m_state
                    << ": " << Describe(command) << " refused with " << answer.second << " but changed the table";
            ASSERT_EQ(answer.first, t->m_nextVerb);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, TableCommandProperty, testing::Values(58u, 59u, 60u, 61u));
