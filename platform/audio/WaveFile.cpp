/*
 * Translates between PCM wave files and a sound held in memory. Parsing walks the chunks of the
 * RIFF container, keeps the format and the data, and returns the sound only after the same
 * validity test that guards measuring and writing. That test is repeated in those methods because
 * the fields are public and may have been changed since. Numbers are put together byte by byte, so
 * the little-endian layout does not depend on the machine.
 */
#include "platform/audio/WaveFile.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace {

constexpr int kPcmFormat = 1;
constexpr std::size_t kFormatChunkSize = 16;

// Does no bounds check: the caller must know that four bytes exist at the offset.
std::uint32_t Read32(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Needs two bytes at the offset, likewise unchecked.
std::uint16_t Read16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void Put32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void Put16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

} // namespace

CWaveFile CWaveFile::mFromSamples(const std::vector<std::int16_t>& samples, int sampleRate)
{
    CWaveFile wave;
    wave.m_sampleRate = sampleRate;
    wave.m_data.reserve(samples.size() * 2);
    for (std::int16_t sample : samples) {
        // The unsigned copy keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF.
        const auto bits = static_cast<std::uint16_t>(sample);
        wave.m_data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        wave.m_data.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return wave;
}

bool CWaveFile::mIsValid() const
{
    // The order of the tests matters: channels and sample size are checked before the remainder is
    // taken, so the frame size is at least 1 and never a zero divisor.
    return m_channels >= 1 && m_channels <= kMaxChannels && m_sampleRate >= kMinSampleRate &&
           m_sampleRate <= kMaxSampleRate && (m_bitsPerSample == 8 || m_bitsPerSample == 16) &&
           m_data.size() % static_cast<std::size_t>(mBytesPerFrame()) == 0 && m_data.size() <= 0xFFFFFFFFu - 36;
}

std::size_t CWaveFile::mFrameCount() const
{
    return mIsValid() ? m_data.size() / static_cast<std::size_t>(mBytesPerFrame()) : 0;
}

double CWaveFile::mSeconds() const
{
    return mIsValid() ? static_cast<double>(mFrameCount()) / m_sampleRate : 0.0;
}

std::vector<std::int16_t> CWaveFile::mFirstChannel() const
{
    std::vector<std::int16_t> samples;
    // An invalid sound gives 0 frames, so the loop below never touches its data, even when the
    // step is 0.
    const std::size_t frames = mFrameCount();
    const std::size_t step = static_cast<std::size_t>(mBytesPerFrame());
    samples.reserve(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t at = frame * step;
        // Unsigned 8-bit samples have their middle at 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        if (m_bitsPerSample == 8)
            samples.push_back(static_cast<std::int16_t>((m_data[at] - 128) * 256));
        else
            samples.push_back(static_cast<std::int16_t>(m_data[at] | m_data[at + 1] << 8));
    }
    return samples;
}

std::optional<CWaveFile> CWaveFile::mParse(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    // The stated size leaves out the first 8 bytes. The sum is made in 64 bits so that a size near
    // 4 GB cannot wrap to a small one. Bytes after this end are ignored.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(Read32(bytes, 4));
    if (riffEnd > bytes.size() || riffEnd < 12)
        return std::nullopt;

    std::optional<std::string_view> format;
    std::optional<std::string_view> data;
    std::uint64_t at = 12;
    // A chunk header takes 8 bytes; a shorter remainder ends the walk without an error. A chunk of
    // 5 bytes moves the offset by 14: header, body and pad.
    while (at + 8 <= riffEnd) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Read32(bytes, at + 4);
        // Checked before the body is cut out, since substr would quietly shorten a body that runs
        // past the bytes.
        if (at + 8 + size > riffEnd)
            return std::nullopt;
        const std::string_view body = bytes.substr(at + 8, size);
        if (id == "fmt " || id == "data") {
            std::optional<std::string_view>& slot = id == "fmt " ? format : data;
            if (slot)
                return std::nullopt; // two of a kind: which is meant?
            slot = body;
        }
        // Chunks are padded to an even length; a missing pad at the very end
        // is forgiven.
        at += 8 + size + (size % 2);
    }
    if (!format || !data || format->size() < kFormatChunkSize)
        return std::nullopt;

    CWaveFile wave;
    const int tag = Read16(*format, 0);
    wave.m_channels = Read16(*format, 2);
    // Stays unsigned until its range is checked, so a huge rate cannot turn into a negative int.
    const std::uint32_t rate = Read32(*format, 4);
    const int blockAlign = Read16(*format, 12);
    wave.m_bitsPerSample = Read16(*format, 14);
    if (tag != kPcmFormat || rate < kMinSampleRate || rate > kMaxSampleRate)
        return std::nullopt;
    wave.m_sampleRate = static_cast<int>(rate);
    // Must be filled before the validity test, which also checks that the data is whole frames.
    wave.m_data.assign(data->begin(), data->end());
    // The byte rate (at offset 8) only repeats what the rest says.
    if (!wave.mIsValid() || blockAlign != wave.mBytesPerFrame())
        return std::nullopt;
    return wave;
}

std::optional<CWaveFile> CWaveFile::mRead(const std::filesystem::path& file)
{
    std::string bytes;
    if (NRegularFile::mRead(file, bytes, kMaxFileBytes) != NRegularFile::TRead::kRead)
        return std::nullopt;
    return mParse(bytes);
}

std::string CWaveFile::mBytes() const
{
    if (!mIsValid())
        return {};
    const auto dataSize = static_cast<std::uint32_t>(m_data.size());
    const auto blockAlign = static_cast<std::uint16_t>(mBytesPerFrame());
    std::string out = "RIFF";
    // Counts everything after this field: 100 data bytes give 4 + 24 + 8 + 100 = 136. An odd data
    // size adds its pad byte here.
    Put32(out, 4 + 8 + kFormatChunkSize + 8 + dataSize + (dataSize % 2));
    out += "WAVEfmt ";
    Put32(out, kFormatChunkSize);
    Put16(out, kPcmFormat);
    Put16(out, static_cast<std::uint16_t>(m_channels));
    Put32(out, static_cast<std::uint32_t>(m_sampleRate));
    // Bytes per second: 22050 Hz in mono 16-bit gives 44100.
    Put32(out, static_cast<std::uint32_t>(m_sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, static_cast<std::uint16_t>(m_bitsPerSample));
    out += "data";
    // States the size without the pad byte, so a reader does not take the pad for a sample.
    Put32(out, dataSize);
    out.append(m_data.begin(), m_data.end());
    if (dataSize % 2 != 0)
        out += '\0';
    return out;
}

bool CWaveFile::mWrite(const std::filesystem::path& file, std::string& error) const
{
    // Needed before the replacement: mBytes returns an empty string for an invalid sound, and that
    // would be written over the old file.
    if (!mIsValid()) {
        error = "not a sound this program can write";
        return false;
    }
    return CAtomicFile::mReplace(file, mBytes(), error);
}
