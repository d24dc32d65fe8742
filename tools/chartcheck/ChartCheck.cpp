/*
 * Plays seeded random deals at one table where the engine makes the calls, and tallies the calls
 * that do not fit the hand behind them. mRun builds the pair profiles, takes the engine lock and
 * makes the table, then generates deal after deal, puts each on the table and hands it to a
 * CDealCheck. That object evaluates the hand to act, steps the table by one call and files the
 * outcome in the shared report under chart and path. The order matters: the hand is evaluated
 * before the step, because the step moves the table on to the next seat.
 */
#include "tools/chartcheck/ChartCheck.h"

#include "bidding/HandAgreement.h"
#include "model/Call.h"
#include "settings/PairProfile.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// What the registries throw when no chart applies: no failure of a chart,
// the engine passes (no compute chart) or the call shows nothing (no
// interpretation chart).
constexpr std::string_view kNoComputeChart = "CComputeChart::mChooseAndCompute()";
// Both texts are compared for exact equality with what the table caught, so they must stay
// identical to what the registries throw. With any other wording these ordinary cases would be
// counted as failures.
constexpr std::string_view kNoInterpretation = "CInterpChart::mChooseAndInterpret()";

// The deals of a run: splitmix64, each deal from its own state so that deal
// n of a seed is the same whatever the number of deals.
std::uint64_t NextRandom(std::uint64_t& state)
{
    // The state moves by a fixed odd step and wraps around at 64 bits, which unsigned arithmetic
    // allows; the shifts and multiplications then scramble a copy, so the state itself stays a
    // plain counter.
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// 0 .. n - 1, every value equally likely.
int RandomBelow(std::uint64_t& state, int n)
{
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    // The largest multiple of the range that fits, so that each remainder has equally many draws
    // below it. For n = 52 the maximum leaves remainder 15, so the top 16 values are drawn again;
    // without that the low results would come up slightly more often. n must be above zero, as it
    // is the divisor.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % range;
    for (;;) {
        const std::uint64_t r = NextRandom(state);
        if (r < limit)
            return static_cast<int>(r % range);
    }
}

// Sets a slot by its names; a name the settings do not know, or a value
// they refuse, throws std::invalid_argument naming both.
void SetSlot(CConventionSettings& conventions, int side, const std::string& slot, const std::string& value)
{
    try {
        conventions.mSetSlotByName(slot, value);
    } catch (const CConventionSettingsError& e) {
        // The settings' own error becomes the std::invalid_argument that mRun promises, with the
        // side added because the same slot may be set for both pairs.
        throw std::invalid_argument(slot + "=" + value + (side == NORTH_SOUTH ? " for North-South: " : " for East-West: ") +
                                    e.what());
    }
}

CFixedLenVecPartnership2<CPairProfile> Profiles(const TChartCheckOptions& options)
{
    CFixedLenVecPartnership2<CPairProfile> profiles;
    for (int side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        CPairProfile& profile = profiles[side];
        // The system goes in first and the slots follow in the order given, so a slot is applied
        // on top of what the system set up. A slot with side 2 passes the test below in both
        // rounds of the loop.
        SetSlot(profile.m_conventions, side, "BIDDING_SYSTEM", options.m_systems[side]);
        for (const TChartCheckOptions::TSlot& slot : options.m_slots)
            if (slot.m_side == side || slot.m_side == 2)
                SetSlot(profile.m_conventions, side, slot.m_slot, slot.m_value);
        profile.m_openingRiskiness = options.m_riskiness;
        profile.m_preemptingRiskiness = options.m_riskiness;
        profile.m_overcallingRiskiness = options.m_riskiness;
    }
    return profiles;
}

// Writes the first `calls` calls and no more: given the index of a call, it yields the auction
// before that call, even when the table already holds it.
std::string AuctionText(const CTableSupervisor& table, int calls)
{
    std::string text;
    for (int i = 0; i < calls; ++i) {
        if (i > 0)
            text += ' ';
        text += CallText(table.m_calls[i]);
    }
    return text;
}

constexpr char kSeatLetters[] = "NESW";

// The engine's next call. Made once: a command holds a pair profile, whose
// default settings cost more to build than the call.
const CTableCommand& StepCommand()
{
    static const CTableCommand step = [] {
        CTableCommand command;
        command.m_verb = CV_STEP_FORWARD;
        return command;
    }();
    return step;
}

// A chart or leaf name as one word of the call log: "-" for none, no spaces.
std::string LogName(std::string name)
{
    // The log separates calls by blanks and CompareCallLogs splits on them, so a name with a space
    // in it would be read back as two calls.
    if (name.empty())
        return "-";
    for (char& c : name)
        if (c == ' ' || c == '\t')
            c = '_';
    return name;
}

// Each alternative's first breach, "alt 1: ...; alt 2: ...", or the one
// breach of a single record.
std::string Breaches(const CHandEvaluation& hand, const CMeaningList& alternatives)
{
    std::string text;
    for (int i = 0; i < alternatives.mSize(); ++i) {
        // An alternative without a breach is left out but keeps its number: if the second of three
        // is the one skipped, the text reads "alt 1: ...; alt 3: ...".
        const auto breach = CHandAgreement::mFirstBreach(hand, alternatives[i]);
        if (!breach)
            continue;
        if (!text.empty())
            text += "; ";
        if (alternatives.mSize() > 1)
            text += "alt " + std::to_string(i + 1) + ": ";
        text += CHandAgreement::mDescribe(*breach);
    }
    return text;
}

// One deal bid at the table, call by call, into the report.
class CDealCheck {
public:
    // Keeps references to the table, the report and the deal, so all three must outlive the
    // object. The deal must already be on the table.
    CDealCheck(CTableSupervisor& table, TChartCheckReport& report, long number, const CChartCheck::TDealt& dealt)
        : m_table(table), m_report(report), m_number(number), m_dealt(dealt)
    {
    }

    void mBid()
    {
        // Ends when the table leaves its auction states, when a call cannot be made or checked
        // further, or at MAX_CALLS, which bounds the loop whatever the table does.
        for (int step = 0; step < MAX_CALLS && mAuctionRunning(); ++step)
            if (!mOneCall())
                break;
        // A deal whose first call was refused has an empty line and is left out of the log, so a
        // comparison of logs passes over it.
        if (m_report.m_options.m_callLog != nullptr && !m_line.empty())
            *m_report.m_options.m_callLog << m_line << '\n';
    }

private:
    bool mAuctionRunning() const
    {
        return m_table.m_state == START_OF_AUCTION || m_table.m_state == DURING_AUCTION;
    }

    // `calls` is the number of calls before the one shown, and the seat follows from it: with East
    // (1) dealing and three calls made, (1 + 3) % 4 = 0, North.
    TCallExample mExample(int calls, TCall call, std::string why) const
    {
        TCallExample example;
        example.m_dealNumber = m_number;
        example.m_deal = DealText(m_dealt.m_deal);
        example.m_dealer = m_dealt.m_dealer;
        example.m_vulnerable = m_dealt.m_vulnerable;
        example.m_auction = AuctionText(m_table, calls);
        example.m_seat = (m_dealt.m_dealer + calls) % 4;
        example.m_hand = HandText(m_dealt.m_deal.mHand(example.m_seat));
        example.m_call = call;
        example.m_why = std::move(why);
        return example;
    }

    void mFailure(TChartTally& tally, int calls, TCall call, const std::string& what)
    {
        // Each failure is counted, but the examples stop at the limit of the options, so a chart
        // that throws on many deals does not swell the report.
        ++tally.m_failures;
        if (static_cast<int>(tally.m_failureExamples.size()) < m_report.m_options.m_examples)
            tally.m_failureExamples.push_back(mExample(calls, call, what));
    }

    // Makes the engine's call of the seat to act and checks it; false when
    // the deal cannot go on.
    bool mOneCall()
    {
        // Taken before the step, this is both the number of calls so far and the index the new
        // call will have in the table.
        const int i = m_table.m_callCount;
        CHandEvaluation before;
        try {
            // This has to precede the step, since afterwards another seat is to act and the
            // auction is one call longer. A throw here ends the deal, as there would be no hand to
            // check the call against.
            before = m_table.mEvaluateHand().value();
        } catch (const std::exception& e) {
            m_report.m_tableRefusals.push_back(mExample(i, PASS, std::string("evaluating the hand threw ") + e.what()));
            return false;
        }
        const int status = m_table.mProcessCommand(StepCommand()).second;
        // Success means no error and exactly one more call; otherwise m_calls[i] could not be
        // taken for the engine's call. The example therefore shows m_engineCall instead.
        if (status != TS_NO_ERROR || m_table.m_callCount != i + 1) {
            m_report.m_tableRefusals.push_back(
                mExample(i, m_table.m_engineCall, "the table refused the engine's call, status " + std::to_string(status)));
            return false;
        }
        ++m_report.m_calls;
        const TCall call = m_table.m_calls[i];
        const std::string& callFailure = m_table.m_callFailure;
        // Finding no chart is a normal outcome: the call is tallied under kNoChart and its reading
        // is checked like that of a chart's call.
        const bool noChart = callFailure == kNoComputeChart;
        const std::string& chart = noChart ? std::string(TChartCheckReport::kNoChart) : m_table.m_flowchartName;
        TChartTally& tally = m_report.m_charts[chart];
        ++tally.m_calls;
        // When the choice itself threw, the call counts as a failure of the chart and its reading
        // is not looked at. Returning true lets the auction go on from the call the table made
        // instead.
        if (!callFailure.empty() && !noChart) {
            mFailure(tally, i, call, "choosing the call threw \"" + callFailure + "\"");
            mLog(call, chart, "", '#');
            return true;
        }
        const std::string& readingFailure = m_table.m_readingFailure;
        // A call without an interpretation chart has no reading to contradict, so it is counted as
        // unread, which mFaults leaves out. This test must come before the general one below,
        // which would take the same text for a failure.
        if (readingFailure == kNoInterpretation) {
            ++tally.m_unread;
            mLog(call, chart, "", ' ');
            return true;
        }
        if (!readingFailure.empty()) {
            mFailure(tally, i, call, "reading the call threw \"" + readingFailure + "\"");
            mLog(call, chart, "", '#');
            return true;
        }

        const std::string path = noChart ? std::string() : m_table.m_flowchartPath;
        // The leaf is worked out by walking the chart's tree, so that is done once, when a path
        // first turns up; later calls on the path find the entry. Calls without a chart share the
        // empty path.
        auto [at, added] = tally.m_paths.try_emplace(path);
        TPathTally& pathTally = at->second;
        if (added)
            pathTally.m_leaf = noChart ? std::string() : LeafOfPath(m_table.m_flowchartName, path);
        ++pathTally.m_calls;
        const CMeaningList& reading = m_table.m_callInfos[i].m_alternatives;
        // Checks the evaluation made before the step against the reading stored with the call; the
        // alternatives' breaches are described only once the hand has failed here.
        if (CHandAgreement::mAgrees(before, reading)) {
            mLog(call, chart, pathTally.m_leaf, ' ');
            return true;
        }
        ++tally.m_outside;
        ++pathTally.m_outside;
        if (static_cast<int>(pathTally.m_examples.size()) < m_report.m_options.m_examples)
            pathTally.m_examples.push_back(mExample(i, call, Breaches(before, reading)));
        mLog(call, chart, pathTally.m_leaf, '!');
        return true;
    }

    // One call into the deal's line of the call log: "1H=Opening/Major1",
    // with '!' after a call outside its reading and '#' after one whose
    // choice or reading threw.
    void mLog(TCall call, const std::string& chart, const std::string& leaf, char mark)
    {
        std::ostream* log = m_report.m_options.m_callLog;
        if (log == nullptr)
            return;
        // The first logged call starts the line with number, dealer and deal, each ended by a tab,
        // the layout ReadDeal expects. A pass without a chart becomes "P=-/-", and a call outside
        // its reading "1H=Opening/Major1!".
        if (m_line.empty())
            m_line = std::to_string(m_number) + '\t' + kSeatLetters[m_dealt.m_dealer] + '\t' + DealText(m_dealt.m_deal) + '\t';
        else
            m_line += ' ';
        m_line += CallText(call) + '=' + LogName(chart == TChartCheckReport::kNoChart ? "" : chart) + '/' +
                  LogName(leaf);
        if (mark != ' ')
            m_line += mark;
    }

    CTableSupervisor& m_table;
    TChartCheckReport& m_report;
    long m_number;
    const CChartCheck::TDealt& m_dealt;
    std::string m_line;  // the deal's line of the call log
};

} // namespace

