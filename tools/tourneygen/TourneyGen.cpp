/*
 * Turns a tab-separated tournament description into the files of a playable tournament by letting
 * one computer table per pair profile play every board. The description is parsed to its end
 * before anything is written, then the list files go out, the tables are built once, and each
 * session runs board by board. The deal and score files of a session share its stem. The first
 * failure stops the run with a reason in the error string, and files already written stay in the
 * folder.
 */
#include "tools/tourneygen/TourneyGen.h"

#include "analysis/ContractGuess.h"
#include "bidding/ConventionTables.h"
#include "deals/PPLDeal.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "table/EngineLock.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Writes a text file whole with CR LF line ends.
bool WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines, std::string& error)
{
    // Binary mode keeps the explicit CR LF as it is; a text stream on Windows would expand the LF
    // and give CR CR LF.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << "\r\n";
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end, as on a full disk.
    out.close();
    if (!out)
        error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

// Empty fields between tabs are kept, but a trailing tab adds none: "a\t\tb" gives three fields
// and "a\t" gives one. A description line whose last field is empty therefore comes out one short
// and is refused.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// The members stand in the order of the description's fields, because mGenerate fills them by
// position. m_deals is a path relative to the description's own folder.
struct TSessionSource {
    std::string m_title;
    std::string m_stem;
    std::string m_scoring;
    std::string m_deals;
};

// The strats of the field: pairs 1-4 in A, 5-7 in B, 8-10 in C.
const char* const kGroups[] = {"3", "0 4 1 2 3 4", "1 3 5 6 7", "2 3 8 9 10"};

} // namespace

// Boards count from 1, so board 6 gives 5 % 4 = 1, East.
TPlayer NTourneyGen::mDealerOfBoard(int board) { return (board - 1) % 4; }

