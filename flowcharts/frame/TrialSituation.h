#pragma once

// A trial situation: the chart's own situation again, except that partner is
// taken to hold less than all he may hold. Charts build one to ask the judge
// how candidate contracts fare against, say, partner's minimum ("were he no
// better than 15, is 3NT still right?"), or against one half of his range.
//
// It copies the shown alternatives and shown meanings of every seat,
// narrows partner's alternatives by the given meaning, makes his shown
// meaning the hull of what remains, and builds a bidding situation over the
// copies with everything else (auction, profiles, hand) the chart's own. The
// trial is summarised and its hand evaluated as the table's situation is,
// so a judge reads it as it reads a live one. It lives as long as the object
// and must not outlive the chart's situation.

#include "bidding/BiddingSituation.h"
#include "bidding/Meaning.h"
#include "bidding/MeaningList.h"

class CTrialSituation {
public:
    CTrialSituation(CBiddingSituation& situation, const CMeaning& partnerLimit);
    CTrialSituation(const CTrialSituation&) = delete;
    CTrialSituation& operator=(const CTrialSituation&) = delete;

    CBiddingSituation& mSituation() { return m_trial; }

private:
    CFixedLenVecPlayer4<CMeaningList> m_alternatives;
    CFixedLenVecPlayer4<CMeaning> m_meanings;
    CBiddingSituation m_trial;
};
