// A PBN file of any bytes: counted, listed and every board read. A board
// that reads is a valid deal whose play a table accepts card by card, and it
// keeps its deal, auction, contract and play through a saved-deal record; a
// board refused says why, on a line of the file (as does what is wrong
// outside the boards), and the list agrees with the reader. Each board
// read from its own lines, as the Deals List reads it, is the board read
// from the whole file. A board with an auction is put on a table by its
// calls and its cards whole, and the table plays the contract the board
// names.

#include "deals/PBNFile.h"
#include "deals/PPLDeal.h"
#include "fuzz/DealRecordFuzz.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const int count = CPPLDeal::mCountPBNBoardsIn(file);
    Require(count >= 0);
    std::vector<std::string> names, descriptions, problems;
    Require(CPPLDeal::mListPBNBoardsIn(file, names, descriptions, &problems) == 0);
    Require(static_cast<int>(names.size()) == count && descriptions.size() == names.size() &&
            problems.size() == names.size());

    const CPBNFile games(file);
    Require(games.mCount() == count && games.mNames() == names && games.mProblems() == problems);
    // What is wrong outside the games, and in a game refused, is told on a
    // line of the file.
    const long lines = std::count(file.begin(), file.end(), '\n') + 1;
    for (const std::string& problem : games.mProblemsOutsideGames()) {
        Require(problem.starts_with("line "));
        const long line = std::atol(problem.c_str() + 5);
        Require(line >= 1 && line <= lines);
    }

    for (int i = -1; i <= count; ++i) {
        CPPLDeal record;
        record.m_Name = "untouched";
        std::string problem;
        const int result = record.mReadPBNFrom(file, i, &problem);
        CPPLDeal alone;
        alone.m_Name = "untouched";
        std::string aloneProblem;
        int line = 0;
        Require(games.mRead(i, alone, &aloneProblem, &line) == result && aloneProblem == problem);
        Require(result != CPPLDeal::kBadRecord || (line >= 1 && line <= lines));
        Require(alone.mPPLRecordBytes() == record.mPPLRecordBytes() && alone.m_Commentary == record.m_Commentary &&
                alone.m_PlayerName == record.m_PlayerName && alone.m_NumCalls == record.m_NumCalls);
        Require(result == 0 || result == CPPLDeal::kNoSuchRecord || result == CPPLDeal::kBadRecord);
        Require((result == CPPLDeal::kNoSuchRecord) == (i < 0 || i >= count));
        if (i >= 0 && i < count)
            Require(problem == problems[static_cast<std::size_t>(i)] && (result == 0) == problem.empty());
        if (result != 0) {
            Require(record.m_Name == "untouched");
            continue;
        }
        Require(record.m_Name == names[static_cast<std::size_t>(i)]);
        Require(record.m_NumCalls >= 0 && record.m_NumCalls <= MAX_CALLS);
        fuzz::RequirePlayable(record);
        if (record.m_NumCalls > 0) {
            CTableSupervisor table(CDealSource(0), 0, CFixedLenVecPlayer4<bool>(false),
                                   CFixedLenVecPartnership2<CPairProfile>(), 0, 0, false,
                                   CFixedLenVecPlayer4<bool>(false), false);
            const TPPLReplay replay = record.mReplayOnTable(table);
            Require(replay.mComplete() && replay.m_calls == record.m_NumCalls &&
                    replay.m_cards == record.m_Trick * 4 + record.m_CardInTrick);
            if (record.m_Contract != 0)
                Require(table.mGetContractBid() == record.m_Contract && table.mGetDeclarer() == record.m_Declarer &&
                        table.mGetDoubling() == record.m_Doubling);
        }
        CPPLDeal back;
        Require(back.mReadPPLRecord(record.mPPLRecordBytes()) == 0);
        Require(back.m_Deal == record.m_Deal && back.m_Contract == record.m_Contract &&
                back.m_Declarer == record.m_Declarer &&
                back.m_Trick * 4 + back.m_CardInTrick == record.m_Trick * 4 + record.m_CardInTrick);
        if (record.mAuctionFitsPPL()) {
            Require(back.m_NumCalls == record.m_NumCalls);
            for (int c = 0; c < record.m_NumCalls; ++c)
                Require(back.m_Calls[c] == record.m_Calls[c]);
        }
    }
    return 0;
}
