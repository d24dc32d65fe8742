/*
 * Chooses one candidate outcome and completes it with declarer, contract and tricks. The board is
 * first played on the guessing table, and a result that fits the score is used directly. Otherwise
 * the choice is between a contract made by the side that gained and one lost by its opponents,
 * weighed on strength and fits when both are possible. Made contracts follow a ranked list of
 * rules; defeated ones compare the tricks a contract yields with the undertricks wanted, replaying
 * other contracts if necessary. The first play's result is saved before any replay, and a failed
 * replay blanks the guess.
 */
#include "analysis/ContractGuess.h"

#include "model/Call.h"
#include "model/Ut.h"
#include "table/TableUt.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

// The rules that pick the outcome behind a score and complete it into a
// contract from what the guessing table did with the board.

namespace {

bool mIsMajor(TStrain strain) { return strain == HEARTS || strain == SPADES; }

// The tricks of game in the strain: 9 notrump, 10 a major, 11 a minor.
int mGameTricks(TStrain strain) { return strain == NOTRUMP ? 9 : mIsMajor(strain) ? 10 : 11; }

// Game in a suit: four of a major, five of a minor.
TCall mSuitGame(TStrain strain) { return BID(mIsMajor(strain) ? 4 : 5, strain); }

// What the guess reads of one side's two hands.
struct TSideHands {
    // 0 for North-South and 1 for East-West, the parity of the side's two seats.
    int m_side = 0;
    int m_hcp = 0;
    int m_tp = 0;
    std::array<int, 4> m_length{};  // combined, by suit
    std::array<int, 4> m_longest{}; // the longer hand's, by suit

    // A fit of the side: the combined length in the strain reaches
    // m_combined, or one hand's length reaches m_single.
    struct TFit {
        TStrain m_strain;
        int m_combined;
        // No hand holds 14 cards, so by default the single-hand test cannot succeed and only the
        // combined length counts.
        int m_single = 14;
    };
    // The strain of the first fit the side has, in the order given.
    TStrain mFirstFit(std::initializer_list<TFit> fits, TStrain otherwise) const
    {
        // The order of the list is the priority, and a suit may appear twice with different
        // lengths. With 7 spades and 8 hearts, a list of spades 8, hearts 8, spades 7 gives
        // hearts. Notrump may only be the fallback, because the strain indexes the suit arrays.
        for (const TFit& fit : fits)
            if (m_length[fit.m_strain] >= fit.m_combined || m_longest[fit.m_strain] >= fit.m_single)
                return fit.m_strain;
        return otherwise;
    }

    TSideHands(const CDeal& deal, int side) : m_side(side)
    {
        // Steps of two visit a side's seats, 0 and 2 or 1 and 3. The lengths of both hands are
        // added, while m_longest keeps the greater of the two.
        for (TPlayer seat = side; seat <= WEST; seat += 2) {
            const CHand& hand = deal.mHand(seat);
            m_hcp += CUt::mHighCardPoints(hand);
            m_tp += CUt::mTotalPoints(hand);
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
                m_length[suit] += hand.m_lengths[suit];
                m_longest[suit] = std::max(m_longest[suit], hand.m_lengths[suit]);
            }
        }
    }
};

// The side's hand with more high-card points (notrump) or the longer
// holding (a suit); on equality the side's later seat, South or West, or
// the seat given.
TPlayer mLeadingHand(const CDeal& deal, int side, TStrain strain, TPlayer onEquality = NOBODY)
{
    const TPlayer first = side;      // North or East
    const TPlayer second = side + 2; // South or West
    const auto measure = [&](TPlayer seat) {
        const CHand& hand = deal.mHand(seat);
        return strain == NOTRUMP ? CUt::mHighCardPoints(hand) : hand.m_lengths[strain];
    };
    const int a = measure(first);
    const int b = measure(second);
    if (a == b)
        return onEquality == NOBODY ? second : onEquality;
    return a > b ? first : second;
}

// The calls of one side in the auction, by index.
std::vector<int> mSideCallIndexes(const std::vector<TCall>& auction, TPlayer dealer, int side)
{
    std::vector<int> indexes;
    // The side's first call is the dealer's if they share a parity, else the next one. With West
    // (3) dealing, North-South start at index (0 - 1 + 2) % 2 = 1, which is North. Adding 2 keeps
    // the remainder from going negative.
    for (int i = (side - dealer % 2 + 2) % 2; i < static_cast<int>(auction.size()); i += 2)
        indexes.push_back(i);
    return indexes;
}

