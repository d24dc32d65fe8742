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
// The deal serial is the only key of the memo: a measure asked again with
// the same serial returns what was computed for it, even when the deal or
// the profile has changed since. So one serial must always mean one deal
// under one pair of profiles: the deal generator uses its seed, and clears
// the memo when it is built (a generator run after a change of bidding
// system must not read points counted under the old one). The serial -1
// names no deal: a measure asked with it is computed and not remembered.
//
// A seat outside 0..3 or a suit outside 0..3 throws the out_of_range error
// of the per-seat or per-suit table. Not safe for concurrent use: the deal
// generator, its only user, runs under the engine lock.

#include "model/Deal.h"
#include "model/Types.h"

#include <memory>

class CPairProfile;

class CConstraintEvaluator {
public:
    CConstraintEvaluator();
    ~CConstraintEvaluator();
    CConstraintEvaluator(const CConstraintEvaluator&) = delete;
    CConstraintEvaluator& operator=(const CConstraintEvaluator&) = delete;

    // Forgets every measure: the next request computes afresh whatever its
    // serial.
    void mReset();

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

private:
    struct CMemoTables;
    std::unique_ptr<CMemoTables> m_memo;
};

extern CConstraintEvaluator g_constraintEvaluator;
