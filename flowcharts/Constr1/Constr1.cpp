#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>
#include <initializer_list>

// The chart's two registered halves.
class CConstr1InterpChart final : public CFlowchartInterpChart<CConstr1Snapshot> {};
class CConstr1ComputeChart final : public CFlowchartComputeChart<CConstr1Flowchart> {};

CConstr1InterpChart gConstr1InterpChart;
CConstr1ComputeChart gConstr1ComputeChart;

using namespace constructive;

namespace {

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}


} // namespace

bool CConstr1Snapshot::mApplies(const CChartContext&)
{
    const int n = m_numberOfCalls;
    if (n < 2)
        return false;
    const int partnerCode = m_callCodeBack2;
    // Partner's conventional calls and the answers to them belong to the
    // charts that answer them.
    if (IsOneOf(partnerCode, {MC_STAYMAN, MC_ACE_ASK, MC_GERBER, MC_JACOBY_TRANSFER, MC_JACOBY_COMPLETION,
                              MC_TEXAS_TRANSFER, MC_TEXAS_COMPLETION, MC_CAPPELLETTI, MC_CAPPELLETTI_RESPONSE,
                              MC_SMOLEN, MC_SMOLEN_3NT, MC_SMOLEN_TRANSFER, MC_MINOR_SUIT_STAYMAN,
                              MC_MINOR_SUIT_STAYMAN_ANSWER, MC_MINOR_SUIT_STAYMAN_BOTH_MINORS,
                              MC_GRAND_SLAM_FORCE, MC_GRAND_SLAM_FORCE_ANSWER, MC_VOLUNTARY_FIVE_MAJOR,
                              MC_VOLUNTARY_ANSWER, MC_BERGEN_SHORTNESS_ASK, MC_BROZEL, MC_BROZEL_RELAY,
                              MC_MATHE_ASK, MC_CONTROL_ASK, MC_KEYCARD_QUEEN_ASK}))
        return false;
    // Partner has answered the own Stayman 2C.
    if ((partnerCode == MC_STAYMAN_ANSWER || partnerCode == MC_EXTENDED_STAYMAN_ANSWER) && n >= 4 &&
        m_callBack4 == TWO_CLUBS)
        return false;
    // These conventions' charts give the auction back once the right-hand
    // opponent has come in.
    if (IsOneOf(partnerCode, {MC_FLANNERY, MC_FLANNERY_ANSWER, MC_DRURY, MC_DRURY_ANSWER, MC_REVERSE_DRURY,
                              MC_REVERSE_DRURY_ANSWER, MC_CHECKBACK, MC_LANDY, MC_LANDY_ASK, MC_LANDY_ANSWER,
                              MC_NEW_MINOR_FORCING}))
        return m_callBack1 != PASS && m_callBack1 != DOUBLE;
    if (IsOneOf(partnerCode, {MC_DONT, MC_DONT_RELAY, MC_DONT_ANSWER, MC_ASTRO, MC_ASTRO_RELAY}))
        return IsBid(m_callBack1);
    // After the own take-out double the doubler's charts bid.
    if (n >= 5 && m_callCodeBack4 == MC_TAKEOUT_DOUBLE)
        return false;
    for (int i : PartnerCalls(*this))
        if (m_auction[i] != PASS)
            return true;
    return false;
}

bool CConstr1Snapshot::mOwnSideForcedToGame() const
{
    for (int i : OurSideCalls(*this))
        if (m_callInfos[i].m_gameForcing)
            return true;
    return false;
}

// Writes the code into the cells of the strain from that level up to the
// seven level (none from level 8).
void CConstr1Snapshot::mFillFrom(int level, TStrain strain, int code)
{
    for (level = std::max(level, 1); level <= 7; ++level)
        m_callValues[BID(level, strain)] = code;
}