// The seat of the side that bid the strain first, NOBODY when it never did.
TPlayer mFirstBidderOf(const std::vector<TCall>& auction, TPlayer dealer, int side, TStrain strain)
{
    // Follows the bridge rule for declarer: of the partners, the one who first named the strain.
    // The seat comes from the index, so call 3 with East (1) dealing is North's, (1 + 3) % 4 = 0.
    for (int i : mSideCallIndexes(auction, dealer, side)) {
        const TCall call = auction[static_cast<std::size_t>(i)];
        if (IsBid(call) && BID_STRAIN(call) == strain)
            return (dealer + i) % 4;
    }
    return NOBODY;
}

// A slam that asked for one trick more, as many, or one fewer than the
// side's tricks and undertricks make (11 to 13): the six-level contract with
// the tricks that fit the score.
std::optional<TGuessedContract> mSlamByTricks(TPlayer n, TCall six, int x, int t, int u)
{
    // The sum is the number of tricks a contract must need for t tricks to be u down. Since a
    // small slam needs 12, the tricks are shifted by 12 - w so that the undertricks stay as
    // scored: 9 tricks and 2 down give w = 11 and a slam with 10 tricks, again 2 down.
    const int w = t + u;
    if (w < 11 || w > 13)
        return std::nullopt;
    return TGuessedContract{n, six, x, t + 12 - w};
}

// One guess for one board. The fields describing the table's play are filled once by mRun and are
// not reset, so an object serves a single run.
class CGuess {
public:
    CGuess(int score, bool nsVul, bool ewVul, const CDeal& deal, TPlayer dealer, CGuessingTable& table,
           std::vector<TPossibleContract> candidates)
        : m_abs(score < 0 ? -score : score), m_nsVul(nsVul), m_ewVul(ewVul), m_deal(deal), m_dealer(dealer),
          m_table(table), m_candidates(std::move(candidates)), m_plusSide(score > 0 ? 0 : 1),
          m_plus(deal, m_plusSide)
    {
    }

    TGuessedContract mRun();

private:
    // The candidates in score order: from the last for a small score (below
    // the threshold), else from the first.
    template <class F>
    std::optional<TPossibleContract> mFind(F&& test, bool scoreOrder, int smallBelow = 400) const
    {
        // All candidates have the same absolute score, so the direction decides which bid wins,
        // not which score. At 110 in hearts, going backwards meets two hearts made before one
        // heart with an overtrick. At 450 going forwards meets four hearts with an overtrick
        // before five hearts made. A part-score is thus read as bid high and a game as bid low.
        const int n = static_cast<int>(m_candidates.size());
        const bool backwards = scoreOrder && m_abs < smallBelow;
        for (int k = 0; k < n; ++k) {
            const TPossibleContract& c = m_candidates[static_cast<std::size_t>(backwards ? n - 1 - k : k)];
            if (test(c))
                return c;
        }
        return std::nullopt;
    }

    std::optional<TGuessedContract> mFromTableResult() const;
    bool mMadeIsLikelier() const;
    TGuessedContract mMade() const;
    TGuessedContract mDefeated();
    // In these three, n is the declarer, p the contract and o its strain, t the tricks taken
    // there, u the undertricks and x the doubling of the chosen outcome. An empty result means
    // that no rule applied or, in the last two, that a replay failed.
    std::optional<TGuessedContract> mDefeatedCascade(TPlayer n, TCall p, TStrain o, int t, int u, int x) const;
    std::optional<TGuessedContract> mDefeatedNotrump(TPlayer n, int t, int u, int x);
    std::optional<TGuessedContract> mDefeatedSuit(TPlayer n, TStrain o, int t, int u, int x);
    bool mReplay(TCall bid, TPlayer declarer, int side, int& tricks)
    {
        // Writes the tricks only on success and leaves the saved result of the first play alone,
        // so the table's contract and auction can still be consulted after any number of replays.
        if (!m_table.mReplay(m_deal, m_dealer, m_nsVul, m_ewVul, bid, declarer))
            return false;
        tricks = m_table.mTricksWon(side);
        return true;
    }
    // The bid test comes first because after a passed-out auction m_tableSide still holds its
    // default 0, which would otherwise match North-South.
    bool mSideMatches(const TPossibleContract& c) const { return m_tableBid != 0 && c.m_Side == m_tableSide; }

    int m_abs;
    bool m_nsVul;
    bool m_ewVul;
    // A reference, like the table below: both must outlive the guess, which they do because the
    // object exists for one call.
    const CDeal& m_deal;
    TPlayer m_dealer;
    CGuessingTable& m_table;
    std::vector<TPossibleContract> m_candidates;
    // Must stay declared before m_plus, whose initialiser reads it; members are initialised in
    // order of declaration.
    int m_plusSide;
    TSideHands m_plus;
    // The table's contract and the tricks of its declaring side.
    TCall m_tableBid = 0;
    int m_tableDoubling = 0;
    TPlayer m_tableDeclarer = NOBODY;
    int m_tableSide = 0;
    int m_tableTricks = 0;
    std::vector<TCall> m_auction;
    // A replay that did not end: the guess is blank.
    bool m_failed = false;
};

