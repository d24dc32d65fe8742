#pragma once

// A judge of candidate contracts whose answers the test writes. While it
// lives it is the judge every chart asks; it records each question and
// answers with the next scripted answer, or with the question's default call
// (133 from the charts: no judgement) once the script is used up.
//
//   test::CScriptedJudge judge({BID(3, NOTRUMP)});
//   ... choose a call ...
//   ASSERT_EQ(judge.m_questions.size(), 1u);
//   EXPECT_EQ(judge.m_questions[0].m_candidates[0].m_call, BID(2, NOTRUMP));

#include "flowcharts/frame/CallJudge.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace test {

class CScriptedJudge final : public CCallJudge {
public:
    struct TQuestion {
        TPlayer m_seat;  // the seat of the situation judged on
        TRange m_partnerHcp;  // partner's shown HCP there (a trial situation narrows it)
        TRange m_partnerPoints;
        CFixedLenVecSuit4<TRange> m_partnerLengths;
        std::vector<TCandidate> m_candidates;
        TCall m_defaultCall;
        bool m_failureDoubling;
    };

    explicit CScriptedJudge(std::initializer_list<TCall> answers = {})
        : m_answers(answers), m_previous(CCallJudge::mInstall(this))
    {
    }
    ~CScriptedJudge() override { CCallJudge::mInstall(m_previous); }
    CScriptedJudge(const CScriptedJudge&) = delete;
    CScriptedJudge& operator=(const CScriptedJudge&) = delete;

    TCall mJudge(CBiddingSituation& situation, const CChartContext&, std::span<const TCandidate> candidates,
                 const TCall& defaultCall, bool failureDoubling) override
    {
        m_questions.push_back({situation.mGetSeat(), situation.mGetPartnerShownHcp(),
                               situation.mGetPartnerShownPoints(), situation.mGetPartnerShownLengths(),
                               std::vector<TCandidate>(candidates.begin(), candidates.end()), defaultCall,
                               failureDoubling});
        if (m_answers.empty())
            return defaultCall;
        const TCall answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::deque<TCall> m_answers;
    std::vector<TQuestion> m_questions;

private:
    CCallJudge* m_previous;
};

// Answers each question with one of its candidates in turn (Dbl for a
// doubled one), and every fourth with no decision, so that the judged
// branches of a tree and its own counting rules both run.
class CRoundRobinJudge final : public CCallJudge {
public:
    CRoundRobinJudge() : m_previous(CCallJudge::mInstall(this)) {}
    ~CRoundRobinJudge() override { CCallJudge::mInstall(m_previous); }
    CRoundRobinJudge(const CRoundRobinJudge&) = delete;
    CRoundRobinJudge& operator=(const CRoundRobinJudge&) = delete;

    TCall mJudge(CBiddingSituation&, const CChartContext&, std::span<const TCandidate> candidates,
                 const TCall& defaultCall, bool) override
    {
        const std::size_t turn = m_turn++;
        if (turn % 4 == 3 || candidates.empty())
            return defaultCall;
        const TCandidate& chosen = candidates[turn % candidates.size()];
        return chosen.m_doubled == 1 ? DOUBLE : chosen.m_call;
    }

private:
    std::size_t m_turn = 0;
    CCallJudge* m_previous;
};

} // namespace test
