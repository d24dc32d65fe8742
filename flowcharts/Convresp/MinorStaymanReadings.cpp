/*
 * Turns a call in a minor-suit Stayman or Puppet Stayman auction into what it shows. The call two
 * back, or its meaning code, tells each reader which stage the auction has reached, and the new
 * call then picks a row. Codes and forcing flags go into result, while suit lengths and point
 * ranges go into w. Many point floors are a partnership target less what partner has already
 * shown, so they have to stay in step with the thresholds by which CConvrespFlowchart chooses the
 * same calls. One path hands the call to the slam snapshot instead of completing w.
 */
#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

// What the calls of minor-suit Stayman and Puppet Stayman show.

using namespace convresp;

// Minor-suit Stayman: the notrump opener's answer to the ask, and his
// choice of minor after responder's 3C showing both.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMinorSuitStaymanAnswer(CEngineCallInfo& result,
                                                                           const TCall& call, CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    // The opener comes through here twice, so the later turn is recognised first, by the code that
    // the 3C rebid receives in mReadMinorSuitStaymanRebid.
    if (m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_BOTH_MINORS) {
        // Pass carries a meaning here: it leaves 3C in place and so prefers clubs, just as 3D
        // prefers diamonds.
        if (call == PASS || call == FixedCall("3D")) {
            const TSuit minor = call == PASS ? CLUBS : DIAMONDS;
            result.m_meaningCode = MC_PREFERENCE;
            ShowSuit(w, minor, 3);
        }
        return EReading::kWorkingMeaning;
    }
    const int n = mNotrumpLow();
    if (m_callBack2 != FixedCall("2S")) {
        // The ask at the three level, over 2NT: notrump or a minor at four.
        if (call == FixedCall("3NT")) {
            result.m_meaningCode = MC_NOTRUMP;
            w.m_shownStrains[NOTRUMP] = true;
        } else if (call == FixedCall("4C") || call == FixedCall("4D")) {
            result.m_meaningCode = MC_RAISE;
            ShowSuit(w, strain, 4);
            // Matches the 32 partnership points mMinorSuitStayman3SResponse wants before it leaves
            // notrump. With 12 points opposite, the bidder shows at least 20.
            w.m_tpRange.m_min = 32 - mPartnerPoints();
        }
        // Leaves before the switch, whose limits around n fit only the answers to 2S.
        return EReading::kWorkingMeaning;
    }
    switch (call) {
    case FixedCall("2NT"):
        w.m_shownStrains[NOTRUMP] = true;
        break;
    case FixedCall("3C"):
    case FixedCall("3D"):
        ShowSuit(w, strain, 4);
        // The chart bids three of a minor only below n + 2 total points, hence a ceiling of n + 1.
        // With n = 15 that is 16.
        w.m_tpRange.m_max = n + 1;
        break;
    case FixedCall("3H"):
    case FixedCall("3S"):
        result.m_gameForcing = true;
        // Only the strain is marked, with no length, because the chart bids three of a major on a
        // stopper there and none in the other major, not on a long suit.
        w.m_shownStrains[strain] = true;
        // One lower than the n + 2 limit of the chart, which counts total points while this range
        // counts HCP.
        w.m_hcpRange.m_min = n + 1;
        break;
    case FixedCall("3NT"):
        w.m_shownStrains[NOTRUMP] = true;
        w.m_hcpRange.m_min = n + 1;
        break;
    case FixedCall("4C"):
    case FixedCall("4D"):
        ShowSuit(w, strain, 4);
        w.m_tpRange.m_min = n + 2;
        break;
    default:
        // Returns ahead of the shared Codes call, so a call outside the list is not labelled as an
        // answer.
        return EReading::kWorkingMeaning;
    }
    Codes(result, MC_MINOR_SUIT_STAYMAN_ANSWER, EXPLAIN_MINOR_SUIT_STAYMAN_RESPONSE);
    return EReading::kWorkingMeaning;
}

