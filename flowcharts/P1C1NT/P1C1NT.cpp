/*
 * Handles two turns after 1C - 1NT: the opener's rebid and the responder's answer to the 2C relay.
 * The snapshot decides whether the position belongs here and turns a call into a meaning, while
 * the flowchart picks a call from the hand. The two sides mirror each other, so a changed answer
 * has to be changed in both the leaf and the matching interpretation. They are tied across turns
 * by the meaning code that the interpretation puts on 2C, which mApplies looks for when the
 * responder is to call. Both sides read the same Stayman setting, which selects the set of
 * answers.
 */
#include "flowcharts/P1C1NT/P1C1NT.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CP1C1NTFlowchart;

// A CallLeaf has no function; its name gives the call. Both eightToTenPoints edges lead to the
// same leaf, one because of what the 1NT answer showed, the other because of the HCP actually
// held.
constexpr auto kP1C1NTNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "1NTJustBid", "2CRelay", "Did partner just answer 1NT?"),
    Decision("1NTJustBid", &F::m1NTJustBidTest, "2C", "1NTNoRelay",
             "No suit longer than five, and no five-card major unless the hand is 5-3-3-2?"),
    Decision("2CRelay", &F::m2CRelayTest, "2CRelayWithTrasnferStayman", "2CRelay2", "Transfer Stayman played?"),
    Decision("2CRelayWithTrasnferStayman", &F::m2CRelayWithTrasnferStaymanTest, "eightToTenPoints",
             "unlimitedHand", "Has the 1NT answer shown at most 10 HCP?"),
    Decision("unlimitedHand", &F::mUnlimitedHandTest, "eightToTenPoints", "elevenPlusPoints", "Below 11 HCP?"),

    CallLeaf("2C", "The 2C relay"),
    Leaf("1NTNoRelay", &F::m1NTNoRelay,
         "Three of a strong six-card suit, 2NT with long clubs, else the cheapest bid in the long suit"),
    Leaf("eightToTenPoints", &F::mEightToTenPoints, "2D with four hearts, 2H with four spades, else 2S"),
    Leaf("elevenPlusPoints", &F::mElevenPlusPoints, "2NT or three of a suit by the four-card suits held"),
    Leaf("2CRelay2", &F::m2CRelay2, "2H with four hearts, 2S with four spades, else 2D"),
});

} // namespace

constinit const CTreeOf<CP1C1NTFlowchart> CP1C1NTFlowchart::kTree{kP1C1NTNodes};

class CP1C1NTInterpChart final : public CFlowchartInterpChart<CP1C1NTSnapshot> {};
class CP1C1NTComputeChart final : public CFlowchartComputeChart<CP1C1NTFlowchart> {};

CP1C1NTInterpChart gP1C1NTInterpChart;
CP1C1NTComputeChart gP1C1NTComputeChart;

bool CP1C1NTSnapshot::mApplies(const CChartContext&)
{
    if (!precision::PlaysPrecision(*this) || m_callBack1 != PASS)
        return false;
    // Four calls are the shortest auction that fits: 1C, pass, 1NT, pass.
    const bool rebid = m_numberOfCalls >= 4 && precision::OwnClubOpening(*this) && m_callBack2 == ONE_NOTRUMP;
    // The answer is recognised by the code on partner's call, not by the bid 2C itself, so it
    // depends on mInterpretRebid having marked that call.
    return rebid || m_callCodeBack2 == MC_PRECISION_1C_1NT_RELAY;
}

void CP1C1NTSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // Partner's 1NT means the opener is to call. Otherwise mApplies has let the position in
    // because of the relay, and the responder is answering it.
    if (m_callBack2 == ONE_NOTRUMP)
        mInterpretRebid(result, call);
    else if (mTransferStayman())
        mInterpretTransferStaymanAnswer(result, call);
    else
        mInterpretStaymanAnswer(result, call);
}

