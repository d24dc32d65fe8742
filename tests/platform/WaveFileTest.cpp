/*
 * Checks that wave files survive a trip through memory and disk, that damaged or unsuitable ones
 * are refused, and that sound-list text is split into folder, file and words. Most wave tests
 * start from one short generated tone, whose serialized bytes are then patched at fixed header
 * offsets before parsing. Those offsets hold only while the writer puts a 44-byte header before
 * the samples. The disk tests each work in a temporary directory of their own.
 */
#include "platform/audio/SoundList.h"
#include "platform/audio/WaveFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

// Overwrites four bytes in place, lowest byte first, as RIFF stores numbers: 885 (0x375) becomes
// 75 03 00 00. The string is never grown, so at + 3 must already lie inside it.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// Gives 441 sine samples plus two extremes: 443 mono frames, 886 data bytes and, with the header,
// 930 bytes in all. The offsets and sizes patched in the tests below depend on these numbers.
CWaveFile Tone()
{
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 441; ++i)
        samples.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.0628)));
    // Both ends of the 16-bit range, which the sine never reaches, would expose a sign or clipping
    // error.
    samples.push_back(-32768);
    samples.push_back(32767);
    return CWaveFile::mFromSamples(samples, 22050);
}

TEST(WaveFileTest, WrittenFilesReadBackInEveryFormat)
{
    test::CTempDir dir;
    CWaveFile stereo8;
    stereo8.m_channels = 2;
    stereo8.m_bitsPerSample = 8;
    stereo8.m_sampleRate = 8000;
    stereo8.m_data = {0, 255, 128, 127, 1, 2}; // three frames
    CWaveFile odd8 = stereo8;
    // With one channel each byte is a whole frame; three bytes would not divide into stereo
    // frames.
    odd8.m_channels = 1;
    odd8.m_data = {10, 20, 30}; // an odd data chunk takes a pad byte
    for (const CWaveFile& wave : {Tone(), stereo8, odd8}) {
        std::string error;
        ASSERT_TRUE(wave.mWrite(dir / "tone.wav", error)) << error;
        const auto read = CWaveFile::mRead(dir / "tone.wav");
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, wave);
    }
    EXPECT_EQ(Tone().mFrameCount(), 443u);
    EXPECT_NEAR(Tone().mSeconds(), 443.0 / 22050, 1e-9);
    // Takes bytes 0, 128 and 1, the left half of each frame. Eight-bit samples are unsigned around
    // 128, so 1 becomes (1 - 128) * 256 = -32512.
    EXPECT_EQ(stereo8.mFirstChannel(), (std::vector<std::int16_t>{-32768, 0, -32512}));
    EXPECT_FALSE(CWaveFile::mRead(dir / "missing.wav"));
}

TEST(WaveFileTest, UnknownChunksAreSkipped)
{
    std::string bytes = Tone().mBytes();
    // A "LIST" chunk of odd length (with its pad) between the format and the data.
    const std::string list = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header, then 8 + 16 of format
    // chunk.
    bytes.insert(36, list);
    // The RIFF size leaves out its own first 8 bytes and must grow with the insertion, or the size
    // check could fail instead.
    Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    const auto read = CWaveFile::mParse(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Tone());
}

