/*
 * Checks the rules by which the critic completes or limits a chart's reading of a call: the agreed
 * keycard suit, denied support for partner's major, controls, penalty doubles and the strength of
 * an early pass. A test plays an auction on a table double, records what the seats have shown,
 * builds a reading with Reading and passes both to Criticise, which runs the critic for the seat
 * to act. The calls and shown meanings must be in place before that, since the situation is
 * summarised inside Criticise. The rules can overlap, so readings are chosen to keep other rules
 * out of the result.
 */
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// A hand type with at least (or exactly) so many cards in a suit.
CMeaning Lengths(std::initializer_list<std::pair<TSuit, TRange>> lengths)
{
    CMeaning meaning;
    // Suits that are not named keep the default range, whose upper end is 13. The tests below read
    // a maximum of 13 as "not limited".
    for (const auto& [suit, range] : lengths)
        meaning.m_lengthRanges[suit] = range;
    return meaning;
}

CMeaning AtLeast(TSuit suit, int minimum)
{
    return Lengths({{suit, TRange(minimum, 13)}});
}

// The same, with the suit marked as bid.
CMeaning Bidding(TSuit suit, int minimum)
{
    CMeaning meaning = AtLeast(suit, minimum);
    meaning.m_shownStrains[suit] = true;
    return meaning;
}

// Forcing is false unless asked for, and that matters: a natural non-forcing bid may be capped at
// three cards in partner's major, so tests of other rules pass true where that cap could disturb
// their ranges.
CEngineCallInfo Reading(std::initializer_list<CMeaning> alternatives, int code = MC_NONE, bool forcing = false)
{
    CEngineCallInfo reading;
    for (const CMeaning& m : alternatives)
        reading.mAddMeaning(m);
    reading.m_meaningCode = code;
    reading.m_forcing = forcing;
    return reading;
}

// The critic's verdict on a reading of the next call, for the seat to act.
CEngineCallInfo Criticise(test::CTableStateTestDouble& table, TCall call, CEngineCallInfo reading)
{
    // The call under test is not made on the table, so the seat to act is still the one making it,
    // and the summary covers just the calls before it.
    CAuctionSituation situation = table.mAuctionSituation(table.mSeatToAct());
    situation.mComputeSeatRoles();
    situation.mSummarizeAuction();
    reading.m_call = call;
    // The critic changes the reading it is given and also returns it. The parameter is a copy, so
    // the reading stored in a test case stays as written.
    const CEngineCallInfo copy = CInterpChart::mCriticizeMeaning(situation, call, reading, CChartContext());
    EXPECT_EQ(copy, reading) << "the critic returns a copy of the reading it changed";
    return copy;
}

void ExpectKeycardSuit(const CEngineCallInfo& info, TStrain suit)
{
    // A loop over an empty list would pass without checking anything, so an empty list is ruled
    // out first.
    ASSERT_FALSE(info.m_alternatives.mIsEmpty());
    for (const CMeaning& m : info.m_alternatives)
        EXPECT_EQ(m.m_keycardSuit, suit);
}

void ExpectLengthAtMost(const CEngineCallInfo& info, TSuit suit, int maximum)
{
    ASSERT_FALSE(info.m_alternatives.mIsEmpty());
    for (const CMeaning& m : info.m_alternatives)
        EXPECT_EQ(m.m_lengthRanges[suit].m_max, maximum) << "suit " << suit;
}

} // namespace

TEST(InterpretationCritic, AnEightCardFitBecomesTheKeycardSuit)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1S P");
    // A table built without a dealer starts with North, so 1S is North's and South is to act.
    // North's four spades and the reading's four make the eight cards of a fit.
    table.m_shownMeanings[NORTH] = AtLeast(SPADES, 4);
    // Two hand types, both with four spades.
    CMeaning balanced = Bidding(SPADES, 4);
    // The heart range makes the two hand types differ. Both must still be there after the critic,
    // with the same suit agreed in each.
    balanced.m_lengthRanges[HEARTS] = TRange(2, 3);
    const CEngineCallInfo info = Criticise(table, BID(4, SPADES), Reading({balanced, Bidding(SPADES, 4)}));
    ExpectKeycardSuit(info, SPADES);
    EXPECT_EQ(info.m_alternatives.mSize(), 2);
    for (const CMeaning& m : info.m_alternatives)
        EXPECT_EQ(m.mGetContradictions(), 0);
}

