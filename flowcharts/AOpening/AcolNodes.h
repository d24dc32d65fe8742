#pragma once

// The nodes the Acol and La Majeure Cinquième opening charts ask alike:
// the convention switches, the strong 2C and the fourth-seat two-bid of a
// weak-two system, Flannery and Mini-Roman, the weak two-bids of the last
// resort, and the rules behind them (the two-bid and preempt weighing and
// the rule of 20). Both charts' trees derive from CAcolNodesOf and name
// these methods in their node tables.

#include "flowcharts/Opening/OpeningRules.h"

template <class TSelf, class TSnapshot>
class CAcolNodesOf : public COpeningFlowchartOf<TSelf, TSnapshot> {
public:
    using COpeningFlowchartOf<TSelf, TSnapshot>::COpeningFlowchartOf;

    bool mCheckBenjaminTest(const CChartContext&) { return this->mSystem().mIsBenjamin(); }
    bool mCheckWeakTwosTest(const CChartContext&) { return this->mSystem().mIsWeakTwos(); }

    // The strong 2C of a weak-two system, for a hand that fits one of its
    // hand types; a balanced hand in the 2NT range opens 2NT, or one level
    // lower when the tree has refused 2NT for its two doubletons, and a
    // balanced hand above the range opens 2C.
    bool mWeakTwosTest(const CChartContext&)
    {
        const CConventionSettings& system = this->mSystem();
        if (this->mHasNotrumpShape() && this->m_hcp >= system.mGet2NTRangeLow())
            return this->m_hcp > system.mGet2NTRangeHigh();
        return this->mWorthStrongClub() && this->mFitsStrongClub();
    }

    // A fourth-seat two-bid: a sound six-card suit (not clubs, nor diamonds
    // when 2D is Flannery or Mini-Roman), 10-14 HCP and 12-16 points.
    bool mWeakTwos2Test(const CChartContext&)
    {
        const TSuit suit = this->m_longestSuit;
        if (!this->mIsFourthSeat() || this->m_longestLength != 6 || suit == CLUBS)
            return false;
        if (suit == DIAMONDS && (this->mSystem().mIsFlannery() || this->mSystem().mIsMiniRoman()))
            return false;
        if (this->m_hcp < 10 || this->m_hcp > 14 || this->m_totalPoints < 12 || this->m_totalPoints > 16)
            return false;
        return CUt::mTopHonourCount(this->m_holdings[suit]) >= 2 && this->m_honourCounts[suit] >= 3;
    }

    bool mCheckFlanneryTest(const CChartContext&) { return this->mIsFlanneryHand(); }
    bool mCheckMiniRomanTest(const CChartContext&) { return this->mIsMiniRomanHand(); }
    bool mTryWeakTwoTest(const CChartContext&) { return this->mSystem().mIsWeakTwos(); }

    // Six diamonds when 2D is natural, or a six-card major.
    bool mTryWeak2D2H2STest(const CChartContext&)
    {
        const CConventionSettings& system = this->mSystem();
        const bool weakDiamonds =
            this->m_suitLengths[DIAMONDS] >= 6 && !system.mIsFlannery() && !system.mIsMiniRoman();
        return weakDiamonds || this->m_longerMajorLength >= 6;
    }

    TCall mFourthSeatWeakTwo(const CChartContext&) { return BID(2, this->m_longestSuit); }

    // The two-bid in the six-card major (hearts when both majors have six).
    TCall mOpen2H2S(const CChartContext&) { return this->m_suitLengths[HEARTS] >= 6 ? BID(2, HEARTS) : BID(2, SPADES); }

    // The weak two of the last resort: two of the six-card suit, weighed as
    // the two-bids are, conservative partnerships with 5 HCP at least.
    TCall mTryWeak2D2H2S2(const CChartContext&)
    {
        TWeakTwoRule rule = kTwoBidRule;
        rule.m_conservativeNeedFive = true;
        const TSuit suit = this->m_longestSuit;
        return this->mWeakTwoRuleBids(rule) && this->mFitsWeakTwo(suit) ? BID(2, suit) : PASS;
    }

protected:
    using TWeakTwoRule = COpeningRules::TWeakTwoRule;
    using TVulnerability = COpeningRules::TVulnerability;

    // The two-bid weighing of a hand that has passed its gate (a six-card
    // suit and a weak hand): no HCP limit beyond the gate's.
    static constexpr TWeakTwoRule kTwoBidRule{.m_conservativeNeedFive = false};

