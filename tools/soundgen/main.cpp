// soundgen <list> <sounds folder> <espeak-ng>
//
// Speaks every line of the list of sounds (data/sounds/Sounds.tsv) with
// espeak-ng, run from an argument vector, into a wave file of its own; the
// speech is trimmed to the sound (the silence espeak puts before and after
// it goes, but for a few milliseconds of lead-in and a short tail),
// normalised to just below full scale and written as 16-bit mono PCM to
// <sounds folder>/<folder>/<file>. Several voices speak at once.

#include "platform/Process.h"
#include "platform/audio/SoundList.h"
#include "platform/audio/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kVoice = "en-us";
constexpr const char* kWordsPerMinute = "150";
// Samples quieter than this share of the loudest one count as silence when
// the ends are trimmed.
constexpr double kSilenceShare = 0.02;
constexpr double kLeadInSeconds = 0.003;
constexpr double kTailSeconds = 0.04;
// The loudest sample after normalising: 1 dB below full scale.
constexpr double kPeak = 0.89 * 32767.0;

struct TJob {
    TSoundLine m_line;
    std::filesystem::path m_spoken; // espeak's own file
    std::filesystem::path m_target;
    pid_t m_pid = -1;
};

// The speech without the silence around it, as loud as it may be.
CWaveFile Shape(const CWaveFile& spoken)
{
    const std::vector<std::int16_t> samples = spoken.mFirstChannel();
    int peak = 0;
    for (std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    if (peak == 0)
        return CWaveFile::mFromSamples({}, spoken.m_sampleRate);
    const int threshold = static_cast<int>(peak * kSilenceShare);
    auto loud = [threshold](std::int16_t sample) { return std::abs(static_cast<int>(sample)) > threshold; };
    const auto first = static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(), loud) - samples.begin());
    const auto last = static_cast<std::size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), loud));
    const auto lead = static_cast<std::size_t>(kLeadInSeconds * spoken.m_sampleRate);
    const auto tail = static_cast<std::size_t>(kTailSeconds * spoken.m_sampleRate);
    const std::size_t begin = first > lead ? first - lead : 0;
    const std::size_t end = std::min(samples.size(), last + tail);

    const double gain = kPeak / peak;
    std::vector<std::int16_t> shaped;
    shaped.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const double value = std::clamp(std::round(samples[i] * gain), -32768.0, 32767.0);
        shaped.push_back(static_cast<std::int16_t>(value));
    }
    return CWaveFile::mFromSamples(shaped, spoken.m_sampleRate);
}

bool Finish(TJob& job)
{
    const int code = CProcess::mWait(job.m_pid);
    if (code != 0) {
        std::cerr << "soundgen: espeak-ng ended with " << code << " on \"" << job.m_line.m_words << "\"\n";
        return false;
    }
    const auto spoken = CWaveFile::mRead(job.m_spoken);
    std::error_code ignored;
    std::filesystem::remove(job.m_spoken, ignored);
    if (!spoken) {
        std::cerr << "soundgen: espeak-ng made no wave file of \"" << job.m_line.m_words << "\"\n";
        return false;
    }
    std::string error;
    if (!Shape(*spoken).mWrite(job.m_target, error)) {
        std::cerr << "soundgen: " << error << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: soundgen <list> <sounds folder> <espeak-ng>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    const std::filesystem::path espeak = argv[3];
    std::string error;
    const auto lines = CSoundList::mRead(argv[1], error);
    if (!lines) {
        std::cerr << "soundgen: " << argv[1] << ": " << error << '\n';
        return 1;
    }

    const std::size_t voices = std::max(4u, 2 * std::thread::hardware_concurrency());
    std::deque<TJob> running;
    bool ok = true;
    for (const TSoundLine& line : *lines) {
        std::error_code made;
        std::filesystem::create_directories(folder / line.m_folder, made);
        TJob job{line, folder / line.m_folder / ("." + line.m_file + ".spoken"), folder / line.m_folder / line.m_file};
        const TLaunchResult launched = CProcess::mLaunch(
            espeak, {"-v", kVoice, "-s", kWordsPerMinute, "-w", job.m_spoken.string(), line.m_words});
        if (!launched.m_started) {
            std::cerr << "soundgen: " << launched.m_error << '\n';
            ok = false;
            break;
        }
        job.m_pid = launched.m_pid;
        running.push_back(std::move(job));
        if (running.size() >= voices) {
            ok = Finish(running.front()) && ok;
            running.pop_front();
        }
    }
    for (TJob& job : running)
        ok = Finish(job) && ok;
    return ok ? 0 : 1;
}
