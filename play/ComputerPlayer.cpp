#include "play/ComputerPlayer.h"

#include "bidding/BiddingSituation.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "play/PlayUt.h"

CComputerPlayer::CComputerPlayer() : CComputerPlayer(CClock::mSteady()) {}

CComputerPlayer::CComputerPlayer(const CClock& clock) : m_Clock(&clock) { mResetDeclarerMemory(); }

void CComputerPlayer::mSetClock(const CClock& clock)
{
    m_Clock = &clock;
    m_DoubleDummy.reset();
}

CDoubleDummyContext& CComputerPlayer::mDoubleDummy()
{
    if (!m_DoubleDummy)
        m_DoubleDummy = std::make_unique<CDoubleDummyContext>(*m_Clock);
    return *m_DoubleDummy;
}

TCall CComputerPlayer::mChooseCall(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                                   std::string& shortName, std::string& path)
{
    return situation.mChooseCall(context, recordPath, shortName, path);
}

TCard CComputerPlayer::mChooseOpeningLead(COpeningLeadSituation& situation, const CChartContext&)
{
    return situation.mChooseLead();
}

TCard CComputerPlayer::mChoosePlay(CPlaySituation& situation, const CChartContext&)
{
    return mLowestLegalCardStandIn(situation);
}

TCard CComputerPlayer::mLowestLegalCardStandIn(const CPlaySituation& situation)
{
    const CHand& hand = *situation.m_Hand;
    if (situation.m_CardsInTrick > 0) {
        const TSuit led = (*situation.m_Play)(situation.m_Tricks, 0).suit;
        if (hand.m_holdings[led] != 0)
            return TCard{led, CUt::mLowestCard(hand.m_holdings[led])};
    }
    return CUt::mNthCardFromClubs(0, hand);
}

void CComputerPlayer::mResetDeclarerMemory()
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m_DeclarerSuitPlans[suit] = 0;
    m_DeclarerTrick = 0;
    m_DeclarerPosition = 0;
}

void CComputerPlayer::mResetDefenderMemory()
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m_DefenderCarding[suit] = 0;
    m_DefenderTricksWon[NORTH_SOUTH] = 0;
    m_DefenderTricksWon[EAST_WEST] = 0;
}

bool CComputerPlayer::mContinuesLastSolve(int tricks, TStrain trump) const
{
    return tricks >= m_LastSolveTricks && trump == m_LastSolveTrump;
}

void CComputerPlayer::mPrepareDoubleDummy(const int& tricks, const TStrain& trump)
{
    if (!m_DoubleDummyFresh && !mContinuesLastSolve(tricks, trump) && m_DoubleDummy)
        m_DoubleDummy->mClearTable();
    m_DoubleDummyFresh = true;
}

int CComputerPlayer::mSolveDoubleDummy(const int& timeLimitMs, const TSolverHands& hands,
                                       const TPlayedCards& playedCards, const TPlayer& seatToPlay,
                                       const TStrain& trump, const int& tricks, const int& cardsInTrick,
                                       const TTrickCards& trickCards, bool& timedOut)
{
    if (!m_DoubleDummyFresh && !mContinuesLastSolve(tricks, trump))
        mDoubleDummy().mClearTable();
    m_LastSolveTricks = tricks;
    m_LastSolveTrump = trump;
    const TDoubleDummyResult result = mDoubleDummy().mSolve(timeLimitMs, hands, playedCards, seatToPlay, trump, tricks,
                                                           cardsInTrick, trickCards, 0, 13 - tricks);
    m_DoubleDummyFresh = false;
    timedOut = result.m_TimedOut != 0;
    return result.m_Tricks;
}
