#pragma once

// EXPECT_OUT_OF_RANGE(statement, "text"): the statement throws
// std::out_of_range whose what() is exactly the text.

#include "tests/support/ThrowsText.h"

#include <stdexcept>

#define EXPECT_OUT_OF_RANGE(statement, text) EXPECT_THROW_TEXT(statement, std::out_of_range, text)
