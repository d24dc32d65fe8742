/*
 * Reads what each call shows when an opening bid has been followed by two passes. A call is taken
 * only if the chart applies; the opening's strain is then stored, and the reading splits into
 * pass, the partnership's defence to 1NT, or natural calls. Each reader fills a meaning with
 * ranges of points, lengths and playing tricks, and adds further meanings where one call covers
 * several hand types. The limits repeat thresholds that the decision tree tests when it picks a
 * call, so a number changed on one side usually needs the same change on the other. Tricks are
 * held doubled, so 16 means eight.
 */
#include "flowcharts/Balance/Balance.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/HandEvaluation.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/frame/CallKinds.h"

#include <algorithm>
#include <vector>

// The chart's registration, when it applies and what each call in the
// balancing seat shows. The tree is in Tree.cpp and TreeNotrump.cpp.

class CBalanceInterpChart final : public CFlowchartInterpChart<CBalanceSnapshot> {};
// The interpretation chart is built on the snapshot and the computing chart on the flowchart.
// Nothing here derives the readings from the tree, so the two have to be kept in agreement by
// hand.
class CBalanceComputeChart final : public CFlowchartComputeChart<CBalanceFlowchart> {};

CBalanceInterpChart gBalanceInterpChart;
CBalanceComputeChart gBalanceComputeChart;

namespace {

// Depends on the four suit bids of a level being consecutive with notrump above them, so 3NT falls
// outside the range.
bool IsThreeOfASuit(TCall call)
{
    return call >= THREE_CLUBS && call <= THREE_SPADES;
}

} // namespace

// Looks back from the seat to act: the opening must lie exactly three calls back with two passes
// after it. Passes before the opening do no harm, so pass, 1H, pass, pass still qualifies.
bool CBalanceSnapshot::mApplies(const CChartContext&)
{
    // A conventional code on the call two back rules the chart out before the calls themselves are
    // compared.
    for (int code : {MC_STAYMAN, MC_ACE_ASK, MC_GERBER, MC_JACOBY_TRANSFER, MC_JACOBY_COMPLETION})
        if (m_callCodeBack2 == code)
            return false;
    // The look-back below needs three calls, and a zero opening bid means that nobody has opened.
    if (m_numberOfCalls < 3 || m_openingBid == 0)
        return false;
    // Any later bid puts something else three calls back, so a contested auction fails here.
    if (m_callBack3 != m_openingBid)
        return false;
    return m_callBack2 == PASS && m_callBack1 == PASS;
}

void CBalanceSnapshot::mPrepare(const CChartContext&)
{
    // Clubs is a placeholder when there is no opening bid to take a strain from. The readings
    // compare calls against this strain, so it has to be set before they run.
    m_openingStrain = IsBid(m_openingBid) ? StrainOf(m_openingBid) : CLUBS;
}

// Pass is handled first because its reading depends on the opening alone, not on the defence in
// use. A 1NT opening reaches the natural reader when the partnership does not play its defence in
// this seat.
void CBalanceSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext&)
{
    if (call == PASS) {
        mReadPass(result);
        return;
    }
    if (m_openingBid == ONE_NOTRUMP && mOurs().mIsNTDefenseInBalancingSeatOn())
        mInterpretNotrumpDefence(result, call);
    else
        mInterpretNatural(result, call);
}

// The bid alone is not enough: the opponents' own profile must say that they play weak twos.
// Otherwise the same 2H is read as a strong or natural opening with different limits.
bool CBalanceSnapshot::mTheirWeakTwo() const
{
    return (m_openingBid == TWO_DIAMONDS || m_openingBid == TWO_HEARTS || m_openingBid == TWO_SPADES) &&
           mTheirs().mIsWeakTwos();
}

