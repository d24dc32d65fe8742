/*
 * Decides whether the chart for answering a forcing partner applies to an auction, and gives the
 * possible calls their meaning codes. mApplies looks at the last calls and the game-force flags;
 * mPrepare then clears the table, fills the suit and notrump cells and lays the slam conventions
 * over them. Order carries the priorities: a later write replaces an earlier code unless it is
 * limited to unclassified cells. The remaining methods are predicates that recognise special
 * answers from the same auction state.
 */
#include "flowcharts/Forced/Forced.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "model/Call.h"

#include <algorithm>

using constructive::OpponentCalls;
using constructive::OurSideCalls;
using constructive::OwnCalls;
using constructive::PartnerCalls;
using constructive::SingleSuitOf;
using constructive::TPartnerSuits;

// The chart's two registered halves.
class CForcedInterpChart final : public CFlowchartInterpChart<CForcedSnapshot> {};
class CForcedComputeChart final : public CFlowchartComputeChart<CForcedFlowchart> {};

CForcedInterpChart gForcedInterpChart;
CForcedComputeChart gForcedComputeChart;

namespace {

// Partner's conventional calls and the answers to them, after which other
// charts go on.
constexpr int kConventionalCodes[] = {
    MC_STAYMAN,         MC_STAYMAN_ANSWER,          MC_ACE_ASK,
    MC_GERBER,          MC_JACOBY_TRANSFER,         MC_JACOBY_COMPLETION,
    MC_TEXAS_TRANSFER,  MC_TEXAS_COMPLETION,        MC_FLANNERY,
    MC_FLANNERY_ANSWER, MC_DRURY,                   MC_MINOR_SUIT_STAYMAN,
    MC_MINOR_SUIT_STAYMAN_ANSWER, MC_MINOR_SUIT_STAYMAN_BOTH_MINORS, MC_DRURY_ANSWER,
    MC_REVERSE_DRURY,   MC_REVERSE_DRURY_ANSWER,    MC_EXTENDED_STAYMAN_ANSWER,
    MC_CONTROL_ASK,     MC_CAPPELLETTI,             MC_CAPPELLETTI_RESPONSE,
};

} // namespace

TCall CForcedSnapshot::mLowest(int strain) const
{
    // Callers have to test for 0 before taking a level or using the result as a table index.
    const TCall bid = m_lowestLegalBids[strain];
    return IsBid(bid) ? bid : 0;
}

bool CForcedSnapshot::mOwnSideForcedToGame() const
{
    for (int i : OurSideCalls(*this))
        if (m_callInfos[i].m_gameForcing)
            return true;
    return false;
}

bool CForcedSnapshot::mApplies(const CChartContext&)
{
    // Two calls are the least for which partner has a last call, and the guard keeps the n - 2
    // index below in range.
    const int n = m_numberOfCalls;
    if (n < 2)
        return false;
    if (std::ranges::find(kConventionalCodes, m_callCodeBack2) != std::end(kConventionalCodes))
        return false;
    // Four calls back is this seat's own previous turn, so a player who made a takeout double is
    // left to other charts.
    if (n >= 5 && m_callCodeBack4 == MC_TAKEOUT_DOUBLE)
        return false;
    if (m_callBack1 != PASS)
        return false;
    // This has to come before the IsBid test, which would turn every double away.
    if ((mSystem().mIsPrecision() || mSystem().mIsLaMajeure()) && m_callBack2 == DOUBLE &&
        m_callCodeBack2 == MC_NEGATIVE_DOUBLE && m_callInfos[n - 2].m_forcing)
        return true;
    if (!IsBid(m_callBack2))
        return false;
    // Once the side is forced to game, partner's bid below 4H needs an answer even if it is not
    // forcing itself. 3NT and bids from 4H up may end the auction, so they qualify only through
    // their own forcing flag: 3S applies after a game force, 4S only when marked.
    if (m_callBack2 < BID(4, HEARTS) && m_callBack2 != BID(3, NOTRUMP) && mOwnSideForcedToGame())
        return true;
    return m_callInfos[n - 2].m_forcing;
}

bool CForcedSnapshot::mNegativeDoubleOfMinor() const
{
    return m_callBack2 == DOUBLE && m_callCodeBack2 == MC_NEGATIVE_DOUBLE && m_numberOfCalls >= 4 &&
           ((m_callBack3 == BID(2, CLUBS) && m_callBack4 == BID(1, DIAMONDS)) ||
            (m_callBack3 == BID(2, DIAMONDS) && m_callBack4 == BID(1, CLUBS)));
}

