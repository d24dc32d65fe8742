/*
 * Turns the opener's second call into limits on points, suit lengths and aces. mInterpretCall
 * builds one CReading around the snapshot and runs mRead, which tries the case readers in turn; a
 * reader that returns true ends the chain. The readers gather limits in m_m and write codes and
 * forcing flags to m_r, and the paths that return false do so before touching either, so a
 * rejected case leaves nothing behind for the next. Calls are compared as numbers in which one
 * strain is 1 and one level is 16, so m_own + 16 is the opening suit bid one level higher.
 */
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// What the opener's second call shows: one chain of cases in a fixed order,
// the first that matches giving the reading. First the conventions (slam
// calls, support and maximal overcall doubles, game tries and reraises
// after a single major raise, splinters, weak jump shifts), then the
// artificial and two-level openings, the hand-over of competitive auctions,
// the notrump openings, and last the one-level suit openings
// (Readings.cpp).

#include "flowcharts/OpenRbd/Reading.h"

namespace openrbd {

bool CReading::mIsSuitBid(TCall c)
{
    return IsBid(c) && BID_STRAIN(c) != NOTRUMP;
}

// Pass, double and redouble name no strain, so they must not reach BID_STRAIN and leave the hand
// as it was.
void CReading::mShowCall()
{
    if (IsBid(m_call))
        mShows(BID_STRAIN(m_call));
}

void CReading::mEverySuit(int min, int max)
{
    for (int s = CLUBS; s <= SPADES; ++s)
        mLen(s, min, max);
}

// A suit that may still be longer than four is set to two to five cards. One already limited to
// four or fewer keeps its upper limit and only gains the minimum of two, so the notrump reading
// never widens what was known.
void CReading::mNotrumpLengths()
{
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (m_m.m_lengthRanges[s].m_max > 4)
            mLen(s, 2, 5);
        else
            mLenMin(s, 2);
    }
}

// Limits the two hands together to two aces. If partner can hold at most one, this hand is capped
// at 2 - 1 = 1; if partner may hold three or more, the subtraction would go negative, so the cap
// is left alone.
void CReading::mAcesRule()
{
    const int partnerAces = m_s.m_shownMeanings[m_s.m_partner].m_aceCount.m_max;
    if (partnerAces <= 2)
        m_m.m_aceCount.m_max = 2 - partnerAces;
}

// Codes and flags go straight into m_r, while the limits build up in m_m and are handed over here.
CEngineCallInfo& CReading::mPlain()
{
    m_r.mSetMeaning(m_m);
    return m_r;
}

// Both codes are set together, so the last mCode on a path decides both.
void CReading::mCode(int code, int second)
{
    m_r.m_meaningCode = code;
    m_r.m_secondCode = second;
}

