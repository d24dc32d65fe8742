#pragma once

// The numbers a seat's hand is reduced to before it chooses a call: lengths
// and the longest, shortest and longer major suit, high-card points, quick and
// playing tricks (counted times two, so half tricks stay whole), distribution
// and bidding points, total points, stoppers, honour counts and balance.
//
// Distribution and bidding points follow the bidding system of the seat's
// partnership: La Majeure Cinquieme and Forum D count them their own way,
// every other system the standard way. Bidding points also look at what
// partner has shown so far (a fit, the suits partner has bid).
//
// The bidding situation runs this once per decision, after the auction
// summary whose shown lengths it reads.

#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"

class CConventionSettings;

// How a bidding system counts distribution and bidding points.
enum TPointCount {
    POINT_COUNT_STANDARD = 0,
    POINT_COUNT_LA_MAJEURE = 1,
    POINT_COUNT_FORUM_D = 2,
};

namespace CUt {

// Playing tricks times two of one suit of the given length (0..26), from the
// table of holdings by length. Throws std::out_of_range
// "CUt::mPlayingTricksX2()" for a length outside 0..13.
int mPlayingTricksX2(const int& length, const int& holding);
// Quick tricks times two of a holding: AKQ 6, AK 4, AQ 3, A or KQ 2, a
// guarded king 1.
int mQuickTricksX2(const int& length, const int& holding);
// Stopper grade of a suit: 0 none, 1 half, 2 full, 3 double.
int mStopperGrade(const int& length, const int& holding);
// How many of the ace, king, queen, jack and ten the holding has (0..5).
int mHonourCount(const int& holding);
// How many of the ace, king and queen the holding has (0..3).
int mTopHonourCount(const int& holding);
// 4-3-2-1 high-card points of one holding.
int mSuitHighCardPoints(const int& holding);
// Distribution points of one suit as the count reckons them: short suits
// for the standard count (a singleton king or queen and queen-jack count
// less) and La Majeure (which also counts every card past the fifth), long
// suits and their intermediates for Forum D, where an unguarded honour holding
// counts -1.
int mSuitDistributionPoints(TPointCount count, const int& length, const int& holding);
// The count the bidding system of a partnership uses.
TPointCount mPointCount(const CConventionSettings& system);
// How far a count can put a hand's total points below its high-card points:
// Forum D's takes a point off each unguarded honour holding, two at most
// once its long suits are counted (KQ.KJ.65432.65432); the other counts
// never fall below the high cards.
int mMostPointsBelowHcp(TPointCount count);
// The same for the count of a partnership's bidding system.
int mMostPointsBelowHcp(const CConventionSettings& system);

} // namespace CUt

// What the auction has shown that the evaluation needs, per suit. The
// defaults describe an auction in which nothing has been shown.
struct CShownForEvaluation {
    // Partner's shown minimum length.
    CFixedLenVecSuit4<int> m_partnerMinLengths;
    // The seat's own shown minimum length.
    CFixedLenVecSuit4<int> m_ownMinLengths;
    // Partner's plus the own shown minimum length.
    CFixedLenVecSuit4<int> m_partnershipMinLengths;
    // A call of partner has shown the suit.
    CFixedLenVecSuit4<bool> m_partnerBidSuits;
};

// The evaluation of one hand. Every field is zero until mEvaluate has run;
// running it again recomputes everything.
class CHandEvaluation {
public:
    // Fills every field from the hand. Throws std::out_of_range with
    // lengthErrorText when a suit length is outside 0..13 (a hand that is not
    // a bridge hand).
    void mEvaluate(const CHand& hand, TPointCount count, const CShownForEvaluation& shown,
                   const char* lengthErrorText);

    CFixedLenVecSuit4<int> m_holdings;
    CFixedLenVecSuit4<int> m_lengths;
    int m_longestSuit = 0;
    int m_longestLength = 0;
    int m_shortestSuit = 0;
    int m_shortestLength = 0;
    int m_longerMajor = 0;
    int m_longerMajorLength = 0;
    int m_hcp = 0;
    CFixedLenVecSuit4<int> m_hcpBySuit;
    int m_quickTricksX2 = 0;
    CFixedLenVecSuit4<int> m_quickTricksX2BySuit;
    int m_playingTricksX2 = 0;
    CFixedLenVecSuit4<int> m_playingTricksX2BySuit;
    int m_distributionPoints = 0;
    CFixedLenVecSuit4<int> m_distributionPointsBySuit;
    int m_biddingPoints = 0;
    CFixedLenVecSuit4<int> m_biddingPointsBySuit;
    // High-card plus distribution plus bidding points.
    int m_totalPoints = 0;
    CFixedLenVecSuit4<int> m_stoppers;
    CFixedLenVecSuit4<int> m_honourCounts;
    bool m_balanced = false;

private:
    void mFindLongestAndShortest();
    void mCountDistributionPoints(TPointCount count);
    void mCountBiddingPoints(TPointCount count, const CShownForEvaluation& shown);
    void mCountLaMajeureBiddingPoints(const CShownForEvaluation& shown);
    void mCountStandardFit(int fit, const CShownForEvaluation& shown);
    // Suits that partner has bid, or in which partner has shown four or more
    // cards, give up their distribution points (skipping one suit, or none
    // when skip is 4).
    void mDropDistributionInPartnersSuits(const CShownForEvaluation& shown, int skip);
};
