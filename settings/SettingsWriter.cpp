/*
 * Gathers the writes of one settings section into a batch and remembers whether all of them went
 * through. The constructor opens the batch, each write hands its outcome to mNote, and mCommit, or
 * else the destructor, closes it. mSaveSettingsOnExit runs a whole save and records how it went.
 */
#include "settings/SettingsWriter.h"

#include <iostream>

CSettingsWriter::CSettingsWriter(CSettingsStore& store, std::string_view section)
    : m_store(store), m_section(section)
{
    m_store.mBeginBatch();
}

CSettingsWriter::~CSettingsWriter()
{
    if (!m_committed)
        m_store.mCommitBatch();
}

void CSettingsWriter::mNote(bool written)
{
    // This has to come before m_all is updated: while m_all is still true this is the first
    // failure, and a later one must not replace its reason.
    if (!written && m_all)
        m_firstError = m_store.mLastError();
    m_all = m_all && written;
}

void CSettingsWriter::mInt(std::string_view name, int value) { mNote(m_store.mWriteInt(m_section, name, value)); }

void CSettingsWriter::mString(std::string_view name, std::string_view value)
{
    mNote(m_store.mWriteString(m_section, name, value));
}

bool CSettingsWriter::mCommit(std::string& whyFailed)
{
    if (!m_committed) {
        // Set before the commit, so that the destructor does not commit a second time whatever the
        // outcome here.
        m_committed = true;
        mNote(m_store.mCommitBatch());
    }
    whyFailed = m_firstError;
    return m_all;
}

void mSaveSettingsOnExit(CSettingsStore& store, std::string_view section, std::string_view errorValueName,
                         std::string_view what, bool saveOnExit,
                         const std::function<bool(std::string& whyFailed)>& save) noexcept
{
    try {
        std::string why;
        bool saved = !saveOnExit || save(why);
        if (!saved)
            std::cerr << "The " << what << " could not be saved: " << why << "\n";
        if (!store.mWriteInt(section, errorValueName, saved ? 0 : 1))
            std::cerr << "The " << what << " could not record how saving went: " << store.mLastError() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "The " << what << " could not be saved: " << e.what() << "\n";
    }
}
