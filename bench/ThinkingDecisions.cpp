// thinking_decisions: how long the computer thinks over the cards it
// refines, and how well it plays them. The chart check's deals (seed 1 unless
// told otherwise) are bid by the engine at a table of four computers and
// played to the end with the opening lead and every trick at thinking level
// 1 on the steady clock. Every decision that solved layouts (the opening
// lead's simulation, a card's Monte Carlo refinement) is timed, in wall time
// and in the process's CPU time, and judged against the whole deal's
// double-dummy solution: the tricks the chosen card gives away to the best
// card. Reported: decisions, median and 90th percentile per decision (leads,
// cards, both), layouts solved, a checksum of the chosen cards and the
// tricks lost per deal; with --cards, every decision on a line of its own,
// so that two runs can be compared card by card (the same position until a
// deal's first different card).
//
//   thinking_decisions [--deals N] [--first N] [--seed S] [--threads N] [--cards FILE] [--compare FILE]
//
// --compare reads the cards file of another run and compares the decisions
// of both made in the same position: those of a deal up to its first card
// chosen differently, told apart by whether they solved as many layouts
// (the same layouts: the draws do not depend on the timing) or not.
//
// --threads sets the players' threads for the layouts (1: one thread); by
// default the program's own choice (one a core).

#include "analysis/DoubleDummy.h"
#include "bidding/Simulation.h"
#include "model/Call.h"
#include "play/PlaySituation.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"
#include "tools/chartcheck/ChartCheck.h"
#include "tools/NumberArgument.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TOptions {
    std::uint64_t m_seed = 1;
    long m_first = 1;
    long m_deals = 200;
    std::string m_cardsFile;
    // The cards file of an earlier run to compare with.
    std::string m_compareFile;
    // The computer players' threads for the layouts: 0 as the program sets
    // them (one a core), n to set them (1: one thread, as before the
    // layouts were spread).
    int m_threads = 0;
};

struct TDecision {
    long m_deal = 0;
    int m_trick = 0;
    int m_position = 0;
    TPlayer m_seat = NORTH;
    TCard m_card;
    double m_wallMs = 0;
    double m_cpuMs = 0;
    int m_layouts = 0;
    int m_tricksLost = 0;
};

double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

const char kSuits[] = "CDHS";
const char kRanks[] = "23456789TJQKA";
const char kSeats[] = "NESW";

std::string CardText(const TCard& card)
{
    int r = 0;
    while ((2 << r) <= card.rank)
        ++r;
    return std::string{kRanks[r], kSuits[card.suit]};
}

// The double-dummy judge of the table's position: how many of the remaining
// tricks the side of the seat to play takes with best play, and with the
// card given.
class CJudge {
public:
    explicit CJudge(const CTableSupervisor& table) : m_table(table)
    {
        const int t = table.m_trickNumber;
        m_tricks = t;
        m_cardsInTrick = table.m_cardsInTrick;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            m_hands[seat] = table.m_currentDeal.mHand(seat);
        for (int done = 0; done < t; ++done)
            for (int p = 0; p < 4; ++p) {
                const TCard& card = table.m_play(done, p);
                m_played[card.suit] |= card.rank;
            }
        for (int p = 0; p < m_cardsInTrick; ++p)
            m_trickCards[p] = table.m_play(t, p);
        m_leader = table.m_trickLeaders[t];
        m_seat = (m_leader + m_cardsInTrick) % 4;
    }

    int mBest(CDoubleDummyContext& context) const
    {
        return context
            .mSolve(kNoLimitMs, m_hands, m_played, m_seat, m_table.m_trump, m_tricks, m_cardsInTrick, m_trickCards,
                    0, 13)
            .m_Tricks;
    }

    int mWith(CDoubleDummyContext& context, const TCard& card) const
    {
        TSolverHands hands = m_hands;
        hands[m_seat].m_holdings[card.suit] &= ~card.rank;
        const int remaining = 13 - m_tricks;
        if (m_cardsInTrick < 3) {
            TTrickCards trick = m_trickCards;
            trick[m_cardsInTrick] = card;
            const TPlayer next = (m_seat + 1) % 4;
            const int theirs = context
                                   .mSolve(kNoLimitMs, hands, m_played, next, m_table.m_trump, m_tricks,
                                           m_cardsInTrick + 1, trick, 0, 13)
                                   .m_Tricks;
            return remaining - theirs;
        }
        // The card ends the trick: its winner leads the next.
        TPlayedCards played = m_played;
        TPlayer winner = m_leader;
        TCard best = m_trickCards[0];
        for (int p = 0; p < 4; ++p) {
            const TCard c = p < 3 ? m_trickCards[p] : card;
            played[c.suit] |= c.rank;
            const bool beats = (c.suit == best.suit && c.rank > best.rank) ||
                               (c.suit == m_table.m_trump && best.suit != m_table.m_trump);
            if (p > 0 && beats) {
                best = c;
                winner = (m_leader + p) % 4;
            }
        }
        const bool ours = winner % 2 == m_seat % 2;
        if (m_tricks == 12)
            return ours ? 1 : 0;
        const int next = context.mSolve(kNoLimitMs, hands, played, winner, m_table.m_trump, m_tricks + 1, 0,
                                        TTrickCards(), 0, 13)
                             .m_Tricks;
        return ours ? next + 1 : remaining - 1 - next;
    }

private:
    static constexpr int kNoLimitMs = 100000000;
    const CTableSupervisor& m_table;
    TSolverHands m_hands;
    TPlayedCards m_played{};
    TTrickCards m_trickCards;
    int m_tricks = 0;
    int m_cardsInTrick = 0;
    TPlayer m_leader = NORTH;
    TPlayer m_seat = NORTH;
};

