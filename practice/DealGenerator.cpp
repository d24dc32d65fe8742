#include "practice/DealGenerator.h"

#include "practice/ConstraintEvaluator.h"
#include "table/EngineLock.h"
#include "table/TableSupervisor.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

// The command record the slices send their commands with: only the verb and
// the deal number are ever set.
CTableCommand& SliceCommand()
{
    static CTableCommand command;
    return command;
}

void Send(CTableSupervisor& table, int verb)
{
    CTableCommand& command = SliceCommand();
    command.m_verb = verb;
    table.mProcessCommand(command);
}

} // namespace

// ---- CGeneratorSpec ----

CGeneratorSpec::CGeneratorSpec(const CDealSpec& spec, int leadingPasses)
    : m_dealer(((spec.m_sequence.m_firstSeat - leadingPasses) % 4 + 4) % 4),
      m_situations(spec.m_situations),
      m_expectedCalls(spec.m_expectedCalls),
      m_dealType(spec.m_dealType),
      m_isNearMiss(spec.m_isNearMiss),
      m_isHardDeal(spec.m_isHardDeal),
      m_headerFlag(spec.m_headerFlag),
      m_keyCallNumber(spec.m_keyCallNumber)
{
    if (!spec.m_sequence.m_calls.empty()) {
        m_calls.assign(leadingPasses, PASS);
        m_calls.insert(m_calls.end(), spec.m_sequence.m_calls.begin(), spec.m_sequence.m_calls.end());
    }
    for (const CHandConstraint* constraint : spec.m_constraints)
        (constraint->mNeedsEvaluation() ? m_evaluationConstraints : m_handConstraints).push_back(constraint);
}

// ---- CDealGenerator ----

CDealGenerator::CDealGenerator(const std::vector<CDealSpec>& patterns, int seed, short dealsPerKey,
                               const TPairProfiles& profiles, const std::vector<CDealSpec>& hardPatterns,
                               const CClock& clock)
    : m_seed(std::max(1, seed)), m_dealsPerKey(dealsPerKey), m_profiles(profiles), m_clock(clock)
{
    // Nothing to find (no deals wanted, or no deal pattern for the chosen
    // deal types): done at once, where the search would otherwise run on
    // over every numbered deal for ever.
    if (m_dealsPerKey <= 0 || patterns.empty()) {
        m_isDone = true;
        return;
    }

    {
        CEngineLock lock;
        // Measures remembered from an earlier run may have been counted
        // under other profiles.
        g_constraintEvaluator.mReset();
        CTableSupervisor& table = mGetTable();
        CTableCommand command;
        command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        table.mProcessCommand(command);
        command.m_verb = CV_CHANGE_PAIR_PROFILE;
        for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
            command.m_partnership = side;
            command.m_pairProfile = m_profiles[side];
            table.mProcessCommand(command);
        }
    }

    const std::vector<int> groups = mFormOptionGroups(patterns);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const CDealSpec& spec = patterns[i];
        m_wanted.emplace(TDealKey{spec.m_dealType, spec.m_isNearMiss, spec.m_isHardDeal}, m_dealsPerKey);
        for (int p = 0; p <= spec.m_sequence.m_leadingPasses; ++p) {
            CGeneratorSpec copy(spec, p);
            copy.m_optionGroup = groups[i];
            m_candidates[copy.m_dealer].push_back(std::move(copy));
        }
    }
    for (const CDealSpec& spec : hardPatterns) {
        for (int p = 0; p <= spec.m_sequence.m_leadingPasses; ++p) {
            CGeneratorSpec copy(spec, p);
            m_hard[copy.m_dealer].push_back(std::move(copy));
        }
    }
    mShareWantedCounts();
    for (const auto& [key, unserved] : m_unservedGroups)
        mKeepDealsForUnservedGroups(key);
}

// Near misses and trap deals are left out: they are the exceptions around
// a type's own deals, and their share is already set by the count sharing.
std::vector<int> CDealGenerator::mFormOptionGroups(const std::vector<CDealSpec>& patterns)
{
    using TRules = std::vector<TConventionalRule>;
    // The different sets of settings the ordinary patterns of each key
    // need, in the order first met.
    std::map<TDealKey, std::vector<TRules>, CKeyOrder> needs;
    for (const CDealSpec& spec : patterns) {
        if (spec.m_isNearMiss || spec.m_isHardDeal)
            continue;
        std::vector<TRules>& sets = needs[TDealKey{spec.m_dealType, false, false}];
        if (std::ranges::find(sets, spec.m_conventionalRules) == sets.end())
            sets.push_back(spec.m_conventionalRules);
    }

    std::vector<int> groups(patterns.size(), 0);
    for (const auto& [key, sets] : needs) {
        if (sets.size() < 2)
            continue;
        // What every pattern of the key needs: the practice itself.
        TRules common = sets.front();
        for (const TRules& rules : sets) {
            TRules both;
            std::ranges::set_intersection(common, rules, std::back_inserter(both));
            common = std::move(both);
        }
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            const CDealSpec& spec = patterns[i];
            if (spec.m_isNearMiss || spec.m_isHardDeal || spec.m_dealType != key.m_dealType
                || spec.m_conventionalRules == common)
                continue;
            groups[i] = static_cast<int>(std::ranges::find(sets, spec.m_conventionalRules) - sets.begin()) + 1;
            m_unservedGroups[key].insert(groups[i]);
        }
    }
    return groups;
}

