/*
 * Works out what one call in the auction shows by sending it to a reader chosen from the code on
 * partner's previous call. The readers form chains: a 3C ask over Landy is coded MC_LANDY_ASK, and
 * that code then routes partner's answer. A code set in a reader and its case here therefore have
 * to change together. Readers take their other facts, such as earlier calls and partner's shown
 * ranges, from the snapshot's members, which must be filled in first.
 */
#include "flowcharts/Convresp/Convresp.h"

#include "bidding/MeaningCodes.h"

// What a call shows: partner's last meaning code names the convention, and
// that convention's rules narrow a working meaning that starts out
// widest, set the codes and flags, or borrow another chart's reading.
void CConvrespSnapshot::mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context)
{
    // Readers narrow this through a reference. A call that its reader has no rule for, such as 4D
    // in answer to Landy, leaves it untouched, and it is still stored.
    CMeaning w;
    EReading reading = EReading::kWorkingMeaning;
    switch (m_callCodeBack2) {
    case MC_STAYMAN:
        reading = mReadStaymanAnswer(result, call, w);
        break;
    case MC_SMOLEN:
    case MC_SMOLEN_3NT:
    case MC_SMOLEN_TRANSFER:
        reading = mReadSmolen(result, call, w);
        break;
    case MC_MINOR_SUIT_STAYMAN:
    case MC_MINOR_SUIT_STAYMAN_BOTH_MINORS:
        reading = mReadMinorSuitStaymanAnswer(result, call, w);
        break;
    case MC_MINOR_SUIT_STAYMAN_ANSWER:
        // The context goes only to the readers that take it as an argument; the others work from
        // the call and the snapshot.
        reading = mReadMinorSuitStaymanRebid(result, call, w, context);
        break;
    case MC_PUPPET_STAYMAN:
    case MC_PUPPET_STAYMAN_ANSWER:
        reading = mReadPuppetStayman(result, call, w);
        break;
    // In the flowchart, mJacobyPuppet completes 2D with 2H, or jumps to 3H over 1NT with four
    // hearts and a maximum. If those conditions change, check that this reading still agrees.
    case MC_JACOBY_TRANSFER:
        reading = mReadJacobyCompletion(result, call, w);
        break;
    case MC_JACOBY_COMPLETION:
        reading = mReadJacobyRebid(result, call, w);
        break;
    case MC_TEXAS_TRANSFER:
    case MC_TEXAS_COMPLETION:
        reading = mReadTexas(result, call, w);
        break;
    case MC_MINOR_SUIT_TRANSFER:
    case MC_FORUM_D_DIAMOND_TRANSFER:
        reading = mReadMinorSuitTransferAnswer(result, call, w);
        break;
    case MC_MINOR_TRANSFER_SUPER_ACCEPT:
    case MC_MINOR_TRANSFER_COMPLETION:
        reading = mReadMinorSuitTransferRebid(result, call, w);
        break;
    case MC_GERMAN_RELAY:
    case MC_RELAY_TRANSFER_ANSWER:
        reading = mReadRelayTransfer(result, call, w);
        break;
    case MC_ACE_ASK:
    case MC_KING_ASK:
        reading = mReadAskAnswer(result, call, w);
        break;
    case MC_GERBER:
        reading = mReadGerberAnswer(result, call, w);
        break;
    case MC_GRAND_SLAM_FORCE:
        reading = mReadGrandSlamForceAnswer(result, call, w);
        break;
    case MC_VOLUNTARY_FIVE_MAJOR:
        reading = mReadControlShowing(result, call, w);
        break;
    // These codes need their own case: under default the call would be tried as the seat's own
    // runout.
    case MC_GRAND_SLAM_FORCE_ANSWER:
    case MC_VOLUNTARY_ANSWER:
        // The asker's next call shows nothing in particular.
        break;
    case MC_MATHE_ASK:
        reading = mReadMatheAnswer(result, call, w);
        break;
    case MC_CONTROL_ASK:
        reading = mReadControlAskAnswer(result, call, w);
        break;
    case MC_BERGEN_SHORTNESS_ASK:
        reading = mReadBergenAskAnswer(result, call, w);
        break;
    case MC_KEYCARD_QUEEN_ASK:
        reading = mReadQueenAskAnswer(result, call, w);
        break;
    case MC_SPECIFIC_KING_ANSWER:
    case MC_SPECIFIC_KING_FOLLOW_UP:
        reading = mReadSpecificKingFollowUp(result, call, w);
        break;
    case MC_FLANNERY:
        reading = mReadFlanneryAnswer(result, call, w);
        break;
    case MC_FLANNERY_ANSWER:
        reading = mReadFlanneryRebid(result, call, w);
        break;
    case MC_DRURY:
    case MC_REVERSE_DRURY:
        reading = mReadDruryAnswer(result, call, w, context);
        break;
    case MC_DRURY_ANSWER:
        reading = mReadDruryRebid(result, call, w);
        break;
    case MC_REVERSE_DRURY_ANSWER:
        reading = mReadReverseDruryRebid(result, call, w);
        break;
    case MC_GAMBLING_3NT:
    case MC_GAMBLING_3NT_ANSWER:
        reading = mReadGambling3NT(result, call, w);
        break;
    case MC_MINI_ROMAN:
        reading = mReadMiniRomanAnswer(result, call, w);
        break;
    case MC_MINI_ROMAN_ANSWER:
        reading = mReadMiniRomanRebid(result, call, w);
        break;
    case MC_MINI_ROMAN_SHORTNESS:
        reading = mReadAfterMiniRomanShortness(result, call, w);
        break;
    case MC_FORUM_D_TWO_SUITER:
    case MC_UNKNOWN_SUIT_ASK:
        reading = mReadForumDTwoSuiter(result, call, w);
        break;
    case MC_TWO_SPADES_RELAY:
    case MC_RELAY_COMPLETION:
        reading = mReadTwoSpadesRelay(result, call, w);
        break;
    case MC_CHECKBACK:
        reading = mReadCheckbackAnswer(result, call, w);
        break;
    case MC_NEW_MINOR_FORCING:
        reading = mReadNewMinorForcingAnswer(result, call, w);
        break;
    case MC_CROWHURST:
        reading = mReadCrowhurstAnswer(result, call, w);
        break;
    case MC_FOURTH_SUIT_FORCING:
        reading = mReadFourthSuitAnswer(result, call, w);
        break;
    case MC_FOURTH_SUIT_FORCING_ANSWER:
        reading = mReadFourthSuitRebid(result, call, w, context);
        break;
    case MC_LONG_SUIT_GAME_TRY:
    case MC_SHORT_SUIT_GAME_TRY:
        reading = mReadGameTryAnswer(result, call, w);
        break;
    case MC_SHORT_SUIT_ASK:
        reading = mReadShortSuitAnswer(result, call, w);
        break;
    case MC_EASTERN_CUEBID:
    case MC_WESTERN_CUEBID:
    case MC_REPEATED_CUEBID:
        reading = mReadCueBidRaise(result, call, w);
        break;
    case MC_LIMIT_RAISE_CUEBID:
        reading = mReadLimitRaiseCueAnswer(result, call, w, context);
        break;
    case MC_TRUSCOTT_2NT:
        reading = mReadTruscottAnswer(result, call, w);
        break;
    case MC_SANDWICH_1NT:
        reading = mReadSandwichAnswer(result, call, w);
        break;
    // One reader serves three stages and tells them apart by testing m_callCodeBack2 again. Its
    // last part handles whatever is neither MC_LANDY nor MC_LANDY_ASK, so a code added to this
    // group would be read as the advancer's final call. With 10 points shown by partner, a 3H
    // answer to Landy shows four hearts and 12 to 15 points (22 - 10 to 25 - 10).
    case MC_LANDY:
    case MC_LANDY_ASK:
    case MC_LANDY_ANSWER:
        reading = mReadLandy(result, call, w);
        break;
    // DONT has a reader for each stage. After partner's double, 2C is coded as the relay with at
    // most 13 HCP; the doubler's 2S then goes to mReadDontRebid and shows six spades with at most
    // 15 HCP.
    case MC_DONT:
        reading = mReadDontAnswer(result, call, w);
        break;
    case MC_DONT_RELAY:
        reading = mReadDontRebid(result, call, w);
        break;
    // Among the rebids over 2NT, only a two-suiter's minimum carries this code. If it showed four
    // hearts, the advancer's 4H promises the three that make seven.
    case MC_DONT_ANSWER:
        reading = mReadDontAdvance(result, call, w);
        break;
    // The reader finds the Astro call in m_callBack2 when answering it, but in m_callBack4 after
    // the relay, where the call is the bidder's own. The major lies two strains up: 2C gives
    // hearts, 2D spades.
    case MC_ASTRO:
    case MC_ASTRO_RELAY:
        reading = mReadAstro(result, call, w);
        break;
    case MC_BROZEL:
        reading = mReadBrozelAnswer(result, call, w);
        break;
    case MC_BROZEL_RELAY:
        reading = mReadBrozelRebid(result, call, w);
        break;
    case MC_HELLO:
    case MC_HELLO_MAJOR_AND_MINOR:
    case MC_HELLO_MINOR_ASK:
        reading = mReadHello(result, call, w);
        break;
    case MC_HELLO_RESPONSE:
        reading = mReadHelloAnswer(result, call, w);
        break;
    case MC_ROBINSON:
        reading = mReadRobinsonAnswer(result, call, w);
        break;
    case MC_ROBINSON_RESPONSE:
        reading = mReadRobinsonRebid(result, call, w);
        break;
    case MC_FLANNERY_DEFENCE:
        reading = mReadFlanneryDefence(result, call, w);
        break;
    case MC_RESCUE_REDOUBLE:
    case MC_PASS_FORCING_REDOUBLE:
    case MC_EXIT_TRANSFER_RUNOUT:
    case MC_SINGLE_SUITED_RUNOUT:
        reading = mReadRunoutRelay(result, call, w);
        break;
    case MC_HELVIC_RUNOUT:
        reading = mReadHelvicRunout(result, call, w);
        break;
    case MC_DONT_RUNOUT:
        reading = mReadDontRunout(result, call, w);
        break;
    default:
        // No family: the seat's own runout, or nothing in particular.
        reading = mReadOwnRunout(result, call, w);
        break;
    }
    // For other return values w is dropped, so a reader that returns one must already have put
    // what it wants kept into result.
    if (reading == EReading::kWorkingMeaning)
        result.mSetMeaning(w);
}