TGuessedContract CGuess::mRun()
{
    if (!m_table.mPlay(m_deal, m_dealer, m_nsVul, m_ewVul))
        return NContractGuess::kNoGuess;
    // Contract, auction and tricks are read now because a replay overwrites the table's last play
    // and has no auction of its own. The auction is kept even when it was passed out; the other
    // fields then hold their defaults.
    m_tableBid = m_table.mGetContractBid();
    m_auction = m_table.mGetAuction();
    if (m_tableBid != 0) {
        m_tableDoubling = m_table.mGetDoubling();
        m_tableDeclarer = m_table.mGetDeclarer();
        m_tableSide = m_tableDeclarer % 2;
        m_tableTricks = m_table.mTricksWon(m_tableSide);
        if (const auto hit = mFromTableResult())
            return *hit;
    }
    bool anyMade = false;
    bool anyDefeated = false;
    for (const TPossibleContract& c : m_candidates)
        (c.m_Made ? anyMade : anyDefeated) = true;
    // Strength is weighed only when both kinds are present. With a single kind the candidates
    // settle the question, whatever the hands look like.
    const bool made = anyMade && (!anyDefeated || mMadeIsLikelier());
    if (made)
        return mMade();
    const TGuessedContract guess = mDefeated();
    return m_failed ? NContractGuess::kNoGuess : guess;
}

// The table's own result explains the score.
std::optional<TGuessedContract> CGuess::mFromTableResult() const
{
    // Whichever test succeeds, the table's declarer is kept; only the contract details come from
    // the candidate.
    const auto answer = [&](const TPossibleContract& c) {
        return TGuessedContract{m_tableDeclarer, c.m_Bid, c.m_Doubling, c.m_Tricks};
    };
    // Tests run from the closest match to the loosest: the identical made result, the same
    // undertricks and doubling, the same bid and tricks with another doubling, and finally the
    // same strain and tricks at another level.
    const TStrain strain = BID_STRAIN(m_tableBid);
    if (const auto c = mFind(
            [&](const TPossibleContract& c) {
                return c.m_Made && mSideMatches(c) && c.m_Bid == m_tableBid && c.m_Doubling == m_tableDoubling &&
                       c.m_Tricks == m_tableTricks;
            },
            false))
        return answer(*c);
    // A defeated candidate carries no bid, so the table supplies it. Four spades with 8 tricks
    // gives 4 + 6 - 8 = 2 and matches two down; a contract the table made gives 0 or less, which
    // no defeated candidate has.
    if (const auto c = mFind(
            [&](const TPossibleContract& c) {
                return !c.m_Made && mSideMatches(c) && c.m_Doubling == m_tableDoubling &&
                       c.m_Undertricks == BID_LEVEL(m_tableBid) + 6 - m_tableTricks;
            },
            false))
        return TGuessedContract{m_tableDeclarer, m_tableBid, c->m_Doubling, m_tableTricks};
    if (const auto c = mFind(
            [&](const TPossibleContract& c) {
                return c.m_Made && mSideMatches(c) && c.m_Bid == m_tableBid && c.m_Tricks == m_tableTricks;
            },
            false))
        return answer(*c);
    const auto sameStrain = [&](const TPossibleContract& c, bool notRedoubled) {
        return c.m_Made && mSideMatches(c) && IsBid(c.m_Bid) && BID_STRAIN(c.m_Bid) == strain &&
               (!notRedoubled || c.m_Doubling != 2) && c.m_Tricks == m_tableTricks;
    };
    // From 400 up the lowest level is taken, and a redoubled contract only if nothing else fits.
    // Below 400 the highest level wins: if the table took 10 tricks in four spades and the score
    // is 170, the answer is three spades with one overtrick, not one spade with three.
    if (m_abs >= 400) {
        if (const auto c = mFind([&](const TPossibleContract& c) { return sameStrain(c, true); }, false))
            return answer(*c);
        if (const auto c = mFind([&](const TPossibleContract& c) { return sameStrain(c, false); }, false))
            return answer(*c);
    } else if (const auto c = mFind([&](const TPossibleContract& c) { return sameStrain(c, false); }, true)) {
        return answer(*c);
    }
    return std::nullopt;
}