namespace {
// 0 none, 1 North-South, 2 East-West, 3 both, for boards 1 to 16.
constexpr int kVulnerability[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
} // namespace

// The table's values are bit sets: bit 1 is North-South and bit 2 East-West, so 3 answers true to
// both questions. Board 17 wraps round to the entry of board 1.
bool NTourneyGen::mNorthSouthVulnerable(int board) { return (kVulnerability[(board - 1) % 16] & 1) != 0; }
bool NTourneyGen::mEastWestVulnerable(int board) { return (kVulnerability[(board - 1) % 16] & 2) != 0; }

std::vector<CPairProfile> NTourneyGen::mPairProfiles()
{
    const CPairProfile base = NContractGuess::mGuessingProfile();
    // System, the three riskiness values (opening, overcalling,
    // preempting), and a carding change.
    struct TPair {
        int system;
        int opening;
        int overcalling;
        int preempting;
        void (CPairProfile::*leads)();
    };
    // The row order is the pair numbering. A row too many does not compile, but a missing one
    // would silently become a pair of zeros and a null pointer.
    const TPair pairs[kPairs] = {
        {SAYC, 0, 0, 0, nullptr},
        {SAYC, 1, 1, 0, &CPairProfile::mSetJournalistLeadsAgainstSuit},
        {STANDARD_AMERICAN, 0, 1, -1, &CPairProfile::mSetMUDLeadsAgainstSuit},
        {TWO_OVER_ONE, 0, 0, 2, &CPairProfile::mSetRusinowLeadsAgainstSuit},
        {ACOL, -1, 0, 0, &CPairProfile::mSetJournalistLeadsAgainstNT},
        {SAYC, -2, -1, -1, &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstSuit},
        {STANDARD_AMERICAN, 2, 2, 1, &CPairProfile::mSetMUDLeadsAgainstNT},
        {TWO_OVER_ONE, -1, -2, -2, &CPairProfile::mSetZeroOrTwoHigherLeadsAgainstNT},
        {ACOL, 1, -1, 1, &CPairProfile::mSetRusinowLeadsAgainstSuit},
        {STANDARD_AMERICAN, -1, 0, 2, &CPairProfile::mSetJournalistLeadsAgainstSuit},
    };
    std::vector<CPairProfile> profiles;
    for (const TPair& pair : pairs) {
        CPairProfile profile = base;
        // SAYC rows leave the system slot as the guessing profile has it. The riskiness values
        // below are assigned, not added, so a 0 in a row replaces whatever the base held.
        if (pair.system != SAYC)
            profile.m_conventions.mSetSlot(BIDDING_SYSTEM, pair.system, false);
        profile.m_openingRiskiness = pair.opening;
        profile.m_overcallingRiskiness = pair.overcalling;
        profile.m_preemptingRiskiness = pair.preempting;
        if (pair.leads)
            (profile.*pair.leads)();
        profiles.push_back(profile);
    }
    return profiles;
}

// The two score columns are four wide and right-aligned: pair 3 with 420 gives " 3  420     ", and
// pair 10 with -50 gives "10", eight blanks and "50". The sign is dropped because the column tells
// the side. A score of 0 can stand for a passed-out board since no played contract scores 0.
std::string NTourneyGen::mResultLine(int pair, int score)
{
    char line[32];
    if (score == 0)
        std::snprintf(line, sizeof line, "%2d %4s %4s", pair, "PASS", "");
    else if (score > 0)
        std::snprintf(line, sizeof line, "%2d %4d %4s", pair, score, "");
    else
        std::snprintf(line, sizeof line, "%2d %4s %4d", pair, "", -score);
    return line;
}

// Extraction skips the tabs and stops after the eight numbers, leaving the contract text unread.
// On failure the result may be partly overwritten.
bool NTourneyGen::mParseLogLine(const std::string& line, TTableResult& r)
{
    std::istringstream in(line);
    return static_cast<bool>(in >> r.m_session >> r.m_board >> r.m_pair >> r.m_bid >> r.m_declarer >> r.m_doubling >>
                             r.m_tricks >> r.m_score);
}

bool NTourneyGen::mGenerate(const std::filesystem::path& description, const std::filesystem::path& folder,
                            std::ostream& log, std::string& error)
{
    std::ifstream in(description);
    if (!in) {
        error = "cannot read " + description.string();
        return false;
    }
    std::string tournamentTitle;
    std::string tournamentFile;
    std::vector<TSessionSource> sessions;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        // A second tournament line replaces the first, while session lines add up; their order
        // becomes the session number in the log.
        if (f.size() == 3 && f[0] == "tournament") {
            tournamentTitle = f[1];
            tournamentFile = f[2];
        } else if (f.size() == 5 && f[0] == "session") {
            sessions.push_back({f[1], f[2], f[3], f[4]});
        } else {
            error = "not a line of the description: " + line;
            return false;
        }
    }
    if (tournamentFile.empty() || sessions.empty()) {
        error = "the description names no tournament or no session";
        return false;
    }
    std::filesystem::create_directories(folder);
    if (!WriteLines(folder / "acbl.lis", {"1", tournamentTitle, tournamentFile}, error))
        return false;
    std::vector<std::string> tournament{std::to_string(sessions.size())};
    for (const TSessionSource& s : sessions) {
        tournament.push_back(s.m_title);
        tournament.push_back(s.m_stem + ".ses");
    }
    if (!WriteLines(folder / tournamentFile, tournament, error))
        return false;

    const std::vector<CPairProfile> profiles = mPairProfiles();
    std::vector<std::unique_ptr<CGuessingTable>> tables;
    for (const CPairProfile& profile : profiles) {
        CFixedLenVecPartnership2<CPairProfile> both;
        both[0] = both[1] = profile;
        tables.push_back(NContractGuess::mMakeTable(both));
    }