void CConstr1Snapshot::mPrepare(const CChartContext&)
{
    m_opponentsSilent = true;
    for (int i : OpponentCalls(*this))
        if (m_auction[i] != PASS)
            m_opponentsSilent = false;
    m_callValues.mFill(MC_UNCLASSIFIED);
    mPrepareSuitRules();
    mPrepareSlamCells();
    if (IsBid(m_callBack1))
        m_callValues[DOUBLE] = MC_PENALTY_DOUBLE;
    else if (m_callBack1 == DOUBLE)
        m_callValues[REDOUBLE] = MC_STRENGTH_REDOUBLE;
    mPrepareFourthSuit();
    mPrepareConventions();
}

// Raises of partner's suits, preference, rebids of the own suits, bids in
// the opponents' suits and notrump bids.
void CConstr1Snapshot::mPrepareSuitRules()
{
    TPartnerSuits partnerSuits;
    const TSuit partnerLastSuit = SingleSuitOf(*this, m_numberOfCalls - 2);
    for (int i : PartnerCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit == 5)
            continue;
        partnerSuits.mNote(suit);
        int level = BID_LEVEL(mCheapest(suit));
        if (level < 1 || level > 7)
            continue;
        // The cheapest return to partner's first suit after he has shown a
        // second one is a preference, not a raise: also after his jump in a
        // new suit over the own forcing 1NT.
        const bool jumpOverForcingNotrump =
            m_callCodeBack4 == MC_FORCING_1NT && IsBid(m_callBack2) && BID_LEVEL(m_callBack2) >= 3;
        if (suit == partnerSuits.m_first && partnerLastSuit != 5 && partnerLastSuit != suit &&
            (m_callCodeBack2 == MC_NEW_SUIT || m_callCodeBack2 == MC_OWN_SUIT_REBID || jumpOverForcingNotrump) &&
            !IsBid(m_callBack1)) {
            m_callValues[BID(level, suit)] = MC_PREFERENCE;
            ++level;
        }
        for (; level <= 7; ++level)
            m_callValues[BID(level, suit)] = MC_RAISE;
    }
    m_partnerFirstSuit = partnerSuits.m_first;
    m_partnerSecondSuit = partnerSuits.m_second;

    for (int i : OwnCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit == 5 || mPartnerShown(suit) > 2)
            continue;
        const int level = BID_LEVEL(mCheapest(suit));
        if (level >= 1 && level <= 7)
            m_callValues[BID(level, suit)] = MC_OWN_SUIT_REBID;
        for (int higher = level + 1; higher <= 7; ++higher)
            m_callValues[BID(higher, suit)] = MC_OWN_SUIT_HIGHER_REBID;
    }

    for (int i : OpponentCalls(*this)) {
        const TSuit suit = SingleSuitOf(*this, i);
        if (suit != 5 && mCheapest(suit) != 0)
            mFillFrom(BID_LEVEL(mCheapest(suit)), suit, MC_OPPONENTS_SUIT_CUEBID);
    }

    mFillFrom(BID_LEVEL(m_lowestLegalBid), NOTRUMP, MC_NOTRUMP);
}

