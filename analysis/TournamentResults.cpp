/*
 * Loads a tournament session and scores the user's results against those of the field. The
 * constructor parses the results file into one list per board, then lays the saved progress over
 * it. Scoring takes a copy of the next board's list, adds the user's result, derives comparison
 * scores from the raw scores, adds them to the totals and saves. The vectors indexed by board or
 * pair number leave slot 0 unused, so numbers from the files serve directly as indexes. Readers
 * therefore check each number's range before storing by it.
 */
#include "analysis/TournamentResults.h"

#include "analysis/RawScore.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* kDefaultPairName = "Human Pair";

// Reads a line and drops the carriage return of a CR LF file.
bool mGetLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// Extraction with >> stops before the line end, so this must run before switching to whole lines.
void mSkipRestOfLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// The integer at the start of the text (blanks before it allowed, anything
// after it ignored), as a stream would extract it.
std::optional<int> mLeadingInt(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // std::from_chars accepts a minus sign but no plus sign, which a stream would take.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for an int also ends here and counts as unreadable.
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// The score a result line records, seen from North-South.
std::optional<int> mLineScore(std::string_view line)
{
    // Offsets 3 and 8 need a line of at least 9 characters, or substr throws; the caller passes on
    // only lines of 12 or more.
    const std::string_view northSouth = line.substr(3, 4);
    const std::string_view eastWest = line.substr(8, 4);
    if (northSouth == "PASS")
        return 0;
    if (northSouth == "    ") {
        if (eastWest == "PASS")
            return 0;
        // East-West's gain is North-South's loss: blanks followed by " 420" record -420.
        const auto value = mLeadingInt(eastWest);
        return value ? std::optional<int>(-*value) : std::nullopt;
    }
    return mLeadingInt(northSouth);
}

bool mStartsBoard(const std::string& line) { return line.compare(0, 5, "Board") == 0; }

} // namespace

CTournamentResults::CTournamentResults(const std::string& resultsPath, const std::string& progressPath,
                                       const int& scoringMode)
    : m_ProgressPath(progressPath)
{
    if (scoringMode < 0 || scoringMode > 2) {
        m_IsValid = false;
        return;
    }
    if (!mReadResults(resultsPath)) {
        // Nothing of a half-read file is kept: no boards, no pairs.
        m_IsValid = false;
        // The vectors keep slot 0 alone, so asking for board 1 throws std::out_of_range in
        // mScoreNextBoard and mMaximumScore.
        m_PairCount = m_BoardCount = m_HumanPair = 0;
        m_PairTotals.assign(1, 0);
        m_Strats.assign(1, 0);
        m_Boards.assign(1, {});
        return;
    }
    // These are starting values that mReadProgress may replace; a scoring mode saved with the
    // session wins over the caller's.
    m_ScoringMode = scoringMode;
    m_BoardsPlayed = 0;
    m_HumanPairName = kDefaultPairName;
    mReadProgress();
}

bool CTournamentResults::mReadResults(const std::string& resultsPath)
{
    // Binary mode leaves carriage returns in place on every platform; mGetLine removes them.
    std::ifstream in(resultsPath, std::ios::binary);
    if (!in)
        return false;
    int boards = 0;
    int pairs = 0;
    int unused = 0;
    if (!(in >> boards >> pairs >> unused))
        return false;
    // The limits are checked before the counts size any vector.
    if (boards < 1 || boards > kMaximumBoards || pairs < 1 || pairs > kMaximumPairs)
        return false;
    mSkipRestOfLine(in);
    m_BoardCount = boards;
    // With 20 pairs in the field the user is pair 21, and the vectors get 22 entries, 0 to 21.
    m_PairCount = m_HumanPair = pairs + 1;
    m_PairTotals.assign(static_cast<std::size_t>(pairs) + 2, 0);
    m_Strats.assign(static_cast<std::size_t>(pairs) + 2, 0);

    int groups = 0;
    if (!(in >> groups) || groups < 0)
        return false;
    for (int g = 0; g < groups; ++g) {
        int value = 0;
        int count = 0;
        if (!(in >> value >> count) || count < 0)
            return false;
        for (int k = 0; k < count; ++k) {
            int pair = 0;
            if (!(in >> pair))
                return false;
            // An unusable strat or pair number is passed over, but it has been read, so the rest
            // of the record stays in step.
            if (value >= 0 && value <= 2 && pair >= 1 && pair <= pairs)
                m_Strats[static_cast<std::size_t>(pair)] = value;
        }
        mSkipRestOfLine(in);
    }
    if (groups == 0)
        mSkipRestOfLine(in);

    m_Boards.assign(static_cast<std::size_t>(boards) + 1, {});
    std::string line;
    // Set when the loop over result lines has already read the next "Board" line. Without it that
    // line would be lost and the search would run on to the block after it.
    bool atBoardLine = false;
    for (int board = 1; board <= boards; ++board) {
        while (!atBoardLine) {
            if (!mGetLine(in, line))
                return false;
            atBoardLine = mStartsBoard(line);
        }
        atBoardLine = false;
        if (!mGetLine(in, line)) // the heading
            return false;
        auto& results = m_Boards[static_cast<std::size_t>(board)];
        // The end of the file closes the last block normally. If boards are still due, the search
        // for the next "Board" line fails and the whole file is rejected.
        while (mGetLine(in, line)) {
            if (mStartsBoard(line)) {
                atBoardLine = true;
                break;
            }
            if (line.size() < 12)
                continue;
            const auto pair = mLeadingInt(line);
            if (!pair || *pair < 1 || *pair > pairs)
                continue;
            if (const auto score = mLineScore(line))
                results.push_back({*pair, *score});
        }
    }
    return true;
}

