// StandIn for the constraint evaluator: every measure refuses with a plain
// text until the evaluator itself is built. The hand constraints, their
// parameters and the practice database work without it; testing a deal
// against a constraint that measures a hand needs the real evaluator.

#include "practice/ConstraintEvaluator.h"

#include "model/TextError.h"

// Defines the shared evaluator object and gives its measures bodies that throw instead of
// returning. Every body goes through mNotBuilt, so a caller gets the same CTextError whichever
// measure it asks for. The arguments are left unnamed because none is read: the outcome does not
// depend on the player, the suit, the deal or the pair profile.
CConstraintEvaluator g_constraintEvaluator;

namespace {

// The noreturn attribute lets the int, bool and TSuit measures below end without a return
// statement. This function must therefore leave by the throw on every path, since returning from
// it would be undefined behaviour.
[[noreturn]] void mNotBuilt()
{
    // The text names the class but not the measure asked for. CDataFileError also derives from
    // CTextError, so a handler for the base type catches both.
    throw CTextError("CConstraintEvaluator: stand-in, measures not built");
}

} // namespace

int CConstraintEvaluator::mSuitLength(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
// Throwing keeps "not measured" apart from "no". A plain false would read as a real answer about
// the hand, and a constraint built on it could rule a deal out without notice.
bool CConstraintEvaluator::mHasAce(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mHasKing(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mHasQueen(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mHasAceOrKing(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mHasTwoTopHonours(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mSuitHighCardPoints(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mSuitHonourCount(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mFirstRoundControl(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mSecondRoundControl(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mSuitPlayingTricksX2(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mStopper(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mKeyCards(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mSuitQuality(const TPlayer&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
// A measure that takes a CPairProfile can vary with the pair's settings as well as the cards.
// CDealGenerator therefore resets the evaluator before it starts a search under its own profiles.
int CConstraintEvaluator::mSuitDistributionPoints(const TPlayer&, const TSuit&, const CDeal&, const int&, const CPairProfile&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mHighCardPoints(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mAces(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mKings(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mPlayingTricksX2(const TPlayer&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mDistributionPoints(const TPlayer&, const CDeal&, const int&, const CPairProfile&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mTotalPoints(const TPlayer&, const CDeal&, const int&, const CPairProfile&)
{
    mNotBuilt();
}
bool CConstraintEvaluator::mIsBalanced(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
// There is no TSuit result here that a caller could mistake for a suit of the hand; control leaves
// by the exception.
TSuit CConstraintEvaluator::mLongestSuit(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mLongestSuitLength(const TPlayer&, const CDeal&, const int&)
{
    mNotBuilt();
}
TSuit CConstraintEvaluator::mShortestSuit(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mShortestSuitLength(const TPlayer&, const CDeal&, const int&)
{
    mNotBuilt();
}
TSuit CConstraintEvaluator::mLongerMajor(const TPlayer&, const CDeal&, const int&) { mNotBuilt(); }
int CConstraintEvaluator::mLongerMajorLength(const TPlayer&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mTotalSuitQuality(const TPlayer&, const CDeal&, const int&)
{
    mNotBuilt();
}
// The partnership measures take a side in place of a single player, so a TPlayer must not be
// passed where a TPartnership is expected.
int CConstraintEvaluator::mPartnershipHighCardPoints(const TPartnership&, const CDeal&, const int&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mPartnershipTotalPoints(const TPartnership&, const CDeal&, const int&, const CPairProfile&)
{
    mNotBuilt();
}
int CConstraintEvaluator::mPartnershipSuitLength(const TPartnership&, const TSuit&, const CDeal&, const int&)
{
    mNotBuilt();
}
