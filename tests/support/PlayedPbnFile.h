#pragma once

// A club's PBN file of played boards, as a scoring program exports it after
// a pairs event of several sections: every section plays the same boards
// 1..n, each board's deal bid and played by the engine at a table of four
// computer seats, and the file records it as the clubs' files do.
//
//   test::TPlayedPbnStats stats;
//   const std::string text = test::PlayedPbnFile(6, 36, 2026, &stats);   216 games
//
// What a real file has and a hand-written one usually lacks: CR LF lines;
// [Deal] starting with the dealer ("W:...") in some sections and with
// North in others; the auction four calls a line, a note reference "=1="
// after the opening bid with its [Note] tag, "AP" for the closing passes in
// some sections; contracts doubled and redoubled (the engine's auction up
// to its final bid, doubled by the next seat, redoubled by the one after
// in some sections); a [Play] section in the columns of the seats from the
// opening leader on, complete (thirteen lines) or conceded after some
// tricks, at times in the middle of a trick ("-" for the cards not
// played), closed by "*"; [Result] the tricks declarer took; boards passed
// out ([Contract "Pass"], [Declarer ""], no play); the tables scoring
// programs add ([OptimumResultTable] with the double-dummy tricks of every
// declarer and strain, [ScoreTable] of the pairs who played the board);
// and a commentary in braces.

#include "analysis/ParResult.h"
#include "analysis/RawScore.h"
#include "model/Call.h"
#include "table/TableSupervisor.h"
#include "tests/support/RandomPlay.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace test {

// What the games of a generated file hold.
struct TPlayedPbnStats {
    int m_games = 0;
    int m_passedOut = 0;
    int m_completePlay = 0;   // all thirteen tricks recorded
    int m_conceded = 0;       // some cards recorded, then a claim
    int m_concededInTrick = 0; // of those, a claim in the middle of a trick
    int m_noCardRecorded = 0; // a contract, and a play section of "*" alone
    int m_doubled = 0;
    int m_redoubled = 0;
    int m_dealFromWest = 0; // [Deal "W:..."]
};

namespace played_pbn {

inline constexpr const char* kSeatLetters = "NESW";
inline constexpr const char* kRanks = "23456789TJQKA";
inline constexpr const char* kSuitLetters = "CDHS";
inline constexpr std::array<const char*, 16> kVulnerable = {"None", "NS", "EW", "All", "NS", "EW", "All", "None",
                                                            "EW", "All", "None", "NS", "All", "None", "NS", "EW"};
inline constexpr const char* kStrainLetters[] = {"C", "D", "H", "S", "NT"};

inline int RankIndex(int rankBit)
{
    int r = 0;
    while (r < 12 && (1 << r) != rankBit)
        ++r;
    return r;
}

inline std::string CardText(const TCard& card)
{
    return std::string(1, kSuitLetters[card.suit]) + kRanks[RankIndex(card.rank)];
}

inline std::string CallText(TCall call)
{
    if (call == 0)
        return "Pass";
    if (call == 1)
        return "X";
    if (call == 2)
        return "XX";
    return std::to_string(BID_LEVEL(call)) + kStrainLetters[BID_STRAIN(call)];
}

// The deal from the seat given, as the [Deal] tag writes it.
inline std::string DealText(const CDeal& deal, TPlayer first)
{
    std::string text(1, kSeatLetters[first]);
    text += ':';
    for (int i = 0; i < 4; ++i) {
        const CHand hand = deal.mGetHand((first + i) % 4);
        if (i > 0)
            text += ' ';
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            for (int r = 12; r >= 0; --r)
                if ((hand.m_holdings[suit] & (1 << r)) != 0)
                    text += kRanks[r];
            if (suit != CLUBS)
                text += '.';
        }
    }
    return text;
}

// A board as the engine bid and played it.
struct TPlayedBoard {
    std::vector<TCall> m_calls;
    TCall m_contract = 0;
    int m_doubling = 0;
    TPlayer m_declarer = NOBODY;
    int m_declarerTricks = 0; // after all thirteen
    CFixedLenVec14<int> m_leaders;
    CFixedLenVec13By4<TCard> m_play;
};