// Whether a score that both made and defeated contracts give more likely
// came from a made one, judged on the plus side's strength and fits.
bool CGuess::mMadeIsLikelier() const
{
    const int hcp = m_plus.m_hcp;
    const int tp = m_plus.m_tp;
    const int c = m_plus.m_length[CLUBS];
    const int d = m_plus.m_length[DIAMONDS];
    const int h = m_plus.m_length[HEARTS];
    const int s = m_plus.m_length[SPADES];
    const int hMax = m_plus.m_longest[HEARTS];
    const int sMax = m_plus.m_longest[SPADES];
    // k is the vulnerability of the side that gained and l that of its opponents, who would have
    // been the ones defeated.
    const bool k = m_plusSide == 0 ? m_nsVul : m_ewVul;
    const bool l = m_plusSide == 0 ? m_ewVul : m_nsVul;
    const auto minorGame = [&] { return hcp >= 21 || (tp >= 24 && (c >= 8 || d >= 8)); };
    const auto majorPartScore = [&] { return tp >= 18 && (h >= 7 || s >= 7 || hMax >= 5 || sMax >= 5); };
    // A stopper of the minus side: one hand with the ace, the king and
    // queen, or the queen, jack and ten.
    const auto minusStops = [&](TSuit suit) {
        for (TPlayer seat = 1 - m_plusSide; seat <= WEST; seat += 2) {
            const int holding = m_deal.mHand(seat).m_holdings[suit];
            if ((holding & ACE) || (holding & (KING | QUEEN)) == (KING | QUEEN) ||
                (holding & (QUEEN | JACK | TEN)) == (QUEEN | JACK | TEN))
                return true;
        }
        return false;
    };
    // Each case is a score with a threshold of its own; a score that is not listed is taken as
    // made.
    switch (m_abs) {
    case 150:
        return minorGame();
    // As a made score this is a major-suit part-score with eleven tricks, so the side needs a
    // major fit and its points have an upper limit as well as a lower one.
    case 200:
        if (l)
            return (tp >= 22 || (tp == 21 && (h >= 9 || s >= 9))) && tp <= 25 && (h >= 8 || s >= 8);
        return tp >= 21 && tp <= 29 && (h >= 7 || s >= 7);
    // Against opponents who are not vulnerable, only eight undoubled undertricks would give 400,
    // so made is accepted at once. Vulnerable ones reach it with four undoubled or one redoubled,
    // and then the strength has to decide.
    case 400:
        return !l || minorGame();
    case 450:
        return majorPartScore();
    case 550:
    case 650:
        return true;
    case 600:
        return hcp >= 21 || (tp >= 24 && (l ? (c >= 7 || d >= 7) : (c >= 8 || d >= 8)));
    // Ordinary doubled penalties: 800 is three down vulnerable or four down not vulnerable, 1400
    // five or six down. They are read as defeated however strong the side is.
    case 800:
    case 1400:
        return false;
    case 1000:
        if (k)
            return minorGame();
        return hcp >= 24 || (tp >= 31 && (c >= 8 || d >= 8)) || (tp >= 24 && (h >= 8 || s >= 8));
    case 1200:
        return !k || majorPartScore();
    case 1600:
        return tp >= 31 && (h >= 8 || s >= 8);
    // Besides the strength and an eight-card major, the opponents must have no stopper in that
    // same major.
    case 2000:
        return tp >= 34 && ((h >= 8 && !minusStops(HEARTS)) || (s >= 8 && !minusStops(SPADES)));
    case 2200:
    case 2600:
        return hcp >= 27;
    default:
        return true;
    }
}

