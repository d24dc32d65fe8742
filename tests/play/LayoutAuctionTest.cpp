// The auction test of a sampled layout: each hidden seat's hand against the
// alternative meanings of its calls, and a hidden declarer's points with
// dummy's against the contract's level.

#include "model/Ut.h"
#include "play/PlaySituation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test::HandFromText;

namespace {

// 3NT by South, West has led; North (dummy) holds 9 high-card points.
constexpr const char* kDeal = "N:QJ2.K432.Q32.J32 T98.QJT6.JT9.765 A763.A5.AK54.AKQ K54.987.876.T984";
// Stands for both the played and the forced cards wherever a case has none, so that the whole hand
// is judged as unknown.
const CHand kNothing;
const CFixedLenVecSuit4<bool> kNothingDecided;

// Sets only the point range, so in the cases built from it high-card points alone decide whether a
// hand fits.
CMeaning Showing(int least, int most)
{
    CMeaning meaning;
    meaning.m_hcpRange = TRange(least, most);
    return meaning;
}

// One bench serves one view: mView plays the opening lead each time it is called, and West has the
// four of clubs to lead only once.
struct CAuctionBench {
    explicit CAuctionBench(const char* contract = "3NT") : bench(kDeal, contract, SOUTH) {}

    // After the opening lead, with the two seats given hidden: West and
    // East as declarer sees them, or East and South as West does.
    CPlaySituation& mView(TPlayer hiddenA = WEST, TPlayer hiddenB = EAST)
    {
        bench.mPlay("4C");
        CPlaySituation& s = bench.mAnalysedSituation();
        // Set after the analysis, so that the seats given here replace whatever it chose and the
        // same deal can be judged from declarer's side or from a defender's.
        s.m_HiddenSeatA = hiddenA;
        s.m_HiddenSeatB = hiddenB;
        return s;
    }
    CPlaySituation::TLayout mLayout(TPlayer seat, const char* hand) const
    {
        CPlaySituation::TLayout layout = bench.mDealtLayout();
        // Only this seat's hand changes; the other three keep their dealt cards. The layout may
        // therefore hold a card twice, as with the ace of spades that South was dealt, which does
        // no harm here because the test judges points and holdings seat by seat.
        layout[seat] = HandFromText(hand);
        return layout;
    }

    test::CPlayBench bench;
};

} // namespace

TEST(LayoutAuction, HighCardPointsAgainstARangeWithTheCardsAlreadyKnown)
{
    // Verdict 0 is a fit, 1 is doubtful and 2 rejects the layout.
    struct Case { const char* hand; int hcp; const char* known; bool forced; int verdict; };
    // Against 12-14 a miss of two points is doubtful (10 or 16) and a miss of four rejects (8 or
    // 18). Known cards above 14 lift the top of the range: with 18 in the hand, 15 known leaves
    // three points over and still rejects, 16 or 17 known leaves two or one and is doubtful, and
    // 18 known leaves none and fits.
    const Case cases[] = {
        {"AKQ.A32.5432.432", 13, "-.-.-.-", false, 0},
        {"AKQ.J32.5432.432", 10, "-.-.-.-", false, 1},
        {"AK2.J32.5432.432", 8, "-.-.-.-", false, 2},
        {"AKQ.AK2.5432.432", 16, "-.-.-.-", false, 1},
        {"AKQJ.AKJ.5432.43", 18, "-.-.-.-", false, 2},
        {"AKQJ.AKJ.5432.43", 18, "AKQJ.AJ..", false, 2},  // 15 known
        {"AKQJ.AKJ.5432.43", 18, "AKQ.AK..", false, 1},   // 16 known
        {"AKQJ.AKJ.5432.43", 18, "AKQJ.AK..", false, 1},  // 17 known
        {"AKQJ.AKJ.5432.43", 18, "AKQJ.AK..", true, 1},   // forced to it
        {"AKQJ.AKJ.5432.43", 18, "AKQJ.AKJ..", false, 0}, // all 18 known
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.hand) + " knowing " + c.known + (c.forced ? " (forced)" : "");
        CAuctionBench b;
        b.bench.m_table.m_shownAlternatives[WEST].mAdd(Showing(12, 14));
        CPlaySituation& s = b.mView();
        const CPlaySituation::TLayout layout = b.mLayout(WEST, c.hand);
        ASSERT_EQ(CUt::mHighCardPoints(layout[WEST]), c.hcp) << name;
        const CHand known = HandFromText(c.known);
        // The known cards go in either as played or as forced, never as both, so each row tests
        // one of the two ways; 17 known points give the same verdict by either.
        const CHand& played = c.forced ? kNothing : known;
        const CHand& forced = c.forced ? known : kNothing;
        EXPECT_EQ(s.mTestLayoutAuction(layout, played, kNothing, forced, kNothing, kNothingDecided), c.verdict)
            << name;
    }
}