// Unread calls are no faults. Refusals belong to no chart, so they are added here but are missing
// from the sum for a single chart, which is 0 for a chart that made no calls.
long TChartCheckReport::mFaults() const
{
    long faults = 0;
    for (const auto& [name, tally] : m_charts)
        faults += tally.m_outside + tally.m_failures;
    return faults + static_cast<long>(m_tableRefusals.size());
}

long TChartCheckReport::mFaults(const std::string& chart) const
{
    const auto at = m_charts.find(chart);
    return at == m_charts.end() ? 0 : at->second.m_outside + at->second.m_failures;
}

const std::vector<TChartCheckProfile>& ChartCheckProfiles()
{
    // Side 2 in a slot means both pairs. A null system keeps the systems already chosen, so such a
    // profile can be combined with any of them.
    static const std::vector<TChartCheckProfile> profiles = {
        {"Inverted", nullptr, {{2, "ONE_MINOR_THREE_MINOR", "INVERTED_RAISES"}}},
        {"Leben", nullptr,
         {{2, "LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"}, {2, "LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED", "IS_ON"}}},
        {"Cappelle", nullptr, {{2, "DEFENSE_TO_1NT", "CAPPELLETTI"}}},
        {"Support", nullptr, {{2, "SUPPORT_DOUBLES", "IS_ON"}}},
        {"LOpening", "LA_MAJEURE", {}},
        {"FOpening", "FORUM_D", {}},
    };
    return profiles;
}

