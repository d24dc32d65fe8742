/*
 * Checks how a practised call is judged: which feedback rule answers it, what message the user
 * sees, and whether the sequence goes on, is corrected or ends. A deal carries one rule list per
 * call and the number of its key call; the judgement picks the list, matches its rules from the
 * front, looks up the message by number and fills in its fields. The count of judged calls in one
 * result is the input for the next call, and the sequence test passes it on by hand.
 */
#include "practice/Judgement.h"

#include "practice/PracticeStringFile.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

namespace {

// A bid is 16 times its level plus its strain, counted from clubs as 0 to notrump as 4, so 2D is
// 33 and 3NT is 52.
constexpr TCall k2C = 16 * 2 + 0;
constexpr TCall k2D = 16 * 2 + 1;
constexpr TCall k2H = 16 * 2 + 2;
constexpr TCall k3NT = 16 * 3 + 4;

// Undoes that sum: 33 / 16 is 2 and 33 % 16 is 1, giving 2D. Pass is tested first because it has
// no level and strain to print, and only remainders 0 to 4 have a name in the table.
std::string CallText(TCall call)
{
    static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
    if (call == PASS)
        return "Pass";
    return std::to_string(call / 16) + kStrains[call % 16];
}

const char* kMessages = "1 \"Right: $BID$ is $CONVENTION$.\"\n"
                        "2 \"You bid $BID$; the Tolvane bids $TOLVANE_BID$.\"\n"
                        "3 \"Default answer.\"\n"
                        "4 \"Same as the engine.\"\n"
                        "5 \"$BID$ and $BID$ again.\"\n"
                        "6 \"Call two: $BID$.\"\n"
                        "7 \"Call three: $BID$.\"\n";

class JudgementTest : public ::testing::Test {
protected:
    JudgementTest() : m_file(kMessages), m_strings(m_file.mPath()) {}

    // The input holds a pointer to the deal, so a deal built inside the call expression will do:
    // it lives until the whole expression ends.
    TJudgement Judge(const CPracticeDeal& deal, int judged, bool sequences, TCall user, TCall engine)
    {
        TJudgementInput in;
        in.m_deal = &deal;
        in.m_judgedCalls = judged;
        in.m_bidAsSequences = sequences;
        in.m_userCall = user;
        in.m_engineCall = engine;
        in.m_strings = &m_strings;
        in.m_callText = CallText;
        return mJudgeCall(in);
    }

    // The first list belongs to the first call, the second to the second. The expected calls are
    // filled with NO_CALL, one for each call up to the key call.
    static CPracticeDeal Deal(std::vector<TFeedbackRuleList> rules, int key, int type = 91)
    {
        CPracticeDeal deal;
        deal.m_dealType = type;
        deal.m_keyCallNumber = key;
        deal.m_feedbackRules = std::move(rules);
        deal.m_expectedCalls.assign(static_cast<std::size_t>(key), NO_CALL);
        return deal;
    }