// Blackwood, the voluntary five of a major, the grand slam force and the
// control asking bids: the calls the Slam chart reads.
void CConstr1Snapshot::mPrepareSlamCells()
{
    const CConventionSettings& system = mSystem();
    const bool ownBlackwood =
        m_numberOfCalls >= 4 && m_callBack4 == FOUR_NOTRUMP && m_callCodeBack4 == MC_ACE_ASK;
    if (m_lowestLegalBid <= FOUR_NOTRUMP)
        m_callValues[FOUR_NOTRUMP] = MC_ACE_ASK;
    else if (ownBlackwood)
        m_callValues[BID(5, NOTRUMP)] = MC_ACE_ASK;

    if (system.mIsVoluntaryOn()) {
        if (m_lowestLegalBid <= BID(4, HEARTS) || m_lastBid == BID(4, HEARTS))
            m_callValues[BID(5, HEARTS)] = MC_VOLUNTARY_FIVE_MAJOR;
        if (m_lowestLegalBid <= BID(4, SPADES) || m_lastBid == BID(4, SPADES))
            m_callValues[BID(5, SPADES)] = MC_VOLUNTARY_FIVE_MAJOR;
    }
    if (system.mIsGsfOn() && m_lowestLegalBid <= BID(5, NOTRUMP) && !ownBlackwood)
        m_callValues[BID(5, NOTRUMP)] = MC_GRAND_SLAM_FORCE;

    const bool afterOpening = m_callCodeBack2 == MC_OPENING_BID;
    const bool majorGameOpening = afterOpening && (m_callBack2 == BID(4, HEARTS) || m_callBack2 == BID(4, SPADES));
    if (system.mIsCabOn() && m_opponentsSilent &&
        (m_callBack2 <= BID(4, HEARTS) || (afterOpening && m_callBack2 == BID(4, SPADES)))) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (m_unbidSuits[suit] && mOwnShown(suit) <= 2 &&
                (BID(5, suit) > mCheapest(suit) || majorGameOpening))
                m_callValues[BID(5, suit)] = MC_CONTROL_ASK;
    }
}

// The fourth suit, new suits, jumps in new suits and raises of the suits
// partner has shown four cards in.
void CConstr1Snapshot::mPrepareFourthSuit()
{
    int unbid = 0;
    TSuit lastUnbid = 5;
    bool opponentsShownSuit = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_unbidSuits[suit]) {
            ++unbid;
            lastUnbid = suit;
        }
        opponentsShownSuit = opponentsShownSuit || m_opponentBidSuits[suit];
    }
    if (!opponentsShownSuit && unbid == 1) {
        const TCall cheapest = mCheapest(lastUnbid);
        if (cheapest < THREE_NOTRUMP)
            m_callValues[cheapest] = MC_FOURTH_SUIT;
        if (cheapest + 16 < THREE_NOTRUMP)
            m_callValues[cheapest + 16] = MC_FOURTH_SUIT;
        return;
    }
    const TCall ceiling = m_lowestLegalBid + 32;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        TCall bid = mCheapest(suit);
        if (mPartnerShown(suit) < 4) {
            if (bid <= SEVEN_SPADES && m_callValues[bid] == MC_UNCLASSIFIED)
                m_callValues[bid] = MC_NEW_SUIT;
            bid += 16;
        }
        // A suit partner has shown four of (with a double) is raised to any
        // level; a jump in another goes two levels up.
        const bool raise = mPartnerShown(suit) >= 4;
        const int code = raise ? MC_RAISE : MC_NEW_SUIT_JUMP;
        for (; (raise || bid < ceiling) && bid <= SEVEN_SPADES; bid += 16)
            if (m_callValues[bid] == MC_UNCLASSIFIED)
                m_callValues[bid] = code;
    }
}

