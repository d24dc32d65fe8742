/*
 * Decides whether a dealt hand, pair of hands or table setting meets one stored condition. A check
 * enters through mCheck, which bundles its arguments and hands them to the mTest of the range,
 * flag or suit-test class; that calls the mMeasure of the concrete kind and compares the answer
 * with the stored fields. A new kind therefore only has to supply a constructor and a measure.
 * Most measures are questions to the shared g_constraintEvaluator; the evaluated-points kinds and
 * the vulnerability kind read what the caller passed in instead. The constraint itself is not
 * changed by a check.
 */
#include "practice/HandConstraint.h"

#include "model/Ut.h"
#include "practice/ConstraintEvaluator.h"

// Common entry for every kind, final in the base so that no kind can bypass the bundling. The deal
// serial must belong to the deal passed with it, because the evaluator's cached measures are asked
// for by that serial.
bool CScopedConstraint::mCheck(const CDeal& deal, const int& dealSerial,
                               const TPairProfiles& profiles, const CHandEvaluation& evaluation,
                               const TVulnerability& vulnerability) const
{
    // The braces fill the struct by position, so this order must follow its member declarations.
    // The struct holds only references and lives until mTest returns, so no measure may keep it.
    return mTest(TConstraintInput{deal, dealSerial, profiles, evaluation, vulnerability});
}

bool CScopedConstraint::mConcerns(const TPlayer& player) const
{
    // m_who is a side number or a seat number depending on the scope, so the player is first
    // converted to a side where needed. A side constraint thus concerns both partners, a seat
    // constraint just one of them.
    return m_scope == BY_SIDE ? m_who == CUt::mPartnershipOf(player) : m_who == player;
}

const CPairProfile& CScopedConstraint::mOwnProfile(const TConstraintInput& in) const
{
    // The profiles are indexed by partnership. A side kind already holds that index, while a seat
    // has to be mapped to its partnership first; using the seat number directly would pick a wrong
    // entry or none.
    return in.m_profiles[m_scope == BY_SIDE ? m_who : CUt::mPartnershipOf(m_who)];
}

bool CRangeConstraint::mTest(const TConstraintInput& in) const
{
    // Measured once and kept, since both bounds need the value and a measure may be costly.
    const int value = mMeasure(in);
    // With a range of 15 to 17, a measure of 17 passes and 18 fails. An exact value is asked for
    // by setting both bounds to it.
    return m_min <= value && value <= m_max;
}

bool CFlagConstraint::mTest(const TConstraintInput& in) const
{
    // Compared with the flag rather than returned as it is, so a false flag demands that the
    // property be absent: measure false and flag false gives true.
    return mMeasure(in) == m_flag;
}

bool CSuitTestConstraint::mTest(const TConstraintInput& in) const
{
    // The inner comparison says whether the suits match, the outer one whether that is wanted. If
    // they match and the flag is false, true == false makes the test fail.
    return (mMeasure(in) == m_suit) == m_flag;
}

// 0
CTotalPointsConstraint::CTotalPointsConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CTotalPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    // The partnership's own profile goes along, so the count can depend on that side's settings.
    // Unlike kind 1, it does not read the engine's evaluation and can be tested before any
    // bidding.
    return g_constraintEvaluator.mTotalPoints(m_who, in.m_deal, in.m_dealSerial, mOwnProfile(in));
}

// 1
CEvaluatedPointsConstraint::CEvaluatedPointsConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CEvaluatedPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    // The value belongs to whichever hand the caller had evaluated; m_who matters here only to
    // mConcerns. The caller must therefore check this kind after the evaluation has been filled
    // in.
    return in.m_evaluation.m_totalPoints;
}

// 2
CHighCardPointsConstraint::CHighCardPointsConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CHighCardPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    // No profile is passed, so this measure does not vary with the partnership's settings, unlike
    // kind 0.
    return g_constraintEvaluator.mHighCardPoints(m_who, in.m_deal, in.m_dealSerial);
}

