#include "analysis/DoubleDummyTables.h"

#include "model/Ut.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// As long as the table supervisor gives a par computation.
constexpr int kTableSolveMs = 10000000;

// The declarers of a strain in solving order: the two of one side after
// each other, so that each solve starts its probes from the count of the
// partner's, which is most often the same. The side with more high-card
// points declares first (North-South on a tie), the weaker hand of each
// side before its partner (the earlier seat on a tie): the first solve of
// a strain, on an empty table, leaves the results that the other three
// use, and these solves leave the most.
std::array<TPlayer, 4> mDeclarerOrder(const TSolverHands& hands)
{
    int points[4];
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        points[seat] = CUt::mHighCardPoints(hands[seat]);
    const bool northSouthFirst = points[NORTH] + points[SOUTH] >= points[EAST] + points[WEST];
    std::array<TPlayer, 4> order = northSouthFirst ? std::array<TPlayer, 4>{NORTH, SOUTH, EAST, WEST}
                                                   : std::array<TPlayer, 4>{EAST, WEST, NORTH, SOUTH};
    for (int i = 0; i < 4; i += 2)
        if (points[order[i + 1]] < points[order[i]])
            std::swap(order[i], order[i + 1]);
    return order;
}

} // namespace

TTrickTable CDoubleDummyTables::mSolve(CDoubleDummyContext& context, const CDeal& deal)
{
    TSolverHands hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.mHand(seat);
    const TPlayedCards nothingPlayed{};
    const TTrickCards noTrick;
    TTrickTable table;
    const std::array<TPlayer, 4> declarers = mDeclarerOrder(hands);
    for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
        for (const TPlayer declarer : declarers) {
            const TDoubleDummyResult result = context.mSolve(kTableSolveMs, hands, nothingPlayed, (declarer + 1) % 4,
                                                             strain, 0, 0, noTrick, 0, 13);
            table[strain][declarer] = 13 - result.m_Tricks;
        }
    return table;
}

std::vector<TTrickTable> CDoubleDummyTables::mSolve(const std::vector<CDeal>& deals, int threads)
{
    std::vector<TTrickTable> tables(deals.size());
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), deals.size()));
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        try {
            auto context = std::make_unique<CDoubleDummyContext>();
            for (std::size_t d = next++; d < deals.size(); d = next++)
                tables[d] = mSolve(*context, deals[d]);
        } catch (...) {
            // The first failure is reported; the others stop at once.
            next = deals.size();
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(work);
        if (threads > 0)
            work();
    }
    if (failure)
        std::rethrow_exception(failure);
    return tables;
}