TEST(InterpretationCritic, TheOwnLengthCountsOnlyWithinWhatTheSeatHadShown)
{
    // The seat had shown at most three spades: a reading of four adds only
    // three to partner's four.
    test::CTableStateTestDouble table;
    table.mMakeCalls("1S P 1NT P");
    table.m_shownMeanings[NORTH] = AtLeast(SPADES, 4);
    table.m_shownMeanings[SOUTH] = Lengths({{SPADES, {0, 3}}});
    // Two more calls bring the turn back to South. The limit recorded for South holds the sum at 4
    // + 3 = 7, one short of a fit.
    table.mMakeCall(BID(2, DIAMONDS));
    table.mMakeCall(PASS);
    const CEngineCallInfo info = Criticise(table, BID(3, SPADES), Reading({AtLeast(SPADES, 4)}, MC_NONE, true));
    ExpectKeycardSuit(info, CMeaning::NO_STRAIN);
}

TEST(InterpretationCritic, AMajorFitIsPreferredAndTheLongerOneWins)
{
    struct TCase {
        int heartTotal;
        int spadeTotal;
        int diamondTotal;
        TStrain agreed;
    };
    // Eight cards together make a fit, and a major fit comes before a longer minor one: totals of
    // 8, 8 and 9 diamonds agree spades, the higher of two equal majors. Diamonds are agreed where
    // both majors stop at seven, and seven diamonds alone agree nothing.
    for (const TCase& c : {TCase{8, 8, 9, SPADES}, TCase{9, 8, 0, HEARTS}, TCase{8, 5, 0, HEARTS},
                           TCase{7, 7, 8, DIAMONDS}, TCase{0, 0, 7, CMeaning::NO_STRAIN}}) {
        test::CTableStateTestDouble table;
        table.mMakeCalls("1C P");
        table.m_shownMeanings[NORTH] = Lengths({{HEARTS, {4, 13}}, {SPADES, {4, 13}}, {DIAMONDS, {4, 13}}});
        // Partner has shown four cards in each of these suits, so a total of 9 needs 5 in the
        // reading. A total of 0 is held at a minimum of 0, which still leaves the pair four cards,
        // well below a fit.
        const auto own = [](int total) { return TRange(std::max(total - 4, 0), 13); };
        const CMeaning reply =
            Lengths({{HEARTS, own(c.heartTotal)}, {SPADES, own(c.spadeTotal)}, {DIAMONDS, own(c.diamondTotal)}});
        // The bid is read as forcing, so the cap on length in partner's major stays out of these
        // sums.
        ExpectKeycardSuit(Criticise(table, BID(4, CLUBS), Reading({reply}, MC_NONE, true)), c.agreed);
    }
}

// Neither hand has a stated length, so no fit can be counted and the suit must come from the
// auction. The search runs back from the ask, not from the reply: when 5D answers 4NT, the agreed
// suit is the hearts of 3H. Notrump bids are passed over, as with 2NT between 1H and 4NT.
TEST(InterpretationCritic, AnAceAskAgreesTheSuitTheSideBidLastBeforeIt)
{
    struct TCase {
        const char* auction;
        int askAt;  // a call of the auction read as a control cue bid, or -1
        TCall reply;
        int replyCode;
        TStrain agreed;
    };
    for (const TCase& c : {
             // Partner's 4NT after the side's 3H.
             TCase{"1D P 3H P 4NT P", -1, BID(5, DIAMONDS), MC_ACE_ASK_ANSWER, HEARTS},
             // Only notrump bids before the ask.
             TCase{"1NT P 4NT P", -1, BID(5, DIAMONDS), MC_ACE_ASK_ANSWER, CMeaning::NO_STRAIN},
             // Partner's control cue bid asks like 4NT.
             TCase{"1H P 3H P 4C P", 4, BID(4, DIAMONDS), MC_NONE, HEARTS},
             // The call itself is the ask: 4NT over the side's 1H and 2NT,
             // and a control ask over the side's 3S.
             TCase{"1C P 1H P 2NT P", -1, BID(4, NOTRUMP), MC_ACE_ASK, HEARTS},
             TCase{"1C P 2S P 3S P", -1, BID(4, DIAMONDS), MC_CONTROL_ASK, SPADES},
             // The opponents' 4NT is no ask of the side.
             TCase{"1C 1S P 4NT", -1, BID(5, CLUBS), MC_NONE, CMeaning::NO_STRAIN},
         }) {
        test::CTableStateTestDouble table;
        table.mMakeCalls(c.auction);
        // Calls are numbered from 0 with passes included, so 4 is the 4C of "1H P 3H P 4C P". The
        // code recorded for it is what marks that bid as an ask.
        if (c.askAt >= 0)
            table.m_callInfoTable[c.askAt].m_meaningCode = MC_CONTROL_CUEBID;
        const CEngineCallInfo info = Criticise(table, c.reply, Reading({CMeaning()}, c.replyCode, true));
        ExpectKeycardSuit(info, c.agreed);
    }
}

