#pragma once

// What the four opening charts (the natural systems, Acol, La Majeure
// Cinquième and Forum D) share: when they apply, the seat and vulnerability
// rules of preempts, and the hand tests their trees ask alike.
//
//   class CXSnapshot : public COpeningSnapshotOf<CXSnapshot> { ... };
//   class CXFlowchart : public COpeningFlowchartOf<CXFlowchart, CXSnapshot> { ... };
//
// Nobody has opened yet, so the number of calls is the number of passes
// before the seat: 2 is third seat, 3 fourth seat.

#include "bidding/HandEvaluation.h"
#include "bidding/Meaning.h"
#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"
#include "model/Call.h"

#include <algorithm>
#include <optional>
#include <utility>

class COpeningRules {
public:
    // Holdings by their honours. Holdings also compare as numbers, which
    // ranks them by their top cards: above A K Q is A K Q and a smaller card
    // or better.
    static constexpr int AKQJ = ACE | KING | QUEEN | JACK;
    static constexpr int AKQ = ACE | KING | QUEEN;
    static constexpr int AQJ = ACE | QUEEN | JACK;
    static constexpr int AJT = ACE | JACK | TEN;

    // How the vulnerability favours a preempt.
    enum TVulnerability { FAVOURABLE, EQUAL, UNFAVOURABLE };

    // The strong 2C of a weak-two system: nine playing tricks and 22
    // points, or 22 points with 20 HCP (or a balanced hand above the 2NT
    // range).
    static constexpr int kStrongClubTricksX2 = 18;
    static constexpr int kStrongClubPoints = 22;
    static constexpr int kStrongClubHcp = 20;
    // A weak two or a three-level preempt holds at most 12 total points.
    static constexpr int kPreemptMaxPoints = 12;

    // The fewest HCP of a one-level suit opening and, where not 0, the
    // fewest total points with which a hand of fewer HCP opens too (the
    // second hand type of a partnership that opens shapely hands).
    struct TOneLevelFloor {
        int m_hcp;
        int m_totalPoints;
    };

    // The fewest playing tricks (x2) and total points of a preempt at the
    // four or five level.
    struct TPreemptMinima {
        int m_tricksX2;
        int m_totalPoints;
    };

    // How a weak two-bid is weighed where the systems differ: the HCP a
    // two-bid never has, whether fourth seat needs 9 HCP, whether a
    // four-card other major rules it out at any riskiness, the fewest HCP
    // unless the partnership is very bold, and whether conservative
    // partnerships (riskiness below 0) need 5 HCP.
    struct TWeakTwoRule {
        int m_fewestHcp = 3;
        int m_mostHcp = 37;
        bool m_fourthSeatNeedsNine = true;
        bool m_noOtherFourCardMajor = false;
        int m_fewestHcpUnlessVeryBold = 4;
        bool m_conservativeNeedFive = true;
    };
};

template <class TSelf>
class COpeningSnapshotOf : public CSnapshotOf<TSelf>, public COpeningRules {
public:
    using CSnapshotOf<TSelf>::CSnapshotOf;

    // Nobody has opened yet: the opening charts' auctions.
    bool mNobodyHasOpened() const { return this->m_openingBid == 0; }

    TVulnerability mVulnerability() const
    {
        if (this->m_weVulnerable == this->m_theyVulnerable)
            return EQUAL;
        return this->m_weVulnerable ? UNFAVOURABLE : FAVOURABLE;
    }

    // The partnership's preempting riskiness (-2 .. 2), one step bolder in
    // third seat: partner has passed, so a preempt costs little and takes
    // room from fourth hand.
    int mPreemptingRiskiness() const
    {
        const int riskiness = this->m_myProfile->m_preemptingRiskiness;
        return mIsThirdSeat() && riskiness < 2 ? riskiness + 1 : riskiness;
    }

