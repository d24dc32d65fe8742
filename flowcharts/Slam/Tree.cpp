/*
 * Lays out the slam chart's decisions as a constant tree and supplies the hand evaluation behind
 * them. The preparing step resets the trick estimate, marks the own hand's controls and picks the
 * fit suit, so it has to run before anything that reads those fields. The counts below it combine
 * the own cards with what the bidding has shown, where a control is 1 when shown, -1 when denied
 * and 0 when nothing was said; several of them differ only in how they treat that silence.
 */
#include "flowcharts/Convresp/Convresp.h"
#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

// The tree: the hand-over to the convention-response chart, the doubled
// contract, Gerber, then the decisions of a known contract, the grand slam
// force, the voluntary five-major bid and the control ask, cue bidding, and
// last Blackwood.
namespace {

using F = CSlamFlowchart;

// In a Decision the first node named is taken when the test holds, the second when it fails. Nodes
// are joined by name, so branches can share an ending: AceMissing serves both Gerber and plain
// Blackwood, and KingsKnown does too. BlackwoodYet is entered from OrvikCheckBlackwoodYet when
// that test holds, or from TryCuebid when cue bidding is not started. A renamed node must be
// renamed in every Decision that leads to it.
constexpr auto kSlamNodes = MakeTree<F>({
    Decision("RootNode", &F::mRootNodeTest, "ConvrespFlowchart", "OldRoot",
             "Partner asked for a control, bid the grand slam force, or answered ours?"),
    Link<CConvrespFlowchart>("ConvrespFlowchart", "The convention-response chart answers"),
    Decision("OldRoot", &F::mOldRootTest, "Pass", "UseGerber", "Our suit contract doubled with an eight-card fit?"),
    CallLeaf("Pass", "Pass and play it doubled"),
    Decision("UseGerber", &F::mUseGerberTest, "GerberYet", "OrvikCheckBlackwoodYet",
             "Our last call was Stayman or Gerber?"),
    Decision("GerberYet", &F::mGerberYetTest, "GerberUsed", "GerberUnused", "We have asked with Gerber?"),
    Decision("GerberUsed", &F::mGerberUsedTest, "GerberAllAces", "AceMissing", "All four aces together?"),
    Decision("GerberAllAces", &F::mGerberAllAcesTest, "GerberForKings", "BidSix", "Enough for a grand slam?"),
    Decision("GerberForKings", &F::mGerberForKingsTest, "KingsKnown", "5C", "We have asked for kings with 5C?"),
    Decision("KingsKnown", &F::mKingsKnownTest, "BidSeven", "BidSix", "Thirteen tricks, or all the kings?"),
    CallLeaf("5C", "Ask for kings"),
    Decision("AceMissing", &F::mAceMissingTest, "BidSix", "SignOff", "Only one ace missing?"),
    Decision("GerberUnused", &F::mGerberUnusedTest, "BlackwoodImpossible", "4C", "4C no longer legal?"),
    CallLeaf("4C", "Gerber: ask for aces"),
    Decision("OrvikCheckBlackwoodYet", &F::mOrvikCheckBlackwoodYetTest, "BlackwoodYet", "Undoubled",
             "Never: Blackwood comes after the cue bids"),
    Decision("BlackwoodYet", &F::mBlackwoodYetTest, "SomeBlackwoodUsed", "BlackwoodUnused",
             "We have asked with 4NT?"),
    Decision("SomeBlackwoodUsed", &F::mSomeBlackwoodUsedTest, "RKCBlackwoodUsed", "BlackwoodUsed",
             "We play key-card Blackwood?"),
    Decision("RKCBlackwoodUsed", &F::mRKCBlackwoodUsedTest, "AllKeycards", "KeycardMissing",
             "All five key cards together?"),
    Decision("AllKeycards", &F::mAllKeycardsTest, "RKCBlackwoodForKings", "BidSix", "Enough for a grand slam?"),
    Decision("RKCBlackwoodForKings", &F::mRKCBlackwoodForKingsTest, "RKCKingsKnown", "5NTBiddable",
             "We have asked for kings with 5NT?"),
    Decision("RKCKingsKnown", &F::mRKCKingsKnownTest, "BidSeven", "BidSix", "Thirteen tricks, or all the kings?"),
    Decision("5NTBiddable", &F::m5NTBiddableTest, "BidSeven", "5NT", "5NT no longer legal?"),
    CallLeaf("5NT", "Ask for kings"),
    Decision("KeycardMissing", &F::mKeycardMissingTest, "BidSix", "SignOff", "Only one key card missing?"),
    Decision("BlackwoodUsed", &F::mBlackwoodUsedTest, "AllAces", "AceMissing", "All four aces together?"),
    Decision("AllAces", &F::mAllAcesTest, "BlackwoodForKings", "BidSix", "Enough for a grand slam?"),
    Decision("BlackwoodForKings", &F::mBlackwoodForKingsTest, "KingsKnown", "5NTBiddable",
             "We have asked for kings with 5NT?"),
    Decision("BlackwoodUnused", &F::mBlackwoodUnusedTest, "BlackwoodImpossible", "CheckTrumpSuit",
             "4NT no longer legal?"),
    Decision("CheckTrumpSuit", &F::mCheckTrumpSuitTest, "4NT", "BlackwoodImpossible",
             "Strong enough to ask for aces?"),
    CallLeaf("4NT", "Blackwood: ask for aces"),
    Decision("Undoubled", &F::mUndoubledTest, "KnowBest", "CheckGrandSlamForce", "We know the final contract?"),
    Decision("CheckGrandSlamForce", &F::mCheckGrandSlamForceTest, "BidGrandSlamForce", "CheckVoluntaryFiveMajor",
             "A grand slam if partner holds two top trumps?"),
    Leaf("BidGrandSlamForce", FixedCall("5NT"), "The grand slam force"),
    Decision("CheckVoluntaryFiveMajor", &F::mCheckVoluntaryFiveMajorTest, "VoluntaryFiveMajor", "CheckControlAsk",
             "Only the control of the open suit missing?"),
    Leaf("VoluntaryFiveMajor", &F::mVoluntaryFiveMajor, "Five of the agreed major"),
    Decision("CheckControlAsk", &F::mCheckControlAskTest, "ControlAsk", "CheckAlreadyCuebid",
             "One unbid suit lacks a control?"),
    Decision("CheckAlreadyCuebid", &F::mCheckAlreadyCuebidTest, "CheckContinueCuebidding", "TryCuebid",
             "We have started cue bidding?"),
    Decision("CheckContinueCuebidding", &F::mCheckContinueCuebiddingTest, "OrvikCheapestCuebid",
             "CheckTemporizeTrump", "A control to show below the agreed suit?"),
    Decision("OrvikCheapestCuebid", &F::mOrvikCheapestCuebidTest, "OrvikCheapestCuebid2", "CheapestCuebid",
             "Never: the cheapest cue bid decides"),
    Leaf("OrvikCheapestCuebid2", PASS, "Never reached"),
    Decision("CheckTemporizeTrump", &F::mCheckTemporizeTrumpTest, "TemporizeTrump", "CheckStrongCuebid",
             "Bid the agreed suit and let partner cue bid?"),
    Decision("CheckStrongCuebid", &F::mCheckStrongCuebidTest, "OrvikCheapestCuebid", "BidTrumpAfterCuebid",
             "Strong enough to cue bid past the agreed suit?"),
    Decision("TryCuebid", &F::mTryCuebidTest, "InitialCheapestCuebid", "BlackwoodYet", "Start cue bidding?"),
    Leaf("KnowBest", &F::mKnowBest, "The judged contract, or the slam the count of tricks and controls gives"),
    Leaf("BidSix", &F::mBidSix, "A small slam, or the judged contract"),
    Leaf("BidSeven", &F::mBidSeven, "A grand slam, or the judged contract"),
    Leaf("SignOff", &F::mSignOff, "Sign off at the five level, or the judged contract"),
    Leaf("BlackwoodImpossible", &F::mBlackwoodImpossible, "A contract by the partnership's points"),
    Leaf("ControlAsk", &F::mControlAsk, "Five of the suit that lacks a control"),
    Leaf("TemporizeTrump", &F::mTemporizeTrump, "The cheapest bid in the agreed suit"),
    Leaf("InitialCheapestCuebid", &F::mInitialCheapestCuebid, "The cheapest cue bid of an ace"),
    Leaf("CheapestCuebid", &F::mCheapestCuebid, "The cheapest cue bid of a control not shown yet"),
    Leaf("BidTrumpAfterCuebid", &F::mBidTrumpAfterCuebid, "The agreed suit at the level the controls allow"),
});

} // namespace

