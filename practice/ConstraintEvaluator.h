#pragma once

// The measures of hands that the hand constraints of the practice test, for
// one deal at a time: one global evaluator that keeps every measure it has
// computed for the current deal serial and recomputes only when the serial
// changes (the generator tests many constraints on thousands of deals, and
// many need the same measure).
//
// Seat measures take (seat, [suit,] deal, deal serial [, pair profile]);
// side measures the side instead of the seat. The profile, that of the
// seat's own side, chooses how distribution points are counted.
//
// StandIn: the measures are not built yet; ConstraintEvaluatorStandIn.cpp
// throws CTextError "CConstraintEvaluator: stand-in, measures not built" from
// each of them until the evaluator itself replaces it.

#include "model/Deal.h"
#include "model/Types.h"

class CPairProfile;

class CConstraintEvaluator {
public:
    // Suit measures.
    int mSuitLength(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mHasAce(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mHasKing(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mHasQueen(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mHasAceOrKing(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mHasTwoTopHonours(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mSuitHighCardPoints(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mSuitHonourCount(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mFirstRoundControl(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    bool mSecondRoundControl(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mSuitPlayingTricksX2(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mStopper(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mKeyCards(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mSuitQuality(const TPlayer& seat, const TSuit& suit, const CDeal& deal, const int& dealSerial);
    int mSuitDistributionPoints(const TPlayer& seat, const TSuit& suit, const CDeal& deal,
                                const int& dealSerial, const CPairProfile& profile);

    // Hand measures.
    int mHighCardPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mAces(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mKings(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mPlayingTricksX2(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mDistributionPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial,
                            const CPairProfile& profile);
    int mTotalPoints(const TPlayer& seat, const CDeal& deal, const int& dealSerial,
                     const CPairProfile& profile);
    bool mIsBalanced(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    TSuit mLongestSuit(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mLongestSuitLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    TSuit mShortestSuit(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mShortestSuitLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    TSuit mLongerMajor(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mLongerMajorLength(const TPlayer& seat, const CDeal& deal, const int& dealSerial);
    int mTotalSuitQuality(const TPlayer& seat, const CDeal& deal, const int& dealSerial);

    // Side measures: the side's seats are side and side + 2.
    int mPartnershipHighCardPoints(const TPartnership& side, const CDeal& deal, const int& dealSerial);
    int mPartnershipTotalPoints(const TPartnership& side, const CDeal& deal, const int& dealSerial,
                                const CPairProfile& profile);
    int mPartnershipSuitLength(const TPartnership& side, const TSuit& suit, const CDeal& deal,
                               const int& dealSerial);
};

extern CConstraintEvaluator g_constraintEvaluator;
