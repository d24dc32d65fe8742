/*
 * Builds the explanation texts from string table entries and numbers. The seat lines come from
 * small helpers that append to one shared vector, so the order of the calls is the order of the
 * lines, and a helper adds nothing when its value says no more than the default. Convention labels
 * and evaluation explanations are found by adding a code to a first string number, once the code
 * has passed a range check. Nothing is kept between calls.
 */
#include "practice/ExplanationText.h"

#include "platform/StringTable.h"

#include <string_view>

namespace {

constexpr int kInId = 2578;             // " in "
constexpr int kNoId = 2579;             // "No "
constexpr int kTotalPointsId = 3002;
constexpr int kHcPointsId = 3003;
constexpr int kPlayingTricksId = 3004;
constexpr int kPlayingTrickId = 9758; // "Playing Trick": exactly one
constexpr int kAcesId = 3005;
constexpr int kKingsId = 3006;
constexpr int kKeycardsId = 3007;       // "Keycards ", its blank kept
constexpr int kFirstRoundId = 3008;
constexpr int kSecondRoundId = 3009;
constexpr int kTwoOfTopThreeId = 3010;
constexpr int kOneOfTopTwoId = 3011;
constexpr int kTrumpQueenId = 3012;
constexpr int kAceInId = 3013;
constexpr int kKingInId = 3014;
constexpr int kWantsLeadId = 3015;
constexpr int kBalancedId = 3016;
constexpr int kUnbalancedId = 3017;
constexpr int kHonorsInId = 3018;
constexpr int kStoppersId = 3019;
constexpr int kFirstStopperWordId = 3020; // none, half, full, double
constexpr int kBestFitId = 3025;
constexpr int kNoLeadId = 3026;
constexpr int kFirstStrainNameId = 8053;  // + strain
constexpr int kFirstEvaluationTextId = 5600;

// The stopper line names the suit by at most this many letters.
constexpr std::size_t kStopperSuitLetters = 6;

std::string Text(int id)
{
    return CUt::mLoadString(id);
}

std::string Number(int value)
{
    return std::to_string(value);
}

std::string StrainName(int strain)
{
    return Text(kFirstStrainNameId + strain);
}

// What a range says when it is narrower than 0..max: one value, a least
// value, or both ends.
void AddRange(std::vector<std::string>& lines, const TRange& range, int max, const std::string& label)
{
    // Both ends have to be open for the line to be dropped: a length of 0 to 4 out of 13 still
    // prints as "0-4".
    if (range.m_min <= 0 && range.m_max >= max)
        return;
    // Equal ends are tested before the open top, so 13 to 13 with a maximum of 13 prints "13" and
    // not "13+".
    if (range.m_min == range.m_max)
        lines.push_back(Number(range.m_min) + " " + label);
    else if (range.m_max == max)
        lines.push_back(Number(range.m_min) + "+ " + label);
    else
        lines.push_back(Number(range.m_min) + "-" + Number(range.m_max) + " " + label);
}

// A mark that is shown (any value but -1) or denied (-1, "No " in front).
void AddMark(std::vector<std::string>& lines, int mark, const std::string& text)
{
    if (mark == 0)
        return;
    lines.push_back(mark == CMeaning::DENIED ? Text(kNoId) + text : text);
}

// Whole tricks and the half, from a count in halves: 13 "6 1/2".
std::string Tricks(int halves)
{
    return Number(halves / 2) + (halves % 2 != 0 ? " 1/2" : "");
}

std::string StopperWord(int value)
{
    // Only 0 to 3 have a word; another value is shown as a number rather than loading an unrelated
    // string.
    return value >= 0 && value <= 3 ? Text(kFirstStopperWordId + value) : Number(value);
}

void AddSuitLines(std::vector<std::string>& lines, const CMeaning& hull, TSuit suit)
{
    const std::string name = StrainName(suit);
    AddRange(lines, hull.m_suitHcpRanges[suit], 10, Text(kHcPointsId) + Text(kInId) + name);

    const TRange& honours = hull.m_honourRanges[suit];
    // The same shapes as in AddRange, but with the label in front and the number behind, hence the
    // separate code: 2 to 5 ends in ": 2+".
    if (honours.m_min > 0 || honours.m_max < 5) {
        const std::string label = Text(kHonorsInId) + name + ": ";
        if (honours.m_min == honours.m_max)
            lines.push_back(label + Number(honours.m_min));
        else if (honours.m_max == 5)
            lines.push_back(label + Number(honours.m_min) + "+");
        else
            lines.push_back(label + Number(honours.m_min) + "-" + Number(honours.m_max));
    }

    AddRange(lines, hull.m_lengthRanges[suit], 13, name);
    AddMark(lines, hull.m_firstRoundControl[suit], Text(kFirstRoundId) + name);
    AddMark(lines, hull.m_secondRoundControl[suit], Text(kSecondRoundId) + name);

    const TRange& stoppers = hull.m_stopperRanges[suit];
    // Both ends are written out, so 1 to 3 gives "half-double". A suit name shorter than the limit
    // is taken whole by substr.
    if (stoppers.m_min > 0 || stoppers.m_max < 3)
        lines.push_back(Text(kStoppersId) + Text(kInId) + name.substr(0, kStopperSuitLetters) + ": "
                        + StopperWord(stoppers.m_min) + "-" + StopperWord(stoppers.m_max));

    AddMark(lines, hull.m_aceMark[suit], Text(kAceInId) + name);
    AddMark(lines, hull.m_kingMark[suit], Text(kKingInId) + name);
    // A denied lead has a string of its own, so AddMark with its "No " in front does not fit here.
    const int lead = hull.m_leadMark[suit];
    if (lead != 0)
        lines.push_back(Text(lead == CMeaning::DENIED ? kNoLeadId : kWantsLeadId) + name);
}

// A run of neighbouring strings: an offset from 5600 and a length. The runs in the table below
// follow each other without gaps: kind 1 is {1, 5}, strings 5601 to 5605, and kind 2 starts at
// 5606. A string added to one run shifts the offsets of all later ones.
struct TEvaluationTexts {
    int m_first;
    int m_count;
};

// The strings after 5600 that explain each kind of count.
constexpr TEvaluationTexts kEvaluationTexts[CExplanationText::kEvaluationKindCount] = {
    {0, 1}, {1, 5}, {6, 5}, {11, 1}, {12, 2}, {14, 3}};

} // namespace

