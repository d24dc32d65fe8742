/*
 * Each decision here is a test, and several are paired with a method that supplies the call. A
 * test that has to work out its call leaves it in m_judgedCall for mBidJudgment, so that method is
 * meaningful only after mCheckJudgmentTest has returned true. The contested choices go through
 * mJudgeFit, which lists candidate contracts and lets the judgement pick one. The remaining tests
 * use fixed limits on points, lengths, stoppers and earlier calls. Strain 5 stands for no suit,
 * and adding 16 to a bid raises it one level in the same strain.
 */
#include "flowcharts/Constr1/Constr1.h"

#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

// The top of the tree: where to pass at once, the contracts the judgement
// chooses once a fit is known over the opponents' bid, the fourth suit
// forcing, and the major fits up to the choice between game, slam and a
// game try.

using namespace constructive;

// Partners sit two seats apart and share a parity, so the seat modulo 2 picks the own side;
// mOpponentDeclarer adds one to reach the other.
TPlayer CConstr1Flowchart::mDeclarer(TStrain strain)
{
    return m_biddingSituation.mFindDeclarer(strain, m_seat % 2);
}

TPlayer CConstr1Flowchart::mOpponentDeclarer(TStrain strain)
{
    return m_biddingSituation.mFindDeclarer(strain, (m_seat + 1) % 2);
}

// Adds the cheapest bid in the suit and each higher level of it, up to the seven level. From 3S
// the steps of 16 give 3S, 4S, 5S, 6S and 7S.
void CConstr1Flowchart::mAddBidsIn(std::vector<TCandidate>& candidates, TSuit suit, bool withoutFourMinors)
{
    // Without this exit the loop would start at 0 and add values that are not bids in the suit.
    if (mCheapest(suit) == 0)
        return;
    const TPlayer declarer = mDeclarer(suit);
    for (TCall bid = mCheapest(suit); bid <= SEVEN_NOTRUMP; bid += 16)
        if (!withoutFourMinors || (bid != FOUR_CLUBS && bid != FOUR_DIAMONDS))
            candidates.push_back({bid, declarer, 0, 0});
}

// The fit suit counts as a cue bid only when another suit, with eight cards shown, is the keycard
// suit. The tests against SPADES come first because 5 would be no valid index into the suit
// arrays.
bool CConstr1Flowchart::mFitSuitIsACueBid() const
{
    const TSuit fit = m_fitSuit;
    const TSuit keycard = m_partnerKeycardSuit;
    return fit <= SPADES && fit != keycard && keycard <= SPADES && mShownFit(keycard) >= 8 &&
           (m_unbidSuits[fit] || m_opponentBidSuits[fit]) && mSystem().mIsCuebidsOn() && !m_ownPreferenceSuits[fit];
}

// A redouble is legal only after the opponents have doubled our contract, so this finds a doubled
// minor at the three level or higher whose fit is longer than the one in the given suit.
bool CConstr1Flowchart::mMinorFitPass(TSuit suit) const
{
    for (TSuit minor = CLUBS; minor <= DIAMONDS; ++minor)
        if (mFit(minor) > mFit(suit) && IsBidIn(m_lastBid, minor) && LevelOf(m_lastBid) >= 3 && m_redoubleLegal)
            return true;
    return false;
}

bool CConstr1Flowchart::mRootNodeTest(const CChartContext&)
{
    if (m_callCodeBack4 == MC_CONTROL_ASK)
        return false;
    if (LevelOf(m_callBack2) >= 6 && m_weMadeLastBid)
        return true;
    // This has to come before the scan of partner's calls: an ace ask that partner has just made
    // still needs its answer, while an earlier one ends the auction further down.
    if (m_callCodeBack2 == MC_ACE_ASK || m_callCodeBack2 == MC_GERBER)
        return false;
    if (m_callCodeBack4 == MC_BERGEN_RAISE && (m_callBack4 == BID(3, CLUBS) || m_callBack4 == BID(3, DIAMONDS)))
        return true;
    // Partner has answered the own game try in the suit: two or three
    // levels above the own call before the try.
    if (m_numberOfCalls >= 8 && m_callCodeBack4 == MC_GAME_TRY &&
        (m_callBack2 == m_callBack8 + 32 || m_callBack2 == m_callBack8 + 48))
        return true;
    bool askedForAces = false;
    bool usedStayman = false;
    for (int i : PartnerCalls(*this)) {
        const int code = m_callInfos[i].m_meaningCode;
        askedForAces = askedForAces || code == MC_ACE_ASK || code == MC_GERBER;
        usedStayman = usedStayman || code == MC_STAYMAN;
    }
    if (askedForAces)
        return true;
    // What remains is 3C to be played by partner, who has promised no points; it is passed only if
    // partner used Stayman earlier.
    if (m_lastBid != BID(3, CLUBS) || m_wouldBeDeclarer != m_partner || m_partnerShownHcp.m_min != 0)
        return false;
    return usedStayman;
}

