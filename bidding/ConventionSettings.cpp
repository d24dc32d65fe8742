/*
 * Holds one value per bidding convention slot and keeps the combination consistent. Changes go
 * through mSetSlot, which checks the pair, stores the value, releases the locks and exclusions
 * that rested on the old one and walks two consequence tables, whose rows call mSetSlot again for
 * other slots. Single sets, lists of sets, the text block and the card and catalogue numbers share
 * this path. A refused set throws to its caller, while settings errors inside the table walks are
 * counted and absorbed. Reading works on a separate object, so a failed read changes nothing.
 */
#include "bidding/ConventionSettings.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace conventiontables;

namespace {

// One count for the whole process, shared by the settings objects; atomic, so that objects on
// different threads can raise it without a data race.
std::atomic<std::uint64_t> s_absorbedFailures{0};

// A cascade of nested sets ends long before this; going deeper would mean
// the tables feed back into themselves.
constexpr int kMaxNesting = 64;

const char* ErrorText(CConventionSettingsError::TKind kind)
{
    switch (kind) {
    case CConventionSettingsError::SLOT_OR_VALUE_OUT_OF_RANGE:
        return "out of range";
    case CConventionSettingsError::PAIR_DOES_NOT_EXIST:
        return "The slot-value pair does not exist";
    case CConventionSettingsError::PAIR_NOT_SELECTABLE:
        return "The slot-value pair is not selectable";
    case CConventionSettingsError::LINE_TOO_LONG:
        return "a line is too long";
    // Breaks out to the text after the switch, so a kind outside the enumeration also gets a valid
    // string.
    case CConventionSettingsError::NAME_NOT_MATCHED:
        break;
    }
    return "Could not match the string";
}

// An operator other than HOLDS asks for a difference: with value 3, HOLDS accepts just 3, while
// the other accepts 2 or 4 but not 3.
bool Holds(int op, int actual, int value)
{
    return op == HOLDS ? actual == value : actual != value;
}

// The pair rows of each slot: [first, end).
struct TSlotRows {
    std::array<int, NUM_CONVENTION_SLOTS> m_first{};
    std::array<int, NUM_CONVENTION_SLOTS> m_end{};
};

// Built once, on first use, by a scan of the pair table from its last row to its first. The first
// row met for a slot fixes its end and later ones lower its start, so rows 4, 5 and 6 give [4, 7).
// The rows of a slot must stand together in the table, or the range would take in rows of other
// slots. A slot without rows keeps [0, 0), an empty range.
const TSlotRows& SlotRows()
{
    static const TSlotRows rows = [] {
        TSlotRows r;
        r.m_first.fill(0);
        r.m_end.fill(0);
        for (int row = NUM_CONVENTION_PAIRS - 1; row >= 0; --row) {
            const int slot = kConventionPairs[row].m_slot;
            // Zero can stand for "not set yet", because a real end is at least 1.
            if (r.m_end[slot] == 0)
                r.m_end[slot] = row + 1;
            r.m_first[slot] = row;
        }
        return r;
    }();
    return rows;
}

// Counts the nesting of the set in progress, also when it leaves by a throw.
class CNesting {
public:
    explicit CNesting(int& depth) : m_depth(depth)
    {
        if (++m_depth > kMaxNesting) {
            // A constructor that throws gets no destructor call, so the count is taken back here.
            // Level 64 still passes and level 65 throws.
            --m_depth;
            // A plain std::out_of_range passes the CConventionSettingsError handlers of the table
            // walks, so it reaches the outside caller instead of being absorbed.
            throw std::out_of_range("CConventionSettings::mSetSlot()");
        }
    }
    ~CNesting() { --m_depth; }
    CNesting(const CNesting&) = delete;
    CNesting& operator=(const CNesting&) = delete;

private:
    int& m_depth;
};

// ---- The text block ----

constexpr std::size_t kMaxLineLength = 254;
constexpr std::string_view kStartMarker = "#START_BIDDING_CONVENTIONS";
constexpr std::string_view kEndMarker = "#END_BIDDING_CONVENTIONS";
constexpr const char* kLineEnd = "\r\n";

// One line up to its line feed, without a trailing carriage return. A line
// longer than the limit is consumed to its end and reported as overlong, so
// neither it nor its tail is ever read as a line. False at the end of input.
bool ReadLine(std::istream& in, std::string& line, bool& overlong)
{
    line.clear();
    overlong = false;
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n')
            break;
        // One character beyond the limit is kept so that a trailing carriage return can still be
        // recognised. A line of 254 characters plus the return stores 255, loses the return below
        // and passes; 255 other characters stay at 255 and are reported as overlong.
        if (line.size() <= kMaxLineLength)
            line.push_back(static_cast<char>(c));
        else
            overlong = true;
    }
    if (!overlong && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kMaxLineLength)
        overlong = true;
    // True also for an empty line and for a last line without a line feed, since a character was
    // read in both cases.
    return any;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // Without this return a blank text would make substr throw, as npos lies past its end.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The names are copies, because the buffer they are cut from is overwritten by the next line read.
struct TBlockLine {
    std::string m_slotName;
    std::string m_valueName;
    int m_line = 0; // counted from the first line of the input
};

// A line of the input too long to be read, by its number.
class CLineTooLong final : public CConventionSettingsError {
public:
    explicit CLineTooLong(int line)
        : CConventionSettingsError(LINE_TOO_LONG),
          m_text("line " + std::to_string(line) + " is longer than " + std::to_string(kMaxLineLength) + " characters")
    {
    }
    // The text belongs to the exception, so the returned pointer is valid as long as the exception
    // lives.
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

// The slot lines of the block, in file order: everything between the start
// marker and the end marker (or the end of the input). A line too long to
// be read ends the reading: what it held cannot be known, and the block
// would be read without it.
std::vector<TBlockLine> ReadBlockLines(std::istream& in)
{
    std::vector<TBlockLine> lines;
    bool open = false;
    std::string raw;
    bool overlong = false;
    int number = 0;
    while (ReadLine(in, raw, overlong)) {
        ++number;
        // Tested before the markers, so an overlong line ahead of the start marker ends the
        // reading too.
        if (overlong)
            throw CLineTooLong(number);
        std::string_view text = raw;
        // A semicolon starts a remark. Without one, find gives npos and substr keeps the whole
        // line.
        text = Trim(text.substr(0, text.find(';')));
        if (text.empty())
            continue;
        if (text == kStartMarker) {
            open = true;
            continue;
        }
        // Reading stops with this line, and whatever follows it stays in the stream.
        if (text == kEndMarker)
            break;
        if (!open)
            continue;
        // The first word is the slot name and the last word the value name; words between them are
        // dropped. With "A", two tabs and "B", the gaps are at 1 and 2, which gives "A" and "B". A
        // single word serves as both names.
        const auto firstGap = text.find_first_of(" \t");
        const auto lastGap = text.find_last_of(" \t");
        if (firstGap == std::string_view::npos)
            lines.push_back({std::string(text), std::string(text), number});
        else
            lines.push_back({std::string(text.substr(0, firstGap)), std::string(text.substr(lastGap + 1)), number});
    }
    return lines;
}

// Applies the sets in the order given. A set refused because another
// setting holds its slot is tried again after the others, pass after pass,
// for a state the user reached in another order can need a later slot to
// release an earlier one. Any other refusal, or sets still refused when a
// pass makes no progress, end the work with the error.
template <class TItem, class TSetOne>
void ApplyInPasses(const std::vector<TItem>& items, const TSetOne& setOne)
{
    // These point into the caller's list, which must stay alive and unchanged until the passes
    // end.
    std::vector<const TItem*> pending;
    for (const TItem& item : items)
        pending.push_back(&item);
    // Another pass follows only when the last one applied something, so n sets need at most n
    // passes. If the second of two sets frees the first, pass one refuses one of two and pass two
    // applies it.
    while (!pending.empty()) {
        std::vector<const TItem*> refused;
        for (const TItem* item : pending) {
            try {
                setOne(*item);
            } catch (const CConventionSettingsError& e) {
                if (e.mKind() != CConventionSettingsError::PAIR_NOT_SELECTABLE)
                    throw;
                refused.push_back(item);
            }
        }
        // Equal counts mean that this pass applied nothing, so another would meet the same
        // refusals. Sets applied earlier stay applied; a caller that needs all or nothing works on
        // a copy, as mReadSection does.
        if (refused.size() == pending.size())
            throw CConventionSettingsError(CConventionSettingsError::PAIR_NOT_SELECTABLE);
        pending.swap(refused);
    }
}

// A name of a block's line that the settings do not know: the fixed text
// followed by the name and its line.
class CNameNotMatched final : public CConventionSettingsError {
public:
    // The call to what() is qualified to get the base text. Unqualified, it would reach the
    // override below, which reads m_text before it is built.
    CNameNotMatched(const std::string& name, int line)
        : CConventionSettingsError(NAME_NOT_MATCHED),
          m_text(std::string(CConventionSettingsError::what()) + " \"" + name + "\" on line " + std::to_string(line))
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

// The lines of a block, in file order.
void ApplyBlockLines(CConventionSettings& settings, const std::vector<TBlockLine>& lines)
{
    ApplyInPasses(lines, [&settings](const TBlockLine& line) {
        try {
            settings.mSetSlotByName(line.m_slotName, line.m_valueName);
        } catch (const CConventionSettingsError& e) {
            // Other errors pass unchanged, because ApplyInPasses must see PAIR_NOT_SELECTABLE to
            // try the line again.
            if (e.mKind() != CConventionSettingsError::NAME_NOT_MATCHED)
                throw;
            // The name not matched (the value is looked up first) and its
            // line.
            const std::string& name =
                std::find(std::begin(kConventionValueNames), std::end(kConventionValueNames), line.m_valueName) ==
                        std::end(kConventionValueNames)
                    ? line.m_valueName
                    : line.m_slotName;
            throw CNameNotMatched(name, line.m_line);
        }
    });
}

} // namespace

CConventionSettingsError::CConventionSettingsError(TKind kind) : CTextError(ErrorText(kind)), m_kind(kind) {}

CConventionSettings::CConventionSettings()
{
    mReset();
}

std::uint64_t CConventionSettings::mAbsorbedFailureCount()
{
    return s_absorbedFailures.load();
}

// ---- Setting slots ----

void CConventionSettings::mReset()
{
    // Everything is cleared before the first default is set, for a leftover lock or exclusion
    // could refuse a default.
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        m_slotValues[slot] = IGNORED;
        m_slotDependencies[slot].clear();
    }
    for (int row = 0; row < NUM_CONVENTION_PAIRS; ++row) {
        m_selectable[row] = true;
        m_pairDependencies[row].clear();
    }
    // The slots now hold IGNORED, so mSetSlot sees a change and runs the consequences, unless the
    // default is IGNORED itself. The last argument is true because a change of system would
    // otherwise lead through mSetSystem back into this method. A default refused at its turn
    // throws out of here.
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot)
        mSetSlot(slot, kConventionDefaults[slot], true);
}

