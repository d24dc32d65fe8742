/*
 * Puts named carding styles into a pair profile's lead and signal tables, recognises them there
 * again, and checks that a profile's values can be used. A style's setter and its test work from
 * the same constant table, Apply writing its steps and Holds comparing them. No style is stored as
 * a choice of its own: whether one is in force is worked out from the table entries, so editing a
 * single entry can end it. mFault goes through levels, riskiness and carding tables in turn and
 * words the first problem for the code that loads profiles.
 */
#include "settings/PairProfile.h"

#include <array>
#include <span>

namespace {

// Leads from the patterns of the carding tables, by position in the text.
enum TPatternVsSuit {
    // The enumerators index m_leadsVsSuit, and the profile file lists that table in index order,
    // so moving one would give stored leads to other holdings.
    SUIT_XX, SUIT_XXX, SUIT_XXXX, SUIT_XXXXX, SUIT_TXX, SUIT_T9X, SUIT_HXX, SUIT_HXXX, SUIT_KQX, SUIT_AKX,
    SUIT_AK, SUIT_QJX, SUIT_JT9, SUIT_KQT9, SUIT_KJTX, SUIT_KT9X, SUIT_QT9X, SUIT_AQJ, SUIT_AJT, SUIT_AT9,
    SUIT_JTX, SUIT_KQTX, SUIT_QJ9X, SUIT_JT8X, SUIT_KQ, SUIT_QJ, SUIT_JT, SUIT_T9, SUIT_9XX, SUIT_98X,
};
// Numbered apart from the suit patterns: 9 is A-K-x there but A-K here, so an index from one enum
// must not be used on the other's table.
enum TPatternVsNotrump {
    NT_XX, NT_XXX, NT_XXXX, NT_XXXXX, NT_TXX, NT_T9X, NT_HXX, NT_HXXX, NT_AKX, NT_AK, NT_AKJX,
    NT_AJT9, NT_KQJX, NT_QJTX, NT_JT9X, NT_AQJX, NT_AT9X, NT_KQT9, NT_QT9X, NT_AKJT, NT_AKQT, NT_KJTX,
    NT_KT9X, NT_KQX, NT_QJX, NT_JTX, NT_KQTX, NT_QJ9X, NT_JT8X, NT_9XX, NT_98X,
};
// The signalling topics of the length leads.
constexpr int kSignalAgainstNT = 0;
constexpr int kSignalAgainstSuit = 1;
// Options stored under those topics: the suit preset stores 0, the notrump preset 2.
constexpr int kThirdAndFifth = 0;
constexpr int kLowest = 2;

// Positions count from 0, so -1 cannot be mistaken for a position to replace.
constexpr int kAlways = -1;

// One entry of a preset: the position it leads, either always or only in
// place of one other position (onlyFrom). The preset holds while an
// unconditional entry has its position and a conditional one differs from
// the position it replaces.
struct TPresetStep {
    int pattern;
    int position;
    // {SUIT_AQJ, 2, 1} turns position 1 into 2 and leaves 0 alone, while {SUIT_TXX, 2} sets 2
    // whatever stood there.
    int onlyFrom = kAlways;
};

// No table names a pattern twice, so the order of its steps does not matter. Holds is true for the
// same table afterwards: an entry at onlyFrom has moved to another position, and the other entries
// of a conditional step passed already.
template <class TLeads>
void Apply(TLeads& leads, std::span<const TPresetStep> steps)
{
    for (const TPresetStep& step : steps)
        if (step.onlyFrom == kAlways || leads[step.pattern] == step.onlyFrom)
            leads[step.pattern] = step.position;
}

template <class TLeads>
bool Holds(const TLeads& leads, std::span<const TPresetStep> steps)
{
    for (const TPresetStep& step : steps) {
        const int entry = leads[step.pattern];
        // For {SUIT_AQJ, 2, 1} the entries 0 and 2 pass and 1 fails; an unconditional step passes
        // on its exact position alone.
        if (step.onlyFrom == kAlways ? entry != step.position : entry == step.onlyFrom)
            return false;
    }
    return true;
}

// Journalist leads against a suit: small from small holdings, the second
// card from touching honours, and the intermediate from interior sequences.
constexpr TPresetStep kJournalistVsSuit[] = {
    {SUIT_XX, 0},         {SUIT_XXX, 0},     {SUIT_XXXX, 0},    {SUIT_XXXXX, 0},   {SUIT_TXX, 2},
    {SUIT_T9X, 1},        {SUIT_HXX, 2},     {SUIT_HXXX, 2},    {SUIT_KQX, 1},     {SUIT_AKX, 1},
    {SUIT_QJX, 1},        {SUIT_JT9, 1},     {SUIT_KQT9, 1},    {SUIT_KJTX, 2},    {SUIT_KT9X, 2},
    {SUIT_QT9X, 2},       {SUIT_AQJ, 2, 1},  {SUIT_AJT, 2, 1},  {SUIT_AT9, 2, 1},  {SUIT_JTX, 1},
    {SUIT_KQTX, 1},       {SUIT_QJ9X, 1},    {SUIT_JT8X, 1},    {SUIT_9XX, 1},     {SUIT_98X, 1},
};

// Journalist leads against notrump name every pattern.
constexpr std::array<int, CLeadsAndSignals::kNotrumpLeadHoldings> kJournalistVsNotrump = {
    0, 0, 3, 4, 2, 1, 2, 3, 1, 1, 0, 2, 0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 1, 1,
};

// Rusinow: the lower of touching honours.
constexpr TPresetStep kRusinowVsSuit[] = {
    {SUIT_T9X, 1},  {SUIT_KQX, 1},  {SUIT_AKX, 1},  {SUIT_AK, 0},   {SUIT_QJX, 1},  {SUIT_JT9, 1},
    {SUIT_KQT9, 1}, {SUIT_KJTX, 2}, {SUIT_KT9X, 2}, {SUIT_QT9X, 2}, {SUIT_AQJ, 2},  {SUIT_AJT, 2},
    {SUIT_AT9, 2},  {SUIT_JTX, 1},  {SUIT_KQTX, 1}, {SUIT_QJ9X, 1}, {SUIT_JT8X, 1}, {SUIT_KQ, 0},
    {SUIT_QJ, 0},   {SUIT_JT, 0},   {SUIT_T9, 0},
};

// Zero or two higher: the top of a sequence, or the card two below the
// card denied.
constexpr TPresetStep kZeroOrTwoHigherVsSuit[] = {
    {SUIT_T9X, 0, 1},  {SUIT_QJX, 0, 1},  {SUIT_JT9, 0},     {SUIT_KQT9, 2, 3}, {SUIT_KJTX, 2},
    {SUIT_KT9X, 2},    {SUIT_QT9X, 2},    {SUIT_AQJ, 1, 2},  {SUIT_AJT, 2, 1},  {SUIT_AT9, 2, 1},
    {SUIT_JTX, 0},     {SUIT_QJ9X, 0, 1}, {SUIT_JT8X, 0},    {SUIT_QJ, 0},      {SUIT_JT, 0},
    {SUIT_T9, 0},
};

// Against notrump A-K-J-T and A-K-Q-T follow the A-K-x entry; they are
// handled apart.
constexpr TPresetStep kZeroOrTwoHigherVsNotrump[] = {
    {NT_T9X, 0, 1},  {NT_AJT9, 2, 1}, {NT_KQJX, 0, 2}, {NT_QJTX, 0, 1}, {NT_JT9X, 0},    {NT_AQJX, 1, 2},
    {NT_AT9X, 2, 1}, {NT_KQT9, 2, 3}, {NT_QT9X, 2},    {NT_KJTX, 2},    {NT_KT9X, 2},    {NT_QJX, 0, 1},
    {NT_JTX, 0},     {NT_QJ9X, 0, 1}, {NT_JT8X, 0},
};

// MUD: middle, up, down from three small cards.
constexpr TPresetStep kMUDVsSuit[] = {{SUIT_XXX, 1}, {SUIT_9XX, 1}, {SUIT_98X, 1}};
// The same three holdings under their notrump indices. Only NT_XXX differs from the Journalist
// table, which has 0 there and 1 for the other two.
constexpr TPresetStep kMUDVsNotrump[] = {{NT_XXX, 1}, {NT_9XX, 1}, {NT_98X, 1}};

bool NotNegative(int value) { return value >= 0; }

bool RiskinessInRange(int value) { return value >= -2 && value <= 2; }

} // namespace