// The contracts open to the partnership with the trump suit, beside the
// opponents' contract undoubled and doubled; the judged slam is begun with
// 4NT while it is still available.
bool CConstr1Flowchart::mJudgeFit(const CChartContext& context, TSuit trumps, bool withNotrump)
{
    std::vector<TCandidate> candidates;
    const TSuit keycard = m_partnerKeycardSuit;
    if (withNotrump)
        candidates.push_back({THREE_NOTRUMP, mDeclarer(keycard), 0, 0});
    // The callers get here only while a double is legal, so m_lastBid is an undoubled contract of
    // the opponents and belongs with their declarer.
    const TPlayer opponent = mOpponentDeclarer(StrainOf(m_lastBid));
    candidates.push_back({m_lastBid, opponent, -1, 0});
    candidates.push_back({m_lastBid, opponent, 1, 0});
    mAddBidsIn(candidates, trumps, true);
    m_judgedCall = mJudgeCandidates(context, candidates, NO_CALL, false);
    if (m_judgedCall != NO_CALL && m_judgedCall >= BID(6, CLUBS) && mCheapest(NOTRUMP) <= FOUR_NOTRUMP)
        m_judgedCall = FOUR_NOTRUMP;
    return m_judgedCall != NO_CALL;
}

bool CConstr1Flowchart::mCheckJudgmentTest(const CChartContext& context)
{
    // The sacrifice tests set this flag once they have taken up the competition, which keeps the
    // same auction from being judged a second time here.
    if (m_sacrificeAsked)
        return false;
    if (!m_weMadeLastBid && IsNotrumpBid(m_lastBid) && m_lastBid >= THREE_NOTRUMP)
        return false;
    const TSuit keycard = m_partnerKeycardSuit;
    bool judgeKeycardSuit = false;
    for (int i : OurSideCalls(*this)) {
        // The remainder is the index of partner's first call. With five calls made it is 7 % 4 =
        // 3, so an own call at index 1 is skipped.
        if (i < (m_numberOfCalls + 2) % 4)
            continue;  // from partner's first call on
        if (m_callInfos[i].m_meaningCode == MC_AGREED_SUIT && keycard != 5) {
            // With no double available, either our side made the last bid or their contract is
            // already doubled, and the agreed suit is left at a pass without asking the judgement.
            if (!m_doubleLegal) {
                m_judgedCall = PASS;
                return true;
            }
            judgeKeycardSuit = true;
        }
    }
    if (!judgeKeycardSuit) {
        if (m_weMadeLastBid)
            return false;
        if (keycard <= SPADES && mShownFit(keycard) >= 8) {
            if (!m_doubleLegal) {
                m_judgedCall = PASS;
                return true;
            }
            judgeKeycardSuit = true;
        }
    }
    if (judgeKeycardSuit) {
        const TSuit opponentsStrain = StrainOf(m_lastBid);
        // The strain is compared with SPADES before it indexes m_stoppers, as their last bid may
        // be 1NT or 2NT. 3NT joins the candidates only for a minor fit shorter than ten cards with
        // their suit stopped.
        const bool withNotrump = IsMinor(keycard) && mCheapest(NOTRUMP) <= THREE_NOTRUMP && mFit(keycard) < 10 &&
                                 opponentsStrain <= SPADES && m_stoppers[opponentsStrain] >= 2;
        return mJudgeFit(context, keycard, withNotrump);
    }
    const TSuit fit = m_fitSuit;
    // A cheapest bid of 0, meaning none is left, also falls below 4C and ends the test here.
    if (fit == 5 || mCheapest(fit) < FOUR_CLUBS || mPartnerShown(fit) < 3 || mFit(fit) < 8)
        return false;
    if (!m_doubleLegal) {
        m_judgedCall = PASS;
        return true;
    }
    const bool withNotrump = IsMinor(keycard) && mCheapest(NOTRUMP) <= THREE_NOTRUMP && mFit(keycard) < 10;
    return mJudgeFit(context, fit, withNotrump);
}