void CConventionSettings::mSetSlotsInPasses(const std::vector<std::pair<int, int>>& slotValues)
{
    // A set that changes the system resets the other slots, so it has to come first in the list if
    // the other sets are to last.
    ApplyInPasses(slotValues,
                  [this](const std::pair<int, int>& set) { mSetSlot(set.first, set.second, false); });
}

void CConventionSettings::mSetSystem(int value)
{
    // The reset installs the default system, so the wanted one is set afterwards. Passing true
    // keeps mSetSlot from calling this method again; if the value is already held, the second call
    // returns at once.
    mReset();
    mSetSlot(BIDDING_SYSTEM, value, true);
}

// Returns true or throws. The checks come before the first write, so a set refused by them leaves
// the settings as they were.
bool CConventionSettings::mSetSlot(int slot, int value, bool keepOtherSlots)
{
    if (slot < 0 || slot >= NUM_CONVENTION_SLOTS || value < 0 || value >= NUM_CONVENTION_VALUES)
        throw CConventionSettingsError(CConventionSettingsError::SLOT_OR_VALUE_OUT_OF_RANGE);
    // A value already held is accepted even in a locked slot, so a second table row may force the
    // same value. This return also ends cascades whose rows lead back to a slot already set.
    if (m_slotValues[slot] == value)
        return true;
    const int row = mFindPair(slot, value);
    if (row < 0)
        throw CConventionSettingsError(CConventionSettingsError::PAIR_DOES_NOT_EXIST);
    if (!m_selectable[row])
        throw CConventionSettingsError(CConventionSettingsError::PAIR_NOT_SELECTABLE);

    CNesting nesting(m_depth);
    // Stored before the tables run, because nested sets and the two-condition rules read
    // m_slotValues.
    m_slotValues[slot] = value;
    // A new system discards every earlier choice, not only the conflicting
    // ones; the consequences of the system slot then run once more below.
    if (slot == BIDDING_SYSTEM && !keepOtherSlots)
        mSetSystem(value);
    // The release comes first: a lock resting on the old value could otherwise refuse a set that
    // the new value demands.
    mRelease(slot, value);
    mApplyImplications(slot, value);
    mApplyRules(slot, value);
    return true;
}

