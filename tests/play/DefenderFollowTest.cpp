// A defender following suit: unblocking, the rule of eleven, second hand
// low or high, the hold-up of an ace, count and the high-low from a
// worthless doubleton.

#include "play/ComputerPlayer.h"
#include "play/DefenderPlay.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

namespace {

struct TFollowCase {
    const char* name;
    const char* deal;
    const char* contract;
    const char* cards;
    const char* card;
};

// South declares every deal below.
void ExpectFollows(const TFollowCase& c)
{
    test::CPlayBench bench(c.deal, c.contract, SOUTH);
    bench.mPlay(c.cards);
    CDefenderPlay play = test::AnalysedDefender(bench);
    EXPECT_EQ(test::RealCard(play, play.mChooseFollow()), test::CardFromText(c.card)) << c.name;
}

} // namespace

TEST(DefenderFollow, ThirdHandAtTrickOne)
{
    constexpr const char* kAceDoubleton = "N:AT62.732.J73.Q85 K95.A5.AT62.J742 Q84.K64.K95.AT63 J73.QJT98.Q84.K9";
    constexpr const char* kKingDoubleton = "N:AT62.732.J73.Q85 K95.K5.AT62.J742 Q84.A64.K95.AT63 J73.QJT98.Q84.K9";
    // West leads the five from K J 8 5 2; dummy and East hold the six
    // cards above it that West lacks.
    constexpr const char* kElevens = "N:AT62.A94.J73.Q85 K95.QT76.AT62.J7 Q84.3.K95.AT6432 J73.KJ852.Q84.K9";
    constexpr const char* kDoubleton = "N:AT62.2.K95.AJ853 K95.73.Q84.KT742 Q84.AT98654.J73.- J73.KQJ.AT62.Q96";
    const TFollowCase cases[] = {
        {"unblocks the ace under partner's queen", kAceDoubleton, "3NT", "QH 2H", "AH"},
        {"unblocks the king under partner's queen", kKingDoubleton, "3NT", "QH 2H", "KH"},
        {"rule of eleven: beats dummy's card cheaply", kElevens, "3NT", "5H 9H", "TH"},
        {"a worthless doubleton starts a high-low", kDoubleton, "4S", "KH 2H", "7H"},
        {"not at notrump", kDoubleton, "3NT", "KH 2H", "3H"},
    };
    for (const TFollowCase& c : cases)
        ExpectFollows(c);

    // Partner's five wins: no rule names a card, the signal decides.
    test::CPlayBench bench(kElevens, "3NT", SOUTH);
    bench.mPlay("5H 4H");
    CDefenderPlay east = test::AnalysedDefender(bench);
    EXPECT_EQ(east.mFollowSuit(), 0);
    EXPECT_EQ(east.mChooseFollow(), (TCard{HEARTS, east.mSignalCard()}));
}

TEST(DefenderFollow, SecondHand)
{
    // West holds A 7 5 of diamonds under dummy's K J 4 and the four top
    // clubs: at 3NT this trick and the clubs defeat it, at 2NT not.
    constexpr const char* kAceThird = "N:AJ85.T95.KJ4.963 KT74.J73.T982.85 Q96.AKQ.Q63.T742 32.8642.A75.AKQJ";
    constexpr const char* kAceDoubleton = "N:AT62.T95.842.Q84 K95.J73.J976.J73 Q84.AKQ.KQT3.AT6 J73.8642.A5.K952";
    const TFollowCase cases[] = {
        {"A x x under K J x: low", kAceThird, "2NT", "2H 5H 3H AH  3D", "5D"},
        {"A x x under K J x: the ace defeats the contract", kAceThird, "3NT", "2H 5H 3H AH  3D", "AD"},
        {"A x, dummy small, the ten led: the small card", kAceDoubleton, "3NT", "2H 5H 3H AH  TD", "5D"},
    };
    for (const TFollowCase& c : cases)
        ExpectFollows(c);
}

TEST(DefenderFollow, FourthHandHoldsUpTheAce)
{
    // Dummy's K Q J 6 of diamonds; East holds A 5 4 and no other ace. At
    // 7NT the ace takes the setting trick.
    constexpr const char* kDeal = "N:AT62.J73.KQJ6.QT K95.T95.A54.5432 Q84.AKQ.2.AJ9876 J73.8642.T9873.K";
    const TFollowCase cases[] = {
        {"holds up", kDeal, "3NT", "2H 3H 5H AH  2D 3D KD", "4D"},
        {"takes the setting trick", kDeal, "7NT", "2H 3H 5H AH  2D 3D KD", "AD"},
    };
    for (const TFollowCase& c : cases)
        ExpectFollows(c);

    // The whole decision plays the same cards.
    test::CPlayBench bench(kDeal, "3NT", SOUTH);
    bench.mPlay("2H 3H 5H AH  2D 3D KD");
    CComputerPlayer east;
    EXPECT_EQ(test::ChooseDefenderCard(east, bench), test::CardFromText("4D"));
}

TEST(DefenderFollow, CountSignals)
{
    const TFollowCase cases[] = {
        {"four small: the third lowest", "N:AT62.T5.J95.Q853 K95.J73.T73.J742 Q84.AKQ9.AKQ.AT6 J73.8642.8642.K9",
         "3NT", "2D 5D 3D AD  9H", "6H"},
        {"three small: the lowest", "N:AT62.T52.T7.Q853 K95.J73.J93.J742 Q84.AKQ9.AKQ.AT6 J73.864.86542.K9", "3NT",
         "2D 7D 3D AD  9H", "4H"},
        {"four with the ten third lowest: the second lowest",
         "N:AT62.75.J95.Q853 K95.863.T73.J742 Q84.AKQ9.AKQ.AT6 J73.JT42.8642.K9", "3NT", "2D 5D 3D AD  QH", "4H"},
    };
    for (const TFollowCase& c : cases)
        ExpectFollows(c);
}
