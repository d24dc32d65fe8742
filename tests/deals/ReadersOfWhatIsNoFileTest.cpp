// The readers of the deal files, the generated-deal file and a pair
// profile's convention block, given a path that leads to no regular file
// (a named pipe without a writer, a folder, a link to an endless device) or
// to a file far too large: each says at once that it cannot read it, never
// waiting on the pipe nor reading the device, and leaves what it read into
// as it was.

#include "bidding/ConventionSettings.h"
#include "deals/GeneratedDealsFile.h"
#include "deals/PPLDeal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

struct TNoFile {
    const char* m_what;
    // Makes the path lead to it.
    std::function<void(const std::filesystem::path&)> m_make;
    // Why the generated-deal reader says it cannot read it.
    const char* m_why;
};

const TNoFile kNoFiles[] = {
    {"a named pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "it is a named pipe, not a file"},
    {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
     "it is a folder, not a file"},
    {"a link to /dev/zero", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "it is a device, not a file"},
    {"a link to a link to itself",
     [](const std::filesystem::path& path) { std::filesystem::create_symlink(path.filename(), path); },
     "it is a link that leads back to itself, not to a file"},
    {"a file larger than the reader's limit (sparse)",
     [](const std::filesystem::path& path) {
         std::ofstream(path).flush();
         std::filesystem::resize_file(path, CPPLDeal::kMaxFileBytes + 1);
     },
     "it is larger than 64 MB"},
};

} // namespace

TEST(ReadersOfWhatIsNoFileTest, EachReaderRefusesAtOnceAndKeepsWhatItHad)
{
    test::CTempDir folder;
    for (const TNoFile& kind : kNoFiles) {
        SCOPED_TRACE(kind.m_what);
        for (const char* name : {"deals.ppl", "games.pbn", "deals.dgf", "profile.tqp"})
            kind.m_make(folder / name);

        CPPLDeal record;
        record.m_Name = "Kept";
        EXPECT_EQ(CPPLDeal::mCountPPLRecords(folder / "deals.ppl"), -1);
        EXPECT_EQ(record.mReadPPL(folder / "deals.ppl", 0), CPPLDeal::kCannotOpen);
        std::vector<std::string> names{"old"};
        std::vector<std::string> descriptions{"old"};
        EXPECT_EQ(CPPLDeal::mListPPLRecords(folder / "deals.ppl", names, descriptions), CPPLDeal::kCannotOpen);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(CPPLDeal::mCountPBNBoards(folder / "games.pbn"), -1);
        EXPECT_EQ(record.mReadPBN(folder / "games.pbn", 0), CPPLDeal::kCannotOpen);
        EXPECT_EQ(record.m_Name, "Kept");

        std::vector<CPracticeDeal> deals{NGeneratedDeals::mDeal(7)};
        std::string why;
        EXPECT_EQ(NGeneratedDeals::mRead(folder / "deals.dgf", deals, &why), NGeneratedDeals::kCannotOpen);
        EXPECT_EQ(why, kind.m_why);
        EXPECT_EQ(deals.size(), 1u);

        CConventionSettings conventions;
        conventions.mSetSlot(SPLINTERS, IS_ON, false);
        EXPECT_FALSE(conventions.mReadFile(folder / "profile.tqp"));
        EXPECT_EQ(conventions.mGetSlot(SPLINTERS), IS_ON);

        for (const char* name : {"deals.ppl", "games.pbn", "deals.dgf", "profile.tqp"})
            std::filesystem::remove(folder / name);
    }
}