// Drops every lock and exclusion that rested on the slot's old value.
void CConventionSettings::mRelease(int slot, int value)
{
    // An entry fails when one of its conditions names this slot and no longer holds; conditions on
    // other slots are not looked at. An entry asking for slot 2 at 5 and slot 7 at 1 goes when
    // slot 2 becomes 6, and stays when slot 9 changes.
    const auto fails = [slot, value](const TDependency& entry) {
        return std::any_of(entry.begin(), entry.end(), [slot, value](const TCondition& c) {
            return c.m_slot == slot && !Holds(c.m_operator, value, c.m_value);
        });
    };
    const TSlotRows& rows = SlotRows();
    for (int s = 0; s < NUM_CONVENTION_SLOTS; ++s) {
        TDependencyList& list = m_slotDependencies[s];
        if (list.empty())
            continue;
        // The rows reopen when the last lock on the slot has gone, except those with an exclusion
        // of their own.
        if (std::erase_if(list, fails) > 0 && list.empty()) {
            for (int row = rows.m_first[s]; row < rows.m_end[s]; ++row) {
                if (m_pairDependencies[row].empty())
                    m_selectable[row] = true;
            }
        }
    }
    // The counterpart for single pairs, which stay shut while their slot is locked. Together the
    // loops keep the rule that a pair is selectable exactly when its slot has no lock and the pair
    // no exclusion. If both go in one call, the row is opened here.
    for (int row = 0; row < NUM_CONVENTION_PAIRS; ++row) {
        TDependencyList& list = m_pairDependencies[row];
        if (list.empty())
            continue;
        if (std::erase_if(list, fails) > 0 && list.empty() &&
            m_slotDependencies[kConventionPairs[row].m_slot].empty())
            m_selectable[row] = true;
    }
}

