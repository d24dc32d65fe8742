#pragma once

// Handing the user over to QEL, the lesson-book program: DRAV starts the
// sibling program "qel" from its own folder (never from a folder named in
// the settings) with one argument. A start that fails is told to the user
// and changes nothing; the caller then stays open.

#include "platform/Process.h"
#include "practice/PracticeDeal.h"
#include "settings/PairProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace CLessonProgram {

constexpr const char* kProgramName = "qel";

// How a sibling program is started; CProcess::mLaunchSibling unless a test
// installs another.
using TLauncher = std::function<TLaunchResult(const std::string& name, const std::vector<std::string>& arguments)>;
void mSetLauncher(TLauncher launcher);

// The 1NT range QEL is to use: "15" when the North-South profile opens 1NT
// with 15-17 or a lower range (bidding-system slot 2 holding 17 to 22),
// else "16".
std::string mRangeArgument(const CPairProfile& northSouth);

// The argument of Read About Conventions: the range with a dash ("15-"),
// followed, when the last practice deal is a Jacoby Transfer deal (types 91,
// 92 and 93: the transfer, the answer to it and the rebid after it), by
// the lesson book and the page on it; with no practice deal the range part
// alone.
std::string mReadAboutArgument(const CPairProfile& northSouth, const std::vector<CPracticeDeal>& practiceDeals);

// Starts QEL with the argument; false, after telling the user why, when it
// could not be started.
bool mStart(const std::string& argument);
// Starts another program of DRAV's folder the same way; false, after
// telling the user why (the string cannotStartId with the reason), when it
// could not be started.
bool mStartSibling(const std::string& name, const std::vector<std::string>& arguments, int cannotStartId);

} // namespace CLessonProgram
