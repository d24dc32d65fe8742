#include "flowcharts/Constr1/Reading.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>

void CConstr1Snapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    CConstr1Reading reading(*this, result, call, context);
    reading.mRead();
}

CConstr1Reading::CConstr1Reading(CConstr1Snapshot& snapshot, CEngineCallInfo& result, const TCall& call,
                                 const CChartContext& context)
    : m_snapshot(snapshot),
      m_result(result),
      m_context(context),
      m_call(call),
      m_strain(StrainOf(call)),
      m_level(LevelOf(call)),
      m_partnerPoints(snapshot.m_partnerShownPoints.m_min),
      m_partnerPointsMax(snapshot.m_partnerShownPoints.m_max),
      m_partnerHcp(snapshot.m_partnerShownHcp.m_min),
      m_ownPoints(snapshot.m_ownShownPoints.m_min),
      m_ownPointsMax(snapshot.m_ownShownPoints.m_max),
      m_ownHcp(snapshot.m_ownShownHcp.m_min),
      m_ownHcpMax(snapshot.m_ownShownHcp.m_max),
      m_keycardSuit(snapshot.m_partnerKeycardSuit)
{
}

void CConstr1Reading::mRead()
{
    if (m_call == PASS) {
        mFinish();
        return;
    }
    m_result.m_meaningCode = m_snapshot.m_callValues[m_call];
    if (mMatheAsk() || mAgreedSuit() || mFourLevelFit() || mAfterPartnersAgreedSuit() || mFourthSuitForcing() ||
        mSlamConvention() || mTwoLevelConvention() || mLaMajeureNegativeDouble() || mLaMajeureStopper() ||
        mLaMajeureSplinter() || mLaMajeureAfterJumpRebid())
        return;
    if (mNotrump() || mFittingSuit() || mRaise() || mOwnSuitRebid() || mFourthSuit() || mNewSuit() ||
        mNewSuitJump() || mPreference() || mOpponentsSuit())
        return;
    if (m_result.m_meaningCode == MC_PENALTY_DOUBLE) {
        m_result.m_secondCode = EXPLAIN_FOR_PENALTY;
        mFinishWithoutMeaning();
        return;
    }
    // Any other class keeps what the cases before have narrowed.
    mFinish();
}

bool CConstr1Reading::mFinish()
{
    m_result.mSetMeaning(m_meaning);
    return true;
}

bool CConstr1Reading::mFinishWithoutMeaning()
{
    m_result.m_alternatives = CMeaningList();
    return true;
}

// The step above partner's three-level raise of the own major asks for
// shortness.
bool CConstr1Reading::mMatheAsk()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!s.mSystem().mIsMatheOn() || s.m_numberOfCalls < 6 || s.m_callCodeBack6 != MC_OPENING_BID ||
        s.m_callBack6 > BID(1, HEARTS) || (s.m_callBack4 != BID(1, HEARTS) && s.m_callBack4 != BID(1, SPADES)) ||
        s.m_callBack2 != s.m_callBack4 + 32 || s.m_callBack2 <= s.m_callBack3 + 16 || IsBid(s.m_callBack1) ||
        m_call != s.m_callBack2 + 1)
        return false;
    m_result.m_meaningCode = MC_MATHE_ASK;
    m_result.m_secondCode = EXPLAIN_MATHE_ASKING_BID;
    m_meaning.m_tpRange.m_min = 12;
    return mFinish();
}

