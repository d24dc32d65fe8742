#pragma once

// A wave file: uncompressed PCM sound in a RIFF container, 8-bit (unsigned)
// or 16-bit (signed, little-endian) samples, one or more channels
// interleaved. The spoken calls and cards of DRAV are such files.
//
// Reading checks every size the file states against the bytes it really
// holds (the RIFF size and each chunk's size), the sound data as whole
// frames, and the block size against the channels and the sample size.
// Chunks other than "fmt " and "data" are skipped. A file that is not such
// a file reads as nothing, whatever its bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CWaveFile {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 384000;
    // The largest file read: about a minute and a half of CD sound, where
    // the longest sound delivered is a few seconds of speech.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    int m_channels = 1;
    int m_sampleRate = 22050;
    int m_bitsPerSample = 16; // 8 or 16
    // The sound data as stored: frame by frame, the channels of a frame in
    // turn, each sample in m_bitsPerSample / 8 bytes.
    std::vector<std::uint8_t> m_data;

    // A mono 16-bit sound from its samples.
    static CWaveFile mFromSamples(const std::vector<std::int16_t>& samples, int sampleRate);

    // The file in the bytes, or nothing.
    static std::optional<CWaveFile> mParse(std::string_view bytes);
    // The file on disk, or nothing when it is missing, unreadable, not a
    // regular file (a named pipe is not waited on, a device not read from),
    // larger than kMaxFileBytes or not a wave file.
    static std::optional<CWaveFile> mRead(const std::filesystem::path& file);

    // True when the format is one this class writes and plays.
    bool mIsValid() const;
    int mBytesPerFrame() const { return m_channels * (m_bitsPerSample / 8); }
    std::size_t mFrameCount() const;
    double mSeconds() const;
    // The samples of the first channel as 16-bit values (8-bit ones scaled).
    std::vector<std::int16_t> mFirstChannel() const;

    // The whole file's bytes; empty when the format is not valid.
    std::string mBytes() const;
    // Writes the file whole (a temporary file renamed over it); false with
    // the reason otherwise, the old file then untouched.
    bool mWrite(const std::filesystem::path& file, std::string& error) const;

    friend bool operator==(const CWaveFile&, const CWaveFile&) = default;
};
