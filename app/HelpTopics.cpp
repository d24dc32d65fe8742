#include "app/HelpTopics.h"

#include <algorithm>

namespace {

struct TRange {
    unsigned m_first;
    unsigned m_last;
};

// Commands and windows whose own topic follows the page on help during a
// deal.
constexpr TRange kAfterDuringADeal[] = {
    {98311, 98314}, {98332, 98334}, {98336, 98336}, {98348, 98348}, {98368, 98372}, {98374, 98376},
    {98390, 98390}, {98392, 98395}, {98403, 98403}, {98407, 98407}, {98409, 98409}, {131238, 131240},
    {131265, 131266}, {131289, 131289},
};
// Contexts that are topics of their own.
constexpr TRange kOwnTopic[] = {{98411, 98412}, {131283, 131283}};
// Choosing what to practise and the 1NT range.
constexpr TRange kChoosing[] = {{98414, 98414}, {131223, 131227}, {132273, 132273}, {132276, 132276},
                                {132279, 132279}};
// A deal at the table: the bidding box, the deal number, the feedback and
// Deal Complete.
constexpr TRange kTable[] = {{131212, 131212}, {131219, 131220}, {131222, 131222}, {132277, 132278}};

template <std::size_t N>
bool In(const TRange (&ranges)[N], unsigned context)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [context](const TRange& r) { return context >= r.m_first && context <= r.m_last; });
}

THelpCall Topic(unsigned topic)
{
    return {EHelpShow::Topic, static_cast<int>(topic)};
}

} // namespace

std::vector<THelpCall> NDravHelp::mCallsFor(unsigned context, int mode)
{
    if (In(kAfterDuringADeal, context))
        return {Topic(kDuringADeal), Topic(context)};
    if (In(kOwnTopic, context))
        return {Topic(context)};
    if (In(kChoosing, context))
        return {Topic(kChoosingPractice)};
    if (In(kTable, context))
        return {Topic(kAtTheTable)};
    if (mode < 1)
        return {{EHelpShow::Contents, 0}};
    return {Topic(kAtTheTable)};
}

std::vector<int> NDravHelp::mTopicsAskedFor()
{
    std::vector<int> topics{kBiddingConventions, kWhatIsTolvane, kWhatIsMirelle, kDuringADeal,
                            kAtTheTable, kChoosingPractice};
    for (const TRange& r : kAfterDuringADeal)
        for (unsigned id = r.m_first; id <= r.m_last; ++id)
            topics.push_back(static_cast<int>(id));
    for (const TRange& r : kOwnTopic)
        for (unsigned id = r.m_first; id <= r.m_last; ++id)
            topics.push_back(static_cast<int>(id));
    std::sort(topics.begin(), topics.end());
    topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
    return topics;
}