// Steps 1 to 8: the conventions.
bool CReading::mConventional()
{
    const TCall call = m_call;
    // Must come before the ace ask below, which would otherwise take 5NT as well.
    if (m_sys.mIsGsfOn() && call == BID(5, NOTRUMP))
        return mWhole<CSlamSnapshot>();
    // Five of a major counts as voluntary only if four was still open to the bidder, or if 4H or
    // 4S was itself the last bid and is being raised. When the opponents have pushed past four,
    // the bid falls through to the later cases.
    if (m_sys.mIsVoluntaryOn() &&
        ((call == BID(5, HEARTS) && (m_lowest <= BID(4, HEARTS) || m_s.m_lastBid == BID(4, HEARTS))) ||
         (call == BID(5, SPADES) && (m_lowest <= BID(4, SPADES) || m_s.m_lastBid == BID(4, SPADES)))))
        return mWhole<CSlamSnapshot>();
    // The auction 2C - 2NT is left out, so that 4NT over it can reach the strong 2C reading, where
    // it is a natural bid with a point count.
    if ((call == BID(4, NOTRUMP) || call == BID(5, NOTRUMP)) &&
        !(m_own == BID(2, CLUBS) && m_partner == BID(2, NOTRUMP))) {
        mCode(MC_ACE_ASK, EXPLAIN_BLACKWOOD);
        return mDone();
    }
    // Applies while the right-hand opponent's call is anywhere from a double up to 2H and
    // partner's major is known only to be four cards long. The double or redouble then shows
    // exactly three, neither more nor fewer.
    if (m_sys.mIsSupportDoublesOn() && m_rho >= DOUBLE && m_rho <= BID(2, HEARTS) &&
        ((m_partner == BID(1, HEARTS) && m_s.m_partnerShownLengths[HEARTS].m_min == 4) ||
         (m_partner == BID(1, SPADES) && m_s.m_partnerShownLengths[SPADES].m_min == 4)) &&
        (call == DOUBLE || call == REDOUBLE)) {
        mCode(MC_SUPPORT_DOUBLE, call == DOUBLE ? EXPLAIN_SUPPORT_DOUBLE : EXPLAIN_SUPPORT_REDOUBLE);
        m_r.m_forcing = true;
        mLen(m_p, 3, 3);
        return mDone();
    }
    const bool oneMajor = m_own == BID(1, HEARTS) || m_own == BID(1, SPADES);
    // The overcall must sit directly below three of our major: after 1S (2H) 2S (3H), 3H is 2S +
    // 15 and leaves no bid under 3S for a game try. The double takes over that task with 17 to 18
    // points, and 3S merely competes with 15 to 16.
    if (m_sys.mIsMaximalOvercallDoublesOn() && (call == DOUBLE || call == BID(3, m_o)) && oneMajor &&
        m_lho != PASS && m_partner == m_own + 16 && m_rho == m_partner + 15) {
        if (call == DOUBLE) {
            mTp(17, 18);
            mCode(MC_MAXIMAL_OVERCALL_DOUBLE, EXPLAIN_MAXIMAL_OVERCALL_DOUBLE);
        } else {
            mTp(15, 16);
            mShows(m_o);
        }
        return mDone();
    }
    // A false answer here does not end the search; the splinter and jump shift cases still get
    // their turn.
    if (oneMajor && m_partner == m_own + 16 && mSingleMajorRaise())
        return true;
    // The test m_p != m_o keeps a plain raise such as 1H - 4H out of the splinters. The bid m_own
    // + 48 is four of the opened major, a sign-off capped at 18 points; any other call is treated
    // as a move towards slam.
    if (m_sys.mIsSplintersOn() && m_o > DIAMONDS &&
        (m_partner == BID(3, SPADES) || (m_partner >= BID(4, CLUBS) && m_partner <= BID(4, HEARTS))) &&
        m_p != m_o && m_lho <= DOUBLE && oneMajor) {
        if (call == m_own + 48) {
            mTpMax(18);
            mShows(m_o);
            return mDone();
        }
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    return mWeakJumpShift();
}

// Step 6: after a single raise of a one-level major.
bool CReading::mSingleMajorRaise()
{
    const TCall call = m_call;
    const bool longTries = m_sys.mHasLongSuitGameTries();
    const bool shortTries = m_sys.mHasShortSuitGameTries();
    const bool preempt = m_sys.mIsPreemptiveReraisesOn();
    if (call == BID(4, m_o)) {
        mCode(MC_RAISE);
        mTpMin(19);
        mShows(m_o);
        return mDone();
    }
    // Once the right-hand opponent has bid, the cheapest bid is a general game try that says
    // nothing about its own strain. It has to be tested before the long and short suit tries,
    // which would read a length into the suit.
    if (m_rho > DOUBLE && call == m_lowest && (longTries || shortTries) && BID_STRAIN(call) != m_o) {
        mCode(MC_GAME_TRY, EXPLAIN_TRIAL_BID);
        mShows(m_o);
        mTp(17, 18);
        return mDone();
    }
    if (call == BID(2, NOTRUMP)) {
        // With both kinds of try in use, 2NT depends on the major. After 1H - 2H the 2S bid is
        // taken for the short suit try, so 2NT stands in as the long suit try in spades, with at
        // least three of them; after 1S - 2S it announces a short suit not yet named.
        if (longTries && shortTries) {
            mTp(17, 18);
            if (m_own == BID(1, HEARTS)) {
                mCode(MC_LONG_SUIT_GAME_TRY, EXPLAIN_LONG_HELP_SUIT_GAME_TRY);
                mShows(HEARTS);
                for (int s : {CLUBS, DIAMONDS, SPADES})
                    mLenMin(s, 2);
                mLenMin(SPADES, 3);
            } else {
                mCode(MC_SHORT_SUIT_GAME_TRY, EXPLAIN_SHORT_SUIT_GAME_TRY);
                mShows(SPADES);
            }
            return mDone();
        }
        if (preempt) {
            mCode(MC_GAME_TRY, EXPLAIN_TRIAL_BID);
            mShows(m_o);
            // Denies four cards in the suits that could have been bid below three of the major.
            // After 1S - 2S these are clubs, diamonds and hearts; spades escape because 3S is not
            // below itself.
            for (int s = CLUBS; s <= SPADES; ++s)
                if (mLowestIn(s) < BID(3, m_o))
                    mLenMax(s, 3);
            mTpMin(17);
            return mDone();
        }
        return false;
    }
    if (mIsSuitBid(call) && BID_STRAIN(call) != m_o && (preempt || longTries || shortTries)) {
        const int t = BID_STRAIN(call);
        // The counterpart of the 2NT case above: 2S over 2H is the short suit try here, so it must
        // be caught before the long suit branch gives it three spades.
        if (longTries && shortTries && m_partner == BID(2, HEARTS) && call == BID(2, SPADES)) {
            mCode(MC_SHORT_SUIT_GAME_TRY, EXPLAIN_SHORT_SUIT_GAME_TRY);
            mShows(HEARTS);
            mTp(17, 18);
        } else if (longTries) {
            mCode(MC_LONG_SUIT_GAME_TRY, EXPLAIN_LONG_HELP_SUIT_GAME_TRY);
            mTp(17, 18);
            mShows(m_o);
            // When short suit tries exist too, a long suit try also denies a singleton, so each
            // side suit gets at least two cards before the named suit is raised to three.
            if (shortTries)
                for (int s = CLUBS; s <= SPADES; ++s)
                    if (s != m_o)
                        mLenMin(s, 2);
            mLenMin(t, 3);
        } else if (shortTries) {
            mCode(MC_SHORT_SUIT_GAME_TRY, EXPLAIN_SHORT_SUIT_GAME_TRY);
            mTp(17, 18);
            mShows(m_o);
            mLenMax(t, 1);
        } else {
            mCode(MC_GAME_TRY, EXPLAIN_TRIAL_BID);
            mTpMin(17);
            // Hearts or spades are recorded as shown only if 2NT is no longer available, as when
            // an overcall of 3C makes 3NT the cheapest notrump.
            if (mLowestIn(NOTRUMP) > BID(2, NOTRUMP))
                mShows(m_o);
        }
        return mDone();
    }
    if (!preempt)
        return false;
    // Without a bid on the right, the choice between three of the major and pass turns on length:
    // six cards reraise, at most five pass. Both deny more than 16 points, since stronger hands
    // have a game try or game.
    if (m_rho <= DOUBLE) {
        if (call == BID(3, m_o)) {
            mCode(MC_PREEMPTIVE_RERAISE, EXPLAIN_PREEMPTIVE_RERAISE);
            mShows(m_o);
            mLenMin(m_o, 6);
            mTpMax(16);
            return mDone();
        }
        if (call == PASS) {
            mLenMax(m_o, 5);
            mTpMax(16);
            return mDone();
        }
        return false;
    }
    if (call == BID(3, m_o)) {
        mCode(MC_PREEMPTIVE_RERAISE, EXPLAIN_PREEMPTIVE_RERAISE);
        mShows(m_o);
        // If a cheaper bid was free, a stronger hand could have used it as a game try, so 3S is
        // capped at 16. After 1S - 2S (3H) the cheapest bid is 3S itself, and bidding it says
        // nothing about the upper limit.
        if (m_lowest < BID(3, m_o))
            mTpMax(16);
        return mDone();
    }
    if (call == PASS) {
        // A pass limits the hand only while three of the major was still possible. If the opponent
        // bid higher than that, passing denies nothing and no limit is set.
        if (BID(3, m_o) >= m_lowest) {
            mLenMax(m_o, 5);
            mTpMax(16);
        }
        return mDone();
    }
    return false;
}

// Step 8: partner's weak jump shift.
bool CReading::mWeakJumpShift()
{
    if (m_own > BID(1, SPADES) || !mIsSuitBid(m_partner) || m_p == m_o || m_s.m_callCodeBack2 == MC_BERGEN_RAISE ||
        m_s.m_callCodeBack2 == MC_SPLINTER)
        return false;
    // The jump is measured from the left-hand opponent's bid if there is one, otherwise from the
    // opening. Over 1H, 2S is 17 higher and counts only if the system plays weak jump shifts; 3S
    // is 33 higher, a double jump, and always counts.
    const TCall r = m_lho <= DOUBLE ? m_own : m_lho;
    if (!(m_partner > r + 32 || (m_sys.mIsWeakJumpShifts() && m_partner > r + 16)))
        return false;
    const TCall call = m_call;
    if (call == BID(2, NOTRUMP)) {
        mLenMin(m_p, 2);
        mShows(NOTRUMP);
        mTpMin(20);
    } else if (mIsSuitBid(call) && BID_STRAIN(call) == m_p) {
        mShows(m_p);
        const int level = BID_LEVEL(call);
        // Raising to three needs three cards, but higher raises settle for two and ask for points
        // instead: 22 for a major or 23 for a minor at the four level, 25 at the five level.
        if (level == 3) {
            mLenMin(m_p, 3);
        } else if (level == 4) {
            mLenMin(m_p, 2);
            mTpMin(m_p >= HEARTS ? 22 : 23);
        } else if (level == 5) {
            mLenMin(m_p, 2);
            mTpMin(25);
        }
    } else if (call == DOUBLE || call == REDOUBLE || IsBid(call)) {
        if (IsBid(call) && BID_STRAIN(call) != NOTRUMP) {
            const int t = BID_STRAIN(call);
            mLenMax(m_p, 1);
            mShows(t);
            // Going back to the own suit opposite a known long suit takes seven cards. A new suit
            // shows five, together with six in an opened major or five in an opened minor.
            if (t == m_o) {
                mLenMin(m_o, 7);
            } else {
                mLenMin(t, 5);
                mLenMin(m_o, m_o >= HEARTS ? 6 : 5);
            }
        } else if (IsBid(call)) {
            mShows(NOTRUMP);
        }
    } else if (m_partner <= BID(2, NOTRUMP) && BID(3, m_p) >= m_rho) {
        mLenMax(m_p, 2);
    }
    return mDone();
}

// Step 9: Benjamin twos.
bool CReading::mBenjamin()
{
    const TCall call = m_call;
    // From here on a strain is taken from the call, so anything that is not a bid leaves first.
    if (!IsBid(call))
        return mDone();
    const int t = BID_STRAIN(call);
    if (m_sys.mIsLaMajeure() && m_own == BID(2, CLUBS)) {
        if (mIsSuitBid(m_partner) && m_partner != BID(2, DIAMONDS) && call == mLowestIn(m_p)) {
            mCode(MC_RAISE);
            mShows(m_p);
            mLenMin(m_p, 3);
            return mDone();
        }
        mShows(t);
        if (t == NOTRUMP) {
            mCode(MC_NOTRUMP);
            mEverySuit(0, 5);
        } else {
            mCode(MC_NEW_SUIT);
            mLenMin(t, 5);
        }
        return mDone();
    }
    if (m_sys.mIsLaMajeure()) {
        mLaMajeureStrongRebid();
        return mDone();
    }
    // Partner's suit must be known to be at least five cards long. Without that, the cheapest bid
    // in it is read by the next branch as the opener's own five-card suit.
    if (mIsSuitBid(m_partner) && m_s.m_partnerShownLengths[m_p].m_min > 4 && call == mLowestIn(m_p)) {
        mCode(MC_RAISE);
        mShows(m_p);
        mLenMin(m_p, 3);
    } else if (t != NOTRUMP && call == mLowestIn(t)) {
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 5);
    } else if (call == BID(6, NOTRUMP)) {
        mCode(MC_NOTRUMP);
        // Aims at 32 points in the two hands: if partner has shown at least 8, the opener is given
        // 24 or more.
        mHcpMin(32 - m_s.m_partnerShownPoints.m_min);
        mShows(NOTRUMP);
    } else if (call == BID(2, NOTRUMP)) {
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        // Starts one point above the 2NT opening, as a hand inside that range would have opened
        // 2NT.
        mHcp(m_sys.mGet2NTRangeHigh() + 1, 24);
        mTpMax(25);
        mEverySuit(0, 4);
    } else if (call == BID(3, NOTRUMP) || call == mLowestIn(NOTRUMP)) {
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        mEverySuit(0, 4);
        // A floor of 25 applies only when a cheaper notrump was skipped. If an overcall made 3NT
        // the cheapest, the bid may be made on less.
        if (call != mLowestIn(NOTRUMP))
            mHcpMin(25);
    } else {
        mShows(t);
    }
    return mDone();
}

