#pragma once

#include <cstdint>

namespace flx {

// Sample frames a voice plays: interleaved stereo float at the file's own rate.
// Rate and length are fixed once loaded; read and seek come from the mixing thread only.
class AudioSource {
public:
    AudioSource(int sampleRate, std::int64_t frames) : sampleRate_(sampleRate), frames_(frames) {}
    virtual ~AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    double lengthMs() const { return frames_ * 1000.0 / sampleRate_; }

    // Copies up to count frames from frame on (within the length) and returns how many were
    // ready; the rest is silence for the caller. Never blocks on decoding.
    virtual int read(std::int64_t frame, int count, float* out) = 0;
    // The voice jumped to frame: a stream starts decoding there unless it already holds it.
    virtual void seek(std::int64_t frame) { (void)frame; }
    // Main thread: a looped voice needs the stream to go on from the start after the end.
    virtual void setLooping(bool looping) { (void)looping; }

private:
    int sampleRate_;
    std::int64_t frames_;
};

}  // namespace flx
