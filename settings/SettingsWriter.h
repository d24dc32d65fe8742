#pragma once

// Saving a settings object: its values go to the store in one batch, every
// write is made even after one has failed, and the first failure is kept
// to be reported; at exit the outcome is recorded in the section's
// "error_Saving_data" and a failure is written to standard error.

#include "platform/SettingsStore.h"

#include <functional>
#include <string>
#include <string_view>

class CSettingsWriter {
public:
    // Opens a batch of writes to one section.
    CSettingsWriter(CSettingsStore& store, std::string_view section);
    // Commits, if mCommit has not.
    ~CSettingsWriter();

    CSettingsWriter(const CSettingsWriter&) = delete;
    CSettingsWriter& operator=(const CSettingsWriter&) = delete;

    void mInt(std::string_view name, int value);
    void mFlag(std::string_view name, bool value) { mInt(name, value ? 1 : 0); }
    void mString(std::string_view name, std::string_view value);

    // Writes the batch; true when every value is in the store. Otherwise
    // whyFailed says what failed first.
    bool mCommit(std::string& whyFailed);

private:
    void mNote(bool written);

    CSettingsStore& m_store;
    std::string m_section;
    bool m_all = true;
    bool m_committed = false;
    std::string m_firstError;
};

// What the game and display settings do when destroyed: when saveOnExit is
// set, run save (true when all went to the store, else the reason in its
// argument); then write errorValueName as 0 after a good save or none, 1
// after a failed one. Failures go to standard error under the name of the
// settings ("game settings"). Never throws.
void mSaveSettingsOnExit(CSettingsStore& store, std::string_view section, std::string_view errorValueName,
                         std::string_view what, bool saveOnExit,
                         const std::function<bool(std::string& whyFailed)>& save) noexcept;
