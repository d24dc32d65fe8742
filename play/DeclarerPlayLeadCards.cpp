// The card the declaring side leads in a suit once the suit is chosen, and
// the lead code left in the declarer memory for the other hand's third-hand
// card. Each rule gives a relative card of this hand (0 for none), may write
// the code and may lower the suit's extra-tricks counter.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

using namespace rankbits;

namespace {

// The low leads differ in nothing but the code, which mThirdHand or mChooseVoidPlay reads when the
// other hand comes to play.
int Lowest(int holding, int& code, int newCode)
{
    code = newCode;
    return CUt::mLowestCard(holding);
}

} // namespace

int CDeclarerPlay::mLeadLowToWinner(TSuit suit, int& code) { return Lowest(mOwn(suit), code, 3); }

int CDeclarerPlay::mLeadLowCash(TSuit suit, int& code) { return Lowest(mOwn(suit), code, 1); }

int CDeclarerPlay::mLeadLowForRuff(TSuit suit, int& code) { return Lowest(mOwn(suit), code, 5); }

int CDeclarerPlay::mLeadLowFinesse(TSuit suit, int& code) { return Lowest(mOwn(suit), code, 4); }

// Code 1 makes the other hand follow low, so that two winners do not fall on one trick.
int CDeclarerPlay::mLeadHigh(TSuit suit, int& code)
{
    code = 1;
    return CUt::mHighestCardBit(mOwn(suit));
}

// The finesse is against LHO, who plays before the other hand. With LHO void the missing cards sit
// behind that hand, so the lead turns to length or to cashing and the counter may drop.
int CDeclarerPlay::mLeadToward(TSuit suit, int& code, int& extra, int finesseCode)
{
    if (m_Void[mGetLeftOpponent()][suit])
        return mOwnLen(suit) > 2 ? mLeadLengthCheck(suit, code, extra) : mLeadGiveUp(suit, code, extra);
    return Lowest(mOwn(suit), code, finesseCode);
}

int CDeclarerPlay::mLeadTowardFinesse(TSuit suit, int& code, int& extra) { return mLeadToward(suit, code, extra, 4); }

int CDeclarerPlay::mLeadTowardDoubleFinesse(TSuit suit, int& code, int& extra)
{
    return mLeadToward(suit, code, extra, 6);
}

// The counter belongs to the caller and is lowered by reference, by one step and not below 0.
int CDeclarerPlay::mLeadGiveUp(TSuit suit, int& code, int& extra)
{
    if (extra > 0)
        --extra;
    return mLeadCash(suit, code, extra);
}

int CDeclarerPlay::mLeadByShape(TSuit suit, int& code, int& extra)
{
    // Lengths are in doubled units, so a value below 5 means at most two whole cards. Without the
    // ace the suit goes straight to the length check.
    const TSuitPlan& p = m_SuitPlans[suit];
    if ((p.m_Top & A) && ((p.m_Top & (A + K + Q + J)) == A + Q + J || p.m_OppMaxLen2 < 5 || p.m_LongLen2 < 5 ||
                          (m_TrumpsOut != 0 && mIsSideSuit(suit))))
        return mLeadGiveUp(suit, code, extra);
    return mLeadLengthCheck(suit, code, extra);
}

// Two or more top cards in sequence here go to cashing with the counter untouched. Otherwise it
// drops by a single step when the length tricks fall short of it, however wide the gap: 1 against
// 4 leaves 3.
int CDeclarerPlay::mLeadLengthCheck(TSuit suit, int& code, int& extra)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    if (CUt::mTopSequenceLength(mOwn(suit)) > 1)
        return mLeadCash(suit, code, extra);
    if (p.m_LengthTricks2 < extra)
        --extra;
    if (p.m_OwnTop < A || (p.m_OtherLen2 == 4 && (p.m_OtherTop & (K + Q)) == Q))
        return mLeadLowOrSpecial(suit, code);
    return mLeadHigh(suit, code);
}