    log << "session\tboard\ttable\tbid\tdeclarer\tdoubling\ttricks\tscore\tcontract\n";
    // Held until the function returns, so it spans every mPlay call below.
    CEngineLock lock;
    for (std::size_t index = 0; index < sessions.size(); ++index) {
        const TSessionSource& s = sessions[index];
        const std::filesystem::path pbn = description.parent_path() / s.m_deals;
        if (CPPLDeal::mCountPBNBoards(pbn) != kBoards) {
            error = pbn.string() + " does not hold " + std::to_string(kBoards) + " boards";
            return false;
        }
        const std::filesystem::path ppl = folder / (s.m_stem + ".ppl");
        // Deals are appended one at a time, so records left from an earlier run would stay in
        // front and board n would no longer be record n - 1.
        std::filesystem::remove(ppl);
        std::vector<std::string> results{std::to_string(kBoards) + " " + std::to_string(kPairs) + " 0"};
        results.insert(results.end(), std::begin(kGroups), std::end(kGroups));
        for (int board = 1; board <= kBoards; ++board) {
            CPPLDeal record;
            if (record.mReadPBN(pbn, board - 1) != CPPLDeal::kDone) {
                error = pbn.string() + ": board " + std::to_string(board) + " does not read";
                return false;
            }
            const TPlayer dealer = mDealerOfBoard(board);
            const bool nsVul = mNorthSouthVulnerable(board);
            const bool ewVul = mEastWestVulnerable(board);
            // The files identify a board by its number alone, so the PBN must agree with it: board
            // 2 needs dealer East and only North-South vulnerable.
            if (!record.m_Deal.mIsValid() || record.m_Dealer != dealer || record.m_Vulnerable[0] != nsVul ||
                record.m_Vulnerable[1] != ewVul) {
                error = pbn.string() + ": board " + std::to_string(board) +
                        " is not a whole deal with the dealer and vulnerability of its number";
                return false;
            }
            // The deal as the user gets it: no auction, no contract yet.
            CPPLDeal dealt;
            dealt.m_Deal = record.m_Deal;
            dealt.m_Dealer = dealer;
            dealt.m_Vulnerable[0] = nsVul;
            dealt.m_Vulnerable[1] = ewVul;
            dealt.m_Name = "Board " + std::to_string(board);
            dealt.m_Description = s.m_title.substr(0, CPPLDeal::kDescriptionLength);
            if (dealt.mAppendToPPL(ppl) != CPPLDeal::kDone) {
                error = "cannot write " + ppl.string();
                return false;
            }
            results.push_back("Board " + std::to_string(board));
            results.push_back("Pair  N-S  E-W");
            for (int pair = 1; pair <= kPairs; ++pair) {
                CGuessingTable& table = *tables[static_cast<std::size_t>(pair - 1)];
                if (!table.mPlay(record.m_Deal, dealer, nsVul, ewVul)) {
                    error = "table " + std::to_string(pair) + " could not play board " + std::to_string(board);
                    return false;
                }
                // These defaults are the whole result of a passed-out board, where the bid is 0;
                // its score of 0 then prints as PASS.
                TTableResult r{static_cast<int>(index) + 1, board, pair, table.mGetContractBid(), NOBODY, 0, 0, 0};
                if (r.m_bid != 0) {
                    r.m_declarer = table.mGetDeclarer();
                    r.m_doubling = table.mGetDoubling();
                    // The remainder turns a seat into its side: North and South give 0, East and
                    // West 1.
                    r.m_tricks = table.mTricksWon(r.m_declarer % 2);
                    r.m_score = CRawScore::mComputeRawScore(r.m_declarer, BID_LEVEL(r.m_bid), BID_STRAIN(r.m_bid),
                                                            r.m_tricks, r.m_doubling, nsVul, ewVul);
                }
                results.push_back(mResultLine(pair, r.m_score));
                // The column order must match mParseLogLine. The contract text comes last because
                // it contains spaces.
                log << r.m_session << '\t' << r.m_board << '\t' << r.m_pair << '\t' << r.m_bid << '\t' << r.m_declarer
                    << '\t' << r.m_doubling << '\t' << r.m_tricks << '\t' << r.m_score << '\t';
                if (r.m_bid == 0) {
                    log << "passed out\n";
                } else {
                    log << BID_LEVEL(r.m_bid) << CUt::mSuitText(BID_STRAIN(r.m_bid))
                        << (r.m_doubling == 1 ? "X" : r.m_doubling == 2 ? "XX" : "") << " by ";
                    CUt::mWriteSeat(log, r.m_declarer) << ", " << r.m_tricks << " tricks\n";
                }
            }
        }
        // The chain stops at the first file that fails, so the error names that one. The .res file
        // is only named in the session file, not written here.
        if (!WriteLines(folder / (s.m_stem + ".dat"), results, error) ||
            !WriteLines(folder / (s.m_stem + ".typ"), {s.m_scoring}, error) ||
            !WriteLines(folder / (s.m_stem + ".ses"),
                        {s.m_scoring, s.m_title, s.m_stem + ".ppl", s.m_stem + ".res"}, error))
            return false;
    }
    // The state of the log stream is not tested here; the caller has to close and check it, as
    // main does.
    return true;
}
