/*
 * Turns the opener's second call into bounds on points and suit lengths, after one-level suit
 * openings, strong twos and inverted minor raises. mOneLevel picks a step by the opening and
 * partner's answer, and that step fills the shared meaning m_m. Most steps end in mDone, which
 * writes the meaning to the record; others hand the call to another chart or add further
 * alternatives after mPlain. Within a step the order of tests carries information: a branch that
 * did not match may leave a length cap in m_m, and the later branches inherit it as what the call
 * denies.
 */
#include "flowcharts/OpenRbd/Reading.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"

#include <algorithm>

// Steps 20 to 30 of the opener's rebid reading: the one-level suit
// openings (Jacoby 2NT, raises, 2NT, jumps, 1NT, new suits at the two and
// the one level), strong twos without weak twos, and the inverted minor
// raises.

namespace openrbd {

// The order of the tests matters. Jacoby 2NT must come before the ordinary 2NT response, and
// raises and 2NT before mJump: 3H over 1H and 2NT over 1H both lie above 2H and would otherwise be
// read as jumps.
bool CReading::mOneLevel()
{
    const bool ownOneSuit = IsBid(m_own) && m_own <= BID(1, SPADES);
    // Only calls from 3C to 4S are read as answers to Jacoby 2NT. Anything else over that 2NT,
    // such as a pass, falls through to mTwoNotrumpResponse.
    if (m_sys.mIsJacoby2NTOn() && m_partner == BID(2, NOTRUMP) &&
        (m_own == BID(1, HEARTS) || m_own == BID(1, SPADES)) && m_call >= BID(3, CLUBS) && m_call <= BID(4, SPADES))
        return mJacoby2NT();
    if (IsBid(m_partner) && m_p == m_o && BID_LEVEL(m_own) == 1)
        return mRaise();
    // The answers to a 2NT response are those of a one-level opening; after
    // a strong two the 2NT is read with the strong twos below.
    if (m_partner == BID(2, NOTRUMP) && m_o != NOTRUMP && ownOneSuit)
        return mTwoNotrumpResponse();
    // Own + 16 is the own suit one level up. After 1H that is 2H, so 2S counts as a jump and 2D
    // does not.
    if (IsBid(m_partner) && m_partner > m_own + 16)
        return mJump();
    if (m_partner == BID(1, NOTRUMP))
        return mOneNotrumpResponse();
    const bool ownTwoSuit = m_own >= BID(2, CLUBS) && m_own <= BID(2, SPADES);
    if (m_sys.mIsWeakTwos() || !ownTwoSuit) {
        if (m_own > BID(1, SPADES) || !(mIsSuitBid(m_partner) && BID_LEVEL(m_partner) == 2)) {
            // Only a two-level new suit reaches the steps below.
            if (!(ownOneSuit && mIsSuitBid(m_partner) && BID_LEVEL(m_partner) == 1) && !ownTwoSuit) {
                // Reached with a one-level suit opening when partner's call was no bid, and with
                // openings outside the one- and two-level suits. The record then holds the call
                // itself and no bounds.
                mShowCall();
                return mDone();
            }
        } else {
            return mTwoLevelNewSuit();
        }
    }
    // With weak twos in the system a two-level opening skips this step and ends at the plain
    // reading below.
    if (ownTwoSuit && !m_sys.mIsWeakTwos())
        return mStrongTwo();
    if (ownOneSuit && mIsSuitBid(m_partner) && BID_LEVEL(m_partner) == 1)
        return m_sys.mIsLaMajeure() ? mOneLevelLaMajeure() : mOneLevelNatural();
    mShowCall();
    return mDone();
}

// Step 20.
bool CReading::mJacoby2NT()
{
    const TCall call = m_call;
    // Two to four cards in each side suit: a shorter or longer one would have been shown by the
    // new-suit calls below.
    const auto others = [this] {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != m_o)
                mLen(s, 2, 4);
    };
    // The slower the call, the stronger the hand. After 1H, 4H is at most 13 HCP, 3NT is 14 or 15,
    // and 3H is 16 or more.
    if (call == BID(4, m_o) || call == BID(3, m_o) || call == BID(3, NOTRUMP)) {
        mCode(MC_OWN_SUIT_REBID);
        mShows(m_o);
        if (call == BID(4, m_o))
            mHcpMax(13);
        else if (call == BID(3, m_o))
            mHcpMin(16);
        else
            mHcp(14, 15);
        others();
    } else if (call < BID(3, NOTRUMP)) {
        // The bid suit is the short one, so the strain shown is the opening suit and the bid suit
        // is capped at one card.
        mCode(MC_SPLINTER, EXPLAIN_SPLINTER_BID);
        mShows(m_o);
        mLenMax(BID_STRAIN(call), 1);
    } else if (call < BID(4, m_o)) {
        // Between 3NT and four of the own suit, so 4C or 4D after 1H and also 4H after 1S. This is
        // a real second suit: five cards with at least 5 HCP and two honours in it.
        const int t = BID_STRAIN(call);
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 5);
        m_m.m_suitHcpRanges[t].m_min = 5;
        m_m.m_honourRanges[t].m_min = 2;
    }
    return mDone();
}

