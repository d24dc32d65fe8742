// Putting deals on the table: the next deal of the deal source, a deal given
// by its cards or its number, skipping deals, keeping the first table's
// result for the duplicate replay, and the private tables' direct set-up.

#include "table/TableSupervisor.h"
#include "table/TableUt.h"

#include <algorithm>
#include <climits>

namespace {

// A filtering deal source gives up after this many candidates in a row that
// miss its condition. The conditions pass for a few deals in a hundred at
// worst, so a real source never comes near it.
constexpr int kMaxFilteredCandidates = 100000;

// Partners sit two seats apart, so side 0 adds seats 0 and 2, and side 1 adds seats 1 and 3.
int mSideTotalPoints(const CDeal& deal, TPartnership side)
{
    return CUt::mTotalPoints(deal.mHand(side)) + CUt::mTotalPoints(deal.mHand(side + 2));
}

// The condition of a filtering kind (2..5, 8..11); the plain kinds take
// every deal.
bool mPassesFilter(int kind, const CDeal& deal)
{
    // Kinds 8 to 11 use the same conditions as 2 to 5, so 9 becomes 3. Kinds 1 and 7 both end up
    // as 1, which takes every deal.
    const int filter = kind > 6 ? kind - 6 : kind;
    const int ns = mSideTotalPoints(deal, NORTH_SOUTH);
    const int ew = mSideTotalPoints(deal, EAST_WEST);
    // One side within the range is enough: with 22 points against 18, kind 2 accepts the deal
    // whichever side holds the 22.
    auto eitherSideIn = [&](int low, int high) {
        return (ns >= low && ns <= high) || (ew >= low && ew <= high);
    };
    switch (filter) {
    case 2: return eitherSideIn(21, 25);
    case 3: return eitherSideIn(26, 32);
    case 4: return eitherSideIn(33, INT_MAX);
    case 5: return deal.mIsShapeWithinLimits();
    default: return true;
    }
}

// The next old-style number: one up, anything below 1 (or past the last
// int) becomes 1.
int mNextOldNumber(int number)
{
    // The limit is tested before adding, because going past INT_MAX would be undefined behaviour.
    if (number < 1 || number == INT_MAX)
        return 1;
    return number + 1;
}

int mBoardOfNewNumber(const CVectorOfDigits& number)
{
    // The division works in place, so it is done on a copy. The remainder is the number's last
    // four digits: 120007 gives board 7.
    CVectorOfDigits quotient = number;
    int board = 0;
    quotient.mDivideWithRemainder(10000, board);
    return board;
}

CVectorOfDigits mValidOrOne(const CVectorOfDigits& number)
{
    return CDeal::mIsValidNewDealNumber(number) ? number : CVectorOfDigits(1);
}

// Steps the number on until its deal passes the kind's condition, at most
// kMaxFilteredCandidates times; false when none did.
template <class TNumber, class TStep>
bool mDealUntilFilterPasses(int kind, TNumber& number, CDeal& deal, TStep step)
{
    // The number is stepped before its deal is tested, so the deal of the starting number is not
    // dealt again. When every try fails, number and deal are left at the last candidate.
    for (int tries = 0; tries < kMaxFilteredCandidates; ++tries) {
        step(number);
        deal = CDeal(number);
        if (mPassesFilter(kind, deal))
            return true;
    }
    return false;
}

} // namespace

