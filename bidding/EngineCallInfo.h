#pragma once

#include "bidding/CallMeaning.h"

// The engine's record of one call of the auction: what an interpretation
// chart returns and what the table keeps for every call. Beside the call's
// meaning it carries a second code, which names the explanation shown for
// the call in the auction interpretation window, and two flags of the table.
class CEngineCallInfo : public CCallMeaning {
public:
    // The second code of a call whose meaning came with it.
    static constexpr int SUPPLIED_SECOND_CODE = 197;

    int m_secondCode = 0;
    bool m_auxFlag1 = false;  // stays false in every record the engine and the table make
    bool m_auxFlag2 = false;  // set exactly for a meaning that came with the call

    // Narrows the alternatives by the default meaning: an empty list becomes
    // one default record, and every alternative of a longer list passes
    // through the link of total and high-card points and the self-checks of
    // a restriction (pointsBelowHcp as for CMeaning::mRestrict). The
    // interpretation critic starts with it.
    void mRestrictToDefault(int pointsBelowHcp = 0);

    friend bool operator==(const CEngineCallInfo&, const CEngineCallInfo&) = default;
};