// Constant initialisation puts the tree in place before any dynamic initialiser runs, so global
// objects in other source files cannot meet it half built.
constinit const CTreeOf<CSlamFlowchart> CSlamFlowchart::kTree{kSlamNodes};

namespace {

// The partner of a suit in a fit of equal length: the 4-4 fit first, then
// 8-0, 7-1, 6-2 and 5-3, by the own length.
const CFixedLenVec9<int>& FitPreference()
{
    // The index is the own length in an eight-card fit, hence nine entries: 4 scores 4, 0 and 8
    // score 3, 1 and 7 score 2, 2 and 6 score 1, 3 and 5 score 0. It has no meaning for fits of
    // another length.
    static const CFixedLenVec9<int> table = [] {
        CFixedLenVec9<int> values;
        const int byLength[] = {3, 2, 1, 0, 4, 0, 1, 2, 3};
        for (int i = 0; i < 9; ++i)
            values[i] = byLength[i];
        return values;
    }();
    return table;
}

} // namespace

void CSlamFlowchart::mPrepareNodes(const CChartContext&)
{
    m_trickEstimate = 0;
    const int t = mTrump();
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // Shortness is no control in the agreed suit, where there is nothing to ruff with, so only
        // the ace and king count there. Without an agreed suit all four suits take the other
        // branch.
        if (s == t) {
            m_firstRoundControls[s] = mHasAce(s);
            m_secondRoundControls[s] = mHasKing(s);
        } else {
            // A void sets both flags, a singleton only the second unless it is the ace.
            m_firstRoundControls[s] = mHasAce(s) || mLength(s) == 0;
            m_secondRoundControls[s] = mHasKing(s) || mLength(s) <= 1;
        }
    }

    // The majors before the minors; within each rank first by what the
    // bidding has shown (in a minor only what the hands hold as well), then
    // by what the hands hold.
    auto shown = [this](int s) {
        return s >= HEARTS ? mShownFitLength(s) : std::min(mShownFitLength(s), mFitLength(s));
    };
    auto held = [this](int s) { return mFitLength(s); };
    m_fitSuit = NO_SUIT;
    // The order of the tests settles ties: hearts and spades both shown as eight cards give
    // spades, while both merely held as eight give hearts for now. An eight-card major also comes
    // before a ten-card minor, and the step at the end does not undo that, as it compares only
    // within the rank.
    if (shown(HEARTS) > 7 && shown(SPADES) < shown(HEARTS))
        m_fitSuit = HEARTS;
    else if (shown(SPADES) > 7)
        m_fitSuit = SPADES;
    else if (held(HEARTS) > 7 && held(HEARTS) >= held(SPADES))
        m_fitSuit = HEARTS;
    else if (held(SPADES) > 7)
        m_fitSuit = SPADES;
    else if (shown(CLUBS) > 7 && shown(DIAMONDS) < shown(CLUBS))
        m_fitSuit = CLUBS;
    else if (shown(DIAMONDS) > 7)
        m_fitSuit = DIAMONDS;
    else if (held(CLUBS) > 7 && held(DIAMONDS) < held(CLUBS))
        m_fitSuit = CLUBS;
    else if (held(DIAMONDS) > 7)
        m_fitSuit = DIAMONDS;
    // NO_SUIT must leave here, because flipping its last bit would give 4, which is no suit to
    // index with.
    if (m_fitSuit == NO_SUIT)
        return;
    // The other suit of the same rank, when its fit is longer, or as long
    // at eight cards and better divided.
    const int other = m_fitSuit ^ 1;
    // With hearts chosen and eight cards in each major, four own spades score 4 against 0 for five
    // own hearts, so spades replace hearts. Equal fits of nine or more cards leave the choice
    // alone. The lengths compared are the held ones, even when the suit was chosen by what the
    // bidding showed.
    if (held(other) > held(m_fitSuit) ||
        (held(other) == 8 && held(m_fitSuit) == 8 &&
         FitPreference()[mLength(other)] > FitPreference()[mLength(m_fitSuit)]))
        m_fitSuit = other;
}