// 3
CSuitLengthConstraint::CSuitLengthConstraint(int min, int max, TPlayer seat, TSuit suit)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitLengthConstraint::mMeasure(const TConstraintInput& in) const
{
    // The constructor takes the range first and the suit last, whereas the base wants seat, suit,
    // then range. A range of 5 to 13 means at least five cards.
    return g_constraintEvaluator.mSuitLength(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 4
CSuitHighCardPointsConstraint::CSuitHighCardPointsConstraint(TPlayer seat, TSuit suit, int min,
                                                             int max)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitHighCardPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mSuitHighCardPoints(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 5
CSuitHonourCountConstraint::CSuitHonourCountConstraint(TPlayer seat, TSuit suit, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitHonourCountConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mSuitHonourCount(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 6
CAcesConstraint::CAcesConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CAcesConstraint::mMeasure(const TConstraintInput& in) const
{
    // A hand holds at most four aces, so "two or more" is the range 2 to 4.
    return g_constraintEvaluator.mAces(m_who, in.m_deal, in.m_dealSerial);
}

// 7
CKingsConstraint::CKingsConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CKingsConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mKings(m_who, in.m_deal, in.m_dealSerial);
}

// 8
CFirstRoundControlConstraint::CFirstRoundControlConstraint(TSuit suit, TPlayer seat, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CFirstRoundControlConstraint::mMeasure(const TConstraintInput& in) const
{
    // Suit comes before seat in this constructor and in that of kind 9, the reverse of the flag
    // kinds 15 to 19.
    return g_constraintEvaluator.mFirstRoundControl(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 9
CSecondRoundControlConstraint::CSecondRoundControlConstraint(TSuit suit, TPlayer seat, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CSecondRoundControlConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mSecondRoundControl(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 10
CBalancedConstraint::CBalancedConstraint(TPlayer seat, bool flag)
    : CFlagConstraint(BY_SEAT, seat, NO_SUIT, flag)
{
}
bool CBalancedConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mIsBalanced(m_who, in.m_deal, in.m_dealSerial);
}

// 11
CPlayingTricksConstraint::CPlayingTricksConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CPlayingTricksConstraint::mMeasure(const TConstraintInput& in) const
{
    // The bounds must be doubled like the measure: 7.5 to 8.5 tricks is stored as 15 to 17.
    return g_constraintEvaluator.mPlayingTricksX2(m_who, in.m_deal, in.m_dealSerial);
}

// 12
CSuitPlayingTricksConstraint::CSuitPlayingTricksConstraint(TSuit suit, TPlayer seat, int min,
                                                           int max)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitPlayingTricksConstraint::mMeasure(const TConstraintInput& in) const
{
    // Doubled as in kind 11, so 3.5 tricks in the suit is a bound of 7.
    return g_constraintEvaluator.mSuitPlayingTricksX2(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 13
CKeyCardsConstraint::CKeyCardsConstraint(TPlayer seat, TSuit suit, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CKeyCardsConstraint::mMeasure(const TConstraintInput& in) const
{
    // m_suit decides which king counts. Four aces and that king make 5, the highest possible
    // value.
    return g_constraintEvaluator.mKeyCards(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 14
CStopperConstraint::CStopperConstraint(TPlayer seat, TSuit suit, int lowestGrade, int highestGrade)
    : CRangeConstraint(BY_SEAT, seat, suit, lowestGrade, highestGrade, false)
{
}
int CStopperConstraint::mMeasure(const TConstraintInput& in) const
{
    // The grades are ordered, which lets a range select them: 1 to 3 accepts any stopper, 0 to 0
    // demands none.
    return g_constraintEvaluator.mStopper(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 15
CAceOrKingConstraint::CAceOrKingConstraint(TPlayer seat, TSuit suit, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CAceOrKingConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mHasAceOrKing(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 16
CTwoTopHonoursConstraint::CTwoTopHonoursConstraint(TPlayer seat, TSuit suit, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CTwoTopHonoursConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mHasTwoTopHonours(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 17
CKingHeldConstraint::CKingHeldConstraint(TPlayer seat, TSuit suit, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CKingHeldConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mHasKing(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 18
CAceHeldConstraint::CAceHeldConstraint(TPlayer seat, TSuit suit, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CAceHeldConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mHasAce(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 19
CQueenHeldConstraint::CQueenHeldConstraint(TPlayer seat, TSuit suit, bool flag)
    : CFlagConstraint(BY_SEAT, seat, suit, flag)
{
}
bool CQueenHeldConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mHasQueen(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 20
CLongestSuitConstraint::CLongestSuitConstraint(TPlayer seat, TSuit suit, bool flag)
    : CSuitTestConstraint(seat, suit, flag)
{
}
TSuit CLongestSuitConstraint::mMeasure(const TConstraintInput& in) const
{
    // One suit is returned even on a tie. With five spades and five hearts it is spades, so a test
    // for hearts fails with the flag set and holds without it.
    return g_constraintEvaluator.mLongestSuit(m_who, in.m_deal, in.m_dealSerial);
}

// 21
CShortestSuitConstraint::CShortestSuitConstraint(TPlayer seat, TSuit suit, bool flag)
    : CSuitTestConstraint(seat, suit, flag)
{
}
TSuit CShortestSuitConstraint::mMeasure(const TConstraintInput& in) const
{
    // With four spades and three cards in each other suit, the answer is hearts, the highest of
    // the tied suits.
    return g_constraintEvaluator.mShortestSuit(m_who, in.m_deal, in.m_dealSerial);
}

// 22
CLongestSuitLengthConstraint::CLongestSuitLengthConstraint(TPlayer seat, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CLongestSuitLengthConstraint::mMeasure(const TConstraintInput& in) const
{
    // A tie does not matter here, as the tied suits have the same length; kind 20 is the one that
    // names the suit.
    return g_constraintEvaluator.mLongestSuitLength(m_who, in.m_deal, in.m_dealSerial);
}

// 23
CShortestSuitLengthConstraint::CShortestSuitLengthConstraint(TPlayer seat, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CShortestSuitLengthConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mShortestSuitLength(m_who, in.m_deal, in.m_dealSerial);
}

// 24
CLongerMajorConstraint::CLongerMajorConstraint(TPlayer seat, TSuit suit, bool flag)
    : CSuitTestConstraint(seat, suit, flag)
{
}
TSuit CLongerMajorConstraint::mMeasure(const TConstraintInput& in) const
{
    // The answer is a major in every case, so a constraint on a minor never holds with the flag
    // set. Four cards in each major gives spades.
    return g_constraintEvaluator.mLongerMajor(m_who, in.m_deal, in.m_dealSerial);
}

// 25
CLongerMajorLengthConstraint::CLongerMajorLengthConstraint(TPlayer seat, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CLongerMajorLengthConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mLongerMajorLength(m_who, in.m_deal, in.m_dealSerial);
}

// 26
CTotalSuitQualityConstraint::CTotalSuitQualityConstraint(int min, int max, TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CTotalSuitQualityConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mTotalSuitQuality(m_who, in.m_deal, in.m_dealSerial);
}

// 27
CSuitQualityConstraint::CSuitQualityConstraint(TSuit suit, TPlayer seat, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitQualityConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mSuitQuality(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 28
CDistributionPointsConstraint::CDistributionPointsConstraint(TPlayer seat, int min, int max)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CDistributionPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    // Takes the profile like kind 0, so the result can depend on the partnership's settings.
    return g_constraintEvaluator.mDistributionPoints(m_who, in.m_deal, in.m_dealSerial,
                                                     mOwnProfile(in));
}

// 29
CSuitDistributionPointsConstraint::CSuitDistributionPointsConstraint(TPlayer seat, int min, int max,
                                                                     TSuit suit)
    : CRangeConstraint(BY_SEAT, seat, suit, min, max, false)
{
}
int CSuitDistributionPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mSuitDistributionPoints(m_who, m_suit, in.m_deal, in.m_dealSerial,
                                                         mOwnProfile(in));
}

// 30
CEvaluatedPointsWith1NTRangeConstraint::CEvaluatedPointsWith1NTRangeConstraint(int min, int max,
                                                                               TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CEvaluatedPointsWith1NTRangeConstraint::mMeasure(const TConstraintInput& in) const
{
    // The bounds apply to the sum, which makes the points needed follow the 1NT range in use: a
    // minimum of 25 asks for 10 points when the range starts at 15, but 13 when it starts at 12.
    return in.m_evaluation.m_totalPoints + mOwnProfile(in).m_conventions.mGet1NTRangeLow();
}

// 31
CHighCardPointsWith1NTRangeConstraint::CHighCardPointsWith1NTRangeConstraint(int min, int max,
                                                                             TPlayer seat)
    : CRangeConstraint(BY_SEAT, seat, NO_SUIT, min, max, false)
{
}
int CHighCardPointsWith1NTRangeConstraint::mMeasure(const TConstraintInput& in) const
{
    // The same sum as in kind 30, but the points are counted from the deal, so no engine
    // evaluation is needed and the constraint can be tested before the auction.
    return g_constraintEvaluator.mHighCardPoints(m_who, in.m_deal, in.m_dealSerial) +
           mOwnProfile(in).m_conventions.mGet1NTRangeLow();
}

// 32
CPartnershipTotalPointsConstraint::CPartnershipTotalPointsConstraint(int min, int max,
                                                                     TPartnership side)
    : CRangeConstraint(BY_SIDE, side, NO_SUIT, min, max, false)
{
}
int CPartnershipTotalPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    // m_who is a side in this kind and the two after it, so the evaluator's partnership methods
    // are called and mOwnProfile uses it as the index unchanged.
    return g_constraintEvaluator.mPartnershipTotalPoints(m_who, in.m_deal, in.m_dealSerial,
                                                         mOwnProfile(in));
}

// 33
CPartnershipHighCardPointsConstraint::CPartnershipHighCardPointsConstraint(int min, int max,
                                                                           TPartnership side)
    : CRangeConstraint(BY_SIDE, side, NO_SUIT, min, max, false)
{
}
int CPartnershipHighCardPointsConstraint::mMeasure(const TConstraintInput& in) const
{
    return g_constraintEvaluator.mPartnershipHighCardPoints(m_who, in.m_deal, in.m_dealSerial);
}

// 34
CPartnershipSuitLengthConstraint::CPartnershipSuitLengthConstraint(TSuit suit, int min, int max,
                                                                   TPartnership side)
    : CRangeConstraint(BY_SIDE, side, suit, min, max, false)
{
}
int CPartnershipSuitLengthConstraint::mMeasure(const TConstraintInput& in) const
{
    // Counts both hands together: a minimum of 8 is met by five cards opposite three as well as by
    // four opposite four.
    return g_constraintEvaluator.mPartnershipSuitLength(m_who, m_suit, in.m_deal, in.m_dealSerial);
}

// 41
CVulnerabilityConstraint::CVulnerabilityConstraint(TPartnership side, bool flag)
    : CFlagConstraint(BY_SIDE, side, NO_SUIT, flag)
{
}
bool CVulnerabilityConstraint::mMeasure(const TConstraintInput& in) const
{
    // m_who can index directly because the constructor fixes the scope to BY_SIDE. Neither the
    // cards nor the evaluator are consulted, so redealing cannot change the outcome while the
    // vulnerability stays the same.
    return in.m_vulnerability[m_who];
}
