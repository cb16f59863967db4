#pragma once

#include "flx/audio/AudioClip.hpp"
#include "flx/core/Ref.hpp"

#include <string>
#include <unordered_map>

namespace flx {

// Opens Ogg Vorbis files as sources for the mixer. Main thread only.
class Decoder {
public:
    // Tracks longer than this stream from a worker; shorter sounds are decoded whole, once.
    static constexpr double streamAboveSeconds = 10.0;

    // Only the headers are read here, so the length is known at once. A file that is missing
    // or cannot be decoded is traced and gives a silent source of length 0.
    Ref<AudioSource> load(const std::string& id);

private:
    std::unordered_map<std::string, Ref<AudioClip>> clips_;
};

}  // namespace flx