void CConventionSettings::mExcludePair(int slot, int value, TDependency entry)
{
    // The pair has to exist, since its row is used as an index straight away.
    const int row = mFindPair(slot, value);
    m_pairDependencies[row].push_back(std::move(entry));
    m_selectable[row] = false;
}

void CConventionSettings::mLockSlot(int slot, TDependency entry)
{
    // Several locks can rest on one slot, equal ones included, and mRelease reopens it after the
    // last has gone. The value held becomes unselectable too, so callers that ask about
    // availability must also look at what the slot holds.
    m_slotDependencies[slot].push_back(std::move(entry));
    const TSlotRows& rows = SlotRows();
    for (int row = rows.m_first[slot]; row < rows.m_end[slot]; ++row)
        m_selectable[row] = false;
}

// A nested set that fails ends the walk of its table; the set that caused it
// has already been stored and stands.
void CConventionSettings::mApplyImplications(int slot, int value)
{
    try {
        // Take a FORCE row that ties slot 2 at 5 to slot 4 at 1. Setting slot 2 to 5 sets slot 4
        // to 1 and locks it. Setting slot 2 to 6 later drops the lock in mRelease, but that alone
        // does not move slot 4 from 1.
        for (const TImplication& r : kImplications) {
            if (r.m_slotA != slot || !Holds(r.m_operator, value, r.m_valueA))
                continue;
            const TDependency entry{{r.m_slotA, r.m_operator, r.m_valueA}};
            switch (r.m_action) {
            case EXCLUDE:
                // A slot that holds the excluded value is first moved to the row's third value. If
                // that move is refused, the throw skips the exclusion as well.
                if (m_slotValues[r.m_slotB] == r.m_valueB)
                    mSetSlot(r.m_slotB, r.m_valueC, false);
                mExcludePair(r.m_slotB, r.m_valueB, entry);
                break;
            case FORCE:
                // The set has to precede the lock, which shuts all rows of the slot, the forced
                // one included.
                mSetSlot(r.m_slotB, r.m_valueB, false);
                mLockSlot(r.m_slotB, entry);
                break;
            default:
                // No dependency is recorded for the remaining actions, so this value is a
                // suggestion that a later set may change.
                mSetSlot(r.m_slotB, r.m_valueC, false);
                break;
            }
        }
    } catch (const CConventionSettingsError&) {
        // The error stops here, so the set that started the walk still succeeds and this count is
        // what shows that a consequence was missed.
        ++s_absorbedFailures;
    }
}