// The level may be a reference to one of the levels being set, since each write stores that same
// value.
void CLevelSettings::mSetAllLevels(const int& level)
{
    m_biddingLevel = level;
    m_openingLeadLevel = level;
    for (int trick = 0; trick < kPlayLevelTricks; ++trick)
        m_playLevels[trick] = level;
}

int CPairProfile::mLessonRangeMinimum() const
{
    const int range = m_conventions.mGetSlot(ONE_NT_OPENING_RANGE);
    // This relies on the enumerators standing in order of strength: a slot value outside the span
    // on either side gives 16.
    return range >= ONE_NT_10_12 && range <= ONE_NT_15_17 ? 15 : 16;
}

// The order of the checks decides which fault is reported when there are several. Levels have no
// upper limit here; the level file's reader sets one.
std::optional<std::string> CPairProfile::mFault() const
{
    auto level = [](const std::string& which, int value) -> std::optional<std::string> {
        if (NotNegative(value))
            return std::nullopt;
        return "the " + which + " is " + std::to_string(value) + ", not 0 or more";
    };
    if (auto fault = level("bidding level", m_levels.m_biddingLevel))
        return fault;
    if (auto fault = level("opening lead level", m_levels.m_openingLeadLevel))
        return fault;
    // A level vector handed another length cannot be trusted to hold a
    // level for every trick.
    if (m_levels.m_playLevels.mLength() != CLevelSettings::kPlayLevelTricks)
        return "there are " + std::to_string(m_levels.m_playLevels.mLength()) + " play levels, not " +
               std::to_string(CLevelSettings::kPlayLevelTricks);
    // The message counts tricks from 1, so a bad m_playLevels[0] is reported as trick 1.
    for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
        if (auto fault = level("play level of trick " + std::to_string(trick + 1), m_levels.m_playLevels[trick]))
            return fault;
    const std::pair<const char*, int> riskiness[] = {{"overcalling riskiness", m_overcallingRiskiness},
                                                     {"preempting riskiness", m_preemptingRiskiness},
                                                     {"opening riskiness", m_openingRiskiness}};
    for (const auto& [which, value] : riskiness)
        if (!RiskinessInRange(value))
            return std::string("the ") + which + " is " + std::to_string(value) + ", not -2 to 2";
    // The carding checks judge a whole table at once, so their messages cannot say which entry is
    // wrong.
    if (!CLeadsAndSignals::mValidLeadsVsSuit(m_leadsVsSuit))
        return "a lead against suit contracts names no card of its holding";
    if (!CLeadsAndSignals::mValidLeadsVsNotrump(m_leadsVsNotrump))
        return "a lead against notrump names no card of its holding";
    if (!CLeadsAndSignals::mValidSignals(m_signals))
        return "a signal names no option of its topic";
    return std::nullopt;
}