// The strong rebid of La Majeure's 2C and Benjamin 2D: a bid at its
// cheapest level is natural, four of a major and 3NT count aces.
void CReading::mLaMajeureStrongRebid()
{
    // Callers must pass in a bid, because the strain is read at once. The cheapest-level test goes
    // first, so 4H or 3NT that is the lowest bid in its strain does not set an ace limit.
    const TCall call = m_call;
    const int t = BID_STRAIN(call);
    mShows(t);
    if (call == mLowestIn(t)) {
        if (t == NOTRUMP) {
            mCode(MC_NOTRUMP);
            mEverySuit(1, 4);
        } else {
            mCode(MC_NEW_SUIT);
            mLenMin(t, 5);
        }
    } else if (call == BID(4, HEARTS) || call == BID(4, SPADES)) {
        mAcesRule();
        mCode(MC_NEW_SUIT);
        mLenMin(t, 7);
    } else if (call == BID(3, NOTRUMP)) {
        mAcesRule();
        mCode(MC_NOTRUMP);
        mLenMin(CLUBS, 1);
        mLenMin(DIAMONDS, 1);
        mLen(HEARTS, 1, 6);
        mLen(SPADES, 1, 6);
    }
}

// Step 10: the Multi family.
bool CReading::mMulti()
{
    const bool roman = m_sys.mIsMultiRoman();
    const TCall call = m_call;
    const auto weak = [&](int suit, int code, int second) {
        mCode(code, second);
        mShows(suit);
        mLenMin(suit, 6);
        mHcpMax(11);
        mTpMax(13);
    };
    // One card in the given suit and four in each of the others make 13, so the lengths are exact.
    const auto threeSuiter = [&](int singleton) {
        mHcp(17, 24);
        for (int s = CLUBS; s <= SPADES; ++s)
            mLen(s, s == singleton ? 1 : 4, s == singleton ? 1 : 4);
        mCode(MC_ROMAN_THREE_SUITER, EXPLAIN_ROMAN_SINGLETON_SHOWING);
    };
    const auto natural = [&](int suit, bool gameForcing) {
        m_m.m_tricksX2Range.m_min = 16;
        mTpMin(21);
        mShows(suit);
        mLenMin(suit, 5);
        mCode(MC_NEW_SUIT, EXPLAIN_STANDARD_ENGLISH_ACOL_LSM_STRONG);
        m_r.m_gameForcing = gameForcing;
    };
    // The strong hands from a first call up: S(C), then S(D) or N(C), S(H)
    // or N(D), S(S).
    const auto strongRun = [&](TCall first, bool gameForcing) {
        const TCall second = BID_STRAIN(first) == NOTRUMP ? BID(BID_LEVEL(first) + 1, CLUBS) : first + 1;
        // Over partner's 2H the run starts at 2NT. In the Roman form 2NT, 3C, 3D and 3H show
        // singletons in clubs, diamonds, hearts and spades; in the other forms 3C and 3D are
        // natural strong hands, while 2NT and 3H keep their singleton meaning.
        if (call == first)
            threeSuiter(CLUBS);
        else if (call == second)
            roman ? threeSuiter(DIAMONDS) : natural(CLUBS, gameForcing);
        else if (call == second + 1)
            roman ? threeSuiter(HEARTS) : natural(DIAMONDS, gameForcing);
        else if (call == second + 2)
            threeSuiter(SPADES);
        else
            return false;
        return true;
    };
    bool found = true;
    // Partner's 2H and 2S do not promise that suit, so passing 2H shows hearts and correcting to
    // 2S shows spades.
    if (m_partner == BID(2, HEARTS)) {
        if (call == PASS)
            weak(HEARTS, MC_PREFERENCE, EXPLAIN_PREFERENCE);
        else if (call == BID(2, SPADES))
            weak(SPADES, MC_RAISE, 0);
        else
            found = strongRun(BID(2, NOTRUMP), true);
    } else if (m_partner == BID(2, SPADES)) {
        if (call == PASS)
            weak(SPADES, MC_PREFERENCE, EXPLAIN_PREFERENCE);
        else if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS))
            natural(BID_STRAIN(call), true);
        else if (call == BID(3, HEARTS))
            weak(HEARTS, MC_RAISE, 0);
        else if (call == BID(3, NOTRUMP))
            threeSuiter(CLUBS);
        else if (call >= BID(4, CLUBS) && call <= BID(4, HEARTS))
            threeSuiter(BID_STRAIN(call) + 1);
        else
            found = false;
    } else if (m_partner == BID(2, NOTRUMP)) {
        if (call == BID(3, CLUBS) || call == BID(3, DIAMONDS)) {
            // The better weak hands bid a minor in place of their major, 3C for hearts and 3D for
            // spades, with 8 to 11 HCP. The weaker ones bid the major itself and are held to 7.
            weak(call == BID(3, CLUBS) ? HEARTS : SPADES, MC_NEW_SUIT, EXPLAIN_SHOWING_MEDIUM_STRENGTH);
            mHcp(8, 11);
            mTp(10, 13);
        } else if (call == BID(3, HEARTS) || call == BID(3, SPADES)) {
            weak(BID_STRAIN(call), MC_NEW_SUIT, EXPLAIN_WEAK);
            mHcpMax(7);
            mTpMax(9);
        } else {
            found = strongRun(BID(3, NOTRUMP), true);
        }
    } else if (m_partner == BID(4, CLUBS)) {
        // Over 4C the opener bids the suit below the real one, so 4D shows hearts and 4H shows
        // spades. Over 4D, handled next, the major is bid directly.
        if (call == BID(4, DIAMONDS) || call == BID(4, HEARTS))
            weak(call == BID(4, DIAMONDS) ? HEARTS : SPADES, MC_MULTI_TRANSFER_REPLY, EXPLAIN_MULTI_TRANSFER);
        else
            found = strongRun(BID(4, NOTRUMP), false);
    } else if (m_partner == BID(4, DIAMONDS)) {
        if (call == BID(4, HEARTS) || call == BID(4, SPADES))
            weak(BID_STRAIN(call), MC_NEW_SUIT, 0);
        else
            found = strongRun(BID(4, NOTRUMP), false);
    } else {
        found = false;
    }
    // Calls outside the scheme go to the constructive snapshot instead of being forced into one of
    // the hand types.
    if (!found)
        return mWhole<CConstr1Snapshot>();
    return mDone();
}

