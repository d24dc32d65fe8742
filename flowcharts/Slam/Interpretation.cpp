#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"

#include <algorithm>

namespace {

bool IsMajor(int suit)
{
    return suit == HEARTS || suit == SPADES;
}

// The hand has at least 32 points together with partner's least.
CMeaning SlamValues(int partnerPoints)
{
    return CMeaningBuilder().mTpMin(std::max(0, 32 - partnerPoints));
}

// The suit of partner's last bid that showed its suit, NO_SUIT when none.
int PartnersLastSuit(const CChartSnapshot& s)
{
    for (int i = s.m_numberOfCalls - 2; i >= 0; i -= 4) {
        const TCall call = s.m_auction[i];
        if (IsBid(call) && BID_STRAIN(call) != NOTRUMP && s.m_callMeanings[i].m_shownStrains[BID_STRAIN(call)])
            return BID_STRAIN(call);
    }
    return CSlamSnapshot::NO_SUIT;
}

void SetCodes(CEngineCallInfo& result, int meaningCode, int label)
{
    result.m_meaningCode = meaningCode;
    result.m_secondCode = label;
}

} // namespace

// The first row that holds decides. Partner's answer to a control ask, a
// grand slam force, a voluntary five-major bid or a queen ask, and the
// asker's next call after it, are the convention-response chart's to read.
void CSlamSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const int c2 = m_callCodeBack2;
    if (c2 == MC_GRAND_SLAM_FORCE || c2 == MC_GRAND_SLAM_FORCE_ANSWER || c2 == MC_VOLUNTARY_FIVE_MAJOR ||
        c2 == MC_VOLUNTARY_ANSWER || c2 == MC_CONTROL_ASK || c2 == MC_KEYCARD_QUEEN_ASK) {
        mDelegateInterpretation<CConvrespSnapshot>(result, call, context);
        return;
    }
    if (!IsBid(call))
        return;
    const int level = BID_LEVEL(call);
    const TStrain strain = BID_STRAIN(call);
    const int t = mTrump();
    const CConventionSettings& system = mSystem();

    // A control asking bid: a jump to five of a suit nobody has bid and the
    // bidder has shown two cards at most in, or five of it over partner's
    // opening four of a major, with the opponents silent.
    if (level == 5 && strain != NOTRUMP && system.mIsCabOn() && m_opponentsPassedThroughout &&
        m_unbidSuits[strain] && m_ownShownLengths[strain].m_min <= 2 && strain != t &&
        (call > mLowest(strain) ||
         (c2 == MC_OPENING_BID && (m_callBack2 == BID(4, HEARTS) || m_callBack2 == BID(4, SPADES))))) {
        SetCodes(result, MC_CONTROL_ASK, EXPLAIN_CONTROL_ASKING_BID);
        result.m_forcing = true;
        result.mSetMeaning(CMeaning());
        return;
    }

    // Five of the agreed major asking partner for the control of the one
    // open suit.
    const int u = m_uncontrolledSuit;
    if (IsMajor(t) && call == BID(5, t) && u != NO_SUIT && system.mIsVoluntaryOn() && mPartnerFirst(u) != 1 &&
        mPartnerSecond(u) != 1 && !(mPartnerFirst(u) == -1 && mPartnerSecond(u) == -1) &&
        (mLowest(t) <= BID(4, t) || (m_lastBid == BID(4, t) && !m_cuebiddingStarted))) {
        bool otherSuitOpen = false;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != u && mOwnFirst(s) == -1 && mPartnerFirst(s) == -1)
                otherSuitOpen = true;
        if (!otherSuitOpen) {
            SetCodes(result, MC_VOLUNTARY_FIVE_MAJOR, EXPLAIN_VOLUNTARY_FIVE_MAJOR_BID);
            result.mSetMeaning(CMeaning());
            return;
        }
    }

    // The grand slam force, unless the side has asked for aces. With no
    // suit agreed it asks about the suit partner bid last, and promises a
    // fit in it: the answer then knows its trumps.
    const int forceSuit = t != NO_SUIT ? t : PartnersLastSuit(*this);
    if (call == BID(5, NOTRUMP) && forceSuit != NO_SUIT && system.mIsGsfOn() && !mSideEarlierCode(MC_ACE_ASK)) {
        SetCodes(result, MC_GRAND_SLAM_FORCE, EXPLAIN_GRAND_SLAM_FORCE);
        CMeaning force;
        if (t == NO_SUIT)
            force = CMeaningBuilder().mLengthMin(forceSuit, std::max(0, 8 - m_partnerShownLengths[forceSuit].m_min));
        result.mSetMeaning(force);
        return;
    }

    // The next step over partner's answer to key-card Blackwood asks for
    // the trump queen.
    if (m_callCodeBack4 == MC_ACE_ASK && t != NO_SUIT && mIsKeycardBlackwood() && m_callBack4 == BID(4, NOTRUMP) &&
        call == m_callBack2 + 1 && call > BID(4, NOTRUMP) && call < BID(5, t)) {
        SetCodes(result, MC_KEYCARD_QUEEN_ASK, EXPLAIN_NATURAL);
        result.mSetMeaning(CMeaning());
        return;
    }

    if (m_cuebiddingStarted && t != NO_SUIT) {
        mReadInCuebidding(result, call);
        return;
    }

    // The first cue bid: the cheapest bid in a suit nobody or only the
    // opponents have bid, past three of an agreed suit of eight cards.
    if (system.mIsCuebidsOn() && t != NO_SUIT && m_shownPartnershipLengths[t].m_min >= 8 && call > BID(3, t) &&
        call < BID(5, t) && strain != t && strain != NOTRUMP && call == mLowest(strain) &&
        (m_numberOfCalls < 4 || m_callCodeBack4 != MC_ACE_ASK) && (IsMajor(t) || call >= BID(3, NOTRUMP)) &&
        (m_unbidSuits[strain] || m_opponentBidSuits[strain])) {
        mReadFirstCuebid(result, call);
        return;
    }

    const bool afterOwnBlackwood = m_numberOfCalls >= 4 && m_callCodeBack4 == MC_ACE_ASK;
    const bool afterOwnGerber = m_numberOfCalls >= 4 && m_callCodeBack4 == MC_GERBER;
    if (call == BID(5, NOTRUMP)) {
        if (afterOwnBlackwood)
            SetCodes(result, MC_KING_ASK,
                     system.mIsSpecificKingAsk() ? EXPLAIN_SPECIFIC_KING_ASK : EXPLAIN_BLACKWOOD_FOR_KINGS);
        else
            SetCodes(result, MC_NOTRUMP, EXPLAIN_NATURAL);
        result.mSetMeaning(CMeaning());
        return;
    }
    if (call == BID(4, NOTRUMP)) {
        if (afterOwnGerber)
            SetCodes(result, MC_NOTRUMP, EXPLAIN_NATURAL);
        else
            SetCodes(result, MC_ACE_ASK, EXPLAIN_BLACKWOOD);
        const int partnerPoints = m_partnerShownPoints.m_min;
        result.mSetMeaning(SlamValues(partnerPoints));
        // In partner's minor the constructive chart heads for slam with
        // fewer points the longer the fit: points and trumps together 40,
        // from 28 points with twelve trumps.
        for (TSuit minor : {CLUBS, DIAMONDS}) {
            const int partnerLength = m_partnerShownLengths[minor].m_min;
            if (partnerLength < 3 || m_opponentBidSuits[minor])
                continue;
            for (int fit = 9; fit <= 12; ++fit)
                result.mAddMeaning(CMeaningBuilder()
                                       .mTpMin(std::max(0, 40 - fit - partnerPoints))
                                       .mLengthMin(minor, std::max(0, fit - partnerLength)));
        }
        return;
    }
    if (call == BID(4, CLUBS) || (call == BID(5, CLUBS) && m_callCodeBack4 == MC_GERBER)) {
        SetCodes(result, MC_GERBER, EXPLAIN_GERBER);
        result.mSetMeaning(CMeaning());
        return;
    }

    // A slam in a suit of the bidder's own: eight cards together with what
    // partner has shown, seven when partner has shown none.
    if (level >= 6 && strain != NOTRUMP && m_unbidSuits[strain]) {
        const int partnerLength = m_partnerShownLengths[strain].m_min;
        result.mSetMeaning(CMeaningBuilder().mShows(strain).mLengthMin(strain, partnerLength == 0 ? 7 : 8 - partnerLength));
        return;
    }
    // A bid in partner's suit names the suit to play in (five of it after
    // the asks is the sign-off): it raises partner, and never reads as a
    // natural bid that turns away from partner's major.
    if (strain != NOTRUMP && m_partnerBidSuits[strain])
        result.mSetMeaning(CMeaningBuilder().mShows(strain));
}

