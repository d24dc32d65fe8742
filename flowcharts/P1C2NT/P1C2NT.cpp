/*
 * Handles the auctions where a strong 1C was answered by 2NT or 3NT: the opener's next call, and
 * the responder's answer when the opener bids 3C over 2NT. Two partnership settings shape it: the
 * impossible negative turns 3C into an ask for the singleton, and without it 3C is Tolvane or
 * Stayman. The snapshot checks the auction and explains calls, and the flowchart chooses them.
 * Both branch on partner's last call and on the same settings, so the leaves and the
 * interpretations have to be changed together.
 */
#include "flowcharts/P1C2NT/P1C2NT.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/POpen/PrecisionAuction.h"
#include "model/Call.h"

namespace {

using F = CP1C2NTFlowchart;

// The setting is tested before the bid, so "Did partner answer 2NT?" occurs once under each
// system. A no there means that partner has bid 3C and this hand is the responder.
constexpr auto kP1C2NTNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "partner3NT", "partner2NT", "Did partner answer 3NT?"),
    Decision("partner2NT", &F::mPartner2NTTest, "impossibleNegative2NT", "standard1C_2NT",
             "Impossible negative 2NT played?"),
    Decision("impossibleNegative2NT", &F::mImpossibleNegative2NTTest, "3C", "shortness", "Did partner answer 2NT?"),
    Decision("standard1C_2NT", &F::mStandard1C_2NTTest, "1C_2NT", "1C_2NT_3C", "Did partner answer 2NT?"),
    Decision("1C_2NT", &F::m1C_2NTTest, "3C", "noRelay",
             "No suit longer than five, and no five-card major unless the hand is 5-3-3-2?"),
    Decision("1C_2NT_3C", &F::m1C_2NT_3CTest, "1C_2NT_3CTolvane", "1C_2NT_3CStayman", "Tolvane played?"),

    Leaf("partner3NT", &F::mPartner3NT,
         "4NT with 17 HCP or fewer; balanced 6NT with 18-20, 5NT above; else five clubs or the long suit"),
    CallLeaf("3C", "3C: the relay, or the ask for the singleton"),
    Leaf("shortness", &F::mShortness, "3D, 3H, 3S or 3NT: the singleton heart, spade, club or diamond"),
    Leaf("noRelay", &F::mNoRelay, "3NT with long clubs, else the cheapest bid in the long suit"),
    Leaf("1C_2NT_3CTolvane", &F::m1C_2NT_3CTolvane,
         "3D with four diamonds, 3H with four hearts, 3S with four spades, else 3NT"),
    Leaf("1C_2NT_3CStayman", &F::m1C_2NT_3CStayman, "3H with four hearts, 3S with four spades, else 3D"),
});

} // namespace

constinit const CTreeOf<CP1C2NTFlowchart> CP1C2NTFlowchart::kTree{kP1C2NTNodes};

class CP1C2NTInterpChart final : public CFlowchartInterpChart<CP1C2NTSnapshot> {};
class CP1C2NTComputeChart final : public CFlowchartComputeChart<CP1C2NTFlowchart> {};

CP1C2NTInterpChart gP1C2NTInterpChart;
CP1C2NTComputeChart gP1C2NTComputeChart;

bool CP1C2NTSnapshot::mApplies(const CChartContext&)
{
    // 1C, pass, 2NT, pass is the shortest auction accepted, four calls.
    if (m_numberOfCalls < 4 || !precision::PlaysPrecision(*this))
        return false;
    const bool silent = m_callBack1 == PASS && m_callBack3 == PASS;
    if (precision::OwnClubOpening(*this) && m_callBack2 == TWO_NOTRUMP && silent)
        return true;
    if (m_numberOfCalls < 6)
        return false;
    // The responder's turn, seen from his seat: partner's 1C is six calls back, his own 2NT four
    // and partner's 3C two. The relay is recognised by these bids and not by a code on 3C, because
    // the Stayman and singleton versions carry none of their own.
    if (m_callCodeBack6 == MC_OPENING_BID && m_callBack6 == ONE_CLUB && m_callBack5 == PASS &&
        m_callBack4 == TWO_NOTRUMP && m_callBack2 == THREE_CLUBS && m_callBack1 == PASS)
        return true;
    return precision::OwnClubOpening(*this) && m_callBack2 == THREE_NOTRUMP && silent;
}

void CP1C2NTSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    // The first two branches are the opener's turn, the last the responder's. 3C has one of two
    // sets of answers, chosen by the impossible negative setting.
    if (m_callBack2 == THREE_NOTRUMP)
        mInterpretOverThreeNotrump(result, call);
    else if (m_callBack2 == TWO_NOTRUMP)
        mInterpretOverTwoNotrump(result, call);
    else if (m_callBack2 == THREE_CLUBS)
        mImpossibleNegative() ? mInterpretSingleton(result, call) : mInterpretRelayAnswer(result, call);
}