// Moves the source on by one deal and hands back that deal and its board number, leaving
// m_currentDeal alone. Kinds 1 to 5 count through old-style numbers and 7 to 11 through new-style
// ones; 6 and 12 take theirs from lists. Any other kind is an error.
int CTableSupervisor::mAdvanceNumbering(CDeal& deal, int& boardNumber)
{
    // After a deal given card by card, dealing goes on from the source's
    // last numbered deal.
    if (m_oldDealNumber == 0)
        m_oldDealNumber = m_lastOldDealNumber;
    m_newDealNumber = m_lastNewDealNumber;

    const int kind = m_dealSource.m_kind;
    if (kind >= 1 && kind <= 5) {
        int number = m_oldDealNumber;
        const bool found = mDealUntilFilterPasses(kind, number, deal, [](int& n) { n = mNextOldNumber(n); });
        // The number is stored even when no deal was found, so that another try goes on behind the
        // candidates already rejected.
        mTakeOldNumber(number);
        if (!found)
            return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
        boardNumber = number;
        return TS_NO_ERROR;
    }
    if (kind == 6) {
        if (m_dealSource.m_oldStyleList.mCount() == 0)
            return NO_MORE_NORMAL_DEALS;
        const int number = std::max(1, m_dealSource.m_oldStyleList.mPop());
        deal = CDeal(number);
        mTakeOldNumber(number);
        boardNumber = number;
        return TS_NO_ERROR;
    }
    if (kind >= 7 && kind <= 11) {
        CVectorOfDigits number = m_newDealNumber;
        const bool found = mDealUntilFilterPasses(kind, number, deal, [](CVectorOfDigits& n) {
            // Adding 1 to the highest valid number gives an invalid one, which mValidOrOne turns
            // into 1, so the numbering starts again.
            n.mAdd(1);
            n = mValidOrOne(n);
        });
        mTakeNewNumber(number);
        if (!found)
            return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
        boardNumber = mBoardOfNewNumber(number);
        return TS_NO_ERROR;
    }
    if (kind == 12) {
        if (m_dealSource.m_newStyleList.empty())
            return NO_MORE_NORMAL_DEALS;
        // The number is a copy of its own, so it outlives the removal of the list entry in the
        // next step.
        const CVectorOfDigits number = mValidOrOne(m_dealSource.m_newStyleList.front());
        m_dealSource.m_newStyleList.pop_front();
        deal = CDeal(number);
        mTakeNewNumber(number);
        boardNumber = mBoardOfNewNumber(number);
        return TS_NO_ERROR;
    }
    return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
}

// The number is kept twice: a deal given by cards sets m_oldDealNumber to 0, while
// m_lastOldDealNumber survives to resume from.
void CTableSupervisor::mTakeOldNumber(int number)
{
    m_oldDealNumber = number;
    m_lastOldDealNumber = number;
    m_newDealNumberValid = false;
}

void CTableSupervisor::mTakeNewNumber(const CVectorOfDigits& number)
{
    m_newDealNumber = number;
    m_lastNewDealNumber = number;
    m_newDealNumberValid = true;
}

int CTableSupervisor::mNextDealNormal()
{
    // Dealing into a local keeps the deal on the table unchanged if the source fails, although the
    // numbering may have moved on.
    CDeal deal;
    int boardNumber = 0;
    const int status = mAdvanceNumbering(deal, boardNumber);
    if (status != TS_NO_ERROR)
        return status;
    m_currentDeal = deal;
    mPlaceNumberedDeal(boardNumber);
    return TS_NO_ERROR;
}

