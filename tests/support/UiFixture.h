#pragma once

#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/EndRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

// Installs a headless back-end for each test; an end request a test made
// is forgotten after it.
class CUiTest : public ::testing::Test {
protected:
    CUiTest() : m_scope(m_ui) {}
    ~CUiTest() override
    {
        CEndRequest::mRemove();
        CEndRequest::mForget();
    }

    // The texts of the message boxes shown so far.
    std::vector<std::string> mMessages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_ui.mMessageBoxes())
            texts.push_back(box.m_request.m_text);
        return texts;
    }

    CHeadlessBackend m_ui;

private:
    CUiBackendScope m_scope;
};

} // namespace test