void CDealGenerator::mKeepDealsForUnservedGroups(const TDealKey& key)
{
    const auto unserved = m_unservedGroups.find(key);
    const auto wanted = m_wanted.find(key);
    if (unserved == m_unservedGroups.end() || wanted == m_wanted.end()
        || wanted->second > static_cast<int>(unserved->second.size()))
        return;
    for (TSpecList& list : m_candidates)
        list.remove_if([&](const CGeneratorSpec& spec) {
            return spec.mKey() == key && !unserved->second.contains(spec.m_optionGroup);
        });
}

// Near misses and trap deals are the exception: where a type has them, the
// ordinary deals give up some of their count to them (a quarter to the trap
// deals, a half to the near misses).
void CDealGenerator::mShareWantedCounts()
{
    std::map<TDealKey, int, CKeyOrder> shared = m_wanted;
    for (auto& [key, count] : shared) {
        const int c = m_wanted.at(key);
        const TDealKey otherHard{key.m_dealType, key.m_isNearMiss, !key.m_isHardDeal};
        const TDealKey otherNearMiss{key.m_dealType, !key.m_isNearMiss, key.m_isHardDeal};
        if (m_wanted.contains(otherHard)) {
            if (!key.m_isHardDeal)
                count = c <= 1 ? 1 : c <= 3 ? c - 1 : c - c / 4;
            else
                count = std::max(1, c / 4);
        } else if (m_wanted.contains(otherNearMiss)) {
            count = !key.m_isNearMiss ? (c + 1) / 2 : std::max(1, c / 2);
        }
    }
    m_wanted = std::move(shared);
}

bool CDealGenerator::mKeyLess(const TDealKey& a, const TDealKey& b)
{
    return std::tie(a.m_dealType, a.m_isNearMiss, a.m_isHardDeal) <
           std::tie(b.m_dealType, b.m_isNearMiss, b.m_isHardDeal);
}

CTableSupervisor& CDealGenerator::mGetTable()
{
    static CTableSupervisor table(CDealSource(0), 0, CFixedLenVecPlayer4<bool>(false), TPairProfiles(), 0, 0,
                                  false, CFixedLenVecPlayer4<bool>(false), false);
    return table;
}

void CDealGenerator::mGenerate(int budget)
{
    if (m_isDone)
        return;
    CEngineLock lock;
    const std::int64_t start = m_clock.mNowMs();
    do {
        mTestCandidate();
    } while (!m_isDone && m_clock.mNowMs() - start < budget);
}

CPracticeDeal CDealGenerator::mGetDeal(int index) const
{
    if (index < 0 || index >= mGetValidCount())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_deals[index];
}

void CDealGenerator::mTestCandidate()
{
    const int m = (m_seed - 1) % 4;
    TSpecList& list = m_candidates[m];
    if (!list.empty()) {
        CTableSupervisor& table = mGetTable();
        mDealSeed(table);
        const CGeneratorSpec* match = mFindMatch(table, list, m_setAside[m]);
        list.splice(list.end(), m_setAside[m]);

        if (match != nullptr && !match->m_isNearMiss && !match->m_isHardDeal && !m_hard[m].empty()) {
            mDealSeed(table);
            if (mFindMatch(table, m_hard[m], m_hardSetAside[m]) != nullptr)
                match = nullptr;
            m_hard[m].splice(m_hard[m].end(), m_hardSetAside[m]);
        }
        if (match != nullptr)
            mRecord(*match);
    }
    ++m_testedCount;
    m_seed = m_seed == INT_MAX ? 1 : m_seed + 1;
}

int CDealGenerator::mNormaliseSeed(int seed)
{
    if (seed < 0)
        seed = seed == INT_MIN ? INT_MAX : -seed;
    return seed == 0 ? 1 : seed;
}

void CDealGenerator::mDealSeed(CTableSupervisor& table)
{
    Send(table, CV_SKIP_TO_NEXT_DEAL);
    SliceCommand().m_oldDealNumber = m_seed;
    Send(table, CV_NEXT_DEAL_SPECIFIED);
}

