#pragma once

#include "flx/audio/AudioSource.hpp"

#include <vorbis/vorbisfile.h>

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace flx {

// A long track decoded ahead on its own worker into a small pool of chunks. The mixing thread
// takes frames from the chunks and never waits for the decoder: frames not decoded yet play as
// silence while the voice moves on, so tracks started together stay together.
class AudioStream final : public AudioSource {
public:
    struct FileDeleter {
        void operator()(OggVorbis_File* file) const;
    };
    using File = std::unique_ptr<OggVorbis_File, FileDeleter>;

    // Takes over an opened file; decoding from the start begins at once.
    AudioStream(File file, int sampleRate, std::int64_t frames, int channels);
    ~AudioStream() override;

    int read(std::int64_t frame, int count, float* out) override;
    void seek(std::int64_t frame) override;
    void setLooping(bool looping) override;

private:
    static constexpr int chunkFrames = 2048;
    static constexpr int chunkCount = 24;  // about a second ahead
    // A voice at most this far past the decoder waits for it rather than making it seek.
    static constexpr std::int64_t catchUpFrames = 2 * chunkFrames;

    struct Chunk {
        std::int64_t start = 0;
        int frames = 0;
        std::array<float, chunkFrames * 2> samples{};
    };

    void run();
    int decode(Chunk& chunk);
    // Under the lock. Drops the chunks before the one holding frame and tells whether that one
    // is ready; if not, sends the worker to frame unless it is about to get there.
    bool locate(std::int64_t frame, bool& wakeWorker);

    File file_;
    int channels_;
    std::vector<Chunk> chunks_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<int> free_;
    std::array<int, chunkCount> filled_{};  // ring of chunk indices in decoding order
    int filledHead_ = 0;
    int filledCount_ = 0;
    std::int64_t cursor_ = 0;  // where the worker's next chunk starts
    std::int64_t seekTarget_ = 0;
    bool seekPending_ = false;
    bool atEnd_ = false;
    bool broken_ = false;  // a seek failed: the file cannot be decoded further
    bool looping_ = false;
    bool stop_ = false;
    std::uint64_t generation_ = 0;  // bumped by each seek; chunks of an older one are dropped
    std::thread worker_;
};

}  // namespace flx
