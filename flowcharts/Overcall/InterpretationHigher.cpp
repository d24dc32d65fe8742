/*
 * Turns one call over an opening of 1NT or higher into ranges of points, suit lengths and playing
 * tricks, with codes that name and explain it. The entry method picks one reader by the opening
 * and by what the opponents play. That reader narrows the meaning it is handed and stores it in
 * the result, either as a single meaning or as a list of alternatives when the hand may be one of
 * several types. The small helpers fill in recurring shapes and keep no state. Playing tricks are
 * held doubled throughout, so 12 stands for six tricks and 13 for six and a half.
 */
#include "flowcharts/Overcall/Overcall.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Overcall/OvercallMeanings.h"
#include "model/Call.h"

#include <vector>

// What a call directly over an opening of 1NT or higher shows (Pass is read
// with the one-level openings in Interpretation.cpp): the defences to 1NT,
// to Flannery and to weak twos, then the calls over the other two-level
// openings, preempts and four-level openings.

using namespace overcall;

namespace {

// Marks the suit as shown and sets its minimum length, leaving the maximum alone. Readers that
// write to the length ranges directly do so to record a length without the suit counting as shown.
// The suit must be a real one, since it indexes the lengths.
void Show(CMeaning& meaning, const TSuit& suit, int minLength)
{
    meaning.m_shownStrains[suit] = true;
    meaning.m_lengthRanges[suit].m_min = minLength;
}

// Both majors four cards or longer, one of them five or longer: the given
// one first.
std::vector<CMeaning> BothMajors(CMeaning meaning, const TSuit& longerFirst)
{
    Show(meaning, HEARTS, 4);
    Show(meaning, SPADES, 4);
    // A meaning holds one range per suit and cannot say "either major", so the choice is split
    // into two copies. With spades given first, the copies read as five spades and four hearts,
    // then five hearts and four spades; a 5-5 hand fits both.
    CMeaning first = meaning;
    CMeaning second = meaning;
    first.m_lengthRanges[longerFirst].m_min = 5;
    second.m_lengthRanges[longerFirst == HEARTS ? SPADES : HEARTS].m_min = 5;
    return {first, second};
}

// A five-card major with a four-card minor, diamonds first.
std::vector<CMeaning> MajorAndMinor(CMeaning meaning, const TSuit& major)
{
    Show(meaning, major, 5);
    // The major is set before the copies are made, so both carry it and differ only in the minor.
    CMeaning diamonds = meaning;
    CMeaning clubs = meaning;
    Show(diamonds, DIAMONDS, 4);
    Show(clubs, CLUBS, 4);
    return {diamonds, clubs};
}

// Every suit two to five cards.
void SetBalanced(CMeaning& meaning)
{
    // This replaces the whole range of each suit, so any limit on a single suit has to be set
    // afterwards.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
}

// A notrump overcall's shape: the minors two to five cards, a major that
// ranks above the opening at most four (it would have been bid).
void SetNotrumpOvercallShape(CMeaning& meaning, const TStrain& openingStrain)
{
    SetBalanced(meaning);
    // Over 2D both majors are capped at four and over 2H only spades; over 2S neither is, so both
    // keep the maximum of five from the balanced shape.
    for (TSuit major = HEARTS; major <= SPADES; ++major)
        if (major > openingStrain)
            meaning.m_lengthRanges[major].m_max = 4;
}

// A suit bid over a strong opening: the playing tricks for the level.
void SetTricksForLevel(CMeaning& meaning, int level, bool weVulnerable)
{
    // A contract at level n needs n + 6 tricks, or 2n + 12 in doubled units, so the bidder may be
    // three tricks short, or two when vulnerable. At the three level that gives 12 to 13 not
    // vulnerable, six tricks towards nine, and 14 to 15 vulnerable.
    const int low = 2 * level + (weVulnerable ? 8 : 6);
    meaning.m_tricksX2Range = TRange(low, low + 1);
}

} // namespace