// Step 11: the opponents have called.
bool CReading::mInterference()
{
    const TCall call = m_call;
    // The pass simply leaves partner's penalty double or redouble in place, so no limit is drawn
    // from it.
    if (call == PASS && (m_s.m_callCodeBack2 == MC_PENALTY_DOUBLE || m_partner == REDOUBLE) && m_rho == PASS)
        return mDone();
    if (m_partner == PASS && m_own != BID(2, CLUBS))
        return mWhole<CSoloSnapshot>();
    if (m_rho == PASS) {
        if (m_s.m_callCodeBack2 == MC_NEGATIVE_DOUBLE || (m_s.mPartnerCallForcing() && m_s.mPartnerCallLeavesChart())) {
            mShowCall();
            return mNarrowed<CForcedSnapshot>();
        }
    }
    // The opponent's bid lies between partner's major and its raise to two, so that raise was
    // still available. Doubling instead shows exactly three cards and at least 17 points.
    if (m_sys.mIsLaMajeure() && (m_partner == BID(1, HEARTS) || m_partner == BID(1, SPADES)) &&
        m_rho > m_partner && m_rho < m_partner + 16 && call == DOUBLE) {
        mLen(m_p, 3, 3);
        mTpMin(17);
        return mDone();
    }
    // If the auction is still on the chart, false sends the call on to the uncontested readings in
    // mRead.
    if (m_s.mAuctionLeavesChart())
        return mWhole<CConstr1Snapshot>();
    return false;
}

