// The desktop's sound player on SDL's audio, with SDL's disk driver in
// place of a sound card: what it writes is what a device would have played.

#include "platform/audio/WaveFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#if KELVARY_HAVE_SDL_AUDIO
#include "platform/audio/sdl/SdlSoundPlayer.h"

namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundPlayerTest, TheDiskDriverGetsTheFilesSamplesExactly)
{
    test::CTempDir dir;
    test::CScopedEnv driver("SDL_AUDIODRIVER", "disk");
    test::CScopedEnv output("SDL_DISKAUDIOFILE", (dir / "played.raw").c_str());
    test::CScopedEnv delay("SDL_DISKAUDIODELAY", "0");

    CWaveFile mono16;
    mono16.m_sampleRate = 11025;
    for (int i = 0; i < 3000; ++i) {
        const auto sample = static_cast<std::uint16_t>(i * 37 - 20000);
        mono16.m_data.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        mono16.m_data.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    CWaveFile stereo8;
    stereo8.m_channels = 2;
    stereo8.m_bitsPerSample = 8;
    stereo8.m_sampleRate = 8000;
    for (int i = 0; i < 2000; ++i)
        stereo8.m_data.push_back(static_cast<std::uint8_t>(1 + i % 250));

    for (const CWaveFile& wave : {mono16, stereo8}) {
        std::string error;
        ASSERT_TRUE(wave.mWrite(dir / "sound.wav", error)) << error;
        ASSERT_TRUE(CSdlSoundPlayer::mPlay((dir / "sound.wav").string()));
        const std::string played = ReadAll(dir / "played.raw");
        const std::string samples(wave.m_data.begin(), wave.m_data.end());
        // The device may be fed silence before the sound (its thread runs
        // from the moment it opens, which a loaded machine shows) and is fed
        // it after the sound until it closes: silence, the samples exactly,
        // silence. Neither wave starts with a silent sample.
        const char silence = wave.m_bitsPerSample == 8 ? static_cast<char>(0x80) : '\0';
        const std::size_t start = played.find_first_not_of(silence);
        ASSERT_NE(start, std::string::npos);
        ASSERT_GE(played.size(), start + samples.size());
        EXPECT_EQ(played.substr(start, samples.size()), samples);
        EXPECT_EQ(played.find_first_not_of(silence, start + samples.size()), std::string::npos);
    }
}

TEST(SoundPlayerTest, NoDriverOrNoWaveFileIsFalse)
{
    test::CTempDir dir;
    std::string error;
    CWaveFile::mFromSamples({1, 2, 3}, 22050).mWrite(dir / "sound.wav", error);
    std::ofstream(dir / "text.wav") << "not a wave file";
    {
        test::CScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_FALSE(CSdlSoundPlayer::mPlay((dir / "sound.wav").string()));
    }
    test::CScopedEnv driver("SDL_AUDIODRIVER", "disk");
    test::CScopedEnv output("SDL_DISKAUDIOFILE", (dir / "played.raw").c_str());
    EXPECT_FALSE(CSdlSoundPlayer::mPlay((dir / "text.wav").string()));
    EXPECT_FALSE(CSdlSoundPlayer::mPlay((dir / "missing.wav").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "played.raw"));
}

} // namespace
#endif