// The only suit preset that also sets a signal; the others leave m_signals alone.
void CPairProfile::mSetJournalistLeadsAgainstSuit()
{
    Apply(m_leadsVsSuit, kJournalistVsSuit);
    m_signals[kSignalAgainstSuit] = kThirdAndFifth;
}

// Choosing another length signal against suits ends the preset even when every lead still fits.
bool CPairProfile::mIsJournalistLeadsAgainstSuit() const
{
    return Holds(m_leadsVsSuit, kJournalistVsSuit) && m_signals[kSignalAgainstSuit] == kThirdAndFifth;
}

// Where this table and the Journalist one name the same pattern they agree, so setting Rusinow
// after Journalist leaves both tests true.
void CPairProfile::mSetRusinowLeadsAgainstSuit() { Apply(m_leadsVsSuit, kRusinowVsSuit); }

bool CPairProfile::mIsRusinowLeadsAgainstSuit() const { return Holds(m_leadsVsSuit, kRusinowVsSuit); }

// This ends Journalist and Rusinow, which want position 1 from J-T-9, J-T-x and J-T-8-x where this
// table sets 0.
void CPairProfile::mSetZeroOrTwoHigherLeadsAgainstSuit() { Apply(m_leadsVsSuit, kZeroOrTwoHigherVsSuit); }

