#include "flowcharts/Stayman/Stayman.h"

#include "model/Call.h"

// The tree, in the order of its node methods.
namespace {

using F = CStaymanFlowchart;

constexpr auto kStaymanNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "BidSmolen", "CheckNewMinor",
             "Smolen: partner denied a major, and both majors with game values?"),
    Leaf("BidSmolen", &F::mBidSmolen, "Three of the four-card major, showing five of the other"),
    Decision("CheckNewMinor", &F::mCheckNewMinorTest, "BidNewMinor", "OldRoot",
             "La Majeure: slam values and a four-card minor to bid at the three level?"),
    Leaf("BidNewMinor", &F::mBidNewMinor, "3C with four clubs, else 3D"),
    Decision("OldRoot", &F::mOldRootTest, "CheckPlayingSmolen", "StaymanRebid1",
             "A six-card major, or a four-card major fit with partner?"),
    Decision("CheckPlayingSmolen", &F::mCheckPlayingSmolenTest, "StaymanRebidSmolen1", "CheckExtendedStayman",
             "Smolen, and partner denied a major?"),
    Leaf("StaymanRebidSmolen1", &F::mStaymanRebidSmolen1, "Two of the six-card major, else 2NT"),
    Decision("CheckExtendedStayman", &F::mCheckExtendedStaymanTest, "ExtendedStaymanFit", "NewFlowchart",
             "Playing Extended Stayman?"),
    Leaf("ExtendedStaymanFit", &F::mExtendedStaymanFit,
         "Pass, two, three or four of the fit by the points, or 4C with slam values"),
    Decision("StaymanRebid1", &F::mStaymanRebid1Test, "ForumD", "StaymanRebid1B", "Playing Forum D?"),
    Decision("ForumD", &F::mForumDTest, "ForumD2D", "ForumD2M", "Did partner answer 2D?"),
    Decision("ForumD2D", &F::mForumD2DTest, "ForumD2DFiveCard", "StaymanRebid2", "A five-card major?"),
    Leaf("ForumD2DFiveCard", &F::mForumD2DFiveCard,
         "Three of the longer major with five-four and game values, else two of it"),
    Decision("ForumD2M", &F::mForumD2MTest, "ForumD2MFiveCard", "StaymanRebid2", "A five-card major?"),
    Leaf("ForumD2MFiveCard", &F::mForumD2MFiveCard, "The cheapest bid in the longer major"),
    Decision("StaymanRebid1B", &F::mStaymanRebid1BTest, "Weak1", "StaymanRebid2", "Too weak to invite?"),
    Decision("StaymanRebid2", &F::mStaymanRebid2Test, "OrvikStrong", "Medium", "Worth game?"),
    Leaf("Medium", &F::mMedium, "Invite: 2NT, or the five-card major"),
    Decision("OrvikStrong", &F::mOrvikStrongTest, "BidThreeOfAMinor", "VOXAStrong",
             "A long minor, or a five-card minor with a major and slam interest?"),
    Leaf("BidThreeOfAMinor", &F::mBidThreeOfAMinor, "3D with diamonds as long as clubs, else 3C"),
    Decision("VOXAStrong", &F::mVOXAStrongTest, "VOXAHighNotrump", "Strong", "Worth a notrump slam try?"),
    Leaf("VOXAHighNotrump", &F::mVOXAHighNotrump, "The judged notrump contract, or 4NT to 7NT by the points"),
    Leaf("Strong", &F::mStrong, "Three of a five-card major, else 3NT"),
    Decision("Weak1", &F::mWeak1Test, "WeakMajor", "Weak2", "A five-card major?"),
    Leaf("Weak2", &F::mWeak2, "2D when it is the cheapest bid, else pass"),
    Leaf("WeakMajor", &F::mWeakMajor, "Two of the longer major, hearts on equal length"),
    Link<CConstr1Flowchart>("NewFlowchart", "The constructive chart takes the found fit"),
});

} // namespace

constinit const CTreeOf<CStaymanFlowchart> CStaymanFlowchart::kTree{kStaymanNodes};

void CStaymanFlowchart::mPrepareNodes(const CChartContext&)
{
    m_judgedCall = NO_CALL;
}

bool CStaymanFlowchart::mHasFoundMajorFit() const
{
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (m_partnerShownLengths[s].m_min >= 4 && m_suitLengths[s] >= 4)
            return true;
    return false;
}

// Smolen: five-four in the majors with game values, or six-four with a
// little less.
bool CStaymanFlowchart::mRootNodeTest(const CChartContext&)
{
    if (!mSmolenApplies())
        return false;
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int points = m_partnershipPoints.m_min;
    if (hearts >= 4 && spades >= 4 && m_longerMajorLength >= 6 && points >= 24)
        return true;
    return points >= 26 && hearts >= 4 && spades >= 4 && hearts + spades >= 9;
}

