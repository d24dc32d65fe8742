#include "platform/audio/sdl/SdlSoundPlayer.h"

#include "platform/audio/WaveFile.h"

#include <SDL.h>

#include <chrono>

namespace {

// The device's buffer, in frames: short, so the tail of a sound is not held
// back long after the queue has emptied.
constexpr Uint16 kBufferFrames = 1024;
constexpr int kPollMs = 10;

// SDL's audio part for the span of one sound.
class CAudioSubsystem {
public:
    CAudioSubsystem() : m_started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    ~CAudioSubsystem()
    {
        if (m_started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    CAudioSubsystem(const CAudioSubsystem&) = delete;
    CAudioSubsystem& operator=(const CAudioSubsystem&) = delete;
    bool mStarted() const { return m_started; }

private:
    bool m_started;
};

class CAudioDevice {
public:
    CAudioDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained)
        : m_id(SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0))
    {
    }
    ~CAudioDevice()
    {
        if (m_id != 0)
            SDL_CloseAudioDevice(m_id);
    }
    CAudioDevice(const CAudioDevice&) = delete;
    CAudioDevice& operator=(const CAudioDevice&) = delete;
    SDL_AudioDeviceID mId() const { return m_id; }

private:
    SDL_AudioDeviceID m_id;
};

} // namespace

bool CSdlSoundPlayer::mPlay(const std::string& path)
{
    const auto wave = CWaveFile::mRead(path);
    return wave && mPlay(*wave);
}

bool CSdlSoundPlayer::mPlay(const CWaveFile& wave)
{
    if (!wave.mIsValid())
        return false;
    CAudioSubsystem audio;
    if (!audio.mStarted())
        return false;

    SDL_AudioSpec wanted{};
    wanted.freq = wave.m_sampleRate;
    wanted.format = wave.m_bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(wave.m_channels);
    wanted.samples = kBufferFrames;
    wanted.callback = nullptr; // the sound is queued
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the device itself, so what is
    // queued is the file's data as it stands.
    CAudioDevice device(wanted, obtained);
    if (device.mId() == 0)
        return false;
    if (!wave.m_data.empty() &&
        SDL_QueueAudio(device.mId(), wave.m_data.data(), static_cast<Uint32>(wave.m_data.size())) != 0)
        return false;
    SDL_PauseAudioDevice(device.mId(), 0);

    using namespace std::chrono;
    const auto length = duration<double>(wave.mSeconds());
    const auto deadline = steady_clock::now() + duration_cast<steady_clock::duration>(length + seconds(1));
    while (SDL_GetQueuedAudioSize(device.mId()) > 0 && steady_clock::now() < deadline)
        SDL_Delay(kPollMs);
    // The last buffer taken from the queue still has to sound.
    const auto tail = milliseconds(1000 * obtained.samples / std::max(obtained.freq, 1));
    const auto end = std::min(deadline, steady_clock::now() + tail);
    while (steady_clock::now() < end)
        SDL_Delay(kPollMs);
    return true;
}