// The made explanation: first the table's contract, then the side's
// strength and fits, last any made outcome.
TGuessedContract CGuess::mMade() const
{
    // The tricks are no longer compared, since mFromTableResult has already tried that. Same bid
    // goes before same strain and the table's doubling before any other; the last two passes
    // refuse redoubled outcomes. Since made candidates belong to the side that gained, nothing
    // matches when the other side declared at the table.
    if (m_tableBid != 0) {
        const TStrain strain = BID_STRAIN(m_tableBid);
        const auto tableRule = [&](bool sameBid, bool tableDoubling, bool scoreOrder) {
            return mFind(
                [&](const TPossibleContract& c) {
                    if (!c.m_Made || !mSideMatches(c) || !IsBid(c.m_Bid))
                        return false;
                    if (sameBid ? c.m_Bid != m_tableBid : BID_STRAIN(c.m_Bid) != strain)
                        return false;
                    return tableDoubling ? c.m_Doubling == m_tableDoubling : c.m_Doubling != 2;
                },
                scoreOrder);
        };
        for (const auto& [sameBid, tableDoubling, scoreOrder] :
             {std::array{true, true, false}, std::array{false, true, true}, std::array{true, false, false},
              std::array{false, false, true}}) {
            if (const auto c = tableRule(sameBid, tableDoubling, scoreOrder))
                return {m_tableDeclarer, c->m_Bid, c->m_Doubling, c->m_Tricks};
        }
    }

    // The rules on strength and fit: the strains a rule takes, the combined
    // length it asks in a suit, whether only undoubled outcomes count, the
    // score below which a score is small, and the strength asked of a small
    // and of another score (points of kind HCP or TP; -1 none).
    enum TStrains { NT, MAJORS, MINORS, LONGER_MAJOR, LONGER_MINOR, ANY };
    struct TRule {
        TStrains strains;
        int fit;
        bool undoubled;
        int smallBelow;
        bool hcp;
        int smallStrength;
        int otherStrength;
    };
    // Order is priority: strong sides with undoubled contracts first, then weaker sides, then the
    // same with doubling allowed, and finally rows without any demand on strength. The last row
    // takes any made bid, so a list that holds one gets an answer.
    static constexpr TRule kRules[] = {
        {NT, 0, true, 400, true, 21, 24},      {MAJORS, 8, true, 400, false, 21, 24},
        {MINORS, 9, true, 400, false, 21, 27}, {MAJORS, 7, true, 400, false, 21, 24},
        {MINORS, 8, true, 400, false, 21, 27}, {NT, 0, true, 400, true, 18, 21},
        {MAJORS, 8, true, 400, false, 18, 21}, {MINORS, 8, true, 400, false, 18, 24},
        {NT, 0, false, 550, true, 21, 24},     {MAJORS, 8, false, 550, false, 21, 24},
        {MINORS, 8, false, 550, false, 21, 27}, {NT, 0, false, 550, true, 18, 21},
        {MAJORS, 7, false, 550, false, 18, 21}, {MINORS, 8, false, 550, false, 18, 24},
        {NT, 0, false, 400, true, -1, -1},     {LONGER_MAJOR, 0, false, 400, false, -1, -1},
        {LONGER_MINOR, 0, false, 400, false, -1, -1}, {ANY, 0, false, 400, false, -1, -1},
    };
    const auto& length = m_plus.m_length;
    for (const TRule& rule : kRules) {
        // A small score asks for less strength. With 110, the first major row needs 21 total
        // points and eight cards in the suit; a side with 22 points and eight hearts but six
        // spades gets two hearts with 8 tricks, found from the high end of the list.
        const int asked = m_abs < rule.smallBelow ? rule.smallStrength : rule.otherStrength;
        if ((rule.hcp ? m_plus.m_hcp : m_plus.m_tp) < asked)
            continue;
        const auto strainFits = [&](TStrain strain) {
            switch (rule.strains) {
            case NT:
                return strain == NOTRUMP;
            case MAJORS:
                return mIsMajor(strain) && length[strain] >= rule.fit;
            case MINORS:
                return !mIsMajor(strain) && strain != NOTRUMP && length[strain] >= rule.fit;
            case LONGER_MAJOR:
                // Equal lengths go to spades here and to diamonds in the minor rule below, the
                // higher-ranking suit each time.
                return strain == (length[HEARTS] > length[SPADES] ? HEARTS : SPADES);
            case LONGER_MINOR:
                return strain == (length[CLUBS] > length[DIAMONDS] ? CLUBS : DIAMONDS);
            case ANY:
                return true;
            }
            return false;
        };
        const auto c = mFind(
            [&](const TPossibleContract& c) {
                return c.m_Made && IsBid(c.m_Bid) && strainFits(BID_STRAIN(c.m_Bid)) &&
                       (!rule.undoubled || c.m_Doubling == 0);
            },
            true, rule.smallBelow);
        if (!c)
            continue;
        const TStrain strain = BID_STRAIN(c->m_Bid);
        // The table's auction names the declarer if the side bid this strain there; otherwise the
        // hands decide.
        TPlayer declarer = mFirstBidderOf(m_auction, m_dealer, m_plusSide, strain);
        if (declarer == NOBODY)
            declarer = mLeadingHand(m_deal, m_plusSide, strain);
        return {declarer, c->m_Bid, c->m_Doubling, c->m_Tricks};
    }
    return NContractGuess::kNoGuess;
}