void CTournamentResults::mReadProgress()
{
    std::ifstream in(m_ProgressPath, std::ios::binary);
    if (!in)
        return;
    int played = 0;
    if (!(in >> played) || played < 1 || played > m_BoardCount)
        return;
    m_BoardsPlayed = played;
    for (int k = 0; k < m_PairCount; ++k) {
        int pair = 0;
        int total = 0;
        if (!(in >> pair >> total) || pair < 1 || pair > m_PairCount)
            break;
        m_PairTotals[static_cast<std::size_t>(pair)] = total;
    }
    // A file cut off among the totals keeps those already read, with the default name and the
    // caller's scoring mode.
    if (!in)
        return;
    mSkipRestOfLine(in);
    std::string name;
    if (!mGetLine(in, name)) {
        m_HumanPairName = kDefaultPairName;
        return;
    }
    m_HumanPairName = name;
    int mode = -1;
    if (in >> mode && mode >= 0 && mode <= 2)
        m_ScoringMode = mode;
}

int CTournamentResults::mImps(const int& difference) { return CRawScore::mImps(difference); }

bool CTournamentResults::mScoreNextBoard(const int& userScore)
{
    // After board 26 of 26 the next is board 1 again; the totals carry on without a reset.
    int board = m_BoardsPlayed + 1;
    if (board < 1 || board > m_BoardCount)
        board = 1;
    // This is a copy, so the user's result never enters the field's list and a replayed board does
    // not count it twice. An invalid session throws here, before anything has changed.
    m_BoardResults = m_Boards.at(static_cast<std::size_t>(board));
    m_BoardsPlayed = board;
    m_BoardResults.push_back({m_HumanPair, userScore});
    const std::size_t n = m_BoardResults.size();

    m_BoardScores.assign(n, {});
    long long sum = 0;
    int highest = m_BoardResults.front().m_Score;
    int lowest = highest;
    for (const TPairScore& r : m_BoardResults) {
        sum += r.m_Score;
        highest = std::max(highest, r.m_Score);
        lowest = std::min(lowest, r.m_Score);
    }
    long long datum = 0;
    if (m_ScoringMode == 1) {
        // Without the top and the bottom; on a board with one other result
        // there is nothing left, and the datum is the plain mean.
        if (n > 2) {
            // One highest and one lowest result are dropped, even when others tie with them.
            // Twelve remaining results summing to 5050 give 420 with remainder 10, and the datum
            // becomes 421; a result of 440 then differs by 19, not 20.
            const long long rest = sum - highest - lowest;
            const long long divisor = static_cast<long long>(n) - 2;
            datum = rest / divisor;
            if (rest % divisor != 0 && datum % 10 == 0)
                datum += 1;
        } else {
            datum = sum / static_cast<long long>(n);
        }
    }
    // The limit is 17 IMPs for each comparison: 14 results give 13 comparisons and a range of -221
    // to 221.
    const int crossLimit = 17 * (static_cast<int>(n) - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const int own = m_BoardResults[i].m_Score;
        int value = 0;
        if (m_ScoringMode == 0) {
            // A score of 420 against 400, 420 and 450 earns 2 + 1 + 0 = 3.
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    value += m_BoardResults[j].m_Score < own ? 2 : m_BoardResults[j].m_Score == own ? 1 : 0;
        } else if (m_ScoringMode == 1) {
            value = mImps(static_cast<int>(own - datum));
        } else {
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    value += mImps(own - m_BoardResults[j].m_Score);
            value = std::clamp(value, -crossLimit, crossLimit);
        }
        m_BoardScores[i] = {m_BoardResults[i].m_Pair, value};
    }

    // Highest score first; equal scores keep their order, and each
    // comparison score moves with its result.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // Indexes are sorted instead of results, so one order can rearrange both lists. The user's
    // result was appended last and so follows the field's equal scores.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_BoardResults[a].m_Score > m_BoardResults[b].m_Score;
    });
    std::vector<TPairScore> results;
    std::vector<TPairScore> scores;
    for (std::size_t i : order) {
        results.push_back(m_BoardResults[i]);
        scores.push_back(m_BoardScores[i]);
    }
    m_BoardResults = std::move(results);
    m_BoardScores = std::move(scores);

    std::vector<bool> scored(m_PairTotals.size(), false);
    // Totals read back from a progress file may be anything: they stay
    // within an int instead of overflowing.
    const auto add = [](int& total, int value) {
        total = static_cast<int>(std::clamp(static_cast<long long>(total) + value,
                                            static_cast<long long>(std::numeric_limits<int>::min()),
                                            static_cast<long long>(std::numeric_limits<int>::max())));
    };
    for (const TPairScore& s : m_BoardScores) {
        add(m_PairTotals.at(static_cast<std::size_t>(s.m_Pair)), s.m_Score);
        // The at() above has already checked this index, and scored has the same size as the
        // totals.
        scored[static_cast<std::size_t>(s.m_Pair)] = true;
    }
    // The scores now run from the highest result down, so (n - 1) / 2 is the median, or the upper
    // of the two middle ones: index 6 for 14 results. In the IMP modes an absent pair's total
    // stays as it is.
    if (m_ScoringMode == 0) {
        // A pair that sat this board out gets the middle score.
        const int middle = m_BoardScores[(n - 1) / 2].m_Score;
        for (int p = 1; p <= m_PairCount; ++p)
            if (!scored[static_cast<std::size_t>(p)])
                add(m_PairTotals[static_cast<std::size_t>(p)], middle);
    }
    std::string error;
    mWriteProgress(error);
    return error.empty();
}

