/*
 * Writes sine waves to Ogg files for audio tests and sets a mixer on a null device whose clock the
 * test moves by hand. The files are filled through the same sine function that tests compare
 * decoded samples with.
 */
#include "AudioTestKit.hpp"

#include "flx/audio/OggEncoder.hpp"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace audiotest {

float sine(std::int64_t frame, int sampleRate, double hz) {
    return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * frame / sampleRate));
}

namespace {

// The process's own folder of written files, removed when the process ends.
struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / ("morv-audio-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

std::string sineFile(const std::string& name, std::int64_t frames, int sampleRate, int channels, double hz) {
    static Folder folder;
    auto path = (folder.path / (name + ".ogg")).string();
    // The name alone picks the file, so calls that differ in length, rate, channels or pitch need
    // different names.
    if (std::filesystem::exists(path)) return path;
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (std::int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) samples[i * channels + c] = sine(i, sampleRate, hz);
    flx::OggEncoder::write(path, samples, channels, sampleRate);
    return path;
}

NullAudio::NullAudio(flx::NullAudioDevice::Pacing pacing, int sampleRate) {
    // The clock reads `now` through this object's address, so the object must stay where it was
    // built.
    auto owned = std::make_unique<flx::NullAudioDevice>(sampleRate, [this] { return now; }, pacing);
    device = owned.get();
    mixer = flx::make<flx::Mixer>(std::move(owned));
}

}  // namespace audiotest