// Responder after the answer to his minor-suit Stayman: shortness, the
// minors, notrump by the combined HCP. A bid no row names goes to the slam
// chart's reading.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMinorSuitStaymanRebid(CEngineCallInfo& result, const TCall& call,
                                                                          CMeaning& w, const CChartContext& context)
{
    const int p = mPartnerPoints();
    const int ph = mPartnerHcp();
    const TStrain strain = mStrainOf(call);
    // Tested before the answer is looked at, so these three bids read the same after any answer.
    if (call == FixedCall("5NT") || call == FixedCall("6NT") || call == FixedCall("7NT")) {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
        // The floors do not rise with the level: 5NT asks for more than 6NT. Opposite 15 HCP they
        // come to 20 for 5NT, 18 for 6NT and 22 for 7NT.
        w.m_hcpRange.m_min = (call == FixedCall("5NT") ? 35 : call == FixedCall("6NT") ? 33 : 37) - ph;
        return EReading::kWorkingMeaning;
    }
    const TCall answer = m_callBack2;
    auto shortness = [&]() {
        Codes(result, MC_SPLINTER, EXPLAIN_SPLINTER_BID);
        // The strain bid is the short one, so it gets a maximum of one card and must not be marked
        // as a suit held.
        w.m_lengthRanges[strain].m_max = 1;
    };
    auto notrumpGame = [&]() {
        result.m_meaningCode = MC_NOTRUMP;
        w.m_shownStrains[NOTRUMP] = true;
    };
    auto fiveCardMinor = [&]() {
        result.m_meaningCode = MC_NEW_SUIT;
        ShowSuit(w, strain, 5);
    };
    // Starts true and is cleared only where an answer's rows have no match; the slam delegation at
    // the end depends on it.
    bool named = true;
    if (answer == FixedCall("2NT")) {
        if (call == FixedCall("3C")) {
            Codes(result, MC_MINOR_SUIT_STAYMAN_BOTH_MINORS, EXPLAIN_MINOR_SUITS_SHOWING);
            BothMinors(w);
        } else if (call == FixedCall("3H") || call == FixedCall("3S")) {
            shortness();
            BothMinors(w);
            w.m_tpRange.m_min = 32 - p;
        } else if (call == FixedCall("3NT")) {
            notrumpGame();
            w.m_hcpRange.m_min = 25 - ph;
        } else if (call == FixedCall("4C") || call == FixedCall("4D")) {
            fiveCardMinor();
            w.m_tpRange.m_min = 32 - p;
        } else {
            named = false;
        }
    } else if (answer == FixedCall("3C") || answer == FixedCall("3D")) {
        const TSuit minor = BID_STRAIN(answer);
        if (call == FixedCall("3H") || call == FixedCall("3S")) {
            shortness();
            // The minor fit is already known, so 31 is enough here, against 32 in the other
            // shortness rows. Opposite 15 points this shows 16 or more.
            w.m_tpRange.m_min = 31 - p;
        } else if (call == FixedCall("3NT")) {
            notrumpGame();
            w.m_hcpRange.m_min = 25 - ph;
        } else if (call == BID(4, minor) || call == BID(5, minor)) {
            result.m_meaningCode = MC_RAISE;
            w.m_shownStrains[minor] = true;
            // Four of the minor invites from 27 and five is bid from 28, as in
            // mMinorSuitStaymanAfterMinor. Opposite 16 points the floors are 11 and 12.
            w.m_tpRange.m_min = (call == BID(4, minor) ? 27 : 28) - p;
        } else {
            named = false;
        }
    } else if (answer == FixedCall("3H") || answer == FixedCall("3S")) {
        // A new bid in the opener's own major is shortness too, not a raise: 4H after 3H says at
        // most one heart.
        if (call == FixedCall("3S") || call == FixedCall("4H") || call == FixedCall("4S")) {
            shortness();
            BothMinors(w);
            w.m_tpRange.m_min = 32 - p;
        } else if (call == FixedCall("3NT")) {
            // No HCP floor, since mMinorSuitStaymanAfterMajor also falls back on 3NT when nothing
            // else fits.
            notrumpGame();
        } else if (call == FixedCall("4C") || call == FixedCall("4D")) {
            // No point floor either: the chart bids a five-card minor here without slam values
            // when the other major is not stopped.
            fiveCardMinor();
        } else {
            named = false;
        }
    } else if (answer == FixedCall("3NT")) {
        if (call == FixedCall("4C") || call == FixedCall("4D")) {
            fiveCardMinor();
            w.m_tpRange.m_min = 32 - p;
        } else if (call == FixedCall("4H") || call == FixedCall("4S")) {
            shortness();
            BothMinors(w);
            w.m_tpRange.m_min = 32 - p;
        } else {
            named = false;
        }
    } else if (answer == FixedCall("4C") || answer == FixedCall("4D")) {
        if (call == FixedCall("5C") || call == FixedCall("5D")) {
            result.m_meaningCode = MC_RAISE;
            // The chart raises four of a minor without looking at points, so no strength is read
            // into it.
            w.m_shownStrains[strain] = true;
        } else {
            named = false;
        }
    } else {
        // An answer the rules do not know: nothing is read into the call.
        return EReading::kWorkingMeaning;
    }
    // A pass ends here even when no row named it; only real bids go on to the slam chart.
    if (named || !IsBid(call))
        return EReading::kWorkingMeaning;
    // The delegate is given result and not w, which is why kFinished is returned instead of
    // kWorkingMeaning.
    mDelegateInterpretation<CSlamSnapshot>(result, call, context);
    return EReading::kFinished;
}