// The conventional calls after 1x-1M-1NT and after them, the fourth suit
// forcing, preference after partner's two-suiter, the own preference suits,
// control cue bids, and the other major after the answer to Stayman.
void CConstr1Snapshot::mPrepareConventions()
{
    const CConventionSettings& system = mSystem();
    const int n = m_numberOfCalls;
    if (system.mIsCheckbackStayman() && PartnerRebidOneNotrump(*this, BID(1, DIAMONDS)))
        m_callValues[TWO_CLUBS] = MC_CHECKBACK;
    if (system.mIsNewMinorForcing() && PartnerRebidOneNotrump(*this, BID(1, HEARTS))) {
        if (m_callBack6 != BID(1, DIAMONDS))
            m_callValues[TWO_DIAMONDS] = MC_NEW_MINOR_FORCING;
        if (m_callBack6 != BID(1, CLUBS))
            m_callValues[TWO_CLUBS] = MC_NEW_MINOR_FORCING;
    }
    const bool relayAuction = PartnerRebidOneNotrumpLoosely(*this, BID(1, HEARTS));
    if (system.mIsGerman2CRelays() && relayAuction)
        m_callValues[TWO_CLUBS] = MC_GERMAN_RELAY;
    if (system.mIsCrowhurst() && relayAuction)
        m_callValues[TWO_CLUBS] = MC_CROWHURST;

    // After the own Checkback or new minor 2C, partner's answer in the own
    // major makes the higher bids in it raises.
    const bool checkbackAnswered = system.mIsCheckbackStayman() && m_callCodeBack4 == MC_CHECKBACK;
    const bool newMinorAnswered = system.mIsNewMinorForcing() && m_callCodeBack4 == MC_NEW_MINOR_FORCING;
    if ((checkbackAnswered || newMinorAnswered) && IsBid(m_callBack2) && n >= 8 &&
        StrainOf(m_callBack2) == StrainOf(m_callBack8))
        mFillFrom(LevelOf(m_callBack2) + 1, StrainOf(m_callBack2), MC_RAISE);

    CFixedLenVecSuit4<bool> named;
    if (FourthSuitForcingAuction(*this) && OwnSideNamedThreeSuits(*this, named)) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (!named[suit] && mCheapest(suit) < THREE_NOTRUMP)
                m_callValues[mCheapest(suit)] = MC_FOURTH_SUIT_FORCING;
    }

    for (int twoSuiter : {MC_GHESTEM, MC_UNUSUAL_NOTRUMP})
        if (m_callCodeBack2 == twoSuiter && !IsBid(m_callBack1))
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                if (mPartnerShown(suit) >= 5)
                    m_callValues[BID(3, suit)] = MC_PREFERENCE;

    m_ownPreferenceSuits = CFixedLenVecSuit4<bool>(false);
    for (int i : OwnCalls(*this))
        if (IsSuitBid(m_auction[i]) && m_callInfos[i].m_meaningCode == MC_PREFERENCE)
            m_ownPreferenceSuits[StrainOf(m_auction[i])] = true;

    const TSuit keycardSuit = m_partnerKeycardSuit;
    if (system.mIsCuebidsOn() && keycardSuit >= CLUBS && keycardSuit <= SPADES && mShownFit(keycardSuit) >= 8) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const TCall cue = mCheapest(suit);
            if (suit != keycardSuit && cue >= BID(3, keycardSuit) && cue < BID(5, keycardSuit) &&
                (IsMajor(keycardSuit) || cue >= THREE_NOTRUMP) &&
                (m_unbidSuits[suit] || m_opponentBidSuits[suit]) && !m_ownPreferenceSuits[suit])
                m_callValues[cue] = MC_CONTROL_CUEBID;
        }
    }

    if (n >= 4 && (m_callCodeBack4 == MC_STAYMAN_ANSWER || m_callCodeBack4 == MC_EXTENDED_STAYMAN_ANSWER) &&
        IsNotrumpBid(m_callBack2)) {
        if (m_callBack4 == BID(2, HEARTS) || m_callBack4 == BID(3, HEARTS))
            m_callValues[BID(4, SPADES)] = MC_RAISE;
        else if (m_callBack4 == BID(2, SPADES) || m_callBack4 == BID(3, SPADES))
            m_callValues[BID(4, HEARTS)] = MC_RAISE;
    }
}

