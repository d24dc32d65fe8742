#include "flowcharts/Constr1/Reading.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Constr1/Constructive.h"
#include "flowcharts/frame/CallKinds.h"
#include "model/Call.h"

#include <algorithm>

using namespace constructive;

bool CConstr1Reading::mCheckbackAuction()
{
    CCallValueTable& table = m_snapshot.m_callValues;
    const int twoClubs = table[BID(2, CLUBS)];
    return twoClubs == MC_CHECKBACK || twoClubs == MC_NEW_MINOR_FORCING ||
           table[BID(2, DIAMONDS)] == MC_NEW_MINOR_FORCING;
}

bool CConstr1Reading::mNotrump()
{
    if (m_result.m_meaningCode != MC_NOTRUMP)
        return false;
    const CConstr1Snapshot& s = m_snapshot;
    const int p = m_partnerPoints;
    // 3NT after the own Stayman over partner's 2NT: no four cards in the
    // major partner showed, four in the other.
    if (s.m_numberOfCalls >= 6 && m_call == BID(3, NOTRUMP) && s.m_callCodeBack4 == MC_STAYMAN &&
        s.m_callBack6 == BID(2, NOTRUMP)) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.mPartnerShown(suit) < 4)
                continue;
            mLength(suit).m_max = 3;
            if (suit == HEARTS)
                mLength(SPADES).m_min = 4;
            if (suit == SPADES)
                mLength(HEARTS).m_min = 4;
        }
        return mFinish();
    }
    m_meaning.m_shownStrains[NOTRUMP] = true;
    if (m_call == BID(2, NOTRUMP) && (s.m_callBack2 == BID(2, HEARTS) || s.m_callBack2 == BID(2, SPADES)) &&
        !IsBid(s.m_callBack1) && mIsLaMajeure() && s.mShownFit(StrainOf(s.m_callBack2)) >= 8) {
        const TSuit major = StrainOf(s.m_callBack2);
        m_meaning.m_tpRange = TRange(std::max(22 - p, 27 - m_partnerPointsMax), 26 - p);
        m_result.m_forcing = true;
        // No four-card suit to try in: the opponents' suits are no trials.
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != major && !s.m_opponentBidSuits[suit])
                mLength(suit).m_max = 3;
        return mFinish();
    }
    // The tree's notrump chooser counts the partnership's high cards, so
    // the upper ends count partner's shown high cards, which may be fewer
    // than his total points; the lower ends stay on his points, which the
    // chooser's and the game-forcing leaves' hands both reach.
    const int partnerHcp = std::min(m_partnerHcp, p);
    switch (m_level) {
    case 1:
        // The tree bids 1NT from five high-card points and with a singleton
        // in partner's long suit; only a void keeps it out.
        m_meaning.m_hcpRange = TRange(5, 22 - partnerHcp);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (s.mPartnerShown(suit) >= 4)
                mLength(suit).m_min = 1;
        return mFinish();
    case 2:
        m_meaning.m_hcpRange = TRange(23 - p, 24 - partnerHcp);
        return mFinish();
    case 3: {
        // After the own jump shift over partner's 1NT the game is forced:
        // 3NT names the strain.
        if (OwnJumpShiftOverPartnersNotrump(s))
            return mFinish();
        // Game by high cards, or, where the tree is forced to game by the
        // partnership's points (26 together), by points. Opposite a Forum D
        // one-level suit opening the tree's notrump game counts a sound
        // opening of 13, not the opening's floor of 8 that a light hand
        // makes: 3NT is game values opposite a normal opening.
        const bool forumDOpening = m_snapshot.m_ourProfile->m_conventions.mIsForumD() &&
                                   s.m_opener == s.m_partner && IsSuitBid(s.m_openingBid) &&
                                   s.m_openingBid <= BID(1, SPADES);
        m_meaning.m_hcpRange.m_min = 25 - (forumDOpening ? std::max(p, 13) : p);
        CMeaning forced = m_meaning;
        forced.m_hcpRange.m_min = 0;
        forced.m_tpRange.m_min = 26 - p;
        m_result.mSetMeaning(m_meaning);
        m_result.mAddMeaning(forced);
        return true;
    }
    case 6:
        m_meaning.m_hcpRange.m_min = 32 - p;
        return mFinish();
    default:
        return false;
    }
}

