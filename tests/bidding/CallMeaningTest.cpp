/*
 * Checks the record of what a call means: a list of alternative meanings that can be set,
 * extended, narrowed and reduced to one, with the call and its codes alongside. CEngineCallInfo is
 * tested for its defaults, for independent copies and for the reduction. The last test covers the
 * read-only views, which look at a vector through a pointer and take their length from a separate
 * live count.
 */
#include "bidding/EngineCallInfo.h"
#include "bidding/MeaningFacades.h"
#include "model/Call.h"

#include "tests/support/Throws.h"

#include <gtest/gtest.h>

namespace {

// Everything but the one strain stays at its default, so tests using this turn on the shown strain
// alone.
CMeaning Shows(TStrain strain)
{
    CMeaning m;
    m.m_shownStrains[strain] = true;
    return m;
}

} // namespace

TEST(CallMeaning, OperationsWorkOnTheAlternativesAndChain)
{
    CMeaning weak;
    weak.m_tpRange = TRange(6, 10);
    CMeaning strong;
    strong.m_tpRange = TRange(16, 37);

    CCallMeaning call;
    call.m_call = BID(1, NOTRUMP);
    call.m_meaningCode = 8;
    call.mSetMeaning(weak).mAddMeaning(strong);
    ASSERT_EQ(call.m_alternatives.mSize(), 2);

    CMeaning invitational;
    invitational.m_tpRange = TRange(9, 12);
    // Each alternative is intersected with the restriction and dropped if nothing is left: 6-10
    // with 9-12 leaves 9-10, while 16-37 has no overlap and goes.
    call.mRestrictMeanings(invitational);
    ASSERT_EQ(call.m_alternatives.mSize(), 1);
    EXPECT_EQ(call.m_alternatives[0].m_tpRange, TRange(9, 10));

    // Setting replaces the whole list, so the 9-10 alternative is gone before the next
    // restriction.
    call.mSetMeaning(strong);
    CMeaningList hearts;
    hearts.mAdd(Shows(HEARTS)).mAdd(Shows(SPADES));
    // Restricting by a list pairs each alternative with each entry: one strong meaning and two
    // suits give two alternatives, in the order of the list.
    call.mRestrictMeaningsByList(hearts);
    EXPECT_EQ(call.m_alternatives.mSize(), 2);
    EXPECT_TRUE(call.m_alternatives[1].m_shownStrains[SPADES]);
    // The other fields are left alone.
    EXPECT_EQ(call.m_meaningCode, 8);
    EXPECT_EQ(call.m_call, 20);
}

TEST(CallMeaning, ArtificialWhenTheHullDoesNotShowTheBidStrain)
{
    // With withShown false the list stays empty, and shown is used only in the failure message.
    struct Case { TCall call; bool withShown; TStrain shown; bool artificial; };
    for (const Case c : {Case{PASS, false, 0, false}, {DOUBLE, false, 0, false}, {REDOUBLE, false, 0, false},
                         {BID(2, CLUBS), false, 0, true},      // no alternative: any bid is artificial
                         {BID(2, CLUBS), true, DIAMONDS, true}, // a transfer showing diamonds
                         {BID(2, CLUBS), true, CLUBS, false},
                         {BID(1, NOTRUMP), true, NOTRUMP, false},
                         {BID(1, NOTRUMP), true, SPADES, true}}) {
        CCallMeaning meaning;
        meaning.m_call = c.call;
        if (c.withShown)
            meaning.mSetMeaning(Shows(c.shown));
        EXPECT_EQ(meaning.mIsArtificial(), c.artificial) << c.call << " showing " << c.shown;
    }

    // Only a strain every alternative shows counts.
    CCallMeaning either;
    either.m_call = BID(2, HEARTS);
    // The hull covers both alternatives, and a hand with spades need not have hearts, so the heart
    // bid does not promise its own strain.
    either.mSetMeaning(Shows(HEARTS)).mAddMeaning(Shows(SPADES));
    EXPECT_TRUE(either.mIsArtificial());
}

