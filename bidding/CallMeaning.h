#pragma once

#include "bidding/MeaningList.h"
#include "model/Types.h"

// The interpretation of one call: the hand types it can show, whether it
// forces partner to bid once more or to game, the call itself, its meaning
// code (the engine's shared vocabulary of call meanings, bidding/MeaningCodes.h)
// and whether its meaning came with the call instead of from the engine.
class CCallMeaning {
public:
    CMeaningList m_alternatives;
    bool m_forcing = false;
    bool m_gameForcing = false;  // the interpretation critic also sets m_forcing then
    TCall m_call = PASS;
    int m_meaningCode = 0;
    bool m_supplied = false;     // the interpretation routines leave it false

    // The alternatives become exactly that record: how an interpretation
    // states a call's meaning.
    CCallMeaning& mSetMeaning(const CMeaning& meaning);
    // One more hand type the call may show.
    CCallMeaning& mAddMeaning(const CMeaning& meaning);
    // Narrows the alternatives (CMeaningList::mRestrict).
    CCallMeaning& mRestrictMeanings(const CMeaning& restriction, int pointsBelowHcp = 0);
    // Narrows the alternatives by another list (CMeaningList::mRestrictByList).
    CCallMeaning& mRestrictMeaningsByList(const CMeaningList& restriction, int pointsBelowHcp = 0);

    // Pass, double and redouble are never artificial; a bid is artificial
    // exactly when the hull of its alternatives does not show the bid's
    // strain (so any bid with no alternative at all is).
    bool mIsArtificial() const;

    friend bool operator==(const CCallMeaning&, const CCallMeaning&) = default;
};
