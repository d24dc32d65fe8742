#pragma once

// Plays a wave file on the default sound device through SDL2's audio, and
// returns when it has played: the device is opened in the file's own
// format, the sound queued and waited for (at most its length and one
// second more), then the device is closed again. No driver, no device or a
// file that is not a wave file: false at once, and nothing is shown.
//
// SDL picks its driver as usual (SDL_AUDIODRIVER names one; "disk" writes
// the sound to the file SDL_DISKAUDIOFILE names). The audio part of SDL is
// started for each sound and stopped after it, so that a sound device that
// comes or goes between sounds is found.

#include <string>

class CWaveFile;

namespace CSdlSoundPlayer {

bool mPlay(const std::string& path);
bool mPlay(const CWaveFile& wave);

} // namespace CSdlSoundPlayer