// Pass has been answered by mInterpretCall before this point, so the readers take whatever is not
// a double to be a bid with a level and a strain.
void COvercallSnapshot::mInterpretOverNotrumpOrHigher(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TCall opening = m_openingBid;
    // The order of the tests matters. A 2D opening also lies in the weak-two range, so Flannery is
    // asked about first. 3NT is taken out together with the two-level openings, which leaves 3C to
    // 3S for the preempt reader and everything higher for the last one.
    if (opening == BID(1, NOTRUMP))
        mInterpretOverNotrump(result, meaning, call);
    else if (opening == BID(2, DIAMONDS) && mTheirs().mIsFlannery())
        mInterpretOverFlannery(result, meaning, call);
    else if (mTheirs().mIsWeakTwos() && opening >= BID(2, DIAMONDS) && opening <= BID(2, SPADES))
        mInterpretOverWeakTwo(result, meaning, call);
    else if (opening <= BID(2, NOTRUMP) || opening == BID(3, NOTRUMP))
        mInterpretOverTwoLevel(result, meaning, call);
    else if (opening <= BID(3, SPADES))
        mInterpretOverPreempt(result, meaning, call);
    else
        mInterpretOverFourLevel(result, meaning, call);
}

// A natural suit bid over their 1NT, with the tricks needed eased as their notrump gets weaker.
// The strain must be a suit because it indexes the lengths; the caller deals with notrump first.
void COvercallSnapshot::mSetNaturalOverNotrump(CMeaning& meaning, const TStrain& strain, int level) const
{
    // Half a trick off for every two points their minimum lies below 17, rounded towards zero: a
    // minimum of 15 gives 1 and a minimum of 12 gives 2. A 2H bid not vulnerable then needs 4 + 8
    // - 1 = 11, five and a half tricks, against the first and 10 against the second.
    const int k = (17 - mTheirNotrumpLow()) / 2;
    meaning.m_shownStrains[strain] = true;
    meaning.m_lengthRanges[strain].m_min = 5;
    meaning.m_tricksX2Range.m_min = 2 * level + (m_weVulnerable ? 10 : 8) - k;
}