// The pass ends the auction. Over one of a suit or a weak two the tree
// passes below 13 HCP only: with 13 and nothing better it doubles. Over a
// strong or natural two and 2NT it has no call to make and passes any hand,
// a strong one too.
void CBalanceSnapshot::mReadPass(CEngineCallInfo& result) const
{
    CMeaning meaning;
    if ((m_openingBid >= ONE_CLUB && m_openingBid <= ONE_SPADE) || mTheirWeakTwo()) {
        // Twelve is one below the 13 HCP at which the tree's last resort turns from pass to
        // double.
        meaning.m_hcpRange.m_max = 12;
        result.mSetMeaning(meaning);
        return;
    }
    // The first meaning carries no limits. Weak twos have already returned, so the range below
    // covers 2C, 2NT and the remaining two-bids, for which a second meaning with 15 points or more
    // is added.
    result.mSetMeaning(meaning);
    if (m_openingBid > ONE_NOTRUMP && m_openingBid < THREE_CLUBS) {
        CMeaning strong;
        strong.m_tpRange.m_min = 15;
        result.mAddMeaning(strong);
    }
}

// The conventions are tried in a fixed order. Brozel and DONT each read the call completely and
// return, so a double further down belongs to the other defences and is read by strength alone.
void CBalanceSnapshot::mInterpretNotrumpDefence(CEngineCallInfo& result, const TCall& call)
{
    const CConventionSettings& ours = mOurs();
    const int theirLow = mTheirs().mGet1NTRangeLow();
    // A double has no level or strain, so it gets level 0 and notrump. This keeps the suit
    // branches from indexing with a meaningless strain.
    const int level = IsBid(call) ? LevelOf(call) : 0;
    const TStrain s = IsBid(call) ? StrainOf(call) : NOTRUMP;
    CMeaningBuilder meaning;
    if (ours.mIsBrozel()) {
        result.m_meaningCode = MC_BROZEL;
        result.m_secondCode = EXPLAIN_BROZEL;
        // Strength shared by the Brozel two-level bids: three playing tricks, or four when
        // vulnerable against opponents who are not.
        auto twoLevel = [&] {
            meaning.mHcpMin(6).mTpMin(9).mTricksX2Min(m_weVulnerable && !m_theyVulnerable ? 8 : 6);
        };
        if (call == DOUBLE) {
            meaning.mTpMin(13);
        } else if (call == TWO_CLUBS || call == TWO_DIAMONDS || call == TWO_HEARTS) {
            // Hearts are one of the suits in all three bids. 2C and 2D pair them with the suit
            // bid, while 2H needs spades as its partner suit.
            const TSuit other = call == TWO_HEARTS ? SPADES : s;
            meaning.mLengthMin(HEARTS, 5).mLengthMin(other, 5);
            twoLevel();
        } else if (call == TWO_SPADES) {
            meaning.mLengthMin(SPADES, 5);
            twoLevel();
        } else if (call == TWO_NOTRUMP) {
            meaning.mLengthMin(DIAMONDS, 5).mLengthMin(CLUBS, 5);
            twoLevel();
        } else if (IsThreeOfASuit(call)) {
            // The suit bid is the short one: at most a singleton there and at least four cards in
            // each other suit, as in 4-4-4-1 or 5-4-4-0.
            meaning.mTpMin(16).mLengthMax(s, 1);
            for (TSuit other = CLUBS; other <= SPADES; ++other)
                if (other != s)
                    meaning.mLengthMin(other, 4);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (ours.mIsDont()) {
        if (call == DOUBLE || (call >= TWO_CLUBS && call <= TWO_HEARTS)) {
            result.m_meaningCode = MC_DONT;
            result.m_secondCode = EXPLAIN_DONT_BID;
            meaning.mHcpMin(8).mTpMin(10);
            if (call == TWO_CLUBS) {
                // Clubs are certain and the second suit is not, so three alternatives are given.
                // Each starts from a fresh copy, because reusing one builder would pile up the
                // lengths of all the suits.
                meaning.mShows(CLUBS).mLengthMin(CLUBS, 4);
                for (TSuit other : {HEARTS, SPADES, DIAMONDS}) {
                    CMeaningBuilder alternative = meaning;
                    alternative.mShows(other).mLengthMin(other, 4);
                    // The first alternative is set and the others are added to it, so hearts must
                    // stay first in the list.
                    if (other == HEARTS)
                        result.mSetMeaning(alternative);
                    else
                        result.mAddMeaning(alternative);
                }
                return;
            }
            if (call == TWO_DIAMONDS) {
                meaning.mShows(DIAMONDS).mLengthMin(DIAMONDS, 4);
                // Four alternatives describe diamonds with a major. With just four diamonds the
                // major has five cards; with five or more diamonds a four-card major is enough. A
                // plain 4-4 hand is thereby left out.
                CMeaningBuilder a = meaning, b = meaning, c = meaning, d = meaning;
                a.mLengthMax(DIAMONDS, 4).mShows(SPADES).mLength(SPADES, 5);
                b.mLengthMax(DIAMONDS, 4).mShows(HEARTS).mLength(HEARTS, 5);
                c.mLengthMin(DIAMONDS, 5).mShows(SPADES).mLengthMin(SPADES, 4);
                d.mLengthMin(DIAMONDS, 5).mShows(HEARTS).mLengthMin(HEARTS, 4);
                result.mSetMeaning(a).mAddMeaning(b).mAddMeaning(c).mAddMeaning(d);
                return;
            }
            if (call == TWO_HEARTS) {
                meaning.mShows(HEARTS).mShows(SPADES).mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4);
                // Both majors have at least four cards, and one alternative for each lets either
                // be the five-card suit, so 5-4 and 4-5 both fit.
                CMeaningBuilder a = meaning, b = meaning;
                a.mLengthMin(HEARTS, 5);
                b.mLengthMin(SPADES, 5);
                result.mSetMeaning(a).mAddMeaning(b);
                return;
            }
        } else if (call == TWO_SPADES) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            // 2S is natural here and has an upper limit, unlike the two-suited calls, which state
            // minimums only.
            meaning.mHcp(8, 11).mTp(10, 14).mShows(SPADES).mLengthMin(SPADES, 5);
        } else if (IsThreeOfASuit(call)) {
            result.m_meaningCode = MC_JUMP_OVERCALL;
            meaning.mHcp(6, 14).mTp(8, 17).mShows(s).mLengthMin(s, 6);
        } else if (IsBid(call)) {
            meaning.mShows(s);
            if (s != NOTRUMP)
                meaning.mLengthMin(s, 5);
        }
        result.mSetMeaning(meaning);
        return;
    }
    if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        // The double's minimum follows the bottom of their range, rounded down: a 15-point minimum
        // gives 31 / 2 = 15 HCP, a 12-point minimum gives 14.
        meaning.mHcpMin((theirLow + 16) / 2);
    } else if (ours.mIsHello() && ((call >= TWO_CLUBS && call <= TWO_NOTRUMP) || call == THREE_CLUBS)) {
        // Twelve points is the base for the Hello calls; 2NT and 3C state 13 and 14. 2C matches
        // none of the shape branches below, so it promises strength without naming a suit.
        meaning.mTpMin(12);
        result.m_meaningCode = MC_HELLO;
        result.m_secondCode = EXPLAIN_HELLO;
        if (call == TWO_DIAMONDS) {
            meaning.mShows(HEARTS).mLengthMin(HEARTS, 5);
        } else if (call == TWO_HEARTS) {
            meaning.mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4);
        } else if (call == TWO_SPADES) {
            // A natural overcall, so the code set above is replaced and the second code cleared.
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            result.m_secondCode = 0;
            meaning.mShows(SPADES).mLengthMin(SPADES, 5);
        } else if (call == TWO_NOTRUMP) {
            meaning.mShows(CLUBS).mLengthMin(CLUBS, 6).mTpMin(13);
        } else if (call == THREE_CLUBS) {
            meaning.mLengthMin(DIAMONDS, 5).mLengthMin(CLUBS, 5).mTpMin(14);
        }
    } else if (ours.mIsCappelletti() && call >= TWO_CLUBS && call <= TWO_NOTRUMP) {
        result.m_meaningCode = MC_CAPPELLETTI;
        result.m_secondCode = EXPLAIN_CAPPELLETTI;
        // Against a notrump starting at 14 or more the bids need 13 points, against a weaker one
        // 12. As in Hello, 2C gets no suit.
        meaning.mTpMin(theirLow >= 14 ? 13 : 12);
        if (call == TWO_DIAMONDS || call == TWO_HEARTS || call == TWO_SPADES) {
            // Two copies hold the two possible shapes: 2D shows both majors with either one the
            // five-card suit, while 2H and 2S show five cards in the major and at least four in
            // one minor or the other.
            CMeaningBuilder a = meaning, b = meaning;
            if (call == TWO_DIAMONDS) {
                for (CMeaningBuilder* m : {&a, &b})
                    m->mShows(SPADES).mShows(HEARTS).mLengthMin(SPADES, 4).mLengthMin(HEARTS, 4);
                a.mLengthMin(SPADES, 5);
                b.mLengthMin(HEARTS, 5);
            } else {
                for (CMeaningBuilder* m : {&a, &b})
                    m->mShows(s).mLengthMin(s, 5);
                a.mShows(DIAMONDS).mLengthMin(DIAMONDS, 4);
                b.mShows(CLUBS).mLengthMin(CLUBS, 4);
            }
            result.mSetMeaning(a).mAddMeaning(b);
            return;
        }
        if (call == TWO_NOTRUMP)
            meaning.mLengthMin(CLUBS, 5).mLengthMin(DIAMONDS, 5);
    } else if (ours.mIsCappelletti() && IsThreeOfASuit(call)) {
        result.m_meaningCode = MC_JUMP_OVERCALL;
        result.m_secondCode = EXPLAIN_WEAK_JUMP_OVERCALL;
        // A long suit and limited points: seven cards, at most 12 points, and five playing tricks,
        // or six when vulnerable.
        meaning.mShows(s).mLengthMin(s, 7).mTp(7, 12).mHcpMin(6).mTricksX2Min(m_weVulnerable ? 12 : 10);
    } else if (IsNotrumpBid(call)) {
    } else if (ours.mIsAstro() && (call == TWO_CLUBS || call == TWO_DIAMONDS || call == TWO_HEARTS ||
                                   call == TWO_SPADES || IsThreeOfASuit(call))) {
        // One full playing trick more when we are vulnerable and they are not, added to each Astro
        // minimum below: three tricks for 2C and 2D, four for 2H and 2S, five at the three level.
        const int extra = m_weVulnerable && !m_theyVulnerable ? 2 : 0;
        meaning.mHcpMin(6).mTpMin(8);
        if (call == TWO_CLUBS || call == TWO_DIAMONDS) {
            result.m_meaningCode = MC_ASTRO;
            result.m_secondCode = EXPLAIN_ASTRO_BID;
            // 2C promises hearts and 2D spades. The minor that is bid is not claimed as a suit.
            const TSuit major = call == TWO_CLUBS ? HEARTS : SPADES;
            meaning.mTricksX2Min(6 + extra).mShows(major).mLengthMin(major, 4);
        } else if (level == 2) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            meaning.mTricksX2Min(8 + extra).mShows(s).mLengthMin(s, 5);
        } else {
            result.m_meaningCode = MC_JUMP_OVERCALL;
            meaning.mTricksX2Min(10 + extra).mShows(s).mLengthMin(s, 6);
        }
    } else if (ours.mIsLandy() && call == TWO_CLUBS) {
        result.m_meaningCode = MC_LANDY;
        result.m_secondCode = EXPLAIN_LANDY;
        meaning.mShows(HEARTS).mShows(SPADES).mLengthMin(HEARTS, 4).mLengthMin(SPADES, 4).mTpMin(13);
    } else if (IsSuitBid(call)) {
        meaning.mShows(s).mLengthMin(s, 5);
        // Tricks needed rise with the level and our vulnerability and fall when their notrump is
        // weaker. For a two-level bid, not vulnerable, a 15-point minimum gives 4 + 8 - 1 = 11,
        // five and a half tricks; a 12-point minimum gives 10, five tricks.
        meaning.mTricksX2Min(2 * level + (m_weVulnerable ? 10 : 8) - (17 - theirLow) / 2);
    }
    result.mSetMeaning(meaning);
}