TEST(LayoutAuction, AHiddenDeclarerNeedsThePointsOfHisContractWithDummys)
{
    struct Case { const char* contract; const char* south; int hcp; int verdict; };
    // No seat has shown anything here, so the points held with dummy's nine decide alone. At 3NT
    // 24 is enough, 22 doubtful and 20 too few, while the same 20 will do for 2NT and a bare nine
    // for 1NT.
    const Case cases[] = {
        {"3NT", "AK2.AJ2.K432.432", 15, 0}, // 24 together
        {"3NT", "AK2.AQ2.5432.432", 13, 1}, // 22
        {"3NT", "AK2.K32.5432.J32", 11, 2}, // 20
        {"2NT", "AK2.K32.5432.J32", 11, 0},
        {"1NT", "432.432.5432.432", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.contract) + " " + c.south;
        CAuctionBench b(c.contract);
        // South has to be one of the hidden seats, as West sees it, for declarer's points to be
        // tested.
        CPlaySituation& s = b.mView(EAST, SOUTH);
        const CPlaySituation::TLayout layout = b.mLayout(SOUTH, c.south);
        ASSERT_EQ(CUt::mHighCardPoints(layout[NORTH]), 9);
        ASSERT_EQ(CUt::mHighCardPoints(layout[SOUTH]), c.hcp) << name;
        EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, kNothingDecided), c.verdict)
            << name;
    }
}

TEST(LayoutAuction, TheBestAlternativeCountsAndARejectedSeatEndsTheTest)
{
    const CMeaning weak = Showing(6, 9);
    const CMeaning strong = Showing(20, 22);
    const CMeaning nearly = Showing(16, 18); // 14 is doubtful
    const CMeaning right = Showing(13, 15);
    struct Case { const char* name; std::vector<CMeaning> west; std::vector<CMeaning> east; int verdict; };
    // A seat takes the best verdict among its alternatives, and the layout takes the worse of the
    // two seats. A seat with an empty list has nothing to contradict and passes.
    const Case cases[] = {
        {"no alternative fits", {weak, strong}, {}, 2},
        {"no alternative fits, whatever East shows", {weak, strong}, {strong}, 2},
        {"a doubtful one", {weak, nearly, strong}, {}, 1},
        {"the first that fits wholly", {nearly, right}, {}, 0},
        {"both fit", {right}, {nearly, Showing(0, 37)}, 0},
        {"East doubtful: the worse seat counts", {right}, {Showing(13, 15)}, 1},
    };
    for (const Case& c : cases) {
        CAuctionBench b;
        for (const CMeaning& m : c.west)
            b.bench.m_table.m_shownAlternatives[WEST].mAdd(m);
        for (const CMeaning& m : c.east)
            b.bench.m_table.m_shownAlternatives[EAST].mAdd(m);
        CPlaySituation& s = b.mView();
        // Fourteen points lie five above weak, six below strong, two below nearly and inside
        // right.
        CPlaySituation::TLayout layout = b.mLayout(WEST, "AK2.AK2.5432.432"); // 14
        // Eleven points lie two below 13-15, which makes East doubtful in the last case.
        layout[EAST] = HandFromText("T98.QJT.JT98.AK5");                       // 11
        EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, kNothingDecided), c.verdict)
            << c.name;
    }
}

TEST(LayoutAuction, SuitChecksSkipDecidedSuitsAndAHiddenSeatsVoids)
{
    // West showed five spades; the layout gives him two.
    CMeaning fiveSpades;
    fiveSpades.m_lengthRanges[SPADES] = TRange(5, 13);
    CFixedLenVecSuit4<bool> spadesDecided;
    spadesDecided[SPADES] = true;
    {
        CAuctionBench b;
        b.bench.m_table.m_shownAlternatives[WEST].mAdd(fiveSpades);
        CPlaySituation& s = b.mView();
        const CPlaySituation::TLayout layout = b.mLayout(WEST, "A2.AK32.65432.43");
        EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, kNothingDecided), 2);
        EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, spadesDecided), 0);
        // With East void, every unseen spade must be West's in any layout, so his spade length no
        // longer tells one layout from another and the check is skipped for him too.
        s.m_Void[EAST][SPADES] = true;
        EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, kNothingDecided), 0);
    }
    // West denied the ace of spades: holding it rejects the layout, unless
    // he has played it already.
    CMeaning noSpadeAce;
    // A denied ace is a matter of yes or no: holding it gives 2 at once, with no doubtful verdict
    // between.
    noSpadeAce.m_aceMark[SPADES] = CMeaning::DENIED;
    CAuctionBench b;
    b.bench.m_table.m_shownAlternatives[WEST].mAdd(noSpadeAce);
    CPlaySituation& s = b.mView();
    const CPlaySituation::TLayout layout = b.mLayout(WEST, "A2.AK32.65432.43");
    const CPlaySituation::TLayout without = b.mLayout(WEST, "T2.AK32.65432.43");
    EXPECT_EQ(s.mTestLayoutAuction(layout, kNothing, kNothing, kNothing, kNothing, kNothingDecided), 2);
    EXPECT_EQ(s.mTestLayoutAuction(without, kNothing, kNothing, kNothing, kNothing, kNothingDecided), 0);
    // The ace is passed as already played by West, the first hidden seat. The same layout that was
    // rejected above now passes, since a card he has shown cannot count against a guess at his
    // hand.
    EXPECT_EQ(s.mTestLayoutAuction(layout, HandFromText("A..."), kNothing, kNothing, kNothing, kNothingDecided),
              0);
}