// The conventions are tried in a fixed order and the first that claims the call decides. Brozel,
// Robinson and DONT return for every call, so the code after them runs only when none of the three
// is played. Hello, Cappelletti, Astro and Landy claim just some calls and let the rest fall
// through towards the natural reading.
void COvercallSnapshot::mInterpretOverNotrump(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const CConventionSettings& ours = mOurs();
    const int low = mTheirNotrumpLow();
    const bool unfavourable = mIsUnfavourable();
    const bool bid = IsBid(call);
    // A double has no strain or level, so the branches below test for DOUBLE before they compare s
    // or use it as an index.
    const TStrain s = bid ? BID_STRAIN(call) : CMeaning::NO_STRAIN;
    const int level = bid ? BID_LEVEL(call) : 0;
    const bool twoLevel = call >= BID(2, CLUBS) && call <= BID(2, NOTRUMP);
    const bool threeLevelSuit = call >= BID(3, CLUBS) && call <= BID(3, SPADES);

    if (ours.mIsBrozel()) {
        // Every call conventional, no suit shown.
        result.m_meaningCode = MC_BROZEL;
        result.m_secondCode = EXPLAIN_BROZEL;
        if (call == DOUBLE) {
            meaning.m_tpRange.m_min = 13;
        } else if (twoLevel) {
            // Both tables are indexed by the strain of the bid, clubs to notrump: 2C gives hearts
            // and clubs, 2NT diamonds and clubs. The entry for 2S names spades twice, so that bid
            // sets a minimum for spades alone.
            static constexpr TSuit kFirst[5] = {HEARTS, HEARTS, SPADES, SPADES, DIAMONDS};
            static constexpr TSuit kSecond[5] = {CLUBS, DIAMONDS, HEARTS, SPADES, CLUBS};
            meaning.m_lengthRanges[kFirst[s]].m_min = 5;
            meaning.m_lengthRanges[kSecond[s]].m_min = 5;
            meaning.m_hcpRange.m_min = 6;
            meaning.m_tpRange.m_min = 9;
            meaning.m_tricksX2Range.m_min = unfavourable ? 8 : 6;
        } else if (threeLevelSuit) {
            // A three-suiter short in the suit bid.
            meaning.m_tpRange.m_min = 16;
            for (TSuit x = CLUBS; x <= SPADES; ++x)
                meaning.m_lengthRanges[x] = x == s ? TRange(0, 1) : TRange(4, 13);
        }
        result.mSetMeaning(meaning);
        return;
    }

    if (ours.mIsRobinson()) {
        // Bids above 2NT are outside the convention here and get the meaning unchanged, without a
        // Robinson code.
        if (call != DOUBLE && !twoLevel) {
            result.mSetMeaning(meaning);
            return;
        }
        result.m_meaningCode = MC_ROBINSON;
        result.m_secondCode = EXPLAIN_ROBINSON;
        // The meaning is captured by reference, so the minimums set below, after this definition,
        // are still in each copy made for the double. The major is held to exactly four cards;
        // five with a four-card minor is what 2H and 2S show.
        auto minorAndMajor = [&meaning](const TSuit& minor, const TSuit& major) {
            CMeaning m = meaning;
            Show(m, minor, 5);
            Show(m, major, 4);
            m.m_lengthRanges[major].m_max = 4;
            return m;
        };
        // Only the double, 2C and 2D get these minimums. 2NT sets its own 13 points further down,
        // and 2H and 2S add no strength requirement.
        if (call == DOUBLE || s <= DIAMONDS) {
            meaning.m_hcpRange.m_min = 8;
            meaning.m_tpRange.m_min = 10;
        }
        if (call == DOUBLE) {
            SetAlternatives(result, {minorAndMajor(DIAMONDS, SPADES), minorAndMajor(CLUBS, HEARTS),
                                     minorAndMajor(CLUBS, SPADES), minorAndMajor(DIAMONDS, HEARTS)});
        } else if (s == CLUBS) {
            SetAlternatives(result, BothMajors(meaning, SPADES));
        } else if (s == DIAMONDS) {
            CMeaning spades = meaning;
            CMeaning hearts = meaning;
            Show(spades, SPADES, 6);
            Show(hearts, HEARTS, 6);
            SetAlternatives(result, {spades, hearts});
        } else if (s == NOTRUMP) {
            meaning.m_tpRange.m_min = 13;
            Show(meaning, CLUBS, 5);
            Show(meaning, DIAMONDS, 5);
            result.mSetMeaning(meaning);
        } else {
            SetAlternatives(result, MajorAndMinor(meaning, s));
        }
        return;
    }

    if (ours.mIsDont()) {
        // Only the double and 2C to 2H take the DONT code and this strength; 2S and the
        // three-level suit bids set their own ranges below.
        if (call == DOUBLE || (twoLevel && s <= HEARTS)) {
            result.m_meaningCode = MC_DONT;
            result.m_secondCode = EXPLAIN_DONT_BID;
            meaning.m_hcpRange.m_min = 8;
            meaning.m_tpRange.m_min = 10;
        }
        if (call == DOUBLE) {
            result.mSetMeaning(meaning);
        } else if (twoLevel && s <= DIAMONDS) {
            // A minor and a higher suit.
            Show(meaning, s, 4);
            if (s == CLUBS) {
                std::vector<CMeaning> higher;
                // Clubs may be paired with any of the other three suits, so each pairing becomes
                // its own alternative with at least four cards in both suits.
                for (const TSuit other : {HEARTS, SPADES, DIAMONDS}) {
                    CMeaning m = meaning;
                    Show(m, other, 4);
                    higher.push_back(m);
                }
                SetAlternatives(result, higher);
            } else {
                // The diamond range replaces the four-card minimum set above. Between them the
                // four alternatives ask for a five-card suit somewhere: exactly four diamonds go
                // with exactly five of a major, while five or more diamonds need only four of the
                // major. A 4-4 hand fits none of them.
                auto withMajor = [&meaning](const TRange& diamonds, const TSuit& major, const TRange& majorLength) {
                    CMeaning m = meaning;
                    m.m_lengthRanges[DIAMONDS] = diamonds;
                    m.m_shownStrains[major] = true;
                    m.m_lengthRanges[major] = majorLength;
                    return m;
                };
                const TRange four(4, 4);
                const TRange five(5, 5);
                SetAlternatives(result, {withMajor(four, SPADES, five), withMajor(four, HEARTS, five),
                                         withMajor(TRange(5, 13), SPADES, TRange(4, 13)),
                                         withMajor(TRange(5, 13), HEARTS, TRange(4, 13))});
            }
        } else if (call == BID(2, HEARTS)) {
            SetAlternatives(result, BothMajors(meaning, HEARTS));
        } else if (call == BID(2, SPADES)) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            meaning.m_hcpRange = TRange(8, 11);
            meaning.m_tpRange = TRange(10, 14);
            Show(meaning, SPADES, 5);
            result.mSetMeaning(meaning);
        } else if (threeLevelSuit) {
            result.m_meaningCode = MC_JUMP_OVERCALL;
            meaning.m_hcpRange = TRange(6, 14);
            meaning.m_tpRange = TRange(8, 17);
            Show(meaning, s, 6);
            result.mSetMeaning(meaning);
        } else {
            // What remains is 2NT, 3NT and bids from the four level up. Notrump is no suit, so it
            // gets no minimum length.
            meaning.m_shownStrains[s] = true;
            if (s != NOTRUMP)
                meaning.m_lengthRanges[s].m_min = 5;
            result.mSetMeaning(meaning);
        }
        return;
    }

    if (call == DOUBLE) {
        // Read for penalty; the answers to it come from the take-out
        // double's chart, which reads it by this code.
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        // Halfway between their minimum and 16, rounded down: against a minimum of 15 the double
        // shows 15 HCP, against 12 it shows 14.
        meaning.m_hcpRange.m_min = (low + 16) / 2;
        // Two HCP fewer with a strong six-card suit to run.
        std::vector<CMeaning> alternatives{meaning};
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            CMeaning running(meaning);
            // With a minimum of 15 this asks for 13 HCP, six of them in the long suit along with
            // three of its top honours. One such alternative per suit joins the plain one, making
            // five in all.
            running.m_hcpRange.m_min -= 2;
            running.m_lengthRanges[s].m_min = 6;
            running.m_honourRanges[s].m_min = 3;
            running.m_suitHcpRanges[s].m_min = 6;
            alternatives.push_back(running);
        }
        SetAlternatives(result, alternatives);
        return;
    }

    // The double has already been read as penalty, so Hello covers only 2C to 3C. 2C matches none
    // of the branches and keeps just the code and the 12 points, with no suit named.
    if (ours.mIsHello() && call >= BID(2, CLUBS) && call <= BID(3, CLUBS)) {
        meaning.m_tpRange.m_min = 12;
        result.m_meaningCode = MC_HELLO;
        result.m_secondCode = EXPLAIN_HELLO;
        if (call == BID(2, DIAMONDS)) {
            Show(meaning, HEARTS, 5);
        } else if (call == BID(2, HEARTS)) {
            // The four-card lengths are recorded without marking either major as shown; 3C below
            // does the same with five cards in each minor.
            meaning.m_lengthRanges[HEARTS].m_min = 4;
            meaning.m_lengthRanges[SPADES].m_min = 4;
        } else if (call == BID(2, SPADES)) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            result.m_secondCode = EXPLAIN_NATURAL;
            Show(meaning, SPADES, 5);
        } else if (call == BID(2, NOTRUMP)) {
            Show(meaning, CLUBS, 6);
            meaning.m_tpRange.m_min = 13;
        } else if (call == BID(3, CLUBS)) {
            meaning.m_lengthRanges[DIAMONDS].m_min = 5;
            meaning.m_lengthRanges[CLUBS].m_min = 5;
            meaning.m_tpRange.m_min = 14;
        }
        result.mSetMeaning(meaning);
        return;
    }

    if (ours.mIsCappelletti() && twoLevel) {
        result.m_meaningCode = MC_CAPPELLETTI;
        result.m_secondCode = EXPLAIN_CAPPELLETTI;
        // One point less is enough against a notrump whose minimum is below 14.
        meaning.m_tpRange.m_min = low < 14 ? 12 : 13;
        if (s == DIAMONDS) {
            SetAlternatives(result, BothMajors(meaning, SPADES));
            return;
        }
        if (s == HEARTS || s == SPADES) {
            SetAlternatives(result, MajorAndMinor(meaning, s));
            return;
        }
        if (s == NOTRUMP) {
            meaning.m_lengthRanges[CLUBS].m_min = 5;
            meaning.m_lengthRanges[DIAMONDS].m_min = 5;
        }
        // 2C gets here with only its strength set, and 2NT with five cards in each minor that are
        // not marked as shown.
        result.mSetMeaning(meaning);
        return;
    }
    if (ours.mIsCappelletti() && threeLevelSuit) {
        result.m_meaningCode = MC_JUMP_OVERCALL;
        result.m_secondCode = EXPLAIN_WEAK_JUMP_OVERCALL;
        Show(meaning, s, 7);
        meaning.m_tpRange = TRange(7, 12);
        meaning.m_hcpRange.m_min = 6;
        // Six playing tricks vulnerable and five not, on top of the seven-card suit.
        meaning.m_tricksX2Range.m_min = m_weVulnerable ? 12 : 10;
        result.mSetMeaning(meaning);
        return;
    }

    // Notrump bids that Hello or Cappelletti did not claim stop here with no limits added. The
    // code below needs this, since it uses s as a suit to index the lengths.
    if (s == NOTRUMP) {
        result.mSetMeaning(meaning);
        return;
    }

    if (ours.mIsAstro() && (twoLevel || threeLevelSuit)) {
        meaning.m_hcpRange.m_min = 6;
        meaning.m_tpRange.m_min = 8;
        if (call <= BID(2, DIAMONDS)) {
            // 2C hearts and a minor, 2D spades and another suit.
            result.m_meaningCode = MC_ASTRO;
            result.m_secondCode = EXPLAIN_ASTRO_BID;
            // The trick minimum rises by one with each group of bids: three, four, then five
            // tricks, and one more in each when the vulnerability is unfavourable.
            meaning.m_tricksX2Range.m_min = unfavourable ? 8 : 6;
            // Only the major is recorded; the second suit stays open in the ranges.
            Show(meaning, s == CLUBS ? HEARTS : SPADES, 4);
        } else if (twoLevel) {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            meaning.m_tricksX2Range.m_min = unfavourable ? 10 : 8;
            Show(meaning, s, 5);
        } else {
            result.m_meaningCode = MC_JUMP_OVERCALL;
            meaning.m_tricksX2Range.m_min = unfavourable ? 12 : 10;
            Show(meaning, s, 6);
        }
        result.mSetMeaning(meaning);
        return;
    }

    if (ours.mIsLandy() && call == BID(2, CLUBS)) {
        result.m_meaningCode = MC_LANDY;
        result.m_secondCode = EXPLAIN_LANDY;
        Show(meaning, HEARTS, 4);
        Show(meaning, SPADES, 4);
        meaning.m_tpRange.m_min = 13;
        result.mSetMeaning(meaning);
        return;
    }

    // Only suit bids get this far. With Landy that means every one except 2C.
    mSetNaturalOverNotrump(meaning, s, level);
    result.mSetMeaning(meaning);
}

