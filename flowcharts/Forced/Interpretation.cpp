#include "flowcharts/Forced/Forced.h"

#include <algorithm>

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "model/Call.h"

// What a call shows: the weak-two structure and the two-over-one raise by
// their own rules, slam calls by the Slam chart, everything else by the
// class its cell of the call-value table gives it.
namespace {

bool IsMajor(int strain)
{
    return strain == HEARTS || strain == SPADES;
}

// The lengths of a bid in a suit are stated with the bid's meaning; a
// computed minimum below that of a fit is stored as computed.
int AtLeast3(int length)
{
    return length < 3 ? 3 : length;
}

} // namespace

bool CForcedSnapshot::mWeakTwoStructure() const
{
    if (m_openingBid != BID(2, CLUBS) || !mSystem().mIsWeakTwos() || mSystem().mIsPrecision())
        return false;
    bool followed = false;
    for (int i = 0; i + 2 < m_numberOfCalls; ++i)
        if (m_auction[i] == BID(2, CLUBS) && m_auction[i + 2] == BID(2, DIAMONDS))
            followed = true;
    return followed && m_callBack4 == BID(2, DIAMONDS) &&
           (m_callBack2 == BID(2, HEARTS) || m_callBack2 == BID(2, SPADES)) && !IsBid(m_callBack1);
}

bool CForcedSnapshot::mTwoOverOneMajorRaiseAuction() const
{
    const int n = m_numberOfCalls;
    if (n < 6 || m_auction[n - 6] != m_openingBid)
        return false;
    if (m_openingBid != BID(1, HEARTS) && m_openingBid != BID(1, SPADES))
        return false;
    const TCall raise = mLowest(BID_STRAIN(m_openingBid));
    return raise != 0 && raise < BID(3, NOTRUMP) && mSystem().mIsTwoOverOne() && m_callInfos[n - 4].m_gameForcing;
}

void CForcedSnapshot::mInterpretWeakTwoStructure(CEngineCallInfo& result, const TCall& call)
{
    const TSuit p = BID_STRAIN(m_callBack2);
    const int shown = mPartnerShown(p);
    const TStrain s = BID_STRAIN(call);
    CMeaningBuilder meaning;
    if (s == p) {
        result.m_meaningCode = MC_RAISE;
        meaning.mLengthMin(s, AtLeast3(8 - shown)).mShows(s);
        if (call == BID(4, p)) {
            meaning.mTpMax(5);
            CMeaning noAce = meaning;
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                noAce.m_aceMark[suit] = -1;
            result.mSetMeaning(noAce);
            return;
        }
        if (call == BID(3, p))
            meaning.mTpMin(5);
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(3, CLUBS)) {
        result.mSetMeaning(meaning.mLengthMax(p, 7 - shown));
        return;
    }
    if (call == BID(2, NOTRUMP)) {
        meaning.mHcpMin(4).mLengthMax(HEARTS, 4).mLengthMax(SPADES, 4).mLengthMax(DIAMONDS, 5);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (!m_partnerBidSuits[suit])
                meaning.mLengthMin(suit, 2);
        meaning.mLengthMax(p, 7 - shown).mShows(NOTRUMP);
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(2, SPADES) || call == BID(3, DIAMONDS) || call == BID(3, HEARTS)) {
        meaning.mTpMin(4).mLengthMin(s, 5).mShows(s).mLengthMax(p, 7 - shown);
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(4, CLUBS)) {
        meaning.mTpMin(6).mLengthMin(CLUBS, 6).mShows(CLUBS).mLengthMax(p, 7 - shown);
        result.m_meaningCode = MC_NEW_SUIT;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        result.mSetMeaning(meaning.mShows(NOTRUMP).mLengthMax(p, 7 - shown));
        return;
    }
    if (call == BID(4, NOTRUMP)) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.mSetMeaning(meaning.mTpMin(10).mLengthMin(p, 3));
        return;
    }
    result.mSetMeaning(meaning);
}