// Puppet Stayman over 2NT: the opener's answer (3D with a four-card major,
// a five-card major, 3NT with neither), then responder's call after it.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadPuppetStayman(CEngineCallInfo& result, const TCall& call,
                                                                  CMeaning& w)
{
    const TStrain strain = mStrainOf(call);
    if (m_callCodeBack2 == MC_PUPPET_STAYMAN) {
        if (call == FixedCall("3D")) {
            result.m_forcing = true;
            Codes(result, MC_PUPPET_STAYMAN_ANSWER, EXPLAIN_RESPONSE_TO_PUPPET_STAYMAN);
            // 3D denies a five-card major, so both are capped at four. That one of them has four
            // cards is not recorded, as either could be the one.
            w.m_lengthRanges[HEARTS].m_max = 4;
            w.m_lengthRanges[SPADES].m_max = 4;
        } else if (call == FixedCall("3H") || call == FixedCall("3S")) {
            result.m_forcing = true;
            ShowSuit(w, strain, 5);
        } else if (call == FixedCall("3NT")) {
            Codes(result, MC_PUPPET_STAYMAN_ANSWER, EXPLAIN_RESPONSE_TO_PUPPET_STAYMAN);
            NoFourCardMajor(w);
        }
        return EReading::kWorkingMeaning;
    }
    const int ph = mPartnerHcp();
    auto gerber = [&]() {
        result.m_forcing = true;
        Codes(result, MC_GERBER, EXPLAIN_GERBER);
        // The same floor as the 4NT rows below: opposite 20 HCP, Gerber shows at least 11.
        w.m_hcpRange.m_min = 31 - ph;
    };
    if (m_callBack2 == FixedCall("3D")) {
        // Responder names the major he does not hold, so that the opener
        // with the fit plays the hand.
        switch (call) {
        case FixedCall("3H"):
        case FixedCall("3S"): {
            // 3H therefore shows exactly four spades and at most three hearts, and 3S the reverse.
            const TSuit held = strain == HEARTS ? SPADES : HEARTS;
            result.m_forcing = true;
            w.m_shownStrains[held] = true;
            w.m_lengthRanges[held] = TRange(4, 4);
            w.m_lengthRanges[strain].m_max = 3;
            break;
        }
        case FixedCall("3NT"):
            NoFourCardMajor(w);
            break;
        case FixedCall("4C"):
            gerber();
            NoFourCardMajor(w);
            break;
        case FixedCall("4D"):
            result.m_forcing = true;
            BothMajors(w);
            break;
        case FixedCall("4NT"):
        case FixedCall("6NT"):
        case FixedCall("7NT"):
            w.m_shownStrains[NOTRUMP] = true;
            NoFourCardMajor(w);
            // The ranges adjoin without overlapping. Opposite 20 HCP, 4NT shows 11 to 12, 6NT 13
            // to 16, and 7NT 17 up to whatever maximum was already known.
            w.m_hcpRange = call == FixedCall("4NT")   ? TRange(31 - ph, 32 - ph)
                           : call == FixedCall("6NT") ? TRange(33 - ph, 36 - ph)
                                                      : TRange(37 - ph, w.m_hcpRange.m_max);
            break;
        default:
            break;
        }
    } else if (m_callBack2 == FixedCall("3NT")) {
        switch (call) {
        case FixedCall("4C"):
            // Unlike the 4C after 3D, this says nothing about responder's majors.
            gerber();
            break;
        case FixedCall("4NT"):
            w.m_tpRange = TRange(31 - ph, 32 - ph);
            w.m_hcpRange = TRange(31 - ph, 32 - ph);
            break;
        case FixedCall("6NT"):
            w.m_shownStrains[NOTRUMP] = true;
            w.m_hcpRange = TRange(33 - ph, 36 - ph);
            break;
        case FixedCall("7NT"):
            w.m_shownStrains[NOTRUMP] = true;
            w.m_hcpRange.m_min = 37 - ph;
            break;
        default:
            break;
        }
    }
    // After a 3H or 3S answer neither branch applies, and w is returned as it came in.
    return EReading::kWorkingMeaning;
}