void CConventionSettings::mApplyRules(int slot, int value)
{
    try {
        for (const TRule& r : kRules) {
            // A rule is tried when the slot just set is on either side of it, and the other side
            // is read from the stored values. For slot 2 at 5 and slot 7 at 1, setting slot 7 to 1
            // fires the rule only if slot 2 holds 5 by then.
            const bool applies =
                (slot == r.m_slotA && Holds(r.m_operatorA, value, r.m_valueA) &&
                 Holds(r.m_operatorB, m_slotValues[r.m_slotB], r.m_valueB)) ||
                (slot == r.m_slotB && Holds(r.m_operatorB, value, r.m_valueB) &&
                 Holds(r.m_operatorA, m_slotValues[r.m_slotA], r.m_valueA));
            if (!applies)
                continue;
            // Both conditions go into the entry, so it is released as soon as either of them stops
            // holding.
            const TDependency entry{{r.m_slotA, r.m_operatorA, r.m_valueA},
                                    {r.m_slotB, r.m_operatorB, r.m_valueB}};
            switch (r.m_action) {
            case EXCLUDE:
                if (m_slotValues[r.m_slotC] == r.m_valueC) {
                    mSetSlot(r.m_slotC, r.m_valueD, false);
                    mExcludePair(r.m_slotC, r.m_valueC, entry);
                }
                break;
            case FORCE:
                mSetSlot(r.m_slotC, r.m_valueC, false);
                mLockSlot(r.m_slotC, entry);
                break;
            default:
                mSetSlot(r.m_slotC, r.m_valueD, false);
                break;
            }
        }
    } catch (const CConventionSettingsError&) {
        ++s_absorbedFailures;
    }
}

// ---- Queries ----

int CConventionSettings::mFindPair(int slot, int value) const
{
    // The value needs no range test: one that is outside the table matches no row and gives -1.
    if (slot < 0 || slot >= NUM_CONVENTION_SLOTS)
        return -1;
    const TSlotRows& rows = SlotRows();
    for (int row = rows.m_first[slot]; row < rows.m_end[slot]; ++row) {
        if (kConventionPairs[row].m_value == value)
            return row;
    }
    return -1;
}

bool CConventionSettings::mIsSelectable(int slot, int value) const
{
    const int row = mFindPair(slot, value);
    // A pair that does not exist counts as not selectable, not as an error.
    return row >= 0 && m_selectable[row];
}

int CConventionSettings::mMatchSlotName(std::string_view name)
{
    // The position in the name table is the slot number, and the match is exact, including case.
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        if (kConventionSlotNames[slot] == name)
            return slot;
    }
    throw CConventionSettingsError(CConventionSettingsError::NAME_NOT_MATCHED);
}

int CConventionSettings::mMatchValueName(std::string_view name)
{
    for (int value = 0; value < NUM_CONVENTION_VALUES; ++value) {
        if (kConventionValueNames[value] == name)
            return value;
    }
    throw CConventionSettingsError(CConventionSettingsError::NAME_NOT_MATCHED);
}

std::string_view CConventionSettings::mGetSlotName(int slot)
{
    if (slot < 0 || slot >= NUM_CONVENTION_SLOTS)
        throw std::out_of_range("CConventionSettings::mGetSlotName");
    return kConventionSlotNames[slot];
}

std::string_view CConventionSettings::mGetValueName(int value)
{
    if (value < 0 || value >= NUM_CONVENTION_VALUES)
        throw std::out_of_range("CConventionSettings::mGetValueName");
    return kConventionValueNames[value];
}

void CConventionSettings::mSetSlotByName(std::string_view slotName, std::string_view valueName)
{
    // The value is looked up first, and ApplyBlockLines relies on this order to report the right
    // name when both are unknown.
    const int value = mMatchValueName(valueName);
    const int slot = mMatchSlotName(slotName);
    mSetSlot(slot, value, false);
}

