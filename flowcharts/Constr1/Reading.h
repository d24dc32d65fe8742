#pragma once

// The reading of one call by Constr1's interpretation, shared by its two
// files: the conventional cases (ReadingConventions.cpp) and the natural
// ones (ReadingNatural.cpp). The cases are tried in a fixed order; each
// answers whether it has finished the record. A case that narrows the hand
// without finishing leaves its narrowing for the cases after it.

#include "flowcharts/Constr1/Constr1.h"

class CConstr1Reading {
public:
    CConstr1Reading(CConstr1Snapshot& snapshot, CEngineCallInfo& result, const TCall& call,
                    const CChartContext& context);

    // Runs the cases in order.
    void mRead();

private:
    // The conventional cases.
    bool mMatheAsk();
    bool mAgreedSuit();
    bool mFourLevelFit();
    bool mAfterPartnersAgreedSuit();
    bool mFourthSuitForcing();
    bool mSlamConvention();
    bool mTwoLevelConvention();
    bool mLaMajeureNegativeDouble();
    bool mLaMajeureStopper();
    bool mLaMajeureSplinter();
    bool mLaMajeureAfterJumpRebid();
    bool mLaMajeureTrial();
    // The natural cases, by the class of the call.
    bool mNotrump();
    bool mFittingSuit();
    bool mRaise();
    bool mWeakJumpOvercallRaise();
    bool mPartnerBidPastThree() const;
    void mAddRebidAlternatives(int ownLength);
    bool mFinishNewSuit();
    bool mOwnSuitRebid();
    bool mFourthSuit();
    bool mNewSuit();
    bool mNewSuitForcing() const;
    bool mNewSuitJump();
    bool mPreference();
    bool mOpponentsSuit();

    // Finish: the working meaning becomes the record's only alternative.
    bool mFinish();
    // Finish with no alternative at all.
    bool mFinishWithoutMeaning();

    bool mIsLaMajeure() const { return m_snapshot.m_ourProfile->m_conventions.mIsLaMajeure(); }
    TRange& mLength(TSuit suit) { return m_meaning.m_lengthRanges[suit]; }
    // The two-level conventional 2C or 2D of a Checkback or new minor
    // auction is in the table.
    bool mCheckbackAuction();
    // Some call of the own side was a one-level bid in a suit below the
    // call's suit.

    CConstr1Snapshot& m_snapshot;
    CEngineCallInfo& m_result;
    const CChartContext& m_context;
    CMeaning m_meaning;
    const TCall m_call;
    // The strain and level of a bid (5 and 0 for Pass, Double, Redouble).
    const TStrain m_strain;
    const int m_level;
    // Partner's and the own shown points and high-card points.
    const int m_partnerPoints;
    const int m_partnerPointsMax;
    const int m_partnerHcp;
    const int m_ownPoints;
    const int m_ownPointsMax;
    const int m_ownHcp;
    const int m_ownHcpMax;
    // The fit suit partner's shown meaning names (5 none).
    const TSuit m_keycardSuit;
};