bool CStaymanFlowchart::mCheckNewMinorTest(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || m_partnershipPoints.m_min < 32)
        return false;
    return (m_suitLengths[CLUBS] >= 4 && m_lowestLegalBids[CLUBS] == BID(3, CLUBS)) ||
           (m_suitLengths[DIAMONDS] >= 4 && m_lowestLegalBids[DIAMONDS] == BID(3, DIAMONDS));
}

bool CStaymanFlowchart::mOldRootTest(const CChartContext&)
{
    return m_longerMajorLength >= 6 || mHasFoundMajorFit();
}

bool CStaymanFlowchart::mCheckPlayingSmolenTest(const CChartContext&)
{
    return mSmolenApplies();
}

bool CStaymanFlowchart::mCheckExtendedStaymanTest(const CChartContext&)
{
    return mSystem().mIsExtendedStayman();
}

bool CStaymanFlowchart::mStaymanRebid1Test(const CChartContext&)
{
    return mSystem().mIsForumD();
}

bool CStaymanFlowchart::mForumDTest(const CChartContext&)
{
    return m_callBack2 == BID(2, DIAMONDS);
}

bool CStaymanFlowchart::mForumD2DTest(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

bool CStaymanFlowchart::mForumD2MTest(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

// Below an invitation: under 23 HCP and 26 points with partner's minimum;
// at exactly 23 HCP a five-card suit or tens and jacks in three-card suits
// make the hand worth an invitation.
bool CStaymanFlowchart::mStaymanRebid1BTest(const CChartContext&)
{
    const int invite = 23 - mPartnerPoints();
    if (m_hcp < invite && m_totalPoints < 26 - mPartnerPoints())
        return true;
    if (m_hcp >= invite + 1)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_suitLengths[s] == 5)
            return false;
        if (m_suitLengths[s] >= 3 && (m_holdings[s] & (JACK | TEN)) != 0)
            return false;
    }
    return m_hcp != invite;
}

// Game or an invitation: the judge compares 2NT with 3NT opposite partner's
// minimum while the combined HCP are close to game; otherwise 25 HCP with
// partner's minimum are enough.
bool CStaymanFlowchart::mStaymanRebid2Test(const CChartContext& context)
{
    if (mSystem().mIsExtendedStayman() && m_callBack2 >= BID(3, CLUBS))
        return true;
    if (m_partnershipHcp.m_min <= 27) {
        CMeaning minimum;
        minimum.m_hcpRange.m_max = m_partnerShownHcp.m_min;
        const TCall judged = mJudgeCallsWithPartner(minimum, context,
                                                    {{BID(2, NOTRUMP), m_partner, 0, 0}, {BID(3, NOTRUMP), m_partner, 0, 0}});
        if (judged != NO_CALL)
            return judged == BID(3, NOTRUMP);
    }
    return m_hcp >= 25 - mPartnerPoints();
}

bool CStaymanFlowchart::mOrvikStrongTest(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    return ((clubs >= 5 || diamonds >= 5) && m_longerMajorLength >= 4 && m_partnershipPoints.m_min >= 30) ||
           clubs >= 6 || diamonds >= 6;
}

// A notrump slam try: the judge compares the candidates against the lower
// and the upper half of partner's HCP range. When both halves agree, that
// contract; when the upper half wants more, a quantitative raise.
bool CStaymanFlowchart::mVOXAStrongTest(const CChartContext& context)
{
    m_judgedCall = NO_CALL;
    if (m_partnershipHcp.m_min >= 28) {
        TCall first = BID(6, NOTRUMP);
        TCall second = BID(7, NOTRUMP);
        if (m_partnershipHcp.m_min <= 32) {
            first = BID(3, NOTRUMP);
            second = BID(6, NOTRUMP);
        }
        if (m_callBack2 > first)
            first = m_callBack2;
        const TCall choice = mJudgeNotrumpSlam(context, first, second);
        if (choice != NO_CALL) {
            m_judgedCall = choice;
            return choice > BID(3, NOTRUMP);
        }
    }
    return m_hcp >= 31 - mPartnerPoints() - mExtendedThreeLevelAnswer();
}