// A bid in a suit the partnership holds eight cards in, whatever its class,
// at the three or four level.
bool CConstr1Reading::mFittingSuit()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!IsSuitBid(m_call) || s.mShownFit(m_strain) < 8)
        return false;
    const int p = m_partnerPoints;
    m_meaning.m_shownStrains[m_strain] = true;
    if (m_level == 3) {
        if (IsMajor(m_strain) && IsBid(s.m_callBack1) && m_call == s.mCheapest(m_strain))
            m_meaning.m_tpRange.m_min = 20 - p;
        else if (m_call != s.mCheapest(m_strain))
            m_meaning.m_tpRange = TRange(24 - p, 25 - p);
        else if (mIsLaMajeure())
            m_meaning.m_tpRange = TRange(21 - p, 26 - p);  // the tree's three below 27 together
        else
            m_meaning.m_tpRange = TRange(22 - p, 25 - p);
        return mFinish();
    }
    if (m_level == 4) {
        if (!s.mOwnSideForcedToGame() && !mPartnerBidPastThree())
            m_meaning.m_tpRange.m_min = s.m_lastBid > BID(2, m_strain) ? 24 - p : 26 - p;
        return mFinish();
    }
    return false;
}

bool CConstr1Reading::mRaise()
{
    if (m_result.m_meaningCode != MC_RAISE || !IsSuitBid(m_call))
        return false;
    const CConstr1Snapshot& s = m_snapshot;
    const TSuit suit = m_strain;
    const int p = m_partnerPoints;
    const int partnerLength = s.mPartnerShown(suit);
    m_meaning.m_shownStrains[suit] = true;
    if (mWeakJumpOvercallRaise())
        return true;
    if ((m_call == BID(3, HEARTS) || m_call == BID(3, SPADES)) && s.m_callBack2 == BID(2, NOTRUMP) &&
        partnerLength == 4) {
        // The tree's delayed support at the three level: 24 together.
        mLength(suit).m_min = 3;
        m_meaning.m_tpRange.m_min = 24 - p;
        m_result.m_forcing = true;
        return mFinish();
    }
    if (IsMajor(suit) && s.m_ownShownLengths[suit].m_max + partnerLength <= 7) {
        // Partner's major may be a four-card suit the own hand has denied.
        mLength(suit).m_min = 7 - partnerLength;
        if (m_call == BID(3, HEARTS) || m_call == BID(3, SPADES)) {
            if (s.m_callBack1 == PASS && s.m_callBack2 == PASS)
                return mFinish();
            m_result.m_forcing = true;
            // A jump over partner's bid (not over his double).
            if (IsBid(s.m_callBack2) && m_call > s.m_callBack2 + 16)
                m_meaning.m_tpRange.m_min = 27 - p;
            else
                m_meaning.m_hcpRange.m_min = 22 - p;
            return mFinish();
        }
        m_meaning.m_tpRange.m_min = 24 - m_partnerPointsMax;
        return mFinish();
    }
    // Without a jump: two cards opposite six, three opposite two to five,
    // the fits the tree raises and gives preference with (partner's suit
    // reads from two where he may hold a strong hand without a suit of
    // its own, as after a response in a minor); a jump shows eight cards
    // together.
    int supportLength = 8 - partnerLength;
    if (partnerLength >= 6)
        supportLength = 2;
    else if (partnerLength >= 2)
        supportLength = 3;
    const bool jump = m_call >= s.m_lastBid + 16;
    mLength(suit).m_min = jump ? (partnerLength >= 6 ? 2 : 8 - partnerLength) : supportLength;
    switch (m_level) {
    case 2:
        if (s.m_opener == s.m_seat) {
            // Over the opponents' bid the tree raises to two with up to 16
            // points, short of its invitation.
            if (m_ownPoints < 14)
                m_meaning.m_tpRange.m_max = s.m_weMadeLastBid ? 14 : 16;
        } else {
            // As the tree raises: from 4 points, below its invitation (22
            // points together in a major, 23 in a minor, or a partnership
            // maximum of 26 and 28 after the own side's bid).
            const bool major = IsMajor(suit);
            const int top = std::max((major ? 21 : 23) - p, (major ? 25 : 27) - m_partnerPointsMax);
            m_meaning.m_tpRange = TRange(std::min(4, 18 - p), top);
            // Late support of partner's minor, which the tree gives with
            // fewer than 10 HCP whatever its shape.
            if (!major && s.mOwnShown(suit) == 0) {
                CMeaning late = m_meaning;
                late.m_tpRange = TRange(0, 37);
                late.m_hcpRange.m_max = 9;
                m_result.mSetMeaning(m_meaning);
                m_result.mAddMeaning(late);
                return true;
            }
        }
        return mFinish();
    case 3:
        if (IsMajor(suit) && jump) {
            // Below the tree's game test: 26 points together, 27 in La
            // Majeure.
            m_meaning.m_tpRange = TRange(22 - p, (mIsLaMajeure() ? 26 : 25) - p);
            mLength(suit).m_min = 8 - partnerLength;
        } else if (IsMajor(suit)) {
            // Below the tree's game test of 24 points together (27 in La
            // Majeure); from 5 points when competing.
            mLength(suit).m_min = supportLength;
            m_meaning.m_tpRange = TRange(s.m_weMadeLastBid ? 0 : 5, std::max(0, (mIsLaMajeure() ? 26 : 23) - p));
        } else if (m_call > s.m_lastBid + 16 || (m_call == s.m_lastBid + 16 && s.m_weMadeLastBid)) {
            // Up to the tree's slam zone of 28 points together.
            m_meaning.m_tpRange = TRange(22 - p, 27 - p);
            mLength(suit).m_min = supportLength;
        } else {
            // Competing from 4 points, as the tree does.
            if (m_ownPoints <= 6)
                m_meaning.m_tpRange.m_min = 4;
            else
                m_meaning.m_tpRange.m_max = 27 - p;
            mLength(suit).m_min = supportLength;
        }
        // A jump shows its fit: partner counts on it to bid game.
        if (jump)
            return mFinish();
        {
            // Where the tree is forced to game by its points (26
            // together) it raises at the three level whatever its extra
            // strength, with the support of a simple raise.
            CMeaning forced = m_meaning;
            forced.m_tpRange = TRange(26 - p, 37);
            forced.m_lengthRanges[suit].m_min = supportLength;
            m_result.mSetMeaning(m_meaning);
            m_result.mAddMeaning(forced);
        }
        return true;
    case 4:
        mLength(suit).m_min = supportLength;
        // Game in a major partner has shown four of: the fit of eight.
        if (IsMajor(suit) && partnerLength == 4)
            mLength(suit).m_min = 4;
        // Partner's raise of the own new minor to four may be his last
        // resort's seven-card fit; the hand forced to game then chooses
        // his major on seven cards as well.
        if (IsMajor(suit) && !jump && IsBid(s.m_callBack4) && BID_STRAIN(s.m_callBack4) <= DIAMONDS &&
            BID_LEVEL(s.m_callBack4) == 3 && s.m_callBack2 == BID(4, BID_STRAIN(s.m_callBack4)))
            mLength(suit).m_min = std::max(2, 7 - partnerLength);
        if (!mPartnerBidPastThree())
            m_meaning.m_tpRange.m_min = s.m_lastBid > BID(2, suit) ? 24 - p : 26 - p;
        return mFinish();
    case 5:
        // Game in partner's minor at its cheapest level, also straight over
        // his four-level bid of it: the support of a simple raise (three
        // opposite the four-card suit named over a cue bid). Not a suit the
        // own hand has shown: its length stands.
        if (IsMajor(suit) || m_call != s.mCheapest(suit) || s.mOwnShown(suit) > 0)
            return false;
        mLength(suit).m_min = supportLength;
        return mFinish();
    default:
        return false;
    }
}

