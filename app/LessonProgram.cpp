/*
 * Builds the argument for QEL and starts sibling programs through one replaceable launcher. mStart
 * goes through mStartSibling, so both report a failure in the same message box.
 */
#include "app/LessonProgram.h"

#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kCannotStartId = 9504; // "The lesson program could not be started: %s"

CLessonProgram::TLauncher& Launcher()
{
    // Being local to the function, it is built on first use, so it is ready whenever mSetLauncher
    // or a start needs it.
    static CLessonProgram::TLauncher launcher = &CProcess::mLaunchSibling;
    return launcher;
}

} // namespace

void CLessonProgram::mSetLauncher(TLauncher launcher)
{
    // An empty launcher restores the default; calling an empty std::function would throw.
    Launcher() = launcher ? std::move(launcher) : TLauncher(&CProcess::mLaunchSibling);
}

std::string CLessonProgram::mRangeArgument(const CPairProfile& northSouth)
{
    return std::to_string(northSouth.mLessonRangeMinimum());
}

std::string CLessonProgram::mReadAboutArgument(const CPairProfile& northSouth,
                                               const std::vector<CPracticeDeal>& practiceDeals)
{
    std::string argument = mRangeArgument(northSouth) + "-";
    if (practiceDeals.empty())
        return argument;
    // back() needs the empty check above. With range 15 and a last deal of type 92 the result is
    // "15-JacobyDemo.qel-responseStart".
    switch (practiceDeals.back().m_dealType) {
    case 91: return argument + "JacobyDemo.qel-BidStart";
    case 92: return argument + "JacobyDemo.qel-responseStart";
    case 93: return argument + "JacobyDemo.qel-rebidStart";
    default: return argument;
    }
}

bool CLessonProgram::mStart(const std::string& argument)
{
    return mStartSibling(kProgramName, {argument}, kCannotStartId);
}

bool CLessonProgram::mStartSibling(const std::string& name, const std::vector<std::string>& arguments,
                                   int cannotStartId)
{
    const TLaunchResult result = Launcher()(name, arguments);
    if (result.m_started)
        return true;
    CUi::mAppMessageBox(CUt::mFormatText(CUt::mLoadString(cannotStartId), {result.m_error}), MB_OK | MB_ICONSTOP);
    return false;
}
