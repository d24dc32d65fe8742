// The par of a deal: the twenty solves of the table's deal, and the
// contracts that follow from the trick table alone.

#include "analysis/ParResult.h"

#include "analysis/RawScore.h"
#include "model/Call.h"
#include "table/TableSupervisor.h"

#include <optional>

namespace {

constexpr int kParTimeLimitMs = 10000000;

// Borrows the trick table and the vulnerability by reference, so both must outlive it. Seats are 0
// to 3 and a side is seat % 2, which is why side and side + 2 are the two partners throughout.
struct TParInput {
    const TTrickTable& tricks;
    TPlayer dealer;
    const CFixedLenVecPartnership2<bool>& vulnerable;

    // Where the seat comes in the bidding, the dealer 0.
    int mTurn(TPlayer seat) const { return (seat - dealer + 4) % 4; }
    TPlayer mFirstOf(TPlayer a, TPlayer b) const { return mTurn(a) < mTurn(b) ? a : b; }
    int mSideTricks(TPartnership side, TStrain strain) const
    {
        return std::max(tricks[side][strain], tricks[side + 2][strain]);
    }
    // Seen from the declaring side: positive when the contract makes, negative when it is
    // defeated, whichever side declares.
    int mScore(TPlayer declarer, TCall contract, int tricksTaken, int doubling) const
    {
        return CRawScore::mDeclarerSideScore(declarer, BID_LEVEL(contract), BID_STRAIN(contract), tricksTaken,
                                             doubling, vulnerable[NORTH_SOUTH], vulnerable[EAST_WEST]);
    }
    // The contract of the side made exactly, declared by the partner with
    // more tricks in its strain or, on equal tricks, by the one who bids
    // first.
    TParGroup mGroup(TPartnership side, TCall contract) const
    {
        // A side that makes nothing gets the empty group: contract 0, score 0 and no declarer.
        if (contract == 0)
            return {};
        const TStrain strain = BID_STRAIN(contract);
        const TPlayer a = side;
        const TPlayer b = side + 2;
        // The score counts exactly level + 6 tricks, without overtricks. Either partner would do
        // as declarer here, because the score depends only on the side.
        TParGroup group{contract, mScore(a, contract, BID_LEVEL(contract) + 6, 0), NOBODY, NOBODY};
        if (tricks[a][strain] != tricks[b][strain]) {
            group.m_declarer = tricks[a][strain] > tricks[b][strain] ? a : b;
        } else {
            group.m_declarer = mFirstOf(a, b);
            group.m_alternative = group.m_declarer == a ? b : a;
        }
        return group;
    }
    TCall mHighestMaking(TPartnership side) const
    {
        TCall highest = 0;
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain) {
            const int taken = mSideTricks(side, strain);
            // A bid needs at least seven tricks: nine in spades give BID(3, SPADES), six give no
            // bid in that strain.
            if (taken > 6)
                highest = std::max(highest, BID(taken - 6, strain));
        }
        return highest;
    }
    // Two notrump over three of a minor, and a game one level lower over
    // four or five of a minor, where they make exactly.
    TCall mBestScoring(TPartnership side, TCall highest) const
    {
        if (highest == 0)
            return 0;
        const int level = BID_LEVEL(highest);
        const TStrain strain = BID_STRAIN(highest);
        if (strain != CLUBS && strain != DIAMONDS)
            return highest;
        // Three of a minor scores 60 + 50 = 110, two notrump 70 + 50 = 120. Nine tricks in notrump
        // cannot occur here, since three notrump would then have been the highest contract.
        if (level == 3 && mSideTricks(side, NOTRUMP) == 8)
            return BID(2, NOTRUMP);
        // The contract one level lower needs level + 5 tricks. Over four of a minor (130) that is
        // three notrump (400 not vulnerable) or three of a major (140); over five of a minor
        // (400), four notrump (430) or four of a major (420). The strains are tried in falling
        // order of score, so the first that fits is the best.
        if (level == 4 || level == 5)
            for (TStrain other : {NOTRUMP, SPADES, HEARTS})
                if (mSideTricks(side, other) == level + 5)
                    return BID(level - 1, other);
        return highest;
    }
};

struct TSacrifice {
    TCall m_contract = 0;
    int m_value = 0;
};