// Steps 12 and 13: the own 1NT or 2NT.
bool CReading::mNotrumpOpening()
{
    const TCall call = m_call;
    const bool one = m_own == BID(1, NOTRUMP);
    const int low = m_sys.mGet1NTRangeLow();
    if (m_partner == BID(3, DIAMONDS) || m_partner == BID(3, HEARTS) || m_partner == BID(3, SPADES)) {
        if (call == BID(3, NOTRUMP)) {
            mShows(NOTRUMP);
            mCode(MC_NOTRUMP);
            mLenMax(m_p, 2);
        } else if (call == m_partner + 16) {
            mCode(MC_RAISE);
            mShows(m_p);
            mLenMin(m_p, 3);
        }
        return mDone();
    }
    // The limit for accepting a slam invitation: one point above the minimum for 1NT, a fixed 23
    // for 2NT.
    const int slamHcp = one ? low + 1 : 23;
    // The two answers to the 2NT invitation share one point. With a 1NT range starting at 15, 3NT
    // shows 16 or more and a pass at most 16, since a 16-count may go either way.
    if (one && m_partner == BID(2, NOTRUMP) && call == BID(3, NOTRUMP)) {
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
        mHcpMin(low + 1);
    } else if (one && m_partner == BID(2, NOTRUMP) && call == PASS) {
        mHcpMax(low + 1);
    } else if ((m_partner == BID(4, NOTRUMP) && call == BID(6, NOTRUMP)) ||
               (m_partner == BID(5, NOTRUMP) && call == BID(7, NOTRUMP))) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        mHcpMin(slamHcp);
    } else {
        mShowCall();
    }
    return mDone();
}

