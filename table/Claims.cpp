// Claims: ending the play by a claim, how many of the remaining tricks a
// side would take (for the claim dialogs), and whether the computer
// declarer may simply claim the rest.

#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include "model/Ut.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kClaimMs = 1000;
constexpr int kClaimThinkingMs = 3000;

} // namespace

void CTableSupervisor::mApplyClaim(const int& tricks, const int& partnership)
{
    m_playRunning = false;
    m_seatToAct = NOBODY;
    m_tricksWon[partnership] += tricks;
    m_tricksWon[1 - partnership] += 13 - m_trickNumber - tricks;
}

int CTableSupervisor::mClaimTimeLimitMs() const
{
    if (m_trickNumber >= CLevelSettings::kPlayLevelTricks)
        return kClaimMs;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
        if (m_pairProfiles[side].m_levels.m_playLevels[m_trickNumber] > 0)
            return kClaimThinkingMs;
    return kClaimMs;
}

int CTableSupervisor::mComputeClaimTricks(const int& partnership)
{
    int status = TS_NO_ERROR;
    return mComputeClaimTricks(partnership, status);
}

int CTableSupervisor::mComputeClaimTricks(const int& partnership, int& status)
{
    status = TS_NO_ERROR;
    if (partnership != NORTH_SOUTH && partnership != EAST_WEST) {
        status = ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        return 0;
    }
    if (!m_playRunning)
        return 0;
    // The solver and the play-out need every hand.
    if (!mSeesEveryHand()) {
        status = NOT_VALID_WITH_PLAYER_SUPERVISOR;
        return 0;
    }
    // The private table of the play-out is shared by every table.
    CEngineLock lock;
    const int remaining = 13 - m_trickNumber;
    const TDoubleDummyResult result = mSolvePosition(mClaimTimeLimitMs());
    if (!result.m_TimedOut)
        return m_seatToAct % 2 == partnership ? result.m_Tricks : remaining - result.m_Tricks;
    return mPlayOutClaim(partnership);
}

int CTableSupervisor::mPlayOutClaim(const int& partnership)
{
    // Built at the first time-out and kept for the life of the program;
    // every use installs this table's deal, contract, profiles and play.
    static std::unique_ptr<CTableSupervisor> sPlayOut;
    if (!sPlayOut) {
        const CFixedLenVecPlayer4<bool> none(false, false, false, false);
        sPlayOut = std::make_unique<CTableSupervisor>(CDealSource(0), 4, none, m_pairProfiles, 0, 0, false, none,
                                                      true);
    }
    CTableSupervisor& table = *sPlayOut;
    table.mSetPlayersAndProfiles(m_shownHulls, m_pairProfiles);
    table.mSetKnownDealAndContract(m_originalDeal, TContract{m_declarer, m_contractBid, m_doubled});
    for (int t = 0; t <= m_trickNumber; ++t)
        for (int c = 0; c < (t < m_trickNumber ? 4 : m_cardsInTrick); ++c)
            table.mMakePlay(m_play(t, c));
    if (table.m_state == START_OF_CARDPLAY && (m_trickNumber > 0 || m_cardsInTrick > 0))
        table.m_state = DURING_CARDPLAY;
    // A play-out that stops early counts the tricks taken until then.
    table.mPlayOutByComputer();
    const int gained = table.mTricksWon(partnership) - m_tricksWon[partnership];
    return std::clamp(gained, 0, 13 - m_trickNumber);
}

TPlayer CTableSupervisor::mDeclarerCanClaimRest() const
{
    if (!m_playRunning || m_cardsInTrick > 0 || m_declarer < NORTH || m_declarer > WEST ||
        m_seatToAct % 2 != m_declarer % 2 || m_humanNow[m_declarer] || m_trump == NOTRUMP)
        return NOBODY;
    const TSuit trump = m_trump;
    auto trumps = [&](TPlayer seat) { return m_currentDeal.mHand(seat).m_lengths[trump]; };
    const TPlayer lho = (m_declarer + 1) % 4;
    const TPlayer rho = (m_declarer + 3) % 4;
    const int ours = trumps(m_declarer) + trumps(m_dummy);
    if (ours == 0 || trumps(lho) > 0 || trumps(rho) > 0)
        return NOBODY;

    const int cardsLeft = 13 - m_trickNumber;
    if (trumps(m_declarer) == cardsLeft || trumps(m_dummy) == cardsLeft)
        return m_declarer;

    int sure = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trump)
            continue;
        const CHand& declarer = m_currentDeal.mHand(m_declarer);
        const CHand& dummy = m_currentDeal.mHand(m_dummy);
        const int n = std::min(declarer.m_lengths[suit], dummy.m_lengths[suit]);
        const int theirs = m_currentDeal.mHand(lho).m_holdings[suit] | m_currentDeal.mHand(rho).m_holdings[suit];
        // Every card when the opponents hold none of the suit.
        const int above = CUt::mRanksAbove(CUt::mHighestCard(theirs));
        const int winners = CUt::mCardsHeld((declarer.m_holdings[suit] | dummy.m_holdings[suit]) & above);
        if (winners < n)
            return NOBODY;
        sure += n;
    }
    return m_trickNumber + ours + sure >= 13 ? m_declarer : NOBODY;
}