TEST(InterpretationCritic, AGameForcingCallIsForcing)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1H P");
    // The forcing flag is left false and just the game-forcing one is set, so a true result can
    // come from the critic alone.
    CEngineCallInfo reading = Reading({AtLeast(SPADES, 5)});
    reading.m_gameForcing = true;
    EXPECT_TRUE(Criticise(table, BID(2, SPADES), reading).m_forcing);
}

TEST(InterpretationCritic, ANaturalNonForcingBidDeniesSupportForPartnersMajor)
{
    struct TCase {
        const char* why;
        TRange partnerSpades;
        TCall call;
        CEngineCallInfo reading;
        int spadeMaximum;
    };
    const CMeaning hearts = Bidding(HEARTS, 5);
    const CMeaning spades = Bidding(SPADES, 3);
    // The cap hangs on partner's minimum: four or five spades bring the maximum down to 3, while a
    // minimum of three leaves it at 13. Each alternative is capped, including the second one of
    // the first case, which names no suit. The cases after the third keep partner at five spades
    // and change the call or its reading, so the 13 there comes from that change.
    for (const TCase& c : {
             TCase{"opposite five", {5, 5}, BID(2, HEARTS), Reading({hearts, CMeaning()}), 3},
             TCase{"opposite four", {4, 13}, BID(2, HEARTS), Reading({hearts}), 3},
             TCase{"opposite three or more", {3, 13}, BID(2, HEARTS), Reading({hearts}), 13},
             TCase{"forcing", {5, 5}, BID(2, HEARTS), Reading({hearts}, MC_NONE, true), 13},
             TCase{"a splinter", {5, 5}, BID(4, HEARTS), Reading({hearts}, MC_SPLINTER), 13},
             // Answers to Blackwood and Gerber count aces, whatever suit
             // they name.
             TCase{"an ace ask's answer", {5, 5}, BID(5, HEARTS), Reading({hearts}, MC_ACE_ASK_ANSWER), 13},
             TCase{"Gerber's answer", {5, 5}, BID(4, HEARTS), Reading({hearts}, MC_GERBER_ANSWER), 13},
             TCase{"the raise itself", {5, 5}, BID(2, SPADES), Reading({spades}), 13},
             TCase{"a double", {5, 5}, DOUBLE, Reading({hearts}), 13},
         }) {
        test::CTableStateTestDouble table;
        table.mMakeCalls("1S P");
        table.m_shownMeanings[NORTH] = Lengths({{SPADES, c.partnerSpades}});
        ExpectLengthAtMost(Criticise(table, c.call, c.reading), SPADES, c.spadeMaximum);
    }
}

TEST(InterpretationCritic, LaMajeuresMinorAfterItsOwnStaymanSaysNothingOfTheMajors)
{
    for (bool laMajeure : {false, true}) {
        test::CTableStateTestDouble table;
        if (laMajeure)
            table.m_pairProfiles[NORTH_SOUTH].m_conventions.mSetSystem(LA_MAJEURE);
        table.mMakeCalls("1NT P");
        // The Stayman code is recorded with the call, since a bare 2C would look like any other
        // club bid when the later 3C is read.
        table.mMakeCall(BID(2, CLUBS), CMeaning(), MC_STAYMAN);
        table.mMakeCalls("P 2H P");
        table.m_shownMeanings[NORTH] = AtLeast(HEARTS, 4);
        const CEngineCallInfo info = Criticise(table, BID(3, CLUBS), Reading({AtLeast(CLUBS, 5)}));
        // The same auction gives 3 or 13 by system alone. Opposite four shown hearts the general
        // rule caps the bidder at three cards, and the La Majeure sequence is exempt from it.
        ExpectLengthAtMost(info, HEARTS, laMajeure ? 13 : 3);
    }
}