// Step 14: the own 3NT.
bool CReading::mThreeNotrump()
{
    const TCall call = m_call;
    if (m_sys.mIsAcol() || m_sys.mIsLaMajeure()) {
        // In these systems only partner's 4C, not overbid on the right, asks for the long minor.
        // Pass then shows seven clubs and 4D seven diamonds; other answers to 4C carry on to the
        // general cases below.
        if (!(m_partner == BID(4, CLUBS) && !IsBid(m_rho))) {
            mShowCall();
            return mDone();
        }
        if (call == PASS || call == BID(4, DIAMONDS)) {
            const int suit = call == PASS ? CLUBS : DIAMONDS;
            mCode(MC_PREFERENCE, call == PASS ? EXPLAIN_SHOWING_CLUBS : 0);
            mShows(suit);
            mLenMin(suit, 7);
            return mDone();
        }
    }
    if (m_partner >= BID(4, CLUBS) && m_partner <= BID(4, SPADES) && call != PASS) {
        mLenMin(m_p, 2);
        // Partner's shown minimum and the greatest length the opener may have in the suit are
        // taken off 34. With 8 points and up to five cards, the bid promises 34 - 8 - 5 = 21.
        mTpMin(34 - m_s.m_partnerShownPoints.m_min - m_s.m_ownShownLengths[m_p].m_max);
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    if ((m_partner == BID(4, NOTRUMP) && call == BID(6, NOTRUMP)) ||
        (m_partner == BID(5, NOTRUMP) && call == BID(7, NOTRUMP))) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        mHcpMin(27);
    } else {
        mShowCall();
    }
    return mDone();
}

