#include "flowcharts/Stayman/Stayman.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// What the Stayman bidder's next call shows: Smolen, then Extended
// Stayman's calls, then the natural rebids by the points they need with
// partner's minimum (P).
namespace {

bool IsMajorBid(const TCall& call)
{
    return IsBid(call) && (BID_STRAIN(call) == HEARTS || BID_STRAIN(call) == SPADES);
}

} // namespace

void CStaymanSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const int partner = mPartnerPoints();
    // Smolen: three of the four-card major shows five of the other.
    if (mSmolenApplies() && (call == BID(3, HEARTS) || call == BID(3, SPADES))) {
        const TSuit bid = BID_STRAIN(call);
        const TSuit other = bid == HEARTS ? SPADES : HEARTS;
        CMeaning meaning;
        meaning.m_shownStrains[other] = true;
        meaning.m_tpRange.m_min = 26 - partner;
        meaning.m_lengthRanges[other].m_min = 5;
        meaning.m_lengthRanges[bid].m_min = 4;
        result.m_meaningCode = MC_SMOLEN;
        result.m_secondCode = EXPLAIN_SMOLEN_TRANSFER;
        result.mSetMeaning(meaning);
        return;
    }
    if (mSystem().mIsExtendedStayman() && mReadExtendedStayman(result, call))
        return;
    mReadOtherCall(result, call, context);
}

// Extended Stayman's redouble, pass and major-suit bids.
bool CStaymanSnapshot::mReadExtendedStayman(CEngineCallInfo& result, const TCall& call)
{
    CMeaning meaning;
    const int partner = mPartnerPoints();
    if (call == REDOUBLE) {
        result.mSetMeaning(meaning);
        return true;
    }
    if (call == PASS) {
        // Passing partner's two-level major.
        if (!IsBid(m_callBack1) && (m_callBack2 == BID(2, HEARTS) || m_callBack2 == BID(2, SPADES))) {
            const TSuit suit = BID_STRAIN(m_callBack2);
            meaning.m_shownStrains[suit] = true;
            meaning.m_lengthRanges[suit].m_min = 4;
            meaning.m_tpRange.m_max = 23 - partner;
        }
        result.mSetMeaning(meaning);
        return true;
    }
    if (!IsMajorBid(call))
        return false;
    const TSuit suit = BID_STRAIN(call);
    meaning.m_shownStrains[suit] = true;
    const int fit = 8 - m_partnerShownLengths[suit].m_min;
    if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
        meaning.m_lengthRanges[suit].m_min = 5;
        meaning.m_hcpRange.m_min = 26 - partner;
    } else if (call < BID(2, NOTRUMP)) {
        meaning.m_lengthRanges[suit].m_min = fit;
        meaning.m_tpRange.m_max = 23 - partner;
    } else if (call > BID(3, NOTRUMP)) {
        meaning.m_lengthRanges[suit].m_min = fit;
        meaning.m_tpRange.m_min = 24 - partner;
    }
    result.mSetMeaning(meaning);
    return true;
}

