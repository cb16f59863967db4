/*
 * Holds a whole sound in memory as interleaved stereo floats and copies out ranges of it. Two
 * floats make one frame.
 */
#include "flx/audio/AudioClip.hpp"

#include <algorithm>
#include <cstring>

namespace flx {

AudioClip::AudioClip(int sampleRate, std::vector<float> stereoFrames)
    : AudioSource(sampleRate, static_cast<std::int64_t>(stereoFrames.size() / 2)),
      samples_(std::move(stereoFrames)) {}

int AudioClip::read(std::int64_t frame, int count, float* out) {
    if (frame < 0 || frame >= frames()) return 0;
    // The last read is shortened: with 1000 frames, asking for 64 at 980 copies 20.
    int n = static_cast<int>(std::min<std::int64_t>(count, frames() - frame));
    std::memcpy(out, samples_.data() + frame * 2, sizeof(float) * 2 * n);
    return n;
}

}  // namespace flx
