/*
 * Checks CSettingsStore against real files in a temporary folder, mostly by comparing the exact
 * bytes it leaves behind. Writes go to the file at once unless a batch is open, and reads pick up
 * what another object has written since. The first access to a damaged file moves it aside under a
 * .bad name, keeps the usable lines and leaves a notice that mTakeNotice hands out once. Failures
 * are reported through a false result and mLastError, from which NSettingsSaveFailure makes the
 * text for the user.
 */
#include "platform/SettingsStore.h"

#include "platform/SettingsSaveFailure.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Binary mode keeps line ends as they are, which the CRLF tests rely on. A file that cannot be
// opened gives an empty string, so a test that must tell missing from empty has to ask exists() as
// well.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text)
{
    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before a store looks at it.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SettingsStoreTest, ValuesComeBackAsWrittenAndMissingOnesGiveTheDefault)
{
    test::CTempDir dir;
    CSettingsStore store(dir / "sub" / "DRAV.ini"); // the folder is made on the first write
    EXPECT_EQ(store.mGetInt("TolvaneGuiData", "m_WinStatus", 3), 3);
    EXPECT_EQ(store.mGetString("Settings", "Program Directory", "none"), "none");

    // Each text could be spoiled by a line-based file: real line breaks beside a written \n, a
    // backslash just before a line break, blanks at the ends, the characters = ; and #, an empty
    // value and letters outside ASCII.
    const std::vector<std::string> texts{
        "DRAV_Profile",
        "C:\\Program Files\\Kelvary\\Mirelle\\DRAV\\",
        "two\nlines\r\nand a \\n that is not a line break",
        "a folder ending C:\\Games\\\nand a next line",
        "  leading and trailing blanks  ",
        "a=b;c # not a comment",
        "",
        "Süd ♠",
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(store.mWriteString("Texts", "text " + std::to_string(i), texts[i])) << store.mLastError();
    ASSERT_TRUE(store.mWriteInt("TolvaneGameData", "m_PlayerType[2]_South", 1));
    ASSERT_TRUE(store.mWriteInt("TolvaneGameData", "Online My Seat", -4));
    ASSERT_TRUE(store.mWriteInt("TolvaneGuiData", "m_TableColor", 0x8000));

    // A second object has nothing in memory from the first, so these values must come from the
    // file.
    CSettingsStore again(dir / "sub" / "DRAV.ini");
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(again.mGetString("Texts", "text " + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(again.mGetInt("TolvaneGameData", "m_PlayerType[2]_South", 0), 1);
    EXPECT_EQ(again.mGetInt("TolvaneGameData", "Online My Seat", 0), -4);
    EXPECT_EQ(again.mGetInt("TolvaneGuiData", "m_TableColor", 0), 0x8000);
    // A value of one section is not found in another.
    EXPECT_EQ(again.mGetInt("TolvaneGuiData", "Online My Seat", 77), 77);
}

TEST(SettingsStoreTest, FileIsPlainIniWithReadableWindowsPaths)
{
    test::CTempDir dir;
    CSettingsStore store(dir / "DRAV.ini");
    ASSERT_TRUE(store.mWriteInt("TolvaneGameData", "m_dealSourceType", 6));
    ASSERT_TRUE(store.mWriteString("Settings", "Program Directory", "C:\\Games\\DRAV\\"));
    ASSERT_TRUE(store.mWriteInt("TolvaneGameData", "m_PreferredDealer", 2));
    ASSERT_TRUE(store.mWriteInt("TolvaneGameData", "m_dealSourceType", 7)); // replaced in place
    // The third write lands in the first section although [Settings] already follows it, and the 7
    // takes the line of the 6 instead of being appended. Backslashes in a path are not doubled,
    // and one blank line separates the sections.
    EXPECT_EQ(ReadFile(dir / "DRAV.ini"), "[TolvaneGameData]\n"
                                           "m_dealSourceType=7\n"
                                           "m_PreferredDealer=2\n"
                                           "\n"
                                           "[Settings]\n"
                                           "Program Directory=C:\\Games\\DRAV\\\n");
}

TEST(SettingsStoreTest, NamesMatchWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    test::CTempDir dir;
    CSettingsStore store(dir / "QEL.ini");
    ASSERT_TRUE(store.mWriteString("Settings", "1NT Range", "15-17"));
    ASSERT_TRUE(store.mWriteString("SETTINGS", "1nt range", "16-18"));
    // All three spellings mean the same entry. The second write therefore changes the value only,
    // and the file still shows the section and name as first written.
    EXPECT_EQ(store.mGetString("settings", "1NT RANGE", ""), "16-18");
    EXPECT_EQ(ReadFile(dir / "QEL.ini"), "[Settings]\n1NT Range=16-18\n");
}

TEST(SettingsStoreTest, HandEditedFileWithCrlfAndCommentsIsReadAndKept)
{
    test::CTempDir dir;
    WriteFile(dir / "DRAV.ini", "; kept comment\r\n"
                                "[TolvaneGuiData]\r\n"
                                "  m_Delay = 250 \r\n"
                                "# another comment\r\n"
                                "\r\n"
                                "[Control]\r\n"
                                "QEL is not running=0\r\n");
    CSettingsStore store(dir / "DRAV.ini");
    // The blanks around the name and the value do not count, nor does the carriage return of the
    // line end, so "  m_Delay = 250 \r\n" reads as 250.
    EXPECT_EQ(store.mGetInt("TolvaneGuiData", "m_Delay", 0), 250);
    EXPECT_EQ(store.mGetInt("Control", "QEL is not running", 1), 0);

    // Every line keeps its line end, and a new one ends as the line before.
    ASSERT_TRUE(store.mWriteInt("TolvaneGuiData", "m_HintDisplay", 2));
    // The new entry goes below the last line of its section that is not blank, here a comment, so
    // the blank line still separates it from [Control]. The untouched m_Delay line keeps its odd
    // blanks.
    EXPECT_EQ(ReadFile(dir / "DRAV.ini"), "; kept comment\r\n"
                                           "[TolvaneGuiData]\r\n"
                                           "  m_Delay = 250 \r\n"
                                           "# another comment\r\n"
                                           "m_HintDisplay=2\r\n"
                                           "\r\n"
                                           "[Control]\r\n"
                                           "QEL is not running=0\r\n");
    EXPECT_EQ(store.mTakeNotice(), "");

    // A value that ends in a carriage return of its own keeps it when
    // other values are written.
    WriteFile(dir / "DRAV.ini", "[A]\r\nx=1\r\r\ny=2\n");
    // Only the last \r\n is the line end of "x=1\r\r\n"; the carriage return before it belongs to
    // the value. The y line ends in a plain \n, so the section added after it does too.
    ASSERT_EQ(store.mGetString("A", "x", ""), "1\r");
    ASSERT_TRUE(store.mWriteInt("A", "y", 3));
    ASSERT_TRUE(store.mWriteInt("B", "z", 4));
    EXPECT_EQ(store.mGetString("A", "x", ""), "1\r");
    EXPECT_EQ(ReadFile(dir / "DRAV.ini"), "[A]\r\nx=1\r\r\ny=3\n\n[B]\nz=4\n");
}

TEST(SettingsStoreTest, ADamagedFileIsSetAsideAndOnlyItsSettingsAreKept)
{
    test::CTempDir dir;
    const std::filesystem::path file = dir / "DRAV.ini";
    const std::filesystem::path bad = dir / "DRAV.ini.bad";
    // 10 << 20 is 10,485,760 bytes, ten times the limit of 1 MB that the notice names.
    std::string random(10 << 20, '\0');
    std::uint32_t state = 12345;
    for (char& c : random) {
        // The fixed start value gives the same bytes in every run, so a failure can be repeated.
        // Unsigned arithmetic wraps at 32 bits by definition, and the shift takes the top byte of
        // the state.
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    // About 119 KB, well below the size limit. Repeated names are no damage: the first line wins,
    // so Dealer reads 0, and the file stays as it is.
    std::string repeated = "[Game]\n";
    for (int i = 0; i < 10000; ++i)
        repeated += "Dealer=" + std::to_string(i) + "\n";
    // In the third case "[Game" is dropped as no setting. The Dealer=1 below it is kept but now
    // stands before any section, so Game/Dealer reads 3 from the intact section. In the second
    // case the x characters alone fill 1 MB, so the rest of the file pushes it over the limit and
    // nothing is kept.
    const struct {
        const char* what;
        std::string text;
        const char* dealer;   // what Game/Dealer reads
        std::string kept;     // the file after the first read
        const char* why;      // in the notice; nothing when the file is sound
    } cases[] = {
        {"10 MB of random bytes", random, nullptr, "", "it is larger than 1 MB"},
        {"a line of 1 MB", "[Game]\nNote=" + std::string(1 << 20, 'x') + "\nDealer=2\n", nullptr, "",
         "it is larger than 1 MB"},
        {"a section header without its bracket", "[Game\nDealer=1\n[Game]\nDealer=3\n", "3",
         "Dealer=1\n[Game]\nDealer=3\n", "1 line is no settings"},
        {"garbage among the settings", "[Game]\r\nDealer=2\r\nnot a setting\r\n\x01\x02\r\n", "2",
         "[Game]\r\nDealer=2\r\n", "2 lines are no settings"},
        {"a name repeated 10,000 times", repeated, "0", repeated, nullptr},
    };
    for (const auto& c : cases) {
        // Without this the copy of the case before would still hold the .bad name, and the next
        // copy would get a numbered one.
        std::filesystem::remove(bad);
        WriteFile(file, c.text);
        CSettingsStore store(file);
        // This is the store's first access, so it is what sets the damaged file aside. mFind tells
        // a missing entry from a stored one without needing a default.
        const std::optional<std::string> dealer = store.mFind("Game", "Dealer");
        EXPECT_EQ(dealer, c.dealer ? std::optional<std::string>(c.dealer) : std::nullopt) << c.what;
        if (c.why != nullptr) {
            // Not a byte of the damaged file is lost.
            EXPECT_EQ(ReadFile(bad), c.text) << c.what;
            // When no line could be kept, no empty file is left in its place; the settings file
            // returns with the next write.
            EXPECT_EQ(std::filesystem::exists(file), !c.kept.empty()) << c.what;
            const std::string notice = store.mTakeNotice();
            EXPECT_NE(notice.find(file.string() + " was damaged (" + c.why + ")"), std::string::npos) << notice;
            EXPECT_NE(notice.find("set aside as " + bad.string()), std::string::npos) << notice;
        } else {
            EXPECT_FALSE(std::filesystem::exists(bad)) << c.what;
        }
        EXPECT_EQ(store.mTakeNotice(), "") << c.what << ": the notice is given once";
        if (!c.kept.empty()) {
            EXPECT_EQ(ReadFile(file), c.kept) << c.what;
        }
        ASSERT_TRUE(store.mWriteInt("Game", "Dealer", 4)) << c.what;
        EXPECT_EQ(store.mGetInt("Game", "Dealer", 0), 4) << c.what;
        // A new store finds nothing to report, so what was kept and then written to is a sound
        // file.
        EXPECT_EQ(CSettingsStore(file).mTakeNotice(), "") << c.what;
    }

    // The notice of a file damaged before the program read anything.
    WriteFile(file, "[Game]\nDealer=1\ngarbage\n");
    // Asking for the notice is enough to have the file checked; no value has to be read first.
    EXPECT_NE(CSettingsStore(file).mTakeNotice(), "");
    EXPECT_EQ(ReadFile(file), "[Game]\nDealer=1\n");
}

// A folder, a FIFO, a link to /dev/zero in the settings file's place are
// set aside at once, unread, and every damaged file keeps its own copy.
TEST(SettingsStoreTest, WhatIsNoFileIsSetAsideUnreadAndEveryCopyIsKept)
{
    test::CTempDir dir;
    const std::filesystem::path file = dir / "DRAV.ini";
    // make puts the object in the place of the settings file, and why is the reason the notice
    // must give for it.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, "it is a folder, not a file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is a named pipe, not a file"},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a device, not a file"},
        {"a link to itself", [&] { std::filesystem::create_symlink(file, file); },
         "it is a link that leads back to itself, not to a file"},
        {"a link to its own name", [&] { std::filesystem::create_symlink(file.filename(), file); },
         "it is a link that leads back to itself, not to a file"},
    };
    std::vector<std::filesystem::path> copies;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        CSettingsStore store(file);
        // Opening a FIFO for reading waits until somebody writes to it, and /dev/zero never ends.
        // This read returns only if the store looks at the kind of file before it opens it.
        EXPECT_EQ(store.mGetInt("Game", "Dealer", 7), 7);
        // The first copy is DRAV.ini.bad and later ones are numbered from 2: with one copy in the
        // list the FIFO becomes DRAV.ini.bad.2, and the fifth case ends at .bad.5.
        const std::filesystem::path copy =
            copies.empty() ? dir / "DRAV.ini.bad" : dir / ("DRAV.ini.bad." + std::to_string(copies.size() + 1));
        EXPECT_EQ(store.mTakeNotice(), "The settings file " + file.string() + " was damaged (" + c.why +
                                           "). It has been set aside as " + copy.string() +
                                           ", and the program goes on with its default settings.");
        // symlink_status looks at the link itself. A plain exists() would follow it, which for a
        // link that leads to itself is an error.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(copy)));
        for (const auto& earlier : copies)
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(earlier))) << earlier;
        copies.push_back(copy);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_TRUE(store.mWriteInt("Game", "Dealer", 2));
        EXPECT_EQ(ReadFile(file), "[Game]\nDealer=2\n");
        // The new settings are a file; a link set aside does not lead to it.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        std::error_code code;
        // The last two cases link to the settings file's own name. Moved aside with that target
        // unchanged, such a link would now lead to the new settings, and whoever opened the copy
        // would get the wrong file. The error code takes up a link that cannot be resolved, where
        // the other overload would throw.
        EXPECT_FALSE(std::filesystem::equivalent(copy, file, code));
        // The path must be free again, as the next make creates its object there.
        std::filesystem::remove(file);
    }
    // A damaged file set aside by a write (text beyond the settings).
    WriteFile(file, "[Game]\nDealer=1\ngarbage\n");
    CSettingsStore store(file);
    // Here no read comes first, so the write itself has to find the damage, make the copy and keep
    // Dealer=1 beside the new entry. Five copies exist already, which makes this one number 6.
    EXPECT_TRUE(store.mWriteInt("Game", "Seat", 3));
    EXPECT_EQ(ReadFile(dir / "DRAV.ini.bad.6"), "[Game]\nDealer=1\ngarbage\n");
    EXPECT_EQ(ReadFile(file), "[Game]\nDealer=1\nSeat=3\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "DRAV.ini.bad"));
}

// What the user is told of a save that fails names the file and the reason.
TEST(SettingsStoreTest, AFailedSaveIsToldWithTheFileAndTheReason)
{
    test::CTempDir dir;
    // A plain file stands where a folder is needed, so creating the folders below it fails with
    // "Not a directory".
    WriteFile(dir / "home", "a plain file");
    CSettingsStore store(dir / "home" / ".config" / "Kelvary" / "DRAV.ini");
    // Before any save has failed there is nothing to tell, and the text is empty.
    EXPECT_EQ(NSettingsSaveFailure::mText(store, true), "");
    EXPECT_FALSE(store.mWriteInt("S", "v", 1));
    const std::string text = NSettingsSaveFailure::mText(store, true);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the text
    // begins this way.
    EXPECT_EQ(text.rfind("The settings could not be saved: cannot create " +
                             (dir / "home" / ".config" / "Kelvary").string() + ": ",
                         0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with(": Not a directory. What you choose while the program runs will not be kept.")) << text;
}

TEST(SettingsStoreTest, WhatAnotherProgramWritesIsReadAgain)
{
    test::CTempDir dir;
    CSettingsStore drav(dir / "DRAV.ini");
    // Two objects on one file stand for two programs. Neither is told of the other's writes, so
    // each read has to notice that the file has changed.
    CSettingsStore other(dir / "DRAV.ini");
    EXPECT_EQ(drav.mGetInt("Control", "QEL is not running", 1), 1);
    ASSERT_TRUE(other.mWriteInt("Control", "QEL is not running", 0));
    EXPECT_EQ(drav.mGetInt("Control", "QEL is not running", 1), 0);
    ASSERT_TRUE(other.mWriteInt("Control", "QEL is not running", 1));
    // Going from 0 to 1 leaves the file at the same length, so a comparison of sizes alone would
    // miss this change.
    EXPECT_EQ(drav.mGetInt("Control", "QEL is not running", 0), 1);
    std::filesystem::remove(dir / "DRAV.ini");
    // Once the file is gone the default counts, not the value read last.
    EXPECT_EQ(drav.mGetInt("Control", "QEL is not running", 7), 7);
}

TEST(SettingsStoreTest, IntegersThatDoNotParseGiveTheDefault)
{
    test::CTempDir dir;
    CSettingsStore store(dir / "DRAV.ini");
    struct TCase {
        const char* stored;
        int expected;
    };
    // Blanks and tabs around the number and one sign are accepted; anything else in the text gives
    // the default 99. 2147483647 is the largest int, so 2147483648 falls back too. The smallest is
    // spelled -2147483647 - 1 because 2147483648 by itself does not fit an int.
    const TCase cases[] = {
        {"12", 12},         {" -7 ", -7},        {"+5", 5},          {"2147483647", 2147483647},
        {"2147483648", 99}, {"0x10", 99},        {"12abc", 99},      {"", 99},
        {"abc", 99},        {"1 2", 99},         {"-2147483648", -2147483647 - 1},
        {"+-5", 99},        {"+", 99},           {"\t8\t", 8},
    };
    for (const TCase& c : cases) {
        // Stored as a string, since mWriteInt could not produce most of these texts.
        ASSERT_TRUE(store.mWriteString("S", "v", c.stored));
        EXPECT_EQ(store.mGetInt("S", "v", 99), c.expected) << "stored \"" << c.stored << "\"";
    }
}

TEST(SettingsStoreTest, FailedWritesSayWhyAndChangeNothing)
{
    test::CTempDir dir;
    WriteFile(dir / "not-a-folder", "x");
    CSettingsStore blocked(dir / "not-a-folder" / "DRAV.ini");
    EXPECT_FALSE(blocked.mWriteInt("S", "v", 1));
    EXPECT_NE(blocked.mLastError().find("not-a-folder"), std::string::npos) << blocked.mLastError();

    // A full disk: the old file stays, and the failure names the file, not
    // the temporary it was written to.
    CSettingsStore full(dir / "full.ini");
    ASSERT_TRUE(full.mWriteInt("S", "v", 1));
    {
        // The braces limit the full disk to this one write; the writes further down need a working
        // one.
        const test::CFailingDisk failing;
        EXPECT_FALSE(full.mWriteInt("S", "v", 2));
    }
    EXPECT_EQ(full.mLastError(), "cannot write " + (dir / "full.ini").string() + ": No space left on device");
    EXPECT_EQ(NSettingsSaveFailure::mText(full, false),
              "The settings could not be saved: cannot write " + (dir / "full.ini").string() +
                  ": No space left on device. The settings file keeps the settings it had before.");
    // The failed write of 2 has not touched the file, which still holds the 1.
    EXPECT_EQ(ReadFile(dir / "full.ini"), "[S]\nv=1\n");

    CSettingsStore store(dir / "good.ini");
    ASSERT_TRUE(store.mWriteInt("S", "v", 1));
    // Names that the file could not give back are refused: "a=b" with the value 2 would read as a
    // name a with the value b=2, " v" would lose its blank, and a line break would split the
    // entry. The first element is a spelled-out pair because the type of the bare braces after it
    // cannot be deduced.
    for (auto [section, name] : {std::pair{"S", ""}, {"S", "a=b"}, {"S", " v"}, {"S", "[v]"}, {"S", "a\nb"},
                                 {"", "v"}, {"S]", "v"}}) {
        EXPECT_FALSE(store.mWriteInt(section, name, 2)) << "[" << section << "] " << name;
        EXPECT_FALSE(store.mLastError().empty());
    }
    EXPECT_EQ(ReadFile(dir / "good.ini"), "[S]\nv=1\n");
    ASSERT_TRUE(store.mWriteInt("S", "v", 3));
    // A successful write clears the error left by the refused ones.
    EXPECT_EQ(store.mLastError(), "");
    // No temporary file is left beside the settings.
    int files = 0;
    // Each match adds 1. The dot at the end of the prefix leaves out good.ini itself, and a .lock
    // file may stay.
    for (const auto& entry : std::filesystem::directory_iterator(dir.mPath()))
        files += entry.path().filename().string().rfind("good.ini.", 0) == 0 && entry.path().extension() != ".lock";
    EXPECT_EQ(files, 0);
}

TEST(SettingsStoreTest, BatchReplacesTheFileOnceAtTheOutermostCommit)
{
    test::CTempDir dir;
    CSettingsStore store(dir / "DRAV.ini");
    ASSERT_TRUE(store.mWriteInt("S", "kept", 1));
    store.mBeginBatch();
    EXPECT_TRUE(store.mWriteInt("S", "a", 2));
    // Batches nest, and each mBeginBatch needs its own mCommitBatch. Only the one that closes the
    // first batch replaces the file.
    store.mBeginBatch();
    EXPECT_TRUE(store.mWriteString("T", "b", "x"));
    EXPECT_TRUE(store.mCommitBatch()); // the inner one writes nothing yet
    EXPECT_FALSE(store.mWriteInt("S", "", 3)); // a bad name is still refused at once
    EXPECT_EQ(ReadFile(dir / "DRAV.ini"), "[S]\nkept=1\n");
    EXPECT_EQ(store.mGetInt("S", "a", 0), 2); // the batch's own reads see its values
    // A second object sees only the file, where a is not yet written, and so gets its default 0.
    EXPECT_EQ(CSettingsStore(dir / "DRAV.ini").mGetInt("S", "a", 0), 0);
    EXPECT_TRUE(store.mCommitBatch());
    // Both values arrive in a single replacement, the one from the inner batch included.
    EXPECT_EQ(ReadFile(dir / "DRAV.ini"), "[S]\nkept=1\na=2\n\n[T]\nb=x\n");
    EXPECT_TRUE(store.mCommitBatch()); // no batch open: nothing to do

    std::ofstream(dir / "file") << "x";
    CSettingsStore blocked(dir / "file" / "DRAV.ini");
    blocked.mBeginBatch();
    // A write that has no chance of being saved fails even inside a batch, and the commit reports
    // the failure again.
    EXPECT_FALSE(blocked.mWriteInt("S", "a", 1));
    EXPECT_FALSE(blocked.mCommitBatch());
    EXPECT_NE(blocked.mLastError().find("cannot create"), std::string::npos) << blocked.mLastError();
}

TEST(SettingsStoreTest, WritersInParallelLoseNothing)
{
    test::CTempDir dir;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&dir, w] {
            // A write to one entry rewrites the whole file. Reading, changing and replacing must
            // therefore be one step across all objects, or a writer would put back a file that
            // lacks what another has just added.
            CSettingsStore store(dir / "DRAV.ini"); // one object each, as two programs would
            for (int i = 0; i < 10; ++i)
                store.mWriteInt("W" + std::to_string(w), "v" + std::to_string(i), w * 100 + i);
        });
    // Only after all threads have ended is the file final and fit to be checked.
    for (std::thread& writer : writers)
        writer.join();
    CSettingsStore store(dir / "DRAV.ini");
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(store.mGetInt("W" + std::to_string(w), "v" + std::to_string(i), -1), w * 100 + i);
}

