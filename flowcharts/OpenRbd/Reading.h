#pragma once

// The reading of one call of the opener's rebid: the record being filled,
// the meaning it will hold, and the words of the auction the steps read
// (own is the opening or the 1NT overcall, O its strain; partner's last
// call and P its strain; the opponents' last calls). Each step answers
// whether it read the call; the reading ends with the record written.

#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

namespace openrbd {

class CReading {
public:
    CReading(COpenRbdSnapshot& snapshot, CEngineCallInfo& result, TCall call, const CChartContext& context)
        : m_s(snapshot),
          m_sys(snapshot.mSystem()),
          m_r(result),
          m_call(call),
          m_context(context),
          m_own(snapshot.m_callBack4),
          m_partner(snapshot.m_callBack2),
          m_lho(snapshot.m_callBack3),
          m_rho(snapshot.m_callBack1),
          m_lowest(snapshot.m_lowestLegalBid),
          m_o(BID_STRAIN(snapshot.m_callBack4)),
          m_p(IsBid(snapshot.m_callBack2) ? BID_STRAIN(snapshot.m_callBack2) : NOTRUMP)
    {
    }

    bool mRead();

private:
    static bool mIsSuitBid(TCall c);
    TCall mLowestIn(int strain) const { return m_s.m_lowestLegalBids[strain]; }

    // Bounds of the meaning.
    void mShows(int strain) { m_m.m_shownStrains[strain] = true; }
    void mShowCall();
    void mTpMin(int v) { m_m.m_tpRange.m_min = v; }
    void mTpMax(int v) { m_m.m_tpRange.m_max = v; }
    void mTp(int min, int max) { mTpMin(min), mTpMax(max); }
    void mHcpMin(int v) { m_m.m_hcpRange.m_min = v; }
    void mHcpMax(int v) { m_m.m_hcpRange.m_max = v; }
    void mHcp(int min, int max) { mHcpMin(min), mHcpMax(max); }
    void mLenMin(int s, int v) { m_m.m_lengthRanges[s].m_min = v; }
    void mLenMax(int s, int v) { m_m.m_lengthRanges[s].m_max = v; }
    void mLen(int s, int min, int max) { mLenMin(s, min), mLenMax(s, max); }
    void mEverySuit(int min, int max);
    // Every suit whose length may exceed four becomes 2..5, every other
    // suit at least 2.
    void mNotrumpLengths();
    void mAcesRule();
    void mCode(int code, int second = 0);

    // The four ends: the meaning as the only alternative; another chart's
    // reading whole; another chart's reading narrowed by the meaning; the
    // record with no alternative.
    CEngineCallInfo& mPlain();
    bool mDone()
    {
        mPlain();
        return true;
    }
    template <class TOther>
    bool mWhole()
    {
        m_s.mDelegateInterpretation<TOther>(m_r, m_call, m_context);
        return true;
    }
    template <class TOther>
    bool mNarrowed()
    {
        m_s.mDelegateRestricted<TOther>(m_r, m_call, m_context, m_m);
        return true;
    }
    bool mEmpty() { return true; }

    // The steps.
    bool mConventional();
    bool mSingleMajorRaise();
    bool mWeakJumpShift();
    bool mBenjamin();
    void mLaMajeureStrongRebid();
    bool mMulti();
    bool mInterference();
    bool mNotrumpOpening();
    bool mThreeNotrump();
    bool mStrongTwoClubs();
    bool mWeakTwo();
    bool mBergen();
    bool mOneLevel();
    bool mJacoby2NT();
    bool mRaise();
    bool mTwoNotrumpResponse();
    void mAboveTwoNotrumpMinimum();
    bool mJump();
    bool mOneNotrumpResponse();
    bool mTwoLevelNewSuit();
    bool mTwoLevelLaMajeure();
    bool mTwoLevelNatural();
    bool mStrongTwo();
    bool mOneLevelLaMajeure();
    bool mOneLevelNatural();
    bool mInvertedRaise();
    bool mLaMajeureNewSuit(int t, int level, bool minorJumpAbove);
    void mCapBelowOwn(int first, int last);
    bool mOwnSuitRebid(int length, int tpMin, int tpMax);

    COpenRbdSnapshot& m_s;
    const CConventionSettings& m_sys;
    CEngineCallInfo& m_r;
    const TCall m_call;
    const CChartContext& m_context;
    CMeaning m_m;
    const TCall m_own;
    const TCall m_partner;
    const TCall m_lho;
    const TCall m_rho;
    const TCall m_lowest;
    const int m_o;
    const int m_p;
};

} // namespace openrbd
