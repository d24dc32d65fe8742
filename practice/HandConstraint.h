#pragma once

// One condition that a generated practice deal must meet: a measure of one
// seat's hand (or of a side's two hands) within a range, a yes/no property
// equal to a flag, whether a seat's longest, shortest or longer major suit is
// a given suit, or the vulnerability of a side. Kinds 0 to 34 and 41; the
// practice database builds them from its hand-constraint entries and the
// deal generator dialog builds kinds 0, 2 and 3 itself. Ranges include both
// ends, so a minimum above the maximum never holds.
//
// Every hand measure comes from the global constraint evaluator, asked with
// the deal serial that mCheck received, so that the constraints tested on
// one candidate deal share its cached measures. Each kind's constructor
// takes its fields in the order the kinds have always been built with.

#include "table/HandEvaluation.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "settings/PairProfile.h"

using TPairProfiles = CFixedLenVecPartnership2<CPairProfile>;
using TVulnerability = CFixedLenVecPartnership2<bool>;

class CHandConstraint {
public:
    // Owners delete constraints through this base.
    virtual ~CHandConstraint() = default;

    // Whether the deal meets the constraint. The hand evaluation is the
    // engine's evaluation of the hand of the seat to act after the auction
    // (only the evaluated-points kinds read it); the vulnerability is the
    // table's (only the vulnerability kind reads it).
    virtual bool mCheck(const CDeal& deal, const int& dealSerial, const TPairProfiles& profiles,
                        const CHandEvaluation& evaluation,
                        const TVulnerability& vulnerability) const = 0;
    // For a seat kind, whether the seat is the player; for a partnership
    // kind, whether the side is the player's.
    virtual bool mConcerns(const TPlayer& player) const = 0;
    // True for the kinds that need the engine's hand evaluation, which the
    // generator has only after the auction: 1, 30 and 32.
    virtual bool mNeedsEvaluation() const { return false; }
    // True for kind 0 only.
    virtual bool mIsTotalPointsKind() const { return false; }

protected:
    CHandConstraint() = default;
    CHandConstraint(const CHandConstraint&) = default;
    CHandConstraint& operator=(const CHandConstraint&) = default;
};

// What every kind's measure is taken from.
struct TConstraintInput {
    const CDeal& m_deal;
    const int& m_dealSerial;
    const TPairProfiles& m_profiles;
    const CHandEvaluation& m_evaluation;
    const TVulnerability& m_vulnerability;
};

// Whom a kind is about: a seat, or for the partnership kinds a side.
enum TConstraintScope { BY_SEAT, BY_SIDE };

// The fields shared by every kind: the seat or side (m_who), the suit where
// the kind has one, and the range or the flag.
class CScopedConstraint : public CHandConstraint {
public:
    bool mCheck(const CDeal& deal, const int& dealSerial, const TPairProfiles& profiles,
                const CHandEvaluation& evaluation, const TVulnerability& vulnerability) const final;
    bool mConcerns(const TPlayer& player) const final;

    TConstraintScope m_scope;
    int m_who;
    TSuit m_suit;
    int m_min;
    int m_max;
    bool m_flag;

protected:
    CScopedConstraint(TConstraintScope scope, int who, TSuit suit, int min, int max, bool flag)
        : m_scope(scope), m_who(who), m_suit(suit), m_min(min), m_max(max), m_flag(flag) {}
    // The test of the kind's measure against its fields.
    virtual bool mTest(const TConstraintInput& in) const = 0;
    // The pair profile of the seat's (or the side's) partnership.
    const CPairProfile& mOwnProfile(const TConstraintInput& in) const;
};

// Minimum <= measure <= maximum.
class CRangeConstraint : public CScopedConstraint {
protected:
    using CScopedConstraint::CScopedConstraint;
    bool mTest(const TConstraintInput& in) const final;
    virtual int mMeasure(const TConstraintInput& in) const = 0;
};

// Measure == flag.
class CFlagConstraint : public CScopedConstraint {
protected:
    CFlagConstraint(TConstraintScope scope, int who, TSuit suit, bool flag)
        : CScopedConstraint(scope, who, suit, 0, 0, flag) {}
    bool mTest(const TConstraintInput& in) const final;
    virtual bool mMeasure(const TConstraintInput& in) const = 0;
};

// With the flag, the measured suit is the suit; without it, it is not.
class CSuitTestConstraint : public CScopedConstraint {
protected:
    CSuitTestConstraint(TPlayer seat, TSuit suit, bool flag)
        : CScopedConstraint(BY_SEAT, seat, suit, 0, 0, flag) {}
    bool mTest(const TConstraintInput& in) const final;
    virtual TSuit mMeasure(const TConstraintInput& in) const = 0;
};

// The suit field of the kinds that have none.
inline constexpr TSuit NO_SUIT = -1;

// The kinds, numbered as the database numbers them; each constructor takes
// the fields in the order the kind has always been built with.

