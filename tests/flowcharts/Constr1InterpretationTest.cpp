// What the constructive chart reads into a call of South's, whose partner
// North has bid.

#include "bidding/ExplanationCodes.h"
#include "flowcharts/Constr1/Constr1.h"
#include "model/Call.h"
#include "tests/flowcharts/ConstrTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::CConstrBench;
using test::Suit;

// Builds a new snapshot from South's view of the auction at each use and interprets the call
// without putting it to bench.mCall, so one bench can be read for several calls in turn, as the
// Mathe test does.
CEngineCallInfo Read(CConstrBench& bench, std::string_view call)
{
    CConstr1Snapshot snapshot(bench.mAuctionSituation(SOUTH));
    return snapshot.mInterpret(test::CallFromText(call), bench.m_context);
}

// The reference points into info, so the record must outlive it. Tests that keep the meaning name
// the record first; a temporary from Read serves only within a single expression.
const CMeaning& OnlyMeaning(const CEngineCallInfo& info)
{
    // An ASSERT cannot stand here, because it returns no value and this function must return one.
    EXPECT_EQ(info.m_alternatives.mSize(), 1);
    return info.m_alternatives[0];
}

// Leaves South to act over North's 1H and East's call. A pass or double is entered as showing
// nothing, while anything else is entered as five clubs, so a bid given as rho has to be one in
// clubs, as 2C is.
void PartnerOpensOneHeart(CConstrBench& bench, std::string_view rho = "P")
{
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall(rho, rho == "P" || rho == "X" ? CMeaning() : Suit(CLUBS, 5), 0);
}

TEST(Constr1Reading, PassIsTheDefaultRecord)
{
    for (const char* rho : {"P", "2C", "X"}) {
        CConstrBench bench;
        PartnerOpensOneHeart(bench, rho);
        const CEngineCallInfo info = Read(bench, "P");
        // The whole record is compared with a default one, so a pass that showed any range or suit
        // would fail here, whatever East has done.
        EXPECT_EQ(OnlyMeaning(info), CMeaning()) << rho;
        EXPECT_EQ(info.m_meaningCode, MC_NONE);
        EXPECT_EQ(info.m_secondCode, EXPLAIN_NATURAL);
        EXPECT_FALSE(info.m_forcing);
        EXPECT_EQ(info.m_call, PASS);
    }
}

TEST(Constr1Reading, DoubleOfTheRightHandOpponentsBidIsForPenaltyWithoutAMeaning)
{
    CConstrBench bench;
    PartnerOpensOneHeart(bench, "2C");
    const CEngineCallInfo info = Read(bench, "X");
    EXPECT_EQ(info.m_meaningCode, MC_PENALTY_DOUBLE);
    EXPECT_EQ(info.m_secondCode, EXPLAIN_FOR_PENALTY);
    // The meaning code alone carries the reading. A pass yields one default alternative, but this
    // double yields none, so OnlyMeaning cannot be used on it.
    EXPECT_EQ(info.m_alternatives.mSize(), 0);
}

TEST(Constr1Reading, TheFourthSuitByTheFourthSuitSetting)
{
    struct TCase {
        const char* m_setting;
        int m_code;
        int m_explanation;
        int m_tpMin;
        bool m_forcing;
        bool m_gameForcing;
        bool m_suitShown;
    };
    // Partner has shown 12-18: the natural fourth suit at the two level
    // shows 25 together.
    const TCase cases[] = {
        {"FOURTH_SUIT_FORCING_GAME", MC_FOURTH_SUIT_FORCING, EXPLAIN_N4TH_SUIT_FORCING_TO_GAME, 13, false, true, false},
        {"FOURTH_SUIT_FORCING_ONE_ROUND", MC_FOURTH_SUIT_FORCING, EXPLAIN_N4TH_SUIT_FORCING_FOR_ONE_ROUND, 10, true,
         false, false},
        {"NATURAL_MEANING", MC_FOURTH_SUIT, EXPLAIN_FOURTH_SUIT_ONE_ROUND_FORCING, 13, true, false, true},
    };
    // With partner's minimum of 12, the natural reading needs 25 - 12 = 13 points and shows the
    // diamonds. The two conventional settings leave the suit unshown. The game-forcing row expects
    // m_forcing to be false, so that flag alone does not tell that the auction must go on.
    for (const TCase& c : cases) {
        CConstrBench bench;
        bench.mSlots({{"FOURTH_SUIT_FORCING", c.m_setting}});
        // Partner is left with clubs and spades and South with hearts, which makes diamonds the
        // fourth suit and 2D its cheapest bid.
        test::ClubHeartSpade(bench);
        const CEngineCallInfo info = Read(bench, "2D");
        SCOPED_TRACE(c.m_setting);
        EXPECT_EQ(info.m_meaningCode, c.m_code);
        EXPECT_EQ(info.m_secondCode, c.m_explanation);
        EXPECT_EQ(info.m_forcing, c.m_forcing);
        EXPECT_EQ(info.m_gameForcing, c.m_gameForcing);
        const CMeaning& meaning = OnlyMeaning(info);
        EXPECT_EQ(meaning.m_tpRange.m_min, c.m_tpMin);
        EXPECT_EQ(meaning.m_shownStrains[DIAMONDS], c.m_suitShown);
    }
}