TCall CConventionSettings::mGetNegativeDoubleLimitCall() const
{
    // The calls returned fit 16 times the level plus 1 for diamonds, 2 for hearts and 3 for
    // spades: 2S is 32 + 3 = 35 and 4D is 64 + 1 = 65. Other settings give PASS.
    switch (m_slotValues[NEGATIVE_DOUBLE_LIMIT]) {
    case NEGATIVE_DOUBLE_LIMIT_2S:
        return 35;
    case NEGATIVE_DOUBLE_LIMIT_3D:
        return 49;
    case NEGATIVE_DOUBLE_LIMIT_3H:
        return 50;
    case NEGATIVE_DOUBLE_LIMIT_3S:
        return 51;
    case NEGATIVE_DOUBLE_LIMIT_4D:
        return 65;
    case NEGATIVE_DOUBLE_LIMIT_4H:
        return 66;
    case NEGATIVE_DOUBLE_LIMIT_4S:
        return 67;
    default:
        return PASS;
    }
}

// The 1NT ranges run in steps of one point from 10-12 (ONE_NT_10_12) to
// 16-18; anything else counts as 16-18.
int CConventionSettings::mGet1NTRangeLow() const
{
    const int v = m_slotValues[ONE_NT_OPENING_RANGE];
    // Relies on consecutive values for the ranges: ONE_NT_15_17 lies 5 above ONE_NT_10_12, which
    // gives 10 + 5 = 15.
    return v >= ONE_NT_10_12 && v <= ONE_NT_15_17 ? 10 + (v - ONE_NT_10_12) : 16;
}

int CConventionSettings::mGet1NTRangeHigh() const
{
    return mGet1NTRangeLow() + 2;
}

namespace {
struct TTwoNTRange {
    int m_value;
    int m_low;
    int m_high;
};
// The ranges are one or two points wide, so their ends are listed here and not computed as for
// 1NT.
constexpr TTwoNTRange kTwoNTRanges[] = {
    {TWO_NT_19_20, 19, 20}, {TWO_NT_19_21, 19, 21}, {TWO_NT_20_21, 20, 21},
    {TWO_NT_20_22, 20, 22}, {TWO_NT_21_22, 21, 22}, {TWO_NT_21_23, 21, 23},
    {TWO_NT_22_23, 22, 23}, {TWO_NT_22_24, 22, 24},
};
// Any other value counts as 23-24.
constexpr TTwoNTRange kTwoNTFallThrough{TWO_NT_23_24, 23, 24};

const TTwoNTRange& TwoNTRange(int value)
{
    for (const TTwoNTRange& r : kTwoNTRanges) {
        if (r.m_value == value)
            return r;
    }
    return kTwoNTFallThrough;
}
} // namespace

int CConventionSettings::mGet2NTRangeLow() const
{
    return TwoNTRange(m_slotValues[TWO_NT_OPENING_RANGE]).m_low;
}

int CConventionSettings::mGet2NTRangeHigh() const
{
    return TwoNTRange(m_slotValues[TWO_NT_OPENING_RANGE]).m_high;
}

// ---- The text block and its files ----

void CConventionSettings::mReadSection(std::istream& in)
{
    const std::vector<TBlockLine> lines = ReadBlockLines(in);
    // The lines are applied to a copy that replaces this object only when all of them have
    // succeeded. Slots the block does not name start from their current values, though the tables
    // may still move them.
    CConventionSettings work(*this);
    ApplyBlockLines(work, lines);
    *this = work;
}

void CConventionSettings::mWriteSection(std::ostream& out) const
{
    out << kLineEnd << kStartMarker << kLineEnd;
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        const std::string_view name = kConventionSlotNames[slot];
        // Lines up the values at column 48 with tab stops of eight: a name of 10 characters gets
        // 45 / 8 = 5 tabs and one of 20 gets 35 / 8 = 4. The std::max below keeps a negative count
        // from turning into a huge unsigned length.
        const int tabs = (55 - static_cast<int>(name.size())) / 8;
        out << name << std::string(static_cast<std::size_t>(std::max(tabs, 0)), '\t')
            << kConventionValueNames[m_slotValues[slot]] << kLineEnd;
    }
    out << kEndMarker << kLineEnd << kLineEnd;
}

