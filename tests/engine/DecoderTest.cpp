/*
 * Checks the three answers Decoder.load gives: a silent source for a file it cannot read, one
 * shared source for a short sound, and a new stream on each load of a long track. Samples are held
 * against the sine the files were made from, within 0.02 because Vorbis is lossy.
 */
#include "AudioTestKit.hpp"

#include "flx/audio/Decoder.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using audiotest::sineFile;

namespace {

// Waits for a stream's worker to have decoded the frames at frame (reading there also sends
// it there); false after a generous while.
bool readWhenReady(flx::AudioSource& source, std::int64_t frame, int count, float* out) {
    // Each read is both the request and the poll, and only a full count ends the wait. With a
    // millisecond between tries, it gives up after 20 seconds or more.
    for (int attempt = 0; attempt < 20000; ++attempt) {
        if (source.read(frame, count, out) == count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(Decoder, MissingOrCorruptFilesAreTracedAndSilent) {
    for (std::string path : {std::string("assets/sounds/nowhere.ogg"), std::string(MORV_FIXTURES "/corrupt.ogg")}) {
        std::vector<std::string> lines;
        flx::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
        flx::Decoder decoder;
        auto source = decoder.load(path);
        // The sink holds a reference to `lines`, so it is taken out before that vector goes away.
        flx::Trace::setSink({});
        EXPECT_EQ(source->frames(), 0) << path;
        EXPECT_EQ(source->lengthMs(), 0) << path;
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    }
}

TEST(Decoder, ShortSoundsAreDecodedOnceAndShared) {
    flx::Decoder decoder;
    const auto path = sineFile("half-second", 22050, 44100, 2);
    auto first = decoder.load(path);
    EXPECT_EQ(first->frames(), 22050);
    EXPECT_EQ(first->sampleRate(), 44100);
    EXPECT_EQ(decoder.load(path), first);

    std::vector<float> frames(2 * 1000);
    ASSERT_EQ(first->read(5000, 1000, frames.data()), 1000);
    // Frames are interleaved in pairs, so i * 2 is the left sample of frame 5000 + i.
    for (int i = 0; i < 1000; i += 50) EXPECT_NEAR(frames[i * 2], audiotest::sine(5000 + i, 44100, 441), 0.02);
}

TEST(Decoder, LongTracksStreamWithTheirLengthKnownAtOnce) {
    flx::Decoder decoder;
    const std::int64_t length = 11 * 22050;
    const auto path = sineFile("long", length, 22050);
    auto stream = decoder.load(path);
    EXPECT_EQ(stream->frames(), length);
    EXPECT_DOUBLE_EQ(stream->lengthMs(), 11000);
    EXPECT_NE(decoder.load(path), stream) << "each voice of a long track has its own stream";

    // From the start, then far ahead (the worker seeks), then across the end of a looped track.
    std::vector<float> frames(2 * 1500);
    for (std::int64_t start : {std::int64_t{0}, std::int64_t{200000}, length - 1000}) {
        ASSERT_TRUE(readWhenReady(*stream, start, 1000, frames.data())) << start;
        for (int i = 0; i < 1000; i += 50)
            EXPECT_NEAR(frames[i * 2], audiotest::sine(start + i, 22050, 441), 0.02) << start + i;
    }
    // The last read stopped exactly at the track's end, frame 242550, so frame 0 is what a loop
    // plays next.
    stream->setLooping(true);
    ASSERT_TRUE(readWhenReady(*stream, 0, 1500, frames.data()));
    for (int i = 0; i < 1500; i += 50) EXPECT_NEAR(frames[i * 2], audiotest::sine(i, 22050, 441), 0.02) << i;
}