// The defence to a Flannery 2D (hearts and spades): the minors and their
// strength.
void COvercallSnapshot::mInterpretOverFlannery(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    // These minimums are the starting point for every call. The notrump bids and 3D replace them,
    // and a call that matches no branch keeps them as its whole meaning.
    meaning.m_tpRange.m_min = 13;
    meaning.m_hcpRange.m_min = 11;
    auto defence = [&result](bool explained) {
        result.m_meaningCode = MC_FLANNERY_DEFENCE;
        if (explained)
            result.m_secondCode = EXPLAIN_DEFENSE_TO_FLANNERY;
    };
    if (call == DOUBLE) {
        defence(true);
        Show(meaning, DIAMONDS, 5);
    } else if (call == BID(2, HEARTS) || call == BID(2, SPADES)) {
        defence(true);
        result.m_forcing = true;
        // Both bids show the minors, and 2H adds four spades, so it covers the three suits other
        // than hearts.
        Show(meaning, CLUBS, 4);
        Show(meaning, DIAMONDS, 4);
        if (call == BID(2, HEARTS))
            Show(meaning, SPADES, 4);
    } else if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        const bool two = call == BID(2, NOTRUMP);
        // Both limits replace the 13 points and 11 HCP set at the top. Only 2NT also asks for
        // hearts to be stopped twice.
        meaning.m_hcpRange = two ? TRange(16, 19) : TRange(20, 37);
        meaning.m_tpRange = two ? TRange(16, 19) : TRange(20, 37);
        meaning.m_shownStrains[NOTRUMP] = true;
        if (two)
            meaning.m_stopperRanges[HEARTS].m_min = 2;
        SetBalanced(meaning);
    } else if (call == BID(3, CLUBS)) {
        defence(false);
        Show(meaning, CLUBS, 5);
    } else if (call == BID(3, DIAMONDS)) {
        defence(true);
        // The weak bid of the group. The HCP minimum has to come down as well, because the 11 set
        // at the top would not fit under a maximum of 10 points.
        meaning.m_tpRange = TRange(5, 10);
        meaning.m_hcpRange.m_min = 3;
        Show(meaning, DIAMONDS, 6);
    }
    result.mSetMeaning(meaning);
}

