// The critic of computed calls: every call a flowchart computes passes
// through it before the seat makes it.
//
// Not built yet (they come with the bidding simulation): the slam decisions
// for very strong hands when the Slam chart does not apply, the penalty
// doubles of the opponents' contracts (by rule and by simulation) with the
// reading of such a double, the ban on bidding again a strain doubled for
// penalty, and the stop at game under a rubber part score. Until then a
// computed call goes through the legality rules only.

#include "bidding/BiddingSituation.h"
#include "bidding/ComputeChart.h"
#include "model/Call.h"

namespace {

const TCall SEVEN_NOTRUMP = BID(7, NOTRUMP);

} // namespace

TCall CComputeChart::mCriticizeCall(CBiddingSituation& situation, const TCall& call, const CChartContext&)
{
    const TCall lowestLegalBid = situation.mGetLowestLegalBid();
    TCall critic = call;

    // A bid below the lowest legal bid, or above seven notrump, is no bid
    // the seat can make.
    if (critic >= BID(1, CLUBS) && (critic < lowestLegalBid || critic > SEVEN_NOTRUMP))
        critic = PASS;

    // Final legality: what is left must be a pass, a legal double or
    // redouble, or a legal bid.
    const bool legal = critic == PASS || (critic == DOUBLE && situation.mGetDoubleLegal()) ||
                       (critic == REDOUBLE && situation.mGetRedoubleLegal()) ||
                       (IsBid(critic) && critic >= lowestLegalBid);
    return legal ? critic : PASS;
}