// The order written here must match the order mReadProgress reads.
void CTournamentResults::mWriteProgress(std::string& error) const
{
    std::ostringstream out;
    out << m_BoardsPlayed << '\n';
    for (int p = 1; p <= m_PairCount; ++p)
        out << p << '\n' << m_PairTotals.at(static_cast<std::size_t>(p)) << '\n';
    // A name is one line of the file: a line break typed into it would
    // shift the scoring mode.
    std::string name = m_HumanPairName;
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    out << name << '\n' << m_ScoringMode << '\n';
    CAtomicFile::mReplace(m_ProgressPath, out.str(), error);
}

std::vector<TPairScore> CTournamentResults::mRankedPairs() const
{
    std::vector<TPairScore> ranked;
    for (int p = 1; p <= m_PairCount; ++p)
        ranked.push_back({p, m_PairTotals.at(static_cast<std::size_t>(p))});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const TPairScore& a, const TPairScore& b) { return a.m_Score > b.m_Score; });
    return ranked;
}

int CTournamentResults::mMaximumScore() const
{
    // mScoreNextBoard adds the user's result only to a copy, so this count does not change with
    // play. Thirteen results give 312 in mode 1 and 221 in mode 2.
    const int n = static_cast<int>(m_Boards.at(1).size());
    return m_ScoringMode == 0 ? n : m_ScoringMode == 1 ? 24 * n : 17 * n;
}

std::string CTournamentResults::mProgressText() const
{
    if (!m_IsValid)
        return "00/0";
    return (m_BoardsPlayed < 10 ? "0" : "") + std::to_string(m_BoardsPlayed) + "/" + std::to_string(m_BoardCount);
}