// In a cue-bidding auction a bid outside T shows a control there (4NT and
// 5NT one in T), and every bid passes over strains whose controls it denies.
void CSlamSnapshot::mReadInCuebidding(CEngineCallInfo& result, const TCall& call)
{
    const int t = mTrump();
    const TStrain strain = BID_STRAIN(call);
    CMeaning meaning;
    if (strain != t) {
        SetCodes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
        const int suit = strain == NOTRUMP ? t : strain;
        // The first-round control is shown first: a second cue bid, or one
        // in a suit partner controls, shows the second.
        if (mOwnFirst(suit) != 0 || mPartnerFirst(suit) == 1)
            meaning.m_secondRoundControl[suit] = CMeaning::SHOWN;
        else
            meaning.m_firstRoundControl[suit] = CMeaning::SHOWN;
        mDenyBypassed(meaning, strain, true);
        result.mSetMeaning(meaning);
        return;
    }
    // Six of T over partner's five shows nothing more; nor does a slam in
    // T, which the seat bids as the contract, whatever it still holds.
    if ((m_callBack2 == BID(5, t) && call == BID(6, t)) || call >= BID(6, t)) {
        result.mSetMeaning(meaning);
        return;
    }
    mDenyBypassed(meaning, strain, false);
    if (call == BID(4, t))
        mDeny(meaning, t == SPADES ? SPADES : t + 1);
    result.mSetMeaning(meaning);
}