    // A natural four-level preempt (and a five-level one in a minor): more
    // tricks vulnerable, and near an opening hand in fourth seat.
    TPreemptMinima mFourLevelMinima() const
    {
        if (mIsFourthSeat())
            return {20, 16};
        if (this->m_weVulnerable)
            return {this->m_theyVulnerable ? 14 : 16, 13};
        return {this->m_theyVulnerable ? 12 : 14, 10};
    }
    TPreemptMinima mFiveLevelMinorMinima() const
    {
        return {this->m_weVulnerable ? 18 : 16, mIsFourthSeat() ? 19 : this->m_weVulnerable ? 16 : 13};
    }

    // What a natural four-level suit opening shows: a suit of seven or
    // more, at most 11 HCP, and the tricks and points above.
    CMeaning mFourLevelSuitOpening(const TStrain& strain) const
    {
        CMeaning meaning;
        meaning.m_shownStrains[strain] = true;
        meaning.m_hcpRange.m_max = 11;
        meaning.m_lengthRanges[strain].m_min = 7;
        const TPreemptMinima minima = mFourLevelMinima();
        meaning.m_tricksX2Range.m_min = minima.m_tricksX2;
        meaning.m_tpRange.m_min = minima.m_totalPoints;
        return meaning;
    }
    // What a natural five-level opening shows: in a minor a preempt of
    // seven cards or more, in a major eleven playing tricks; 5NT only its
    // strain.
    CMeaning mFiveLevelOpening(const TStrain& strain) const
    {
        CMeaning meaning;
        meaning.m_shownStrains[strain] = true;
        if (strain != NOTRUMP) {
            const TPreemptMinima minor = mFiveLevelMinorMinima();
            meaning.m_lengthRanges[strain].m_min = 7;
            meaning.m_tricksX2Range.m_min = strain >= HEARTS ? 22 : minor.m_tricksX2;
            meaning.m_tpRange.m_min = minor.m_totalPoints;
        }
        return meaning;
    }

protected:
    const CConventionSettings& mSystem() const { return this->m_ourProfile->m_conventions; }
    int mOpeningRiskiness() const { return this->m_myProfile->m_openingRiskiness; }
    bool mIsThirdSeat() const { return this->m_numberOfCalls == 2; }
    bool mIsFourthSeat() const { return this->m_numberOfCalls == 3; }
};

template <class TSelf, class TSnapshot>
class COpeningFlowchartOf : public CFlowchartOf<TSelf, TSnapshot> {
public:
    using CFlowchartOf<TSelf, TSnapshot>::CFlowchartOf;

protected:
    using TVulnerability = COpeningRules::TVulnerability;
    using TWeakTwoRule = COpeningRules::TWeakTwoRule;

    // No singleton or void and no suit longer than five.
    bool mHasNotrumpShape() const { return this->m_shortestLength >= 2 && this->m_longestLength <= 5; }

    // The hand has the HCP of the floor, or its total points where it has
    // them.
    bool mReachesFloor(const COpeningRules::TOneLevelFloor& floor) const
    {
        return this->m_hcp >= floor.m_hcp || (floor.m_totalPoints > 0 && this->m_totalPoints >= floor.m_totalPoints);
    }

    // The first steps of every opening chart's test of whether a hand is
    // strong enough to open at the one level, the same for every system:
    // with a weak notrump a hand without a five-card suit needs the 1NT
    // range; 13 HCP always open; a very conservative partnership opens
    // nothing less; 12 HCP with 14 points, or in third seat 11 HCP with a
    // five-card major, open; a conservative partnership opens nothing less.
    // The answer of the step that decides, or none when the partnership's
    // riskiness leaves it to the chart's own further steps.
    std::optional<bool> mSoundOpeningAnswer() const
    {
        const CConventionSettings& system = this->mSystem();
        const int riskiness = this->m_myProfile->m_openingRiskiness;
        const int hcp = this->m_hcp;
        if (system.mGet1NTRangeLow() <= 12 && hcp < system.mGet1NTRangeLow() && this->m_longestLength <= 4)
            return false;
        if (hcp >= 13)
            return true;
        if (riskiness == -2)
            return false;
        if ((hcp >= 12 && this->m_totalPoints >= 14) ||
            (this->mIsThirdSeat() && hcp >= 11 && this->m_longerMajorLength >= 5))
            return true;
        if (riskiness == -1)
            return false;
        return std::nullopt;
    }

