// The cards a defender's carding allows it to play at any point: the lead
// conventions when it leads, unblocking, attitude, count, odd/even and
// Smith signals when it follows, the trump signal, suit-preference and
// other discards, and the follow-ups after its own spot-card lead.
//
// The same answer serves the defenders' own play and, on sampled layouts,
// the judgement of how likely a layout is, so it reads only the position's
// past and never the cards after it.

#include "play/LeadsAndSignals.h"

#include "play/PlayUt.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace rankbits;

constexpr int kSpots = 0xFF;                      // deuce to nine
constexpr int kHonours = WHOLE_SUIT & ~kSpots;    // ten to ace

// The signal options the rules read, by topic.
enum TTopic {
    kSpotLeadVsNotrump = 0,
    kSpotLeadVsSuit = 1,
    kSignalToPartnersLead = 2,
    kPrimarySignal = 3,
    kFirstDiscardRelevant = 4,
    kFirstDiscard = 5,
    kAttitudeHighCard = 6,
    kCountHighLow = 7,
    kTrumpSignal = 8,
    kCountToOpponentsLead = 9,
    kSmithByLeadersPartner = 10,
    kSmithByLeader = 11,
};

template <std::size_t N>
int PatternIndex(const std::array<std::string_view, N>& patterns, std::string_view name)
{
    const auto found = std::find(patterns.begin(), patterns.end(), name);
    if (found == patterns.end())
        throw std::logic_error("CLeadsAndSignals::mCardsToPlay(): no lead pattern " + std::string(name));
    return static_cast<int>(found - patterns.begin());
}

// The lead-table entries the rules read, by their patterns' texts.
struct TPatterns {
    int ntAKx, ntAK, ntAKJx, ntAJT9, ntAQJx, ntAT9x, ntAKJT, ntAKQT, ntKQT9, ntQT9x, ntKQx, ntQJx, ntXxx, ntXxxx;
    int suitKQx, suitAKx, suitQJx, suitXxx, suitXxxx;
};

const TPatterns& Patterns()
{
    static const TPatterns patterns = [] {
        const auto& nt = CLeadsAndSignals::sLeadHoldingsVsNotrump;
        const auto& st = CLeadsAndSignals::sLeadHoldingsVsSuit;
        return TPatterns{
            PatternIndex(nt, "AKx+"), PatternIndex(nt, "AK"),   PatternIndex(nt, "AKJx"), PatternIndex(nt, "AJT9"),
            PatternIndex(nt, "AQJx"), PatternIndex(nt, "AT9x"), PatternIndex(nt, "AKJT"), PatternIndex(nt, "AKQT"),
            PatternIndex(nt, "KQT9"), PatternIndex(nt, "QT9x"), PatternIndex(nt, "KQx"),  PatternIndex(nt, "QJx"),
            PatternIndex(nt, "xxx"),  PatternIndex(nt, "xxxx"), PatternIndex(st, "KQx+"), PatternIndex(st, "AKx+"),
            PatternIndex(st, "QJx+"), PatternIndex(st, "xxx"),  PatternIndex(st, "xxxx"),
        };
    }();
    return patterns;
}

int Highest(int mask) { return CUt::mHighestCardBit(mask); }
int Lowest(int mask) { return CUt::mLowestCard(mask); }
// Of every run of adjacent ranks, its lowest card.
int BottomOfRuns(int mask) { return mask & ~(mask << 1); }

// What the completed tricks tell of one seat and one suit.
struct THistory {
    int sideLeads = 0;        // tricks led by declarer or dummy
    int suitLeads = 0;        // tricks led in the suit
    int ownSuitLeads = 0;     // of those, led by the seat
    int ownPlays = 0;         // tricks in which the seat played the suit
    int lastOwnRank = 0;      // its last card of the suit
    int discards = 0;         // tricks in which it neither followed nor ruffed
    int suitGone = 0;         // the suit's cards played
    int leadSuitGone = 0;     // the opening lead's suit's cards played
    bool threeOddSuits = false;
};