int CSlamFlowchart::mAces() const
{
    int aces = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        aces += mHasAce(s) ? 1 : 0;
    return aces;
}

int CSlamFlowchart::mKings() const
{
    int kings = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        kings += mHasKing(s) ? 1 : 0;
    return kings;
}

TRange CSlamFlowchart::mPartnerCount(TRange CMeaning::*count, int own) const
{
    const TRange& shown = mPartnerMeaning().*count;
    const CMeaningList& alternatives = m_shownAlternatives[m_partner];
    // Only the full range of 0 to 4 made up of several alternatives can be the two-way answer; a
    // single alternative with that range just means nothing is known.
    if (shown.m_min != 0 || shown.m_max != 4 || alternatives.mSize() < 2)
        return shown;
    // Each alternative has to be exactly 0 or exactly 4. One of, say, 1 to 3 makes the answer
    // something else, and the range is returned as it stands.
    for (int i = 0; i < alternatives.mSize(); ++i) {
        const TRange& one = alternatives[i].*count;
        if (one.m_min != one.m_max || (one.m_min != 0 && one.m_min != 4))
            return shown;
    }
    // With one ace in the own hand partner cannot hold four, so the answer becomes 0 to 0; with
    // none it is taken as 4 to 4.
    return own > 0 ? TRange(0, 0) : TRange(4, 4);
}

TRange CSlamFlowchart::mPartnerAces() const
{
    return mPartnerCount(&CMeaning::m_aceCount, mAces());
}

