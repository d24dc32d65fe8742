#pragma once

// The engine's calls against their own readings. Random deals from a seed
// are bid at a table where the computer plays all four seats, through the
// registered charts exactly as the table runs an auction; before each call
// the caller's hand is evaluated as the engine evaluates it for that call,
// and afterwards the hand is checked against the reading the table stored
// for the call (CHandAgreement). A call whose own reading excludes the hand
// that made it misdescribes that hand to partner and to the user.
//
// The tally is kept per chart and per path of the chart's tree (the yes/no
// path the frame records, which ends at one leaf), with the first examples
// of every path that let a call through outside its reading. Whatever a
// chart throws is caught by the table; the check reports it with its deal
// and auction and goes on with the next call.
//
// The charts checked are the ones linked into the program that runs the
// check (the flowcharts library).

#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CTableCommand;

struct TChartCheckOptions {
    std::uint64_t m_seed = 1;
    long m_deals = 10000;
    // The BIDDING_SYSTEM value of North-South and of East-West.
    std::array<std::string, 2> m_systems{"SAYC", "SAYC"};
    // Further convention slots, after the system: {side, slot, value}; side
    // 0 North-South, 1 East-West, 2 both.
    struct TSlot {
        int m_side = 2;
        std::string m_slot;
        std::string m_value;
    };
    std::vector<TSlot> m_slots;
    // The opening, preempting and overcalling riskiness of both sides.
    int m_riskiness = 0;
    // The first examples kept per path.
    int m_examples = 3;
    // Where each deal's calls are written, one line a deal (WriteCallLog's
    // format), for a comparison of two runs; none when null.
    std::ostream* m_callLog = nullptr;
};

// The named profiles that switch on the conventions, or play the systems,
// whose charts a plain run of the natural systems never reaches: "Inverted"
// (inverted minor raises), "Leben" (Lebensohl over 1NT and over a doubled
// weak two), "Cappelle" (Cappelletti against 1NT), "Support" (support
// doubles), "LOpening" (both sides La Majeure), "FOpening" (both sides
// Forum D). A profile is named after the chart it reaches.
struct TChartCheckProfile {
    const char* m_name;
    const char* m_system;  // both sides' system, or null to keep them
    std::vector<TChartCheckOptions::TSlot> m_slots;
};
const std::vector<TChartCheckProfile>& ChartCheckProfiles();

// Adds a profile to the options (its system replaces both sides', its slots
// follow those already given); false for a name no profile has.
bool ApplyChartCheckProfile(TChartCheckOptions& options, const std::string& name);

// Compares two call logs of one seed: for each deal bid differently, the
// first call that changed (deal, seat, hand, the auction before it, the call
// and chart/leaf before and after), then the changes counted by the leaves
// that made them. Returns the number of deals bid differently; throws
// std::runtime_error naming the line when a log is malformed or the two
// logs hold different deals under one number.
long CompareCallLogs(std::istream& before, std::istream& after, std::ostream& out);

// One call as the report shows it.
struct TCallExample {
    long m_dealNumber = 0;   // 1 for the first deal of the run
    std::string m_deal;      // PBN, North first
    TPlayer m_dealer = NORTH;
    CFixedLenVecPartnership2<bool> m_vulnerable;
    std::string m_auction;   // the calls before this one, "P 1H X"
    TPlayer m_seat = NORTH;
    std::string m_hand;      // "AKQ32.KQJ32.A2.-", spades first
    TCall m_call = PASS;
    // Why the hand is outside the reading: each alternative's first breach;
    // or what the engine threw.
    std::string m_why;
};

// The calls a chart chose along one path of its tree.
struct TPathTally {
    std::string m_leaf;      // the node where the path ends, "Minor2"
    long m_calls = 0;
    long m_outside = 0;
    std::vector<TCallExample> m_examples;
};

struct TChartTally {
    long m_calls = 0;        // calls chosen by the chart
    long m_outside = 0;      // ... for a hand their own reading excludes
    long m_unread = 0;       // ... that no interpretation chart read
    long m_failures = 0;     // the chart (or its reading) threw
    std::map<std::string, TPathTally> m_paths;  // by path
    std::vector<TCallExample> m_failureExamples;
};

struct TChartCheckReport {
    TChartCheckOptions m_options;
    long m_deals = 0;
    long m_calls = 0;
    // By the short name of the chart that chose the call; kNoChart for the
    // calls made where no chart applies (the engine passes there).
    std::map<std::string, TChartTally> m_charts;
    // The table refused a command of the check (an illegal engine call): the
    // deal was left there.
    std::vector<TCallExample> m_tableRefusals;

    static constexpr const char* kNoChart = "(no chart)";

    // Calls outside their reading plus failures, over all charts or one.
    long mFaults() const;
    long mFaults(const std::string& chart) const;
};

class CChartCheck {
public:
    explicit CChartCheck(const TChartCheckOptions& options);

    // Bids and checks the deals. Throws only for options no table can play
    // (std::invalid_argument naming the system or slot the settings refuse);
    // what the charts throw is in the report.
    TChartCheckReport mRun();

    // The deal of the given number (1 for the first) of a run from the seed:
    // the hands, the dealer and the vulnerability.
    struct TDealt {
        CDeal m_deal;
        TPlayer m_dealer = NORTH;
        CFixedLenVecPartnership2<bool> m_vulnerable;
        // Makes `command` the one that puts this deal on the table (the
        // caller keeps one command: it carries a whole pair profile).
        void mPutOnTable(CTableCommand& command) const;
    };
    static TDealt mDealNumber(std::uint64_t seed, long number);

private:
    TChartCheckOptions m_options;
};

// The report as text; with a chart name, only that chart's part.
void WriteChartCheckReport(std::ostream& out, const TChartCheckReport& report, const std::string& chart = "");

// The node at which the walk of the chart's tree along the path ends ("Minor2",
// "SwitchToSlam>Slam:Ask4NT" when a link hands the walk to another chart), or
// "?" when the chart is not built on the frame or the path does not fit it.
std::string LeafOfPath(const std::string& chart, const std::string& path);

// Texts of the report, in the notation of the tests.
std::string HandText(const CHand& hand);
std::string DealText(const CDeal& deal);
std::string CallText(TCall call);