THistory Gather(TSuit suit, const CLeadsAndSignals::TPlayRecord& play,
                const CLeadsAndSignals::TTrickLeaders& trickLeaders, int trick, const CHand& hand, TPlayer seat,
                TPlayer declarer, TStrain trump)
{
    THistory h;
    const TPlayer dummy = (declarer + 2) % 4;
    const TSuit openingSuit = trick > 0 ? play(0, 0).suit : NOBODY;
    int startLength[4] = {hand.m_lengths[CLUBS], hand.m_lengths[DIAMONDS], hand.m_lengths[HEARTS],
                          hand.m_lengths[SPADES]};
    for (int t = 0; t < trick; ++t) {
        const TPlayer leader = trickLeaders[t];
        const TSuit led = play(t, 0).suit;
        if (leader == declarer || leader == dummy)
            ++h.sideLeads;
        if (led == suit) {
            ++h.suitLeads;
            if (leader == seat)
                ++h.ownSuitLeads;
        }
        for (int p = 0; p < 4; ++p) {
            const TCard& card = play(t, p);
            if (card.suit == suit)
                h.suitGone |= card.rank;
            if (card.suit == openingSuit)
                h.leadSuitGone |= card.rank;
        }
        const TCard& own = play(t, (seat - leader + 4) % 4);
        ++startLength[own.suit];
        if (own.suit == suit) {
            ++h.ownPlays;
            h.lastOwnRank = own.rank;
        }
        if (leader != seat && own.suit != led && own.suit != trump)
            ++h.discards;
    }
    h.threeOddSuits = (startLength[CLUBS] % 2) + (startLength[DIAMONDS] % 2) + (startLength[HEARTS] % 2) >= 2;
    return h;
}

// The choices of one seat's signals over a set of its cards.
struct TSignaller {
    const CLeadsAndSignals::TSignals& signals;
    int length; // the seat's present length in the suit

    // High-low shows the length's parity that the partnership chose.
    int mCountCard(int cards) const
    {
        const bool even = length % 2 == 0;
        const bool high = even == (signals[kCountHighLow] == 0);
        return high ? Highest(cards) : Lowest(cards);
    }
    int mAttitudeCard(int cards, bool encourage) const
    {
        const bool high = encourage == (signals[kAttitudeHighCard] == 0);
        return high ? Highest(cards) : Lowest(cards);
    }
    // Odd cards encourage, even ones discourage; 0 when none is held.
    static int mOddEvenCard(int cards, bool encourage)
    {
        static constexpr int kEncouraging[] = {0x2, 0x8, 0x20, 0x80, 0x40, 0x10, 0x4, 0x1};
        static constexpr int kDiscouraging[] = {0x1, 0x4, 0x10, 0x40, 0x80, 0x20, 0x8, 0x2};
        for (int card : encourage ? kEncouraging : kDiscouraging)
            if (cards & card)
                return card;
        return 0;
    }
};

// Whether third hand welcomes partner's lead, by the card led and the
// honours it holds.
bool Encourages(int led, int holding, const CHand& hand, const CHand& dummyHand, TSuit suit, TStrain trump,
                const CLeadsAndSignals::TSuitLeads& leadsVsSuit, const CLeadsAndSignals::TNotrumpLeads& leadsVsNotrump)
{
    const TPatterns& p = Patterns();
    auto holds = [holding](int cards) { return (holding & cards) != 0; };
    if (trump == NOTRUMP) {
        switch (led) {
        case A: return holds(K) || (holds(Q) && leadsVsNotrump[p.ntAKx] == 0);
        case K: return holds(A | Q) || (holds(J) && leadsVsNotrump[p.ntKQx] == 0);
        case Q: return holds(A | K | J) || (holds(T) && leadsVsNotrump[p.ntQJx] == 0);
        case J: return holds(A | K | Q);
        case T: return holds(A | K | Q | J);
        default: return holds(A | K | Q);
        }
    }
    // A doubleton with a trump beside it wants a ruff.
    if (CUt::mCardsHeld(holding) == 2 && hand.m_lengths[trump] > 0)
        return true;
    switch (led) {
    case A: return holds(K) || (holds(Q) && leadsVsSuit[p.suitAKx] == 0);
    case K: return holds(A | Q) || (holds(J) && leadsVsSuit[p.suitKQx] == 0);
    case Q: return holds(A | K | J) || (holds(T) && leadsVsSuit[p.suitQJx] == 0);
    case J: return holds(A | K | Q);
    case T:
        return holds(A | K) || (holding & (Q | J)) == (Q | J) || (holds(Q) && (dummyHand.m_holdings[suit] & J));
    default: return holds(A | K);
    }
}