void CP1C2NTSnapshot::mInterpretOverThreeNotrump(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    switch (call) {
    case FOUR_CLUBS:
        // 4C is the ace ask and promises no clubs, so long clubs are shown by 5C, listed below
        // with the natural suit bids.
        result.m_meaningCode = MC_GERBER;
        result.m_secondCode = EXPLAIN_GERBER;
        meaning.mTpMin(18).mHcpMin(18);
        break;
    case FOUR_DIAMONDS:
    case FOUR_HEARTS:
    case FOUR_SPADES:
    case FIVE_CLUBS:
        meaning.mLengthMin(StrainOf(call), 5).mTpMin(18).mHcpMin(18).mShows(StrainOf(call));
        break;
    case FOUR_NOTRUMP:
        meaning.mTp(0, 17).mHcp(0, 17).mShows(NOTRUMP);
        break;
    case FIVE_NOTRUMP:
        // The higher bid is the weaker one: 6NT is limited to 18-20, while 5NT starts at 21 and
        // has no upper limit. Both show two to five cards in every suit.
        precision::EverySuit(meaning.mTpMin(21).mHcpMin(21), 2, 5).mShows(NOTRUMP);
        break;
    case SIX_NOTRUMP:
        precision::EverySuit(meaning.mHcp(18, 20).mTp(18, 20), 2, 5).mShows(NOTRUMP);
        break;
    default:
        break;
    }
    result.mSetMeaning(meaning);
}

// The answer to the singleton ask after the impossible negative 2NT.
void CP1C2NTSnapshot::mInterpretSingleton(CEngineCallInfo& result, const TCall& call) const
{
    if (!IsBid(call))
        return;
    const TStrain strain = StrainOf(call);
    // Diamonds show the heart singleton, hearts the spade, spades the club
    // and notrump the diamond.
    constexpr TSuit kSingleton[] = {-1, HEARTS, SPADES, CLUBS, DIAMONDS};
    // The table is indexed by strain, and its first entry, for clubs, is only a filler. Leaving
    // here keeps that -1 from being used as a suit.
    if (strain == CLUBS)
        return;
    CMeaningBuilder meaning;
    // The hand is 4-4-4-1, so one singleton fixes all four lengths: 3D gives one heart and four
    // cards in each other suit.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.mLength(s, s == kSingleton[strain] ? 1 : 4);
    result.mSetMeaning(meaning.mShows(strain));
}

void CP1C2NTSnapshot::mInterpretOverTwoNotrump(CEngineCallInfo& result, const TCall& call) const
{
    if (call == THREE_CLUBS) {
        // Marked forcing under every system, because 3C asks a question and says nothing about
        // clubs. That is also why the branch returns without setting lengths.
        result.m_forcing = true;
        if (mImpossibleNegative()) {
            result.m_secondCode = EXPLAIN_ASKING_FOR_SINGLETON;
        } else {
            result.m_meaningCode = mTolvane() ? MC_PRECISION_1C_2NT_ASK : MC_NONE;
            result.m_secondCode = mTolvane() ? EXPLAIN_TOLVANE : EXPLAIN_STAYMAN;
        }
        return;
    }
    // Pass and the notrump bids other than 3NT have no row.
    if (mImpossibleNegative() || !IsBid(call) || (IsNotrumpBid(call) && call != THREE_NOTRUMP))
        return;
    // 3C is the ask, so a long club suit is shown by 3NT; other suits are bid directly.
    const TSuit suit = call == THREE_NOTRUMP ? CLUBS : StrainOf(call);
    result.mSetMeaning(CMeaningBuilder().mLengthMin(suit, 5).mShows(suit));
}

