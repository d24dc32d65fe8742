#pragma once

// The judgement of one of the user's calls in a convention practice: which
// call number it is, whether the practised sequence is over, the message
// that answers it and whether the call is to be corrected. No window is
// involved: the bidding box shows the message, takes the call back and puts
// the engine's call in its place.

#include "model/Types.h"
#include "practice/FeedbackRule.h"
#include "practice/PracticeDeal.h"

#include <functional>
#include <string>
#include <string_view>

class CPracticeStringFile;

// The first rule of the list that matches the user's call U and the
// engine's call E, or nullptr.
const TFeedbackRule* mMatchFeedbackRule(const TFeedbackRuleList& rules, TCall userCall, TCall engineCall);

// Every "$BID$" becomes the user's call, then every "$TOLVANE_BID$" the
// engine's call, then every "$CONVENTION$" the convention's name.
std::string mFillPracticeMessage(std::string message, std::string_view userCallText,
                                 std::string_view engineCallText, std::string_view conventionName);

// The name of a practice deal type: string 4800 + type ("Jacoby Transfer
// Bid" for 91).
std::string mConventionName(int dealType);

struct TJudgementInput {
    const CPracticeDeal* m_deal = nullptr;
    // The call number of the last judged call of the deal, 0 before the first.
    int m_judgedCalls = 0;
    bool m_bidAsSequences = false;
    TCall m_userCall = NO_CALL;
    TCall m_engineCall = NO_CALL;
    // The texts of the messages by number (none: every message empty).
    const CPracticeStringFile* m_strings = nullptr;
    // The text of a call as the user sees it ("2H", "Pass").
    std::function<std::string(TCall)> m_callText;
};

struct TJudgement {
    // The call number this call was judged as.
    int m_judgedCalls = 0;
    // The practised sequence has been judged to its end.
    bool m_finished = false;
    // The answer, filled; empty when no rule matched or the message number
    // has no text.
    std::string m_message;
    // The call is the one the practice asks for, the engine's: the answer
    // praises it and is told with the information icon; any other call's
    // answer says what is wrong with it and is told with the warning.
    bool m_right = false;
    // A wrong call before the key call while the calls are practised as a
    // sequence: take it back and make the engine's call.
    bool m_correct = false;
};

// Without sequences only the key call K is judged, so the first call judged
// counts as call number K. A deal without rules for the call number is
// answered like a call no rule matches.
TJudgement mJudgeCall(const TJudgementInput& input);

// The message that tells the user a call of the practised sequence was
// corrected; call number 1 says "the first bid", later ones their number.
std::string mCorrectionMessage(int callNumber);