// The seat's best doubled sacrifice against the contract, worth strictly
// more than the threshold. Over a contract whose declarer bids before him
// he must outbid it; otherwise he may contest it at its own level and
// strain.
std::optional<TSacrifice> BestSacrifice(const TParInput& in, const TParGroup& against, TPlayer seat, int threshold)
{
    const int level = BID_LEVEL(against.m_contract);
    const TStrain strain = BID_STRAIN(against.m_contract);
    // Seat and declarer are on opposite sides, so their turns differ. A seat that comes later
    // finds the contract already bid and must go above it.
    const bool outbids = in.mTurn(against.m_declarer) < in.mTurn(seat);
    std::vector<TCall> candidates;
    // The candidates are the cheapest bid in each strain. Over four hearts, a seat that must
    // outbid gets five clubs, five diamonds and five hearts, then four spades and four notrump;
    // one that bids earlier gets hearts at the four level instead. Over a seven-level contract
    // there is no next level, so only the second loop adds bids.
    if (level < 7)
        for (TStrain s = NOTRUMP; s >= CLUBS; --s)
            if (outbids ? s <= strain : s < strain)
                candidates.push_back(BID(level + 1, s));
    for (TStrain s = NOTRUMP; s >= CLUBS; --s)
        if (outbids ? s > strain : s >= strain)
            candidates.push_back(BID(level, s));
    std::optional<TSacrifice> best;
    for (TCall bid : candidates) {
        const int value = in.mScore(seat, bid, in.tricks[seat][BID_STRAIN(bid)], 1);
        // Raising the threshold with each find keeps the best value, and on equal values the
        // candidate listed first. With a threshold of -420, a sacrifice at -300 passes and one at
        // -500 does not.
        if (value > threshold) {
            best = TSacrifice{bid, value};
            threshold = value;
        }
    }
    return best;
}

// X, the partner of the first seat of the other side, contests the
// contract with the contesting bids.
bool UsesContestingBids(const TParInput& in, const TParGroup& against, TPlayer seat)
{
    // The reverse of the outbids test in BestSacrifice; the two must agree, or a partner would be
    // named for a bid he cannot make in turn.
    return in.mTurn(against.m_declarer) > in.mTurn(seat);
}

} // namespace