TCall CConstr1Flowchart::mBidJudgment(const CChartContext&)
{
    return m_judgedCall;
}

bool CConstr1Flowchart::mCheckFourthSuitForcingTest(const CChartContext&)
{
    if (!m_fourthSuitForcingAvailable)
        return false;
    const CConventionSettings& system = mSystem();
    if (system.mIsFourthSuitForcingGame() && m_totalPoints <= 12 && m_hcp < 12) {
        // A minimum hand forces to game only with a good long suit and no
        // wasted honours in short suits.
        const TSuit longest = m_longestSuit;
        const int longestHcp = m_hcpBySuit[longest];
        if (m_hcp < 10)
            return false;
        // Counts flaws, and two refuse the force. No singleton or void is one flaw to begin with:
        // with 11 points, 5-3-3-2 shape and a good major, a doubleton headed by the queen makes
        // two, while a doubleton without queen or jack leaves one.
        int count = m_shortestLength == 2 ? 1 : 0;
        if (m_hcp == 10) {
            const bool goodSuit = m_longestLength >= 6 &&
                                  ((IsMinor(longest) && longestHcp >= 5) ||
                                   (IsMajor(longest) && (longestHcp >= 5 || m_honourCounts[longest] >= 3)));
            if (!goodSuit)
                return false;
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
                if (mLength(suit) <= 1 && m_hcpBySuit[suit] >= 2)
                    return false;
                if (mLength(suit) <= 1 && m_hcpBySuit[suit] == 1)
                    ++count;
                if (mLength(suit) == 2 && (mHolds(suit, QUEEN) || mHolds(suit, JACK)))
                    ++count;
            }
        } else {
            // Only hands of exactly 11 points reach this branch. A five-card major will do here,
            // and a bare queen is one flaw instead of an outright refusal, but a bare king or ace
            // counts two and so refuses alone.
            const bool goodSuit =
                (IsMinor(longest) && m_longestLength >= 6 && longestHcp >= 5) ||
                (IsMajor(longest) && m_longestLength >= 5 && longestHcp >= 3 && m_honourCounts[longest] >= 2);
            if (!goodSuit)
                return false;
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
                if (mLength(suit) <= 1 && m_hcpBySuit[suit] >= 3)
                    count += 2;
                if (mLength(suit) <= 1 && m_hcpBySuit[suit] == 2)
                    ++count;
                if (mLength(suit) == 2 && (mHolds(suit, QUEEN) || mHolds(suit, JACK)))
                    ++count;
            }
        }
        if (count >= 2)
            return false;
    }
    if (system.mIsFourthSuitForcingOneRound() && m_totalPoints < 10)
        return false;
    if (!IsBid(m_callBack4))
        return false;
    const TStrain own = StrainOf(m_callBack4);
    const TStrain opening = StrainOf(m_openingBid);
    const TStrain fourth = StrainOf(m_fourthSuitBid);
    const TStrain partners = StrainOf(m_callBack2);
    // These strains index lengths and stoppers below, so notrump in any of the four places ends
    // the test.
    if (own > SPADES || opening > SPADES || fourth > SPADES || partners > SPADES)
        return false;
    const bool noMajorFit = mFit(HEARTS) < 8 && mFit(SPADES) < 8;
    if (IsMajor(own) && mLength(own) == 5 && noMajorFit)
        return true;
    if (mLength(own) >= 6 && m_totalPoints >= 13 && noMajorFit)
        return true;
    if (IsMinor(opening) && mLength(opening) >= 5 && m_totalPoints >= 13)
        return true;
    if (opening == HEARTS && mLength(HEARTS) >= 3 && m_totalPoints >= 16)
        return true;
    // Four spades that can still be shown at the one level go before the reasons below, but not
    // before the ones above, which have already returned.
    if (m_lowestLegalBid < BID(1, NOTRUMP) && mLength(SPADES) == 4)
        return false;
    if (mLength(fourth) >= 5)
        return true;
    if (m_stoppers[fourth] <= 1 && noMajorFit)
        return true;
    if (mLength(partners) >= 4 && m_totalPoints >= 13 && IsMinor(partners)) {
        // Exactly four cards in partner's minor suggest notrump when the fourth suit is stopped; a
        // singleton asks for a better stopper and fewer than 16 points. Five-card support always
        // forces.
        const bool notrumpHand = mLength(partners) == 4 &&
                                 ((m_stoppers[fourth] >= 2 && m_shortestLength >= 2) ||
                                  (m_stoppers[fourth] >= 3 && m_shortestLength == 1 && m_totalPoints < 16));
        return !notrumpHand;
    }
    return mLength(partners) >= 4 && m_totalPoints >= 16 && IsMajor(partners);
}

