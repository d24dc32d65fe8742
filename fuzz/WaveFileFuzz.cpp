// A wave file (the spoken calls and cards) as any bytes. A refused file is
// nothing; an accepted one is a sound the player takes, whose data lies
// within the bytes given, and which written back and read again is the
// same sound.

#include "fuzz/FuzzSupport.h"
#include "platform/audio/WaveFile.h"

#include <cstdint>
#include <string_view>

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto wave = CWaveFile::mParse(bytes);
    if (!wave)
        return 0;
    Require(wave->mIsValid());
    Require(wave->m_data.size() + 44 <= size);
    Require(wave->mFrameCount() * static_cast<std::size_t>(wave->mBytesPerFrame()) == wave->m_data.size());
    const auto again = CWaveFile::mParse(wave->mBytes());
    Require(again && *again == *wave);
    return 0;
}