// Reads a call over a weak 2D, 2H or 2S. A level is 16 steps in the call numbering, so opening +
// 16 is the cue-bid one level up, anything lower is a simple overcall and anything higher a jump,
// ace-ask or notrump bid.
void COvercallSnapshot::mInterpretOverWeakTwo(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TCall opening = m_openingBid;
    if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        meaning.m_hcpRange.m_min = 12;
        meaning.m_tpRange.m_min = 14;
        result.mSetMeaning(meaning);
        return;
    }
    if (call == BID(2, NOTRUMP) || call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.m_shownStrains[NOTRUMP] = true;
        SetNotrumpOvercallShape(meaning, m_openingStrain);
        if (call == BID(2, NOTRUMP)) {
            meaning.m_hcpRange = TRange(16, 19);
            meaning.m_stopperRanges[m_openingStrain].m_min = 2;
        } else {
            // The stronger bid carries no stopper requirement, unlike 2NT.
            meaning.m_hcpRange = TRange(20, 22);
        }
        result.mSetMeaning(meaning);
        return;
    }
    const TStrain s = BID_STRAIN(call);
    if (call < opening + 16) {
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        Show(meaning, s, 5);
        const int riskiness = mOvercallingRiskiness();
        const int adjust = riskiness == 2 ? -1 : riskiness == -2 ? 1 : 0;
        // Bold overcallers (riskiness 2) need a point less and cautious ones (-2) a point more. 3C
        // over 2H at riskiness 2 thus shows 13 - 1 = 12 HCP and 14 points.
        const int hcp = (BID_LEVEL(call) == 3 ? 13 : 11) + adjust;
        meaning.m_hcpRange.m_min = hcp;
        meaning.m_tpRange.m_min = hcp + 2;
    } else if (call == opening + 16) {
        result.m_meaningCode = MC_OPPONENTS_SUIT_CUEBID;
        result.m_secondCode = EXPLAIN_GAME_FORCING_CUEBID;
        result.m_gameForcing = true;
        // 20 points, or nine playing tricks and 18.
        CMeaning tricks(meaning);
        tricks.m_tricksX2Range.m_min = 18;
        tricks.m_tpRange.m_min = 18;
        meaning.m_tpRange.m_min = 20;
        SetAlternatives(result, {meaning, tricks});
        return;
    } else if (call == BID(4, NOTRUMP)) {
        result.m_meaningCode = MC_ACE_ASK;
        result.m_secondCode = EXPLAIN_BLACKWOOD;
        // Partner's minimum counts towards a total of 31: if partner has shown at least 10, the
        // asker shows 21. This test must come before the general one for notrump, which would
        // otherwise take 4NT.
        meaning.m_tpRange.m_min = 31 - m_partnerShownPoints.m_min;
    } else if (s == NOTRUMP) {
        return;  // no alternative at all
    } else {
        result.m_meaningCode = MC_JUMP_OVERCALL;
        result.m_secondCode = EXPLAIN_STRONG_JUMP_OVERCALL;
        Show(meaning, s, 6);
        // Seven to eight and a half tricks. The range stops short of nine because a hand with 18
        // points and nine tricks is read from the cue-bid above.
        meaning.m_tricksX2Range = TRange(14, 17);
        meaning.m_tpRange.m_min = 18;
    }
    result.mSetMeaning(meaning);
}