// The name must match exactly, case included. Profiles add up when applied in turn: their slots
// accumulate, while the last one with a system decides the system.
bool ApplyChartCheckProfile(TChartCheckOptions& options, const std::string& name)
{
    for (const TChartCheckProfile& profile : ChartCheckProfiles()) {
        if (name != profile.m_name)
            continue;
        if (profile.m_system != nullptr)
            options.m_systems = {profile.m_system, profile.m_system};
        options.m_slots.insert(options.m_slots.end(), profile.m_slots.begin(), profile.m_slots.end());
        return true;
    }
    return false;
}

CChartCheck::CChartCheck(const TChartCheckOptions& options) : m_options(options) {}

// Sets the verb and the deal's own fields and leaves the rest of the command as it was, which is
// what lets mRun use one command for the whole run.
void CChartCheck::TDealt::mPutOnTable(CTableCommand& command) const
{
    command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = m_deal;
    command.m_seat = m_dealer;
    command.m_vulnerableNS = m_vulnerable[NORTH_SOUTH];
    command.m_vulnerableEW = m_vulnerable[EAST_WEST];
}

CChartCheck::TDealt CChartCheck::mDealNumber(std::uint64_t seed, long number)
{
    // The state depends on seed and number alone, so any deal can be made again without those
    // before it. Changing this line, or the order of the draws below, changes the deals of every
    // seed and makes older call logs incomparable.
    std::uint64_t state = seed * 0xd1b54a32d192ed03ULL + static_cast<std::uint64_t>(number);
    NextRandom(state);
    int deck[52];
    for (int c = 0; c < 52; ++c)
        deck[c] = c;
    for (int c = 51; c > 0; --c)
        std::swap(deck[c], deck[RandomBelow(state, c + 1)]);
    TDealt dealt;
    // Places 0-12 go to player 0, 13-25 to player 1 and so on. Card number 30 becomes suit 30 / 13
    // = 2 and the rank bit 1 << 4 = 16.
    for (int c = 0; c < 52; ++c)
        dealt.m_deal.mAddCard(c / 13, TCard{deck[c] / 13, 1 << (deck[c] % 13)});
    dealt.m_dealer = RandomBelow(state, 4);
    // The four values are the four vulnerabilities, one bit for each side: 0 is neither, 1
    // North-South, 2 East-West, 3 both.
    const int vulnerability = RandomBelow(state, 4);
    dealt.m_vulnerable[NORTH_SOUTH] = (vulnerability & 1) != 0;
    dealt.m_vulnerable[EAST_WEST] = (vulnerability & 2) != 0;
    return dealt;
}