// Step 21: partner raised the opening suit.
bool CReading::mRaise()
{
    // The caller guarantees a one-level opening, so partner's level 2 is the single raise and
    // level 3 the jump raise. Minor raises go whole to CConstr1Snapshot, and nothing in m_m
    // applies to them.
    const TCall call = m_call;
    const bool laMajeure = m_sys.mIsLaMajeure();
    if (m_o <= DIAMONDS)
        return mWhole<CConstr1Snapshot>();
    const int level = BID_LEVEL(m_partner);
    if (level == 2) {
        if (mIsSuitBid(call) && BID_STRAIN(call) == m_o) {
            mShows(m_o);
            mCode(MC_RAISE);
            // Game needs 19 points (20 in La Majeure) and three of the suit 16 to 18. A pass,
            // below, stops at 15 or 16.
            if (call == BID(4, m_o))
                mTpMin(laMajeure ? 20 : 19);
            else if (call == BID(3, m_o))
                mTp(16, 18);
        } else if (call == DOUBLE || call == REDOUBLE) {
        } else if (IsBid(call) && BID_STRAIN(call) == NOTRUMP) {
            if (laMajeure) {
                // The tree tries for game from 16 points.
                mShows(NOTRUMP);
                mCode(MC_NOTRUMP);
                mTp(16, 19);
                // A suit that could still be bid below three of the own suit would have served as
                // the game try, so notrump denies four cards in it.
                for (int s = CLUBS; s <= SPADES; ++s)
                    if (s != m_o && mLowestIn(s) < BID(3, m_o))
                        mLenMax(s, 3);
            }
        } else if (IsBid(call)) {
            const int t = BID_STRAIN(call);
            mCode(MC_NEW_SUIT);
            mShows(t);
            mLenMin(t, 4);
            if (laMajeure) {
                mCode(MC_GAME_TRY, EXPLAIN_TRIAL_BID);
                mTp(16, 19);
                // Tries go up the line. After 1S and 2S, a try of 3D passed over 3C and so denies
                // four clubs.
                for (int s = CLUBS; s < t; ++s)
                    if (s != m_o && mLowestIn(s) < BID(3, m_o))
                        mLenMax(s, 3);
            } else if (t > m_o) {
                // Together the hands should reach 26: opposite 10 shown points the new suit needs
                // 16, opposite 9 it needs 17. When partner showed fewer than 9, the floor is a
                // flat 18 and does not keep rising.
                const int minimum = m_s.m_partnerShownPoints.m_min;
                mTpMin(minimum < 9 ? 18 : 26 - minimum);
            }
        } else {
            // What remains is the pass.
            mTpMax(laMajeure ? 16 : 15);
        }
        return mDone();
    }
    if (level == 3) {
        // The lambda is run for the bounds it writes into m_m; its result is not used. A pass gets
        // at most 14 points and game at least 15, and these hold unless a reset below clears them.
        const bool afterGame = [&] {
            if (call == PASS) {
                mTpMax(14);
                return true;
            }
            if (call == BID(4, m_o)) {
                mShows(m_o);
                mTpMin(15);
                return true;
            }
            return false;
        }();
        (void)afterGame;
        if (m_sys.mIsLimitRaises()) {
            if (m_sys.mIsMatheOn() && !IsBid(m_rho)) {
                // The ask is the next call above the raise: 3S over 3H, 3NT over 3S. The meaning
                // is reset so that it holds only the ask's own floor of 19.
                if (call == m_partner + 1) {
                    m_m = CMeaning();
                    mCode(MC_MATHE_ASK, EXPLAIN_MATHE_ASKING_BID);
                    mTpMin(19);
                    return mDone();
                }
                // With the ask available for 19 and more, every other call stops at 18. Game after
                // a limit raise is then 15 to 18.
                mTpMax(18);
            }
        } else if (!(m_s.m_numberOfCalls > 5 || m_lho != PASS)) {
            // Reached when the jump raise is no limit raise, the left-hand opponent passed and at
            // most five calls were made. The bounds set above are dropped, because game here has a
            // ceiling instead of a floor of 15.
            m_m = CMeaning();
            if (call == BID(4, m_o)) {
                // Below the slam test of 32 together (La Majeure's jump
                // raise shows 11-12).
                mTpMax(m_sys.mIsLaMajeure() ? 31 - m_s.m_partnerShownPoints.m_min : 18);
                // In La Majeure a partner who showed 11 leaves a ceiling of 31 - 11 = 20 points,
                // one short of 32 together.
                mShows(m_o);
                return mDone();
            }
            mShowCall();
            return mNarrowed<CSlamSnapshot>();
        }
        if (call == PASS || call == BID(4, m_o))
            return mDone();
        // Any other call is read by CSlamSnapshot, narrowed by what m_m already holds, such as the
        // ceiling of 18 when the Mathe ask was available.
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    mShowCall();
    return mDone();
}

// Step 22: partner's 2NT.
bool CReading::mTwoNotrumpResponse()
{
    const TCall call = m_call;
    const int t = IsBid(call) ? BID_STRAIN(call) : NOTRUMP;
    const int level = IsBid(call) ? BID_LEVEL(call) : 0;
    // Partner's minimum picks between two tables. Below 12 points the calls separate minimum hands
    // from better ones at 13 and 14; from 12 up the second table sets lengths and forcing flags
    // but no points.
    if (m_s.m_partnerShownPoints.m_min < 12) {
        // Cleared when no branch matches, as for a pass, so that the call goes on to the second
        // table.
        bool listed = true;
        if (call == BID(3, NOTRUMP)) {
            mShows(NOTRUMP);
            mTpMin(14);
            if (m_o >= HEARTS)
                mLenMax(m_o, 5);
            for (int s = CLUBS; s <= SPADES; ++s)
                if (m_s.m_unbidSuits[s])
                    mLenMax(s, 4);
        } else if (call == BID(3, m_o)) {
            mTpMax(13);
            mShows(m_o);
            mLenMin(m_o, 6);
            mCode(MC_OWN_SUIT_REBID);
        } else if (level == 3 && t != NOTRUMP) {
            mShows(t);
            mLenMin(m_o, 5);
            mCode(MC_NEW_SUIT);
            // The rank of the second suit tells the strength. After 1H, 3D is at most 13 points
            // with five cards in both suits, while 3S is 14 or more with four spades and forces to
            // game.
            if (t < m_o) {
                mTpMax(13);
                mLenMin(t, 5);
            } else {
                mTpMin(14);
                mLenMin(t, 4);
                m_r.m_gameForcing = true;
            }
        } else if (call == BID(4, m_o) || call == BID(5, m_o)) {
            mTpMin(14);
            mShows(m_o);
            mLenMin(m_o, 6);
            mCode(MC_OWN_SUIT_REBID);
        } else if ((level == 4 || level == 5) && t != NOTRUMP) {
            mCode(MC_NEW_SUIT);
            mShows(t);
            mTpMin(14);
            mLenMin(t, 5);
            mLenMin(m_o, 5);
            // Four of a minor is still below game, so it must carry the force; the higher new
            // suits do not set it.
            if (level == 4 && t <= DIAMONDS)
                m_r.m_gameForcing = true;
        } else {
            listed = false;
        }
        if (listed) {
            // The main meaning must be written first, since mPlain makes it the only alternative
            // and the next call adds more beside it.
            mPlain();
            if (call == BID(3, NOTRUMP))
                mAboveTwoNotrumpMinimum();
            return true;
        }
    }
    if (call == BID(3, NOTRUMP)) {
        mShows(NOTRUMP);
        mLenMax(m_o, 5);
        // Only unbid suits below the own one are capped: four cards in a minor, three in hearts.
        // After 1S, 3NT thus denies four hearts.
        for (int s = CLUBS; s < m_o; ++s)
            if (m_s.m_unbidSuits[s])
                mLenMax(s, s <= DIAMONDS ? 4 : 3);
    } else if (level == 3 && t <= m_o) {
        // Three of the own suit or of a lower one is forcing here. The own suit again promises six
        // cards, and a new suit caps the own suit at five.
        m_r.m_forcing = true;
        mShows(t);
        if (t == m_o) {
            mCode(MC_OWN_SUIT_REBID);
            mLenMin(m_o, 6);
        } else {
            mCode(MC_NEW_SUIT);
            mLenMax(m_o, 5);
            mLenMin(t, t == CLUBS ? 5 : 4);
        }
    } else if (IsBid(call) && t != NOTRUMP) {
        mShows(t);
        // Suit bids from 4H to 5D are already game and may be passed. The rest, such as 3S over a
        // heart opening or 4C, are forcing.
        m_r.m_forcing = !(call >= BID(4, HEARTS) && call <= BID(5, DIAMONDS));
        if (t == m_o) {
            mCode(MC_OWN_SUIT_REBID);
            mLenMin(m_o, 6);
        } else {
            mCode(MC_NEW_SUIT);
            mLenMin(t, t == CLUBS ? 5 : 4);
        }
    } else {
        mShowCall();
    }
    return mDone();
}

// Opposite partner's 2NT the tree's minimum is a hand below 14 total points
// with at most 12 HCP, or 13 without a five-card suit; its 3NT shows more.
// Where the count can put total points below the high cards, the hands above
// the minimum by their high cards are read too: 14 HCP, or 13 with a
// five-card suit.
void CReading::mAboveTwoNotrumpMinimum()
{
    // When the count cannot fall below the high cards, the floor of 14 total points already covers
    // these hands.
    if (m_s.mPointsBelowHcp() == 0)
        return;
    CMeaning byHcp = m_m;
    // The points floor has to go, or a hand with 14 HCP that counts to 13 would still be shut out.
    byHcp.m_tpRange.m_min = 0;
    byHcp.m_hcpRange.m_min = 14;
    m_r.mAddMeaning(byHcp);
    for (int s = CLUBS; s <= SPADES; ++s) {
        // A suit that 3NT has capped at four cards cannot supply the five-card exception.
        if (m_m.m_lengthRanges[s].m_max < 5)
            continue;
        CMeaning fiveCards = byHcp;
        fiveCards.m_hcpRange.m_min = 13;
        fiveCards.m_lengthRanges[s].m_min = std::max(5, m_m.m_lengthRanges[s].m_min);
        m_r.mAddMeaning(fiveCards);
    }
}

// Step 23: partner jumped.
bool CReading::mJump()
{
    // One level above partner's jump is the raise with three cards. The calls after it are capped
    // at two cards in partner's strain. Repeating the own suit needs six cards in spades and five
    // in another suit.
    const TCall call = m_call;
    if (call == m_partner + 16) {
        mCode(MC_RAISE);
        mShows(m_p);
        mLenMin(m_p, 3);
        return mDone();
    }
    mShowCall();
    mLenMax(m_p, 2);
    if (!IsBid(call) || BID_STRAIN(call) == NOTRUMP) {
        mCode(MC_NOTRUMP);
    } else if (BID_STRAIN(call) == m_o) {
        mCode(MC_OWN_SUIT_REBID);
        mLenMin(m_o, m_o == SPADES ? 6 : 5);
    } else {
        mCode(MC_NEW_SUIT);
        mLenMin(BID_STRAIN(call), 4);
    }
    return mDone();
}

// Step 24: partner's 1NT.
bool CReading::mOneNotrumpResponse()
{
    const TCall call = m_call;
    if (call == PASS || call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        if (call == PASS) {
            // Also the unbalanced hand short of a rebid: a void, or 17
            // points with a five-card suit. La Majeure's tree passes it
            // with high cards up to those 17.
            mEverySuit(0, 5);
            mTpMax(17);
            mHcpMax(m_sys.mIsLaMajeure() ? 17 : 15);
        } else {
            // Going on in notrump rules out a void, which the pass above still allows.
            mEverySuit(1, 5);
            mCode(MC_NOTRUMP);
            mShows(NOTRUMP);
            if (call == BID(2, NOTRUMP)) {
                // By the HCP: a five-card suit may add a point or two.
                mHcp(16, 18);
            } else {
                mHcpMin(19);
            }
        }
        return mDone();
    }
    if (mIsSuitBid(call)) {
        const int t = BID_STRAIN(call);
        const int level = BID_LEVEL(call);
        mShows(t);
        // The own suit again promises six cards, and the level gives the points: two is at most
        // 16, three at least 17, four at least 20.
        if (t == m_o) {
            mCode(MC_OWN_SUIT_REBID);
            mLenMin(m_o, 6);
            if (level == 2)
                mTpMax(16);
            else if (level == 4)
                mTpMin(20);
            else
                mTpMin(17);
        } else {
            mCode(MC_NEW_SUIT);
            mLenMin(t, 4);
            // After 1D and 1NT, 2C lies below the own suit and is capped at 19, while 2H lies
            // above it and needs 18. From the three level a new suit needs 20.
            if (level == 2) {
                // A new suit below the own one up to 19 points, short of
                // the jump shift.
                if (t > m_o)
                    mTpMin(18);
                else
                    mTpMax(19);
            } else {
                // The jump shift: game values opposite the 1NT response,
                // forcing to game as after a one-level response.
                mTpMin(20);
                m_r.m_gameForcing = true;
                if (m_own == BID(1, DIAMONDS) && call == BID(3, CLUBS))
                    mLenMin(DIAMONDS, 5);
            }
        }
        return mDone();
    }
    mShowCall();
    return mDone();
}

// Step 25: partner's new suit at the two level.
bool CReading::mTwoLevelNewSuit()
{
    return m_sys.mIsLaMajeure() ? mTwoLevelLaMajeure() : mTwoLevelNatural();
}

// The tests follow the order in which support, majors, notrump and minors are looked for. Each
// group passed without a match leaves its cap in m_m, so moving a branch changes what the calls
// after it deny.
bool CReading::mTwoLevelLaMajeure()
{
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int level = bid ? BID_LEVEL(call) : 0;
    const int low = m_sys.mGet1NTRangeLow();
    const int high = m_sys.mGet1NTRangeHigh();
    const int twoLow = m_sys.mGet2NTRangeLow();
    if (bid && t == m_p && (m_partner == BID(2, HEARTS) || m_partner == BID(2, SPADES))) {
        mCode(MC_RAISE);
        mShows(m_p);
        mLenMin(m_p, 3);
        // Game from 17 with no top: the tree has no stronger raise than
        // the splinter, which needs the shortness.
        if (level == 3)
            mTpMax(16);
        else if (level == 4)
            mTpMin(17);
        return mDone();
    }
    // The suit must still have been open at 3H or lower, which makes the call a jump: 3S with 2S
    // available, or 4C with 3C available. Support is four cards for a minor and three for a major.
    if ((call == BID(3, SPADES) || (call >= BID(4, CLUBS) && call <= BID(4, HEARTS))) && t != m_p && t != m_o &&
        mLowestIn(t) <= BID(3, HEARTS)) {
        mShows(t);
        mTpMin(18);
        mLenMin(m_p, m_p <= DIAMONDS ? 4 : 3);
        mLenMax(t, 1);
        mCode(MC_SPLINTER, EXPLAIN_SPLINTER_BID);
        return mDone();
    }
    // Raise and splinter took the hands with three cards in partner's major, so every call from
    // here on shows two at most.
    if (m_p >= HEARTS)
        mLenMax(m_p, 2);
    if (bid && t >= HEARTS && t != NOTRUMP && t != m_o && mLowestIn(t) <= BID(2, NOTRUMP)) {
        return mLaMajeureNewSuit(t, level, false);
    }
    mCapBelowOwn(HEARTS, SPADES);
    if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        mNotrumpLengths();
        const bool two = call == BID(2, NOTRUMP);
        // 3NT up to the 22 HCP below the 2C opening, as after a one-level
        // response.
        const int top = std::max(twoLow - 1, 22);
        // With a 15-17 notrump, 2NT is 15 to 17 and 3NT 18 to 22. After 1D and 2C the 2NT drops to
        // 12 to 14. With a 12-14 notrump, that same auction makes 2NT 15 to 17 and 3NT 18 to 22.
        if (!(m_own == BID(1, DIAMONDS) && m_partner == BID(2, CLUBS)))
            two ? mHcp(low, high) : mHcp(high + 1, top);
        else if (low < 14)
            two ? mHcp(high + 1, high + 3) : mHcp(high + 4, top);
        else
            two ? mHcp(12, low - 1) : mHcp(high + 1, top);
        return mDone();
    }
    // The suit was still open at the two level, so this is a jump: six cards and 18 points.
    if (bid && t == m_o && level == 3 && mLowestIn(m_o) <= BID(2, NOTRUMP))
        return mOwnSuitRebid(6, 18, 0);
    if (bid && t <= DIAMONDS && t == m_p) {
        mCode(MC_RAISE);
        mShows(t);
        mLenMin(t, 4);
        return mDone();
    }
    if (bid && t <= DIAMONDS && t != m_o && mLowestIn(t) <= BID(2, NOTRUMP)) {
        return mLaMajeureNewSuit(t, level, true);
    }
    mCapBelowOwn(CLUBS, DIAMONDS);
    if (bid && t == m_o && level == 2) {
        // Opposite a passed hand the two-level suit forces nothing: the own
        // suit again is the minimum opener's call too, from the opening's
        // fewest points.
        const bool partnerPassedHand = m_s.m_numberOfCalls >= 6 && m_s.m_callBack6 == PASS;
        // The call at position 6 is partner's turn before the last one. If he passed then and the
        // opening showed 12 points, the floor is 12 instead of 14.
        return mOwnSuitRebid(5, partnerPassedHand ? std::min(14, m_s.m_ownShownPoints.m_min) : 14, 0);
    }
    mShowCall();
    return mDone();
}