    int mDoubletons() const
    {
        int doubletons = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (this->m_suitLengths[s] == 2)
                ++doubletons;
        return doubletons;
    }

    // The shape of a notrump opening: no singleton, no suit longer than
    // five, two doubletons (5-4-2-2) only where the partnership allows them,
    // and a five-card major only where the caller allows it.
    bool mHasNotrumpOpeningShape(bool fiveCardMajorAllowed) const
    {
        if (!mHasNotrumpShape())
            return false;
        if (!this->mSystem().mIsAllowFiveFourTwoTwoNTOn() && mDoubletons() > 1)
            return false;
        return this->m_longerMajorLength <= 4 || fiveCardMajorAllowed;
    }

    // Flannery: five hearts, four spades, 11-15 HCP and 13-18 points.
    bool mIsFlanneryHand() const
    {
        return this->mSystem().mIsFlannery() && this->m_suitLengths[HEARTS] == 5 &&
               this->m_suitLengths[SPADES] == 4 && this->m_hcp >= 11 && this->m_hcp <= 15 &&
               this->m_totalPoints >= 13 && this->m_totalPoints <= 18;
    }

    // Mini-Roman: 4-4-4-1 or 5-4-4-0 with 11-15 HCP; an 11-count whose
    // singleton is a wasted king or queen is too weak, and so is one that
    // the Forum D count values below 11 points.
    bool mIsMiniRomanHand() const
    {
        if (!this->mSystem().mIsMiniRoman())
            return false;
        if (this->m_shortestLength > 1 || this->m_longestLength > 5)
            return false;
        if (this->m_hcp < 11 || this->m_hcp > 15 || this->m_totalPoints < 11)
            return false;
        if (this->m_hcp < 12 && this->m_shortestLength == 1 && this->m_hcpBySuit[this->m_shortestSuit] >= 3)
            return false;
        if (this->m_longestLength == 4 && this->m_shortestLength == 1)
            return true;
        int fourCardSuits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (this->m_suitLengths[s] == 4)
                ++fourCardSuits;
        return this->m_longestLength == 5 && this->m_shortestLength == 0 && fourCardSuits == 2;
    }

