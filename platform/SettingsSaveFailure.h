#pragma once

// What the user is told when a program's settings cannot be saved: the
// reason the store gave for its last write (which names the file), and what
// follows from it. At the start nothing the user chooses will be kept; at
// the end the settings file keeps what it had.

#include "platform/SettingsStore.h"

#include <string>
#include <string_view>
#include <utility>

namespace NSettingsSaveFailure {

// Empty when the store's write went well (an empty reason).
inline std::string mText(const std::string& why, bool atStart)
{
    if (why.empty())
        return {};
    return "The settings could not be saved: " + why + "." +
           (atStart ? " What you choose while the program runs will not be kept."
                    : " The settings file keeps the settings it had before.");
}

// Empty when the store's last write or commit went well.
inline std::string mText(const CSettingsStore& store, bool atStart)
{
    return mText(store.mLastError(), atStart);
}

// The cause in a store's reason, without the step that met it: the
// system's word at its end ("...: No space left on device"). One cause met
// by another step of the save (the lock instead of the temporary file) is
// the same failure to the user.
inline std::string_view mCause(std::string_view why)
{
    const std::size_t at = why.rfind(": ");
    return at == std::string_view::npos ? why : why.substr(at + 2);
}

} // namespace NSettingsSaveFailure

// One run's word about settings that cannot be saved, said once: a failure
// told at the start is not told again at the end when the end's save fails
// for the same cause; a save at the end that fails otherwise, or after a
// start that went well, is told.
class CSettingsSaveFailureNotice {
public:
    // The start's text for a write that failed for the reason (empty when
    // it went well); the failure counts as told.
    std::string mAtStart(std::string why)
    {
        std::string text = NSettingsSaveFailure::mText(why, true);
        if (!why.empty())
            m_told = std::move(why);
        return text;
    }
    // The end's text for the store's last commit; empty when it went well
    // or the start told the same failure.
    std::string mAtEnd(const CSettingsStore& store) const
    {
        const std::string why = store.mLastError();
        if (!m_told.empty() && NSettingsSaveFailure::mCause(why) == NSettingsSaveFailure::mCause(m_told))
            return {};
        return NSettingsSaveFailure::mText(why, false);
    }

private:
    std::string m_told; // the reason the start told, empty when none
};