    // Has to stay declared before m_strings: members are initialised in this order, and m_strings
    // is constructed from this file's path.
    test::CCodedFile m_file;
    CPracticeStringFile m_strings;
};

TEST_F(JudgementTest, RulesMatchByTheirOperationAndTheFirstMatchWins)
{
    const TFeedbackRule bidIs{k2D, FEEDBACK_BID_IS, 1};
    const TFeedbackRule bidIsAndEngineIs{k2D, FEEDBACK_BID_IS_AND_TOLVANE_BID_IS, 1};
    const TFeedbackRule bidIsAndEngineNot{k2D, FEEDBACK_BID_IS_AND_TOLVANE_BID_NOT, 2};
    const TFeedbackRule defaultRule{NO_CALL, FEEDBACK_DEFAULT, 3};
    const TFeedbackRule defaultAndEngineIs{k3NT, FEEDBACK_DEFAULT_AND_TOLVANE_BID_IS, 4};
    struct Case {
        TFeedbackRuleList rules;
        TCall user;
        TCall engine;
        int message; // 0: none matches
    };
    // With three rules and 2D from both, the first wants a different engine call, so the second
    // answers with 1; with 2C from the user only the default is left, giving 3.
    const Case cases[] = {
        {{bidIs}, k2D, k2H, 1},
        {{bidIs}, k2H, k2H, 0},
        {{bidIsAndEngineIs}, k2D, k2D, 1},
        {{bidIsAndEngineIs}, k2D, k2H, 0},
        {{bidIsAndEngineNot}, k2D, k2H, 2},
        {{bidIsAndEngineNot}, k2D, k2D, 0}, // never when U = E
        {{defaultAndEngineIs}, k2H, k2H, 4}, // whatever its bid
        {{defaultAndEngineIs}, k3NT, k2H, 0},
        {{defaultRule, bidIs}, k2D, k2D, 3}, // a DEFAULT first answers every call
        {{defaultRule, bidIs}, PASS, k2D, 3},
        {{bidIsAndEngineNot, bidIs, defaultRule}, k2D, k2D, 1},
        {{bidIsAndEngineNot, bidIs, defaultRule}, k2C, k2D, 3},
        {{}, k2D, k2D, 0},
    };
    for (const Case& c : cases) {
        const TFeedbackRule* rule = mMatchFeedbackRule(c.rules, c.user, c.engine);
        EXPECT_EQ(rule == nullptr ? 0 : rule->m_message, c.message) << "user " << c.user << " engine " << c.engine;
    }
}

TEST_F(JudgementTest, MessagesAreFilledInOrderAndTheConventionIsNamed)
{
    // A field is replaced wherever it occurs, not just the first time.
    EXPECT_EQ(mFillPracticeMessage("$BID$ and $BID$", "2D", "2H", "x"), "2D and 2D");
    // The user's call is filled first: a call text holding a later field is
    // filled again by that field.
    EXPECT_EQ(mFillPracticeMessage("$BID$ / $TOLVANE_BID$", "$CONVENTION$", "2H", "JT"), "JT / 2H");
    EXPECT_EQ(mFillPracticeMessage("No fields.", "2D", "2H", "JT"), "No fields.");
    EXPECT_EQ(mConventionName(91), "Jacoby Transfer Bid");
    EXPECT_EQ(mConventionName(0), "Jacoby Transfers");
    EXPECT_EQ(mConventionName(101), "Negative Doubles Response");

    const CPracticeDeal deal = Deal({{}, {{k2D, FEEDBACK_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}}}, 2);
    EXPECT_EQ(Judge(deal, 0, false, k2D, k2D).m_message, "Right: 2D is Jacoby Transfer Bid.");
    EXPECT_EQ(Judge(deal, 0, false, k2H, k2D).m_message, "You bid 2H; the Tolvane bids 2D.");
    const CPracticeDeal twice = Deal({{{NO_CALL, FEEDBACK_DEFAULT, 5}}}, 1);
    EXPECT_EQ(Judge(twice, 0, false, k2H, k2D).m_message, "2H and 2H again.");
}

TEST_F(JudgementTest, NoMatchAnUnknownMessageOrMissingRulesGiveAnEmptyMessage)
{
    EXPECT_EQ(Judge(Deal({{{k2D, FEEDBACK_BID_IS, 1}}}, 1), 0, false, k2H, k2H).m_message, "");
    EXPECT_EQ(Judge(Deal({{{NO_CALL, FEEDBACK_DEFAULT, 99}}}, 1), 0, false, k2H, k2H).m_message, "");
    // A deal pattern without bidding situations: no rules at all.
    const TJudgement none = Judge(Deal({}, 2), 0, false, k2H, k2D);
    EXPECT_EQ(none.m_message, "");
    EXPECT_EQ(none.m_judgedCalls, 2);
    EXPECT_TRUE(none.m_finished);
    // The second of three calls is wrong, so it is marked for correction even though no rule
    // supplies a message.
    const TJudgement withSequences = Judge(Deal({}, 3), 1, true, k2H, k2D);
    EXPECT_EQ(withSequences.m_message, "");
    EXPECT_TRUE(withSequences.m_correct);
}

TEST_F(JudgementTest, WithoutSequencesTheFirstCallIsJudgedAsTheKeyCall)
{
    // No call has been judged yet, but the second list answers and the count jumps from 0 to 2,
    // the key call's number.
    const CPracticeDeal deal = Deal({{{NO_CALL, FEEDBACK_DEFAULT, 3}}, {{NO_CALL, FEEDBACK_DEFAULT, 6}}}, 2);
    const TJudgement wrong = Judge(deal, 0, false, k2H, k2D);
    EXPECT_EQ(wrong.m_judgedCalls, 2);
    EXPECT_TRUE(wrong.m_finished);
    EXPECT_FALSE(wrong.m_correct); // only sequences are corrected
    EXPECT_EQ(wrong.m_message, "Call two: 2H.");
}

TEST_F(JudgementTest, WithSequencesEarlyWrongCallsAreCorrectedAndTheKeyCallEndsTheSequence)
{
    const TFeedbackRuleList call1{{NO_CALL, FEEDBACK_DEFAULT, 3}};
    const TFeedbackRuleList call2{{NO_CALL, FEEDBACK_DEFAULT, 6}};
    const TFeedbackRuleList call3{{NO_CALL, FEEDBACK_DEFAULT, 7}};
    const CPracticeDeal deal = Deal({call1, call2, call3}, 3);

    // Each step passes the count left by the one before: 0, 1, 2. A wrong call before the key call
    // sets m_correct, a right one sets m_right, and reaching the key call sets m_finished.
    const TJudgement first = Judge(deal, 0, true, k2H, k2D);
    EXPECT_EQ(first.m_judgedCalls, 1);
    EXPECT_FALSE(first.m_finished);
    EXPECT_TRUE(first.m_correct);
    EXPECT_FALSE(first.m_right);
    const TJudgement secondRight = Judge(deal, 1, true, k2D, k2D);
    EXPECT_EQ(secondRight.m_judgedCalls, 2);
    EXPECT_FALSE(secondRight.m_correct);
    EXPECT_TRUE(secondRight.m_right); // told with the information icon
    EXPECT_EQ(secondRight.m_message, "Call two: 2D.");
    const TJudgement third = Judge(deal, 2, true, k2H, k2D);
    EXPECT_EQ(third.m_judgedCalls, 3);
    EXPECT_TRUE(third.m_finished);
    EXPECT_FALSE(third.m_correct); // the key call is never corrected
    EXPECT_FALSE(third.m_right);
    EXPECT_EQ(third.m_message, "Call three: 2H.");
}

TEST_F(JudgementTest, TheCorrectionNamesTheCallNumber)
{
    EXPECT_EQ(mCorrectionMessage(1),
              "You are practicing a conventional bidding sequence and got the first bid incorrect.\nDravell is going "
              "to correct the bid so that you can continue practicing the rest of the convention.");
    EXPECT_NE(mCorrectionMessage(2).find("got the second bid incorrect"), std::string::npos);
    EXPECT_NE(mCorrectionMessage(3).find("got the third bid incorrect"), std::string::npos);
}

} // namespace
