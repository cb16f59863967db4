/*
 * Decodes a long Ogg Vorbis track on a worker thread into a fixed set of chunks, which read copies
 * from. A chunk index moves from free_ to the worker, then into the filled_ ring, and back to
 * free_ once the reader has passed it. The mutex guards this bookkeeping, while decoding and file
 * seeks run without it. generation_ tells the worker whether a seek arrived in the meantime.
 */
#include "audio/AudioStream.hpp"

#include <algorithm>
#include <cstring>

namespace flx {

void AudioStream::FileDeleter::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

AudioStream::AudioStream(File file, int sampleRate, std::int64_t frames, int channels)
    : AudioSource(sampleRate, frames), file_(std::move(file)), channels_(channels), chunks_(chunkCount) {
    free_.reserve(chunkCount);
    // Filled downwards because the worker takes from the back, so chunk 0 is used first.
    for (int i = chunkCount - 1; i >= 0; --i) free_.push_back(i);
    worker_ = std::thread([this] { run(); });
}

AudioStream::~AudioStream() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The worker uses the file and the chunks, so it must have ended before the members are
    // destroyed.
    worker_.join();
}

bool AudioStream::locate(std::int64_t frame, bool& wakeWorker) {
    while (filledCount_ > 0) {
        const Chunk& chunk = chunks_[filled_[filledHead_]];
        if (frame >= chunk.start && frame < chunk.start + chunk.frames) return true;
        free_.push_back(filled_[filledHead_]);
        filledHead_ = (filledHead_ + 1) % chunkCount;
        --filledCount_;
        wakeWorker = true;
    }
    // A pending seek has not moved cursor_ yet, so the distance is measured from where the worker
    // is going to be.
    std::int64_t next = seekPending_ ? seekTarget_ : cursor_;
    std::int64_t ahead = frame - next;
    // On a looping track the worker may reach frame by wrapping. With 100000 frames, next at 99000
    // and frame at 500, the distance is -98500 + 100000 = 1500, close enough to wait.
    if (ahead < 0 && looping_) ahead += frames();
    // With next at 8192, frame 10000 is 1808 ahead and is waited for, while frame 20000 exceeds
    // the 4096 allowed and causes a seek.
    if (ahead < 0 || ahead > catchUpFrames) {
        seekPending_ = true;
        seekTarget_ = frame;
        // Makes the worker discard the chunk it may be decoding right now for the old place.
        ++generation_;
        wakeWorker = true;
    }
    return false;
}

// Returns fewer frames than asked for, possibly 0, when the worker is behind; the lock is held for
// copying but never during decoding.
int AudioStream::read(std::int64_t frame, int count, float* out) {
    bool wakeWorker = false;
    int copied = 0;
    {
        std::lock_guard lock(mutex_);
        if (locate(frame, wakeWorker)) {
            int slot = filledHead_;
            for (int left = filledCount_; left > 0 && copied < count; --left) {
                const Chunk& chunk = chunks_[filled_[slot]];
                // The next chunk may start over at 0 after a loop: the voice asks for that apart.
                if (frame < chunk.start || frame >= chunk.start + chunk.frames) break;
                int offset = static_cast<int>(frame - chunk.start);
                int n = std::min(count - copied, chunk.frames - offset);
                std::memcpy(out + copied * 2, chunk.samples.data() + offset * 2, sizeof(float) * 2 * n);
                copied += n;
                frame += n;
                slot = (slot + 1) % chunkCount;
            }
        }
    }
    if (wakeWorker) wake_.notify_one();
    return copied;
}

void AudioStream::seek(std::int64_t frame) {
    bool wakeWorker = false;
    {
        std::lock_guard lock(mutex_);
        locate(frame, wakeWorker);
    }
    if (wakeWorker) wake_.notify_one();
}

void AudioStream::setLooping(bool looping) {
    {
        std::lock_guard lock(mutex_);
        looping_ = looping;
    }
    // A worker resting at the end of the track has to wake to wrap around when looping is turned
    // on.
    wake_.notify_one();
}

void AudioStream::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] {
            // At the end the worker waits for looping or a seek, elsewhere for a free chunk. After
            // a failed seek nothing but stop_ wakes it for work.
            return stop_ || (!broken_ && (seekPending_ || (atEnd_ ? looping_ : !free_.empty())));
        });
        if (stop_) return;
        if (seekPending_ || atEnd_) {
            // An explicit seek, or the wrap of a looping track back to its start.
            std::int64_t target = seekPending_ ? seekTarget_ : 0;
            seekPending_ = false;
            atEnd_ = false;
            cursor_ = target;
            std::uint64_t generation = generation_;
            lock.unlock();
            bool ok = ov_pcm_seek(file_.get(), target) == 0;
            lock.lock();
            // If a newer seek came in during this one, its failure no longer matters and the new
            // target gets its own try.
            if (!ok && generation == generation_) broken_ = true;
            continue;
        }
        int index = free_.back();
        // While the index is in neither free_ nor filled_, no other code touches the chunk, so it
        // can be written without the lock.
        free_.pop_back();
        std::int64_t start = cursor_;
        std::uint64_t generation = generation_;
        lock.unlock();
        Chunk& chunk = chunks_[index];
        int frames = decode(chunk);
        lock.lock();
        // A chunk made stale by a seek goes back unused. An empty one from the current generation
        // means the decoder has no more to give, so it counts as the end.
        if (generation != generation_ || frames == 0) {
            free_.push_back(index);
            if (generation == generation_) atEnd_ = true;
            continue;
        }
        chunk.start = start;
        chunk.frames = frames;
        // The ring wraps: with the head at 22 and 5 chunks filled, the new one goes to slot 27 %
        // 24 = 3.
        filled_[(filledHead_ + filledCount_) % chunkCount] = index;
        ++filledCount_;
        cursor_ = start + frames;
        if (cursor_ >= this->frames()) atEnd_ = true;
    }
}

// Fills the chunk over several calls, as the decoder may return less than asked for. The result
// falls short of chunkFrames at the end of the track or on an error.
int AudioStream::decode(Chunk& chunk) {
    int got = 0;
    int holes = 0;
    while (got < chunkFrames) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(file_.get(), &pcm, chunkFrames - got, &bitstream);
        if (n == 0) break;
        if (n < 0) {
            // A hole is a lost page: decoding goes on after it. Anything else ends the track.
            if (n == OV_HOLE && ++holes < 8) continue;
            break;
        }
        const float* left = pcm[0];
        // Mono is copied to both sides; channels past the second are ignored.
        const float* right = channels_ > 1 ? pcm[1] : pcm[0];
        float* out = chunk.samples.data() + got * 2;
        for (long i = 0; i < n; ++i) {
            out[i * 2] = left[i];
            out[i * 2 + 1] = right[i];
        }
        got += static_cast<int>(n);
    }
    return got;
}

}  // namespace flx