// Step 16: the strong 2C with weak twos, in Acol or in Forum D.
bool CReading::mStrongTwoClubs()
{
    const TCall call = m_call;
    if (!IsBid(call))
        return mDone();
    const int t = BID_STRAIN(call);
    const TCall cheapestNotrump = mLowestIn(NOTRUMP);
    const auto balanced = [&] {
        mLen(CLUBS, 2, 5);
        mLen(DIAMONDS, 2, 5);
        mLen(HEARTS, 2, 4);
        mLen(SPADES, 2, 4);
    };
    if (m_sys.mIsForumD()) {
        mShows(t);
        if (t == NOTRUMP) {
            // No singleton and no five-card major: a long minor too.
            mTpMin(m_s.m_ownShownPoints.m_min + 2);
            mEverySuit(2, 13);
            mLenMax(HEARTS, 4);
            mLenMax(SPADES, 4);
            mCode(MC_NOTRUMP);
            // The cheapest notrump forces below game; 3NT (over partner's
            // positive 2NT) is game, which partner may pass.
            m_r.m_forcing = call == cheapestNotrump && call < BID(3, NOTRUMP);
        } else if (call < BID(4, HEARTS)) {
            mLenMin(t, 5);
            m_r.m_forcing = true;
        } else {
            mLenMin(t, 6);
            mTpMax(m_s.m_ownShownPoints.m_min + 1);
        }
        return mDone();
    }
    const int codeP = m_s.m_callCodeBack2;
    // These responses describe strength rather than a suit. They must be handled before the
    // support test, which could take the strain of the response for a real suit.
    if (codeP == MC_STEP_RESPONSE || codeP == MC_CONTROL_RESPONSE || codeP == MC_DOUBLE_NEGATIVE) {
        if (call == cheapestNotrump || call == BID(3, NOTRUMP)) {
            // If interference has made 3NT the cheapest notrump, this first test wins and the hand
            // stays at 24 or less; 25 to 27 needs a skipped 2NT.
            if (call == cheapestNotrump) {
                mHcpMax(24);
                mTpMax(25);
            } else {
                mHcp(25, 27);
                mTpMax(28);
            }
            mCode(MC_NOTRUMP);
            mShows(NOTRUMP);
            balanced();
            return mDone();
        }
        mShows(t);
        // A jump of exactly one level below 4H, such as 3S when 2S was available, sets trumps with
        // at least seven cards and forces to game. Other suit bids promise five and force for one
        // round.
        if (t != NOTRUMP && call == mLowestIn(t) + 16 && call < BID(4, HEARTS)) {
            mLenMin(t, 7);
            m_m.m_tricksX2Range.m_min = 16;
            mCode(MC_SUIT_SETTING_JUMP, EXPLAIN_SUIT_SETTING_JUMP);
            m_r.m_gameForcing = true;
        } else {
            if (t != NOTRUMP)
                mLenMin(t, 5);
            m_r.m_forcing = true;
            mCode(MC_NEW_SUIT);
        }
        return mDone();
    }
    // Holds the suit partner really has, or -1 for none. A 2D response is not counted as diamonds,
    // and 2NT stands for hearts when the double negative is played.
    int support = -1;
    if (mIsSuitBid(m_partner) && m_partner != BID(2, DIAMONDS))
        support = m_p;
    else if (m_partner == BID(2, NOTRUMP) && m_s.m_myProfile->m_conventions.mIsDoubleNegative())
        support = HEARTS;
    const bool partnerNotrump = IsBid(m_partner) && BID_STRAIN(m_partner) == NOTRUMP;
    // Checked ahead of the new suit branch, which tests the same cheapest level and would turn a
    // three-card raise into a five-card suit.
    if (support >= 0 && call == mLowestIn(support)) {
        mCode(MC_RAISE);
        mShows(support);
        mLenMin(support, 3);
        m_r.m_forcing = true;
    } else if (t != NOTRUMP && call == mLowestIn(t)) {
        mCode(MC_NEW_SUIT);
        mShows(t);
        mLenMin(t, 5);
        m_r.m_forcing = true;
    } else if (call == BID(6, NOTRUMP)) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        mHcpMin(32 - m_s.m_partnerShownPoints.m_min);
    } else if (call == BID(2, NOTRUMP)) {
        // By the HCP, also with a 4-4-4-1 that has no suit to show.
        mHcp(m_sys.mGet2NTRangeHigh() + 1, 24);
        mEverySuit(1, 5);
        mShows(NOTRUMP);
        mCode(MC_NOTRUMP);
    } else if (call == BID(3, NOTRUMP) || call == cheapestNotrump) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        // Over partner's notrump from the 2NT opening's floor: the 2C
        // opening by its playing tricks may hold no more.
        if (partnerNotrump)
            mHcpMin(m_sys.mGet2NTRangeLow());
        else if (call != cheapestNotrump)
            mHcpMin(25);
    } else if (call == BID(4, NOTRUMP) && partnerNotrump) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        mHcpMin(32 - m_s.m_partnerShownHcp.m_min);
    } else {
        mShows(t);
    }
    return mDone();
}

// Step 17: weak twos.
bool CReading::mWeakTwo()
{
    const TCall call = m_call;
    if (!m_s.mPartnerCallForcing() && call == PASS)
        return mDone();
    if (mIsSuitBid(call) && mIsSuitBid(m_partner) && BID_STRAIN(call) == m_p) {
        mCode(MC_RAISE);
        mShows(m_p);
        mLenMin(m_p, 3);
        // The cheapest raise denies more than 7 HCP unless it is already at the four level. After
        // 2H - 2S, 3S is limited and 4S shows 8 or more; after 2S - 3H, 4H is the cheapest raise
        // and says nothing about strength.
        const TCall cheapest = mLowestIn(m_p);
        if (call == cheapest && call != BID(4, m_p))
            mHcpMax(7);
        else if ((call == BID(4, HEARTS) || call == BID(4, SPADES)) && call > cheapest)
            mHcpMin(8);
        else if (call == cheapest + 16)
            mHcpMin(8);
        return mDone();
    }
    // Stands before the Ogust answers, so 3NT over 2NT keeps its own meaning of at least 8 HCP.
    if (call == BID(3, NOTRUMP)) {
        mCode(MC_NOTRUMP);
        mShows(NOTRUMP);
        mHcpMin(8);
        return mDone();
    }
    // Ogust's answers are answers to 2NT: after another call of partner's
    // the same bids keep their natural reading.
    if (m_sys.mIsOgust() && m_partner == BID(2, NOTRUMP)) {
        mCode(MC_OGUST_ANSWER, EXPLAIN_OGUST);
        // The four steps combine two facts. 3C and 3D show at most 8 HCP, 3H and 3S at least 9;
        // within each pair the higher bid shows m_trump23 and the lower denies it.
        if (call >= BID(3, CLUBS) && call <= BID(3, SPADES)) {
            const bool strong = call >= BID(3, HEARTS);
            if (strong) {
                mHcpMin(9);
                mTpMin(11);
            } else {
                mHcpMax(8);
                mTpMax(10);
            }
            m_m.m_trump23 = (call == BID(3, DIAMONDS) || call == BID(3, SPADES)) ? CMeaning::SHOWN : CMeaning::DENIED;
        }
        return mDone();
    }
    if (!IsBid(call))
        return mDone();
    const int t = BID_STRAIN(call);
    // The own suit is tested first, since it would also pass the cheapest-level tests that follow
    // for a strain.
    if (call == mLowestIn(m_o)) {
        mCode(MC_OWN_SUIT_REBID);
        mShows(m_o);
        // The minimum is shown over 2NT; over a new suit the own suit is
        // also the rebid of a hand without a feature to show.
        if (m_partner == BID(2, NOTRUMP))
            mHcpMax(8);
    } else if (t != NOTRUMP && call == mLowestIn(t) + 16) {
        mCode(MC_NEW_SUIT);
    } else if (t != NOTRUMP && t != m_o && call == mLowestIn(t)) {
        // A feature: an ace or king, from 7 HCP.
        mCode(MC_NEW_SUIT);
        mShows(t);
        m_m.m_stopperRanges[t].m_min = 1;
        mLenMin(t, 2);
        mHcpMin(7);
    } else {
        mShows(t);
    }
    return mDone();
}