// Special auctions come first: 1S with 2H, 1S with a minor, then 1D with a major rebid. The
// general readings of own suit, notrump, new suit and raise follow, and rely on those cases being
// gone.
bool CReading::mTwoLevelNatural()
{
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int level = bid ? BID_LEVEL(call) : 0;
    const int low = m_sys.mGet1NTRangeLow();
    const int high = m_sys.mGet1NTRangeHigh();
    if (m_own == BID(1, SPADES) && m_partner == BID(2, HEARTS)) {
        // The minor had to be available at the three level, so that four of it is a jump. It
        // promises four hearts, where the plain raise below promises three.
        if ((call == BID(4, CLUBS) || call == BID(4, DIAMONDS)) && m_sys.mIsSplintersOn() &&
            mLowestIn(t) <= BID(3, HEARTS)) {
            mShows(t);
            mTpMin(17);
            mLenMin(HEARTS, 4);
            mLenMax(t, 1);
            mCode(MC_SPLINTER, EXPLAIN_SPLINTER_BID);
            return mDone();
        }
        if (call == BID(3, HEARTS) || call == BID(4, HEARTS)) {
            mCode(MC_RAISE);
            mShows(HEARTS);
            mLenMin(HEARTS, 3);
            call == BID(3, HEARTS) ? mTpMax(16) : mTpMin(17);
            return mDone();
        }
        // Another call denies three hearts only if 3H could still be bid. When the opponent's bid
        // has taken 3H away, nothing is inferred.
        if (m_lowest <= BID(3, HEARTS))
            mLenMax(HEARTS, 2);
    }
    if (m_own == BID(1, SPADES) && (m_partner == BID(2, CLUBS) || m_partner == BID(2, DIAMONDS))) {
        if (call == BID(2, HEARTS) || call == BID(3, HEARTS)) {
            mShows(HEARTS);
            mLenMin(HEARTS, 4);
            if (call == BID(2, HEARTS)) {
                mCode(MC_NEW_SUIT);
                mTpMax(19);
            } else {
                mCode(MC_NEW_SUIT_JUMP);
                mTpMin(20);
                m_r.m_gameForcing = true;
            }
            return mDone();
        }
        // The same inference for four hearts: it holds only while 2H was open.
        if (m_lowest <= BID(2, HEARTS))
            mLenMax(HEARTS, 3);
    }
    // Over 1D both levels are forcing. Two of a major is 16 to 19 points, three is 20 or more and
    // forces to game.
    if (m_own == BID(1, DIAMONDS) &&
        (call == BID(2, HEARTS) || call == BID(2, SPADES) || call == BID(3, HEARTS) || call == BID(3, SPADES))) {
        mShows(t);
        mLenMin(t, 4);
        m_r.m_forcing = true;
        if (level == 2) {
            mCode(MC_NEW_SUIT);
            mTp(16, 19);
        } else {
            mCode(MC_NEW_SUIT_JUMP);
            m_r.m_gameForcing = true;
            mTpMin(20);
        }
        return mDone();
    }
    // Two of the own suit is at most 16 points with five cards. Higher rebids need six cards, with
    // 17 points at three and 20 at four; four of a minor is left to the later tests.
    if (bid && t == m_o && (level == 2 || level == 3 || (level == 4 && m_o >= HEARTS))) {
        mShows(m_o);
        if (level == 2) {
            mCode(MC_OWN_SUIT_REBID);
            mLenMin(m_o, 5);
            mTpMax(16);
        } else {
            mCode(MC_OWN_SUIT_HIGHER_REBID);
            mLenMin(m_o, 6);
            mTpMin(level == 3 ? 17 : 20);
        }
        return mDone();
    }
    if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        const bool two = call == BID(2, NOTRUMP);
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        // Acol with a notrump from 12 has a table of its own: 2NT is 15 or 16 HCP and 3NT 17 to
        // 19, with total points allowed one more at the top for length.
        if (m_sys.mIsAcol() && low == 12) {
            mEverySuit(0, 5);
            m_m.m_trumpMark4 = 1;
            for (int s = CLUBS; s <= SPADES; ++s)
                mLenMin(s, s == m_o ? 4 : 2);
            if (two) {
                mHcp(15, 16);
                mTp(15, 17);
                m_r.m_gameForcing = true;
            } else {
                mHcp(17, 19);
                mTp(17, 20);
            }
        } else {
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != m_p)
                    mLenMin(s, two ? 1 : 2);
            // A notrump range starting above 12 makes 2NT the weak call, at most 14 HCP, and 3NT
            // 15 or more. With a 12-14 range, 2NT is 15 to 17 and 3NT 18 or more.
            if (low > 12)
                two ? mHcpMax(14) : mHcpMin(15);
            else
                two ? mHcp(high + 1, high + 3) : mHcpMin(high + 4);
        }
        return mDone();
    }
    if (bid && t != m_o && t != m_p && t != NOTRUMP) {
        mShows(t);
        mLenMin(t, 4);
        // Measured from partner's suit: after 1S and 2C the limit is 3C, so 3D is a jump that
        // forces to game.
        if (call > m_partner + 16) {
            mCode(MC_NEW_SUIT_JUMP);
            m_r.m_gameForcing = true;
            mTpMin(20);
        } else {
            mCode(MC_NEW_SUIT);
            // Measured from the own suit: after 1H and 2C, 2S passes 2H and is forcing, while 2D
            // is not. Opposite 10 shown points the floor is min(18, 16) = 16.
            if (call > m_own + 16) {
                // Or fewer, when partner's values make game.
                mTpMin(std::min(18, 26 - m_s.m_partnerShownPoints.m_min));
                m_r.m_forcing = true;
            } else if (level >= 3) {
                m_r.m_forcing = true;
            }
        }
        return mDone();
    }
    if (bid && t == m_p && level >= 3) {
        mCode(MC_RAISE);
        mShows(t);
        mLenMin(t, 4);
        level == 3 ? mTpMax(16) : mTpMin(17);
        return mDone();
    }
    mShowCall();
    return mDone();
}

