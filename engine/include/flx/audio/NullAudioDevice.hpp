#pragma once

#include "flx/audio/AudioDevice.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace flx {

// A device without hardware, on a clock that tests may inject. Paced by the clock, update
// consumes blocks as the clock passes them, as a sound card would: that is how the game runs
// without one. Paced by pull, only the frames a test pulls are played.
class NullAudioDevice final : public AudioDevice {
public:
    using Clock = std::function<double()>;  // seconds
    enum class Pacing { clock, pull };
    static constexpr int blockFrames = 512;

    // No clock: the steady clock.
    explicit NullAudioDevice(int sampleRate = 48000, Clock clock = {}, Pacing pacing = Pacing::clock);

    int sampleRate() const override { return sampleRate_; }
    double now() const override { return clock_(); }
    void start(Mixer& mixer) override;
    void stop() override;
    void update() override;

    // Renders frames stamped with the clock's time; the mixed stereo frames are returned.
    const std::vector<float>& pull(int frames);

private:
    void render(int frames, double time);

    int sampleRate_;
    Clock clock_;
    Pacing pacing_;
    Mixer* mixer_ = nullptr;
    double startTime_;
    std::int64_t delivered_ = 0;
    std::vector<float> output_;
};

}  // namespace flx