// The answer to Tolvane or Stayman over 2NT.
void CP1C2NTSnapshot::mInterpretRelayAnswer(CEngineCallInfo& result, const TCall& call) const
{
    CMeaningBuilder meaning;
    // Tolvane answers go upward and deny the suits passed over. 3NT denies four cards in diamonds,
    // hearts and spades, which leaves at least 13 - 9 = 4 clubs.
    if (mTolvane()) {
        if (call == THREE_DIAMONDS)
            meaning.mLengthMin(DIAMONDS, 4).mShows(DIAMONDS);
        else if (call == THREE_HEARTS)
            meaning.mLengthMin(HEARTS, 4).mLength(DIAMONDS, 0, 3).mShows(HEARTS);
        else if (call == THREE_SPADES)
            meaning.mLengthMin(SPADES, 4).mLength(DIAMONDS, 0, 3).mLength(HEARTS, 0, 3).mShows(SPADES);
        else
            meaning.mLengthMin(CLUBS, 4).mLength(DIAMONDS, 0, 3).mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3).mShows(
                NOTRUMP);
        result.mSetMeaning(meaning);
        return;
    }
    if (call == THREE_DIAMONDS)
        meaning.mLength(HEARTS, 0, 3).mLength(SPADES, 0, 3);
    else if (call == THREE_HEARTS)
        meaning.mLengthMin(HEARTS, 4).mShows(HEARTS);
    else if (call == THREE_SPADES)
        meaning.mLengthMin(SPADES, 4).mLength(HEARTS, 0, 3).mShows(SPADES);
    else
        return;
    // Reached only by the three Stayman answers; another call has returned above and gets no
    // explanation code.
    result.m_secondCode = EXPLAIN_STAYMAN_RESPONSE;
    result.mSetMeaning(meaning);
}

bool CP1C2NTFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack2 == THREE_NOTRUMP;
}

bool CP1C2NTFlowchart::mPartner2NTTest(const CChartContext&)
{
    return mImpossibleNegative();
}

bool CP1C2NTFlowchart::mImpossibleNegative2NTTest(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

bool CP1C2NTFlowchart::mStandard1C_2NTTest(const CChartContext&)
{
    return m_callBack2 == TWO_NOTRUMP;
}

bool CP1C2NTFlowchart::m1C_2NTTest(const CChartContext&)
{
    int doubletons = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        doubletons += m_suitLengths[s] == 2;
    const bool shortMajors = m_suitLengths[HEARTS] < 5 && m_suitLengths[SPADES] < 5;
    // A five-card minor asks with any side shape. A five-card major asks only in 5-3-3-2: 5-4-2-2
    // fails on its two doubletons and 5-4-3-1 on the singleton, and the suit is bid instead.
    return m_longestLength <= 5 && (shortMajors || (doubletons < 2 && m_shortestLength >= 2));
}

bool CP1C2NTFlowchart::m1C_2NT_3CTest(const CChartContext&)
{
    return mTolvane();
}

TCall CP1C2NTFlowchart::mPartner3NT(const CChartContext&)
{
    // 17 HCP or fewer give 4NT whatever the shape, so the steps below can count on 18 or more.
    if (m_hcp <= 17)
        return FOUR_NOTRUMP;
    if (m_shortestLength >= 2)
        return m_hcp <= 20 ? SIX_NOTRUMP : FIVE_NOTRUMP;
    // Only hands with a singleton or void are left. Clubs skip a level because 4C would be read as
    // Gerber.
    return m_longestSuit == CLUBS ? FIVE_CLUBS : m_lowestLegalBids[m_longestSuit];
}

TCall CP1C2NTFlowchart::mShortness(const CChartContext&)
{
    // Same code as kSingleton in the interpretation: the answer lies one step below the short
    // suit, and spades and notrump wrap round to clubs and diamonds. The last case is not tested,
    // since a hand short in none of the other three must be short in diamonds.
    if (m_suitLengths[HEARTS] <= 1)
        return THREE_DIAMONDS;
    if (m_suitLengths[SPADES] <= 1)
        return THREE_HEARTS;
    return m_suitLengths[CLUBS] <= 1 ? THREE_SPADES : THREE_NOTRUMP;
}

TCall CP1C2NTFlowchart::mNoRelay(const CChartContext&)
{
    // Long clubs go through 3NT because 3C would be the relay.
    return m_longestSuit == CLUBS ? THREE_NOTRUMP : m_lowestLegalBids[m_longestSuit];
}

TCall CP1C2NTFlowchart::m1C_2NT_3CTolvane(const CChartContext&)
{
    // Suits are tried from the lowest up, so each answer denies the ones before it, as
    // mInterpretRelayAnswer states. A hand with four diamonds and four spades bids 3D.
    if (m_suitLengths[DIAMONDS] >= 4)
        return THREE_DIAMONDS;
    if (m_suitLengths[HEARTS] >= 4)
        return THREE_HEARTS;
    return m_suitLengths[SPADES] >= 4 ? THREE_SPADES : THREE_NOTRUMP;
}

TCall CP1C2NTFlowchart::m1C_2NT_3CStayman(const CChartContext&)
{
    // Four cards in both majors give 3H; a fifth spade changes the answer to 3S. 3D is left for
    // hands without a four-card major.
    if (m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] < 5)
        return THREE_HEARTS;
    return m_suitLengths[SPADES] >= 4 ? THREE_SPADES : THREE_DIAMONDS;
}
