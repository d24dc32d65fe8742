// A defender on lead after the first trick: every suit held is scored from
// partner's signals, its length and honours, the tricks played so far and
// dummy's holding; the best one is led, with the card chosen within it.

#include "play/DefenderPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

namespace {

using namespace rankbits;

constexpr int kNeutral = 128;
constexpr int kHighLow = 160;
// Ranks are single bits, so cards and holdings compare as integers: 0x20 is bit 5, which FaceValue
// turns into 5 + 2 = 7.
constexpr int kSeven = 0x20;

int FaceValue(int rank) { return CUt::mRankNumber(rank) + 2; }

} // namespace

// Works in two passes. The first finds partner's strongest reading among suits fit to lead; the
// second scores each held suit against it and keeps the best. The trick before this one is read,
// so at least one trick must have been played.
TCard CDefenderPlay::mChooseLead()
{
    const TPlayer partner = mGetPartner();
    const bool trumpContract = !mNotrump();
    const int dt = mDT();

    // The best reading of partner's among the suits worth leading.
    int bestReading = -1;
    // If no suit passes the filters, bestReading stays at -1, so no non-negative reading counts as
    // below it.
    for (TSuit x = CLUBS; x <= SPADES; ++x) {
        if (m_PartnerReading[x] <= bestReading)
            continue;
        const int h = mH(x);
        const int dummy = mD(x);
        const bool dummyRuffs = trumpContract && ((mDLength(x) == 0 && dt != 0) || (mU(x) == 0 && mUT() != 0));
        // With dummy on the right it plays last to the trick, so a lead up to A Q, or up to an
        // accompanied ace when holding the king, lets dummy win cheaply. The test dummy > A means
        // the ace plus at least one more card, because holdings are sums of rank bits.
        const bool intoTenace = mDummyOnRight() && ((dummy & (A | Q)) == A + Q ||
                                                    (dummy == A && trumpContract && dt != 0) ||
                                                    ((h & K) && dummy > A));
        const bool pointless = h == 0 || (mDeclarerMaxLength(x) == 0 && (dummy & A));
        const bool dummyControls = ((dummy & K) && mDLength(x) > 1 && mPartnerHasNoTrumps()) ||
                                   (m_DummyAllHigh && mDLength(x) > 0 && (mNotrump() || mOwnTrumps() == 0));
        if (!dummyRuffs && !intoTenace && !pointless && !dummyControls)
            bestReading = m_PartnerReading[x];
    }

    const int previous = m_Tricks - 1;
    const TSuit previousSuit = (*m_Play)(previous, 0).suit;
    const bool ours = (*m_TrickLeaders)[previous] % 2 != m_DeclarerSeat % 2;
    TSuit best = NOBODY;
    // Lower than the scores worked out below, so the first suit held replaces NOBODY before the
    // tie-break uses best as an index.
    int bestScore = -512;
    for (TSuit x = CLUBS; x <= SPADES; ++x) {
        const int h = mH(x);
        if (h == 0)
            continue;
        const int reading = m_PartnerReading[x];
        const bool below = reading < bestReading;
        // A suit that partner's signals rate below the best one starts three points behind, a gap
        // that a few small bonuses can close.
        int score = below ? 20 : 23;
        if (x == m_Trump) {
            score = 20;
            mRateTrumpLead(score);
        } else {
            // A suit partner did not ask for, with nothing of its own to
            // recommend it, is set aside.
            const bool noAceToCash = mNotrump() || !(h & A) || (mDLength(x) == 0 && dt != 0) ||
                                     (mDeclarerMaxLength(x) == 0 && mDeclarerMaxLength(m_Trump) > 0);
            // The last test needs the queen and jack together with the ten or nine: Q J alone
            // equals Q + J and fails, while Q J 9 exceeds it.
            const bool reason = ((h & A) && mDLength(x) <= 1 && mULength(x) <= 1) ||
                                m_KnownLength[partner][x] > 2 ||
                                (mNotrump() && ((h & A) || (h & (K | Q)) == K + Q || (h & (Q | J | T | N9)) > Q + J));
            if (below && noAceToCash && h < A + K && !mPartnerCanRuff(x) && !reason) {
                // Zero rather than a skip keeps the suit available when nothing better is held. It
                // can still beat a suit whose score has gone negative.
                score = 0;
            } else {
                // The order matters. The first steps adjust the running score, while mRateHistory
                // and mRateDummy may replace it outright. mRateDummy runs last, so it can override
                // a fixed score from mRateHistory, and a return inside one step does not stop the
                // next.
                mScoreByAuction(x, score);
                mRateLength(x, score);
                mRateHonours(x, score);
                mRateHistory(x, score);
                mRateDummy(x, score);
            }
        }
        bool replace = score > bestScore;
        if (!replace && score == bestScore) {
            // Ties keep to the suit the defence led last.
            const TSuit b = best;
            if (x == previousSuit && ours) {
                replace = true;
            } else {
                // On equal scores the higher reading wins, then the numerically larger holding.
                // With equal readings, K 2 beats Q J because the king's bit outweighs the queen
                // and jack together.
                const bool keep = ((b == previousSuit && ours) || m_PartnerReading[b] >= reading) &&
                                  (b == previousSuit || m_PartnerReading[b] != reading || mH(b) >= h);
                replace = !keep;
            }
        }
        if (replace) {
            best = x;
            bestScore = score;
        }
    }
    return TCard{best, mChooseLeadCard(best)};
}

