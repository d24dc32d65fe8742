#pragma once

// A table supervisor with the command record its caller keeps, for tests:
// the constructor arguments have test defaults (deals given by command, no
// scoring, every seat a computer, default profiles, flowchart paths
// recorded), and the command helpers fill the record and run one verb.

#include "table/TableSupervisor.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace test {

struct TTableArguments {
    CDealSource m_dealSource{0};
    int m_scoringMethod = 0;
    CFixedLenVecPlayer4<bool> m_humans;
    CFixedLenVecPartnership2<CPairProfile> m_profiles;
    int m_preferredDealer = 0;
    int m_preferredBestHand = 0;
    bool m_playerSupervisor = false;
    CFixedLenVecPlayer4<bool> m_localHands;
    bool m_recordPath = true;
};

// A complete deal for tests that need one, North holding the spades.
inline constexpr std::string_view kSampleDeal =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
// A deal in which every seat has something to bid with.
inline constexpr std::string_view kBiddableDeal =
    "N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986";
// A balanced deal whose double-dummy solve takes the solver a while.
inline constexpr std::string_view kBalancedDeal =
    "N:K3.AQ854.K62.J73 Q985.J2.QT43.K95 J76.KT73.A95.Q84 AT42.96.J87.AT62";

class CTableDriver {
public:
    explicit CTableDriver(const TTableArguments& args = {})
        : m_table(std::make_unique<CTableSupervisor>(args.m_dealSource, args.m_scoringMethod, args.m_humans,
                                                     args.m_profiles, args.m_preferredDealer,
                                                     args.m_preferredBestHand, args.m_playerSupervisor,
                                                     args.m_localHands, args.m_recordPath))
    {
    }

    CTableSupervisor& operator*() { return *m_table; }
    CTableSupervisor* operator->() { return m_table.get(); }

    // {next verb, status} of the verb with the record as it stands.
    std::pair<int, int> mRun(int verb)
    {
        m_command.m_verb = verb;
        return m_table->mProcessCommand(m_command);
    }
    int mStatus(int verb) { return mRun(verb).second; }

    // CV_NEXT_DEAL_SPECIFIED with a deal given by its cards.
    int mDeal(std::string_view pbn = kSampleDeal, TPlayer dealer = NORTH) { return mDeal(DealFromPbn(pbn), dealer); }
    int mDeal(const CDeal& deal, TPlayer dealer)
    {
        m_command.m_deal = deal;
        m_command.m_seat = dealer;
        m_command.m_oldDealNumber = 0;
        m_command.m_newDealNumber = CVectorOfDigits();
        return mStatus(CV_NEXT_DEAL_SPECIFIED);
    }
    // CV_NEXT_DEAL_SPECIFIED with an old-style number.
    int mDealNumber(int oldStyleNumber)
    {
        m_command.m_oldDealNumber = oldStyleNumber;
        return mStatus(CV_NEXT_DEAL_SPECIFIED);
    }
    // The verb (CV_CALL by default) with a call in the auction notation.
    int mCall(std::string_view call, int verb = CV_CALL)
    {
        m_command.m_call = CallFromText(call);
        return mStatus(verb);
    }
    // Every call of an auction text as CV_FORCE_CALL, which any computer
    // seat accepts; stops at the first refusal and returns it.
    int mForceCalls(std::string_view auction)
    {
        for (TCall call : AuctionFromText(auction)) {
            m_command.m_call = call;
            const int status = mStatus(CV_FORCE_CALL);
            if (status != TS_NO_ERROR)
                return status;
        }
        return TS_NO_ERROR;
    }
    int mSeatVerb(int verb, TPlayer seat)
    {
        m_command.m_seat = seat;
        return mStatus(verb);
    }
    int mSpecifyContract(TPlayer declarer, std::string_view bid, int doubling = 0)
    {
        m_command.m_contract = TContract{declarer, bid == "0" ? 0 : CallFromText(bid), doubling};
        return mStatus(CV_SPECIFY_CONTRACT);
    }

    // Cards in playing order ("AS 2S KS 3S"), each by the verb that fits
    // the seat to act (CV_PLAY for a human, CV_FORCE_PLAY for a computer
    // seat); stops at the first refusal and returns it.
    int mPlay(std::string_view cards)
    {
        std::istringstream in{std::string(cards)};
        std::string card;
        while (in >> card) {
            m_command.m_card = CardFromText(card);
            const TPlayer seat = m_table->m_seatToAct;
            const bool human = seat >= NORTH && seat <= WEST && m_table->m_humanNow[seat];
            const int status = mStatus(human ? CV_PLAY : CV_FORCE_PLAY);
            if (status != TS_NO_ERROR)
                return status;
        }
        return TS_NO_ERROR;
    }
    // CV_CLAIM of the partnership.
    int mClaim(TPartnership side, int tricks)
    {
        m_command.m_partnership = side;
        m_command.m_claimedTricks = tricks;
        return mStatus(CV_CLAIM);
    }

    CTableCommand m_command;

private:
    std::unique_ptr<CTableSupervisor> m_table;
};

// A table with the deal given by its cards, the contract installed without
// an auction ("4S", "3NT"), and the cards played in order (CTableDriver::mPlay).
inline CTableDriver TableWithContract(std::string_view deal, TPlayer declarer, std::string_view contract,
                                      std::string_view cards = "", const TTableArguments& args = {})
{
    CTableDriver table(args);
    EXPECT_TRUE(DealFromPbn(deal).mIsValid()) << deal;
    EXPECT_EQ(table.mDeal(deal), TS_NO_ERROR);
    EXPECT_EQ(table.mSpecifyContract(declarer, contract), TS_NO_ERROR);
    EXPECT_EQ(table.mPlay(cards), TS_NO_ERROR) << cards;
    return table;
}

// The number of cards in the hand.
inline int CardsHeld(const CHand& hand)
{
    return hand.m_lengths[CLUBS] + hand.m_lengths[DIAMONDS] + hand.m_lengths[HEARTS] + hand.m_lengths[SPADES];
}

inline CFixedLenVecPlayer4<bool> Seats(bool north, bool east, bool south, bool west)
{
    return CFixedLenVecPlayer4<bool>(north, east, south, west);
}

} // namespace test