void CForcedSnapshot::mFillFrom(int level, TStrain strain, int code, bool onlyUnclassified)
{
    // Levels below one are raised to one, and a start above seven writes nothing, which the
    // own-suit loop relies on.
    for (level = std::max(level, 1); level <= 7; ++level)
        if (!onlyUnclassified || m_callValues[BID(level, strain)] == MC_UNCLASSIFIED)
            m_callValues[BID(level, strain)] = code;
}

void CForcedSnapshot::mPrepare(const CChartContext&)
{
    m_opponentsSilent = true;
    for (int i : OpponentCalls(*this))
        if (m_auction[i] != PASS)
            m_opponentsSilent = false;
    m_gameForceActive = m_callBack2 != BID(3, NOTRUMP) && !(IsBid(m_callBack2) && m_callBack2 >= BID(4, HEARTS)) &&
                        mOwnSideForcedToGame();
    // The clearing has to come first, because later steps test for MC_UNCLASSIFIED, and the slam
    // cells last, because they overwrite codes such as a plain new suit or notrump.
    m_callValues.mFill(MC_UNCLASSIFIED);
    mPrepareSuitCells();
    mPrepareSlamCells();
}

// Raises, preference, own suits, the opponents' suits, notrump, new suits
// and jumps.
void CForcedSnapshot::mPrepareSuitCells()
{
    const int n = m_numberOfCalls;
    TPartnerSuits partnerSuits;
    const TSuit partnerLastSuit = SingleSuitOf(*this, n - 2);
    for (int i : PartnerCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit == 5)
            continue;
        partnerSuits.mNote(suit);
        if (mLowest(suit) == 0)
            continue;
        // If partner opened 1S and then bid 2D, responder's 2S is marked a preference and 3S to 7S
        // raises. Opener gets no preference cell, so the raises start at the cheapest level.
        int level = BID_LEVEL(mLowest(suit));
        // The cheapest return to partner's first suit after he showed a
        // second is a preference.
        if (m_seat != m_opener && suit == partnerSuits.m_first && partnerLastSuit != 5 &&
            partnerLastSuit != suit) {
            m_callValues[BID(level, suit)] = MC_PREFERENCE;
            ++level;
        }
        mFillFrom(level, suit, MC_RAISE);
    }
    m_partnerFirstSuit = partnerSuits.m_first;
    m_partnerSecondSuit = partnerSuits.m_second;

    // This adds suits of which partner has shown four cards without naming them alone. Filling
    // only unclassified cells keeps the preference set above.
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mPartnerShown(suit) >= 4 && mLowest(suit) != 0)
            mFillFrom(BID_LEVEL(mLowest(suit)), suit, MC_RAISE, true);
    if (mNegativeDoubleOfMinor())
        for (TSuit suit : {HEARTS, SPADES})
            if (mLowest(suit) != 0)
                mFillFrom(BID_LEVEL(mLowest(suit)), suit, MC_RAISE, true);

    for (int i : OwnCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit == 5 || mPartnerShown(suit) > 2)
            continue;
        // Without a legal bid the rebids start above the seven level.
        const int level = mLowest(suit) != 0 ? BID_LEVEL(mLowest(suit)) : 8;
        if (level <= 7)
            m_callValues[BID(level, suit)] = MC_OWN_SUIT_REBID;
        mFillFrom(std::max(level + 1, 2), suit, MC_OWN_SUIT_HIGHER_REBID);
    }

    // Written without the unclassified limit, so a suit the opponents have shown is a cue bid even
    // where the steps above gave it another code.
    for (int i : OpponentCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit != 5 && mLowest(suit) != 0)
            mFillFrom(BID_LEVEL(mLowest(suit)), suit, MC_OPPONENTS_SUIT_CUEBID);
    }

    // The cheapest bid and the cheapest notrump share a level, since notrump ranks highest there:
    // after 2H they are 2S and 2NT. The check skips the fill when no bid is left.
    if (IsBid(m_lowestLegalBid))
        mFillFrom(BID_LEVEL(m_lowestLegalBid), NOTRUMP, MC_NOTRUMP);
    // 4NT asks for aces, except as the cheapest answer to partner's cue bid
    // of their suit at four, or to the Precision 1C opener's rebid at four:
    // there it is the notrump of a hand with no suit to name.
    if (m_lowestLegalBid <= BID(4, NOTRUMP) && !mNotrumpAnswersCueBidAtFour())
        m_callValues[BID(4, NOTRUMP)] = MC_ACE_ASK;
    else if (n >= 4 && m_callBack4 == BID(4, NOTRUMP) && m_callCodeBack4 == MC_ACE_ASK)
        m_callValues[BID(5, NOTRUMP)] = MC_ACE_ASK;

    // The fourth suit needs silence from the opponents in the suits, exactly one unbid suit, and
    // that a minor biddable below 3NT: after 1D, 1H and 1S it is 2C.
    int unbid = 0;
    TSuit lastUnbid = 5;
    bool opponentsBid = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit]) {
            ++unbid;
            lastUnbid = suit;
        }
        opponentsBid = opponentsBid || m_opponentBidSuits[suit];
    }
    if (!opponentsBid && unbid == 1 && lastUnbid <= DIAMONDS && mLowest(lastUnbid) != 0 &&
        mLowest(lastUnbid) < BID(3, NOTRUMP))
        m_callValues[mLowest(lastUnbid)] = MC_FOURTH_SUIT;

    // Only suits no earlier step has claimed are still unclassified, so this has to follow them
    // all.
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const TCall cheapest = mLowest(suit);
        if (cheapest != 0 && m_callValues[cheapest] == MC_UNCLASSIFIED)
            m_callValues[cheapest] = MC_NEW_SUIT;
    }
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        // One level above the cheapest bid is the jump; higher ones stay as they were. The tests
        // for 0 and for 7S come before the lookup, so a missing bid or a jump past seven never
        // indexes the table.
        const TCall jump = mLowest(suit) + 16;
        if (mLowest(suit) != 0 && jump <= BID(7, SPADES) && m_callValues[jump] == MC_UNCLASSIFIED)
            m_callValues[jump] = MC_NEW_SUIT_JUMP;
    }

    // Preference for a five-card suit of partner's two-suiter.
    if (m_callCodeBack2 == MC_UNUSUAL_NOTRUMP && !IsBid(m_callBack1))
        for (TSuit suit = CLUBS; suit <= HEARTS; ++suit)
            if (mPartnerShown(suit) >= 5)
                m_callValues[BID(3, suit)] = MC_PREFERENCE;
}

