#pragma once

// EXPECT_OUT_OF_RANGE(statement, "text"): the statement throws
// std::out_of_range whose what() is exactly the text.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#define EXPECT_OUT_OF_RANGE(statement, text)                                                   \
    do {                                                                                       \
        try {                                                                                  \
            (void)(statement);                                                                 \
            ADD_FAILURE() << #statement " did not throw; expected out_of_range \"" << (text)   \
                          << "\"";                                                             \
        } catch (const std::out_of_range& e) {                                                 \
            EXPECT_EQ(std::string(e.what()), std::string(text)) << "from " #statement;         \
        }                                                                                      \
    } while (false)
