#pragma once

// The answers a "don't ask again" box remembers, kept in a map for a test.

#include "platform/ui/MessageBox.h"

#include <map>
#include <optional>
#include <string>

namespace test {

class CAnswerMemory final : public IAnswerMemory {
public:
    std::optional<int> mRecall(const std::string& key) override
    {
        auto it = m_answers.find(key);
        return it == m_answers.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void mRemember(const std::string& key, int answer) override { m_answers[key] = answer; }

    std::map<std::string, int> m_answers;
};

} // namespace test
