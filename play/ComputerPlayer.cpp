#include "play/ComputerPlayer.h"

#include "bidding/BiddingSituation.h"
#include "play/DeclarerPlay.h"
#include "play/DefenderPlay.h"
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

TCard CComputerPlayer::mChooseOpeningLead(COpeningLeadSituation& situation)
{
    TCard lead = situation.mChooseLead();
    const TPlayer leader = situation.mGetSeat();
    const CPairProfile& profile = situation.mGetPairProfile(leader % 2);
    if (profile.m_levels.m_openingLeadLevel <= 0 || profile.m_doubleDummyCardplay)
        return lead;

    // The lead simulation runs in a bidding situation over the same facts:
    // no bid is legal any more (the lowest legal bid is beyond the seven
    // level) and the contract stands in the place of the last bid. It
    // reads its own copies of the hand and the summaries.
    CHand hand = *situation.m_Hand;
    CFixedLenVecPlayer4<CMeaning> shownMeanings = *situation.m_ShownMeanings;
    CVectorCMeaningFacade callMeanings = *situation.m_CallMeanings;
    constexpr TCall kNoBidLegal = 128; // the eight level
    CBiddingSituation bidding(leader, situation.mGetDealer(), situation.mGetVulnerability(),
                              situation.mGetPartScores(), situation.mGetAuction(), situation.mGetNumberOfCalls(),
                              kNoBidLegal, situation.m_Contract, situation.mGetLastBidder(), false, false,
                              situation.mGetDoubledState(), situation.mGetScoringMethod(), situation.mGetPairProfiles(),
                              hand, situation.mGetShownAlternatives(), shownMeanings, situation.mGetCallInfos(),
                              callMeanings);
    bidding.mComputeSeatRoles();
    bidding.mSummarizeAuction();
    bidding.mEvaluateHand();
    return bidding.mSimulateOpeningLead(lead, situation.m_DeclarerSeat, situation.m_Contract,
                                        situation.mGetDoubledState(), *this);
}

TCard CComputerPlayer::mChoosePlay(CPlaySituation& situation)
{
    const bool declaring = situation.mGetSeat() % 2 == situation.m_DeclarerSeat % 2;
    return declaring ? mChooseDeclarerCard(situation) : mChooseDefenderCard(situation);
}

TCard CComputerPlayer::mChooseDeclarerCard(CPlaySituation& situation)
{
    const int t = situation.m_Tricks;
    const int k = situation.m_CardsInTrick;
    // The memory lives from a lead of the declaring side to its partner's
    // third-hand card in the same trick.
    if (t != m_DeclarerTrick || k != m_DeclarerPosition || *situation.m_Hand != m_DeclarerPartnerHand)
        mResetDeclarerMemory();
    CDeclarerPlay play(situation);
    if (k == 0) {
        m_DeclarerTrick = t;
        m_DeclarerPosition = 2;
        m_DeclarerPartnerHand = *situation.m_OtherHand;
    }
    TCard card = play.mChooseCard(*this, CChartContext());
    mRefine(play, card);
    return card;
}

TCard CComputerPlayer::mChooseDefenderCard(CPlaySituation& situation)
{
    const CHand& hand = *situation.m_Hand;
    // A second request in one trick, another card played than the one
    // chosen, or a new deal: the memory starts again from the deal.
    if (situation.m_Tricks <= m_DefenderTrick || hand != m_DefenderHandAfterCard) {
        m_DefenderTrick = 0;
        mResetDefenderMemory();
        m_DefenderHand = *situation.m_DealtHand;
        m_DefenderDummyHand = *situation.m_DealtOtherHand;
    }
    CDefenderPlay play(situation);
    TCard card =
        play.mChooseCard(m_DefenderCarding, m_DefenderTrick, m_DefenderHand, m_DefenderDummyHand, m_DefenderTricksWon);
    m_DefenderHandAfterCard = hand;
    CUt::mRemoveCard(m_DefenderHandAfterCard, card);
    mRefine(play, card);
    return card;
}

void CComputerPlayer::mRefine(CPlaySituation& play, TCard& card)
{
    const int t = play.m_Tricks;
    const CPairProfile& profile = play.mGetPairProfile(play.mGetSeat() % 2);
    if (t < CLevelSettings::kPlayLevelTricks && profile.m_levels.m_playLevels[t] > 0 && !profile.m_doubleDummyCardplay)
        play.mRefineByMonteCarlo(card, *this);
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
