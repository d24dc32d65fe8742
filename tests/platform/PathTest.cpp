/*
 * Checks how CPath turns names written with backslashes, and often in another case, into real
 * paths on a case-sensitive disk. Joining only splits and appends, while finding needs each
 * component to exist. Resolving also gives a path for files still to be made, and confining takes
 * a single plain name and keeps it in its folder. Most tests build a small tree in a temporary
 * folder and compare against the spelling on disk.
 */
#include "platform/Path.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Makes the parent folders first, because opening an output stream does not create them.
void Touch(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(PathTest, JoinTakesBothSeparatorsAndDropsEmptyComponents)
{
    const std::filesystem::path base = "/opt/kelvary";
    EXPECT_EQ(CPath::mJoin(base, "CPractice\\StringNewDBEng.in"), base / "CPractice" / "StringNewDBEng.in");
    // Mixed, doubled and trailing separators all come down to the same four components.
    EXPECT_EQ(CPath::mJoin(base, "images\\0800/cards\\\\eng\\"), base / "images" / "0800" / "cards" / "eng");
    EXPECT_EQ(CPath::mJoin(base, "PairProfiles\\"), base / "PairProfiles");
    EXPECT_EQ(CPath::mJoin(base, ""), base);
}

TEST(PathTest, FindLooksUpEachComponentWithoutRegardToCase)
{
    test::CTempDir dir;
    Touch(dir / "images/0800/cards/eng/as.bmp");
    Touch(dir / "PairProfiles/DRAV_Profile.tqp");

    // The result has the spelling found on disk, not the one asked for.
    EXPECT_EQ(CPath::mFind(dir.mPath(), "Images\\0800\\Cards\\ENG\\AS.bmp"), dir / "images/0800/cards/eng/as.bmp");
    EXPECT_EQ(CPath::mFind(dir.mPath(), "pairprofiles\\drav_profile.TQP"), dir / "PairProfiles/DRAV_Profile.tqp");
    EXPECT_EQ(CPath::mFind(dir.mPath(), "PairProfiles\\"), dir / "PairProfiles");
    EXPECT_FALSE(CPath::mFind(dir.mPath(), "images\\1024\\cards\\eng\\as.bmp"));
    EXPECT_FALSE(CPath::mFind(dir.mPath(), "PairProfiles\\Other.tqp"));
}

TEST(PathTest, FindPrefersTheExactSpellingThenTheFirstInNameOrder)
{
    test::CTempDir dir;
    // Needs a file system that tells case apart; on another one these two folders would be the
    // same.
    Touch(dir / "cards/b.bmp");
    Touch(dir / "Cards/a.bmp");
    EXPECT_EQ(CPath::mFind(dir.mPath(), "cards\\b.bmp"), dir / "cards/b.bmp");
    EXPECT_EQ(CPath::mFind(dir.mPath(), "Cards\\a.bmp"), dir / "Cards/a.bmp");
    // "CARDS" matches both folders; "Cards" sorts first, and it lacks b.bmp.
    EXPECT_EQ(CPath::mFind(dir.mPath(), "CARDS\\A.BMP"), dir / "Cards/a.bmp");
    // There is no going back: once "CARDS" has settled on "Cards", the b.bmp in "cards" is not
    // tried.
    EXPECT_FALSE(CPath::mFind(dir.mPath(), "CARDS\\b.bmp"));
}

TEST(PathTest, ResolveKeepsTheRealSpellingOfExistingFoldersForNewFiles)
{
    test::CTempDir dir;
    std::filesystem::create_directories(dir / "pairprofiles");
    // Where mFind would give nothing, mResolve still gives a path: components that exist take
    // their spelling on disk, and the rest stay as asked.
    EXPECT_EQ(CPath::mResolve(dir.mPath(), "PairProfiles\\New.tqp"), dir / "pairprofiles/New.tqp");
    EXPECT_EQ(CPath::mResolve(dir.mPath(), "Saved Deals\\a.ppl"), dir / "Saved Deals/a.ppl");
    Touch(dir / "pairprofiles/Mine.tqp");
    EXPECT_EQ(CPath::mResolve(dir.mPath(), "PAIRPROFILES\\mine.TQP"), dir / "pairprofiles/Mine.tqp");
}

TEST(PathTest, NamesFromOutsideStayInTheirFolder)
{
    test::CTempDir dir;
    Touch(dir / "PairProfiles/DRAV_Profile.tqp");
    const std::filesystem::path folder = dir / "PairProfiles";

    EXPECT_EQ(CPath::mConfine(folder, "drav_profile.tqp"), folder / "DRAV_Profile.tqp");
    EXPECT_EQ(CPath::mConfine(folder, "My Profile.tqp"), folder / "My Profile.tqp");
    // Only the exact names "." and ".." are refused, so a name that merely begins with dots is
    // still plain.
    EXPECT_EQ(CPath::mConfine(folder, "..hidden"), folder / "..hidden");
    // Both separators are refused, and so are control characters, a drive prefix and the empty
    // name. mConfine returns nothing for these instead of a repaired name.
    for (const char* name : {"", ".", "..", "../DRAV.ini", "..\\DRAV.ini", "a/b.tqp", "a\\b.tqp", "/etc/passwd",
                             "C:\\x.tqp", "line\nbreak", "tab\tname"}) {
        EXPECT_FALSE(CPath::mIsPlainName(name)) << name;
        EXPECT_FALSE(CPath::mConfine(folder, name)) << name;
    }
}

TEST(PathTest, ProgramDirectoryIsTheFolderOfTheRunningExecutable)
{
    const std::filesystem::path folder = CPath::mProgramDirectory();
    EXPECT_TRUE(folder.is_absolute());
    // Depends on the test program being built under the name platform_tests.
    EXPECT_TRUE(std::filesystem::exists(folder / "platform_tests"));
}

} // namespace