bool CConventionSettings::mReadFile(const std::filesystem::path& fileName)
{
    // Far more than a pair profile holds. A named pipe, a device or a folder
    // is not read at all.
    constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    std::string bytes;
    // False means that the file was not read. A file that is read but has a bad line makes
    // mReadSection throw instead.
    if (NRegularFile::mRead(fileName, bytes, kMaxFileBytes) != NRegularFile::TRead::kRead)
        return false;
    std::istringstream in(std::move(bytes));
    // Starts from the defaults, so slots missing from the file do not inherit the current values
    // as they do in mReadSection. A throw leaves this object untouched.
    CConventionSettings fresh;
    fresh.mReadSection(in);
    *this = fresh;
    return true;
}

bool CConventionSettings::mWriteFile(const std::filesystem::path& fileName) const
{
    // Binary mode, because the line ends are written out in full; text mode on Windows would add a
    // second carriage return.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    mWriteSection(out);
    // Flushed before the state is tested, so that an error in writing the buffered rest still
    // counts.
    out.flush();
    return static_cast<bool>(out);
}

// ---- Operations by number ----

namespace {

bool IsCardNumber(int number)
{
    // The marker for "no number" is refused, or a search for it would match a row that merely
    // carries the marker.
    return number >= 0 && number < CARD_NUMBER_LIMIT && number != NO_CARD_NUMBER;
}
bool IsCatalogueNumber(int number)
{
    return number >= 0 && number < CATALOGUE_NUMBER_LIMIT && number != NO_CATALOGUE_NUMBER;
}

// The pair row that carries the number in one of the two numberings.
int FindNumberedRow(int TConventionPair::*numbering, int number)
{
    // The member pointer selects the numbering to search; if two rows carried the same number, the
    // first would win.
    for (int row = 0; row < NUM_CONVENTION_PAIRS; ++row) {
        if (kConventionPairs[row].*numbering == number)
            return row;
    }
    return -1;
}

} // namespace

int CConventionSettings::mFindCardRow(int number) const
{
    return IsCardNumber(number) ? FindNumberedRow(&TConventionPair::m_cardNumber, number) : -1;
}

int CConventionSettings::mFindCatalogueRow(int number) const
{
    return IsCatalogueNumber(number) ? FindNumberedRow(&TConventionPair::m_catalogueNumber, number) : -1;
}

bool CConventionSettings::mHoldsRow(int row) const
{
    const TConventionPair& p = kConventionPairs[row];
    return m_slotValues[p.m_slot] == p.m_value;
}

bool CConventionSettings::mIsCardNumberAvailable(int number) const
{
    const int row = mFindCardRow(number);
    // A held value counts as available even in a locked slot, where its own row is marked
    // unselectable.
    return row >= 0 && (mHoldsRow(row) || m_selectable[row]);
}

bool CConventionSettings::mIsCardNumberChosen(int number) const
{
    const int row = mFindCardRow(number);
    return row >= 0 && mHoldsRow(row);
}