// Over a strong two, any other two-level opening, 2NT or 3NT.
void COvercallSnapshot::mInterpretOverTwoLevel(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TCall opening = m_openingBid;
    const bool notrumpOpening = m_openingStrain == NOTRUMP;
    if (call == DOUBLE && notrumpOpening) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
        // Enough tricks to defeat the contract alone: five against 3NT, which can afford to lose
        // four, and six against 2NT, which can afford five.
        meaning.m_tricksX2Range.m_min = opening == BID(3, NOTRUMP) ? 10 : 12;
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        meaning.m_hcpRange.m_min = 15;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != m_openingStrain)
                meaning.m_lengthRanges[s].m_min = 4;
    } else {
        const TStrain s = BID_STRAIN(call);
        const int level = BID_LEVEL(call);
        if (mOurs().mIsUnusualNotrumpOn() && s == NOTRUMP) {
            // The two lowest suits other than the opener's, not shown.
            result.m_secondCode = EXPLAIN_UNUSUAL;
            meaning.m_shownStrains[NOTRUMP] = true;
            // Over 2C this picks diamonds and hearts, over 2D clubs and hearts, and over a major
            // or a notrump opening both minors.
            const TSuit first = m_openingStrain == CLUBS ? DIAMONDS : CLUBS;
            const TSuit second = m_openingStrain >= HEARTS ? DIAMONDS : HEARTS;
            meaning.m_lengthRanges[first].m_min = 5;
            meaning.m_lengthRanges[second].m_min = 5;
            // The same trick minimum that SetTricksForLevel gives, but with no upper limit: 2NT
            // not vulnerable asks for 4 + 6 = 10, five tricks.
            meaning.m_tricksX2Range.m_min = 2 * level + (m_weVulnerable ? 8 : 6);
        } else {
            result.m_meaningCode = MC_SIMPLE_OVERCALL;
            if (s != m_openingStrain)
                meaning.m_shownStrains[s] = true;
            if (s != NOTRUMP)
                meaning.m_lengthRanges[s].m_min = 6;
            // At the three level not vulnerable this sets 12 to 13, and the widening below makes
            // it 12 to 15, six to seven and a half tricks.
            SetTricksForLevel(meaning, level, m_weVulnerable);
            // A trick more where the overcaller keeps a trick in hand over
            // the strong opening; any number at the highest level the suit
            // is bid at.
            meaning.m_tricksX2Range.m_max += 2;
            // A newly built meaning supplies the default upper limit, which removes the cap for
            // four of a major and for the five level.
            if (level == 5 || (level == 4 && s >= HEARTS))
                meaning.m_tricksX2Range.m_max = CMeaning().m_tricksX2Range.m_max;
        }
    }
    result.mSetMeaning(meaning);
}

