// The interpretation critic: general rules applied after every chart's
// reading of a call. The shown ranges the rules read are the situation's,
// which describe the auction before the call.

#include "bidding/AuctionSituation.h"
#include "bidding/HandEvaluation.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

const TCall ACE_ASK_4NT = BID(4, NOTRUMP);

bool mIsBid(TCall call)
{
    return call >= BID(1, CLUBS) && call <= BID(7, NOTRUMP);
}

bool mIsOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The reading being criticised with the hull of its alternatives. A rule
// narrows both by one restriction, or the alternatives alone. The caller's
// total points are linked to its high cards as its partnership counts them.
class CReading {
public:
    CReading(CEngineCallInfo& reading, CAuctionSituation& situation)
        : m_reading(reading), m_pointsBelowHcp(CUt::mMostPointsBelowHcp(situation.mGetOurProfile()->m_conventions))
    {
        m_reading.mRestrictToDefault(m_pointsBelowHcp);
        m_hull = m_reading.m_alternatives.mGetHull();
    }

    CEngineCallInfo& mInfo() { return m_reading; }
    const CMeaning& mHull() const { return m_hull; }
    int mPointsBelowHcp() const { return m_pointsBelowHcp; }

    void mRestrict(const CMeaning& restriction)
    {
        m_reading.mRestrictMeanings(restriction, m_pointsBelowHcp);
        m_hull.mRestrict(restriction, m_pointsBelowHcp);
    }
    void mRestrictAlternativesOnly(const CMeaning& restriction)
    {
        m_reading.mRestrictMeanings(restriction, m_pointsBelowHcp);
    }
    // Narrows to either of the restrictions.
    void mRestrictToEither(const CMeaning& one, const CMeaning& other)
    {
        CMeaningList either;
        either.mAdd(one).mAdd(other);
        m_reading.mRestrictMeaningsByList(either, m_pointsBelowHcp);
        m_hull = m_reading.m_alternatives.mGetHull();
    }

    // The seat's minimum length in a suit after this call, kept within what
    // it had shown before, plus partner's shown minimum.
    int mPartnershipTotal(CAuctionSituation& situation, TSuit suit) const
    {
        const TRange& own = situation.mGetOwnShownLengths()[suit];
        int minimum = m_hull.m_lengthRanges[suit].m_min;
        if (minimum < own.m_min)
            minimum = own.m_min;
        else if (minimum > own.m_max)
            minimum = own.m_max;
        return minimum + situation.mGetPartnerShownLengthIn(suit).m_min;
    }

private:
    CEngineCallInfo& m_reading;
    int m_pointsBelowHcp;
    CMeaning m_hull;
};

CMeaning mLengthAtMost(TSuit suit, int maximum)
{
    CMeaning restriction;
    restriction.m_lengthRanges[suit].m_max = maximum;
    return restriction;
}

// A suit in which the partnership now holds eight cards or more: a major
// before a minor, the higher suit on equal totals.
TStrain mFitSuit(const std::array<int, 4>& totals)
{
    if (totals[HEARTS] >= 8 && totals[HEARTS] > totals[SPADES])
        return HEARTS;
    if (totals[SPADES] >= 8)
        return SPADES;
    if (totals[CLUBS] >= 8 && totals[CLUBS] > totals[DIAMONDS])
        return CLUBS;
    if (totals[DIAMONDS] >= 8)
        return DIAMONDS;
    return CMeaning::NO_STRAIN;
}

bool mIsAceAsk(TCall call, int meaningCode)
{
    return call == ACE_ASK_4NT || meaningCode == MC_CONTROL_CUEBID || meaningCode == MC_CONTROL_ASK;
}

// Without a fit, an ace ask by the seat's side agrees the suit the side bid
// last before it. The side's earlier calls are looked at first, then this
// call.
TStrain mSuitAgreedByAceAsk(CAuctionSituation& situation, TCall call, int meaningCode)
{
    const int calls = situation.mGetNumberOfCalls();
    int ask = -1;
    for (int i = calls % 2; i < calls; i += 2) {
        if (mIsAceAsk(situation.mGetCall(i), situation.mGetCallInfo(i).m_meaningCode)) {
            ask = i;
            break;
        }
    }
    if (ask < 0 && mIsAceAsk(call, meaningCode))
        ask = calls;
    for (int i = ask - 2; i >= 0; i -= 2) {
        const TCall earlier = situation.mGetCall(i);
        if (mIsBid(earlier) && BID_STRAIN(earlier) != NOTRUMP)
            return BID_STRAIN(earlier);
    }
    return CMeaning::NO_STRAIN;
}