TEST(SettingsStoreTest, DefaultFileFollowsXdgConfigHome)
{
    test::CTempDir dir;
    {
        test::CScopedEnv config("XDG_CONFIG_HOME", dir.mPath().c_str());
        // The folder from the variable is used directly, without a .config below it as in the HOME
        // case.
        EXPECT_EQ(CSettingsStore::mDefaultFile("DRAV"), dir / "Kelvary" / "DRAV.ini");
        // mForProgram has to arrive at the same place as mDefaultFile, which the written QEL.ini
        // shows.
        CSettingsStore store = CSettingsStore::mForProgram("QEL");
        ASSERT_TRUE(store.mWriteString("Settings", "1NT Range", "15-17"));
        EXPECT_TRUE(std::filesystem::exists(dir / "Kelvary" / "QEL.ini"));
    }
    // A relative or empty value is not a configuration folder.
    test::CScopedEnv home("HOME", dir.mPath().c_str());
    // All three values must lead to .config below HOME. The cast gives the null pointer the type
    // of the other elements, without which the list would have no common type.
    for (const char* value : {"relative/dir", "", static_cast<const char*>(nullptr)}) {
        test::CScopedEnv config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(CSettingsStore::mDefaultFile("DRAV"), dir / ".config" / "Kelvary" / "DRAV.ini");
    }
}

} // namespace
