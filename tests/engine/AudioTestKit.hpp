#pragma once

#include "flx/audio/Mixer.hpp"
#include "flx/audio/NullAudioDevice.hpp"
#include "flx/core/Ref.hpp"

#include <cstdint>
#include <string>

namespace audiotest {

constexpr float amplitude = 0.5f;

// The value the sine files hold at a frame.
float sine(std::int64_t frame, int sampleRate, double hz);

// Writes (once per test process) a sine of the given length as Ogg Vorbis into a temporary
// folder and returns its path.
std::string sineFile(const std::string& name, std::int64_t frames, int sampleRate, int channels = 1,
                     double hz = 441);

// A mixer on a null device whose clock is `now`, in seconds.
struct NullAudio {
    explicit NullAudio(flx::NullAudioDevice::Pacing pacing = flx::NullAudioDevice::Pacing::clock,
                       int sampleRate = 48000);

    double now = 0;
    flx::NullAudioDevice* device;
    flx::Ref<flx::Mixer> mixer;
};

}  // namespace audiotest