// The defeated explanation: which defeated outcome, the contract the minus
// side played, and its level from the tricks it takes there.
TGuessedContract CGuess::mDefeated()
{
    std::optional<TPossibleContract> chosen;
    // Modest explanations come first: up to four down undoubled, then doubled, then redoubled, and
    // only at the end larger defeats. A vulnerable 500 is thus two down doubled, found in the
    // second pass, and not five down undoubled.
    for (int pass = 0; pass < 4 && !chosen; ++pass)
        chosen = mFind(
            [&](const TPossibleContract& c) {
                if (c.m_Made)
                    return false;
                switch (pass) {
                case 0:
                    return c.m_Doubling == 0 && c.m_Undertricks <= 4;
                case 1:
                    return c.m_Doubling == 1 && c.m_Undertricks <= 4;
                case 2:
                    return c.m_Undertricks <= 4;
                default:
                    return true;
                }
            },
            false);
    if (!chosen)
        return NContractGuess::kNoGuess;
    const int u = chosen->m_Undertricks;
    const int x = chosen->m_Doubling;
    const int ds = chosen->m_Side;
    const TSideHands minus(m_deal, ds);

    TPlayer n = NOBODY;
    TCall p = 0;
    int t = 0;
    // If the losing side declared at the table, its contract and tricks are already known and no
    // replay is needed.
    if (m_tableBid != 0 && m_tableSide == ds) {
        n = m_tableDeclarer;
        p = m_tableBid;
        t = m_tableTricks;
    } else {
        const std::vector<int> indexes = mSideCallIndexes(m_auction, m_dealer, ds);
        // Looks from the side's last call backwards for a bid that names a real strain. A suit bid
        // counts only if one of the two hands holds at least four cards in it, three for one club
        // or one diamond, which passes over artificial bids such as a transfer or cuebid in a
        // short suit.
        for (auto it = indexes.rbegin(); it != indexes.rend() && p == 0; ++it) {
            const TCall call = m_auction[static_cast<std::size_t>(*it)];
            if (!IsBid(call))
                continue;
            const TStrain strain = BID_STRAIN(call);
            const int enough = call == BID(1, CLUBS) || call == BID(1, DIAMONDS) ? 3 : 4;
            if (strain == NOTRUMP || std::max(m_deal.mHand(ds).m_lengths[strain],
                                              m_deal.mHand(ds + 2).m_lengths[strain]) >= enough)
                p = call;
        }
        if (p != 0) {
            n = mFirstBidderOf(m_auction, m_dealer, ds, BID_STRAIN(p));
        } else {
            // The side made no usable bid, so it is put into two of its best fit. Eight cards in a
            // major or nine in a minor go before seven and eight; without any such fit it plays
            // two notrump.
            const TStrain o = minus.mFirstFit({{SPADES, 8}, {HEARTS, 8}, {DIAMONDS, 9}, {CLUBS, 9}, {SPADES, 7},
                                               {HEARTS, 7}, {DIAMONDS, 8}, {CLUBS, 8}},
                                              NOTRUMP);
            p = BID(2, o);
            n = mLeadingHand(m_deal, ds, o);
        }
        // The level matters less here than the strain: what is wanted is the number of tricks this
        // side takes in it, from which the level is then worked out.
        if (!mReplay(p, n, ds, t)) {
            m_failed = true;
            return NContractGuess::kNoGuess;
        }
    }
    const TStrain o = BID_STRAIN(p);
    // The simple level adjustments are tried before the routines that need a further replay.
    if (const auto answer = mDefeatedCascade(n, p, o, t, u, x))
        return *answer;
    const auto answer = o == NOTRUMP ? mDefeatedNotrump(n, t, u, x) : mDefeatedSuit(n, o, t, u, x);
    return answer ? *answer : NContractGuess::kNoGuess;
}