    // The hand has what a Benjamin weak two shows: in fourth seat 10-14
    // HCP and 12 points with 5 HCP and three honours in the suit and no
    // other suit longer than three; elsewhere the given fewest HCP, and
    // from two points more up to 12.
    bool mFitsBenjaminWeakTwo(int fewestHcp) const
    {
        const TSuit suit = this->m_longestSuit;
        if (this->mIsFourthSeat()) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != suit && this->m_suitLengths[s] > 3)
                    return false;
            return this->mFitsWeakTwo(suit);
        }
        return this->m_hcp >= fewestHcp && this->m_totalPoints >= fewestHcp + 2 &&
               this->m_totalPoints <= COpeningRules::kPreemptMaxPoints;
    }

    // Whether a weak hand with a suit of seven or more preempts in it: the
    // suit's honours against the outside values and aces, the
    // vulnerability and the preempting riskiness.
    bool mAcolPreemptRuleBids() const
    {
        const TSuit suit = this->m_longestSuit;
        const int suitPoints = this->m_hcpBySuit[suit];
        const int honours = this->m_honourCounts[suit];
        const int outside = this->m_hcp - suitPoints;
        int outsideAces = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit && (this->m_holdings[s] & ACE) != 0)
                ++outsideAces;
        const TVulnerability vulnerability = this->mVulnerability();
        const int riskiness = this->mPreemptingRiskiness();

        if (this->mHasOtherFiveCardSuit(suit))
            return false;
        if (outside >= 7 || suitPoints == 0)
            return false;
        if (riskiness == 2) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (honours < 2 && suitPoints < 3)
                return false;
            if (vulnerability == COpeningRules::EQUAL)
                return true;
            return honours >= 2 && suitPoints >= 3;
        }
        if ((honours < 2 && suitPoints < 3) || this->mHasOtherFourCardMajor(suit))
            return false;
        if (riskiness == 1) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (honours < 2 || suitPoints < 3)
                return false;
            if (vulnerability == COpeningRules::EQUAL)
                return true;
            return honours >= 3 || suitPoints >= 5;
        }
        if (honours < 2 || suitPoints < 3)
            return false;
        if (outside >= 6 && outsideAces >= 1)
            return false;
        if (riskiness == 0) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (honours < 3 && suitPoints < 5)
                return false;
            if (vulnerability == COpeningRules::EQUAL)
                return true;
            return honours >= 3 && suitPoints >= 5;
        }
        if ((honours < 3 && suitPoints < 5) || outside >= 4)
            return false;
        if (riskiness == -1) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (honours < 3 || suitPoints < 5)
                return false;
            if (vulnerability == COpeningRules::EQUAL)
                return true;
            return suitPoints >= 6;
        }
        if (honours < 3 || suitPoints < 5)
            return false;
        return vulnerability == COpeningRules::FAVOURABLE || suitPoints >= 6;
    }

    // The steps of the one-level test that Acol and La Majeure share for a
    // partnership that opens light hands: two quick tricks with 13 points
    // or 12 HCP; five-five in the majors with 10 HCP; two quick tricks, 12
    // points and a five-card major; in third seat 10 HCP with two quick
    // tricks or a five-card major; in fourth seat five spades and 15 for
    // the HCP and the spades.
    bool mHasQuickTricksOrShapeToOpen() const
    {
        const int hcp = this->m_hcp;
        const int quickTricksX2 = this->m_quickTricksX2;
        const int spades = this->m_suitLengths[SPADES];
        const bool fiveCardMajor = this->m_longerMajorLength >= 5;
        return (quickTricksX2 >= 4 && (this->m_totalPoints >= 13 || hcp >= 12)) ||
               (spades >= 5 && this->m_suitLengths[HEARTS] >= 5 && hcp >= 10) ||
               (quickTricksX2 >= 4 && this->m_totalPoints >= 12 && fiveCardMajor) ||
               (this->mIsThirdSeat() && hcp >= 10 && (quickTricksX2 >= 4 || fiveCardMajor)) ||
               (this->mIsFourthSeat() && spades >= 5 && hcp + spades >= 15);
    }

    // The rule of 20 of a very bold partnership: HCP less the points of a
    // singleton honour other than the ace and one for a bare queen-jack,
    // plus the lengths of the two longest suits. A fairly bold one also
    // wants a five-card suit, and not clubs over diamonds as the two.
    bool mRuleOfTwentyOpens(bool fiveCardSuitNeeded) const
    {
        int count = this->m_hcp;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (this->m_suitLengths[s] == 1 && (this->m_holdings[s] & ACE) == 0)
                count -= this->m_hcpBySuit[s];
            else if (this->m_holdings[s] == (QUEEN | JACK))
                --count;
        }
        const auto [first, second] = this->mTwoLongestSuits();
        if (count + this->m_suitLengths[first] + this->m_suitLengths[second] < 20)
            return false;
        if (!fiveCardSuitNeeded)
            return true;
        return !(first == CLUBS && second == DIAMONDS) && this->m_suitLengths[first] > 4;
    }
};