// Partner's last call went past three of the suit bid at the four level:
// the tree then bids the game whatever its points.
bool CConstr1Reading::mPartnerBidPastThree() const
{
    const TCall partners = m_snapshot.m_callBack2;
    return IsBid(partners) && partners > BID(3, m_strain);
}

// A raise of partner's weak jump overcall over a one-level opening: weak
// and preemptive, or, at the game level from a hand that has not limited
// itself, strong.
bool CConstr1Reading::mWeakJumpOvercallRaise()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!s.mSystem().mIsWeakJumpOvercallsOn() || s.m_callCodeBack2 != MC_JUMP_OVERCALL ||
        !IsSuitBid(s.m_callBack2) || s.m_numberOfCalls < 3 || s.m_callBack3 != s.m_openingBid ||
        s.m_callBack3 > BID(1, SPADES))
        return false;
    const TSuit suit = m_strain;
    const int partnerLength = s.mPartnerShown(suit);
    const bool mayBeStrong = m_call >= BID(4, HEARTS) && m_ownPointsMax >= 16;
    if (mayBeStrong) {
        CMeaning strong = m_meaning;
        strong.m_lengthRanges[suit].m_min = 9 - partnerLength;
        strong.m_tpRange.m_min = 16;
        m_result.mSetMeaning(strong);
    }
    // Over the opponents' raise the three-level raise competes, below the
    // tree's game test.
    const bool competing = !s.m_weMadeLastBid && m_level == 3 && m_call == s.mCheapest(suit);
    m_meaning.m_tpRange.m_max = competing ? std::max(10, 23 - m_partnerPoints) : 10;
    // Nine trumps for the three level, eight when competing over their raise.
    if (m_level >= 3 && m_level <= 5)
        mLength(suit).m_min = 6 + m_level - partnerLength - (competing ? 1 : 0);
    if (mLength(suit).m_min < 3)
        mLength(suit).m_min = 3;
    if (!mayBeStrong)
        return mFinish();
    m_result.mAddMeaning(m_meaning);
    return true;
}