void CStaymanSnapshot::mReadOtherCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const CConventionSettings& system = mSystem();
    const int partner = mPartnerPoints();
    const int x = mExtendedThreeLevelAnswer();
    const TCall answer = m_callBack2;
    // The suit of partner's major answer, -1 when he did not bid a major.
    const TSuit answeredMajor = IsMajorBid(answer) ? BID_STRAIN(answer) : -1;
    CMeaning meaning;

    // Notrump rebids deny four cards of partner's two-level major and show
    // the other major that Stayman asked about.
    auto showOtherMajor = [&]() {
        if (answer == REDOUBLE || answeredMajor == HEARTS)
            meaning.m_lengthRanges[SPADES].m_min = 4;
        else if (answeredMajor == SPADES)
            meaning.m_lengthRanges[HEARTS].m_min = 4;
    };
    auto denyTwoLevelFit = [&]() {
        if (answer == BID(2, HEARTS) || answer == BID(2, SPADES))
            meaning.m_lengthRanges[BID_STRAIN(answer)].m_max = 3;
    };
    // A game-forcing minor denies a fit in the major partner showed.
    auto denyAnsweredFit = [&]() {
        if (answer == REDOUBLE)
            meaning.m_lengthRanges[HEARTS].m_max = 3;
        else if (answeredMajor >= 0)
            meaning.m_lengthRanges[answeredMajor].m_max = 3;
    };
    auto notrumpSlam = [&](int minimum) {
        meaning.m_hcpRange.m_min = minimum - partner - x;
        result.m_meaningCode = MC_NOTRUMP;
    };

    switch (call) {
    case PASS:
        // Once the opponents have bid past the 2NT invitation a pass stays
        // below game values only.
        meaning.m_hcpRange.m_max = (m_lowestLegalBid > BID(2, NOTRUMP) ? 24 : 22) - partner;
        break;
    case FixedCall("2NT"): {
        // The invitation: 23 HCP with partner's minimum, or fewer with 26
        // points; below the 25 HCP of game.
        meaning.m_hcpRange = TRange(23 - partner, 24 - partner);
        denyTwoLevelFit();
        if (!(system.mIsMinorSuitTransfersWithSuperacceptance() &&
              (system.mIsSystemsAfter1NTOvercallOn() || m_callCodeBack6 == MC_OPENING_BID)))
            showOtherMajor();
        result.m_meaningCode = MC_NOTRUMP;
        CMeaning shapely = meaning;
        shapely.m_hcpRange.m_min = 0;
        shapely.m_tpRange.m_min = 26 - partner;
        result.mSetMeaning(meaning);
        result.mAddMeaning(shapely);
        return;
    }
    case FixedCall("3C"):
    case FixedCall("3D"): {
        const TSuit suit = BID_STRAIN(call);
        meaning.m_shownStrains[suit] = true;
        result.m_meaningCode = MC_NEW_SUIT;
        if (system.mIsLaMajeure()) {
            meaning.m_tpRange.m_min = 32 - partner;
            meaning.m_lengthRanges[suit].m_min = 4;
            // As the tree bids it: five cards and 30 points together (a
            // major beside), or six cards and game values.
            CMeaning five = meaning;
            five.m_tpRange.m_min = 30 - partner;
            five.m_lengthRanges[suit].m_min = 5;
            CMeaning six = meaning;
            six.m_tpRange.m_min = 25 - partner;
            six.m_lengthRanges[suit].m_min = 6;
            result.m_gameForcing = true;
            result.mSetMeaning(meaning);
            result.mAddMeaning(five);
            result.mAddMeaning(six);
            return;
        }
        meaning.m_lengthRanges[suit].m_min = 5;
        // As written: 3C counts partner's shown HCP, 3D a fixed 10; Forum D
        // counts partner's HCP for both, as its tree does.
        meaning.m_hcpRange.m_min =
            suit == CLUBS || system.mIsForumD() ? 25 - m_partnerShownHcp.m_min : 10;
        denyAnsweredFit();
        result.m_gameForcing = true;
        break;
    }
    case FixedCall("3NT"):
        meaning.m_hcpRange.m_min = 25 - partner;
        denyTwoLevelFit();
        showOtherMajor();
        result.m_meaningCode = MC_NOTRUMP;
        break;
    case FixedCall("4C"):
        result.m_meaningCode = MC_GERBER;
        result.m_secondCode = EXPLAIN_GERBER;
        break;
    // As written: 6NT needs fewer HCP than 5NT, which invites the grand slam.
    case FixedCall("4NT"):
        notrumpSlam(31);
        break;
    case FixedCall("5NT"):
        notrumpSlam(35);
        break;
    case FixedCall("6NT"):
        notrumpSlam(33);
        break;
    case FixedCall("7NT"):
        notrumpSlam(37);
        break;
    default:
        mReadOtherBid(result, call, context);
        return;
    }
    result.mSetMeaning(meaning);
}