// Step 18: partner's Bergen raise.
bool CReading::mBergen()
{
    const TCall call = m_call;
    const int otherMajor = m_o == HEARTS ? SPADES : HEARTS;
    if (m_partner == BID(3, otherMajor)) {
        // The next step up is 3NT over 1H - 3S and 3S over 1S - 3H. It asks from 16 points, while
        // jumping to game denies them with at most 15.
        if (call == m_partner + 1) {
            mCode(MC_BERGEN_SHORTNESS_ASK, EXPLAIN_BERGEN_SHORT_SUIT_ASK);
            mTpMin(16);
        } else if (call == m_own + 48) {
            mShows(m_o);
            mCode(MC_RAISE);
            mTpMax(15);
        }
        return mDone();
    }
    if (m_partner == BID(3, NOTRUMP)) {
        // Passing 3NT turns down the known major fit, so the hand is taken to be balanced, with
        // two to five cards in each suit.
        if (call == PASS) {
            mCode(MC_PREFERENCE);
            mEverySuit(2, 5);
            return mDone();
        }
        if (call == BID(4, m_o)) {
            mShows(m_o);
            mCode(MC_RAISE);
            return mDone();
        }
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    if (m_partner == BID(3, CLUBS) || m_partner == BID(3, DIAMONDS)) {
        const int minimum = m_s.m_partnerShownPoints.m_min;
        if (call == BID(4, m_o) || call == BID(3, m_o)) {
            mShows(m_o);
            mCode(MC_RAISE);
            // The line is drawn at 26 points together. Opposite a shown minimum of 10, four of the
            // major promises 16 and three of it denies them with at most 15.
            if (call == BID(4, m_o))
                mTpMin(26 - minimum);
            else
                mTpMax(25 - minimum);
            return mDone();
        }
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    mShowCall();
    return mDone();
}

// The order matters because the conditions overlap. Benjamin, Multi and inverted raises are
// settled before the opponents' calls are looked at, and the systems with their own 2C come before
// the general strong 2C.
bool CReading::mRead()
{
    const TCall call = m_call;
    if (mConventional())
        return true;
    if ((m_own == BID(2, CLUBS) || m_own == BID(2, DIAMONDS)) && m_sys.mIsBenjamin())
        return mBenjamin();
    if (m_own == BID(2, DIAMONDS) && (m_sys.mIsMulti() || m_sys.mIsMiniMulti() || m_sys.mIsMultiRoman()))
        return mMulti();
    if (m_s.mIsInvertedMinorRaise())
        return mInvertedRaise();
    // A false answer means the interference does not change the meaning, and the call is read as
    // in an uncontested auction.
    if ((m_lho != PASS || m_rho != PASS) && mInterference())
        return true;
    if (m_own == BID(1, NOTRUMP) || m_own == BID(2, NOTRUMP))
        return mNotrumpOpening();
    if (m_own == BID(3, NOTRUMP))
        return mThreeNotrump();
    if (m_sys.mIsLaMajeure() && m_own == BID(2, CLUBS)) {
        if (IsBid(call))
            mLaMajeureStrongRebid();
        return mDone();
    }
    if (m_own == BID(2, CLUBS) && (m_sys.mIsWeakTwos() || m_sys.mIsAcol() || m_sys.mIsForumD()))
        return mStrongTwoClubs();
    if (m_own >= BID(2, DIAMONDS) && m_own <= BID(2, SPADES) && m_sys.mIsWeakTwos())
        return mWeakTwo();
    if (m_s.m_callCodeBack2 == MC_BERGEN_RAISE)
        return mBergen();
    // Partner has already reached 3NT or at least 4H, so a pass adds nothing and a further bid is
    // explored as a slam try. Lower responses go on to the one-level openings.
    if (m_partner == BID(3, NOTRUMP) || (IsBid(m_partner) && m_partner >= BID(4, HEARTS))) {
        if (call == PASS)
            return mDone();
        mShowCall();
        return mNarrowed<CSlamSnapshot>();
    }
    return mOneLevel();
}

} // namespace openrbd

// The truth value of mRead only steers its own chain and is dropped here; the caller gets the
// reading through result.
void COpenRbdSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    openrbd::CReading reading(*this, result, call, context);
    reading.mRead();
}