// Takes the starting score of 20 and either replaces it with a fixed value and returns, or adds a
// small bonus. The tests run from special to general, so an earlier match hides the later ones.
void CDefenderPlay::mRateTrumpLead(int& score)
{
    const int ht = mHT();
    const int dt = mDT();
    const int ut = mUT();
    const int u = mUnseenTrumps();
    const int dummyTrumps = mDummyTrumps();
    const TPlayer partner = mGetPartner();

    // Either the bare king would fall to the ace, the one trump left elsewhere, or no other hand
    // has a trump left to draw. A score of 1 leaves the trump as a last resort.
    if ((ht == K && (ut | dt) == A) || (dt == 0 && ut == 0)) {
        score = 1;
        return;
    }
    // Draw the last trumps.
    if ((ht & A) && CUt::mTopSequenceLength(ht) >= std::max(u, dummyTrumps) &&
        (mShownOut(partner, m_Trump) || (u == 1 && !mShownOut(m_DeclarerSeat, m_Trump)))) {
        // The run of top trumps must cover both the unseen trumps and dummy's. With A K against
        // two unseen and one in dummy, 2 >= 2 holds once partner is out. The 105 stays above the
        // ace-cashing score in mRateDummy, which starts from 104.
        score = 105;
        return;
    }
    // Three or more trumps headed by the queen or better, but without A K Q together, are worth
    // more kept than led.
    if (mOwnTrumps() >= 3 && ht >= Q && ht < kAceKingQueen) {
        score = 5;
        return;
    }
    const int e = mPartnerPossibleLength(m_Trump);
    if (ht == K && e > 0 && ((mDummyOnRight() && dt > A) || (mDummyOnLeft() && dt < A))) {
        score = 5;
        return;
    }
    // A doubleton honour is kept too, except A K, and except a queen-high pair when partner can
    // have at most one trump.
    if (mOwnTrumps() == 2 && ht >= Q && ht != A + K && !(e < 2 && ht < K)) {
        score = 5;
        return;
    }
    if (m_Tricks != 11) {
        // This return also skips the final test for a bare ace or A K, so those get 5 here as
        // well.
        if (dt == 0 || mDeclarerMaxLength(m_Trump) == 0) {
            score = 5;
            return;
        }
        // A trump lead cuts down ruffs when dummy is short in a side suit where declarer may be
        // longer. The bonus is given once, however many such suits there are, lifting 20 to 22.
        if (dummyTrumps <= 3) {
            bool dummyRuffs = false;
            for (TSuit y = CLUBS; y <= SPADES; ++y)
                if (y != m_Trump && mDLength(y) <= 1 && mDLength(y) < mDeclarerMaxLength(y))
                    dummyRuffs = true;
            if ((ht & A) || dummyRuffs)
                score += 2;
        }
    }
    // The exact comparison means no small trumps beside the honours. It overwrites the bonus
    // above.
    if (ht == A || ht == A + K)
        score = 112;
}