// The level from the tricks the minus side took in its contract P by N.
std::optional<TGuessedContract> CGuess::mDefeatedCascade(TPlayer n, TCall p, TStrain o, int t, int u, int x) const
{
    // w is the number of tricks a contract must need so that t tricks leave it u down. The steps
    // below look for a plausible level that needs w, or one trick more or fewer.
    const int w = t + u;
    const int level = BID_LEVEL(p);
    const int game = mGameTricks(o);
    // Two down undoubled costs the same as one down doubled, 100 or 200 by vulnerability. If the
    // table missed game by one trick, the doubled game is the better story: 9 tricks in hearts
    // give BID(4, HEARTS), doubled, with 9 tricks.
    if (u == 2 && x == 0 && t == game - 1)
        return TGuessedContract{n, BID(t - 5, o), 1, t};
    if (w == level + 6)
        return TGuessedContract{n, p, x, t};
    // The score asks for one trick more than the contract needs. Contracts in the listed ranges
    // move up a level (adding 16 keeps the strain): two spades with 8 tricks and one down becomes
    // three spades. Others, such as three notrump or four of a major, keep their bid and lose a
    // trick instead.
    if (w == level + 7) {
        if (p <= BID(3, SPADES) || p == BID(4, CLUBS) || p == BID(4, DIAMONDS) ||
            (p >= BID(5, CLUBS) && p <= BID(5, NOTRUMP)))
            return TGuessedContract{n, p + 16, x, t};
        return TGuessedContract{n, p, x, t - 1};
    }
    // The reverse case. Listed contracts drop a level, so three spades with 7 tricks and one down
    // becomes two spades. The rest, the games among them, stay and gain a trick: four hearts with
    // 8 tricks and one down becomes four hearts with 9.
    if (w == level + 5) {
        if ((p >= BID(2, HEARTS) && p <= BID(3, SPADES)) || p == BID(4, CLUBS) || p == BID(4, DIAMONDS) ||
            p == BID(4, NOTRUMP) || (p >= BID(5, HEARTS) && p <= BID(6, DIAMONDS)))
            return TGuessedContract{n, p - 16, x, t};
        return TGuessedContract{n, p, x, t + 1};
    }
    // The contract's own level is off by more than one, so game is tried. All three steps end at
    // the game level and differ only in the trick added or removed to keep u: hearts with 7 tricks
    // and three down gives w = 10 and four hearts with 7 tricks.
    if (w == game)
        return TGuessedContract{n, BID(w - 6, o), x, t};
    if (w == game + 1)
        return TGuessedContract{n, BID(w - 7, o), x, t - 1};
    if (w == game - 1)
        return TGuessedContract{n, BID(w - 5, o), x, t + 1};
    return std::nullopt;
}

// Notrump that no level explains: a slam with the controls, else a suit
// game replayed, else notrump by the tricks.
std::optional<TGuessedContract> CGuess::mDefeatedNotrump(TPlayer n, int t, int u, int x)
{
    const int ds = n % 2;
    const TSideHands minus(m_deal, ds);
    int aces = 0;
    int controls = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        // The two holdings are merged, so a suit counts once however its honours are divided. A
        // slam needs an ace or king in all four suits and at least three aces.
        const int both = m_deal.mHand(ds).m_holdings[suit] | m_deal.mHand(ds + 2).m_holdings[suit];
        aces += (both & ACE) ? 1 : 0;
        controls += (both & (ACE | KING)) ? 1 : 0;
    }
    const int w = t + u;
    const TCall sixNT = BID(6, NOTRUMP);
    if (controls == 4 && aces >= 3) {
        if (const auto slam = mSlamByTricks(n, sixNT, x, t, u))
            return slam;
    }
    // A suit is preferred from eight cards on, then from seven, or for a major from six in one
    // hand. The side's 26 cards make sure that one entry applies: with at most six in each of the
    // other suits, clubs have eight.
    const TStrain o2 = minus.mFirstFit({{SPADES, 8}, {HEARTS, 8}, {DIAMONDS, 8}, {CLUBS, 8}, {SPADES, 7, 6},
                                        {HEARTS, 7, 6}, {DIAMONDS, 7}},
                                       CLUBS);
    // With equal lengths the notrump declarer stays declarer.
    const TPlayer n2 = mLeadingHand(m_deal, ds, o2, n);
    int t2 = 0;
    if (!mReplay(mSuitGame(o2), n2, ds, t2)) {
        m_failed = true;
        return std::nullopt;
    }
    // The same comparison as for the first contract, now with the tricks of the suit game. Only
    // results within one trick of game are accepted; otherwise the notrump tricks are used again.
    const int w2 = t2 + u;
    const int game2 = mGameTricks(o2);
    if (u == 2 && x == 0 && t2 == game2 - 1)
        return TGuessedContract{n2, BID(t2 - 5, o2), 1, t2};
    if (w2 == game2)
        return TGuessedContract{n2, BID(w2 - 6, o2), x, t2};
    if (w2 == game2 + 1)
        return TGuessedContract{n2, BID(w2 - 7, o2), x, t2 - 1};
    if (w2 == game2 - 1)
        return TGuessedContract{n2, BID(w2 - 5, o2), x, t2 + 1};
    const TCall threeNT = BID(3, NOTRUMP);
    // The notrump tricks are off by two from game, sums of 8 to 10 having been settled before.
    // Both steps give three notrump with 9 - u tricks: 8 tricks and three down become 6.
    if (w == 11)
        return TGuessedContract{n, threeNT, x, t - 2};
    if (w == 7)
        return TGuessedContract{n, threeNT, x, t + 2};
    if (w == 12)
        return TGuessedContract{n, sixNT, x, t};
    // With a sum below 7 there are at most six undertricks, so one notrump can still fail by the
    // full number with a trick left over.
    if (w < 7)
        return TGuessedContract{n, BID(1, NOTRUMP), x, 7 - u};
    // For larger sums the undertricks alone pick the contract, the lowest of game, small slam and
    // grand slam that can fail by that many. Thirteen down is possible only at the seven level,
    // with no trick taken.
    if (u <= 9)
        return TGuessedContract{n, threeNT, x, 9 - u};
    if (u <= 12)
        return TGuessedContract{n, sixNT, x, 12 - u};
    return TGuessedContract{n, BID(7, NOTRUMP), x, 0};
}

