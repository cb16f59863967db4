#pragma once

#include <string>
#include <vector>

namespace flx {

// Writes Ogg Vorbis files: the generator's sounds and the audio tests' fixtures.
class OggEncoder {
public:
    // samples are interleaved, channels per frame, in -1..1. False (and a trace line) when the
    // file cannot be written.
    static bool write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate, float quality = 0.4f);
};

}  // namespace flx
