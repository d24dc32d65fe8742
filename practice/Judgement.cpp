/*
 * Judges one call by working out its call number, finding the first feedback rule for that number
 * which fits the user's and the engine's calls, and filling that rule's message. The verdicts on
 * whether the call is right and whether it must be corrected come from comparing the two calls,
 * not from the rule, so they hold even when no message is found.
 */
#include "practice/Judgement.h"

#include "platform/StringTable.h"
#include "practice/PracticeStringFile.h"

#include <array>

namespace {

constexpr int kConventionNameId = 4800;

void ReplaceAll(std::string& text, std::string_view field, std::string_view value)
{
    // The search resumes behind the inserted value, so a value that contains the field cannot make
    // the loop run on.
    for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

bool Matches(const TFeedbackRule& rule, TCall user, TCall engine)
{
    switch (rule.m_operation) {
    case FEEDBACK_BID_IS: return rule.m_bid == user;
    case FEEDBACK_BID_IS_AND_TOLVANE_BID_IS: return rule.m_bid == user && engine == user;
    case FEEDBACK_BID_IS_AND_TOLVANE_BID_NOT: return rule.m_bid == user && engine != user;
    case FEEDBACK_DEFAULT: return true;
    // Looks at the two calls alone and ignores the rule's own bid: it fits when the user chose the
    // engine's call.
    case FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS: return engine == user;
    default: return false;
    }
}

} // namespace

const TFeedbackRule* mMatchFeedbackRule(const TFeedbackRuleList& rules, TCall userCall, TCall engineCall)
{
    // Order in the list decides: a FEEDBACK_DEFAULT rule hides those listed after it.
    for (const TFeedbackRule& rule : rules)
        if (Matches(rule, userCall, engineCall))
            return &rule;
    return nullptr;
}

std::string mFillPracticeMessage(std::string message, std::string_view userCallText,
                                 std::string_view engineCallText, std::string_view conventionName)
{
    // This does not touch the engine's field, because in "$TOLVANE_BID$" an underscore and not a
    // dollar sign stands before BID.
    ReplaceAll(message, "$BID$", userCallText);
    ReplaceAll(message, "$TOLVANE_BID$", engineCallText);
    ReplaceAll(message, "$CONVENTION$", conventionName);
    return message;
}

std::string mConventionName(int dealType)
{
    return CUt::mLoadString(kConventionNameId + dealType);
}

TJudgement mJudgeCall(const TJudgementInput& input)
{
    // The deal is required, while the strings and the call text function may be missing.
    const CPracticeDeal& deal = *input.m_deal;
    const int key = deal.m_keyCallNumber;
    TJudgement result;
    result.m_judgedCalls = input.m_judgedCalls + 1;
    // For key call 3 and no call judged yet, this gives 3 + 1 - 1 = 3, so the first judged call
    // already finishes the practice.
    if (!input.m_bidAsSequences)
        result.m_judgedCalls = key + result.m_judgedCalls - 1;
    result.m_finished = result.m_judgedCalls >= key;

    // A deal pattern without bidding situations leaves the rules short of
    // the call number: such a call is answered like one no rule matches.
    const std::size_t index = static_cast<std::size_t>(result.m_judgedCalls - 1);
    const TFeedbackRule* rule = nullptr;
    // The test for at least 1 comes first because a number of 0 would wrap the unsigned index to a
    // huge value.
    if (result.m_judgedCalls >= 1 && index < deal.m_feedbackRules.size())
        rule = mMatchFeedbackRule(deal.m_feedbackRules[index], input.m_userCall, input.m_engineCall);
    if (rule != nullptr && input.m_strings != nullptr) {
        const auto callText = [&](TCall call) { return input.m_callText ? input.m_callText(call) : std::string(); };
        result.m_message = mFillPracticeMessage(input.m_strings->mGetString(rule->m_message),
                                                callText(input.m_userCall), callText(input.m_engineCall),
                                                mConventionName(deal.m_dealType));
    }
    result.m_right = input.m_userCall == input.m_engineCall;
    // With key call 3 in a sequence, a wrong call 2 is corrected so that the auction can go on as
    // planned, but a wrong call 3 is not, since nothing practised follows it.
    result.m_correct = input.m_engineCall != input.m_userCall && input.m_bidAsSequences && result.m_judgedCalls < key;
    return result;
}

std::string mCorrectionMessage(int callNumber)
{
    // Call number 1 keeps the message as it always read; later calls of a
    // sequence name their own number.
    static constexpr std::array<std::string_view, 7> kOrdinals = {"first", "second", "third", "fourth",
                                                                  "fifth", "sixth", "seventh"};
    // Numbers outside the list fall back to digits, so 8 reads "#8".
    std::string ordinal = callNumber >= 1 && callNumber <= static_cast<int>(kOrdinals.size())
                              ? std::string(kOrdinals[static_cast<std::size_t>(callNumber - 1)])
                              : "#" + std::to_string(callNumber);
    return "You are practicing a conventional bidding sequence and got the " + ordinal
         + " bid incorrect.\nDravell is going to correct the bid so that you can continue practicing the rest of the "
           "convention.";
}
