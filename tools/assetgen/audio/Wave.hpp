#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::audio {

// Every file the generator writes plays at this rate.
constexpr int RATE = 44100;

std::size_t framesOf(double seconds);

// A mono signal, built by the instruments and placed into a Wave.
using Mono = std::vector<float>;

// Interleaved float samples, one or two channels.
class Wave {
public:
    Wave(int channels, std::size_t frames);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / std::size_t(channels_); }
    float& at(std::size_t frame, int channel) { return samples_[frame * std::size_t(channels_) + std::size_t(channel)]; }
    float at(std::size_t frame, int channel) const {
        return samples_[frame * std::size_t(channels_) + std::size_t(channel)];
    }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `signal` from frame `start` on, cut at the end; pan -1 is left, +1 right (ignored in mono).
    void add(std::size_t start, const Mono& signal, float gain, float pan = 0);

    // Scales so that the loudest sample has the magnitude `target`.
    void normalise(float target);
    // Gentle saturation, so that summed parts never clip hard.
    void softClip(float drive);
    // A loop's last notes ring on past its end: this folds everything after `loopFrames` back onto
    // the start and cuts the wave to the loop, so the loop joins without a gap.
    void foldTail(std::size_t loopFrames);
    // Linear fade to silence over the last `seconds`.
    void fadeOut(double seconds);
    void resize(std::size_t frames);

private:
    int channels_;
    std::vector<float> samples_;
};

} // namespace assetgen::audio