int CTableSupervisor::mNextDealSpecified(const CTableCommand& command)
{
    // A player supervisor goes by the cards whatever numbers are given. Elsewhere cards count only
    // when both numbers are missing, and an old-style number goes before a new-style one.
    const bool byCards =
        m_isPlayerSupervisor || (command.m_oldDealNumber == 0 && !command.m_newDealNumber.mIsNonZero());
    if (byCards) {
        if (!m_isPlayerSupervisor) {
            if (!command.m_deal.mIsValid())
                return INVALID_SPECIFIED_DEAL;
        } else {
            // Only the hands of the seats not played elsewhere are known.
            CFixedLenVecPlayer4<bool> known;
            for (TPlayer p = NORTH; p <= WEST; ++p)
                known[p] = !m_humanPermanently[p];
            if (!command.m_deal.mIsValidForSeats(known))
                return INVALID_SPECIFIED_DEAL;
        }
        // The seat becomes the dealer. It is the last check, and nothing on the table has changed
        // up to here, so a refused deal leaves the table as it was.
        if (command.m_seat < NORTH || command.m_seat > WEST)
            return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;

        m_currentDeal = command.m_deal;
        // This has to come before the copy into m_originalDeal, so that hidden hands are missing
        // there too: mDummyNeeded looks in that deal for an empty dummy.
        mHideRemoteHands();
        m_dealer = command.m_seat;
        // A board of a four-deal game is told so after it is dealt.
        m_fourDealBoard = 0;
        if (m_scoringMethod == 1) {
            mTakeScoreSheetVulnerability();
        } else {
            m_vulnerable[NORTH_SOUTH] = command.m_vulnerableNS;
            m_vulnerable[EAST_WEST] = command.m_vulnerableEW;
            m_partScores = CFixedLenVecPartnership2<int>();
        }
        // A 0 marks a deal without a number and makes mAdvanceNumbering resume from the last
        // numbered one.
        m_oldDealNumber = 0;
        m_newDealNumber = CVectorOfDigits();
        m_newDealNumberValid = false;
        m_originalDeal = m_currentDeal;
        m_noDealYet = false;
        return TS_NO_ERROR;
    }

    int boardNumber = 0;
    if (command.m_oldDealNumber != 0) {
        const int number = std::max(1, command.m_oldDealNumber);
        mTakeOldNumber(number);
        m_currentDeal = CDeal(number);
        boardNumber = number;
    } else {
        const CVectorOfDigits number = mValidOrOne(command.m_newDealNumber);
        m_oldDealNumber = 0;
        mTakeNewNumber(number);
        m_currentDeal = CDeal(number);
        boardNumber = mBoardOfNewNumber(number);
    }
    mPlaceNumberedDeal(boardNumber);
    return TS_NO_ERROR;
}

void CTableSupervisor::mPlaceNumberedDeal(int boardNumber)
{
    // Boards run in cycles of 16 like duplicate boards; board 0 counts as 16.
    const int i = boardNumber - 1;
    // Board 1 gives seat 0 and board 4 seat 3. Board 0 makes i equal to -1, whose low two bits are
    // also 3, the same as for board 16.
    m_dealer = i & 3;
    if (m_preferredDealer >= 1 && m_preferredDealer <= 4)
        m_dealer = m_preferredDealer - 1;

    // The hands are turned before m_originalDeal is copied, so a restart of the deal finds them as
    // they were played.
    mApplyBestHand();

    m_fourDealBoard = 0;
    if (m_scoringMethod == 1) {
        mTakeScoreSheetVulnerability();
    } else {
        // Board 2 has i = 1: the sum is 1, so North-South is vulnerable, and 1 >> 1 is 0, so
        // East-West is not. Board 4 has i = 3: the sum 3 is odd and 3 >> 1 is 1, so both are.
        m_vulnerable[NORTH_SOUTH] = (((i >> 2) + i) & 1) == 1;
        m_vulnerable[EAST_WEST] = (((i + (i >> 2)) >> 1) & 1) == 1;
        m_partScores = CFixedLenVecPartnership2<int>();
    }
    m_originalDeal = m_currentDeal;
    m_noDealYet = false;
}

void CTableSupervisor::mApplyBestHand()
{
    m_rotation = 0;
    const int preference = m_preferredBestHand;
    if (preference == 1 || preference == 2) {
        const int ns = mSideTotalPoints(m_currentDeal, NORTH_SOUTH);
        const int ew = mSideTotalPoints(m_currentDeal, EAST_WEST);
        // One seat of rotation swaps the two sides' hands. Equal points leave the deal as it is.
        if ((preference == 1 && ns < ew) || (preference == 2 && ew < ns))
            m_rotation = 1;
    } else if (preference >= 3 && preference <= 6) {
        TPlayer best = NORTH;
        int bestPoints = CUt::mTotalPoints(m_currentDeal.mHand(NORTH));
        for (TPlayer p = EAST; p <= WEST; ++p) {
            const int points = CUt::mTotalPoints(m_currentDeal.mHand(p));
            // Only a strictly better hand replaces the best so far, so on equal points the first
            // seat from North keeps its place.
            if (points > bestPoints) {
                best = p;
                bestPoints = points;
            }
        }
        // The number of seats from the best hand up to the wanted one, where 3 means North and 6
        // West. With preference 4 and the best hand in South (2), 5 - 2 gives 3 seats, from South
        // round to East.
        m_rotation = ((preference + 1 - best) % 4 + 4) % 4;
    }
    if (m_rotation != 0) {
        m_currentDeal.mRotate(m_rotation);
        // The number no longer produces the hands as they now lie, so it must not pass for this
        // deal's number. Callers take the number before placing the deal, otherwise this would be
        // undone.
        m_newDealNumberValid = false;
    }
}