// La Majeure's new suit while 2NT is open: above the own suit 18 points
// (a minor at the three level, when so marked, 20); below it at most 19
// at the two level, 20 at the three. The tree counts total points only,
// and its last scan bids a three-card suit when nothing else does.
bool CReading::mLaMajeureNewSuit(int t, int level, bool minorJumpAbove)
{
    mCode(MC_NEW_SUIT);
    mShows(t);
    mLenMin(t, 3);
    // With 1D as the opening, 2H is 18 or more, 2C at most 19 and 3C at least 20.
    if (t > m_o && !(minorJumpAbove && level == 3))
        mTpMin(18);
    else if (t < m_o && level == 2)
        mTpMax(19);
    else if (level == 3)
        mTpMin(20);
    return mDone();
}

// La Majeure's suits from first to last below the own suit, still open at
// 2NT, that the call passed over: three cards at most. A suit the
// opponents have shown (a negative double's) is not one the tree would
// bid, so it keeps its length.
void CReading::mCapBelowOwn(int first, int last)
{
    // After a spade opening, any call that passes over an available 2H leaves hearts at three.
    // After a heart opening the majors' pass changes nothing, as no major ranks below hearts.
    for (int s = first; s <= last; ++s)
        if (s < m_o && mLowestIn(s) <= BID(2, NOTRUMP) && m_s.m_unbidSuits[s])
            mLenMax(s, 3);
}