int UsedLayouts()
{
    int used = 0;
    for (const TLayoutSample& sample : CPlaySituation::mLayoutSamples())
        used += sample.m_Used ? 1 : 0;
    return used;
}

void ForgetLayouts()
{
    for (TLayoutSample& sample : CPlaySituation::mLayoutSamples())
        sample.m_Used = false;
    CSimulation::mTables().m_lead.m_layouts = 0;
}

// Bids and plays one deal; its refined decisions go to the list. False when
// the table refused a step.
bool PlayDeal(const TOptions& options, long number, CDoubleDummyContext& judge, std::vector<TDecision>& decisions)
{
    const CChartCheck::TDealt dealt = CChartCheck::mDealNumber(options.m_seed, number);
    CLevelSettings levels;
    levels.mSetAllLevels(1);
    levels.m_biddingLevel = 0;
    CFixedLenVecPartnership2<CPairProfile> profiles;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
        profiles[side].m_levels = levels;

    CEngineLock lock;
    const CFixedLenVecPlayer4<bool> computers;
    auto table = std::make_unique<CTableSupervisor>(CDealSource(0), 3, computers, profiles, 0, 0, false, computers,
                                                    false);
    if (options.m_threads > 0)
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            table->m_players[seat].mSetLayoutThreads(options.m_threads);
    CTableCommand command;
    dealt.mPutOnTable(command);
    if (table->mProcessCommand(command).second != TS_NO_ERROR)
        return false;
    command.m_verb = CV_STEP_FORWARD;
    for (int step = 0; step < MAX_CALLS + 52 && table->m_nextVerb == CV_STEP_FORWARD; ++step) {
        const bool playing = table->m_playRunning;
        std::optional<CJudge> position;
        if (playing)
            position.emplace(*table);
        const int trick = table->m_trickNumber;
        const int card = table->m_cardsInTrick;
        const TPlayer seat = table->m_seatToAct;
        ForgetLayouts();
        const double cpu = CpuMs();
        const auto wall = std::chrono::steady_clock::now();
        if (table->mProcessCommand(command).second != TS_NO_ERROR)
            return false;
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
        const double cpuMs = CpuMs() - cpu;
        const int layouts = std::max(UsedLayouts(), CSimulation::mTables().m_lead.m_layouts);
        if (!playing || layouts == 0)
            continue;
        TDecision decision;
        decision.m_deal = number;
        decision.m_trick = trick;
        decision.m_position = card;
        decision.m_seat = seat;
        decision.m_card = table->m_play(trick, card);
        decision.m_wallMs = wallMs;
        decision.m_cpuMs = cpuMs;
        decision.m_layouts = layouts;
        decision.m_tricksLost = position->mBest(judge) - position->mWith(judge, decision.m_card);
        decisions.push_back(decision);
    }
    return true;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void Report(const char* what, const std::vector<TDecision>& decisions, bool leads, bool cards)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    double layouts = 0;
    int lost = 0;
    for (const TDecision& d : decisions) {
        const bool lead = d.m_trick == 0 && d.m_position == 0;
        if ((lead && !leads) || (!lead && !cards))
            continue;
        wall.push_back(d.m_wallMs);
        cpu.push_back(d.m_cpuMs);
        layouts += d.m_layouts;
        lost += d.m_tricksLost;
    }
    std::cout << std::fixed << std::setprecision(1) << what << ": " << wall.size() << " decisions, wall median "
              << Percentile(wall, 0.5) << " ms, 90th " << Percentile(wall, 0.9) << " ms; CPU median "
              << Percentile(cpu, 0.5) << " ms, 90th " << Percentile(cpu, 0.9) << " ms; layouts "
              << (wall.empty() ? 0.0 : layouts / static_cast<double>(wall.size())) << " a decision; tricks lost "
              << lost << "\n";
}