bool CConstr1Reading::mOwnSuitRebid()
{
    const int code = m_result.m_meaningCode;
    if ((code != MC_OWN_SUIT_REBID && code != MC_OWN_SUIT_HIGHER_REBID) || !IsSuitBid(m_call))
        return false;
    const CConstr1Snapshot& s = m_snapshot;
    const TSuit suit = m_strain;
    const int p = m_partnerPoints;
    const int ownLength = s.mOwnShown(suit);
    m_meaning.m_shownStrains[suit] = true;
    switch (m_level) {
    case 2:
        if (mCheckbackAuction())
            mLength(suit).m_min = 6;
        else if (!s.m_weMadeLastBid)
            mLength(suit).m_min = std::max(5, ownLength);  // competing: the length shown
        else if (IsMinor(suit))
            mLength(suit).m_min = 5;  // the tree rebids a minor of five
        else
            mLength(suit).m_min = ownLength <= 4 ? 5 : ownLength + 1;
        m_meaning.m_tpRange.m_max = 24 - p;
        return mFinish();
    case 3:
        if (s.m_callBack1 >= BID(2, NOTRUMP) && s.m_openingBid == BID(1, NOTRUMP) && s.m_opener == s.m_partner &&
            ownLength >= 3) {
            // Competing after a 1NT opening: the top of the range shown.
            int top = m_ownPointsMax;
            if (top == 37)
                top = m_ownHcpMax == 37 ? 8 : m_ownHcpMax + 1;
            if (top - m_ownPoints >= 2)
                m_meaning.m_tpRange = TRange(top - 2, top);
            return mFinish();
        }
        mLength(suit).m_min = 6;
        // Over the opponents' bid, at the cheapest level, it competes with
        // a card more than shown: no invitation.
        if (!s.m_weMadeLastBid && m_call == s.mCheapest(suit)) {
            mLength(suit).m_min = std::max(5, ownLength + 1);
            return mFinish();
        }
        // The invitation: 24 points together, each card past six counting
        // two. Its top is the tree's, which goes on to game by the quality
        // of the suit and by high cards as well.
        m_meaning.m_tpRange.m_min = 24 - p;
        mAddRebidAlternatives(ownLength);
        return true;
    case 4:
        // Six cards: the tree bids game in a good six-card suit as well.
        mLength(suit).m_min = 6;
        if (s.m_callBack2 == BID(3, NOTRUMP) && (m_call == BID(4, HEARTS) || m_call == BID(4, SPADES)))
            return mFinish();
        // Game on the tree's test once the bidding has passed two of the
        // suit, as for a raise.
        if (!s.mOwnSideForcedToGame() && !mPartnerBidPastThree())
            m_meaning.m_tpRange.m_min = s.m_lastBid > BID(2, suit) ? 24 - p : 26 - p;
        return mFinish();
    default:
        return false;
    }
}