TRange CSlamFlowchart::mPartnerKings() const
{
    return mPartnerCount(&CMeaning::m_kingCount, mKings());
}

int CSlamFlowchart::mOwnKeycards() const
{
    // The test for NO_SUIT comes first so that the holdings are not indexed with it. Two aces and
    // the king of the agreed suit make three.
    return mAces() + (mTrump() != NO_SUIT && mHasKing(mTrump()) ? 1 : 0);
}

// The counts over the suits. A gap is a suit where partner has denied the
// ace (and the king) and the seat holds neither: the opponents may cash it.
int CSlamFlowchart::mGapIn(int s) const
{
    // The result is the number of tricks at risk, 0 to 2. Queen and two small opposite a partner
    // who denied both controls and may hold two cards gives 2; king and one small gives 1, since
    // only the ace is missing; a void gives 0. Partner's silence does not make a gap, only a
    // denial does.
    const TRange& partner = m_partnerShownLengths[s];
    if (mLength(s) >= 2 && mHasNoTopHonour(s) && partner.m_max >= 2 && mPartnerFirst(s) == -1 &&
        mPartnerSecond(s) == -1)
        return 2;
    return mLength(s) >= 1 && !mHasAce(s) && partner.m_max >= 1 && mPartnerFirst(s) == -1 ? 1 : 0;
}

// An open suit is one whose control neither hand is known to hold.
int CSlamFlowchart::mOpenIn(int s) const
{
    // Here silence counts against the suit, so the result is never below that of mGapIn. Two small
    // cards opposite a partner who has said nothing give 2 if he may hold two cards, and king and
    // one small gives 1.
    const TRange& partner = m_partnerShownLengths[s];
    if (mLength(s) < 1 || mHasAce(s) || partner.m_max < 1 || mPartnerFirst(s) == 1)
        return 0;
    return mLength(s) >= 2 && mHasNoTopHonour(s) && partner.m_max >= 2 && mPartnerSecond(s) != 1 ? 2 : 1;
}

// The same as partner sees it from the bidding.
int CSlamFlowchart::mPublicOpenIn(int s) const
{
    // The seat's shown lengths and controls stand in for its cards, so an ace it holds but has not
    // shown still leaves the suit open here, while mOpenIn returns 0 for it.
    const TRange& own = m_ownShownLengths[s];
    const TRange& partner = m_partnerShownLengths[s];
    if (own.m_max < 1 || mOwnFirst(s) == 1 || partner.m_max < 1 || mPartnerFirst(s) == 1)
        return 0;
    return own.m_max >= 2 && mOwnSecond(s) != 1 && partner.m_max >= 2 && mPartnerSecond(s) != 1 ? 2 : 1;
}

int CSlamFlowchart::mGapCount() const
{
    // The sum counts tricks, not suits, and runs from 0 to 8: a total of 2 may be one suit with
    // both top controls missing or two suits lacking the ace.
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        count += mGapIn(s);
    return count;
}

int CSlamFlowchart::mOpenCount() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        count += mOpenIn(s);
    return count;
}

int CSlamFlowchart::mPublicOpenCount() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        count += mPublicOpenIn(s);
    return count;
}

int CSlamFlowchart::mPartnerAcesCount() const
{
    // A first-round control can be a void. It cannot be the ace where the seat holds that card
    // itself, or where partner has shown that he has no card in the suit, so those suits are left
    // out; the rest are taken as aces.
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mPartnerFirst(s) == 1 && !mHasAce(s) && m_partnerShownLengths[s].m_max >= 1)
            ++count;
    return count;
}

bool CSlamFlowchart::mAllCovered() const
{
    // Only second-round control is looked at, and only a denial by partner fails a suit. Ace and
    // two small opposite such a denial returns false, while the same suit with partner silent
    // passes.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (!m_secondRoundControls[s] && mPartnerSecond(s) == -1)
            return false;
    return true;
}

bool CSlamFlowchart::mHoldsUnshownControl(int s) const
{
    // First-round control is shown before second-round: a king in a suit neither hand has
    // mentioned does not count yet. It does once partner has shown the ace or void, or once the
    // seat has shown or denied first-round control itself.
    return (m_firstRoundControls[s] && mOwnFirst(s) == 0 && mPartnerFirst(s) != 1) ||
           (m_secondRoundControls[s] && mOwnSecond(s) == 0 && (mOwnFirst(s) != 0 || mPartnerFirst(s) == 1));
}

bool CSlamFlowchart::mWorthControl(int s) const
{
    // Partner's denial is enough by itself, whatever the seat holds in the suit; without one the
    // seat needs first-round control. Once the seat has shown that control the suit no longer
    // qualifies.
    return (mPartnerFirst(s) == -1 || m_firstRoundControls[s]) && mOwnFirst(s) != 1;
}