// The decisions of another run's cards file, by deal and place in the play:
// the card and the layouts solved.
struct TEarlier {
    std::string m_card;
    int m_layouts = 0;
};

void Compare(const std::string& file, const std::vector<TDecision>& decisions)
{
    std::ifstream in(file);
    std::map<std::pair<long, std::string>, TEarlier> earlier;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        long deal = 0;
        std::string place, seat, card, wall, ms, cpu, cpuWord;
        int layouts = 0;
        if (words >> deal >> place >> seat >> card >> wall >> ms >> cpu >> cpuWord >> layouts)
            earlier[{deal, place}] = {card, layouts};
    }
    int sameLayouts = 0, sameLayoutsSameCard = 0, otherLayouts = 0, otherLayoutsSameCard = 0;
    long divergedDeal = -1;
    for (const TDecision& d : decisions) {
        if (d.m_deal == divergedDeal)
            continue;
        const auto found =
            earlier.find({d.m_deal, std::to_string(d.m_trick) + "." + std::to_string(d.m_position)});
        if (found == earlier.end())
            continue;
        const bool sameCard = found->second.m_card == CardText(d.m_card);
        if (found->second.m_layouts == d.m_layouts) {
            ++sameLayouts;
            sameLayoutsSameCard += sameCard ? 1 : 0;
        } else {
            ++otherLayouts;
            otherLayoutsSameCard += sameCard ? 1 : 0;
        }
        if (!sameCard)
            divergedDeal = d.m_deal;
    }
    std::cout << "against " << file << ": " << sameLayouts + otherLayouts
              << " decisions in the same position; with as many layouts " << sameLayouts << " ("
              << sameLayoutsSameCard << " the same card), with other counts " << otherLayouts << " ("
              << otherLayoutsSameCard << " the same card)\n";
}

} // namespace

int main(int argc, char** argv)
{
    TOptions options;
    const char* const usage =
        "usage: thinking_decisions [--deals N] [--first N] [--seed S] [--threads N] [--cards FILE] [--compare FILE]\n";
    // Options come in pairs; a lone one (--help, a value left off) is not
    // taken for a default run.
    if (argc % 2 == 0) {
        std::cerr << usage;
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "--cards" || option == "--compare") {
            (option == "--cards" ? options.m_cardsFile : options.m_compareFile) = value;
            continue;
        }
        const auto n = NumberArgument<long>(value);
        if (!n || *n < 0) {
            std::cerr << "thinking_decisions: " << option << " wants a number\n";
            return 2;
        }
        if (option == "--deals")
            options.m_deals = *n;
        else if (option == "--first")
            options.m_first = *n;
        else if (option == "--seed")
            options.m_seed = static_cast<std::uint64_t>(*n);
        else if (option == "--threads")
            options.m_threads = static_cast<int>(*n);
        else {
            std::cerr << usage;
            return 2;
        }
    }

    std::vector<TDecision> decisions;
    auto judge = std::make_unique<CDoubleDummyContext>();
    long played = 0;
    for (long number = options.m_first; number < options.m_first + options.m_deals; ++number)
        if (PlayDeal(options, number, *judge, decisions))
            ++played;
        else
            std::cerr << "deal " << number << ": the table refused a step\n";

    std::uint64_t checksum = 14695981039346656037ull;
    std::ofstream cards;
    if (!options.m_cardsFile.empty())
        cards.open(options.m_cardsFile);
    for (const TDecision& d : decisions) {
        const std::string line = std::to_string(d.m_deal) + " " + std::to_string(d.m_trick) + "." +
                                 std::to_string(d.m_position) + " " + kSeats[d.m_seat] + " " + CardText(d.m_card);
        for (const char c : line + "\n")
            checksum = (checksum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        if (cards)
            cards << line << " " << std::fixed << std::setprecision(1) << d.m_wallMs << " ms " << d.m_cpuMs
                  << " cpu " << d.m_layouts << " layouts " << d.m_tricksLost << " lost\n";
    }

    std::cout << played << " deals played (seed " << options.m_seed << ", from " << options.m_first << ")\n";
    Report("leads", decisions, true, false);
    Report("cards", decisions, false, true);
    Report("all", decisions, true, true);
    int lost = 0;
    for (const TDecision& d : decisions)
        lost += d.m_tricksLost;
    std::cout << std::setprecision(3) << "tricks lost per deal against the solver: "
              << (played ? static_cast<double>(lost) / static_cast<double>(played) : 0.0) << "\n";
    std::cout << "checksum of the chosen cards: " << std::hex << checksum << std::dec << "\n";
    if (!options.m_compareFile.empty())
        Compare(options.m_compareFile, decisions);
    return 0;
}
