/*
 * Answers yes-or-no and which-suit questions about the auction for the seat that is about to call.
 * With n calls made, that seat would fill position n, so every other position is worked out
 * backwards from n. Some functions walk one seat's or side's positions through the whole auction.
 * Others match a fixed sequence against the callBack fields, where 2 and 6 back are partner's
 * calls and 4 and 8 back the seat's own. The snapshot is only read.
 */
#include "flowcharts/Constr1/Constructive.h"

#include "bidding/ConventionSettings.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

namespace constructive {

namespace {

bool IsOneLevelMajor(TCall call)
{
    return call == ONE_HEART || call == ONE_SPADE;
}

} // namespace

// With n = 6, partner's calls are at (6 + 2) % 4 = 0 and then 4, and the own call is at 2.
CPositions PartnerCalls(const CChartSnapshot& snapshot)
{
    const int n = snapshot.m_numberOfCalls;
    return CPositions((n + 2) % 4, 4, n);
}

CPositions OwnCalls(const CChartSnapshot& snapshot)
{
    const int n = snapshot.m_numberOfCalls;
    return CPositions(n % 4, 4, n);
}

CPositions OurSideCalls(const CChartSnapshot& snapshot)
{
    const int n = snapshot.m_numberOfCalls;
    return CPositions(n % 2, 2, n);
}

CPositions OpponentCalls(const CChartSnapshot& snapshot)
{
    const int n = snapshot.m_numberOfCalls;
    return CPositions((n + 1) % 2, 2, n);
}

// The "none" value here is 4, not the 5 that SingleSuitOf and TPartnerSuits use.
TSuit OurFirstOneLevelSuit(const CChartSnapshot& snapshot)
{
    for (int i : OurSideCalls(snapshot)) {
        const TCall call = snapshot.m_auction[i];
        if (IsSuitBid(call) && LevelOf(call) == 1)
            return StrainOf(call);
    }
    return 4;
}

TSuit SingleSuitOf(const CChartSnapshot& snapshot, int position)
{
    const TStrain strain = snapshot.m_callMeanings[position].mGetSingleShownStrain();
    return strain <= SPADES ? strain : 5;
}

// Noting 5 changes nothing, so results of SingleSuitOf can be passed in unchecked: 5, 3, 5, 3, 1
// leaves 3 and 1.
void TPartnerSuits::mNote(TSuit suit)
{
    if (m_first == 5)
        m_first = suit;
    else if (suit != m_first && m_second == 5)
        m_second = suit;
}

bool PartnerRebidOneNotrumpLoosely(const CChartSnapshot& snapshot, TCall highestOpening)
{
    return snapshot.m_numberOfCalls >= 6 && snapshot.m_callCodeBack6 == MC_OPENING_BID &&
           snapshot.m_callBack6 <= highestOpening && IsOneLevelMajor(snapshot.m_callBack4) &&
           snapshot.m_callBack2 == ONE_NOTRUMP && snapshot.m_callBack1 == PASS;
}

bool PartnerRebidOneNotrump(const CChartSnapshot& snapshot, TCall highestOpening)
{
    return PartnerRebidOneNotrumpLoosely(snapshot, highestOpening) && snapshot.m_callBack5 == PASS &&
           snapshot.m_callBack3 == PASS;
}

bool PartnerRebidTwoLevelNewSuit(const CChartSnapshot& snapshot)
{
    // A level is 16 steps, so the last test wants more than two of the opening suit: after 1D, 2H
    // and 2S qualify but 2C and 2D do not.
    return snapshot.m_numberOfCalls >= 6 && snapshot.m_callCodeBack6 == MC_OPENING_BID &&
           !IsBid(snapshot.m_callBack1) && !IsBid(snapshot.m_callBack3) && !IsBid(snapshot.m_callBack5) &&
           IsBid(snapshot.m_callBack4) && snapshot.m_callBack2 <= TWO_SPADES &&
           snapshot.m_callBack6 + 16 < snapshot.m_callBack2;
}

// Between 8 and 11 calls, the call 8 back lies at positions 0 to 3, which makes it the seat's
// first.
bool OwnJumpShiftOverPartnersNotrump(const CChartSnapshot& snapshot)
{
    const CChartSnapshot& s = snapshot;
    // The suit bid two rounds ago is the seat's first call.
    return s.m_numberOfCalls >= 8 && s.m_numberOfCalls < 12 && s.m_callBack1 == PASS && s.m_callBack3 == PASS && s.m_callBack5 == PASS &&
           s.m_callBack7 == PASS && s.m_callBack6 == BID(1, NOTRUMP) && IsSuitBid(s.m_callBack8) &&
           IsSuitBid(s.m_callBack4) && BID_LEVEL(s.m_callBack4) == 3 &&
           BID_STRAIN(s.m_callBack4) != BID_STRAIN(s.m_callBack8);
}

bool PartnerHasBidNotrump(const CChartSnapshot& snapshot)
{
    for (int i : PartnerCalls(snapshot)) {
        const int code = snapshot.m_callInfos[i].m_meaningCode;
        // This must come before the strain test, since a forcing 1NT is itself a notrump bid. The
        // scan goes on, so a later notrump call can still count.
        if (code == MC_FORCING_1NT || code == MC_UNUSUAL_NOTRUMP)
            continue;
        if (IsNotrumpBid(snapshot.m_auction[i]) || code == MC_NOTRUMP)
            return true;
    }
    return false;
}

bool FourthSuitForcingAuction(const CChartSnapshot& snapshot)
{
    const CConventionSettings& system = snapshot.m_ourProfile->m_conventions;
    if (!system.mIsFourthSuitForcingGame() && !system.mIsFourthSuitForcingOneRound())
        return false;
    return snapshot.m_numberOfCalls >= 6 && snapshot.m_callBack6 >= ONE_CLUB && snapshot.m_callBack6 <= ONE_HEART &&
           snapshot.m_callBack4 >= ONE_CLUB && snapshot.m_callBack4 <= ONE_SPADE;
}

// `named` may be partly filled when the result is false. A pass, double, notrump bid or repeated
// suit by the own side after the opening fails the test, and so does a fourth suit.
bool OwnSideNamedThreeSuits(const CChartSnapshot& snapshot, CFixedLenVecSuit4<bool>& named)
{
    named = CFixedLenVecSuit4<bool>(false);
    const int n = snapshot.m_numberOfCalls;
    int opening = 0;
    while (opening < n && snapshot.m_auction[opening] == PASS)
        ++opening;
    if (opening == n || snapshot.m_opener % 2 != snapshot.m_seat % 2)
        return false;
    int count = 0;
    for (int i = opening; i < n; i += 2) {
        const TCall call = snapshot.m_auction[i];
        // The suit test must come first, because only a suit's strain is a valid index into
        // `named`.
        if (!IsSuitBid(call) || named[StrainOf(call)])
            return false;
        named[StrainOf(call)] = true;
        ++count;
    }
    return count == 3;
}

} // namespace constructive