TEST(EngineCallInfo, DefaultsAndCopies)
{
    const CEngineCallInfo info;
    EXPECT_TRUE(info.m_alternatives.mIsEmpty());
    EXPECT_FALSE(info.m_forcing);
    EXPECT_FALSE(info.m_gameForcing);
    EXPECT_EQ(info.m_call, PASS);
    EXPECT_EQ(info.m_meaningCode, 0);
    EXPECT_FALSE(info.m_supplied);
    EXPECT_EQ(info.m_secondCode, 0);
    EXPECT_FALSE(info.m_auxFlag1);
    EXPECT_FALSE(info.m_auxFlag2);

    CEngineCallInfo original;
    original.mSetMeaning(Shows(HEARTS));
    original.m_secondCode = 48;
    CEngineCallInfo copy = original;
    // The copy owns its alternatives, so a change to one must not reach the original.
    copy.m_alternatives[0].m_shownStrains[SPADES] = true;
    EXPECT_FALSE(original.m_alternatives[0].m_shownStrains[SPADES]);
    EXPECT_EQ(copy.m_secondCode, 48);
}

TEST(EngineCallInfo, RestrictToDefaultFillsAnEmptyListAndChecksTheOthers)
{
    CEngineCallInfo empty;
    // An empty list gains one unrestricted meaning, so later code can read the first alternative.
    empty.mRestrictToDefault();
    ASSERT_EQ(empty.m_alternatives.mSize(), 1);
    EXPECT_EQ(empty.m_alternatives[0], CMeaning());

    // Points that contradict each other cost contradictions, so the
    // consistent alternative is the one kept.
    CMeaning inconsistent;
    // Total points of at most 10 cannot go with at least 12 high-card points, whereas 12-16 and
    // 10-14 can both hold.
    inconsistent.m_tpRange = TRange(0, 10);
    inconsistent.m_hcpRange = TRange(12, 14);
    CMeaning consistent;
    consistent.m_tpRange = TRange(12, 16);
    consistent.m_hcpRange = TRange(10, 14);
    CEngineCallInfo two;
    two.mSetMeaning(inconsistent).mAddMeaning(consistent);
    two.mRestrictToDefault();
    ASSERT_EQ(two.m_alternatives.mSize(), 1);
    EXPECT_EQ(two.m_alternatives[0].m_tpRange, TRange(12, 16));
    EXPECT_EQ(two.m_alternatives[0].m_hcpRange, TRange(10, 14));

    CEngineCallInfo single;
    single.mSetMeaning(inconsistent);
    single.mRestrictToDefault();
    // A lone alternative is kept even when it contradicts itself. Its high-card range of 12-14 is
    // forced down to 10-10, the most the total points allow, and the conflict shows in the
    // contradiction count.
    EXPECT_EQ(single.m_alternatives[0].m_hcpRange, TRange(10, 10));
    EXPECT_GT(single.m_alternatives[0].mGetContradictions(), 0);
}

TEST(MeaningFacades, IndexAtOrPastTheLiveCountThrowsTheFacadesText)
{
    CFixedLenVec<CMeaning, MAX_CALLS> meanings;
    CFixedLenVec<CEngineCallInfo, MAX_CALLS> infos;
    // Index 2 is filled while the count is still 2, so the throws below come from the count and
    // not from a missing element.
    meanings[2].m_tpRange = TRange(15, 17);
    infos[2].m_meaningCode = 12;
    int count = 2;
    const CVectorCMeaningFacade meaningView(&meanings, &count);
    const CVectorCEngineCallInfoFacade infoView(&infos, &count);

    EXPECT_OUT_OF_RANGE(meaningView[2], "CVectorCMeaningFacade::operator[]");
    EXPECT_OUT_OF_RANGE(infoView[2], "CVectorCEngineCallInfoFacade::operator[]");
    EXPECT_OUT_OF_RANGE(meaningView[400], "CVectorCMeaningFacade::operator[]");
    // A negative index is not at or past the count, so the view lets it through and the vector
    // beneath throws with its own text.
    EXPECT_OUT_OF_RANGE(meaningView[-1], "CFixedLenVec::operator[]");
    EXPECT_OUT_OF_RANGE(infoView[-1], "CFixedLenVec::operator[]");

    // The views follow the auction as it grows.
    ++count;
    EXPECT_EQ(meaningView[2].m_tpRange, TRange(15, 17));
    EXPECT_EQ(infoView[2].m_meaningCode, 12);
}