TEST(Constr1Reading, AOneLevelNewSuitForcesOnlyWhenGameIsPossible)
{
    // Partner's opening promises 12. An own maximum of 37 leaves game well within reach, while 10
    // + 12 = 22 falls short of it. Only the upper end of the own 1D differs between the two
    // rounds.
    for (int ownMax : {37, 10}) {
        CConstrBench bench;
        bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mCall("1D", Suit(DIAMONDS, 4, 6, ownMax), MC_NEW_SUIT);
        bench.mCall("1H", Suit(HEARTS, 5));
        bench.mCall("P");
        bench.mCall("P");
        const CEngineCallInfo info = Read(bench, "1S");
        SCOPED_TRACE(ownMax);
        EXPECT_EQ(info.m_meaningCode, MC_NEW_SUIT);
        // Above the own lower suit it forces, unless the own maximum and
        // partner's minimum fall short of game.
        EXPECT_EQ(info.m_forcing, ownMax == 37);
        const CMeaning& meaning = OnlyMeaning(info);
        // These checks are the same in both rounds: the own maximum decides whether 1S forces, not
        // the points or the length it shows.
        EXPECT_EQ(meaning.m_tpRange.m_min, 6);
        EXPECT_EQ(meaning.m_lengthRanges[SPADES].m_min, 4);
        EXPECT_TRUE(meaning.m_shownStrains[SPADES]);
    }
}

TEST(Constr1Reading, GameRaiseOfAWeakJumpOvercallIsStrongOrWeak)
{
    // West deals, so that North's 2H is an overcall of West's 1C and South is the one to raise it.
    CConstrBench bench(WEST);
    bench.mSlots({{"WEAK_JUMP_OVERCALLS", "IS_ON"}});
    bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
    bench.mCall("2H", Suit(HEARTS, 6, 5, 10), MC_JUMP_OVERCALL);
    bench.mCall("P");
    const CEngineCallInfo info = Read(bench, "4H");
    EXPECT_EQ(info.m_meaningCode, MC_RAISE);
    // The order of the alternatives is part of the check, strong first and weak second. The ASSERT
    // stops the test before index 1 is read from a shorter list.
    ASSERT_EQ(info.m_alternatives.mSize(), 2);
    const CMeaning& strong = info.m_alternatives[0];
    const CMeaning& weak = info.m_alternatives[1];
    EXPECT_EQ(strong.m_tpRange.m_min, 16);
    EXPECT_EQ(strong.m_lengthRanges[HEARTS].m_min, 3);
    EXPECT_EQ(weak.m_tpRange.m_max, 10);
    EXPECT_EQ(weak.m_lengthRanges[HEARTS].m_min, 4);
    EXPECT_TRUE(weak.m_shownStrains[HEARTS]);

    // Once the own hand has limited itself, only the weak raise is left.
    CConstrBench limited(SOUTH);
    limited.mSlots({{"WEAK_JUMP_OVERCALLS", "IS_ON"}});
    // South deals here so that his own pass comes before the overcall. Its limit of 11 lies below
    // the 16 points of the strong raise, which rules that alternative out and leaves the one of at
    // most 10.
    limited.mCall("P", test::AtMost(11));
    limited.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
    limited.mCall("2H", Suit(HEARTS, 6, 5, 10), MC_JUMP_OVERCALL);
    limited.mCall("P");
    EXPECT_EQ(OnlyMeaning(Read(limited, "4H")).m_tpRange.m_max, 10);
}

TEST(Constr1Reading, RebidOfTheOwnMajorAfterACheckbackAuctionShowsSix)
{
    // With Checkback in force, 2C is there to ask about a five-card major, so a direct 2H is read
    // as six hearts. Without a convention five are enough. The upper limit of 12 points is the
    // same either way.
    for (const char* convention : {"CHECKBACK_STAYMAN", "NO_CONVENTION"}) {
        CConstrBench bench;
        bench.mSlots({{"AFTER_1X_1M_1NT", convention}});
        test::OneNotrumpRebid(bench, "1D", "1H");
        const CEngineCallInfo info = Read(bench, "2H");
        SCOPED_TRACE(convention);
        EXPECT_EQ(info.m_meaningCode, MC_OWN_SUIT_REBID);
        const CMeaning& meaning = OnlyMeaning(info);
        EXPECT_EQ(meaning.m_lengthRanges[HEARTS].m_min, std::string(convention) == "NO_CONVENTION" ? 5 : 6);
        EXPECT_EQ(meaning.m_tpRange.m_max, 12);
    }
}