void CConstr1Flowchart::mPrepareNodes(const CChartContext&)
{
    m_judgedCall = NO_CALL;
    m_rebidSuit = 5;
    m_sacrificeCall = NO_CALL;
    m_sacrificeAsked = false;
    m_fourthSuitForcingAvailable = false;
    m_fourthSuitBid = 0;

    // The fit lengths: what the two hands have shown, and no more than the
    // partnership holds in a minor.
    CFixedLenVecSuit4<int> fit;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        fit[suit] = suit <= DIAMONDS ? std::min(mShownFit(suit), mFit(suit)) : mShownFit(suit);

    TSuit suit = 5;
    if (fit[SPADES] >= 8)
        suit = SPADES;
    if (fit[HEARTS] >= 8 && fit[HEARTS] > fit[SPADES])
        suit = HEARTS;
    if (suit == 5) {
        if (mFit(SPADES) >= 8)
            suit = SPADES;
        if (mFit(HEARTS) >= 8 &&
            (mFit(HEARTS) > mFit(SPADES) || (mFit(HEARTS) == mFit(SPADES) && !m_opponentBidSuits[HEARTS])))
            suit = HEARTS;
    }
    if (suit == 5) {
        if (fit[DIAMONDS] >= 8)
            suit = DIAMONDS;
        if (fit[CLUBS] >= 8 && fit[CLUBS] > fit[DIAMONDS])
            suit = CLUBS;
    }
    if (suit == 5) {
        if (mFit(DIAMONDS) >= 8)
            suit = DIAMONDS;
        if (mFit(CLUBS) >= 8 && mFit(CLUBS) > mFit(DIAMONDS))
            suit = CLUBS;
    }
    const bool strongLongSuit = m_longestLength >= 7 && m_playingTricksX2BySuit[m_longestSuit] >= 12 &&
                                !m_opponentBidSuits[m_longestSuit];
    if (suit == 5 && strongLongSuit)
        suit = m_longestSuit;
    if (suit != 5) {
        // Of the two majors or the two minors, the longer fit.
        const TSuit companion = suit ^ 1;
        if (mFit(companion) > mFit(suit))
            suit = companion;
        // Away from a suit an opponent has shown four cards in.
        const auto opponentsHold = [this](TSuit s) {
            return m_shownMeanings[m_leftOpponent].m_lengthRanges[s].m_min >= 4 ||
                   m_shownMeanings[m_rightOpponent].m_lengthRanges[s].m_min >= 4;
        };
        const TSuit other = suit ^ 1;
        if (opponentsHold(suit) && mFit(other) >= mFit(suit) && !opponentsHold(other))
            suit = other;
    }
    // A long strong major of the own hand.
    if (strongLongSuit && IsMajor(m_longestSuit) && m_longestSuit != suit) {
        if (suit == 5 || IsMinor(suit) || mFit(suit) < m_longestLength + 2)
            suit = m_longestSuit;
    }
    m_fitSuit = suit;

    CFixedLenVecSuit4<bool> named;
    if (FourthSuitForcingAuction(*this) && OwnSideNamedThreeSuits(*this, named)) {
        for (TSuit fourth = CLUBS; fourth <= SPADES; ++fourth) {
            if (!named[fourth] && mCheapest(fourth) < THREE_NOTRUMP) {
                m_fourthSuitForcingAvailable = true;
                m_fourthSuitBid = mCheapest(fourth);
            }
        }
        // The table marks 1S itself; the tree bids the fourth suit at the
        // two level, where it cannot be mistaken for a natural 1S.
        if (m_fourthSuitBid == BID(1, SPADES))
            m_fourthSuitBid = BID(2, SPADES);
    }
}

bool CConstr1Snapshot::mOwnSideBidLowerSuitAtOneLevel(TSuit suit) const
{
    for (int i : OurSideCalls(*this))
        if (LevelOf(m_auction[i]) == 1 && SingleSuitOf(*this, i) < suit)
            return true;
    return false;
}

int CConstr1Snapshot::mNewSuitValues(const TCall& call)
{
    if (!IsSuitBid(call))
        return 0;
    const int level = LevelOf(call);
    switch (m_callValues[call]) {
    case MC_FOURTH_SUIT:
        return level == 2 ? 25 : level >= 3 ? 27 : 0;
    case MC_NEW_SUIT_JUMP:
        return 25;
    case MC_NEW_SUIT:
        if (level == 3)
            return 23;
        if (level == 4)
            return m_partnerShownPoints.m_min >= 9 ? 25 : call <= BID(4, DIAMONDS) ? 23 : 0;
        if (level >= 2)
            return mOwnSideBidLowerSuitAtOneLevel(StrainOf(call)) ? 21 : 19;
        return 0;
    default:
        return 0;
    }
}