// A natural, non-forcing bid that does not raise partner's major denies
// three-card support for it.
void mDenyMajorFit(CAuctionSituation& situation, TCall call, CReading& reading, const std::array<int, 4>& totals)
{
    const CEngineCallInfo& info = reading.mInfo();
    if (!mIsBid(call) || info.m_forcing)
        return;
    // The ace and king asks (Blackwood, Gerber) and their answers count aces
    // and kings, not the majors.
    if (mIsOneOf(info.m_meaningCode, {MC_ACE_ASK, MC_ACE_ASK_ANSWER, MC_KING_ASK, MC_GERBER, MC_GERBER_ANSWER,
                                      MC_GRAND_SLAM_FORCE, MC_GRAND_SLAM_FORCE_ANSWER,
                                      MC_JACOBY_COMPLETION, MC_TEXAS_COMPLETION, MC_FLANNERY_ANSWER, MC_DRURY,
                                      MC_DRURY_ANSWER, MC_DRURY_REBID, MC_REVERSE_DRURY, MC_REVERSE_DRURY_ANSWER,
                                      MC_REVERSE_DRURY_REBID, MC_SPLINTER, MC_CONTROL_CUEBID,
                                      MC_LEBENSOHL_RELAY}))
        return;
    // La Majeure's minor rebid after its own Stayman says nothing of the
    // majors.
    if (situation.mGetNumberOfCalls() >= 4 && situation.mGetOurProfile()->m_conventions.mIsLaMajeure() &&
        situation.mGetCallCodeBack4() == MC_STAYMAN && (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)))
        return;

    const TStrain single = reading.mHull().mGetSingleShownStrain();
    if ((single == HEARTS || single == SPADES) && totals[single] >= 8)
        return;
    // Partner's take-out double asked for the unbid suits: the answer names
    // one of them and denies none of the others.
    if (situation.mGetCallCodeBack2() == MC_TAKEOUT_DOUBLE)
        return;
    // Partner's two-suiter (the unusual notrump, Michaels): the answer in
    // one of his suits is a preference, and its reading says how long the
    // other may be.
    const int twoSuiter = situation.mGetCallCodeBack2();
    if ((twoSuiter == MC_UNUSUAL_NOTRUMP || twoSuiter == MC_MICHAELS) && single != CMeaning::NO_STRAIN &&
        single != NOTRUMP && situation.mGetPartnerShownLengthIn(single).m_min >= 5)
        return;
    // Forum D's two-suiter names one suit at most: the answer is a
    // preference, pass or correct, and denies no major.
    if (twoSuiter == MC_FORUM_D_TWO_SUITER)
        return;
    // Opposite four cards the bidder holds at most three (seven together);
    // opposite five, at most three as well (eight would be a fit).
    // Game in the other major may be a six-card suit, preferred to the
    // four-four fit.
    for (TSuit major : {HEARTS, SPADES}) {
        if (major == single)
            continue;
        const int partnerMinimum = situation.mGetPartnerShownLengthIn(major).m_min;
        const bool noFitShown = situation.mGetShownPartnershipLengthIn(major).m_min < 8;
        const TSuit otherMajor = major == HEARTS ? SPADES : HEARTS;
        if (noFitShown && partnerMinimum == 4 && call == BID(4, otherMajor)) {
            CMeaning sixCards;
            sixCards.m_lengthRanges[otherMajor].m_min = 6;
            reading.mRestrictToEither(mLengthAtMost(major, 7 - 4), sixCards);
        } else if (noFitShown && partnerMinimum == 4) {
            reading.mRestrict(mLengthAtMost(major, 7 - 4));
        } else if (noFitShown && partnerMinimum == 5) {
            reading.mRestrict(mLengthAtMost(major, 8 - 5));
        }
    }
}

// An opener who plays support doubles and did not double partner's one of
// a major after interference denies three cards in it.
void mDenySupport(CAuctionSituation& situation, CReading& reading)
{
    // Interference up to two hearts, or a double.
    const TCall rightOpponent = situation.mGetCallBack1();
    const bool interference = (rightOpponent >= BID(1, CLUBS) && rightOpponent <= BID(2, HEARTS)) ||
                              rightOpponent == DOUBLE;
    if (situation.mGetCallCodeBack4() != MC_OPENING_BID ||
        !situation.mGetOurProfile()->m_conventions.mIsSupportDoublesOn() || !interference)
        return;
    for (TSuit major : {HEARTS, SPADES}) {
        if (situation.mGetCallBack2() == BID(1, major) &&
            situation.mGetPartnerShownLengthIn(major).m_min == 4 &&
            reading.mHull().m_lengthRanges[major].m_min <= 2)
            reading.mRestrict(mLengthAtMost(major, 2));
    }
}

// Aces and kings the call shows are first- and second-round controls.
void mMarkControls(CReading& reading)
{
    CMeaning controls;
    bool any = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (reading.mHull().m_aceMark[suit] == CMeaning::SHOWN) {
            controls.m_firstRoundControl[suit] = CMeaning::SHOWN;
            any = true;
        }
        if (reading.mHull().m_kingMark[suit] == CMeaning::SHOWN) {
            controls.m_secondRoundControl[suit] = CMeaning::SHOWN;
            any = true;
        }
    }
    if (any)
        reading.mRestrict(controls);
}