// The own suit again: tpMax 0 leaves the top open. The two-level rebid
// is also the tree's last call, so it has no floor of its own.
bool CReading::mOwnSuitRebid(int length, int tpMin, int tpMax)
{
    mCode(MC_OWN_SUIT_REBID);
    mShows(m_o);
    mLenMin(m_o, length);
    // A tpMin of 0 likewise leaves the floor unset.
    if (tpMin > 0)
        mTpMin(tpMin);
    if (tpMax > 0)
        mTpMax(tpMax);
    return mDone();
}

// Step 26: strong twos without weak twos.
bool CReading::mStrongTwo()
{
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int level = bid ? BID_LEVEL(call) : 0;
    if (mIsSuitBid(m_partner) && call == m_partner + 16) {
        mCode(MC_RAISE);
        mShows(m_p);
        // The length completes an eight-card fit: opposite five shown cards the raise promises
        // three.
        mLenMin(m_p, 8 - m_s.m_partnerShownLengths[m_p].m_min);
        return mDone();
    }
    if (bid && t == m_o && (level == 3 || level == 4)) {
        mCode(MC_OWN_SUIT_REBID);
        mShows(m_o);
        mLenMin(m_o, 6);
        return mDone();
    }
    // Which strain is excluded depends on partner's call: his own suit, clubs after a pass,
    // diamonds after a double, hearts after a redouble. After his 2NT no case holds, so new suits
    // go on to CSlamSnapshot.
    const bool natural = (mIsSuitBid(m_partner) && t != m_p) || (m_partner == PASS && t != CLUBS) ||
                         (m_partner == DOUBLE && t != DIAMONDS) || (m_partner == REDOUBLE && t != HEARTS);
    if (bid && (level == 2 || level == 3) && t != m_o && natural) {
        mShows(t);
        // Notrump is shown without a code or a length; index bounds on suits apply to real suits
        // only.
        if (t != NOTRUMP) {
            mCode(MC_NEW_SUIT);
            mLenMin(t, 4);
        }
        return mDone();
    }
    mShowCall();
    return mNarrowed<CSlamSnapshot>();
}

