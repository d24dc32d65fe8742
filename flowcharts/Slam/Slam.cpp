/*
 * Decides when the slam chart takes over an auction and prepares the facts it works from. Calls
 * are found by position: the seat's own lie a multiple of four places back from the next call,
 * partner's two places off those, the opponents' at odd distances. Preparing a snapshot stores the
 * suit with an open control, whether the opponents have only passed, and whether the side has cue
 * bid.
 */
#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

// The chart's two registered halves.
class CSlamInterpChart final : public CFlowchartInterpChart<CSlamSnapshot> {};
class CSlamComputeChart final : public CFlowchartComputeChart<CSlamFlowchart> {};

CSlamInterpChart gSlamInterpChart;
CSlamComputeChart gSlamComputeChart;

// Back through the side's calls from partner's last: a cue bid or a control
// ask of either hand, or an ace ask of the seat's own.
bool CSlamSnapshot::mApplies(const CChartContext&)
{
    for (int i = m_numberOfCalls - 2; i >= 0; i -= 2) {
        const int code = m_callInfos[i].m_meaningCode;
        if (code == MC_CONTROL_CUEBID || code == MC_CONTROL_ASK)
            return true;
        // Six calls in, index 4 is partner's last and index 2 the seat's own, so an ace ask at
        // index 4 is passed over.
        const bool own = i % 4 == m_numberOfCalls % 4;
        if (own && (code == MC_ACE_ASK || code == MC_GERBER))
            return true;
    }
    return false;
}

void CSlamSnapshot::mPrepare(const CChartContext&)
{
    m_uncontrolledSuit = mFindUncontrolledSuit(*this);
    m_opponentsPassedThroughout = true;
    // The start has the opposite parity to the seat's: after five calls the loop visits 0, 2 and
    // 4. With no calls it does not run and the flag stays true.
    for (int i = (m_numberOfCalls + 1) % 2; i < m_numberOfCalls; i += 2)
        if (m_auction[i] != PASS)
            m_opponentsPassedThroughout = false;
    m_cuebiddingStarted = mSideEarlierCode(MC_CONTROL_CUEBID);
}

int CSlamSnapshot::mFindUncontrolledSuit(const CChartSnapshot& snapshot)
{
    const CMeaning& own = snapshot.m_shownMeanings[snapshot.m_seat];
    const CMeaning& partner = snapshot.m_shownMeanings[snapshot.m_partner];
    const int trump = snapshot.m_partnerKeycardSuit;
    // A control that was denied and one never mentioned both count as uncovered.
    auto uncovered = [&own, &partner](const TSuit& s) {
        return own.m_firstRoundControl[s] != CMeaning::SHOWN && partner.m_firstRoundControl[s] != CMeaning::SHOWN &&
               own.m_secondRoundControl[s] != CMeaning::SHOWN && partner.m_secondRoundControl[s] != CMeaning::SHOWN;
    };
    int found = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (snapshot.m_opponentBidSuits[s] && uncovered(s))
            found = s;
    if (found != NO_SUIT)
        return found;
    int count = 0;
    bool trumpUncovered = false;
    int last = NO_SUIT;
    int lastBesideTrump = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!uncovered(s))
            continue;
        ++count;
        last = s;
        if (s == trump)
            trumpUncovered = true;
        else
            lastBesideTrump = s;
    }
    if (count == 1)
        return last;
    // With spades agreed and only clubs and spades uncovered, the answer is clubs. No uncovered
    // suit, or three, falls through to the agreed suit.
    if (count == 2 && trumpUncovered)
        return lastBesideTrump;
    return trump;
}

bool CSlamSnapshot::mOwnEarlierCall(int code, TCall call) const
{
    for (int i = m_numberOfCalls - 4; i >= 0; i -= 4)
        if (m_callInfos[i].m_meaningCode == code && (call == NO_CALL || m_auction[i] == call))
            return true;
    return false;
}

bool CSlamSnapshot::mSideEarlierCode(int code) const
{
    for (int i = m_numberOfCalls - 2; i >= 0; i -= 2)
        if (m_callInfos[i].m_meaningCode == code)
            return true;
    return false;
}