// The bids no table row names, and the double.
void CStaymanSnapshot::mReadOtherBid(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    const int partner = mPartnerPoints();
    // La Majeure: a jump from 3S to 4H in an unbid suit belongs to the
    // constructive chart.
    if (mSystem().mIsLaMajeure() && call >= BID(3, SPADES) && call <= BID(4, HEARTS) &&
        call > m_lowestLegalBids[BID_STRAIN(call)] && m_unbidSuits[BID_STRAIN(call)]) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    // A double, or a redouble without Extended Stayman: no hand type.
    if (!IsBid(call))
        return;
    const TStrain strain = BID_STRAIN(call);
    // A raise of the major partner answered: the four-four fit Stayman
    // looked for, which the constructive chart bids and reads.
    if (IsMajorBid(call) && m_partnerShownLengths[strain].m_min >= 4 && IsMajorBid(m_callBack2) &&
        BID_STRAIN(m_callBack2) == strain) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    CMeaning meaning;
    // La Majeure's 2NT answer shows both majors: three of either is the
    // fit, below the constructive chart's game test of 27 together.
    if (mSystem().mIsLaMajeure() && m_callBack2 == BID(2, NOTRUMP) && m_partnerShownLengths[strain].m_min >= 4 &&
        IsMajorBid(call) && call == m_lowestLegalBids[strain] && call < BID(4, HEARTS)) {
        result.m_meaningCode = MC_RAISE;
        meaning.m_shownStrains[strain] = true;
        meaning.m_lengthRanges[strain].m_min = 4;
        meaning.m_tpRange = TRange(std::max(0, 21 - partner), 26 - partner);
        result.mSetMeaning(meaning);
        return;
    }
    // Forum D's five-card major below game; a jump to game (a six-card
    // major, or the fit partner's 2NT showed) is read as the game below.
    if (mSystem().mIsForumD() && IsMajorBid(call) && call < BID(4, HEARTS)) {
        meaning.m_lengthRanges[strain] = TRange(5, 5);
        if (call == m_lowestLegalBids[strain]) {
            // The tree bids the cheapest major without the five-four game
            // hand whatever the strength: invitational values and up; four
            // cards raise the major partner's 2NT answer showed.
            meaning.m_hcpRange.m_min = 23 - partner;
            if (m_partnerShownLengths[strain].m_min >= 4)
                meaning.m_lengthRanges[strain].m_min = 4;
        } else {
            // The tree jumps by the points together, the HCP short at times.
            meaning.m_tpRange.m_min = 25 - partner;
            meaning.m_lengthRanges[strain == HEARTS ? SPADES : HEARTS] = TRange(4, 4);
            result.m_gameForcing = true;
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Game in a long major is the constructive chart's call, and its
    // reading.
    if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        mDelegateInterpretation<CConstr1Snapshot>(result, call, context);
        return;
    }
    meaning.m_shownStrains[strain] = true;
    if (strain != NOTRUMP)
        meaning.m_lengthRanges[strain].m_min = 5;
    result.m_meaningCode = MC_NEW_SUIT;
    if (call > BID(2, SPADES)) {
        // Game values (25 HCP with partner's minimum); or, in hearts at
        // their cheapest level, the invitation (23 HCP, or 26 points); or
        // a six-card major the constructive chart invites with (22 points).
        meaning.m_hcpRange.m_min = (IsMajorBid(call) && call == m_lowestLegalBids[strain] ? 23 : 25) - partner;
        result.mSetMeaning(meaning);
        // Over partner's 2D denial the jump to three of a major is the
        // five-card game force: the constructive chart invites through two
        // of the major there.
        if (IsMajorBid(call) && m_callBack1 == PASS && m_callBack2 == BID(2, DIAMONDS) &&
            call > m_lowestLegalBids[strain]) {
            result.m_gameForcing = true;
            return;
        }
        if (IsMajorBid(call)) {
            CMeaning points;
            points.m_shownStrains[strain] = true;
            points.m_lengthRanges[strain].m_min = 5;
            points.m_tpRange.m_min = 22 - partner;
            result.mAddMeaning(points);
        }
        return;
    }
    // Below game: the weak and the invitational two of a major.
    meaning.m_hcpRange.m_max = 25 - partner;
    result.mSetMeaning(meaning);
}