int CTableSupervisor::mSkipToNextDeal(int& status)
{
    status = TS_NO_ERROR;
    CDeal deal;
    int boardNumber = 0;
    // The deal drawn is dropped; only the numbering or the list moves on. An empty list is not
    // reported as an error but shows in the END_OF_NORMAL_DEALS state returned below.
    const int result = mAdvanceNumbering(deal, boardNumber);
    if (result == INTERNAL_ERROR_NORMAL_DEAL_ERROR) {
        status = INTERNAL_ERROR_NORMAL_DEAL_ERROR;
        return READY_FOR_ANY_DEAL;
    }
    return mIsDealQueueExhausted() ? END_OF_NORMAL_DEALS : READY_FOR_ANY_DEAL;
}

bool CTableSupervisor::mIsDealQueueExhausted() const
{
    // Only the two list kinds can run out, since the counting kinds start again at 1.
    return (m_dealSource.m_kind == 6 && m_dealSource.m_oldStyleList.mCount() == 0) ||
           (m_dealSource.m_kind == 12 && m_dealSource.m_newStyleList.empty());
}

void CTableSupervisor::mSaveForDuplicateReplay()
{
    TFirstTableRecord& record = m_firstTableRecord;
    record.m_calls = m_calls;
    record.m_play = m_play;
    record.m_callCount = m_callCount;
    record.m_doubled = m_doubled;
    record.m_contractFromAuction = m_contractFromAuction;
    record.m_contractBid = m_contractBid;
    record.m_trump = m_trump;
    record.m_declarer = m_declarer;
    record.m_dummy = m_dummy;
    record.m_trickNumber = m_trickNumber;
    record.m_cardsInTrick = m_cardsInTrick;
    record.m_trickLeaders = m_trickLeaders;
    record.m_tricksWon = m_tricksWon;
    m_replayPending = true;
    // The reset has to come last, because the record is copied from the very auction and play that
    // it clears.
    mResetAuctionAndPlay();
}

int CTableSupervisor::mSetKnownDealAndContract(const CDeal& deal, const TContract& contract)
{
    mTakeDealerForSetUp();
    m_currentDeal = deal;
    m_originalDeal = deal;
    m_newDealNumberValid = false;
    m_state = mSetContract(contract, false);
    // Set-up does not pass through mProcessCommand, so the stored next verb has to be brought into
    // line with the new state here.
    m_nextVerb = mNextVerbForState();
    return m_state;
}

int CTableSupervisor::mSetDealAndContract(const CFixedLenVecPlayer4<CHand>& hands, const TContract& contract)
{
    mTakeDealerForSetUp();
    // Unlike mSetKnownDealAndContract, this takes four separate hands, puts them into the current
    // deal one by one and then copies the result as the original.
    for (TPlayer p = NORTH; p <= WEST; ++p)
        m_currentDeal.mSetHand(p, hands[p]);
    m_newDealNumberValid = false;
    m_originalDeal = m_currentDeal;
    m_state = mSetContract(contract, false);
    m_nextVerb = mNextVerbForState();
    return m_state;
}

void CTableSupervisor::mTakeDealerForSetUp()
{
    // A dealer already in range is kept; only a table without a valid one gets North.
    if (m_dealer < NORTH || m_dealer > WEST)
        m_dealer = NORTH;
}