// A table of four computer seats with the board dealt.
class CBoardTable {
public:
    CBoardTable(const CDeal& deal, TPlayer dealer, bool vulnerableNS, bool vulnerableEW)
        : m_table(CDealSource(0), 3, Nobody(), CFixedLenVecPartnership2<CPairProfile>(), 0, 0, false, Nobody(),
                  false)
    {
        m_command.m_deal = deal;
        m_command.m_seat = dealer;
        m_command.m_vulnerableNS = vulnerableNS;
        m_command.m_vulnerableEW = vulnerableEW;
        mRun(CV_NEXT_DEAL_SPECIFIED);
    }

    int mRun(int verb)
    {
        m_command.m_verb = verb;
        return m_table.mProcessCommand(m_command).second;
    }
    // The computer's calls or cards while the table asks for them.
    void mFollow(bool auctionOnly)
    {
        for (int step = 0; step < MAX_CALLS + 52 && m_table.m_nextVerb == CV_STEP_FORWARD; ++step) {
            if (auctionOnly && !m_table.m_auctionRunning)
                return;
            if (mRun(CV_STEP_FORWARD) != TS_NO_ERROR)
                return;
        }
    }
    void mForceCalls(const std::vector<TCall>& calls)
    {
        for (TCall call : calls) {
            m_command.m_call = call;
            mRun(CV_FORCE_CALL);
        }
    }
    TPlayedBoard mBoard() const
    {
        TPlayedBoard board;
        for (int i = 0; i < m_table.m_callCount; ++i)
            board.m_calls.push_back(m_table.m_calls[i]);
        board.m_contract = m_table.m_contractBid;
        board.m_doubling = m_table.m_doubled;
        board.m_declarer = m_table.m_declarer;
        if (board.m_contract != 0)
            board.m_declarerTricks = m_table.mTricksWon(board.m_declarer % 2);
        board.m_leaders = m_table.m_trickLeaders;
        board.m_play = m_table.m_play;
        return board;
    }
    CParResult mPar() { return m_table.mComputeParContracts(); }
    const CTableSupervisor& operator*() const { return m_table; }

private:
    static CFixedLenVecPlayer4<bool> Nobody() { return CFixedLenVecPlayer4<bool>(false, false, false, false); }

    CTableSupervisor m_table;
    CTableCommand m_command;
};

// The engine bids the board; with doubling 1 or 2 its final bid is doubled
// by the next seat (and redoubled by the one after) before the three
// passes. Then the engine plays all thirteen tricks.
inline TPlayedBoard PlayBoard(const CDeal& deal, TPlayer dealer, bool vulnerableNS, bool vulnerableEW, int doubling)
{
    CBoardTable bid(deal, dealer, vulnerableNS, vulnerableEW);
    bid.mFollow(true);
    const CTableSupervisor& auction = *bid;
    int last = -1;
    for (int i = 0; i < auction.m_callCount; ++i)
        if (auction.m_calls[i] >= CTableSupervisor::kOneClub)
            last = i;
    if (doubling == 0 || last < 0 || auction.m_doubled != 0) {
        bid.mFollow(false);
        return bid.mBoard();
    }
    std::vector<TCall> calls;
    for (int i = 0; i <= last; ++i)
        calls.push_back(auction.m_calls[i]);
    calls.push_back(1);
    if (doubling == 2)
        calls.push_back(2);
    calls.insert(calls.end(), {0, 0, 0});
    CBoardTable played(deal, dealer, vulnerableNS, vulnerableEW);
    played.mForceCalls(calls);
    played.mFollow(false);
    return played.mBoard();
}

// The line ending of the file.
inline constexpr const char* kEnd = "\r\n";

inline void Tag(std::string& out, const std::string& name, const std::string& value)
{
    out += "[" + name + " \"" + value + "\"]" + kEnd;
}

// The auction four calls a line, the note reference after the opening bid;
// "AP" in place of the closing passes when asked.
inline void AuctionSection(std::string& out, const TPlayedBoard& board, TPlayer dealer, bool allPass)
{
    Tag(out, "Auction", std::string(1, kSeatLetters[dealer]));
    std::vector<std::string> tokens;
    int calls = static_cast<int>(board.m_calls.size());
    if (allPass && board.m_contract != 0)
        calls -= 3;
    bool noted = false;
    for (int i = 0; i < calls; ++i) {
        std::string token = CallText(board.m_calls[static_cast<std::size_t>(i)]);
        if (!noted && board.m_calls[static_cast<std::size_t>(i)] >= CTableSupervisor::kOneClub) {
            token += " =1=";
            noted = true;
        }
        tokens.push_back(token);
    }
    if (allPass && board.m_contract != 0)
        tokens.push_back("AP");
    for (std::size_t i = 0; i < tokens.size(); ++i)
        out += tokens[i] + ((i % 4 == 3 || i + 1 == tokens.size()) ? kEnd : " ");
    if (noted)
        Tag(out, "Note", "1:Opening bid");
}

