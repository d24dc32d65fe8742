#pragma once

// What the user is told when a program's settings cannot be saved: the
// reason the store gave for its last write (which names the file), and what
// follows from it. At the start nothing the user chooses will be kept; at
// the end the settings file keeps what it had.

#include "platform/SettingsStore.h"

#include <string>

namespace NSettingsSaveFailure {

// Empty when the store's last write or commit went well.
inline std::string mText(const CSettingsStore& store, bool atStart)
{
    const std::string why = store.mLastError();
    if (why.empty())
        return {};
    return "The settings could not be saved: " + why + "." +
           (atStart ? " What you choose while the program runs will not be kept."
                    : " The settings file keeps the settings it had before.");
}

} // namespace NSettingsSaveFailure