TEST(InterpretationCritic, AnOpenerWhoDidNotMakeASupportDoubleDeniesThreeCards)
{
    struct TCase {
        bool supportDoubles;
        const char* interference;
        int heartMinimum;
        int heartMaximum;
    };
    // After 1S, a double or 2H the opener could have shown three hearts, so failing to do so
    // leaves at most two. Over 2S, or when the pair does not play the convention, nothing is
    // denied. A reading that promises three hearts also keeps 13, since a cap of 2 would turn its
    // range into 3 to 2.
    for (const TCase& c : {TCase{true, "1S", 0, 2}, TCase{true, "X", 2, 2}, TCase{true, "2H", 0, 2},
                           TCase{true, "2S", 0, 13}, TCase{false, "1S", 0, 13}, TCase{true, "1S", 3, 13}}) {
        // With South dealing, South opens 1C, North answers 1H and East interferes, which makes
        // the next call the opener's second.
        test::CTableStateTestDouble table(SOUTH);
        if (c.supportDoubles)
            table.m_pairProfiles[NORTH_SOUTH].m_conventions.mSetSlot(SUPPORT_DOUBLES, IS_ON, true);
        table.mMakeCall(BID(1, CLUBS), CMeaning(), MC_OPENING_BID);
        table.mMakeCalls("P 1H");
        table.m_shownMeanings[NORTH] = AtLeast(HEARTS, 4);
        table.mMakeCalls(c.interference);
        // Passed as forcing because partner has shown four hearts: a non-forcing 2C would come
        // under the general cap of 3, and the cases that expect 13 would fail for a reason
        // unrelated to support doubles.
        const CEngineCallInfo info =
            Criticise(table, BID(2, CLUBS), Reading({Lengths({{HEARTS, {c.heartMinimum, 13}}})}, MC_NONE, true));
        ExpectLengthAtMost(info, HEARTS, c.heartMaximum);
    }
}

TEST(InterpretationCritic, ShownAcesAndKingsAreControls)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1S P 4NT P");
    CMeaning answer;
    answer.m_aceMark[HEARTS] = CMeaning::SHOWN;
    answer.m_kingMark[CLUBS] = CMeaning::SHOWN;
    answer.m_aceMark[CLUBS] = CMeaning::DENIED;
    const CEngineCallInfo info = Criticise(table, BID(5, HEARTS), Reading({answer}, MC_ACE_ASK_ANSWER, true));
    ASSERT_EQ(info.m_alternatives.mSize(), 1);
    const CMeaning& m = info.m_alternatives[0];
    EXPECT_EQ(m.m_firstRoundControl[HEARTS], CMeaning::SHOWN);
    EXPECT_EQ(m.m_secondRoundControl[CLUBS], CMeaning::SHOWN);
    // Denying the ace does not deny first-round control, which a void gives as well, so clubs stay
    // unstated. In the same way a shown ace says nothing about second-round control of its suit.
    EXPECT_EQ(m.m_firstRoundControl[CLUBS], CMeaning::NOT_STATED);
    EXPECT_EQ(m.m_secondRoundControl[HEARTS], CMeaning::NOT_STATED);
}

// The level of the doubled bid and its recorded code decide together. A takeout or unlabelled
// double of a raise to 3S becomes a penalty double; the same bid as an opening, or a raise to just
// 2S, leaves the takeout double as it was. A reopening double keeps its own code.
TEST(InterpretationCritic, ADoubleAtTheThreeLevelIsForPenaltyUnlessItDoublesAnOpening)
{
    struct TCase {
        const char* before;
        TCall lastBid;
        int lastBidCode;
        const char* after;
        int readAs;
        int becomes;
    };
    // West deals; the last bid is West's or East's.
    for (const TCase& c : {
             TCase{"1S P", BID(3, SPADES), MC_RAISE, "", MC_TAKEOUT_DOUBLE, MC_PENALTY_DOUBLE},
             TCase{"", BID(3, SPADES), MC_OPENING_BID, "", MC_TAKEOUT_DOUBLE, MC_TAKEOUT_DOUBLE},
             TCase{"1S P", BID(3, SPADES), MC_RAISE, "", MC_REOPENING_DOUBLE, MC_REOPENING_DOUBLE},
             TCase{"1S P", BID(2, SPADES), MC_RAISE, "", MC_TAKEOUT_DOUBLE, MC_TAKEOUT_DOUBLE},
             // In the passout seat the bid doubled is the left-hand
             // opponent's.
             TCase{"", BID(3, SPADES), MC_OPENING_BID, "P P", MC_TAKEOUT_DOUBLE, MC_TAKEOUT_DOUBLE},
             TCase{"1S P", BID(3, SPADES), MC_RAISE, "P P", MC_NONE, MC_PENALTY_DOUBLE},
         }) {
        // West deals, so the two extra passes move the double to the seat whose left-hand opponent
        // made the last bid: South doubles West's 3S, and North doubles East's.
        test::CTableStateTestDouble table(WEST);
        table.mMakeCalls(c.before);
        table.mMakeCall(c.lastBid, CMeaning(), c.lastBidCode);
        table.mMakeCalls(c.after);
        EXPECT_EQ(Criticise(table, DOUBLE, Reading({}, c.readAs)).m_meaningCode, c.becomes)
            << c.before << " " << c.lastBid << " " << c.after;
    }
}