// A suit contract that no level explains: a slam with the controls or a
// long fit, else three notrump replayed, else the suit by the tricks.
std::optional<TGuessedContract> CGuess::mDefeatedSuit(TPlayer n, TStrain o, int t, int u, int x)
{
    const int ds = n % 2;
    const TSideHands minus(m_deal, ds);
    int firstControls = 0;
    int controls = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        bool first = false;
        bool second = false;
        for (TPlayer seat = ds; seat <= WEST; seat += 2) {
            const CHand& hand = m_deal.mHand(seat);
            const int holding = hand.m_holdings[suit];
            // In a suit contract shortness controls a suit as honours do: an ace or a void stops
            // the first round, a king or a singleton the second. Both hands are examined and one
            // is enough.
            first = first || (holding & ACE) || hand.m_lengths[suit] == 0;
            second = second || (holding & KING) || hand.m_lengths[suit] == 1;
        }
        firstControls += first ? 1 : 0;
        controls += first || second ? 1 : 0;
    }
    const int w = t + u;
    const TCall six = BID(6, o);
    // Eleven trumps between the hands open the slam without the controls, but mSlamByTricks still
    // requires a sum of 11 to 13.
    if ((controls == 4 && firstControls >= 3) || minus.m_length[o] >= 11) {
        if (const auto slam = mSlamByTricks(n, six, x, t, u))
            return slam;
    }
    int t3 = 0;
    const TCall threeNT = BID(3, NOTRUMP);
    // The same declarer is tried in three notrump, the other likely game. As before, two down
    // undoubled may be read as one down doubled, and a result within one trick of 9 is accepted
    // with the tricks adjusted to keep u.
    if (!mReplay(threeNT, n, ds, t3)) {
        m_failed = true;
        return std::nullopt;
    }
    if (u == 2 && x == 0 && t3 == 8)
        return TGuessedContract{n, threeNT, 1, 8};
    if (t3 + u == 9)
        return TGuessedContract{n, threeNT, x, t3};
    if (t3 + u == 10)
        return TGuessedContract{n, threeNT, x, t3 - 1};
    if (t3 + u == 8)
        return TGuessedContract{n, threeNT, x, t3 + 1};
    const bool major = mIsMajor(o);
    const TCall game = mSuitGame(o);
    // Now a suit game off by two tricks, the closer sums having been settled already. Hearts with
    // 10 tricks and two down give w = 12 and so four hearts with 8 tricks; the next step is its
    // mirror image and adds two.
    if (w == (major ? 12 : 13))
        return TGuessedContract{n, game, x, t - 2};
    if (w == (major ? 8 : 9))
        return TGuessedContract{n, game, x, t + 2};
    if (w == 12)
        return TGuessedContract{n, six, x, t};
    // Fewer than 8 in all means at most seven undertricks, so a one-level contract can fail by
    // that many without the trick count going below 0.
    if (w < 8)
        return TGuessedContract{n, BID(1, o), x, 7 - u};
    if (w > 12 && u <= 12)
        return TGuessedContract{n, six, x, 12 - u};
    if (u <= (major ? 10 : 11))
        return TGuessedContract{n, game, x, (major ? 10 : 11) - u};
    // Thirteen undertricks fit no contract below the seven level.
    if (u == 13)
        return TGuessedContract{n, BID(7, o), x, 0};
    return TGuessedContract{n, six, x, 12 - u};
}

} // namespace

// Takes over the candidate list and runs a fresh CGuess, so nothing but the state of the table
// carries over from one guess to the next. A score of 0 must not arrive here: it would be treated
// as a gain for East-West.
TGuessedContract NContractGuess::mGuessFromCandidates(const int& score, const bool& northSouthVulnerable,
                                                      const bool& eastWestVulnerable, const CDeal& deal,
                                                      const TPlayer& dealer, CGuessingTable& table,
                                                      std::vector<TPossibleContract> candidates)
{
    return CGuess(score, northSouthVulnerable, eastWestVulnerable, deal, dealer, table, std::move(candidates)).mRun();
}