TEST(Constr1Reading, MatheAsksOneStepAbovePartnersRaise)
{
    struct TCase {
        const char* m_major;
        const char* m_raise;
        const char* m_ask;
        const char* m_other;
    };
    // The ask is the next bid above the raise, whatever its strain: 3S over 3H, but 3NT over 3S.
    // In both rows 4C is a legal bid further up that must not be taken for it.
    for (const TCase& c : {TCase{"1H", "3H", "3S", "4C"}, TCase{"1S", "3S", "3NT", "4C"}}) {
        CConstrBench bench;
        bench.mSlots({{"MATHE_CONVENTION", "IS_ON"}});
        const TSuit major = std::string(c.m_major) == "1H" ? HEARTS : SPADES;
        bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mCall(c.m_major, Suit(major, 4, 6, 37), MC_NEW_SUIT);
        bench.mCall("P");
        bench.mCall(c.m_raise, Suit(major, 4, 16, 18), MC_RAISE);
        bench.mCall("P");
        const CEngineCallInfo ask = Read(bench, c.m_ask);
        SCOPED_TRACE(c.m_ask);
        EXPECT_EQ(ask.m_meaningCode, MC_MATHE_ASK);
        EXPECT_EQ(ask.m_secondCode, EXPLAIN_MATHE_ASKING_BID);
        // Beside the 16 to 18 points of partner's raise, 12 own points make at least 28 together.
        EXPECT_EQ(OnlyMeaning(ask).m_tpRange.m_min, 12);
        EXPECT_NE(Read(bench, c.m_other).m_meaningCode, MC_MATHE_ASK);
    }
}

TEST(Constr1Reading, BlackwoodGoesToTheSlamChart)
{
    CConstrBench bench;
    PartnerOpensOneHeart(bench);
    bench.mCall("3H", Suit(HEARTS, 4, 10, 12), MC_RAISE);
    bench.mCall("P");
    bench.mCall("4H", Suit(HEARTS, 5, 14, 21), MC_OWN_SUIT_REBID);
    bench.mCall("P");
    const CEngineCallInfo info = Read(bench, "4NT");
    // The Slam chart reads it as Blackwood with slam values: 32 points
    // together with partner's 14.
    EXPECT_EQ(info.m_meaningCode, MC_ACE_ASK);
    EXPECT_EQ(info.m_secondCode, EXPLAIN_BLACKWOOD);
    // Partner's 4H lifted his minimum from the opening's 12 to 14, and the later figure counts: 32
    // - 14 = 18. Comparing the whole record also proves that 4NT shows no suit, length or notrump.
    EXPECT_EQ(OnlyMeaning(info), CMeaningBuilder().mTpMin(18).mMeaning());
}

// Partner has shown 12 points and 10 high-card points: the upper ends of
// the ranges follow his high cards, as the tree's notrump chooser counts
// them, the lower ends his points.
TEST(Constr1Reading, NotrumpBidsShowTheRestOfTheGameValues)
{
    struct TCase {
        const char* m_call;
        TRange m_hcp;
    };
    // The lower ends with partner's 12 points add up to 17, 23, 25 and 32 for the four bids. The
    // upper ends of 1NT and 2NT with his 10 high-card points add up to 22 and 24, and the other
    // two have no real upper limit.
    for (const TCase& c : {TCase{"1NT", TRange(5, 12)}, TCase{"2NT", TRange(11, 14)}, TCase{"3NT", TRange(13, 37)},
                           TCase{"6NT", TRange(20, 37)}}) {
        CConstrBench bench;
        CMeaning opening = Suit(HEARTS, 5, 12, 21);
        // The high-card minimum of 10 is set apart from the 12 points so that the expected ranges
        // tell which of the two each end was counted from.
        opening.m_hcpRange = TRange(10, 21);
        bench.mCall("1H", opening, MC_OPENING_BID);
        bench.mCall("P");
        const CEngineCallInfo info = Read(bench, c.m_call);
        SCOPED_TRACE(c.m_call);
        EXPECT_EQ(info.m_meaningCode, MC_NOTRUMP);
        // 3NT also by 26 points together, where the second half is forced
        // to game by them.
        const bool game = std::string(c.m_call) == "3NT";
        // The second reading of 3NT is held in total points, 26 - 12 = 14, while the first is held
        // in high-card points.
        ASSERT_EQ(info.m_alternatives.mSize(), game ? 2 : 1);
        if (game)
            EXPECT_EQ(info.m_alternatives[1].m_tpRange, TRange(14, 37));
        const CMeaning& meaning = info.m_alternatives[0];
        EXPECT_EQ(meaning.m_hcpRange, c.m_hcp);
        EXPECT_TRUE(meaning.m_shownStrains[NOTRUMP]);
        // A singleton in partner's suit is allowed, a void is not.
        if (std::string(c.m_call) == "1NT") {
            EXPECT_EQ(meaning.m_lengthRanges[HEARTS].m_min, 1);
        }
    }
}

} // namespace