TChartCheckReport CChartCheck::mRun()
{
    TChartCheckReport report;
    report.m_options = m_options;
    // Built before the log is touched and the lock taken, so a refused system or slot throws
    // before anything has been written.
    const CFixedLenVecPartnership2<CPairProfile> profiles = Profiles(m_options);
    if (std::ostream* log = m_options.m_callLog) {
        *log << "# chartcheck call log: seed " << m_options.m_seed << ", North-South " << m_options.m_systems[NORTH_SOUTH]
             << ", East-West " << m_options.m_systems[EAST_WEST] << ", riskiness " << m_options.m_riskiness;
        for (const TChartCheckOptions::TSlot& slot : m_options.m_slots)
            *log << ", " << (slot.m_side == 0 ? "ns:" : slot.m_side == 1 ? "ew:" : "") << slot.m_slot << '='
                 << slot.m_value;
        *log << "\n# deal, dealer, deal (PBN), then each call as CALL=CHART/LEAF ('!' outside its reading, '#' threw)\n";
    }

    // Held until the run returns. Being declared before the table, it is released after the table
    // is destroyed.
    CEngineLock lock;
    const CFixedLenVecPlayer4<bool> computers;
    const bool recordPath = true;
    auto table = std::make_unique<CTableSupervisor>(CDealSource(0), 0, computers, profiles, 0, 0, false, computers,
                                                    recordPath);
    CTableCommand command;
    for (long number = 1; number <= m_options.m_deals; ++number) {
        const TDealt dealt = mDealNumber(m_options.m_seed, number);
        // The table is first moved off the previous deal, which may have been left in mid-auction;
        // mPutOnTable then overwrites the verb in the same command.
        command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        table->mProcessCommand(command);
        dealt.mPutOnTable(command);
        ++report.m_deals;
        // A refused deal is reported without auction or hand, and the run goes on. It still counts
        // in m_deals.
        if (table->mProcessCommand(command).second != TS_NO_ERROR) {
            TCallExample refused;
            refused.m_dealNumber = number;
            refused.m_deal = DealText(dealt.m_deal);
            refused.m_why = "the table refused the deal";
            report.m_tableRefusals.push_back(refused);
            continue;
        }
        CDealCheck(*table, report, number, dealt).mBid();
    }
    return report;
}