// A double or a bid in the suit the partnership has agreed, over the
// opponents' bid.
bool CConstr1Reading::mAgreedSuit()
{
    const CConstr1Snapshot& s = m_snapshot;
    const TSuit fit = m_keycardSuit;
    if (s.m_weMadeLastBid || fit > SPADES || (m_call != DOUBLE && !IsBidIn(m_call, fit)) || s.mShownFit(fit) < 8)
        return false;
    m_result.m_meaningCode = MC_AGREED_SUIT;
    if (IsBidIn(m_call, fit)) {
        m_meaning.m_shownStrains[fit] = true;
        if (m_call > s.m_lastBid + 16) {
            // Game on the tree's test: 24 points with partner's minimum.
            if (m_call >= BID(4, HEARTS))
                m_meaning.m_tpRange.m_min = 24 - m_partnerPoints;
            else if (m_call >= BID(3, HEARTS))
                m_meaning.m_tpRange = TRange(22 - m_partnerPoints, 24 - m_partnerPoints);
        }
    }
    if (m_call == DOUBLE)
        m_result.m_secondCode = EXPLAIN_FOR_PENALTY;
    if (s.m_lastBid >= BID(4, HEARTS) && m_call == s.mCheapest(fit)) {
        // Competing at the cheapest level over their game: the length and
        // the values to make it; or, as the tree also bids it, game values
        // (24 points with partner's minimum), or the trumps of the level
        // with shortness in their suit.
        const CMeaning shown = m_meaning;
        if (s.mShownFit(fit) < 9)
            mLength(fit).m_min = 9 - s.mPartnerShown(fit);
        if (m_ownHcp + m_partnerHcp < 14 && m_ownHcpMax > 14 - m_partnerHcp)
            m_meaning.m_hcpRange.m_min = 14 - m_partnerHcp;
        else if (m_ownPoints < 6)
            m_meaning.m_tpRange.m_min = 6;
        m_result.mSetMeaning(m_meaning);
        CMeaning game = shown;
        game.m_tpRange.m_min = 24 - m_partnerPoints;
        m_result.mAddMeaning(game);
        const TStrain theirs = StrainOf(s.m_lastBid);
        if (theirs <= SPADES) {
            // At favourable vulnerability a trump fewer.
            CMeaning trumps = shown;
            trumps.m_lengthRanges[fit].m_min = std::max(0, m_level + 4 - s.mPartnerShown(fit));
            trumps.m_lengthRanges[theirs].m_max = 1;
            m_result.mAddMeaning(trumps);
        }
        // Or a trump for each trick of the level, whatever the shape.
        CMeaning longFit = shown;
        longFit.m_lengthRanges[fit].m_min = std::max(0, m_level + 6 - s.mPartnerShown(fit));
        m_result.mAddMeaning(longFit);
        return true;
    } else if (m_call == BID(4, NOTRUMP)) {
        m_result.m_meaningCode = MC_ACE_ASK;
        m_result.m_secondCode = EXPLAIN_BLACKWOOD;
    }
    return mFinish();
}

// A bid of the four level or higher in partner's suit at its cheapest level
// over the opponents' bid.
bool CConstr1Reading::mFourLevelFit()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (s.m_weMadeLastBid || !IsSuitBid(m_call) || m_call < BID(4, CLUBS) || s.mPartnerShown(m_strain) < 3 ||
        m_call != s.mCheapest(m_strain))
        return false;
    m_result.m_meaningCode = MC_AGREED_SUIT;
    m_meaning.m_shownStrains[m_strain] = true;
    // The fits the tree bids at this level: eight cards, or three opposite
    // four shown; from 4 points, the tree's competitive floor.
    const int partnerLength = s.mPartnerShown(m_strain);
    mLength(m_strain).m_min = std::max(0, std::min(8 - partnerLength, std::max(3, 7 - partnerLength)));
    if (m_ownPoints < 4)
        m_meaning.m_tpRange.m_min = 4;
    return mFinish();
}

bool CConstr1Reading::mAfterPartnersAgreedSuit()
{
    if (m_snapshot.m_callCodeBack2 != MC_AGREED_SUIT)
        return false;
    m_result.m_meaningCode = MC_AGREED_SUIT;
    if (m_keycardSuit <= SPADES && IsBidIn(m_call, m_keycardSuit)) {
        m_meaning.m_shownStrains[m_keycardSuit] = true;
    } else if (m_call == DOUBLE) {
        m_result.m_meaningCode = MC_PENALTY_DOUBLE;
        m_result.m_secondCode = EXPLAIN_FOR_PENALTY;
    } else if (m_call == BID(4, NOTRUMP)) {
        m_result.m_meaningCode = MC_ACE_ASK;
        m_result.m_secondCode = EXPLAIN_BLACKWOOD;
    }
    return mFinish();
}