// Reads a call over a three-level suit opening, so os is always a suit here and can index the
// lengths. A count of one call means that the opening was the first call of the auction.
void COvercallSnapshot::mInterpretOverPreempt(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TStrain os = m_openingStrain;
    if (call == BID(3, NOTRUMP)) {
        result.m_meaningCode = MC_NOTRUMP;
        meaning.m_shownStrains[NOTRUMP] = true;
        SetBalanced(meaning);
        meaning.m_hcpRange.m_min = 19;
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        // The shape, with the points to act (14 over a first-seat preempt),
        // or 18 HCP.
        CMeaning strong(meaning);
        // This copy is made before the shape is narrowed, so a hand with 18 HCP fits whatever its
        // distribution.
        strong.m_hcpRange.m_min = 18;
        meaning.m_tpRange.m_min = m_numberOfCalls == 1 ? 14 : 15;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            meaning.m_lengthRanges[s] = TRange(3, 5);
        if (os >= HEARTS)
            meaning.m_lengthRanges[os == HEARTS ? SPADES : HEARTS] = TRange(4, 5);
        // Set last because the loop has just given this suit three to five cards like the others.
        // Over 3H the result is at most two hearts, four or five spades and three to five of each
        // minor.
        meaning.m_lengthRanges[os] = TRange(0, 2);
        SetAlternatives(result, {meaning, strong});
        return;
    } else if (mOurs().mIsMichaelsOn() && BID_STRAIN(call) == os) {
        result.m_meaningCode = MC_MICHAELS;
        result.m_secondCode = EXPLAIN_MICHAELS;
        result.m_forcing = true;
        // Over a minor both majors get five cards. Over a major only the other one does, and no
        // minor is recorded.
        meaning.m_tpRange.m_min = 13;
        meaning.m_hcpRange.m_min = 10;
        if (os != SPADES)
            meaning.m_lengthRanges[SPADES].m_min = 5;
        if (os != HEARTS)
            meaning.m_lengthRanges[HEARTS].m_min = 5;
    } else {
        const TStrain s = BID_STRAIN(call);
        result.m_meaningCode = MC_NEW_SUIT;
        meaning.m_shownStrains[s] = true;
        if (s != NOTRUMP) {
            // The points to act (13 with six cards, 15, or 14 over a
            // first-seat preempt) and a suit for the level: five cards at
            // the three level, at the four six with 15 points or seven.
            const bool threeLevel = BID_LEVEL(call) == 3;
            // Length and points trade off, so there are two alternatives: a 3S overcall of a
            // first-seat 3H shows five spades with 14 points or six with 13. At the four level the
            // lengths become six with 15 or seven with 13.
            CMeaning shorter(meaning);
            shorter.m_lengthRanges[s].m_min = threeLevel ? 5 : 6;
            shorter.m_tpRange.m_min = threeLevel && m_numberOfCalls == 1 ? 14 : 15;
            CMeaning longer(meaning);
            longer.m_lengthRanges[s].m_min = threeLevel ? 6 : 7;
            longer.m_tpRange.m_min = 13;
            SetAlternatives(result, {shorter, longer});
            return;
        }
        // 3NT was read at the top, so these limits belong to notrump bids from 4NT up.
        meaning.m_tpRange.m_min = 16;
        meaning.m_hcpRange.m_min = 12;
    }
    result.mSetMeaning(meaning);
}