// Third hand's unblock at notrump when partner's lead asks for it: the lone
// honour that would stand in the way; 0 when none applies.
int Unblock(int led, int holding, int dummyHolding, int suitGone, const CLeadsAndSignals::TNotrumpLeads& leads)
{
    const TPatterns& p = Patterns();
    auto clear = [&](int honours) { return ((suitGone | dummyHolding) & honours) == 0; };
    if (led == A) {
        const bool aceDeniesKing = leads[p.ntAKx] != 0 && leads[p.ntAK] != 0 && leads[p.ntAKJx] != 0 &&
                                   leads[p.ntAJT9] != 0 && leads[p.ntAQJx] != 0 && leads[p.ntAT9x] != 0;
        if (!aceDeniesKing || !clear(K | Q | J | T))
            return 0;
        if (leads[p.ntAKJT] == 0 && (holding & (K | Q | J | T)) == Q)
            return Q;
        if (leads[p.ntAKQT] == 0 && (holding & (K | Q | J | T)) == J)
            return J;
        return 0;
    }
    if (led == Q && leads[p.ntQT9x] != 0 && leads[p.ntKQT9] == 1 && (holding & (K | J | T | N9)) == J &&
        clear(K | J | T | N9))
        return J;
    return 0;
}

} // namespace

int CLeadsAndSignals::mCardsToPlay(const TSuit& suit, const TPlayRecord& play, const TTrickLeaders& trickLeaders,
                                   const int& trick, const int& cardsInTrick, const CHand& hand,
                                   const CHand& dummyHand, const TSuitLeads& leadsVsSuit,
                                   const TNotrumpLeads& leadsVsNotrump, const TSignals& signals, const TPlayer& seat,
                                   const TPlayer& declarer, const int& level, const TStrain& trump,
                                   const bool& countKnown)
{
    const int H = hand.m_holdings[suit];
    if (CUt::mCardsHeld(H) <= 1)
        return H;

    const bool notrump = trump == NOTRUMP;
    const bool trumpSuit = !notrump && suit == trump;
    const THistory history = Gather(suit, play, trickLeaders, trick, hand, seat, declarer, trump);
    const TSignaller signaller{signals, CUt::mCardsHeld(H)};
    const TCard lead = cardsInTrick > 0 ? play(trick, 0) : TCard{};

    // The first round of the suit, and the trumps of a seat that has ruffed
    // when trumps are led for the first time.
    const bool trumpsLedAfterRuff =
        trumpSuit && cardsInTrick > 0 && lead.suit == trump && signals[kTrumpSignal] != 1;
    const bool firstRound = history.suitLeads == 0 && (history.ownPlays == 0 || trumpsLedAfterRuff);
    if (!firstRound) {
        // After one spot-card lead of its own the seat keeps to the length
        // its lead promised.
        if (history.ownSuitLeads != 1 || history.ownPlays != 1 || history.lastOwnRank >= T)
            return H;
        if (signals[notrump ? kSpotLeadVsNotrump : kSpotLeadVsSuit] == 0)
            return (H & kHonours) | Lowest(H);
        const TPatterns& p = Patterns();
        const int middleFromThree = notrump ? leadsVsNotrump[p.ntXxx] : leadsVsSuit[p.suitXxx];
        const int secondFromFour = notrump ? leadsVsNotrump[p.ntXxxx] : leadsVsSuit[p.suitXxxx];
        if (CUt::mCardsHeld(H) == 2 && H < T && middleFromThree == 1)
            return Highest(H);
        if (CUt::mCardsHeld(H) == 3 && H < T && secondFromFour == 1)
            return Highest(H);
        return H;
    }

    if (cardsInTrick == 0)
        return mCardToLead(suit, hand, leadsVsSuit, leadsVsNotrump, signals, level, trump);

    if (lead.suit != suit) {
        // Ruffing: any trump, equals being alike.
        if (trumpSuit)
            return BottomOfRuns(H);
        const int honours = H & kHonours;
        const int spots = H & kSpots;
        if (history.discards >= 1)
            return spots != 0 ? honours | signaller.mCountCard(spots) : honours;
        if (signals[kFirstDiscardRelevant] == 1 || CUt::mCardsHeld(spots) < 2)
            return H;
        const bool topHonour = (H & (A | K | Q)) != 0;
        switch (signals[kFirstDiscard]) {
        case 0: return honours | signaller.mAttitudeCard(spots, topHonour);
        case 1: return honours | signaller.mCountCard(spots);
        case 2: return honours | TSignaller::mOddEvenCard(spots, topHonour);
        default: {
            // Suit preference between the two suits that are neither this
            // one nor the one led, the lower one on equal values.
            TSuit others[2];
            int n = 0;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != suit && s != lead.suit)
                    others[n++] = s;
            const int lowerValue =
                mSuitHoldingClass(others[0], play, trick, cardsInTrick, hand, dummyHand, seat, declarer);
            const int higherValue =
                mSuitHoldingClass(others[1], play, trick, cardsInTrick, hand, dummyHand, seat, declarer);
            const TSuit preferred = higherValue > lowerValue ? others[1] : others[0];
            TSuit named = others[1];
            if (signals[kFirstDiscard] == 4) {
                // Revolving: the high card names the next of the two above
                // this suit, going round.
                for (int step = 1; step <= 2; ++step) {
                    const TSuit s = (suit + step) % 4;
                    if (s == others[0] || s == others[1]) {
                        named = s;
                        break;
                    }
                }
            }
            return honours | (named == preferred ? Highest(spots) : Lowest(spots));
        }
        }
    }

    // Following suit: the card now winning the trick, and the seat's cards
    // that could still matter (high) against those that only signal (low).
    TCard winner = lead;
    for (int p = 1; p < cardsInTrick; ++p) {
        const TCard& card = play(trick, p);
        if (CUt::mBeats(card, winner, trump))
            winner = card;
    }
    const int W = winner.rank;
    const bool ruffed = winner.suit != suit;
    int high = 0;
    int low = 0;
    if (ruffed || H < W) {
        low = H & kSpots;
    } else if (W < T && cardsInTrick == 3) {
        high = H & CUt::mRanksAbove(W);
        low = H & ~high;
    } else if (W < T && seat == (declarer + 1) % 4) {
        // Dummy still plays: what it can put on decides which cards count.
        const int dummyHolding = dummyHand.m_holdings[suit];
        int x = W;
        if (W < N9 && Highest(dummyHolding) > W)
            x = std::min(Highest(dummyHolding), N9);
        if (Lowest(dummyHolding) > x)
            x = Lowest(dummyHolding);
        high = H & CUt::mRanksAtOrAbove(x);
        low = x < T ? H & ~high : H & kSpots;
    } else if (W < T) {
        high = H & CUt::mRanksAtOrAbove(std::max(W, N9));
        low = H & ~high;
    } else {
        high = H & CUt::mRanksAbove(W);
        low = H & kSpots;
    }
    high = BottomOfRuns(high);

    if (notrump && cardsInTrick == 2) {
        const int unblock = Unblock(lead.rank, H, dummyHand.m_holdings[suit], history.suitGone, leadsVsNotrump);
        if (unblock != 0)
            return unblock;
    }
    if (CUt::mCardsHeld(low) <= 1)
        return high | low;

    if (cardsInTrick == 2) {
        // Partner led: third hand signals.
        if (signals[kSignalToPartnersLead] == 1)
            return high | low;
        if (signals[kPrimarySignal] == 0)
            return high | signaller.mCountCard(low);
        const bool encourage =
            Encourages(lead.rank, H, hand, dummyHand, suit, trump, leadsVsSuit, leadsVsNotrump);
        if (signals[kPrimarySignal] == 1)
            return high | signaller.mAttitudeCard(low, encourage);
        const int oddEven = TSignaller::mOddEvenCard(low, encourage);
        return oddEven != 0 ? high | oddEven : H;
    }

    // An opponent led: second or fourth hand.
    if (signals[kTrumpSignal] != 1 && trumpSuit) {
        bool highLow = false;
        if (signals[kTrumpSignal] == 2)
            highLow = hand.m_lengths[trump] >= 3;
        else
            highLow = history.threeOddSuits;
        return high | (highLow ? Highest(low) : Lowest(low));
    }
    if (notrump && trick > 0 && history.sideLeads == 0 &&
        !mIsSequenceHolding(suit, play, trickLeaders, trick, cardsInTrick, dummyHand, seat, declarer, trump,
                            history.suitLeads)) {
        const TSuit openingSuit = play(0, 0).suit;
        const int openingHolding = hand.m_holdings[openingSuit];
        // Smith: the first card played in declarer's suit tells partner
        // whether to go on with the opening lead's suit.
        if (seat == (declarer + 3) % 4 && signals[kSmithByLeadersPartner] != 0) {
            const TCard& first = play(0, (seat - trickLeaders[0] + 4) % 4);
            const bool heldHigher = first.rank < Highest(openingHolding);
            const bool lowFirst = heldHigher == (signals[kSmithByLeadersPartner] == 1);
            return high | (lowFirst ? Lowest(low) : Highest(low));
        }
        if (seat == (declarer + 1) % 4 && signals[kSmithByLeader] != 0) {
            const int topOut = Highest(WHOLE_SUIT & ~history.leadSuitGone);
            const bool holdsTop = (openingHolding & topOut) != 0;
            const bool lowFirst = holdsTop == (signals[kSmithByLeader] == 1);
            return high | (lowFirst ? Lowest(low) : Highest(low));
        }
    }
    if (signals[kCountToOpponentsLead] == 0 && !trumpSuit && !countKnown)
        return high | signaller.mCountCard(low);
    return high | low;
}