// Step 27: a one-level suit response, La Majeure.
bool CReading::mOneLevelLaMajeure()
{
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int level = bid ? BID_LEVEL(call) : 0;
    const int low = m_sys.mGet1NTRangeLow();
    const int high = m_sys.mGet1NTRangeHigh();
    const int twoLow = m_sys.mGet2NTRangeLow();
    // Four cards, with the points rising by level: at most 16, then 17 to 19, then 20 to 22.
    if (bid && t == m_p && m_p >= HEARTS) {
        mCode(MC_RAISE);
        mShows(t);
        mLenMin(t, 4);
        if (level == 2)
            mTpMax(16);
        else if (level == 3)
            mTp(17, 19);
        else if (level == 4)
            mTp(20, 22);
        return mDone();
    }
    // A jump again, the suit having been open at 3H or lower. Its 20 to 22 points match the direct
    // raise to game; the difference is the short suit.
    if (bid && call > BID(3, HEARTS) && t != NOTRUMP && t != m_p && t != m_o && mLowestIn(t) <= BID(3, HEARTS)) {
        mShows(t);
        mTp(20, 22);
        mLenMin(m_p, 4);
        mLenMax(t, 1);
        mCode(MC_SPLINTER, EXPLAIN_SPLINTER_BID);
        return mDone();
    }
    // Raise and splinter have taken the four-card support, so the calls below hold three at most.
    if (m_p >= HEARTS)
        mLenMax(m_p, 3);
    // The limit tells how cheaply the major could be bid. Up to 1NT it was open at the one level;
    // up to 2NT, tested later, at the two level.
    const auto newMajor = [&](TCall limit) { return bid && t >= HEARTS && t != NOTRUMP && t != m_o && mLowestIn(t) <= limit; };
    if (newMajor(BID(1, NOTRUMP))) {
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 4);
        if (level == 1) {
            mTpMax(19);
        } else if (level == 2) {
            // The jump has two alternatives: four cards with 20 points, or exactly three with 18.
            // The second is copied from the first and added after mPlain has written it.
            mTpMin(20);
            // Or three cards and 18 points: the tree's last scan.
            CMeaning three = m_m;
            three.m_lengthRanges[t] = TRange(3, 3);
            three.m_tpRange.m_min = 18;
            mPlain();
            m_r.mAddMeaning(three);
            return true;
        }
        return mDone();
    }
    // A major still open at the one level was passed over. After 1C and 1D, a rebid such as 1NT
    // denies four cards in hearts and in spades.
    for (int s = HEARTS; s <= SPADES; ++s)
        if (mLowestIn(s) <= BID(1, NOTRUMP))
            mLenMax(s, 3);
    if (newMajor(BID(2, NOTRUMP))) {
        return mLaMajeureNewSuit(t, level, false);
    }
    mCapBelowOwn(HEARTS, SPADES);
    if (call == BID(1, NOTRUMP) || call == BID(2, NOTRUMP)) {
        const bool one = call == BID(1, NOTRUMP);
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        mNotrumpLengths();
        // 2NT up to the 22 HCP below the 2C opening: the tree also rebids
        // it with the 2NT opening's points and a five-card major.
        if (low > 12)
            one ? mHcpMax(low - 1) : mHcp(high + 1, std::max(twoLow - 1, 22));
        else
            one ? mHcp(high + 1, high + 3) : mHcp(high + 4, std::max(twoLow - 1, 22));
        // Must follow the HCP bounds, as it reads the maximum just set: 1NT with a 15-17 range
        // stops at 14 HCP and so at 15 total points.
        mTpMax(m_m.m_hcpRange.m_max + 1);
        return mDone();
    }
    if (call == BID(3, NOTRUMP)) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        // Partner's shown minimum is completed to 25: opposite 6 HCP, 3NT needs 19.
        mHcpMin(25 - m_s.m_partnerShownHcp.m_min);
        return mDone();
    }
    // These slam bids, like a pass or double at the end of the step, leave the record without an
    // alternative.
    if (call == BID(6, NOTRUMP) || call == BID(7, NOTRUMP))
        return mEmpty();
    if (bid && t == m_o && level == 3 && mLowestIn(m_o) <= BID(2, NOTRUMP))
        return mOwnSuitRebid(6, 18, 0);
    if (bid && t <= DIAMONDS && t == m_p) {
        mCode(MC_RAISE);
        mShows(t);
        mLenMin(t, 4);
        if (level == 2)
            mTpMax(16);
        else if (level == 3)
            mTp(17, 19);
        return mDone();
    }
    if (bid && t <= DIAMONDS && t != m_o && mLowestIn(t) <= BID(2, NOTRUMP)) {
        return mLaMajeureNewSuit(t, level, false);
    }
    mCapBelowOwn(CLUBS, DIAMONDS);
    // The own suit again at two has no top: the tree jumps only on the
    // strong suit.
    if (bid && t == m_o && level == 2)
        return mOwnSuitRebid(5, 14, 0);
    if (bid) {
        mShows(t);
        return mDone();
    }
    return mEmpty();
}