// Control cue bids, the voluntary five of a major, the grand slam force and
// the control asks.
void CForcedSnapshot::mPrepareSlamCells()
{
    const CConventionSettings& system = mSystem();
    const int k = m_partnerKeycardSuit;
    if (system.mIsCuebidsOn() && k >= CLUBS && k <= SPADES && m_shownPartnershipLengths[k].m_min >= 8) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const TCall cheapest = mLowest(s);
            // The lower bound also drops a suit with no legal bid, whose 0 is below any bid.
            if (s == k || cheapest < BID(3, k) || cheapest >= BID(5, k))
                continue;
            // With hearts agreed 3S is a control bid. With diamonds agreed 3S is still below 3NT
            // and keeps its natural code, while 4C is a control bid.
            if ((k == HEARTS || k == SPADES || cheapest >= BID(3, NOTRUMP)) &&
                (m_unbidSuits[s] || m_opponentBidSuits[s]))
                m_callValues[cheapest] = MC_CONTROL_CUEBID;
        }
    }
    if (system.mIsVoluntaryOn()) {
        // The five level is voluntary when four of the major was still open or has just been bid;
        // if the opponents have pushed past it, the cell keeps its earlier code.
        if (m_lowestLegalBid <= BID(4, HEARTS) || m_lastBid == BID(4, HEARTS))
            m_callValues[BID(5, HEARTS)] = MC_VOLUNTARY_FIVE_MAJOR;
        if (m_lowestLegalBid <= BID(4, SPADES) || m_lastBid == BID(4, SPADES))
            m_callValues[BID(5, SPADES)] = MC_VOLUNTARY_FIVE_MAJOR;
    }
    // When the convention is on, this replaces an ace-ask code that the notrump step may have put
    // on 5NT.
    if (system.mIsGsfOn() && m_lowestLegalBid <= BID(5, NOTRUMP))
        m_callValues[BID(5, NOTRUMP)] = MC_GRAND_SLAM_FORCE;
    const bool majorGameOpening =
        m_callCodeBack2 == MC_OPENING_BID && (m_callBack2 == BID(4, HEARTS) || m_callBack2 == BID(4, SPADES));
    if (system.mIsCabOn() && m_opponentsSilent && (m_callBack2 <= BID(4, HEARTS) || majorGameOpening)) {
        // The five-level bid normally has to be a jump, as 5C is when 4C is open. Over a 4H or 4S
        // opening it need not be, because there 5C is the cheapest club bid.
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_unbidSuits[s] && m_ownShownLengths[s].m_min <= 2 &&
                (BID(5, s) > mLowest(s) || majorGameOpening))
                m_callValues[BID(5, s)] = MC_CONTROL_ASK;
    }
}