void CP1C1NTSnapshot::mInterpretRebid(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    const TStrain strain = StrainOf(call);
    if (call == TWO_CLUBS) {
        // Both kinds of Stayman get the same meaning code, since mApplies tests that one; only the
        // explanation differs. The meaning stays empty because the relay asks and promises no
        // suit.
        result.m_meaningCode = MC_PRECISION_1C_1NT_RELAY;
        result.m_secondCode = mTransferStayman() ? EXPLAIN_TRANSFER_STAYMAN : EXPLAIN_STAYMAN;
        result.mSetMeaning(meaning);
    } else if (call >= TWO_DIAMONDS && call <= TWO_SPADES) {
        result.mSetMeaning(meaning.mLengthMin(strain, 5).mShows(strain));
    } else if (call == TWO_NOTRUMP) {
        // 2C is taken by the relay, so 2NT carries the hands with long clubs.
        result.mSetMeaning(meaning.mLengthMin(CLUBS, 5).mShows(NOTRUMP));
    } else if (call >= THREE_CLUBS && call <= THREE_SPADES) {
        // A strong six-card suit: 20 HCP, or nine playing tricks.
        meaning.mLengthMin(strain, 6).mShows(strain);
        // Copied while it holds only the suit, so that the two alternatives stay separate. Taken
        // after the next line, the copy would demand 20 HCP as well as the nine tricks (18
        // halves).
        CMeaningBuilder tricks = meaning;
        result.mSetMeaning(meaning.mHcpMin(20).mTpMin(20));
        result.mAddMeaning(tricks.mTricksX2Min(18));
    }
}

// The answer to transfer Stayman: 8-10 HCP by the majors, 11+ by the
// four-card suits.
void CP1C1NTSnapshot::mInterpretTransferStaymanAnswer(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    // 8-10 HCP, one more total point for a doubleton.
    if (call >= TWO_DIAMONDS && call <= TWO_SPADES)
        meaning.mHcp(8, 10).mTp(8, 11);
    else if (call >= TWO_NOTRUMP && call <= THREE_SPADES)
        meaning.mHcpMin(11).mTpMin(11);
    // The two lowest answers show the suit above the one bid: 2D hearts, 2H spades. From 3C to 3H
    // the suit bid is the suit held, and the suits below it are denied because they would have
    // been bid first.
    switch (call) {
    case TWO_DIAMONDS:
        result.m_secondCode = EXPLAIN_RESPONSE_TO_TRANSFER_STAYMAN;
        meaning.mLength(HEARTS, 4).mShows(HEARTS);
        break;
    case TWO_HEARTS:
        result.m_secondCode = EXPLAIN_RESPONSE_TO_TRANSFER_STAYMAN;
        meaning.mLength(HEARTS, 0, 3).mLength(SPADES, 4).mShows(SPADES);
        break;
    case TWO_SPADES:
        meaning.mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3);
        break;
    case TWO_NOTRUMP:
        meaning.mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3).mShows(NOTRUMP);
        break;
    case THREE_CLUBS:
        meaning.mLength(CLUBS, 4).mShows(CLUBS);
        break;
    case THREE_DIAMONDS:
        meaning.mLength(CLUBS, 0, 3).mLength(DIAMONDS, 4).mShows(DIAMONDS);
        break;
    case THREE_HEARTS:
        meaning.mLength(CLUBS, 0, 3).mLength(DIAMONDS, 0, 3).mLength(HEARTS, 4).mShows(HEARTS);
        break;
    case THREE_SPADES:
        // 3S describes a single shape, three cards in each lower suit and four spades: 3 + 3 + 3 +
        // 4 = 13.
        meaning.mLength(CLUBS, 3).mLength(DIAMONDS, 3).mLength(HEARTS, 3).mLength(SPADES, 4).mShows(SPADES);
        break;
    default:
        // Other calls leave the result untouched, since the meaning is set only after the switch.
        return;
    }
    result.mSetMeaning(meaning);
}

