/*
 * Solves a card ending by playing out every line, North-South maximising their own tricks and
 * East-West minimising them. Each query copies the ending into working arrays and builds a fresh
 * oracle, whose two search methods call each other: one plays and scores a trick card by card, the
 * other looks up or stores the result once a trick is complete. The count is kept for North-South
 * throughout and turned into the asking side's only at the end.
 */
#include "tests/analysis/DoubleDummyOracle.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace test {

namespace {

// Holds 13 bits per suit, 52 per seat. Trump is left out because one oracle serves one strain.
struct TKey {
    std::uint64_t seat[4];
    int leader;
    bool operator==(const TKey&) const = default;
};

struct TKeyHash {
    std::size_t operator()(const TKey& k) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(k.leader);
        for (std::uint64_t s : k.seat)
            h = (h ^ s) * 0x100000001b3ULL + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

class COracle {
public:
    explicit COracle(TStrain trump) : m_Trump(trump) {}

    // North-South tricks from a position with `count` cards in the trick.
    int mNorthSouth(int (&hold)[4][4], TPlayer leader, TCard (&trick)[4], int count)
    {
        if (count == 4) {
            int winner = 0;
            for (int j = 1; j < 4; ++j) {
                const TCard& c = trick[j];
                const TCard& w = trick[winner];
                // A discard satisfies neither test, and at notrump no suit equals m_Trump, so only
                // the suit led can win.
                if ((c.suit == w.suit && c.rank > w.rank) || (c.suit == m_Trump && w.suit != m_Trump))
                    winner = j;
            }
            const TPlayer seat = (leader + winner) % 4;
            const int won = seat % 2 == NORTH_SOUTH ? 1 : 0;
            bool empty = true;
            for (auto& h : hold)
                for (int x : h)
                    empty = empty && x == 0;
            // Recursion must stop here: with no cards left there are no moves, and the starting
            // value of best would come back as a result.
            if (empty)
                return won;
            return won + mTrickStart(hold, seat);
        }
        const TPlayer seat = (leader + count) % 4;
        const bool maximise = seat % 2 == NORTH_SOUTH;
        int best = maximise ? -1 : 99;
        for (const TCard& card : mMoves(hold, seat, trick, count)) {
            // All levels share hold, so the card taken out here must be put back before the next
            // move is tried.
            hold[seat][card.suit] &= ~card.rank;
            trick[count] = card;
            const int v = mNorthSouth(hold, leader, trick, count + 1);
            hold[seat][card.suit] |= card.rank;
            best = maximise ? std::max(best, v) : std::min(best, v);
        }
        return best;
    }

private:
    int mTrickStart(int (&hold)[4][4], TPlayer leader)
    {
        TKey key{{}, leader};
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s)
                key.seat[seat] |= static_cast<std::uint64_t>(hold[seat][s]) << (13 * s);
        const auto found = m_Memo.find(key);
        if (found != m_Memo.end())
            return found->second;
        TCard trick[4];
        const int v = mNorthSouth(hold, leader, trick, 0);
        m_Memo.emplace(key, v);
        return v;
    }

    // Legal cards, one of every run of cards that nothing still in play
    // separates.
    std::vector<TCard> mMoves(const int (&hold)[4][4], TPlayer seat, const TCard (&trick)[4], int count) const
    {
        int inPlay[4] = {};
        for (int other = 0; other < 4; ++other)
            if (other != seat)
                for (int s = 0; s < 4; ++s)
                    inPlay[s] |= hold[other][s];
        // Cards already in this trick still separate ranks, since beating them matters; cards of
        // earlier tricks no longer do.
        for (int j = 0; j < count; ++j)
            inPlay[trick[j].suit] |= trick[j].rank;
        std::vector<TCard> moves;
        const bool follows = count > 0 && hold[seat][trick[0].suit] != 0;
        for (int s = 0; s < 4; ++s) {
            if (follows && s != trick[0].suit)
                continue;
            int previous = 0;
            for (int bit = 4096; bit; bit >>= 1) {
                if (!(hold[seat][s] & bit))
                    continue;
                // Holding queen and ten, the mask at the ten leaves just the jack's bit: if
                // another hand or the trick has the jack, the ten is a move of its own, otherwise
                // the queen stands for both.
                const bool touching = previous && !(inPlay[s] & (previous - 1) & ~(2 * bit - 1));
                if (!touching)
                    moves.push_back(TCard{s, bit});
                // Updated for skipped cards too, so king, queen and jack chain into one run.
                previous = bit;
            }
        }
        return moves;
    }

    TStrain m_Trump;
    std::unordered_map<TKey, int, TKeyHash> m_Memo;
};

int mSideTricks(const TEnding& ending, const TCard* first)
{
    int hold[4][4];
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            hold[seat][s] = ending.holdings[seat][s];
    TCard trick[4];
    const int count = static_cast<int>(ending.trick.size());
    for (int j = 0; j < count; ++j)
        trick[j] = ending.trick[j];
    // With North to play and two cards down, (0 - 2 + 4) % 4 gives South as leader.
    const TPlayer leader = (ending.seatToPlay - count + 4) % 4;
    COracle oracle(ending.trump);
    int northSouth;
    if (first) {
        hold[ending.seatToPlay][first->suit] &= ~first->rank;
        trick[count] = *first;
        northSouth = oracle.mNorthSouth(hold, leader, trick, count + 1);
    } else {
        northSouth = oracle.mNorthSouth(hold, leader, trick, count);
    }
    // Counted from the untouched ending, before first leaves the hand. The seat has yet to play to
    // this trick, so its cards equal the tricks left: if North-South take 2 of 5, East-West take
    // 3.
    int remaining = 0;
    for (int s = 0; s < 4; ++s)
        remaining += __builtin_popcount(static_cast<unsigned>(ending.holdings[ending.seatToPlay][s]));
    return ending.seatToPlay % 2 == NORTH_SOUTH ? northSouth : remaining - northSouth;
}

} // namespace

int OracleTricks(const TEnding& ending) { return mSideTricks(ending, nullptr); }

int OracleTricksAfter(const TEnding& ending, const TCard& card) { return mSideTricks(ending, &card); }

// Unlike mMoves, touching cards are all listed, so a caller can look up the exact card.
std::vector<TCard> LegalCards(const TEnding& ending)
{
    std::vector<TCard> cards;
    const int* hold = ending.holdings[ending.seatToPlay];
    const bool follows = !ending.trick.empty() && hold[ending.trick[0].suit] != 0;
    for (int s = 0; s < 4; ++s)
        if (!follows || s == ending.trick[0].suit)
            for (int bit = 4096; bit; bit >>= 1)
                if (hold[s] & bit)
                    cards.push_back(TCard{s, bit});
    return cards;
}

} // namespace test
