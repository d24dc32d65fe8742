#pragma once

// The fixture of the pair-profile editors' tests: DRAV started on its
// opening screen, its game settings and profile files, and profiles
// written into the program folder's PairProfiles.

#include "settings/PairProfileFiles.h"
#include "tests/app/DravFixture.h"

#include <fstream>
#include <iterator>
#include <string>

namespace test {

class CProfileTest : public CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }
    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }
    const CPairProfileFiles& mFiles() { return mGame().mProfileFiles(); }
    // A profile file and its two level files holding the profile.
    void mWriteProfile(const std::string& name, const CPairProfile& profile)
    {
        ASSERT_TRUE(mFiles().mWriteProfile(name, profile).m_ok);
        ASSERT_TRUE(mFiles().mWriteLevels(name, NORTH_SOUTH, profile).m_ok);
        ASSERT_TRUE(mFiles().mWriteLevels(name, EAST_WEST, profile).m_ok);
    }
    // The text of a file of the profiles folder ("" when there is none).
    std::string mFile(const std::string& name)
    {
        std::ifstream in(mFiles().mFolder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace test