void CDefenderPlay::mRateLength(const TSuit& suit, int& score)
{
    const int a = mN(suit);
    if (m_SuitLed[suit]) {
        if (mNotrump()) {
            // Cards left to run once the others are out.
            int c = mShownOut(mGetPartner(), suit) ? a - mULength(suit) : a + 1 - mULength(suit);
            c = std::min(c, a - mDLength(suit));
            score += c > 1 ? 3 : c == 1 ? 1 : 0;
        }
    } else if (a >= 4) {
        score += 1;
        // The second point for a five-card suit is withheld when the hand is weak and the suit is
        // below K Q: K J 8 5 2 in a hand of six points gains 1, not 2.
        if (a >= 5 && m_Level <= 5 && mNotrump() && !(CUt::mHighCardPoints(m_RelHand) < 7 && mH(suit) < K + Q))
            score += 1;
    }
    // Leading a singleton aims at a ruff, which needs trumps to spare: two with the ace among
    // them, or three.
    if (a == 1 && !mNotrump() && mOwnTrumps() >= 2 && ((mHT() & A) || mOwnTrumps() >= 3))
        score += 2;
}

// Adjusts the score by the top honours held, matched as an exact pattern so that each combination
// lands in one case. Lower cards matter only where a case tests them. Unsupported broken honours
// lose points, since leading from them can give a trick away.
void CDefenderPlay::mRateHonours(const TSuit& suit, int& score)
{
    const int h = mH(suit);
    const int a = mN(suit);
    const int partnerLength = m_KnownLength[mGetPartner()][suit];
    const bool led = m_SuitLed[suit];
    const bool trumpContract = !mNotrump();
    const bool slam = m_Level >= 6;

    switch (h & kTopHonours) {
    case Q | J:
        if (h & T)
            score += 1;
        break;
    case K:
        if (a <= 3 && partnerLength <= 2)
            score -= 1;
        break;
    case K | J:
        if (trumpContract && !led)
            score -= 2;
        if (partnerLength <= 2)
            score -= 1;
        break;
    case K | Q:
        if (trumpContract)
            score += 1;
        break;
    case K | Q | J:
        score += 2;
        break;
    case A | K:
    case A | K | J:
    case A | K | Q:
    case A | K | Q | J:
        // The two bonuses add up. At notrump with a margin of -1 or better, A K Q gains 30, while
        // A K without the queen or jack in a suit not yet led gains just 20. In a trump contract
        // each of these patterns gains 10.
        if (mNotrump() && m_DefenceMargin >= -1)
            score += 20;
        if (!(mNotrump() && !led && (h & kTopHonours) == A + K))
            score += 10;
        break;
    case A | Q:
        if ((h & (T | N9)) || mULength(suit) <= 2)
            score += 1;
        if (partnerLength >= 3) {
            score += 2;
        } else {
            // Both penalties apply together: A Q 3 in an unled side suit below slam, with more
            // than two cards unseen and partner not known to hold three, loses 4 + 2 = 6.
            if (trumpContract && !led)
                score -= 4;
            score -= slam || led ? 1 : 2;
        }
        break;
    case A:
    case A | J:
    case A | Q | J:
        if ((h & kTopHonours) == A + Q + J && trumpContract && !led)
            score -= 4;
        if (slam)
            score += 1;
        else if (partnerLength <= 2 && !led)
            score -= 1;
        break;
    default: // no honour, the jack or the queen alone
        break;
    }
}