// The three-level rebid's ways to the tree's 24 points together: each card
// past six counts two, and a hand forced to game (26 together) rebids a
// card more than it has shown.
void CConstr1Reading::mAddRebidAlternatives(int ownLength)
{
    const TSuit suit = m_strain;
    const int p = m_partnerPoints;
    m_result.mSetMeaning(m_meaning);
    for (int length = 7; length <= 8; ++length) {
        CMeaning longer = m_meaning;
        longer.m_lengthRanges[suit].m_min = length;
        longer.m_tpRange.m_min = 24 - 2 * (length - 6) - p;
        m_result.mAddMeaning(longer);
    }
    CMeaning forced = m_meaning;
    forced.m_lengthRanges[suit].m_min = std::max(5, ownLength + 1);
    forced.m_tpRange.m_min = 26 - p;
    m_result.mAddMeaning(forced);
}

// The fourth suit where the partnership does not play it as a convention:
// natural and forcing.
bool CConstr1Reading::mFourthSuit()
{
    if (m_result.m_meaningCode != MC_FOURTH_SUIT || !IsSuitBid(m_call))
        return false;
    m_meaning.m_shownStrains[m_strain] = true;
    m_result.m_secondCode = EXPLAIN_FOURTH_SUIT_ONE_ROUND_FORCING;
    m_result.m_forcing = true;
    if (m_level == 2) {
        m_meaning.m_tpRange.m_min = m_snapshot.mNewSuitValues(m_call) - m_partnerPoints;
    } else if (m_level >= 3) {
        m_result.m_gameForcing = true;
        m_result.m_secondCode = EXPLAIN_FOURTH_SUIT_GAME_FORCING;
        m_meaning.m_tpRange.m_min = m_snapshot.mNewSuitValues(m_call) - m_partnerPoints;
    }
    return mFinish();
}

// Whether a new suit below the game level forces: after partner's take-out
// double once the own side has bid; otherwise at the three level, on the
// first round, or above a lower suit the own side has bid.
bool CConstr1Reading::mNewSuitForcing() const
{
    const CConstr1Snapshot& s = m_snapshot;
    for (int i : PartnerCalls(s)) {
        if (s.m_callInfos[i].m_meaningCode != MC_TAKEOUT_DOUBLE)
            continue;
        for (int j : OwnCalls(s))
            if (j > i && IsBid(s.m_auction[j]))
                return true;
        return false;
    }
    if (m_call >= BID(3, CLUBS) || s.m_numberOfCalls < 4)
        return true;
    for (int i : OurSideCalls(s)) {
        const TCall call = s.m_auction[i];
        if (IsBid(call) && StrainOf(call) != NOTRUMP && SingleSuitOf(s, i) < m_strain)
            return true;
    }
    return false;
}

// A trial bid in the La Majeure system after partner's raise of the own
// major: the first four-card suit the opponents have not bid, between the
// tree's 22 points together and its game test of 27.
bool CConstr1Reading::mLaMajeureTrial()
{
    const CConstr1Snapshot& s = m_snapshot;
    if (!IsSuitBid(m_call) || (s.m_callBack2 != BID(2, HEARTS) && s.m_callBack2 != BID(2, SPADES)) ||
        IsBid(s.m_callBack1) || !mIsLaMajeure() || s.mShownFit(StrainOf(s.m_callBack2)) < 8 ||
        m_strain == StrainOf(s.m_callBack2))
        return false;
    const TSuit major = StrainOf(s.m_callBack2);
    const TSuit suit = m_strain;
    const int p = m_partnerPoints;
    m_meaning.m_shownStrains[suit] = true;
    m_meaning.m_tpRange = TRange(std::max(22 - p, 27 - m_partnerPointsMax), 26 - p);
    mLength(suit).m_min = 4;
    m_result.m_forcing = true;
    for (TSuit other = CLUBS; other < suit; ++other)
        if (other != major && !s.m_opponentBidSuits[other])
            mLength(other).m_max = 3;
    return mFinish();
}