const CGeneratorSpec* CDealGenerator::mFindMatch(CTableSupervisor& table, TSpecList& list, TSpecList& setAside)
{
    auto setAsideSpec = [&](TSpecList::iterator it) {
        const auto next = std::next(it);
        setAside.splice(setAside.end(), list, it);
        return next;
    };

    // The hands first: no bidding for a deal whose hands cannot do.
    for (auto it = list.begin(); it != list.end();) {
        if (!mConstraintsHold(table, it->m_handConstraints, false)) {
            it = setAsideSpec(it);
        } else if (it->mHasSequence()) {
            ++it;
        } else if (mConstraintsHold(table, it->m_evaluationConstraints, true)) {
            return &*it;
        } else {
            it = setAsideSpec(it);
        }
    }

    // Then one auction for every deal pattern left, call by call; each
    // drops out at its first call the engine does not make.
    while (!list.empty() && table.m_auctionRunning) {
        const int before = table.mGetCallCount();
        Send(table, CV_STEP_FORWARD);
        const int n = table.mGetCallCount();
        if (n == before)
            break; // the engine's call was refused; the auction cannot go on
        const TCall call = table.mGetCallArray(n - 1);
        for (auto it = list.begin(); it != list.end();) {
            const TCall wanted = it->m_calls[n - 1];
            if (wanted != NO_CALL && wanted != call) {
                it = setAsideSpec(it);
            } else if (static_cast<int>(it->m_calls.size()) > n) {
                ++it;
            } else if (mConstraintsHold(table, it->m_evaluationConstraints, true)) {
                return &*it;
            } else {
                it = setAsideSpec(it);
            }
        }
    }
    return nullptr;
}

bool CDealGenerator::mConstraintsHold(CTableSupervisor& table, std::vector<const CHandConstraint*>& constraints,
                                      bool withEvaluation)
{
    const CHandEvaluation noEvaluation;
    for (auto it = constraints.begin(); it != constraints.end(); ++it) {
        const bool holds =
            withEvaluation ? (*it)->mCheck(table.m_currentDeal, m_seed, m_profiles,
                                           table.mEvaluateHand().value_or(noEvaluation), table.m_vulnerable)
                           : (*it)->mCheck(table.m_currentDeal, m_seed, m_profiles, noEvaluation, table.m_vulnerable);
        if (!holds) {
            std::iter_swap(it, constraints.begin());
            return false;
        }
    }
    return true;
}

void CDealGenerator::mRecord(const CGeneratorSpec& match)
{
    const TDealKey key = match.mKey();
    const auto wanted = m_wanted.find(key);
    if (wanted == m_wanted.end())
        return;
    m_deals.push_back(mMakeDeal(match));
    if (const auto groups = m_unservedGroups.find(key); groups != m_unservedGroups.end())
        groups->second.erase(match.m_optionGroup);
    if (--wanted->second > 0) {
        // The match itself may go here: it must not be read after this.
        mKeepDealsForUnservedGroups(key);
        return;
    }

    m_wanted.erase(wanted);
    if (m_wanted.empty()) {
        m_isDone = true;
        return;
    }
    // The match itself goes here too: it must not be read after this.
    for (TSpecList& list : m_candidates)
        list.remove_if([&](const CGeneratorSpec& spec) { return spec.mKey() == key; });
}

CPracticeDeal CDealGenerator::mMakeDeal(const CGeneratorSpec& match) const
{
    CPracticeDeal deal;
    deal.m_dealNumber = m_seed;
    deal.m_secondNumber = 0;
    deal.m_dealType = match.m_dealType;
    deal.m_isNearMiss = match.m_isNearMiss;
    deal.m_isHardDeal = match.m_isHardDeal;
    deal.m_keyCallNumber = match.m_keyCallNumber;
    for (const TFeedbackRuleList* rules : match.m_situations)
        deal.m_feedbackRules.push_back(rules != nullptr ? *rules : TFeedbackRuleList());

    // The user's calls stand every four calls back from the last one of the
    // auction; a near miss or trap deal expects its own call for the key
    // call instead of the one the engine bid.
    const int k = std::max(0, match.m_keyCallNumber);
    const int length = static_cast<int>(match.m_calls.size());
    auto callAt = [&](int position) { return position >= 0 ? match.m_calls[position] : NO_CALL; };
    deal.m_expectedCalls.assign(k, NO_CALL);
    if (k > 0) {
        int last = length - 1;
        if (match.m_isNearMiss || match.m_isHardDeal) {
            if (k <= static_cast<int>(match.m_expectedCalls.size()))
                deal.m_expectedCalls[k - 1] = match.m_expectedCalls[k - 1];
            last -= 4;
            for (int j = 0; j <= k - 2; ++j)
                deal.m_expectedCalls[k - 2 - j] = callAt(last - 4 * j);
        } else {
            for (int j = 0; j <= k - 1; ++j)
                deal.m_expectedCalls[k - 1 - j] = callAt(last - 4 * j);
        }
    }

    // Rounds of the user's calls before the key call that are judged too.
    const int judgedLength = std::max(0, match.m_headerFlag ? length - 1 : length);
    deal.m_judgedRoundCount = judgedLength / 4 - match.m_keyCallNumber + 1;
    return deal;
}