void CConventionSettings::mChooseCardNumber(int number)
{
    const int row = mFindCardRow(number);
    // An unknown number or a convention already held changes nothing, so its companions are not
    // set again either.
    if (row < 0 || mHoldsRow(row))
        return;
    const TConventionPair& p = kConventionPairs[row];
    // A refusal throws here, before any companion is tried. The consequences have run by the time
    // the code below looks at other slots.
    mSetSlot(p.m_slot, p.m_value, false);

    // Conventions that come with the chosen one, where the system allows.
    const auto setIfSelectable = [this](int slot, int value) {
        // Asked anew for each companion, because the set before it may have locked or excluded the
        // next.
        if (mIsSelectable(slot, value))
            mSetSlot(slot, value, false);
    };
    if (p.m_slot == GSF_CONVENTION) {
        setIfSelectable(SPLINTERS, IS_ON);
        setIfSelectable(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
        setIfSelectable(CUEBIDS_CONVENTION, IS_ON);
    } else if (p.m_slot == TRANSFER_STAYMAN) {
        setIfSelectable(FOUR_FOUR_FOUR_ONE, STANDARD_4441);
    } else if (p.m_slot == JACOBY_2NT_CONVENTION) {
        const int raises = m_slotValues[ONE_MAJOR_THREE_MAJOR];
        // Limit and Bergen raises are both left as they are; other settings move to limit raises
        // if that pair is selectable.
        if (raises != LIMIT_RAISES && raises != BERGEN_RAISES)
            setIfSelectable(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
    }
}

bool CConventionSettings::mCanChooseCatalogueNumber(int number) const
{
    const int row = mFindCatalogueRow(number);
    // Unlike mIsCardNumberAvailable, this is false for a convention already held.
    return row >= 0 && !mHoldsRow(row) && m_selectable[row];
}

void CConventionSettings::mChooseCatalogueNumber(int number)
{
    const int row = mFindCatalogueRow(number);
    // No companions follow here, unlike in mChooseCardNumber; just the tables act on the other
    // slots.
    if (row >= 0 && !mHoldsRow(row))
        mSetSlot(kConventionPairs[row].m_slot, kConventionPairs[row].m_value, false);
}

bool CConventionSettings::mIsCatalogueNumberChosen(int number) const
{
    const int row = mFindCatalogueRow(number);
    return row >= 0 && mHoldsRow(row);
}

// The value a dropped convention's slot moves to, or -1 when there is none.
int CConventionSettings::mFindReplacement(int row) const
{
    const int slot = kConventionPairs[row].m_slot;
    const int value = kConventionPairs[row].m_value;
    const int held = m_slotValues[slot];
    // The candidates are tried in a fixed order: this special case, then off for a convention that
    // is on, then the slot's default, then a fallback by convention. A candidate that is not
    // selectable gives way to the next.
    if (slot == COMPREHENSIVE_TWO_SUITER_CONVENTION && mIsSelectable(slot, LA_MAJEURE_TWO_SUITERS) &&
        held != LA_MAJEURE_TWO_SUITERS)
        return LA_MAJEURE_TWO_SUITERS;
    if (value == IS_ON && mIsSelectable(slot, IS_OFF))
        return IS_OFF;
    const int byDefault = kConventionDefaults[slot];
    // A default that is already held would change nothing, so dropping the default itself needs
    // one of the fallbacks below.
    if (mIsSelectable(slot, byDefault) && held != byDefault)
        return byDefault;

    int fallback = -1;
    // The range tests in this chain depend on the order of the value constants, so a value
    // inserted between two bounds joins that group.
    if (slot == RESPONSE_OF_2C_TO_1NT && value == STAYMAN_CONVENTION)
        fallback = NATURAL_MEANING;
    else if (slot == RESPONSE_TO_STRONG_TWO_CLUBS && value >= DOUBLE_NEGATIVE_CONVENTION && value <= STEP_RESPONSES)
        fallback = TWO_DIAMONDS_WAITING;
    else if (slot == ARTIFICIAL_TWO_LEVEL_OPENINGS && value >= FLANNERY_CONVENTION && value <= MULTI_ROMAN)
        fallback = NO_CONVENTION;
    else if (slot == WEAK_TWO_TWO_NOTRUMPS && value == OGUST)
        fallback = WEAK_TWO_FEATURE_ASK;
    else if (slot == DELAYED_TWO_SUITER && value == FORUM_D_TWO_SUITERS)
        fallback = NO_CONVENTION;
    else if (slot == FOUR_FOUR_FOUR_ONE && (value == UNUSUAL_POSITIVE || value == IMPOSSIBLE_NEGATIVE_TWO_NT))
        fallback = STANDARD_4441;
    // The fallback must be selectable as well, so a result other than -1 is a value that mSetSlot
    // will not refuse at its checks.
    return fallback >= 0 && mIsSelectable(slot, fallback) ? fallback : -1;
}

bool CConventionSettings::mDropCatalogueNumber(int number)
{
    // A number outside the catalogue has nothing to drop and counts as done, while a valid number
    // that no pair carries gives false below.
    if (!IsCatalogueNumber(number))
        return true;
    const int row = mFindCatalogueRow(number);
    if (row < 0)
        return false;
    const int slot = kConventionPairs[row].m_slot;
    if (mIsSlotLocked(slot))
        return false;
    const int replacement = mFindReplacement(row);
    if (replacement < 0)
        return false;
    mSetSlot(slot, replacement, false);
    return true;
}

bool CConventionSettings::mIsCatalogueNumberFixed(int number) const
{
    if (!IsCatalogueNumber(number))
        return false;
    const int row = mFindCatalogueRow(number);
    // Follows the same tests as mDropCatalogueNumber without setting anything: the answer is true
    // exactly where that method would return false. The two must be changed together.
    if (row < 0 || mIsSlotLocked(kConventionPairs[row].m_slot))
        return true;
    return mFindReplacement(row) < 0;
}