// 0
class CTotalPointsConstraint final : public CRangeConstraint {
public:
    CTotalPointsConstraint(int min, int max, TPlayer seat);
    bool mIsTotalPointsKind() const override { return true; }

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 1: the engine's total points; the seat is not read.
class CEvaluatedPointsConstraint final : public CRangeConstraint {
public:
    CEvaluatedPointsConstraint(int min, int max, TPlayer seat);
    bool mNeedsEvaluation() const override { return true; }

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 2
class CHighCardPointsConstraint final : public CRangeConstraint {
public:
    CHighCardPointsConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 3
class CSuitLengthConstraint final : public CRangeConstraint {
public:
    CSuitLengthConstraint(int min, int max, TPlayer seat, TSuit suit);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 4
class CSuitHighCardPointsConstraint final : public CRangeConstraint {
public:
    CSuitHighCardPointsConstraint(TPlayer seat, TSuit suit, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 5
class CSuitHonourCountConstraint final : public CRangeConstraint {
public:
    CSuitHonourCountConstraint(TPlayer seat, TSuit suit, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 6
class CAcesConstraint final : public CRangeConstraint {
public:
    CAcesConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 7
class CKingsConstraint final : public CRangeConstraint {
public:
    CKingsConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 8
class CFirstRoundControlConstraint final : public CFlagConstraint {
public:
    CFirstRoundControlConstraint(TSuit suit, TPlayer seat, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 9
class CSecondRoundControlConstraint final : public CFlagConstraint {
public:
    CSecondRoundControlConstraint(TSuit suit, TPlayer seat, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 10
class CBalancedConstraint final : public CFlagConstraint {
public:
    CBalancedConstraint(TPlayer seat, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 11: half tricks.
class CPlayingTricksConstraint final : public CRangeConstraint {
public:
    CPlayingTricksConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 12: half tricks.
class CSuitPlayingTricksConstraint final : public CRangeConstraint {
public:
    CSuitPlayingTricksConstraint(TSuit suit, TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 13: aces plus one for the king of the suit.
class CKeyCardsConstraint final : public CRangeConstraint {
public:
    CKeyCardsConstraint(TPlayer seat, TSuit suit, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 14: stopper grades 0 NO_STOPPER .. 3 DOUBLE_STOPPER.
class CStopperConstraint final : public CRangeConstraint {
public:
    CStopperConstraint(TPlayer seat, TSuit suit, int lowestGrade, int highestGrade);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 15
class CAceOrKingConstraint final : public CFlagConstraint {
public:
    CAceOrKingConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 16
class CTwoTopHonoursConstraint final : public CFlagConstraint {
public:
    CTwoTopHonoursConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 17
class CKingHeldConstraint final : public CFlagConstraint {
public:
    CKingHeldConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 18
class CAceHeldConstraint final : public CFlagConstraint {
public:
    CAceHeldConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 19
class CQueenHeldConstraint final : public CFlagConstraint {
public:
    CQueenHeldConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};

// 20: ties go to the higher suit.
class CLongestSuitConstraint final : public CSuitTestConstraint {
public:
    CLongestSuitConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    TSuit mMeasure(const TConstraintInput& in) const override;
};

// 21: ties go to the higher suit.
class CShortestSuitConstraint final : public CSuitTestConstraint {
public:
    CShortestSuitConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    TSuit mMeasure(const TConstraintInput& in) const override;
};

// 22
class CLongestSuitLengthConstraint final : public CRangeConstraint {
public:
    CLongestSuitLengthConstraint(TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 23
class CShortestSuitLengthConstraint final : public CRangeConstraint {
public:
    CShortestSuitLengthConstraint(TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 24: spades unless hearts are longer.
class CLongerMajorConstraint final : public CSuitTestConstraint {
public:
    CLongerMajorConstraint(TPlayer seat, TSuit suit, bool flag);

private:
    TSuit mMeasure(const TConstraintInput& in) const override;
};

// 25
class CLongerMajorLengthConstraint final : public CRangeConstraint {
public:
    CLongerMajorLengthConstraint(TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 26
class CTotalSuitQualityConstraint final : public CRangeConstraint {
public:
    CTotalSuitQualityConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 27
class CSuitQualityConstraint final : public CRangeConstraint {
public:
    CSuitQualityConstraint(TSuit suit, TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 28
class CDistributionPointsConstraint final : public CRangeConstraint {
public:
    CDistributionPointsConstraint(TPlayer seat, int min, int max);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 29
class CSuitDistributionPointsConstraint final : public CRangeConstraint {
public:
    CSuitDistributionPointsConstraint(TPlayer seat, int min, int max, TSuit suit);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 30: the engine's total points plus the low end of the side's 1NT range.
class CEvaluatedPointsWith1NTRangeConstraint final : public CRangeConstraint {
public:
    CEvaluatedPointsWith1NTRangeConstraint(int min, int max, TPlayer seat);
    bool mNeedsEvaluation() const override { return true; }

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 31: high-card points plus the low end of the side's 1NT range.
class CHighCardPointsWith1NTRangeConstraint final : public CRangeConstraint {
public:
    CHighCardPointsWith1NTRangeConstraint(int min, int max, TPlayer seat);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 32
class CPartnershipTotalPointsConstraint final : public CRangeConstraint {
public:
    CPartnershipTotalPointsConstraint(int min, int max, TPartnership side);
    bool mNeedsEvaluation() const override { return true; }

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 33
class CPartnershipHighCardPointsConstraint final : public CRangeConstraint {
public:
    CPartnershipHighCardPointsConstraint(int min, int max, TPartnership side);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 34
class CPartnershipSuitLengthConstraint final : public CRangeConstraint {
public:
    CPartnershipSuitLengthConstraint(TSuit suit, int min, int max, TPartnership side);

private:
    int mMeasure(const TConstraintInput& in) const override;
};

// 41: the vulnerability the table set for the deal.
class CVulnerabilityConstraint final : public CFlagConstraint {
public:
    CVulnerabilityConstraint(TPartnership side, bool flag);

private:
    bool mMeasure(const TConstraintInput& in) const override;
};
