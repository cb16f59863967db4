#include "flx/audio/NullAudioDevice.hpp"

#include "flx/audio/Mixer.hpp"

#include <chrono>

namespace flx {

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Past a stall this long (a debugger, a suspended laptop) the missed audio is skipped.
constexpr double maxCatchUpSeconds = 1.0;

}  // namespace

NullAudioDevice::NullAudioDevice(int sampleRate, Clock clock, Pacing pacing)
    : sampleRate_(sampleRate),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)),
      pacing_(pacing),
      startTime_(clock_()) {}

void NullAudioDevice::start(Mixer& mixer) {
    mixer_ = &mixer;
}

void NullAudioDevice::stop() {
    mixer_ = nullptr;
}

const std::vector<float>& NullAudioDevice::pull(int frames) {
    render(frames, clock_());
    return output_;
}

void NullAudioDevice::update() {
    if (pacing_ == Pacing::pull) return;
    // Keep one block ahead of the clock, as a sound card's buffer would; each block is stamped
    // with the time it starts playing.
    double now = clock_();
    auto due = static_cast<std::int64_t>((now - startTime_) * sampleRate_) + blockFrames;
    if (due - delivered_ > static_cast<std::int64_t>(maxCatchUpSeconds * sampleRate_)) {
        startTime_ = now - static_cast<double>(delivered_) / sampleRate_;
        due = delivered_ + blockFrames;
    }
    while (delivered_ + blockFrames <= due)
        render(blockFrames, startTime_ + static_cast<double>(delivered_) / sampleRate_);
}

void NullAudioDevice::render(int frames, double time) {
    output_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (mixer_) mixer_->render(output_.data(), frames, time);
    delivered_ += frames;
}

}  // namespace flx