// The fourth suit as an artificial force: it says nothing of the suit.
bool CConstr1Reading::mFourthSuitForcing()
{
    if (m_result.m_meaningCode != MC_FOURTH_SUIT_FORCING)
        return false;
    const CConventionSettings& system = m_snapshot.mSystem();
    if (system.mIsFourthSuitForcingGame()) {
        m_meaning.m_tpRange.m_min = 13;
        m_meaning.m_shownStrains[m_strain] = false;
        m_result.m_gameForcing = true;
        m_result.m_secondCode = EXPLAIN_N4TH_SUIT_FORCING_TO_GAME;
        return mFinish();
    }
    if (system.mIsFourthSuitForcingOneRound()) {
        m_meaning.m_tpRange.m_min = 10;
        m_meaning.m_shownStrains[m_strain] = false;
        m_result.m_forcing = true;
        m_result.m_secondCode = EXPLAIN_N4TH_SUIT_FORCING_FOR_ONE_ROUND;
        return mFinish();
    }
    return false;
}

// Control cue bids, the grand slam force, Blackwood, the voluntary five of
// a major and the control asking bids: the Slam chart reads them. When it
// gives the call no code of its own, the call keeps the table's.
bool CConstr1Reading::mSlamConvention()
{
    const int code = m_result.m_meaningCode;
    if (code != MC_CONTROL_CUEBID && code != MC_GRAND_SLAM_FORCE && code != MC_ACE_ASK &&
        code != MC_VOLUNTARY_FIVE_MAJOR && code != MC_CONTROL_ASK)
        return false;
    m_snapshot.mDelegateInterpretation<CSlamSnapshot>(m_result, m_call, m_context);
    if (m_result.m_meaningCode == MC_NONE)
        m_result.m_meaningCode = m_snapshot.m_callValues[m_call];
    return true;
}

// The conventional 2C or 2D after 1x-1M-1NT.
bool CConstr1Reading::mTwoLevelConvention()
{
    switch (m_result.m_meaningCode) {
    case MC_CHECKBACK:
        m_result.m_secondCode = EXPLAIN_CHECKBACK_STAYMAN;
        break;
    case MC_NEW_MINOR_FORCING:
        m_result.m_secondCode = EXPLAIN_NEW_MINOR_FORCING;
        break;
    case MC_CROWHURST:
        m_result.m_secondCode = EXPLAIN_CROWHURST;
        m_meaning.m_tpRange.m_min = 11;
        break;
    case MC_GERMAN_RELAY:
        m_result.m_secondCode = EXPLAIN_RELAY_TRANSFER;
        break;
    default:
        return false;
    }
    m_meaning.m_hcpRange.m_min = 10;
    return mFinish();
}

// The negative double of the La Majeure system: the unbid suits.
bool CConstr1Reading::mLaMajeureNegativeDouble()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!mIsLaMajeure() || s.m_numberOfCalls < 3 || m_call != DOUBLE)
        return false;
    int unbid = 0;
    TSuit highest = 5;
    TSuit next = 5;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_unbidSuits[suit]) {
            ++unbid;
            next = highest;
            highest = suit;
        }
    }
    const auto negative = [this]() {
        m_result.m_meaningCode = MC_NEGATIVE_DOUBLE;
        m_result.m_secondCode = EXPLAIN_NEGATIVE;
        m_result.m_forcing = true;
        m_meaning.m_hcpRange.m_min = 9;
    };
    if (s.m_callCodeBack3 == MC_OPENING_BID) {
        if (s.m_callBack1 <= BID(2, SPADES) && unbid == 1) {
            negative();
            m_meaning.m_shownStrains[highest] = true;
            mLength(highest).m_min = 5;
            return mFinish();
        }
        if (s.m_callBack1 <= BID(2, SPADES) && unbid == 2 && IsBid(s.m_callBack2)) {
            negative();
            mLength(highest).m_min = 4;
            mLength(next).m_min = 4;
            return mFinish();
        }
        return false;
    }
    if (s.m_numberOfCalls >= 5 && s.m_callCodeBack5 == MC_OPENING_BID && IsBid(s.m_callBack1) &&
        s.m_callBack1 <= BID(2, SPADES) && IsSuitBid(s.m_callBack2) && IsBid(s.m_callBack3) &&
        IsBid(s.m_callBack4) && unbid == 0 && s.m_callBack2 != s.m_callBack4 + 16) {
        const TSuit partnerSuit = StrainOf(s.m_callBack2);
        negative();
        m_meaning.m_shownStrains[partnerSuit] = true;
        mLength(partnerSuit) = TRange(2, 2);
        return mFinish();
    }
    return false;
}