void CP1C1NTSnapshot::mInterpretStaymanAnswer(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    switch (call) {
    case TWO_DIAMONDS:
        meaning.mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3);
        break;
    case TWO_HEARTS:
        // Hearts are shown first, so 2H says nothing about spades, while 2S denies four hearts.
        meaning.mLength(HEARTS, 4).mShows(HEARTS);
        break;
    case TWO_SPADES:
        meaning.mLength(SPADES, 4).mLength(HEARTS, 0, 3).mShows(SPADES);
        break;
    default:
        return;
    }
    result.m_secondCode = EXPLAIN_STAYMAN_RESPONSE;
    result.mSetMeaning(meaning);
}

bool CP1C1NTFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack2 == ONE_NOTRUMP;
}

bool CP1C1NTFlowchart::m1NTJustBidTest(const CChartContext&)
{
    int doubletons = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        doubletons += m_suitLengths[s] == 2;
    // A five-card minor relays with any side shape, but a five-card major only in 5-3-3-2. Five
    // spades in a 5-4-2-2 hand have two doubletons and in 5-4-3-1 a singleton, so both are bid
    // naturally.
    return m_longestLength <= 5 && (m_longerMajorLength < 5 || (doubletons < 2 && m_shortestLength >= 2));
}

bool CP1C1NTFlowchart::m2CRelayTest(const CChartContext&)
{
    return mTransferStayman();
}

bool CP1C1NTFlowchart::m2CRelayWithTrasnferStaymanTest(const CChartContext&)
{
    // Looks at what this hand has already promised, not at what it holds. If the 1NT answer was
    // limited to 10 HCP, the low answers are used without a further count.
    return m_ownShownHcp.m_max <= 10;
}

bool CP1C1NTFlowchart::mUnlimitedHandTest(const CChartContext&)
{
    return m_hcp < 11;
}

TCall CP1C1NTFlowchart::m1NTNoRelay(const CChartContext&)
{
    // In half tricks, 18 is nine for the hand and 8 is four in the suit. Strength alone is not
    // enough: without six cards and those four tricks the suit is bid at its cheapest level.
    if ((m_hcp >= 20 || m_playingTricksX2 >= 18) && m_longestLength >= 6 &&
        m_playingTricksX2BySuit[m_longestSuit] >= 8)
        return BID(3, m_longestSuit);
    return m_longestSuit == CLUBS ? TWO_NOTRUMP : m_lowestLegalBids[m_longestSuit];
}

TCall CP1C1NTFlowchart::mEightToTenPoints(const CChartContext&)
{
    // Testing hearts first makes 2H deny four hearts, as the interpretation says; 2S is left for
    // hands with no four-card major.
    if (m_suitLengths[HEARTS] >= 4)
        return TWO_DIAMONDS;
    return m_suitLengths[SPADES] >= 4 ? TWO_HEARTS : TWO_SPADES;
}

TCall CP1C1NTFlowchart::mElevenPlusPoints(const CChartContext&)
{
    if (m_longestLength == 5)
        return TWO_NOTRUMP;
    int fours = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        fours += m_suitLengths[s] == 4;
    if (fours == 1) {
        // When four is the longest length, a lone four-card suit means 4-3-3-3. A major is then
        // bid at the three level and a minor goes into 2NT.
        if (m_suitLengths[HEARTS] == 4)
            return THREE_HEARTS;
        return m_suitLengths[SPADES] == 4 ? THREE_SPADES : TWO_NOTRUMP;
    }
    if (fours == 2) {
        // Two four-card suits are named by the lower one: clubs and spades give 3C, diamonds and
        // hearts 3D, and both majors 3H.
        if (m_suitLengths[CLUBS] == 4)
            return THREE_CLUBS;
        return m_suitLengths[DIAMONDS] == 4 ? THREE_DIAMONDS : THREE_HEARTS;
    }
    return THREE_HEARTS;
}

TCall CP1C1NTFlowchart::m2CRelay2(const CChartContext&)
{
    // With four cards in both majors hearts are bid, but five spades come before four hearts.
    if (m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] < 5)
        return TWO_HEARTS;
    return m_suitLengths[SPADES] >= 4 ? TWO_SPADES : TWO_DIAMONDS;
}
