// The card a partnership leads from a holding: its stored lead entry for the
// holding's pattern, its length signal, or both. The patterns are tried
// from the strongest combination down; each test looks only at the bits of
// its mask, so the order of the rows matters.

#include "play/LeadsAndSignals.h"
#include "play/PlayUt.h"

#include <bit>

namespace {

using namespace rankbits;

// No named pattern fits: the holding falls to the rows by honour and length.
constexpr int kNoPattern = -1;

// The suit pattern and notrump pattern numbers of the rows both tables share.
constexpr int kHonourThree = 6;  // "Hxx"
constexpr int kHonourFour = 7;   // "Hxxx"

// One holding to lead from.
struct TLead {
    int h;      // the holding
    int n;      // its length
    bool slam;  // the contract is at the six or seven level
    int small;  // the small card of the length signal

    int mNth(int k) const { return CUt::mNthHighestCard(k, h); }
    int mWithAce(int cards) const { return cards | (h & A); }
};

// The columns of the pattern rows: entry 0, 1, 2, and 3 or more.
template <class TLeads>
int Pick(const TLeads& leads, int pattern, int first, int second, int third, int later)
{
    const int entry = leads[pattern];
    if (entry <= 0)
        return first;
    if (entry == 1)
        return second;
    return entry == 2 ? third : later;
}

// The length signal's card: third and fifth best, fourth best, or (against
// notrump only) the lowest.
int SmallCard(int h, int n, int option, bool notrump)
{
    if (option == 0)
        return CUt::mNthHighestCard(n <= 4 ? 3 : 5, h);
    if (notrump && option == 2)
        return CUt::mLowestCard(h);
    return CUt::mNthHighestCard(n <= 3 ? 3 : 4, h);
}

int LeadVsNotrump(const TLead& d, const CLeadsAndSignals::TNotrumpLeads& e)
{
    const int h = d.h;
    const int n = d.n;
    const int s = d.small;
    const int top5 = h & (A | K | Q | J | T);
    const int top6 = top5 | (h & N9);
    auto nth = [&](int k) { return d.mNth(k); };
    // A named card while the holding is short, the fourth best once it is long.
    auto orFourth = [&](int card) { return n < 4 ? card : nth(4); };

    if (top5 == (A | K | Q | T) || (top5 == (A | K | Q) && n >= 7))
        return Pick(e, 20, A, K, Q, nth(4));
    if (top5 == (A | K | J | T) || (top5 == (A | K | J) && n >= 7))
        return Pick(e, 19, A, K, J, nth(4));
    if (top5 == (A | K | J))
        return Pick(e, 10, A, K, J, orFourth(J));
    if (h == (A | K))
        return Pick(e, 9, A, K, K, K);
    if ((h & (A | K)) == (A | K))
        return Pick(e, 8, A | s, K | s, s, s);
    if ((h & (A | K | Q | J)) == (A | Q | J))
        return Pick(e, 15, A, A | Q, A | J, n < 4 ? A | J : A | nth(4));
    if (top5 == (A | J | T))
        return Pick(e, 11, A, A | J, A | T, orFourth(A | T));
    if (top6 == (A | T | N9))
        return Pick(e, 16, A, A | T, A | N9, A | N9);
    if (top6 == (K | Q | T | N9))
        return Pick(e, 17, K, Q, T, N9);
    if ((h & (A | K | Q | J)) == (K | Q | J))
        return Pick(e, 12, K, Q, J, orFourth(J));
    if (top5 == (K | Q | T))
        return Pick(e, 26, K, Q, T, orFourth(T));
    if (top5 == (K | Q)) {
        if (n < 4) {
            const int third = n < 3 ? K : nth(3);
            return Pick(e, 23, K, Q, third, third);
        }
        // K-Q-x-x: the small card below slam, an honour in a slam.
        return d.slam ? Pick(e, 23, K, Q, K, K) : s;
    }
    if (top5 == (K | J | T))
        return Pick(e, 21, K, J, T, orFourth(T));
    if (top6 == (K | T | N9))
        return Pick(e, 22, K, T, N9, orFourth(N9));
    if (top5 == (Q | J | T))
        return Pick(e, 13, Q, J, T, orFourth(T));
    if (top6 == (Q | J | N9))
        return Pick(e, 27, Q, J, N9, orFourth(N9));
    if (top6 == (Q | J)) {
        if (n < 4) {
            const int third = n < 3 ? Q : nth(3);
            return Pick(e, 24, Q, J, third, third);
        }
        const int third = d.slam ? Q : s;
        return Pick(e, 24, d.slam ? Q : Q | s, d.slam ? J : J | s, third, third);
    }
    if ((h & (K | Q | J | T | N9)) == (Q | T | N9))
        return Pick(e, 18, d.mWithAce(Q), d.mWithAce(T), d.mWithAce(N9), (h & A) ? A : N9);
    if ((h & (J | T | N9)) == (J | T | N9))
        return Pick(e, 14, J, T, N9, orFourth(N9));
    if ((h & (J | T | E8)) == (J | T | E8))
        return Pick(e, 28, J, T, E8, orFourth(E8));
    if (top6 == (J | T)) {
        if (n < 4) {
            const int third = n < 3 ? J : nth(3);
            return Pick(e, 25, J, T, third, third);
        }
        const int third = d.slam ? J : s;
        return Pick(e, 25, d.slam ? J : J | s, d.slam ? T : T | s, third, third);
    }
    if ((h & (Q | J | T | N9)) == (T | N9)) {
        const int third = n < 3 ? T : s;
        return Pick(e, 5, T, N9, third, third);
    }
    if (top6 == T && n > 2)
        return Pick(e, 4, T, nth(2), s, s);
    if ((h & (Q | J | T | N9 | E8)) == (N9 | E8)) {
        const int third = d.mWithAce(n < 3 ? N9 : s);
        return Pick(e, 30, d.mWithAce(N9), d.mWithAce(E8), third, third);
    }
    if (top6 == N9 && n > 2)
        return Pick(e, 29, N9, nth(2), s, s);
    return kNoPattern;
}

int LeadVsSuit(const TLead& d, const CLeadsAndSignals::TSuitLeads& e)
{
    const int h = d.h;
    const int n = d.n;
    const int s = d.small;
    auto nth = [&](int k) { return d.mNth(k); };
    auto orFourth = [&](int card) { return n < 4 ? card : nth(4); };

    if (h == (A | K))
        return Pick(e, 10, A, K, K, K);
    if ((h & (A | K)) == (A | K))
        return Pick(e, 9, A, K, s, s);
    if ((h & (A | K | Q | J)) == (A | Q | J))
        return Pick(e, 17, A, A | Q, A | J, A | J);
    if ((h & (A | K | Q | J | T)) == (A | J | T))
        return Pick(e, 18, A, A | J, A | T, A | T);
    if ((h & (A | K | Q | J | T | N9)) == (A | T | N9))
        return Pick(e, 19, A, A | T, A | N9, A | N9);
    if ((h & (K | Q | J | T | N9)) == (K | Q | T | N9))
        return Pick(e, 13, K, Q, T, N9);
    if ((h & (K | Q | J | T)) == (K | Q | T))
        return Pick(e, 21, K, Q, T, orFourth(T));
    if (h == (K | Q))
        return Pick(e, 24, K, Q, Q, Q);
    if ((h & (K | Q)) == (K | Q)) {
        const int third = n < 3 ? K : nth(3);
        return Pick(e, 8, K, Q, third, third);
    }
    if ((h & (K | J | T)) == (K | J | T))
        return Pick(e, 14, K, J, T, orFourth(J));
    if ((h & (K | T | N9)) == (K | T | N9))
        return Pick(e, 15, K, T, N9, orFourth(T));
    if ((h & (Q | J | T | N9)) == (Q | J | N9))
        return Pick(e, 22, Q, J, N9, orFourth(N9));
    if (h == (Q | J))
        return Pick(e, 25, Q, J, J, J);
    if ((h & (Q | J)) == (Q | J)) {
        const int third = n < 3 ? Q : nth(3);
        return Pick(e, 11, Q, J, third, third);
    }
    if ((h & (Q | T | N9)) == (Q | T | N9)) {
        const int later = (h & A) ? (n < 5 ? A | T : A | nth(5)) : orFourth(T);
        return Pick(e, 16, d.mWithAce(Q), d.mWithAce(T), d.mWithAce(N9), later);
    }
    if ((h & (J | T | N9)) == (J | T | N9))
        return Pick(e, 12, J, T, nth(3), nth(3));
    if ((h & (J | T | E8)) == (J | T | E8))
        return Pick(e, 23, J, T, nth(3), n < 4 ? nth(3) : nth(4));
    if (h == (J | T))
        return Pick(e, 26, J, T, T, T);
    if ((h & (J | T)) == (J | T)) {
        if (n < 4) {
            const int third = n < 3 ? J : nth(3);
            return Pick(e, 20, J, T, third, third);
        }
        return Pick(e, 20, J | s, T | s, s, s);
    }
    if (h == (T | N9))
        return Pick(e, 27, T, N9, N9, N9);
    if ((h & (Q | J | T | N9)) == (T | N9)) {
        const int third = n < 3 ? T : s;
        return Pick(e, 5, T, N9, third, third);
    }
    if ((h & (A | K | Q | J | T | N9)) == T && n > 2)
        return Pick(e, 4, T, nth(2), s, s);
    if ((h & (Q | J | T | N9 | E8)) == (N9 | E8)) {
        const int third = d.mWithAce(n < 3 ? N9 : s);
        return Pick(e, 29, d.mWithAce(N9), d.mWithAce(E8), third, third);
    }
    if ((h & (A | K | Q | J | T | N9)) == N9 && n > 2)
        return Pick(e, 28, N9, nth(2), s, s);
    return kNoPattern;
}

// The rows both tables share, by honours and length: "Hxx", "Hxxx" and "xx"
// to "xxxxx" carry the same pattern numbers in both.
template <class TLeads>
int LeadByLength(const TLead& d, const TLeads& e)
{
    const int h = d.h;
    const int n = d.n;
    const int honours = h & (A | K | Q | J);
    auto nthEntry = [&](int pattern) { return d.mNth(e[pattern] + 1); };
    if (honours != 0 && n == 2)
        return h;
    if (n == 3 && std::has_single_bit(static_cast<unsigned>(honours)))
        return d.mWithAce(nthEntry(kHonourThree));
    if (honours != 0 && n == 3)
        return d.mWithAce(d.mNth(3));
    if (honours != 0 && n == 4)
        return d.mWithAce(nthEntry(kHonourFour));
    if (honours != 0)
        return d.mWithAce(d.small);
    return nthEntry(n == 2 ? 0 : n == 3 ? 1 : n == 4 ? 2 : 3);
}

} // namespace

int CLeadsAndSignals::mCardToLead(const TSuit& suit, const CHand& hand, const TSuitLeads& leadsVsSuit,
                                  const TNotrumpLeads& leadsVsNotrump, const TSignals& signals, const int& level,
                                  const TStrain& strain)
{
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    if (n <= 1)
        return h;

    const bool notrump = strain == NOTRUMP;
    const TLead lead{h, n, level >= 6, SmallCard(h, n, signals[notrump ? 0 : 1], notrump)};
    if (notrump) {
        const int cards = LeadVsNotrump(lead, leadsVsNotrump);
        return cards != kNoPattern ? cards : LeadByLength(lead, leadsVsNotrump);
    }
    const int cards = LeadVsSuit(lead, leadsVsSuit);
    return cards != kNoPattern ? cards : LeadByLength(lead, leadsVsSuit);
}