bool CConstr1Reading::mNewSuit()
{
    if (m_result.m_meaningCode != MC_NEW_SUIT || !IsSuitBid(m_call))
        return false;
    CConstr1Snapshot& s = m_snapshot;
    const TSuit suit = m_strain;
    const int p = m_partnerPoints;
    const bool partnerOpened = s.m_partner == s.m_opener;
    if (s.mOwnShown(suit) < 3 && partnerOpened &&
        (m_call > BID(2, NOTRUMP) ||
         (s.m_numberOfCalls >= 4 && (!IsBid(s.m_callBack4) || StrainOf(s.m_callBack4) < suit))))
        m_result.m_forcing = true;
    if (mLaMajeureTrial())
        return true;
    if (m_call == BID(4, CLUBS) &&
        (s.m_callCodeBack4 == MC_STAYMAN || (s.m_callBack2 == BID(2, NOTRUMP) && !IsBid(s.m_callBack1)))) {
        m_result.m_meaningCode = MC_GERBER;
        m_result.m_secondCode = EXPLAIN_GERBER;
        return mFinish();
    }
    if ((m_call >= BID(3, CLUBS) && m_call <= BID(4, DIAMONDS)) ||
        (m_call < BID(3, CLUBS) && m_ownPointsMax < 37 && m_ownPointsMax + p >= 26)) {
        if (mNewSuitForcing())
            m_result.m_forcing = true;
    }
    if (m_call >= BID(4, HEARTS))
        m_result.m_forcing = false;
    m_meaning.m_shownStrains[suit] = true;
    mLength(suit).m_min = 4;
    if (suit == HEARTS && s.mOwnShown(SPADES) == 4)
        mLength(SPADES).m_min = 5;
    if (partnerOpened && s.m_numberOfCalls >= 4 && s.m_callBack4 == BID(1, NOTRUMP))
        mLength(suit).m_min = 5;
    if (m_ownPointsMax + p < 26)
        m_result.m_forcing = false;
    // A suit the own hand has bid before (the call table has no own suit
    // where partner showed three of it by a double): a card more than
    // shown, unless partner's length makes the fit (the fit alternative).
    for (int i : OwnCalls(s))
        if (IsBid(s.m_auction[i]) && StrainOf(s.m_auction[i]) == suit && SingleSuitOf(s, i) == suit)
            mLength(suit).m_min = std::max(5, s.mOwnShown(suit) + 1);
    bool shownThreeCardSuit = false;
    for (TSuit other = CLUBS; other <= SPADES; ++other)
        shownThreeCardSuit = shownThreeCardSuit || s.mOwnShown(other) >= 3;
    switch (m_level) {
    case 1:
        m_meaning.m_tpRange.m_min = 6;
        return mFinishNewSuit();
    case 3:
        m_meaning.m_tpRange.m_min = s.mNewSuitValues(m_call) - p;
        if (!shownThreeCardSuit)
            mLength(suit).m_min = 5;
        return mFinishNewSuit();
    case 4:
        if (p >= 9)
            mLength(suit).m_min = 5;
        if (s.mNewSuitValues(m_call) > 0)
            m_meaning.m_tpRange.m_min = s.mNewSuitValues(m_call) - p;
        return mFinishNewSuit();
    default:
        if (mCheckbackAuction() && (m_call == BID(2, HEARTS) || m_call == BID(2, SPADES))) {
            mLength(suit).m_min = 5;
            if (s.m_numberOfCalls >= 4 && IsSuitBid(s.m_callBack4))
                mLength(StrainOf(s.m_callBack4)).m_min = 5;
        }
        // 21 points together after a lower one-level suit of the side, else
        // 19: where the tree bids a new five-card suit.
        m_meaning.m_tpRange.m_min = std::max(m_meaning.m_tpRange.m_min, s.mNewSuitValues(m_call) - p);
        if (s.mOwnSideBidLowerSuitAtOneLevel(suit))
            return mFinishNewSuit();
        if (!shownThreeCardSuit)
            mLength(suit).m_min = 5;
        return mFinishNewSuit();
    }
}

