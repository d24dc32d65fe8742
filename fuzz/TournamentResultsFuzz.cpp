// A tournament session's results file (".dat") and progress file (".sav")
// as any bytes: the input up to its first NUL byte is the results file, the
// rest the progress file. A session that does not read is invalid and
// scores nothing; one that reads scores its boards within the bounds of its
// scoring, and its progress file reads back as it was written.

#include "analysis/TournamentResults.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::filesystem::path results = fuzz::ScratchFolder() / "sess.dat";
    const std::filesystem::path progress = fuzz::ScratchFolder() / "sess.sav";
    fuzz::WriteFile(results, bytes.substr(0, split));
    if (split == std::string_view::npos)
        std::filesystem::remove(progress);
    else
        fuzz::WriteFile(progress, bytes.substr(split + 1));
    const int mode = static_cast<int>(size % 3);

    CTournamentResults session(results.string(), progress.string(), mode);
    if (!session.m_IsValid) {
        Require(session.mProgressText() == "00/0");
        bool threw = false;
        try {
            session.mScoreNextBoard(100);
        } catch (const std::out_of_range&) {
            threw = true;
        }
        Require(threw);
        return 0;
    }
    Require(session.m_BoardCount >= 1 && session.m_BoardCount <= CTournamentResults::kMaximumBoards);
    Require(session.m_PairCount >= 2 && session.m_HumanPair == session.m_PairCount);
    Require(session.m_BoardsPlayed >= 0 && session.m_BoardsPlayed <= session.m_BoardCount);
    Require(session.m_ScoringMode >= 0 && session.m_ScoringMode <= 2);
    Require(static_cast<int>(session.mRankedPairs().size()) == session.m_PairCount);

    for (int k = 0; k < 2; ++k) {
        Require(session.mScoreNextBoard(k == 0 ? 420 : -7600));
        const auto boardResults = session.mGetBoardResults();
        const auto scores = session.mGetBoardScores();
        const int n = static_cast<int>(boardResults.size());
        Require(n >= 1 && static_cast<int>(scores.size()) == n);
        for (int i = 0; i < n; ++i) {
            Require(boardResults[static_cast<std::size_t>(i)].m_Pair == scores[static_cast<std::size_t>(i)].m_Pair);
            Require(boardResults[static_cast<std::size_t>(i)].m_Pair >= 1 &&
                    boardResults[static_cast<std::size_t>(i)].m_Pair <= session.m_PairCount);
            if (i > 0)
                Require(boardResults[static_cast<std::size_t>(i - 1)].m_Score >=
                        boardResults[static_cast<std::size_t>(i)].m_Score);
            const int value = scores[static_cast<std::size_t>(i)].m_Score;
            if (session.m_ScoringMode == 0)
                Require(value >= 0 && value <= 2 * (n - 1));
            else if (session.m_ScoringMode == 1)
                Require(value >= -24 && value <= 24);
            else
                Require(value >= -17 * (n - 1) && value <= 17 * (n - 1));
        }
    }

    // The progress file reads back as the session left it.
    CTournamentResults again(results.string(), progress.string(), 0);
    Require(again.m_IsValid);
    Require(again.m_BoardsPlayed == session.m_BoardsPlayed);
    Require(again.m_ScoringMode == session.m_ScoringMode);
    Require(again.mRankedPairs() == session.mRankedPairs());
    return 0;
}