// Step 28: a one-level suit response in the other systems.
bool CReading::mOneLevelNatural()
{
    // The branches run from support for partner's major through new majors and the own major to
    // minors, notrump and pass. The caps set between them describe hands that an earlier branch
    // would have taken.
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int level = bid ? BID_LEVEL(call) : 0;
    const int low = m_sys.mGet1NTRangeLow();
    const int high = m_sys.mGet1NTRangeHigh();
    const int twoLow = m_sys.mGet2NTRangeLow();
    const bool walsh = m_sys.mIsWalshOn() && !m_s.m_reservedFlag;
    const bool acol12 = m_sys.mIsAcol() && low == 12 && !m_sys.mIsCrowhurst();
    const auto unbid = [this](int s) { return m_s.m_unbidSuits[s]; };
    if (m_p >= HEARTS) {
        if (bid && call > BID(3, HEARTS) && t != NOTRUMP && t != m_p && t != m_o && m_sys.mIsSplintersOn() &&
            mLowestIn(t) <= BID(3, HEARTS)) {
            mShows(t);
            mTpMin(20);
            mLenMin(m_p, 4);
            mLenMax(t, 1);
            mCode(MC_SPLINTER, EXPLAIN_SPLINTER_BID);
            return mDone();
        }
        if (bid && t == m_p && level >= 2 && level <= 4) {
            mCode(MC_RAISE);
            mShows(t);
            mLenMin(m_p, 4);
            mTpMin(level == 3 ? 17 : level == 4 ? 20 : 0);
            if (level == 2)
                mTpMax(16);
            return mDone();
        }
        // Other calls deny four-card support only if the two-level raise was still legal.
        if (BID(2, m_p) >= m_lowest)
            mLenMax(m_p, 3);
    }
    if (call == BID(1, HEARTS) || call == BID(1, SPADES)) {
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 4);
        // Up to 21: a hand too short in the own suit to reverse or jump
        // shows its major first.
        mTpMax(21);
        // Majors are bid up the line, so 1S with 1H still open denies four hearts.
        if (call == BID(1, SPADES) && m_lowest <= BID(1, HEARTS))
            mLenMax(HEARTS, 3);
        if (walsh)
            mLenMin(m_o, 5);
        return mDone();
    }
    // A jump is at least one level above the cheapest legal bid. After 1C and 1D that bid is 1H,
    // so 2H and 2S qualify. After 1D and 1S it is 1NT, so 2H falls to the next branch and 3H is
    // the jump.
    if ((call == BID(2, HEARTS) || call == BID(2, SPADES) || call == BID(3, HEARTS) || call == BID(3, SPADES)) &&
        call >= m_lowest + 16 && unbid(t)) {
        m_r.m_gameForcing = true;
        mCode(MC_NEW_SUIT_JUMP);
        mShows(t);
        mLenMin(t, 4);
        mLenMin(m_o, 5);
        mTpMin(19);
        mHcpMin(17);
        // The jump in spades passed over an equally available jump in hearts, which denies four of
        // them.
        if (unbid(HEARTS) && ((call == BID(2, SPADES) && m_lowest + 16 <= BID(2, HEARTS)) ||
                              (call == BID(3, SPADES) && m_lowest + 16 <= BID(3, HEARTS))))
            mLenMax(HEARTS, 3);
        return mDone();
    }
    // No longer a jump, since the major could not be bid at the one level, but it ranks above the
    // own suit and so is forcing.
    if (((call == BID(2, SPADES) && m_lowest > BID(1, SPADES)) || (call == BID(2, HEARTS) && m_lowest > BID(1, HEARTS))) &&
        unbid(t) && t > m_o) {
        m_r.m_forcing = true;
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 4);
        mLenMin(m_o, 5);
        // From 16 points: 16 HCP reverse in a four-card suit.
        mTpMin(16);
        mHcpMin(15);
        if (call == BID(2, SPADES) && unbid(HEARTS) && m_lowest <= BID(2, HEARTS))
            mLenMax(HEARTS, 3);
        return mDone();
    }
    // Handled before the majors are capped, since a repeated major promises six cards: at most 16
    // points at two, 17 at three, 20 at four.
    if (m_o >= HEARTS && bid && t == m_o && level >= 2 && level <= 4) {
        mCode(level == 2 ? MC_OWN_SUIT_REBID : MC_OWN_SUIT_HIGHER_REBID);
        mShows(m_o);
        mLenMin(m_o, 6);
        if (level == 2)
            mTpMax(16);
        else
            mTpMin(level == 3 ? 17 : 20);
        return mDone();
    }
    for (int s = HEARTS; s <= SPADES; ++s)
        if (mLowestIn(s) <= BID(1, NOTRUMP))
            mLenMax(s, 3);
    if (m_p <= DIAMONDS) {
        if (bid && t == m_p && (level == 2 || level == 3)) {
            mCode(MC_RAISE);
            mShows(t);
            mLenMin(m_p, 4);
            level == 2 ? mTpMax(16) : mTpMin(17);
            return mDone();
        }
        // As with a major, four-card support is denied only where the raise to two was open.
        if (BID(2, m_p) >= m_lowest)
            mLenMax(m_p, 3);
    }
    if ((call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) && unbid(t)) {
        m_r.m_gameForcing = true;
        mCode(MC_NEW_SUIT_JUMP);
        mShows(t);
        mLenMin(t, 4);
        // 19 points, as for the jump in a major, by the points alone.
        mTpMin(19);
        return mDone();
    }
    // Ranking below the own suit makes this the non-forcing new suit, up to 19 points. The length
    // of the own suit is five, or four in the two cases tested below.
    if ((call == BID(2, CLUBS) || call == BID(2, DIAMONDS)) && t < m_o && unbid(t)) {
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 4);
        mTpMax(19);
        // Acol opens a four-card major and may rebid a four-card minor
        // beside it.
        if ((m_own == BID(1, DIAMONDS) && call == BID(2, CLUBS)) || (m_sys.mIsAcol() && m_o >= HEARTS))
            mLenMin(m_o, 4);
        else
            mLenMin(m_o, 5);
        return mDone();
    }
    // The remaining two-level minor, diamonds above a club opening, is forcing with at least 17
    // points and 15 HCP.
    if (m_own == BID(1, CLUBS) && call == BID(2, DIAMONDS) && unbid(DIAMONDS)) {
        m_r.m_forcing = true;
        mCode(MC_NEW_SUIT);
        mShows(DIAMONDS);
        mLenMin(DIAMONDS, 4);
        mTpMin(17);
        mHcpMin(15);
        return mDone();
    }
    if (m_o <= DIAMONDS) {
        if (bid && t == m_o && (level == 2 || level == 3)) {
            mCode(level == 2 ? MC_OWN_SUIT_REBID : MC_OWN_SUIT_HIGHER_REBID);
            mShows(m_o);
            mLenMin(m_o, 5);
            if (level == 2)
                mTpMax(16);
            else
                mTpMin(17);
            return mDone();
        }
        // If two of the own minor was open and not chosen, the later calls hold no six-card suit.
        if (BID(2, m_o) >= m_lowest)
            mLenMax(m_o, 5);
    }
    // With walsh set, a major bid at the one level promised five cards in the own suit. A notrump
    // rebid may therefore still hold four cards in a major it skipped, and this must run after the
    // cap of three to widen it.
    const auto walshMajors = [&] {
        if (!walsh)
            return;
        if (mLowestIn(HEARTS) == BID(1, HEARTS))
            mLenMax(HEARTS, 4);
        if (mLowestIn(SPADES) == BID(1, SPADES))
            mLenMax(SPADES, 4);
    };
    if (call == BID(1, NOTRUMP)) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        walshMajors();
        if (low > 12) {
            // Up to the bottom of the range, which an unbalanced hand may
            // hold, with its distribution.
            mTpMax(low + 2);
            // With a range from 15, 1NT is at most 15 HCP and 17 total points. A 12-14 range takes
            // the other branch and gives 15 to 17 HCP.
            mHcpMax(low);
        } else {
            mHcp(high + 1, high + 3);
        }
        // Replaces the bounds just set, so it has to come after them: the minimum falls from above
        // the notrump range to its bottom, 12.
        if (acol12) {
            // Also the unbalanced opening of 12 to 14 without a suit to show.
            mHcp(low, 16);
            mTpMax(17);
        }
        return mDone();
    }
    if (call == BID(2, NOTRUMP)) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            // A suit already capped below five keeps its cap and only gains a floor of two cards.
            if (m_m.m_lengthRanges[s].m_max >= 5)
                mLen(s, 2, 5);
            else
                mLenMin(s, 2);
        }
        walshMajors();
        m_m.m_trumpMark4 = 1;
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        if (acol12) {
            mHcp(17, 18);
            mTp(17, 19);
        } else {
            // With a 15-17 notrump and a 2NT opening from 20, the rebid is 18 or 19 HCP. A 12-14
            // range also starts at 14 + 4 = 18.
            if (low > 12)
                mHcp(high + 1, twoLow - 1);
            else
                mHcp(high + 4, twoLow - 1);
            // Reads the HCP minimum set just before; the ceiling is the bottom of the 2NT opening,
            // one more than the HCP maximum.
            mTp(m_m.m_hcpRange.m_min, twoLow);
        }
        return mDone();
    }
    if (call == BID(3, NOTRUMP)) {
        mShows(NOTRUMP);
        if (low == 12)
            mHcp(19, 20);
        else if (low < 15)
            mHcp(high + 1, 20);
        else
            mHcp(high + 1, high + 2);
        // Narrows the 19 to 20 just set for a range from 12 down to exactly 19 HCP.
        if (acol12) {
            mHcp(19, 19);
            mTpMax(20);
        }
        return mDone();
    }
    if (bid) {
        mShows(t);
        return mDone();
    }
    if (call == PASS) {
        // The dearer the cheapest legal bid, the more a pass may hide. From 2NT up it may hold the
        // top of the notrump range, or 16 with a range from 12. Between 1NT and 2S the cap is 13,
        // or 11 with a range from 12. Below that no cap is set.
        if (m_lowest > BID(2, SPADES)) {
            const int cap = low == 12 ? 16 : high;
            mTpMax(cap);
            mHcpMax(cap);
        } else if (m_lowest > BID(1, SPADES)) {
            const int cap = low == 12 ? 11 : 13;
            mTpMax(cap);
            mHcpMax(cap);
        }
    }
    return mDone();
}