int CDeclarerPlay::mLeadFromLongHand(TSuit suit, int& code, int& extra)
{
    if (m_SuitPlans[suit].m_OwnLen2 == 2)
        return mLeadGiveUp(suit, code, extra);
    if (!m_OtherFlags.m_HasEntry)
        return mLeadByShape(suit, code, extra);
    // The answer 0 means that the suit is not to be opened from this hand. The other hand has an
    // entry and RHO may hold the missing cards, so a lead from over there can finesse against RHO.
    // Code and counter stay as they were.
    if (!m_Void[mGetRightOpponent()][suit])
        return 0;
    return mOwnLen(suit) > 2 ? mLeadLengthCheck(suit, code, extra) : mLeadGiveUp(suit, code, extra);
}

int CDeclarerPlay::mLeadWithIntermediates(TSuit suit, int& code, int& extra)
{
    if (!(m_SuitPlans[suit].m_OwnTop & T) && (!(mOwn(suit) & N9) || !(mOther(suit) & T)))
        return mLeadTowardFinesse(suit, code, extra);
    return mLeadHighOrToward(suit, code, extra);
}

int CDeclarerPlay::mLeadHighOrToward(TSuit suit, int& code, int& extra)
{
    const int own = mOwn(suit);
    const int other = mOther(suit);
    if (mOtherLen(suit) != 1) {
        const int otherLow = CUt::mLowestCard(other);
        if (otherLow > 255 && (own < otherLow || mOtherLen(suit) < mOwnLen(suit)) &&
            (!(own & Q) || otherLow > 1023 || mOtherLen(suit) < 3))
            return mLeadTowardFinesse(suit, code, extra);
        // Code 2 lets the high card run: the other hand normally plays low while it is winning,
        // and its cheapest winner once LHO has beaten it.
        if (!m_Void[mGetLeftOpponent()][suit]) {
            code = 2;
            return CUt::mHighestCardBit(own);
        }
        if (mOwnLen(suit) > 2)
            return mLeadLengthCheck(suit, code, extra);
    }
    return mLeadGiveUp(suit, code, extra);
}

int CDeclarerPlay::mLeadLowOrSpecial(TSuit suit, int& code)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    if ((p.m_OtherTop == Q + T && p.m_OwnTop == 0) || ((other & 0x1F80) == Q + N9 && p.m_OwnTop == T))
        return mLeadLowFinesse(suit, code);
    if (mOtherLen(suit) > 1 && p.m_OtherTop == Q && (own & 0x1F80) == T + N9) {
        code = 2;
        return CUt::mHighestCardBit(own);
    }
    if (mOtherLen(suit) > 3 && mOwnLen(suit) <= 3 && mSplitAKJT(suit) && m_OtherEntryCount <= 3)
        return mLeadHigh(suit, code);
    return mLeadLowToWinner(suit, code);
}

// The Q is missing, and A and K lie in different hands: testing the masked value against each of
// them alone rejects a hand with both and a hand with neither.
bool CDeclarerPlay::mSplitAKJT(TSuit suit)
{
    const int aceKing = mOwn(suit) & (A + K);
    return m_SuitPlans[suit].m_Top == A + K + J + T && (aceKing == A || aceKing == K) && mIsSideSuit(suit);
}

// Decides which hand should win the round. In mLeadCash, kLow normally ends in a low lead with
// code 3, so that the other hand plays high, while kHigh and kNoChoice lead the highest card with
// code 1. The order of the tests matters: if both entry tests hold, the first one gives kLow.
CDeclarerPlay::TCashChoice CDeclarerPlay::mCashByEntries(TSuit suit)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    if (mNoEntryIn(other, own))
        return kLow;
    if (mNoEntryIn(own, other))
        return kNoChoice;
    if (p.m_ShortLen2 >= 4)
        return p.m_OwnLen2 >= p.m_OtherLen2 ? kLow : kNoChoice;
    // The run starts at the ace and is 0 without it. It is doubled to compare with the plan's
    // lengths: four top cards give 8, which is enough for a longest hand of three cards, 6 + 2.
    const int run = p.m_Top & A ? CUt::mTopSequenceLength(own | other) : 0;
    if (run > mUnseenLen(suit) || 2 * run >= p.m_LongLen2 + 2)
        return mOwnLen(suit) == 1 ? kLow : kNoChoice;
    if (2 * run >= p.m_OppMaxLen2 + 2 || (mIsSideSuit(suit) && p.m_TopRun2 > 5)) {
        if (mOwnLen(suit) == 1) {
            bool otherEntry = false;
            for (TSuit t = CLUBS; t <= SPADES; ++t)
                if (t != suit && m_SuitPlans[t].m_OtherEntries > 1)
                    otherEntry = true;
            // With one card here, high and low are the same card. What kLow changes is the code,
            // which asks the other hand to overtake because no other suit offers it enough
            // entries.
            if (!otherEntry)
                return kLow;
        } else if (m_OwnEntryCount - p.m_OwnEntries < 2) {
            return kHigh;
        }
    }
    return mOtherLen(suit) == 1 ? kLow : kNoChoice;
}

