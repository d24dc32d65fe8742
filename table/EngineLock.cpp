/*
 * Makes all CEngineLock objects share one process-wide mutex, held until destruction.
 */
#include "table/EngineLock.h"

namespace {

std::recursive_mutex& mEngineMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

CEngineLock::CEngineLock() : m_lock(mEngineMutex()) {}

CEngineLock::~CEngineLock() = default;