// Reads a call over openings above 3NT. The double changes its meaning with the rank of the
// opening: take-out up to 4H, penalty from 4S on.
void COvercallSnapshot::mInterpretOverFourLevel(CEngineCallInfo& result, CMeaning& meaning, const TCall& call)
{
    const TStrain os = m_openingStrain;
    if (call == DOUBLE && m_openingBid <= BID(4, HEARTS)) {
        result.m_meaningCode = MC_TAKEOUT_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_TAKEOUT;
        meaning.m_hcpRange.m_min = 17;
        // Over a minor both majors need three cards, over 4H only spades.
        for (TSuit major = HEARTS; major <= SPADES; ++major)
            if (major != os)
                meaning.m_lengthRanges[major].m_min = 3;
    } else if (call == DOUBLE) {
        result.m_meaningCode = MC_PENALTY_DOUBLE;
        result.m_secondCode = EXPLAIN_FOR_PENALTY;
    } else if (BID_STRAIN(call) == NOTRUMP) {
        meaning.m_shownStrains[NOTRUMP] = true;
    } else {
        const TStrain s = BID_STRAIN(call);
        result.m_meaningCode = MC_SIMPLE_OVERCALL;
        Show(meaning, s, 5);
        // Four spades over 4H not vulnerable gives 8 + 6 = 14 to 15, seven to seven and a half
        // tricks, and vulnerable 16 to 17. The narrow range stays as it is here, without the
        // widening used over two-level openings.
        SetTricksForLevel(meaning, BID_LEVEL(call), m_weVulnerable);
    }
    result.mSetMeaning(meaning);
}