int CDeclarerPlay::mLeadCash(TSuit suit, int& code, int& extra)
{
    (void)extra;
    const TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    if (mOtherLen(suit) > 0) {
        if (mThisHandShort(suit) && mUnseenLen(suit) == 1 && p.m_Top == A + Q + J + T && (other & A) && (own & Q)) {
            code = 3;
            return Q;
        }
        // A singleton winner opposite, the other hand's only entry.
        if (mOtherLen(suit) == 1 && other > mUnseen(suit) && CUt::mLowestCard(own) < other && m_TrumpsOut == 0 &&
            m_OtherEntryCount == p.m_OtherEntries) {
            // Winning with the singleton puts the other hand on lead, so in each other suit it
            // holds, its lowest card must outrank everything this hand and the defenders have
            // there.
            bool otherSuitsLow = true;
            for (TSuit t = CLUBS; t <= SPADES; ++t)
                if (t != suit && mOtherLen(t) > 0 && CUt::mLowestCard(mOther(t)) <= (mOwn(t) | mUnseen(t)))
                    otherSuitsLow = false;
            if (otherSuitsLow)
                return mLeadLowToWinner(suit, code);
        }
        if (mOtherLen(suit) == 1 && mIsSideSuit(suit) &&
            2 * CUt::mTopSequenceLength(own | other) - 4 >= p.m_OppMaxLen2 && other < own &&
            (m_OwnEntryCount < 3 || (m_OwnEntryCount <= 4 && !(own & A))))
            return mLeadHigh(suit, code);
        switch (mCashByEntries(suit)) {
        case kLow:
            return mLeadLowOrSpecial(suit, code);
        case kHigh:
            return mLeadHigh(suit, code);
        case kNoChoice:
            break;
        }
    } else if (m_OtherFlags.m_HoldsTrumps && p.m_OwnTop < K + Q) {
        return mLeadLowCash(suit, code);
    }
    return mLeadHigh(suit, code);
}