// Splits by double, 4NT and then the kind of opening. Branches that set ranges directly on a
// CMeaning, or add alternatives, store their own result and return, because the setting at the end
// would replace it.
void CBalanceSnapshot::mInterpretNatural(CEngineCallInfo& result, const TCall& call)
{
    const TCall opening = m_openingBid;
    const TStrain openingStrain = m_openingStrain;
    const bool oneOfASuit = opening >= ONE_CLUB && opening <= ONE_SPADE;
    const bool theirWeakTwo = mTheirWeakTwo();
    const int level = IsBid(call) ? LevelOf(call) : 0;
    const TStrain s = IsBid(call) ? StrainOf(call) : NOTRUMP;
    CMeaningBuilder meaning;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        if (oneOfASuit) {
            // 8 HCP; 9 points where a doubleton counts one (not the
            // queen-jack) and a singleton queen or king one.
            const bool standardCount = CUt::mPointCount(mOurs()) == POINT_COUNT_STANDARD;
            meaning.mHcpMin(8).mTpMin(standardCount ? 9 : 8);
        } else if (opening == ONE_NOTRUMP) {
            // Reached when the defence to 1NT is off in this seat; the tree then doubles from 12
            // HCP as well.
            meaning.mHcpMin(12);
        } else if (theirWeakTwo) {
            // The tree counts at least 10 HCP outside the opened suit, so the whole hand cannot
            // have fewer.
            meaning.mHcpMin(10);
        } else if (opening <= TWO_NOTRUMP) {
            meaning.mHcpMin(9);
        } else if (IsThreeOfASuit(opening)) {
            // This double needs several alternative hands and stores them itself, hence the return
            // without using the builder.
            mReadDoubleOfAPreempt(result);
            return;
        } else if (opening <= FOUR_HEARTS) {
            // Covers 3NT up to 4H. From 4S on, the double below is for penalty and no strength or
            // shape is claimed.
            meaning.mHcpMin(14);
            for (TSuit major : {HEARTS, SPADES})
                if (major != openingStrain)
                    meaning.mLengthMin(major, 3);
        } else {
            result.m_meaningCode = MC_PENALTY_DOUBLE;
            result.m_secondCode = EXPLAIN_FOR_PENALTY;
        }
        result.mSetMeaning(meaning);
        return;
    }
    // Tested before the opening is looked at, so 4NT asks for aces even over a four-level suit,
    // where it would be the cheapest notrump bid.
    if (call == FOUR_NOTRUMP) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        result.mSetMeaning(meaning);
        return;
    }
    if (!IsBid(call)) {
        result.mSetMeaning(meaning);
        return;
    }
    // A bid in the opener's strain is a cue bid and must not be credited with length there.
    if (s != openingStrain)
        meaning.mShows(s);
    const bool laMajeure = mOurs().mIsLaMajeure();
    if (oneOfASuit) {
        if (call == ONE_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            result.m_secondCode = EXPLAIN_BALANCING;
            // The tree counts HCP: two doubletons may add two points.
            const int hcpMax = laMajeure ? 12 : 15;
            // The point ceiling leaves room for distribution above the HCP ceiling: 12 HCP gives
            // max(15, 14) = 15, and 15 HCP gives 17.
            meaning.mHcp(10, hcpMax).mTp(10, std::max(15, hcpMax + 2)).mStopperMin(openingStrain, 1);
            // Doubletons to five-card suits are allowed, but an unbid major stops at four because
            // the tree overcalls with five.
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                meaning.mLength(suit, 2, IsMajor(suit) && m_unbidSuits[suit] ? 4 : 5);
        } else if (call == TWO_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            result.m_secondCode = EXPLAIN_BALANCING;
            if (laMajeure)
                meaning.mHcp(17, 19);
            else
                meaning.mHcp(20, 22);
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                meaning.mLength(suit, 2, 5);
            // The tree's guard: king, queen or jack by length; four to the
            // jack or five cards are a stopper of grade 1.
            meaning.mStopperMin(openingStrain, 1);
        } else if (IsNotrumpBid(call)) {
        } else if (call < opening + 16) {
            // A call below the opener's strain one level up is the cheapest bid in its suit: over
            // 1H that means 1S, 2C or 2D.
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            result.m_secondCode = EXPLAIN_BALANCING;
            if (level == 1 && mOurs().mIsFourCardOvercallsOn()) {
                // With four-card overcalls the length promise is lower, so two honours, 3 HCP in
                // the suit and 10 points take its place.
                meaning.mLengthMin(s, 4);
                CMeaning withHonours = meaning;
                withHonours.m_honourRanges[s].m_min = 2;
                withHonours.m_suitHcpRanges[s].m_min = 3;
                withHonours.m_tpRange.m_min = 10;
                result.mSetMeaning(withHonours);
                return;
            }
            // Enough to balance: 8 points at the one level, 10 higher, a
            // point less for each card past five and for a good suit.
            meaning.mLengthMin(s, 5);
            // Mirrors the tree's sum of points, extra length and suit quality. Three lengths, each
            // with and without a good suit, make six alternatives: at the one level a plain
            // five-card suit needs 8 points, a good seven-card suit 8 - 2 - 1 = 5.
            const int base = level == 1 ? 8 : 10;
            std::vector<CMeaning> ways;
            for (int length = 5; length <= 7; ++length) {
                for (const bool good : {false, true}) {
                    CMeaning way = meaning;
                    way.m_lengthRanges[s].m_min = length;
                    way.m_tpRange.m_min = base - (length - 5) - (good ? 1 : 0);
                    if (good) {
                        way.m_suitHcpRanges[s].m_min = 4;
                        way.m_honourRanges[s].m_min = 2;
                    }
                    ways.push_back(way);
                }
            }
            result.mSetMeaning(ways.front());
            for (size_t i = 1; i < ways.size(); ++i)
                result.mAddMeaning(ways[i]);
            return;
        } else if (call == opening + 16) {
            // Eight playing tricks, as the tree counts the cue bid.
            result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
            result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
            result.m_gameForcing = true;
            meaning.mTricksX2Min(16);
        } else if (s == openingStrain) {
        } else {
            // Six to seven and a half playing tricks in a six-card suit and
            // the points of an opening bid.
            result.m_meaningCode = MC_JUMP_OVERCALL;
            result.m_secondCode = EXPLAIN_STRONG_BALANCING_JUMP_OVERCALL;
            CMeaning jump = meaning.mLengthMin(s, 6).mTpMin(kJumpOvercallPoints);
            // The upper end, seven and a half tricks, stops just short of the eight that the cue
            // bid shows.
            jump.m_tricksX2Range = TRange(12, 15);
            result.mSetMeaning(jump);
            return;
        }
    } else if (opening == ONE_NOTRUMP) {
        if (IsSuitBid(call))
            meaning.mTpMin(12).mLengthMin(s, 5);
    } else if (theirWeakTwo) {
        auto lengths = [&] {
            // A major ranking above theirs stops at four cards, since five could be bid at the two
            // level. Over 2D this limits both majors, over 2H spades, and over 2S neither.
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                meaning.mLength(suit, 2, IsMajor(suit) && suit > openingStrain ? 4 : 5);
        };
        if (call == TWO_NOTRUMP || call == THREE_NOTRUMP) {
            result.m_meaningCode = MC_NOTRUMP;
            result.m_secondCode = EXPLAIN_BALANCING;
            if (call == TWO_NOTRUMP)
                meaning.mHcp(15, 18);
            else
                meaning.mHcp(19, 22);
            lengths();
        } else if (call < opening + 16) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            // The minimum grows with the level: 10 HCP and 12 points at the two level, 11 and 13
            // at the three level, the same floor as in the tree.
            meaning.mLengthMin(s, 5).mTpMin(level + 10).mHcpMin(level + 8);
        } else if (call == opening + 16) {
            // Nine playing tricks, as the tree counts the cue bid.
            result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
            result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
            result.m_gameForcing = true;
            meaning.mTricksX2Min(18);
        } else {
            result.m_meaningCode = MC_JUMP_OVERCALL;
            result.m_secondCode = EXPLAIN_STRONG_BALANCING_JUMP_OVERCALL;
            if (s != NOTRUMP)
                meaning.mLengthMin(s, 6);
            CMeaning jump = meaning.mTpMin(16);
            // Seven to eight and a half tricks: it begins where the tree stops making a simple
            // overcall and ends below the nine of the cue bid.
            jump.m_tricksX2Range = TRange(14, 17);
            result.mSetMeaning(jump);
            return;
        }
    } else if (opening <= THREE_SPADES) {
        // Takes the three-level suits and also the two-level openings not treated as weak twos.
        meaning.mHcpMin(9);
        if (call == m_lowestLegalBids[NOTRUMP]) {
            result.m_meaningCode = MC_NOTRUMP;
            meaning.mHcpMin(19);
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                meaning.mLength(suit, 2, 5);
        } else if (IsSuitBid(call)) {
            // The suit at the level of its playing tricks; the cheapest bid
            // in it when they do not reach that far.
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            meaning.mLengthMin(s, level >= 4 ? 6 : 5);
            // Inverts the tree's choice of level, whole tricks less three when vulnerable or two
            // when not. A vulnerable three-level bid gives 12 to 13, six or six and a half tricks,
            // since the tree drops the half.
            const int low = 2 * level + (m_weVulnerable ? 6 : 4);
            CMeaning overcall = meaning;
            // The cheapest bid has no lower end because the tree falls back on it when the tricks
            // fall short. From 4H up the top is open, since the tree holds back at game and
            // stronger hands bid the same.
            overcall.m_tricksX2Range =
                TRange(call == m_lowestLegalBids[s] ? 0 : low, call >= FOUR_HEARTS ? 26 : low + 1);
            result.mSetMeaning(overcall);
            // The tree prefers a five-card major with two honours to a longer
            // minor.
            if (level >= 4 && IsMajor(s)) {
                CMeaning fiveCardMajor = overcall;
                fiveCardMajor.m_lengthRanges[s].m_min = 5;
                fiveCardMajor.m_honourRanges[s].m_min = 2;
                result.mAddMeaning(fiveCardMajor);
            }
            return;
        }
    } else if (IsSuitBid(call)) {
        // The tree bids the cheapest level of a suit it has the tricks for,
        // or the level of its playing tricks: no upper end.
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        meaning.mLengthMin(s, 5).mTricksX2Min(2 * level + (m_weVulnerable ? 6 : 4));
    }
    result.mSetMeaning(meaning);
}