    // A gambling 3NT: a long running minor (A K Q, or A K J in eight cards),
    // nothing that could stop the opponents' suits quickly from partner's
    // point of view, and at most that many HCP.
    bool mIsGamblingHand(int mostHcp) const
    {
        if (!this->mSystem().mIsGambling3NT())
            return false;
        const TSuit suit = this->m_longestSuit;
        if (suit > DIAMONDS || this->m_longestLength < 7 || this->m_hcp > mostHcp)
            return false;
        const int holding = this->m_holdings[suit];
        if (holding < COpeningRules::AKQ && !(holding >= (ACE | KING | JACK) && this->m_longestLength >= 8))
            return false;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit && (this->m_holdings[s] & (ACE | KING)) != 0)
                return false;
        return true;
    }

    // The two longest suits as the rule of 20 finds them: the minors first
    // (diamonds first when they are equal), then each major in turn
    // displaces a shorter one.
    std::pair<TSuit, TSuit> mTwoLongestSuits() const
    {
        TSuit first = this->m_suitLengths[CLUBS] > this->m_suitLengths[DIAMONDS] ? CLUBS : DIAMONDS;
        TSuit second = first == CLUBS ? DIAMONDS : CLUBS;
        for (TSuit s = HEARTS; s <= SPADES; ++s) {
            if (this->m_suitLengths[s] > this->m_suitLengths[first]) {
                second = first;
                first = s;
            } else if (this->m_suitLengths[s] > this->m_suitLengths[second]) {
                second = s;
            }
        }
        return {first, second};
    }

    // Worth the one strong opening of a weak-two system (a 2NT hand aside):
    // nine playing tricks and 19 points, 23 points, or a strong long suit
    // with 22 points (21 with a six-card minor).
    bool mWorthStrongClub() const
    {
        const TSuit suit = this->m_longestSuit;
        const int points = this->m_totalPoints;
        if ((this->m_playingTricksX2 >= 18 && points >= 19) || points >= 23)
            return true;
        const bool strongSuit = this->m_hcpBySuit[suit] >= 5 && this->m_playingTricksX2BySuit[suit] >= 7;
        if (points >= 22 && (this->m_longerMajorLength >= 5 || this->m_longestLength >= 6) && strongSuit)
            return true;
        return points >= 21 && this->m_longestLength >= 6 && suit <= DIAMONDS && strongSuit;
    }

    // The hand fits one of the strong 2C's hand types in a weak-two system.
    bool mFitsStrongClub() const
    {
        const int points = this->m_totalPoints;
        return (this->m_playingTricksX2 >= COpeningRules::kStrongClubTricksX2 &&
                points >= COpeningRules::kStrongClubPoints) ||
               (points >= COpeningRules::kStrongClubPoints && this->m_hcp >= COpeningRules::kStrongClubHcp) ||
               (mHasNotrumpShape() && this->m_hcp > this->mSystem().mGet2NTRangeHigh());
    }

    // The hand has what a weak two in the suit shows in a weak-two system:
    // six cards in the suit; in fourth seat 10-14 HCP and 12 points with
    // 5 HCP and three honours in the suit; elsewhere 3-10 HCP and at most
    // 12 points.
    bool mFitsWeakTwo(const TSuit& suit) const
    {
        if (this->m_suitLengths[suit] != 6)
            return false;
        if (this->mIsFourthSeat())
            return this->m_hcp >= 10 && this->m_hcp <= 14 && this->m_totalPoints >= 12 &&
                   this->m_hcpBySuit[suit] >= 5 && this->m_honourCounts[suit] >= 3;
        return this->m_hcp >= 3 && this->m_hcp <= 10 && this->m_totalPoints <= COpeningRules::kPreemptMaxPoints;
    }

    // Any suit other than the given one has five or more cards.
    bool mHasOtherFiveCardSuit(const TSuit& suit) const
    {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit && this->m_suitLengths[s] >= 5)
                return true;
        return false;
    }

    // A major other than the given suit has four or more cards.
    bool mHasOtherFourCardMajor(const TSuit& suit) const
    {
        for (TSuit s = HEARTS; s <= SPADES; ++s)
            if (s != suit && this->m_suitLengths[s] >= 4)
                return true;
        return false;
    }

    bool mHasOtherVoid(const TSuit& suit) const
    {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit && this->m_suitLengths[s] == 0)
                return true;
        return false;
    }

    // The suit holds the nine and the ten or jack: a suit that plays well
    // for its high cards.
    bool mHasIntermediates(const TSuit& suit) const
    {
        const int holding = this->m_holdings[suit];
        return (holding & NINE) != 0 && (holding & (JACK | TEN)) != 0;
    }

    // Whether a weak hand with a six-card long suit opens a two-bid in it:
    // the suit's honours against the outside values, the vulnerability and
    // the partnership's preempting riskiness, boldest first.
    bool mWeakTwoRuleBids(const TWeakTwoRule& rule) const
    {
        const TSuit suit = this->m_longestSuit;
        const int hcp = this->m_hcp;
        const int suitPoints = this->m_hcpBySuit[suit];
        const int honours = this->m_honourCounts[suit];
        const TVulnerability vulnerability = this->mVulnerability();
        const int riskiness = this->mPreemptingRiskiness();

        // In fourth seat only a hand that may make a partscore opens.
        if (rule.m_fourthSeatNeedsNine && this->mIsFourthSeat() && hcp < 9)
            return false;
        if (hcp < rule.m_fewestHcp || hcp > rule.m_mostHcp)
            return false;
        if (mHasOtherFiveCardSuit(suit))
            return false;
        if (rule.m_noOtherFourCardMajor && mHasOtherFourCardMajor(suit))
            return false;
        if (suitPoints < 1)
            return false;
        if (riskiness == 2)
            return true;
        if (hcp < rule.m_fewestHcpUnlessVeryBold)
            return false;

        if (riskiness == 1) {
            if (honours >= 3)
                return true;
            if (honours < 2 && suitPoints <= 2)
                return false;
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (vulnerability == COpeningRules::EQUAL)
                return honours >= 2;
            return honours >= 2 && suitPoints >= 2;
        }

        // The values must lie in the suit.
        if (hcp - suitPoints > 6)
            return false;
        if (riskiness == 0) {
            if (honours >= 3)
                return true;
            if (honours < 2 || suitPoints < 2)
                return false;
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (vulnerability == COpeningRules::EQUAL)
                return suitPoints >= 3;
            return suitPoints >= 5;
        }

        // Conservative partnerships: no void outside, no four-card side
        // major.
        if (mHasOtherVoid(suit) || mHasOtherFourCardMajor(suit))
            return false;
        if (rule.m_conservativeNeedFive && hcp < 5)
            return false;
        if (riskiness == -1) {
            if (honours >= 3 && vulnerability != COpeningRules::UNFAVOURABLE)
                return true;
            if (honours < 2 || suitPoints < 3)
                return false;
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (vulnerability == COpeningRules::EQUAL)
                return suitPoints >= 5;
            return suitPoints >= 4 && honours >= 3;
        }
        if (honours < 3 && (honours < 2 || suitPoints < 6))
            return false;
        if (vulnerability == COpeningRules::FAVOURABLE)
            return true;
        if (vulnerability == COpeningRules::EQUAL)
            return (honours >= 3 && suitPoints >= 4) || suitPoints >= 6;
        return honours >= 3 && suitPoints >= 6;
    }

    // Whether a weak hand with a suit of seven or more preempts in it, as
    // the natural systems and Forum D weigh it: the suit's honours against
    // the outside values and aces, the vulnerability and the partnership's
    // preempting riskiness. rawLevel is the level the playing tricks give
    // before it is limited: below 2 even a sound preempt is too far from
    // its tricks.
    bool mPreemptRuleBids(int rawLevel) const
    {
        const TSuit suit = this->m_longestSuit;
        const int hcp = this->m_hcp;
        const int suitPoints = this->m_hcpBySuit[suit];
        const int honours = this->m_honourCounts[suit];
        const int outside = hcp - suitPoints;
        int outsideAces = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != suit && (this->m_holdings[s] & ACE) != 0)
                ++outsideAces;
        const TVulnerability vulnerability = this->mVulnerability();
        const int riskiness = this->mPreemptingRiskiness();

        if (hcp < 3 || hcp > 11)
            return false;
        if (mHasOtherFiveCardSuit(suit))
            return false;
        if (outside >= 7 || suitPoints == 0)
            return false;

        const bool goodHonours = honours >= 2 && suitPoints >= 3;
        const bool poorHonours = honours < 2 && suitPoints < 3;
        if (riskiness == 2) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (poorHonours)
                return false;
            return vulnerability == COpeningRules::EQUAL || goodHonours;
        }

        if (poorHonours || mHasOtherFourCardMajor(suit))
            return false;
        const bool intermediates = mHasIntermediates(suit) && suitPoints >= 3;
        if (riskiness == 1) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (!goodHonours)
                return false;
            if (vulnerability == COpeningRules::EQUAL)
                return true;
            return (honours == 2 && suitPoints == 4) || intermediates || honours >= 3 || suitPoints >= 5;
        }

        // From here on the hand must be a sound preempt.
        if (!goodHonours)
            return false;
        if ((outside >= 6 && outsideAces >= 1) || (outside >= 5 && outsideAces == 0))
            return false;
        if (hcp < 4 || rawLevel < 2)
            return false;
        if (riskiness == 0) {
            if (vulnerability == COpeningRules::FAVOURABLE)
                return true;
            if (vulnerability == COpeningRules::EQUAL)
                return (honours == 2 && suitPoints >= 4) || intermediates || honours >= 3 || suitPoints >= 5;
            return honours >= 3 && suitPoints >= 5;
        }

        // Conservative partnerships want a suit that plays on its own and
        // nothing outside.
        const bool strongSuit = honours >= 3 || suitPoints >= 5 || (honours == 2 && suitPoints == 4);
        if (!strongSuit && !intermediates)
            return false;
        if (outside >= 4 || hcp < 5)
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
        if (vulnerability == COpeningRules::FAVOURABLE)
            return true;
        return suitPoints >= 6;
    }
};