// The cards of the first tricks in the seats' columns from the opening
// leader; the last trick stops after `inLast` cards when that is below 4.
inline void PlaySection(std::string& out, const TPlayedBoard& board, int tricks, int inLast)
{
    const TPlayer first = board.m_leaders[0];
    Tag(out, "Play", std::string(1, kSeatLetters[first]));
    for (int t = 0; t < tricks; ++t) {
        const TPlayer leader = board.m_leaders[t];
        const int cards = t == tricks - 1 && inLast < 4 ? inLast : 4;
        std::array<std::string, 4> columns = {"-", "-", "-", "-"};
        for (int p = 0; p < cards; ++p) {
            const TPlayer seat = (leader + p) % 4;
            columns[static_cast<std::size_t>((seat - first + 4) % 4)] = CardText(board.m_play(t, p));
        }
        out += columns[0] + " " + columns[1] + " " + columns[2] + " " + columns[3] + kEnd;
    }
    if (tricks < 13 || inLast < 4)
        out += std::string("*") + kEnd;
}

inline std::string ContractText(const TPlayedBoard& board)
{
    if (board.m_contract == 0)
        return "Pass";
    return CallText(board.m_contract) + (board.m_doubling == 2 ? "XX" : board.m_doubling == 1 ? "X" : "");
}

} // namespace played_pbn

