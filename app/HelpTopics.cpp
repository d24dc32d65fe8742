#include "app/HelpTopics.h"

#include <algorithm>

namespace {

struct TRange {
    unsigned m_first;
    unsigned m_last;
};

// Commands and windows with a topic of their own: the commands and windows
// around a deal, the web pages, printing, the flowcharts and the
// Conventions Practice dialog.
constexpr TRange kOwnTopic[] = {
    {98311, 98314}, {98332, 98334}, {98336, 98336}, {98348, 98348}, {98368, 98372}, {98374, 98376},
    {98390, 98390}, {98392, 98395}, {98403, 98403}, {98407, 98407}, {98409, 98409}, {98411, 98412},
    {131238, 131240}, {131265, 131266}, {131283, 131283}, {131289, 131289},
};
// The pair-profile editors: the profile wizard's pages (templates 156 to
// 163 and 1196), the convention card (164), the leads and signals window
// (165) and the Signals pages (219 to 221), the name asked for a profile
// (174) and the thinking times (1190).
constexpr TRange kProfileEditors[] = {
    {131228, 131237}, {131246, 131246}, {131291, 131293}, {132262, 132262}, {132268, 132268},
};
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

template <std::size_t N>
void AddTopics(const TRange (&ranges)[N], std::vector<int>& topics)
{
    for (const TRange& r : ranges)
        for (unsigned id = r.m_first; id <= r.m_last; ++id)
            topics.push_back(static_cast<int>(id));
}

THelpCall Topic(unsigned topic)
{
    return {EHelpShow::Topic, static_cast<int>(topic)};
}

} // namespace

std::vector<THelpCall> NDravHelp::mCallsFor(unsigned context, int mode)
{
    // One request, so that the help window opens on the window's own page.
    if (In(kOwnTopic, context) || In(kProfileEditors, context))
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
    AddTopics(kOwnTopic, topics);
    AddTopics(kProfileEditors, topics);
    std::sort(topics.begin(), topics.end());
    topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
    return topics;
}