// Adds small corrections from the earlier tricks, then tries fixed scores in order of precedence.
// A fixed score discards what was added before it, including the points from the earlier rating
// steps.
void CDefenderPlay::mRateHistory(const TSuit& suit, int& score)
{
    const TPlayRecord& play = *m_Play;
    const TTrickLeaders& leaders = *m_TrickLeaders;
    const TPlayer me = mGetSeat();
    const TPlayer partner = mGetPartner();
    auto declaringSide = [this](TPlayer seat) { return seat % 2 == m_DeclarerSeat % 2; };

    const int previous = m_Tricks - 1;
    if (declaringSide(leaders[previous]) && play(previous, 0).suit == suit && mDLength(suit) >= mULength(suit))
        score -= 2;
    // Giving partner a ruff outranks the other considerations here. mRateDummy still runs
    // afterwards and checks mPartnerCanRuff again before several of its low scores.
    if (mPartnerCanRuff(suit)) {
        score = 112;
        return;
    }

    // Partner's card under the own opening lead: not its lowest asks for
    // the suit again.
    if (leaders[0] == me && suit == m_OpeningLeadSuit && !mShownOut(partner, suit)) {
        const int c0 = play(0, 0).rank;
        const int c1 = play(0, 1).suit == suit ? play(0, 1).rank : 0;
        const int c2 = play(0, 2).rank;
        const int c3 = play(0, 3).suit == suit ? play(0, 3).rank : 0;
        bool ledAgain = false;
        for (int trick = 1; trick < m_Tricks; ++trick)
            ledAgain = ledAgain || play(trick, 0).suit == suit;
        // Ranks are single bits, so comparing with c0 | c1 asks whether partner played below the
        // higher of the lead and dummy's card. A card that tried to win the trick is no signal. A
        // later lead of the suit by anyone makes the signal stale.
        if (c2 < (c0 | c1) && (c0 >= J || c1 >= K) && !ledAgain) {
            // Collects the lower cards partner could have played instead, leaving out those in the
            // two known hands and declarer's own card. If partner plays the 7 with the 4 in hand,
            // the 6 in dummy and the 5 from declarer, the 3 and 2 are missing: k is 2 and the suit
            // gains 10.
            int lower = CUt::mRanksBelow(c2) & ~(m_DealtHand->m_holdings[suit] | m_DealtOtherHand->m_holdings[suit]);
            if (!mShownOut(m_DeclarerSeat, suit))
                lower &= ~c3;
            const int k = CUt::mCardsHeld(lower);
            if (k == 0)
                score -= 1;
            else if (k == 1 && c2 < c3)
                score += 1;
            else if (k >= 2)
                score += 10;
        }
    }

    // At notrump, declarer's discards before the defence found its suit.
    bool discarded = false;
    // Declarer can have discarded only after failing to follow somewhere, so the trick scan is
    // skipped until that has happened.
    bool declarerOut = false;
    for (TSuit other = CLUBS; other <= SPADES; ++other)
        declarerOut = declarerOut || mShownOut(m_DeclarerSeat, other);
    if (mNotrump() && declarerOut) {
        bool found = false;
        for (int trick = 0; trick < m_Tricks && !found; ++trick) {
            const TPlayer leader = leaders[trick];
            const TSuit led = play(trick, 0).suit;
            // Turns declarer's seat into a position within the trick. With declarer in seat 0 and
            // the leader in seat 3, (0 - 3 + 4) % 4 = 1, the second card played.
            const TCard declarers = play(trick, (m_DeclarerSeat - leader + 4) % 4);
            if (declarers.suit != led && declarers.suit == suit)
                discarded = true;
            // The scan ends with the first defensive lead in a suit still held here, after that
            // trick's discard has been noted. So discarded can be true together with found; it
            // then earns no bonus but still lifts the penalty for declarer's own leads below.
            found = !declaringSide(leader) && mH(led) != 0;
        }
        if (discarded && !found)
            score += 3;
    }

    // Partner's leads of the suit: an ace followed by a small card leaves
    // the rest to the own ace.
    int state = 0;
    for (int trick = 0; trick < m_Tricks; ++trick) {
        const TCard lead = play(trick, 0);
        if (leaders[trick] != partner || lead.suit != suit)
            continue;
        // State 1 is an ace led once, 2 an ace followed by a card below the king, and 3 any other
        // sequence. States 1 and 3 gain 3 points; state 2 keeps them only with the ace in this
        // hand.
        state = state == 0 ? (lead.rank == A ? 1 : 3) : state == 1 ? (lead.rank >= K ? 3 : 2) : 3;
    }
    if (state != 0)
        score += 3;
    if (state == 2 && !(mH(suit) & A))
        score -= 3;

    if (mNotrump() && m_Level >= 2 && suit == m_OpeningLeadSuit && m_DeclarerTricks == 0) {
        score = 96;
        return;
    }
    if (!discarded)
        for (int trick = 1; trick < m_Tricks; ++trick)
            if (declaringSide(leaders[trick]) && play(trick, 0).suit == suit)
                score -= 2;
    if (suit == m_ReturnSuit) {
        score = 96;
        return;
    }
    if (m_DefenceMargin >= 0 && m_PartnerReading[suit] > kNeutral) {
        score = 88;
        return;
    }
    if (m_DefenceMargin < 0)
        return;
    // From here the margin is not negative, so winners should be taken: the suit needs the ace, or
    // declarer out of it with no ace in dummy.
    if (!(mH(suit) & A) && !(mShownOut(m_DeclarerSeat, suit) && !(mD(suit) & A)))
        return;
    // Declarer may ruff this winner, so it ranks at 80, behind the 96 for one that should stand
    // up.
    if (m_TrumpsOut > 0 && mDeclarerMaxLength(m_Trump) > 0 && mDeclarerMaxLength(suit) == 0) {
        score = 80;
        return;
    }
    score = 96;
}