TEST(InterpretationCritic, AnEarlyPassShowsAtMostFourteenPoints)
{
    struct TCase {
        TPlayer dealer;
        const char* before;
        CMeaning shown;
        int tpMaximum;
    };
    CMeaning strong;
    strong.m_tpRange = TRange(15, 37);
    // Points run up to 37 by default, so 37 means that no cap was applied. The cap of 14 falls on
    // a pass before anyone has opened and on one directly over a one-level suit opening. A reading
    // that starts at 15 is left alone, as a cap would make its range 15 to 14.
    for (const TCase& c : {
             TCase{SOUTH, "", CMeaning(), 14},             // first seat
             TCase{WEST, "P P P", CMeaning(), 14},         // fourth seat
             TCase{NORTH, "1NT P", CMeaning(), 37},        // partner opened 1NT
             TCase{EAST, "1NT", CMeaning(), 37},           // the right-hand opponent did
             TCase{EAST, "1H", CMeaning(), 14},            // a one-level suit opening
             TCase{SOUTH, "", strong, 37},                 // the reading itself is strong
             TCase{EAST, "3C", CMeaning(), 37},            // too high
             TCase{NORTH, "1C P 1H P", CMeaning(), 37},    // too late
         }) {
        test::CTableStateTestDouble table(c.dealer);
        table.mMakeCalls(c.before);
        const CEngineCallInfo info = Criticise(table, PASS, Reading({c.shown}));
        ASSERT_EQ(info.m_alternatives.mSize(), 1);
        EXPECT_EQ(info.m_alternatives[0].m_tpRange.m_max, c.tpMaximum) << c.before;
    }
}

// Where the chart reads the pass by a rule of its own, that rule's range
// stands: an upper bound on the HCP or the points, or a strong pass; only an
// alternative that says nothing of the strength is limited.
TEST(InterpretationCritic, AnEarlyPassByTheChartsOwnRuleKeepsItsRange)
{
    CMeaning anyHand;
    CMeaning hcpOnly;
    hcpOnly.m_hcpRange.m_max = 14;
    CMeaning trap;
    trap.m_tpRange.m_min = 15;
    trap.m_lengthRanges[SPADES].m_min = 4;
    test::CTableStateTestDouble table(EAST);
    table.mMakeCalls("1S");
    const CEngineCallInfo info = Criticise(table, PASS, Reading({anyHand, hcpOnly, trap}));
    ASSERT_EQ(info.m_alternatives.mSize(), 3);
    // The alternatives are checked by position, so the critic must keep their order. The second
    // shows that a bound on HCP is enough to exempt an alternative: its point range stays at 0 to
    // 37 and is not tightened to match.
    EXPECT_EQ(info.m_alternatives[0].m_tpRange, TRange(0, 14));
    EXPECT_EQ(info.m_alternatives[1].m_tpRange, TRange(0, 37));
    EXPECT_EQ(info.m_alternatives[1].m_hcpRange, TRange(0, 14));
    EXPECT_EQ(info.m_alternatives[2].m_tpRange, TRange(15, 37));
}

TEST(InterpretationCritic, AnEmptyReadingBecomesOneDefaultAlternative)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1H P");
    // North's 1H was made without a recorded meaning, so partner has no known hearts and no
    // support can be denied. What comes back therefore equals a newly built CMeaning in every
    // field compared.
    const CEngineCallInfo info = Criticise(table, BID(1, SPADES), Reading({}));
    ASSERT_EQ(info.m_alternatives.mSize(), 1);
    EXPECT_EQ(info.m_alternatives[0], CMeaning());
}
