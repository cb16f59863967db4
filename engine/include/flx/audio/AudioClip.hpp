#pragma once

#include "flx/audio/AudioSource.hpp"

#include <vector>

namespace flx {

// A sound decoded whole into memory; shared by every voice that plays it.
class AudioClip final : public AudioSource {
public:
    AudioClip(int sampleRate, std::vector<float> stereoFrames);

    int read(std::int64_t frame, int count, float* out) override;

private:
    std::vector<float> samples_;
};

}  // namespace flx