bool CPairProfile::mIsZeroOrTwoHigherLeadsAgainstSuit() const
{
    return Holds(m_leadsVsSuit, kZeroOrTwoHigherVsSuit);
}

// Shares no pattern with Rusinow or zero or two higher and can join either, but it moves SUIT_XXX
// from the Journalist 0 to 1.
void CPairProfile::mSetMUDLeadsAgainstSuit() { Apply(m_leadsVsSuit, kMUDVsSuit); }

bool CPairProfile::mIsMUDLeadsAgainstSuit() const { return Holds(m_leadsVsSuit, kMUDVsSuit); }

// Overwrites the whole notrump table without conditions, so nothing of an earlier notrump preset
// remains in the leads.
void CPairProfile::mSetJournalistLeadsAgainstNT()
{
    for (int pattern = 0; pattern < CLeadsAndSignals::kNotrumpLeadHoldings; ++pattern)
        m_leadsVsNotrump[pattern] = kJournalistVsNotrump[pattern];
    m_signals[kSignalAgainstNT] = kLowest;
}

bool CPairProfile::mIsJournalistLeadsAgainstNT() const
{
    for (int pattern = 0; pattern < CLeadsAndSignals::kNotrumpLeadHoldings; ++pattern)
        if (m_leadsVsNotrump[pattern] != kJournalistVsNotrump[pattern])
            return false;
    return m_signals[kSignalAgainstNT] == kLowest;
}

void CPairProfile::mSetZeroOrTwoHigherLeadsAgainstNT()
{
    Apply(m_leadsVsNotrump, kZeroOrTwoHigherVsNotrump);
    // A-K-J-T and A-K-Q-T lead as A-K-x does when that leads an honour.
    const int fromAceKing = m_leadsVsNotrump[NT_AKX];
    // A-K-x is not in the preset table, so Apply has not changed it. With A-K-J-T at 3, an A-K-x
    // of 0 gives 0 and an A-K-x of 2 gives 1; an A-K-J-T already at 0 or 1 stays.
    if (m_leadsVsNotrump[NT_AKJT] >= 2)
        m_leadsVsNotrump[NT_AKJT] = fromAceKing == 0 || fromAceKing == 1 ? fromAceKing : 1;
    // Only the last position is replaced here. An A-K-x of 2 is taken over as it is, because
    // position 2 of A-K-Q-T is still an honour.
    if (m_leadsVsNotrump[NT_AKQT] == 3)
        m_leadsVsNotrump[NT_AKQT] = fromAceKing;
}

bool CPairProfile::mIsZeroOrTwoHigherLeadsAgainstNT() const
{
    // A-K-x itself is not consulted: any A-K-J-T at 0 or 1 passes, even where it differs from
    // A-K-x.
    return Holds(m_leadsVsNotrump, kZeroOrTwoHigherVsNotrump) && m_leadsVsNotrump[NT_AKJT] <= 1 &&
           m_leadsVsNotrump[NT_AKQT] != 3;
}

void CPairProfile::mSetMUDLeadsAgainstNT() { Apply(m_leadsVsNotrump, kMUDVsNotrump); }

bool CPairProfile::mIsMUDLeadsAgainstNT() const { return Holds(m_leadsVsNotrump, kMUDVsNotrump); }
