/*
 * Builds card positions for the solver tests and turns them into the arguments the solver takes.
 * An ending comes either from a whole deal or from a random one, and holds just the cards in hand,
 * the current trick, the trump and the seat to play. The played cards and the trick count are
 * derived from these on each solve, so a test cannot let them disagree.
 */
#include "tests/analysis/DoubleDummyTestSupport.h"

#include "model/Ut.h"

#include <algorithm>
#include <sstream>

namespace test {

TSolverArguments ArgumentsOf(const TEnding& ending)
{
    TSolverArguments a;
    int seen[4] = {};
    int inHand = 0;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            a.hands[seat].m_holdings[s] = ending.holdings[seat][s];
            a.hands[seat].m_lengths[s] = __builtin_popcount(static_cast<unsigned>(ending.holdings[seat][s]));
            seen[s] |= ending.holdings[seat][s];
        }
    for (int s = 0; s < 4; ++s)
        inHand += a.hands[ending.seatToPlay].m_lengths[s];
    for (std::size_t i = 0; i < ending.trick.size(); ++i) {
        a.trick[static_cast<int>(i)] = ending.trick[i];
        seen[ending.trick[i].suit] |= ending.trick[i].rank;
    }
    // A card in no hand and not in the current trick must have gone in an earlier one.
    for (int s = 0; s < 4; ++s)
        a.played[s] = WHOLE_SUIT & ~seen[s];
    // The seat to play has yet to add to the current trick, so its cards equal the tricks left: 3
    // cards give 10 played.
    a.tricksPlayed = 13 - inHand;
    return a;
}

// Each seat gets `cards` cards, at most 13, before the trick; those who play to it end with one
// fewer.
TEnding RandomEnding(std::mt19937& random, int cards, int inTrick, TStrain trump, TPlayer leader)
{
    std::vector<TCard> pack;
    for (int s = 0; s < 4; ++s)
        for (int bit = 1; bit <= ACE; bit <<= 1)
            pack.push_back(TCard{s, bit});
    std::shuffle(pack.begin(), pack.end(), random);
    TEnding ending;
    ending.trump = trump;
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < cards; ++i) {
            const TCard& c = pack[seat * cards + i];
            ending.holdings[seat][c.suit] |= c.rank;
        }
    ending.seatToPlay = leader;
    for (int k = 0; k < inTrick; ++k) {
        // Legality depends on the trick so far and the seat's hand, so both are updated before the
        // next draw.
        const std::vector<TCard> legal = LegalCards(ending);
        const TCard card = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        ending.holdings[ending.seatToPlay][card.suit] &= ~card.rank;
        ending.trick.push_back(card);
        ending.seatToPlay = (ending.seatToPlay + 1) % 4;
    }
    return ending;
}

TDoubleDummyResult SolveEnding(CDoubleDummyContext& context, const TEnding& ending)
{
    const TSolverArguments a = ArgumentsOf(ending);
    return context.mSolve(1000000, a.hands, a.played, ending.seatToPlay, ending.trump, a.tricksPlayed,
                          static_cast<int>(ending.trick.size()), a.trick, 0, 13);
}

TEnding EndingOfDeal(const CDeal& deal, TStrain trump, TPlayer leader)
{
    TEnding ending;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            ending.holdings[seat][s] = deal.mHand(seat).m_holdings[s];
    ending.trump = trump;
    ending.seatToPlay = leader;
    return ending;
}

std::string CardText(int suit, int rank)
{
    std::ostringstream out;
    CUt::mWriteCard(out, TCard{suit, rank});
    return out.str();
}

} // namespace test
