#pragma once

// The generated-deal file (".dgf") the deal generator saves and the next-deal
// command reads back: one old-style deal number per line, in decimal, each
// line ended by CR LF. A reader takes the whole number at the start of each
// line (blanks before it allowed, anything after it ignored) and keeps it
// when it lies in 1 .. 2147483647; lines ended by LF alone read as well.
//
// Both operations return 0 for success and a positive number for each kind
// of failure; the caller shows its own message.

#include "practice/PracticeDeal.h"

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace NGeneratedDeals {

// The deal type of every deal of the deal generator.
inline constexpr int kDealType = 102;

// Failures of mRead and mWrite.
inline constexpr int kCannotOpen = 1;
inline constexpr int kCannotWrite = 2;

// The practice deal of a generated deal number: its number and the deal
// type; every other field empty.
CPracticeDeal mDeal(int dealNumber);

// The deal number a line of the file gives, 0 for none: the line's leading
// number when it lies in 1 .. 2147483647.
int mLineNumber(std::string_view line);

// Appends a deal for every line of the stream that gives a number. Lines of
// any length are read whole.
void mParse(std::istream& in, std::vector<CPracticeDeal>& deals);

// The most a generated-deal file may hold: some five million deals.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Appends the deals of the file; kCannotOpen when it cannot be opened, is
// no regular file (a folder, a named pipe, a device) or is larger than
// kMaxFileBytes, `why` then saying which ("it is a named pipe, not a file").
int mRead(const std::filesystem::path& path, std::vector<CPracticeDeal>& deals, std::string* why = nullptr);

// Writes the deals' numbers in their order. The file is written beside the
// target under another name and then put in its place, so that a failed
// save keeps the old file whole; kCannotWrite when it cannot be written.
int mWrite(const std::filesystem::path& path, const std::vector<CPracticeDeal>& deals);

} // namespace NGeneratedDeals