bool CStaymanFlowchart::mWeak1Test(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

TCall CStaymanFlowchart::mBidSmolen(const CChartContext&)
{
    return m_suitLengths[HEARTS] == 4 ? BID(3, HEARTS) : BID(3, SPADES);
}

TCall CStaymanFlowchart::mBidNewMinor(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= 4 ? BID(3, CLUBS) : BID(3, DIAMONDS);
}

TCall CStaymanFlowchart::mStaymanRebidSmolen1(const CChartContext&)
{
    if (m_suitLengths[HEARTS] >= 6)
        return BID(2, HEARTS);
    if (m_suitLengths[SPADES] >= 6)
        return BID(2, SPADES);
    return BID(2, NOTRUMP);
}

// Extended Stayman with a major fit, or a long major: stop in two below
// game values, else game, else 4C towards slam.
TCall CStaymanFlowchart::mExtendedStaymanFit(const CChartContext&)
{
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    TSuit better = spades > hearts ? SPADES : HEARTS;
    if (hearts == spades) {
        if (m_hcpBySuit[HEARTS] != m_hcpBySuit[SPADES])
            better = m_hcpBySuit[HEARTS] > m_hcpBySuit[SPADES] ? HEARTS : SPADES;
        else
            better = m_holdings[HEARTS] > m_holdings[SPADES] ? HEARTS : SPADES;
    }
    auto fits = [this](const TSuit& suit) {
        return m_partnerShownLengths[suit].m_min >= 4 && m_suitLengths[suit] >= 4;
    };
    TSuit fit = -1;
    if (fits(HEARTS) && fits(SPADES)) {
        fit = better;
    } else {
        for (TSuit s = HEARTS; s <= SPADES; ++s)
            if (fits(s))
                fit = s;
    }
    if (fit < 0)
        fit = hearts >= 6 && spades >= 6 ? better : m_longerMajor;
    if (m_callBack2 <= BID(2, NOTRUMP) && m_partnershipPoints.m_min < 26) {
        if (m_callBack2 == BID(2, fit))
            return PASS;
        return m_callBack2 < BID(2, fit) ? BID(2, fit) : BID(3, fit);
    }
    return m_partnershipPoints.m_min >= 32 ? BID(4, CLUBS) : BID(4, fit);
}

TCall CStaymanFlowchart::mForumD2DFiveCard(const CChartContext&)
{
    if (m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4 && m_longerMajorLength >= 5 &&
        m_partnershipPoints.m_min >= 25)
        return BID(3, m_longerMajor);
    return BID(2, m_longerMajor);
}

TCall CStaymanFlowchart::mForumD2MFiveCard(const CChartContext&)
{
    return m_lowestLegalBids[m_longerMajor];
}

// The invitation: 2NT, or the five-card major (spades at two, hearts at
// two or three); 2NT instead of three hearts when Smolen applies, and after
// Extended Stayman's 2NT.
TCall CStaymanFlowchart::mMedium(const CChartContext&)
{
    TCall call = BID(2, NOTRUMP);
    if (m_longerMajorLength >= 5) {
        if (m_suitLengths[SPADES] > m_suitLengths[HEARTS])
            call = BID(2, SPADES);
        else
            call = m_lowestLegalBid > BID(2, HEARTS) ? BID(3, HEARTS) : BID(2, HEARTS);
    }
    if (mSmolenApplies() && call == BID(3, HEARTS))
        call = BID(2, NOTRUMP);
    if (mSystem().mIsExtendedStayman() && m_callBack2 == BID(2, NOTRUMP))
        call = BID(2, NOTRUMP);
    return call >= m_lowestLegalBid ? call : PASS;
}

// A double where the opponents have bid too high for it, as in "Strong".
TCall CStaymanFlowchart::mBidThreeOfAMinor(const CChartContext&)
{
    const TCall three = m_suitLengths[DIAMONDS] >= m_suitLengths[CLUBS] ? BID(3, DIAMONDS) : BID(3, CLUBS);
    return three >= m_lowestLegalBid ? three : DOUBLE;
}

// The judged contract, or by the HCP with partner's minimum: 4NT invites,
// 6NT, 5NT invites the grand slam, 7NT; the bands match what the reading of
// each bid shows.
TCall CStaymanFlowchart::mVOXAHighNotrump(const CChartContext&)
{
    if (m_judgedCall != NO_CALL)
        return m_judgedCall;
    const int points = m_hcp + mExtendedThreeLevelAnswer();
    const int partner = mPartnerPoints();
    if (points <= 32 - partner)
        return BID(4, NOTRUMP);
    if (points <= 34 - partner)
        return BID(6, NOTRUMP);
    if (points <= 36 - partner)
        return BID(5, NOTRUMP);
    return BID(7, NOTRUMP);
}

// Game: three of a five-card major (spades first) when it can still be bid,
// else 3NT; a double where the opponents have bid too high for either.
TCall CStaymanFlowchart::mStrong(const CChartContext&)
{
    for (TSuit s = SPADES; s >= HEARTS; --s) {
        if (m_suitLengths[s] < 5 || mSmolenApplies())
            continue;
        const TCall three = BID(3, s);
        return three >= m_lowestLegalBid ? three : DOUBLE;
    }
    return m_lowestLegalBid <= BID(3, NOTRUMP) ? BID(3, NOTRUMP) : DOUBLE;
}

TCall CStaymanFlowchart::mWeak2(const CChartContext&)
{
    return m_lowestLegalBid == BID(2, DIAMONDS) ? BID(2, DIAMONDS) : PASS;
}

TCall CStaymanFlowchart::mWeakMajor(const CChartContext&)
{
    if (m_suitLengths[SPADES] > m_suitLengths[HEARTS])
        return m_lowestLegalBid <= BID(2, SPADES) ? BID(2, SPADES) : PASS;
    return m_lowestLegalBid <= BID(2, HEARTS) ? BID(2, HEARTS) : PASS;
}
