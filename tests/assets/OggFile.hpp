#pragma once

#include <filesystem>
#include <vector>

// An Ogg Vorbis file of the build, decoded for the checks.
struct OggFile {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    long long frames = 0;       // length in sample frames
    std::vector<float> mono;    // every frame, channels averaged (only when decoded)

    // Reads the header and length; with `decode` also every sample.
    static OggFile read(const std::filesystem::path& path, bool decode);
    double seconds() const { return rate > 0 ? double(frames) / double(rate) : 0; }
};
