// The rule lead: every suit held is scored, the best one chosen (a tie
// goes to the greater holding), a card chosen in it by the classic rules
// (top of a sequence, fourth best, the king from A-K against a suit ...),
// and that card finally brought into line with the partnership's lead
// conventions.

#include "play/OpeningLeadSituation.h"

#include "play/LeadsAndSignals.h"
#include "play/PlayUt.h"

namespace {

using namespace rankbits;

// Trump holdings headed by the queen or better, up to but not A-K-Q: a lead
// from them may cost a trick.
constexpr int kQueenOrBetter = Q;
// Holdings are bit masks with the ace as the highest bit, so they compare by their top cards
// first. This is the greatest mask under A-K-Q: A-K-J and every lower card.
constexpr int kBelowAceKingQueen = (A | K | Q) - 1;

} // namespace

COpeningLeadSituation::COpeningLeadSituation(
    TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
    CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction, int numberOfCalls, TPlayer lastBidder,
    int& doubledState, int& scoringMethod, CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
    CFixedLenVecPlayer4<CMeaningList>& shownAlternatives, const CFixedLenVecPlayer4<CMeaning>& shownMeanings,
    CVectorCEngineCallInfoFacade& callInfos, const CVectorCMeaningFacade& callMeanings, int noContract,
    TCall contract, TStrain trump, TPlayer declarer, TPlayer dummy)
    : CPlaySituationBase(seat, dealer, vulnerability, partScores, auction, numberOfCalls, lastBidder, doubledState,
                         scoringMethod, pairProfiles, hand, shownAlternatives, shownMeanings, callInfos, noContract,
                         contract, trump, declarer, dummy),
      m_CallMeanings(&callMeanings)
{
}

// A random-play profile returns before any roles, shown lengths or scores are worked out, and its
// card skips the lead conventions too.
TCard COpeningLeadSituation::mChooseLead()
{
    const CPairProfile& profile = mGetPairProfile(mGetSeat() % 2);
    if (profile.m_randomCalls)
        return mChooseRandomLead();

    mComputeSeatRoles();
    // mScoreByHonours reads the partner's known length, so this must run before mChooseSuit.
    mDeriveShownLengths();
    TCard lead = mChooseSuit();

    const int allowed = CLeadsAndSignals::mCardToLead(lead.suit, *m_Hand, profile.m_leadsVsSuit,
                                                      profile.m_leadsVsNotrump, profile.m_signals, m_Level, m_Trump);
    lead.rank = CUt::mConformCard(lead.rank, allowed, m_Hand->m_holdings[lead.suit]);
    return lead;
}

TCard COpeningLeadSituation::mChooseSuit()
{
    int best = 0;
    TSuit bestSuit = NOBODY;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_Hand->m_lengths[suit] == 0)
            continue;
        // Side suits move up or down from 23. The trump figure is overwritten in every branch of
        // mScoreTrumpSuit, which gives at most 11, so trumps win only when the side suits have
        // been marked down far.
        int score = suit == m_Trump ? 20 : 23;
        if (suit == m_Trump) {
            mScoreTrumpSuit(suit, score);
        } else {
            // Honours come last because a slam can set the score to 1 there outright, discarding
            // what the two earlier steps gave.
            mScoreByAuction(suit, score);
            mScoreByLength(suit, score);
            mScoreByHonours(suit, score);
        }
        // On equal scores the masks decide, so K-2 beats Q-J-T; identical holdings keep the lower
        // suit.
        const bool tieWithGreaterHolding = score == best && bestSuit != NOBODY &&
                                           m_Hand->m_holdings[suit] > m_Hand->m_holdings[bestSuit];
        if (score > best || tieWithGreaterHolding) {
            best = score;
            bestSuit = suit;
        }
    }
    // Some suit always scores above 0: no rule takes a side suit below 1,
    // and a hand of trumps alone holds more than two of them.
    return TCard{bestSuit, mChooseCardInSuit(bestSuit)};
}

