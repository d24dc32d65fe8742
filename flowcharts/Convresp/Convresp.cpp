/*
 * Chooses whether this chart handles the seat's next call and prepares the shared state its
 * answers rely on. mApplies works chiefly from the meaning codes of partner's last call and the
 * seat's own previous call, then checks what the right-hand opponent did in between. mPrepare
 * stores the open suit in m_uncontrolledSuit, which must be set before mVoluntaryRebid uses it to
 * choose between six of the agreed suit, 6NT and a pass. The two chart objects stand for reading
 * calls and for choosing them.
 */
#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>
#include <initializer_list>

// The chart's two registered halves.
class CConvrespInterpChart final : public CFlowchartInterpChart<CConvrespSnapshot> {};
class CConvrespComputeChart final : public CFlowchartComputeChart<CConvrespFlowchart> {};

CConvrespInterpChart gConvrespInterpChart;
CConvrespComputeChart gConvrespComputeChart;

namespace {

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Any call below 1C: pass, double, redouble.
bool IsNoBid(const TCall& call)
{
    return call < FixedCall("1C");
}

} // namespace

// The first rule that holds decides. Conventions whose continuation
// changes once the right-hand opponent bids (Flannery, Drury, checkback, new
// minor forcing, Landy; DONT and Astro, where a redouble is no bid either)
// give the auction up to the other charts then. Some codes admit the chart
// only in the one auction they belong to, and a few runouts are recognised
// by the seat's own earlier call.
bool CConvrespSnapshot::mApplies(const CChartContext&)
{
    // Calls are counted back from the seat to act: 1 is the right-hand opponent, 2 is partner and
    // 4 is the seat itself.
    const int c2 = m_callCodeBack2;
    const int c4 = m_callCodeBack4;
    const bool rhoPassedOrDoubled = m_callBack1 == PASS || m_callBack1 == DOUBLE;
    // This refusal has to come before the long list below, which names the same codes and would
    // admit them after any call. After checkback and a 2H overcall, for example, the chart is
    // refused here. A redouble counts as interference in this test, unlike in the next one.
    if (IsOneOf(c2, {MC_FLANNERY, MC_FLANNERY_ANSWER, MC_DRURY, MC_DRURY_ANSWER, MC_CHECKBACK, MC_NEW_MINOR_FORCING,
                     MC_LANDY, MC_LANDY_ASK, MC_LANDY_ANSWER}) &&
        !rhoPassedOrDoubled)
        return false;
    if (IsOneOf(c2, {MC_DONT, MC_DONT_RELAY, MC_DONT_ANSWER, MC_ASTRO, MC_ASTRO_RELAY}) && m_callBack1 > REDOUBLE)
        return false;
    if (c4 == MC_RESCUE_REDOUBLE && m_callBack4 == REDOUBLE)
        return true;
    // A redouble or a bid fails this test, and the code appears in no later list. The answer
    // depends on which call it was: a penalty pass shows 10 HCP over a double but 8 over a pass.
    if (c2 == MC_SANDWICH_1NT && rhoPassedOrDoubled)
        return true;
    if ((c2 == MC_FLANNERY_DEFENCE || c2 == MC_GERMAN_RELAY) && IsNoBid(m_callBack1))
        return true;
    if (c2 == MC_RELAY_TRANSFER_ANSWER && m_callBack2 == FixedCall("2D") && IsNoBid(m_callBack1))
        return true;
    // Even a double closes these two codes, which no later rule admits.
    if ((c2 == MC_FORUM_D_TWO_SUITER || c2 == MC_UNKNOWN_SUIT_ASK) && m_callBack1 == PASS)
        return true;
    // The opponent's call is not looked at here, so Stayman stays with this chart even after an
    // overcall. A code that should depend on that call needs its own test above, because adding it
    // here alone admits it after everything.
    if (IsOneOf(c2, {MC_STAYMAN,
                     MC_ACE_ASK,
                     MC_GERBER,
                     MC_GRAND_SLAM_FORCE,
                     MC_GRAND_SLAM_FORCE_ANSWER,
                     MC_JACOBY_TRANSFER,
                     MC_JACOBY_COMPLETION,
                     MC_TEXAS_TRANSFER,
                     MC_TEXAS_COMPLETION,
                     MC_FLANNERY,
                     MC_FLANNERY_ANSWER,
                     MC_DRURY,
                     MC_DRURY_ANSWER,
                     MC_REVERSE_DRURY,
                     MC_REVERSE_DRURY_ANSWER,
                     MC_SMOLEN,
                     MC_SMOLEN_3NT,
                     MC_SMOLEN_TRANSFER,
                     MC_MINOR_SUIT_STAYMAN,
                     MC_MINOR_SUIT_STAYMAN_ANSWER,
                     MC_MINOR_SUIT_STAYMAN_BOTH_MINORS,
                     MC_VOLUNTARY_FIVE_MAJOR,
                     MC_VOLUNTARY_ANSWER,
                     MC_CHECKBACK,
                     MC_LANDY,
                     MC_LANDY_ASK,
                     MC_LANDY_ANSWER,
                     MC_DONT,
                     MC_DONT_RELAY,
                     MC_DONT_ANSWER,
                     MC_ASTRO,
                     MC_ASTRO_RELAY,
                     MC_NEW_MINOR_FORCING,
                     MC_BROZEL,
                     MC_BROZEL_RELAY,
                     MC_MATHE_ASK,
                     MC_CONTROL_ASK,
                     MC_BERGEN_SHORTNESS_ASK,
                     MC_KEYCARD_QUEEN_ASK,
                     MC_LIMIT_RAISE_CUEBID,
                     MC_TWO_SPADES_RELAY,
                     MC_PUPPET_STAYMAN,
                     MC_PUPPET_STAYMAN_ANSWER,
                     MC_GAMBLING_3NT,
                     MC_GAMBLING_3NT_ANSWER,
                     MC_TRUSCOTT_2NT,
                     MC_RESCUE_REDOUBLE,
                     MC_MINOR_SUIT_TRANSFER,
                     MC_MINOR_TRANSFER_SUPER_ACCEPT,
                     MC_MINOR_TRANSFER_COMPLETION,
                     MC_HELLO,
                     MC_HELLO_RESPONSE,
                     MC_HELLO_MAJOR_AND_MINOR,
                     MC_HELLO_MINOR_ASK,
                     MC_RELAY_COMPLETION,
                     MC_FORUM_D_DIAMOND_TRANSFER,
                     MC_KING_ASK,
                     MC_SPECIFIC_KING_ANSWER,
                     MC_EASTERN_CUEBID,
                     MC_WESTERN_CUEBID,
                     MC_LONG_SUIT_GAME_TRY,
                     MC_SHORT_SUIT_GAME_TRY,
                     MC_REPEATED_CUEBID,
                     MC_SHORT_SUIT_ASK,
                     MC_MINI_ROMAN_ANSWER,
                     MC_MINI_ROMAN_SHORTNESS,
                     MC_PASS_FORCING_REDOUBLE,
                     MC_MINI_ROMAN}))
        return true;
    if (c4 == MC_PASS_FORCING_REDOUBLE && m_callBack2 == REDOUBLE && m_callBack1 == PASS)
        return true;
    if (c2 == MC_EXIT_TRANSFER_RUNOUT || c2 == MC_SINGLE_SUITED_RUNOUT)
        return true;
    if (c4 == MC_SINGLE_SUITED_RUNOUT && m_callBack2 == FixedCall("2C") && m_callBack1 == PASS)
        return true;
    // These codes also hold whatever the opponent called, and a code that no rule names ends as
    // false. The accepting rules may change places freely, but the two refusals must stay first.
    return IsOneOf(c2, {MC_WEAK_JUMP_RAISE, MC_CROWHURST, MC_FOURTH_SUIT_FORCING, MC_ROBINSON, MC_ROBINSON_RESPONSE,
                        MC_HELVIC_RUNOUT, MC_DONT_RUNOUT, MC_FOURTH_SUIT_FORCING_ANSWER});
}

