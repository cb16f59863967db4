/*
 * Turns seconds into frame counts and edits interleaved sample buffers in place. Instrument
 * signals are summed in by add without any limit on level, so normalise and softClip act on the
 * finished mix. The channel count stays fixed, while foldTail and resize change the length.
 */
#include "audio/Wave.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

std::size_t framesOf(double seconds) {
    // Negative times become 0 first, as a negative count would wrap to a huge size_t; 0.5 s gives
    // 22050.
    return std::size_t(std::llround(std::max(0.0, seconds) * RATE));
}

Wave::Wave(int channels, std::size_t frames) : channels_(channels), samples_(frames * std::size_t(channels), 0.0f) {}

void Wave::add(std::size_t start, const Mono& signal, float gain, float pan) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (start >= frames())
        return;
    const std::size_t n = std::min(signal.size(), frames() - start);
    if (channels_ == 1) {
        for (std::size_t i = 0; i < n; ++i)
            samples_[start + i] += signal[i] * gain;
        return;
    }
    // Constant-power pan.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * M_PI / 4;
    // The square root of 2 makes the centre unity gain on both sides; hard left gives 1.414 and 0.
    const float left = gain * float(std::cos(angle) * M_SQRT2);
    const float right = gain * float(std::sin(angle) * M_SQRT2);
    float* out = samples_.data() + start * 2;
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] += signal[i] * left;
        out[2 * i + 1] += signal[i] * right;
    }
}

void Wave::normalise(float target) {
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    if (peak == 0)
        return;
    const float gain = target / peak;
    for (float& s : samples_)
        s *= gain;
}

void Wave::softClip(float drive) {
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : samples_)
        s = std::tanh(s * drive) * norm;
}

void Wave::foldTail(std::size_t loopFrames) {
    const std::size_t c = std::size_t(channels_);
    // With 4 stereo loop frames, sample 9 lands on 9 % 8 = 1, still a right-channel sample.
    for (std::size_t i = loopFrames * c; i < samples_.size(); ++i)
        samples_[i % (loopFrames * c)] += samples_[i];
    samples_.resize(loopFrames * c);
}

void Wave::fadeOut(double seconds) {
    const std::size_t n = std::min(framesOf(seconds), frames());
    const std::size_t from = frames() - n;
    // The gain runs from n/n = 1 down to 1/n; with n = 0 the loop never divides.
    for (std::size_t f = from; f < frames(); ++f)
        for (int ch = 0; ch < channels_; ++ch)
            at(f, ch) *= float(frames() - f) / float(n);
}

void Wave::resize(std::size_t frames) {
    samples_.resize(frames * std::size_t(channels_), 0.0f);
}

} // namespace assetgen::audio