std::vector<std::string> CExplanationText::mSeatLines(const CMeaning& hull)
{
    std::vector<std::string> lines;
    AddRange(lines, hull.m_tpRange, 37, Text(kTotalPointsId));
    AddRange(lines, hull.m_hcpRange, 37, Text(kHcPointsId));

    const TRange& tricks = hull.m_tricksX2Range;
    // The range is in halves, so 26 means all 13 tricks: 13 to 26 prints "6 1/2+". Exactly 2
    // halves are one trick and take the singular string.
    if (tricks.m_min > 0 || tricks.m_max < 26) {
        const std::string label = Text(kPlayingTricksId);
        if (tricks.m_min == tricks.m_max)
            lines.push_back(Tricks(tricks.m_min) + " " + Text(tricks.m_min == 2 ? kPlayingTrickId : kPlayingTricksId));
        else if (tricks.m_max == 26)
            lines.push_back(Tricks(tricks.m_min) + "+ " + label);
        else
            lines.push_back(Tricks(tricks.m_min) + "-" + Tricks(tricks.m_max) + " " + label);
    }

    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        AddSuitLines(lines, hull, suit);

    // A value outside clubs to notrump means that no fit is known and gives no line.
    if (hull.m_keycardSuit >= CLUBS && hull.m_keycardSuit <= NOTRUMP)
        lines.push_back(Text(kBestFitId) + StrainName(hull.m_keycardSuit));
    AddRange(lines, hull.m_aceCount, 4, Text(kAcesId));
    AddRange(lines, hull.m_kingCount, 4, Text(kKingsId));
    AddRange(lines, hull.m_keycardCount, 6, Text(kKeycardsId));
    AddMark(lines, hull.m_trump23, Text(kTwoOfTopThreeId));
    AddMark(lines, hull.m_trump12, Text(kOneOfTopTwoId));
    AddMark(lines, hull.m_trumpQueen, Text(kTrumpQueenId));
    // Denying balance has its own word too, so the mark picks between two strings.
    if (hull.m_trumpMark4 != 0)
        lines.push_back(Text(hull.m_trumpMark4 == CMeaning::DENIED ? kUnbalancedId : kBalancedId));
    return lines;
}

std::string CExplanationText::mConventionLabel(int secondCode)
{
    // The labels fill strings 2759 to 2982; a code outside 0 to 223 would load a text that is no
    // label.
    if (secondCode < 0 || secondCode >= kSecondCodeCount)
        return {};
    return Text(kFirstLabelId + secondCode);
}

std::string CExplanationText::mHalfText(int halves)
{
    // Tricks would write a single half as "0 1/2".
    if (halves == 1)
        return "1/2";
    return Tricks(halves);
}

std::string CExplanationText::mEvaluationExplanation(int kind)
{
    if (kind < 0 || kind >= kEvaluationKindCount)
        return {};
    std::string text;
    const TEvaluationTexts& texts = kEvaluationTexts[kind];
    // No blank is put between the parts, so any spacing has to be in the strings. Kind 4, {12, 2},
    // joins 5612 and 5613.
    for (int i = 0; i < texts.m_count; ++i)
        text += Text(kFirstEvaluationTextId + texts.m_first + i);
    return text;
}