TEST(WaveFileTest, FilesThatLieAboutThemselvesAreRefused)
{
    const std::string good = Tone().mBytes();
    // The undamaged bytes must parse, otherwise the refusals below would prove nothing.
    ASSERT_TRUE(CWaveFile::mParse(good));
    struct TCase {
        const char* m_what;
        std::function<void(std::string&)> m_damage;
    };
    // Some cases patch a second field so that the intended fault stands out: nine channels get a
    // block size of 9 * 2 = 18. The 885-byte case keeps the pad byte and a matching RIFF size,
    // leaving half a frame as the fault.
    const TCase cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"not RIFF", [](std::string& b) { b[0] = 'X'; }},
        {"not WAVE", [](std::string& b) { b[8] = 'X'; }},
        {"truncated data chunk", [](std::string& b) { b.resize(b.size() - 10); }},
        {"truncated format chunk", [](std::string& b) { b.resize(30); }},
        {"RIFF size beyond the file", [](std::string& b) { Put32(b, 4, 0xFFFFFFF0u); }},
        {"data size beyond the file", [](std::string& b) { Put32(b, 40, 0x7FFFFFFFu); }},
        {"format size beyond the file", [](std::string& b) { Put32(b, 16, 0xFFFFFFFFu); }},
        {"format chunk too short", [](std::string& b) { Put32(b, 16, 8); }},
        {"no channels", [](std::string& b) { Put16(b, 22, 0); }},
        {"too many channels", [](std::string& b) { Put16(b, 22, 9); Put16(b, 32, 18); }},
        {"not PCM", [](std::string& b) { Put16(b, 20, 3); }},
        {"24 bits", [](std::string& b) { Put16(b, 34, 24); Put16(b, 32, 3); }},
        {"block size not a frame", [](std::string& b) { Put16(b, 32, 4); }},
        {"rate zero", [](std::string& b) { Put32(b, 24, 0); }},
        {"rate huge", [](std::string& b) { Put32(b, 24, 0xFFFFFFFFu); }},
        {"data not whole frames", [](std::string& b) { Put32(b, 40, 885); Put32(b, 4, 4 + 24 + 8 + 885 + 1); b.resize(44 + 886); }},
        {"no data chunk", [](std::string& b) { b[36] = 'x'; }},
        {"two format chunks", [](std::string& b) { b.insert(36, b.substr(12, 24)); Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8)); }},
    };
    for (const TCase& test : cases) {
        // A fresh copy each time keeps damage from piling up across cases.
        std::string bytes = good;
        test.m_damage(bytes);
        EXPECT_FALSE(CWaveFile::mParse(bytes)) << test.m_what;
    }
    CWaveFile wrong = Tone();
    wrong.m_bitsPerSample = 12;
    std::string error;
    EXPECT_TRUE(wrong.mBytes().empty());
    test::CTempDir dir;
    EXPECT_FALSE(wrong.mWrite(dir / "x.wav", error));
    EXPECT_FALSE(error.empty());
}

// What may stand in a sound's place reads as no sound, at once: a named
// pipe no one writes, a link to a device that never ends, a folder, a link
// that leads nowhere, a file larger than any sound.
TEST(WaveFileTest, WhatIsNoWaveFileOnDiskReadsAsNothingAtOnce)
{
    test::CTempDir dir;
    // Opening a pipe for reading normally blocks until a writer appears, so a careless reader
    // would hang here.
    ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.wav");
    std::filesystem::create_directory(dir / "folder.wav");
    std::filesystem::create_symlink("loop.wav", dir / "loop.wav");
    // A wave file larger than the limit: its header says so truly.
    CWaveFile large = Tone();
    // The samples alone fill the limit; the header pushes the file 44 bytes past it.
    large.m_data.resize(CWaveFile::kMaxFileBytes);
    std::string error;
    ASSERT_TRUE(large.mWrite(dir / "large.wav", error)) << error;
    for (const char* name : {"pipe.wav", "zero.wav", "folder.wav", "loop.wav", "large.wav"})
        EXPECT_FALSE(CWaveFile::mRead(dir / name)) << name;

    // Just within the limit, it reads.
    large.m_data.resize(CWaveFile::kMaxFileBytes - 44);
    // Data and header now add up to exactly the limit, which is therefore inclusive.
    ASSERT_TRUE(large.mWrite(dir / "large.wav", error)) << error;
    EXPECT_TRUE(CWaveFile::mRead(dir / "large.wav"));
}

TEST(WaveFileTest, TheSoundListNamesAFolderAFileAndItsWords)
{
    std::string error;
    // Mixes CRLF and LF endings; the carriage return must not end up in the words.
    const auto lines = CSoundList::mParse("# comment\r\n\nBids/3-NT.wav\tthree no trump\r\nhints/hint-1.wav\thow about\n",
                                          error);
    ASSERT_TRUE(lines) << error;
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].m_folder, "Bids");
    EXPECT_EQ((*lines)[0].m_file, "3-NT.wav");
    EXPECT_EQ((*lines)[0].m_words, "three no trump");
    for (const char* bad : {"Bids/3-NT.wav three no trump", "3-NT.wav\tthree", "../x/y.wav\tx", "Bids/x.mp3\tx",
                            "Bids/a/b.wav\tx", "Bids/x.wav\t-v de", "Bids/x.wav\t"}) {
        EXPECT_FALSE(CSoundList::mParse(bad, error)) << bad;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind("line 1:", 0), 0u) << bad;
    }
}

} // namespace