// The suit whose control is still open, as the slam chart finds it.
void CConvrespSnapshot::mPrepare(const CChartContext&)
{
    // A result above SPADES means there is no suit to ask about, and mVoluntaryRebid tests for
    // that before using the value as an index into the holdings.
    m_uncontrolledSuit = CSlamSnapshot::mFindUncontrolledSuit(*this);
}

bool CConvrespSnapshot::mIsForumDOvercallStayman() const
{
    const TCall opening = m_openingBid;
    // The seat's own last call must not have been the opening bid. With Forum D in use, a 1H
    // opening then qualifies, 1C does not, and 1D does only while systems after a 1NT overcall are
    // off.
    return mSystem().mIsForumD() && m_callCodeBack4 != MC_OPENING_BID && opening != FixedCall("1C") &&
           !(opening == FixedCall("1D") && mSystem().mIsSystemsAfter1NTOvercallOn());
}

// 2H gives HEARTS, 1NT gives NOTRUMP and a double gives NO_STRAIN. Two calls that are not bids
// therefore compare as equal strains, so callers need IsBid or IsSuit before trusting a match or
// indexing by suit.
TStrain CConvrespSnapshot::mStrainOf(const TCall& call)
{
    return IsBid(call) ? BID_STRAIN(call) : CMeaning::NO_STRAIN;
}