// The result is 0 when this hand is void or when mLeadFromLongHand declines the suit, and the code
// and the counter are then unchanged.
int CDeclarerPlay::mChooseLeadCard(TSuit suit, int& code, int& extra)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    if (mOwnLen(suit) == 0)
        return 0;

    // After a finesse that won, with the ace still opposite and two or more cards unseen, the
    // cashing rules are skipped so that the honour cases further down can repeat the finesse.
    if (!(m_FinesseWon[suit] && mUnseenLen(suit) >= 2 && (other & A))) {
        // Trumps with entries in both hands: the hand with fewer entries
        // elsewhere keeps its low trumps.
        if (!mIsSideSuit(suit) && mOwnLen(suit) >= 2 && mOtherLen(suit) >= 2 && p.m_OwnEntries > 1 &&
            p.m_OtherEntries > 1 && p.m_Losers2 == 0 && p.m_ShortLen2 >= p.m_OppMaxLen2 &&
            !(2 * p.m_OppMaxLen2 == p.m_OppLen2 && p.m_OppMaxLen2 == p.m_ShortLen2) && mUnseenTrumps() != 0 &&
            p.m_OppMaxLen2 > 3) {
            if (p.m_OwnEntries > 3)
                return mLeadHigh(suit, code);
            if (p.m_OtherEntries > 3)
                return mLeadLowOrSpecial(suit, code);
            // Equal counts pass both tests. m_Losers2 is 0 at this point, so the rule that follows
            // then ends in mLeadCash.
            if (m_OtherEntryCount < m_OwnEntryCount)
                return mLeadHigh(suit, code);
            if (m_OwnEntryCount < m_OtherEntryCount)
                return mLeadLowOrSpecial(suit, code);
        }
        if (p.m_SureTricks2 >= p.m_OppMaxLen2 - 1 ||
            (p.m_SureTricks2 > 0 && m_OwnFlags.m_Mode && mIsSideSuit(suit)) || p.m_Losers2 == 0)
            return mLeadCash(suit, code, extra);
        if (mOtherLen(suit) == 0)
            return own & A ? A : mLeadByShape(suit, code, extra);
    }

    const int ownTop = p.m_OwnTop;
    // The side's top and this hand's last line: the ten decides.
    auto lastLine = [&] {
        return p.m_Top & T ? mLeadHighOrToward(suit, code, extra) : mLeadLowOrSpecial(suit, code);
    };
    // As a number, less than Q + J means no A or K and not both Q and J. Q + J itself goes on to
    // the switch and takes the default case.
    if (p.m_Top < Q + J)
        return (p.m_Top & (Q + J)) == J ? mLeadByShape(suit, code, extra) : mLeadLowOrSpecial(suit, code);
    switch (p.m_Top & (A + K + Q + J)) {
    case K:
        return own & K ? mLeadFromLongHand(suit, code, extra) : mLeadLowOrSpecial(suit, code);
    case K + J:
        if (ownTop < J)
            return mLeadWithIntermediates(suit, code, extra);
        if (own & K)
            return mLeadFromLongHand(suit, code, extra);
        return lastLine();
    case A + J:
        if ((own & (A + K + Q + J)) == 0)
            return mLeadWithIntermediates(suit, code, extra);
        if (!(p.m_Top & T))
            return mLeadCash(suit, code, extra);
        if (p.m_OppMaxLen2 < 3 || (p.m_OppMaxLen2 < 5 && (mUnseen(suit) & N9)))
            return mLeadGiveUp(suit, code, extra);
        if (!(own & A))
            return mLeadHighOrToward(suit, code, extra);
        return mLeadFromLongHand(suit, code, extra);
    case A + Q:
        if ((own & (A + Q)) == A + Q)
            return mOtherLen(suit) > 0 ? mLeadFromLongHand(suit, code, extra) : mLeadCash(suit, code, extra);
        if (own & A) {
            if (mOtherLen(suit) == 2 && mOwnLen(suit) >= 3)
                return mLeadLowOrSpecial(suit, code);
        } else if (!(own & Q)) {
            if ((other & 0x1F80) == A + Q + N9 && ownTop == T && p.m_OppLen2 > 9) {
                code = 2;
                return T;
            }
            return mLeadTowardFinesse(suit, code, extra);
        } else if (mOwnLen(suit) == 2 && mOtherLen(suit) >= 3) {
            return mLeadFromLongHand(suit, code, extra);
        }
        return mLeadGiveUp(suit, code, extra);
    case A + Q + J:
        if (ownTop <= T)
            return mLeadWithIntermediates(suit, code, extra);
        if (own & A)
            return mLeadFromLongHand(suit, code, extra);
        if (p.m_OtherEntries < m_OtherEntryCount && ownTop == J && !(other & T) &&
            (!((own | other) & N9) || !((own | other) & E8)))
            return mLeadTowardFinesse(suit, code, extra);
        // Code 6 makes the other hand put up its finesse card even when the J is winning. If the J
        // held the trick, this hand would be on lead with the suit gone, and the other hand has no
        // entry outside it.
        if (own == J && m_OtherEntryCount == p.m_OtherEntries)
            return mLeadTowardDoubleFinesse(suit, code, extra);
        return mLeadHighOrToward(suit, code, extra);
    case A + K + J:
        if (ownTop < J)
            return mLeadWithIntermediates(suit, code, extra);
        // The Q is missing, so m_OwnTop at Q or more means that A or K is here. One of them
        // together with the J leads low towards the other; any other holding leads its highest
        // card.
        if (ownTop >= Q)
            return ownTop < A + K && (own & J) ? mLeadLowOrSpecial(suit, code) : mLeadHigh(suit, code);
        return lastLine();
    default:
        return mLeadCash(suit, code, extra);
    }
}
