#include "flowcharts/Overcall/OvercallMeanings.h"

// What a weak jump overcall promises in its suit: the bolder the
// partnership and the safer the vulnerability, the thinner the suit.

namespace overcall {

void SetAlternatives(CEngineCallInfo& result, const std::vector<CMeaning>& alternatives)
{
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (i == 0)
            result.mSetMeaning(alternatives[i]);
        else
            result.mAddMeaning(alternatives[i]);
    }
}

namespace {

// At least so many of the five top honours and so many HCP in the suit.
struct TQuality {
    int m_honours;
    int m_suitHcp;
};

CMeaning With(CMeaning meaning, const TSuit& suit, const TQuality& quality)
{
    meaning.m_honourRanges[suit].m_min = quality.m_honours;
    meaning.m_suitHcpRanges[suit].m_min = quality.m_suitHcp;
    return meaning;
}

CMeaning WithLength(CMeaning meaning, const TSuit& suit, const TRange& length)
{
    meaning.m_lengthRanges[suit] = length;
    return meaning;
}

CMeaning WithAtLeast(CMeaning meaning, const TSuit& suit, int length)
{
    meaning.m_lengthRanges[suit].m_min = length;
    return meaning;
}

// Two-level jumps by riskiness -2 .. 2 and by favourable, equal and
// unfavourable vulnerability; the bold unfavourable and favourable cells
// of riskiness 1 have their own lists.
constexpr TQuality kTwoLevel[5][3] = {
    {{2, 3}, {3, 4}, {3, 6}},
    {{2, 3}, {2, 3}, {3, 4}},
    {{2, 2}, {2, 3}, {2, 3}},
    {{0, 0}, {2, 2}, {0, 0}},
    {{1, 1}, {1, 1}, {2, 2}},
};

} // namespace

std::vector<CMeaning> TwoLevelWeakJumps(const CMeaning& base, const TSuit& suit, int riskiness,
                                        TVulnerability vulnerability)
{
    if (riskiness < -2 || riskiness > 2)
        return {base};
    if (riskiness == 1 && vulnerability == TVulnerability::UNFAVOURABLE) {
        // A good six-card suit, or a seven-card suit with a single honour.
        CMeaning sevenOneHonour = WithLength(base, suit, TRange(7, 7));
        sevenOneHonour.m_suitHcpRanges[suit] = TRange(1, 4);
        sevenOneHonour.m_honourRanges[suit] = TRange(1, 1);
        CMeaning sevenTwoHonours = WithLength(base, suit, TRange(7, 7));
        sevenTwoHonours.m_suitHcpRanges[suit] = TRange(1, 2);
        sevenTwoHonours.m_honourRanges[suit] = TRange(2, 2);
        return {With(base, suit, {3, 3}), With(base, suit, {2, 4}), sevenOneHonour, sevenTwoHonours};
    }
    if (riskiness == 1 && vulnerability == TVulnerability::FAVOURABLE)
        return {With(base, suit, {1, 3}), With(base, suit, {2, 1})};
    return {With(base, suit, kTwoLevel[riskiness + 2][static_cast<int>(vulnerability)])};
}

std::vector<CMeaning> ThreeLevelWeakJumps(const CMeaning& base, const TSuit& suit, int riskiness, bool weVulnerable,
                                          bool lowerThanOpening)
{
    const bool major = suit >= HEARTS;
    std::vector<CMeaning> shortOnes;
    std::vector<CMeaning> longOnes;
    const CMeaning six = [&] {
        CMeaning meaning = base;
        meaning.m_lengthRanges[suit].m_max = 6;
        return meaning;
    }();
    switch (riskiness) {
    case -2: {
        CMeaning meaning = With(base, suit, weVulnerable ? TQuality{3, 6} : TQuality{2, 5});
        return {WithAtLeast(meaning, suit, 7)};
    }
    case -1:
        shortOnes = {With(six, suit, {3, 6})};
        longOnes = {With(WithAtLeast(base, suit, 7), suit, weVulnerable ? TQuality{2, 5} : TQuality{2, 3})};
        break;
    case 0:
        shortOnes = {With(six, suit, weVulnerable ? TQuality{3, 6} : TQuality{2, 3})};
        longOnes = {With(WithAtLeast(base, suit, 7), suit, {2, 3})};
        break;
    case 1: {
        // Eight cards with little in the suit: at most two honours and one
        // HCP there, three honours and four HCP in a minor when vulnerable.
        CMeaning eight = WithLength(base, suit, TRange(8, 8));
        const bool loose = weVulnerable && !major;
        eight.m_honourRanges[suit].m_max = loose ? 3 : 2;
        eight.m_suitHcpRanges[suit].m_max = loose ? 4 : 1;
        const CMeaning seven = WithLength(base, suit, TRange(7, 7));
        if (weVulnerable) {
            shortOnes = {With(six, suit, {3, 5})};
            longOnes = {With(seven, suit, {2, 3}), eight};
        } else {
            shortOnes = {With(six, suit, {2, 5}), With(six, suit, {3, 3})};
            longOnes = {With(seven, suit, {2, 2}), eight};
        }
        break;
    }
    case 2:
        shortOnes = {With(six, suit, weVulnerable ? TQuality{2, 3} : TQuality{2, 1})};
        longOnes = {With(WithAtLeast(base, suit, 7), suit, weVulnerable ? TQuality{2, 2} : TQuality{1, 1})};
        break;
    default:
        return {base};
    }
    std::vector<CMeaning> all = lowerThanOpening ? shortOnes : std::vector<CMeaning>{};
    all.insert(all.end(), longOnes.begin(), longOnes.end());
    return all;
}

std::vector<TOvercallValues> SimpleOvercallValues(bool oneLevel, int riskiness)
{
    if (riskiness < -2 || riskiness > 2)
        return {};
    if (oneLevel) {
        // The riskiness adds to the values.
        const int r = riskiness;
        return {{.m_points = 13 - r},
                {.m_hcp = 10 - r, .m_length = 6},
                {.m_hcp = 10 - r, .m_maxLength = 5, .m_suitHcp = 5},
                {.m_hcp = 11 - r, .m_maxLength = 5, .m_honours = 2},
                {.m_hcp = 12 - r}};
    }
    if (riskiness == -2)
        return {{.m_points = 16},
                {.m_points = 15, .m_suitHcp = 2, .m_honours = 2},
                {.m_hcp = 13, .m_length = 6, .m_suitHcp = 2},
                {.m_hcp = 14, .m_maxLength = 5, .m_suitHcp = 1}};
    return {{.m_points = 15},
            {.m_points = 14, .m_suitHcp = 2, .m_honours = 2},
            {.m_hcp = 11, .m_length = 6, .m_suitHcp = 2},
            {.m_hcp = 11, .m_maxLength = 5, .m_suitHcp = 7, .m_honours = 3},
            {.m_hcp = 12, .m_maxLength = 5, .m_suitHcp = 2, .m_honours = 2},
            {.m_hcp = 13, .m_maxLength = 5, .m_suitHcp = 1},
            {.m_hcp = 10, .m_length = 6, .m_suitHcp = 6}};
}

} // namespace overcall
