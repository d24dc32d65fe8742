#pragma once

// A disk on which every file replaced through CAtomicFile fails at one step
// (its write, as on a full disk, by default) while the object lives.

#include "platform/AtomicFile.h"

#include <cerrno>

namespace test {

class CFailingDisk {
public:
    explicit CFailingDisk(CAtomicFile::EStep failing = CAtomicFile::EStep::kWrite, int error = ENOSPC)
    {
        CAtomicFile::mSetFaultSeam([failing, error](CAtomicFile::EStep step, const std::filesystem::path&) {
            return step == failing ? error : 0;
        });
    }
    ~CFailingDisk() { CAtomicFile::mSetFaultSeam({}); }
    CFailingDisk(const CFailingDisk&) = delete;
    CFailingDisk& operator=(const CFailingDisk&) = delete;
};

} // namespace test