// The first test that fits decides: K-7-3 gives 5, while J-7-3 gives 9 beside a singleton or void
// and 11 without one. The -255 keeps a singleton trump from ever being chosen, as mChooseSuit
// starts from 0. The loop also counts the trump suit, but shortSuit is read only with three or
// more trumps.
void COpeningLeadSituation::mScoreTrumpSuit(const TSuit& suit, int& score)
{
    const int n = m_Hand->m_lengths[suit];
    const int h = m_Hand->m_holdings[suit];
    bool shortSuit = false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        shortSuit = shortSuit || m_Hand->m_lengths[s] <= 1;

    if (n >= 3 && h >= kQueenOrBetter && h <= kBelowAceKingQueen)
        score = 5;
    else if (n == 2 && h >= K && h != (A | K))
        score = 5;
    else if (n == 1)
        score = -255;
    else if (n == 2)
        score = 9;
    else if (shortSuit)
        score = 9;
    else
        score = 11;
}

void COpeningLeadSituation::mScoreByLength(const TSuit& suit, int& score)
{
    const int n = m_Hand->m_lengths[suit];
    const int h = m_Hand->m_holdings[suit];
    const bool notrump = m_Trump == NOTRUMP;
    if (n < 4) {
        if (notrump) {
            if (!m_SuitShown[mGetPartner()][suit] && n < 3 && h >= Q)
                score -= 1;
        } else if (n == 1) {
            // A singleton gains only with trumps to spare for a ruff: A-5 or 7-5-3 in trumps earns
            // the 2 points, K-5 does not.
            const int trumps = m_Hand->m_lengths[m_Trump];
            if (trumps >= 2 && ((m_Hand->m_holdings[m_Trump] & A) || trumps >= 3))
                score += 2;
        }
        return;
    }
    score += 1;
    // An ace always passes the last test, its bit outweighing king and queen together: A-9-7-5-2
    // in a hand of 4 points still gets the second point.
    if (n >= 5 && m_Level < 6 && notrump && (CUt::mHighCardPoints(*m_Hand) >= 7 || h >= (K | Q)))
        score += 1;
}

void COpeningLeadSituation::mScoreByHonours(const TSuit& suit, int& score)
{
    const int n = m_Hand->m_lengths[suit];
    const int h = m_Hand->m_holdings[suit];
    const int top = h & (A | K | Q | J);
    const bool shortPartner = m_KnownLength[mGetPartner()][suit] < 3;
    const bool slam = m_Level >= 6;
    const bool suitContract = m_Trump != NOTRUMP;

    switch (top) {
    case A | K | J:
    case A | K | Q:
    case A | K | Q | J:
        score += 10;
        break;
    // Two top tricks beat a notrump slam at once, hence the 30; against notrump below a slam A-K
    // earns nothing here.
    case A | K:
        if (suitContract)
            score += 10;
        else if (slam)
            score += 30;
        break;
    case A | Q:
        if (h & (T | N9))
            score += 1;
        // The deductions add up: with a short partner A-Q loses 7 against a suit contract below a
        // slam, 5 against a suit slam, 2 against notrump below a slam and nothing against a
        // notrump slam.
        if (shortPartner) {
            if (!slam)
                score -= 2;
            if (suitContract)
                score -= 5;
        } else {
            score += 2;
        }
        break;
    case A:
    case A | J:
    case A | Q | J:
        if (top == (A | Q | J) && suitContract)
            score -= 4;
        if (!slam && shortPartner)
            score -= 1;
        if (slam)
            score += 1;
        break;
    case K | Q | J:
        score += 2;
        break;
    case K | Q:
        if (suitContract)
            score += 1;
        break;
    case K | J:
        if (suitContract)
            score -= 2;
        if (shortPartner)
            score -= 1;
        // This replaces the score: 1 still beats a singleton trump's -255 but loses to every other
        // trump score.
        if (slam)
            score = 1;
        break;
    case K:
        if (!suitContract && slam) {
            score = 1;
        } else if (n >= 4) {
            if (slam)
                score -= 1;
        } else if (slam) {
            score = 1;
        } else if (shortPartner) {
            score -= 1;
        }
        break;
    case Q | J:
        if (h & T)
            score += 1;
        break;
    default: // the queen or the jack alone, or no honour
        break;
    }
}