// Has the last word on a side suit. Guards that return early come first, so their order decides
// which rule wins; a suit that passes them gets a small correction for dummy's honours and
// position.
void CDefenderPlay::mRateDummy(const TSuit& suit, int& score)
{
    const int h = mH(suit);
    const int dummy = mD(suit);
    const int d = mDLength(suit);
    const int dt = mDT();
    const bool trumpContract = !mNotrump();
    const TPlayer partner = mGetPartner();
    const bool canRuff = mPartnerCanRuff(suit);

    if (m_Tricks == 11 && mNotrump() && (dummy & A)) {
        score = 5;
        return;
    }
    if ((dummy & A) && m_DummyAllHigh && (mNotrump() || mOwnTrumps() == 0)) {
        score = 1;
        return;
    }
    if (mDeclarerMaxLength(suit) == 0 && (h & Q) && (dummy & (K | J)) == K + J && !canRuff && trumpContract &&
        mUT() != 0) {
        score = 5;
        return;
    }

    // Dummy's long suits will give declarer discards: cash the own tricks.
    if (trumpContract && !mShownOut(m_DeclarerSeat, suit) && suit != m_Trump && (d > 0 || dt == 0)) {
        bool plain = false;
        bool aceHeaded = false;
        bool itself = false;
        for (TSuit y = CLUBS; y <= SPADES; ++y) {
            if (y == m_Trump)
                continue;
            const int dy = mDLength(y);
            // A suit threatens discards when dummy holds more cards than this hand and more than
            // half the unseen ones, rounded up. Five in dummy against two here and six unseen
            // qualifies, since 2 < 5 and 3 < 5.
            if (!(mN(y) < dy && (mULength(y) + 1) / 2 < dy))
                continue;
            aceHeaded = aceHeaded || (mD(y) & A) != 0;
            plain = plain || (!mShownOut(m_DeclarerSeat, y) && !(mH(y) & A));
            itself = itself || y == suit;
        }
        // A suit where declarer can still follow and this hand lacks the ace takes precedence and
        // gives the smaller bonus. The suit being rated gets nothing if it is itself one of
        // dummy's long suits.
        const int kind = plain ? 1 : aceHeaded ? 2 : 0;
        if (!itself && kind != 0) {
            if (h & A)
                score += kind == 1 ? 2 : 3;
            else if (!(dummy & A) && !mShownOut(partner, suit))
                score += kind == 1 ? 1 : 2;
        }
    }

    if (mDummyHasShortTopRun(suit)) {
        // Dummy's holding is the higher one, so the remaining rules are skipped whether or not the
        // score changes.
        if (h < dummy) {
            if (mDeclarerMaxLength(suit) == 0 && (dummy & A) && !canRuff)
                score = 5;
            return;
        }
        score += 1;
    }
    if (mNotrump() && (h & A) &&
        CUt::mTopSequenceLength(h) >= std::max(d, mDeclarerMaxLength(suit))) {
        // The top run outlasts both opponents, so the whole suit should run. A K Q against three
        // cards in dummy and at most two with declarer scores 120, the highest fixed value in use.
        score = 120;
        return;
    }

    // Dummy ruffs the suit.
    if (trumpContract && d == 0 && dt != 0 && mDeclarerMaxLength(m_Trump) > 0 && (!canRuff || m_Tricks >= 7)) {
        const int dummyTrumps = mDummyTrumps();
        const bool drawn = dummyTrumps < mUnseenTrumps() &&
                           (dummyTrumps < m_KnownLength[m_DeclarerSeat][m_Trump] || mShownOut(partner, m_Trump));
        // Making dummy ruff escapes the penalty only with at least as many trumps here as in
        // dummy, three or more cards unseen, declarer not shown out and no sign that dummy's
        // trumps are being drawn.
        if (mOwnTrumps() < dummyTrumps || mULength(suit) < 3 || mShownOut(m_DeclarerSeat, suit) || drawn) {
            // With dummy on the left, partner plays after it and may overruff, so a high-low
            // reading on the third trick earns a point, provided partner may still have trumps.
            if (m_PartnerReading[suit] == kHighLow && mDummyOnLeft() && m_Tricks == 2) {
                if (mPartnerHasNoTrumps()) {
                    score = 5;
                    return;
                }
                score += 1;
            } else {
                score = 5;
                return;
            }
        }
    }

    // Cash the ace before declarer's discards or ruffs take it away.
    if ((h & A) && trumpContract && (d < 2 || mDeclarerMaxLength(suit) <= 1)) {
        bool dummyEntry = false;
        for (TSuit y = CLUBS; y <= SPADES; ++y)
            dummyEntry = dummyEntry || (y != suit && mD(y) >= K);
        if (m_KnownLength[m_DeclarerSeat][suit] <= 1 &&
            ((dummy < K + Q && mDummyOnLeft()) || (dummy < K && mDummyOnRight()) || (!dummyEntry && dt == 0) ||
             d <= 1)) {
            // Fewer unseen cards give a higher score: five unseen make 99, two make 102. Both pass
            // the 96 from mRateHistory.
            score = 104 - mULength(suit);
            return;
        }
    }

    if (mDeclarerMaxLength(suit) == 0 && (dummy & A) && (!canRuff || m_Tricks >= 7)) {
        if (mNotrump() || (dt != 0 && mDeclarerMaxLength(m_Trump) > 0) ||
            m_KnownLength[m_DeclarerSeat][m_Trump] >= mUnseenTrumps() || mShownOut(partner, m_Trump))
            score = 15;
    }
    // A + Q - 1 equals the ace with the jack and every lower card, so the test demands the ace
    // with the queen or king. The limit of 80 protects the fixed scores of 88 and above set by
    // mRateHistory.
    if (dummy > A + Q - 1 && d > 3 && score <= 80 && mNotrump()) {
        score = 5;
        return;
    }

    const int honours = dummy & kTopHonours;
    if ((dummy & kAceKingQueen) == kAceKingQueen) {
        if (!canRuff)
            score = 5;
        return;
    }
    const bool right = mDummyOnRight();
    switch (honours) {
    case 0:
    case J:
        score += right ? 1 : -1;
        break;
    case Q:
    case Q | J:
    case A | K:
        if (right)
            score -= 1;
        break;
    case K | Q | J:
    case A:
        break;
    // Broken honours in dummy gain when they play last, so leading up to them costs 2 or 3. With
    // dummy on the left, leading through them gains a point unless this hand has the queen or
    // better to lose.
    default: // K, K J, K Q, A J, A Q, A Q J, A K J
        if (right)
            score -= h >= K ? 3 : (h < Q || dummy < K + J) ? 2 : 3;
        else
            score += h < Q ? 1 : -1;
        break;
    }
}

