#pragma once

// EXPECT_THROW_TEXT(statement, Type, "text"): the statement throws Type (or
// a class derived from it) whose what() is exactly the text. For the typed
// plain-text errors (CTextError and its kinds) that callers tell apart by
// type and show by text.

#include <gtest/gtest.h>

#include <string>

#define EXPECT_THROW_TEXT(statement, Type, text)                                               \
    do {                                                                                       \
        try {                                                                                  \
            (void)(statement);                                                                 \
            ADD_FAILURE() << #statement " did not throw; expected " #Type " \"" << (text)      \
                          << "\"";                                                             \
        } catch (const Type& e) {                                                              \
            EXPECT_EQ(std::string(e.what()), std::string(text)) << "from " #statement;         \
        }                                                                                      \
    } while (false)