// After partner's three-level raise of the agreed suit, a new suit shows a
// full stopper.
bool CConstr1Reading::mLaMajeureStopper()
{
    const CConstr1Snapshot& s = m_snapshot;
    const TSuit fit = m_keycardSuit;
    if (!mIsLaMajeure() || fit > SPADES || s.m_callBack2 != BID(3, fit) || IsBid(s.m_callBack1) ||
        s.mShownFit(fit) < 8 || !IsSuitBid(m_call) || m_call > BID(3, SPADES))
        return false;
    m_meaning.m_stopperRanges[m_strain].m_min = 2;
    m_meaning.m_shownStrains[m_strain] = true;
    mLength(m_strain).m_min = 1;
    m_result.m_meaningCode = MC_STOPPER_SHOWING;
    m_result.m_secondCode = EXPLAIN_STOPPER_SHOWING;
    return mFinish();
}

// A jump in an unbid suit raising partner's major: shortness.
bool CConstr1Reading::mLaMajeureSplinter()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!mIsLaMajeure() ||
        (m_call != BID(3, SPADES) && m_call != BID(4, CLUBS) && m_call != BID(4, DIAMONDS) &&
         m_call != BID(4, HEARTS)) ||
        m_call <= s.mCheapest(m_strain) || !s.m_unbidSuits[m_strain] || !IsSuitBid(s.m_callBack2) ||
        !IsMajor(StrainOf(s.m_callBack2)) || s.m_callCodeBack2 == MC_LA_MAJEURE_TWO_SUITER)
        return false;
    const TSuit major = StrainOf(s.m_callBack2);
    m_meaning.m_tpRange.m_min = 30 - m_partnerPoints;
    mLength(major).m_min = 8 - s.mPartnerShown(major);
    mLength(m_strain).m_max = 1;
    m_result.m_meaningCode = MC_SPLINTER;
    m_result.m_secondCode = EXPLAIN_SPLINTER_BID;
    return mFinish();
}

// After partner's jump rebid in a new suit.
bool CConstr1Reading::mLaMajeureAfterJumpRebid()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!mIsLaMajeure() || s.m_numberOfCalls < 6 || s.m_callCodeBack6 != MC_OPENING_BID || IsBid(s.m_callBack1) ||
        s.m_callBack2 > BID(2, SPADES) || IsBid(s.m_callBack3) || !IsBid(s.m_callBack4) || IsBid(s.m_callBack5) ||
        s.m_callBack6 >= s.m_callBack2 - 16)
        return false;
    // Partner's new suit after the own raise of his opening is a trial bid,
    // not a jump rebid: the answers are the fit's.
    if (StrainOf(s.m_callBack4) == StrainOf(s.m_callBack6))
        return false;
    // Partner's raise of the own major is no jump rebid either: three of
    // his opening suit is the fit's trial bid in it.
    if (StrainOf(s.m_callBack2) == StrainOf(s.m_callBack4))
        return m_call == s.m_callBack6 + 32 && mLaMajeureTrial();
    // After partner's raise of the own suit 2NT is the fit's trial bid.
    if (m_call == BID(2, NOTRUMP) && StrainOf(s.m_callBack2) != StrainOf(s.m_callBack4)) {
        m_result.m_meaningCode = MC_NOTRUMP;
        m_result.m_forcing = true;
        // Up to the tree's 2NT band of 24 high-card points together (27
        // when partner's points come from his shape).
        m_meaning.m_hcpRange = TRange(5, std::max(8, 27 - m_partnerHcp));
        return mFinish();
    }
    if (m_call == s.m_callBack6 + 32 && IsSuitBid(m_call)) {
        m_result.m_forcing = true;
        m_meaning.m_shownStrains[m_strain] = true;
        m_meaning.m_hcpRange.m_min = 9;
        mLength(m_strain).m_min = 3;
        return mFinish();
    }
    return false;
}