int COpeningLeadSituation::mChooseCardInSuit(const TSuit& suit)
{
    const int h = m_Hand->m_holdings[suit];
    const int n = m_Hand->m_lengths[suit];
    const int hi = CUt::mHighestCardBit(h);
    const int lo = CUt::mLowestCard(h);
    const int run = CUt::mTopSequenceLength(h);
    const bool notrump = m_Trump == NOTRUMP;
    const bool slam = m_Level >= 6;
    auto nth = [h](int k) { return CUt::mNthHighestCard(k, h); };

    if (n == 1)
        return hi;
    // Trumps go low from K-7-3, but from the top with the ace or with touching cards at the head.
    if (suit == m_Trump)
        return h < A && run < 2 ? lo : hi;
    // Against a suit contract the ace is never underled: A-K-4 leads the king, A-K alone or A-7-4
    // the ace. Past this block an ace means notrump below a slam.
    if (h & A) {
        if (!notrump)
            return h >= (A | K) && n != 2 ? K : A;
        if (slam)
            return A;
    }

    // The small card of a holding without a useful sequence.
    const int small = n >= 5 ? nth(4) : n == 4 ? lo : nth(3);
    int card = 0;
    if (n == 2) {
        card = hi;
    } else if (h < T || run < 2) {
        // Touching cards below the ten count as no sequence, so 9-8-3 lands here and leads the 8.
        // Of four cards, 9-7-4-2 leads its second highest, the 7, but J-7-4-2 its lowest.
        if ((h & (A | K | Q | J)) == (A | Q | J))
            card = Q;
        else if ((h & (A | K | Q | J | T)) == (A | J | T) || (h & (A | K | Q | J | T)) == (K | J | T))
            card = J;
        else if (n >= 5)
            card = nth(4);
        else if (n == 4)
            card = h < J ? nth(2) : lo;
        else
            card = h < J ? nth(2) : nth(3);
    } else if (!slam && run == 2) {
        // The run is exactly two here, so the bounds look at the next card down: J-T-8-2 leads the
        // jack, J-T-5-2 the 2. A-K also passes the first bound.
        if (h >= (K | Q | T)) {
            card = K;
        } else if (h >= (K | Q)) {
            if (!notrump)
                return K;
            card = small;
        } else if (h >= (Q | J | N9)) {
            if (!notrump)
                return Q;
            card = Q;
        } else if (h >= (Q | J)) {
            if (!notrump)
                return Q;
            card = small;
        } else if (h >= (J | T | E8)) {
            card = hi;
        } else if (h >= (J | T)) {
            card = small;
        } else {
            card = hi;
        }
    } else {
        // A slam or a run of three or more leads the top card, except that A-K-Q leads the king.
        card = h >= (A | K) ? K : hi;
    }

    // Against notrump below a slam, a long suit headed by two touching
    // honours without the third leads its fourth best.
    if (notrump && !slam && n >= 4) {
        const bool aceKing = (h & (A | K | Q | J)) == (A | K);
        const bool kingQueen = (h & (A | K | Q | J | T)) == (K | Q);
        const bool queenJack = (h & (A | K | Q | J | T | N9)) == (Q | J);
        const bool jackTen = (h & (A | K | Q | J | T | N9 | E8)) == (J | T);
        // This changes the card only for A-K, where A-K-7-5-2 now leads the 5 instead of the king;
        // the other three already have their fourth best from small.
        if (aceKing || kingQueen || queenJack || jackTen)
            card = nth(4);
    }
    return card;
}

TCard COpeningLeadSituation::mChooseRandomLead()
{
    // The remainder 0 to 12 fits because the leader still holds all 13 cards.
    return CUt::mNthCardFromClubs(CUt::mNextCongruential(sLeadSeed) % 13, *m_Hand);
}