CParResult CParResult::mFromTrickTable(const TTrickTable& tricks, TPlayer dealer,
                                       const CFixedLenVecPartnership2<bool>& vulnerable)
{
    CParResult result;
    result.m_tricks = tricks;
    const TParInput in{tricks, dealer, vulnerable};

    const TCall nsHighest = in.mHighestMaking(NORTH_SOUTH);
    const TCall ewHighest = in.mHighestMaking(EAST_WEST);
    result.m_nsHighestMaking = in.mGroup(NORTH_SOUTH, nsHighest);
    result.m_nsBestScoring = in.mGroup(NORTH_SOUTH, in.mBestScoring(NORTH_SOUTH, nsHighest));
    result.m_ewHighestMaking = in.mGroup(EAST_WEST, ewHighest);
    result.m_ewBestScoring = in.mGroup(EAST_WEST, in.mBestScoring(EAST_WEST, ewHighest));
    // Nobody can make a contract, so the par is a pass-out: contract 0, score 0, no declarer. The
    // steps below rely on the owner's group having a declarer.
    if (nsHighest == 0 && ewHighest == 0)
        return result;

    // The side that owns the deal: the higher contract, or on equal ones
    // the declarer who gets to bid it first.
    TPartnership owner = nsHighest > ewHighest ? NORTH_SOUTH : EAST_WEST;
    if (nsHighest == ewHighest)
        owner = in.mFirstOf(result.m_nsHighestMaking.m_declarer, result.m_ewHighestMaking.m_declarer) % 2;
    const TParGroup H = owner == NORTH_SOUTH ? result.m_nsHighestMaking : result.m_ewHighestMaking;
    const TParGroup B = owner == NORTH_SOUTH ? result.m_nsBestScoring : result.m_ewBestScoring;
    result.m_highestMaking = H;
    result.m_ownersBestScoring = B;

    const TParGroup& nsBest = result.m_nsBestScoring;
    const TParGroup& ewBest = result.m_ewBestScoring;
    TPartnership bestSide = nsBest.m_score > ewBest.m_score ? NORTH_SOUTH : EAST_WEST;
    // Equal scores go to the higher contract, and equal contracts to the declarer who bids first.
    if (nsBest.m_score == ewBest.m_score) {
        bestSide = nsBest.m_contract > ewBest.m_contract ? NORTH_SOUTH : EAST_WEST;
        if (nsBest.m_contract == ewBest.m_contract)
            bestSide = in.mFirstOf(nsBest.m_declarer, ewBest.m_declarer) % 2;
    }
    result.m_bestScoring = bestSide == NORTH_SOUTH ? nsBest : ewBest;

    // Y bids first for the other side, X is his partner.
    const TPlayer Y = (dealer % 2 != owner) ? dealer : (dealer + 1) % 4;
    const TPlayer X = (Y + 2) % 4;
    // Sets all of the par but its score, which is worked out once at the end from whichever
    // contract was set last.
    auto setPar = [&](TCall contract, int doubled, int taken, TPlayer declarer, TPlayer alternative) {
        result.m_parContract = contract;
        result.m_parDoubled = doubled;
        result.m_parTricks = taken;
        result.m_parDeclarer = declarer;
        result.m_parAlternative = alternative;
    };
    auto setMade = [&](const TParGroup& group) {
        setPar(group.m_contract, 0, BID_LEVEL(group.m_contract) + 6, group.m_declarer, group.m_alternative);
    };
    auto setSacrifice = [&](const TSacrifice& sacrifice, TPlayer seat, const TParGroup& against) {
        const TStrain strain = BID_STRAIN(sacrifice.m_contract);
        TPlayer alternative = NOBODY;
        // Y's partner can declare the sacrifice as well if he takes as many tricks and can still
        // bid it: either it lies above the contract, or he bids before its declarer.
        if (seat == Y && tricks[X][strain] == tricks[Y][strain] &&
            (sacrifice.m_contract > against.m_contract || UsesContestingBids(in, against, X)))
            alternative = X;
        setPar(sacrifice.m_contract, 1, tricks[seat][strain], seat, alternative);
    };

    // With one contract to contest, the four seats are walked in bidding order and a later seat
    // may replace what an earlier one set. Y has turn 0 or 1 and X follows two turns later, so s1
    // is ready when X needs it.
    if (H.m_contract == B.m_contract) {
        setPar(0, 0, 0, NOBODY, NOBODY);
        std::optional<TSacrifice> s1;
        for (int turn = 0; turn < 4; ++turn) {
            const TPlayer seat = (dealer + turn) % 4;
            if (seat == H.m_declarer) {
                // An earlier sacrifice at or above this contract stands; otherwise the owner plays
                // it.
                if (result.m_parContract < H.m_contract)
                    setMade(H);
            } else if (seat == Y) {
                s1 = BestSacrifice(in, H, X, -H.m_score);
                // The 1 taken off lets the strict comparison accept an equal value, so Y wins a
                // tie with X. Without a sacrifice by X, Y may also take one that costs just what H
                // scores.
                const std::optional<TSacrifice> s2 = BestSacrifice(in, H, Y, (s1 ? s1->m_value : -H.m_score) - 1);
                if (s2)
                    setSacrifice(*s2, Y, H);
            } else if (seat == X) {
                // X acts only if Y has not already sacrificed.
                if ((result.m_parDeclarer == H.m_declarer || result.m_parDeclarer == NOBODY) && s1)
                    setSacrifice(*s1, X, H);
            }
        }
    } else {
        // The owner can choose between the highest contract H and a lower one B that scores
        // better, so sacrifices are sought against both. As Y's threshold is X's value less 1, a
        // find by Y is worth at least as much as X's and is preferred below.
        const std::optional<TSacrifice> xH = BestSacrifice(in, H, X, -H.m_score);
        const std::optional<TSacrifice> xB = BestSacrifice(in, B, X, -B.m_score);
        const std::optional<TSacrifice> yH = BestSacrifice(in, H, Y, (xH ? xH->m_value : -H.m_score) - 1);
        const std::optional<TSacrifice> yB = BestSacrifice(in, B, Y, (xB ? xB->m_value : -B.m_score) - 1);
        if (!xH && !yH) {
            if (!xB && !yB) {
                setMade(B);
            } else {
                const int g = std::max(xB ? xB->m_value : yB->m_value, yB ? yB->m_value : xB->m_value);
                // B draws a sacrifice that H does not. If H is four clubs for 130, B is three
                // notrump for 400 and the sacrifice costs 300, then 130 < 300: the owner bids B
                // and collects the 300. Otherwise H is played.
                if (H.m_score < -g) {
                    if (yB)
                        setSacrifice(*yB, Y, B);
                    else
                        setSacrifice(*xB, X, B);
                } else {
                    setMade(H);
                }
            }
        } else if (!yH) {
            setSacrifice(*xH, X, H);
        } else {
            setSacrifice(*yH, Y, H);
        }
    }
    result.m_parScore = in.mScore(result.m_parDeclarer, result.m_parContract, result.m_parTricks,
                                  result.m_parDoubled);
    return result;
}

CParResult CTableSupervisor::mComputeParContracts()
{
    CParResult result;
    if (!m_originalDeal.mIsValid() || m_dealer < NORTH || m_dealer > WEST) {
        // kNoPar is distinct from 0, the pass-out; the other members keep their defaults and mean
        // nothing.
        result.m_parContract = CParResult::kNoPar;
        return result;
    }
    TSolverHands hands;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        hands[p] = m_originalDeal.mHand(p);
    const TPlayedCards nothingPlayed{};
    const TTrickCards noTrick;
    TTrickTable tricks;
    // Strain by strain, so that the four solves of a strain share the
    // solver's table.
    for (TStrain strain = NOTRUMP; strain >= CLUBS; --strain) {
        mUseSolverFor(strain);
        for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer) {
            const TDoubleDummyResult solved = mSolver().mSolve(kParTimeLimitMs, hands, nothingPlayed,
                                                               (declarer + 1) % 4, strain, 0, 0, noTrick, 0, 13);
            // One unfinished solve spoils the table, so the tricks found so far are dropped.
            if (solved.m_TimedOut) {
                result.m_parContract = CParResult::kNoPar;
                return result;
            }
            // The solver counts for the side on lead, the defenders: 4 tricks for them are 9 for
            // the declarer.
            tricks[declarer][strain] = 13 - solved.m_Tricks;
        }
    }
    return CParResult::mFromTrickTable(tricks, m_dealer, m_vulnerable);
}