// A double of three of a suit: the classic take-out shape; or a strong hand
// (16 HCP) of any shape; or, short in their suit, the other majors: four
// cards, or three with 15 points. The tree doubles from 9 HCP and 13 points.
void CBalanceSnapshot::mReadDoubleOfAPreempt(CEngineCallInfo& result) const
{
    CMeaningBuilder classic;
    classic.mTpMin(13).mHcpMin(11);
    for (TSuit other = CLUBS; other <= SPADES; ++other)
        if (other != m_openingStrain)
            classic.mLength(other, 3, 5);
    // No lengths are set, because with this much strength the double says nothing certain about
    // shape.
    CMeaningBuilder strong;
    strong.mTpMin(13).mHcpMin(16);
    result.mSetMeaning(classic).mAddMeaning(strong);
    // One alternative for each pairing of strength and length: 13 points with four cards in the
    // other majors, 15 points with three. If they opened a major, just the other one is checked.
    for (const int points : {13, 15}) {
        CMeaningBuilder shortInTheirs;
        shortInTheirs.mTpMin(points).mHcpMin(9).mLengthMax(m_openingStrain, 2);
        for (TSuit major : {HEARTS, SPADES})
            if (major != m_openingStrain)
                shortInTheirs.mLengthMin(major, points == 13 ? 4 : 3);
        result.mAddMeaning(shortInTheirs);
    }
}