int CForcedSnapshot::mOpponentsShown(TSuit suit) const
{
    return std::max(m_shownMeanings[m_leftOpponent].m_lengthRanges[suit].m_min,
                    m_shownMeanings[m_rightOpponent].m_lengthRanges[suit].m_min);
}

bool CForcedSnapshot::mMayBeLastResortSuit(const TCall& call) const
{
    if (!IsBid(call) || BID_STRAIN(call) > SPADES || mLowest(NOTRUMP) != BID(4, NOTRUMP))
        return false;
    const TSuit s = BID_STRAIN(call);
    return call == mLowest(s) && mOpponentsShown(s) < 4;
}

bool CForcedSnapshot::mNotrumpAnswersNegativeDoubleOfTwo() const
{
    const TCall notrump = mLowest(NOTRUMP);
    return m_callCodeBack2 == MC_NEGATIVE_DOUBLE && IsBid(m_callBack3) && m_callBack3 >= BID(2, HEARTS) &&
           m_callBack1 == PASS && notrump != 0 && notrump <= BID(2, NOTRUMP);
}

bool CForcedSnapshot::mMayBeThreeCardAnswer(const TCall& call) const
{
    if (m_callCodeBack2 != MC_NEGATIVE_DOUBLE || m_callBack1 != PASS || !IsBid(m_callBack3) ||
        m_callBack3 >= BID(2, HEARTS) || (m_callBack4 != BID(1, HEARTS) && m_callBack4 != BID(1, SPADES)))
        return false;
    if (!IsBid(call) || BID_STRAIN(call) > SPADES)
        return false;
    // After the own 1S and their 2D, 2H qualifies, being above diamonds and at its cheapest, but
    // 3C does not. After 1H and 1S nothing does, because their suit ranks above the own.
    const TStrain theirs = BID_STRAIN(m_callBack3);
    const TStrain own = BID_STRAIN(m_callBack4);
    const TStrain s = BID_STRAIN(call);
    return theirs < own && s > theirs && s != own && call == mLowest(s) && call <= BID(2, NOTRUMP);
}

bool CForcedSnapshot::mNotrumpAnswersCueBidAtFour() const
{
    if (m_numberOfCalls < 2 || mLowest(NOTRUMP) != BID(4, NOTRUMP) || !IsBid(m_callBack2) ||
        BID_LEVEL(m_callBack2) != 4)
        return false;
    if (mBidInTheirSuit(m_numberOfCalls - 2))
        return true;
    // The Precision 1C opener's rebid over the own first answer (a pass, a
    // double or redouble, or the negative 1D).
    return mSystem().mIsPrecision() && m_numberOfCalls >= 6 && m_callBack6 == BID(1, CLUBS) &&
           m_callCodeBack6 == MC_OPENING_BID && m_callBack4 <= BID(1, DIAMONDS);
}

bool CForcedSnapshot::mPartnerBidNotrump() const
{
    if (mLowest(NOTRUMP) == BID(4, NOTRUMP))
        return false;
    for (int i : PartnerCalls(*this)) {
        // A notrump code settles it at once. Other calls count when notrump is the one strain they
        // show, unless their code marks the bid as conventional.
        const int code = m_callInfos[i].m_meaningCode;
        if (code == MC_NOTRUMP)
            return true;
        if (code != MC_FORCING_1NT && code != MC_UNUSUAL_NOTRUMP && code != MC_ARTIFICIAL_RESPONSE &&
            m_callMeanings[i].mGetSingleShownStrain() == NOTRUMP)
            return true;
    }
    return false;
}