void CSlamSnapshot::mReadFirstCuebid(CEngineCallInfo& result, const TCall& call)
{
    const int t = mTrump();
    const TStrain strain = BID_STRAIN(call);
    SetCodes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
    CMeaning meaning = SlamValues(m_partnerShownPoints.m_min);
    meaning.m_firstRoundControl[strain] = CMeaning::SHOWN;
    // The three suits from the cheapest one up, T apart: those the cue bid
    // passes over within the cue-bidding zone lack the ace.
    int u = BID_STRAIN(m_lowestLegalBid);
    if (u == NOTRUMP)
        u = CLUBS;
    if (u == t)
        u = (u + 1) % 4;
    for (int step = 0; step < 3; ++step) {
        const int suit = (u + step) % 4;
        const TCall lowest = mLowest(suit);
        if (lowest < call && lowest > BID(3, t) && lowest < BID(5, t) &&
            (IsMajor(t) || lowest >= BID(3, NOTRUMP)) && (m_unbidSuits[suit] || m_opponentBidSuits[suit]))
            meaning.m_firstRoundControl[suit] = CMeaning::DENIED;
    }
    result.mSetMeaning(meaning);
}

void CSlamSnapshot::mDeny(CMeaning& meaning, int strain) const
{
    const int suit = strain == NOTRUMP ? mTrump() : strain;
    if (mOwnFirst(suit) == 0 && mPartnerFirst(suit) != 1)
        meaning.m_firstRoundControl[suit] = CMeaning::DENIED;
    else if (mOwnSecond(suit) == 0 && mPartnerSecond(suit) != 1)
        meaning.m_secondRoundControl[suit] = CMeaning::DENIED;
}

void CSlamSnapshot::mDenyBypassed(CMeaning& meaning, int strain, bool sparingGrandSlamForce) const
{
    const int t = mTrump();
    const TCall target = mLowest(strain);
    for (TStrain st = CLUBS; st <= NOTRUMP; ++st) {
        const TCall lowest = mLowest(st);
        if (st == t || lowest == 0 || lowest >= target)
            continue;
        if (st == NOTRUMP && sparingGrandSlamForce && mSystem().mIsGsfOn() && lowest == BID(5, NOTRUMP))
            continue;
        mDeny(meaning, st);
    }
}
