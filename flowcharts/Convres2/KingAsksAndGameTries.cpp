#include "flowcharts/Convres2/Convres2.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The specific king ask (5NT after keycards, a suit bid in answer showing
// that king), and the answers to the long-suit and short-suit game tries
// after a major has been raised.
//
// In the king asks the trump suit is the fit suit partner has shown; an
// open side suit is one where both hands may hold two cards or more; a
// cover is an own side king or a side suit partner controls.

// Both hands may hold two or more cards of the side suit.
bool CConvres2Flowchart::mIsOpenSideSuit(TSuit suit) const
{
    return suit != m_partnerKeycardSuit && m_suitLengths[suit] >= 2 && m_partnerShownLengths[suit].m_max >= 2;
}

// Own side kings plus the side suits partner has shown to control; one
// suit can give two covers.
int CConvres2Flowchart::mKingAskCovers() const
{
    int covers = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_partnerKeycardSuit)
            continue;
        covers += (m_holdings[s] & KING) != 0;
        covers += m_shownMeanings[m_partner].m_secondRoundControl[s] == 1;
    }
    return covers;
}

// The own side's declarer of a contract in the strain.
TPlayer CConvres2Flowchart::mOwnDeclarer(int strain) const
{
    return m_biddingSituation.mFindDeclarer(strain, m_seat % 2);
}

bool CConvres2Flowchart::mSpecificKingRebidTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("6NT");
}

bool CConvres2Flowchart::mSpecificKingRebid2Test(const CChartContext&)
{
    return m_callBack2 == BID(6, m_partnerKeycardSuit);
}

// Partner showed a side king: the grand slam when the covers outnumber the
// open side suits.
bool CConvres2Flowchart::mSpecificKingRebid2bTest(const CChartContext&)
{
    int open = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        open += mIsOpenSideSuit(s);
    return open >= mKingAskCovers();
}

// Ask on for another king while no open suit lacks both partner's control
// and the own king, at most one open suit is uncovered and six of the trump
// suit is still to come.
bool CConvres2Flowchart::mSpecificKingRebid3Test(const CChartContext&)
{
    int open = 0;
    int covers = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == m_partnerKeycardSuit)
            continue;
        const bool isOpen = mIsOpenSideSuit(s);
        const bool king = (m_holdings[s] & KING) != 0;
        const int control = m_shownMeanings[m_partner].m_secondRoundControl[s];
        open += isOpen;
        covers += king;
        covers += control == 1;
        if (control == -1 && isOpen && !king)
            return false;
    }
    if (open - covers >= 2)
        return false;
    return m_lowestLegalBid < BID(6, m_partnerKeycardSuit);
}

// Partner answered six of the trump suit: the judge weighs the small and
// the grand slams in the suit and in notrump; without a judgement 36 points
// together bid the grand slam.
TCall CConvres2Flowchart::mSpecificKingRebidSimulate(const CChartContext& context)
{
    const int t = m_partnerKeycardSuit;
    const TPlayer inSuit = mOwnDeclarer(t);
    const TPlayer inNotrump = mOwnDeclarer(NOTRUMP);
    const TCall judged = mJudgeCalls(context,
                                     {{BID(6, t), inSuit, 0, 0},
                                      {FixedCall("6NT"), inNotrump, 0, 0},
                                      {BID(7, t), inSuit, 0, 0},
                                      {FixedCall("7NT"), inNotrump, 0, 0}},
                                     NO_CALL);
    if (judged == NO_CALL)
        return mPartnershipMin() <= 35 ? PASS : BID(7, t);
    if (judged == BID(6, t))
        return PASS;
    return judged;
}

// Another ask: the cheapest bid when it is the step below six of the trump
// suit, else six of an open side suit below the trump suit where the own
// hand holds the king.
TCall CConvres2Flowchart::mSpecificKingRebid4(const CChartContext&)
{
    const int t = m_partnerKeycardSuit;
    if (BID(6, t) == m_lowestLegalBid + 1)
        return m_lowestLegalBid;
    for (int s = BID_STRAIN(m_lowestLegalBid); s < t; ++s) {
        if (mIsOpenSideSuit(s) && (m_holdings[s] & KING) != 0)
            return BID(6, s);
    }
    return m_lowestLegalBid;
}

// The grand slam: judged between the trump suit and notrump, else in the
// trump suit wherever a ruff may count, else in notrump.
TCall CConvres2Flowchart::mSpecificKingRebidBidGrand(const CChartContext& context)
{
    const int t = m_partnerKeycardSuit;
    const TCall grand = BID(7, t);
    const TCall judged =
        mJudgeCalls(context, {{grand, mOwnDeclarer(t), 0, 0}, {FixedCall("7NT"), mOwnDeclarer(NOTRUMP), 0, 0}},
                    NO_CALL);
    if (judged != NO_CALL)
        return judged;
    if (m_shortestLength < 2 || m_longestLength > 6)
        return grand;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const TRange partner = m_partnerShownLengths[s];
        if ((m_suitLengths[s] == 6 && partner.m_max <= 2) || partner.m_max < 2 || partner.m_min > 6)
            return grand;
    }
    return FixedCall("7NT");
}