// A new suit above the one level, or a long strong suit of seven cards
// (playing tricks x2 of 12), which the tree bids as its fit whatever the
// points.
bool CConstr1Reading::mFinishNewSuit()
{
    m_result.mSetMeaning(m_meaning);
    // A suit partner has shown three cards of (by a double, say): the fit
    // the tree competes in.
    const int partnerLength = m_snapshot.mPartnerShown(m_strain);
    if (partnerLength >= 3) {
        CMeaning fit;
        fit.m_shownStrains[m_strain] = true;
        fit.m_lengthRanges[m_strain].m_min = std::max(0, 8 - partnerLength);
        fit.m_tpRange.m_min = 4;
        m_result.mAddMeaning(fit);
    }
    if (m_level >= 2) {
        CMeaning longSuit;
        longSuit.m_shownStrains[m_strain] = true;
        longSuit.m_lengthRanges[m_strain].m_min = 7;
        longSuit.m_tricksX2Range.m_min = 12;
        m_result.mAddMeaning(longSuit);
    }
    return true;
}

bool CConstr1Reading::mNewSuitJump()
{
    if (m_result.m_meaningCode != MC_NEW_SUIT_JUMP || !IsSuitBid(m_call))
        return false;
    CConstr1Snapshot& s = m_snapshot;
    const TSuit suit = m_strain;
    if (m_call >= BID(4, HEARTS))
        m_result.m_forcing = false;
    else if (m_ownPointsMax + m_partnerPoints >= 26)
        m_result.m_forcing = true;
    m_meaning.m_shownStrains[suit] = true;
    mLength(suit).m_min = 4;
    // Hearts after four spades shown: five spades, as without the jump.
    if (suit == HEARTS && s.mOwnShown(SPADES) == 4)
        mLength(SPADES).m_min = 5;
    if (s.m_partner == s.m_opener && s.m_numberOfCalls >= 4 && s.m_callBack4 == BID(1, NOTRUMP))
        mLength(suit).m_min = 5;
    m_meaning.m_tpRange.m_min = s.mNewSuitValues(m_call) - m_partnerPoints;
    return mFinish();
}

bool CConstr1Reading::mPreference()
{
    if (m_result.m_meaningCode != MC_PREFERENCE || !IsSuitBid(m_call))
        return false;
    const CConstr1Snapshot& s = m_snapshot;
    m_result.m_secondCode = EXPLAIN_PREFERENCE;
    // The suit preferred is shown: the preference denies no fit in it.
    // Two cards of it at least, any number opposite six: a choice between
    // partner's suits, with equal length in the first.
    m_meaning.m_shownStrains[m_strain] = true;
    mLength(m_strain).m_min = s.mPartnerShown(m_strain) >= 6 ? 0 : 2;
    // No more than four of partner's second suit: with five it would be
    // raised.
    if (IsSuitBid(s.m_callBack2))
        mLength(StrainOf(s.m_callBack2)).m_max = 4;
    return mFinish();
}

bool CConstr1Reading::mOpponentsSuit()
{
    if (m_result.m_meaningCode != MC_OPPONENTS_SUIT_CUEBID || !IsSuitBid(m_call))
        return false;
    const CConstr1Snapshot& s = m_snapshot;
    if (mIsLaMajeure() && m_level <= 3) {
        int opponentsSuits = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_opponentBidSuits[suit])
                ++opponentsSuits;
            else
                mLength(suit) = TRange(2, 6);
        }
        m_meaning.m_hcpRange.m_min = 24 - m_partnerHcp;
        if (opponentsSuits == 2) {
            m_meaning.m_shownStrains[m_strain] = true;
        } else {
            m_result.m_meaningCode = MC_STOPPER_ASK;
            m_result.m_secondCode = EXPLAIN_ASKING_FOR_STOPPER;
        }
        m_result.m_forcing = true;
        return mFinish();
    }
    // The opponents' suit that partner has shown four of too (his
    // take-out double): the raise the tree makes of it.
    if (s.mPartnerShown(m_strain) >= 4) {
        m_meaning.m_shownStrains[m_strain] = true;
        mLength(m_strain).m_min = 8 - s.mPartnerShown(m_strain);
        return mFinish();
    }
    if (s.mPartnerShown(m_strain) == 0)
        m_result.m_forcing = true;
    m_meaning.m_tpRange.m_min = m_ownPoints + 3;
    m_result.m_secondCode = EXPLAIN_STRENGTH_SHOWING_CUEBID;
    if (m_call >= BID(4, HEARTS))
        m_result.m_forcing = false;
    return mFinish();
}