// A hand that finds no suit, notrump or fit of its own raises partner's
// suit at its cheapest level with seven cards together. Five of a minor is
// also the game raise of an eight-card fit, and reads from seven. Below
// game in a major the raise is the last resort's alone where the
// partnership's shown points already reach game: an eight-card fit would
// have bid game. Four of a major keeps its eight cards, where partner judges
// slam, or a minor game, by them; once the own side has bid the opponents'
// suit the search for a fit is the auction's own, and four of his major
// reads from seven too. Once the opponents have bid a suit the last
// resort's notrump waits for a stopper there; without one its next call is
// the cheapest raise of partner's suit (one they have not bid) on seven
// cards, at any level: three of his four-card suit, two of his five-card
// one. The answer to a negative double in the major it showed, and the
// doubler's raise after it, keep the double's four cards, except in La
// Majeure once both opponents have bid a suit: its double there is the
// competitive one, four cards of the unbid suits, and the last resort,
// with no notrump to bid over two suits of theirs, answers it, or raises
// partner's suit after its own double, on three, the seven-card fit.
bool CForcedSnapshot::mMayBeLastResortRaise(const TCall& call) const
{
    const TStrain s = BID_STRAIN(call);
    if (s > SPADES || call != mLowest(s))
        return false;
    bool theyBidASuit = false;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        theyBidASuit = theyBidASuit || m_opponentBidSuits[suit];
    bool leftBid = false;
    bool rightBid = false;
    for (int i : constructive::OpponentCalls(*this))
        if (IsBid(m_auction[i]) && BID_STRAIN(m_auction[i]) <= SPADES)
            ((m_numberOfCalls - i) % 4 == 1 ? rightBid : leftBid) = true;
    // An answer in a minor after the own major keeps four cards: the
    // doubler with four of it passes there, with two of the major too.
    const bool ownMajor = m_ownShownLengths[HEARTS].m_min >= 4 || m_ownShownLengths[SPADES].m_min >= 4;
    const bool minorAnswer = m_callCodeBack2 == MC_NEGATIVE_DOUBLE && !IsMajor(s) && ownMajor;
    const bool competitiveDouble = mSystem().mIsLaMajeure() && leftBid && rightBid && !minorAnswer;
    // Partner's suit: one he bid, or three cards his take-out double
    // showed (a negative double's suits are the own answer's to name).
    bool partnersSuit = m_partnerBidSuits[s];
    if (!partnersSuit && mPartnerShown(s) >= 3) {
        partnersSuit = true;
        for (int i : constructive::PartnerCalls(*this))
            partnersSuit = partnersSuit && (competitiveDouble || m_callInfos[i].m_meaningCode != MC_NEGATIVE_DOUBLE);
    }
    const bool afterNegativeDouble =
        m_callCodeBack2 == MC_NEGATIVE_DOUBLE || m_callCodeBack4 == MC_NEGATIVE_DOUBLE;
    if (theyBidASuit && partnersSuit && !m_opponentBidSuits[s] && (competitiveDouble || !afterNegativeDouble))
        return true;
    if (!IsMajor(s))
        return BID_LEVEL(call) >= 5;
    if (BID_LEVEL(call) == 4)
        return mOwnSideBidTheirSuit();
    return BID_LEVEL(call) < 4 && m_ownShownPoints.m_min + mPartnerMin() >= 26;
}

// After La Majeure's stopper ask or competitive double (the unbid suits, or
// two cards of the own suit) the last resort names the own suit again at
// its cheapest level: it denies the stopper, or takes the seven-card fit,
// with the cards the own bidding showed.
int CForcedSnapshot::mLaMajeureAnswerLength(const TCall& call) const
{
    if (!mSystem().mIsLaMajeure() || !IsBid(call) || BID_STRAIN(call) > SPADES)
        return 0;
    if (m_callCodeBack2 != MC_STOPPER_ASK && m_callCodeBack2 != MC_NEGATIVE_DOUBLE)
        return 0;
    const TSuit s = BID_STRAIN(call);
    if (call != mLowest(s))
        return 0;
    const int own = m_ownShownLengths[s].m_min;
    if (own >= 4)
        return own;
    // Over the stopper ask a suit the own bidding showed three of (a minor
    // opening) is named again on the seven-card fit with partner's cards.
    if (own == 3 && m_callCodeBack2 == MC_STOPPER_ASK && mPartnerShown(s) >= 2)
        return std::max(own, 7 - mPartnerShown(s));
    return 0;
}

bool CForcedSnapshot::mBidInTheirSuit(int position) const
{
    const TCall bid = m_auction[position];
    if (!IsBid(bid) || BID_STRAIN(bid) > SPADES)
        return false;
    for (int j = (position + 1) % 2; j < position; j += 2)
        if (IsBid(m_auction[j]) && BID_STRAIN(m_auction[j]) == BID_STRAIN(bid))
            return true;
    return false;
}

bool CForcedSnapshot::mOwnSideBidTheirSuit() const
{
    for (int i = m_numberOfCalls % 2; i < m_numberOfCalls; i += 2)
        if (mBidInTheirSuit(i))
            return true;
    return false;
}

void CForcedSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    CMeaningBuilder meaning;
    const int pP = mPartnerMin();
    const int pPmax = m_partnerShownPoints.m_max;
    if (call == PASS) {
        result.mSetMeaning(meaning);
        return;
    }
    // The jump in an unbid major after partner's negative double.
    if (m_callCodeBack2 == MC_NEGATIVE_DOUBLE && IsBid(call) && IsMajor(BID_STRAIN(call)) &&
        (BID_LEVEL(call) == 2 || BID_LEVEL(call) == 3)) {
        const TSuit s = BID_STRAIN(call);
        const TCall cheapest = mLowest(s);
        if ((cheapest == BID(1, HEARTS) || cheapest == BID(1, SPADES)) && m_unbidSuits[s]) {
            meaning.mLengthMin(s, 4).mShows(s);
            if (call == cheapest + 16)
                meaning.mTp(15, 24 - pPmax);
            else
                meaning.mTp(24 - pP, 26 - pPmax);
            result.m_meaningCode = MC_RAISE;
            result.mSetMeaning(meaning);
            return;
        }
    }
    if (IsBid(call) && mWeakTwoStructure()) {
        mInterpretWeakTwoStructure(result, call);
        return;
    }
    if (IsBid(call) && mTwoOverOneMajorRaiseAuction() && call == mLowest(BID_STRAIN(m_openingBid))) {
        const TSuit s = BID_STRAIN(call);
        result.m_meaningCode = MC_RAISE;
        meaning.mShows(s).mLengthMin(s, 8 - mPartnerShown(s));
        if (mSystem().mIsJacoby2NTOn())
            meaning.mLengthMax(s, AtLeast3(8 - mPartnerShown(s)));
        result.mSetMeaning(meaning);
        return;
    }

    const int code = m_callValues[call];
    result.m_meaningCode = code;
    if (code == MC_CONTROL_CUEBID || code == MC_GRAND_SLAM_FORCE || code == MC_CONTROL_ASK ||
        code == MC_VOLUNTARY_FIVE_MAJOR || code == MC_ACE_ASK) {
        mDelegateInterpretation<CSlamSnapshot>(result, call, context);
        if (result.m_meaningCode == 0)
            result.m_meaningCode = code;
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        return;
    }
    if (call == REDOUBLE)
        return;
    if (const int length = mLaMajeureAnswerLength(call); length > 0) {
        // The length alone changes: a major the table classes as a new
        // suit stays forcing.
        const TSuit suit = BID_STRAIN(call);
        if (code == MC_NEW_SUIT && IsMajor(suit))
            result.m_forcing = true;
        result.mSetMeaning(meaning.mShows(suit).mLengthMin(suit, length));
        return;
    }

    const TStrain s = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    const bool jump = call >= m_lowestLegalBid + 16;
    if (code == MC_NOTRUMP) {
        meaning.mShows(NOTRUMP);
        if (call < BID(4, NOTRUMP))
            for (TSuit major : {HEARTS, SPADES})
                if (mPartnerShown(major) >= 4)
                    meaning.mLengthMax(major, 7 - mPartnerShown(major));
        if (jump && level == 2) {
            result.mSetMeaning(meaning.mHcp(24 - pP, 25 - pP));
            return;
        }
        // 3NT up to a partnership total of 32; 4NT asks for aces from 33.
        // Over partner's negative double of their two-level suit the
        // answer with their suit stopped takes 3NT from 14 HCP.
        if (jump && level == 3) {
            const int low = mNotrumpAnswersNegativeDoubleOfTwo() ? std::min(14, 26 - pP) : 26 - pP;
            result.mSetMeaning(meaning.mHcp(low, 32 - pP));
            return;
        }
    }
    if (s != NOTRUMP && m_shownPartnershipLengths[s].m_min >= 8) {
        meaning.mShows(s);
        if (jump && level == 3) {
            result.mSetMeaning(meaning.mTp(23 - pP, 25 - pP));
            return;
        }
        if (jump && level == 4) {
            result.mSetMeaning(meaning.mTpMin(26 - pP));
            return;
        }
    }
    switch (code) {
    case MC_RAISE: {
        meaning.mShows(s);
        if (IsMajor(s) && m_ownShownLengths[s].m_max + mPartnerShown(s) <= 7) {
            meaning.mLengthMin(s, 7 - mPartnerShown(s));
            if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
                result.m_forcing = true;
                if (IsBid(m_callBack2) && call > m_callBack2 + 16)
                    meaning.mTpMin(27 - pP);
            }
            break;
        }
        // Game or a sign-off in a suit the two hands have already shown
        // eight cards of adds no length to what the own bidding showed.
        if (m_shownPartnershipLengths[s].m_min >= 8 && !jump)
            break;
        const int together = mMayBeLastResortRaise(call) ? 7 : 8;
        meaning.mLengthMin(s, mNegativeDoubleOfMinor() ? 4 : together - mPartnerShown(s));
        if (jump && level == 3)
            meaning.mTp(23 - pP, 25 - pP);
        else if (jump && level == 4)
            meaning.mTpMin(26 - pP);
        break;
    }
    case MC_OWN_SUIT_REBID:
    case MC_OWN_SUIT_HIGHER_REBID:
        meaning.mShows(s);
        if (level == 2) {
            meaning.mLengthMin(s, 5);
        } else if (level == 3) {
            meaning.mLengthMin(s, 6);
            if (jump)
                meaning.mTpMin(25 - pP);
        } else if (level == 4) {
            // A jump to game opposite partner's two cards is the eight-card
            // fit of six. The cheapest four of an own major is game, and the
            // five-card suit has nothing else to show there.
            const int jumpLength = mPartnerShown(s) >= 2 ? 6 : 7;
            // Where 4NT is the cheapest notrump the last resort names the
            // minor just opened there again from five cards; a minor the own
            // bidding has already repeated, or named again after a pass,
            // keeps its six.
            const bool lastResort = mMayBeLastResortSuit(call) && IsBid(m_callBack4) &&
                                    BID_STRAIN(m_callBack4) == s && m_ownShownLengths[s].m_min < 5;
            const int cheapestLength = IsMajor(s) || lastResort ? 5 : 6;
            meaning.mLengthMin(s, call == m_callBack4 + 16 ? 5 : call == mLowest(s) ? cheapestLength : jumpLength);
            if (jump)
                meaning.mTpMin(26 - pP);
        }
        break;
    case MC_FOURTH_SUIT:
        meaning.mShows(s);
        if (level == 2) {
            meaning.mTpMin(23 - pP);
            result.m_forcing = true;
            result.m_secondCode = EXPLAIN_FOURTH_SUIT_ONE_ROUND_FORCING;
        } else {
            meaning.mTpMin(26 - pP);
            result.m_gameForcing = true;
            result.m_secondCode = EXPLAIN_FOURTH_SUIT_GAME_FORCING;
        }
        break;
    case MC_NEW_SUIT:
        // After partner's notrump a suit nobody has bid is the five-card
        // one: with four the tree answers in notrump. At the four level and
        // above a new suit is five cards, except where the cheapest notrump
        // is 4NT: there the last resort names a four-card suit (partner's
        // cue bid of their suit asks for one).
        // Over partner's negative double of their suit below 2H the
        // answer without their suit stopped names a minor above it on
        // three. A major keeps four: the doubler raises it, or bids game,
        // on the eight-card fit.
        meaning.mShows(s).mLengthMin(
            s, mMayBeThreeCardAnswer(call) && !IsMajor(s) ? 3
               : (level >= 4 && !mMayBeLastResortSuit(call)) || (mPartnerBidNotrump() && m_unbidSuits[s]) ? 5
                                                                                                         : 4);
        if (IsMajor(s))
            result.m_forcing = true;
        break;
    case MC_NEW_SUIT_JUMP:
        // A jump in a major partner has shown three of (Precision's 2D, a
        // double) is the eight-card fit: an invitation at three, game values
        // at four.
        if (IsMajor(s) && (level == 3 || level == 4) && mPartnerShown(s) >= 3) {
            meaning.mShows(s).mLengthMin(s, 8 - mPartnerShown(s)).mTpMin((level == 3 ? 23 : 26) - pP);
            break;
        }
        meaning.mShows(s).mLengthMin(s, 6).mTpMin(27 - pP);
        break;
    case MC_PREFERENCE:
        result.m_secondCode = EXPLAIN_PREFERENCE;
        meaning.mLengthMin(s, 7 - mPartnerShown(s));
        // Game in partner's major names the suit to play: it denies no fit
        // in it (a jump shift may hold four).
        if (IsMajor(s) && BID_LEVEL(call) >= 4)
            meaning.mShows(s);
        // A choice between partner's suits denies a fit in the last one,
        // unless the preferred suit holds eight cards together: with a fit
        // in both, his first suit is the one to play. A return to a suit
        // already agreed, game in his major, delayed support (three cards
        // in his four-card major, which the own bidding had denied
        // four of), or a return after partner raised a suit of the own
        // denies nothing.
        if (IsBid(m_callBack2) && BID_STRAIN(m_callBack2) <= SPADES) {
            const TSuit last = BID_STRAIN(m_callBack2);
            const bool majorGame = IsMajor(s) && BID_LEVEL(call) >= 4;
            const bool delayedSupport = IsMajor(s) && call <= BID(3, SPADES) && mPartnerShown(s) == 4 &&
                                        m_ownShownLengths[s].m_max == 3 && m_ownShownLengths[s].m_min < 3;
            if (!majorGame && !delayedSupport && m_ownShownLengths[last].m_min < 3 && m_shownPartnershipLengths[s].m_min < 8 &&
                m_shownPartnershipLengths[last].m_min < 8) {
                CMeaningBuilder fitInBoth = meaning;
                fitInBoth.mLengthMin(s, 8 - mPartnerShown(s));
                result.mSetMeaning(meaning.mLengthMax(last, 3));
                result.mAddMeaning(fitInBoth);
                return;
            }
        }
        break;
    default:
        break;
    }
    result.mSetMeaning(meaning);
}
