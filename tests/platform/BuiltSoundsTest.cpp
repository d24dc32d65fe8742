// The spoken sounds the build makes in dist/Sounds from data/sounds: every
// file of the list is a wave file the player takes, of a reasonable length,
// sounding at once and loud enough to hear.

#include "platform/audio/SoundList.h"
#include "platform/audio/WaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(BuiltSoundsTest, EverySoundIsShortPromptAndAudible)
{
#if !KELVARY_SOUNDS_BUILT
    GTEST_SKIP() << "espeak-ng was not found at configuration: no sounds are made";
#else
    std::string error;
    const auto lines = CSoundList::mRead(std::filesystem::path(KELVARY_SOURCE_DIR) / "data/sounds/Sounds.tsv", error);
    ASSERT_TRUE(lines) << error;
    EXPECT_EQ(lines->size(), 96u);
    for (const TSoundLine& line : *lines) {
        const std::filesystem::path file = std::filesystem::path(KELVARY_DIST_DIR) / "Sounds" / line.m_folder / line.m_file;
        const auto wave = CWaveFile::mRead(file);
        ASSERT_TRUE(wave) << file;
        EXPECT_EQ(wave->m_channels, 1) << file;
        EXPECT_EQ(wave->m_bitsPerSample, 16) << file;
        EXPECT_GE(wave->mSeconds(), 0.15) << file;
        EXPECT_LE(wave->mSeconds(), 2.5) << file;
        const std::vector<std::int16_t> samples = wave->mFirstChannel();
        int peak = 0;
        for (std::int16_t sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_GE(peak, 16000) << file; // within 6 dB of full scale
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) >= 500; });
        EXPECT_LE(first - samples.begin(), wave->m_sampleRate / 20) << file; // sounding within 50 ms
    }
#endif
}

} // namespace
