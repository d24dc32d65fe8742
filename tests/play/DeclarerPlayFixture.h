#pragma once

// Helpers of the declarer play's tests: the object of the seat to play,
// readied as the decision readies it, and suits set by hand in relative
// ranks.

#include "play/DeclarerPlay.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <string>

namespace declarer_test {

// A holding from its ranks, "AKQ2" or "" for a void.
inline int Ranks(const std::string& ranks) { return test::HandFromText(ranks + "...").m_holdings[SPADES]; }

// The object of the bench's seat to play with its roles, shown lengths and
// analysis, before the plan.
inline CDeclarerPlay Analysed(test::CPlayBench& bench)
{
    CDeclarerPlay play(bench.mPlaySituation());
    play.mComputeSeatRoles();
    play.mDeriveShownLengths();
    play.mAnalyse();
    return play;
}

// The same with the plan made.
inline CDeclarerPlay Planned(test::CPlayBench& bench)
{
    CDeclarerPlay play = Analysed(bench);
    play.mMakePlan();
    return play;
}

// Sets one suit's relative holdings of this hand, the other hand and the
// defenders, with their lengths.
inline void SetSuit(CDeclarerPlay& play, TSuit suit, const std::string& own, const std::string& other,
                    const std::string& unseen)
{
    auto set = [suit](CHand& hand, const std::string& ranks) {
        hand.m_holdings[suit] = Ranks(ranks);
        hand.m_lengths[suit] = CUt::mCardsHeld(hand.m_holdings[suit]);
    };
    set(play.m_RelHand, own);
    set(*play.m_RelOther, other);
    set(play.m_RelUnseen, unseen);
}

} // namespace declarer_test