// The file of `sections` sections of the boards 1..`boards`, from the seed.
inline std::string PlayedPbnFile(int sections = 6, int boards = 36, unsigned seed = 2026,
                                 TPlayedPbnStats* stats = nullptr)
{
    using namespace played_pbn;
    static const char* const kPlayers[] = {"Ana Ruiz",    "Ben Okafor",  "Chen Wei",    "Dora Novak",
                                           "Emil Berg",   "Fay Doyle",   "Gus Lindqvist", "Hana Sato",
                                           "Ivo Petrov",  "Jill Moran",  "Kofi Mensah", "Lena Vogel"};
    std::vector<CDeal> deals;
    for (int b = 0; b < boards; ++b) {
        std::mt19937 rng(seed + static_cast<unsigned>(b));
        deals.push_back(ShuffledDeal(rng));
    }
    // The double-dummy tricks of each deal, for the optimum table.
    std::vector<CParResult> pars;
    for (int b = 0; b < boards; ++b) {
        CBoardTable table(deals[static_cast<std::size_t>(b)], static_cast<TPlayer>(b % 4), false, false);
        pars.push_back(table.mPar());
    }
    std::vector<std::optional<TPlayedBoard>> plays(static_cast<std::size_t>(boards) * 3);
    TPlayedPbnStats count;
    std::string out = std::string("% PBN 2.1") + kEnd + "% EXPORT" + kEnd + "%Content-type: text/x-pbn; charset=UTF-8" +
                      kEnd + "%Creator: Riverside Club scoring 3.0" + kEnd;
    for (int s = 0; s < sections; ++s) {
        const std::string section(1, static_cast<char>('A' + s));
        for (int b = 0; b < boards; ++b) {
            const int number = b + 1;
            const TPlayer dealer = static_cast<TPlayer>(b % 4);
            const std::string vulnerable = kVulnerable[static_cast<std::size_t>(b % 16)];
            const bool vulNS = vulnerable == "NS" || vulnerable == "All";
            const bool vulEW = vulnerable == "EW" || vulnerable == "All";
            // Section D doubles the final bid of every third board, section
            // F redoubles it.
            const int doubling = (s == 3 || s == 5) && b % 3 == 1 ? (s == 5 ? 2 : 1) : 0;
            // The engine plays a board the same way in every section: each
            // board is played once for each doubling.
            std::optional<TPlayedBoard>& played = plays[static_cast<std::size_t>(b * 3 + doubling)];
            if (!played)
                played = PlayBoard(deals[static_cast<std::size_t>(b)], dealer, vulNS, vulEW, doubling);
            const TPlayedBoard& board = *played;
            const TPlayer dealFrom = s % 2 == 0 ? dealer : NORTH;
            const int pair = (s * 7 + b) % 12;

            Tag(out, "Event", "Thursday Pairs");
            Tag(out, "Site", "Riverside Bridge Club");
            Tag(out, "Date", "2026.04.16");
            Tag(out, "Section", section);
            Tag(out, "Board", std::to_string(number));
            Tag(out, "West", kPlayers[(pair + 3) % 12]);
            Tag(out, "North", kPlayers[pair]);
            Tag(out, "East", kPlayers[(pair + 1) % 12]);
            Tag(out, "South", kPlayers[(pair + 2) % 12]);
            Tag(out, "Dealer", std::string(1, kSeatLetters[dealer]));
            Tag(out, "Vulnerable", vulnerable);
            Tag(out, "Deal", DealText(deals[static_cast<std::size_t>(b)], dealFrom));
            Tag(out, "Scoring", "MP");
            Tag(out, "Declarer", board.m_contract == 0 ? "" : std::string(1, kSeatLetters[board.m_declarer]));
            Tag(out, "Contract", ContractText(board));
            // Which part of the play the scorer recorded: all of it, a claim
            // after some tricks (in the middle of a trick now and then), or
            // only the contract.
            const int kind = (s + b) % 6;
            int tricks = 13;
            int inLast = 4;
            if (kind == 1) {
                tricks = 12;
            } else if (kind == 2) {
                tricks = 7 + b % 5;
            } else if (kind == 3) {
                tricks = 9;
                inLast = 1 + b % 3;
            } else if (kind == 4 && s % 2 == 1) {
                tricks = 0;
            }
            Tag(out, "Result", board.m_contract == 0 ? "" : std::to_string(board.m_declarerTricks));
            AuctionSection(out, board, dealer, s % 3 == 2);
            if (board.m_contract != 0) {
                if (tricks == 0) {
                    Tag(out, "Play", std::string(1, kSeatLetters[board.m_leaders[0]]));
                    out += std::string("*") + kEnd;
                } else {
                    PlaySection(out, board, tricks, inLast);
                }
            }
            const int score = board.m_contract == 0
                                  ? 0
                                  : CRawScore::mComputeRawScore(board.m_declarer, BID_LEVEL(board.m_contract),
                                                                BID_STRAIN(board.m_contract), board.m_declarerTricks,
                                                                board.m_doubling, vulNS, vulEW);
            Tag(out, "Score", "NS " + std::to_string(score));
            out += std::string("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]") + kEnd;
            for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer)
                for (int strain = 4; strain >= 0; --strain)
                    out += std::string(1, kSeatLetters[declarer]) + " " + kStrainLetters[strain] + " " +
                           std::to_string(pars[static_cast<std::size_t>(b)].m_tricks[declarer][strain]) + kEnd;
            out += std::string("[ScoreTable \"PairId_NS\\2R;PairId_EW\\2R;Contract\\5L;Declarer\\1R;Result\\2R\"]") +
                   kEnd;
            out += std::to_string(pair + 1) + " " + std::to_string(pair + 13) + " \"" + ContractText(board) + "\" " +
                   (board.m_contract == 0 ? "-" : std::string(1, kSeatLetters[board.m_declarer])) + " " +
                   (board.m_contract == 0 ? "-" : std::to_string(board.m_declarerTricks)) + kEnd;
            if (b % 5 == 0)
                out += std::string("{Board ") + std::to_string(number) + " of section " + section +
                       ": the play as North recorded it at the table;" + kEnd +
                       "a claim, where the play stops, was agreed by both sides.}" + kEnd;
            out += kEnd;

            ++count.m_games;
            if (board.m_contract == 0) {
                ++count.m_passedOut;
            } else {
                count.m_doubled += board.m_doubling == 1 ? 1 : 0;
                count.m_redoubled += board.m_doubling == 2 ? 1 : 0;
                if (tricks == 0)
                    ++count.m_noCardRecorded;
                else if (tricks == 13 && inLast == 4)
                    ++count.m_completePlay;
                else
                    ++count.m_conceded;
                count.m_concededInTrick += tricks > 0 && inLast < 4 ? 1 : 0;
            }
            count.m_dealFromWest += dealFrom == WEST ? 1 : 0;
        }
    }
    if (stats != nullptr)
        *stats = count;
    return out;
}

} // namespace test
