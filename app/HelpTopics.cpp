#include "app/HelpTopics.h"

#include <algorithm>

namespace {

struct TRange {
    unsigned m_first;
    unsigned m_last;
};

// Commands and windows with a topic of their own: the commands and windows
// around a deal, the web pages, printing and its preview (the preview
// window asks for its command's context), the flowcharts, the
// Conventions Practice dialog, About Dravell, the practice's messages and
// the window at the end of an auction outside a practice.
constexpr TRange kOwnTopic[] = {
    {98311, 98314}, {98332, 98334}, {98336, 98336}, {98348, 98348}, {98368, 98368}, {98374, 98376},
    {98390, 98390}, {98392, 98395}, {98403, 98403}, {98407, 98407}, {98409, 98409}, {98411, 98412},
    {NDravHelp::kPrintPreview, NDravHelp::kPrintPreview}, {131172, 131172},
    {NDravHelp::kPracticeMessages, NDravHelp::kPracticeMessages}, {NDravHelp::kEndOfAuction, NDravHelp::kEndOfAuction},
    {131239, 131240}, {131265, 131266},
    {131283, 131283}, {131289, 131289},
};
// Commands and windows described in one part of a page with another's: the
// card faces of the View menu, and the windows beside the table with the
// explanation windows. The contents list each part once.
struct TSharedTopic {
    TRange m_contexts;
    unsigned m_topic;
};
constexpr TSharedTopic kSharedTopics[] = {{{98369, 98372}, 98368}, {{131238, 131238}, 98333}};
// The pair-profile editors: the profile wizard's pages (templates 156 to
// 163 and 1196), the convention card (164), the leads and signals window
// (165) and the Signals pages (219 to 221), the name asked for a profile
// (174) and the thinking times (1190).
constexpr TRange kProfileEditors[] = {
    {131228, 131237}, {131246, 131246}, {131291, 131293}, {132262, 132262}, {132268, 132268},
};
// Choosing what to practise: the pages of the practice sheet (templates
// 151 to 155 and 1204).
constexpr TRange kChoosing[] = {{98414, 98414}, {131223, 131227}, {132273, 132273}, {132276, 132276}};
// A deal at the table: the bidding box.
constexpr TRange kTable[] = {{131212, 131212}};

// A dialog (by its template) and the topic of the page, or the part of a
// page, about it; dialogs described together share their topic.
struct TDialogPage {
    unsigned m_template;
    unsigned m_topic;
};
constexpr TDialogPage kDialogPages[] = {
    // The deals of ordinary play: Deal Number and New Style Deal Number;
    // Enter Hand and Select Dealer and Vulnerability; Start Bidding,
    // Rotate Hands and Specify Contract; the practice's feedback window
    // (its three templates; outside a practice the same window at the end
    // of the auction asks for a context of its own); Deal Complete; the
    // duplicate and rubber score sheets.
    {147, 131219}, {1195, 131219}, {184, 131256}, {177, 131256}, {178, 131250}, {179, 131250},
    {180, 131250}, {148, 131220}, {1205, 131220}, {1206, 131220}, {150, 131222}, {149, 131221},
    {183, 131221},
    // Analysing a deal: the reviews of the bidding and of the play, Double
    // Dummy Search, Par Contract, Last Trick.
    {181, 131253}, {182, 131253}, {1200, 132272}, {1197, 132269}, {218, 131290},
    // The Deal Generator and its auction.
    {202, 131274}, {1193, 132265},
    // Deal files: the Deals List; PPL Main, PPL Enter, Bidding Footnote
    // and Last Critical Trick; Commentary.
    {196, 131268}, {1192, 132264}, {200, 132264}, {197, 132264}, {198, 132264}, {199, 131271},
    // Matches: Match Menu, Match Options, the match score and the IMP
    // scale, Vizozu Match with Match Review and the next player's name.
    {185, 131257}, {186, 131258}, {191, 131263}, {187, 131263}, {188, 131260}, {190, 131260},
    {189, 131260},
    // Tournaments: Vizozu Tournaments, ACBL Score, ACBL Tournament Scores.
    {203, 131275}, {204, 131276}, {210, 131282},
    // Online play: the connect dialog, the waiting window, the chat bar.
    {102, 98403}, {201, 98403}, {205, 98403},
    // The 1NT range; Learn Conventions (Select Convention and the
    // introduction it opens).
    {1207, 132279}, {1203, 132275}, {1202, 132275},
};

const TDialogPage* DialogPage(unsigned context)
{
    for (const TDialogPage& page : kDialogPages)
        if (context == CHelp::kDialogContext + page.m_template)
            return &page;
    return nullptr;
}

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

std::vector<THelpCall> NDravHelp::mCallsFor(unsigned context, int mode, bool online)
{
    // One request, so that the help window opens on the window's own page.
    if (In(kOwnTopic, context) || In(kProfileEditors, context))
        return {Topic(context)};
    for (const TSharedTopic& shared : kSharedTopics)
        if (context >= shared.m_contexts.m_first && context <= shared.m_contexts.m_last)
            return {Topic(shared.m_topic)};
    if (const TDialogPage* page = DialogPage(context))
        return {Topic(page->m_topic)};
    if (In(kChoosing, context))
        return {Topic(kChoosingPractice)};
    if (In(kTable, context))
        return {Topic(kAtTheTable)};
    // The lobby and the table of an online game: the page on online play.
    if (online)
        return {Topic(kPlayingOnline)};
    if (mode < 1)
        return {{EHelpShow::Contents, 0}};
    return {Topic(kAtTheTable)};
}

std::vector<int> NDravHelp::mTopicsAskedFor()
{
    std::vector<int> topics{kBiddingConventions, kWhatIsTolvane, kWhatIsMirelle, kDuringADeal,
                            kAtTheTable, kChoosingPractice, kPlayingOnline};
    AddTopics(kOwnTopic, topics);
    for (const TSharedTopic& shared : kSharedTopics)
        topics.push_back(static_cast<int>(shared.m_topic));
    AddTopics(kProfileEditors, topics);
    for (const TDialogPage& page : kDialogPages)
        topics.push_back(static_cast<int>(page.m_topic));
    std::sort(topics.begin(), topics.end());
    topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
    return topics;
}