// A double of a contract at the three level or higher is for penalty,
// unless it doubles an opening bid.
void mMarkPenaltyDouble(CAuctionSituation& situation, TCall call, CEngineCallInfo& info)
{
    if (call != DOUBLE || info.m_meaningCode == MC_REOPENING_DOUBLE ||
        situation.mGetLastBid() < BID(3, CLUBS))
        return;
    const int doubledCode =
        mIsBid(situation.mGetCallBack1()) ? situation.mGetCallCodeBack1() : situation.mGetCallCodeBack3();
    if (doubledCode != MC_OPENING_BID)
        info.m_meaningCode = MC_PENALTY_DOUBLE;
}

// The most total points an early pass shows unless its chart says more.
constexpr int kEarlyPassPoints = 14;

// Whether a reading of a pass states the hand's strength by a rule of its
// own chart: an upper bound on the total points or the high cards (a pass
// limited by HCP alone, a conservative partnership's pass of a shapely
// hand), or a strong pass above the early-pass limit (a trap pass holding
// the opponents' suit).
bool mPassHasItsOwnLimit(const CMeaning& alternative)
{
    static const CMeaning unlimited;
    return alternative.m_tpRange.m_max < unlimited.m_tpRange.m_max ||
           alternative.m_hcpRange.m_max < unlimited.m_hcpRange.m_max ||
           alternative.m_tpRange.m_min > kEarlyPassPoints || alternative.m_hcpRange.m_min > kEarlyPassPoints;
}

// A pass early in the auction denies an opening hand, unless partner or the
// right-hand opponent made a strong opening: 1NT or higher, or one that
// shows 16 HCP (a strong club) that a strong hand may pass over. Where the chart reads the
// pass by a rule of its own that rule's range stands, even where it is
// higher than the opening hand it would otherwise deny.
void mLimitEarlyPass(CAuctionSituation& situation, TCall call, CReading& reading)
{
    const int calls = situation.mGetNumberOfCalls();
    // Leaving partner's double in for penalties is no pass of a hand too
    // weak to open.
    if (reading.mInfo().m_meaningCode == MC_PENALTY_PASS)
        return;
    if (call != PASS || calls > 3 || reading.mHull().m_tpRange.m_min >= kEarlyPassPoints ||
        situation.mGetLowestLegalBid() >= BID(3, CLUBS))
        return;
    const TCall opening = situation.mGetOpeningBid();
    const bool strongOpening =
        mIsBid(opening) && (opening >= BID(1, NOTRUMP) ||
                            situation.mGetPlayerMeaning(situation.mGetOpener()).m_hcpRange.m_min >= 16);
    const bool strongOpeningBefore =
        strongOpening && ((calls >= 2 && situation.mGetCallBack2() == opening) ||
                          (calls >= 1 && situation.mGetCallBack1() == opening));
    if (strongOpeningBefore)
        return;
    CMeaning limit;
    limit.m_tpRange.m_max = kEarlyPassPoints;
    CMeaningList& alternatives = reading.mInfo().m_alternatives;
    if (std::none_of(alternatives.begin(), alternatives.end(), mPassHasItsOwnLimit)) {
        reading.mRestrictAlternativesOnly(limit);
        return;
    }
    // The chart's own rules stand; the alternatives without one are limited,
    // and dropped where the limit contradicts them.
    CMeaningList limited;
    for (const CMeaning& alternative : alternatives) {
        if (mPassHasItsOwnLimit(alternative)) {
            limited.mAdd(alternative);
            continue;
        }
        CMeaning copy(alternative);
        copy.mRestrict(limit, reading.mPointsBelowHcp());
        if (copy.mGetContradictions() == alternative.mGetContradictions())
            limited.mAdd(copy);
    }
    alternatives = std::move(limited);
}

} // namespace

CEngineCallInfo CInterpChart::mCriticizeMeaning(CAuctionSituation& situation, TCall call, CEngineCallInfo& reading,
                                                const CChartContext&)
{
    CReading criticised(reading, situation);

    std::array<int, 4> totals{};
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        totals[suit] = criticised.mPartnershipTotal(situation, suit);

    TStrain agreed = mFitSuit(totals);
    if (agreed == CMeaning::NO_STRAIN)
        agreed = mSuitAgreedByAceAsk(situation, call, reading.m_meaningCode);
    if (agreed != CMeaning::NO_STRAIN) {
        CMeaning keycards;
        keycards.m_keycardSuit = agreed;
        criticised.mRestrict(keycards);
    }

    if (reading.m_gameForcing)
        reading.m_forcing = true;

    mDenyMajorFit(situation, call, criticised, totals);
    mDenySupport(situation, criticised);
    mMarkControls(criticised);
    mMarkPenaltyDouble(situation, call, reading);
    mLimitEarlyPass(situation, call, criticised);
    return reading;
}