// Asked again: the grand slam with a king not shown yet outside the trump
// suit, else the small slam.
TCall CConvres2Flowchart::mSpecificKingReask(const CChartContext&)
{
    const int t = m_partnerKeycardSuit;
    const TStrain shown = BID_STRAIN(m_callBack4);
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if ((m_holdings[s] & KING) != 0 && s != t && s != shown)
            return BID(7, t);
    }
    return BID(6, t);
}

// The raiser answers partner's long-suit (help-suit) try in the suit T:
// game with a maximum or with help in T, else three of the major.
TCall CConvres2Flowchart::mLongSuitGameTry(const CChartContext&)
{
    const TStrain m = BID_STRAIN(m_callBack4);
    const TCall game = BID(4, m);
    const int maximum = m_ownShownHcp.m_max;
    if (mPartnershipMin() >= 26 || m_hcp == maximum)
        return game;
    TStrain t = BID_STRAIN(m_callBack2);
    // With both kinds of try, 2NT after 1H-2H is the long-suit try in
    // spades.
    if (mSystem().mHasLongSuitGameTries() && mSystem().mHasShortSuitGameTries() &&
        m_callBack4 == FixedCall("2H") && m_callBack2 == FixedCall("2NT"))
        t = SPADES;
    if (t == NOTRUMP)
        return BID(3, m);
    if ((m_holdings[t] & (ACE | KING)) != 0 || m_suitLengths[t] <= 1)
        return game;
    if (m_hcp < maximum - 2 && mPartnershipMin() < 25)
        return BID(3, m);
    if (m_suitLengths[t] <= 2)
        return game;
    return (m_holdings[t] & QUEEN) != 0 ? game : BID(3, m);
}

// Both sides of the short-suit try: the opener names the short suit when
// asked; the raiser asks (with both kinds of try) or judges the shortness:
// game with a maximum or with no wasted honour in partner's short suit.
TCall CConvres2Flowchart::mShortSuitGameTry(const CChartContext&)
{
    const TStrain m = BID_STRAIN(m_openingBid);
    const TCall game = BID(4, m);
    const int maximum = m_ownShownHcp.m_max;
    // Asked for the short suit.
    if (m_callCodeBack2 == MC_SHORT_SUIT_ASK) {
        const TSuit shortSuit = m_shortestSuit;
        if (IsBid(m_callBack1)) {
            if (BID(3, shortSuit) >= m_lowestLegalBid && shortSuit < m)
                return BID(3, shortSuit);
            return BID_STRAIN(m_callBack1) == shortSuit ? game : PASS;
        }
        if (shortSuit == CLUBS)
            return m_lowestLegalBid <= FixedCall("3C") ? FixedCall("3C") : FixedCall("3S");
        if (shortSuit == DIAMONDS)
            return FixedCall("3D");
        return FixedCall("3H");
    }
    // Partner's short-suit try, or the answer naming the short suit.
    if (mSystem().mHasLongSuitGameTries() && mSystem().mHasShortSuitGameTries()) {
        if (IsBid(m_callBack1)) {
            if (mPartnershipMin() >= 26 || m_hcp == maximum)
                return game;
            return PASS;
        }
        // The relays that ask for the short suit.
        if (m_callBack4 == FixedCall("2H") && m_callBack2 == FixedCall("2S"))
            return FixedCall("2NT");
        if (m_callBack4 == FixedCall("2S") && m_callBack2 == FixedCall("2NT"))
            return FixedCall("3C");
    }
    TStrain s = BID_STRAIN(m_callBack2);
    // After the own ask, 3S in spades shows clubs and 3H in hearts spades.
    if (m_callCodeBack4 == MC_SHORT_SUIT_ASK) {
        if (m_callBack4 == FixedCall("3C") && s == SPADES && m == SPADES)
            s = CLUBS;
        else if (m_callBack4 == FixedCall("2NT") && s == HEARTS && m == HEARTS)
            s = SPADES;
    }
    if (mPartnershipMin() >= 26 || m_hcp == maximum)
        return game;
    if (m_hcp >= maximum - 2 || mPartnershipMin() >= 25) {
        if (s == NOTRUMP || (m_holdings[s] & (ACE | KING | QUEEN)) == 0)
            return game;
    }
    return BID(3, m) >= m_lowestLegalBid ? BID(3, m) : PASS;
}
