// The demonstration tournament as the program finds it: every file reads
// back, every recorded score is the score of the logged result, and the
// guess for pair 1's score (pair 1 plays the guessing profile) is pair 1's
// own contract.

#include "analysis/RawScore.h"
#include "analysis/TournamentResults.h"
#include "deals/PPLDeal.h"
#include "deals/TournamentFiles.h"
#include "model/Call.h"
#include "tests/support/TempDir.h"
#include "tools/tourneygen/TourneyGen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Works as a chain: the generator fills the folder and writes a log, the program's own readers
// then go from the list to the tournament file, to each session and to its files. The log supplies
// the expected values. ASSERT guards the steps whose results are used next, such as an optional
// that is dereferenced.
TEST(TournamentDemo, TheFilesReadBackAndTheGuessesFindPairOnesContracts)
{
    test::CTempDir dir;
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(NTourneyGen::mGenerate(std::filesystem::path(KELVARY_SOURCE_DIR) / "data/tournaments/demo.txt",
                                       dir.mPath(), log, error))
        << error;

    const auto tournaments = NTournamentFiles::mReadList(dir / "acbl.lis");
    ASSERT_TRUE(tournaments && tournaments->size() == 1u);
    const auto tournamentFile = NTournamentFiles::mResolveInFolder(dir.mPath(), tournaments->at(0).m_fileName);
    ASSERT_TRUE(tournamentFile);
    const auto sessions = NTournamentFiles::mReadList(*tournamentFile);
    ASSERT_TRUE(sessions && sessions->size() == 2u);

    std::vector<NTourneyGen::TTableResult> logged;
    std::istringstream lines(log.str());
    // Lines that do not parse as a table result are skipped, so the count below is what shows that
    // no result was lost: two sessions, each with kBoards x kPairs results.
    for (std::string line; std::getline(lines, line);)
        if (NTourneyGen::TTableResult r; NTourneyGen::mParseLogLine(line, r))
            logged.push_back(r);
    ASSERT_EQ(logged.size(), 2u * NTourneyGen::kBoards * NTourneyGen::kPairs);

    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const auto sessionFile = NTournamentFiles::mResolveInFolder(dir.mPath(), sessions->at(s - 1).m_fileName);
        ASSERT_TRUE(sessionFile);
        const NTournamentFiles::TSession session = NTournamentFiles::mReadSession(*sessionFile);
        ASSERT_TRUE(session.m_isUsable);
        const int mode = NTournamentFiles::mReadScoringMode(session.m_scoringFile);
        // Session 1 must read as mode 0 and session 2 as mode 1, so both values are passed on to
        // the results reader.
        EXPECT_EQ(mode, s == 1 ? 0 : 1);
        const CTournamentResults results(session.m_resultsFile.string(), session.m_progressFile.string(), mode);
        ASSERT_TRUE(results.m_IsValid);
        ASSERT_EQ(results.m_BoardCount, NTourneyGen::kBoards);
        // The reader's pair count is one more than the kPairs tables logged for a board.
        EXPECT_EQ(results.m_PairCount, NTourneyGen::kPairs + 1);
        EXPECT_EQ(CPPLDeal::mCountPPLRecords(session.m_dealFile), NTourneyGen::kBoards);

        // The log holds both sessions together, so results of the other one are passed over here.
        for (const NTourneyGen::TTableResult& r : logged) {
            if (r.m_session != s)
                continue;
            SCOPED_TRACE(testing::Message() << "board " << r.m_board << " table " << r.m_pair);
            // Boards are indexed by their own number, but the scores within a board start at 0:
            // pair 1 is at index 0.
            const auto& board = results.m_Boards.at(static_cast<std::size_t>(r.m_board));
            ASSERT_EQ(board.size(), static_cast<std::size_t>(NTourneyGen::kPairs));
            EXPECT_EQ(board.at(static_cast<std::size_t>(r.m_pair - 1)), (TPairScore{r.m_pair, r.m_score}));
            const bool nsVul = NTourneyGen::mNorthSouthVulnerable(r.m_board);
            const bool ewVul = NTourneyGen::mEastWestVulnerable(r.m_board);
            // A bid of 0 stands for a board without a contract. It has no level or strain to
            // score, so the score must be 0.
            if (r.m_bid == 0) {
                EXPECT_EQ(r.m_score, 0);
            } else {
                EXPECT_EQ(r.m_score, CRawScore::mComputeRawScore(r.m_declarer, BID_LEVEL(r.m_bid), BID_STRAIN(r.m_bid),
                                                                 r.m_tricks, r.m_doubling, nsVul, ewVul));
            }
            if (r.m_pair != 1)
                continue;
            CPPLDeal record;
            // Deal records count from 0, so board 1 is record 0.
            ASSERT_EQ(record.mReadPPL(session.m_dealFile, r.m_board - 1), CPPLDeal::kDone);
            EXPECT_EQ(record.m_Dealer, NTourneyGen::mDealerOfBoard(r.m_board));
            // The guess gets the score, vulnerability, deal and dealer but not the logged
            // contract, so a match means that declarer, bid, doubling and tricks were all found
            // from these.
            const TGuessedContract guess =
                CRawScore::mGuessContract(r.m_score, nsVul, ewVul, record.m_Deal, record.m_Dealer);
            if (r.m_bid == 0)
                EXPECT_EQ(guess, (TGuessedContract{NOBODY, 0, 0, 0}));
            else
                EXPECT_EQ(guess, (TGuessedContract{r.m_declarer, r.m_bid, r.m_doubling, r.m_tricks}));
        }
    }
}

} // namespace