TCall CConstr1Flowchart::mFourthSuitForcing(const CChartContext&)
{
    return m_fourthSuitBid;
}

bool CConstr1Flowchart::mMajorFitTest(const CChartContext&)
{
    // Partner's minor is the real fit when the fit suit could only be a cue
    // bid at the four level.
    if (IsMinor(m_partnerKeycardSuit) && mFitSuitIsACueBid() && BID(4, m_fitSuit) == mCheapest(m_fitSuit))
        return false;
    return IsMajor(m_fitSuit);
}

// Recognises partner's jump raise of the own major response to the three level. The comparison
// with m_callBack3 checks that it really was a jump: after 1S and an overcall of 2H, 3S qualifies
// because 2S was available, but over 2NT it does not.
bool CConstr1Flowchart::mCheckMatheAskingBidTest(const CChartContext&)
{
    return mSystem().mIsMatheOn() && m_numberOfCalls >= 6 && m_callCodeBack6 == MC_OPENING_BID &&
           m_callBack6 <= BID(1, HEARTS) && (m_callBack4 == BID(1, HEARTS) || m_callBack4 == BID(1, SPADES)) &&
           m_callBack2 == m_callBack4 + 32 && m_callBack2 > m_callBack3 + 16 && !IsBid(m_callBack1) &&
           m_totalPoints >= 12;
}

// One step up is the next strain: 3S over 3H, 3NT over 3S.
TCall CConstr1Flowchart::mMatheAskingBid(const CChartContext&)
{
    return m_callBack2 + 1;
}

// Once our side has bid three of the major, the judgement between three and four settles the
// matter if it decides; otherwise playing tricks or points do.
bool CConstr1Flowchart::mMajorFit1Test(const CChartContext& context)
{
    const TSuit fit = m_fitSuit;
    if (m_weMadeLastBid && m_lastBid == BID(3, fit)) {
        const TPlayer declarer = mDeclarer(fit);
        const TCall judged =
            mJudgeCalls(context, {{BID(4, fit), declarer, 0, 0}, {m_lastBid, declarer, 0, 0}}, NO_CALL);
        if (judged != NO_CALL)
            return judged == BID(4, fit);
    }
    if (m_playingTricksX2 >= 19)
        return true;
    return mPoints() >= (mSystem().mIsLaMajeure() ? 27 : 26);
}

bool CConstr1Flowchart::mCheckSplinterTest(const CChartContext& context)
{
    if (!mSystem().mIsLaMajeure())
        return false;
    if (!IsBid(m_callBack2) || m_callCodeBack2 == MC_LA_MAJEURE_TWO_SUITER || IsBid(m_callBack1) ||
        mPoints() < 30 || StrainOf(m_callBack2) != m_fitSuit)
        return false;
    return mSplinterBid(context) != PASS;
}

// Returns the lowest short unbid suit, or PASS for none, which mCheckSplinterTest relies on. The
// 3H limit keeps the answer a jump: spades must still be biddable at the two level for 3S, and the
// other suits at the three level for their four-level bid.
TCall CConstr1Flowchart::mSplinterBid(const CChartContext&)
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mLength(suit) <= 1 && m_unbidSuits[suit] && mCheapest(suit) <= BID(3, HEARTS))
            return suit == SPADES ? BID(3, SPADES) : BID(4, suit);
    return PASS;
}

bool CConstr1Flowchart::mMajorGame1ATest(const CChartContext&)
{
    return mPoints() >= 32;
}

// Uses the same point limits as mMajorFit1Test, but against the partnership's maximum, so it holds
// when game is merely possible; the playing-trick limit is one trick lower, 17 half tricks against
// 19.
bool CConstr1Flowchart::mMajorFit2Test(const CChartContext&)
{
    if (!m_weMadeLastBid || m_playingTricksX2 >= 17)
        return true;
    return m_partnershipPoints.m_max >= (mSystem().mIsLaMajeure() ? 27 : 26);
}