// Step 30: inverted minor raises.
bool CReading::mInvertedRaise()
{
    // Four tables follow, split by a single or jump raise and by whether the right-hand opponent
    // called. The same bid can change meaning between them, because a pass is a real choice once
    // an opponent has acted. Several floors are relative to the points the opening has already
    // shown.
    const TCall call = m_call;
    const bool bid = IsBid(call);
    const int t = bid ? BID_STRAIN(call) : NOTRUMP;
    const int ownMinimum = m_s.m_ownShownPoints.m_min;
    const int high = m_sys.mGet1NTRangeHigh();
    const bool single = m_partner == m_own + 16;
    const bool rhoCalled = m_rho != PASS;
    const auto threeNotrump = [&](int floorHigh, int floor) {
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        mEverySuit(2, 5);
        // The floor starts above the 1NT opening when that reaches high enough. With limits 15 and
        // 16, a 15-17 range gives 18 and a 12-14 range gives 16.
        mHcp(high > floorHigh ? high + 1 : floor, m_sys.mIsWeakTwos() ? 20 : 21);
    };
    const auto newSuitCheapest = [&] { return bid && t != NOTRUMP && t != m_o && call == mLowestIn(t); };
    if (single && rhoCalled) {
        if (call == m_partner + 16) {
            mCode(MC_OWN_SUIT_REBID);
            mShows(m_o);
            mLenMin(m_o, 4);
            // In competition three of the minor shows extras: 14 points when the opening showed
            // 12. Without a call on the right the same bid is the minimum, at most 13.
            mTpMin(ownMinimum + 2);
        } else if (call == DOUBLE) {
            mCode(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
            // The floor falls by four points a level: 18 against a two-level suit, 14 against a
            // three-level one. Against notrump no floor is set.
            if (!(IsBid(m_rho) && BID_STRAIN(m_rho) == NOTRUMP) && IsBid(m_rho))
                mTpMin(26 - 4 * BID_LEVEL(m_rho));
        } else if (call == REDOUBLE) {
            mCode(MC_STRENGTH_REDOUBLE, EXPLAIN_STRONG);
            mTp(14, 17);
            mHcpMax(15);
            mLenMax(m_o, 3);
        } else if (call == BID(3, NOTRUMP)) {
            threeNotrump(15, 16);
        } else if (call == BID(2, NOTRUMP)) {
            mShows(NOTRUMP);
            mLenMax(m_o, 3);
        } else if (bid && t == NOTRUMP) {
        } else if (call == m_partner + 64 || call == m_partner + 48 || call == m_partner + 32) {
            mCode(MC_OWN_SUIT_REBID);
            mShows(m_o);
            mLenMin(m_o, 4);
            if (call == m_partner + 64)
                mTpMin(22);
            else if (call == m_partner + 48)
                mTpMin(BID(5, m_o) == mLowestIn(m_o) ? 16 : 18);
            else
                mTpMin(16);
        } else if (bid && call >= BID(4, CLUBS) && call <= BID(5, CLUBS) && t != m_o) {
            mCode(MC_NEW_SUIT);
            mShows(t);
            mLenMin(m_o, 4);
            mLenMin(t, 4);
            mTpMin(18);
        } else if (newSuitCheapest()) {
            mCode(MC_NEW_SUIT);
            mShows(t);
            mLenMin(m_o, 4);
            mLenMin(t, 4);
            mTpMin(16);
        } else if (bid) {
            mShows(t);
            mTpMin(ownMinimum + 2);
        } else if (call == PASS && m_rho < BID(2, NOTRUMP)) {
            // The counterpart of the floor for bidding on: with 12 shown, a pass holds at most 13.
            // Over 2NT or higher it says nothing about points.
            mTpMax(ownMinimum + 1);
        }
        return mDone();
    }
    if (single) {
        if (call == m_partner + 16) {
            mCode(MC_OWN_SUIT_REBID);
            mShows(m_o);
            mLenMin(m_o, 4);
            // Uncontested, the return to three of the minor is the weak call, and new suits start
            // one point above its ceiling.
            mTpMax(ownMinimum + 1);
        } else if (call == BID(2, NOTRUMP)) {
            mHcpMax(15);
            mShows(NOTRUMP);
        } else if (call == BID(3, NOTRUMP)) {
            threeNotrump(15, 16);
        } else if (newSuitCheapest()) {
            // The longest side suit: three cards where none has four.
            mCode(MC_NEW_SUIT);
            mShows(t);
            mLenMin(m_o, 4);
            mLenMin(t, 3);
            mTpMin(ownMinimum + 2);
        } else if (bid) {
            mShows(t);
            mTpMin(ownMinimum + 2);
        } else if (call == PASS) {
            if (m_s.m_numberOfCalls >= 6 && m_s.m_callBack6 == PASS)
                mTpMax(ownMinimum);
            else
                mTpMin(ownMinimum + 2);
        }
        return mDone();
    }
    if (rhoCalled) {
        if (call == REDOUBLE) {
            mCode(MC_STRENGTH_REDOUBLE, EXPLAIN_STRONG);
            mTp(16, 19);
            mHcpMax(17);
        } else if (call == DOUBLE) {
            mCode(MC_PENALTY_DOUBLE, EXPLAIN_FOR_PENALTY);
            // Four points more than after the single raise: 18 against a three-level suit, 14
            // against a four-level one.
            if (!(IsBid(m_rho) && BID_STRAIN(m_rho) == NOTRUMP) && IsBid(m_rho))
                mTpMin(30 - 4 * BID_LEVEL(m_rho));
        } else if (call == BID(3, NOTRUMP)) {
            threeNotrump(17, 18);
        } else if (call == m_partner + 32) {
            mShows(m_o);
            mCode(MC_OWN_SUIT_REBID, EXPLAIN_PREEMPTIVE_RERAISE);
            if (m_rho == DOUBLE) {
                mLenMin(m_o, 6);
                mTpMax(19);
            }
        } else if (call == m_partner + 16) {
            // Four of the minor needs one card fewer than five of it, with the same ceiling of 19.
            mCode(MC_OWN_SUIT_REBID, EXPLAIN_PREEMPTIVE_RERAISE);
            mShows(m_o);
            mLenMin(m_o, 5);
            mTpMax(19);
        } else if (bid && t != NOTRUMP && t != m_o && call > BID(3, m_o) && call < BID(4, m_o)) {
            mCode(MC_NEW_SUIT);
            mShows(t);
            mLenMin(m_o, 4);
            mLenMin(t, 4);
            mTpMin(20);
        } else if (bid) {
            // Any other bid opposite the jump raise needs 20 points, the first value above the
            // ceiling of the reraises and the pass.
            mTpMin(20);
            mShows(t);
        } else if (call == PASS) {
            mTpMax(19);
        }
        return mDone();
    }
    if (call == BID(3, NOTRUMP)) {
        threeNotrump(17, 18);
    } else if (newSuitCheapest()) {
        // The suit promises four cards, where the same bid after an uncontested single raise may
        // hold three.
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 4);
        mTpMin(20);
    } else if (call == m_partner + 32 || call == m_partner + 16) {
        mCode(MC_OWN_SUIT_REBID);
        mShows(m_o);
        // Five cards for four of the minor and six for five of it.
        mLenMin(m_o, call == m_partner + 32 ? 6 : 5);
        mTpMax(19);
    } else if (bid) {
        mTpMin(20);
        mShows(t);
    } else if (call == PASS) {
        // A fifth card would have gone on to four of the minor, so the uncontested pass denies it;
        // its points stay open.
        mLenMax(m_o, 4);
    }
    return mDone();
}

} // namespace openrbd