// Picks a card from the chosen suit. Early returns settle the clear cases; otherwise c holds a
// provisional choice that the later steps may overwrite, so their order matters.
int CDefenderPlay::mChooseLeadCard(const TSuit& suit)
{
    const int holding = mH(suit);
    const int a = mN(suit);
    const int h = CUt::mHighestCard(holding);
    const int l = CUt::mLowestCard(holding);
    const bool led = m_SuitLed[suit];
    const int dummy = mD(suit);
    const int unseen = mU(suit);
    const bool trumpContract = !mNotrump();

    if (m_OwnCarding[suit] == 4 || a == 1)
        return h;

    // Returning partner's opening lead when the rule of eleven shows
    // declarer has at most one card above it.
    const TCard lead = (*m_Play)(0, 0);
    if (m_Tricks == 1 && lead.rank <= kSeven && mNotrump() && suit == lead.suit && mDummyOnRight() &&
        !m_SuitShown[mGetSeat()][suit]) {
        const int higher = CUt::mRanksAbove(lead.rank);
        // The dealt hands are counted because the first trick has already removed cards. If the 6
        // was led and dummy and this hand were each dealt two higher cards, 11 - 6 - 2 - 2 = 1
        // remains for declarer.
        const int e = 11 - FaceValue(lead.rank) - CUt::mCardsHeld(m_DealtOtherHand->m_holdings[suit] & higher) -
                      CUt::mCardsHeld(m_DealtHand->m_holdings[suit] & higher);
        if ((e == 0 || e == 1) && dummy < unseen)
            return a <= 3 && h >= Q ? h : l;
    }

    int c = 0;
    if (suit == m_Trump) {
        c = (holding & A) || CUt::mTopSequenceLength(holding) >= 2 ? h : l;
    } else {
        if (holding & A) {
            if (trumpContract) {
                // Trump contracts settle an ace-headed side suit here, so the adjustments further
                // down never see it. From A K the king is led with three or more cards; a
                // doubleton leads the ace unless the suit was led before.
                if (!(holding & K) || m_Gone[suit] >= K)
                    return A;
                if (a > 2)
                    return K;
                return led ? K : A;
            }
            if (m_DefenceMargin >= 0)
                return A;
            // With at most two cards unseen, one of them the king, the ace has a good chance of
            // dropping it and making the queen high.
            if ((holding & Q) && mULength(suit) <= 2 && (unseen & K))
                return A;
            // Leading low keeps the ace as a later entry while partner may still hold cards in the
            // suit.
            if (a > 2 && (unseen & K) && mULength(suit) > 2 && !mShownOut(mGetPartner(), suit))
                return l;
        }

        if (a == 2) {
            // Holdings below the ten come here even with a sequence, unless the suit was led
            // before. An unled K 8 6 5 2 leads the fourth highest, the 5, and T 7 3 leads the
            // second highest, the 7.
            c = h;
        } else if ((holding < T && !led) || CUt::mTopSequenceLength(holding) < 2) {
            const int aceToTen = holding & kAceToTen;
            if ((holding & kTopHonours) == A + Q + J && !led)
                c = Q;
            else if ((aceToTen == A + J + T || aceToTen == K + J + T) && !led)
                c = J;
            else if (led || m_OwnCarding[suit] != 0)
                c = l;
            else if (a >= 5)
                c = CUt::mNthHighestCard(4, holding);
            else
                c = holding < J ? CUt::mNthHighestCard(2, holding) : l;
        } else {
            const bool kingPlayed = m_Gone[suit] >= K;
            if (led || m_Level > 5) {
                if (mNotrump() && (holding & kTopHonours) == K + Q + J && led && !(dummy & A) &&
                    !mShownOut(mGetPartner(), suit))
                    return J;
                c = holding < A + K || led || kingPlayed ? h : K;
            } else {
                c = holding < A + K || kingPlayed ? h : K;
            }
        }

        if (mDummyHasShortTopRun(suit) && c < dummy && ((holding & A) || mDLength(suit) == 1)) {
            // Takes the cheapest card that beats dummy's best. At notrump, A Q 3 facing a
            // singleton king changes from the 3 to the ace; Q 5 cannot beat it and drops to the 5.
            const int over = CUt::mLowestCard(holding & CUt::mRanksAbove(CUt::mHighestCard(dummy)));
            c = over != 0 ? over : l;
        }
        if ((holding & A) && (mDLength(suit) < 2 || mDeclarerMaxLength(suit) <= 1)) {
            bool dummyEntry = false;
            for (TSuit y = CLUBS; y <= SPADES; ++y)
                dummyEntry = dummyEntry || (y != suit && mD(y) >= K);
            if (dummy < K + Q || !dummyEntry)
                c = holding < A + K || led ? h : K;
        }
    }

    // Each card held ranks below the lowest unseen one, so an honour would be wasted. J T 8 with K
    // Q unseen leads the 8.
    if (c >= J && holding < CUt::mLowestCard(unseen))
        c = l;
    return c;
}
